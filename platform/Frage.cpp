#include "platform/Frage.h"

#include <algorithm>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Window/Event.hpp>

#include "platform/Bildschirm.h"
#include "platform/Dateien.h"
#include "platform/Signale.h"
#include "platform/Uhr.h"
#include "platform/Zeichensatz.h"

namespace {

constexpr int Rand = 20;            // pixels around text and buttons
constexpr int KnopfBreite = 96;
constexpr int KnopfHoehe = 28;
constexpr int KnopfAbstand = 16;
constexpr int MinBreite = 300;
constexpr unsigned Schriftgroesse = 16;
constexpr double PauseMs = 15.0;    // between two looks at the window's events

// The game's own font first; the system's Liberation Sans when the data
// folder lacks it.
const char* const Schriften[] = {
    "./Fonts/arial.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
};

CQFrage* Eingesetzt = nullptr;

bool InKnopf(int x, int y, int knopfX, const CQFrageMasse& m) {
    return x >= knopfX && x < knopfX + m.KnopfBreite && y >= m.KnopfY && y < m.KnopfY + m.KnopfHoehe;
}

void ZeichneKnopf(sf::RenderWindow& fenster, const sf::Font* schrift, int x, int y,
                  const CQFrageMasse& m, const char* beschriftung) {
    sf::RectangleShape knopf(sf::Vector2f(static_cast<float>(m.KnopfBreite - 2),
                                          static_cast<float>(m.KnopfHoehe - 2)));
    knopf.setPosition(static_cast<float>(x + 1), static_cast<float>(y + 1));
    knopf.setFillColor(sf::Color(225, 225, 225));
    knopf.setOutlineColor(sf::Color(120, 120, 120));
    knopf.setOutlineThickness(1.0f);
    fenster.draw(knopf);
    if (!schrift) return;
    sf::Text text(beschriftung, *schrift, Schriftgroesse);
    text.setFillColor(sf::Color::Black);
    sf::FloatRect r = text.getLocalBounds();
    text.setPosition(static_cast<float>(x) + (static_cast<float>(m.KnopfBreite) - r.width) / 2.0f - r.left,
                     static_cast<float>(y) + (static_cast<float>(m.KnopfHoehe) - r.height) / 2.0f - r.top);
    fenster.draw(text);
}

}  // namespace

CQFrageMasse FrageLayout(int textBreite, int textHoehe) {
    CQFrageMasse m;
    textBreite = std::max(0, textBreite);
    textHoehe = std::max(0, textHoehe);
    int knoepfe = 2 * KnopfBreite + KnopfAbstand;
    m.Breite = std::max({MinBreite, textBreite + 2 * Rand, knoepfe + 2 * Rand});
    m.Hoehe = Rand + textHoehe + Rand + KnopfHoehe + Rand;
    m.TextX = Rand;
    m.TextY = Rand;
    m.KnopfBreite = KnopfBreite;
    m.KnopfHoehe = KnopfHoehe;
    m.OkX = (m.Breite - knoepfe) / 2;
    m.AbbruchX = m.OkX + KnopfBreite + KnopfAbstand;
    m.KnopfY = Rand + textHoehe + Rand;
    return m;
}

CQFrageAntwort FrageAntwort(const sf::Event& ereignis, const CQFrageMasse& masse) {
    switch (ereignis.type) {
    case sf::Event::Closed:
        return CQFrageAntwort::Abbruch;
    case sf::Event::KeyPressed:
        if (ereignis.key.code == sf::Keyboard::Return) return CQFrageAntwort::Ok;
        if (ereignis.key.code == sf::Keyboard::Escape) return CQFrageAntwort::Abbruch;
        return CQFrageAntwort::Offen;
    case sf::Event::MouseButtonReleased: {
        if (ereignis.mouseButton.button != sf::Mouse::Left) return CQFrageAntwort::Offen;
        int x = ereignis.mouseButton.x;
        int y = ereignis.mouseButton.y;
        if (InKnopf(x, y, masse.OkX, masse)) return CQFrageAntwort::Ok;
        if (InKnopf(x, y, masse.AbbruchX, masse)) return CQFrageAntwort::Abbruch;
        return CQFrageAntwort::Offen;
    }
    default:
        return CQFrageAntwort::Offen;
    }
}

