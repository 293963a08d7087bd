#include "platform/Bildschirm.h"

#include <cstdlib>

#include <SFML/Window/VideoMode.hpp>

bool BsIstBildschirmDa() {
    // SFML on Linux speaks X11 only.
    const char* anzeige = std::getenv("DISPLAY");
    return anzeige && *anzeige;
}

void BsGibBildschirmGroesse(int32_t& breite, int32_t& hoehe) {
    breite = 0;
    hoehe = 0;
    if (!BsIstBildschirmDa())
        return;
    const sf::VideoMode modus = sf::VideoMode::getDesktopMode();
    // Sizes beyond 32 bits would be nonsense; keep them out of the size rules.
    if (modus.width > 0 && modus.width <= 100000 && modus.height > 0 && modus.height <= 100000) {
        breite = static_cast<int32_t>(modus.width);
        hoehe = static_cast<int32_t>(modus.height);
    }
}
