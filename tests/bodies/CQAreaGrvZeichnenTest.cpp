/*
 * Checks what a body puts into the painter's list of draw orders, and when its observation is
 * tried or dropped. The drawing tests place a body in a small world, call a draw method and then
 * count the orders by shape, colour, level and layer. Building a body ends with a reset of the
 * painter, so an order found later comes from the test's own call. The observation tests use the
 * same bodies but look at the behaviour object, where a missing observation is the sign of a try.
 * The texture table needs no world, since a static function picks the look.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSys.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// A window of 1000 x 750 in kept mode showing 2000 x 1500 at zoom 0.5.
class GrvZeichnen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500)));
    }
    // A marked body of the type in the middle of the field; share 0.5.
    CQAreaGrv* Koerper(const char* typName, int32_t typus, double radius) {
        // Static, so the addresses handed to Aktualisiere stay valid after this helper returns.
        static const uint8_t aus = 0;
        static const uint8_t an = 1;
        auto* g = new CQAreaGrv(area.get(), CQString(typName), radius, 1.0);
        g->SetzeTypus(typus);
        g->SetzeRadiusWerte(radius);
        g->SetzePosition(CQPunkt(1000.0, 750.0));
        g->Aktualisiere(&aus, &an);
        g->ErzeugeMark()->bMarkiert = true;
        Anteil(g, 0.5);
        // Drops the orders made so far; otherwise the counts in the tests would include those of
        // the set-up.
        welt->GibZeichnen()->RuckSetzen();
        return g;
    }
    // Turns a share into a density by scaling the kind's maximum, so 0.5 on an asteroid sets half
    // of dMaxAst. Kinds other than asteroid and planet, mega gravitators included, use dMaxGrv.
    static void Anteil(CQAreaGrv* g, double s) {
        const GrvDichten d = g->GibDichten();
        const double oben = g->GibTypus() == CQMobGeo::TypAsteroid ? d.dMaxAst
                            : g->GibTypus() == CQMobGeo::TypPlanet ? d.dMaxPla
                                                                    : d.dMaxGrv;
        g->BerechneDichteAnteil(s * oben);
    }
    // The colour filter keeps core circles apart from the Roche rings, which are circles of colour
    // 53 on the same level.
    std::vector<ZeichenAuftrag> Kreise(const CQAreaGrv* g, uint8_t farbe) const {
        std::vector<ZeichenAuftrag> k;
        for (const ZeichenAuftrag& a : ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtKreis, g->GibEbene()))
            if (a.objekt->Farbe == farbe) k.push_back(a);
        return k;
    }
    // Unlike Kreise this also filters by the body's layer, and it takes pixels of any colour.
    std::size_t Pixel(const CQAreaGrv* g) const {
        return ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtPixel, g->GibEbene(), g->GibLayer()).size();
    }
};

// The cases fix how a name becomes a label. A leading and trailing "aa" is cut off: "aa12.3aa"
// leaves "12.3" and shows "12", the part before the point, while "aaXYaa" has no point and shows
// just "X". A name of only "aa" stays whole. A hyphen at the end, or right before the closing
// "aa", suppresses the label, as does an empty name.
struct NamenFall {
    const char* name;
    const char* koerperName;
    const char* schild;  // null: no label
};

class GrvNamen : public GrvZeichnen, public ::testing::WithParamInterface<NamenFall> {};

TEST_P(GrvNamen, Schild) {
    const NamenFall& f = GetParam();
    CQAreaGrv* g = Koerper("PLANET.ERDE", CQMobGeo::TypPlanet, 20.0);
    g->SetzeName(CQString(f.koerperName));
    g->ZeichneName();
    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 900, 1000);
    // Ends the case here, because the checks below read the first text and would also build a
    // string from a null pointer.
    if (!f.schild) {
        EXPECT_TRUE(texte.empty());
        return;
    }
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text(), f.schild);
    EXPECT_EQ(texte[0].objekt->Groesse, 40);
    EXPECT_EQ(texte[0].objekt->Farbe, 255);
}

INSTANTIATE_TEST_SUITE_P(Namen, GrvNamen,
                         ::testing::Values(NamenFall{"Bindestrich", "Rock-", nullptr},
                                           NamenFall{"MitPunkt", "aa12.3aa", "12"},
                                           NamenFall{"OhnePunktEinZeichen", "aaXYaa", "X"},
                                           NamenFall{"BindestrichVorEnde", "aa12-aa", nullptr},
                                           NamenFall{"NurAa", "aa", "aa"},
                                           NamenFall{"Gewoehnlich", "Erde", "Erde"},
                                           NamenFall{"Leer", "", nullptr}),
                         [](const auto& i) { return FallName(i.param.name); });

// For a planet of radius 40, shares near either end give no core: 0.01 and 0.99 expect neither
// circle nor pixel, while 0.5 gives 40 * 0.5 / 2 = 10 and thus one circle with two pixels. The two
// asteroid rows differ only in the area's Materie switch, which hides the core when it is on.
struct KernFall {
    const char* name;
    int32_t typus;
    double radius;
    double anteil;
    bool materie;
    uint8_t kreisFarbe;
    std::size_t kreise;  // core circles of the kind's colour
    std::size_t pixel;
};

class GrvKern : public GrvZeichnen, public ::testing::WithParamInterface<KernFall> {};

TEST_P(GrvKern, KreisUndPixel) {
    const KernFall& f = GetParam();
    // Indexed by the kind's number, so the order must follow the constants for asteroid, planet
    // and gravitator. A case with another kind needs its own entry first.
    static const char* const kTyp[] = {"ASTEROID.FELS", "PLANET.ERDE", "GRAVITATOR.SONNE"};
    CQAreaGrv* g = Koerper(kTyp[f.typus], f.typus, f.radius);
    area->SetzMaterie(f.materie);
    g->SetzeBeschaedigbar(true);
    area->SetzRocheGrenze(false);
    // Replaces the share of 0.5 that Koerper has set.
    Anteil(g, f.anteil);
    g->Zeichne(false);
    EXPECT_EQ(Kreise(g, f.kreisFarbe).size(), f.kreise);
    EXPECT_EQ(Pixel(g), f.pixel);
}

// At zoom 0.5 the core radius is R s / 2: 2.5 for an asteroid of 10 at 0.5
// (above 1.5), 1.25 for a gravitator of 20 at 0.125 (one small pixel).
INSTANTIATE_TEST_SUITE_P(
    Kerne, GrvKern,
    ::testing::Values(KernFall{"PlanetAnteil099", CQMobGeo::TypPlanet, 40.0, 0.99, false, 255, 0, 0},
                      KernFall{"PlanetAnteil001", CQMobGeo::TypPlanet, 40.0, 0.01, false, 255, 0, 0},
                      KernFall{"PlanetGross", CQMobGeo::TypPlanet, 40.0, 0.5, false, 255, 1, 2},
                      KernFall{"AsteroidR10MaterieAn", CQMobGeo::TypAsteroid, 10.0, 0.5, true, 253, 0, 0},
                      KernFall{"AsteroidR10MaterieAus", CQMobGeo::TypAsteroid, 10.0, 0.5, false, 253, 1, 2},
                      KernFall{"GravitatorKlein", CQMobGeo::TypGravitator, 20.0, 0.125, false, 249, 0, 1}),
    [](const auto& i) { return FallName(i.param.name); });

// The same body with the mark expects two pixels in the case PlanetGross, so the zero here comes
// from the missing mark. The core method is called directly to leave out the rest of Zeichne.
TEST_F(GrvZeichnen, OhneMarkierungKeinKern) {
    CQAreaGrv* g = Koerper("PLANET.ERDE", CQMobGeo::TypPlanet, 40.0);
    g->GibMark()->bMarkiert = false;
    g->ZeichneKernPlanet();
    EXPECT_EQ(Pixel(g), 0u);
}

TEST_F(GrvZeichnen, RocheRingeInnenUndAussenMalZoom) {
    CQAreaGrv* g = Koerper("GRAVITATOR.SONNE", CQMobGeo::TypGravitator, 20.0);
    // Odd limits make the zoom of 0.5 produce fractions: 101 gives 50.5 and is drawn as 50, 301
    // gives 150.5 and is drawn as 150.
    g->SetzeRocheGrenzen(101.0, 301.0);
    area->SetzRocheGrenze(true);
    g->ZeichneKernGravitator();
    const std::vector<ZeichenAuftrag> ringe = Kreise(g, 53);
    // Must stop the test on a wrong count, since both rings are read by index. The inner ring is
    // expected first.
    ASSERT_EQ(ringe.size(), 2u);
    EXPECT_EQ(ringe[0].objekt->Radius, 50);
    EXPECT_EQ(ringe[0].objekt->Stil, 4);
    EXPECT_EQ(ringe[1].objekt->Radius, 150);
    EXPECT_EQ(ringe[1].objekt->Stil, 8);

    // Without this reset the two rings of the first half would still be in the list and the last
    // check would fail.
    welt->GibZeichnen()->RuckSetzen();
    area->SetzRocheGrenze(false);
    g->ZeichneKernGravitator();
    EXPECT_TRUE(Kreise(g, 53).empty());
}

TEST_F(GrvZeichnen, MegagravRingeNieKern) {
    CQAreaGrv* g = Koerper("MEGAGRAV.NORMAL", CQMobGeo::TypMegaGravitator, 40.0);
    g->Zeichne(false);
    // The rings are looked for on the fixed level 100, whereas the pixels of a core would lie on
    // the body's own level.
    EXPECT_FALSE(ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtKreis, 100).empty());
    EXPECT_EQ(Pixel(g), 0u);
}

// Only a body that is both visible and started (step counter above 255)
// is drawn; creation can hold the counter back to delay a body.
struct GezeigtFall {
    const char* name;
    bool sichtbar;
    uint32_t schritt;
    bool gezeichnet;
};

class GrvGezeigt : public GrvZeichnen, public ::testing::WithParamInterface<GezeigtFall> {};

TEST_P(GrvGezeigt, NurSichtbarUndGestartet) {
    const GezeigtFall& f = GetParam();
    CQAreaGrv* g = Koerper("PLANET.ERDE", CQMobGeo::TypPlanet, 40.0);
    g->SetzeSichtbar(f.sichtbar);
    g->SetzeSchrittZahl(f.schritt);
    const bool ergebnis = g->Zeichne(false);
    // Takes orders of every shape, so a stray label or ring of a hidden body would be noticed too.
    EXPECT_EQ(!AlleAuftraege(*welt->GibZeichnen()).empty(), f.gezeichnet);
    // The return value is checked only for a body that is not drawn; the drawn case leaves it
    // open.
    if (!f.gezeichnet) {
        EXPECT_FALSE(ergebnis);
    }
}

INSTANTIATE_TEST_SUITE_P(Zustaende, GrvGezeigt,
                         ::testing::Values(GezeigtFall{"Unsichtbar", false, 300, false},
                                           GezeigtFall{"NichtGestartet", true, 255, false},
                                           GezeigtFall{"SchrittNull", true, 0, false},
                                           GezeigtFall{"Gestartet", true, 256, true},
                                           GezeigtFall{"UnsichtbarUndNichtGestartet", false, 10, false}),
                         [](const auto& i) { return FallName(i.param.name); });

struct TexturFall {
    const char* name;
    int32_t typus;
    double r;
    const char* textur;
};

class GrvTextur : public ::testing::TestWithParam<TexturFall> {};

TEST_P(GrvTextur, NachZufall) {
    const TexturFall& f = GetParam();
    EXPECT_EQ(CQAreaGrv::TexturNachZufall(f.typus, f.r).GibText(), f.textur);
}

// The upper limit has its own outcome: an asteroid gets RAsteroid6 at 99.9 but falls back to the
// standard look at exactly 100, the same as at 0. A kind outside the tables, here 7, gets
// KStandardAsteroid.
INSTANTIATE_TEST_SUITE_P(
    Tabellen, GrvTextur,
    ::testing::Values(TexturFall{"Asteroid0", CQMobGeo::TypAsteroid, 0.0, "RStandardAsteroid"},
                      TexturFall{"Asteroid99", CQMobGeo::TypAsteroid, 99.9, "RAsteroid6"},
                      TexturFall{"Asteroid100", CQMobGeo::TypAsteroid, 100.0, "RStandardAsteroid"},
                      TexturFall{"Planet15", CQMobGeo::TypPlanet, 15.0, "KPlanet1"},
                      TexturFall{"Planet99", CQMobGeo::TypPlanet, 99.9, "KStandardPlanet"},
                      TexturFall{"Gravitator50", CQMobGeo::TypGravitator, 50.0, "KSonne4"},
                      TexturFall{"Gravitator100", CQMobGeo::TypGravitator, 100.0, "KStandardSonne"},
                      TexturFall{"Mega100", CQMobGeo::TypMegaGravitator, 100.0, "KSonne7"},
                      TexturFall{"Andere", 7, 50.0, "KStandardAsteroid"}),
    [](const auto& i) { return FallName(i.param.name); });

// A planet with an observation that is not running and no gravitator near:
// a try deletes the observation.
struct BeobachtungsFall {
    const char* name;
    // Steps 264 and 528 are on the beat and lead to a try. Step 265 is off it and leads to one
    // only if the planet is already in orbit.
    uint32_t schritt;
    bool imOrbit;
    bool versucht;
};

class GrvBeobachtung : public GrvZeichnen, public ::testing::WithParamInterface<BeobachtungsFall> {};

TEST_P(GrvBeobachtung, PlanetNurImTakt) {
    const BeobachtungsFall& f = GetParam();
    CQAreaGrv* g = Koerper("PLANET.ERDE", CQMobGeo::TypPlanet, 20.0);
    g->GibMark()->bSystem = true;
    g->ErzeugeNaheObjekte();
    area->SetzFrameZahl(100);
    // The observation has to exist before the step; a null pointer afterwards would otherwise
    // prove nothing.
    g->GibEigen()->HolBeobachtung();
    g->SetzeSchrittZahl(f.schritt);
    g->SetzeInUmlaufBahn(f.imOrbit);
    g->BeobachtungsSchritt();
    EXPECT_EQ(g->GibEigen()->GibBeobachtung() == nullptr, f.versucht);
    // A try that finds no gravitator also clears the orbit flag. This matters for ImOrbit265,
    // which starts with the flag set; cases without a try pass here regardless.
    EXPECT_FALSE(g->IstInUmlaufBahn() && f.versucht);
}

INSTANTIATE_TEST_SUITE_P(Takte, GrvBeobachtung,
                         ::testing::Values(BeobachtungsFall{"Takt264", 264, false, true},
                                           BeobachtungsFall{"Takt528", 528, false, true},
                                           BeobachtungsFall{"Schritt265", 265, false, false},
                                           BeobachtungsFall{"ImOrbit265", 265, true, true}),
                         [](const auto& i) { return FallName(i.param.name); });

// Same set-up as the case Takt264, which does try. With system mode 0 the step leaves the
// observation alone, so it must survive.
TEST_F(GrvZeichnen, OhneUmlaufModusKeineBeobachtung) {
    CQAreaGrv* g = Koerper("PLANET.ERDE", CQMobGeo::TypPlanet, 20.0);
    g->GibMark()->bSystem = true;
    g->ErzeugeNaheObjekte();
    area->SetzFrameZahl(100);
    area->SetzSystemModus(0);
    g->GibEigen()->HolBeobachtung();
    g->SetzeSchrittZahl(264);
    g->BeobachtungsSchritt();
    EXPECT_NE(g->GibEigen()->GibBeobachtung(), nullptr);
}

// An asteroid near a planet observes only while that planet is the marked
// centre; otherwise its observation goes.
TEST_F(GrvZeichnen, AsteroidBeobachtetMarkiertenPlanet) {
    CQAreaGrv* p = Koerper("PLANET.ERDE", CQMobGeo::TypPlanet, 40.0);
    CQAreaGrv* a = Koerper("ASTEROID.FELS", CQMobGeo::TypAsteroid, 10.0);
    // The neighbour is kept by id, not by pointer.
    a->ErzeugeNaheObjekte()->lNaechsterPlanet = p->GibId();
    area->SetzFrameZahl(100);
    a->SetzeSchrittZahl(312);
    EXPECT_FALSE(a->GibEigen()->BeobachteAsteroid(a));
    EXPECT_EQ(a->GibEigen()->GibBeobachtung(), nullptr);
    area->SetzFrameZahl(72);
    // Needed again because the call above left the asteroid without an observation. At frame 72
    // the next call must return before it reaches the part that deletes it.
    a->GibEigen()->HolBeobachtung();
    a->GibEigen()->BeobachteAsteroid(a);
    EXPECT_NE(a->GibEigen()->GibBeobachtung(), nullptr) << "not before frame 73";
}

}  // namespace
