// Tap rectangles of every location, one table per location, in the order
// the location numbers them (entry k-1 is hotspot k). The scripts set these
// on entering a screen, and each picture draws its objects inside their
// rectangles (the art checks hold it to that), so a picture always shows its
// objects where they can be tapped. Rectangles may reach past the 240x240 picture; the part outside is
// never seen.
#pragma once

#include <cstdint>

struct HotspotRect {
    int16_t x, y, width, height;
};

struct LocationHotspots {
    int screen;
    const HotspotRect* rects;
    int count;
};

// 10 SCREEN_PRISON_CELL
inline constexpr HotspotRect kHotspotsPrisonCell[] = {
    {149, 165, 20, 14},  // 1 spoon
    {191, 188, 36, 45},  // 2 crowbar
    {202, 175, 23, 19},  // 3 small brick (later the tunnel mouth)
    {176, 168, 17, 15},  // 4 loose brick
    {0, 197, 99, 43},  // 5 wooden ladder on the floor
    {89, 205, 82, 35},  // 6 patch of window light
    {145, 7, 73, 16},  // 7 hole high in the wall
    {114, 2, 64, 14},  // 8 roof with the hidden shovel
    {17, 156, 29, 16},  // 9 saw behind the bars
    {31, 145, 19, 15},  // 10 nail (hammer) behind the bars
    {49, 143, 12, 10},  // 11 more nails behind the bars
    {180, 24, 58, 84},  // 12 barred window
    {141, 88, 42, 94},  // 13 ladder set against the wall
    {202, 150, 30, 22},  // 14 tunnel exit
};

// 11 SCREEN_TUNNEL_YARD
inline constexpr HotspotRect kHotspotsTunnelYard[] = {
    {9, 186, 30, 22},  // 1 tunnel back to the cell
    {98, 166, 20, 71},  // 2 base of the lashing pole (the log)
    {143, 145, 88, 95},  // 3 roots
    {101, 77, 19, 70},  // 4 lashing pole with the rope
    {0, 114, 88, 30},  // 5 puddle
    {200, 114, 30, 22},  // 6 way out of the yard
    {0, 0, 240, 125},  // 7 the view
};

// 12 SCREEN_CASTLE_MAP
inline constexpr HotspotRect kHotspotsCastleMap[] = {
    {66, 57, 50, 62},  // 1 tower room on the left (torture hall)
    {133, 55, 55, 65},  // 2 tower room on the right (guards' room)
    {73, 119, 36, 36},  // 3 the prison
    {117, 116, 55, 46},  // 4 the prison yard
    {101, 169, 42, 97},  // 5 the castle gate
};

// 13 SCREEN_TORTURE_HALL
inline constexpr HotspotRect kHotspotsTortureHall[] = {
    {6, 152, 30, 22},  // 1 way out
    {27, 50, 73, 103},  // 2 net-making machine with a lever
    {99, 34, 44, 93},  // 3 whips on the wall
    {143, 6, 86, 135},  // 4 stabbed prisoner hanging on the wall
    {49, 142, 142, 91},  // 5 stretching rack
    {5, 178, 35, 40},  // 6 bones
    {185, 203, 103, 35},  // 7 skull
};

// 14 SCREEN_GUARD_ROOM
inline constexpr HotspotRect kHotspotsGuardRoom[] = {
    {10, 135, 30, 22},  // 1 way out through the door
    {3, 84, 47, 82},  // 2 the door
    {117, 131, 25, 32},  // 3 empty bucket by the fireplace
    {64, 125, 55, 34},  // 4 place for the firewood
    {0, 183, 44, 45},  // 5 weight on a wooden box
    {94, 13, 12, 12},  // 6 metal ring in the ceiling
    {149, 95, 45, 70},  // 7 fireplace
    {50, 154, 145, 86},  // 8 the guard's bed
    {66, 7, 22, 30},  // 9 way up to the upper room
};

