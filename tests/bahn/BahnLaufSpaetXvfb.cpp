// Levels 7 to 10 and the end level of the level game, each completed in a
// run of the program: dialogs closed with Enter, the craft (and in level 8
// the asteroids, as a ram would push them) kept where the test wants them
// through the registry's setters, as a player matching the motion would.
// Levels 7 and 9 are also lost by ramming what they forbid to touch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "tests/bahn/BahnLauf.h"
#include "tests/common/FallName.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQDialogVerw.h"
#include "ui/CQInfo.h"

namespace {

// Bounds in frames.
constexpr int32_t kRammFrames = 400;
// Frames a collision has to end a level.
constexpr int32_t kKollisionFrames = 50;
constexpr int32_t kUnfallKette = 700;
constexpr int32_t kSchadensBericht = 900;
constexpr int32_t kLevelEndeWarten = 300;
// The end level opens the start menu after six frames of play.
constexpr int32_t kBisStartMenu = 40;
// Percent the tanks are filled to: above the final circle's 50, so that the
// plant's use during the 300 frames keeps it there.
constexpr double kTankZiel = 55.0;
// Field units at which a tanker lets the craft go.
constexpr double kWegAbstand = 400.0;
// Share of the speed of light given to a rammed asteroid.
constexpr double kRammTempo = 0.02;
// Field units left between the craft and what it rams, when it sets off.
constexpr double kRammLuecke = 10.0;
// The collision codes of the player's craft: gravitator, planet, asteroid,
// another craft.
constexpr int32_t kKollisionsCodes[] = {35, 36, 37, 38};
constexpr int32_t kKollisionIrgendwas = 34;

// The later levels' runs with the collision codes and the level dialog's
// texts at hand, and a ram that sets the craft on an object.
class BahnSpaetRamm : public BahnSpaetLauf {
protected:
    // Whether the completion code holds in this frame.
    bool Gilt(int32_t code) const {
        CQLevelFertig* fertig = fahrer->LevelFertig();
        bool endet = false, erfolg = false;
        return fertig && fertig->Teste(CQLvlFtg(code, 0, 0), endet, erfolg);
    }
    // The craft set kRammLuecke outside the object on its own side of it and
    // sent at it with the cruise over the object's velocity, kept on that
    // course until it hits, then left to fly until the level ended. The
    // collision codes that held meanwhile go to codes. False at the bound.
    bool Ramme(const char* name, std::set<int32_t>& codes, int32_t frames) {
        const CQMobile* o = fahrer->Objekt(name);
        CQAreaMbl* s = Spieler();
        if (!o || !s) return false;
        const double sx = s->GibPosition().X() - o->GibPosition().X();
        const double sy = s->GibPosition().Y() - o->GibPosition().Y();
        const double weite = std::max(std::hypot(sx, sy), 1e-9);
        const double anfang = o->GibRadius() + s->GibRadius() + kRammLuecke;
        s->SetzePosition(
            CQPunkt(o->GibPosition().X() + sx / weite * anfang, o->GibPosition().Y() + sy / weite * anfang));
        const double reise = kReise * fahrer->Area()->GibC();
        bool getroffen = false;
        for (int32_t i = 0; i < frames && !IstBeendet(); ++i) {
            o = fahrer->Objekt(name);
            s = Spieler();
            if (!getroffen && o && s) {
                const double dx = o->GibPosition().X() - s->GibPosition().X();
                const double dy = o->GibPosition().Y() - s->GibPosition().Y();
                s->SetzeGeschwindigkeitPolar(o->GibGeschwindigkeit(), o->GibRichtung(), reise, WinkelAtan2(dy, dx));
            }
            if (fahrer->Frame()) return false;
            getroffen = getroffen || !Spieler() || Gilt(kKollisionIrgendwas);
            for (int32_t code : kKollisionsCodes)
                if (Gilt(code)) codes.insert(code);
        }
        return IstBeendet();
    }
};

// A collision that loses a level: what the craft rams there and the one
// collision code the hit raises.
struct UnfallFall {
    const char* name;
    const char* level;
    int32_t nummer;
    const char* ziel;
    int32_t code;
};

class BahnSpaetUnfall : public BahnSpaetRamm, public ::testing::WithParamInterface<UnfallFall> {};

// Level 7: circles A to D one frame each, E left after 49 frames and then
// kept its whole 50; the level waits for both bonus circles, which no line
// removes, and is won with the second.
TEST_F(BahnSpaetLauf, Level7FuenfKreiseDannBeideBoni) {
    ASSERT_TRUE(Starte("TamerixLevel_7"));
    ASSERT_TRUE(LevelLaeuft("ZielKreis E"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 7);
    for (const char* name : {"ZielKreis A", "ZielKreis B", "ZielKreis C", "ZielKreis D"})
        EXPECT_EQ(FahreMit(name, 1), 0) << name;
    EXPECT_EQ(FahreMit("ZielKreis E", 49), 0);
    const CQMobile* e = fahrer->Objekt("ZielKreis E");
    ASSERT_NE(e, nullptr);
    Spieler()->SetzePosition(CQPunkt(e->GibPosition().X() + 2.0 * e->GibRadius(), e->GibPosition().Y()));
    ASSERT_FALSE(fahrer->Frame());
    EXPECT_EQ(FahreMit("ZielKreis E", 49), 0);
    EXPECT_FALSE(IstGenommen("ZielKreis E")) << "the count did not start again";
    EXPECT_EQ(FahreMit("ZielKreis E", 1 + kKreisEnde), 0) << "won with the bonus circles left";
    for (const char* name : {"ZielKreis A", "ZielKreis B", "ZielKreis C", "ZielKreis D", "ZielKreis E"})
        EXPECT_TRUE(IstGenommen(name)) << name;
    EXPECT_EQ(FahreMit("BonusA(200)", 1 + kKreisEnde), 0);
    EXPECT_FALSE(IstBeendet()) << "won with BonusB(500) left";
    FahreMit("BonusB(500)", 1);
    ASSERT_TRUE(BisEnde(kKreisEnde)) << "level 7 not ended";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), 700);
    PruefePunkte(7, 3000);
    EXPECT_TRUE(WeiterZu("TamerixLevel_8"));
}

