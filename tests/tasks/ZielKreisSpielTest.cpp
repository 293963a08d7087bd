// The target-circle game through the area's own frame step: a circle waits
// for the craft, sounds, switches itself off and is marked reached, and
// "all target circles reached" ends the level as a success.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "levels/CQLevelFertig.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/tasks/KlangLog.h"

namespace {

class ZielKreisSpiel : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 4000.0), true));
        welt->SetzLevelNummer(5);
        welt->lSpielZeit2 = 1000;
        reg = area->HolAreaObj();
        fertig = area->HolLevelFertig();
        ASSERT_NE(fertig, nullptr);
        fertig->LeseText("33");
        klang = SetzeKlangLog(welt.get());
        klang->LegeAn("Achtung");
        kreis = reg->AddAreaMbl(0, CQString("ZIELKREIS75"), CQString("__ZIEL.1__"), false, CQPunkt(2000.0, 2000.0),
                                0.0, 0.0, 0);
        pilot = reg->AddAreaMbl(2, CQString("AREAMOBIL"), CQString("Pilot"), false, CQPunkt(500.0, 500.0), 0.0,
                                0.0, 0);
        ASSERT_TRUE(kreis && pilot);
        CQAufgaben* l = kreis->GibAufgaben();
        l->NeuWartenAufInnerhalb("Pilot", 2, 0, 0, 0, 1);
        l->NeuZielKreis("__ZIEL.1__", 0);
        l->NeuZielKreisFertig("__ZIEL.1__");
    }

    // One frame of the area and the level-end check.
    void Frame() {
        area->FrameSchritt(false);
        fertig->Pruefe(false);
    }

    CQTamerixAreaObj* reg = nullptr;
    CQLevelFertig* fertig = nullptr;
    KlangLog* klang = nullptr;
    CQAreaMbl* kreis = nullptr;
    CQAreaMbl* pilot = nullptr;
};

}  // namespace

TEST_F(ZielKreisSpiel, KreisWartetKlingtUndBeendetDasLevel) {
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(fertig->IstBeendet());
    EXPECT_TRUE(kreis->IstAktivSchalter());
    EXPECT_FALSE(kreis->IstErreicht());
    EXPECT_TRUE(klang->klaenge.empty());
    EXPECT_EQ(kreis->GibAufgaben()->GibAufgabe(0)->Aktiv, 1);

    pilot->SetzePosition(CQPunkt(2010.0, 2000.0));
    int32_t frames = 0;
    while (!fertig->IstBeendet() && frames < 20) {
        Frame();
        ++frames;
    }
    ASSERT_TRUE(fertig->IstBeendet());
    EXPECT_TRUE(fertig->IstErfolg());
    // Three frames inside, the switch-off, the mark, then the housekeeping
    // sees every circle reached.
    EXPECT_LE(frames, 7);
    EXPECT_FALSE(kreis->IstAktivSchalter());
    EXPECT_TRUE(kreis->IstErreicht());
    ASSERT_EQ(klang->klaenge.size(), 1u);
    EXPECT_EQ(klang->klaenge[0].name, "Achtung");
    EXPECT_EQ(klang->klaenge[0].tonhoehe, 80000.0);
    bool achtung = false;
    for (const std::string& n : klang->namen) achtung = achtung || n == "Achtung";
    EXPECT_TRUE(achtung);
}

// A wait with outcome 0 makes the same arrival a failure of the level.
TEST_F(ZielKreisSpiel, ErfolgNullScheitert) {
    CQAufgaben* l = kreis->GibAufgaben();
    dynamic_cast<CQAfgb*>(l->GibAufgabe(0))->Erfolg = 0;
    pilot->SetzePosition(CQPunkt(2010.0, 2000.0));
    for (int i = 0; i < 20 && !fertig->IstBeendet(); ++i) Frame();
    ASSERT_TRUE(fertig->IstBeendet());
    EXPECT_FALSE(fertig->IstErfolg());
    EXPECT_FALSE(reg->IstLevelErfolg());
}
