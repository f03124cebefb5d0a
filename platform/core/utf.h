// Conversions between the platform's UTF-16 strings and the host's UTF-8.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform {

// The character at unit i of s (count units, or up to a NUL when count < 0), a surrogate pair
// joined; a lone surrogate is U+FFFD. Leaves i at the character's last unit.
char32_t DecodeUtf16(const WCHAR* s, int count, int& i);
// Appends one Unicode character (at most U+10FFFF, no surrogate) in UTF-8.
void AppendUtf8(std::string& out, char32_t c);
std::string ToUtf8(const WCHAR* s, int count = -1);
std::u16string ToUtf16(const std::string& s);

}  // namespace platform
