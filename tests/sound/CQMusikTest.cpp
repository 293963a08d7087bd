#include <gtest/gtest.h>

#include <string>

#include "sound/CQMusik.h"

#include "tests/common/FallName.h"

namespace {

struct NotenFall {
    std::string name;
    int32_t index;
};

class NotenIndexFall : public ::testing::TestWithParam<NotenFall> {};

}  // namespace

TEST_P(NotenIndexFall, GibtDenIndexDerBank) {
    EXPECT_EQ(NotenIndex(CQString(GetParam().name)), GetParam().index) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Namen, NotenIndexFall,
    ::testing::Values(NotenFall{"a", 0}, NotenFall{"bb", 1}, NotenFall{"b", 2}, NotenFall{"h", 2},
                      NotenFall{"A", 12}, NotenFall{"H", 14}, NotenFall{"B", 14}, NotenFall{"H2", 26},
                      NotenFall{"F#3", 45}, NotenFall{"A4", 48}, NotenFall{"$a", 49}, NotenFall{"$A", 61},
                      NotenFall{"$A4", 97}, NotenFall{"Cis", 16}, NotenFall{"cis", 4}, NotenFall{"c#", 4},
                      // Exact and case-sensitive, no trimming.
                      NotenFall{"CIS", 98}, NotenFall{" A", 98}, NotenFall{"A ", 98}, NotenFall{"a4", 98},
                      NotenFall{"C4", 98}, NotenFall{"Db", 98}, NotenFall{"", 98},
                      // The marker moves the no-note value, too.
                      NotenFall{"$", 147}, NotenFall{"$X", 147}, NotenFall{"$$A", 147}),
    [](const auto& i) { return FallName(i.param.name); });

TEST(NotenInstrument, NurEinBereitesInstrumentGiltAlsGeladen) {
    EXPECT_EQ(GeladenesInstrument(nullptr), nullptr);

    CQTxMusik musik;
    EXPECT_EQ(GeladenesInstrument(&musik), nullptr);

    auto* klavier = new CQMusik(CQString("Klavier"));
    musik.SetzeInstrument(klavier);
    // No samples are loaded, so the bank is not ready.
    EXPECT_FALSE(klavier->Bereit);
    EXPECT_EQ(GeladenesInstrument(&musik), nullptr);

    klavier->Bereit = true;
    EXPECT_EQ(GeladenesInstrument(&musik), klavier);

    // Replacing deletes the former instrument (checked under the sanitizers).
    musik.SetzeInstrument(new CQMusik(CQString("Sinus")));
    EXPECT_EQ(musik.HolInstrument()->InstrumentName, CQString("Sinus"));
}

TEST(NotenInstrument, NotenAusserhalbDerBankSpielenNichts) {
    CQMusik m(CQString("Klavier"));
    m.Bereit = true;
    for (int32_t index : {-1, 0, 97, 98, 300}) {
        bool neu = true, still = false;
        m.SpielNote(index, neu, still);
        EXPECT_TRUE(neu);
        EXPECT_FALSE(still);
    }
    EXPECT_EQ(m.GibTonZahl(), 0);
}
