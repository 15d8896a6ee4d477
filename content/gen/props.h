// Figures, animals and things drawn into a rectangle, shared by the story
// pictures and the locations.
#pragma once

#include <string>

#include "content/gen/painted.h"

struct Box {
    int x, y, w, h;
};

// How a thing looks now.
enum PropState {
    PROP_NORMAL,
    PROP_OPEN,      // opened, broken, dug, fallen, blown open
    PROP_CHANGED,   // something added or altered
};

// A person filling the box (feet at the bottom). `look` picks clothes and hat.
void DrawPerson(Image& im, Box b, Rgb clothes, Rgb hair, int hat, bool facingLeft);
// Draws the thing a location object's name describes, fitted into the box.
void DrawProp(Image& im, Box b, const std::string& name, PropState state, uint32_t seed);
// Sky, hills and grass with the horizon at `horizon`.
void Landscape(Image& im, int horizon, Rgb skyTop, Rgb skyBottom, Rgb ground, uint32_t seed);
void Tree(Image& im, int x, int groundY, int height, Rgb leaves, uint32_t seed);
void House(Image& im, Box b, Rgb wall, Rgb roof, uint32_t seed);
