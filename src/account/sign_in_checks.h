#pragma once

#include <string>
#include <string_view>

#include "core/outcome.h"

namespace sorvanta {

// The address trimmed of Unicode white space and fully lower-cased, or
// "Enter a valid email address".
Outcome<std::string> check_email(std::string_view text);

// The 11 national digits (a leading "+86" removed), or "Enter a valid
// mainland China phone number".
Outcome<std::string> check_mainland_phone(std::string_view text);

// 4 to 12 ASCII digits after trimming, or "Enter a valid verification code".
Outcome<std::string> check_verification_code(std::string_view text);

}  // namespace sorvanta
