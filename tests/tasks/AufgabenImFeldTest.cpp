// A craft in a running level area works off its list through the area's own
// frame step: a mark, a wait, a jump on the state of its engine, its exit.

#include <gtest/gtest.h>

#include <algorithm>

#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"

namespace {

class AufgabenImFeld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(4000.0, 4000.0), true);
        reg = area->HolAreaObj();
        mbl = reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString("Pilot"), true, CQPunkt(0.0, 0.0), 0.0, 0.0, 0);
        ASSERT_NE(mbl, nullptr);
        ASSERT_NE(mbl->GibTreibWerk(), nullptr);
    }

    bool ImFeld() const {
        const auto& liste = reg->GibMblListe();
        return std::find(liste.begin(), liste.end(), mbl) != liste.end();
    }

    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* mbl = nullptr;
};

TEST_F(AufgabenImFeld, StehendesTriebwerkFuehrtZumAusgang) {
    CQAufgaben* l = mbl->GibAufgaben();
    ASSERT_NE(l, nullptr);
    l->NeuMarke("A");
    l->NeuWarten(2);
    // 1006: the engine stands still.
    l->NeuGehZuWenn("WEG", 1006, "=", 1.0, "", 0.0, "");
    l->NeuGehZu("A");
    l->NeuMarke("WEG");
    l->NeuExodus("Pilot");

    const int32_t vorher = reg->GibExodusMbl();
    int32_t frames = 0;
    while (ImFeld() && frames < 20) {
        area->FrameSchritt(false);
        ++frames;
    }
    EXPECT_FALSE(ImFeld());
    EXPECT_EQ(reg->GibExodusMbl(), vorher + 1);
    // Mark, two waiting frames, the jump, the mark behind it, the exit; the
    // housekeeping of that frame removes the craft.
    EXPECT_LE(frames, 8);
}

TEST_F(AufgabenImFeld, LaufendesTriebwerkBleibtInDerSchleife) {
    mbl->StarteTreibWerk(0);
    for (int32_t i = 0; i < 50 && !mbl->IstTreibWerkAn(); ++i) area->FrameSchritt(false);
    ASSERT_TRUE(mbl->IstTreibWerkAn());
    CQAufgaben* l = mbl->GibAufgaben();
    l->NeuMarke("A");
    l->NeuWarten(2);
    l->NeuGehZuWenn("WEG", 1006, "=", 1.0, "", 0.0, "");
    l->NeuGehZu("A");
    l->NeuMarke("WEG");
    l->NeuExodus("Pilot");
    for (int32_t i = 0; i < 30; ++i) area->FrameSchritt(false);
    EXPECT_TRUE(mbl->IstTreibWerkAn());
    EXPECT_TRUE(ImFeld());
    EXPECT_GT(l->GibAufgabe(1)->Schritte, 3);
}

}  // namespace