// 15 SCREEN_UPPER_ROOM
inline constexpr HotspotRect kHotspotsUpperRoom[] = {
    {205, 204, 22, 30},  // 1 way down to the guards' room
    {136, 156, 22, 37},  // 2 the one bottle that is not empty
    {96, 147, 42, 50},  // 3 empty bottles
    {3, 103, 66, 101},  // 4 framed picture
    {0, 0, 240, 54},  // 5 roof
};

// 16 SCREEN_CASTLE_EXIT
inline constexpr HotspotRect kHotspotsCastleExit[] = {
    {82, 204, 22, 30},  // 1 way back
    {6, 154, 98, 42},  // 2 seesaw
    {112, 136, 128, 89},  // 3 ring, log and tree (the place for the net)
    {58, 74, 147, 86},  // 4 gate with pulleys, ropes and balcony
    {9, 203, 40, 34},  // 5 stack of rocks
    {0, 0, 240, 63},  // 6 sky
    {105, 96, 22, 30},  // 7 way out through the open gate
};

// 17 SCREEN_KINGDOM_MAP
inline constexpr HotspotRect kHotspotsKingdomMap[] = {
    {75, 20, 41, 20},  // 1 torture hall
    {124, 20, 45, 18},  // 2 guards' room
    {92, 41, 27, 16},  // 3 prison
    {120, 39, 40, 20},  // 4 prison yard
    {114, 64, 60, 30},  // 5 the gate turned bridge
    {189, 139, 30, 40},  // 6 worksite on the hill
    {29, 89, 51, 35},  // 7 village inn
    {77, 98, 55, 50},  // 8 temple
    {137, 93, 77, 40},  // 9 the mansion
    {30, 125, 45, 35},  // 10 library
    {131, 134, 54, 39},  // 11 cemetery
    {58, 150, 70, 42},  // 12 the capital (town)
    {160, 188, 49, 33},  // 13 mine entrance
    {135, 173, 35, 27},  // 14 the witch's house
    {85, 192, 50, 25},  // 15 lake
    {26, 182, 31, 36},  // 16 forest
    {162, 35, 27, 22},  // 17 the wizard's house
    {188, 20, 31, 38},  // 18 palace garden
    {27, 23, 45, 33},  // 19 the king's palace
};

// 18 SCREEN_GATE_BRIDGE
inline constexpr HotspotRect kHotspotsGateBridge[] = {
    {98, 14, 22, 30},  // 1 way up, back to the castle exit
    {112, 204, 22, 30},  // 2 way down to the kingdom map
    {129, 78, 20, 19},  // 3 red X on the ground
    {143, 142, 28, 35},  // 4 bucket full of fish
    {156, 83, 47, 85},  // 5 fisherman
    {191, 150, 47, 48},  // 6 fish gathering at his hook
    {4, 96, 32, 17},  // 7 trumpet floating in the water
    {53, 87, 48, 88},  // 8 lazy worker lying by the water
    {70, 5, 90, 72},  // 9 the open gate
};

// 19 SCREEN_WORKSITE
inline constexpr HotspotRect kHotspotsWorksite[] = {
    {6, 100, 30, 22},  // 1 way to the kingdom map
    {204, 32, 30, 22},  // 2 way on to the quarry
    {142, 43, 9, 63},  // 3 wooden pole
    {73, 71, 157, 66},  // 4 ground with five channels around the pole
    {85, 159, 70, 65},  // 5 wagon on the tracks
    {0, 0, 95, 82},  // 6 huge rock above
    {0, 117, 116, 123},  // 7 rock ending above the wagon
    {60, 192, 180, 43},  // 8 tracks
    {0, 0, 27, 19},  // 9 the placed X marker (placed by the script from its object states)
};

// 20 SCREEN_QUARRY
inline constexpr HotspotRect kHotspotsQuarry[] = {
    {6, 164, 30, 22},  // 1 exit to the worksite (left sign)
    {0, 82, 48, 30},  // 2 pile of small rocks
    {106, 111, 134, 91},  // 3 the lazy worker (asleep at first)
    {91, 12, 77, 105},  // 4 the hard-working miner
    {57, 19, 114, 163},  // 5 scaffold
    {0, 178, 240, 57},  // 6 rails of the wagon
    {81, 0, 159, 190},  // 7 huge rock being broken
};

