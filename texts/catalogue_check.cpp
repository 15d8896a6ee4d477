/*
 * Reads the catalogues, the role file and the pending list, and checks a catalogue against the
 * slot layout. The three readers share ReadLines, which passes them the lines that count; keys go
 * through ParseKey for their shape and IsCatalogueKey for their existence. CheckCatalogue then
 * compares the filled tables, so the readers have to run first. Findings are appended to the
 * caller's Problems and reading goes on after a bad line, so a reader's true result means only
 * that the file could be opened.
 */
#include "texts/catalogue_check.h"

#include "platform/utf8.h"
#include "texts/catalogue.h"
#include "texts/catalogue_layout.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// Limits for one text. Words are the runs between spaces, so punctuation counts towards a word's
// length.
constexpr int MAX_WORDS = 30;
constexpr int MAX_WORD_LENGTH = 26;

// The longest text a role allows, in UTF-16 units. A slot may have several roles and each bound is
// tested by itself, so the tightest decides: a prompt that is also an answer must fit in 81.
struct RoleBound {
    unsigned role;
    const char* name;
    size_t longest;
};

constexpr RoleBound ROLE_BOUNDS[] = {
    {ROLE_TEXT, "text", 160},
    {ROLE_PROMPT, "prompt", 85},
    {ROLE_ANSWER, "answer", 81},
    {ROLE_LABEL, "speaker label", 41},
};

// The role words the role file may use. ReadRoleFile takes 0 as "no such word", so a role listed
// here must not be 0.
struct RoleName {
    const char* name;
    unsigned role;
};

constexpr RoleName ROLE_NAMES[] = {
    {"text", ROLE_TEXT},
    {"label", ROLE_LABEL},
    {"prompt", ROLE_PROMPT},
    {"answer", ROLE_ANSWER},
};

// Characters beyond printable ASCII that the catalogues may use, as ranges.
struct CharRange {
    // Both ends belong to the range; a single character has first equal to last.
    char16_t first;
    char16_t last;
};

// German and Italian are written with all their letters; the highest
// character is the ellipsis.
constexpr CharRange EXTRA_CHARACTERS[] = {
    {0x00B4, 0x00B4},  // ´
    {0x00BB, 0x00BB},  // »
    {0x00C0, 0x00C0},  // À
    {0x00C4, 0x00C4},  // Ä
    {0x00C8, 0x00C9},  // È É
    {0x00CC, 0x00CC},  // Ì
    {0x00D2, 0x00D2},  // Ò
    {0x00D6, 0x00D6},  // Ö
    {0x00D9, 0x00D9},  // Ù
    {0x00DC, 0x00DC},  // Ü
    {0x00DF, 0x00E0},  // ß à
    {0x00E4, 0x00E4},  // ä
    {0x00E8, 0x00E9},  // è é
    {0x00EC, 0x00EC},  // ì
    {0x00F2, 0x00F2},  // ò
    {0x00F6, 0x00F6},  // ö
    {0x00F9, 0x00F9},  // ù
    {0x00FC, 0x00FC},  // ü
    {0x0386, 0x0386},  // Ά
    {0x0388, 0x038A},  // Έ Ή Ί
    {0x038C, 0x038C},  // Ό
    {0x038E, 0x03A1},  // Ύ Ώ ΐ Α..Ρ
    {0x03A3, 0x03CE},  // Σ..Ω Ϊ Ϋ ά..ώ
    {0x0401, 0x0401},  // Ё
    {0x0410, 0x044F},  // А..я
    {0x0451, 0x0451},  // ё
    {0x2013, 0x2013},  // –
    {0x2018, 0x201A},  // ‘ ’ ‚
    {0x201C, 0x201E},  // “ ” „
    {0x2026, 0x2026},  // …
};

// 'text' followed by the rest of a message, built by appending (GCC 12
// warns falsely of overlapping copies when a literal is put before a
// temporary string).
std::string Quoted(std::string_view text, std::string_view rest) {
    std::string out(1, '\'');
    out += text;
    out += '\'';
    out += rest;
    return out;
}

std::string Where(const std::string& path, int line, const std::string& what) {
    return path + ":" + std::to_string(line) + ": " + what;
}