// Level 8: both asteroids pushed outward until none is inside the zone;
// the zone then finishes and takes the four bonus circles with it. The
// craft waits on the far side of the gravitator.
TEST_F(BahnSpaetLauf, Level8AsteroidenAusDemZielgebiet) {
    ASSERT_TRUE(Starte("TamerixLevel_8"));
    ASSERT_TRUE(LevelLaeuft("_ZielGebiet"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 8);
    const CQMobile* zone = fahrer->Objekt("_ZielGebiet");
    ASSERT_NE(zone, nullptr);
    const CQPunkt mitte = zone->GibPosition();
    const CQPunkt warte = WegVon("_ZielGebiet", {"A1", "A2"}, 1.2 * zone->GibRadius());
    const double tempo = kRammTempo * fahrer->Area()->GibC();
    int32_t frames = 0;
    for (; frames < kRammFrames && !IstBeendet(); ++frames) {
        for (const char* name : {"A1", "A2"}) {
            CQMobile* a = fahrer->Objekt(name);
            if (!a) continue;
            const double dx = a->GibPosition().X() - mitte.X(), dy = a->GibPosition().Y() - mitte.Y();
            const double d = std::max(std::hypot(dx, dy), 1e-9);
            SetzeGeschwindigkeitVektor(*a, tempo * dx / d, tempo * dy / d);
        }
        Spieler()->SetzePosition(CQPunkt(mitte.X() + warte.X(), mitte.Y() + warte.Y()));
        Spieler()->SetzeGeschwindigkeitXY(0.0, 0.0);
        stand = Lies();
        ASSERT_FALSE(fahrer->Frame());
    }
    ASSERT_TRUE(IstBeendet()) << "level 8 not ended after " << frames << " frames of pushing";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_TRUE(IstGenommen("_ZielGebiet"));
    for (const char* name : {"BonusA(100)", "BonusB(100)", "BonusC(150)", "BonusD(150)"})
        EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), 0);
    PruefePunkte(8, 6000);
    EXPECT_TRUE(WeiterZu("TamerixLevel_9"));
}

