/*
 * Copies a draw collection's Points batch into whole pixel positions once, when the object is
 * built, so later drawing does not show in it. The lists in drawing order keep repeated pixels,
 * while the colour map holds what was drawn last on a pixel; the queries and the picture read from
 * these. A helper makes windows that pixel routines can draw on without a screen.
 */
#include "tests/common/PixelMenge.h"

#include <cmath>

#include <SFML/Graphics/Vertex.hpp>

#include "base/Geometrie.h"
#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQSfmlWindow.h"

PixelMenge::PixelMenge(const CQDrawSfmlDrawCollection& sammlung) {
    const CQDrawSfmlPoints* punkte = sammlung.GibPoints();
    if (!punkte)
        return;
    for (const sf::Vertex& v : punkte->GibPunkte()) {
        // Rounding goes down, not towards zero: a vertex at (12.5, -0.5) is pixel (12, -1). A cast
        // alone would move it to row 0, inside the window.
        const float fx = std::floor(v.position.x);
        const float fy = std::floor(v.position.y);
        if (v.position.x - fx != 0.5f || v.position.y - fy != 0.5f ||
            v.texCoords != sf::Vector2f(0.f, 0.f))
            NurMitten_ = false;
        const PixelOrt ort(ZuInt32(fx), ZuInt32(fy));
        Folge_.push_back(ort);
        Farben_.push_back(v.color);
        LetzteFarbe_[ort] = v.color;
    }
}

bool PixelMenge::Enthaelt(int32_t x, int32_t y) const {
    return LetzteFarbe_.count(PixelOrt(x, y)) > 0;
}

sf::Color PixelMenge::Farbe(int32_t x, int32_t y) const {
    const auto it = LetzteFarbe_.find(PixelOrt(x, y));
    return it == LetzteFarbe_.end() ? sf::Color(0, 0, 0, 0) : it->second;
}

std::string PixelMenge::Bild(int32_t x0, int32_t y0, int32_t breite, int32_t hoehe) const {
    return PixelBild(Orte(), x0, y0, breite, hoehe);
}

std::string PixelBild(const PixelOrte& orte, int32_t x0, int32_t y0, int32_t breite,
                      int32_t hoehe) {
    std::string bild;
    for (int32_t y = y0; y < y0 + hoehe; ++y) {
        for (int32_t x = x0; x < x0 + breite; ++x)
            bild += orte.count(PixelOrt(x, y)) ? '#' : '.';
        bild += '\n';
    }
    return bild;
}

std::unique_ptr<CQSfmlWindow> KopflosesFenster(int32_t breite, int32_t hoehe, uint8_t schema) {
    auto fenster = std::make_unique<CQSfmlWindow>(nullptr, CQString(""), breite, hoehe, schema);
    // Set here too, so the helper does not depend on what the window
    // constructor does without a render window.
    fenster->Breite = breite;
    fenster->Hoehe = hoehe;
    // The casts come before the products, so large sizes do not overflow 32 bits; 300 x 400 gives
    // 500.
    fenster->Diagonale = std::sqrt(static_cast<double>(breite) * breite +
                                   static_cast<double>(hoehe) * hoehe);
    fenster->Schema = schema;
    fenster->SetzeGroesse(CQPkt(breite, hoehe));
    fenster->BaueStandardPalette();
    return fenster;
}
