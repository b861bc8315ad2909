/*
 * Translates between the JSON texts of the page's bridge and C++ values. parse_ipc_request uses
 * the normal parser first; when that fails, a second, shallow pass finds out whether depth was the
 * cause, so that the request can still be refused under its own id. The envelope functions join
 * text without checking it, so values and messages must already be valid JSON, while errors are
 * quoted here. delivery_script comes last and wraps a finished envelope for the page.
 */
#include "shell/ipc_message.h"

#include <sodium.h>

#include <array>

namespace sorvanta {
namespace {

std::optional<std::uint64_t> whole_number(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_number_unsigned()) return it->get<std::uint64_t>();
  // The parser keeps a number written with a minus sign as signed, so -0 passes here and -1 does
  // not. 7.0 and "7" fail both tests.
  if (it->is_number_integer() && it->get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(it->get<std::int64_t>());
  }
  return std::nullopt;
}

// The id, gen and cmd of a request object; nullopt without a usable id and gen.
std::optional<IpcRequest> request_head(const json& top) {
  if (!top.is_object()) return std::nullopt;
  std::optional<std::uint64_t> id = whole_number(top, "id");
  std::optional<std::uint64_t> gen = whole_number(top, "gen");
  if (!id || !gen) return std::nullopt;
  IpcRequest request;
  request.id = *id;
  request.gen = *gen;
  // A missing or non-text cmd does not reject the request, since id and gen are enough to address
  // an answer.
  if (auto cmd = top.find("cmd"); cmd != top.end() && cmd->is_string()) {
    request.cmd = cmd->get<std::string>();
  }
  if (auto held = top.find("held"); held != top.end() && held->is_string()) {
    request.held_tag = held->get<std::string>();
  }
  return request;
}

// Reads only the top level of a well-formed request that nests deeper than
// the limit (the parser does not recurse, and drops what lies below): its
// id, gen and cmd, and which argument holds the deep part.
std::optional<IpcRequest> read_too_deep_request(std::string_view text) {
  // A text within the limit failed to parse for some other reason, so it is dropped.
  if (json_depth_within(text, kJsonDepthLimit)) return std::nullopt;
  std::string member;    // the top-level key being read
  std::string argument;  // the key being read inside "args"
  std::optional<std::string> deep_argument;
  const json::parser_callback_t top_level_only = [&](int depth, json::parse_event_t event,
                                                     json& parsed) {
    const bool opens =
        event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
    if (event == json::parse_event_t::key && parsed.is_string()) {
      // Keys of the top object arrive at depth 1, those directly inside args at depth 2.
      // Remembering both lets a deep opening be traced to its argument.
      if (depth == 1) member = parsed.get<std::string>();
      if (depth == 2 && member == "args") argument = parsed.get<std::string>();
    }
    // The top object opens at depth 0 as level 1, so an opening at depth kJsonDepthLimit starts
    // the first level beyond the limit. Only the first such place is recorded.
    if (opens && depth >= kJsonDepthLimit && !deep_argument && member == "args") {
      // When args is itself an array there is no key to name, so "args" stands in.
      deep_argument = argument.empty() ? std::string("args") : argument;
    }
    // Keeps the top object and its plain members; a container opening at depth 1 is discarded with
    // its contents, though its inner keys and openings still reach this callback.
    return depth == 0 || (depth == 1 && !opens);
  };
  std::optional<IpcRequest> request = request_head(
      json::parse(text, top_level_only, /*allow_exceptions=*/false, /*ignore_comments=*/false));
  if (!request) return std::nullopt;
  const std::string reason = "nested deeper than " + std::to_string(kJsonDepthLimit) + " levels";
  if (deep_argument && request->cmd) {
    request->refusal =
        "invalid args `" + *deep_argument + "` for command `" + *request->cmd + "`: " + reason;
  } else {
    request->refusal = "invalid request: " + reason;
  }
  return request;
}

// Invalid UTF-8 becomes a replacement character; with the default handler dump would throw
// instead.
std::string quoted(std::string_view text) {
  return json(text).dump(-1, ' ', /*ensure_ascii=*/true, json::error_handler_t::replace);
}

}  // namespace

std::optional<IpcRequest> parse_ipc_request(std::string_view text) {
  std::optional<json> parsed = parse_json(text);
  if (!parsed) return read_too_deep_request(text);
  std::optional<IpcRequest> request = request_head(*parsed);
  if (!request) return std::nullopt;
  // Absent or null args leave the default empty object in place; other values, arrays included,
  // are passed on as they are.
  if (auto args = parsed->find("args"); args != parsed->end() && !args->is_null()) {
    request->args = std::move(*args);
  }
  return request;
}

std::string resolve_envelope(std::uint64_t gen, std::uint64_t id, std::string_view value_json) {
  return R"({"gen":)" + std::to_string(gen) + R"(,"id":)" + std::to_string(id) +
         R"(,"ok":true,"value":)" + std::string(value_json) + "}";
}

std::string repeated_resolve_envelope(std::uint64_t gen, std::uint64_t id,
                                      std::string_view value_json, std::string_view held_tag) {
  // A tag has 32 characters, so a held_tag of another length, such as an empty one, leads to the
  // full value.
  const std::string tag = answer_tag(value_json);
  std::string head = R"({"gen":)" + std::to_string(gen) + R"(,"id":)" + std::to_string(id) +
                     R"(,"ok":true,"tag":")" + tag + '"';
  if (tag == held_tag) return head + R"(,"same":true})";
  return head + R"(,"value":)" + std::string(value_json) + "}";
}

std::string reject_envelope(std::uint64_t gen, std::uint64_t id, std::string_view error) {
  return R"({"gen":)" + std::to_string(gen) + R"(,"id":)" + std::to_string(id) +
         R"(,"ok":false,"error":)" + quoted(error) + "}";
}

std::string channel_envelope(std::uint64_t gen, std::uint64_t channel_id,
                             std::string_view message_json) {
  return R"({"gen":)" + std::to_string(gen) + R"(,"channel":)" + std::to_string(channel_id) +
         R"(,"message":)" + std::string(message_json) + "}";
}

std::string answer_tag(std::string_view value_json) {
  // 16 bytes give 32 hex digits; the text buffer has one more place for the null that
  // sodium_bin2hex writes, and the returned string leaves it out.
  std::array<unsigned char, 16> digest{};
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(value_json.data()), value_json.size(),
                     nullptr, 0);
  std::array<char, digest.size() * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  return std::string(hex.data(), digest.size() * 2);
}

// The envelope is encoded a second time, so {"id":1} travels as "{\"id\":1}" and the receiver gets
// it back with JSON.parse.
std::string delivery_script(std::string_view envelope) {
  return "window.__SORVANTA_SHELL_RECEIVE__(" + quoted(envelope) + ");";
}

}  // namespace sorvanta
