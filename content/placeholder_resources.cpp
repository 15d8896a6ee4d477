/*
 * An empty resource table; a C++ array needs one entry, the count stays zero.
 */
#include "platform/platform.h"

const EmbeddedResource g_embeddedResources[] = {{"", 0, nullptr, 0}};
const int g_embeddedResourceCount = 0;