// Pads to at least four hex digits, as in U+00E9. DecodeUtf8 can build at most 0x1FFFFF here, six
// digits, which fits the buffer.
std::string CodePointName(char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

bool ParseNumber(std::string_view text, int& value) {
    // Four digits at most keep the value within 9999, so from_chars cannot overflow an int and its
    // result needs no test. On a refusal value is left as it was.
    if (text.empty() || text.size() > 4)
        return false;
    // 0 itself passes, 07 does not; otherwise M7 and M07 would name the same slot.
    if (text.size() > 1 && text[0] == '0')
        return false;   // one spelling per key
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

// Decodes one line of UTF-8; false with a rule when it is not valid UTF-8 of
// the Basic Multilingual Plane.
bool DecodeUtf8(std::string_view bytes, std::u16string& out, std::string& rule) {
    out.clear();
    size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char lead = static_cast<unsigned char>(bytes[i]);
        char32_t c;
        int extra;
        if (lead < 0x80) {
            c = lead;
            extra = 0;
        } else if ((lead & 0xE0) == 0xC0) {
            c = lead & 0x1F;
            extra = 1;
        } else if ((lead & 0xF0) == 0xE0) {
            c = lead & 0x0F;
            extra = 2;
        } else if ((lead & 0xF8) == 0xF0) {
            c = lead & 0x07;
            extra = 3;
        } else {
            // A continuation byte with no lead before it (0x80 to 0xBF) ends up here, as do 0xF8
            // and above.
            rule = "invalid UTF-8 at byte " + std::to_string(i + 1);
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            // Tested before the byte is read, since the end of the line may cut a sequence short.
            if (i + k >= bytes.size()) {
                rule = "invalid UTF-8 at byte " + std::to_string(i + 1);
                return false;
            }
            const unsigned char next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) {
                rule = "invalid UTF-8 at byte " + std::to_string(i + 1);
                return false;
            }
            // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and 3 shifted by
            // six with 0x29 added gives 0xE9, é.
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by the number of continuation bytes. A value below its entry was written longer
        // than needed: C0 AF gives 0x2F, which is under 0x80. Surrogates are refused as well, as
        // they are no characters by themselves.
        static constexpr char32_t SMALLEST[] = {0, 0x80, 0x800, 0x10000};
        if (c < SMALLEST[extra] || (c >= 0xD800 && c <= 0xDFFF)) {
            rule = "invalid UTF-8 at byte " + std::to_string(i + 1);
            return false;
        }
        // After this test a character is exactly one char16_t, so the cast below loses nothing and
        // the length limits in TextProblems count characters.
        if (c > 0xFFFF) {
            rule = "character " + CodePointName(c) + " lies outside the Basic Multilingual Plane";
            return false;
        }
        out.push_back(static_cast<char16_t>(c));
        i += extra + 1;
    }
    return true;
}

bool IsBlank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

// Splits "KEY<spaces or tabs>TEXT"; false when there is no separator.
bool SplitEntry(std::string_view line, std::string_view& key, std::string_view& text) {
    // A key followed only by separators still succeeds, with an empty text that the caller has to
    // report. Spaces at the end of the text are kept, so that TextProblems can find them.
    const size_t end = line.find_first_of(" \t");
    if (end == std::string_view::npos)
        return false;
    key = line.substr(0, end);
    const size_t start = line.find_first_not_of(" \t", end);
    text = start == std::string_view::npos ? std::string_view() : line.substr(start);
    return true;
}

// Calls the handler for each line that is neither blank nor a comment; # starts a comment in the
// first column only. Skipped lines are counted too, so the numbers match what an editor shows. The
// view points into a buffer reused for the next line, so a handler must copy what it keeps.
template <typename Handler>
bool ReadLines(const std::string& path, Problems& problems, Handler handler) {
    // In binary mode a carriage return before the newline stays in the line; at the end of a
    // catalogue text, TextProblems reports it as control character U+000D.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back(Where(path, 0, "cannot open the file"));
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The mark has to go before the tests below, or a comment on the first line would be taken
        // for an entry. A line shorter than three bytes simply compares unequal.
        if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0)
            line.erase(0, 3);   // a byte-order mark some editors write
        if (line.empty() || line[0] == '#' || IsBlank(line))
            continue;
        handler(std::string_view(line), number);
    }
    return true;
}

}  // namespace

namespace {

// "S12." or, on the shield screen, "S7.4.": a screen's keys without the slot,
// built by appending as Quoted is.
std::string ScreenKeyPrefix(int screen, int chapter) {
    std::string name(1, 'S');
    name += std::to_string(screen);
    name += '.';
    if (chapter >= 0) {
        name += std::to_string(chapter);
        name += '.';
    }
    return name;
}

}  // namespace