// 21 SCREEN_VILLAGE_INN
inline constexpr HotspotRect kHotspotsVillageInn[] = {
    {6, 204, 30, 22},  // 1 exit to the kingdom map (left sign)
    {182, 33, 18, 40},  // 2 empty bottles
    {195, 0, 28, 41},  // 3 shield on the wall
    {190, 27, 50, 89},  // 4 innkeeper
    {38, 40, 117, 97},  // 5 knight at his table
    {0, 73, 36, 47},  // 6 empty chair at the knight's table
    {94, 121, 55, 114},  // 7 left card player
    {197, 127, 43, 103},  // 8 right (vicious) card player
    {145, 154, 52, 33},  // 9 card table with the wine
    {0, 119, 90, 119},  // 10 couple in the corner
};

// 22 SCREEN_MANSION_OUTSIDE
inline constexpr HotspotRect kHotspotsMansionOutside[] = {
    {30, 52, 22, 30},  // 1 exit to the kingdom map (up sign)
    {2, 142, 25, 25},  // 2 a few rocks
    {23, 123, 30, 46},  // 3 mailbox
    {90, 230, 11, 9},  // 4 the horse's shoe on its hoof
    {0, 157, 108, 83},  // 5 the talking horse
    {116, 111, 58, 71},  // 6 barred door of the mansion
    {216, 91, 16, 15},  // 7 cracked roof tiles
    {163, 40, 77, 96},  // 8 roof
    {218, 223, 17, 15},  // 9 fallen roof tile on the ground
    {0, 0, 240, 66},  // 10 mountains in the distance
    {133, 128, 22, 30},  // 11 way into the mansion (up sign on the door)
};

// 23 SCREEN_MANSION_INSIDE
inline constexpr HotspotRect kHotspotsMansionInside[] = {
    {33, 202, 22, 30},  // 1 exit to the mansion front (down sign)
    {164, 153, 72, 83},  // 2 bathtub
    {55, 82, 38, 40},  // 3 bedside table
    {0, 112, 66, 80},  // 4 chest in the corner
    {92, 56, 102, 105},  // 5 bed
    {65, 165, 102, 75},  // 6 rug
};

// 24 SCREEN_LIBRARY
inline constexpr HotspotRect kHotspotsLibrary[] = {
    {5, 213, 30, 22},  // 1 exit to the kingdom map (left sign)
    {21, 123, 44, 16},  // 2 quill
    {17, 139, 45, 22},  // 3 sheet of paper
    {59, 157, 23, 19},  // 4 bottle of ink
    {220, 124, 20, 49},  // 5 crowbar in the corner
    {109, 124, 111, 116},  // 6 the old librarian
    {179, 7, 39, 44},  // 7 painting high on the wall
    {151, 82, 57, 53},  // 8 place under the painting (pile of books)
    {0, 0, 173, 115},  // 9 bookshelf
};

// 25 SCREEN_TEMPLE_INSIDE
inline constexpr HotspotRect kHotspotsTempleInside[] = {
    {5, 10, 30, 22},  // 1 exit to the kingdom map (left sign)
    {205, 94, 30, 22},  // 2 exit to the temple front (right sign)
    {0, 52, 40, 75},  // 3 bowl of holy water
    {58, 0, 148, 81},  // 4 cut-glass window
    {101, 112, 127, 128},  // 5 seats for the believers
    {0, 124, 36, 116},  // 6 burning candles
    {60, 186, 23, 10},  // 7 the sleeping man's belt
    {39, 124, 45, 116},  // 8 man asleep on a bench
};

// 26 SCREEN_TEMPLE_FRONT
inline constexpr HotspotRect kHotspotsTempleFront[] = {
    {5, 81, 30, 22},  // 1 exit into the temple (left sign)
    {82, 59, 80, 106},  // 2 the priest at prayer
    {29, 188, 29, 27},  // 3 the old lady's lunch
    {17, 113, 66, 100},  // 4 the old lady
    {113, 182, 110, 58},  // 5 metal box (later the bottle of wine)
    {148, 14, 20, 86},  // 6 candle stick near the window
    {210, 133, 27, 107},  // 7 second candle stick
    {0, 0, 173, 75},  // 8 window
};

