#pragma once
// The picture of a mouse cursor and its ".cur" file: a cursor directory
// (type 2) whose entry holds the hotspot, and one 32-bit BITMAPINFOHEADER
// picture stored bottom-up with its height doubled, followed by its AND
// mask. Only this kind is read; anything else is refused.

#include <cstddef>
#include <cstdint>
#include <vector>

struct CQCurBild {
    uint32_t Breite = 0;          // pixels, 1 to 256
    uint32_t Hoehe = 0;
    uint32_t HotX = 0;            // hotspot, inside the picture
    uint32_t HotY = 0;
    std::vector<uint8_t> Pixel;   // RGBA, rows top-down, as sf::Cursor::loadFromPixels takes them

    // Size in range, hotspot inside, four bytes for each pixel.
    bool IstGueltig() const;
};

// Largest cursor file read; a 256 x 256 picture takes about 270 KB.
constexpr std::size_t MaxCurDatei = 1u << 20;

// Reads the first picture of the file's bytes. The alpha channel gives the
// transparency; a picture whose alpha bytes are all 0 takes it from the AND
// mask. False, with the picture left as it was, for another format or a
// short or inconsistent file; nothing past the given bytes is read.
bool LeseCurBild(const uint8_t* daten, std::size_t laenge, CQCurBild& bild);

// The file's bytes; alpha 0 is transparent in the AND mask, anything else
// opaque. Empty for a picture that is not valid.
std::vector<uint8_t> SchreibeCurBild(const CQCurBild& bild);

// Reads a cursor file of at most MaxCurDatei bytes; false when it is not a
// readable regular file, larger, or not a cursor LeseCurBild takes.
bool LadeCurBild(const char* pfad, CQCurBild& bild);
