#include "physics/CQMobGeo.h"

#include "area/CQTamerixArea.h"
#include "base/CQBinStream.h"

namespace {
// Ids above this come from the reusing counter and go back to the field.
constexpr uint32_t kFreigabeAb = 655604;
}  // namespace

CQMobGeo::CQMobGeo(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite)
    : pArea(area), lArt(art), lTypus(typus) {
    KlassenName = "CQMobGeo";
    Init(sprite);
}

CQMobGeo::~CQMobGeo() {
    if (pArea != nullptr && lId > kFreigabeAb) pArea->GibIdFrei(lId);
}

void CQMobGeo::Init(bool sprite) {
    if (pArea == nullptr) return;
    lId = sprite ? pArea->HolNeueObjektId() : pArea->HolNeueId();
}

void CQMobGeo::SetzeExodus(bool an) {
    bExodus = an ? 1 : 0;
}

void CQMobGeo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, lId);
    Schreibe(os, lArt);
    Schreibe(os, lTypus);
    sName.Speichern(os);
    Schreibe(os, lGelandetAuf);
    Schreibe(os, bExodus);
    Schreibe(os, bExodusion);
    Schreibe(os, bZerstoert);
    Schreibe(os, bGezeigt);
    Schreibe(os, bAktivSchalter);
}

void CQMobGeo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Lese(is, lId);
    Lese(is, lArt);
    Lese(is, lTypus);
    sName.Laden(is);
    Lese(is, lGelandetAuf);
    Lese(is, bExodus);
    Lese(is, bExodusion);
    Lese(is, bZerstoert);
    Lese(is, bGezeigt);
    Lese(is, bAktivSchalter);
}
