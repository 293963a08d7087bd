// Whole runs of the children's program as a player plays them: the program
// started with /LvlName=, so the start menu starts the level at once, dialogs
// closed with Enter, the craft flown with the keys. Where a run needs a body
// at a place, the test puts it there through the body's own setters between
// frames.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "platform/Bildschirm.h"
#include "tests/common/DatenOrdner.h"
#include "tests/kinder/Fahrer.h"

#include <X11/keysym.h>

namespace {

// Bounds in frames.
constexpr int32_t kLevelFrames = 3000;
constexpr int32_t kDialogTasten = 40;
constexpr int32_t kBisDialog = 200;
// The level-end countdown and the next level's build, with room to spare.
constexpr int32_t kBisNaechsterLevel = 400;

class KinderLevelLauf : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        std::string fehler;
        // A missing display is a fault of the machine, never a reason to skip.
        ASSERT_TRUE(Fahrer::StarteBildschirm(fehler)) << fehler;
        ASSERT_TRUE(Fahrer::LegeDatenAn(fehler)) << fehler;
        fahrer = std::make_unique<Fahrer>();
    }
    void TearDown() override {
        // The world saves into the data folder: it goes first.
        fahrer.reset();
        DatenOrdnerTest::TearDown();
    }

    // Flies with W held, closing each dialog with Enter (W let go meanwhile),
    // until the level has ended or the bound is reached. True when it ended.
    bool FliegeBisLevelEnde() {
        bool wUnten = false;
        int32_t tasten = 0;
        while (fahrer->Frames() < kLevelFrames) {
            if (fahrer->IstDialog()) {
                if (wUnten) fahrer->Taste(XK_w, false);
                wUnten = false;
                if (++tasten > kDialogTasten) break;
                if (fahrer->Tippe(XK_Return)) break;
                continue;
            }
            if (!wUnten) fahrer->Taste(XK_w, true);
            wUnten = true;
            if (fahrer->Frame() || IstBeendet()) break;
        }
        if (wUnten) fahrer->Taste(XK_w, false);
        return IstBeendet();
    }

    // Runs frames, closing dialogs, until the level with the object ziel has
    // run a few frames and the game is not paused.
    bool LevelLaeuft(const char* ziel) {
        for (int32_t i = 0; i < kBisDialog; ++i) {
            if (fahrer->IstDialog()) {
                fahrer->SchliesseDialoge(kDialogTasten);
                continue;
            }
            const CQTamerixWelt* welt = fahrer->Welt();
            if (fahrer->Objekt(ziel) && Spieler() && welt->GibFrameZahl() > 3 && !welt->bPause) return true;
            if (fahrer->Frame()) return false;
        }
        return false;
    }
    CQAreaMbl* Spieler() const {
        CQTamerixArea* area = fahrer->Area();
        return area && area->HolAreaObj() ? area->HolAreaObj()->HolAreaMobil() : nullptr;
    }
    bool IstBeendet() const {
        const CQLevelFertig* fertig = fahrer->LevelFertig();
        return fertig && fertig->IstBeendet();
    }
    // The player's craft held at rest at p for up to frames frames; the
    // number of frames run until the level ended, or 0 when it did not.
    int32_t HalteSpieler(const CQPunkt& p, int32_t frames) {
        for (int32_t i = 1; i <= frames; ++i) {
            CQAreaMbl* spieler = Spieler();
            if (!spieler) return 0;
            spieler->SetzePosition(p);
            spieler->SetzeGeschwindigkeitXY(0.0, 0.0);
            if (fahrer->Frame()) return 0;
            if (IstBeendet()) return i;
        }
        return 0;
    }
    // Runs frames until bedingung holds; false when the bound came first.
    template <class B>
    bool LaufeBis(B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i)
            if (fahrer->Frame()) return false;
        return bedingung();
    }

    std::unique_ptr<Fahrer> fahrer;
};

TEST_F(KinderLevelLauf, K1MitWGewonnenDannK2) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K1"}, fehler)) << fehler;
    int32_t breite = 0, hoehe = 0;
    BsGibBildschirmGroesse(breite, hoehe);
    ASSERT_EQ(breite, 1280);
    ASSERT_EQ(hoehe, 1024);
    CQTamerixWelt* welt = fahrer->Welt();

    ASSERT_TRUE(FliegeBisLevelEnde()) << "K1 not ended after " << fahrer->Frames() << " frames";
    EXPECT_EQ(welt->GibLevelNummer(), 1);
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    // BonusA(5) lies on the flight line; taking it removes the other two.
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 5);
    EXPECT_EQ(fahrer->Objekt("BonusB(10)"), nullptr);
    EXPECT_EQ(fahrer->Objekt("BonusC(10)"), nullptr);
    EXPECT_EQ(welt->HolSpieler()->aErgebnisse[1].lMal, 1);

    // The success dialog; Enter keeps its answer, so the chain goes on.
    for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_TRUE(fahrer->IstDialog()) << "no success dialog";
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    for (int32_t i = 0; i < kBisNaechsterLevel && !(welt->GibLevelNummer() == 2 && fahrer->Objekt("__X__")); ++i)
        ASSERT_FALSE(fahrer->Frame());
    EXPECT_EQ(welt->GibLevelNummer(), 2);
    EXPECT_NE(fahrer->Objekt("__X__"), nullptr);
}

