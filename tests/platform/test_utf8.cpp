// The one UTF-16 to UTF-8 encoder and the JSON strings of the state line.
#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace {

struct Case {
    std::u16string text;
    std::string utf8;
    std::string json;
};

const Case CASES[] = {
    {u"Ab", "Ab", "\"Ab\""},
    {u"\u00e9", "\xc3\xa9", "\"\xc3\xa9\""},
    {u"\u20ac", "\xe2\x82\xac", "\"\xe2\x82\xac\""},
    // a surrogate pair is one code point, four bytes
    {std::u16string{char16_t(0xD83D), char16_t(0xDE00)}, "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
    // a lone surrogate: three bytes as it stands, an escape in JSON
    {std::u16string{char16_t(0xD83D), u'x'}, "\xed\xa0\xbdx", "\"\\ud83dx\""},
    {std::u16string{char16_t(0xDE00)}, "\xed\xb8\x80", "\"\\ude00\""},
    {u"a\"b\\c\n", "a\"b\\c\n", "\"a\\\"b\\\\c\\u000a\""},
};

TEST(Utf8, EncodesPairsAsOneCodePointAndEscapesJson) {
    for (const Case& c : CASES) {
        EXPECT_EQ(Utf16ToUtf8(c.text), c.utf8);
        EXPECT_EQ(Utf16ToUtf8(c.text.c_str(), static_cast<int>(c.text.size())), c.utf8);
        std::string json;
        AppendJsonString(&json, c.text);
        EXPECT_EQ(json, c.json);
    }
}

TEST(Utf8, NullAndTerminatedTexts) {
    EXPECT_EQ(Utf16ToUtf8(nullptr), "");
    EXPECT_EQ(Utf16ToUtf8(u"ab\0cd"), "ab");
    EXPECT_EQ(Utf8ToUtf16("\xf0\x9f\x98\x80"), (std::u16string{char16_t(0xD83D), char16_t(0xDE00)}));
}

}  // namespace
