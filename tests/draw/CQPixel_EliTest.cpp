#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/PixelMenge.h"

namespace {

constexpr uint8_t kFarbe = 9;
constexpr uint8_t kFuellung = 12;
class CQPixel_EliTest : public MalerTest {
protected:
    void Fenster(int32_t breite, int32_t hoehe) {
        MalerAuf(breite, hoehe);
        sammlung = std::make_unique<CQDrawSfmlDrawCollection>();
    }
    void SetUp() override { Fenster(40, 40); }

    PixelMenge Menge() const { return PixelMenge(*sammlung); }
    void Leeren() { sammlung = std::make_unique<CQDrawSfmlDrawCollection>(); }

    // Every vertex at a pixel centre inside the window.
    void PruefeImFenster(const PixelMenge& menge) const {
        EXPECT_TRUE(menge.NurPixelMitten());
        for (const PixelOrt& ort : menge.Folge()) {
            EXPECT_GE(ort.first, 0);
            EXPECT_LT(ort.first, fenster->GibBreite());
            EXPECT_GE(ort.second, 0);
            EXPECT_LT(ort.second, fenster->GibHoehe());
        }
    }

    PixelOrte Kreis(int32_t cx, int32_t cy, int32_t r, bool* ergebnis = nullptr) {
        Leeren();
        const bool gezeichnet = maler->ZeichneKreis(sammlung.get(), cx, cy, r, kFarbe);
        if (ergebnis)
            *ergebnis = gezeichnet;
        return Menge().Orte();
    }