// The craft must stay 250 frames in a row inside "__X__": a stay of 249
// frames and a frame outside start the count again.
TEST_F(KinderLevelLauf, K2ZaehltDenAufenthaltNeu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K2"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__X__"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 2);
    const CQPunkt innen = fahrer->Objekt("__X__")->GibPosition();
    const CQPunkt aussen(innen.X(), innen.Y() - 300.0);

    EXPECT_EQ(HalteSpieler(innen, 249), 0) << "ended before 250 frames inside";
    EXPECT_EQ(HalteSpieler(aussen, 1), 0);
    // The circle's tasks after the wait and the bonus circles' removal take
    // a few frames more.
    const int32_t bisEnde = HalteSpieler(innen, 260);
    EXPECT_GE(bisEnde, 250);
    EXPECT_LE(bisEnde, 260);
    ASSERT_TRUE(IstBeendet());
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Objekt("BonusA(5)"), nullptr);
    EXPECT_EQ(fahrer->Objekt("BonusB(5)"), nullptr);
}

// The bonus belongs to its level: TAB, TAB starts K2 again with the bonus
// circles back and the bonus taken before cleared.
TEST_F(KinderLevelLauf, K2NeustartOhneAltenBonus) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K2"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("BonusA(5)"));
    CQSpieler* profil = fahrer->Welt()->HolSpieler();
    const CQPunkt bonus = fahrer->Objekt("BonusA(5)")->GibPosition();
    EXPECT_EQ(HalteSpieler(bonus, 10), 0);
    ASSERT_EQ(profil->GibBonus(), 5);
    ASSERT_EQ(fahrer->Objekt("BonusA(5)"), nullptr);

    fahrer->Tippe(XK_Tab);
    fahrer->Tippe(XK_Tab);
    ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt("BonusA(5)") != nullptr; }, kBisNaechsterLevel))
        << "K2 did not start again";
    EXPECT_EQ(fahrer->Welt()->GibLevelNummer(), 2);
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), 0);
}

// K5: the asteroid brought home through the bonus circle, or straight. The
// target circle removes the bonus circle too, so a straight run ends as well.
struct K5Fall {
    const char* name;
    bool durchBonus;
    int32_t bonus;
};

class K5Lauf : public KinderLevelLauf, public ::testing::WithParamInterface<K5Fall> {};

TEST_P(K5Lauf, AsteroidImZielkreisGewinnt) {
    const K5Fall& fall = GetParam();
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K5"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__A__"));
    ASSERT_EQ(fahrer->Welt()->GibLevelNummer(), 5);
    ASSERT_NE(fahrer->Objekt("aaA1aa"), nullptr);
    ASSERT_NE(fahrer->Objekt("BonusA(5)"), nullptr);
    const CQPunkt ziel = fahrer->Objekt("__A__")->GibPosition();
    if (fall.durchBonus) {
        fahrer->Objekt("aaA1aa")->SetzePosition(fahrer->Objekt("BonusA(5)")->GibPosition());
        ASSERT_TRUE(LaufeBis([&] { return fahrer->Objekt("BonusA(5)") == nullptr; }, 30));
        EXPECT_FALSE(IstBeendet());
    }
    // Once inside its circle the asteroid is taken out of play: it is not
    // touched after this.
    CQMobile* asteroid = fahrer->Objekt("aaA1aa");
    ASSERT_NE(asteroid, nullptr);
    asteroid->SetzePosition(ziel);
    ASSERT_TRUE(LaufeBis([&] { return IstBeendet(); }, 60)) << "K5 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(fahrer->Welt()->HolSpieler()->GibBonus(), fall.bonus);
    EXPECT_EQ(fahrer->Objekt("aaA1aa"), nullptr);
    EXPECT_EQ(fahrer->Objekt("BonusA(5)"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Wege, K5Lauf,
                         ::testing::Values(K5Fall{"DurchDenBonus", true, 5}, K5Fall{"Direkt", false, 0}),
                         [](const ::testing::TestParamInfo<K5Fall>& info) { return std::string(info.param.name); });

// The end level as K30's chain starts it: its dialog at once, then the start
// menu after the craft's wait of 6 frames of play; its start is not counted.
// The chain's request is the world's own level-end step with K30's next name.
TEST_F(KinderLevelLauf, K1001NachDerKetteDannStartMenu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K1"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("__ZIEL.1__"));
    CQTamerixWelt* welt = fahrer->Welt();
    const int32_t starts = welt->HolLevelStarts();
    welt->sLevelWeiter = "TamerixLevel_K1001";
    ASSERT_EQ(welt->LevelBeendet(false), 0);

    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, 20)) << "no dialog";
    EXPECT_EQ(welt->GibLevelNummer(), 0);
    EXPECT_EQ(welt->HolLevelName(), CQString("TamerixLevel_K1001"));
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    // The start menu takes the run's /LvlName= level and starts it at once,
    // so the menu shows as K1 starting again.
    int32_t spiel = 0;
    for (; spiel < 20 && welt->GibLevelNummer() == 0; ++spiel) {
        EXPECT_EQ(welt->HolLevelStarts(), starts) << "the end level's start was counted";
        ASSERT_FALSE(fahrer->Frame());
    }
    EXPECT_EQ(welt->GibLevelNummer(), 1) << "no start menu after " << spiel << " frames";
    EXPECT_GE(spiel, 6);
    EXPECT_EQ(welt->HolLevelStarts(), starts + 1);
}

}  // namespace
