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

TEST_F(NotenSpieler, NotenZerlegenHaengtMitKommaAn) {
    NotenZerlegen(&musik, CQString("C"));
    EXPECT_EQ(musik.Melodie.GibText(), "C");
    NotenZerlegen(&musik, CQString("D,!E"));
    EXPECT_EQ(musik.Melodie.GibText(), "C,D,!E");
    NotenZerlegen(&musik, CQString());
    EXPECT_EQ(musik.Melodie.GibText(), "C,D,!E");
    NotenZerlegen(nullptr, CQString("F"));
}

