// Fonts and text: FreeType faces found through fontconfig, grayscale glyphs
// blended over the destination in the text colour.
//
// Letters stand evenly: outlines are drawn unhinted, advances are the face's
// own unrounded widths without kerning, kept in 1/64 pixel, and each glyph
// is drawn from a bitmap rendered at its pen position to a quarter pixel.
// Measuring adds the same advances and rounds once, so a measured width is
// the drawn width. (Hinting, even light, snaps the heights of Tahoma and
// DejaVu apart, so that Greek would draw darker than the Latin beside it.)
//
// "Tahoma" is the Tahoma-metric face that fonts-wine ships; characters it
// lacks (Greek) come from DejaVu, drawn at the same em size on the same
// baseline, in the face whose strokes and widths come closest (see
// FALLBACK_FACES).
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "core.h"
#include "gdi_internal.h"
#if TARNHOLD_X86_VECTORS
#include <immintrin.h>
#endif

namespace {

const char* const WINE_FONT_DIR = "/usr/share/wine/fonts";
constexpr int MAX_TEXT_HEIGHT = 1000;   // pixels; far above any screen's need
constexpr int SUBPIXEL_STEPS = 4;       // pen positions per pixel that get a bitmap of their own
constexpr uint32_t NEAR_CODES = 0x500;  // code points below: found without a search (see TextFont)
constexpr uint32_t NEAR_BLOCK = 64;     // code points to a block of them
constexpr size_t GLYPH_COVERAGE_SLACK = 3;   // zero bytes after a glyph's coverage, read by the blending

// The face that draws what the primary face lacks, by the weight asked for.
// Wine's Tahoma Bold keeps the regular strokes on wider advances: the
// regular DejaVu Sans has nearly the same strokes and advances, where DejaVu
// Sans Condensed Bold would draw Greek far heavier than the Latin and
// Cyrillic beside it. Regular Tahoma is matched by DejaVu Sans Condensed.
struct FallbackFace {
    bool bold;
    const char* family;
};
constexpr FallbackFace FALLBACK_FACES[] = {
    {false, "DejaVu Sans Condensed"},
    {true, "DejaVu Sans"},
};

// Pen positions and advances are in 1/64 pixel.
constexpr int ToPixels(int units) {
    return (units + 32) >> 6;
}

struct Glyph {
    int advance = 0;   // 1/64 pixel
    int left = 0, top = 0;   // bitmap offset from the pen position on the baseline
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

struct FaceRecord {
    FT_Face face = nullptr;
    FT_F26Dot6 size = 0;   // the size last set on it
};

struct TextState {
    FT_Library library = nullptr;
    std::map<std::string, FaceRecord> faces;     // by file path
    std::map<std::string, std::string> matches;  // "family:weight" to file path
    bool fontconfigReady = false;
};
TextState g_text;

}  // namespace

struct TextFont {
    FaceRecord* primary = nullptr;
    FaceRecord* fallback = nullptr;   // looked up at the first character the primary lacks
    bool fallbackLooked = false;
    bool bold = false;
    FT_F26Dot6 emSize = 0;   // 26.6 pixels, always whole pixels
    int cellHeight = 0;
    int ascent = 0;
    std::unordered_map<uint32_t, Glyph> glyphs;   // by code point and subpixel step
    // The glyphs of the first code points (Latin, Greek, Cyrillic) found again
    // without a search, in blocks of 64 code points made as they are needed;
    // map entries stay where they are while the font lives.
    std::unique_ptr<std::array<const Glyph*, NEAR_BLOCK * SUBPIXEL_STEPS>> near[NEAR_CODES / NEAR_BLOCK];
};

namespace {

bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool SameName(const std::string& a, const char* b) {
    std::string lowerA = a, lowerB = b;
    for (char& c : lowerA) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char& c : lowerB) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowerA == lowerB;
}

// The file fontconfig picks for a family at a weight; empty when its best
// match is some other family. Answers are kept; fontconfig reads its
// configuration at the first question and is shut with the text half.
std::string MatchFamily(const std::string& family, bool bold) {
    std::string key = family + (bold ? ":bold" : ":regular");
    auto known = g_text.matches.find(key);
    if (known != g_text.matches.end()) return known->second;
    if (!g_text.fontconfigReady) {
        if (!FcInit()) return {};
        g_text.fontconfigReady = true;
        struct stat info;
        if (stat(WINE_FONT_DIR, &info) == 0)
            FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>(WINE_FONT_DIR));
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string path;
    if (match) {
        FcChar8* file = nullptr;
        FcChar8* name = nullptr;
        bool sameFamily = false;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            if (SameName(reinterpret_cast<const char*>(name), family.c_str())) sameFamily = true;
        if (sameFamily && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    g_text.matches[key] = path;
    return path;
}

std::string ResolveFontFile(const std::string& family, bool bold) {
    if (SameName(family, "Tahoma")) {
        std::string direct = std::string(WINE_FONT_DIR) + (bold ? "/tahomabd.ttf" : "/tahoma.ttf");
        if (FileExists(direct)) return direct;
    }
    std::string path = MatchFamily(family, bold);
    if (path.empty()) path = MatchFamily("DejaVu Sans", bold);
    return path;
}

FaceRecord* OpenFace(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = g_text.faces.find(path);
    if (it != g_text.faces.end()) return &it->second;
    if (!g_text.library && FT_Init_FreeType(&g_text.library) != 0) {
        g_text.library = nullptr;
        return nullptr;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(g_text.library, path.c_str(), 0, &face) != 0) return nullptr;
    FaceRecord& record = g_text.faces[path];
    record.face = face;
    return &record;
}

// The face that lends a font the characters its own face lacks. Looking it
// up is what starts fontconfig, so it waits for the first such character.
FaceRecord* FallbackOf(TextFont* font) {
    if (!font->fallbackLooked) {
        font->fallbackLooked = true;
        std::string path;
        for (const FallbackFace& candidate : FALLBACK_FACES)
            if (candidate.bold == font->bold) path = MatchFamily(candidate.family, false);
        if (path.empty()) path = MatchFamily("DejaVu Sans", false);
        FaceRecord* fallback = OpenFace(path);
        if (fallback != font->primary) font->fallback = fallback;
    }
    return font->fallback;
}

// The face's cell (Windows ascent plus descent) and ascent in font units.
void CellMetrics(FT_Face face, int* cell, int* ascent) {
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        *ascent = os2->usWinAscent;
        *cell = os2->usWinAscent + os2->usWinDescent;
    } else {
        *ascent = face->ascender;
        *cell = std::max(1, face->ascender - face->descender);
    }
}

// The glyph of a code point rendered with its pen a quarter pixel step
// (0..SUBPIXEL_STEPS-1) right of a whole pixel.
Glyph& RenderGlyph(TextFont* font, uint32_t code, int step);

// Where a code point's glyph at a subpixel step is kept in TextFont::glyphs.
uint32_t GlyphKey(uint32_t code, int step) {
    return code * SUBPIXEL_STEPS + static_cast<uint32_t>(step);
}

const Glyph& GlyphOf(TextFont* font, uint32_t code, int step = 0) {
    const uint32_t key = GlyphKey(code, step);
    if (code < NEAR_CODES) {
        auto& block = font->near[code / NEAR_BLOCK];
        if (!block) block = std::make_unique<std::array<const Glyph*, NEAR_BLOCK * SUBPIXEL_STEPS>>();
        const Glyph*& known = (*block)[GlyphKey(code % NEAR_BLOCK, step)];
        if (!known) {
            auto it = font->glyphs.find(key);
            known = it != font->glyphs.end() ? &it->second : &RenderGlyph(font, code, step);
        }
        return *known;
    }
    auto it = font->glyphs.find(key);
    if (it != font->glyphs.end()) return it->second;
    return RenderGlyph(font, code, step);
}

// A glyph not drawn before, kept in the font.
Glyph& RenderGlyph(TextFont* font, uint32_t code, int step) {
    const uint32_t key = GlyphKey(code, step);
    Glyph& glyph = font->glyphs[key];
    if (code < 0x20) return glyph;   // control characters take no room
    FaceRecord* record = font->primary;
    FT_UInt index = FT_Get_Char_Index(record->face, code);
    // A face without Greek letters may still carry a stray one (pi, mu for
    // the maths signs); a word is drawn from one face, so all Greek comes
    // from the fallback then.
    bool greek = code >= 0x0370 && code <= 0x03FF;
    if (greek && index != 0 && FT_Get_Char_Index(record->face, 0x03B1) == 0) index = 0;
    if (index == 0 && FallbackOf(font)) {
        FT_UInt other = FT_Get_Char_Index(font->fallback->face, code);
        if (other != 0) {
            record = font->fallback;
            index = other;
        }
    }
    if (record->size != font->emSize) {
        if (FT_Set_Char_Size(record->face, 0, font->emSize, 72, 72) != 0) return glyph;
        record->size = font->emSize;
    }
    if (FT_Load_Glyph(record->face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return glyph;
    FT_GlyphSlot slot = record->face->glyph;
    // linearHoriAdvance is the unhinted advance in 16.16 pixels.
    glyph.advance = static_cast<int>((slot->linearHoriAdvance + 512) >> 10);
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return glyph;
    if (step != 0) FT_Outline_Translate(&slot->outline, step * (64 / SUBPIXEL_STEPS), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width == 0 || bitmap.rows == 0) return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.height = static_cast<int>(bitmap.rows);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * glyph.height + GLYPH_COVERAGE_SLACK);
    for (int y = 0; y < glyph.height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + glyph.width, glyph.coverage.begin() + static_cast<ptrdiff_t>(y) * glyph.width);
    }
    return glyph;
}

// Next code point of UTF-16 text; a lone surrogate stands for itself.
uint32_t NextCode(const char16_t* text, int length, int* i) {
    uint32_t unit = text[(*i)++];
    if (unit >= 0xD800 && unit < 0xDC00 && *i < length) {
        uint32_t low = text[*i];
        if (low >= 0xDC00 && low < 0xE000) {
            ++*i;
            return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
    }
    return unit;
}

int TextLength(const char16_t* text, int length) {
    if (length >= 0) return length;
    int n = 0;
    while (text[n] != 0) ++n;
    return n;
}

// The advances of text[from, to) added up, in 1/64 pixel.
int RunAdvance(TextFont* font, const char16_t* text, int from, int to) {
    int advance = 0;
    for (int i = from; i < to;) advance += GlyphOf(font, NextCode(text, to, &i)).advance;
    return advance;
}

// One drawn line: the characters [start, end) and their width in pixels.
// Spaces at the end of a line are neither drawn nor counted (see WrapText).
struct TextLine {
    int start, end, width;
};

bool IsBreak(char16_t c) {
    return c == u'\n' || c == u'\r';
}

// Splits text into lines: every "\n" (or "\r\n", or "\r") ends a line, and
// with word breaking a line also ends before a word that would take it past
// maxWidth. A word wider than maxWidth alone stays whole on its own line.
//
// Trailing spaces: the spaces at the end of any line - where the line was
// wrapped, and before a "\n" or the end of the text - belong to that line
// but take no room in it: they are not measured for alignment, not drawn and
// get no opaque background. So a centred line is centred on its visible
// characters, and the next line of a wrapped paragraph starts with its next
// word. Leading spaces of a paragraph count.
std::vector<TextLine> WrapText(TextFont* font, const char16_t* text, int length, int maxWidth, bool wordBreak) {
    std::vector<TextLine> lines;
    int pos = 0;
    while (pos < length) {
        int paragraphEnd = pos;
        while (paragraphEnd < length && !IsBreak(text[paragraphEnd])) ++paragraphEnd;
        int lineStart = pos, visibleEnd = pos, visibleWidth = 0;   // 1/64 pixel
        bool hasWord = false;
        int i = pos;
        while (i < paragraphEnd) {
            int spaceStart = i;
            while (i < paragraphEnd && text[i] == u' ') ++i;
            int spaceWidth = RunAdvance(font, text, spaceStart, i);
            int wordStart = i;
            while (i < paragraphEnd && text[i] != u' ') ++i;
            if (wordStart == i) break;   // only spaces remain
            int wordWidth = RunAdvance(font, text, wordStart, i);
            if (wordBreak && hasWord && ToPixels(visibleWidth + spaceWidth + wordWidth) > maxWidth) {
                lines.push_back(TextLine{lineStart, visibleEnd, ToPixels(visibleWidth)});
                lineStart = wordStart;
                visibleWidth = wordWidth;
            } else {
                visibleWidth += spaceWidth + wordWidth;
            }
            visibleEnd = i;
            hasWord = true;
        }
        lines.push_back(TextLine{lineStart, visibleEnd, ToPixels(visibleWidth)});
        pos = paragraphEnd;
        if (pos < length && text[pos] == u'\r' && pos + 1 < length && text[pos + 1] == u'\n') ++pos;
        if (pos < length) ++pos;
    }
    return lines;
}

// A pixel's three channels, one to each 16-bit lane of a word, so that one
// multiplication weighs all three.
uint64_t SpreadChannels(uint32_t pixel) {
    return (pixel & 0xFF) | (static_cast<uint64_t>(pixel & 0xFF00) << 8) |
           (static_cast<uint64_t>(pixel & 0xFF0000) << 16);
}

// (c * alpha + d * (255 - alpha) + 127) / 255 in each channel, c being the
// text colour spread as above. No lane passes 65,152, so none carries into
// the next, and (v + 1 + (v >> 8)) >> 8 is v / 255 for every such v.
uint32_t Blend(uint32_t dst, uint64_t colour, uint32_t alpha) {
    constexpr uint64_t LOW_BYTES = 0x00FF00FF00FF;
    uint64_t v = colour * alpha + SpreadChannels(dst) * (255 - alpha) + 0x007F007F007F;
    v = (v + 0x000100010001 + ((v >> 8) & LOW_BYTES)) >> 8;
    return static_cast<uint32_t>((v & 0xFF) | ((v >> 8) & 0xFF00) | ((v >> 16) & 0xFF0000));
}

// Four pixels at a time, their channels in 16-bit lanes, blended as Blend
// does; a pixel of no coverage keeps all its bits, as in the scalar loop.
typedef uint8_t Bytes4 __attribute__((vector_size(4)));
typedef uint8_t Bytes16 __attribute__((vector_size(16)));
typedef uint16_t Lanes16 __attribute__((vector_size(32)));
typedef uint32_t Pixels4 __attribute__((vector_size(16)));

// The four pixels at `row` under the coverage `each` (one pixel's to a lane).
inline __attribute__((always_inline)) void BlendFour(uint32_t* row, Pixels4 each, const Lanes16& text) {
    each |= each << 8;
    each |= each << 16;   // a pixel's alpha in all four of its bytes
    Bytes16 weights, under;
    std::memcpy(&weights, &each, sizeof weights);
    std::memcpy(&under, row, sizeof under);
    const Lanes16 alpha = __builtin_convertvector(weights, Lanes16);
    Lanes16 v = text * alpha + __builtin_convertvector(under, Lanes16) * (255 - alpha) + 127;
    v = (v + 1 + (v >> 8)) >> 8;
    const Bytes16 blended = __builtin_convertvector(v, Bytes16);
    const Bytes16 bare = weights == 0;   // all four bytes of a pixel alike
    Pixels4 out, old, keep;
    std::memcpy(&out, &blended, sizeof out);
    std::memcpy(&old, &under, sizeof old);
    std::memcpy(&keep, &bare, sizeof keep);
    out = ((out & 0xFFFFFF) & ~keep) | (old & keep);
    std::memcpy(row, &out, sizeof out);
}

inline __attribute__((always_inline)) Pixels4 CoverageOfFour(const uint8_t* coverage) {
    Bytes4 four;
    std::memcpy(&four, coverage, sizeof four);
    return __builtin_convertvector(four, Pixels4);
}

// The coverage of the last pixels of a row short of four, the lanes past its
// end cleared (read up to three bytes past the row: GLYPH_COVERAGE_SLACK).
uint32_t TailCoverage(const uint8_t* coverage, int left) {
    uint32_t bits;
    std::memcpy(&bits, coverage, sizeof bits);
    return bits & ((1u << (8 * left)) - 1);   // little-endian: lane k in byte k
}

void BlendPixels(uint32_t* row, const uint8_t* coverage, int count, uint32_t colour, uint64_t spread) {
    for (int i = 0; i < count; ++i) {
        const uint32_t alpha = coverage[i];
        if (alpha == 0) continue;
        row[i] = alpha == 255 ? colour : Blend(row[i], spread, alpha);
    }
}

// The rows of a glyph under one clip piece: `count` pixels in each from
// `row`, `room` pixels from `row` to the end of the surface's row. The last
// pixels of a row short of four go as one more group whose lanes past the
// end have no coverage, so that their pixels are written back as they were,
// where the surface's row has room for it.
struct GlyphRows {
    uint32_t* row;
    const uint8_t* coverage;
    int rows, count, room;
    size_t rowStep, coverageStep;
};
typedef void (*RowsBlender)(const GlyphRows& rows, uint32_t colour, uint64_t spread);

void BlendRows(const GlyphRows& rows, uint32_t colour, uint64_t spread) {
    const uint16_t b = colour & 0xFF, g = (colour >> 8) & 0xFF, r = (colour >> 16) & 0xFF;
    const Lanes16 text = {b, g, r, 0, b, g, r, 0, b, g, r, 0, b, g, r, 0};
    uint32_t* row = rows.row;
    const uint8_t* coverage = rows.coverage;
    for (int y = 0; y < rows.rows; ++y, row += rows.rowStep, coverage += rows.coverageStep) {
        int i = 0;
        for (; i + 4 <= rows.count; i += 4) {
            const Pixels4 each = CoverageOfFour(coverage + i);
            if ((each[0] | each[1] | each[2] | each[3]) == 0) continue;
            BlendFour(row + i, each, text);
        }
        if (i == rows.count) continue;
        if (i + 4 > rows.room) {
            BlendPixels(row + i, coverage + i, rows.count - i, colour, spread);
            continue;
        }
        const uint32_t tail = TailCoverage(coverage + i, rows.count - i);
        if (tail != 0) BlendFour(row + i, CoverageOfFour(reinterpret_cast<const uint8_t*>(&tail)), text);
    }
}

#if TARNHOLD_X86_VECTORS
// The same with AVX2 instructions: a pixel's alpha spread over its four
// bytes by one shuffle, the sixteen 16-bit lanes of four pixels in one
// register, the same integers as Blend.
__attribute__((target("avx2"))) inline void BlendFourAvx2(uint32_t* at, uint32_t bits, __m256i text) {
    const __m128i weights =
        _mm_shuffle_epi8(_mm_cvtsi32_si128(static_cast<int>(bits)),
                         _mm_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3));
    const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m256i alpha = _mm256_cvtepu8_epi16(weights);
    __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(text, alpha),
                                 _mm256_mullo_epi16(_mm256_cvtepu8_epi16(under),
                                                    _mm256_sub_epi16(_mm256_set1_epi16(255), alpha)));
    v = _mm256_add_epi16(v, _mm256_set1_epi16(127));
    v = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, _mm256_set1_epi16(1)), _mm256_srli_epi16(v, 8)), 8);
    const __m128i blended = _mm_and_si128(_mm_packus_epi16(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1)),
                                          _mm_set1_epi32(0xFFFFFF));
    const __m128i bare = _mm_cmpeq_epi8(weights, _mm_setzero_si128());
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_blendv_epi8(blended, under, bare));
}

