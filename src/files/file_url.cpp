#include "files/file_url.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

#include "core/ascii_text.h"

namespace sorvanta {
namespace {

constexpr char kInvalidUrl[] = "Sorvanta returned an invalid file URL";
constexpr char kUntrustedUrl[] = "Sorvanta returned an untrusted file URL";

std::optional<std::string> url_part(CURLU* url, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(url, part, &value, 0) != CURLUE_OK) return std::nullopt;
  std::string text(value);
  curl_free(value);
  return text;
}

unsigned char byte_of(char c) { return static_cast<unsigned char>(c); }

bool is_subdomain(std::string_view host, std::string_view domain) {
  return host.size() > domain.size() + 1 && host.ends_with(domain) &&
         host[host.size() - domain.size() - 1] == '.';
}

bool host_trusted(std::string_view host, const FileHostRules& rules) {
  bool listed = std::any_of(rules.domains.begin(), rules.domains.end(), [&](const std::string& d) {
    return host == d || is_subdomain(host, d);
  });
  return listed || std::any_of(rules.subdomains_only.begin(), rules.subdomains_only.end(),
                               [&](const std::string& d) { return is_subdomain(host, d); });
}

CurlUrl parse_url(std::string_view text) {
  CurlUrl url(curl_url());
  if (!url) return nullptr;
  std::string copy(text);
  // Any scheme parses, so that a wrong one is reported as untrusted, not malformed.
  if (curl_url_set(url.get(), CURLUPART_URL, copy.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return nullptr;
  }
  return url;
}

// The parent of the service host: "api.example.com" gives "example.com".
std::optional<std::string> service_domain(const std::string& service_base) {
  CurlUrl url = parse_url(service_base);
  if (!url) return std::nullopt;
  std::optional<std::string> host = url_part(url.get(), CURLUPART_HOST);
  if (!host) return std::nullopt;
  std::string name = lower_ascii(*host);
  std::size_t dot = name.find('.');
  bool has_parent = dot != std::string::npos && name.find('.', dot + 1) != std::string::npos;
  return has_parent ? name.substr(dot + 1) : name;
}

// An address of a scheme the URL standard gives an opaque path (javascript:,
// mailto:, data:, ...) is well formed there, so it reads as untrusted rather
// than invalid; libcurl parses only the "scheme://" forms. Blanks and control
// characters keep it invalid, as they do in any address here.
bool opaque_path_address(std::string_view text) {
  std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(byte_of(text[0]))) {
    return false;
  }
  std::string_view scheme = text.substr(0, colon);
  bool scheme_chars = std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return std::isalnum(byte_of(c)) || c == '+' || c == '-' || c == '.';
  });
  static constexpr std::string_view kSpecial[] = {"http", "https", "ws", "wss", "ftp", "file"};
  bool special = std::find(std::begin(kSpecial), std::end(kSpecial), lower_ascii(scheme)) !=
                 std::end(kSpecial);
  bool plain = std::none_of(text.begin(), text.end(),
                            [](char c) { return byte_of(c) <= 0x20 || byte_of(c) == 0x7F; });
  return scheme_chars && !special && plain && !text.substr(colon + 1).starts_with("//");
}

}  // namespace

FileHostRules file_host_rules(const AppConfig& config) {
  FileHostRules rules;
  const std::vector<std::string>& hosts = config.trusted_file_hosts;
  for (std::size_t i = 0; i < hosts.size(); ++i) {
    (i + 1 == hosts.size() ? rules.subdomains_only : rules.domains)
        .push_back(lower_ascii(hosts[i]));
  }
  if (std::optional<std::string> own = service_domain(config.service_base)) {
    rules.domains.push_back(*own);
  }
  return rules;
}

Outcome<CurlUrl> check_file_url(std::string_view text, const FileHostRules& rules) {
  CurlUrl url = parse_url(text);
  if (!url) return fail(opaque_path_address(text) ? kUntrustedUrl : kInvalidUrl);
  // The parser drops an empty fragment; any "#" starts one.
  bool has_fragment = text.find('#') != std::string_view::npos;
  std::optional<std::string> scheme = url_part(url.get(), CURLUPART_SCHEME);
  std::optional<std::string> host = url_part(url.get(), CURLUPART_HOST);
  std::optional<std::string> port = url_part(url.get(), CURLUPART_PORT);
  bool trusted = scheme == "https" && host && host_trusted(lower_ascii(*host), rules) &&
                 !url_part(url.get(), CURLUPART_USER) && !url_part(url.get(), CURLUPART_PASSWORD) &&
                 (!port || *port == "443") && !has_fragment;
  if (!trusted) return fail(kUntrustedUrl);
  return url;
}

}  // namespace sorvanta
