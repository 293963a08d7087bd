/*
 * Draws the options window or, in its place, the colour view, and carries out a left click on what
 * the mouse points at. Schritt chooses between the two by FarbAnsicht, lets the chosen one renew
 * the hover flags and only then hands the click to FuehreKlickAus, which reads them. The bars and
 * the cursor are set from the flags of the frame before, so they trail the mouse by one frame.
 * Leaving the menu goes through the world's ZeigOptionenMenu.
 */
#include "ui/CQTamerixOptnnMenu.h"

#include "base/CQString.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeigFarbTab.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQBalken.h"
#include "ui/CQBefehle.h"
#include "ui/CQFenster.h"
#include "ui/CQMausImSpiel.h"

namespace {

// Command slots the menu takes.
constexpr int32_t kLinksKlick = CQMausImSpiel::LinksKlickCode;
constexpr int32_t kOptionenBefehl = 17;   // the key that opens this menu
constexpr int32_t kGravFeldBefehl = 156;  // the gravity-field panel

// Cursors: over the window, dragging it, beside it, dragging beside it.
constexpr int32_t kCursorHammer = 22;
constexpr int32_t kCursorSchieber = 28;
constexpr int32_t kCursorKlick = 24;
constexpr int32_t kCursorGedrueckt = 21;

constexpr uint8_t kTitelSchrift = 13;
constexpr uint8_t kKnopfSchrift = 9;
constexpr double kKnopfBreite = 216.0;
constexpr double kKnopfHoehe = 40.0;
constexpr double kKnopfRand = 20.0;     // from the window's left edge and below the title
constexpr double kKnopfAbstand = 60.0;  // from one bar's top to the next
constexpr double kZurueckBreite = 128.0;

// Built once: the window is drawn every frame.
struct Texte {
    CQString Titel{" O P T I O N E N "};
    CQString Farben{" F A R B E N >> "};
    CQString MusikEin{" M U S I K (EIN) "};
    CQString MusikAus{" M U S I K (AUS) "};
    CQString KrachEin{" K R A C H (EIN) "};
    CQString KrachAus{" K R A C H (AUS) "};
    CQString Gravitation{" GRAVITATIONS-LINIEN >> "};
    CQString HauptMenu{" << H A U P T M E N \xDC "};
    CQString Zurueck{" << OPTIONEN "};
    CQString Bestaetigung{"WaffeSpannen"};
};
const Texte& GibTexte() {
    static const Texte texte;
    return texte;
}

// On and fully loaded: what the bars show as (EIN).
bool IstAn(const CQKrachVrw* vrw) { return vrw && vrw->IstEingeschaltet() && vrw->IstAllesGeladen(); }

}  // namespace

// Zuruecksetzen clears the world link, so it is set afterwards; handed to the base class it would
// be lost again.
CQTamerixOptnnMenu::CQTamerixOptnnMenu(CQTamerixWelt* welt) {
    Zuruecksetzen();
    Welt = welt;
}

// Deleting a null pointer does nothing, so a menu whose colour view was never shown needs no test.
CQTamerixOptnnMenu::~CQTamerixOptnnMenu() { delete Betrachter; }

// The viewer pointer is dropped without a delete, so its ownership must be settled before a call
// on a menu that already has one.
void CQTamerixOptnnMenu::Zuruecksetzen() {
    Welt = nullptr;
    Betrachter = nullptr;
    Ecke = CQPunkt(-1, -1);
    FernEcke = CQPunkt(-1, -1);
    LoescheSchalter();
}

// The corner and Betrachter stay, so a viewer once made serves the next opening too.
void CQTamerixOptnnMenu::LoescheSchalter() {
    LoescheMenuSchalter();
    Gezogen = false;
    FarbAnsicht = false;
    Geschlossen = false;
    for (bool& m : MausAuf) m = false;
}

CQPunkt CQTamerixOptnnMenu::Grenze() const {
    const CQSfmlWindow* fenster = Welt ? Welt->GibFenster() : nullptr;
    return fenster ? CQPunkt(fenster->GibBreite(), fenster->GibHoehe()) : CQPunkt(0, 0);
}

void CQTamerixOptnnMenu::Schritt() {
    CQBefehle* befehle = Welt ? Welt->HolBefehle() : nullptr;
    if (!befehle) return;
    if (FarbAnsicht)
        FarbSchritt(*befehle);
    else
        FensterSchritt(*befehle);
    // Tested after drawing, so the flags belong to this frame. A click on the colour bar therefore
    // shows the colour view from the next frame on.
    const CQMausImSpiel* maus = befehle->GibMaus();
    if (maus && maus->GibEreignis() == kLinksKlick) FuehreKlickAus();
}

void CQTamerixOptnnMenu::FarbSchritt(CQBefehle& befehle) {
    Welt->lSpielModus = CQTamerixWelt::ModusOptionenMenu2;
    if (!Betrachter) Betrachter = new CQZeigFarbTab(Welt);
    // The returned measure places the back bar: for g = 20 its corner is at (20, 90).
    const int32_t g = Betrachter->Zeichne();
    CQBalken zurueck(Grenze(), Welt, kKnopfSchrift, MausAuf[Zurueck],
                     CQPunkt(static_cast<double>(g), 4.5 * g), GibTexte().Zurueck, kZurueckBreite,
                     kKnopfHoehe, nullptr, true);
    MausAuf[Zurueck] = zurueck.PruefeMaus(&befehle);
    // The window is not shown: only the back bar counts as the menu under
    // the mouse, so the view's own keys are not held back.
    MausUeber = MausAuf[Zurueck];
}

