/*
 * Checks a level area from its bare defaults through part creation and world linking to its stored
 * record. Tests on a bare area need no world and cover plain values such as the speed table,
 * thresholds, border names and speed texts. The fixture tests build a windowless world first,
 * because an area gets its parts through its world. The record tests save an area to bytes, load
 * them into a fresh one and compare: stored values must return exactly, unstored ones fall back to
 * their defaults. The last two tests feed in cut or altered records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"
#include "editor/CQEingaben.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQSpielPhysik.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// An 8-byte real as it lies in a record.
Bytes Reell(double d) {
    Bytes b(8);
    // Copies the double's memory as it stands, so the expected bytes carry the host's byte order.
    std::memcpy(b.data(), &d, 8);
    return b;
}

// A world without window; a level's area on a 1600 x 1200 screen over a
// field of 8000 x 6000.
class Area : public FeldWeltTest {
protected:
    // The base set-up has to run before the world is built; the areas of the tests then link to
    // that world.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
    }
    // The factor reaches the area only at creation and can lower its two speed thresholds; 0
    // leaves them at 7.5 and 22.5.
    std::unique_ptr<CQTamerixArea> LevelArea(double vgFaktor = 0.0) {
        return NeueLevelArea(P(8000, 6000), kUrsprung, P(1600, 1200), 1.0, true, vgFaktor);
    }
};

}  // namespace

// Most speeds here are shares of c = 300: the limit is 0.999999999 of it, the thresholds 0.025 and
// 0.075 of it, and GibC2 is its square. A change of c would therefore move nearly every number in
// this test.
TEST(AreaWerte, FrischeAreaHatDieVorgaben) {
    CQTamerixArea area;
    EXPECT_EQ(area.GibKlassenName(), "CQTamerixArea");
    EXPECT_DOUBLE_EQ(area.GibC(), 300.0);
    EXPECT_DOUBLE_EQ(area.GibMaxVg(), 299.9999997);
    EXPECT_DOUBLE_EQ(area.GibVgGrenzeUnten(), 7.5);
    EXPECT_DOUBLE_EQ(area.GibVgGrenzeOben(), 22.5);
    EXPECT_DOUBLE_EQ(area.GibC2(), 90000.0);
    EXPECT_EQ(area.GibRandArt(), 1);
    EXPECT_EQ(area.GibRandArtName(), "Abprallen");
    EXPECT_DOUBLE_EQ(area.GibStosszahlAreaMobil(), 0.85);
    EXPECT_EQ(area.GibTankStatus(), -1);
    // The speed table by position; outside it 0.
    const double anteile[] = {2.0,   0.87,  0.75,  0.5,   0.25,  0.1,   0.05,  0.01, 0.005,
                              0.001, 0.001, 0.003, 0.011, 0.051, 0.053, 0.059, 0.01};
    // The table counts from 1 while the array counts from 0, hence i - 1. Position 1 gives 2.0 *
    // 300 = 600, position 6 gives 0.1 * 300 = 30.
    for (int i = 1; i <= CQTamerixArea::kVgTabelle; ++i)
        EXPECT_DOUBLE_EQ(area.GibVg(i), anteile[i - 1] * 300.0) << i;
    EXPECT_EQ(area.GibVg(0), 0.0);
    EXPECT_EQ(area.GibVg(18), 0.0);
    // No world: no parts, no escape speed.
    EXPECT_EQ(area.HolSpielPhysik(), nullptr);
    EXPECT_EQ(area.HolUbsFenster(), nullptr);
    EXPECT_EQ(area.GibFluchtVg(), 0.0);
    // Linking to no world must be harmless and must not create the parts.
    area.SetzWelt(nullptr);
    EXPECT_EQ(area.HolAreaObj(), nullptr);
}

// The parts hold a pointer back to their area, and the physics part holds the same constants as
// the area; both have to agree after creation. The escape speed below is that of a homogeneous
// sphere: sqrt(8/3 * pi * 6.67259e-6 * 0.07) * 90 = about 0.178.
TEST_F(Area, TeileUndFluchtgeschwindigkeit) {
    auto area = LevelArea();
    ASSERT_NE(area->HolSpielPhysik(), nullptr);
    ASSERT_NE(area->HolElemente(), nullptr);
    ASSERT_NE(area->HolAreaObj(), nullptr);
    ASSERT_NE(area->HolXploCo(), nullptr);
    ASSERT_NE(area->GibEingaben(), nullptr);
    ASSERT_NE(area->HolUbsFenster(), nullptr);
    EXPECT_EQ(area->HolSpielPhysik()->GibArea(), area.get());
    EXPECT_DOUBLE_EQ(area->HolSpielPhysik()->dG, area->GibGravKonstante());
    EXPECT_DOUBLE_EQ(area->HolSpielPhysik()->dKonstante2, area->GibStrahlKonstante());
    EXPECT_EQ(area->HolXploCo()->GibArea(), area.get());
    EXPECT_EQ(area->GibEingaben()->GibArea(), area.get());
    EXPECT_EQ(area->HolUbsFenster()->HolArea(), area.get());
    EXPECT_TRUE(area->IstUnTreibstoff());
    EXPECT_FALSE(area->IstUnMunition());
    EXPECT_TRUE(area->IstLaeuft());

    // Density 0.07, radius 90, G 6.67259e-6.
    EXPECT_NEAR(area->GibFluchtVg(), 0.178032, 1e-6);
    // Steps 0, 1 and 2 are a sixth, the whole and three times the escape speed, here about 0.030,
    // 0.178 and 0.534.
    EXPECT_DOUBLE_EQ(area->GibFluchtVgStufe(0), area->GibFluchtVg() / 6.0);
    EXPECT_DOUBLE_EQ(area->GibFluchtVgStufe(1), area->GibFluchtVg());
    EXPECT_DOUBLE_EQ(area->GibFluchtVgStufe(2), 3.0 * area->GibFluchtVg());

    // The explosion manager's steps: 0.001c, 0.003c, 0.011c and distances.
    const double g = area->GibMaxVg();
    // The first three are the table speeds, the next three their differences (0.9 - 0.3, 3.3 -
    // 0.3, 3.3 - 0.9), the last three their distances to the speed limit. Differences of doubles
    // round, so the comparison allows 1e-12.
    const double erwartet[] = {0.3, 0.9, 3.3, 0.6, 3.0, 2.4, g - 3.3, g - 0.9, g - 0.3};
    for (int i = 0; i < CQXploCo::kGeschwAnzahl; ++i)
        EXPECT_NEAR(area->HolXploCo()->GibGeschw(i), erwartet[i], 1e-12) << i;

    // A second pass creates nothing new.
    CQSpielPhysik* physik = area->HolSpielPhysik();
    // The old addresses are kept so that a part replaced by a new one would show up; other objects
    // may still hold pointers to these parts.
    CQUbsFenster* ubs = area->HolUbsFenster();
    area->ErzeugeTeile();
    EXPECT_EQ(area->HolSpielPhysik(), physik);
    EXPECT_EQ(area->HolUbsFenster(), ubs);
}

// The window takes a fifth of the screen each way: 1600 / 5 = 320 and 1200 / 5 = 240. It stands 16
// pixels from the left and bottom edges, so its top is at 1200 - 240 - 16 = 944. The whole field
// has to fit in, which gives the scale 320 / 8000 = 240 / 6000 = 0.04.
TEST_F(Area, UebersichtsFensterUntenLinks) {
    auto area = LevelArea();
    const CQUbsFenster* ubs = area->HolUbsFenster();
    ASSERT_NE(ubs, nullptr);
    EXPECT_DOUBLE_EQ(ubs->GibBildGroesse().X(), 320.0);
    EXPECT_DOUBLE_EQ(ubs->GibBildGroesse().Y(), 240.0);
    EXPECT_DOUBLE_EQ(ubs->GibBildUrsprung().X(), 16.0);
    EXPECT_DOUBLE_EQ(ubs->GibBildUrsprung().Y(), 944.0);
    EXPECT_DOUBLE_EQ(ubs->GibMassstab(), 0.04);
    EXPECT_DOUBLE_EQ(ubs->GibFeldGroesse().X(), 8000.0);
    EXPECT_EQ(ubs->GibUbsArt(), 8);
    EXPECT_TRUE(ubs->IstAktiv());
    EXPECT_TRUE(ubs->IstTransparent());
    EXPECT_TRUE(ubs->IstGrvZeigen());
    EXPECT_TRUE(ubs->IstMblZeigen());
    EXPECT_FALSE(ubs->IstReserve());
    EXPECT_TRUE(area->IstUbsFensterAktiv());

    // A scaled field takes its overview window along.
    ASSERT_TRUE(area->VerdoppleFeld());
    // Doubling grows the field evenly about its centre: 8000 more units of width move the left
    // edge from 0 to -4000.
    EXPECT_DOUBLE_EQ(ubs->GibFeldGroesse().X(), 16000.0);
    EXPECT_DOUBLE_EQ(ubs->GibFeldUrsprung().X(), -4000.0);
    EXPECT_DOUBLE_EQ(ubs->GibMitte().X(), area->GibMitte().X());
}

namespace {
// The factor given at creation and the two thresholds expected from it.
struct VgFaktorFall {
    double faktor;
    double unten;
    double oben;
};
class VgFaktor : public Area, public ::testing::WithParamInterface<VgFaktorFall> {};
}  // namespace

// A positive factor is itself the candidate for the lower threshold and ten times it for the upper
// one, but a candidate counts only where it is below the default. Factor 2 gives 2 and 20.
TEST_P(VgFaktor, SenktDieSchwellen) {
    auto area = LevelArea(GetParam().faktor);
    EXPECT_DOUBLE_EQ(area->GibVgGrenzeUnten(), GetParam().unten);
    EXPECT_DOUBLE_EQ(area->GibVgGrenzeOben(), GetParam().oben);
}

// With 5 the upper candidate 50 lies above 22.5, so only the lower threshold sinks. With 100 both
// candidates are too high, and 0 or -1 change nothing.
INSTANTIATE_TEST_SUITE_P(Faktoren, VgFaktor,
                         ::testing::Values(VgFaktorFall{0.0, 7.5, 22.5},
                                           VgFaktorFall{-1.0, 7.5, 22.5},
                                           VgFaktorFall{2.0, 2.0, 20.0},
                                           VgFaktorFall{5.0, 5.0, 22.5},
                                           VgFaktorFall{100.0, 7.5, 22.5}),
    [](const auto& i) { return FallName("Faktor", i.param.faktor); });

// The thresholds are set one after the other on the same area, so each step starts from the
// previous result. Lowering the upper one to 10 pulls the lower one down from 20 with it; raising
// the upper one again leaves the lower one at 10.
TEST(AreaWerte, SchwellenBleibenGeordnet) {
    CQTamerixArea area;
    area.SetzVgGrenzeUnten(20.0);
    EXPECT_DOUBLE_EQ(area.GibVgGrenzeUnten(), 20.0);
    EXPECT_DOUBLE_EQ(area.GibVgGrenzeOben(), 22.5);
    EXPECT_DOUBLE_EQ(area.SetzVgGrenzeOben(10.0), 10.0);
    EXPECT_DOUBLE_EQ(area.GibVgGrenzeUnten(), 10.0);
    // The setter returns the value it really took, here the speed limit instead of 1000.
    EXPECT_DOUBLE_EQ(area.SetzVgGrenzeOben(1000.0), area.GibMaxVg());
    EXPECT_DOUBLE_EQ(area.GibVgGrenzeUnten(), 10.0);
    // The lower one stays below the limit; the upper one follows the request.
    area.SetzVgGrenzeUnten(400.0);
    EXPECT_DOUBLE_EQ(area.GibVgGrenzeUnten(), area.GibMaxVg());
    EXPECT_DOUBLE_EQ(area.GibVgGrenzeOben(), 400.0);
}

namespace {
struct RandFall {
    int32_t art;
    const char* name;
};
class RandArt : public ::testing::TestWithParam<RandFall> {};
}  // namespace

TEST_P(RandArt, GibtDenNamen) {
    // A fresh area for each case, so an unknown mode meets the default name and not that of an
    // earlier case.
    CQTamerixArea area;
    area.SetzRandArt(GetParam().art);
    EXPECT_EQ(area.GibRandArt(), GetParam().art);
    EXPECT_EQ(area.GibRandArtName(), GetParam().name);
}

// Unknown modes keep the name of mode 1.
INSTANTIATE_TEST_SUITE_P(
    Modi, RandArt,
    ::testing::Values(RandFall{0, "Exodus"}, RandFall{1, "Abprallen"},
                      RandFall{2, "Durchgang::OhneObjektVaria"}, RandFall{3, "Abprallen"},
                      RandFall{4, "Durchgang::MitObjektVaria"}, RandFall{5, "Unendlich"},
                      RandFall{7, "Abprallen"}, RandFall{-1, "Abprallen"}),
    [](const auto& i) { return FallName(i.param.art, i.param.name); });

// An unknown mode changes the number but not the name, so the two can disagree. The name left
// standing is that of the last known mode, here 5, and not always that of mode 1.
TEST(AreaWerte, UnbekannteRandArtBehaeltDenLetztenNamen) {
    CQTamerixArea area;
    area.SetzRandArt(5);
    area.SetzRandArt(7);
    EXPECT_EQ(area.GibRandArt(), 7);
    EXPECT_EQ(area.GibRandArtName(), "Unendlich");
}

namespace {
// A speed with its unit and number of decimals, and the text expected for them.
struct VgTextFall {
    int32_t einheit;
    double v;
    int32_t nachkomma;
    const char* text;
};
class VgText : public ::testing::TestWithParam<VgTextFall> {};
}  // namespace

TEST_P(VgText, FormatiertInDerEinheit) {
    CQTamerixArea area;
    area.SetzVgEinheit(GetParam().einheit);
    EXPECT_EQ(area.VgText(GetParam().v, GetParam().nachkomma), GetParam().text);
}

// Unit 1 gives percent of c (3 / 300 = 1%), unit 2 multiplies by 25 (3 * 25 = 75), unit 0 shows
// the value itself. Zero, NaN and an unknown unit give an empty text, and a negative number of
// decimals counts as 0.
INSTANTIATE_TEST_SUITE_P(
    Einheiten, VgText,
    ::testing::Values(VgTextFall{1, 3.0, 2, "1.00%"}, VgTextFall{2, 3.0, 2, "75.00/s"},
                      VgTextFall{0, 3.0, 2, "3.00/k"}, VgTextFall{1, 0.0, 2, ""},
                      VgTextFall{0, -1.5, 1, "-1.5/k"}, VgTextFall{1, 3.0, 0, "1%"},
                      VgTextFall{1, 3.0, -4, "1%"}, VgTextFall{3, 3.0, 2, ""},
                      VgTextFall{1, std::nan(""), 2, ""}),
    [](const auto& i) { return FallName(i.param.einheit, i.param.v, i.param.nachkomma); });

TEST(AreaWerte, VgProzentCUndMassstabGrenze) {
    CQTamerixArea area;
    EXPECT_DOUBLE_EQ(area.VgProzentC(150.0), 50.0);
    // A field without sizes ignores zoom requests.
    area.SetzMassstab(10.0);
    EXPECT_DOUBLE_EQ(area.GibMassstab(), 1.0);
}

TEST_F(Area, MassstabHoechstens4) {
    // Field 8000 x 6000 on 1600 x 1200 fits at 0.2; 10 becomes 4.
    auto area = LevelArea();
    area->SetzMassstab(10.0);
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 4.0);
    // The bound touches only requests above it: 3 is taken as given, even after a capped one.
    area->SetzMassstab(3.0);
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 3.0);
}

TEST_F(Area, RuecksetzZeitNulltDieFrames) {
    auto area = LevelArea();
    EXPECT_TRUE(area->FrameSchritt(false));
    EXPECT_TRUE(area->FrameSchritt(true));
    // Both steps succeed, but the one called with true does not count, so two calls give one
    // frame.
    EXPECT_EQ(area->GibFrameZahl(), 1u);
    area->RuecksetzZeit();
    EXPECT_EQ(area->GibFrameZahl(), 0u);
    // The reset concerns the counter; the registry stays.
    EXPECT_NE(area->HolAreaObj(), nullptr);
}

// Pins the record's layout field by field, because a save can be read back only while order and
// widths stay the same. Setters give most neighbours different values, so two swapped fields would
// change the bytes.
TEST(AreaRecord, EigeneFelderByteGenau) {
    CQTamerixArea area;
    // Distinct values where neighbours would otherwise look alike.
    area.SetzVerdichtFaktor(2.0);
    area.SetzKometenFaktor(3.0);
    area.SetzDrehFaktor(4.0);
    area.SetzStosszahlAreaMobil(0.25);  // not stored
    area.SetzRadarEnergieFaktor(5.0);
    area.SetzSystemModus(2);
    area.SetzVgEinheit(0);
    area.SetzRandArt(4);
    area.SetzVergroesserungen(6);
    area.SetzVergroesserungMax(7);
    area.SetzDarstellungsTyp(3);
    area.SetzNeutralePartei(-1);
    area.SetzTankStatus(5);
    area.SetzTraktorModus(2);
    area.SetzGravFeld(true);
    area.SetzSRT(false);
    area.SetzUnMunition(true);

    const Bytes b = RecordVon(area);
    // A plain playing field's record has the length of the part the area inherits; whatever
    // follows it is the area's own.
    const size_t basis = RecordVon(CQTamerixSpielFeld()).size();
    ASSERT_GT(b.size(), basis);
    Bytes erwartet = Text("Durchgang::MitObjektVaria");
    // 0.5, 0.75 and 0.95 are defaults no setter touched here. The closing 600 is position 1 of the
    // speed table.
    for (double d : {2.0, 3.0, 0.5, 0.75, 0.95, 4.0, 7.5, 22.5, 300.0, 600.0})
        Haenge(erwartet, Reell(d));
    Haenge(erwartet, Reell(0.999999999 * 300.0));
    Haenge(erwartet, Reell(90000.0));
    // Positions 2 to 13 of the speed table, stored as speeds and not as shares of c. Positions 14
    // to 17 do not appear in the record.
    for (double a : {0.87, 0.75, 0.5, 0.25, 0.1, 0.05, 0.01, 0.005, 0.001, 0.001, 0.003, 0.011})
        Haenge(erwartet, Reell(a * 300.0));
    for (double d : {0.0, 0.0, 0.0, 0.0, 5.0}) Haenge(erwartet, Reell(d));
    // The whole numbers stand in the order of their setter calls above, from the system mode to
    // the tractor mode.
    for (int32_t l : {2, 0, 4, 6, 7, 3, -1, 5, 2}) Haenge(erwartet, Ganz(l));
    // Gravity-field display first, relativity fifth, unlimited ammunition
    // fourth from the end.
    Haenge(erwartet, {1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 1, 0});
    // Each of the six parts has its own place; a 0 there says that none follows.
    for (int i = 0; i < 6; ++i) Haenge(erwartet, Ganz(0));  // no parts
    EXPECT_EQ(Bytes(b.begin() + static_cast<std::ptrdiff_t>(basis), b.end()), erwartet);

    CQTamerixArea geladen;
    CQSpeicherIStream is(b);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    // The load must use up the record exactly; a field read too much or too little would shift
    // whatever is stored behind the area.
    EXPECT_EQ(is.GibPosition(), b.size());
    EXPECT_EQ(RecordVon(geladen), b);
    EXPECT_DOUBLE_EQ(geladen.GibStosszahlAreaMobil(), 0.85);
    EXPECT_EQ(geladen.GibRandArtName(), "Durchgang::MitObjektVaria");
}

TEST_F(Area, RecordMitTeilenHinUndZurueck) {
    // Factor 2 puts the upper threshold at 20, so a loaded value cannot be mistaken for the
    // default 22.5.
    auto area = LevelArea(2.0);
    area->SetzStosszahlPlanet(0.5);
    area->SetzStosszahlAreaMobil(0.1);
    area->SetzRandArt(0);
    area->HolUbsFenster()->SetzZeigA1(1);
    const Bytes b = RecordVon(*area);

    // As a save restore does it: class factory, Laden, SetzWelt.
    std::unique_ptr<CQObjekt> objekt(ErzeugeObjekt("CQTamerixArea"));
    // The cast only borrows the object; the unique_ptr above stays its owner and deletes it.
    auto* geladen = dynamic_cast<CQTamerixArea*>(objekt.get());
    ASSERT_NE(geladen, nullptr);
    CQSpeicherIStream is(b);
    geladen->Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibPosition(), b.size());
    EXPECT_EQ(RecordVon(*geladen), b);

    // Loading alone links no world, yet the parts are already there and the escape speed can be
    // asked for.
    EXPECT_EQ(geladen->HolWelt(), nullptr);
    EXPECT_DOUBLE_EQ(geladen->GibStosszahlPlanet(), 0.5);
    // The 0.1 set before saving is not part of the record, so the default comes back.
    EXPECT_DOUBLE_EQ(geladen->GibStosszahlAreaMobil(), 0.85);
    EXPECT_DOUBLE_EQ(geladen->GibVgGrenzeOben(), 20.0);
    EXPECT_EQ(geladen->GibRandArtName(), "Exodus");
    EXPECT_NEAR(geladen->GibFluchtVg(), 0.178032, 1e-6);
    ASSERT_NE(geladen->HolUbsFenster(), nullptr);
    // The back pointers must aim at the loaded area; one aimed at the saved area would dangle once
    // that is gone.
    EXPECT_EQ(geladen->HolUbsFenster()->HolArea(), geladen);
    EXPECT_TRUE(geladen->HolUbsFenster()->IstZeigA1());
    ASSERT_NE(geladen->HolSpielPhysik(), nullptr);
    EXPECT_EQ(geladen->HolSpielPhysik()->GibArea(), geladen);
    ASSERT_NE(geladen->HolAreaObj(), nullptr);
    ASSERT_NE(geladen->HolXploCo(), nullptr);
    EXPECT_EQ(geladen->HolXploCo()->GibArea(), geladen);
    EXPECT_DOUBLE_EQ(geladen->HolXploCo()->GibGeschw(2), area->HolXploCo()->GibGeschw(2));
    ASSERT_NE(geladen->GibEingaben(), nullptr);
    EXPECT_EQ(geladen->GibEingaben()->GibArea(), geladen);

    // Linking keeps the loaded parts.
    CQUbsFenster* ubs = geladen->HolUbsFenster();
    CQTamerixAreaObj* obj = geladen->HolAreaObj();
    geladen->SetzWelt(welt.get());
    EXPECT_EQ(geladen->HolUbsFenster(), ubs);
    EXPECT_EQ(geladen->HolAreaObj(), obj);
    // Linking also hands the world on to the loaded window, which had to do without it until then.
    EXPECT_EQ(ubs->HolWelt(), welt.get());
}

// A record with empty part places loads as it is, without parts. SetzWelt then creates the missing
// ones, so such a save still ends up with all six.
TEST_F(Area, OhneTeileGespeichertErgaenztSetzWeltSie) {
    CQTamerixArea leer;
    const Bytes b = RecordVon(leer);
    CQTamerixArea geladen;
    CQSpeicherIStream is(b);
    geladen.Laden(is);
    EXPECT_EQ(geladen.HolUbsFenster(), nullptr);
    EXPECT_EQ(geladen.HolAreaObj(), nullptr);
    geladen.SetzWelt(welt.get());
    EXPECT_NE(geladen.HolSpielPhysik(), nullptr);
    EXPECT_NE(geladen.HolElemente(), nullptr);
    EXPECT_NE(geladen.HolAreaObj(), nullptr);
    EXPECT_NE(geladen.HolXploCo(), nullptr);
    EXPECT_NE(geladen.GibEingaben(), nullptr);
    ASSERT_NE(geladen.HolUbsFenster(), nullptr);
    EXPECT_EQ(geladen.HolUbsFenster()->HolArea(), &geladen);
}

TEST_F(Area, AbgeschnittenerRecordStuerztNicht) {
    auto area = LevelArea();
    const Bytes b = RecordVon(*area);
    // Cuts inside numbers and inside class names (a cut name is no name).
    for (size_t n : {size_t{0}, size_t{100}, size_t{1000}, b.size() - 30}) {
        // A new area for each cut: it is destroyed at the end of the pass, so cleaning up after a
        // broken load is exercised too.
        CQTamerixArea geladen;
        CQSpeicherIStream is(Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)));
        geladen.Laden(is);
        EXPECT_TRUE(is.Fail()) << n;
    }
}

using AreaDeathTest = Area;

TEST_F(AreaDeathTest, UnbekannterTeilBeendetMit1002) {
    // The overview window's place names a class nobody registered.
    Bytes b = RecordVon(CQTamerixArea());
    // Cuts off the six empty part places of 4 bytes each. The first of them belongs to the
    // overview window, so what is appended now is read as that part.
    b.resize(b.size() - 6 * 4);
    // A 1 announces a part, and its class name follows.
    Haenge(b, Ganz(1));
    Haenge(b, Text("CQGibtsNicht"));
    // The load ends the process, so it runs in a child process and the other tests go on. The test
    // compares only the low 8 bits of the exit code: 1002 - 3 * 256 = 234.
    EXPECT_EXIT(
        {
            CQTamerixArea geladen;
            CQSpeicherIStream is(b);
            geladen.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}
