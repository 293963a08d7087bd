/*
 * Checks the gravity probe that is drawn at the mouse pointer during play. The tests set up
 * pointer, field and tool state, let the mouse object draw into the world's own CQZeichnen, and
 * read the retained requests back as texts and lines. Calls to ZeigeGravSonde cover when the probe
 * shows and which coordinates it prints. The parameterised tests hand a made-up pull straight to
 * ZeichneGravSonde, so that colours and figures do not depend on bodies in the area.
 */
#include <gtest/gtest.h>

#include <string>

#include "area/CQTamerixAreaObj.h"
#include "game/CQWeltZustand.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

// A level's field of 2000 x 1500 on a 1000 x 750 window at zoom 0.5, in
// play mode, the pointer shown at (400, 300) over the field point it shows.
class GravSonde : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500), true);
        welt->pSpielFeld = area.get();
        if (!welt->pBefehle) welt->pBefehle = new CQBefehle(welt.get());
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        maus = welt->pBefehle->GibMaus();
        ASSERT_NE(maus, nullptr);
        maus->SetzWelt(welt.get());
        maus->ZeigCursor(true);
        maus->BildPunkt = CQPunkt(400.0, 300.0);
        // Derived from BildPunkt, so the pixel point has to be set first; the expected coordinates
        // are later read from this field point.
        maus->WeltPunkt = area->BildZuFeldKopie(maus->BildPunkt);
        maus->ImFeld = true;
    }
    void TearDown() override {
        // The world holds only a raw pointer to the area, so it is cleared before the base class
        // tears down.
        welt->pSpielFeld = nullptr;
        FeldWeltTest::TearDown();
    }
    std::vector<ZeichenAuftrag> Texte() const { return TextAuftraege(*welt->GibZeichnen(), 20, 10002); }
    std::size_t Pfeile() const {
        return ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 20, 10002).size();
    }
    // A probe result of pull g along the x axis at the pointer's field point.
    CQPunkt Zug(double g) const {
        // Copying the field point keeps the position; only speed g and direction 0 are added, so
        // the arrow must run towards larger x.
        CQPunkt p = maus->WeltPunkt;
        p.SetzeGeschwindigkeit(g);
        p.SetzeRichtung(0.0);
        return p;
    }

    CQMausImSpiel* maus = nullptr;
};

}  // namespace

TEST_F(GravSonde, LeererRaumNurKoordinatenInFarbeEins) {
    maus->ZeigeGravSonde(*welt->GibZeichnen());
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    // The cast cuts off the fraction, so the expected text holds whole field coordinates.
    EXPECT_EQ(texte[0].Text(), "X = " + std::to_string(static_cast<int>(maus->WeltPunkt.X())) + "\nY = " +
                                   std::to_string(static_cast<int>(maus->WeltPunkt.Y())));
    EXPECT_EQ(texte[0].objekt->Farbe, 1);
    EXPECT_EQ(Pfeile(), 0u);
}

TEST_F(GravSonde, AusserhalbDesFeldesBildKoordinaten) {
    maus->ImFeld = false;
    maus->ZeigeGravSonde(*welt->GibZeichnen());
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text(), "(400/300)");
    EXPECT_EQ(texte[0].objekt->Farbe, 217);
}

TEST_F(GravSonde, UeberEinemKoerperNichts) {
    area->HolAreaObj()->SetzMausObjekt(7);
    maus->ZeigeGravSonde(*welt->GibZeichnen());
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
}

// A selection tool sets the mode to 0 while it is on and gives the old one
// back when it goes off.
TEST_F(GravSonde, WerkzeugModusNullVerbirgt) {
    area->SetzAuswahlArt(0);
    maus->ZeigeGravSonde(*welt->GibZeichnen());
    EXPECT_TRUE(Texte().empty());
    area->SetzAuswahlArt(2);
    // The first call left no text behind, so the single text counted next comes from this call
    // alone.
    maus->ZeigeGravSonde(*welt->GibZeichnen());
    EXPECT_EQ(Texte().size(), 1u);
}

TEST_F(GravSonde, OhneZeigerNichts) {
    maus->ZeigCursor(false);
    maus->ZeigeGravSonde(*welt->GibZeichnen());
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
}

struct ZugFall {
    const char* name;
    int32_t modus;
    double g;  // against c = 300
    int pfeil;  // 0: no arrow
    int text;
    // Only the end of the text is compared, as the coordinates come before it; an empty string
    // matches every text.
    const char* ende;
};
class GravSondeZug : public GravSonde, public ::testing::WithParamInterface<ZugFall> {};

TEST_P(GravSondeZug, FarbenUndText) {
    const ZugFall& f = GetParam();
    const CQPunkt zug = Zug(f.g);
    maus->ZeichneGravSonde(*welt->GibZeichnen(), f.modus, &zug, 300.0);
    const auto linien = ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 20, 10002);
    ASSERT_EQ(linien.size(), f.pfeil ? 2u : 0u);
    if (f.pfeil) {
        // Measured from the pointer's pixel x of 400: 400 + 10 and 400 + 60. Both ends are the
        // same for each strength, so the colour tells them apart, not the length.
        EXPECT_EQ(linien[0].objekt->Farbe, f.pfeil);
        // From 10 to 60 pixels along the pull.
        EXPECT_DOUBLE_EQ(linien[0].objekt->Punkt1->X(), 410.0);
        EXPECT_DOUBLE_EQ(linien[0].objekt->Punkt2->X(), 460.0);
    }
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].objekt->Farbe, f.text);
    const std::string t = texte[0].Text();
    const std::string ende(f.ende);
    // Without this check a shorter text would wrap the unsigned difference below and make substr
    // throw.
    ASSERT_GE(t.size(), ende.size()) << t;
    EXPECT_EQ(t.substr(t.size() - ende.size()), ende) << t;
    EXPECT_EQ(t.find("G = ") == std::string::npos, f.pfeil == 0) << t;
}
// Mode 2 prints the pull itself, mode 3 its share of c in thousandths: 100 / 300 * 1000 gives 333,
// followed by two percent signs in the stored text. Mode 1 drops arrow and figure, yet the text
// keeps colour 71, the one a pull of 100 has in mode 2. A pull of 0.015 leaves the coordinates in
// colour 1, as in empty space.
INSTANTIATE_TEST_SUITE_P(
    Staerken, GravSondeZug,
    ::testing::Values(ZugFall{"Schwach", 2, 50.0, 134, 71, "G = 50.00"},
                      ZugFall{"Hundert", 2, 100.0, 220, 71, "G = 100.00"},
                      ZugFall{"Hundertfuenfzig", 2, 150.0, 219, 66, "G = 150.00"},
                      ZugFall{"Zweihundertdreissig", 2, 230.0, 172, 66, "G = 230.00"},
                      ZugFall{"Zweihundertfuenfzig", 2, 250.0, 94, 61, "G = 250.00"},
                      ZugFall{"PromilleVonC", 3, 100.0, 220, 71, "G = 333%%"},
                      ZugFall{"UnterDerSchwelle", 2, 0.015, 0, 1, ""},
                      ZugFall{"NurKoordinaten", 1, 100.0, 0, 71, ""}),
    [](const auto& i) { return FallName(i.param.name); });
