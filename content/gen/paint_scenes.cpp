// The old painter's part of the drawing kit: cutting a painted scene into
// its files and keyed overlays, and the stand-ins for pictures not drawn as
// SVG yet. Goes with the painter.
#include "content/gen/painted.h"

#include <map>

// The first call paints the complete set of pictures and keeps the bytes by name; later calls only
// look them up and return a copy. If two files share a name, the later one wins.
std::vector<uint8_t> PaintedStandIn(const std::string& name) {
    static std::map<std::string, std::vector<uint8_t>> painted;
    if (painted.empty()) {
        std::vector<GeneratedFile> all;
        MakeMenuPictures(all);
        MakeScreenPictures(all);
        for (GeneratedFile& g : all)
            painted[g.name] = std::move(g.bytes);
    }
    // An unknown name adds an empty entry and returns no bytes, so the caller sees an empty vector
    // rather than an error.
    return painted[name];
}

// Writes the pixels directly, because Plot would nudge the key away.
void FillKey(Image& image, Rgb key) {
    for (Rgb& p : image.pixels)
        p = key;
}

void FillEllipseRect(Image& image, int x, int y, int width, int height, Rgb colour) {
    // Even sizes: draw two overlapping ellipses so the box is filled exactly.
    int rx = (width - 1) / 2, ry = (height - 1) / 2;
    // A width of 10 gives rx = 4, which covers columns 0 to 8; the second ellipse covers 1 to 9.
    FillEllipse(image, x + rx, y + ry, rx, ry, colour);
    if (width % 2 == 0 || height % 2 == 0)
        FillEllipse(image, x + width - 1 - rx, y + height - 1 - ry, rx, ry, colour);
}

// Lays bricks over a mortar background, shifting odd rows by half a brick. bw and bh must be
// positive for the loops to end.
void Bricks(Image& image, int x, int y, int width, int height, Rgb brick, Rgb mortar, int bw, int bh, uint32_t seed) {
    FillRect(image, x, y, width, height, mortar);
    Rng rng{seed + 77u};
    for (int row = 0; row * bh < height; ++row) {
        int offset = (row % 2) ? bw / 2 : 0;
        for (int bx = -offset; bx < width; bx += bw) {
            Rgb c = Shade(brick, RandomRange(rng, 85, 110));
            // Leaving out the first column and row of each cell keeps the mortar visible: an 8 by
            // 4 cell shows a 7 by 3 brick.
            int x0 = std::max(0, bx + 1), x1 = std::min(width, bx + bw);
            int y0 = row * bh + 1, y1 = std::min(height, row * bh + bh);
            if (x1 > x0 && y1 > y0)
                FillRect(image, x + x0, y + y0, x1 - x0, y1 - y0, c);
        }
    }
    Noise(image, x, y, width, height, 6, seed);
}

// Parts of the rectangle outside the source come out black, and key colours are kept.
Image Crop(const Image& image, int x, int y, int width, int height) {
    Image out = MakeImage(width, height, {0, 0, 0});
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
            PlotRaw(out, i, j, GetPixel(image, x + i, y + j));
    return out;
}

void Blit(Image& destination, const Image& source, int x, int y) {
    for (int j = 0; j < source.height; ++j)
        for (int i = 0; i < source.width; ++i)
            PlotRaw(destination, x + i, y + j, GetPixel(source, i, j));
}

// Only the given key is left out; the other key colour is copied like any pixel.
void BlitKeyed(Image& destination, const Image& source, int x, int y, Rgb key) {
    for (int j = 0; j < source.height; ++j)
        for (int i = 0; i < source.width; ++i) {
            Rgb p = GetPixel(source, i, j);
            if (!(p == key))
                PlotRaw(destination, x + i, y + j, p);
        }
}

// Keeps only what changed, so BlitKeyed at 0, 0 over the before image rebuilds the after image.
// That fails where a changed pixel has the key colour itself, since it reads as unchanged. Pixels
// are paired by index, so both images need the same width.
Image KeyedDifference(const Image& before, const Image& after, Rgb key) {
    Image out = after;
    for (size_t i = 0; i < out.pixels.size() && i < before.pixels.size(); ++i)
        if (before.pixels[i] == after.pixels[i])
            out.pixels[i] = key;
    return out;
}

bool ContainsColour(const Image& image, Rgb colour) {
    for (const Rgb& p : image.pixels)
        if (p == colour)
            return true;
    return false;
}
