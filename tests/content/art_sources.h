// The SVG sources of the pictures, as the art checks read them: which files a
// screen has, whether all of them are drawn yet, and where each is drawn.
#pragma once

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "content/gen/screen_files.h"
#include "content/hotspots.h"
#include "tests/content/expected_pictures.h"

struct ExpectedPictureSize {
    std::string name;   // the SVG
    int width, height;
};

// The resource bitmaps drawn from bitmap<id>.svg when that file exists.
inline const ExpectedPictureSize kPictureBitmapSizes[] = {
    {"bitmap207.svg", 200, 120},
    {"bitmap329.svg", 320, 320},
    {"bitmap332.svg", 62, 75},
    {"bitmap333.svg", 103, 29},
};

// The art folder of the source tree; TARNHOLD_ART_DIR in the environment
// points the checks at another one (to try art before it is merged).
inline std::string ArtPath(const std::string& name) {
    const char* folder = std::getenv("TARNHOLD_ART_DIR");
    return std::string(folder && *folder ? folder : TARNHOLD_ART_DIR) + "/" + name;
}

inline std::string SvgOf(const char* bmpName) {
    std::string name = bmpName;
    return name.substr(0, name.size() - 4) + ".svg";
}

inline bool ArtExists(const std::string& svgName) {
    std::ifstream in(ArtPath(svgName));
    return in.good();
}

// Every SVG file the screen's picture files have, and its scene<N>.svg when
// the background is split into bands.
inline std::set<std::string> ScreenSvgs(int screen) {
    std::set<std::string> names;
    for (int i = 0; i < kScreenFileCount; ++i)
        if (kScreenFiles[i].screen == screen)
            names.insert(SvgOf(kScreenFiles[i].name));
    return names;
}

// All of the screen's picture files are drawn as SVG.
inline bool ScreenDrawn(int screen) {
    std::set<std::string> names = ScreenSvgs(screen);
    if (names.empty())
        return false;
    for (const std::string& n : names)
        if (!ArtExists(n))
            return false;
    return true;
}

// Where the file's top left falls in the picture: the table's place, or for
// files the script places, the top left of their hotspot's rectangle. False
// when neither is known.
inline bool FileOrigin(const ScreenFile& f, int* x, int* y) {
    *x = f.x;
    *y = f.y;
    if (f.x >= 0)
        return true;
    const LocationHotspots* l = FindLocationHotspots(f.screen);
    if (!l || f.hotspot < 1 || f.hotspot > l->count)
        return false;
    *x = l->rects[f.hotspot - 1].x;
    *y = l->rects[f.hotspot - 1].y;
    return true;
}
