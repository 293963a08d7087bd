// The level game's planet generator outline: eight circles, then three
// equipment groups of seven lists on the rim, 120.6 degrees apart.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "defs/CQDefAreaMbl.h"
#include "editions/bahn/CQEditionBahn.h"

namespace {

class BahnGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        RegistriereAlleKlassen();
        SetzeEdition(&bahn);
    }
    void TearDown() override {
        wurzel.LeereKatalog();
        SetzeEdition(nullptr);
    }
    // The one point of a circle list and its radius.
    static const CQPunkt& Mitte(const CQPkListe* liste) { return *liste->pListe->front(); }

    CQEditionBahn bahn;
    CQDefAreaMbl wurzel;
};

// PLANETENGENERATOR_NORM: b = 32, the rings and inner rings by the table,
// the groups at 0, 120.6 and 241.2 degrees, no hull volume, no plant, no
// engine.
TEST_F(BahnGenerator, RingeUndGruppenDesNormalen) {
    wurzel.BaueKatalog();
    const CQDefAreaMbl* d = wurzel.Finde(CQString("PLANETENGENERATOR_NORM"));
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->aUmrisse.size(), 29u);
    EXPECT_EQ(d->GibTyp(), 1034);
    EXPECT_DOUBLE_EQ(d->dAussenRadius, 192.0);
    EXPECT_EQ(d->lHulleTyp, 13);
    EXPECT_EQ(d->lKraftWerkTyp, -1);
    EXPECT_EQ(d->lTreibWerkTyp, -1);
    EXPECT_DOUBLE_EQ(d->dDrehDx, kPi / 180.0);

    const double radien[] = {160.0, 156.8, 163.2, 150.4, 169.6, 129.6, 131.5, 136.8};
    const int stil[] = {3, 3, 3, 3, 3, 2, 2, 2};
    for (std::size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const CQPkListe* l = d->aUmrisse[i];
        EXPECT_EQ(l->lArt, 8);
        ASSERT_EQ(l->pListe->size(), 1u);
        EXPECT_EQ(Mitte(l).x, 0.0);
        EXPECT_NEAR(Mitte(l).dRadius, radien[i], 0.05);
        EXPECT_EQ(l->cFarbe2, 3);
        EXPECT_EQ(l->cStil, stil[i]);
        EXPECT_EQ(l->bEigeneAttribute, 1);
    }
    EXPECT_EQ(d->aUmrisse[0]->cFarbe1, 185);
    EXPECT_EQ(d->aUmrisse[5]->cFarbe1, 253);

    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        const std::size_t erste = 8 + 7 * static_cast<std::size_t>(g);
        // The group's centre disc stands on the rim at the group's angle.
        const CQPunkt& nabe = Mitte(d->aUmrisse[erste + 4]);
        EXPECT_NEAR(std::hypot(nabe.x, nabe.y), 160.0, 1e-9);
        EXPECT_NEAR(WinkelAtan2(nabe.y, nabe.x) / kPi * 180.0, 120.6 * g, 1e-9);
        EXPECT_NEAR(nabe.dRadius, 0.15 * 32.0, 1e-9);
        EXPECT_EQ(d->aUmrisse[erste]->lArt, 3);
        EXPECT_EQ(d->aUmrisse[erste]->pListe->size(), 12u);
        EXPECT_EQ(d->aUmrisse[erste + 6]->pListe->size(), 5u);
        EXPECT_EQ(d->aUmrisse[erste + 3]->cFarbe2, g == 0 ? 224 : 221);
        EXPECT_EQ(d->aUmrisse[erste + 3]->cStil, 0);
    }
}

// An outer radius already above 1.2 r is kept, and every ring scales with
// the larger b.
TEST_F(BahnGenerator, GroessererAussenRadiusBleibt) {
    CQDefAreaMbl def;
    def.dAussenRadius = 250.0;
    CQDefAreaMbl::BaueUmriss(&wurzel, &def, CQString("PG"), CQString("PlaneteGenerator"),
                             CQString("Generator"), CQString("PG"), 160.0);
    ASSERT_EQ(def.aUmrisse.size(), 29u);
    EXPECT_DOUBLE_EQ(def.dAussenRadius, 250.0);
    EXPECT_NEAR(Mitte(def.aUmrisse[2]).dRadius, 160.0 + 9.0, 1e-9);
    EXPECT_NEAR(Mitte(def.aUmrisse[8 + 4]).dRadius, 0.15 * 90.0, 1e-9);
}

// Any other edition keeps the engine's three arms.
TEST_F(BahnGenerator, AndereEditionBehaeltDieArme) {
    SetzeEdition(nullptr);
    wurzel.BaueKatalog();
    const CQDefAreaMbl* d = wurzel.Finde(CQString("PLANETENGENERATOR_MINI"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->aUmrisse.size(), 21u);
}

}  // namespace
