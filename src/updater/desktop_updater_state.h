#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_text.h"
#include "core/outcome.h"

namespace sorvanta {

// A release as the manifest offered it for this installation's target.
struct UpdateRelease {
  std::string version;
  std::optional<std::string> notes;
  std::string url;
  std::string signature;
  std::string target;
};

using PackageBytes = std::vector<std::uint8_t>;

struct PendingEntry {
  std::shared_ptr<const UpdateRelease> release;
  // Present only once the package's signature verified.
  std::shared_ptr<const PackageBytes> package;
  bool installed = false;
};

// A mutex that remembers a holder that left by an exception, so later callers
// can refuse instead of reading half-changed state.
class FailableMutex {
 public:
  class Guard {
   public:
    explicit Guard(FailableMutex& owner)
        : owner_(&owner), lock_(owner.mutex_), exceptions_(std::uncaught_exceptions()) {}
    Guard(Guard&& other) noexcept = default;
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
      if (owner_ != nullptr && lock_.owns_lock() && std::uncaught_exceptions() > exceptions_) {
        owner_->failed_.store(true);
      }
    }

   private:
    FailableMutex* owner_;
    std::unique_lock<std::mutex> lock_;
    int exceptions_;
  };

  // Locks; answers nullopt (lock released again) when an earlier holder failed.
  std::optional<Guard> lock();

 private:
  std::mutex mutex_;
  std::atomic<bool> failed_{false};
};

// The updater's shared memory: the offered release, its verified package and
// whether it was installed, plus the busy flag of the long commands.
struct DesktopUpdaterState {
  FailableMutex lock;
  std::optional<PendingEntry> entry;  // guarded by lock
  std::atomic<bool> busy{false};
};

// What the page reads about an offered release.
struct PendingUpdate {
  std::string version;
  std::string notes;
};

struct DesktopUpdateStatus {
  bool enabled = false;
  std::optional<std::string> reason;
  std::string channel = "direct";
  std::string current_version;
  bool busy = false;
  std::optional<PendingUpdate> pending;
  bool downloaded = false;
};

ordered_json to_page_json(const PendingUpdate& update);
ordered_json to_page_json(const std::optional<PendingUpdate>& update);
ordered_json to_page_json(const DesktopUpdateStatus& status);

// Drops control characters except TAB and LF, keeping at most `limit` characters.
std::string sanitize_text(std::string_view text, std::size_t limit);

PendingUpdate pending_update_from(const UpdateRelease& release);

// The only way the long commands take the lock: a failed lock becomes
// "UPDATE_STATE_UNAVAILABLE".
Outcome<FailableMutex::Guard> updater_state_unavailable(
    std::optional<FailableMutex::Guard> attempt);

// Holds the busy flag for one long command and clears it on every way out.
class BusyClaim {
 public:
  static std::optional<BusyClaim> take(DesktopUpdaterState& state);
  BusyClaim(BusyClaim&& other) noexcept : state_(other.state_) { other.state_ = nullptr; }
  BusyClaim& operator=(BusyClaim&&) = delete;
  ~BusyClaim() {
    if (state_ != nullptr) state_->busy.store(false);
  }

 private:
  explicit BusyClaim(DesktopUpdaterState& state) : state_(&state) {}
  DesktopUpdaterState* state_;
};

}  // namespace sorvanta
