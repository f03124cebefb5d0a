// Text between the game's UTF-16 and the host's UTF-8, and text layout over surrogate pairs.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/utf.h"
#include "platform/gdi.h"

namespace {

// Characters of one to four UTF-8 bytes (two UTF-16 units from U+10000), at the edges of each
// length, both ways; in a counted string the count ends right after a surrogate pair.
TEST(Utf, CharactersConvertBothWays) {
    const struct {
        const char* utf8;
        std::u16string utf16;
    } cases[] = {
        {"A", u"A"},
        {"\x7F", u"\x7F"},
        {"\xC2\x80", u"\x80"},
        {"\xC3\xA9", u"\xE9"},
        {"\xDF\xBF", u"\x7FF"},
        {"\xE0\xA0\x80", u"\x800"},
        {"\xE2\x82\xAC", u"\x20AC"},
        {"\xEF\xBF\xBF", u"\xFFFF"},
        {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
        {"a\xC3\xA9\xF0\x9F\x8E\xA3z", u"a\xE9\xD83C\xDFA3z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(platform::ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(platform::ToUtf8(c.utf16.c_str()), c.utf8);
        EXPECT_EQ(platform::ToUtf8(c.utf16.data(), static_cast<int>(c.utf16.size())), c.utf8);
    }
}

// What cannot be decoded is U+FFFD (EF BF BD), one for each unit or byte, and decoding goes on.
TEST(Utf, WhatCannotBeDecodedBecomesReplacementCharacters) {
    EXPECT_EQ(platform::ToUtf8(u"A\xDE00"), "A\xEF\xBF\xBD") << "a low surrogate alone";
    EXPECT_EQ(platform::ToUtf8(u"\xD83Dz"), "\xEF\xBF\xBDz") << "a high surrogate alone";
    EXPECT_EQ(platform::ToUtf8(u"\xD83D\xDE00", 1), "\xEF\xBF\xBD") << "a pair cut by the count";
    EXPECT_EQ(platform::ToUtf16("\xE2\x82"), u"\xFFFD\xFFFD") << "a sequence cut short";
    EXPECT_EQ(platform::ToUtf16("\xF0\x9F\x98"), u"\xFFFD\xFFFD\xFFFD");
}

// A surrogate pair is one character to text layout: both its units end where it ends, and a
// width that cuts it fits neither.
TEST(Utf, TextLayoutTakesASurrogatePairAsOneCharacter) {
    const WCHAR text[] = u"a\xD83C\xDFA3z";
    int dx[4] = {}, fit = 0, cut = 0;
    SIZE size{};
    ASSERT_TRUE(GetTextExtentExPointW(GetDC(nullptr), text, 4, 1000, &fit, dx, &size));
    EXPECT_EQ(size.cy, 12) << "the font's ascent and descent at its 11.5-pixel size";
    ASSERT_TRUE(GetTextExtentExPointW(GetDC(nullptr), text, 4, dx[2] - 1, &cut, nullptr, nullptr));
    EXPECT_EQ(fit, 4);
    EXPECT_EQ(cut, 1);
    EXPECT_TRUE(dx[0] < dx[1] && dx[1] == dx[2] && dx[2] < dx[3])
        << dx[0] << " " << dx[1] << " " << dx[2] << " " << dx[3];
}

}  // namespace