    std::unique_ptr<CQDrawSfmlDrawCollection> sammlung;
};

// Outlines

TEST_F(CQPixel_EliTest, RadiusEinsUndDreiGenau) {
    bool ergebnis = false;
    EXPECT_EQ(Kreis(10, 10, 1, &ergebnis), (PixelOrte{{9, 10}, {11, 10}, {10, 9}, {10, 11}}));
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(Menge().Anzahl(), 6u);  // the cap pixels twice: boundary and gap run
    EXPECT_EQ(Menge().Farbe(10, 9), Farbe(kFarbe));

    const PixelOrte drei = Kreis(10, 10, 3);
    EXPECT_EQ(drei, (PixelOrte{{7, 10}, {13, 10}, {7, 9}, {13, 9}, {7, 11}, {13, 11},
                               {8, 8}, {12, 8}, {8, 12}, {12, 12},
                               {9, 7}, {10, 7}, {11, 7}, {9, 13}, {10, 13}, {11, 13}}))
        << PixelBild(drei, 5, 5, 11, 11);
}

TEST_F(CQPixel_EliTest, NichtsBeiRadiusUnterEinsOderAusserhalb) {
    struct Fall {
        int32_t cx, cy, r;
    };
    for (const Fall& f : {Fall{10, 10, 0}, Fall{10, 10, -3}, Fall{-5, 5, 4}, Fall{44, 5, 4},
                          Fall{5, -5, 4}, Fall{5, 40, 0}, Fall{5, 44, 4}, Fall{INT_MIN, 5, 1}}) {
        bool ergebnis = true;
        EXPECT_TRUE(Kreis(f.cx, f.cy, f.r, &ergebnis).empty()) << f.cx << "," << f.cy;
        EXPECT_FALSE(ergebnis) << f.cx << "," << f.cy << " r " << f.r;
        EXPECT_FALSE(maler->ZeichneKreisMitStil(sammlung.get(), f.cx, f.cy, f.r, kFarbe, 1));
        EXPECT_FALSE(maler->ZeichneKreisGefuellt(sammlung.get(), f.cx, f.cy, f.r, kFarbe, 20));
        EXPECT_EQ(Menge().Anzahl(), 0u);
    }
    // Just reaching into the window from the left: its right end and the
    // gap runs of the rows next to it.
    EXPECT_EQ(Kreis(-4, 5, 4), (PixelOrte{{0, 4}, {0, 5}, {0, 6}}));
}

// What a solid outline must look like for any radius: symmetric about both
// axes, no holes (8-connected), every pixel close to the true circle.
TEST_F(CQPixel_EliTest, UmrissGeschlossenUndSymmetrisch) {
    Fenster(200, 200);
    for (int32_t r = 1; r <= 90; ++r) {
        const PixelOrte orte = Kreis(100, 100, r);
        for (const PixelOrt& p : orte) {
            const int32_t dx = p.first - 100, dy = p.second - 100;
            ASSERT_TRUE(orte.count({100 - dx, 100 + dy}) && orte.count({100 + dx, 100 - dy}))
                << "r " << r;
            EXPECT_NEAR(std::hypot(dx, dy), r, 1.0) << "r " << r;
            int nachbarn = 0;
            for (int ny = -1; ny <= 1; ++ny)
                for (int nx = -1; nx <= 1; ++nx)
                    nachbarn += (nx || ny) && orte.count({p.first + nx, p.second + ny});
            EXPECT_GE(nachbarn, 2) << "gap at " << p.first << "," << p.second << " r " << r;
        }
    }
}

// A circle cut by the window edges shows exactly the visible part of the
// whole circle; rows far off are skipped without changing the rest.
TEST_F(CQPixel_EliTest, GeschnittenWieDerGanzeKreis) {
    Fenster(700, 700);
    Leeren();
    maler->ZeichneKreis(sammlung.get(), 350, 350, 300, kFarbe);
    const PixelOrte ganz = Menge().Orte();
    Leeren();
    maler->ZeichneKreisGefuellt(sammlung.get(), 350, 350, 300, kFarbe, kFuellung);
    const PixelMenge ganzGefuellt = Menge();

    Fenster(60, 50);
    struct Ausschnitt {
        int32_t x0, y0;  // window origin in the large picture
    };
    // Each edge, two diagonals, and a window inside the circle.
    for (const Ausschnitt& a : {Ausschnitt{330, 40}, Ausschnitt{40, 325}, Ausschnitt{330, 630},
                                Ausschnitt{620, 330}, Ausschnitt{540, 115},
                                Ausschnitt{110, 540}, Ausschnitt{330, 330}}) {
        PixelOrte erwartet, erwartetFuellung;
        for (const PixelOrt& p : ganz)
            if (p.first >= a.x0 && p.first < a.x0 + 60 && p.second >= a.y0 && p.second < a.y0 + 50)
                erwartet.insert({p.first - a.x0, p.second - a.y0});
        for (int32_t y = 0; y < 50; ++y)
            for (int32_t x = 0; x < 60; ++x)
                if (ganzGefuellt.Farbe(x + a.x0, y + a.y0) == Farbe(kFuellung))
                    erwartetFuellung.insert({x, y});

        EXPECT_EQ(Kreis(350 - a.x0, 350 - a.y0, 300), erwartet) << a.x0 << "," << a.y0;
        PruefeImFenster(Menge());

        Leeren();
        maler->ZeichneKreisGefuellt(sammlung.get(), 350 - a.x0, 350 - a.y0, 300, kFarbe,
                                    kFuellung);
        const PixelMenge gefuellt = Menge();
        PruefeImFenster(gefuellt);
        PixelOrte umriss, fuellung;
        for (const PixelOrt& p : gefuellt.Orte())
            (gefuellt.Farbe(p.first, p.second) == Farbe(kFuellung) ? fuellung : umriss).insert(p);
        EXPECT_EQ(umriss, erwartet) << a.x0 << "," << a.y0;
        EXPECT_EQ(fuellung, erwartetFuellung) << a.x0 << "," << a.y0;
    }
}

// Worked out by hand from the circle table: at r = 2e9 every row up to
// r / 1024 has the half-width T[1] * r / 1024 = 1999999046, 954 short of r.
// So the outline is the centre row's end pixel and the gap runs of rows 1.
TEST_F(CQPixel_EliTest, RiesigerKreisOhneUeberlaufUndOhneAlleZeilen) {
    Fenster(60, 60);
    const CQPunkt mitte(20 - 2000000000, 30);
    EXPECT_TRUE(maler->Kreis(sammlung.get(), mitte, 2000000000, kFarbe));
    PixelOrte erwartet{{20, 30}};
    for (int32_t x = 0; x < 20; ++x) {
        erwartet.insert({x, 29});
        erwartet.insert({x, 31});
    }
    EXPECT_EQ(Menge().Orte(), erwartet) << Menge().Bild(0, 25, 30, 10);
    EXPECT_EQ(Menge().Anzahl(), erwartet.size());

    // Centre and radius at the ends of the 32-bit range: the circles pass
    // the window or just reach its rows; done at once, nothing off-window.
    Leeren();
    EXPECT_TRUE(maler->Kreis(sammlung.get(), CQPunkt(2000000000, 2000000000), INT_MAX, kFarbe));
    EXPECT_TRUE(maler->KreisMitStil(sammlung.get(), CQPunkt(INT_MIN + 10, INT_MIN + 10), INT_MAX,
                                    kFarbe, 3));
    EXPECT_TRUE(maler->KreisGefuellt(sammlung.get(), CQPunkt(INT_MAX, INT_MIN + 10), INT_MAX,
                                     kFarbe, kFuellung));
    EXPECT_EQ(Menge().Anzahl(), 0u);
    // Wholly outside, by one pixel: false.
    const CQPunkt ecke(INT_MIN, INT_MIN);
    EXPECT_FALSE(maler->KreisMitStil(sammlung.get(), ecke, INT_MAX, kFarbe, 3));
    EXPECT_FALSE(maler->ZeichneKreis(sammlung.get(), INT_MAX, INT_MIN, INT_MAX, kFarbe));
}

// Filled discs

TEST_F(CQPixel_EliTest, ScheibeAmLinkenRand) {
    EXPECT_TRUE(maler->ZeichneKreisGefuellt(sammlung.get(), 2, 20, 5, kFarbe, kFuellung));
    const PixelMenge menge = Menge();
    PruefeImFenster(menge);
    for (int32_t x = 0; x <= 6; ++x)
        EXPECT_EQ(menge.Farbe(x, 20), Farbe(kFuellung)) << x;
    EXPECT_EQ(menge.Farbe(7, 20), Farbe(kFarbe));
    EXPECT_FALSE(menge.Enthaelt(8, 20));
    // No pixel drawn twice but the cap pixels, and the fill never on the
    // outline.
    EXPECT_EQ(menge.Anzahl(), menge.Orte().size() + 2);
    EXPECT_EQ(menge.Farbe(2, 15), Farbe(kFarbe));
    EXPECT_EQ(menge.Farbe(2, 25), Farbe(kFarbe));
}

TEST_F(CQPixel_EliTest, FuellFarbeBisDreiFuelltNicht) {
    const PixelOrte umriss = Kreis(20, 20, 8);
    for (uint8_t fuellung : {0, 1, 2, 3}) {
        Leeren();
        EXPECT_TRUE(maler->ZeichneKreisGefuellt(sammlung.get(), 20, 20, 8, kFarbe, fuellung));
        EXPECT_EQ(Menge().Orte(), umriss) << int(fuellung);
    }
    Leeren();
    maler->ZeichneKreisGefuellt(sammlung.get(), 20, 20, 8, kFarbe, 4);
    EXPECT_EQ(Menge().Farbe(20, 20), Farbe(4));
}

TEST_F(CQPixel_EliTest, KreisUmDasGanzeFenster) {
    // Farthest corner of a 40 x 40 window from (20, 20): 28.28.
    const CQPunkt mitte(20, 20);
    for (int32_t r : {29, 1000, INT_MAX}) {
        Leeren();
        EXPECT_TRUE(maler->Kreis(sammlung.get(), mitte, r, kFarbe));
        EXPECT_TRUE(maler->KreisMitStil(sammlung.get(), mitte, r, kFarbe, 1));
        EXPECT_TRUE(maler->KreisGefuellt(sammlung.get(), mitte, r, kFarbe, 3));
        EXPECT_EQ(Menge().Anzahl(), 0u) << r;

        // A real fill covers the window, every pixel once.
        EXPECT_TRUE(maler->KreisGefuellt(sammlung.get(), mitte, r, kFarbe, kFuellung));
        const PixelMenge menge = Menge();
        PruefeImFenster(menge);
        EXPECT_EQ(menge.Anzahl(), 1600u) << r;
        EXPECT_EQ(menge.Orte().size(), 1600u) << r;
        EXPECT_EQ(menge.Farbe(0, 0), Farbe(kFuellung));
    }
    Leeren();
    EXPECT_TRUE(maler->Kreis(sammlung.get(), mitte, 28, kFarbe));
    EXPECT_GT(Menge().Anzahl(), 0u);  // 28 falls short of the corners: drawn
}

// Dashed outlines

// The walk of a quadrant from the outside in: the solid outline's pixels of
// rows cy - 1, cy - 2, ... on the given side of the centre column, from the
// outer column inwards.
std::vector<PixelOrt> Weg(const PixelOrte& umriss, int32_t cx, int32_t cy, int32_t r, bool links,
                          bool oben) {
    std::vector<PixelOrt> weg;
    for (int32_t i = 1; i <= r; ++i) {
        const int32_t y = oben ? cy - i : cy + i;
        std::vector<int32_t> spalten;
        for (const PixelOrt& p : umriss)
            if (p.second == y && (links ? p.first <= cx : p.first >= cx))
                spalten.push_back(p.first);
        if (!links)
            std::reverse(spalten.begin(), spalten.end());
        for (int32_t x : spalten)
            weg.push_back({x, y});
    }
    return weg;
}

TEST_F(CQPixel_EliTest, GestrichelterKreisImViertelTakt) {
    Fenster(100, 100);
    const PixelOrte umriss = Kreis(50, 50, 30);
    Leeren();
    EXPECT_TRUE(maler->ZeichneKreisMitStil(sammlung.get(), 50, 50, 30, kFarbe, 1));
    const PixelOrte strich = Menge().Orte();
    for (bool links : {true, false}) {
        for (bool oben : {true, false}) {
            const std::vector<PixelOrt> weg = Weg(umriss, 50, 50, 30, links, oben);
            ASSERT_GT(weg.size(), 30u);
            // Style 1 (dash 1, gap 3): skip one, then draw two, skip three.
            for (std::size_t t = 0; t < weg.size(); ++t) {
                const bool gezogen = t >= 1 && (t - 1) % 5 < 2;
                // The cap pixel belongs to both quadrants of its side.
                if (weg[t].first == 50)
                    continue;
                EXPECT_EQ(strich.count(weg[t]) > 0, gezogen)
                    << "t " << t << " at " << weg[t].first << "," << weg[t].second;
            }
        }
    }
    for (const PixelOrt& p : strich)
        EXPECT_TRUE(umriss.count(p));
    EXPECT_FALSE(strich.count({20, 50}));  // no centre row
    EXPECT_FALSE(strich.count({80, 50}));
}

TEST_F(CQPixel_EliTest, GestrichelterKreisOhnePlatzFuerLueckeIstVoll) {
    // Style 0 has dash 0 and gap 0: a dash of one pixel and no gap.
    const PixelOrte umriss = Kreis(20, 20, 12);
    Leeren();
    maler->ZeichneKreisMitStil(sammlung.get(), 20, 20, 12, kFarbe, 0);
    PixelOrte ohneMittelZeile;
    for (const PixelOrt& p : umriss)
        if (p.second != 20)
            ohneMittelZeile.insert(p);
    EXPECT_EQ(Menge().Orte(), ohneMittelZeile);
}

// Cut off beyond the rows next to the centre, the dashes keep their places:
// the walk of each quadrant leaves the window only after its visible part.
TEST_F(CQPixel_EliTest, GestrichelterKreisObenUndUntenGeschnitten) {
    Fenster(200, 200);
    Leeren();
    maler->ZeichneKreisMitStil(sammlung.get(), 100, 100, 60, kFarbe, 4);
    const PixelOrte ganz = Menge().Orte();
    for (int32_t y0 : {70, 101, 85, 86}) {
        Fenster(200, 30);
        Leeren();
        maler->ZeichneKreisMitStil(sammlung.get(), 100, 100 - y0, 60, kFarbe, 4);
        PixelOrte erwartet;
        for (const PixelOrt& p : ganz)
            if (p.second >= y0 && p.second < y0 + 30)
                erwartet.insert({p.first, p.second - y0});
        EXPECT_EQ(Menge().Orte(), erwartet) << y0;
    }
}

// Near the cap of a large circle a gap run can start left of the window and
// end right of it. Its pixels from column 0 on are walked, those past the
// right edge too: a narrow window shows the dashes of a wide one.
TEST_F(CQPixel_EliTest, GestrichelterLaufUeberDieGanzeBreite) {
    // r = 5000: row 4995 has half-width 221, row 4996 is flat, so the right
    // gap run of row 4996 goes from -49 to 170. Earlier rows lie below the
    // window and start every counter at 0.
    Fenster(200, 10);
    maler->ZeichneKreisMitStil(sammlung.get(), -50, 5005, 5000, kFarbe, 4);
    PixelOrte breit;
    for (const PixelOrt& p : Menge().Orte())
        if (p.first < 100)
            breit.insert(p);
    ASSERT_GT(breit.size(), 20u);
    Fenster(100, 10);
    maler->ZeichneKreisMitStil(sammlung.get(), -50, 5005, 5000, kFarbe, 4);
    EXPECT_EQ(Menge().Orte(), breit)
        << Menge().Bild(0, 0, 100, 10) << PixelBild(breit, 0, 0, 100, 10);
    PruefeImFenster(Menge());
}

// Rings of ellipse points

TEST_F(CQPixel_EliTest, RingVonVierSymbolen) {
    const CQPunkt punkt(20, 20);
    const PixelOrte vier{{30, 20}, {20, 30}, {10, 20}, {20, 10}};
    EXPECT_TRUE(maler->EllipseBrennPunkt(sammlung.get(), punkt, 10, 10, 0, 0, 4, 1, kFarbe));
    EXPECT_EQ(Menge().Orte(), vier);
    EXPECT_EQ(Menge().Anzahl(), 4u);
    EXPECT_EQ(Menge().Farbe(30, 20), Farbe(kFarbe));
    Leeren();
    EXPECT_TRUE(maler->EllipseMittelPunkt(sammlung.get(), punkt, 10, 10, 0, 0, 4, 1, kFarbe));
    EXPECT_EQ(Menge().Orte(), vier);
}

TEST_F(CQPixel_EliTest, ExzentrischeUndGedrehteRinge) {
    // a = 10, b = 8, c = 6: around the focus 4 to the near and 16 to the far
    // side; around the centre 10 along the major and 8 along the minor axis.
    const CQPunkt punkt(20, 20);
    struct Fall {
        bool brennPunkt;
        double drehung;
        int32_t anzahl;
        PixelOrte erwartet;
    };
    for (const Fall& f : {Fall{true, 0.0, 2, {{24, 20}, {4, 20}}},
                          Fall{true, kPi / 2, 2, {{20, 24}, {20, 4}}},
                          Fall{false, 0.0, 4, {{30, 20}, {20, 28}, {10, 20}, {20, 12}}},
                          Fall{false, kPi / 2, 4, {{20, 30}, {12, 20}, {20, 10}, {28, 20}}}}) {
        Leeren();
        CQDrawSfmlDrawCollection* s = sammlung.get();
        const bool ergebnis =
            f.brennPunkt
                ? maler->EllipseBrennPunkt(s, punkt, 10, 8, 6, f.drehung, f.anzahl, 1, kFarbe)
                : maler->EllipseMittelPunkt(s, punkt, 10, 8, 6, f.drehung, f.anzahl, 1, kFarbe);
        EXPECT_TRUE(ergebnis);
        EXPECT_EQ(Menge().Orte(), f.erwartet) << f.brennPunkt << " " << f.drehung;
    }
}

TEST_F(CQPixel_EliTest, RingSymboleGeprueftOderGeklippt) {
    // Kind 1 goes through the checked entry: a point off the window is left
    // out. Kind 3 is clipped pixel by pixel: its visible part stays.
    const CQPunkt punkt(5, 20);
    EXPECT_TRUE(maler->EllipseBrennPunkt(sammlung.get(), punkt, 5.5, 5.5, 0, 0, 2, 1, kFarbe));
    EXPECT_EQ(Menge().Orte(), (PixelOrte{{11, 20}}));  // 10.5 rounds to 11, -0.5 to -1
    Leeren();
    EXPECT_TRUE(maler->EllipseBrennPunkt(sammlung.get(), punkt, 5.5, 5.5, 0, 0, 2, 3, kFarbe));
    const PixelMenge menge = Menge();
    EXPECT_EQ(menge.Orte().size(), 9u + 3u);  // whole square at 11, column 0 of the one at -1
    EXPECT_TRUE(menge.Enthaelt(0, 19) && menge.Enthaelt(0, 21) && menge.Enthaelt(12, 21));
    // An unknown kind draws nothing; the ring still reports true.
    Leeren();
    EXPECT_TRUE(maler->EllipseBrennPunkt(sammlung.get(), punkt, 5, 5, 0, 0, 8, 12, kFarbe));
    EXPECT_EQ(Menge().Anzahl(), 0u);
}

TEST_F(CQPixel_EliTest, RingMitUnsinnigerAnzahlOderForm) {
    const CQPunkt punkt(20, 20);
    // No count that goes round: nothing, at once.
    for (int32_t anzahl : {0, -1, -4, INT_MIN}) {
        CQDrawSfmlDrawCollection* s = sammlung.get();
        EXPECT_TRUE(maler->EllipseBrennPunkt(s, punkt, 10, 10, 0, 0, anzahl, 1, kFarbe));
        EXPECT_TRUE(maler->EllipseMittelPunkt(s, punkt, 10, 10, 0, 0, anzahl, 1, kFarbe));
    }
    EXPECT_EQ(Menge().Anzahl(), 0u);

    // A huge count is lowered to the cap: every symbol of a ring that lies
    // wholly in the window is one vertex.
    EXPECT_TRUE(maler->EllipseMittelPunkt(sammlung.get(), punkt, 10, 10, 0, 0, INT_MAX, 1, kFarbe));
    EXPECT_EQ(Menge().Anzahl(), static_cast<std::size_t>(CQPixel_Eli::MaxRingSymbole));

    // Degenerate ellipses give points at infinity or NaN: none is placed
    // (NaN would round to pixel 0).
    Leeren();
    const CQPunkt ecke(0, 0);
    EXPECT_TRUE(maler->EllipseBrennPunkt(sammlung.get(), ecke, 0, 5, 3, 0, 16, 1, kFarbe));
    EXPECT_TRUE(maler->EllipseMittelPunkt(sammlung.get(), ecke, 0, 5, 0, 0, 16, 3, kFarbe));
    EXPECT_TRUE(maler->EllipseMittelPunkt(sammlung.get(), ecke, 5, 1e300, 0, 0, 16, 3, kFarbe));
    EXPECT_TRUE(maler->EllipseBrennPunkt(sammlung.get(), ecke, 1e300, 1e300, 0, 0, 16, 1, kFarbe));
    EXPECT_EQ(Menge().Anzahl(), 0u) << Menge().Bild(0, 0, 5, 5);
}

TEST(CQPixel_EliOhneFenster, ZeichnetNichtsUndMeldetFalsch) {
    CQMalenSfml maler(nullptr, true);
    CQDrawSfmlDrawCollection sammlung;
    const CQPunkt mitte(10, 10);
    EXPECT_FALSE(maler.Kreis(&sammlung, mitte, 5, kFarbe));
    EXPECT_FALSE(maler.KreisMitStil(&sammlung, mitte, 5, kFarbe, 1));
    EXPECT_FALSE(maler.KreisGefuellt(&sammlung, mitte, 5, kFarbe, kFuellung));
    EXPECT_FALSE(maler.ZeichneKreis(&sammlung, 10, 10, 5, kFarbe));
    EXPECT_FALSE(maler.ZeichneKreisMitStil(&sammlung, 10, 10, 5, kFarbe, 1));
    EXPECT_FALSE(maler.ZeichneKreisGefuellt(&sammlung, 10, 10, 5, kFarbe, kFuellung));
    EXPECT_FALSE(maler.EllipseBrennPunkt(&sammlung, mitte, 5, 5, 0, 0, 4, 3, kFarbe));
    EXPECT_FALSE(maler.EllipseMittelPunkt(&sammlung, mitte, 5, 5, 0, 0, 4, 3, kFarbe));
    EXPECT_EQ(PixelMenge(sammlung).Anzahl(), 0u);
}

TEST_F(CQPixel_EliTest, OhneSammlungKeinAbsturz) {
    const CQPunkt mitte(20, 20);
    EXPECT_TRUE(maler->Kreis(nullptr, mitte, 5, kFarbe));
    EXPECT_TRUE(maler->KreisMitStil(nullptr, mitte, 5, kFarbe, 2));
    EXPECT_TRUE(maler->KreisGefuellt(nullptr, mitte, 5, kFarbe, kFuellung));
    EXPECT_TRUE(maler->EllipseMittelPunkt(nullptr, mitte, 5, 5, 0, 0, 8, 11, kFarbe));
}

}  // namespace
