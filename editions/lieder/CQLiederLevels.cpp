#include "editions/lieder/CQLiederLevels.h"

#include <iterator>

namespace {

// The score is the bonus points alone: base points and tank reference only
// travel with the level into saves. Levels without a fill function build no
// script, as an unknown number does.
constexpr CQLevelZeile kLevels[] = {
    {1, 0, 100.0, false, &FuelleTamerixLevel_KK1},
    {2, 0, 100.0, false, &FuelleTamerixLevel_KK2},
    {3, 0, 100.0, false, &FuelleTamerixLevel_KK3},
    {4, 0, 100.0, false, &FuelleTamerixLevel_KK4},
    {5, 0, 100.0, false, &FuelleTamerixLevel_KK5},
    {6, 0, 100.0, false, &FuelleTamerixLevel_KK6},
    {7, 0, 100.0, false, &FuelleTamerixLevel_KK7},
    {8, 0, 100.0, false, &FuelleTamerixLevel_KK8},
    {9, 0, 100.0, false, &FuelleTamerixLevel_KK9},
    {10, 0, 100.0, false, &FuelleTamerixLevel_KK10},
    {1001, 0, 0.0, true, &FuelleTamerixLevel_KK1001},
};

}  // namespace

const CQLevelZeile* FindeLiederLevel(int32_t nummer) {
    return FindeLevelZeile(kLevels, std::size(kLevels), nummer);
}
