// The actions of the world in play and the two mouse tools.

#include "ui/CQBefehle.h"

#include <initializer_list>
#include <utility>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/CQEdition.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSprung.h"
#include "platform/Ton.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixStatistik.h"

namespace {

// Zoom factors of the overview window's zoom steps.
constexpr double kUbsZoomEin = 1.25;
// The inverse of the step in: a zoom of 2.0 goes to 2.5 with one step in and back to 2.0 with one
// step out.
constexpr double kUbsZoomAus = 0.8;
constexpr int32_t kSchnellVorlauf = 2500;  // frames
// The beep of leaving piano mode by its key.
constexpr int32_t kKlavierPiepHz = 240;
constexpr int32_t kKlavierPiepMs = 500;

// A null manager counts as off, and so does one that is switched on but has not loaded everything
// yet.
bool IstAn(const CQKrachVrw* vrw) {
    return vrw && vrw->IstEingeschaltet() && vrw->IstAllesGeladen();
}

// Sound on or off for one manager.
void SchalteKlang(CQKrachVrw* vrw) {
    if (!vrw) return;
    // The state is taken once, before anything changes, because both the stop and the new switch
    // value depend on it.
    const bool warAn = IstAn(vrw);
    if (warAn) vrw->StoppAlle(false, false);
    vrw->Eingeschaltet = warAn ? 0 : 1;
    // Asked again after the switch was written, so music resumes only for a manager that has just
    // come on.
    if (vrw->IstEingeschaltet()) vrw->MusikWeiter();
}

// Takes a raised slot; a blocked one stays blocked.
void Nimm(CQBefehl& befehl) {
    if (befehl.Stand > 0) befehl.Stand = 0;
}

// Without an info object the message is dropped.
void Melde(CQTamerixWelt* welt, const char* text) {
    if (welt->HolInfo()) welt->HolInfo()->NeueMeldung(CQString(text));
}

}  // namespace

