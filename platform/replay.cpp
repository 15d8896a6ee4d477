// The replay: one command a line, read whole before the run starts, then
// carried out whenever the game has nothing left to do.
//
//   key K | keydown K | keyup K      K: Up Down Left Right Enter Escape F1 F2,
//                                    a digit, a letter, or 0xNN
//   tap X Y | down X Y | move X Y | up X Y
//   wait MS
//   answer yes|no|ok
//   focus out|in
//   shot FILE.png
//   state
//   close
//   display WxH                      the display changes size (a rotation)
//   # a comment
#include "replay.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core.h"

namespace {

// Turns replay text into a list of commands and hands them to the game a step at a time.
// ReplayLoad opens the source and ReplayParse fills the list, so a malformed line stops the load
// before anything is injected. ReplayAdvance then walks the list from nextCommand, one call for
// each idle moment of the game. Progress lives in the variables below, so there is one replay at a
// time, and until a load has succeeded ReplayAdvance only reports Finished.
enum class Op { KeyPress, KeyDown, KeyUp, Tap, Down, Move, Up, Wait, Answer, FocusOut, FocusIn, Shot, State, Close, Display };

// One parsed line. op has no default, so a Command is usable only once ParseLine has returned true
// for it.
struct Command {
    Op op;
    int line;
    // Depends on op: a key code, the milliseconds of a wait, or the ANSWER_ code of an answer.
    uint32_t a = 0;
    // A stylus point, or for Display the new width and height.
    int x = 0, y = 0;
    std::string text;
};

std::vector<Command> commands;
size_t nextCommand = 0;
bool active = false;
bool waiting = false;
uint32_t waitUntil = 0;
// A press or tap is let go only after the game has dealt with it.
bool releasePending = false;
// Copy of the KeyPress or Tap whose second half is still owed; meaningful only while
// releasePending is set.
Command release;

struct KeyName {
    const char* name;
    uint32_t key;
};
const KeyName kKeyNames[] = {
    {"Up", VKEY_UP},       {"Down", VKEY_DOWN},     {"Left", VKEY_LEFT}, {"Right", VKEY_RIGHT},
    {"Enter", VKEY_ENTER}, {"Escape", VKEY_ESCAPE}, {"F1", VKEY_F1},     {"F2", VKEY_F2},
};

bool ParseKey(const std::string& word, uint32_t* key) {
    for (const KeyName& k : kKeyNames)
        if (word == k.name) return *key = k.key, true;
    // Digits and letters use their character code as the key code, letters in upper case, so "a"
    // and "A" both give 0x41.
    if (word.size() == 1 && std::isdigit(static_cast<unsigned char>(word[0]))) return *key = static_cast<uint32_t>(word[0]), true;
    if (word.size() == 1 && std::isalpha(static_cast<unsigned char>(word[0])))
        return *key = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(word[0]))), true;
    // Exactly two hex digits are taken: "0x1B" gives 27, while "0x1" and "0x01B" are unknown keys.
    if (word.size() == 4 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X') && std::isxdigit(static_cast<unsigned char>(word[2])) &&
        std::isxdigit(static_cast<unsigned char>(word[3])))
        return *key = static_cast<uint32_t>(std::strtoul(word.c_str() + 2, nullptr, 16)), true;
    return false;
}

bool ParseNumber(const std::string& word, long low, long high, long* value) {
    // Ten characters at most keep strtol far from overflow where long has 64 bits. Digits alone
    // are accepted below, so "-1", "+5" and "5ms" fail, and *value is written only on success.
    if (word.empty() || word.size() > 10) return false;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    long v = std::strtol(word.c_str(), nullptr, 10);
    if (v < low || v > high) return false;
    *value = v;
    return true;
}

std::string Trim(const std::string& s) {
    // The \r is stripped for files with Windows line ends; left in place, SplitWords would refuse
    // it as a control character.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Words are parted by spaces and tabs only; any other control character
// (a vertical tab, a form feed, ...) makes the line malformed.
bool SplitWords(const std::string& raw, std::vector<std::string>* words, std::string* why) {
    std::string word;
    // Read as unsigned, so the bytes of UTF-8 text (0x80 and up) are not negative and do not fall
    // under the control character test.
    for (unsigned char c : raw) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words->push_back(word);
            word.clear();
        } else if (c < 0x20 || c == 0x7F) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", c);
            return *why = std::string("control character ") + code + " in the line", false;
        } else {
            word.push_back(static_cast<char>(c));
        }
    }
    if (!word.empty()) words->push_back(word);
    if (words->empty()) return *why = "no command", false;
    return true;
}

