/*
 * Tests the yes/no question box in two layers. Layout, line breaking, button texts and the answer
 * to a single event are plain functions, checked without a window; after that CQFrageFenster is
 * really opened. FrageLayout works out the wished measures from the size of the text,
 * FrageLayoutFuer fits the buttons to the size the window got, and FrageAntwort compares clicks
 * with such measures. SetzeFrage puts a fixed answer in place of the window for code that asks
 * through GibFrage.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "platform/Frage.h"
#include "platform/Signale.h"
#include "platform/Zeichensatz.h"
#include "tests/common/FensterTest.h"

namespace {

sf::Event Taste(sf::Keyboard::Key code) {
    sf::Event e;
    e.type = sf::Event::KeyPressed;
    // A new sf::Event leaves its data unset, so the modifier flags are zeroed before the key goes
    // in.
    e.key = {};
    e.key.code = code;
    return e;
}

// The defaults are the click that counts, the release of the left button; the cases change one of
// them to show that other clicks leave the box open.
sf::Event Klick(int x, int y, sf::Mouse::Button knopf = sf::Mouse::Left,
                sf::Event::EventType art = sf::Event::MouseButtonReleased) {
    sf::Event e;
    e.type = art;
    e.mouseButton.button = knopf;
    e.mouseButton.x = x;
    e.mouseButton.y = y;
    return e;
}

sf::Event Zu() {
    sf::Event e;
    e.type = sf::Event::Closed;
    return e;
}

}  // namespace

TEST(Frage, LayoutLegtKnoepfeUnterDenText) {
    const CQFrageMasse klein = FrageLayout(0, 0);
    EXPECT_EQ(klein.Breite, 300);  // the least width
    EXPECT_EQ(klein.OkX + klein.KnopfBreite + 16, klein.AbbruchX);
    EXPECT_EQ(klein.OkX, klein.Breite - klein.AbbruchX - klein.KnopfBreite);  // centred

    // A margin of 20 on each side makes 540 of the 500, which is above the least width. The text
    // also has 20 above and below, so the buttons begin at 100.
    const CQFrageMasse gross = FrageLayout(500, 60);
    EXPECT_EQ(gross.Breite, 540);
    EXPECT_EQ(gross.KnopfY, 20 + 60 + 20);
    EXPECT_EQ(gross.Hoehe, gross.KnopfY + gross.KnopfHoehe + 20);
}

TEST(Frage, AntwortAufEreignisse) {
    const CQFrageMasse m = FrageLayout(200, 40);
    const int okMitte = m.OkX + m.KnopfBreite / 2;
    const int abbruchMitte = m.AbbruchX + m.KnopfBreite / 2;
    const int y = m.KnopfY + m.KnopfHoehe / 2;
    struct Fall {
        const char* name;
        sf::Event ereignis;
        CQFrageAntwort antwort;
    };
    // A button owns its left and top edge but not its right and bottom one: a click at OkX hits,
    // one at OkX + KnopfBreite misses. Offen means that the box goes on waiting.
    const Fall faelle[] = {
        {"Return", Taste(sf::Keyboard::Return), CQFrageAntwort::Ok},
        {"Escape", Taste(sf::Keyboard::Escape), CQFrageAntwort::Abbruch},
        {"andere Taste", Taste(sf::Keyboard::A), CQFrageAntwort::Offen},
        {"Fenster zu", Zu(), CQFrageAntwort::Abbruch},
        {"Klick auf OK", Klick(okMitte, y), CQFrageAntwort::Ok},
        {"Klick auf Abbrechen", Klick(abbruchMitte, y), CQFrageAntwort::Abbruch},
        {"linke obere Ecke von OK", Klick(m.OkX, m.KnopfY), CQFrageAntwort::Ok},
        {"knapp rechts neben OK", Klick(m.OkX + m.KnopfBreite, y), CQFrageAntwort::Offen},
        {"knapp unter Abbrechen", Klick(abbruchMitte, m.KnopfY + m.KnopfHoehe), CQFrageAntwort::Offen},
        {"Klick auf den Text", Klick(30, 30), CQFrageAntwort::Offen},
        {"rechter Knopf", Klick(okMitte, y, sf::Mouse::Right), CQFrageAntwort::Offen},
        {"erst beim Loslassen", Klick(okMitte, y, sf::Mouse::Left, sf::Event::MouseButtonPressed),
         CQFrageAntwort::Offen},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(FrageAntwort(f.ereignis, m), f.antwort);
    }
}

TEST(Frage, EingesetzteAntwortStattDesFensters) {
    CQFrageFest nein(false);
    SetzeFrage(&nein);
    // CQFrageFest gives its fixed answer at once and keeps the count and the last text, title and
    // language, so a test can see what was asked.
    EXPECT_FALSE(GibFrage().Bestaetige("LevelName= x", "Tamerix3", "en"));
    EXPECT_EQ(nein.Anzahl, 1);
    EXPECT_EQ(nein.LetzterText, "LevelName= x");
    EXPECT_EQ(nein.LetzterTitel, "Tamerix3");
    EXPECT_EQ(nein.LetzteSprache, "en");

    CQFrageFest ja(true);
    SetzeFrage(&ja);
    EXPECT_TRUE(GibFrage().Bestaetige("", "Tamerix3", "de"));
    // SetzeFrage holds a pointer to a local object, so it has to be taken back before ja goes out
    // of scope. Null brings back the real window, as the cast confirms.
    SetzeFrage(nullptr);
    EXPECT_NE(dynamic_cast<CQFrageFenster*>(&GibFrage()), nullptr);
}

class FrageFenster : public FensterTest {
protected:
    // The request to end outlives the test that made it; left standing, it would cancel the next
    // box opened in the same process.
    void TearDown() override {
        SgSetzeBeendenZurueck();
        FensterTest::TearDown();
    }
};

TEST_F(FrageFenster, BeendenAnforderungIstAbbruch) {
    // The box opens, draws once and sees that the process is to end.
    ASSERT_TRUE(LegeSchriftenAn());
    // Must come before Bestaetige, which would otherwise wait for a key or click that nobody gives
    // here.
    SgFordereBeendenAn();
    CQFrageFenster frage;
    EXPECT_FALSE(frage.Bestaetige("LevelName= TamerixLevel_3\nSprache= de", "Tamerix3", "de"));
}

// A level name of 3000 characters: the text wraps (and is cut) inside the
// window, which fits the screen, and both buttons lie inside the window
// below the text.
TEST_F(FrageFenster, LangerNameLaesstDieKnoepfeImFenster) {
    ASSERT_TRUE(LegeSchriftenAn());
    SgFordereBeendenAn();
    CQFrageFenster frage;
    const std::string text = "LevelName= " + std::string(3000, 'W') + "\nSprache= fr";
    EXPECT_FALSE(frage.Bestaetige(text, "Tamerix3", "fr"));

    // Measures and lines can still be read after the box has closed, so the layout is checked
    // without holding it open.
    const CQFrageMasse& m = frage.GibMasse();
    const sf::VideoMode bildschirm = sf::VideoMode::getDesktopMode();
    EXPECT_GT(m.Breite, 0);
    EXPECT_LE(m.Breite, static_cast<int>(bildschirm.width));
    EXPECT_LE(m.Hoehe, static_cast<int>(bildschirm.height));
    EXPECT_GE(m.OkX, 0);
    EXPECT_LT(m.OkX + m.KnopfBreite, m.AbbruchX);
    EXPECT_LE(m.AbbruchX + m.KnopfBreite, m.Breite);
    EXPECT_LE(m.KnopfY + m.KnopfHoehe, m.Hoehe);

    const std::vector<std::string>& zeilen = frage.GibZeilen();
    ASSERT_GT(zeilen.size(), 1u);
    // The name does not fit beside the label: wrapped at the blank.
    EXPECT_EQ(zeilen.front(), "LevelName=");
    // The name itself has no blank and is broken wherever the width runs out, so the second line
    // starts with its first letters.
    EXPECT_EQ(zeilen[1].rfind("WWW", 0), 0u);
    sf::Font schrift;
    ASSERT_TRUE(schrift.loadFromFile("Fonts/arial.ttf"));
    // The lines are measured afresh instead of relying on the box's own numbers: each must end
    // inside the window, and all together must end above the buttons.
    sf::Text messer(sf::String(), schrift, 16);
    for (const std::string& zeile : zeilen) {
        messer.setString(ZuSfString(zeile));
        EXPECT_LE(m.TextX + messer.getLocalBounds().width, m.Breite) << zeile;
    }
    EXPECT_LE(m.TextY + static_cast<int>(zeilen.size() * schrift.getLineSpacing(16)), m.KnopfY);
}

// The buttons follow the window's real size, whatever the text asked for.
struct GroessenFall {
    // Becomes part of the test's name, where gtest takes letters and digits but no blanks.
    const char* name;
    int breite, hoehe;
};

class FrageGroesse : public ::testing::TestWithParam<GroessenFall> {};

TEST_P(FrageGroesse, KnoepfeUntenInDerMitte) {
    // The wish is larger than each of the real sizes, so a position carried over from it would
    // show.
    const CQFrageMasse gewuenscht = FrageLayout(5000, 2000);
    const CQFrageMasse m = FrageLayoutFuer(gewuenscht, GetParam().breite, GetParam().hoehe);
    EXPECT_EQ(m.Breite, GetParam().breite);
    EXPECT_EQ(m.Hoehe, GetParam().hoehe);
    EXPECT_EQ(m.OkX, (GetParam().breite - 2 * m.KnopfBreite - 16) / 2);
    EXPECT_EQ(m.AbbruchX, m.OkX + m.KnopfBreite + 16);
    // At a width of 641 an odd number of pixels is left over; the integer division drops half a
    // pixel on the left, so the right margin may be 1 wider.
    EXPECT_NEAR(GetParam().breite - m.AbbruchX - m.KnopfBreite, m.OkX, 1);
    EXPECT_EQ(m.KnopfY + m.KnopfHoehe + 20, GetParam().hoehe);
}

INSTANTIATE_TEST_SUITE_P(Fenster, FrageGroesse,
                         ::testing::Values(GroessenFall{"Schmal", 300, 120}, GroessenFall{"Breit", 1280, 1024},
                                           GroessenFall{"Ungerade", 641, 333}),
                         [](const ::testing::TestParamInfo<GroessenFall>& info) {
                             return std::string(info.param.name);
                         });

TEST(FrageGroesse, ZuKleinBleibtImFenster) {
    // Too small for both buttons and their margins: the positions stop at 0 instead of turning
    // negative, so OK still begins inside the window.
    const CQFrageMasse m = FrageLayoutFuer(FrageLayout(0, 0), 100, 30);
    EXPECT_EQ(m.OkX, 0);
    EXPECT_EQ(m.KnopfY, 0);
}

// Ten pixels a character.
int Zehn(const std::string& zeile) { return 10 * static_cast<int>(zeile.size()); }

struct ZeilenFall {
    const char* name;
    std::string text;
    int maxZeilen;
    std::vector<std::string> zeilen;
};

class FrageZeilenbruch : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(FrageZeilenbruch, BrichtUndKuerzt) {
    // At ten pixels a character, 50 pixels hold five. A break at a blank swallows the blank, and a
    // longer word is cut at the fifth character. When maxZeilen cuts text off, the last line ends
    // in \x85: in a full line it replaces the last character, fghij becoming fghi\x85, while the
    // short b just gets it added. An empty text gives no line at all, not one empty line.
    EXPECT_EQ(FrageZeilen(GetParam().text, 50, GetParam().maxZeilen, Zehn), GetParam().zeilen);
}

INSTANTIATE_TEST_SUITE_P(
    Texte, FrageZeilenbruch,
    ::testing::Values(
        ZeilenFall{"Leer", "", 5, {}},
        ZeilenFall{"Passt", "abcde", 5, {"abcde"}},
        ZeilenFall{"Zeilenwechsel", "ab\ncd", 5, {"ab", "cd"}},
        ZeilenFall{"OhneBlank", "abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        ZeilenFall{"AmBlank", "ab cdefg", 5, {"ab", "cdefg"}},
        ZeilenFall{"BlankAmBruch", "abcde fg", 5, {"abcde", "fg"}},
        ZeilenFall{"Gekuerzt", "abcdefghijklmno", 2, {"abcde", "fghi\x85"}},
        ZeilenFall{"GekuerztNachZeilen", "a\nb\nc", 2, {"a", "b\x85"}}),
    [](const ::testing::TestParamInfo<ZeilenFall>& info) { return std::string(info.param.name); });

// An unknown language such as xx falls back to the German text.
struct KnopfFall {
    const char* sprache;
    const char* abbruch;
};

class FrageKnopfText : public ::testing::TestWithParam<KnopfFall> {};

TEST_P(FrageKnopfText, SprichtDieSprache) {
    const CQFrageKnoepfe k = FrageKnoepfe(GetParam().sprache);
    EXPECT_STREQ(k.Ok, "OK");
    EXPECT_STREQ(k.Abbruch, GetParam().abbruch);
}

INSTANTIATE_TEST_SUITE_P(Sprachen, FrageKnopfText,
                         ::testing::Values(KnopfFall{"de", "Abbrechen"}, KnopfFall{"en", "Cancel"},
                                           KnopfFall{"fr", "Annuler"}, KnopfFall{"xx", "Abbrechen"}),
                         [](const ::testing::TestParamInfo<KnopfFall>& info) {
                             return std::string(info.param.sprache);
                         });
