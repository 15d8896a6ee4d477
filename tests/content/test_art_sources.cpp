// The SVG sources of the pictures: each at its file's size and speaking the
// picture's coordinates, no key colour written into them, and every hotspot's
// object drawn inside its rectangle. Screens whose art is not all drawn yet
// are left out (and counted).
#include <gtest/gtest.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <dirent.h>
#include <cstdio>
#include <map>
#include <regex>
#include <vector>

#include "tests/content/art_sources.h"
#include "tests/content/content_test_util.h"

namespace {

// The file's text without its comments (examples in comments are no drawing).
std::string ReadText(const std::string& path) {
    std::vector<unsigned char> bytes = ReadWholeFile(path);
    std::string text(bytes.begin(), bytes.end());
    for (size_t at; (at = text.find("<!--")) != std::string::npos;) {
        const size_t end = text.find("-->", at);
        text.erase(at, end == std::string::npos ? std::string::npos : end + 3 - at);
    }
    return text;
}

struct Handle {
    RsvgHandle* h = nullptr;
    std::string error;
    explicit Handle(const std::string& path) {
        GError* e = nullptr;
        h = rsvg_handle_new_from_file(path.c_str(), &e);
        if (!h) {
            error = e ? e->message : "unreadable";
            if (e)
                g_error_free(e);
        }
    }
    ~Handle() {
        if (h)
            g_object_unref(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

struct SvgFile {
    std::string svg;
    int width, height;
    bool placed;   // the origin below is known
    int x, y;
};

// Every SVG of the game's picture files with its size and place.
std::vector<SvgFile> TableSvgs() {
    std::vector<SvgFile> out;
    for (const ExpectedPicture& m : kExpectedPictures)
        if (std::string(m.name).rfind("Main", 0) == 0)
            out.push_back({SvgOf(m.name), m.width, m.height, false, 0, 0});
    for (int i = 0; i < kScreenFileCount; ++i) {
        const ScreenFile& f = kScreenFiles[i];
        int x = 0, y = 0;
        bool placed = FileOrigin(f, &x, &y);
        out.push_back({SvgOf(f.name), f.width, f.height, placed, x, y});
    }
    for (const ExpectedPictureSize& b : kPictureBitmapSizes)
        out.push_back({b.name, b.width, b.height, false, 0, 0});
    return out;
}

bool WholePixels(const RsvgLength& l, double expected) {
    return (l.unit == RSVG_UNIT_PX) && std::fabs(l.length - expected) < 1e-9;
}

TEST(ArtSources, EachIsAtItsFilesSizeInPictureCoordinates) {
    int checked = 0;
    for (const SvgFile& f : TableSvgs()) {
        if (!ArtExists(f.svg))
            continue;
        ++checked;
        Handle handle(ArtPath(f.svg));
        ASSERT_NE(handle.h, nullptr) << f.svg << ": " << handle.error;
        gboolean hasW = false, hasH = false, hasBox = false;
        RsvgLength w{}, h{};
        RsvgRectangle box{};
        rsvg_handle_get_intrinsic_dimensions(handle.h, &hasW, &w, &hasH, &h, &hasBox, &box);
        EXPECT_TRUE(hasW && hasH && WholePixels(w, f.width) && WholePixels(h, f.height))
            << f.svg << ": width and height must be " << f.width << " x " << f.height << " (plain pixels)";
        ASSERT_TRUE(hasBox) << f.svg << ": no viewBox";
        EXPECT_EQ(box.width, f.width) << f.svg << ": viewBox width";
        EXPECT_EQ(box.height, f.height) << f.svg << ": viewBox height";
        if (f.placed) {
            EXPECT_EQ(box.x, f.x) << f.svg << ": viewBox must start where the file is drawn";
            EXPECT_EQ(box.y, f.y) << f.svg << ": viewBox must start where the file is drawn";
        }
    }
    std::printf("%d SVG picture files checked\n", checked);
}

TEST(ArtSources, NoneWritesTheKeyColour) {
    const std::regex key("#ffccff|#fcf\\b|#fecbfe|rgb\\(\\s*255\\s*,\\s*204\\s*,\\s*255\\s*\\)", std::regex::icase);
    for (const SvgFile& f : TableSvgs()) {
        if (!ArtExists(f.svg))
            continue;
        EXPECT_FALSE(std::regex_search(ReadText(ArtPath(f.svg)), key))
            << f.svg << " uses the transparent key colour: leave the background transparent instead";
    }
}

// Every SVG under the art folder, shared pieces included, as a path below it.
std::vector<std::string> AllSvgs() {
    std::vector<std::string> out;
    for (const char* sub : {"", "shared/"}) {
        DIR* dir = opendir(ArtPath(sub).c_str());
        if (!dir)
            continue;
        while (dirent* e = readdir(dir)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.substr(n.size() - 4) == ".svg")
                out.push_back(sub + n);
        }
        closedir(dir);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// librsvg draws nothing, silently, for a reference it cannot follow.
TEST(ArtSources, EveryReferenceLeadsToAnElement) {
    const std::regex ref("(?:href\\s*=\\s*\"|url\\()([^\"#)]*)#([^\")]+)[\")]");
    for (const std::string& svg : AllSvgs()) {
        const std::string text = ReadText(ArtPath(svg));
        const std::string folder = svg.find('/') == std::string::npos ? "" : svg.substr(0, svg.rfind('/') + 1);
        for (std::sregex_iterator m(text.begin(), text.end(), ref), end; m != end; ++m) {
            const std::string file = (*m)[1].str(), id = (*m)[2].str();
            const std::string target = file.empty() ? svg : folder + file;
            const std::string targetText = file.empty() ? text : ReadText(ArtPath(target));
            EXPECT_FALSE(targetText.empty()) << svg << ": " << (*m)[0].str() << ": no file " << target;
            EXPECT_TRUE(targetText.empty() || targetText.find("id=\"" + id + "\"") != std::string::npos)
                << svg << ": " << (*m)[0].str() << ": " << target << " has no element " << id;
        }
    }
}

// Letters are drawn with the fonts the set-up installs, so every machine
// renders them alike.
TEST(ArtSources, TextUsesOnlyTheInstalledFonts) {
    const std::regex family("font-family\\s*[=:]\\s*\"?'?([^\";']+)");
    for (const std::string& svg : AllSvgs()) {
        const std::string text = ReadText(ArtPath(svg));
        if (text.find("<text") == std::string::npos)
            continue;
        int families = 0;
        for (std::sregex_iterator m(text.begin(), text.end(), family), end; m != end; ++m) {
            ++families;
            const std::string f = (*m)[1].str();
            EXPECT_TRUE(f.rfind("DejaVu Sans", 0) == 0 || f.rfind("DejaVu Serif", 0) == 0)
                << svg << ": font-family " << f << " (use DejaVu Sans or DejaVu Serif)";
        }
        EXPECT_GT(families, 0) << svg << " draws text without naming its font (DejaVu Sans or DejaVu Serif)";
    }
}

struct DrawnObject {
    std::string file, id;
    bool found = false;   // its box could be measured
    RsvgRectangle ink{};
    std::string error;
};

// The box of what the element draws, in picture coordinates: the element is
// rendered alone with its file placed where it sits in the 240x240 picture,
// and the box holds every pixel it covers by more than 1/16. (The ink box
// librsvg 2.54 reports takes in the origin for open stroked paths, so the
// drawing itself is measured.) Empty when it draws nothing on the picture.
bool DrawnBox(RsvgHandle* handle, const std::string& id, int x, int y, int width, int height, RsvgRectangle* box,
              std::string* error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 240);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{double(x), double(y), double(width), double(height)};
    GError* e = nullptr;
    const bool ok = rsvg_handle_render_layer(handle, cr, ("#" + id).c_str(), &viewport, &e);
    if (e) {
        *error = e->message;
        g_error_free(e);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    int x0 = 240, y0 = 240, x1 = 0, y1 = 0;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int py = 0; py < 240; ++py) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(py) * stride);
        for (int px = 0; px < 240; ++px)
            if ((row[px] >> 24) > 16) {
                x0 = std::min(x0, px);
                y0 = std::min(y0, py);
                x1 = std::max(x1, px + 1);
                y1 = std::max(y1, py + 1);
            }
    }
    cairo_surface_destroy(surface);
    *box = x1 > x0 ? RsvgRectangle{double(x0), double(y0), double(x1 - x0), double(y1 - y0)} : RsvgRectangle{};
    return ok;
}

// The objects the screen's files mark as hotspot k ("hs<k>-..."), or of the
// second table ("hsb<k>-..."), with their drawn boxes in picture coordinates.
std::map<std::pair<bool, int>, std::vector<DrawnObject>> HotspotObjects(int screen) {
    std::map<std::pair<bool, int>, std::vector<DrawnObject>> out;
    struct Source {
        std::string svg;
        int x, y, width, height;
    };
    std::vector<Source> sources;
    for (int i = 0; i < kScreenFileCount; ++i) {
        const ScreenFile& f = kScreenFiles[i];
        int x = 0, y = 0;
        if (f.screen == screen && FileOrigin(f, &x, &y))
            sources.push_back({SvgOf(f.name), x, y, f.width, f.height});
    }
    const std::string scene = "scene" + std::to_string(screen) + ".svg";
    if (ArtExists(scene))
        sources.push_back({scene, 0, 0, 240, 240});
    const std::regex idPattern("\\bid\\s*=\\s*\"(hsb?)([0-9]+)-[^\"]*\"");
    for (const Source& s : sources) {
        const std::string text = ReadText(ArtPath(s.svg));
        Handle handle(ArtPath(s.svg));
        for (std::sregex_iterator m(text.begin(), text.end(), idPattern), end; m != end; ++m) {
            DrawnObject o;
            o.file = s.svg;
            o.id = (*m)[0].str().substr((*m)[0].str().find('"') + 1);
            o.id.pop_back();
            if (!handle.h)
                o.error = handle.error;
            else
                o.found = DrawnBox(handle.h, o.id, s.x, s.y, s.width, s.height, &o.ink, &o.error);
            out[{(*m)[1].str() == "hsb", std::stoi((*m)[2].str())}].push_back(o);
        }
    }
    return out;
}

TEST(ArtHotspots, EveryObjectIsDrawnInsideItsRectangle) {
    int drawn = 0;
    for (const LocationHotspots& l : kLocationHotspots) {
        if (!ScreenDrawn(l.screen))
            continue;
        ++drawn;
        auto objects = HotspotObjects(l.screen);
        for (int k = 1; k <= l.count; ++k) {
            const HotspotRect& r = l.rects[k - 1];
            auto found = objects.find({false, k});
            if (found == objects.end()) {
                ADD_FAILURE() << "screen " << l.screen << " hotspot " << k << ": no element id=\"hs" << k
                              << "-...\" in the screen's SVG files";
                continue;
            }
            for (const DrawnObject& o : found->second) {
                const std::string where = "screen " + std::to_string(l.screen) + " hotspot " + std::to_string(k) +
                                          ": " + o.file + " #" + o.id;
                if (!o.found) {
                    ADD_FAILURE() << where << ": cannot be drawn alone (" << o.error
                                  << "); is it inside <defs> or a <symbol>?";
                    continue;
                }
                // only what falls on the picture counts; 1 px of antialiasing is allowed
                const double x0 = std::max(0.0, o.ink.x), y0 = std::max(0.0, o.ink.y);
                const double x1 = std::min(240.0, o.ink.x + o.ink.width), y1 = std::min(240.0, o.ink.y + o.ink.height);
                char box[160];
                std::snprintf(box, sizeof box, "drawn %.0f,%.0f to %.0f,%.0f; rectangle %d,%d to %d,%d", o.ink.x,
                              o.ink.y, o.ink.x + o.ink.width, o.ink.y + o.ink.height, r.x, r.y, r.x + r.width,
                              r.y + r.height);
                if (x1 <= x0 || y1 <= y0) {
                    ADD_FAILURE() << where << ": draws nothing on the picture (" << box << ")";
                    continue;
                }
                EXPECT_TRUE(x0 >= r.x - 1 && y0 >= r.y - 1 && x1 <= r.x + r.width + 1 && y1 <= r.y + r.height + 1)
                    << where << ": outside its rectangle (" << box << ")";
            }
        }
        // (no location has a second table in the game, so hsb<k> ids are not checked)
        for (const auto& [key, list] : objects)
            if (!key.first && (key.second < 1 || key.second > l.count))
                for (const DrawnObject& o : list)
                    ADD_FAILURE() << "screen " << l.screen << ": " << o.file << " #" << o.id
                                  << " names a hotspot the screen does not have";
    }
    std::printf("hotspot objects checked on %d of %d locations%s\n", drawn, kLocationHotspotsCount,
                drawn < kLocationHotspotsCount ? " (the others are not all drawn yet)" : "");
}

}  // namespace
