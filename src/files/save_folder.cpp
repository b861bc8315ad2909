/*
 * Picks the first usable folder of two, Downloads before home.
 */
#include "files/save_folder.h"

#include <system_error>

namespace sorvanta {
namespace {

// With the error_code overload, a folder that cannot be examined counts as unusable instead of
// throwing.
bool is_usable_folder(const std::filesystem::path& folder) {
  std::error_code error;
  return folder.is_absolute() && std::filesystem::is_directory(folder, error);
}

}  // namespace

std::optional<std::filesystem::path> save_start_folder(
    const std::optional<std::filesystem::path>& downloads, const std::filesystem::path& home) {
  if (downloads && is_usable_folder(*downloads)) return *downloads;
  if (is_usable_folder(home)) return home;
  return std::nullopt;
}

}  // namespace sorvanta
