#include "sound/CQMusik.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/CQEdition.h"
#include "area/CQwKmmnds.h"
#include "base/Konstanten.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQTonBank.h"
#include "ui/CQKmmndSpielTon.h"

namespace {
// Notes of one bank; the second bank starts after them.
constexpr int32_t kBankGroesse = 49;
constexpr int32_t kKeineNote = 98;

}  // namespace

CQMusik::CQMusik() : CQMusik(CQString("Klavier")) {}

CQMusik::CQMusik(const CQString& instrumentName) {
    Init();
    LadeTonBank(instrumentName);
}

CQMusik::~CQMusik() {
    InstrumentName.Empty();
    Frequenzen.clear();
    // The check sound before its buffer; the note sounds go with the holder.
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
    Frequenzen.reserve(Frequenzen.size() + BankGroesse);
    for (int32_t i = 0; i < BankGroesse; ++i) Frequenzen.push_back(TonBank::Frequenz(i % kBankGroesse));
}

void CQMusik::LadeTonBank(const CQString& instrumentName) {
    InstrumentName = instrumentName;
    IstKlavier = instrumentName == CQString("Klavier");
    IstSinus = !IstKlavier;

    const CQString wurzel = KlangOrdner + "/_QTon/";
    auto pruef = std::make_unique<sf::SoundBuffer>();
    if (!LadeStill(*pruef, wurzel + "Diingg1.ogg")) {
        Bereit = false;
        return;
    }
    PruefKlang.reset();
    PruefPuffer = std::move(pruef);
    PruefKlang = std::make_unique<sf::Sound>(*PruefPuffer);
    Bereit = true;

    CQString pfad;
    for (int32_t i = 0; i < BankGroesse; ++i) {
        const char* bank = TonBank::BankOrdner[i < kBankGroesse ? 0 : 1];
        const int32_t n = i % kBankGroesse;
        const char* ordner = TonBank::BlockOrdner[n / 12];
        const char* stamm = TonBank::Staemme[n];
        const int referenz = TonBank::ReferenzBlock(n / 12);
        const char* referenzOrdner = TonBank::BlockOrdner[referenz];
        const double referenzHz = TonBank::BlockHz(referenz);

        bool eigener = false;
        if (IstKlavier) {
            pfad.Format("%s%s/%s/%sKlv%s.ogg", wurzel.CStr(), ordner, bank, stamm, bank);
            eigener = IstLesbar(pfad);
        }
        if (!eigener && IstSinus) {
            pfad.Format("%s%s/%s/%sSin%s.ogg", wurzel.CStr(), ordner, bank, stamm, bank);
            eigener = IstLesbar(pfad);
        }
        float tonhoehe = 1.0f;
        bool lesbar = eigener;
        if (!eigener) {
            pfad.Format("%s%s/%s/A%sSin%s.ogg", wurzel.CStr(), referenzOrdner, bank, referenzOrdner, bank);
            lesbar = IstLesbar(pfad);
            // A fresh sound's pitch is the library's 1, not asked back: without
            // an audio device the sound reports nonsense. An edition's own
            // table may be short; such a note keeps the reference's pitch.
            // A table of one bank serves the second through the same note.
            const size_t k = static_cast<size_t>(static_cast<size_t>(i) < Frequenzen.size() ? i : n);
            const double hz = k < Frequenzen.size() ? static_cast<double>(Frequenzen[k] * 1.0f) : referenzHz;
            tonhoehe = static_cast<float>(hz / referenzHz);
        }
        auto* klang = new sf::Sound;
        if (lesbar) {
            // Decoded when the note first sounds (SpielNote).
            if (!eigener) klang->setPitch(tonhoehe);
            AddSpaeter(klang, new sf::SoundBuffer, pfad);
        } else {
            // Keeps the later notes at their index; a sound without a
            // buffer plays nothing.
            AddKlang(klang);
        }
    }
    // Gaps at the end need no place: an index beyond the list plays nothing.
    while (!Klaenge.empty() && !Klaenge.back()->getBuffer() && !WartetAufDatei(Klaenge.back())) {
        delete Klaenge.back();
        Klaenge.pop_back();
    }
}

void CQMusik::SpielNote(const int32_t& index, const bool& neuStart, const bool& nurWennStill) {
    if (!Bereit) return;
    if (index < 0 || index > 97) return;
    if (index >= GibTonZahl()) return;
    sf::Sound* klang = Klaenge[static_cast<size_t>(index)];
    Bereite(klang);
    if (!klang->getBuffer()) return;  // a note that failed to load
    const bool spielt = klang->getStatus() == sf::Sound::Playing;
    if (nurWennStill && spielt) return;
    if (neuStart && spielt) klang->stop();
    klang->play();
}

