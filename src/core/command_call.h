#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/channel.h"
#include "core/json_text.h"
#include "core/outcome.h"

namespace sorvanta {

// How a command answers the page: exactly once, with a JSON text.
struct CommandAnswer {
  std::function<void(std::string json_text)> resolve;
  std::function<void(std::string error)> reject;
};

// One command request of the page: its name, its argument object and the
// means to answer it. Argument readers refuse the whole call with the shell's
// invalid-args text and answer the page themselves; a reader that returns
// false means "stop, already answered".
class CommandCall {
 public:
  // `channels` carries the messages of the channels the arguments name (null: they go nowhere).
  CommandCall(std::string name, json args, ChannelSink* channels, CommandAnswer answer);

  const std::string& name() const { return name_; }
  bool answered() const { return answered_; }

  bool text(std::string_view key, std::string& out);
  bool optional_text(std::string_view key, std::optional<std::string>& out);
  bool optional_json(std::string_view key, std::optional<json>& out);
  bool u64(std::string_view key, std::uint64_t& out);
  bool boolean(std::string_view key, bool& out);
  bool channel(std::string_view key, Channel& out);
  // A text that must be one of `allowed`, matched case-sensitively.
  bool one_of(std::string_view key, std::span<const std::string_view> allowed, std::string& out);

  void resolve(const ordered_json& value);
  // Answers with a JSON text already in the page's form.
  void resolve_text(std::string json_text);
  void reject(std::string error);

  // Answers with a command's outcome: a record through its page_text overload
  // when it has one (written straight to text), else its to_page_json one; a
  // JSON value as it is, Done as null.
  template <class T>
  void finish(Outcome<T> outcome) {
    if (!outcome.ok()) {
      reject(outcome.error());
      return;
    }
    if constexpr (std::is_same_v<T, Done>) {
      resolve(nullptr);
    } else if constexpr (std::is_same_v<T, ordered_json>) {
      resolve(outcome.value());
    } else if constexpr (std::is_same_v<T, bool>) {
      resolve(outcome.value());
    } else if constexpr (std::is_same_v<T, json>) {
      resolve(to_ordered(outcome.value()));
    } else if constexpr (requires(const T& value) { page_text(value); }) {
      resolve_text(page_text(outcome.value()));
    } else {
      resolve(to_page_json(outcome.value()));
    }
  }

 private:
  bool refuse(std::string_view key, std::string_view reason);
  bool refuse_missing(std::string_view key);
  const json* find(std::string_view key) const;

  std::string name_;
  json args_;
  ChannelSink* channels_;
  CommandAnswer answer_;
  bool answered_ = false;
};

// Runs the page's command `name`, its channel messages going to `channels`;
// false when the name is unknown and the request is left unanswered.
using CommandDispatch = std::function<bool(const std::string& name, json args,
                                           ChannelSink* channels, CommandAnswer answer)>;

// A JSON value's kind as the refusal texts name it.
std::string describe_json_kind(const json& value);

}  // namespace sorvanta
