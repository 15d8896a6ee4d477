// Device contexts and the drawing objects: bitmaps, pens, brushes and fonts
// in one table of never-reused handles; shapes, block transfers and pixel
// reads over 32-bit surfaces.
#include "gdi_internal.h"
#if TARNHOLD_X86_VECTORS
#include <sys/platform/x86.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "gdi_internal.h"

namespace {

// State of one device context. A surface DC draws on `surface`, which it does not own, through
// `clip`. A memory DC leaves both unused and draws on whatever bitmap is selected into it. The
// four object fields are handles, and each selected object counts this DC in its `selections`, so
// change them only together with Hold.
struct DeviceContext {
    bool memory = false;
    Surface* surface = nullptr;   // surface DCs: the display
    GdiHandle bitmap = 0;         // memory DCs only
    GdiHandle pen = 0;
    GdiHandle brush = 0;
    GdiHandle font = 0;
    Rgb textColour = MakeRgb(0, 0, 0);
    Rgb backColour = MakeRgb(255, 255, 255);
    int backMode = BACK_OPAQUE;
    Point origin{0, 0};
    std::vector<Rect> clip;       // surface coordinates
    // GetDrawTarget hands out a pointer into this vector, so a DrawTarget of a surface DC must be
    // used before the clip is cut again for another call.
    std::vector<Rect> scratch;    // the clip cut to the surface, for one call
};

struct StockObjects {
    GdiHandle nullPen = 0;
    GdiHandle blackPen = 0;
    GdiHandle nullBrush = 0;
    GdiHandle whiteBrush = 0;
    GdiHandle font = 0;
    GdiHandle bitmap = 0;   // the 1x1 bitmap of a new memory DC
};

// Handles of objects and DCs share one counter and are never given twice.
uint32_t g_nextHandle = 1;
// The table owns its objects. Pointers from the lookups stay good while other objects are added,
// and die when DeleteGdiObject or ShutdownGdi removes the entry.
std::unordered_map<uint32_t, std::unique_ptr<GdiObject>> g_objects;
// Because the counter is shared, a DC handle passed where an object is expected finds nothing, and
// the other way round. Counting starts at 1, which leaves 0 free to mean "none".
std::unordered_map<uint32_t, std::unique_ptr<DeviceContext>> g_dcs;
StockObjects g_stock;

// The records last found, by the low bits of their handles: a paint keeps
// asking for the same few objects and DCs. A record leaves it when it leaves
// its table; handle 0 is never given.
template <typename Record>
struct RecentRecords {
    static constexpr uint32_t SLOTS = 64;
    uint32_t handles[SLOTS] = {};
    Record* records[SLOTS] = {};

