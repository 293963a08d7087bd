/*
 * Checks the labels, dots, lines and colours that a forecast depot requests when drawn with marks.
 * The fixture fills one depot with evenly spaced points, draws it and reads the requests back by
 * plane and layer, so both ids must match those given to the depot. The cases vary the number of
 * points, their spacing, the pause, the player flag and the style. Texts are compared in the order
 * they were requested: the step label comes first, then any point numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQTxPkListe.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// A forecast on a 1000 x 1000 window in kept mode at zoom 1, its points in
// a row along x, 1200 frames into the game.
class DepotMarken : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        CQTxPkDepot::SetzeFarbZaehler(0);
        BaueWelt(1000, 1000, 1.0, CQPunkt(2000.0, 2000.0));
        area->SetzFrameZahl(1200);
        welt->SetzPause(false);
        depot.lEbenenId = 400;
        depot.lLayerId = 1102;
        // The depot is a member and is built before SetUp runs, so resetting the colour counter
        // comes too late for it. Its forecast colour is set by hand to be independent of earlier
        // tests.
        depot.cVorschauFarbe = 185;
    }
    void TearDown() override {
        // The counter is shared by the whole process; resetting it keeps this test from shifting
        // the colours of later ones.
        CQTxPkDepot::SetzeFarbZaehler(0);
        FeldWeltTest::TearDown();
    }
    void Fuelle(int n, double abstand) {
        for (int i = 0; i < n; ++i) depot.AddKopieEnde(CQPunkt(100.0 + abstand * i, 500.0));
    }
    // Draws with a body radius of 10 and 50 frames per step, the values behind the "+50" label and
    // the arrival frames expected below.
    void Zeichne(bool spieler = false, int32_t stil = 1) {
        depot.ZeichneMitMarken(spieler ? 1 : 0, area.get(), 10.0, 50, 1, stil);
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), 400, 1102)) t.push_back(a.Text());
        return t;
    }
    std::vector<ZeichenAuftrag> Art(int32_t art) const { return ArtAuftraege(*welt->GibZeichnen(), art, 400, 1102); }

    // Room for 25 points, the most any test fills in, so none is dropped.
    CQTxPkDepot depot{25, 0, 0, nullptr};
};

}  // namespace

// Two points are the last count that draws nothing; the case DreiPunkte shows that three are
// enough.
TEST_F(DepotMarken, EinOderZweiPunkteNichts) {
    Fuelle(2, 30.0);
    Zeichne();
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
}

struct EndFall {
    const char* name;
    int punkte;
    const char* schritt;
    const char* ankunft;
};
class DepotMarkenEnde : public DepotMarken, public ::testing::WithParamInterface<EndFall> {};

// The step beside the first point, the frame of arrival beyond the last.
TEST_P(DepotMarkenEnde, SchrittUndAnkunft) {
    // At a spacing of 10 no point numbers appear, so exactly the two end labels remain.
    Fuelle(GetParam().punkte, 10.0);
    Zeichne();
    EXPECT_EQ(Texte(), (std::vector<std::string>{GetParam().schritt, GetParam().ankunft}));
    EXPECT_EQ(Art(CQZnObjekt::ArtPixel).size(), static_cast<std::size_t>(GetParam().punkte - 1));
}
// The arrival is the current frame plus 50 for each gap between points: 1200 + 24 * 50 = 2400 for
// 25 points and 1200 + 2 * 50 = 1300 for three.
INSTANTIATE_TEST_SUITE_P(Punkte, DepotMarkenEnde,
                         ::testing::Values(EndFall{"Voll", 25, "+50", "2400#"},
                                           EndFall{"DreiPunkte", 3, "+50", "1300#"}),
                         [](const auto& i) { return FallName(i.param.name); });

// The step label stands the body's picture radius and 24 pixels aside of
// the first point: a radius 20 units larger moves it 20 pixels.
TEST_F(DepotMarken, ErsteMarkeUmDenRadiusAbseits) {
    Fuelle(3, 10.0);
    depot.ZeichneMitMarken(0, area.get(), 10.0, 50, 1, 1);
    // Nothing is reset between the two calls, so texts 0 and 1 belong to the radius 10 and texts 2
    // and 3 to the radius 30. The arrival label keeps its x whatever the radius.
    depot.ZeichneMitMarken(0, area.get(), 30.0, 50, 1, 1);
    const auto texte = TextAuftraege(*welt->GibZeichnen(), 400, 1102);
    ASSERT_EQ(texte.size(), 4u);
    EXPECT_DOUBLE_EQ(texte[2].objekt->Punkt1->Y() - texte[0].objekt->Punkt1->Y(), 20.0);
    EXPECT_DOUBLE_EQ(texte[2].objekt->Punkt1->X(), texte[0].objekt->Punkt1->X());
    EXPECT_DOUBLE_EQ(texte[3].objekt->Punkt1->X(), texte[1].objekt->Punkt1->X());
}

struct NummerFall {
    const char* name;
    double abstand;  // pixels
    bool ruht;
    std::size_t nummern;
    std::size_t linien;  // path lines and two ticks per point
};
class DepotMarkenNummern : public DepotMarken, public ::testing::WithParamInterface<NummerFall> {};

TEST_P(DepotMarkenNummern, NachAbstandUndPause) {
    const NummerFall& f = GetParam();
    welt->SetzPause(f.ruht);
    Fuelle(25, f.abstand);
    Zeichne();
    const auto texte = Texte();
    // The two texts beyond the numbers are the step label and the arrival.
    ASSERT_EQ(texte.size(), 2u + f.nummern);
    if (f.nummern > 0) {
        // Eight numbers are every third of 24 and begin with 3; otherwise each point is numbered,
        // beginning with 1.
        EXPECT_EQ(texte[1], f.nummern == 8 ? "3" : "1");
    }
    EXPECT_EQ(Art(CQZnObjekt::ArtLinie).size(), f.linien);
}
// 72 lines are 24 path lines and 24 * 2 ticks. Numbers need both enough spacing and a world at
// rest: the same 30 pixels give 24 numbers in the pause and none while it runs.
INSTANTIATE_TEST_SUITE_P(Abstaende, DepotMarkenNummern,
                         ::testing::Values(NummerFall{"SechsKeineLinien", 6.0, true, 0, 0},
                                           NummerFall{"ZehnOhneNummern", 10.0, true, 0, 72},
                                           NummerFall{"ZwanzigJedeDritte", 20.0, true, 8, 72},
                                           NummerFall{"DreissigJede", 30.0, true, 24, 72},
                                           NummerFall{"DreissigLaufend", 30.0, false, 0, 72}),
                         [](const auto& i) { return FallName(i.param.name); });

struct FarbFall {
    const char* name;
    bool spieler;
    int32_t stil;
    int punkt;
    int text;
};
class DepotMarkenFarbe : public DepotMarken, public ::testing::WithParamInterface<FarbFall> {};

TEST_P(DepotMarkenFarbe, NachStilUndSpieler) {
    const FarbFall& f = GetParam();
    Fuelle(5, 10.0);
    Zeichne(f.spieler, f.stil);
    const auto punkte = Art(CQZnObjekt::ArtPixel);
    ASSERT_FALSE(punkte.empty());
    EXPECT_EQ(punkte[0].objekt->Farbe, f.punkt);
    // Reading element 0 relies on the spacing of 10 used above; at 6 pixels no lines are drawn and
    // the list would be empty.
    EXPECT_EQ(Art(CQZnObjekt::ArtLinie)[0].objekt->Farbe, f.punkt);
    const auto texte = TextAuftraege(*welt->GibZeichnen(), 400, 1102);
    ASSERT_FALSE(texte.empty());
    EXPECT_EQ(texte[0].objekt->Farbe, f.text);
}
// Up to style 200 the player flag chooses the colours, and another craft's points use the depot's
// own forecast colour, 185 from SetUp. Above 200 the flag no longer matters.
INSTANTIATE_TEST_SUITE_P(Stile, DepotMarkenFarbe,
                         ::testing::Values(FarbFall{"Spieler", true, 200, 253, 232},
                                           FarbFall{"Anderer", false, 1, 185, 169},
                                           FarbFall{"StilUeber200Spieler", true, 201, 251, 201},
                                           FarbFall{"StilUeber200Anderer", false, 201, 251, 201}),
                         [](const auto& i) { return FallName(i.param.name); });
