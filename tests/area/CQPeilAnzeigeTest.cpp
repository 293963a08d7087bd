// The bearing display on a kept-mode scene manager: the compact text, the
// readout windows with their leaders, the ring, the direct-approach line,
// the one-time fit of the view and the landing view's stage.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQPeilMess.h"
#include "physics/CQPeilMessung.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQRahmen.h"

namespace {

// Plane and layer on which the tests look for the compact text, the lines and the ring. The texts
// of the readout windows are looked up on the plane of the frames, CQRahmen::Ebene, instead.
constexpr int32_t kEbene = 300;
constexpr int32_t kLayer = 20001;
using frame::kMitte;

// A 1024 x 768 window in kept mode showing the field centre at zoom 1; a
// planet at the centre and a craft with info marks 300 to its left.
class PeilAnzeige : public AreaBildFeld {
protected:
    void SetUp() override {
        AreaBildFeld::SetUp();
        area->SetzFreieSicht(true);
        area->SetzMitte(CQPunkt(kMitte, kMitte), false);
        planet = Planet(kMitte, kMitte, 1e9);
        ich = Craft(kMitte - 300, kMitte);
        // Short info is switched on both for the craft's own mark and for the registry's marks.
        // The drawing orders collected so far are dropped afterwards, so building the scene does
        // not count in a test.
        ich->ErzeugeMark()->SetzeInfoKurz(true);
        reg->HolMarks()->SetzeInfoKurz(true);
        z->RuckSetzen();
    }
    CQAreaGrv* Planet(double x, double y, double masse) {
        return Koerper(x, y, CQMobGeo::TypPlanet, 15.0, masse);
    }
    // Measured, computed and shown once (the view is fitted beforehand).
    CQPeilMessung* Messe(std::vector<CQMobile*> ziele, bool fenster) {
        // The manager belongs to the registry and is returned so that a test can go on working
        // with it. Targets have to exist and move as wanted before the call, because their values
        // are computed here, once.
        CQPeilMessung* p = reg->GibPeilMessung();
        for (CQMobile* ziel : ziele) p->Umschalte(ich->GibId(), 2, ziel->GibId(), ziel->GibArt());
        // This is a toggle, not a setter: it turns the windows on only because a new manager
        // starts with them off, so a second call with true on the same manager would hide them
        // again.
        if (fenster) p->UmschalteAnzeige2();
        p->SetzeAnzeige(1);
        p->Aktualisiere();
        // Without this the first showing would fit the view to the bearing and change the scale,
        // and the pixel positions and radii the tests compare would move with it.
        for (CQPeilMess* m : p->GibMessungen()) m->bBereichGezeigt = 1;
        z->RuckSetzen();
        p->Zeige();
        return p;
    }
    std::vector<ZeichenAuftrag> Peil(int32_t art) const { return ArtAuftraege(*z, art, kEbene, kLayer); }
    std::vector<std::string> Texte(int32_t ebene) const {
        std::vector<std::string> t;
        for (const ZeichenAuftrag& a : TextAuftraege(*z, ebene)) t.push_back(a.Text());
        return t;
    }
    bool HatText(int32_t ebene, const std::string& text) const {
        const auto t = Texte(ebene);
        return std::find(t.begin(), t.end(), text) != t.end();
    }
    // The ring about the craft: the first circle on the bearing layer.
    int32_t RingRadius() const {
        // A radius of -1 means that no circle was drawn. Since the first circle counts, a test has
        // to clear the old orders before drawing a second ring, or it would read the earlier one.
        const auto kreise = Peil(CQZnObjekt::ArtKreis);
        return kreise.empty() ? -1 : kreise.front().objekt->Radius;
    }

