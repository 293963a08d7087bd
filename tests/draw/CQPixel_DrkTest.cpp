/*
 * Checks the painter's triangles: upright and lying direction markers, general triangles with and
 * without fill, and the row fills beneath them. Small shapes are compared with pictures written
 * out as text. Large ones are compared with a slower reference, such as single steps, a taller
 * window or complete span lists, because the drawing skips rows outside the window and must still
 * give the same pixels. The fixture's collection gathers the pixels of successive calls, so a test
 * that needs a clean picture replaces it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/PixelMenge.h"

namespace {

// Palette index of the edges. The fills use other indexes, except where a test wants none, so a
// pixel's colour tells whether an edge or the inside drew it last.
constexpr uint8_t kRand = 9;

class CQPixel_DrkTest : public MalerTest {
protected:
    void SetUp() override { Fenster(20, 20); }

    // Changes the window size and starts an empty collection together, so pixels drawn for the old
    // size do not mix with the new ones.
    void Fenster(int32_t breite, int32_t hoehe) {
        MalerAuf(breite, hoehe);
        sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    }
    // Reads the collection as it is at the time of the call. Some tests keep the result and use it
    // after the collection has been replaced, so a PixelMenge must not depend on the collection
    // living on.
    PixelMenge Menge() const { return PixelMenge(*sammlung); }

    // The point (x, y) is the apex. The base lies hoehe rows away, so height 4 covers five rows.
    // Direction 1 puts the apex on top, and the other directions tested put it at the bottom.
    bool Senkrecht(int32_t x, int32_t y, int32_t hoehe, int32_t richtung, uint8_t fuell) {
        return maler->RichtungsDreiEckSenkrecht(sammlung.get(), x, y, hoehe, richtung, kRand,
                                                fuell);
    }
    // Here too (x, y) is the apex, with the base laenge columns away: to the right for direction
    // 1, to the left for direction 2.
    bool Waagrecht(int32_t x, int32_t y, int32_t laenge, int32_t richtung, uint8_t fuell) {
        return maler->RichtungsDreiEckWaagrecht(sammlung.get(), x, y, laenge, richtung, kRand,
                                                fuell);
    }

    std::unique_ptr<CQDrawSfmlDrawCollection> sammlung;
};

// Picture rows of a region, '#' set.
std::string Bild(const std::vector<std::string>& zeilen) {
    std::string s;
    // The last row gets its line break too, as the text of PixelMenge::Bild has one there.
    for (const std::string& z : zeilen)
        s += z + "\n";
    return s;
}

// ---------------------------------------------------------------- widening

TEST(Verbreiterung, HalbeBreitenDerErstenZwanzigSchritte) {
    CQPixel_Drk::Verbreiterung v;
    std::vector<int64_t> breiten;
    for (int i = 0; i < 20; ++i) {
        v.Schritt();
        breiten.push_back(v.w);
    }
    // The half width grows by about 56/97 = 0.577 a step, rounded to the nearest whole number:
    // step 7 gives 4.04 and so 4, step 8 gives 4.62 and so 5, step 20 gives 11.55 and so 12.
    EXPECT_EQ(breiten, (std::vector<int64_t>{1, 1, 2, 2, 3, 3, 4, 5, 5, 6, 6, 7, 8, 8, 9, 9, 10,
                                             10, 11, 12}));
}

TEST(Verbreiterung, SprungGleichtSchrittFuerSchritt) {
    // A jump lands on the very state that single steps reach: the last one
    // with l <= lBis and w < wBis.
    constexpr int64_t kMax = 3000;
    // Entry n is the state after n single steps, entry 0 the untouched start. Both loops below use
    // it as their reference.
    std::vector<CQPixel_Drk::Verbreiterung> folge(1);
    for (int64_t i = 1; i <= kMax; ++i) {
        folge.push_back(folge.back());
        folge.back().Schritt();
    }
    // Comparing w alone would not do: after steps 1 and 2 it is 1 both times, yet the next step
    // leaves it at 1 in one case and raises it to 2 in the other. The whole state has to agree for
    // later steps to agree.
    auto gleich = [](const CQPixel_Drk::Verbreiterung& a, const CQPixel_Drk::Verbreiterung& b) {
        return a.f == b.f && a.g == b.g && a.j == b.j && a.t == b.t && a.w == b.w && a.l == b.l;
    };
    for (int64_t lBis = 0; lBis <= kMax; lBis += 7) {
        CQPixel_Drk::Verbreiterung v;
        // The width limit is out of reach here, so the step limit alone decides. With lBis = 0 the
        // start state must remain.
        v.Springe(lBis, INT64_MAX);
        ASSERT_TRUE(gleich(v, folge[static_cast<size_t>(lBis)])) << lBis;
    }
    for (int64_t wBis = 0; wBis <= 1700; wBis += 3) {
        CQPixel_Drk::Verbreiterung v;
        v.Springe(kMax, wBis);
        size_t n = 0;
        // The width limit is exclusive: for wBis = 3 the widths 1, 1, 2, 2, 3 stop the count at n
        // = 4. After 3000 steps the width is about 1732, above the largest limit tested, so the
        // width ends each jump before kMax does.
        while (n < kMax && folge[n + 1].w < wBis)
            ++n;
        ASSERT_TRUE(gleich(v, folge[n])) << wBis;
    }
    // Far ahead: 56 pixels of width in every 97 steps.
    CQPixel_Drk::Verbreiterung weit;
    // Nearly a billion steps, too many to take singly here. Step 8 has width 5, so the expected
    // width is 560000005.
    weit.Springe(8 + 97 * 10000000LL, INT64_MAX);
    EXPECT_EQ(weit.w, folge[8].w + 56 * 10000000LL);
}

// ---------------------------------------------------------------- upright

TEST_F(CQPixel_DrkTest, HoeheEinsIstSpitzeUndBasis) {
    EXPECT_TRUE(Senkrecht(10, 10, 1, 1, 5));
    EXPECT_EQ(Menge().Orte(), (PixelOrte{{10, 10}, {9, 11}, {10, 11}, {11, 11}}));
}

TEST_F(CQPixel_DrkTest, HoeheVierMitUndOhneFuellung) {
    // Below the apex the half widths are 1, 1, 2, 2, so rows 11 and 12 span columns 9 to 11 and
    // rows 13 and 14 span columns 8 to 12. The picture starts at column 7, row 10.
    EXPECT_TRUE(Senkrecht(10, 10, 4, 1, 5));
    PixelMenge gefuellt = Menge();
    EXPECT_EQ(gefuellt.Bild(7, 10, 7, 5), Bild({"...#...",
                                                "..###..",
                                                "..###..",
                                                ".#####.",
                                                ".#####."}));
    // Equal numbers mean that no pixel is drawn twice: the fill stays between the edges and leaves
    // the base row to the edge colour.
    EXPECT_EQ(gefuellt.Anzahl(), gefuellt.Orte().size());
    const sf::Color rand = maler->GibFarbe(kRand), fuell = maler->GibFarbe(5);
    EXPECT_EQ(gefuellt.Farbe(10, 11), fuell);
    EXPECT_EQ(gefuellt.Farbe(9, 12), rand);
    EXPECT_EQ(gefuellt.Farbe(9, 13), fuell);
    EXPECT_EQ(gefuellt.Farbe(10, 14), rand);

    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    EXPECT_TRUE(Senkrecht(10, 10, 4, 1, 3));  // index byte 3: no fill
    EXPECT_EQ(Menge().Bild(7, 10, 7, 5), Bild({"...#...",
                                               "..#.#..",
                                               "..#.#..",
                                               ".#...#.",
                                               ".#####."}));
}

TEST_F(CQPixel_DrkTest, JedeAndereRichtungZeigtNachUnten) {
    for (int32_t richtung : {3, 0, -1}) {
        // Without a fresh collection each picture would also show the markers of the earlier
        // directions.
        sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
        EXPECT_TRUE(Senkrecht(10, 10, 4, richtung, 3));
        EXPECT_EQ(Menge().Bild(7, 6, 7, 5), Bild({".#####.",
                                                  ".#...#.",
                                                  "..#.#..",
                                                  "..#.#..",
                                                  "...#..."}))
            << richtung;
    }
}

TEST_F(CQPixel_DrkTest, AmFensterrandErsetzteKanten) {
    // Edges left of the window stand in as column 0: the inside starts
    // right of it, the base runs from it.
    EXPECT_TRUE(Senkrecht(0, 0, 4, 1, 5));
    // In row 3 the edges belong at columns -2 and 2. The left one counts as column 0 without being
    // drawn, so the fill is column 1 alone and column 0 stays empty. The base in row 4 does
    // include column 0.
    EXPECT_EQ(Menge().Bild(0, 0, 4, 5), Bild({"#...",
                                              ".#..",
                                              ".#..",
                                              ".##.",
                                              "###."}));
}

TEST_F(CQPixel_DrkTest, RiesigeSenkrechteZeichnetNurSichtbareZeilen) {
    // The same marker seen through a tall window and through a short one
    // placed on its lower rows: the short one jumps over the rows above.
    Fenster(60, 900);
    ASSERT_TRUE(Senkrecht(30, 0, 1000, 1, 5));
    const PixelMenge ganz = Menge();
    Fenster(60, 300);
    // Apex and window are shifted by the same 600 rows, so rows 0 to 299 here must equal rows 600
    // to 899 of the tall picture. The base, at row 1000 of the tall picture, is outside both.
    ASSERT_TRUE(Senkrecht(30, -600, 1000, 1, 5));
    const PixelMenge unten = Menge();
    PixelOrte erwartet;
    for (const PixelOrt& p : ganz.Orte())
        if (p.second >= 600)
            erwartet.insert({p.first, p.second - 600});
    EXPECT_EQ(unten.Orte(), erwartet);
    EXPECT_EQ(unten.Anzahl(), unten.Orte().size());

    // Apex two billion rows away, height near 2^31: only visible rows, each
    // visible pixel once; the edges far outside stand in as columns 0 and
    // 19, the inside lies between them.
    Fenster(20, 20);
    ASSERT_TRUE(Senkrecht(10, -2000000000, INT_MAX, 1, 5));
    // This marker points down from far below and covers the same pixels as the first. Each fills
    // columns 1 to 18 in 20 rows, 360 pixels, hence 720 vertices on 360 places.
    ASSERT_TRUE(Senkrecht(10, 2000000000, INT_MAX, 7, 5));
    EXPECT_EQ(Menge().Anzahl(), 2u * 360u);
    EXPECT_EQ(Menge().Orte().size(), 360u);
    EXPECT_FALSE(Menge().Enthaelt(0, 5));
    EXPECT_TRUE(Menge().Enthaelt(1, 5) && Menge().Enthaelt(18, 5));
}

// ---------------------------------------------------------------- lying

TEST_F(CQPixel_DrkTest, LiegendesDreieckNachRechts) {
    EXPECT_TRUE(Waagrecht(10, 10, 4, 2, 5));
    const PixelMenge m = Menge();
    // The half height at the base is 2, the width after four steps, so the base in column 6 runs
    // from row 8 to row 12. The slanted edges are lines from its ends to the apex at (10, 10).
    EXPECT_EQ(m.Bild(6, 8, 5, 5), Bild({"##...",
                                        "####.",
                                        "#####",
                                        "####.",
                                        "##..."}));
    const sf::Color rand = maler->GibFarbe(kRand), fuell = maler->GibFarbe(5);
    EXPECT_EQ(m.Farbe(7, 9), fuell);
    EXPECT_EQ(m.Farbe(8, 9), rand);  // the slanted edge covers the inside
    EXPECT_EQ(m.Farbe(9, 10), fuell);
    EXPECT_EQ(m.Farbe(6, 10), rand);
    EXPECT_EQ(m.Farbe(7, 12), rand);
}

TEST_F(CQPixel_DrkTest, LiegendesDreieckNachLinksOhneFuellung) {
    // Fill index 0 leaves the inside empty, so only the base and the two slanted edges appear.
    EXPECT_TRUE(Waagrecht(5, 10, 4, 1, 0));
    EXPECT_EQ(Menge().Bild(5, 8, 5, 5), Bild({"...##",
                                              ".##.#",
                                              "#...#",
                                              ".##.#",
                                              "...##"}));
    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    EXPECT_TRUE(Waagrecht(5, 10, 0, 1, 5));  // no length: the apex alone
    EXPECT_EQ(Menge().Orte(), (PixelOrte{{5, 10}}));
}

TEST_F(CQPixel_DrkTest, RiesigesLiegendesZeichnetNurSichtbareZeilen) {
    Fenster(300, 700);
    ASSERT_TRUE(Waagrecht(250, 0, 1000, 2, 5));
    const PixelMenge ganz = Menge();
    Fenster(300, 200);
    ASSERT_TRUE(Waagrecht(250, -500, 1000, 2, 5));
    PixelOrte erwartet;
    for (const PixelOrt& p : ganz.Orte())
        if (p.second >= 500)
            erwartet.insert({p.first, p.second - 500});
    EXPECT_EQ(Menge().Orte(), erwartet);

    Fenster(20, 20);
    ASSERT_TRUE(Waagrecht(2000000000, 10, INT_MAX, 2, 5));
    // This marker ends roughly 760 million rows above the window, and its upper corner would be
    // near row -3.24 billion, beyond the 32-bit range. The first marker, by contrast, has the
    // whole window inside it.
    ASSERT_TRUE(Waagrecht(-2000000000, -2000000000, INT_MAX, 1, 5));
    EXPECT_LE(Menge().Anzahl(), 3u * 400u);
}

// ---------------------------------------------------------------- general triangles

// The fill as the line level's unclipped span lists give it, for checking
// the fill that keeps only the visible rows.
class VolleFuellung {
public:
    // Keeps only a reference, so the painter has to outlive this object.
    explicit VolleFuellung(CQMalenSfml& maler) : maler_(maler) {}
    bool Fuelle(CQDrawSfmlDrawCollection* s, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                int32_t x3, int32_t y3, uint8_t farbe) {
        const int32_t xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
        // Any two equal corners end the fill before a line is traced. The index modulo 3 also
        // pairs the last corner with the first.
        for (int i = 0; i < 3; ++i)
            if (xs[i] == xs[(i + 1) % 3] && ys[i] == ys[(i + 1) % 3])
                return false;
        // Picks the topmost corner. The comparisons are strict, so on equal rows corner 1 wins
        // over 2, and both win over 0. This order settles which sides form the long and the short
        // edges, and with them the result.
        int t = 1;
        if (ys[2] < ys[t]) t = 2;
        if (ys[0] < ys[t]) t = 0;
        const int b = (t + 1) % 3, a = (t + 2) % 3;
        // The lower of the other two corners ends the long edge. For (0, 0), (10, 0), (0, 10) the
        // top is corner 1 and the long edge runs to corner 2. Corner 0 is the middle, so the upper
        // short edge is flat.
        const int unten = ys[b] < ys[a] ? a : b, mitte = ys[b] < ys[a] ? b : a;
        CQSpannListe lang, oben, unter;
        maler_.Linie(s, &lang, xs[t], ys[t], xs[unten], ys[unten], farbe, 0);
        maler_.Linie(s, &oben, xs[t], ys[t], xs[mitte], ys[mitte], farbe, 0);
        maler_.Linie(s, &unter, xs[mitte], ys[mitte], xs[unten], ys[unten], farbe, 0);
        // The result of the upper pair is dropped and that of the lower pair returned. With a flat
        // bottom the lower short edge has a single row, for which the call gives false although
        // the upper pair has filled the triangle.
        maler_.FuelleZwischenKanten(s, lang, oben, farbe);
        return maler_.FuelleZwischenKanten(s, lang, unter, farbe);
    }

private:
    CQMalenSfml& maler_;
};

TEST_F(CQPixel_DrkTest, FuellungGleichtDerAusVollenSpannListen) {
    VolleFuellung voll(*maler);
    // The fixed seed repeats the same triangles on each run with one standard library. The
    // distribution's algorithm is left open by the standard, so another library may produce
    // others.
    std::mt19937 zufall(4711);
    for (int32_t weite : {12, 40, 200000}) {
        // The range is centred on 10, the middle of the 20 x 20 window, so triangles cross its
        // borders on all sides.
        std::uniform_int_distribution<int32_t> wert(-weite, weite + 20);
        // Far fewer rounds for the wide range, because the reference stores spans for hundreds of
        // thousands of rows per edge.
        for (int i = 0; i < (weite > 1000 ? 20 : 1500); ++i) {
            int32_t k[6];
            for (int32_t& w : k)
                w = wert(zufall);
            if (i % 5 == 0)
                k[3] = k[1];  // a flat side
            SCOPED_TRACE(testing::Message() << k[0] << "," << k[1] << " " << k[2] << "," << k[3]
                                            << " " << k[4] << "," << k[5]);
            CQDrawSfmlDrawCollection a, b;
            const bool ea = maler->FuelleDreiEck(&a, k[0], k[1], k[2], k[3], k[4], k[5], 6);
            const bool eb = voll.Fuelle(&b, k[0], k[1], k[2], k[3], k[4], k[5], 6);
            ASSERT_EQ(ea, eb);
            // The same pixels; rows may come in another order.
            std::vector<PixelOrt> pa = PixelMenge(a).Folge(), pb = PixelMenge(b).Folge();
            // Sorted lists rather than sets, so a pixel drawn twice by one fill has to be drawn
            // twice by the other.
            std::sort(pa.begin(), pa.end());
            std::sort(pb.begin(), pb.end());
            ASSERT_EQ(pa, pb);
        }
    }
}

TEST_F(CQPixel_DrkTest, RiesigesDreieckNurSichtbareZeilen) {
    // The result is that of the lower edge pair: false for a flat bottom,
    // which is filled all the same.
    struct Fall { int32_t x1, y1, x2, y2, x3, y3; bool ergebnis; };
    // In the third case the middle corner is in row 1, so the upper and the lower half meet inside
    // the window. The differences reach 4294967295 in the last two cases, more than 32-bit signed
    // arithmetic can hold.
    for (const Fall& f : {Fall{-2000000000, -2000000000, 2000000000, -1999999999, 0, 2000000000, true},
                          Fall{INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, INT_MIN, false},
                          Fall{INT_MAX, INT_MIN, INT_MIN, 1, INT_MAX, INT_MAX, true}}) {
        SCOPED_TRACE(f.x1);
        sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
        EXPECT_EQ(maler->FuelleDreiEck(sammlung.get(), f.x1, f.y1, f.x2, f.y2, f.x3, f.y3, 6),
                  f.ergebnis);
        const PixelMenge m = Menge();
        EXPECT_EQ(m.Orte().size(), 400u);  // the whole window, each pixel at most twice
        EXPECT_LE(m.Anzahl(), 800u);
    }
    // An edge through the window from far away.
    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    // The long side is the diagonal x = y, so row n holds columns 0 to n. The bottom is flat,
    // hence false.
    EXPECT_FALSE(maler->FuelleDreiEck(sammlung.get(), -2000000000, -2000000000, 2000000000,
                                      2000000000, -2000000000, 2000000000, 6));
    EXPECT_EQ(Menge().Bild(0, 0, 4, 4), Bild({"#...",
                                              "##..",
                                              "###.",
                                              "####"}));
    EXPECT_EQ(Menge().Anzahl(), 210u);  // 1 + 2 + ... + 20
}

TEST_F(CQPixel_DrkTest, GleicheFarbenFuellenOhneKanten) {
    CQDrawSfmlDrawCollection nurFuellung;
    ASSERT_TRUE(maler->FuelleDreiEck(&nurFuellung, 0, 0, 10, 0, 0, 10, 7));
    EXPECT_TRUE(maler->DreiEck(sammlung.get(), 0, 0, 10, 0, 0, 10, 7, 7, 0));
    // Folge compares the drawing order and repeats as well, so equal line and fill colours must
    // add nothing to the plain fill.
    EXPECT_EQ(Menge().Folge(), PixelMenge(nurFuellung).Folge());
    EXPECT_EQ(Menge().Bild(0, 0, 4, 3), Bild({"####", "####", "####"}));
}

TEST_F(CQPixel_DrkTest, KantenInDerLinienFarbe) {
    // No fill: the three edges, as three lines.
    EXPECT_TRUE(maler->DreiEck(sammlung.get(), 2, 2, 12, 2, 2, 12, kRand, 0, 0));
    CQDrawSfmlDrawCollection linien;
    maler->Linie(&linien, nullptr, 2, 2, 12, 2, kRand, 0);
    maler->Linie(&linien, nullptr, 12, 2, 2, 12, kRand, 0);
    maler->Linie(&linien, nullptr, 2, 12, 2, 2, kRand, 0);
    // Compared as places, since neighbouring edges share a corner and the number of vertices there
    // is not what matters.
    EXPECT_EQ(Menge().Orte(), PixelMenge(linien).Orte());
    EXPECT_FALSE(Menge().Enthaelt(4, 4));

    // Fill and edges: the edges on top. The last edge lies outside: false.
    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    // The last edge runs down column -5. Its failure decides the result even though the fill and
    // parts of the other edges are visible.
    EXPECT_FALSE(maler->DreiEck(sammlung.get(), -5, 0, 10, 0, -5, 15, kRand, 6, 0));
    EXPECT_EQ(Menge().Farbe(0, 0), maler->GibFarbe(kRand));
    EXPECT_EQ(Menge().Farbe(1, 1), maler->GibFarbe(6));
}

TEST_F(CQPixel_DrkTest, ZusammenfallendeEckenFuellenNicht) {
    EXPECT_FALSE(maler->FuelleDreiEck(sammlung.get(), 3, 3, 10, 15, 3, 3, 6));
    EXPECT_EQ(Menge().Anzahl(), 0u);
    // DreiEck still draws the edges when the colours differ.
    EXPECT_TRUE(maler->DreiEck(sammlung.get(), 3, 3, 10, 15, 3, 3, kRand, 6, 0));
    EXPECT_GT(Menge().Anzahl(), 0u);
}

TEST_F(CQPixel_DrkTest, FuelleZeileOrdnetUndKlippt) {
    // FuelleZeile takes the two ends by reference and writes them back: 30 and -5 are first put in
    // order as -5 to 30, then cut to 0 to 19.
    int32_t erste = 30, letzte = -5;
    EXPECT_TRUE(maler->FuelleZeile(sammlung.get(), 4, erste, letzte, 6));
    EXPECT_EQ(erste, 0);
    EXPECT_EQ(letzte, 19);
    EXPECT_EQ(Menge().Anzahl(), 20u);
    EXPECT_TRUE(Menge().Enthaelt(0, 4) && Menge().Enthaelt(19, 4));

    struct Fall { int32_t zeile, erste, letzte; };
    for (const Fall& f : {Fall{-1, 0, 5}, Fall{20, 0, 5}, Fall{3, 20, 40}, Fall{3, -9, -1},
                          Fall{INT_MIN, INT_MIN, INT_MAX}}) {
        // Copies, because the call may change its arguments and the case is const.
        int32_t a = f.erste, b = f.letzte;
        EXPECT_FALSE(maler->FuelleZeile(sammlung.get(), f.zeile, a, b, 6)) << f.zeile;
    }
    EXPECT_EQ(Menge().Anzahl(), 20u);
}

TEST_F(CQPixel_DrkTest, FuelleZwischenKantenRichtetDieListenAus) {
    // Long edge drawn upwards (rows falling), short edge downwards: the short
    // list's first row meets the long list's last.
    const CQSpannListe lang = {{5, 0, 0}, {4, 1, 1}, {3, 2, 2}, {2, 3, 3}};
    const CQSpannListe kurz = {{2, 8, 8}, {3, 9, 9}};
    EXPECT_TRUE(maler->FuelleZwischenKanten(sammlung.get(), lang, kurz, 6));
    EXPECT_EQ(Menge().Bild(0, 2, 10, 2), Bild({"...######.", "..########"}));

    sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    EXPECT_FALSE(maler->FuelleZwischenKanten(sammlung.get(), lang, {{2, 8, 8}}, 6));
    EXPECT_FALSE(maler->FuelleZwischenKanten(sammlung.get(), lang, {}, 6));
    // A long list shorter than the short one ends the walk.
    EXPECT_TRUE(maler->FuelleZwischenKanten(sammlung.get(), {{2, 0, 0}}, kurz, 6));
    // Only row 2, columns 0 to 8, from the last call. The two calls that gave false drew nothing,
    // and row 3 is missing because the long list had ended.
    EXPECT_EQ(Menge().Anzahl(), 9u);
}

TEST(CQPixel_DrkOhneFenster, ZeichnetNichtsUndGibtFalsch) {
    CQMalenSfml maler(nullptr, true);
    CQDrawSfmlDrawCollection sammlung;
    int32_t a = 0, b = 5;
    EXPECT_FALSE(maler.RichtungsDreiEckSenkrecht(&sammlung, 5, 5, 3, 1, kRand, 5));
    EXPECT_FALSE(maler.RichtungsDreiEckWaagrecht(&sammlung, 5, 5, 3, 2, kRand, 5));
    EXPECT_FALSE(maler.DreiEck(&sammlung, 0, 0, 5, 0, 0, 5, kRand, 6, 0));
    EXPECT_FALSE(maler.FuelleDreiEck(&sammlung, 0, 0, 5, 0, 0, 5, 6));
    EXPECT_FALSE(maler.FuelleZeile(&sammlung, 0, a, b, 6));
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
}

}  // namespace