    Record* Find(uint32_t handle) const {
        return handles[handle % SLOTS] == handle ? records[handle % SLOTS] : nullptr;
    }
    void Note(uint32_t handle, Record* record) {
        handles[handle % SLOTS] = handle;
        records[handle % SLOTS] = record;
    }
    void Forget(uint32_t handle) {
        if (handles[handle % SLOTS] != handle) return;
        handles[handle % SLOTS] = 0;
        records[handle % SLOTS] = nullptr;
    }
    void Clear() { *this = RecentRecords{}; }
};
RecentRecords<DeviceContext> g_recentDcs;
RecentRecords<GdiObject> g_recentObjects;

template <typename Record>
Record* FindRecord(std::unordered_map<uint32_t, std::unique_ptr<Record>>& table, RecentRecords<Record>& recent,
                   uint32_t handle) {
    if (Record* record = recent.Find(handle)) return record;
    auto it = table.find(handle);
    if (it == table.end()) return nullptr;
    recent.Note(handle, it->second.get());
    return it->second.get();
}

DeviceContext* FindDcRecord(DcHandle dc) {
    return FindRecord(g_dcs, g_recentDcs, dc);
}

GdiObject* FindAnyObject(GdiHandle handle) {
    return FindRecord(g_objects, g_recentObjects, handle);
}

GdiHandle MakePen(bool isNull, int width, uint32_t pixel) {
    auto* pen = new GdiObject;
    pen->kind = GdiKind::Pen;
    pen->isNull = isNull;
    // A width of 0 or less becomes a one-pixel pen. Only `isNull` makes a pen invisible.
    pen->penWidth = std::max(1, width);
    pen->colour = pixel;
    return AddGdiObject(pen);
}

GdiHandle MakeBrush(bool isNull, uint32_t pixel) {
    auto* brush = new GdiObject;
    brush->kind = GdiKind::Brush;
    brush->isNull = isNull;
    brush->colour = pixel;
    return AddGdiObject(brush);
}

// Makes the shared default objects on first use. `nullPen` doubles as the "already done" mark,
// since a real handle is never 0 and ShutdownGdi sets it back to 0.
void EnsureStock() {
    if (g_stock.nullPen != 0) return;
    g_stock.nullPen = MakePen(true, 1, 0);
    g_stock.blackPen = MakePen(false, 1, 0);
    g_stock.nullBrush = MakeBrush(true, 0);
    g_stock.whiteBrush = MakeBrush(false, 0xFFFFFF);
    // The system font's face is opened when text first needs it.
    auto* font = new GdiObject;
    font->kind = GdiKind::Font;
    g_stock.font = AddGdiObject(font);
    g_stock.bitmap = NewBitmapObject(1, 1, nullptr);
    // The stock flag makes DeleteGdiObject refuse these objects. It also lets the 1x1 bitmap sit
    // in several memory DCs at once, which SelectIntoDc denies to other bitmaps.
    for (GdiHandle h : {g_stock.nullPen, g_stock.blackPen, g_stock.nullBrush, g_stock.whiteBrush, g_stock.font,
                        g_stock.bitmap})
        FindAnyObject(h)->stock = true;
}

// Unknown handles, 0 included, are ignored. AddDc and RemoveDc rely on this, because a surface DC
// has bitmap 0.
void Hold(GdiHandle handle, int delta) {
    if (GdiObject* object = FindAnyObject(handle)) object->selections += delta;
}

// Takes ownership of the record and gives it the default pen, brush and font. The caller must set
// `bitmap` before the call, because its selection is counted here.
DcHandle AddDc(DeviceContext* record) {
    EnsureStock();
    record->pen = g_stock.blackPen;
    record->brush = g_stock.whiteBrush;
    record->font = g_stock.font;
    Hold(record->pen, 1);
    Hold(record->brush, 1);
    Hold(record->font, 1);
    Hold(record->bitmap, 1);
    DcHandle handle = g_nextHandle++;
    g_dcs.emplace(handle, std::unique_ptr<DeviceContext>(record));
    return handle;
}

void RemoveDc(DcHandle dc) {
    DeviceContext* record = FindDcRecord(dc);
    if (!record) return;
    Hold(record->pen, -1);
    Hold(record->brush, -1);
    Hold(record->font, -1);
    Hold(record->bitmap, -1);
    g_recentDcs.Forget(dc);
    g_dcs.erase(dc);
}

Surface* DcSurface(DeviceContext* record) {
    if (!record->memory) return record->surface;
    GdiObject* bitmap = FindGdiObject(record->bitmap, GdiKind::Bitmap);
    if (!bitmap) return nullptr;
    BitmapPixelsReady(bitmap);
    return &bitmap->surface;
}

// Plots one pen dot (a square of the pen's width) in surface coordinates.
void PlotPenDot(const DrawTarget& target, int x, int y, int width, uint32_t pixel) {
    // Width 3 at x = 10 covers columns 9 to 11. An even width leans to the left and top: width 2
    // at x = 10 covers columns 9 and 10.
    int half = width / 2;
    FillSurfaceRect(target, Rect{x - half, y - half, x - half + width, y - half + width}, pixel);
}

// How many pixels the corners cut from each end of row `row` of a shape
// `height` rows tall with a corner ellipse of ew x eh. A pixel belongs to the
// shape when its centre lies inside the corner ellipse.
int CornerInset(int row, int height, int ew, int eh) {
    // Plain rectangles pass an ellipse of 0 x 0 and leave here with square corners. So does an
    // inner outline whose ellipse has shrunk below 2 pixels.
    if (ew < 2 || eh < 2 || row < 0 || row >= height) return 0;
    int fromEdge = std::min(row, height - 1 - row);   // the shape is symmetric
    double a = ew / 2.0, b = eh / 2.0;
    if (fromEdge + 0.5 >= b) return 0;
    // `dy` is the row centre's distance from the ellipse's centre as a fraction of b, and `dx` the
    // half width of the ellipse at that height. With height 10 and an 8 x 8 ellipse, row 0 has dy
    // = 0.875 and dx about 1.94, so ceil(4 - 1.94 - 0.5) = 2 pixels are cut. Row 1 loses 1 pixel
    // and row 2 none.
    double dy = (b - (fromEdge + 0.5)) / b;
    double dx = a * std::sqrt(std::max(0.0, 1.0 - dy * dy));
    return std::max(0, static_cast<int>(std::ceil(a - dx - 0.5)));
}

// Two coordinates clamped to this range differ by at most 2^29, so widths and heights still fit an
// int.
constexpr int64_t FAR = 1 << 28;   // pixels: far beyond any surface

// One code path for rectangles and rounded rectangles: the brush fills the
// footprint [left, right) x [top, bottom) minus the corners, and a visible
// pen of width w covers the outermost w pixels of it. A null pen leaves the
// whole footprint to the brush, so a fill covers exactly the rectangle.
bool DrawRoundedShape(DcHandle dc, int left, int top, int right, int bottom, int ew, int eh) {
    DrawTarget target;
    if (!GetDrawTarget(dc, &target)) return false;
    DeviceContext* record = FindDcRecord(dc);
    GdiObject* pen = FindGdiObject(record->pen, GdiKind::Pen);
    GdiObject* brush = FindGdiObject(record->brush, GdiKind::Brush);
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Surface coordinates, kept where their differences cannot overflow.
    auto place = [](int v, int origin) { return static_cast<int>(std::clamp<int64_t>(int64_t{v} + origin, -FAR, FAR)); };
    left = place(left, target.origin.x);
    right = place(right, target.origin.x);
    top = place(top, target.origin.y);
    bottom = place(bottom, target.origin.y);
    int width = right - left, height = bottom - top;
    if (width <= 0 || height <= 0) return true;
    int penWidth = (pen && !pen->isNull) ? pen->penWidth : 0;
    bool fill = brush && !brush->isNull;
    ew = std::clamp(ew, 0, width);
    eh = std::clamp(eh, 0, height);
    int innerHeight = height - 2 * penWidth;
    auto span = [&](int y, int x0, int x1, uint32_t pixel) {
        if (x0 < x1) FillSurfaceRect(target, Rect{x0, y, x1, y + 1}, pixel);
    };
    // Only the rows that can reach the surface.
    int firstRow = std::max(0, -top), lastRow = std::min(height, target.surface.height - top);
    if (penWidth == 0 && (ew < 2 || eh < 2)) {
        // Square corners and no pen: every row is the same span.
        if (fill && firstRow < lastRow)
            FillSurfaceRect(target, Rect{left, top + firstRow, right, top + lastRow}, brush->colour);
        return true;
    }
    for (int row = firstRow; row < lastRow; ++row) {
        int y = top + row;
        int outer = CornerInset(row, height, ew, eh);
        int x0 = left + outer, x1 = right - outer;
        int innerRow = row - penWidth;
        if (innerRow < 0 || innerRow >= innerHeight) {
            if (penWidth > 0) span(y, x0, x1, pen->colour);
            else if (fill) span(y, x0, x1, brush->colour);
            continue;
        }
        int inner = CornerInset(innerRow, innerHeight, ew - 2 * penWidth, eh - 2 * penWidth);
        int i0 = std::max(x0, left + penWidth + inner);
        int i1 = std::min(x1, right - penWidth - inner);
        if (i0 >= i1) {
            if (penWidth > 0) span(y, x0, x1, pen->colour);
            continue;
        }
        if (penWidth > 0) {
            span(y, x0, i0, pen->colour);
            span(y, i1, x1, pen->colour);
        }
        if (fill) span(y, i0, i1, brush->colour);
    }
    return true;
}

// The part of a block transfer that survives: the source rectangle kept
// inside the source surface, with the destination moved to match.
struct CopyBox {
    // All positions are surface coordinates, with the DC origins already added.
    int dx, dy, sx, sy, w, h;
};

// The copy clipped to the source and to the destination surface, worked out
// wide: a position near the limits of int (a saved position far off) cannot
// overflow. False when nothing is left.
bool ClipCopy(int64_t dx, int64_t dy, int64_t sx, int64_t sy, int64_t w, int64_t h, const Surface& src,
              const Surface& dst, CopyBox* box) {
    if (sx < 0) dx -= sx, w += sx, sx = 0;
    if (sy < 0) dy -= sy, h += sy, sy = 0;
    if (dx < 0) sx -= dx, w += dx, dx = 0;
    if (dy < 0) sy -= dy, h += dy, dy = 0;
    w = std::min({w, int64_t{src.width} - sx, int64_t{dst.width} - dx});
    h = std::min({h, int64_t{src.height} - sy, int64_t{dst.height} - dy});
    if (w <= 0 || h <= 0) return false;
    *box = CopyBox{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sx), static_cast<int>(sy),
                   static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// A wide coordinate brought within the surface's side (for clip areas).
int WithinSide(int64_t v, int side) {
    return static_cast<int>(std::clamp<int64_t>(v, 0, side));
}

// One row of a keyed copy: source and destination never overlap here.
// Eight pixels at a time, each destination pixel rewritten with itself
// where the source is the key; built for AVX2 processors as well.
typedef uint32_t Pixels8 __attribute__((vector_size(32)));
inline __attribute__((always_inline)) void KeyedRowOf(uint32_t* __restrict out, const uint32_t* __restrict in,
                                                      size_t count, uint32_t key) {
    size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        Pixels8 source, under;
        std::memcpy(&source, in + i, sizeof source);
        std::memcpy(&under, out + i, sizeof under);
        const Pixels8 shown = source != key;   // all ones where the source shows
        const Pixels8 result = (source & shown) | (under & ~shown);
        std::memcpy(out + i, &result, sizeof result);
    }
    for (; i < count; ++i)
        if (in[i] != key) out[i] = in[i];
}
void KeyedRowPlain(uint32_t* __restrict out, const uint32_t* __restrict in, size_t count, uint32_t key) {
    KeyedRowOf(out, in, count, key);
}
// Rows of a plain copy, source and destination apart. A row is a kilobyte or
// so, where the library's memcpy spends as long choosing its way as copying;
// with AVX2 the rows are copied inline, eight pixels at a time.
void CopyRowsPlain(uint32_t* __restrict out, size_t outStride, const uint32_t* __restrict in, size_t inStride,
                   size_t count, int rows) {
    for (int r = 0; r < rows; ++r, out += outStride, in += inStride) std::memcpy(out, in, count * sizeof(uint32_t));
}
#if TARNHOLD_X86_VECTORS
__attribute__((target("avx2"), optimize("no-tree-loop-distribute-patterns"))) void CopyRowsAvx2(
    uint32_t* __restrict out, size_t outStride, const uint32_t* __restrict in, size_t inStride, size_t count,
    int rows) {
    constexpr size_t n = sizeof(Pixels8) / sizeof(uint32_t);
    for (int r = 0; r < rows; ++r, out += outStride, in += inStride) {
        size_t i = 0;
        for (; i + 4 * n <= count; i += 4 * n) {   // four groups loaded, then stored
            Pixels8 a, b, c, d;
            std::memcpy(&a, in + i, sizeof a);
            std::memcpy(&b, in + i + n, sizeof b);
            std::memcpy(&c, in + i + 2 * n, sizeof c);
            std::memcpy(&d, in + i + 3 * n, sizeof d);
            std::memcpy(out + i, &a, sizeof a);
            std::memcpy(out + i + n, &b, sizeof b);
            std::memcpy(out + i + 2 * n, &c, sizeof c);
            std::memcpy(out + i + 3 * n, &d, sizeof d);
        }
        for (; i + n <= count; i += n) {
            Pixels8 a;
            std::memcpy(&a, in + i, sizeof a);
            std::memcpy(out + i, &a, sizeof a);
        }
        for (; i < count; ++i) out[i] = in[i];
    }
}
__attribute__((target("avx2"))) void KeyedRowAvx2(uint32_t* __restrict out, const uint32_t* __restrict in,
                                                  size_t count, uint32_t key) {
    KeyedRowOf(out, in, count, key);
}
#else
constexpr auto CopyRowsAvx2 = CopyRowsPlain;
constexpr auto KeyedRowAvx2 = KeyedRowPlain;
#endif

// Same-size transfer; with `useKey`, source pixels equal to `key` are left out.
bool DirectTransfer(DcHandle dst, int x, int y, int width, int height, DcHandle src, int srcX, int srcY, bool useKey,
                    uint32_t key) {
    DrawTarget to, from;
    if (!GetDrawTarget(dst, &to) || !GetDrawTarget(src, &from)) return false;
    CopyBox box;
    if (!ClipCopy(int64_t{x} + to.origin.x, int64_t{y} + to.origin.y, int64_t{srcX} + from.origin.x,
                  int64_t{srcY} + from.origin.y, width, height, from.surface, to.surface, &box))
        return true;
    const Surface& d = to.surface;
    // Within one surface, read from a copy of the source rectangle where
    // it overlaps the destination.
    std::unique_ptr<uint32_t[]> copy;
    const uint32_t* srcPixels = from.surface.pixels;
    int srcStride = from.surface.width;
    const bool overlapping = box.sx < box.dx + box.w && box.dx < box.sx + box.w && box.sy < box.dy + box.h &&
                             box.dy < box.sy + box.h;
    if (from.surface.pixels == d.pixels && overlapping) {
        copy.reset(new uint32_t[static_cast<size_t>(box.w) * box.h]);
        for (int k = 0; k < box.h; ++k)
            std::memcpy(copy.get() + static_cast<size_t>(k) * box.w,
                        srcPixels + static_cast<size_t>(box.sy + k) * srcStride + box.sx, box.w * sizeof(uint32_t));
        srcPixels = copy.get();
        srcStride = box.w;
        box.sx = 0;
        box.sy = 0;
    }
    static const auto keyedRow = ProcessorHasAvx2() ? KeyedRowAvx2 : KeyedRowPlain;
    static const auto copyRows = ProcessorHasAvx2() ? CopyRowsAvx2 : CopyRowsPlain;
    ForEachClipPiece(to, Rect{box.dx, box.dy, box.dx + box.w, box.dy + box.h}, [&](const Rect& piece) {
        size_t count = static_cast<size_t>(piece.right - piece.left);
        int sx = box.sx + (piece.left - box.dx);
        if (!useKey) {
            const uint32_t* in = srcPixels + static_cast<size_t>(box.sy + (piece.top - box.dy)) * srcStride + sx;
            uint32_t* out = d.pixels + static_cast<size_t>(piece.top) * d.width + piece.left;
            copyRows(out, static_cast<size_t>(d.width), in, static_cast<size_t>(srcStride), count,
                     piece.bottom - piece.top);
            return;
        }
        for (int py = piece.top; py < piece.bottom; ++py) {
            const uint32_t* in = srcPixels + static_cast<size_t>(box.sy + (py - box.dy)) * srcStride + sx;
            uint32_t* out = d.pixels + static_cast<size_t>(py) * d.width + piece.left;
            keyedRow(out, in, count, key);
        }
    });
    return true;
}

// Nearest-neighbour transfer from a source rectangle to a destination
// rectangle; with `useKey`, source pixels equal to `key` are left out.
// Destination pixels whose source would lie outside the source surface are
// left alone.
bool StretchTransfer(DcHandle dst, int x, int y, int width, int height, DcHandle src, int srcX, int srcY,
                     int srcWidth, int srcHeight, bool useKey, uint32_t key) {
    DrawTarget to, from;
    if (!GetDrawTarget(dst, &to) || !GetDrawTarget(src, &from)) return false;
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return false;
    if (width == srcWidth && height == srcHeight)
        return DirectTransfer(dst, x, y, width, height, src, srcX, srcY, useKey, key);
    const Surface& s = from.surface;
    // Wide, so that positions near the limits of int cannot overflow.
    const int64_t sx0 = int64_t{srcX} + from.origin.x, sy0 = int64_t{srcY} + from.origin.y;
    const int64_t dx0 = int64_t{x} + to.origin.x, dy0 = int64_t{y} + to.origin.y;
    // Source column and row of every destination column and row (-1: outside).
    std::vector<int> columns(static_cast<size_t>(width)), rows(static_cast<size_t>(height));
    for (int i = 0; i < width; ++i) {
        int64_t c = sx0 + static_cast<int64_t>(i) * srcWidth / width;
        columns[i] = (c >= 0 && c < s.width) ? static_cast<int>(c) : -1;
    }
    for (int j = 0; j < height; ++j) {
        int64_t r = sy0 + static_cast<int64_t>(j) * srcHeight / height;
        rows[j] = (r >= 0 && r < s.height) ? static_cast<int>(r) : -1;
    }
    // A transfer within one surface reads a copy of the source.
    std::vector<uint32_t> copy;
    const uint32_t* srcPixels = s.pixels;
    if (s.pixels == to.surface.pixels) {
        copy.assign(s.pixels, s.pixels + static_cast<size_t>(s.width) * s.height);
        srcPixels = copy.data();
    }
    const Rect area{WithinSide(dx0, to.surface.width), WithinSide(dy0, to.surface.height),
                    WithinSide(dx0 + width, to.surface.width), WithinSide(dy0 + height, to.surface.height)};
    ForEachClipPiece(to, area, [&](const Rect& piece) {
        for (int py = piece.top; py < piece.bottom; ++py) {
            int r = rows[static_cast<size_t>(py - dy0)];
            if (r < 0) continue;
            const uint32_t* srcRow = srcPixels + static_cast<size_t>(r) * s.width;
            uint32_t* dstRow = to.surface.pixels + static_cast<size_t>(py) * to.surface.width;
            for (int px = piece.left; px < piece.right; ++px) {
                int c = columns[static_cast<size_t>(px - dx0)];
                if (c < 0) continue;
                uint32_t p = srcRow[c];
                if (useKey && p == key) continue;
                dstRow[px] = p;
            }
        }
    });
    return true;
}

}  // namespace

