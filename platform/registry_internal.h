// Inside the device layer: test hooks of the registry.
#pragma once

#include <cstdint>
#include <string>

// Called between writing a key's new file and renaming it over the old one.
void SetRegistryBeforeRenameHook(void (*hook)());
// The file that holds a key.
std::string RegistryKeyFile(uintptr_t root, const char16_t* path);

// A step of opening or saving a key that the tests can make fail.
enum class RegistryStep { None, FolderWritable, Create, Write, Flush, Rename };
// From now on the step fails with this errno (None: nothing fails).
void SetRegistryFault(RegistryStep step, int error);
