/*
 * Checks what a CQWaffeKK unit draws by running it in a headless world and reading back the
 * drawing requests kept there, so no pixels are compared. WaffeBild builds the world, the area and
 * one craft, and the tests then draw either a bare Einheit or a unit from a bay added to that
 * craft. Von filters the requests by kind and layer and keeps their drawing order, which many
 * checks index directly. The first half covers outline and round marks, the second the aiming
 * display and the lead towards targets. Requests pile up between calls, so a test that draws
 * repeatedly has to clear them before it counts again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/craft/MblTyp.h"

namespace {

// The two layers keep a unit's own shape and its aiming display apart. One call to Zeichne can
// fill both, so a test picks the layer it means when it counts requests.
constexpr int32_t kEinheitLayer = 2950;
constexpr int32_t kZielLayer = 2900;

// A unit of length 12 with a magazine of 4, ready and loaded.
struct Einheit : CQWaffeKK {
    // BaueForm comes last, after the dimensions and the magazine are set. Tests may still change
    // state such as dGeladen or dSpannZeit on the finished unit, but they pass type and width in
    // here.
    Einheit(int32_t typ, double breite) {
        lTyp = typ;
        dLaenge = 12.0;
        dBreite = breite;
        dMagazin = 4.0;
        dGeladen = 4.0;
        bEnergieBereit = 1;
        bGeladen = 1;
        BaueForm();
    }
};

// A world with a headless 1000 x 750 window in kept mode, an area of
// 2000 x 1500 at zoom 0.5 (unless a test asks for another) without peace
// and a craft of drawing scale 1 at the field centre (screen point 500,
// 375), heading 0.
class WaffeBild : public FeldWeltTest {
protected:
    // SetUp calls Zoom and Feld, by which time the derived fixture is fully constructed, so its
    // overrides take effect. Called from the constructor of WaffeBild, they would yield the
    // defaults here.
    virtual double Zoom() const { return 0.5; }
    virtual CQPunkt Feld() const { return CQPunkt(2000, 1500); }
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, Zoom(), Feld());
        welt->bPause = false;
        area->SetzFrieden(false);
        // The type name is registered before Neu creates the first craft under that same name.
        TrageTypEin(*area, "SCHIFF", 1001);
        reg = area->HolAreaObj();
        // This is the centre of the default field only. WaffeMarkenKreise uses a larger field,
        // where the craft sits off centre, but that test checks no positions.
        mbl = Neu(1000.0, 750.0, 1);
    }

    // Field radius and display radius get the same value. The fixture keeps plain pointers to the
    // craft and deletes none of them itself.
    CQAreaMbl* Neu(double x, double y, int32_t partei, double radius = 20.0) {
        auto* m = new CQAreaMbl(area.get(), partei, CQString("SCHIFF"));
        m->SetzeRadius(radius);
        m->SetzeAnzeigeRadius(radius);
        m->SetzeMassstab(1.0);
        m->SetzeWinkelDirekt(0.0);
        m->SetzePositionUndBild(CQPunkt(x, y));
        return m;
    }

    // The player's craft with the aiming mode, radar on and a radar range.
    void Spieler(int32_t modus, double radar = 1000.0) {
        // Switches the area's radar on each time, so a test that wants it off must do so after
        // this call, as WaffeZielModus does.
        mbl->SetzeAreaMobil(true);
        mbl->ErzeugeMark()->lFeuerHilfe = modus;
        area->SetzRadar(true);
        area->SetzMarkierung(true);
        mbl->SetzeRadarRadius(radar);
    }

    // A bay of n units of type 1, group 1; the first has range 400, muzzle
    // speed 4, 3 rounds loaded and 25 in stock, the second 2 and 10.
    CQWaffeKK* Bucht(int32_t n) {
        // n must be 1 or 2, because the tables of loaded and stored rounds hold two entries and a
        // larger n would read past them. The values set here replace earlier ones, so a test
        // changes a unit's stock after this call.
        CQAreaMblWaffen* bucht = mbl->ErzeugeWaffen();
        for (int32_t i = 0; i < n; ++i) bucht->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 12.0, 2.0, 1.0);
        const double geladen[2] = {3.0, 2.0};
        const double vorrat[2] = {25.0, 10.0};
        for (int32_t i = 0; i < n; ++i) {
            CQWaffeKK* w = bucht->GibWaffenListe()[static_cast<size_t>(i)];
            w->dReichweite = 400.0;
            w->dMuendungsGeschw = 4.0;
            w->dGeladen = geladen[i];
            w->dVorrat = vorrat[i];
            w->bEnergieBereit = 1;
            w->bGeladen = 1;
        }
        return bucht->GibWaffenListe()[0];
    }

    // Requests of the kind on plane 500 and the layer.
    std::vector<const CQZnObjekt*> Von(int32_t art, int32_t layerNr) const {
        // The result keeps the order of planes, layers and objects. Checks such as "outline first,
        // marks second" or "range circle first" rest on that, so do not sort or regroup it. The
        // pointers belong to the drawing and should not be used after it has been reset.
        std::vector<const CQZnObjekt*> alle;
        for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen()) {
            if (e->Nr != 500) continue;
            for (const CQZnLayer* layer : e->Layers)
                for (const CQZnObjekt* o : layer->Objekte)
                    if (o->Art == art && o->Kennung == -1 && layer->Nr == layerNr) alle.push_back(o);
        }
        return alle;
    }
    // Separates circles that share a layer by colour, for instance the 177 and 169 circles about a
    // target.
    std::vector<const CQZnObjekt*> Kreise(int32_t layerNr, int farbe) const {
        std::vector<const CQZnObjekt*> k;
        for (const CQZnObjekt* o : Von(CQZnObjekt::ArtKreis, layerNr))
            if (o->Farbe == farbe) k.push_back(o);
        return k;
    }
    // A polyline request carries its points in one of two lists; Liste wins when it is set.
    static const CQPunktFolge* Folge(const CQZnObjekt* o) { return o->Liste ? o->Liste : o->FremdListe; }

    CQTamerixAreaObj* reg = nullptr;
    CQAreaMbl* mbl = nullptr;
};

// The assertion on null leaves only this helper, which prevents a null access here while the
// calling test fails but runs on.
void ErwartePunkt(const CQPunkt* p, double x, double y) {
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->X(), x, 1e-9);
    EXPECT_NEAR(p->Y(), y, 1e-9);
}

// ------------------------------------------------------------ round marks

struct KreisFall {
    const char* name;
    double zoom;
    double breite;
    int32_t radius;   // -1: no circles
    int32_t innen;    // 0: no inner circle
};

// At zoom 0.4 the default field would cover 800 x 600 pixels, less than the 1000 x 750 window. The
// field of 4000 x 3000 covers 1600 x 1200 instead.
class WaffeMarkenKreise : public WaffeBild, public ::testing::WithParamInterface<KreisFall> {
protected:
    double Zoom() const override { return GetParam().zoom; }
    // Large enough for zooms below 0.5.
    CQPunkt Feld() const override { return CQPunkt(4000, 3000); }
};

// Half the width times the zoom gives the size on screen, but the radius also depends on the zoom
// itself. The first two cases both come to 1.4 pixels (2.8 / 2 x 1 and 2.8 / 6 / 2 x 6), yet
// expect radius 2 and 1.
TEST_P(WaffeMarkenKreise, RadiusNachZoom) {
    const KreisFall& f = GetParam();
    // Stops at once if the area did not take the requested zoom, since the expected radii would
    // then mean nothing.
    ASSERT_DOUBLE_EQ(area->GibMassstab(), f.zoom);
    Einheit w(1, f.breite);
    w.Zeichne(area.get(), mbl);
    const auto polygone = Von(CQZnObjekt::ArtPLinie, kEinheitLayer);
    // The outline only above zoom 0.49999, the marks' line list always.
    ASSERT_EQ(polygone.size(), f.radius < 0 ? 1u : 2u);
    // The marks' line list is drawn after the outline, so back() finds it whether or not there is
    // an outline.
    EXPECT_EQ(polygone.back()->Farbe, 251);
    const auto kreise = Von(CQZnObjekt::ArtKreis, kEinheitLayer);
    if (f.radius < 0) {
        EXPECT_TRUE(kreise.empty());
        return;
    }
    // A magazine of 4 gives four marks, and an inner circle in each doubles that to eight. At
    // width 8 and zoom 1 these have radius 4 outside and 2 inside.
    ASSERT_EQ(kreise.size(), f.innen > 0 ? 8u : 4u);
    for (const CQZnObjekt* k : kreise) {
        EXPECT_TRUE(k->Radius == f.radius || (f.innen > 0 && k->Radius == f.innen)) << k->Radius;
        EXPECT_EQ(k->Stil, 127);
    }
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, WaffeMarkenKreise,
                         ::testing::Values(KreisFall{"Zoom1H1_4", 1.0, 2.8, 2, 0},
                                           KreisFall{"Zoom6H1_4", 6.0, 2.8 / 6.0, 1, 0},
                                           KreisFall{"Zoom5H1", 5.0, 0.4, 1, 0},
                                           KreisFall{"Zoom1H4", 1.0, 8.0, 4, 2},
                                           KreisFall{"Zoom0_4OhneKreise", 0.4, 8.0, -1, 0}),
                         [](const auto& i) { return std::string(i.param.name); });

// The three colours are those of the outline, a full mark and an empty mark. Without energy, types
// 1 and 2 expect the same colours. On a ready unit that is not under tension the type decides the
// outline, and type 7 shows the value for a type without a colour of its own.
struct FarbFall {
    const char* name;
    bool energie;
    bool geladen;
    double spannZeit;
    int32_t typ;
    int umriss;
    int voll;
    int leer;
};

class WaffeFarben : public WaffeBild, public ::testing::WithParamInterface<FarbFall> {};

// Two and a half rounds in a magazine of 4; width 8 at s = 0.5 gives marks
// of radius 2 with an inner circle of radius 1 in the empty colour.
TEST_P(WaffeFarben, UmrissUndMarkenNachZustand) {
    const FarbFall& f = GetParam();
    Einheit w(f.typ, 8.0);
    w.bEnergieBereit = f.energie ? 1 : 0;
    w.bGeladen = f.geladen ? 1 : 0;
    w.dSpannZeit = f.spannZeit;
    // The half round does not fill a mark: 2.5 of 4 gives two full and two empty ones.
    w.dGeladen = 2.5;
    w.Zeichne(area.get(), mbl);
    const auto polygone = Von(CQZnObjekt::ArtPLinie, kEinheitLayer);
    ASSERT_EQ(polygone.size(), 2u);
    EXPECT_EQ(polygone[0]->Farbe, f.umriss);
    EXPECT_EQ(polygone[0]->FuellFarbe, 3);
    EXPECT_EQ(polygone[0]->Stil, 127);
    std::vector<int> aussen;
    for (const CQZnObjekt* k : Von(CQZnObjekt::ArtKreis, kEinheitLayer)) {
        EXPECT_EQ(k->FuellFarbe, k->Farbe);
        // Outer and inner circles arrive mixed and are told apart by radius. The outer ones are
        // collected in drawing order, so the comparison below also proves that the full marks come
        // first.
        if (k->Radius == 2) {
            aussen.push_back(k->Farbe);
        } else {
            EXPECT_EQ(k->Radius, 1);
            EXPECT_EQ(k->Farbe, f.leer);
        }
    }
    // While the tension time runs, even loaded rounds show as empty. "Spannend" thus expects 19
    // four times, "Typ1" 255, 255, 19, 19.
    const int erste = f.spannZeit > 0.0 ? f.leer : f.voll;
    EXPECT_EQ(aussen, (std::vector<int>{erste, erste, f.leer, f.leer}));
}

INSTANTIATE_TEST_SUITE_P(
    Zeichnen, WaffeFarben,
    ::testing::Values(FarbFall{"OhneEnergie", false, true, 0.0, 1, 39, 254, 20},
                      FarbFall{"OhneEnergieTyp2", false, true, 0.0, 2, 39, 254, 20},
                      FarbFall{"NichtGeladen", true, false, 0.0, 1, 242, 255, 19},
                      FarbFall{"Spannend", true, true, 3.0, 1, 193, 255, 19},
                      FarbFall{"Typ1", true, true, 0.0, 1, 217, 255, 19},
                      FarbFall{"Typ2", true, true, 0.0, 2, 227, 255, 40},
                      FarbFall{"Typ3", true, true, 0.0, 3, 237, 255, 31},
                      FarbFall{"Typ10", true, true, 0.0, 10, 205, 255, 19},
                      FarbFall{"Typ20", true, true, 0.0, 20, 221, 255, 22},
                      FarbFall{"Typ30", true, true, 0.0, 30, 201, 255, 31},
                      FarbFall{"FremderTyp", true, true, 0.0, 7, 1, 255, 19}),
    [](const auto& i) { return std::string(i.param.name); });

// The times act as a shift in field units along the heading, scaled by the zoom: a tension time of
// 4 moves the outline back by 4 x 0.5 = 2 pixels, an after-shot time of 3 moves it forward by 1.5.
struct VersatzFall {
    const char* name;
    double spannZeit;
    double nachSchussZeit;
    double dx;  // pixels along the direction 0 at s = 0.5
};

class WaffeRueckzug : public WaffeBild, public ::testing::WithParamInterface<VersatzFall> {};

TEST_P(WaffeRueckzug, UmrissVersetztMarkenNicht) {
    const VersatzFall& f = GetParam();
    Einheit w(1, 2.0);
    w.dSpannZeit = f.spannZeit;
    w.dNachSchussZeit = f.nachSchussZeit;
    w.Zeichne(area.get(), mbl);
    const auto polygone = Von(CQZnObjekt::ArtPLinie, kEinheitLayer);
    ASSERT_EQ(polygone.size(), 2u);
    const CQPunkt& bild = mbl->GibBildPunkt();
    const CQPunkt& u = w.GibUmriss()->HolPunkt(0);
    // Plain addition is enough because the heading is 0; with a turned craft the outline point
    // would have to be rotated first.
    ErwartePunkt(Folge(polygone[0])->front(), bild.X() + f.dx + 0.5 * u.X(), bild.Y() + 0.5 * u.Y());
    const CQPunkt& m = w.GibMarken()->HolPunkt(0);
    // No dx here: the marks stay in place while the outline moves.
    ErwartePunkt(Folge(polygone[1])->front(), bild.X() + 0.5 * m.X(), bild.Y() + 0.5 * m.Y());
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, WaffeRueckzug,
                         ::testing::Values(VersatzFall{"Ruhe", 0.0, 0.0, 0.0},
                                           VersatzFall{"Spannend", 4.0, 0.0, -2.0},
                                           VersatzFall{"NachSchuss", 0.0, 3.0, 1.5}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---------------------------------------------------- who sees the display

struct WerFall {
    // The player's own craft shows the display even during a task. A towed craft shows it only if
    // its carrier is the player's craft, the countdown runs and the carrier has no task; the last
    // three cases each break one of these conditions.
    const char* name;
    bool gezogen;         // towed by the player's craft, else the player's craft
    bool vomSpieler;      // the carrier is the player's craft
    int32_t countdown;
    bool spielerAufgabe;  // the player's craft runs a task
    bool sichtbar;
};

class WaffeZielHilfeWer : public WaffeBild, public ::testing::WithParamInterface<WerFall> {};

TEST_P(WaffeZielHilfeWer, SpielerOderVonIhmGezogenBeimZielen) {
    const WerFall& f = GetParam();
    area->SetzMarkierung(true);
    // When nothing is towed, mbl is the shooter and is made the player's craft whatever vomSpieler
    // says.
    mbl->SetzeAreaMobil(f.vomSpieler || !f.gezogen);
    if (f.spielerAufgabe) mbl->GibAufgaben()->NeuVonVorne();
    CQAreaMbl* schuetze = mbl;
    if (f.gezogen) {
        schuetze = Neu(1100.0, 750.0, 1);
        schuetze->SetzeGekoppelt(true);
        schuetze->SetzeTraeger(mbl);
        schuetze->SetzeZeit1(f.countdown);
    }
    Einheit w(1, 2.0);
    w.lGruppe = 1;
    w.dReichweite = 400.0;
    // Goes through Zeichne and not ZeichneZielHilfe, because the choice of who sees the display is
    // what is being tested.
    w.Zeichne(area.get(), schuetze);
    // The plain display: the line and three cross ticks.
    EXPECT_EQ(Von(CQZnObjekt::ArtLinie, kZielLayer).size(), f.sichtbar ? 4u : 0u);
    // The coupling is undone before the fixture's teardown. The check above is an EXPECT so that a
    // failure does not return early and skip this.
    if (f.gezogen) {
        schuetze->SetzeGekoppelt(false);
        schuetze->SetzeTraeger(nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Zeichnen, WaffeZielHilfeWer,
    ::testing::Values(WerFall{"Spieler", false, true, 0, false, true},
                      WerFall{"SpielerMitAufgabe", false, true, 0, true, true},
                      WerFall{"GezogenBeimZielen", true, true, 50, false, true},
                      WerFall{"GezogenOhneCountdown", true, true, 0, false, false},
                      WerFall{"GezogenSpielerMitAufgabe", true, true, 50, true, false},
                      WerFall{"VonFremdemGezogen", true, false, 50, false, false}),
    [](const auto& i) { return std::string(i.param.name); });

// -------------------------------------------------------- display modes

struct ModusFall {
    const char* name;
    int32_t modus;
    bool radar;
    double radarReichweite;
    bool voll;
};

// Mode, radar and radar range must all be present for the full display of one line, four circles
// and one text. If one is lacking, the plain display of four lines appears instead.
class WaffeZielModus : public WaffeBild, public ::testing::WithParamInterface<ModusFall> {};

TEST_P(WaffeZielModus, VolleAnzeigeNurMitModusRadarUndReichweite) {
    const ModusFall& f = GetParam();
    Spieler(f.modus, f.radarReichweite);
    area->SetzRadar(f.radar);
    CQWaffeKK* w = Bucht(1);
    CQPunkt aus;
    w->ZeichneZielHilfe(aus, area.get(), mbl, nullptr);
    // Without a lead the out parameter receives the shooter's own position; it started as a
    // default point, so the call must have written it.
    ErwartePunkt(&aus, 1000.0, 750.0);
    const auto linien = Von(CQZnObjekt::ArtLinie, kZielLayer);
    const auto kreise = Von(CQZnObjekt::ArtKreis, kZielLayer);
    EXPECT_EQ(linien.size(), f.voll ? 1u : 4u);
    EXPECT_EQ(kreise.size(), f.voll ? 4u : 0u);
    // The text may be recorded as either of two kinds, so both are counted together.
    EXPECT_EQ(Von(CQZnObjekt::ArtPixelText, kZielLayer).size() + Von(CQZnObjekt::ArtText, kZielLayer).size(),
              f.voll ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Zeichnen, WaffeZielModus,
                         ::testing::Values(ModusFall{"Modus0", 0, true, 1000.0, false},
                                           ModusFall{"Modus1", 1, true, 1000.0, true},
                                           ModusFall{"Modus4", 4, true, 1000.0, true},
                                           ModusFall{"RadarAus", 1, false, 1000.0, false},
                                           ModusFall{"OhneRadarReichweite", 1, true, 0.0, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// Heading 0.3, range 400 at s = 0.5: a line of 200 pixels with cross ticks
// of 20 at its end, its middle and its first quarter.
TEST_F(WaffeBild, EinfacheAnzeigeLinieUndQuerStriche) {
    Spieler(0);
    mbl->SetzeWinkelDirekt(0.3);
    CQWaffeKK* w = Bucht(1);
    CQPunkt aus;
    w->ZeichneZielHilfe(aus, area.get(), mbl, nullptr);
    const auto linien = Von(CQZnObjekt::ArtLinie, kZielLayer);
    ASSERT_EQ(linien.size(), 4u);
    // The line should end near (691.07, 434.10), which is 500 + 200 x cos 0.3 and 375 + 200 x sin
    // 0.3.
    const double c = std::cos(0.3);
    const double s = std::sin(0.3);
    ErwartePunkt(linien[0]->Punkt1, 500.0, 375.0);
    ErwartePunkt(linien[0]->Punkt2, 500.0 + 200.0 * c, 375.0 + 200.0 * s);
    EXPECT_EQ(linien[0]->Farbe, 251);
    EXPECT_EQ(linien[0]->Stil, 5);
    // The order is the drawing order of the ticks, from the end inwards. Index 0 of linien is the
    // main line, hence the + 1 below.
    const double anteile[3] = {1.0, 0.5, 0.25};
    for (int i = 0; i < 3; ++i) {
        const CQZnObjekt* q = linien[static_cast<size_t>(i) + 1];
        EXPECT_EQ(q->Farbe, 251);
        EXPECT_EQ(q->Stil, 0);
        // Comparing midpoints leaves open which end of a tick is Punkt1.
        const double mx = 0.5 * (q->Punkt1->X() + q->Punkt2->X());
        const double my = 0.5 * (q->Punkt1->Y() + q->Punkt2->Y());
        EXPECT_NEAR(mx, 500.0 + anteile[i] * 200.0 * c, 1e-9);
        EXPECT_NEAR(my, 375.0 + anteile[i] * 200.0 * s, 1e-9);
        EXPECT_NEAR(q->Punkt1->Abstand(*q->Punkt2), 20.0, 1e-9);
        // At right angles to the heading.
        EXPECT_NEAR((q->Punkt2->X() - q->Punkt1->X()) * c + (q->Punkt2->Y() - q->Punkt1->Y()) * s, 0.0, 1e-9);
    }
}

// The text shows the loaded rounds and, in brackets, the stock, both summed over the units of the
// bay. The accident level changes the colour of the path and the range circle but not that of the
// marks on the path.
struct VollFall {
    const char* name;
    int32_t unfall;
    int32_t einheiten;
    double vorrat;  // of the first unit
    int farbe;
    const char* text;
    int textFarbe;
};

class WaffeZielVoll : public WaffeBild, public ::testing::WithParamInterface<VollFall> {};

// Muzzle speed 4 along heading 0 plus the craft's 3 across it: the path
// runs at atan2(3, 4) with length K = (400 / 4) x 0.5 x 5 = 250 pixels.
TEST_P(WaffeZielVoll, KreisBahnTextUndFarbe) {
    const VollFall& f = GetParam();
    Spieler(1);
    mbl->SetzeUnfallStufe(f.unfall);
    mbl->SetzeGeschwindigkeitPolar(3.0, kPi / 2.0, 0.0, 0.0);
    CQWaffeKK* w = Bucht(f.einheiten);
    w->dVorrat = f.vorrat;
    CQPunkt aus;
    w->ZeichneZielHilfe(aus, area.get(), mbl, nullptr);
    ErwartePunkt(&aus, 1000.0, 750.0);

    // The summed velocity (4, 3) has length 5, so the 250 pixels split into 250 x 4 / 5 = 200 and
    // 250 x 3 / 5 = 150. The path thus ends outside the range circle of 400 x 0.5 = 200 pixels,
    // which ignores the craft's own motion.
    const double kx = 200.0;
    const double ky = 150.0;
    const auto linien = Von(CQZnObjekt::ArtLinie, kZielLayer);
    ASSERT_EQ(linien.size(), 1u);
    ErwartePunkt(linien[0]->Punkt1, 500.0, 375.0);
    ErwartePunkt(linien[0]->Punkt2, 500.0 + kx, 375.0 + ky);
    EXPECT_EQ(linien[0]->Farbe, f.farbe);
    EXPECT_EQ(linien[0]->Stil, 1);

    const auto kreise = Von(CQZnObjekt::ArtKreis, kZielLayer);
    ASSERT_EQ(kreise.size(), 4u);
    // Range circle, then the marks at 0.2, 0.5 and 1 of the path.
    const int32_t radien[4] = {200, 3, 5, 7};
    const double anteile[4] = {0.0, 0.2, 0.5, 1.0};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(kreise[i]->Radius, radien[i]);
        ErwartePunkt(kreise[i]->Punkt1, 500.0 + anteile[i] * kx, 375.0 + anteile[i] * ky);
        EXPECT_EQ(kreise[i]->Farbe, i == 0 ? f.farbe : 66);
        EXPECT_EQ(kreise[i]->FuellFarbe, 3);
        EXPECT_EQ(kreise[i]->Stil, i == 0 ? 1 : 0);
    }

    std::vector<const CQZnObjekt*> texte = Von(CQZnObjekt::ArtPixelText, kZielLayer);
    for (const CQZnObjekt* o : Von(CQZnObjekt::ArtText, kZielLayer)) texte.push_back(o);
    ASSERT_EQ(texte.size(), 1u);
    ASSERT_NE(texte[0]->Text, nullptr);
    EXPECT_STREQ(texte[0]->Text->CStr(), f.text);
    EXPECT_EQ(texte[0]->Farbe, f.textFarbe);
    EXPECT_EQ(texte[0]->FuellFarbe, 3);
    EXPECT_EQ(texte[0]->Groesse, 9);
}

// The text turns to colour 169 only when the summed stock is 0. In the last case the first unit
// has none, but the second adds 10, so the text reads "5  (10)" and keeps colour 66.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, WaffeZielVoll,
    ::testing::Values(VollFall{"OhneUnfallEineEinheit", 0, 1, 25.0, 45, "3  (25)", 66},
                      VollFall{"Unfall1ZweiEinheiten", 1, 2, 25.0, 41, "5  (35)", 66},
                      VollFall{"Unfall2", 2, 1, 25.0, 37, "3  (25)", 66},
                      VollFall{"Unfall3", 3, 1, 25.0, 169, "3  (25)", 66},
                      VollFall{"Unfall4", 4, 1, 25.0, 251, "3  (25)", 66},
                      VollFall{"OhneVorrat", 0, 1, 0.0, 45, "3  (0)", 169},
                      VollFall{"ZweiEinheitenEineOhneVorrat", 0, 2, 0.0, 45, "5  (10)", 66}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ lead points

// The player's craft at (1000, 750), party 1; a hostile craft of radius 20
// at distance 300 and a gravitator of radius 30 at distance 500, both at
// rest: leads are the plain bearings.
class WaffeVorhaltPunkte : public WaffeBild {
protected:
    void SetUp() override {
        WaffeBild::SetUp();
        // The offsets (240, 180) and (-300, -400) give the distances 300 and 500. At range 400
        // both lie within the limits for aids, 800 for a craft and 600 for a body.
        feind = Neu(1000.0 + 240.0, 750.0 + 180.0, 2);
        feind->SetzeImRadar(true);
        grv = new CQAreaGrv(area.get(), CQString("GRAVITATOR.FELS"), 30.0, 1.0);
        grv->SetzeTypus(CQMobGeo::TypGravitator);
        grv->SetzeRadius(30.0);
        grv->SetzeAnzeigeRadius(30.0);
        grv->SetzePositionUndBild(CQPunkt(1000.0 - 300.0, 750.0 - 400.0));
        w = Bucht(1);
        // 1.25 serves as a marker: if it is still there after drawing, no lead was written. That
        // differs from -1, which is stored when a lead was sought but not found.
        w->dLetzterVorhalt = 1.25;
    }
    // Sets the radar range back to 1000 on each call, so a test with another range has to call
    // ZeichneZielHilfe itself. Clearing aus keeps a point from an earlier call from passing as a
    // new result.
    double Zeichne(int32_t modus, int32_t ziel) {
        Spieler(modus);
        w->lZiel = ziel;
        aus.Setze(0.0, 0.0);
        w->ZeichneZielHilfe(aus, area.get(), mbl, nullptr);
        return w->dLetzterVorhalt;
    }
    // The aids about a target: circle 177 about the predicted point, the
    // line from its screen point, the pixel and circle 169 about it.
    void ErwarteHilfen(size_t index, const CQMobile* ziel) const {
        // Takes the target's present position as the predicted point, which holds only for a
        // target without a lead ahead of it, such as one at rest. The hostile craft at (1240, 930)
        // is expected at screen point (620, 465) with a 177 circle of radius 20 x 0.5 = 10.
        const CQPunkt q = area->FeldZuBildKopie(ziel->GibPosition());
        const auto vorhalt = Kreise(kZielLayer, 177);
        const auto umkreis = Kreise(kZielLayer, 169);
        ASSERT_GT(vorhalt.size(), index);
        ASSERT_GT(umkreis.size(), index);
        EXPECT_EQ(vorhalt[index]->Radius, ZuInt32(ziel->GibRadius() * 0.5));
        EXPECT_EQ(vorhalt[index]->Stil, 1);
        ErwartePunkt(vorhalt[index]->Punkt1, q.X(), q.Y());
        EXPECT_EQ(umkreis[index]->Radius, ZuInt32(1.25 * ziel->GibRadiusBild()));
        EXPECT_EQ(umkreis[index]->Stil, 0);
        ErwartePunkt(umkreis[index]->Punkt1, ziel->GibBildPunkt().X(), ziel->GibBildPunkt().Y());
        const auto pixel = Von(CQZnObjekt::ArtPixel, kZielLayer);
        ASSERT_GT(pixel.size(), index);
        EXPECT_EQ(pixel[index]->SymbolArt, 6);
        EXPECT_EQ(pixel[index]->Farbe, 251);
        ErwartePunkt(pixel[index]->Punkt1, q.X(), q.Y());
        bool linie = false;
        // The layer also holds the path line, so the line is searched for by colour, style and end
        // point and not by index.
        for (const CQZnObjekt* l : Von(CQZnObjekt::ArtLinie, kZielLayer))
            linie = linie || (l->Farbe == 251 && l->Stil == 1 && l->Punkt2->Abstand(q) < 1e-9);
        EXPECT_TRUE(linie);
    }
    // One 177 circle is drawn per target with aids, so their number is the number of such targets.
    size_t Hilfen() const { return Kreise(kZielLayer, 177).size(); }

    CQAreaMbl* feind = nullptr;
    CQAreaGrv* grv = nullptr;
    CQWaffeKK* w = nullptr;
    CQPunkt aus;
};

TEST_F(WaffeVorhaltPunkte, Modus2AufDasZiel) {
    EXPECT_NEAR(Zeichne(2, static_cast<int32_t>(feind->GibId())), std::atan2(180.0, 240.0), 1e-9);
    ErwartePunkt(&aus, 1240.0, 930.0);
    ASSERT_EQ(Hilfen(), 1u);
    ErwarteHilfen(0, feind);
}

TEST_F(WaffeVorhaltPunkte, Modus2OhneZielIdLaesstDenLetztenVorhalt) {
    // The target ids 0 and 1 both count as no target.
    for (int32_t ziel : {0, 1}) {
        EXPECT_EQ(Zeichne(2, ziel), 1.25) << ziel;
        ErwartePunkt(&aus, 1000.0, 750.0);
        EXPECT_EQ(Hilfen(), 0u);
        EXPECT_TRUE(Von(CQZnObjekt::ArtPixel, kZielLayer).empty());
    }
}

// Mode 1 shows the full display but ignores the target id, even a valid one.
TEST_F(WaffeVorhaltPunkte, Modus1OhneVorhaltPunkte) {
    EXPECT_EQ(Zeichne(1, static_cast<int32_t>(feind->GibId())), 1.25);
    EXPECT_EQ(Hilfen(), 0u);
}

// Aids only within twice the range for a craft, 1.5 times for a body; the
// lead itself holds within the radar range.
TEST_F(WaffeVorhaltPunkte, HilfenNurNaheDerReichweite) {
    // The limit for a craft is 2 x 400 = 800, so 810 lies outside and 790 inside. Both are within
    // the radar range of 1000, and the lead of 0 replaces the marker 1.25 even where no aids
    // appear.
    feind->SetzePositionUndBild(CQPunkt(1000.0 + 810.0, 750.0));
    EXPECT_NEAR(Zeichne(2, static_cast<int32_t>(feind->GibId())), 0.0, 1e-12);
    EXPECT_EQ(Hilfen(), 0u);
    feind->SetzePositionUndBild(CQPunkt(1000.0 + 790.0, 750.0));
    Zeichne(2, static_cast<int32_t>(feind->GibId()));
    EXPECT_EQ(Hilfen(), 1u);

    // Drops the requests so far; otherwise the craft's circle would still be counted. The limit
    // for a body is 1.5 x 400 = 600, tested at 610 and 590.
    welt->GibZeichnen()->RuckSetzen();
    grv->SetzePositionUndBild(CQPunkt(1000.0 + 610.0, 750.0));
    EXPECT_NEAR(Zeichne(2, static_cast<int32_t>(grv->GibId())), 0.0, 1e-12);
    EXPECT_EQ(Hilfen(), 0u);
    grv->SetzePositionUndBild(CQPunkt(1000.0 + 590.0, 750.0));
    Zeichne(2, static_cast<int32_t>(grv->GibId()));
    ASSERT_EQ(Hilfen(), 1u);
    ErwarteHilfen(0, grv);
}

// Beyond the radar range there is no lead, but a near target still shows
// its aids at its present position.
TEST_F(WaffeVorhaltPunkte, HinterDemRadarKeinVorhaltAberHilfen) {
    // The target at 300 is beyond the radar range of 250 but within the 800 for aids, which
    // separates the two limits.
    Spieler(2, 250.0);
    w->lZiel = static_cast<int32_t>(feind->GibId());
    w->ZeichneZielHilfe(aus, area.get(), mbl, nullptr);
    EXPECT_EQ(w->dLetzterVorhalt, -1.0);
    ErwartePunkt(&aus, 1240.0, 930.0);
    ASSERT_EQ(Hilfen(), 1u);
    ErwarteHilfen(0, feind);
}

TEST_F(WaffeVorhaltPunkte, Modus3AuchAufDasNaechsteObjekt) {
    CQNaheObjekte* nahe = mbl->ErzeugeNaheObjekte();
    // The slots' distances decide: the gravitator counts as nearer.
    nahe->lNaechsterGrv = grv->GibId();
    nahe->dAbstandGrv = 300.0;
    nahe->lNaechsterMbl = feind->GibId();
    nahe->dAbstandMbl = 301.0;
    // The target is handled first and the nearest object second, so the stored angle and aus are
    // those of the gravitator. Its bearing atan2(-400, -300) is about -2.214 and is stored as a
    // positive angle, about 4.069.
    EXPECT_NEAR(Zeichne(3, static_cast<int32_t>(feind->GibId())), std::atan2(-400.0, -300.0) + 2.0 * kPi, 1e-9);
    ErwartePunkt(&aus, 700.0, 350.0);
    ASSERT_EQ(Hilfen(), 2u);
    ErwarteHilfen(0, feind);
    ErwarteHilfen(1, grv);
}

// When the nearest object is the target itself, its aids are drawn once, not twice.
TEST_F(WaffeVorhaltPunkte, Modus3NaechstesIstDasZiel) {
    CQNaheObjekte* nahe = mbl->ErzeugeNaheObjekte();
    nahe->lNaechsterMbl = feind->GibId();
    nahe->dAbstandMbl = 300.0;
    EXPECT_NEAR(Zeichne(3, static_cast<int32_t>(feind->GibId())), std::atan2(180.0, 240.0), 1e-9);
    EXPECT_EQ(Hilfen(), 1u);
    // No target id: nothing, whatever lies near.
    welt->GibZeichnen()->RuckSetzen();
    // The first call has overwritten the marker, so it is set again before checking that nothing
    // is written.
    w->dLetzterVorhalt = 1.25;
    EXPECT_EQ(Zeichne(3, 0), 1.25);
    EXPECT_EQ(Hilfen(), 0u);
}

TEST_F(WaffeVorhaltPunkte, Modus4FuelltDieEintraegeDerNahListe) {
    CQNaheObjekte* nahe = mbl->ErzeugeNaheObjekte();
    nahe->Eintragen(CQNaheObjekte::ArtMbl, feind->GibId(), 0.0, 300.0, false);
    nahe->Eintragen(CQNaheObjekte::ArtGrv, grv->GibId(), 0.0, 500.0, false);
    // Mode 4 writes a lead point into each of the two list entries and leaves the unit's own last
    // lead and the returned position as they are without a target.
    EXPECT_EQ(Zeichne(4, static_cast<int32_t>(feind->GibId())), 1.25);
    ErwartePunkt(&aus, 1000.0, 750.0);
    ASSERT_EQ(nahe->GibEintraege().size(), 2u);
    ErwartePunkt(&nahe->GibEintraege()[0].ptVorhalt, 1240.0, 930.0);
    ErwartePunkt(&nahe->GibEintraege()[1].ptVorhalt, 700.0, 350.0);
    EXPECT_EQ(Hilfen(), 2u);
}

// Moving craft: the lead runs ahead of the target by its flight time.
TEST_F(WaffeVorhaltPunkte, BewegtesZielMitFlugZeit) {
    // The target crosses at speed 1, so a time in the formulas is also its distance travelled. The
    // first estimate is 300 / 4 + 8 = 83; from the point (300, 83) the second is 311.27 / 4 + 8,
    // about 85.82. The prediction stops after this second step, giving an angle of about 0.279.
    feind->SetzePositionUndBild(CQPunkt(1300.0, 750.0));
    feind->SetzeGeschwindigkeitPolar(1.0, kPi / 2.0, 0.0, 0.0);
    const double winkel = Zeichne(2, static_cast<int32_t>(feind->GibId()));
    // t1 = 300 / 4 + 8; t2 from the moved point; both speeds far below c / 4.
    const double t1 = 300.0 / 4.0 + 8.0;
    const double t2 = std::hypot(300.0, t1) / 4.0 + 8.0;
    EXPECT_NEAR(winkel, std::atan2(t2, 300.0), 1e-9);
    // ErwarteHilfen does not fit here, because the predicted point is no longer the target's
    // position.
    ErwartePunkt(&aus, 1300.0, 750.0 + t2);
}

}  // namespace
