#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/config.h"
#include "core/outcome.h"

namespace sorvanta {

struct CurlUrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlDeleter>;

// Hosts a result file may come from, as lower-case domain names.
struct FileHostRules {
  std::vector<std::string> domains;          // the domain itself or any subdomain
  std::vector<std::string> subdomains_only;  // a subdomain, never the domain itself
};

// The build's rules: the trusted file hosts of the configuration, listed as
// maker, service and object storage, where the object-storage domain (the
// last) counts only through its subdomains; plus the service's own domain,
// the parent of the service host.
FileHostRules file_host_rules(const AppConfig& config);

// Parses the service-given address once and checks it: https, a trusted
// host, no user name or password, no port but 443, no fragment. The parsed
// handle is what the download then requests, so the check and the request
// can never see different addresses.
Outcome<CurlUrl> check_file_url(std::string_view text, const FileHostRules& rules);

}  // namespace sorvanta
