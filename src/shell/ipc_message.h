#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json_text.h"

namespace sorvanta {

// One request of the page's bridge: {id, gen, cmd, args} as JSON text.
struct IpcRequest {
  std::uint64_t id = 0;
  std::uint64_t gen = 0;           // the page load that sent it
  std::optional<std::string> cmd;  // nullopt when the page sent no text
  json args = json::object();
  // Set when the request nests deeper than the JSON limit: only its id, gen
  // and cmd were read, and it is answered with this error instead of running.
  std::optional<std::string> refusal;
  // Set on a read the page repeats (a poll): the tag of the answer it holds for
  // the same request, empty while it holds none.
  std::optional<std::string> held_tag;
};

// nullopt when the text is not JSON or carries no usable id and gen: such a
// request cannot be answered and is dropped. A request nested too deep is
// read for its id, gen and cmd and carries a refusal.
std::optional<IpcRequest> parse_ipc_request(std::string_view text);

// The answers the bridge's receiver understands. `value_json` and
// `message_json` are JSON texts; an error is a plain text.
std::string resolve_envelope(std::uint64_t gen, std::uint64_t id, std::string_view value_json);
// The answer to a read the page repeats: when the value's tag is the one the
// page holds, only the tag (the page answers with what it holds), else the
// value and its tag.
std::string repeated_resolve_envelope(std::uint64_t gen, std::uint64_t id,
                                      std::string_view value_json, std::string_view held_tag);
std::string reject_envelope(std::uint64_t gen, std::uint64_t id, std::string_view error);
std::string channel_envelope(std::uint64_t gen, std::uint64_t channel_id,
                             std::string_view message_json);

// A short tag of an answer's value text: equal texts have equal tags, and
// different texts practically never do.
std::string answer_tag(std::string_view value_json);

// The script that hands one envelope to the page: the envelope travels as a
// JavaScript string literal (ASCII only, every quote and control escaped), so
// nothing in it can run as code.
std::string delivery_script(std::string_view envelope);

}  // namespace sorvanta