__attribute__((target("avx2"))) void BlendRowsAvx2(const GlyphRows& rows, uint32_t colour, uint64_t spread) {
    const short b = colour & 0xFF, g = (colour >> 8) & 0xFF, r = (colour >> 16) & 0xFF;
    const __m256i text = _mm256_setr_epi16(b, g, r, 0, b, g, r, 0, b, g, r, 0, b, g, r, 0);
    uint32_t* row = rows.row;
    const uint8_t* coverage = rows.coverage;
    for (int y = 0; y < rows.rows; ++y, row += rows.rowStep, coverage += rows.coverageStep) {
        int i = 0;
        for (; i + 4 <= rows.count; i += 4) {
            uint32_t bits;
            std::memcpy(&bits, coverage + i, sizeof bits);
            if (bits != 0) BlendFourAvx2(row + i, bits, text);
        }
        if (i == rows.count) continue;
        if (i + 4 > rows.room) {
            BlendPixels(row + i, coverage + i, rows.count - i, colour, spread);
            continue;
        }
        const uint32_t tail = TailCoverage(coverage + i, rows.count - i);
        if (tail != 0) BlendFourAvx2(row + i, tail, text);
    }
}

#else
constexpr auto BlendRowsAvx2 = BlendRows;
#endif

void DrawGlyph(const DrawTarget& target, const Glyph& glyph, int x, int y, uint32_t colour, uint64_t spread) {
    static const RowsBlender blendRows = ProcessorHasAvx2() ? BlendRowsAvx2 : BlendRows;
    const Rect area{x, y, x + glyph.width, y + glyph.height};
    for (int i = 0; i < target.clipCount; ++i) {
        const Rect piece = IntersectRects(area, target.clip[i]);
        if (RectIsEmpty(piece)) continue;
        const GlyphRows rows{
            target.surface.pixels + static_cast<size_t>(piece.top) * target.surface.width + piece.left,
            glyph.coverage.data() + static_cast<size_t>(piece.top - y) * glyph.width + (piece.left - x),
            piece.bottom - piece.top,
            piece.right - piece.left,
            target.surface.width - piece.left,
            static_cast<size_t>(target.surface.width),
            static_cast<size_t>(glyph.width)};
        blendRows(rows, colour, spread);
    }
}

}  // namespace

