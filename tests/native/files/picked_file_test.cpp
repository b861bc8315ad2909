#include "files/picked_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "files/file_names.h"
#include "files/temp_dir.h"

namespace sorvanta::testing {
namespace {

TEST(ReadPickedFile, OnlyPlainFilesWithinTheSizeBoundsAreRead) {
  TempDir dir;
  auto plain = dir.write("plain.txt", std::string(10, 'a'));
  dir.write("small.txt", "abc");
  dir.write("large.txt", std::string(21, 'a'));
  std::filesystem::create_symlink(plain, dir / "link.txt");
  std::filesystem::create_directory(dir / "folder.txt");
  ASSERT_EQ(mkfifo((dir / "pipe.txt").c_str(), 0600), 0);

  struct Case {
    const char* name;
    PickedFileStatus status;
  } cases[] = {
      {"plain.txt", PickedFileStatus::Read},
      {"small.txt", PickedFileStatus::TooSmall},
      {"large.txt", PickedFileStatus::TooLarge},
      {"link.txt", PickedFileStatus::NotRegular},
      {"folder.txt", PickedFileStatus::NotRegular},
      {"pipe.txt", PickedFileStatus::NotRegular},
      {"missing.txt", PickedFileStatus::InspectFailed},
  };
  for (const Case& c : cases) {
    PickedFile file = read_picked_file(dir / c.name, 5, 20);
    EXPECT_EQ(file.status, c.status) << c.name;
  }
  PickedFile read = read_picked_file(plain, 5, 20);
  EXPECT_EQ(read.bytes, std::vector<std::uint8_t>(10, 'a'));
  EXPECT_EQ(read_picked_file(dir / "missing.txt", 5, 20).cause, "No such file or directory");
}

TEST(FileNames, ExtensionsAndNames) {
  struct Case {
    const char* path;
    const char* extension;
  } cases[] = {
      {"/tmp/Scan 7.JPEG", "jpeg"}, {"/tmp/a.b.PnG", "png"}, {"/tmp/.webp", ""},
      {"/tmp/noext", ""},           {"/tmp/trailing.", ""},  {"/tmp/x.\xff", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(lower_extension(c.path), c.extension) << c.path;
  EXPECT_EQ(utf8_file_name("/tmp/Holiday.PNG"), "Holiday.PNG");
  EXPECT_EQ(utf8_file_name("/tmp/bad\xff.png"), std::nullopt);
  EXPECT_EQ(lossy_utf8("a\xff"
                       "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(cut_utf8("a\xC3\xA9", 2), "a");  // never half of "é"
  EXPECT_EQ(cut_utf8("a\xC3\xA9", 3), "a\xC3\xA9");
}

}  // namespace
}  // namespace sorvanta::testing
