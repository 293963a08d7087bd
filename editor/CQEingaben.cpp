/*
 * Owns the five editor panels and runs them frame by frame. Verarbeite turns pending requests into
 * open panels, lets each open panel work, and returns whether one is still open. A panel is
 * created on its first request or read from the archive, and is kept after closing. The open flags
 * held here follow what the panels report, and they decide whether new requests are looked at.
 * MausBeimOeffnen remembers whether the pointer was visible at opening, so that closing can hide
 * it again.
 */
#include "editor/CQEingaben.h"

#include <type_traits>

#include "area/CQTamerixArea.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "draw/CQSfmlWindow.h"
#include "editor/CQEgbEstObjDtn.h"
#include "editor/CQEgbGravFeld.h"
#include "editor/CQEgbKrrObjDtn.h"
#include "editor/CQEgbMachAreaGravi.h"
#include "editor/CQEgbMachAreaMobil.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

constexpr int32_t kMausSchalter = 123;  // the key action that shows or hides the cursor
constexpr int32_t kNullCursor = 26;
constexpr int32_t kKoordinatenCursor = 25;

}  // namespace

CQEingaben::CQEingaben() { KlassenName = "CQEingaben"; }

CQEingaben::CQEingaben(CQTamerixArea* area) : CQEingaben() { Besitzer = area; }

// Only the panels are owned; the area in Besitzer is left alone.
CQEingaben::~CQEingaben() {
    delete EgbMachAreaMobil;
    EgbMachAreaMobil = nullptr;
    delete EgbMachAreaGravi;
    EgbMachAreaGravi = nullptr;
    delete EgbKrrObjDtn;
    EgbKrrObjDtn = nullptr;
    delete EgbEstObjDtn;
    EgbEstObjDtn = nullptr;
    delete EgbGravFeld;
    EgbGravFeld = nullptr;
}

// Each panel keeps its own pointer to the area and does not store it, so existing panels must be
// told along with this object.
void CQEingaben::SetzArea(CQTamerixArea* area) {
    Besitzer = area;
    if (EgbMachAreaMobil) EgbMachAreaMobil->SetzBesitzer(area);
    if (EgbMachAreaGravi) EgbMachAreaGravi->SetzBesitzer(area);
    if (EgbKrrObjDtn) EgbKrrObjDtn->SetzBesitzer(area);
    if (EgbEstObjDtn) EgbEstObjDtn->SetzBesitzer(area);
    if (EgbGravFeld) EgbGravFeld->SetzBesitzer(area);
}

// Shared by Speichern and Laden, so this order is the stream layout: first the five panels, then
// the six switch bytes.
template <class S, class F>
void CQEingaben::Felder(S& s, F&& f) {
    f.Objekt(s.EgbMachAreaMobil);
    f.Objekt(s.EgbMachAreaGravi);
    f.Objekt(s.EgbKrrObjDtn);
    f.Objekt(s.EgbEstObjDtn);
    f.Objekt(s.EgbGravFeld);
    SchalterByte(f, s.MausBeimOeffnen);
    SchalterByte(f, s.MausAufPanel);
    SchalterByte(f, s.OffenMachAreaMobil);
    SchalterByte(f, s.OffenMachAreaGravi);
    SchalterByte(f, s.OffenGravFeld);
    SchalterByte(f, s.OffenKrrObjDtn);
}

// Without the object record; the open flag of the settings panel is not
// stored.
void CQEingaben::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQEingaben::Laden(CQBinIStream& is) {
    Felder(*this, FeldLeser{is});
    // A flag counts only if its panel was read too. Otherwise IstEinPanelOffen would report a
    // panel that does not exist, and the next Verarbeite would pass over the requests.
    OffenMachAreaMobil = OffenMachAreaMobil && EgbMachAreaMobil;
    OffenMachAreaGravi = OffenMachAreaGravi && EgbMachAreaGravi;
    OffenKrrObjDtn = OffenKrrObjDtn && EgbKrrObjDtn;
    OffenGravFeld = OffenGravFeld && EgbGravFeld;
}

bool CQEingaben::IstEinPanelOffen() const {
    return OffenMachAreaMobil || OffenMachAreaGravi || OffenKrrObjDtn || OffenEstObjDtn ||
           OffenGravFeld;
}

CQPunkt CQEingaben::FensterGroesse(const CQTamerixWelt* welt) {
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    if (!fenster) return CQPunkt();
    const CQPkt g = fenster->GibFensterGroesse();
    return CQPunkt(g.X(), g.Y());
}

// Centres the panel across and sets its top one and a half panel heights above the lower edge.
// Below 1600 by 1200 the size is first shrunk by its own ratio, which moves the place further left
// and up: a window of 1280 by 1024 counts as 1024 by about 874, so a panel of 420 by 439 lands at
// 302, 215.
CQPunkt CQEingaben::ErstePosition(const CQPunkt& grenze, double breite, double hoehe) {
    double w = grenze.X();
    double h = grenze.Y();
    if (w < 1600.0) w = w * w / 1600.0;
    if (h < 1200.0) h = h * h / 1200.0;
    CQPunkt ort;
    ort.Setze(w * 0.5 - breite * 0.5, h - 1.5 * hoehe);
    return ort;
}

