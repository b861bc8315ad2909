#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/outcome.h"
#include "shell/asset_table.h"

namespace sorvanta {

// What the asset protocol needs besides the table.
struct AssetPolicy {
  std::string origin;       // the page's origin, "sorvanta://localhost"
  std::string release_csp;  // the configured policy, before script hashes
  // One "'sha256-<base64>'" source per script the shell injects into pages.
  std::vector<std::string> script_hashes;
};

struct AssetResponse {
  std::string key;           // the key actually served, e.g. "/index.html"
  std::string content_type;  // chosen from `key` and the bytes
  std::string body;          // decoded bytes
  std::string allow_origin;  // Access-Control-Allow-Origin
  std::optional<std::string> content_security_policy;  // HTML pages only
};

// Answers one request of the web view for the page's origin: cuts the query
// and fragment, strips the origin and one trailing "/", percent-decodes, then
// looks the path up with the fallbacks path + ".html", path + "/index.html"
// and "index.html". A stream that does not decode counts as missing.
Outcome<AssetResponse> answer_asset_request(const AssetTable& table, const AssetPolicy& policy,
                                            std::string_view uri);

// The request's path as a key without its leading "/" ("" stays "").
std::string asset_path_of(std::string_view uri, std::string_view origin);

// Decodes a whole Brotli stream; nullopt when it is damaged or truncated.
std::optional<std::string> brotli_decode(std::span<const std::uint8_t> stream);

// MIME type by ".svg", else a picture signature, else the extension.
std::string asset_content_type(std::string_view key, std::string_view bytes);

// The policy of an HTML page: `script-src` keeps 'self' (added when missing)
// followed by the script hashes; every other directive is unchanged.
std::string page_content_security_policy(std::string_view policy,
                                         std::span<const std::string> script_hashes);

// "'sha256-<base64 of the script's SHA-256>'", a source for `script-src`.
std::string script_hash_source(std::string_view script);

}  // namespace sorvanta
