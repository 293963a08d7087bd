/*
 * Holds the music pieces, the note instrument and the current melody. The constructor makes the
 * instrument before it looks for the music folder, so notes do not depend on the pieces.
 * SpielAufnahme switches between pausing and playing the recorded melody, and one field list
 * serves both saving and loading.
 */
#include <algorithm>
#include <string>

#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQStdioFile.h"
#include "base/Ganzzahl.h"
#include "base/Konstanten.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

CQTxMusik::CQTxMusik() {
    KlassenName = "CQTxMusik";
    Instrument = new CQMusik(CQString("Klavier"));
    if (!DateiExistiert(KlangOrdner + "/_QMusik/LeierMusik05.ogg")) return;
    AllesGeladen = 0;
    for (const char* name : {"LeierMusik05", "LeierMusik08", "LeierMusik19", "LeierMusik21"})
        Namen.emplace_back(name);
    // No piece starts: the music is started from outside.
    DekodiertBeimSpielen = true;
    int32_t start = 0;
    LadeKrachListe(CQString("/_QMusik"), start);
}

CQTxMusik::~CQTxMusik() { delete Instrument; }

// Takes ownership of the pointer. Setting the current instrument again must do nothing, or it
// would be deleted while still in use.
void CQTxMusik::SetzeInstrument(CQMusik* instrument) {
    if (instrument == Instrument) return;
    delete Instrument;
    Instrument = instrument;
}

namespace {
// A new instrument unless the current one is already the named one.
void WaehleInstrument(CQTxMusik& musik, const char* name) {
    const CQMusik* jetzt = musik.HolInstrument();
    if (jetzt && jetzt->InstrumentName.EqualsNoCase(CQString(name))) return;
    // Drops the old instrument first, so the two do not exist side by side and the pointer is null
    // while the new one is built.
    musik.SetzeInstrument(nullptr);
    musik.SetzeInstrument(new CQMusik(CQString(name)));
}
}  // namespace

void CQTxMusik::WaehleKlavier() { WaehleInstrument(*this, "Klavier"); }
void CQTxMusik::WaehleSinus() { WaehleInstrument(*this, "Sinus"); }

void CQTxMusik::SpielNotenName(const CQString& name) {
    const int32_t index = NotenIndex(name);
    // NotenIndex reports a name that is no note as 98 or 147, and both end here.
    if (index >= CQMusik::BankGroesse) return;
    if (CQMusik* instrument = GeladenesInstrument(this)) instrument->SpielNote(index, true, false);
}

void CQTxMusik::SetzeMelodie(const CQPunkt& punkt, int32_t takte, int32_t schlaege, double schrittweite,
                             const CQString& melodie, int32_t wiederholung) {
    NotenPunkt = punkt;
    Takte = takte;
    Schlaege = schlaege;
    Schrittweite = schrittweite;
    Wiederholung = wiederholung;
    // "X" keeps the melody but has already taken over the place and measures; "NurKlavier" puts
    // the recording in its place.
    if (melodie == CQString("X")) return;
    Melodie = melodie == CQString("NurKlavier") ? Aufnahme : melodie;
}

void CQTxMusik::SpielAufnahme(CQTamerixWelt* welt) {
    if (!welt || welt->GibSpielModus() != CQTamerixWelt::ModusNotenSpiel) return;
    CQTxKrach* krach = welt->HolKrach();
    // While the game runs, the call pauses it, stops both sound lists and clears the melody; only
    // a call during the pause goes on to play.
    if (!welt->IstPauseOhneSchritte()) {
        welt->SetzPause(true);
        if (krach) krach->StoppAlle(true, false);
        StoppAlle(true, false);
        Wiederholung = 0;
        Melodie.Empty();
        welt->ErneuereBefehle();
        return;
    }
    welt->SetzPause(false);
    if (krach) krach->MusikWeiter();
    MusikWeiter();
    // Ten quarters count 20 in the last drawing and give 20 / 2 * 20 + 50 = 250 frames.
    Wiederholung = Plus32(Mal32(NotenZahl / 2, 20), 50);
    welt->lSpielFrames = 1;
    std::string ohneMarken = Aufnahme.GibText();
    // PlaneMelodie needs the digit in front: "?4C" would become a whole note named "?4C".
    ohneMarken.erase(std::remove(ohneMarken.begin(), ohneMarken.end(), '?'), ohneMarken.end());
    Melodie = CQString(ohneMarken);
    PlaneMelodie(welt, Melodie);
}

// The step width is in the record twice; the second one is the one kept.
template <class S, class F>
void CQTxMusik::Felder(S& s, F&& f) {
    // This order is the layout of the saved record; moving a line makes existing saves unreadable.
    f(s.NotenPunkt);
    f(s.Melodie);
    f(s.Aufnahme);
    f(s.Schrittweite);
    f(s.Takte);
    f(s.Schlaege);
    f(s.Schrittweite);
    f(s.Wiederholung);
    f(s.NotenZahl);
}

void CQTxMusik::Speichern(CQBinOStream& os) const {
    CQKrachVrw::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQTxMusik::Laden(CQBinIStream& is) {
    CQKrachVrw::Laden(is);
    Felder(*this, FeldLeser{is});
}
