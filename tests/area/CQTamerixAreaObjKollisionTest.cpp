/*
 * Drives an area's registry without a window and checks which pairs of bodies, craft and
 * projectiles its collision walk meets, what each pair result does to the two objects, and whether
 * its two ways of walking give equal numbers. The fixture builds a field, and its helpers create
 * objects that enter the registry as they are constructed. Tests then call the walk, or one result
 * routine directly, and read counters and flags back. The longer runs repeat a fixed frame order:
 * walk, border handling, step. The comparison suites play the same seeded field twice, with the
 * gathered arrays off and on, and compare the two recorded states exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FeldWeltTest.h"

namespace {
// A world without window and an area whose registry owns the objects;
// relativity and matter off.
// A seeded xorshift draw in [a, b): the same bodies on every run.
struct Xorshift {
    // Must be seeded with a non-zero value: shifts and xors of 0 give 0 again, so every draw would
    // return a.
    uint32_t s;
    // Each call advances s, so a draw added or removed in a scenario shifts all later ones and
    // changes the whole field. The division by 2^32 keeps the factor below 1; with a = 8 and b =
    // 24, a state of 2^31 gives 16.
    double operator()(double a, double b) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return a + (b - a) * (s / 4294967296.0);
    }
};

class Kollisionen : public FeldWeltTest {
protected:
    // Every test starts with a field of 10000 by 10000. A test that needs another size, or a fresh
    // field for each case, calls Bereich again, while the world built here stays the same.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        Bereich(10000.0);
    }
    // Replaces the whole field. Objects made by Koerper, Craft or Kugel belong to the old area's
    // registry, so pointers to them must not be used after this call.
    void Bereich(double seite) {
        // The old area is destroyed before NeueArea runs. With the assignment alone the new area
        // would be built while the old one still existed.
        area.reset();
        area = NeueArea(1.0, CQPunkt(seite, seite), kUrsprung, CQPunkt(800.0, 600.0));
        OhneRelativitaet(*area);
        area->SetzMaterie(false);
        area->SetzGravitation(true);
        // Fetched anew each time, since the previous pointer belonged to the area just destroyed.
        // Settings made on the registry, such as SetzePaarFelder, therefore have to follow
        // Bereich.
        reg = area->HolAreaObj();
    }
    // The body is not deleted by the caller, because the registry owns it. Both mass arguments get
    // 1e6, enough for a single walk to give a neighbour 30 away a measurable speed.
    CQAreaGrv* Koerper(double x, double y, int32_t typus = CQMobGeo::TypAsteroid, double r = 10.0) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), r, 1.0);
        g->SetzeTypus(typus);
        g->SetzeRadius(r);
        g->SetzeMassen(1e6, 1e6);
        g->SetzePosition(CQPunkt(x, y));
        return g;
    }
    CQAreaMbl* Craft(double x, double y) {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
        m->SetzeTypus(1001);
        m->SetzeRadius(6.0);
        m->SetzeMassen(900.0, 900.0);
        m->SetzePosition(CQPunkt(x, y));
        return m;
    }
    // A projectile at rest: direction and speed are both 0, so the pair tables depend on position
    // and state alone.
    CQAreaKug* Kugel(double x, double y) {
        return new CQAreaKug(area.get(), 10000, CQPunkt(x, y), 0.0, 0.0, -1);
    }
    // anzahl seeded bodies in a field of side seite: a planet, a gravitator
    // and a megagrav first, then asteroids, of random size, place and speed.
    std::vector<CQAreaGrv*> SaeeKoerper(int anzahl, double seite, Xorshift& zufall) {
        std::vector<CQAreaGrv*> koerper;
        const double vMax = 0.01 * area->GibC();
        const int32_t typen[] = {CQMobGeo::TypPlanet, CQMobGeo::TypGravitator, CQMobGeo::TypMegaGravitator};
        for (int i = 0; i < anzahl; ++i) {
            const double r = zufall(8.0, 24.0);
            // Indexes 0 to 2 take the three special types and the rest are asteroids; with anzahl
            // = 20 that makes 17 asteroids.
            const int32_t typus = i < 3 ? typen[i] : CQMobGeo::TypAsteroid;
            // The margin of 30 is wider than the largest radius of 24, so every body starts wholly
            // inside the field.
            CQAreaGrv* g = Koerper(zufall(30.0, seite - 30.0), zufall(30.0, seite - 30.0), typus, r);
            // Mass equals the volume of the sphere, so it grows with the cube of the radius: about
            // 2145 at r = 8 and about 57906 at r = 24.
            const double volumen = 4.0 / 3.0 * kPi * r * r * r;
            g->SetzeMassen(volumen, volumen);
            g->SetzeRichtung(zufall(0.0, 2.0 * kPi));
            g->SetzeStartGeschwindigkeit(zufall(0.0, vMax));
            koerper.push_back(g);
        }
        return koerper;
    }
    CQTamerixAreaObj* reg = nullptr;
};

}  // namespace

// Which pairs the walks meet, by the state of one of two neighbours.
TEST_F(Kollisionen, AuslassRegelnEntscheidenWelchePaareSichTreffen) {
    // Names the lists the first and second object come from, in that order. The order matters, as
    // the cases put their state on one particular side.
    enum Paar { GrvGrv, GrvMbl, MblMbl, GrvKug, MblKug };
    struct Fall {
        const char* name;
        Paar paar;
        // Applied after both objects exist and just before the walk, so it overrides whatever the
        // helpers set.
        std::function<void(CQMobile* erster, CQMobile* zweiter)> zustand;
        // Expected GibPaarZahl after one walk, 0 or 1, since the field holds only these two
        // objects.
        int64_t paare;
    };
    // The step counter has its limit between 255 and 256: a body or craft at 255 is left out, one
    // at 256 is met. Projectiles have no such limit, as the case with counter 1 shows, but a body
    // or craft that is itself left out meets no projectile either.
    const std::vector<Fall> faelle = {
        {"two started bodies", GrvGrv, [](CQMobile*, CQMobile*) {}, 1},
        {"first not started", GrvGrv, [](CQMobile* e, CQMobile*) { e->SetzeSchrittZahl(255); }, 0},
        {"second not started", GrvGrv, [](CQMobile*, CQMobile* a) { a->SetzeSchrittZahl(200); }, 0},
        {"counter 256 meets", GrvGrv, [](CQMobile* e, CQMobile*) { e->SetzeSchrittZahl(256); }, 1},
        {"first destroyed", GrvGrv, [](CQMobile* e, CQMobile*) { e->SetzeZerstoert(true); }, 0},
        {"second gone", GrvGrv, [](CQMobile*, CQMobile* a) { a->SetzeExodusion(true); }, 0},
        {"body and craft", GrvMbl, [](CQMobile*, CQMobile*) {}, 1},
        {"craft stowed", GrvMbl,
         [](CQMobile*, CQMobile* g) { static_cast<CQAreaMbl*>(g)->SetzeHyperRaumZeit(5); }, 0},
        {"target circle", GrvMbl, [](CQMobile*, CQMobile* g) { g->SetzeTypus(CQMobGeo::TypZielKreis); }, 0},
        {"craft carried", GrvMbl, [](CQMobile*, CQMobile* g) { g->SetzeGekoppelt(true); }, 0},
        {"body carried", GrvMbl, [](CQMobile* e, CQMobile*) { e->SetzeGekoppelt(true); }, 0},
        {"two craft", MblMbl, [](CQMobile*, CQMobile*) {}, 1},
        {"first craft not started", MblMbl, [](CQMobile* e, CQMobile*) { e->SetzeSchrittZahl(9); }, 0},
        {"second craft a target circle", MblMbl,
         [](CQMobile*, CQMobile* b) { b->SetzeTypus(CQMobGeo::TypZielKreis); }, 0},
        {"second craft carried", MblMbl, [](CQMobile*, CQMobile* b) { b->SetzeGekoppelt(true); }, 0},
        {"fresh projectile still meets a body", GrvKug, [](CQMobile*, CQMobile* k) { k->SetzeSchrittZahl(1); }, 1},
        {"gone projectile", GrvKug, [](CQMobile*, CQMobile* k) { k->SetzeExodus(true); }, 0},
        {"body not started skips projectiles", GrvKug, [](CQMobile* e, CQMobile*) { e->SetzeSchrittZahl(3); }, 0},
        {"craft and projectile", MblKug, [](CQMobile*, CQMobile*) {}, 1},
        {"stowed craft skips projectiles", MblKug,
         [](CQMobile* e, CQMobile*) { static_cast<CQAreaMbl*>(e)->SetzeHyperRaumZeit(1); }, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new field for each case; objects left from the previous case would add pairs of their
        // own.
        Bereich(10000.0);
        CQMobile* erster = (f.paar == MblMbl || f.paar == MblKug) ? static_cast<CQMobile*>(Craft(5000.0, 5000.0))
                                                                   : Koerper(5000.0, 5000.0);
        CQMobile* zweiter = nullptr;
        if (f.paar == GrvGrv) zweiter = Koerper(5200.0, 5000.0);
        if (f.paar == GrvMbl || f.paar == MblMbl) zweiter = Craft(5200.0, 5000.0);
        if (f.paar == GrvKug || f.paar == MblKug) zweiter = Kugel(5200.0, 5000.0);
        f.zustand(erster, zweiter);
        // Cleared after construction and the case's state change, so a mark found afterwards can
        // only come from the walk.
        erster->SetzeNeuBerechnung(false);
        // Read before the walk, so it describes the state the case set up. For "first not started"
        // the counter is 255, the comparison fails and the mark is expected; for "second not
        // started" the first object still counts as alive and must stay unmarked.
        const bool ersterLebt = erster->IstAktiv() && erster->GibSchrittZahl() > 255;
        EXPECT_TRUE(reg->Kollisionen());
        EXPECT_EQ(reg->GibPaarZahl(), f.paare);
        // A first object left out of its own list's pairs is marked for a
        // fresh computation.
        if (f.paar == GrvGrv || f.paar == MblMbl) {
            EXPECT_EQ(erster->IstNeuBerechnung(), !ersterLebt && f.paare == 0);
        }
        // The coupling is undone on both objects before the next case destroys the field.
        erster->SetzeGekoppelt(false);
        zweiter->SetzeGekoppelt(false);
    }
}

// The two bodies are only 30 apart and the carrier is far away at (100, 100), so the shared
// carrier alone decides whether they meet.
TEST_F(Kollisionen, PassagiereEinesTraegersTreffenSichNie) {
    CQAreaMbl* traeger = Craft(100.0, 100.0);
    CQAreaGrv* a = Koerper(5000.0, 5000.0);
    CQAreaGrv* b = Koerper(5030.0, 5000.0);
    a->SetzeGekoppelt(true);
    b->SetzeGekoppelt(true);
    a->SetzeTraeger(traeger);
    b->SetzeTraeger(traeger);
    reg->Kollisionen();
    EXPECT_EQ(reg->GibPaarZahl(), 0);  // not with each other, and carried bodies meet no craft
    // The pair counter could be 0 and a pull still be applied; a speed of exactly 0 rules that
    // out. The second walk, with unchanged positions, shows that a pull would have been visible.
    EXPECT_EQ(a->GibGeschwindigkeit(), 0.0);
    b->SetzeTraeger(a);  // another carrier: they meet again
    reg->Kollisionen();
    EXPECT_EQ(reg->GibPaarZahl(), 1);
    EXPECT_GT(a->GibGeschwindigkeit(), 0.0);
    for (CQAreaGrv* g : {a, b}) {
        g->SetzeGekoppelt(false);
        g->SetzeTraeger(nullptr);
    }
}

TEST_F(Kollisionen, PaarErgebnisseZerstoerenKoerperUndTreffenFahrzeuge) {
    // Flags after the result: destroyed first, destroyed second, swallowed id
    // of the first and of the second, removal requests.
    struct Fall {
        // Passed to the result routine directly, without a walk, so the distance between the
        // objects plays no part. 1 destroys the first, 2 the second, 4 both; 3 is a contact whose
        // outcome depends on matter and type; 0 and -1 change nothing.
        int32_t ergebnis;
        bool zweiterMega;
        bool ersterMaterie;
        bool zweiterMaterie;
        bool ersterWeg, zweiterWeg;
        bool ersterSchluckt, zweiterSchluckt;
        int32_t entfernt;
    };
    // For result 3 the first body swallows if it has matter and the second is no megagrav, and a
    // megagrav as second swallows if it has matter itself. Otherwise both are destroyed.
    // Swallowing destroys nobody at once and requests no removal, hence entfernt = 0 in those
    // rows.
    const Fall faelle[] = {
        {0, false, false, false, false, false, false, false, 0},
        {-1, false, false, false, false, false, false, false, 0},
        {1, false, false, false, true, false, false, false, 1},
        {2, false, false, false, false, true, false, false, 1},
        {4, false, false, false, true, true, false, false, 2},
        {3, false, true, false, false, false, true, false, 0},
        {3, false, false, true, true, true, false, false, 2},   // only the first may swallow
        {3, true, false, true, false, false, false, true, 0},   // the megagrav swallows
        {3, true, true, false, true, true, false, false, 2},    // a megagrav without matter
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "result " << f.ergebnis << " mega " << f.zweiterMega);
        Bereich(10000.0);
        CQAreaGrv* e = Koerper(100.0, 100.0);
        CQAreaGrv* a = Koerper(900.0, 900.0, f.zweiterMega ? CQMobGeo::TypMegaGravitator : CQMobGeo::TypPlanet);
        e->SetzeMaterie(f.ersterMaterie);
        a->SetzeMaterie(f.zweiterMaterie);
        reg->ErgebnisGrvGrv(e, a, static_cast<PaarErgebnis>(f.ergebnis));
        EXPECT_EQ(e->IstZerstoert(), f.ersterWeg);
        EXPECT_EQ(a->IstZerstoert(), f.zweiterWeg);
        // An id of 0 stands for nothing swallowed; otherwise the swallowing body holds the id of
        // the other one.
        EXPECT_EQ(e->GibAbsorbiertGrv(), f.ersterSchluckt ? a->GibId() : 0u);
        EXPECT_EQ(a->GibAbsorbiertGrv(), f.zweiterSchluckt ? e->GibId() : 0u);
        EXPECT_EQ(reg->GibEntfernZahl(), f.entfernt);
    }

    // Body and craft: a destroyed craft is alive again with its wreck flag.
    struct FallMbl {
        int32_t ergebnis;
        bool materie;
        bool koerperWeg, getroffen;
        bool kontakt;
    };
    // Only result 3 looks at the body's matter: with it the body notes the craft's id and both
    // stay unharmed, without it the outcome is the same as for 4.
    const FallMbl mblFaelle[] = {
        {1, false, true, false, false}, {2, false, false, true, false}, {3, true, false, false, true},
        {3, false, true, true, false},   {4, false, true, true, false},  {-2, false, false, false, false},
    };
    for (const FallMbl& f : mblFaelle) {
        SCOPED_TRACE(testing::Message() << "body-craft result " << f.ergebnis << " matter " << f.materie);
        Bereich(10000.0);
        CQAreaGrv* e = Koerper(100.0, 100.0);
        CQAreaMbl* g = Craft(900.0, 900.0);
        e->SetzeMaterie(f.materie);
        // The craft starts with both end flags set, so being active afterwards proves that the hit
        // cleared them. With result 1 only the body is destroyed and the craft has to stay
        // inactive.
        g->SetzeExodus(true);
        g->SetzeZerstoert(true);
        reg->ErgebnisGrvMbl(e, g, static_cast<PaarErgebnis>(f.ergebnis));
        EXPECT_EQ(e->IstZerstoert(), f.koerperWeg);
        EXPECT_EQ(g->IstWrack(), f.getroffen);
        EXPECT_EQ(g->IstAktiv(), f.getroffen);  // a hit clears the craft's end flags
        EXPECT_EQ(e->GibAbsorbiertMbl(), f.kontakt ? g->GibId() : 0u);
    }

    // Craft and craft.
    const int32_t mblMbl[][4] = {{1, 1, 0, 0}, {2, 0, 1, 0}, {3, 0, 0, 1}, {4, 1, 1, 0}, {5, 0, 0, 0}};
    for (const auto& f : mblMbl) {
        SCOPED_TRACE(testing::Message() << "craft-craft result " << f[0]);
        Bereich(10000.0);
        CQAreaMbl* e = Craft(100.0, 100.0);
        CQAreaMbl* b = Craft(900.0, 900.0);
        reg->ErgebnisMblMbl(e, b, static_cast<PaarErgebnis>(f[0]));
        EXPECT_EQ(e->IstWrack(), f[1] != 0);
        EXPECT_EQ(b->IstWrack(), f[2] != 0);
        EXPECT_EQ(e->GibGerammt(), f[3] ? b->GibId() : 0u);
        // A craft that is hit turns into a wreck and is not queued for removal, unlike a destroyed
        // body.
        EXPECT_EQ(reg->GibEntfernZahl(), 0);
    }
}

// 40 seeded asteroids in a bouncing field, matter off: gravitation and
// impacts for 3000 frames through the registry's walks.
TEST_F(Kollisionen, VierzigGesaeteKoerperBleibenEndlichUndBeisammen) {
    const double seite = 2500.0;
    Bereich(seite);
    area->SetzRandArt(1);
    Xorshift zufall{12345u};
    const double vMax = 0.01 * area->GibC();
    // Draws like SaeeKoerper but makes asteroids only, so no planet, gravitator or megagrav
    // dominates the field.
    for (int i = 0; i < 40; ++i) {
        const double r = zufall(8.0, 24.0);
        CQAreaGrv* g = Koerper(zufall(30.0, seite - 30.0), zufall(30.0, seite - 30.0), CQMobGeo::TypAsteroid, r);
        const double volumen = 4.0 / 3.0 * kPi * r * r * r;
        g->SetzeMassen(volumen, volumen);
        g->SetzeRichtung(zufall(0.0, 2.0 * kPi));
        g->SetzeStartGeschwindigkeit(zufall(0.0, vMax));
    }
    int64_t kontakte = 0;
    // The walk comes first, so border handling and step work with the speeds it has just changed.
    for (int f = 0; f < 3000; ++f) {
        reg->Kollisionen();
        kontakte += reg->GibKontaktZahl();
        for (CQAreaGrv* g : reg->GibGrvListe()) {
            g->BehandleRand();
            if (g->IstAktiv()) g->Schritt(false);
        }
        for (CQAreaGrv* g : reg->GibGrvListe()) {
            const CQPunkt& p = g->GibPosition();
            // Checked in every frame with an assertion that ends the test, because one non-finite
            // value would spread to the other bodies through gravitation and hide the frame and
            // body where it began.
            ASSERT_TRUE(std::isfinite(p.X()) && std::isfinite(p.Y()) && std::isfinite(g->GibGeschwindigkeit()) &&
                        std::isfinite(g->GibRichtung()))
                << "frame " << f << " body " << g->GibId();
        }
    }
    ASSERT_EQ(reg->GibGrvListe().size(), 40u);
    for (CQAreaGrv* g : reg->GibGrvListe()) {
        EXPECT_TRUE(g->IstAktiv()) << g->GibId();
        EXPECT_GE(g->GibPosition().X(), 0.0);
        EXPECT_LE(g->GibPosition().X(), seite);
        EXPECT_GE(g->GibPosition().Y(), 0.0);
        EXPECT_LE(g->GibPosition().Y(), seite);
    }
    // Without at least one contact the run would have tested gravitation only.
    EXPECT_GT(kontakte, 0);
    EXPECT_EQ(reg->GibEntfernZahl(), 0);
}

// A walk looks a nearby slot's object up once and keeps it; one removed
// between two walks is noticed in the next, and the slot empties.
TEST_F(Kollisionen, NearbySlotObjectRemovedBetweenWalksIsDropped) {
    CQAreaGrv* a = Koerper(5000.0, 5000.0);
    CQAreaGrv* b = Koerper(5100.0, 5000.0);
    CQAreaGrv* fern = Koerper(9000.0, 9000.0);
    // The slots are created before the first walk, and the same object is watched through all
    // three walks. At the start b is 100 away from a and fern about 5657.
    const CQNaheObjekte* nahe = a->ErzeugeNaheObjekte();
    reg->Kollisionen();  // b fills the slot; the farther body finds it there
    ASSERT_EQ(nahe->lNaechsterAsteroid, b->GibId());
    ASSERT_TRUE(reg->EntferneGrv(b->GibId()));
    // The slot is not refilled in the walk that notices the loss: it falls to 0 here, and the
    // farther body enters in the next walk.
    reg->Kollisionen();
    EXPECT_EQ(nahe->lNaechsterAsteroid, 0u);
    reg->Kollisionen();
    EXPECT_EQ(nahe->lNaechsterAsteroid, fern->GibId());
}

namespace {
// A crowded field's state after many frames, ids as list positions, so two
// runs with their own id counters compare.
struct KoerperStand {
    std::vector<double> werte;
    std::vector<int64_t> zahlen;
};

int64_t Stelle(const CQTamerixAreaObj& reg, uint32_t id) {
    int64_t i = 0;
    for (const CQAreaGrv* g : reg.GibGrvListe()) {
        if (g->GibId() == id) return i;
        ++i;
    }
    // Ids missing from the list are mapped below zero so they can't be mistaken for a position.
    // Those under 255 stay distinct, 0 giving -1 and 7 giving -8, down to -255; any other becomes
    // -1000.
    return id < 255 ? -static_cast<int64_t>(id) - 1 : -1000;
}

KoerperStand Stand(const CQTamerixAreaObj& reg) {
    KoerperStand s;
    for (const CQAreaGrv* g : reg.GibGrvListe()) {
        for (double w : {g->GibPosition().X(), g->GibPosition().Y(), g->GibGeschwX(), g->GibGeschwY(),
                         g->GibGeschwindigkeit(), g->GibRichtung(), g->GibGravSummeX(), g->GibGravSummeY(),
                         g->GibRadius(), g->GibMasse()})
            s.werte.push_back(w);
        for (int64_t z : {int64_t{g->IstKontakt()}, int64_t{g->IstAktiv()}, int64_t{g->GibKollision()}})
            s.zahlen.push_back(z);
        const CQNaheObjekte* n = g->GibNaheObjekte();
        // A body without nearby slots adds only its own values, so a run that lacks them where the
        // other has them ends with a different length.
        if (!n) continue;
        for (uint32_t id : {n->lNaechsterAsteroid, n->lNaechsterPlanet, n->lNaechsterGrv}) s.zahlen.push_back(Stelle(reg, id));
        for (double w : {n->dAbstandAsteroid, n->dWinkelAsteroid, n->dAbstandPlanet, n->dWinkelPlanet, n->dAbstandGrv,
                         n->dWinkelGrv})
            s.werte.push_back(w);
        // The number of entries is recorded before the entries themselves, which ties the values
        // that follow to their body.
        s.zahlen.push_back(static_cast<int64_t>(n->GibEintraege().size()));
        for (const NaheEintrag& e : n->GibEintraege()) {
            s.zahlen.push_back(Stelle(reg, e.lId));
            s.zahlen.push_back(e.lHalten);
            s.werte.push_back(e.dAbstand);
            s.werte.push_back(e.dWinkel);
        }
    }
    return s;
}

struct FelderFall {
    // Becomes the suffix of the test name, so it must be unique and consist of letters, digits or
    // underscores.
    const char* name;
    bool materie;
};

class PaarFelder : public Kollisionen, public ::testing::WithParamInterface<FelderFall> {
protected:
    // Sixty bodies of all celestial types, a fragment group among them, in a
    // field where they meet, touch and pull; the state after the frames.
    KoerperStand Lauf(bool felder) {
        const double seite = 1500.0;
        Bereich(seite);
        area->SetzRandArt(1);
        area->SetzMaterie(GetParam().materie);
        reg->SetzePaarFelder(felder);
        Xorshift zufall{4711u};
        const std::vector<CQAreaGrv*> koerper = SaeeKoerper(60, seite, zufall);
        for (int i = 50; i < 53; ++i) koerper[static_cast<size_t>(i)]->SetzeGruppe(7);
        for (int f = 0; f < 400; ++f) {
            reg->Kollisionen();
            kontakte += reg->GibKontaktZahl();
            for (CQAreaGrv* g : reg->GibGrvListe()) {
                g->BehandleRand();
                if (g->IstAktiv()) g->Schritt(false);
            }
            // Contact flags are cleared only after even frames, so walks start both with cleared
            // flags and with flags kept from the frame before. The last frame, 399, is odd, so its
            // flags are still there when the state is recorded.
            if (f % 2 == 0)
                for (CQAreaGrv* g : reg->GibGrvListe()) g->SetzeKontakt(false);
        }
        return Stand(*reg);
    }
    // Sums up over all Lauf calls of one test; gtest builds a new fixture for each parameter, so
    // it starts at 0 there.
    int64_t kontakte = 0;
};

}  // namespace

// The gathered arrays reproduce the body-by-body walk bit for bit: speeds,
// gravity sums, contact switches, nearby slots and entries.
TEST_P(PaarFelder, GleichenDemKoerperweisenLauf) {
    const KoerperStand koerperweise = Lauf(false);
    const KoerperStand gesammelt = Lauf(true);
    // Contacts took pairs to the general routine in both runs.
    EXPECT_GT(kontakte, 0);
    // The sizes have to match before the loops index both lists with one counter. The loops then
    // compare without any tolerance and stop at the first difference, printing its index.
    ASSERT_EQ(gesammelt.zahlen.size(), koerperweise.zahlen.size());
    ASSERT_EQ(gesammelt.werte.size(), koerperweise.werte.size());
    for (size_t i = 0; i < gesammelt.zahlen.size(); ++i) ASSERT_EQ(gesammelt.zahlen[i], koerperweise.zahlen[i]) << i;
    for (size_t i = 0; i < gesammelt.werte.size(); ++i) ASSERT_EQ(gesammelt.werte[i], koerperweise.werte[i]) << i;
}

INSTANTIATE_TEST_SUITE_P(Materie, PaarFelder,
                         ::testing::Values(FelderFall{"OhneMaterie", false}, FelderFall{"MitMaterie", true}),
                         [](const ::testing::TestParamInfo<FelderFall>& i) { return std::string(i.param.name); });

namespace {
class KugelFelder : public Kollisionen {
protected:
    // Twenty bodies of all celestial types and three craft among 400
    // particles and a few balls, in a field where particles fly into bodies,
    // are absorbed and bounce, some at the speed limit; the state of bodies
    // and projectiles after the frames.
    KoerperStand Lauf(bool felder) {
        const double seite = 1200.0;
        Bereich(seite);
        area->SetzRandArt(1);
        reg->SetzePaarFelder(felder);
        // Absorption and bounce draw from the world's ring.
        if (!welt->pZufall) welt->pZufall = new CQZufall;
        // The world outlives Bereich, so its ring is seeded again in each run; otherwise the
        // second run would go on where the first stopped. As absorption and bounce use up draws,
        // both walks must also reach those events in the same order.
        welt->pZufall->Saeen(4711);
        Xorshift zufall{815u};
        const double vMax = 0.01 * area->GibC();
        const std::vector<CQAreaGrv*> koerper = SaeeKoerper(20, seite, zufall);
        // A weightless body pulls nothing and touches nothing.
        Koerper(600.0, 600.0)->SetzeMassen(0.0, 0.0);
        for (int i = 0; i < 3; ++i) Craft(zufall(30.0, seite - 30.0), zufall(30.0, seite - 30.0));
        // The upper bound 19.999 keeps the drawn index at 19 or below, the last of the twenty
        // bodies. The weightless body is not in koerper and is never picked.
        for (int i = 0; i < 400; ++i) {
            // Most start at a body and fly off or through it.
            const CQAreaGrv* bei = koerper[static_cast<size_t>(zufall(0.0, 19.999))];
            // Every fifth particle, 80 of 400, is placed anywhere in the field; the others start
            // within 60 of a body's centre on each axis.
            const bool frei = i % 5 == 0;
            const CQPunkt ort = frei ? CQPunkt(zufall(30.0, seite - 30.0), zufall(30.0, seite - 30.0))
                                     : CQPunkt(bei->GibPosition().X() + zufall(-60.0, 60.0),
                                               bei->GibPosition().Y() + zufall(-60.0, 60.0));
            // Eight particles, i = 0, 50 up to 350, start at the speed limit. All of them are
            // freely placed too, since 50 is a multiple of 5. The rest stay below four times vMax.
            const double v = i % 50 == 0 ? area->GibMaxVg() : zufall(0.0, 4.0 * vMax);
            auto* k = new CQAreaKug(area.get(), 10000 + i % 8, ort, zufall(0.0, 2.0 * kPi), v, -1);
            // One that could not start is not entered and stays its maker's.
            if (!k->IstAktiv()) {
                delete k;
                continue;
            }
            // Reached only by particles that started. It also covers freely placed ones such as i
            // = 35, which then name a body they did not start from.
            if (i % 7 == 0) k->SetzUrsprungId(bei->GibId());
        }
        for (int i = 0; i < 6; ++i) {
            auto* ball = new CQAreaKug(area.get(), 101,
                                       CQPunkt(zufall(30.0, seite - 30.0), zufall(30.0, seite - 30.0)),
                                       zufall(0.0, 2.0 * kPi), zufall(0.0, vMax), -1);
            if (!ball->IstAktiv()) delete ball;
        }
        // Both counters are read after each walk and added up, so they cover all 120 frames.
        for (int f = 0; f < 120; ++f) {
            reg->Kollisionen();
            allgemein += reg->GibKugelAllgemeinZahl();
            kugelPaare += reg->GibKugelPaarZahl();
            for (CQAreaGrv* g : reg->GibGrvListe()) {
                g->BehandleRand();
                if (g->IstAktiv()) g->Schritt(false);
            }
            for (CQAreaKug* k : reg->GibKugListe()) {
                k->BehandleRand();
                if (k->IstAktiv()) k->Schritt(false);
            }
        }
        KoerperStand s = Stand(*reg);
        for (const CQAreaKug* k : reg->GibKugListe()) {
            for (double w : {k->GibPosition().X(), k->GibPosition().Y(), k->GibGeschwX(), k->GibGeschwY(),
                             k->GibGeschwindigkeit(), k->GibRichtung()})
                s.werte.push_back(w);
            // The GibGravImp pointer is reduced to whether it is set, as addresses differ between
            // runs. Inactive projectiles are recorded as well, so an absorption in only one run
            // shows up.
            for (int64_t z : {int64_t{k->IstAktiv()}, int64_t{k->GibLebensdauer()}, int64_t{k->GibFarbe()},
                              int64_t{k->GibGravImp() != nullptr}})
                s.zahlen.push_back(z);
        }
        return s;
    }
    int64_t allgemein = 0;
    int64_t kugelPaare = 0;
};
}  // namespace

// The gathered projectile arrays reproduce the pair-by-pair walk bit for
// bit, and hand only a small share of the pairs to the general routine.
TEST_F(KugelFelder, GleichenDemPaarweisenLauf) {
    const KoerperStand paarweise = Lauf(false);
    const int64_t allePaare = kugelPaare;
    // With the gathered arrays off, every pair goes through the general routine, so the two totals
    // agree.
    EXPECT_EQ(allgemein, allePaare);
    // Lauf only adds to the counters, so they go back to 0 for the second run to be counted alone.
    allgemein = kugelPaare = 0;
    const KoerperStand gesammelt = Lauf(true);
    // The gathered walk must account for exactly as many pairs; a shortcut that dropped some would
    // show here even if the final state happened to agree.
    EXPECT_EQ(kugelPaare, allePaare);
    EXPECT_GT(allgemein, 0);
    // Integer division: with 12345 pairs, fewer than 1234 may reach the general routine.
    EXPECT_LT(allgemein, allePaare / 10);
    // reg now belongs to the gathered run, whose field still exists. Absorbed projectiles stay in
    // the list as inactive, and at least one is required so that the comparison really covers
    // absorption.
    int64_t weg = 0;
    for (const CQAreaKug* k : reg->GibKugListe()) weg += k->IstAktiv() ? 0 : 1;
    EXPECT_GT(weg, 0);  // absorbed
    ASSERT_EQ(gesammelt.zahlen.size(), paarweise.zahlen.size());
    ASSERT_EQ(gesammelt.werte.size(), paarweise.werte.size());
    for (size_t i = 0; i < gesammelt.zahlen.size(); ++i) ASSERT_EQ(gesammelt.zahlen[i], paarweise.zahlen[i]) << i;
    for (size_t i = 0; i < gesammelt.werte.size(); ++i) ASSERT_EQ(gesammelt.werte[i], paarweise.werte[i]) << i;
}
