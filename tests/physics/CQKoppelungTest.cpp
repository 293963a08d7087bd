#include <gtest/gtest.h>

#include "base/CQKlassenFabrik.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMobile.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

const Bytes kNull8(8, 0);
const Bytes kEins{0, 0, 0, 0, 0, 0, 0xF0, 0x3F};   // 1.0
const Bytes kZwei{0, 0, 0, 0, 0, 0, 0x00, 0x40};   // 2.0
const Bytes kHalb{0, 0, 0, 0, 0, 0, 0xE0, 0x3F};   // 0.5

// One stored entry: flag 1, class name, id, distance, bearing, orientation.
Bytes Eintrag(int32_t id) {
    return Folge({Ganz(1), Text("CQKoppl"), Ganz(id), kZwei, kHalb, kEins});
}

Bytes Punkt(double x, double y) {
    return RecordVon(CQPunkt(x, y));
}

// The middle of the unit's record: both points, four reals, four switches,
// the partner id.
Bytes Mitte(uint8_t dauerhaft, int32_t partner) {
    return Folge({Punkt(-1.0, -1.0), Punkt(-1.0, -1.0), kEins, kNull8, kNull8, kNull8,
                  {dauerhaft, 0, 1, 0}, Ganz(partner)});
}

class Koppelung : public ::testing::Test {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
};

using KoppelungDeathTest = Koppelung;

}  // namespace

TEST_F(Koppelung, EintragRecord) {
    CQKoppl k;
    k.lObjektId = 300;
    k.dAbstand = 2.0;
    k.dLageWinkel = 0.5;
    k.dAusrichtung = 1.0;
    EXPECT_EQ(RecordVon(k), Folge({Ganz(300), kZwei, kHalb, kEins}));
}

TEST_F(Koppelung, LeereEinheitSchreibtNullListenUndMinusEinsPunkte) {
    CQKoppelung e;
    EXPECT_EQ(e.GibKlassenName(), "CQKoppelung");
    Bytes erwartet = Folge({Ganz(0), Punkt(-1.0, -1.0), Punkt(-1.0, -1.0), kNull8, kNull8, kNull8, kNull8,
                            {0, 0, 0, 0}, Ganz(0), Ganz(0)});
    EXPECT_EQ(RecordVon(e), erwartet);
}

TEST_F(Koppelung, LadenUeberspringtEintraegeOhneMarke1) {
    // Two entries, the first flagged 0; one reserve entry.
    Bytes b = Folge({Ganz(2), Ganz(0), Eintrag(300), Mitte(1, 77), Ganz(1), Eintrag(400)});
    CQKoppelung e;
    CQSpeicherIStream is(b);
    e.Laden(is);
    EXPECT_EQ(is.GibPosition(), b.size());
    ASSERT_EQ(e.GibAnzahl(), 1);
    EXPECT_EQ(e.GibEintrag(0)->lObjektId, 300u);
    EXPECT_EQ(e.GibEintrag(0)->dAbstand, 2.0);
    EXPECT_EQ(e.GibEintrag(0)->pObjekt, nullptr);
    EXPECT_EQ(e.GibBesitzer(), nullptr);
    EXPECT_TRUE(e.IstDauerhaft());
    EXPECT_TRUE(e.IstMitDrehen());
    EXPECT_FALSE(e.IstSchwerpunkt());
    EXPECT_EQ(e.GibPartnerId(), 77u);
    EXPECT_EQ(e.GibGesamtMasse(), 1.0);

    // Written back in the same order, without the skipped entry.
    EXPECT_EQ(RecordVon(e), Folge({Ganz(1), Eintrag(300), Mitte(1, 77), Ganz(1), Eintrag(400)}));
}

TEST_F(Koppelung, AnzahlNullLaesstDieListe) {
    CQMobile traeger;
    CQKoppelung e;
    e.SetzeTraeger(&traeger);
    Bytes b = Folge({Ganz(0), Mitte(0, 0), Ganz(0)});
    CQSpeicherIStream is(b);
    e.Laden(is);
    ASSERT_EQ(e.GibAnzahl(), 1);
    // Loading leaves every body unresolved and released.
    EXPECT_EQ(e.GibEintrag(0)->pObjekt, nullptr);
    EXPECT_FALSE(traeger.IstGekoppelt());
    EXPECT_EQ(traeger.GibTraeger(), nullptr);
}

TEST_F(KoppelungDeathTest, UnbekannteKlasseBeendetMit1002) {
    Bytes b = Folge({Ganz(1), Ganz(1), Text("CQKopplX"), Ganz(300), kZwei, kHalb, kEins});
    EXPECT_EXIT(
        {
            CQKoppelung e;
            CQSpeicherIStream is(b);
            e.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

TEST_F(Koppelung, TraegerIstErsterEintragImAbstandNull) {
    CQMobile traeger;
    traeger.SetzePosition(CQPunkt(120.0, -40.0));
    CQKoppelung e;
    e.SetzeTraeger(nullptr);
    EXPECT_EQ(e.GibAnzahl(), 0);

    e.SetzeTraeger(&traeger);
    ASSERT_EQ(e.GibAnzahl(), 1);
    EXPECT_EQ(e.GibBesitzer(), &traeger);
    EXPECT_TRUE(traeger.IstGekoppelt());
    EXPECT_EQ(traeger.GibTraeger(), &traeger);
    EXPECT_EQ(e.GibEintrag(0)->pObjekt, &traeger);
    EXPECT_EQ(e.GibEintrag(0)->lObjektId, traeger.GibId());
    EXPECT_EQ(e.GibEintrag(0)->dAbstand, 0.0);
    EXPECT_EQ(e.GibAnker().x, 120.0);
    EXPECT_EQ(e.GibAnker().y, -40.0);
    EXPECT_EQ(e.GibEintrag(1), nullptr);

    e.SetzeAnker(CQPunkt(5.0, 6.0), CQPunkt(50.0, 60.0));
    EXPECT_EQ(e.GibAnkerBild().x, 50.0);
    // The carrier follows its anchor.
    e.FuehreMit(false);
    EXPECT_EQ(traeger.GibPosition().x, 5.0);
    EXPECT_EQ(traeger.GibPosition().y, 6.0);
}

TEST_F(Koppelung, LoeschenGibtDieKoerperFrei) {
    CQMobile traeger;
    auto* e = new CQKoppelung();
    e->SetzeTraeger(&traeger);
    delete e;
    EXPECT_FALSE(traeger.IstGekoppelt());
    EXPECT_EQ(traeger.GibTraeger(), nullptr);
}
