/*
 * Draws the main menu anew in every step and turns a left click into a menu change, a request to
 * end the program, or a load or save. Schritt first renews the switches that tell which entry lies
 * under the mouse and then calls Aktion, which acts on them. A click on the load, save or level
 * entry locks the menu and sets a request switch; from the next step on ZeigeListen draws the
 * matching list of DatVerw beside the window. A row picked for loading or as a level goes to
 * LadeWahl, which sets names and flags in the world and closes the menu.
 */
#include "ui/CQTamerixHauptMenu.h"

#include <cmath>
#include <string>

#include "area/CQwKmmnds.h"
#include "base/CQEdition.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBalken.h"
#include "ui/CQBefehle.h"
#include "ui/CQDatVerw.h"
#include "ui/CQFenster.h"
#include "ui/CQKmmndSpielEnde.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQRahmen.h"

namespace {

// Cursor ids the menu asks for.
constexpr int32_t kGedruckt = 21;
constexpr int32_t kHammer = 22;
constexpr int32_t kKlick = 24;
constexpr int32_t kSchieber = 28;

// Fill of the window: locked, hovered while the entries come up (the value
// follows the steps), hovered afterwards.
constexpr int32_t kArtGesperrt = 108;
constexpr int32_t kWertGesperrt = 5;
constexpr int32_t kArtAufbau = 114;
constexpr int32_t kArtRuhig = 115;
constexpr int32_t kWertRuhig = 4;
constexpr int32_t kAufbauSchritte = 60;

// With the inset of 20 on both sides a bar fills the window's width of 240, and bars 40 high at a
// distance of 60 leave gaps of 20.
constexpr double kEintragBreite = 200.0;
constexpr double kEintragHoehe = 40.0;
constexpr double kEintragAbstand = 60.0;
constexpr double kEinzug = 20.0;
// Height of the save window; its bottom edge is level with the menu's.
constexpr double kSpeichernHoehe = 84.0;

CQPunkt Plus(const CQPunkt& p, double dx, double dy) { return CQPunkt(p.X() + dx, p.Y() + dy); }

// The fixed texts, made once rather than in every frame.
struct Texte {
    // The space after \xDC ends the escape; a hex digit in its place would be read as part of the
    // character code.
    CQString Titel{" H A U P T M E N \xDC "};
    CQString TestTitel{" T E S T "};
    CQString Mehrspieler{" M E H R S P I E L E R "};
    CQString Optionen{" O P T I O N E N  >> "};
    CQString Start{" <<  S T A R T M E N \xDC "};
    CQString Speichern{" S P E I C H E R N "};
    CQString Ende{" E N D E "};
    CQString ListeLaden{" L A D E N "};
    CQString ListeLevel{" L E V E L "};
    CQString Spiele{"Sve"};
    CQString Level{"Lvl"};
};
// Built on the first call and kept until the program ends, so callers may hold references to the
// strings.
const Texte& MenuTexte() {
    static const Texte texte;
    return texte;
}

}  // namespace

// Only a menu made with a world gets a DatVerw. Setting the world later through SetzWelt does not
// create one, hence the null tests before its use.
CQTamerixHauptMenu::CQTamerixHauptMenu(CQTamerixWelt* welt) : CQTamerixMenu(welt) {
    if (Welt) {
        DatVerw = new CQDatVerw(this);
        DatVerw->Ruecksetzen();
        DatVerw->Aktualisiere();
    }
}

CQTamerixHauptMenu::~CQTamerixHauptMenu() {
    delete DatVerw;
    DatVerw = nullptr;
}

// The pointer to DatVerw must survive this call, as the destructor deletes the screen through it.
void CQTamerixHauptMenu::Init() {
    Welt = nullptr;
    Position = KeinPunkt;
    UntenRechts = KeinPunkt;
    ListenPos = 0;
    LoescheSchalter();
}

// Position and ListenPos are left alone: the window keeps its place, and the entries come up one
// by one again only once the counter has been set back.
void CQTamerixHauptMenu::LoescheSchalter() {
    LoescheMenuSchalter();
    ListeOffen = false;
    LadeAnfrage = false;
    LevelAnfrage = false;
    SpeichernAnfrage = false;
    StartEintrag = false;
    LadeEintrag = false;
    SpeichernEintrag = false;
    EndeEintrag = false;
    LevelEintrag = false;
    MehrspielerEintrag = false;
    OptionenEintrag = false;
    MausAufSchliessen = false;
    Gezogen = false;
    Gesperrt = false;
    if (DatVerw) DatVerw->Ruecksetzen();
}

