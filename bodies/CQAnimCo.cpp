#include "bodies/CQAnimCo.h"

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"

void CQAnimCoKugExploFE::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    for (int32_t l : {lUrsprungId, lAnzahl, lRest, lLebensDauer, lRingGroesse, lRingIndex, lRingZahl, lStartFrame})
        Schreibe(os, l);
    for (double d : {dRadius, dTraegerRichtung, dTraegerGeschw, dGeschw, dRandGeschw}) Schreibe(os, d);
    ptZentrum.Speichern(os);
    ptPunkt.Speichern(os);
}

void CQAnimCoKugExploFE::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    for (int32_t* l : {&lUrsprungId, &lAnzahl, &lRest, &lLebensDauer, &lRingGroesse, &lRingIndex, &lRingZahl,
                       &lStartFrame})
        Lese(is, *l);
    for (double* d : {&dRadius, &dTraegerRichtung, &dTraegerGeschw, &dGeschw, &dRandGeschw}) Lese(is, *d);
    ptZentrum.Laden(is);
    ptPunkt.Laden(is);
}

CQAnimCo::~CQAnimCo() {
    LoescheListe(aExplo);
    LoescheListe(aExploFI);
    LoescheListe(aExploFE);
    LoescheListe(aTrfrMbl);
    LoescheListe(aTrfrGrv);
}

int32_t CQAnimCo::GibAnzahl() const {
    return static_cast<int32_t>(aExplo.size() + aExploFI.size() + aExploFE.size() + aTrfrMbl.size() +
                                aTrfrGrv.size());
}

void CQAnimCo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    SpeichereListe(os, aExplo);
    SpeichereListe(os, aExploFI);
    SpeichereListe(os, aExploFE);
    SpeichereListe(os, aTrfrMbl);
    SpeichereListe(os, aTrfrGrv);
    Schreibe(os, lZyklus);
    Schreibe(os, lLetzteLuecke);
}

void CQAnimCo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    LadeListe(is, aExplo);
    LadeListe(is, aExploFI);
    LadeListe(is, aExploFE);
    LadeListe(is, aTrfrMbl);
    LadeListe(is, aTrfrGrv);
    Lese(is, lZyklus);
    Lese(is, lLetzteLuecke);
}