// Works through the command slots in a fixed order. A row using nimm takes its press at once; a
// row using an only looks, and clears the slot itself once the action is accepted. A press refused
// there, such as pause during the countdown, therefore stays raised after this call.
void CQBefehle::WeltAktionen() {
    CQTamerixSpielFeld* feld = Welt->HolSpielFeld();
    if (!feld) return;
    // A field that is not a play area leaves area, reg and ubs null; the rows that need them are
    // then skipped.
    auto* area = dynamic_cast<CQTamerixArea*>(feld);
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    CQUbsFenster* ubs = area ? area->HolUbsFenster() : nullptr;
    // A blocked slot (negative) is not pressed and stays blocked.
    auto an = [this](int32_t nr) { return Befehle[nr].Stand > 0; };
    // Test and clear in one, so its place in a condition matters. In "MitStartMenu() && nimm(16)"
    // the slot is untouched when the edition says no, while "nimm(43) && area" uses up the press
    // even without an area.
    auto nimm = [this](int32_t nr) {
        if (Befehle[nr].Stand <= 0) return false;
        Befehle[nr].Stand = 0;
        return true;
    };

    // Menus, player window, high-score table.
    if (nimm(18)) {
        // A missing menu counts as closed, so the request to show it is still made.
        CQTamerixHauptMenu* menu = Welt->HolHauptMenu();
        if (menu && menu->IstOffen()) {
            Welt->ZeigHauptMenu(false);
        } else {
            Welt->ZeigHauptMenu(true);
        }
    }
    if (nimm(17)) Welt->ZeigOptionenMenu(true);
    // Without a start menu the command is left to count down.
    if (GibEdition().MitStartMenu() && nimm(16)) Welt->ZeigStartMenu(true);
    if (nimm(23)) {
        if (CQSpieler* spieler = Welt->HolSpieler()) {
            spieler->bEigenschaftenZeigen = spieler->bEigenschaftenZeigen ? 0 : 1;
            if (!spieler->bEigenschaftenZeigen && feld->HolLevelFertig())
                feld->HolLevelFertig()->SetzEigenschaftenZu(true);
        }
    }
    if (nimm(19)) {
        Welt->bHighScores = !Welt->bHighScores;
        // Offline no table can come: the player is told why the key shows none.
        const CQSpieler* spieler = Welt->HolSpieler();
        if (Welt->bHighScores && !(spieler && spieler->IstOnline())) Welt->ZeigKeinInternet();
    }
    // The keyboard piano (F12) or the sine tone (Alt+F12). The dispatch
    // does not run in piano mode, so the leaving branch is reached only
    // when the mode was set from elsewhere.
    for (const int32_t nr : {20, 21}) {
        // Only looked at here; the slot is cleared at the end of the loop body, whether or not
        // there was music to play with.
        if (!an(nr)) continue;
        // The music manager is fetched again after switching on, since it may still be null.
        if (!Welt->HolMusik()) Welt->SchaltMusik(true);
        if (CQTxMusik* musik = Welt->HolMusik()) {
            if (Welt->GibSpielModus() == CQTamerixWelt::ModusNotenSpiel) {
                Welt->lSpielModus = CQTamerixWelt::ModusSpiel;
                if (nr == 20) TonPiepNebenbei(kKlavierPiepHz, kKlavierPiepMs);
            } else {
                Welt->SetzPause(true);
                Welt->lSpielModus = CQTamerixWelt::ModusNotenSpiel;
                if (nr == 20)
                    musik->WaehleKlavier();
                else
                    musik->WaehleSinus();
            }
        }
        nimm(nr);
    }

    // Pause, refused while the level-end countdown runs; leaving a pause
    // stays open then, as the countdown waits for it (a craft lost in the
    // countdown pauses the game).
    if (an(34)) {
        // No level-end object, or a countdown of 0, means pausing is free. With a countdown
        // running, only a game that is already paused gets through, and that press ends the pause.
        const CQLevelFertig* fertig = feld->HolLevelFertig();
        if (!fertig || fertig->GibAbspann() == 0 || Pausiert) {
            Welt->SetzPause(!Pausiert);
            // Unless the game now stands in a pause without steps, a fast forward left from before
            // is dropped.
            if (!Welt->IstPauseOhneSchritte()) {
                Welt->lSchnellVorlauf = 0;
                Welt->ZeichnenRuecksetzen();
            }
            Befehle[34].Stand = 0;
        }
    }

    // Radar: on and off only outside a game.
    if (an(77) && !Welt->bSpielGestartet) {
        feld->SetzRadar(!feld->IstRadarAn());
        Befehle[77].Stand = 0;
    }
    // Switches on only, and runs after the toggle: with 77 and 216 both raised and the radar on,
    // 77 turns it off and 216 turns it on again.
    if (an(216) && !Welt->bSpielGestartet) {
        feld->SetzRadar(true);
        Befehle[216].Stand = 0;
    }
    if (nimm(76)) feld->SetzRadar2(!feld->IstRadar2An());

    // Film, freeze, screenshot.
    if (nimm(45)) Welt->SchaltFilm(!Welt->bFilm);
    if (nimm(46)) Welt->bEingefroren = !Welt->bEingefroren;
    if (nimm(44)) Welt->bBildschuss = true;

    // Sound switch and volumes.
    CQKrachVrw* musik = Welt->HolMusik();
    CQKrachVrw* krach = Welt->HolKrach();
    if (musik || krach) {
        // One press serves both managers, but each flips from its own state: with music on and
        // sounds off, music goes off and sounds come on.
        if (nimm(38)) {
            SchalteKlang(musik);
            SchalteKlang(krach);
        }
        // Runs after the switch, so a manager just turned on already takes the volume. Slots 36
        // and 37 are only looked at, as both managers must see the same press; if both are raised,
        // 50 is set last and stays.
        for (CQKrachVrw* vrw : {musik, krach}) {
            if (!IstAn(vrw)) continue;
            if (an(36)) vrw->SetzLautstarkeAlle(100.0);
            if (an(37)) vrw->SetzLautstarkeAlle(50.0);
        }
    }
    // Cleared outside the block, so a volume press is used up even with no manager present or
    // switched on.
    Nimm(Befehle[36]);
    Nimm(Befehle[37]);

    // Quit, restart, save.
    if (nimm(35)) Welt->bBeenden = true;
    // Needs a running game and a level number above 0; otherwise the slot is not taken.
    if (an(39) && Welt->bSpielGestartet && Welt->GibLevelNummer() > 0) {
        Welt->bLevelNochmal = true;
        Befehle[39].Stand = 0;
    }
    if (nimm(40)) Welt->bSichern = true;

    // Single steps while paused; while running they are cancelled and the
    // slot runs down by itself.
    for (const auto& [nr, schritte] : {std::pair<int32_t, int32_t>{119, 1}, {120, 10}, {121, 100}}) {
        if (!an(nr)) continue;
        if (Pausiert) {
            // An assignment, not a sum: with 119 and 121 raised together the later row wins and
            // 100 steps are set.
            Welt->lEinzelSchritte = schritte;
            Welt->ZeichnenRuecksetzen();
            Befehle[nr].Stand = 0;
        } else {
            Welt->lEinzelSchritte = 0;
        }
    }
    // Toggles between 0 and the full frame count. A press during a pause is neither acted on nor
    // taken.
    if (an(122) && !Pausiert) {
        Welt->lSchnellVorlauf = Welt->lSchnellVorlauf == 0 ? kSchnellVorlauf : 0;
        Welt->ZeichnenRuecksetzen();
        Befehle[122].Stand = 0;
    }

    // Overlays.
    if (nimm(41)) {
        // Either overlay counts as on. With only the time statistics showing, this key turns them
        // off and leaves the debug info off; the next press brings up the debug info alone.
        const bool warAn = feld->IstDbgInfo() || feld->IstZeitStatistik();
        feld->SetzDbgInfo(!warAn);
        if (warAn) feld->SetzZeitStatistik(false);
        if (Welt->HolStatistik()) Welt->HolStatistik()->Ruecksetzen();
    }
    if (nimm(42)) feld->SetzZeitStatistik(!feld->IstZeitStatistik());
    if (nimm(43) && area) area->SetzAufgabenText(!area->IstAufgabenText());
    if (nimm(215)) Welt->bStatistikAus = !Welt->bStatistikAus;

    // Comes before the overview window rows because its whole-field rows may set that window's
    // scale; steps 91 and 87 then multiply the new scale.
    ZoomAktionen();

    // Overview window.
    if (reg && ubs) {
        if (nimm(106)) {
            ubs->SetzAktiv(!ubs->IstAktiv());
            Welt->ZeichnenRuecksetzen();
        }
        if (nimm(107)) {
            ubs->SetzObjekteZeigen(!ubs->IstObjekteZeigen());
            area->SetzUbsZeigen(!area->IstUbsZeigen());
            Welt->ZeichnenRuecksetzen();
        }
        if (nimm(105)) {
            ubs->SetzZeigA1(ubs->IstZeigA1() ? 0 : 1);
            Welt->ZeichnenRuecksetzen();
        }
        if (nimm(100)) {
            // The last argument follows the pattern of ZoomAktionen: false for rows 99 and 100,
            // true for 116 and 117.
            area->ZeigeAlleObjekteAuf(*ubs, reg, false);
            Welt->ZeichnenRuecksetzen();
        }
        if (nimm(117)) {
            area->ZeigeAlleObjekteAuf(*ubs, reg, true);
            Welt->ZeichnenRuecksetzen();
        }
    }
    // These two rows need only the window, not the registry, hence the separate block.
    if (ubs) {
        if (nimm(91)) {
            ubs->SetzMassstab(ubs->GibMassstab() * kUbsZoomEin);
            Welt->ZeichnenRuecksetzen();
        }
        if (nimm(87)) {
            ubs->SetzMassstab(ubs->GibMassstab() * kUbsZoomAus);
            Welt->ZeichnenRuecksetzen();
        }
    }

    // Info level and switches, marking.
    if (nimm(70)) {
        feld->SetzInfoStufe(feld->GibInfoStufe() + 1);
        Welt->ZeichnenRuecksetzen();
    }
    if (nimm(69)) {
        feld->SetzInfoStufe(feld->GibInfoStufe() - 1);
        Welt->ZeichnenRuecksetzen();
    }
    if (nimm(68)) {
        // Off, then the crosshair, then its labels and the message log, then all off.
        const bool erstes = feld->IstFadenKreuz();
        // The stage is read back from the two switches, both before any setter runs; no counter is
        // kept. From off/off the presses give on/off, on/on, then off/off. The message log follows
        // along but does not help decide the stage.
        const bool zweites = feld->IstFadenKreuzText();
        if (erstes && zweites) {
            feld->SetzFadenKreuz(false);
            feld->SetzFadenKreuzText(false);
            feld->SetzInfoZeigen(false);
        } else if (erstes || zweites) {
            feld->SetzFadenKreuzText(true);
            feld->SetzInfoZeigen(true);
        } else {
            feld->SetzFadenKreuz(true);
        }
        Welt->ZeichnenRuecksetzen();
    }
    if (nimm(124)) {
        feld->SetzMarkierung(!feld->IstMarkierungAn());
        CQMarks* marks = reg ? reg->HolMarks() : nullptr;
        // Asked after the toggle, so the marks are touched only when marking has just come on;
        // switching it off leaves them as they are.
        if (feld->IstMarkierungAn() && marks) {
            marks->SetzeMarkiert(feld->IstMarkierungAn(), nullptr);
            if (feld->IstMarkierungAn()) marks->SetzeInfoKurz(true);
        }
        Welt->ZeichnenRuecksetzen();
    }

    // The craft, mark and observation actions run last, and only on field number 0.
    if (feld->GibFeldNummer() == 0) MobilAktionen();
}

