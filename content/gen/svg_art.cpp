/*
 * Draws an SVG onto a cairo surface through librsvg and converts the result pixel by pixel into an
 * Image. Partial coverage has to be settled on the way, since the output holds plain Rgb: it is
 * blended into black or cut at half. Both routes pass drawn colours through OffKey, so kKey comes
 * out just where a keyed picture is under half covered.
 */
#include "content/gen/svg_art.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <sys/stat.h>

#include <cstdint>

bool FileExists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// A colour that is one of the keys only by chance moves off it.
Rgb OffKey(Rgb c) {
    if (c == kKey || c == kKeyAlt)
        c.g = static_cast<uint8_t>(c.g - 8);
    return c;
}

// cairo keeps colours premultiplied by coverage: divide it out, rounding.
uint8_t Unpremultiply(uint32_t value, uint32_t alpha) {
    // Alpha must be non-zero; the caller passes 128 or more. Value 64 at alpha 128 gives (16320 +
    // 64) / 128 = 128.
    uint32_t v = (value * 255 + alpha / 2) / alpha;
    return static_cast<uint8_t>(v > 255 ? 255 : v);
}

}  // namespace

bool RenderSvgPicture(const std::string& path, int width, int height, bool keyed, Image* out, std::string* error) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &gerror);
    if (!handle) {
        *error = gerror ? gerror->message : "cannot read it";
        if (gerror)
            g_error_free(gerror);
        return false;
    }
    rsvg_handle_set_dpi(handle, 96.0);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    if (!ok) {
        *error = gerror ? gerror->message : "cannot render it";
        if (gerror)
            g_error_free(gerror);
    }
    cairo_destroy(cr);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    // `out` is replaced on success alone; a failed render leaves it as it was.
    if (ok) {
        *out = MakeImage(width, height, {0, 0, 0});
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y) {
            // Stride counts bytes and may exceed width * 4, so rows are found by it.
            const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                const uint32_t p = row[x];
                // ARGB32 is a native-endian word, so these shifts hold on either byte order.
                const uint32_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                Rgb c;
                if (!keyed) {
                    // premultiplied over black is the colour laid on black
                    c = OffKey({static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)});
                } else if (a < 128) {
                    c = kKey;
                } else {
                    c = OffKey({Unpremultiply(r, a), Unpremultiply(g, a), Unpremultiply(b, a)});
                }
                out->pixels[static_cast<size_t>(y) * width + x] = c;
            }
        }
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return ok;
}
