#pragma once

#include <string>
#include <string_view>

namespace sorvanta {

// Removes characters of the Unicode White_Space set from both ends of UTF-8
// text (U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A,
// U+2028, U+2029, U+202F, U+205F, U+3000). Stops at an ill-formed sequence.
std::string_view trim_unicode_space(std::string_view text);

// True when the bytes are well-formed UTF-8: no overlong forms, no surrogates,
// nothing past U+10FFFF, no sequence cut short.
bool is_valid_utf8(std::string_view bytes);

// True when the UTF-8 text holds a White_Space character anywhere.
bool contains_unicode_space(std::string_view text);

}  // namespace sorvanta
