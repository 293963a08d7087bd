// The world's side of a level: the play area from a settings record, what
// follows a finished level, and the level dialogs of the world step.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "game/CQAreaEinstellungen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMark.h"
#include "tests/common/FeldWeltTest.h"

namespace {

// A world on a headless window of 800 x 600, whose first play area is in
// its list.
class WeltLevel : public FeldWeltTest {
protected:
    // The list must hold exactly one field at the start, because the tests of the field list count
    // from there: a second field kept beside it makes two.
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
        area.reset();
        ASSERT_NE(welt->HolSpielFelder(), nullptr);
        ASSERT_EQ(welt->HolSpielFelder()->size(), 1u);
    }

    // Defaults plus the two sizes, for tests that change only a few values. Both ratios, 800 /
    // 2000 and 600 / 1500, are 0.4, which is the smallest scale a field of this size gets in this
    // window.
    static CQAreaEinstellungen Grund() {
        CQAreaEinstellungen w;
        w.ptFeldGroesse.Setze(2000.0, 1500.0);
        w.ptFensterGroesse.Setze(800.0, 600.0);
        return w;
    }
};

// ---- settings ---------------------------------------------------------------

// Every value differs from its default, so a value that is not passed on
// shows as the default.
CQAreaEinstellungen AndereWerte() {
    // A new setting needs a line here and a row in the table of
    // JederWertErreichtAreaMarkenUndWelt; without the row a lost value goes unnoticed. Craft
    // request, recognition and trace switches are left at their defaults, and the table expects
    // them as off.
    CQAreaEinstellungen w;
    w.lPartei = 3;
    w.ptFeldGroesse.Setze(2000.0, 1500.0);
    w.ptFensterUrsprung.Setze(10.0, 20.0);
    w.ptFensterGroesse.Setze(780.0, 560.0);
    w.bSichtbar = false;
    // Must stay above the smallest scale that fits the field, or the area raises it. Here the
    // ratios are 780 / 2000 = 0.39 and 560 / 1500, about 0.37, so 0.9 arrives unchanged.
    w.dMassstab = 0.9;
    w.sAreaMobilTyp = "XY";
    w.bRaketen = false;
    w.bSonden = false;
    w.lFeuerHilfe = 2;
    w.lStartPosition = 3;
    w.bTreibWerkMitAkku = true;
    w.bUnTreibstoff = true;
    w.bUnMunition = true;
    w.dMaxVgFaktor = 0.01;
    w.dDrehFaktor = 1.5;
    // Read as a single condition, which is why the table expects a list of size 1.
    w.sLevelFertig = "33";
    w.bAreaZeit = false;
    w.bFadenKreuz = false;
    w.bFadenKreuzText = true;
    w.bQuadranten = true;
    w.bRadar = true;
    w.dRadarEnergieFaktor = 2.0;
    w.bRelativ = false;
    w.bGravitation = false;
    w.bGraviImpulsSRT = false;
    w.bStossImpulsSRT = false;
    w.lRandArt = 4;
    w.lRandArt5Max = 3;
    w.bMaus = true;
    w.bGravFeld = true;
    w.bStartPause = false;
    w.dVerdichtFaktor = 2.5;
    w.dStossAsteroiden = 0.1;
    w.dStossPlaneten = 0.2;
    w.dStossGravitatoren = 0.3;
    w.bMaterie = false;
    w.bRocheGrenze = false;
    w.bKometen = false;
    w.bMaterieAuswurf = false;
    w.lSystemModus = 0;
    w.bSystemPlanet = false;
    w.bSystemMond = false;
    w.bLandung = false;
    w.lTraktorModus = 2;
    w.bGesamtInfo = false;
    w.bInfoKurz = true;
    w.bInfoLang = true;
    w.bKwTwDiagramm = true;
    w.bStossBojen = true;
    w.bSystemZeigen = true;  // without recognition it stays off
    w.bJahresZeiten = true;
    w.bMinMax = true;
    w.bBahnEllipse = true;
    w.bPeilungErlaubt = false;
    w.bTankAnpassung = true;
    return w;
}

// One value as the area, the marks or the world hold it, and as it should be.
struct Wert {
    // The template lets bool, integer and double readings share one table; names are compared
    // beforehand and enter as 1 for equal. The expected value is a double, so inside the braces of
    // a row a constant such as 1 is fine, but an int variable would be a narrowing error.
    template <class T>
    Wert(const char* n, T i, double s) : name(n), ist(static_cast<double>(i)), soll(s) {}
    const char* name;
    double ist;
    double soll;
};

