// Embedded resources by type and id, the program's own path, the random
// generator and text conversions.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core.h"

// Serves lookups and conversions that need no window or display. A resource is found by a linear
// search of the embedded table, where the first entry with the same id and type wins; data and
// size may each be null if not wanted. The program's path comes from the system as UTF-8 and
// passes through Utf8ToUtf16 on its way to the caller. SeedRandom and Random15 share one state
// word, so the sequence depends on the last seed and the number of draws since.
bool FindResourceData(InstanceHandle instance, const char* type, int id, const unsigned char** data, size_t* size) {
    if (!type) return false;
    for (int i = 0; i < g_embeddedResourceCount; ++i) {
        const EmbeddedResource& r = g_embeddedResources[i];
        if (r.id == id && r.type && std::strcmp(r.type, type) == 0) {
            if (data) *data = r.data;
            if (size) *size = r.size;
            return r.data != nullptr;
        }
    }
    return false;
}

// Returns the length without the closing zero, at most capacity - 1. If the link cannot be read,
// the buffer gets an empty string and the result is 0.
int GetProgramFilePath(char16_t* buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    char path[4096];
    // readlink writes no closing zero, so one byte is kept free for it.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n < 0) n = 0;
    path[n] = 0;
    std::u16string wide = Utf8ToUtf16(path);
    int length = static_cast<int>(std::min<size_t>(wide.size(), static_cast<size_t>(capacity - 1)));
    std::memcpy(buffer, wide.data(), static_cast<size_t>(length) * sizeof(char16_t));
    buffer[length] = 0;
    return length;
}

// The classic 15-bit generator: values 0..32767, as the game's arithmetic
// (value * n >> 15) expects.
static uint32_t randomState = 1;

void SeedRandom(uint32_t seed) {
    // A seed from the command line beats the caller's, which makes a run repeatable.
    const PlatformOptions& options = CurrentOptions();
    randomState = options.seedGiven ? options.seed : seed;
}

int Random15() {
    // Unsigned arithmetic wraps at 2^32 by definition. From state 1 the next state is 1103527590,
    // and dividing by 65536 gives 16838 as the first value.
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int>((randomState / 65536u) % 32768u);
}

std::string Utf16ToUtf8(const char16_t* text, int length) {
    std::string out;
    if (!text) return out;
    // A negative length means the text ends at its first zero.
    size_t n = length < 0 ? std::char_traits<char16_t>::length(text) : static_cast<size_t>(length);
    for (size_t i = 0; i < n; ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written
            // below as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        uint32_t c = 0xFFFD;
        // The lead byte tells how many bytes follow; 9 marks a byte that cannot start a character.
        size_t extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 9;
        if (extra == 0) {
            c = b;
        } else if (extra <= 3 && i + extra < text.size() + 0) {
            c = b & (0x3F >> extra);
            bool ok = true;
            for (size_t k = 1; k <= extra; ++k) {
                unsigned char cont = static_cast<unsigned char>(text[i + k]);
                if ((cont & 0xC0) != 0x80) ok = false;
                c = (c << 6) | (cont & 0x3F);
            }
            // Only the lead byte is skipped, and the bytes after it are read afresh: C3 28 gives
            // U+FFFD and then "(".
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
