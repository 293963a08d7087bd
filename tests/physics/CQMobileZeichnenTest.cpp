/*
 * Checks what a CQMobile asks the drawing side to paint, and the values computed along the way:
 * marker circles, countdowns, trails and forecasts, braking distances, thrust particles and
 * gravity rings with flashes. MobileZeichnen sets up a world whose drawing keeps its requests in
 * planes and layers instead of showing them. The usual path is to build a body, set its state
 * directly, clear the requests already gathered, call one drawing method and then read the
 * requests back by kind, colour or the body's id. Lengths in the tables are pixels at zoom 0.5,
 * half the field units. Tests with chance in them seed the world's generator first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/Teilchen.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/craft/MblTyp.h"

namespace {

// A body whose drawing state the tests set directly.
template <class Basis>
class Offen : public Basis {
public:
    using Basis::Basis;
    using Basis::dBremsWeg;
    using Basis::dBremsWegSchub;
    using Basis::dBremsWegVoll;
    using Basis::dRadiusRel;
    using Basis::lBedrohung;
    using Basis::lKollisionsGefahr;
    using Basis::lZeit1;
    using Basis::lZeit2;
    using Basis::lZeit3;
};
using Fahrzeug = Offen<CQAreaMbl>;
using Koerper = Offen<CQAreaGrv>;

struct Kreis {
    int32_t radius;
    int farbe;
    int ebene;
    // Needed to compare whole vectors of circles. Plane and colour count as well as the radius, so
    // a circle in the wrong place fails.
    bool operator==(const Kreis& k) const { return radius == k.radius && farbe == k.farbe && ebene == k.ebene; }
};
// Lets a failed comparison print the circles in readable form.
std::ostream& operator<<(std::ostream& os, const Kreis& k) {
    return os << "{" << k.radius << ", " << k.farbe << ", " << k.ebene << "}";
}

// A world with a headless 1000 x 750 window in kept mode and an area of
// 2000 x 1500 at zoom 0.5: the drawing requests stay in their layers.
class MobileZeichnen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500));
        // Borrowed from the area and fetched anew for each test, after the world has been built.
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        // Craft of no built-in type, so that they carry no systems.
        TrageTypEin(*area, "MOBIL", 0);
    }
    Fahrzeug* NeuesFahrzeug() {
        auto* m = new Fahrzeug(area.get(), 1, CQString("MOBIL"));
        m->SetzeRadius(20.0);
        // One update brings the new body into a regular state. Tests set their special values
        // afterwards, so that they act on a finished body.
        m->Aktualisiere(&aus, &an);
        return m;
    }
    Koerper* NeuerKoerper() {
        auto* k = new Koerper(area.get(), CQString("PLANET.ERDE"), 20.0, 1.0);
        k->Aktualisiere(&aus, &an);
        return k;
    }
    // The circles a body asked for, in plane order.
    std::vector<Kreis> Kreise(const CQMobile* k) const {
        // The result follows planes, then layers, then the order of the requests, so the expected
        // lists also fix the order of drawing. Filtering by id keeps the circles of other bodies
        // out.
        std::vector<Kreis> alle;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers)
                for (const CQZnObjekt* o : layer->Objekte)
                    if (o->Art == CQZnObjekt::ArtKreis && o->Kennung == static_cast<int32_t>(k->GibId()))
                        alle.push_back(Kreis{o->Radius, o->Farbe, ebene->Nr});
        return alle;
    }
    // Throws away the requests so far, so that a test sees those of the next call alone.
    void Leere() { welt->GibZeichnen()->RuckSetzen(); }

    CQTamerixAreaObj* reg = nullptr;
    // Kept as members because the update takes its switches by address.
    const uint8_t an = 1;
    const uint8_t aus = 0;
};

}  // namespace

// ------------------------------------------------------------ marker circles

// How the area keeps its gravity look-ahead.
enum class Vorausschau { Keine, Aus, An };

struct MarkierungsFall {
    const char* name;
    bool fahrzeug;
    double radiusRel;  // field units; the radius is 20, the zoom 0.5
    // Any value above 0 asks for the danger circle; 1 and 2 give the same one.
    int32_t gefahr;
    bool ausgewaehlt;
    std::vector<Kreis> kreise;
    Vorausschau vorausschau = Vorausschau::Keine;
};
class MobileMarkierung : public MobileZeichnen,
                         public ::testing::WithParamInterface<MarkierungsFall> {};

TEST_P(MobileMarkierung, KreiseNachZustand) {
    const MarkierungsFall& f = GetParam();
    CQMobile* k = nullptr;
    if (f.fahrzeug) {
        Fahrzeug* m = NeuesFahrzeug();
        // Set on the concrete type, since the opened fields are not reachable through the CQMobile
        // pointer used afterwards.
        m->dRadiusRel = f.radiusRel;
        m->lKollisionsGefahr = f.gefahr;
        k = m;
    } else {
        Koerper* g = NeuerKoerper();
        g->dRadiusRel = f.radiusRel;
        g->lKollisionsGefahr = f.gefahr;
        k = g;
    }
    if (f.ausgewaehlt) {
        // The selection has to be active and contain the body's id.
        reg->HolAuswahl()->SetzAktiv(true);
        reg->HolAuswahl()->AddId(k->GibId());
    }
    // With Keine the list is not even asked for, which is a different case from a list that is
    // switched off.
    if (f.vorausschau != Vorausschau::Keine) reg->GibGrvFlugbahn()->SetzeAktiv(f.vorausschau == Vorausschau::An);
    Leere();
    k->ZeichneMarkierung();
    EXPECT_EQ(Kreise(k), f.kreise);
}

// The radius of 20 is 10 pixels. Selection and look-ahead lie 3 pixels outside it at 13, and
// danger at twice the radius, 20. A body whose relativistic radius is 10 is contracted to 5
// pixels: the circle at 10 shows its rest size, and a craft gets a second one at 5. A relativistic
// radius of 3 is 1.5 pixels, too small for any circle despite danger and selection.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, MobileMarkierung,
    ::testing::Values(
        MarkierungsFall{"UnterEinhalbPixel", true, 3.0, 1, true, {}},
        MarkierungsFall{"NichtZusammengezogen", true, 20.0, 0, false, {}},
        MarkierungsFall{"Gefahr", true, 20.0, 1, false, {{20, 217, 200}}},
        MarkierungsFall{"Auswahl", false, 20.0, 0, true, {{13, 41, 200}}},
        MarkierungsFall{"KoerperZusammengezogen", false, 10.0, 0, false, {{10, 249, 200}}},
        MarkierungsFall{"FahrzeugZusammengezogen", true, 10.0, 0, false,
                        {{10, 249, 200}, {5, 251, 200}}},
        MarkierungsFall{"Alles", true, 10.0, 2, true,
                        {{13, 41, 200}, {20, 217, 200}, {10, 249, 200}, {5, 251, 200}}},
        MarkierungsFall{"VorausschauAn", false, 20.0, 0, false, {{13, 227, 200}}, Vorausschau::An},
        MarkierungsFall{"VorausschauAus", true, 20.0, 0, false, {{13, 45, 200}}, Vorausschau::Aus},
        MarkierungsFall{"AllesMitVorausschau", true, 10.0, 2, true,
                        {{13, 41, 200}, {13, 227, 200}, {20, 217, 200}, {10, 249, 200}, {5, 251, 200}},
                        Vorausschau::An}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(MobileZeichnen, AusserhalbDesBildesKeineKreise) {
    Fahrzeug* m = NeuesFahrzeug();
    m->lKollisionsGefahr = 1;
    // The danger set above would give a circle of 20 pixels if the body were in the picture.
    m->SetzeSichtbar(false);
    Leere();
    m->ZeichneMarkierung();
    EXPECT_TRUE(Kreise(m).empty());
}

// ------------------------------------------------------------ countdowns

struct UhrFall {
    const char* name;
    // Says whether the row passes its own pause value on; without it the call gets false.
    bool pauseZeiger;
    uint8_t pause;
    bool weltPause;
    bool einzelSchritt;
    bool faellt;
};
class MobileUhren : public MobileZeichnen, public ::testing::WithParamInterface<UhrFall> {};

TEST_P(MobileUhren, FallenNurWennNichtsRuht) {
    const UhrFall& f = GetParam();
    Fahrzeug* m = NeuesFahrzeug();
    // lZeit2 is left at 0 on purpose: a clock that has run out must not fall below 0.
    m->lZeit1 = 3;
    m->lZeit3 = 1;
    m->lBedrohung = 4;
    m->SetzeUnfallStufe(2);
    welt->SetzPause(f.weltPause);
    welt->SetzEinzelSchritt(f.einzelSchritt);
    m->Zeichne(f.pauseZeiger && f.pause != 0);
    EXPECT_EQ(m->lZeit1, f.faellt ? 2 : 3);
    EXPECT_EQ(m->lZeit2, 0);
    EXPECT_EQ(m->lZeit3, f.faellt ? 0 : 1);
    // Threat and accident level are cleared in every row, even during a pause, unlike the clocks
    // above.
    EXPECT_EQ(m->lBedrohung, 0);
    EXPECT_EQ(m->GibUnfallStufe(), 0);
}

// The world's pause stops the clocks, except when a single step is asked for at the same time.
INSTANTIATE_TEST_SUITE_P(Zeichnen, MobileUhren,
                         ::testing::Values(UhrFall{"Laeuft", true, 0, false, false, true},
                                           UhrFall{"OhneSchalter", false, 0, false, false, true},
                                           UhrFall{"Angehalten", true, 1, false, false, false},
                                           UhrFall{"WeltPause", true, 0, true, false, false},
                                           UhrFall{"WeltPauseMitSchritt", true, 0, true, true, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ traces and forecasts

namespace {

// A marked asteroid in radar with a mark and a trace, the area's marking on.
class MobileSpur : public MobileZeichnen {
protected:
    void SetUp() override {
        MobileZeichnen::SetUp();
        // One of the conditions for a trace. The radar flag and the mark's own switches below are
        // the others, and each has to be on.
        area->SetzMarkierung(true);
        k = NeuerKoerper();
        k->SetzeImRadar(true);
        // Both companions are created on request and belong to the body, so the fixture keeps
        // plain pointers.
        mark = k->ErzeugeMark();
        spur = k->ErzeugeGeoSpur();
        mark->bMarkiert = mark->bSpur = true;
        mark->lSpurCode = 40;
    }
    // The trace's drawing requests: pixels of one colour on the depots' plane.
    int32_t Pixel(uint8_t farbe) const {
        // Counts by colour because trail and forecast land on the same plane and differ only in
        // that.
        int32_t n = 0;
        for (const ZeichenAuftrag& a : ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtPixel, 400))
            if (a.objekt->Farbe == farbe) ++n;
        return n;
    }
    // Trail points 40 field units apart (20 pixels at zoom 0.5), newest in front.
    static void Fuelle(CQTxPkDepot& depot, const CQPunkt& ab, int32_t n) {
        // x grows with i and the newest point is put in front, so the last one added leads the
        // trail.
        for (int32_t i = 0; i < n; ++i) depot.AddPunkt(CQPunkt(ab.x + 40.0 * i, ab.y));
    }

    Koerper* k = nullptr;
    CQMark* mark = nullptr;
    CQTxGeoSpr* spur = nullptr;
};

}  // namespace

TEST_F(MobileSpur, WoherSpurInDenFarbenDesAlters) {
    mark->bWoher = true;
    // Fills the absolute trail, which is the one used as long as the area has no reference body.
    Fuelle(*spur->GibWoher(), CQPunkt(2100.0, 1600.0), 6);
    Leere();
    k->Zeichne(false);
    // The world stands still: the newest points in the age colours, the
    // trail starting at the body, so every point is drawn.
    std::vector<int> farben;
    for (const ZeichenAuftrag& a : ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtPixel, 400))
        farben.push_back(a.objekt->Farbe);
    // The six points come out in drawing order: two in 255, three in 177 and one in 185.
    EXPECT_EQ(farben, (std::vector<int>{255, 255, 177, 177, 177, 185}));
    EXPECT_EQ(Pixel(spur->GibWoherRelativ()->cVorschauFarbe), 0);
}

TEST_F(MobileSpur, NurMarkiertImRadarUndMitAnzeige) {
    mark->bWoher = true;
    Fuelle(*spur->GibWoher(), CQPunkt(2100.0, 1600.0), 6);
    Leere();
    // Takes away one condition at a time and restores it before the next. The requests of all
    // three calls pile up, so the single check at the end covers them together.
    mark->bMarkiert = false;
    k->Zeichne(false);
    mark->bMarkiert = true;
    area->SetzMarkierung(false);
    k->Zeichne(false);
    area->SetzMarkierung(true);
    k->SetzeImRadar(false);
    k->Zeichne(false);
    EXPECT_EQ(Pixel(255), 0);
}

TEST_F(MobileSpur, MitBezugRelativUndNichtFuerDenBezugSelbst) {
    mark->bWoher = mark->bWohin = true;
    // Another body becomes the reference, so the trail and forecast relative to it replace the
    // absolute ones.
    Koerper* bezug = NeuerKoerper();
    reg->SetzZentrum(bezug);
    Fuelle(*spur->GibWoherRelativ(), CQPunkt(100.0, 100.0), 6);
    BerechneGeradeVorschau(k->GibPosition(), 0.0, 1.0, 20.0, *spur->GibWohinRelativ());
    Leere();
    k->Zeichne(false);
    EXPECT_EQ(Pixel(255), 0);  // no where-from trail
    // At least 6, one for each trail point.
    EXPECT_GE(Pixel(spur->GibWoherRelativ()->cVorschauFarbe), 6);
    EXPECT_EQ(Pixel(177), 24);  // the labelled forecast's points

    // A body has no trail relative to itself, so the relative one disappears, while the forecast
    // keeps its 24 points.
    reg->SetzZentrum(k);
    Leere();
    k->Zeichne(false);
    EXPECT_EQ(Pixel(spur->GibWoherRelativ()->cVorschauFarbe), 0);
    EXPECT_EQ(Pixel(177), 24);
}

struct VorschauFall {
    double abstand;  // field units between forecast points; zoom 0.5
    int32_t pixel;
    // Lines that join neighbouring points and mark them across.
    int32_t linien;
};
class MobileVorschau : public MobileSpur, public ::testing::WithParamInterface<VorschauFall> {};

// Forecast points a pixel or less apart draw nothing; beyond 6 pixels the
// points are joined and marked across.
TEST_P(MobileVorschau, AbstandEntscheidetPunkteUndLinien) {
    mark->bWohin = true;
    // The distance goes in as field units; the drawing decides by the pixels left after the zoom.
    BerechneGeradeVorschau(k->GibPosition(), 0.0, GetParam().abstand, 1.0, *spur->GibWohin());
    Leere();
    k->Zeichne(false);
    EXPECT_EQ(Pixel(spur->GibWohin()->cVorschauFarbe), GetParam().pixel);
    EXPECT_EQ(static_cast<int32_t>(ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 400).size()),
              GetParam().linien);
}

// At zoom 0.5 the distances are 1, 4 and 7 pixels. The first draws nothing, the second 24 points,
// and the third, being above 6, adds 72 lines, three for each point.
INSTANTIATE_TEST_SUITE_P(Zeichnen, MobileVorschau,
                         ::testing::Values(VorschauFall{2.0, 0, 0}, VorschauFall{8.0, 24, 0},
                                           VorschauFall{14.0, 24, 72}),
                         [](const auto& i) { return FallName(i.param.abstand); });

// Who the area's reference body is.
enum class Bezug { Keiner, Anderer, Selbst };

struct VorausschauFall {
    const char* name;
    Vorausschau vorausschau;
    Bezug bezug;
    int32_t gefahr;  // the body's collision danger
    int32_t farbe;   // colour of the forecast's points; -1 the depot's own
    // Number of points expected in that colour.
    int32_t pixel;
};
class MobileVorschauVorausschau : public MobileSpur, public ::testing::WithParamInterface<VorausschauFall> {};

// With a look-ahead list the forecast is labelled with the list's switch and
// the danger; without one the plain forecast, and the relative one labelled
// without danger. Points 14 field units (7 pixels) apart: 24 points drawn.
TEST_P(MobileVorschauVorausschau, BeschriftetMitSchalterUndGefahr) {
    const VorausschauFall& f = GetParam();
    mark->bWohin = true;
    k->lKollisionsGefahr = f.gefahr;
    // As with the circles, Keine leaves the area without a list, while Aus creates one and
    // switches it off.
    if (f.vorausschau != Vorausschau::Keine) reg->GibGrvFlugbahn()->SetzeAktiv(f.vorausschau == Vorausschau::An);
    CQTxPkDepot* depot = spur->GibWohin();
    if (f.bezug != Bezug::Keiner) {
        reg->SetzZentrum(f.bezug == Bezug::Selbst ? static_cast<CQMobile*>(k) : NeuerKoerper());
        // Only the depot that applies is filled. If the drawing used the other one, the count
        // would be 0.
        depot = spur->GibWohinRelativ();
    }
    BerechneGeradeVorschau(k->GibPosition(), 0.0, 14.0, 1.0, *depot);
    Leere();
    k->Zeichne(false);
    // The row's -1 stands for the depot's own colour, which is not known before the depot has been
    // chosen.
    EXPECT_EQ(Pixel(static_cast<uint8_t>(f.farbe < 0 ? depot->cVorschauFarbe : f.farbe)), f.pixel);
}

// With a list the colour is 177 when switched off, 193 when on and 217 when on with danger.
// Without a list the danger of 3 has no influence: the plain forecast keeps the depot's colour and
// the relative one gets 177. A body that is its own reference shows nothing in 193.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, MobileVorschauVorausschau,
    ::testing::Values(VorausschauFall{"OhneListe", Vorausschau::Keine, Bezug::Keiner, 3, -1, 24},
                      VorausschauFall{"ListeAus", Vorausschau::Aus, Bezug::Keiner, 0, 177, 24},
                      VorausschauFall{"ListeAn", Vorausschau::An, Bezug::Keiner, 0, 193, 24},
                      VorausschauFall{"ListeAnGefahr", Vorausschau::An, Bezug::Keiner, 3, 217, 24},
                      VorausschauFall{"BezugOhneListeOhneGefahr", Vorausschau::Keine, Bezug::Anderer, 3, 177, 24},
                      VorausschauFall{"BezugListeAn", Vorausschau::An, Bezug::Anderer, 0, 193, 24},
                      VorausschauFall{"BezugListeAnGefahr", Vorausschau::An, Bezug::Anderer, 3, 217, 24},
                      VorausschauFall{"BezugSelbstListeAn", Vorausschau::An, Bezug::Selbst, 0, 193, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ braking distances

namespace {

// A craft at speed 10, decelerating by 4, with an engine of thrust 20 and a
// mass of 10: 12.5 by the deceleration, 25 against the engine.
class MobileBremsWeg : public MobileZeichnen {
protected:
    void SetUp() override {
        MobileZeichnen::SetUp();
        m = NeuesFahrzeug();
        // The craft's type brings no systems along, so the engine has to be created here.
        werk = m->ErzeugeTreibWerk();
        werk->SetzeSchub(20.0);
        werk->SetzeLaeuft(true);
        // Gives the engine an acceleration of 20 / 10 = 2 and with it a distance of 10² / (2 x 2)
        // = 25. The craft's own deceleration of 4 gives 100 / 8 = 12.5.
        m->SetzeMassen(10.0, 10.0);
        m->SetzeGeschwindigkeit(10.0);
        m->SetzeBeschleunigung(-4.0);
    }
    Fahrzeug* m = nullptr;
    CQAreaMblTreibWerk* werk = nullptr;
};

}  // namespace

TEST_F(MobileBremsWeg, TriebwerkAusVerneintAlleDrei) {
    m->BerechneBremsWeg();
    EXPECT_DOUBLE_EQ(m->dBremsWeg, 12.5);
    EXPECT_DOUBLE_EQ(m->dBremsWegSchub, 25.0);
    // GibBremsWeg returns the longer of the two distances, the cautious figure.
    EXPECT_DOUBLE_EQ(m->GibBremsWeg(), 25.0);
    // A stopped engine shows in the sign alone; the amounts stay the same. Readers of these values
    // must take the absolute value before using them as lengths.
    werk->Aus();
    m->BerechneBremsWeg();
    EXPECT_DOUBLE_EQ(m->dBremsWeg, -12.5);
    EXPECT_DOUBLE_EQ(m->dBremsWegSchub, -25.0);
    EXPECT_DOUBLE_EQ(m->GibBremsWeg(), -25.0);
    m->BerechneBremsWeg();  // the same again, not flipped back
    EXPECT_DOUBLE_EQ(m->GibBremsWeg(), -25.0);
}

TEST_F(MobileBremsWeg, OhneTriebwerkNichts) {
    Fahrzeug* ohne = NeuesFahrzeug();
    ohne->SetzeGeschwindigkeit(10.0);
    ohne->SetzeBeschleunigung(-4.0);
    // Without an engine the calculation ends early, so even the 12.5 from the craft's own
    // deceleration is not produced.
    ohne->BerechneBremsWeg();
    EXPECT_DOUBLE_EQ(ohne->dBremsWeg, 0.0);
    EXPECT_DOUBLE_EQ(ohne->GibBremsWeg(), 0.0);
}

struct BremsFall {
    const char* name;
    double masse;
    double werkBeschleunigung;
    double gravX;        // gathered gravity along the thrust reversed
    double verzoegerung; // the craft's own
    double schub;        // expected distance against the engine
    // Expected result of GibBremsWeg, the longer of the two distances.
    double voll;
};
class MobileBremsWegFall : public MobileBremsWeg, public ::testing::WithParamInterface<BremsFall> {};

TEST_P(MobileBremsWegFall, DivisionenDurchNullGebenNull) {
    // Every distance is v² / (2a) with v = 10, and an acceleration of 0 or less gives 0 instead of
    // a division. Gravity of 2 cancels the thrust's 20 / 10 = 2 and leaves the craft's 12.5. The
    // engine's own 5 gives 100 / 10 = 10 even with a mass of 0, and a deceleration of 1 gives 50,
    // which beats the 25.
    const BremsFall& f = GetParam();
    m->SetzeMassen(f.masse, f.masse);
    werk->SetzeBeschleunigung(f.werkBeschleunigung);
    // Works against the thrust, so it is subtracted from the engine's acceleration before the
    // division.
    m->AddiereGravSumme(f.gravX, 0.0);
    m->SetzeBeschleunigung(f.verzoegerung);
    m->BerechneBremsWeg();
    EXPECT_DOUBLE_EQ(m->dBremsWegSchub, f.schub);
    EXPECT_DOUBLE_EQ(m->GibBremsWeg(), f.voll);
}

// The engine's own acceleration comes before thrust over mass.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, MobileBremsWegFall,
    ::testing::Values(BremsFall{"Schub", 10.0, 0.0, 0.0, -4.0, 25.0, 25.0},
                      BremsFall{"MasseNull", 0.0, 0.0, 0.0, -4.0, 0.0, 12.5},
                      BremsFall{"MasseNegativ", -3.0, 0.0, 0.0, 0.0, 0.0, 0.0},
                      BremsFall{"SchwerkraftHebtSchubAuf", 10.0, 0.0, 2.0, -4.0, 0.0, 12.5},
                      BremsFall{"WerkBeschleunigung", 0.0, 5.0, 0.0, 0.0, 10.0, 10.0},
                      BremsFall{"OhneVerzoegerung", 10.0, 0.0, 0.0, 0.0, 25.0, 25.0},
                      BremsFall{"VerzoegerungWeiter", 10.0, 0.0, 0.0, -1.0, 25.0, 50.0}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ thrust particles

struct SchubFall {
    double geschw;
    int32_t paare;
};
class MobileSchub : public MobileZeichnen, public ::testing::WithParamInterface<SchubFall> {};

TEST_P(MobileSchub, PaareNachWurzelDerGeschwindigkeit) {
    Fahrzeug* m = NeuesFahrzeug();
    m->SetzeGeschwindigkeit(GetParam().geschw);
    m->SetzeRichtung(0.0);
    m->SetzeBeschleunigung(1.0);
    // Remembered beforehand as the axis on which the two particles of a pair are mirrored.
    const CQPunkt mitte = m->GibPosition();
    m->ErzeugeSchubTeilchen();
    const auto& kugeln = reg->GibKugListe();
    // The craft is alone, so every particle in the list must come from this one call, two for each
    // pair.
    ASSERT_EQ(kugeln.size(), static_cast<std::size_t>(2 * GetParam().paare));
    // The two of a pair start mirrored about the direction of motion.
    auto erste = kugeln.begin();
    auto zweite = std::next(erste);
    // The direction is 0, so the axis runs along x: both share the same x and lie equally far
    // above and below the centre.
    EXPECT_NEAR((*erste)->GibPosition().X(), (*zweite)->GibPosition().X(), 1e-9);
    EXPECT_NEAR((*erste)->GibPosition().Y() - mitte.Y(), mitte.Y() - (*zweite)->GibPosition().Y(), 1e-9);
    EXPECT_EQ((*erste)->GibTypus(), 10007);
    // The particles carry the id of the craft that made them.
    EXPECT_EQ((*erste)->GibUrsprungId(), m->GibId());
}

// The number of pairs is the whole part of the root: 1.73 becomes 1 for a speed of 3, and 16 gives
// 4.
INSTANTIATE_TEST_SUITE_P(Zeichnen, MobileSchub,
                         ::testing::Values(SchubFall{3.0, 1}, SchubFall{16.0, 4}),
                         [](const auto& i) { return FallName("Geschw", i.param.geschw); });

// ------------------------------------------------------------ gravity rings

struct RingFall {
    const char* name;
    double masse;
    double radiusRel;
    bool pause;
    std::vector<Kreis> kreise;
};
class MobileRinge : public MobileZeichnen, public ::testing::WithParamInterface<RingFall> {};

TEST_P(MobileRinge, RingeAmHorizontOderAmRadius) {
    const RingFall& f = GetParam();
    Koerper* k = NeuerKoerper();
    // The mass decides the horizon and the relativistic radius is the competitor; the larger of
    // the two carries the outer rings.
    k->SetzeMassen(f.masse, f.masse);
    k->dRadiusRel = f.radiusRel;
    welt->SetzPause(f.pause);
    Leere();
    // Null means without a flash switch, so rings alone are drawn and the result does not depend
    // on chance.
    k->ZeichneGravRing(nullptr);
    EXPECT_EQ(Kreise(k), f.kreise);
}

// Zoom 0.5. The horizon of mass 1e12 is 2 G M / vmax² = 148.28, its half
// 74.14; a mass of 1 has none to speak of.
INSTANTIATE_TEST_SUITE_P(
    Zeichnen, MobileRinge,
    ::testing::Values(
        RingFall{"HorizontUnterRadius", 1.0, 40.0, false,
                 {{19, 249, 100}, {20, 169, 100}, {21, 169, 100}, {4, 247, 100}, {6, 201, 100}, {5, 255, 100}}},
        RingFall{"HorizontUeberRadius", 1e12, 40.0, false,
                 {{73, 249, 100}, {74, 169, 100}, {75, 169, 100}, {36, 247, 100}, {38, 201, 100}, {37, 255, 100}}},
        RingFall{"Pause", 1.0, 40.0, true,
                 {{19, 249, 100}, {20, 169, 100}, {4, 247, 100}, {5, 255, 100}}},
        RingFall{"UnterFuenfPixel", 1.0, 8.0, false, {{4, 169, 400}}}),
    [](const auto& i) { return std::string(i.param.name); });

// A seeded ring: the flashes come by chance, about every second frame.
TEST_F(MobileZeichnen, BlitzeMitExplosionenAnDenEckenWaehrendDerUhr) {
    Koerper* k = NeuerKoerper();
    k->SetzeMassen(1.0, 1.0);
    k->dRadiusRel = 40.0;
    // A running clock is what adds explosions to the flashes; the second half of the test sets it
    // back to 0.
    k->lZeit1 = 1;
    ASSERT_NE(area->HolXploCo(), nullptr);
    welt->SetzPause(false);
    // A fixed seed makes the sequence repeatable, so a failure can be reproduced.
    welt->HolZufall()->Saeen(4711);
    const uint8_t blitz = 1;
    int32_t linien = 0;
    for (int i = 0; i < 20; ++i) {
        // Cleared for each frame, otherwise earlier lines would be counted again.
        Leere();
        k->ZeichneGravRing(&blitz);
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers)
                for (const CQZnObjekt* o : layer->Objekte) {
                    // Leaves out everything that other objects, such as the particles, have asked
                    // for.
                    if (o->Kennung != static_cast<int32_t>(k->GibId())) continue;
                    if (o->Art == CQZnObjekt::ArtLinie) {
                        EXPECT_EQ(ebene->Nr, 400);
                        EXPECT_GE(o->Farbe, 177);
                        EXPECT_LE(o->Farbe, 222);
                        ++linien;
                    }
                    if (o->Art == CQZnObjekt::ArtKreis && o->Farbe == 169) {
                        // The ring on the radius itself changes its line style while flashes are
                        // on, within 1 to 5.
                        EXPECT_GE(o->Stil, 1);
                        EXPECT_LE(o->Stil, 5);
                    }
                }
    }
    // A segment is a line of width 2: two lines, and an explosion ring of
    // particles at its end.
    EXPECT_GT(linien, 0);
    EXPECT_EQ(linien % 2, 0);
    const std::size_t teilchen = TeilchenZahl(*area->HolAreaObj());
    EXPECT_GT(teilchen, 0u);

    // Without the countdown no explosions; without the switch no flashes.
    k->lZeit1 = 0;
    area->HolAreaObj()->RuecksetzKuglKlammerZahl();
    for (int i = 0; i < 20; ++i) k->ZeichneGravRing(&blitz);
    // The number of particles must be exactly the one from before: flashes alone add none.
    EXPECT_EQ(TeilchenZahl(*area->HolAreaObj()), teilchen);
    Leere();
    for (int i = 0; i < 20; ++i) k->ZeichneGravRing(nullptr);
    for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
        for (const CQZnLayer* layer : ebene->Layers)
            for (const CQZnObjekt* o : layer->Objekte) EXPECT_NE(o->Art, CQZnObjekt::ArtLinie);
}

struct BlitzFall {
    const char* name;
    int32_t megagravs;  // counted by the last housekeeping
    int32_t wenigste;   // segments of a flash
    int32_t meiste;
};
class MobileBlitze : public MobileZeichnen, public ::testing::WithParamInterface<BlitzFall> {};

// At zoom 0.5 a flash has 3 to 7 segments, one less from 4 on for the
// particle budget; shared among two or more megagravs, integer divided.
TEST_P(MobileBlitze, SegmenteGeteiltDurchDieMegagravs) {
    const BlitzFall& f = GetParam();
    for (int32_t i = 0; i < f.megagravs; ++i) {
        auto* m = new CQAreaGrv(area.get(), CQString("MEGAGRAV.LEVEL7"), 30.0, 1.0);
        // Set explicitly, because the housekeeping counts megagravs by this type.
        m->SetzeTypus(CQMobGeo::TypMegaGravitator);
        m->Aktualisiere(&aus, &an);
    }
    // The drawing uses the number found by the last housekeeping, so this has to run after the
    // bodies are made and before the first ring.
    reg->Aufraeumen(true, false);
    // A wrong count would change the divisor and make the limits below meaningless.
    ASSERT_EQ(reg->GibMegaZahl(), f.megagravs);
    // A frame with time to spare: the full load factor 1.
    area->MessLast(40, 40.0, 1);
    ASSERT_EQ(area->GibLastFaktor(), 1.0);
    // This one draws the rings; it is a planet and so does not add to the megagravs.
    Koerper* k = NeuerKoerper();
    k->SetzeMassen(1.0, 1.0);
    k->dRadiusRel = 40.0;
    welt->SetzPause(false);
    welt->HolZufall()->Saeen(4711);
    const uint8_t blitz = 1;
    int32_t blitze = 0;
    // Starts above any possible count, so that the first flash replaces it.
    int32_t wenigste = 1000;
    int32_t meiste = 0;
    for (int i = 0; i < 60; ++i) {
        Leere();
        k->ZeichneGravRing(&blitz);
        int32_t linien = 0;
        for (const ZeichenAuftrag& a : ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtLinie, 400))
            if (a.objekt->Kennung == static_cast<int32_t>(k->GibId())) ++linien;
        // Frames without a flash are skipped, or they would pull the minimum down to 0.
        if (linien == 0) continue;
        ++blitze;
        // A segment is a line of width 2: two lines.
        wenigste = std::min(wenigste, linien / 2);
        meiste = std::max(meiste, linien / 2);
    }
    // Also guards the two limits below, which say little when hardly any flash came.
    EXPECT_GE(blitze, 10);
    EXPECT_GE(wenigste, f.wenigste);
    EXPECT_LE(meiste, f.meiste);
}

// Capped by the particle budget, a flash has 3 to 6 segments, and one megagrav divides nothing.
// Two give 3 / 2 = 1 to 6 / 2 = 3. Four give at most 6 / 4 = 1, and since frames without lines are
// not counted, the least is 1 as well.
INSTANTIATE_TEST_SUITE_P(Zeichnen, MobileBlitze,
                         ::testing::Values(BlitzFall{"Keiner", 0, 3, 6}, BlitzFall{"Einer", 1, 3, 6},
                                           BlitzFall{"Zwei", 2, 1, 3}, BlitzFall{"Vier", 4, 1, 1}),
                         [](const auto& i) { return std::string(i.param.name); });