// ---------------------------------------------------------------- shared inside the layer

// The C library has asked the processor at start-up; asking again (the
// compiler's own checks do) costs a trap into the hypervisor per question on
// a virtual machine.
#if TARNHOLD_X86_VECTORS
bool ProcessorHasAvx2() {
    return CPU_FEATURE_ACTIVE(AVX2);
}

bool ProcessorHasSsse3() {
    return CPU_FEATURE_ACTIVE(SSSE3);
}
#else
bool ProcessorHasAvx2() { return false; }
bool ProcessorHasSsse3() { return false; }
#endif

uint32_t RgbToPixel(Rgb colour) {
    return (static_cast<uint32_t>(RgbRed(colour)) << 16) | (static_cast<uint32_t>(RgbGreen(colour)) << 8) |
           static_cast<uint32_t>(RgbBlue(colour));
}

// A handle of another kind counts as not found, so callers need only one null check.
GdiObject* FindGdiObject(GdiHandle handle, GdiKind kind) {
    GdiObject* object = FindAnyObject(handle);
    return (object && object->kind == kind) ? object : nullptr;
}

GdiHandle AddGdiObject(GdiObject* object) {
    GdiHandle handle = g_nextHandle++;
    g_objects.emplace(handle, std::unique_ptr<GdiObject>(object));
    return handle;
}