// Level 8: the craft rammed into an asteroid ends nothing: the level has no
// collision item.
TEST_F(BahnSpaetLauf, Level8AsteroidGerammtKeinEnde) {
    ASSERT_TRUE(Starte("TamerixLevel_8"));
    ASSERT_TRUE(LevelLaeuft("_ZielGebiet"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 8);
    const double hulle = Spieler()->GibHulle()->GibZustand();
    EXPECT_EQ(FahreMit("A1", kKollisionFrames), 0);
    ASSERT_NE(Spieler(), nullptr);
    EXPECT_LT(Spieler()->GibHulle()->GibZustand(), hulle) << "no collision";
    EXPECT_FALSE(IstBeendet());
}

// Level 9: the engine off with S, the craft kept beside the tanker on the
// side away from the asteroid stream, at its velocity, until the plant
// tank is half full.
TEST_F(BahnSpaetLauf, Level9KraftstoffHalbVoll) {
    ASSERT_TRUE(Starte("TamerixLevel_9"));
    ASSERT_TRUE(LevelLaeuft("Kraftstoff"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 9);
    CQAreaMbl* s = Spieler();
    ASSERT_NE(s, nullptr);
    EXPECT_LE(Prozent(s->GibKraftWerk()), 10.0 + 1e-9);
    EXPECT_LE(Prozent(s->GibTreibWerk()), 40.0 + 1e-9);
    EXPECT_TRUE(s->IstTreibWerkAn());
    TankeLevel9();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WeiterZu("TamerixLevel_10"));
}

// Level 10 and the end level: the accident chain, the damage report closed
// with Enter, both tanks refuelled at their tankers, 300 frames in the final
// circle; then the end level's dialog and the start menu over it.
TEST_F(BahnSpaetLauf, Level10UnfaelleTankenUndEnde) {
    ASSERT_TRUE(Starte("TamerixLevel_10"));
    ASSERT_TRUE(LevelLaeuft("LevelEnde"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_EQ(welt->GibLevelNummer(), 10);
    const CQPunkt weg(0.0, 0.0);
    // The craft rides with the final circle through the accidents: outside
    // the tankers' reach, with tanks below the circle's bounds.
    const double hulle = Spieler()->GibHulle()->GibZustand();
    const double kwVorher = Prozent(Spieler()->GibKraftWerk()), twVorher = Prozent(Spieler()->GibTreibWerk());
    EXPECT_LE(kwVorher, 49.0 + 1e-9);
    EXPECT_LE(twVorher, 46.0 + 1e-9);
    ASSERT_TRUE(HalteBei("LevelEnde", weg, [&] { return welt->GibFrameZahl() > kUnfallKette + 10; }, 2000));
    EXPECT_FALSE(IstBeendet());
    EXPECT_LT(Spieler()->GibHulle()->GibZustand(), hulle);
    EXPECT_LT(Prozent(Spieler()->GibKraftWerk()), kwVorher);
    EXPECT_LT(Prozent(Spieler()->GibTreibWerk()), twVorher);
    bool bericht = false;
    ASSERT_TRUE(HalteBei("LevelEnde", weg, [&] {
        bericht = bericht || fahrer->IstDialog();
        return welt->GibFrameZahl() > kSchadensBericht + 10;
    }, 2000));
    EXPECT_TRUE(bericht) << "no damage report";

    const auto tankVoll = [&](bool kraftWerk) {
        return (kraftWerk ? Prozent(Spieler()->GibKraftWerk()) : Prozent(Spieler()->GibTreibWerk())) >= kTankZiel;
    };
    ASSERT_TRUE(HalteBei("Treibstoff", WegVon("Treibstoff", {"Eri"}, kTankAbstand), [&] { return tankVoll(false); },
                         kTankFrames, false))
        << "engine tank at " << Prozent(Spieler()->GibTreibWerk()) << " %";
    // Away from the first tanker until it lets the craft go, as a player
    // flying on would leave it.
    ASSERT_TRUE(HalteBei("Treibstoff", WegVon("Treibstoff", {"Eri"}, kWegAbstand),
                         [&] { return Spieler()->GibPartner() == 0; }, kBisDialog, false))
        << "still docked to Treibstoff";
    ASSERT_TRUE(HalteBei("Kraftstoff", WegVon("Kraftstoff", {"Eri"}, kTankAbstand), [&] { return tankVoll(true); },
                         kTankFrames, false))
        << "plant tank at " << Prozent(Spieler()->GibKraftWerk()) << " %";
    EXPECT_FALSE(IstBeendet());
    EXPECT_TRUE(tankVoll(false));
    const std::vector<const char*> boni = {"BonusA(100)",  "BonusB(100)",  "BonusC1(100)", "BonusC2(50)",
                                           "BonusC3(25)", "BonusD1(100)", "BonusD2(50)"};
    const int32_t start = fahrer->Frames();
    // The final circle removes the bonus circles one a frame after its own
    // tasks.
    const int32_t bis = kLevelEndeWarten + kKreisEnde + static_cast<int32_t>(boni.size());
    ASSERT_TRUE(HalteBei("LevelEnde", weg, [] { return false; }, bis))
        << "level 10 not ended after " << fahrer->Frames() - start << " frames; craft "
        << (Spieler() ? "there" : "gone") << ", final circle " << (fahrer->Objekt("LevelEnde") ? "there" : "gone")
        << ", tanks " << (Spieler() ? Prozent(Spieler()->GibKraftWerk()) : -1.0) << " / "
        << (Spieler() ? Prozent(Spieler()->GibTreibWerk()) : -1.0) << " %, points "
        << fahrer->Welt()->HolSpieler()->GibLevelPunkte() << ", final circle finished: "
        << IstGenommen("LevelEnde");
    EXPECT_GE(fahrer->Frames() - start, kLevelEndeWarten);
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    for (const char* name : boni) EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    PruefePunkte(10, 7200, 0.0);
    const int32_t starts = welt->HolLevelStarts();
    ASSERT_TRUE(WeiterZu("TamerixLevel_1001"));

    // The end level: its dialog at once, then, six frames of play after
    // Return, the start menu.
    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, kBisDialog)) << "no congratulations";
    EXPECT_EQ(welt->GibLevelNummer(), 0);
    const CQLevelDialog* glueckwunsch = OffenerDialog();
    const auto* fenster = glueckwunsch && glueckwunsch->GibDialoge()
                              ? dynamic_cast<const CQDialogFenster*>(glueckwunsch->GibDialoge()->Erster())
                              : nullptr;
    ASSERT_NE(fenster, nullptr);
    EXPECT_EQ(fenster->GibTitel().Find(CQString("Gl\xFC" "ckwunsch")), 0) << fenster->GibTitel().CStr();
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    EXPECT_EQ(welt->lMaxLevelGruppe, 2);
    ASSERT_GE(LaufeBisStartMenu(kBisStartMenu), 6) << "no start menu";
    EXPECT_EQ(StartMenuFehlt(), "");
    EXPECT_EQ(welt->GibLevelNummer(), 0);
    EXPECT_EQ(welt->HolLevelStarts(), starts) << "the end level's start was counted";

    // Its second entry, "* Harte Probe (von Vorne) *", names the first level
    // of group 2, which this program does not have: the reason in a dialog,
    // the program running on an empty field that is not saved, and after
    // Return the start menu again.
    const std::vector<CQPunkt> orte = StartMenuEintragOrte(*welt);
    ASSERT_EQ(orte.size(), 2u);
    ASSERT_TRUE(Klicke(orte[1].IntX() + 165, orte[1].IntY() + 20));
    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, kBisDialog)) << "no dialog on the failed start";
    const std::vector<std::string> texte = DialogTexte();
    ASSERT_GE(texte.size(), 3u);
    EXPECT_EQ(texte[0], "Levelstart");
    EXPECT_EQ(texte[1], ">> Level 'TamerixLevel_11' kann nicht starten:");
    EXPECT_EQ(texte[2].rfind(">> weder eingebaut noch als Datei da (./Lvl/TamerixLevel_11.lvx", 0), 0u) << texte[2];
    EXPECT_FALSE(welt->SichereSpielStand("QS_Tamerix")) << "the empty field was saved";
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    ASSERT_GE(LaufeBisStartMenu(kBisStartMenu), 0) << "no start menu after the failed start";
    EXPECT_EQ(StartMenuFehlt(), "");
}