bool CQEingaben::Verarbeite() {
    CQTamerixWelt* welt = Besitzer ? Besitzer->HolWelt() : nullptr;
    CQBefehle* befehle = welt ? welt->HolBefehle() : nullptr;
    if (!befehle) return false;

    bool geoeffnet = false;
    // Tested once before all five requests: two requests pending in the same frame both open their
    // panel, while those arriving with a panel open stay in their slots.
    if (!IstEinPanelOffen()) {
        auto anfrage = [&](int32_t slot) {
            if (befehle->BefehlZaehler(slot) <= 0) return false;
            befehle->LoescheBefehl(slot);
            return true;
        };
        // A panel made on its first request, opened with the game paused
        // (the creation panels pause it as they show).
        auto oeffne = [&](int32_t slot, auto*& panel, bool& offen) {
            if (!anfrage(slot)) return false;
            using Panel = std::remove_reference_t<decltype(*panel)>;
            // A panel made earlier is reused and still has its former entries.
            if (!panel) panel = new Panel(Besitzer);
            offen = true;
            if constexpr (std::is_base_of_v<CQEgbMach, Panel>) {
                panel->Zeigen(true);
            } else {
                panel->SetzOffen(true);
                welt->SetzPause(true);
            }
            // Has to be read before UmschalteMaus below can show the pointer, or the hidden state
            // would be lost.
            MausBeimOeffnen = welt->bMausAn;
            geoeffnet = true;
            return true;
        };
        oeffne(AnfrageMachAreaMobil, EgbMachAreaMobil, OffenMachAreaMobil);
        oeffne(AnfrageMachAreaGravi, EgbMachAreaGravi, OffenMachAreaGravi);
        oeffne(AnfrageKrrObjDtn, EgbKrrObjDtn, OffenKrrObjDtn);
        // Every request takes the area's settings anew.
        if (oeffne(AnfrageEstObjDtn, EgbEstObjDtn, OffenEstObjDtn)) EgbEstObjDtn->HolEinstellungen();
        oeffne(AnfrageGravFeld, EgbGravFeld, OffenGravFeld);
    }
    // Also while a panel stays open: with the pointer hidden no widget
    // could be reached and the open panel would hold every key.
    if ((geoeffnet || IstEinPanelOffen()) && !welt->bMausAn) UmschalteMaus();

    bool aufPanel = false;
    bool gezogen = false;
    bool offen = false;
    const CQPunkt grenze = FensterGroesse(welt);
    // Runs one panel and takes over its answer as the new flag; a flag without a panel is cleared.
    // If the pointer was hidden at opening, it was switched on for the panel, and the switch here
    // on closing hides it again.
    auto lauf = [&](bool& offenFlag, auto* panel) {
        if (!offenFlag || !panel) {
            offenFlag = false;
            return;
        }
        offenFlag = panel->Zeige(grenze, aufPanel, gezogen);
        if (offenFlag)
            offen = true;
        else if (!MausBeimOeffnen)
            UmschalteMaus();
    };
    lauf(OffenMachAreaMobil, EgbMachAreaMobil);
    lauf(OffenMachAreaGravi, EgbMachAreaGravi);
    lauf(OffenKrrObjDtn, EgbKrrObjDtn);
    lauf(OffenEstObjDtn, EgbEstObjDtn);
    lauf(OffenGravFeld, EgbGravFeld);

    // Set anew each frame, so it falls back to false once no panel is open.
    MausAufPanel = false;
    if (!offen) return false;
    // A hidden pointer counts as being on the panel too. The cursor wish tells dragging from mere
    // hovering.
    if (aufPanel || !welt->bMausAn) {
        MausAufPanel = true;
        if (CQMausImSpiel* maus = befehle->GibMaus())
            maus->WunschCursor = gezogen ? CursorSchieber : CursorHammer;
    }
    return true;
}

// Returns the new state, true for visible; without a world it returns false and changes nothing.
bool CQEingaben::UmschalteMaus() {
    CQTamerixWelt* welt = Besitzer ? Besitzer->HolWelt() : nullptr;
    if (!welt) return false;
    const bool warAus = !welt->bMausAn;
    if (warAus) {
        // Cursor 26 is exchanged before the pointer is shown; any other cursor stays as chosen.
        if (CQTamerixSpielFeld* feld = welt->HolSpielFeld())
            if (feld->GibCursorId() == kNullCursor) feld->SetzCursorId(kKoordinatenCursor);
    }
    welt->ZeigMaus(warAus);
    // Drops a pending key action for the same switch, so that it does not turn the pointer back
    // right away.
    if (CQBefehle* befehle = welt->HolBefehle()) befehle->LoescheBefehl(kMausSchalter);
    return warAus;
}
