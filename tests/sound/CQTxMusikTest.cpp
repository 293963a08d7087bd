// The note player of the music list and the effect manager's entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "sound/CQKrach.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tests/common/NotenKlaenge.h"

namespace {

class NotenSpieler : public ::testing::Test {
protected:
    void SetUp() override {
        klavier = new CQMusik(CQString("Klavier"));
        klavier->Bereit = true;
        FuelleNoten(klavier, CQMusik::BankGroesse);
        musik.SetzeInstrument(klavier);
    }
    CQTxMusik musik;
    CQMusik* klavier = nullptr;  // owned by musik
};

}  // namespace

// Notes by name: both banks, nothing for a name that is no note, nothing
// while the bank is short of the note or not ready.
TEST_F(NotenSpieler, SpielNotenNameSpieltNurNotenDerBank) {
    for (const char* name : {"a", "$A4", "A4", "$", "Xx", ""}) musik.SpielNotenName(CQString(name));
    EXPECT_EQ(KlingendeNoten(klavier), (std::vector<int32_t>{0, 48, 97}));

    auto* kurz = new CQMusik(CQString("Klavier"));
    kurz->Bereit = true;
    FuelleNoten(kurz, 49);
    musik.SetzeInstrument(kurz);
    musik.SpielNotenName(CQString("$a"));
    kurz->Bereit = false;
    musik.SpielNotenName(CQString("a"));
    EXPECT_TRUE(KlingendeNoten(kurz).empty());

    CQTxMusik ohne;
    ohne.SpielNotenName(CQString("a"));  // no instrument: nothing to play on
}

TEST_F(NotenSpieler, SetzeMelodieBehaeltBeiXUndHoltBeiNurKlavier) {
    musik.Melodie = "C,D";
    musik.Aufnahme = "G";
    musik.SetzeMelodie(CQPunkt(1.0, 2.0), 3, 4, 0.25, CQString("X"), 6);
    EXPECT_EQ(musik.Melodie.GibText(), "C,D");
    EXPECT_EQ(musik.Wiederholung, 6);
    EXPECT_EQ(musik.Takte, 3);
    EXPECT_EQ(musik.Schlaege, 4);
    EXPECT_EQ(musik.Schrittweite, 0.25);
    EXPECT_EQ(musik.NotenPunkt.Y(), 2.0);

    musik.SetzeMelodie(CQPunkt(), 0, 0, 0.0, CQString("NurKlavier"), 1);
    EXPECT_EQ(musik.Melodie.GibText(), "G");
    musik.SetzeMelodie(CQPunkt(), 0, 0, 0.0, CQString("XX"), 1);
    EXPECT_EQ(musik.Melodie.GibText(), "XX");
    musik.SetzeMelodie(CQPunkt(), 0, 0, 0.0, CQString(), 1);
    EXPECT_EQ(musik.Melodie.GibText(), "");
}

namespace {
struct ZerlegFall {
    const char* name;
    const char* vorher;
    const char* noten;
    const char* nachher;
};
class NotenZerlegenFall : public ::testing::TestWithParam<ZerlegFall> {};
}  // namespace

// The first "!" (or a "?" before it) takes the note; without "!" the note
// is appended after ", ", a double comma after a closing ",".
TEST_P(NotenZerlegenFall, FuelltOderHaengtAn) {
    const ZerlegFall& f = GetParam();
    CQTxMusik musik;
    musik.Melodie = f.vorher;
    NotenZerlegen(&musik, CQString(f.noten));
    EXPECT_EQ(musik.Melodie.GibText(), f.nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Melodien, NotenZerlegenFall,
    ::testing::Values(ZerlegFall{"Frage", "?4G, !4F, !4E,", "A", "4A, !4F, !4E,"},
                      ZerlegFall{"KleinV", "4A, !4F, !4E,", "v$C", "4A, 4$C, !4E,"},
                      ZerlegFall{"GrossV", "4A, 4$C, !4E,", "8V", "4A, 4$C, 8E,"},
                      ZerlegFall{"Anhaengen", "4A, 4$C, 8E,", "G", "4A, 4$C, 8E,, 4G"},
                      ZerlegFall{"NurFrage", "?4G, 4F,", "8A", "?4G, 4F,, 8A"},
                      ZerlegFall{"KleinVOhneMarke", "4G,", "vA", "4G,"},
                      ZerlegFall{"vV", "4C, !8$D2, 4E,", "vV", "4C, 8$D2, 4E,"},
                      ZerlegFall{"Ende", "4C, !2E", "A", "4C, 4A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotenZerlegen, OhneMusikListeNichts) { NotenZerlegen(nullptr, CQString("F")); }

