// The parts of the content generator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/gen/paint.h"

struct GeneratedResource {
    std::string type;   // "BITMAP", "ICON", "PTMOD", "WAVE"
    int id;
    std::vector<uint8_t> bytes;
};

struct GeneratedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// Resource bitmaps 168..362 except the item icons, and the program icon 350.
void MakeInterfaceBitmaps(std::vector<GeneratedResource>& out);
// The 120 item icons 209..328.
void MakeItemIcons(std::vector<GeneratedResource>& out);
// The 11 main-menu pictures and the 248 screen pictures, rendered from their
// SVG files in the art folder; `fromArt` counts those. Returns false when one
// is missing or fails to render.
bool MakePictures(const std::string& artFolder, std::vector<GeneratedFile>& out, int* fromArt);
// The resource bitmaps that are pictures, replaced by their bitmap<id>.svg
// renderings where those exist.
bool DrawPictureBitmaps(const std::string& artFolder, std::vector<GeneratedResource>& resources);
// The 39 music modules and the 35 sound samples.
void MakeMusic(std::vector<GeneratedResource>& out);
void MakeSounds(std::vector<GeneratedResource>& out);

// The resource id of track or sound n: 129 plus the place of n's decimal
// text among "1".."39" sorted as text.
int AudioResourceId(int n);

inline GeneratedResource BitmapResource(int id, const Image& image) {
    return {"BITMAP", id, EncodeBmp(image)};
}
