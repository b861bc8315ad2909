#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "files/files_env.h"

namespace sorvanta {

// A picked image, prepared for upload.
struct PickedImage {
  std::vector<std::uint8_t> bytes;  // the prepared JPEG
  std::string extension = "jpg";
  std::string file_name;  // the user's own name for the file
  std::string content_type = "image/jpeg";
};

// Asks the user for one image, reads it with the file checks and prepares it.
// nullopt when the user cancelled; the upload codes on failure.
Outcome<std::optional<PickedImage>> pick_upload_image(const FilesEnv& env);

}  // namespace sorvanta
