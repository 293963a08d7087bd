/*
 * Checks how a celestial body gets its outline: one circle, or for larger asteroids three
 * overlapping circles turned into triangles and a closed line of points. Bodies come from the
 * fixture, whose random draws are 0 until Ring sets others, so the shapes can be predicted.
 * WaehleForm picks the kind and builds it, and the tests then read the body's forms and hull
 * circles. Further tests call DreiKreisForm, ErneuereForm and BogenPunkte directly to reach a
 * single stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvForm.h"
#include "physics/CQMobPkL.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

// Returns the form's own list, not a copy, and checks no pointer on the way, so the form must
// exist and hold a list.
const CQPunktFolge& Punkte(const CQMobPkL* form) { return *form->GibListe()->pListe; }

struct Kreis {
    double x, y, r;
};

// Copies the circles out as plain values, so they can be compared after the body is rebuilt. The
// order is kept: index 0 is the main circle, 1 and 2 are the lobes. A body without hull circles
// gives an empty vector.
std::vector<Kreis> Huelle(const CQAreaGrv& g) {
    std::vector<Kreis> k;
    if (!g.GibHuellKreise()) return k;
    for (const CQPunkt* p : Punkte(g.GibHuellKreise())) k.push_back({p->x, p->y, p->dRadius});
    return k;
}

struct WahlFall {
    const char* typName;
    double radius;
    const char* info1;
    int32_t art;
};

class AreaGrvFormWahl : public GrvFeldTest, public ::testing::WithParamInterface<WahlFall> {};

// Every draw 0: a first asteroid outline has three circles.
TEST_P(AreaGrvFormWahl, RundOderDreiKreise) {
    const WahlFall& f = GetParam();
    CQAreaGrv* g = Neu(f.typName, f.radius);
    g->SetzeInfo1(CQString(f.info1));
    // An age other than 0 is set first, so that the 0 expected below can only come from
    // WaehleForm.
    g->SetzeFormAlter(99);
    g->WaehleForm();
    EXPECT_EQ(g->GibForm()->GibArt(), f.art);
    EXPECT_EQ(g->GibFormAlter(), 0u);
    EXPECT_FALSE(g->IstFormNeu());
    if (f.art == CQAreaGrvForm::Rund) {
        ASSERT_EQ(g->GibFormen().size(), 1u);
        ASSERT_EQ(Punkte(g->GibFormen()[0]).size(), 1u);
        // A round form is a single point that carries the body's radius in dRadius; there are no
        // hull circles at all, not an empty list.
        EXPECT_DOUBLE_EQ(Punkte(g->GibFormen()[0])[0]->dRadius, g->GibRadius());
        EXPECT_EQ(g->GibHuellKreise(), nullptr);
    } else {
        // Triangles, then the closed outline whose farthest point lies at the radius.
        ASSERT_EQ(g->GibFormen().size(), 2u);
        EXPECT_EQ(g->GibFormen()[0]->GibListe()->lArt, 3);
        const CQPunktFolge& umriss = Punkte(g->GibFormen()[1]);
        ASSERT_GE(umriss.size(), 3u);
        EXPECT_NEAR(umriss.front()->x, umriss.back()->x, 1e-9);
        EXPECT_NEAR(umriss.front()->y, umriss.back()->y, 1e-9);
        double weitest = 0.0;
        // Distances are taken from the body's origin, so this holds only if the outline was scaled
        // after it was centred there.
        for (const CQPunkt* p : umriss) weitest = std::max(weitest, std::hypot(p->x, p->y));
        EXPECT_NEAR(weitest, g->GibRadius(), 1e-9);
        EXPECT_EQ(Huelle(*g).size(), 3u);
    }
}

// The radius limit lies at 6: 5.9 gives a round asteroid, 6.0 three circles. The info text forces
// the round form in either case of letters, and ASTEROID.SCHROTT is round even at 40.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AreaGrvFormWahl,
    ::testing::Values(WahlFall{"ASTEROID.NORMAL", 40.0, "", CQAreaGrvForm::DreiKreise},
                      WahlFall{"ASTEROID.NORMAL", 40.0, "asteroid(rund)", CQAreaGrvForm::Rund},
                      WahlFall{"ASTEROID.NORMAL", 40.0, "ASTEROID(RUND)", CQAreaGrvForm::Rund},
                      WahlFall{"ASTEROID.NORMAL", 5.9, "", CQAreaGrvForm::Rund},
                      WahlFall{"ASTEROID.NORMAL", 6.0, "", CQAreaGrvForm::DreiKreise},
                      WahlFall{"ASTEROID.SCHROTT", 40.0, "", CQAreaGrvForm::Rund},
                      WahlFall{"PLANET.NORMAL", 100.0, "", CQAreaGrvForm::Rund},
                      WahlFall{"GRAVITATOR.NORMAL", 200.0, "", CQAreaGrvForm::Rund}),
    [](const auto& i) { return FallName(i.param.typName, i.param.radius, i.param.info1); });

TEST_F(GrvFeldTest, GeladenerAsteroidBautDieselbenKreise) {
    for (uint32_t saat : {3u, 17u, 99u}) {
        Ring(saat);
        CQAreaGrv* g = Neu("ASTEROID.NORMAL", 40.0);
        ASSERT_EQ(g->GibForm()->GibArt(), CQAreaGrvForm::DreiKreise);
        const std::vector<Kreis> vorher = Huelle(*g);
        ASSERT_EQ(vorher.size(), 3u);

        CQAreaGrv h;
        CQSpeicherIStream is(RecordVon(*g));
        h.Laden(is);
        // Loading is followed by WaehleForm, which must build the circles from the stored values
        // instead of drawing new ones.
        h.WaehleForm();
        const std::vector<Kreis> nachher = Huelle(h);
        ASSERT_EQ(nachher.size(), 3u);
        // The circles come from the stored values; only the arcs jitter, and
        // they move the centre and the scale a little.
        for (std::size_t i = 0; i < 2; ++i) {
            // Dividing by the main radius cancels the scale: radii 20 and 10 give 0.5, and so do
            // 20.2 and 10.1 after a slightly different scaling.
            EXPECT_NEAR(nachher[i].r / nachher[0].r, vorher[i].r / vorher[0].r, 1e-9) << saat;
        }
        // A distance between centres is unaffected by where the outline was centred, and dividing
        // it by the main radius removes the scale as well.
        const double d01 = std::hypot(vorher[1].x - vorher[0].x, vorher[1].y - vorher[0].y);
        const double n01 = std::hypot(nachher[1].x - nachher[0].x, nachher[1].y - nachher[0].y);
        EXPECT_NEAR(n01 / nachher[0].r, d01 / vorher[0].r, 1e-9) << saat;
    }
}

TEST_F(GrvFeldTest, NeuZeichnenZiehtAusserDemBogenZitternNichts) {
    CQAreaGrv* g = Neu("ASTEROID.NORMAL", 40.0);
    CQAreaGrvForm* f = g->GibForm();
    const double r1 = f->GibRadius1();
    const double a1 = f->GibWinkel1();
    // New draws are queued before the rebuild, so a radius or angle drawn again would differ from
    // the values noted above. The form object must also survive WaehleForm, since f is read
    // afterwards.
    Ring(5);
    g->WaehleForm();
    EXPECT_DOUBLE_EQ(f->GibRadius1(), r1);
    EXPECT_DOUBLE_EQ(f->GibWinkel1(), a1);
}

// Lobe 1 lies inside lobe 2: the lobes do not cross, so the outline is the
// main arc alone, neither mirrored nor centred nor closed.
TEST_F(GrvFeldTest, LappenOhneSchnittBleibenOffen) {
    CQAreaGrv* g = Neu("ASTEROID.NORMAL", 40.0);
    CQAreaGrvForm* f = g->GibForm();
    f->SetzeKreise(0.3, 0.3, 40.0, 40.0, 40.0, 30.0, 10.0);
    // Mirroring is requested so that its absence can be seen: a mirrored lobe would lie below the
    // x axis, but k[1].y stays positive. The main circle at exactly (0, 0) shows that nothing was
    // centred.
    f->SetzeSpiegelung(CQAreaGrvForm::AnXAchse);
    f->DreiKreisForm();
    const std::vector<Kreis> k = Huelle(*g);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_DOUBLE_EQ(k[0].x, 0.0);
    EXPECT_DOUBLE_EQ(k[0].y, 0.0);
    EXPECT_GT(k[1].y, 0.0);
    ASSERT_EQ(g->GibFormen().size(), 2u);
    const CQPunktFolge& umriss = Punkte(g->GibFormen()[1]);
    ASSERT_GE(umriss.size(), 2u);
    EXPECT_GT(std::hypot(umriss.front()->x - umriss.back()->x, umriss.front()->y - umriss.back()->y), 1.0);
}

TEST_F(GrvFeldTest, SpiegelungAnYLegtDieLappenNachLinks) {
    CQAreaGrv* g = Neu("ASTEROID.NORMAL", 40.0);
    g->GibForm()->SetzeSpiegelung(CQAreaGrvForm::AnYAchse);
    g->WaehleForm();
    const std::vector<Kreis> k = Huelle(*g);
    ASSERT_EQ(k.size(), 3u);
    // The lobes are compared with the main circle and not with 0, because centring the outline may
    // move all three circles.
    EXPECT_LT(k[1].x, k[0].x);
    EXPECT_LT(k[2].x, k[0].x);
}

TEST_F(GrvFeldTest, MegagravPunktHatEinAchtelDesRadius) {
    CQAreaGrv* g = Neu("MEGAGRAV.NORMAL");
    ASSERT_EQ(g->GibFormen().size(), 1u);
    EXPECT_DOUBLE_EQ(Punkte(g->GibFormen()[0])[0]->dRadius, g->GibRadius() / 8.0);
}

TEST_F(GrvFeldTest, RundeFormBehaeltIhreListeUndNimmtDenRadius) {
    CQAreaGrv* g = Neu("PLANET.ERDE");
    const CQMobPkL* form = g->GibFormen().at(0);
    g->SetzeRadiusWerte(70.0);
    g->GibForm()->ErneuereForm();
    ASSERT_EQ(g->GibFormen().size(), 1u);
    // The same form object must stay in the list: the new radius is written into its existing
    // point, so pointers to the form remain valid after a change of radius.
    EXPECT_EQ(g->GibFormen()[0], form);
    EXPECT_DOUBLE_EQ(Punkte(form)[0]->dRadius, 70.0);
}

struct BogenFall {
    double a0;
    double a1;
    bool mitEnde;
    std::size_t punkte;
};

class AreaGrvBogen : public GrvFeldTest, public ::testing::WithParamInterface<BogenFall> {};

// n = 2 x span rounded, one more with an end point; the first point lies
// at 1.02 r, the others at 0.95 r (every draw 0).
TEST_P(AreaGrvBogen, PunkteZahlUndAbstaende) {
    const BogenFall& f = GetParam();
    CQAreaGrv* g = Neu("ASTEROID.NORMAL", 40.0);
    const CQPunkt mitte(5.0, 5.0);
    // The end point lies far outside the circle of radius 10 around (5, 5), so it cannot be
    // mistaken for a point of the arc.
    const CQPunkt ende(100.0, 100.0);
    // The caller owns the returned list, hence the unique_ptr. An arc without any span gives null
    // rather than an empty list.
    std::unique_ptr<CQPkListe> bogen(
        g->GibForm()->BogenPunkte(mitte, 10.0, f.a0, f.a1, f.mitEnde ? &ende : nullptr, nullptr));
    if (f.punkte == 0) {
        EXPECT_EQ(bogen, nullptr);
        return;
    }
    ASSERT_NE(bogen, nullptr);
    const CQPunktFolge& p = *bogen->pListe;
    ASSERT_EQ(p.size(), f.punkte);
    // Put in front: the list ends with the first point.
    EXPECT_NEAR(p.back()->Abstand(mitte), 10.2, 1e-9);
    if (f.mitEnde) {
        EXPECT_DOUBLE_EQ(p.front()->x, 100.0);
    } else if (f.punkte > 1) {
        EXPECT_NEAR(p.front()->Abstand(mitte), 9.5, 1e-9);
    }
}

// The span runs from a0 down to a1. From pi to 0 it gives 6.28, so 6 points, or 7 with the end
// point. A span of 0.2 would round to 0 but still gets one point. From 0.5 to 1.0 the difference
// is negative and wraps round the circle: 2 x (6.283 - 0.5) = 11.57, so 12 points.
INSTANTIATE_TEST_SUITE_P(Spannen, AreaGrvBogen,
                         ::testing::Values(BogenFall{kPi, 0.0, false, 6}, BogenFall{kPi, 0.0, true, 7},
                                           BogenFall{0.2, 0.0, false, 1}, BogenFall{1.0, 1.0, false, 0},
                                           BogenFall{0.5, 1.0, false, 12}),
                         [](const auto& i) { return FallName(i.param.a0, i.param.a1, i.param.mitEnde); });

}  // namespace
