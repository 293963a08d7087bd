/*
 * Runs tables of script names and comparison texts through GibBedingungsCode and
 * GibVergleichsWert, then checks the keywords that GibBedingungsKennwort gives for the codes. The
 * last loop joins two of these lookups, turning each keyword back into a script name and looking
 * that up again. A result of 0 from the name lookup means the name has no code, so the table
 * expects it in several rows.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <string>

#include "tasks/BedingungsNamen.h"

namespace {

struct NamensFall {
    const char* name;
    int32_t code;
};

class BedingungsNamen : public ::testing::TestWithParam<NamensFall> {};

struct WertFall {
    const char* fall;
    const char* text;
    double wert;
};

class VergleichsWerte : public ::testing::TestWithParam<WertFall> {};

// Case names: letters and digits only.
std::string Bezeichner(const char* text) {
    std::string s;
    for (const char* p = text; *p; ++p)
        if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || (*p >= '0' && *p <= '9')) s += *p;
    // Test names must be non-empty and unique. "AFGB_SB_AKKUVOLL" with and without its trailing
    // space both shrink to "AFGBSBAKKUVOLL", so the name table appends the row index.
    return s.empty() ? "Leer" : s;
}

}  // namespace

TEST_P(BedingungsNamen, GibtDenCode) {
    EXPECT_EQ(GibBedingungsCode(GetParam().name), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, BedingungsNamen,
    ::testing::Values(NamensFall{"AFGB_SB_AKKUVOLL", 1012}, NamensFall{"afgb_sb_akkuvoll", 1012},
                      NamensFall{"Afgb_Sb_TwStart", 1007}, NamensFall{"AFGB_SB_ZUFALL", 1001},
                      NamensFall{"AFGB_SB_GEO_UMLFR_EA", 1047}, NamensFall{"GEO_UMLFR_EA", 1047},
                      NamensFall{"geo_umlfr_ea", 1047},
                      // No other name goes without the prefix.
                      NamensFall{"AKKUVOLL", 0}, NamensFall{"GEO_WOHIN_ZIVM", 0},
                      // Value words and keywords without a script name.
                      NamensFall{"AFGB_SB_DEFAULT", 0}, NamensFall{"AFGB_SB_VORHALTRI", 0},
                      NamensFall{"AFGB_SB_MARK_ASTE_ALLE_SICHTBAREN", 0},
                      NamensFall{"AFGB_SB_JAGERANGRIFFMITKANONENAUF_PANIK", 1025},
                      NamensFall{"AFGB_SB_JAGERANGRIFFMITKANONENAUF_KEINEMUNMEHR", 1026},
                      NamensFall{"AFGB_SB_MARK_INFOKURZ", 1040}, NamensFall{"AFGB_SB_GLEICHER_TON", 1061},
                      NamensFall{"AFGB_SB_AKKUVOLL ", 0}, NamensFall{"", 0}),
    [](const auto& i) { return Bezeichner(i.param.name) + "_" + std::to_string(i.index); });

TEST_P(VergleichsWerte, GibtDenWert) {
    // Exact comparison of doubles holds here because the expected values, such as 2.5 and -0.75,
    // have exact binary forms.
    EXPECT_EQ(GibVergleichsWert(GetParam().text), GetParam().wert);
}

// Text that is no known name is read as a leading number: "3.5abc" gives 3.5, "2,5" stops at the
// comma and gives 2.0, "ABC" gives 0.0. AFGB_SB_DEFAULT has the value 1002 here but code 0 in the
// name table.
INSTANTIATE_TEST_SUITE_P(
    Werte, VergleichsWerte,
    ::testing::Values(WertFall{"Wahr", "AFGB_SB_WAHR", 1.0}, WertFall{"WahrKlein", "afgb_sb_wahr", 1.0},
                      WertFall{"Falsch", "AFGB_SB_FALSCH", 0.0}, WertFall{"Zufall", "AFGB_SB_ZUFALL", 1001.0},
                      WertFall{"Default", "AFGB_SB_DEFAULT", 1002.0}, WertFall{"Nicht", "AFGB_SB_NICHT", 1003.0},
                      WertFall{"Zahl", "2.5", 2.5}, WertFall{"Negativ", "-0.75", -0.75},
                      WertFall{"ZahlMitRest", "3.5abc", 3.5}, WertFall{"Buchstaben", "ABC", 0.0},
                      WertFall{"Leer", "", 0.0}, WertFall{"Komma", "2,5", 2.0}),
    [](const auto& i) { return std::string(i.param.fall); });

// A decimal comma locale does not change how numbers read.
TEST(VergleichsWertGebietsschema, LiestImmerMitPunkt) {
    // Copied into a string because a later setlocale call may overwrite the returned buffer.
    const std::string alt = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale";
    const double wert = GibVergleichsWert("2.5");
    // Restored before the check, so the German locale cannot leak into later tests.
    std::setlocale(LC_NUMERIC, alt.c_str());
    EXPECT_EQ(wert, 2.5);
}

TEST(BedingungsKennworte, JederCodeHatSeinWort) {
    EXPECT_STREQ(GibBedingungsKennwort(1001), "ZUFALL");
    EXPECT_STREQ(GibBedingungsKennwort(1012), "AKKUVOLL");
    // Code 1025 has a script name in the table above but no keyword, so the loop below skips it.
    EXPECT_STREQ(GibBedingungsKennwort(1025), "UNBEKANNT");
    EXPECT_STREQ(GibBedingungsKennwort(1040), "_MARK_INFOKURZ");
    EXPECT_STREQ(GibBedingungsKennwort(1047), "GEO_UMLFR_EA");
    EXPECT_STREQ(GibBedingungsKennwort(1061), "GLEICHER_TON");
    EXPECT_STREQ(GibBedingungsKennwort(1000), "UNBEKANNT");
    EXPECT_STREQ(GibBedingungsKennwort(1062), "UNBEKANNT");
    EXPECT_STREQ(GibBedingungsKennwort(-1), "UNBEKANNT");
    // Every script name stands for the code whose keyword it carries.
    for (int32_t code = 1001; code <= 1061; ++code) {
        const std::string wort = GibBedingungsKennwort(code);
        if (wort == "UNBEKANNT") continue;
        // "_MARK_INFOKURZ" loses its leading underscore and becomes "AFGB_SB_MARK_INFOKURZ", which
        // leads back to 1040.
        const std::string name = "AFGB_SB_" + (wort[0] == '_' ? wort.substr(1) : wort);
        const int32_t gefunden = GibBedingungsCode(name.c_str());
        // A keyword may lack a script name, so 0 passes; only a different code fails.
        if (gefunden != 0) {
            EXPECT_EQ(gefunden, code) << name;
        }
    }
}
