// Levels 1 to 6 of the level game played as a player plays them: the
// program started with /LvlName=, the name typed into the name question,
// dialogs closed with Enter, and the craft flown by a small pilot that reads
// the craft and its next circle each frame and presses only A/D (turn), W/S
// (engine on, off) and X (brake in a circle that asks for rest). Where keys
// cannot be exact (riding along with a moving circle, an orbit), the test
// sets the craft on a circle through the registry's setters, as a player
// matching its motion would keep it there.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "editions/bahn/CQEditionBahn.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "platform/Bildschirm.h"
#include "tests/bahn/BahnPunkte.h"
#include "tests/common/FahrerTest.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQDialogVerw.h"

namespace {

// Bounds in frames.
constexpr int32_t kLevel1Frames = 9000;
constexpr int32_t kLevel2Frames = 9000;
constexpr int32_t kLevel3Frames = 6000;
constexpr int32_t kLevel5Frames = 6000;
// Frames a finished circle's tasks take at most: off, finished, the next
// on, the removals.
constexpr int32_t kKreisEnde = 10;
// Frames a bonus circle of level 6 waits before it pays again.
constexpr int32_t kBonusPause = 100;
constexpr int32_t kDialogTasten = 40;
constexpr int32_t kBisDialog = 200;
constexpr int32_t kBisNaechsterLevel = 400;
// Cruise: a share of the speed of light; the hints recommend 0.25 %.
constexpr double kReise = 0.0025;
// The engine goes on when the velocity misses the wanted one by this share
// of the cruise, and off again below the second share.
constexpr double kSchubAb = 0.25;
constexpr double kSchubBis = 0.05;
// Heading error (radians) below which the craft counts as turned.
constexpr double kRichtungsFehler = 0.04;
// Frames D is held at most to see which way it turns.
constexpr int32_t kDrehProbe = 20;
// Pixels the pointer steps while it looks for the name field.
constexpr int32_t kSuchSchritt = 4;
// The longest name the question takes.
constexpr int32_t kNamenLaenge = 16;

// A pilot in the player's seat: each frame it reads the craft and the
// circle it flies to and sets the keys A, D, W, S and X.
class Pilot {
public:
    explicit Pilot(Fahrer& fahrer) : fahrer(fahrer) {}
    ~Pilot() { LasseLos(); }

    // Which way D turns, seen on the craft. False when it does not turn.
    bool LerneDrehung() {
        CQAreaMbl* s = Spieler();
        if (!s) return false;
        const double vorher = s->GibWinkel();
        fahrer.Taste(XK_d, true);
        for (int32_t i = 0; i < kDrehProbe && dSinn == 0.0; ++i) {
            if (fahrer.Frame() || !Spieler()) break;
            dSinn = WinkelNormPi(Spieler()->GibWinkel() - vorher);
        }
        fahrer.Taste(XK_d, false);
        return dSinn != 0.0;
    }

    // One frame towards ziel: the velocity wanted is the cruise along the
    // line to it. True when the world asked to end.
    bool Schritt(const CQPunkt& ziel) {
        const CQAreaMbl* s = Spieler();
        const CQTamerixArea* area = fahrer.Area();
        if (!s || !area) return fahrer.Frame();
        const CQPunkt p = s->GibPosition();
        const double dx = ziel.X() - p.X(), dy = ziel.Y() - p.Y();
        const double weite = std::hypot(dx, dy);
        const double reise = kReise * area->GibC();
        const double v = s->GibGeschwindigkeit();
        const double vx = v * std::cos(s->GibRichtung()), vy = v * std::sin(s->GibRichtung());
        const double wx = weite > 0.0 ? reise * dx / weite : 0.0, wy = weite > 0.0 ? reise * dy / weite : 0.0;
        const double fehlt = std::hypot(wx - vx, wy - vy);
        const double fehler = WinkelNormPi(WinkelAtan2(wy - vy, wx - vx) - s->GibWinkel() - s->GibSchubWinkel());
        const bool an = s->IstTreibWerkAn();
        unsigned long drehen = 0;
        unsigned long schub = 0;
        if (an) {
            // Off once the velocity is the wanted one, or the thrust points away.
            if (fehlt < kSchubBis * reise || std::cos(fehler) < 0.0) schub = XK_s;
            else drehen = DrehTaste(fehler);
        } else if (fehlt > kSchubAb * reise) {
            drehen = DrehTaste(fehler);
            if (!drehen) schub = XK_w;
        }
        Setze(drehen, schub);
        return fahrer.Frame();
    }

