/*
 * Converts text between the platform's UTF-16 strings and the host's UTF-8. DecodeUtf16 reads one
 * character at a time, joining surrogate pairs and turning lone surrogates into U+FFFD. AppendUtf8
 * writes each decoded character as one to four bytes. ToUtf16 goes the other way: it reads lead
 * and continuation bytes and splits characters above U+FFFF back into surrogate pairs.
 */
#include "platform/core/utf.h"

namespace platform {

// The branch is picked by code point size. For example, U+00E9 (< 0x800) takes two bytes:
// 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char32_t DecodeUtf16(const WCHAR* s, int count, int& i) {
    char32_t c = s[i];
    bool high = c >= 0xD800 && c <= 0xDBFF;
    // With count < 0 the string ends at a NUL, so reading s[i + 1] is within bounds: a NUL there
    // is not a low surrogate. Example: 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // U+1F600.
    if (high && (count < 0 || i + 1 < count) && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
        ++i;
        return 0x10000 + ((c - 0xD800) << 10) + (s[i] - 0xDC00);
    }
    return c >= 0xD800 && c <= 0xDFFF ? 0xFFFD : c;  // a lone surrogate stands for nothing
}

std::string ToUtf8(const WCHAR* s, int count) {
    std::string out;
    if (s == nullptr) {
        return out;
    }
    // DecodeUtf16 may advance i past the low half of a pair, so the loop's own ++i moves on to the
    // next character.
    for (int i = 0; count < 0 ? s[i] != 0 : i < count; ++i) {
        AppendUtf8(out, DecodeUtf16(s, count, i));
    }
    return out;
}

std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // Stays U+FFFD, one byte long, when the lead byte matches no form or too few bytes remain,
        // so decoding resumes at the next byte.
        std::uint32_t c = 0xFFFD;
        int len = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < s.size()) {
            c = ((b & 0x1F) << 6) | (s[i + 1] & 0x3F);
            len = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < s.size()) {
            c = ((b & 0x0F) << 12) | ((s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
            len = 3;
        } else if ((b & 0xF8) == 0xF0 && i + 3 < s.size()) {
            c = ((b & 0x07) << 18) | ((s[i + 1] & 0x3F) << 12) | ((s[i + 2] & 0x3F) << 6) |
                (s[i + 3] & 0x3F);
            len = 4;
        }
        i += len;
        // Example: U+1F600 minus 0x10000 is 0xF600, which becomes 0xD800 + 0x3D = 0xD83D and
        // 0xDC00 + 0x200 = 0xDE00.
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

}  // namespace platform
