// Relay round trips through the command function, as the page's requests
// take them, and the relay's own call alone, against plain libcurl that keeps
// one connection open (the floor a user's own client reaches); and 50
// concurrent relays while app_info keeps answering. One side per process, so
// run.sh can alternate them run by run. Needs the fake service of the build
// running (run.sh starts it).
//
//   relay_bench command <requests> [path]  dispatch_command("api_request") on the
//                                   task runner, waiting for its answer, ms per request
//   relay_bench relay <requests> [path]    the relay's call itself, ms per request
//   relay_bench curl <requests> [path]     one libcurl handle reused, ms per request
// The path is the profile read unless given (a seeded project's detail, say).
//   relay_bench concurrent          50 held relays and app_info's latency meanwhile
#include <curl/curl.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/dispatcher.h"
#include "core/task_runner.h"
#include "service/api_client.h"
#include "service/saved_session.h"
#include "service/service_commands.h"
#include "support/fake_service.h"
#include "support/memory_credential_store.h"

using namespace sorvanta;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kConcurrent = 50;
constexpr const char* kProfilePath = "v1/users/get_user_info";

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::size_t discard(char*, std::size_t size, std::size_t count, void* out) {
  *static_cast<std::size_t*>(out) += size * count;
  return size * count;
}

// The relay's request with the relay's headers and rules, on one easy handle
// that keeps its connection from request to request.
class PlainCurl {
 public:
  PlainCurl(const AppConfig& config, const std::string& token, const std::string& path)
      : curl_(curl_easy_init()), url_(api_url(config, path)) {
    const std::string connect_to = "::127.0.0.1:" + std::to_string(config.loopback_port);
    hosts_ = curl_slist_append(nullptr, connect_to.c_str());
    const std::string version = config.version;
    for (const std::string& line :
         {std::string("x-app-id: sorvanta"), std::string("x-client-platform: windows"),
          std::string("x-distribution-channel: direct"), std::string("x-custom-lang: en"),
          "x-app-version: " + version, "user-agent: SorvantaDesktop/" + version,
          "authorization: Bearer " + token}) {
      headers_ = curl_slist_append(headers_, line.c_str());
    }
    curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(curl_, CURLOPT_CONNECT_TO, hosts_);
    curl_easy_setopt(curl_, CURLOPT_CAINFO, config.test_ca_file.c_str());
    curl_easy_setopt(curl_, CURLOPT_PROXY, "");
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(curl_, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &discard);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &received_);
  }
  ~PlainCurl() {
    curl_slist_free_all(headers_);
    curl_slist_free_all(hosts_);
    curl_easy_cleanup(curl_);
  }

  bool get() {
    received_ = 0;
    long status = 0;
    const bool ok = curl_easy_perform(curl_) == CURLE_OK;
    curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
    return ok && status == 200 && received_ > 0;
  }

 private:
  CURL* curl_;
  std::string url_;
  curl_slist* hosts_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::size_t received_ = 0;
};

double cpu_ms() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Times `requests` calls after one untimed call that opens the connection:
// wall time, and this process's processor time, which a busy machine blurs less.
int time_requests(const char* side, int requests, const std::function<bool()>& call) {
  if (!call()) return std::fprintf(stderr, "%s: first request failed\n", side), 1;
  const double cpu_start = cpu_ms();
  const auto start = Clock::now();
  for (int i = 0; i < requests; ++i) {
    if (!call()) return std::fprintf(stderr, "%s: request failed\n", side), 1;
  }
  const double wall = ms_since(start);
  std::printf("%s ms_per_request=%.4f cpu_ms_per_request=%.4f\n", side, wall / requests,
              (cpu_ms() - cpu_start) / requests);
  return 0;
}

struct Session {
  AppConfig config = app_config();
  testing::MemoryCredentialStore store;
  CommandEnv env;
  std::string token;

  Session() {
    token = testing::FakeServiceControl::instance().session_token();
    store.set_entry(kSessionService, kSessionAccount, token);
    env.config = &config;
    env.credentials = &store;
  }
};

// One request as the page sends it: the command's arguments as JSON, run on the
// task runner, answered with the page's text of the reply.
bool command_request(const CommandEnv& env, const std::string& path) {
  std::promise<bool> answered;
  CommandAnswer answer{[&](std::string) { answered.set_value(true); },
                       [&](std::string) { answered.set_value(false); }};
  dispatch_command("api_request", {{"method", "GET"}, {"path", path}, {"language", "en"}}, env,
                   std::move(answer));
  return answered.get_future().get();
}

int concurrent() {
  auto& fake = testing::FakeServiceControl::instance();
  fake.reset();
  Session session;
  CommandEnv& env = session.env;
  // 50 relays held by the service for 3 s while app_info is asked again and again.
  fake.script(
      {{"path", "/v1/tobrel/history"}, {"reply", {{"delayMs", 3000}, {"json", {{"error", 0}}}}}});
  ThreadTaskRunner tasks;
  env.tasks = &tasks;
  std::atomic<int> answered{0};
  for (int i = 0; i < kConcurrent; ++i) {
    CommandAnswer answer{[&](std::string) { ++answered; }, [&](std::string) { ++answered; }};
    dispatch_command("api_request", {{"method", "GET"}, {"path", "v1/tobrel/history"}}, env,
                     std::move(answer));
  }
  std::vector<double> latencies;
  const auto relays_start = Clock::now();
  while (answered.load() < kConcurrent && ms_since(relays_start) < 20000) {
    auto asked = Clock::now();
    std::string info;
    CommandAnswer answer{[&](std::string text) { info = std::move(text); }, [](std::string) {}};
    dispatch_command("app_info", json::object(), env, std::move(answer));
    latencies.push_back(ms_since(asked));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const double all_answered_ms = ms_since(relays_start);
  std::sort(latencies.begin(), latencies.end());
  std::printf(
      "%d concurrent relays: all answered after %.0f ms; app_info asked %zu times, "
      "median %.3f ms, max %.3f ms\n",
      kConcurrent, all_answered_ms, latencies.size(), latencies[latencies.size() / 2],
      latencies.back());
  return answered.load() == kConcurrent ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int requests = argc > 2 ? std::atoi(argv[2]) : 0;
  const std::string path = argc > 3 ? argv[3] : kProfilePath;
  if (mode == "concurrent") return concurrent();
  if ((mode != "command" && mode != "relay" && mode != "curl") || requests <= 0) {
    std::fprintf(stderr, "usage: relay_bench command|relay|curl <requests> [path] | concurrent\n");
    return 2;
  }
  Session session;
  if (mode == "command") {
    ThreadTaskRunner tasks;
    session.env.tasks = &tasks;
    return time_requests("command", requests, [&] { return command_request(session.env, path); });
  }
  if (mode == "relay") {
    return time_requests("relay", requests,
                         [&] { return api_get(session.env.for_service(), path, "en").ok(); });
  }
  PlainCurl plain(session.config, session.token, path);
  return time_requests("curl", requests, [&] { return plain.get(); });
}