GdiHandle NewBitmapObject(int width, int height, GdiObject** object, bool black) {
    if (width <= 0 || height <= 0 || width > MAX_BITMAP_SIDE || height > MAX_BITMAP_SIDE) return 0;
    auto* bitmap = new GdiObject;
    bitmap->kind = GdiKind::Bitmap;
    const size_t count = static_cast<size_t>(width) * height;
    bitmap->pixels.reset(black ? new uint32_t[count]() : new uint32_t[count]);
    bitmap->surface = Surface{bitmap->pixels.get(), width, height};
    if (object) *object = bitmap;
    return AddGdiObject(bitmap);
}

// The drawing, transfer and pixel-reading functions here go through this call. It fails for an
// unknown DC or one without usable pixels, and otherwise gives a clip that lies inside the
// surface.
bool GetDrawTarget(DcHandle dc, DrawTarget* target) {
    DeviceContext* record = FindDcRecord(dc);
    if (!record) return false;
    Surface* surface = DcSurface(record);
    if (!surface || !surface->pixels || surface->width <= 0 || surface->height <= 0) return false;
    target->surface = *surface;
    target->origin = record->origin;
    target->whole = Rect{0, 0, surface->width, surface->height};
    if (record->memory) {
        // The clip points into the target itself, so a copied DrawTarget would still refer to the
        // original's `whole`. Pass targets by reference.
        target->clip = &target->whole;
        target->clipCount = 1;
        return true;
    }
    record->scratch.clear();
    for (const Rect& r : record->clip) {
        // Cutting the clip to the surface is what lets the fill and copy loops write without
        // bounds checks of their own.
        Rect piece = IntersectRects(r, target->whole);
        if (!RectIsEmpty(piece)) record->scratch.push_back(piece);
    }
    target->clip = record->scratch.data();
    // A DC that is clipped away entirely still succeeds. It has no pieces, so drawing on it
    // changes nothing.
    target->clipCount = static_cast<int>(record->scratch.size());
    return true;
}