// Passes all changed settings through one NeueArea call and reads them back where they end up: in
// the area, in its marks or in the world.
TEST_F(WeltLevel, JederWertErreichtAreaMarkenUndWelt) {
    CQTamerixArea* a = welt->NeueArea(AndereWerte());
    ASSERT_NE(a, nullptr);
    const CQMarks* m = a->HolAreaObj()->HolMarks();
    ASSERT_NE(m, nullptr);
    const CQLevelFertig* fertig = a->HolLevelFertig();
    ASSERT_NE(fertig, nullptr);
    // The speed factor is a share of c, so the limits are expected relative to the area's own
    // value: the upper one at 0.01 * c, the lower one at 85 percent of that.
    const double c = a->GibC();

    // The readings are taken while the list is built, so it has to come after NeueArea. Some
    // settings arrive under other names: bRaketen, bSonden and bTreibWerkMitAkku as
    // bLevelSchalter1 to 3, bKwTwDiagramm as bInfoText3, bStossBojen as bTextAnzeige and bMinMax
    // as bAphelPerihel. The craft type reaches the world although no craft is requested.
    const std::vector<Wert> werte = {
        {"FeldBreite", a->GibFeldGroesse().X(), 2000.0},
        {"FeldHoehe", a->GibFeldGroesse().Y(), 1500.0},
        {"FeldUrsprungX", a->GibFeldUrsprung().X(), 0.0},
        {"FensterX", a->GibBildUrsprung().X(), 10.0},
        {"FensterY", a->GibBildUrsprung().Y(), 20.0},
        {"FensterBreite", a->GibBildGroesse().X(), 780.0},
        {"FensterHoehe", a->GibBildGroesse().Y(), 560.0},
        {"Sichtbar", a->IstAktiv(), 0},
        {"Massstab", a->GibMassstab(), 0.9},
        {"UnTreibstoff", a->IstUnTreibstoff(), 1},
        {"UnMunition", a->IstUnMunition(), 1},
        {"VgOben", a->GibVgGrenzeOben(), 0.01 * c},
        {"VgUnten", a->GibVgGrenzeUnten(), 0.85 * 0.01 * c},
        {"DrehFaktor", a->GibDrehFaktor(), 1.5},
        {"Bedingungen", static_cast<double>(fertig->GibBedingungen().size()), 1},
        {"AreaZeit", a->IstZeigeSpielZeit(), 0},
        {"FadenKreuz", a->IstFadenKreuz(), 0},
        {"FadenKreuzText", a->IstFadenKreuzText(), 1},
        {"Quadranten", a->IstQuadranten(), 1},
        {"Radar", a->IstRadarAn(), 1},
        {"RadarEnergie", a->GibRadarEnergieFaktor(), 2.0},
        {"Relativ", a->IstSRT(), 0},
        {"Gravitation", a->IstGravitation(), 0},
        {"GraviImpulsSRT", a->IstGraviImpulsSRT(), 0},
        {"StossImpulsSRT", a->IstStossImpulsSRT(), 0},
        {"RandArt", a->GibRandArt(), 4},
        {"RandArtName", a->GibRandArtName() == CQString("Durchgang::MitObjektVaria"), 1},
        {"RandArt5Max", a->GibVergroesserungMax(), 3},
        {"GravFeld", a->IstGravFeldAn(), 1},
        {"Verdicht", a->GibVerdichtFaktor(), 2.5},
        {"StossAsteroid", a->GibStosszahlAsteroid(), 0.1},
        {"StossPlanet", a->GibStosszahlPlanet(), 0.2},
        {"StossGravitator", a->GibStosszahlGravitator(), 0.3},
        {"Materie", a->IstMaterie(), 0},
        {"Roche", a->IstRocheGrenze(), 0},
        {"Kometen", a->IstKometen(), 0},
        {"Auswurf", a->IstMaterieAuswurf(), 0},
        {"SystemModus", a->GibSystemModus(), 0},
        {"SystemPlanet", a->IstSystemPlanet(), 0},
        {"SystemMond", a->IstSystemMond(), 0},
        {"Landung", a->IstLandungErlaubt(), 0},
        {"Traktor", a->GibTraktorModus(), 2},
        {"TankAnpassung", a->IstTwTkAnpassung(), 1},
        {"GesamtInfo", a->IstMarkierungAn(), 0},
        {"Cursor", a->GibCursorId(), 25},
        {"InfoKurz", m->bInfoKurz, 1},
        {"InfoLang", m->bInfoLang, 1},
        {"Diagramm", m->bInfoText3, 1},
        {"StossBojen", m->bTextAnzeige, 1},
        {"Spur", m->bSpur, 0},
        {"SystemErkennung", m->bSystem, 0},
        {"SystemZeigen", m->bSystemZeigen, 0},
        {"Jahreszeiten", m->bJahreszeiten, 1},
        {"MinMax", m->bAphelPerihel, 1},
        {"Ellipse", m->bEllipse, 1},
        {"Peilung", m->bPeilungErlaubt, 0},
        {"FeuerHilfe", m->lFeuerHilfe, 2},
        {"Partei", welt->lPartei, 3},
        {"Pause", welt->bPause, 0},
        {"Maus", welt->bMausAn, 1},
        {"MitAreaMobil", welt->bMitAreaMobil, 0},
        {"AreaMobilTyp", welt->sAreaMobil == CQString("XY"), 1},
        {"Raketen", welt->bLevelSchalter1, 0},
        {"Sonden", welt->bLevelSchalter2, 0},
        {"TreibWerkMitAkku", welt->bLevelSchalter3, 1},
        {"StartPosition", welt->lStartPosition, 3},
        {"Aktuell", welt->HolSpielFeld() == a, 1},
        {"Felder", static_cast<double>(welt->HolSpielFelder()->size()), 1},
    };
    for (const Wert& w : werte) {
        // All rows fail through the same line below, so the trace adds the row's name to the
        // message. EXPECT lets the remaining rows run after a failure.
        SCOPED_TRACE(w.name);
        EXPECT_DOUBLE_EQ(w.ist, w.soll);
    }
}

