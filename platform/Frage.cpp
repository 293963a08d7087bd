/*
 * Asks the player an OK or cancel question in a window of its own and blocks until there is an
 * answer. Wrapping, layout and the reading of events are separate functions that need no open
 * window; CQFrageFenster::Bestaetige chains them: load a font, wrap the text, compute the layout,
 * open the window, refit to its real size, then loop over events and drawing. Only an explicit OK
 * yields true there; a missing display, a closed window or a request to quit all count as no.
 * GibFrage picks between that window and a replacement set through SetzeFrage.
 */
#include "platform/Frage.h"

#include <algorithm>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Event.hpp>

#include "platform/Bildschirm.h"
#include "platform/Dateien.h"
#include "platform/Signale.h"
#include "platform/Uhr.h"
#include "platform/Wandlung.h"
#include "platform/Zeichensatz.h"

namespace {

constexpr int Rand = 20;            // pixels around text and buttons
constexpr int KnopfBreite = 96;
constexpr int KnopfHoehe = 28;
constexpr int KnopfAbstand = 16;
constexpr int MinBreite = 300;
constexpr unsigned Schriftgroesse = 16;
constexpr int MaxTextBreite = 640;  // pixels; longer lines wrap
constexpr int BildschirmRand = 40;  // pixels kept free around the window
constexpr const char* Auslassung = "\x85";  // "…" in Windows-1252
constexpr double PauseMs = 15.0;    // between two looks at the window's events

// The game's own font first; the system's Liberation Sans when the data
// folder lacks it.
const char* const Schriften[] = {
    "./Fonts/arial.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
};

// Not owned; while null, GibFrage hands out the built-in window.
CQFrage* Eingesetzt = nullptr;

// Left and top edges belong to the button, right and bottom do not: at knopfX 46 and width 96, x
// from 46 to 141 hits.
bool InKnopf(int x, int y, int knopfX, const CQFrageMasse& m) {
    return x >= knopfX && x < knopfX + m.KnopfBreite && y >= m.KnopfY && y < m.KnopfY + m.KnopfHoehe;
}

void ZeichneKnopf(sf::RenderWindow& fenster, const sf::Font* schrift, int x, int y,
                  const CQFrageMasse& m, const char* beschriftung) {
    // SFML draws a positive outline outside the shape, so the rectangle is 2 pixels smaller and
    // starts 1 pixel further in. With its outline it covers exactly the area InKnopf tests.
    sf::RectangleShape knopf(sf::Vector2f(static_cast<float>(m.KnopfBreite - 2),
                                          static_cast<float>(m.KnopfHoehe - 2)));
    knopf.setPosition(static_cast<float>(x + 1), static_cast<float>(y + 1));
    knopf.setFillColor(sf::Color(225, 225, 225));
    knopf.setOutlineColor(sf::Color(120, 120, 120));
    knopf.setOutlineThickness(1.0f);
    fenster.draw(knopf);
    // Without a font the button stays blank but can still be clicked.
    if (!schrift) return;
    sf::Text text(beschriftung, *schrift, Schriftgroesse);
    text.setFillColor(sf::Color::Black);
    sf::FloatRect r = text.getLocalBounds();
    // The bounds of a text do not start at its origin; subtracting left and top centres the
    // visible glyphs.
    text.setPosition(static_cast<float>(x) + (static_cast<float>(m.KnopfBreite) - r.width) / 2.0f - r.left,
                     static_cast<float>(y) + (static_cast<float>(m.KnopfHoehe) - r.height) / 2.0f - r.top);
    fenster.draw(text);
}

}  // namespace

// A text of 200 by 40 gives a width of max(300, 240, 248) = 300 and a height of 20 + 40 + 20 + 28
// + 20 = 128. The buttons take 208 together, so OK starts at 46 and cancel at 158, both at y 80.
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

// Keeps the text position and button sizes, but centres the buttons anew and ties them to the
// bottom edge. At 400 by 200 OK moves to x 96 and both to y 152. The lower bounds of 0 keep OK's
// corner inside a very small window.
CQFrageMasse FrageLayoutFuer(const CQFrageMasse& masse, int breite, int hoehe) {
    CQFrageMasse m = masse;
    m.Breite = std::max(0, breite);
    m.Hoehe = std::max(0, hoehe);
    const int knoepfe = 2 * m.KnopfBreite + KnopfAbstand;
    m.OkX = std::max(0, (m.Breite - knoepfe) / 2);
    m.AbbruchX = m.OkX + m.KnopfBreite + KnopfAbstand;
    m.KnopfY = std::max(0, m.Hoehe - Rand - m.KnopfHoehe);
    return m;
}

