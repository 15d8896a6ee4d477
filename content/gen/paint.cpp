/*
 * Paints shapes, textures and text into an in-memory RGB image and turns the result into BMP
 * bytes. Shapes, textures and glyphs all end in Plot, mostly by way of FillRect, so what they draw
 * never holds a key colour; MakeImage and PlotRaw store colours unchanged and can hold one. There
 * are no layers, so a later call covers an earlier one and the order of calls decides the picture.
 * Textures take their variation from a local Rng seeded by the caller, which makes the number and
 * order of random draws part of the output.
 */
#include "content/gen/paint.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Deterministic pseudo-random numbers (xorshift32) for the textures.
struct Rng {
    uint32_t state;
};

// Advances the state by one step and returns it. Zero is a fixed point of the shifts and xors, so
// a zero state is first swapped for a non-zero constant; otherwise each later draw would be zero
// too.
uint32_t NextRandom(Rng& rng) {
    uint32_t x = rng.state ? rng.state : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    rng.state = x;
    return x;
}

// Both ends are included: -5 to 5 takes the remainder modulo 11, giving 0 to 10, and adds it to
// -5. An empty or single-value range returns low without using up a draw, so the sequence after it
// does not move on.
int RandomRange(Rng& rng, int low, int high) {
    if (high <= low)
        return low;
    return low + static_cast<int>(NextRandom(rng) % static_cast<uint32_t>(high - low + 1));
}

}  // namespace

// The fill goes in without Plot's nudge, so an image can start out filled with a key colour.
Image MakeImage(int width, int height, Rgb fill) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height, fill);
    return image;
}

// Reading outside the image gives black, which a caller cannot tell from a black pixel.
Rgb GetPixel(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return {0, 0, 0};
    return image.pixels[static_cast<size_t>(y) * image.width + x];
}

void PlotRaw(Image& image, int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    image.pixels[static_cast<size_t>(y) * image.width + x] = colour;
}

// Taking 8 off green turns 204 into 196 and 203 into 195, so neither key can turn into the other.
// Use PlotRaw where a key colour must survive.
void Plot(Image& image, int x, int y, Rgb colour) {
    if (colour == kKey || colour == kKeyAlt)
        colour.g = static_cast<uint8_t>(colour.g - 8);
    PlotRaw(image, x, y, colour);
}

