#pragma once

#include <functional>
#include <memory>

#include "core/command_call.h"
#include "core/outcome.h"
#include "files/file_dialogs.h"
#include "platform/main_loop_queue.h"
#include "shell/app_context.h"
#include "shell/shell_window.h"
#include "shell/url_opener.h"

namespace sorvanta {

struct AssetServing;
class PageBridge;
class GtkShellWindow;

// The GTK side of the program: the display, the main loop and the window
// "main" whose web view shows the page. What the page talks to is the app's
// to decide. Never freed: the loop's callbacks hold on to it.
class GtkProgram {
 public:
  GtkProgram();
  ~GtkProgram();
  GtkProgram(const GtkProgram&) = delete;
  GtkProgram& operator=(const GtkProgram&) = delete;

  MainLoopQueue& main_loop() { return main_loop_; }

  // Opens the display; false (the reason told on stderr) when there is none.
  bool open_display();

  // Creates the configured window with its web view and loads the page. The
  // page's commands go to `dispatch`; addresses leaving the app go to `opener`.
  void show_page(const AppContext& context, CommandDispatch dispatch, UrlOpener& opener);

  // The window the page lives in; nullptr before show_page.
  ShellWindow* window();

  // The desktop's own open and save dialogs, in front of the window.
  std::unique_ptr<FileDialogs> file_dialogs();

  // Runs `setup` once the loop has started, then the loop until the window
  // closes; answers the exit code. A failing setup ends the loop with
  // `setup_failure_code`.
  int run(std::function<Outcome<Done>()> setup, int setup_failure_code);

  // Ends the loop with exit code `code`, from any thread: closing the window
  // lets the web view wind down before the loop quits.
  void end(int code);

 private:
  static int run_setup(void* self);

  MainLoopQueue main_loop_;
  std::unique_ptr<AssetServing> serving_;
  std::unique_ptr<PageBridge> bridge_;
  std::unique_ptr<GtkShellWindow> window_;
  std::function<Outcome<Done>()> setup_;
  int setup_failure_code_ = 0;
  int exit_code_ = 0;
};

}  // namespace sorvanta
