#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace sorvanta {

// Two lower-case hexadecimal digits per byte, in byte order.
std::string to_hex_lower(std::span<const std::uint8_t> bytes);

// 8 bytes from the system's random source as 16 hexadecimal digits.
Outcome<std::string> random_hex16();

// "<prefix>-<16 random hex digits>.<extension>": the name an upload is sent under.
Outcome<std::string> upload_file_name(std::string_view prefix, std::string_view extension);

}  // namespace sorvanta
