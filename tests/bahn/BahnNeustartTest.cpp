// The restart of the level being played (TAB TAB, and the level end's
// "Noch einmal") in the level game without a window: it starts what the
// level was started from, the built-in level or the level file, also when
// the file's LEVELNAME= names it otherwise, after a save under a name, after
// a load of such a save and after a start that failed.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "tests/bahn/BahnSkript.h"
#include "tests/common/ProbeLevel.h"

namespace fs = std::filesystem;

namespace {

const char* const kProbeDatei = "Lvl/probe.lvx";
const char* const kMeinStand = "Save/Ich#meinstand.tx3";
// The start name "probe" as the save carries it after the record.
const std::string kQuelleImStand("\x05\0\0\0probe", 9);
// Steps the level runs before the restart: its own frame count is then
// above what a restarted level shows after one step.
constexpr int32_t kGespielt = 5;

enum class Weg : int32_t {
    Eingebaut,               // the built-in level 2
    LevelDatei,              // the level file, named "Anders" inside
    NachSpeichernUnterNamen, // saved under "meinstand" (the start name is then the save's)
    NachLaden,               // saved, another level played, the save loaded back
    Nochmal,                 // the level end's repeat in place of the key
    ZweimalNachFehlStart,    // the file gone at the first restart, back for the second
};

struct NeustartFall {
    const char* name;
    Weg weg;
};

class BahnNeustartBasis : public BahnSkriptTest {
protected:
    void SetUp() override {
        BahnSkriptTest::SetUp();
        fs::create_directories("Save");
        fs::create_directories("Lvl");
        // A level file whose level name is not its file name.
        const std::string text = ProbeLevelText("Anders");
        SchreibeDatei(kProbeDatei, std::vector<uint8_t>(text.begin(), text.end()));
        Baue();
        welt->sSpielerName = "Ich";
        welt->bSpielGestartet = true;
    }

    CQAreaMbl* Spieler() const {
        const auto* feld = dynamic_cast<const CQTamerixArea*>(welt->HolSpielFeld());
        const CQTamerixAreaObj* obj = feld ? feld->HolAreaObj() : nullptr;
        return obj ? obj->HolAreaMobil() : nullptr;
    }
    // Started as the test menu's level list or the level chain start it:
    // the start name, then the next step.
    void StarteUeberSchritt(const char* name) {
        welt->SetzStartName(CQString(name));
        welt->SetzLevelName(CQString(name));
        welt->bLevelStart = true;
        welt->Schritt();
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
    }
    void Spiele() {
        for (int32_t i = 0; i < kGespielt; ++i) welt->Schritt();
    }
    // TAB TAB as the input layer hands it on, carried out by the next step.
    void TabTab() {
        welt->GeladeneNamen.clear();
        welt->bLevelNochmal = true;
        welt->Schritt();
    }
    // The save screen's save under a name: the start name first.
    void SpeichereUnterNamen() {
        welt->SetzStartName("meinstand");
        ASSERT_TRUE(welt->SichereSpielStand("Ich#meinstand"));
    }
    // The main menu's load of that save, carried out by the next step.
    void LadeMeinStand() {
        welt->SetzStartName("meinstand");
        welt->bLaden = true;
        welt->Schritt();
        ASSERT_TRUE(welt->bGeladen);
        // Continued, as the start menu's continue leaves it.
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
    }

