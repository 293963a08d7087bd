#include <gtest/gtest.h>

#include <memory>

#include "area/CQTamerixArea.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

TEST(Befehle, HebenNehmenUndSperren) {
    CQBefehle befehle(nullptr);
    EXPECT_EQ(befehle.GibTastatur(), nullptr);
    EXPECT_EQ(befehle.GibMaus(), nullptr);
    EXPECT_FALSE(befehle.IstMausZeigerSichtbar());

    befehle.SetzeBefehl(34);
    befehle.SetzeBefehl(34);
    EXPECT_EQ(befehle.BefehlZaehler(34), 1);
    EXPECT_EQ(befehle.Befehle[34].Anzahl, 2);
    EXPECT_TRUE(befehle.IstNeu());
    EXPECT_TRUE(befehle.NimmBefehl(34));
    EXPECT_FALSE(befehle.NimmBefehl(34));

    // A blocked slot ignores raises until it has counted back to 0.
    befehle.Neu = false;
    befehle.Befehle[40].Stand = -2;
    befehle.SetzeBefehl(40);
    EXPECT_EQ(befehle.BefehlZaehler(40), -2);
    EXPECT_EQ(befehle.Befehle[40].Anzahl, 0);
    EXPECT_FALSE(befehle.IstNeu());
    EXPECT_FALSE(befehle.NimmBefehl(40));

    befehle.SetzeBefehl(5);
    befehle.LoescheAlleBefehle();
    for (const CQBefehl& b : befehle.Befehle) EXPECT_EQ(b.Stand, 0);
    EXPECT_EQ(befehle.Befehle[5].Anzahl, 1);
}

TEST(Befehle, NummernAusserhalbDerTabelleZaehlenNicht) {
    CQBefehle befehle(nullptr);
    for (int32_t nr : {-1, 224, 100000}) {
        befehle.SetzeBefehl(nr);
        befehle.LoescheBefehl(nr);
        EXPECT_EQ(befehle.BefehlZaehler(nr), 0);
        EXPECT_FALSE(befehle.NimmBefehl(nr));
    }
    EXPECT_FALSE(befehle.IstNeu());
}

struct ZaehlFall {
    int32_t nr;
    int32_t stand;
    int32_t danach;
    bool eingabe;
};
class BefehleZaehlen : public ::testing::TestWithParam<ZaehlFall> {};

TEST_P(BefehleZaehlen, EinSchrittZurNullEingabeErstAb14) {
    CQBefehle befehle(nullptr);
    befehle.Befehle[GetParam().nr].Stand = GetParam().stand;
    EXPECT_EQ(befehle.ZaehleHerunter(), GetParam().eingabe);
    EXPECT_EQ(befehle.BefehlZaehler(GetParam().nr), GetParam().danach);
}
INSTANTIATE_TEST_SUITE_P(Slots, BefehleZaehlen,
                         ::testing::Values(ZaehlFall{13, 1, 0, false}, ZaehlFall{14, 1, 0, true},
                                           ZaehlFall{223, 2, 1, true}, ZaehlFall{20, -3, -2, true},
                                           ZaehlFall{0, -1, 0, false}, ZaehlFall{50, 0, 0, false}),
    [](const auto& i) { return FallName(i.param.nr, i.param.stand); });

namespace {

class BefehleMitWelt : public DatenOrdnerTest {};

}  // namespace

TEST_F(BefehleMitWelt, TastaturUndMausGehoerenDerWelt) {
    CQTamerixWelt welt(nullptr, CQString("#1"));
    CQBefehle befehle(&welt);
    ASSERT_NE(befehle.GibTastatur(), nullptr);
    ASSERT_NE(befehle.GibMaus(), nullptr);
    EXPECT_EQ(befehle.GibMaus()->GibFenster(), nullptr);

    CQTastaturImSpiel& tastatur = *befehle.GibTastatur();
    tastatur.Tasten[0].Gehalten = 3;
    tastatur.Tasten[100].Losgelassen = 1;
    EXPECT_EQ(tastatur.GibGehalten(0), 3);
    EXPECT_EQ(tastatur.GibGehalten(101), 0);
    EXPECT_EQ(tastatur.GibGehalten(-1), 0);
    tastatur.LoescheTasten();
    EXPECT_EQ(tastatur.GibGehalten(0), 0);
    EXPECT_EQ(tastatur.Tasten[100].Losgelassen, 0);
}

TEST_F(BefehleMitWelt, MausPunktInFeldEinheiten) {
    CQTamerixWelt welt(nullptr, CQString("#1"));
    // Field 0..2000 x 0..1500 on a 800 x 600 screen at (10, 20), zoom 0.5:
    // the view centre is the field centre (1000, 750).
    CQTamerixArea area(&welt, true, 0.5, CQPunkt(0.0, 0.0), CQPunkt(2000.0, 1500.0),
                       CQPunkt(10.0, 20.0), CQPunkt(800.0, 600.0), CQString());
    CQMausImSpiel maus(nullptr, &welt);
    maus.BildPunkt.SetzeInt(10 + 400 + 30, 20 + 300 - 8);

    maus.WeltPosition();  // no current field: nothing changes
    EXPECT_DOUBLE_EQ(maus.GibWeltPunkt().X(), -1.0);

    welt.pSpielFeld = &area;
    maus.WeltPosition();
    welt.pSpielFeld = nullptr;
    EXPECT_DOUBLE_EQ(maus.SichtPunkt.X(), 30.0);
    EXPECT_DOUBLE_EQ(maus.SichtPunkt.Y(), -8.0);
    EXPECT_DOUBLE_EQ(maus.GibWeltPunkt().X(), 1060.0);
    EXPECT_DOUBLE_EQ(maus.GibWeltPunkt().Y(), 734.0);
    EXPECT_DOUBLE_EQ(maus.WeltPunktAlt.X(), -1.0);
    // The same through the field's own inverse transform.
    EXPECT_DOUBLE_EQ(area.BildZuFeldKopie(maus.GibBildPunkt()).X(), 1060.0);
}
