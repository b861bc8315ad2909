// The program's wiring: every subsystem's state, the platform's backends and
// the environment the page's commands talk to.
#include <pthread.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "account/qr_login_state.h"
#include "app/command_env.h"
#include "app/dispatcher.h"
#include "core/config.h"
#include "core/https_transport.h"
#include "core/shutdown.h"
#include "core/task_runner.h"
#include "platform/gio_url_opener.h"
#include "platform/gtk_program.h"
#include "platform/scripted_file_dialogs.h"
#include "platform/secret_credential_store.h"
#include "service/shared_secret_reads.h"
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

// The program as it is assembled and run. Once its page is shown it is never
// freed: the loop's callbacks hold on to it, and it goes with the process after
// every command thread has ended.
struct Program {
  // Shared states, one instance each for the program's lifetime.
  QrLoginState qr_login;
  DesktopUpdaterState updater;

  GtkProgram gtk;
  ThreadTaskRunner tasks;
  GioUrlOpener opener;
  SecretCredentialStore keyring;
  SharedSecretReads credentials{keyring};
  std::unique_ptr<FileDialogs> dialogs;
  std::unique_ptr<InstallerLauncher> installer;
  std::optional<AppContext> context;
  CommandEnv env;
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

// After the loop returned: no command starts any more, transfers in flight
// abort and the command threads are joined, so the libraries and statics they
// use are torn down only after them. A thread that outlasts the bound is still
// using them: the process then ends without running its exit handlers.
int finish(Program& program, int exit_code) {
  request_shutdown();
  if (!program.tasks.stop(kTaskShutdownBound)) {
    std::fflush(nullptr);
    std::_Exit(exit_code);
  }
  // Every command thread has ended: the kept connections close with a proper goodbye.
  close_https_connections();
  return exit_code;
}

// The setup step: registers the updater, then sizes, shows and focuses the window.
Outcome<Done> set_up(Program& program) {
  const AppConfig* config = program.context->config;
  SetupContext setup{config, register_updater_plugin,
                     [&program, config](std::string_view label) -> ShellWindow* {
                       return label == config->window.label ? program.gtk.window() : nullptr;
                     }};
  return setup_hook(setup);
}

// The program up to an open display, or nullptr (the reason told on stderr)
// when it cannot start; nothing of it has reached GTK's loop yet.
std::unique_ptr<Program> assemble() {
  auto program = std::make_unique<Program>();
  Program* self = program.get();
  const AppConfig& config = app_config();
  program->env.config = &config;
  program->env.tasks = &program->tasks;
  program->env.credentials = &program->credentials;
  program->env.opener = &program->opener;
  program->env.qr_login = &program->qr_login;
  program->env.updater = &program->updater;
  // Once an installer runs the program ends with exit code 0.
  program->installer = make_installer_launcher(config, [self] { self->gtk.end(0); });
  program->env.installer = program->installer.get();

  program->context = build_context();
  if (!program->context) return nullptr;
  if (!program->gtk.open_display()) return nullptr;
  return program;
}

int run() {
  std::unique_ptr<Program> assembled = assemble();
  if (!assembled) return kStartupFailure;
  Program* program = assembled.release();
  const AppConfig& config = *program->env.config;

  program->gtk.show_page(*program->context, page_dispatch(program->env), program->opener);
  // Test builds let the driving test answer the dialogs through the fake service.
  if (config.flavor == BuildFlavor::Test) {
    program->dialogs = std::make_unique<ScriptedFileDialogs>(config.loopback_port + 1);
  } else {
    program->dialogs = program->gtk.file_dialogs();
  }
  program->env.dialogs = program->dialogs.get();
  const int exit_code = program->gtk.run([program] { return set_up(*program); }, kStartupFailure);
  return finish(*program, exit_code);
}

}  // namespace
}  // namespace sorvanta

int main() { return sorvanta::run(); }
