/*
 * Implements the input source on the real system: keys come from the platform's Ts functions,
 * buttons and pointer from SFML. Callers reach the one object through SystemEingabe and see only
 * the base class.
 */
#include "ui/CQEingabeQuelle.h"

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

#include "platform/Tasten.h"

namespace {

// LiesTasten hands its array straight to TsLiesTasten, so both sides must agree on its length.
static_assert(CQEingabeQuelle::TastenZahl == TsTastenZahl, "one key table");

class CQSystemEingabe : public CQEingabeQuelle {
public:
    void LiesTasten(bool unten[TastenZahl]) override { TsLiesTasten(unten); }
    int32_t TasteAusEreignis(int32_t code) override { return TsTasteAusEreignis(code); }

    bool IstKnopfUnten(Knopf knopf) override {
        switch (knopf) {
        case Links:
            return sf::Mouse::isButtonPressed(sf::Mouse::Left);
        case Rechts:
            return sf::Mouse::isButtonPressed(sf::Mouse::Right);
        case Mitte:
            return sf::Mouse::isButtonPressed(sf::Mouse::Middle);
        }
        return false;
    }

    bool LiesPosition(const sf::Window* fenster, int32_t& x, int32_t& y) override {
        // Without a window x and y keep their old values, so the caller must check the result
        // first.
        if (!fenster) return false;
        const sf::Vector2i pos = sf::Mouse::getPosition(*fenster);
        x = pos.x;
        y = pos.y;
        return true;
    }
};

}  // namespace

CQEingabeQuelle& SystemEingabe() {
    static CQSystemEingabe quelle;
    return quelle;
}
