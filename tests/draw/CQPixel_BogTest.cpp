#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"

namespace {

constexpr uint8_t kFarbe = 9;
constexpr double kGrad2 = kPi / 90.0;

// An arc point as the painter places it: the offsets truncated toward zero.
PixelOrt BogenOrt(int64_t cx, int64_t cy, double r, double winkel) {
    return {static_cast<int32_t>(cx + static_cast<int64_t>(r * CosExakt(winkel))),
            static_cast<int32_t>(cy + static_cast<int64_t>(r * SinExakt(winkel)))};
}

class CQPixel_BogTest : public MalerTest {
protected:
    void SetUp() override {
        MalerAuf(400, 400);
    }

    // The arc's vertices in drawing order, and its result.
    std::vector<PixelOrt> Bogen(int32_t cx, int32_t cy, double r, double start, double ende,
                                bool* ergebnis = nullptr) {
        CQDrawSfmlDrawCollection sammlung;
        const bool gezeichnet = maler->ZeichneBogen(&sammlung, cx, cy, r, start, ende, kFarbe);
        if (ergebnis)
            *ergebnis = gezeichnet;
        return PixelMenge(sammlung).Folge();
    }
    std::vector<PixelOrt> Gepunktet(int32_t cx, int32_t cy, double r, double start, double ende,
                                    uint8_t stil) {
        CQDrawSfmlDrawCollection sammlung;
        EXPECT_TRUE(maler->ZeichneBogenGepunktet(&sammlung, cx, cy, r, start, ende, kFarbe, stil));
        const PixelMenge menge(sammlung);
        for (const sf::Color& farbe : menge.Farben())
            EXPECT_EQ(farbe, fenster->GibPalette()[kFarbe].Farbe);
        return menge.Folge();
    }

    // The solid pieces drawn one by one with the line level, between the
    // given arc points.
    std::vector<PixelOrt> Stuecke(const std::vector<PixelOrt>& ecken) {
        CQDrawSfmlDrawCollection sammlung;
        for (std::size_t i = 1; i < ecken.size(); ++i)
            maler->Linie(&sammlung, nullptr, ecken[i - 1].first, ecken[i - 1].second,
                         ecken[i].first, ecken[i].second, kFarbe, 0);
        return PixelMenge(sammlung).Folge();
    }

