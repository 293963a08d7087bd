/*
 * Tests the info drawings of bodies and craft: the InfoBlock with cross, speed arrow, text and
 * braking markers, the radar circles and the short label. The tests set a body's state, call the
 * drawing method and read the recorded orders back from a plane and layer. InfoBlockTest supplies
 * window, field and planet, and InfoBlockFahrzeug adds a craft with an engine. Orders pile up
 * until RuckSetzen, so a test that draws twice either clears the window in between or counts both
 * results.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQMark.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/InfoPlanet.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/craft/MblTyp.h"

namespace {

// Lifts the braking distances of a craft class into the public part, so tests can set them
// directly. The inherited constructors let it be created like the class itself.
template <class Basis>
class Offen : public Basis {
public:
    using Basis::Basis;
    using Basis::dBremsWeg;
    using Basis::dBremsWegSchub;
    using Basis::dBremsWegVoll;
};
using Fahrzeug = Offen<CQAreaMbl>;

// A 1000 x 750 window in kept mode (a sixth of its smaller side: 125 pixels)
// over a 2000 x 1500 field at zoom 0.5; c is 300. The planet of radius 20
// stands at the field's middle, so its picture (10 pixels) is small.
class InfoBlockTest : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000, 1500));
        TrageTypEin(*area, "MOBIL", 0);
        g = NeuerInfoPlanet(area.get(), CQPunkt(1000.0, 750.0));
        // Pause makes the short text larger and lets it carry more, so the tests start from a
        // running world.
        welt->SetzPause(false);
    }
    // The defaults are the plane and layer the planet draws on; other body types and the craft
    // need their own numbers.
    std::vector<ZeichenAuftrag> Auf(int32_t art, int32_t ebene = 400, int32_t layer = 1102) const {
        return ArtAuftraege(*welt->GibZeichnen(), art, ebene, layer);
    }

    CQAreaGrv* g = nullptr;
    const uint8_t an = 1;
    const uint8_t aus = 0;
};

}  // namespace

// linien, schaft and text are the expected results. At v 15 the count is 9: two lines for the
// cross, a lead line and a shaft, two ticks and three for the head.
struct BlockFall {
    const char* name;
    bool zeigen;
    bool markiert;
    bool maus;
    double v;          // field units per frame
    bool lang;
    double zustand;
    std::size_t linien;  // cross 2; arrow 2 + ticks + head 3
    double schaft;     // pixels from the ring to the head's tip; 0: no arrow
    bool text;
};
class InfoBlockFall : public InfoBlockTest, public ::testing::WithParamInterface<BlockFall> {};

// An arrow comes with exactly one ring. With zeigen on, text appears if the body is marked, under
// the mouse, damaged or asked for in the long form. Without text InfoBlock returns the point (0,
// 0), which the last check relies on.
TEST_P(InfoBlockFall, ZeichnetNachSchalterUndTempo) {
    const BlockFall& f = GetParam();
    g->SetzeGeschwindigkeit(f.v);
    g->SetzeRichtung(0.0);
    g->SetzeZustand(f.zustand);
    g->ErzeugeMark()->bMarkiert = f.markiert;
    g->SetzeMausUeber(f.maus);
    const CQPunkt aus = g->InfoBlock(false, false, false, f.zeigen, false, f.lang, false, false,
                                     CQString(), CQString());
    const auto linien = Auf(CQZnObjekt::ArtLinie);
    EXPECT_EQ(linien.size(), f.linien);
    EXPECT_EQ(Auf(CQZnObjekt::ArtKreis).size(), f.schaft > 0.0 ? 1u : 0u);
    if (f.schaft > 0.0) {
        // Stops the test before linien[3] is read if the arrow is missing.
        ASSERT_GE(linien.size(), 4u);
        EXPECT_NEAR(LinienLaenge(*linien[3].objekt), f.schaft, 1e-9);  // the shaft follows cross and lead line
    }
    const auto texte = TextAuftraege(*welt->GibZeichnen(), 400, 1102);
    EXPECT_EQ(texte.size(), f.text ? 1u : 0u);
    EXPECT_EQ(aus.X() == 0.0 && aus.Y() == 0.0, !f.text);
}
// Fourfold arrow (slow and small): at v 1 its 1.67 pixels stay below the
// head of 3.125 with one tick; at 5 % of c it is 25 pixels with ticks every
// 12.5 (7.5 speed units).
INSTANTIATE_TEST_SUITE_P(
    Faelle, InfoBlockFall,
    ::testing::Values(BlockFall{"NichtZeigenNichts", false, true, false, 15.0, false, 1.0, 0, 0.0, false},
                      BlockFall{"RuhendOhnePfeil", true, true, false, 0.0004, false, 1.0, 2, 0.0, true},
                      BlockFall{"KurzerPfeilMitKopfUndEinemStrich", true, true, false, 1.0, false, 1.0, 8, 3.125, true},
                      BlockFall{"FuenfProzentVierfach", true, true, false, 15.0, false, 1.0, 9, 25.0, true},
                      BlockFall{"UnmarkiertOhneMausOhneText", true, false, false, 15.0, false, 1.0, 9, 25.0, false},
                      BlockFall{"UnterDerMausMitText", true, false, true, 15.0, false, 1.0, 9, 25.0, true},
                      BlockFall{"BeschaedigtLangeForm", true, false, false, 0.0, false, 0.5, 2, 0.0, true},
                      BlockFall{"LangAuchUnmarkiert", true, false, false, 0.0, true, 1.0, 2, 0.0, true}),
    [](const auto& i) { return FallName(i.param.name); });

// While the world runs, the text is name and speed in size 9 and the extra text is dropped; in the
// pause the extra text follows and the size is 13. The planet's field x of 1000 is pixel 500 at
// zoom 0.5.
TEST_F(InfoBlockTest, KurzformMitAnhangNurInDerPause) {
    g->ErzeugeMark()->bMarkiert = true;
    // The expected speed text comes from the area itself, so the test does not depend on its
    // format.
    const CQString vg = area->VgText(0.0, 3);
    const CQString masse("\nMa(12)");
    g->InfoBlock(false, false, false, true, false, false, false, false, masse, CQString());
    auto texte = TextAuftraege(*welt->GibZeichnen(), 400, 1102);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text(), "Erde\n(" + vg.GibText() + ")");
    EXPECT_EQ(texte[0].objekt->Groesse, 9);
    // Right of the planet by its picture radius 10 and 32.
    EXPECT_DOUBLE_EQ(texte[0].objekt->Punkt1->X(), 500.0 + 42.0);
    welt->GibZeichnen()->RuckSetzen();
    welt->SetzPause(true);
    g->InfoBlock(false, false, false, true, false, false, false, false, masse, CQString());
    texte = TextAuftraege(*welt->GibZeichnen(), 400, 1102);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text(), "Erde\n(" + vg.GibText() + ")\nMa(12)");
    EXPECT_EQ(texte[0].objekt->Groesse, 13);
}

struct NamenFall {
    const char* name;
    const char* koerperName;
    const char* zweite;
    const char* text;
    double hoch;  // pixels above the planet
};
class InfoBlockName : public InfoBlockTest, public ::testing::WithParamInterface<NamenFall> {};

// Both calls leave their text in the window, so entry 0 is the one-line reference and entry 1 the
// case under test. A smaller y is higher up. Each further line lifts the text by 14 pixels: three
// lines give 17.5 + 28 = 45.5.
TEST_P(InfoBlockName, LangeFormHebtJeZeile) {
    const NamenFall& f = GetParam();
    // Against a one-line name, 17.5 above the planet.
    g->InfoBlock(false, false, false, true, false, true, false, false, CQString(), CQString());
    g->SetzeName(CQString(f.koerperName));
    g->InfoBlock(false, false, false, true, false, true, false, false, CQString(), CQString(f.zweite));
    const auto texte = TextAuftraege(*welt->GibZeichnen(), 400, 1102);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[1].Text(), f.text);
    EXPECT_DOUBLE_EQ(texte[0].objekt->Punkt1->Y() - texte[1].objekt->Punkt1->Y(), f.hoch - 17.5);
    EXPECT_DOUBLE_EQ(texte[1].objekt->Punkt1->X(), 500.0 + 18.0);
}
// An empty second line adds no line break, breaks inside the name count as lines, and a percent
// sign passes through as plain text.
INSTANTIATE_TEST_SUITE_P(Namen, InfoBlockName,
                         ::testing::Values(NamenFall{"LeereZweiteZeile", "Erde", "", "Erde", 17.5},
                                           NamenFall{"MitZweiterZeile", "Erde", "Mond", "Erde\nMond", 31.5},
                                           NamenFall{"DreiZeilenHeben28", "A\nB\nC", "", "A\nB\nC", 45.5},
                                           NamenFall{"ProzentImNamen", "100%s", "", "100%s", 17.5}),
                         [](const auto& i) { return FallName(i.param.name); });

struct FarbFall {
    const char* name;
    int32_t typus;
    bool markFarbe;
    bool markiert;
    int32_t layer;
    int linie;
    int text;
};
class InfoBlockFarbe : public InfoBlockTest, public ::testing::WithParamInterface<FarbFall> {};

// The body type decides the layer and the line colour. With markFarbe on, an unmarked body gets a
// text colour two above that of its lines, 251 against 249 for the planet; on a marked body both
// are the same.
TEST_P(InfoBlockFarbe, NachArtUndMarke) {
    const FarbFall& f = GetParam();
    g->SetzeTypus(f.typus);
    g->ErzeugeMark()->bMarkiert = f.markiert;
    // Under the mouse even an unmarked body gets its text, which the colour check below needs.
    g->SetzeMausUeber(true);
    g->InfoBlock(false, false, false, true, f.markFarbe, false, false, false, CQString(), CQString());
    const auto linien = Auf(CQZnObjekt::ArtLinie, 400, f.layer);
    ASSERT_EQ(linien.size(), 2u);
    EXPECT_EQ(linien[0].objekt->Farbe, f.linie);
    const auto texte = TextAuftraege(*welt->GibZeichnen(), 400, f.layer);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].objekt->Farbe, f.text);
}
INSTANTIATE_TEST_SUITE_P(
    Farben, InfoBlockFarbe,
    ::testing::Values(FarbFall{"Asteroid", CQMobGeo::TypAsteroid, false, false, 1004, 185, 1},
                      FarbFall{"PlanetMarkFarbe", CQMobGeo::TypPlanet, true, false, 1102, 249, 251},
                      FarbFall{"GravitatorMarkiert", CQMobGeo::TypGravitator, true, true, 1202, 217, 217},
                      FarbFall{"MegagravMarkFarbe", CQMobGeo::TypMegaGravitator, true, false, 1202, 251, 253},
                      FarbFall{"MegagravMarkiert", CQMobGeo::TypMegaGravitator, true, true, 1202, 222, 222}),
    [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ craft

namespace {

// The player's craft at speed 10 with an engine, at level 99 (every stage
// reached); braking distances are set by the tests.
class InfoBlockFahrzeug : public InfoBlockTest {
protected:
    // The base SetUp has to run first: it creates the area and enters the type MOBIL that the
    // craft is built from.
    void SetUp() override {
        InfoBlockTest::SetUp();
        m = new Fahrzeug(area.get(), 1, CQString("MOBIL"));
        m->SetzeRadius(20.0);
        m->SetzePosition(CQPunkt(600.0, 600.0));
        m->Aktualisiere(&aus, &an);
        werk = m->ErzeugeTreibWerk();
        m->SetzeGeschwindigkeit(10.0);
        welt->SetzLevelNummer(99);
    }
    // Other circles, such as the ring of the speed arrow, can lie on the same layer, so the colour
    // pair 232 and 3 picks out the braking markers.
    std::vector<int32_t> MarkenRadien() const {
        std::vector<int32_t> r;
        for (const ZeichenAuftrag& a : Auf(CQZnObjekt::ArtKreis, 500, 2102))
            if (a.objekt->Farbe == 232 && a.objekt->FuellFarbe == 3) r.push_back(a.objekt->Radius);
        return r;
    }
    Fahrzeug* m = nullptr;
    CQAreaMblTreibWerk* werk = nullptr;
};

}  // namespace

struct MarkenFall {
    const char* name;
    double w1, w2, w3;
    std::size_t marken;
};
class InfoBlockMarken : public InfoBlockFahrzeug, public ::testing::WithParamInterface<MarkenFall> {};

// Distances count by their size, so -100 and -300 give two markers. A second distance too close to
// the first (110 against 100) or too short (22) adds none. NaN and infinity in the first two draw
// nothing, even with a finite 1.0 in the third.
TEST_P(InfoBlockMarken, BremsMarkenBeiBetraegen) {
    const MarkenFall& f = GetParam();
    m->dBremsWeg = f.w1;
    m->dBremsWegSchub = f.w2;
    m->dBremsWegVoll = f.w3;
    m->InfoBlock(true, false, false, true, false, false, false, false, CQString(), CQString());
    EXPECT_EQ(MarkenRadien().size(), f.marken);
}
// Engine off: negative distances, drawn by their size. The thrust factor is
// 1, so no third marker.
INSTANTIATE_TEST_SUITE_P(Marken, InfoBlockMarken,
                         ::testing::Values(MarkenFall{"TriebwerkAusBetraege", -100.0, -300.0, -300.0, 2},
                                           MarkenFall{"ZweiteImRadiusDerErsten", 100.0, 110.0, 110.0, 1},
                                           MarkenFall{"ZweiteZuKurz", 100.0, 22.0, 22.0, 1},
                                           MarkenFall{"Keine", 0.0, 0.0, 0.0, 0},
                                           MarkenFall{"NichtEndlich", NAN, INFINITY, 1.0, 0}),
                         [](const auto& i) { return FallName(i.param.name); });

// The shaft shows whether the engine runs: colour 1 when it is off, 242 when it is on. Clearing
// the window in between makes index 3 mean the shaft of the second arrow.
TEST_F(InfoBlockFahrzeug, PfeilFarbeNachTriebwerk) {
    auto schaftFarbe = [&]() {
        const auto linien = Auf(CQZnObjekt::ArtLinie, 500, 2102);
        // A missing arrow yields -1, which matches neither expected colour, instead of a read past
        // the end.
        return linien.size() > 3 ? static_cast<int>(linien[3].objekt->Farbe) : -1;
    };
    m->InfoBlock(false, false, false, true, false, false, false, false, CQString(), CQString());
    EXPECT_EQ(schaftFarbe(), 1);  // the craft's plain line colour
    welt->GibZeichnen()->RuckSetzen();
    werk->SetzeLaeuft(true);
    m->InfoBlock(false, false, false, true, false, false, false, false, CQString(), CQString());
    EXPECT_EQ(schaftFarbe(), 242);
}

struct RadarFall {
    const char* name;
    bool radar;
    bool hintergrund;
    int32_t radius1;      // on plane 100; 0: none
    int32_t radius2;
    std::size_t hinten;   // on plane 10
};
class RadarKreise : public InfoBlockFahrzeug, public ::testing::WithParamInterface<RadarFall> {};

// With the radar display off nothing is drawn. With it on, the first circle has 100 * 0.5 = 50
// pixels and the second 350. The background flag takes the 50 off plane 100 and puts one circle on
// plane 10, layer 101.
TEST_P(RadarKreise, NurMitRadarAnzeige) {
    const RadarFall& f = GetParam();
    area->SetzRadar(f.radar);
    m->ZeichneRadarKreise(CQPunkt(300.0, 300.0), 100.0, 0.5, f.hintergrund, 100, 1002, 7);
    std::vector<int32_t> r;
    for (const ZeichenAuftrag& a : Auf(CQZnObjekt::ArtKreis, 100, 1002)) r.push_back(a.objekt->Radius);
    std::vector<int32_t> erwartet;
    // A radius of 0 in the table stands for no circle and is skipped. Comparing whole vectors also
    // fixes the drawing order, 50 before 350.
    for (int32_t radius : {f.radius1, f.radius2})
        if (radius > 0) erwartet.push_back(radius);
    EXPECT_EQ(r, erwartet);
    EXPECT_EQ(Auf(CQZnObjekt::ArtKreis, 10, 101).size(), f.hinten);
}
INSTANTIATE_TEST_SUITE_P(Radar, RadarKreise,
                         ::testing::Values(RadarFall{"Aus", false, false, 0, 0, 0},
                                           RadarFall{"An", true, false, 50, 350, 0},
                                           RadarFall{"AnMitHintergrund", true, true, 350, 0, 1}),
                         [](const auto& i) { return FallName(i.param.name); });

struct LabelFall {
    const char* name;
    double zustand;
    const char* text;
    const char* ende;
};
// The pixel font takes the colour switches out of the recorded texts.
class KurzLabel : public InfoBlockFahrzeug, public ::testing::WithParamInterface<LabelFall> {};

// At 0.995 the state is left out just as at 1.0, while 0.5 is added as the percentage [50]. The
// given text is appended as it stands, so %d is not taken as a format.
TEST_P(KurzLabel, ZustandAbNeunundneunzig) {
    const LabelFall& f = GetParam();
    m->SetzeZustand(f.zustand);
    m->KurzLabel(CQString(f.text));
    const auto texte = TextAuftraege(*welt->GibZeichnen(), 20, 107);
    ASSERT_EQ(texte.size(), 1u);
    const std::string t = texte[0].Text();
    // With a shorter text the unsigned difference below would wrap and substr would throw
    // std::out_of_range.
    ASSERT_GE(t.size(), std::string(f.ende).size());
    EXPECT_EQ(t.substr(t.size() - std::string(f.ende).size()), f.ende) << t;
    EXPECT_EQ(t.compare(0, 3, "Vg("), 0);
    EXPECT_EQ(texte[0].objekt->Farbe, 253);  // unmarked
}
INSTANTIATE_TEST_SUITE_P(Zustand, KurzLabel,
                         ::testing::Values(LabelFall{"Heil", 1.0, "", ")Ma(0)"},
                                           LabelFall{"FastHeil", 0.995, "", ")Ma(0)"},
                                           LabelFall{"Halb", 0.5, "", "Ma(0)[50]"},
                                           LabelFall{"HalbMitText", 0.5, "%d", "Ma(0)[50]%d"}),
                         [](const auto& i) { return FallName(i.param.name); });

// The label hides with the message log under the world's hide-texts switch;
// the level's info-text switch leaves it alone.
struct LabelSchalterFall {
    const char* name;
    bool ohneTexte;
    bool infoTexte;
    bool gezeigt;
};
class KurzLabelSchalter : public InfoBlockFahrzeug, public ::testing::WithParamInterface<LabelSchalterFall> {};

// The table holds all four settings of the two switches. A label that listened to bInfoTexte would
// fail in the third row, where that switch is off and the label must still show.
TEST_P(KurzLabelSchalter, NurDerWeltSchalterVersteckt) {
    const LabelSchalterFall& f = GetParam();
    welt->bOhneTexte = f.ohneTexte;
    welt->bInfoTexte = f.infoTexte;
    m->KurzLabel(CQString());
    EXPECT_EQ(TextAuftraege(*welt->GibZeichnen(), 20, 107).size(), f.gezeigt ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Schalter, KurzLabelSchalter,
                         ::testing::Values(LabelSchalterFall{"Gezeigt", false, true, true},
                                           LabelSchalterFall{"OhneTexte", true, true, false},
                                           LabelSchalterFall{"OhneInfoTexteDesLevels", false, false, true},
                                           LabelSchalterFall{"Beide", true, false, false}),
                         [](const auto& i) { return FallName(i.param.name); });
