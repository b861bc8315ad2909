/*
 * Starts an update's installer as a separate process, or, for builds with a record file, writes
 * the command down instead. The factory at the end picks one of the two launchers, and both are
 * used through the same interface. start() reports only whether the hand-over worked and leaves
 * this program running; ending it takes the separate end_program() call, which runs the callback
 * given at construction, or does nothing if that is empty.
 */
#include "updater/installer_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include "core/json_text.h"

extern char** environ;

namespace sorvanta {

SpawnInstallerLauncher::SpawnInstallerLauncher(std::function<void()> end_program)
    : end_program_(std::move(end_program)) {}

Outcome<Done> SpawnInstallerLauncher::start(const std::vector<std::string>& argv) {
  if (argv.empty()) return fail("UPDATE_INSTALL_FAILED");
  std::vector<char*> pointers;
  // The pointers borrow the strings in `argv`, and the closing null marks the end of the list for
  // posix_spawn.
  for (const std::string& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
  pointers.push_back(nullptr);
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return fail("UPDATE_INSTALL_FAILED");
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t child = 0;
  // posix_spawn returns the error number itself and does no PATH search, so argv[0] must be a
  // path.
  const int result =
      posix_spawn(&child, pointers[0], nullptr, &attributes, pointers.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (result != 0) return fail("UPDATE_INSTALL_FAILED");
  return Done{};
}

void SpawnInstallerLauncher::end_program() {
  if (end_program_) end_program_();
}

RecordingInstallerLauncher::RecordingInstallerLauncher(std::filesystem::path record_file,
                                                       std::function<void()> end_program)
    : record_file_(std::move(record_file)), end_program_(std::move(end_program)) {}

Outcome<Done> RecordingInstallerLauncher::start(const std::vector<std::string>& argv) {
  const std::string line = ordered_json(argv).dump() + "\n";
  const int fd = ::open(record_file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return fail("UPDATE_INSTALL_FAILED");
  // A short write counts as failure, though the part already written stays in the file.
  const bool written = ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  ::close(fd);
  if (!written) return fail("UPDATE_INSTALL_FAILED");
  return Done{};
}

void RecordingInstallerLauncher::end_program() {
  if (end_program_) end_program_();
}

std::unique_ptr<InstallerLauncher> make_installer_launcher(const AppConfig& config,
                                                           std::function<void()> end_program) {
#ifdef SORVANTA_INSTALLER_RECORD_FILE
  // A release build spawns the installer even with a record file compiled in.
  if (config.flavor != BuildFlavor::Release) {
    return std::make_unique<RecordingInstallerLauncher>(SORVANTA_INSTALLER_RECORD_FILE,
                                                        std::move(end_program));
  }
#else
  (void)config;
#endif
  return std::make_unique<SpawnInstallerLauncher>(std::move(end_program));
}

}  // namespace sorvanta
