#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace sorvanta {

// The request methods of the relay; each has its own route list.
enum class ApiMethod { Get, Post, Put, Patch, Delete };

// "GET", "POST", "PUT", "PATCH" or "DELETE" exactly; nullopt otherwise.
std::optional<ApiMethod> api_method_from_text(std::string_view text);
const char* api_method_text(ApiMethod method);

// Normalises a page-supplied path (Unicode white space trimmed, leading "/"
// removed) and refuses it unless its route is on the method's list. Answers
// the path to send, query and trailing "/" kept. Failures: "invalid Sorvanta
// API path", "API path is outside the desktop allowlist", "query parameters
// are only allowed for read requests".
Outcome<std::string> check_api_path(ApiMethod method, std::string_view path);

// Whether the route (no query) matches a pattern of the method's list.
bool api_allowlist(ApiMethod method, std::string_view route);

// Segment-wise match: ":id" is one or more ASCII digits, ":token" 1 to 160
// bytes of letters, digits, "-", ".", "_" or "%2F"/"%2f"; anything else is a
// literal.
bool match_route_pattern(std::string_view route, std::string_view pattern);

// Whether a normalised GET path may be sent without a saved session.
bool is_public_read_path(ApiMethod method, std::string_view path);

}  // namespace sorvanta
