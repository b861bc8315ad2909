#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sorvanta {

struct FileFilter {
  std::string name;                     // shown to the user, e.g. "Images"
  std::vector<std::string> extensions;  // without the dot, e.g. "jpg"
};

// Native open and save dialogs. Each call blocks the calling task until the
// user answers; nullopt means the user cancelled.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::filesystem::path> pick_file(
      const std::string& title, const std::vector<FileFilter>& filters) = 0;
  virtual std::optional<std::filesystem::path> save_file(
      const std::string& title, const std::string& suggested_name,
      const std::vector<FileFilter>& filters) = 0;
};

}  // namespace sorvanta
