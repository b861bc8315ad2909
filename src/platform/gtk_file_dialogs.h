#pragma once

#include <gtk/gtk.h>

#include "files/file_dialogs.h"
#include "platform/main_loop_queue.h"

namespace sorvanta {

// The desktop's own open and save dialogs (GtkFileChooserNative, which uses
// the portal where there is one). They run on the main loop; the calling task
// waits for the user's answer.
class GtkFileDialogs final : public FileDialogs {
 public:
  GtkFileDialogs(MainLoopQueue& main_loop, GtkWindow* parent)
      : main_loop_(main_loop), parent_(parent) {}

  std::optional<std::filesystem::path> pick_file(const std::string& title,
                                                 const std::vector<FileFilter>& filters) override;
  std::optional<std::filesystem::path> save_file(const std::string& title,
                                                 const std::string& suggested_name,
                                                 const std::vector<FileFilter>& filters) override;

 private:
  struct Request {
    GtkFileChooserAction action;
    std::string title;
    std::string suggested_name;
    std::vector<FileFilter> filters;
  };
  std::optional<std::filesystem::path> ask(Request request);

  MainLoopQueue& main_loop_;
  GtkWindow* parent_;
};

}  // namespace sorvanta
