// Inside the device layer: the replay driver shared by both backends.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

// Reads every line first; a malformed line gives false and a message naming it.
bool ReplayLoad(const char* path, std::string* error);
bool ReplayParse(std::istream& in, std::string* error);
bool ReplayActive();
void ReplayReset();

enum class ReplayStatus {
    Input,     // something was handed to the game: let it run
    Waiting,   // nothing to do before *until
    Finished,  // the last line has been carried out
};
// Called whenever the game is idle, with the clock's time.
ReplayStatus ReplayAdvance(uint32_t now, uint32_t* until);
