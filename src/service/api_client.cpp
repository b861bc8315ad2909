#include "service/api_client.h"

#include <curl/curl.h>

#include <cctype>
#include <charconv>
#include <mutex>
#include <string_view>

#include "core/transfer_abort.h"
#include "service/header_value.h"
#include "service/percent_encoding.h"

namespace sorvanta {

struct ApiClient::Settings {
  std::vector<std::string> headers;  // "name: value", in sending order
  std::string ca_file;               // test builds: the only trusted CA
  std::string connect_to;            // test builds: every host to the loopback port
  CURL* handle = nullptr;

  ~Settings() {
    if (handle != nullptr) curl_easy_cleanup(handle);
  }
};

namespace {

constexpr long kTotalLimitMs = 60'000;

void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl drops a header written as "name:" with nothing but blanks after it;
// "name;" is its way to send one with an empty value, which is what a
// receiver makes of a value of blanks.
std::string header_line(std::string_view name, std::string_view value) {
  if (value.find_first_not_of(" \t") == std::string_view::npos) return std::string(name) + ";";
  return std::string(name) + ": " + std::string(value);
}

// The address as a standard HTTP client puts it on the wire: the characters
// the URL standard escapes (blanks, quotes, angle brackets and non-ASCII
// bytes; "`", "{" and "}" in the path, "'" in the query) percent-encoded,
// every other byte exactly as checked. libcurl refuses the raw forms.
std::string wire_address(std::string_view url) {
  const std::size_t question = url.find('?');
  if (question == std::string_view::npos) return percent_encode(url, " \"<>`{}");
  return percent_encode(url.substr(0, question), " \"<>`{}") +
         percent_encode(url.substr(question), " \"<>'");
}

struct Transfer {
  std::string body;
  int status = 0;              // of the head being read
  bool head_complete = false;  // a final (non-1xx) head has arrived
  bool too_large = false;
};

bool starts_with_ci(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// A declared length above the limit (or too long to be a number) is refused.
bool declares_too_much(std::string_view value) {
  std::size_t start = value.find_first_not_of(" \t");
  if (start == std::string_view::npos) return false;
  value.remove_prefix(start);
  std::size_t digits = 0;
  unsigned long long length = 0;
  while (digits < value.size() && std::isdigit(static_cast<unsigned char>(value[digits]))) {
    if (digits >= 19) return true;
    length = length * 10 + static_cast<unsigned>(value[digits] - '0');
    ++digits;
  }
  return digits > 0 && length > kReplyLimitBytes;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  if (starts_with_ci(line, "http/")) {
    // "HTTP/1.1 200 OK": the code follows the first blank.
    std::size_t blank = line.find(' ');
    transfer->status = 0;
    if (blank != std::string_view::npos) {
      std::from_chars(line.data() + blank + 1, line.data() + line.size(), transfer->status);
    }
    transfer->head_complete = false;
  } else if (line == "\r\n" || line == "\n") {
    transfer->head_complete = transfer->status >= 200;
  } else if (starts_with_ci(line, "content-length:") &&
             declares_too_much(line.substr(std::string_view("content-length:").size()))) {
    transfer->too_large = true;
    return 0;  // stop before any body byte is read
  }
  return size * count;
}

// Counts delivered bytes itself: a reply without a declared length is
// bounded here and nowhere else.
std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  if (transfer->body.size() + n > kReplyLimitBytes) {
    transfer->too_large = true;
    return 0;
  }
  transfer->body.append(data, n);
  return n;
}

struct SlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using Slist = std::unique_ptr<curl_slist, SlistFree>;

Slist to_slist(const std::vector<std::string>& lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  return Slist(list);
}

}  // namespace

ApiClient::ApiClient(std::unique_ptr<Settings> settings) : settings_(std::move(settings)) {}
ApiClient::ApiClient(ApiClient&&) noexcept = default;
ApiClient& ApiClient::operator=(ApiClient&&) noexcept = default;
ApiClient::~ApiClient() = default;

const std::vector<std::string>& ApiClient::header_lines() const { return settings_->headers; }

Outcome<ApiReply> ApiClient::send(const ApiRequest& request) const {
  CURL* curl = settings_->handle;
  curl_easy_reset(curl);

  std::vector<std::string> lines = settings_->headers;
  lines.insert(lines.end(), request.headers.begin(), request.headers.end());
  if (request.body && request.method != "GET") {
    lines.push_back(header_line("content-type", request.content_type));
  } else if (request.method != "GET") {
    lines.push_back("Content-Type:");  // no body: not libcurl's default form type either
  }
  lines.push_back("Expect:");  // no 100-continue round trip before larger bodies
  Slist headers = to_slist(lines);
  Slist connect_to = settings_->connect_to.empty()
                         ? Slist()
                         : to_slist(std::vector<std::string>{settings_->connect_to});

  Transfer transfer;
  char error_text[CURL_ERROR_SIZE] = {};
  const std::string url = wire_address(request.url);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_PATH_AS_IS, 1L);  // send exactly the path that was checked
  curl_easy_setopt(curl, CURLOPT_PROXY, "");       // no configured or environment proxy
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, kTotalLimitMs);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings_->ca_file.empty()) {
    curl_easy_setopt(curl, CURLOPT_CAINFO, settings_->ca_file.c_str());
    curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
  }
  if (connect_to) curl_easy_setopt(curl, CURLOPT_CONNECT_TO, connect_to.get());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  abort_transfer_on_shutdown(curl);

  if (request.method == "GET") {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else {
    // libcurl reads the body during perform: point it at the request's own bytes.
    static const std::string kNoBody;
    const std::string& body = request.body ? *request.body : kNoBody;
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    if (request.method != "POST") {
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
  }

  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);

  ApiReply reply;
  reply.status = static_cast<std::uint16_t>(status);
  if (transfer.too_large) {
    reply.body_read = ApiReply::BodyRead::TooLarge;
    return reply;
  }
  if (code == CURLE_OK) {
    reply.body = std::move(transfer.body);
    return reply;
  }
  if (transfer.head_complete && status > 0) {
    reply.body_read = ApiReply::BodyRead::Failed;
    return reply;
  }
  return fail(error_text[0] != '\0' ? std::string(error_text) : curl_easy_strerror(code));
}

