#pragma once
// The picture field of the creation panels: a framed square with a
// texture of the sprite registry centred in it. Like every widget it lives
// for one frame; the picture's sprite outlives it, and the caller keeps its
// id (GibSpriteId) for the next frame's field and removes it when the
// picture changes.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

class CQBildFeld : public CQRahmen {
public:
    // Palette colours of the two rectangles under the picture.
    static constexpr uint8_t FarbeAussen = 249;
    static constexpr uint8_t FarbeInnen = 247;
    // Where the picture's sprite goes.
    static constexpr int32_t SpriteEbene = 20;
    static constexpr int32_t SpriteLayer = 10001;

    // A width below a quarter of the height makes the field square.
    // befehle may be null: no mouse test then.
    CQBildFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
               const CQString& bildName, uint32_t spriteId, uint8_t tonFarbe,
               const CQPunkt& position, double breite, double hoehe, CQBefehle* befehle,
               bool fest);

    // The sprite's id after this frame; 0 when none could be placed.
    uint32_t GibSpriteId() const { return SpriteId; }

    // The two rectangles, then the sprite moved or placed anew.
    void ZeichneBild();

    double BildBreite = 0.0;
    double BildHoehe = 0.0;
    CQPunkt BildObenLinks;
    CQPunkt BildUntenRechts;
    CQString BildName;
    uint32_t SpriteId = 0;
    uint8_t TonFarbe = 0;
};
