#include <gtest/gtest.h>

#include <string>

#include <SFML/Window/Event.hpp>

#include "platform/Frage.h"
#include "platform/Signale.h"
#include "tests/common/FensterTest.h"

namespace {

sf::Event Taste(sf::Keyboard::Key code) {
    sf::Event e;
    e.type = sf::Event::KeyPressed;
    e.key = {};
    e.key.code = code;
    return e;
}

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
    EXPECT_FALSE(GibFrage().Bestaetige("LevelName= x", "Tamerix3"));
    EXPECT_EQ(nein.Anzahl, 1);
    EXPECT_EQ(nein.LetzterText, "LevelName= x");
    EXPECT_EQ(nein.LetzterTitel, "Tamerix3");

    CQFrageFest ja(true);
    SetzeFrage(&ja);
    EXPECT_TRUE(GibFrage().Bestaetige("", "Tamerix3"));
    SetzeFrage(nullptr);
    EXPECT_NE(dynamic_cast<CQFrageFenster*>(&GibFrage()), nullptr);
}

class FrageFenster : public FensterTest {
protected:
    void TearDown() override {
        SgSetzeBeendenZurueck();
        FensterTest::TearDown();
    }
};

TEST_F(FrageFenster, BeendenAnforderungIstAbbruch) {
    // The box opens, draws once and sees that the process is to end.
    ASSERT_TRUE(LegeSchriftenAn());
    SgFordereBeendenAn();
    CQFrageFenster frage;
    EXPECT_FALSE(frage.Bestaetige("LevelName= TamerixLevel_3\nSprache= de", "Tamerix3"));
}