TEST_F(WeltLevel, GrundwerteLassenGeschwindigkeitUndPauseWieGewohnt) {
    CQAreaEinstellungen w = Grund();
    w.dMassstab = 0.1;
    // A temporary area supplies the limit it has without any settings. The default speed factor
    // must leave exactly this value.
    const double obenVorher = CQTamerixArea().GibVgGrenzeOben();
    CQTamerixArea* a = welt->NeueArea(w);
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->GibVgGrenzeOben(), obenVorher);
    EXPECT_TRUE(welt->bPause);
    EXPECT_FALSE(welt->bMausAn);
    EXPECT_EQ(a->GibCursorId(), 26);
    EXPECT_TRUE(a->IstMarkierungAn());
    // The field of 2000 x 1500 fits the window of 800 x 600 at 0.4: a
    // smaller scale is raised to it.
    EXPECT_DOUBLE_EQ(a->GibMassstab(), 0.4);
}

// The upper limit is capped at GibMaxVg, and the lower one is taken from the capped value: 0.85 of
// the maximum, not 0.85 * 5.0 times c.
TEST_F(WeltLevel, GrosserGeschwindigkeitsFaktorEndetAnDerGrenze) {
    CQAreaEinstellungen w = Grund();
    w.dMaxVgFaktor = 5.0;
    CQTamerixArea* a = welt->NeueArea(w);
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->GibVgGrenzeOben(), a->GibMaxVg());
    EXPECT_DOUBLE_EQ(a->GibVgGrenzeUnten(), 0.85 * a->GibMaxVg());
}

// An unknown edge kind falls back to 1 instead of being stored, and the name follows the corrected
// number. Kind 4 in AndereWerte is known and passes through.
TEST_F(WeltLevel, UnbekannteRandArtPralltAb) {
    CQAreaEinstellungen w = Grund();
    w.lRandArt = 7;
    CQTamerixArea* a = welt->NeueArea(w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GibRandArt(), 1);
    EXPECT_EQ(a->GibRandArtName(), CQString("Abprallen"));
}

// The trace switches: any of the five kinds records the trace.
struct SpurFall {
    const char* name;
    // The order matters, as the rows are filled by position: six switches first, then the two
    // expected marks.
    bool spur, woher, wohin, wohin2, nah, umlauf;
    // Only these two marks can differ from their switch. The others are compared with the input
    // itself.
    bool sollSpur, sollWohin;
};

class Spuren : public WeltLevel, public ::testing::WithParamInterface<SpurFall> {};

