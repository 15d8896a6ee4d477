// A small drawing kit for the content generator: 24-bit images, shapes,
// gradients, textures, a tiny pixel font and BMP encoding. All integer
// arithmetic, so the same calls give the same bytes on every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb&) const = default;
};

// The transparent colours of the colour-keyed drawings.
inline constexpr Rgb kKey{255, 204, 255};
inline constexpr Rgb kKeyAlt{254, 203, 254};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;   // row by row from the top
};

struct Pt {
    int x, y;
};

Image MakeImage(int width, int height, Rgb fill);
Rgb GetPixel(const Image& image, int x, int y);
// Plots a pixel; a colour equal to either key colour is nudged off it.
void Plot(Image& image, int x, int y, Rgb colour);
void PlotRaw(Image& image, int x, int y, Rgb colour);

Rgb Mix(Rgb a, Rgb b, int numerator, int denominator);   // a + (b - a) * n / d
Rgb Shade(Rgb colour, int percent);                      // 100 = unchanged

void FillRect(Image& image, int x, int y, int width, int height, Rgb colour);
void FrameRect(Image& image, int x, int y, int width, int height, Rgb colour);
// Raised (or sunk) box with a light top-left and a dark bottom-right edge.
void Bevel(Image& image, int x, int y, int width, int height, Rgb face, bool raised);
void VerticalGradient(Image& image, int x, int y, int width, int height, Rgb top, Rgb bottom);
void HorizontalGradient(Image& image, int x, int y, int width, int height, Rgb left, Rgb right);
void Line(Image& image, int x0, int y0, int x1, int y1, Rgb colour, int thickness = 1);
void FillEllipse(Image& image, int cx, int cy, int rx, int ry, Rgb colour);
void Ellipse(Image& image, int cx, int cy, int rx, int ry, Rgb colour);
void FillPolygon(Image& image, const std::vector<Pt>& points, Rgb colour);
void FillRoundRect(Image& image, int x, int y, int width, int height, int radius, Rgb colour);
// Brightness jitter of +-amount per pixel in the rectangle.
void Noise(Image& image, int x, int y, int width, int height, int amount, uint32_t seed);
void Planks(Image& image, int x, int y, int width, int height, Rgb wood, int plankHeight, bool vertical, uint32_t seed);
void Stones(Image& image, int x, int y, int width, int height, Rgb stone, Rgb gap, int size, uint32_t seed);

// The pixel font: 5x7 glyphs on a 6-pixel advance, scaled by an integer.
int TextWidth(const std::string& text, int scale = 1);
void Text(Image& image, int x, int y, const std::string& text, Rgb colour, int scale = 1);
// Centred in the rectangle, with a one-pixel shadow when shadow is set.
void TextCentred(Image& image, int x, int y, int width, int height, const std::string& text, Rgb colour,
                 int scale = 1, bool shadow = false, Rgb shadowColour = {0, 0, 0});

std::vector<uint8_t> EncodeBmp(const Image& image);
