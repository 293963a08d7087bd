#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Zufall15.h"
#include "game/CQZufall.h"

namespace {

// The values a ring of n fills with after seeding, plus the generator's next
// value, as the generator itself delivers them.
std::vector<double> Erwartet(uint32_t saat, int n) {
    SetzeZufall15Saat(saat);
    std::vector<double> werte;
    for (int i = 0; i <= n; ++i) werte.push_back(CQZufall::Prozent(Zufall15()));
    return werte;
}

}  // namespace

TEST(Zufall, FuelltMitDemGeneratorInZiehOrdnung) {
    CQZufall ring;
    ring.SetzAnzahlWerte(3);
    ring.Saeen(1);
    EXPECT_EQ(ring.GibSaat(), 1u);
    ASSERT_EQ(ring.GibAnzahl(), 3);
    // The generator's sequence for seed 1: 41, 18467, 6334.
    EXPECT_DOUBLE_EQ(ring.Naechster(), 41.0 / 32767 * 100);
    EXPECT_DOUBLE_EQ(ring.Naechster(), 18467.0 / 32767 * 100);
    EXPECT_DOUBLE_EQ(ring.Naechster(), 6334.0 / 32767 * 100);
    // Each value went to the back: the ring starts over.
    EXPECT_DOUBLE_EQ(ring.Naechster(), 41.0 / 32767 * 100);
}

TEST(Zufall, AuffrischenErsetztDasZuletztAusgegebene) {
    const std::vector<double> a = Erwartet(4711, 5);  // a[5] is the fresh value
    CQZufall ring;
    ring.SetzAnzahlWerte(5);
    ring.Saeen(4711);

    EXPECT_EQ(ring.Naechster(), a[0]);  // ring: a1 a2 a3 a4 a0
    ring.Auffrischen();                 // a0 dropped: f a1 a2 a3 a4
    EXPECT_EQ(ring.Naechster(), a[5]);
    std::vector<double> rest;
    for (int i = 0; i < 5; ++i) rest.push_back(ring.Naechster());
    EXPECT_EQ(rest, (std::vector<double>{a[1], a[2], a[3], a[4], a[5]}));
}

namespace {

// The generator is one for the process, as the C runtime's: each ring
// runs on its own from its seed.
std::vector<double> Folge(uint32_t saat) {
    CQZufall ring;
    ring.SetzAnzahlWerte(2400);
    ring.Saeen(saat);
    std::vector<double> folge;
    for (int i = 0; i < 5000; ++i) {
        if (i % 7 == 0) ring.Auffrischen();
        folge.push_back(ring.Naechster());
    }
    return folge;
}

}  // namespace

TEST(Zufall, GleicheSaatGleicheFolge) {
    const std::vector<double> eins = Folge(123456789u);
    Zufall15();  // the generator moved on meanwhile
    EXPECT_EQ(Folge(123456789u), eins);
    const std::vector<double> andere = Folge(987654321u);
    int gleich = 0;
    for (std::size_t i = 0; i < 100; ++i) gleich += eins[i] == andere[i];
    EXPECT_LT(gleich, 10);
}

TEST(Zufall, AnzahlBleibt2400) {
    CQZufall ring;
    ring.SetzAnzahlWerte(2400);
    ring.Saeen(CQZufall::UhrzeitSaat());
    for (int i = 0; i < 10000; ++i) {
        ring.Naechster();
        ring.Ganz(0, 10);
        ring.Wert(1.5, 2.0);
        ring.Auffrischen();
    }
    EXPECT_EQ(ring.GibAnzahl(), 2400);
    ring.Fuelle();
    EXPECT_EQ(ring.GibAnzahl(), 2400);
}

TEST(Zufall, JederWertLiegtZwischen0Und100) {
    CQZufall ring;
    ring.SetzAnzahlWerte(2400);
    ring.Saeen(99);
    for (int i = 0; i < 2400; ++i) {
        double x = ring.Naechster();
        ASSERT_GE(x, 0.0);
        ASSERT_LE(x, 100.0);
    }
}

TEST(Zufall, Enden) {
    EXPECT_EQ(CQZufall::Prozent(0), 0.0);
    EXPECT_EQ(CQZufall::Prozent(32767), 100.0);
    // So Ganz(0, 10) can give 10.
    EXPECT_EQ(CQZufall::GanzVon(CQZufall::Prozent(32767), 0, 10), 10);
}

struct GanzFall {
    const char* name;
    double x;
    int32_t basis;
    int32_t bereich;
    int32_t ergebnis;
};

class ZufallGanz : public ::testing::TestWithParam<GanzFall> {};

TEST_P(ZufallGanz, RundetNachUnten) {
    const GanzFall& f = GetParam();
    EXPECT_EQ(CQZufall::GanzVon(f.x, f.basis, f.bereich), f.ergebnis);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZufallGanz,
    ::testing::Values(GanzFall{"NachMinusUnendlich", 50.0, -5, 3, -4},  // floor(-3.5)
                      GanzFall{"Knapp100", 99.99, 0, 100, 99},
                      GanzFall{"Genau100", 100.0, 0, 100, 100},
                      GanzFall{"Null", 0.0, 7, 3, 7},
                      GanzFall{"NegativerBereich", 50.0, 10, -3, 8},
                      // Out of the 32-bit range: held at its ends.
                      GanzFall{"UeberDemBereich", 100.0, 2147483647, 2147483647, 2147483647},
                      GanzFall{"UnterDemBereich", 100.0, -2147483647 - 1, -2147483647 - 1,
                               -2147483647 - 1}),
    [](const ::testing::TestParamInfo<GanzFall>& i) { return std::string(i.param.name); });

TEST(Zufall, WertRechnetInDerFestgelegtenOrdnung) {
    EXPECT_DOUBLE_EQ(CQZufall::WertVon(50.0, -5, 3), -3.5);
    EXPECT_DOUBLE_EQ(CQZufall::WertVon(25.0, 1.5, 4.0), 2.5);
    EXPECT_DOUBLE_EQ(CQZufall::WertVon(100.0, 0.0, -0.5), -0.5);
}

TEST(Zufall, OhneWerte) {
    CQZufall ring;
    EXPECT_TRUE(ring.IstLeer());
    EXPECT_EQ(ring.Naechster(), 0.0);
    EXPECT_EQ(ring.NaechsterGanz(), 0);
    EXPECT_EQ(ring.Ganz(7, 3), 7);
    EXPECT_EQ(ring.Wert(-2, 5), -2.0);
    EXPECT_EQ(ring.Wert(2.5, 10.0), 2.5);
    ring.Auffrischen();
    EXPECT_TRUE(ring.IstLeer());

    ring.SetzAnzahlWerte(10);
    ring.Saeen(3);
    ring.Leere();
    EXPECT_TRUE(ring.IstLeer());
    EXPECT_EQ(ring.Naechster(), 0.0);
    // A count of 0 or less fills nothing.
    ring.SetzAnzahlWerte(-4);
    ring.Fuelle();
    EXPECT_TRUE(ring.IstLeer());
}
