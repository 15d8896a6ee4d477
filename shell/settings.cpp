#include "shell/settings.h"

// Short enough for the about box's row in its font (see PaintAboutBox).
const char16_t SUPPORT_EMAIL_ADDRESS[] = u"help@tarnhold.invalid";
const char16_t EXPORT_WEB_ADDRESS[] = u"www.tarnhold.invalid/scores";

// Placeholder key of this build; the scores page holds the same bytes.
const uint8_t EXPORT_SECRET[] = "tarnhold.invalid export key 1 (placeholder)";
const size_t EXPORT_SECRET_SIZE = sizeof EXPORT_SECRET - 1;

const char16_t EXPORT_GAME_TAG[] = u"TARNHOLD1";
const char16_t EXPORT_LAYOUT_MARK_LANDSCAPE[] = u"L";
const char16_t EXPORT_LAYOUT_MARK_OTHER[] = u"P";
