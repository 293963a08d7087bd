#include "platform/Bildschirm.h"

#include <cstdlib>
#include <string>

#include <SFML/Window/VideoMode.hpp>

// After SFML: Xlib defines macros such as None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// A connection to the display DISPLAY names, or null; the caller closes it.
Display* OeffneAnzeige() {
    const char* anzeige = std::getenv("DISPLAY");
    if (!anzeige || !*anzeige) return nullptr;
    return XOpenDisplay(anzeige);
}

// Xlib's own handler would end the process on an error such as a window
// gone meanwhile.
int UebergeheFehler(Display*, XErrorEvent*) { return 0; }

}  // namespace

bool BsIstBildschirmDa() {
    // SFML on Linux speaks X11 only.
    static std::string geprueft;
    static bool da = false;
    const char* anzeige = std::getenv("DISPLAY");
    if (!anzeige || !*anzeige) return false;
    if (geprueft != anzeige) {
        geprueft = anzeige;
        Display* verbindung = OeffneAnzeige();
        da = verbindung != nullptr;
        if (verbindung) XCloseDisplay(verbindung);
    }
    return da;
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

void BsMeldeErstesBild(unsigned long fenster) {
    if (fenster == 0 || !BsIstBildschirmDa()) return;
    Display* verbindung = OeffneAnzeige();
    if (!verbindung) return;
    const Atom eigenschaft = XInternAtom(verbindung, BsErstesBildEigenschaft, False);
    const unsigned long wert = 1;
    XErrorHandler vorher = XSetErrorHandler(UebergeheFehler);
    XChangeProperty(verbindung, static_cast<Window>(fenster), eigenschaft, XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&wert), 1);
    XSync(verbindung, False);
    XSetErrorHandler(vorher);
    XCloseDisplay(verbindung);
}
