/*
 * Keeps the levels in one constant table that both the search by number and the count read, so a
 * new row reaches both at once.
 */
#include "editions/bahn/CQBahnLevels.h"

#include <iterator>

namespace {

// Levels 1 to 10 chain by their next-level lines; the end level follows 10.
constexpr CQLevelZeile kLevels[] = {
    {1, 2500, 200.0, false, &FuelleTamerixLevel_1},
    {2, 5000, 200.0, false, &FuelleTamerixLevel_2},
    {3, 1750, 200.0, false, &FuelleTamerixLevel_3},
    {4, 3000, 200.0, false, &FuelleTamerixLevel_4},
    {5, 6000, 200.0, false, &FuelleTamerixLevel_5},
    {6, 3000, 200.0, false, &FuelleTamerixLevel_6},
    {7, 3000, 200.0, false, &FuelleTamerixLevel_7},
    {8, 6000, 200.0, false, &FuelleTamerixLevel_8},
    {9, 2500, 0.0, false, &FuelleTamerixLevel_9},
    {10, 7200, 0.0, false, &FuelleTamerixLevel_10},
    {1001, 0, 0.0, true, &FuelleTamerixLevel_1001},
};

}  // namespace

const CQLevelZeile* FindeBahnLevel(int32_t nummer) {
    return FindeLevelZeile(kLevels, std::size(kLevels), nummer);
}

// Counts the end level too: ten playing rows plus 1001 give 11, so the result is not the highest
// level number.
int32_t BahnLevelZahl() { return static_cast<int32_t>(std::size(kLevels)); }