double CQTamerixHauptMenu::GibHoehe() {
    return GibEdition().MitTestMenu() ? TestHoehe : Hoehe;
}

void CQTamerixHauptMenu::Schritt() {
    // Counts even when there is no world or command object. An entry shows when the counter is
    // greater than its slot, so after a start from 0 the start entry with slot 12 first appears in
    // step 13.
    ++ListenPos;
    CQBefehle* befehle = Welt ? Welt->HolBefehle() : nullptr;
    if (!befehle) return;
    const CQSfmlWindow* fensterW = Welt->GibFenster();
    const double w = fensterW ? static_cast<double>(fensterW->GibBreite()) : 0.0;
    const double h = fensterW ? static_cast<double>(fensterW->GibHoehe()) : 0.0;
    const CQPunkt grenze(w, h);
    const bool test = GibEdition().MitTestMenu();
    const double hoehe = GibHoehe();

    // A negative x stands for not placed yet. In a window of 1024 by 768 the menu of 240 by 285
    // gets the corner (392, 242), the 241.5 being rounded up. A corner with x from 0 on is not
    // centred again when the window's size changes.
    if (Position.IntX() < 0) {
        Position = CQPunkt(std::round(w * 0.5 - Breite * 0.5), std::round(h * 0.5 - hoehe * 0.5));
        UntenRechts = Plus(Position, Breite, hoehe);
    }

    int32_t art = 0;
    int32_t wert = 0;
    int32_t cursor = -1;
    // MausUeber and Gezogen are still those of the last step, because the window that measures
    // them is built further down. A locked menu leaves cursor at -1, so it does not touch the
    // cursor wish.
    if (Gesperrt) {
        art = kArtGesperrt;
        wert = kWertGesperrt;
    } else if (MausUeber) {
        // During the first 60 steps the fill value is the counter itself, then it rests at 4.
        // Dragging brings the counter back as the value, which may then be above 60.
        const bool aufbau = ListenPos <= kAufbauSchritte || Gezogen;
        art = aufbau ? kArtAufbau : kArtRuhig;
        wert = aufbau ? ListenPos : kWertRuhig;
        cursor = Gezogen ? kSchieber : kHammer;
    } else {
        cursor = Gezogen ? kGedruckt : kKlick;
    }
    CQMausImSpiel* maus = befehle->GibMaus();
    if (maus && cursor >= 0 && maus->WunschCursor != cursor) maus->WunschCursor = cursor;

    const Texte& texte = MenuTexte();
    CQFenster fenster(grenze, Welt, 13, true, true, Position, test ? texte.TestTitel : texte.Titel,
                      Breite, hoehe, befehle, false, 0.0, wert, art, false);
    // The window object lasts for this step only, so its results are copied out. UntenRechts has
    // to follow the corner handed back, as the lists and their strokes are placed from it.
    Gezogen = fenster.Gezogen;
    Position = fenster.ObenLinks;
    UntenRechts = Plus(Position, Breite, hoehe);
    const CQPunkt p = Plus(Position, kEinzug, fenster.TitelHoehe + kEinzug);
    MausUeber = fenster.MausDrauf;
    MausAufSchliessen = fenster.MausAufKnopf;

    // While the menu is locked this is false, so every entry drawn clears its switch and a click
    // in list mode cannot choose another entry.
    const bool zeigbar = !Gesperrt && MausUeber;
    // The entries of the test menu come up one slot further down each.
    const int32_t abstand = SpeichernAb - LadenAb;
    // Each bar is built with its switch from the last step, before the mouse test overwrites it,
    // so what it shows trails the mouse by one step.
    auto eintrag = [&](int32_t ab, int32_t nr, const CQString& text, bool& schalter) {
        if (ListenPos <= ab) return;
        CQBalken balken(grenze, Welt, 9, schalter, Plus(p, 0.0, nr * kEintragAbstand), text,
                        kEintragBreite, kEintragHoehe, nullptr, false);
        schalter = zeigbar && balken.PruefeMaus(befehle);
    };
    eintrag(StartAb, 0, texte.Start, StartEintrag);
    if (ListenPos > LadenAb) {
        const int32_t zahl = DatVerw ? DatVerw->GibSpielZahl() : 0;
        // The count starts at -1, so the label is made on the first pass even for 0 saves, and
        // after that only when the number changes.
        if (zahl != LadeTextZahl) {
            LadeText.Format("%s(%d)", " L A D E N ", zahl);
            LadeTextZahl = zahl;
        }
        eintrag(LadenAb, 1, LadeText, LadeEintrag);
        // Without a saved game the bar is still drawn, but a click on it opens no list.
        if (zahl <= 0) LadeEintrag = false;
    }
    eintrag(SpeichernAb, 2, texte.Speichern, SpeichernEintrag);
    if (test) {
        // With slots 6 steps apart the level entry is due after step 30, multiplayer after 36 and
        // options after 42, which leaves 48 for the end entry.
        const int32_t levelAb = SpeichernAb + abstand;
        if (ListenPos > levelAb) {
            const int32_t zahl = DatVerw ? DatVerw->GibLevelZahl() : 0;
            if (zahl != LevelTextZahl) {
                LevelText.Format("%s(%d)", texte.ListeLevel.CStr(), zahl);
                LevelTextZahl = zahl;
            }
            eintrag(levelAb, 3, LevelText, LevelEintrag);
            // An empty list would open where nothing shows and lock the
            // menu: without level files the entry does nothing.
            if (zahl <= 0) LevelEintrag = false;
        }
        eintrag(levelAb + abstand, 4, texte.Mehrspieler, MehrspielerEintrag);
        // Dropped right after the test, so the bar is not built with a set switch in the next step
        // either.
        MehrspielerEintrag = false;
        eintrag(levelAb + 2 * abstand, 5, texte.Optionen, OptionenEintrag);
        eintrag(TestEndeAb, 6, texte.Ende, EndeEintrag);
    } else {
        eintrag(EndeAb, 3, texte.Ende, EndeEintrag);
    }

    // Drawn before Aktion, which asks DatVerw about the row, the name field and the save button.
    if (ListeOffen) {
        ZeigeListen(befehle);
        LadeEintrag = false;
    }
    if (maus && maus->EreignisCode == CQMausImSpiel::LinksKlickCode) Aktion();
}

