/*
 * Tests the point depot first as a container, then as a source of drawing requests. The container
 * part covers which end loses a point when the depot is full, how often memory is allocated, how
 * the shared colour counter hands out colours, and the bytes of the saved record. The drawing part
 * builds a headless world, draws trails and forecasts into its queue and counts the requests by
 * kind. The expected colours depend on the counter, so the fixtures set it to 0 before a test
 * builds its depots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQTxPkListe.h"
#include "base/CQKlassenFabrik.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZaehlNeu.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// Each test starts the process-wide colour counter anew.
class Depot : public ::testing::Test {
protected:
    void SetUp() override { CQTxPkDepot::SetzeFarbZaehler(0); }
    void TearDown() override { CQTxPkDepot::SetzeFarbZaehler(0); }
};

// Lists the x values from index 0, the front, to the back, so that one comparison checks both
// content and order.
std::vector<double> Xe(const CQTxPkDepot& d) {
    std::vector<double> x;
    for (int32_t i = 0; i < d.GibAnzahl(); ++i) x.push_back(d.HolPunkt(i).X());
    return x;
}

}  // namespace

TEST_F(Depot, VollesDepotVerliertVorneOderHinten) {
    CQTxPkDepot d(3, 0, 0, nullptr);
    // AddPunkt puts the new point in front and drops the last one when full: after 10, 20 and 30
    // the fourth point pushes out 10.
    for (int i = 1; i <= 4; ++i) d.AddPunkt(CQPunkt(10.0 * i, 0.0));
    EXPECT_EQ(Xe(d), (std::vector<double>{40.0, 30.0, 20.0}));
    d.AddKopieAnfang(CQPunkt(50.0, 0.0));
    EXPECT_EQ(Xe(d), (std::vector<double>{50.0, 40.0, 30.0}));
    // A full forecast keeps its last points.
    d.AddKopieEnde(CQPunkt(60.0, 0.0));
    // Adding at the end drops from the front instead, so 50 goes and 60 follows 30.
    EXPECT_EQ(Xe(d), (std::vector<double>{40.0, 30.0, 60.0}));
    // AddEnde and AddAnfang are handed points made with new, and the test keeps no pointer to
    // them; the AddKopie calls take a plain value. Which end loses a point is the same for both
    // kinds.
    d.AddEnde(new CQPunkt(70.0, 0.0));
    EXPECT_EQ(Xe(d), (std::vector<double>{30.0, 60.0, 70.0}));
    d.AddAnfang(new CQPunkt(5.0, 0.0));
    EXPECT_EQ(Xe(d), (std::vector<double>{5.0, 30.0, 60.0}));
    for (int i = 0; i < 2; ++i) d.AddPunkt(CQPunkt(100.0 * (i + 1), 0.0));
    // The two points before this leave 200, 100, 5. Shrinking the capacity to 2 cuts at the back
    // and keeps the front.
    d.SetzMaxAnzahl(2);
    EXPECT_EQ(Xe(d), (std::vector<double>{200.0, 100.0}));
}

// With a capacity of 0 even an empty depot counts as full, yet it has no point to drop. Both ways
// of adding must cope with that, so each gets a fresh depot.
TEST_F(Depot, LeeresDepotOhnePlatzVerliertNichts) {
    CQTxPkDepot d(0, 0, 0, nullptr);
    EXPECT_EQ(d.AddKopieAnfang(CQPunkt(1.0, 1.0)), 1);
    CQTxPkDepot e(0, 0, 0, nullptr);
    EXPECT_EQ(e.AddKopieEnde(CQPunkt(1.0, 1.0)), 1);
}

// The refilled forecast writes over its points: no allocation once it holds them.
TEST_F(Depot, WiederGefuelltOhneAllokation) {
    CQTxPkDepot d(25, 0, 0, nullptr);
    auto fuelle = [&](double ab) {
        // A refill is bracketed by BeginneFuellen and BeendeFuellen, with one Fuelle per point in
        // between.
        d.BeginneFuellen();
        for (int i = 0; i < 25; ++i) d.Fuelle(CQPunkt(ab + i, 0.0));
        d.BeendeFuellen();
    };
    fuelle(0.0);
    // Counting starts after the first filling, which is allowed to allocate; only the second one
    // must do without.
    ZaehlNeu zaehler;
    fuelle(100.0);
    EXPECT_EQ(zaehler.Anzahl(), 0u);
    EXPECT_EQ(d.GibAnzahl(), 25);
    // The last point is 100 + 24 = 124, which shows that the old values were really overwritten.
    EXPECT_EQ(d.HolPunkt(24).X(), 124.0);
    // A full trail takes its dropped point for the new one.
    CQTxPkDepot spur(3, 0, 0, nullptr);
    for (int i = 0; i < 3; ++i) spur.AddPunkt(CQPunkt(10.0 * i, 0.0));
    // A new counter, started once the trail is full, so that its first three points are not
    // counted. The 47 points after them each reuse the one that drops out.
    ZaehlNeu voll;
    for (int i = 3; i < 50; ++i) spur.AddPunkt(CQPunkt(10.0 * i, 0.0));
    EXPECT_EQ(voll.Anzahl(), 0u);
}

// A capacity from a save or a level line holds no storage by itself.
TEST_F(Depot, GrosseKapazitaetBelegtNichtsVorab) {
    // The counter is started before the depot so that construction is included. It counts
    // allocations, not bytes: six cover the depot and its first point, while one for each of 24000
    // places would go far beyond.
    ZaehlNeu zaehler;
    CQTxPkDepot d(24000, 2, 1001, nullptr);
    d.AddPunkt(CQPunkt(0.0, 0.0));
    EXPECT_LE(zaehler.Anzahl(), 6u);
}

TEST_F(Depot, FarbZaehlerLaeuftUmUndNeueFarbeRueckt) {
    // 47 is the last step before the counter wraps to 0.
    CQTxPkDepot::SetzeFarbZaehler(47);
    CQTxPkDepot d(10, 0, 0, nullptr);
    EXPECT_EQ(CQTxPkDepot::GibFarbZaehler(), 0);
    // Construction took step 47 and NeueFarbe advanced it to 0.
    EXPECT_EQ(d.lFarbSchritt, 0);
    // The colours are 169 and 109 plus the step, so step 0 gives these two and step 1 gives 170
    // and 110.
    EXPECT_EQ(d.cSpurFarbe, 169);
    EXPECT_EQ(d.cVorschauFarbe, 109);
    CQTxPkDepot e(10, 0, 0, nullptr);
    EXPECT_EQ(e.lFarbSchritt, 1);
}

struct ArtFall {
    const char* name;
    int32_t art, typ;
    int32_t ebene, layer;
    int cSpur, cVorschau;
};
class DepotArt : public Depot, public ::testing::WithParamInterface<ArtFall> {};

// The counter starts at 0 for each case, so a depot with step colours gets step 1.
TEST_P(DepotArt, EbeneLayerUndFarben) {
    const ArtFall& f = GetParam();
    CQTxPkDepot d(10, f.art, f.typ, nullptr);
    EXPECT_EQ(d.lEbenenId, f.ebene);
    EXPECT_EQ(d.lLayerId, f.layer);
    EXPECT_EQ(d.cSpurFarbe, f.cSpur);
    EXPECT_EQ(d.cVorschauFarbe, f.cVorschau);
}

// The first number picks the plane; on plane 400 the second one picks the layer. Type 5 shares its
// layer with type 3 but has the fixed colour 1 for both trail and forecast instead of the step
// colours.
INSTANTIATE_TEST_SUITE_P(Depot, DepotArt,
                         ::testing::Values(ArtFall{"Asteroid", 1, 0, 400, 1003, 170, 110},
                                           ArtFall{"Planet", 1, 1, 400, 1101, 170, 110},
                                           ArtFall{"Megagrav", 1, 3, 400, 1201, 170, 110},
                                           ArtFall{"Typ5", 1, 5, 400, 1201, 1, 1},
                                           ArtFall{"Fahrzeug", 2, 1001, 500, 2102, 170, 110},
                                           ArtFall{"Boje", 3, 0, 200, 109, 170, 110}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(Depot, FabrikDepotUndSeinRecord) {
    RegistriereAlleKlassen();
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQTxPkDepot"));
    auto* d = dynamic_cast<CQTxPkDepot*>(o.get());
    ASSERT_NE(d, nullptr);
    // A depot from the factory is given no kind, and ends up on the same plane and layer as the
    // case Boje above.
    EXPECT_EQ(d->lEbenenId, 200);
    EXPECT_EQ(d->lLayerId, 109);
    EXPECT_EQ(d->lFarbSchritt, 1);
    EXPECT_EQ(d->cSpurFarbe, 170);
    EXPECT_EQ(d->cVorschauFarbe, 110);
    EXPECT_EQ(d->GibMaxAnzahl(), 250);
    // The temporary unique_ptr lives until the end of the whole statement, so the list still
    // exists while the cast is compared.
    EXPECT_NE(dynamic_cast<CQTxPkListe*>(std::unique_ptr<CQObjekt>(ErzeugeObjekt("CQTxPkListe")).get()), nullptr);

    // With the counter at 4 the next depot takes step 5, which gives the colours 169 + 5 = 174 and
    // 109 + 5 = 114.
    CQTxPkDepot::SetzeFarbZaehler(4);
    CQTxPkDepot g(7, 1, 2, nullptr);
    CQSpeicherOStream os;
    g.Speichern(os);
    const Bytes& b = os.GibBytes();
    // Guards the step back of 26 bytes from the end in the next line.
    ASSERT_GE(b.size(), 26u);
    // The depot's own part closes the record: six integers of 4 bytes (capacity, the two kind
    // numbers, plane, layer, step) and two colour bytes, 26 in all.
    const Bytes ende(b.end() - 26, b.end());
    EXPECT_EQ(ende, Folge({Ganz(7), Ganz(1), Ganz(2), Ganz(400), Ganz(1201), Ganz(5), {174, 114}}));
    CQSpeicherIStream is(b);
    // A default depot has capacity 250 and layer 109, so the values checked below can only come
    // from the record.
    CQTxPkDepot wieder;
    wieder.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(wieder.GibMaxAnzahl(), 7);
    EXPECT_EQ(wieder.lLayerId, 1201);
    EXPECT_EQ(wieder.cSpurFarbe, 174);
    EXPECT_EQ(wieder.pWelt, nullptr);
}

// ------------------------------------------------------------ drawing

namespace {

// A headless 1000 x 750 window in kept mode, an area at zoom 1.
class DepotZeichnen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 1.0, CQPunkt(2000, 1500));
        // Reset only after the world is built, so that any depot made while building it cannot
        // shift the colours of the test.
        CQTxPkDepot::SetzeFarbZaehler(0);
    }
    std::vector<ZeichenAuftrag> Art(int32_t art) const { return ArtAuftraege(*welt->GibZeichnen(), art, 200); }
    // Forecast points along x, the given pixels apart.
    void Vorschau(CQTxPkDepot& d, double abstand) {
        for (int i = 0; i < 25; ++i) d.AddKopieEnde(CQPunkt(100.0 + abstand * i, 300.0));
    }
};

}  // namespace

TEST_F(DepotZeichnen, NaheSpurPunkteWerdenUebersprungen) {
    CQTxPkDepot d(100, 0, 0, nullptr);
    // Only 110 and 140 get a dot. The way from 100 to 110 is 10 pixels, too short for a line,
    // which leaves the single one from 110 to 140.
    for (double x : {100.0, 104.0, 110.0, 113.0, 140.0}) d.AddKopieEnde(CQPunkt(x, 300.0));
    d.ZeichneSpur(area.get(), nullptr, 1, 2, 1);
    // 100 starts the trail; 104 lies within 5 pixels; 113 within 5 of 110.
    EXPECT_EQ(Art(CQZnObjekt::ArtPixel).size(), 2u);
    EXPECT_EQ(Art(CQZnObjekt::ArtLinie).size(), 1u);  // 110 to 140: between 20 and 500 pixels
}

struct BeschriftungsFall {
    double abstand;
    size_t pixel;
    bool linien;
};
class DepotBeschriftet : public DepotZeichnen, public ::testing::WithParamInterface<BeschriftungsFall> {};

TEST_P(DepotBeschriftet, AbstandEntscheidet) {
    CQTxPkDepot d(25, 0, 0, nullptr);
    Vorschau(d, GetParam().abstand);
    ZeichneVorschauBeschriftet(&d, false, area.get(), 5.0, true, true, false, 0, 0);
    EXPECT_EQ(Art(CQZnObjekt::ArtPixel).size(), GetParam().pixel);
    EXPECT_EQ(!Art(CQZnObjekt::ArtLinie).empty(), GetParam().linien);
    // Frame labels only beyond 36 pixels: at 7 the numbers are point indices.
    for (const ZeichenAuftrag& t : TextAuftraege(*welt->GibZeichnen(), 200)) {
        // Leaves only the bare numbers, as std::stoi throws on a text that does not begin with
        // one. 25 points have the indices 0 to 24, while frame numbers would soon be larger.
        if (GetParam().abstand == 7.0 && t.Text().find('#') == std::string::npos &&
            t.Text().find('+') == std::string::npos && t.Text().find('(') == std::string::npos) {
            EXPECT_LE(std::stoi(t.Text()), 24);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Depot, DepotBeschriftet,
                         ::testing::Values(BeschriftungsFall{1.0, 0, false}, BeschriftungsFall{7.0, 24, true}),
                         [](const auto& i) { return FallName(i.param.abstand); });

// While the world stands still the forecast shows "+n", "n#" and the
// speeds "(v)" only until a new game has been started.
struct MarkenFall {
    const char* name;
    bool neuesSpiel;
    int plus, raute, klammer;
};
class DepotMarken : public DepotZeichnen, public ::testing::WithParamInterface<MarkenFall> {};

TEST_P(DepotMarken, NurOhneNeuesSpiel) {
    const MarkenFall& f = GetParam();
    // Standing still means paused with no single steps left to run; both are set so that only
    // bSpielGestartet differs between the cases.
    welt->bPause = true;
    welt->lEinzelSchritte = 0;
    welt->bSpielGestartet = f.neuesSpiel;
    CQTxPkDepot d(25, 0, 0, nullptr);
    Vorschau(d, 7.0);
    ZeichneVorschauBeschriftet(&d, false, area.get(), 5.0, true, true, false, 0, 0);
    int plus = 0, raute = 0, klammer = 0, zahlen = 0;
    for (const ZeichenAuftrag& t : TextAuftraege(*welt->GibZeichnen(), 200)) {
        const std::string text = t.Text();
        // Each text is counted once, under the first sign found in it; what has none of the three
        // is a step number.
        if (text.find('+') != std::string::npos) ++plus;
        else if (text.find('#') != std::string::npos) ++raute;
        else if (text.find('(') != std::string::npos) ++klammer;
        else ++zahlen;
    }
    EXPECT_EQ(plus, f.plus);
    EXPECT_EQ(raute, f.raute);
    EXPECT_EQ(klammer, f.klammer);
    // The step numbers stay: every third of the 24 points.
    EXPECT_EQ(zahlen, 8);
}

INSTANTIATE_TEST_SUITE_P(Depot, DepotMarken,
                         ::testing::Values(MarkenFall{"OhneSpiel", false, 1, 1, 2},
                                           MarkenFall{"NeuesSpiel", true, 0, 0, 0}),
                         [](const auto& i) { return FallName(i.param.name); });

// The points lie one pixel apart and still all ten are drawn: unlike ZeichneSpur, ZeichnePunkte
// does not skip close ones. The position in the list serves as age, with two points in the first
// colour, three in the second, four in the third and the rest in the depot's trail colour.
TEST_F(DepotZeichnen, PunkteInAltersFarben) {
    CQTxPkDepot d(100, 0, 0, nullptr);
    for (int i = 0; i < 10; ++i) d.AddKopieEnde(CQPunkt(100.0 + i, 300.0));
    d.ZeichnePunkte(area.get(), nullptr, 4);
    std::vector<int> farben;
    for (const ZeichenAuftrag& a : Art(CQZnObjekt::ArtPixel)) farben.push_back(a.objekt->Farbe);
    EXPECT_EQ(farben, (std::vector<int>{255, 255, 177, 177, 177, 185, 185, 185, 185, d.cSpurFarbe}));
}

TEST_F(DepotZeichnen, BildPunkteLeerOhneExtraListe) {
    CQTxPkDepot d(10, 0, 0, nullptr);
    EXPECT_EQ(d.GibBildPunkte(nullptr), nullptr);
    // The caller owns the returned list, hence the unique_ptr. Without an area there is no list at
    // all; with one it exists but holds no points, whether its inner list is missing or empty.
    std::unique_ptr<CQPkListe> bild(d.GibBildPunkte(area.get()));
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(!bild->pListe || bild->pListe->empty());
}
