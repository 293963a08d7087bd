// Screenshots and film frames from a real window.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>

#include "area/CQTamerixSpielFeld.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FensterWeltTest.h"

namespace fs = std::filesystem;

namespace {

class Bilder : public FensterWeltTest {
protected:
    void SetUp() override {
        FensterWeltTest::SetUp();
        if (IsSkipped()) return;
        fs::create_directories("FilmUndBild/Bild");
        fs::create_directories("FilmUndBild/Film");
    }
    // The names of the folder's files.
    static std::set<std::string> Dateien(const char* ordner) {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.insert(e.path().filename().string());
        return namen;
    }
    // A black window with a grey square, not yet shown.
    void MaleSchwarzMitQuadrat() {
        Fenster().clear(sf::Color::Black);
        sf::RectangleShape quadrat(sf::Vector2f(10.0f, 10.0f));
        quadrat.setPosition(5.0f, 5.0f);
        quadrat.setFillColor(sf::Color(128, 128, 128));
        Fenster().draw(quadrat);
    }
};

struct SchussFall {
    std::string name;
    uint32_t frame;
    std::set<std::string> dateien;
};

class BildSchuss : public Bilder, public ::testing::WithParamInterface<SchussFall> {};

}  // namespace

TEST_P(BildSchuss, ZweiBilderNachFrameZahl) {
    welt->lFrameZahl = GetParam().frame;
    welt->bBildschuss = true;
    welt->Zeichne();
    EXPECT_FALSE(welt->bBildschuss);
    EXPECT_EQ(Dateien("FilmUndBild/Bild"), GetParam().dateien);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BildSchuss,
    ::testing::Values(SchussFall{"Frame123", 123, {"Tamerix_000123_Fn.png", "Tamerix_000123_Fu.png"}},
                      SchussFall{"FrameNull", 0, {"Tamerix_Fn.png", "Tamerix_Fu.png"}}),
    [](const auto& i) { return i.param.name; });

// Only the first picture of a screenshot turns opaque black transparent.
TEST_F(Bilder, SchwarzNurImErstenBildDurchsichtig) {
    MaleSchwarzMitQuadrat();
    ASSERT_TRUE(welt->SchnappSchuss(1, 7, CQString("Bild")));
    ASSERT_TRUE(welt->SchnappSchuss(0, 7, CQString("Bild")));
    sf::Image fu, fn;
    ASSERT_TRUE(fu.loadFromFile("FilmUndBild/Bild/Tamerix_000007_Fu.png"));
    ASSERT_TRUE(fn.loadFromFile("FilmUndBild/Bild/Tamerix_000007_Fn.png"));
    ASSERT_EQ(fu.getSize(), fn.getSize());
    EXPECT_EQ(fn.getPixel(0, 0), sf::Color(0, 0, 0, 255));
    EXPECT_EQ(fu.getPixel(0, 0), sf::Color(0, 0, 0, 0));
    EXPECT_EQ(fn.getPixel(9, 9), sf::Color(128, 128, 128, 255));
    EXPECT_EQ(fu.getPixel(9, 9), sf::Color(128, 128, 128, 255));
}

// A film frame keeps its black, also when it is written as a PNG (the film
// switch off), where a lost opacity would show.
TEST_F(Bilder, FilmBildBehaeltSchwarz) {
    MaleSchwarzMitQuadrat();
    welt->bFilm = false;
    ASSERT_TRUE(welt->SchnappSchuss(1, 5, CQString("Film")));
    sf::Image bild;
    ASSERT_TRUE(bild.loadFromFile("FilmUndBild/Film/Tamerix_000005.png"));
    EXPECT_EQ(bild.getPixel(0, 0), sf::Color(0, 0, 0, 255));
    EXPECT_EQ(bild.getPixel(9, 9), sf::Color(128, 128, 128, 255));
}

TEST_F(Bilder, FehlenderOrdnerMeldetFehler) {
    EXPECT_FALSE(welt->SchnappSchuss(1, 1, CQString("Fehlt")));
    EXPECT_FALSE(fs::exists("FilmUndBild/Fehlt"));
}

// With a film step of 5 only the play-field frames 0, 5, 10 give pictures,
// named by the frames since the level start; a paused game films nothing.
TEST_F(Bilder, FilmJedesFuenfteFrameNichtInDerPause) {
    CQTamerixSpielFeld* feld = welt->HolSpielFeld();
    ASSERT_NE(feld, nullptr);
    welt->bFilm = true;
    welt->lFilmSchritt = 5;
    welt->bPause = false;
    for (uint32_t frame = 0; frame <= 12; ++frame) {
        feld->SetzFrameZahl(frame);
        welt->lFrameZahl = 100 + frame;
        welt->Zeichne();
    }
    EXPECT_EQ(Dateien("FilmUndBild/Film"),
              (std::set<std::string>{"Tamerix_000100.jpg", "Tamerix_000105.jpg", "Tamerix_000110.jpg"}));
    EXPECT_EQ(welt->lFilmRest, 100000 - 3);

    welt->bPause = true;
    feld->SetzFrameZahl(15);
    welt->lFrameZahl = 115;
    welt->Zeichne();
    EXPECT_EQ(Dateien("FilmUndBild/Film").size(), 3u);
}
