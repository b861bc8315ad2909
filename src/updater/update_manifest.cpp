/*
 * Turns manifest text into an offer for one target, or into nothing if a required field is missing
 * or a field has the wrong kind. The version is kept both as text, for matching file names, and
 * parsed, for comparing. The address and signature come from the target's entry under "platforms"
 * or, without such a table, from the top level. A publication date is checked for form but not
 * kept in the offer.
 */
#include "updater/update_manifest.h"

#include "core/json_text.h"

namespace sorvanta {
namespace {

// Reads exactly `count` digits, so "07" gives 7 and "7" fails for a count of 2. On failure `value`
// may hold a partial number or be unset.
bool digits_at(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// The month must be 1 to 12, as it indexes the table. February has 29 days in 2024 and 2000 but 28
// in 1900, which divides by 100 and not by 400.
int days_in_month(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// A JSON text value, absent for a missing key or null; false for any other kind.
bool optional_text(const json& object, const char* key, std::optional<std::string>& out) {
  auto found = object.find(key);
  if (found == object.end() || found->is_null()) return true;
  if (!found->is_string()) return false;
  out = found->get<std::string>();
  return true;
}

// Both fields are checked before either is written, so a failure leaves the release unchanged.
bool package_fields(const json& object, UpdateRelease& release) {
  if (!object.is_object()) return false;
  auto url = object.find("url");
  auto signature = object.find("signature");
  if (url == object.end() || signature == object.end() || !url->is_string() ||
      !signature->is_string()) {
    return false;
  }
  release.url = url->get<std::string>();
  release.signature = signature->get<std::string>();
  return true;
}

}  // namespace

bool is_rfc3339_date_time(std::string_view text) {
  int year, month, day, hour, minute, second;
  // The length test comes before the single characters are read: the fixed part
  // "2026-12-01T09:30:00" has 19 characters, so the last index used is 18.
  if (!digits_at(text, 0, 4, year) || text.size() < 19 || text[4] != '-' ||
      !digits_at(text, 5, 2, month) || text[7] != '-' || !digits_at(text, 8, 2, day) ||
      (text[10] != 'T' && text[10] != 't' && text[10] != ' ') || !digits_at(text, 11, 2, hour) ||
      text[13] != ':' || !digits_at(text, 14, 2, minute) || text[16] != ':' ||
      !digits_at(text, 17, 2, second)) {
    return false;
  }
  // The month is tested before days_in_month uses it. Second 60 is allowed for leap seconds.
  if (month < 1 || month > 12 || day < 1 || day > days_in_month(year, month) || hour > 23 ||
      minute > 59 || second > 60) {
    return false;
  }
  std::size_t at = 19;
  if (at < text.size() && text[at] == '.') {
    const std::size_t start = ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    // A dot needs at least one digit after it, so "09:30:00.Z" is refused.
    if (at == start) return false;
  }
  const std::string_view zone = text.substr(at);
  if (zone == "Z" || zone == "z") return true;
  int offset_hour, offset_minute;
  // A numeric offset has exactly six characters, such as "+05:30", with the hour at 1 and the
  // minutes at 4. A missing zone leaves an empty view and is refused.
  return zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') &&
         digits_at(zone, 1, 2, offset_hour) && zone[3] == ':' &&
         digits_at(zone, 4, 2, offset_minute) && offset_hour <= 23 && offset_minute <= 59;
}

std::optional<ManifestOffer> read_update_manifest(std::string_view text,
                                                  const std::string& target) {
  std::optional<json> document = parse_json(text);
  if (!document || !document->is_object()) return std::nullopt;
  const json& manifest = *document;
  auto version_field = manifest.find("version");
  if (version_field == manifest.end() || !version_field->is_string()) return std::nullopt;
  ManifestOffer offer;
  offer.release.version = version_field->get<std::string>();
  offer.release.target = target;
  auto version = parse_semantic_version(offer.release.version);
  // Without a readable version the offer could not be compared with the running program.
  if (!version) return std::nullopt;
  offer.version = std::move(*version);
  std::optional<std::string> pub_date;
  if (!optional_text(manifest, "notes", offer.release.notes) ||
      !optional_text(manifest, "pub_date", pub_date) ||
      (pub_date && !is_rfc3339_date_time(*pub_date))) {
    return std::nullopt;
  }
  auto platforms = manifest.find("platforms");
  // A null "platforms" counts as absent and falls back to the top-level fields.
  if (platforms != manifest.end() && !platforms->is_null()) {
    if (!platforms->is_object()) return std::nullopt;
    auto entry = platforms->find(target);
    // Once a table exists, a missing target ends the reading; the top-level address is not tried,
    // since it is not tied to this target.
    if (entry == platforms->end() || !package_fields(*entry, offer.release)) return std::nullopt;
  } else if (!package_fields(manifest, offer.release)) {
    return std::nullopt;
  }
  return offer;
}

}  // namespace sorvanta
