#include "sound/CQMusik.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include "base/CQEdition.h"

// Placeholder bodies: no sample is loaded until the note bank lands.

CQMusik::CQMusik() : CQMusik(CQString("Klavier")) {}

CQMusik::CQMusik(const CQString& instrumentName) {
    Init();
    LadeTonBank(instrumentName);
}

CQMusik::~CQMusik() {
    PruefKlang.reset();
    PruefPuffer.reset();
}

void CQMusik::Init() {
    if (!GibEdition().InitMusik(*this)) StandardInit();
}

void CQMusik::StandardInit() {
    KlassenName = "CQMusik";
    Bereit = true;
    IstSinus = false;
    IstKlavier = true;
}

void CQMusik::LadeTonBank(const CQString& instrumentName) {
    InstrumentName = instrumentName;
    Bereit = false;
}

void CQMusik::SpielNote(const int32_t& index, const bool& neuStart, const bool& nurWennStill) {
    if (!Bereit) return;
    if (index < 0 || index > 97) return;
    if (index >= GibTonZahl()) return;
    sf::Sound* klang = Klaenge[static_cast<size_t>(index)];
    const bool spielt = klang->getStatus() == sf::Sound::Playing;
    if (nurWennStill && spielt) return;
    if (neuStart && spielt) klang->stop();
    klang->play();
}

void NotenZerlegen(CQTxMusik* musik, const CQString& noten) {
    if (!musik || noten.GetLength() == 0) return;
    if (musik->Melodie.GetLength() > 0) musik->Melodie += ",";
    musik->Melodie += noten;
}

double NotenHoehe(const CQString& /*name*/, const double& abstand) { return -34.0 * abstand; }

namespace {
// Note names of one bank in index order; a slot may have two spellings.
struct NotenName {
    const char* name;
    int32_t index;
};

constexpr NotenName kNotenNamen[] = {
    {"a", 0},     {"bb", 1},    {"b", 2},     {"h", 2},     {"c", 3},     {"cis", 4},   {"c#", 4},
    {"d", 5},     {"dis", 6},   {"d#", 6},    {"e", 7},     {"f", 8},     {"fis", 9},   {"f#", 9},
    {"g", 10},    {"gis", 11},  {"g#", 11},   {"A", 12},    {"Bb", 13},   {"B", 14},    {"H", 14},
    {"C", 15},    {"Cis", 16},  {"C#", 16},   {"D", 17},    {"Dis", 18},  {"D#", 18},   {"E", 19},
    {"F", 20},    {"Fis", 21},  {"F#", 21},   {"G", 22},    {"Gis", 23},  {"G#", 23},   {"A2", 24},
    {"Bb2", 25},  {"B2", 26},   {"H2", 26},   {"C2", 27},   {"Cis2", 28}, {"C#2", 28},  {"D2", 29},
    {"Dis2", 30}, {"D#2", 30},  {"E2", 31},   {"F2", 32},   {"Fis2", 33}, {"F#2", 33},  {"G2", 34},
    {"Gis2", 35}, {"G#2", 35},  {"A3", 36},   {"Bb3", 37},  {"B3", 38},   {"H3", 38},   {"C3", 39},
    {"Cis3", 40}, {"C#3", 40},  {"D3", 41},   {"Dis3", 42}, {"D#3", 42},  {"E3", 43},   {"F3", 44},
    {"Fis3", 45}, {"F#3", 45},  {"G3", 46},   {"Gis3", 47}, {"G#3", 47},  {"A4", 48},
};

// Notes of one bank; the second bank starts after them.
constexpr int32_t kBankGroesse = 49;
constexpr int32_t kKeineNote = 98;
}  // namespace

int32_t NotenIndex(const CQString& name) {
    std::string rest = name.GibText();
    int32_t versatz = 0;
    if (!rest.empty() && rest[0] == '$') {
        rest.erase(0, 1);
        versatz = kBankGroesse;
    }
    for (const NotenName& n : kNotenNamen)
        if (rest == n.name) return n.index + versatz;
    return kKeineNote + versatz;
}

CQMusik* GeladenesInstrument(const CQTxMusik* musik) {
    if (!musik) return nullptr;
    CQMusik* instrument = musik->HolInstrument();
    return (instrument && instrument->Bereit) ? instrument : nullptr;
}