void CQTamerixHauptMenu::ZeigeListen(CQBefehle* befehle) {
    if (!DatVerw) return;
    const Texte& texte = MenuTexte();
    const double r = UntenRechts.X();
    const double t = Position.Y();
    const CQPunkt listenOrt(r + 20.0, t);
    CQZeichnen* zeichnen = Welt ? Welt->GibZeichnen() : nullptr;
    auto linie = [zeichnen](const CQPunkt& a, const CQPunkt& b) {
        if (zeichnen)
            zeichnen->Linie(CQRahmen::Ebene, CQRahmen::Layer, CQRahmen::Kennung, a, b, 1, 2,
                            CQRahmen::LayerStil);
    };
    // Short strokes from the window's edge to the list: one per saved game
    // kind the list holds, the last always.
    auto verbinder = [&](double y, int32_t anzahl, bool dritte) {
        // The point returned is the left end of the third stroke, drawn or not. For y = 220 and a
        // filled list the strokes lie at 220, 225 and 230; for an empty list the first two drop
        // out and the last lies at 225.
        CQPunkt a(r - 20.0, y);
        CQPunkt b(r + 20.0, y);
        if (anzahl > 0) {
            linie(a, b);
            a = Plus(a, 0.0, 5.0);
            b = Plus(b, 0.0, 5.0);
            linie(a, b);
        }
        a = Plus(a, 0.0, 5.0);
        b = Plus(b, 0.0, 5.0);
        if (dritte) linie(a, b);
        return a;
    };

    if (LadeAnfrage) {
        verbinder(t + 120.0, DatVerw->GibSpielZahl(), true);
        DatVerw->ZeigeListe(listenOrt, texte.ListeLaden, befehle, texte.Spiele);
    }
    if (LevelAnfrage) {
        verbinder(t + 240.0, DatVerw->GibLevelZahl(), true);
        DatVerw->ZeigeListe(listenOrt, texte.ListeLevel, befehle, texte.Level);
    }
    if (SpeichernAnfrage) {
        const CQPunkt s = Plus(UntenRechts, 20.0, -kSpeichernHoehe);
        const CQPunkt a = verbinder(t + 120.0, DatVerw->GibSpielZahl(), false);
        DatVerw->ZeigeListe(listenOrt, texte.Speichern, befehle, texte.Spiele);
        // The third stroke becomes a bent line to the save window. With UntenRechts at (632, 527)
        // the save window starts at (652, 443); the line leaves x 612, turns down at 642, reaches
        // y 483 and ends at 667, 15 pixels inside that window.
        const CQPunkt knick(a.X() + 30.0, a.Y());
        const CQPunkt unten(knick.X(), s.Y() + 40.0);
        linie(a, knick);
        linie(knick, unten);
        linie(unten, Plus(unten, 25.0, 0.0));
        DatVerw->ZeigeSpeichern(s, Welt->HolSpielName(), befehle);
    }
}

