// The list lines of the instruction, effect and score tasks, as a
// kept-mode scene manager records them.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// The same pair goes into the drawing call and into the filter that reads the recording back, so
// both must change together or Zeilen() finds no lines.
constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 10001;

class AnweisungText : public FeldWeltTest {
protected:
    // A failed ASSERT here ends SetUp, and gtest then skips the test body, so the tests may use z
    // and liste without a null check. The list belongs to the craft made here and is only
    // borrowed.
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 3000.0)));
        z = welt->GibZeichnen();
        ASSERT_NE(z, nullptr);
        auto* halter = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
        halter->SetzeName(CQString("Halter"));
        liste = halter->GibAufgaben();
    }
    // Clears the recorder before drawing, so a second call returns one listing and not two in a
    // row.
    std::vector<std::string> Zeilen() {
        z->RuckSetzen();
        liste->ListenText(CQPunkt(200.0, 100.0), z, kEbene, kLayer);
        std::vector<std::string> zeilen;
        for (const ZeichenAuftrag& a : TextAuftraege(*z, kEbene, kLayer)) zeilen.push_back(a.Text());
        return zeilen;
    }

    CQZeichnen* z = nullptr;
    CQAufgaben* liste = nullptr;
};

}  // namespace

// Script texts are filled in as they stand, "%" included.
TEST_F(AnweisungText, JedeArtMitIhrenFeldern) {
    liste->NeuZielKreisInInfo2("Kreis", "EIN");
    liste->NeuMachKrach("Diingg1");
    liste->NeuExplosion("Bombe");
    liste->NeuAnweisungPosVekRi("Quelle", "Boot", CQPunkt(1.0, 2.0), 0.0, 1.0, 0);
    liste->NeuAnweisungSetzTon("Q", "Z", "C4");
    liste->NeuAnweisungSetzInfo("I", "Z", 1, "t");
    liste->NeuObjekteStoppenAuf("jeden", 0.0);
    liste->NeuObjekteTeleport("%s%d");
    liste->NeuMarkObjekt("Fels", 125);
    liste->NeuBonus("A", 5);
    liste->NeuMalus("B", 5);
    // The heading comes first, and numbers are padded to three places ("  1", " 10"). Most lines
    // show only the first text: the info task drops "Z", 1 and "t", while the target circle also
    // shows its second text after "=".
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{
                            "AufgabenListe:", "  1: ZielKreis_In_Info2(Kreis)=EIN", "  2: MachKrach(Diingg1)",
                            "  3: Explosion(Bombe)", "  4: AnweisungAnMbl_PosVekRi(Quelle)",
                            "  5: AnweisungAnMbl_SetzTon(Q)", "  6: AnweisungAnMbl_SetzInfo(I)",
                            "  7: ObjekteStoppenAuf(jeden)", "  8: ObjekteTeleport(%s%d)", "  9: MarkObjekt(Fels)",
                            " 10: Bonus(A)", " 11: Malus(0B)"}));
}
