// Bitmap files (every supported layout, written here), malformed files,
// resource bitmaps and PNG pictures.
#include <png.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "test_gdi_fixture.h"

// ---------------------------------------------------------------- the test program's resources

namespace {

// A 2x1 24-bit bitmap, red then blue: the whole file, and the same bitmap
// without its file header as a resource compiler stores it.
const unsigned char kBmpFile[] = {
    'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                    // file header
    40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,      // info header
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 255, 255, 0, 0, 0, 0,                                        // one padded row
};
// Skips the 14-byte file header, so this points into the same array and starts at the info header.
// The sizes add up as 14 + 40 + 8 = 62: two pixels take 6 bytes, padded to 8, each stored blue,
// green, red.
const unsigned char* const kPackedDib = kBmpFile + 14;

}  // namespace

// 502 stops 16 bytes into the info header. 503 is a complete bitmap under another type, so only
// the type can make its load fail.
const EmbeddedResource g_embeddedResources[] = {
    {"BITMAP", 500, kBmpFile, sizeof kBmpFile},
    {"BITMAP", 501, kPackedDib, sizeof kBmpFile - 14},
    {"BITMAP", 502, kBmpFile, 30},
    {"WAVE", 503, kBmpFile, sizeof kBmpFile},
};
const int g_embeddedResourceCount = 4;

