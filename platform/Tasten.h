#pragma once
// The keyboard as the X server holds it: which of the game's 101 keys (by
// SFML's key codes) are down. Letters, digits and named keys are found by
// their key symbol, so letters follow the labels of the layout in use; the
// eleven punctuation keys and AltGr by their place on a German keyboard,
// since the game's characters for them assume that layout.

#include <cstdint>

constexpr int32_t TsTastenZahl = 101;

// X key code of each of the 101 keys; 0 where the server has none.
struct TsTastenOrte {
    uint8_t Code[TsTastenZahl] = {};
};

// How the key codes of one server are found.
class TsTastenSuche {
public:
    virtual ~TsTastenSuche() = default;
    // The first key code carrying the key symbol; 0 when none does.
    virtual uint8_t NachSymbol(unsigned long symbol) = 0;
    // The key code of the physical key with the XKB name ("AD11"); 0 when
    // the server does not know it.
    virtual uint8_t NachName(const char* name) = 0;
};

// The table of key codes for the keys of one server.
TsTastenOrte TsErmittleOrte(TsTastenSuche& suche);

// The keys down in a key map of the server (32 bytes, one bit per key code).
void TsTastenAusKarte(const TsTastenOrte& orte, const char karte[32], bool unten[TsTastenZahl]);

// The key of the table above for each of SFML's key codes as its window
// events give them; -1 where the server has no key for it. SFML names the
// key of an event by its key symbol, the table finds the punctuation keys
// by their place, so the two differ on the punctuation keys.
struct TsEreignisTasten {
    int8_t Taste[TsTastenZahl] = {};
};
TsEreignisTasten TsErmittleEreignisTasten(TsTastenSuche& suche, const TsTastenOrte& orte);

// The keys of the display DISPLAY names, through a connection of our own
// opened on first use: one query of the whole key map per call. All keys up
// without a display.
void TsLiesTasten(bool unten[TsTastenZahl]);
// The key of a window event's SFML key code on that display (the code
// itself without a display); -1 for none.
int32_t TsTasteAusEreignis(int32_t code);