// Common start of the three mouse tools. The tool's own key, pause (34) or slot 14 switches it off
// through the passed member function, but only the own key is taken; 34 and 14 stay raised. A
// non-null result guarantees a selection object, so callers use HolAuswahl() without testing it.
// They also go on after a switch-off, in the same call.
CQTamerixAreaObj* CQBefehle::WerkzeugTasten(int32_t taste, void (CQAuswahl::*schalte)(uint8_t),
                                            const char* meldung) {
    auto* area = dynamic_cast<CQTamerixArea*>(Welt->HolSpielFeld());
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    CQAuswahl* auswahl = reg ? reg->HolAuswahl() : nullptr;
    if (!auswahl) return nullptr;
    if (Befehle[taste].Stand > 0 || Befehle[34].Stand > 0 || Befehle[14].Stand > 0) {
        (auswahl->*schalte)(0);
        Nimm(Befehle[taste]);
    }
    // Quitting is refused while a tool is active: the press becomes a message and is cleared, so
    // WeltAktionen does not find it later.
    if (Befehle[35].Stand > 0) {
        Melde(Welt, meldung);
        Befehle[35].Stand = 0;
    }
    return reg;
}

// Takes two clicks over separate calls: the first stores the source and moves to step 2, the
// second stores the target, acts and ends the tool.
void CQBefehle::PeilWerkzeug() {
    CQTamerixAreaObj* reg = WerkzeugTasten(150, &CQAuswahl::SchaltPeilMessung,
                                         "Ein Befehl ('PeilMessung') ist aktiv: SpielEnde nicht m\xF6glich.");
    if (!reg) return;
    CQAuswahl& auswahl = *reg->HolAuswahl();
    if (Befehle[8].Stand > 0) {
        Befehle[8].Stand = 0;
        const uint32_t id = reg->GibMausObjekt();
        if (IstMausZeigerSichtbar() && id != 0) {
            if (auswahl.GibSchritt() == 1) {
                auswahl.SetzQuelleId(id);
                auswahl.SetzSchritt(2);
            } else if (auswahl.GibSchritt() == 2) {
                auswahl.SetzZielId(id);
                // Only the id survives between the clicks, so the source is looked up afresh; it
                // may have gone since the first click.
                CQMobile* quelle = auswahl.GibQuelleId() != 0 ? reg->FindeNr(auswahl.GibQuelleId()) : nullptr;
                CQMobile* ziel = reg->FindeNr(id);
                // Both ends must still be there.
                if (quelle && ziel) {
                    if (auswahl.IstLeitLinie()) {
                        // Drawn (0) until replaced (-2), in its own colours.
                        quelle->NeueLeitLinie(quelle, ziel, 0, -2, 1, 2);
                    } else {
                        CQPeilMessung* peil = reg->GibPeilMessung();
                        if (peil) {
                            peil->SetzeAnzeige(true);
                            peil->Umschalte(auswahl.GibQuelleId(), quelle->GibArt(), id, ziel->GibArt());
                        }
                    }
                }
                // Ends the tool after the second click even if an end was gone and nothing was
                // drawn.
                auswahl.SchaltPeilMessung(0);
            }
        }
    }
    if (Befehle[10].Stand > 0) {
        Befehle[10].Stand = 0;
        // Slot 14 would switch the tool off in the next WerkzeugTasten call, so it is taken
        // together with slot 10.
        Nimm(Befehle[14]);
        if (IstMausZeigerSichtbar()) auswahl.EntferneUnterMaus();
    }
    // Zoom and view commands keep working while the tool waits for a click.
    ZoomAktionen();
    SichtAktionen();
}