namespace {

using GdiBitmaps = GdiTest;

// ---------------------------------------------------------------- writing bitmaps

struct BmpLayout {
    int bpp;
    uint32_t compression;   // 0 plain, 3 bit fields
    // Read only when compression is 3; the plain layouts leave them zero.
    uint32_t masks[3];      // red, green, blue
    // 40 is the basic header, with any masks placed after it; the larger ones (56, 108, 124) have
    // room for the masks inside.
    uint32_t headerSize;
    bool topDown;
    const char* name;
};

// Stores the low byte first, as bitmap files do. It overwrites existing bytes, so the vector must
// already reach past at + 1.
void Put16(std::vector<uint8_t>* out, size_t at, uint32_t v) {
    (*out)[at] = static_cast<uint8_t>(v);
    (*out)[at + 1] = static_cast<uint8_t>(v >> 8);
}
void Put32(std::vector<uint8_t>* out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) (*out)[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The image every layout stores: 5x3 (odd, so rows need padding), with the
// colours a layout can hold exactly.
constexpr int W = 5, H = 3;
// Gives the expected colour, 0xRRGGBB, of a pixel. The writer and the checks both use it, so the
// colours must survive each depth without loss: two for 1 bit, and channels of only 0 or 255 for
// 16 bits, which 5 and 6 bits hold exactly.
uint32_t ImagePixel(const BmpLayout& layout, int x, int y) {
    static const uint32_t full[] = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0xFFFF00, 0x00FFFF};
    if (layout.bpp == 1) return (x + y) % 2 ? 0x123456 : 0xFEDCBA;
    if (layout.bpp == 16) return full[(x + 2 * y) % 7];
    // x + 3 * y runs from 0 to 10 in a 5x3 image, which makes 11 colours, within the 16 that 4
    // bits can index.
    if (layout.bpp == 4) return 0x110000u * ((x + 3 * y) % 15) + 0x000102;
    // All 15 pixels get different colours here; the short colour table test counts on that.
    return 0x010203u * (x + 1) + 0x402010u * y + 7;
}

int PaletteSize(const BmpLayout& layout) {
    return layout.bpp <= 8 ? 1 << layout.bpp : 0;
}

// Encodes `value` into a field given by its mask, from an 8-bit channel.
uint32_t ToField(uint32_t mask, uint32_t channel) {
    // The loops find the field's lowest bit and its width, so the mask must have at least one bit
    // set. For 0x07E0 the shift is 5 and the width 6; a channel of 255 becomes 63, and 63 << 5 is
    // 0x07E0 again.
    int shift = 0, bits = 0;
    while (((mask >> shift) & 1) == 0) ++shift;
    while (shift + bits < 32 && ((mask >> (shift + bits)) & 1)) ++bits;
    return (channel * ((1u << bits) - 1) / 255) << shift;
}

// Builds a whole file in memory: first the palette, then the offsets of each part, then the header
// fields, the masks, the colour table and the rows. Nothing is appended, so the offsets must be
// right before the buffer is made.
std::vector<uint8_t> WriteBmp(const BmpLayout& layout, bool fileHeader = true) {
    int colours = PaletteSize(layout);
    std::vector<uint32_t> palette;
    if (colours) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint32_t p = ImagePixel(layout, x, y);
                // Colours are listed once each, in the order they first appear, which puts the
                // image's own colours at the front of the table.
                if (std::find(palette.begin(), palette.end(), p) == palette.end()) palette.push_back(p);
            }
        // Fills the table to its full size with a grey that the image does not use, so the index
        // lookups below are not affected.
        palette.resize(static_cast<size_t>(colours), 0x999999);
    }
    // Only the 40-byte header needs 12 extra bytes for masks between itself and the colour table.
    bool separateMasks = layout.compression == 3 && layout.headerSize == 40;
    size_t headerAt = fileHeader ? 14 : 0;
    size_t tableAt = headerAt + layout.headerSize + (separateMasks ? 12 : 0);
    size_t bitsAt = tableAt + palette.size() * 4;
    // Rows are padded to whole 4-byte units. Five 24-bit pixels are 120 bits, (120 + 31) / 32 = 4
    // units, so 16 bytes; five 1-bit pixels take 4 bytes.
    size_t stride = ((W * layout.bpp + 31) / 32) * 4;
    // Must start as zeros: the 1-bit and 4-bit cases below OR their pixels in, and header fields
    // that are not written, such as the number of colours, are meant to read 0.
    std::vector<uint8_t> out(bitsAt + stride * H, 0);
    if (fileHeader) {
        out[0] = 'B';
        out[1] = 'M';
        Put32(&out, 2, static_cast<uint32_t>(out.size()));
        Put32(&out, 10, static_cast<uint32_t>(bitsAt));
    }
    Put32(&out, headerAt, layout.headerSize);
    Put32(&out, headerAt + 4, W);
    // A negative height marks the rows as stored from the top down.
    Put32(&out, headerAt + 8, static_cast<uint32_t>(layout.topDown ? -H : H));
    Put16(&out, headerAt + 12, 1);
    Put16(&out, headerAt + 14, static_cast<uint32_t>(layout.bpp));
    Put32(&out, headerAt + 16, layout.compression);
    // Both forms put the masks 40 bytes after the start of the info header; what differs is
    // whether that place is behind the header or within it.
    if (layout.compression == 3)
        for (int i = 0; i < 3; ++i) Put32(&out, (separateMasks ? tableAt - 12 : headerAt + 40) + 4 * i, layout.masks[i]);
    for (size_t i = 0; i < palette.size(); ++i) Put32(&out, tableAt + 4 * i, palette[i]);
    for (int y = 0; y < H; ++y) {
        // Bottom-up files store the last row first: with three rows, y = 0 lands at stride * 2.
        size_t row = bitsAt + stride * (layout.topDown ? y : H - 1 - y);
        for (int x = 0; x < W; ++x) {
            uint32_t p = ImagePixel(layout, x, y);
            // The search always succeeds, because the palette was collected from these same
            // pixels.
            uint32_t index = colours ? static_cast<uint32_t>(std::find(palette.begin(), palette.end(), p) - palette.begin()) : 0;
            switch (layout.bpp) {
                // The leftmost pixel goes into the highest bit, and in the 4-bit case into the
                // high half of the byte.
                case 1: out[row + x / 8] |= static_cast<uint8_t>(index << (7 - x % 8)); break;
                case 4: out[row + x / 2] |= static_cast<uint8_t>(index << (x % 2 ? 0 : 4)); break;
                case 8: out[row + x] = static_cast<uint8_t>(index); break;
                case 24:
                    out[row + 3 * x] = static_cast<uint8_t>(p);
                    out[row + 3 * x + 1] = static_cast<uint8_t>(p >> 8);
                    out[row + 3 * x + 2] = static_cast<uint8_t>(p >> 16);
                    break;
                default: {
                    uint32_t m0 = layout.masks[0], m1 = layout.masks[1], m2 = layout.masks[2];
                    // Without bit fields the channel positions are fixed: 5-5-5 for 16 bits and
                    // 8-8-8 for 32.
                    if (layout.compression == 0) {
                        m0 = layout.bpp == 16 ? 0x7C00 : 0xFF0000;
                        m1 = layout.bpp == 16 ? 0x03E0 : 0x00FF00;
                        m2 = layout.bpp == 16 ? 0x001F : 0x0000FF;
                    }
                    uint32_t v = ToField(m0, p >> 16) | ToField(m1, (p >> 8) & 0xFF) | ToField(m2, p & 0xFF);
                    // Plain 32-bit pixels carry 0xAB in the fourth byte instead of 0, so a decoder
                    // that let it through would fail the comparison.
                    if (layout.bpp == 16) Put16(&out, row + 2 * x, v);
                    else Put32(&out, row + 4 * x, v | (layout.compression == 0 ? 0xAB000000u : 0));
                }
            }
        }
    }
    return out;
}

