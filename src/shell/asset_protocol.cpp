/*
 * Turns a requested address into a response from the embedded table. answer_asset_request reduces
 * the address to a path, tries up to four keys in order, decompresses the first usable stream and
 * picks a content type from the key and the decoded bytes. HTML pages also get a policy that lists
 * the hashes of the injected scripts, in the form script_hash_source produces. The functions share
 * no state, and a failed lookup or decode shows as an empty optional until the last key has been
 * tried.
 */
#include "shell/asset_protocol.h"

#include <brotli/decode.h>
#include <sodium.h>

#include <array>
#include <memory>

namespace sorvanta {
namespace {

// Bounds both the input slices given to the decoder and its output buffer.
constexpr std::size_t kChunk = 4096;

// Gives -1 for anything but a hex digit, which tells percent_decode to leave the "%" as it is.
int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%XY" becomes the byte XY; a "%" not followed by two hex digits stays.
std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text: for "%4" at the end, 0 + 2 < 2 fails and the "%" is
    // copied unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = hex_value(text[i + 1]);
      int lo = hex_value(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out.push_back(static_cast<char>(hi * 16 + lo));
        // Skips the two digits, and the loop's own step skips the "%". Decoded bytes are not
        // looked at again, so "%2541" becomes "%41", not "A".
        i += 2;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The words are views into the text and live no longer than it does; runs of spaces give no empty
// words.
std::vector<std::string_view> split_words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    std::size_t end = text.find(' ');
    std::string_view word = text.substr(0, end);
    if (!word.empty()) words.push_back(word);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return words;
}

std::string script_src_directive(std::string_view directive,
                                 std::span<const std::string> script_hashes) {
  std::vector<std::string_view> words = split_words(directive);
  bool has_self = false;
  // Starts at 1 because words[0] is the directive's name. The caller passes a trimmed, non-empty
  // directive, so that word exists.
  for (std::size_t i = 1; i < words.size(); ++i) has_self = has_self || words[i] == "'self'";
  std::string out(words.front());
  if (!has_self) out += " 'self'";
  for (std::size_t i = 1; i < words.size(); ++i) {
    out += ' ';
    out += words[i];
  }
  for (const std::string& hash : script_hashes) {
    out += ' ';
    out += hash;
  }
  return out;
}

}  // namespace

std::string asset_path_of(std::string_view uri, std::string_view origin) {
  // Cut before decoding, so an encoded "%3F" stays part of the path instead of starting a query.
  std::string_view address = uri.substr(0, uri.find_first_of("?#"));
  std::string_view path;
  // An address outside the origin leaves the path empty, and answer_asset_request then looks for
  // index.html.
  if (address.starts_with(origin) &&
      (address.size() == origin.size() || address[origin.size()] == '/')) {
    path = address.substr(origin.size());
  }
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percent_decode(path);
  // The candidate keys add their own leading "/", so "/assets/a.js" has to come back as
  // "assets/a.js".
  if (decoded.starts_with('/')) decoded.erase(0, 1);
  return decoded;
}

std::optional<std::string> brotli_decode(std::span<const std::uint8_t> stream) {
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;
  std::string out;
  out.reserve(stream.size());
  std::array<std::uint8_t, kChunk> buffer;
  std::size_t offset = 0;
  BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT;
  while (true) {
    std::size_t in_size = std::min(kChunk, stream.size() - offset);
    const std::uint8_t* in = stream.data() + offset;
    std::size_t available_in = in_size;
    // One slice of input can fill the output buffer many times, so the decoder is drained before
    // more input is offered.
    do {
      std::uint8_t* next_out = buffer.data();
      std::size_t available_out = buffer.size();
      result = BrotliDecoderDecompressStream(decoder.get(), &available_in, &in, &available_out,
                                             &next_out, nullptr);
      out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - available_out);
    } while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT);
    // available_in is what the decoder left unread, so offset counts consumed bytes only. On
    // success it marks the end of the stream, which the trailing-bytes check relies on.
    offset += in_size - available_in;
    if (result == BROTLI_DECODER_RESULT_SUCCESS) break;
    if (result == BROTLI_DECODER_RESULT_ERROR) return std::nullopt;
    if (offset >= stream.size()) return std::nullopt;  // truncated
  }
  // Trailing bytes after the end of the stream mean the entry is damaged.
  if (offset != stream.size()) return std::nullopt;
  return out;
}

