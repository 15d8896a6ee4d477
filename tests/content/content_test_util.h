// Small readers for the content checks: BMP headers and pixels, resource
// lookup.
#pragma once

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi_internal.h"
#include "platform/platform.h"

// Turns BMP bytes into rows of RGB pixels and finds embedded resources by type and id, so that
// checks can compare content with fixed expectations. DecodeBmp takes bytes from a FindEmbedded
// entry or from ReadWholeFile and reports success through ok. CountColour then counts exact
// matches among the decoded pixels.
struct Pixel {
    uint8_t r, g, b;
    bool operator==(const Pixel&) const = default;
};

inline constexpr Pixel kKeyPink{255, 204, 255};
inline constexpr Pixel kKeyPinkAlt{254, 203, 254};

struct DecodedBmp {
    bool ok = false;
    int width = 0, height = 0, bits = 0;
    std::vector<Pixel> pixels;   // top row first
    Pixel at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

inline uint32_t ReadLe32(const unsigned char* p) {
    // The top byte is widened to unsigned first, since a byte of 128 or more shifted by 24 would
    // reach int's sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// An uncompressed 24- or 32-bit BMP as the game reads it: the header is
// checked here, the pixels come from the device layer's own decoder.
inline DecodedBmp DecodeBmp(const unsigned char* data, size_t size) {
    DecodedBmp out;
    if (size < 54 || data[0] != 'B' || data[1] != 'M')
        return out;
    int bits = data[28] | (data[29] << 8);
    uint32_t compression = ReadLe32(data + 30);
    if ((bits != 24 && bits != 32) || (compression != 0 && compression != 3))
        return out;
    const GdiHandle bitmap = LoadBitmapFromMemory(data, size);
    const GdiObject* object = FindGdiObject(bitmap, GdiKind::Bitmap);
    if (object == nullptr)
        return out;
    out.width = object->surface.width;
    out.height = object->surface.height;
    out.bits = bits;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height);
    for (size_t i = 0; i < out.pixels.size(); ++i) {
        const uint32_t p = object->surface.pixels[i];
        out.pixels[i] = {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
    }
    DeleteGdiObject(bitmap);
    out.ok = true;
    return out;
}

inline std::vector<unsigned char> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline const EmbeddedResource* FindEmbedded(const char* type, int id) {
    // A track and a sound of the same number share an id, so the type must match as well.
    for (int i = 0; i < g_embeddedResourceCount; ++i)
        if (g_embeddedResources[i].id == id && std::strcmp(g_embeddedResources[i].type, type) == 0)
            return &g_embeddedResources[i];
    return nullptr;
}

inline int CountColour(const DecodedBmp& bmp, Pixel colour) {
    int n = 0;
    for (const Pixel& p : bmp.pixels)
        n += p == colour;
    return n;
}

// The resource id of track or sound n: 129 + the place of n's text among
// "1".."39" sorted as text.
inline int ExpectedAudioId(int n) {
    static const int kOrder[39] = {1,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 2,  20, 21, 22, 23, 24, 25, 26, 27,
                                   28, 29, 3,  30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 4,  5,  6,  7,  8,  9};
    for (int i = 0; i < 39; ++i)
        if (kOrder[i] == n)
            return 129 + i;
    return -1;
}
