/*
 * Checks how background work runs and how it ends when the program closes. The first two tests
 * drive the thread runner alone: its bounded stop, its refusal of new tasks, and tasks running
 * side by side on new and reused threads. The last one dispatches three real commands against the
 * fake service, waits until each has a request held there, requests shutdown and then expects the
 * runner to stop and each command to have answered with an error.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/dispatcher.h"
#include "core/shutdown.h"
#include "core/task_runner.h"
#include "files/file_dialogs.h"
#include "support/fake_service.h"
#include "support/service_env.h"
#include "updater/curl_update_http.h"
#include "updater/updater_fixtures.h"

namespace sorvanta {
namespace {

using namespace std::chrono_literals;
using testing::FakeServiceControl;

TEST(TaskRunnerStop, WaitsForRunningTasksWithinTheBoundAndStartsNoNewOne) {
  ThreadTaskRunner runner;
  std::promise<void> release;
  // A shared future can be copied into each of the three tasks, so one set_value lets them all go.
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> ended{0};
  for (int i = 0; i < 3; ++i) {
    runner.spawn([released, &ended] {
      released.wait();
      ++ended;
    });
  }
  // The tasks are still blocked, so the 50 ms run out and stop reports false. That failed stop
  // already closes the runner to new work, which is why the next spawn throws. Once the tasks are
  // released, a second stop can succeed.
  EXPECT_FALSE(runner.stop(50ms));
  EXPECT_THROW(runner.spawn([] {}), std::runtime_error);
  release.set_value();
  EXPECT_TRUE(runner.stop(30s));
  EXPECT_EQ(ended, 3);
}

// Threads kept waiting after their task ended take new tasks, and a task never
// waits for another's thread: every task spawned runs at once.
TEST(TaskRunner, RunsEveryTaskAtOnceAlsoOnThreadsThatRanOneBefore) {
  ThreadTaskRunner runner;
  // More tasks than kIdleThreads, so the second round cannot be covered by waiting threads alone
  // and mixes reused threads with new ones.
  constexpr int kTasks = 3 * static_cast<int>(ThreadTaskRunner::kIdleThreads);
  for (int round = 0; round < 2; ++round) {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int met = 0;
    int ended = 0;
    for (int i = 0; i < kTasks; ++i) {
      runner.spawn([&] {
        std::unique_lock lock(mutex);
        ++started;
        changed.notify_all();
        // A task gets past this wait only when all tasks of the round have started. If one were
        // queued behind another, started would stay below kTasks, the wait would time out and met
        // would come out too small.
        if (changed.wait_for(lock, 30s, [&] { return started == kTasks; })) ++met;
        ++ended;
        // Notifying with the lock held keeps the main thread from leaving the round, and
        // destroying the condition variable, while a task still uses it. The tasks hold references
        // to these locals.
        changed.notify_all();
      });
    }
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 60s, [&] { return ended == kTasks; })) << round;
    EXPECT_EQ(met, kTasks) << round;
  }
  EXPECT_TRUE(runner.stop(30s));
}

// The user picks where the file goes at once.
struct ChosenPath final : FileDialogs {
  std::filesystem::path path;
  std::optional<std::filesystem::path> pick_file(const std::string&,
                                                 const std::vector<FileFilter>&) override {
    return path;
  }
  std::optional<std::filesystem::path> save_file(const std::string&, const std::string&,
                                                 const std::vector<FileFilter>&) override {
    return path;
  }
};

struct PageCall {
  std::string name;
  json args;
  std::future<std::pair<bool, std::string>> answered;
};

// Closing the program while the relay, the update check and a file save each
// wait on the service: every transfer ends, every command answers with an
// error and the task threads are joined, long before any time limit.
TEST(Closing, EndsEveryTransferInFlightAndJoinsItsThread) {
  FakeServiceControl& service = FakeServiceControl::instance();
  service.reset();
  // With hold set, the service takes the request but keeps its reply back until the script is
  // released, which pins the transfer in flight.
  const json held = {{"status", 200}, {"json", {{"error", 0}}}, {"hold", true}};
  const int scripts[] = {
      service.script({{"path", "/v1/users/get_user_info"}, {"reply", held}}),
      service.script({{"host", "updates.veltrop.test"},
                      {"path", "/sorvanta/desktop/stable/latest.json"},
                      {"reply", held}}),
      service.script({{"host", "veltrop.test"}, {"path", "/files/closing.pdf"}, {"reply", held}}),
  };

  testing::ServiceEnv service_env;
  service_env.save_token(service.session_token());
  testing::UpdaterRig rig;
  // The update check has to make a real transfer here, so the rig's runtime gets the curl client
  // and the real clock.
  CurlUpdateHttp curl{app_config()};
  rig.runtime.http = &curl;
  rig.runtime.now = [] { return std::chrono::steady_clock::now(); };
  rig.runtime.pause = pause_unless_shutdown;
  ChosenPath dialogs;
  dialogs.path = rig.temp / "closing.pdf";
  // Declared after the client, the rig and the dialogs its tasks use, so that those outlive its
  // threads.
  ThreadTaskRunner tasks;
  // Let go of the held replies whatever happens, before the runner waits for its threads.
  struct ReleaseHolds {
    // Being declared after the runner, this object is destroyed before it, also when a failed
    // ASSERT leaves the test early.
    FakeServiceControl& service;
    const int (&scripts)[3];
    ~ReleaseHolds() {
      for (int id : scripts) service.release(id);
    }
  } release_holds{service, scripts};
  CommandEnv env;
  env.updater = rig.env.state;
  env.updater_runtime = rig.env.runtime;
  env.installer = rig.env.installer;
  env.config = &service_env.config;
  env.credentials = &service_env.store;
  env.dialogs = &dialogs;
  env.tasks = &tasks;

  std::vector<PageCall> calls;
  calls.push_back({"api_request", {{"method", "GET"}, {"path", "v1/users/get_user_info"}}, {}});
  calls.push_back({"desktop_update_check", json::object(), {}});
  calls.push_back({"save_remote_file",
                   {{"url", "https://veltrop.test/files/closing.pdf"},
                    {"suggestedName", "closing.pdf"},
                    {"kind", "pdf"}},
                   {}});
  for (PageCall& call : calls) {
    // Both callbacks share the promise and may run after this loop pass has ended. A promise can
    // be set once only, so a command must answer through one of them, one time.
    auto promise = std::make_shared<std::promise<std::pair<bool, std::string>>>();
    call.answered = promise->get_future();
    CommandAnswer answer{[promise](std::string value) {
                           promise->set_value({true, value});
                         },
                         [promise](std::string error) {
                           promise->set_value({false, error});
                         }};
    ASSERT_TRUE(dispatch_command(call.name, call.args, env, std::move(answer)));
  }
  for (int id : scripts) {
    // Polls for up to 300 x 20 ms = 6 s. Without this wait, shutdown could come before a command
    // has sent its request, and no transfer would be interrupted.
    for (int i = 0; i < 300 && service.held(id) == 0; ++i) std::this_thread::sleep_for(20ms);
    ASSERT_EQ(service.held(id), 1) << "script " << id;
  }

  // This has to come before stop, which by itself only waits for running tasks. The replies are
  // still held, so the transfers cannot end by being answered.
  request_shutdown();
  EXPECT_TRUE(tasks.stop(5s));
  for (PageCall& call : calls) {
    // A wait of zero seconds demands that the answer is already there once the threads have ended.
    ASSERT_EQ(call.answered.wait_for(0s), std::future_status::ready) << call.name;
    const auto [ok, text] = call.answered.get();
    EXPECT_FALSE(ok) << call.name << ": " << text;
  }
}

}  // namespace
}  // namespace sorvanta
