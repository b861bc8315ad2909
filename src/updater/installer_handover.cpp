/*
 * Turns a downloaded package into an installer file on disk and the command line that runs it.
 * stage_installer identifies the package by its first bytes, unpacks a zip and identifies the
 * content again, writes the installer into a new private directory, then builds the arguments for
 * its kind. Nothing here starts the installer; the caller gets the argument list with the program
 * to run as its first element. The failures that stage_installer reports share one code,
 * UPDATE_INSTALL_FAILED.
 */
#include "updater/installer_handover.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "updater/package_download.h"
#include "updater/zip_installer.h"

namespace sorvanta {
namespace {

constexpr std::array<std::uint8_t, 8> kCompoundFileMagic = {0xD0, 0xCF, 0x11, 0xE0,
                                                            0xA1, 0xB1, 0x1A, 0xE1};

// The arguments a"b and c become "a""b c", outer quotes included; an empty list gives just the two
// outer quotes.
std::string quoted_property_value(const std::vector<std::string>& arguments) {
  std::string joined;
  for (const std::string& argument : arguments) {
    if (!joined.empty()) joined += ' ';
    for (char c : argument) {
      if (c == '"') joined += '"';  // a quote inside a property value is doubled
      joined += c;
    }
  }
  return "\"" + joined + "\"";
}

// A fresh directory only this user can enter.
std::optional<std::filesystem::path> private_directory(const std::filesystem::path& root) {
  std::string pattern = (root / "sorvanta-update-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
  if (mkdtemp(pattern.data()) == nullptr) return std::nullopt;
  return std::filesystem::path(pattern);
}

bool write_new_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // O_EXCL makes the open fail if the name already exists, so an earlier file is never reused.
  // Mode 0700 gives the owner the right to execute the installer.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0700);
  if (fd < 0) return false;
  std::size_t written = 0;
  // write may take fewer bytes than asked, so the loop continues from the first byte not yet
  // written.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  // close can report a delayed write error, so its result decides too.
  return ::close(fd) == 0;
}

}  // namespace

std::optional<PackageKind> package_kind_of(std::span<const std::uint8_t> bytes) {
  // The size tests come before the indexing, so empty or short input falls through to nullopt.
  if (bytes.size() >= 4 && bytes[0] == 'P' && bytes[1] == 'K' &&
      ((bytes[2] == 3 && bytes[3] == 4) || (bytes[2] == 5 && bytes[3] == 6) ||
       (bytes[2] == 7 && bytes[3] == 8))) {
    return PackageKind::Zip;
  }
  if (bytes.size() >= 2 && bytes[0] == 'M' && bytes[1] == 'Z') return PackageKind::Nsis;
  if (bytes.size() >= kCompoundFileMagic.size() &&
      std::equal(kCompoundFileMagic.begin(), kCompoundFileMagic.end(), bytes.begin())) {
    return PackageKind::Msi;
  }
  return std::nullopt;
}

std::vector<std::string> nsis_arguments(const std::string& installer,
                                        const std::vector<std::string>& program_arguments) {
  // The program's arguments come last, after /ARGS, one element each.
  std::vector<std::string> argv = {installer, "/P", "/R", "/UPDATE", "/ARGS"};
  argv.insert(argv.end(), program_arguments.begin(), program_arguments.end());
  return argv;
}

std::vector<std::string> msi_arguments(const std::string& installer,
                                       const std::vector<std::string>& program_arguments,
                                       const std::optional<std::string>& system_root) {
  // With system_root C:\Windows this is C:\Windows\System32\msiexec.exe; without it, the bare name
  // leaves finding the program to whoever starts it.
  const std::string msiexec =
      system_root ? *system_root + "\\System32\\msiexec.exe" : std::string("msiexec.exe");
  return {msiexec,
          "/i",
          installer,
          "/passive",
          "/promptrestart",
          "AUTOLAUNCHAPP=True",
          "LAUNCHAPPARGS=" + quoted_property_value(program_arguments)};
}

Outcome<std::vector<std::string>> stage_installer(std::span<const std::uint8_t> package,
                                                  const std::vector<std::string>& program_arguments,
                                                  const std::filesystem::path& temp_root) {
  std::optional<PackageKind> kind = package_kind_of(package);
  // Declared outside the branch because installer points into it until the file is written.
  std::vector<std::uint8_t> extracted;
  std::span<const std::uint8_t> installer = package;
  if (kind == PackageKind::Zip) {
    auto file = extract_zip_installer(package, kPackageSizeLimit);
    if (!file) return fail("UPDATE_INSTALL_FAILED");
    extracted = std::move(*file);
    installer = extracted;
    // A zip inside the zip gives Zip again and is refused by the next check.
    kind = package_kind_of(installer);
  }
  if (kind != PackageKind::Nsis && kind != PackageKind::Msi) return fail("UPDATE_INSTALL_FAILED");
  auto directory = private_directory(temp_root);
  if (!directory) return fail("UPDATE_INSTALL_FAILED");
  const bool msi = kind == PackageKind::Msi;
  const std::filesystem::path file =
      *directory / (msi ? "Sorvanta-Studio-update.msi" : "Sorvanta-Studio-update.exe");
  if (!write_new_file(file, installer)) return fail("UPDATE_INSTALL_FAILED");
  if (!msi) return nsis_arguments(file.string(), program_arguments);
  const char* system_root = std::getenv("SYSTEMROOT");
  return msi_arguments(file.string(), program_arguments,
                       system_root ? std::optional<std::string>(system_root) : std::nullopt);
}

}  // namespace sorvanta