GdiObject* DcSelectedFont(DcHandle dc) {
    DeviceContext* record = FindDcRecord(dc);
    if (!record) return nullptr;
    GdiObject* font = FindGdiObject(record->font, GdiKind::Font);
    // The stock font gets its face here, on first use, and keeps it for all DCs that share the
    // object. If no face results, the function returns null and the next call tries again.
    if (font && !font->font && font->stock) font->font = CreateTextFontData(u"Tahoma", 16, 400);
    return (font && font->font) ? font : nullptr;
}

Rgb* DcTextColour(DcHandle dc) {
    DeviceContext* record = FindDcRecord(dc);
    // Callers read and write the DC's own field through this pointer, which is good only while the
    // DC exists. The two functions below work the same way.
    return record ? &record->textColour : nullptr;
}

Rgb* DcBackColour(DcHandle dc) {
    DeviceContext* record = FindDcRecord(dc);
    return record ? &record->backColour : nullptr;
}

int* DcBackMode(DcHandle dc) {
    DeviceContext* record = FindDcRecord(dc);
    return record ? &record->backMode : nullptr;
}

void FillSurfaceRect(const DrawTarget& target, const Rect& area, uint32_t pixel) {
    ForEachClipPiece(target, area, [&](const Rect& piece) {
        // The first row pixel by pixel, the others copied from it.
        const size_t width = static_cast<size_t>(piece.right - piece.left);
        uint32_t* first = target.surface.pixels + static_cast<size_t>(piece.top) * target.surface.width + piece.left;
        std::fill(first, first + width, pixel);
        for (int y = piece.top + 1; y < piece.bottom; ++y)
            std::memcpy(first + static_cast<size_t>(y - piece.top) * target.surface.width, first, width * sizeof(uint32_t));
    });
}

