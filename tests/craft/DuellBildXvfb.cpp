// The duel of two hostile armed craft on a real screen: the picture of a
// frame with shots in flight goes to duell.png in the build folder for a
// person to look at; the test checks that both halves show a craft.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "base/CQPkListe.h"
#include "tests/craft/BildFeld.h"
#include "tests/craft/DuellFeld.h"

namespace {

class DuellBild : public BildFeld {
protected:
    // A field of 800 x 600 on the whole window at zoom 1.
    DuellBild() : BildFeld(1.0, CQPunkt(800.0, 600.0)) {}
    void SetUp() override {
        BildFeld::SetUp();
        if (IsSkipped()) return;
        duell::TrageTypEin(*area);
        a = Kaempfer(1, CQPunkt(250.0, 300.0), 0.0, 201);
        b = Kaempfer(2, CQPunkt(550.0, 300.0), duell::kPi, 41);
        a->SetzeZiel(static_cast<int32_t>(b->GibId()));
        b->SetzeZiel(static_cast<int32_t>(a->GibId()));
    }
    CQAreaMbl* Kaempfer(int32_t partei, const CQPunkt& ort, double ausrichtung, uint8_t farbe) {
        CQAreaMbl* m = duell::Kaempfer(*area, partei, ort, ausrichtung);
        m->AddPkListe(Umriss({{1.0, 0.0}, {-0.8, 0.7}, {-0.4, 0.0}, {-0.8, -0.7}}, m->GibRadius()));
        m->SetzeFarbe(farbe);
        m->SetzeAnzeigeModus(0);
        return m;
    }

    CQAreaMbl* a = nullptr;
    CQAreaMbl* b = nullptr;
};

TEST_F(DuellBild, SchuesseImFlug) {
    // The first frame with a shot in flight after the first hit fell.
    // The housekeeping removes a loser, so the craft are held by id.
    const CQTamerixAreaObj& reg = *area->HolAreaObj();
    const uint32_t idA = a->GibId();
    const uint32_t idB = b->GibId();
    int32_t n = 0;
    bool bereit = false;
    while (!bereit && n < 2500) {
        const bool imFlug = duell::Frame(*welt, *area);
        const CQAreaMbl* ea = duell::Lebend(reg, idA);
        const CQAreaMbl* eb = duell::Lebend(reg, idB);
        if (!ea || !eb) break;
        bereit = imFlug && ea->GibTrefferZahl() + eb->GibTrefferZahl() > 0;
        ++n;
    }
    ASSERT_TRUE(bereit);
    EXPECT_TRUE(welt->GibZeichnen()->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/duell.png"));

    // Something drawn on either half of the field, against the background.
    const sf::Color grund = bild.getPixel(0, 0);
    auto gezeichnet = [&bild, grund](unsigned von, unsigned bis) {
        int z = 0;
        for (unsigned y = 0; y < bild.getSize().y; ++y)
            for (unsigned x = von; x < bis && x < bild.getSize().x; ++x) z += bild.getPixel(x, y) != grund ? 1 : 0;
        return z;
    };
    EXPECT_GT(gezeichnet(0, 400), 20);
    EXPECT_GT(gezeichnet(400, 800), 20);
}

}  // namespace
