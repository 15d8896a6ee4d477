/*
 * Converts text between UTF-16 and UTF-8 and quotes UTF-16 as JSON. Both walks over UTF-16 go
 * through NextCodePoint, which joins surrogate pairs, moves the index on and flags a surrogate
 * without its partner; AppendUtf8 then encodes the code point. The JSON writer heeds that flag,
 * the plain conversion ignores it. The way back decodes bytes and emits units in one loop of its
 * own. Nothing is kept between calls.
 */
#include "platform/utf8.h"

#include <cstdio>

namespace {

bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point at text[*i], a surrogate pair taken as one; *i moves past it.
// *lone tells a surrogate without its partner.
uint32_t NextCodePoint(std::u16string_view text, size_t* i, bool* lone) {
    uint32_t c = text[*i];
    *lone = false;
    if (IsHighSurrogate(c) && *i + 1 < text.size() && IsLowSurrogate(text[*i + 1])) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (text[*i + 1] - 0xDC00);
        ++*i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
        *lone = true;
    }
    ++*i;
    return c;
}

}  // namespace

void AppendUtf8(std::string* out, uint32_t c) {
    if (c < 0x80) {
        out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (c >> 6)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC comes this way and gives the bytes E2 82 AC.
        out->push_back(static_cast<char>(0xE0 | (c >> 12)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xF0 | (c >> 18)));
        out->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    bool lone = false;
    for (size_t i = 0; i < text.size();) AppendUtf8(&out, NextCodePoint(text, &i, &lone));
    return out;
}

std::string Utf16ToUtf8(const char16_t* text, int length) {
    if (!text) return std::string();
    return Utf16ToUtf8(length < 0 ? std::u16string_view(text) : std::u16string_view(text, static_cast<size_t>(length)));
}

void AppendJsonString(std::string* out, std::u16string_view text) {
    out->push_back('"');
    bool lone = false;
    for (size_t i = 0; i < text.size();) {
        const uint32_t c = NextCodePoint(text, &i, &lone);
        if (lone || c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            *out += escape;
        } else if (c == '"' || c == '\\') {
            out->push_back('\\');
            out->push_back(static_cast<char>(c));
        } else {
            AppendUtf8(out, c);
        }
    }
    out->push_back('"');
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        uint32_t c = 0xFFFD;
        // The high bits of the lead byte tell how many bytes follow; 9 marks a byte that cannot
        // lead, such as a stray continuation byte, and fails the test below.
        size_t extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 9;
        if (extra == 0) {
            c = b;
        } else if (extra <= 3 && i + extra < text.size() + 0) {
            // Drops the length marker from the lead byte: with two bytes to follow the mask is
            // 0x0F.
            c = b & (0x3F >> extra);
            bool ok = true;
            for (size_t k = 1; k <= extra; ++k) {
                unsigned char cont = static_cast<unsigned char>(text[i + k]);
                if ((cont & 0xC0) != 0x80) ok = false;
                c = (c << 6) | (cont & 0x3F);
            }
            // Only the lead byte is skipped, so what follows is decoded afresh: E2 41 42 gives
            // U+FFFD, then "AB".
            if (!ok) c = 0xFFFD, extra = 0;
        } else {
            extra = 0;
        }
        i += extra + 1;
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}