    // One frame without keys: the brake, once tapped, stops the craft.
    bool Treibe() {
        Setze(0, 0);
        return fahrer.Frame();
    }

    // X pressed and let go.
    bool Bremse() {
        Setze(0, 0);
        return fahrer.Tippe(XK_x);
    }

    void LasseLos() { Setze(0, 0); }

    CQAreaMbl* Spieler() const {
        CQTamerixArea* area = fahrer.Area();
        return area && area->HolAreaObj() ? area->HolAreaObj()->HolAreaMobil() : nullptr;
    }

private:
    unsigned long DrehTaste(double fehler) const {
        if (std::fabs(fehler) < kRichtungsFehler) return 0;
        return (fehler > 0) == (dSinn > 0) ? XK_d : XK_a;
    }
    // The turn key held; an engine key down in this frame, up in the next.
    void Setze(unsigned long drehen, unsigned long schub) {
        if (drehen != gedreht) {
            if (gedreht) fahrer.Taste(gedreht, false);
            if (drehen) fahrer.Taste(drehen, true);
            gedreht = drehen;
        }
        if (geschoben) fahrer.Taste(geschoben, false);
        geschoben = schub;
        if (schub) fahrer.Taste(schub, true);
    }

    Fahrer& fahrer;
    double dSinn = 0.0;  // angle change of a D frame; its sign is what counts
    unsigned long gedreht = 0;
    unsigned long geschoben = 0;
};

// What the scoring reads in a frame.
struct Stand {
    uint32_t frames = 0;
    double weg = 0.0;
    double kraftWerk = 0.0;  // percent
    double treibWerk = 0.0;
};

class BahnLevelLauf : public FahrerTest<CQEditionBahn> {
protected:
    bool Starte(const char* level) {
        std::string fehler;
        EXPECT_TRUE(fahrer->Starte({std::string("/LvlName=") + level}, fehler)) << fehler;
        if (!fehler.empty()) return false;
        int32_t breite = 0, hoehe = 0;
        BsGibBildschirmGroesse(breite, hoehe);
        EXPECT_EQ(breite, 1280);
        EXPECT_EQ(hoehe, 1024);
        pilot = std::make_unique<Pilot>(*fahrer);
        return true;
    }
    // The open level dialog, or null.
    CQLevelDialog* OffenerDialog() const {
        CQTamerixArea* area = fahrer->Area();
        CQLevelDialogs* dialoge = area ? area->HolLevelDialoge() : nullptr;
        for (int32_t i = 0; dialoge && i < dialoge->GibAnzahl(); ++i) {
            CQLevelDialog* d = dialoge->GibDialog(i);
            CQString zustand;
            if (d->GibVariablen() && d->GibVariablen()->Lookup("DIALOG", zustand) && zustand == "AKTIV") return d;
        }
        return nullptr;
    }
    // Moves the pointer down the open dialog's window, a frame a step, until
    // a name field says the mouse is on it.
    bool ZeigeAufNamensFeld() {
        for (int32_t i = 0; i < kBisDialog && !OffenerDialog(); ++i)
            if (fahrer->Frame()) return false;
        const CQLevelDialog* d = OffenerDialog();
        const CQDialogVerw* verw = d ? d->GibDialoge() : nullptr;
        const CQDialog* fenster = verw ? verw->Erster() : nullptr;
        if (!fenster) return false;
        const CQPunkt ecke = fenster->GibPosition();
        const int32_t x = ecke.IntX() + static_cast<int32_t>(fenster->GibBreite() / 2);
        const int32_t unten = ecke.IntY() + static_cast<int32_t>(fenster->GibHoehe());
        for (int32_t y = ecke.IntY(); y < unten; y += kSuchSchritt) {
            fahrer->Zeige(x, y);
            if (fahrer->Frame()) return false;
            for (const CQDialog* e : verw->GibElemente())
                if (const auto* frage = dynamic_cast<const CQDialogFrage*>(e); frage && frage->MausDrauf) return true;
        }
        return false;
    }
    // Clears the field the mouse is on (it starts with the current name),
    // types text (capitals with Shift) and Return.
    void Tippe(const std::string& text) {
        for (int32_t i = 0; i < kNamenLaenge; ++i) fahrer->Tippe(XK_BackSpace);
        for (char c : text) {
            const bool gross = c >= 'A' && c <= 'Z';
            if (gross) fahrer->Taste(XK_Shift_L, true);
            fahrer->Tippe(static_cast<unsigned long>(gross ? c - 'A' + 'a' : c));
            if (gross) fahrer->Taste(XK_Shift_L, false);
        }
        fahrer->Tippe(XK_Return);
    }
    Stand Lies() const {
        Stand s;
        const CQAreaMbl* m = Spieler();
        if (!m || !fahrer->Area()) return s;
        s.frames = fahrer->Area()->GibFrameZahl();
        s.weg = m->GibWegSumme();
        const auto prozent = [](const CQAreaMblTank* t) {
            return t && t->GibKapazitaet() > 0.0 ? t->GibInhalt() / t->GibKapazitaet() * 100.0 : 0.0;
        };
        s.kraftWerk = prozent(m->GibKraftWerk());
        s.treibWerk = prozent(m->GibTreibWerk());
        return s;
    }
    // Flies to the circle name until it is taken (gone or finished), the
    // level ended or the bound came. True when taken.
    bool FliegeDurch(const char* name, int32_t bis) {
        while (fahrer->Frames() < bis && !IstBeendet()) {
            const auto* kreis = dynamic_cast<const CQAreaMbl*>(fahrer->Objekt(name));
            if (!kreis || kreis->IstErreicht()) return true;
            if (fahrer->IstDialog()) {
                pilot->LasseLos();
                fahrer->SchliesseDialoge(kDialogTasten);
                continue;
            }
            stand = Lies();
            if (pilot->Schritt(kreis->GibPosition())) return false;
        }
        const auto* kreis = dynamic_cast<const CQAreaMbl*>(fahrer->Objekt(name));
        return !kreis || kreis->IstErreicht();
    }
    // Flies into the circle name, brakes there with X and holds still until
    // the level ends or the bound came. True when it ended.
    bool HalteIn(const char* name, int32_t bis) {
        const CQMobile* kreis = fahrer->Objekt(name);
        if (!kreis) return false;
        const CQPunkt mitte = kreis->GibPosition();
        const double radius = kreis->GibRadius();
        bool gebremst = false;
        while (fahrer->Frames() < bis && !IstBeendet()) {
            const CQAreaMbl* s = Spieler();
            if (!s) return false;
            stand = Lies();
            if (!gebremst && s->GibPosition().Abstand(mitte) < kBremsAnteil * radius) {
                gebremst = true;
                if (pilot->Bremse()) return false;
            } else if (gebremst ? pilot->Treibe() : pilot->Schritt(mitte)) {
                return false;
            }
        }
        return IstBeendet();
    }

