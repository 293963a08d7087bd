// A craft's engine window on a real screen, with the plant's window, both
// tank windows, the battery window and both panels joined by pipes. The
// picture goes to technik_fenster.png in the build folder for a person to
// look at; the test checks a few of its colours.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FensterWeltTest.h"
#include "tests/craft/MblTyp.h"

namespace {

class TechnikFensterBild : public FensterWeltTest {
protected:
    void SetUp() override {
        FensterWeltTest::SetUp();
        if (IsSkipped()) return;
        // Wide enough for the engine window with everything round it.
        welt.reset();
        welt = std::make_unique<CQTamerixWelt>(
            new CQSfmlWindow(&Fenster(), CQString("None"), 1000, 680, 0), CQString("#1"));
        area = std::make_unique<CQTamerixArea>(welt.get(), true, 1.0, CQPunkt(0.0, 0.0),
                                               CQPunkt(4000.0, 4000.0), CQPunkt(0.0, 0.0),
                                               CQPunkt(1000.0, 680.0), CQString());
        CQDefAreaMbl* def = NeuerTyp(*area, "FLIEGER", 1001);
        RuesteFliegerAus(def);
        TrageTypEin(*area, def);
    }
    void TearDown() override {
        area.reset();
        FensterWeltTest::TearDown();
    }
    std::unique_ptr<CQTamerixArea> area;
};

TEST_F(TechnikFensterBild, TreibWerkMitAllenNachbarn) {
    auto* mbl = new CQAreaMbl(area.get(), 1, CQString("FLIEGER"));
    mbl->SetzeName(CQString("Testflieger"));
    mbl->SetzeBildPunkt(CQPunkt(600.0, 170.0));
    CQAreaMblKraftWerk* werk = mbl->GibKraftWerk();
    CQAreaMblTreibWerk* treib = mbl->GibTreibWerk();
    ASSERT_NE(werk, nullptr);
    ASSERT_NE(treib, nullptr);
    // Histories of a few hundred frames: a running engine that warms up.
    werk->SetzeMaxProduktion(1.0);
    treib->SetzeLaeuft(true);
    treib->SetzeGas(0.8);
    treib->SetzeFlussZiel(1.0);
    treib->SetzeReserve(50.0);
    treib->SetzeVollSchub(treib->GibTreibWerkWirkungsGrad(), 0.5, treib->GibAusstossGeschw());
    for (int i = 0; i < 300; ++i) {
        werk->SetzeVerbrannt(0.5 + 0.4 * std::sin(i / 20.0));
        werk->SetzeTemperatur(100.0 + i);
        werk->NotiereVerlauf(true);
        treib->SetzeFluss(0.4 + 0.1 * std::sin(i / 15.0));
        treib->SetzeTemperatur(50.0 + 0.5 * i);
        treib->SetzeSchub(40.0 + 10.0 * std::cos(i / 25.0));
        treib->NotiereVerlauf(true, true);
    }
    welt->ZeichnenRuecksetzen();
    treib->TechnikFenster(CQString("^R"));
    CQZeichnen* z = welt->GibZeichnen();
    EXPECT_TRUE(z->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/technik_fenster.png"));
    // Pipe walls and ring outlines, the highlighted values, the rings' fill.
    EXPECT_GT(Zaehle(bild, Farbe(253)), 200);
    EXPECT_GT(Zaehle(bild, Farbe(227)), 50);
    EXPECT_GT(Zaehle(bild, Farbe(177)), 20);
}

}  // namespace
