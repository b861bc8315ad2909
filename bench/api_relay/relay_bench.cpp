// Relay round trip through the command function against plain libcurl doing
// the same request, and 50 concurrent relays while app_info keeps answering.
// Needs the fake service of the build running (run.sh starts it).
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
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

constexpr int kRounds = 300;
constexpr int kConcurrent = 50;
constexpr const char* kPath = "v1/users/get_user_info";

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::size_t discard(char*, std::size_t size, std::size_t count, void* out) {
  *static_cast<std::size_t*>(out) += size * count;
  return size * count;
}

// The same request as the relay sends, on a fresh easy handle each time.
bool plain_curl_get(const AppConfig& config, const std::string& token) {
  CURL* curl = curl_easy_init();
  std::string url = api_url(config, kPath);
  std::string connect_to = "::127.0.0.1:" + std::to_string(config.loopback_port);
  curl_slist* hosts = curl_slist_append(nullptr, connect_to.c_str());
  curl_slist* headers = nullptr;
  for (const char* line : {"x-app-id: sorvanta", "x-client-platform: windows",
                           "x-distribution-channel: direct", "x-custom-lang: en"}) {
    headers = curl_slist_append(headers, line);
  }
  headers = curl_slist_append(headers, ("authorization: Bearer " + token).c_str());
  std::size_t received = 0;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_CONNECT_TO, hosts);
  curl_easy_setopt(curl, CURLOPT_CAINFO, config.test_ca_file.c_str());
  curl_easy_setopt(curl, CURLOPT_PROXY, "");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discard);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &received);
  bool ok = curl_easy_perform(curl) == CURLE_OK;
  curl_slist_free_all(headers);
  curl_slist_free_all(hosts);
  curl_easy_cleanup(curl);
  return ok && received > 0;
}

}  // namespace

int main() {
  auto& fake = testing::FakeServiceControl::instance();
  fake.reset();
  const AppConfig config = app_config();
  testing::MemoryCredentialStore store;
  const std::string token = fake.session_token();
  store.set_entry(kSessionService, kSessionAccount, token);
  CommandEnv env;
  env.config = &config;
  env.credentials = &store;

  // Warm both paths once (TLS libraries, first connection).
  (void)api_get(env, kPath, "en");
  (void)plain_curl_get(config, token);

  auto start = Clock::now();
  for (int i = 0; i < kRounds; ++i) {
    if (!api_get(env, kPath, "en").ok()) return std::puts("relay request failed"), 1;
  }
  const double relay_ms = ms_since(start);
  start = Clock::now();
  for (int i = 0; i < kRounds; ++i) {
    if (!plain_curl_get(config, token)) return std::puts("plain request failed"), 1;
  }
  const double plain_ms = ms_since(start);
  std::printf(
      "round trip, %d requests: relay %.3f ms/request, plain libcurl %.3f ms/request, "
      "ratio %.2f\n",
      kRounds, relay_ms / kRounds, plain_ms / kRounds, relay_ms / plain_ms);

  // 50 relays held by the service for 3 s while app_info is asked again and again.
  fake.reset();
  store.set_entry(kSessionService, kSessionAccount, fake.session_token());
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