// ---------------------------------------------------------------- inside the layer

TextFont* CreateTextFontData(const char16_t* face, int height, int weight) {
    bool bold = weight >= 600;
    std::string family = (face && face[0]) ? Utf16ToUtf8(face) : std::string("Tahoma");
    FaceRecord* primary = OpenFace(ResolveFontFile(family, bold));
    if (!primary) return nullptr;
    int cellUnits = 0, ascentUnits = 0;
    CellMetrics(primary->face, &cellUnits, &ascentUnits);
    int unitsPerEm = primary->face->units_per_EM > 0 ? primary->face->units_per_EM : cellUnits;
    auto* font = new TextFont;
    font->primary = primary;
    // Positive heights are cells; negative ones are em sizes (character
    // heights). Glyphs are scaled to whole pixels per em, the nearest to the
    // cell's em, as the hinted widths of the face are made for.
    if (height == 0) height = 16;
    height = std::clamp(height, -MAX_TEXT_HEIGHT, MAX_TEXT_HEIGHT);
    long pixelsPerEm;
    if (height > 0) {
        font->cellHeight = height;
        pixelsPerEm = std::lround(1.0 * height * unitsPerEm / cellUnits);
    } else {
        font->cellHeight = std::max(1, static_cast<int>(std::lround(-1.0 * height * cellUnits / unitsPerEm)));
        pixelsPerEm = -height;
    }
    font->emSize = static_cast<FT_F26Dot6>(64 * std::max(1L, pixelsPerEm));
    font->ascent = static_cast<int>(std::lround(1.0 * font->cellHeight * ascentUnits / cellUnits));
    font->bold = bold;
    return font;
}

