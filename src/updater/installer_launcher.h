#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/outcome.h"

namespace sorvanta {

// Hands an installer to the system and ends this program.
class InstallerLauncher {
 public:
  virtual ~InstallerLauncher() = default;
  // Starts argv[0] with exactly these arguments; never through a shell.
  virtual Outcome<Done> start(const std::vector<std::string>& argv) = 0;
  // Ends this program with exit code 0; may be called from any thread.
  virtual void end_program() = 0;
};

// Starts programs with posix_spawn in a session of their own, so they outlive this one.
class SpawnInstallerLauncher final : public InstallerLauncher {
 public:
  explicit SpawnInstallerLauncher(std::function<void()> end_program);
  Outcome<Done> start(const std::vector<std::string>& argv) override;
  void end_program() override;

 private:
  std::function<void()> end_program_;
};

// Test and demo builds: appends each argument vector as one JSON line to a
// file instead of running it.
class RecordingInstallerLauncher final : public InstallerLauncher {
 public:
  RecordingInstallerLauncher(std::filesystem::path record_file, std::function<void()> end_program);
  Outcome<Done> start(const std::vector<std::string>& argv) override;
  void end_program() override;

 private:
  std::filesystem::path record_file_;
  std::function<void()> end_program_;
};

// The launcher of this build; `end_program` must quit the event loop with exit code 0.
std::unique_ptr<InstallerLauncher> make_installer_launcher(const AppConfig& config,
                                                           std::function<void()> end_program);

}  // namespace sorvanta
