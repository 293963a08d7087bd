#pragma once
// The game's texts as SFML strings: the Windows-1252 conversion of the
// platform layer, for CQString too.

#include <SFML/System/String.hpp>

#include "platform/Zeichensatz.h"

class CQString;

sf::String ZuSfString(const CQString& text);
