// Rectangle arithmetic and regions as lists of disjoint rectangles. Regions
// here stay small (a few dozen rectangles at most), so plain lists serve.
#include <algorithm>

#include "surface.h"

Rect UnionBounds(const Rect& a, const Rect& b) {
    if (RectIsEmpty(a)) return b;
    if (RectIsEmpty(b)) return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

void RegionClear(Region* region) {
    region->rects.clear();
}

// Appends the parts of `r` outside `cut` (at most four pieces).
static void AppendDifference(const Rect& r, const Rect& cut, std::vector<Rect>* out) {
    Rect overlap = IntersectRects(r, cut);
    if (RectIsEmpty(overlap)) {
        out->push_back(r);
        return;
    }
    if (r.top < overlap.top) out->push_back(Rect{r.left, r.top, r.right, overlap.top});
    if (overlap.bottom < r.bottom) out->push_back(Rect{r.left, overlap.bottom, r.right, r.bottom});
    if (r.left < overlap.left) out->push_back(Rect{r.left, overlap.top, overlap.left, overlap.bottom});
    if (overlap.right < r.right) out->push_back(Rect{overlap.right, overlap.top, r.right, overlap.bottom});
}

void RegionSubtractRect(Region* region, const Rect& r) {
    if (RectIsEmpty(r) || region->rects.empty()) return;
    std::vector<Rect> out;
    out.reserve(region->rects.size() + 4);
    for (const Rect& piece : region->rects) AppendDifference(piece, r, &out);
    region->rects.swap(out);
}

void RegionAddRect(Region* region, const Rect& r) {
    if (RectIsEmpty(r)) return;
    // Keep the pieces disjoint: add only what the region does not cover yet.
    std::vector<Rect> pieces{r};
    for (const Rect& have : region->rects) {
        std::vector<Rect> next;
        for (const Rect& p : pieces) AppendDifference(p, have, &next);
        pieces.swap(next);
        if (pieces.empty()) return;
    }
    region->rects.insert(region->rects.end(), pieces.begin(), pieces.end());
    // A region that keeps growing by small pieces is folded into its bounds
    // only when the bounds are exactly covered.
    if (region->rects.size() > 64) {
        Rect bounds = RegionBounds(*region);
        long long area = 0;
        for (const Rect& p : region->rects) area += 1LL * (p.right - p.left) * (p.bottom - p.top);
        if (area == 1LL * (bounds.right - bounds.left) * (bounds.bottom - bounds.top)) region->rects.assign(1, bounds);
    }
}

void RegionIntersectRect(Region* region, const Rect& r) {
    std::vector<Rect> out;
    for (const Rect& piece : region->rects) {
        Rect i = IntersectRects(piece, r);
        if (!RectIsEmpty(i)) out.push_back(i);
    }
    region->rects.swap(out);
}

void RegionOffset(Region* region, int dx, int dy) {
    for (Rect& p : region->rects) {
        p.left += dx;
        p.right += dx;
        p.top += dy;
        p.bottom += dy;
    }
}

Rect RegionBounds(const Region& region) {
    Rect bounds{0, 0, 0, 0};
    for (const Rect& p : region.rects) bounds = UnionBounds(bounds, p);
    return bounds;
}

bool RegionContains(const Region& region, int x, int y) {
    for (const Rect& p : region.rects)
        if (x >= p.left && x < p.right && y >= p.top && y < p.bottom) return true;
    return false;
}
