#include "sound/CQMusik.h"

#include <cstddef>

CQTxMusik::~CQTxMusik() {
    delete Instrument;
}

void CQTxMusik::SetzeInstrument(CQMusik* instrument) {
    if (instrument == Instrument) return;
    delete Instrument;
    Instrument = instrument;
}

CQMusik::CQMusik(const CQString& instrumentName) : CQMusik() {
    InstrumentName = instrumentName;
}

void CQMusik::SpielNote(const int32_t& index, const bool& /*neuStart*/, const bool& /*nurWennStill*/) {
    if (!Bereit) return;
    if (index < 0 || index > 97) return;
    if (index >= GibTonZahl()) return;
    Gespielt.push_back(index);
}

void CQTxMusik::SpielNotenName(const CQString& name) {
    const int32_t index = NotenIndex(name);
    if (index >= CQMusik::BankGroesse) return;
    if (CQMusik* instrument = GeladenesInstrument(this)) instrument->SpielNote(index, true, false);
}

void CQTxMusik::SetzeMelodie(const CQPunkt& punkt, int32_t zahl1, int32_t zahl2, double zeitWert,
                             const CQString& melodie, int32_t wiederholung) {
    NotenPunkt = punkt;
    Zahl1 = zahl1;
    Zahl2 = zahl2;
    ZeitWert = zeitWert;
    Wiederholung = wiederholung;
    if (melodie == CQString("X")) return;
    Melodie = melodie == CQString("NurKlavier") ? GemerkteMelodie : melodie;
}

void NotenZerlegen(CQTxMusik* musik, const CQString& noten) {
    if (!musik || noten.GetLength() == 0) return;
    if (musik->Melodie.GetLength() > 0) musik->Melodie += ",";
    musik->Melodie += noten;
}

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
