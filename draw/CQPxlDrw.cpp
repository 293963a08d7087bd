/*
 * Fills two 256-entry palettes by arithmetic and hands out the active one through GibPalette.
 * BaueStandardPalette runs the steps in a fixed order: the first palette from the ring and grey
 * tables, the second as a recoloured copy of the first, then the colour table, which is built from
 * this object. GibPalette follows Schema at once, while the colour table is replaced by the next
 * BaueStandardPalette.
 */
#include "draw/CQPxlDrw.h"

#include <algorithm>
#include <cmath>

#include "base/Geometrie.h"
#include "draw/CQFarbTab.h"

namespace {

const sf::Color Schwarz(0, 0, 0, 255);
const sf::Color Weiss(255, 255, 255, 255);

// The nine hue rings: bright value and entries per segment (six segments).
struct Ring {
    int hell = 0;
    int schritte = 0;
};
// Ring j starts at entry 1 + 3j(j - 1) and takes six times its steps: ring 8 fills 169 to 216,
// ring 9 fills 217 to 246. Nine steps in the last ring would run over the greys at 247 to 255 and
// on to entry 270, past the array.
const Ring Ringe[9] = {
    {40, 1}, {55, 2}, {70, 3}, {95, 4}, {120, 5}, {145, 6}, {170, 7}, {212, 8}, {254, 5},
};

// Corner j of a ring as switches (1 = bright channel): red, yellow, green,
// cyan, blue, magenta.
const int Ecken[6][3] = {
    {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1},
};

const uint8_t Graustufen[9] = {0, 25, 50, 76, 102, 130, 158, 189, 255};

}  // namespace

CQPxlDrw::CQPxlDrw() = default;

CQPxlDrw::CQPxlDrw(int32_t breite, int32_t hoehe, uint8_t schema) {
    Schema = schema;
    SetzeGroesse(CQPkt(breite, hoehe));
    BaueStandardPalette();
}

CQPxlDrw::~CQPxlDrw() {
    delete FarbTab;
    FarbTab = nullptr;
}

void CQPxlDrw::SetzeGroesse(const CQPkt& groesse) {
    Groesse = groesse;
    Zentrum.Setze(Groesse.x * 0.5, Groesse.y * 0.5);
}

const CQFarbEintrag* CQPxlDrw::GibPalette() const {
    return Schema == 1 ? Palette2 : Palette1;
}

void CQPxlDrw::SkaliereAufFenster(CQPkt& punkt) const {
    punkt.Setze(Groesse.x / 1600.0 * punkt.x, Groesse.y / 1200.0 * punkt.y);
}

// Takes the smaller of two shares, at most 120. Mode 0 with (254, 0, 0): x is 254 and gives 30, s
// is 762 and gives 127 * 0.24, also 30, so the corner becomes (254, 30, 30). Modes 1 to 3 weight a
// fixed channel instead of the brightest.
int CQPxlDrw::NebenAnteil(int modus, int a, int b, int c) {
    int x = 0;
    int s = 0;
    switch (modus) {
        case 0:
            x = std::max(a, std::max(b, c));
            s = a + b + c + 2 * x;
            break;
        case 1:
            x = a;
            s = 4 * a + b + c;
            break;
        case 2:
            x = b;
            s = a + 4 * b + c;
            break;
        case 3:
            x = c;
            s = a + b + 4 * c;
            break;
        default:
            return 0;
    }
    const int ausX = ZuGanz<int>(std::floor(0.12 * x));
    const int ausS = ZuGanz<int>(std::floor((s / 6) * 0.24));
    return std::min(ausX, std::min(ausS, 120));
}

