#include "tasks/CQAfgb_Noten.h"

#include <string>

#include "base/CQBinStream.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

CQTxMusik* AfgbNotenSpieler(const CQMobile* besitzer) {
    CQTamerixWelt* welt = besitzer ? besitzer->HolWelt() : nullptr;
    return welt ? welt->HolMusik() : nullptr;
}

CQString AktiviereNaechsteNote(const CQString& melodie) {
    std::string t = melodie.GibText();
    const std::size_t i = t.find('?');
    if (i == std::string::npos) return melodie;
    t.erase(i, 1);
    const std::size_t j = t.find('!', i);
    if (j != std::string::npos) t[j] = '?';
    return CQString(t);
}

// ------------------------------------------------------------- SPIELNOTE

void CQAfgb_SpielNote::Initialisiere() {
    KlassenName = "CQAfgb_SpielNote";
    Kennwort = "SpielNote";
    Art = ArtSpielNote;
    Note.Empty();
    Aktiv = 1;
}

void CQAfgb_SpielNote::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Note.Speichern(os);
}

void CQAfgb_SpielNote::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Note.Laden(is);
}

void CQAfgb_SpielNote::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) musik->SpielNotenName(Note);
    SchrittFertig();
}

// ------------------------------------------------------------ SPIELNOTEN

void CQAfgb_SpielNoten::Initialisiere() {
    KlassenName = "CQAfgb_SpielNoten";
    Kennwort = "SpielNoten";
    Art = ArtSpielNoten;
    Noten.Empty();
    NotenPunkt = CQPunkt();
    ZeitWert = 0.0;
    ZahlA = 0;
    ZahlB = 0;
    Takt = 0;
    TaktStart = 0;
    Aktiv = 1;
}

void CQAfgb_SpielNoten::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Noten.Speichern(os);
    NotenPunkt.Speichern(os);
    Schreibe(os, ZeitWert);
    Schreibe(os, ZahlA);
    Schreibe(os, ZahlB);
    Schreibe(os, Takt);
    Schreibe(os, TaktStart);
}

void CQAfgb_SpielNoten::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Noten.Laden(is);
    NotenPunkt.Laden(is);
    Lese(is, ZeitWert);
    Lese(is, ZahlA);
    Lese(is, ZahlB);
    Lese(is, Takt);
    Lese(is, TaktStart);
}

void CQAfgb_SpielNoten::Neustart() {
    Takt = TaktStart;
    Aktiv = 1;
}

void CQAfgb_SpielNoten::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    // An interval of 0 or below waits for a restart.
    if (Takt < 1) return;
    CQTamerixWelt* welt = besitzer->HolWelt();
    const uint32_t frame = welt ? welt->lSpielFrames : 0u;
    if (frame % static_cast<uint32_t>(Takt) != 0) return;
    if (CQTxMusik* musik = AfgbNotenSpieler(besitzer))
        musik->SetzeMelodie(NotenPunkt, ZahlB, ZahlA, ZeitWert, Noten, Takt);
    // A short interval sets the melody once, not every frame or two.
    if (Takt < 3) Takt = 0;
    SchrittFertig();
}

// --------------------------------------------------------- SPIELNOTENADD

void CQAfgb_SpielNotenAdd::Initialisiere() {
    KlassenName = "CQAfgb_SpielNotenAdd";
    Kennwort = "SpielNotenAdd";
    Art = ArtSpielNotenAdd;
    Noten.Empty();
    Aktiv = 1;
}

void CQAfgb_SpielNotenAdd::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Noten.Speichern(os);
}

void CQAfgb_SpielNotenAdd::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Noten.Laden(is);
}

void CQAfgb_SpielNotenAdd::Ausfuhren(CQMobile* besitzer) {
    if (besitzer) {
        if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) NotenZerlegen(musik, Noten);
    }
    SchrittFertig();
}

// ------------------------------------------- SPIELNOTENWIEDER and ...ADD

void CQAfgb_SpielNotenWieder::Initialisiere() {
    KlassenName = "CQAfgb_SpielNotenWieder";
    Kennwort = "SpielNotenWieder";
    Art = ArtSpielNotenWieder;
    Wiederholung = 0;
    Aktiv = 1;
}

void CQAfgb_SpielNotenWieder::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, Wiederholung);
}

void CQAfgb_SpielNotenWieder::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, Wiederholung);
}

void CQAfgb_SpielNotenWieder::Ausfuhren(CQMobile* besitzer) {
    if (besitzer) {
        if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) musik->Wiederholung = Wiederholung;
    }
    SchrittFertig();
}

void CQAfgb_SpielNotenWiederAdd::Initialisiere() {
    KlassenName = "CQAfgb_SpielNotenWiederAdd";
    Kennwort = "SpielNotenWiederAdd";
    Art = ArtSpielNotenWiederAdd;
    Wiederholung = 0;
    Aktiv = 1;
}

void CQAfgb_SpielNotenWiederAdd::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, Wiederholung);
}

void CQAfgb_SpielNotenWiederAdd::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, Wiederholung);
}

void CQAfgb_SpielNotenWiederAdd::Ausfuhren(CQMobile* besitzer) {
    if (besitzer) {
        if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) {
            // No limit: the sum wraps in 32 bits.
            const uint32_t summe = static_cast<uint32_t>(musik->Wiederholung) + static_cast<uint32_t>(Wiederholung);
            musik->Wiederholung = static_cast<int32_t>(summe);
        }
    }
    SchrittFertig();
}

// -------------------------------------------------- SPIELNOTENAKTIVIERUNG

void CQAfgb_SpielNotenAktivierung::Initialisiere() {
    KlassenName = "CQAfgb_SpielNotenAktivierung";
    Kennwort = "SpielNotenAktivierung";
    Art = ArtSpielNotenAktivierung;
    Noten.Empty();
    Aktiv = 1;
}

void CQAfgb_SpielNotenAktivierung::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Noten.Speichern(os);
}

void CQAfgb_SpielNotenAktivierung::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Noten.Laden(is);
}

void CQAfgb_SpielNotenAktivierung::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) musik->Melodie = AktiviereNaechsteNote(musik->Melodie);
    SchrittFertig();
}