    CQAreaGrv* planet = nullptr;
    CQAreaMbl* ich = nullptr;
};

TEST_F(PeilAnzeige, EineMessungZeigtDenTextInDerEcke) {
    CQPeilMessung* p = Messe({planet}, false);
    const CQPeilMess* m = p->GibMessungen()[0];
    ASSERT_GT(m->sPeilung.GetLength(), 0);
    EXPECT_EQ(m->bGezeigt, 1);
    const auto texte = TextAuftraege(*z, kEbene, kLayer);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text(), m->sPeilung.CStr());
    // Anchored like the same text drawn at the corner moved 18 in.
    const CQPunkt ecke(area->GibBildUrsprung().X() + area->GibBildGroesse().X() - 18.0,
                       area->GibBildUrsprung().Y() + 18.0);
    // Instead of fixed pixel numbers, the test draws the same text itself and compares the anchor
    // points. It fetched the first list before this, so the bearing's text is entry 0 and the
    // reference is entry 1.
    ASSERT_TRUE(z->TextStandard(kEbene, kLayer, 3, m->sPeilung, CQString("RO"), ecke, 9, 0, 127));
    const auto beide = TextAuftraege(*z, kEbene, kLayer);
    ASSERT_EQ(beide.size(), 2u);
    EXPECT_DOUBLE_EQ(beide[0].objekt->Punkt1->X(), beide[1].objekt->Punkt1->X());
    EXPECT_DOUBLE_EQ(beide[0].objekt->Punkt1->Y(), beide[1].objekt->Punkt1->Y());
    EXPECT_FALSE(HatText(CQRahmen::Ebene, "Peilung(1)"));
}

TEST_F(PeilAnzeige, ZweiMessungenStapelnIhreFensterMitFuehrungsLinien) {
    CQAreaGrv* zweiter = Planet(kMitte + 200, kMitte - 300, 1e8);
    Messe({planet, zweiter}, true);
    // With the windows on, the compact corner text must be gone; the two forms replace each other.
    EXPECT_TRUE(TextAuftraege(*z, kEbene, kLayer).empty());
    EXPECT_TRUE(HatText(CQRahmen::Ebene, "Peilung(1)"));
    EXPECT_TRUE(HatText(CQRahmen::Ebene, "Peilung(2)"));
    std::vector<double> titelY;
    for (const ZeichenAuftrag& a : TextAuftraege(*z, CQRahmen::Ebene))
        if (a.Text() == "Peilung(1)" || a.Text() == "Peilung(2)") titelY.push_back(a.objekt->Punkt1->Y());
    ASSERT_EQ(titelY.size(), 2u);
    // The second window sits 285 below the first, measured between the anchor points of the
    // titles.
    EXPECT_NEAR(titelY[1] - titelY[0], 285.0, 1e-9);
    std::vector<int32_t> fuehrung;
    for (const ZeichenAuftrag& a : Peil(CQZnObjekt::ArtLinie))
        if (a.objekt->Farbe == 236 || a.objekt->Farbe == 232) fuehrung.push_back(a.objekt->Farbe);
    // Each measurement has its own leader colour, 236 for one and 232 for the other, and each
    // leader consists of four lines. Lines of other colours were filtered out above.
    EXPECT_EQ(std::count(fuehrung.begin(), fuehrung.end(), 236), 4);
    EXPECT_EQ(std::count(fuehrung.begin(), fuehrung.end(), 232), 4);
}

TEST_F(PeilAnzeige, GruppeDreiMachtDenRingBreiter) {
    CQPeilMessung* p = Messe({planet}, false);
    const int32_t einzeln = RingRadius();
    CQPunkt fenster(-1.0, -1.0);
    // Clears the ring that Messe drew, so the radius read next belongs to group 3. It has to be 4
    // larger than the ring of the single measurement.
    z->RuckSetzen();
    p->GibMessungen()[0]->ZeigeFenster(reg, fenster, 3, 3, false);
    EXPECT_EQ(RingRadius(), einzeln + 4);
}

// The ring widened for the group holds at the largest radius when the
// craft's radius or the group number is beyond the pixel range.
struct RingFall {
    const char* name;
    double radius;  // of the craft, field units; 0: as built
    int32_t gruppe;
};
class PeilRing : public PeilAnzeige, public ::testing::WithParamInterface<RingFall> {};