    bool ImFenster(const PixelOrt& p) const {
        return p.first >= 0 && p.first < 400 && p.second >= 0 && p.second < 400;
    }

};

// Solid arcs

TEST_F(CQPixel_BogTest, ViertelbogenAus44UndEinemSchlussStueck) {
    bool ergebnis = false;
    const std::vector<PixelOrt> folge = Bogen(200, 200, 100, 0, kPi / 2, &ergebnis);
    EXPECT_TRUE(ergebnis);

    std::vector<PixelOrt> ecken;
    for (int j = 0; j <= 44; ++j)
        ecken.push_back(BogenOrt(200, 200, 100, j * kGrad2));
    ecken.push_back({200, 300});  // the end, exactly: the cosine is 0 there
    EXPECT_EQ(ecken.front(), PixelOrt(300, 200));
    EXPECT_EQ(ecken[44], PixelOrt(203, 299));  // 88 degrees: a 2-degree closing piece
    EXPECT_EQ(folge, Stuecke(ecken));

    const PixelOrte orte(folge.begin(), folge.end());
    EXPECT_EQ(*orte.begin(), PixelOrt(200, 300));
    for (const PixelOrt& p : orte) {
        EXPECT_TRUE(p.first >= 200 && p.second >= 200 && p.first <= 300 && p.second <= 300);
        EXPECT_NEAR(std::hypot(p.first - 200, p.second - 200), 100, 1.5);
    }

    // At radius 0 every intermediate piece is the centre pixel, and the
    // closing piece is left out: its end is the previous point.
    const std::vector<PixelOrt> punkt = Bogen(200, 200, 0, 0, kPi / 2, &ergebnis);
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(punkt, std::vector<PixelOrt>(44, PixelOrt(200, 200)));
}

TEST_F(CQPixel_BogTest, BogenUeberWinkelNull) {
    // From 7π/4 to π/4: a quarter through the right of the centre.
    const std::vector<PixelOrt> folge = Bogen(200, 200, 100, 7 * kPi / 4, kPi / 4);
    std::vector<PixelOrt> ecken;
    for (int j = 0; j <= 44; ++j)
        ecken.push_back(BogenOrt(200, 200, 100, 7 * kPi / 4 + j * kGrad2));
    ecken.push_back(BogenOrt(200, 200, 100, kPi / 4));
    EXPECT_EQ(folge, Stuecke(ecken));
    const PixelOrte orte(folge.begin(), folge.end());
    EXPECT_TRUE(orte.count({299, 200}));
    for (const PixelOrt& p : orte)
        EXPECT_GE(p.first, 270);
}

TEST_F(CQPixel_BogTest, OhneSchwenkNichts) {
    struct Fall {
        double r, start, ende;
    };
    for (const Fall& f : {Fall{100, 0, 2 * kPi}, Fall{100, 1.0, 1.0}, Fall{100, 2 * kPi, 0},
                          Fall{100, NAN, 1.0}, Fall{100, 0, INFINITY}, Fall{NAN, 0, 1},
                          Fall{INFINITY, 0, 1}}) {
        bool ergebnis = true;
        EXPECT_TRUE(Bogen(200, 200, f.r, f.start, f.ende, &ergebnis).empty()) << f.start;
        EXPECT_FALSE(ergebnis) << f.r << " " << f.start << " " << f.ende;
    }
    // Not finite: not even the end dot of a dotted arc.
    CQDrawSfmlDrawCollection sammlung;
    EXPECT_FALSE(maler->ZeichneBogenGepunktet(&sammlung, 200, 200, NAN, 0, 1, kFarbe, 1));
    EXPECT_FALSE(maler->ZeichneBogenGepunktet(&sammlung, 200, 200, 100, 0, NAN, kFarbe, 1));
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
}

TEST_F(CQPixel_BogTest, KleinerSchwenkIstEinStueck) {
    const double drei = 3 * kPi / 180;
    EXPECT_EQ(Bogen(200, 200, 100, 0.5, 0.5 + drei),
              Stuecke({BogenOrt(200, 200, 100, 0.5), BogenOrt(200, 200, 100, 0.5 + drei)}));
}

TEST_F(CQPixel_BogTest, BogenAusserhalbDesFensters) {
    bool ergebnis = true;
    // Centre right of the window, the arc turned away from it.
    EXPECT_TRUE(Bogen(600, 200, 100, -kPi / 4, kPi / 4, &ergebnis).empty());
    EXPECT_FALSE(ergebnis);
    // The result is that of the last two pieces: true when they are seen,
    // false when only earlier pieces are.
    EXPECT_FALSE(Bogen(350, 200, 100, kPi / 2, 3 * kPi / 2, &ergebnis).empty());
    EXPECT_TRUE(ergebnis);
    EXPECT_FALSE(Bogen(450, 200, 100, kPi / 2, 3 * kPi / 2, &ergebnis).empty());
    EXPECT_FALSE(ergebnis);
}

TEST_F(CQPixel_BogTest, KreisUmDasFensterWirdUebersprungen) {
    // Farthest corner of 400 x 400 from (200, 200): 282.8.
    CQDrawSfmlDrawCollection sammlung;
    const CQPunkt mitte(200, 200);
    for (double r : {283.0, 1e12, double(INFINITY), double(NAN)}) {
        EXPECT_TRUE(maler->Bogen(&sammlung, mitte, r, 0, kPi, kFarbe)) << r;
        EXPECT_TRUE(maler->BogenGepunktet(&sammlung, mitte, r, 0, kPi, kFarbe, 1)) << r;
    }
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
    maler->Bogen(&sammlung, mitte, 282.0, 0, kPi, kFarbe);
    EXPECT_GT(PixelMenge(sammlung).Anzahl(), 0u);
}

// At high zoom: points beyond the 32-bit range on the far side of the
// circle; the piece that reaches into the window is drawn as it is.
TEST_F(CQPixel_BogTest, RiesigerBogenOhneUeberlauf) {
    const double r = 2e9 - 100;
    CQDrawSfmlDrawCollection sammlung;
    // False: the last pieces lie off the window.
    EXPECT_FALSE(maler->Bogen(&sammlung, CQPunkt(2000000000, 200), r, kPi, kPi - 0.001, kFarbe));
    const std::vector<PixelOrt> folge = PixelMenge(sammlung).Folge();
    EXPECT_EQ(folge,
              Stuecke({PixelOrt(100, 200), BogenOrt(2000000000, 200, r, kPi + kGrad2)}));
    for (const PixelOrt& p : folge)
        EXPECT_TRUE(ImFenster(p));

    // Directly, with a radius no window test stops.
    const std::vector<PixelOrt> fern = Bogen(200, 200, 1e15, 0, 6.28);
    EXPECT_LE(fern.size(), 4000u);
    for (const PixelOrt& p : fern)
        EXPECT_TRUE(ImFenster(p));
}

// Dotted arcs

TEST_F(CQPixel_BogTest, GepunktetFuenfzehnPunkteUndEnde) {
    // Style 1: dash 1, dots 4 pixels apart: int((π/2) / 0.1) = 15 dots.
    const std::vector<PixelOrt> folge = Gepunktet(100, 100, 40, 0, kPi / 2, 1);
    ASSERT_EQ(folge.size(), 16u);
    EXPECT_EQ(folge.front(), PixelOrt(140, 100));
    EXPECT_EQ(folge.back(), PixelOrt(100, 140));
    for (int j = 0; j < 15; ++j)
        EXPECT_EQ(folge[j], BogenOrt(100, 100, 40, j * (kPi / 2) / 15)) << j;

    // Style 4 (dash 4): dots 16 pixels apart, int(62.8 / 16) = 3 and the end.
    EXPECT_EQ(Gepunktet(100, 100, 40, 0, kPi / 2, 4).size(), 4u);
}

TEST_F(CQPixel_BogTest, GepunktetNurDasEnde) {
    const std::vector<PixelOrt> ende{{100, 140}};
    EXPECT_EQ(Gepunktet(100, 100, 40, 0, kPi / 2, 0), ende);  // style 0: no spacing
    EXPECT_EQ(Gepunktet(100, 100, 40, kPi / 2, kPi / 2, 1), ende);  // no sweep
    EXPECT_EQ(Gepunktet(100, 100, 0, 0, kPi / 2, 1), (std::vector<PixelOrt>{{100, 100}}));
    EXPECT_EQ(Gepunktet(100, 100, -40, 0, kPi / 2, 1), (std::vector<PixelOrt>{{100, 60}}));
    // Dots off the window are left out, the result stays true.
    EXPECT_TRUE(Gepunktet(380, 100, 40, -kPi / 4, kPi / 4, 1).empty());
}

// Arcs with far more dots than can be seen: only those near the window are
// tried. The result must be the dots the plain rule gives.
struct GrossFall {
    int32_t cx, cy;
    double r, start, ende;
    uint8_t stil;
};

void PrintTo(const GrossFall& f, std::ostream* os) {
    *os << "centre (" << f.cx << ", " << f.cy << ") r " << f.r << " from " << f.start << " to "
        << f.ende << " style " << int(f.stil);
}

class GrosserGepunkteterBogen : public CQPixel_BogTest,
                                public ::testing::WithParamInterface<GrossFall> {};

TEST_P(GrosserGepunkteterBogen, WieJederPunktEinzeln) {
    const GrossFall& f = GetParam();
    int32_t strich = 0, luecke = 0;
    CQPixel_Lin::GibStrichMuster(f.stil, strich, luecke);
    const double bogen = WinkelDiff(f.ende, f.start);
    const int64_t m = static_cast<int64_t>(bogen / (strich * 4.0 / f.r));
    ASSERT_GT(m, 8192);
    const double schritt = bogen / static_cast<double>(m);

    // The plain rule, over the dots that can come near the window: every
    // dot when there are few enough, else those within 2000 dots of the
    // angle towards the window centre.
    int64_t von = 0, bis = m - 1;
    if (m > 4000000) {
        const double zumFenster = std::atan2(200.0 - f.cy, 200.0 - f.cx);
        const int64_t j = static_cast<int64_t>(WinkelDiff(zumFenster, f.start) / schritt);
        von = std::max<int64_t>(0, j - 2000);
        bis = std::min<int64_t>(m - 1, j + 2000);
    }
    std::vector<PixelOrt> erwartet;
    for (int64_t j = von; j <= bis; ++j) {
        const PixelOrt p = BogenOrt(f.cx, f.cy, f.r, f.start + static_cast<double>(j) * schritt);
        if (ImFenster(p))
            erwartet.push_back(p);
    }
    const PixelOrt ende = BogenOrt(f.cx, f.cy, f.r, f.ende);
    if (ImFenster(ende))
        erwartet.push_back(ende);
    ASSERT_GT(erwartet.size(), 20u);

    EXPECT_EQ(Gepunktet(f.cx, f.cy, f.r, f.start, f.ende, f.stil), erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Zoom, GrosserGepunkteterBogen,
    ::testing::Values(
        GrossFall{-15000, 200, 15100, 0.1, 0.05, 1},          // left, nearly whole turn
        GrossFall{200, 30000, 29700, 0.2, 0.1, 2},            // below: window at 3π/2
        GrossFall{30000, 30000, 42100, 3.0, 5.0, 1},          // lower right, diagonal
        GrossFall{-2000000000, 200, 2000000100.0, 5.0, 1.0, 1},  // wraps through 0
        GrossFall{2000000000, 200, 2000000000.0 - 100, kPi / 2, 3 * kPi / 2, 1},
        GrossFall{200, -2000000000, 2000000300.0, 0.5, 2.0, 3},  // above: window at π/2
        GrossFall{200, 2000000000, 1999999800.0, 4.0, 3 * kPi / 2, 1}),  // ends in the window
    [](const auto& i) {
        const auto& f = i.param;
        return FallName(f.cx, f.cy, f.r, f.start, f.ende);
    });

TEST(CQPixel_BogOhneFenster, ZeichnetNichtsUndMeldetFalsch) {
    CQMalenSfml maler(nullptr, true);
    CQDrawSfmlDrawCollection sammlung;
    const CQPunkt mitte(10, 10);
    EXPECT_FALSE(maler.Bogen(&sammlung, mitte, 5, 0, 1, kFarbe));
    EXPECT_FALSE(maler.BogenGepunktet(&sammlung, mitte, 5, 0, 1, kFarbe, 1));
    EXPECT_FALSE(maler.ZeichneBogen(&sammlung, 10, 10, 5, 0, 1, kFarbe));
    EXPECT_FALSE(maler.ZeichneBogenGepunktet(&sammlung, 10, 10, 5, 0, 1, kFarbe, 1));
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
}

}  // namespace
