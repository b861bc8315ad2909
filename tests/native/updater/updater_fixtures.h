/*
 * Gives updater tests an environment in which time, network and installer are under their control.
 * UpdaterRig points an UpdaterEnv at its own state, runtime and launcher, and the runtime at its
 * transport. ScriptedHttp and the pause hook advance the same FakeClock that the runtime reads, so
 * rates and retry delays come out exact without waiting. Requests, pauses, channel messages and
 * launched commands are recorded for the test to inspect afterwards. Signatures come from the real
 * minisign program, run as a child process on scratch files.
 */
#pragma once
// Shared fixtures of the updater tests: a scripted transport, a clock that
// moves only when told, minisign signing with the build's throw-away key and
// a runtime that ties them together.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/channel.h"
#include "updater/bundle_type_marker.h"
#include "updater/desktop_updater_state.h"
#include "updater/installer_launcher.h"
#include "updater/package_download.h"
#include "updater/signing_fixture_paths.h"
#include "updater/updater_env.h"
#include "updater/updater_runtime.h"

// POSIX leaves this declaration to the program; run_program hands it on so that the child inherits
// the environment.
extern char** environ;

namespace sorvanta::testing {

// A file that cannot be opened reads as an empty string, not as an error.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Turns three bytes into four characters and pads the last group: "MZ" becomes "TVo=". The casts
// to unsigned char keep bytes from 0x80 up from being sign-extended into the neighbouring bits.
inline std::string base64(std::string_view bytes) {
  static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  std::size_t i = 0;
  // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two bytes.
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int s : {18, 12, 6, 0}) out += alphabet[(v >> s) & 63];
  }
  if (bytes.size() - i == 1) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += "==";
  } else if (bytes.size() - i == 2) {
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                       (static_cast<unsigned char>(bytes[i + 1]) << 8);
    out += alphabet[(v >> 18) & 63];
    out += alphabet[(v >> 12) & 63];
    out += alphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

// A fresh directory for one test.
inline std::filesystem::path scratch_directory() {
  // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, and the same
  // string is then the result. Removing the directory is up to the caller.
  std::string pattern = (std::filesystem::temp_directory_path() / "updater-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  return pattern;
}

// Runs a program to its end and throws unless it exits with 0. posix_spawn does not search PATH,
// so argv[0] must be a path. The vector is taken by value because the pointers lead into its
// strings, which must stay alive and writable until the child has started.
inline void run_program(std::vector<std::string> argv) {
  std::vector<char*> pointers;
  for (auto& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  // The tool's chatter would only clutter the test log.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only standard output is silenced; error messages of the tool still reach the log.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int started = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) throw std::runtime_error("cannot start " + argv[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // An exit code exists only after a normal exit, so a child ended by a signal is caught by the
  // first test.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error(argv[0] + " failed");
  }
}

// Holds paths, not key bytes: the files must still exist when the key is read or used to sign.
struct KeyPair {
  std::filesystem::path public_file;
  std::filesystem::path secret_file;
  // The key as the updater holds it: base64 of the public-key file.
  std::string public_text() const { return base64(read_file(public_file)); }
};

// The build's throw-away pair: the one test and demo builds compile in.
inline KeyPair build_key_pair() {
  return {SORVANTA_SIGNING_PUBLIC_KEY_FILE, SORVANTA_SIGNING_SECRET_KEY_FILE};
}

// A pair no build knows, made once per test program and removed at its end.
inline KeyPair other_key_pair() {
  // dir is declared before pair because members are initialised in that order and pair builds its
  // paths from dir. The constructor body then fills both files; -W creates the secret key without
  // a password, so later signing does not prompt.
  struct Made {
    std::filesystem::path dir = scratch_directory();
    KeyPair pair{dir / "other.pub", dir / "other.key"};
    Made() {
      run_program({SORVANTA_MINISIGN_PROGRAM, "-G", "-W", "-p", pair.public_file.string(), "-s",
                   pair.secret_file.string()});
    }
    ~Made() { std::filesystem::remove_all(dir); }
  };
  // A local static is built on the first call, once even with several threads, and destroyed at
  // normal program exit, which removes the directory. Callers get a copy of the paths.
  static const Made made;
  return made.pair;
}

// Signs with the minisign tool; answers the signature text as a manifest carries it.
inline std::string sign(std::string_view package, const KeyPair& key, bool legacy = false,
                        const std::string& trusted_comment = "timestamp:1765000000") {
  // Each call works in its own directory, so signatures made one after another cannot mix up their
  // files. The trusted comment is passed explicitly because minisign's default one contains the
  // current time.
  const auto dir = scratch_directory();
  write_file(dir / "package", package);
  std::vector<std::string> argv = {SORVANTA_MINISIGN_PROGRAM,
                                   "-S",
                                   "-s",
                                   key.secret_file.string(),
                                   "-m",
                                   (dir / "package").string(),
                                   "-x",
                                   (dir / "package.minisig").string(),
                                   "-t",
                                   trusted_comment};
  // Legacy mode signs the package bytes themselves instead of their hash.
  if (legacy) argv.push_back("-l");
  run_program(argv);
  const std::string signature = read_file(dir / "package.minisig");
  std::filesystem::remove_all(dir);
  return base64(signature);
}

inline std::string marked(std::string_view code) {
  return std::string(bundle_type_marker_prefix()) + std::string(code);
}

// One scripted answer of the transport.
struct ScriptedReply {
  // Lets a test write ScriptedReply(503) and set the remaining fields afterwards: drop_after,
  // chunk and per_chunk are not parameters.
  ScriptedReply(long status_code = 200, HttpHeaders head = {}, std::string content = {},
                bool fails_before_head = false)
      : status(status_code),
        headers(std::move(head)),
        body(std::move(content)),
        fail_before_head(fails_before_head) {}
  long status = 200;
  HttpHeaders headers;
  std::string body;
  bool fail_before_head = false;
  // Breaks the connection once this many body bytes were delivered.
  std::optional<std::size_t> drop_after;
  // Must not be zero, or the delivery loop in ScriptedHttp::get would never advance. A body of
  // 150000 bytes arrives as 65536, 65536 and 18928.
  std::size_t chunk = 1 << 16;
  std::chrono::milliseconds per_chunk{0};
};

struct SeenRequest {
  std::string url;
  HttpGetOptions options;
  // Compares names exactly, including case, and answers the first match.
  std::optional<std::string> header(std::string_view name) const {
    for (const auto& [key, value] : options.headers) {
      if (key == name) return value;
    }
    return std::nullopt;
  }
};

// Starts at the zero point of steady_clock and moves by per_chunk for each delivered chunk and by
// the length of each pause.
struct FakeClock {
  std::chrono::steady_clock::time_point at{};
};

// Answers requests from a queue, first in, first out. It keeps a reference to the clock, which
// must therefore outlive it.
class ScriptedHttp final : public UpdateHttp {
 public:
  explicit ScriptedHttp(FakeClock& clock) : clock_(clock) {}
  void push(ScriptedReply reply) { replies.push_back(std::move(reply)); }

  HttpEnd get(const std::string& url, const HttpGetOptions& options,
              HttpBodyReader& reader) override {
    // Recorded before anything can fail, so attempts without an answer are counted too.
    requests.push_back({url, options});
    // Running out of replies looks like a network failure, so a test that scripts too few sees
    // extra retries or an error.
    if (replies.empty()) return HttpEnd::TransportFailed;
    ScriptedReply reply = std::move(replies.front());
    replies.pop_front();
    if (reply.fail_before_head) return HttpEnd::TransportFailed;
    if (!reader.on_head(HttpHead{reply.status, reply.headers})) return HttpEnd::Stopped;
    // With a body of 1000 bytes and drop_after 400, delivery ends at 400. A drop point at or past
    // the end changes nothing.
    const std::size_t end =
        std::min(reply.body.size(), reply.drop_after.value_or(reply.body.size()));
    for (std::size_t at = 0; at < end; at += reply.chunk) {
      // Time moves before the chunk is handed over, so the reader sees the chunk as having taken
      // per_chunk to arrive.
      clock_.at += reply.per_chunk;
      const std::size_t length = std::min(reply.chunk, end - at);
      if (!reader.on_chunk(
              {reinterpret_cast<const std::uint8_t*>(reply.body.data() + at), length})) {
        return HttpEnd::Stopped;
      }
    }
    // Reports a broken connection only if bytes were really held back: dropping after 1000 of 1000
    // is still a complete answer.
    return reply.drop_after && *reply.drop_after < reply.body.size() ? HttpEnd::TransportFailed
                                                                     : HttpEnd::Complete;
  }

  std::deque<ScriptedReply> replies;
  std::vector<SeenRequest> requests;

 private:
  FakeClock& clock_;
};

// The mutex covers concurrent send calls only. Tests read messages directly, so they do it after
// the command has returned.
class RecordingSink final : public ChannelSink {
 public:
  void send(std::uint64_t, std::string json_text) override {
    std::lock_guard<std::mutex> lock(mutex_);
    messages.push_back(std::move(json_text));
  }
  std::vector<std::string> messages;

 private:
  std::mutex mutex_;
};

// Records the command line even when it is told to refuse, and merely counts end_program so that
// the test process keeps running.
class FakeLauncher final : public InstallerLauncher {
 public:
  Outcome<Done> start(const std::vector<std::string>& argv) override {
    started.push_back(argv);
    if (refuse) return fail("refused");
    return Done{};
  }
  void end_program() override { ++ends; }
  std::vector<std::vector<std::string>> started;
  int ends = 0;
  bool refuse = false;
};

// An updater that is available (NSIS target) with the build's key, talking
// to a scripted transport.
struct UpdaterRig {
  // The clock comes before http, which binds a reference to it. The runtime's hooks capture this
  // and env holds pointers to the members, so a rig has to stay where it was built; the mutex
  // inside the sink already rules out copies.
  FakeClock clock;
  ScriptedHttp http{clock};
  std::vector<std::chrono::milliseconds> pauses;
  UpdaterRuntime runtime;
  DesktopUpdaterState state;
  RecordingSink sink;
  FakeLauncher launcher;
  UpdaterEnv env;
  std::filesystem::path temp = scratch_directory();

  UpdaterRig() {
    runtime.public_key = build_key_pair().public_text();
    runtime.bundle_marker = marked("NSS");
    runtime.updater_section = json{{"windows", {{"installMode", "passive"}}}};
    runtime.manifest_url = "https://updates.veltrop.test/sorvanta/desktop/stable/latest.json";
    runtime.current_version = "1.0.14";
    runtime.http = &http;
    runtime.now = [this] { return clock.at; };
    // Stands in for sleeping: the delay is noted and the clock jumps ahead by it, so the next
    // reading of now shows the time as passed.
    runtime.pause = [this](std::chrono::milliseconds d) {
      pauses.push_back(d);
      clock.at += d;
    };
    runtime.program_arguments = [] { return std::vector<std::string>{}; };
    runtime.temp_root = temp;
    env.state = &state;
    env.runtime = &runtime;
    env.installer = &launcher;
  }
  ~UpdaterRig() { std::filesystem::remove_all(temp); }

  Channel channel() { return Channel{7, &sink}; }

  // Puts an offered release into the state, as a check would.
  void offer(const std::string& version, const std::string& package, const std::string& signature) {
    (void)package;
    // Replaces any earlier entry with one that has no package bytes, so the status shows the
    // release as pending but not downloaded. It writes the state without taking the lock and
    // belongs before the command under test.
    auto release = std::make_shared<UpdateRelease>();
    release->version = version;
    release->notes = "Fixes";
    release->url = package_url(version);
    release->signature = signature;
    release->target = "windows-x86_64-nsis";
    state.entry = PendingEntry{release, nullptr, false};
  }

  static std::string package_url(const std::string& version) {
    return "https://updates.veltrop.test/sorvanta/releases/Sorvanta-Studio-" + version +
           "-build7-x64-setup.exe";
  }
};

// A small NSIS-like package: "MZ" and filler.
inline std::string nsis_package(std::size_t size = 1000) {
  // The filler depends on the position: index 2 holds 'c' and index 26 holds 'a' again. Equal
  // sizes give equal packages, and a size below 2 still gives "MZ".
  std::string bytes = "MZ";
  for (std::size_t i = bytes.size(); i < size; ++i) bytes += static_cast<char>('a' + i % 26);
  return bytes;
}

// A record in short form: "phase downloaded/total aN", plus " rate:R rem:S" when known.
inline std::string brief(const json& record) {
  // Half of a 1000-byte package may read "progress 500/1000 a1 rate:250 rem:2"; an unknown total
  // is shown as "-". The at() lookups throw on a missing key, so an absent field fails the test
  // and is not taken for null.
  std::ostringstream out;
  out << record.at("phase").get<std::string>() << ' '
      << record.at("downloaded").get<std::uint64_t>() << '/';
  if (record.at("total").is_null()) {
    out << '-';
  } else {
    out << record.at("total").get<std::uint64_t>();
  }
  out << " a" << record.at("attempt").get<int>();
  if (!record.at("bytesPerSecond").is_null()) {
    out << " rate:" << record.at("bytesPerSecond").get<std::uint64_t>();
  }
  if (!record.at("remainingSeconds").is_null()) {
    out << " rem:" << record.at("remainingSeconds").get<std::uint64_t>();
  }
  return out.str();
}

inline std::vector<std::string> briefs(const std::vector<std::string>& messages) {
  std::vector<std::string> out;
  for (const auto& m : messages) out.push_back(brief(json::parse(m)));
  return out;
}

}  // namespace sorvanta::testing
