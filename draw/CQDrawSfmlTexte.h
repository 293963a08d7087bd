#pragma once
// Texts of one frame in the window's batch font. Every piece is laid out
// glyph by glyph as SFML's text lays out a regular text, and its quads go
// into one vertex list of the frame; pieces that share the font's page
// texture (one page per pixel size) are drawn with one call. Colour switches
// "\f(n)" split a text into pieces: n = 4..255 (modulo 256) takes palette
// entry n, 0 to 3 return to the caller's colour; a switch without ")" ends
// the text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/Vector2.hpp>

#include "base/CQPunkt.h"

namespace sf {
class Font;
class RenderTarget;
class Texture;
}  // namespace sf

class CQPxlDrw;
class CQSfmlWindow;
class CQString;

// Pixel size of a size code: 9, 13, 25 and 40 give 15, 23, 44 and 70; any
// other code gives 0 (a text of 30 pixels without a font).
unsigned int TextPixelGroesse(int32_t groesse);
// Horizontal scale of a size code: 0.89 for 9, 0.787 for 13, else 1.
float TextSkalaX(int32_t groesse);

class CQDrawSfmlTexte {
public:
    CQDrawSfmlTexte() = default;
    ~CQDrawSfmlTexte();
    CQDrawSfmlTexte(const CQDrawSfmlTexte&) = delete;
    CQDrawSfmlTexte& operator=(const CQDrawSfmlTexte&) = delete;

    // The baseline lies at position.y. False for an empty text or when
    // nothing was added.
    bool Text(const CQSfmlWindow* fenster, const CQString& text, const CQPkt& position,
              int32_t groesse, const sf::Color& farbe);
    // The same with palette and font given apart (the font may be absent:
    // the pieces are kept but draw nothing).
    bool Text(const CQPxlDrw* flaeche, const sf::Font* schrift, const CQString& text,
              const CQPkt& position, int32_t groesse, const sf::Color& farbe);

    // Draws the runs in order, then empties the batch; without a target it
    // is emptied undrawn. The storage stays for the next frame.
    void Zeichne(sf::RenderTarget* ziel);
    void Leere();

    // A piece as it was made (tests, diagnostics).
    struct Stueck {
        std::string_view Text;  // Windows-1252 bytes without switches; valid until emptied
        sf::Vector2f Ort;       // the text's origin: x, baseline - pixel size
        unsigned int Pixel = 0; // 30 for a code without a font
        float SkalaX = 1.0f;
        sf::Color Farbe;
        bool MitSchrift = false;  // false: draws nothing
    };
    std::size_t AnzahlStuecke() const { return Stuecke_.size(); }
    // The piece i; an empty one beyond the end.
    Stueck GibStueck(std::size_t i) const;
    // Glyph vertices of the frame, and the draw calls they need.
    std::size_t AnzahlPunkte() const { return Ecken_.size(); }
    std::size_t AnzahlLaeufe() const { return Laeufe_.size(); }

private:
    struct Eintrag {
        std::size_t Anfang = 0;  // into Zeichen_
        std::size_t Laenge = 0;
        sf::Vector2f Ort;
        unsigned int Pixel = 0;
        float SkalaX = 1.0f;
        sf::Color Farbe;
        bool MitSchrift = false;
    };
    // Vertices Anfang .. Anfang + Anzahl of Ecken_, all on one page.
    struct Lauf {
        const sf::Texture* Textur = nullptr;
        std::size_t Anfang = 0;
        std::size_t Anzahl = 0;
    };

    void NeuesStueck(const sf::Font* schrift, const char* text, std::size_t laenge,
                     float x, const CQPkt& position, int32_t groesse, const sf::Color& farbe);

    std::string Zeichen_;
    std::vector<Eintrag> Stuecke_;
    std::vector<sf::Vertex> Ecken_;
    std::vector<Lauf> Laeufe_;
};