bool ParseLine(const std::string& raw, int line, Command* out, std::string* why) {
    std::vector<std::string> words;
    if (!SplitWords(raw, &words, why)) return false;
    const std::string& verb = words[0];
    // Checks the argument count without the verb. It has to pass before words[1] or words[2] is
    // touched, since nothing else guards those indexes.
    auto need = [&](size_t n) {
        if (words.size() != n + 1) {
            *why = "'" + verb + "' takes " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
            return false;
        }
        return true;
    };
    out->line = line;
    if (verb == "key" || verb == "keydown" || verb == "keyup") {
        if (!need(1)) return false;
        out->op = verb == "key" ? Op::KeyPress : verb == "keydown" ? Op::KeyDown : Op::KeyUp;
        if (!ParseKey(words[1], &out->a)) return *why = "unknown key '" + words[1] + "'", false;
        return true;
    }
    if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
        if (!need(2)) return false;
        out->op = verb == "tap" ? Op::Tap : verb == "down" ? Op::Down : verb == "move" ? Op::Move : Op::Up;
        long x, y;
        // The limits are fixed ones, not the display's size, which a display command may change
        // during the run.
        if (!ParseNumber(words[1], 0, 65535, &x) || !ParseNumber(words[2], 0, 65535, &y))
            return *why = "a point is two whole numbers 0..65535", false;
        out->x = static_cast<int>(x);
        out->y = static_cast<int>(y);
        return true;
    }
    if (verb == "wait") {
        if (!need(1)) return false;
        long ms;
        if (!ParseNumber(words[1], 0, 86400000, &ms)) return *why = "wait takes milliseconds 0..86400000", false;
        out->op = Op::Wait;
        out->a = static_cast<uint32_t>(ms);
        return true;
    }
    if (verb == "answer") {
        if (!need(1)) return false;
        out->op = Op::Answer;
        if (words[1] == "yes") out->a = ANSWER_YES;
        else if (words[1] == "no") out->a = ANSWER_NO;
        else if (words[1] == "ok") out->a = ANSWER_OK;
        else return *why = "answer is yes, no or ok", false;
        return true;
    }
    if (verb == "focus") {
        if (!need(1)) return false;
        if (words[1] == "out") out->op = Op::FocusOut;
        else if (words[1] == "in") out->op = Op::FocusIn;
        else return *why = "focus is out or in", false;
        return true;
    }
    if (verb == "shot") {
        if (!need(1)) return false;
        // The length test comes first so that size() - 4 cannot wrap below zero; it also refuses a
        // bare ".png" with no name before it.
        if (words[1].size() < 5 || words[1].substr(words[1].size() - 4) != ".png") return *why = "shot takes a .png file", false;
        out->op = Op::Shot;
        out->text = words[1];
        return true;
    }
    if (verb == "state" || verb == "close") {
        if (!need(0)) return false;
        out->op = verb == "state" ? Op::State : Op::Close;
        return true;
    }
    if (verb == "display") {
        if (!need(1)) return false;
        // "240x320" splits at index 3 into "240" and "320". "240x" leaves an empty height and
        // "1x2x3" leaves "2x3", and ParseNumber refuses both.
        size_t xPos = words[1].find('x');
        long w, h;
        if (xPos == std::string::npos || !ParseNumber(words[1].substr(0, xPos), 1, 4096, &w) ||
            !ParseNumber(words[1].substr(xPos + 1), 1, 4096, &h))
            return *why = "display takes WxH", false;
        out->op = Op::Display;
        out->x = static_cast<int>(w);
        out->y = static_cast<int>(h);
        return true;
    }
    *why = "unknown command '" + verb + "'";
    return false;
}

void Inject(const Command& c) {
    switch (c.op) {
        // A press or a tap injects only its first half here; ReplayAdvance sends the release on a
        // later call.
        case Op::KeyPress:
        case Op::KeyDown: InjectKey(true, c.a); break;
        case Op::KeyUp: InjectKey(false, c.a); break;
        case Op::Tap:
        case Op::Down: InjectStylus(StylusEvent::Down, c.x, c.y); break;
        case Op::Move: InjectStylus(StylusEvent::Move, c.x, c.y); break;
        case Op::Up: InjectStylus(StylusEvent::Up, c.x, c.y); break;
        default: break;
    }
}

}  // namespace

