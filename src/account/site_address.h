#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/web_address.h"

namespace sorvanta {

// The query decoded as form fields: "&"-separated, empty pairs skipped, "+"
// read as a blank and percent escapes decoded. Order kept, repeats kept.
std::vector<std::pair<std::string, std::string>> form_fields(std::string_view query);

// The host of the product web site's origin, in lower case ("" when the
// origin does not parse).
std::string site_host(std::string_view website_origin);

// True for an https address on the site's host or its "www." form, on the
// default port, without user name or password, whose path is exactly `path`.
bool is_site_address(const WebAddress& address, std::string_view host, std::string_view path);

// True when handing the text to a browser cannot split it or smuggle in
// anything: printable ASCII only, so no blanks and no control characters of
// any kind (what browsers would escape is already escaped in a normalised
// address).
bool is_openable_address(std::string_view text);

}  // namespace sorvanta
