/*
 * Exercises the panel that shows and edits the data of a picked object. A test creates a body in
 * the area, opens the panel, picks the body with a click beside the panel, types into fields and
 * presses the change or delete button. The panel keeps corrected texts of its own, and the body
 * changes when a button is pressed. A pick depends on the id that the area's hit test names, which
 * the fixture sets by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQElemente.h"
#include "editor/CQEgbKrrObjDtn.h"
#include "tests/editor/PanelWelt.h"

namespace {

using F = CQEgbKrrObjDtn;

// The panel opens at (600, 780); its body starts at (603, 810), row k 30
// lower each; the input fields lie at x 862, the buttons in row 7.
constexpr int32_t kFeldX = 900;
// Field 0 stands in row 1, hence the + 1: it gives 810 + 30 + 12 = 852.
int32_t FeldY(int32_t feld) { return 810 + 30 * (feld + 1) + 12; }
constexpr int32_t kKnopfY = 810 + 210 + 12;
constexpr int32_t kLoeschenX = 690;
constexpr int32_t kAendernX = 900;

class ObjektDaten : public PanelWelt {
protected:
    CQEgbKrrObjDtn& Panel() {
        if (!panels->IstOffenKrrObjDtn()) Oeffne(CQEingaben::AnfrageKrrObjDtn);
        return *panels->HolKrrObjDtn();
    }
    // The body is created on the area, where Waehle can then reach it by its id.
    CQAreaGrv* Koerper(int32_t typ, double radius = 50.0, double dichte = 2.0) {
        auto* g = new CQAreaGrv(area.get(), CQString("PLANET.ERDE"), radius, dichte);
        g->SetzeTypus(typ);
        g->SetzeName(CQString("Ceres"));
        return g;
    }
    // A click off the panel while the hit test names id.
    void Waehle(uint32_t id) {
        area->HolAreaObj()->SetzMausObjekt(id);
        Frame(5, 5, true);
        // Cleared again, so that later frames beside the panel do not meet the body.
        area->HolAreaObj()->SetzMausObjekt(0);
    }
    // The field emptied, the text typed, and the mouse taken off it.
    void Gib(int32_t feld, const char* text) {
        Frame(kFeldX, FeldY(feld));
        // Sixteen backspaces leave room for long texts such as a mass with thousands marks.
        for (int32_t i = 0; i < 16; ++i) Frame(kFeldX, FeldY(feld), false, "^BACK");
        Tippe(kFeldX, FeldY(feld), text);
        // Leaving the field lets the tests read the text after the takeover and not in the middle
        // of typing.
        Frame(5, 5);
    }
    static double Volumen(double r) { return 4.0 * M_PI / 3.0 * r * r * r; }
};

TEST_F(ObjektDaten, KlickUebernimmtDenKoerper) {
    CQAreaGrv* g = Koerper(CQMobGeo::TypPlanet, 50.0, 2.0);
    // The field shows the speed in percent of the area's GibMaxVg, so 150 appears as 50.000 with a
    // maximum of 300.
    g->SetzeGeschwindigkeit(150.0);
    CQEgbKrrObjDtn& panel = Panel();
    Waehle(g->GibId());
    // A click that picks a body is used up by the panel. In the next test nothing is hit, and the
    // click stays available to others.
    EXPECT_EQ(befehle->BefehlZaehler(CQMausImSpiel::LinksKlickCode), 0);
    EXPECT_EQ(panel.GibObjektNr(), static_cast<int32_t>(g->GibId()));
    EXPECT_EQ(panel.GibTyp(), 1);
    EXPECT_EQ(panel.GibArt(), 1);
    EXPECT_EQ(panel.GibName().GibText(), "Ceres");
    EXPECT_EQ(panel.GibText(F::Radius).GibText(), "50.0");
    EXPECT_EQ(panel.GibText(F::Geschwindigkeit).GibText(), "50.000");
}

TEST_F(ObjektDaten, KlickOhneObjektBleibtStehen) {
    CQEgbKrrObjDtn& panel = Panel();
    Waehle(0);
    EXPECT_GT(befehle->BefehlZaehler(CQMausImSpiel::LinksKlickCode), 0);
    EXPECT_EQ(panel.GibObjektNr(), 0);
}

struct RegelFall {
    const char* name;
    int32_t typ;
    int32_t feld;
    const char* getippt;
    const char* text;  // null: the mass rule's own expectation
};
class ObjektRegel : public ObjektDaten, public ::testing::WithParamInterface<RegelFall> {};

TEST_P(ObjektRegel, TextNachDerUebernahme) {
    const RegelFall& f = GetParam();
    CQAreaGrv* g = Koerper(f.typ);
    CQEgbKrrObjDtn& panel = Panel();
    Waehle(g->GibId());
    Gib(f.feld, f.getippt);
    if (f.text) {
        EXPECT_EQ(panel.GibText(static_cast<F::Feld>(f.feld)).GibText(), f.text);
    } else {
        // The input 12TT counts as 12, and the rule takes the larger of that and a lower bound,
        // which depends on the area's elements and so has to be computed here.
        const double mMin = 4.0 * M_PI / 3.0 * Volumen(1.5) * area->HolElemente()->GibMinAstGa();
        EXPECT_EQ(panel.GibText(F::Masse).GibText(),
                  TausenderText(std::max(12.0, mMin), 0).GibText());
    }
    // A new radius changes the mass through volume times density. The radius is read back from its
    // text, so a typed 500 enters as the limited 240. Reading the texts also gives this sum the
    // same rounding as the panel's.
    if (f.feld == F::Radius) {
        const double r = ZuDouble(panel.GibText(F::Radius));
        const double gamma = ZuDouble(panel.GibText(F::Gamma));
        EXPECT_EQ(panel.GibText(F::Masse).GibText(), TausenderText(Volumen(r) * gamma, 0).GibText());
    }
}
// A direction outside 0 to 360 falls to 0.0 and not to the nearer bound: 360.5 does not become
// 360. A speed of 101 passes while 150 drops to 100.000. Corrected values get the fixed number of
// decimals, whereas an accepted 2.5 or 360 stays as typed. The density cap of 25 for type 0 does
// not apply to type 3.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ObjektRegel,
    ::testing::Values(RegelFall{"PlanetRadius500", 1, F::Radius, "500", "240.0"},
                      RegelFall{"MegaGravRadius1", 3, F::Radius, "1", "1.5"},
                      RegelFall{"AsteroidGamma30", 0, F::Gamma, "30", "25.000"},
                      RegelFall{"MegaGravGammaOhneKappe", 3, F::Gamma, "30000", "30000"},
                      RegelFall{"DrehungMinus7", 1, F::Drehung, "-7", "-3.000"},
                      RegelFall{"Drehung2Komma5", 1, F::Drehung, "2.5", "2.5"},
                      RegelFall{"Richtung360", 1, F::Richtung, "360", "360"},
                      RegelFall{"Richtung360Komma5", 1, F::Richtung, "360.5", "0.0"},
                      RegelFall{"RichtungMinus1", 1, F::Richtung, "-1", "0.0"},
                      RegelFall{"Geschwindigkeit150", 1, F::Geschwindigkeit, "150", "100.000"},
                      RegelFall{"Geschwindigkeit101", 1, F::Geschwindigkeit, "101", "101"},
                      RegelFall{"GeschwindigkeitMinus5", 1, F::Geschwindigkeit, "-5", "0.000"},
                      RegelFall{"MasseTausender", 1, F::Masse, "12TT", nullptr}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(ObjektDaten, AendernSchreibtDenKoerperMitEinemEinzelSchritt) {
    CQAreaGrv* g = Koerper(CQMobGeo::TypPlanet);
    CQEgbKrrObjDtn& panel = Panel();
    Waehle(g->GibId());
    Gib(F::Radius, "60");
    Gib(F::Geschwindigkeit, "10");
    Gib(F::Richtung, "90");
    ASSERT_EQ(panel.GibText(F::Radius).GibText(), "60.0");
    // Cleared after the typing, so the step found at the end was granted by the change button.
    welt->SetzEinzelSchritt(false);
    Klick(kAendernX, kKnopfY);
    EXPECT_DOUBLE_EQ(g->GibRadius(), 60.0);
    // The panel's units are converted on writing: 10 percent becomes a tenth of the maximum speed,
    // and 90 degrees becomes half of pi.
    EXPECT_NEAR(g->GibGeschwindigkeit(), area->GibMaxVg() * 0.1, 1e-9);
    EXPECT_NEAR(g->GibRichtung(), M_PI / 2.0, 1e-9);
    EXPECT_TRUE(welt->IstPauseOhneSchritte() == false);
}

TEST_F(ObjektDaten, BojeNurLoeschen) {
    auto* boje = new CQAreaBoj(area.get(), CQPunkt(100.0, 100.0), 100001, 0);
    CQEgbKrrObjDtn& panel = Panel();
    Waehle(boje->GibId());
    EXPECT_EQ(panel.GibArt(), 3);
    EXPECT_EQ(panel.GibText(F::Richtung).GibText(), "");
    // The change button must do nothing for a buoy; deleting is the one action that takes effect
    // here.
    Klick(kAendernX, kKnopfY);
    EXPECT_TRUE(boje->IstAktiv());
    Klick(kLoeschenX, kKnopfY);
    // Deleting marks the buoy rather than freeing it during the click, so the pointer can still be
    // read. It also grants a single step.
    EXPECT_TRUE(boje->IstExodus());
    EXPECT_FALSE(welt->IstPauseOhneSchritte());
}

// Before any pick every field takes keys; a radius of 0 gives no density,
// and the change button finds nothing and leaves every text finite.
TEST_F(ObjektDaten, RadiusNullVorDerWahlBleibtEndlich) {
    CQEgbKrrObjDtn& panel = Panel();
    Gib(F::Radius, "0");
    // A mass of 100 over a volume of 0 would be infinite, so the density text has to stay empty.
    Gib(F::Masse, "100");
    Klick(kAendernX, kKnopfY);
    for (int32_t f = 0; f < F::FeldZahl; ++f) {
        const std::string t = panel.GibText(static_cast<F::Feld>(f)).GibText();
        EXPECT_EQ(t.find("nan"), std::string::npos) << f;
        EXPECT_EQ(t.find("inf"), std::string::npos) << f;
    }
    EXPECT_EQ(panel.GibText(F::Gamma).GibText(), "");
}

}  // namespace
