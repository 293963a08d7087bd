// The shell functions of tools/einrichten.sh that run.sh uses before it
// builds anything: argument reading, the sound driver and the stamp of the
// last set-up. Only the functions are sourced; nothing is installed or built.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/common/DatenOrdner.h"

namespace {

std::string Zitiert(const std::string& text) {
    std::string aus = "'";
    for (char c : text) aus += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return aus + "'";
}

struct Ergebnis {
    int code = -1;
    std::string ausgabe;  // standard output
    std::string fehler;   // standard error
};

// Runs the body in bash after sourcing the set-up script; the arguments
// are "$@" there. Standard error goes to a file outside the test's folder,
// whose times the stamp tests watch.
Ergebnis Fuehre(const std::string& rumpf, const std::vector<std::string>& argumente = {},
                const std::string& umgebung = "") {
    const std::string skript = "source " + Zitiert(std::string(TAMERIX_QUELLEN) + "/tools/einrichten.sh") +
                               " || exit 99; " + rumpf;
    std::string befehl = umgebung + " bash -c " + Zitiert(skript) + " bash";
    for (const std::string& a : argumente) befehl += " " + Zitiert(a);
    const std::filesystem::path fehlerDatei =
        std::filesystem::temp_directory_path() / ("einrichten_fehler_" + std::to_string(getpid()));
    befehl += " 2>" + Zitiert(fehlerDatei.string());
    Ergebnis e;
    FILE* rohr = popen(befehl.c_str(), "r");
    if (!rohr) return e;
    char puffer[256];
    for (size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) e.ausgabe.append(puffer, n);
    const int status = pclose(rohr);
    e.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    {
        std::ifstream datei(fehlerDatei);
        e.fehler.assign(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    }
    std::filesystem::remove(fehlerDatei);
    return e;
}

// ---- run.sh's arguments ----

struct ArgumentFall {
    const char* name;
    std::vector<std::string> argumente;
    int code;
    std::string ausgabe;  // program, then the switches, each followed by '|'
};

class StartArgumente : public DatenOrdnerTest, public ::testing::WithParamInterface<ArgumentFall> {};

TEST_P(StartArgumente, ProgrammUndSchalter) {
    const Ergebnis e = Fuehre(
        "tamerix_start_argumente \"$@\" || exit $?; printf '%s|' \"$tamerix_programm\" \"${tamerix_schalter[@]}\"",
        GetParam().argumente);
    EXPECT_EQ(e.code, GetParam().code);
    EXPECT_EQ(e.ausgabe, GetParam().ausgabe);
    if (GetParam().code == 2) {
        // The refusal names every program.
        EXPECT_NE(e.fehler.find("kinder bahn bahntest klavier lieder"), std::string::npos) << e.fehler;
    } else {
        EXPECT_EQ(e.fehler, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    RunSh, StartArgumente,
    ::testing::Values(
        ArgumentFall{"Nichts", {}, 0, "kinder|"},
        ArgumentFall{"NurSchalter", {"/VollBild"}, 0, "kinder|/VollBild|"},
        ArgumentFall{"SchalterVorDemProgramm", {"/VollBild", "bahn"}, 0, "bahn|/VollBild|"},
        ArgumentFall{"SchalterDavorUndDanach", {"/Lang=en", "lieder", "/FilmAb=2"}, 0,
                     "lieder|/Lang=en|/FilmAb=2|"},
        ArgumentFall{"SchalterMitBlank", {"klavier", "/LvlName=Lvl 1"}, 0, "klavier|/LvlName=Lvl 1|"},
        ArgumentFall{"Unbekannt", {"kindr"}, 2, ""},
        ArgumentFall{"UnbekanntNachSchalter", {"/VollBild", "bahn", "extra"}, 2, ""},
        ArgumentFall{"ZweiProgramme", {"bahn", "kinder"}, 2, ""}),
    [](const ::testing::TestParamInfo<ArgumentFall>& info) { return std::string(info.param.name); });

// ---- the sound driver ----

struct TonFall {
    const char* name;
    const char* karten;    // contents of the cards file; null: no file
    const char* vorher;    // ALSOFT_DRIVERS before; null: unset
    const char* nachher;   // afterwards; "-" for unset
};

class TonWahl : public DatenOrdnerTest, public ::testing::WithParamInterface<TonFall> {};

TEST_P(TonWahl, NullTreiberOhneKarte) {
    if (GetParam().karten) {
        std::ofstream("karten") << GetParam().karten;
    }
    const std::string umgebung = GetParam().vorher ? std::string("ALSOFT_DRIVERS=") + GetParam().vorher
                                                   : std::string("env -u ALSOFT_DRIVERS");
    const Ergebnis e = Fuehre("tamerix_ton_waehlen karten; echo -n \"${ALSOFT_DRIVERS--}\"", {}, umgebung);
    EXPECT_EQ(e.code, 0);
    EXPECT_EQ(e.ausgabe, GetParam().nachher);
}

INSTANTIATE_TEST_SUITE_P(
    RunSh, TonWahl,
    ::testing::Values(TonFall{"KeineDatei", nullptr, nullptr, "null"},
                      TonFall{"KeineKarte", "--- no soundcards ---\n", nullptr, "null"},
                      TonFall{"EineKarte", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n", nullptr, "-"},
                      TonFall{"VomBenutzer", "--- no soundcards ---\n", "pulse", "pulse"}),
    [](const ::testing::TestParamInfo<TonFall>& info) { return std::string(info.param.name); });

// ---- the stamp of the last set-up ----

// A repository with one source, a build folder with program, pixel sheet
// and fonts; file times are set, not read from a clock.
class Stempel : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        for (const char* datei : {"quelle.cpp", "build/kinder", "build/daten/Texturen/$Pixel1$.png",
                                  "build/daten/Klang/_QKrach/SoundLaden1.ogg", "build/daten/Fonts/arial.ttf",
                                  "build/daten/Fonts/courbd.ttf"}) {
            std::filesystem::create_directories(std::filesystem::path(datei).parent_path().empty()
                                                    ? std::filesystem::path(".")
                                                    : std::filesystem::path(datei).parent_path());
            std::ofstream(datei) << "x";
        }
        std::filesystem::permissions("build/kinder", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        Zeit("@1000000000", ".");
        Zeit("@1000000000", "quelle.cpp");
        std::ofstream("build/.start-stempel");
        Zeit("@1000000100", "build/.start-stempel");
    }

    static void Zeit(const std::string& wann, const std::string& datei) {
        ASSERT_EQ(std::system(("touch -d " + wann + " " + Zitiert(datei)).c_str()), 0);
    }

    static int Aktuell() { return Fuehre("tamerix_stempel_aktuell build kinder").code; }
};

TEST_F(Stempel, NichtsGeaendertIstAktuell) { EXPECT_EQ(Aktuell(), 0); }

TEST_F(Stempel, GeaenderteQuelleIstNeuer) {
    Zeit("@1000000200", "quelle.cpp");
    EXPECT_NE(Aktuell(), 0);
}

TEST_F(Stempel, GeloeschteDateiAendertDenOrdner) {
    std::filesystem::remove("quelle.cpp");
    Zeit("@1000000200", ".");
    EXPECT_NE(Aktuell(), 0);
}

TEST_F(Stempel, BauOrdnerZaehltNicht) {
    Zeit("@1000000200", "build/kinder");
    EXPECT_EQ(Aktuell(), 0);
}

TEST_F(Stempel, FehlendesBildOderProgramm) {
    std::filesystem::remove("build/daten/Texturen/$Pixel1$.png");
    EXPECT_NE(Aktuell(), 0);
    std::ofstream("build/daten/Texturen/$Pixel1$.png") << "x";
    std::filesystem::remove("build/kinder");
    EXPECT_NE(Aktuell(), 0);
}

TEST_F(Stempel, FehlendeKlaenge) {
    std::filesystem::remove("build/daten/Klang/_QKrach/SoundLaden1.ogg");
    EXPECT_NE(Aktuell(), 0);
}

TEST_F(Stempel, OhneStempelNieAktuell) {
    std::filesystem::remove("build/.start-stempel");
    EXPECT_NE(Aktuell(), 0);
}

// ---- what run.sh builds ----

// The target run.sh builds holds the five programs and the generators that
// lay out the data folder, and nothing of the tests or the benchmarks. CMake
// itself tells what the target is made of, through its file API, in a fresh
// configuration of the sources with this build's generator: the check reads
// the same with Ninja as with Makefiles.
TEST(SpielenZiel, ProgrammeUndGeneratorenOhneTests) {
    namespace fs = std::filesystem;
    const fs::path bau = fs::temp_directory_path() / ("spielen_ziel_" + std::to_string(getpid()));
    fs::remove_all(bau);
    fs::create_directories(bau / ".cmake/api/v1/query");
    std::ofstream(bau / ".cmake/api/v1/query/codemodel-v2").close();
    const fs::path aus = bau / "inhalt.txt";
    // The sanitizer runtime preloaded for the tests would make the
    // compiler checks of the configuration fail.
    const Ergebnis e = Fuehre(
        "unset LD_PRELOAD; \"$1\" -S \"$2\" -B \"$3\" -G \"$4\" -DTAMERIX_TESTS=ON >/dev/null && "
        "\"$1\" -DBAU=\"$3\" -DZIEL=spielen -DAUS=\"$5\" -P \"$2/tests/tools/ZielInhalt.cmake\" && cat \"$5\"",
        {TAMERIX_CMAKE, TAMERIX_QUELLEN, bau.string(), TAMERIX_GENERATOR, aus.string()});
    fs::remove_all(bau);
    ASSERT_EQ(e.code, 0) << e.fehler;
    std::vector<std::string> zeilen;
    for (size_t a = 0, b; a < e.ausgabe.size(); a = b + 1) {
        b = e.ausgabe.find('\n', a);
        if (b == std::string::npos) b = e.ausgabe.size();
        zeilen.push_back(e.ausgabe.substr(a, b - a));
    }
    const auto hat = [&](const std::string& z) {
        for (const std::string& zeile : zeilen)
            if (zeile == z) return true;
        return false;
    };
    for (const char* ziel : {"kinder", "bahn", "bahntest", "klavier", "lieder", "bildmaler", "klangmaler",
                             "vrs_kodierer"})
        EXPECT_TRUE(hat(std::string("ziel ") + ziel)) << ziel;
    size_t quellen = 0;
    for (const std::string& zeile : zeilen) {
        quellen += zeile.rfind("quelle ", 0) == 0;
        EXPECT_EQ(zeile.find("tests/"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("test_"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("gtest"), std::string::npos) << zeile;
        EXPECT_EQ(zeile.find("bench"), std::string::npos) << zeile;
    }
    // The programs' own sources are read, not only their names.
    EXPECT_GT(quellen, 100u);
}

}  // namespace