void DestroyTextFontData(TextFont* font) {
    delete font;
}

void ShutdownText() {
    for (auto& entry : g_text.faces) FT_Done_Face(entry.second.face);
    g_text.faces.clear();
    if (g_text.library) FT_Done_FreeType(g_text.library);
    g_text.library = nullptr;
    if (g_text.fontconfigReady) FcFini();
    g_text.fontconfigReady = false;
}

std::string TextFontFile(GdiHandle font, bool fallback) {
    GdiObject* object = FindGdiObject(font, GdiKind::Font);
    if (!object || !object->font) return {};
    FaceRecord* record = fallback ? FallbackOf(object->font) : object->font->primary;
    for (const auto& entry : g_text.faces)
        if (&entry.second == record) return entry.first;
    return {};
}

// ---------------------------------------------------------------- public calls

GdiHandle CreateTextFont(const char16_t* face, int height, int weight) {
    TextFont* data = CreateTextFontData(face, height, weight);
    if (!data) return 0;
    auto* object = new GdiObject;
    object->kind = GdiKind::Font;
    object->font = data;
    return AddGdiObject(object);
}

Rgb SetTextColour(DcHandle dc, Rgb colour) {
    Rgb* slot = DcTextColour(dc);
    if (!slot) return 0;
    Rgb previous = *slot;
    *slot = colour;
    return previous;
}

