#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta {

struct SemanticVersion {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> pre_release;
  std::vector<std::string> build;
};

// Strict semantic version 2.0 text: no leading "v", no leading zeros in numbers.
std::optional<SemanticVersion> parse_semantic_version(std::string_view text);

// Orders by major, minor, patch, then pre-release (a release sorts above its
// pre-releases), and last by build metadata (none sorts first).
int compare_versions(const SemanticVersion& a, const SemanticVersion& b);

}  // namespace sorvanta
