// The real children's program survives quit and restart: started on a level
// file in ./Lvl and ended with Escape twice, it leaves the options file, the
// player's game and the quick-save; started again without a level name it
// takes up the quick-save, and the save it writes when its window is closed
// holds the same play field.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FensterTest.h"
#include "tests/common/ProgrammFernsteuerung.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

#ifdef TAMERIX_KINDER

namespace {

// What a play field of a save shows: its size, its bodies and the player's
// craft, which rests in a field without gravity.
struct FeldBild {
    double breite = 0.0;
    double hoehe = 0.0;
    int32_t objekte = -1;
    uint32_t spielerId = 0;
    double x = 0.0;
    double y = 0.0;
    double winkel = 0.0;
    bool operator==(const FeldBild& o) const {
        return breite == o.breite && hoehe == o.hoehe && objekte == o.objekte && spielerId == o.spielerId &&
               x == o.x && y == o.y && winkel == o.winkel;
    }
};

void PrintTo(const FeldBild& f, std::ostream* os) {
    *os << f.breite << " x " << f.hoehe << ", " << f.objekte << " bodies, craft " << f.spielerId << " at (" << f.x
        << ", " << f.y << ") angle " << f.winkel;
}

class SpielStandProgramm : public FernProgrammTest {
protected:
    SpielStandProgramm() : FernProgrammTest(TAMERIX_KINDER, TAMERIX_QUELLEN, TAMERIX_BAU) {}
    void SetUp() override {
        FernProgrammTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        SetzeEdition(&edition);
        RegistriereAlleKlassen();
        KrachAn = false;
        std::filesystem::create_directories(daten / "Lvl");
        std::ofstream((daten / "Lvl" / "Probe.lvx").string(), std::ios::binary) << ProbeLevel();
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        FernProgrammTest::TearDown();
    }

    unsigned long WarteAufFenster(const char* titel) { return x.WarteAufFenster(programm, "kinder", titel); }

    // The game's own load of the save's bytes, in this process, in the data
    // folder; the level number and start name tell a taken-up game from a
    // fresh one.
    FeldBild LadeInDieserWelt(const std::vector<uint8_t>& stand, int32_t& level, std::string& startName) {
        FeldBild bild;
        std::filesystem::current_path(daten);
        SchreibeDatei("Save/Gelesen.tx3q", stand);
        auto welt = std::make_unique<CQTamerixWelt>(nullptr, CQString("#1"));
        const bool geladen = welt->LadeSpielStand("Gelesen");
        std::filesystem::current_path(ordner);
        EXPECT_TRUE(geladen);
        auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
        if (!geladen || !area || !area->HolAreaObj()) return bild;
        level = welt->lLevelNummer;
        startName = welt->sStartName.GibText();
        area->HolAreaObj()->Aufraeumen(true, false);
        bild.breite = area->GibFeldGroesse().X();
        bild.hoehe = area->GibFeldGroesse().Y();
        bild.objekte = area->HolAreaObj()->GibObjektZahl();
        if (const CQAreaMbl* spieler = area->HolAreaObj()->HolAreaMobil()) {
            bild.spielerId = spieler->GibId();
            bild.x = spieler->GibPosition().X();
            bild.y = spieler->GibPosition().Y();
            bild.winkel = spieler->GibWinkel();
        }
        return bild;
    }

    const CQEditionKinder edition;
};

TEST_F(SpielStandProgramm, BeendenUndNeustartBehaltenDasFeld) {
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=Probe"}));
    // The start-up question names the level; Return confirms it.
    std::string fehler;
    unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
    ASSERT_NE(fenster, 0u) << fehler;
    // Escape pauses, Escape while paused ends the program; a press the
    // window did not take is simply repeated.
    for (int32_t i = 0; i < 10 && programm.LaeuftNoch(); ++i) {
        x.Tippe(fenster, XK_Escape);
        WartePolls(50);
    }
    ASSERT_EQ(programm.WarteAufEnde(), 0);

    const std::filesystem::path save = daten / "Save";
    EXPECT_TRUE(std::filesystem::is_regular_file(save / "Tamerix.opttx3q"));
    EXPECT_TRUE(std::filesystem::is_regular_file(save / "DerNeue#Probe.tx3q"));
    ASSERT_TRUE(std::filesystem::is_regular_file(save / "QS_Tamerix.tx3q"));
    const std::vector<uint8_t> ersterStand = LeseDatei((save / "QS_Tamerix.tx3q").string());

    // Without a level name the quick-save is read at start-up; closing the
    // window writes it again.
    ASSERT_TRUE(programm.Starte(daten, {}));
    fenster = WarteAufFenster("Tamerix");
    ASSERT_NE(fenster, 0u) << "no game window appeared on the second start";
    WartePolls(100);
    x.Schliesse(fenster);
    ASSERT_EQ(programm.WarteAufEnde(), 0);
    const std::vector<uint8_t> zweiterStand = LeseDatei((save / "QS_Tamerix.tx3q").string());

    int32_t level1 = 0, level2 = 0;
    std::string start1, start2;
    const FeldBild erstes = LadeInDieserWelt(ersterStand, level1, start1);
    const FeldBild zweites = LadeInDieserWelt(zweiterStand, level2, start2);
    EXPECT_EQ(start1, "Probe");
    EXPECT_EQ(level1, 1001);
    EXPECT_EQ(start2, start1);
    EXPECT_EQ(level2, level1);
    EXPECT_GE(erstes.objekte, 1);
    EXPECT_NE(erstes.spielerId, 0u);
    EXPECT_EQ(zweites, erstes);
}

// A level that exists nowhere: the program ends by its normal shutdown with
// exit code 3 and names the level and the reason in one line on standard
// error (the window library may write lines of its own there).
TEST_F(SpielStandProgramm, FehlenderLevelEndetMitCodeDrei) {
    const std::filesystem::path fehlerDatei = ordner / "stderr.txt";
    FILE* fehler = std::fopen(fehlerDatei.c_str(), "w");
    ASSERT_NE(fehler, nullptr);
    StartArt art;
    art.fehlerAus = fileno(fehler);
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=Quatsch"}, art));
    std::fclose(fehler);
    const unsigned long frage = WarteAufFenster("Tamerix3");
    ASSERT_NE(frage, 0u) << "no confirmation box appeared";
    x.Tippe(frage, XK_Return);
    ASSERT_EQ(programm.WarteAufEnde(), 3);

    std::ifstream ein(fehlerDatei);
    std::vector<std::string> treffer;
    for (std::string zeile; std::getline(ein, zeile);)
        if (zeile.find("Quatsch") != std::string::npos) treffer.push_back(zeile);
    ASSERT_EQ(treffer.size(), 1u);
    EXPECT_EQ(treffer[0].rfind("Tamerix3: Level 'Quatsch' kann nicht starten: weder eingebaut noch als Datei da (", 0),
              0u)
        << treffer[0];
    // The shutdown still wrote the options file.
    EXPECT_TRUE(std::filesystem::is_regular_file(daten / "Save" / "Tamerix.opttx3q"));
}

}  // namespace

#endif