void NotenZerlegen(CQTxMusik* musik, const CQString& noten) {
    if (!musik) return;
    std::string c = noten.GibText();
    if (c.empty() || (c[0] != 'v' && (c[0] < '1' || c[0] > '9'))) c.insert(0, "4");
    std::string melodie = musik->Melodie.GibText();

    // The first "!", or a "?" before it; a "?" alone is no place to fill.
    std::string::size_type g = melodie.find('!');
    if (g != std::string::npos) {
        const std::string::size_type frage = melodie.find('?');
        if (frage < g) g = frage;
    }
    if (g == std::string::npos) {
        if (c[0] != 'v') musik->Melodie = CQString(melodie + ", " + c);
        return;
    }
    const std::string::size_type ende = melodie.find(',', g);
    const std::string t = melodie.substr(g, ende == std::string::npos ? std::string::npos : ende - g);
    if (c[0] == 'v') c = (t.size() > 1 ? t.substr(1, 1) : std::string()) + c.substr(1);
    if (c.size() > 1 && c[1] == 'V') c = c.substr(0, 1) + (t.size() > 2 ? t.substr(2) : std::string());
    melodie.replace(melodie.find(t), t.size(), c);
    musik->Melodie = CQString(melodie);
}

void PlaneMelodie(CQTamerixWelt* welt, const CQString& melodie) {
    CQwKmmnds* kommandos = welt ? welt->HolKommandos() : nullptr;
    uint32_t faellig = (welt ? welt->lSpielFrames : 0) + 1;
    std::string rest = melodie.GibText();
    while (!rest.empty()) {
        const std::string::size_type komma = rest.find(',');
        const std::string token = rest.substr(0, komma);
        rest.erase(0, komma == std::string::npos ? std::string::npos : komma + 1);
        rest.erase(0, rest.find_first_not_of(' '));
        int32_t dauer = std::atoi(token.c_str());
        std::string name = token;
        if (dauer <= 0) {
            dauer = 1;
        } else {
            name.erase(0, 1);
        }
        if (kommandos) {
            auto* ton = new CQKmmndSpielTon(faellig);
            ton->sNote = CQString(name);
            ton->SetzCode(CQKmmndSpielTon::kCodeNotenSpiel);
            kommandos->FuegeEin(ton);
        }
        faellig += NotenDauer(dauer);
    }
}

namespace {
// Note names of one bank in index order; a slot may have two spellings.
struct NotenEintrag {
    const char* name;
    int32_t index;
};

constexpr NotenEintrag kNotenNamen[] = {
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

}  // namespace

int32_t NotenIndex(const CQString& name) {
    std::string rest = name.GibText();
    int32_t versatz = 0;
    if (!rest.empty() && rest[0] == '$') {
        rest.erase(0, 1);
        versatz = kBankGroesse;
    }
    for (const NotenEintrag& n : kNotenNamen)
        if (rest == n.name) return n.index + versatz;
    return kKeineNote + versatz;
}

namespace {

// Semitones above the bank's A, by position modulo 12.
constexpr const char* kNamenImTon[12] = {"A", "Bb", "H", "C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis"};

// Position within its bank, or -1 for no note.
int32_t BankPosition(int32_t index) {
    if (index < 0 || index >= kKeineNote) return -1;
    return index < kBankGroesse ? index : index - kBankGroesse;
}

}  // namespace

CQString NotenName(const int32_t& index) {
    const int32_t p = BankPosition(index);
    return p < 0 ? CQString() : CQString(kNamenImTon[p % 12]);
}

CQString NotenNameMitOktave(const int32_t& index) {
    const int32_t p = BankPosition(index);
    if (p < 0) return CQString();
    // The octave digit changes at the A's.
    CQString name(kNamenImTon[p % 12]);
    if (p >= 24) name += CQString(p >= 48 ? "4" : (p >= 36 ? "3" : "2"));
    return name;
}

double NotenHoehe(const CQString& name, const double& abstand) {
    int32_t n = NotenIndex(name);
    if (name.GetLength() > 0 && name.GibText()[0] == '$') n -= kBankGroesse;
    // Counts the natural notes below n; the flag follows where the white
    // keys change parity (after E and after B).
    int32_t e = 0;
    bool gerade = false;
    for (int32_t i = 0; i < n && i <= 97; ++i) {
        if (i != 0 && (i % 2 == 1) == gerade) ++e;
        if (i == 0 || i == 7 || i == 19 || i == 31 || i == 43) gerade = false;
        if (i == 2 || i == 14 || i == 26 || i == 38) gerade = true;
    }
    // The sharps of the middle octaves stand on the natural note below.
    switch (n) {
    case 16: case 18: case 21: case 23: case 28: case 30: case 33: case 35:
        --e;
        break;
    default:
        break;
    }
    return static_cast<double>(18 - e) * abstand;
}

CQMusik* GeladenesInstrument(const CQTxMusik* musik) {
    if (!musik) return nullptr;
    CQMusik* instrument = musik->HolInstrument();
    return (instrument && instrument->Bereit) ? instrument : nullptr;
}