// The reverse of ParseKey: since a number has one spelling, a parsed key comes back just as the
// file wrote it.
std::string KeyName(const CatalogueKey& key) {
    std::string name = key.table == 'S' ? ScreenKeyPrefix(key.screen, key.chapter) : std::string(1, key.table);
    name += std::to_string(key.slot);
    return name;
}

// Checks the shape alone. S12.3 is screen 12, slot 3; S7.4.12 is screen 7, chapter 4, slot 12.
// After a false result key may be half filled and must not be used.
bool ParseKey(std::string_view text, CatalogueKey& key) {
    if (text.size() < 2)
        return false;
    // The shorter forms leave some fields unset, such as the chapter of a two-part key, so nothing
    // may remain from an earlier use.
    key = CatalogueKey{};
    key.table = text[0];
    std::string_view rest = text.substr(1);
    if (key.table == 'M' || key.table == 'X')
        return ParseNumber(rest, key.slot);
    if (key.table != 'S')
        return false;
    std::vector<std::string_view> parts;
    while (true) {
        // For the last part dot is npos, and substr then takes all that is left. Two dots in a row
        // give an empty part, which ParseNumber refuses.
        const size_t dot = rest.find('.');
        parts.push_back(rest.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        rest = rest.substr(dot + 1);
    }
    if (parts.size() == 2)
        return ParseNumber(parts[0], key.screen) && ParseNumber(parts[1], key.slot);
    if (parts.size() == 3)
        return ParseNumber(parts[0], key.screen) && ParseNumber(parts[1], key.chapter) &&
               ParseNumber(parts[2], key.slot);
    return false;
}

bool IsCatalogueKey(const CatalogueKey& key) {
    if (key.table == 'M' || key.table == 'X')
        return IsCommonSlot(key.table, key.slot);
    if (key.table != 'S')
        return false;
    // The shield screen needs a chapter and the other screens must have none, so S12.0.3 is
    // refused even if screen 12 has a slot 3.
    if ((key.screen == CATALOGUE_SHIELD_SCREEN) != (key.chapter >= 0))
        return false;
    const ScreenSlots* set = FindScreenSlots(key.screen, key.chapter);
    return set != nullptr && IsScreenSlot(*set, key.slot);
}

bool IsCatalogueCharacter(char16_t c) {
    if (c >= 0x20 && c <= 0x7E)
        return true;
    for (const CharRange& range : EXTRA_CHARACTERS)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

std::string ToUtf8(std::u16string_view text) { return Utf16ToUtf8(text); }

// Gathers all the broken rules instead of stopping at the first. An empty text returns at once,
// because back() further down needs a character. With no role bits set, the length bounds and the
// label rule are passed over, but the word limits still hold.
std::vector<std::string> TextProblems(std::u16string_view text, unsigned roles) {
    std::vector<std::string> rules;
    if (text.empty()) {
        rules.push_back("empty text");
        return rules;
    }
    for (char16_t c : text) {
        if (c == u'\t') {
            rules.push_back("tab in the text");
        } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            // Comes before the character set test, whose message would print the raw control
            // character.
            rules.push_back("control character " + CodePointName(c) + " in the text");
        } else if (!IsCatalogueCharacter(c)) {
            rules.push_back("character " + CodePointName(c) + " '" + ToUtf8(std::u16string_view(&c, 1)) +
                            "' is not in the catalogues' character set");
        }
    }
    if (text.back() == u' ')
        rules.push_back("trailing space");
    for (const RoleBound& bound : ROLE_BOUNDS) {
        if ((roles & bound.role) && text.size() > bound.longest)
            rules.push_back(std::string(bound.name) + " of " + std::to_string(text.size()) +
                            " characters, longer than " + std::to_string(bound.longest));
    }
    int words = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(u' ', start);
        if (end == std::u16string_view::npos)
            end = text.size();
        // Two spaces in a row give an empty piece, which is not counted as a word.
        if (end > start) {
            ++words;
            // A word of 26 characters passes; one of 27 is reported.
            if (end - start > static_cast<size_t>(MAX_WORD_LENGTH))
                rules.push_back("word '" + ToUtf8(text.substr(start, end - start)) + "' longer than " +
                                std::to_string(MAX_WORD_LENGTH) + " characters");
        }
        start = end + 1;
    }
    if (words > MAX_WORDS)
        rules.push_back(std::to_string(words) + " words, more than " + std::to_string(MAX_WORDS));
    if ((roles & ROLE_LABEL) && text.back() != u':')
        rules.push_back("speaker label does not end with a colon");
    return rules;
}

