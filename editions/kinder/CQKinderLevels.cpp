/*
 * Maps a level number to the function that fills the level and to the score values kept with it.
 * FindeKinderLevel passes the constant table and its length to the shared search, and the caller
 * runs the fill function from the row it gets back. The functions are declared in the header, so
 * the table can take their addresses wherever their bodies stand. Nothing here changes at run
 * time.
 */
#include "editions/kinder/CQKinderLevels.h"

#include <iterator>

namespace {

// The number is stored in the row and not derived from its position: 1001 sits at index 30, right
// after level 30. It is also the one row with true and with zero score values. A new level needs a
// row here and a declaration in the header.
constexpr CQLevelZeile kLevels[] = {
    {1, 100, 100.0, false, &FuelleTamerixLevel_K1},
    {2, 150, 100.0, false, &FuelleTamerixLevel_K2},
    {3, 150, 100.0, false, &FuelleTamerixLevel_K3},
    {4, 400, 100.0, false, &FuelleTamerixLevel_K4},
    {5, 150, 100.0, false, &FuelleTamerixLevel_K5},
    {6, 240, 100.0, false, &FuelleTamerixLevel_K6},
    {7, 240, 100.0, false, &FuelleTamerixLevel_K7},
    {8, 280, 100.0, false, &FuelleTamerixLevel_K8},
    {9, 15000, 100.0, false, &FuelleTamerixLevel_K9},
    {10, 10000, 100.0, false, &FuelleTamerixLevel_K10},
    {11, 300, 100.0, false, &FuelleTamerixLevel_K11},
    {12, 300, 100.0, false, &FuelleTamerixLevel_K12},
    {13, 300, 100.0, false, &FuelleTamerixLevel_K13},
    {14, 500, 100.0, false, &FuelleTamerixLevel_K14},
    {15, 500, 100.0, false, &FuelleTamerixLevel_K15},
    {16, 500, 100.0, false, &FuelleTamerixLevel_K16},
    {17, 600, 100.0, false, &FuelleTamerixLevel_K17},
    {18, 2000, 100.0, false, &FuelleTamerixLevel_K18},
    {19, 10000, 100.0, false, &FuelleTamerixLevel_K19},
    {20, 25000, 100.0, false, &FuelleTamerixLevel_K20},
    {21, 500, 100.0, false, &FuelleTamerixLevel_K21},
    {22, 1000, 100.0, false, &FuelleTamerixLevel_K22},
    {23, 1000, 100.0, false, &FuelleTamerixLevel_K23},
    {24, 1000, 100.0, false, &FuelleTamerixLevel_K24},
    {25, 2500, 100.0, false, &FuelleTamerixLevel_K25},
    {26, 1000, 100.0, false, &FuelleTamerixLevel_K26},
    {27, 1000, 100.0, false, &FuelleTamerixLevel_K27},
    {28, 10000, 100.0, false, &FuelleTamerixLevel_K28},
    {29, 20000, 100.0, false, &FuelleTamerixLevel_K29},
    {30, 25000, 100.0, false, &FuelleTamerixLevel_K30},
    {1001, 0, 0.0, true, &FuelleTamerixLevel_K1001},
};

}  // namespace

const CQLevelZeile* FindeKinderLevel(int32_t nummer) {
    return FindeLevelZeile(kLevels, std::size(kLevels), nummer);
}

// Counts rows, the end level included, so the result is 31 and not the highest number. A loop from
// 1 to this count would ask for level 31, which has no row, and would miss 1001.
int32_t KinderLevelZahl() { return static_cast<int32_t>(std::size(kLevels)); }

// Stand-ins for the levels without a script yet: they append no line, so
// the world looks for a level file of the level's name.
void FuelleTamerixLevel_K12(CQLevelSpiel&) {}
// The body may be empty but has to exist, because the table takes the function's address.
void FuelleTamerixLevel_K13(CQLevelSpiel&) {}
void FuelleTamerixLevel_K14(CQLevelSpiel&) {}
void FuelleTamerixLevel_K15(CQLevelSpiel&) {}
void FuelleTamerixLevel_K16(CQLevelSpiel&) {}
void FuelleTamerixLevel_K17(CQLevelSpiel&) {}
void FuelleTamerixLevel_K18(CQLevelSpiel&) {}
void FuelleTamerixLevel_K19(CQLevelSpiel&) {}
void FuelleTamerixLevel_K20(CQLevelSpiel&) {}
void FuelleTamerixLevel_K21(CQLevelSpiel&) {}
void FuelleTamerixLevel_K22(CQLevelSpiel&) {}
void FuelleTamerixLevel_K23(CQLevelSpiel&) {}
void FuelleTamerixLevel_K24(CQLevelSpiel&) {}
void FuelleTamerixLevel_K25(CQLevelSpiel&) {}
void FuelleTamerixLevel_K26(CQLevelSpiel&) {}
void FuelleTamerixLevel_K27(CQLevelSpiel&) {}
void FuelleTamerixLevel_K28(CQLevelSpiel&) {}
void FuelleTamerixLevel_K29(CQLevelSpiel&) {}
void FuelleTamerixLevel_K30(CQLevelSpiel&) {}
