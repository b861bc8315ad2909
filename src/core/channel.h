#pragma once

#include <cstdint>
#include <string>

#include "core/json_text.h"

namespace sorvanta {

// Delivers one-way messages to a channel the page created; messages of one
// channel arrive in the order they were sent, before the command's answer.
class ChannelSink {
 public:
  virtual ~ChannelSink() = default;
  virtual void send(std::uint64_t channel_id, std::string json_text) = 0;
};

struct Channel {
  std::uint64_t id = 0;
  ChannelSink* sink = nullptr;
  void send(const ordered_json& message) const {
    if (sink != nullptr) sink->send(id, message.dump());
  }
};

}  // namespace sorvanta
