// Windows bitmap files and resources: 1, 4 and 8-bit palettized, 16, 24 and
// 32-bit, bottom-up or top-down, uncompressed (bit fields allowed for 16 and
// 32 bits), with a 40-byte info header or its longer versions. Every read is
// checked against the data's size; anything else gives 0.
//
// Files are read as they are at each load. A bitmap that only the game draws
// from can be handed back for its file while the file's identity, size and
// time stamps stay the same (ReloadBitmapFile), and its pixels taken back
// when it is released, for a later load of the unchanged file.
#include <sys/stat.h>
#include <time.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core.h"
#include "gdi_internal.h"
#if TARNHOLD_X86_VECTORS
#include <immintrin.h>
#endif

namespace {

constexpr size_t FILE_HEADER_SIZE = 14;
constexpr uint32_t COMPRESSION_NONE = 0;
constexpr uint32_t COMPRESSION_BITFIELDS = 3;
constexpr size_t MAX_FILE_SIZE = size_t{80} << 20;
constexpr size_t KEEP_READ_BUFFER = size_t{1} << 20;   // the read buffer kept between files

// Built from single bytes, so neither alignment nor the host's byte order matters. Callers check
// the bounds first.
uint16_t Read16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// The smallest accepted header is 40 bytes, which is why DecodeDib may read its fixed fields, up
// to offset 35, once the header fits.
bool KnownHeaderSize(uint32_t size) {
    static const uint32_t sizes[] = {40, 52, 56, 108, 124};   // info, its bit-field extensions, V4, V5
    for (uint32_t s : sizes)
        if (s == size) return true;
    return false;
}

// One colour channel held in a bit field, widened to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int bits = 0;
};

// Finds the position and width of the field: the mask 0x07E0 gives shift 5 and 6 bits.
Channel MakeChannel(uint32_t mask) {
    Channel c;
    c.mask = mask;
    // A zero mask has no set bit at which the first loop could stop.
    if (mask == 0) return c;
    while (((mask >> c.shift) & 1) == 0) ++c.shift;
    while (c.shift + c.bits < 32 && ((mask >> (c.shift + c.bits)) & 1) != 0) ++c.bits;
    return c;
}

uint32_t ChannelValue(const Channel& c, uint32_t value) {
    if (c.bits == 0) return 0;
    uint32_t v = (value & c.mask) >> c.shift;
    if (c.bits >= 8) return v >> (c.bits - 8);
    return v * 255 / ((1u << c.bits) - 1);
}

#if TARNHOLD_X86_VECTORS
// The first pixels of a 24-bit row, four at a time by one byte shuffle: each
// group reads 16 bytes, so it goes only where `readable` bytes from `src`
// hold them. Returns how many pixels are done.
__attribute__((target("ssse3"))) int Row24Shuffled(uint32_t* dst, const uint8_t* src, int width, size_t readable) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    int x = 0;
    for (; x + 4 <= width && static_cast<size_t>(x) * 3 + 16 <= readable; x += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x * 3));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_shuffle_epi8(bytes, spread));
    }
    return x;
}
#else
int Row24Shuffled(uint32_t*, const uint8_t*, int, size_t) { return 0; }
#endif

