// Inside the drawing code: the object table shared by the shapes, blits,
// text and bitmap loaders.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "surface.h"

enum class GdiKind : uint8_t { Bitmap, Font, Pen, Brush };

struct TextFont;   // text.cpp

// A file as it stood when read: which file, its size and time stamps.
struct FileStamp {
    uint64_t device = 0, inode = 0;
    int64_t size = 0, modifiedNs = 0, changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

struct GdiObject {
    GdiKind kind = GdiKind::Bitmap;
    bool stock = false;     // never deleted
    int selections = 0;     // how many live DCs hold it
    // bitmap
    std::unique_ptr<uint32_t[]> pixels;
    Surface surface;
    std::string sourceFile;   // a bitmap read from a settled file: the file,
    FileStamp sourceStamp;    // and how it stood (see ReloadBitmapFile)
    // A bitmap of the program's resources, which stay in place, has its
    // pixels decoded from them at its first use (see BitmapPixelsReady).
    const uint8_t* pendingDib = nullptr;
    size_t pendingSize = 0, pendingHeaderAt = 0;
    uint64_t pendingBitsAt = 0;
    // pen and brush
    bool isNull = false;
    int penWidth = 1;
    uint32_t colour = 0;    // 0x00RRGGBB
    // font
    TextFont* font = nullptr;
};

// Where a DC draws: the surface, the logical origin and the clip, all in
// surface coordinates (every clip rectangle lies inside the surface).
struct DrawTarget {
    Surface surface;
    Point origin{0, 0};
    const Rect* clip = nullptr;
    int clipCount = 0;
    Rect whole{0, 0, 0, 0};   // the clip of a memory DC: its bitmap
};

uint32_t RgbToPixel(Rgb colour);   // 0x00BBGGRR to 0x00RRGGBB

GdiObject* FindGdiObject(GdiHandle handle, GdiKind kind);
GdiHandle AddGdiObject(GdiObject* object);   // takes ownership
// Black pixels, or left as they come when the caller fills every one itself
// (black false); 0 when the size is bad.
GdiHandle NewBitmapObject(int width, int height, GdiObject** object, bool black = true);
// Decodes the pixels of a resource bitmap not used before; every path to a
// bitmap's pixels goes through here.
void BitmapPixelsReady(GdiObject* bitmap);
// Drops the pixels of released bitmap files kept for later loads.
void ForgetBitmapFiles();
// A bitmap file whose time stamps are younger than this when it is read is
// read again at every load, since a change made within the same tick of the
// file system's clock would leave its stamps as they were. Tests shorten it.
extern int64_t g_bitmapFileSettleNs;

// What the processor offers, as the C library found at start-up.
// The x86 processors' vector instructions, where the build is for one; on
// other processors the plain loops serve and these say false.
#ifndef TARNHOLD_X86_VECTORS
#if defined(__x86_64__) || defined(__i386__)
#define TARNHOLD_X86_VECTORS 1
#else
#define TARNHOLD_X86_VECTORS 0
#endif
#endif
bool ProcessorHasAvx2();
bool ProcessorHasSsse3();

bool GetDrawTarget(DcHandle dc, DrawTarget* target);
GdiObject* DcSelectedFont(DcHandle dc);
Rgb* DcTextColour(DcHandle dc);
Rgb* DcBackColour(DcHandle dc);
int* DcBackMode(DcHandle dc);

// Fills `area` (surface coordinates) with one pixel value, inside the clip.
void FillSurfaceRect(const DrawTarget& target, const Rect& area, uint32_t pixel);

// Calls visit(piece) for every non-empty part of `area` (surface coordinates)
// inside the target's clip.
template <class Visit>
void ForEachClipPiece(const DrawTarget& target, const Rect& area, Visit visit) {
    for (int i = 0; i < target.clipCount; ++i) {
        Rect piece = IntersectRects(area, target.clip[i]);
        if (!RectIsEmpty(piece)) visit(piece);
    }
}

// The text half keeps its own fonts and FreeType state.
TextFont* CreateTextFontData(const char16_t* face, int height, int weight);
void DestroyTextFontData(TextFont* font);
void ShutdownText();
// The font file behind a font handle (its fallback face with `fallback`).
std::string TextFontFile(GdiHandle font, bool fallback);

constexpr int MAX_BITMAP_SIDE = 4096;
