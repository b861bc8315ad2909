#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/outcome.h"

namespace sorvanta {

// An Ed25519 public key with the 8-byte id minisign gives it.
struct MinisignPublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct MinisignSignature {
  bool prehashed = false;  // "ED": signs the BLAKE2b-512 of the data; "Ed": the data itself
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};
};

// Trims Unicode white space, then decodes standard padded base64 into UTF-8
// text; nullopt on any failure.
std::optional<std::string> decode_base64_text(std::string_view text);

// Strict standard base64 (padding required, no stray bits).
std::optional<std::string> decode_base64(std::string_view text);

// Parses the text of a minisign public-key file (comment line, key line).
std::optional<MinisignPublicKey> parse_minisign_public_key(std::string_view file_text);

// Parses the text of a minisign signature file (four lines).
std::optional<MinisignSignature> parse_minisign_signature(std::string_view file_text);

// Checks the data signature and the trusted comment's global signature.
bool minisign_verifies(const MinisignPublicKey& key, const MinisignSignature& signature,
                       std::span<const std::uint8_t> data);

}  // namespace sorvanta
