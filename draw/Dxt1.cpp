/*
 * Compresses an image block by block on the CPU and hands the result to OpenGL. KodiereDxt1
 * gathers 16 pixels per block and KodiereBlock turns them into 8 bytes: two packed end colours,
 * then 16 two-bit indices. LadeDxt1InTextur expects exactly the byte count that KodiereDxt1
 * produces for the same width and height. The two OpenGL functions work on the current context,
 * while the encoder needs none.
 */
#include "draw/Dxt1.h"

#include <algorithm>
#include <cstring>

#include <SFML/Graphics/Image.hpp>
#include <SFML/OpenGL.hpp>
#include <SFML/Window/Context.hpp>

namespace {

constexpr GLenum kDxt1Format = 0x83F1;  // GL_COMPRESSED_RGBA_S3TC_DXT1_EXT

struct Farbe {
    int r = 0, g = 0, b = 0;
};

// Channels must lie in 0 to 255, or they spill into the neighbouring field. Adding 127 rounds to
// nearest: 128 gives (128 * 31 + 127) / 255 = 16 in red.
uint16_t Packe565(const Farbe& f) {
    return static_cast<uint16_t>(((f.r * 31 + 127) / 255) << 11 | ((f.g * 63 + 127) / 255) << 5 |
                                 ((f.b * 31 + 127) / 255));
}

Farbe Entpacke565(uint16_t c) {
    const int r = c >> 11 & 31, g = c >> 5 & 63, b = c & 31;
    // The top bits are repeated in the low ones so that full scale stays full: 31 becomes 248 | 7
    // = 255, and 16 becomes 128 | 4 = 132.
    return {r << 3 | r >> 2, g << 2 | g >> 4, b << 3 | b >> 2};
}

// Squared distance, at most 3 * 255 * 255 = 195075, so int is ample; without a root the order of
// distances is the same.
int Abstand(const Farbe& a, const Farbe& b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// Weighted mean per channel, rounded down; the weights must not add up to 0.
Farbe Mische(const Farbe& a, const Farbe& b, int wa, int wb) {
    const int n = wa + wb;
    return {(a.r * wa + b.r * wb) / n, (a.g * wa + b.g * wb) / n, (a.b * wa + b.b * wb) / n};
}

// Low byte first, whatever the byte order of the machine.
void Schreibe16(uint8_t* aus, uint16_t wert) {
    aus[0] = static_cast<uint8_t>(wert & 0xFF);
    aus[1] = static_cast<uint8_t>(wert >> 8);
}

// One block: the ends are the two opaque pixels farthest apart; with a
// transparent pixel the three-colour form.
void KodiereBlock(const Farbe (&farben)[16], const bool (&sichtbar)[16], uint8_t* aus) {
    // Lists the positions of the opaque pixels, so the colour under a transparent one never
    // influences the end colours.
    int sichtbare[16];
    int anzahlSichtbar = 0;
    for (int i = 0; i < 16; ++i)
        if (sichtbar[i]) sichtbare[anzahlSichtbar++] = i;
    const bool durchsichtig = anzahlSichtbar < 16;
    if (anzahlSichtbar == 0) {
        // Both ends 0: three-colour form, every index 3 (transparent).
        std::memset(aus, 0, 4);
        std::memset(aus + 4, 0xFF, 4);
        return;
    }
    Farbe a = farben[sichtbare[0]], b = a;
    // Starting at -1 lets even a pair of equal colours count. With a single opaque pixel there is
    // no pair, and both ends stay that pixel.
    int weiteste = -1;
    for (int i = 0; i < anzahlSichtbar; ++i)
        for (int k = i + 1; k < anzahlSichtbar; ++k) {
            const int d = Abstand(farben[sichtbare[i]], farben[sichtbare[k]]);
            if (d > weiteste) {
                weiteste = d;
                a = farben[sichtbare[i]];
                b = farben[sichtbare[k]];
            }
        }
    uint16_t c0 = Packe565(a), c1 = Packe565(b);
    Farbe palette[4];
    int anzahl = 0;
    // The order of the ends tells the decoder the form: c0 <= c1 means three colours plus
    // transparent, c0 > c1 four colours. Equal ends can only mean the former, so an opaque block
    // of one colour comes here too.
    if (durchsichtig || c0 == c1) {
        if (c0 > c1) std::swap(c0, c1);
        const Farbe e0 = Entpacke565(c0), e1 = Entpacke565(c1);
        palette[0] = e0;
        palette[1] = e1;
        // Red and blue ends are 0xF800 and 0x001F; swapped to put blue first, their middle is
        // (127, 0, 127).
        palette[2] = Mische(e0, e1, 1, 1);
        anzahl = 3;
    } else {
        // The ends differ here, so after the swap c0 is strictly greater. Red and blue then give
        // (170, 0, 85) and (85, 0, 170) in between.
        if (c0 < c1) std::swap(c0, c1);
        const Farbe e0 = Entpacke565(c0), e1 = Entpacke565(c1);
        palette[0] = e0;
        palette[1] = e1;
        palette[2] = Mische(e0, e1, 2, 1);
        palette[3] = Mische(e0, e1, 1, 2);
        anzahl = 4;
    }
    uint32_t indizes = 0;
    for (int i = 0; i < 16; ++i) {
        // Index 3 stays for a transparent pixel. An opaque one always finds a nearer entry than 1
        // << 30, and with three colours the search stops at index 2, so it never turns
        // transparent.
        uint32_t index = 3;
        if (sichtbar[i]) {
            int best = 1 << 30;
            for (int k = 0; k < anzahl; ++k) {
                const int d = Abstand(farben[i], palette[k]);
                if (d < best) { best = d; index = static_cast<uint32_t>(k); }
            }
        }
        // Pixel 0 sits in the lowest two bits, pixel 15 in the highest; each byte written below
        // therefore holds one row of four pixels.
        indizes |= index << (2 * i);
    }
    Schreibe16(aus, c0);
    Schreibe16(aus + 2, c1);
    for (int k = 0; k < 4; ++k) aus[4 + k] = static_cast<uint8_t>(indizes >> (8 * k) & 0xFF);
}

}  // namespace

void KodiereDxt1(const sf::Image& bild, std::vector<uint8_t>& bloecke) {
    const unsigned breite = bild.getSize().x, hoehe = bild.getSize().y;
    bloecke.clear();
    // Leaves the list empty, and keeps breite - 1 and hoehe - 1 below from wrapping around.
    if (breite == 0 || hoehe == 0) return;
    // Rounds up to whole blocks: 5 x 4 pixels need 2 x 1 blocks, 16 bytes.
    const unsigned spalten = (breite + 3) / 4, reihen = (hoehe + 3) / 4;
    bloecke.resize(static_cast<std::size_t>(spalten) * reihen * 8);
    const uint8_t* pixel = bild.getPixelsPtr();
    Farbe farben[16];
    bool sichtbar[16];
    uint8_t* aus = bloecke.data();
    for (unsigned by = 0; by < reihen; ++by) {
        for (unsigned bx = 0; bx < spalten; ++bx) {
            for (unsigned i = 0; i < 16; ++i) {
                // With a width of 5, the second block asks for columns 4 to 7 and gets column 4
                // each time.
                const unsigned x = std::min(bx * 4 + i % 4, breite - 1);
                const unsigned y = std::min(by * 4 + i / 4, hoehe - 1);
                const uint8_t* p = pixel + (static_cast<std::size_t>(y) * breite + x) * 4;
                farben[i] = {p[0], p[1], p[2]};
                sichtbar[i] = p[3] >= 128;
            }
            KodiereBlock(farben, sichtbar, aus);
            aus += 8;
        }
    }
}

bool TexturNimmtDxt1() {
    const GLubyte* erweiterungen = glGetString(GL_EXTENSIONS);
    // The extension string is null without a current context, and strstr must not see that.
    if (!erweiterungen) return false;
    const char* text = reinterpret_cast<const char*>(erweiterungen);
    return (std::strstr(text, "GL_EXT_texture_compression_s3tc") ||
            std::strstr(text, "GL_EXT_texture_compression_dxt1")) &&
           sf::Context::getFunction("glCompressedTexImage2D") != nullptr;
}

bool LadeDxt1InTextur(unsigned textur, unsigned breite, unsigned hoehe, const std::vector<uint8_t>& bloecke) {
    using Funktion = void (*)(GLenum, GLint, GLenum, GLsizei, GLsizei, GLint, GLsizei, const void*);
    const Funktion lade = reinterpret_cast<Funktion>(sf::Context::getFunction("glCompressedTexImage2D"));
    // Same rounding as in KodiereDxt1; a list made for another size is refused before OpenGL is
    // touched.
    const std::size_t noetig = static_cast<std::size_t>((breite + 3) / 4) * ((hoehe + 3) / 4) * 8;
    if (!lade || textur == 0 || bloecke.size() != noetig) return false;
    // Clears errors left by earlier calls, which would otherwise be taken for a failure of this
    // upload.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint vorher = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &vorher);
    glBindTexture(GL_TEXTURE_2D, textur);
    // A texture grown to a power of two would need blocks of that size.
    GLint w = 0, h = 0;
    // These queries read the bound texture, so they must follow the bind. A 100 x 60 picture in a
    // 128 x 64 texture ends without an upload.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    bool geladen = false;
    if (static_cast<unsigned>(w) == breite && static_cast<unsigned>(h) == hoehe) {
        lade(GL_TEXTURE_2D, 0, kDxt1Format, static_cast<GLsizei>(breite), static_cast<GLsizei>(hoehe), 0,
             static_cast<GLsizei>(bloecke.size()), bloecke.data());
        geladen = glGetError() == GL_NO_ERROR;
    }
    // Reached whether or not the upload took place, so the caller's binding returns in both cases.
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(vorher));
    return geladen;
}
