// Build-time tool: proves that every line of the catalogues fits the box it
// is shown in. Each line is wrapped by the game's own text box wrap, in the
// game's own text font, for each of its roles, on every layout and view
// whose rows differ:
//
//   text            the text box shows every row (no "...")
//   speaker label   the label fits on its one row
//   prompt, answer  the block gets every row in a question of any size
//
// and every wrapped row fits the rectangle it is drawn in.
//
//   text_fit_check --roles FILE LANGUAGE=CATALOGUE...
//
// Problems are printed as <file>:<line>: <key>: <rule> and end the run with
// exit code 1; bad arguments or unreadable files give 2.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/graphics.h"
#include "engine/choices.h"
#include "engine/text_box.h"
#include "platform/core.h"
#include "platform/platform.h"
#include "texts/catalogue_check.h"

namespace {

struct LayoutName {
    uint32_t layout;
    const char* name;
};
constexpr LayoutName LAYOUTS[] = {
    {LAYOUT_240X320, "240x320"},
    {LAYOUT_320X240, "320x240"},
    {LAYOUT_240X240, "240x240"},
    {LAYOUT_320X320, "320x320"},
};

// One way a role's rows are laid out, with the layouts and views that share it.
struct Rows {
    int wrapWidth;
    int rowWidth;
    int rows;   // 1 for a label, which never wraps
    std::string where;
};

// The distinct row layouts of a role over every layout and view.
std::vector<Rows> RowsOfRole(unsigned role) {
    std::vector<Rows> found;
    for (const LayoutName& layout : LAYOUTS) {
        for (bool locationView : {false, true}) {
            Rows rows{};
            if (role == ROLE_TEXT || role == ROLE_LABEL) {
                const TextBoxRows box = TextBoxRowsFor(layout.layout, locationView);
                rows = role == ROLE_TEXT ? Rows{box.wrapWidth, box.rowWidth, box.rows, {}}
                                         : Rows{box.rowWidth, box.rowWidth, 1, {}};
            } else {
                const ChoiceRows choice = ChoiceRowsFor(layout.layout, locationView);
                rows = role == ROLE_PROMPT ? Rows{choice.promptWrapWidth, choice.promptRowWidth, choice.rows, {}}
                                           : Rows{choice.answerWrapWidth, choice.answerRowWidth, choice.rows, {}};
            }
            const std::string name = std::string(layout.name) + (locationView ? " location view" : " story view");
            bool known = false;
            for (Rows& other : found) {
                if (other.wrapWidth == rows.wrapWidth && other.rowWidth == rows.rowWidth && other.rows == rows.rows) {
                    other.where += ", " + name;
                    known = true;
                }
            }
            if (!known) {
                rows.where = name;
                found.push_back(rows);
            }
        }
    }
    return found;
}

struct RoleBox {
    unsigned role;
    const char* name;
};
constexpr RoleBox ROLE_BOXES[] = {
    {ROLE_TEXT, "text"},
    {ROLE_LABEL, "speaker label"},
    {ROLE_PROMPT, "question prompt"},
    {ROLE_ANSWER, "answer"},
};

int Width(DcHandle dc, const char16_t* text) {
    Size size{0, 0};
    MeasureText(dc, text, -1, &size);
    return size.cx;
}

// What is wrong with the text in one row layout of its box; empty when it fits.
std::string Misfit(DcHandle dc, const std::u16string& text, const RoleBox& box, const Rows& rows) {
    if (box.role == ROLE_LABEL) {
        const int width = Width(dc, text.c_str());
        if (width <= rows.rowWidth) return {};
        return "speaker label " + std::to_string(width) + " pixels wide, its row " + std::to_string(rows.rowWidth);
    }
    static WrapRows wrapped;
    const int lines = WrapTextIntoRows(dc, text.c_str(), rows.wrapWidth, wrapped);
    if (lines > rows.rows)
        return std::string(box.name) + " needs " + std::to_string(lines) + " rows, " +
               (box.role == ROLE_TEXT ? "the text box shows " : "a question gives it ") + std::to_string(rows.rows);
    for (int row = 1; row <= lines; ++row) {
        const int width = Width(dc, wrapped[row]);
        if (width > rows.rowWidth)
            return std::string(box.name) + " row " + std::to_string(row) + " is " + std::to_string(width) +
                   " pixels wide, its rectangle " + std::to_string(rows.rowWidth);
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    std::string rolesPath;
    std::vector<std::pair<std::string, std::string>> catalogues;   // language, file
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--roles") == 0 && i + 1 < argc) {
            rolesPath = argv[++i];
            continue;
        }
        const char* equals = std::strchr(argv[i], '=');
        if (equals == nullptr || equals == argv[i] || argv[i][0] == '-') {
            rolesPath.clear();
            break;
        }
        catalogues.emplace_back(std::string(argv[i], static_cast<size_t>(equals - argv[i])), std::string(equals + 1));
    }
    if (rolesPath.empty() || catalogues.empty()) {
        std::fprintf(stderr, "usage: text_fit_check --roles FILE LANGUAGE=CATALOGUE...\n");
        return 2;
    }