// 27 SCREEN_CEMETERY
inline constexpr HotspotRect kHotspotsCemetery[] = {
    {5, 78, 30, 22},  // 1 exit to the kingdom map (left sign)
    {200, 210, 30, 22},  // 2 exit to the inner cemetery (right sign)
    {59, 51, 14, 16},  // 3 the apple high in the tree
    {7, 111, 92, 68},  // 4 grave on the left (the named one)
    {98, 81, 84, 69},  // 5 grave on the upper right
    {129, 133, 100, 63},  // 6 grave on the lower right
    {13, 151, 119, 88},  // 7 grave on the lower left (a dog's)
    {0, 0, 240, 109},  // 8 tall trees
};

// 28 SCREEN_INNER_CEMETERY
inline constexpr HotspotRect kHotspotsInnerCemetery[] = {
    {5, 148, 30, 22},  // 1 exit to the cemetery (left sign)
    {0, 86, 70, 57},  // 2 blue flowers and the insects at their roots
    {52, 183, 40, 29},  // 3 frog in the pond
    {171, 198, 13, 20},  // 4 key on the hawk's leg
    {166, 152, 42, 59},  // 5 hawk on a tree trunk
    {141, 92, 42, 67},  // 6 shed door with a normal lock
    {92, 79, 39, 62},  // 7 door with a circular and a triangular lock
    {122, 39, 31, 39},  // 8 lion's head on the roof
    {0, 179, 145, 61},  // 9 pond
};

// 29 SCREEN_TOWN_ENTRANCE
inline constexpr HotspotRect kHotspotsTownEntrance[] = {
    {5, 155, 30, 22},  // 1 exit to the kingdom map (left sign)
    {205, 154, 30, 22},  // 2 exit to the town centre (right sign)
    {65, 34, 30, 24},  // 3 pickax head hung up by the blacksmith
    {65, 57, 50, 74},  // 4 the blacksmith
    {12, 90, 54, 41},  // 5 anvil with the hot horseshoe
    {39, 177, 30, 38},  // 6 torch stuck in the ground
    {130, 58, 43, 43},  // 7 window
    {119, 117, 55, 22},  // 8 ground below the window
    {171, 78, 34, 68},  // 9 the lazy man outside his house
    {203, 87, 37, 65},  // 10 his flowers
    {109, 182, 131, 58},  // 11 running water
};

// 30 SCREEN_TOWN_CENTRE
inline constexpr HotspotRect kHotspotsTownCentre[] = {
    {5, 138, 30, 22},  // 1 exit to the town entrance (left sign)
    {205, 140, 30, 22},  // 2 exit to the town's end (right sign)
    {7, 44, 40, 82},  // 3 the brunette
    {46, 70, 40, 80},  // 4 the blond girl
    {94, 48, 112, 62},  // 5 grocery with its owner
    {154, 165, 46, 52},  // 6 rubbish bin
    {215, 48, 23, 38},  // 7 sack of sand
    {0, 183, 120, 57},  // 8 fountain
    {20, 0, 84, 80},  // 9 the town ahead
};

// 31 SCREEN_TOWN_END
inline constexpr HotspotRect kHotspotsTownEnd[] = {
    {5, 206, 30, 22},  // 1 exit to the town centre
    {205, 216, 30, 22},  // 2 exit to the kingdom map
    {117, 92, 23, 26},  // 3 bucket under the cow
    {53, 39, 113, 69},  // 4 cow
    {186, 63, 54, 26},  // 5 dung heap
    {0, 78, 35, 53},  // 6 stone mill
    {116, 127, 40, 41},  // 7 white hen
    {149, 114, 85, 66},  // 8 chickens
    {0, 0, 240, 53},  // 9 farm on the hill
};