bool ReadCatalogueFile(const std::string& path, CatalogueFile& file, Problems& problems) {
    file.path = path;
    file.entries.clear();
    std::map<CatalogueKey, int> seen;
    return ReadLines(path, problems, [&](std::string_view line, int number) {
        std::string_view keyText, body;
        CatalogueKey key;
        if (!SplitEntry(line, keyText, body)) {
            problems.push_back(Where(path, number, "entry without a text (expected KEY, space or tab, text)"));
            return;
        }
        if (!ParseKey(keyText, key)) {
            problems.push_back(Where(path, number, Quoted(keyText, " is not a key (M<k>, X<k>, S<screen>.<k> or S7.<chapter>.<k>)")));
            return;
        }
        if (!IsCatalogueKey(key)) {
            problems.push_back(Where(path, number, KeyName(key) + ": no such slot in the catalogue"));
            return;
        }
        // The key is recorded before its text is decoded, so a second line with it counts as a
        // duplicate even if the first was dropped for a bad text. For a duplicate, at leads to the
        // first line's number.
        const auto [at, fresh] = seen.emplace(key, number);
        if (!fresh) {
            problems.push_back(Where(path, number, KeyName(key) + ": key already given on line " + std::to_string(at->second)));
            return;
        }
        CatalogueEntry entry{key, {}, number};
        std::string rule;
        if (!DecodeUtf8(body, entry.text, rule)) {
            problems.push_back(Where(path, number, KeyName(key) + ": " + rule));
            return;
        }
        if (entry.text.empty()) {
            problems.push_back(Where(path, number, KeyName(key) + ": empty text"));
            return;
        }
        file.entries.push_back(std::move(entry));
    });
}

bool ReadRoleFile(const std::string& path, RoleTable& roles, Problems& problems) {
    roles.path = path;
    roles.roles.clear();
    return ReadLines(path, problems, [&](std::string_view line, int number) {
        std::istringstream words{std::string(line)};
        std::string keyText, word;
        words >> keyText;
        CatalogueKey key;
        // Extraction skips leading white space, so an indented key is accepted here, while in a
        // catalogue it would give an empty key and be refused.
        if (!ParseKey(keyText, key) || !IsCatalogueKey(key)) {
            problems.push_back(Where(path, number, Quoted(keyText, " is not a key of the catalogue")));
            return;
        }
        unsigned bits = 0;
        // Roles add up: "text prompt" sets both bits. One unknown word drops the whole line, along
        // with the roles already read from it.
        while (words >> word) {
            unsigned role = 0;
            for (const RoleName& name : ROLE_NAMES)
                if (word == name.name)
                    role = name.role;
            if (role == 0) {
                problems.push_back(Where(path, number, KeyName(key) + ": unknown role '" + word + "' (text, label, prompt or answer)"));
                return;
            }
            bits |= role;
        }
        if (bits == 0) {
            problems.push_back(Where(path, number, KeyName(key) + ": no role given"));
            return;
        }
        // When a key comes twice, emplace leaves the map alone and the roles given first stay.
        if (!roles.roles.emplace(key, bits).second)
            problems.push_back(Where(path, number, KeyName(key) + ": roles already given"));
    });
}

bool ReadPendingFile(const std::string& path, PendingTable& pending, Problems& problems) {
    pending.path = path;
    pending.screens.clear();
    return ReadLines(path, problems, [&](std::string_view line, int number) {
        std::istringstream words{std::string(line)};
        std::string language, item;
        words >> language;
        // Makes the language's set even when no valid screen follows, so a language may be listed
        // with an empty set. A further line for the same language adds to it. The name itself is
        // not checked.
        std::set<int>& screens = pending.screens[language];
        while (words >> item) {
            const size_t dash = item.find('-');
            const std::string_view view(item);
            int first = 0, last = 0;
            bool ok;
            if (dash == std::string::npos) {
                ok = ParseNumber(view, first);
                last = first;
            } else {
                // 3-5 stands for screens 3, 4 and 5; 5-3 is refused. In 3-5-7 the second number
                // would be "5-7", which ParseNumber turns down.
                ok = ParseNumber(view.substr(0, dash), first) && ParseNumber(view.substr(dash + 1), last) &&
                     first <= last;
            }
            if (!ok) {
                problems.push_back(Where(path, number, Quoted(item, " is neither a screen nor a range of screens")));
                // Only this item is dropped; the rest of the line still counts, unlike in the role
                // file.
                continue;
            }
            for (int screen = first; screen <= last; ++screen) {
                // A range may run across screens without lines: each is reported and kept out of
                // the set, and the others are still added.
                if (!ScreenHasLines(screen))
                    problems.push_back(Where(path, number, "screen " + std::to_string(screen) + " has no lines to write"));
                else
                    screens.insert(screen);
            }
        }
    });
}