// Decodes the info header at `headerAt` with the pixel rows at `bitsAt`;
// bitsAt 0 means right after the colour table (a packed DIB). A `deferred`
// bitmap is only checked and sized, its rows decoded at its first use
// (`into`, the bitmap whose time has come; the data must stay in place).
GdiHandle DecodeDib(const uint8_t* data, size_t size, size_t headerAt, uint64_t bitsAt, bool deferred = false,
                    GdiObject* into = nullptr) {
    if (size < headerAt + 4) return 0;
    const uint8_t* h = data + headerAt;
    uint32_t headerSize = Read32(h);
    if (!KnownHeaderSize(headerSize) || size - headerAt < headerSize) return 0;
    int32_t width = static_cast<int32_t>(Read32(h + 4));
    int32_t height = static_cast<int32_t>(Read32(h + 8));
    uint16_t planes = Read16(h + 12);
    uint16_t bpp = Read16(h + 14);
    uint32_t compression = Read32(h + 16);
    uint32_t coloursUsed = Read32(h + 32);
    if (planes != 1 || width <= 0 || width > MAX_BITMAP_SIDE || height == 0 || height < -MAX_BITMAP_SIDE ||
        height > MAX_BITMAP_SIDE)
        return 0;
    bool topDown = height < 0;
    int rows = topDown ? -height : height;
    bool palettized = bpp == 1 || bpp == 4 || bpp == 8;
    bool fields = bpp == 16 || bpp == 32;
    if (!palettized && !fields && bpp != 24) return 0;
    if (compression != COMPRESSION_NONE && !(compression == COMPRESSION_BITFIELDS && fields)) return 0;

    uint64_t tableAt = headerAt + headerSize;
    Channel red, green, blue;
    if (compression == COMPRESSION_BITFIELDS) {
        const uint8_t* masks = h + 40;
        if (headerSize == 40) {
            if (size < tableAt + 12) return 0;
            masks = data + tableAt;
            tableAt += 12;
        }
        red = MakeChannel(Read32(masks));
        green = MakeChannel(Read32(masks + 4));
        blue = MakeChannel(Read32(masks + 8));
    } else if (bpp == 16) {
        red = MakeChannel(0x7C00);
        green = MakeChannel(0x03E0);
        blue = MakeChannel(0x001F);
    } else {
        red = MakeChannel(0xFF0000);
        green = MakeChannel(0x00FF00);
        blue = MakeChannel(0x0000FF);
    }

    uint32_t palette[256] = {};
    uint64_t tableEntries = coloursUsed;
    if (palettized) {
        if (tableEntries == 0) tableEntries = 1u << bpp;
        if (tableEntries > (1u << bpp)) return 0;
        if (size < tableAt + tableEntries * 4) return 0;
        for (uint32_t i = 0; i < tableEntries; ++i) {
            const uint8_t* q = data + tableAt + i * 4;
            palette[i] = (static_cast<uint32_t>(q[2]) << 16) | (static_cast<uint32_t>(q[1]) << 8) | q[0];
        }
    }
    if (bitsAt == 0) bitsAt = tableAt + tableEntries * 4;
    if (bitsAt < headerAt + headerSize) return 0;
    uint64_t stride = ((static_cast<uint64_t>(width) * bpp + 31) / 32) * 4;
    if (bitsAt > size || (size - bitsAt) / stride < static_cast<uint64_t>(rows)) return 0;

    GdiObject* bitmap = into;
    GdiHandle handle = 0;
    if (into) {
        into->pixels.reset(new uint32_t[static_cast<size_t>(width) * rows]);   // every pixel is set below
        into->surface = Surface{into->pixels.get(), width, rows};
    } else if (deferred) {
        auto* pending = new GdiObject;
        pending->kind = GdiKind::Bitmap;
        pending->surface = Surface{nullptr, width, rows};
        pending->pendingDib = data;
        pending->pendingSize = size;
        pending->pendingHeaderAt = headerAt;
        pending->pendingBitsAt = bitsAt;
        return AddGdiObject(pending);
    } else {
        handle = NewBitmapObject(width, rows, &bitmap, false);   // every pixel is set below
        if (!handle) return 0;
    }
    // One loop per pixel format, each row in turn.
    for (int r = 0; r < rows; ++r) {
        const uint8_t* src = data + bitsAt + stride * r;
        uint32_t* dst = bitmap->pixels.get() + static_cast<size_t>(topDown ? r : rows - 1 - r) * width;
        switch (bpp) {
            case 1:
                for (int x = 0; x < width; ++x) dst[x] = palette[(src[x >> 3] >> (7 - (x & 7))) & 1];
                break;
            case 4:
                for (int x = 0; x < width; ++x) dst[x] = palette[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF];
                break;
            case 8:
                for (int x = 0; x < width; ++x) dst[x] = palette[src[x]];
                break;
            case 24: {
                int x = 0;
                static const bool shuffles = ProcessorHasSsse3();
                if (shuffles) x = Row24Shuffled(dst, src, width, size - static_cast<size_t>(src - data));
                if constexpr (std::endian::native == std::endian::little) {
                    // Blue, green, red and the next byte read as one word;
                    // the row's last pixel alone, as nothing may follow it.
                    for (; x + 1 < width; ++x) {
                        uint32_t word;
                        std::memcpy(&word, src + x * 3, sizeof word);
                        dst[x] = word & 0xFFFFFF;
                    }
                }
                for (; x < width; ++x)
                    dst[x] = (static_cast<uint32_t>(src[x * 3 + 2]) << 16) |
                             (static_cast<uint32_t>(src[x * 3 + 1]) << 8) | src[x * 3];
                break;
            }
            default:
                for (int x = 0; x < width; ++x) {
                    const uint32_t raw = bpp == 16 ? Read16(src + x * 2) : Read32(src + x * 4);
                    dst[x] = (ChannelValue(red, raw) << 16) | (ChannelValue(green, raw) << 8) | ChannelValue(blue, raw);
                }
        }
    }
    return handle;
}

