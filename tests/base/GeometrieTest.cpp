/*
 * Pins geometry helpers to worked values, from rounding and angles through circles, segments and
 * polygons to orbits. Exact comparisons mark results that must hit a value to the last bit, such
 * as snapped zeros and saturated limits; the others allow a small tolerance. Output variables are
 * often preloaded with marker values like 7.0 or -1, so a test can tell an untouched output from
 * one that was reset. That difference matters on failure: the intersection and centroid functions
 * leave the point as it was, while the circumcircle and orbit functions zero their outputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/Geometrie.h"
#include "tests/common/FallName.h"

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kUnendlich = std::numeric_limits<double>::infinity();

// Rounding

struct RundeFall {
    // The input also names the generated test through FallName, so two entries must not yield the
    // same name.
    double x;
    int32_t erwartet;
};
class RundeTest : public ::testing::TestWithParam<RundeFall> {};
// The step up lies near a fraction of 0.495 instead of 0.5, mirrored for negatives. At the edge
// itself the outcome depends on the value: 0.495 stays 0 but 2.495 gives 3, so a formula that is
// equal on paper can still fail here.
TEST_P(RundeTest, RundetBei0495UndSaettigt) { EXPECT_EQ(Runde(GetParam().x), GetParam().erwartet); }
// 2147483646.6 reaches INT32_MAX by plain rounding, while 2147483647.6 would round to 2147483648
// and has to be clamped. On the negative side -2147483647.6 still rounds to a valid INT32_MIN.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, RundeTest,
    ::testing::Values(RundeFall{0.495, 0}, RundeFall{0.4951, 1}, RundeFall{2.495, 3}, RundeFall{2.496, 3},
                      RundeFall{-2.496, -3}, RundeFall{-0.4951, -1}, RundeFall{-0.2, 0}, RundeFall{-2.2, -2},
                      RundeFall{1.5, 2}, RundeFall{-1.5, -2}, RundeFall{0.0, 0}, RundeFall{-0.0, 0},
                      RundeFall{2147483646.6, INT32_MAX}, RundeFall{2147483647.6, INT32_MAX},
                      RundeFall{-2147483647.6, INT32_MIN}, RundeFall{-2147483648.4, INT32_MIN},
                      RundeFall{1e12, INT32_MAX}, RundeFall{-1e12, INT32_MIN}, RundeFall{kUnendlich, INT32_MAX},
                      RundeFall{-kUnendlich, INT32_MIN}, RundeFall{kNaN, 0}),
    [](const auto& i) { return FallName("X", i.param.x); });

TEST(ZuInt32, SchneidetAbUndSaettigt) {
    EXPECT_EQ(ZuInt32(2.9), 2);
    EXPECT_EQ(ZuInt32(-2.9), -2);
    // The fraction is cut before the range matters: 2147483647.9 becomes 2147483647, which still
    // fits, whereas 5e9 below needs the clamp.
    EXPECT_EQ(ZuInt32(2147483647.9), INT32_MAX);
    EXPECT_EQ(ZuInt32(-2147483648.9), INT32_MIN);
    EXPECT_EQ(ZuInt32(5e9), INT32_MAX);
    EXPECT_EQ(ZuInt32(-5e9), INT32_MIN);
    EXPECT_EQ(ZuInt32(kNaN), 0);
}

// Each target type at its edges: NaN 0, beyond the range the nearer limit.
TEST(ZuGanz, SaettigtJedenZieltyp) {
    // 255.9 truncates into the range and 256.0 is clamped, both to 255. Likewise -0.9 truncates to
    // 0 and -1.0 is clamped to 0.
    EXPECT_EQ(ZuGanz<uint8_t>(255.9), 255);
    EXPECT_EQ(ZuGanz<uint8_t>(256.0), 255);
    EXPECT_EQ(ZuGanz<uint8_t>(-0.9), 0);
    EXPECT_EQ(ZuGanz<uint8_t>(-1.0), 0);
    EXPECT_EQ(ZuGanz<int16_t>(-40000.0), INT16_MIN);
    EXPECT_EQ(ZuGanz<int16_t>(kNaN), 0);
    EXPECT_EQ(ZuGanz<uint32_t>(4294967295.5), UINT32_MAX);
    EXPECT_EQ(ZuGanz<uint32_t>(-kUnendlich), 0u);
    EXPECT_EQ(ZuInt64(9.3e18), INT64_MAX);
    EXPECT_EQ(ZuInt64(-9.3e18), INT64_MIN);
    // -2^63 is exactly representable as a double and is itself a valid result. INT64_MAX is not:
    // the nearest double is 2^63, already one too large, so the two ends of the range cannot be
    // tested the same way.
    EXPECT_EQ(ZuInt64(-9223372036854775808.0), INT64_MIN);
    EXPECT_EQ(ZuInt64(kUnendlich), INT64_MAX);
    EXPECT_EQ(ZuGanz<uint64_t>(1.9e19), UINT64_MAX);
    EXPECT_EQ(ZuGanz<uint64_t>(kNaN), 0u);
    // Halves go away from zero here, 2.5 to 3 and -2.5 to -3; the Gerade variant further down
    // takes them to the even neighbour, 2.5 to 2.
    EXPECT_EQ(RundeGanz<int32_t>(2.5), 3);
    EXPECT_EQ(RundeGanz<int32_t>(-2.5), -3);
    EXPECT_EQ(RundeGanz<int32_t>(1e300), INT32_MAX);
    EXPECT_EQ(RundeGanzGerade<int32_t>(2.5), 2);
    EXPECT_EQ(RundeGanzGerade<int64_t>(-kUnendlich), INT64_MIN);
}

// Exact zeros and angles

struct WinkelFall {
    const char* name;
    double ergebnis;
    double erwartet;
};

// The trace puts the case name into a failure message, which would otherwise point only at this
// shared loop. The results are already computed when the list is built, so a crash inside a helper
// shows no name.
void Pruefe(const std::vector<WinkelFall>& faelle) {
    for (const WinkelFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(f.ergebnis, f.erwartet, 1e-12);
    }
}

TEST(Winkel, ExakteNullstellenNurInnerhalb1e9) {
    // The snap window is 1e-9 wide on either side: an offset of 5e-10 gives exactly 0.0, one of
    // 2e-9 keeps the tiny true cosine.
    EXPECT_EQ(CosExakt(kPi / 2 + 5e-10), 0.0);
    EXPECT_NE(CosExakt(kPi / 2 + 2e-9), 0.0);
    EXPECT_EQ(CosExakt(3 * kPi / 2 - 5e-10), 0.0);
    EXPECT_NE(CosExakt(-kPi / 2), 0.0);  // not normalised
    EXPECT_EQ(SinExakt(2 * kPi), 0.0);
    EXPECT_EQ(SinExakt(kPi), 0.0);
    EXPECT_EQ(SinExakt(1e-10), 0.0);
    // A negative angle is not snapped either, so the value is that of std::sin, a rounding
    // remainder near 1e-16 and not 0. Callers that need the exact zero must normalise first.
    EXPECT_EQ(SinExakt(-kPi), std::sin(-kPi));
    EXPECT_NE(SinExakt(-kPi), 0.0);
    EXPECT_EQ(CosExakt(0.0), 1.0);
}

TEST(Winkel, NormierungUndDifferenzen) {
    // Both ends of the full turn occur as results: 2pi stays 2pi and -4pi becomes 2pi, but -2pi
    // becomes 0. WinkelNormPi likewise keeps both pi and -pi. WinkelDiff is first minus second,
    // lifted into the positive turn: 0.1 - 6.2 = -6.1, plus 2pi gives about 0.183. WinkelDiffVz
    // takes the short way with its sign, so 6.2 against 0.1 gives 6.1 - 2pi, about -0.183.
    Pruefe({
        {"Norm 2pi", WinkelNorm(2 * kPi), 2 * kPi},
        {"Norm -2pi", WinkelNorm(-2 * kPi), 0.0},
        {"Norm -4pi", WinkelNorm(-4 * kPi), 2 * kPi},
        {"Norm 7", WinkelNorm(7.0), 7.0 - 2 * kPi},
        {"Norm -0.5", WinkelNorm(-0.5), 2 * kPi - 0.5},
        {"Norm 1", WinkelNorm(1.0), 1.0},
        {"NormPi pi", WinkelNormPi(kPi), kPi},
        {"NormPi -pi", WinkelNormPi(-kPi), -kPi},
        {"NormPi 3pi/2", WinkelNormPi(3 * kPi / 2), -kPi / 2},
        {"NormPi -3pi/2", WinkelNormPi(-3 * kPi / 2), kPi / 2},
        {"Atan2 unten", WinkelAtan2(-1.0, 0.0), 3 * kPi / 2},
        {"Atan2 links", WinkelAtan2(0.0, -1.0), kPi},
        {"Diff 0.1 6.2", WinkelDiff(0.1, 6.2), 0.1 + 2 * kPi - 6.2},
        {"Diff 6.2 0.1", WinkelDiff(6.2, 0.1), 6.1},
        {"Diff 1 1", WinkelDiff(1.0, 1.0), 0.0},
        {"Diff 1 2", WinkelDiff(1.0, 2.0), 2 * kPi - 1.0},
        {"DiffVz 0.1 6.2", WinkelDiffVz(0.1, 6.2), 0.1 + 2 * kPi - 6.2},
        {"DiffVz 6.2 0.1", WinkelDiffVz(6.2, 0.1), 6.1 - 2 * kPi},
        {"DiffVz 1 2", WinkelDiffVz(1.0, 2.0), -1.0},
    });
    EXPECT_TRUE(std::isfinite(WinkelNorm(1e300)));  // whole turns counted without overflow
}

TEST(Geometrie, IstNaheIstStrikt) {
    EXPECT_TRUE(IstNahe(1.0, 1.4, 0.5));
    // 1.0, 1.5 and 0.5 are exact in binary, so the distance equals the tolerance without rounding
    // error, and equality must count as not near.
    EXPECT_FALSE(IstNahe(1.0, 1.5, 0.5));
    EXPECT_FALSE(IstNahe(1.0, 0.5, 0.5));
}

// Circles

void ErwartePunkt(const CQPkt& p, double x, double y) {
    // Looks at x and y only; the integer pair and the other fields of a CQPunkt need their own
    // checks.
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(KreisSchnitt, OrdnetNachYOderBezug) {
    CQPunkt erster, zweiter;
    // With centres 8 apart and both radii 5, the chord lies at x = 4 and half its length is
    // sqrt(25 - 16) = 3. Without a reference point the crossing with the larger y comes first.
    ASSERT_TRUE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(8.0, 0.0), 5.0, nullptr, &erster, &zweiter));
    ErwartePunkt(erster, 4.0, 3.0);
    ErwartePunkt(zweiter, 4.0, -3.0);

    // The reference reverses the order: (4, -3) is sqrt(65) away from it and (4, 3) is sqrt(185),
    // so the nearer one leads.
    const CQPkt bezug(0.0, -10.0);
    ASSERT_TRUE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(8.0, 0.0), 5.0, &bezug, &erster, &zweiter));
    ErwartePunkt(erster, 4.0, -3.0);
    ErwartePunkt(zweiter, 4.0, 3.0);

    // crossings left of centre 1 need the mirrored x
    ASSERT_TRUE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(-8.0, 0.0), 5.0, nullptr, &erster, &zweiter));
    ErwartePunkt(erster, -4.0, 3.0);
    ErwartePunkt(zweiter, -4.0, -3.0);
    EXPECT_EQ(erster.ix, -4);
    EXPECT_EQ(erster.iy, 3);

    // outputs may be null
    EXPECT_TRUE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(8.0, 0.0), 5.0, nullptr, nullptr, nullptr));
}

TEST(KreisSchnitt, UebereinanderLiegendeKreiseGebenBeidePunkte) {
    CQPunkt erster, zweiter;
    ASSERT_TRUE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(0.0, 8.0), 5.0, nullptr, &erster, &zweiter));
    EXPECT_NEAR(erster.y, 4.0, 1e-9);
    EXPECT_NEAR(zweiter.y, 4.0, 1e-9);
    // Both crossings have y = 4, so the ordering by y cannot decide between them. The test
    // therefore fixes only that x is 3 with opposite signs, not which point comes first.
    EXPECT_NEAR(std::fabs(erster.x), 3.0, 1e-9);
    EXPECT_NEAR(erster.x, -zweiter.x, 1e-9);
}

TEST(KreisSchnitt, InnenBeruehrendeKreiseGebenDenBeruehrpunktZweimal) {
    CQPunkt erster, zweiter;
    // The centre distance is sqrt(1.44 + 2.56) = 2, exactly the difference of the radii. Touching
    // from inside counts as a hit, unlike touching from outside, which the next test expects to
    // fail.
    ASSERT_TRUE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(1.2, 1.6), 3.0, nullptr, &erster, &zweiter));
    ErwartePunkt(erster, 3.0, 4.0);
    ErwartePunkt(zweiter, 3.0, 4.0);
}

TEST(KreisSchnitt, KeinSchnitt) {
    CQPunkt erster(7.0, 7.0);
    EXPECT_FALSE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(10.0, 0.0), 5.0, nullptr, &erster, nullptr));  // touch
    EXPECT_FALSE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(20.0, 0.0), 5.0, nullptr, &erster, nullptr));
    // Nearly coincident centres with different radii: the distance 5e-7 is far below the radius
    // difference of 1.
    EXPECT_FALSE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(5e-7, 0.0), 4.0, nullptr, &erster, nullptr));
    EXPECT_FALSE(KreisSchnitt(CQPkt(0.0, 0.0), 5.0, CQPkt(1.0, 0.0), 1.0, nullptr, &erster, nullptr));  // inside
    ErwartePunkt(erster, 7.0, 7.0);
}

// Segments

struct StreckenFall {
    CQPkt p1, p2, p3, p4;
    // Bit 1 says the crossing lies on p1-p2, bit 2 that it lies on p3-p4. So 3 is a real crossing,
    // 1 and 2 hit one segment only, and 0 means that just the extended lines meet.
    int32_t code;
};

TEST(StreckenSchnitt, CodesNachLageDesSchnitts) {
    const std::vector<StreckenFall> faelle = {
        {CQPkt(0.0, 0.0), CQPkt(2.0, 0.0), CQPkt(1.0, -1.0), CQPkt(1.0, 1.0), 3},
        {CQPkt(0.0, 0.0), CQPkt(2.0, 0.0), CQPkt(1.0, 1.0), CQPkt(1.0, 3.0), 1},
        {CQPkt(0.0, 0.0), CQPkt(0.5, 0.0), CQPkt(1.0, -1.0), CQPkt(1.0, 1.0), 2},
        {CQPkt(0.0, 0.0), CQPkt(0.5, 0.0), CQPkt(1.0, 1.0), CQPkt(1.0, 3.0), 0},
        // ends that just touch still count (tolerance 1e-5)
        {CQPkt(0.0, 0.0), CQPkt(1.0, 0.0), CQPkt(1.0, 0.0), CQPkt(1.0, 5.0), 3},
    };
    for (const StreckenFall& f : faelle) {
        SCOPED_TRACE(f.code);
        int32_t code = -1;
        CQPunkt schnitt;
        EXPECT_EQ(StreckenSchnitt(f.p1, f.p2, f.p3, f.p4, &code, &schnitt), f.code != 0);
        EXPECT_EQ(code, f.code);
        // In all these cases the carrier lines meet at (1, 0), and the point is written even for
        // code 0. A caller must therefore look at the code before taking the point as a hit.
        EXPECT_NEAR(schnitt.x, 1.0, 1e-12);
        EXPECT_NEAR(schnitt.y, 0.0, 1e-12);
        for (uint8_t modus : {0, 1, 2}) {
            // Mode 0 accepts a crossing on at least one segment, mode 1 demands both, and mode 2
            // stands for an unknown mode, which yields false.
            const bool erwartet = modus == 0 ? f.code > 0 : (modus == 1 ? f.code == 3 : false);
            EXPECT_EQ(StreckenSchnittTest(f.p1, f.p2, modus, f.p3, f.p4), erwartet) << int(modus);
        }
    }
}

TEST(StreckenSchnitt, SchraegeStrecken) {
    int32_t code = 0;
    CQPunkt schnitt;
    ASSERT_TRUE(StreckenSchnitt(CQPkt(0.0, 0.0), CQPkt(4.0, 4.0), CQPkt(0.0, 4.0), CQPkt(4.0, 0.0), &code, &schnitt));
    EXPECT_EQ(code, 3);
    ErwartePunkt(schnitt, 2.0, 2.0);
}

TEST(StreckenSchnitt, ParalleleSchreibenKeinenPunkt) {
    int32_t code = 9;
    CQPunkt schnitt(7.0, 7.0);
    // Parallel lines have no crossing to report, so the code is overwritten with 0 while the point
    // keeps its old 7.0.
    EXPECT_FALSE(StreckenSchnitt(CQPkt(0.0, 0.0), CQPkt(2.0, 0.0), CQPkt(0.0, 1.0), CQPkt(2.0, 1.0), &code, &schnitt));
    EXPECT_EQ(code, 0);
    ErwartePunkt(schnitt, 7.0, 7.0);
    // A segment of zero length has no direction and ends up like the parallel case.
    EXPECT_FALSE(StreckenSchnitt(CQPkt(0.0, 0.0), CQPkt(0.0, 0.0), CQPkt(0.0, 1.0), CQPkt(2.0, 1.0), &code, nullptr));
}

// Vectors and polygons

TEST(Geometrie, PolarAddition) {
    double laenge = -1.0, winkel = -1.0;
    EXPECT_TRUE(PolarAddition(1.0, 0.0, 1.0, kPi / 2, &laenge, &winkel));
    EXPECT_DOUBLE_EQ(laenge, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(winkel, kPi / 4);
    EXPECT_TRUE(PolarAddition(1.0, 0.0, 1.0, kPi, &laenge, &winkel));
    // Equal and opposite vectors must cancel to exactly 0, and the angle is then 0 instead of one
    // derived from rounding noise.
    EXPECT_EQ(laenge, 0.0);  // the sine of π is exactly 0
    EXPECT_EQ(winkel, 0.0);
    EXPECT_TRUE(PolarAddition(2.0, kPi / 2, 2.0, kPi / 2, &laenge, &winkel));
    EXPECT_DOUBLE_EQ(laenge, 4.0);
    EXPECT_DOUBLE_EQ(winkel, kPi / 2);
    EXPECT_TRUE(PolarAddition(1.0, 0.0, 1.0, 0.0, nullptr, nullptr));
}

// Owns the corners through raw pointers and deletes them at the end. A pointer that stood in the
// sequence twice would be freed twice, so a function under test must not leave an extra one
// behind.
class Polygon : public ::testing::Test {
protected:
    ~Polygon() override {
        for (CQPunkt* p : folge) delete p;
    }
    void Ecken(const std::vector<std::pair<double, double>>& ecken) {
        for (const auto& e : ecken) folge.push_back(new CQPunkt(e.first, e.second));
    }
    CQPunktFolge folge;
};

TEST_F(Polygon, OffenesQuadratLaesstFolgeUnveraendert) {
    Ecken({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // A closing corner left in the sequence, or a changed order, would show up against this copy.
    const CQPunktFolge vorher = folge;
    CQPunkt schwerpunkt;
    ASSERT_TRUE(PolygonSchwerpunkt(&folge, &schwerpunkt));
    ErwartePunkt(schwerpunkt, 0.5, 0.5);
    EXPECT_EQ(folge, vorher);
}

TEST_F(Polygon, GeschlossenesDreieck) {
    // The repeated start corner must not add weight: the centroid is (6/3, 3/3) = (2, 1), while a
    // plain mean of the four entries would give (1.5, 0.75).
    Ecken({{0, 0}, {6, 0}, {0, 3}, {0, 0}});
    CQPunkt schwerpunkt;
    ASSERT_TRUE(PolygonSchwerpunkt(&folge, &schwerpunkt));
    ErwartePunkt(schwerpunkt, 2.0, 1.0);
}

TEST_F(Polygon, ZuWenigeEckenOderKeineFlaeche) {
    CQPunkt schwerpunkt(7.0, 7.0);
    EXPECT_FALSE(PolygonSchwerpunkt(nullptr, &schwerpunkt));
    EXPECT_FALSE(PolygonSchwerpunkt(&folge, &schwerpunkt));
    Ecken({{0, 0}, {1, 0}});
    EXPECT_FALSE(PolygonSchwerpunkt(&folge, &schwerpunkt));
    EXPECT_EQ(folge.size(), 2u);
    // Appends to the two corners already there, giving (0,0), (1,0), (2,0) with area 0, which
    // rules out dividing by the area.
    Ecken({{2, 0}});  // three points on a line
    EXPECT_FALSE(PolygonSchwerpunkt(&folge, &schwerpunkt));
    ErwartePunkt(schwerpunkt, 7.0, 7.0);
}

TEST(UmKreis, KreisDurchDreiPunkte) {
    CQPunkt zentrum;
    double radius = -1.0;
    ASSERT_TRUE(CQPunkt(0.0, 1.0).UmKreis(CQPunkt(1.0, 2.0), CQPunkt(2.0, 1.0), &zentrum, &radius));
    ErwartePunkt(zentrum, 1.0, 1.0);
    EXPECT_NEAR(radius, 1.0, 1e-12);
    // The radius is delivered twice, through the pointer and in the centre point itself.
    EXPECT_NEAR(zentrum.dRadius, 1.0, 1e-12);
}

TEST(UmKreis, Fehlschlag) {
    CQPunkt zentrum(5.0, 5.0);
    // The old name shows that a failure resets more than the coordinates.
    zentrum.sName = "alt";
    double radius = -1.0;
    // A and B share y
    EXPECT_FALSE(CQPunkt(0.0, 0.0).UmKreis(CQPunkt(1.0, 0.0), CQPunkt(2.0, 1.0), &zentrum, &radius));
    ErwartePunkt(zentrum, 0.0, 0.0);
    EXPECT_TRUE(zentrum.sName.GibText().empty());
    EXPECT_EQ(radius, 0.0);

    // the centre lies beyond the 100-unit bisector rays
    radius = -1.0;
    // A circle does exist here, with its centre at (100, -4999.5) and a radius of about 5000.5,
    // but very flat arcs like this are reported as failures.
    EXPECT_FALSE(CQPunkt(0.0, 0.0).UmKreis(CQPunkt(100.0, 1.0), CQPunkt(200.0, 0.0), &zentrum, &radius));
    EXPECT_EQ(radius, 0.0);

    // without a centre output the radius is not written
    radius = -1.0;
    EXPECT_FALSE(CQPunkt(0.0, 0.0).UmKreis(CQPunkt(1.0, 0.0), CQPunkt(2.0, 1.0), nullptr, &radius));
    EXPECT_TRUE(CQPunkt(0.0, 1.0).UmKreis(CQPunkt(1.0, 2.0), CQPunkt(2.0, 1.0), nullptr, &radius));
    // Still the marker after one failed and one successful call, so the return value is the only
    // result without a centre.
    EXPECT_EQ(radius, -1.0);
}

// Orbits

CQPunkt Bahnpunkt(double x, double y, double richtung) {
    // The direction is the tangent of the path at this point, which the construction needs besides
    // the position.
    CQPunkt p(x, y);
    p.SetzeRichtung(richtung);
    return p;
}

TEST(BogenKonstruktion, EllipseAusBrennpunktUndZweiBahnpunkten) {
    // a = 5, b = 4, c = 3 around the centre (3, 0)
    const CQPunkt f1(0.0, 0.0);
    CQPunkt mitte, f2;
    double a = 0, b = 0, c = 0, e = 0, winkel = -1;
    // Both points have focal distances that sum to 2a: 5 + 5 for (3, 4) and 8 + 2 for (8, 0). With
    // c = 3, b = sqrt(25 - 9) = 4 and e = 3/5.
    ASSERT_TRUE(BogenKonstruktion(f1, Bahnpunkt(3.0, 4.0, kPi), Bahnpunkt(8.0, 0.0, kPi / 2), &mitte, &a, &b, &f2,
                                  &c, &e, &winkel, 0));
    ErwartePunkt(f2, 6.0, 0.0);
    ErwartePunkt(mitte, 3.0, 0.0);
    EXPECT_NEAR(a, 5.0, 1e-9);
    EXPECT_NEAR(b, 4.0, 1e-9);
    EXPECT_NEAR(c, 3.0, 1e-9);
    EXPECT_NEAR(e, 0.6, 1e-9);
    EXPECT_NEAR(winkel, 0.0, 1e-9);

    // mode 1 averages with the incoming a and c
    a = 7.0;
    c = 1.0;
    ASSERT_TRUE(BogenKonstruktion(f1, Bahnpunkt(3.0, 4.0, kPi), Bahnpunkt(8.0, 0.0, kPi / 2), nullptr, &a, &b,
                                  nullptr, &c, &e, nullptr, 1));
    // a = (7 + 5) / 2 and c = (1 + 3) / 2. b follows from these means as sqrt(36 - 4), so it is
    // not averaged itself.
    EXPECT_NEAR(a, 6.0, 1e-9);
    EXPECT_NEAR(c, 2.0, 1e-9);
    EXPECT_NEAR(b, std::sqrt(32.0), 1e-9);
}

TEST(BogenKonstruktion, KreisbahnUndFehlschlag) {
    const CQPunkt f1(0.0, 0.0);
    CQPunkt mitte, f2;
    // c and e start at -1 because the circle must yield 0 for both, which a zero start could not
    // prove.
    double a = 0, b = 0, c = -1, e = -1, winkel = -1;
    ASSERT_TRUE(BogenKonstruktion(f1, Bahnpunkt(10.0, 0.0, kPi / 2), Bahnpunkt(0.0, 10.0, kPi), &mitte, &a, &b, &f2,
                                  &c, &e, &winkel, 0));
    EXPECT_NEAR(a, 10.0, 1e-9);
    EXPECT_NEAR(b, 10.0, 1e-9);
    EXPECT_NEAR(c, 0.0, 1e-9);
    EXPECT_NEAR(e, 0.0, 1e-9);

    // P2 and P3 share x
    EXPECT_FALSE(BogenKonstruktion(f1, Bahnpunkt(10.0, 0.0, 0.0), Bahnpunkt(10.0, 5.0, 0.0), &mitte, &a, &b, &f2, &c,
                                   &e, &winkel, 0));
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, 0.0);
    EXPECT_EQ(e, 0.0);
    EXPECT_EQ(winkel, 0.0);
    ErwartePunkt(mitte, 0.0, 0.0);
    ErwartePunkt(f2, 0.0, 0.0);
}

// Numbers

TEST(Geometrie, LinearInterpolation) {
    // Both supports share x = 1, so the slope is undefined and the first y value is returned.
    EXPECT_EQ(LinearInterpolation(5.0, 1.0, 1.0, 1.0, 9.0), 1.0);
    EXPECT_DOUBLE_EQ(LinearInterpolation(2.0, 0.0, 0.0, 4.0, 8.0), 4.0);
    // Outside the supports the line is extended: slope (5 - 3) / (2 - 1) = 2, hence 3 + 2 * (-1 -
    // 1) = -1.
    EXPECT_DOUBLE_EQ(LinearInterpolation(-1.0, 1.0, 3.0, 2.0, 5.0), -1.0);
}

TEST(Geometrie, SimpsonMittel) {
    // An empty interval gives 0 instead of a division by its zero width; zero steps, two lines
    // below, also give 0.
    EXPECT_EQ(SimpsonMittel(4, 0.3, 0.3, 1.0), 0.0);
    EXPECT_EQ(SimpsonMittel(4, 3.0, 2.0, 1.0), 0.0);  // every sample at the limit
    EXPECT_EQ(SimpsonMittel(0, 0.5, 0.0, 1.0), 0.0);
    // mean of sqrt(1 - x²) over [0, 0.5]
    const double genau = 2.0 * (0.25 * std::sqrt(0.75) + std::asin(0.5) / 2.0);
    EXPECT_NEAR(SimpsonMittel(4, 0.5, 0.0, 1.0), genau, 1e-4);
    EXPECT_NEAR(SimpsonMittel(12, 0.5, 0.0, 1.0), genau, 1e-6);
}

TEST(Geometrie, HarmonischeSumme) {
    // Counts below 1 are treated like 1, so the sum never drops below its first term.
    EXPECT_EQ(HarmonischeSumme(-3), 1.0);
    EXPECT_EQ(HarmonischeSumme(1), 1.0);
    EXPECT_DOUBLE_EQ(HarmonischeSumme(4), 25.0 / 12.0);
}

}  // namespace
