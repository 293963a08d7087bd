// The pause label and the paused state of a level played through the
// world's frames: after the task dialog, P, S and the level end, the label
// "< P A U S E >" shows exactly in the frames in which the area's frame
// count (the time points) stands still.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/FallName.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/levels/LevelSpielTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using K = sf::Keyboard;

// A running level whose task dialog pauses it at frame 2; a far target
// circle keeps the level open.
void PauseSkript(CQLevelSpiel& level) {
    CQTamerixWelt* welt = level.GibWelt();
    level.AddDefinitionen();
    level.AddZeilen({"[LEVEL]", "LEVELNAME= Probe", "LEVELSPIELFELD= AREA", "STARTPAUSE= 0",
                     "LEVELSPIELZEIT= 22500", "LEVELGRUPPE= 1", "LEVELNUMMER= 5",
                     "LEVELWEITER= SELBER", "LEVELFERTIG= @_LVLFTG_ALLE_ZIELKREISE_FERTIG",
                     "DIALOG(Aufgabe::Tamerix::Level::K5, 2, 225001)", "PAUSE",
                     "HINWEIS(hw00 | Probe)", "DIALOG()"});
    level.AddLevelDialog(welt, "F");
    level.AddDialog1000001(welt);
    level.AddDialog1000002(welt);
    level.AddZeilen({"[]", "[SPIELFELD]", "SPIELFELD= 1600, 1200", "AREAMOBIL= EIN", "AREAMOBILTYP= AREAMOBIL",
                     "AREAMOBILSTARTPK= LI", "[]", "[OBJEKTE]",
                     "MOBIL.ZIELKREIS75= 0, __A__, %0, <0, %40, %40, 0.0, EIN", "[]"});
}

class LevelPause : public LevelSpielTest {
protected:
    void SetUp() override {
        LevelSpielTest::SetUp();
        SetzeEdition(&pauseEdition);
        KopiereFahrzeugDatei();
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->SetzStartName(CQString("TamerixLevel_K5"));
        welt->bLevelStart = true;
        ASSERT_EQ(welt->StarteLevel(), 0);
        ASSERT_NE(welt->HolBefehle(), nullptr);
        welt->HolBefehle()->GibTastatur()->SetzQuelle(&quelle);
        welt->HolBefehle()->GibMaus()->SetzQuelle(&quelle);
        welt->GibFenster()->Fokus = true;  // the headless window has no focus of its own
        // The task dialog opens at frame 2 and pauses the game.
        for (int32_t i = 0; i < 6; ++i) Schritt({});
        ASSERT_EQ(welt->lSpielModus, CQWeltZustand::ModusDialog);
        ASSERT_TRUE(welt->bPause);
    }

    CQTamerixArea* Area() const { return dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()); }

    // One world frame with exactly these keys down; checks that the label
    // drawn in it agrees with the area's frame count.
    void Schritt(std::initializer_list<int32_t> tasten) {
        quelle.Tasten(tasten);
        welt->GibZeichnen()->RuckSetzen();
        const uint32_t vorher = Area() ? Area()->GibFrameZahl() : 0u;
        welt->Schritt();
        const bool steht = Area() && Area()->GibFrameZahl() == vorher;
        EXPECT_EQ(Label(), steht) << "frame " << welt->lFrameZahl;
    }
    void Tippe(int32_t taste) {
        Schritt({taste});
        Schritt({});
    }
    // The pause label drawn in the last frame.
    bool Label() const {
        for (const ZeichenAuftrag& t : TextAuftraege(*welt->GibZeichnen(), 20))
            if (t.Text() == "< P A U S E >") return true;
        return false;
    }
    // n frames without keys; true when the game ran in every one.
    bool Laeuft(int32_t n) {
        const uint32_t vorher = Area()->GibFrameZahl();
        for (int32_t i = 0; i < n; ++i) Schritt({});
        return Area()->GibFrameZahl() == vorher + static_cast<uint32_t>(n) && !Label();
    }
    // n frames without keys; true when it stood in every one.
    bool Steht(int32_t n) {
        const uint32_t vorher = Area()->GibFrameZahl();
        for (int32_t i = 0; i < n; ++i) Schritt({});
        return Area()->GibFrameZahl() == vorher && Label() && welt->bPause;
    }

    const CQEditionKinder pauseEdition{&PauseSkript};
    SkriptEingabe quelle;
};

