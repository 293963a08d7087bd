// The mark beside the quick-save while it is loaded at start: written before
// the load, taken away after the first frame and at the end; a mark found at
// start sets that quick-save aside as damaged and starts without it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/Konstanten.h"
#include "bodies/CQAreaGrv.h"
#include "tests/common/FeldWeltTest.h"

namespace {

const char* const kStand = "Save/QS_Tamerix.tx3q";
const char* const kMarke = "Save/QS_Tamerix.tx3q.laedt";
const char* const kDefekt = "Save/QS_Tamerix.tx3q.defekt";

const std::vector<CQString> kBeiseiteZeilen{
    CQString("Spielstand './Save/QS_Tamerix.tx3q' ist besch\xE4" "digt: unvollst\xE4" "ndig."),
    CQString("Beiseite gelegt als './Save/QS_Tamerix.tx3q.defekt'.")};

class LadeMarke : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        std::filesystem::create_directory("Save");
    }
    void TearDown() override {
        StartLevelName = CQString();
        FeldWeltTest::TearDown();
    }

    // A good quick-save of a field with one body under the start name
    // "Probe", written by a world without window that is gone afterwards.
    std::vector<uint8_t> SchreibeStand() {
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0), true);
        welt->pSpielFelder = new CQSpielFeldListe;
        CQTamerixArea* feld = area.release();
        welt->SetzSpielFeld(feld);
        auto* g = new CQAreaGrv(feld, CQString("ASTEROID.FELS"), 20.0, 1.0);
        g->SetzePosition(CQPunkt(5000.0, 5000.0));
        feld->HolAreaObj()->Aufraeumen(true, false);
        welt->sStartName = "Probe";
        EXPECT_TRUE(welt->SichereSpielStand("QS_Tamerix"));
        const std::vector<uint8_t> bytes = LeseDatei(kStand);
        // Its shutdown would write the quick-save once more.
        welt->pSpielFeld = nullptr;
        welt.reset();
        return bytes;
    }
    static void SetzeMarke() { SchreibeDatei(kMarke, {'x', '\n'}); }
    static bool Da(const char* pfad) { return std::filesystem::exists(pfad); }
};

// The load itself, in a world without window.
struct MarkenFall {
    const char* name;
    bool stand;       // a good quick-save lies in the save folder
    bool marke;       // a start before died while loading it
    bool levelName;   // started on a level name
    bool geladen;
    bool markeDanach;
    bool beiseite;
};
void PrintTo(const MarkenFall& f, std::ostream* os) { *os << f.name; }
class LadeMarkeFall : public LadeMarke, public ::testing::WithParamInterface<MarkenFall> {};

TEST_P(LadeMarkeFall, MarkeUndStand) {
    const MarkenFall& f = GetParam();
    std::vector<uint8_t> stand;
    if (f.stand) stand = SchreibeStand();
    if (f.marke) SetzeMarke();
    if (f.levelName) StartLevelName = "Probe";
    BaueFensterloseWelt();

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(welt->LadeSchnellSpeicherMitMarke("QS_Tamerix"), f.geladen);
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(welt->lSpielModus, CQTamerixWelt::ModusStartMenuOeffnen);
    EXPECT_EQ(welt->sStartName.GibText(), f.geladen ? "Probe" : "");
    EXPECT_EQ(Da(kMarke), f.markeDanach);
    EXPECT_EQ(welt->sLadeMarke.GibText(), f.markeDanach ? "./Save/QS_Tamerix.tx3q.laedt" : "");
    if (f.beiseite) {
        EXPECT_FALSE(Da(kStand));
        EXPECT_EQ(LeseDatei(kDefekt), stand);
        EXPECT_EQ(welt->aBeiseiteMeldungen, kBeiseiteZeilen);
        EXPECT_NE(fehler.find("Tamerix3: quick-save ./Save/QS_Tamerix.tx3q was being loaded when the last "
                              "start ended\n"),
                  std::string::npos)
            << fehler;
        EXPECT_NE(fehler.find("set aside as ./Save/QS_Tamerix.tx3q.defekt\n"), std::string::npos) << fehler;
    } else {
        EXPECT_EQ(Da(kStand), f.stand);
        EXPECT_FALSE(Da(kDefekt));
        EXPECT_TRUE(welt->aBeiseiteMeldungen.empty());
        EXPECT_EQ(fehler.find("Tamerix3:"), std::string::npos) << fehler;
    }

    // The first frame shown takes the mark away, and only the one written.
    welt->EntferneLadeMarke();
    EXPECT_FALSE(Da(kMarke));
    EXPECT_EQ(Da(kStand), f.stand && !f.beiseite);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LadeMarkeFall,
    ::testing::Values(MarkenFall{"GuterStand", true, false, false, true, true, false},
                      MarkenFall{"MarkeDesAbgebrochenenStarts", true, true, false, false, false, true},
                      MarkenFall{"MarkeOhneStand", false, true, false, false, false, false},
                      MarkenFall{"OhneStand", false, false, false, false, false, false},
                      MarkenFall{"LevelNameLiestKeinenStand", true, false, true, false, false, false},
                      MarkenFall{"MarkeMitLevelName", true, true, true, false, false, true}),
    [](const ::testing::TestParamInfo<MarkenFall>& info) { return std::string(info.param.name); });

// A mark that is no file (a folder in its place) is no sign of a start that
// died: the quick-save loads, and no mark is written over the folder.
TEST_F(LadeMarke, OrdnerAnDerStelleDerMarkeIstKeine) {
    const std::vector<uint8_t> stand = SchreibeStand();
    std::filesystem::create_directory(kMarke);
    BaueFensterloseWelt();
    EXPECT_TRUE(welt->LadeSchnellSpeicherMitMarke("QS_Tamerix"));
    EXPECT_TRUE(welt->sLadeMarke.GetLength() == 0);
    EXPECT_TRUE(std::filesystem::is_directory(kMarke));
    EXPECT_EQ(LeseDatei(kStand), stand);
}

// The world's construction on a window: the mark stands from the load on
// and goes at the end; after a start that died, the world is that of a
// start without quick-save, and the next step tells the player.
TEST_F(LadeMarke, WeltMarkiertBisZumEnde) {
    SchreibeStand();
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    EXPECT_TRUE(welt->bGeladen);
    EXPECT_EQ(welt->sStartName.GibText(), "Probe");
    EXPECT_TRUE(Da(kMarke));
    welt.reset();
    EXPECT_FALSE(Da(kMarke));
    EXPECT_TRUE(Da(kStand));
}

TEST_F(LadeMarke, WeltNachAbgebrochenemStartOhneStand) {
    const std::vector<uint8_t> stand = SchreibeStand();
    SetzeMarke();
    ::testing::internal::CaptureStderr();
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(welt->bGeladen);
    EXPECT_EQ(welt->sStartName.GibText(), "Tamerix");
    ASSERT_NE(welt->HolSpielFeld(), nullptr);
    EXPECT_FALSE(Da(kMarke));
    EXPECT_FALSE(Da(kStand));
    EXPECT_EQ(LeseDatei(kDefekt), stand);
    EXPECT_EQ(welt->aBeiseiteMeldungen, kBeiseiteZeilen);
}

}  // namespace
