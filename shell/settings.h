// The addresses the front end shows and the export code's fixed parts, kept
// together so that a release changes them in this one place.
#pragma once

#include <cstddef>
#include <cstdint>

// The support address of the about box.
extern const char16_t SUPPORT_EMAIL_ADDRESS[];
// The web page where a high score's export code is entered.
extern const char16_t EXPORT_WEB_ADDRESS[];

// The key shared with the web page that checks export codes.
extern const uint8_t EXPORT_SECRET[];
extern const size_t EXPORT_SECRET_SIZE;

// The fixed parts of the export code: the game's tag, and the mark of the
// layout (the landscape 320x240 display has its own).
extern const char16_t EXPORT_GAME_TAG[];
extern const char16_t EXPORT_LAYOUT_MARK_LANDSCAPE[];
extern const char16_t EXPORT_LAYOUT_MARK_OTHER[];
