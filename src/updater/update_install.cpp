/*
 * Hands the downloaded package to the installer and ends this program. The release, the package
 * and the installed flag are copied out under the state lock, which is then released before the
 * slow work. A first install verifies the package again, stages it, starts the installer and marks
 * the entry. If the entry is already marked, the program is just started again.
 */
#include <unistd.h>

#include "updater/installer_handover.h"
#include "updater/installer_launcher.h"
#include "updater/package_verification.h"
#include "updater/updater_availability.h"
#include "updater/updater_commands.h"
#include "updater/updater_operation.h"
#include "updater/updater_runtime.h"

namespace sorvanta {
namespace {

std::string update_code_error(std::string_view code) { return std::string(code); }

// Starts this program again and ends the running one.
Outcome<Done> restart_application(InstallerLauncher& launcher, const UpdaterRuntime& runtime) {
  std::error_code error;
  // On Linux this link names the executable of the running process, so the restart does not depend
  // on the working directory or on how the program was called.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return fail(update_code_error("UPDATE_INSTALL_FAILED"));
  std::vector<std::string> argv = {self.string()};
  // These arguments leave out the program itself, which is why its path is put first in argv.
  const std::vector<std::string> arguments = runtime.program_arguments();
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  auto started = launcher.start(argv);
  if (!started) return fail(update_code_error("UPDATE_INSTALL_FAILED"));
  // Ends the running program only once the new one has started; a failed start returns an error
  // and leaves this one running.
  launcher.end_program();
  return Done{};
}

}  // namespace

Outcome<Done> desktop_update_install(const UpdaterEnv& env, const std::string& version,
                                     bool confirmed) {
  // Tested before the operation begins, so an unconfirmed call neither claims the updater nor
  // reports it as busy.
  if (!confirmed) return fail("UPDATE_CONFIRMATION_REQUIRED");
  auto operation = begin_updater_operation(env);
  if (!operation) return operation.failure();
  const UpdaterRuntime& runtime = operation->runtime;
  DesktopUpdaterState& state = operation->state;

  std::shared_ptr<const UpdateRelease> release;
  std::shared_ptr<const PackageBytes> package;
  bool installed = false;
  {
    auto guard = updater_state_unavailable(state.lock.lock());
    if (!guard) return guard.failure();
    if (!state.entry || state.entry->release->version != version) return fail("UPDATE_CHANGED");
    if (!state.entry->package) return fail(update_code_error("UPDATE_NOT_DOWNLOADED"));
    release = state.entry->release;
    package = state.entry->package;
    installed = state.entry->installed;
  }
  if (env.installer == nullptr) return fail(update_code_error("UPDATE_INSTALL_FAILED"));
  // An installer was already started for this entry, so it is not staged and started a second
  // time.
  if (installed) return restart_application(*env.installer, runtime);

  // The bytes have been in memory since the download, so their signature is checked once more
  // right before they are staged.
  auto verified = verify_update_package(*package, release->signature, runtime.public_key);
  if (!verified) return verified.failure();
  auto argv = stage_installer(*package, runtime.program_arguments(), runtime.temp_root);
  if (!argv) return fail(update_code_error("UPDATE_INSTALL_FAILED"));
  auto started = env.installer->start(*argv);
  if (!started) return fail(update_code_error("UPDATE_INSTALL_FAILED"));
  {
    auto guard = state.lock.lock();
    // A failed lock is passed over here: the installer is already running, so the hand-over goes
    // on without the mark.
    if (guard && state.entry) state.entry->installed = true;
  }
  // The installer replaces this program; ending it is the last act of the hand-over.
  env.installer->end_program();
  return Done{};
}

}  // namespace sorvanta
