// The main-menu pictures: one 240x320 picture of the castle under the title,
// cut into its bands, the button panel (plain and highlighted) and the two
// side strips of the wide layout.
#include "content/gen/painted.h"

namespace {

const char* const kMenuRows[5] = {"NEW GAME", "CONTINUE", "OPTIONS", "HIGH SCORES", "ABOUT"};
// first row of each entry inside the 73x69 panel
const int kRowTop[6] = {0, 13, 27, 41, 56, 69};

void Castle(Image& im, int x, int ground, uint32_t seed) {
    Rgb wall{150, 144, 138}, dark{110, 104, 100}, roof{150, 50, 50};
    // keep
    Stones(im, x + 30, ground - 120, 60, 120, wall, dark, 9, seed);
    for (int k = 0; k < 6; ++k)
        FillRect(im, x + 30 + k * 11, ground - 128, 7, 8, wall);
    // towers
    Stones(im, x, ground - 95, 28, 95, Shade(wall, 92), dark, 8, seed + 1);
    Stones(im, x + 92, ground - 105, 28, 105, Shade(wall, 92), dark, 8, seed + 2);
    FillPolygon(im, {{x - 3, ground - 95}, {x + 31, ground - 95}, {x + 14, ground - 125}}, roof);
    FillPolygon(im, {{x + 89, ground - 105}, {x + 123, ground - 105}, {x + 106, ground - 138}}, roof);
    FillRect(im, x + 105, ground - 150, 1, 12, {60, 40, 30});
    FillPolygon(im, {{x + 106, ground - 150}, {x + 116, ground - 146}, {x + 106, ground - 142}}, {240, 200, 40});
    // gate and windows
    FillRoundRect(im, x + 48, ground - 40, 24, 40, 10, {60, 40, 25});
    for (int k = 0; k < 4; ++k)
        FillRect(im, x + 51 + k * 6, ground - 36, 2, 36, {40, 30, 20});
    FillRoundRect(im, x + 10, ground - 70, 8, 14, 4, {40, 40, 60});
    FillRoundRect(im, x + 102, ground - 80, 8, 14, 4, {250, 220, 120});
    FillRoundRect(im, x + 45, ground - 95, 8, 14, 4, {250, 220, 120});
    FillRoundRect(im, x + 67, ground - 95, 8, 14, 4, {40, 40, 60});
}

Image MenuPicture(bool highlighted) {
    Image im = MakeImage(240, 320, {0, 0, 0});
    VerticalGradient(im, 0, 0, 240, 200, {40, 60, 140}, {240, 170, 110});
    // sun and clouds
    FillEllipse(im, 60, 170, 22, 22, {255, 220, 130});
    FillEllipse(im, 190, 60, 20, 6, {250, 230, 220});
    FillEllipse(im, 175, 64, 14, 5, {250, 230, 220});
    // hills
    FillEllipse(im, 40, 250, 110, 60, {70, 120, 60});
    FillEllipse(im, 200, 260, 120, 70, {60, 110, 55});
    Castle(im, 105, 232, 5);
    FillRect(im, 0, 232, 240, 88, {70, 130, 60});
    Noise(im, 0, 232, 240, 88, 8, 9);
    // path to the gate
    FillPolygon(im, {{153, 232}, {177, 232}, {200, 320}, {120, 320}}, {190, 160, 110});
    Noise(im, 120, 232, 80, 88, 6, 10);
    // moat
    FillRect(im, 100, 236, 140, 8, {60, 110, 190});
    FillRect(im, 150, 236, 30, 8, {120, 80, 40});
    // title, right of the menu rows and below the 20 rows the short layouts cut off
    // (clear of the close icon at the top right, which the short layouts show at row 21)
    FillRoundRect(im, 92, 24, 122, 30, 6, {70, 40, 20});
    FillRoundRect(im, 94, 26, 118, 26, 5, {120, 70, 40});
    TextCentred(im, 92, 24, 122, 30, "TARNHOLD", {255, 215, 80}, 2, true, {40, 20, 10});
    // a few stars in the evening sky above
    for (int k = 0; k < 12; ++k)
        Plot(im, (k * 67 + 13) % 236 + 2, (k * 29 + 5) % 22, {255, 250, 220});
    // a stone frame under the five menu rows: x 12..84, y 30..98
    for (int k = 0; k < 5; ++k) {
        int y = 30 + kRowTop[k];
        int h = kRowTop[k + 1] - kRowTop[k];
        Rgb face = highlighted ? Rgb{255, 215, 80} : Rgb{90, 60, 110};
        FillRoundRect(im, 12, y, 73, h - 1, 3, Shade(face, 55));
        FillRoundRect(im, 13, y + 1, 71, h - 3, 3, face);
        TextCentred(im, 12, y, 73, h - 1, kMenuRows[k], highlighted ? Rgb{60, 20, 10} : Rgb{255, 255, 255}, 1,
                    !highlighted);
    }
    // footer band
    VerticalGradient(im, 0, 280, 240, 40, {60, 40, 30}, {30, 20, 15});
    Planks(im, 0, 282, 240, 38, {100, 66, 36}, 12, false, 12);
    FillRect(im, 0, 280, 240, 2, {230, 180, 60});
    TextCentred(im, 0, 288, 240, 24, "A TALE OF TWO BROTHERS", {240, 220, 170}, 1, true);
    return im;
}

Image SideStrip(bool right) {
    Image im = MakeImage(40, 240, {0, 0, 0});
    Stones(im, 0, 0, 40, 240, {118, 112, 108}, {60, 56, 54}, 12, right ? 21u : 22u);
    FillRect(im, right ? 0 : 37, 0, 3, 240, {230, 180, 60});
    // a banner on each pillar
    FillPolygon(im, {{8, 30}, {32, 30}, {32, 100}, {20, 90}, {8, 100}}, right ? Rgb{40, 70, 160} : Rgb{160, 40, 40});
    FillEllipse(im, 20, 55, 6, 6, {240, 200, 60});
    return im;
}

}  // namespace

void MakeMenuPictures(std::vector<GeneratedFile>& out) {
    Image plain = MenuPicture(false);
    Image lit = MenuPicture(true);
    auto add = [&](const char* name, const Image& image) { out.push_back({name, EncodeBmp(image)}); };
    add("MainTop.bmp", Crop(plain, 0, 0, 240, 40));
    add("Main1.bmp", Crop(plain, 0, 40, 240, 40));
    add("Main2.bmp", Crop(plain, 0, 80, 240, 41));
    add("Main3.bmp", Crop(plain, 0, 121, 240, 49));
    add("Main4.bmp", Crop(plain, 0, 170, 240, 54));
    add("Main5.bmp", Crop(plain, 0, 224, 240, 56));
    add("MainBottom.bmp", Crop(plain, 0, 280, 240, 40));
    add("MainLeft.bmp", SideStrip(false));
    add("MainRight.bmp", SideStrip(true));
    add("MainButtons2.bmp", Crop(plain, 12, 30, 73, 69));
    add("MainButtons.bmp", Crop(lit, 12, 30, 73, 69));
}
