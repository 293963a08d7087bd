// The world step of one frame and the play-field pass.

#include <cstdint>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQwKmmnds.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"
#include "craft/CQTechnikFenster.h"
#include "draw/CQSfmlWindow.h"
#include "editor/CQEingaben.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelDialog.h"
#include "physics/CQGravFeld.h"
#include "platform/Uhr.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixOptnnMenu.h"
#include "ui/CQTamerixStartMenu.h"
#include "ui/CQTamerixStatistik.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

// Plane of the field borders.
constexpr int32_t kRandEbene = 10;
// The message log scrolls up one line every 150 frames (6 s) of play.
constexpr uint32_t kInfoTakt = 150;
// Pixels from the overview window's top edge up to the log's start point.
constexpr double kInfoUeberUbs = 14.0;
// Longest sleep of a frozen frame, ms: a film step from a damaged save must
// not stop the window from answering.
constexpr int32_t kMaxEinfrierPause = 1000;
// Steps shown before the profile built with the world asks the high-score
// server: the first frame, and the one with the menu the first step opened;
// or, when a level named on the command line starts first, the level's own
// first two frames, as the level start sets the count back to 0.
constexpr uint32_t kBilderVorAnfragen = 2;

}  // namespace

bool CQTamerixWelt::IstStatistikAn() const {
    return pSpielFeld && pSpielFeld->IstStatistikAn();
}

bool CQTamerixWelt::IstRuhig() const {
    return bPause && lEinzelSchritte == 0 && lFrameZahl > 0;
}

int32_t CQTamerixWelt::Schritt() {
    const bool statistik = IstStatistikAn();

    const int32_t ende = PrufLevelFertig();
    if (ende > 0) return ende;

    if (bEingefroren) {
        // Keys pressed while frozen are not input: the freeze key is read
        // from the state.
        if (pBefehle && pBefehle->GibTastatur()) pBefehle->GibTastatur()->VerwirfEreignisse();
        PruefeEinfrierTaste();
        const int64_t pause = ZuGanz<int64_t>(lFilmSchritt * FrameDauer) / 6;
        if (pause > 0) UhrSchlafe(static_cast<double>(pause < kMaxEinfrierPause ? pause : kMaxEinfrierPause));
        return 0;
    }
    lEinfrierTaste = 0;

    if (bSichern) {
        CQString name;
        name.Format("Tx_%d_Tamerix",
                    pSpielFeld ? static_cast<int32_t>(pSpielFeld->GibFrameZahl()) : 0);
        const bool gesichert = SichereSpielStand(name);
        bSichern = false;
        if (pInfo) {
            CQString zeile;
            zeile.Format(gesichert ? "Spielstand sichern .. '%s' .. fertig."
                                   : "Spielstand sichern .. '%s' .. Fehler!",
                         name.CStr());
            pInfo->NeueMeldung(zeile);
        }
    }

    // A silent server must not keep the window grey: the profile built
    // with the world asks once its first frames are on screen. A level
    // start due in this step goes first, and its frames with it.
    if (pSpieler && pSpieler->IstPruefungOffen() && lFrameZahl >= kBilderVorAnfragen && !bLevelStart &&
        !bLaden)
        pSpieler->HolePruefungNach();

    const int32_t start = StarteLevel();
    if (start > 0) return start;
    if (!pSpielFeld) return 1;
    // After the level start, which replaces or clears the log.
    if (!aBeiseiteMeldungen.empty() && pInfo) {
        for (const CQString& zeile : aBeiseiteMeldungen) pInfo->NeueMeldung(zeile);
        aBeiseiteMeldungen.clear();
    }

    if (statistik && pStatistik) pStatistik->Starte(CQTamerixStatistik::Schritt);
    if (pZufall && !pZufall->IstLeer()) pZufall->Auffrischen();
    // The hold comes before the input step, so keys always meet the note game.
    if (!GibEdition().MitSpielModusFrei() && lSpielModus != ModusNotenSpiel) {
        if (!pMusik) SchaltMusik(true);
        if (pMusik) lSpielModus = ModusNotenSpiel;
    }
    NotenSpiel();
    Eingaben(statistik);

    if (pKommandos && pKommandos->GibAnzahl() > 0) pKommandos->FuehreFaelligeAus(lSpielFrames);
    if (bBeenden) return 1;

    bool ruhig = IstRuhig();
    switch (lSpielModus) {
    case ModusStartMenuOeffnen:
        ZeigStartMenu(true);
        break;
    case ModusStartMenu:
        if (ruhig && pStartMenu && pStartMenu->IstOffen()) pStartMenu->Schritt();
        break;
    case ModusHauptMenu:
    case ModusHauptMenu2:
        if (ruhig && pHauptMenu && pHauptMenu->IstOffen()) pHauptMenu->Schritt();
        break;
    case ModusOptionenMenu:
    case ModusOptionenMenu2:
        if (ruhig && pOptionenMenu && pOptionenMenu->IstOffen()) pOptionenMenu->Schritt();
        break;
    default:
        break;
    }

    if (lSpielModus != ModusOptionenMenu2 && pSpielFeld) {
        if (lFrameZahl > 0) {
            if (lSpielModus == ModusStartMenu) {
                // A dialog loaded open waits behind the start menu.
                bDialogHinterStartMenu = true;
            } else {
                const bool gezeigt = LevelDialogSchritt();
                // It was started before the save: it takes the input back.
                if (gezeigt && bDialogHinterStartMenu && lSpielModus == ModusSpiel)
                    lSpielModus = ModusDialog;
                bDialogHinterStartMenu = false;
                // The dialog of a failed level start has been closed.
                if (!gezeigt && bStartMenuNachDialog) {
                    bStartMenuNachDialog = false;
                    ZeigStartMenu(true);
                }
            }
            // A dialog may have paused the game or let it run.
            ruhig = bPause && lEinzelSchritte == 0;
            if (CQEingaben* panels = pSpielFeld->GibEingaben()) {
                panels->Verarbeite();
                ruhig = bPause && lEinzelSchritte == 0;
            }
        }
        if (pInfo) ZeigInfo(ruhig);
        if (lSpielModus != ModusOhneSpielerFenster && pSpieler) pSpieler->EigenschaftenFenster();
        if (pSpieler && pSpieler->IstOnline() && bHighScores)
            pSpieler->HighScoreTabellen(false, lLevelGruppe);
        ++lFrameZahl;
        if (!ruhig && ++lSpielFrames == 0) lSpielFrames = 1;
        if (lEinzelSchritte != 0 && lEinzelSchritte != std::numeric_limits<int32_t>::min())
            --lEinzelSchritte;
        SpielFelderSchritt(ruhig);
    }
    // An editor field whose display went without giving the focus back
    // returns the world to play mode.
    CQKraftWerkEditor::Gib().Abschluss(this);

    if (statistik && pStatistik) pStatistik->Stoppe(CQTamerixStatistik::Schritt);
    return 0;
}

