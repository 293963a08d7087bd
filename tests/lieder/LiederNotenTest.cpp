// Note names of the note player's indices, and the rule by which the song
// edition's note circles wait while the craft stays with another one.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "craft/CQAreaMbl.h"
#include "editions/lieder/CQEditionLieder.h"
#include "sound/CQMusik.h"
#include "tasks/CQAfgb_WartenAuf.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// Checks the two note-name functions against a table, then how a circle's waiting task judges the
// craft under two editions. The name cases need no world. The others build a level area, place a
// circle and the craft, give the circle a task that waits for the craft inside it, step the
// circle's tasks and see whether that task is still active. The edition is a shared setting,
// chosen before the world is built and reset by the common fixture.
struct NamenFall {
    const char* name;
    int32_t index;
    const char* plain;
    const char* mitOktave;
};

class NotenNamen : public ::testing::TestWithParam<NamenFall> {};

TEST_P(NotenNamen, BeideTabellen) {
    const NamenFall& f = GetParam();
    EXPECT_EQ(NotenName(f.index).GibText(), f.plain);
    EXPECT_EQ(NotenNameMitOktave(f.index).GibText(), f.mitOktave);
}

// The names run in twelves from A, and the octave digit starts with the third twelve: 27 is 2 * 12
// + 3, three steps above A, so C2. Index 49 begins the same row again, so 73 (49 + 24) reads A2
// and 97 (49 + 48) reads A4. Outside 0 to 97 both names are empty.
INSTANTIATE_TEST_SUITE_P(
    Indizes, NotenNamen,
    ::testing::Values(NamenFall{"A0", 0, "A", "A"}, NamenFall{"Bb1", 1, "Bb", "Bb"}, NamenFall{"H2", 2, "H", "H"},
                      NamenFall{"Gis11", 11, "Gis", "Gis"}, NamenFall{"A12", 12, "A", "A"},
                      NamenFall{"Gis23", 23, "Gis", "Gis"}, NamenFall{"A24", 24, "A", "A2"},
                      NamenFall{"C27", 27, "C", "C2"}, NamenFall{"Gis35", 35, "Gis", "Gis2"},
                      NamenFall{"A36", 36, "A", "A3"}, NamenFall{"Gis47", 47, "Gis", "Gis3"},
                      NamenFall{"A48", 48, "A", "A4"}, NamenFall{"A49", 49, "A", "A"},
                      NamenFall{"Gis60", 60, "Gis", "Gis"}, NamenFall{"A73", 73, "A", "A2"},
                      NamenFall{"A97", 97, "A", "A4"}, NamenFall{"Keine98", 98, "", ""},
                      NamenFall{"Negativ", -1, "", ""}),
    [](const ::testing::TestParamInfo<NamenFall>& info) { return std::string(info.param.name); });

// The note index reads back what the name with octave writes.
TEST(NotenNamen, IndexLiestZurueck) {
    for (int32_t n = 12; n <= 48; ++n) EXPECT_EQ(NotenIndex(NotenNameMitOktave(n)), n) << n;
    // The lowest twelve carry no digit, just like the next twelve, so a name cannot tell them
    // apart and reading back gives the upper one: 0 writes "A", which reads as 12.
    for (int32_t n = 0; n < 12; ++n) EXPECT_EQ(NotenIndex(NotenNameMitOktave(n)), n + 12) << n;
}

struct HalteFall {
    const char* name;
    bool lieder;         // else the engine's own edition
    const char* info2;   // the craft's info text 2
    const char* kreis;   // the circle's name
    bool gehalten;
};

// A world whose test sets the edition; it is set back afterwards.
class NotenFeld : public FeldWeltTest {
protected:
    void TearDown() override {
        // The edition set by a test can be the member lieder, which dies with the fixture after
        // TearDown, so the pointer is cleared first.
        SetzeEdition(nullptr);
        FeldWeltTest::TearDown();
    }
    const CQEditionLieder lieder;
};

// A level area with one circle at (1000, 1000) and the craft "AreaMobil"
// inside it.
class NotenHalten : public NotenFeld, public ::testing::WithParamInterface<HalteFall> {};

TEST_P(NotenHalten, NurNotenKreiseWarten) {
    const HalteFall& f = GetParam();
    SetzeEdition(f.lieder ? &lieder : nullptr);
    BaueFensterloseWelt(CQPunkt(4000.0, 4000.0), true);
    CQTamerixAreaObj* reg = area->HolAreaObj();
    const CQPunkt mitte(1000.0, 1000.0);
    CQAreaMbl* kreis = reg->AddAreaMbl(0, CQString("ZIELKREIS75"), CQString(f.kreis), false, mitte, 0.0, 0.0, 0);
    // Both stand on the same centre, so the craft is inside by either edition's measure and just
    // the hold rule can keep the task waiting.
    CQAreaMbl* mbl = reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString("AreaMobil"), false, mitte, 0.0, 0.0, 0);
    ASSERT_NE(kreis, nullptr);
    ASSERT_NE(mbl, nullptr);
    mbl->SetzeInfo2(CQString(f.info2));
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("AreaMobil", 2, 0, 0, 0, 1);
    auto* warten = dynamic_cast<CQAfgb_WartenAufInnerhalb*>(kreis->GibAufgaben()->GibAufgabe(0));
    ASSERT_NE(warten, nullptr);
    // Five steps are more than the hold of 2 given above: a task that counts is over by then, a
    // held one still has its full 2 left.
    for (int32_t i = 0; i < 5; ++i) kreis->GibAufgaben()->Schritt();
    if (f.gehalten) {
        EXPECT_EQ(warten->Aktiv, 1);
        EXPECT_EQ(warten->HalteRest, 2);
    } else {
        // A finished task may have left the list, so the pointer is compared first and Aktiv is
        // read just when the task is still at index 0.
        EXPECT_EQ(kreis->GibAufgaben()->GibAufgabe(0) == warten && warten->Aktiv == 1, false);
    }
}

