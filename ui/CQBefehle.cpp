#include "ui/CQBefehle.h"

#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Keyboard.hpp>

#include "sound/CQKrachVrw.h"
#include "platform/Ton.h"
#include "area/CQwKmmnds.h"
#include "ui/CQDatVerw.h"
#include "ui/CQEingabeFormen.h"
#include "ui/CQEingabeQuelle.h"
#include "ui/CQKmmndSpielPause.h"
#include "ui/CQTamerixHauptMenu.h"

namespace {

bool IstSlot(int32_t nr) {
    return nr >= 0 && nr < CQBefehle::BefehlZahl;
}

// Menu keys: Escape closes the menu, H goes on to the main menu,
// Backspace on the colour view takes a screenshot. A blocked slot is not
// pressed.
constexpr int32_t kSchliessen = 35;
constexpr int32_t kHauptMenu = 18;
constexpr int32_t kBildschuss = 44;

void MenuAktionen(CQBefehle& b, CQTamerixWelt& welt) {
    switch (welt.GibSpielModus()) {
    case CQTamerixWelt::ModusStartMenu:
        if (!welt.HolStartMenu()) return;
        if (b.BefehlZaehler(kSchliessen) > 0) {
            welt.ZeigStartMenu(false);
            b.LoescheBefehl(kSchliessen);
        }
        if (b.BefehlZaehler(kHauptMenu) > 0) {
            welt.ZeigStartMenu(false);
            welt.ZeigHauptMenu(true);
            b.LoescheBefehl(kHauptMenu);
        }
        break;
    case CQTamerixWelt::ModusHauptMenu: {
        const CQTamerixHauptMenu* menu = welt.HolHauptMenu();
        if (!menu) return;
        if (b.BefehlZaehler(kSchliessen) > 0) {
            welt.ZeigHauptMenu(false);
            b.LoescheBefehl(kSchliessen);
        }
        // H is a letter of the name while the save window takes typing.
        const CQDatVerw* dateien = menu->GibDatVerw();
        const bool tippt = (dateien && dateien->IstNameAktiv()) || menu->IstSpeichernAnfrage();
        if (!tippt && b.BefehlZaehler(kHauptMenu) > 0) {
            welt.ZeigHauptMenu(false);
            b.LoescheBefehl(kHauptMenu);
        }
        break;
    }
    case CQTamerixWelt::ModusOptionenMenu:
        if (!welt.HolOptionenMenu()) return;
        if (b.BefehlZaehler(kSchliessen) > 0) {
            welt.ZeigOptionenMenu(false);
            b.LoescheBefehl(kSchliessen);
        }
        if (b.BefehlZaehler(kHauptMenu) > 0) {
            welt.ZeigOptionenMenu(false);
            welt.ZeigHauptMenu(true);
            b.LoescheBefehl(kHauptMenu);
        }
        break;
    case CQTamerixWelt::ModusOptionenMenu2:
        if (!welt.HolOptionenMenu() || b.BefehlZaehler(kBildschuss) <= 0) return;
        welt.bBildschuss = true;
        b.LoescheBefehl(kBildschuss);
        TonPiepNebenbei(440, 100);
        break;
    default:
        break;
    }
}

}  // namespace

CQBefehle::CQBefehle(CQTamerixWelt* welt) : Welt(welt) {
    if (!Welt) return;
    Tastatur = new CQTastaturImSpiel(Welt);
    sf::Window* fenster = nullptr;
    if (Welt->pFenster) fenster = Welt->pFenster->RenderFenster;
    Maus = new CQMausImSpiel(fenster, Welt);
}

CQBefehle::~CQBefehle() {
    delete Maus;
    Maus = nullptr;
    delete Tastatur;
    Tastatur = nullptr;
    Welt = nullptr;
}

void CQBefehle::SetzeBefehl(int32_t nr) {
    if (!IstSlot(nr) || Befehle[nr].Stand < 0) return;
    Befehle[nr].Stand = 1;
    Befehle[nr].Anzahl += 1;
    Neu = true;
}

void CQBefehle::LoescheBefehl(int32_t nr) {
    if (IstSlot(nr)) Befehle[nr].Stand = 0;
}

int32_t CQBefehle::BefehlZaehler(int32_t nr) const {
    return IstSlot(nr) ? Befehle[nr].Stand : 0;
}

bool CQBefehle::NimmBefehl(int32_t nr) {
    if (!IstSlot(nr) || Befehle[nr].Stand < 1) return false;
    Befehle[nr].Stand -= 1;
    return true;
}

void CQBefehle::LoescheAlleBefehle() {
    for (CQBefehl& befehl : Befehle) befehl.Stand = 0;
}

bool CQBefehle::ZaehleHerunter() {
    bool eingabe = false;
    for (int32_t nr = 0; nr < BefehlZahl; ++nr) {
        int32_t& stand = Befehle[nr].Stand;
        if (stand == 0) continue;
        if (nr >= ErsterEingabeBefehl) eingabe = true;
        stand += stand > 0 ? -1 : 1;
    }
    return eingabe;
}

