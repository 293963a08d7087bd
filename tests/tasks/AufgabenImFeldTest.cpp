// A craft in a running level area works off its list through the area's own
// frame step: a mark, a wait, a jump on the state of its engine, its exit.

#include <gtest/gtest.h>

#include <algorithm>

#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "tasks/CQAfgb_Tanken.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQInfo.h"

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

// With the area's own forecast the craft flies to a point and stops there.
TEST_F(AufgabenImFeld, FliegtZumPunktUndHaeltDort) {
    mbl->SetzePosition(CQPunkt(1000.0, 2000.0));
    CQAufgaben* l = mbl->GibAufgaben();
    l->NeuGehZumZielPunkt(CQPunkt(1600.0, 2000.0), 60.0, 0.5, 0.0, 0);
    int32_t frames = 0;
    while (l->GibAufgabe(0)->Aktiv && frames < 6000) {
        area->FrameSchritt(false);
        ++frames;
    }
    EXPECT_EQ(l->GibAufgabe(0)->Aktiv, 0) << frames;
    EXPECT_EQ(l->GibStatus(26).Erreicht, 1);
    EXPECT_LT(mbl->GibPosition().Abstand(CQPunkt(1600.0, 2000.0)), 60.0);
    EXPECT_FALSE(mbl->IstTreibWerkAn());
}

}  // namespace

// A tanker with WARTENAUFMBLZUMBETANKEN "JEDEN, TW" beside the player's
// craft at rest, whose engine tank is empty: through the area's own frames
// it docks, fills to 99 % and leaves the engine-refuelling value 100 that
// completion code 54 asks for.
TEST_F(AufgabenImFeld, TankerFuelltDenSpielerUndCode54Endet) {
    // Tanks of an area with unlimited fuel only top up; these are plain.
    area->SetzUnTreibstoff(false);
    CQAreaMbl* spieler =
        reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString("Spieler"), true, CQPunkt(0.0, 0.0), 0.0, 0.0, 0);
    ASSERT_NE(spieler, nullptr);
    spieler->SetzeAreaMobil(true);
    spieler->SetzePosition(CQPunkt(1000.0, 1000.0));
    spieler->SetzeStartGeschwindigkeit(0.0);
    CQAreaMbl* tanker =
        reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString("Tanker"), false, CQPunkt(80.0, 0.0), 0.0, 0.0, 0);
    ASSERT_NE(tanker, nullptr);
    tanker->SetzePosition(CQPunkt(1080.0, 1000.0));
    tanker->SetzeStartGeschwindigkeit(0.0);
    CQAreaMblTreibWerk* ziel = spieler->GibTreibWerk();
    ASSERT_FALSE(ziel->IstUnbegrenzt());
    ziel->SetzeKapazitaet(2000.0);
    ziel->SetzeInhalt(0.0);
    if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
    tanker->GibTreibWerk()->SetzeKapazitaet(1.0e6);
    tanker->GibTreibWerk()->SetzeInhalt(1.0e6);
    tanker->GibAufgaben()->NeuWartenAufMblZumBetanken("JEDEN", "TW", 0);

    const CQAfgb* t = tanker->GibAufgaben()->GibAufgabe(0);
    bool gedockt = false;
    int32_t frames = 0;
    while (t->Aktiv && frames < 20000) {
        area->FrameSchritt(false);
        gedockt = gedockt || tanker->GibPartner() != 0;
        ++frames;
    }
    EXPECT_TRUE(gedockt);
    EXPECT_EQ(t->Aktiv, 0) << frames;
    EXPECT_GE(ziel->GibInhalt() / ziel->GibKapazitaet(), 0.99);
    EXPECT_EQ(reg->lTreibWerkTanken, 100);
}
