#include "platform/run.h"

#include <gtk/gtk.h>
#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "account/qr_login_state.h"
#include "core/config.h"
#include "core/https_transport.h"
#include "core/shutdown.h"
#include "core/task_runner.h"
#include "platform/asset_scheme.h"
#include "platform/gio_url_opener.h"
#include "platform/gtk_file_dialogs.h"
#include "platform/gtk_shell_window.h"
#include "platform/main_loop_queue.h"
#include "platform/page_bridge.h"
#include "platform/scripted_file_dialogs.h"
#include "platform/secret_credential_store.h"
#include "platform/web_view_setup.h"
#include "platform/window_icon.h"
#include "shell/app_context.h"
#include "shell/setup_hook.h"
#include "updater/desktop_updater_state.h"
#include "updater/installer_launcher.h"
#include "updater/updater_plugin.h"

namespace sorvanta {
namespace {

constexpr int kStartupFailure = 101;
constexpr std::size_t kContextStackSize = 8 * 1024 * 1024;
// How long the exit waits for command threads. Their transfers abort within
// about a second of the shutdown request and their pauses end at once.
constexpr std::chrono::seconds kTaskShutdownBound{5};

// The application as it is assembled and run. It is never freed: it goes
// with the process, after every command thread has ended.
struct Application {
  // Shared states, one instance each for the program's lifetime.
  QrLoginState qr_login;
  DesktopUpdaterState updater;

  MainLoopQueue main_loop;
  ThreadTaskRunner tasks;
  GioUrlOpener opener;
  SecretCredentialStore credentials;
  std::unique_ptr<FileDialogs> dialogs;
  std::unique_ptr<InstallerLauncher> installer;
  CommandEnv env;
  CommandDispatch dispatch = nullptr;

  std::function<Outcome<Done>(const SetupContext&)> setup;
  std::optional<AppContext> context;
  AssetServing serving;
  std::unique_ptr<PageBridge> bridge;
  std::unique_ptr<GtkShellWindow> window;
  int exit_code = 0;
};

struct ContextJob {
  Outcome<AppContext> result = fail("the context was not built");
};

void* build_context_on_thread(void* data) {
  static_cast<ContextJob*>(data)->result = build_app_context(app_config(), embedded_assets());
  return nullptr;
}

// Builds the context on its own thread with an 8 MiB stack and waits for it.
// Failing to start the thread, or to build the context, ends the program.
std::optional<AppContext> build_context() {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kContextStackSize);
  ContextJob job;
  pthread_t thread;
  const int started = pthread_create(&thread, &attributes, build_context_on_thread, &job);
  pthread_attr_destroy(&attributes);
  if (started != 0) {
    std::fprintf(stderr, "unable to create thread with 8MiB stack\n");
    return std::nullopt;
  }
  pthread_setname_np(thread, "sorvanta-context");
  pthread_join(thread, nullptr);
  if (!job.result) {
    std::fprintf(stderr, "the generated context failed during creation: %s\n",
                 job.result.error().c_str());
    return std::nullopt;
  }
  return std::move(job.result).value();
}

void on_last_window_closed(GtkWidget*, gpointer) { gtk_main_quit(); }

// The page (or a WebDriver session) asked to close: the window goes with it.
void on_page_close(WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }

void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer bridge) {
  if (event == WEBKIT_LOAD_COMMITTED) static_cast<PageBridge*>(bridge)->page_committed();
}