Rgb SetBackColour(DcHandle dc, Rgb colour) {
    Rgb* slot = DcBackColour(dc);
    if (!slot) return 0;
    Rgb previous = *slot;
    *slot = colour;
    return previous;
}

int SetBackMode(DcHandle dc, int mode) {
    int* slot = DcBackMode(dc);
    if (!slot || (mode != BACK_TRANSPARENT && mode != BACK_OPAQUE)) return 0;
    int previous = *slot;
    *slot = mode;
    return previous;
}

bool MeasureText(DcHandle dc, const char16_t* text, int length, Size* size) {
    GdiObject* font = DcSelectedFont(dc);
    if (!font || !text || !size) return false;
    length = TextLength(text, length);
    size->cx = ToPixels(RunAdvance(font->font, text, 0, length));
    size->cy = font->font->cellHeight;
    return true;
}

int DrawTextInBox(DcHandle dc, const char16_t* text, int length, Rect* rect, uint32_t format) {
    GdiObject* fontObject = DcSelectedFont(dc);
    DrawTarget target;
    if (!fontObject || !text || !rect || !GetDrawTarget(dc, &target)) return 0;
    TextFont* font = fontObject->font;
    length = TextLength(text, length);
    int boxWidth = rect->right - rect->left, boxHeight = rect->bottom - rect->top;
    std::vector<TextLine> lines = WrapText(font, text, length, boxWidth, (format & TEXT_WORDBREAK) != 0);
    int cell = font->cellHeight;
    int total = static_cast<int>(lines.size()) * cell;

    // Output stays inside the rectangle as well as the DC's clip.
    Rect box{rect->left + target.origin.x, rect->top + target.origin.y, rect->right + target.origin.x,
             rect->bottom + target.origin.y};
    std::vector<Rect> clip;
    ForEachClipPiece(target, box, [&](const Rect& piece) { clip.push_back(piece); });
    DrawTarget inside = target;
    inside.clip = clip.data();
    inside.clipCount = static_cast<int>(clip.size());
    if (clip.empty()) return total;

    int top = box.top;
    if (format & TEXT_VCENTER) top += (boxHeight - total) / 2;
    uint32_t colour = RgbToPixel(*DcTextColour(dc));
    uint64_t spread = SpreadChannels(colour);
    uint32_t back = RgbToPixel(*DcBackColour(dc));
    bool opaque = *DcBackMode(dc) == BACK_OPAQUE;
    for (size_t k = 0; k < lines.size(); ++k) {
        const TextLine& line = lines[k];
        int lineTop = top + static_cast<int>(k) * cell;
        if (lineTop >= box.bottom || lineTop + cell <= box.top) continue;
        int x = box.left;
        if (format & TEXT_CENTER) x += (boxWidth - line.width) / 2;
        else if (format & TEXT_RIGHT) x += boxWidth - line.width;
        if (opaque) FillSurfaceRect(inside, Rect{x, lineTop, x + line.width, lineTop + cell}, back);
        int baseline = lineTop + font->ascent;
        int pen = 0;   // right of x, in 1/64 pixel
        for (int i = line.start; i < line.end;) {
            uint32_t code = NextCode(text, line.end, &i);
            // The pen to the nearest quarter pixel: whole pixels and a step.
            int quarters = (pen + 32 / SUBPIXEL_STEPS) / (64 / SUBPIXEL_STEPS);
            int step = quarters % SUBPIXEL_STEPS;
            const Glyph& glyph = GlyphOf(font, code, step);
            int left = x + quarters / SUBPIXEL_STEPS;
            if (!glyph.coverage.empty()) DrawGlyph(inside, glyph, left + glyph.left, baseline - glyph.top, colour, spread);
            pen += glyph.advance;
        }
    }
    return total;
}