    Problems problems;
    RoleTable roles;
    bool readable = ReadRoleFile(rolesPath, roles, problems);
    std::vector<CatalogueFile> files(catalogues.size());
    for (size_t i = 0; i < catalogues.size(); ++i)
        readable = ReadCatalogueFile(catalogues[i].second, files[i], problems) && readable;
    if (!readable || !problems.empty()) {
        for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
        return 2;
    }

    PlatformOptions options;
    options.headless = true;
    if (!PlatformStart(options)) {
        std::fprintf(stderr, "text_fit_check: cannot start the device layer\n");
        return 2;
    }
    const GdiHandle font = CreateGameFont(TEXT_FONT_SLOT);
    const DcHandle dc = CreateMemoryDc(GetWindowDc(0));
    if (font == 0 || dc == 0) {
        std::fprintf(stderr, "text_fit_check: cannot make the text font\n");
        PlatformStop();
        return 2;
    }
    SelectIntoDc(dc, font);

    std::vector<std::vector<Rows>> rowsByBox;
    for (const RoleBox& box : ROLE_BOXES) rowsByBox.push_back(RowsOfRole(box.role));

    for (size_t i = 0; i < files.size(); ++i) {
        for (const CatalogueEntry& entry : files[i].entries) {
            const auto role = roles.roles.find(entry.key);
            const unsigned bits = role == roles.roles.end() ? ROLE_TEXT : role->second;
            for (size_t b = 0; b < std::size(ROLE_BOXES); ++b) {
                if (!(bits & ROLE_BOXES[b].role)) continue;
                // The same misfit on several row layouts is reported once.
                std::vector<std::pair<std::string, std::string>> misfits;   // rule, layouts
                for (const Rows& rows : rowsByBox[b]) {
                    const std::string misfit = Misfit(dc, entry.text, ROLE_BOXES[b], rows);
                    if (misfit.empty()) continue;
                    bool known = false;
                    for (auto& [rule, where] : misfits)
                        if (rule == misfit) {
                            where += ", " + rows.where;
                            known = true;
                        }
                    if (!known) misfits.emplace_back(misfit, rows.where);
                }
                for (const auto& [rule, where] : misfits)
                    problems.push_back(files[i].path + ":" + std::to_string(entry.line) + ": " + KeyName(entry.key) +
                                       ": " + rule + " (" + catalogues[i].first + ", layout " + where + ")");
            }
        }
    }

    DeleteMemoryDc(dc);
    DeleteGdiObject(font);
    PlatformStop();
    for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "text_fit_check: %zu line(s) do not fit their boxes\n", problems.size());
        return 1;
    }
    return 0;
}
