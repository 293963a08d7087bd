/*
 * Draws the start menu anew in every frame and starts a new game from the group or level box that
 * was clicked, or closes so that the present game goes on. Schritt offers the frame to the edition
 * first and otherwise runs SchrittGrund, which stores the hover flags and the level pointed at for
 * Aktion at its end. The highest group and level in the world decide which entries appear, how
 * tall the window is and which boxes a click accepts. Each start closes the menu before it calls
 * NeuesSpiel.
 */
#include "ui/CQTamerixStartMenu.h"

#include <cmath>

#include "base/CQEdition.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBalken.h"
#include "ui/CQBefehle.h"
#include "ui/CQFenster.h"
#include "ui/CQKlickFeld.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTextFeld.h"

namespace {

// Cursor ids: over the window, dragging it, beside it, dragging beside it.
constexpr int32_t kCursorHammer = 22;
constexpr int32_t kCursorSchieber = 28;
constexpr int32_t kCursorKlick = 24;
constexpr int32_t kCursorGedrueckt = 21;

// Equal to ten level boxes at 33 pixels each, so a row is as wide as the bar above it.
constexpr double kEintragBreite = 330.0;
constexpr double kEintragHoehe = 40.0;
// Level boxes of a row: one per level, this far apart (pixels).
constexpr double kKastenAbstand = 33.0;

}  // namespace

// StartLevelName is not touched, so a name set before still starts its level in the next step.
void CQTamerixStartMenu::Init() {
    Welt = nullptr;
    LoescheMenuSchalter();
    Position = CQPunkt(-1.0, -1.0);
    Gezogen = false;
    MausAufKnopf = false;
    Gruppe1 = Gruppe2 = Gruppe3 = Weiter = false;
    WahlGruppe = 0;
    WahlLevel = 0;
}

// Must match the layout in SchrittGrund: each group after the first adds 80, which is 50 for its
// bar and 30 for its row of boxes. Three groups give 280, and 340 with the entry for going on; one
// group gives 120 or 180.
double CQTamerixStartMenu::FensterHoehe(int32_t g, int32_t m, bool weiter) {
    double h = 100.0 + 20.0 * g;
    if (g > 1) h += 60.0 * (g - 1);
    if (m > 0 && weiter) h += 60.0;
    return h;
}

// An edition that returns true has dealt with the whole frame, click included, as nothing else
// runs then.
void CQTamerixStartMenu::Schritt() {
    if (GibEdition().StartMenuSchritt(*this)) return;
    SchrittGrund();
}

void CQTamerixStartMenu::SchrittGrund() {
    if (!Welt) return;
    CQBefehle* befehle = Welt->HolBefehle();
    if (!befehle) return;
    // A level named on the command line (or chosen from a row) starts at
    // once; the menu is not drawn.
    if (StartLevelName.GetLength() > 0) {
        Welt->ZeigStartMenu(false);
        Welt->NeuesSpiel();
        return;
    }

    const int32_t g = Welt->lMaxLevelGruppe;
    const int32_t m = Welt->lMaxLevelNummer;
    const bool c = Welt->bGeladen;
    const CQSfmlWindow* fenster = Welt->GibFenster();
    const double breite = fenster ? fenster->GibBreite() : 0.0;
    const double hoehe = fenster ? fenster->GibHoehe() : 0.0;
    const CQPunkt grenze(breite, hoehe);
    // Worked out in every frame, while the corner is centred only once: when a new group is
    // reached the window grows downwards.
    const double h = FensterHoehe(g, m, c);

    // Centred for the height it has when first shown.
    if (Position.IntX() < 0)
        Position.SetzeInt(RundeGanz<int32_t>(breite * 0.5 - Breite * 0.5),
                          RundeGanz<int32_t>(hoehe * 0.5 - h * 0.5));

    int32_t fuellWert = 0;
    int32_t fuellArt = 0;
    // Drag and hover come from the last frame here; the window built below renews both.
    int32_t cursor = Gezogen ? kCursorGedrueckt : kCursorKlick;
    if (MausUeber) {
        fuellWert = Gezogen ? 6 : 4;
        fuellArt = Gezogen ? 114 : 115;
        cursor = Gezogen ? kCursorSchieber : kCursorHammer;
    }
    CQMausImSpiel* maus = befehle->GibMaus();
    if (maus && maus->WunschCursor != cursor) maus->WunschCursor = cursor;

    static const CQString titel("  TAMERIX-LEVELSPIEL  ");
    CQPunkt p;
    {
        CQFenster fenster(grenze, Welt, 13, true, true, Position, titel, Breite, h, befehle, false,
                          0.0, fuellWert, fuellArt, Gezogen);
        Gezogen = fenster.Gezogen;
        Position = fenster.ObenLinks;
        // From here on p is the place of the next entry, and each bar or row moves it down.
        p = CQPunkt(Position.X() + 20.0, Position.Y() + fenster.TitelHoehe + 20.0);
        // The window ran its hover and close-box tests while laying out.
        MausUeber = fenster.MausDrauf;
        MausAufKnopf = fenster.MausAufKnopf;
    }

    // One entry bar at p; its hover flag, and a hovered entry forgets the
    // level pointed at before.
    auto eintrag = [&](bool& flag, const CQString& text) {
        CQBalken balken(grenze, Welt, 9, flag, p, text, kEintragBreite, kEintragHoehe, nullptr,
                        true);
        flag = MausUeber && balken.PruefeMaus(befehle);
        if (flag) {
            WahlGruppe = 0;
            WahlLevel = 0;
        }
    };

    const CQEdition::StartMenuSchluessel schluessel = GibEdition().GibStartMenuSchluessel();
    // With g at 0 or -1 there is a single bar without level boxes, labelled from pNeu for 0 and
    // from pGruppe1 for -1.
    if (g >= -1) {
        eintrag(Gruppe1, Welt->HolText(g == 0 ? schluessel.pNeu : schluessel.pGruppe1, CQString()));
        if (g <= 0) {
            p.Verschiebe(0.0, 60.0);
        } else {
            p.Verschiebe(0.0, 50.0);
            p = ZeigeLevelReihe(grenze, p, befehle, 1, 1);
        }
    }
    if (g > 1) {
        eintrag(Gruppe2, Welt->HolText(schluessel.pGruppe2, CQString()));
        p.Verschiebe(0.0, 50.0);
        p = ZeigeLevelReihe(grenze, p, befehle, 2, 11);
    }
    if (g > 2) {
        eintrag(Gruppe3, Welt->HolText(schluessel.pGruppe3, CQString()));
        p.Verschiebe(0.0, 50.0);
        p = ZeigeLevelReihe(grenze, p, befehle, 3, 21);
    }
    // The same condition as in FensterHoehe, which reserves 60 pixels for this bar; the two have
    // to change together.
    if (m > 0 && c) {
        eintrag(Weiter, Welt->HolText("00003", CQString(" Weiter spielen ")));
        p.Verschiebe(0.0, 60.0);
    }

    if (maus && maus->GibEreignis() == CQMausImSpiel::LinksKlickCode) Aktion();
}

