#pragma once

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/outcome.h"

namespace sorvanta {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The status line and headers of a final (non-1xx) answer, before its body.
struct HttpHead {
  long status = 0;
  HttpHeaders headers;
  // The first value of a header, its name compared without regard to case.
  std::optional<std::string> header(std::string_view name) const;
};

// Receives one answer as it streams in; returning false stops the transfer.
class HttpReceiver {
 public:
  virtual ~HttpReceiver() = default;
  virtual bool on_head(const HttpHead& head) = 0;
  virtual bool on_chunk(std::span<const std::uint8_t> chunk) = 0;
};

// Where this build's requests go. Test and demo builds send every host to the
// fake service on a loopback port, trust only its CA and use no proxy.
struct HttpsRoute {
  std::string connect_to;  // "::127.0.0.1:{port}"; empty: the host itself
  std::string ca_file;     // empty: the system's trust store
};
HttpsRoute https_route(const AppConfig& config);

// What differs between the program's clients.
struct HttpsRules {
  bool system_proxy = false;                 // false: no proxy of any kind
  std::chrono::milliseconds total_limit{0};  // the whole request; zero: none
  std::chrono::seconds connect_limit{0};     // zero: only the total limit
  std::chrono::seconds stall_limit{0};       // no byte for this long fails; zero: none
  long receive_buffer_bytes = 0;             // zero: libcurl's own
};

struct HttpsRequest {
  std::string method = "GET";
  std::string url;
  bool path_as_is = false;                // send `url`'s path without folding "." and ".." segments
  CURLU* parsed_url = nullptr;            // instead of `url`: an address already checked
  std::string body;                       // sent by every method but GET
  std::vector<std::string> header_lines;  // "name: value", after libcurl's own
  std::string user_agent;                 // empty: none
};

enum class HttpsEnd {
  Complete,  // the whole body arrived
  Failed,    // connection, TLS, time limit, a broken body, or the program is closing
  Stopped,   // the receiver asked to stop
};

struct HttpsResult {
  HttpsEnd end = HttpsEnd::Failed;
  bool head_arrived = false;  // a final head reached the receiver
  std::string error;          // libcurl's description when Failed
};

// A handle for one client's requests: https only, TLS verified against the
// route's trust, no redirects followed, HTTP/1.1. Connections outlive it: a
// handle goes back to a process-wide pool and the next client reuses its open
// connections, while every request starts from cleared options, so nothing of
// one request (headers, token, body) reaches the next. Transfers stop once
// the program is closing.
class HttpsTransport {
 public:
  // Fails with libcurl's reason when no handle can be made.
  static Outcome<HttpsTransport> open();

  HttpsTransport(HttpsTransport&& other) noexcept;
  HttpsTransport& operator=(HttpsTransport&& other) noexcept;
  HttpsTransport(const HttpsTransport&) = delete;
  HttpsTransport& operator=(const HttpsTransport&) = delete;
  ~HttpsTransport();

  HttpsResult exchange(const HttpsRoute& route, const HttpsRules& rules,
                       const HttpsRequest& request, HttpReceiver& receiver);

 private:
  explicit HttpsTransport(CURL* handle) : handle_(handle) {}
  CURL* handle_ = nullptr;
};

// Closes the pooled connections; handles still in use close theirs when they
// come back. For the end of the program, after the command threads stopped.
void close_https_connections();

}  // namespace sorvanta
