/*
 * Checks CQSpielPhysik against values worked out by hand: its stored record, the orbit formulas,
 * relative motion, orbit classes, the inertia of a group of discs and the impact of two.
 * SetzKonstanten fills two constants and zeroes the results, which is how MitG1 makes an object
 * whose formulas give round numbers. StossErgebnis leaves its outcome in the object's fields dVx1
 * to dHebel and returns one number besides, so the impact tests read the fields right after the
 * call. The static functions need no object and answer through pointers. The parameterised suites
 * pair a struct of inputs and expected values with one test body.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

// The records are compared byte by byte, so these are doubles as stored, lowest byte first; sign
// and exponent sit in the last two bytes.
const Bytes kNull8 = {0, 0, 0, 0, 0, 0, 0, 0};
const Bytes kEins = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
const Bytes kZwei = {0, 0, 0, 0, 0, 0, 0, 0x40};
const Bytes kHalb = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
const Bytes kMinusEins = {0, 0, 0, 0, 0, 0, 0xF0, 0xBF};

// dG 1, dKonstante2 2, dVx1 0.5, dHebel -1, the rest 0.
Bytes BeispielRecord() {
    // Different values for dG, dKonstante2, dVx1 and dHebel make a change in their order visible.
    return Folge({kEins, kZwei, kHalb, kNull8, kNull8, kNull8, kNull8, kNull8, kMinusEins});
}

TEST(CQSpielPhysik, NeuHatKlassenNamenUndKonstanten) {
    CQSpielPhysik p;
    EXPECT_EQ(p.GibKlassenName(), "CQSpielPhysik");
    EXPECT_DOUBLE_EQ(p.dG, 6.67259e-6);
    EXPECT_DOUBLE_EQ(p.dKonstante2, 567030.0);
    EXPECT_EQ(p.GibArea(), nullptr);
}

TEST(CQSpielPhysik, RecordSindNeunDoublesInFesterFolge) {
    CQSpielPhysik p;
    p.SetzKonstanten(1.0, 2.0);
    p.dVx1 = 0.5;
    p.dHebel = -1.0;
    EXPECT_EQ(RecordVon(p), BeispielRecord());

    CQSpielPhysik q;
    CQSpeicherIStream is(BeispielRecord());
    q.Laden(is);
    EXPECT_FALSE(is.Fail());
    // Nine doubles of 8 bytes. Laden must stop exactly at 72, or whatever follows the record in a
    // stream would be read from the wrong place.
    EXPECT_EQ(is.GibPosition(), 72u);
    EXPECT_EQ(RecordVon(q), BeispielRecord());
}

TEST(CQSpielPhysik, SetzKonstantenLoeschtErgebnisse) {
    CQSpielPhysik p;
    // The seven results start at 3.0, so the zeros in the record can only come from
    // SetzKonstanten.
    p.dVx1 = p.dVy1 = p.dVx2 = p.dVy2 = p.dDreh1 = p.dDreh2 = p.dHebel = 3.0;
    p.SetzKonstanten(1.0, 2.0);
    EXPECT_EQ(RecordVon(p), Folge({kEins, kZwei, kNull8, kNull8, kNull8, kNull8, kNull8, kNull8, kNull8}));
}

TEST(CQSpielPhysik, KurzerRecordFaelltOhneAbsturz) {
    CQSpielPhysik p;
    // Eight bytes for dG and only two of the next double: the stream has to report the failure,
    // while dG, read in full before it, keeps its 1.0.
    CQSpeicherIStream is(Folge({kEins, {0x01, 0x02}}));
    p.Laden(is);
    EXPECT_TRUE(is.Fail());
    EXPECT_DOUBLE_EQ(p.dG, 1.0);
}
CQPunkt P(double x, double y) { return CQPunkt(x, y); }

// A physics object with G = 1, so the formulas give round values.
CQSpielPhysik MitG1() {
    CQSpielPhysik p;
    // SetzKonstanten sets both constants, so the second is passed again with the value a new
    // object has; only G differs.
    p.SetzKonstanten(1.0, 567030.0);
    return p;
}

TEST(CQSpielPhysik, BahnFormelnMitG1) {
    CQSpielPhysik p = MitG1();
    // The mass comes first, then the distance: sqrt(2 * 8 / 4), sqrt(8 / 2) and 8 / 2² all give 2.
    EXPECT_DOUBLE_EQ(p.FluchtGeschw(8, 4), 2.0);
    EXPECT_DOUBLE_EQ(p.KreisGeschw(8, 2), 2.0);
    EXPECT_DOUBLE_EQ(p.GravBeschl(8, 2), 2.0);
    // e = 0: the perihelion values are the circular ones.
    EXPECT_DOUBLE_EQ(p.PerihelGeschw(8, 2, 0.0), 2.0);
    EXPECT_DOUBLE_EQ(p.PerihelBeschl(8, 2, 0.0), 2.0);
    // The 2 is the distance at the perihelion. With e = 0.5 the semi-major axis is 2 / (1 - 0.5) =
    // 4, so the speed is sqrt(8 / 4 * 1.5 / 0.5) = sqrt(6).
    EXPECT_DOUBLE_EQ(p.PerihelGeschw(8, 2, 0.5), std::sqrt(8.0 / 4.0 * 1.5 / 0.5));
    EXPECT_DOUBLE_EQ(p.PerihelBeschl(8, 2, 0.5), 3.0 * 8.0 * 0.5 / 4.0);
    // Both values fit 3 b / (4 π a²) for the arguments (a, b): (1, 2) gives 6 / (4 π) and (2, 1)
    // gives 3 / (16 π). Swapped arguments would fail.
    EXPECT_DOUBLE_EQ(p.MaxDichte(1, 2), 6.0 / (4.0 * kPi));
    EXPECT_DOUBLE_EQ(p.MaxDichte(2, 1), 3.0 / (4.0 * kPi * 4.0));
    EXPECT_DOUBLE_EQ(CQSpielPhysik::Teile(6, 3), 2.0);
    // A divisor of zero or below gives 0.0 instead of infinity or a negative quotient.
    EXPECT_EQ(CQSpielPhysik::Teile(6, 0), 0.0);
    EXPECT_EQ(CQSpielPhysik::Teile(6, -3), 0.0);
}

TEST(CQSpielPhysik, NullNaheSchnapptNurUnter1e9) {
    CQSpielPhysik p;
    p.dVx2 = -5e-10;
    // NullNahe changes dVx2 itself and returns what it leaves there: -5e-10 is smaller than 1e-9
    // in magnitude and becomes 0.0, 2e-9 stays as it is.
    EXPECT_EQ(p.NullNahe(), 0.0);
    EXPECT_EQ(p.dVx2, 0.0);
    p.dVx2 = 2e-9;
    EXPECT_EQ(p.NullNahe(), 2e-9);
}

// Two vectors as length and angle, then k as the bound on each component of their sum. k = 2 cuts
// (3, -5) to (2, -2), which is 2 sqrt(2) long at 1.75 π. k = 10 is too wide to cut anything, and k
// = 0 means no bound, so both leave the length sqrt(34).
struct PolarFall {
    double l1, a1, l2, a2, k;
    double laenge, winkel;
};
class PhysikPolarSumme : public ::testing::TestWithParam<PolarFall> {};
TEST_P(PhysikPolarSumme, KlemmtKomponentenUndNormiertDenWinkel) {
    const PolarFall& f = GetParam();
    // -1 is no possible length or normalised angle, so an output that was not written fails.
    double laenge = -1;
    double winkel = -1;
    CQSpielPhysik::PolarVektorSumme(f.l1, f.a1, f.l2, f.a2, f.k, &laenge, &winkel);
    EXPECT_NEAR(laenge, f.laenge, 1e-12);
    EXPECT_NEAR(winkel, f.winkel, 1e-12);
    // The angle lies in [0, 2 π): atan2 gives about -1.03 for (3, -5), and a full turn has to be
    // added.
    EXPECT_GE(winkel, 0.0);
    EXPECT_LT(winkel, 2 * kPi);
}
// (3, 0) + (0, -5) is the sum (3, -5).
INSTANTIATE_TEST_SUITE_P(Faelle, PhysikPolarSumme, ::testing::Values(
    PolarFall{3, 0, 5, 1.5 * kPi, 2, 2 * std::sqrt(2.0), 1.75 * kPi},
    PolarFall{3, 0, 5, 1.5 * kPi, 0, std::sqrt(34.0), std::atan2(-5.0, 3.0) + 2 * kPi},
    PolarFall{3, 0, 5, 1.5 * kPi, 10, std::sqrt(34.0), std::atan2(-5.0, 3.0) + 2 * kPi},
    PolarFall{1, kPi, 1, 0.5 * kPi, 0, std::sqrt(2.0), 0.75 * kPi}),
    [](const auto& i) {
        const auto& f = i.param;
        // gtest wants a different name for each case of a suite, and this one is built from the
        // inputs alone, so a new case must differ in at least one of them.
        return FallName(f.l1, f.a1, f.l2, f.a2, f.k);
    });

// For p = 10 and r = 5 the tangent is sqrt(10² - 5²) = sqrt(75) long and leaves the bearing q by
// asin(5 / 10) = π/6; s false adds this angle, s true subtracts it. With p no larger than r there
// is no tangent to draw, and q and p come back unchanged.
struct TangentenFall {
    double p, q, r;
    bool s;
    double winkel, laenge;
};
class PhysikTangente : public ::testing::TestWithParam<TangentenFall> {};
TEST_P(PhysikTangente, Tangente) {
    const TangentenFall& f = GetParam();
    double laenge = -1;
    EXPECT_NEAR(CQSpielPhysik::TangentenWinkel(f.p, f.q, f.r, f.s, &laenge), f.winkel, 1e-12);
    EXPECT_NEAR(laenge, f.laenge, 1e-12);
}
// The last case crosses zero: 0.1 - π/6 is about -0.42, and a full turn brings it to about 5.86.
INSTANTIATE_TEST_SUITE_P(Faelle, PhysikTangente, ::testing::Values(
    TangentenFall{5, 1.0, 5, true, 1.0, 5},   // on the circle: bearing and p
    TangentenFall{3, 1.0, 5, false, 1.0, 3},  // inside
    TangentenFall{10, 1.0, 5, false, 1.0 + kPi / 6, std::sqrt(75.0)},
    TangentenFall{10, 1.0, 5, true, 1.0 - kPi / 6, std::sqrt(75.0)},
    TangentenFall{10, 0.1, 5, true, 0.1 - kPi / 6 + 2 * kPi, std::sqrt(75.0)}),
    [](const auto& i) { return FallName(i.param.p, i.param.q, i.param.r, i.param.s); });

// The expected w is the angle of the relative motion against the tangent, the line across the
// connection of the two objects: π/2 is straight at the other, -π/2 straight away, 0 across. Only
// the difference of the two motions counts, so it does not matter which object does the moving.
struct RelativFall {
    double richtung1, v1, richtung2, v2;
    bool naehern;
    double w;
};
class PhysikRelativ : public ::testing::TestWithParam<RelativFall> {};
// The first object at (0, 0), the second at (10, 0).
TEST_P(PhysikRelativ, SchliessWinkelZurTangente) {
    const RelativFall& f = GetParam();
    double psi = 0, u = 0, w = 0, beta = 1, d = 0;
    bool seite = false;
    EXPECT_EQ(CQSpielPhysik::RelativDaten(P(0, 0), f.richtung1, f.v1, P(10, 0), f.richtung2, f.v2, &psi,
                                          &u, &w, &beta, &d, &seite),
              f.naehern);
    EXPECT_NEAR(w, f.w, 1e-12);
    // beta starts at 1, so the 0.0 shows that the call wrote it.
    EXPECT_EQ(beta, 0.0);
    EXPECT_DOUBLE_EQ(d, 10.0);
}
INSTANTIATE_TEST_SUITE_P(Faelle, PhysikRelativ, ::testing::Values(
    RelativFall{0, 2, 0, 0, true, kPi / 2},        // straight at it
    RelativFall{kPi, 2, 0, 0, false, -kPi / 2},    // away
    RelativFall{0, 0, kPi, 3, true, kPi / 2},      // the second comes closer
    RelativFall{kPi / 2, 2, 0, 0, true, 0.0}),  // along the tangent counts as closing
    [](const auto& i) {
        const auto& f = i.param;
        return FallName(f.richtung1, f.v1, f.richtung2, f.v2);
    });

TEST(CQSpielPhysik, RelativDatenOhneBewegungSchreibtNichts) {
    double psi = 7, u = 7, w = 7, beta = 7, d = 7;
    bool seite = true;
    EXPECT_FALSE(CQSpielPhysik::RelativDaten(P(0, 0), 1, 0, P(10, 0), 1, 0, &psi, &u, &w, &beta, &d, &seite));
    // Two objects at rest have no relative direction, so the call returns false and leaves the
    // outputs alone; five untouched sevens add up to 35. Callers must look at the return value
    // before they use the outputs.
    EXPECT_EQ(psi + u + w + beta + d, 35.0);
    EXPECT_TRUE(seite);
    EXPECT_FALSE(CQSpielPhysik::RelativDatenObjekte(nullptr, nullptr, &psi, &u, &w, &beta, &d, &seite));
}

TEST(CQSpielPhysik, UmlaufRichtungNachDerSeiteDerRelativbewegung) {
    // Speed comes before direction here, the other way round from RelativDaten; both are plain
    // doubles, so a mix-up compiles. With the second body at +x, motion of the first towards +y
    // gives false and towards -y true.
    EXPECT_FALSE(UmlaufRichtung(P(0, 0), 1, 0.5 * kPi, P(10, 0), 0, 0));
    EXPECT_TRUE(UmlaufRichtung(P(0, 0), 1, 1.5 * kPi, P(10, 0), 0, 0));
    // The second body's motion counts against the first's.
    EXPECT_TRUE(UmlaufRichtung(P(0, 0), 0, 0, P(10, 0), 1, 0.5 * kPi));
}

// At distance 100 the circular speed is sqrt(100 / 100) = 1 and the escape speed sqrt(200 / 100),
// about 1.414. The bodies move against each other, so the relative speed is 1 + dv2: 1.04 still
// passes for a circle, 1.05 is an ellipse, sqrt(2) the parabola and 2 a hyperbola. The last two
// are not bound, and BahnTyp returns false for them.
struct BahnFall {
    double dv2;       // the central body's speed against the first's direction
    double abstand;
    double richtung1;
    const char* klasse;
    bool gebunden;
};
class PhysikBahnTyp : public ::testing::TestWithParam<BahnFall> {};
// G 1, M 100, vA 1: the circular distance c is 100. The first body moves
// along +x, the central body lies straight below it.
TEST_P(PhysikBahnTyp, Klasse) {
    const BahnFall& f = GetParam();
    CQSpielPhysik p = MitG1();
    // The old text must be replaced: a class name that is appended or not written at all fails the
    // comparison.
    CQString text("alt");
    bool sinn = false;
    const bool r = p.BahnTyp(P(0, f.abstand), f.richtung1, 1.0, P(0, 0), kPi, f.dv2, nullptr, nullptr,
                             nullptr, nullptr, nullptr, nullptr, 100.0, &text, &sinn);
    EXPECT_EQ(std::string(text.CStr()), f.klasse);
    EXPECT_EQ(r, f.gebunden);
}
// With the speeds unchanged, distance and tilt choose the kind of ellipse: 108 gives Ellipse1 and
// 110 Ellipse2, a first direction of 0.15 gives Ellipse3 and 0.5 Ellipse4.
INSTANTIATE_TEST_SUITE_P(Faelle, PhysikBahnTyp, ::testing::Values(
    BahnFall{0.0, 100, 0, "Kreis", true},
    BahnFall{0.04, 100, 0, "Kreis", true},
    BahnFall{0.05, 100, 0, "Ellipse1", true},  // u exactly vA + 0.05
    BahnFall{0.0, 108, 0, "Ellipse1", true},
    BahnFall{0.0, 110, 0, "Ellipse2", true},
    BahnFall{0.0, 100, 0.15, "Ellipse3", true},
    BahnFall{0.0, 100, 0.5, "Ellipse4", true},
    BahnFall{std::sqrt(2.0) - 1, 100, 0, "Parabel", false},
    BahnFall{1.0, 100, 0, "Hyperbel", false}),
    [](const auto& i) { return FallName(i.param.dv2, i.param.abstand, i.param.richtung1); });

TEST(CQSpielPhysik, TraegheitZweierKreise) {
    CQPkListe liste;
    // Traegheit takes each disc as a CQPunkt whose speed field holds the weight w; k goes into the
    // direction field and is 1 throughout.
    auto punkt = [](double x, double y, double w, double k, double r) {
        auto* p = new CQPunkt(x, y);
        p->SetzeGeschwindigkeit(w);
        p->SetzeRichtung(k);
        p->SetzeRadius(r);
        return p;
    };
    liste.AddEnde(punkt(0, 0, 1, 1, 1));
    CQPunkt mitte;
    double faktor = -1;
    // Read as well as written: the incoming radius is a lower bound, so it must start at 0 for the
    // measured one to come out.
    double radius = 0;
    // One disc is not enough; the call returns false and faktor keeps its -1.
    EXPECT_FALSE(CQSpielPhysik::Traegheit(&liste, &mitte, &faktor, &radius));
    EXPECT_EQ(faktor, -1.0);

    liste.AddEnde(punkt(10, 0, 3, 1, 1));
    ASSERT_TRUE(CQSpielPhysik::Traegheit(&liste, &mitte, &faktor, &radius));
    // Weights 1 and 3 at x = 0 and 10 put the centre at 30 / 4 = 7.5. The farthest edge is that of
    // the first disc, 7.5 + 1 = 8.5 away.
    EXPECT_DOUBLE_EQ(mitte.x, 7.5);
    EXPECT_DOUBLE_EQ(mitte.y, 0.0);
    EXPECT_DOUBLE_EQ(radius, 8.5);
    // Each disc adds half its weight times its radius squared, 0.5 and 1.5. Twice the sum over
    // 8.5² times the total weight 4 is 4 / 289, about 0.014.
    EXPECT_DOUBLE_EQ(faktor, 2.0 * (0.5 + 1.5) / (8.5 * 8.5 * 4.0));

    // A larger incoming radius stays.
    radius = 20;
    ASSERT_TRUE(CQSpielPhysik::Traegheit(&liste, &mitte, &faktor, &radius));
    EXPECT_DOUBLE_EQ(radius, 20.0);

    CQPkListe leicht;
    leicht.AddEnde(punkt(0, 0, 0, 1, 1));
    leicht.AddEnde(punkt(10, 0, 0, 1, 1));
    // There are enough discs, but their total weight is 0, so no weighted centre exists.
    EXPECT_FALSE(CQSpielPhysik::Traegheit(&leicht, &mitte, &faktor, &radius));
}

struct FrontalFall {
    double richtung;  // of the first body's motion, straight at the second
};
class PhysikStossFrontal : public ::testing::TestWithParam<FrontalFall> {};
// Equal discs, e = 1, the second at rest: the velocities are exchanged.
TEST_P(PhysikStossFrontal, GleicheMassenTauschen) {
    const double a = GetParam().richtung;
    const double m = 4.0;
    const double v = 2.0;
    const CQPunkt p1(0, 0);
    // Two discs of radius 5 that just touch: centres 10 apart along the motion, contact point
    // halfway. Turning the whole scene shows that the result does not depend on the axes.
    const CQPunkt p2(10 * std::cos(a), 10 * std::sin(a));
    const CQPunkt c(5 * std::cos(a), 5 * std::sin(a));
    CQSpielPhysik p;
    // After the restitution and the contact point come two equal blocks, one per disc: position,
    // speed, mass, direction, radius, spin.
    const double wert = p.StossErgebnis(1.0, c, p1, v, m, a, 5, 0, p2, 0, m, 0, 5, 0);
    EXPECT_NEAR(p.dVx1, 0.0, 1e-9);
    EXPECT_NEAR(p.dVy1, 0.0, 1e-9);
    EXPECT_NEAR(p.dVx2, v * std::cos(a), 1e-9);
    EXPECT_NEAR(p.dVy2, v * std::sin(a), 1e-9);
    EXPECT_NEAR(p.dHebel, 0.0, 1e-6);
    EXPECT_NEAR(p.dDreh1, 0.0, 1e-9);
    EXPECT_NEAR(p.dDreh2, 0.0, 1e-9);
    // |J| = m v, V = |J| / (4 m).
    EXPECT_NEAR(wert, m * v / (4 * m), 1e-9);
}
INSTANTIATE_TEST_SUITE_P(Richtungen, PhysikStossFrontal,
                         ::testing::Values(FrontalFall{0}, FrontalFall{kPi / 2}, FrontalFall{kPi},
                                           FrontalFall{1.2}, FrontalFall{4.0}),
    [](const auto& i) { return FallName("Richtung", i.param.richtung); });

struct HebelFall {
    double cy;
    double hebel;
};
class PhysikStossHebel : public ::testing::TestWithParam<HebelFall> {};
// P1 (0, 0), P2 (10, 0): the lever is the contact point's offset across the
// line of centres, negative on the side of bearing + π/2 from P2 to P1.
TEST_P(PhysikStossHebel, VorzeichenUndErhaltung) {
    const HebelFall& f = GetParam();
    CQSpielPhysik p;
    // Unequal masses, so that a result that holds only for equal ones does not pass.
    const double m1 = 2, m2 = 6;
    const double vA = 1.5, a1 = 0.3, vB = 0.5, a2 = 2.5;
    const double wert = p.StossErgebnis(0.5, P(5, f.cy), P(0, 0), vA, m1, a1, 5, 0.01, P(10, 0), vB, m2, a2,
                                        5, 0.02);
    EXPECT_NEAR(p.dHebel, f.hebel, 1e-6);
    EXPECT_GT(wert, 0.0);
    // The impulse acts along the line of centres: linear momentum stays.
    EXPECT_NEAR(m1 * p.dVx1 + m2 * p.dVx2, m1 * vA * std::cos(a1) + m2 * vB * std::cos(a2), 1e-9);
    EXPECT_NEAR(m1 * p.dVy1 + m2 * p.dVy2, m1 * vA * std::sin(a1) + m2 * vB * std::sin(a2), 1e-9);
    // Tangential components unchanged.
    EXPECT_NEAR(p.dVy1, vA * std::sin(a1), 1e-9);
    EXPECT_NEAR(p.dVy2, vB * std::sin(a2), 1e-9);
    // A hit off the line of centres must change both spins from their starting 0.01 and 0.02; for
    // the lever 0 nothing is demanded of them.
    if (f.hebel != 0.0) {
        EXPECT_NE(p.dDreh1, 0.01);
        EXPECT_NE(p.dDreh2, 0.02);
    }
}
// The contact points at 20 and -20 lie far outside the radii of 5, and the lever still comes back
// in full: it is not limited to the disc.
INSTANTIATE_TEST_SUITE_P(Faelle, PhysikStossHebel,
                         ::testing::Values(HebelFall{2, 2}, HebelFall{-2, -2}, HebelFall{20, 20},
                                           HebelFall{-20, -20}, HebelFall{0, 0}),
    [](const auto& i) { return FallName("Cy", i.param.cy); });

TEST(CQSpielPhysik, StossInRuheGibtEndlicheDrehungen) {
    CQSpielPhysik p;
    // Neither disc moves, only the spins are there, so dividing by a speed would give infinity or
    // NaN. The lever of 2 must still change the first spin.
    p.StossErgebnis(0.5, P(5, 2), P(0, 0), 0, 2, 0, 5, 0.1, P(10, 0), 0, 3, 0, 4, 0.2);
    for (double d : {p.dVx1, p.dVy1, p.dVx2, p.dVy2, p.dDreh1, p.dDreh2, p.dHebel}) EXPECT_TRUE(std::isfinite(d));
    EXPECT_NE(p.dDreh1, 0.1);
}

TEST(CQSpielPhysik, StossOhneMasseOderRadiusLoeschtErgebnisse) {
    for (int fall = 0; fall < 4; ++fall) {
        CQSpielPhysik p;
        p.dVx1 = p.dVy1 = p.dVx2 = p.dVy2 = p.dDreh1 = p.dDreh2 = p.dHebel = 3.0;
        // Each round spoils one value and leaves the others usable. Tiny positive values such as
        // 1e-10 count as none, just like 0 and -1, and the results must be zeroed so that none of
        // an earlier impact stay behind.
        const double m1 = fall == 0 ? 1e-10 : 1, m2 = fall == 1 ? 0 : 1;
        const double r1 = fall == 2 ? 1e-11 : 5, r2 = fall == 3 ? -1 : 5;
        EXPECT_EQ(p.StossErgebnis(1, P(5, 0), P(0, 0), 1, m1, 0, r1, 0, P(10, 0), 0, m2, 0, r2, 0), 0.0);
        for (double d : {p.dVx1, p.dVy1, p.dVx2, p.dVy2, p.dDreh1, p.dDreh2, p.dHebel}) EXPECT_EQ(d, 0.0);
    }
}

}  // namespace