// Goes through the texts, the common slots, the screen slots with their role counts, and last the
// pending list. A pending screen is excused from missing lines and role counts, but the lines it
// already has must still meet the text rules.
void CheckCatalogue(const CatalogueFile& file, const std::string& language, const RoleTable& roles,
                    const PendingTable& pending, Problems& problems) {
    std::set<CatalogueKey> present;
    for (const CatalogueEntry& entry : file.entries) {
        present.insert(entry.key);
        const auto role = roles.roles.find(entry.key);
        // A key the role file does not mention counts as plain text.
        const unsigned bits = role == roles.roles.end() ? ROLE_TEXT : role->second;
        for (const std::string& rule : TextProblems(entry.text, bits))
            problems.push_back(Where(file.path, entry.line, KeyName(entry.key) + ": " + rule));
    }

    const auto pendingHere = pending.screens.find(language);
    auto isPending = [&](int screen) {
        return pendingHere != pending.screens.end() && pendingHere->second.count(screen) != 0;
    };

    for (char table : {'M', 'X'}) {
        for (int slot = 0; slot < 300; ++slot) {
            // Built to match the key that ParseKey makes from the same M or X line.
            const CatalogueKey key{table, 0, -1, slot};
            if (IsCommonSlot(table, slot) && !present.count(key))
                problems.push_back(Where(file.path, 0, KeyName(key) + ": missing"));
        }
    }

    // Summed by screen, not by slot set, because the shield screen has its lines split by chapter:
    // with two lines missing in one chapter and none in the others, screen 7 is still incomplete.
    std::map<int, int> missingByScreen;
    for (int i = 0; i < SCREEN_SLOT_SETS; ++i) {
        const ScreenSlots& set = SCREEN_SLOTS[i];
        int missing = 0;
        int labels = 0, prompts = 0, answers = 0;
        for (int slot = 0; slot <= set.lastSlot; ++slot) {
            if (!IsScreenSlot(set, slot))
                continue;
            const CatalogueKey key{'S', set.screen, set.chapter, slot};
            if (!present.count(key)) {
                // Counted for pending screens too, though not reported, since the last step needs
                // the number.
                ++missing;
                if (!isPending(set.screen))
                    problems.push_back(Where(file.path, 0, KeyName(key) + ": missing"));
            }
            // Roles are counted whether or not the language has the line: the expected numbers
            // belong to the layout, not to a translation.
            const auto role = roles.roles.find(key);
            if (role != roles.roles.end()) {
                // Each comparison adds 0 or 1, and a slot with two roles counts under both.
                labels += (role->second & ROLE_LABEL) != 0;
                prompts += (role->second & ROLE_PROMPT) != 0;
                answers += (role->second & ROLE_ANSWER) != 0;
            }
        }
        missingByScreen[set.screen] += missing;
        // Must stay below the sum, which the pending list check needs for just these screens.
        if (isPending(set.screen))
            continue;
        const std::string screenName = ScreenKeyPrefix(set.screen, set.chapter);
        const struct {
            const char* role;
            int found;
            int expected;
        } counts[] = {{"label", labels, set.labels}, {"prompt", prompts, set.prompts}, {"answer", answers, set.answers}};
        // A wrong count is laid to the role file, not the catalogue. With 2 labels found and 3
        // expected in screen 12, the message reads "S12.*: 2 label slots, expected 3".
        for (const auto& count : counts)
            if (count.found != count.expected)
                problems.push_back(Where(roles.path, 0, screenName + "*: " + std::to_string(count.found) + " " +
                                                            count.role + " slots, expected " +
                                                            std::to_string(count.expected)));
    }

    // A finished screen must leave the list, or lines lost from it later would go unreported.
    if (pendingHere != pending.screens.end())
        for (int screen : pendingHere->second)
            if (missingByScreen[screen] == 0)
                problems.push_back(Where(pending.path, 0, language + " screen " + std::to_string(screen) +
                                                              " is complete; take it off the pending list"));
}