bool CQTamerixWelt::LevelDialogSchritt() {
    CQLevelDialogs* dialoge = pSpielFeld ? pSpielFeld->HolLevelDialoge() : nullptr;
    if (!dialoge) return false;
    const uint32_t frame = pSpielFeld->GibFrameZahl();
    for (int32_t i = 0; i < dialoge->GibAnzahl(); ++i) {
        CQLevelDialog* dialog = dialoge->GibDialog(i);
        CQDialogVerw* verw = dialog ? dialog->GibDialoge() : nullptr;
        if (!verw || verw->GibElemente().empty()) continue;
        // Elements read or loaded without a world get it here.
        if (verw->GibWelt() != this) verw->SetzWelt(this);
        // At most one dialog is shown per step.
        if (verw->DialogAblauf(frame, dialog->HolVariablen())) return true;
    }
    return false;
}

bool CQTamerixWelt::IstLevelDialogFertig() const {
    const CQLevelDialogs* dialoge = pSpielFeld ? pSpielFeld->HolLevelDialoge() : nullptr;
    if (!dialoge) return false;
    for (int32_t i = 0; i < dialoge->GibAnzahl(); ++i) {
        const CQLevelDialog* dialog = dialoge->GibDialog(i);
        const CQDialogVerw* verw = dialog ? dialog->GibDialoge() : nullptr;
        const CQMapStringToString* v = dialog ? dialog->GibVariablen() : nullptr;
        if (verw && v && !verw->GibElemente().empty() && CQDialogVerw::IstFertig(*v)) return true;
    }
    return false;
}

void CQTamerixWelt::PruefeEinfrierTaste() {
    if (!pBefehle || !pFenster || !pFenster->Fokus) return;
    const bool gedrueckt = pBefehle->IstEinfrierTasteGedrueckt();
    switch (lEinfrierTaste) {
    case 0:
        if (!gedrueckt) lEinfrierTaste = 1;
        break;
    case 1:
        if (gedrueckt) lEinfrierTaste = 2;
        break;
    default:
        // Left on the release, so the next input poll does not see the key.
        if (!gedrueckt) {
            bEingefroren = false;
            lEinfrierTaste = 0;
        }
        break;
    }
}

