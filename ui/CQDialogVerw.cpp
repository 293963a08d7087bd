/*
 * Runs a level dialog frame by frame as a small state machine whose state is the text under
 * "DIALOG" in the variable map. "WARTEND" waits for the start, "AKTIV" shows the window and its
 * rows, and "FERTIG" makes the next call of DialogAblauf close the dialog. The map is also the
 * channel for results: the closing step reads the answers from it and passes them to the world.
 * Pause and pointer state saved by StarteDialog is what BeendeDialog gives back.
 */
#include "ui/CQDialogVerw.h"

#include <algorithm>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "area/CQwKmmnds.h"
#include "base/CQArchivHilfen.h"
#include "base/Ganzzahl.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQCursor.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "ui/CQBefehle.h"
#include "ui/CQKmmndSpielPause.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTxCursor.h"

namespace {

// Pointer shown for a dialog that starts while it is hidden.
constexpr int32_t kCursorHammer = 22;

CQString Wert(const CQMapStringToString& v, const char* schluessel) {
    CQString w;
    v.Lookup(schluessel, w);
    return w;
}

// The player's engine tank holds more than a tenth of its capacity.
bool TankUeberZehntel(CQTamerixWelt* welt) {
    // Each link of this chain may be null, and a play field of another class fails the cast; all
    // these cases count as a tank that is not full enough.
    auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    CQTamerixAreaObj* objekte = area ? area->HolAreaObj() : nullptr;
    CQAreaMbl* mobil = objekte ? objekte->HolAreaMobil() : nullptr;
    const CQAreaMblTreibWerk* werk = mobil ? mobil->GibTreibWerk() : nullptr;
    if (!werk) return false;
    const double kapazitaet = werk->GibTank()->GibKapazitaet();
    // The capacity test guards the division. With a capacity of 50, a content of 6 gives 0.12 and
    // passes, while 5 gives 0.1 and does not.
    return kapazitaet > 0.0 && werk->GibTank()->GibInhalt() / kapazitaet > 0.1;
}

// The level has ended, solved or not, for the windows that wait for it.
bool NachLevelEnde(CQTamerixWelt* welt, int32_t start) {
    if (start != CQDialogVerw::StartNachErfolg && start != CQDialogVerw::StartNachMisserfolg) return false;
    const CQLevelFertig* fertig = welt->HolSpielFeld() ? welt->HolSpielFeld()->HolLevelFertig() : nullptr;
    if (!fertig || !fertig->IstBeendet()) return false;
    // Both sides are booleans: a failed end gives false, which matches only the start value for
    // failure.
    return fertig->IstErfolg() == (start == CQDialogVerw::StartNachErfolg);
}

}  // namespace

void CQDialogVerw::Add(CQDialog* element) {
    if (element) Elemente.push_back(element);
}

CQDialog* CQDialogVerw::NeuerSchalter(const CQString& text, const CQString& variable, const CQString& wert) {
    CQDialog* e = new CQDialogSchalter(text, variable, wert);
    Add(e);
    return e;
}

CQDialog* CQDialogVerw::NeuesLernen(const CQString& frage, const CQString& muster, const CQString& limit,
                                    const CQString& variable, int32_t laenge) {
    CQDialog* e = new CQDialogLernen(frage, muster, limit, variable, laenge);
    Add(e);
    return e;
}

CQDialog* CQDialogVerw::NeuesOk() {
    CQDialog* e = new CQDialogOk(220);
    Add(e);
    return e;
}

void CQDialogVerw::Leere() { LoescheListe(Elemente); }

// Needed after loading and after adding elements, since neither the record nor Add supplies a
// world. While the window has none, DialogAblauf returns without running anything.
void CQDialogVerw::SetzWelt(CQTamerixWelt* welt) {
    for (CQDialog* e : Elemente)
        if (e) e->SetzWelt(welt);
}

bool CQDialogVerw::IstFertig(const CQMapStringToString& variablen) {
    return Wert(variablen, "DIALOG").GibText() == "FERTIG";
}

