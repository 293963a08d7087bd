/*
 * Exercises the point lists of a body's trace and the trace built on them: past trail, forecast,
 * forecast relative to another body, neighbour points and gravity rings. A trace sizes its lists
 * from the body's mark when it is created, so the fixtures make the mark first and the trace after
 * it. Tests then fill the lists by hand, run one calculation or drawing call and read the lists,
 * rings or drawing orders back. Saving and loading are checked for a single list and for a whole
 * trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/CQKlassenFabrik.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/KoppelFeld.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/common/ZaehlNeu.h"

namespace {

// Offset of a second point from the first, and whether the list must store it as a new one.
struct NahFall {
    double dx, dy;
    bool neu;
};
class SpurPunkt : public ::testing::TestWithParam<NahFall> {};

}  // namespace

// Open bounds: only a point strictly within 1.5 on both axes is dropped.
TEST_P(SpurPunkt, NaheAmLetztenKommtNichtDazu) {
    CQTxPkDepot depot(10, 0, 0, nullptr);
    depot.AddPunkt(CQPunkt(100.0, 100.0));
    depot.AddPunkt(CQPunkt(100.0 + GetParam().dx, 100.0 + GetParam().dy));
    EXPECT_EQ(depot.GibAnzahl(), GetParam().neu ? 2 : 1);
}

// One axis at or beyond the limit is enough: (-2.0, 1.0) is stored although its Y offset lies
// within 1.5.
INSTANTIATE_TEST_SUITE_P(Abstaende, SpurPunkt,
                         ::testing::Values(NahFall{1.4, -1.4, false}, NahFall{0.0, 0.0, false},
                                           NahFall{1.5, 0.0, true}, NahFall{0.0, -1.5, true},
                                           NahFall{-2.0, 1.0, true}),
                         [](const auto& i) { return FallName(i.param.dx, i.param.dy); });

TEST(TxPkListe, VolleListeVerliertDenAeltestenUndKuerzenBehaeltDieNeuesten) {
    CQTxPkDepot depot(3, 0, 0, nullptr);
    // The points are 10 apart, so none is dropped as too near. Of 0, 10, 20, 30, 40 the capacity 3
    // leaves 40, 30, 20.
    for (int i = 0; i < 5; ++i) depot.AddPunkt(CQPunkt(10.0 * i, 0.0));
    ASSERT_EQ(depot.GibAnzahl(), 3);
    EXPECT_EQ(depot.HolPunkt(0).X(), 40.0);  // newest in front
    EXPECT_EQ(depot.HolPunkt(2).X(), 20.0);
    // Lowering the capacity cuts at once and from the back: 40 and 30 remain.
    depot.SetzMaxAnzahl(2);
    ASSERT_EQ(depot.GibAnzahl(), 2);
    EXPECT_EQ(depot.HolPunkt(1).X(), 30.0);
    EXPECT_EQ(depot.GibMaxAnzahl(), 2);
    depot.SetzMaxAnzahl(0);
    EXPECT_EQ(depot.GibAnzahl(), 0);
    depot.AddPunkt(CQPunkt(1.0, 1.0));  // capacity 0 still takes one point
    EXPECT_EQ(depot.GibAnzahl(), 1);
}

// A growing trail takes its points from blocks, not one allocation each;
// points added or loaded from outside live beside them and go as before.
TEST(TxPkListe, WachsendeSpurNimmtPunkteBlockweise) {
    CQTxPkDepot depot(1000, 0, 0, nullptr);
    depot.AddPunkt(CQPunkt(0.0, 0.0));
    // The counter starts after the first point, so that point's allocations are not counted. The
    // step of 2.0 lies above the nearness limit of 1.5, so the loop really adds 640 points; the
    // bound is 640 / 64 + 2 = 12 allocations.
    ZaehlNeu zaehler;
    for (int i = 1; i <= 640; ++i) depot.AddPunkt(CQPunkt(2.0 * i, 0.0));
    EXPECT_LE(zaehler.Anzahl(), 640 / 64 + 2);  // blocks, the list, the block list
    ASSERT_EQ(depot.GibAnzahl(), 641);
    EXPECT_EQ(depot.HolPunkt(0).X(), 1280.0);
    EXPECT_EQ(depot.HolPunkt(640).X(), 0.0);

    // AddKopieEnde puts its point behind the oldest one, so it is the first to go when the list is
    // cut.
    depot.AddKopieEnde(CQPunkt(-7.0, 0.0));
    depot.SetzMaxAnzahl(300);  // drops block points and the single one
    ASSERT_EQ(depot.GibAnzahl(), 300);
    // The front is 2 * 640, so index 299 holds 2 * (640 - 299) = 2 * 341.
    EXPECT_EQ(depot.HolPunkt(299).X(), 2.0 * 341);
    // The capacity has to go up again first, or the new points would push out old ones. The cut
    // from 642 to 300 released 341 points of AddPunkt, more than the 300 needed now, so no
    // allocation is due.
    depot.SetzMaxAnzahl(1000);
    zaehler.Neustart();
    for (int i = 1; i <= 300; ++i) depot.AddPunkt(CQPunkt(2000.0 + 2.0 * i, 0.0));
    EXPECT_EQ(zaehler.Anzahl(), 0);  // the dropped points come back

    RegistriereAlleKlassen();
    CQSpeicherOStream aus;
    depot.Speichern(aus);
    // Added after saving, so that loading has something to replace: the list must hold the 600
    // saved points afterwards, neither 601 nor the sum of both.
    depot.AddKopieEnde(CQPunkt(-9.0, 0.0));
    CQSpeicherIStream ein(aus.GibBytes());
    depot.Laden(ein);
    ASSERT_EQ(depot.GibAnzahl(), 600);
    EXPECT_EQ(depot.HolPunkt(0).X(), 2600.0);
    // Adding must still work when the list holds loaded points, and a second save then writes more
    // bytes for the extra point.
    depot.AddPunkt(CQPunkt(5000.0, 0.0));
    EXPECT_EQ(depot.GibAnzahl(), 601);
    CQSpeicherOStream wieder;
    depot.Speichern(wieder);
    EXPECT_GT(wieder.GibBytes().size(), aus.GibBytes().size());
}

using GeoSpur = KoppelFeld;

TEST_F(GeoSpur, DepotsNachDerMarkeUndOhneMarkeKeine) {
    // A body without a mark still gets a trace, but one without lists. AddSpurPunkt and
    // ErneuereWoherDepot must cope with the null lists, and BerechneWohin reports false.
    CQMobile ohne(area.get(), CQMobGeo::ArtBoj, 100001, false);
    ASSERT_EQ(ohne.GibMark(), nullptr);
    CQTxGeoSpr* leer = ohne.ErzeugeGeoSpur();
    ASSERT_NE(leer, nullptr);
    EXPECT_EQ(leer->GibWoher(), nullptr);
    leer->AddSpurPunkt(false, 1.0, 0.0, 0.0, 5);
    leer->ErneuereWoherDepot();
    EXPECT_EQ(leer->GibWoherRelativ(), nullptr);

    ProbeMbl* m = Craft(5000.0, 5000.0);
    CQMark* mark = m->ErzeugeMark();
    mark->lWoherPunkte = 40;
    mark->lWohinPunkte = 12;
    m->LoeseSpur(true);  // the trace of the craft's equipment, made before the mark changed
    CQTxGeoSpr* spur = m->ErzeugeGeoSpur();
    EXPECT_EQ(spur->GibBesitzer(), m);
    // The trail, the relative trail and the neighbour list share the mark's lWoherPunkte; the
    // forecast alone takes lWohinPunkte.
    EXPECT_EQ(spur->GibWoher()->GibMaxAnzahl(), 40);
    EXPECT_EQ(spur->GibWoherRelativ()->GibMaxAnzahl(), 40);
    EXPECT_EQ(spur->GibNachbarn()->GibMaxAnzahl(), 40);
    EXPECT_EQ(spur->GibNachbarn()->lArt, 6);
    EXPECT_EQ(spur->GibWohin()->GibMaxAnzahl(), 12);
    // The forecast starts as the body's position, one copy per place.
    ASSERT_EQ(spur->GibWohin()->GibAnzahl(), 12);
    EXPECT_EQ(spur->GibWohin()->HolPunkt(11).X(), 5000.0);
    EXPECT_FALSE(leer->BerechneWohin());
    spur->AddSpurPunkt(true, 2.0, 1.0, 0.5, 77);
    const CQPunkt p = spur->GibWoher()->HolPunkt(0);
    EXPECT_EQ(p.sName.GibText(), "T");
    // The 0.5 of the call ends up as the point's radius and the 77 as its number.
    EXPECT_EQ(p.dRadius, 0.5);
    EXPECT_EQ(p.lNr, 77);
    // A point is put in first, as an already empty list would not show that ErneuereWoherDepot
    // clears it.
    spur->GibWoherRelativ()->AddPunkt(CQPunkt(1.0, 1.0));
    spur->ErneuereWoherDepot();
    EXPECT_EQ(spur->GibWoherRelativ()->GibAnzahl(), 0);
}

// ------------------------------------------------------------ forecasts, rings, near misses

namespace {

class Spuren : public KoppelFeld {
protected:
    void SetUp() override {
        KoppelFeld::SetUp();
        area->SetzMarkierung(true);
    }
    // A craft with a mark and a trace, at (5000, 5000).
    ProbeMbl* Markiert(double x = 5000.0, double y = 5000.0) {
        ProbeMbl* m = Craft(x, y);
        m->ErzeugeMark();
        m->LoeseSpur(true);
        m->ErzeugeGeoSpur();
        return m;
    }
    // A body whose highest ring speed is the given fraction of c.
    CQAreaGrv* MitRingen(double anteil, double radius = 10.0) {
        const double c = area->GibC();
        // Solves the circular orbit speed v = sqrt(G * M / r) for G * M, with v = anteil * c at r
        // = 1.025 * radius. Dividing by dG below turns this into the mass.
        const double k = anteil * c * anteil * c * 1.025 * radius;
        CQAreaGrv* g = Asteroid(3000.0, 3000.0, k / area->HolSpielPhysik()->dG, radius);
        g->ErzeugeMark();
        g->ErzeugeGeoSpur();
        return g;
    }
};

}  // namespace

TEST_F(Spuren, GeradeTrailGibtGeradeVorschau) {
    ProbeMbl* m = Markiert();
    m->SetzeGeschwindigkeit(2.0);
    m->SetzeRichtung(0.0);
    CQTxGeoSpr* spur = m->GibGeoSpur();
    // The trail runs along +x and ends at the body's own position, added last so that it stands in
    // front as the newest point.
    for (double x : {4980.0, 4990.0, 5000.0}) spur->GibWoher()->AddPunkt(CQPunkt(x, 5000.0));
    ASSERT_TRUE(spur->BerechneWohin());
    const CQTxPkDepot& w = *spur->GibWohin();
    const int32_t z = m->GibMark()->lZeitWert;
    // The mark's forecast length is left as it is in this fixture, which gives 25 points.
    ASSERT_EQ(w.GibAnzahl(), 25);
    for (int32_t k : {0, 1, 24}) {
        // Point k stands for k * z frames and carries that as its number. At speed 2.0 along +x it
        // lies 2 * k * z ahead, so point 0 is the body's place and point 24 is 48 * z further on.
        EXPECT_EQ(w.HolPunkt(k).lNr, k * z);
        EXPECT_NEAR(w.HolPunkt(k).X(), 5000.0 + 2.0 * k * z, 1e-9);
    }
}

TEST_F(Spuren, RuhenderKoerperGibtEinenOrt) {
    ProbeMbl* m = Markiert();
    m->SetzeGeschwindigkeit(0.0);
    CQTxGeoSpr* spur = m->GibGeoSpur();
    // Three points on a circle of radius 100 around (5000, 4900).
    spur->GibWoher()->AddPunkt(CQPunkt(4900.0, 4900.0));
    spur->GibWoher()->AddPunkt(CQPunkt(4929.289, 4970.711));
    spur->GibWoher()->AddPunkt(CQPunkt(5000.0, 5000.0));
    ASSERT_TRUE(spur->BerechneWohin());
    const CQTxPkDepot& w = *spur->GibWohin();
    ASSERT_EQ(w.GibAnzahl(), 25);
    // At speed 0 the first and last forecast points coincide. That place lies on the circle, 100
    // from its centre, with a tolerance for trail points rounded to three decimals.
    EXPECT_NEAR(w.HolPunkt(24).X(), w.HolPunkt(0).X(), 1e-6);
    EXPECT_NEAR(w.HolPunkt(24).Y(), w.HolPunkt(0).Y(), 1e-6);
    EXPECT_NEAR(w.HolPunkt(0).Abstand(CQPunkt(5000.0, 4900.0)), 100.0, 0.01);
}

TEST_F(Spuren, VorausschauOhneSpurDesBezugsGibtLeereRelativeVorschau) {
    ProbeMbl* m = Markiert();
    // The reference body has neither mark nor trace, so there is no forecast to subtract from.
    CQMobile bezug(area.get(), CQMobGeo::ArtBoj, 100001, false);
    reg->GibGrvFlugbahn()->SetzeAktiv(true);
    CQTxGeoSpr* spur = m->GibGeoSpur();
    // The stale point shows that ZeichneSpur empties the relative forecast instead of leaving the
    // old one; the call still returns true.
    spur->GibWohinRelativ()->AddKopieEnde(CQPunkt(1.0, 1.0));
    EXPECT_TRUE(spur->ZeichneSpur(&bezug, bezug.GibPosition()));
    EXPECT_EQ(spur->GibWohinRelativ()->GibAnzahl(), 0);
    // The look-ahead is on, but no entry was added for this craft, so there are no neighbours to
    // collect.
    EXPECT_FALSE(spur->SammleNachbarPunkte());
}

namespace {

// How the area keeps its gravity look-ahead.
enum class Vorausschau { Keine, Aus, An };

struct RelativFall {
    const char* name;
    Vorausschau vorausschau;
    CQPunkt punkt3;  // the relative forecast's point 3
};
class RelativeVorschau : public Spuren, public ::testing::WithParamInterface<RelativFall> {};

}  // namespace

// The body's forecast runs along +x, the reference body's along +y: with a
// look-ahead list the relative forecast is their difference point for
// point, on or off; without one the straight forecast of the relative
// velocity, here 0, keeps the body at its place.
TEST_P(RelativeVorschau, DieVorausschauListeEntscheidet) {
    const RelativFall& f = GetParam();
    ProbeMbl* m = Markiert(5000.0, 5000.0);
    ProbeMbl* bezug = Markiert(6000.0, 5000.0);
    if (f.vorausschau != Vorausschau::Keine) reg->GibGrvFlugbahn()->SetzeAktiv(f.vorausschau == Vorausschau::An);
    CQTxPkDepot* eigene = m->GibGeoSpur()->GibWohin();
    CQTxPkDepot* andere = bezug->GibGeoSpur()->GibWohin();
    // New traces start with a full forecast of copies of the body's position, which would
    // otherwise stand in front of the points added here.
    eigene->Leeren();
    andere->Leeren();
    for (int32_t k = 0; k < 25; ++k) {
        CQPunkt a(5000.0 + 10.0 * k, 5000.0);
        CQPunkt b(6000.0, 5000.0 + 10.0 * k);
        // Both lists carry the same numbers, so that point k of one belongs to the same step as
        // point k of the other.
        a.SetzeNr(k);
        b.SetzeNr(k);
        eigene->AddKopieEnde(a);
        andere->AddKopieEnde(b);
    }
    CQTxGeoSpr* spur = m->GibGeoSpur();
    ASSERT_TRUE(spur->ZeichneSpur(bezug, bezug->GibPosition()));
    ASSERT_EQ(spur->GibWohinRelativ()->GibAnzahl(), 25);
    // For k = 3 the body is at (5030, 5000) and the reference at (6000, 5030). Their difference
    // (-970, -30), added to the reference's position (6000, 5000), gives (5030, 4970).
    EXPECT_DOUBLE_EQ(spur->GibWohinRelativ()->HolPunkt(3).X(), f.punkt3.X());
    EXPECT_DOUBLE_EQ(spur->GibWohinRelativ()->HolPunkt(3).Y(), f.punkt3.Y());
}

INSTANTIATE_TEST_SUITE_P(Spuren, RelativeVorschau,
                         ::testing::Values(RelativFall{"OhneListe", Vorausschau::Keine, CQPunkt(5000.0, 5000.0)},
                                           RelativFall{"ListeAus", Vorausschau::Aus, CQPunkt(5030.0, 4970.0)},
                                           RelativFall{"ListeAn", Vorausschau::An, CQPunkt(5030.0, 4970.0)}),
                         [](const auto& info) { return FallName(info.param.name); });

namespace {

// One state of the look-ahead with the expected result of SammleNachbarPunkte and the neighbour
// list it must leave.
struct NachbarFall {
    const char* name;
    Vorausschau vorausschau;
    bool eintragMitId;         // the look-ahead entry names a watched body
    bool gefunden;
    std::vector<int32_t> orte;  // x of the neighbour points, front first
};
class NachbarPunkte : public Spuren, public ::testing::WithParamInterface<NachbarFall> {};

}  // namespace

// The craft at x 5000 has the asteroid at x 3000 as its nearest one; the
// look-ahead entry's attracting bodies lie at x 1000 and 2000, behind an
// id 0 and an id that no body has.
TEST_P(NachbarPunkte, VorausschauZieleOderNaechsteNachbarn) {
    const NachbarFall& f = GetParam();
    ProbeMbl* m = Markiert(5000.0, 5000.0);
    CQAreaGrv* z1 = Asteroid(1000.0, 5000.0);
    CQAreaGrv* z2 = Asteroid(2000.0, 5000.0);
    CQAreaGrv* naechster = Asteroid(3000.0, 5000.0);
    // The distance 2000 matches the places, 5000 - 3000. This entry is what the collection falls
    // back on when the look-ahead is missing or off.
    m->ErzeugeNaheObjekte()->SetzeNaechstes(CQNaheObjekte::ArtAsteroid, naechster->GibId(), 0.0, 2000.0, false,
                                            false);
    if (f.vorausschau != Vorausschau::Keine) {
        CQGrvFlugbahn* liste = reg->GibGrvFlugbahn();
        liste->SetzeAktiv(f.vorausschau == Vorausschau::An);
        auto* eintrag = new CQFlgbahn;
        // With the id 0 the entry belongs to no watched body, and the craft finds nothing meant
        // for it.
        eintrag->lObjektId = f.eintragMitId ? m->GibId() : 0;
        // The ids 0 and 999999 must be passed over without ending the walk, or z2 behind them
        // would be missed.
        eintrag->pZiele = {z1->GibId(), 0, 999999, z2->GibId()};
        liste->HaengeAn(eintrag);
    }
    CQTxGeoSpr* spur = m->GibGeoSpur();
    EXPECT_EQ(spur->SammleNachbarPunkte(), f.gefunden);
    // The places are compared as a whole list, so order and count matter as well as the values.
    std::vector<int32_t> orte;
    for (int32_t i = 0; i < spur->GibNachbarn()->GibAnzahl(); ++i)
        orte.push_back(static_cast<int32_t>(spur->GibNachbarn()->HolPunkt(i).X()));
    EXPECT_EQ(orte, f.orte);
}

// The craft's own place stands in front. With the list on, the targets follow in reverse order of
// the entry, 2000 before 1000, and the nearest asteroid at 3000 does not appear. An active list
// without a matching entry gives false and an empty list; it does not fall back to the nearest
// neighbour.
INSTANTIATE_TEST_SUITE_P(
    Spuren, NachbarPunkte,
    ::testing::Values(NachbarFall{"OhneListe", Vorausschau::Keine, true, true, {5000, 3000}},
                      NachbarFall{"ListeAus", Vorausschau::Aus, true, true, {5000, 3000}},
                      NachbarFall{"ListeAn", Vorausschau::An, true, true, {5000, 2000, 1000}},
                      NachbarFall{"ListeAnEintragOhneId", Vorausschau::An, false, false, {}}),
    [](const auto& info) { return FallName(info.param.name); });

TEST_F(Spuren, LeichterKoerperBehaeltSeineRinge) {
    CQAreaGrv* g = MitRingen(0.0009);
    g->GibGeoSpur()->BerechneGravRinge();
    // Radius -1 with colour 1 is the starting state of a ring entry. At 0.0009 c the calculation
    // leaves it untouched, whereas a calculation that runs marks its unused entries with colour 0.
    EXPECT_EQ(g->GibGeoSpur()->GibRing(0).dRadius, -1.0);
    EXPECT_EQ(g->GibGeoSpur()->GibRing(0).cFarbe, 1);
}

TEST_F(Spuren, MittlereRingeHoechstens25) {
    CQAreaGrv* g = MitRingen(0.02);
    CQTxGeoSpr* spur = g->GibGeoSpur();
    spur->BerechneGravRinge();
    EXPECT_GT(spur->GibRing(0).dRadius, 0.0);
    // Entries from 25 on must be marked as unused, not left in their starting state, whose colour
    // is 1.
    for (int32_t i = 25; i < CQTxGeoSpr::kRinge; ++i) {
        EXPECT_EQ(spur->GibRing(i).dRadius, -1.0) << i;
        EXPECT_EQ(spur->GibRing(i).cFarbe, 0) << i;
    }
    // Falling speeds, growing radii.
    EXPECT_LT(spur->GibRing(1).dGeschw, spur->GibRing(0).dGeschw);
    EXPECT_GT(spur->GibRing(1).dRadius, spur->GibRing(0).dRadius);
}

TEST_F(Spuren, RingeJenseitsVonInt32BeendenDenGang) {
    // Radius and speed are chosen large: the innermost ring lies at 1.025e6, and the ring radius
    // grows with the inverse square of the speed, so slow rings at zoom 4 go beyond the range of a
    // 32-bit pixel coordinate.
    CQAreaGrv* g = MitRingen(0.9, 1.0e6);
    CQTxGeoSpr* spur = g->GibGeoSpur();
    spur->BerechneGravRinge();
    area->SetzMassstab(4.0);
    // Nothing is compared afterwards; the test passes when the drawing call returns without the
    // sanitizer stopping it.
    spur->ZeichneGravRinge(area.get());  // no signed overflow (UBSan)
    SUCCEED();
}

TEST_F(Spuren, DreiNaheBegegnungenErhoehenDieGefahr) {
    ProbeMbl* a = Markiert(5000.0, 5000.0);
    ProbeMbl* b = Markiert(5000.0, 6000.0);
    for (CQMobile* m : {static_cast<CQMobile*>(a), static_cast<CQMobile*>(b)}) m->GibGeoSpur()->GibWohin()->Leeren();
    // The sum of both radii is the scale for nearness: half of it means that the bodies overlap,
    // 200 times it is far apart.
    const double o = a->GibRadius() + b->GibRadius();
    for (int32_t k = 0; k < 5; ++k) {
        // Places 1 to 3 are near, while 0 and 4 are far, so the close stretch begins and ends
        // inside the forecast. The danger must rise for both bodies, not just for the first one
        // passed.
        const bool nahe = k >= 1 && k <= 3;
        a->GibGeoSpur()->GibWohin()->AddKopieEnde(CQPunkt(5000.0 + 100.0 * k, 5000.0));
        b->GibGeoSpur()->GibWohin()->AddKopieEnde(CQPunkt(5000.0 + 100.0 * k, 5000.0 + (nahe ? 0.5 * o : 200.0 * o)));
    }
    EXPECT_TRUE(CQTxGeoSpr::ZeichneVerbindung(false, a, b, 0, 50, area.get()));
    EXPECT_EQ(a->GibKollisionsGefahr(), 60);
    EXPECT_EQ(b->GibKollisionsGefahr(), 60);
    EXPECT_FALSE(CQTxGeoSpr::ZeichneVerbindung(false, a, b, 2, 50, area.get()));
}

TEST_F(Spuren, RecordUndLaden) {
    ProbeMbl* m = Markiert();
    CQTxGeoSpr* spur = m->GibGeoSpur();
    spur->GibWoher()->AddPunkt(CQPunkt(1.0, 2.0));
    CQSpeicherOStream os;
    spur->Speichern(os);
    const Bytes& b = os.GibBytes();
    // The tail: the last ring entry, both trail colours and the attached flag.
    const Bytes ende(b.end() - 20, b.end());
    EXPECT_EQ(ende, Folge({Real(-1.0), Real(0.0), {1, spur->GibFarbeA(), spur->GibFarbeB(), 1}}));
    RegistriereAlleKlassen();
    CQSpeicherIStream is(b);
    // The default-built trace belongs to no body; its lists must come out of the stream, which is
    // why GibWoher is checked for null before it is used.
    CQTxGeoSpr wieder;
    wieder.Laden(is);
    EXPECT_FALSE(is.Fail());
    ASSERT_NE(wieder.GibWoher(), nullptr);
    EXPECT_EQ(wieder.GibWoher()->HolPunkt(0).X(), 1.0);
    EXPECT_EQ(wieder.GibWohin()->GibAnzahl(), spur->GibWohin()->GibAnzahl());
    EXPECT_EQ(wieder.GibFarbeA(), spur->GibFarbeA());
}

// ------------------------------------------------------------ speed ring labels

namespace {

// A world on a headless window in kept mode; a body whose rings reach
// 0.02 c, with its short info on.
class RingTexte : public FeldWeltTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 1.0, CQPunkt(10000.0, 7500.0));
        OhneRelativitaet(*area);
    }
};

}  // namespace

// A screenshot request gives the labels their picture code.
TEST_P(RingTexte, CodeNachBildschuss) {
    const double c = area->GibC();
    const double radius = 10.0;
    // The same orbit formula as in MitRingen, for 0.02 c. That is well above the 0.0009 c at which
    // no rings are calculated.
    const double k = 0.02 * c * 0.02 * c * 1.025 * radius;
    auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), radius, 1.0);
    g->SetzeRadius(radius);
    g->SetzeMassen(k / area->HolSpielPhysik()->dG, k / area->HolSpielPhysik()->dG);
    g->SetzePositionUndBild(CQPunkt(500.0, 375.0));
    g->ErzeugeMark()->SetzeInfoKurz(true);
    CQTxGeoSpr* spur = g->ErzeugeGeoSpur();
    spur->BerechneGravRinge();
    // The flag has to be set before the rings are drawn, since the labels get their colour code
    // while drawing. RuckSetzen comes directly before the drawing call, so that the text orders
    // read below stem from it.
    welt->bBildschuss = GetParam();
    welt->GibZeichnen()->RuckSetzen();
    spur->ZeichneGravRinge(area.get());
    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 200, 110);
    // Without this check an empty list would let the loop below pass with no label looked at.
    ASSERT_FALSE(texte.empty());
    for (const ZeichenAuftrag& t : texte) EXPECT_EQ(t.objekt->FuellFarbe, GetParam() ? 2 : 53) << t.Text();
}

INSTANTIATE_TEST_SUITE_P(Spuren, RingTexte, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "Bildschuss" : "Ohne"); });
