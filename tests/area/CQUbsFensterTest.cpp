#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "area/CQTamerixArea.h"
#include "area/CQUbsFenster.h"
#include "base/CQKlassenFabrik.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/PixelMenge.h"
#include "tests/common/SpeicherStream.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// A window of 320 x 240 pixels at (16, 944) over a field of 8000 x 6000.
class UbsFenster : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        fenster = std::make_unique<CQUbsFenster>(welt.get(), true, 0.04, P(0, 0), P(8000, 6000),
                                                 P(16, 944), P(320, 240), CQString());
    }
    void TearDown() override {
        fenster.reset();
        FeldWeltTest::TearDown();
    }
    std::unique_ptr<CQUbsFenster> fenster;
};

struct PunktFall {
    double x;
    double y;
    bool innen;
};
class ImFenster : public UbsFenster, public ::testing::WithParamInterface<PunktFall> {};

}  // namespace

TEST_P(ImFenster, NurEchtInnerhalb) {
    EXPECT_EQ(fenster->IstImFenster(P(GetParam().x, GetParam().y)), GetParam().innen);
    // Without the hit-test switch nothing is inside; drawing arms it again.
    fenster->SetzTrefferTest(false);
    EXPECT_FALSE(fenster->IstImFenster(P(GetParam().x, GetParam().y)));
    fenster->Zeichne();
    EXPECT_EQ(fenster->IstImFenster(P(GetParam().x, GetParam().y)), GetParam().innen);
}

INSTANTIATE_TEST_SUITE_P(
    Rand, ImFenster,
    ::testing::Values(PunktFall{17, 945, true}, PunktFall{335.5, 1183.5, true},
                      PunktFall{16, 1000, false}, PunktFall{336, 1000, false},
                      PunktFall{100, 944, false}, PunktFall{100, 1184, false},
                      PunktFall{15, 1000, false}, PunktFall{100, 1300, false}),
    [](const auto& i) { return FallName(i.param.x, i.param.y); });

TEST_F(UbsFenster, InitialisiereLaesstZeigA1) {
    EXPECT_EQ(fenster->GibKlassenName(), "CQUbsFenster");
    EXPECT_FALSE(fenster->IstZeigA1());
    fenster->SetzZeigA1(1);
    fenster->SetzObjekteZeigen(false);
    fenster->SetzReserve(false);
    fenster->SetzUbsArt(8);
    fenster->Initialisiere();
    EXPECT_TRUE(fenster->IstZeigA1());
    EXPECT_TRUE(fenster->IstObjekteZeigen());
    EXPECT_TRUE(fenster->IstReserve());
    EXPECT_EQ(fenster->GibUbsArt(), 0);
    EXPECT_EQ(fenster->HolArea(), nullptr);
}

TEST(UbsFensterRecord, ByteGenauUndZurueck) {
    RegistriereAlleKlassen();
    // Its field part is that of any fresh field.
    const Bytes feld = RecordVon(CQTamerixFeld());

    CQUbsFenster ubs;
    ubs.SetzUbsArt(8);
    ubs.SetzGrvZeigen(false);
    ubs.SetzReserve(false);
    ubs.SetzZeigA1(1);
    const Bytes b = RecordVon(ubs);
    // The field record, the setting, then hit test, bodies, craft, spare,
    // objects, ZEIGA1.
    EXPECT_EQ(b, Folge({feld, Ganz(8), {1, 0, 1, 0, 1, 1}}));

    std::unique_ptr<CQObjekt> objekt(ErzeugeObjekt("CQUbsFenster"));
    auto* geladen = dynamic_cast<CQUbsFenster*>(objekt.get());
    ASSERT_NE(geladen, nullptr);
    CQSpeicherIStream is(b);
    geladen->Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibPosition(), b.size());
    EXPECT_EQ(geladen->GibUbsArt(), 8);
    EXPECT_FALSE(geladen->IstGrvZeigen());
    EXPECT_TRUE(geladen->IstZeigA1());
    EXPECT_EQ(RecordVon(*geladen), b);
}

using UbsFensterWelt = DatenOrdnerTest;

TEST_F(UbsFensterWelt, LinksUntenImFensterDerWelt) {
    // A world with a window builds its initial area with an overview window.
    RegistriereAlleKlassen();
    CQTamerixWelt welt(KopflosesFenster(1000, 800).release(), CQString("#1"));
    auto* area = dynamic_cast<CQTamerixArea*>(welt.HolSpielFeld());
    ASSERT_NE(area, nullptr);
    const CQUbsFenster* ubs = area->HolUbsFenster();
    ASSERT_NE(ubs, nullptr);
    EXPECT_DOUBLE_EQ(ubs->GibBildGroesse().X(), 200.0);
    EXPECT_DOUBLE_EQ(ubs->GibBildUrsprung().X(), 16.0);
    EXPECT_DOUBLE_EQ(ubs->GibBildUrsprung().Y(), 624.0);

    // One placed elsewhere moves to 16 pixels from the left and bottom
    // edges, rounded; without an owner area nothing moves.
    CQUbsFenster anders(&welt, true, 0.04, P(0, 0), P(8000, 6000), P(50.4, 70.2),
                        P(200, 150.4), CQString());
    anders.SetzLinksUnten();
    EXPECT_DOUBLE_EQ(anders.GibBildUrsprung().X(), 50.4);
    anders.SetzArea(area);
    anders.SetzLinksUnten();
    EXPECT_DOUBLE_EQ(anders.GibBildUrsprung().X(), 16.0);
    EXPECT_DOUBLE_EQ(anders.GibBildUrsprung().Y(), 633.6);
    EXPECT_EQ(anders.GibBildUrsprung().IntY(), 634);
    anders.SetzLinksUnten();
    EXPECT_DOUBLE_EQ(anders.GibBildUrsprung().Y(), 633.6);
}