// Starts from the base settings, so the six switches are the only source of a trace mark.
TEST_P(Spuren, ErzwingenDieSpur) {
    const SpurFall& f = GetParam();
    CQAreaEinstellungen w = Grund();
    w.bSpur = f.spur;
    w.bSpurWoher = f.woher;
    w.bSpurWohin = f.wohin;
    w.bSpurWohinZwei = f.wohin2;
    w.bSpurNah = f.nah;
    w.bSpurUmlauf = f.umlauf;
    CQTamerixArea* a = welt->NeueArea(w);
    ASSERT_NE(a, nullptr);
    const CQMarks* m = a->HolAreaObj()->HolMarks();
    EXPECT_EQ(m->bSpur, f.sollSpur);
    EXPECT_EQ(m->bWohin, f.sollWohin);
    EXPECT_EQ(m->bWoher, f.woher);
    EXPECT_EQ(m->bWohin2, f.wohin2);
    EXPECT_EQ(m->bNahSpur, f.nah);
    EXPECT_EQ(m->bUmlaufBahn, f.umlauf);
}

// One switch is on per row, so a forced trace can be put down to it. "WohinZwei" forces two marks:
// besides the trace it also turns on bWohin, although that switch is off.
INSTANTIATE_TEST_SUITE_P(
    Schalter, Spuren,
    ::testing::Values(SpurFall{"Keine", false, false, false, false, false, false, false, false},
                      SpurFall{"NurSpur", true, false, false, false, false, false, true, false},
                      SpurFall{"Woher", false, true, false, false, false, false, true, false},
                      SpurFall{"Wohin", false, false, true, false, false, false, true, true},
                      SpurFall{"WohinZwei", false, false, false, true, false, false, true, true},
                      SpurFall{"Nah", false, false, false, false, true, false, true, false},
                      SpurFall{"Umlauf", false, false, false, false, false, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// System recognition: mode 2 shows the systems at once.
struct SystemFall {
    const char* name;
    // Mode 2 overrides the switches that follow; in modes 0 and 1 the rows show the switches
    // deciding.
    int32_t modus;
    bool erkennung, zeigen, ellipse, gesamtInfo;
    bool sollSystem, sollZeigen, sollEllipse, sollMarkierung;
};

class SystemErkennung : public WeltLevel, public ::testing::WithParamInterface<SystemFall> {};

// The seasons switch is on in all rows and has to arrive in all of them, which shows that the mode
// does not touch it.
TEST_P(SystemErkennung, SetztDieMarken) {
    const SystemFall& f = GetParam();
    CQAreaEinstellungen w = Grund();
    w.lSystemModus = f.modus;
    w.bSystemErkennung = f.erkennung;
    w.bSystemZeigen = f.zeigen;
    w.bBahnEllipse = f.ellipse;
    w.bGesamtInfo = f.gesamtInfo;
    w.bJahresZeiten = true;
    CQTamerixArea* a = welt->NeueArea(w);
    ASSERT_NE(a, nullptr);
    const CQMarks* m = a->HolAreaObj()->HolMarks();
    EXPECT_EQ(m->bSystem, f.sollSystem);
    EXPECT_EQ(m->bSystemZeigen, f.sollZeigen);
    EXPECT_EQ(m->bEllipse, f.sollEllipse);
    EXPECT_EQ(a->IstMarkierungAn(), f.sollMarkierung);
    EXPECT_TRUE(m->bJahreszeiten);
}

// In the first row all switches are off and mode 2 still turns on recognition, display, ellipse
// and marking. The third row shows the dependency in the other modes: display without recognition
// is dropped, while the ellipse stays. The last row shows that recognition alone, in mode 0, turns
// on neither display nor marking.
INSTANTIATE_TEST_SUITE_P(
    Modi, SystemErkennung,
    ::testing::Values(
        SystemFall{"SofortOhneSchalter", 2, false, false, false, false, true, true, true, true},
        SystemFall{"EinsMitErkennung", 1, true, true, false, true, true, true, false, true},
        SystemFall{"ZeigenOhneErkennung", 1, false, true, true, true, false, false, true, true},
        SystemFall{"NichtOhneGesamtInfo", 0, true, false, false, false, true, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- play fields and random ring ---------------------------------------------

TEST_F(WeltLevel, OhneLevelTypBleibtDasFruehereFeld) {
    CQTamerixSpielFeld* erstes = welt->HolSpielFeld();
    ASSERT_NE(erstes, nullptr);
    CQAreaEinstellungen w = Grund();
    // Without this flag NeueArea appends to the list instead of replacing it. The earlier field
    // keeps index 0 and only gives up being the current one.
    w.bNeu = false;
    CQTamerixArea* a = welt->NeueArea(w);
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(welt->HolSpielFelder()->size(), 2u);
    EXPECT_EQ((*welt->HolSpielFelder())[0], erstes);
    EXPECT_EQ(welt->HolSpielFeld(), a);
    EXPECT_TRUE(a->IstAktuell());
    EXPECT_FALSE(erstes->IstAktuell());

    // With the level type the new area replaces both.
    CQTamerixArea* b = welt->NeueArea(Grund());
    ASSERT_NE(b, nullptr);
    // The list is down to one entry, so erstes and a are no longer in it and must not be used from
    // here on.
    ASSERT_EQ(welt->HolSpielFelder()->size(), 1u);
    EXPECT_EQ(welt->HolSpielFeld(), b);
}

// Drawing moves the ring on, so two calls in a row return different values unless the ring is
// seeded in between.
std::vector<double> Ziehe(CQZufall& z, int n) {
    std::vector<double> werte;
    for (int i = 0; i < n; ++i) werte.push_back(z.Naechster());
    return werte;
}

// The same pointer serves for three new areas: the ring belongs to the world and is reseeded in
// place, not exchanged with the area.
TEST_F(WeltLevel, StartZufallSaetDenRingGleich) {
    CQZufall* ring = welt->HolZufall();
    ASSERT_NE(ring, nullptr);
    CQAreaEinstellungen w = Grund();
    w.lStartZufall = 211004;
    ASSERT_NE(welt->NeueArea(w), nullptr);
    EXPECT_EQ(ring->GibSaat(), 211004u);
    EXPECT_EQ(ring->GibAnzahl(), ring->GibAnzahlWerte());
    const std::vector<double> erste = Ziehe(*ring, 8);
    // Moves the ring further before the second area, so that equal draws can only come from the
    // new seeding and not from a ring left where it was.
    ring->Auffrischen();

    ASSERT_NE(welt->NeueArea(w), nullptr);
    EXPECT_EQ(Ziehe(*ring, 8), erste);

    // Seed 0 leaves the ring as it runs.
    w.lStartZufall = 0;
    ASSERT_NE(welt->NeueArea(w), nullptr);
    EXPECT_EQ(ring->GibSaat(), 211004u);
    // The seed number is still the old one, but the ring goes on after the eight values just
    // drawn, so the next eight differ. A reseeding with the old number would repeat them.
    EXPECT_NE(Ziehe(*ring, 8), erste);
}

// ---- player's craft ----------------------------------------------------------

class WeltLevelMobil : public WeltLevel {
protected:
    // The vehicle file is put in place after the world is built and before the tests call
    // NeueArea, which creates the craft during that call.
    void SetUp() override {
        WeltLevel::SetUp();
        KopiereFahrzeugDatei();
    }
};

TEST_F(WeltLevelMobil, AnfrageErzeugtDasAreaMobil) {
    CQAreaEinstellungen w = Grund();
    w.lAreaMobil = 1003;
    // The code fixes only the direction: the test asks for an x below the field centre and the
    // same y, not for a certain distance.
    w.lStartPosition = 3;
    CQTamerixArea* a = welt->NeueArea(w);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(welt->bMitAreaMobil);
    const CQAreaMbl* mbl = a->HolAreaObj()->HolAreaMobil();
    ASSERT_NE(mbl, nullptr);
    EXPECT_EQ(mbl->GibTypName(), CQString("AREAMOBIL"));
    EXPECT_EQ(mbl->GibPartei(), welt->lPartei);
    // Start code 3: left of the field centre.
    EXPECT_LT(mbl->GibPosition().X(), a->GibFeldMitte().X());
    EXPECT_DOUBLE_EQ(mbl->GibPosition().Y(), a->GibFeldMitte().Y());
}

// "SYSTEM= SOFORT" starts the player's craft marked with its short info;
// the other modes leave it unmarked with the level's short-info switch.
struct SofortFall {
    const char* name;
    int32_t modus;
    bool sollMarkiert;
};

class WeltLevelSofort : public WeltLevelMobil, public ::testing::WithParamInterface<SofortFall> {};

// One expected value serves for the marks of the area and for the craft's own mark, so the two
// have to agree in all modes.
TEST_P(WeltLevelSofort, MarkiertDasAreaMobil) {
    const SofortFall& f = GetParam();
    CQAreaEinstellungen w = Grund();
    w.lAreaMobil = 1003;
    w.lSystemModus = f.modus;
    // With the level's switch off, a short info that is on can only come from mode 2.
    w.bInfoKurz = false;
    CQTamerixArea* a = welt->NeueArea(w);
    ASSERT_NE(a, nullptr);
    const CQMarks* m = a->HolAreaObj()->HolMarks();
    EXPECT_EQ(m->IstMarkiert(), f.sollMarkiert);
    EXPECT_EQ(m->IstInfoKurz(), f.sollMarkiert);
    const CQAreaMbl* mbl = a->HolAreaObj()->HolAreaMobil();
    ASSERT_NE(mbl, nullptr);
    ASSERT_NE(mbl->GibMark(), nullptr);
    EXPECT_EQ(mbl->GibMark()->IstMarkiert(), f.sollMarkiert);
    EXPECT_EQ(mbl->GibMark()->IstInfoKurz(), f.sollMarkiert);
}

INSTANTIATE_TEST_SUITE_P(Modi, WeltLevelSofort,
                         ::testing::Values(SofortFall{"Sofort", 2, true},
                                           SofortFall{"Eins", 1, false},
                                           SofortFall{"Nicht", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two separate reasons for no craft: the first area does not request one, the second requests one
// but has no type. The second call replaces the first area, so a is not used after it.
TEST_F(WeltLevelMobil, OhneAnfrageOderTypKeinAreaMobil) {
    CQAreaEinstellungen ohneAnfrage = Grund();
    CQTamerixArea* a = welt->NeueArea(ohneAnfrage);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(welt->bMitAreaMobil);
    EXPECT_EQ(a->HolAreaObj()->HolAreaMobil(), nullptr);

    CQAreaEinstellungen ohneTyp = Grund();
    ohneTyp.lAreaMobil = 1003;
    ohneTyp.sAreaMobilTyp.Empty();
    CQTamerixArea* b = welt->NeueArea(ohneTyp);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->HolAreaObj()->HolAreaMobil(), nullptr);
}

// ---- level dialogs -------------------------------------------------------------

// The step walks the list in order up to the first dialog shown: of two due
// dialogs only the first; one without elements is passed over.
TEST_F(WeltLevel, VonZweiFaelligenDialogenZeigtDerSchrittNurDenErsten) {
    CQTamerixArea* a = welt->NeueArea(Grund());
    ASSERT_NE(a, nullptr);
    // Created with plain new and not deleted here, as it is handed to the area below. The raw
    // pointer stays usable only while the area keeps the list, which the test confirms after the
    // world step.
    auto* dialoge = new CQLevelDialogs;
    for (const char* name : {"Erster", "Zweiter"}) {
        CQLevelDialog* d = dialoge->AddDialog(name, 0, 0);
        // The order is fixed: script lines are added, then translated, then read with the world.
        // Only after reading does the dialog have elements, which the ASSERT secures, since a
        // dialog without them would be passed over.
        d->AddSkriptZeile("HINWEIS(hw01 | Hallo)");
        d->UebersetzeSkript();
        d->LeseSkript(welt.get());
        ASSERT_NE(d->GibDialoge(), nullptr);
    }
    dialoge->AddDialog("OhneElemente", 0, 0);
    a->SetzLevelDialoge(dialoge);

    // Makes just the two scripted dialogs due. The third, at index 2, has neither elements nor a
    // waiting state.
    for (int32_t i = 0; i < 2; ++i) dialoge->GibDialog(i)->HolVariablen()->SetAt("DIALOG", "WARTEND");
    welt->lFrameZahl = 3;
    // True means that a dialog was shown. The first changes from "WARTEND" to "AKTIV"; the second
    // keeps waiting and is not lost.
    EXPECT_TRUE(welt->LevelDialogSchritt());
    CQString erster, zweiter;
    dialoge->GibDialog(0)->HolVariablen()->Lookup("DIALOG", erster);
    dialoge->GibDialog(1)->HolVariablen()->Lookup("DIALOG", zweiter);
    EXPECT_EQ(erster, CQString("AKTIV"));
    EXPECT_EQ(zweiter, CQString("WARTEND"));
    // A full world step with a dialog showing has to return 0 and must leave the list alone: the
    // same pointer, all three entries, and the elements of the first dialog still there.
    EXPECT_EQ(welt->Schritt(), 0);
    ASSERT_EQ(a->HolLevelDialoge(), dialoge);
    EXPECT_EQ(dialoge->GibAnzahl(), 3);
    EXPECT_FALSE(dialoge->GibDialog(0)->GibDialoge()->GibElemente().empty());
}

}  // namespace
