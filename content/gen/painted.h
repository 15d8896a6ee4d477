// The old painter: draws the menu and screen pictures from the words of their
// descriptions. It stands in for pictures whose SVG is not drawn yet, and goes
// (with props, scenes, menu and hotspot_names) once every picture has its SVG;
// the build leaves it out when it is gone or TARNHOLD_ART_STRICT is on.
#pragma once

#include <string>
#include <vector>

#include "content/gen/content.h"

// Cutting a painted scene into files (paint_scenes.cpp).
// Fills with a key colour (the only way a key colour gets into an image).
void FillKey(Image& image, Rgb key);
void FillEllipseRect(Image& image, int x, int y, int width, int height, Rgb colour);
void Bricks(Image& image, int x, int y, int width, int height, Rgb brick, Rgb mortar, int brickWidth, int brickHeight,
            uint32_t seed);
Image Crop(const Image& image, int x, int y, int width, int height);
void Blit(Image& destination, const Image& source, int x, int y);
// Copies the source, leaving out its key pixels.
void BlitKeyed(Image& destination, const Image& source, int x, int y, Rgb key);
// Keyed copy of `after` where it differs from `before` (same size).
Image KeyedDifference(const Image& before, const Image& after, Rgb key);
bool ContainsColour(const Image& image, Rgb colour);

// The painted picture file of that name, standing in for its SVG.
std::vector<uint8_t> PaintedStandIn(const std::string& name);

void MakeMenuPictures(std::vector<GeneratedFile>& out);
void MakeScreenPictures(std::vector<GeneratedFile>& out);

struct HotspotName {
    int screen;
    int index;
    const char* name;
};

extern const HotspotName kHotspotNames[];
extern const int kHotspotNameCount;