    // The level of the start name runs from its beginning: its number and
    // names, its own frame count back at the start, the craft, moved
    // before, at its start point again, and no save read for it.
    ::testing::AssertionResult LaeuftVomAnfang(const char* startName, int32_t nummer, const char* levelName,
                                               const CQPunkt& start) const {
        const CQAreaMbl* spieler = Spieler();
        if (welt->HolStartName() != CQString(startName) || welt->GibLevelNummer() != nummer || !spieler)
            return ::testing::AssertionFailure() << "start name '" << welt->HolStartName().GibText() << "', level "
                                                 << welt->GibLevelNummer() << (spieler ? "" : ", no craft");
        if (welt->HolLevelName() != CQString(levelName))
            return ::testing::AssertionFailure() << "level name " << welt->HolLevelName().GibText();
        const CQTamerixArea* feld = dynamic_cast<const CQTamerixArea*>(welt->HolSpielFeld());
        if (feld->GibFrameZahl() >= kGespielt)
            return ::testing::AssertionFailure() << "field at frame " << feld->GibFrameZahl();
        const CQPunkt p = spieler->GibPosition();
        if (std::abs(p.X() - start.X()) > 1.0 || std::abs(p.Y() - start.Y()) > 1.0)
            return ::testing::AssertionFailure() << "craft at " << p.X() << ", " << p.Y() << ", not " << start.X()
                                                 << ", " << start.Y();
        if (!welt->GeladeneNamen.empty())
            return ::testing::AssertionFailure() << "loaded " << welt->GeladeneNamen[0].GibText();
        return ::testing::AssertionSuccess();
    }
};

class BahnNeustartOhneFenster : public BahnNeustartBasis, public ::testing::WithParamInterface<NeustartFall> {};

TEST_P(BahnNeustartOhneFenster, StartetWasDerLevelWar) {
    const Weg weg = GetParam().weg;
    const bool eingebaut = weg == Weg::Eingebaut;
    const char* const start = eingebaut ? "TamerixLevel_2" : "probe";
    const int32_t nummer = eingebaut ? 2 : 1001;
    const char* const levelName = eingebaut ? "TamerixLevel_2" : "Anders";

    StarteUeberSchritt(start);
    ASSERT_EQ(welt->GibLevelNummer(), nummer);
    ASSERT_EQ(welt->HolLevelName(), CQString(levelName));
    ASSERT_NE(Spieler(), nullptr);
    const CQPunkt startPunkt = Spieler()->GibPosition();
    Spiele();
    ASSERT_NE(Spieler(), nullptr);
    Spieler()->SetzePosition(CQPunkt(startPunkt.X() + 100.0, startPunkt.Y() + 50.0));

    switch (weg) {
    case Weg::Eingebaut:
    case Weg::LevelDatei:
        TabTab();
        break;
    case Weg::NachSpeichernUnterNamen:
        SpeichereUnterNamen();
        TabTab();
        break;
    case Weg::NachLaden: {
        SpeichereUnterNamen();
        StarteUeberSchritt("TamerixLevel_2");
        ASSERT_EQ(welt->GibLevelNummer(), 2);
        LadeMeinStand();
        ASSERT_EQ(welt->GibLevelNummer(), 1001);
        ASSERT_EQ(welt->HolStartName(), CQString("meinstand"));
        TabTab();
        break;
    }
    case Weg::Nochmal:
        welt->sLevelWeiter = "Weiter";
        welt->sWiederholung = "Ja";
        welt->GeladeneNamen.clear();
        ASSERT_EQ(welt->LevelBeendet(false), 0);
        welt->Schritt();
        break;
    case Weg::ZweimalNachFehlStart:
        fs::rename(kProbeDatei, "Lvl/weg.txt");
        TabTab();
        ASSERT_EQ(Spieler(), nullptr) << "the level started without its file";
        fs::rename("Lvl/weg.txt", kProbeDatei);
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        TabTab();
        break;
    }
    EXPECT_TRUE(LaeuftVomAnfang(start, nummer, levelName, startPunkt));
}

INSTANTIATE_TEST_SUITE_P(Wege, BahnNeustartOhneFenster,
                         ::testing::Values(NeustartFall{"Eingebaut", Weg::Eingebaut},
                                           NeustartFall{"LevelDateiAndererName", Weg::LevelDatei},
                                           NeustartFall{"NachSpeichernUnterNamen", Weg::NachSpeichernUnterNamen},
                                           NeustartFall{"NachLaden", Weg::NachLaden},
                                           NeustartFall{"NochEinmal", Weg::Nochmal},
                                           NeustartFall{"ZweimalNachFehlStart", Weg::ZweimalNachFehlStart}),
                         [](const ::testing::TestParamInfo<NeustartFall>& info) {
                             return std::string(info.param.name);
                         });

// The save carries the start name after its record only where the level
// name does not say it: a built-in level's save ends as before.
TEST_F(BahnNeustartBasis, SpielStandTraegtDieQuelleNurWoNoetig) {
    StarteUeberSchritt("probe");
    ASSERT_TRUE(welt->SichereSpielStand("Ich#probe"));
    const std::vector<uint8_t> datei = LeseDatei("Save/Ich#probe.tx3");
    ASSERT_GT(datei.size(), kQuelleImStand.size());
    EXPECT_EQ(std::string(datei.end() - kQuelleImStand.size(), datei.end()), kQuelleImStand);

    StarteUeberSchritt("TamerixLevel_2");
    ASSERT_TRUE(welt->SichereSpielStand("Ich#zwei"));
    const std::vector<uint8_t> zwei = LeseDatei("Save/Ich#zwei.tx3");
    ASSERT_GT(zwei.size(), 18u);
    EXPECT_EQ(std::string(zwei.end() - 18, zwei.end()).find("TamerixLevel_2"), std::string::npos);
}

// A save without the start name (of a build before it) or with it cut
// still loads; the restart then takes the level name, as such a build did.
struct AlterStandFall {
    const char* name;
    std::size_t weg;  // bytes cut from the end
};
class BahnNeustartAlterStand : public BahnNeustartBasis, public ::testing::WithParamInterface<AlterStandFall> {};

TEST_P(BahnNeustartAlterStand, LaedtUndNimmtDenLevelNamen) {
    StarteUeberSchritt("probe");
    SpeichereUnterNamen();
    std::vector<uint8_t> datei = LeseDatei(kMeinStand);
    ASSERT_EQ(std::string(datei.end() - kQuelleImStand.size(), datei.end()), kQuelleImStand);
    datei.resize(datei.size() - GetParam().weg);
    SchreibeDatei(kMeinStand, datei);
    StarteUeberSchritt("TamerixLevel_2");

    LadeMeinStand();
    EXPECT_EQ(welt->GibLevelNummer(), 1001);
    ASSERT_NE(Spieler(), nullptr);
    welt->bLevelNochmal = true;
    EXPECT_EQ(welt->PrufLevelFertig(), 0);
    EXPECT_TRUE(welt->bLevelStart);
    EXPECT_EQ(welt->HolStartName(), CQString("Anders"));
}

INSTANTIATE_TEST_SUITE_P(Faelle, BahnNeustartAlterStand,
                         ::testing::Values(AlterStandFall{"OhneQuelle", kQuelleImStand.size()},
                                           AlterStandFall{"QuelleAbgeschnitten", 3}),
                         [](const ::testing::TestParamInfo<AlterStandFall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
