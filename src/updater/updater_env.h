#pragma once

namespace sorvanta {

class InstallerLauncher;
struct DesktopUpdaterState;
struct UpdaterRuntime;

// What the update commands talk to.
struct UpdaterEnv {
  DesktopUpdaterState* state = nullptr;
  // Null: the updater uses the compiled-in facts, libcurl and the real clock.
  const UpdaterRuntime* runtime = nullptr;
  InstallerLauncher* installer = nullptr;
};

}  // namespace sorvanta
