// The play area's own drawing on a real screen: field edges with the band
// outside them, the grid, the crosshair with its scale circles, the
// switched-off physics and the overview window with its dots. The picture
// goes to anzeige.png in the build folder for a person to look at; the test
// checks that the band left of the field and the overview window show.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "bodies/CQAreaGrv.h"
#include "draw/CQZeichnen.h"
#include "tests/common/FensterWeltTest.h"
#include "tests/common/GrvTestTypen.h"

namespace {

class AnzeigeBild : public FensterWeltTest {
protected:
    void SetUp() override {
        FensterWeltTest::SetUp();
        if (IsSkipped()) return;
        // A field of 1600 x 1200 on the whole window at zoom 1, seen from
        // 100 pixels beyond its top-left corner.
        area = std::make_unique<CQTamerixArea>(welt.get(), 0, true, true, 1.0, CQPunkt(0.0, 0.0),
                                               CQPunkt(1600.0, 1200.0), CQPunkt(0.0, 0.0),
                                               CQPunkt(800.0, 600.0), CQString(), false, false,
                                               0.0);
        TrageTestGrvTypenEin(*area);
        area->SetzFreieSicht(true);
        area->SetzMitte(CQPunkt(300.0, 200.0), false);
        area->SetzQuadranten(true);
        area->SetzGravitation(false);
        area->HolAreaObj()->SetzRegen(1);
        for (const CQPunkt& ort : {CQPunkt(800.0, 600.0), CQPunkt(300.0, 900.0)}) {
            auto* g = new CQAreaGrv(area.get(), CQString("GRAVITATOR.SONNE"), 40.0, 1.0);
            g->SetzeTypus(CQMobGeo::TypGravitator);
            g->SetzePosition(ort);
        }
        welt->lFrameZahl = 0;
    }
    void TearDown() override {
        area.reset();
        FensterWeltTest::TearDown();
    }
    std::unique_ptr<CQTamerixArea> area;
};

TEST_F(AnzeigeBild, KantenGitterUndUebersicht) {
    CQZeichnen* z = welt->GibZeichnen();
    z->RuckSetzen();
    area->ZeichneFeldRand(z, 10, area->GibRandArt(), true, false, true);
    area->ZeichneInfo(z, false);
    area->Zeichne(z, false);
    ASSERT_NE(area->HolUbsFenster(), nullptr);
    area->HolUbsFenster()->Zeichne();
    EXPECT_TRUE(z->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/anzeige.png"));

    // The band left of the field is filled; the overview window in the
    // bottom-left corner differs from the empty field beside it.
    const sf::Color band = bild.getPixel(50, 250);
    EXPECT_EQ(band, Farbe(249));
    int anders = 0;
    const sf::Color leer = bild.getPixel(500, 300);
    for (unsigned y = 464; y < 584; ++y)
        for (unsigned x = 16; x < 176; ++x) anders += bild.getPixel(x, y) != leer ? 1 : 0;
    EXPECT_GT(anders, 20);
}

}  // namespace
