#include "bodies/CQAreaBoj.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"

namespace {
constexpr int32_t kStandardDauer = 600;  // frames
constexpr int32_t kEbene = 500;   // drawing plane and layer until the type sets them
constexpr int32_t kLayer = 2102;
}  // namespace

CQAreaBoj::CQAreaBoj(CQTamerixArea* area, const CQPunkt& position, int32_t art, int32_t dauer)
    : lDauer(dauer == 0 ? kStandardDauer : dauer) {
    Init(area, ArtBoj, CQString("BOJE"), 1.0, kEbene, kLayer, 0);
    KlassenName = "CQAreaBoj";
    SetzeName(CQString("BOJE"));
    StoppeBewegung();
    SetzeTypus(art);
    ptPosition = position;
    TrageBojEin();
}

void CQAreaBoj::TrageBojEin() {
    if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->TrageBojEin(this);
}

void CQAreaBoj::SetzeZeile(int32_t i, const CQString& text) {
    if (i < 0 || i >= ZeilenGrenze) return;
    aZeilen[i] = text;
    if (lZeilenZahl < i + 1) lZeilenZahl = i + 1;
}

const CQString& CQAreaBoj::GibZeile(int32_t i) const {
    static const CQString leer;
    return i < 0 || i >= ZeilenGrenze ? leer : aZeilen[i];
}