bool ReplayParse(std::istream& in, std::string* error) {
    commands.clear();
    nextCommand = 0;
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the text.
        ++line;
        // A # cuts the line wherever it stands, even inside a word, so a shot's file name cannot
        // contain one.
        size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        raw = Trim(raw);
        if (raw.empty()) continue;
        Command c;
        std::string why;
        if (!ParseLine(raw, line, &c, &why)) {
            *error = "replay line " + std::to_string(line) + ": " + why + ": " + raw;
            return false;
        }
        commands.push_back(c);
    }
    // Set only after the last line has parsed. Text with no commands is still a valid replay: the
    // first ReplayAdvance reports Finished.
    active = true;
    waiting = false;
    releasePending = false;
    return true;
}

bool ReplayLoad(const char* path, std::string* error) {
    if (std::string(path) == "-") return ReplayParse(std::cin, error);
    // A folder opens as a stream that reads nothing: refused, not run as an
    // empty replay. Pipes are fine (a replay may come from a process).
    struct stat st;
    // A path that stat cannot read falls through, and the failed open below reports it.
    if (stat(path, &st) == 0 && S_ISDIR(st.st_mode)) {
        *error = std::string("the replay is a folder: ") + path;
        return false;
    }
    std::ifstream file(path);
    if (!file) {
        *error = std::string("cannot read the replay ") + path;
        return false;
    }
    if (!ReplayParse(file, error)) return false;
    // getline stops alike at the end and at a read error, so a file cut short by an error would
    // pass as a complete, shorter replay. The reset undoes the activation ReplayParse has just
    // made.
    if (file.bad()) {
        ReplayReset();
        *error = std::string("cannot read the replay ") + path;
        return false;
    }
    return true;
}

bool ReplayActive() {
    return active;
}

void ReplayReset() {
    commands.clear();
    nextCommand = 0;
    active = false;
    waiting = false;
    releasePending = false;
}

ReplayStatus ReplayAdvance(uint32_t now, uint32_t* until) {
    if (!active) return ReplayStatus::Finished;
    if (waiting) {
        // The signed difference survives the wrap of the 32-bit clock. With waitUntil 0x100 and
        // now 0xFFFFFFF0 it is -272, so the wait goes on. This needs waits under 2^31 ms, which
        // ParseLine's limit of 86400000 ensures.
        if (static_cast<int32_t>(now - waitUntil) < 0) {
            *until = waitUntil;
            return ReplayStatus::Waiting;
        }
        waiting = false;
    }
    // The owed release goes out before the next command is fetched, so "key Enter" then "wait 500"
    // presses, releases, and only then starts the wait.
    if (releasePending) {
        releasePending = false;
        if (release.op == Op::KeyPress) InjectKey(false, release.a);
        else InjectStylus(StylusEvent::Up, release.x, release.y);
        return ReplayStatus::Input;
    }
    while (nextCommand < commands.size()) {
        // The index moves on before the command is carried out, so a command that returns early is
        // not repeated by the next call.
        const Command& c = commands[nextCommand++];
        switch (c.op) {
            case Op::KeyPress:
            case Op::Tap:
                Inject(c);
                release = c;
                releasePending = true;
                return ReplayStatus::Input;
            case Op::KeyDown:
            case Op::KeyUp:
            case Op::Down:
            case Op::Move:
            case Op::Up:
                Inject(c);
                return ReplayStatus::Input;
            case Op::Wait:
                // continue resumes the while loop: a zero wait, a shot and a state give the game
                // no input, so the next command follows in the same call.
                if (c.a == 0) continue;
                waiting = true;
                // Counted from the moment the command is reached; the sum may wrap, which the test
                // above allows for.
                waitUntil = now + c.a;
                *until = waitUntil;
                return ReplayStatus::Waiting;
            case Op::Answer:
                AnswerMessageBox(static_cast<int>(c.a));
                return ReplayStatus::Input;
            case Op::FocusOut:
                InjectFocus(false);
                return ReplayStatus::Input;
            case Op::FocusIn:
                InjectFocus(true);
                return ReplayStatus::Input;
            case Op::Shot:
                // A picture that cannot be written is reported and the replay goes on.
                if (!WriteSurfacePng(*DisplaySurface(), c.text.c_str()))
                    std::fprintf(stderr, "replay line %d: cannot write %s\n", c.line, c.text.c_str());
                continue;
            case Op::State: {
                std::string line = BuildStateLine();
                std::fwrite(line.data(), 1, line.size(), stdout);
                std::fputc('\n', stdout);
                // Flushed per line so that a program reading through a pipe gets the state at
                // once.
                std::fflush(stdout);
                continue;
            }
            case Op::Close:
                InjectClose();
                return ReplayStatus::Input;
            case Op::Display:
                ResizeDisplay(c.x, c.y);
                return ReplayStatus::Input;
        }
    }
    active = false;
    return ReplayStatus::Finished;
}
