#include "craft/CQAreaMbl.h"

#include "base/CQBinStream.h"

CQAreaMbl::CQAreaMbl(CQTamerixArea* area, int32_t partei, const CQString& typName)
    : CQMobile(area, ArtMbl, 0, false), lPartei(partei) {
    KlassenName = "CQAreaMbl";
    sName = typName;
    TrageMblEin();
}

void CQAreaMbl::TrageMblEin() {}

void CQAreaMbl::Speichern(CQBinOStream& os) const {
    CQMobile::Speichern(os);
    Schreibe(os, lPartei);
    Schreibe(os, bAreaMobil);
}

void CQAreaMbl::Laden(CQBinIStream& is) {
    CQMobile::Laden(is);
    Lese(is, lPartei);
    Lese(is, bAreaMobil);
}
