/*
 * Fetches the package of the pending release, verifies its signature and attaches the bytes to the
 * shared entry. The state lock is held while the entry is read and again while the package is
 * stored, but not during the transfer or the verification. Because of that gap the entry is
 * compared with the requested version both times.
 */
#include "updater/package_download.h"
#include "updater/package_verification.h"
#include "updater/update_asset_url.h"
#include "updater/updater_availability.h"
#include "updater/updater_commands.h"
#include "updater/updater_operation.h"
#include "updater/updater_runtime.h"

namespace sorvanta {

Outcome<PendingUpdate> desktop_update_download(const UpdaterEnv& env, const std::string& version,
                                               const Channel& on_progress) {
  auto operation = begin_updater_operation(env);
  if (!operation) return operation.failure();
  const UpdaterRuntime& runtime = operation->runtime;
  const std::string& target = operation->target;
  DesktopUpdaterState& state = operation->state;

  std::shared_ptr<const UpdateRelease> release;
  {
    auto guard = updater_state_unavailable(state.lock.lock());
    if (!guard) return guard.failure();
    if (!state.entry || state.entry->release->version != version) return fail("UPDATE_CHANGED");
    // A repeated call returns the stored result at once, with no second transfer and no progress
    // messages.
    if (state.entry->package) return pending_update_from(*state.entry->release);
    // Sharing ownership keeps the release alive after the lock is released, even if the entry is
    // replaced meanwhile.
    release = state.entry->release;
  }
  if (!check_update_asset_url(release->url, version, target, runtime.manifest_url)) {
    return fail("UPDATE_MANIFEST_INVALID");
  }
  if (runtime.http == nullptr) return fail(network_failed_error());

  // A page that went away must not stop the download, so sending never fails it.
  const ProgressSender send = [&on_progress](const DownloadProgress& progress) {
    on_progress.send(to_page_json(progress));
  };
  auto package = download_package(DownloadPlan{release->url}, runtime, send);
  if (!package) return package.failure();
  auto bytes = std::make_shared<const PackageBytes>(std::move(package->bytes));
  // Both byte counts are the final size, so progress shows as complete while the signature is
  // being checked.
  DownloadProgress record{"verifying",      bytes->size(), bytes->size(),
                          package->attempt, std::nullopt,  std::nullopt};
  send(record);
  auto verified = verify_update_package(*bytes, release->signature, runtime.public_key);
  if (!verified) return verified.failure();

  const PendingUpdate answer = pending_update_from(*release);
  auto guard = updater_state_unavailable(state.lock.lock());
  if (!guard) return guard.failure();
  if (!state.entry || state.entry->release->version != version) return fail("UPDATE_CHANGED");
  // Reached only after verification succeeded, so a non-null package in the entry means verified
  // bytes. The install command relies on this to tell whether a download is done.
  state.entry->package = bytes;
  record.phase = "verified";
  send(record);
  return answer;
}

}  // namespace sorvanta
