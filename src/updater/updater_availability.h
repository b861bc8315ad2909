#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/config.h"
#include "core/outcome.h"
#include "updater/minisign.h"
#include "updater/updater_runtime.h"

namespace sorvanta {

// A fixed example key line that stands for "no key set"; no real build uses it.
inline constexpr std::string_view kPlaceholderKeyLine =
    "RWQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";

inline constexpr std::string_view kTargetMsi = "windows-x86_64-msi";
inline constexpr std::string_view kTargetNsis = "windows-x86_64-nsis";

// Decodes the base64 text of a minisign public-key file; "UPDATE_KEY_INVALID" otherwise.
Outcome<MinisignPublicKey> parse_update_key(std::string_view key_text);

// False for an unparsable key or one that is the placeholder.
bool updater_key_usable(std::string_view key_text);

// The update target named by the package-type marker, if the packager set one.
std::optional<std::string> bundle_target_key(std::string_view marker);

// "notConfigured", "platformUnsupported" or "unsafeConfiguration", in that order of testing.
std::optional<std::string> updater_unavailable_reason(const UpdaterRuntime& runtime);

// The target key, or "UPDATE_UNAVAILABLE".
Outcome<std::string> update_target(const UpdaterRuntime& runtime);

}  // namespace sorvanta