    // The player's craft kept on the centre of the object, with its
    // velocity, for up to frames frames: the frames run until the level
    // ended, 0 when it did not (or the object is gone).
    int32_t FahreMit(const char* name, int32_t frames) {
        for (int32_t i = 1; i <= frames; ++i) {
            const CQMobile* o = fahrer->Objekt(name);
            CQAreaMbl* s = Spieler();
            if (!o || !s) return 0;
            s->SetzePosition(o->GibPosition());
            const double v = o->GibGeschwindigkeit();
            s->SetzeGeschwindigkeitXY(v * std::cos(o->GibRichtung()), v * std::sin(o->GibRichtung()));
            stand = Lies();
            if (fahrer->Frame()) return 0;
            if (IstBeendet()) return i;
        }
        return 0;
    }
    // Whether the circle is finished or gone (a finished circle may remove
    // itself).
    bool IstGenommen(const char* name) const {
        const auto* kreis = dynamic_cast<const CQAreaMbl*>(fahrer->Objekt(name));
        return !kreis || kreis->IstErreicht();
    }
    // The success dialog closed with Enter; true when the world then asks
    // for the level of that name.
    bool WeiterZu(const char* naechster) {
        for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i)
            if (fahrer->Frame()) return false;
        if (!fahrer->IstDialog()) return false;
        fahrer->SchliesseDialoge(kDialogTasten);
        for (int32_t i = 0; i < kBisNaechsterLevel && fahrer->Welt()->HolLevelName() != CQString(naechster); ++i)
            if (fahrer->Frame()) break;
        return fahrer->Welt()->HolLevelName() == CQString(naechster);
    }
    // The points of the level just won against the scoring's rules, and the
    // run's numbers on the test's output.
    void PruefePunkte(int32_t nummer, int32_t basis) {
        CQSpieler* profil = fahrer->Welt()->HolSpieler();
        EXPECT_EQ(profil->aErgebnisse[nummer].lMal, 1);
        EXPECT_EQ(profil->GibLevelPunkte(), ErwartetePunkte(basis, profil->GibBonus(), 200.0, stand.frames,
                                                            stand.weg, stand.kraftWerk, stand.treibWerk));
        std::cout << "level " << nummer << " done at frame " << fahrer->Frames() << ", level clock "
                  << stand.frames << ", path " << stand.weg << ", tanks " << stand.kraftWerk << " / "
                  << stand.treibWerk << " %, bonus " << profil->GibBonus() << ", points "
                  << profil->GibLevelPunkte() << "\n";
    }

