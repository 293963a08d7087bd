#pragma once
// A guide line from one body to another with a countdown.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"

class CQTamerixArea;

class CQLeitLinie : public MitFeldern<CQLeitLinie, CQObjekt> {
public:
    CQLeitLinie() { KlassenName = "CQLeitLinie"; }

    // Every field back to its default, as a new line has it.
    void Zuruecksetzen() { *this = CQLeitLinie(); }

    // QuelleId, ZielObjektId, Farbe1, Farbe2, Unsichtbar, Restdauer; the
    // base CQObjekt stores nothing.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.QuelleId);
        f(s.ZielObjektId);
        f(s.Farbe1);
        f(s.Farbe2);
        f(s.Unsichtbar);
        f(s.Restdauer);
    }

    // One frame of the line, drawn on plane 10, layer 108; false when it has
    // ended and its body deletes it. Counts down only while the game runs.
    bool Zeichne(CQTamerixArea* area);

    uint32_t QuelleId = 0;
    uint32_t ZielObjektId = 0;
    uint8_t Farbe1 = 83;
    uint8_t Farbe2 = 83;
    int32_t Unsichtbar = -1;  // 0 drawn, else only counting down
    int32_t Restdauer = -1;   // frames; -1 ended, -2 until replaced
};
