#pragma once
// Two drawings of the same scene compared pixel by pixel, and the render
// textures they are drawn into: without antialiasing and with the four
// samples the game's window gets.

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Window/ContextSettings.hpp>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Mesa's software driver loses a few blocks of every multisampled render
// texture; while one lives, the leak check looks away from what is made.
struct OhneTreiberLecks {
    OhneTreiberLecks() {}
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler aus;
#endif
};

struct BildAbweichung {
    int Groesste = 0;  // largest difference of one colour channel, 0 to 255
    int Pixel = 0;     // pixels with any difference
};

inline std::ostream& operator<<(std::ostream& os, const BildAbweichung& a) {
    return os << "largest difference " << a.Groesste << " in " << a.Pixel << " pixels";
}

// Pictures of different sizes differ by 256.
inline BildAbweichung Vergleiche(const sf::Image& a, const sf::Image& b) {
    BildAbweichung ergebnis;
    if (a.getSize() != b.getSize()) {
        ergebnis.Groesste = 256;
        return ergebnis;
    }
    for (unsigned y = 0; y < a.getSize().y; ++y) {
        for (unsigned x = 0; x < a.getSize().x; ++x) {
            const sf::Color p = a.getPixel(x, y), q = b.getPixel(x, y);
            const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                                    std::abs(p.a - q.a)});
            if (d > 0) ++ergebnis.Pixel;
            ergebnis.Groesste = std::max(ergebnis.Groesste, d);
        }
    }
    return ergebnis;
}

struct KantenFall {
    const char* name;
    unsigned glaettung;  // samples asked for; the driver may give fewer
};
inline std::string KantenFallName(const KantenFall& f) { return f.name; }
inline void PrintTo(const KantenFall& f, std::ostream* os) { *os << f.name; }

// A render texture of the size with the samples (as many as the driver
// gives), or false.
inline bool MacheZiel(sf::RenderTexture& ziel, unsigned breite, unsigned hoehe, unsigned glaettung) {
    sf::ContextSettings einstellungen;
    einstellungen.antialiasingLevel = std::min(glaettung, sf::RenderTexture::getMaximumAntialiasingLevel());
    return ziel.create(breite, hoehe, einstellungen);
}

// What the target shows once drawn.
inline sf::Image Zeige(sf::RenderTexture& ziel) {
    ziel.display();
    return ziel.getTexture().copyToImage();
}

// A scene drawn the new way and the old way, each into a square target of
// the size with the samples on the same background: how the two pictures
// differ, and in gemalt how many pixels the old way changed.
template <class Neu, class Alt>
BildAbweichung VergleicheZeichnungen(unsigned groesse, unsigned glaettung, Neu zeichneNeu, Alt zeichneAlt,
                                     int& gemalt) {
    const sf::Color grund(20, 30, 40);
    const OhneTreiberLecks lecks;
    sf::RenderTexture neu, alt;
    if (!MacheZiel(neu, groesse, groesse, glaettung) || !MacheZiel(alt, groesse, groesse, glaettung)) {
        ADD_FAILURE() << "no render texture";
        return BildAbweichung{256, 0};
    }
    neu.clear(grund);
    zeichneNeu(neu);
    const sf::Image bildNeu = Zeige(neu);
    alt.clear(grund);
    zeichneAlt(alt);
    const sf::Image bildAlt = Zeige(alt);
    sf::Image leer;
    leer.create(groesse, groesse, grund);
    gemalt = Vergleiche(bildAlt, leer).Pixel;
    return Vergleiche(bildNeu, bildAlt);
}
