/*
 * Checks the common base of bodies: where ids come from, how setters limit their values, the
 * stored record, the step per frame, hit tests and drawing. Bodies are built on an area, moved on
 * with Aktualisiere, and then drawn into a kept list of orders that the tests read back. The order
 * matters: Aktualisiere works out the screen point and whether the body is in view, and Zeichne
 * relies on both. Two flags passed by pointer steer a step, the first for pause and the second for
 * spinning. Ids from the area's pool are given back when a body ends, which several tests watch
 * through the next id handed out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobGeo.h"
#include "physics/CQMobPkL.h"
#include "tasks/CQLeitLinie.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {
CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// A point list of points (x, y, radius, number), named.
CQPkListe* Liste(const char* name, std::vector<std::vector<double>> punkte, int32_t art = 0) {
    // The list comes from new. The one test that has it copied deletes its own list afterwards.
    auto* liste = new CQPkListe(art);
    liste->sName = name;
    for (const auto& w : punkte) {
        CQPunkt p(w[0], w[1]);
        // Shorter rows are allowed: radius and number are set only when the row has a third or
        // fourth value, otherwise the point keeps its defaults.
        if (w.size() > 2) p.SetzeRadius(w[2]);
        if (w.size() > 3) p.SetzeNr(static_cast<int32_t>(w[3]));
        liste->AddKopieEnde(p);
    }
    return liste;
}

// A body carried by another, drawn in its carrier's mode; or a carrier.
class TestKoerper : public CQMobGeo {
public:
    using CQMobGeo::CQMobGeo;
    const CQMobGeo* GibZeichenTraeger() const override { return pTraeger; }
    bool TraegtAndere() const override { return bTraegt; }
    // Borrowed and not owned: the carrier has to live longer than the body that points to it.
    const CQMobGeo* pTraeger = nullptr;
    bool bTraegt = false;
};

// A world with a headless 1000 x 750 window (kept drawing mode: the data
// folder has no pixel sheet) and an area of 2000 x 1500 at zoom 0.5 on it.
class MobGeo : public FeldWeltTest {
protected:
    // With a field of 2000 x 1500 at zoom 0.5 the window shows the whole field, and its centre is
    // (1000, 750).
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, P(2000, 1500));
    }
    // The body is owned by the test and ends with it, while the area still exists; its destructor
    // needs the area to give back a pooled id.
    std::unique_ptr<TestKoerper> Neu(int32_t art = CQMobGeo::ArtGrv, int32_t typus = 0,
                                     bool vorrat = false) {
        auto k = std::make_unique<TestKoerper>();
        // The last argument chooses the source of the id: 0 takes the usual counter, 1 the pool
        // that accepts ids back.
        k->Init(area.get(), art, CQString("TEST"), 1.0, 20, 0, vorrat ? 1 : 0);
        k->SetzTypus(typus);
        return k;
    }
    // Called after the update and before drawing, so that a test counts just the orders of its own
    // drawing call.
    void Leere() { welt->GibZeichnen()->RuckSetzen(); }

    // Aktualisiere takes its switches by address, so the two values need a place in memory.
    const uint8_t an = 1;
    const uint8_t aus = 0;
};

}  // namespace

// ------------------------------------------------------------ identity

TEST_F(MobGeo, InitSetztDieGrundwerte) {
    auto k = Neu();
    EXPECT_EQ(k->GibKlassenName(), "CQMobGeo");
    EXPECT_EQ(k->GibArt(), CQMobGeo::ArtGrv);
    EXPECT_EQ(k->GibTypName(), CQString("TEST"));
    EXPECT_EQ(k->GibEbene(), 20);
    EXPECT_EQ(k->GibNotenIndex(), 98);
    EXPECT_EQ(k->GibFarbe(), 1);
    EXPECT_EQ(k->GibFarbe2(), 2);
    EXPECT_EQ(k->GibLebensDauer(), -1);
    EXPECT_DOUBLE_EQ(k->GibTrefferEffekt(), 1.0);
    EXPECT_DOUBLE_EQ(k->GibMassstab(), 1.0);
    EXPECT_TRUE(k->IstSichtbar());
    EXPECT_TRUE(k->IstAktivSchalter());
    EXPECT_TRUE(k->IstBeschaedigbar());
    EXPECT_FALSE(k->IstImBild());
    // at the field centre, its screen point with it
    EXPECT_DOUBLE_EQ(k->GibPosition().X(), 1000.0);
    // This "previous position" holds the screen point that belongs to the field position, not an
    // older field position.
    EXPECT_DOUBLE_EQ(k->GibVorigePosition().X(), area->FeldZuBildKopie(P(1000, 750)).X());

    // Without Init there is no area to take an id from, so the id stays 0 and the body keeps the
    // constructor's defaults.
    CQMobGeo ohne;
    EXPECT_EQ(ohne.GibId(), 0u);
    EXPECT_EQ(ohne.GibArt(), CQMobGeo::ArtMbl);
    EXPECT_EQ(ohne.GibTypus(), -1);
    EXPECT_EQ(ohne.GibTypName(), CQString("AREAMOBIL"));
    EXPECT_DOUBLE_EQ(ohne.GibPosition().X(), 0.0);
}

TEST_F(MobGeo, UeblicheIdsLaufenUmAuf255) {
    while (area->GibLetzteId() < 655348) area->HolNeueId();
    auto a = Neu();
    // The counter is at its upper end after the first body, so the next id starts again at 255
    // instead of 655350.
    auto b = Neu();
    EXPECT_EQ(a->GibId(), 655349u);
    EXPECT_EQ(b->GibId(), 255u);
    EXPECT_FALSE(a->IstIdAusVorrat());
    a.reset();
    // ids of the usual source never go to the released list
    EXPECT_EQ(area->HolNeueObjektId(), 655606u);
}

// The pool hands out released ids before it moves its counter, and the one released last comes
// first. The first body takes 700000 and the second 655606; after both are gone the pool gives
// 655606, then 700000, and then goes on with 655607.
TEST_F(MobGeo, VorratsIdsKommenZurueck) {
    area->GibIdFrei(700000);
    auto a = Neu(CQMobGeo::ArtKugel, 10000, true);
    EXPECT_EQ(a->GibId(), 700000u);  // a released id before the counter moves
    EXPECT_TRUE(a->IstIdAusVorrat());
    auto b = Neu(CQMobGeo::ArtKugel, 10000, true);
    EXPECT_EQ(b->GibId(), 655606u);
    a.reset();
    b.reset();
    EXPECT_EQ(area->HolNeueObjektId(), 655606u);
    EXPECT_EQ(area->HolNeueObjektId(), 700000u);
    EXPECT_EQ(area->HolNeueObjektId(), 655607u);
}

TEST_F(MobGeo, ZweitesInitVerliertKeineId) {
    auto k = Neu(CQMobGeo::ArtKugel, 10000, true);
    EXPECT_EQ(k->GibId(), 655606u);
    // Init on a body that already has a pooled id must release it first. The same id then comes
    // straight back, and the counter's next value is still 655607; a lost id would show as a gap.
    k->Init(area.get(), CQMobGeo::ArtKugel, CQString("KUGEL"), 1.0, -1, -1, 1);
    EXPECT_EQ(k->GibId(), 655606u);  // given back, then taken again
    EXPECT_EQ(area->HolNeueObjektId(), 655607u);
}

// ------------------------------------------------------------ setters

struct ZustandFall {
    // One call of SetzeZustand, with the stored condition and the shown condition expected
    // afterwards.
    int32_t art;
    bool beschaedigbar;
    double wert;
    double zustand;
    double anzeige;  // shown condition afterwards (starts at 1.0)
};
class MobGeoZustand : public MobGeo, public ::testing::WithParamInterface<ZustandFall> {};

TEST_P(MobGeoZustand, KlemmtNachSchalternUndVorzeichen) {
    const ZustandFall& f = GetParam();
    auto k = Neu(f.art);
    k->SetzeBeschaedigbar2(f.beschaedigbar);
    k->SetzeZustand(f.wert);
    EXPECT_DOUBLE_EQ(k->GibZustand(), f.zustand);
    EXPECT_DOUBLE_EQ(k->GibZustandAnzeige(), f.anzeige);
}

// A positive value is held between 0.01 and 1.0, so 0.005 becomes 0.01 and 1.5 becomes 1.0, and
// the shown value waits for the steps. The undamageable celestial body stays at 1.0, while the
// sphere takes 0.5 in spite of the switch. A value of 0 or below goes by its size, passes the
// switch and sets the shown value at once: -0.5 gives 0.5 in both.
INSTANTIATE_TEST_SUITE_P(
    Faelle, MobGeoZustand,
    ::testing::Values(ZustandFall{CQMobGeo::ArtGrv, true, 0.005, 0.01, 1.0},
                      ZustandFall{CQMobGeo::ArtGrv, true, 1.5, 1.0, 1.0},
                      ZustandFall{CQMobGeo::ArtGrv, true, 0.5, 0.5, 1.0},
                      ZustandFall{CQMobGeo::ArtGrv, false, 0.5, 1.0, 1.0},
                      ZustandFall{CQMobGeo::ArtKugel, false, 0.5, 0.5, 1.0},
                      ZustandFall{CQMobGeo::ArtGrv, false, -0.5, 0.5, 0.5},
                      ZustandFall{CQMobGeo::ArtMbl, true, -3.0, 1.0, 1.0},
                      ZustandFall{CQMobGeo::ArtMbl, true, 0.0, 0.01, 0.01}),
    [](const auto& i) { return FallName(i.param.art, i.param.beschaedigbar, i.param.wert); });

struct ZufallFall {
    // The lower bounds of the two random draws for one type.
    int32_t typus;
    double drehDx;         // with an empty ring (r = 0), radius 10, c = 300
    double trefferEffekt;  // the same
};
class MobGeoZufall : public MobGeo, public ::testing::WithParamInterface<ZufallFall> {};

TEST_P(MobGeoZufall, LeererRingGibtDieUntereGrenze) {
    // An empty number ring makes the draws come out at 0, so the results are the exact lower
    // bounds instead of chance values.
    welt->HolZufall()->Leere();
    auto k = Neu(CQMobGeo::ArtGrv, GetParam().typus);
    k->SetzeRadius(10.0);
    // 1111.1 lies above the threshold and asks for a draw, while 1111.0 would be stored as it is.
    k->SetzeDrehDx(1111.1);
    EXPECT_NEAR(k->GibDrehDx(), GetParam().drehDx, 1e-12);
    // A value of 0 or below asks for a draw in the same way; 0.3 would be kept.
    k->SetzeTrefferEffekt(0.0);
    EXPECT_NEAR(k->GibTrefferEffekt(), GetParam().trefferEffekt, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Typen, MobGeoZufall,
                         ::testing::Values(ZufallFall{0, -0.072, 0.85}, ZufallFall{1, -0.024, 0.15},
                                           ZufallFall{2, -0.006, 0.005}, ZufallFall{3, 0.0, 0.0},
                                           ZufallFall{1001, -0.003, 0.1}),
    [](const auto& i) { return FallName("Typus", i.param.typus); });

TEST_F(MobGeo, DrehungUndTrefferEffektAusDemRing) {
    auto k = Neu(CQMobGeo::ArtGrv, 0);
    k->SetzeRadius(10.0);
    k->SetzeDrehDx(1111.0);  // below the draw threshold: taken as it is
    EXPECT_DOUBLE_EQ(k->GibDrehDx(), 1111.0);
    k->SetzeTrefferEffekt(0.3);
    EXPECT_DOUBLE_EQ(k->GibTrefferEffekt(), 0.3);
    // With a filled ring the results vary, so twenty rounds check the range and not a value: at
    // most 0.072 in either direction for the spin, and 0.85 to 1.0 for the hit effect.
    for (int i = 0; i < 20; ++i) {
        k->SetzeDrehDx(5000.0);
        EXPECT_LE(std::fabs(k->GibDrehDx()), 0.072 + 1e-12);
        k->SetzeTrefferEffekt(-1.0);
        EXPECT_GE(k->GibTrefferEffekt(), 0.85);
        EXPECT_LE(k->GibTrefferEffekt(), 1.0);
    }
    // The spin depends on the radius, and a radius of 0 must give a spin of 0 instead of an
    // unusable number.
    k->SetzeRadius(0.0);
    k->SetzeDrehDx(5000.0);
    EXPECT_DOUBLE_EQ(k->GibDrehDx(), 0.0);

    // For type 3 both draws have an empty range, so the results are 0 even with a filled ring.
    auto mega = Neu(CQMobGeo::ArtGrv, 3);
    mega->SetzeRadius(10.0);
    mega->SetzeDrehDx(1111.1);
    mega->SetzeTrefferEffekt(0.0);
    EXPECT_DOUBLE_EQ(mega->GibDrehDx(), 0.0);
    EXPECT_DOUBLE_EQ(mega->GibTrefferEffekt(), 0.0);
}

struct WinkelFall {
    double start;
    double wert;
    bool absolut;
    double ergebnis;
};
class MobGeoWinkel : public ::testing::TestWithParam<WinkelFall> {};

// With the flag set the value replaces the angle, otherwise it is added. The start angle is
// therefore always set in the absolute way.
TEST_P(MobGeoWinkel, NormiertAufVollkreis) {
    CQMobGeo k;
    k.SetzeWinkel(GetParam().start, true);
    k.SetzeWinkel(GetParam().wert, GetParam().absolut);
    EXPECT_NEAR(k.GibWinkel(), GetParam().ergebnis, 1e-12);
}

// 6.0 + 0.5 passes the full circle and leaves about 0.217; 0.2 - 0.3 = -0.1 is lifted to about
// 6.183. The last case needs more than one turn taken off: 7 pi minus three turns is pi.
INSTANTIATE_TEST_SUITE_P(Faelle, MobGeoWinkel,
                         ::testing::Values(WinkelFall{1.0, -0.1, true, 2 * kPi - 0.1},
                                           WinkelFall{6.0, 0.5, false, 6.5 - 2 * kPi},
                                           WinkelFall{0.2, -0.3, false, 2 * kPi - 0.1},
                                           WinkelFall{0.0, 7 * kPi, true, kPi}),
    [](const auto& i) { return FallName(i.param.start, i.param.wert, i.param.absolut); });

TEST_F(MobGeo, RadiusSetztAlleRadienUndDasVolumen) {
    auto k = Neu();
    // The setter returns the volume: 4/3 * pi * 27 = 36 pi.
    EXPECT_NEAR(k->SetzeRadius(3.0), 36.0 * kPi, 1e-9);
    EXPECT_DOUBLE_EQ(k->GibRadiusRel(), 3.0);
    EXPECT_DOUBLE_EQ(k->GibRadiusBild(), 3.0);
    EXPECT_DOUBLE_EQ(k->GibRadiusAussenBild(), 3.0);
    EXPECT_DOUBLE_EQ(k->GibRadiusZusatz(), 0.0);
}

TEST_F(MobGeo, ExodusZaehltNachArt) {
    auto asteroid = Neu(CQMobGeo::ArtGrv, 0);
    auto mega = Neu(CQMobGeo::ArtGrv, 3);
    auto fremd = Neu(CQMobGeo::ArtMbl, 1001);
    auto ziel = Neu(CQMobGeo::ArtMbl, 1035);
    asteroid->SetzeExodus(true);
    mega->SetzeExodus(true);
    fremd->SetzeExodus(true);
    ziel->SetzeExodus(true);
    // Taking the mark back clears the flag but not the count, so the registry still reports two
    // craft below.
    fremd->SetzeExodus(false);
    CQTamerixAreaObj* obj = area->HolAreaObj();
    EXPECT_EQ(obj->GibExodusAstr(), 1);
    EXPECT_EQ(obj->GibExodusGrav(), 0);  // megagravitators are not counted
    EXPECT_EQ(obj->GibExodusMbl(), 2);
    EXPECT_FALSE(fremd->IstExodus());
    // A body that is marked to leave no longer counts as active.
    EXPECT_FALSE(asteroid->IstAktiv());

    CQMobGeo ohne;  // without an area nothing is counted
    ohne.SetzeExodus(true);
    EXPECT_TRUE(ohne.IstExodus());
}

TEST_F(MobGeo, EbeneLayerUndFarbeGehenAnJedeForm) {
    auto k = Neu();
    k->AddPkListe(Liste("Rumpf", {{0, 0}, {10, 0}}));
    k->AddPkListe(Liste("Antrieb", {{0, 0}, {0, 10}}));
    // Null is refused with 0 and adds no shape, which the size check below confirms.
    EXPECT_EQ(k->AddPkListe(nullptr), 0);
    k->SetzeEbene(300);
    k->SetzeLayer(7);
    k->SetzeFarbe(44);
    // The shape is found by name without regard to case, so "ANTRIEB" reaches "Antrieb".
    k->SetzeFormFarbe(CQString("ANTRIEB"), 99);
    ASSERT_EQ(k->GibFormen().size(), 2u);
    for (const CQMobPkL* f : k->GibFormen()) {
        EXPECT_EQ(f->GibEbene(), 300);
        EXPECT_EQ(f->GibLayer(), 7);
        EXPECT_EQ(f->GibListe()->lEbene, 300);
        EXPECT_EQ(f->GibFarbe1(), 44);
        EXPECT_EQ(f->GibZeichenId(), static_cast<int32_t>(k->GibId()));
    }
    // SetzeFarbe changes the shape's own colour but not that of its point list, so the first list
    // still has its default 1. SetzeFormFarbe writes both list colours of the shape it names.
    EXPECT_EQ(k->GibFormen()[0]->GibListe()->cFarbe1, 1);
    EXPECT_EQ(k->GibFormen()[1]->GibListe()->cFarbe1, 99);
    EXPECT_EQ(k->GibFormen()[1]->GibListe()->cFarbe2, 99);
}

TEST_F(MobGeo, LeitLinieNurMitBeidenKoerpern) {
    auto a = Neu();
    auto b = Neu();
    a->NeueLeitLinie(a.get(), b.get(), 0, -2, 1, 40);
    ASSERT_NE(a->GibLeitLinie(), nullptr);
    EXPECT_EQ(a->GibLeitLinie()->QuelleId, a->GibId());
    EXPECT_EQ(a->GibLeitLinie()->ZielObjektId, b->GibId());
    EXPECT_EQ(a->GibLeitLinie()->Restdauer, -2);
    EXPECT_EQ(a->GibLeitLinie()->Farbe1, 83);  // 1 keeps the default
    EXPECT_EQ(a->GibLeitLinie()->Farbe2, 40);
    // With one body missing the new line keeps its defaults: the target stays 0, and neither the
    // duration 5 nor the colour 7 is taken.
    a->NeueLeitLinie(a.get(), nullptr, 0, 5, 7, 7);
    EXPECT_EQ(a->GibLeitLinie()->ZielObjektId, 0u);
    EXPECT_EQ(a->GibLeitLinie()->Farbe1, 83);
    a->LoescheLeitLinie();
    EXPECT_EQ(a->GibLeitLinie(), nullptr);
}

// ------------------------------------------------------------ record

TEST_F(MobGeo, RecordByteFuerByte) {
    CQMobGeo k;  // no area: nothing but the fields
    k.SetzeName(CQString("Ab"));  // no note: the note stays empty
    k.SetzeInfo2(CQString("I"));
    k.SetzeRadius(2.0);
    k.SetzeWinkel(0.5, true);
    k.SetzeLebensDauer(9);
    k.SetzeFarbe(5);
    k.SetzeFreiDrehen(true);
    // 4/3 * pi * r³ for the radius 2, computed the same way as the value to be stored, since the
    // record is compared byte by byte.
    const double volumen = 4.0 / 3.0 * kPi * 8.0;
    const Bytes punkt = RecordVon(CQPunkt());
    // The three leading zeros are the shape count and the marks of the hull circles and the guide
    // line, none of which this body has. After them come positions, reals, integers, colours,
    // texts, switches and a closing integer; the reading code depends on this order because the
    // fields carry no names.
    const Bytes erwartet = Folge({
        Ganz(0), Ganz(0), Ganz(0), punkt, punkt,
        Real(1.0), Real(1.0), Real(0.0), Real(0.5), Real(0.0), Real(2.0), Real(0.0),
        Real(volumen), Real(0.0), Real(0.0), Real(1.0), Real(1.0), Real(1.0), Real(2.0),
        Real(2.0), Real(2.0), Real(0.0),
        Ganz(0), {0},
        Ganz(-1), Ganz(-1), Ganz(9), Ganz(2), Ganz(-1), Ganz(0), Ganz(1), Ganz(0), Ganz(0),
        Ganz(0), Ganz(98),
        {5, 2},
        Text("AREAMOBIL"), Text("Ab"), Text(""), Text("I"), Text(""), Text(""),
        {0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0, 0},
        Ganz(0)});
    EXPECT_EQ(RecordVon(k), erwartet);

    // Loading and storing again must give the same bytes, which also catches a field that is
    // written but not read.
    CQSpeicherIStream is(erwartet);
    CQMobGeo geladen;
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(RecordVon(geladen), erwartet);
}

TEST_F(MobGeo, FormenUndHuellKreiseKommenInDerReihenfolgeZurueck) {
    auto k = Neu();
    k->AddPkListe(Liste("Rumpf", {{0, 0}, {10, 0}, {10, 10}}, 3));
    k->AddPkListe(Liste("Kanzel", {{1, 1}}));
    CQPkListe* huelle = Liste("Huelle", {{5, 0, 6, 100}, {-5, 0, 6, 200}});
    EXPECT_TRUE(k->SetzeHuellKreise(huelle, true));
    delete huelle;  // copied
    // Null circles are refused and the hull set before stays, as the loaded copy shows further
    // down.
    EXPECT_FALSE(k->SetzeHuellKreise(nullptr, false));

    CQSpeicherIStream is(RecordVon(*k));
    TestKoerper geladen;
    geladen.AddPkListe(Liste("Alt", {{0, 0}}));  // replaced by the record
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    ASSERT_EQ(geladen.GibFormen().size(), 2u);
    EXPECT_EQ(geladen.GibFormen()[0]->GibListe()->sName, CQString("Rumpf"));
    EXPECT_EQ(geladen.GibFormen()[0]->GibListe()->HolListe()->size(), 3u);
    EXPECT_EQ(geladen.GibFormen()[1]->GibListe()->sName, CQString("Kanzel"));
    ASSERT_NE(geladen.GibHuellKreise(), nullptr);
    EXPECT_EQ(geladen.GibHuellKreise()->GibListe()->HolPunkt(1).lNr, 200);
    EXPECT_EQ(geladen.GibHuellKreise()->GibFarbe1(), 169);
    EXPECT_EQ(geladen.GibLeitLinie(), nullptr);
    // The id comes from the record, although the loaded body was never given one by the area.
    EXPECT_EQ(geladen.GibId(), k->GibId());
}

TEST_F(MobGeo, FormEintragMitAndererMarkeWirdUebersprungen) {
    CQMobGeo k;
    k.AddPkListe(Liste("Eins", {{0, 0}}));
    const Bytes voll = RecordVon(k);
    // count 2: an entry marked 7 (nothing follows it), then the stored one
    Bytes b = Folge({Ganz(2), Ganz(7)});
    // Skips the stored count of 1, since the new head already says 2. The rest begins with the
    // real entry's mark, so a reader that consumed anything after the 7 would lose its place.
    b.insert(b.end(), voll.begin() + 4, voll.end());
    CQSpeicherIStream is(b);
    CQMobGeo geladen;
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    ASSERT_EQ(geladen.GibFormen().size(), 1u);
    EXPECT_EQ(geladen.GibFormen()[0]->GibListe()->sName, CQString("Eins"));
}

TEST_F(MobGeo, UnbekannteKlasseBeendetMit1002) {
    // One shape with a class name that the factory does not know. The reader cannot tell how long
    // the object is, so it cannot skip it and ends the program.
    const Bytes b = Folge({Ganz(1), Ganz(1), Text("CQGibtEsNicht"), Ganz(0)});
    // The exit happens in a child process. A process status keeps just the low eight bits, so 1002
    // arrives as 234.
    EXPECT_EXIT(
        {
            CQSpeicherIStream is(b);
            CQMobGeo k;
            k.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

TEST_F(MobGeo, AbgeschnittenerRecordStuerztNicht) {
    auto k = Neu();
    k->AddPkListe(Liste("Rumpf", {{0, 0}, {10, 0}}));
    k->NeueLeitLinie(k.get(), k.get(), 0, 10, 1, 2);
    k->SetzeName(CQString("Name"));
    const Bytes voll = RecordVon(*k);
    // Cuts in the fields after the owned objects (a cut class name would
    // name an unknown class and end the program).
    CQMobGeo ohneObjekte;
    // The length of the plain fields: the record of a body without objects, less its three leading
    // integers of four bytes.
    const std::size_t felder = RecordVon(ohneObjekte).size() - 12;
    for (std::size_t n = voll.size() - felder; n < voll.size(); ++n) {
        CQSpeicherIStream is(Bytes(voll.begin(), voll.begin() + static_cast<std::ptrdiff_t>(n)));
        CQMobGeo geladen;
        geladen.Laden(is);
        EXPECT_TRUE(is.Fail());
        // The shape was read in full before the cut, so it must still be there although the stream
        // has failed.
        EXPECT_EQ(geladen.GibFormen().size(), 1u);
    }
}

// ------------------------------------------------------------ base step

struct LebenFall {
    // The life span to start with, and whether the body is marked to leave after the first running
    // step.
    int32_t dauer;
    bool weg;
};
class MobGeoLeben : public MobGeo, public ::testing::WithParamInterface<LebenFall> {};

// The end comes only from counting down to 0: a span of 1 ends in one step, while 0 and -1 mean no
// countdown and survive the further steps too.
TEST_P(MobGeoLeben, CountdownEndetNurVonOben) {
    auto k = Neu();
    k->SetzeLebensDauer(GetParam().dauer);
    k->Aktualisiere(&an, &an);  // paused: no countdown
    EXPECT_FALSE(k->IstExodus());
    k->Aktualisiere(&aus, &an);
    EXPECT_EQ(k->IstExodus(), GetParam().weg);
    for (int i = 0; i < 5; ++i) k->Aktualisiere(&aus, &an);
    EXPECT_EQ(k->IstExodus(), GetParam().weg);
}

INSTANTIATE_TEST_SUITE_P(Dauern, MobGeoLeben,
                         ::testing::Values(LebenFall{1, true}, LebenFall{0, false},
                                           LebenFall{-1, false}),
    [](const auto& i) { return FallName("Dauer", i.param.dauer); });

// In a pause the life span, the spin and the shown condition stand still, but the screen point and
// the shapes still follow the position, so that moving or zooming the view is drawn correctly.
TEST_F(MobGeo, PauseLaesstNurBildpunktUndFormenFolgen) {
    auto k = Neu(CQMobGeo::ArtGrv, 0);
    k->AddPkListe(Liste("Strich", {{0, 0}, {10, 0}}));
    k->SetzeLebensDauer(5);
    k->SetzeFreiDrehen(true);
    k->SetzeDrehDx(0.25);
    k->SetzeZustand(0.5);
    k->SetzePosition(P(600, 500));
    EXPECT_TRUE(k->Aktualisiere(&an, &an));
    EXPECT_EQ(k->GibLebensDauer(), 5);
    EXPECT_DOUBLE_EQ(k->GibWinkel(), 0.0);
    EXPECT_DOUBLE_EQ(k->GibZustandAnzeige(), 1.0);
    const CQPunkt bild = area->FeldZuBildKopie(P(600, 500));
    EXPECT_DOUBLE_EQ(k->GibVorigePosition().X(), bild.X());
    EXPECT_DOUBLE_EQ(k->GibVorigePosition().Y(), bild.Y());
    // the shape is scaled by the zoom (0.5) and placed at the screen point
    const CQPunkt ende = k->GibFormen()[0]->GibZeichenListe()->HolPunkt(1);
    // The end point lies 10 field units to the right of the body, which is 10 * 0.5 = 5 pixels.
    EXPECT_DOUBLE_EQ(ende.X(), bild.X() + 5.0);
    EXPECT_DOUBLE_EQ(ende.Y(), bild.Y());

    // The first running step takes one from the life span and adds the spin of 0.25 to the angle.
    k->Aktualisiere(&aus, &an);
    EXPECT_EQ(k->GibLebensDauer(), 4);
    EXPECT_DOUBLE_EQ(k->GibWinkel(), 0.25);
    k->Aktualisiere(&aus, &aus);  // spin switch off
    EXPECT_DOUBLE_EQ(k->GibWinkel(), 0.25);
}

TEST_F(MobGeo, DrehungUnterNullWirdUmVollkreisGehoben) {
    auto k = Neu();
    k->SetzeFreiDrehen(true);
    k->SetzeDrehDx(-0.25);
    k->SetzeWinkel(0.25, true);
    k->Aktualisiere(&aus, &an);  // exactly 0 counts as at or below 0
    EXPECT_DOUBLE_EQ(k->GibWinkel(), 2 * kPi);
    // From the full circle the next step counts down normally: 2 pi less 0.25.
    k->Aktualisiere(&aus, &an);
    EXPECT_DOUBLE_EQ(k->GibWinkel(), 2 * kPi - 0.25);
}

// A celestial body's shown condition moves towards the real one by 0.01 per step in either
// direction, and the final step is cut to land on it exactly. From 0.95 to 0.975 it goes 0.96,
// 0.97, 0.975. A craft takes the new value in one step.
TEST_F(MobGeo, HimmelskoerperZeigtDenZustandInSchritten) {
    auto k = Neu(CQMobGeo::ArtGrv, 1);
    k->SetzeZustand(0.95);
    const double erwartet[] = {0.99, 0.98, 0.97, 0.96, 0.95, 0.95};
    for (double e : erwartet) {
        k->Aktualisiere(&aus, &an);
        EXPECT_NEAR(k->GibZustandAnzeige(), e, 1e-12);
    }
    k->SetzeZustand(0.975);
    k->Aktualisiere(&aus, &an);
    EXPECT_NEAR(k->GibZustandAnzeige(), 0.96, 1e-12);
    k->Aktualisiere(&aus, &an);
    EXPECT_NEAR(k->GibZustandAnzeige(), 0.97, 1e-12);
    k->Aktualisiere(&aus, &an);
    EXPECT_NEAR(k->GibZustandAnzeige(), 0.975, 1e-12);

    auto schiff = Neu(CQMobGeo::ArtMbl, 1001);
    schiff->SetzeZustand(0.5);
    schiff->Aktualisiere(&aus, &an);
    EXPECT_DOUBLE_EQ(schiff->GibZustandAnzeige(), 0.5);
}

struct SichtFall {
    double x;
    double y;
    bool imBild;
};
class MobGeoSicht : public MobGeo, public ::testing::WithParamInterface<SichtFall> {};

// The area shows the whole field 0 ... 2000 x 0 ... 1500; radius 10.
TEST_P(MobGeoSicht, AufDemErweitertenRandIstAusserhalb) {
    // The view is widened by the body's radius on each side, and its edge counts as outside: with
    // radius 10 a body at x = -10 is out, at -9.99 it is in.
    auto k = Neu();
    k->SetzeRadius(10.0);
    k->SetzePosition(P(GetParam().x, GetParam().y));
    k->Aktualisiere(&aus, &an);
    EXPECT_EQ(k->IstImBild(), GetParam().imBild);
}

INSTANTIATE_TEST_SUITE_P(Raender, MobGeoSicht,
                         ::testing::Values(SichtFall{-10.0, 700.0, false},
                                           SichtFall{-9.99, 700.0, true},
                                           SichtFall{2010.0, 700.0, false},
                                           SichtFall{2009.99, 700.0, true},
                                           SichtFall{1000.0, -10.0, false},
                                           SichtFall{1000.0, 1509.99, true},
                                           SichtFall{1000.0, 1510.0, false}),
    [](const auto& i) { return FallName(i.param.x, i.param.y); });

TEST_F(MobGeo, AusserhalbBleibenDieFormenStehenAusserBeiKontakt) {
    auto k = Neu();
    k->AddPkListe(Liste("Strich", {{0, 0}, {10, 0}}));
    k->SetzePosition(P(5000, 700));
    k->Aktualisiere(&aus, &an);
    // Out of view the draw list is not rebuilt, so the end point is still the unscaled 10 and not
    // a screen position.
    EXPECT_DOUBLE_EQ(k->GibFormen()[0]->GibZeichenListe()->HolPunkt(1).X(), 10.0);
    // Contact forces the shapes to be rebuilt even out of view, which then gives the screen point
    // plus 10 * 0.5.
    k->SetzeKontakt(true);
    k->Aktualisiere(&aus, &an);
    EXPECT_DOUBLE_EQ(k->GibFormen()[0]->GibZeichenListe()->HolPunkt(1).X(),
                     k->GibVorigePosition().X() + 5.0);
}

// ------------------------------------------------------------ hit tests

TEST_F(MobGeo, TrefferTestMitPixelToleranz) {
    area->SetzMassstab(2.0);
    auto k = Neu();
    k->SetzePosition(P(1000, 750));
    k->Aktualisiere(&aus, &an);
    ASSERT_TRUE(k->IstImBild());
    // Switched on beforehand to show that a hit test clears the flag, even when it hits.
    k->SetzeMausUeber(true);
    EXPECT_EQ(k->TrefferTest(P(1009.9, 750), 0.0, 5), k->GibId());
    EXPECT_FALSE(k->IstMausUeber());
    // The distance must be strictly smaller than the reach: 9.9 is a hit, 10.0 is a miss, and a
    // miss is reported as id 0.
    EXPECT_EQ(k->TrefferTest(P(1010.0, 750), 0.0, 5), 0u);
    // the reach wins when it is larger: 5/2 + 20
    EXPECT_EQ(k->TrefferTest(P(1022.4, 750), 20.0, 5), k->GibId());

    // out of view only an active target circle is picked
    k->SetzePosition(P(100, 100));
    k->Aktualisiere(&aus, &an);
    ASSERT_FALSE(k->IstImBild());
    EXPECT_EQ(k->TrefferTest(P(100, 100), 0.0, 5), 0u);
    auto ziel = Neu(CQMobGeo::ArtMbl, 1035);
    ziel->SetzePosition(P(100, 100));
    ziel->Aktualisiere(&aus, &an);
    EXPECT_EQ(ziel->TrefferTest(P(100, 100), 0.0, 5), ziel->GibId());
    ziel->SetzAktiv(false);
    // Position and view are unchanged from the hit above, so it is the active switch alone that
    // decides here.
    EXPECT_EQ(ziel->TrefferTest(P(100, 100), 0.0, 5), 0u);
}

struct FormFall {
    double x;
    double y;
    bool mitHuelle;
    bool drin;
};
class MobGeoForm : public MobGeo, public ::testing::WithParamInterface<FormFall> {};

// Radius 40; hull circle at (20, 0) of radius 5.
TEST_P(MobGeoForm, PunktInDerHuelle) {
    // The point is compared with the body's plain radius as long as there are no hull circles.
    // With them the circles decide, together with a small core around the centre.
    auto k = Neu();
    k->SetzeRadius(40.0);
    if (GetParam().mitHuelle) k->SetzeHuellKreise(Liste("H", {{20, 0, 5, 0}}), false);
    const CQPunkt p = P(GetParam().x, GetParam().y);
    EXPECT_EQ(k->IstPunktInForm(&p, true), GetParam().drin);
    // A null point is simply not inside.
    EXPECT_FALSE(k->IstPunktInForm(nullptr, true));
}

// Without a hull 39.9 is inside and the edge at 40 is out. With the hull, 24.9 is 4.9 away from
// the circle's centre and inside, while 30 is 10 away and out, although the radius of 40 would
// cover it. The points on the y axis are far from that circle: there the core decides, up to but
// not including 10.
INSTANTIATE_TEST_SUITE_P(Faelle, MobGeoForm,
                         ::testing::Values(FormFall{39.9, 0, false, true},
                                           FormFall{40.0, 0, false, false},
                                           FormFall{24.9, 0, true, true},
                                           FormFall{30.0, 0, true, false},
                                           FormFall{0, 9.9, true, true},
                                           FormFall{0, 10.0, true, false}),
    [](const auto& i) { return FallName(i.param.x, i.param.y, i.param.mitHuelle); });

TEST_F(MobGeo, PunktInFormMitGedrehterHuelle) {
    auto k = Neu();
    k->SetzeRadius(40.0);
    k->SetzeHuellKreise(Liste("H", {{20, 0, 5, 0}}), false);
    const CQPunkt p = P(0, 20);
    EXPECT_FALSE(k->IstPunktInForm(&p, false));  // no turned list yet
    // Asking for the turned list creates it. A quarter turn moves the circle from (20, 0) to (0,
    // 20), right onto the point tested.
    k->GibHuellKreise()->GibGedrehteListe(P(0, 0), kPi / 2);
    EXPECT_TRUE(k->IstPunktInForm(&p, false));
    // With the flag set the unturned circles are used, and they do not reach the point even after
    // the turn.
    EXPECT_FALSE(k->IstPunktInForm(&p, true));
}

// ------------------------------------------------------------ note

struct NotenFall {
    int32_t typus;
    const char* name;
    const char* note;  // the former note "alt" stays when none is found
};
class MobGeoNote : public MobGeo, public ::testing::WithParamInterface<NotenFall> {};

TEST_P(MobGeoNote, AusDemNamen) {
    auto k = Neu(CQMobGeo::ArtMbl, GetParam().typus);
    // Set first, so that a name without a note can be told from one that yields an empty note.
    k->SetzeNote(CQString("alt"));
    k->SetzeName(CQString(GetParam().name));
    EXPECT_EQ(k->GibNote(), CQString(GetParam().note));
    EXPECT_EQ(k->GibNotenIndex(), 98);  // no note instrument loaded
}

// Type 1035 reads the note from "Note(...)", dropping a leading "_" or "~", so "Note(_c')" gives
// "c'". The word is case sensitive and the bracket has to be closed, otherwise the former note
// stays. Type 1001 ignores that form and reads its names by another rule.
INSTANTIATE_TEST_SUITE_P(Namen, MobGeoNote,
                         ::testing::Values(NotenFall{1001, "AreaMobil", "a"},
                                           NotenFall{1001, "aaC#.Note", "C#"},
                                           NotenFall{1001, "aa.Note", "alt"},
                                           NotenFall{1001, "AaC.Note", "alt"},
                                           NotenFall{1035, "Note(_c')", "c'"},
                                           NotenFall{1035, "Note(~$e)", "$e"},
                                           NotenFall{1035, "Note(g)", "g"},
                                           NotenFall{1035, "NOTE(g)", "alt"},
                                           NotenFall{1035, "Note(g", "alt"},
                                           NotenFall{1035, "Note(", "alt"},
                                           NotenFall{1001, "Note(g)", "alt"}),
    [](const auto& i) { return FallName(i.param.typus, i.param.name); });

TEST_F(MobGeo, SetzeNoteLeerAendertNichts) {
    auto k = Neu();
    k->SetzeNote(CQString("h"));
    k->SetzeNote(CQString(""));
    EXPECT_EQ(k->GibNote(), CQString("h"));
    EXPECT_EQ(k->GibNotenIndex(), 98);
}

// ------------------------------------------------------------ drawing

namespace {
// Null for none as well as for several, so the caller's single check covers both.
const CQZnObjekt* Einziger(const std::vector<const CQZnObjekt*>& alle) {
    return alle.size() == 1 ? alle.front() : nullptr;
}
}  // namespace

struct ModusFall {
    // A display mode with the one order it should leave in the kept list.
    int32_t modus;
    int32_t art;  // kind of the one kept request, 0: none
    int32_t code; // picture code of a pixel
};
class MobGeoModus : public MobGeo, public ::testing::WithParamInterface<ModusFall> {};

TEST_P(MobGeoModus, JederModusSeinAuftrag) {
    auto k = Neu();
    k->SetzeAnzeigeModus(GetParam().modus);
    k->SetzePixelGroesse(6);
    // Two different codes make it visible which of them a mode picks: modes 0 and 3 take the
    // first, modes 2 and 6 the second.
    k->SetzeZeichenCodes(104, 204);
    k->SetzeFarbe(50);
    k->Aktualisiere(&aus, &an);
    Leere();
    EXPECT_TRUE(k->Zeichne());
    const auto alle = Auftraege();
    // Modes 5 and 9 give no order for a body without shapes, yet Zeichne still reports success.
    if (GetParam().art == 0) {
        EXPECT_TRUE(alle.empty());
        return;
    }
    const CQZnObjekt* o = Einziger(alle);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Art, GetParam().art);
    EXPECT_EQ(o->Kennung, static_cast<int32_t>(k->GibId()));
    EXPECT_EQ(o->Farbe, 50);
    if (o->Art == CQZnObjekt::ArtPixel) {
        EXPECT_EQ(o->SymbolArt, GetParam().code);
    }
    if (o->Art == CQZnObjekt::ArtKreis) {
        // The circle takes the pixel size of 6 as its radius, not the body's own radius.
        EXPECT_EQ(o->Radius, 6);
        EXPECT_EQ(o->FuellFarbe, 3);
    }
}

// Kept mode: the sprite pixel falls back to the plain pixel of code 1.
INSTANTIATE_TEST_SUITE_P(Modi, MobGeoModus,
                         ::testing::Values(ModusFall{0, CQZnObjekt::ArtPixel, 104},
                                           ModusFall{1, CQZnObjekt::ArtKreis, 0},
                                           ModusFall{2, CQZnObjekt::ArtPixel, 204},
                                           ModusFall{3, CQZnObjekt::ArtPixel, 104},
                                           ModusFall{5, 0, 0},
                                           ModusFall{6, CQZnObjekt::ArtPixel, 204},
                                           ModusFall{9, 0, 0}),
    [](const auto& i) { return FallName(i.param.modus, i.param.art); });

// Neither the target circle without shapes nor the invisible body may leave an order behind, and
// in both cases drawing still returns true.
TEST_F(MobGeo, ZielKreisOhneFormenUndUnsichtbaresWerdenNichtGezeichnet) {
    auto ziel = Neu(CQMobGeo::ArtMbl, 1035);
    ziel->Aktualisiere(&aus, &an);
    Leere();
    EXPECT_TRUE(ziel->Zeichne());
    EXPECT_TRUE(Auftraege().empty());

    auto k = Neu();
    k->Aktualisiere(&aus, &an);
    k->SetzeSichtbar(false);
    EXPECT_TRUE(k->Zeichne());
    EXPECT_TRUE(Auftraege().empty());
}

struct TraegerFall {
    int32_t traegerModus;
    bool gezeichnet;
};
class MobGeoTraeger : public MobGeo, public ::testing::WithParamInterface<TraegerFall> {};

TEST_P(MobGeoTraeger, GetragenerNimmtDenModusDesTraegers) {
    auto traeger = Neu();
    traeger->SetzeAnzeigeModus(GetParam().traegerModus);
    auto k = Neu();
    // Drawn on its own, mode 1 would give a circle. That nothing is drawn under a carrier in mode
    // 2 or 3 therefore comes from the carrier's mode.
    k->SetzeAnzeigeModus(1);
    k->pTraeger = traeger.get();
    k->Aktualisiere(&aus, &an);
    Leere();
    k->Zeichne();
    EXPECT_EQ(!Auftraege().empty(), GetParam().gezeichnet);
}

INSTANTIATE_TEST_SUITE_P(Modi, MobGeoTraeger,
                         ::testing::Values(TraegerFall{0, true}, TraegerFall{1, true},
                                           TraegerFall{2, false}, TraegerFall{3, false},
                                           TraegerFall{6, true}),
    [](const auto& i) { return FallName("Modus", i.param.traegerModus); });

TEST_F(MobGeo, HuellKreiseNachNummerGefaerbt) {
    auto k = Neu();
    k->SetzeAnzeigeModus(4);
    // The fourth number of each row selects the circle's colour, and the radii are chosen so that
    // the lower limit of 4 pixels shows: 2.7 * 0.5 gives 1.35 and is raised to 4.
    k->SetzeHuellKreise(Liste("H", {{0, 0, 2.7, 50},
                                    {0, 0, 8.9, 0},
                                    {0, 0, 8, 150},
                                    {0, 0, 8, 50},
                                    {0, 0, 8, 350},
                                    {0, 0, 8, 650},
                                    {0, 0, 8, 950},
                                    {0, 0, 8, -3}}),
                        false);
    k->bTraegt = true;
    k->AddPkListe(Liste("Kreis", {{0, 0, 1}}));  // one unnamed point: a circle
    k->Aktualisiere(&aus, &an);
    Leere();
    EXPECT_TRUE(k->Zeichne());
    std::vector<int> farben;
    std::vector<int> radien;
    std::vector<int> fuellung;
    for (const CQZnObjekt* o : Auftraege()) {
        if (o->Art != CQZnObjekt::ArtKreis) continue;
        farben.push_back(o->Farbe);
        radien.push_back(o->Radius);
        fuellung.push_back(o->FuellFarbe);
    }
    // eight hull circles (zoom 0.5 halves the radii; at least 4), the
    // carrier's marker, the shape's circle
    ASSERT_EQ(farben.size(), 10u);
    const std::vector<int> erwartet = {227, 217, 227, 227, 232, 94, 254, 254, 254};
    // The number 0 gives 217, 50 and 150 give 227, 350 gives 232, 650 gives 94, and 950 as well as
    // -3 give 254. The ninth colour belongs to the carrier's marker; the shape's circle comes last
    // and is left out of the comparison.
    EXPECT_EQ(std::vector<int>(farben.begin(), farben.begin() + 9), erwartet);
    EXPECT_EQ(radien[0], 4);
    EXPECT_EQ(radien[1], 4);
    EXPECT_EQ(radien[8], 4);  // the marker
    EXPECT_EQ(fuellung[0], 3);
}

// A hull circle's drawn radius: the zoomed radius cut to whole pixels, at
// least 4; beyond the pixel range the largest, NaN the least.
struct HuellRadiusFall {
    const char* name;
    double radius;  // field units, at zoom 0.5
    int32_t erwartet;
};
class MobGeoHuellRadius : public MobGeo, public ::testing::WithParamInterface<HuellRadiusFall> {};

// Converting a real that does not fit into an int32_t is undefined in C++, and so is converting
// NaN. The range has to be checked before the cast, not after it.
TEST_P(MobGeoHuellRadius, GanzeBildpunkteGesaettigt) {
    auto k = Neu();
    k->SetzeAnzeigeModus(4);
    k->SetzeHuellKreise(Liste("H", {{0, 0, GetParam().radius, 0}}), false);
    k->AddPkListe(Liste("Kreis", {{0, 0, 1}}));
    k->Aktualisiere(&aus, &an);
    Leere();
    EXPECT_TRUE(k->Zeichne());
    std::vector<int32_t> radien;
    for (const CQZnObjekt* o : Auftraege())
        if (o->Art == CQZnObjekt::ArtKreis) radien.push_back(o->Radius);
    ASSERT_FALSE(radien.empty());
    // Hull circles are drawn before the shapes, so the first circle is the one under test and not
    // the one of the shape "Kreis".
    EXPECT_EQ(radien.front(), GetParam().erwartet);
}

// 30.9 * 0.5 = 15.45 is cut to 15. 4.4e9 * 0.5 = 2.2e9 is just above the largest int32_t of
// 2147483647 and is held there, while huge negative values and NaN end at the minimum of 4.
INSTANTIATE_TEST_SUITE_P(
    Radien, MobGeoHuellRadius,
    ::testing::Values(HuellRadiusFall{"Klein", 2.7, 4}, HuellRadiusFall{"Mittel", 30.9, 15},
                      HuellRadiusFall{"Riesig", 1e300, INT32_MAX},
                      HuellRadiusFall{"UeberDemBereich", 4.4e9, INT32_MAX},
                      HuellRadiusFall{"NegativRiesig", -1e300, 4},
                      HuellRadiusFall{"NaN", std::numeric_limits<double>::quiet_NaN(), 4}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(MobGeo, HuellKreiseNurWennVerlangt) {
    auto k = Neu();
    k->SetzeHuellKreise(Liste("H", {{0, 0, 8, 0}}), false);
    k->SetzeAnzeigeModus(2);
    k->Aktualisiere(&aus, &an);
    Leere();
    k->Zeichne();
    EXPECT_EQ(Auftraege().size(), 1u);  // the pixel only
    Leere();
    k->SetzAktiv(false);  // inactive bodies show their hull
    k->Zeichne();
    EXPECT_EQ(Auftraege().size(), 2u);
    Leere();
    // Active again, so that the second order now comes from the area's switch and not from the
    // body's state.
    k->SetzAktiv(true);
    area->SetzZeigHullKreise(true);
    k->Zeichne();
    EXPECT_EQ(Auftraege().size(), 2u);
}

// Three shapes of different kinds give one order apiece, while mode 5 stops after the first of
// them.
TEST_F(MobGeo, FormenInListenReihenfolge) {
    auto k = Neu();
    k->AddPkListe(Liste("A", {{0, 0}, {10, 0}, {10, 10}}));
    k->AddPkListe(Liste("", {{0, 0, 3}}));
    k->AddPkListe(Liste("C", {{0, 0}, {0, 10}}, 3));
    k->Aktualisiere(&aus, &an);
    Leere();
    EXPECT_TRUE(k->Zeichne());
    const auto alle = Auftraege();
    ASSERT_EQ(alle.size(), 3u);
    // mode 5: the first shape only
    Leere();
    k->SetzeAnzeigeModus(5);
    k->Zeichne();
    EXPECT_EQ(Auftraege().size(), 1u);
}

TEST_F(MobGeo, LeitLinieEndetUndWirdGeloescht) {
    auto k = Neu();
    // With both bodies null none of the arguments is taken, so the line is still created but has
    // no time left to run.
    k->NeueLeitLinie(nullptr, nullptr, 0, 0, 1, 2);  // defaults: already ended
    ASSERT_NE(k->GibLeitLinie(), nullptr);
    k->Zeichne();  // out of view: the guide line still runs
    EXPECT_EQ(k->GibLeitLinie(), nullptr);
}

// ------------------------------------------------------------ sprite pixel

namespace {
// Direct mode: a pixel sheet in the data folder gives the world a sprite
// manager.
class MobGeoSprite : public MobGeo {
protected:
    // Calls the base set-up directly and skips the one of MobGeo, which would build the world
    // without a sprite manager.
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(1000, 750, 0.5, P(2000, 1500), false, 256));
        ASSERT_NE(welt->GibZeichnen()->GibSprites(), nullptr);
    }
    CQSprite* Sprites() const { return welt->GibZeichnen()->GibSprites(); }
};
}  // namespace

// An animation needs one drawing id per picture: the body's own id and further ones from the pool.
// Changing the picture does not replace sprites but rotates the ids, so the one now in front is
// the sprite shown.
TEST_F(MobGeoSprite, AnimationDrehtIhreZeichenIdsUndGibtSieZurueck) {
    auto k = Neu();
    k->SetzeAnzeigeModus(3);
    k->SetzeRadius(8.0);
    k->SetzeFarbe(40);
    // Three pictures, with a change after every second drawing.
    ASSERT_TRUE(k->SetzeAnimation({100, 101, 102}, 2));
    k->Aktualisiere(&aus, &an);
    EXPECT_TRUE(k->Zeichne());
    const std::vector<uint32_t> erste = {k->GibId(), 655606u, 655607u};
    EXPECT_EQ(k->GibAnimation()->aZeichenIds, erste);
    for (uint32_t id : erste) EXPECT_NE(Sprites()->Finde(id), nullptr);

    k->Zeichne();  // frame 1 of 2
    EXPECT_EQ(k->GibAnimation()->aZeichenIds, erste);
    k->SetzePosition(P(1100, 750));
    k->Aktualisiere(&aus, &an);
    k->Zeichne();  // frame 2: the first id moves to the end and is shown
    const std::vector<uint32_t> zweite = {655606u, 655607u, k->GibId()};
    EXPECT_EQ(k->GibAnimation()->aZeichenIds, zweite);
    const SpriteInstanz* gezeigt = Sprites()->Finde(655606u);
    ASSERT_NE(gezeigt, nullptr);
    // The sprite now in front has to sit at the body's new screen point, since the body moved
    // between the two drawings.
    EXPECT_DOUBLE_EQ(gezeigt->Position.X(), k->GibVorigePosition().X());
    EXPECT_TRUE(gezeigt->Sichtbar);

    // Copied before the reset, because the body can no longer be asked afterwards.
    const uint32_t id = k->GibId();
    k.reset();
    for (uint32_t z : erste) EXPECT_EQ(Sprites()->Finde(z), nullptr);
    // The two pooled ids come back, the one released last first. The body's own id came from the
    // usual counter and does not turn up in the pool.
    EXPECT_EQ(area->HolNeueObjektId(), 655607u);
    EXPECT_EQ(area->HolNeueObjektId(), 655606u);
    EXPECT_NE(id, 0u);
}

TEST_F(MobGeoSprite, VorratsIdNimmtIhrSpriteMit) {
    auto k = Neu(CQMobGeo::ArtKugel, 10000, true);
    k->SetzeAnzeigeModus(3);
    k->SetzeZeichenCodes(103, 203);
    k->SetzeRadius(4.0);
    k->Aktualisiere(&aus, &an);
    EXPECT_TRUE(k->Zeichne());
    const uint32_t id = k->GibId();
    ASSERT_NE(Sprites()->Finde(id), nullptr);
    EXPECT_TRUE(k->Zeichne());  // updated, not placed again
    // The second drawing must find the sprite by its id; a second placement would leave two
    // instances for one body.
    EXPECT_EQ(Sprites()->GibInstanzen().size(), 1u);
    k.reset();
    // The sprite has to go together with the body, because the id is handed out again right after
    // and would otherwise lead a new body to the old sprite.
    EXPECT_EQ(Sprites()->Finde(id), nullptr);
    EXPECT_EQ(area->HolNeueObjektId(), id);
}
