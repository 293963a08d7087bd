#pragma once
// Names and pitches of the note samples below "./Klang/_QTon/", shared by
// the instrument that loads them and the tool that writes them: the stems
// of a bank's 49 notes, the octave block folders, the bank folders, the
// sine reference a block falls back to and the equal-temperament table.

#include <cmath>

namespace TonBank {

constexpr int NotenJeBank = 49;

// Stem of note n (0 ... 48), semitones upward from the A of 220 Hz.
constexpr const char* Staemme[NotenJeBank] = {
    "A0", "Bb0", "B0", "C0", "Cis0", "D0", "Dis0", "E0", "F0", "Fis0", "G0", "Gis0",
    "A",  "Bb",  "B",  "C",  "Cis",  "D",  "Dis",  "E",  "F",  "Fis",  "G",  "Gis",
    "A2", "Bb2", "B2", "C2", "Cis2", "D2", "Dis2", "E2", "F2", "Fis2", "G2", "Gis2",
    "A3", "Bb3", "B3", "C3", "Cis3", "D3", "Dis3", "E3", "F3", "Fis3", "G3", "Gis3",
    "A4"};

// Folder of octave block b (note n lies in block n / 12), named after the
// frequency of its A.
constexpr const char* BlockOrdner[5] = {"0220", "0440", "0880", "1760", "3520"};

// Bank folders: the first bank (notes 0 ... 48) and the second (49 ... 97).
constexpr const char* BankOrdner[2] = {"1000", "0333"};

// The block whose A is the sine reference of block b: the A closing its
// octave; the top A uses the reference of the block below it.
constexpr int ReferenzBlock(int block) { return block < 4 ? block + 1 : 4; }
// Frequency of the A of block b.
constexpr double BlockHz(int block) { return 220.0 * static_cast<double>(1 << block); }

// Frequency of note n in the instrument's table: each semitone above the
// A of 440 Hz rounded to float, the octaves float products of it.
inline float Frequenz(int n) {
    auto halbton = [](int k) { return static_cast<float>(440.0 * std::pow(std::pow(2.0, k), 1.0 / 12.0)); };
    if (n >= NotenJeBank - 1) return halbton(12) * 4.0f;
    constexpr float oktave[4] = {0.5f, 1.0f, 2.0f, 4.0f};
    return halbton(n % 12) * oktave[n / 12];
}

}  // namespace TonBank