void CQBefehle::FlugbahnWerkzeug() {
    CQTamerixAreaObj* reg = WerkzeugTasten(141, &CQAuswahl::SchaltGravFlugbahn,
                                         "Ein Befehl ('GravitationFlugBahn') ist aktiv: SpielEnde nicht m\xF6glich.");
    if (!reg) return;
    CQAuswahl& auswahl = *reg->HolAuswahl();
    if (Befehle[8].Stand > 0) {
        Befehle[8].Stand = 0;
        const uint32_t id = reg->GibMausObjekt();
        // A path count of 0 or less makes clicks on objects do nothing beyond clearing the slot.
        if (id != 0 && auswahl.GibFlugbahnZahl() > 0) {
            auswahl.SetzQuelleId(id);
            CQMobile* objekt = reg->FindeMblOderGrv(id);
            // A passenger of a carrier moves with it and is not looked ahead.
            if (objekt && objekt->IstFrei()) {
                CQGrvFlugbahn* bahn = reg->GibGrvFlugbahn();
                bahn->UmschaltenObjekt(id, objekt->GibArt(), false, true, 0);
                // Read after the toggle, and judged by the whole list: from a count of 1, a click
                // that leaves entries gives 2, one that leaves none gives 0.
                auswahl.SetzFlugbahnZahl(auswahl.GibFlugbahnZahl() +
                                         (bahn->GibEintraege().empty() ? -1 : 1));
            }
        }
    }
    if (Befehle[10].Stand > 0) {
        Befehle[10].Stand = 0;
        Nimm(Befehle[14]);
        const uint32_t id = reg->GibMausObjekt();
        // With no object under the mouse no path is removed, but the tool still ends.
        if (id != 0) reg->GibGrvFlugbahn()->EntferneObjekt(id);
        auswahl.SchaltGravFlugbahn(0);
    }
    ZoomAktionen();
    SichtAktionen();
}