// The first matching branch wins: end, close box, start menu, options, and only then the lists.
// The command object is fetched first, so the click can still be taken after a branch has closed
// the menu.
void CQTamerixHauptMenu::Aktion() {
    CQBefehle* befehle = Welt ? Welt->HolBefehle() : nullptr;
    if (!Welt) return;
    if (EndeEintrag) {
        // Due at once: the next world step's command pass ends the program.
        if (CQwKmmnds* kommandos = Welt->HolKommandos()) {
            auto* ende = new CQKmmndSpielEnde(0);
            ende->SetzCode(CQKmmndSpielEnde::Code);
            kommandos->FuegeEin(ende);
        }
        Welt->ZeigHauptMenu(false);
    } else if (MausAufSchliessen) {
        Welt->ZeigHauptMenu(false);
    } else if (StartEintrag) {
        // Without a start menu this returns to play.
        Welt->ZeigHauptMenu(false);
        Welt->ZeigStartMenu(true);
    } else if (OptionenEintrag) {
        Welt->ZeigHauptMenu(false);
        Welt->ZeigOptionenMenu(true);
    } else if (DatVerw) {
        // The entry switches change with the mouse in every step. The request switches stay set,
        // so that a later click on a row still knows which list it belongs to.
        if (LadeEintrag || SpeichernEintrag || LevelEintrag) {
            Gesperrt = true;
            ListeOffen = true;
            if (LadeEintrag) LadeAnfrage = true;
            if (SpeichernEintrag) SpeichernAnfrage = true;
            if (LevelEintrag) LevelAnfrage = true;
        }
        // In load or level mode a row acts at once. In save mode it only calls UebernimmZeile, and
        // saving waits for the button tested below.
        if (DatVerw->IstZeileGewaehlt()) {
            if (LadeAnfrage) LadeWahl(false);
            if (LevelAnfrage) LadeWahl(true);
            if (SpeichernAnfrage) DatVerw->UebernimmZeile();
        }
        if (DatVerw->IstMausUeberName()) DatVerw->SetzNameAktiv(true);
        if (DatVerw->IstSpeichernKnopf()) DatVerw->SpeichereUnterName();
    }
    if (befehle) befehle->LoescheBefehl(CQMausImSpiel::LinksKlickCode);
}

// Called only from Aktion, which has tested Welt and DatVerw. The part before the # is the player,
// the rest the start name: "P1#Wald.x" gives P1 and Wald.x. Without a # the whole name is the
// start name and the player stays as it was.
void CQTamerixHauptMenu::LadeWahl(bool level) {
    CQString name = DatVerw->GibGewaehlterName();
    // The level start adds the level file's extension itself.
    const std::string::size_type punkt = name.GibText().rfind('.');
    // Cuts at the last dot, so the level file "Wald.2.x" becomes "Wald.2". A name whose only dot
    // comes first is kept whole, as nothing would be left of it.
    if (level && punkt != std::string::npos && punkt > 0)
        name = name.Left(static_cast<int32_t>(punkt));
    const int32_t raute = name.Find("#");
    const CQString spieler = raute >= 0 ? name.Left(raute) : CQString();
    const CQString rest = raute >= 0 ? name.Mid(raute + 1) : name;
    if (spieler.GetLength() > 0) Welt->SetzSpielerName(spieler);
    // A name such as "P1#" sets only the player; the list closes and the menu stays open.
    if (rest.GetLength() == 0) {
        LadeAnfrage = false;
        LevelAnfrage = false;
    } else {
        // Has to run before SetzStartName, because the comparison needs the start name still in
        // force. Saving is skipped when the chosen file is the running game's own, whatever the
        // case of its letters.
        if (!rest.EqualsNoCase(Welt->HolStartName() + "." + Welt->sSpeicherEndung))
            Welt->SichereSpielUndOptionen();
        // The start name is the save name without the player, so the
        // world's "player#start" names this file again.
        Welt->SetzStartName(rest);
        if (!level && spieler.GetLength() > 0)
            Welt->MerkeGewaehlteDatei(spieler + "#" + Welt->HolStartName());
        // A level from the level list is the level played from now on, which
        // the restart key and a level end's repeat start again; a save brings
        // its own level name.
        if (level || Welt->HolLevelName().GetLength() == 0) Welt->SetzLevelName(rest);
        // Exactly one of the two flags is set, so the world can tell a saved game from a fresh
        // level.
        Welt->bLaden = !level;
        Welt->bLevelStart = level;
        Welt->ZeigHauptMenu(false);
    }
    // Also reached when the start name was empty, so that the entries of the menu left open can be
    // pointed at again.
    Gesperrt = false;
    ListeOffen = false;
    DatVerw->LoescheSchalter();
}