// The craft rammed into what the level forbids to touch: the hit raises its
// own collision code and no other, the level fails and records no result,
// the failure dialog asks to try again with yes as the answer, and Enter
// starts the same level anew.
TEST_P(BahnSpaetUnfall, RammenScheitertUndStartetNeu) {
    const UnfallFall& f = GetParam();
    ASSERT_TRUE(Starte(f.level));
    ASSERT_TRUE(LevelLaeuft(f.ziel));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_EQ(welt->GibLevelNummer(), f.nummer);
    const double hulle = Spieler()->GibHulle()->GibZustand();
    const int32_t start = fahrer->Frames();
    std::set<int32_t> codes;
    ASSERT_TRUE(Ramme(f.ziel, codes, kKollisionFrames)) << "level not ended by the collision";
    const int32_t ende = fahrer->Frames();
    EXPECT_FALSE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(codes, std::set<int32_t>{f.code});
    ASSERT_NE(Spieler(), nullptr);
    EXPECT_LT(Spieler()->GibHulle()->GibZustand(), hulle) << "no damage";
    EXPECT_EQ(welt->HolSpieler()->aErgebnisse[f.nummer].lMal, 0) << "a lost level was recorded";

    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, kBisDialog)) << "no failure dialog";
    const int32_t dialog = fahrer->Frames();
    const std::vector<std::string> texte = DialogTexte();
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte.front().rfind("Erfolglos", 0), 0u) << texte.front();
    CQString schade;
    schade.Format("Schade, Level::%d ist nicht geschafft!", f.nummer);
    EXPECT_NE(std::find(texte.begin(), texte.end(), schade.GibText()), texte.end()) << schade.CStr();
    const std::vector<std::string> frage = {"Noch einmal versuchen?", "WIEDERHOLUNG", "1"};
    EXPECT_NE(std::search(texte.begin(), texte.end(), frage.begin(), frage.end()), texte.end())
        << "no repeat question preset to yes";
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_TRUE(LaufeBis([&] { return !IstBeendet() && fahrer->Objekt(f.ziel) && Spieler(); }, kBisNaechsterLevel))
        << "the level did not start again";
    EXPECT_EQ(welt->GibLevelNummer(), f.nummer);
    EXPECT_EQ(welt->HolLevelName().GibText(), f.level);
    EXPECT_EQ(welt->sWiederholung.GibText(), "Nein");
    std::cout << "level " << f.nummer << " lost on " << f.ziel << " " << ende - start
              << " frames after setting off; failure dialog " << dialog - ende << " frames later; started again "
              << fahrer->Frames() - dialog << " frames after it\n";
}

