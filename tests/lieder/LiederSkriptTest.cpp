// The scripts of the song levels against their written form, line for line,
// and the draw of the circles' places.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editions/lieder/CQLiederRahmen.h"
#include "levels/CQStartFreiraum.h"
#include "tests/common/StartProzent.h"
#include "tests/lieder/LiederSkript.h"

namespace {

// Ten candidates (x then y percentages); the second repeats the first x and
// is dropped.
const std::vector<double> kRingMitAbweisung = {35, 60, 35, 0,  0,  0,  10, 10, 20, 20,
                                               50, 30, 60, 40, 70, 50, 80, 70, 90, 80};

// Level 2: twelve free places, the repeated x of the second candidate
// dropped, the last place (31, -4).
const std::vector<double> kRingKK2 = {1.88,  17.27, 1.88,  84.55, 9.38,  84.55, 16.88, 2.73,  24.38, 62.73,
                                      31.88, 39.09, 39.38, 93.64, 46.88, 10.0,  54.38, 70.0,  61.88, 24.55,
                                      69.38, 55.45, 76.88, 31.82, 81.88, 77.27, 89,    48};
// Level 3: fourteen places, the first (-5, 10), then heading and speed of
// each circle, the first 215 degrees at 0.1234.
const std::vector<double> kRingKK3 = {43.75, 73, 2,  2,  8,  8,  14, 14, 20, 21, 27, 27, 33, 33, 50, 40, 57, 47, 64,
                                      55,    70, 85, 77, 92, 84, 98, 92, 62, 59.75, 48.9333, 41, 78, 15, 52, 26, 0,
                                      74,    48, 85, 22, 59, 33, 7,  81, 18, 55, 92, 66, 40, 14, 88, 25, 62, 99, 73, 47};
// Level 5: the target 25 (Bb2) moved up to H2.
const std::vector<double> kRingKK5 = {30};
// Level 6: 49 gives the low C.
const std::vector<double> kRingKK6 = {49.9};
// Level 7: seven places clear of the craft at the centre, the second
// candidate (x 0 again) dropped; the target 23 (Gis) moved up to A2; then
// heading and speed of each circle.
const std::vector<double> kKK7Orte = {50, 0, 51, 10, 10, 10, 20, 20, 30, 30, 40, 90, 65, 65, 80, 80};
const std::vector<double> kKK7Fahrt = {10, 0, 25, 20, 50, 40, 75, 60, 5, 80, 90, 100, 100, 0};
std::vector<double> RingKK7(double ziel) {
    std::vector<double> ring = kKK7Orte;
    ring.push_back(ziel);
    ring.insert(ring.end(), kKK7Fahrt.begin(), kKK7Fahrt.end());
    return ring;
}
const std::vector<double> kRingKK7 = RingKK7(25);

// Level 4: the four drawn tones 17 (C), 18 (E), 21 (G) and 22 (G, the
// ring's top).
const std::vector<double> kRingKK4 = {30, 50, 90, 100};
// Level 9: thirteen places clear of the craft at (-40, -28) (the second
// candidate repeats x -40 and is dropped), then speed and heading of each
// circle.
const std::vector<double> kRingKK9 = {0,  100, 1,  50, 5,   40, 10, 80, 15, 16, 20,  56, 25, 96, 30, 32, 35, 72,
                                      40, 8,  45, 48, 50,  88, 55, 24, 60, 64, 0,   11, 20, 18, 40, 25, 60, 32,
                                      80, 39, 100, 46, 0,  53, 20, 60, 40, 67, 60, 74, 80, 81, 100, 88, 0, 95};
const std::vector<double> kRingLeer = {50};

struct GoldenFall {
    const char* name;
    int32_t nummer;
    const std::vector<double>* ring;
    const char* datei;
    int32_t starts;  // level starts counted in the run before this build
    bool hilfe;
    bool mitNoten;
    int32_t breite = 1280;
    int32_t hoehe = 1080;
};

// Planet lines align their columns with blanks; only the fields count.
std::string OhneAusrichtung(const std::string& zeile) {
    if (zeile.compare(0, 7, "PLANET.") != 0) return zeile;
    std::string aus;
    for (char c : zeile)
        if (c != ' ' || (!aus.empty() && aus.back() != ' ' && aus.back() != ',' && aus.back() != '=')) aus += c;
    return aus;
}

SkriptZeilen OhneAusrichtung(SkriptZeilen zeilen) {
    for (std::string& z : zeilen) z = OhneAusrichtung(z);
    return zeilen;
}

class LiederGolden : public LiederSkriptTest, public ::testing::WithParamInterface<GoldenFall> {};

TEST_P(LiederGolden, GleichDerGeschriebenenFassung) {
    const GoldenFall& f = GetParam();
    BaueMit(f.hoehe, f.mitNoten, f.breite);
    SetzeRing(*f.ring);
    const SkriptZeilen ist = OhneAusrichtung(Skript(f.nummer, f.starts));
    const SkriptZeilen soll = OhneAusrichtung(Erwartet(f.datei, f.hilfe));
    ASSERT_GT(soll.size(), 20u);
    EXPECT_TRUE(GleicheZeilen(ist, soll));
}

INSTANTIATE_TEST_SUITE_P(
    KK1, LiederGolden,
    ::testing::Values(GoldenFall{"DreiStartsMitHilfe", 1, &kRingMitAbweisung, "TamerixLevel_KK1.txt", 3, true, true},
                      GoldenFall{"VierStartsOhneHilfe", 1, &kRingMitAbweisung, "TamerixLevel_KK1.txt", 4, false, true},
                      GoldenFall{"OhneMusikListe", 1, &kRingMitAbweisung, "TamerixLevel_KK1_OhneMusik.txt", 0, true,
                                 false}),
    [](const ::testing::TestParamInfo<GoldenFall>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    KK2bisKK4, LiederGolden,
    ::testing::Values(GoldenFall{"KK2", 2, &kRingKK2, "TamerixLevel_KK2.txt", 0, true, true},
                      GoldenFall{"KK2OhneHilfe", 2, &kRingKK2, "TamerixLevel_KK2.txt", 4, false, true},
                      GoldenFall{"KK3", 3, &kRingKK3, "TamerixLevel_KK3.txt", 0, true, true},
                      GoldenFall{"KK4", 4, &kRingKK4, "TamerixLevel_KK4.txt", 0, true, true}),
    [](const ::testing::TestParamInfo<GoldenFall>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    KK5bisKK7, LiederGolden,
    ::testing::Values(GoldenFall{"KK5", 5, &kRingKK5, "TamerixLevel_KK5.txt", 0, true, true},
                      GoldenFall{"KK6", 6, &kRingKK6, "TamerixLevel_KK6.txt", 0, true, true},
                      GoldenFall{"KK6OhneHilfe", 6, &kRingKK6, "TamerixLevel_KK6.txt", 4, false, true},
                      GoldenFall{"KK7", 7, &kRingKK7, "TamerixLevel_KK7.txt", 0, true, true}),
    [](const ::testing::TestParamInfo<GoldenFall>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    KK8bisKK10, LiederGolden,
    ::testing::Values(GoldenFall{"KK8", 8, &kRingLeer, "TamerixLevel_KK8.txt", 0, true, true},
                      GoldenFall{"KK8OhneHilfe", 8, &kRingLeer, "TamerixLevel_KK8.txt", 4, false, true},
                      GoldenFall{"KK9", 9, &kRingKK9, "TamerixLevel_KK9.txt", 0, true, true, 1920, 1080},
                      GoldenFall{"KK9Bei1600x1200", 9, &kRingKK9, "TamerixLevel_KK9_1600x1200.txt", 4, false, true,
                                 1600, 1200},
                      GoldenFall{"KK10", 10, &kRingLeer, "TamerixLevel_KK10.txt", 0, true, true}),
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

// The start at the left of the song levels' field, for circles of size 30.
CQStartFreiraum StartLinks() { return CQStartFreiraum(CQString("LI"), 960.0, 600.0, kLiederKreisRadius); }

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
    PruefeOrte(LiederOrte(&ring, f.anzahl, StartLinks()), static_cast<size_t>(f.anzahl));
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
    const std::vector<LiederOrt> orte = LiederOrte(&ring, 3, StartLinks());
    ASSERT_EQ(orte.size(), 3u);
    EXPECT_EQ(orte[0].X, -12);
    EXPECT_EQ(orte[0].Y, 3);
    EXPECT_EQ(orte[1].X, -40);
    EXPECT_EQ(orte[1].Y, -30);
}

// A first candidate on the craft's start at the left, (-37, 0), is dropped
// for the next; a start the scripts do not name keeps no room.
TEST(LiederOrte, KandidatAufDemStartVerworfen) {
    const std::vector<double> werte = {4.0, 55.0, 50.0, 10.0};
    CQZufall ring;
    ring.SetzeWerte(werte);
    const std::vector<LiederOrt> links = LiederOrte(&ring, 1, StartLinks());
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].X, 0);
    EXPECT_EQ(links[0].Y, -25);
    ring.SetzeWerte(werte);
    const std::vector<LiederOrt> ohne = LiederOrte(&ring, 1, CQStartFreiraum(CQString("ZU"), 960.0, 600.0, kLiederKreisRadius));
    ASSERT_EQ(ohne.size(), 1u);
    EXPECT_EQ(ohne[0].X, -37);
    EXPECT_EQ(ohne[0].Y, 0);
}

// A jammed ring lays the grid; no grid place lies on the start either.
TEST(LiederOrte, GitterFreiVomStart) {
    CQZufall ring;
    ring.SetzeWerte({4.0, 55.0});
    const std::vector<LiederOrt> orte = LiederOrte(&ring, 14, StartLinks());
    PruefeOrte(orte, 14);
    for (const LiederOrt& o : orte)
        EXPECT_GE(std::hypot((o.X + 37) * 9.6, o.Y * 6.0), 24.0 + 30.3) << o.X << " " << o.Y;
}

// The note circles placed at random, over many seeds: none lies where the
// craft starts, so none is entered before the craft moves (the craft counts
// as inside a circle from its radius, 24, plus the circle's).
struct StartFall {
    const char* name;
    int32_t nummer;
};

class LiederKreiseAmStart : public LiederSkriptTest, public ::testing::WithParamInterface<StartFall> {};

TEST_P(LiederKreiseAmStart, KeinKreisAufDemStart) {
    const StartFall& f = GetParam();
    BaueMit(1080, true);
    int32_t kreise = 0;
    for (uint32_t saat = 1; saat <= 120; ++saat) {
        welt->HolZufall()->Saeen(saat);
        const SkriptZeilen z = Skript(f.nummer, 4);
        double sx = 0.0, sy = 0.0;
        bool start = false;
        for (const std::string& zeile : z)
            if (zeile.rfind("AREAMOBILSTARTPK= ", 0) == 0) start = StartProzent(zeile.substr(18), sx, sy);
        ASSERT_TRUE(start) << "no start the test knows";
        for (const std::string& zeile : z) {
            // MOBIL.ZIELKREIS<size>= 0, Note..., %speed, <heading, %x, %y, ...
            if (zeile.rfind("MOBIL.ZIELKREIS", 0) != 0 || zeile.find(", Note") == std::string::npos) continue;
            const int32_t groesse = std::stoi(zeile.substr(15));
            std::vector<std::string> felder;
            for (size_t a = 0, b; a != std::string::npos; a = b == std::string::npos ? b : b + 1) {
                b = zeile.find(',', a);
                felder.push_back(zeile.substr(a, b == std::string::npos ? b : b - a));
            }
            ASSERT_GE(felder.size(), 6u) << zeile;
            const double x = std::stod(felder[4].substr(felder[4].find('%') + 1));
            const double y = std::stod(felder[5].substr(felder[5].find('%') + 1));
            ++kreise;
            EXPECT_GT(std::hypot((x - sx) * 9.6, (y - sy) * 6.0), 24.0 + groesse * 1.01)
                << "seed " << saat << ": " << zeile;
        }
    }
    EXPECT_GT(kreise, 0);
}

INSTANTIATE_TEST_SUITE_P(Saaten, LiederKreiseAmStart,
                         ::testing::Values(StartFall{"KK1", 1}, StartFall{"KK2", 2}, StartFall{"KK3", 3},
                                           StartFall{"KK7", 7}, StartFall{"KK9", 9}),
                         [](const ::testing::TestParamInfo<StartFall>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Level 4's drawn tone from 15 + 7 x / 100 rounded down: below 18 C, 18 to
// 20 E, 21 and 22 G; the fifth value of the ring is never drawn.
struct TonFall {
    const char* name;
    double wert;
    const char* kreis;  // circle 2's line starts so
};

class LiederKK4Ton : public LiederSkriptTest, public ::testing::WithParamInterface<TonFall> {};

TEST_P(LiederKK4Ton, NachGezogenemWert) {
    const TonFall& f = GetParam();
    BaueMit(1080, true);
    SetzeRing({f.wert, f.wert, f.wert, f.wert, 7.0});
    const SkriptZeilen z = Skript(4, 4);
    const std::string zeile = std::string("MOBIL.ZIELKREIS30= 0, ") + f.kreis + ", %0.15, <230, %10, %-17, 0.0, EIN";
    EXPECT_NE(std::find(z.begin(), z.end(), zeile), z.end()) << zeile;
    EXPECT_EQ(welt->HolZufall()->Naechster(), 7.0) << "not exactly four values drawn";
}

INSTANTIATE_TEST_SUITE_P(
    KK4, LiederKK4Ton,
    ::testing::Values(TonFall{"Null15", 0.0, "Note2(C)"}, TonFall{"Unter18", 42.8, "Note2(C)"},
                      TonFall{"Ab18", 42.9, "Note2(E)"}, TonFall{"Bis20", 85.7, "Note2(E)"},
                      TonFall{"Ab21", 85.8, "Note2(G)"}, TonFall{"Hundert22", 100.0, "Note2(G)"}),
    [](const ::testing::TestParamInfo<TonFall>& info) { return std::string(info.param.name); });

// The staff of levels 2 to 4 on a window 768 high: 19.20 and 69.12.
struct LinienFall {
    const char* name;
    int32_t nummer;
    const char* melodie;
    int32_t stufe;
};

class LiederNotenLinien : public LiederSkriptTest, public ::testing::WithParamInterface<LinienFall> {};

TEST_P(LiederNotenLinien, Bei768) {
    const LinienFall& f = GetParam();
    BaueMit(768, true);
    SetzeRing(kRingKK3);
    const SkriptZeilen z = Skript(f.nummer, 4);
    ASSERT_GE(z.size(), 7u);
    const std::string stufe = std::to_string(f.stufe);
    EXPECT_EQ(z[z.size() - 7],
              std::string("AUFGABE.SPIELNOTEN= AreaMobil,  1, ") + f.melodie + ", 19.20, 4, " + stufe + ", 0, 0, 69.12");
    EXPECT_EQ(z[z.size() - 6], "AUFGABE.SPIELNOTEN= AreaMobil, 50, X, 19.20, 4, " + stufe + ", 0, 0, 69.12");
}

INSTANTIATE_TEST_SUITE_P(
    KK2bisKK4, LiederNotenLinien,
    ::testing::Values(LinienFall{"KK2", 2, "!4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !2G", 4},
                      LinienFall{"KK3", 3, "!4G: !4G: !4G: !4G: !4G: !4G: !2G", 2},
                      LinienFall{"KK4", 4, "!4G: !4G: !4G: !4G: !4G: !4G: !2G", 2}),
    [](const ::testing::TestParamInfo<LinienFall>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The target of the ear-training levels, by the value drawn for it: the
// question circle's tone. A flat or sharp moves up to the natural note, the
// top of the range is taken as the last tone.
struct ZielFall {
    const char* name;
    int32_t nummer;
    std::vector<double> ring;
    const char* ziel;
};

class LiederZiel : public LiederSkriptTest, public ::testing::WithParamInterface<ZielFall> {};

TEST_P(LiederZiel, AlsTonDesFrageKreises) {
    const ZielFall& f = GetParam();
    BaueMit(1080, true);
    SetzeRing(f.ring);
    const SkriptZeilen z = Skript(f.nummer, 4);
    const std::string ton = std::string("AUFGABE.ANWEISUNGANMBL= __?.1__, __?.1__, SETZ_TON, ") + f.ziel;
    EXPECT_NE(std::find(z.begin(), z.end(), ton), z.end()) << ton;
    // The same ring gives the same script.
    SetzeRing(f.ring);
    EXPECT_TRUE(GleicheZeilen(Skript(f.nummer, 4), z));
}

INSTANTIATE_TEST_SUITE_P(
    KK5, LiederZiel,
    ::testing::Values(ZielFall{"T24", 5, {0}, "A2"}, ZielFall{"T25", 5, {25}, "H2"}, ZielFall{"T26", 5, {50}, "H2"},
                      ZielFall{"T27", 5, {75}, "C2"}, ZielFall{"T28", 5, {100}, "C2"}),
    [](const ::testing::TestParamInfo<ZielFall>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    KK6, LiederZiel,
    ::testing::Values(ZielFall{"P0", 6, {0}, "C"}, ZielFall{"P49", 6, {49.99}, "C"}, ZielFall{"P50", 6, {50}, "C2"},
                      ZielFall{"P100", 6, {100}, "C2"}),
    [](const ::testing::TestParamInfo<ZielFall>& info) { return std::string(info.param.name); });

// t = 20 + 12 x / 100 rounded down, drawn after the places.
INSTANTIATE_TEST_SUITE_P(
    KK7, LiederZiel,
    ::testing::Values(ZielFall{"T20", 7, RingKK7(0), "F"}, ZielFall{"T21", 7, RingKK7(9), "G"},
                      ZielFall{"T23", 7, RingKK7(26), "A2"}, ZielFall{"T25", 7, RingKK7(42), "H2"},
                      ZielFall{"T28", 7, RingKK7(67), "D2"}, ZielFall{"T30", 7, RingKK7(84), "E2"},
                      ZielFall{"T32", 7, RingKK7(100), "E2"}),
    [](const ::testing::TestParamInfo<ZielFall>& info) { return std::string(info.param.name); });

}  // namespace
