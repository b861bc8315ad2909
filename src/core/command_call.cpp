/*
 * Reads typed arguments out of a page request and delivers its single answer. Each reader looks
 * its key up with find, checks the JSON kind and writes to its output only on success; a mismatch
 * goes through refuse, which rejects the request and returns false. The answered_ flag is shared
 * by resolve, resolve_text and reject, so the first answer wins and later ones are dropped. A
 * command therefore returns as soon as a reader gives false.
 */
#include "core/command_call.h"

#include <charconv>
#include <cmath>

namespace sorvanta {
namespace {

constexpr std::string_view kChannelPrefix = "__CHANNEL__:";

}  // namespace

std::string describe_json_kind(const json& value) {
  switch (value.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
    case json::value_t::string:
      // dump() adds the quotes and escapes, so the text abc is shown as string "abc".
      return "string " + value.dump();
    case json::value_t::number_integer:
      return "integer `" + value.dump() + "`";
    case json::value_t::number_unsigned:
      return "integer `" + value.dump() + "`";
    case json::value_t::number_float:
      return "floating point `" + value.dump() + "`";
    case json::value_t::array:
      return "sequence";
    case json::value_t::object:
      return "map";
    default:
      return "unknown value";
  }
}

CommandCall::CommandCall(std::string name, json args, ChannelSink* channels, CommandAnswer answer)
    : name_(std::move(name)),
      args_(std::move(args)),
      channels_(channels),
      answer_(std::move(answer)) {}

// The pointer refers into args_ and stays usable only as long as this call does. Arguments that
// are not an object behave as if every key were missing.
const json* CommandCall::find(std::string_view key) const {
  if (!args_.is_object()) return nullptr;
  auto it = args_.find(key);
  return it == args_.end() ? nullptr : &*it;
}

// Returns false every time, so a reader can reject and stop in one statement.
bool CommandCall::refuse(std::string_view key, std::string_view reason) {
  reject("invalid args `" + std::string(key) + "` for command `" + name_ +
         "`: " + std::string(reason));
  return false;
}

bool CommandCall::refuse_missing(std::string_view key) {
  return refuse(key, "command " + name_ + " missing required key " + std::string(key));
}

bool CommandCall::text(std::string_view key, std::string& out) {
  const json* value = find(key);
  if (value == nullptr) return refuse_missing(key);
  if (!value->is_string()) {
    return refuse(key, "invalid type: " + describe_json_kind(*value) + ", expected a string");
  }
  out = value->get<std::string>();
  return true;
}

// A missing key and an explicit null mean the same: the output is cleared and the read succeeds.
// Only a present value of another kind is refused.
bool CommandCall::optional_text(std::string_view key, std::optional<std::string>& out) {
  const json* value = find(key);
  if (value == nullptr || value->is_null()) {
    out.reset();
    return true;
  }
  if (!value->is_string()) {
    return refuse(key, "invalid type: " + describe_json_kind(*value) + ", expected a string");
  }
  out = value->get<std::string>();
  return true;
}

// Accepts a value of any kind, so unlike the other readers it never refuses.
bool CommandCall::optional_json(std::string_view key, std::optional<json>& out) {
  const json* value = find(key);
  if (value == nullptr || value->is_null()) {
    out.reset();
  } else {
    out = *value;
  }
  return true;
}

bool CommandCall::u64(std::string_view key, std::uint64_t& out) {
  const json* value = find(key);
  if (value == nullptr) return refuse_missing(key);
  if (value->is_number_unsigned()) {
    out = value->get<std::uint64_t>();
    return true;
  }
  // A non-negative number can also be stored as signed, for instance when the JSON was built from
  // a C++ int. A negative one such as -5 falls through to the refusal.
  if (value->is_number_integer() && value->get<std::int64_t>() >= 0) {
    out = static_cast<std::uint64_t>(value->get<std::int64_t>());
    return true;
  }
  if (value->is_number_float()) {
    // 12.0 is a whole number and reads as 12; 12.5 and -1.0 do not.
    double number = value->get<double>();
    // The upper bound is 2^64 and is excluded, because converting a double outside the target's
    // range is undefined. It is written as 2^64 since 2^64 - 1 has no exact double and would round
    // up to it. NaN fails the first comparison.
    if (number >= 0 && number < 18446744073709551616.0 && std::floor(number) == number) {
      out = static_cast<std::uint64_t>(number);
      return true;
    }
  }
  return refuse(key, "invalid type: " + describe_json_kind(*value) + ", expected u64");
}

bool CommandCall::boolean(std::string_view key, bool& out) {
  const json* value = find(key);
  if (value == nullptr) return refuse_missing(key);
  if (!value->is_boolean()) {
    return refuse(key, "invalid type: " + describe_json_kind(*value) + ", expected a boolean");
  }
  out = value->get<bool>();
  return true;
}

bool CommandCall::channel(std::string_view key, Channel& out) {
  const json* value = find(key);
  if (value == nullptr) return refuse_missing(key);
  // The refusal quotes a string without JSON quotes and any other kind as its JSON text, so the
  // number 7 is shown as 7.
  const std::string shown = value->is_string() ? value->get<std::string>() : value->dump();
  const std::string reason = "invalid channel value `" + shown + "`, expected a string in the `" +
                             std::string(kChannelPrefix) + "ID` format";
  if (!value->is_string()) return refuse(key, reason);
  std::string_view text = value->get_ref<const std::string&>();
  if (!text.starts_with(kChannelPrefix)) return refuse(key, reason);
  text.remove_prefix(kChannelPrefix.size());
  std::uint64_t id = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // The digits must fill the whole rest: "__CHANNEL__:42" gives 42, while "42x" after the prefix
  // stops early at the x. An empty rest, a minus sign or a number beyond 64 bits is refused as
  // well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return refuse(key, reason);
  }
  // The sink may be null; the channel is still accepted and its messages are then dropped.
  out = Channel{id, channels_};
  return true;
}

bool CommandCall::one_of(std::string_view key, std::span<const std::string_view> allowed,
                         std::string& out) {
  const json* value = find(key);
  if (value == nullptr) return refuse_missing(key);
  if (value->is_string()) {
    const auto& text = value->get_ref<const std::string&>();
    for (std::string_view candidate : allowed) {
      if (text == candidate) {
        out = text;
        return true;
      }
    }
    // Lists the choices in the order given, so allowed values a and b read as `a`, `b`.
    std::string expected;
    for (std::string_view candidate : allowed) {
      if (!expected.empty()) expected += ", ";
      expected += "`" + std::string(candidate) + "`";
    }
    return refuse(key, "unknown variant `" + text + "`, expected one of " + expected);
  }
  return refuse(key, "invalid type: " + describe_json_kind(*value) + ", expected a string");
}

void CommandCall::resolve(const ordered_json& value) {
  if (answered_) return;
  // Set before the callback runs, so an answer attempted from inside it, or a reject after it
  // throws, is ignored.
  answered_ = true;
  // Texts from files or the system need not be valid UTF-8; never throw on them.
  answer_.resolve(value.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

void CommandCall::resolve_text(std::string json_text) {
  if (answered_) return;
  answered_ = true;
  answer_.resolve(std::move(json_text));
}

void CommandCall::reject(std::string error) {
  if (answered_) return;
  answered_ = true;
  answer_.reject(std::move(error));
}

}  // namespace sorvanta