void CQBefehle::SprungZielWerkzeug() {
    CQTamerixAreaObj* reg = WerkzeugTasten(186, &CQAuswahl::SchaltHyperSprungZiel,
                                         "Ein Befehl ('HyperSprungZiel') ist aktiv: SpielEnde nicht m\xF6glich.");
    if (!reg) return;
    CQAuswahl& auswahl = *reg->HolAuswahl();
    CQAreaMbl* spieler = reg->HolAreaMobil();
    // Null without a player craft or its jump object; the clicks below then still end the tool,
    // without setting a target.
    CQSprung* sprung = spieler ? spieler->GibSprung() : nullptr;
    if (Befehle[8].Stand > 0) {
        Befehle[8].Stand = 0;
        // Both coordinates must be strictly positive: (0, 50) sets no target, yet the tool ends
        // all the same.
        const CQPunkt& ziel = auswahl.GibSprungZiel();
        // The negative part of a field widened by the border mode is no target.
        if (sprung && ziel.X() > 0.0 && ziel.Y() > 0.0) {
            sprung->SetzeZiel(ziel);
            Welt->SetzEinzelSchritt(true);
        }
        auswahl.SchaltHyperSprungZiel(0);
    }
    // Runs after the target click, so with slots 8 and 10 both raised the target is set first and
    // then deactivated.
    if (Befehle[10].Stand > 0) {
        Befehle[10].Stand = 0;
        Nimm(Befehle[14]);
        if (sprung) sprung->SetzeZielAktiv(false);
        Welt->SetzEinzelSchritt(true);
        auswahl.SchaltHyperSprungZiel(0);
    }
    ZoomAktionen();
    SichtAktionen();
}
