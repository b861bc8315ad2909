/*
 * Decides whether this build can update itself and for which target. The public key, the
 * package-type marker and the transport flags are judged separately, and the first failing one
 * gives the reason shown to the page. The update commands go through update_target, which turns
 * any such reason into one error code, so both views rest on the same tests.
 */
#include "updater/updater_availability.h"

#include <array>

#include "core/unicode_text.h"
#include "updater/bundle_type_marker.h"

namespace sorvanta {
namespace {

constexpr std::size_t kKeyTextLimit = 16384;
constexpr std::size_t kMarkerLength = 27;

// Each flag is listed in camel case and with hyphens, as a section may use either spelling.
constexpr std::array<std::string_view, 6> kDangerousFlags = {
    "dangerousInsecureTransportProtocol", "dangerousAcceptInvalidCerts",
    "dangerousAcceptInvalidHostnames",    "dangerous-insecure-transport-protocol",
    "dangerous-accept-invalid-certs",     "dangerous-accept-invalid-hostnames"};

// Goes through the decoded key file line by line, ignoring a trailing carriage return and outer
// spaces, so the placeholder is found below a comment line too. The last line needs no newline.
bool holds_placeholder(std::string_view file_text) {
  while (true) {
    const std::size_t end = file_text.find('\n');
    std::string_view line = file_text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (trim_unicode_space(line) == kPlaceholderKeyLine) return true;
    if (end == std::string_view::npos) return false;
    file_text.remove_prefix(end + 1);
  }
}

// A section that is not an object, such as null, asks for nothing, and a flag counts only when it
// is the boolean true.
bool asks_unsafe_transport(const json& section) {
  if (!section.is_object()) return false;
  for (std::string_view flag : kDangerousFlags) {
    auto found = section.find(std::string(flag));
    if (found != section.end() && found->is_boolean() && found->get<bool>()) return true;
  }
  return false;
}

}  // namespace

Outcome<MinisignPublicKey> parse_update_key(std::string_view key_text) {
  if (key_text.empty() || key_text.size() > kKeyTextLimit) return fail("UPDATE_KEY_INVALID");
  auto file_text = decode_base64_text(key_text);
  if (!file_text) return fail("UPDATE_KEY_INVALID");
  auto key = parse_minisign_public_key(*file_text);
  if (!key) return fail("UPDATE_KEY_INVALID");
  return *key;
}

bool updater_key_usable(std::string_view key_text) {
  auto file_text = decode_base64_text(key_text);
  // The placeholder is tested separately so that it is refused whether or not it would parse as a
  // key.
  if (!file_text || holds_placeholder(*file_text)) return false;
  return parse_update_key(key_text).ok();
}

// The marker must have exactly 27 bytes; the last three, from index 24, name the package type.
// Other codes give no target, which is later reported as "platformUnsupported".
std::optional<std::string> bundle_target_key(std::string_view marker) {
  if (marker.size() != kMarkerLength || !marker.starts_with(bundle_type_marker_prefix())) {
    return std::nullopt;
  }
  const std::string_view code = marker.substr(kMarkerLength - 3);
  if (code == "MSI") return std::string(kTargetMsi);
  if (code == "NSS") return std::string(kTargetNsis);
  return std::nullopt;
}

std::optional<std::string> updater_unavailable_reason(const UpdaterRuntime& runtime) {
  const bool key_usable = updater_key_usable(runtime.public_key);
  const std::optional<std::string> target = bundle_target_key(runtime.bundle_marker);
  const bool unsafe = asks_unsafe_transport(runtime.updater_section);
  // The order matters when several tests fail: a build with neither a usable key nor a known
  // marker reports "notConfigured".
  if (!key_usable) return "notConfigured";
  if (!target) return "platformUnsupported";
  if (unsafe) return "unsafeConfiguration";
  return std::nullopt;
}

Outcome<std::string> update_target(const UpdaterRuntime& runtime) {
  if (updater_unavailable_reason(runtime)) return fail("UPDATE_UNAVAILABLE");
  // The target is present here, because a marker without one would have given a reason above.
  return *bundle_target_key(runtime.bundle_marker);
}

}  // namespace sorvanta
