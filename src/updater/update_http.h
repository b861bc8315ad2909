#pragma once

#include <chrono>
#include <string>

#include "core/https_transport.h"

namespace sorvanta {

// Receives one answer as it streams in; returning false stops the transfer.
using HttpBodyReader = HttpReceiver;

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
