/*
 * Resets the painter state the whole chain shares and answers size and colour queries through the
 * one stored window pointer, with neutral values while it is null.
 */
#include "draw/CQPixel.h"

#include <cmath>

#include "draw/CQPxlDrw.h"
#include "draw/CQSfmlWindow.h"

CQPixel::~CQPixel() = default;

void CQPixel::Init() {
    iAktX = 0;
    iAktY = 0;
    uAktFarbIndex = 0;
    // Drops a window set earlier, so SetzeFenster has to come after Init.
    pFenster = nullptr;
    const double r2 = static_cast<double>(KreisRadius) * KreisRadius;
    // Row 512, for example, gets sqrt(1048576 - 262144), about 886.8.
    for (int i = 1; i < KreisRadius; ++i)
        KreisTabelle[i] = std::sqrt(r2 - static_cast<double>(i) * i);
    KreisTabelle[0] = KreisRadius;
    KreisTabelle[KreisRadius] = 0.0;
}

int32_t CQPixel::FensterBreite() const {
    return pFenster ? pFenster->GibBreite() : 0;
}

int32_t CQPixel::FensterHoehe() const {
    return pFenster ? pFenster->GibHoehe() : 0;
}

const CQFarbEintrag* CQPixel::GibPalette() const {
    return pFenster ? pFenster->GibPalette() : nullptr;
}

uint8_t CQPixel::GibFarbIndex(uint8_t farbe) const {
    const CQFarbEintrag* palette = GibPalette();
    // An 8-bit farbe cannot index past the 256 entries, so only the null palette needs a check.
    return palette ? palette[farbe].Index : 0;
}

sf::Color CQPixel::GibFarbe(uint8_t farbe) const {
    const CQFarbEintrag* palette = GibPalette();
    return palette ? palette[farbe].Farbe : sf::Color(0, 0, 0, 255);
}