bool CQDialogVerw::DialogAblauf(uint32_t frame, CQMapStringToString* variablen) {
    if (Elemente.empty() || !variablen) return false;
    CQMapStringToString& v = *variablen;
    const CQString zustand = Wert(v, "DIALOG");
    // A list from a damaged save may lack its window: nothing to run then.
    CQDialogFenster* fenster = dynamic_cast<CQDialogFenster*>(Elemente.front());
    CQTamerixWelt* welt = fenster ? fenster->GibWelt() : nullptr;
    if (!welt) return false;

    // Return at once after closing: a window without a repeat interval has gone with the list, so
    // fenster must not be used again.
    if (zustand.GibText() == "FERTIG") {
        BeendeDialog(*fenster, v);
        return false;
    }

    if (GibEdition().MitProblemDialog() && welt->bSpielGestartet &&
        fenster->Titel.EqualsNoCase("Problem") && welt->lLevelGruppe == 2 &&
        welt->lLevelNummer == 17 && TankUeberZehntel(welt)) {
        v.SetAt("DIALOG", "FERTIG");
        return false;
    }

    // The cast makes a negative start unreachable by frame count: -1 becomes 4294967295.
    const bool faellig = frame >= static_cast<uint32_t>(fenster->StartFrame) ||
                         NachLevelEnde(welt, fenster->StartFrame);
    if (!faellig) return false;

    // A task dialog is not shown again in a level that was solved before.
    const CQSpieler* spieler = welt->HolSpieler();
    // Eight characters cover the prefix with its colon, so "Aufgabe: Haus" matches and "Aufgaben"
    // does not. The state stays untouched, so the test repeats on later frames.
    if (spieler && spieler->GibGeloest(welt->lLevelNummer) != 0 && fenster->Titel.Left(8).GibText() == "Aufgabe:")
        return false;

    // Only the waiting state triggers the start actions, which switch it to "AKTIV", so they run
    // once per showing. The window steps before the rows because these are placed from its current
    // position.
    if (zustand.GibText() == "WARTEND") StarteDialog(*fenster, v);
    fenster->Schritt(v);
    ZeigeZeilen(*fenster, v);
    return true;
}

void CQDialogVerw::StarteDialog(CQDialogFenster& fenster, CQMapStringToString& v) {
    CQTamerixWelt* welt = fenster.GibWelt();
    v.SetAt("DIALOG", "AKTIV");
    // Read before the pause is changed below, or the old state would be lost. A "PAUSE" value
    // other than "TRUE" or "FALSE" leaves the pause alone.
    PauseWarAn = welt->IstPauseOhneSchritte();
    const CQString pause = Wert(v, "PAUSE");
    welt->lSpielModus = CQWeltZustand::ModusDialog;
    if (!PauseWarAn && pause.GibText() == "TRUE")
        welt->SetzPause(true);
    else if (PauseWarAn && pause.GibText() == "FALSE")
        welt->SetzPause(false);
    // While a nonzero id is held, neither it nor MausWarSichtbar is taken again.
    if (GemerkterCursor == 0) {
        CQMausImSpiel* maus = welt->HolBefehle() ? welt->HolBefehle()->GibMaus() : nullptr;
        GemerkterCursor = maus ? maus->Cursor : 0;
        MausWarSichtbar = welt->bMausAn;
        if (!welt->bMausAn) {
            CQSfmlWindow* f = welt->GibFenster();
            if (f && f->Cursor) f->Cursor->SetzCursor(kCursorHammer);
            welt->ZeigMaus(true);
        }
    }
    v.SetAt("OKBUTTON", fenster.OkFrei ? "TRUE" : "FALSE");
}

