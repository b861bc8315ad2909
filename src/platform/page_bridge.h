#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>

#include "core/command_call.h"
#include "platform/main_loop_queue.h"
#include "shell/shell_window.h"
#include "shell/url_opener.h"

namespace sorvanta {

// The road between the page's bridge and the commands: requests arrive as
// script messages, answers and channel messages go back, in order, through
// evaluate_javascript. Only the app's own pages are heard, and nothing meant
// for an earlier page load reaches a later one.
class PageBridge {
 public:
  PageBridge(MainLoopQueue& main_loop, CommandDispatch dispatch, UrlOpener* opener,
             std::string app_origin)
      : main_loop_(main_loop),
        dispatch_(std::move(dispatch)),
        opener_(opener),
        app_origin_(std::move(app_origin)) {}

  // Listens on the content manager's handler; call before the page loads.
  void listen(WebKitUserContentManager* manager);
  // The web view the page lives in and the window that holds it.
  void attach(WebKitWebView* view, ShellWindow* window);
  // A new document replaced the old one: pending answers are dropped.
  void page_committed() { ++page_load_; }

  // Sends one envelope to the page, from any thread, unless the page it was
  // meant for has gone.
  void deliver(std::uint64_t page_load, std::string envelope);

 private:
  static void on_message(WebKitUserContentManager* manager, WebKitJavascriptResult* message,
                         gpointer self);
  void handle(const std::string& text);

  MainLoopQueue& main_loop_;
  CommandDispatch dispatch_;
  UrlOpener* opener_;
  std::string app_origin_;
  WebKitWebView* view_ = nullptr;
  ShellWindow* window_ = nullptr;
  std::uint64_t page_load_ = 0;  // main thread only
};

}  // namespace sorvanta
