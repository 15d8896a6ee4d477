// The picture files and the picture bitmaps of the resources, rendered from
// their SVG sources under content/art/.
#include <cstdio>

#include "content/gen/content.h"
#include "content/gen/screen_files.h"
#include "content/gen/svg_art.h"

namespace {

struct PictureFile {
    const char* name;
    int width, height;
    bool keyed;
};

// The main-menu files: the bands of the 240x320 menu picture, its side strips
// and the button panel (plain and highlighted).
const PictureFile kMenuFiles[] = {
    {"MainTop.bmp", 240, 40, false},     {"Main1.bmp", 240, 40, false},   {"Main2.bmp", 240, 41, false},
    {"Main3.bmp", 240, 49, false},       {"Main4.bmp", 240, 54, false},   {"Main5.bmp", 240, 56, false},
    {"MainBottom.bmp", 240, 40, false},  {"MainLeft.bmp", 40, 240, false}, {"MainRight.bmp", 40, 240, false},
    {"MainButtons2.bmp", 73, 69, false}, {"MainButtons.bmp", 73, 69, false},
};

// Resource bitmaps that are pictures rather than interface pieces: drawn from
// bitmap<id>.svg where it exists.
struct PictureBitmap {
    int id;
    int width, height;
};
const PictureBitmap kPictureBitmaps[] = {
    {207, 200, 120},   // the language picture
    {329, 320, 320},   // the high-score background
    {332, 62, 75},     // the trophy of the name entry
    {333, 103, 29},    // the about box's logo
};

std::string SvgName(const char* bmpName) {
    std::string name = bmpName;
    return name.substr(0, name.size() - 4) + ".svg";
}

bool Render(const std::string& path, int width, int height, bool keyed, std::vector<uint8_t>* bytes) {
    Image image;
    std::string error;
    if (!RenderSvgPicture(path, width, height, keyed, &image, &error)) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    *bytes = EncodeBmp(image);
    return true;
}

}  // namespace

bool MakePictures(const std::string& artFolder, std::vector<GeneratedFile>& out, int* fromArt) {
    std::vector<PictureFile> files(std::begin(kMenuFiles), std::end(kMenuFiles));
    for (int i = 0; i < kScreenFileCount; ++i)
        files.push_back({kScreenFiles[i].name, kScreenFiles[i].width, kScreenFiles[i].height, kScreenFiles[i].keyed});

    bool ok = true;
    *fromArt = 0;
    for (const PictureFile& f : files) {
        const std::string svg = artFolder + "/" + SvgName(f.name);
        GeneratedFile file{f.name, {}};
        if (FileExists(svg)) {
            ok = Render(svg, f.width, f.height, f.keyed, &file.bytes) && ok;
            ++*fromArt;
        } else {
            std::fprintf(stderr, "%s: missing (every picture file is drawn from its SVG)\n", svg.c_str());
            ok = false;
        }
        out.push_back(std::move(file));
    }
    return ok;
}

bool DrawPictureBitmaps(const std::string& artFolder, std::vector<GeneratedResource>& resources) {
    bool ok = true;
    for (const PictureBitmap& b : kPictureBitmaps) {
        const std::string svg = artFolder + "/bitmap" + std::to_string(b.id) + ".svg";
        if (!FileExists(svg))
            continue;   // the interface generator's drawing stays
        for (GeneratedResource& r : resources)
            if (r.type == "BITMAP" && r.id == b.id)
                ok = Render(svg, b.width, b.height, false, &r.bytes) && ok;
    }
    return ok;
}
