#include "sound/CQKrachVrw.h"

CQKrachVrw::~CQKrachVrw() = default;

CQKrachEintrag* CQKrachVrw::NeuerEffekt(const CQString& name, double tonhoehe) {
    // An entry of the same name is reused, so callers holding it stay valid.
    auto* eintrag = static_cast<CQKrachEintrag*>(Effekte.Lookup(name));
    if (!eintrag) {
        EigeneEffekte.push_back(std::make_unique<CQKrachEintrag>());
        eintrag = EigeneEffekte.back().get();
        Effekte.SetAt(name, eintrag);
    }
    eintrag->Tonhoehe = tonhoehe;
    if (!eintrag->Klang) eintrag->Klang = new CQKrach;
    return eintrag;
}

void CQKrachVrw::SetzLautstarke(const CQString& name, int32_t lautstaerke) {
    auto* eintrag = static_cast<CQKrachEintrag*>(Effekte.Lookup(name));
    if (eintrag && eintrag->Klang) eintrag->Klang->Lautstaerke = lautstaerke;
}

void CQKrachProtokoll::SpielKrach(const CQString& name, uint8_t spielen) {
    CQString z;
    z.Format("Spiel:%s:%d", name.CStr(), static_cast<int>(spielen));
    Aufrufe.push_back(z);
    auto* eintrag = static_cast<CQKrachEintrag*>(Effekte.Lookup(name));
    if (eintrag && eintrag->Klang && spielen) ++eintrag->Klang->Starts;
}

void CQKrachProtokoll::StoppAlle(bool nurMarkierte, bool aktiveLoeschen) {
    CQString z;
    z.Format("Stopp:%d:%d", nurMarkierte ? 1 : 0, aktiveLoeschen ? 1 : 0);
    Aufrufe.push_back(z);
}

void CQKrachProtokoll::SpielMusik(const CQString& name) {
    CQString z;
    z.Format("Musik:%s", name.CStr());
    Aufrufe.push_back(z);
}

void CQKrachProtokoll::StoppeMusik() {
    Aufrufe.push_back(CQString("StoppeMusik"));
}

void CQKrachProtokoll::SetzLautstarke(const CQString& name, int32_t lautstaerke) {
    CQKrachVrw::SetzLautstarke(name, lautstaerke);
    CQString z;
    z.Format("Laut:%s:%d", name.CStr(), lautstaerke);
    Aufrufe.push_back(z);
}
