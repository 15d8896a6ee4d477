// The screen pictures: every picture file with its slot in screenBitmaps,
// and every layer of every screen in drawing order (backgrounds, overlays
// chosen by object states or the chapter, exit signs). Made once from the
// location descriptions; keep the order of the layers of a screen.
#include "engine/screen_pictures.h"

// A file's position is its slot, and the layer rows and SCREEN_PICTURE_FILE_SCREEN refer to it by
// that number. Adding or removing a name in the middle shifts every later slot, so both must be
// renumbered with it. Slot 16, for example, is Screen10item1.bmp, is drawn by a layer of screen 10
// and has 10 as its entry in SCREEN_PICTURE_FILE_SCREEN. The number in a name is not always the
// screen: Screen1.bmp belongs to screen 2, Screen2.bmp to 3, and Screen3a.bmp and Screen3b.bmp to
// 4. With fewer names than SCREEN_PICTURE_FILE_COUNT, the last entries would be null.
const char16_t* const SCREEN_PICTURE_FILES[SCREEN_PICTURE_FILE_COUNT] = {
    u"Screen1.bmp",  // 0
    u"Screen2.bmp",  // 1
    u"Screen3a.bmp",  // 2
    u"Screen3b.bmp",  // 3
    u"Screen5.bmp",  // 4
    u"Screen6a.bmp",  // 5
    u"Screen6b.bmp",  // 6
    u"Screen7.bmp",  // 7
    u"Screen7a.bmp",  // 8
    u"Screen7b.bmp",  // 9
    u"Screen7c.bmp",  // 10
    u"Screen7d.bmp",  // 11
    u"Screen7e.bmp",  // 12
    u"Screen8.bmp",  // 13
    u"Screen9.bmp",  // 14
    u"Screen10.bmp",  // 15
    u"Screen10item1.bmp",  // 16
    u"Screen10item2.bmp",  // 17
    u"Screen10item5.bmp",  // 18
    u"Screen10item8.bmp",  // 19
    u"Screen10item9.bmp",  // 20
    u"Screen10item12.bmp",  // 21
    u"Screen10item6.bmp",  // 22
    u"Screen10item13.bmp",  // 23
    u"Screen10item4.bmp",  // 24
    u"Screen10item3.bmp",  // 25
    u"Screen11a.bmp",  // 26
    u"Screen11b.bmp",  // 27
    u"Screen11c.bmp",  // 28
    u"Screen11item2.bmp",  // 29
    u"Screen11item3.bmp",  // 30
    u"Screen11item4.bmp",  // 31
    u"Screen12.bmp",  // 32
    u"Screen13.bmp",  // 33
    u"Screen13item3.bmp",  // 34
    u"Screen13item4.bmp",  // 35
    u"Screen14a.bmp",  // 36
    u"Screen14b.bmp",  // 37
    u"Screen14c.bmp",  // 38
    u"Screen14item2.bmp",  // 39
    u"Screen14item6.bmp",  // 40
    u"Screen14item3.bmp",  // 41
    u"Screen14item5.bmp",  // 42
    u"Screen14item5a.bmp",  // 43
    u"Screen15.bmp",  // 44
    u"Screen15item2.bmp",  // 45
    u"Screen16a.bmp",  // 46
    u"Screen16b.bmp",  // 47
    u"Screen16c.bmp",  // 48
    u"Screen16item3.bmp",  // 49
    u"Screen16item2.bmp",  // 50
    u"Screen16item4.bmp",  // 51
    u"Screen17a.bmp",  // 52
    u"Screen17b.bmp",  // 53
    u"Screen18a.bmp",  // 54
    u"Screen18b.bmp",  // 55
    u"Screen18c.bmp",  // 56
    u"Screen18d.bmp",  // 57
    u"Screen18item3.bmp",  // 58
    u"Screen18item4.bmp",  // 59
    u"Screen18item6.bmp",  // 60
    u"Screen18item5.bmp",  // 61
    u"Screen18item7.bmp",  // 62
    u"Screen19.bmp",  // 63
    u"Screen19item9.bmp",  // 64
    u"Screen19item3.bmp",  // 65
    u"Screen19item4.bmp",  // 66
    u"Screen20.bmp",  // 67
    u"Screen20item3a.bmp",  // 68
    u"Screen20item3b.bmp",  // 69
    u"Screen21a.bmp",  // 70
    u"Screen21b.bmp",  // 71
    u"Screen21item5.bmp",  // 72
    u"Screen21item3.bmp",  // 73
    u"Screen22a.bmp",  // 74
    u"Screen22b.bmp",  // 75
    u"Screen22c.bmp",  // 76
    u"Screen22item4.bmp",  // 77
    u"Screen22item6a.bmp",  // 78
    u"Screen22item6b.bmp",  // 79
    u"Screen22item7a.bmp",  // 80
    u"Screen22item7b.bmp",  // 81
    u"Screen22item9.bmp",  // 82
    u"Screen23a.bmp",  // 83
    u"Screen23b.bmp",  // 84
    u"Screen23item2.bmp",  // 85
    u"Screen23item3.bmp",  // 86
    u"Screen23item4.bmp",  // 87
    u"Screen23item5.bmp",  // 88
    u"Screen24a.bmp",  // 89
    u"Screen24b.bmp",  // 90
    u"Screen24item2.bmp",  // 91
    u"Screen24item3a.bmp",  // 92
    u"Screen24item3b.bmp",  // 93
    u"Screen24item3c.bmp",  // 94
    u"Screen24item5.bmp",  // 95
    u"Screen24item8.bmp",  // 96
    u"Screen25a.bmp",  // 97
    u"Screen25b.bmp",  // 98
    u"Screen25c.bmp",  // 99
    u"Screen25item3.bmp",  // 100
    u"Screen25item7.bmp",  // 101
    u"Screen26a.bmp",  // 102
    u"Screen26b.bmp",  // 103
    u"Screen26cleft.bmp",  // 104
    u"Screen26cright.bmp",  // 105
    u"Screen26dleft.bmp",  // 106
    u"Screen26dright.bmp",  // 107
    u"Screen26item2.bmp",  // 108
    u"Screen26item5a.bmp",  // 109
    u"Screen26item5b.bmp",  // 110
    u"Screen26item3.bmp",  // 111
    u"Screen27a.bmp",  // 112
    u"Screen27b.bmp",  // 113
    u"Screen27item3.bmp",  // 114
    u"Screen27item4a.bmp",  // 115
    u"Screen27item4b.bmp",  // 116
    u"Screen28a.bmp",  // 117
    u"Screen28b.bmp",  // 118
    u"Screen28c.bmp",  // 119
    u"Screen28item2a.bmp",  // 120
    u"Screen28item2b.bmp",  // 121
    u"Screen28item3.bmp",  // 122
    u"Screen28item4.bmp",  // 123
    u"Screen28item6.bmp",  // 124
    u"Screen28item7s.bmp",  // 125
    u"Screen28item7t.bmp",  // 126
    u"Screen28item7.bmp",  // 127
    u"Screen29a.bmp",  // 128
    u"Screen29b.bmp",  // 129
    u"Screen29c.bmp",  // 130
    u"Screen29item6.bmp",  // 131
    u"Screen29item3.bmp",  // 132
    u"Screen29item10a.bmp",  // 133
    u"Screen29item10b.bmp",  // 134
    u"Screen29item7.bmp",  // 135
    u"Screen29item8.bmp",  // 136
    u"Screen30a.bmp",  // 137
    u"Screen30b.bmp",  // 138
    u"Screen30c.bmp",  // 139
    u"Screen30dleft.bmp",  // 140
    u"Screen30dright.bmp",  // 141
    u"Screen30item6.bmp",  // 142
    u"Screen31a.bmp",  // 143
    u"Screen31b.bmp",  // 144
    u"Screen31c.bmp",  // 145
    u"Screen31item3.bmp",  // 146
    u"Screen31item4.bmp",  // 147
    u"Screen31item6.bmp",  // 148
    u"Screen31item7.bmp",  // 149
    u"Screen32a.bmp",  // 150
    u"Screen32b.bmp",  // 151
    u"Screen32item2.bmp",  // 152
    u"Screen32item5a.bmp",  // 153
    u"Screen32item5.bmp",  // 154
    u"Screen32item6a.bmp",  // 155
    u"Screen32item6b.bmp",  // 156
    u"Screen32item7a.bmp",  // 157
    u"Screen32item7b.bmp",  // 158
    u"Screen33.bmp",  // 159
    u"Screen33item2.bmp",  // 160
    u"Screen33item3.bmp",  // 161
    u"Screen33item5.bmp",  // 162
    u"Screen33item6.bmp",  // 163
    u"Screen34a.bmp",  // 164
    u"Screen34bl.bmp",  // 165
    u"Screen34br.bmp",  // 166
    u"Screen34c.bmp",  // 167
    u"Screen34item2.bmp",  // 168
    u"Screen34item6a.bmp",  // 169
    u"Screen34item6b.bmp",  // 170
    u"Screen34item7.bmp",  // 171
    u"Screen35a.bmp",  // 172
    u"Screen35b.bmp",  // 173
    u"Screen35cl.bmp",  // 174
    u"Screen35cr.bmp",  // 175
    u"Screen35item2.bmp",  // 176
    u"Screen35item3.bmp",  // 177
    u"Screen35item4.bmp",  // 178
    u"Screen35item4a.bmp",  // 179
    u"Screen35item6.bmp",  // 180
    u"Screen35item7.bmp",  // 181
    u"Screen35item8a.bmp",  // 182
    u"Screen35item8b.bmp",  // 183
    u"Screen36a.bmp",  // 184
    u"Screen36b.bmp",  // 185
    u"Screen36item3a.bmp",  // 186
    u"Screen36item3b.bmp",  // 187
    u"Screen36item5a.bmp",  // 188
    u"Screen36item5b.bmp",  // 189
    u"Screen37a.bmp",  // 190
    u"Screen37b.bmp",  // 191
    u"Screen37item2.bmp",  // 192
    u"Screen37item3.bmp",  // 193
    u"Screen37item4.bmp",  // 194
    u"Screen38al.bmp",  // 195
    u"Screen38ar.bmp",  // 196
    u"Screen38b.bmp",  // 197
    u"Screen38c.bmp",  // 198
    u"Screen38d.bmp",  // 199
    u"Screen38item3.bmp",  // 200
    u"Screen38item4a.bmp",  // 201
    u"Screen38item4b.bmp",  // 202
    u"Screen38item5a.bmp",  // 203
    u"Screen38item5b.bmp",  // 204
    u"Screen39a.bmp",  // 205
    u"Screen39b.bmp",  // 206
    u"Screen39c.bmp",  // 207
    u"Screen39item3.bmp",  // 208
    u"Screen39item5.bmp",  // 209
    u"Screen39item6a.bmp",  // 210
    u"Screen39item6b.bmp",  // 211
    u"Screen40a.bmp",  // 212
    u"Screen40b.bmp",  // 213
    u"Screen40c.bmp",  // 214
    u"Screen40item2.bmp",  // 215
    u"Screen40item3.bmp",  // 216
    u"Screen40item4.bmp",  // 217
    u"Screen40item5.bmp",  // 218
    u"Screen40item6.bmp",  // 219
    u"Screen41a.bmp",  // 220
    u"Screen41b1.bmp",  // 221
    u"Screen41b2.bmp",  // 222
    u"Screen41b3.bmp",  // 223
    u"Screen41c1.bmp",  // 224
    u"Screen41c2.bmp",  // 225
    u"Screen41c3.bmp",  // 226
    u"Screen41item2.bmp",  // 227
    u"Screen41item4.bmp",  // 228
    u"Screen41item5.bmp",  // 229
    u"Screen41item6.bmp",  // 230
    u"Screen41item9.bmp",  // 231
    u"Screen42a.bmp",  // 232
    u"Screen42b.bmp",  // 233
    u"Screen42c.bmp",  // 234
    u"Screen42d.bmp",  // 235
    u"Screen101a.bmp",  // 236
    u"Screen101b.bmp",  // 237
    u"Screen101c.bmp",  // 238
    u"Screen102a.bmp",  // 239
    u"Screen102b.bmp",  // 240
    u"Screen103a.bmp",  // 241
    u"Screen103b.bmp",  // 242
    u"Screen104a.bmp",  // 243
    u"Screen104b.bmp",  // 244
    u"Screen105a1.bmp",  // 245
    u"Screen105a2.bmp",  // 246
    u"Screen105b.bmp",  // 247
};