Outcome<ApiReply> ApiClient::send_json(const std::string& method, const std::string& url,
                                       const json& body) const {
  ApiRequest request{method, url, body.dump(-1, ' ', false, json::error_handler_t::replace),
                     "application/json"};
  return send(request);
}

Outcome<ApiClient> build_api_client(const AppConfig& config, const std::string& version,
                                    const std::optional<std::string>& language,
                                    const std::optional<std::string>& token) {
  auto settings = std::make_unique<ApiClient::Settings>();
  std::vector<std::string>& headers = settings->headers;
  headers.push_back("Accept: */*");
  headers.push_back(header_line("x-app-id", "sorvanta"));
  headers.push_back(header_line("x-client-platform", "windows"));
  headers.push_back(header_line("x-distribution-channel", "direct"));

  const std::string lang = language.value_or("en");
  if (!header_value_allowed(lang)) return fail("invalid language header");
  headers.push_back(header_line("x-custom-lang", lang));

  if (!header_value_allowed(version)) return fail("invalid app version");
  headers.push_back(header_line("x-app-version", version));

  const std::string user_agent = "SorvantaDesktop/" + version;
  if (!header_value_allowed(user_agent)) return fail("invalid user agent");
  headers.push_back(header_line("user-agent", user_agent));

  if (token) {
    const std::string bearer = "Bearer " + *token;
    if (!header_value_allowed(bearer)) return fail("invalid access token");
    headers.push_back(header_line("authorization", bearer));
  }

  if (config.flavor != BuildFlavor::Release && config.loopback_port > 0) {
    settings->ca_file = config.test_ca_file;
    settings->connect_to = "::127.0.0.1:" + std::to_string(config.loopback_port);
  }

  init_curl_once();
  settings->handle = curl_easy_init();
  if (settings->handle == nullptr) {
    return fail("could not initialize HTTP client: libcurl could not create a handle");
  }
  return ApiClient(std::move(settings));
}

std::string api_url(const AppConfig& config, std::string_view path) {
  return config.service_base + "/" + std::string(path);
}

}  // namespace sorvanta