// Widths come from the callback, so the wrapping knows nothing of fonts. If every character
// measured 1 and maxBreite were 7, "ab cdefg h" would overflow at "g", break at the blank and give
// "ab" and "cdefg h".
std::vector<std::string> FrageZeilen(const std::string& text, int maxBreite, int maxZeilen,
                                     const std::function<int(const std::string&)>& breite) {
    std::vector<std::string> zeilen;
    maxZeilen = std::max(1, maxZeilen);
    bool uebrig = false;
    std::string zeile;
    auto schliesse = [&]() {
        // A line beyond the limit is dropped and only noted in uebrig, which ends the loop and
        // later brings the ellipsis.
        if (static_cast<int>(zeilen.size()) < maxZeilen) zeilen.push_back(zeile);
        else uebrig = true;
        zeile.clear();
    };
    for (std::size_t i = 0; i < text.size() && !uebrig; ++i) {
        const char c = text[i];
        if (c == '\n') {
            schliesse();
            continue;
        }
        // An empty line takes any character, even one wider than the limit; otherwise an empty
        // line would be put before it.
        if (zeile.empty() || breite(zeile + c) <= maxBreite) {
            zeile += c;
            continue;
        }
        // Too wide: break at the last blank of the line, else here.
        const std::size_t blank = zeile.rfind(' ');
        // A blank that overflows is itself the break and is swallowed. A blank at index 0 is no
        // break point, as it would leave an empty line.
        if (c != ' ' && blank != std::string::npos && blank > 0) {
            std::string rest = zeile.substr(blank + 1);
            zeile.erase(blank);
            schliesse();
            zeile = rest + c;
        } else {
            schliesse();
            if (c != ' ') zeile += c;
        }
    }
    // Text ending in a newline gets no extra empty line, and empty text gives no lines at all.
    if (!uebrig && !zeile.empty()) schliesse();
    if (uebrig && !zeilen.empty()) {
        std::string& letzte = zeilen.back();
        while (!letzte.empty() && breite(letzte + Auslassung) > maxBreite) letzte.pop_back();
        letzte += Auslassung;
    }
    return zeilen;
}

// Other languages keep the captions CQFrageKnoepfe starts with; the OK caption is the same for
// all.
CQFrageKnoepfe FrageKnoepfe(const std::string& sprache) {
    CQFrageKnoepfe knoepfe;
    if (sprache == "en") knoepfe.Abbruch = "Cancel";
    else if (sprache == "fr") knoepfe.Abbruch = "Annuler";
    return knoepfe;
}

// Offen means keep waiting. The mouse counts on release of the left button, and only the place of
// the release matters.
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