void CQDialogVerw::BeendeDialog(CQDialogFenster& fenster, CQMapStringToString& v) {
    CQTamerixWelt* welt = fenster.GibWelt();
    // Copied because the window may be deleted below; from then on only welt and v are used.
    const int32_t abstand = fenster.WiederholAbstand;
    // Counts from the planned start, not from the closing: start 300 with interval 500 gives 800,
    // even when the player closes later.
    if (abstand != 0) fenster.StartFrame = Plus32(fenster.StartFrame, abstand);
    if (MausWarSichtbar) {
        if (welt->pCursor) welt->pCursor->SetzCursor(GemerkterCursor);
        welt->ZeigMaus(true);
    } else {
        GemerkterCursor = 0;
        if (welt->pCursor) welt->pCursor->SetzCursor(0);
        welt->ZeigMaus(false);
    }
    // The window goes with the list.
    if (abstand == 0)
        Leere();
    else
        v.SetAt("DIALOG", "WARTEND");

    // Empty answers leave the world's values unchanged. "0" selects the "Sie" text, any other
    // answer the "Du" text.
    const CQString anrede = Wert(v, "ANREDE");
    if (anrede.GetLength() > 0)
        welt->sAnrede = anrede.GibText() == "0" ? welt->HolText("00005", "Sie") : welt->HolText("00007", "Du");
    const CQString name = Wert(v, "SPIELERNAME");
    if (name.GetLength() > 0) welt->SetzSpielerName(name);
    const CQString wiederholung = Wert(v, "WIEDERHOLUNG");
    if (wiederholung.GetLength() > 0) welt->SetzWiederholung(wiederholung);
    // The pause returns through a queued command carrying the state saved at the start, whatever
    // the dialog set meanwhile.
    if (CQwKmmnds* kommandos = welt->HolKommandos()) {
        auto* pause = new CQKmmndSpielPause(0, PauseWarAn);
        pause->SetzCode(CQKmmndSpielPause::Code);
        kommandos->FuegeEin(pause);
    }
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
}

void CQDialogVerw::ZeigeZeilen(const CQDialogFenster& fenster, CQMapStringToString& v) {
    // A local copy, passed to the rows by reference: a change made by one row reaches the later
    // rows but not the window.
    double breite = fenster.GibBreite();
    const double h = fenster.GibTitelHoehe();
    const CQPunkt ecke = fenster.GibPosition();
    // Half a title height above the first row's offset, as the loop adds a full height before each
    // row. A window at (100, 50) with title height 20 puts its rows at (110, 80), (110, 100) and
    // so on.
    CQPunkt zeile(ecke.X() + 10, ecke.Y() + 0.5 * h);
    // A condition shows the first of the two elements after it when it
    // holds and the second when it does not.
    bool danachUeberspringen = false;
    for (std::size_t i = 1; i < Elemente.size(); ++i) {
        CQDialog* e = Elemente[i];
        if (!e) continue;
        if (e->IstBedingung()) {
            // With condition, A, B, C in the list, a true result shows A, then the flag skips B; a
            // false one skips A here and shows B. C follows either way, and skipped elements take
            // up no row.
            const bool gilt = e->Schritt(v);
            if (i + 1 == Elemente.size() || gilt)
                danachUeberspringen = true;
            else
                ++i;
            continue;
        }
        zeile = CQPunkt(zeile.X(), zeile.Y() + h);
        e->ZeigeImFenster(v, zeile, breite);
        if (danachUeberspringen) {
            danachUeberspringen = false;
            ++i;
        }
    }
}

void CQDialogVerw::LadeElemente(CQBinIStream& is) {
    Leere();
    int32_t anzahl = 0;
    Lese(is, anzahl);
    // Every entry takes at least its 4-byte mark: a damaged count reserves
    // and loops no further than the bytes left.
    const int32_t platz = static_cast<int32_t>(std::min<std::size_t>(is.GibRest() / 4, INT32_MAX));
    // With 20 bytes left, at most 5 entries are tried. A negative count stays negative and the
    // loop does not run.
    anzahl = std::min(anzahl, platz);
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        CQDialog* e = nullptr;
        // An unknown class, or one that is no dialog element, ends the program (1002).
        LadeObjekt(is, e);
        Add(e);
    }
}
