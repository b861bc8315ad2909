#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace sorvanta {

// The two kinds of finished result the page saves.
enum class DownloadKind { Pdf, Video };

// "pdf" or "mp4".
std::string_view download_extension(DownloadKind kind);

// Each of " * / : < > ? \ | and every control character (U+0000–U+001F,
// U+007F–U+009F) becomes "_"; the rest stays. Takes at most 80 characters.
std::string clean_file_name_chars(std::string_view text);

// The name the save dialog proposes for a service-suggested name: trimmed,
// its own extension taken off, cleaned, cut to 80 characters (and to what the
// file system allows), "Sorvanta" when nothing is left, plus the kind's
// extension.
std::string download_file_name(std::string_view suggested, DownloadKind kind);

// ".<chosen name>.<random>.download", cut to the file system's 255-byte limit;
// "Sorvanta" stands for a chosen name that is not UTF-8.
std::string temp_download_name(const std::string& chosen_name, std::string_view random_hex);

// The hidden sibling the download is written to before it takes the chosen name.
Outcome<std::filesystem::path> temp_download_path(const std::filesystem::path& chosen);

}  // namespace sorvanta
