/*
 * Sends JSON requests over loopback HTTP and turns the replies into return values, or into
 * exceptions on failure. All requests go through call; the short public methods build a path and
 * pick a field from the reply. The first use of instance probes the health path and, if that
 * fails, spawns a node process and polls until it answers. A free helper at the end searches the
 * headers of the request records that the service returns.
 */
#pragma once
// Client of the fake service's control port for native tests. Under CTest the
// service runs as the "fake_service" fixture; a test program run on its own
// starts one itself and stops it when the program ends.

#include <curl/curl.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/config.h"
#include "core/json_text.h"

// POSIX leaves the declaration of environ to the program. It is handed to the spawned process so
// that node inherits this environment.
extern char** environ;

namespace sorvanta::testing {

class FakeServiceControl {
 public:
  // The running service of this build, started when nothing answers.
  static FakeServiceControl& instance() {
    // Built on first use and destroyed at normal program exit, which is when a spawned service
    // gets stopped. If the constructor throws, the next call tries again.
    static FakeServiceControl control;
    return control;
  }

  // A copy would hold the same process id, and both destructors would signal and wait for it.
  FakeServiceControl(const FakeServiceControl&) = delete;
  FakeServiceControl& operator=(const FakeServiceControl&) = delete;

  ~FakeServiceControl() {
    // The id stays 0 when the service was already running, so that one is left alone. The test
    // also matters because kill with 0 would signal this program's whole process group. waitpid
    // then reaps the child so that no zombie remains.
    if (child_ > 0) {
      kill(child_, SIGTERM);
      waitpid(child_, nullptr, 0);
    }
  }

  int port() const { return app_config().loopback_port; }

  void reset(bool demo = false) { post("/reset", {{"demo", demo}}); }

  // Scripts a reply; answers the script id (see the service's README).
  int script(const json& spec) { return post("/scripts", spec).at("id").get<int>(); }
  int uses(int id) { return get("/scripts/" + std::to_string(id)).at("uses").get<int>(); }
  // Counts the requests whose reply is being kept back; tests poll it to know that a transfer is
  // in flight.
  int held(int id) { return get("/scripts/" + std::to_string(id)).at("held").get<int>(); }
  void release(int id) { post("/scripts/" + std::to_string(id) + "/release", json::object()); }

  // Request records, oldest first; `query` like "path=/v1/auth/login".
  json requests(const std::string& query = "") { return get("/requests?" + query); }

  void serve_trusted_certificate(bool trusted) { post("/tls", {{"trusted", trusted}}); }

  // A session token the service accepts, without a sign-in.
  std::string session_token() { return post("/sessions", json::object()).at("token"); }
  int session_count() { return get("/sessions").at("count").get<int>(); }

  json get(const std::string& path) { return call("GET", path, ""); }
  json post(const std::string& path, const json& body) { return call("POST", path, body.dump()); }

 private:
  FakeServiceControl() {
    if (SORVANTA_FAKE_SERVICE_CONTROL_PORT == 0) {
      throw std::runtime_error("this build has no fake service (release flavour)");
    }
    // A service that already answers is used as it is, and child_ keeps its 0.
    if (healthy()) return;
    start();
  }

  std::string base() const {
    return "http://127.0.0.1:" + std::to_string(SORVANTA_FAKE_SERVICE_CONTROL_PORT);
  }

  // A refused connection, a status other than 200 and a reply that is not JSON all arrive as
  // exceptions and count as not healthy, as does a reply without an "ok" field.
  bool healthy() {
    try {
      return call("GET", "/health", "").value("ok", false);
    } catch (const std::exception&) {
      return false;
    }
  }

  void start() {
    std::string script = std::string(SORVANTA_FAKE_SERVICE_DIR) + "/server.js";
    std::string port = std::to_string(app_config().loopback_port);
    std::string control = std::to_string(SORVANTA_FAKE_SERVICE_CONTROL_PORT);
    std::string ca = SORVANTA_FAKE_SERVICE_CA_DIR;
    // The array points into the strings above, so they have to live until the spawn call returns.
    // The null pointer ends the list.
    const char* argv[] = {"node",       script.c_str(),   "--port",
                          port.c_str(), "--control-port", control.c_str(),
                          "--ca-dir",   ca.c_str(),       nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 1 is redirected: standard output is dropped, while node's error output still
    // appears among the test's own.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    int rc = posix_spawnp(&child_, "node", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("could not start node for the fake service");
    // 150 rounds with a 100 ms pause allow about 15 s for the start, plus the time the probes
    // take.
    for (int i = 0; i < 150; ++i) {
      if (healthy()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error("the fake service did not start");
  }

  // curl may call this several times for one reply, so the data is appended. Returning anything
  // but the number of bytes received would make curl abort the transfer. It is static because curl
  // takes a plain function pointer.
  static size_t collect(char* data, size_t size, size_t count, void* out) {
    static_cast<std::string*>(out)->append(data, size * count);
    return size * count;
  }

  json call(const std::string& method, const std::string& path, const std::string& body) {
    CURL* curl = curl_easy_init();
    std::string url = base() + path;
    std::string reply;
    curl_slist* headers = curl_slist_append(nullptr, "content-type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Together these two options keep loopback requests away from any proxy set in the
    // environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 10L);
    if (method != "GET") {
      // curl does not copy the body given this way, so it has to stay alive until the transfer is
      // done. The explicit size on the next line spares curl from measuring it as a C string.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &FakeServiceControl::collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // The status has to be read before the handle is cleaned up. Both releases come before the
    // checks that throw, so neither the headers nor the handle leak on an error.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) throw std::runtime_error("fake service control: " + path);
    if (status != 200) throw std::runtime_error("fake service control " + path + ": " + reply);
    return json::parse(reply);
  }

  pid_t child_ = 0;
};

// Header value of the first header of a request record with this name
// (case-insensitive); nullopt when absent.
inline std::optional<std::string> record_header(const json& record, const std::string& name) {
  // Headers come as a list of name and value pairs, which keeps their order and allows repeated
  // names.
  for (const auto& pair : record.at("headers")) {
    std::string key = pair.at(0);
    if (key.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < key.size(); ++i) {
      // The casts are needed because tolower is undefined for negative values, which a plain char
      // can have.
      if (std::tolower(static_cast<unsigned char>(key[i])) !=
          std::tolower(static_cast<unsigned char>(name[i]))) {
        same = false;
      }
    }
    if (same) return pair.at(1).get<std::string>();
  }
  return std::nullopt;
}

}  // namespace sorvanta::testing
