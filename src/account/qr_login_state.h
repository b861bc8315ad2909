#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/outcome.h"

namespace sorvanta {

// QR sign-in sessions this process started, by session id, with the browser
// secret that every later request of the session carries. The secret stays
// here and never reaches the page. Sessions leave when they end (a terminal
// status, a consume or a cancel); sessions a caller abandons leave once they
// are older than any QR session lives, and the map never holds more than
// `capacity` entries, so it stays small however it is driven.
struct QrLoginState {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::size_t kDefaultCapacity = 64;
  static constexpr std::chrono::minutes kDefaultLifetime{30};

  explicit QrLoginState(Clock now = std::chrono::steady_clock::now,
                        std::size_t capacity = kDefaultCapacity,
                        std::chrono::steady_clock::duration lifetime = kDefaultLifetime);

  // Adds or replaces a session's secret.
  Outcome<Done> insert(const std::string& session_id, const std::string& secret);
  // The secret of a live session; nullopt when it is not (or no longer) held.
  Outcome<std::optional<std::string>> secret_of(const std::string& session_id);
  Outcome<Done> remove(const std::string& session_id);
  // How many sessions are held now.
  Outcome<std::size_t> size();

 private:
  struct Entry {
    std::string secret;
    std::chrono::steady_clock::time_point added;
  };

  void drop_expired(std::chrono::steady_clock::time_point now);
  void drop_oldest();

  Clock now_;
  std::size_t capacity_;
  std::chrono::steady_clock::duration lifetime_;
  std::mutex mutex_;
  std::unordered_map<std::string, Entry> sessions_;
};

// The text of every failure to use the state.
inline constexpr const char* kQrStateUnavailable = "QR sign-in state is unavailable";

}  // namespace sorvanta
