/*
 * Checks how mobile bodies are coupled into a carried group and released, how a carrier hands on
 * its radar switch, where messages go, how a heading follows the forecast, how a field pushes a
 * body out, and how traces are drawn. The tests place bodies in the area supplied by the
 * KoppelFeld fixture, call one method and read the result back from the body, its coupling, its
 * trace or the registry. State carries over between the calls of a test: a second Kopple undoes or
 * regroups what the first one built, and a trace step depends on the points already drawn. The
 * parameterised suites run one body of code over a table of named cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "area/CQTxGeoSpr.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/FallName.h"
#include "tests/common/KoppelFeld.h"
#include "ui/CQInfo.h"

namespace {

using Koerper = KoppelFeld;

}  // namespace

// ------------------------------------------------------------------ coupling

TEST_F(Koerper, KoppleBehaeltDenPlatzUndZweimalLoest) {
    ProbeMbl* t = Craft(5000.0, 5000.0);
    t->SetzeWinkelDirekt(0.3);
    CQAreaGrv* a = Asteroid(5100.0, 5050.0);
    a->SetzeWinkelDirekt(1.0);
    t->Kopple(a, false, false, true, true, false, 1.0);
    const CQKoppelung* k = t->GibKoppelung();
    ASSERT_NE(k, nullptr);
    // The carrier has an entry of its own, so one carried body makes two entries, and the carried
    // body sits at index 1.
    ASSERT_EQ(k->GibAnzahl(), 2);
    EXPECT_NEAR(a->GibPosition().X(), 5100.0, 1e-9);
    EXPECT_NEAR(a->GibPosition().Y(), 5050.0, 1e-9);
    EXPECT_NEAR(a->GibWinkel(), 1.0, 1e-12);
    // The entry stores place and orientation relative to the carrier's angle, so the group can
    // turn as a whole. The bearing to (100, 50) is about 0.464, less the carrier's 0.3 that leaves
    // 0.164; the orientation is 1.0 - 0.3 = 0.7.
    EXPECT_NEAR(k->GibEintrag(1)->dLageWinkel, std::atan2(50.0, 100.0) - 0.3, 1e-12);
    EXPECT_NEAR(k->GibEintrag(1)->dAusrichtung, 0.7, 1e-12);
    EXPECT_TRUE(k->IstMitDrehen());
    EXPECT_TRUE(a->IstFreiDrehen());
    EXPECT_EQ(a->GibTraeger(), t);

    // A carried body couples to the top of its chain.
    CQAreaGrv* b = Asteroid(4900.0, 5000.0);
    // The call goes to a, yet a gets no group of its own: b becomes the third entry in t's
    // coupling, and its carrier is t. That keeps a group one level deep.
    a->Kopple(b, false, false, true, false, false, 1.0);
    EXPECT_EQ(b->GibTraeger(), t);
    EXPECT_EQ(k->GibAnzahl(), 3);

    // The same call on a body that is already in the group works as a switch and releases. It
    // dissolves the whole coupling, so b comes free as well although only a is named.
    t->Kopple(a, false, false, true, true, false, 1.0);
    EXPECT_EQ(t->GibKoppelung(), nullptr);
    EXPECT_FALSE(a->IstGekoppelt());
    EXPECT_FALSE(b->IstGekoppelt());
    EXPECT_FALSE(t->IstGekoppelt());
}

TEST_F(Koerper, KoppleMitFaktorUndUebernahmeEinerGruppe) {
    ProbeMbl* t = Craft(5000.0, 5000.0);
    CQAreaGrv* a = Asteroid(5100.0, 5000.0);
    // The last argument scales the distance from the carrier: 100 units times 2.0 gives 200, so
    // the asteroid moves from 5100 to 5200. With 1.0, as in the other tests, a body stays where it
    // is.
    t->Kopple(a, false, false, false, false, true, 2.0);
    EXPECT_NEAR(a->GibPosition().X(), 5200.0, 1e-9);
    EXPECT_TRUE(t->GibKoppelung()->IstOhneWinkel());

    // u carries x; coupling x moves u's whole group over to t.
    ProbeMbl* u = Craft(6000.0, 5000.0);
    CQAreaGrv* x = Asteroid(6100.0, 5000.0);
    u->Kopple(x, false, false, false, false, false, 1.0);
    t->Kopple(x, false, false, false, false, false, 1.0);
    EXPECT_EQ(u->GibKoppelung(), nullptr);
    // Two groups of two merge into one of four: t, a, u and x. The former carrier u loses its
    // coupling and becomes a carried body, and neither u nor x is moved by the change.
    EXPECT_EQ(t->GibKoppelung()->GibAnzahl(), 4);
    EXPECT_EQ(u->GibTraeger(), t);
    EXPECT_EQ(x->GibTraeger(), t);
    EXPECT_NEAR(u->GibPosition().X(), 6000.0, 1e-9);
    EXPECT_NEAR(x->GibPosition().X(), 6100.0, 1e-9);
}

TEST_F(Koerper, KoppleMitDatenNurMitLebendemKoerper) {
    ProbeMbl* t = Craft(5000.0, 5000.0);
    CQAreaGrv* weg = Asteroid(5100.0, 5000.0);
    weg->SetzeExodus(true);
    // A null body and one already marked as leaving the field are both refused before a coupling
    // is created, so t still has none afterwards.
    t->KoppleMitDaten(nullptr, 100.0, 0.0, 0.0, false, false, false, false, false);
    t->KoppleMitDaten(weg, 100.0, 0.0, 0.0, false, false, false, false, false);
    EXPECT_EQ(t->GibKoppelung(), nullptr);
    CQAreaGrv* a = Asteroid(0.0, 0.0);
    // Here the place comes from the data and not from where the body stands: a starts at (0, 0)
    // and ends at distance 100 and angle pi/2 from t, which is (5000, 5100). The first switch
    // makes the coupling permanent.
    t->KoppleMitDaten(a, 100.0, kPi / 2, 0.5, true, false, false, false, false);
    ASSERT_NE(t->GibKoppelung(), nullptr);
    EXPECT_TRUE(t->GibKoppelung()->IstDauerhaft());
    EXPECT_NEAR(a->GibPosition().Y(), 5100.0, 1e-9);
    EXPECT_NEAR(a->GibWinkel(), 0.5, 1e-12);
}

// A unit left with its carrier asks for its release in the same check.
TEST_F(Koerper, PruefeKoppelungFragtBeiEinemEintragNachFreigabe) {
    ProbeMbl* t = Craft(5000.0, 5000.0);
    CQAreaGrv* a = Asteroid(5100.0, 5000.0, 50.0);
    t->Kopple(a, false, false, false, false, false, 1.0);
    t->PruefeKoppelung();
    EXPECT_TRUE(reg->KoppelAuftraege().empty());
    // The check also sums the group's mass: the asteroid's 50 and the craft's 100 give 150.
    EXPECT_EQ(t->GibKoppelung()->GibGesamtMasse(), 150.0);
    ProbeMbl* allein = Craft(6000.0, 5000.0);
    // This creates a coupling that holds nothing but its carrier. The release is only queued in
    // the registry, with 0 as the second id because no partner is left.
    allein->ErzeugeKoppelung();
    allein->PruefeKoppelung();
    ASSERT_EQ(reg->KoppelAuftraege().size(), 1u);
    EXPECT_EQ(reg->KoppelAuftraege()[0].lErstes, allein->GibId());
    EXPECT_EQ(reg->KoppelAuftraege()[0].lZweites, 0u);
    EXPECT_EQ(reg->KoppelAuftraege()[0].lArt, KoppelAuftrag::Loesen);
}

// One case of handing the radar switch on. The carried body does not always get the carrier's
// value: an asteroid passes on what it was given, while a gravitator that is switched off leaves
// its carried body switched on.
struct RadarFall {
    const char* name;
    int32_t typus;
    bool an;
    bool weiter;  // what the carried body gets
};
class Radar : public KoppelFeld, public ::testing::WithParamInterface<RadarFall> {};

TEST_P(Radar, TraegerGibtDenSchalterWeiter) {
    CQAreaGrv* t = Asteroid(5000.0, 5000.0);
    t->SetzeTypus(GetParam().typus);
    t->SetzeRadarZeit(7);
    CQAreaGrv* a = Asteroid(5100.0, 5000.0);
    // Starting from the opposite of the expected value makes sure that the carrier's switch, and
    // not the initial state, brings about the result.
    a->SetzeImRadar(!GetParam().weiter);
    t->Kopple(a, false, false, false, false, false, 1.0);
    t->SetzeImRadar(GetParam().an);
    EXPECT_EQ(a->IstImRadar(), GetParam().weiter);
    EXPECT_EQ(a->GibRadarZeit(), 7);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Radar,
                         ::testing::Values(RadarFall{"asteroidAn", CQMobGeo::TypAsteroid, true, true},
                                           RadarFall{"asteroidAus", CQMobGeo::TypAsteroid, false, false},
                                           RadarFall{"gravitatorAus", CQMobGeo::TypGravitator, false, true}),
                         [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------------ messages

struct MeldeFall {
    const char* text;
    bool infoZeile;
};
class Melden : public KoppelFeld, public ::testing::WithParamInterface<MeldeFall> {};

// The start of the text decides where it goes, and upper and lower case count: "KWERK" reaches the
// info line, while "kwerk aus" and the shortened "TWER" go to the log. A message lands in one of
// the two places, not in both.
TEST_P(Melden, WerkTexteGehenInDieInfoZeileAlleAnderenInsLog) {
    ProbeMbl* m = Craft(5000.0, 5000.0);
    welt->NeueWelt();  // a fresh message log
    CQInfo* info = welt->HolInfo();
    ASSERT_NE(info, nullptr);
    // The log is fetched and counted only after NeueWelt has renewed it, so the difference of 0 or
    // 1 comes from the one message alone.
    const int32_t vorher = info->GibAnzahl();
    m->Melde(CQString(GetParam().text));
    EXPECT_EQ(m->GibInfo2().GibText(), GetParam().infoZeile ? GetParam().text : "");
    EXPECT_EQ(info->GibAnzahl(), vorher + (GetParam().infoZeile ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Texte, Melden,
                         ::testing::Values(MeldeFall{"TWERK an", true}, MeldeFall{"KWERK", true},
                                           MeldeFall{"kwerk aus", false}, MeldeFall{"TWER", false},
                                           MeldeFall{"Hallo", false}),
                         [](const auto& i) { return FallName(i.param.text); });

// --------------------------------------------------------- course to a target

namespace {
// A point of the forecast with its stored direction.
CQPunkt Vorschau(double x, double y, double richtung) {
    CQPunkt p(x, y);
    p.SetzeRichtung(richtung);
    return p;
}

// The speed expected at distance d from a body with gravitational parameter gm. The constants
// reduce to sqrt(1.25 * gm / d), so d must not be 0 here.
double OrbitTempo(double gm, double d) { return std::sqrt(gm / (d / 0.75) * 5.0 / 3.0); }
}  // namespace

struct KursFall {
    const char* name;
    double richtung12;  // direction stored with forecast point 12
    double richtungL;   // with the last point
    double xL;          // x of the last point (y 5000)
    double kurs;        // expected heading
    int zielpunkt;      // 0 none, 12 point 12, 99 the last point
    bool gedreht;
};
class Kurs : public KoppelFeld, public ::testing::WithParamInterface<KursFall> {};

// The last forecast point is preferred, then point 12, and if neither fits, the craft turns by
// pi/8 from its motion direction 0.2. Using a point also yields an orbit speed for that point's
// distance to the target; a turn yields speed 0.
TEST_P(Kurs, FolgtDerVorschauOderDrehtUmEinAchtelPi) {
    ProbeMbl* m = Craft(5000.0, 5000.0);
    m->SetzeGeschwindigkeit(1.0);
    m->SetzeRichtung(0.2);
    CQAreaGrv* ziel = Asteroid(6000.0, 5000.0, 1e9);
    m->ErzeugeMark();
    CQTxPkDepot* wohin = m->ErzeugeGeoSpur()->GibWohin();
    ASSERT_NE(wohin, nullptr);
    wohin->Leeren();  // a new trace's forecast stands at the craft
    // Thirteen points from x 5000 to 5120 put point 12 at 5120, which is 6000 - 5120 = 880 from
    // the target. The point added after them has index 13 and is the last one.
    for (int i = 0; i < 13; ++i) wohin->AddKopieEnde(Vorschau(5000.0 + 10.0 * i, 5000.0, GetParam().richtung12));
    wohin->AddKopieEnde(Vorschau(GetParam().xL, 5000.0, GetParam().richtungL));
    double tempo = -1.0;
    bool gedreht = false;
    const double h = m->KursZumZiel(ziel, tempo, gedreht);
    EXPECT_NEAR(h, GetParam().kurs, 1e-12);
    EXPECT_EQ(gedreht, GetParam().gedreht);
    const double gm = area->HolSpielPhysik()->dG * ziel->GibMasseRel();
    const double d = GetParam().zielpunkt == 12 ? 880.0 : (GetParam().zielpunkt == 99 ? 6000.0 - GetParam().xL : 0.0);
    EXPECT_NEAR(tempo, GetParam().zielpunkt ? OrbitTempo(gm, d) : 0.0, 1e-12);
}

// A stored direction of 0.1 or 0.15 is close enough to the motion's 0.2, while 1.0 is not. In
// "letzterZuWeit" the direction would fit, but the point at 7500 lies 1500 from the target, so
// point 12 is taken. The last point's direction sets the sign of the turn: 1.0 gives 0.2 + pi/8,
// and 5.0, which is nearer the other way round, gives 0.2 - pi/8, raised by 2 pi to stay positive.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Kurs,
    ::testing::Values(KursFall{"letzterPunkt", 0.0, 0.1, 5500.0, 0.1, 99, false},
                      KursFall{"letzterZuWeit", 0.15, 0.1, 7500.0, 0.15, 12, false},
                      KursFall{"punkt12", 0.15, 1.0, 5500.0, 0.15, 12, false},
                      KursFall{"plusAchtel", 1.0, 1.0, 5500.0, 0.2 + kPi / 8, 0, true},
                      KursFall{"minusAchtel", 1.0, 5.0, 5500.0, kZweiPi + 0.2 - kPi / 8, 0, true}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(Koerper, KursOhneVorschauIstDieBewegungsrichtung) {
    ProbeMbl* m = Craft(5000.0, 5000.0);
    m->SetzeGeschwindigkeit(1.0);
    m->SetzeRichtung(2.5);
    CQAreaGrv* ziel = Asteroid(6000.0, 5000.0, 1e9);
    // The equipment's trace has a forecast standing at the craft: none yet.
    if (m->GibGeoSpur() && m->GibGeoSpur()->GibWohin()) m->GibGeoSpur()->GibWohin()->Leeren();
    // Both outputs start with values the call has to overwrite, which shows that they are written
    // even when there is no forecast to follow.
    double tempo = -1.0;
    bool gedreht = true;
    EXPECT_EQ(m->KursZumZiel(ziel, tempo, gedreht), 2.5);
    EXPECT_EQ(tempo, 0.0);
    EXPECT_FALSE(gedreht);
    m->ErzeugeMark();
    m->ErzeugeGeoSpur()->GibWohin()->Leeren();  // a trace whose forecast found nothing
    EXPECT_EQ(m->KursZumZiel(ziel, tempo, gedreht), 2.5);
    // A null target is allowed and gives the same answer as an empty forecast: the motion
    // direction and speed 0.
    EXPECT_EQ(m->KursZumZiel(nullptr, tempo, gedreht), 2.5);
    EXPECT_EQ(tempo, 0.0);

    // At the target itself the orbit speed is 0, not a division by zero.
    m->GibGeoSpur()->GibWohin()->AddKopieEnde(Vorschau(7000.0, 5000.0, 2.5));
    CQAreaGrv* hier = Asteroid(5000.0, 5000.0, 1e9);
    m->KursZumZiel(hier, tempo, gedreht);
    EXPECT_EQ(tempo, 0.0);
    EXPECT_TRUE(gedreht);
}

// ------------------------------------------------------------ field bounce

struct PrallFall {
    const char* name;
    double richtung;   // the other's direction before
    double neu;        // after
};
class FeldPrall : public KoppelFeld, public ::testing::WithParamInterface<PrallFall> {};

TEST_P(FeldPrall, SchiebtUmEinZwanzigstelHinausUndSpiegelt) {
    ProbeMbl* feld = Craft(5000.0, 5000.0, 100.0, 1001, 20.0);
    ProbeMbl* m = Craft(5010.0, 5000.0, 100.0, 1001, 10.0);
    m->SetzeGeschwindigkeit(1.0);
    m->SetzeRichtung(GetParam().richtung);
    feld->PralleAbFeld(m);
    // The centre distance grows from 10 to 10.5, so one call does not clear the field of radius
    // 20. A body deep inside is pushed out over many calls.
    EXPECT_NEAR(m->GibPosition().X(), 5010.5, 1e-9);
    EXPECT_NEAR(m->GibPosition().Y(), 5000.0, 1e-9);
    EXPECT_NEAR(m->GibRichtung(), GetParam().neu, 1e-12);
    EXPECT_EQ(m->GibGeschwindigkeit(), 1.0);
}

// The normal runs along x, so a direction w becomes pi - w: 3 pi / 4 turns into pi / 4. Motion
// along the edge, pi / 2, maps onto itself, and that body is still pushed out.
INSTANTIATE_TEST_SUITE_P(Richtungen, FeldPrall,
                         ::testing::Values(PrallFall{"frontal", kPi, 0.0},
                                           PrallFall{"schraeg", 3.0 * kPi / 4, kPi / 4},
                                           PrallFall{"entlang", kPi / 2, kPi / 2}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(Koerper, FeldPrallNurInnenUndNurFuerFahrzeuge) {
    ProbeMbl* feld = Craft(5000.0, 5000.0, 100.0, 1001, 20.0);
    // The centres are 28 apart: the circles of radius 20 and 10 overlap, but the craft's centre is
    // outside the field's radius, and that is not enough for a push.
    ProbeMbl* aussen = Craft(5028.0, 5000.0, 100.0, 1001, 10.0);
    CQAreaGrv* stein = Asteroid(5010.0, 5000.0, 100.0, 10.0);
    feld->PralleAbFeld(aussen);
    feld->PralleAbFeld(stein);
    feld->PralleAbFeld(nullptr);
    EXPECT_EQ(aussen->GibPosition().X(), 5028.0);
    EXPECT_EQ(stein->GibPosition().X(), 5010.0);
    // A planet generator with its field on pushes any body.
    feld->SetzeTypus(CQMobGeo::TypPlanetGenerator);
    feld->SetzeFeld(true);
    feld->PralleAbFeld(stein);
    EXPECT_NEAR(stein->GibPosition().X(), 5010.5, 1e-9);
}

// ------------------------------------------------------------------- traces

namespace {
// Gives the trace tests a moving craft with a mark and a trace. The pointers are borrowed from the
// craft, and a test that detaches the trace has to delete it itself.
class Spur : public KoppelFeld {
protected:
    void SetUp() override {
        KoppelFeld::SetUp();
        m = Craft(5000.0, 5000.0);
        mark = m->ErzeugeMark();
        ASSERT_NE(mark, nullptr);
        // A step width of 0 removes the thinning by age, so the tests can expect a point from any
        // single call.
        mark->lSpurSchritt = 0;
        spur = m->ErzeugeGeoSpur();
        ASSERT_NE(spur, nullptr);
        m->SetzeImRadar(true);
        m->SetzeGeschwindigkeit(3.0);
        m->SetzeRichtung(0.5);
    }
    ProbeMbl* m = nullptr;
    CQMark* mark = nullptr;
    CQTxGeoSpr* spur = nullptr;
};
}  // namespace

TEST_F(Spur, SchrittZeichnetPunkteMitTempoUndSchub) {
    ASSERT_EQ(spur->GibWoher()->GibMaxAnzahl(), mark->lWoherPunkte);
    m->AktualisiereSpur();
    m->SetzePosition(CQPunkt(5001.0, 5000.0));  // within 1.5 of the last point
    m->AktualisiereSpur();
    ASSERT_EQ(spur->GibWoher()->GibAnzahl(), 1);
    m->SetzeAreaMobil(true);
    m->ErzeugeTreibWerk()->SetzeLaeuft(true);
    m->SetzePosition(CQPunkt(5010.0, 5000.0));
    m->AktualisiereSpur();
    ASSERT_EQ(spur->GibWoher()->GibAnzahl(), 2);
    // New points go in at the front, so index 0 is the newest. The point's name records the
    // engine: "T" with it running, "X" for the earlier point drawn without an engine.
    const CQPunkt neu = spur->GibWoher()->HolPunkt(0);
    EXPECT_EQ(neu.X(), 5010.0);
    EXPECT_EQ(neu.sName.GibText(), "T");
    EXPECT_EQ(neu.GibGeschwindigkeit(), 3.0);
    EXPECT_EQ(neu.GibRichtung(), 0.5);
    EXPECT_EQ(spur->GibWoher()->HolPunkt(1).sName.GibText(), "X");

    // Without the speed switch only the position and the acceleration.
    mark->bBewegungsSpur = false;
    m->SetzeBeschleunigung(0.25);
    m->SetzePosition(CQPunkt(5020.0, 5000.0));
    m->AktualisiereSpur();
    // The point has no field of its own for acceleration; dRadius carries it here, and the speed
    // stays at 0.
    EXPECT_EQ(spur->GibWoher()->HolPunkt(0).dRadius, 0.25);
    EXPECT_EQ(spur->GibWoher()->HolPunkt(0).GibGeschwindigkeit(), 0.0);
}

TEST_F(Spur, SchrittRechnetDieBremswegeDesFahrzeugs) {
    // A craft's trace step computes the braking distances anew: against a
    // running engine they are positive, with the engine off negative.
    m->SetzeAreaMobil(true);
    auto* werk = m->ErzeugeTreibWerk();
    werk->SetzeBeschleunigung(0.01);
    werk->SetzeLaeuft(true);
    m->AktualisiereSpur();
    const double an = m->GibBremsWeg();
    EXPECT_GT(an, 0.0);
    werk->Aus();
    // The craft has not moved since the last step, so the trail gains no point, but the braking
    // distance is computed again and only its sign changes.
    m->AktualisiereSpur();
    EXPECT_EQ(m->GibBremsWeg(), -an);
}

TEST_F(Spur, NurJederNteSchrittUndNichtAusserhalbDesRadars) {
    mark->lSpurSchritt = 1000000;  // far beyond the body's age
    m->AktualisiereSpur();
    // The step draws when the age is a multiple of the step width. Age 0 is one too, so a body
    // that has not aged yet would draw a point.
    const int32_t anzahl = m->GibAlter() % 1000000 == 0 ? 1 : 0;
    EXPECT_EQ(spur->GibWoher()->GibAnzahl(), anzahl);
    mark->lSpurSchritt = 0;
    m->SetzeImRadar(false);
    // The move of 100 units is far more than the minimum spacing, so only the radar switch can be
    // what holds the point back.
    m->SetzePosition(CQPunkt(5100.0, 5000.0));
    m->AktualisiereSpur();
    EXPECT_EQ(spur->GibWoher()->GibAnzahl(), anzahl);
}

TEST_F(Spur, VorschauUndRelativeVorschau) {
    mark->bMarkiert = true;
    mark->SetzeWohin(true);
    area->SetzMarkierung(true);
    CQAreaGrv* bezug = Asteroid(4000.0, 5000.0);
    reg->SetzBezugsKoerper(bezug);
    m->AktualisiereSpur();
    // One trail point: the straight forecast, 25 points along the motion.
    EXPECT_TRUE(mark->IstWohin());
    ASSERT_EQ(spur->GibWohin()->GibAnzahl(), 25);
    // Forecast points are numbered in time and not by index: the number grows by lZeitWert from
    // one point to the next, starting at 0.
    EXPECT_EQ(spur->GibWohin()->HolPunkt(24).lNr, 24 * mark->lZeitWert);
    EXPECT_EQ(spur->GibWohinRelativ()->GibAnzahl(), 25);
    ASSERT_EQ(spur->GibWoherRelativ()->GibAnzahl(), 1);
    // Relative points are offsets from the reference body: 5000 - 4000 = 1000.
    EXPECT_EQ(spur->GibWoherRelativ()->HolPunkt(0).X(), 1000.0);
    // A removed reference body is forgotten.
    reg->EntferneGrv(bezug->GibId());
    EXPECT_EQ(reg->HolBezugsKoerper(), nullptr);
}

TEST_F(Spur, NachbarnUndGravitationsRinge) {
    // A body without a nearby list collects no neighbour points.
    CQMobile ohne(area.get(), CQMobGeo::ArtBoj, 100001, false);
    ohne.SetzeImRadar(true);
    // Both marks get the same switches, so the different neighbour counts below come from the
    // nearby list alone.
    for (CQMark* k : {mark, ohne.ErzeugeMark()}) {
        k->lSpurSchritt = 0;
        k->bSpur = true;
        k->bNahSpur = true;
        k->bUmlaufBahn = true;
    }
    ohne.ErzeugeGeoSpur();
    ASSERT_EQ(ohne.GibNaheObjekte(), nullptr);
    ohne.AktualisiereSpur();
    EXPECT_EQ(ohne.GibGeoSpur()->GibNachbarn()->GibAnzahl(), 0);

    CQAreaGrv* g = Asteroid(3000.0, 3000.0);
    ASSERT_NE(m->GibNaheObjekte(), nullptr);  // an equipped craft has its nearby list
    m->GibNaheObjekte()->SetzeNaechstes(CQNaheObjekte::ArtAsteroid, g->GibId(), 0.0, 10.0, false, false);
    m->AktualisiereSpur();
    ASSERT_EQ(spur->GibNachbarn()->GibAnzahl(), 2);  // the craft first, its neighbour behind
    EXPECT_EQ(spur->GibNachbarn()->HolPunkt(0).X(), m->GibPosition().X());
    EXPECT_EQ(spur->GibNachbarn()->HolPunkt(1).X(), 3000.0);
    // A radius of -1 marks a ring that is not there. The craft has bUmlaufBahn switched on as
    // well, so it is the kind of body that decides.
    EXPECT_EQ(spur->GibRing(0).dRadius, -1.0);  // rings only for celestial bodies

    g->ErzeugeMark()->bUmlaufBahn = true;
    g->ErzeugeGeoSpur();
    g->SetzeMassen(1e15, 1e15);
    g->AktualisiereSpur();
    EXPECT_GT(g->GibGeoSpur()->GibRing(0).dRadius, 0.0);
}

TEST_F(Spur, GetragenerKoerperZeichnetDenAnker) {
    ProbeMbl* t = Craft(6000.0, 6000.0);
    t->Kopple(m, false, false, false, false, false, 1.0);
    // The anchor is placed away from both bodies, so 6500 in the trail can come neither from m at
    // 5000 nor from its carrier at 6000.
    t->GibKoppelung()->SetzeAnker(CQPunkt(6500.0, 6000.0));
    m->AktualisiereSpur();
    EXPECT_EQ(spur->GibWoher()->HolPunkt(0).X(), 6500.0);
    t->GibKoppelung()->SetzeModus(false, false, true);  // field directions: own position
    m->SetzePosition(CQPunkt(5100.0, 5000.0));
    m->AktualisiereSpur();
    EXPECT_EQ(spur->GibWoher()->HolPunkt(0).X(), 5100.0);
}

TEST_F(Spur, LoesenHalbiertDieWoherPunkte) {
    for (int i = 0; i < 10; ++i) {
        m->SetzePosition(CQPunkt(5000.0 + 10.0 * i, 5000.0));
        m->NeuerSpurPunkt();
    }
    mark->lWoherPunkte = 8;
    m->LoeseSpur(false);
    EXPECT_EQ(m->GibGeoSpur(), nullptr);
    EXPECT_EQ(spur->GibBesitzer(), nullptr);
    // Half of the allowed 8 points stay, not half of the 10 that were drawn. The relative trail
    // gets the same limit of 4.
    EXPECT_EQ(spur->GibWoher()->GibAnzahl(), 4);
    EXPECT_EQ(spur->GibWoher()->HolPunkt(0).X(), 5090.0);  // the newest stay
    EXPECT_EQ(spur->GibWoherRelativ()->GibMaxAnzahl(), 4);
    m->NeuerSpurPunkt();  // without a trace nothing
    // With false, LoeseSpur only cuts the links in both directions and leaves the trace alive, so
    // it now belongs to the caller.
    delete spur;
    CQTxGeoSpr* zweite = m->ErzeugeGeoSpur();
    ASSERT_NE(zweite, nullptr);
    m->LoeseSpur(true);
    EXPECT_EQ(m->GibGeoSpur(), nullptr);
}
