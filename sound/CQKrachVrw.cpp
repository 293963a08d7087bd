#include "sound/CQKrachVrw.h"

// Placeholder bodies: the manager plays nothing until its loading lands.

CQKrachVrw::CQKrachVrw() : Ordner("./") {
    KlassenName = "CQKrachVrw";
    Eingeschaltet = KrachAn ? 1 : 0;
}

CQKrachVrw::~CQKrachVrw() { LoescheEintraege(); }

void CQKrachVrw::LoescheEintraege() {
    if (Spielliste) Spielliste->RemoveAll();
    for (const auto& paar : Eintraege) delete static_cast<KrachEintrag*>(paar.second);
    Eintraege.RemoveAll();
}

bool CQKrachVrw::LadeKrachListe(const CQString& ordner, int32_t& /*startNummer*/) {
    Ordner = ordner;
    AllesGeladen = 0;
    return false;
}

void CQKrachVrw::SpielKrach(const CQString& /*name*/, bool /*start*/) {}
void CQKrachVrw::StoppAlle(bool /*nurMarkierte*/, bool /*aktiveLoeschen*/) {}
void CQKrachVrw::StoppeMusik() { StoppAlle(false, true); }
void CQKrachVrw::SpielMusik(const CQString& /*name*/) {}
void CQKrachVrw::MusikWeiter() {}
void CQKrachVrw::SetzLautstarke(const CQString& /*name*/, double /*lautstaerke*/) {}
void CQKrachVrw::SetzLautstarkeAlle(double /*lautstaerke*/) {}
void CQKrachVrw::SetzeKlang(const CQString& /*name*/, double /*lautstaerke*/, double /*tonhoehe*/) {}

KrachEintrag* CQKrachVrw::HolEintrag(const CQString& name) const {
    return static_cast<KrachEintrag*>(Eintraege.Lookup(name));
}

void CQKrachVrw::SchaltAnAus() {
    if (Eingeschaltet && AllesGeladen) {
        StoppAlle(false, false);
        Eingeschaltet = 0;
    } else {
        Eingeschaltet = 1;
        MusikWeiter();
    }
}

void CQKrachVrw::Speichern(CQBinOStream& /*os*/) const {}
void CQKrachVrw::Laden(CQBinIStream& /*is*/) {}
