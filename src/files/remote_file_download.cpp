#include "files/remote_file_download.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/ascii_text.h"
#include "core/transfer_abort.h"
#include "files/http_status_text.h"
#include "files/temp_download.h"

namespace sorvanta {
namespace {

constexpr long kTotalLimitSeconds = 900;
constexpr long kReceiveBufferBytes = 256 * 1024;
constexpr std::array<std::uint8_t, 5> kPdfHeader = {'%', 'P', 'D', 'F', '-'};
constexpr std::array<std::string_view, 4> kVideoExtensions = {"webm", "mp4", "mov", "m4v"};
constexpr char kTooLarge[] = "The Sorvanta file is larger than the desktop safety limit";

// The value of a "name: value" header line when its name is `name` (lower case).
std::optional<std::string_view> header_value(std::string_view line, std::string_view name) {
  if (line.size() <= name.size() || line[name.size()] != ':') return std::nullopt;
  if (lower_ascii(line.substr(0, name.size())) != name) return std::nullopt;
  return trim_blanks(line.substr(name.size() + 1));
}

// A declared length; one too long to hold in 64 bits counts as the largest.
std::optional<std::uint64_t> declared_length(std::string_view value) {
  if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return std::nullopt;
  }
  std::uint64_t length = 0;
  for (char c : value) {
    auto digit = static_cast<std::uint64_t>(c - '0');
    if (length > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) {
      return std::numeric_limits<std::uint64_t>::max();
    }
    length = length * 10 + digit;
  }
  return length;
}

std::optional<std::string> url_path(CURLU* url) {
  char* value = nullptr;
  if (curl_url_get(url, CURLUPART_PATH, &value, 0) != CURLUE_OK) return std::nullopt;
  std::string path(value);
  curl_free(value);
  return path;
}

struct Transfer {
  CURL* curl = nullptr;
  DownloadKind kind = DownloadKind::Pdf;
  std::uint64_t limit = 0;
  std::string path;
  const std::filesystem::path* chosen = nullptr;

  // The head of the reply being read (a 1xx reply is followed by another).
  std::optional<std::uint64_t> declared;
  std::string content_type;

  std::optional<TempDownload> temp;
  std::optional<std::string> stopped;  // why this side ended the transfer
  bool remove_temp = false;
  std::uint64_t total = 0;
  std::array<std::uint8_t, 5> head{};
  std::size_t head_length = 0;
};

bool plays_as_video(const Transfer& t) {
  if (lower_ascii(t.content_type).starts_with("video/")) return true;
  std::size_t dot = t.path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string_view extension = std::string_view(t.path).substr(dot + 1);
  return std::find(kVideoExtensions.begin(), kVideoExtensions.end(), extension) !=
         kVideoExtensions.end();
}

// The checks on a complete reply head, then the temporary file.
std::optional<std::string> accept_head(Transfer& t, long status) {
  if (status < 200 || status > 299) {
    return "Sorvanta file download returned " + http_status_text(status);
  }
  if (t.declared && *t.declared > t.limit) return std::string(kTooLarge);
  if (t.kind == DownloadKind::Video && !plays_as_video(t)) {
    return std::string("Sorvanta returned an unexpected video file");
  }
  Outcome<TempDownload> temp = TempDownload::create(*t.chosen);
  if (!temp) return "could not prepare the selected save location: " + temp.error();
  t.temp.emplace(std::move(temp).value());
  return std::nullopt;
}

std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  std::string_view line(data, n);
  if (t->temp) return n;  // trailers after the body
  if (lower_ascii(line.substr(0, std::min<std::size_t>(5, line.size()))) == "http/") {
    t->declared.reset();
    t->content_type.clear();
  } else if (auto length = header_value(line, "content-length")) {
    t->declared = declared_length(*length);
  } else if (auto type = header_value(line, "content-type")) {
    t->content_type = std::string(*type);
  } else if (trim_blanks(line).empty()) {
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 100 && status <= 199) return n;
    t->stopped = accept_head(*t, status);
    if (t->stopped) return 0;
  }
  return n;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t n = size * count;
  if (!t->temp) return 0;
  t->total = n > std::numeric_limits<std::uint64_t>::max() - t->total
                 ? std::numeric_limits<std::uint64_t>::max()
                 : t->total + n;
  if (t->total > t->limit) {
    t->stopped = kTooLarge;
    t->remove_temp = true;
    return 0;
  }
  std::size_t copied = std::min(n, t->head.size() - t->head_length);
  std::memcpy(t->head.data() + t->head_length, data, copied);
  t->head_length += copied;
  Outcome<Done> written = t->temp->write(data, n);
  if (!written) {
    t->stopped = "could not save the Sorvanta file: " + written.error();
    t->remove_temp = true;
    return 0;
  }
  return n;
}