bool HasFileHeader(const uint8_t* data, size_t size) {
    return data && size >= FILE_HEADER_SIZE && data[0] == 'B' && data[1] == 'M';
}

// ---- decoded files kept while unchanged

constexpr size_t KEPT_BYTES_LIMIT = 2u << 20;   // the least recently released go first

struct KeptPicture {
    std::string file;
    FileStamp stamp;
    int width, height;
    std::unique_ptr<uint32_t[]> pixels;
    uint64_t lastUse;
};

std::vector<KeptPicture> g_kept;
size_t g_keptBytes = 0;
uint64_t g_keptUses = 0;

size_t PictureBytes(const KeptPicture& k) {
    return static_cast<size_t>(k.width) * k.height * sizeof(uint32_t);
}

int64_t Nanoseconds(const timespec& t) {
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStamp StampOf(const struct stat& st) {
    return FileStamp{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                     static_cast<int64_t>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

// A regular file whose stamps are old enough that any later change shows in them.
bool Settled(const struct stat& st) {
    if (!S_ISREG(st.st_mode)) return false;
    timespec clock;
    clock_gettime(CLOCK_REALTIME, &clock);
    const int64_t settled = Nanoseconds(clock) - g_bitmapFileSettleNs;
    return Nanoseconds(st.st_mtim) <= settled && Nanoseconds(st.st_ctim) <= settled;
}

void ForgetKept(size_t i) {
    g_keptBytes -= PictureBytes(g_kept[i]);
    g_kept.erase(g_kept.begin() + static_cast<std::ptrdiff_t>(i));
}

void ForgetFile(const std::string& file) {
    for (size_t i = 0; i < g_kept.size(); ++i)
        if (g_kept[i].file == file) {
            ForgetKept(i);
            return;
        }
}

// The kept pixels of a file whose stamp is still the one they were read
// with, made a bitmap again (they leave the kept list); 0 when there are none.
GdiHandle TakeKept(const std::string& file, const FileStamp& now) {
    for (size_t i = 0; i < g_kept.size(); ++i) {
        KeptPicture& k = g_kept[i];
        if (k.file != file) continue;
        GdiHandle handle = 0;
        if (k.stamp == now) {
            auto* bitmap = new GdiObject;
            bitmap->kind = GdiKind::Bitmap;
            bitmap->pixels = std::move(k.pixels);
            bitmap->surface = Surface{bitmap->pixels.get(), k.width, k.height};
            bitmap->sourceFile = k.file;
            bitmap->sourceStamp = k.stamp;
            handle = AddGdiObject(bitmap);
        }
        ForgetKept(i);
        return handle;
    }
    return 0;
}

// Takes the pixels of a released bitmap into the kept list.
void Keep(GdiObject* bitmap) {
    KeptPicture k{bitmap->sourceFile, bitmap->sourceStamp, bitmap->surface.width, bitmap->surface.height, nullptr,
                  ++g_keptUses};
    const size_t bytes = PictureBytes(k);
    if (bytes > KEPT_BYTES_LIMIT / 2) return;
    ForgetFile(k.file);
    while (g_keptBytes + bytes > KEPT_BYTES_LIMIT && !g_kept.empty()) {
        size_t oldest = 0;
        for (size_t i = 1; i < g_kept.size(); ++i)
            if (g_kept[i].lastUse < g_kept[oldest].lastUse) oldest = i;
        ForgetKept(oldest);
    }
    k.pixels = std::move(bitmap->pixels);
    bitmap->surface.pixels = nullptr;
    g_keptBytes += bytes;
    g_kept.push_back(std::move(k));
}

// Reads and decodes the file; the bitmap of a settled one is marked with
// where it came from.
GdiHandle ReadBitmapFile(const std::string& file) {
    // Only a regular file, opened without waiting (a FIFO in a picture's
    // place must not stop the game).
    // One buffer for every file: it keeps its size between reads, and the
    // decoded bitmap owns pixels of its own.
    static FileBytes bytes;
    struct stat read;
    const bool got = ReadRegularFile(file, MAX_FILE_SIZE, &bytes, &read);
    const GdiHandle handle = got ? LoadBitmapFromMemory(bytes.data(), bytes.size()) : 0;
    // A large file's bytes go back rather than stay held.
    if (bytes.capacity() > KEEP_READ_BUFFER) FileBytes().swap(bytes);
    if (!got) return 0;
    GdiObject* bitmap = handle ? FindGdiObject(handle, GdiKind::Bitmap) : nullptr;
    if (bitmap && Settled(read)) {
        bitmap->sourceFile = file;
        bitmap->sourceStamp = StampOf(read);
    }
    return handle;
}

}  // namespace

int64_t g_bitmapFileSettleNs = 2000000000;   // two seconds: the coarsest stamps kept (FAT's)

namespace {

GdiHandle DecodeBitmapFile(const uint8_t* data, size_t size, bool deferred) {
    if (!HasFileHeader(data, size)) return 0;
    uint32_t bitsAt = Read32(data + 10);
    if (bitsAt == 0) return 0;
    return DecodeDib(data, size, FILE_HEADER_SIZE, bitsAt, deferred);
}

}  // namespace

GdiHandle LoadBitmapFromMemory(const uint8_t* data, size_t size) {
    return DecodeBitmapFile(data, size, false);
}

void BitmapPixelsReady(GdiObject* bitmap) {
    if (!bitmap->pendingDib) return;
    const uint8_t* data = bitmap->pendingDib;
    bitmap->pendingDib = nullptr;
    DecodeDib(data, bitmap->pendingSize, bitmap->pendingHeaderAt, bitmap->pendingBitsAt, false, bitmap);
}

GdiHandle LoadBitmapFile(const char16_t* path) {
    return ReloadBitmapFile(path, 0);
}

GdiHandle ReloadBitmapFile(const char16_t* path, GdiHandle previous) {
    const std::string file = path ? Utf16ToUtf8(path) : std::string();
    struct stat now;
    const bool exists = path && stat(file.c_str(), &now) == 0;
    const FileStamp stamp = exists ? StampOf(now) : FileStamp{};
    if (previous) {
        const GdiObject* old = FindGdiObject(previous, GdiKind::Bitmap);
        if (exists && old && !old->sourceFile.empty() && old->sourceFile == file && old->sourceStamp == stamp)
            return previous;
        ReleaseBitmapFile(previous);
    }
    if (!path) return 0;
    if (!exists) {
        ForgetFile(file);
        return 0;
    }
    if (const GdiHandle kept = TakeKept(file, stamp)) return kept;
    return ReadBitmapFile(file);
}

void ReleaseBitmapFile(GdiHandle bitmap) {
    GdiObject* object = FindGdiObject(bitmap, GdiKind::Bitmap);
    if (!object || object->stock || object->selections > 0) return;
    if (!object->sourceFile.empty()) Keep(object);
    DeleteGdiObject(bitmap);
}

void ForgetBitmapFiles() {
    g_kept.clear();
    g_keptBytes = 0;
}

// A resource holds either a whole bitmap file or the bitmap without its
// 14-byte file header (info header, colours, rows). Resources stay in
// place, so a bitmap's rows are decoded when it is first used.
GdiHandle LoadResourceBitmap(InstanceHandle instance, int id) {
    const unsigned char* data = nullptr;
    size_t size = 0;
    if (!FindResourceData(instance, "BITMAP", id, &data, &size) || !data) return 0;
    if (HasFileHeader(data, size)) return DecodeBitmapFile(data, size, true);
    return DecodeDib(data, size, 0, 0, true);
}
