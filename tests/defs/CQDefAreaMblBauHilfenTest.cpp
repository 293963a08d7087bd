#include <gtest/gtest.h>

#include <iterator>

#include "base/CQPkListe.h"
#include "defs/CQDefAreaMbl.h"
#include "defs/CQDefAreaMblBauHilfen.h"

namespace {

TEST(BauHilfen, HullenKreiseSkaliertErsterHauptKreis) {
    const CQKreisWert werte[] = {{1.0, 0.0, 0.5}, {-0.5, 0.25, 0.125}, {0.0, -1.0, 2.0}};
    CQPkListe kreise;
    AddHullenKreise(&kreise, 4.0, werte, std::size(werte));
    ASSERT_NE(kreise.pListe, nullptr);
    ASSERT_EQ(kreise.pListe->size(), 3u);
    const CQPunkt erster = kreise.HolPunkt(0);
    EXPECT_DOUBLE_EQ(erster.x, 4.0);
    EXPECT_DOUBLE_EQ(erster.dRadius, 2.0);
    EXPECT_EQ(erster.lNr, 0);
    const CQPunkt zweiter = kreise.HolPunkt(1);
    EXPECT_DOUBLE_EQ(zweiter.x, -2.0);
    EXPECT_DOUBLE_EQ(zweiter.y, 1.0);
    EXPECT_DOUBLE_EQ(zweiter.dRadius, 0.5);
    EXPECT_EQ(zweiter.lNr, 100);
    EXPECT_EQ(kreise.HolPunkt(2).lNr, 100);

    AddKreise(&kreise, 2.0, werte, 1, 401);
    EXPECT_EQ(kreise.HolPunkt(3).lNr, 401);
    EXPECT_DOUBLE_EQ(kreise.HolPunkt(3).dRadius, 1.0);
    AddKreis(nullptr, 0.0, 0.0, 1.0, 201);  // no list: nothing to do
}

TEST(BauHilfen, EinheitMitPunktNameUndBildTeil) {
    CQDefAreaMbl def;
    CQPunktFolge punkte;
    CQTextVektor namen;
    AddEinheit(&def, 10.0, &punkte, &namen, 3.0, -1.5, 2.5, CQString("RBild_1_2_3"),
               CQString("Teil"), LayerTank);
    ASSERT_EQ(punkte.size(), 1u);
    EXPECT_DOUBLE_EQ(punkte[0]->x, 3.0);
    EXPECT_DOUBLE_EQ(punkte[0]->y, -1.5);
    EXPECT_DOUBLE_EQ(punkte[0]->dRadius, 2.5);
    ASSERT_EQ(namen.size(), 1u);
    EXPECT_EQ(namen[0]->GibText(), "RBild_1_2_3");

    ASSERT_EQ(def.aUmrisse.size(), 1u);
    const CQPkListe* teil = def.aUmrisse[0];
    EXPECT_EQ(teil->sName.GibText(), "Teil");
    EXPECT_EQ(teil->lArt, 9);
    EXPECT_EQ(teil->lEbene, 500);
    EXPECT_EQ(teil->lLayer, 2500);
    EXPECT_EQ(teil->cFarbe1, 2);
    EXPECT_EQ(teil->cFarbe2, 2);
    EXPECT_EQ(teil->bEigeneAttribute, 1);
    ASSERT_EQ(teil->pListe->size(), 1u);
    // the picture point is a copy at the mount, drawn at the scale of s
    EXPECT_NE(teil->pListe->front(), punkte[0]);
    EXPECT_DOUBLE_EQ(teil->pListe->front()->x, 3.0);
    EXPECT_DOUBLE_EQ(teil->pListe->front()->dRadius, 10.0);
    EXPECT_EQ(teil->pListe->front()->sName.GibText(), "RBild_1_2_3");

    for (CQPunkt* p : punkte) delete p;
    for (CQString* t : namen) delete t;
}

TEST(BauHilfen, OhneBildNameKeinTeil) {
    CQDefAreaMbl def;
    // the points given are freed when no part takes them (the leak check sees it)
    CQPunktFolge* punkte = new CQPunktFolge{new CQPunkt(1.0, 2.0), new CQPunkt(3.0, 4.0)};
    EXPECT_FALSE(AddBildTeil(&def, 10.0, punkte, CQString(), CQString("Teil"), LayerHulle));
    EXPECT_FALSE(AddBildTeil(&def, 10.0, 0.0, 0.0, CQString(), CQString("Teil"), LayerHulle));
    EXPECT_FALSE(AddBildTeil(nullptr, 10.0, 0.0, 0.0, CQString("RBild_1_2_3"), CQString("Teil"),
                             LayerHulle));
    EXPECT_TRUE(def.aUmrisse.empty());
}

TEST(BauHilfen, WertUndTextUeberDieAdressSetzer) {
    CQDefAreaMbl def;
    SetzWert(&def, &CQDefAreaMbl::SetzHulleWert1, 2.5);
    SetzWert(&def, &CQDefAreaMbl::SetzTyp, 1003);
    SetzText(&def, &CQDefAreaMbl::SetzTankName, "Tank");
    EXPECT_DOUBLE_EQ(def.dHulleWert1, 2.5);
    EXPECT_EQ(def.lTyp, 1003);
    EXPECT_EQ(def.sTankName.GibText(), "Tank");
}

}  // namespace
