// Embedded resources by type and id, the program's own path, the random
// generator and text conversions.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core.h"

// Serves lookups in tables and state held by the program itself: embedded resources are found by a
// linear search where the first match of type and id wins, even if its data is null, and random
// numbers come from one shared state.
bool FindResourceData(InstanceHandle instance, const char* type, int id, const unsigned char** data, size_t* size) {
    if (!type) return false;
    for (int i = 0; i < g_embeddedResourceCount; ++i) {
        const EmbeddedResource& r = g_embeddedResources[i];
        if (r.id == id && r.type && std::strcmp(r.type, type) == 0) {
            if (data) *data = r.data;
            if (size) *size = r.size;
            return r.data != nullptr;
        }
    }
    return false;
}

int GetProgramFilePath(char16_t* buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    char path[4096];
    // readlink adds no terminator, so one byte is kept back for it; a failure becomes an empty
    // path.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n < 0) n = 0;
    path[n] = 0;
    std::u16string wide = Utf8ToUtf16(path);
    int length = static_cast<int>(std::min<size_t>(wide.size(), static_cast<size_t>(capacity - 1)));
    std::memcpy(buffer, wide.data(), static_cast<size_t>(length) * sizeof(char16_t));
    buffer[length] = 0;
    return length;
}

// The classic 15-bit generator: values 0..32767, as the game's arithmetic
// (value * n >> 15) expects.
static uint32_t randomState = 1;

void SeedRandom(uint32_t seed) {
    const PlatformOptions& options = CurrentOptions();
    // A seed given in the options overrides the caller's, which makes runs repeatable.
    randomState = options.seedGiven ? options.seed : seed;
}

int Random15() {
    // Unsigned arithmetic wraps modulo 2^32. From state 1 the next state is 1103527590, which
    // returns 16838.
    randomState = randomState * 1103515245u + 12345u;
    return static_cast<int>((randomState / 65536u) % 32768u);
}