// Draws the ten boxes of one group and returns the place for the next entry, 30 below the start.
// Rows begin at levels 1, 11 and 21. With 13 as the highest level, the second row passes the
// command object to boxes 11 to 13 and null to 14 to 20.
CQPunkt CQTamerixStartMenu::ZeigeLevelReihe(const CQPunkt& grenze, const CQPunkt& start,
                                            CQBefehle* befehle, int32_t gruppe,
                                            int32_t ersterLevel) {
    const int32_t m = Welt ? Welt->lMaxLevelNummer : 0;
    CQPunkt q(start.X() - 2.0, start.Y());
    static const CQString links("<L>");
    CQString nummer;
    for (int32_t i = ersterLevel; i < ersterLevel + 10; ++i) {
        const bool erreicht = m >= i;
        // Boxes of levels not reached yet can be pointed at; the click
        // refuses them.
        CQKlickFeld kasten(grenze, Welt, 9, erreicht, q, 0.0, 0.0, erreicht ? befehle : nullptr,
                           true);
        // The choice stays when the mouse leaves the box, until another box replaces it or a
        // hovered entry clears it. The number beside the box counts as the same target.
        if (MausUeber && kasten.PruefeMaus(befehle)) {
            WahlGruppe = gruppe;
            WahlLevel = i;
        }
        nummer.Format("%d", i);
        CQTextFeld text(grenze, Welt, 9, erreicht, nummer, CQPunkt(q.X() + 15.0, q.Y()),
                        links, 0.0, 0.0, erreicht ? befehle : nullptr, true);
        if (MausUeber && text.PruefeMaus(befehle)) {
            WahlGruppe = gruppe;
            WahlLevel = i;
        }
        q.Verschiebe(kKastenAbstand, 0.0);
    }
    return CQPunkt(start.X(), start.Y() + 30.0);
}

void CQTamerixStartMenu::Aktion() {
    if (!Welt) return;
    if (MausAufKnopf) {
        Welt->ZeigStartMenu(false);
    } else {
        // The flags are indexed from 0 while the world's groups count from 1, hence the n - 1.
        const bool gruppe[3] = {Gruppe1, Gruppe2, Gruppe3};
        for (int32_t n = 1; n <= 3; ++n) {
            if (!gruppe[n - 1]) continue;
            Welt->SetzLevelGruppe(n);
            Welt->ZeigStartMenu(false);
            Welt->NeuesSpiel();
        }
        // Only closes the menu; without NeuesSpiel the game that is there goes on.
        if (Weiter) Welt->ZeigStartMenu(false);
        // A 0 means that no level was pointed at. The upper limit refuses boxes not reached yet:
        // with 13 as the highest level a click on 14 starts nothing and is merely taken.
        if (WahlGruppe > 0 && WahlLevel > 0 && WahlLevel <= Welt->lMaxLevelNummer) {
            Welt->SetzLevelGruppe(WahlGruppe);
            Welt->SetzLevelNummer(WahlLevel);
            // Level 12 becomes "TamerixLevel_12". Group, number and name are all set before
            // NeuesSpiel, so that the new game can start from them.
            CQString name;
            name.Format("TamerixLevel_%d", WahlLevel);
            Welt->SetzMenuLevelName(name);
            Welt->ZeigStartMenu(false);
            Welt->NeuesSpiel();
        }
    }
    if (CQBefehle* befehle = Welt->HolBefehle())
        befehle->LoescheBefehl(CQMausImSpiel::LinksKlickCode);
    // The next frame then begins with the fill and cursor for a mouse beside the window, until the
    // window's own test sets the flag again.
    MausUeber = false;
}
