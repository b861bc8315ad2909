#include "shell/ipc_message.h"

namespace sorvanta {
namespace {

std::optional<std::uint64_t> whole_number(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (it->is_number_unsigned()) return it->get<std::uint64_t>();
  if (it->is_number_integer() && it->get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(it->get<std::int64_t>());
  }
  return std::nullopt;
}

std::string quoted(std::string_view text) {
  return json(text).dump(-1, ' ', /*ensure_ascii=*/true, json::error_handler_t::replace);
}

}  // namespace

std::optional<IpcRequest> parse_ipc_request(std::string_view text) {
  std::optional<json> parsed = parse_json(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  std::optional<std::uint64_t> id = whole_number(*parsed, "id");
  std::optional<std::uint64_t> gen = whole_number(*parsed, "gen");
  if (!id || !gen) return std::nullopt;

  IpcRequest request;
  request.id = *id;
  request.gen = *gen;
  if (auto cmd = parsed->find("cmd"); cmd != parsed->end() && cmd->is_string()) {
    request.cmd = cmd->get<std::string>();
  }
  if (auto args = parsed->find("args"); args != parsed->end() && !args->is_null()) {
    request.args = std::move(*args);
  }
  return request;
}

std::string resolve_envelope(std::uint64_t gen, std::uint64_t id, std::string_view value_json) {
  return R"({"gen":)" + std::to_string(gen) + R"(,"id":)" + std::to_string(id) +
         R"(,"ok":true,"value":)" + std::string(value_json) + "}";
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

std::string delivery_script(std::string_view envelope) {
  return "window.__SORVANTA_SHELL_RECEIVE__(" + quoted(envelope) + ");";
}

}  // namespace sorvanta
