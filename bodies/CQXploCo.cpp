/*
 * Copies the nine speeds given by the creator and runs them through one field list for both saving
 * and loading, so both sides keep the same order.
 */
#include "bodies/CQXploCo.h"

#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"

CQXploCo::CQXploCo(CQTamerixArea* area, const double (&geschw)[kGeschwAnzahl]) : pArea(area) {
    KlassenName = "CQXploCo";
    for (int i = 0; i < kGeschwAnzahl; ++i) dGeschw[i] = geschw[i];
}

template <class S, class F>
void CQXploCo::Felder(S& s, F&& f) {
    f(s.dGeschw);
}

void CQXploCo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQXploCo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}
