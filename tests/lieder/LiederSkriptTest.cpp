// The scripts of the song levels against their written form, line for line,
// and the draw of the circles' places.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editions/lieder/CQLiederRahmen.h"
#include "tests/lieder/LiederSkript.h"

namespace {

// Ten candidates (x then y percentages); the second repeats the first x and
// is dropped.
const std::vector<double> kRingMitAbweisung = {35, 60, 35, 0,  0,  0,  10, 10, 20, 20,
                                               50, 30, 60, 40, 70, 50, 80, 70, 90, 80};

struct GoldenFall {
    const char* name;
    const char* datei;
    int32_t starts;  // level starts counted in the run before this build
    bool hilfe;
    bool mitNoten;
};

class LiederGolden : public LiederSkriptTest, public ::testing::WithParamInterface<GoldenFall> {};

TEST_P(LiederGolden, GleichDerGeschriebenenFassung) {
    const GoldenFall& f = GetParam();
    BaueMit(1080, f.mitNoten);
    SetzeRing(kRingMitAbweisung);
    const SkriptZeilen ist = Skript(1, f.starts);
    const SkriptZeilen soll = Erwartet(f.datei, f.hilfe);
    ASSERT_GT(soll.size(), 20u);
    EXPECT_TRUE(GleicheZeilen(ist, soll));
}

INSTANTIATE_TEST_SUITE_P(
    KK1, LiederGolden,
    ::testing::Values(GoldenFall{"DreiStartsMitHilfe", "TamerixLevel_KK1.txt", 3, true, true},
                      GoldenFall{"VierStartsOhneHilfe", "TamerixLevel_KK1.txt", 4, false, true},
                      GoldenFall{"OhneMusikListe", "TamerixLevel_KK1_OhneMusik.txt", 0, true, false}),
    [](const ::testing::TestParamInfo<GoldenFall>& info) { return std::string(info.param.name); });

// The staff lines take the window height: 0.025 and 0.09 of it.
TEST_F(LiederSkriptTest, NotenLinienNachFensterHoehe) {
    BaueMit(768, true);
    SetzeRing(kRingMitAbweisung);
    const SkriptZeilen z = Skript(1, 0);
    ASSERT_GE(z.size(), 7u);
    EXPECT_EQ(z[z.size() - 7],
              "AUFGABE.SPIELNOTEN= AreaMobil,  1, !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !2G, 19.20, 4, 3, 0, 0, "
              "69.12");
    EXPECT_EQ(z[z.size() - 6], "AUFGABE.SPIELNOTEN= AreaMobil, 50, X, 19.20, 4, 3, 0, 0, 69.12");
}

// The end level shows the picture of the group played before it, not of its
// own number's group.
struct EndeFall {
    const char* name;
    int32_t davor;      // the level the run played before
    int32_t gruppe;     // the group a level script then set, -1 none
    const char* bild;   // null: no foreground lines
};

class LiederEnde : public LiederSkriptTest, public ::testing::WithParamInterface<EndeFall> {};

TEST_P(LiederEnde, BildDerGruppeDavor) {
    const EndeFall& f = GetParam();
    BaueMit(1024, false);
    welt->SetzLevelNummer(f.davor);
    if (f.gruppe >= 0) welt->SetzLevelGruppe(f.gruppe);
    const SkriptZeilen z = Skript(1001, 0);
    SkriptZeilen vorne;
    for (const std::string& zeile : z)
        if (zeile.compare(0, 12, "VORDERGRUND=") == 0 || zeile.compare(0, 11, "ZEIGVGBILD=") == 0) vorne.push_back(zeile);
    if (!f.bild) {
        EXPECT_TRUE(vorne.empty());
        return;
    }
    EXPECT_TRUE(GleicheZeilen(vorne, {std::string("VORDERGRUND= ") + f.bild + "|200,200,200,60,192,192,192",
                                      "ZEIGVGBILD= JA"}));
    if (std::string(f.bild) == "Ende_TamerixLevelGruppe1.png") {
        EXPECT_TRUE(GleicheZeilen(z, Erwartet("TamerixLevel_KK1001.txt", false)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    KK1001, LiederEnde,
    ::testing::Values(EndeFall{"NachGruppe1", 10, -1, "Ende_TamerixLevelGruppe1.png"},
                      EndeFall{"NachGruppe2", 15, -1, "Ende_TamerixLevelGruppe2.png"},
                      EndeFall{"NachGruppe0", 1, 0, nullptr}),
    [](const ::testing::TestParamInfo<EndeFall>& info) { return std::string(info.param.name); });

// Every place keeps 3 from every other in x and in y, inside the ranges.
void PruefeOrte(const std::vector<LiederOrt>& orte, size_t anzahl) {
    ASSERT_EQ(orte.size(), anzahl);
    for (size_t i = 0; i < orte.size(); ++i) {
        EXPECT_GE(orte[i].X, -40);
        EXPECT_LE(orte[i].X, 40);
        EXPECT_GE(orte[i].Y, -30);
        EXPECT_LE(orte[i].Y, 25);
        for (size_t j = i + 1; j < orte.size(); ++j) {
            EXPECT_GE(std::abs(orte[i].X - orte[j].X), 3) << i << " " << j;
            EXPECT_GE(std::abs(orte[i].Y - orte[j].Y), 3) << i << " " << j;
        }
    }
}

struct RingFall {
    const char* name;
    std::vector<double> werte;
    int32_t anzahl;
};

class LiederOrtZug : public ::testing::TestWithParam<RingFall> {};

// A ring of few distinct values jams the draw; the fill still ends.
TEST_P(LiederOrtZug, EndetMitAbstand) {
    const RingFall& f = GetParam();
    CQZufall ring;
    ring.SetzeWerte(f.werte);
    PruefeOrte(LiederOrte(&ring, f.anzahl), static_cast<size_t>(f.anzahl));
}

INSTANTIATE_TEST_SUITE_P(
    Ringe, LiederOrtZug,
    ::testing::Values(RingFall{"EinWert", {50.0}, 9}, RingFall{"DreiWerte", {10.0, 50.0, 90.0}, 9},
                      RingFall{"VierzehnAusZwei", {0.0, 100.0}, 14},
                      RingFall{"Frei", {35, 60, 35, 0, 0, 0, 10, 10, 20, 20, 50, 30, 60, 40, 70, 50, 80, 70, 90, 80}, 9}),
    [](const ::testing::TestParamInfo<RingFall>& info) { return std::string(info.param.name); });

// The first candidate is always taken and a close one is dropped.
TEST(LiederOrte, ErsterGenommenNaherVerworfen) {
    CQZufall ring;
    ring.SetzeWerte(kRingMitAbweisung);
    const std::vector<LiederOrt> orte = LiederOrte(&ring, 3);
    ASSERT_EQ(orte.size(), 3u);
    EXPECT_EQ(orte[0].X, -12);
    EXPECT_EQ(orte[0].Y, 3);
    EXPECT_EQ(orte[1].X, -40);
    EXPECT_EQ(orte[1].Y, -30);
}

}  // namespace