// Other tests pick layouts by index (0 is 1-bit, 2 is 8-bit, 3 is 24-bit, 5 has masks after the
// header), so new rows belong at the end.
const BmpLayout kLayouts[] = {
    {1, 0, {}, 40, false, "1-bit"},
    {4, 0, {}, 40, false, "4-bit"},
    {8, 0, {}, 40, false, "8-bit"},
    {24, 0, {}, 40, false, "24-bit"},
    {32, 0, {}, 40, false, "32-bit (the fourth byte ignored)"},
    {32, 3, {0x0000FF00, 0x00FF0000, 0xFF000000}, 40, false, "32-bit bit fields after the header"},
    {16, 0, {}, 40, false, "16-bit 5-5-5"},
    {16, 3, {0xF800, 0x07E0, 0x001F}, 40, false, "16-bit 5-6-5"},
    {8, 0, {}, 108, false, "8-bit, version 4 header"},
    {24, 0, {}, 124, false, "24-bit, version 5 header"},
    {32, 3, {0x00FF0000, 0x0000FF00, 0x000000FF}, 108, false, "32-bit bit fields in a version 4 header"},
    {16, 3, {0xF800, 0x07E0, 0x001F}, 124, false, "16-bit bit fields in a version 5 header"},
    {32, 3, {0x00FF0000, 0x0000FF00, 0x000000FF}, 56, false, "32-bit, 56-byte header"},
};

