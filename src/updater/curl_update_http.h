#pragma once

#include <string>

#include "core/config.h"
#include "updater/update_http.h"

namespace sorvanta {

// The program's HTTPS transport with the updater's rules: the system proxy
// settings kept, 30 s to connect and at most 30 s without a byte.
class CurlUpdateHttp final : public UpdateHttp {
 public:
  explicit CurlUpdateHttp(const AppConfig& config);
  HttpEnd get(const std::string& url, const HttpGetOptions& options,
              HttpBodyReader& reader) override;

 private:
  HttpsRoute route_;
  std::string user_agent_;
};

}  // namespace sorvanta