bool CQFrageFenster::Bestaetige(const std::string& text, const std::string& titel) {
    if (!BsIstBildschirmDa()) return false;

    sf::Font schrift;
    bool mitSchrift = false;
    for (const char* datei : Schriften) {
        if (PfIstLesbareDatei(datei) && schrift.loadFromFile(datei)) {
            mitSchrift = true;
            break;
        }
    }
    const sf::Font* sp = mitSchrift ? &schrift : nullptr;

    sf::Text zeilen;
    int textBreite = 0;
    int textHoehe = 0;
    if (sp) {
        zeilen = sf::Text(ZuSfString(text), schrift, Schriftgroesse);
        zeilen.setFillColor(sf::Color::Black);
        sf::FloatRect r = zeilen.getLocalBounds();
        textBreite = static_cast<int>(r.left + r.width + 1.0f);
        textHoehe = static_cast<int>(r.top + r.height + 1.0f);
        // Room for a very long text is capped by the screen below.
    }
    CQFrageMasse m = FrageLayout(textBreite, textHoehe);

    int32_t bildBreite = 0;
    int32_t bildHoehe = 0;
    BsGibBildschirmGroesse(bildBreite, bildHoehe);
    if (bildBreite > 0 && bildHoehe > 0) {
        m.Breite = std::min(m.Breite, static_cast<int>(bildBreite));
        m.Hoehe = std::min(m.Hoehe, static_cast<int>(bildHoehe));
        m.KnopfY = std::min(m.KnopfY, m.Hoehe - m.KnopfHoehe - Rand / 2);
    }

    sf::RenderWindow fenster(sf::VideoMode(static_cast<unsigned>(m.Breite), static_cast<unsigned>(m.Hoehe)),
                             ZuSfString(titel), sf::Style::Titlebar | sf::Style::Close);
    if (!fenster.isOpen()) return false;
    if (bildBreite > 0 && bildHoehe > 0)
        fenster.setPosition(sf::Vector2i((bildBreite - m.Breite) / 2, (bildHoehe - m.Hoehe) / 2));
    fenster.setKeyRepeatEnabled(false);
    fenster.requestFocus();
    zeilen.setPosition(static_cast<float>(m.TextX), static_cast<float>(m.TextY));

    while (fenster.isOpen()) {
        sf::Event ereignis;
        while (fenster.pollEvent(ereignis)) {
            CQFrageAntwort antwort = FrageAntwort(ereignis, m);
            if (antwort != CQFrageAntwort::Offen) {
                fenster.close();
                return antwort == CQFrageAntwort::Ok;
            }
        }
        if (SgIstBeendenAngefordert()) break;
        fenster.clear(sf::Color(240, 240, 240));
        if (sp) fenster.draw(zeilen);
        ZeichneKnopf(fenster, sp, m.OkX, m.KnopfY, m, "OK");
        ZeichneKnopf(fenster, sp, m.AbbruchX, m.KnopfY, m, "Abbrechen");
        fenster.display();
        UhrSchlafe(PauseMs);
    }
    fenster.close();
    return false;
}

bool CQFrageFest::Bestaetige(const std::string& text, const std::string& titel) {
    ++Anzahl;
    LetzterText = text;
    LetzterTitel = titel;
    return Antwort;
}

CQFrage& GibFrage() {
    static CQFrageFenster fenster;
    return Eingesetzt ? *Eingesetzt : fenster;
}

void SetzeFrage(CQFrage* frage) { Eingesetzt = frage; }