void CQPxlDrw::BaueErstePalette() {
    for (int i = 0; i < PalettenGroesse; ++i) {
        Palette1[i].Index = static_cast<uint8_t>(i);
        Palette1[i].Farbe = Schwarz;
    }
    for (int j = 1; j <= 9; ++j) {
        const Ring& ring = Ringe[j - 1];
        const int n = ring.schritte;
        int ecke[6][3];
        for (int e = 0; e < 6; ++e) {
            int kanal[3];
            for (int k = 0; k < 3; ++k) kanal[k] = Ecken[e][k] ? ring.hell : 0;
            const int dunkel = NebenAnteil(0, kanal[0], kanal[1], kanal[2]);
            for (int k = 0; k < 3; ++k) ecke[e][k] = Ecken[e][k] ? ring.hell : dunkel;
        }
        int nr = 1 + 3 * j * (j - 1);
        for (int e = 0; e < 6; ++e) {
            const int* von = ecke[e];
            const int* nach = ecke[(e + 1) % 6];
            // Integer division truncates toward zero, as the ring colours need.
            const int schritt[3] = {(nach[0] - von[0]) / n, (nach[1] - von[1]) / n,
                                    (nach[2] - von[2]) / n};
            // A segment stops before its end corner, which the next one writes. Ring 2 from (55,
            // 6, 6) to (55, 55, 6) steps green by 49 / 2 = 24: entries 7 and 8 have green 6 and
            // 30, entry 9 is the exact corner.
            for (int i = 0; i < n; ++i, ++nr) {
                Palette1[nr].Farbe =
                    sf::Color(static_cast<uint8_t>(von[0] + i * schritt[0]),
                              static_cast<uint8_t>(von[1] + i * schritt[1]),
                              static_cast<uint8_t>(von[2] + i * schritt[2]), 255);
            }
        }
    }
    // 1 to 3 are placeholders (layer defaults, no-colour marker), 4 white.
    Palette1[1].Farbe = sf::Color(1, 1, 1, 0);
    Palette1[2].Farbe = sf::Color(2, 2, 2, 0);
    Palette1[3].Farbe = sf::Color(3, 3, 3, 0);
    Palette1[4].Farbe = Weiss;
    for (int i = 0; i < 9; ++i) {
        const uint8_t g = Graustufen[i];
        Palette1[247 + i].Farbe = sf::Color(g, g, g, 255);
    }
}

void CQPxlDrw::BaueZweitePalette() {
    for (int i = 0; i < PalettenGroesse; ++i) Palette2[i] = Palette1[i];
    Palette2[0].Farbe = Weiss;
    // Starting at 5 keeps the placeholders and the white of entry 4 the same in both schemes.
    for (int i = 5; i < PalettenGroesse; ++i) {
        sf::Color& f = Palette2[i].Farbe;
        if (f == Palette1[0].Farbe) {
            f = Weiss;
        } else if (f == Weiss) {
            f = Schwarz;
        }
    }
    Palette2[247].Farbe = Weiss;
    Palette2[248].Farbe = Weiss;
    // Sources are read from Palette1, which stays unchanged: 251 takes the 158 of entry 253, and
    // 254 still gets the old 102 of entry 251.
    Palette2[249].Farbe = Palette1[254].Farbe;
    Palette2[251].Farbe = Palette1[253].Farbe;
    Palette2[253].Farbe = Palette1[252].Farbe;
    Palette2[254].Farbe = Palette1[251].Farbe;
    // The brightest ring's corners would vanish on white: dark corners of ring 3.
    Palette2[217].Farbe = Palette1[19].Farbe;
    Palette2[222].Farbe = Palette1[22].Farbe;
    Palette2[227].Farbe = Palette1[25].Farbe;
    Palette2[232].Farbe = Palette1[28].Farbe;
    Palette2[237].Farbe = Palette1[31].Farbe;
    Palette2[242].Farbe = Palette1[34].Farbe;
    Palette2[173].Farbe = Palette1[21].Farbe;
}

void CQPxlDrw::BaueStandardPalette() {
    BaueErstePalette();
    BaueZweitePalette();
    delete FarbTab;
    // Cleared before the new, so that an exception there does not leave the destructor a freed
    // pointer.
    FarbTab = nullptr;
    FarbTab = new CQFarbTab(*this);
}