bool valid_content(const Transfer& t) {
  if (t.total == 0) return false;
  if (t.kind != DownloadKind::Pdf) return true;
  return t.head_length == kPdfHeader.size() &&
         std::equal(kPdfHeader.begin(), kPdfHeader.end(), t.head.begin());
}

// Makes the download durable and gives it the chosen name.
Outcome<std::uint64_t> finish(Transfer& t) {
  TempDownload& temp = *t.temp;
  if (!valid_content(t)) {
    temp.remove();
    return fail("Sorvanta returned an invalid file");
  }
  // Chunks are written straight to the file, so nothing waits in a buffer of ours.
  Outcome<Done> synced = temp.sync();
  if (!synced) return fail("could not secure the saved Sorvanta file: " + synced.error());
  Outcome<Done> committed = temp.commit();
  if (!committed) {
    temp.remove();
    return fail("could not finish the selected file: " + committed.error());
  }
  return t.total;
}

void init_curl_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLcode apply_settings(FileDownloadClient& client, const AppConfig& config) {
  CURL* curl = client.curl.get();
  CURLcode code = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (code == CURLE_OK) code = curl_easy_setopt(curl, option, value);
  };
  set(CURLOPT_PROTOCOLS_STR, "https");
  set(CURLOPT_PROXY, "");
  set(CURLOPT_NOPROXY, "*");
  set(CURLOPT_FOLLOWLOCATION, 0L);
  set(CURLOPT_TIMEOUT, kTotalLimitSeconds);
  set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  set(CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
  if (code == CURLE_OK) code = abort_transfer_on_shutdown(curl);
  // Test builds: every host goes to the fake service, whose CA is the only one trusted.
  if (config.flavor != BuildFlavor::Release && config.loopback_port > 0) {
    std::string rule = "::127.0.0.1:" + std::to_string(config.loopback_port);
    client.connect_to.reset(curl_slist_append(nullptr, rule.c_str()));
    set(CURLOPT_CONNECT_TO, client.connect_to.get());
    set(CURLOPT_CAINFO, config.test_ca_file.c_str());
    set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  }
  return code;
}

}  // namespace

std::uint64_t download_size_limit(DownloadKind kind) {
  return kind == DownloadKind::Pdf ? 67'108'864ull : 4'294'967'296ull;
}

Outcome<FileDownloadClient> file_download_client(const AppConfig& config) {
  init_curl_once();
  FileDownloadClient client;
  client.curl.reset(curl_easy_init());
  if (!client.curl) {
    return fail("could not initialize the file download: libcurl could not create a handle");
  }
  CURLcode code = apply_settings(client, config);
  if (code != CURLE_OK) {
    return fail(std::string("could not initialize the file download: ") + curl_easy_strerror(code));
  }
  return client;
}

Outcome<std::uint64_t> download_to_chosen_path(FileDownloadClient& client, CURLU* url,
                                               DownloadKind kind,
                                               const std::filesystem::path& chosen) {
  CURL* curl = client.curl.get();
  Transfer t;
  t.curl = curl;
  t.kind = kind;
  t.limit = download_size_limit(kind);
  t.path = url_path(url).value_or("");
  t.chosen = &chosen;

  char error_text[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_CURLU, url);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  CURLcode code = curl_easy_perform(curl);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

  if (t.stopped) {
    if (t.remove_temp) t.temp->remove();
    return fail(*t.stopped);
  }
  std::string cause = error_text[0] != '\0' ? error_text : curl_easy_strerror(code);
  if (code != CURLE_OK) {
    // Once the head was accepted the temporary file stays: the transfer was cut short.
    return fail(
        (t.temp ? "file download was interrupted: " : "could not download the Sorvanta file: ") +
        cause);
  }
  if (!t.temp) return fail("could not download the Sorvanta file: no reply");
  return finish(t);
}

}  // namespace sorvanta
