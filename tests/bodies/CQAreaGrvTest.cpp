/*
 * Tests a gravitating body (CQAreaGrv) through its life: built from a type name, driven through
 * its movement phase, landed on by craft, and written to and read from a record. Bodies come from
 * the fixture's Neu, are put into a state by setters, run through BewegungsPhase with a break-up
 * counter passed by address, and are then read back by getters. Construction and phase cases sit
 * in tables; a phase row brings its own build and check functions, so a new case needs no new test
 * body. Effect load and removals are counted in the area's object registry, which the bodies of
 * one test share. The record tests spell out or compare bytes, so the order and width of the
 * stored fields are fixed here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQAreaGrvForm.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQLandung.h"
#include "tests/common/KrachLog.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTyp.h"

namespace {

// ------------------------------------------------------------ construction

struct BauFall {
    const char* name;
    // Handed to Neu as it stands. The part before the dot picks the kind, the part after it either
    // a size word or a catalogue entry.
    const char* typName;
    // 0 means no radius was asked for, so the size comes from the catalogue or from a draw.
    double radius;
    double dichte;
    // 0 asteroid, 1 planet, 2 gravitator, 3 megagravitator; -1 when the name gives no kind, as for
    // "ASTEROID" without a dot.
    int32_t typus;
    // 1 to 4 follow the size words MINMAL, NORMAL, MAXMAL and ZUFALL, 5 stands for a catalogue
    // entry, and 0 stays when the name was not understood.
    int32_t klasse;
    // True for names that cannot be built. Neu still returns a body then, but one marked for
    // exodus.
    bool exodus;
    double rErwartet;  // below 0: not checked
};

class AreaGrvBau : public GrvFeldTest, public ::testing::WithParamInterface<BauFall> {};

// With every draw 0 the random values sit at the lower end of their range.
TEST_P(AreaGrvBau, TypNameGibtArtKlasseUndGroesse) {
    const BauFall& f = GetParam();
    CQAreaGrv* g = Neu(f.typName, f.radius, f.dichte);
    EXPECT_EQ(g->GibTypus(), f.typus);
    EXPECT_EQ(g->GibGroessenKlasse(), f.klasse);
    EXPECT_EQ(g->IstExodus(), f.exodus);
    if (f.rErwartet >= 0.0) {
        EXPECT_DOUBLE_EQ(g->GibRadius(), f.rErwartet);
    }
    // A body in exodus is checked for kind and class only; the rows with unusable names say
    // nothing about its parts or its mass.
    if (!f.exodus) {
        // An assertion that ends the test, because the next lines call through this pointer.
        ASSERT_NE(g->GibEigen(), nullptr);
        EXPECT_EQ(g->GibEigen()->GibDef(), nullptr);  // the record is not kept
        EXPECT_NE(g->GibEigen()->GibZustand(), nullptr);
        EXPECT_GT(g->GibMasse(), 0.0);
        EXPECT_TRUE(g->IstFreiDrehen());
    }
}

// The first field of a row becomes the suffix of the test name, so it has to be unique and made of
// letters, digits or underscores. The two last rows differ in how far the name was read:
// "ASTEROID" yields no kind (-1), while "PLANET.MARS" yields the planet kind 1 and fails only at
// its second part.
INSTANTIATE_TEST_SUITE_P(
    Namen, AreaGrvBau,
    ::testing::Values(
        // The record's radius 20 below 1.5; 1.5 itself goes to the radius
        // setter, which draws the kind's middle radius for it.
        BauFall{"KatalogRadius", "ASTEROID.FELS", 0.0, 0.0, 0, 5, false, 20.0},
        BauFall{"Katalog1p49", "ASTEROID.FELS", 1.49, 0.0, 0, 5, false, 20.0},
        BauFall{"Katalog1p5", "ASTEROID.FELS", 1.5, 0.0, 0, 5, false, 64.0},
        BauFall{"Katalog30", "ASTEROID.FELS", 30.0, 0.0, 0, 5, false, 30.0},
        BauFall{"KatalogZufallEndung", "ASTEROID.KIESEL.ZUFALL", 0.0, 0.0, 0, 5, false, 12.0},
        BauFall{"Normal", "ASTEROID.NORMAL", 0.0, 0.0, 0, 2, false, 48.0},
        BauFall{"Minmal", "PLANET.KLEIN.MINMAL", 0.0, 0.0, 1, 1, false, 64.0},
        BauFall{"Maxmal", "GRAVITATOR.MAXMAL", 0.0, 0.0, 2, 3, false, 320.0},
        BauFall{"PlanetZufall", "PLANET.ZUFALL", 0.0, 0.0, 1, 4, false, 64.0},
        BauFall{"MegaNormal", "MEGAGRAV.NORMAL", 0.0, 0.0, 3, 2, false, 150.0},
        BauFall{"OhnePunkt", "ASTEROID", 10.0, 1.0, -1, 0, true, -1.0},
        BauFall{"Unbekannt", "PLANET.MARS", 10.0, 1.0, 1, 0, true, -1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrvFeldTest, NormalOhneRecordZiehtRadiusUndDichteAusVerschiedenenBereichen) {
    // The density bounds are taken from the settings at run time. With a reference of 100 and a
    // maximum of 300, for example, the density must lie between 50 and 200. The radius bounds 48
    // and 80 are fixed numbers, and 48 is also what the table above expects when every draw is 0.
    const double nrm = E().GibNrmAstGa();
    const double max = E().GibMaxAstGa();
    for (uint32_t saat : {1u, 7u, 42u, 1000u}) {
        // Has to come before Neu, since the draws are made while the body is being built.
        Ring(saat);
        CQAreaGrv* g = Neu("ASTEROID.NORMAL");
        EXPECT_GE(g->GibRadius(), 48.0) << saat;
        EXPECT_LE(g->GibRadius(), 80.0) << saat;
        EXPECT_GE(g->GibDichte(), nrm / 2.0) << saat;
        EXPECT_LE(g->GibDichte(), (nrm + max) / 2.0) << saat;
        EXPECT_GE(g->GibEcken(), 11) << saat;
        EXPECT_LE(g->GibEcken(), 23) << saat;
    }
}

TEST_F(GrvFeldTest, NormalOhneRecordBeiNullZiehungLiegtAnDenUnterenGrenzen) {
    CQAreaGrv* g = Neu("ASTEROID.NORMAL");
    EXPECT_DOUBLE_EQ(g->GibDichte(), E().GibNrmAstGa() / 2.0);
    EXPECT_EQ(g->GibEcken(), 11);
    // Regeneration step of an asteroid and its period plus the id.
    EXPECT_DOUBLE_EQ(g->GibAutoReparatur(), 0.001);
    // The id is added so that bodies built one after the other get different periods: id 12 gives
    // 287, id 13 gives 288.
    EXPECT_EQ(g->GibPeriode(), 275 + static_cast<int32_t>(g->GibId()));
}

TEST_F(GrvFeldTest, SchrottAsteroidHatKeineEcken) {
    CQAreaGrv* g = Neu("ASTEROID.SCHROTT");
    EXPECT_TRUE(g->IstSchrott());
    EXPECT_EQ(g->GibEcken(), 0);
    EXPECT_FALSE(g->IstExodus());
    // Scrap is round.
    EXPECT_EQ(g->GibForm()->GibArt(), CQAreaGrvForm::Rund);
}

TEST_F(GrvFeldTest, KatalogRecordSetztWerteUndTexte) {
    // Both numbers are 0, so radius 64 and density 350 come from the catalogue record.
    CQAreaGrv* g = Neu("PLANET.ERDE", 0.0, 0.0);
    EXPECT_EQ(g->GibTypus(), CQMobGeo::TypPlanet);
    EXPECT_DOUBLE_EQ(g->GibRadius(), 64.0);
    EXPECT_DOUBLE_EQ(g->GibDichte(), 350.0);
    EXPECT_DOUBLE_EQ(g->GibDrehDx(), 0.0);
    EXPECT_DOUBLE_EQ(g->GibTrefferEffekt(), 0.18);
    EXPECT_EQ(g->GibPeriode(), 200 + static_cast<int32_t>(g->GibId()));
    EXPECT_EQ(g->GibLayer(), 1101);
    EXPECT_EQ(g->GibInfo1(), CQString("Planet"));
    // A density of at least the reference density is taken as given.
    CQAreaGrv* h = Neu("PLANET.ERDE", 0.0, 500.0);
    EXPECT_DOUBLE_EQ(h->GibDichte(), 500.0);
}

TEST_F(GrvFeldTest, MateriSchalterFolgtDemDerArea) {
    // The body takes the area's switch while it is built, so the switch is set before each Neu.
    area->SetzMaterie(false);
    EXPECT_FALSE(Neu("ASTEROID.FELS")->IstMaterieSchalter());
    area->SetzMaterie(true);
    EXPECT_TRUE(Neu("ASTEROID.FELS")->IstMaterieSchalter());
}

// ------------------------------------------------------------ movement phase

// What one movement phase does with a body prepared by the case.
struct PhasenFall {
    const char* name;
    // Passed to the movement phase as its pause flag. A paused phase still deals with destruction,
    // exodusion and collapse but leaves the requests standing.
    bool pausiert;
    // Takes the fixture as an argument because the table is made before any fixture object exists.
    std::function<CQAreaGrv*(GrvFeldTest&)> bau;
    std::function<void(const CQAreaGrv&)> pruefe;
};

// The using declarations make the two helpers public here, so that the free functions and lambdas
// of the table can call them.
class AreaGrvPhase : public GrvFeldTest, public ::testing::WithParamInterface<PhasenFall> {
public:
    using GrvFeldTest::Altere;
    using GrvFeldTest::Neu;
};

TEST_P(AreaGrvPhase, Anfragen) {
    const PhasenFall& f = GetParam();
    CQAreaGrv* g = f.bau(*this);
    const bool pause = f.pausiert;
    // The phase counts the frame's break-ups in this variable; each case starts a frame of its own
    // with 0.
    uint32_t zerfall = 0;
    g->BewegungsPhase(pause, &zerfall);
    f.pruefe(*g);
}

// The cast holds only because Anfragen passes its own AreaGrvPhase object. Calling this with
// another fixture derived from GrvFeldTest would be undefined behaviour.
CQAreaGrv* Alt(GrvFeldTest& t, const char* typName) {
    auto& p = static_cast<AreaGrvPhase&>(t);
    CQAreaGrv* g = p.Neu(typName);
    // Makes the body old enough for its movement phase to serve requests.
    AreaGrvPhase::Altere(g);
    return g;
}

// A gravitator of radius 200 whose surface gravity G m / R^2 reaches c.
CQAreaGrv* DichterGravitator(GrvFeldTest& t) {
    CQAreaGrv* g = Alt(t, "GRAVITATOR.SONNE");
    g->SetzeMassen(2.0e12, 2.0e12);
    g->BerechneGammaFaktor(0.0);
    return g;
}

// Rows named "XVorY" set two requests and run a single phase: the first must be gone and the
// second still standing, so one phase serves only one of the pair. Read together they give the
// order own implosion, swallowing, explosion, gravitational energy. A change to that order shows
// up in the row for the two neighbours concerned.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AreaGrvPhase,
    ::testing::Values(
        PhasenFall{"PauseZerlegtZerstoerte", true,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "ASTEROID.FELS");
                       // The phase uses up this flag and turns it into exodus, which is why the
                       // check wants the one false and the other true.
                       g->SetzeZerstoert(true);
                       return g;
                   },
                   [](const CQAreaGrv& g) {
                       EXPECT_FALSE(g.IstZerstoert());
                       EXPECT_TRUE(g.IstExodus());
                   }},
        PhasenFall{"PauseExodusion", true,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "ASTEROID.FELS");
                       g->SetzeExodusion(true);
                       return g;
                   },
                   [](const CQAreaGrv& g) {
                       EXPECT_FALSE(g.IstExodusion());
                       EXPECT_TRUE(g.IstExodus());
                   }},
        PhasenFall{"PauseKollaps", true, DichterGravitator,
                   [](const CQAreaGrv& g) { EXPECT_EQ(g.GibTypus(), CQMobGeo::TypMegaGravitator); }},
        PhasenFall{"PauseLaesstAnfragenStehen", true,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "ASTEROID.FELS");
                       g->SetzeImplosionsAnfrage(true);
                       g->SetzeGravEnergieAnfrage(true);
                       // No body with this id is built. An unpaused phase would clear it to 0, as
                       // FusionOhnePartnerLoeschtId shows, so finding 999 afterwards proves that
                       // fusion was not tried during the pause.
                       g->SetzeFusionId(999);
                       return g;
                   },
                   [](const CQAreaGrv& g) {
                       EXPECT_TRUE(g.IstImplosionsAnfrage());
                       EXPECT_TRUE(g.IstGravEnergieAnfrage());
                       EXPECT_EQ(g.GibFusionId(), 999);
                   }},
        PhasenFall{"ImplosionVorExplosion", false,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "ASTEROID.FELS");
                       g->SetzeImplosionsAnfrage(true);
                       g->SetzeExplosionsAnfrage(true);
                       return g;
                   },
                   [](const CQAreaGrv& g) {
                       EXPECT_FALSE(g.IstImplosionsAnfrage());
                       EXPECT_TRUE(g.IstExplosionsAnfrage());
                   }},
        // A swallowed ball's implosion waits behind the body's own and goes
        // before an explosion.
        PhasenFall{"ImplosionVorSchlucken", false,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "MEGAGRAV.NORMAL");
                       g->SetzeImplosionsAnfrage(true);
                       g->SetzeSchluckAnfrage(true);
                       return g;
                   },
                   [](const CQAreaGrv& g) {
                       EXPECT_FALSE(g.IstImplosionsAnfrage());
                       EXPECT_TRUE(g.IstSchluckAnfrage());
                   }},
        PhasenFall{"SchluckenVorExplosion", false,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "MEGAGRAV.NORMAL");
                       g->SetzeSchluckAnfrage(true);
                       g->SetzeExplosionsAnfrage(true);
                       return g;
                   },
                   [](const CQAreaGrv& g) {
                       EXPECT_FALSE(g.IstSchluckAnfrage());
                       EXPECT_TRUE(g.IstExplosionsAnfrage());
                   }},
        PhasenFall{"PauseLaesstSchluckenStehen", true,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "MEGAGRAV.NORMAL");
                       g->SetzeSchluckAnfrage(true);
                       return g;
                   },
                   [](const CQAreaGrv& g) { EXPECT_TRUE(g.IstSchluckAnfrage()); }},
        // Clearing the collision state (an impact of bodies in the same frame)
        // leaves it standing.
        PhasenFall{"KollisionsZustandLaesstSchluckenStehen", true,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "MEGAGRAV.NORMAL");
                       g->SetzeSchluckAnfrage(true);
                       // Called after the request is set, otherwise there would be nothing to
                       // lose. The phase then runs paused so that it does not serve the request
                       // itself; a missing request could then only come from this call.
                       g->LoescheKollisionsZustand();
                       return g;
                   },
                   [](const CQAreaGrv& g) { EXPECT_TRUE(g.IstSchluckAnfrage()); }},
        PhasenFall{"ExplosionVorGravEnergie", false,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "ASTEROID.FELS");
                       g->SetzeExplosionsAnfrage(true);
                       g->SetzeGravEnergieAnfrage(true);
                       return g;
                   },
                   [](const CQAreaGrv& g) {
                       EXPECT_FALSE(g.IstExplosionsAnfrage());
                       EXPECT_TRUE(g.IstGravEnergieAnfrage());
                   }},
        PhasenFall{"FusionOhnePartnerLoeschtId", false,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "ASTEROID.FELS");
                       g->SetzeFusionId(999);
                       // Set along with the fusion id to show that a failed fusion clears both,
                       // not just the id it looked up.
                       g->SetzeAustauschMblId(998);
                       return g;
                   },
                   [](const CQAreaGrv& g) {
                       EXPECT_EQ(g.GibFusionId(), 0);
                       EXPECT_EQ(g.GibAustauschMblId(), 0);
                   }},
        PhasenFall{"GravitatorKollabiertInRuhe", false, DichterGravitator,
                   [](const CQAreaGrv& g) {
                       EXPECT_EQ(g.GibTypus(), CQMobGeo::TypMegaGravitator);
                       // The collapse leaves half the mass: the 2.0e12 set in DichterGravitator
                       // becomes 1.0e12.
                       EXPECT_DOUBLE_EQ(g.GibMasse(), 1.0e12);
                       EXPECT_DOUBLE_EQ(g.GibDichteAnteil(), 0.0);
                       EXPECT_DOUBLE_EQ(g.GibDrehDx(), 0.0);
                   }},
        PhasenFall{"AsteroidInRuheKollabiertNie", false,
                   [](GrvFeldTest& t) {
                       CQAreaGrv* g = Alt(t, "ASTEROID.FELS");
                       // The same masses that make the gravitator collapse; here the kind must
                       // stay asteroid.
                       g->SetzeMassen(2.0e12, 2.0e12);
                       return g;
                   },
                   [](const CQAreaGrv& g) { EXPECT_EQ(g.GibTypus(), CQMobGeo::TypAsteroid); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrvFeldTest, KollapsRadiusAusGUndC) {
    area->SetzMaterie(false);
    CQAreaGrv* g = Neu("GRAVITATOR.SONNE");
    const double m = 2.0e12;
    g->SetzeMassen(m, m);
    g->BerechneGammaFaktor(0.0);
    // Gives the body a trail, so that the null pointer expected after the phase shows that the
    // collapse removed it.
    g->ErzeugeGeoSpur();
    const bool pause = true;
    uint32_t zerfall = 0;
    g->BewegungsPhase(pause, &zerfall);
    ASSERT_EQ(g->GibTypus(), CQMobGeo::TypMegaGravitator);
    EXPECT_EQ(g->GibGeoSpur(), nullptr);
    EXPECT_EQ(g->GibZeit1(), 25);  // highlighted
    const double gk = area->GibGravKonstante();
    const double c = area->GibC();
    // The first term is the radius at which G m / R^2 equals c, the second is G m / c^2, and the
    // smaller one counts. With c = 10 and G m = 500 they are about 7.07 and 5, so the radius is 5.
    // The two meet at G m = c^3. Here m is the mass set before the phase, not what the collapse
    // leaves.
    EXPECT_NEAR(g->GibRadius(), std::min(std::sqrt(gk * m / c), gk * m / (c * c)), 1e-9);
    // Raised by the collapse itself and still standing because this phase runs paused.
    EXPECT_TRUE(g->IstExplosionsAnfrage());
}

TEST_F(GrvFeldTest, BruchZaehlerLaeuftUeber) {
    CQAreaGrv* g = Neu("ASTEROID.FELS");
    g->SetzeZerstoert(true);
    const bool pause = false;
    // The largest 32-bit value. Adding one wraps an unsigned counter to 0 by definition, and that
    // 0 is then used as the strength of the break-up.
    uint32_t zerfall = 4294967295u;
    g->BewegungsPhase(pause, &zerfall);
    EXPECT_EQ(zerfall, 0u);
    EXPECT_TRUE(g->IstExodus());
    // The break-up of strength 0 raises the load to 1, the dissolving that
    // follows it in the same phase to 2.
    EXPECT_EQ(area->HolAreaObj()->GibEffektLast(), 2);
    // The count of the frame is the strength of the event.
    CQAreaGrv* h = Neu("ASTEROID.FELS");
    h->SetzeZerstoert(true);
    zerfall = 19;
    h->BewegungsPhase(pause, &zerfall);
    EXPECT_EQ(zerfall, 20u);
    // The load stood at 2. Strength 20 lifts it straight to 20, and the dissolving that follows
    // adds nothing, since a load that high is no longer raised.
    EXPECT_EQ(area->HolAreaObj()->GibEffektLast(), 20);
}

TEST_F(GrvFeldTest, DreiZerschosseneAsteroidenEinesFramesDerDritteLoestSichAuf) {
    area->SetzStosszahlAsteroid(1.0);
    CQTamerixAreaObj* reg = area->HolAreaObj();
    CQAreaGrv* grv[3];
    for (CQAreaGrv*& g : grv) {
        g = Neu("ASTEROID.FELS");
        g->SetzeTypus(CQMobGeo::TypAsteroid);
        Altere(g);
        // Below zero already, so the single weak hit added next is enough to finish the body.
        g->SetzeZustand(-0.1);
        auto* kug = new CQAreaKug(area.get(), 101, g->GibPosition(), 0.0, 0.0, -1);
        kug->AddStossEnergie(1.0);
        // The hit list takes only the id, so the phase has to find the ball again by that id.
        g->AddTreffer(kug->GibId());
    }
    // Read after the bodies and balls are built, so that the comparison below covers the three
    // phases alone.
    const int32_t vorher = reg->GibEntfernZahl();
    const bool pause = false;
    // One counter for all three bodies, as within one frame. It is how the third body learns that
    // two others broke up before it; a fresh 0 for each would break up all three.
    uint32_t zerfall = 0;
    for (CQAreaGrv* g : grv) g->BewegungsPhase(pause, &zerfall);
    EXPECT_TRUE(grv[0]->IstZerstoert());
    EXPECT_TRUE(grv[1]->IstZerstoert());
    EXPECT_FALSE(grv[2]->IstZerstoert());
    EXPECT_TRUE(grv[2]->IstExodusion());
    EXPECT_EQ(reg->GibEntfernZahl() - vorher, 2);
    for (CQAreaGrv* g : grv) {
        // The number of hits outlives the list: the phase drops the list but keeps the count at 1.
        EXPECT_EQ(g->GibTrefferZahl(), 1);
        EXPECT_EQ(g->GibTrefferListe(), nullptr);
    }
}

// A body shot to pieces by a craft's projectile plays "DoppelKlick"; one
// hit by a projectile nobody fired plays nothing.
TEST_F(GrvFeldTest, VonFahrzeugZerschossenKlingtDoppelKlick) {
    area->SetzStosszahlAsteroid(1.0);
    // Installed before the first hit, so that the log holds the sounds of both passes.
    KrachLog* krach = SetzeKrachLog(welt.get());
    auto* schuetze = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
    // The ball will carry only the craft's id, so the craft must be found in the registry under it
    // for the hit to be credited.
    ASSERT_EQ(area->HolAreaObj()->FindeMbl(schuetze->GibId()), schuetze);
    const bool pause = false;
    uint32_t zerfall = 0;
    // 0 stands for no shooter and is never written to the ball. Both passes are otherwise alike,
    // so the one "DoppelKlick" counted at the end comes from the craft's shot.
    for (const uint32_t urheber : {0u, schuetze->GibId()}) {
        CQAreaGrv* g = Neu("ASTEROID.FELS");
        g->SetzeTypus(CQMobGeo::TypAsteroid);
        Altere(g);
        g->SetzeZustand(-0.1);
        auto* kug = new CQAreaKug(area.get(), 101, g->GibPosition(), 0.0, 0.0, -1);
        kug->AddStossEnergie(1.0);
        if (urheber != 0) kug->SetzUrsprungId(urheber);
        g->AddTreffer(kug->GibId());
        g->BewegungsPhase(pause, &zerfall);
        // Makes sure the body was really shot to pieces in both passes; otherwise the silent pass
        // could be silent just because the body survived.
        ASSERT_LT(g->GibZustand(), 0.015);
    }
    // The hits themselves sound as well ("EinschlagGrv").
    EXPECT_EQ(std::count(krach->namen.begin(), krach->namen.end(), "DoppelKlick"), 1);
}

TEST_F(GrvFeldTest, EffektLastSteigtBisSieben) {
    CQTamerixAreaObj* reg = area->HolAreaObj();
    CQAreaGrv* g = Neu("ASTEROID.FELS");
    // The load becomes the strength if that is higher, otherwise it grows by one: 0 with strength
    // 3 gives 3, then strength 1 gives 4, then strength 9 gives 9. Once it stands at 9 even
    // strength 12 changes nothing.
    g->ErhoeheEffektLast(3);
    EXPECT_EQ(reg->GibEffektLast(), 3);
    g->ErhoeheEffektLast(1);
    EXPECT_EQ(reg->GibEffektLast(), 4);
    g->ErhoeheEffektLast(9);
    EXPECT_EQ(reg->GibEffektLast(), 9);
    g->ErhoeheEffektLast(12);
    EXPECT_EQ(reg->GibEffektLast(), 9);
}

// ------------------------------------------------------------ landing

TEST_F(GrvFeldTest, TankerLandenNieAbhebenUnbekannterAendertNichts) {
    TrageTypEin(*area, "TANKER", 0);
    TrageTypEin(*area, "MOBIL", 0);
    CQAreaGrv* g = Neu("PLANET.ERDE");
    auto* tanker = new CQAreaMbl(area.get(), 1, CQString("TANKER"));
    tanker->SetzeTypus(1015);
    EXPECT_FALSE(g->Landung(tanker, false));
    // The second argument is true for taking off and false for landing. A tanker is refused both
    // ways, and no landing object is made for it.
    EXPECT_FALSE(g->Landung(tanker, true));
    EXPECT_EQ(g->GibLandung(), nullptr);
    EXPECT_FALSE(g->Landung(nullptr, false));

    auto* mbl = new CQAreaMbl(area.get(), 1, CQString("MOBIL"));
    mbl->SetzeTypus(1001);
    // Taking off without having landed counts as success but must not create the landing object;
    // only the landing below does that.
    EXPECT_TRUE(g->Landung(mbl, true));
    EXPECT_EQ(g->GibLandung(), nullptr);
    EXPECT_TRUE(g->Landung(mbl, false));
    ASSERT_NE(g->GibLandung(), nullptr);
    EXPECT_EQ(g->GibLandung()->GibBesitzer(), g);
    auto* fremd = new CQAreaMbl(area.get(), 1, CQString("MOBIL"));
    // A craft that is not in the list may take off too, and the entry of the craft that did land
    // must stay, hence the size of 1.
    EXPECT_TRUE(g->Landung(fremd, true));
    ASSERT_NE(g->GibLandung()->GibListe(), nullptr);
    EXPECT_EQ(g->GibLandung()->GibListe()->size(), 1u);
    // Any value other than 0 will do; it lets the check below see that taking off resets the
    // distance.
    mbl->dLandeAbstand = 5.0;
    EXPECT_TRUE(g->Landung(mbl, true));
    // The list becomes empty but the landing object itself stays with the body.
    EXPECT_TRUE(g->GibLandung()->GibListe()->empty());
    EXPECT_DOUBLE_EQ(mbl->dLandeAbstand, 0.0);
    EXPECT_EQ(mbl->GibGelandetAuf(), 0);
}

// ------------------------------------------------------------ records

Bytes Real(double d) {
    Bytes b(8);
    std::memcpy(b.data(), &d, 8);
    return b;
}

TEST(AreaGrvRecord, EigeneFelderNachDemMobileTeil) {
    CQAreaGrv g;
    EXPECT_EQ(g.GibKlassenName(), "CQAreaGrv");
    g.SetzeDichteWert(2.5);
    g.SetzeFusionId(7);
    g.SetzeAustauschMblId(-3);
    g.SetzeGroessenKlasse(5);
    g.SetzeEcken(13);
    g.SetzePeriodeDirekt(400);
    g.SetzeFragmentGeneration(2);
    // The largest unsigned value, chosen because reading it back as a signed number would give -1.
    g.SetzeFormAlter(4294967295u);
    g.SetzeMaterieAustausch(true);
    g.SetzEreignisJetzt(true);
    // The four leading zeros stand for the owned objects, which a body built without an area does
    // not have. Two reals, six integers, the four bytes of the form age and two single-byte
    // switches follow, 62 bytes in all. A field added, dropped or moved in the record has to be
    // changed here and in the death test below.
    const Bytes eigen = Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(0), Real(2.5), Real(0.0), Ganz(7), Ganz(-3),
                               Ganz(5), Ganz(13), Ganz(400), Ganz(2), {0xFF, 0xFF, 0xFF, 0xFF}, {1}, {1}});
    const Bytes record = RecordVon(g);
    // Without enough bytes the iterator arithmetic on the next line would reach in front of the
    // record.
    ASSERT_GT(record.size(), eigen.size());
    // Only the tail is compared, since the mobile part written before it is of no interest here.
    EXPECT_EQ(Bytes(record.end() - static_cast<std::ptrdiff_t>(eigen.size()), record.end()), eigen);

    CQAreaGrv h;
    CQSpeicherIStream is(record);
    h.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(h.GibFormAlter(), 4294967295u);
    // Writing the loaded body again compares the mobile part as well, which the check of the tail
    // left out.
    EXPECT_EQ(RecordVon(h), record);
}

// The record does not carry a swallow request.
TEST(AreaGrvRecord, SchluckAnfrageNichtImRecord) {
    CQAreaGrv g;
    const Bytes ohne = RecordVon(g);
    g.SetzeSchluckAnfrage(true);
    EXPECT_EQ(RecordVon(g), ohne);
}

TEST(AreaGrvRecord, FormRecordSiebenRealsUndZweiGanze) {
    CQAreaGrvForm f;
    EXPECT_EQ(f.GibKlassenName(), "CQAreaGrvForm");
    f.SetzeKreise(1.0, 2.0, 0.5, 0.25, 1.0, 0.75, 0.5);
    f.SetzeSpiegelung(2);
    // The seven reals keep the order of the SetzeKreise arguments: the sixth, 0.75, is what
    // GibRadius1 returns after loading. The mirroring follows as the first of the two integers.
    const Bytes erwartet = Folge({Real(1.0), Real(2.0), Real(0.5), Real(0.25), Real(1.0), Real(0.75), Real(0.5),
                                  Ganz(2), Ganz(0)});
    EXPECT_EQ(RecordVon(f), erwartet);
    CQAreaGrvForm g;
    CQSpeicherIStream is(erwartet);
    g.Laden(is);
    EXPECT_DOUBLE_EQ(g.GibRadius1(), 0.75);
    EXPECT_EQ(g.GibSpiegelung(), 2);
}

TEST(AreaGrvRecord, EigenRecordZaehlerUndZweiObjekte) {
    CQAreaGrvEigen e;
    EXPECT_EQ(e.GibKlassenName(), "CQAreaGrvEigen");
    e.SetzeRocheZaehler(3);
    e.SetzeAuswurfZaehler(1);
    // The two counters, then a 0 for each of the two objects not held.
    const Bytes erwartet = Folge({Ganz(3), Ganz(1), Ganz(0), Ganz(0)});
    EXPECT_EQ(RecordVon(e), erwartet);
    CQAreaGrvEigen f;
    CQSpeicherIStream is(erwartet);
    f.Laden(is);
    EXPECT_EQ(f.GibRocheZaehler(), 3);
    EXPECT_EQ(f.GibAuswurfZaehler(), 1);
    // These 16 bytes carry no limits, so the 48.0 must come from the object itself and survive the
    // loading.
    EXPECT_DOUBLE_EQ(f.GibGrenzen().dPlanetS, 48.0);
}

TEST_F(GrvFeldTest, GebauterKoerperRundReiseByteGleich) {
    // Moves the draws away from 0, so that the bodies carry values other than the lower ends of
    // their ranges.
    Ring(11);
    TrageTypEin(*area, "MOBIL", 0);
    for (const char* typ : {"ASTEROID.NORMAL", "PLANET.ERDE", "GRAVITATOR.SONNE", "ASTEROID.SCHROTT"}) {
        CQAreaGrv* g = Neu(typ);
        auto* mbl = new CQAreaMbl(area.get(), 1, CQString("MOBIL"));
        mbl->SetzeTypus(1001);
        // Makes the landing object, so that the record holds this owned part as well.
        g->Landung(mbl, false);
        const Bytes record = RecordVon(*g);
        CQAreaGrv h;
        CQSpeicherIStream is(record);
        h.Laden(is);
        EXPECT_FALSE(is.Fail()) << typ;
        EXPECT_EQ(RecordVon(h), record) << typ;
        ASSERT_NE(h.GibForm(), nullptr);
        // Back pointers cannot come from the record; loading has to point each part at the body
        // that now owns it, here h and not g.
        EXPECT_EQ(h.GibForm()->GibKoerper(), &h);
        EXPECT_EQ(h.GibEigen()->GibKoerper(), &h);
        EXPECT_EQ(h.GibLandung()->GibBesitzer(), &h);
        // A second load reads into the parts held.
        const CQAreaGrvForm* form = h.GibForm();
        CQSpeicherIStream nochmal(record);
        h.Laden(nochmal);
        // The same address as before: a second load fills the existing form instead of replacing
        // it, so pointers to it stay valid.
        EXPECT_EQ(h.GibForm(), form);
    }
}

// Googletest runs suites whose names end in DeathTest before the others.
TEST(AreaGrvRecordDeathTest, UnbekannterKlassenNameEndetMit1002) {
    // With the known classes registered, it is the invented name that makes the loading fail.
    RegistriereAlleKlassen();
    CQAreaGrv g;
    Bytes record = RecordVon(g);
    // The four owned objects are the first items after the mobile part.
    const std::size_t eigen = 4 * 4 + 2 * 8 + 6 * 4 + 4 + 2;
    Bytes kaputt(record.begin(), record.end() - static_cast<std::ptrdiff_t>(eigen));
    // A 1 announces an object, where a missing one has 0, and the name of its class follows.
    Haenge(kaputt, Folge({Ganz(1), Text("CQUnbekannt")}));
    // The statement runs in a child process, so ending the program does not end the test run. The
    // parent sees only the low eight bits of the exit code, which for 1002 are 234.
    EXPECT_EXIT(
        {
            CQAreaGrv h;
            CQSpeicherIStream is(kaputt);
            h.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

}  // namespace