static uint8_t Clamp255(int v) {
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Works per channel in integers: from 0 to 255 at 3/5 gives 153. A step n of 0 gives a and n equal
// to d gives b exactly, which lets gradients hit both end colours. A zero divisor returns a.
Rgb Mix(Rgb a, Rgb b, int n, int d) {
    if (d == 0)
        return a;
    return {Clamp255(a.r + (b.r - a.r) * n / d), Clamp255(a.g + (b.g - a.g) * n / d),
            Clamp255(a.b + (b.b - a.b) * n / d)};
}

// Above 100 it brightens, and the clamp stops wrap-around: 250 at 112 percent would be 280 and
// becomes 255.
Rgb Shade(Rgb c, int percent) {
    return {Clamp255(c.r * percent / 100), Clamp255(c.g * percent / 100), Clamp255(c.b * percent / 100)};
}

// Clips by narrowing the loop bounds, so callers may pass rectangles partly or wholly outside the
// image. A zero or negative width or height draws nothing, which several shapes here rely on.
void FillRect(Image& image, int x, int y, int width, int height, Rgb colour) {
    for (int j = std::max(0, y); j < std::min(image.height, y + height); ++j)
        for (int i = std::max(0, x); i < std::min(image.width, x + width); ++i)
            Plot(image, i, j, colour);
}

void FrameRect(Image& image, int x, int y, int width, int height, Rgb colour) {
    FillRect(image, x, y, width, 1, colour);
    FillRect(image, x, y + height - 1, width, 1, colour);
    FillRect(image, x, y, 1, height, colour);
    FillRect(image, x + width - 1, y, 1, height, colour);
}

// A face channel of 100 gives 193 on the light edge and 45 on the dark one. Sinking the box only
// swaps the two. The bottom and right edges are drawn last and so own the top-right and
// bottom-left corners.
void Bevel(Image& image, int x, int y, int width, int height, Rgb face, bool raised) {
    FillRect(image, x, y, width, height, face);
    Rgb light = Mix(face, {255, 255, 255}, 3, 5);
    Rgb dark = Shade(face, 45);
    Rgb topLeft = raised ? light : dark;
    Rgb bottomRight = raised ? dark : light;
    FillRect(image, x, y, width, 1, topLeft);
    FillRect(image, x, y, 1, height, topLeft);
    FillRect(image, x, y + height - 1, width, 1, bottomRight);
    FillRect(image, x + width - 1, y, 1, height, bottomRight);
}

// Dividing by height - 1 makes the last row exactly the bottom colour: five rows mix at 0/4 to
// 4/4. The max keeps a single row from dividing by zero, and that row gets the top colour.
void VerticalGradient(Image& image, int x, int y, int width, int height, Rgb top, Rgb bottom) {
    for (int j = 0; j < height; ++j)
        FillRect(image, x, y + j, width, 1, Mix(top, bottom, j, std::max(1, height - 1)));
}

void HorizontalGradient(Image& image, int x, int y, int width, int height, Rgb left, Rgb right) {
    for (int i = 0; i < width; ++i)
        FillRect(image, x + i, y, 1, height, Mix(left, right, i, std::max(1, width - 1)));
}

// Bresenham's algorithm, with dy kept negative so that one error term serves all directions. Both
// end points are drawn, and equal end points give a single dot.
void Line(Image& image, int x0, int y0, int x1, int y1, Rgb colour, int thickness) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    // Thick lines stamp a square at each step. Thickness 3 reaches one pixel to either side of the
    // path, while thickness 2 gives half = 0 and grows only right and down.
    int half = (thickness - 1) / 2;
    for (;;) {
        if (thickness <= 1)
            Plot(image, x0, y0, colour);
        else
            FillRect(image, x0 - half, y0 - half, thickness, thickness, colour);
        if (x0 == x1 && y0 == y1)
            break;
        // The doubled error is taken once, before either test, so both tests judge the same
        // position and a diagonal step can move x and y together.
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// The shape spans 2 * rx + 1 by 2 * ry + 1 pixels around the centre, so its sides are always odd.
// Each row is one horizontal run; with both radii 3 the runs are 1, 5, 5, 7, 5, 5 and 1 pixels
// wide.
void FillEllipse(Image& image, int cx, int cy, int rx, int ry, Rgb colour) {
    // A zero radius leaves a straight bar, such as 1 by 7 pixels for rx = 0 and ry = 3. A negative
    // radius gives a negative size, which FillRect ignores.
    if (rx <= 0 || ry <= 0) {
        FillRect(image, cx - rx, cy - ry, 2 * rx + 1, 2 * ry + 1, colour);
        return;
    }
    // The products reach the fourth power of the radius, hence the 64-bit type.
    long long rx2 = static_cast<long long>(rx) * rx, ry2 = static_cast<long long>(ry) * ry;
    for (int j = -ry; j <= ry; ++j) {
        // widest i with i^2 ry^2 + j^2 rx^2 <= rx^2 ry^2 (plus a little for round edges)
        int i = rx;
        while (i > 0 && i * i * ry2 + static_cast<long long>(j) * j * rx2 > rx2 * ry2 + (rx2 + ry2) / 4)
            --i;
        FillRect(image, cx - i, cy + j, 2 * i + 1, 1, colour);
    }
}

// Draws an outline only, one pixel thick. Each chord's end is computed just as the next chord's
// start, so the pieces join without gaps.
void Ellipse(Image& image, int cx, int cy, int rx, int ry, Rgb colour) {
    // Walk the outline in 64 chords from a fixed sine table (no floating point).
    static const int kSin[17] = {0, 402, 799, 1189, 1567, 1931, 2276, 2598, 2896,
                                 3166, 3406, 3612, 3784, 3920, 4017, 4076, 4096};
    for (int q = 0; q < 64; ++q) {
        int quarter = q / 16, k = q % 16;
        // The table holds a quarter sine wave scaled to 4096, and reading it backwards gives the
        // cosine. The switch turns this first-quarter point into the other three quarters by
        // swapping and negating.
        int s = kSin[k], c = kSin[16 - k];
        int px = 0, py = 0;
        switch (quarter) {
        case 0: px = c; py = s; break;
        case 1: px = -s; py = c; break;
        case 2: px = -c; py = -s; break;
        default: px = s; py = -c; break;
        }
        int q2 = q + 1;
        // The modulo 4 closes the curve: for q = 63, q2 is 64, which wraps to quarter 0 and step
        // 0, the point where the first chord began.
        int quarter2 = (q2 / 16) % 4, k2 = q2 % 16;
        int s2 = kSin[k2], c2 = kSin[16 - k2];
        int px2 = 0, py2 = 0;
        switch (quarter2) {
        case 0: px2 = c2; py2 = s2; break;
        case 1: px2 = -s2; py2 = c2; break;
        case 2: px2 = -c2; py2 = -s2; break;
        default: px2 = s2; py2 = -c2; break;
        }
        Line(image, cx + px * rx / 4096, cy + py * ry / 4096, cx + px2 * rx / 4096, cy + py2 * ry / 4096, colour);
    }
}

// Even-odd scanline fill: for each row it collects the x of each crossed edge, sorts them and
// fills between pairs. The outline closes itself from the last point to the first, and fewer than
// three points draw nothing.
void FillPolygon(Image& image, const std::vector<Pt>& pts, Rgb colour) {
    if (pts.size() < 3)
        return;
    int minY = pts[0].y, maxY = pts[0].y;
    for (const Pt& p : pts) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    std::vector<int> xs;
    for (int y = minY; y <= maxY; ++y) {
        xs.clear();
        for (size_t i = 0; i < pts.size(); ++i) {
            Pt a = pts[i], b = pts[(i + 1) % pts.size()];
            // A horizontal edge has no single crossing and would make den zero below. The edges
            // next to it settle those rows.
            if (a.y == b.y)
                continue;
            if (a.y > b.y)
                std::swap(a, b);
            // half-open on the top end, sample at the pixel row's middle (2y+1)/2
            int y2 = 2 * y + 1;
            // The doubled row middle is odd and the doubled vertex heights are even, so a row
            // never passes exactly through a vertex. Edges meeting at a vertex are therefore not
            // counted twice, and crossings come in pairs. Corners at y 0 and 4 fill rows 0 to 3.
            if (y2 < 2 * a.y || y2 >= 2 * b.y)
                continue;
            int num = (y2 - 2 * a.y) * (b.x - a.x);
            int den = 2 * (b.y - a.y);
            // Rounds to the nearest pixel. Division truncates toward zero, so negative values are
            // negated, rounded and negated back. On the edge from (0,0) to (3,2), row 0 has num 3
            // and den 4, giving (3 + 2) / 4 = 1.
            int x = a.x + (num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den));
            xs.push_back(x);
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            FillRect(image, xs[i], y, xs[i + 1] - xs[i] + 1, 1, colour);
    }
}

// Two crossing rectangles cover all but the corners, and four discs fill those in. The radius is
// first cut to half the shorter side; at 0 the rectangles already cover the whole box.
void FillRoundRect(Image& image, int x, int y, int width, int height, int radius, Rgb colour) {
    radius = std::min(radius, std::min(width, height) / 2);
    FillRect(image, x + radius, y, width - 2 * radius, height, colour);
    FillRect(image, x, y + radius, width, height - 2 * radius, colour);
    if (radius <= 0)
        return;
    FillEllipse(image, x + radius, y + radius, radius, radius, colour);
    // The extra -1 makes the right-hand disc end on the box's last column; the lower discs do the
    // same for the last row.
    FillEllipse(image, x + width - 1 - radius, y + radius, radius, radius, colour);
    FillEllipse(image, x + radius, y + height - 1 - radius, radius, radius, colour);
    FillEllipse(image, x + width - 1 - radius, y + height - 1 - radius, radius, radius, colour);
}

void Noise(Image& image, int x, int y, int width, int height, int amount, uint32_t seed) {
    // The odd multiplier spreads neighbouring seeds far apart, so they do not start with similar
    // states.
    Rng rng{seed * 2654435761u + 1u};
    for (int j = std::max(0, y); j < std::min(image.height, y + height); ++j)
        for (int i = std::max(0, x); i < std::min(image.width, x + width); ++i) {
            Rgb p = GetPixel(image, i, j);
            // One draw serves all three channels, so the pixel gets lighter or darker rather than
            // changing hue, apart from clamping. Writing through Plot means key-coloured pixels in
            // the rectangle stop being key-coloured, so add noise before any key areas.
            int d = RandomRange(rng, -amount, amount);
            Plot(image, i, j, {Clamp255(p.r + d), Clamp255(p.g + d), Clamp255(p.b + d)});
        }
}

// Lays planks of ph pixels side by side, each in its own shade with a dark seam on its first row
// or column. ph must be positive, or k * ph never reaches the span. A height of 20 with ph = 8
// gives planks of 8, 8 and 4.
void Planks(Image& image, int x, int y, int width, int height, Rgb wood, int ph, bool vertical, uint32_t seed) {
    Rng rng{seed + 131u};
    int span = vertical ? width : height;
    for (int k = 0; k * ph < span; ++k) {
        Rgb c = Shade(wood, RandomRange(rng, 88, 108));
        if (vertical) {
            FillRect(image, x + k * ph, y, std::min(ph, width - k * ph), height, c);
            FillRect(image, x + k * ph, y, 1, height, Shade(wood, 55));
        } else {
            FillRect(image, x, y + k * ph, width, std::min(ph, height - k * ph), c);
            FillRect(image, x, y + k * ph, width, 1, Shade(wood, 55));
        }
    }
    // a few grain streaks
    for (int n = 0; n < (width * height) / 60; ++n) {
        // Separate declarators run in order, so gx always takes the first draw and gy the second.
        // As two arguments of one call their order would be up to the compiler, and the texture
        // could differ between builds.
        int gx = x + RandomRange(rng, 0, width - 1), gy = y + RandomRange(rng, 0, height - 1);
        int len = RandomRange(rng, 3, 9);
        if (vertical)
            FillRect(image, gx, gy, 1, std::min(len, y + height - gy), Shade(wood, 80));
        else
            FillRect(image, gx, gy, std::min(len, x + width - gx), 1, Shade(wood, 80));
    }
}

// Paints the gap colour first and puts rounded stones over it. Rows advance by size - 1, which is
// also a divisor, so size must be at least 2.
void Stones(Image& image, int x, int y, int width, int height, Rgb stone, Rgb gap, int size, uint32_t seed) {
    FillRect(image, x, y, width, height, gap);
    Rng rng{seed + 991u};
    for (int j = 0; j < height; j += size - 1)
        for (int i = -(j / (size - 1) % 2) * size / 2; i < width; i += size) {
            // With size 9 a stone is 6 to 8 wide and 5 to 7 high in a cell of 9 by 8, which leaves
            // at least one pixel of gap. The draws come before the clipping test, so a stone that
            // is skipped still uses its share of the sequence.
            int w = size - 1 - RandomRange(rng, 0, 2), h = size - 2 - RandomRange(rng, 0, 2);
            Rgb c = Shade(stone, RandomRange(rng, 82, 112));
            int x0 = std::max(x, x + i), x1 = std::min(x + width, x + i + w);
            int y1 = std::min(y + height, y + j + h);
            if (x1 > x0 && y1 > y + j)
                FillRoundRect(image, x0, y + j, x1 - x0, y1 - (y + j), 2, c);
        }
    Noise(image, x, y, width, height, 5, seed);
}

// ---------------------------------------------------------------- font

namespace {

struct Glyph {
    char c;
    // Text reads five columns of each row without checking the length, so a new glyph needs seven
    // full rows, blanks included.
    const char* rows[7];
};

// Each row is five characters, '#' for ink.
const Glyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'a', {"     ", "     ", " ### ", "    #", " ####", "#   #", " ####"}},
    {'b', {"#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#### "}},
    {'c', {"     ", "     ", " ### ", "#    ", "#    ", "#   #", " ### "}},
    {'d', {"    #", "    #", " ## #", "#  ##", "#   #", "#   #", " ####"}},
    {'e', {"     ", "     ", " ### ", "#   #", "#####", "#    ", " ### "}},
    {'f', {"  ## ", " #  #", " #   ", "###  ", " #   ", " #   ", " #   "}},
    {'g', {"     ", " ####", "#   #", "#   #", " ####", "    #", " ### "}},
    {'h', {"#    ", "#    ", "# ## ", "##  #", "#   #", "#   #", "#   #"}},
    {'i', {"  #  ", "     ", " ##  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'j', {"   # ", "     ", "  ## ", "   # ", "   # ", "#  # ", " ##  "}},
    {'k', {"#    ", "#    ", "#  # ", "# #  ", "##   ", "# #  ", "#  # "}},
    {'l', {" ##  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'m', {"     ", "     ", "## # ", "# # #", "# # #", "#   #", "#   #"}},
    {'n', {"     ", "     ", "# ## ", "##  #", "#   #", "#   #", "#   #"}},
    {'o', {"     ", "     ", " ### ", "#   #", "#   #", "#   #", " ### "}},
    {'p', {"     ", "     ", "#### ", "#   #", "#### ", "#    ", "#    "}},
    {'q', {"     ", "     ", " ## #", "#  ##", " ####", "    #", "    #"}},
    {'r', {"     ", "     ", "# ## ", "##  #", "#    ", "#    ", "#    "}},
    {'s', {"     ", "     ", " ### ", "#    ", " ### ", "    #", "#### "}},
    {'t', {" #   ", " #   ", "###  ", " #   ", " #   ", " #  #", "  ## "}},
    {'u', {"     ", "     ", "#   #", "#   #", "#   #", "#  ##", " ## #"}},
    {'v', {"     ", "     ", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'w', {"     ", "     ", "#   #", "#   #", "# # #", "# # #", " # # "}},
    {'x', {"     ", "     ", "#   #", " # # ", "  #  ", " # # ", "#   #"}},
    {'y', {"     ", "     ", "#   #", "#   #", " ####", "    #", " ### "}},
    {'z', {"     ", "     ", "#####", "   # ", "  #  ", " #   ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'@', {" ### ", "#   #", "# ###", "# # #", "# ###", "#    ", " ### "}},
    {'#', {" # # ", " # # ", "#####", " # # ", "#####", " # # ", " # # "}},
    {'$', {"  #  ", " ####", "# #  ", " ### ", "  # #", "#### ", "  #  "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'=', {"     ", "     ", "#####", "     ", "#####", "     ", "     "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {':', {"     ", "  #  ", "  #  ", "     ", "  #  ", "  #  ", "     "}},
    {'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
    {',', {"     ", "     ", "     ", "     ", "  #  ", "  #  ", " #   "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'<', {"   # ", "  #  ", " #   ", "#    ", " #   ", "  #  ", "   # "}},
    {'>', {" #   ", "  #  ", "   # ", "    #", "   # ", "  #  ", " #   "}},
};

// Returns nullptr for a character without a glyph. The space is one of these: Text draws nothing
// for it but still advances.
const Glyph* FindGlyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c)
            return &g;
    return nullptr;
}

}  // namespace

int TextWidth(const std::string& text, int scale) {
    if (text.empty())
        return 0;
    // Each character takes six columns, but the gap after the last one is not counted: four
    // characters give 23, or 46 at scale 2. Without the test above, an empty string would come out
    // negative. Bytes are counted, as Text also steps by byte.
    return (static_cast<int>(text.size()) * 6 - 1) * scale;
}

void Text(Image& image, int x, int y, const std::string& text, Rgb colour, int scale) {
    for (char c : text) {
        const Glyph* g = FindGlyph(c);
        if (g)
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[row][col] == '#')
                        FillRect(image, x + col * scale, y + row * scale, scale, scale, colour);
        x += 6 * scale;
    }
}

// Four characters in a width of 100 start at (100 - 23) / 2 = 38. Text wider than the rectangle
// sticks out on both sides, as nothing clips it there. The shadow goes first so that the text
// covers it, and its offset stays one pixel at any scale.
void TextCentred(Image& image, int x, int y, int width, int height, const std::string& text, Rgb colour, int scale,
                 bool shadow, Rgb shadowColour) {
    int tx = x + (width - TextWidth(text, scale)) / 2;
    int ty = y + (height - 7 * scale) / 2;
    if (shadow)
        Text(image, tx + 1, ty + 1, text, shadowColour, scale);
    Text(image, tx, ty, text, colour, scale);
}

// ---------------------------------------------------------------- images

static void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
static void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

std::vector<uint8_t> EncodeBmp(const Image& image) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets a
    // stride of 16.
    int stride = (image.width * 3 + 3) & ~3;
    uint32_t dataSize = static_cast<uint32_t>(stride * image.height);
    std::vector<uint8_t> v;
    v.reserve(54 + dataSize);
    v.push_back('B');
    v.push_back('M');
    Put32(v, 54 + dataSize);
    Put32(v, 0);
    // Offset of the pixel data: a 14-byte file header plus the 40-byte info header that starts
    // with the next field. The fields must keep this order and size.
    Put32(v, 54);
    Put32(v, 40);
    Put32(v, static_cast<uint32_t>(image.width));
    Put32(v, static_cast<uint32_t>(image.height));   // bottom-up rows
    // One colour plane, then 24 bits per pixel.
    Put16(v, 1);
    Put16(v, 24);
    Put32(v, 0);   // no compression
    Put32(v, dataSize);
    // Horizontal and vertical resolution in pixels per metre, about 72 dots per inch.
    Put32(v, 2835);
    Put32(v, 2835);
    Put32(v, 0);
    Put32(v, 0);
    // A positive height in the header means the bottom row is stored first, while the image keeps
    // its top row first.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            Rgb p = GetPixel(image, x, y);
            // The format stores each pixel as blue, green, red.
            v.push_back(p.b);
            v.push_back(p.g);
            v.push_back(p.r);
        }
        for (int pad = image.width * 3; pad < stride; ++pad)
            v.push_back(0);
    }
    return v;
}
