#pragma once
// DXT1 (S3TC) compression of sprite pictures: 4 bits a pixel in place of 32,
// with one bit of transparency, which is all a colour-keyed picture has.

#include <cstdint>
#include <vector>

namespace sf {
class Image;
}

// The picture as DXT1 blocks of 4 x 4 pixels, rows of blocks top down, 8
// bytes each; blocks over the edge repeat the edge pixels. A pixel with
// alpha below 128 becomes transparent, any other opaque.
void KodiereDxt1(const sf::Image& bild, std::vector<uint8_t>& bloecke);

// True when the current OpenGL context takes DXT1 textures.
bool TexturNimmtDxt1();

// Replaces the picture of the texture (its OpenGL name, created with the
// same size) by the blocks. False when the driver refuses them; the texture
// binding is kept as it was.
bool LadeDxt1InTextur(unsigned textur, unsigned breite, unsigned hoehe, const std::vector<uint8_t>& bloecke);
