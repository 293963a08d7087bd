#include "draw/CQDrawSfmlTexte.h"

#include <algorithm>
#include <optional>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Glyph.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include "base/CQString.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSfmlWindow.h"
#include "platform/Zeichensatz.h"

namespace {

// Pixels of the text of a size code without a font.
constexpr unsigned int kOhneSchriftPixel = 30;

// Number of a colour switch as the pixel font reads it: blanks, a sign,
// digits; its low 8 bits.
int SchalterNummer(const std::string& text, std::size_t ab, std::size_t bis) {
    std::size_t i = ab;
    while (i < bis && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negativ = false;
    if (i < bis && (text[i] == '+' || text[i] == '-'))
        negativ = text[i++] == '-';
    unsigned wert = 0;
    for (; i < bis && text[i] >= '0' && text[i] <= '9'; ++i)
        wert = (wert * 10u + static_cast<unsigned>(text[i] - '0')) & 0xFFu;
    if (negativ)
        wert = (0u - wert) & 0xFFu;
    return static_cast<int>(wert);
}

uint32_t Zeichen(char c) { return Cp1252ZuUnicode(static_cast<unsigned char>(c)); }

// The font at one pixel size, with the advances SFML's text takes for
// blanks and line breaks (regular style, no extra letter spacing).
struct Satz {
    Satz(const sf::Font& schrift, unsigned int pixel)
        : Schrift(schrift), Pixel(pixel), Leer(schrift.getGlyph(U' ', pixel, false).advance),
          Zeile(schrift.getLineSpacing(pixel)) {}
    const sf::Font& Schrift;
    unsigned int Pixel;
    float Leer;
    float Zeile;
};

// Where the next character of the line so far begins, in the text's own
// frame, moved as SFML finds a character's position: kerning, blanks, tabs
// as four blanks, a line break back to 0, the advance of every other
// character ('\r' included, unlike the layout).
struct Messer {
    explicit Messer(const Satz& satz) : satz(satz) {}
    void Weiter(const char* text, std::size_t laenge) {
        for (std::size_t k = 0; k < laenge; ++k) {
            const uint32_t c = Zeichen(text[k]);
            x += satz.Schrift.getKerning(vorher, c, satz.Pixel);
            vorher = c;
            switch (c) {
            case U' ':
                x += satz.Leer;
                break;
            case U'\t':
                x += satz.Leer * 4;
                break;
            case U'\n':
                x = 0.0f;
                break;
            default:
                x += satz.Schrift.getGlyph(c, satz.Pixel, false).advance;
                break;
            }
        }
    }
    Satz satz;
    float x = 0.0f;
    uint32_t vorher = 0;
};

}  // namespace

unsigned int TextPixelGroesse(int32_t groesse) {
    switch (groesse) {
    case 9:
        return 15;
    case 13:
        return 23;
    case 25:
        return 44;
    case 40:
        return 70;
    default:
        return 0;
    }
}

float TextSkalaX(int32_t groesse) {
    if (groesse == 9)
        return 0.89f;
    if (groesse == 13)
        return 0.787f;
    return 1.0f;
}

CQDrawSfmlTexte::~CQDrawSfmlTexte() = default;

bool CQDrawSfmlTexte::Text(const CQSfmlWindow* fenster, const CQString& text,
                           const CQPkt& position, int32_t groesse, const sf::Color& farbe) {
    return Text(fenster, fenster ? fenster->StapelSchrift : nullptr, text, position, groesse,
                farbe);
}

void CQDrawSfmlTexte::NeuesStueck(const sf::Font* schrift, const char* text, std::size_t laenge,
                                  float x, const CQPkt& position, int32_t groesse,
                                  const sf::Color& farbe) {
    unsigned int pixel = TextPixelGroesse(groesse);
    if (pixel == 0) {
        pixel = kOhneSchriftPixel;
        schrift = nullptr;
    }
    Eintrag e;
    e.Anfang = Zeichen_.size();
    e.Laenge = laenge;
    e.Ort = sf::Vector2f(x, static_cast<float>(position.y - pixel));
    e.Pixel = pixel;
    e.SkalaX = TextSkalaX(groesse);
    e.Farbe = farbe;
    e.MitSchrift = schrift != nullptr;
    Zeichen_.append(text, laenge);
    Stuecke_.push_back(e);
    if (!schrift)
        return;

    // The layout of SFML's text: the pen starts one pixel size below the
    // origin; every glyph is a quad of its bounds and texture rectangle,
    // both grown by a pixel, as two triangles. The text's transform (scale
    // in x, then the origin) is applied here.
    const Satz satz(*schrift, pixel);
    const std::size_t anfang = Ecken_.size();
    float gx = 0.0f;
    float gy = static_cast<float>(pixel);
    uint32_t vorher = 0;
    const auto ecke = [&](float lx, float ly, float u, float v) {
        Ecken_.emplace_back(sf::Vector2f(e.SkalaX * lx + e.Ort.x, ly + e.Ort.y), farbe,
                            sf::Vector2f(u, v));
    };
    for (std::size_t k = 0; k < laenge; ++k) {
        const uint32_t c = Zeichen(text[k]);
        if (c == U'\r')
            continue;
        gx += schrift->getKerning(vorher, c, pixel);
        vorher = c;
        if (c == U' ') {
            gx += satz.Leer;
            continue;
        }
        if (c == U'\t') {
            gx += satz.Leer * 4;
            continue;
        }
        if (c == U'\n') {
            gy += satz.Zeile;
            gx = 0.0f;
            continue;
        }
        const sf::Glyph& g = schrift->getGlyph(c, pixel, false);
        const float links = gx + (g.bounds.left - 1.0f);
        const float rechts = gx + (g.bounds.left + g.bounds.width + 1.0f);
        const float oben = gy + (g.bounds.top - 1.0f);
        const float unten = gy + (g.bounds.top + g.bounds.height + 1.0f);
        const float u1 = static_cast<float>(g.textureRect.left) - 1.0f;
        const float v1 = static_cast<float>(g.textureRect.top) - 1.0f;
        const float u2 = static_cast<float>(g.textureRect.left + g.textureRect.width) + 1.0f;
        const float v2 = static_cast<float>(g.textureRect.top + g.textureRect.height) + 1.0f;
        ecke(links, oben, u1, v1);
        ecke(rechts, oben, u2, v1);
        ecke(links, unten, u1, v2);
        ecke(links, unten, u1, v2);
        ecke(rechts, oben, u2, v1);
        ecke(rechts, unten, u2, v2);
        gx += g.advance;
    }

    // Texture coordinates are in pixels: a page that grows for a later
    // glyph keeps its old glyphs where they were, so they stay valid.
    const std::size_t anzahl = Ecken_.size() - anfang;
    if (anzahl == 0)
        return;
    const sf::Texture* seite = &schrift->getTexture(pixel);
    if (!Laeufe_.empty() && Laeufe_.back().Textur == seite)
        Laeufe_.back().Anzahl += anzahl;
    else
        Laeufe_.push_back(Lauf{seite, anfang, anzahl});
}

bool CQDrawSfmlTexte::Text(const CQPxlDrw* flaeche, const sf::Font* schrift, const CQString& text,
                           const CQPkt& position, int32_t groesse, const sf::Color& farbe) {
    if (text.GetLength() == 0)
        return false;
    const std::string& s = text.GibText();
    const float x0 = static_cast<float>(position.x);
    if (s.find("\f(") == std::string::npos) {
        NeuesStueck(schrift, s.data(), s.size(), x0, position, groesse, farbe);
        return true;
    }

    const std::size_t vorher = Stuecke_.size();
    const unsigned int pixel = TextPixelGroesse(groesse);
    const sf::Font* messSchrift = pixel != 0 ? schrift : nullptr;
    // A piece begins where its first character stands in the line of all
    // pieces so far; measured only with a font.
    std::optional<Messer> messer;
    if (messSchrift)
        messer.emplace(Satz(*messSchrift, pixel));
    const float skala = TextSkalaX(groesse);
    bool mitVorigem = false;
    sf::Color aktuell = farbe;
    std::size_t i = 0;
    while (i <= s.size()) {
        const std::size_t schalter = std::min(s.find('\f', i), s.size());
        if (schalter > i) {
            const float x = mitVorigem && messer ? skala * messer->x + x0 : x0;
            NeuesStueck(schrift, s.data() + i, schalter - i, x, position, groesse, aktuell);
            if (messer)
                messer->Weiter(s.data() + i, schalter - i);
            mitVorigem = true;
        }
        if (schalter >= s.size())
            break;
        // A switch: form feed, one character, the number, up to ")". Without
        // ")" the number runs to the end and nothing follows.
        const std::size_t zahl = schalter + 2;
        const std::size_t zu = zahl < s.size() ? s.find(')', zahl) : std::string::npos;
        const std::size_t ende = zu == std::string::npos ? s.size() : zu;
        const int n = zahl < s.size() ? SchalterNummer(s, zahl, ende) : 0;
        if (n < 4 || !flaeche) {
            // 1 to 3 are the transparent placeholders: back to the caller's colour.
            aktuell = farbe;
        } else {
            aktuell = flaeche->GibPalette()[n].Farbe;
        }
        if (zu == std::string::npos)
            break;
        i = zu + 1;
    }
    return Stuecke_.size() > vorher;
}

void CQDrawSfmlTexte::Zeichne(sf::RenderTarget* ziel) {
    if (ziel) {
        for (const Lauf& lauf : Laeufe_) {
            sf::RenderStates zustand = sf::RenderStates::Default;
            zustand.texture = lauf.Textur;
            ziel->draw(Ecken_.data() + lauf.Anfang, lauf.Anzahl, sf::Triangles, zustand);
        }
    }
    Leere();
}

void CQDrawSfmlTexte::Leere() {
    Zeichen_.clear();
    Stuecke_.clear();
    Ecken_.clear();
    Laeufe_.clear();
}

CQDrawSfmlTexte::Stueck CQDrawSfmlTexte::GibStueck(std::size_t i) const {
    Stueck s;
    if (i >= Stuecke_.size())
        return s;
    const Eintrag& e = Stuecke_[i];
    s.Text = std::string_view(Zeichen_).substr(e.Anfang, e.Laenge);
    s.Ort = e.Ort;
    s.Pixel = e.Pixel;
    s.SkalaX = e.SkalaX;
    s.Farbe = e.Farbe;
    s.MitSchrift = e.MitSchrift;
    return s;
}
