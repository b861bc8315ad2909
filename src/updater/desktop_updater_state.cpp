/*
 * Provides the updater's locking and busy flag, and the text and JSON the page reads.
 * BusyClaim::take claims the flag; FailableMutex::lock opens the way to the shared entry, and
 * updater_state_unavailable turns its result into an Outcome. Release notes pass through
 * sanitize_text in pending_update_from before to_page_json writes them.
 */
#include "updater/desktop_updater_state.h"

namespace sorvanta {
namespace {

constexpr std::size_t kNotesLimit = 4000;

// Length of the UTF-8 sequence that starts with `lead`, 0 for a byte that cannot start one.
std::size_t sequence_length(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only start overlong forms; bytes above F4 would lead
  // past U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool is_dropped(std::string_view character) {
  const auto lead = static_cast<unsigned char>(character[0]);
  if (character.size() == 1) return (lead < 0x20 && lead != '\t' && lead != '\n') || lead == 0x7F;
  // U+0080 to U+009F are encoded as C2 80 to C2 9F.
  return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F;
}

}  // namespace

std::optional<FailableMutex::Guard> FailableMutex::lock() {
  // The lock is taken before failed_ is read, so a holder that is just leaving by an exception has
  // set the flag by then.
  Guard guard(*this);
  if (failed_.load()) return std::nullopt;
  return guard;
}

std::string sanitize_text(std::string_view text, std::size_t limit) {
  std::string kept;
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < text.size() && count < limit) {
    std::size_t length = sequence_length(static_cast<unsigned char>(text[at]));
    // Checked before substr, so a sequence cut off by the end of the text is skipped byte by byte.
    if (length == 0 || at + length > text.size()) {
      ++at;  // not UTF-8: skip the stray byte
      continue;
    }
    std::string_view character = text.substr(at, length);
    at += length;
    if (is_dropped(character)) continue;
    kept.append(character);
    // Counts kept characters, not bytes: with limit 2, the characters a, 0x01, é, b give "aé".
    ++count;
  }
  return kept;
}

PendingUpdate pending_update_from(const UpdateRelease& release) {
  return PendingUpdate{release.version, sanitize_text(release.notes.value_or(""), kNotesLimit)};
}

ordered_json to_page_json(const PendingUpdate& update) {
  ordered_json out = ordered_json::object();
  out["version"] = update.version;
  out["notes"] = update.notes;
  return out;
}

ordered_json to_page_json(const std::optional<PendingUpdate>& update) {
  return update ? to_page_json(*update) : ordered_json(nullptr);
}

ordered_json to_page_json(const DesktopUpdateStatus& status) {
  ordered_json out = ordered_json::object();
  out["enabled"] = status.enabled;
  // An absent reason is written as null, so the key is present in each status.
  out["reason"] = status.reason ? ordered_json(*status.reason) : ordered_json(nullptr);
  out["channel"] = status.channel;
  out["currentVersion"] = status.current_version;
  out["busy"] = status.busy;
  out["pending"] = to_page_json(status.pending);
  out["downloaded"] = status.downloaded;
  return out;
}

Outcome<FailableMutex::Guard> updater_state_unavailable(
    std::optional<FailableMutex::Guard> attempt) {
  if (!attempt) return fail("UPDATE_STATE_UNAVAILABLE");
  return std::move(*attempt);
}

std::optional<BusyClaim> BusyClaim::take(DesktopUpdaterState& state) {
  bool expected = false;
  // Test and set are one atomic step, so of two commands starting together only one gets a claim.
  if (!state.busy.compare_exchange_strong(expected, true)) return std::nullopt;
  // Moving the claim into the optional clears the temporary's pointer, so the temporary's
  // destructor leaves the flag set.
  return BusyClaim(state);
}

}  // namespace sorvanta
