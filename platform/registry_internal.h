// Inside the device layer: test hooks of the registry.
#pragma once

#include <cstdint>
#include <string>

// Called between writing a key's new file and renaming it over the old one.
void SetRegistryBeforeRenameHook(void (*hook)());
// The file that holds a key.
std::string RegistryKeyFile(uintptr_t root, const char16_t* path);
