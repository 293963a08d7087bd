// The play-field reader's collection of a [SPIELFELD] section, without a
// world: the settings it would hand over, on a window of 800 x 600.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "levels/CQLevelLeserArea.h"
#include "levels/CQLevelLeserLevl.h"

namespace {

// Script lines as the reader takes them: a list of owned strings.
class Zeilen {
public:
    // Takes the lines in reading order. A line's index in this list is the cursor value the tests
    // below expect back from the reader.
    Zeilen(std::initializer_list<const char*> texte) {
        for (const char* t : texte) Hinzu(t);
    }
    // The string is created on the heap first, and then its raw pointer is taken. When besitz
    // grows it moves the unique_ptr objects but not the strings, so the pointers already in zeiger
    // stay valid. Both vectors must grow together, or the indices drift apart.
    void Hinzu(const char* text) {
        besitz.push_back(std::make_unique<CQString>(text));
        zeiger.push_back(besitz.back().get());
    }
    // The pointers handed out here live no longer than this object, so a Zeilen must outlive the
    // call that reads it.
    std::vector<CQString*>& Liste() { return zeiger; }

private:
    std::vector<std::unique_ptr<CQString>> besitz;
    std::vector<CQString*> zeiger;
};

// The aspect ratio of 4:3 matters as much as the size: many expected field sizes below come from
// stretching one side to 800 / 600.
const CQPunkt kBild(800.0, 600.0);

// The section "[SPIELFELD]", the lines, "[]" read by a fresh reader of file
// dateiNr on the 800 x 600 window.
std::unique_ptr<CQLevelLeserArea> LeseAbschnitt(const std::vector<std::string>& schluessel,
                                                int32_t dateiNr = 1) {
    // These lines die when the function returns, while the callers go on querying the reader. The
    // results they check must therefore not depend on the lines still existing.
    Zeilen z{"[SPIELFELD]"};
    for (const std::string& s : schluessel) z.Hinzu(s.c_str());
    // The closing line carries trailing text on purpose: the reader has to recognise the end of
    // the section by its beginning, not by comparing the whole line with "[]".
    z.Hinzu("[]   //> Ende der SpielFeld-Definition:");
    auto leser = std::make_unique<CQLevelLeserArea>();
    std::size_t zeile = 0;
    // EXPECT is needed here because ASSERT returns without a value and so does not compile in a
    // function that returns a pointer. A failed read is reported and the test runs on with the
    // reader as it is.
    EXPECT_TRUE(leser->LeseSpielFeld(nullptr, z.Liste(), zeile, dateiNr, kBild));
    return leser;
}

// The tolerance absorbs rounding from percentages and aspect ratios. A failure is reported at
// these lines, not at the caller's.
void ErwartePunkt(const CQPunkt& p, double x, double y) {
    EXPECT_NEAR(p.X(), x, 1e-9);
    EXPECT_NEAR(p.Y(), y, 1e-9);
}

TEST(LevelLeserArea, LeererAbschnittGibtDieGrundwerte) {
    // An empty section still has its header and closing line, so reading succeeds and the grund
    // values remain. Later tests rely on these values to show that a line was ignored.
    auto leser = LeseAbschnitt({});
    const CQAreaEinstellungen& w = leser->GibWerte();
    const CQSpielFeldLesung& f = leser->GibFeld();
    ErwartePunkt(w.ptFeldGroesse, 800.0, 600.0);
    ErwartePunkt(w.ptFensterGroesse, 800.0, 600.0);
    ErwartePunkt(w.ptFensterUrsprung, 0.0, 0.0);
    ErwartePunkt(f.ptMitte, 400.0, 300.0);
    // Minus one on both axes means that no reference field for percentages has been set yet. The
    // first percentage calculation replaces it with the field size.
    ErwartePunkt(f.ptProzentFeld, -1.0, -1.0);
    EXPECT_EQ(f.sNullPunkt, CQString("LO"));
    EXPECT_DOUBLE_EQ(w.dMassstab, 1.0);
    EXPECT_EQ(w.lAreaMobil, 0);
    EXPECT_EQ(w.sAreaMobilTyp, CQString("AREAMOBIL"));
    EXPECT_DOUBLE_EQ(w.dStossAsteroiden, 0.5);
    EXPECT_DOUBLE_EQ(w.dStossPlaneten, 0.7);
    EXPECT_DOUBLE_EQ(w.dStossGravitatoren, 0.9);
    EXPECT_EQ(w.lRandArt, 1u);
    EXPECT_EQ(w.lTraktorModus, 1);
    EXPECT_EQ(w.lSystemModus, 1);
    EXPECT_TRUE(w.bSichtbar);
    EXPECT_TRUE(f.bUbsAktiv);
    EXPECT_TRUE(f.bUbsZeigA1);
    EXPECT_TRUE(f.bRegen);
    EXPECT_FALSE(f.bFeldVerdoppeln);
}

// ------------------------------------------------------------ section frame

TEST(LevelLeserArea, OhneAbschnittOderSchlusszeileFalsch) {
    CQLevelLeserArea leser;
    // The first list has other sections but no [SPIELFELD]. The second has the header but runs out
    // before a closing "[]". Both must be reported as failure, even though the second contains
    // valid settings.
    std::size_t zeile = 0;
    Zeilen ohne{"[LEVEL]", "LEVELNAME= X", "[]", "[OBJEKTE]", "[]"};
    EXPECT_FALSE(leser.LeseSpielFeld(nullptr, ohne.Liste(), zeile, 1, kBild));
    Zeilen offen{"[SPIELFELD]", "SPIELFELD= 2000, 1000", "RANDART= 3"};
    // The cursor is passed by reference and the failed search may have moved it, so it goes back
    // to the start before the next list is read.
    zeile = 0;
    EXPECT_FALSE(leser.LeseSpielFeld(nullptr, offen.Liste(), zeile, 1, kBild));
}

TEST(LevelLeserArea, CursorStehtNachDerSchlusszeile) {
    // The header is at index 3 and its "[]" at index 5, so the cursor must end at 6, on the unread
    // "RANDART= 4". The lines with 2 and 4 lie before and after the section and must leave no
    // trace.
    Zeilen z{"[LEVEL]", "RANDART= 2", "[]", "  [SPIELFELD]", "   RANDART= 3", "  []", "RANDART= 4"};
    CQLevelLeserArea leser;
    std::size_t zeile = 0;
    ASSERT_TRUE(leser.LeseSpielFeld(nullptr, z.Liste(), zeile, 1, kBild));
    EXPECT_EQ(zeile, 6u);
    // Only the section's own line counts; leading blanks do not matter.
    EXPECT_EQ(leser.GibWerte().lRandArt, 3u);
}

TEST(LevelLeserArea, SchluesselPasstNurMitGleichheitszeichenUndGrossschrift) {
    // The first three lines miss the key by a blank before "=", by lower case and by an extra
    // letter, so the value stays at 1. The last is a key of its own that begins with the same
    // letters: it must set its own field and leave lRandArt alone.
    auto leser = LeseAbschnitt({"RANDART = 3", "randart= 4", "RANDARTX= 2", "RANDART5MAX= 9"});
    EXPECT_EQ(leser->GibWerte().lRandArt, 1u);
    EXPECT_EQ(leser->GibWerte().lRandArt5Max, 9);
}

// ------------------------------------------------------ field size, centre

struct FeldFall {
    // Becomes part of the test's name, so it has to be unique within the table and consist of
    // letters, digits and underscores.
    const char* name;
    // Order matters: the lines are applied one after the other, and several cases check what a
    // later line does to the result of an earlier one.
    std::vector<std::string> zeilen;
    // A point is widened to the aspect of the window, never cut: 2000 x 1000 on 800 x 600 gives a
    // height of 2000 * 600 / 800 = 1500, and 1000 x 1500 gives a width of 1500 * 800 / 600 = 2000.
    double breite, hoehe;     // field size
    // A point larger than the window sets the scale to window width by field width, 800 / 2000 =
    // 0.4. The smaller 400 x 300 leaves it at 1, but a negative width forces the division, 800 /
    // 400 = 2. A factor such as "*2" changes the size and leaves the scale as it was.
    double massstab;
    // Without an ORGAZGMITTELPK line the centre is half the field, and it follows when a later
    // line changes the size: 2000 x 1500 doubled to 4000 x 3000 moves it to 2000, 1500.
    double mitteX, mitteY;
};

class FeldGroesse : public ::testing::TestWithParam<FeldFall> {};

TEST_P(FeldGroesse, FeldMassstabUndMitte) {
    const FeldFall& f = GetParam();
    auto leser = LeseAbschnitt(f.zeilen);
    ErwartePunkt(leser->GibWerte().ptFeldGroesse, f.breite, f.hoehe);
    EXPECT_NEAR(leser->GibWerte().dMassstab, f.massstab, 1e-12);
    ErwartePunkt(leser->GibFeld().ptMitte, f.mitteX, f.mitteY);
}

// In the percentage form the digits after the leading 1 are two groups of three: 1050030 on 1600 x
// 1200 means 50 % and 30 %, so 800 and 360. The number must exceed one million, so 1000000 leaves
// the centre at half the field. Sizes that are not finite are dropped and the old field stays: a
// window of 1 x 1000000 would turn 1e306 into a height of 1e312, and 800 * 1e307 overflows too.
// BILDSCHIRM= FENSTER restores the size but keeps the scale of 0.4.
INSTANTIATE_TEST_SUITE_P(
    LevelLeserArea, FeldGroesse,
    ::testing::Values(
        FeldFall{"PunktAufFensterSeiten", {"SPIELFELD= 2000, 1000"}, 2000, 1500, 0.4, 1000, 750},
        FeldFall{"PunktHoeherAlsFenster", {"SPIELFELD= 1000, 1500"}, 2000, 1500, 0.4, 1000, 750},
        FeldFall{"KleinerPunktLaesstMassstab", {"SPIELFELD= 400, 300"}, 400, 300, 1.0, 200, 150},
        FeldFall{"NegativerPunktTeiltImmer", {"SPIELFELD= -400, 300"}, 400, 300, 2.0, 200, 150},
        FeldFall{"FaktorAufFenster", {"SPIELFELD= *2"}, 1600, 1200, 1.0, 800, 600},
        FeldFall{"FaktorUnterEinsAendertNichts", {"SPIELFELD= *0.5"}, 800, 600, 1.0, 400, 300},
        FeldFall{"FaktorNachPunkt", {"SPIELFELD= 2000, 1000", "SPIELFELD= *2"}, 4000, 3000, 0.4,
                 2000, 1500},
        FeldFall{"FaktorOhneZahl", {"SPIELFELD= *nan"}, 800, 600, 1.0, 400, 300},
        FeldFall{"PunktNachEigenemSpielFenster",
                 {"SPIELFENSTERXY= 400, 400", "SPIELFELD= 2000, 1000"}, 2000, 2000, 0.2, 1000, 1000},
        // Without a play window the aspect is unknown: the size stays.
        FeldFall{"SpielFensterOhneGroesseBehaeltFeld",
                 {"SPIELFENSTERXY= 0, 0", "SPIELFELD= 2000, 1000"}, 800, 600, 1.0, 400, 300},
        FeldFall{"UnendlicherPunktBehaeltFeld", {"SPIELFELD= inf, 1"}, 800, 600, 1.0, 400, 300},
        FeldFall{"UeberlaufenderPunktBehaeltFeld",
                 {"SPIELFENSTERXY= 1, 1000000", "SPIELFELD= 1e306, 1"}, 800, 600, 1.0, 400, 300},
        FeldFall{"UeberlaufenderFaktorBehaeltFeld", {"SPIELFELD= *1e307"}, 800, 600, 1.0, 400,
                 300},
        FeldFall{"BildschirmSetztZurueck", {"SPIELFELD= 2000, 1000", "BILDSCHIRM= FENSTER"}, 800,
                 600, 0.4, 400, 300},
        FeldFall{"VariaMultipliziert", {"VARIA= 0.5", "VARIA= 0.8"}, 800, 600, 0.4, 400, 300},
        FeldFall{"MitteMITTE", {"ORGAZGMITTELPK= 10, 20", "ORGAZGMITTELPK= MITTE"}, 800, 600, 1.0,
                 400, 300},
        FeldFall{"MittePunkt", {"ORGAZGMITTELPK= 10, 20"}, 800, 600, 1.0, 10, 20},
        FeldFall{"MitteProzente", {"SPIELFELD= 1600, 1200", "ORGAZGMITTELPK= %%1050030"}, 1600,
                 1200, 0.5, 800, 360},
        FeldFall{"MitteProzenteNurHoehe", {"ORGAZGMITTELPK= %%1000050"}, 800, 600, 1.0, 0, 300},
        FeldFall{"MitteProzenteBisEineMillion", {"ORGAZGMITTELPK= %%1000000"}, 800, 600, 1.0, 400,
                 300}),
    [](const ::testing::TestParamInfo<FeldFall>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ start position

struct StartFall {
    const char* name;
    std::vector<std::string> zeilen;
    // The start position is taken from file 1; the last case reads the same kind of line as file 2
    // and keeps the code 0.
    int32_t dateiNr;
    // Words give small codes, and an unknown word gives 0 like MITTE. A computed point is packed
    // as 200000000 + x * 10000 + y, so 400, 300 becomes 204000300. Unpacking needs y below 10000,
    // or it would spill into x.
    int32_t code;
};

class StartPosition : public ::testing::TestWithParam<StartFall> {};

TEST_P(StartPosition, Code) {
    auto leser = LeseAbschnitt(GetParam().zeilen, GetParam().dateiNr);
    EXPECT_EQ(leser->GibWerte().lStartPosition, GetParam().code);
}

// The K levels' form: reference field and null point in the centre.
#define K_FELD "DEFINITIONSFELD4PROZENTE= 1600, 1200", "DEFINITIONSFELDNULLPUNKT= MITTE", \
               "SPIELFELD= 1600.0, 1200.0", "ORGAZGMITTELPK= MITTE"

// K_FELD expands to four list entries and stands before the start line, because the reference
// field and null point must be known when the percentages are worked out. From the centre 800, 600
// the entry "-40 040" gives x = 800 - 640 = 160 and y = 600 + 480 = 1080, packed as 201601080.
// With "000 038" it is 800 and 600 + 456 = 1056.
INSTANTIATE_TEST_SUITE_P(
    LevelLeserArea, StartPosition,
    ::testing::Values(
        StartFall{"MitteUeberMI", {"AREAMOBILSTARTPK= LI", "AREAMOBILSTARTPK= MITTE"}, 1, 0},
        StartFall{"Links", {"AREAMOBILSTARTPK= LI"}, 1, 3},
        StartFall{"Rechts", {"AREAMOBILSTARTPK= RE"}, 1, 1},
        StartFall{"Unten", {"AREAMOBILSTARTPK= UN"}, 1, 2},
        StartFall{"Oben", {"AREAMOBILSTARTPK= OB"}, 1, 4},
        StartFall{"Zufall", {"AREAMOBILSTARTPK= ZUFALL"}, 1, -1},
        StartFall{"Unbekannt", {"AREAMOBILSTARTPK= XY"}, 1, 0},
        // 50 % of the 800 x 600 field, which becomes the reference field.
        StartFall{"ProzenteOhneLeerzeichen", {"AREAMOBILSTARTPK=%%1050050"}, 1, 204000300},
        StartFall{"ProzenteMitLeerzeichen", {"AREAMOBILSTARTPK= %%1 050 050"}, 1, 204000300},
        // K4: 40 % left of and 40 % below the centre of 1600 x 1200.
        StartFall{"VomMittelpunkt", {K_FELD, "AREAMOBILSTARTPK= %%1 -40 040"}, 1, 201601080},
        StartFall{"VomMittelpunktNachOben", {K_FELD, "AREAMOBILSTARTPK= %%1 000 038"}, 1,
                  208001056},
        // A reference field with the null point at the corner: the digit only.
        StartFall{"ReferenzFeldOhneMitte",
                  {"DEFINITIONSFELD4PROZENTE= 1600, 1200", "AREAMOBILSTARTPK= %%1 050 050"}, 1,
                  1000001},
        StartFall{"ZifferNull", {"AREAMOBILSTARTPK= %%0 050 050"}, 1, 1},
        StartFall{"ZweiteDateiNicht", {"AREAMOBILSTARTPK= LI"}, 2, 0}),
    [](const ::testing::TestParamInfo<StartFall>& i) { return std::string(i.param.name); });

#undef K_FELD

// ------------------------------------------------------------ switches

struct SchalterFall {
    const char* name;
    const char* zeile;
    // A pointer to member lets one test body check different switches; the table row names the
    // field it expects to change.
    bool CQAreaEinstellungen::*schalter;
    bool erwartet;
};

class Schalter : public ::testing::TestWithParam<SchalterFall> {};

TEST_P(Schalter, Wert) {
    auto leser = LeseAbschnitt({GetParam().zeile});
    EXPECT_EQ(leser->GibWerte().*(GetParam().schalter), GetParam().erwartet);
}

// The word EIN is matched at the end of the value and in capitals, which is why KEIN switches on
// as well. A blank behind it, as in "EIN ,", breaks the match and the switch ends up off.
INSTANTIATE_TEST_SUITE_P(
    LevelLeserArea, Schalter,
    ::testing::Values(
        SchalterFall{"EinSchaltetEin", "QUADRANTEN= EIN", &CQAreaEinstellungen::bQuadranten, true},
        SchalterFall{"KeinSchaltetEin", "QUADRANTEN= KEIN", &CQAreaEinstellungen::bQuadranten,
                     true},
        SchalterFall{"KleinEinSchaltetNicht", "QUADRANTEN= ein", &CQAreaEinstellungen::bQuadranten,
                     false},
        SchalterFall{"AusSchaltetAus", "GRAVITATION= AUS", &CQAreaEinstellungen::bGravitation,
                     false},
        SchalterFall{"EinMitLeerzeichenDanach", "GRAVITATION= EIN ,",
                     &CQAreaEinstellungen::bGravitation, false},
        SchalterFall{"Maus", "MAUS= EIN", &CQAreaEinstellungen::bMaus, true},
        SchalterFall{"Radar", "RADAR= EIN", &CQAreaEinstellungen::bRadar, true},
        SchalterFall{"Spur", "GEOSPR= EIN", &CQAreaEinstellungen::bSpur, true},
        SchalterFall{"Peilung", "GEOPEILMESSUNGERLAUBT= AUS",
                     &CQAreaEinstellungen::bPeilungErlaubt, false},
        SchalterFall{"Tanks", "TWTKKWTKANPASSUNG= EIN", &CQAreaEinstellungen::bTankAnpassung, true},
        SchalterFall{"UnTreibstoff", "UNTREIBSTOFF= EIN", &CQAreaEinstellungen::bUnTreibstoff,
                     true},
        SchalterFall{"Raketen", "AREAMOBILRAKETEN= AUS", &CQAreaEinstellungen::bRaketen, false}),
    [](const ::testing::TestParamInfo<SchalterFall>& i) { return std::string(i.param.name); });

TEST(LevelLeserArea, ZweiterZielHinweisZiehtZielSpurMit) {
    // The line sets two switches when it turns on but clears just its own when it turns off. The
    // second section sets bSpurWohin by its own key too, and it must survive the AUS.
    auto an = LeseAbschnitt({"GEOHINZPV= EIN"});
    EXPECT_TRUE(an->GibWerte().bSpurWohinZwei);
    EXPECT_TRUE(an->GibWerte().bSpurWohin);
    auto aus = LeseAbschnitt({"GEOWOHIN= EIN", "GEOHINZPV= EIN", "GEOHINZPV= AUS"});
    EXPECT_FALSE(aus->GibWerte().bSpurWohinZwei);
    EXPECT_TRUE(aus->GibWerte().bSpurWohin);
}

// ------------------------------------------------------------ numbers, words

TEST(LevelLeserArea, ZahlenUndWoerter) {
    // Each row carries the expected value of all five settings, so a line that disturbs a setting
    // it does not belong to is noticed as well.
    struct Fall {
        const char* zeile;
        uint32_t randArt;
        double stossPlaneten;
        int32_t traktor;
        int32_t system;
        double maxVg;
    };
    // The two kinds of number treat bad input differently. RANDART outside its range is ignored,
    // so 7 and -1 leave the 1, while 5 is still accepted. STOSSK_PLANETEN is clamped to 0 to 1:
    // 1.5 becomes 1, and -0.2 and nan become 0. A "%" before MAXVGFAK divides by 100, so %0.7 is
    // 0.007. Words that TRAKTOR or SYSTEM does not know end at 1.
    const Fall faelle[] = {
        {"RANDART= 7", 1, 0.7, 1, 1, 0.0},
        {"RANDART= -1", 1, 0.7, 1, 1, 0.0},
        {"RANDART= 5", 5, 0.7, 1, 1, 0.0},
        {"STOSSK_PLANETEN= 1.5", 1, 1.0, 1, 1, 0.0},
        {"STOSSK_PLANETEN= -0.2", 1, 0.0, 1, 1, 0.0},
        {"STOSSK_PLANETEN= nan", 1, 0.0, 1, 1, 0.0},
        {"TRAKTOR= MARK", 1, 0.7, 2, 1, 0.0},
        {"TRAKTOR= AUS", 1, 0.7, 0, 1, 0.0},
        {"TRAKTOR= KEIN", 1, 0.7, 1, 1, 0.0},
        {"SYSTEM= SOFORT", 1, 0.7, 1, 2, 0.0},
        {"SYSTEM= NICHT", 1, 0.7, 1, 0, 0.0},
        {"SYSTEM= SPAETER", 1, 0.7, 1, 1, 0.0},
        {"MAXVGFAK= %0.7", 1, 0.7, 1, 1, 0.007},
        {"MAXVGFAK= 0.25", 1, 0.7, 1, 1, 0.25},
    };
    for (const Fall& f : faelle) {
        // Names the script line in a failure message, since all rows share the same checks.
        SCOPED_TRACE(f.zeile);
        auto leser = LeseAbschnitt({f.zeile});
        const CQAreaEinstellungen& w = leser->GibWerte();
        EXPECT_EQ(w.lRandArt, f.randArt);
        EXPECT_DOUBLE_EQ(w.dStossPlaneten, f.stossPlaneten);
        EXPECT_EQ(w.lTraktorModus, f.traktor);
        EXPECT_EQ(w.lSystemModus, f.system);
        EXPECT_NEAR(w.dMaxVgFaktor, f.maxVg, 1e-15);
    }
}

TEST(LevelLeserArea, FaktorenMultiplizieren) {
    // Repeated lines accumulate instead of replacing: 1 * 2 * 1.5 = 3. A copied line therefore
    // changes the result.
    auto leser = LeseAbschnitt({"ROCHEGRZFK= 2", "ROCHEGRZFK= 1.5", "GAMMAFAKTOR= 0.5"});
    EXPECT_DOUBLE_EQ(leser->GibFeld().dRocheFaktor, 3.0);
    EXPECT_DOUBLE_EQ(leser->GibFeld().dGammaFaktor, 0.5);
}

TEST(LevelLeserArea, WoerterNachDemGleichheitszeichenUeberspringenEinZeichen) {
    // The character after "=" is skipped: without a blank the word loses
    // its first letter.
    auto ohne = LeseAbschnitt({"DEFINITIONSFELDNULLPUNKT=MITTE", "ZEIGHGBILD=JA"});
    // The reader sees "ITTE" and "A" here, which match nothing, so the initial values stay.
    EXPECT_EQ(ohne->GibFeld().sNullPunkt, CQString("LO"));
    EXPECT_FALSE(ohne->GibFeld().bZeigeHintergrund);
    // One blank is skipped as the separator, and the further blank before the first JA does no
    // harm.
    auto mit = LeseAbschnitt({"DEFINITIONSFELDNULLPUNKT= MITTE", "ZEIGHGBILD=  JA",
                              "ZEIGVGBILD= JA"});
    EXPECT_EQ(mit->GibFeld().sNullPunkt, CQString("MITTE"));
    EXPECT_TRUE(mit->GibFeld().bZeigeHintergrund);
    EXPECT_TRUE(mit->GibFeld().bZeigeVordergrund);
    // Once the null point is MITTE, a later LO does not put it back to the corner.
    auto anderes = LeseAbschnitt({"DEFINITIONSFELDNULLPUNKT= MITTE", "DEFINITIONSFELDNULLPUNKT= LO"});
    EXPECT_EQ(anderes->GibFeld().sNullPunkt, CQString("MITTE"));
}

struct UbsFall {
    const char* name;
    const char* zeile;
    bool aktiv;
    double massstab;
    bool transparent;
    // True is also the result when the fourth part is absent or empty; a different word there,
    // such as ZEIG, turns it off.
    bool zeigA1;
};

class UbsFenster : public ::testing::TestWithParam<UbsFall> {};

TEST_P(UbsFenster, Felder) {
    const UbsFall& f = GetParam();
    auto leser = LeseAbschnitt({f.zeile});
    const CQSpielFeldLesung& l = leser->GibFeld();
    EXPECT_EQ(l.bUbsAktiv, f.aktiv);
    EXPECT_DOUBLE_EQ(l.dUbsMassstab, f.massstab);
    EXPECT_EQ(l.bUbsTransparent, f.transparent);
    EXPECT_EQ(l.bUbsZeigA1, f.zeigA1);
}

// The value is split at commas into switch, scale, transparency and the fourth word. Blanks after
// a comma are tolerated, but one before the first comma makes "EIN " fail to match. Missing parts
// keep 0.0 and false for scale and transparency. The third part must be exactly TRANSPARENT, so
// DURCHSICHTIG counts as false.
INSTANTIATE_TEST_SUITE_P(
    LevelLeserArea, UbsFenster,
    ::testing::Values(UbsFall{"NurEin", "UBSFENAKTIV= EIN", true, 0.0, false, true},
                      UbsFall{"LeerzeichenVorKomma", "UBSFENAKTIV= EIN ,", false, 0.0, false, true},
                      UbsFall{"Aus", "UBSFENAKTIV= AUS", false, 0.0, false, true},
                      UbsFall{"MitMassstab", "UBSFENAKTIV= EIN, 0.5", true, 0.5, false, true},
                      UbsFall{"AlleVier", "UBSFENAKTIV= EIN,0.25,  TRANSPARENT, ZEIGA1", true,
                              0.25, true, true},
                      UbsFall{"AndereWoerter", "UBSFENAKTIV= EIN, 2, DURCHSICHTIG, ZEIG", true,
                              2.0, false, false},
                      UbsFall{"NachDrittemKommaLeer", "UBSFENAKTIV= EIN, 2, TRANSPARENT,", true,
                              2.0, true, true}),
    [](const ::testing::TestParamInfo<UbsFall>& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ player's craft

TEST(LevelLeserArea, FahrzeugTypNurNachFahrzeugZeile) {
    // The type line comes too early here and is ignored, since the craft is not yet switched on
    // when it is read.
    auto davor = LeseAbschnitt({"AREAMOBILTYP= TANKER", "AREAMOBIL= EIN"});
    EXPECT_EQ(davor->GibWerte().lAreaMobil, 1003);
    EXPECT_EQ(davor->GibWerte().sAreaMobilTyp, CQString("AREAMOBIL"));
    auto danach = LeseAbschnitt({"AREAMOBIL= EIN", "AREAMOBILTYP= TANKER"});
    EXPECT_EQ(danach->GibWerte().sAreaMobilTyp, CQString("TANKER"));
    auto aus = LeseAbschnitt({"AREAMOBIL= AUS"});
    // AUS sets the same number as EIN; the difference lies in the type, which becomes empty. A
    // type line after it fills the type again, as the next section shows.
    EXPECT_EQ(aus->GibWerte().lAreaMobil, 1003);
    EXPECT_EQ(aus->GibWerte().sAreaMobilTyp, CQString());
    auto ausMitTyp = LeseAbschnitt({"AREAMOBIL= AUS", "AREAMOBILTYP= AREAMOBIL"});
    EXPECT_EQ(ausMitTyp->GibWerte().sAreaMobilTyp, CQString("AREAMOBIL"));
    // KEIN does not act like AUS: the type keeps its initial name.
    auto kein = LeseAbschnitt({"AREAMOBIL= KEIN"});
    EXPECT_EQ(kein->GibWerte().sAreaMobilTyp, CQString("AREAMOBIL"));
}

TEST(LevelLeserArea, FahrzeugBewegungAlsTexte) {
    // Direction and speed are split at the comma and kept as unconverted text, with their "<" and
    // "%" marks. The zoom line takes its first number and passes over the 7.
    auto leser = LeseAbschnitt({"AREAMOBILRIVG= <270, %0.4", "AREAMOBILBLICKRICHTUNG= <90",
                                "AREAMOBILZOOM= 1.5, 7", "DREHFAK= 2"});
    EXPECT_EQ(leser->GibFeld().sMobilRichtung, CQString("<270"));
    EXPECT_EQ(leser->GibFeld().sMobilGeschwindigkeit, CQString("%0.4"));
    EXPECT_EQ(leser->GibFeld().sMobilAusrichtung, CQString("<90"));
    EXPECT_DOUBLE_EQ(leser->GibFeld().dMobilZoom, 1.5);
    EXPECT_DOUBLE_EQ(leser->GibWerte().dDrehFaktor, 2.0);
    // A leading "<" marks degrees, so 270 becomes 270 * pi / 180 = 4.712. Without the mark the
    // number is already in radians and comes back unchanged.
    EXPECT_NEAR(CQLevelLeserArea::Winkel("<270"), 4.71238898038469, 1e-12);
    EXPECT_DOUBLE_EQ(CQLevelLeserArea::Winkel("1.25"), 1.25);
}

TEST(LevelLeserArea, ZweiteDateiUebergehtFahrzeugZeilen) {
    // The lines ask for values that differ from the initial ones, so the checks below show that
    // file number 2 skips them. RANDART is the counter-check: general settings still apply.
    auto leser = LeseAbschnitt({"AREAMOBIL= EIN", "AREAMOBILTYP= TANKER", "AREAMOBILRIVG= <90, 3",
                                "AREAMOBILBLICKRICHTUNG= <90", "AREAMOBILZOOM= 2",
                                "AREAMOBILSONDEN= AUS", "AREAMOBILTREIBWERKMITAKKU= EIN",
                                "DREHFAK= 2", "RANDART= 2"},
                               2);
    const CQAreaEinstellungen& w = leser->GibWerte();
    EXPECT_EQ(w.lAreaMobil, 0);
    EXPECT_EQ(w.sAreaMobilTyp, CQString("AREAMOBIL"));
    EXPECT_TRUE(w.bSonden);
    EXPECT_FALSE(w.bTreibWerkMitAkku);
    EXPECT_DOUBLE_EQ(w.dDrehFaktor, 1.0);
    EXPECT_EQ(leser->GibFeld().sMobilRichtung, CQString("<0.0"));
    EXPECT_DOUBLE_EQ(leser->GibFeld().dMobilZoom, 0.0);
    EXPECT_EQ(w.lRandArt, 2u);
}

TEST(LevelLeserArea, SpielFensterSichtbarNurAbZweiterDatei) {
    // The reader is a temporary that lives until the end of this statement. Reading the flag in
    // the same expression is fine, but keeping a reference to the settings beyond it would dangle.
    EXPECT_FALSE(LeseAbschnitt({"SPIELFENSTER= VERSTECKT"}, 2)->GibWerte().bSichtbar);
    // UNSICHTBAR ends in SICHTBAR.
    EXPECT_TRUE(LeseAbschnitt({"SPIELFENSTER= UNSICHTBAR"}, 2)->GibWerte().bSichtbar);
    // In file 1 the same line has no effect and the window stays visible.
    EXPECT_TRUE(LeseAbschnitt({"SPIELFENSTER= VERSTECKT"}, 1)->GibWerte().bSichtbar);
}

TEST(LevelLeserArea, DefinitionenErsetzenWerte) {
    // The reader is given the address of this table, so it is declared first and outlives the
    // reader.
    CQMapStringToString definitionen;
    definitionen.SetAt("@_FELD", "2000, 1000");
    definitionen.SetAt("@_START", "%%1 050 050");
    Zeilen z{"[SPIELFELD]", "SPIELFELD= @_FELD", "AREAMOBILSTARTPK= @_START", "RANDART= @_FEHLT",
             "[]"};
    CQLevelLeserArea leser;
    // The table has to be set before reading, because the names are replaced while the lines are
    // evaluated. That is why this test does not use LeseAbschnitt.
    leser.SetzTextTabelle(&definitionen);
    std::size_t zeile = 0;
    ASSERT_TRUE(leser.LeseSpielFeld(nullptr, z.Liste(), zeile, 1, kBild));
    ErwartePunkt(leser.GibWerte().ptFeldGroesse, 2000.0, 1500.0);
    // Half of the stretched field of 2000 x 1500 is 1000, 750, not half of the 1000 written in the
    // definition. It also shows that the start line sees the size set by the line before it.
    EXPECT_EQ(leser.GibWerte().lStartPosition, 200000000 + 1000 * 10000 + 750);
    // An undefined name reads as empty, so as 0.
    EXPECT_EQ(leser.GibWerte().lRandArt, 0u);
}

// ------------------------------------------------------------ handing over

TEST(LevelLeserArea, EinstellungenNehmenVierWerteDesLevelLesers) {
    auto leser = LeseAbschnitt({"RANDART= 4"});
    CQLevelLeserLevl levl;
    // The section's own values and four values of the level reader are joined in the result; the
    // comparison with levl's getters keeps the test independent of their initial values.
    const CQAreaEinstellungen w = leser->GibEinstellungen(&levl);
    EXPECT_EQ(w.lRandArt, 4u);
    EXPECT_EQ(w.lStartZufall, levl.GibStartZufall());
    EXPECT_EQ(w.bNeu, levl.IstNeu());
    EXPECT_EQ(w.bStartPause, levl.GibStartPause() != 0);
    EXPECT_EQ(w.sLevelFertig, levl.GibLevelFertig());
    EXPECT_EQ(w.lPartei, 1);
    // Without a level reader the start value must equal that of a freshly built settings object.
    const CQAreaEinstellungen ohne = leser->GibEinstellungen(nullptr);
    EXPECT_EQ(ohne.lStartZufall, CQAreaEinstellungen{}.lStartZufall);
}

// ------------------------------------------------------------ coordinates

TEST(LevelLeserArea, ProzenteNehmenDasFeldBeimErstenAufruf) {
    auto leser = LeseAbschnitt({"SPIELFELD= 1600, 1200"});
    // This first call fixes the reference field, 25 % of 1600 = 400, and the next call uses it
    // again. Checking ptProzentFeld before it would still find -1, -1.
    EXPECT_DOUBLE_EQ(leser->ProzentBreite(25.0), 400.0);
    EXPECT_DOUBLE_EQ(leser->ProzentHoehe(50.0), 600.0);
    ErwartePunkt(leser->GibFeld().ptProzentFeld, 1600.0, 1200.0);
    // A reference field that was set explicitly wins over the play field, even when SPIELFELD
    // comes later: 10 % of 500 is 50, not 120.
    auto gesetzt = LeseAbschnitt({"DEFINITIONSFELD4PROZENTE= 1000, 500", "SPIELFELD= 1600, 1200"});
    EXPECT_DOUBLE_EQ(gesetzt->ProzentHoehe(10.0), 50.0);
}

TEST(LevelLeserArea, FeldPunktNachNullPunkt) {
    auto ecke = LeseAbschnitt({});
    // With the null point at the corner the coordinates pass unchanged, and a negative one is not
    // cut off at the field's edge.
    ErwartePunkt(ecke->FeldPunkt(10.0, -20.0), 10.0, -20.0);
    auto mitte = LeseAbschnitt({"DEFINITIONSFELDNULLPUNKT= MITTE", "ORGAZGMITTELPK= 100, 50"});
    // With MITTE the centre is added: 100 + 10.4 and 50 - 20.6.
    const CQPunkt p = mitte->FeldPunkt(10.4, -20.6);
    ErwartePunkt(p, 110.4, 29.4);
    EXPECT_EQ(p.IntX(), 110);
    // The whole number is formed after the addition: 29.4 gives 29, whereas cutting -20.6 to -20
    // first would give 30.
    EXPECT_EQ(p.IntY(), 29);
}

// ------------------------------------------------------------ object lines

TEST(LevelLeserArea, ObjektZeilenArten) {
    struct Fall {
        const char* zeile;
        CQObjektZeile art;
    };
    // The beginning of the line decides, after leading blanks and with exact case. The plural
    // names need .POLAR or .REFLD to count as a group; ASTEROIDEN.WOLKE has neither, and it is not
    // taken for a single ASTEROID either, because there the dot must follow directly.
    const Fall faelle[] = {
        {"MOBIL.ZIELKREIS300= 0, __ZIEL.1__", CQObjektZeile::Mobil},
        {"  MOBIL.TANKER= 1, T", CQObjektZeile::Mobil},
        {"ASTEROIDEN.POLAR= 5", CQObjektZeile::PolarGruppe},
        {"EKUGELEN.POLAR= 5", CQObjektZeile::PolarGruppe},
        {"PLANETEN.REFLD= 3", CQObjektZeile::FeldGruppe},
        {"GRAVITATOREN.REFLD= 3", CQObjektZeile::FeldGruppe},
        {"ASTEROID.KLEIN= A1", CQObjektZeile::Koerper},
        {"PLANET.ERDE= E", CQObjektZeile::Koerper},
        {"MEGAGRAV.X= M", CQObjektZeile::Koerper},
        {"AUFGABE.WARTEN= A, 10", CQObjektZeile::Aufgabe},
        {"RUSTUNG.KANONE= A", CQObjektZeile::Ruestung},
        {"NAVIGATION.ZIEL= A", CQObjektZeile::Navigation},
        {"EIGEN.MASSE= A", CQObjektZeile::Eigen},
        {"ASTEROIDEN.WOLKE= 5", CQObjektZeile::Keine},
        {"mobil.TANKER= 1", CQObjektZeile::Keine},
        {"RANDART= 2", CQObjektZeile::Keine},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(CQLevelLeserArea::ObjektZeileVon(f.zeile), f.art);
    }
}

TEST(LevelLeserArea, ObjektZeilenNurNachDemSpielFeld) {
    // The first [OBJEKTE] section lies before the play field and must not be counted. Reading
    // [SPIELFELD] leaves the cursor at index 5, and the search for objects goes on from there.
    Zeilen z{"[OBJEKTE]", "MOBIL.A= 1", "[]", "[SPIELFELD]", "[]", "MOBIL.B= 1",
             "[OBJEKTE]", "MOBIL.C= 1", "", "AUFGABE.X= C", "[]", "MOBIL.D= 1"};
    CQLevelLeserArea leser;
    std::size_t zeile = 0;
    ASSERT_TRUE(leser.LeseSpielFeld(nullptr, z.Liste(), zeile, 1, kBild));
    // The second [OBJEKTE] section spans indices 7 to 9, which makes three lines with the empty
    // one.
    EXPECT_EQ(leser.LeseObjekte(z.Liste(), zeile), 3u);
    // Unlike LeseSpielFeld, which steps past its closing line, LeseObjekte leaves the cursor on
    // the "[]" at index 10.
    EXPECT_EQ(zeile, 10u);
    Zeilen ohne{"[SPIELFELD]", "[]", "MOBIL.B= 1"};
    // The same reader takes a second list once the cursor is reset. An object line without an
    // [OBJEKTE] header before it counts for nothing.
    zeile = 0;
    ASSERT_TRUE(leser.LeseSpielFeld(nullptr, ohne.Liste(), zeile, 1, kBild));
    EXPECT_EQ(leser.LeseObjekte(ohne.Liste(), zeile), 0u);
}

}  // namespace