// A handle of 0 fails at the first check. A failed ASSERT leaves only this function, and the
// calling test goes on.
void ExpectImage(GdiHandle bitmap, const BmpLayout& layout) {
    Surface s;
    ASSERT_TRUE(GetBitmapSurface(bitmap, &s)) << layout.name;
    ASSERT_EQ(s.width, W);
    ASSERT_EQ(s.height, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            EXPECT_EQ(s.pixels[y * W + x], ImagePixel(layout, x, y)) << layout.name << " at " << x << "," << y;
}

TEST_F(GdiBitmaps, EveryLayoutDecodesToTheSamePixels) {
    // Taken by value, since topDown is changed on the copy while the table stays constant.
    for (BmpLayout layout : kLayouts)
        for (bool topDown : {false, true}) {
            layout.topDown = topDown;
            std::vector<uint8_t> file = WriteBmp(layout);
            GdiHandle bitmap = LoadBitmapFromMemory(file.data(), file.size());
            ASSERT_NE(bitmap, 0u) << layout.name << (topDown ? " top-down" : "");
            ExpectImage(bitmap, layout);
        }
}

TEST_F(GdiBitmaps, ShortColourTablesAreUsedAsGiven) {
    // 8 bits with only the colours the image uses, named by the header.
    BmpLayout layout{8, 0, {}, 40, false, "8-bit, short table"};
    std::vector<uint8_t> full = WriteBmp(layout);
    int used = 15;   // the image's distinct colours come first
    // Keeps 54 bytes of headers and 15 entries, 114 bytes in all, then continues with the pixels,
    // which began at 54 + 1024 = 1078 in the full file. The three fields patched below, colours
    // used, pixel offset and file size, must agree with that.
    std::vector<uint8_t> file(full.begin(), full.begin() + 54 + 4 * used);
    file.insert(file.end(), full.begin() + 54 + 4 * 256, full.end());
    Put32(&file, 46, static_cast<uint32_t>(used));
    Put32(&file, 10, static_cast<uint32_t>(54 + 4 * used));
    Put32(&file, 2, static_cast<uint32_t>(file.size()));
    ExpectImage(LoadBitmapFromMemory(file.data(), file.size()), layout);
}

TEST_F(GdiBitmaps, TruncatedFilesGiveNothing) {
    for (int i : {0, 2, 3, 5}) {
        std::vector<uint8_t> file = WriteBmp(kLayouts[i]);
        // Every shorter length counts as truncated, even one that loses only padding: the last
        // 24-bit row has 15 bytes of pixels and one of padding, and a file without that byte must
        // still be refused.
        for (size_t length = 0; length < file.size(); ++length)
            EXPECT_EQ(LoadBitmapFromMemory(file.data(), length), 0u) << kLayouts[i].name << " cut at " << length;
        // The uncut file has to load, or the loop above would prove nothing.
        EXPECT_NE(LoadBitmapFromMemory(file.data(), file.size()), 0u);
    }
    EXPECT_EQ(LoadBitmapFromMemory(nullptr, 100), 0u);
}

TEST_F(GdiBitmaps, MalformedHeadersGiveNothing) {
    // One field of an otherwise valid file to overwrite: `at` is counted from the start of the
    // file, and any size other than 2 is written as 4 bytes.
    struct Mutation {
        size_t at;
        int bytes;
        uint32_t value;
        const char* name;
    };
    // The info header begins at 14, so 18 is the width, 22 the height, 26 the planes, 28 the bits
    // per pixel, 30 the compression and 46 the colours used; 10 is the pixel offset in the file
    // header. The most negative height is listed because negating it overflows 32 bits.
    const Mutation cases[] = {
        {0, 2, 'B' | ('N' << 8), "not a bitmap"},
        {14, 4, 0, "header size 0"},
        {14, 4, 12, "header size 12"},
        {14, 4, 39, "header size 39"},
        {14, 4, 41, "header size 41"},
        {14, 4, 64, "header size 64"},
        {14, 4, 0xFFFFFFFF, "header size huge"},
        {18, 4, 0, "width 0"},
        {18, 4, static_cast<uint32_t>(-5), "negative width"},
        {18, 4, 4097, "width over the cap"},
        {22, 4, 0, "height 0"},
        {22, 4, 4097, "height over the cap"},
        {22, 4, static_cast<uint32_t>(-4097), "top-down height over the cap"},
        {22, 4, 0x80000000, "most negative height"},
        {26, 2, 0, "planes 0"},
        {26, 2, 2, "planes 2"},
        {28, 2, 0, "0 bits"},
        {28, 2, 2, "2 bits"},
        {28, 2, 7, "7 bits"},
        {28, 2, 64, "64 bits"},
        {30, 4, 1, "run-length 8"},
        {30, 4, 2, "run-length 4"},
        {30, 4, 3, "bit fields on 8 bits"},
        {30, 4, 4, "JPEG"},
        {30, 4, 5, "PNG"},
        {46, 4, 257, "more colours than 8 bits hold"},
        {10, 4, 0, "no pixel offset"},
        {10, 4, 20, "pixels inside the header"},
        {10, 4, 100000, "pixels past the end"},
        {10, 4, 0xFFFFFFF0, "pixel offset near 4 GiB"},
    };
    const BmpLayout layout{8, 0, {}, 40, false, "8-bit"};
    for (const Mutation& m : cases) {
        // Written anew for each case, so that only one field is wrong at a time.
        std::vector<uint8_t> file = WriteBmp(layout);
        if (m.bytes == 2) Put16(&file, m.at, m.value);
        else Put32(&file, m.at, m.value);
        EXPECT_EQ(LoadBitmapFromMemory(file.data(), file.size()), 0u) << m.name;
    }
}

TEST_F(GdiBitmaps, HugeDimensionsWithLittleDataGiveNothing) {
    // The file has 102 bytes, while 4096x4096 at 24 bits would need 12288 * 4096, about 50
    // million. The dimensions alone may look acceptable, so they have to be checked against the
    // data present.
    for (auto [w, h] : {std::pair{4096, 4096}, {4096, -4096}, {1, 4096}, {100000, 100000}}) {
        std::vector<uint8_t> file = WriteBmp(BmpLayout{24, 0, {}, 40, false, "24-bit"});
        Put32(&file, 18, static_cast<uint32_t>(w));
        Put32(&file, 22, static_cast<uint32_t>(h));
        EXPECT_EQ(LoadBitmapFromMemory(file.data(), file.size()), 0u) << w << "x" << h;
    }
}

TEST_F(GdiBitmaps, FilesLoadByUnicodePathAndMissingFilesGiveNothing) {
    std::string folder = ::testing::TempDir();
    std::vector<uint8_t> file = WriteBmp(kLayouts[3]);
    std::string utf8 = folder + "Bild_\xC3\xA9.bmp";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is loaded.
    std::ofstream(utf8, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // Widens byte by byte, which is right only for a folder name in ASCII. The é is therefore
    // added separately, as U+00E9 here and as the bytes C3 A9 in the name on disk.
    std::u16string path(folder.begin(), folder.end());
    path += u"Bild_\u00E9.bmp";
    ExpectImage(LoadBitmapFile(path.c_str()), kLayouts[3]);
    std::u16string missing(folder.begin(), folder.end());
    missing += u"no such picture.bmp";
    EXPECT_EQ(LoadBitmapFile(missing.c_str()), 0u);
    EXPECT_EQ(LoadBitmapFile(nullptr), 0u);
    std::remove(utf8.c_str());
}

// A FIFO or a folder where a picture file should be gives no bitmap, at once.
TEST_F(GdiBitmaps, APictureThatIsNoRegularFileLoadsAsNothingWithoutWaiting) {
    char name[] = "/tmp/tarnhold-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    const std::string folder = name;
    // Opening a FIFO for reading normally blocks until somebody opens it for writing, and nobody
    // does here.
    ASSERT_EQ(mkfifo((folder + "/fifo.bmp").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((folder + "/folder.bmp").c_str(), 0700), 0);
    alarm(10);   // a hang fails the test instead of stalling the suite
    for (const char* file : {"/fifo.bmp", "/folder.bmp", "/"}) {
        const std::string utf8 = folder + file;
        const std::u16string path(utf8.begin(), utf8.end());
        EXPECT_EQ(LoadBitmapFile(path.c_str()), 0u) << file;
    }
    // Cancels the pending alarm, which would otherwise end the process during a later test.
    alarm(0);
    std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------- files read again when they change

std::vector<uint32_t> PixelsOf(GdiHandle bitmap) {
    Surface s;
    // No bitmap gives an empty vector, so the result of a failed load can be compared like any
    // other.
    if (!GetBitmapSurface(bitmap, &s)) return {};
    return std::vector<uint32_t>(s.pixels, s.pixels + static_cast<size_t>(s.width) * s.height);
}

void WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Gives the file a modification time `age` seconds ago.
void SetAge(const std::string& path, int age) {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    // The first entry is the access time, the second the modification time. The latter is cut to
    // whole seconds, so two calls with the same age within one second set the same stamp.
    const timespec times[2] = {now, {now.tv_sec - age, 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

class GdiBitmapFiles : public GdiTest {
protected:
    void TearDown() override {
        // The settle time is a global that the tests set to 0, so it is put back for whatever runs
        // next in this process.
        g_bitmapFileSettleNs = settle_;
        std::remove(path_.c_str());
        std::remove((path_ + ".new").c_str());
        GdiTest::TearDown();
    }
    // Read when the fixture is constructed, before a test body can change the global.
    const int64_t settle_ = g_bitmapFileSettleNs;
    // One file per test process: ctest runs the tests side by side.
    const std::string path_ = ::testing::TempDir() + "tarnhold-changing-" + std::to_string(getpid()) + ".bmp";
    // Initialised from path_, so it has to stay declared after it.
    const std::u16string path16_ = std::u16string(path_.begin(), path_.end());
};

// The second version has the first one's size, rows turned upside down.
std::vector<uint8_t> Flipped(std::vector<uint8_t> file) {
    // Offset 22 is the height. Making it negative turns the picture over without touching a pixel
    // byte, so the file's size gives no hint of the change. The input must be stored bottom-up.
    Put32(&file, 22, static_cast<uint32_t>(-H));
    return file;
}

TEST_F(GdiBitmapFiles, AChangedOrRemovedFileIsSeenAtTheNextLoad) {
    enum Change { REWRITTEN, REWRITTEN_BACKDATED, REPLACED, RESIZED, REMOVED };
    const struct {
        Change change;
        const char* name;
    } cases[] = {
        {REWRITTEN, "rewritten in place, same size"},
        {REWRITTEN_BACKDATED, "rewritten, its old time put back"},
        {REPLACED, "replaced by another file"},
        {RESIZED, "rewritten at another size"},
        {REMOVED, "removed"},
    };
    const std::vector<uint8_t> first = WriteBmp(kLayouts[3]);
    // `same` has the 102 bytes of `first`; `other`, a 1-bit file, has 74.
    const std::vector<uint8_t> same = Flipped(first), other = WriteBmp(kLayouts[0]);
    // If both versions decoded alike, or neither decoded at all, a stale picture could not be told
    // from a fresh one below.
    ASSERT_NE(PixelsOf(LoadBitmapFromMemory(first.data(), first.size())),
              PixelsOf(LoadBitmapFromMemory(same.data(), same.size())));
    // Fresh files as written just now; then files whose stamps are trusted at
    // once, as those of an installed game are.
    for (int64_t settle : {settle_, int64_t{0}}) {
        g_bitmapFileSettleNs = settle;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (settle ? ", fresh file" : ", settled file"));
            WriteWhole(path_, first);
            if (settle == 0) SetAge(path_, 100);
            GdiHandle kept = LoadBitmapFile(path16_.c_str());
            EXPECT_EQ(PixelsOf(kept), PixelsOf(LoadBitmapFromMemory(first.data(), first.size())));
            // Loaded again unchanged: the same picture, the same bitmap handed back.
            GdiHandle again = LoadBitmapFile(path16_.c_str());
            EXPECT_EQ(PixelsOf(again), PixelsOf(kept));
            // The reload takes over the handle it is given and may delete it, so only the returned
            // one may be used from here on.
            kept = ReloadBitmapFile(path16_.c_str(), kept);
            EXPECT_EQ(PixelsOf(kept), PixelsOf(again));
            // Released, its pixels may serve the next load, but only of the file as it was.
            ReleaseBitmapFile(again);

            const std::vector<uint8_t>* now = c.change == RESIZED ? &other : &same;
            switch (c.change) {
                case REWRITTEN: WriteWhole(path_, same); break;
                case REWRITTEN_BACKDATED:
                    WriteWhole(path_, same);
                    // Size and modification time can now both match the old file; what still
                    // differs is the inode's change time, which utimensat cannot set back.
                    if (settle == 0) SetAge(path_, 100);
                    break;
                case REPLACED:
                    WriteWhole(path_ + ".new", same);
                    // The rename puts a different inode under the old path, whereas WriteWhole
                    // rewrites the existing one.
                    std::rename((path_ + ".new").c_str(), path_.c_str());
                    break;
                case RESIZED: WriteWhole(path_, other); break;
                case REMOVED: std::remove(path_.c_str()); break;
            }
            // 50 seconds differs from the 100 set before, so the modification time shows the
            // change while the file still counts as old. The backdated case has already set its
            // own time.
            if (settle == 0 && c.change != REMOVED && c.change != REWRITTEN_BACKDATED) SetAge(path_, 50);
            const std::vector<uint32_t> expected =
                c.change == REMOVED ? std::vector<uint32_t>{} : PixelsOf(LoadBitmapFromMemory(now->data(), now->size()));
            // Both ways in are checked after the change: a plain load, and a reload that holds the
            // outdated bitmap.
            EXPECT_EQ(PixelsOf(LoadBitmapFile(path16_.c_str())), expected);
            const GdiHandle reloaded = ReloadBitmapFile(path16_.c_str(), kept);
            EXPECT_EQ(PixelsOf(reloaded), expected);
            if (c.change == REMOVED) {
                EXPECT_EQ(reloaded, 0u);
            }
        }
    }
}

TEST_F(GdiBitmapFiles, AnUnchangedFileHandsBackTheBitmapItWasLoadedInto) {
    // With no settle time and an old stamp, the file's stamp can be relied on at once, without
    // waiting.
    g_bitmapFileSettleNs = 0;
    WriteWhole(path_, WriteBmp(kLayouts[3]));
    SetAge(path_, 100);
    const GdiHandle first = LoadBitmapFile(path16_.c_str());
    ASSERT_NE(first, 0u);
    EXPECT_EQ(ReloadBitmapFile(path16_.c_str(), first), first);
    // A bitmap from another file, or none, is not taken for it.
    const GdiHandle fresh = CreateCompatibleBitmapFor(0, W, H);
    const GdiHandle loaded = ReloadBitmapFile(path16_.c_str(), fresh);
    EXPECT_NE(loaded, fresh);
    EXPECT_EQ(PixelsOf(loaded), PixelsOf(first));
    EXPECT_EQ(FindGdiObject(fresh, GdiKind::Bitmap), nullptr);   // deleted
    EXPECT_NE(ReloadBitmapFile(path16_.c_str(), 0), loaded);
    // Released, then loaded again unchanged: the same pixels in a new bitmap.
    const std::vector<uint32_t> pixels = PixelsOf(loaded);
    ReleaseBitmapFile(loaded);
    EXPECT_EQ(FindGdiObject(loaded, GdiKind::Bitmap), nullptr);
    const GdiHandle again = LoadBitmapFile(path16_.c_str());
    EXPECT_NE(again, loaded);
    EXPECT_EQ(PixelsOf(again), pixels);
}

TEST_F(GdiBitmaps, ResourceBitmapsWithOrWithoutFileHeader) {
    for (int id : {500, 501}) {
        GdiHandle bitmap = LoadResourceBitmap(0, id);
        Surface s;
        ASSERT_TRUE(GetBitmapSurface(bitmap, &s)) << id;
        ASSERT_EQ(s.width, 2);
        ASSERT_EQ(s.height, 1);
        EXPECT_EQ(s.pixels[0], RED);
        EXPECT_EQ(s.pixels[1], BLUE);
    }
    EXPECT_EQ(LoadResourceBitmap(0, 502), 0u);   // cut short
    EXPECT_EQ(LoadResourceBitmap(0, 503), 0u);   // a sound, not a bitmap
    EXPECT_EQ(LoadResourceBitmap(0, 999), 0u);
}

// A resource bitmap's rows are decoded at its first use, whichever way it
// is used: its size is known at once, and drawing from it takes its pixels.
TEST_F(GdiBitmaps, ResourceBitmapsAreDecodedAtTheirFirstUse) {
    for (int id : {500, 501}) {
        const GdiHandle bitmap = LoadResourceBitmap(0, id);
        ASSERT_NE(bitmap, 0u) << id;
        // A non-null pendingDib means that the rows are still waiting to be decoded.
        EXPECT_NE(FindGdiObject(bitmap, GdiKind::Bitmap)->pendingDib, nullptr) << id;
        int width = 0, height = 0;
        ASSERT_TRUE(GetBitmapSize(bitmap, &width, &height));
        EXPECT_EQ(width, 2);
        EXPECT_EQ(height, 1);
        const DcHandle from = CreateMemoryDc(0), to = CreateMemoryDc(0);
        const GdiHandle target = CreateCompatibleBitmapFor(0, 2, 1);
        const GdiHandle oldFrom = SelectIntoDc(from, bitmap), oldTo = SelectIntoDc(to, target);
        // Drawing from the bitmap is its first use here, and must decode the rows before copying
        // them; pendingDib is cleared by it.
        EXPECT_TRUE(BlitCopy(to, 0, 0, 2, 1, from, 0, 0)) << id;
        EXPECT_EQ(FindGdiObject(bitmap, GdiKind::Bitmap)->pendingDib, nullptr) << id;
        Surface s;
        // The target is read, not the source, so the colours show what the blit itself delivered.
        ASSERT_TRUE(GetBitmapSurface(target, &s));
        EXPECT_EQ(s.pixels[0], RED) << id;
        EXPECT_EQ(s.pixels[1], BLUE) << id;
        // The previous objects go back in first, so neither bitmap is still selected in a DC when
        // it is deleted.
        SelectIntoDc(from, oldFrom);
        SelectIntoDc(to, oldTo);
        DeleteMemoryDc(from);
        DeleteMemoryDc(to);
        DeleteGdiObject(target);
        DeleteGdiObject(bitmap);
    }
}

TEST_F(GdiBitmaps, PicturesRoundTripThroughPng) {
    uint32_t pixels[] = {0x102030, 0xFFFFFF, 0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    Surface s{pixels, 3, 2};
    std::string path = ::testing::TempDir() + "gdi_picture.png";
    ASSERT_TRUE(WriteSurfacePng(s, path.c_str()));
    png_image image;
    // libpng's simplified interface requires a zeroed structure with the version set before
    // reading begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    // Must be chosen between the two read calls and before the buffer is sized: PNG_IMAGE_SIZE
    // depends on it, here 3 * 2 pixels of 3 bytes, 18 in all.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ((uint32_t{rgb[i * 3]} << 16) | (uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2], pixels[i]);
    std::remove(path.c_str());
    // A path that cannot be created and a surface without pixels both have to be reported as
    // false.
    EXPECT_FALSE(WriteSurfacePng(s, "/no/such/folder/picture.png"));
    EXPECT_FALSE(WriteSurfacePng(Surface{}, path.c_str()));
}

}  // namespace
