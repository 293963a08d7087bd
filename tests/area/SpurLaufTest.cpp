// Trails and the observed orbit on the running area: a planet circles a
// gravitator for three years, the frame step records its trail, the test
// observes it each frame; a saved and loaded observation and trace draw
// what the originals draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "area/CQTxGeoSpr.h"
#include "area/CQTxGeoSys.h"
#include "area/CQTxPkListe.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/area/BahnBeobachtung.h"
#include "tests/common/SpeicherStream.h"

namespace {

// The running area on a headless window in kept mode at zoom 1, the orbit
// around the view's centre.
class SpurLauf : public AreaFrameFeld {
protected:
    void Baue() override { BaueWelt(1000, 1000, 1.0, CQPunkt(frame::kSeite, frame::kSeite), true); }
    void SetUp() override {
        AreaFrameFeld::SetUp();
        if (HasFatalFailure()) return;
        if (!bahn.Baue(*area, area->GibMitte()))
            GTEST_SKIP() << "the area's elements give the gravitator no range for the orbit";
        Frame(false);
    }
    void Laufe(int32_t frames) {
        for (int32_t i = 0; i < frames; ++i) {
            welt->ZeichnenRuecksetzen();
            Frame(false);
            bahn.Schritt();
        }
    }
    // What the observation and the trail ask the scene manager to draw.
    std::vector<std::string> Auftraege(CQTxGeoSys& sys, CQTxGeoSpr& spur) {
        welt->ZeichnenRuecksetzen();
        sys.Zeichne();
        spur.GibWoher()->ZeichneSpur(area.get(), nullptr, spur.GibFarbeA(), spur.GibFarbeB(), 1);
        std::vector<std::string> alle;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers)
                for (const CQZnObjekt* o : layer->Objekte) {
                    char zeile[160];
                    std::snprintf(zeile, sizeof zeile, "%d/%d art %d farbe %d r %d p %.3f,%.3f", ebene->Nr, layer->Nr,
                                  o->Art, o->Farbe, o->Radius, o->Punkt1 ? o->Punkt1->x : 0.0,
                                  o->Punkt1 ? o->Punkt1->y : 0.0);
                    alle.emplace_back(zeile);
                }
        return alle;
    }

    BahnBeobachtung bahn;
};

}  // namespace

TEST_F(SpurLauf, DreiJahreMitFesterEllipseUndGleichemBildNachDemLaden) {
    CQTxGeoSys& sys = *bahn.beobachtung;
    CQTxGeoSpr& spur = *bahn.planet->GibGeoSpur();
    Laufe(static_cast<int32_t>(BahnBeobachtung::kUmlauf * 0.4));
    EXPECT_FALSE(sys.bEllipseFest);
    EXPECT_GT(sys.lKonstruktionen, 0);
    // Half a turn fixes the ellipse with its 90 orbit points.
    Laufe(static_cast<int32_t>(BahnBeobachtung::kUmlauf * 0.2));
    ASSERT_TRUE(sys.bEllipseFest);
    ASSERT_NE(sys.GibBahnDepot(), nullptr);
    EXPECT_EQ(sys.GibBahnDepot()->GibAnzahl(), 90);
    EXPECT_EQ(sys.lZentrumId, static_cast<int32_t>(bahn.zentrum->GibId()));
    EXPECT_NEAR(sys.dA, BahnBeobachtung::kAbstand, 0.05 * BahnBeobachtung::kAbstand);
    EXPECT_GT(spur.GibWoher()->GibAnzahl(), 100);

    // Midway, saved and loaded: the loaded observation and trace draw the
    // same requests once the next frame has measured (the equal-pull point
    // is not stored).
    Laufe(static_cast<int32_t>(BahnBeobachtung::kUmlauf));
    CQSpeicherOStream os;
    sys.Speichern(os);
    spur.Speichern(os);
    CQSpeicherIStream is(os.GibBytes());
    CQTxGeoSys sysWieder(bahn.planet->GibEigen());
    sysWieder.Laden(is);
    CQTxGeoSpr spurWieder;
    spurWieder.Laden(is);
    ASSERT_FALSE(is.Fail());
    spurWieder.SetzeBesitzer(bahn.planet);
    Laufe(1);
    sysWieder.AktualisiereBahn(nullptr, 1);
    spurWieder.GibWoher()->AddPunkt(spur.GibWoher()->HolPunkt(0));
    const std::vector<std::string> vorher = Auftraege(sys, spur);
    // The fixed ellipse's 90 points on the asteroids' layer.
    EXPECT_EQ(std::count_if(vorher.begin(), vorher.end(),
                            [](const std::string& a) { return a.rfind("400/1003 art 1 ", 0) == 0; }),
              90);
    EXPECT_EQ(Auftraege(sysWieder, spurWieder), vorher);
    spurWieder.SetzeBesitzer(nullptr);

    // Fixing set the year start to the aphelion and the years to 0; two
    // turns and a half on, three years are counted.
    const uint32_t jahre = sys.lJahre;
    Laufe(static_cast<int32_t>(2 * BahnBeobachtung::kUmlauf));
    EXPECT_EQ(sys.lJahre, jahre + 2);
    EXPECT_GE(sys.lJahre, 3u);
    EXPECT_EQ(sys.lProben, -1);  // the mean froze at the second year
    EXPECT_EQ(sys.bImBereich, 1);
}
