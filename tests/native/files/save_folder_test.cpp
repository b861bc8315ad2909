#include "files/save_folder.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace sorvanta {
namespace {

using testing::TempDir;

struct FolderCase {
  const char* name;
  std::optional<std::string> downloads;  // under the temporary home unless absolute
  std::string home;                      // likewise; "" for the temporary home itself
  std::optional<std::string> start;      // likewise
};

TEST(SaveFolder, StartsInDownloadsElseHome) {
  const FolderCase cases[] = {
      {"downloads folder", "Downloads", "", "Downloads"},
      {"translated downloads folder", "Téléchargements", "", "Téléchargements"},
      {"no downloads folder named", std::nullopt, "", ""},
      {"named but missing", "Gone", "", ""},
      {"named but a file", "notes.txt", "", ""},
      {"relative name", "relative/Downloads", "", ""},
      {"home missing too", "Gone", "NoHome", std::nullopt},
      {"empty home", std::nullopt, "relative-home", std::nullopt},
  };
  for (const FolderCase& c : cases) {
    TempDir home;
    std::filesystem::create_directory(home / "Downloads");
    std::filesystem::create_directory(home / "Téléchargements");
    home.write("notes.txt", "not a folder");
    const auto under_home = [&home](const std::string& name) -> std::filesystem::path {
      if (name.starts_with("relative")) return name;
      return name.empty() ? home.path() : home / name;
    };
    std::optional<std::filesystem::path> downloads;
    if (c.downloads) downloads = under_home(*c.downloads);
    const std::optional<std::filesystem::path> start =
        save_start_folder(downloads, under_home(c.home));
    if (c.start) {
      ASSERT_TRUE(start.has_value()) << c.name;
      EXPECT_EQ(*start, under_home(*c.start)) << c.name;
    } else {
      EXPECT_FALSE(start.has_value()) << c.name;
    }
  }
}

}  // namespace
}  // namespace sorvanta
