// The real children's program, started as a player would start it, in a data
// folder laid out by the set-up script. Needs the X display of ./test.sh.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <SFML/Graphics/Image.hpp>

// After SFML: Xlib defines macros such as None.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/Bildschirm.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/ProgrammFernsteuerung.h"

#ifdef TAMERIX_KINDER

namespace {

// The window's contents as the screen shows them.
sf::Image Foto(Display* anzeige, Window fenster) {
    sf::Image bild;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(anzeige, fenster, &a) || a.width <= 0 || a.height <= 0)
        return bild;
    XImage* x = XGetImage(anzeige, fenster, 0, 0, static_cast<unsigned>(a.width),
                          static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    XSync(anzeige, False);
    if (!x)
        return bild;
    bild.create(static_cast<unsigned>(a.width), static_cast<unsigned>(a.height));
    for (int y = 0; y < a.height; ++y)
        for (int px = 0; px < a.width; ++px) {
            const unsigned long p = XGetPixel(x, px, y);
            bild.setPixel(static_cast<unsigned>(px), static_cast<unsigned>(y),
                          sf::Color(static_cast<sf::Uint8>((p & x->red_mask) >> 16),
                                    static_cast<sf::Uint8>((p & x->green_mask) >> 8),
                                    static_cast<sf::Uint8>(p & x->blue_mask)));
        }
    XDestroyImage(x);
    return bild;
}

class ProgrammLauf : public DatenOrdnerTest {
protected:
    void SetUp() override {
        if (!BsIstBildschirmDa())
            GTEST_SKIP() << "no DISPLAY: the program cannot open its window";
        DatenOrdnerTest::SetUp();
        FernAnzeige::UebergeheFehler();
        daten = ordner / "daten";
        // The set-up script's own data folder layout.
        ASSERT_TRUE(LegeDatenOrdnerAn(daten, TAMERIX_QUELLEN, TAMERIX_BAU));
        ASSERT_TRUE(anzeige.IstOffen());
    }

    void TearDown() override {
        programm.Beende();
        if (!ordner.empty())
            DatenOrdnerTest::TearDown();
    }

    unsigned long WarteAufFenster(const char* titel) {
        return anzeige.WarteAufFenster(programm, "kinder", titel);
    }

    std::filesystem::path daten;
    FernAnzeige anzeige;
    FernProgramm programm{TAMERIX_KINDER};
};

// SFML's warnings (about the OpenGL context, on most drivers) go to the
// program's log in the data folder, not to the terminal.
TEST_F(ProgrammLauf, LaeuftBisSigtermUndEndetMitNull) {
    const std::filesystem::path fehlerPfad = ordner / "stderr.txt";
    const int fehlerAus = open(fehlerPfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fehlerAus, 0);
    const bool gestartet = programm.Starte(daten, {}, {nullptr, fehlerAus});
    close(fehlerAus);
    ASSERT_TRUE(gestartet);
    const unsigned long fenster = WarteAufFenster("Tamerix");
    ASSERT_NE(fenster, 0u) << "no game window appeared";
    // A few seconds of frames.
    WartePolls(300);
    ASSERT_TRUE(programm.LaeuftNoch());
    const sf::Image foto = Foto(anzeige.Anzeige(), fenster);
    EXPECT_GT(foto.getSize().x, 0u);
    foto.saveToFile(std::string(TAMERIX_BAU) + "/kinder_start.png");

    programm.Signal(SIGTERM);
    EXPECT_EQ(programm.WarteAufEnde(), 0);
    EXPECT_TRUE(std::filesystem::is_directory(daten / "FilmUndBild" / "Film"));
    const std::vector<uint8_t> fehler = LeseDatei(fehlerPfad.string());
    EXPECT_EQ(std::string(fehler.begin(), fehler.end()).find("OpenGL"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(daten / "kinder.log"));
}

TEST_F(ProgrammLauf, AbbruchDerStartfrageEndetMitZwei) {
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=x"}));
    const unsigned long frage = WarteAufFenster("Tamerix3");
    ASSERT_NE(frage, 0u) << "no confirmation box appeared";
    anzeige.Schliesse(frage);
    EXPECT_EQ(programm.WarteAufEnde(), 2);
    // Cancelled before the world: no folders made, no game window.
    EXPECT_FALSE(std::filesystem::exists(daten / "FilmUndBild" / "Film"));
}

// SIGTERM or SIGINT while the start-up question is open: as Cancel.
class ProgrammLaufSignal : public ProgrammLauf, public ::testing::WithParamInterface<int> {};

TEST_P(ProgrammLaufSignal, WaehrendDerStartfrageEndetMitZwei) {
    ASSERT_TRUE(programm.Starte(daten, {"/LvlName=x", "/Lang=en"}));
    const unsigned long frage = WarteAufFenster("Tamerix3");
    ASSERT_NE(frage, 0u) << "no confirmation box appeared";
    programm.Signal(GetParam());
    EXPECT_EQ(programm.WarteAufEnde(), 2);
    EXPECT_FALSE(std::filesystem::exists(daten / "FilmUndBild" / "Film"));
}

INSTANTIATE_TEST_SUITE_P(Signale, ProgrammLaufSignal, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGINT");
                         });

// Without a usable display: one line on standard error and exit code 1,
// not the window library's abort.
struct AnzeigeFall {
    const char* name;
    const char* anzeige;  // empty: DISPLAY unset
};

class OhneAnzeige : public DatenOrdnerTest, public ::testing::WithParamInterface<AnzeigeFall> {};

TEST_P(OhneAnzeige, EineZeileUndCodeEins) {
    int rohr[2];
    ASSERT_EQ(pipe(rohr), 0);
    FernProgramm programm(TAMERIX_KINDER);
    const bool gestartet = programm.Starte(ordner, {"/LvlName=x"}, {GetParam().anzeige, rohr[1]});
    close(rohr[1]);
    ASSERT_TRUE(gestartet);
    std::string fehler;
    char puffer[256];
    for (ssize_t n; (n = read(rohr[0], puffer, sizeof puffer)) > 0;)
        fehler.append(puffer, static_cast<std::size_t>(n));
    close(rohr[0]);
    EXPECT_EQ(programm.WarteAufEnde(), 1);
    EXPECT_EQ(fehler, "Tamerix3: no display \xE2\x80\x94 set DISPLAY or start it under xvfb-run\n");
}

INSTANTIATE_TEST_SUITE_P(Anzeigen, OhneAnzeige,
                         ::testing::Values(AnzeigeFall{"Ohne", ""}, AnzeigeFall{"Ungueltig", ":4711"}),
                         [](const ::testing::TestParamInfo<AnzeigeFall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

#endif
