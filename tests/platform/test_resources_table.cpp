// The resources these tests see: a tiny table of their own.
#include "platform/platform.h"

static const unsigned char kTinyWave[] = {'R', 'I', 'F', 'F'};
const EmbeddedResource g_embeddedResources[] = {{"WAVE", 129, kTinyWave, sizeof kTinyWave}};
const int g_embeddedResourceCount = 1;
