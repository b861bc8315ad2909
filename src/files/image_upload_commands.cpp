// The five image upload commands: pick and prepare an image, then send it to
// the command's own endpoint under a fresh random name.
#include <string_view>

#include "files/files_commands.h"
#include "files/image_picker.h"
#include "files/random_names.h"
#include "files/upload_request.h"

namespace sorvanta {
namespace {

// The largest signed 32-bit value, 2^31 - 1, so 2147483648 is the first id refused for being too
// big.
constexpr std::uint64_t kLargestServiceId = 2'147'483'647;

// The path is owned because two of the commands build it at run time. The prefix is only a view,
// so it must point at text that outlives the upload, as the string literals below do.
struct ImageUpload {
  std::string path;
  std::string_view name_prefix;
};

// Drops the text it is given and answers one fixed code. It is handed to post_file_part as a
// callback.
std::string hide_send_failure(const std::string&) { return "SORVANTA_NETWORK_ERROR"; }

// Runs pick, name and send in that order and stops at the first step that fails, passing that
// failure on.
Outcome<std::optional<UploadResult>> upload_picked_image(
    const FilesEnv& env, const ImageUpload& upload, const std::optional<std::string>& language) {
  Outcome<std::optional<PickedImage>> picked = pick_upload_image(env);
  if (!picked) return picked.failure();
  // Cancelling counts as success with an empty result, so callers must test the optional as well
  // as the outcome.
  if (!*picked) return std::optional<UploadResult>();
  PickedImage& image = **picked;

  // The part carries the random name. The user's own file name goes only into the result.
  Outcome<std::string> sent_name = upload_file_name(upload.name_prefix, image.extension);
  if (!sent_name) return sent_name.failure();
  MultipartFile part{"file", *sent_name, image.content_type,
                     std::string(image.bytes.begin(), image.bytes.end())};
  Outcome<ApiResult> response = post_file_part(env, upload.path, part, language, hide_send_failure);
  if (!response) return response.failure();
  return std::optional<UploadResult>(UploadResult{image.file_name, std::move(response).value()});
}

bool valid_service_id(std::uint64_t id) { return id >= 1 && id <= kLargestServiceId; }

}  // namespace

Outcome<std::optional<UploadResult>> select_and_upload_image(
    const FilesEnv& env, const std::optional<std::string>& language) {
  return upload_picked_image(env, {"v1/oss/file", "sorvanta-reference"}, language);
}

Outcome<std::optional<UploadResult>> select_and_upload_avatar(
    const FilesEnv& env, const std::optional<std::string>& language) {
  return upload_picked_image(env, {"v1/users/avatar", "sorvanta-avatar"}, language);
}

Outcome<std::optional<UploadResult>> select_and_upload_character_reference(
    const FilesEnv& env, std::uint64_t character_id, const std::optional<std::string>& language) {
  // Checked before the picker opens, so a bad id fails without asking the user for an image.
  if (!valid_service_id(character_id)) return fail("Choose a valid Sorvanta character");
  // The id is a number, so it adds nothing but decimal digits to the path: 42 gives
  // v1/tobrel/drama/character/42/reference.
  std::string path = "v1/tobrel/drama/character/" + std::to_string(character_id) + "/reference";
  return upload_picked_image(env, {path, "sorvanta-character"}, language);
}

Outcome<std::optional<UploadResult>> select_and_upload_feedback_screenshot(
    const FilesEnv& env, const std::optional<std::string>& language) {
  return upload_picked_image(env, {"v1/feedback/upload-screenshot", "sorvanta-feedback"}, language);
}

Outcome<std::optional<UploadResult>> select_and_upload_storyboard_image(
    const FilesEnv& env, std::uint64_t storyboard_id, const std::optional<std::string>& language) {
  if (!valid_service_id(storyboard_id)) return fail("Choose a valid Sorvanta storyboard");
  std::string path =
      "v1/tobrel/drama/storyboard/" + std::to_string(storyboard_id) + "/upload-image";
  return upload_picked_image(env, {path, "sorvanta-storyboard"}, language);
}

}  // namespace sorvanta