namespace {
constexpr LayerCondition ALWAYS = {CONDITION_ALWAYS, 0, 0, 1, 0, -1};
}

// screen, kind, file slot, resource bitmap, hotspot, width, height, x, y,
// condition {object state or chapter, from, to, or from, or to, also above 0}
const PictureLayer SCREEN_PICTURE_LAYERS[] = {
    {1, LAYER_FILL_BLACK, -1, 0, 0, 240, 140, 0, 0, ALWAYS},
    {2, LAYER_OPAQUE, 0, 0, 0, 240, 140, 0, 0, ALWAYS},  // Screen1.bmp
    {3, LAYER_OPAQUE, 1, 0, 0, 240, 140, 0, 0, ALWAYS},  // Screen2.bmp
    {4, LAYER_OPAQUE, 2, 0, 0, 240, 70, 0, 0, ALWAYS},  // Screen3a.bmp
    {4, LAYER_OPAQUE, 3, 0, 0, 240, 70, 0, 70, ALWAYS},  // Screen3b.bmp
    {5, LAYER_OPAQUE, 4, 0, 0, 240, 140, 0, 0, ALWAYS},  // Screen5.bmp
    {6, LAYER_OPAQUE, 5, 0, 0, 240, 63, 0, 0, ALWAYS},  // Screen6a.bmp
    {6, LAYER_OPAQUE, 6, 0, 0, 240, 77, 0, 63, ALWAYS},  // Screen6b.bmp
    {7, LAYER_OPAQUE, 7, 0, 0, 240, 140, 0, 0, ALWAYS},  // Screen7.bmp
    {7, LAYER_OPAQUE, 8, 0, 0, 30, 27, 75, 15, {CONDITION_CHAPTER, 5, 32767, 1, 0, -1}},  // Screen7a.bmp
    {7, LAYER_OPAQUE, 9, 0, 0, 32, 27, 140, 14, {CONDITION_CHAPTER, 6, 32767, 1, 0, -1}},  // Screen7b.bmp
    {7, LAYER_OPAQUE, 10, 0, 0, 29, 29, 81, 74, {CONDITION_CHAPTER, 7, 32767, 1, 0, -1}},  // Screen7c.bmp
    {7, LAYER_OPAQUE, 11, 0, 0, 36, 30, 135, 73, {CONDITION_CHAPTER, 8, 32767, 1, 0, -1}},  // Screen7d.bmp
    {7, LAYER_OPAQUE, 12, 0, 0, 30, 26, 107, 41, {CONDITION_CHAPTER, 9, 9, 1, 0, -1}},  // Screen7e.bmp
    {8, LAYER_OPAQUE, 13, 0, 0, 240, 140, 0, 0, ALWAYS},  // Screen8.bmp
    {9, LAYER_FILL_BLACK, -1, 0, 0, 240, 140, 0, 0, ALWAYS},
    {9, LAYER_OPAQUE, 14, 0, 0, 20, 20, 220, 0, ALWAYS},  // Screen9.bmp
    {10, LAYER_OPAQUE, 15, 0, 0, 240, 240, 0, 0, ALWAYS},  // Screen10.bmp
    {10, LAYER_OPAQUE, 16, 0, 1, 20, 14, 149, 165, {0, 2, 32767, 1, 0, -1}},  // Screen10item1.bmp
    {10, LAYER_KEYED, 17, 0, 2, 36, 45, 191, 188, {1, 2, 32767, 1, 0, -1}},  // Screen10item2.bmp
    {10, LAYER_KEYED, 18, 0, 5, 99, 43, 0, 197, {4, 2, 32767, 1, 0, -1}},  // Screen10item5.bmp
    {10, LAYER_OPAQUE, 19, 0, 8, 64, 14, 114, 2, {7, 2, 32767, 1, 0, -1}},  // Screen10item8.bmp
    {10, LAYER_OPAQUE, 20, 0, 9, 29, 16, 17, 156, {8, 2, 32767, 1, 0, -1}},  // Screen10item9.bmp
    {10, LAYER_OPAQUE, 21, 0, 12, 58, 84, 180, 24, {11, 2, 32767, 1, 0, -1}},  // Screen10item12.bmp
    {10, LAYER_KEYED, 22, 0, 6, 82, 35, 89, 205, {5, 2, 32767, 1, 0, -1}},  // Screen10item6.bmp
    {10, LAYER_KEYED, 23, 0, 13, 42, 94, 141, 88, {12, 1, 32767, 1, 0, -1}},  // Screen10item13.bmp
    {10, LAYER_OPAQUE, 24, 0, 4, 17, 15, 176, 168, {3, 2, 32767, 1, 0, -1}},  // Screen10item4.bmp
    {10, LAYER_OPAQUE, 25, 0, 3, 23, 19, 202, 175, {2, 3, 32767, 1, 0, -1}},  // Screen10item3.bmp
    {10, LAYER_KEYED, -1, 347, 14, 0, 0, 0, 0, {13, 1, 32767, 1, 0, -1}},  // exit sign
    {11, LAYER_OPAQUE, 26, 0, 0, 240, 87, 0, 0, ALWAYS},  // Screen11a.bmp
    {11, LAYER_OPAQUE, 27, 0, 0, 240, 70, 0, 87, ALWAYS},  // Screen11b.bmp
    {11, LAYER_OPAQUE, 28, 0, 0, 240, 83, 0, 157, ALWAYS},  // Screen11c.bmp
    {11, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {11, LAYER_OPAQUE, 29, 0, 2, 20, 71, 98, 166, {14, 2, 32767, 1, 0, -1}},  // Screen11item2.bmp
    {11, LAYER_OPAQUE, 30, 0, 3, 88, 95, 143, 145, {15, 2, 32767, 1, 0, -1}},  // Screen11item3.bmp
    {11, LAYER_KEYED, -1, 347, 6, 0, 0, 0, 0, {19, 1, 32767, 1, 0, -1}},  // exit sign
    {11, LAYER_OPAQUE, 31, 0, 4, 19, 70, 101, 77, {16, 2, 32767, 1, 0, -1}},  // Screen11item4.bmp
    {12, LAYER_OPAQUE, 32, 0, 0, 240, 240, 0, 0, ALWAYS},  // Screen12.bmp
    {13, LAYER_OPAQUE, 33, 0, 0, 240, 240, 0, 0, ALWAYS},  // Screen13.bmp
    {13, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {13, LAYER_OPAQUE, 34, 0, 3, 44, 93, 99, 34, {21, 2, 32767, 1, 0, -1}},  // Screen13item3.bmp
    {13, LAYER_OPAQUE, 35, 0, 0, 13, 12, 175, 53, {22, 4, 32767, 1, 0, -1}},  // Screen13item4.bmp
    {14, LAYER_OPAQUE, 36, 0, 0, 240, 120, 0, 0, ALWAYS},  // Screen14a.bmp
    {14, LAYER_OPAQUE, 37, 0, 0, 240, 60, 0, 120, ALWAYS},  // Screen14b.bmp
    {14, LAYER_OPAQUE, 38, 0, 0, 240, 60, 0, 180, ALWAYS},  // Screen14c.bmp
    {14, LAYER_OPAQUE, 39, 0, 2, 47, 82, 3, 84, {27, 1, 1, 1, 0, -1}},  // Screen14item2.bmp
    {14, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, {26, 0, 0, 1, 0, -1}},  // exit sign
    {14, LAYER_OPAQUE, 40, 0, 0, 12, 114, 94, 13, {31, 2, 32767, 1, 0, -1}},  // Screen14item6.bmp
    {14, LAYER_OPAQUE, 41, 0, 3, 25, 32, 117, 131, {28, 2, 32767, 1, 0, -1}},  // Screen14item3.bmp
    {14, LAYER_OPAQUE, 42, 0, 5, 44, 45, 0, 183, {30, 2, 32767, 1, 0, -1}},  // Screen14item5.bmp
    {14, LAYER_OPAQUE, 43, 0, 5, 44, 45, 0, 183, {30, 4, 4, 1, 0, -1}},  // Screen14item5a.bmp
    {14, LAYER_KEYED, -1, 345, 9, 0, 0, 0, 0, {34, 1, 1, 1, 0, -1}},  // exit sign
    {15, LAYER_OPAQUE, 44, 0, 0, 240, 240, 0, 0, ALWAYS},  // Screen15.bmp
    {15, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {15, LAYER_OPAQUE, 45, 0, 2, 22, 37, 136, 156, {35, 2, 32767, 1, 0, -1}},  // Screen15item2.bmp
    {16, LAYER_OPAQUE, 46, 0, 0, 240, 67, 0, 0, ALWAYS},  // Screen16a.bmp
    {16, LAYER_OPAQUE, 47, 0, 0, 240, 91, 0, 67, ALWAYS},  // Screen16b.bmp
    {16, LAYER_OPAQUE, 48, 0, 0, 240, 82, 0, 158, ALWAYS},  // Screen16c.bmp
    {16, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {16, LAYER_KEYED, 49, 0, 3, 128, 89, 112, 136, {40, 2, 32767, 1, 0, -1}},  // Screen16item3.bmp
    {16, LAYER_OPAQUE, 50, 0, 2, 98, 42, 6, 154, {39, 3, 32767, 1, 0, -1}},  // Screen16item2.bmp
    {16, LAYER_OPAQUE, 51, 0, 4, 147, 86, 58, 74, {41, 2, 32767, 1, 0, -1}},  // Screen16item4.bmp
    {16, LAYER_KEYED, -1, 345, 7, 0, 0, 0, 0, {44, 1, 32767, 1, 0, -1}},  // exit sign
    {17, LAYER_OPAQUE, 52, 0, 0, 240, 120, 0, 0, ALWAYS},  // Screen17a.bmp
    {17, LAYER_OPAQUE, 53, 0, 0, 240, 120, 0, 120, ALWAYS},  // Screen17b.bmp
    {18, LAYER_OPAQUE, 54, 0, 0, 240, 76, 0, 0, ALWAYS},  // Screen18a.bmp
    {18, LAYER_OPAQUE, 55, 0, 0, 240, 76, 0, 76, ALWAYS},  // Screen18b.bmp
    {18, LAYER_OPAQUE, 56, 0, 0, 240, 50, 0, 152, ALWAYS},  // Screen18c.bmp
    {18, LAYER_OPAQUE, 57, 0, 0, 240, 38, 0, 202, ALWAYS},  // Screen18d.bmp
    {18, LAYER_KEYED, -1, 345, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {18, LAYER_KEYED, -1, 346, 2, 0, 0, 0, 0, ALWAYS},  // exit sign
    {18, LAYER_OPAQUE, 58, 0, 3, 20, 19, 129, 78, {69, 3, 32767, 1, 0, -1}},  // Screen18item3.bmp
    {18, LAYER_OPAQUE, 59, 0, 4, 28, 35, 143, 142, {70, 3, 32767, 1, 0, -1}},  // Screen18item4.bmp
    {18, LAYER_OPAQUE, 60, 0, 6, 47, 48, 191, 150, {72, 2, 32767, 1, 0, -1}},  // Screen18item6.bmp
    {18, LAYER_OPAQUE, 61, 0, 0, 54, 116, 180, 67, {71, 4, 32767, 1, 0, -1}},  // Screen18item5.bmp
    {18, LAYER_OPAQUE, 62, 0, 7, 32, 17, 4, 96, {73, 2, 32767, 1, 0, -1}},  // Screen18item7.bmp
    {19, LAYER_OPAQUE, 63, 0, 0, 240, 240, 0, 0, ALWAYS},  // Screen19.bmp
    {19, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {19, LAYER_KEYED, -1, 347, 2, 0, 0, 0, 0, ALWAYS},  // exit sign
    {19, LAYER_KEYED, 64, 0, 9, 27, 19, 0, 0, {51, 1, 32767, 1, 0, 52}},  // Screen19item9.bmp
    {19, LAYER_KEYED, 65, 0, 0, 7, 61, 143, 44, {51, 1, 32767, 1, 0, 52}},  // Screen19item3.bmp
    {19, LAYER_OPAQUE, 66, 0, 0, 25, 20, 98, 84, {46, 3, 32767, 1, 0, -1}},  // Screen19item4.bmp
    {20, LAYER_OPAQUE, 67, 0, 0, 240, 240, 0, 0, ALWAYS},  // Screen20.bmp
    {20, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {20, LAYER_OPAQUE, 68, 0, 3, 134, 91, 106, 111, {55, 3, 32767, 1, 0, -1}},  // Screen20item3a.bmp
    {20, LAYER_OPAQUE, 69, 0, 3, 134, 91, 106, 111, {55, 10, 32767, 1, 0, -1}},  // Screen20item3b.bmp
    {21, LAYER_OPAQUE, 70, 0, 0, 240, 120, 0, 0, ALWAYS},  // Screen21a.bmp
    {21, LAYER_OPAQUE, 71, 0, 0, 240, 120, 0, 120, ALWAYS},  // Screen21b.bmp
    {21, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {21, LAYER_OPAQUE, 72, 0, 0, 26, 18, 60, 79, {61, 2, 32767, 1, 0, -1}},  // Screen21item5.bmp
    {21, LAYER_OPAQUE, 73, 0, 3, 28, 41, 195, 0, {62, 4, 32767, 1, 0, -1}},  // Screen21item3.bmp
    {22, LAYER_OPAQUE, 74, 0, 0, 240, 59, 0, 0, ALWAYS},  // Screen22a.bmp
    {22, LAYER_OPAQUE, 75, 0, 0, 240, 79, 0, 59, ALWAYS},  // Screen22b.bmp
    {22, LAYER_OPAQUE, 76, 0, 0, 240, 102, 0, 138, ALWAYS},  // Screen22c.bmp
    {22, LAYER_KEYED, -1, 345, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {22, LAYER_OPAQUE, 77, 0, 4, 11, 9, 90, 230, {91, 6, 6, 1, 0, -1}},  // Screen22item4.bmp
    {22, LAYER_OPAQUE, 78, 0, 6, 58, 71, 116, 111, {93, 3, 3, 1, 0, -1}},  // Screen22item6a.bmp
    {22, LAYER_OPAQUE, 79, 0, 6, 58, 71, 116, 111, {93, 4, 4, 1, 0, -1}},  // Screen22item6b.bmp
    {22, LAYER_OPAQUE, 80, 0, 7, 16, 15, 216, 91, {94, 1, 2, 1, 0, -1}},  // Screen22item7a.bmp
    {22, LAYER_OPAQUE, 81, 0, 7, 16, 15, 216, 91, {94, 3, 3, 1, 0, -1}},  // Screen22item7b.bmp
    {22, LAYER_OPAQUE, 82, 0, 9, 17, 15, 218, 223, {96, 1, 2, 1, 0, -1}},  // Screen22item9.bmp
    {22, LAYER_KEYED, -1, 345, 11, 0, 0, 0, 0, {98, 1, 32767, 1, 0, -1}},  // exit sign
    {23, LAYER_OPAQUE, 83, 0, 0, 240, 148, 0, 0, ALWAYS},  // Screen23a.bmp
    {23, LAYER_OPAQUE, 84, 0, 0, 240, 92, 0, 148, ALWAYS},  // Screen23b.bmp
    {23, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {23, LAYER_OPAQUE, 85, 0, 2, 72, 83, 164, 153, {107, 2, 32767, 1, 0, -1}},  // Screen23item2.bmp
    {23, LAYER_OPAQUE, 86, 0, 3, 38, 40, 55, 82, {108, 2, 32767, 1, 0, -1}},  // Screen23item3.bmp
    {23, LAYER_OPAQUE, 87, 0, 4, 66, 80, 0, 112, {109, 2, 32767, 1, 0, -1}},  // Screen23item4.bmp
    {23, LAYER_OPAQUE, 88, 0, 0, 85, 28, 97, 116, {110, 3, 32767, 1, 0, -1}},  // Screen23item5.bmp
    {24, LAYER_OPAQUE, 89, 0, 0, 240, 114, 0, 0, ALWAYS},  // Screen24a.bmp
    {24, LAYER_OPAQUE, 90, 0, 0, 240, 126, 0, 114, ALWAYS},  // Screen24b.bmp
    {24, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {24, LAYER_OPAQUE, 91, 0, 2, 44, 16, 21, 123, {99, 3, 32767, 1, 0, -1}},  // Screen24item2.bmp
    {24, LAYER_OPAQUE, 92, 0, 3, 45, 22, 17, 139, {100, 2, 2, 1, 0, -1}},  // Screen24item3a.bmp
    {24, LAYER_OPAQUE, 93, 0, 3, 45, 22, 17, 139, {100, 3, 3, 1, 0, -1}},  // Screen24item3b.bmp
    {24, LAYER_OPAQUE, 94, 0, 3, 45, 22, 17, 139, {100, 5, 32767, 1, 0, -1}},  // Screen24item3c.bmp
    {24, LAYER_OPAQUE, 95, 0, 5, 20, 49, 220, 124, {102, 6, 32767, 1, 0, -1}},  // Screen24item5.bmp
    {24, LAYER_OPAQUE, 96, 0, 8, 57, 53, 151, 82, {105, 1, 32767, 1, 0, -1}},  // Screen24item8.bmp
    {25, LAYER_OPAQUE, 97, 0, 0, 240, 114, 0, 0, ALWAYS},  // Screen25a.bmp
    {25, LAYER_OPAQUE, 98, 0, 0, 240, 64, 0, 114, ALWAYS},  // Screen25b.bmp
    {25, LAYER_OPAQUE, 99, 0, 0, 240, 62, 0, 178, ALWAYS},  // Screen25c.bmp
    {25, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {25, LAYER_KEYED, -1, 347, 2, 0, 0, 0, 0, ALWAYS},  // exit sign
    {25, LAYER_OPAQUE, 100, 0, 3, 40, 75, 0, 52, {76, 4, 32767, 1, 0, -1}},  // Screen25item3.bmp
    {25, LAYER_OPAQUE, 101, 0, 0, 28, 44, 56, 159, {80, 5, 32767, 1, 0, -1}},  // Screen25item7.bmp
    {26, LAYER_OPAQUE, 102, 0, 0, 240, 72, 0, 0, ALWAYS},  // Screen26a.bmp
    {26, LAYER_OPAQUE, 103, 0, 0, 240, 41, 0, 72, ALWAYS},  // Screen26b.bmp
    {26, LAYER_OPAQUE, 104, 0, 0, 83, 52, 0, 113, ALWAYS},  // Screen26cleft.bmp
    {26, LAYER_OPAQUE, 105, 0, 0, 157, 52, 83, 113, ALWAYS},  // Screen26cright.bmp
    {26, LAYER_OPAQUE, 106, 0, 0, 102, 75, 0, 165, ALWAYS},  // Screen26dleft.bmp
    {26, LAYER_OPAQUE, 107, 0, 0, 138, 75, 102, 165, ALWAYS},  // Screen26dright.bmp
    {26, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {26, LAYER_OPAQUE, 108, 0, 0, 82, 28, 85, 105, {82, 4, 32767, 1, 0, -1}},  // Screen26item2.bmp
    {26, LAYER_OPAQUE, 109, 0, 5, 110, 58, 113, 182, {85, 4, 32767, 1, 0, -1}},  // Screen26item5a.bmp
    {26, LAYER_OPAQUE, 110, 0, 0, 38, 110, 198, 113, {85, 4, 32767, 1, 0, -1}},  // Screen26item5b.bmp
    {26, LAYER_OPAQUE, 111, 0, 3, 29, 27, 29, 188, {83, 3, 32767, 1, 0, -1}},  // Screen26item3.bmp
    {27, LAYER_OPAQUE, 112, 0, 0, 240, 113, 0, 0, ALWAYS},  // Screen27a.bmp
    {27, LAYER_OPAQUE, 113, 0, 0, 240, 227, 0, 113, ALWAYS},  // Screen27b.bmp
    {27, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {27, LAYER_KEYED, -1, 347, 2, 0, 0, 0, 0, ALWAYS},  // exit sign
    {27, LAYER_OPAQUE, 114, 0, 3, 14, 16, 59, 51, {157, 2, 32767, 1, 0, -1}},  // Screen27item3.bmp
    {27, LAYER_OPAQUE, 115, 0, 0, 58, 36, 26, 129, {158, 2, 2, 1, 0, -1}},  // Screen27item4a.bmp
    {27, LAYER_OPAQUE, 116, 0, 0, 83, 55, 2, 110, {158, 3, 32767, 1, 0, -1}},  // Screen27item4b.bmp
    {28, LAYER_OPAQUE, 117, 0, 0, 240, 96, 0, 0, ALWAYS},  // Screen28a.bmp
    {28, LAYER_OPAQUE, 118, 0, 0, 240, 82, 0, 96, ALWAYS},  // Screen28b.bmp
    {28, LAYER_OPAQUE, 119, 0, 0, 240, 62, 0, 178, ALWAYS},  // Screen28c.bmp
    {28, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {28, LAYER_OPAQUE, 120, 0, 0, 29, 31, 23, 111, {149, 2, 32767, 1, 0, -1}},  // Screen28item2a.bmp
    {28, LAYER_OPAQUE, 121, 0, 0, 20, 37, 49, 101, {149, 4, 32767, 1, 0, -1}},  // Screen28item2b.bmp
    {28, LAYER_OPAQUE, 122, 0, 3, 40, 29, 52, 183, {150, 15, 32767, 1, 0, -1}},  // Screen28item3.bmp
    {28, LAYER_OPAQUE, 123, 0, 4, 13, 20, 171, 198, {151, 2, 32767, 1, 0, -1}},  // Screen28item4.bmp
    {28, LAYER_KEYED, 124, 0, 0, 52, 74, 130, 94, {153, 2, 32767, 1, 0, -1}},  // Screen28item6.bmp
    {28, LAYER_OPAQUE, 125, 0, 0, 8, 9, 121, 102, {154, 2, 2, 4, 6, -1}},  // Screen28item7s.bmp
    {28, LAYER_OPAQUE, 126, 0, 0, 8, 11, 120, 115, {154, 3, 3, 4, 6, -1}},  // Screen28item7t.bmp
    {28, LAYER_KEYED, 127, 0, 0, 64, 64, 68, 81, {154, 7, 32767, 1, 0, -1}},  // Screen28item7.bmp
    {29, LAYER_OPAQUE, 128, 0, 0, 240, 75, 0, 0, ALWAYS},  // Screen29a.bmp
    {29, LAYER_OPAQUE, 129, 0, 0, 240, 77, 0, 75, ALWAYS},  // Screen29b.bmp
    {29, LAYER_OPAQUE, 130, 0, 0, 240, 88, 0, 152, ALWAYS},  // Screen29c.bmp
    {29, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {29, LAYER_KEYED, -1, 347, 2, 0, 0, 0, 0, ALWAYS},  // exit sign
    {29, LAYER_OPAQUE, 131, 0, 6, 30, 38, 39, 177, {115, 5, 32767, 1, 0, -1}},  // Screen29item6.bmp
    {29, LAYER_OPAQUE, 132, 0, 3, 30, 24, 65, 34, {112, 4, 32767, 1, 0, -1}},  // Screen29item3.bmp
    {29, LAYER_OPAQUE, 133, 0, 0, 44, 44, 196, 111, {119, 3, 3, 1, 0, -1}},  // Screen29item10a.bmp
    {29, LAYER_OPAQUE, 134, 0, 0, 44, 65, 196, 89, {119, 4, 32767, 1, 0, -1}},  // Screen29item10b.bmp
    {29, LAYER_OPAQUE, 135, 0, 7, 43, 43, 130, 58, {116, 2, 32767, 1, 0, -1}},  // Screen29item7.bmp
    {29, LAYER_OPAQUE, 136, 0, 8, 55, 22, 119, 117, {117, 1, 32767, 1, 0, -1}},  // Screen29item8.bmp
    {30, LAYER_OPAQUE, 137, 0, 0, 240, 63, 0, 0, ALWAYS},  // Screen30a.bmp
    {30, LAYER_OPAQUE, 138, 0, 0, 240, 38, 0, 63, ALWAYS},  // Screen30b.bmp
    {30, LAYER_OPAQUE, 139, 0, 0, 240, 62, 0, 101, ALWAYS},  // Screen30c.bmp
    {30, LAYER_OPAQUE, 140, 0, 0, 132, 77, 0, 163, ALWAYS},  // Screen30dleft.bmp
    {30, LAYER_OPAQUE, 141, 0, 0, 108, 77, 132, 163, ALWAYS},  // Screen30dright.bmp
    {30, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {30, LAYER_KEYED, -1, 347, 2, 0, 0, 0, 0, ALWAYS},  // exit sign
    {30, LAYER_OPAQUE, 142, 0, 6, 46, 52, 154, 165, {124, 3, 32767, 1, 0, -1}},  // Screen30item6.bmp
    {31, LAYER_OPAQUE, 143, 0, 0, 240, 92, 0, 0, ALWAYS},  // Screen31a.bmp
    {31, LAYER_OPAQUE, 144, 0, 0, 240, 88, 0, 92, ALWAYS},  // Screen31b.bmp
    {31, LAYER_OPAQUE, 145, 0, 0, 240, 60, 0, 180, ALWAYS},  // Screen31c.bmp
    {31, LAYER_KEYED, -1, 348, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {31, LAYER_KEYED, -1, 347, 2, 0, 0, 0, 0, ALWAYS},  // exit sign
    {31, LAYER_OPAQUE, 146, 0, 3, 23, 26, 117, 92, {128, 3, 32767, 1, 0, -1}},  // Screen31item3.bmp
    {31, LAYER_OPAQUE, 147, 0, 0, 42, 26, 109, 47, {129, 2, 32767, 1, 0, -1}},  // Screen31item4.bmp
    {31, LAYER_OPAQUE, 148, 0, 0, 15, 21, 6, 111, {131, 4, 32767, 1, 0, -1}},  // Screen31item6.bmp
    {31, LAYER_OPAQUE, 149, 0, 7, 40, 41, 116, 127, {132, 5, 32767, 1, 0, -1}},  // Screen31item7.bmp
    {32, LAYER_OPAQUE, 150, 0, 0, 240, 155, 0, 0, ALWAYS},  // Screen32a.bmp
    {32, LAYER_OPAQUE, 151, 0, 0, 240, 85, 0, 155, ALWAYS},  // Screen32b.bmp
    {32, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {32, LAYER_OPAQUE, 152, 0, 2, 10, 10, 35, 173, {135, 4, 32767, 1, 0, -1}},  // Screen32item2.bmp
    {32, LAYER_OPAQUE, 153, 0, 0, 23, 16, 128, 114, {138, 3, 3, 1, 0, -1}},  // Screen32item5a.bmp
    {32, LAYER_OPAQUE, 154, 0, 5, 106, 85, 69, 73, {138, 4, 32767, 1, 0, -1}},  // Screen32item5.bmp
    {32, LAYER_KEYED, 155, 0, 0, 96, 17, 143, 153, {139, 2, 32767, 1, 0, -1}},  // Screen32item6a.bmp
    {32, LAYER_OPAQUE, 156, 0, 0, 5, 32, 180, 163, {139, 3, 3, 1, 0, -1}},  // Screen32item6b.bmp
    {32, LAYER_OPAQUE, 157, 0, 7, 40, 24, 66, 204, {140, 2, 2, 1, 0, -1}},  // Screen32item7a.bmp
    {32, LAYER_OPAQUE, 158, 0, 7, 40, 24, 66, 204, {140, 3, 3, 1, 0, -1}},  // Screen32item7b.bmp
    {32, LAYER_KEYED, -1, 345, 8, 0, 0, 0, 0, {141, 1, 32767, 1, 0, -1}},  // exit sign
    {33, LAYER_OPAQUE, 159, 0, 0, 240, 240, 0, 0, ALWAYS},  // Screen33.bmp
    {33, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {33, LAYER_OPAQUE, 160, 0, 0, 27, 27, 104, 96, {142, 3, 32767, 1, 0, -1}},  // Screen33item2.bmp
    {33, LAYER_OPAQUE, 161, 0, 3, 13, 13, 173, 184, {143, 2, 32767, 1, 0, -1}},  // Screen33item3.bmp
    {33, LAYER_OPAQUE, 162, 0, 5, 43, 39, 37, 176, {145, 5, 32767, 1, 0, -1}},  // Screen33item5.bmp
    {33, LAYER_OPAQUE, 163, 0, 6, 18, 17, 11, 129, {146, 3, 32767, 1, 0, -1}},  // Screen33item6.bmp
    {34, LAYER_OPAQUE, 164, 0, 0, 240, 69, 0, 0, ALWAYS},  // Screen34a.bmp
    {34, LAYER_OPAQUE, 165, 0, 0, 96, 92, 0, 69, ALWAYS},  // Screen34bl.bmp
    {34, LAYER_OPAQUE, 166, 0, 0, 144, 92, 96, 69, ALWAYS},  // Screen34br.bmp
    {34, LAYER_OPAQUE, 167, 0, 0, 240, 79, 0, 161, ALWAYS},  // Screen34c.bmp
    {34, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {34, LAYER_OPAQUE, 168, 0, 0, 28, 27, 32, 104, {164, 6, 32767, 1, 0, -1}},  // Screen34item2.bmp
    {34, LAYER_OPAQUE, 169, 0, 6, 62, 95, 148, 80, {168, 2, 2, 1, 0, -1}},  // Screen34item6a.bmp
    {34, LAYER_OPAQUE, 170, 0, 6, 62, 95, 148, 80, {168, 4, 32767, 1, 0, -1}},  // Screen34item6b.bmp
    {34, LAYER_OPAQUE, 171, 0, 0, 16, 44, 209, 123, {169, 3, 32767, 1, 0, -1}},  // Screen34item7.bmp
    {35, LAYER_OPAQUE, 172, 0, 0, 240, 89, 0, 0, ALWAYS},  // Screen35a.bmp
    {35, LAYER_OPAQUE, 173, 0, 0, 240, 54, 0, 89, ALWAYS},  // Screen35b.bmp
    {35, LAYER_OPAQUE, 174, 0, 0, 125, 97, 0, 143, ALWAYS},  // Screen35cl.bmp
    {35, LAYER_OPAQUE, 175, 0, 0, 115, 97, 125, 143, ALWAYS},  // Screen35cr.bmp
    {35, LAYER_KEYED, -1, 347, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {35, LAYER_OPAQUE, 176, 0, 2, 56, 24, 45, 53, {178, 3, 32767, 1, 0, -1}},  // Screen35item2.bmp
    {35, LAYER_OPAQUE, 177, 0, 0, 74, 39, 43, 95, {179, 2, 32767, 1, 0, -1}},  // Screen35item3.bmp
    {35, LAYER_OPAQUE, 178, 0, 0, 56, 72, 154, 59, {180, 4, 6, 1, 0, -1}},  // Screen35item4.bmp
    {35, LAYER_OPAQUE, 179, 0, 0, 56, 42, 154, 89, {180, 7, 32767, 1, 0, -1}},  // Screen35item4a.bmp
    {35, LAYER_OPAQUE, 180, 0, 0, 30, 20, 82, 143, {182, 2, 32767, 1, 0, -1}},  // Screen35item6.bmp
    {35, LAYER_OPAQUE, 181, 0, 0, 7, 52, 199, 151, {183, 3, 32767, 1, 0, -1}},  // Screen35item7.bmp
    {35, LAYER_OPAQUE, 182, 0, 0, 28, 27, 19, 213, {184, 3, 5, 1, 0, -1}},  // Screen35item8a.bmp
    {35, LAYER_OPAQUE, 183, 0, 8, 45, 64, 7, 176, {184, 6, 32767, 1, 0, -1}},  // Screen35item8b.bmp
    {36, LAYER_OPAQUE, 184, 0, 0, 240, 140, 0, 0, ALWAYS},  // Screen36a.bmp
    {36, LAYER_OPAQUE, 185, 0, 0, 240, 100, 0, 140, ALWAYS},  // Screen36b.bmp
    {36, LAYER_KEYED, -1, 347, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {36, LAYER_OPAQUE, 186, 0, 3, 9, 31, 32, 96, {173, 3, 3, 1, 0, -1}},  // Screen36item3a.bmp
    {36, LAYER_OPAQUE, 187, 0, 3, 9, 31, 32, 96, {173, 6, 32767, 1, 0, -1}},  // Screen36item3b.bmp
    {36, LAYER_OPAQUE, 188, 0, 0, 29, 27, 123, 187, {175, 4, 10, 1, 0, -1}},  // Screen36item5a.bmp
    {36, LAYER_OPAQUE, 189, 0, 5, 149, 105, 3, 135, {175, 11, 32767, 1, 0, -1}},  // Screen36item5b.bmp
    {36, LAYER_KEYED, -1, 348, 2, 0, 0, 0, 0, {163, 1, 32767, 1, 0, -1}},  // exit sign
    {37, LAYER_OPAQUE, 190, 0, 0, 240, 127, 0, 0, ALWAYS},  // Screen37a.bmp
    {37, LAYER_OPAQUE, 191, 0, 0, 240, 113, 0, 127, ALWAYS},  // Screen37b.bmp
    {37, LAYER_KEYED, -1, 347, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {37, LAYER_OPAQUE, 192, 0, 0, 48, 52, 162, 87, {185, 5, 32767, 1, 0, -1}},  // Screen37item2.bmp
    {37, LAYER_OPAQUE, 193, 0, 3, 87, 45, 96, 190, {186, 3, 32767, 1, 0, -1}},  // Screen37item3.bmp
    {37, LAYER_OPAQUE, 194, 0, 0, 20, 9, 49, 53, {187, 3, 32767, 1, 0, -1}},  // Screen37item4.bmp
    {38, LAYER_OPAQUE, 195, 0, 0, 216, 82, 0, 0, ALWAYS},  // Screen38al.bmp
    {38, LAYER_OPAQUE, 196, 0, 0, 24, 82, 216, 0, ALWAYS},  // Screen38ar.bmp
    {38, LAYER_OPAQUE, 197, 0, 0, 240, 74, 0, 82, ALWAYS},  // Screen38b.bmp
    {38, LAYER_OPAQUE, 198, 0, 0, 240, 84, 0, 156, ALWAYS},  // Screen38c.bmp
    {38, LAYER_OPAQUE, 199, 0, 0, 43, 25, 0, 156, ALWAYS},  // Screen38d.bmp
    {38, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {38, LAYER_OPAQUE, 200, 0, 3, 48, 65, 192, 171, {193, 3, 32767, 1, 0, -1}},  // Screen38item3.bmp
    {38, LAYER_OPAQUE, 201, 0, 4, 48, 65, 217, 38, {194, 3, 5, 1, 0, -1}},  // Screen38item4a.bmp
    {38, LAYER_OPAQUE, 202, 0, 4, 48, 65, 217, 38, {194, 7, 32767, 1, 0, -1}},  // Screen38item4b.bmp
    {38, LAYER_KEYED, 203, 0, 0, 105, 119, 113, 56, {195, 3, 32767, 1, 0, -1}},  // Screen38item5a.bmp
    {38, LAYER_OPAQUE, 204, 0, 0, 55, 48, 159, 119, {195, 6, 32767, 1, 0, -1}},  // Screen38item5b.bmp
    {39, LAYER_OPAQUE, 205, 0, 0, 240, 88, 0, 0, ALWAYS},  // Screen39a.bmp
    {39, LAYER_OPAQUE, 206, 0, 0, 240, 79, 0, 88, ALWAYS},  // Screen39b.bmp
    {39, LAYER_OPAQUE, 207, 0, 0, 240, 73, 0, 167, ALWAYS},  // Screen39c.bmp
    {39, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {39, LAYER_OPAQUE, 208, 0, 0, 27, 33, 51, 169, {209, 3, 32767, 1, 0, -1}},  // Screen39item3.bmp
    {39, LAYER_OPAQUE, 209, 0, 5, 39, 29, 189, 107, {211, 2, 32767, 1, 0, -1}},  // Screen39item5.bmp
    {39, LAYER_OPAQUE, 210, 0, 6, 26, 52, 191, 132, {212, 1, 6, 1, 0, -1}},  // Screen39item6a.bmp
    {39, LAYER_OPAQUE, 211, 0, 0, 28, 9, 193, 175, {212, 7, 32767, 1, 0, -1}},  // Screen39item6b.bmp
    {39, LAYER_KEYED, -1, 345, 11, 0, 0, 0, 0, {217, 1, 32767, 1, 0, -1}},  // exit sign
    {40, LAYER_OPAQUE, 212, 0, 0, 240, 63, 0, 0, ALWAYS},  // Screen40a.bmp
    {40, LAYER_OPAQUE, 213, 0, 0, 240, 85, 0, 63, ALWAYS},  // Screen40b.bmp
    {40, LAYER_OPAQUE, 214, 0, 0, 240, 92, 0, 148, ALWAYS},  // Screen40c.bmp
    {40, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {40, LAYER_OPAQUE, 215, 0, 0, 27, 46, 10, 133, {218, 2, 3, 1, 0, -1}},  // Screen40item2.bmp
    {40, LAYER_OPAQUE, 216, 0, 3, 25, 26, 40, 125, {219, 3, 32767, 1, 0, -1}},  // Screen40item3.bmp
    {40, LAYER_OPAQUE, 217, 0, 0, 26, 35, 64, 110, {220, 3, 32767, 1, 0, -1}},  // Screen40item4.bmp
    {40, LAYER_OPAQUE, 218, 0, 0, 42, 59, 101, 87, {221, 2, 32767, 1, 0, -1}},  // Screen40item5.bmp
    {40, LAYER_OPAQUE, 219, 0, 0, 31, 27, 169, 144, {222, 4, 32767, 1, 0, -1}},  // Screen40item6.bmp
    {41, LAYER_OPAQUE, 220, 0, 0, 240, 62, 0, 0, ALWAYS},  // Screen41a.bmp
    {41, LAYER_OPAQUE, 221, 0, 0, 39, 58, 0, 62, ALWAYS},  // Screen41b1.bmp
    {41, LAYER_OPAQUE, 222, 0, 0, 159, 58, 39, 62, ALWAYS},  // Screen41b2.bmp
    {41, LAYER_OPAQUE, 223, 0, 0, 42, 58, 198, 62, ALWAYS},  // Screen41b3.bmp
    {41, LAYER_OPAQUE, 224, 0, 0, 68, 120, 0, 120, ALWAYS},  // Screen41c1.bmp
    {41, LAYER_OPAQUE, 225, 0, 0, 95, 120, 68, 120, ALWAYS},  // Screen41c2.bmp
    {41, LAYER_OPAQUE, 226, 0, 0, 77, 120, 163, 120, ALWAYS},  // Screen41c3.bmp
    {41, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {41, LAYER_OPAQUE, 227, 0, 0, 78, 106, 77, 58, {199, 2, 32767, 1, 0, -1}},  // Screen41item2.bmp
    {41, LAYER_OPAQUE, 228, 0, 4, 27, 39, 137, 142, {201, 3, 32767, 1, 0, -1}},  // Screen41item4.bmp
    {41, LAYER_OPAQUE, 229, 0, 5, 47, 39, 82, 201, {202, 3, 32767, 1, 0, -1}},  // Screen41item5.bmp
    {41, LAYER_OPAQUE, 230, 0, 0, 34, 31, 0, 104, {206, 2, 32767, 1, 0, -1}},  // Screen41item6.bmp
    {41, LAYER_OPAQUE, 231, 0, 0, 23, 38, 47, 61, {206, 2, 32767, 1, 0, -1}},  // Screen41item9.bmp
    {41, LAYER_KEYED, -1, 345, 10, 0, 0, 0, 0, {199, 2, 32767, 1, 0, -1}},  // exit sign
    {42, LAYER_OPAQUE, 232, 0, 0, 240, 81, 0, 0, ALWAYS},  // Screen42a.bmp
    {42, LAYER_OPAQUE, 233, 0, 0, 240, 25, 0, 81, ALWAYS},  // Screen42b.bmp
    {42, LAYER_OPAQUE, 234, 0, 0, 240, 39, 0, 106, ALWAYS},  // Screen42c.bmp
    {42, LAYER_OPAQUE, 235, 0, 0, 240, 95, 0, 145, ALWAYS},  // Screen42d.bmp
    {42, LAYER_KEYED, -1, 346, 1, 0, 0, 0, 0, ALWAYS},  // exit sign
    {101, LAYER_OPAQUE, 236, 0, 0, 240, 53, 0, 0, ALWAYS},  // Screen101a.bmp
    {101, LAYER_OPAQUE, 237, 0, 0, 240, 46, 0, 53, ALWAYS},  // Screen101b.bmp
    {101, LAYER_OPAQUE, 238, 0, 0, 240, 41, 0, 99, ALWAYS},  // Screen101c.bmp
    {102, LAYER_OPAQUE, 239, 0, 0, 240, 70, 0, 0, ALWAYS},  // Screen102a.bmp
    {102, LAYER_OPAQUE, 240, 0, 0, 240, 70, 0, 70, ALWAYS},  // Screen102b.bmp
    {103, LAYER_OPAQUE, 241, 0, 0, 240, 74, 0, 0, ALWAYS},  // Screen103a.bmp
    {103, LAYER_OPAQUE, 242, 0, 0, 240, 66, 0, 74, ALWAYS},  // Screen103b.bmp
    {104, LAYER_OPAQUE, 243, 0, 0, 240, 76, 0, 0, ALWAYS},  // Screen104a.bmp
    {104, LAYER_OPAQUE, 244, 0, 0, 240, 64, 0, 76, ALWAYS},  // Screen104b.bmp
    {105, LAYER_OPAQUE, 245, 0, 0, 143, 67, 0, 0, ALWAYS},  // Screen105a1.bmp
    {105, LAYER_OPAQUE, 246, 0, 0, 97, 67, 143, 0, ALWAYS},  // Screen105a2.bmp
    {105, LAYER_OPAQUE, 247, 0, 0, 240, 73, 0, 67, ALWAYS},  // Screen105b.bmp
};
// Taken from the array itself, so a new layer row needs no count changed by hand. A new row must
// still stand at the right place within its screen, because later rows cover earlier ones. When
// object state 30 is 4, both Screen14item5.bmp (2 and up) and Screen14item5a.bmp (exactly 4) apply
// at the same 44x45 spot, and the second is seen because it comes later. Split backgrounds must
// join without gaps: screen 34 stacks heights 69 + 92 + 79 = 240, and its middle strip is 96 + 144
// = 240 wide. Rows with file slot -1 load no picture file.
const int SCREEN_PICTURE_LAYER_COUNT = static_cast<int>(sizeof(SCREEN_PICTURE_LAYERS) / sizeof(SCREEN_PICTURE_LAYERS[0]));

// The screen whose composition loads each file.
const int16_t SCREEN_PICTURE_FILE_SCREEN[SCREEN_PICTURE_FILE_COUNT] = {
    2, 3, 4, 4, 5, 6, 6, 7, 7, 7, 7, 7, 7, 8, 9, 10,
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 11, 11, 11, 11, 11, 11,
    12, 13, 13, 13, 14, 14, 14, 14, 14, 14, 14, 14, 15, 15, 16, 16,
    16, 16, 16, 16, 17, 17, 18, 18, 18, 18, 18, 18, 18, 18, 18, 19,
    19, 19, 19, 20, 20, 20, 21, 21, 21, 21, 22, 22, 22, 22, 22, 22,
    22, 22, 22, 23, 23, 23, 23, 23, 23, 24, 24, 24, 24, 24, 24, 24,
    24, 25, 25, 25, 25, 25, 26, 26, 26, 26, 26, 26, 26, 26, 26, 26,
    27, 27, 27, 27, 27, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28,
    29, 29, 29, 29, 29, 29, 29, 29, 29, 30, 30, 30, 30, 30, 30, 31,
    31, 31, 31, 31, 31, 31, 32, 32, 32, 32, 32, 32, 32, 32, 32, 33,
    33, 33, 33, 33, 34, 34, 34, 34, 34, 34, 34, 34, 35, 35, 35, 35,
    35, 35, 35, 35, 35, 35, 35, 35, 36, 36, 36, 36, 36, 36, 37, 37,
    37, 37, 37, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 39, 39, 39,
    39, 39, 39, 39, 40, 40, 40, 40, 40, 40, 40, 40, 41, 41, 41, 41,
    41, 41, 41, 41, 41, 41, 41, 41, 42, 42, 42, 42, 101, 101, 101, 102,
    102, 103, 103, 104, 104, 105, 105, 105,
};

// Player start of each location (10..42), the marker's tip; the tunnel
// yard and the castle exit choose theirs from the game state.
const Point LOCATION_STARTS[LOCATION_COUNT] = {
    {117, 197},  // 10
    {0, 0},  // 11
    {250, 0},  // 12
    {210, 202},  // 13
    {216, 226},  // 14
    {26, 233},  // 15
    {56, 220},  // 16
    {250, 0},  // 17
    {120, 152},  // 18
    {208, 180},  // 19
    {75, 180},  // 20
    {172, 148},  // 21
    {152, 228},  // 22
    {114, 216},  // 23
    {96, 137},  // 24
    {160, 198},  // 25
    {182, 176},  // 26
    {160, 236},  // 27
    {124, 186},  // 28
    {120, 190},  // 29
    {100, 190},  // 30
    {68, 230},  // 31
    {111, 192},  // 32
    {110, 188},  // 33
    {124, 200},  // 34
    {160, 60},  // 35
    {156, 164},  // 36
    {112, 198},  // 37
    {300, 300},  // 38
    {154, 186},  // 39
    {120, 200},  // 40
    {116, 194},  // 41
    {98, 172},  // 42
};
