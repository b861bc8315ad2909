/*
 * Asks the manifest address for a newer release and records it in the shared updater state as the
 * pending entry. The operation claims the updater first, then the manifest is fetched and read
 * without the state lock, and the lock is taken again to store or clear the entry. The download
 * and install commands later work from that entry. A check that fails leaves the earlier entry as
 * it was, while a finished check that finds nothing newer removes it.
 */
#include <chrono>

#include "core/web_address.h"
#include "updater/update_asset_url.h"
#include "updater/update_manifest.h"
#include "updater/updater_availability.h"
#include "updater/updater_commands.h"
#include "updater/updater_operation.h"
#include "updater/updater_runtime.h"

namespace sorvanta {
namespace {

constexpr std::size_t kSignatureTextLimit = 16384;
// A manifest is a few hundred bytes; anything this large is not one.
constexpr std::size_t kManifestLimit = 1048576;
constexpr std::chrono::seconds kCheckLimit{30};

class ManifestReader final : public HttpBodyReader {
 public:
  // Lets the body through whatever the status is; fetch_manifest judges the stored status once the
  // transfer has ended.
  bool on_head(const HttpHead& head) override {
    status = head.status;
    return true;
  }
  bool on_chunk(std::span<const std::uint8_t> chunk) override {
    // Tested before appending, so the body never grows past the limit. Returning false stops the
    // transfer, which fetch_manifest reports as Failed.
    if (body.size() + chunk.size() > kManifestLimit) return false;
    body.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    return true;
  }
  long status = 0;
  std::string body;
};

enum class Fetched { Manifest, NoUpdate, Failed };

Fetched fetch_manifest(const UpdaterRuntime& runtime, std::string& body) {
  HttpGetOptions options;
  options.headers.emplace_back("accept", "application/json");
  options.total_limit = kCheckLimit;
  options.send_user_agent = true;
  ManifestReader reader;
  if (runtime.http->get(runtime.manifest_url, options, reader) != HttpEnd::Complete) {
    return Fetched::Failed;
  }
  // 204 means "no content", the server's way to say there is no update. It must be tested before
  // the 2xx range below, which would otherwise pass an empty body on as a manifest.
  if (reader.status == 204) return Fetched::NoUpdate;
  if (reader.status < 200 || reader.status > 299) return Fetched::Failed;
  body = std::move(reader.body);
  return Fetched::Manifest;
}

Outcome<Done> clear_entry(DesktopUpdaterState& state) {
  auto guard = updater_state_unavailable(state.lock.lock());
  if (!guard) return guard.failure();
  state.entry.reset();
  return Done{};
}

}  // namespace

Outcome<std::optional<PendingUpdate>> desktop_update_check(const UpdaterEnv& env) {
  auto operation = begin_updater_operation(env);
  if (!operation) return operation.failure();
  const UpdaterRuntime& runtime = operation->runtime;
  const std::string& target = operation->target;
  DesktopUpdaterState& state = operation->state;
  {
    auto guard = updater_state_unavailable(state.lock.lock());
    if (!guard) return guard.failure();
    // A package that is already downloaded and verified answers the check without network access,
    // so a new check does not throw it away.
    if (state.entry && state.entry->package) return {pending_update_from(*state.entry->release)};
  }
  // The check's own settings: one https endpoint and a transport to reach it.
  auto manifest_address = parse_web_address(runtime.manifest_url);
  if (!manifest_address || manifest_address->scheme != "https" || runtime.http == nullptr) {
    return fail("UPDATE_UNAVAILABLE");
  }

  std::string body;
  const Fetched fetched = fetch_manifest(runtime, body);
  if (fetched == Fetched::Failed) return fail("UPDATE_CHECK_FAILED");
  std::optional<ManifestOffer> offer;
  if (fetched == Fetched::Manifest) {
    offer = read_update_manifest(body, target);
    if (!offer) return fail("UPDATE_CHECK_FAILED");
  }
  auto running = parse_semantic_version(runtime.current_version);
  // An unreadable running version counts as "no update", as there is nothing to compare with.
  // Equal versions give 0 and also end here: running 1.4.0 and offered 1.4.0 is no update, offered
  // 1.4.1 is.
  if (!offer || !running || compare_versions(offer->version, *running) <= 0) {
    auto cleared = clear_entry(state);
    if (!cleared) return cleared.failure();
    return {std::optional<PendingUpdate>()};
  }
  const UpdateRelease& release = offer->release;
  // The address is tested before the offer is stored, so a manifest with an unexpected address
  // never becomes a pending update.
  if (!check_update_asset_url(release.url, release.version, target, runtime.manifest_url) ||
      release.signature.empty() || release.signature.size() > kSignatureTextLimit) {
    return fail("UPDATE_MANIFEST_INVALID");
  }
  auto guard = updater_state_unavailable(state.lock.lock());
  if (!guard) return guard.failure();
  // The new entry starts with no package and not installed, so the download has to run before an
  // install can.
  state.entry = PendingEntry{std::make_shared<const UpdateRelease>(release), nullptr, false};
  return {pending_update_from(release)};
}

}  // namespace sorvanta