// 32 SCREEN_MINE_ENTRANCE
inline constexpr HotspotRect kHotspotsMineEntrance[] = {
    {120, 205, 22, 30},  // 1 exit to the kingdom map
    {35, 173, 10, 10},  // 2 screw in the contraption
    {17, 149, 51, 51},  // 3 plough contraption
    {171, 140, 30, 17},  // 4 pile of little stones
    {69, 73, 106, 85},  // 5 blocked mine entrance
    {150, 154, 65, 74},  // 6 well
    {66, 204, 40, 24},  // 7 sunny pothole
    {111, 107, 22, 30},  // 8 way into the mine
};

// 33 SCREEN_MINE_CAVE
inline constexpr HotspotRect kHotspotsMineCave[] = {
    {108, 205, 22, 30},  // 1 exit to the mine entrance
    {94, 84, 47, 56},  // 2 stalagmite with writing
    {173, 184, 13, 13},  // 3 small pothole by the cart
    {141, 141, 52, 55},  // 4 iron cart
    {37, 176, 43, 39},  // 5 wood under rocks
    {11, 129, 18, 17},  // 6 gold vein
    {90, 152, 54, 88},  // 7 rail
    {0, 0, 240, 70},  // 8 ceiling with stalactites
};

// 34 SCREEN_WITCH_HOUSE
inline constexpr HotspotRect kHotspotsWitchHouse[] = {
    {10, 205, 22, 30},  // 1 exit to the kingdom map
    {37, 104, 21, 22},  // 2 crystal ball
    {3, 113, 31, 22},  // 3 tarot cards
    {57, 121, 25, 20},  // 4 lucky charms
    {20, 24, 62, 95},  // 5 witch
    {148, 80, 62, 95},  // 6 magic box with the saw
    {200, 122, 40, 78},  // 7 box of magic wands
    {95, 86, 122, 62},  // 8 assistant in the box
    {202, 23, 28, 46},  // 9 painting
    {50, 184, 162, 56},  // 10 carpet
};

// 35 SCREEN_POND_DOCK
inline constexpr HotspotRect kHotspotsPondDock[] = {
    {205, 18, 30, 22},  // 1 exit to the kingdom map
    {45, 53, 56, 24},  // 2 duck
    {45, 99, 75, 36},  // 3 slimy stones
    {145, 82, 76, 50},  // 4 cobra on a water lily
    {127, 10, 113, 62},  // 5 wooden platform (the dock)
    {82, 143, 75, 53},  // 6 piranhas
    {149, 150, 63, 90},  // 7 reeds
    {7, 176, 45, 64},  // 8 squirrel in a trap
};

// 36 SCREEN_WOODS_ENTRANCE
inline constexpr HotspotRect kHotspotsWoodsEntrance[] = {
    {205, 90, 30, 22},  // 1 exit to the kingdom map
    {10, 200, 30, 22},  // 2 way into the woods
    {32, 96, 9, 31},  // 3 sheath with the knife
    {20, 63, 60, 94},  // 4 man of the woods
    {3, 135, 149, 105},  // 5 elephant
    {162, 173, 78, 67},  // 6 huge rock
    {0, 0, 240, 120},  // 7 trees
};

// 37 SCREEN_WOODS_MIDDLE
inline constexpr HotspotRect kHotspotsWoodsMiddle[] = {
    {205, 184, 30, 22},  // 1 exit to the woods entrance
    {118, 85, 94, 89},  // 2 well with a rope
    {96, 190, 87, 45},  // 3 pieces of wood
    {0, 0, 103, 69},  // 4 tree house and its hatch
    {41, 67, 41, 159},  // 5 rope ladder
    {0, 67, 44, 160},  // 6 plane tree
    {0, 0, 240, 111},  // 7 thick woods
};

// 38 SCREEN_WIZARD_HOUSE
inline constexpr HotspotRect kHotspotsWizardHouse[] = {
    {40, 205, 22, 30},  // 1 exit to the kingdom map
    {0, 142, 55, 71},  // 2 case of bottles
    {192, 171, 48, 65},  // 3 scroll
    {217, 38, 48, 65},  // 4 strange mechanism (the blender)
    {149, 65, 67, 105},  // 5 wizard's hand holding the wand
    {109, 21, 44, 37},  // 6 wizard's hat
    {85, 55, 79, 185},  // 7 wizard
    {38, 94, 60, 79},  // 8 desk in the background
};