void CQBefehle::SetzeSkriptBefehl(int32_t nr) {
    if (!IstSlot(nr) || Befehle[nr].Stand < 0) return;
    Befehle[nr].Stand = 2;
    Befehle[nr].Anzahl += 1;
    Neu = true;
}

bool CQBefehle::Durchgang() {
    bool eingabe = ZaehleHerunter();
    if (Maus) {
        if (Maus->Ereignis(*this)) eingabe = true;
        Maus->WeltPosition();
    }
    if (SammleEingaben()) eingabe = true;
    Aktiv = eingabe;
    if (eingabe) FuehreAus();
    return eingabe;
}

bool CQBefehle::SammleEingaben() {
    if (!Tastatur) return false;
    CQTastaturImSpiel& t = *Tastatur;
    const bool behalten = LoseBehalten;
    if (!t.Abfrage() && !behalten) return false;
    LoseBehalten = false;

    switch (Welt ? Welt->GibSpielModus() : -1) {
    case CQTamerixWelt::ModusSpiel:
    case CQTamerixWelt::ModusPeilWerkzeug:
    case CQTamerixWelt::ModusFlugbahnWerkzeug:
    case CQTamerixWelt::ModusSprungZielWerkzeug:
        t.Befehle(*this);
        break;
    case CQTamerixWelt::ModusStartMenu:
    case CQTamerixWelt::ModusHauptMenu:
    case CQTamerixWelt::ModusOptionenMenu:
        if (Welt->IstMenuOderDialogOffen()) break;
        SetzeBefehl(1);
        if (t.NimmLosgelassen(sf::Keyboard::Escape) && Welt->IstPauseOhneSchritte()) SetzeBefehl(35);
        if (t.NimmLosgelassen(sf::Keyboard::H)) SetzeBefehl(18);
        break;
    case CQTamerixWelt::ModusOptionenMenu2:
        if (Welt->IstMenuOderDialogOffen()) break;
        SetzeBefehl(1);
        if (t.NimmLosgelassen(sf::Keyboard::Backspace)) SetzeBefehl(44);
        break;
    case CQTamerixWelt::ModusDialog:
        // A dialog that has taken its answer closes on this step: keys
        // released until then are the game's, kept for its first pass.
        // Once only, so a dialog shown before it still gets its keys.
        if (!behalten && Welt->IstLevelDialogFertig()) {
            LoseBehalten = true;
            return false;
        }
        t.DialogBefehle(*this);
        break;
    case CQTamerixWelt::ModusNotenSpiel:
        if (CQTxMusik* musik = Welt->HolMusik()) {
            // The piano may move the loop on by changing the code it is given.
            for (int32_t k = 0; k < CQTastatur::TastenZahl; ++k) {
                if (k >= 0 && t.Tasten[k].Gehalten == 1)
                    EingabeFormen().KlavierTaste(musik, Welt, k);
            }
        }
        break;
    default:
        break;
    }
    t.LoescheLosgelasseneOhneGehalten();
    return true;
}

void CQBefehle::FuehreAus() {
    if (!Welt || !Neu) return;
    Neu = false;
    Ausfuehrungen += 1;
    for (int32_t nr = 0; nr < BefehlZahl; ++nr) AusgefuehrteStaende[nr] = Befehle[nr].Stand;
    // A dialog closed in the frame before gives the game its pause back on
    // this frame's command pass, which comes after the keys: it is given
    // back now, so that P, or a key that lets the game run, acts on it.
    CQwKmmnds* kommandos = Welt->HolKommandos();
    if (kommandos && Welt->GibSpielModus() != CQTamerixWelt::ModusDialog) {
        if (CQKmmndSpielPause* rueckgabe = CQKmmndSpielPause::Wartende(*kommandos)) {
            rueckgabe->AusfuhrenWelt(Welt);
            kommandos->Entferne(rueckgabe);
        }
    }
    // Read once: the actions below may change the pause.
    Pausiert = Welt->IstPauseOhneSchritte();
    switch (Welt->GibSpielModus()) {
    case CQTamerixWelt::ModusSpiel:
        WeltAktionen();
        break;
    case CQTamerixWelt::ModusPeilWerkzeug:
        PeilWerkzeug();
        break;
    case CQTamerixWelt::ModusFlugbahnWerkzeug:
        FlugbahnWerkzeug();
        break;
    case CQTamerixWelt::ModusSprungZielWerkzeug:
        SprungZielWerkzeug();
        break;
    case CQTamerixWelt::ModusNotenSpiel:  // the keys play notes; the piano leaves the mode itself
        break;
    default:
        MenuAktionen(*this, *Welt);
        break;
    }
}

bool CQBefehle::IstEinfrierTasteGedrueckt() {
    if (!Tastatur || !Tastatur->GibQuelle()) return false;
    bool unten[CQEingabeQuelle::TastenZahl] = {};
    Tastatur->GibQuelle()->LiesTasten(unten);
    return unten[sf::Keyboard::Backspace] && (unten[sf::Keyboard::LControl] || unten[sf::Keyboard::RControl]);
}

bool CQBefehle::IstMausZeigerSichtbar() const {
    return Maus && Maus->IstCursorSichtbar();
}
