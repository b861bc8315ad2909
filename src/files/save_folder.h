#pragma once

#include <filesystem>
#include <optional>

namespace sorvanta {

// The folder a save dialog starts in: the user's Downloads folder when the
// desktop names one that exists, else the home folder; nullopt when neither
// is an existing absolute folder, leaving the dialog's own choice.
std::optional<std::filesystem::path> save_start_folder(
    const std::optional<std::filesystem::path>& downloads, const std::filesystem::path& home);

}  // namespace sorvanta
