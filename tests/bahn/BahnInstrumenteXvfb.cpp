// The player's instrument row of the real level-game program, on level 10,
// stands whole inside the window: its frame runs down to its bottom edge
// inside the window and nothing of its instruments shows below that edge.
// Once on the tests' screen in full screen, once in the smallest window the
// game makes: the 4:3 film window (/FilmAb=0) on an 800 x 600 screen, the
// smallest standard size of the window rules, on an X server of its own.
// The pictures go to the build folder's picture folder.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "tests/common/FernFoto.h"
#include "tests/common/ProgrammFernsteuerung.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

namespace {

// Level 10's craft has a weapon bay and neither rockets nor probes: a row
// 402 pixels wide, its frame one pixel left of and above the origin, 69 high,
// the origin 72 pixels above the window's bottom edge.
constexpr int32_t kBreite = 402;
constexpr int32_t kHoehe = 69;
constexpr int32_t kAbstandUnten = 72;
// A colour that fills at least this many pixels of the frame is one of the
// row's own, unless it is a grey: the field's body labels below the row are
// white. Below the frame a few star pixels may match by chance; a cut-off
// instrument leaves hundreds.
constexpr int32_t kEigeneFarbe = 40;
constexpr int32_t kZufallsPixel = 20;

bool Schwarz(const sf::Color& c) { return c.r + c.g + c.b < 40; }
bool Grau(const sf::Color& c) { return c.r == c.g && c.g == c.b; }

// What the row's place on a picture shows.
struct Zeile {
    int32_t links = 0, oben = 0;      // the frame's top-left corner
    bool randGanz = false;            // the frame's left edge runs down to its last row
    int32_t unterDerZeile = 0;        // pixels of the row's colours below its frame
    int32_t streifen = 0;             // pixels between the frame and the window's edge
};

Zeile Pruefe(const sf::Image& bild) {
    Zeile z;
    const auto w = static_cast<int32_t>(bild.getSize().x);
    const auto h = static_cast<int32_t>(bild.getSize().y);
    z.links = (w - kBreite) / 2 - 1;
    z.oben = h - kAbstandUnten - 1;
    auto farbe = [&](int32_t x, int32_t y) {
        return bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    };
    const sf::Color rand = farbe(z.links, z.oben);
    z.randGanz = !Schwarz(rand);
    for (int32_t y = z.oben; y < z.oben + kHoehe && z.randGanz; ++y)
        z.randGanz = farbe(z.links, y) == rand;

    std::map<uint32_t, int32_t> anzahl;
    for (int32_t y = z.oben; y < z.oben + kHoehe; ++y)
        for (int32_t x = z.links; x < z.links + kBreite; ++x) ++anzahl[farbe(x, y).toInteger()];
    std::set<uint32_t> eigene;
    for (const auto& [c, n] : anzahl)
        if (n >= kEigeneFarbe && !Schwarz(sf::Color(c)) && !Grau(sf::Color(c))) eigene.insert(c);
    for (int32_t y = z.oben + kHoehe; y < h; ++y)
        for (int32_t x = z.links; x < z.links + kBreite; ++x) {
            ++z.streifen;
            if (eigene.count(farbe(x, y).toInteger())) ++z.unterDerZeile;
        }
    return z;
}

// An X server of the test's own with a screen of the given size; it goes
// with the test process.
class EigeneAnzeige {
public:
    explicit EigeneAnzeige(const char* bildschirm) {
        std::string fehler;
        name = StarteXvfb(bildschirm, pid, fehler);
    }
    ~EigeneAnzeige() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    EigeneAnzeige(const EigeneAnzeige&) = delete;
    EigeneAnzeige& operator=(const EigeneAnzeige&) = delete;

    std::string name;  // ":N" once the server runs

private:
    pid_t pid = -1;
};

class BahnInstrumente : public FernProgrammTest {
protected:
    BahnInstrumente() : FernProgrammTest(TAMERIX_BAHN, TAMERIX_QUELLEN, TAMERIX_BAU) {}

    // Level 10 started and its task dialog closed; the row's place checked
    // on a picture of the window, which goes to the picture folder.
    void PruefeLevel10(FernAnzeige& anzeige, const std::vector<std::string>& schalter, const char* titel,
                       const char* bildName, const char* bildschirm) {
        std::vector<std::string> argumente{"/LvlName=TamerixLevel_10"};
        argumente.insert(argumente.end(), schalter.begin(), schalter.end());
        ASSERT_TRUE(programm.Starte(daten, argumente, StartArt{bildschirm}));
        const unsigned long frage = anzeige.WarteAufFenster(programm, "bahn", "Tamerix3");
        ASSERT_NE(frage, 0u) << "no confirmation box appeared";
        anzeige.Tippe(frage, XK_Return);
        const unsigned long fenster = anzeige.WarteAufFenster(programm, "bahn", titel);
        ASSERT_NE(fenster, 0u) << "no game window appeared";
        WartePolls(100);
        anzeige.Tippe(fenster, XK_Return);
        WartePolls(50);
        const sf::Image bild = Foto(anzeige, fenster);
        ASSERT_GT(bild.getSize().x, static_cast<unsigned>(kBreite));
        EXPECT_TRUE(LegeFotoAb(bild, TAMERIX_BAU, bildName));

        const Zeile z = Pruefe(bild);
        EXPECT_TRUE(z.randGanz) << "the frame's left edge at x " << z.links << " from y " << z.oben
                                << " does not run down its " << kHoehe << " rows";
        EXPECT_GT(z.streifen, 0) << "no rows left below the frame";
        EXPECT_LT(z.unterDerZeile, kZufallsPixel) << "of " << z.streifen << " pixels below the frame, " << z.unterDerZeile
                                      << " show the row's colours";
        EXPECT_TRUE(programm.LaeuftNoch());
        programm.Beende();
    }
};

TEST_F(BahnInstrumente, ZeileStehtGanzImVollBild) {
    PruefeLevel10(x, {}, "Tamerix", "instrumente_level10_vollbild", nullptr);
}

TEST_F(BahnInstrumente, ZeileStehtGanzImKleinstenFenster) {
    EigeneAnzeige klein("800x600x24");
    ASSERT_FALSE(klein.name.empty()) << "Xvfb did not start";
    // The remote control opens the display that DISPLAY names.
    const char* vorher = std::getenv("DISPLAY");
    const std::string alt = vorher ? vorher : "";
    setenv("DISPLAY", klein.name.c_str(), 1);
    auto anzeige = std::make_unique<FernAnzeige>();
    if (vorher) setenv("DISPLAY", alt.c_str(), 1);
    else unsetenv("DISPLAY");
    ASSERT_TRUE(anzeige->HatXTest());
    // The film window is borderless: its title is "None".
    PruefeLevel10(*anzeige, {"/FilmAb=0"}, "None", "instrumente_level10_kleinstes_fenster", klein.name.c_str());
}

}  // namespace
