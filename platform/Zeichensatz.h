#pragma once
// The one conversion of the game's Windows-1252 texts to SFML's Unicode
// strings. SFML's own locale-based conversion drops 0x80 to 0x9F on Linux.

#include <cstddef>
#include <cstdint>
#include <string>

#include <SFML/System/String.hpp>

// Code point of one Windows-1252 byte; the five bytes without a character
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own value, as Windows does.
uint32_t Cp1252ZuUnicode(unsigned char zeichen);

sf::String ZuSfString(const char* text, size_t laenge);
sf::String ZuSfString(const char* text);  // null gives the empty string
sf::String ZuSfString(const std::string& text);
// The same into ziel, which keeps its storage: allocates only to grow.
void ZuSfString(const char* text, size_t laenge, sf::String& ziel);
