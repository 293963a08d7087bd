#include <gtest/gtest.h>

#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/CQKlassenFabrik.h"
#include "physics/CQMark.h"
#include "tests/common/FallName.h"
#include "tests/common/KoppelFeld.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZaehlNeu.h"

namespace {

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

INSTANTIATE_TEST_SUITE_P(Abstaende, SpurPunkt,
                         ::testing::Values(NahFall{1.4, -1.4, false}, NahFall{0.0, 0.0, false},
                                           NahFall{1.5, 0.0, true}, NahFall{0.0, -1.5, true},
                                           NahFall{-2.0, 1.0, true}),
                         [](const auto& i) { return FallName(i.param.dx, i.param.dy); });

TEST(TxPkListe, VolleListeVerliertDenAeltestenUndKuerzenBehaeltDieNeuesten) {
    CQTxPkDepot depot(3, 0, 0, nullptr);
    for (int i = 0; i < 5; ++i) depot.AddPunkt(CQPunkt(10.0 * i, 0.0));
    ASSERT_EQ(depot.GibAnzahl(), 3);
    EXPECT_EQ(depot.HolPunkt(0).X(), 40.0);  // newest in front
    EXPECT_EQ(depot.HolPunkt(2).X(), 20.0);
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
    ZaehlNeu zaehler;
    for (int i = 1; i <= 640; ++i) depot.AddPunkt(CQPunkt(2.0 * i, 0.0));
    EXPECT_LE(zaehler.Anzahl(), 640 / 64 + 2);  // blocks, the list, the block list
    ASSERT_EQ(depot.GibAnzahl(), 641);
    EXPECT_EQ(depot.HolPunkt(0).X(), 1280.0);
    EXPECT_EQ(depot.HolPunkt(640).X(), 0.0);

    depot.AddKopieEnde(CQPunkt(-7.0, 0.0));
    depot.SetzMaxAnzahl(300);  // drops block points and the single one
    ASSERT_EQ(depot.GibAnzahl(), 300);
    EXPECT_EQ(depot.HolPunkt(299).X(), 2.0 * 341);
    depot.SetzMaxAnzahl(1000);
    zaehler.Neustart();
    for (int i = 1; i <= 300; ++i) depot.AddPunkt(CQPunkt(2000.0 + 2.0 * i, 0.0));
    EXPECT_EQ(zaehler.Anzahl(), 0);  // the dropped points come back

    RegistriereAlleKlassen();
    CQSpeicherOStream aus;
    depot.Speichern(aus);
    depot.AddKopieEnde(CQPunkt(-9.0, 0.0));
    CQSpeicherIStream ein(aus.GibBytes());
    depot.Laden(ein);
    ASSERT_EQ(depot.GibAnzahl(), 600);
    EXPECT_EQ(depot.HolPunkt(0).X(), 2600.0);
    depot.AddPunkt(CQPunkt(5000.0, 0.0));
    EXPECT_EQ(depot.GibAnzahl(), 601);
    CQSpeicherOStream wieder;
    depot.Speichern(wieder);
    EXPECT_GT(wieder.GibBytes().size(), aus.GibBytes().size());
}

using GeoSpur = KoppelFeld;

TEST_F(GeoSpur, DepotsNachDerMarkeUndOhneMarkeKeine) {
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
    EXPECT_EQ(p.dRadius, 0.5);
    EXPECT_EQ(p.lNr, 77);
    spur->GibWoherRelativ()->AddPunkt(CQPunkt(1.0, 1.0));
    spur->ErneuereWoherDepot();
    EXPECT_EQ(spur->GibWoherRelativ()->GibAnzahl(), 0);
}
