/*
 * Checks how pairs of bodies attract, bounce, absorb each other and report collisions, using small
 * hand-placed scenes with closed-form expected values. The fixture builds a fresh area for each
 * test, and its factory returns bodies that are ready to interact. No simulation loop runs: a pair
 * acts only when a test calls the interaction on the owner's gravity part with the other body as
 * partner, and one call can change the velocities of both. Which body is owner and which is
 * partner matters, so several tests try both orders. Directions are radians from the positive x
 * axis, so a pull towards smaller y reads 3 pi / 2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobile.h"
#include "tests/common/FeldWeltTest.h"

namespace {
// Opens up state that the tests must set directly. Bodies of this class belong to the test through
// a unique_ptr or the stack, unlike the CQAreaMbl objects further down, which the registry owns.
class Koerper : public CQMobile {
public:
    Koerper(CQTamerixArea* area, int32_t art, int32_t typus) : CQMobile(area, art, typus, false) {}
    // Sets both masses to the same value, so a formula gives the same result whichever of the two
    // it reads.
    void SetzeMasse(double m) { dMasse = dMasseRel = m; }
    void SetzeSchritte(uint32_t n) { lSchritt = n; }
};

// A world without window and an area of 100000 x 100000 with its formulas;
// relativity and matter off.
class Gravitation : public FeldWeltTest {
protected:
    // The world has to come first because the following calls work on its area. Gravity is not
    // touched here; tests that need it off switch it off themselves.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(100000.0, 100000.0));
        OhneRelativitaet(*area);
        area->SetzMaterie(false);
    }
    // Mass, radius and position are set before the gravity part is created, and every test that
    // calls GibGravImp() on such a body relies on that last step. The default radius of 20 makes
    // two default bodies touch at a centre distance of 40.
    std::unique_ptr<Koerper> Neu(int32_t art, int32_t typus, double x, double y,
                                 double masse = 1e6, double radius = 20.0) {
        auto k = std::make_unique<Koerper>(area.get(), art, typus);
        k->SetzeStosszahl(1.0);
        k->SetzeRadius(radius);
        k->SetzeMasse(masse);
        k->SetzePosition(CQPunkt(x, y));
        k->ErzeugeGravImp();
        return k;
    }
    // Advances a body by one frame of its current velocity. Both coordinates are computed from the
    // old position before it is replaced.
    static void Bewege(CQMobile& m) {
        m.SetzePosition(CQPunkt(m.GibPosition().X() + m.GibGeschwX(),
                                m.GibPosition().Y() + m.GibGeschwY()));
    }
};

}  // namespace

TEST_F(Gravitation, GleicheRuhendeKoerperBehaltenIhrenGesamtimpuls) {
    auto a = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, 5000.0, 5000.0);
    // The offset of 50 and 30 gives a distance of about 58.3 against a radius sum of 40, so the
    // bodies start apart and must fall towards each other before they can bounce.
    auto b = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, 5050.0, 5030.0);
    double groesster = 0.0;
    int stoesse = 0;
    for (int i = 0; i < 500; ++i) {
        // One call per frame serves both bodies; calling it from b as well would apply the pair
        // twice. A non-zero result counts as a contact.
        const int32_t e = a->GibGravImp()->Wechselwirkung(b.get());
        if (e != 0) ++stoesse;
        Bewege(*a);
        Bewege(*b);
        // Both masses are equal, so the plain sum of velocities stands for the total momentum.
        const double px = a->GibGeschwX() + b->GibGeschwX();
        const double py = a->GibGeschwY() + b->GibGeschwY();
        groesster = std::fmax(groesster, a->GibGeschwindigkeit());
        // Relative to the largest momentum of one body so far.
        ASSERT_LE(std::hypot(px, py), 1e-9 * groesster) << "frame " << i;
    }
    EXPECT_GT(groesster, 0.01);  // they did approach
    EXPECT_GT(stoesse, 0);       // and bounced
}

TEST_F(Gravitation, VerteilungNachArten) {
    // Two megagravs: nothing either way.
    auto m1 = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypMegaGravitator, 1000.0, 1000.0);
    auto m2 = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypMegaGravitator, 1500.0, 1000.0);
    EXPECT_EQ(m1->GibGravImp()->Wechselwirkung(m2.get()), 0);
    EXPECT_EQ(m1->GibGeschwindigkeit(), 0.0);
    EXPECT_EQ(m2->GibGeschwindigkeit(), 0.0);

    // A vehicle owner with a celestial partner does nothing.
    auto mbl = Neu(CQMobGeo::ArtMbl, 1001, 2000.0, 1000.0);
    // The bodies are 100 apart, and the same pair is used in both orders. The first call must
    // leave both at rest, otherwise the directions checked after the second call would not come
    // from that call alone.
    auto astr = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypAsteroid, 2100.0, 1000.0);
    EXPECT_EQ(mbl->GibGravImp()->Wechselwirkung(astr.get()), 0);
    EXPECT_EQ(mbl->GibGeschwindigkeit(), 0.0);
    EXPECT_EQ(astr->GibGeschwindigkeit(), 0.0);
    EXPECT_FALSE(mbl->IstKontakt());
    // Celestial body first: both are pulled.
    EXPECT_EQ(astr->GibGravImp()->Wechselwirkung(mbl.get()), 0);
    EXPECT_GT(mbl->GibGeschwindigkeit(), 0.0);
    EXPECT_NEAR(mbl->GibRichtung(), 0.0, 1e-12);
    EXPECT_NEAR(astr->GibRichtung(), kPi, 1e-12);
    EXPECT_EQ(astr->GibGravImp()->Wechselwirkung(nullptr), 0);
}

TEST_F(Gravitation, MegagravZiehtEinseitigAuchOhneGravitation) {
    area->SetzGravitation(false);
    auto mega = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypMegaGravitator, 1000.0, 1000.0, 1e8);
    auto p = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, 1000.0, 1500.0);
    // Partner as megagrav: the owner is the one pulled.
    EXPECT_EQ(p->GibGravImp()->Wechselwirkung(mega.get()), 0);
    EXPECT_EQ(mega->GibGeschwindigkeit(), 0.0);
    // The pull depends on the partner's mass and the squared distance: 667.259 / 250000 gives
    // about 0.00267.
    EXPECT_NEAR(p->GibGeschwindigkeit(), 1e8 * 6.67259e-6 / (500.0 * 500.0), 1e-15);
    EXPECT_NEAR(p->GibRichtung(), 3 * kPi / 2, 1e-12);
    EXPECT_FALSE(p->IstKontakt());  // 500 is beyond 2.5 capture radii

    // Within the capture radius: absorbed.
    auto nah = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypAsteroid, 1010.0, 1000.0);
    EXPECT_EQ(mega->GibGravImp()->Wechselwirkung(nah.get()), 3);

    // Ordinary pairs feel nothing.
    auto q = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, 3000.0, 1500.0);
    // At a distance of 300 this pair is closer than the planet and the megagrav above, so the
    // missing pull comes from the gravity switch and not from distance.
    auto r = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, 3300.0, 1500.0);
    EXPECT_EQ(q->GibGravImp()->Wechselwirkung(r.get()), 0);
    EXPECT_EQ(q->GibGeschwindigkeit(), 0.0);
}

TEST_F(Gravitation, GestartetAbSchritt256) {
    auto k = Neu(CQMobGeo::ArtGrv, 0, 0.0, 0.0);
    k->SetzeSchritte(255);
    EXPECT_FALSE(CQMobGravImp::IstGestartet(k.get()));
    k->SetzeSchritte(256);
    EXPECT_TRUE(CQMobGravImp::IstGestartet(k.get()));
    // The largest unsigned count guards against a signed comparison, which would read it as -1 and
    // treat the body as not started.
    k->SetzeSchritte(0xFFFFFFFFu);
    EXPECT_TRUE(CQMobGravImp::IstGestartet(k.get()));
}

TEST_F(Gravitation, ImpulsMitUndOhneRelativitaet) {
    auto m = Neu(CQMobGeo::ArtMbl, 1001, 100.0, 100.0);
    CQMobGravImp* g = m->GibGravImp();
    m->SetzeGeschwindigkeit(100.0);
    double dx = 200.0, dy = 0.0;
    EXPECT_TRUE(g->AddiereImpuls(dx, dy));  // far above the vehicle threshold
    // Without relativity the speeds simply add, 100 + 200 = 300, and the sum is then scaled by the
    // factor just below one. The comparison is exact, so the order of these operations matters.
    EXPECT_EQ(m->GibGeschwindigkeit(), 300.0 * 0.999999999);

    area->SetzSRT(true);
    // Unchanged speed: empty interval, no change at all.
    m->SetzeGeschwindigkeit(10.0);
    m->SetzeRichtung(0.0);
    // Adding -20 to a speed of 10 gives -10, which has the same magnitude. The interval between
    // old and new speed is therefore empty, and even the reversal of direction is dropped.
    dx = -20.0;
    g->AddiereImpuls(dx, dy);
    EXPECT_EQ(m->GibGeschwindigkeit(), 10.0);
    EXPECT_EQ(m->GibRichtung(), 0.0);
    EXPECT_EQ(g->GibSimpsonSchritte(), 2);

    // Half of c: four steps, the change shrunk by the mean gamma factor, and
    // a vehicle beyond its threshold reports it.
    m->SetzeGeschwindigkeit(0.0);
    dx = 150.0;
    EXPECT_FALSE(g->AddiereImpuls(dx, dy));
    EXPECT_EQ(g->GibSimpsonSchritte(), 4);
    EXPECT_LT(m->GibGeschwindigkeit(), 150.0);
    // At 150, half of c, the root factor is sqrt(1 - 0.25), about 0.866. The mean over the
    // interval lies between that and 1, so the speed must end between about 129.9 and 150.
    EXPECT_GT(m->GibGeschwindigkeit(), 150.0 * std::sqrt(0.75));
    EXPECT_TRUE(m->IstNeuBerechnung());
}

TEST_F(Gravitation, GeschossReichweitenNachZiehendemKoerper) {
    struct Fall { int32_t art, typus; double last, reichweite; };
    for (const Fall& f : {Fall{1, 0, 0.5, 7500.0}, Fall{1, 1, 1.0, 60000.0},
                          Fall{1, 2, 0.5, 90000.0}, Fall{1, 3, 0.5, -1.0},
                          Fall{2, 1001, 0.5, 7500.0}})
        EXPECT_EQ(CQMobGravImp::KugelReichweite(f.art, f.typus, f.last), f.reichweite)
            << f.art << "/" << f.typus;

    auto astr = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypAsteroid, 1000.0, 1000.0, 1e9);
    auto mega = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypMegaGravitator, 1000.0, 1000.0, 1e9);
    // The projectile is 20000 away from both pulling bodies, which share one position. That is
    // beyond the 7500 in the table above, so the asteroid leaves it alone while the megagrav still
    // reaches it.
    auto kug = Neu(CQMobGeo::ArtKugel, 10000, 1000.0, 21000.0, 1.0, 2.0);
    astr->GibGravImp()->Wechselwirkung(kug.get());
    EXPECT_EQ(kug->GibGeschwindigkeit(), 0.0);
    mega->GibGravImp()->Wechselwirkung(kug.get());
    EXPECT_NEAR(kug->GibGeschwindigkeit(), 1e9 * 6.67259e-6 / 4e8, 1e-15);
    EXPECT_NEAR(kug->GibRichtung(), 3 * kPi / 2, 1e-12);
    EXPECT_EQ(astr->GibGeschwindigkeit(), 0.0);  // the owner is not pulled
}

TEST_F(Gravitation, AnzeigenUndRammZahl) {
    // The registry owns both.
    CQAreaMbl& spieler = *new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
    // Only this vehicle is marked, and the mark decides whether the player flags or the general
    // vehicle flags are expected below.
    spieler.SetzeAreaMobil(true);
    spieler.SetzTypus(1001);
    CQAreaMbl& anderer = *new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
    anderer.SetzTypus(1001);
    // This body gets no gravity part, because KollisionsAnzeigen is static and works from its
    // arguments alone.
    Koerper astr(area.get(), CQMobGeo::ArtGrv, CQMobGeo::TypAsteroid);
    struct Fall { int32_t ergebnis, rammen; };
    // Negative results give their magnitude as ram count, limited to 3, so -9 counts as 3. A
    // positive result gives 0. The display flags stay the same for all of these results.
    for (const Fall& f : {Fall{-1, 1}, Fall{-2, 2}, Fall{-3, 3}, Fall{-9, 3}, Fall{1, 0}}) {
        const KollisionsMeldung m = CQMobGravImp::KollisionsAnzeigen(&astr, &spieler, static_cast<PaarErgebnis>(f.ergebnis));
        EXPECT_EQ(m.lRammen, f.rammen) << f.ergebnis;
        EXPECT_EQ(m.lAnzeigen, KaSpieler | KaSpielerAstr);
    }
    // Even a heavy bounce adds no ram count when the vehicle is not the player's.
    EXPECT_EQ(CQMobGravImp::KollisionsAnzeigen(&astr, &anderer, PaarErgebnis::StossSchwer).lRammen, 0);
    EXPECT_EQ(CQMobGravImp::KollisionsAnzeigen(&astr, &anderer, PaarErgebnis::StossSchwer).lAnzeigen, KaMbl | KaMblAstr);
    astr.SetzTypus(CQMobGeo::TypMegaGravitator);
    EXPECT_EQ(CQMobGravImp::KollisionsAnzeigen(&astr, &spieler, PaarErgebnis::ZweiterZerstoert).lAnzeigen,
              KaSpieler | KaSpielerGrav);
    EXPECT_EQ(CQMobGravImp::KollisionsAnzeigen(&anderer, &spieler, PaarErgebnis::Verschluckt).lAnzeigen,
              KaSpieler | KaSpielerMbl);
    // The vehicle is still marked as the player's, but this type alone suppresses every display
    // flag.
    spieler.SetzTypus(CQMobGeo::TypZielKreis);
    EXPECT_EQ(CQMobGravImp::KollisionsAnzeigen(&anderer, &spieler, PaarErgebnis::Verschluckt).lAnzeigen, 0u);
}

TEST_F(Gravitation, PaarErgebnisHebtRegistraturAnzeigenUndRammZahl) {
    CQTamerixAreaObj* reg = area->HolAreaObj();
    ASSERT_NE(reg, nullptr);
    CQAreaMbl& spieler = *new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
    spieler.SetzeAreaMobil(true);
    spieler.SetzTypus(1001);
    auto astr = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypAsteroid, 0.0, 0.0);
    astr->GibGravImp()->MeldeKollision(&spieler, PaarErgebnis::StossMittel);
    // A count of 2 raises the first two switches of the range, and the loop also checks that the
    // remaining ones stay down.
    for (int32_t s = CQTamerixAreaObj::SchTrefferErster; s <= CQTamerixAreaObj::SchTrefferLetzter; ++s)
        EXPECT_EQ(reg->GibSchalter(s), s <= CQTamerixAreaObj::SchTrefferErster + 1) << s;
    EXPECT_EQ(reg->GibTrefferZahl(), 2);
    astr->GibGravImp()->MeldeKollision(&spieler, static_cast<PaarErgebnis>(-9));
    // The hit count accumulates over reports: 2 from the first plus the limited 3 from the second.
    EXPECT_EQ(reg->GibTrefferZahl(), 5);
}

TEST_F(Gravitation, SondeWirdInReichweiteGezogen) {
    auto p = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, 1000.0, 1000.0, 1e9);
    CQPunkt sonde(1000.0, 2000.0);
    // The second argument is the minimum distance and the third the range, where -1.0 means no
    // limit. The probe is a point carrying its own velocity, and the call changes it in place.
    p->GibGravImp()->WirkeAufSonde(1, 15.0, -1.0, 1.0, sonde);
    EXPECT_NEAR(sonde.GibGeschwindigkeit(), 1e9 * 6.67259e-6 / 1e6, 1e-15);
    EXPECT_NEAR(sonde.GibRichtung(), 3 * kPi / 2, 1e-12);

    CQPunkt fern(1000.0, 2000.0);
    // The probe is 1000 away, just outside the range of 999, so it must stay at rest.
    p->GibGravImp()->WirkeAufSonde(1, 15.0, 999.0, 1.0, fern);
    EXPECT_EQ(fern.GibGeschwindigkeit(), 0.0);
    // The minimum distance bounds the pull near the centre.
    CQPunkt nah(1000.0, 1001.0);
    p->GibGravImp()->WirkeAufSonde(1, 100.0, -1.0, 1.0, nah);
    // The true distance is 1, but 100 is used instead: 6672.59 / 10000 gives about 0.667 rather
    // than 6672.59.
    EXPECT_NEAR(nah.GibGeschwindigkeit(), 1e9 * 6.67259e-6 / 1e4, 1e-12);
    // Other modes add the acceleration, capped at the reference speed.
    CQPunkt schwer(1000.0, 2000.0);
    // The fourth argument is 2.0 here, yet the expected speed equals that of the first probe, so
    // it does not scale the acceleration.
    p->GibGravImp()->WirkeAufSonde(0, 15.0, -1.0, 2.0, schwer);
    EXPECT_NEAR(schwer.GibGeschwindigkeit(), 1e9 * 6.67259e-6 / 1e6, 1e-15);
    // With a reference speed of zero, the probe below would start at zero and the cap would not be
    // tested.
    ASSERT_GT(area->GibFluchtVg(), 0.0);
    CQPunkt schnell(1000.0, 1020.0);
    schnell.SetzeGeschwindigkeit(10.0 * area->GibFluchtVg());
    p->GibGravImp()->WirkeAufSonde(0, 15.0, -1.0, 1.0, schnell);
    EXPECT_EQ(schnell.GibGeschwindigkeit(), area->GibFluchtVg());
    area->SetzGravitation(false);
    CQPunkt aus(1000.0, 2000.0);
    p->GibGravImp()->WirkeAufSonde(1, 15.0, -1.0, 1.0, aus);
    EXPECT_EQ(aus.GibGeschwindigkeit(), 0.0);
}

TEST_F(Gravitation, ZugKommtZuDenSchwereSummen) {
    auto a = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, 5000.0, 5000.0, 2e6);
    auto b = Neu(CQMobGeo::ArtGrv, CQMobGeo::TypPlanet, 5300.0, 5400.0, 1e6);
    a->GibGravImp()->Wechselwirkung(b.get());
    // The second call shows that the sums add up across calls. The bodies are not moved in
    // between, so both pulls act along the same 300 by 400 offset, a distance of 500.
    a->GibGravImp()->Wechselwirkung(b.get());
    // At rest before: the sums are the velocities the two pulls gave.
    EXPECT_NEAR(a->GibGravSummeX(), a->GibGeschwX(), 1e-15);
    EXPECT_NEAR(a->GibGravSummeY(), a->GibGeschwY(), 1e-15);
    EXPECT_NEAR(b->GibGravSummeX(), b->GibGeschwX(), 1e-15);
    EXPECT_GT(a->GibGravSummeX(), 0.0);
    EXPECT_GT(a->GibGravSummeY(), 0.0);
    // The heavier body is pulled half as much, the other way.
    EXPECT_NEAR(b->GibGravSummeX(), -2.0 * a->GibGravSummeX(), 1e-15);
    EXPECT_NEAR(b->GibGravSummeY(), -2.0 * a->GibGravSummeY(), 1e-15);
    a->LoescheGravSumme();
    EXPECT_EQ(a->GibGravSummeX(), 0.0);
}
