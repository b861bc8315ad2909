/*
 * Assembles the GTK side and runs its main loop. show_page() builds the asset serving, the page
 * bridge, the web view and the window, connects their signals and only then loads the page. run()
 * queues the setup step and blocks in the loop until the window's "destroy" signal, a failed setup
 * or end() quits it. The exit code is kept in a member, so whichever path ends the loop can set it
 * before run() returns it.
 */
#include "platform/gtk_program.h"

#include <gtk/gtk.h>

#include <cstdio>

#include "platform/asset_scheme.h"
#include "platform/brand_mark_icon.h"
#include "platform/gtk_file_dialogs.h"
#include "platform/gtk_shell_window.h"
#include "platform/page_bridge.h"
#include "platform/web_view_setup.h"

namespace sorvanta {
namespace {

void on_last_window_closed(GtkWidget*, gpointer) { gtk_main_quit(); }

// The page (or a WebDriver session) asked to close: the window goes with it.
void on_page_close(WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

// Counting at the commit, not at the start of a load, keeps answers flowing to the old document
// until a new one really takes its place.
void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer bridge) {
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<PageBridge*>(bridge)->page_committed();
}

}  // namespace

GtkProgram::GtkProgram() = default;
GtkProgram::~GtkProgram() = default;

bool GtkProgram::open_display() {
  if (gtk_init_check(nullptr, nullptr)) return true;
  std::fprintf(stderr, "error while running Sorvanta Studio: %s\n",
               "cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)");
  return false;
}

// Needs an open display, and the order matters: the scheme and the message handler are in place
// before the view exists, and the bridge knows view and window before anything loads.
void GtkProgram::show_page(const AppContext& context, CommandDispatch dispatch, UrlOpener& opener) {
  const AppConfig& config = *context.config;
  // Held in a member because the scheme handler keeps answering from this address after the method
  // returns.
  serving_ = std::make_unique<AssetServing>(AssetServing{
      context.assets, AssetPolicy{config.asset_origin, config.release_csp, context.script_hashes}});
  WebKitWebContext* web_context = create_web_context(config);
  register_asset_scheme(web_context, serving_.get());
  WebKitUserContentManager* content = create_content_manager();
  bridge_ =
      std::make_unique<PageBridge>(main_loop_, std::move(dispatch), &opener, config.asset_origin);
  bridge_->listen(content);
  WebKitWebView* view = create_web_view(config, web_context, content);
  g_object_unref(content);

  window_ = std::make_unique<GtkShellWindow>(config.window, GTK_WIDGET(view));
  set_window_icon(window_->gtk_window(), *context.assets);
  bridge_->attach(view, window_.get());
  guard_navigation(view, config, &opener);
  serve_automation(web_context, view, config);
  // Connected before the load below, so the first commit already moves the bridge's count from 0
  // to 1.
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), bridge_.get());
  g_signal_connect(view, "close", G_CALLBACK(on_page_close), window_->gtk_window());
  g_signal_connect(window_->gtk_window(), "destroy", G_CALLBACK(on_last_window_closed), nullptr);
  const std::string page = config.asset_origin + "/" + config.window.url;
  webkit_web_view_load_uri(view, page.c_str());
}

ShellWindow* GtkProgram::window() { return window_.get(); }

std::unique_ptr<FileDialogs> GtkProgram::file_dialogs() {
  // Dereferences the window, so show_page() must have run first.
  return std::make_unique<GtkFileDialogs>(main_loop_, window_->gtk_window());
}

// Runs as an idle callback, so gtk_main_quit() finds a running loop to end. G_SOURCE_REMOVE keeps
// it from running a second time.
int GtkProgram::run_setup(void* self) {
  auto& program = *static_cast<GtkProgram*>(self);
  if (Outcome<Done> done = program.setup_(); !done) {
    std::fprintf(stderr, "Failed to setup app: error encountered during setup hook: %s\n",
                 done.error().c_str());
    program.exit_code_ = program.setup_failure_code_;
    gtk_main_quit();
  }
  return G_SOURCE_REMOVE;
}

int GtkProgram::run(std::function<Outcome<Done>()> setup, int setup_failure_code) {
  setup_ = std::move(setup);
  setup_failure_code_ = setup_failure_code;
  // Queued before gtk_main(), yet it runs only once the loop iterates. Its idle priority is lower
  // than that of the main loop queue, so work posted earlier goes first.
  g_idle_add(&GtkProgram::run_setup, this);
  gtk_main();
  return exit_code_;
}

void GtkProgram::end(int code) {
  // Posting moves both the exit code and the GTK calls to the main loop's thread. With a window,
  // the quit follows from its "destroy" handler.
  main_loop_.post([this, code] {
    exit_code_ = code;
    if (window_) {
      gtk_widget_destroy(GTK_WIDGET(window_->gtk_window()));
    } else {
      gtk_main_quit();
    }
  });
}

}  // namespace sorvanta
