/*
 * Checks how one CQZnObjekt takes its values, fills in placeholders, paints itself and treats the
 * memory it holds. The usual path is: a test fills an object, Male() paints it into the painter's
 * own collection, the matching painter routine is then called directly with the same numbers into
 * a second collection, and the two are compared as pixels. Shape forms are instead checked by
 * counting what landed in a batch. Both collections keep growing until they are emptied, so a test
 * that paints several objects has to call Leere() or allow for the earlier pixels.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZnObjekt.h"
#include "tests/common/FallName.h"
#include "tests/common/PixelMenge.h"

namespace {

// Line and fill colour avoid 1 and 2, which Zeichne() treats as placeholders and replaces with the
// layer's colours; with one of those the comparisons would run on another colour.
constexpr uint8_t kLinie = 9;
constexpr uint8_t kFuellung = 12;
// As a fill colour this entry means no fill. It is also what Ruecksetzen() puts into FuellFarbe
// when it gets a palette.
constexpr uint8_t kKeine = 3;

// A kept-mode painter on a headless 100 x 80 window: objects paint into its
// own collection, which the tests read back.
class CQZnObjektTest : public ::testing::Test {
protected:
    // The second argument false selects kept mode, in which the painter has a collection of its
    // own. The fatal check matters because Eigene() dereferences that pointer without testing it;
    // if it fails here, the test body does not run.
    void SetUp() override {
        fenster = KopflosesFenster(100, 80);
        maler = std::make_unique<CQMalenSfml>(fenster.get(), false);
        ASSERT_NE(maler->GibEigeneSammlung(), nullptr);
    }

    CQDrawSfmlDrawCollection& Eigene() const { return *maler->GibEigeneSammlung(); }
    // Built anew from the collection on every call, so it has to be called after the painting it
    // is meant to judge.
    PixelMenge Pixel() const { return PixelMenge(Eigene()); }
    PixelMenge VergleichsPixel() const { return PixelMenge(vergleich); }
    sf::Color Farbe(uint8_t eintrag) const { return fenster->GibPalette()[eintrag].Farbe; }

    // An object of a kind at (x, y) in the line colour, no fill, solid.
    static std::unique_ptr<CQZnObjekt> Objekt(int32_t art, bool mitPixeln, double x, double y) {
        auto o = std::make_unique<CQZnObjekt>();
        o->Art = art;
        o->MitPixeln = mitPixeln;
        o->Farbe = kLinie;
        o->FuellFarbe = kKeine;
        // Left to the object as a raw pointer; no test deletes it, so the address of a local point
        // must not be put here.
        o->Punkt1 = new CQPunkt(x, y);
        return o;
    }
    // Paints with fixed layer defaults: 227 and 3 replace the colour placeholders 1 and 2, 0 and 9
    // replace the value 127 in Stil and Groesse. A true result says that the kind was known, not
    // that something was painted; for that the tests look at Gemalt.
    bool Male(CQZnObjekt& o) { return o.Zeichne(maler.get(), 227, 3, 0, 9); }

    // Declared before the painter, so it is destroyed after it: the painter was built on this
    // window's raw pointer.
    std::unique_ptr<CQSfmlWindow> fenster;
    std::unique_ptr<CQMalenSfml> maler;
    CQDrawSfmlDrawCollection vergleich;  // the painter routine called alone
};

// --- start values and setters ---

TEST_F(CQZnObjektTest, RuecksetzenGibtStartwerteUndFreigabe) {
    // With a palette the reset picks the entries 255 and 3 as colours, without one both become 0.
    // The other start values are the same in both rounds.
    for (const bool mitPalette : {true, false}) {
        CQZnObjekt o;
        // Every field gets a value that differs from its start value, so a field the reset forgets
        // makes a check below fail.
        o.Art = 8;
        o.Farbe = o.FuellFarbe = 40;
        o.Stil = o.Groesse = 127;
        o.Kennung = -1;
        o.Radius = o.Ecken = o.SymbolArt = o.Modus = o.Muster = o.MusterAbstand = 5;
        o.Zahl1 = o.Zahl2 = o.Zahl3 = o.Zahl4 = 2.5;
        o.Name = "RechtEck";
        o.Gemalt = o.MitPixeln = true;
        // The checks can see these pointers become null; whether the memory behind them was
        // released shows up in a build with a leak checker.
        o.Text = new CQString("x");
        o.Punkt1 = new CQPunkt(1.0, 2.0);
        o.Punkt2 = new CQPunkt(3.0, 4.0);
        o.Liste = new CQPunktFolge{new CQPunkt(5.0, 6.0)};

        o.Ruecksetzen(mitPalette ? fenster->GibPalette() : nullptr);
        EXPECT_EQ(o.Farbe, mitPalette ? 255 : 0);
        EXPECT_EQ(o.FuellFarbe, mitPalette ? 3 : 0);
        // Null even in the round that passed a palette: the reset uses it to choose the colours
        // but does not keep it.
        EXPECT_EQ(o.Palette, nullptr);
        EXPECT_EQ(o.Art, 0);
        EXPECT_EQ(o.Stil, 0);
        EXPECT_EQ(o.Groesse, 9);
        EXPECT_EQ(o.Kennung, 127);
        // All six were 5, so a single field left untouched already makes the sum 5.
        EXPECT_EQ(o.Radius + o.Ecken + o.SymbolArt + o.Modus + o.Muster + o.MusterAbstand, 0);
        EXPECT_EQ(o.Zahl1 + o.Zahl2 + o.Zahl3 + o.Zahl4, 0.0);
        EXPECT_EQ(o.Name.GetLength(), 0);
        EXPECT_FALSE(o.Gemalt);
        EXPECT_FALSE(o.MitPixeln);
        EXPECT_EQ(o.Text, nullptr);
        EXPECT_EQ(o.Punkt1, nullptr);
        EXPECT_EQ(o.Punkt2, nullptr);
        EXPECT_EQ(o.Liste, nullptr);
    }
}

TEST_F(CQZnObjektTest, SetzerKopierenUndSetzenPlatzhalterstil) {
    CQZnObjekt t;
    CQString text("Abc");
    CQPunkt ort(10.0, 20.0);
    EXPECT_TRUE(t.SetzeText(true, fenster->GibPalette(), -1, text, ort, 13, 1, 7));
    // Text and point are changed after the call. Had the object kept references to them, the
    // checks below would read "neu" and 0 instead of "Abc" and 10.
    text = "neu";
    ort.Setze(0.0, 0.0);
    EXPECT_EQ(t.Art, CQZnObjekt::ArtPixelText);
    EXPECT_STREQ(t.Name.CStr(), "Text");
    EXPECT_EQ(t.Kennung, -1);
    EXPECT_EQ(t.Farbe, 1);
    EXPECT_EQ(t.FuellFarbe, 7);
    // SetzeText() takes no style, so it leaves the placeholder 127, which Zeichne() later replaces
    // with the layer's style.
    EXPECT_EQ(t.Stil, 127);
    EXPECT_EQ(t.Groesse, 13);
    EXPECT_FALSE(t.MitPixeln);  // left to the caller
    ASSERT_NE(t.Text, nullptr);
    EXPECT_STREQ(t.Text->CStr(), "Abc");
    ASSERT_NE(t.Punkt1, nullptr);
    EXPECT_EQ(t.Punkt1->x, 10.0);
    // Reuses the object while text and point of the first call are still set. The flag false turns
    // the kind from ArtPixelText into ArtText.
    EXPECT_TRUE(t.SetzeText(false, nullptr, 0, text, ort, 9, 1, 3));
    EXPECT_EQ(t.Art, CQZnObjekt::ArtText);

    CQZnObjekt d;
    EXPECT_TRUE(d.SetzeDreiEck(fenster->GibPalette(), 4, CQPunkt(1.0, 2.0), CQPunkt(3.0, 4.0),
                               CQPunkt(5.0, 6.0), 1, 2));
    EXPECT_EQ(d.Art, CQZnObjekt::ArtDreiEck);
    EXPECT_STREQ(d.Name.CStr(), "DreiEck");
    EXPECT_EQ(d.Kennung, 4);
    // As with texts, the triangle setter has no style parameter and leaves the placeholder.
    EXPECT_EQ(d.Stil, 127);
    ASSERT_NE(d.Punkt3, nullptr);
    EXPECT_EQ(d.Punkt3->y, 6.0);
}

// --- placeholders and results ---

TEST_F(CQZnObjektTest, PlatzhalterWerdenZurueckgeschrieben) {
    // Placeholders are resolved even when there is no painter; then the call returns false and
    // Gemalt stays false, but the four values are written back all the same.
    for (const bool mitMaler : {true, false}) {
        CQZnObjekt o;
        // Sets all four placeholders: size 127, colours 1 and 2, and the style 127 that the setter
        // leaves by itself.
        ASSERT_TRUE(o.SetzeText(true, nullptr, 0, "ab", CQPunkt(20.0, 40.0), 127, 1, 2));
        o.MitPixeln = true;
        // The layer style is 3 here, not 0 as in Male(), so a replaced style cannot be mistaken
        // for a start value.
        EXPECT_EQ(o.Zeichne(mitMaler ? maler.get() : nullptr, 227, 3, 3, 9), mitMaler);
        EXPECT_EQ(o.Farbe, 227);
        EXPECT_EQ(o.FuellFarbe, 3);
        EXPECT_EQ(o.Stil, 3);
        EXPECT_EQ(o.Groesse, 9);
        EXPECT_EQ(o.Gemalt, mitMaler);
    }
    // Colour 2 as the first colour stands for the second layer colour.
    auto o = Objekt(CQZnObjekt::ArtPixel, true, 50.0, 40.0);
    o->Farbe = 2;
    o->SymbolArt = 1;
    // The two layer colours differ, 227 and 64, so the result tells which of them replaced the 2:
    // entry 64 must be in the object and in the painted pixel.
    EXPECT_TRUE(o->Zeichne(maler.get(), 227, 64, 0, 9));
    EXPECT_EQ(o->Farbe, 64);
    EXPECT_EQ(Pixel().Farbe(50, 40), Farbe(64));
}

// A kind that Zeichne() does not know gives false. That differs from a known kind with unusable
// values, which returns true and leaves Gemalt false.
TEST_F(CQZnObjektTest, UnbekannteArtFalsch) {
    for (const int32_t art : {0, 12, 15, -1}) {
        auto o = Objekt(art, true, 50.0, 40.0);
        EXPECT_FALSE(Male(*o)) << art;
        EXPECT_FALSE(o->Gemalt);
    }
    // The point batch is still null, so nothing was even begun in it.
    EXPECT_EQ(Eigene().GibPoints(), nullptr);
}

TEST_F(CQZnObjektTest, ZielSammlungStattEigener) {
    auto o = Objekt(CQZnObjekt::ArtPixel, true, 50.0, 40.0);
    o->SymbolArt = 1;
    CQDrawSfmlDrawCollection ziel;
    // The optional last argument takes the place of the painter's own collection, which must then
    // stay empty.
    EXPECT_TRUE(o->Zeichne(maler.get(), 227, 3, 0, 9, &ziel));
    EXPECT_TRUE(PixelMenge(ziel).Enthaelt(50, 40));
    EXPECT_EQ(Eigene().GibPoints(), nullptr);

    // A direct-mode painter has no collection of its own to fall back on.
    CQMalenSfml direkt(fenster.get(), true);
    auto p = Objekt(CQZnObjekt::ArtPixel, true, 50.0, 40.0);
    p->SymbolArt = 1;
    // True because the kind is known, yet Gemalt stays false: without a target argument there is
    // no collection to paint into.
    EXPECT_TRUE(p->Zeichne(&direkt, 227, 3, 0, 9));
    EXPECT_FALSE(p->Gemalt);
}

// --- pixel circles ---

struct KleinKreisFall {
    int32_t radius;
    // Number of the point symbol that must appear for this radius.
    int32_t symbol;
};
class KleinerKreis : public CQZnObjektTest,
                     public ::testing::WithParamInterface<KleinKreisFall> {};

// In pixel form, circles with a radius up to 3 are replaced by ready-made point symbols. A
// negative radius counts like 0: -7 gives symbol 1, the same as 0, while 3 gives symbol 11.
TEST_P(KleinerKreis, IstPunktSymbol) {
    auto o = Objekt(CQZnObjekt::ArtKreis, true, 50.0, 40.0);
    o->Radius = GetParam().radius;
    o->FuellFarbe = kFuellung;  // the symbol ignores fill and style
    o->Stil = 4;
    EXPECT_TRUE(Male(*o));
    EXPECT_TRUE(o->Gemalt);
    maler->ZeichneSymbol(&vergleich, GetParam().symbol, 50, 40, kLinie);
    // Two empty sets would also be equal, so the comparison below needs proof that something was
    // painted.
    ASSERT_GT(Pixel().Anzahl(), 0u);
    EXPECT_EQ(Pixel().Orte(), VergleichsPixel().Orte());
}

INSTANTIATE_TEST_SUITE_P(Radien, KleinerKreis,
                         ::testing::Values(KleinKreisFall{-7, 1}, KleinKreisFall{0, 1},
                                           KleinKreisFall{1, 4}, KleinKreisFall{2, 10},
                                           KleinKreisFall{3, 11}),
    [](const auto& i) { return FallName("Radius", i.param.radius); });

TEST_F(CQZnObjektTest, RadiusZweiGanzOderGarNicht) {
    // Symbol 10 reaches 2 pixels out: at x = 1 it would be cut, so nothing.
    auto o = Objekt(CQZnObjekt::ArtKreis, true, 1.0, 40.0);
    // Columns -1 to 3 would be needed around x = 1, and -1 lies outside the window. The object
    // still reports success.
    o->Radius = 2;
    EXPECT_TRUE(Male(*o));
    EXPECT_EQ(Pixel().Anzahl(), 0u);
}

struct GrosserKreisFall {
    uint8_t fuellung;
    uint8_t stil;
    // Paints the expected picture into the given collection, with the same centre, radius and
    // colours as the object in the test.
    std::function<void(CQMalenSfml&, CQDrawSfmlDrawCollection*, const CQPkt&)> vergleich;
};
class GrosserKreis : public CQZnObjektTest,
                     public ::testing::WithParamInterface<GrosserKreisFall> {};

// From fill and style the object has to choose among four ways of drawing: plain outline, styled
// outline, filled disc, or disc plus styled outline.
TEST_P(GrosserKreis, WieDieKreisRoutine) {
    auto o = Objekt(CQZnObjekt::ArtKreis, true, 50.0, 40.0);
    // Large enough to get past the point symbols, which end at radius 3.
    o->Radius = 12;
    o->FuellFarbe = GetParam().fuellung;
    o->Stil = GetParam().stil;
    EXPECT_TRUE(Male(*o));
    EXPECT_TRUE(o->Gemalt);
    GetParam().vergleich(*maler, &vergleich, CQPkt(50, 40));
    const PixelMenge menge = Pixel();
    const PixelMenge soll = VergleichsPixel();
    ASSERT_GT(menge.Anzahl(), 0u);
    EXPECT_EQ(menge.Folge(), soll.Folge());
    EXPECT_EQ(menge.Farben(), soll.Farben());
}

INSTANTIATE_TEST_SUITE_P(
    FuellungUndStil, GrosserKreis,
    ::testing::Values(
        GrosserKreisFall{kKeine, 0,
                         [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s, const CQPkt& p) {
                             // The qualified name calls the routine of the base class CQPixel_Eli
                             // directly, whatever CQMalenSfml itself offers under the same name.
                             m.CQPixel_Eli::Kreis(s, p, 12, kLinie);
                         }},
        GrosserKreisFall{kKeine, 4,
                         [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s, const CQPkt& p) {
                             m.KreisMitStil(s, p, 12, kLinie, 4);
                         }},
        GrosserKreisFall{kFuellung, 0,
                         [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s, const CQPkt& p) {
                             m.KreisGefuellt(s, p, 12, kLinie, kFuellung);
                         }},
        // The disc wholly in the fill colour, the dashed outline on top.
        GrosserKreisFall{kFuellung, 4,
                         [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s, const CQPkt& p) {
                             // The fill colour is passed for the outline too. With kLinie here,
                             // the gaps of the dashed line drawn next would show a solid ring in
                             // the line colour.
                             m.KreisGefuellt(s, p, 12, kFuellung, kFuellung);
                             m.KreisMitStil(s, p, 12, kLinie, 4);
                         }}),
    [](const auto& i) { return FallName("Fuellung", i.param.fuellung, "Stil", i.param.stil); });

// --- arcs and direction triangles ---

TEST_F(CQZnObjektTest, BogenUnterSchwelleIstEinPixel) {
    auto o = Objekt(CQZnObjekt::ArtBogen, true, 50.0, 40.0);
    o->Zahl1 = 0.0;
    o->Zahl3 = 6.0;
    // Zahl4 is the radius. At 1.0 the arc shrinks to its centre pixel, whereas 1.015 in the next
    // test already gives a real arc.
    o->Zahl4 = 1.0;
    EXPECT_TRUE(Male(*o));
    EXPECT_TRUE(o->Gemalt);
    EXPECT_EQ(Pixel().Orte(), (PixelOrte{{50, 40}}));

    // Centre outside the window: nothing, but counted as painted.
    auto aussen = Objekt(CQZnObjekt::ArtBogen, true, 100.0, 40.0);
    // The window is 100 wide, so its columns run from 0 to 99 and x = 100 is the first one
    // outside.
    aussen->Zahl4 = 1.0;
    EXPECT_TRUE(Male(*aussen));
    EXPECT_TRUE(aussen->Gemalt);
    // The one pixel still comes from the first arc, as the collection was not emptied in between.
    EXPECT_EQ(Pixel().Anzahl(), 1u);
}

TEST_F(CQZnObjektTest, BogenAbSchwelleIstBogen) {
    struct Fall {
        double radius;
        uint8_t stil;
    };
    // The first case sits just above the one-pixel limit with style 0, the second has a style and
    // must go through the dotted routine.
    for (const Fall f : {Fall{1.015, 0}, Fall{12.0, 3}}) {
        // Both collections are emptied, otherwise the second round would still contain the arc of
        // the first.
        maler->GibEigeneSammlung()->Leere();
        vergleich.Leere();
        auto o = Objekt(CQZnObjekt::ArtBogen, true, 50.0, 40.0);
        o->Zahl1 = 0.0;
        o->Zahl3 = 6.0;
        o->Zahl4 = f.radius;
        o->Stil = f.stil;
        EXPECT_TRUE(Male(*o));
        EXPECT_TRUE(o->Gemalt);
        if (f.stil == 0)
            maler->Bogen(&vergleich, CQPkt(50, 40), f.radius, 0.0, 6.0, kLinie);
        else
            maler->BogenGepunktet(&vergleich, CQPkt(50, 40), f.radius, 0.0, 6.0, kLinie, f.stil);
        // Tells a real arc from the one-pixel replacement.
        EXPECT_GT(Pixel().Orte().size(), 1u);
        EXPECT_EQ(Pixel().Orte(), VergleichsPixel().Orte());
    }
}

TEST_F(CQZnObjektTest, GSDreiEckPixelNachRichtung) {
    auto falsch = Objekt(CQZnObjekt::ArtGSDreiEck, true, 50.0, 40.0);
    falsch->Zahl1 = 9.0;
    // Zahl4 holds the direction, and 5 is not one that gets painted: the call succeeds, but no
    // pixel appears and Gemalt stays false.
    falsch->Zahl4 = 5.0;
    EXPECT_TRUE(Male(*falsch));
    EXPECT_FALSE(falsch->Gemalt);
    EXPECT_EQ(Pixel().Anzahl(), 0u);

    auto senkrecht = Objekt(CQZnObjekt::ArtGSDreiEck, true, 50.0, 40.0);
    senkrecht->Zahl1 = 9.7;
    // 9.7 becomes size 9 and 3.9 becomes direction 3; rounding would give 10 and 4 and miss the
    // reference call below.
    senkrecht->Zahl4 = 3.9;  // both truncated
    senkrecht->FuellFarbe = kFuellung;
    EXPECT_TRUE(Male(*senkrecht));
    EXPECT_TRUE(senkrecht->Gemalt);
    maler->RichtungsDreiEckSenkrecht(&vergleich, 50, 40, 9, 3, kLinie, kFuellung);
    EXPECT_EQ(Pixel().Folge(), VergleichsPixel().Folge());
}

// --- texts and the other pixel kinds ---

TEST_F(CQZnObjektTest, PixelTextNurInGroessenDerSchrift) {
    // Size 12 is the one that the pixel font lacks. It comes last, so the collection must be
    // emptied in each round for its zero pixels to be seen.
    for (const uint8_t groesse : {9, 13, 12}) {
        maler->GibEigeneSammlung()->Leere();
        CQZnObjekt o;
        o.SetzeText(true, nullptr, 0, "Hi", CQPunkt(20.0, 40.0), groesse, kLinie, kKeine);
        EXPECT_TRUE(Male(o));
        const bool gezeichnet = groesse != 12;
        EXPECT_EQ(o.Gemalt, gezeichnet) << int(groesse);
        EXPECT_EQ(Pixel().Anzahl() > 0, gezeichnet);
    }
}

TEST_F(CQZnObjektTest, LinieInPixelnUndAlsSegment) {
    auto pixel = Objekt(CQZnObjekt::ArtLinie, true, 10.0, 10.0);
    pixel->Punkt2 = new CQPunkt(60.0, 30.0);
    EXPECT_TRUE(Male(*pixel));
    EXPECT_TRUE(pixel->Gemalt);
    maler->Linie(&vergleich, nullptr, 10, 10, 60, 30, kLinie, 0);
    EXPECT_EQ(Pixel().Folge(), VergleichsPixel().Folge());

    // No emptying is needed here: the first line went into the points, this one goes into the line
    // batch as its two end points.
    auto segment = Objekt(CQZnObjekt::ArtLinie, false, 10.0, 10.0);
    segment->Punkt2 = new CQPunkt(60.0, 30.0);
    EXPECT_TRUE(Male(*segment));
    EXPECT_TRUE(segment->Gemalt);
    ASSERT_NE(Eigene().GibLines(), nullptr);
    const auto& punkte = Eigene().GibLines()->GibPunkte();
    ASSERT_EQ(punkte.size(), 2u);
    // The batch stores the finished palette colour, not the entry number.
    EXPECT_EQ(punkte[0].color, Farbe(kLinie));
}

struct PixelArtFall {
    int32_t art;
    // Adds what this kind needs to the common object at (50, 40). The numbers must match those in
    // vergleich, because the test compares the two pictures.
    std::function<void(CQZnObjekt&)> setze;
    std::function<void(CQMalenSfml&, CQDrawSfmlDrawCollection*)> vergleich;
};
class PixelArt : public CQZnObjektTest, public ::testing::WithParamInterface<PixelArtFall> {};

TEST_P(PixelArt, WieDiePixelRoutine) {
    auto o = Objekt(GetParam().art, true, 50.0, 40.0);
    GetParam().setze(*o);
    EXPECT_TRUE(Male(*o));
    EXPECT_TRUE(o->Gemalt);
    GetParam().vergleich(*maler, &vergleich);
    ASSERT_GT(Pixel().Anzahl(), 0u);
    EXPECT_EQ(Pixel().Folge(), VergleichsPixel().Folge());
    EXPECT_EQ(Pixel().Farben(), VergleichsPixel().Farben());
}

INSTANTIATE_TEST_SUITE_P(
    Arten, PixelArt,
    ::testing::Values(
        PixelArtFall{CQZnObjekt::ArtPixel, [](CQZnObjekt& o) { o.SymbolArt = 8; },
                     [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s) {
                         m.ZeichneSymbol(s, 8, 50, 40, kLinie);
                     }},
        PixelArtFall{CQZnObjekt::ArtRechtEck,
                     [](CQZnObjekt& o) {
                         o.Punkt2 = new CQPunkt(70.0, 60.0);
                         o.FuellFarbe = kFuellung;
                         o.MusterAbstand = 3;
                         // The reference call takes these two in the order MusterAbstand, Muster,
                         // that is 3 and then 104.
                         o.Muster = 104;
                     },
                     [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s) {
                         m.ZeichneRechtEck(s, 50, 40, 70, 60, kLinie, kFuellung, 3, 104, 0);
                     }},
        PixelArtFall{CQZnObjekt::ArtDreiEck,
                     [](CQZnObjekt& o) {
                         o.Punkt2 = new CQPunkt(80.0, 45.0);
                         o.Punkt3 = new CQPunkt(60.0, 70.0);
                         o.FuellFarbe = kFuellung;
                     },
                     [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s) {
                         m.CQPixel_Drk::DreiEck(s, 50, 40, 80, 45, 60, 70, kLinie, kFuellung, 0);
                     }},
        PixelArtFall{CQZnObjekt::ArtSechsEck,
                     [](CQZnObjekt& o) {
                         // Cut to 10 for the pixel routine, as the reference call shows; rounding
                         // would give 11.
                         o.Zahl1 = 10.9;
                         o.FuellFarbe = kFuellung;
                     },
                     [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s) {
                         m.CQPixel_Sek::SechsEck(s, 50, 40, 10, kLinie, kFuellung);
                     }},
        PixelArtFall{CQZnObjekt::ArtEllipseMittelPunkt,
                     [](CQZnObjekt& o) {
                         o.Zahl1 = 20.0;
                         o.Zahl2 = 10.0;
                         o.Zahl3 = 0.0;
                         o.Zahl4 = 0.3;
                         // For ellipses Radius and SymbolArt are passed on after the four numbers,
                         // here as 12 and 4; the size of the ellipse comes from Zahl1 and Zahl2.
                         o.Radius = 12;
                         o.SymbolArt = 4;
                     },
                     [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s) {
                         m.EllipseMittelPunkt(s, CQPkt(50.0, 40.0), 20.0, 10.0, 0.0, 0.3, 12, 4,
                                              kLinie);
                     }},
        PixelArtFall{CQZnObjekt::ArtEllipseBrennPunkt,
                     [](CQZnObjekt& o) {
                         o.Zahl1 = 20.0;
                         o.Zahl2 = 16.0;
                         o.Zahl3 = 12.0;
                         // Zahl4 is not set for this kind, so the reference call passes its start
                         // value 0.0.
                         o.Radius = 10;
                         o.SymbolArt = 1;
                     },
                     [](CQMalenSfml& m, CQDrawSfmlDrawCollection* s) {
                         m.EllipseBrennPunkt(s, CQPkt(50.0, 40.0), 20.0, 16.0, 12.0, 0.0, 10, 1,
                                             kLinie);
                     }}),
    [](const auto& i) { return FallName("Art", i.param.art); });

// --- shape forms: which batch each kind lands in ---

struct FormFall {
    int32_t art;
    std::function<void(CQZnObjekt&)> setze;
    // Counts the entries in the batch where this kind belongs. A shape that landed in another
    // batch would give 0 here.
    std::function<std::size_t(const CQDrawSfmlDrawCollection&)> formen;
};
class FormArt : public CQZnObjektTest, public ::testing::WithParamInterface<FormFall> {};

TEST_P(FormArt, EineFormImStapel) {
    // MitPixeln is false, which makes the object hand over a shape instead of single pixels.
    auto o = Objekt(GetParam().art, false, 50.0, 40.0);
    o->FuellFarbe = kFuellung;
    GetParam().setze(*o);
    EXPECT_TRUE(Male(*o));
    EXPECT_TRUE(o->Gemalt);
    EXPECT_EQ(GetParam().formen(Eigene()), 1u);
    EXPECT_EQ(Eigene().GibPoints(), nullptr);  // style 0: no pixel outline
}

// A batch that was never used is a null pointer and counts as 0, so a wrong batch fails the
// comparison instead of crashing. A template, as it serves several batch types.
template <class Stapel>
std::size_t Formen(const Stapel* stapel) {
    return stapel ? stapel->AnzahlFormen() : 0;
}

INSTANTIATE_TEST_SUITE_P(
    Arten, FormArt,
    ::testing::Values(
        FormFall{CQZnObjekt::ArtKreis, [](CQZnObjekt& o) { o.Radius = 8; },
                 [](const CQDrawSfmlDrawCollection& s) { return Formen(s.GibCircle()); }},
        FormFall{CQZnObjekt::ArtRechtEck, [](CQZnObjekt& o) { o.Punkt2 = new CQPunkt(70.0, 60.0); },
                 [](const CQDrawSfmlDrawCollection& s) { return Formen(s.GibRectangle()); }},
        FormFall{CQZnObjekt::ArtDreiEck,
                 [](CQZnObjekt& o) {
                     o.Punkt2 = new CQPunkt(80.0, 45.0);
                     o.Punkt3 = new CQPunkt(60.0, 70.0);
                 },
                 [](const CQDrawSfmlDrawCollection& s) { return Formen(s.GibConvex()); }},
        FormFall{CQZnObjekt::ArtSechsEck, [](CQZnObjekt& o) { o.Zahl1 = 10.0; },
                 [](const CQDrawSfmlDrawCollection& s) { return Formen(s.GibPolygon()); }},
        FormFall{CQZnObjekt::ArtGSDreiEck,
                 [](CQZnObjekt& o) {
                     o.Zahl1 = 9.0;
                     o.Zahl4 = 1.0;
                 },
                 [](const CQDrawSfmlDrawCollection& s) { return Formen(s.GibGSTriangle()); }},
        FormFall{CQZnObjekt::ArtText, [](CQZnObjekt& o) { o.Text = new CQString("Hi"); },
                 [](const CQDrawSfmlDrawCollection& s) {
                     // The text batch counts its pieces under another name, so Formen() cannot be
                     // used, but null is treated the same way.
                     return s.GibTexte() ? s.GibTexte()->AnzahlStuecke() : 0u;
                 }}),
    [](const auto& i) { return FallName("Art", i.param.art); });

// --- point sequences: borrowed or owned ---

class Folge : public CQZnObjektTest {
protected:
    // Sequence and points are all on the heap. The caller owns them until it either puts the
    // sequence into Liste or frees it with LoescheFolge().
    static CQPunktFolge* NeueFolge() {
        return new CQPunktFolge{new CQPunkt(10.0, 10.0), new CQPunkt(60.0, 20.0),
                                new CQPunkt(30.0, 50.0)};
    }
    // Has no Punkt1, unlike Objekt(): a polyline gets its points from FremdListe or Liste, which
    // the test sets.
    static std::unique_ptr<CQZnObjekt> PLinie(bool mitPixeln) {
        auto o = std::make_unique<CQZnObjekt>();
        o->Art = CQZnObjekt::ArtPLinie;
        o->MitPixeln = mitPixeln;
        o->Farbe = kLinie;
        o->FuellFarbe = kKeine;
        return o;
    }
};

TEST_F(Folge, GeliehenBleibtGanz) {
    for (const bool mitPixeln : {true, false}) {
        CQPunktFolge* fremd = NeueFolge();
        auto o = PLinie(mitPixeln);
        o->FremdListe = fremd;
        o->Liste = NeueFolge();  // the borrowed one is painted first
        EXPECT_TRUE(Male(*o));
        // Destroying the object must free Liste but leave FremdListe alone, so the borrowed points
        // are read afterwards.
        o.reset();
        ASSERT_EQ(fremd->size(), 3u);
        EXPECT_EQ((*fremd)[1]->x, 60.0);  // read after the object is gone
        // The borrowed sequence still belongs to the test, which has to free it itself.
        LoescheFolge(fremd);
    }
    // What was painted came from the borrowed sequence.
    maler->GibEigeneSammlung()->Leere();
    CQPunktFolge* fremd = NeueFolge();
    auto o = PLinie(true);
    o->FremdListe = fremd;
    EXPECT_TRUE(Male(*o));
    EXPECT_TRUE(o->Gemalt);
    maler->CQPixel_Pol::PLinie(&vergleich, 0, fremd, kLinie, kKeine, 0);
    EXPECT_EQ(Pixel().Folge(), VergleichsPixel().Folge());
    // The object goes first, so it never holds a pointer to a sequence that is already freed.
    o.reset();
    LoescheFolge(fremd);
}

TEST_F(Folge, EigeneWirdFreigegeben) {
    // The sanitizer build reports a leak or a double free here.
    auto pixel = PLinie(true);
    pixel->Liste = NeueFolge();
    EXPECT_TRUE(Male(*pixel));
    EXPECT_TRUE(pixel->Gemalt);
    // In pixel form the object keeps its sequence after painting and frees it here.
    pixel.reset();

    // Shape form: the painter takes the own copy over and frees it.
    auto form = PLinie(false);
    form->Liste = NeueFolge();
    EXPECT_TRUE(Male(*form));
    EXPECT_FALSE(form->Gemalt);
    // The pointer must be null once the painter has the sequence, otherwise both would free it.
    // The object can therefore not paint this sequence a second time.
    EXPECT_EQ(form->Liste, nullptr);
    ASSERT_NE(Eigene().GibPolyLines(), nullptr);
    EXPECT_EQ(Eigene().GibPolyLines()->AnzahlFelder(), 1u);
    form.reset();

    auto leer = PLinie(true);
    // With neither a borrowed nor an own sequence the call still succeeds, but nothing counts as
    // painted.
    EXPECT_TRUE(Male(*leer));
    EXPECT_FALSE(leer->Gemalt);
}

}  // namespace