// P pressed k frames after the release of Return on the task dialog: the
// dialog lets the game run, and P pauses it, whenever it comes.
struct ReturnPFall {
    const char* name;
    int32_t abstand;  // frames between the release of Return and the press of P; -1: together
};
class ReturnDannP : public LevelPause, public ::testing::WithParamInterface<ReturnPFall> {};

TEST_P(ReturnDannP, PPausiert) {
    Schritt({K::Enter});
    if (GetParam().abstand < 0) {
        // P goes down as Return comes up.
        Tippe(K::P);
    } else {
        Schritt({});
        for (int32_t i = 0; i < GetParam().abstand; ++i) Schritt({});
        Tippe(K::P);
    }
    EXPECT_TRUE(Steht(20));
    Tippe(K::P);
    EXPECT_TRUE(Laeuft(20));
}

INSTANTIATE_TEST_SUITE_P(Abstaende, ReturnDannP,
                         ::testing::Values(ReturnPFall{"MitDemLoslassen", -1}, ReturnPFall{"GleichDanach", 0},
                                           ReturnPFall{"EinFrameDanach", 1},
                                           ReturnPFall{"ZweiFramesDanach", 2},
                                           ReturnPFall{"ZehnFramesDanach", 10}),
                         [](const ::testing::TestParamInfo<ReturnPFall>& i) { return FallName(i.param.name); });

TEST_F(LevelPause, ReturnLaesstLaufen) {
    EXPECT_TRUE(Steht(10));
    Tippe(K::Enter);
    for (int32_t i = 0; i < 3; ++i) Schritt({});
    EXPECT_TRUE(Laeuft(20));
}

// A later dialog of the list that has taken its answer waits while the task
// dialog shows: the task dialog still takes its Return.
TEST_F(LevelPause, ReturnTrotzWartendemFertigenDialog) {
    CQLevelDialogs* dialoge = Area()->HolLevelDialoge();
    ASSERT_NE(dialoge, nullptr);
    ASSERT_GT(dialoge->GibAnzahl(), 1);
    CQMapStringToString* spaeter = dialoge->GibDialog(1)->HolVariablen();
    ASSERT_NE(spaeter, nullptr);
    spaeter->SetAt(CQString("DIALOG"), CQString("FERTIG"));
    ASSERT_TRUE(welt->IstLevelDialogFertig());
    Tippe(K::Enter);
    int32_t frames = 0;
    for (; frames < 6 && welt->lSpielModus != CQWeltZustand::ModusSpiel; ++frames) Schritt({});
    EXPECT_LT(frames, 6);
}

// S in a paused game lets it run, as W, X and the turn keys do.
TEST_F(LevelPause, SLaesstPausiertesSpielLaufen) {
    Tippe(K::Enter);
    for (int32_t i = 0; i < 3; ++i) Schritt({});
    ASSERT_NE(Area()->HolAreaObj()->HolAreaMobil(), nullptr);
    Tippe(K::P);
    ASSERT_TRUE(Steht(10));
    Tippe(K::S);
    EXPECT_FALSE(welt->bPause);
    EXPECT_TRUE(Laeuft(20));
}

// A pause met by the level-end countdown shows the label and holds the
// count; P ends it, and in the countdown P does not pause again.
TEST_F(LevelPause, PauseImLevelEnde) {
    Tippe(K::Enter);
    for (int32_t i = 0; i < 3; ++i) Schritt({});
    CQLevelFertig* fertig = Area()->HolLevelFertig();
    ASSERT_NE(fertig, nullptr);
    Tippe(K::P);
    fertig->SetzAbspann(200);
    EXPECT_TRUE(Steht(20));
    EXPECT_EQ(fertig->GibAbspann(), 200);
    Tippe(K::P);
    EXPECT_TRUE(Laeuft(5));
    const int32_t abspann = fertig->GibAbspann();
    EXPECT_LT(abspann, 200);
    Tippe(K::P);
    EXPECT_TRUE(Laeuft(5));
    EXPECT_LT(fertig->GibAbspann(), abspann);
}

}  // namespace