void CQTamerixWelt::Eingaben(bool statistik) {
    if (!pBefehle || !pFenster || !pFenster->Fokus) return;
    if (statistik && pStatistik) pStatistik->Starte(CQTamerixStatistik::Eingabe);
    pBefehle->Durchgang();
    if (statistik && pStatistik) pStatistik->Stoppe(CQTamerixStatistik::Eingabe);
}

bool CQTamerixWelt::SpielFelderSchritt(bool ruhig) {
    const bool statistik = IstStatistikAn();
    if (statistik && pStatistik) pStatistik->Starte(CQTamerixStatistik::Durchlauf);

    const bool gewoehnlich = pSpielFeld && pSpielFeld->GibDarstellungsTyp() == 0;
    if (pSpielFelder && gewoehnlich && pZeichnen) {
        for (CQTamerixSpielFeld* feld : *pSpielFelder)
            if (feld->IstAktiv())
                feld->ZeichneFeldRand(pZeichnen, kRandEbene, pSpielFeld->GibLayerNr(),
                                      feld == pSpielFeld, false, true);
    }
    if (pSpielFeld && pZeichnen) {
        pSpielFeld->ZeichneInfo(pZeichnen, ruhig);
        if (gewoehnlich) pSpielFeld->Zeichne(pZeichnen, ruhig);
    }

    bool treffer = false;
    CQMausImSpiel* maus = pBefehle ? pBefehle->GibMaus() : nullptr;
    if (maus && maus->IstMausAn() && gewoehnlich) {
        CQTamerixArea* area = dynamic_cast<CQTamerixArea*>(pSpielFeld);
        if (area && area->HolAreaObj())
            treffer = area->HolAreaObj()->SucheMausObjekt(maus->GibWeltPunkt(), pBefehle, true);
    }

    // By index, so a field added during the pass does not spoil the walk.
    if (pSpielFelder) {
        for (size_t i = 0; i < pSpielFelder->size(); ++i) {
            CQTamerixSpielFeld* feld = (*pSpielFelder)[i];
            feld->FrameSchritt(ruhig);
            if (statistik) feld->ZeichneLastBalken(pZeichnen);
        }
    }

    if (statistik && pStatistik) pStatistik->Stoppe(CQTamerixStatistik::Durchlauf);
    if (pZeichnen && pStatistik) pStatistik->Zeichne(ruhig);
    return treffer;
}

CQPunkt CQTamerixWelt::GibInfoOrt() const {
    // While the overview window is shown the log stands above it.
    CQPunkt ort = ptInfo;
    if (const CQTamerixFeld* ubs = pSpielFeld ? pSpielFeld->HolGezeigtesUbsFeld() : nullptr) {
        const CQPunkt ecke = ubs->GibBildUrsprung();
        ort.Setze(ecke.X(), ecke.Y() - kInfoUeberUbs);
    }
    return ort;
}

bool CQTamerixWelt::IstInfoSichtbar() const {
    return pInfo && bInfoTexte && pSpielFeld && pSpielFeld->IstInfoZeigen();
}

bool CQTamerixWelt::ZeigInfo(bool ruhig) {
    if (!pSpielFeld || !pSpielFeld->IstInfoZeigen()) return true;
    if (GibEdition().MitTechnikAnzeigen() && pBefehle && pBefehle->GibMaus() && pZeichnen)
        pBefehle->GibMaus()->ZeigeGravSonde(*pZeichnen);
    if (pInfo) {
        if (bInfoTexte) {
            const bool gezeichnet = pInfo->Zeichne(pZeichnen, GibInfoOrt());
            if (gezeichnet && pInfo->GibAnzahl() > 0 && !ruhig && lFrameZahl % kInfoTakt == 0)
                pInfo->NeueMeldung(CQString());
        }
    }
    // The display is made here on first use, while its switch is on.
    CQTamerixArea* area = dynamic_cast<CQTamerixArea*>(pSpielFeld);
    if (area && area->GibDarstellungsTyp() == 0 && area->IstGravFeldAn() && area->HolAreaObj()) {
        if (CQGravFeld* feld = area->HolAreaObj()->GibGravFeld()) feld->Statistik();
    }
    return true;
}