// Creates the configured window "main" with its web view and loads the page.
void create_main_window(Application& app) {
  const AppConfig& config = *app.context->config;
  app.serving = AssetServing{
      app.context->assets,
      AssetPolicy{config.asset_origin, config.release_csp, app.context->script_hashes}};
  WebKitWebContext* web_context = create_web_context(config);
  register_asset_scheme(web_context, &app.serving);
  WebKitUserContentManager* content = create_content_manager();
  app.bridge =
      std::make_unique<PageBridge>(app.main_loop, app.env, app.dispatch, config.asset_origin);
  app.bridge->listen(content);
  WebKitWebView* view = create_web_view(config, web_context, content);
  g_object_unref(content);

  app.window = std::make_unique<GtkShellWindow>(config.window, GTK_WIDGET(view));
  set_window_icon(app.window->gtk_window(), *app.context->assets);
  app.bridge->attach(view, app.window.get());
  // Test builds let the driving test answer the dialogs through the fake service.
  if (config.flavor == BuildFlavor::Test) {
    app.dialogs = std::make_unique<ScriptedFileDialogs>(config.loopback_port + 1);
  } else {
    app.dialogs = std::make_unique<GtkFileDialogs>(app.main_loop, app.window->gtk_window());
  }
  app.env.dialogs = app.dialogs.get();
  guard_navigation(view, config, &app.opener);
  serve_automation(web_context, view, config);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), app.bridge.get());
  g_signal_connect(view, "close", G_CALLBACK(on_page_close), app.window->gtk_window());
  g_signal_connect(app.window->gtk_window(), "destroy", G_CALLBACK(on_last_window_closed), nullptr);
  const std::string page = config.asset_origin + "/" + config.window.url;
  webkit_web_view_load_uri(view, page.c_str());
}

// After the loop returned: no command starts any more, transfers in flight
// abort and the command threads are joined, so the libraries and statics they
// use are torn down only after them. A thread that outlasts the bound is still
// using them: the process then ends without running its exit handlers.
int finish(Application& app) {
  request_shutdown();
  if (!app.tasks.stop(kTaskShutdownBound)) {
    std::fflush(nullptr);
    std::_Exit(app.exit_code);
  }
  // Every command thread has ended: the kept connections close with a proper goodbye.
  close_https_connections();
  return app.exit_code;
}

gboolean run_setup(gpointer data) {
  auto& app = *static_cast<Application*>(data);
  SetupContext setup{
      app.context->config, register_updater_plugin, [&app](std::string_view label) -> ShellWindow* {
        return label == app.context->config->window.label ? app.window.get() : nullptr;
      }};
  if (Outcome<Done> done = app.setup(setup); !done) {
    std::fprintf(stderr, "Failed to setup app: error encountered during setup hook: %s\n",
                 done.error().c_str());
    app.exit_code = kStartupFailure;
    gtk_main_quit();
  }
  return G_SOURCE_REMOVE;
}

}  // namespace

int run(CommandDispatch dispatch) {
  // The application builder with the shell's defaults.
  auto* app = new Application();
  app->dispatch = dispatch;
  // The shared states are members of the application; hand them to commands.
  app->env.qr_login = &app->qr_login;
  app->env.updater = &app->updater;
  // The opener; link interception is one of the scripts every page gets.
  app->env.opener = &app->opener;
  // The setup step.
  app->setup = setup_hook;
  // The command handler: the page bridge routes to `dispatch`.
  app->env.config = &app_config();
  app->env.credentials = &app->credentials;
  app->env.tasks = &app->tasks;
  // Installer launcher. Once an installer runs the program ends with exit code 0:
  // closing the window lets the web view wind down before the loop quits.
  app->installer = make_installer_launcher(app_config(), [app] {
    app->main_loop.post([app] {
      app->exit_code = 0;
      if (app->window) {
        gtk_widget_destroy(GTK_WIDGET(app->window->gtk_window()));
      } else {
        gtk_main_quit();
      }
    });
  });
  app->env.installer = app->installer.get();

  app->context = build_context();
  if (!app->context) return kStartupFailure;

  if (!gtk_init_check(nullptr, nullptr)) {
    std::fprintf(stderr, "error while running Sorvanta Studio: %s\n",
                 "cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)");
    return kStartupFailure;
  }
  create_main_window(*app);
  g_idle_add(run_setup, app);
  gtk_main();
  return finish(*app);
}

}  // namespace sorvanta
