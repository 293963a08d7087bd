// A level whose script strikes the player's craft with a hull accident,
// read from the level folder and run headless: hull and craft condition
// fall, the bubble beside the craft holds the bridge's report, and the two
// impact sounds play.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "game/CQTamerixWelt.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/KrachLog.h"

namespace {

// Each script line gets its own "\n", and the result is the raw bytes of the level file. The
// [OBJEKTE] section gives the craft two tasks, the wait and then the hull accident. That order
// matters: the test expects exactly two tasks and takes the accident by index 1.
std::vector<uint8_t> UnfallLevel() {
    const std::vector<std::string> zeilen = {
        "[LEVEL]",
        "LEVELSPIELFELD= AREA",
        "STARTPAUSE= 0",
        "LEVELSPIELZEIT= 22500",
        "LEVELGRUPPE= 1",
        "LEVELNUMMER= 1",
        "LEVELWEITER= SELBER",
        "[]",
        "[SPIELFELD]",
        "DEFINITIONSFELD4PROZENTE= 1280, 1024",
        "DEFINITIONSFELDNULLPUNKT= MITTE",
        "SPIELFELD= 1280.0, 1024.0",
        "ORGAZGMITTELPK= MITTE",
        "RANDART= 1",
        "MAUS= AUS",
        "RADAR= AUS",
        "AREAMOBIL= EIN",
        "AREAMOBILTYP= AREAMOBIL",
        "AREAMOBILSTARTPK= LI",
        "GRAVITATION= AUS",
        "MATERIE= AUS",
        "[]",
        "[OBJEKTE]",
        "AUFGABE.WARTEN= AreaMobil, 3",
        "AUFGABE.HULLEUNFALL= AreaMobil, 50",
        "[]",
    };
    std::string text;
    for (const std::string& z : zeilen) text += z + "\n";
    return std::vector<uint8_t>(text.begin(), text.end());
}

class UnfallLevelWelt : public FeldWeltTest {};

}  // namespace

TEST_F(UnfallLevelWelt, HullenUnfallAusDemSkript) {
    KopiereFahrzeugDatei();
    std::filesystem::create_directories("Lvl");
    SchreibeDatei("Lvl/Unfall.lvx", UnfallLevel());
    // release() gives up the window, so the temporary holder does not destroy it at the end of
    // this statement.
    welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(800, 600).release(), CQString("#1"));
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    // The level goes by its file name without folder and ending, so this must match
    // "Lvl/Unfall.lvx" above.
    welt->SetzStartName("Unfall");
    welt->bLevelStart = true;
    ASSERT_EQ(welt->StarteLevel(), 0);
    KrachLog* krach = SetzeKrachLog(welt.get());
    CQTamerixAreaObj* o = static_cast<CQTamerixArea*>(welt->HolSpielFeld())->HolAreaObj();
    CQAreaMbl* a1 = o->HolAreaMobil();
    ASSERT_NE(a1, nullptr);
    ASSERT_NE(a1->GibHulle(), nullptr);
    ASSERT_EQ(a1->GibAufgaben()->GibAnzahl(), 2);
    const double hulle = a1->GibHulle()->GibZustand();
    const CQAfgb* unfall = a1->GibAufgaben()->GibAufgabe(1);

    // The bound of 40 steps turns an accident that never finishes into a failed assertion instead
    // of an endless loop.
    for (int32_t i = 0; i < 40 && unfall->Aktiv == 1; ++i) welt->Schritt();
    ASSERT_EQ(unfall->Aktiv, 0);
    EXPECT_LT(a1->GibHulle()->GibZustand(), hulle);
    EXPECT_LT(a1->GibZustand(), 1.0);
    const auto erster = std::find(krach->namen.begin(), krach->namen.end(), "EinschlagA1");
    // Both checks must come before the dereference below: the first sound has to exist and to have
    // a successor.
    ASSERT_NE(erster, krach->namen.end());
    ASSERT_NE(erster + 1, krach->namen.end());
    EXPECT_EQ(*(erster + 1), "EinschlagGrv");
    ASSERT_FALSE(o->GibBojListe().empty());
    const CQAreaBoj* blase = o->GibBojListe().back();
    EXPECT_EQ(blase->GibTypus(), 100003);
    // Nine lines mean indices 0 to 8, so the reads below stay in range.
    ASSERT_EQ(blase->GibZeilenZahl(), 9);
    // The literal is split because a hex escape takes every hex digit that follows, and "c" is
    // one.
    EXPECT_STREQ(blase->GibZeile(0).CStr(), "Meldung von Br\xFC" "cke:");
    EXPECT_STREQ(blase->GibZeile(1).CStr(), "Einschlag in der Aussenh\xFClle!");
    // rfind with position 0 tests for a prefix only, leaving the reported value open.
    EXPECT_EQ(std::string(blase->GibZeile(8).CStr()).rfind("Zustand: H\xFClle(", 0), 0u);
}