// 39 SCREEN_PALACE_GARDEN
inline constexpr HotspotRect kHotspotsPalaceGarden[] = {
    {132, 205, 22, 30},  // 1 exit to the kingdom map
    {104, 72, 54, 97},  // 2 shady tree
    {29, 170, 48, 37},  // 3 beetroots
    {6, 192, 42, 41},  // 4 rabbit by its hole
    {189, 107, 39, 29},  // 5 soil with manure
    {191, 132, 26, 52},  // 6 sword in the rock
    {167, 171, 67, 60},  // 7 rock (with the frog)
    {0, 80, 118, 107},  // 8 vegetable patch
    {154, 0, 86, 48},  // 9 house beyond the maze
    {0, 0, 240, 108},  // 10 maze
    {158, 70, 22, 30},  // 11 way through the maze
};

// 40 SCREEN_TOOL_SHED
inline constexpr HotspotRect kHotspotsToolShed[] = {
    {80, 205, 22, 30},  // 1 exit back to the garden
    {12, 95, 25, 85},  // 2 sunlight from the crack
    {40, 125, 25, 26},  // 3 empty oilcan
    {48, 84, 45, 62},  // 4 empty flower pots
    {93, 108, 57, 42},  // 5 sealed hatch
    {169, 144, 65, 48},  // 6 ceramic pots
    {162, 88, 39, 50},  // 7 seeds
    {94, 3, 48, 48},  // 8 bear's head
    {0, 0, 88, 116},  // 9 tools on the wall
    {137, 6, 103, 85},  // 10 rake and strange tools
};

// 41 SCREEN_PALACE_OUTSIDE
inline constexpr HotspotRect kHotspotsPalaceOutside[] = {
    {140, 205, 22, 30},  // 1 exit to the kingdom map
    {90, 58, 58, 65},  // 2 palace gate
    {68, 142, 29, 40},  // 3 left chain rock with writing
    {137, 142, 27, 39},  // 4 right chain rock with a gap
    {82, 201, 47, 39},  // 5 tourists' rubbish
    {0, 104, 62, 131},  // 6 souvenir seller
    {162, 95, 38, 124},  // 7 tourist
    {183, 79, 52, 139},  // 8 guide
    {33, 15, 171, 109},  // 9 palace wall
    {108, 80, 22, 30},  // 10 way into the palace
};

// 42 SCREEN_PALACE_INSIDE
inline constexpr HotspotRect kHotspotsPalaceInside[] = {
    {112, 205, 22, 30},  // 1 exit back outside
    {95, 90, 126, 138},  // 2 the brother, the ruler
    {91, 3, 44, 80},  // 3 the heroine
    {0, 72, 80, 168},  // 4 marble staircase
    {0, 0, 240, 240},  // 5 the palace hall
};

