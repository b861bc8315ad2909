/*
 * Turns what a person typed while signing in into the exact text sent on, or into a failure with a
 * message to show. Each check trims Unicode white space first, then tests the rest and returns the
 * cleaned copy, so callers should pass on the result and not their own input. The checks share no
 * state and can run in any order.
 */
#include "account/sign_in_checks.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "core/unicode_text.h"

namespace sorvanta {
namespace {

// Counted in UTF-8 bytes, not characters, because it is compared with std::string::size().
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kPhoneDigits = 11;
constexpr std::size_t kMinCodeDigits = 4;
constexpr std::size_t kMaxCodeDigits = 12;

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Full Unicode lower-case mapping, independent of the user's locale (so the
// final-sigma rule applies, and no Turkish dotless i appears).
std::string lower_case(std::string_view text) {
  icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  wide.toLower(icu::Locale::getRoot());
  std::string out;
  wide.toUTF8String(out);
  return out;
}

}  // namespace

Outcome<std::string> check_email(std::string_view text) {
  // Lower-casing comes before the length test because it can change the byte count: U+0130 takes
  // two bytes, its lower-case form three.
  const std::string email = lower_case(trim_unicode_space(text));
  const Failure refused = fail("Enter a valid email address");
  if (email.size() > kMaxEmailBytes) return refused;
  const std::size_t at = email.find('@');
  if (at == std::string::npos || email.find('@', at + 1) != std::string::npos) return refused;
  const std::string_view local = std::string_view(email).substr(0, at);
  const std::string_view domain = std::string_view(email).substr(at + 1);
  if (local.empty() || domain.empty() || domain.find('.') == std::string_view::npos) {
    return refused;
  }
  // Trimming cleared just the ends, so this catches blanks inside the address.
  if (contains_unicode_space(email)) return refused;
  return email;
}

Outcome<std::string> check_mainland_phone(std::string_view text) {
  std::string_view national = trim_unicode_space(text);
  if (national.starts_with("+86")) national.remove_prefix(3);
  // The length test must stay first: it guards the indexing and begin() + 2. A "+86" entry of 14
  // characters leaves 11 here.
  const bool valid = national.size() == kPhoneDigits && national[0] == '1' && national[1] >= '3' &&
                     national[1] <= '9' &&
                     std::all_of(national.begin() + 2, national.end(), is_ascii_digit);
  if (!valid) return fail("Enter a valid mainland China phone number");
  return std::string(national);
}

Outcome<std::string> check_verification_code(std::string_view text) {
  const std::string_view code = trim_unicode_space(text);
  const bool valid = code.size() >= kMinCodeDigits && code.size() <= kMaxCodeDigits &&
                     std::all_of(code.begin(), code.end(), is_ascii_digit);
  if (!valid) return fail("Enter a valid verification code");
  return std::string(code);
}

}  // namespace sorvanta
