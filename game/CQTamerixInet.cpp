#include "game/CQTamerixInet.h"

int32_t CQTamerixInet::HoleHighScoreTabelle(std::vector<CQString>&, int32_t, const CQString&) {
    return 0;
}
