// Inside the device layer: pixel surfaces, clip regions and the device
// contexts that the window manager hands out for windows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform.h"

// 32-bit pixels 0x00RRGGBB, rows top to bottom, no padding.
struct Surface {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};

// A union of rectangles, kept as disjoint rectangles.
struct Region {
    std::vector<Rect> rects;
};

// The three asked at every clip piece and every message-loop turn, here so
// that the callers have them inline.
inline bool RectIsEmpty(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}
inline Rect IntersectRects(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    if (RectIsEmpty(r)) return Rect{0, 0, 0, 0};
    return r;
}
inline bool RegionIsEmpty(const Region& region) {
    return region.rects.empty();
}
Rect UnionBounds(const Rect& a, const Rect& b);
void RegionClear(Region* region);
void RegionAddRect(Region* region, const Rect& r);        // union
void RegionSubtractRect(Region* region, const Rect& r);
void RegionIntersectRect(Region* region, const Rect& r);
void RegionOffset(Region* region, int dx, int dy);
Rect RegionBounds(const Region& region);
bool RegionContains(const Region& region, int x, int y);

// A device context that draws into `surface` with its logical (0, 0) at
// `origin` (surface coordinates), clipped to `clip` (surface coordinates).
// Used for window DCs: the surface is the display.
DcHandle CreateSurfaceDc(Surface* surface, Point origin, const Region& clip);
void SetSurfaceDcClip(DcHandle dc, Point origin, const Region& clip);
void DestroySurfaceDc(DcHandle dc);

// The pixels behind a bitmap handle (for the backends and tests).
bool GetBitmapSurface(GdiHandle bitmap, Surface* surface);

// Fonts come from fontconfig; the layer resolves "Tahoma" to the Tahoma-metric
// face and keeps a fallback face for characters it lacks.
void ShutdownGdi();   // frees every remaining object (end of the run)

// PNG of a surface, one pixel per pixel. Returns false on any failure.
bool WriteSurfacePng(const Surface& surface, const char* path);
