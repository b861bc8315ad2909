#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/command_env.h"
#include "app/json_text.h"
#include "app/outcome.h"

namespace sorvanta {

Outcome<ordered_json> select_and_parse_document(const CommandEnv& env,
                                                const std::optional<std::string>& language);
Outcome<ordered_json> select_and_upload_image(const CommandEnv& env,
                                              const std::optional<std::string>& language);
Outcome<ordered_json> select_and_upload_avatar(const CommandEnv& env,
                                               const std::optional<std::string>& language);
Outcome<ordered_json> select_and_upload_character_reference(
    const CommandEnv& env, std::uint64_t character_id, const std::optional<std::string>& language);
Outcome<ordered_json> select_and_upload_feedback_screenshot(
    const CommandEnv& env, const std::optional<std::string>& language);
Outcome<ordered_json> select_and_upload_storyboard_image(
    const CommandEnv& env, std::uint64_t storyboard_id, const std::optional<std::string>& language);
Outcome<ordered_json> save_remote_file(const CommandEnv& env, const std::string& url,
                                       const std::string& suggested_name, const std::string& kind);

}  // namespace sorvanta
