// Writes the program icon (resource ICON 350) as PNG files for the desktop's
// icon theme, at whole zooms of its own size so that no pixel is smudged:
//   tarnhold-icon-pngs FOLDER      writes FOLDER/<N>x<N>/apps/tarnhold.png
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/surface.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // These are filled in by the condition below, whose order matters: the bitmap is made only
    // once the resource is found, and its surface is asked for only when the handle is not 0.
    const unsigned char* data = nullptr;
    size_t size = 0;
    Surface icon;
    GdiHandle bitmap = 0;
    if (!FindResourceData(0, "ICON", 350, &data, &size) || !(bitmap = LoadBitmapFromMemory(data, size)) ||
        !GetBitmapSurface(bitmap, &icon)) {
        std::fprintf(stderr, "%s: the program icon is missing\n", argv[0]);
        return 1;
    }
    std::string folder = argv[1];
    // The results of mkdir are not checked, because a folder that already exists also makes it
    // fail. It creates one level at a time, so the parent of FOLDER must exist.
    mkdir(folder.c_str(), 0755);
    for (int zoom : {1, 2, 4}) {
        Surface out;
        out.width = icon.width * zoom;
        out.height = icon.height * zoom;
        std::vector<uint32_t> pixels(static_cast<size_t>(out.width) * out.height);
        // Integer division repeats each icon pixel zoom times in both directions: at zoom 4,
        // output columns 4 to 7 all read icon column 1.
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                pixels[static_cast<size_t>(y) * out.width + x] = icon.pixels[(y / zoom) * icon.width + x / zoom];
        // The surface only borrows the vector's memory, so pixels must live until the PNG is
        // written.
        out.pixels = pixels.data();
        std::string dir = folder + "/" + std::to_string(out.width) + "x" + std::to_string(out.height);
        mkdir(dir.c_str(), 0755);
        dir += "/apps";
        mkdir(dir.c_str(), 0755);
        if (!WriteSurfacePng(out, (dir + "/tarnhold.png").c_str())) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], dir.c_str());
            return 1;
        }
    }
    DeleteGdiObject(bitmap);
    return 0;
}