// ---------------------------------------------------------------- surface DCs

DcHandle CreateSurfaceDc(Surface* surface, Point origin, const Region& clip) {
    auto* record = new DeviceContext;
    // Only the pointer is kept, so the surface must outlive the DC. The clip rectangles are
    // copied.
    record->surface = surface;
    record->origin = origin;
    record->clip = clip.rects;
    return AddDc(record);
}

void SetSurfaceDcClip(DcHandle dc, Point origin, const Region& clip) {
    DeviceContext* record = FindDcRecord(dc);
    // Memory DCs are left alone: their origin stays at 0, 0 and their clip is the whole bitmap.
    // For a surface DC the selected objects and colours survive the change.
    if (!record || record->memory) return;
    record->origin = origin;
    record->clip = clip.rects;
}

void DestroySurfaceDc(DcHandle dc) {
    DeviceContext* record = FindDcRecord(dc);
    // Each kind of DC has its own way out: this call ignores memory DCs, and DeleteMemoryDc
    // refuses surface DCs.
    if (record && !record->memory) RemoveDc(dc);
}

// ---------------------------------------------------------------- memory DCs and objects

DcHandle CreateMemoryDc(DcHandle like) {
    // `like` is only checked for existence, and 0 is accepted. Nothing is taken from it, as all
    // surfaces here hold 32-bit pixels.
    if (like != 0 && !FindDcRecord(like)) return 0;
    // AddDc does this too, but the stock bitmap's handle is needed before that call.
    EnsureStock();
    auto* record = new DeviceContext;
    record->memory = true;
    record->bitmap = g_stock.bitmap;
    return AddDc(record);
}

