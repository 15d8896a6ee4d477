// Reading and checking a text catalogue file. Used by the build's catalogue
// compiler and by the tests; every problem is reported as
// "<file>:<line>: <key>: <rule>" (line 0 when the problem has no line).
#pragma once

#include <compare>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

struct CatalogueKey {
    char table = 0;   // 'M', 'X' or 'S'
    int screen = 0;   // S only
    int chapter = -1; // S7 only
    int slot = 0;
    auto operator<=>(const CatalogueKey&) const = default;
};

std::string KeyName(const CatalogueKey& key);

// Reads the syntax only: M<k>, X<k>, S<screen>.<k> or S<screen>.<chapter>.<k>.
bool ParseKey(std::string_view text, CatalogueKey& key);

// Whether the key is one that every catalogue holds.
bool IsCatalogueKey(const CatalogueKey& key);

struct CatalogueEntry {
    CatalogueKey key;
    std::u16string text;
    int line = 0;
};

struct CatalogueFile {
    std::string path;
    std::vector<CatalogueEntry> entries;   // in file order
};

enum TextRole : unsigned {
    ROLE_TEXT = 1,
    ROLE_LABEL = 2,
    ROLE_PROMPT = 4,
    ROLE_ANSWER = 8,
};

struct RoleTable {
    std::string path;
    std::map<CatalogueKey, unsigned> roles;   // keys not listed are texts
};

struct PendingTable {
    std::string path;
    std::map<std::string, std::set<int>> screens;   // language -> screens still to write
};

using Problems = std::vector<std::string>;

// Each returns false when it could not open the file; format problems are
// appended to problems.
bool ReadCatalogueFile(const std::string& path, CatalogueFile& file, Problems& problems);
bool ReadRoleFile(const std::string& path, RoleTable& roles, Problems& problems);
bool ReadPendingFile(const std::string& path, PendingTable& pending, Problems& problems);

// Checks every entry's text against the character set and the bounds of its
// roles, that every key is present except on the screens still pending for
// this language, that no pending screen is already complete, and that the
// roles of each finished screen add up to its counts.
void CheckCatalogue(const CatalogueFile& file, const std::string& language, const RoleTable& roles,
                    const PendingTable& pending, Problems& problems);

// The rules one text breaks in the given roles; empty when it is fine.
std::vector<std::string> TextProblems(std::u16string_view text, unsigned roles);

bool IsCatalogueCharacter(char16_t c);

std::string ToUtf8(std::u16string_view text);
