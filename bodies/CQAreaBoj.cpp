#include "bodies/CQAreaBoj.h"

namespace {
constexpr int32_t kStandardDauer = 600;  // frames
}  // namespace

CQAreaBoj::CQAreaBoj(CQTamerixArea* area, const CQPunkt& position, int32_t art, int32_t dauer)
    : CQMobile(area, ArtBoj, art, false), lDauer(dauer == 0 ? kStandardDauer : dauer) {
    KlassenName = "CQAreaBoj";
    sName = "BOJE";
    ptPosition = position;
    TrageBojEin();
}

void CQAreaBoj::TrageBojEin() {}