bool DeleteMemoryDc(DcHandle dc) {
    DeviceContext* record = FindDcRecord(dc);
    if (!record || !record->memory) return false;
    RemoveDc(dc);
    return true;
}

GdiHandle CreateCompatibleBitmapFor(DcHandle like, int width, int height) {
    if (like != 0 && !FindDcRecord(like)) return 0;
    return NewBitmapObject(width, height, nullptr);
}

// The object's kind picks the slot it replaces. Returns the handle that was selected before, so
// the caller can put it back, or 0 with nothing changed when the DC or object is unknown or the
// bitmap cannot be selected.
GdiHandle SelectIntoDc(DcHandle dc, GdiHandle object) {
    DeviceContext* record = FindDcRecord(dc);
    GdiObject* item = FindAnyObject(object);
    if (!record || !item) return 0;
    GdiHandle* slot = nullptr;
    switch (item->kind) {
        case GdiKind::Bitmap:
            if (!record->memory) return 0;
            // Selecting the current bitmap again must succeed. Its own selection would otherwise
            // trip the one-DC rule below.
            if (record->bitmap == object) return object;
            // A bitmap lives in one DC at a time.
            if (!item->stock && item->selections > 0) return 0;
            slot = &record->bitmap;
            break;
        case GdiKind::Font: slot = &record->font; break;
        case GdiKind::Pen: slot = &record->pen; break;
        case GdiKind::Brush: slot = &record->brush; break;
    }
    GdiHandle previous = *slot;
    // Selecting the same pen, brush or font again lowers and raises one count, which leaves it as
    // it was.
    Hold(previous, -1);
    Hold(object, 1);
    *slot = object;
    return previous;
}

bool DeleteGdiObject(GdiHandle object) {
    GdiObject* item = FindAnyObject(object);
    if (!item || item->stock || item->selections > 0) return false;
    if (item->font) DestroyTextFontData(item->font);
    g_recentObjects.Forget(object);
    g_objects.erase(object);
    return true;
}

GdiHandle CreateSolidPen(int width, Rgb colour) {
    return MakePen(false, width, RgbToPixel(colour));
}

GdiHandle GetNullPen() {
    // This may be called before the first DC exists.
    EnsureStock();
    return g_stock.nullPen;
}

GdiHandle CreateSolidBrush(Rgb colour) {
    return MakeBrush(false, RgbToPixel(colour));
}

GdiHandle GetNullBrush() {
    EnsureStock();
    return g_stock.nullBrush;
}

bool GetBitmapSize(GdiHandle bitmap, int* width, int* height) {
    GdiObject* item = FindGdiObject(bitmap, GdiKind::Bitmap);
    if (!item) return false;
    if (width) *width = item->surface.width;
    if (height) *height = item->surface.height;
    return true;
}

bool GetBitmapSurface(GdiHandle bitmap, Surface* surface) {
    GdiObject* item = FindGdiObject(bitmap, GdiKind::Bitmap);
    if (!item || !surface) return false;
    BitmapPixelsReady(item);
    *surface = item->surface;
    return true;
}

void ShutdownGdi() {
    for (auto& entry : g_objects)
        if (entry.second->font) DestroyTextFontData(entry.second->font);
    g_objects.clear();
    g_dcs.clear();
    g_recentObjects.Clear();
    g_recentDcs.Clear();
    g_stock = StockObjects{};
    ForgetBitmapFiles();
    ShutdownText();
}

// ---------------------------------------------------------------- shapes

bool DrawRectangleShape(DcHandle dc, int left, int top, int right, int bottom) {
    return DrawRoundedShape(dc, left, top, right, bottom, 0, 0);
}

bool DrawRoundRectShape(DcHandle dc, int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    return DrawRoundedShape(dc, left, top, right, bottom, ellipseWidth, ellipseHeight);
}

