// Pictures of surfaces for tests and headless runs: 8-bit RGB PNG files.
#include <png.h>

#include <cstring>

#include "gdi_internal.h"

// Repacks a surface's 32-bit pixels into tight RGB triples and hands them to libpng's simplified
// writer, returning false for an empty surface, a null path or a failed write.
bool WriteSurfacePng(const Surface& surface, const char* path) {
    if (!path || !surface.pixels || surface.width <= 0 || surface.height <= 0) return false;
    std::vector<uint8_t> rgb(static_cast<size_t>(surface.width) * surface.height * 3);
    for (size_t i = 0, n = static_cast<size_t>(surface.width) * surface.height; i < n; ++i) {
        uint32_t p = surface.pixels[i];
        // Red sits in the high colour byte: 0x00102030 becomes 0x10, 0x20, 0x30, and the top byte
        // is dropped.
        rgb[i * 3] = static_cast<uint8_t>(p >> 16);
        rgb[i * 3 + 1] = static_cast<uint8_t>(p >> 8);
        rgb[i * 3 + 2] = static_cast<uint8_t>(p);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width);
    image.height = static_cast<png_uint_32>(surface.height);
    image.format = PNG_FORMAT_RGB;
    // The positive row stride means the first row in memory is the top one.
    int ok = png_image_write_to_file(&image, path, 0, rgb.data(), surface.width * 3, nullptr);
    png_image_free(&image);
    return ok != 0;
}