    static constexpr double kBremsAnteil = 0.5;  // of the radius: where X is pressed
    std::unique_ptr<Pilot> pilot;
    Stand stand;  // as read before the last frame
};

// Level 1 in a fresh process: the name question opens at frame 0 and takes
// "Pilot"; the task dialog closed with Enter; BonusC(500), then the two
// target circles; the success question answered with Enter; level 2 runs.
TEST_F(BahnLevelLauf, Level1MitNamenUndBonusDannLevel2) {
    ASSERT_FALSE(CQLevelSpiel::GibFabrik().StartDialogGebaut) << "level 1 was built before in this process";
    ASSERT_TRUE(Starte("TamerixLevel_1"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(ZeigeAufNamensFeld()) << "no name field after " << fahrer->Frames() << " frames";
    EXPECT_EQ(OffenerDialog()->GibName().Left(6).GibText(), "Name::");
    Tippe("Pilot");
    ASSERT_TRUE(LevelLaeuft("ZielKreis(1)"));
    EXPECT_EQ(welt->GibLevelNummer(), 1);
    EXPECT_EQ(welt->sSpielerName.GibText(), "Pilot");
    ASSERT_TRUE(pilot->LerneDrehung()) << "D does not turn the craft";

    ASSERT_TRUE(FliegeDurch("BonusC(500)", kLevel1Frames)) << "BonusC(500) not taken by frame " << fahrer->Frames();
    ASSERT_TRUE(FliegeDurch("ZielKreis(1)", kLevel1Frames)) << "ZielKreis(1) not taken by frame " << fahrer->Frames();
    EXPECT_EQ(fahrer->Objekt("BonusA(250)"), nullptr);
    EXPECT_EQ(fahrer->Objekt("BonusB(250)"), nullptr);
    ASSERT_TRUE(FliegeDurch("ZielKreis(2)", kLevel1Frames)) << "ZielKreis(2) not taken by frame " << fahrer->Frames();
    for (int32_t i = 0; i < 10 && !IstBeendet(); ++i) {
        stand = Lies();
        ASSERT_FALSE(pilot->Treibe());
    }
    pilot->LasseLos();
    ASSERT_TRUE(IstBeendet()) << "level 1 not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    CQSpieler* profil = welt->HolSpieler();
    EXPECT_EQ(profil->GibBonus(), 500);
    for (const char* kreis : {"ZielKreis(1)", "ZielKreis(2)"}) {
        const auto* k = dynamic_cast<const CQAreaMbl*>(fahrer->Objekt(kreis));
        EXPECT_TRUE(k && k->IstErreicht()) << kreis << " not finished";
    }
    EXPECT_EQ(profil->aErgebnisse[1].lMal, 1);
    EXPECT_EQ(profil->GibName().GibText(), "Pilot");
    const CQLevelSpiel* level = profil->GibLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->BasisPunkte, 2500);
    EXPECT_EQ(level->TankReferenz, 200.0);
    EXPECT_EQ(profil->GibLevelPunkte(), ErwartetePunkte(2500, 500, 200.0, stand.frames, stand.weg, stand.kraftWerk,
                                                        stand.treibWerk));
    std::cout << "level 1 done at frame " << fahrer->Frames() << ", level clock " << stand.frames << ", path "
              << stand.weg << ", tanks " << stand.kraftWerk << " / " << stand.treibWerk << " %, points "
              << profil->GibLevelPunkte() << "\n";

    for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_TRUE(fahrer->IstDialog()) << "no success dialog";
    fahrer->SchliesseDialoge(kDialogTasten);
    for (int32_t i = 0; i < kBisNaechsterLevel && !(welt->GibLevelNummer() == 2 && fahrer->Objekt("ZielKreis(3)"));
         ++i)
        ASSERT_FALSE(fahrer->Frame());
    EXPECT_EQ(welt->GibLevelNummer(), 2);
    EXPECT_NE(fahrer->Objekt("ZielKreis(3)"), nullptr);
}

// Level 2: the first two circles flown through, the third braked in with X
// and held for its wait; the next level asked for is level 3.
TEST_F(BahnLevelLauf, Level2DreiKreiseUndStillstand) {
    ASSERT_TRUE(Starte("TamerixLevel_2"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(LevelLaeuft("ZielKreis(3)"));
    EXPECT_EQ(welt->GibLevelNummer(), 2);
    ASSERT_TRUE(pilot->LerneDrehung()) << "D does not turn the craft";

    ASSERT_TRUE(FliegeDurch("ZielKreis(1)", kLevel2Frames)) << "ZielKreis(1) not taken by frame " << fahrer->Frames();
    ASSERT_TRUE(FliegeDurch("ZielKreis(2)", kLevel2Frames)) << "ZielKreis(2) not taken by frame " << fahrer->Frames();
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(HalteIn("ZielKreis(3)", kLevel2Frames)) << "level 2 not ended by frame " << fahrer->Frames();
    pilot->LasseLos();
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    CQSpieler* profil = welt->HolSpieler();
    EXPECT_EQ(profil->aErgebnisse[2].lMal, 1);
    EXPECT_EQ(profil->GibLevelPunkte(), ErwartetePunkte(5000, profil->GibBonus(), 200.0, stand.frames, stand.weg,
                                                        stand.kraftWerk, stand.treibWerk));
    std::cout << "level 2 done at frame " << fahrer->Frames() << ", level clock " << stand.frames << ", path "
              << stand.weg << ", tanks " << stand.kraftWerk << " / " << stand.treibWerk << " %, bonus "
              << profil->GibBonus() << ", points " << profil->GibLevelPunkte() << "\n";

    for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_TRUE(fahrer->IstDialog()) << "no success dialog";
    fahrer->SchliesseDialoge(kDialogTasten);
    bool ende = false;
    for (int32_t i = 0; i < kBisNaechsterLevel && !ende && welt->HolLevelName() != CQString("TamerixLevel_3"); ++i)
        ende = fahrer->Frame();
    EXPECT_EQ(welt->HolLevelName().GibText(), "TamerixLevel_3");
}

// Level 3: the slow circle flown into by keys, then the craft kept one
// frame on the fast one: both finished, the bonus gone with the first, and
// level 4 next.
TEST_F(BahnLevelLauf, Level3ZweiDriftendeKreise) {
    ASSERT_TRUE(Starte("TamerixLevel_3"));
    ASSERT_TRUE(LevelLaeuft("ZielKreis(2)"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 3);
    ASSERT_TRUE(pilot->LerneDrehung()) << "D does not turn the craft";
    ASSERT_TRUE(FliegeDurch("ZielKreis(2)", kLevel3Frames)) << "ZielKreis(2) not taken by frame " << fahrer->Frames();
    pilot->LasseLos();
    for (int32_t i = 0; i < kKreisEnde && fahrer->Objekt("Bonus(500)"); ++i) ASSERT_FALSE(pilot->Treibe());
    EXPECT_EQ(fahrer->Objekt("Bonus(500)"), nullptr);
    EXPECT_FALSE(IstBeendet());
    ASSERT_NE(fahrer->Objekt("ZielKreis(1)"), nullptr) << "ZielKreis(1) left the field";
    EXPECT_EQ(FahreMit("ZielKreis(1)", 1), 0);
    for (int32_t i = 0; i < kKreisEnde && !IstBeendet(); ++i) {
        stand = Lies();
        ASSERT_FALSE(pilot->Treibe());
    }
    ASSERT_TRUE(IstBeendet()) << "level 3 not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_TRUE(IstGenommen("ZielKreis(1)") && IstGenommen("ZielKreis(2)"));
    PruefePunkte(3, 1750);
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), 0);
    EXPECT_TRUE(WeiterZu("TamerixLevel_4"));
}

// Level 4: each circle kept for one frame less than its wait, left for one
// frame, then kept for its whole wait; the level is won with the last.
TEST_F(BahnLevelLauf, Level4WartenInDreiKreisen) {
    ASSERT_TRUE(Starte("TamerixLevel_4"));
    ASSERT_TRUE(LevelLaeuft("ZielKreis(3)"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 4);
    const std::pair<const char*, int32_t> kreise[] = {{"ZielKreis(1)", 120}, {"ZielKreis(2)", 90},
                                                      {"ZielKreis(3)", 60}};
    int32_t bisEnde = 0;
    for (const auto& [name, warten] : kreise) {
        ASSERT_NE(fahrer->Objekt(name), nullptr) << name << " left the field";
        EXPECT_EQ(FahreMit(name, warten - 1), 0) << name;
        EXPECT_FALSE(IstGenommen(name)) << name << " taken a frame early";
        const CQMobile* kreis = fahrer->Objekt(name);
        ASSERT_NE(kreis, nullptr);
        const CQPunkt neben(kreis->GibPosition().X(), kreis->GibPosition().Y() + 2.0 * kreis->GibRadius());
        Spieler()->SetzePosition(neben);
        ASSERT_FALSE(fahrer->Frame());
        EXPECT_EQ(FahreMit(name, warten - 1), 0) << name;
        EXPECT_FALSE(IstGenommen(name)) << name << ": the count did not start again";
        bisEnde = FahreMit(name, 1 + kKreisEnde);
        if (bisEnde > 0) break;
        EXPECT_TRUE(IstGenommen(name)) << name;
    }
    ASSERT_TRUE(IstBeendet()) << "level 4 not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    std::cout << "level 4 ended " << bisEnde << " frames into the last wait's last frame\n";
    PruefePunkte(4, 3000);
    EXPECT_TRUE(WeiterZu("TamerixLevel_5"));
}

// Level 5: circles 1 to 3 flown through by keys, then the craft kept in the
// moving circle 4 for its 200 frames; the bonus circles left go C, B, A.
TEST_F(BahnLevelLauf, Level5VierKreiseDerReiheNach) {
    ASSERT_TRUE(Starte("TamerixLevel_5"));
    ASSERT_TRUE(LevelLaeuft("ZielKreis(4)"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 5);
    ASSERT_TRUE(pilot->LerneDrehung()) << "D does not turn the craft";
    for (const char* name : {"ZielKreis(1)", "ZielKreis(2)", "ZielKreis(3)"})
        ASSERT_TRUE(FliegeDurch(name, kLevel5Frames)) << name << " not taken by frame " << fahrer->Frames();
    pilot->LasseLos();
    ASSERT_NE(fahrer->Objekt("ZielKreis(4)"), nullptr) << "ZielKreis(4) left the field";
    const char* const boni[] = {"BonusC(600)", "BonusB(400)", "BonusA(200)"};
    std::vector<std::string> vorher;
    for (const char* b : boni)
        if (fahrer->Objekt(b)) vorher.push_back(b);
    EXPECT_EQ(FahreMit("ZielKreis(4)", 199), 0);
    EXPECT_FALSE(IstGenommen("ZielKreis(4)"));
    // From here the craft rides along; the removals are watched frame by frame.
    std::vector<std::string> weg;
    for (int32_t i = 0; i < 1 + kKreisEnde && !IstBeendet(); ++i) {
        FahreMit("ZielKreis(4)", 1);
        for (const std::string& b : vorher)
            if (!fahrer->Objekt(b.c_str()) && std::find(weg.begin(), weg.end(), b) == weg.end()) weg.push_back(b);
    }
    ASSERT_TRUE(IstBeendet()) << "level 5 not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(weg, vorher) << "bonus circles removed out of order";
    PruefePunkte(5, 6000);
    EXPECT_TRUE(WeiterZu("TamerixLevel_6"));
}

// Level 6: the craft kept one frame in ZielKreis A, in BonusA(100) twice
// 100 frames apart (a pass between pays nothing), then 50 frames in
// ZielKreis B.
TEST_F(BahnLevelLauf, Level6SonneUndZweiKreise) {
    ASSERT_TRUE(Starte("TamerixLevel_6"));
    ASSERT_TRUE(LevelLaeuft("ZielKreis B"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 6);
    CQSpieler* profil = fahrer->Welt()->HolSpieler();
    EXPECT_EQ(FahreMit("ZielKreis A", 1), 0);
    EXPECT_EQ(FahreMit("BonusA(100)", 1), 0);
    EXPECT_EQ(FahreMit("ZielKreis A", kKreisEnde), 0);
    EXPECT_EQ(profil->GibBonus(), 100);
    EXPECT_EQ(FahreMit("BonusA(100)", kKreisEnde), 0);
    EXPECT_EQ(profil->GibBonus(), 100) << "paid within 100 frames";
    EXPECT_EQ(FahreMit("ZielKreis A", kBonusPause), 0);
    EXPECT_EQ(FahreMit("BonusA(100)", kKreisEnde), 0);
    EXPECT_EQ(profil->GibBonus(), 200);
    EXPECT_EQ(fahrer->Objekt("BonusA(100)"), nullptr) << "BonusA(100) stays after its second pass";
    EXPECT_EQ(FahreMit("ZielKreis B", 49), 0);
    const int32_t bisEnde = FahreMit("ZielKreis B", 1 + kKreisEnde);
    ASSERT_GT(bisEnde, 0) << "level 6 not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_TRUE(IstGenommen("ZielKreis A"));
    PruefePunkte(6, 3000);
    EXPECT_TRUE(WeiterZu("TamerixLevel_7"));
}

}  // namespace
