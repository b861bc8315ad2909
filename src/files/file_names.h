#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sorvanta {

// Linux file names are bytes; the page and the service want text. The text
// with every byte sequence that is not UTF-8 replaced by U+FFFD.
std::string lossy_utf8(std::string_view bytes);

// The longest prefix of `text` of at most `max_bytes` bytes that does not
// split a character.
std::string_view cut_utf8(std::string_view text, std::size_t max_bytes);

// The final component of a path when it is valid UTF-8.
std::optional<std::string> utf8_file_name(const std::filesystem::path& path);

// The text after the last "." of the final component, ASCII letters lower-cased;
// empty when there is none, when the name's only dot is its first character,
// or when the extension is not valid UTF-8.
std::string lower_extension(const std::filesystem::path& path);

}  // namespace sorvanta