std::string asset_content_type(std::string_view key, std::string_view bytes) {
  // SVG is text without a signature, so its extension decides first. For the pictures below the
  // bytes outrank the extension: a JPEG stored as "a.png" is sent as image/jpeg.
  if (key.ends_with(".svg")) return "image/svg+xml";
  if (bytes.starts_with("\xFF\xD8\xFF")) return "image/jpeg";
  if (bytes.starts_with("\x89PNG\r\n\x1A\n")) return "image/png";
  // "RIFF", four other bytes and "WEBP" make 12; the size check also keeps substr(8, 4) from
  // throwing on short input.
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") {
    return "image/webp";
  }
  std::size_t dot = key.rfind('.');
  if (dot == std::string_view::npos) return "application/octet-stream";
  std::string_view extension = key.substr(dot + 1);
  if (extension == "js") return "text/javascript";
  if (extension == "css") return "text/css";
  if (extension == "json") return "application/json";
  if (extension == "html") return "text/html";
  return "application/octet-stream";
}

// With one hash H, "default-src 'self'; script-src x" becomes "default-src 'self'; script-src
// 'self' x H".
std::string page_content_security_policy(std::string_view policy,
                                         std::span<const std::string> script_hashes) {
  std::string out;
  bool has_script_src = false;
  while (!policy.empty()) {
    std::size_t end = policy.find(';');
    std::string_view directive = trim(policy.substr(0, end));
    policy.remove_prefix(end == std::string_view::npos ? policy.size() : end + 1);
    if (directive.empty()) continue;
    if (!out.empty()) out += "; ";
    // Compares the whole first word, so "script-src-elem" passes through unchanged.
    if (split_words(directive).front() == "script-src") {
      has_script_src = true;
      out += script_src_directive(directive, script_hashes);
    } else {
      out += directive;
    }
  }
  // Without script-src a browser falls back to default-src, which would not list the hashes, so
  // the directive is added.
  if (!has_script_src) {
    if (!out.empty()) out += "; ";
    out += script_src_directive("script-src", script_hashes);
  }
  return out;
}

std::string script_hash_source(std::string_view script) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest;
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(script.data()),
                     script.size());
  std::array<char,
             sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)>
      base64;
  // 32 digest bytes give 44 characters; the buffer has one more for the terminating null, which
  // the string built below depends on.
  sodium_bin2base64(base64.data(), base64.size(), digest.data(), digest.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-" + std::string(base64.data()) + "'";
}

Outcome<AssetResponse> answer_asset_request(const AssetTable& table, const AssetPolicy& policy,
                                            std::string_view uri) {
  std::string path = asset_path_of(uri, policy.origin);
  if (path.empty()) path = "index.html";
  // For "about" the keys are "/about", "/about.html", "/about/index.html" and "/index.html"; the
  // last one answers an unknown path with the start page.
  const std::string candidates[] = {"/" + path, "/" + path + ".html", "/" + path + "/index.html",
                                    "/index.html"};
  for (const std::string& key : candidates) {
    auto stream = find_asset(table, key);
    if (!stream) continue;
    auto body = brotli_decode(*stream);
    if (!body) continue;
    AssetResponse response;
    response.key = key;
    response.content_type = asset_content_type(key, *body);
    response.body = std::move(*body);
    response.allow_origin = policy.origin;
    // Tests the key that was found, not the path asked for, so "/about" served from "/index.html"
    // still gets its policy.
    if (key.ends_with(".html")) {
      response.content_security_policy =
          page_content_security_policy(policy.release_csp, policy.script_hashes);
    }
    return response;
  }
  return fail("no embedded asset for " + std::string(uri));
}

}  // namespace sorvanta
