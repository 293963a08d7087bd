// A shipyard with a damaged craft docking, drawn through the craft's drawing
// on a real screen: the picture goes to andocken.png in the build folder for
// a person to look at; the test checks that the beam's colours show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQNaheObjekte.h"
#include "tests/craft/BildFeld.h"
#include "tests/craft/MblTyp.h"

namespace {

class AndockenBild : public BildFeld {
protected:
    // A field of 1600 x 1200 on the whole window at zoom 0.5.
    AndockenBild() : BildFeld(0.5, CQPunkt(1600.0, 1200.0)) {}
    void SetUp() override {
        BildFeld::SetUp();
        if (IsSkipped()) return;
        for (auto [name, typus] : {std::pair{"SCHIFF", 1001}, std::pair{"WERFT", 1023}}) {
            TrageTypEin(*area, name, typus);
        }
    }

    CQAreaMbl* Neu(const char* typ, const CQPunkt& ort, double radius, uint8_t farbe,
                   const std::vector<std::pair<double, double>>& umriss) {
        auto* m = new CQAreaMbl(area.get(), 1, CQString(typ));
        m->SetzeRadius(radius);
        m->SetzePositionUndBild(ort);
        m->SetzeName(CQString(typ));
        m->AddPkListe(Umriss(umriss, radius));
        m->SetzeFarbe(farbe);
        m->SetzeAnzeigeModus(0);
        return m;
    }
};

TEST_F(AndockenBild, WerftZiehtDasFahrzeugHeran) {
    CQAreaMbl* werft = Neu("WERFT", CQPunkt(700.0, 600.0), 90.0, 41,
                           {{1.0, 0.3}, {0.3, 1.0}, {-0.6, 0.8}, {-1.0, 0.0}, {-0.6, -0.8}, {0.3, -1.0}, {1.0, -0.3}});
    // The docking ports: the last shape's two points, ahead of the hull.
    auto* tore = new CQPkListe(0);
    tore->sName = "Tore";
    for (double y : {-30.0, 30.0}) {
        CQPunkt tor(115.0, y);
        tor.SetzeRadius(12.0);
        tore->AddKopieEnde(tor);
    }
    werft->AddPkListe(tore);
    CQAreaMbl* schiff = Neu("SCHIFF", CQPunkt(1150.0, 720.0), 24.0, 201,
                            {{1.0, 0.0}, {-0.8, 0.7}, {-0.4, 0.0}, {-0.8, -0.7}});
    schiff->SetzeAusrichtung(3.4);
    schiff->SetzeZustand(-0.6);
    ASSERT_TRUE(werft->IstErreicht());
    werft->GibNaheObjekte()->lNaechsterMbl = schiff->GibId();

    const uint8_t aus = 0;
    // The outlines turned and placed for the frame.
    werft->Aktualisiere(&aus, &aus);
    schiff->Aktualisiere(&aus, &aus);
    welt->ZeichnenRuecksetzen();
    werft->Zeichne(false);
    schiff->Zeichne(false);
    EXPECT_TRUE(welt->GibZeichnen()->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/andocken.png"));

    // The beam's tangents and lattice, and the manoeuvre's display colour.
    EXPECT_GT(Zaehle(bild, Farbe(177)), 50);
    EXPECT_GT(Zaehle(bild, Farbe(37)), 50);
    EXPECT_GT(Zaehle(bild, Farbe(185)), 100);
}

}  // namespace
