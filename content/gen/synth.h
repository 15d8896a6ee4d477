// Integer sound helpers shared by the music and the sound effects.
#pragma once

#include <cstdint>

// Sine of a phase 0..255 (a full turn), scaled to -127..127. Integer only.
int SineByte(int phase);