// A circle is held when the song edition is on, info text 2 starts with INNERHALB( and a note
// name, and the circle's own name is a note too; letter case does not matter. Each false case
// breaks one of these: "Notiz" and "INNERHALB(Not" stop short of the word Note.
INSTANTIATE_TEST_SUITE_P(
    Regel, NotenHalten,
    ::testing::Values(HalteFall{"AndererNotenKreis", true, "INNERHALB(Note2(A))", "Note3(C)", true},
                      HalteFall{"KleineBuchstaben", true, "innerhalb(note2(a))", "note5(c)", true},
                      HalteFall{"OkKreis", true, "INNERHALB(Note2(A))", "__OK.1__", false},
                      HalteFall{"BonusKreis", true, "INNERHALB(Note2(A))", "BonusA(1)", false},
                      HalteFall{"KeinNotenName", true, "INNERHALB(Note2(A))", "Notiz", false},
                      HalteFall{"ZuKurz", true, "INNERHALB(Not", "Note3(C)", false},
                      HalteFall{"Ausserhalb", true, "AUSSERHALB(Note2(A))", "Note3(C)", false},
                      HalteFall{"AndereEdition", false, "INNERHALB(Note2(A))", "Note3(C)", false}),
    [](const ::testing::TestParamInfo<HalteFall>& info) { return std::string(info.param.name); });

// The song game counts the craft's radius: at rest and touching the circle
// it is inside, and its speed does not count. The other editions count half
// its speed instead.
enum class Ort { BeruehrtRuhend, KnappDraussenSchnell, HalbeStreckeSchnell };
struct BeruehrFall {
    const char* name;
    bool lieder;
    Ort ort;
    bool drinnen;
};

class NotenBeruehrt : public NotenFeld, public ::testing::WithParamInterface<BeruehrFall> {};

TEST_P(NotenBeruehrt, RandZaehlt) {
    const BeruehrFall& f = GetParam();
    SetzeEdition(f.lieder ? &lieder : nullptr);
    BaueFensterloseWelt(CQPunkt(4000.0, 4000.0), true);
    CQTamerixAreaObj* reg = area->HolAreaObj();
    const CQPunkt mitte(1000.0, 1000.0);
    CQAreaMbl* kreis = reg->AddAreaMbl(0, CQString("ZIELKREIS75"), CQString("Note3(C)"), false, mitte, 0.0, 0.0, 0);
    CQAreaMbl* mbl = reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString("AreaMobil"), false, mitte, 0.0, 0.0, 0);
    ASSERT_NE(kreis, nullptr);
    ASSERT_NE(mbl, nullptr);
    const double r = mbl->GibRadius();
    ASSERT_GT(r, 0.0);
    // Fast: half a frame's way is 10 units more than the craft's radius.
    const double v = f.ort == Ort::BeruehrtRuhend ? 0.0 : 2.0 * (r + 10.0);
    mbl->SetzeGeschwindigkeit(v);
    ASSERT_DOUBLE_EQ(mbl->GibGeschwindigkeit(), v);
    // With a craft radius of 24 the fast speed is 2 * 34 = 68, and the distances from the circle's
    // edge are 24, 24.01 and 34. The song edition reaches 24, edge included, so 24.01 is outside;
    // another edition reaches 0 at rest and 34 at that speed.
    const double abstand = f.ort == Ort::BeruehrtRuhend        ? r
                           : f.ort == Ort::KnappDraussenSchnell ? r + 0.01
                                                                : 0.5 * v;
    mbl->SetzePosition(CQPunkt(mitte.X() + kreis->GibRadius() + abstand, mitte.Y()));
    // There is no hold here (0 instead of 2), so one step is enough to end the wait of a craft
    // inside.
    kreis->GibAufgaben()->NeuWartenAufInnerhalb("AreaMobil", 0, 0, 0, 0, 1);
    auto* warten = dynamic_cast<CQAfgb_WartenAufInnerhalb*>(kreis->GibAufgaben()->GibAufgabe(0));
    ASSERT_NE(warten, nullptr);
    kreis->GibAufgaben()->Schritt();
    const bool wartet = kreis->GibAufgaben()->GibAufgabe(0) == warten && warten->Aktiv == 1;
    EXPECT_EQ(!wartet, f.drinnen);
}

INSTANTIATE_TEST_SUITE_P(
    Rand, NotenBeruehrt,
    ::testing::Values(BeruehrFall{"LiederRuhendBeruehrt", true, Ort::BeruehrtRuhend, true},
                      BeruehrFall{"LiederKnappDraussenSchnell", true, Ort::KnappDraussenSchnell, false},
                      BeruehrFall{"AndereEditionRuhendBeruehrt", false, Ort::BeruehrtRuhend, false},
                      BeruehrFall{"AndereEditionHalbeStreckeSchnell", false, Ort::HalbeStreckeSchnell, true}),
    [](const ::testing::TestParamInfo<BeruehrFall>& info) { return std::string(info.param.name); });

}  // namespace
