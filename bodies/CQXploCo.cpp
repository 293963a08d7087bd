#include "bodies/CQXploCo.h"

#include "base/CQBinStream.h"

CQXploCo::CQXploCo(CQTamerixArea* area, const double (&geschw)[kGeschwAnzahl]) : pArea(area) {
    KlassenName = "CQXploCo";
    for (int i = 0; i < kGeschwAnzahl; ++i) dGeschw[i] = geschw[i];
}

void CQXploCo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    for (double d : dGeschw) Schreibe(os, d);
}

void CQXploCo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    for (double& d : dGeschw) Lese(is, d);
}
