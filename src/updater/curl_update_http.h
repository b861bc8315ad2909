#pragma once

#include <string>

#include "core/config.h"
#include "updater/update_http.h"

namespace sorvanta {

// libcurl transport. Test and demo builds map every host to the fake
// service's loopback port and trust only its CA.
class CurlUpdateHttp final : public UpdateHttp {
 public:
  explicit CurlUpdateHttp(const AppConfig& config);
  HttpEnd get(const std::string& url, const HttpGetOptions& options,
              HttpBodyReader& reader) override;

 private:
  std::string connect_to_;
  std::string ca_file_;
  std::string user_agent_;
};

}  // namespace sorvanta
