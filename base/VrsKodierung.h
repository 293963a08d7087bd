#pragma once
// The number code of the number-coded level files, shared by the reader
// (CQVrsLeser) and the encoder tool so that the two cannot drift apart.
//
// File: the version line, the count n of number lines, then n lines of one
// number each. A number above VrsZeilenGrenze ends a script line; any other
// number v stands for the character Runde((v - VrsVersatz) * VrsFaktor) & 0xFF.
// With the values below a character c is written as 4 * c + 3000, so every
// character number lies in 3000 .. 4020, well below the line-end limit.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometrie.h"

inline constexpr const char* VrsKennung = "TamerixVers1.0";
inline constexpr float VrsVersatz = 3000.0f;
inline constexpr float VrsFaktor = 0.25f;
inline constexpr float VrsZeilenGrenze = 10000.0f;
// What the encoder writes for a line end.
inline constexpr int32_t VrsZeilenEnde = 10500;

inline int32_t VrsZahlVonZeichen(unsigned char c) {
    return static_cast<int32_t>(c) * 4 + ZuGanz<int32_t>(VrsVersatz);
}

// The whole number-coded file for the given lines (bytes without line end);
// every line, the last one too, gets its line-end number. Lines end in LF.
inline std::string VrsKodiere(const std::vector<std::string>& zeilen) {
    std::vector<int32_t> zahlen;
    for (const std::string& zeile : zeilen) {
        for (char c : zeile) zahlen.push_back(VrsZahlVonZeichen(static_cast<unsigned char>(c)));
        zahlen.push_back(VrsZeilenEnde);
    }
    std::string datei = std::string(VrsKennung) + "\n" + std::to_string(zahlen.size()) + "\n";
    for (int32_t z : zahlen) datei += std::to_string(z) + "\n";
    return datei;
}
