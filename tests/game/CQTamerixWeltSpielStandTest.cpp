// Writing a saved game: the refusals, the head of the record, and that a
// refused or failed write leaves the last good save as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bodies/CQAreaGrv.h"
#include "area/CQTamerixAreaObj.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/FeldWeltTest.h"

namespace {

const char* const kAlt = "Save/Alt.tx3q";

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

class SpielStand : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        std::filesystem::create_directory("Save");
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0), true);
        welt->pSpielFelder = new CQSpielFeldListe;
        feld = area.release();
        welt->SetzSpielFeld(feld);
    }
    // One body in the field, counted as the field's housekeeping counts it.
    void MitKoerper() {
        auto* g = new CQAreaGrv(feld, CQString("ASTEROID.FELS"), 20.0, 1.0);
        g->SetzePosition(CQPunkt(5000.0, 5000.0));
        feld->HolAreaObj()->Aufraeumen(true, false);
        ASSERT_GE(feld->HolAreaObj()->GibObjektZahl(), 1);
    }
    static bool KeinTemp() { return !std::filesystem::exists(std::string(kAlt) + ".tmp"); }

    CQTamerixArea* feld = nullptr;   // owned by the world
    const std::vector<uint8_t> altesSpiel = Bytes("ein altes Spiel");
};

TEST_F(SpielStand, KopfDesRecords) {
    MitKoerper();
    welt->bSpielGestartet = true;
    welt->bPause = false;
    welt->lLevelGruppe = 2;
    welt->lLevelNummer = 12;
    for (int32_t i = 0; i < 7; ++i) welt->lStufe[i] = 10 + i;
    welt->lLevelWert2 = -1;
    welt->lLevelWert1 = 3;
    welt->lSpielFrames = 500;
    welt->lSpielZeit = 0;
    welt->lSpielZeit2 = 7;
    welt->lCursorMerk = 22;
    welt->lEinzelSchritte = 0;
    welt->lFilmSchritt = 5;
    welt->lFilmRest = 100000;
    welt->sSpielName = "Tamerix";
    welt->sStartName = "12";
    welt->sLevelName = "L";
    welt->sLevelWeiter = "KEINER";
    welt->sGruppenTitel = "";
    ASSERT_TRUE(welt->SichereSpielStand("Anna#12"));
    const std::string kopf(
        "\x08\0\0\0" "3.0.1-17"
        "\x01\0\0\0\0\0\x01\0\0\0"              // started, info texts on, not paused
        "\x02\0\0\0" "\x0C\0\0\0"                // group, level
        "\x0A\0\0\0\x0B\0\0\0\x0C\0\0\0\x0D\0\0\0\x0E\0\0\0\x0F\0\0\0\x10\0\0\0"
        "\xFF\xFF\xFF\xFF" "\x03\0\0\0"          // the two set-up numbers
        "\xF4\x01\0\0" "\0\0\0\0" "\x07\0\0\0"    // frames, limit, time left
        "\x16\0\0\0" "\0\0\0\0" "\x05\0\0\0" "\xA0\x86\x01\0"
        "\x07\0\0\0" "Tamerix" "\x02\0\0\0" "12" "\x01\0\0\0" "L" "\x06\0\0\0" "KEINER"
        "\0\0\0\0"                               // group title
        "\0\0\0\0",                              // no player profile
        127);
    std::vector<uint8_t> datei = LeseDatei("Save/Anna#12.tx3q");
    ASSERT_GE(datei.size(), kopf.size());
    datei.resize(kopf.size());
    EXPECT_EQ(datei, Bytes(kopf));
    EXPECT_FALSE(std::filesystem::exists("Save/Anna#12.tx3q.tmp"));
}

TEST_F(SpielStand, OhneNamenTamerix) {
    MitKoerper();
    EXPECT_TRUE(welt->SichereSpielStand(""));
    EXPECT_TRUE(std::filesystem::is_regular_file("Save/Tamerix.tx3q"));
}

// Every refusal and a write that cannot finish keep the old file whole.
enum class Stoerung { KeinFeld, LeeresFeld, LevelGescheitert, TempIstOrdner };
struct StoerFall {
    const char* name;
    Stoerung art;
};
class SpielStandBleibt : public SpielStand, public ::testing::WithParamInterface<StoerFall> {};

TEST_P(SpielStandBleibt, AlteDateiUnberuehrt) {
    SchreibeDatei(kAlt, altesSpiel);
    if (GetParam().art != Stoerung::LeeresFeld) MitKoerper();
    switch (GetParam().art) {
        case Stoerung::KeinFeld: welt->pSpielFeld = nullptr; break;
        case Stoerung::LeeresFeld: break;
        case Stoerung::LevelGescheitert:
            ASSERT_NE(feld->HolLevelFertig(), nullptr);
            feld->HolLevelFertig()->SetzBeendet(true);
            feld->HolLevelFertig()->SetzErfolg(false);
            break;
        case Stoerung::TempIstOrdner: std::filesystem::create_directory(std::string(kAlt) + ".tmp"); break;
    }
    EXPECT_FALSE(welt->SichereSpielStand("Alt"));
    EXPECT_EQ(LeseDatei(kAlt), altesSpiel);
    if (GetParam().art == Stoerung::TempIstOrdner)
        EXPECT_TRUE(std::filesystem::is_directory(std::string(kAlt) + ".tmp"));
    else
        EXPECT_TRUE(KeinTemp());
    if (GetParam().art == Stoerung::KeinFeld) welt->SetzSpielFeld(feld);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielStandBleibt,
    ::testing::Values(StoerFall{"KeinFeld", Stoerung::KeinFeld},
                      StoerFall{"LeeresFeld", Stoerung::LeeresFeld},
                      StoerFall{"LevelGescheitert", Stoerung::LevelGescheitert},
                      StoerFall{"TempIstOrdner", Stoerung::TempIstOrdner}),
    [](const ::testing::TestParamInfo<StoerFall>& info) { return std::string(info.param.name); });

}  // namespace
