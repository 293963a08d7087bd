// The command that presses an input slot for a script: its record, its
// queueing and its run on the world's input table.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "area/CQKmmndBefehl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQBefehle.h"

namespace {

class KmmndBefehl : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(1000.0, 1000.0));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        reg->HolKmmnds()->Leere();
        if (!welt->pBefehle) welt->pBefehle = new CQBefehle(welt.get());
        befehle = welt->pBefehle;
    }
    CQTamerixAreaObj* reg = nullptr;
    CQBefehle* befehle = nullptr;
};

}  // namespace

TEST_F(KmmndBefehl, RecordUndFabrik) {
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQKmmndBefehl"));
    auto* k = dynamic_cast<CQKmmndBefehl*>(o.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(RecordVon(*k), Folge({Ganz(1000), Ganz(0), Ganz(-1)}));

    const CQKmmndBefehl voll(12, 217);
    const Bytes b = RecordVon(voll);
    EXPECT_EQ(b, Folge({Ganz(1000), Ganz(12), Ganz(217)}));
    CQSpeicherIStream is(b);
    k->Laden(is);
    EXPECT_EQ(is.GibPosition(), b.size());
    EXPECT_EQ(k->GibBefehlNr(), 217);
    EXPECT_EQ(k->GibFaellig(), 12u);
}

// Queued by the list with code 1003 at the front; the due pass presses the
// slot: state 2, one press more, the table's pending switch on.
TEST_F(KmmndBefehl, AddBefehlDrueckt) {
    reg->HolKmmnds()->AddBefehl(0, 18);
    ASSERT_EQ(reg->HolKmmnds()->GibAnzahl(), 1);
    const auto* k = dynamic_cast<const CQKmmndBefehl*>(reg->HolKmmnds()->GibBefehle().front());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(RecordVon(*k), Folge({Ganz(1003), Ganz(0), Ganz(18)}));

    befehle->Befehle[18].Stand = 1;  // already raised: pressed again all the same
    befehle->Befehle[18].Anzahl = 4;
    befehle->Neu = false;
    EXPECT_EQ(reg->HolKmmnds()->FuehreFaelligeAus(0), 1);
    EXPECT_EQ(befehle->Befehle[18].Stand, 2);
    EXPECT_EQ(befehle->Befehle[18].Anzahl, 5);
    EXPECT_TRUE(befehle->Neu);
}

// A blocked slot and slot numbers outside the table (a save may carry any)
// change nothing.
struct SlotFall {
    int32_t nr;
};
class KmmndBefehlSlot : public KmmndBefehl, public ::testing::WithParamInterface<SlotFall> {};

TEST_P(KmmndBefehlSlot, AendertNichts) {
    befehle->Befehle[5].Stand = -3;
    befehle->Neu = false;
    CQKmmndBefehl k(0, GetParam().nr);
    k.AusfuhrenAreaObj(reg);
    for (int32_t i = 0; i < CQBefehle::BefehlZahl; ++i) {
        EXPECT_EQ(befehle->Befehle[i].Stand, i == 5 ? -3 : 0) << i;
        EXPECT_EQ(befehle->Befehle[i].Anzahl, 0) << i;
    }
    EXPECT_FALSE(befehle->Neu);
}

INSTANTIATE_TEST_SUITE_P(Slots, KmmndBefehlSlot,
                         ::testing::Values(SlotFall{5}, SlotFall{-1}, SlotFall{224}, SlotFall{INT32_MIN},
                                           SlotFall{INT32_MAX}),
                         [](const auto& info) { return FallName(info.param.nr); });

// Without a registry, an area or an input table the run does nothing.
TEST_F(KmmndBefehl, OhneZielNichts) {
    CQKmmndBefehl k(0, 16);
    k.AusfuhrenAreaObj(nullptr);
    CQTamerixAreaObj lose;
    k.AusfuhrenAreaObj(&lose);
    EXPECT_EQ(befehle->Befehle[16].Stand, 0);
}
