#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace sorvanta {

// Generic values keep their keys in byte order; records written by the native
// side keep their declared order.
using json = nlohmann::json;
using ordered_json = nlohmann::ordered_json;

// Deeper input than this is treated as not JSON, so a crafted document cannot
// exhaust the stack anywhere it is later walked.
inline constexpr int kJsonDepthLimit = 128;

// Strict parse: no byte-order mark, no trailing bytes, no comments, nesting
// within the limit. Answers nullopt for anything else.
std::optional<json> parse_json(std::string_view text, int depth_limit = kJsonDepthLimit);

// True when the nesting of arrays and objects in `text` stays within the limit.
bool json_depth_within(std::string_view text, int depth_limit);

// Copies a generic value into a record-ordered one, keeping its (sorted) key order.
ordered_json to_ordered(const json& value);

}  // namespace sorvanta
