// Pictures drawn as SVG under content/art/, rendered at 1x with librsvg.
#pragma once

#include <string>

#include "content/gen/paint.h"

// Renders the SVG file into a width x height image, the document fitted to
// that size. Opaque pictures are laid on black. Keyed pictures get the key
// colour wherever less than half of a pixel is covered and are opaque
// elsewhere. The key colours never appear where they are not meant. On
// failure returns false with the reason in `error`.
bool RenderSvgPicture(const std::string& path, int width, int height, bool keyed, Image* out, std::string* error);

bool FileExists(const std::string& path);