INSTANTIATE_TEST_SUITE_P(Unfaelle, BahnSpaetUnfall,
                         ::testing::Values(UnfallFall{"Level7SchwarzesLoch", "TamerixLevel_7", 7, "Tam", 35},
                                           UnfallFall{"Level7Planet", "TamerixLevel_7", 7, "Eri", 36},
                                           UnfallFall{"Level7Asteroid", "TamerixLevel_7", 7, "Ine", 37},
                                           UnfallFall{"Level9Tanker", "TamerixLevel_9", 9, "Kraftstoff", 38},
                                           UnfallFall{"Level9Asteroid", "TamerixLevel_9", 9, "A1", 37}),
                         [](const ::testing::TestParamInfo<UnfallFall>& i) { return FallName(i.param.name); });

// Level 7: the craft held in the black hole's centre, as a player keeping
// course into it, until the hole takes it: the level fails on the
// gravitator code, the lost craft's weapons bay reports in the log and
// pauses the game, and the end wait stands while the game is paused until P
// leaves the pause.
TEST_F(BahnSpaetRamm, Level7InsSchwarzeLoch) {
    ASSERT_TRUE(Starte("TamerixLevel_7"));
    ASSERT_TRUE(LevelLaeuft("Tam"));
    CQTamerixWelt* welt = fahrer->Welt();
    const int32_t start = fahrer->Frames();
    std::set<int32_t> codes;
    for (int32_t i = 0; i < kKollisionFrames && Spieler(); ++i) {
        if (fahrer->IstDialog()) {
            fahrer->SchliesseDialoge(kDialogTasten);
            continue;
        }
        Spieler()->SetzePosition(fahrer->Objekt("Tam")->GibPosition());
        ASSERT_FALSE(fahrer->Frame());
        for (int32_t code : kKollisionsCodes)
            if (Gilt(code)) codes.insert(code);
    }
    ASSERT_EQ(Spieler(), nullptr) << "the black hole did not take the craft";
    std::cout << "level 7: the black hole took the craft " << fahrer->Frames() - start << " frames after it came\n";
    ASSERT_TRUE(IstBeendet());
    EXPECT_FALSE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(codes, std::set<int32_t>{35});
    EXPECT_EQ(welt->HolSpieler()->aErgebnisse[7].lMal, 0) << "a lost level was recorded";
    EXPECT_TRUE(ImLog("Waffen an K: WaffenWerk zerst\xF6rt"));
    EXPECT_TRUE(welt->bPause);
    const int32_t warten = fahrer->LevelFertig()->GibAbspann();
    EXPECT_GT(warten, 1);
    for (int32_t i = 0; i < kKreisEnde; ++i) ASSERT_FALSE(fahrer->Frame());
    EXPECT_EQ(fahrer->LevelFertig()->GibAbspann(), warten) << "the end wait ran in the pause";

    // P leaves the pause though the wait runs; the wait then runs out and
    // the failure dialog's yes starts the level again.
    ASSERT_FALSE(fahrer->Tippe(XK_p));
    EXPECT_FALSE(welt->bPause) << "P did not leave the pause in the end wait";
    const auto wieder = [&] {
        if (fahrer->IstDialog()) fahrer->SchliesseDialoge(kDialogTasten);
        return !IstBeendet() && fahrer->Objekt("Tam") && Spieler();
    };
    ASSERT_TRUE(LaufeBis(wieder, kBisNaechsterLevel)) << "the level did not start again";
    EXPECT_EQ(welt->GibLevelNummer(), 7);
}

}  // namespace
