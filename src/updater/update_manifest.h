#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "updater/desktop_updater_state.h"
#include "updater/semantic_version.h"

namespace sorvanta {

struct ManifestOffer {
  UpdateRelease release;
  SemanticVersion version;
};

// Reads the update manifest for one target; nullopt when the text is not such
// a manifest or names no package address and signature for the target.
std::optional<ManifestOffer> read_update_manifest(std::string_view text, const std::string& target);

// RFC 3339 date and time, e.g. "2026-12-01T09:30:00Z" or with an offset and fractions.
bool is_rfc3339_date_time(std::string_view text);

}  // namespace sorvanta
