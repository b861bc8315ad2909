/*
 * Reads minisign public keys and signatures from text and checks a signature against data. Both
 * parsers split the text into lines, decode the base64 lines strictly and copy fixed slices into
 * arrays, so the verifier works on fields of known size. Anything out of place ends parsing with
 * nullopt. Verification then takes two Ed25519 checks with the same key: one over the data or its
 * hash, one over the first signature joined with the trusted comment.
 */
#include "updater/minisign.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/unicode_text.h"

namespace sorvanta {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

int base64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Splits at line feeds, dropping a carriage return before each.
std::vector<std::string_view> split_lines(std::string_view text) {
  // The views point into the caller's buffer and last no longer than it does. A final line feed
  // adds no empty line: "a\r\nb\n" gives "a" and "b".
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// Reads N bytes without looking at the length of `from`, so callers must check the decoded size
// first.
template <std::size_t N>
void copy_bytes(std::array<std::uint8_t, N>& out, std::string_view from) {
  std::memcpy(out.data(), from.data(), N);
}

}  // namespace

// Four characters make a 24-bit group, which yields up to three bytes. "QQ==" has the values 16
// and 16, so the group is 0x410000 and the single byte 0x41; "QR==" leaves 0x1000 in the low bits
// and is refused. Empty text decodes to an empty string.
std::optional<std::string> decode_base64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    const bool last = at + 4 == text.size();
    int values[4];
    int padding = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = text[at + i];
      // Padding counts only in the last two places of the final group; a "=" anywhere else reaches
      // base64_value and is refused.
      if (c == '=' && last && i >= 2) {
        values[i] = 0;
        ++padding;
        continue;
      }
      if (padding > 0) return std::nullopt;  // data after padding
      values[i] = base64_value(c);
      if (values[i] < 0) return std::nullopt;
    }
    const std::uint32_t group = (static_cast<std::uint32_t>(values[0]) << 18) |
                                (static_cast<std::uint32_t>(values[1]) << 12) |
                                (static_cast<std::uint32_t>(values[2]) << 6) |
                                static_cast<std::uint32_t>(values[3]);
    // Bits below the last whole byte must be zero.
    if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0)) {
      return std::nullopt;
    }
    out.push_back(static_cast<char>((group >> 16) & 0xFF));
    if (padding < 2) out.push_back(static_cast<char>((group >> 8) & 0xFF));
    if (padding < 1) out.push_back(static_cast<char>(group & 0xFF));
  }
  return out;
}

std::optional<std::string> decode_base64_text(std::string_view text) {
  auto decoded = decode_base64(trim_unicode_space(text));
  if (!decoded || !is_valid_utf8(*decoded)) return std::nullopt;
  return decoded;
}

std::optional<MinisignPublicKey> parse_minisign_public_key(std::string_view file_text) {
  std::vector<std::string_view> lines = split_lines(file_text);
  if (lines.size() < 2 || !lines[0].starts_with(kUntrustedPrefix)) return std::nullopt;
  auto raw = decode_base64(trim_unicode_space(lines[1]));
  // 2 algorithm bytes, 8 of key id and 32 of key make 42. The key must say "Ed" even when it is
  // used to check "ED" signatures.
  if (!raw || raw->size() != 42 || raw->substr(0, 2) != "Ed") return std::nullopt;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (!trim_unicode_space(lines[i]).empty()) return std::nullopt;
  }
  MinisignPublicKey key;
  copy_bytes(key.key_id, std::string_view(*raw).substr(2, 8));
  copy_bytes(key.key, std::string_view(*raw).substr(10, 32));
  return key;
}

std::optional<MinisignSignature> parse_minisign_signature(std::string_view file_text) {
  std::vector<std::string_view> lines = split_lines(file_text);
  if (lines.size() < 4 || !lines[0].starts_with(kUntrustedPrefix) ||
      !lines[2].starts_with(kTrustedPrefix)) {
    return std::nullopt;
  }
  for (std::size_t i = 4; i < lines.size(); ++i) {
    if (!trim_unicode_space(lines[i]).empty()) return std::nullopt;
  }
  auto raw = decode_base64(trim_unicode_space(lines[1]));
  auto global = decode_base64(trim_unicode_space(lines[3]));
  // 2 algorithm bytes, 8 of key id and 64 of signature make 74; the global signature stands alone
  // with its 64.
  if (!raw || raw->size() != 74 || !global || global->size() != 64) return std::nullopt;
  MinisignSignature signature;
  const std::string_view algorithm = std::string_view(*raw).substr(0, 2);
  if (algorithm == "ED") {
    signature.prehashed = true;
  } else if (algorithm != "Ed") {
    return std::nullopt;
  }
  copy_bytes(signature.key_id, std::string_view(*raw).substr(2, 8));
  copy_bytes(signature.signature, std::string_view(*raw).substr(10, 64));
  // Kept untrimmed, because the global signature covers these exact bytes.
  signature.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
  copy_bytes(signature.global_signature, *global);
  return signature;
}

bool minisign_verifies(const MinisignPublicKey& key, const MinisignSignature& signature,
                       std::span<const std::uint8_t> data) {
  // sodium_init answers 1 when the library is already set up, so only a negative value is an
  // error.
  if (sodium_init() < 0 || key.key_id != signature.key_id) return false;
  std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
  const std::uint8_t* message = data.data();
  std::size_t message_size = data.size();
  if (signature.prehashed) {
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    message = digest.data();
    message_size = digest.size();
  }
  if (crypto_sign_verify_detached(signature.signature.data(), message, message_size,
                                  key.key.data()) != 0) {
    return false;
  }
  // The global signature covers the 64 signature bytes followed by the comment without its prefix,
  // which ties the comment to this one signature.
  std::vector<std::uint8_t> global(signature.signature.begin(), signature.signature.end());
  global.insert(global.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  return crypto_sign_verify_detached(signature.global_signature.data(), global.data(),
                                     global.size(), key.key.data()) == 0;
}

}  // namespace sorvanta