bool DrawPolylineShape(DcHandle dc, const Point* points, int count) {
    DrawTarget target;
    if (!GetDrawTarget(dc, &target) || !points || count < 2) return false;
    // The record exists, because GetDrawTarget has just succeeded for this DC.
    GdiObject* pen = FindGdiObject(FindDcRecord(dc)->pen, GdiKind::Pen);
    if (!pen || pen->isNull) return true;
    // Each segment omits its end because the next one starts there. The last point of the whole
    // line therefore gets no dot of its own.
    for (int i = 0; i + 1 < count; ++i) {
        // Step along the longer axis from one point towards the next, leaving
        // out the end; the other coordinate is rounded, halves towards the
        // start. Only the steps whose longer-axis coordinate can touch the
        // surface are taken.
        int64_t x0 = int64_t{points[i].x} + target.origin.x, y0 = int64_t{points[i].y} + target.origin.y;
        int64_t dx = int64_t{points[i + 1].x} - points[i].x, dy = int64_t{points[i + 1].y} - points[i].y;
        int64_t steps = std::max(std::abs(dx), std::abs(dy));
        // Two equal points in a row draw nothing, and the division below needs steps above 0.
        if (steps == 0) continue;
        bool alongX = std::abs(dx) >= std::abs(dy);
        int64_t start = alongX ? x0 : y0, sign = (alongX ? dx : dy) < 0 ? -1 : 1;
        int64_t low = -pen->penWidth, high = (alongX ? target.surface.width : target.surface.height) + pen->penWidth;
        // `first` and `last` bound the steps near the surface, so a very long line costs no more
        // than its visible stretch. With surface width 100, pen 1, start -50 and 200 steps to the
        // right, low = -1 and high = 101 give steps 49 to 150, which are x = -1 to 100.
        int64_t first = std::clamp<int64_t>(sign > 0 ? low - start : start - high, 0, steps);
        int64_t last = std::clamp<int64_t>(sign > 0 ? high - start : start - low, 0, steps);
        // Offset after k steps along an axis whose full distance is d. With 4 steps and d = 2, the
        // exact values 0.5, 1 and 1.5 become 0, 1 and 1. The sign is put back afterwards, so
        // negative directions mirror positive ones. On the longer axis the result is exactly k.
        auto along = [&](int64_t k, int64_t d) {
            // Wide enough for any pair of 32-bit points.
            auto offset = static_cast<int64_t>((__int128{2} * k * std::abs(d) + steps - 1) / (2 * steps));
            return d < 0 ? -offset : offset;
        };
        for (int64_t k = first; k < last; ++k) {
            int64_t x = x0 + along(k, dx), y = y0 + along(k, dy);
            // The step range bounds only the longer axis. This check keeps both values small
            // enough for the cast to int and for the pen offsets added in PlotPenDot.
            if (y < INT32_MIN / 2 || y > INT32_MAX / 2 || x < INT32_MIN / 2 || x > INT32_MAX / 2) continue;
            PlotPenDot(target, static_cast<int>(x), static_cast<int>(y), pen->penWidth, pen->colour);
        }
    }
    return true;
}

// ---------------------------------------------------------------- block transfers

bool BlitCopy(DcHandle dst, int x, int y, int width, int height, DcHandle src, int srcX, int srcY) {
    return DirectTransfer(dst, x, y, width, height, src, srcX, srcY, false, 0);
}

bool StretchBlitCopy(DcHandle dst, int x, int y, int width, int height, DcHandle src, int srcX, int srcY,
                     int srcWidth, int srcHeight) {
    return StretchTransfer(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, false, 0);
}

bool BlitTransparent(DcHandle dst, int x, int y, int width, int height, DcHandle src, int srcX, int srcY,
                     int srcWidth, int srcHeight, Rgb key) {
    // The key is turned into pixel order here, so the loops can compare it with stored pixels
    // directly.
    return StretchTransfer(dst, x, y, width, height, src, srcX, srcY, srcWidth, srcHeight, true, RgbToPixel(key));
}

// Returns the stored pixel in 0x00RRGGBB order, not as an Rgb, or 0xFFFFFFFF when the DC is
// unusable or the point is off the surface. A surface DC's clip is not consulted, so pixels
// outside it can be read too.
uint32_t GetPixelAt(DcHandle dc, int x, int y) {
    DrawTarget target;
    if (!GetDrawTarget(dc, &target)) return 0xFFFFFFFF;
    x += target.origin.x;
    y += target.origin.y;
    if (x < 0 || y < 0 || x >= target.surface.width || y >= target.surface.height) return 0xFFFFFFFF;
    return target.surface.pixels[static_cast<size_t>(y) * target.surface.width + x];
}
