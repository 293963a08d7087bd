#include "bodies/CQAreaGrv.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQLandung.h"

namespace {
constexpr int32_t kEbene = 500;   // drawing plane and layer until the type sets them
constexpr int32_t kLayer = 2102;
}  // namespace

CQAreaGrv::CQAreaGrv(CQTamerixArea* area, const CQString& typName, double radius, double dichte)
    : dDichte(dichte) {
    Init(area, ArtGrv, typName, 1.0, kEbene, kLayer, 0);
    KlassenName = "CQAreaGrv";
    SetzeName(typName);
    StoppeBewegung();
    SetzeTypus(0);
    if (radius > 0.0) SetzeRadius(radius);
    TrageGrvEin();
}

CQAreaGrv::~CQAreaGrv() { delete pLandung; }

void CQAreaGrv::TrageGrvEin() {
    if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->TrageGrvEin(this);
}

int32_t CQAreaGrv::LoescheKollisionsZustand() {
    CQMobile::LoescheKollisionsZustand();
    bFragmentAnfrage = 0;
    bSchluckAnfrage = 0;
    bGefangen = 0;
    lAbsorbiertGrv = 0;
    lAbsorbiertMbl = 0;
    return 0;
}

bool CQAreaGrv::Landung(CQAreaMbl* mbl, bool abheben) {
    if (!mbl) return false;
    if (abheben) return pLandung && pLandung->Entferne(mbl);
    // Tankers never land.
    if (mbl->GibTypus() >= 1014 && mbl->GibTypus() <= 1016) return false;
    if (!pLandung) pLandung = new CQLandung();
    pLandung->SetzBesitzer(this);
    return pLandung->Aufnehmen(mbl);
}
