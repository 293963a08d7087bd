// Levels 1 to 6 of the level game played as a player plays them: the
// program started with /LvlName=, the name typed into the name question,
// dialogs closed with Enter, and the craft flown by a small pilot that reads
// the craft and its next circle each frame and presses only A/D (turn), W/S
// (engine on, off) and X (brake in a circle that asks for rest). Where keys
// cannot be exact (riding along with a moving circle, an orbit), the test
// sets the craft on a circle through the registry's setters, as a player
// matching its motion would keep it there.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/bahn/BahnLauf.h"

namespace {

// Bounds in frames.
constexpr int32_t kLevel1Frames = 9000;
constexpr int32_t kLevel2Frames = 9000;
constexpr int32_t kLevel3Frames = 6000;
constexpr int32_t kLevel5Frames = 6000;
// Frames a bonus circle of level 6 waits before it pays again.
constexpr int32_t kBonusPause = 100;
// Field units beyond the left edge the pilot flies to.
constexpr double kHinterDemRand = 500.0;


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

// Level 2: the craft flown by keys across the left edge. It is gone, the
// level fails, and the failure dialog opens on the screen (the pixels of
// its window change; the picture goes to the build folder); Enter starts
// level 2 again.
TEST_F(BahnLevelLauf, Level2UeberDenRandVerloren) {
    ASSERT_TRUE(Starte("TamerixLevel_2"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(LevelLaeuft("ZielKreis(3)"));
    ASSERT_TRUE(pilot->LerneDrehung()) << "D does not turn the craft";
    const CQPunkt links(fahrer->Area()->GibFeldUrsprung().X() - kHinterDemRand, Spieler()->GibPosition().Y());
    while (fahrer->Frames() < kLevel2Frames && Spieler() && !fahrer->IstDialog())
        ASSERT_FALSE(pilot->Schritt(links));
    pilot->LasseLos();
    ASSERT_EQ(Spieler(), nullptr) << "the craft did not leave by frame " << fahrer->Frames();
    const sf::Image vorher = fahrer->Foto();
    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, kBisDialog)) << "no failure dialog";
    EXPECT_FALSE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(welt->HolSpieler()->aErgebnisse[2].lMal, 0) << "a lost level was recorded";
    const CQLevelDialog* d = OffenerDialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GibStart(), CQDialogVerw::StartNachMisserfolg);
    CQString wiederholung;
    ASSERT_TRUE(d->GibVariablen() && d->GibVariablen()->Lookup("WIEDERHOLUNG", wiederholung));
    EXPECT_EQ(wiederholung.GibText(), "1") << "the repeat question is not preset to yes";
    const CQDialog* fenster = d->GibDialoge() ? d->GibDialoge()->Erster() : nullptr;
    ASSERT_NE(fenster, nullptr);
    // One more frame draws it.
    ASSERT_FALSE(fahrer->Frame());
    const sf::Image nachher = fahrer->Foto();
    ASSERT_EQ(nachher.getSize(), vorher.getSize());
    EXPECT_TRUE(nachher.saveToFile(std::string(TAMERIX_BAU) + "/bahn_level2_verloren.png"));
    const CQPunkt ecke = fenster->GibPosition();
    const auto x0 = static_cast<unsigned>(std::max(0, ecke.IntX()));
    const auto y0 = static_cast<unsigned>(std::max(0, ecke.IntY()));
    const unsigned x1 = std::min(nachher.getSize().x, x0 + static_cast<unsigned>(fenster->GibBreite()));
    const unsigned y1 = std::min(nachher.getSize().y, y0 + static_cast<unsigned>(fenster->GibHoehe()));
    ASSERT_TRUE(x1 > x0 && y1 > y0) << "the dialog lies off the window";
    unsigned anders = 0;
    for (unsigned y = y0; y < y1; ++y)
        for (unsigned x = x0; x < x1; ++x) anders += nachher.getPixel(x, y) != vorher.getPixel(x, y);
    const unsigned flaeche = (x1 - x0) * (y1 - y0);
    EXPECT_GT(anders, flaeche / 4) << "the dialog's window is not on the screen: " << anders << " of " << flaeche
                                   << " pixels changed";
    std::cout << "level 2: craft gone at frame " << fahrer->Frames() << ", dialog " << fenster->GibBreite() << " x "
              << fenster->GibHoehe() << " at " << ecke.IntX() << "/" << ecke.IntY() << ", " << anders << " of "
              << flaeche << " pixels changed\n";

    fahrer->SchliesseDialoge(kDialogTasten);
    const auto wieder = [&] { return !IstBeendet() && fahrer->Objekt("ZielKreis(3)") && Spieler(); };
    ASSERT_TRUE(LaufeBis(wieder, kBisNaechsterLevel)) << "level 2 did not start again";
    EXPECT_EQ(welt->GibLevelNummer(), 2);
}

}  // namespace
