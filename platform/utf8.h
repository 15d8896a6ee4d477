// Text between UTF-16 and UTF-8, and UTF-16 as a JSON string: the one copy the
// device layer, the game and the text compiler share. It needs nothing else of
// the device layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One code point (up to 0x10FFFF) as UTF-8.
void AppendUtf8(std::string* out, uint32_t codePoint);
// UTF-16 as UTF-8: a surrogate pair becomes its one code point; a lone
// surrogate is written as if it were a character (three bytes). `length` -1:
// up to the terminating 0. A null text gives "".
std::string Utf16ToUtf8(const char16_t* text, int length = -1);
std::string Utf16ToUtf8(std::u16string_view text);
// UTF-8 as UTF-16; a malformed sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);
// UTF-16 as a quoted JSON string: '"' and '\' escaped, control characters and
// lone surrogates as \u escapes, everything else as UTF-8.
void AppendJsonString(std::string* out, std::u16string_view text);
