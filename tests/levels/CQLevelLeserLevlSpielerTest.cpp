// The [LEVEL] reader's group start on the player profile's results.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/CQSpieler.h"
#include "levels/CQLevelLeserLevl.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// One line of the case table: fall becomes the test's name, wert is the text put behind the key,
// and durchgang is the number of the file in a chain, where 1 is the first.
struct GruppenFall {
    const char* fall;
    const char* wert;
    int32_t durchgang;
    // Solved counts afterwards of levels 10, 11, 20, 21 (each was 2) and the
    // bonus (was 40).
    std::vector<int32_t> geloest;
    int32_t bonus;
};

class GruppenStart : public FeldWeltTest, public ::testing::WithParamInterface<GruppenFall> {};

TEST_P(GruppenStart, LoeschtAbDerGruppe) {
    const GruppenFall& f = GetParam();
    BaueFensterloseWelt();
    CQSpieler* spieler = new CQSpieler(welt.get(), "Du", "Anna");
    // The old profile is deleted before its pointer is overwritten, since the address would be
    // lost afterwards. The test does not delete the new one; from here on it hangs on the world.
    delete welt->pSpieler;
    welt->pSpieler = spieler;
    const int32_t levels[] = {10, 11, 20, 21};
    // All four levels start as solved twice, so a 0 afterwards can only come from the group start.
    for (int32_t nummer : levels) spieler->aErgebnisse[nummer].lMal = 2;
    spieler->AddBonus(40);

    std::vector<CQString*> zeilen = {new CQString("[LEVEL]"),
                                     new CQString(std::string("LEVELGRUPPENSTART= ") + f.wert),
                                     new CQString("[]")};
    CQLevelLeserLevl leser;
    // The last argument is 1 for the first file only, as for a fresh start; a later file of a
    // chain passes 0.
    EXPECT_TRUE(leser.Lese(welt.get(), &zeilen, nullptr, f.durchgang, f.durchgang == 1 ? 1 : 0));
    // The list holds raw pointers that the reader does not take over, so the test frees them.
    for (CQString* z : zeilen) delete z;

    std::vector<int32_t> geloest;
    for (int32_t nummer : levels) geloest.push_back(spieler->GibGeloest(nummer));
    EXPECT_EQ(geloest, f.geloest);
    EXPECT_EQ(spieler->GibBonus(), f.bonus);
}

// Group g clears the levels from (g - 1) * 10 + 1 upwards: group 2 starts at 11 and so spares
// level 10, group 3 starts at 21 and spares 20. Zero clears the bonus but no level, and text that
// is no number acts like zero. Groups 4 and -1 change nothing, not even the bonus, and neither
// does a valid value in a second file.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GruppenStart,
    ::testing::Values(GruppenFall{"Null", "0", 1, {2, 2, 2, 2}, 0},
                      GruppenFall{"Eins", "1", 1, {0, 0, 0, 0}, 0},
                      GruppenFall{"Zwei", "2", 1, {2, 0, 0, 0}, 0},
                      GruppenFall{"Drei", "3", 1, {2, 2, 2, 0}, 0},
                      GruppenFall{"Vier", "4", 1, {2, 2, 2, 2}, 40},
                      GruppenFall{"Negativ", "-1", 1, {2, 2, 2, 2}, 40},
                      GruppenFall{"KeineZahl", "x", 1, {2, 2, 2, 2}, 0},
                      GruppenFall{"ZweiterDurchgang", "0", 2, {2, 2, 2, 2}, 40}),
    [](const ::testing::TestParamInfo<GruppenFall>& i) { return std::string(i.param.fall); });

TEST(Spieler, HaeltDenContainerUndLernErgebnisse) {
    CQSpieler spieler;
    EXPECT_EQ(spieler.GibLevel(), nullptr);
    // The bonus does not fall below zero.
    spieler.AddBonus(-5);
    EXPECT_EQ(spieler.GibBonus(), 0);
    spieler.BewerteLernErgebnis(12, 45);
    spieler.BewerteLernErgebnis(12, 100);
    spieler.BewerteLernErgebnis(18, 7);
    // An index below zero has to be ignored without touching any entry.
    spieler.BewerteLernErgebnis(-1, 7);
    // Geometric means of value and score: 50 and 45 give 47, 47 and 100 give 68.
    EXPECT_EQ(spieler.GibLernErgebnis(12), 68);
    EXPECT_EQ(spieler.GibLernZahl(12), 2);
    EXPECT_EQ(spieler.GibLernZahl(0), 0);
    // The rule used for index 12 would give the root of 50 * 7, cut to 18, so the 0 shows that a
    // result for index 18 is not kept.
    EXPECT_EQ(spieler.GibLernErgebnis(18), 0);
}

}  // namespace
