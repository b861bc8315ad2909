#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/outcome.h"

namespace sorvanta {

enum class PackageKind { Zip, Nsis, Msi };

// Recognised by the first bytes: "PK" and 03 04 / 05 06 / 07 08, "MZ", or the compound-file magic.
std::optional<PackageKind> package_kind_of(std::span<const std::uint8_t> bytes);

// The argument vectors the installers receive in passive mode.
std::vector<std::string> nsis_arguments(const std::string& installer,
                                        const std::vector<std::string>& program_arguments);
std::vector<std::string> msi_arguments(const std::string& installer,
                                       const std::vector<std::string>& program_arguments,
                                       const std::optional<std::string>& system_root);

// Writes the installer (taken out of a ZIP archive if need be) into a new
// private directory under `temp_root` and answers the argument vector that
// starts it; "UPDATE_INSTALL_FAILED" for anything else.
Outcome<std::vector<std::string>> stage_installer(std::span<const std::uint8_t> package,
                                                  const std::vector<std::string>& program_arguments,
                                                  const std::filesystem::path& temp_root);

}  // namespace sorvanta
