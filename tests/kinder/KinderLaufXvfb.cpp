// Whole runs of the children's program as a player plays them: the program
// started with /LvlName=, so the start menu starts the level at once, dialogs
// closed with Enter, the craft flown with the keys.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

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

class KinderLauf : public DatenOrdnerTest {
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
            if (fahrer->Frame()) break;
            const CQLevelFertig* fertig = fahrer->LevelFertig();
            if (fertig && fertig->IstBeendet()) break;
        }
        if (wUnten) fahrer->Taste(XK_w, false);
        const CQLevelFertig* fertig = fahrer->LevelFertig();
        return fertig && fertig->IstBeendet();
    }

    std::unique_ptr<Fahrer> fahrer;
};

TEST_F(KinderLauf, K1MitWGewonnenDannK2) {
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

}  // namespace