void CQTamerixOptnnMenu::FensterSchritt(CQBefehle& befehle) {
    const CQPunkt grenze = Grenze();
    // In a window of 1024 by 768 the corner becomes (384, 211.5); unlike a placed corner, one with
    // negative x is computed anew.
    if (Ecke.IntX() < 0)
        Ecke = CQPunkt(grenze.X() / 2.0 - FensterBreite / 2.0, grenze.Y() / 2.0 - FensterHoehe / 2.0);
    FernEcke = CQPunkt(Ecke.X() + FensterBreite, Ecke.Y() + FensterHoehe);

    if (CQMausImSpiel* maus = befehle.GibMaus()) {
        // Hover and drag are those of the last frame, since the window is built only below.
        const int32_t wunsch = MausUeber ? (Gezogen ? kCursorSchieber : kCursorHammer)
                                         : (Gezogen ? kCursorGedrueckt : kCursorKlick);
        if (maus->WunschCursor != wunsch) maus->WunschCursor = wunsch;
    }

    const Texte& t = GibTexte();
    // Copied out of the block, because the window object is gone when the bars are laid out below
    // its title.
    double titelHoehe = 0.0;
    {
        CQFenster fenster(grenze, Welt, kTitelSchrift, true, true, Ecke, t.Titel, FensterBreite,
                          FensterHoehe, &befehle, false, 0.0, 0, 0, Gezogen);
        // Taken back before the hover test below, which would move it again.
        Ecke = fenster.ObenLinks;
        FernEcke = CQPunkt(Ecke.X() + FensterBreite, Ecke.Y() + FensterHoehe);
        Gezogen = fenster.Gezogen;
        titelHoehe = fenster.CQFensterWerte::TitelHoehe;
        MausUeber = fenster.PruefeMaus(&befehle);
        fenster.PruefeSchliessen(&befehle);
        Geschlossen = fenster.Geschlossen;
    }

    // One text per bar in the order of Knopf, as the same index picks text and hover flag. Zurueck
    // doubles as the number of bars in the window, so a new bar needs an enum value before it and
    // a text at the same place here.
    const CQString* texte[Zurueck] = {
        &t.Farben,
        IstAn(Welt->HolMusik()) ? &t.MusikEin : &t.MusikAus,
        IstAn(Welt->HolKrach()) ? &t.KrachEin : &t.KrachAus,
        &t.Gravitation,
        &t.HauptMenu,
    };
    for (int32_t k = 0; k < Zurueck; ++k) {
        // With a title 25 high the bars start 45, 105, 165, 225 and 285 below the corner; the last
        // ends at 325, which leaves 20 of the window's 345.
        const CQPunkt ort(Ecke.X() + kKnopfRand, Ecke.Y() + titelHoehe + kKnopfRand + kKnopfAbstand * k);
        CQBalken balken(grenze, Welt, kKnopfSchrift, MausAuf[k], ort, *texte[k], kKnopfBreite,
                        kKnopfHoehe, nullptr, true);
        // Each bar is tested even when the mouse is off the window; only the stored flag depends
        // on MausUeber.
        const bool drauf = balken.PruefeMaus(&befehle);
        MausAuf[k] = MausUeber && drauf;
    }
}

void CQTamerixOptnnMenu::FuehreKlickAus() {
    CQBefehle* befehle = Welt ? Welt->HolBefehle() : nullptr;
    if (!befehle) return;
    if (Geschlossen || MausAuf[Gravitation] || MausAuf[Zurueck]) {
        // Back to the game; the gravity lines also cancel the panel command
        // the same click may have raised.
        if (MausAuf[Gravitation]) befehle->LoescheBefehl(kGravFeldBefehl);
        // The back bar also drops a pending command to open the options, which could otherwise
        // bring the menu up again.
        if (MausAuf[Zurueck]) befehle->LoescheBefehl(kOptionenBefehl);
        Welt->ZeigOptionenMenu(false);
    } else if (MausAuf[HauptMenu]) {
        // Closed first, so that the two menus are not open together.
        Welt->ZeigOptionenMenu(false);
        Welt->ZeigHauptMenu(true);
    } else {
        // The colour view does not renew this flag, so it stays set there. A click beside the back
        // bar then sets FarbAnsicht once more, which changes nothing.
        if (MausAuf[Farben]) FarbAnsicht = true;
        if (MausAuf[Musik]) {
            // Without a music object the world is asked to do the switching, so the bar also
            // answers when none exists.
            if (CQTxMusik* musik = Welt->HolMusik())
                musik->SchaltAnAus();
            else
                Welt->SchaltMusik(false);
        }
        if (MausAuf[Krach]) {
            if (CQTxKrach* krach = Welt->HolKrach())
                krach->SchaltAnAus();
            else
                Welt->SchaltKrach(false);
            SpielBestaetigung();
        }
    }
    befehle->LoescheBefehl(kLinksKlick);
}

// Called after the switch, so it sounds only when the effects have just gone on. It fetches the
// sound object anew, because the world may have made one in the meantime.
void CQTamerixOptnnMenu::SpielBestaetigung() {
    CQTxKrach* krach = Welt->HolKrach();
    // IstAn is false for a null pointer too, so the object can be used below without a further
    // test.
    if (!IstAn(krach)) return;
    const CQString& name = GibTexte().Bestaetigung;
    if (!krach->HolEintrag(name)) return;
    krach->SetzeKlang(name, 100.0, 1.0);
    krach->SpielKrach(name, true);
}
