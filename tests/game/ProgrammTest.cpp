/*
 * Checks the program's entry from its parts up to a whole run in this process. Tables of cases
 * drive the parts that need no window: reading the command line, the confirmation text, size and
 * place of the window, the computer's id and the log's name. The last fixture then calls
 * TamerixStart itself, with a prepared answer to the confirmation and, where the run should get
 * past it, a request to end made beforehand. Edition, question and end request are process-wide,
 * so a test that sets one has to have it taken back before the next test runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <SFML/System/Err.hpp>

#include "base/CQEdition.h"
#include "base/Konstanten.h"
#include "game/Programm.h"
#include "game/RechnerId.h"
#include "platform/Frage.h"
#include "platform/Signale.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"

namespace {

// A command line on a 1920 x 1080 screen.
struct KommandoFall {
    std::vector<const char*> argumente;  // without the program path
    // True without switches; any /FilmAb= clears it, even with value 0 or no number at all, and a
    // later /VollBild sets it again.
    bool vollBild;
    // Read from the leading number: "7x" gives 7, "abc" gives 0. A negative value is kept, but
    // only a positive one gets a line in the confirmation text.
    int32_t filmAb;
    int32_t breite;  // film window; 0 when none was asked for
    int32_t hoehe;
    const char* lvlName;
    const char* sprache;  // after the confirmation text is built
    const char* box;      // confirmation text; empty: no box
};

// GoogleTest prints a failed case through this operator, found because it stands in the same
// namespace as the struct; otherwise the report would show the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const KommandoFall& f) {
    for (const char* a : f.argumente)
        os << a << ' ';
    return os;
}

class Kommandozeile : public ::testing::TestWithParam<KommandoFall> {};

TEST_P(Kommandozeile, WerteUndBestaetigung) {
    const KommandoFall& f = GetParam();
    // The program path takes slot 0, as in a real argv, so the case's switches start at 1.
    std::vector<const char*> argv{"kinder"};
    argv.insert(argv.end(), f.argumente.begin(), f.argumente.end());
    CQStartWerte werte = LeseKommandoZeile(static_cast<int>(argv.size()), argv.data(), 1920, 1080);
    // Has to come before the checks: the language expected below is the one that stands in werte
    // after this call.
    const CQString box = BestaetigungsText(werte);
    EXPECT_EQ(werte.VollBild, f.vollBild);
    EXPECT_EQ(werte.FilmAb, f.filmAb);
    EXPECT_EQ(werte.FilmBreite, f.breite);
    EXPECT_EQ(werte.FilmHoehe, f.hoehe);
    EXPECT_EQ(werte.LvlName.GibText(), f.lvlName);
    EXPECT_EQ(werte.SprachCode.GibText(), f.sprache);
    EXPECT_EQ(box.GibText(), f.box);
}

// Switch names match in any case, but language values do not: /SPRACHE=fr is taken, while EN falls
// back to "de" just as xx does. Even so, a language switch that was given puts its line in the
// box, with the language finally used. The lines keep the order level, film, language, whatever
// the order of the arguments. "Lvl 100%s" has to come through unchanged, which it would not if the
// name were used as a format string.
INSTANTIATE_TEST_SUITE_P(
    Schalter, Kommandozeile,
    ::testing::Values(
        KommandoFall{{}, true, 0, 0, 0, "", "de", ""},
        KommandoFall{{"/lang=en"}, true, 0, 0, 0, "", "en", "Sprache= en"},
        KommandoFall{{"/Lang=EN"}, true, 0, 0, 0, "", "de", "Sprache= de"},
        KommandoFall{{"/SPRACHE=fr"}, true, 0, 0, 0, "", "fr", "Sprache= fr"},
        KommandoFall{{"/Sprache=en", "/Lang=xx"}, true, 0, 0, 0, "", "de", "Sprache= de"},
        // The later switch wins: full screen again, film step kept.
        KommandoFall{{"/FilmAb=5", "/VollBild"}, true, 5, 1386, 1040, "", "de", "FilmAb= 5"},
        KommandoFall{{"/VollBild", "/FilmAb=5"}, false, 5, 1386, 1040, "", "de", "FilmAb= 5"},
        KommandoFall{{"/filmab=0"}, false, 0, 1386, 1040, "", "de", ""},
        KommandoFall{{"/FilmAb=abc"}, false, 0, 1386, 1040, "", "de", ""},
        KommandoFall{{"/FilmAb=-3"}, false, -3, 1386, 1040, "", "de", ""},
        KommandoFall{{"/FilmAb=7x"}, false, 7, 1386, 1040, "", "de", "FilmAb= 7"},
        // No match: one character off, too short, no slash.
        KommandoFall{{"/FilmAbc", "/Lang", "VollBild", "/Film"}, true, 0, 0, 0, "", "de", ""},
        KommandoFall{{"/LvlName="}, true, 0, 0, 0, "", "de", ""},
        KommandoFall{{"/LvlName=Eins", "/lvlname=Zwei"}, true, 0, 0, 0, "Zwei", "de",
                     "LevelName= Zwei"},
        KommandoFall{{"/Sprache=fr", "/FilmAb=2", "/LVLNAME=Lvl 100%s"}, false, 2, 1386, 1040,
                     "Lvl 100%s", "fr", "LevelName= Lvl 100%s\nFilmAb= 2\nSprache= fr"},
        // Without a level name the text starts with its first line.
        KommandoFall{{"/FilmAb=3", "/Lang=en"}, false, 3, 1386, 1040, "", "en",
                     "FilmAb= 3\nSprache= en"}),
    [](const auto& i) { return FallName("Argumente", i.param.argumente); });

// 5000 characters would show a cut by a fixed-size text buffer. A plain TEST beside the fixture of
// the same name works, as the table's cases run under the suite name Schalter/Kommandozeile.
TEST(Kommandozeile, LangerLevelNameErscheintGanzInDerBox) {
    const std::string name(5000, 'L');
    const std::string argument = "/LvlName=" + name;
    const char* argv[] = {"kinder", argument.c_str()};
    CQStartWerte werte = LeseKommandoZeile(2, argv, 1920, 1080);
    EXPECT_EQ(BestaetigungsText(werte).GibText(), "LevelName= " + name);
}

struct FilmFall {
    int32_t bildschirmBreite, bildschirmHoehe;
    int32_t breite, hoehe;
};

std::ostream& operator<<(std::ostream& os, const FilmFall& f) {
    return os << f.bildschirmBreite << 'x' << f.bildschirmHoehe;
}

class FilmFenster : public ::testing::TestWithParam<FilmFall> {};

TEST_P(FilmFenster, VierZuDreiUnterDerLeiste) {
    const FilmFall& f = GetParam();
    // Starts at -1 so that the case without a screen, which expects 0 x 0, passes only if the
    // function really writes both results.
    int32_t breite = -1;
    int32_t hoehe = -1;
    FilmFensterGroesse(f.bildschirmBreite, f.bildschirmHoehe, breite, hoehe);
    EXPECT_EQ(breite, f.breite);
    EXPECT_EQ(hoehe, f.hoehe);
}

// The height is the screen's less 40, the width four thirds of it, rounded down: 1080 gives 1040
// and 1386. If that is wider than the screen, the width rules instead: 1024 less 40 is 984 and
// would need 1312, so 1280 wide gives 960 high.
INSTANTIATE_TEST_SUITE_P(Bildschirme, FilmFenster,
                         ::testing::Values(FilmFall{1920, 1080, 1386, 1040},  // wide: by height
                                           FilmFall{1024, 768, 970, 728},
                                           FilmFall{1280, 1024, 1280, 960},  // narrow: by width
                                           FilmFall{0, 0, 0, 0}),  // no screen known
    [](const auto& i) { return FallName(i.param.bildschirmBreite, i.param.bildschirmHoehe); });

struct PlatzFall {
    int32_t filmAb;
    int32_t bildschirmBreite, bildschirmHoehe, breite, hoehe;
    int32_t x, y;
};

std::ostream& operator<<(std::ostream& os, const PlatzFall& f) {
    return os << "FilmAb " << f.filmAb << ", " << f.breite << 'x' << f.hoehe << " auf "
              << f.bildschirmBreite << 'x' << f.bildschirmHoehe;
}

class Platz : public ::testing::TestWithParam<PlatzFall> {};

TEST_P(Platz, FensterPlatz) {
    const PlatzFall& f = GetParam();
    const CQFensterPlatz p =
        FensterPlatz(f.filmAb, f.bildschirmBreite, f.bildschirmHoehe, f.breite, f.hoehe);
    EXPECT_EQ(p.x, f.x);
    EXPECT_EQ(p.y, f.y);
}

// A positive film step halves the spare width: (1920 - 1386) / 2 = 267, at the top edge. Otherwise
// 7 stay free on the right and 57 below: 1920 - 800 - 7 = 1113 and 1080 - 600 - 57 = 423. Negative
// results become 0, as for 1080 - 1040 - 57 = -17.
INSTANTIATE_TEST_SUITE_P(
    Ecken, Platz,
    ::testing::Values(PlatzFall{5, 1920, 1080, 1386, 1040, 267, 0},    // centred while filming
                      PlatzFall{1, 1024, 768, 970, 728, 27, 0},
                      PlatzFall{0, 1920, 1080, 1386, 1040, 527, 0},    // near the lower right
                      PlatzFall{-3, 1920, 1080, 800, 600, 1113, 423},
                      PlatzFall{0, 800, 600, 1386, 1040, 0, 0}),  // never off the left
    [](const auto& i) {
        const auto& f = i.param;
        // GoogleTest needs a different name for each case, so a new row has to differ from the
        // others in film step or screen size; window size and place do not count.
        return FallName(f.filmAb, f.bildschirmBreite, f.bildschirmHoehe);
    });

struct IdFall {
    uint32_t nummer;
    const char* kennung;
};

std::ostream& operator<<(std::ostream& os, const IdFall& f) {
    return os << f.nummer;
}

class RechnerId : public ::testing::TestWithParam<IdFall> {};

TEST_P(RechnerId, AusNummer) {
    EXPECT_EQ(RechnerIdAusNummer(GetParam().nummer).GibText(), GetParam().kennung);
}

// Small numbers are multiplied by 23 until they are large enough: 1 ends at 23^6 = 148035889, 7 at
// seven times that, and 2947722 takes two steps. 0 would stay 0 and is treated as 1. A number from
// 2^31 on is read as signed and loses its sign: 0x9A3B0C1D is -1707406307 and gives 1707406307.
// Only -2147483648 keeps it, having no positive counterpart in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Nummern, RechnerId,
    ::testing::Values(IdFall{1, "#148035889"}, IdFall{0, "#148035889"},
                      IdFall{7, "#1036251223"},
                      IdFall{24119303, "#554743969"},      // once times 23, above 2^31
                      IdFall{2947722, "#1559344938"},
                      IdFall{0x9A3B0C1Du, "#1707406307"},  // not multiplied, negative reading
                      IdFall{0x80000000u, "#-2147483648"}),
    [](const auto& i) { return FallName("Nummer", i.param.nummer); });

// With no serial number found, the id is the same one that the numbers 0 and 1 give.
TEST(RechnerId, ErsatzOhneSeriennummer) {
    // Below a root that holds nothing: no disk, no volume.
    EXPECT_EQ(ErmittleRechnerId("/nicht/da").GibText(), "#148035889");
}

// Its values differ from the default edition's (tx3q and 0.1), so a test can tell which of the two
// is in force.
class TestEdition : public CQEdition {
public:
    CQString GibName() const override { return CQString("probe"); }
    CQString GibSpeicherEndung() const override { return CQString("tx9"); }
    double GibStrukturMassFaktor() const override { return 2.5; }
};

// EditionsKuerzel is a global of its own and has to follow each change of edition. The checks are
// EXPECT, not ASSERT, so that a failure still reaches the reset and does not leave the local probe
// set for later tests.
TEST(Edition, SetzenUndZuruecksetzen) {
    const TestEdition probe;
    SetzeEdition(&probe);
    EXPECT_EQ(GibEdition().GibName().GibText(), "probe");
    EXPECT_EQ(GibEdition().GibStrukturMassFaktor(), 2.5);
    EXPECT_EQ(EditionsKuerzel.GibText(), "tx9");
    SetzeEdition(nullptr);
    EXPECT_EQ(GibEdition().GibSpeicherEndung().GibText(), "tx3q");
    EXPECT_EQ(GibEdition().GibStrukturMassFaktor(), 0.1);
    EXPECT_EQ(EditionsKuerzel.GibText(), "tx3q");
}

// The whole entry in this process, with the confirmation answered here.
class ProgrammStart : public DatenOrdnerTest {
protected:
    // The edition stays set after TamerixStart returns, and it is a member of this fixture, so it
    // has to be withdrawn before the fixture is destroyed. The question is a local of the test
    // body and already gone here. An end request left standing would also reach the next start in
    // this process.
    void TearDown() override {
        SetzeFrage(nullptr);
        SetzeEdition(nullptr);
        SgSetzeBeendenZurueck();
        DatenOrdnerTest::TearDown();
    }

    int Starte(std::vector<const char*> argumente) {
        std::vector<char*> argv{const_cast<char*>("kinder")};
        for (const char* a : argumente)
            argv.push_back(const_cast<char*>(a));
        // As in main, a null pointer closes the list and is not counted, hence the - 1 below. The
        // casts only fit main's signature: the texts are constants and must not be written to.
        argv.push_back(nullptr);
        return TamerixStart(static_cast<int>(argv.size()) - 1, argv.data(), edition);
    }

    TestEdition edition;
};

// The refused question has to end the start before anything is built: no world, and no Save folder
// either.
TEST_F(ProgrammStart, AbbrechenEndetMitZweiOhneWelt) {
    CQFrageFest frage(false);
    SetzeFrage(&frage);
    EXPECT_EQ(Starte({"/LvlName=x", "/Lang=en"}), 2);
    EXPECT_EQ(frage.Anzahl, 1);
    EXPECT_EQ(frage.LetzterText, "LevelName= x\nSprache= en");
    EXPECT_EQ(frage.LetzterTitel, "Tamerix3");
    EXPECT_EQ(frage.LetzteSprache, "en");
    EXPECT_EQ(Welt, nullptr);
    EXPECT_FALSE(std::filesystem::exists("Save"));
}

// Ends after one frame: the close request is there before the first pump.
// Without a display no window opens and the loop does not run at all.
TEST_F(ProgrammStart, OhneArgumenteKeineFrageUndNormalesEnde) {
    // This question would answer no and end the start with 2, so the result 0 also shows that
    // nobody was asked.
    CQFrageFest frage(false);
    SetzeFrage(&frage);
    SgFordereBeendenAn();
    EXPECT_EQ(Starte({}), 0);
    EXPECT_EQ(frage.Anzahl, 0);
    EXPECT_EQ(StartSprache.GibText(), "de");
    EXPECT_EQ(EditionsKuerzel.GibText(), "tx9");
    EXPECT_EQ(Welt, nullptr);
    for (const char* ordner : {"Save", "FilmUndBild/Bild", "FilmUndBild/Film"})
        EXPECT_TRUE(std::filesystem::is_directory(ordner)) << ordner;
}

// The log is the program's name with ".log" in the working folder; SFML's
// warnings go there while the entry runs and to the terminal again after.
TEST_F(ProgrammStart, LogImArbeitsOrdnerNurWaehrendDesLaufs) {
    CQFrageFest frage(false);
    SetzeFrage(&frage);
    SgFordereBeendenAn();
    // Taken before the start, as the entry swaps this buffer for the log's; the same pointer
    // afterwards proves that it was put back.
    std::streambuf* vorher = sf::err().rdbuf();
    EXPECT_EQ(Starte({}), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file("kinder.log"));
    EXPECT_EQ(sf::err().rdbuf(), vorher);
}

struct LogNameFall {
    const char* name;
    const char* pfad;
    const char* log;
};

class LogNamen : public ::testing::TestWithParam<LogNameFall> {};

TEST_P(LogNamen, ProgrammNameMitEndung) {
    EXPECT_EQ(LogName(GetParam().pfad).GibText(), GetParam().log);
}

// The log's name is the last part of the path plus ".log". Where that part is empty, as for "",
// "build/" or no path at all, Tamerix3 stands in.
INSTANTIATE_TEST_SUITE_P(Pfade, LogNamen,
                         ::testing::Values(LogNameFall{"Name", "kinder", "kinder.log"},
                                           LogNameFall{"Relativ", "../bahn", "bahn.log"},
                                           LogNameFall{"Absolut", "/opt/t/klavier", "klavier.log"},
                                           LogNameFall{"Leer", "", "Tamerix3.log"},
                                           LogNameFall{"Ordner", "build/", "Tamerix3.log"},
                                           LogNameFall{"Keiner", nullptr, "Tamerix3.log"}),
                         [](const ::testing::TestParamInfo<LogNameFall>& info) {
                             // The cases carry their own names because test names allow no slashes
                             // or dots, and one of the paths is null.
                             return std::string(info.param.name);
                         });

}  // namespace
