#pragma once

#include "files/file_dialogs.h"

namespace sorvanta {

// Test builds only: the open and save dialogs are answered by the test that
// drives the program. Each question goes to the fake service's control port
// on loopback (POST /dialogs/answer with the kind, title, suggested name and
// filters); the test queued the answer there beforehand. No queued answer,
// or no reachable service, reads as the user cancelling.
class ScriptedFileDialogs final : public FileDialogs {
 public:
  explicit ScriptedFileDialogs(int control_port) : control_port_(control_port) {}

  std::optional<std::filesystem::path> pick_file(const std::string& title,
                                                 const std::vector<FileFilter>& filters) override;
  std::optional<std::filesystem::path> save_file(const std::string& title,
                                                 const std::string& suggested_name,
                                                 const std::vector<FileFilter>& filters) override;

 private:
  std::optional<std::filesystem::path> ask(const std::string& kind, const std::string& title,
                                           const std::string& suggested_name,
                                           const std::vector<FileFilter>& filters);
  int control_port_;
};

}  // namespace sorvanta
