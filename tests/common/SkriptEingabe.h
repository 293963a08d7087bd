/*
 * Setters store a state that the overriding readers hand back unchanged, so it holds over repeated
 * polls until set again; the window passed for the pointer is ignored.
 */
#pragma once
// A keyboard and mouse whose state the test sets before each poll.

#include <cstdint>
#include <initializer_list>

#include "ui/CQEingabeQuelle.h"

class SkriptEingabe : public CQEingabeQuelle {
public:
    // Exactly these keys down from now on.
    void Tasten(std::initializer_list<int32_t> unten) {
        // Clearing first makes the list the whole state: an empty list releases all keys. Each
        // code must lie in 0 to TastenZahl - 1.
        for (bool& t : Unten) t = false;
        for (int32_t k : unten) Unten[k] = true;
    }
    void Knoepfe(bool links, bool rechts, bool mitte) {
        Knopf[Links] = links;
        Knopf[Rechts] = rechts;
        Knopf[Mitte] = mitte;
    }
    void Position(int32_t x, int32_t y) {
        X = x;
        Y = y;
        MitPosition = true;
    }

    void LiesTasten(bool unten[TastenZahl]) override {
        ++Abfragen;
        for (int32_t i = 0; i < TastenZahl; ++i) unten[i] = Unten[i];
    }
    bool IstKnopfUnten(Knopf knopf) override { return Knopf[knopf]; }
    bool LiesPosition(const sf::Window*, int32_t& x, int32_t& y) override {
        // Until Position has been called, x and y keep the caller's values.
        if (!MitPosition) return false;
        x = X;
        y = Y;
        return true;
    }

    bool Unten[TastenZahl] = {};
    bool Knopf[3] = {};
    int32_t X = 0;
    int32_t Y = 0;
    bool MitPosition = false;
    int32_t Abfragen = 0;  // keyboard polls
};
