/*
 * Turns Windows-1252 bytes into Unicode strings one byte at a time, with a table for the one range
 * that differs from Latin-1. The overloads for C strings and std::string hand pointer and length
 * to the first one; the last refills a string of the caller.
 */
#include "platform/Zeichensatz.h"

namespace {

// 0x80 to 0x9F; the rest of the bytes are Latin-1 and so their own code point.
const uint16_t kBereich80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

uint32_t Cp1252ZuUnicode(unsigned char zeichen) {
    // 0x80 takes entry 0, 0x20AC; 0xE4 skips the table and stays 0xE4.
    if (zeichen >= 0x80 && zeichen <= 0x9F)
        return kBereich80[zeichen - 0x80];
    return zeichen;
}

sf::String ZuSfString(const char* text, size_t laenge) {
    std::basic_string<sf::Uint32> aus;
    aus.reserve(laenge);
    for (size_t i = 0; i < laenge; ++i)
        aus.push_back(Cp1252ZuUnicode(static_cast<unsigned char>(text[i])));
    return sf::String(aus);
}

sf::String ZuSfString(const char* text) {
    if (!text)
        return sf::String();
    // Ends at the first zero byte; the overloads with a length convert zero bytes too.
    return ZuSfString(text, std::char_traits<char>::length(text));
}

sf::String ZuSfString(const std::string& text) {
    return ZuSfString(text.data(), text.size());
}

void ZuSfString(const char* text, size_t laenge, sf::String& ziel) {
    ziel.clear();
    for (size_t i = 0; i < laenge; ++i)
        ziel += sf::String(Cp1252ZuUnicode(static_cast<unsigned char>(text[i])));
}
