#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sorvanta {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The status line and headers of an answer, before its body.
struct HttpHead {
  long status = 0;
  HttpHeaders headers;
  // The first value of a header, its name compared without regard to case.
  std::optional<std::string> header(std::string_view name) const;
};

// Receives one answer as it streams in; returning false stops the transfer.
class HttpBodyReader {
 public:
  virtual ~HttpBodyReader() = default;
  virtual bool on_head(const HttpHead& head) = 0;
  virtual bool on_chunk(std::span<const std::uint8_t> chunk) = 0;
};

enum class HttpEnd {
  Complete,         // the whole body arrived
  TransportFailed,  // connection, TLS, time-out or a broken body
  Stopped,          // the reader asked to stop
};

struct HttpGetOptions {
  HttpHeaders headers;
  // Whole request, connection included; zero means no limit.
  std::chrono::seconds total_limit{0};
  bool send_user_agent = false;
};

// The updater's transport: https only, no redirects followed, 30 s to connect
// and at most 30 s without a byte while reading.
class UpdateHttp {
 public:
  virtual ~UpdateHttp() = default;
  virtual HttpEnd get(const std::string& url, const HttpGetOptions& options,
                      HttpBodyReader& reader) = 0;
};

}  // namespace sorvanta