bool CQFrageFenster::Bestaetige(const std::string& text, const std::string& titel,
                                const std::string& sprache) {
    // Cleared first, so that an early return leaves no measures or lines of a previous question.
    Masse = CQFrageMasse();
    Zeilen.clear();
    if (!BsIstBildschirmDa()) return false;

    // sf::Text keeps only a pointer to its font, so this must outlive the texts drawn in the loop
    // below.
    sf::Font schrift;
    bool mitSchrift = false;
    for (const char* datei : Schriften) {
        if (PfIstLesbareDatei(datei) && schrift.loadFromFile(datei)) {
            mitSchrift = true;
            break;
        }
    }
    const sf::Font* sp = mitSchrift ? &schrift : nullptr;

    int32_t bildBreite = 0;
    int32_t bildHoehe = 0;
    BsGibBildschirmGroesse(bildBreite, bildHoehe);

    // The text fits the screen: wrapped to a width, cut to a height.
    sf::Text zeilen;
    int textBreite = 0;
    int textHoehe = 0;
    if (sp) {
        int maxBreite = MaxTextBreite;
        int maxZeilen = 1000;
        // At least 1, because the line limit is divided by it.
        const int zeilenHoehe = std::max(1, PlattformGanz<int>(schrift.getLineSpacing(Schriftgroesse)));
        if (bildBreite > 0 && bildHoehe > 0) {
            // On a 600 pixel wide screen this gives 600 - 80 - 40 = 480; from 760 upwards
            // MaxTextBreite decides. The height leaves room for the margins and the button row.
            maxBreite = std::min(maxBreite, bildBreite - 2 * BildschirmRand - 2 * Rand);
            maxZeilen = (bildHoehe - 2 * BildschirmRand - 3 * Rand - KnopfHoehe) / zeilenHoehe;
        }
        sf::Text messer(sf::String(), schrift, Schriftgroesse);
        Zeilen = FrageZeilen(text, std::max(1, maxBreite), maxZeilen, [&messer](const std::string& zeile) {
            messer.setString(ZuSfString(zeile));
            const sf::FloatRect r = messer.getLocalBounds();
            return PlattformGanz<int>(r.left + r.width + 1.0f);
        });
        std::string gebrochen;
        for (std::size_t i = 0; i < Zeilen.size(); ++i) gebrochen += (i ? "\n" : "") + Zeilen[i];
        zeilen = sf::Text(ZuSfString(gebrochen), schrift, Schriftgroesse);
        zeilen.setFillColor(sf::Color::Black);
        sf::FloatRect r = zeilen.getLocalBounds();
        textBreite = PlattformGanz<int>(r.left + r.width + 1.0f);
        // The drawn bounds may miss lines without visible glyphs, so the line count sets a lower
        // limit.
        textHoehe = std::max(PlattformGanz<int>(r.top + r.height + 1.0f),
                             static_cast<int>(Zeilen.size()) * zeilenHoehe);
    }
    CQFrageMasse m = FrageLayout(textBreite, textHoehe);
    if (bildBreite > 0 && bildHoehe > 0) {
        // This shrinks only the window; the buttons are realigned by FrageLayoutFuer once the real
        // size is known.
        m.Breite = std::min(m.Breite, static_cast<int>(bildBreite));
        m.Hoehe = std::min(m.Hoehe, static_cast<int>(bildHoehe));
    }

    sf::RenderWindow fenster(sf::VideoMode(static_cast<unsigned>(m.Breite), static_cast<unsigned>(m.Hoehe)),
                             ZuSfString(titel), sf::Style::Titlebar | sf::Style::Close);
    if (!fenster.isOpen()) return false;
    if (bildBreite > 0 && bildHoehe > 0)
        fenster.setPosition(sf::Vector2i((bildBreite - m.Breite) / 2, (bildHoehe - m.Hoehe) / 2));
    fenster.setKeyRepeatEnabled(false);
    fenster.requestFocus();
    zeilen.setPosition(static_cast<float>(m.TextX), static_cast<float>(m.TextY));
    const CQFrageKnoepfe knoepfe = FrageKnoepfe(sprache);

    // The buttons follow the size the window really got.
    const sf::Vector2u echt = fenster.getSize();
    m = FrageLayoutFuer(m, static_cast<int>(echt.x), static_cast<int>(echt.y));
    Masse = m;

    while (fenster.isOpen()) {
        sf::Event ereignis;
        while (fenster.pollEvent(ereignis)) {
            if (ereignis.type == sf::Event::Resized) {
                m = FrageLayoutFuer(m, static_cast<int>(ereignis.size.width),
                                    static_cast<int>(ereignis.size.height));
                // SFML keeps the old view on a resize and would stretch the picture. One unit per
                // pixel keeps the drawn buttons where the mouse coordinates are tested.
                fenster.setView(sf::View(sf::FloatRect(0.0f, 0.0f, static_cast<float>(m.Breite),
                                                       static_cast<float>(m.Hoehe))));
                Masse = m;
                continue;
            }
            CQFrageAntwort antwort = FrageAntwort(ereignis, m);
            if (antwort != CQFrageAntwort::Offen) {
                fenster.close();
                return antwort == CQFrageAntwort::Ok;
            }
        }
        // Looked at once per pass, so a request to quit ends the question as a cancel.
        if (SgIstBeendenAngefordert()) break;
        fenster.clear(sf::Color(240, 240, 240));
        if (sp) fenster.draw(zeilen);
        ZeichneKnopf(fenster, sp, m.OkX, m.KnopfY, m, knoepfe.Ok);
        ZeichneKnopf(fenster, sp, m.AbbruchX, m.KnopfY, m, knoepfe.Abbruch);
        fenster.display();
        // Without this pause the loop would keep a processor core busy while waiting.
        UhrSchlafe(PauseMs);
    }
    fenster.close();
    return false;
}

// Opens no window: it records the call and returns the preset answer. The texts hold the latest
// call only, while Anzahl counts them all.
bool CQFrageFest::Bestaetige(const std::string& text, const std::string& titel,
                             const std::string& sprache) {
    ++Anzahl;
    LetzterText = text;
    LetzterTitel = titel;
    LetzteSprache = sprache;
    return Antwort;
}

CQFrage& GibFrage() {
    // Built on the first call and kept until the program ends, so the reference stays valid; its
    // window opens only in Bestaetige.
    static CQFrageFenster fenster;
    return Eingesetzt ? *Eingesetzt : fenster;
}

// The object must live as long as it is installed; null brings back the built-in window.
void SetzeFrage(CQFrage* frage) { Eingesetzt = frage; }