TEST_P(PeilRing, GesaettigtAmRand) {
    CQPeilMessung* p = Messe({planet}, false);
    // Set after the measurement, so the huge radius reaches only the drawing call below and not
    // the computed bearing.
    if (GetParam().radius > 0.0) ich->SetzeRadius(GetParam().radius);
    CQPunkt fenster(-1.0, -1.0);
    z->RuckSetzen();
    p->GibMessungen()[0]->ZeigeFenster(reg, fenster, 3, GetParam().gruppe, false);
    EXPECT_EQ(RingRadius(), INT32_MAX);
}

// The cases reach the limit by different ways: a radius far beyond any integer, a radius half a
// unit above 2147483647, and an ordinary radius whose widening by the group number would overflow.
// All of them have to end at INT32_MAX and not wrap round.
INSTANTIATE_TEST_SUITE_P(Grenzen, PeilRing,
                         ::testing::Values(RingFall{"RiesigerRadius", 1e300, 3},
                                           RingFall{"RadiusAmRand", 2147483647.5, 1},
                                           RingFall{"GroessteGruppe", 0.0, INT32_MAX}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PeilAnzeige, DirektAnflugDickeLinieUndStriche) {
    // Direction 0 points along x, straight at the planet 300 to the right, which makes the first
    // measurement a direct approach. The speed must be set before Messe, which computes the
    // bearing.
    ich->SetzeGeschwindigkeitPolar(2.0, 0.0, 0.0, 0.0);
    CQPeilMessung* p = Messe({planet, Planet(kMitte, kMitte + 2000, 1e3)}, true);
    ASSERT_EQ(p->GibMessungen()[0]->bDirektAnflug, 1);
    int32_t dick = 0;
    for (const ZeichenAuftrag& a : Peil(CQZnObjekt::ArtLinie))
        if (a.objekt->Farbe == 97) ++dick;
    EXPECT_GE(dick, 2);
    EXPECT_TRUE(HatText(CQRahmen::Ebene, "-"));
}

TEST_F(PeilAnzeige, ErsteAnzeigePasstDieSichtEinmalAn) {
    // Messe is avoided here because it marks the fit as already done. The first showing has to
    // raise the scale above 0.1 and set the mark; the second finds the mark set and leaves the
    // scale at 0.1.
    area->SetzMassstab(0.1);
    CQPeilMessung* p = reg->GibPeilMessung();
    p->Umschalte(ich->GibId(), 2, planet->GibId(), 1);
    p->SetzeAnzeige(1);
    p->Aktualisiere();
    p->Zeige();
    const double nachher = area->GibMassstab();
    EXPECT_GT(nachher, 0.1);
    EXPECT_EQ(p->GibMessungen()[0]->bBereichGezeigt, 1);
    area->SetzMassstab(0.1);
    p->Zeige();
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 0.1);
}

TEST_F(PeilAnzeige, LandeAnsichtErstAbStufeDrei) {
    welt->SetzLevelNummer(1);
    // The planet is 300 away, close enough for the landing mark to be set even at level 1. What
    // the level holds back is the drawing, not the computed data.
    planet->SetzeDrehDx(0.01);
    CQPeilMessung* p = Messe({planet}, false);
    ASSERT_EQ(p->GibMessungen()[0]->bLandung, 1);
    // Level 1 has not reached stage 3: the line only.
    ASSERT_FALSE(welt->IstStufeErreicht(3));
    EXPECT_EQ(Peil(CQZnObjekt::ArtLinie).size(), 1u);
    EXPECT_TRUE(Peil(CQZnObjekt::ArtKreis).empty());
    welt->SetzLevelNummer(17);
    ASSERT_TRUE(welt->IstStufeErreicht(3));
    z->RuckSetzen();
    // Only showing is repeated, without a new Aktualisiere: the landing text comes from the
    // measurement made at level 1.
    p->Zeige();
    EXPECT_GT(Peil(CQZnObjekt::ArtKreis).size(), 5u);
    EXPECT_TRUE(HatText(kEbene, p->GibMessungen()[0]->sLandeDaten.CStr()));
}

}  // namespace
