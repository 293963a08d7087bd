/*
 * Checks the unit that couples bodies to a carrier, first as a stored record and then as a working
 * group. The record tests build the expected bytes from small helpers, compare them with what the
 * unit writes, and load them back, including damaged or partly skipped lists. The later tests run
 * on a prepared field: a carrier creates its unit, bodies are taken up, one operation runs, and
 * the checks read the bodies and the request registry. Several operations end the unit themselves,
 * so the checks after them go through the carrier and the bodies, not through the unit pointer.
 * The parameterised suites repeat one scenario for different radii, spins or partner settings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMobile.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/KoppelFeld.h"
#include "tests/common/SpeicherStream.h"

namespace {

const Bytes kNull8(8, 0);
// Reals are compared as raw bytes, low byte first, so a writer with another byte order or width
// would fail the record tests.
const Bytes kEins{0, 0, 0, 0, 0, 0, 0xF0, 0x3F};   // 1.0
const Bytes kZwei{0, 0, 0, 0, 0, 0, 0x00, 0x40};   // 2.0
const Bytes kHalb{0, 0, 0, 0, 0, 0, 0xE0, 0x3F};   // 0.5

// One stored entry: flag 1, class name, id, distance, bearing, orientation.
Bytes Eintrag(int32_t id) {
    return Folge({Ganz(1), Text("CQKoppl"), Ganz(id), kZwei, kHalb, kEins});
}

Bytes Punkt(double x, double y) {
    // The point is written by CQPunkt itself, so the tests follow its layout and check only where
    // the points stand in the unit's record.
    return RecordVon(CQPunkt(x, y));
}

// The middle of the unit's record: both points, four reals, four switches,
// the partner id.
Bytes Mitte(uint8_t dauerhaft, int32_t partner) {
    // The first real is the total mass, which is why GibGesamtMasse gives 1.0 after loading. Of
    // the four switches the first is the permanent mode and the third the turning along; the
    // second and fourth stay 0 here.
    return Folge({Punkt(-1.0, -1.0), Punkt(-1.0, -1.0), kEins, kNull8, kNull8, kNull8,
                  {dauerhaft, 0, 1, 0}, Ganz(partner)});
}

class Koppelung : public ::testing::Test {
protected:
    // Loading creates an entry from its stored class name and ends the process on an unknown one,
    // so the classes have to be registered before a test calls Laden.
    void SetUp() override { RegistriereAlleKlassen(); }
};

using KoppelungDeathTest = Koppelung;

}  // namespace

TEST_F(Koppelung, EintragRecord) {
    CQKoppl k;
    k.lObjektId = 300;
    k.dAbstand = 2.0;
    k.dLageWinkel = 0.5;
    k.dAusrichtung = 1.0;
    // An entry's own record has neither flag nor class name. Those belong to the list around it,
    // as the difference from Eintrag shows.
    EXPECT_EQ(RecordVon(k), Folge({Ganz(300), kZwei, kHalb, kEins}));
}

TEST_F(Koppelung, LeereEinheitSchreibtNullListenUndMinusEinsPunkte) {
    CQKoppelung e;
    EXPECT_EQ(e.GibKlassenName(), "CQKoppelung");
    // Reading from the left: an empty entry list, two points at (-1, -1), four zero reals, four
    // cleared switches, no partner and an empty reserve. The unit sets -1 in its points on
    // construction, so a zero point here would be a changed default.
    Bytes erwartet = Folge({Ganz(0), Punkt(-1.0, -1.0), Punkt(-1.0, -1.0), kNull8, kNull8, kNull8, kNull8,
                            {0, 0, 0, 0}, Ganz(0), Ganz(0)});
    EXPECT_EQ(RecordVon(e), erwartet);
}

TEST_F(Koppelung, LadenUeberspringtEintraegeOhneMarke1) {
    // Two entries, the first flagged 0; one reserve entry.
    Bytes b = Folge({Ganz(2), Ganz(0), Eintrag(300), Mitte(1, 77), Ganz(1), Eintrag(400)});
    CQKoppelung e;
    CQSpeicherIStream is(b);
    e.Laden(is);
    // The position has to be the very end: the skipped entry, the middle part and the reserve were
    // then all consumed in the right sizes.
    EXPECT_EQ(is.GibPosition(), b.size());
    ASSERT_EQ(e.GibAnzahl(), 1);
    EXPECT_EQ(e.GibEintrag(0)->lObjektId, 300u);
    EXPECT_EQ(e.GibEintrag(0)->dAbstand, 2.0);
    EXPECT_EQ(e.GibEintrag(0)->pObjekt, nullptr);
    // The record carries ids, not pointers, so owner and bodies stay null until the unit is
    // linked.
    EXPECT_EQ(e.GibBesitzer(), nullptr);
    EXPECT_TRUE(e.IstDauerhaft());
    EXPECT_TRUE(e.IstMitDrehen());
    EXPECT_FALSE(e.IstSchwerpunkt());
    EXPECT_EQ(e.GibPartnerId(), 77u);
    EXPECT_EQ(e.GibGesamtMasse(), 1.0);

    // Written back in the same order, without the skipped entry.
    EXPECT_EQ(RecordVon(e), Folge({Ganz(1), Eintrag(300), Mitte(1, 77), Ganz(1), Eintrag(400)}));
}

TEST_F(Koppelung, AnzahlNullLaesstDieListe) {
    CQMobile traeger;
    CQKoppelung e;
    e.SetzeTraeger(&traeger);
    // A stored count of 0 does not clear the list. The carrier's entry set before loading is still
    // there afterwards, but its body pointer is reset and the carrier itself is let go.
    Bytes b = Folge({Ganz(0), Mitte(0, 0), Ganz(0)});
    CQSpeicherIStream is(b);
    e.Laden(is);
    ASSERT_EQ(e.GibAnzahl(), 1);
    // Loading leaves every body unresolved and released.
    EXPECT_EQ(e.GibEintrag(0)->pObjekt, nullptr);
    EXPECT_FALSE(traeger.IstGekoppelt());
    EXPECT_EQ(traeger.GibTraeger(), nullptr);
}

TEST_F(Koppelung, BeschaedigteAnzahlEndetMitDemStrom) {
    // A million entries announced, two present.
    Bytes b = Folge({Ganz(1000000), Eintrag(300), Eintrag(400)});
    CQKoppelung e;
    CQSpeicherIStream is(b);
    e.Laden(is);
    // The loop has to stop when the stream fails and not at the announced count. The two entries
    // that were read completely stay in the list, and the failure can be seen on the stream.
    EXPECT_TRUE(is.Fail());
    EXPECT_EQ(e.GibAnzahl(), 2);
}

// GoogleTest runs suites whose names end in DeathTest before the others. The alias keeps the same
// fixture, so the regular classes are registered and the load fails only over the changed name.
TEST_F(KoppelungDeathTest, UnbekannteKlasseBeendetMit1002) {
    Bytes b = Folge({Ganz(1), Ganz(1), Text("CQKopplX"), Ganz(300), kZwei, kHalb, kEins});
    EXPECT_EXIT(
        {
            CQKoppelung e;
            CQSpeicherIStream is(b);
            e.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

TEST_F(Koppelung, TraegerIstErsterEintragImAbstandNull) {
    CQMobile traeger;
    traeger.SetzePosition(CQPunkt(120.0, -40.0));
    CQKoppelung e;
    // A null carrier is accepted and adds no entry, so the unit stays empty.
    e.SetzeTraeger(nullptr);
    EXPECT_EQ(e.GibAnzahl(), 0);

    e.SetzeTraeger(&traeger);
    ASSERT_EQ(e.GibAnzahl(), 1);
    EXPECT_EQ(e.GibBesitzer(), &traeger);
    EXPECT_TRUE(traeger.IstGekoppelt());
    EXPECT_EQ(traeger.GibTraeger(), &traeger);
    EXPECT_EQ(e.GibEintrag(0)->pObjekt, &traeger);
    EXPECT_EQ(e.GibEintrag(0)->lObjektId, traeger.GibId());
    EXPECT_EQ(e.GibEintrag(0)->dAbstand, 0.0);
    // Taking on the carrier also puts the anchor at its present position, so the unit starts
    // without moving anything.
    EXPECT_EQ(e.GibAnker().x, 120.0);
    EXPECT_EQ(e.GibAnker().y, -40.0);
    EXPECT_EQ(e.GibEintrag(1), nullptr);

    // The first point is the anchor in the field, the second its place in the picture. Setting
    // them does not move the carrier; FuehreMit does that, and as the carrier's distance is 0 it
    // lands exactly on (5, 6).
    e.SetzeAnker(CQPunkt(5.0, 6.0), CQPunkt(50.0, 60.0));
    EXPECT_EQ(e.GibAnkerBild().x, 50.0);
    // The carrier follows its anchor.
    e.FuehreMit(false);
    EXPECT_EQ(traeger.GibPosition().x, 5.0);
    EXPECT_EQ(traeger.GibPosition().y, 6.0);
}

TEST_F(Koppelung, LoeschenGibtDieKoerperFrei) {
    CQMobile traeger;
    // Created with new so that the destructor runs before the checks. It must release the bodies,
    // or the carrier would keep a link to a unit that no longer exists.
    auto* e = new CQKoppelung();
    e->SetzeTraeger(&traeger);
    delete e;
    EXPECT_FALSE(traeger.IstGekoppelt());
    EXPECT_EQ(traeger.GibTraeger(), nullptr);
}

// ------------------------------------------------------- operations of a unit

namespace {

class Einheit : public KoppelFeld {
protected:
    // A craft carrier at (5000, 5000) holding its new unit.
    CQKoppelung* Traeger(double masse = 300.0) {
        // Replaces the traeger member, so a test calling this again, as the loop over bOhneWinkel
        // does, works with a new carrier from then on.
        traeger = Craft(5000.0, 5000.0, masse);
        return traeger->ErzeugeKoppelung();
    }
    ProbeMbl* traeger = nullptr;
};

double Abstand(const CQMobile* a, double x, double y) {
    return std::hypot(a->GibPosition().X() - x, a->GibPosition().Y() - y);
}

}  // namespace

TEST_F(Einheit, NeueEinheitHaeltNurIhrenTraeger) {
    CQKoppelung* k = Traeger();
    ASSERT_EQ(k->GibAnzahl(), 1);
    EXPECT_EQ(k->GibEintrag(0)->dAbstand, 0.0);
    EXPECT_EQ(traeger->GibTraeger(), traeger);
    EXPECT_TRUE(traeger->IstGekoppelt());
    EXPECT_EQ(k->GibObjekt(0), traeger);
    EXPECT_EQ(k->GibObjekt(1), nullptr);
    traeger->SetzeZerstoert(true);
    // GibObjekt filters by the body's state, so null can mean either an index past the end or an
    // entry whose body is destroyed.
    EXPECT_EQ(k->GibObjekt(0), nullptr);  // an ended carrier hands out nothing
}

TEST_F(Einheit, ZweitesAufnehmenAendertNurOhneWinkel) {
    CQKoppelung* k = Traeger();
    CQAreaGrv* a = Asteroid(5100.0, 5000.0);
    // After bearing, distance and orientation come five switches, in this order: permanent, centre
    // of mass, turn along, free turning, without angle. The calls below rely on this order.
    k->Aufnehmen(a, 0.0, 100.0, 0.0, false, false, false, false, false);
    const Bytes vorher = RecordVon(*k);
    k->Aufnehmen(a, 1.0, 50.0, 0.3, true, true, true, true, true);
    EXPECT_TRUE(k->IstOhneWinkel());
    // SetzeModus takes the one changed switch back. If the records are then equal, the second call
    // added no entry and did not replace the stored distance of 100 with 50 or the bearing of 0
    // with 1.
    k->SetzeModus(false, false, false);
    EXPECT_EQ(RecordVon(*k), vorher);
    EXPECT_EQ(a->GibPosition().X(), 5100.0);
    EXPECT_FALSE(a->IstFreiDrehen());
}

TEST_F(Einheit, AufnehmenSetztDenKoerperUndHaltDenKursNichtMehr) {
    CQKoppelung* k = Traeger();
    ProbeMbl* m = Craft(0.0, 0.0);
    // Checked beforehand so that the later false is known to come from the pickup and not from the
    // craft's starting state.
    ASSERT_TRUE(m->IstDreheZurBewegung());
    traeger->SetzeWinkelDirekt(kPi / 2);
    // The bearing counts from the carrier's orientation: 0 + pi/2 at distance 100 gives (5000,
    // 5100). The body's orientation is the carrier's plus 0.25. The total mass of 400 is the
    // carrier's 300 plus the craft's 100.
    k->Aufnehmen(m, 0.0, 100.0, 0.25, true, false, false, true, false);
    EXPECT_NEAR(m->GibPosition().X(), 5000.0, 1e-9);  // along the carrier's orientation
    EXPECT_NEAR(m->GibPosition().Y(), 5100.0, 1e-9);
    EXPECT_NEAR(m->GibWinkel(), kPi / 2 + 0.25, 1e-12);
    EXPECT_EQ(m->GibTraeger(), traeger);
    EXPECT_FALSE(m->IstDreheZurBewegung());
    EXPECT_TRUE(m->IstFreiDrehen());
    EXPECT_TRUE(k->IstDauerhaft());
    EXPECT_EQ(k->GibGesamtMasse(), 400.0);
}

// Carrier and carried craft report the coupling's masses, a craft on its
// own its own.
TEST_F(Einheit, GekoppelteMeldenDieMassenDerEinheit) {
    CQKoppelung* k = Traeger();
    ProbeMbl* m = Craft(0.0, 0.0);
    ProbeMbl* allein = Craft(100.0, 0.0, 70.0);
    k->Aufnehmen(m, 0.0, 100.0, 0.0, true, false, false, true, false);
    // Without this the equal values in the loop could be nothing more than two zeros.
    ASSERT_GT(k->GibGesamtMasseRel(), 0.0);
    for (const ProbeMbl* teil : {traeger, m}) {
        EXPECT_EQ(teil->GibGesamtMasse(), k->GibGesamtMasse());
        EXPECT_EQ(teil->GibGesamtMasseRel(), k->GibGesamtMasseRel());
    }
    EXPECT_EQ(allein->GibGesamtMasse(), 70.0);
    EXPECT_EQ(allein->GibGesamtMasseRel(), allein->GibEigenMasse());
}

// Carried bodies follow the carrier's turn, or keep field directions and
// their own orientation with bOhneWinkel.
TEST_F(Einheit, OhneWinkelHaeltFeldrichtungenBeimDrehen) {
    for (const bool ohneWinkel : {false, true}) {
        CQKoppelung* k = Traeger();
        CQAreaGrv* a = Asteroid(0.0, 0.0);
        a->SetzeWinkelDirekt(0.5);
        // The body starts at 0.5. A normal pickup sets its orientation to the carrier's 0 plus the
        // given 0, while the mode without angle leaves the 0.5. The carrier's quarter turn comes
        // afterwards and changes neither value.
        k->Aufnehmen(a, 0.0, 100.0, 0.0, false, false, false, false, ohneWinkel);
        traeger->SetzeWinkelDirekt(kPi / 2);
        k->FuehreMit(false);
        EXPECT_NEAR(a->GibPosition().X(), ohneWinkel ? 5100.0 : 5000.0, 1e-9) << ohneWinkel;
        EXPECT_NEAR(a->GibPosition().Y(), ohneWinkel ? 5000.0 : 5100.0, 1e-9) << ohneWinkel;
        // Orientations are set when the body is placed, not while following.
        EXPECT_NEAR(a->GibWinkel(), ohneWinkel ? 0.5 : 0.0, 1e-12) << ohneWinkel;
        traeger->LoeseKoppelung();
    }
}

TEST_F(Einheit, MitDrehenDrehtGruppeUndFahrzeugeNurSchrittweise) {
    CQKoppelung* k = Traeger();
    traeger->SetzeDrehDxDirekt(0.1);
    CQAreaGrv* a = Asteroid(5100.0, 5000.0);
    ProbeMbl* m = Craft(4900.0, 5000.0);
    k->Aufnehmen(a, 0.0, 100.0, 0.0, false, false, true, false, false);
    k->Aufnehmen(m, kPi, 100.0, kPi, false, false, true, false, false);
    traeger->SetzeGeschwindigkeit(2.0);
    traeger->SetzeRichtung(1.0);
    // One step turns the bearings by the carrier's spin of 0.1, so the asteroid goes from (5100,
    // 5000) to about (5099.5, 5009.98). Speed and direction are copied from the carrier as well.
    k->FuehreMit(false);
    EXPECT_NEAR(a->GibPosition().X(), 5000.0 + 100.0 * std::cos(0.1), 1e-9);
    EXPECT_NEAR(a->GibPosition().Y(), 5000.0 + 100.0 * std::sin(0.1), 1e-9);
    EXPECT_NEAR(a->GibWinkel(), 0.1, 1e-12);
    // The craft turns a three-hundredth of the way.
    EXPECT_NEAR(m->GibWinkel(), kPi + 0.1 / 300.0, 1e-12);
    EXPECT_EQ(a->GibGeschwindigkeit(), 2.0);
    EXPECT_EQ(a->GibRichtung(), 1.0);
    const double vorher = m->GibWinkel();
    k->FuehreMit(true);
    EXPECT_EQ(m->GibWinkel(), vorher);  // paused: no turn
}

struct SchwerpunktFall {
    const char* name;
    double dreh;       // spin of the two carried bodies
    bool zufall;       // the combined spin is replaced
};
class Schwerpunkt : public Einheit, public ::testing::WithParamInterface<SchwerpunktFall> {};

// Adding in centre-of-mass mode moves only the new body; the centre,
// distances and bearings are measured from the places just set.
TEST_P(Schwerpunkt, NurDerNeueRuecktUndDieGruppeDrehtGemeinsam) {
    CQKoppelung* k = Traeger(300.0);
    CQAreaGrv* a = Asteroid(5100.0, 5000.0, 100.0, 10.0);
    CQAreaGrv* b = Asteroid(0.0, 0.0, 100.0, 10.0);
    a->SetzeDrehDxDirekt(GetParam().dreh);
    b->SetzeDrehDxDirekt(GetParam().dreh);
    // Centre after the first pickup: (300 * 5000 + 100 * 5100) / 400 = 5025 in x. The next body's
    // bearing and distance count from this anchor, not from the carrier, so it is placed at (5025,
    // 5100).
    k->Aufnehmen(a, 0.0, 100.0, 0.0, false, true, false, false, false);
    EXPECT_NEAR(k->GibAnker().X(), 5025.0, 1e-9);
    EXPECT_NEAR(k->GibAnker().Y(), 5000.0, 1e-9);
    // Read between the two pickups, because the second one overwrites the carrier's spin and omega
    // needs the value from before.
    const double traegerDreh = traeger->GibDrehDx();
    k->Aufnehmen(b, kPi / 2, 100.0, 0.0, false, true, false, false, false);
    EXPECT_NEAR(Abstand(traeger, 5000.0, 5000.0), 0.0, 1e-9);
    EXPECT_NEAR(Abstand(a, 5100.0, 5000.0), 0.0, 1e-9);
    EXPECT_NEAR(Abstand(b, 5025.0, 5100.0), 0.0, 1e-9);
    const double cx = 5025.0;
    const double cy = (400.0 * 5000.0 + 100.0 * 5100.0) / 500.0;
    EXPECT_NEAR(k->GibAnker().X(), cx, 1e-9);
    EXPECT_NEAR(k->GibAnker().Y(), cy, 1e-9);
    // The carrier is included: with the centre at (5025, 5020) its distance is no longer 0 but
    // about 32. The other two are at about 77.6 and 80.
    for (int32_t n = 0; n < 3; ++n) {
        const CQKoppl* e = k->GibEintrag(n);
        EXPECT_NEAR(e->dAbstand, Abstand(e->pObjekt, cx, cy), 1e-9) << n;
    }
    // R: the farthest rim from the centre; the carrier is a craft of radius 6.
    const double r = std::max({Abstand(a, cx, cy), Abstand(b, cx, cy)}) + 10.0;
    // Each body adds mass * radius squared * spin, and the sum is divided by total mass * R
    // squared. With R = 80 + 10 = 90 the divisor is 4,050,000. A spin of 0.02 gives the two bodies
    // a share of about 0.0001, while 1e9 gives about 4.9 million, and that result is replaced.
    const double omega =
        (300.0 * 6.0 * 6.0 * traegerDreh + 2.0 * 100.0 * 100.0 * GetParam().dreh) / (500.0 * r * r);
    EXPECT_NEAR(k->GibAusdehnung(), r, 1e-9);
    if (GetParam().zufall) {
        EXPECT_LT(traeger->GibDrehDx(), 1111.1);
        EXPECT_NE(traeger->GibDrehDx(), omega);
    } else {
        EXPECT_NEAR(traeger->GibDrehDx(), omega, 1e-15);
    }
}

INSTANTIATE_TEST_SUITE_P(Drehung, Schwerpunkt,
                         ::testing::Values(SchwerpunktFall{"langsam", 0.02, false},
                                           SchwerpunktFall{"zuSchnell", 1e9, true}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(Einheit, SchwerpunktOhneMasseLaesstDenAnker) {
    CQKoppelung* k = Traeger(0.0);
    CQAreaGrv* a = Asteroid(5100.0, 5000.0, 0.0);
    // With a total mass of 0 there is no weighted centre to divide out. The anchor stays on the
    // carrier, extent and spin stay 0, and the entry keeps the distance it was given.
    k->Aufnehmen(a, 0.0, 100.0, 0.0, false, true, false, false, false);
    EXPECT_EQ(k->GibAnker().X(), 5000.0);
    EXPECT_EQ(k->GibAusdehnung(), 0.0);
    EXPECT_EQ(traeger->GibDrehDx(), 0.0);
    EXPECT_EQ(k->GibEintrag(1)->dAbstand, 100.0);
}

struct StossFall {
    double radius;    // carrier's radius = its outer display radius
    // How far a released body is moved outwards along its bearing. It does not grow in proportion
    // to the radius: ten times the radius takes it from 15 to 35.
    double versatz;
};
class LoesenMitStoss : public Einheit, public ::testing::WithParamInterface<StossFall> {};

TEST_P(LoesenMitStoss, SchiebtHinausUndLoestNaheAuf) {
    CQKoppelung* k = Traeger();
    traeger->SetzeRadius(GetParam().radius);
    traeger->SetzeAnzeigeRadius(GetParam().radius);
    CQAreaGrv* weit = Asteroid(5200.0, 5000.0);
    CQAreaGrv* schraeg = Asteroid(5100.0, 5100.0);
    CQAreaGrv* nah = Asteroid(5010.0, 4986.0);
    // Bearing and distance are taken from the present places, so the pickup itself moves nobody
    // and the later shifts come from the push alone.
    for (CQAreaGrv* g : {weit, schraeg, nah})
        k->Aufnehmen(g, traeger->GibPosition().Winkel(g->GibPosition()),
                     traeger->GibPosition().Abstand(g->GibPosition()), 0.0, false, false, false, false, false);
    // The push is 300 * 0.00025 = 0.075, and a body's speed may differ from it by up to 15
    // percent, so 0.06375 to 0.08625 is accepted. The near body, about 17.2 from the carrier, gets
    // no speed and goes into exodusion.
    k->LoeseMitStoss(300.0 * 0.00025);
    EXPECT_EQ(traeger->GibKoppelung(), nullptr);
    for (CQMobile* m : {static_cast<CQMobile*>(traeger), static_cast<CQMobile*>(weit),
                        static_cast<CQMobile*>(schraeg), static_cast<CQMobile*>(nah)}) {
        EXPECT_FALSE(m->IstGekoppelt());
        EXPECT_EQ(m->GibTraeger(), nullptr);
    }
    EXPECT_NEAR(weit->GibPosition().X(), 5200.0 + GetParam().versatz, 1e-9);
    EXPECT_EQ(weit->GibRichtung(), 0.0);
    EXPECT_GE(weit->GibGeschwindigkeit(), 0.075 * 0.85);
    EXPECT_LE(weit->GibGeschwindigkeit(), 0.075 * 1.15);
    EXPECT_NEAR(Abstand(schraeg, 5000.0, 5000.0), std::hypot(100.0, 100.0) + GetParam().versatz, 1e-9);
    EXPECT_NEAR(schraeg->GibRichtung(), kPi / 4, 1e-12);
    EXPECT_TRUE(nah->IstExodusion());
    EXPECT_EQ(nah->GibGeschwindigkeit(), 0.0);
    EXPECT_EQ(traeger->GibGeschwindigkeit(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Traegerradius, LoesenMitStoss,
                         ::testing::Values(StossFall{10.0, 15.0}, StossFall{100.0, 35.0}),
                         [](const auto& i) { return FallName(i.param.radius); });

TEST_F(Einheit, SprengenDeckeltDenStossBeiEinemViertelDerDrittenSchwelle) {
    CQKoppelung* k = Traeger(1e6);
    CQAreaGrv* leicht = Asteroid(5100.0, 5000.0, 1.0, 4.0);
    CQAreaGrv* schwer = Asteroid(5000.0, 5100.0, 1e6, 8.0);
    CQAreaGrv* ohneMasse = Asteroid(4900.0, 5000.0, 0.0, 8.0);
    k->Aufnehmen(leicht, 0.0, 100.0, 0.0, false, false, false, false, false);
    k->Aufnehmen(schwer, kPi / 2, 100.0, 0.0, false, false, false, false, false);
    k->Aufnehmen(ohneMasse, kPi, 100.0, 0.0, false, false, false, false, false);
    const double a = 0.25 * area->GibFluchtVgStufe(2);
    ASSERT_GT(a, 0.0);
    // The push is shared out by mass and capped at a, with a total mass of 2,000,001. For the
    // light body b / 1 is far above a, so it gets a; for the heavy one b / 1e6 is about 0.2 * a
    // and stays below the cap.
    const double b = 0.1 * a * (2e6 + 1.0);
    k->Sprenge();
    EXPECT_EQ(traeger->GibKoppelung(), nullptr);
    EXPECT_NEAR(leicht->GibGeschwindigkeit(), a, 1e-12);
    EXPECT_EQ(leicht->GibRichtung(), 0.0);
    // The shift follows the body's own radius, three quarters of it in both cases: 3 for radius 4
    // and 6 for radius 8.
    EXPECT_NEAR(leicht->GibPosition().X(), 5103.0, 1e-9);
    EXPECT_NEAR(schwer->GibGeschwindigkeit(), b / 1e6, 1e-12);
    EXPECT_NEAR(schwer->GibRichtung(), kPi / 2, 1e-12);
    EXPECT_NEAR(schwer->GibPosition().Y(), 5106.0, 1e-9);
    EXPECT_NEAR(ohneMasse->GibGeschwindigkeit(), a, 1e-12);  // no mass: the cap
    EXPECT_NEAR(ohneMasse->GibRichtung(), kPi, 1e-12);
    EXPECT_TRUE(leicht->IstExplosionsKrach());
    EXPECT_FALSE(schwer->IstGekoppelt());
}

TEST_F(Einheit, ZerstoerenMachtFahrzeugeZuSchrottUndKoerperKaputt) {
    CQAreaGrv* t = Asteroid(5000.0, 5000.0);
    CQKoppelung* k = t->ErzeugeKoppelung();
    ProbeMbl* m = Craft(5100.0, 5000.0);
    m->SetzeExodusion(true);
    CQAreaGrv* a = Asteroid(4900.0, 5000.0);
    k->Aufnehmen(m, 0.0, 100.0, 0.0, false, false, false, false, false);
    k->Aufnehmen(a, kPi, 100.0, 0.0, false, false, false, false, false);
    const int32_t vorher = reg->GibEntfernZahl();
    // Craft and other bodies end differently. The craft stays active and only asks to become
    // scrap, even though exodusion was already set on it; the asteroid and the carrier are
    // destroyed, and these two make up the removal count of vorher + 2.
    k->ZerstoereAlle();
    EXPECT_EQ(t->GibKoppelung(), nullptr);
    EXPECT_TRUE(m->IstSchrottAnfrage());
    EXPECT_TRUE(m->IstAktiv());
    EXPECT_TRUE(a->IstZerstoert());
    EXPECT_TRUE(t->IstZerstoert());
    EXPECT_EQ(reg->GibEntfernZahl(), vorher + 2);
    EXPECT_FALSE(a->IstGekoppelt());

    // A destroyed carrier can still create a new unit and take up a destroyed body, so the second
    // half can use the same objects again.
    CQKoppelung* k2 = t->ErzeugeKoppelung();
    k2->Aufnehmen(a, 0.0, 100.0, 0.0, false, false, false, false, false);
    k2->ExodusionAlle();
    EXPECT_EQ(t->GibKoppelung(), nullptr);
    EXPECT_TRUE(a->IstExodusion());
    EXPECT_TRUE(t->IstExodusion());
}

// A self-deleting operation run on the unit of a carried body's carrier.
TEST_F(Einheit, SelbstloeschendeOperationVomGetragenenAus) {
    CQKoppelung* k = Traeger();
    CQAreaGrv* a = Asteroid(5100.0, 5000.0);
    k->Aufnehmen(a, 0.0, 100.0, 0.0, false, false, false, false, false);
    // The unit is reached through links that the call itself clears. Code that runs such an
    // operation has to fetch what it needs from carrier or unit beforehand.
    a->GibTraeger()->GibKoppelung()->ExodusionAlle();
    EXPECT_EQ(traeger->GibKoppelung(), nullptr);
    EXPECT_EQ(a->GibTraeger(), nullptr);
}

TEST_F(Einheit, FeuerGekoppelteZaehltNurBereiteFahrzeuge) {
    CQKoppelung* k = Traeger();
    traeger->ErzeugeWaffen();
    ProbeMbl* eins = Craft(5100.0, 5000.0);
    ProbeMbl* laeuft = Craft(5200.0, 5000.0);
    ProbeMbl* zwei = Craft(5300.0, 5000.0);
    ProbeMbl* ohne = Craft(5400.0, 5000.0);
    laeuft->SetzeZeit1(3);
    // The craft with the running timer gets weapons too, so its count of 0 at the end comes from
    // the timer and not from missing weapons. The same goes for the carrier, which does not fire
    // with its group.
    for (ProbeMbl* m : {eins, laeuft, zwei}) m->ErzeugeWaffen();
    for (ProbeMbl* m : {eins, laeuft, zwei, ohne})
        k->Aufnehmen(m, 0.0, m->GibPosition().X() - 5000.0, 0.0, false, false, false, false, false);
    // The number counts ready craft from 1 in order of pickup. The one with the running timer is
    // passed over, so 2 means the third craft in the list. 0 fires all ready ones.
    k->FeuerGekoppelte(2);
    EXPECT_EQ(eins->GibWaffen()->GibFeuerZahl(), 0);
    EXPECT_EQ(zwei->GibWaffen()->GibFeuerZahl(), 1);
    EXPECT_EQ(zwei->GibWaffen()->GibFeuerGruppe(), 0);
    EXPECT_EQ(zwei->GibWaffen()->GibFeuerAnzahl(), 1);
    k->FeuerGekoppelte(0);
    EXPECT_EQ(eins->GibWaffen()->GibFeuerZahl(), 1);
    EXPECT_EQ(zwei->GibWaffen()->GibFeuerZahl(), 2);
    EXPECT_EQ(laeuft->GibWaffen()->GibFeuerZahl(), 0);
    EXPECT_EQ(traeger->GibWaffen()->GibFeuerZahl(), 0);
    // A ready craft without weapons still takes up a number. The shot is dropped and not passed on
    // to another craft.
    k->FeuerGekoppelte(3);  // the third ready craft has no weapons
    EXPECT_EQ(zwei->GibWaffen()->GibFeuerZahl(), 2);
}

TEST_F(Einheit, HimmelsGruppeTeiltEinenMassengewichtetenZustand) {
    CQAreaGrv* t = Asteroid(5000.0, 5000.0, 300.0);
    CQAreaGrv* a = Asteroid(5100.0, 5000.0, 100.0);
    for (CQAreaGrv* g : {t, a}) {
        g->SetzeBeschaedigbar(true);
        g->SetzeBeschaedigbar2(true);
    }
    a->SetzeZustand(0.2);
    CQKoppelung* k = t->ErzeugeKoppelung();
    k->Aufnehmen(a, 0.0, 100.0, 0.0, false, false, false, false, false);
    // The shared state is weighted by mass: (300 * 1.0 + 100 * 0.2) / 400 = 0.8, written to the
    // carrier and the carried body alike.
    t->PruefeKoppelung();
    EXPECT_NEAR(t->GibZustand(), 0.8, 1e-12);
    EXPECT_NEAR(a->GibZustand(), 0.8, 1e-12);
}

struct WerftFall {
    const char* name;
    bool partner;
    bool ohneWinkel;
};
class Werft : public Einheit, public ::testing::WithParamInterface<WerftFall> {};

// While a carried craft's engine runs, the shipyard asks every frame.
TEST_P(Werft, FragtJedesMalNachRueckgabeOderFreigabe) {
    CQKoppelung* k = Traeger();
    traeger->SetzeTypus(CQMobGeo::TypWerft);
    ProbeMbl* m = Craft(5100.0, 5000.0);
    k->Aufnehmen(m, 0.0, 100.0, 0.0, false, false, false, false, GetParam().ohneWinkel);
    ProbeMbl* partner = Craft(100.0, 100.0);
    // The second id belongs to no body on the field, so the unit has a partner id that cannot be
    // resolved. That leads to the release request instead of the return.
    k->SetzePartnerId(GetParam().partner ? partner->GibId() : 999999u);
    k->PruefeRegeln();
    EXPECT_TRUE(reg->KoppelAuftraege().empty());  // engine off
    m->ErzeugeTreibWerk()->SetzeLaeuft(true);
    // Two calls give two requests, as a pending one does not hold back the next. A known partner
    // gives a request naming carrier and partner, an unknown one names the craft itself with 0 as
    // second id.
    k->PruefeRegeln();
    k->PruefeRegeln();
    const auto& auftraege = reg->KoppelAuftraege();
    if (GetParam().ohneWinkel) {
        EXPECT_TRUE(auftraege.empty());
        return;
    }
    ASSERT_EQ(auftraege.size(), 2u);
    for (const KoppelAuftrag& a : auftraege) {
        if (GetParam().partner) {
            EXPECT_EQ(a.lErstes, traeger->GibId());
            EXPECT_EQ(a.lZweites, partner->GibId());
            EXPECT_EQ(a.lArt, KoppelAuftrag::Zurueckgeben);
        } else {
            EXPECT_EQ(a.lErstes, m->GibId());
            EXPECT_EQ(a.lZweites, 0u);
            EXPECT_EQ(a.lArt, KoppelAuftrag::Loesen);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Werft,
                         ::testing::Values(WerftFall{"partnerBekannt", true, false},
                                           WerftFall{"partnerUnbekannt", false, false},
                                           WerftFall{"ohneWinkel", true, true}),
                         [](const auto& i) { return FallName(i.param.name); });

// A unit with a reserve is written back byte for byte; re-linking takes
// only intact bodies.
TEST_F(Einheit, ReserveUeberlebtSpeichernUndNurIntakteWerdenVerbunden) {
    CQKoppelung* k = Traeger();
    CQAreaGrv* a = Asteroid(5100.0, 5000.0);
    CQAreaGrv* kaputt = Asteroid(4900.0, 5000.0);
    ProbeMbl* partner = Craft(5000.0, 5300.0);
    k->Aufnehmen(a, 0.0, 100.0, 0.0, true, false, true, false, false);
    k->Aufnehmen(kaputt, kPi, 100.0, 0.0, true, false, true, false, false);
    partner->ErzeugeKoppelung()->Aufnehmen(Asteroid(5000.0, 5400.0), kPi / 2, 100.0, 0.0, false, false,
                                           false, false, false);
    // The partner's list includes the partner as its first entry, so the reserve holds two: the
    // partner and its asteroid.
    k->SetzeReserve(partner->GibKoppelung()->NimmGekoppelte());
    k->SetzePartnerId(partner->GibId());
    const Bytes record = RecordVon(*k);

    CQKoppelung geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_EQ(RecordVon(geladen), record);
    EXPECT_EQ(geladen.GibReserveAnzahl(), 2);
    for (int32_t n = 0; n < geladen.GibAnzahl(); ++n) EXPECT_EQ(geladen.GibEintrag(n)->pObjekt, nullptr);

    // The first unit has to let go of the bodies before the loaded one links them. The owner must
    // be set before VerbindeNachLaden too, because the linked bodies get it as their carrier.
    traeger->LoeseKoppelung();
    kaputt->SetzeZerstoert(true);
    geladen.SetzeBesitzer(traeger);
    geladen.VerbindeNachLaden();
    EXPECT_EQ(geladen.GibEintrag(0)->pObjekt, traeger);
    EXPECT_EQ(geladen.GibEintrag(1)->pObjekt, a);
    EXPECT_EQ(geladen.GibEintrag(2)->pObjekt, nullptr);
    EXPECT_EQ(geladen.GibReserveEintrag(0)->pObjekt, partner);
    EXPECT_TRUE(a->IstGekoppelt());
    EXPECT_EQ(a->GibTraeger(), traeger);
    EXPECT_FALSE(kaputt->IstGekoppelt());
    // Computing the masses looks the missing body up by its id and fills in the pointer. From here
    // on a set pObjekt no longer tells whether the body is intact or coupled.
    geladen.BerechneMassen();
    EXPECT_EQ(geladen.GibEintrag(2)->pObjekt, kaputt);  // masses resolve any body
}
