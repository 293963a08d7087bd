/*
 * Checks how PLinieUmriss and PLinie of the painter turn a sequence of points into pixels for the
 * modes 0 to 8. Folge supplies the input points; the fixture's Male runs a painter call on a fresh
 * collection and reads the vertices back in order. The tests mostly compare that list with a
 * reference built from lower calls such as Linie, FuelleDreiEck, ZeichneRechtEck or ZeichneKreis,
 * so they test which of those calls are made and in which order, not how a single line or circle
 * looks. Male also leaves the colours of its latest run in letzteFarben, which the next run
 * replaces. The failure tests call the painter directly and count what was appended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "base/CQPunkt.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/PixelMenge.h"

namespace {

constexpr uint8_t kFarbe = 9;
constexpr uint8_t kFuellung = 12;
// As a fill colour this value means no fill: PLinie then gives the same vertices as PLinieUmriss
// in each of the modes 0 to 8.
constexpr uint8_t kKeineFarbe = 3;
constexpr uint8_t kStil = 2;

struct Ecke {
    int32_t x, y;
};
struct Seg {
    int32_t x1, y1, x2, y2;
};

// A point sequence that owns its points.
class Folge {
public:
    Folge() = default;
    // Integer corners become points with radius 0, which matters only in mode 8, where radius 0
    // selects the symbol.
    Folge(std::initializer_list<Ecke> ecken) {
        for (const Ecke& e : ecken)
            Add(e.x, e.y);
    }
    // Returns the stored point so that a test can still change it, as the one that overwrites ix
    // does. The reference stays valid when more points are added, because each point has its own
    // heap block and a growing vector moves only the unique_ptr.
    CQPunkt& Add(double x, double y, double radius = 0.0) {
        punkte.push_back(std::make_unique<CQPunkt>(x, y));
        punkte.back()->SetzeRadius(radius);
        folge.push_back(punkte.back().get());
        return *punkte.back();
    }
    // Adds an entry without a point behind it, so folge may be longer than punkte and indexes of
    // the two need not match.
    void AddNull() { folge.push_back(nullptr); }
    // The pointer lives as long as this object. A temporary such as Punkt(...).Zeiger() is fine as
    // a call argument, since the temporary lasts until the end of the full expression, but the
    // pointer must not be kept.
    const CQPunktFolge* Zeiger() const { return &folge; }

private:
    std::vector<std::unique_ptr<CQPunkt>> punkte;
    // Raw pointers into punkte, in drawing order, mixed with nulls. The unique_ptr vector makes
    // the class move-only, so no copy can end up pointing into another object's points.
    CQPunktFolge folge;
};

class CQPixel_PolTest : public MalerTest {
protected:
    void SetUp() override {
        // The size fixes numbers used further down: 40 * 40 = 1600 pixels is a fully covered
        // window, and the centre lies near (20, 20).
        MalerAuf(40, 40);
    }

    // The vertices one painter call appends, in order.
    std::vector<PixelOrt> Male(const std::function<bool(CQDrawSfmlDrawCollection*)>& ruf,
                               bool* ergebnis = nullptr) {
        // A new collection for each call, so the list holds the vertices of this call alone and
        // two runs can be compared directly.
        CQDrawSfmlDrawCollection sammlung;
        const bool gezeichnet = ruf(&sammlung);
        if (ergebnis)
            *ergebnis = gezeichnet;
        PixelMenge menge(sammlung);
        // Overwritten by every run, including the one that builds a reference. A test that looks
        // at the colours has to make the call of interest its last one.
        letzteFarben = menge.Farben();
        return menge.Folge();
    }

    std::vector<PixelOrt> Umriss(int32_t modus, const Folge& f, uint8_t stil = 0,
                                 bool* ergebnis = nullptr) {
        return Male(
            [&](CQDrawSfmlDrawCollection* s) {
                return maler->PLinieUmriss(s, modus, f.Zeiger(), kFarbe, stil);
            },
            ergebnis);
    }
    std::vector<PixelOrt> Gefuellt(int32_t modus, const Folge& f, uint8_t farbe = kFarbe,
                                   uint8_t fuellung = kFuellung, uint8_t stil = 0,
                                   bool* ergebnis = nullptr) {
        return Male(
            [&](CQDrawSfmlDrawCollection* s) {
                return maler->PLinie(s, modus, f.Zeiger(), farbe, fuellung, stil);
            },
            ergebnis);
    }

    // Reference: the same segments drawn one by one by the line level.
    void Strecken(CQDrawSfmlDrawCollection* s, const std::vector<Seg>& segs, uint8_t farbe,
                  uint8_t stil) {
        // Segments are drawn in list order and from their first to their second end. The results
        // of the single lines are dropped here; tests that care about the return value ask the
        // painter call itself.
        for (const Seg& g : segs)
            maler->Linie(s, nullptr, g.x1, g.y1, g.x2, g.y2, farbe, stil);
    }
    std::vector<PixelOrt> NurStrecken(const std::vector<Seg>& segs, uint8_t stil = 0) {
        return Male([&](CQDrawSfmlDrawCollection* s) {
            Strecken(s, segs, kFarbe, stil);
            // Only the vertices of the reference matter, so the result is a constant.
            return true;
        });
    }


    std::vector<sf::Color> letzteFarben;
};

const Folge& Quadrat() {
    // Built once on first use and shared by reference, because a Folge cannot be copied. It is
    // const, so no test can change it for the others.
    static const Folge f{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    return f;
}

// --- outlines -------------------------------------------------------------

struct UmrissFall {
    // Becomes the suffix of the test name, so it has to be unique in the list and made of letters
    // and digits.
    const char* name;
    int32_t modus;
    std::vector<Ecke> ecken;
    // May be empty: then nothing may be drawn, yet the call still has to return true, because the
    // sequence has a point and no segment failed. A sequence without points gives false instead.
    std::vector<Seg> strecken;
};

class UmrissModi : public CQPixel_PolTest, public ::testing::WithParamInterface<UmrissFall> {};

TEST_P(UmrissModi, ZeichnetDieStreckenDesModusInDieserFolge) {
    const UmrissFall& fall = GetParam();
    Folge f;
    for (const Ecke& e : fall.ecken)
        f.Add(e.x, e.y);
    bool ergebnis = false;
    // The lists are compared as sequences, not as sets. A segment that is missing, doubled or
    // drawn in another order makes them differ, even if the same pixels are covered in the end.
    const std::vector<PixelOrt> gemalt = Umriss(fall.modus, f, 0, &ergebnis);
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(gemalt, NurStrecken(fall.strecken));
    for (const sf::Color& c : letzteFarben)
        EXPECT_EQ(c, Farbe(kFarbe));
}

const std::vector<Ecke> kQuadrat{{10, 10}, {20, 10}, {20, 20}, {10, 20}};

// With points numbered from 0, a strip (mode 2) draws 0-1, then each i to i + 2, then the last
// edge: four points give 0-1, 0-2, 1-3, 2-3, and two points give 0-1 twice. The fan (mode 1)
// starts at point 1 and leaves out the edges to the centre. Modes 3, 4, 5 and 7 take groups of 3,
// 2, 4 and 2 points and ignore an incomplete last group, so five points in mode 3 give one
// triangle.
INSTANTIATE_TEST_SUITE_P(
    Modi, UmrissModi,
    ::testing::Values(
        UmrissFall{"Polylinie", 0, kQuadrat,
                   {{10, 10, 20, 10}, {20, 10, 20, 20}, {20, 20, 10, 20}}},
        UmrissFall{"FaecherNurRand", 1, kQuadrat, {{20, 10, 20, 20}, {20, 20, 10, 20}}},
        UmrissFall{"Streifen", 2, kQuadrat,
                   {{10, 10, 20, 10}, {10, 10, 20, 20}, {20, 10, 10, 20}, {20, 20, 10, 20}}},
        UmrissFall{"StreifenZweiPunkteZweimal", 2, {{10, 10}, {20, 10}},
                   {{10, 10, 20, 10}, {10, 10, 20, 10}}},
        UmrissFall{"DreiEckeRestIgnoriert", 3, {{5, 5}, {25, 5}, {15, 25}, {30, 30}, {35, 30}},
                   {{5, 5, 25, 5}, {25, 5, 15, 25}, {15, 25, 5, 5}}},
        UmrissFall{"FlachesRechtEck", 4, {{10, 10}, {20, 10}},
                   {{10, 10, 20, 10}, {20, 10, 20, 10}, {20, 10, 10, 10}, {10, 10, 10, 10}}},
        UmrissFall{"RechtEckAusEckPaar", 4, {{5, 6}, {15, 30}, {1, 1}},
                   {{5, 6, 15, 6}, {15, 6, 15, 30}, {15, 30, 5, 30}, {5, 30, 5, 6}}},
        UmrissFall{"VierEck", 5, {{10, 10}, {30, 12}, {28, 30}, {8, 25}, {1, 1}},
                   {{10, 10, 30, 12}, {30, 12, 28, 30}, {28, 30, 8, 25}, {8, 25, 10, 10}}},
        UmrissFall{"Stern", 6, kQuadrat,
                   {{10, 10, 20, 10}, {10, 10, 20, 20}, {10, 10, 10, 20}}},
        UmrissFall{"Strecken", 7, kQuadrat, {{10, 10, 20, 10}, {20, 20, 10, 20}}},
        UmrissFall{"StreckenUngeradeAnzahl", 7, {{1, 1}, {9, 3}, {30, 30}}, {{1, 1, 9, 3}}},
        UmrissFall{"ZuWenigePunkteFaecher", 1, {{1, 1}, {9, 3}}, {}},
        UmrissFall{"EinPunktPolylinie", 0, {{5, 5}}, {}},
        UmrissFall{"EinPunktStern", 6, {{5, 5}}, {}},
        UmrissFall{"KeinDreiEck", 3, {{5, 5}, {9, 9}}, {}},
        UmrissFall{"KeinVierEck", 5, {{5, 5}, {9, 9}, {1, 7}}, {}}),
    [](const ::testing::TestParamInfo<UmrissFall>& info) { return info.param.name; });

TEST_F(CQPixel_PolTest, UmrissMitStilStrichelt) {
    EXPECT_EQ(Umriss(0, Quadrat(), kStil), NurStrecken({{10, 10, 20, 10},
                                                        {20, 10, 20, 20},
                                                        {20, 20, 10, 20}},
                                                       kStil));
    // Without this, the check above would also pass if the style were ignored on both sides.
    EXPECT_NE(Umriss(0, Quadrat(), kStil), Umriss(0, Quadrat(), 0));
}

TEST_F(CQPixel_PolTest, RechtEckEckenAusDenGerundetenRealwerten) {
    // E = (B.x, A.y) and F = (A.x, B.y) round from the reals, (20.6, 5.4) ->
    // (21, 5), even where B's own integer copy says otherwise.
    Folge f;
    f.Add(5.4, 5.4);
    // Rounding 20.6 gives 21, and the copy is then forced to 30. The two sources can now be told
    // apart: the segments reach B at x = 30, while the derived corner E stays at x = 21.
    f.Add(20.6, 15.6).ix = 30;
    EXPECT_EQ(Umriss(4, f), NurStrecken({{5, 5, 21, 5}, {21, 5, 30, 16}, {30, 16, 5, 16},
                                         {5, 16, 5, 5}}));
}

TEST_F(CQPixel_PolTest, ErgebnisIstDasDerLetztenStrecke) {
    bool ergebnis = true;
    Folge aussen{{10, 10}, {20, 10}, {-50, -50}, {-60, -40}};
    // The third segment, (-50, -50) to (-60, -40), lies wholly outside the window. It adds no
    // vertex and its false becomes the result, although two segments before it were drawn.
    EXPECT_EQ(Umriss(0, aussen, 0, &ergebnis),
              NurStrecken({{10, 10, 20, 10}, {20, 10, -50, -50}}));
    EXPECT_FALSE(ergebnis);

    // The reverse order: the first segment is outside, the second runs into the window at (10,
    // 10), so the result is true.
    Folge innen{{-50, -50}, {-60, -40}, {10, 10}};
    Umriss(0, innen, 0, &ergebnis);
    EXPECT_TRUE(ergebnis);
}

TEST_F(CQPixel_PolTest, NullEintraegeWerdenUebergangen) {
    Folge f;
    f.AddNull();
    f.Add(10, 10);
    f.AddNull();
    f.Add(20, 10);
    f.Add(20, 20);
    f.AddNull();
    // Pairs are formed after the nulls are dropped: the three real points give the pair (10,
    // 10)-(20, 10), and (20, 20) is left over. Counting a null as a partner would lose that
    // segment.
    EXPECT_EQ(Umriss(7, f), NurStrecken({{10, 10, 20, 10}}));
    EXPECT_EQ(Gefuellt(3, f), Gefuellt(3, Folge{{10, 10}, {20, 10}, {20, 20}}));

    // A sequence of nulls alone counts as empty and gives false, unlike a sequence with one real
    // point, which gives true without drawing.
    Folge nurNull;
    nurNull.AddNull();
    bool ergebnis = true;
    EXPECT_TRUE(Umriss(0, nurNull, 0, &ergebnis).empty());
    EXPECT_FALSE(ergebnis);
}

// --- failures -------------------------------------------------------------

TEST_F(CQPixel_PolTest, FehlendeFolgeUnbekannterModusOhneFenster) {
    CQDrawSfmlDrawCollection s;
    const Folge leer;
    // PLinie is not asked about the empty sequence here, since with a fill colour it answers true
    // in modes 3 and 8; the next test covers that.
    for (int32_t modus : {0, 3, 8}) {
        EXPECT_FALSE(maler->PLinieUmriss(&s, modus, nullptr, kFarbe, 0));
        EXPECT_FALSE(maler->PLinie(&s, modus, nullptr, kFarbe, kFuellung, 0));
        EXPECT_FALSE(maler->PLinieUmriss(&s, modus, leer.Zeiger(), kFarbe, 0)) << modus;
    }
    for (int32_t modus : {9, -1, 100, std::numeric_limits<int32_t>::min()}) {
        EXPECT_FALSE(maler->PLinieUmriss(&s, modus, Quadrat().Zeiger(), kFarbe, 0));
        EXPECT_FALSE(maler->PLinie(&s, modus, Quadrat().Zeiger(), kFarbe, kFuellung, 0));
        // With no fill colour PLinie takes the outline path, so the unknown mode has to be refused
        // there too.
        EXPECT_FALSE(maler->PLinie(&s, modus, Quadrat().Zeiger(), kFarbe, kKeineFarbe, 0));
    }
    CQMalenSfml ohneFenster(nullptr, true);
    for (int32_t modus = 0; modus <= 8; ++modus) {
        EXPECT_FALSE(ohneFenster.PLinieUmriss(&s, modus, Quadrat().Zeiger(), kFarbe, 0));
        EXPECT_FALSE(ohneFenster.PLinie(&s, modus, Quadrat().Zeiger(), kFarbe, kFuellung, 0));
    }
    // One collection served all the calls above, so a single stray vertex from any of them would
    // show here.
    EXPECT_EQ(PixelMenge(s).Anzahl(), 0u);
}

TEST_F(CQPixel_PolTest, LeereFolgeGefuellt) {
    // Where the outline pass decides, an empty sequence gives false; the
    // modes without outline pass made no call and give true.
    const Folge leer;
    CQDrawSfmlDrawCollection s;
    for (int32_t modus : {0, 1, 2, 6, 7})
        EXPECT_FALSE(maler->PLinie(&s, modus, leer.Zeiger(), kFarbe, kFuellung, 0)) << modus;
    for (int32_t modus : {3, 4, 5, 8})
        EXPECT_TRUE(maler->PLinie(&s, modus, leer.Zeiger(), kFarbe, kFuellung, 0)) << modus;
    // The same mode 3 gives true above with a fill colour. Without one, the outline pass decides
    // the result, and for an empty sequence that is false.
    EXPECT_FALSE(maler->PLinie(&s, 3, leer.Zeiger(), kFarbe, kKeineFarbe, 0));
    EXPECT_EQ(PixelMenge(s).Anzahl(), 0u);
}

// --- fills ----------------------------------------------------------------

TEST_F(CQPixel_PolTest, OhneFlaecheOderOhneFuellfarbeNurDerUmriss) {
    // Polyline, star and separate segments enclose no area, so even a real fill colour changes
    // nothing, and the style still applies.
    for (int32_t modus : {0, 6, 7})
        EXPECT_EQ(Gefuellt(modus, Quadrat(), kFarbe, kFuellung, kStil),
                  Umriss(modus, Quadrat(), kStil))
            << modus;
    for (int32_t modus = 0; modus <= 8; ++modus)
        EXPECT_EQ(Gefuellt(modus, Quadrat(), kFarbe, kKeineFarbe, kStil),
                  Umriss(modus, Quadrat(), kStil))
            << modus;
}

TEST_F(CQPixel_PolTest, FaecherUndStreifenErstDreieckeDannUmriss) {
    // A fan keeps point 0 in every triangle: (0, 1, 2), then (0, 2, 3). The strip further down
    // moves on by one point each time: (0, 1, 2), then (1, 2, 3).
    const std::vector<PixelOrt> faecher = Male([&](CQDrawSfmlDrawCollection* s) {
        maler->FuelleDreiEck(s, 10, 10, 20, 10, 20, 20, kFuellung);
        maler->FuelleDreiEck(s, 10, 10, 20, 20, 10, 20, kFuellung);
        Strecken(s, {{20, 10, 20, 20}, {20, 20, 10, 20}}, kFarbe, kStil);
        return true;
    });
    // Guards the comparison below: two empty lists would be equal as well.
    ASSERT_FALSE(faecher.empty());
    EXPECT_EQ(Gefuellt(1, Quadrat(), kFarbe, kFuellung, kStil), faecher);
    // Fill vertices come first and outline vertices last, so the edges are not covered by a
    // triangle appended after them.
    EXPECT_EQ(letzteFarben.front(), Farbe(kFuellung));
    EXPECT_EQ(letzteFarben.back(), Farbe(kFarbe));

    const std::vector<PixelOrt> streifen = Male([&](CQDrawSfmlDrawCollection* s) {
        maler->FuelleDreiEck(s, 10, 10, 20, 10, 20, 20, kFuellung);
        maler->FuelleDreiEck(s, 20, 10, 20, 20, 10, 20, kFuellung);
        Strecken(s, {{10, 10, 20, 10}, {10, 10, 20, 20}, {20, 10, 10, 20}, {20, 20, 10, 20}},
                 kFarbe, 0);
        return true;
    });
    EXPECT_EQ(Gefuellt(2, Quadrat()), streifen);

    // Two points: no triangle, only the outline.
    const Folge zwei{{10, 10}, {20, 10}};
    EXPECT_EQ(Gefuellt(1, zwei), Umriss(1, zwei));
    EXPECT_EQ(Gefuellt(2, zwei), Umriss(2, zwei));
}

TEST_F(CQPixel_PolTest, GetrennteDreieckeKantenNurBeiAndererFarbeUndDurchgezogen) {
    const Folge f{{5, 5}, {25, 5}, {15, 25}, {30, 30}, {35, 30}};
    const std::vector<PixelOrt> mitKanten = Male([&](CQDrawSfmlDrawCollection* s) {
        maler->FuelleDreiEck(s, 5, 5, 25, 5, 15, 25, kFuellung);
        Strecken(s, {{5, 5, 25, 5}, {25, 5, 15, 25}, {15, 25, 5, 5}}, kFarbe, 0);
        return true;
    });
    bool ergebnis = false;
    // The call passes kStil, but the reference edges are solid: filled mode 3 ignores the style,
    // whereas modes 1 and 2 pass it on to their outline.
    EXPECT_EQ(Gefuellt(3, f, kFarbe, kFuellung, kStil, &ergebnis), mitKanten);
    EXPECT_TRUE(ergebnis);

    const std::vector<PixelOrt> ohneKanten = Male([&](CQDrawSfmlDrawCollection* s) {
        return maler->FuelleDreiEck(s, 5, 5, 25, 5, 15, 25, kFuellung);
    });
    // Outline and fill colour are equal, so the edges are left out and the triangle's own result
    // is returned.
    EXPECT_EQ(Gefuellt(3, f, kFuellung, kFuellung, kStil), ohneKanten);
    for (const sf::Color& c : letzteFarben)
        EXPECT_EQ(c, Farbe(kFuellung));

    // A degenerate triangle drawn with the fill colour alone: the fill's false.
    const Folge flach{{5, 5}, {5, 5}, {15, 25}};
    Gefuellt(3, flach, kFuellung, kFuellung, 0, &ergebnis);
    EXPECT_FALSE(ergebnis);
}

TEST_F(CQPixel_PolTest, RechtEckeUndVierEckeUeberDieRechtEckEbene) {
    // Two pairs make two rectangles and the fifth point is ignored. The second pair runs from the
    // larger to the smaller corner, and the points are handed on in that order. Unlike filled mode
    // 3, the style is passed along.
    const Folge paare{{5, 5}, {15, 12}, {30, 35}, {20, 25}, {1, 1}};
    const std::vector<PixelOrt> rechtEcke = Male([&](CQDrawSfmlDrawCollection* s) {
        maler->ZeichneRechtEck(s, 5, 5, 15, 12, kFarbe, kFuellung, 0, 0, kStil);
        return maler->ZeichneRechtEck(s, 30, 35, 20, 25, kFarbe, kFuellung, 0, 0, kStil);
    });
    ASSERT_FALSE(rechtEcke.empty());
    EXPECT_EQ(Gefuellt(4, paare, kFarbe, kFuellung, kStil), rechtEcke);

    // A quadrilateral is filled as the rectangle of its first and third point.
    const Folge vier{{10, 10}, {30, 12}, {28, 30}, {8, 25}, {1, 1}, {2, 2}};
    // Points 2 and 4, (30, 12) and (8, 25), have no influence on the result, and the two points
    // after the first group of four are ignored.
    const std::vector<PixelOrt> viereck = Male([&](CQDrawSfmlDrawCollection* s) {
        return maler->ZeichneRechtEck(s, 10, 10, 28, 30, kFarbe, kFuellung, 0, 0, 0);
    });
    ASSERT_FALSE(viereck.empty());
    EXPECT_EQ(Gefuellt(5, vier), viereck);

    // A flat rectangle is never drawn: the rectangle level's false.
    bool ergebnis = true;
    // The outline call draws four segments for the same two points; with a fill colour nothing is
    // drawn.
    EXPECT_TRUE(Gefuellt(4, Folge{{10, 10}, {20, 10}}, kFarbe, kFuellung, 0, &ergebnis).empty());
    EXPECT_FALSE(ergebnis);
}

// --- mode 8: one circle per point ------------------------------------------

class KreisModus : public CQPixel_PolTest {
protected:
    // Returning the object by value keeps its pointers valid, since a move hands over the heap
    // blocks and leaves the points where they are.
    Folge Punkt(double x, double y, double radius) {
        Folge f;
        f.Add(x, y, radius);
        return f;
    }
};

TEST_F(KreisModus, RadiusWirdAbgeschnitten) {
    // 2.6 becomes 2, where rounding would give 3. With a style, the same radius goes to
    // ZeichneKreisMitStil instead.
    EXPECT_EQ(Umriss(8, Punkt(20, 20, 2.6)), Male([&](CQDrawSfmlDrawCollection* s) {
                  return maler->ZeichneKreis(s, 20, 20, 2, kFarbe);
              }));
    EXPECT_EQ(Umriss(8, Punkt(20, 20, 2.6), kStil), Male([&](CQDrawSfmlDrawCollection* s) {
                  return maler->ZeichneKreisMitStil(s, 20, 20, 2, kFarbe, kStil);
              }));
    // Radius 0.4: a circle of radius 0, which draws nothing.
    bool ergebnis = true;
    EXPECT_TRUE(Umriss(8, Punkt(20, 20, 0.4), 0, &ergebnis).empty());
    EXPECT_FALSE(ergebnis);
}

TEST_F(KreisModus, RadiusNullIstDasVierNachbarnSymbol) {
    const std::vector<PixelOrt> symbol = Male([&](CQDrawSfmlDrawCollection* s) {
        return maler->ZeichneSymbol(s, 9, 20, 20, kFarbe);
    });
    ASSERT_FALSE(symbol.empty());
    // The symbol belongs to a radius of exactly 0. A radius of 0.4 also truncates to 0 but draws
    // nothing, so the check for zero has to look at the real value before truncation.
    EXPECT_EQ(Umriss(8, Punkt(20, 20, 0.0)), symbol);
    EXPECT_EQ(Gefuellt(8, Punkt(20, 20, 0.0)), symbol);
}

TEST_F(KreisModus, GefuelltUndNegativerRadius) {
    EXPECT_EQ(Gefuellt(8, Punkt(20, 20, 5.9)), Male([&](CQDrawSfmlDrawCollection* s) {
                  return maler->ZeichneKreisGefuellt(s, 20, 20, 5, kFarbe, kFuellung);
              }));
    // Negative: a disc in the outline colour alone, filled or not.
    const std::vector<PixelOrt> scheibe = Male([&](CQDrawSfmlDrawCollection* s) {
        // The size of the disc is the radius without its sign, cut to an integer: -4.7 gives 4.
        // The fill colour passed to PLinie is not used for it.
        return maler->ZeichneKreisGefuellt(s, 20, 20, 4, kFarbe, kFarbe);
    });
    EXPECT_EQ(Umriss(8, Punkt(20, 20, -4.7)), scheibe);
    EXPECT_EQ(Gefuellt(8, Punkt(20, 20, -4.7)), scheibe);
    for (const sf::Color& c : letzteFarben)
        EXPECT_EQ(c, Farbe(kFarbe));
}

TEST_F(KreisModus, FensterUmschliessenderKreis) {
    bool ergebnis = false;
    // Outline beyond every corner: skipped, true.
    EXPECT_TRUE(Umriss(8, Punkt(20, 20, 1000.0), 0, &ergebnis).empty());
    EXPECT_TRUE(ergebnis);
    // Outline colour 3 or less as a disc colour: skipped as well.
    EXPECT_TRUE(Male([&](CQDrawSfmlDrawCollection* s) {
                    return maler->PLinieUmriss(s, 8, Punkt(20, 20, -1000.0).Zeiger(), 2, 0);
                }).empty());
    // A real fill covers the whole window, even from radii that do not fit
    // 32 bits.
    for (double r : {1000.0, 1e12, std::numeric_limits<double>::infinity()}) {
        // The count is taken inside the callback, where the collection is at hand; the list that
        // Male returns is not needed.
        Male([&](CQDrawSfmlDrawCollection* s) {
            ergebnis = maler->PLinie(s, 8, Punkt(20, 20, r).Zeiger(), kFarbe, kFuellung, 0);
            PixelMenge menge(*s);
            EXPECT_EQ(menge.Orte().size(), 1600u) << r;
            return ergebnis;
        });
        EXPECT_TRUE(ergebnis);
    }
    // Compared with the skipped disc above, only the colour matters: kFarbe is 9, above 3, so the
    // disc is drawn and covers the window.
    const std::vector<PixelOrt> voll = Umriss(8, Punkt(20, 20, -1e12));
    // Going through the set counts distinct places, so a pixel drawn more than once cannot make up
    // for a missing one.
    EXPECT_EQ(PixelOrte(voll.begin(), voll.end()).size(), 1600u);
}

TEST_F(KreisModus, JederPunktSeinKreisUndNaNZeichnetNichts) {
    Folge f;
    f.Add(10, 10, 3.0);
    // The NaN point stands in the middle on purpose: it must neither draw nor stop the loop, and
    // the result comes from the symbol after it.
    f.Add(30, 30, std::nan(""));
    f.Add(30, 10, 0.0);
    bool ergebnis = false;
    EXPECT_EQ(Umriss(8, f, 0, &ergebnis), Male([&](CQDrawSfmlDrawCollection* s) {
                  maler->ZeichneKreis(s, 10, 10, 3, kFarbe);
                  return maler->ZeichneSymbol(s, 9, 30, 10, kFarbe);
              }));
    EXPECT_TRUE(ergebnis);
}

}  // namespace
