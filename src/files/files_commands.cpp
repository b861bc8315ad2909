/*
 * Answers each file command with a failure that says it is not yet available. The arguments are
 * neither named nor read, so no dialog opens and nothing is sent or saved. Each text starts with
 * the name of its command, which tells a caller which one answered.
 */
#include "files/files_commands.h"

namespace sorvanta {

Outcome<ordered_json> select_and_parse_document(const CommandEnv&, const std::optional<std::string>&) {
  return fail("select_and_parse_document is not yet available");
}
Outcome<ordered_json> select_and_upload_image(const CommandEnv&, const std::optional<std::string>&) {
  return fail("select_and_upload_image is not yet available");
}
Outcome<ordered_json> select_and_upload_avatar(const CommandEnv&, const std::optional<std::string>&) {
  return fail("select_and_upload_avatar is not yet available");
}
Outcome<ordered_json> select_and_upload_character_reference(const CommandEnv&, std::uint64_t, const std::optional<std::string>&) {
  return fail("select_and_upload_character_reference is not yet available");
}
Outcome<ordered_json> select_and_upload_feedback_screenshot(const CommandEnv&, const std::optional<std::string>&) {
  return fail("select_and_upload_feedback_screenshot is not yet available");
}
Outcome<ordered_json> select_and_upload_storyboard_image(const CommandEnv&, std::uint64_t, const std::optional<std::string>&) {
  return fail("select_and_upload_storyboard_image is not yet available");
}
Outcome<ordered_json> save_remote_file(const CommandEnv&, const std::string&, const std::string&, const std::string&) {
  return fail("save_remote_file is not yet available");
}

}  // namespace sorvanta
