#include "service/api_client.h"

#include <cctype>
#include <string_view>

#include "core/ascii_text.h"
#include "core/header_value.h"
#include "core/https_transport.h"
#include "core/percent_encoding.h"

namespace sorvanta {

struct ApiClient::Settings {
  std::vector<std::string> headers;  // "name: value", in sending order
  HttpsRoute route;
  HttpsTransport transport;
};

namespace {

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

// A declared length above the limit (or too long to be a number) is refused.
bool declares_too_much(std::string_view value) {
  std::size_t digits = 0;
  unsigned long long length = 0;
  while (digits < value.size() && std::isdigit(static_cast<unsigned char>(value[digits]))) {
    if (digits >= 19) return true;
    length = length * 10 + static_cast<unsigned>(value[digits] - '0');
    ++digits;
  }
  return digits > 0 && length > kReplyLimitBytes;
}

// Collects the reply, counting delivered bytes itself: a reply without a
// declared length is bounded here and nowhere else.
class ReplyReader final : public HttpReceiver {
 public:
  bool on_head(const HttpHead& head) override {
    status_ = head.status;
    for (const auto& [name, value] : head.headers) {
      if (equals_ignoring_ascii_case(name, "content-length") && declares_too_much(value)) {
        too_large_ = true;
        return false;  // stop before any body byte is read
      }
    }
    return true;
  }

  bool on_chunk(std::span<const std::uint8_t> chunk) override {
    if (body_.size() + chunk.size() > kReplyLimitBytes) {
      too_large_ = true;
      return false;
    }
    body_.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    return true;
  }

  long status() const { return status_; }
  bool too_large() const { return too_large_; }
  std::string take_body() { return std::move(body_); }

 private:
  long status_ = 0;
  bool too_large_ = false;
  std::string body_;
};

}  // namespace

ApiClient::ApiClient(std::unique_ptr<Settings> settings) : settings_(std::move(settings)) {}
ApiClient::ApiClient(ApiClient&&) noexcept = default;
ApiClient& ApiClient::operator=(ApiClient&&) noexcept = default;
ApiClient::~ApiClient() = default;

const std::vector<std::string>& ApiClient::header_lines() const { return settings_->headers; }

Outcome<ApiReply> ApiClient::send(const ApiRequest& request) const {
  HttpsRequest exchange;
  exchange.method = request.method;
  exchange.url = wire_address(request.url);
  exchange.path_as_is = true;  // send exactly the path that was checked
  if (request.body) exchange.body = *request.body;
  exchange.header_lines = settings_->headers;
  std::vector<std::string>& lines = exchange.header_lines;
  lines.insert(lines.end(), request.headers.begin(), request.headers.end());
  if (request.body && request.method != "GET") {
    lines.push_back(header_line("content-type", request.content_type));
  } else if (request.method != "GET") {
    lines.push_back("Content-Type:");  // no body: not libcurl's default form type either
  }
  lines.push_back("Expect:");  // no 100-continue round trip before larger bodies

  ReplyReader reader;
  HttpsResult result =
      settings_->transport.exchange(settings_->route, api_transport_rules(), exchange, reader);

  ApiReply reply;
  reply.status = static_cast<std::uint16_t>(reader.status());
  if (reader.too_large()) {
    reply.body_read = ApiReply::BodyRead::TooLarge;
    return reply;
  }
  if (result.end == HttpsEnd::Complete) {
    reply.body = reader.take_body();
    return reply;
  }
  if (result.head_arrived) {
    reply.body_read = ApiReply::BodyRead::Failed;
    return reply;
  }
  return fail(result.error);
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
  std::vector<std::string> headers;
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

  Outcome<HttpsTransport> transport = HttpsTransport::open();
  if (!transport) return fail("could not initialize HTTP client: " + transport.error());
  return ApiClient(std::make_unique<ApiClient::Settings>(
      ApiClient::Settings{std::move(headers), https_route(config), std::move(transport).value()}));
}

HttpsRules api_transport_rules() {
  HttpsRules rules;
  rules.total_limit = std::chrono::seconds(60);
  return rules;
}

std::string api_url(const AppConfig& config, std::string_view path) {
  return config.service_base + "/" + std::string(path);
}

}  // namespace sorvanta
