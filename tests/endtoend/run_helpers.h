// Running the game headless with a replay, and reading what it printed.
#pragma once

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

struct RunResult {
    int exitCode = -1;
    std::string out;   // standard output: the state lines
    std::string err;
};

// A fresh data folder per test, removed at the end.
struct TempFolder {
    std::string path;
    TempFolder() {
        char name[] = "/tmp/tarnhold-run-XXXXXX";
        path = mkdtemp(name) ? name : "/tmp";
    }
    ~TempFolder() {
        std::string cmd = "rm -rf '" + path + "'";
        (void)std::system(cmd.c_str());
    }
};

inline std::string ReadWhole(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the game with the replay text and extra options.
inline RunResult RunGame(const std::string& folder, const std::string& replay, const std::string& options = "") {
    std::string replayFile = folder + "/replay.txt";
    std::ofstream(replayFile) << replay;
    std::string outFile = folder + "/out.txt", errFile = folder + "/err.txt";
    std::string cmd = std::string("'") + TARNHOLD_EXE + "' --headless --data-dir '" + folder + "/data' " + options +
                      " --replay '" + replayFile + "' >'" + outFile + "' 2>'" + errFile + "'";
    int status = std::system(cmd.c_str());
    RunResult r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadWhole(outFile);
    r.err = ReadWhole(errFile);
    return r;
}

// The state lines of a run, in order.
inline std::vector<std::string> StateLines(const RunResult& run) {
    std::vector<std::string> states;
    size_t from = 0;
    while (from < run.out.size()) {
        size_t end = run.out.find('\n', from);
        if (end == std::string::npos) end = run.out.size();
        if (end > from && run.out[from] == '{') states.push_back(run.out.substr(from, end - from));
        from = end + 1;
    }
    return states;
}

// A whole-number member of a state line; LLONG_MIN when it is missing.
inline long long StateField(const std::string& state, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = state.find(key);
    if (at == std::string::npos) return LLONG_MIN;
    return std::strtoll(state.c_str() + at + key.size(), nullptr, 10);
}

// A string member of a state line ("S17"); "null" when it is null, "missing"
// when it is not there.
inline std::string StateString(const std::string& state, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const size_t at = state.find(key);
    if (at == std::string::npos) return "missing";
    const size_t from = at + key.size();
    if (state.compare(from, 4, "null") == 0) return "null";
    const size_t end = state.find('"', from + 1);
    return state.substr(from + 1, end - from - 1);
}

// The items held, in slot order, without the empty slots.
inline std::vector<int> StateItems(const std::string& state) {
    std::vector<int> items;
    const std::string key = "\"inventory\":[";
    const size_t at = state.find(key);
    if (at == std::string::npos) return {-1};
    const size_t end = state.find(']', at);
    for (size_t from = at + key.size(); from < end;) {
        const long item = std::strtol(state.c_str() + from, nullptr, 10);
        if (item != 0) items.push_back(static_cast<int>(item));
        const size_t comma = state.find(',', from);
        if (comma == std::string::npos || comma > end) break;
        from = comma + 1;
    }
    return items;
}

// An entry of objectStates (the line lists the entries that are not 0).
inline int StateEntry(const std::string& state, int entry) {
    const size_t at = state.find("\"objectStates\":{");
    if (at == std::string::npos) return -1;
    const std::string key = "\"" + std::to_string(entry) + "\":";
    const size_t end = state.find('}', at);
    const size_t found = state.find(key, at);
    if (found == std::string::npos || found > end) return 0;
    return static_cast<int>(std::strtol(state.c_str() + found + key.size(), nullptr, 10));
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;   // 0x00RRGGBB
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

inline bool ReadPng(const std::string& file, Picture* picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    picture->width = static_cast<int>(image.width);
    picture->height = static_cast<int>(image.height);
    picture->pixels.resize(static_cast<size_t>(picture->width) * static_cast<size_t>(picture->height));
    for (size_t i = 0; i < picture->pixels.size(); ++i)
        picture->pixels[i] = (uint32_t(rgb[3 * i]) << 16) | (uint32_t(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
    return true;
}
