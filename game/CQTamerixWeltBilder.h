#pragma once
// Where a screenshot or film frame is written.

#include <cstdint>

#include "base/CQString.h"

namespace sf {
class Image;
}

// "./FilmUndBild/<ordner>/<spielName>[_%06d frame][suffix]<.jpg|.png>".
// The frame number is left out when it is 0; the folder "Film" (any case)
// has no suffix, else "_Fu" for the first picture of a screenshot and "_Fn"
// for the second; ".jpg" while a film runs. A folder ending in "/" loses it,
// "." counts as none. The save name passes the path sanitiser.
CQString BildPfad(const CQString& spielName, int32_t frameNr, const CQString& ordner,
                  bool erstes, bool film);

// The first picture of a screenshot, taken under the window's first palette
// (schema 0), has its opaque black made transparent; film frames and the
// second picture are written as the window shows them.
void BereiteBildVor(sf::Image& bild, bool erstes, const CQString& ordner, uint8_t schema);
