#include "updater/curl_update_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/ascii_text.h"
#include "core/transfer_abort.h"

namespace sorvanta {
namespace {

constexpr long kConnectSeconds = 30;
constexpr long kReadSeconds = 30;

bool same_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

struct Transfer {
  CURL* curl = nullptr;
  HttpBodyReader* reader = nullptr;
  HttpHead head;
  bool head_sent = false;
  bool stopped = false;
};

size_t on_header(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    transfer->head.headers.clear();
    return line.size();
  }
  if (line == "\r\n" || line == "\n") {
    long status = 0;
    curl_easy_getinfo(transfer->curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200) return line.size();  // an interim answer; the real one follows
    transfer->head.status = status;
    transfer->head_sent = true;
    if (!transfer->reader->on_head(transfer->head)) {
      transfer->stopped = true;
      return 0;
    }
    return line.size();
  }
  const std::size_t colon = line.find(':');
  if (colon != std::string_view::npos) {
    transfer->head.headers.emplace_back(std::string(trim_blanks(line.substr(0, colon))),
                                        std::string(trim_blanks(line.substr(colon + 1))));
  }
  return line.size();
}

size_t on_body(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  if (!transfer->head_sent) return CURL_WRITEFUNC_ERROR;
  if (!transfer->reader->on_chunk({reinterpret_cast<const std::uint8_t*>(data), length})) {
    transfer->stopped = true;
    return CURL_WRITEFUNC_ERROR;
  }
  return length;
}

}  // namespace

std::optional<std::string> HttpHead::header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (same_name(key, name)) return value;
  }
  return std::nullopt;
}

CurlUpdateHttp::CurlUpdateHttp(const AppConfig& config)
    : ca_file_(config.test_ca_file), user_agent_("sorvanta-desktop/" + config.version) {
  if (config.loopback_port > 0) {
    connect_to_ = "::127.0.0.1:" + std::to_string(config.loopback_port);
  }
}

HttpEnd CurlUpdateHttp::get(const std::string& url, const HttpGetOptions& options,
                            HttpBodyReader& reader) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return HttpEnd::TransportFailed;
  CURL* handle = curl.get();
  Transfer transfer{handle, &reader, {}, false, false};

  curl_slist* headers = nullptr;
  for (const auto& [name, value] : options.headers) {
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> header_list(headers,
                                                                          curl_slist_free_all);
  curl_slist* mapping = nullptr;
  if (!connect_to_.empty()) mapping = curl_slist_append(nullptr, connect_to_.c_str());
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> mapping_list(mapping,
                                                                           curl_slist_free_all);

  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  // No byte for 30 s while reading counts as a time-out.
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kReadSeconds);
  if (options.total_limit.count() > 0) {
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(options.total_limit.count()));
  }
  if (options.send_user_agent) curl_easy_setopt(handle, CURLOPT_USERAGENT, user_agent_.c_str());
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, header_list.get());
  if (mapping != nullptr) {
    // Loopback builds: the fake service answers for every host; no proxy in between.
    curl_easy_setopt(handle, CURLOPT_CONNECT_TO, mapping_list.get());
    curl_easy_setopt(handle, CURLOPT_PROXY, "");
  }
  if (!ca_file_.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, ca_file_.c_str());
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  abort_transfer_on_shutdown(handle);

  const CURLcode result = curl_easy_perform(handle);
  if (transfer.stopped) return HttpEnd::Stopped;
  if (result != CURLE_OK || !transfer.head_sent) return HttpEnd::TransportFailed;
  return HttpEnd::Complete;
}

}  // namespace sorvanta
