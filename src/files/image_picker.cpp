#include "files/image_picker.h"

#include <exception>

#include "files/file_dialogs.h"
#include "files/file_names.h"
#include "files/image_limits.h"
#include "files/picked_file.h"
#include "files/upload_image.h"

namespace sorvanta {
namespace {

constexpr char kImageReadFailed[] = "SORVANTA_IMAGE_READ_FAILED";

Outcome<std::vector<std::uint8_t>> read_image_file(const std::filesystem::path& path) {
  PickedFile file = read_picked_file(path, kSmallestUploadInput, kLargestUploadInput);
  switch (file.status) {
    case PickedFileStatus::Read:
      return std::move(file.bytes);
    case PickedFileStatus::InspectFailed:
    case PickedFileStatus::ReadFailed:
      return fail(kImageReadFailed);
    case PickedFileStatus::TooLarge:
      return fail(kImageTooLarge);
    case PickedFileStatus::NotRegular:
    case PickedFileStatus::TooSmall:
      break;
  }
  return fail(kInvalidImage);
}

// Preparation may need hundreds of megabytes. Running out is a failed
// preparation, answered like a failed background task, not the program's end.
Outcome<std::vector<std::uint8_t>> prepare_or_fail(std::span<const std::uint8_t> bytes,
                                                   const std::string& extension) {
  try {
    return prepare_upload_image(bytes, extension);
  } catch (const std::exception&) {
    return fail(kImageCompressionFailed);
  }
}

}  // namespace

Outcome<std::optional<PickedImage>> pick_upload_image(const FilesEnv& env) {
  if (env.dialogs == nullptr) return fail("file dialogs are not available");
  std::optional<std::filesystem::path> chosen =
      env.dialogs->pick_file("", {FileFilter{"Sorvanta images", {"jpg", "jpeg", "png", "webp"}}});
  if (!chosen) return std::optional<PickedImage>();

  std::string extension = lower_extension(*chosen);
  Outcome<std::vector<std::uint8_t>> bytes = read_image_file(*chosen);
  if (!bytes) return bytes.failure();
  // Judged on the bytes actually read: the file may have changed since its size was checked.
  Outcome<std::vector<std::uint8_t>> jpeg = prepare_or_fail(*bytes, extension);
  if (!jpeg) return jpeg.failure();

  PickedImage picked;
  picked.bytes = std::move(jpeg).value();
  picked.file_name = utf8_file_name(*chosen).value_or("Sorvanta-image");
  return std::optional<PickedImage>(std::move(picked));
}

}  // namespace sorvanta
