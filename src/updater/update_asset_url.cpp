/*
 * Decides whether a package address is acceptable by rebuilding the file name expected for the
 * version and target and comparing it with the end of the path. The address must be https on the
 * manifest's host, and its path must sit directly under the releases folder. The build number is
 * the one part of the name not known beforehand, so it is cut out last and tested by itself. The
 * answer is a plain yes or no that does not tell which test failed.
 */
#include "updater/update_asset_url.h"

#include <algorithm>

#include "core/web_address.h"

namespace sorvanta {
namespace {

constexpr std::string_view kReleasesPath = "/sorvanta/releases/";

struct FileNameTemplate {
  std::string_view prefix;  // before the version
  std::string_view middle;  // between the version and the build number
  std::string_view suffix;  // after the build number
};

std::optional<FileNameTemplate> file_name_template(std::string_view target) {
  if (target == "windows-x86_64-nsis")
    return FileNameTemplate{"Sorvanta-Studio-", "-build", "-x64-setup.exe"};
  if (target == "windows-x86_64-msi" || target == "windows-x86_64") {
    return FileNameTemplate{"Sorvanta-Studio-", "-build", "-x64.msi"};
  }
  if (target == "darwin-x86_64" || target == "darwin-aarch64" || target == "darwin-x86_64-app" ||
      target == "darwin-aarch64-app") {
    return FileNameTemplate{"Sorvanta-", "-build", "-universal.app.tar.gz"};
  }
  return std::nullopt;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// 1 to 9 digits, no leading zero unless the number is a lone "0".
bool plain_number(std::string_view text, bool zero_allowed) {
  if (text.empty() || text.size() > 9 || !std::all_of(text.begin(), text.end(), is_digit)) {
    return false;
  }
  if (text[0] != '0') return true;
  return zero_allowed && text.size() == 1;
}

// Accepts "1.2.3" but not "1.2" (two parts), "1..2" (an empty part) or "1.2.3-rc" (a non-digit),
// so a pre-release version never passes the address check.
bool three_plain_numbers(std::string_view version) {
  int parts = 0;
  while (true) {
    const std::size_t dot = version.find('.');
    if (!plain_number(version.substr(0, dot), true)) return false;
    ++parts;
    if (dot == std::string_view::npos) break;
    version.remove_prefix(dot + 1);
  }
  return parts == 3;
}

}  // namespace

bool check_update_asset_url(std::string_view address, std::string_view version,
                            std::string_view target, std::string_view manifest_url) {
  if (!three_plain_numbers(version)) return false;
  auto parts = parse_web_address(address);
  auto manifest = parse_web_address(manifest_url);
  if (!parts || !manifest || parts->scheme != "https") return false;
  if (parts->host != manifest->host || parts->port) return false;
  if (parts->userinfo || parts->query || parts->fragment) return false;
  const std::string_view path = parts->path;
  // Percent signs are refused because an escape such as %2F could stand for a slash that the plain
  // '/' test below would not see.
  if (path.find('%') != std::string_view::npos || !path.starts_with(kReleasesPath)) return false;
  const std::string_view file_name = path.substr(kReleasesPath.size());
  auto name = file_name_template(target);
  if (!name || file_name.find('/') != std::string_view::npos) return false;
  const std::string head =
      std::string(name->prefix) + std::string(version) + std::string(name->middle);
  // The size test keeps the unsigned subtraction below from wrapping around.
  if (!file_name.starts_with(head) || !file_name.ends_with(name->suffix) ||
      file_name.size() < head.size() + name->suffix.size()) {
    return false;
  }
  // For "Sorvanta-Studio-1.2.3-build45-x64.msi" the head has 27 characters and the suffix 8, so 37
  // - 27 - 8 leaves the two characters "45".
  const std::string_view build =
      file_name.substr(head.size(), file_name.size() - head.size() - name->suffix.size());
  return plain_number(build, false);
}

}  // namespace sorvanta
