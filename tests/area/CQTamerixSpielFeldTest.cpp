/*
 * Checks the play field: its view geometry, the mapping between field and screen points, the load
 * factor, the zoom limits and the frame counter. The fixture sets up a windowless world in SetUp,
 * and its helpers then build areas on that world, so a test body can start from a finished area. A
 * bare CQTamerixSpielFeld gets frame period and frame number as arguments of MessLast, while an
 * area's MessLast takes both from the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// A world without window in a fresh data folder, and fields on it.
class SpielFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
    }
    // Field 0..2000 x 0..1500 on an 800 x 600 screen at (10, 20).
    std::unique_ptr<CQTamerixArea> Area(double massstab) {
        return NeueArea(massstab, P(2000, 1500), P(10, 20), P(800, 600));
    }
    // A level's area, which runs.
    std::unique_ptr<CQTamerixArea> LevelArea() {
        return NeueLevelArea(P(1000, 1000), kUrsprung, P(500, 500), 1.0, false);
    }
};

}  // namespace

TEST_F(SpielFeld, GeometrieZeigtDasFeldUmSeineMitte) {
    // 0.1 is below the zoom at which the field fits (0.4) and is raised.
    auto area = Area(0.1);
    // Both axes give the same lower limit here: 800 / 2000 and 600 / 1500 are 0.4. At that zoom
    // the view is exactly as large as the field, so the view corner further down is 0.
    EXPECT_DOUBLE_EQ(area->GibMinMassstab(), 0.4);
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 0.4);
    EXPECT_DOUBLE_EQ(area->GibFeldMitte().X(), 1000.0);
    EXPECT_DOUBLE_EQ(area->GibMitte().Y(), 750.0);
    EXPECT_DOUBLE_EQ(area->GibSichtGroesse().X(), 2000.0);
    EXPECT_DOUBLE_EQ(area->GibSichtEcke().Y(), 0.0);
    EXPECT_DOUBLE_EQ(area->GibFeldDiagonale(), 2500.0);
    EXPECT_TRUE(area->IstAktiv());
    EXPECT_NE(area->HolLevelFertig(), nullptr);
    ASSERT_NE(area->HolAreaObj(), nullptr);
    EXPECT_EQ(area->HolAreaObj()->HolArea(), area.get());
    EXPECT_EQ(area->HolAreaObj()->HolAreaMobil(), nullptr);

    // Without a world: the defaults, no parts.
    CQTamerixArea ohne(nullptr, true, 2.0, P(5, 5), P(100, 100), P(0, 0), P(50, 50), CQString());
    // The zoom 2.0 passed to the constructor is not taken over when there is no world.
    EXPECT_DOUBLE_EQ(ohne.GibMassstab(), 1.0);
    EXPECT_FALSE(ohne.IstAktiv());
    EXPECT_EQ(ohne.HolLevelFertig(), nullptr);
    EXPECT_EQ(ohne.HolAreaObj(), nullptr);
    EXPECT_EQ(ohne.GibKlassenName(), "CQTamerixArea");
}

TEST_F(SpielFeld, FeldZuBildUndZurueck) {
    auto area = Area(0.5);  // view corner (200, 150)
    CQPunkt p(1000.0, 750.0);
    p.SetzeRadius(30.0);
    area->FeldZuBild(p);
    // X is 10 + (1000 - 200) * 0.5 = 410 and Y is 20 + (750 - 150) * 0.5 = 320. The radius is
    // scaled by the zoom but not shifted, so 30 becomes 15.
    EXPECT_DOUBLE_EQ(p.X(), 410.0);
    EXPECT_DOUBLE_EQ(p.Y(), 320.0);
    EXPECT_EQ(p.IntX(), 410);
    EXPECT_DOUBLE_EQ(p.dRadius, 15.0);

    const CQPunkt ecke = area->FeldZuBildKopie(P(200.5, 150.0));
    // Half a field unit right of the view corner is a quarter pixel: 10 + 0.5 * 0.5. The fraction
    // has to survive the mapping.
    EXPECT_DOUBLE_EQ(ecke.X(), 10.25);
    EXPECT_EQ(ecke.IntY(), 20);

    const CQPunkt zurueck = area->BildZuFeldKopie(P(410.0, 20.0));
    // The way back divides by the zoom before adding the view corner: (410 - 10) / 0.5 + 200 =
    // 1000.
    EXPECT_DOUBLE_EQ(zurueck.X(), 1000.0);
    EXPECT_DOUBLE_EQ(zurueck.Y(), 150.0);
}

struct LastFall {
    int32_t schlupf;
    double periode;
    double faktor;
};
class MessLast : public ::testing::TestWithParam<LastFall> {};

TEST_P(MessLast, LastFaktorAusDemSchlupf) {
    CQTamerixSpielFeld feld;
    feld.MessLast(GetParam().schlupf, GetParam().periode, 1);
    EXPECT_NEAR(feld.GibLastFaktor(), GetParam().faktor, 1e-4);
    // The level keeps the raw slack, even where the factor is clamped, as for -40 and 500.
    EXPECT_EQ(feld.GibLastStufe(), GetParam().schlupf);
}
// Between the limits the factor is the root of slack over period: 30 / 40 gives 0.8660 and 11 / 40
// gives 0.5244. A ratio of 0.9 already counts as full, although its root would be 0.9487. The
// lower limit 0.5 also catches negative slack and a period of 0, which must not be divided by.
INSTANTIATE_TEST_SUITE_P(
    Periode40, MessLast,
    ::testing::Values(LastFall{40, 40.0, 1.0}, LastFall{36, 40.0, 1.0}, LastFall{30, 40.0, 0.8660},
                      LastFall{11, 40.0, 0.5244}, LastFall{10, 40.0, 0.5}, LastFall{-40, 40.0, 0.5},
                      LastFall{500, 40.0, 1.0}, LastFall{40, 0.0, 0.5}),
    [](const auto& i) { return FallName(i.param.schlupf, i.param.periode); });

TEST_F(SpielFeld, LastMittelAlle25WeltFrames) {
    CQTamerixSpielFeld feld;
    // 24 measurements leave the mean at its starting value 1.0; frame 25 is the first to publish a
    // new one.
    for (uint32_t frame = 1; frame <= 24; ++frame) feld.MessLast(10, 40.0, frame);
    EXPECT_DOUBLE_EQ(feld.GibLastMittel(), 1.0);
    feld.MessLast(10, 40.0, 25);
    EXPECT_DOUBLE_EQ(feld.GibLastMittel(), 0.5);
    EXPECT_DOUBLE_EQ(feld.GibLastMinimum(), 0.5);
    // The second window starts afresh: its mean is 1.0 and not a mixture with the first 25 frames.
    // The minimum spans both windows and stays 0.5.
    for (uint32_t frame = 26; frame <= 50; ++frame) feld.MessLast(40, 40.0, frame);
    EXPECT_DOUBLE_EQ(feld.GibLastMittel(), 1.0);
    EXPECT_DOUBLE_EQ(feld.GibLastMinimum(), 0.5);

    // Through the world: its frame period and frame counter. (The registry's
    // statistics reset measures once when the area is built.)
    welt->dFrameDauer = 40.0;
    // 7 is no multiple of 25, so the measurement changes the factor but leaves the mean at 1.0.
    welt->lFrameZahl = 7;
    auto area = Area(1.0);
    area->MessLast(30);
    EXPECT_NEAR(area->GibLastFaktor(), std::sqrt(0.75), 1e-12);
    EXPECT_DOUBLE_EQ(area->GibLastMittel(), 1.0);
}

struct MassstabFall {
    double verlangt;
    double erwartet;
};
class AreaMassstab : public SpielFeld, public ::testing::WithParamInterface<MassstabFall> {};

TEST_P(AreaMassstab, HoechstensVierMindestensPassend) {
    auto area = Area(1.0);
    area->SetzMassstab(GetParam().verlangt);
    EXPECT_DOUBLE_EQ(area->GibMassstab(), GetParam().erwartet);
    // The view keeps the screen's aspect and the view centre stays in the
    // field.
    EXPECT_NEAR(area->GibSichtGroesse().X() / area->GibSichtGroesse().Y(), 800.0 / 600.0, 1e-12);
    EXPECT_GE(area->GibSichtEcke().X(), 0.0);
}
// Too large a zoom is cut to 4 and too small a positive one raised to 0.4, but 0 and negative
// values give 1.0 instead of the lower limit.
INSTANTIATE_TEST_SUITE_P(Werte, AreaMassstab,
                         ::testing::Values(MassstabFall{10.0, 4.0}, MassstabFall{2.5, 2.5},
                                           MassstabFall{0.0, 1.0}, MassstabFall{-1.0, 1.0},
                                           MassstabFall{0.01, 0.4}),
    [](const auto& i) { return FallName("Massstab", i.param.verlangt); });

TEST_F(SpielFeld, FrameSchrittZaehltNurWennDieAreaLaeuft) {
    auto anfang = Area(1.0);
    EXPECT_FALSE(anfang->FrameSchritt(false));
    EXPECT_EQ(anfang->GibFrameZahl(), 0u);

    auto level = LevelArea();
    EXPECT_TRUE(level->FrameSchritt(false));
    // A step with true still reports success but does not advance the counter.
    EXPECT_TRUE(level->FrameSchritt(true));
    EXPECT_EQ(level->GibFrameZahl(), 1u);
    // The counter wraps from its highest value to 1, leaving out 0, which is the value after
    // RuecksetzZeit.
    level->SetzFrameZahl(UINT32_MAX);
    level->FrameSchritt(false);
    EXPECT_EQ(level->GibFrameZahl(), 1u);
    level->RuecksetzZeit();
    EXPECT_EQ(level->GibFrameZahl(), 0u);

    // The neighbour pass gives false, and so does the area that forwards it.
    EXPECT_FALSE(level->Wechselwirkung());
    CQTamerixArea ohneTeile;
    EXPECT_FALSE(ohneTeile.Wechselwirkung());
    EXPECT_FALSE(ohneTeile.FrameSchritt(false));
}
