// A planet's trail, forecast and observed orbit on a real screen, drawn by
// the running area's frames and the observation. The picture goes to
// spuren.png in the build folder for a person to look at; the test checks
// that the orbit ring around the gravitator shows.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTxGeoSys.h"
#include "draw/CQZeichnen.h"
#include "physics/CQMark.h"
#include "tests/area/BahnBeobachtung.h"
#include "tests/common/FensterWeltTest.h"
#include "tests/common/GrvTestTypen.h"

namespace {

class SpurBild : public FensterWeltTest {
protected:
    void SetUp() override {
        FensterWeltTest::SetUp();
        if (IsSkipped()) return;
        // A running level area of 2000 x 2000 on the whole window at zoom 1.
        area = std::make_unique<CQTamerixArea>(welt.get(), 0, true, true, 1.0, CQPunkt(0.0, 0.0),
                                               CQPunkt(2000.0, 2000.0), CQPunkt(0.0, 0.0), CQPunkt(800.0, 600.0),
                                               CQString(), true, false, 0.0);
        TrageTestGrvTypenEin(*area);
        area->SetzSRT(false);
        area->SetzGraviImpulsSRT(false);
        area->SetzStossImpulsSRT(false);
        area->SetzMaterie(false);
        if (!bahn.Baue(*area, area->GibMitte())) GTEST_SKIP() << "no gravitator range for the orbit";
        bahn.planet->GibMark()->SetzeWohin(true);
    }
    void TearDown() override {
        area.reset();
        FensterWeltTest::TearDown();
    }
    std::unique_ptr<CQTamerixArea> area;
    BahnBeobachtung bahn;
};

TEST_F(SpurBild, SpurVorschauUndBahnEllipse) {
    CQZeichnen* z = welt->GibZeichnen();
    // Three quarters of a year: the ellipse is fixed, the trail long.
    for (int32_t f = 0; f < static_cast<int32_t>(0.75 * BahnBeobachtung::kUmlauf); ++f) {
        z->RuckSetzen();
        area->FrameSchritt(false);
        bahn.Schritt();
    }
    ASSERT_TRUE(bahn.beobachtung->bEllipseFest);
    bahn.beobachtung->Zeichne();
    EXPECT_TRUE(z->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/spuren.png"));

    // The orbit's points and the trail lie on the circle around the
    // gravitator: some pixels near it differ from the empty corner.
    const CQPunkt m = area->FeldZuBildKopie(bahn.zentrum->GibPosition());
    const sf::Color leer = bild.getPixel(5, 5);
    int anders = 0;
    for (int i = 0; i < 360; ++i) {
        const double w = i * kPi / 180.0;
        for (double r = BahnBeobachtung::kAbstand - 3.0; r <= BahnBeobachtung::kAbstand + 3.0; r += 1.0) {
            const unsigned x = static_cast<unsigned>(m.x + r * std::cos(w));
            const unsigned y = static_cast<unsigned>(m.y + r * std::sin(w));
            if (x < bild.getSize().x && y < bild.getSize().y && bild.getPixel(x, y) != leer) {
                ++anders;
                break;
            }
        }
    }
    EXPECT_GT(anders, 90);
}

}  // namespace
