/*
 * Keeps the browser secrets of running QR sign-ins in a map guarded by one mutex. Expired entries
 * are swept by the calls that insert, look up or count, so no timer is needed; removal only
 * erases. The age counts from insertion, and looking a secret up does not extend it.
 */
#include "account/qr_login_state.h"

#include <algorithm>
#include <exception>

namespace sorvanta {

// A capacity of 0 is raised to 1, so the session just inserted always has room.
QrLoginState::QrLoginState(Clock now, std::size_t capacity,
                           std::chrono::steady_clock::duration lifetime)
    : now_(std::move(now)), capacity_(std::max<std::size_t>(capacity, 1)), lifetime_(lifetime) {}

// A failed lock or allocation must not end the process: the command answers
// that the state is unavailable and the map stays as it was.
Outcome<Done> QrLoginState::insert(const std::string& session_id, const std::string& secret) {
  try {
    // The clock is a caller-supplied function, so it runs before the lock is taken.
    auto now = now_();
    std::lock_guard<std::mutex> lock(mutex_);
    drop_expired(now);
    // Replacing a held id needs no room and evicts nothing. With 64 entries held at capacity 64, a
    // new id first pushes out the oldest. Expired entries were dropped before this, so a live one
    // goes only when needed.
    if (!sessions_.contains(session_id) && sessions_.size() >= capacity_) drop_oldest();
    sessions_.insert_or_assign(session_id, Entry{secret, now});
    return Done{};
  } catch (const std::exception&) {
    return fail(kQrStateUnavailable);
  }
}

Outcome<std::optional<std::string>> QrLoginState::secret_of(const std::string& session_id) {
  try {
    auto now = now_();
    std::lock_guard<std::mutex> lock(mutex_);
    drop_expired(now);
    auto found = sessions_.find(session_id);
    if (found == sessions_.end()) return std::optional<std::string>{};
    return std::optional<std::string>{found->second.secret};
  } catch (const std::exception&) {
    return fail(kQrStateUnavailable);
  }
}

Outcome<Done> QrLoginState::remove(const std::string& session_id) {
  try {
    std::lock_guard<std::mutex> lock(mutex_);
    sessions_.erase(session_id);
    return Done{};
  } catch (const std::exception&) {
    return fail(kQrStateUnavailable);
  }
}

Outcome<std::size_t> QrLoginState::size() {
  try {
    auto now = now_();
    std::lock_guard<std::mutex> lock(mutex_);
    drop_expired(now);
    return sessions_.size();
  } catch (const std::exception&) {
    return fail(kQrStateUnavailable);
  }
}

void QrLoginState::drop_expired(std::chrono::steady_clock::time_point now) {
  // An entry exactly as old as the lifetime is already gone: at 30 minutes it is dropped at 30:00,
  // not after.
  std::erase_if(sessions_, [&](const auto& item) { return now - item.second.added >= lifetime_; });
}

void QrLoginState::drop_oldest() {
  auto oldest = std::min_element(
      sessions_.begin(), sessions_.end(),
      [](const auto& a, const auto& b) { return a.second.added < b.second.added; });
  if (oldest != sessions_.end()) sessions_.erase(oldest);
}

}  // namespace sorvanta
