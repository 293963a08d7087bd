/*
 * Lets script tasks change the world's music player: each run fetches the player through
 * AfgbNotenSpieler, applies one change and finishes. A missing player does not hold up the task
 * list, because the step finishes without it. The task that sets the melody may first wait for a
 * matching frame. Nothing is kept between runs but the tasks' own fields; the melody and its
 * repeat value live in the player.
 */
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

// For example "a?b!c!" becomes "ab?c!". With no "!" left behind the marker it is just removed, and
// later calls then return the text unchanged.
CQString AktiviereNaechsteNote(const CQString& melodie) {
    std::string t = melodie.GibText();
    const std::size_t i = t.find('?');
    if (i == std::string::npos) return melodie;
    t.erase(i, 1);
    // The erase moved the rest down by one, so i is already the first character behind the old
    // marker.
    const std::size_t j = t.find('!', i);
    if (j != std::string::npos) t[j] = '?';
    return CQString(t);
}

// ------------------------------------------------------------- SPIELNOTE

void CQAfgb_SpielNote::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) musik->SpielNotenName(Note);
    SchrittFertig();
}

// ------------------------------------------------------------ SPIELNOTEN

void CQAfgb_SpielNoten::Neustart() {
    // Ausfuhren may have set Takt to 0, which would block every later run.
    Takt = TaktStart;
    Aktiv = 1;
}

void CQAfgb_SpielNoten::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    // An interval of 0 or below waits for a restart.
    if (Takt < 1) return;
    CQTamerixWelt* welt = besitzer->HolWelt();
    const uint32_t frame = welt ? welt->lSpielFrames : 0u;
    // With Takt 30, a task reached in frame 95 waits until frame 120. Without a world the frame
    // counts as 0, which passes at once.
    if (frame % static_cast<uint32_t>(Takt) != 0) return;
    if (CQTxMusik* musik = AfgbNotenSpieler(besitzer))
        musik->SetzeMelodie(NotenPunkt, ZahlB, ZahlA, ZeitWert, Noten, Takt);
    // A short interval sets the melody once, not every frame or two.
    if (Takt < 3) Takt = 0;
    SchrittFertig();
}

// --------------------------------------------------------- SPIELNOTENADD

void CQAfgb_SpielNotenAdd::Ausfuhren(CQMobile* besitzer) {
    if (besitzer) {
        if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) NotenZerlegen(musik, Noten);
    }
    SchrittFertig();
}

// ------------------------------------------- SPIELNOTENWIEDER and ...ADD

void CQAfgb_SpielNotenWieder::Ausfuhren(CQMobile* besitzer) {
    if (besitzer) {
        if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) musik->Wiederholung = Wiederholung;
    }
    SchrittFertig();
}

void CQAfgb_SpielNotenWiederAdd::Ausfuhren(CQMobile* besitzer) {
    if (besitzer) {
        if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) {
            // No limit: the sum wraps in 32 bits.
            const uint32_t summe = static_cast<uint32_t>(musik->Wiederholung) + static_cast<uint32_t>(Wiederholung);
            // The sum is formed unsigned because signed overflow is undefined; a negative step
            // still lowers the value, as 5 and -2 give 3.
            musik->Wiederholung = static_cast<int32_t>(summe);
        }
    }
    SchrittFertig();
}

// -------------------------------------------------- SPIELNOTENAKTIVIERUNG

void CQAfgb_SpielNotenAktivierung::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    if (CQTxMusik* musik = AfgbNotenSpieler(besitzer)) musik->Melodie = AktiviereNaechsteNote(musik->Melodie);
    SchrittFertig();
}
