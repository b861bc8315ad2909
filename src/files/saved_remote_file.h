#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json_text.h"

namespace sorvanta {

// A result file saved where the user chose: bytes written and the path as text.
struct SavedRemoteFile {
  std::uint64_t bytes = 0;
  std::string path;
};

ordered_json to_page_json(const SavedRemoteFile& saved);
// A cancelled save dialog answers null.
ordered_json to_page_json(const std::optional<SavedRemoteFile>& saved);

}  // namespace sorvanta
