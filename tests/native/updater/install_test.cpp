/*
 * Checks the step from a downloaded package to a started installer, including the refusals and
 * failures on the way. Most tests put a signed package straight into the rig's entry with
 * hold_downloaded, call desktop_update_install and then look at what the fake launcher was asked
 * to start. ZIP cases are built byte by byte with make_zip, so that an entry can claim a size,
 * checksum, mode or flag that its data does not bear out. Two helpers of the installer code,
 * msi_arguments and package_kind_of, are also tested directly.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include "updater/installer_handover.h"
#include "updater/updater_commands.h"
#include "updater/updater_fixtures.h"

namespace sorvanta {
namespace {

using testing::build_key_pair;
using testing::UpdaterRig;

// Holds no zero byte, so building the string from a plain literal keeps all eight bytes.
const std::string kMsiMagic = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

struct ZipEntry {
  ZipEntry(std::string entry_name, std::string content, bool deflate_it = false,
           std::uint32_t mode = 0100644, std::optional<std::uint32_t> size = std::nullopt,
           std::optional<std::uint32_t> crc = std::nullopt, std::uint16_t flag_bits = 0)
      : name(std::move(entry_name)),
        data(std::move(content)),
        deflate(deflate_it),
        unix_mode(mode),
        declared_size(size),
        declared_crc(crc),
        flags(flag_bits) {}
  std::string name;
  std::string data;
  bool deflate = false;
  // Full Unix mode with the file type bits: 0100644 is a regular file and 0120777 a symbolic link.
  std::uint32_t unix_mode = 0100644;
  // Overrides the uncompressed size written to the headers; when unset, the true size is used. The
  // data itself never changes, which is how a case makes an entry lie.
  std::optional<std::uint32_t> declared_size;
  std::optional<std::uint32_t> declared_crc;
  // General-purpose bits of the ZIP headers; bit 0 marks an encrypted entry.
  std::uint16_t flags = 0;
};

// ZIP numbers are little-endian, so the low byte goes first: 20 becomes 14 00 in hex. Bits above
// the lowest 16 are dropped.
void put16(std::string& out, std::uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

std::string deflated(const std::string& data) {
  // The negative window size makes zlib write a raw deflate stream without its own header and
  // checksum, which is the form ZIP stores.
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // With room for the worst case, a single deflate call with Z_FINISH can complete; the string is
  // then cut to the bytes really written.
  std::string out(deflateBound(&stream, data.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

// A ZIP archive written by hand, so that tests can say exactly what its entries claim.
std::string make_zip(const std::vector<ZipEntry>& entries) {
  std::string body, directory;
  for (const ZipEntry& e : entries) {
    const std::string stored = e.deflate ? deflated(e.data) : e.data;
    // The checksum and the declared size describe the uncompressed data, while the compressed size
    // is always the true length of the stored bytes.
    const std::uint32_t crc = e.declared_crc.value_or(
        crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), static_cast<uInt>(e.data.size())));
    const std::uint32_t size = e.declared_size.value_or(static_cast<std::uint32_t>(e.data.size()));
    // Must be taken before this entry's header is added, since the directory points back to where
    // that header starts. A header has 30 bytes before the name, so after an empty entry called
    // "Sorvanta/" the next offset is 30 + 9 + 0 = 39.
    const std::uint32_t offset = static_cast<std::uint32_t>(body.size());
    put32(body, 0x04034b50);
    put16(body, 20);
    put16(body, e.flags);
    put16(body, e.deflate ? 8 : 0);
    put32(body, 0);
    put32(body, crc);
    put32(body, static_cast<std::uint32_t>(stored.size()));
    put32(body, size);
    put16(body, static_cast<std::uint32_t>(e.name.size()));
    put16(body, 0);
    body += e.name + stored;
    put32(directory, 0x02014b50);
    // The high byte 3 says the entry was made on Unix, which gives the upper half of the external
    // attributes its meaning as a file mode.
    put16(directory, (3 << 8) | 20);
    put16(directory, 20);
    put16(directory, e.flags);
    put16(directory, e.deflate ? 8 : 0);
    put32(directory, 0);
    put32(directory, crc);
    put32(directory, static_cast<std::uint32_t>(stored.size()));
    put32(directory, size);
    put16(directory, static_cast<std::uint32_t>(e.name.size()));
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    put16(directory, 0);
    // The mode goes into the upper 16 bits: 0100644 is 0x81A4 and is written as 0x81A40000.
    put32(directory, e.unix_mode << 16);
    put32(directory, offset);
    directory += e.name;
  }
  std::string zip = body + directory;
  put32(zip, 0x06054b50);
  put16(zip, 0);
  put16(zip, 0);
  // The count is written twice, once for this disk and once for the whole archive; they are equal
  // because there is only one disk.
  put16(zip, static_cast<std::uint32_t>(entries.size()));
  put16(zip, static_cast<std::uint32_t>(entries.size()));
  put32(zip, static_cast<std::uint32_t>(directory.size()));
  // The directory follows the entries directly, so the length of the body is also the offset of
  // the directory.
  put32(zip, static_cast<std::uint32_t>(body.size()));
  put16(zip, 0);
  return zip;
}

// Offers `package`, signed with the build key, as already downloaded.
void hold_downloaded(UpdaterRig& rig, const std::string& package) {
  // The signature has to match the held bytes because installing checks it again; the entry is
  // otherwise as a finished download leaves it, with no request made.
  rig.offer("1.0.15", package, testing::sign(package, build_key_pair()));
  rig.state.entry->package =
      std::make_shared<const PackageBytes>(PackageBytes(package.begin(), package.end()));
}

TEST(UpdateInstall, RefusalsInTheirOrder) {
  UpdaterRig rig;
  // There is no entry yet either, so this answer shows that the confirmation is checked first. The
  // version comes next, and only a matching version gets as far as the question whether a package
  // is held.
  EXPECT_EQ(desktop_update_install(rig.env, "1.0.15", false).error(),
            "UPDATE_CONFIRMATION_REQUIRED");
  EXPECT_EQ(desktop_update_install(rig.env, "1.0.15", true).error(), "UPDATE_CHANGED");
  rig.offer("1.0.15", "", "sig");
  EXPECT_EQ(desktop_update_install(rig.env, "1.0.16", true).error(), "UPDATE_CHANGED");
  EXPECT_EQ(desktop_update_install(rig.env, "1.0.15", true).error(), "UPDATE_NOT_DOWNLOADED");
  EXPECT_TRUE(rig.launcher.started.empty());
  EXPECT_FALSE(rig.state.busy);
}

TEST(UpdateInstall, HandsAnNsisInstallerToTheLauncherAndEnds) {
  UpdaterRig rig;
  rig.runtime.program_arguments = [] { return std::vector<std::string>{"--flag", "two words"}; };
  const std::string package = testing::nsis_package(3000);
  hold_downloaded(rig, package);
  EXPECT_TRUE(desktop_update_install(rig.env, "1.0.15", true));
  ASSERT_EQ(rig.launcher.started.size(), 1u);
  const auto& argv = rig.launcher.started[0];
  // The installer path, four switches and the two program arguments. Everything after /ARGS
  // belongs to the program, and "two words" has to stay one element.
  ASSERT_EQ(argv.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(argv.begin() + 1, argv.end()),
            (std::vector<std::string>{"/P", "/R", "/UPDATE", "/ARGS", "--flag", "two words"}));
  const std::filesystem::path installer = argv[0];
  EXPECT_EQ(installer.extension(), ".exe");
  // The file sits in a directory of its own directly below the rig's temporary directory.
  EXPECT_EQ(installer.parent_path().parent_path(), rig.temp);
  EXPECT_EQ(testing::read_file(installer), package);
  struct stat info {};
  ASSERT_EQ(stat(installer.parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);  // a private directory
  EXPECT_EQ(rig.launcher.ends, 1);
  EXPECT_TRUE(rig.state.entry->installed);
  EXPECT_FALSE(rig.state.busy);
}

TEST(UpdateInstall, MsiGoesThroughMsiexecInPassiveMode) {
  // The program arguments are joined with spaces into one quoted property, and a quote inside them
  // is doubled, so b"c becomes b""c.
  const std::vector<std::string> args = {"--a", "b\"c"};
  const std::vector<std::string> expected = {"C:\\Windows\\System32\\msiexec.exe",
                                             "/i",
                                             "pkg.msi",
                                             "/passive",
                                             "/promptrestart",
                                             "AUTOLAUNCHAPP=True",
                                             "LAUNCHAPPARGS=\"--a b\"\"c\""};
  EXPECT_EQ(msi_arguments("pkg.msi", args, std::string("C:\\Windows")), expected);
  // Without a Windows directory the bare program name is used instead of a full path.
  EXPECT_EQ(msi_arguments("pkg.msi", {}, std::nullopt)[0], "msiexec.exe");

  UpdaterRig rig;
  hold_downloaded(rig, kMsiMagic + std::string(500, 'm'));
  EXPECT_TRUE(desktop_update_install(rig.env, "1.0.15", true));
  ASSERT_EQ(rig.launcher.started.size(), 1u);
  // Element 0 is msiexec and element 1 its switch, so the package path is the third one.
  EXPECT_EQ(std::filesystem::path(rig.launcher.started[0][2]).extension(), ".msi");
  EXPECT_EQ(rig.launcher.started[0][1], "/i");
}

TEST(UpdateInstall, FailuresKeepThePackage) {
  const struct {
    const char* name;
    std::string package;
    // Alters the bytes after they were signed, to prove that installing does not rely on the check
    // made during the download.
    bool flip_after_download;
    bool launcher_refuses;
    const char* error;
  } cases[] = {
      {"byte flipped in memory", testing::nsis_package(), true, false, "UPDATE_SIGNATURE_INVALID"},
      {"neither ZIP, executable nor MSI", "%PDF-1.7 not an installer", false, false,
       "UPDATE_INSTALL_FAILED"},
      {"launcher cannot start it", testing::nsis_package(), false, true, "UPDATE_INSTALL_FAILED"},
  };
  for (const auto& c : cases) {
    UpdaterRig rig;
    hold_downloaded(rig, c.package);
    if (c.flip_after_download) {
      // The held package is const, so a copy is changed and put in its place. The XOR flips one
      // bit and thus always alters the byte; the package needs at least 11 bytes for this index.
      PackageBytes changed = *rig.state.entry->package;
      changed[10] ^= 0x20;
      rig.state.entry->package = std::make_shared<const PackageBytes>(changed);
    }
    rig.launcher.refuse = c.launcher_refuses;
    EXPECT_EQ(desktop_update_install(rig.env, "1.0.15", true).error(), c.error) << c.name;
    // A failed attempt leaves the entry ready for another try: the package stays, it is not marked
    // installed, busy is cleared and the program is not ended.
    EXPECT_TRUE(rig.state.entry->package) << c.name;
    EXPECT_FALSE(rig.state.entry->installed) << c.name;
    EXPECT_EQ(rig.launcher.ends, 0) << c.name;
    EXPECT_FALSE(rig.state.busy) << c.name;
  }
}

TEST(UpdateInstall, AnInstalledEntryRestartsTheProgram) {
  UpdaterRig rig;
  hold_downloaded(rig, testing::nsis_package());
  // The installer has already been handed over, so a further call must start the running program's
  // own file instead of a second installer. The expected path is read through /proc, which ties
  // this test to Linux.
  rig.state.entry->installed = true;
  EXPECT_TRUE(desktop_update_install(rig.env, "1.0.15", true));
  ASSERT_EQ(rig.launcher.started.size(), 1u);
  EXPECT_EQ(rig.launcher.started[0][0], std::filesystem::read_symlink("/proc/self/exe").string());
  EXPECT_EQ(rig.launcher.ends, 1);
}

TEST(UpdateInstall, ZipPackagesAreExtractedSafely) {
  const std::string exe = testing::nsis_package(5000);
  const struct {
    const char* name;
    std::vector<ZipEntry> entries;
    // One bad entry refuses the whole archive, even beside a usable installer, as with /etc/x.
    // Exactly one installer must be present: its extension may be in capitals, but its content
    // must also be recognised.
    bool installs;
  } cases[] = {
      {"deflated installer in a folder",
       {{"Sorvanta/", ""}, {"Sorvanta/Sorvanta-Studio-setup.exe", exe, true}, {"README.txt", "hi"}},
       true},
      {"stored installer", {{"setup.EXE", exe}}, true},
      {"absolute path", {{"/tmp/setup.exe", exe}}, false},
      {"absolute path elsewhere", {{"setup.exe", exe}, {"/etc/x", "x"}}, false},
      {"parent directory", {{"../setup.exe", exe}}, false},
      {"parent directory inside", {{"a/../../setup.exe", exe}}, false},
      {"backslash parent", {{"a\\..\\setup.exe", exe}}, false},
      {"drive letter", {{"C:setup.exe", exe}}, false},
      {"link", {{"setup.exe", "/usr/bin/true", false, 0120777}}, false},
      {"oversize claim", {{"setup.exe", exe, true, 0100644, 268435457u}}, false},
      {"more than declared", {{"setup.exe", exe, true, 0100644, 4000u}}, false},
      {"checksum mismatch", {{"setup.exe", exe, false, 0100644, std::nullopt, 1234u}}, false},
      {"encrypted", {{"setup.exe", exe, false, 0100644, std::nullopt, std::nullopt, 1}}, false},
      {"two installers", {{"a.exe", exe}, {"b.msi", kMsiMagic + "x"}}, false},
      {"no installer", {{"notes.txt", "hello"}}, false},
      {"installer that is no executable", {{"setup.exe", "just text"}}, false},
  };
  // The size rows declare one byte over 256 MiB, and 4000 bytes for data that unpacks to more. The
  // checksum row stores intact data under a wrong CRC.
  for (const auto& c : cases) {
    UpdaterRig rig;
    hold_downloaded(rig, make_zip(c.entries));
    auto installed = desktop_update_install(rig.env, "1.0.15", true);
    EXPECT_EQ(installed.ok(), c.installs) << c.name;
    if (c.installs) {
      ASSERT_EQ(rig.launcher.started.size(), 1u) << c.name;
      // What gets started is the unpacked installer, byte for byte, and not the archive around it.
      EXPECT_EQ(testing::read_file(rig.launcher.started[0][0]), exe) << c.name;
    } else {
      EXPECT_EQ(installed.error(), "UPDATE_INSTALL_FAILED") << c.name;
      EXPECT_TRUE(rig.launcher.started.empty()) << c.name;
    }
  }
}

TEST(PackageKind, FirstBytes) {
  // The view only borrows the string's bytes, which live until the call returns.
  auto kind = [](const std::string& s) {
    return package_kind_of({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
  };
  // An archive can open with an entry, with the end record when it is empty, or with the marker of
  // a split archive. The directory signature PK 01 02 cannot come first, so it is not accepted.
  EXPECT_EQ(kind(std::string("PK\x03\x04", 4)), PackageKind::Zip);
  EXPECT_EQ(kind(std::string("PK\x05\x06", 4)), PackageKind::Zip);
  EXPECT_EQ(kind(std::string("PK\x07\x08", 4)), PackageKind::Zip);
  EXPECT_EQ(kind(std::string("PK\x01\x02", 4)), std::nullopt);
  EXPECT_EQ(kind("MZ"), PackageKind::Nsis);
  EXPECT_EQ(kind(kMsiMagic), PackageKind::Msi);
  // Seven of the eight bytes are not enough, and input shorter than a signature, down to empty,
  // gives nullopt.
  EXPECT_EQ(kind(kMsiMagic.substr(0, 7)), std::nullopt);
  EXPECT_EQ(kind(""), std::nullopt);
}

}  // namespace
}  // namespace sorvanta
