/*
 * Checks what CQMobile holds before it moves: its starting values, the flags raised by a low
 * condition, enmity between parties, the drawing attributes that follow from type and party, its
 * companion objects, and its stored record. Mobile provides an area of 1000 x 1000 and makes plain
 * bodies of a given kind and type in it. The record tests write a body to bytes, compare or alter
 * those bytes and load them into a second, default-constructed body. They depend on the exact
 * order and width of the stored fields, so a change to the record format shows up here first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobile.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

// 8-byte reals, little-endian.
const Bytes kNull8 = {0, 0, 0, 0, 0, 0, 0, 0};
const Bytes kEins8 = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
const Bytes kZwei8 = {0, 0, 0, 0, 0, 0, 0, 0x40};
const Bytes kHalb8 = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};

class Mobile : public ::testing::Test {
protected:
    void SetUp() override {
        RegistriereAlleKlassen();
        area.SetzeFeldUrsprung(CQPunkt(0.0, 0.0));
        area.UebernimmFeldGroesse(CQPunkt(1000.0, 1000.0));
    }
    CQTamerixArea area;
    // Sets neither radius nor position, so a test that needs them must do so itself.
    std::unique_ptr<CQMobile> Neu(int32_t art, int32_t typus) {
        return std::make_unique<CQMobile>(&area, art, typus, false);
    }
};

}  // namespace

TEST_F(Mobile, NeuerKoerperRuhtMitZaehlernAufSeinerId) {
    auto m = Neu(CQMobGeo::ArtMbl, 1001);
    EXPECT_EQ(m->GibKlassenName(), "CQMobile");
    EXPECT_NE(m->GibId(), 0u);
    // Both counters begin at the id and not at 0, so tests have to compare with the id.
    EXPECT_EQ(m->GibSchrittZahl(), m->GibId());
    EXPECT_EQ(m->GibAlter(), m->GibId());
    EXPECT_EQ(m->GibGeschwindigkeit(), 0.0);
    EXPECT_EQ(m->GibRichtung(), 0.0);
    EXPECT_EQ(m->GibStosszahl(), 1.0);
    EXPECT_TRUE(m->IstBewegt());
    EXPECT_TRUE(m->IstNeuBerechnung());
    // Built without area, kind or type, it shows the default plane and layer.
    CQMobile ohne;
    EXPECT_EQ(ohne.GibEbene(), 500);
    EXPECT_EQ(ohne.GibLayer(), 2102);
}

TEST_F(Mobile, KleinerZustandSetztNeuberechnenUndNeuaufbau) {
    auto m = Neu(CQMobGeo::ArtGrv, 0);
    // A new body starts with this flag set, so it is cleared first; otherwise the check below
    // would pass without any effect of the low condition.
    m->SetzeNeuBerechnung(false);
    m->SetzeZustand(-0.02);
    // The call returns the condition, and the negative input counts by its amount: -0.02 comes
    // back as 0.02.
    EXPECT_DOUBLE_EQ(m->SetzeRadius(10.0), 0.02);
    EXPECT_TRUE(m->IstNeuBerechnung());
    EXPECT_TRUE(m->IstFormNeu());
    auto heil = Neu(CQMobGeo::ArtGrv, 0);
    // The counter-example: the same radius with an intact condition must not ask for a new shape.
    heil->SetzeRadius(10.0);
    EXPECT_FALSE(heil->IstFormNeu());
}

TEST_F(Mobile, FeindeBrauchenZweiVerschiedeneNichtNeutraleParteienUndKeinenFrieden) {
    area.SetzFrieden(false);
    auto a = Neu(CQMobGeo::ArtGrv, 0);
    auto b = Neu(CQMobGeo::ArtGrv, 0);
    a->SetzePartei(1);
    b->SetzePartei(1);
    EXPECT_FALSE(a->IstFeind(b.get()));
    // Neutrality works both ways: a neutral body has no enemies and is nobody's enemy.
    b->SetzePartei(0);  // the area's neutral party
    EXPECT_FALSE(a->IstFeind(b.get()));
    EXPECT_FALSE(b->IstFeind(a.get()));
    b->SetzePartei(2);
    EXPECT_TRUE(a->IstFeind(b.get()));
    EXPECT_FALSE(a->IstFeind(nullptr));
    // Peace overrides the parties: 1 and 2 were enemies two lines earlier.
    area.SetzFrieden(true);
    EXPECT_FALSE(a->IstFeind(b.get()));
}

TEST_F(Mobile, SchrittPhasenMitNull) {
    auto m = Neu(CQMobGeo::ArtGrv, 0);
    // Zeros must not end in a remainder by 0, which is undefined for integers. The answers are
    // fixed instead: no phase for (0, 0), and every step for an interval of 0.
    EXPECT_FALSE(m->IstSchrittPhase(0, 0));
    EXPECT_TRUE(m->IstJederNteSchritt(0));
    EXPECT_TRUE(m->IstSchrittPhase(1, 0));
}

struct TypusFall {
    int32_t art;
    int32_t typus;
    bool variante;
    // Passed on to SetzeTypus as its second argument. The row that sets it ends with layer -1
    // instead of 1003.
    bool ohneLayer;
    int32_t code1, code2, ebene, layer;
    double stosszahl;
};
class MobileTypus : public Mobile, public ::testing::WithParamInterface<TypusFall> {};

TEST_P(MobileTypus, ZeichenCodesEbeneLayerUndStosszahl) {
    const TypusFall& f = GetParam();
    // Every type below must stay at a restitution of at most 1, so an unclamped 1.7 would show up
    // in the table.
    area.SetzStosszahlPlanet(1.7);  // clamped to 1
    // Starts with type -1, which no row uses, so that SetzeTypus always brings a change.
    auto m = Neu(f.art, -1);
    // The marks 77 and 66 and the zero codes make it visible which attributes a type sets. Where a
    // row expects 77 or 66, the type must leave that attribute alone.
    m->SetzeLayer(77);
    m->SetzeEbene(66);
    m->SetzeZeichenCodes(0, 0);
    m->SetzeVariante(f.variante);
    m->SetzeTypus(f.typus, f.ohneLayer);
    EXPECT_EQ(m->GibTypus(), f.typus);
    EXPECT_EQ(m->GibZeichenCode1(), f.code1);
    EXPECT_EQ(m->GibZeichenCode2(), f.code2);
    EXPECT_EQ(m->GibEbene(), f.ebene);
    EXPECT_EQ(m->GibLayer(), f.layer);
    EXPECT_DOUBLE_EQ(m->GibStosszahl(), f.stosszahl);
}

// The first three rows differ in variant and layer switch only: 1003, 1005 with the variant, -1
// without a layer. The rows with codes 100 and 0 are types without a drawing entry of their own,
// and they keep plane 66 and layer 77.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, MobileTypus,
    ::testing::Values(TypusFall{1, 0, false, false, 101, 201, 400, 1003, 0.5},
                      TypusFall{1, 0, true, false, 101, 201, 400, 1005, 0.5},
                      TypusFall{1, 0, false, true, 101, 201, 400, -1, 0.5},
                      TypusFall{1, 1, false, false, 102, 202, 400, 1101, 1.0},
                      TypusFall{1, 2, false, false, 103, 203, 400, 1201, 0.95},
                      TypusFall{1, 3, false, false, 103, 203, 400, 1201, 0.0},
                      TypusFall{1, 7, false, false, 100, 0, 66, 77, 1.0},
                      TypusFall{2, 1005, false, false, 104, 204, 500, 77, 1.0},
                      TypusFall{2, 1013, false, false, 109, 209, 500, 77, 1.0},
                      TypusFall{2, 1015, false, false, 107, 207, 500, 77, 1.0},
                      TypusFall{2, 1018, false, false, 106, 206, 500, 3140, 1.0},
                      TypusFall{2, 1023, false, false, 107, 207, 500, 3160, 1.0},
                      TypusFall{2, 1035, false, false, 100, 0, 66, 77, 1.0},
                      TypusFall{0, 10001, false, false, 100, 0, 66, 77, 1.0}),
    [](const auto& i) {
        const auto& f = i.param;
        return FallName(f.art, f.typus, f.variante, f.ohneLayer);
    });

TEST_F(Mobile, ParteiWaehltDenLayerNurKleinerFahrzeuge) {
    auto jaeger = Neu(CQMobGeo::ArtMbl, 1005);
    // Parties 0 to 4 give 2100 + 2 x party; party 5 is out of range and falls back to 2100.
    const int32_t erwartet[] = {2100, 2102, 2104, 2106, 2108, 2100};
    for (int32_t p = 0; p <= 5; ++p) {
        jaeger->SetzePartei(p);
        EXPECT_EQ(jaeger->GibLayer(), erwartet[p]) << p;
    }
    auto gross = Neu(CQMobGeo::ArtMbl, 1020);
    gross->SetzeLayer(3160);
    // The large craft takes on the party but keeps its layer of 3160.
    gross->SetzePartei(2);
    EXPECT_EQ(gross->GibLayer(), 3160);
    EXPECT_EQ(gross->GibPartei(), 2);
}

TEST_F(Mobile, BegleiterEntstehenEinmalUndNurFuerDiePassendenKlassen) {
    auto m = Neu(CQMobGeo::ArtMbl, 1001);
    CQKoppelung* k = m->ErzeugeKoppelung();
    // A second request returns the object already there, so a companion is never doubled and
    // pointers to it stay valid.
    EXPECT_EQ(m->ErzeugeKoppelung(), k);
    EXPECT_TRUE(m->IstTraeger());
    // Carrying does not bind the carrier itself: it counts as free, and only a carried body does
    // not.
    EXPECT_TRUE(m->IstFrei());
    EXPECT_NE(m->ErzeugeMark(), nullptr);
    EXPECT_EQ(m->GibAufgaben(), m->GibAufgaben());
    auto ziel = Neu(CQMobGeo::ArtMbl, 1035);
    // A refused companion is reported as a null pointer, so callers have to check the result.
    EXPECT_EQ(ziel->ErzeugeMark(), nullptr);
    EXPECT_EQ(ziel->ErzeugeGeoSpur(), nullptr);
    auto kugel = Neu(CQMobGeo::ArtKugel, 10001);
    EXPECT_EQ(kugel->ErzeugeMark(), nullptr);
    EXPECT_NE(kugel->ErzeugeNaheObjekte(), nullptr);
    EXPECT_NE(kugel->ErzeugeGravImp(), nullptr);
    // Returns the new number of recorded hits and not the id passed in.
    EXPECT_EQ(kugel->AddTreffer(5), 1);
    EXPECT_EQ(kugel->AddTreffer(6), 2);
}

TEST_F(Mobile, LoeschenEinesGetragenenGibtSeinenTraegerFrei) {
    auto traeger = Neu(CQMobGeo::ArtMbl, 1020);
    traeger->ErzeugeKoppelung();
    auto fracht = Neu(CQMobGeo::ArtGrv, 0);
    fracht->SetzeGekoppelt(true);
    fracht->SetzeTraeger(traeger.get());
    EXPECT_FALSE(fracht->IstFrei());
    // Destroying the cargo dissolves the coupling on the carrier's side as well. Otherwise the
    // carrier would keep a unit that refers to a deleted body.
    fracht.reset();
    EXPECT_EQ(traeger->GibKoppelung(), nullptr);
    EXPECT_FALSE(traeger->IstGekoppelt());
    EXPECT_EQ(traeger->GibTraeger(), nullptr);
}

TEST_F(Mobile, RecordEndeByteFuerByte) {
    CQMobile m;  // no area: id 0, counters 0
    // The sign is dropped: the record below holds 2, and the direction remains the 0.5 set next.
    m.SetzeGeschwindigkeit(-2.0);
    m.SetzeRichtung(0.5);
    m.SetzePartei(3);
    m.SetzeImRadar(true);
    m.SetzeInUmlaufBahn(true);
    // Puts one id into the collision list, so the record shows a count of 1 followed by 7; the hit
    // list stays empty and is just its count of 0.
    m.AddKollision(7);
    const Bytes erwartet = Folge({
        Text(""),                                                   // partner
        Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0),  // no companions
        kEins8, kNull8, kZwei8, kNull8, kNull8, kNull8, kNull8, kNull8, kNull8, kNull8, kNull8,
        kHalb8, kEins8, kNull8, kNull8, kNull8, kNull8, kNull8, kNull8,
        Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0),
        Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(3), Ganz(0),
        Ganz(1), Ganz(7),  // collisions
        Ganz(0),           // hits
        Bytes{1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0},
    });
    // Only the end of the record is compared, because the fields before it are written ahead of
    // this class's own part.
    const Bytes satz = RecordVon(m);
    // Must hold before the subtraction below, which would otherwise point ahead of the first byte.
    ASSERT_GT(satz.size(), erwartet.size());
    EXPECT_EQ(Bytes(satz.end() - static_cast<std::ptrdiff_t>(erwartet.size()), satz.end()), erwartet);
}

TEST_F(Mobile, GekoppelterKoerperLaedtMitGeloeschtemSchalterUndSeinerEinheit) {
    auto m = Neu(CQMobGeo::ArtMbl, 1020);
    m->ErzeugeKoppelung();
    m->ErzeugeGravImp();
    // Called only for its effect: the task list comes into being on request and is then stored as
    // well.
    m->GibAufgaben();
    m->AddTreffer(42);
    m->SetzeGeschwindigkeit(3.0);
    CQSpeicherIStream is(RecordVon(*m));
    CQMobile geladen;
    geladen.AddKollision(9);  // replaced by the stored (empty) list
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    // The coupled switch is not restored, although the coupling object itself is.
    EXPECT_FALSE(geladen.IstGekoppelt());
    ASSERT_NE(geladen.GibKoppelung(), nullptr);
    // Companions must point to the body that loaded them and not to the one that was saved.
    EXPECT_EQ(geladen.GibKoppelung()->GibBesitzer(), &geladen);
    ASSERT_NE(geladen.GibGravImp(), nullptr);
    EXPECT_EQ(geladen.GibGravImp()->GibBesitzer(), &geladen);
    ASSERT_NE(geladen.HolAufgaben(), nullptr);
    // An empty list loads as no list at all, so the 9 added before is gone and the getter returns
    // null.
    EXPECT_EQ(geladen.GibKollisionen(), nullptr);
    ASSERT_NE(geladen.GibTrefferListe(), nullptr);
    EXPECT_EQ(*geladen.GibTrefferListe(), std::vector<uint32_t>{42});
    EXPECT_EQ(geladen.GibGeschwindigkeit(), 3.0);
    EXPECT_EQ(geladen.GibId(), m->GibId());
}

TEST_F(Mobile, BeschaedigteIdListenAnzahlEndetMitDemStrom) {
    CQMobile m;
    Bytes satz = RecordVon(m);
    // The collision count sits 4 + 15 bytes before the end (hits count, switches).
    const std::size_t pos = satz.size() - 15 - 4 - 4;
    const Bytes riesig = Ganz(0x7FFFFFFF);
    // The count now claims 0x7FFFFFFF entries, while just 19 bytes follow. That is enough for four
    // ids of 4 bytes before the stream fails.
    std::copy(riesig.begin(), riesig.end(), satz.begin() + static_cast<std::ptrdiff_t>(pos));
    CQSpeicherIStream is(satz);
    CQMobile geladen;
    geladen.Laden(is);
    EXPECT_TRUE(is.Fail());
    ASSERT_NE(geladen.GibKollisionen(), nullptr);
    // Loading has to stop at the first failed read and keep what it got by then. Filling the list
    // up to the claimed count would exhaust the memory.
    EXPECT_LT(geladen.GibKollisionen()->size(), 10u);
}
