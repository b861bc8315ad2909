/*
 * Downloads an update package into memory over several HTTP attempts, reporting progress on the
 * way. download_package owns the bytes, total and validator that outlive a single attempt; each
 * round builds a request from them and lets a fresh Attempt receive the response. The transport
 * calls on_head, then on_chunk for the body, and finish() turns the outcome into done, retry or
 * fail. A retry keeps the bytes so far and asks for the rest, unless the server's answer showed
 * that they no longer fit, in which case it starts from nothing.
 */
#include "updater/package_download.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/ascii_text.h"

namespace sorvanta {
namespace {

using Clock = std::chrono::steady_clock;
// The shortest gap between two progress records sent from on_chunk; finish() sends its last one
// regardless.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// Takes digits alone, so "", "+5" and "5 " give nullopt, as does a value too large for 64 bits.
std::optional<std::uint64_t> decimal(std::string_view text) {
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A missing header means identity. Any other encoding is refused, since sizes and range offsets
// here count the bytes of the package itself.
bool identity_encoding(const std::optional<std::string>& value) {
  if (!value) return true;
  if (std::any_of(value->begin(), value->end(),
                  [](unsigned char c) { return c < 0x21 || c > 0x7E; })) {
    return false;
  }
  return equals_ignoring_ascii_case(*value, "identity");
}

// What one attempt ended with.
enum class Verdict { Done, Retry, Fail };

struct AttemptEnd {
  Verdict verdict = Verdict::Retry;
  std::string error;
};

// Progress kept across attempts.
struct Held {
  PackageBytes bytes;
  std::optional<std::uint64_t> total;
  std::optional<std::string> validator;
  std::uint8_t attempt = 1;

  // With no bytes held, the next request carries no range and fetches the package from the start.
  // The attempt number stays.
  void drop() {
    bytes.clear();
    total.reset();
    validator.reset();
  }
};

// One GET of the package, fed by the transport as it streams.
class Attempt final : public HttpBodyReader {
 public:
  Attempt(Held& held, const DownloadPlan& plan, const UpdaterRuntime& runtime,
          const ProgressSender& send)
      : held_(held), plan_(plan), runtime_(runtime), send_(send) {}

  bool on_head(const HttpHead& head) override {
    const std::uint64_t offset = held_.bytes.size();
    const auto content_length = head.header("content-length");
    const std::optional<std::uint64_t> length =
        content_length ? decimal(*content_length) : std::nullopt;
    std::string phase = "started";
    // A 200 carries the whole package even if a range was asked for, so the held bytes must go or
    // the new body would be appended to them.
    if (head.status == 200) {
      if (offset > 0) phase = "restarted";
      held_.bytes.clear();
      held_.total = length;
      // Without a readable length this check is skipped, and on_chunk enforces the size limit as
      // bytes arrive.
      if (length && (*length == 0 || *length > plan_.size_limit)) {
        return stop(Verdict::Fail, "UPDATE_PACKAGE_INVALID");
      }
      expected_end_ = length;
      held_.validator = validator_of(head);
      // One allocation for the whole package: memory stays flat at its size.
      if (length) held_.bytes.reserve(static_cast<std::size_t>(*length));
    } else if (head.status == 206) {
      // No range was requested when nothing was held, so a partial answer is refused without a
      // retry.
      if (offset == 0) return stop(Verdict::Fail, network_failed_error());
      const auto range = head.header("content-range");
      auto parsed =
          range ? parse_content_range(*range, offset, held_.total, plan_.size_limit) : std::nullopt;
      // The body length must match the range. With 1000 bytes held, "bytes 1000-4999/5000" parses
      // to (5000, 5000), so a content-length must be 4000; one that is present but unreadable also
      // fails.
      if (!parsed || (content_length && length != parsed->first - offset)) {
        held_.drop();
        return stop(Verdict::Retry, "UPDATE_PACKAGE_INVALID");
      }
      held_.total = parsed->second;
      expected_end_ = parsed->first;
      held_.bytes.reserve(static_cast<std::size_t>(parsed->second));
    } else if (head.status == 416) {
      // A 416 means that the requested start lies outside the server's file. This can also happen
      // when every byte had arrived but the transfer did not end cleanly; dropping the bytes lets
      // the next attempt start over.
      if (offset == 0) return stop(Verdict::Fail, network_failed_error());
      held_.drop();
      return stop(Verdict::Retry, "UPDATE_PACKAGE_INVALID");
    } else if ((head.status >= 500 && head.status <= 599) || head.status == 408 ||
               head.status == 429) {
      // The held bytes are left alone here, so the next attempt can resume from them.
      return stop(Verdict::Retry, network_failed_error());
    } else {
      return stop(Verdict::Fail, network_failed_error());
    }
    if (!identity_encoding(head.header("content-encoding"))) {
      return stop(Verdict::Fail, "UPDATE_PACKAGE_INVALID");
    }
    // Rates count only what this response delivers; bytes kept from earlier attempts would inflate
    // them.
    body_start_bytes_ = held_.bytes.size();
    body_start_ = runtime_.now();
    last_sent_ = body_start_;
    send_(DownloadProgress{phase, held_.bytes.size(), held_.total, held_.attempt, std::nullopt,
                           std::nullopt});
    in_body_ = true;
    return true;
  }

  bool on_chunk(std::span<const std::uint8_t> chunk) override {
    const std::uint64_t after = held_.bytes.size() + chunk.size();
    // Checked before the insert, so the buffer never grows past the limit or the end announced by
    // the head.
    if (after > plan_.size_limit || (expected_end_ && after > *expected_end_)) {
      return stop(Verdict::Fail, "UPDATE_PACKAGE_INVALID");
    }
    held_.bytes.insert(held_.bytes.end(), chunk.begin(), chunk.end());
    const Clock::time_point now = runtime_.now();
    if (now - last_sent_ >= kProgressInterval) {
      send_(rate("progress", held_.total, now));
      last_sent_ = now;
    }
    return true;
  }

  // A decision made in on_head or on_chunk wins over the way the transfer ended, because stopping
  // early is itself not a complete end.
  AttemptEnd finish(HttpEnd end) {
    if (decided_) return *decided_;
    if (end != HttpEnd::Complete || !in_body_) return {Verdict::Retry, network_failed_error()};
    // Also covers a valid 206 that stops short of the total: after "bytes 1000-1999/5000" the
    // package holds 2000 bytes, and the next attempt asks for the rest.
    if (held_.total && *held_.total != held_.bytes.size()) {
      return {Verdict::Retry, network_failed_error()};
    }
    if (held_.bytes.empty()) return {Verdict::Fail, "UPDATE_PACKAGE_INVALID"};
    // The held size serves as the total, so the last record has one even if the server gave none.
    send_(rate("progress", held_.bytes.size(), runtime_.now()));
    return {Verdict::Done, {}};
  }

 private:
  bool stop(Verdict verdict, std::string error) {
    decided_ = AttemptEnd{verdict, std::move(error)};
    return false;
  }

  static std::optional<std::string> validator_of(const HttpHead& head) {
    auto etag = head.header("etag");
    // If-Range needs a strong validator, so a weak ETag is passed over in favour of the
    // modification date, which may be missing too.
    if (etag && !etag->starts_with("W/")) return etag;
    return head.header("last-modified");
  }

  DownloadProgress rate(std::string phase, std::optional<std::uint64_t> total,
                        Clock::time_point now) const {
    return download_rate(std::move(phase), held_.bytes.size(), total, held_.attempt,
                         body_start_bytes_, body_start_, now);
  }

  Held& held_;
  const DownloadPlan& plan_;
  const UpdaterRuntime& runtime_;
  const ProgressSender& send_;
  std::optional<AttemptEnd> decided_;
  std::optional<std::uint64_t> expected_end_;
  std::uint64_t body_start_bytes_ = 0;
  Clock::time_point body_start_{};
  Clock::time_point last_sent_{};
  bool in_body_ = false;
};

HttpGetOptions request_for(const Held& held) {
  HttpGetOptions options;
  options.headers.emplace_back("accept-encoding", "identity");
  if (!held.bytes.empty()) {
    // With 1000 bytes held this is "bytes=1000-", as offsets count from zero. If-Range makes the
    // server send a full 200 when the file has changed, so parts of two different files are not
    // joined.
    options.headers.emplace_back("range", "bytes=" + std::to_string(held.bytes.size()) + "-");
    if (held.validator) options.headers.emplace_back("if-range", *held.validator);
  }
  return options;
}

}  // namespace

std::string network_failed_error() { return "UPDATE_NETWORK_FAILED"; }

ordered_json to_page_json(const DownloadProgress& progress) {
  auto optional = [](const std::optional<std::uint64_t>& value) {
    // An unknown number becomes null, so the page finds the same keys in each record.
    return value ? ordered_json(*value) : ordered_json(nullptr);
  };
  ordered_json out = ordered_json::object();
  out["phase"] = progress.phase;
  out["downloaded"] = progress.downloaded;
  out["total"] = optional(progress.total);
  out["attempt"] = progress.attempt;
  out["bytesPerSecond"] = optional(progress.bytes_per_second);
  out["remainingSeconds"] = optional(progress.remaining_seconds);
  return out;
}

std::optional<std::pair<std::uint64_t, std::uint64_t>> parse_content_range(
    std::string_view value, std::uint64_t offset, std::optional<std::uint64_t> known_total,
    std::uint64_t limit) {
  constexpr std::string_view kUnit = "bytes ";
  if (!value.starts_with(kUnit)) return std::nullopt;
  value.remove_prefix(kUnit.size());
  const std::size_t dash = value.find('-');
  const std::size_t slash = value.find('/');
  if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash) {
    return std::nullopt;
  }
  auto start = decimal(value.substr(0, dash));
  auto end = decimal(value.substr(dash + 1, slash - dash - 1));
  auto total = decimal(value.substr(slash + 1));
  if (!start || !end || !total) return std::nullopt;
  // The range end is inclusive and must lie below the total, which also keeps the `*end + 1` below
  // from overflowing. A total of "*" has already failed as a number.
  if (*start != offset || *end < *start || *end >= *total || *total > limit) return std::nullopt;
  if (known_total && *known_total != *total) return std::nullopt;
  return std::make_pair(*end + 1, *total);
}

DownloadProgress download_rate(std::string phase, std::uint64_t held,
                               std::optional<std::uint64_t> total, std::uint8_t attempt,
                               std::uint64_t held_at_body_start, Clock::time_point body_start,
                               Clock::time_point now) {
  DownloadProgress progress{std::move(phase), held, total, attempt, std::nullopt, std::nullopt};
  const double elapsed = std::chrono::duration<double>(now - body_start).count();
  // Without new bytes, or within the first tenth of a second, the rate and remaining time stay
  // empty.
  if (held <= held_at_body_start || elapsed < 0.1) return progress;
  // The floor of 1 keeps the division below from dividing by zero, and the cap avoids converting a
  // double that does not fit in 64 bits.
  const double measured = std::max(1.0, static_cast<double>(held - held_at_body_start) / elapsed);
  const std::uint64_t rate = measured >= 18446744073709551615.0
                                 ? std::numeric_limits<std::uint64_t>::max()
                                 : static_cast<std::uint64_t>(measured);
  progress.bytes_per_second = rate;
  if (total) {
    const std::uint64_t left = *total > held ? *total - held : 0;
    // Rounds up: 2500000 bytes left at 1000000 per second give 2 + 1 = 3 seconds.
    progress.remaining_seconds = left / rate + (left % rate != 0 ? 1 : 0);
  }
  return progress;
}

Outcome<DownloadedPackage> download_package(const DownloadPlan& plan, const UpdaterRuntime& runtime,
                                            const ProgressSender& send) {
  Held held;
  std::string last_error = network_failed_error();
  for (int n = 1; n <= plan.attempts; ++n) {
    held.attempt = static_cast<std::uint8_t>(n);
    if (n >= 2) {
      send(DownloadProgress{"retrying", held.bytes.size(), held.total, held.attempt, std::nullopt,
                            std::nullopt});
      // The pause doubles each time: with the default plan it is 500, 1000 and 2000 ms before
      // attempts 2, 3 and 4.
      runtime.pause(plan.first_pause * (1 << (n - 2)));
    }
    Attempt attempt(held, plan, runtime, send);
    const HttpEnd end = runtime.http->get(plan.url, request_for(held), attempt);
    AttemptEnd result = attempt.finish(end);
    if (result.verdict == Verdict::Done)
      return DownloadedPackage{std::move(held.bytes), held.attempt};
    if (result.verdict == Verdict::Fail) return fail(result.error);
    last_error = result.error;
  }
  // Reports the reason of the last attempt, or a network failure if the plan allows no attempts.
  return fail(last_error);
}

}  // namespace sorvanta
