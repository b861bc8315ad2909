#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/json_text.h"
#include "core/outcome.h"
#include "updater/desktop_updater_state.h"
#include "updater/updater_runtime.h"

namespace sorvanta {

inline constexpr std::uint64_t kPackageSizeLimit = 268435456;  // 256 MiB

struct DownloadProgress {
  std::string phase;  // started, restarted, progress, retrying, verifying, verified
  std::uint64_t downloaded = 0;
  std::optional<std::uint64_t> total;
  std::uint8_t attempt = 1;
  std::optional<std::uint64_t> bytes_per_second;
  std::optional<std::uint64_t> remaining_seconds;
};

ordered_json to_page_json(const DownloadProgress& progress);

struct DownloadPlan {
  std::string url;
  std::chrono::milliseconds first_pause{500};
  std::uint64_t size_limit = kPackageSizeLimit;
  int attempts = 4;
};

using ProgressSender = std::function<void(const DownloadProgress&)>;

// (end of the range + 1, total) of a "content-range" value that continues
// exactly at `offset`; nullopt for anything else.
std::optional<std::pair<std::uint64_t, std::uint64_t>> parse_content_range(
    std::string_view value, std::uint64_t offset, std::optional<std::uint64_t> known_total,
    std::uint64_t limit);

// A record of `phase` with the transfer rate of the current attempt, when
// enough time has passed to tell.
DownloadProgress download_rate(std::string phase, std::uint64_t held,
                               std::optional<std::uint64_t> total, std::uint8_t attempt,
                               std::uint64_t held_at_body_start,
                               std::chrono::steady_clock::time_point body_start,
                               std::chrono::steady_clock::time_point now);

std::string network_failed_error();

struct DownloadedPackage {
  PackageBytes bytes;
  std::uint8_t attempt = 1;  // the attempt that completed it
};

// Fetches the whole package into memory, resuming and retrying as planned.
Outcome<DownloadedPackage> download_package(const DownloadPlan& plan, const UpdaterRuntime& runtime,
                                            const ProgressSender& send);

}  // namespace sorvanta
