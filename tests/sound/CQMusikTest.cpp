#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "sound/CQMusik.h"

#include "tests/common/FallName.h"
#include "tests/common/NotenKlaenge.h"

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

// More sounds than notes, so only the index guards keep 98 and beyond silent.
TEST(NotenInstrument, NotenAusserhalbDerBankSpielenNichts) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    CQMusik m(CQString("Klavier"));
    m.Bereit = true;
    FuelleNoten(&m, 301);
    for (int32_t index : {-1, 98, 300}) {
        bool neu = true, still = false;
        m.SpielNote(index, neu, still);
        EXPECT_TRUE(neu);
        EXPECT_FALSE(still);
    }
    EXPECT_TRUE(KlingendeNoten(&m).empty());
    for (int32_t index : {0, 97}) m.SpielNote(index, true, false);
    EXPECT_EQ(KlingendeNoten(&m), (std::vector<int32_t>{0, 97}));

    m.Bereit = false;
    m.SpielNote(12, false, false);
    EXPECT_EQ(KlingendeNoten(&m), (std::vector<int32_t>{0, 97})) << "a bank that is not ready plays nothing";
}

// Only-if-silent leaves a sounding note where it is; restart begins again.
TEST(NotenInstrument, NurWennStillUndNeustart) {
    setenv("ALSOFT_DRIVERS", "null", 0);
    CQMusik m(CQString("Klavier"));
    m.Bereit = true;
    FuelleNoten(&m, 13);
    sf::Sound* klang = m.Klaenge[12];
    m.SpielNote(12, false, false);
    ASSERT_EQ(klang->getStatus(), sf::Sound::Playing);
    klang->setPlayingOffset(sf::seconds(0.6f));
    m.SpielNote(12, true, true);
    EXPECT_EQ(klang->getStatus(), sf::Sound::Playing);
    EXPECT_GE(klang->getPlayingOffset().asSeconds(), 0.6f);
    m.SpielNote(12, true, false);
    EXPECT_EQ(klang->getStatus(), sf::Sound::Playing);
    EXPECT_LT(klang->getPlayingOffset().asSeconds(), 0.5f);
}

namespace {

struct HoeheFall {
    std::string name;
    int32_t stufen;  // staff steps, times the spacing
};

class NotenHoeheFall : public ::testing::TestWithParam<HoeheFall> {};

}  // namespace

TEST_P(NotenHoeheFall, StufenMalAbstand) {
    const double abstand = 2.5;
    EXPECT_DOUBLE_EQ(NotenHoehe(CQString(GetParam().name), abstand), GetParam().stufen * abstand);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, NotenHoeheFall,
    ::testing::Values(
        // The lowest A and the B flat share the place of the B.
        HoeheFall{"a", 18}, HoeheFall{"bb", 18}, HoeheFall{"b", 18}, HoeheFall{"c", 17},
        // Low sharps stand on the note above, middle ones on the note below.
        HoeheFall{"cis", 16}, HoeheFall{"d", 16}, HoeheFall{"gis", 12}, HoeheFall{"A", 12},
        HoeheFall{"C", 10}, HoeheFall{"Cis", 10}, HoeheFall{"$Cis", 10}, HoeheFall{"Dis", 9},
        HoeheFall{"Gis", 6}, HoeheFall{"H2", 4}, HoeheFall{"F2", 0}, HoeheFall{"Fis2", 0},
        HoeheFall{"Gis2", -1}, HoeheFall{"Cis3", -5}, HoeheFall{"Gis3", -9}, HoeheFall{"A4", -9},
        HoeheFall{"$A4", -9}, HoeheFall{"X", -34}, HoeheFall{"$X", -34}, HoeheFall{"", -34}),
    [](const auto& i) { return FallName(i.param.name); });

TEST(NotenInstrument, FrequenzenZweiGleicheBaenke) {
    // No sound folder here: the table is built all the same.
    CQMusik m;
    ASSERT_EQ(m.Frequenzen.size(), 98u);
    for (size_t i = 0; i < 49; ++i) EXPECT_EQ(m.Frequenzen[i], m.Frequenzen[i + 49]) << i;
    const std::pair<size_t, float> kFeste[] = {{0, 220.0f},   {12, 440.0f},  {24, 880.0f},
                                               {36, 1760.0f}, {48, 3520.0f}, {97, 3520.0f}};
    for (const auto& [index, hz] : kFeste) EXPECT_EQ(m.Frequenzen[index], hz) << index;
    // Semitones are single-precision products of the rounded step.
    EXPECT_EQ(m.Frequenzen[11], static_cast<float>(440.0 * std::pow(2.0, 11.0 / 12.0)) * 0.5f);
    EXPECT_NEAR(m.Frequenzen[11], 415.305, 1e-3);
    EXPECT_NEAR(m.Frequenzen[47], 3322.438, 1e-3);
    EXPECT_EQ(m.GibKlassenName(), "CQMusik");
    EXPECT_TRUE(m.IstKlavier);
    EXPECT_FALSE(m.IstSinus);
}
