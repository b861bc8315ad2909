// Per asset of the embedded front end: the cost of answering it (perfect-hash
// lookup plus Brotli decode, as every request does) against a plain copy of
// the decoded bytes, the floor any serving path pays.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "shell/asset_protocol.h"
#include "shell/asset_table.h"

namespace {

using Clock = std::chrono::steady_clock;

// The middle of the sorted times is taken, so a few slow runs do not move the result: with 31 runs
// it is index 15. An even count would give the upper of the two middle values, and runs must be at
// least 1 because the vector is indexed without a check.
template <class F>
double median_micros(int runs, F&& f) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = Clock::now();
    f();
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  using namespace sorvanta;
  const AssetTable& table = embedded_assets();
  const int runs = 31;
  double total_serve = 0, total_copy = 0;
  std::size_t total_in = 0, total_out = 0;
  std::printf("%-48s %10s %10s %11s %11s %7s\n", "asset", "stored", "decoded", "lookup+br us",
              "copy us", "ratio");
  for (const AssetEntry& entry : table.slots) {
    std::string decoded = brotli_decode(entry.brotli).value_or("");
    std::string sink;
    // Both timed bodies add to this volatile, so the compiler cannot drop the decode or the copy
    // as work without effect.
    volatile std::size_t keep = 0;
    double serve = median_micros(runs, [&] {
      auto stream = find_asset(table, entry.key);
      auto bytes = brotli_decode(*stream);
      keep = keep + bytes->size();
    });
    // The string being filled outlives the runs, so after the first assign its storage is reused
    // and the median is that of a bare copy.
    double copy = median_micros(runs, [&] {
      sink.assign(decoded.data(), decoded.size());
      keep = keep + sink.size();
    });
    // Summing the medians weights the last ratio by time: assets at 100/10 and 9/3 give 109/13,
    // about 8.4, not the 6.5 average of their ratios.
    total_serve += serve;
    total_copy += copy;
    total_in += entry.brotli.size();
    total_out += decoded.size();
    std::printf("%-48.*s %10zu %10zu %11.1f %11.1f %7.1f\n", static_cast<int>(entry.key.size()),
                entry.key.data(), entry.brotli.size(), decoded.size(), serve, copy,
                copy > 0 ? serve / copy : 0.0);
  }
  std::printf("%-48s %10zu %10zu %11.1f %11.1f %7.1f\n", "all assets", total_in, total_out,
              total_serve, total_copy, total_copy > 0 ? total_serve / total_copy : 0.0);
  return 0;
}