inline constexpr LocationHotspots kLocationHotspots[] = {
    {10, kHotspotsPrisonCell, static_cast<int>(sizeof(kHotspotsPrisonCell) / sizeof(HotspotRect))},
    {11, kHotspotsTunnelYard, static_cast<int>(sizeof(kHotspotsTunnelYard) / sizeof(HotspotRect))},
    {12, kHotspotsCastleMap, static_cast<int>(sizeof(kHotspotsCastleMap) / sizeof(HotspotRect))},
    {13, kHotspotsTortureHall, static_cast<int>(sizeof(kHotspotsTortureHall) / sizeof(HotspotRect))},
    {14, kHotspotsGuardRoom, static_cast<int>(sizeof(kHotspotsGuardRoom) / sizeof(HotspotRect))},
    {15, kHotspotsUpperRoom, static_cast<int>(sizeof(kHotspotsUpperRoom) / sizeof(HotspotRect))},
    {16, kHotspotsCastleExit, static_cast<int>(sizeof(kHotspotsCastleExit) / sizeof(HotspotRect))},
    {17, kHotspotsKingdomMap, static_cast<int>(sizeof(kHotspotsKingdomMap) / sizeof(HotspotRect))},
    {18, kHotspotsGateBridge, static_cast<int>(sizeof(kHotspotsGateBridge) / sizeof(HotspotRect))},
    {19, kHotspotsWorksite, static_cast<int>(sizeof(kHotspotsWorksite) / sizeof(HotspotRect))},
    {20, kHotspotsQuarry, static_cast<int>(sizeof(kHotspotsQuarry) / sizeof(HotspotRect))},
    {21, kHotspotsVillageInn, static_cast<int>(sizeof(kHotspotsVillageInn) / sizeof(HotspotRect))},
    {22, kHotspotsMansionOutside, static_cast<int>(sizeof(kHotspotsMansionOutside) / sizeof(HotspotRect))},
    {23, kHotspotsMansionInside, static_cast<int>(sizeof(kHotspotsMansionInside) / sizeof(HotspotRect))},
    {24, kHotspotsLibrary, static_cast<int>(sizeof(kHotspotsLibrary) / sizeof(HotspotRect))},
    {25, kHotspotsTempleInside, static_cast<int>(sizeof(kHotspotsTempleInside) / sizeof(HotspotRect))},
    {26, kHotspotsTempleFront, static_cast<int>(sizeof(kHotspotsTempleFront) / sizeof(HotspotRect))},
    {27, kHotspotsCemetery, static_cast<int>(sizeof(kHotspotsCemetery) / sizeof(HotspotRect))},
    {28, kHotspotsInnerCemetery, static_cast<int>(sizeof(kHotspotsInnerCemetery) / sizeof(HotspotRect))},
    {29, kHotspotsTownEntrance, static_cast<int>(sizeof(kHotspotsTownEntrance) / sizeof(HotspotRect))},
    {30, kHotspotsTownCentre, static_cast<int>(sizeof(kHotspotsTownCentre) / sizeof(HotspotRect))},
    {31, kHotspotsTownEnd, static_cast<int>(sizeof(kHotspotsTownEnd) / sizeof(HotspotRect))},
    {32, kHotspotsMineEntrance, static_cast<int>(sizeof(kHotspotsMineEntrance) / sizeof(HotspotRect))},
    {33, kHotspotsMineCave, static_cast<int>(sizeof(kHotspotsMineCave) / sizeof(HotspotRect))},
    {34, kHotspotsWitchHouse, static_cast<int>(sizeof(kHotspotsWitchHouse) / sizeof(HotspotRect))},
    {35, kHotspotsPondDock, static_cast<int>(sizeof(kHotspotsPondDock) / sizeof(HotspotRect))},
    {36, kHotspotsWoodsEntrance, static_cast<int>(sizeof(kHotspotsWoodsEntrance) / sizeof(HotspotRect))},
    {37, kHotspotsWoodsMiddle, static_cast<int>(sizeof(kHotspotsWoodsMiddle) / sizeof(HotspotRect))},
    {38, kHotspotsWizardHouse, static_cast<int>(sizeof(kHotspotsWizardHouse) / sizeof(HotspotRect))},
    {39, kHotspotsPalaceGarden, static_cast<int>(sizeof(kHotspotsPalaceGarden) / sizeof(HotspotRect))},
    {40, kHotspotsToolShed, static_cast<int>(sizeof(kHotspotsToolShed) / sizeof(HotspotRect))},
    {41, kHotspotsPalaceOutside, static_cast<int>(sizeof(kHotspotsPalaceOutside) / sizeof(HotspotRect))},
    {42, kHotspotsPalaceInside, static_cast<int>(sizeof(kHotspotsPalaceInside) / sizeof(HotspotRect))},
};
inline constexpr int kLocationHotspotsCount = static_cast<int>(sizeof(kLocationHotspots) / sizeof(LocationHotspots));

// The table of a location (10..42), or nullptr.
constexpr const LocationHotspots* FindLocationHotspots(int screen) {
    for (const LocationHotspots& location : kLocationHotspots)
        if (location.screen == screen)
            return &location;
    return nullptr;
}
