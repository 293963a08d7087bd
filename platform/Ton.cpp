#include "platform/Ton.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include "platform/Uhr.h"
#include "platform/Wandlung.h"

namespace {

constexpr unsigned ProbenRate = 44100;   // samples a second
constexpr double Lautstaerke = 9000.0;   // peak of 32767
constexpr unsigned RampeMs = 5;          // fade in and out against clicks
constexpr double Pi = 3.14159265358979323846;
// The range the Windows beep accepts; beyond it, it sounds nothing.
constexpr int32_t MinFrequenz = 37;
constexpr int32_t MaxFrequenz = 32767;
// Longest tone; keeps one call from holding the program or memory for long.
constexpr int32_t MaxDauerMs = 10000;

void ErzeugeSinus(std::vector<sf::Int16>& proben, double frequenz, int32_t dauerMs) {
    std::size_t anzahl = static_cast<std::size_t>(ProbenRate) * static_cast<std::size_t>(dauerMs) / 1000;
    const std::size_t rampe = ProbenRate * RampeMs / 1000;
    proben.assign(anzahl, 0);
    const double schritt = 2.0 * Pi * frequenz / ProbenRate;
    for (std::size_t i = 0; i < anzahl; ++i) {
        double huelle = 1.0;
        if (i < rampe) huelle = static_cast<double>(i) / rampe;
        if (anzahl - i < rampe) huelle = std::min(huelle, static_cast<double>(anzahl - i) / rampe);
        proben[i] = PlattformGanz<sf::Int16>(Lautstaerke * huelle * std::sin(schritt * static_cast<double>(i)));
    }
}

// Catches what SFML's audio reports while it is in use. Anything reported
// (no device, a failed OpenAL call) makes the beeps silent for good, so the
// error is not repeated on every beep. Nested catches are fine: each gives
// back the buffer it found.
class FehlerFang {
public:
    FehlerFang() : alt(sf::err().rdbuf(puffer.rdbuf())) {}
    ~FehlerFang() {
        sf::err().rdbuf(alt);
        sf::err().clear();
    }
    FehlerFang(const FehlerFang&) = delete;
    FehlerFang& operator=(const FehlerFang&) = delete;

    bool Gemeldet() const { return !puffer.str().empty(); }

private:
    std::ostringstream puffer;
    std::streambuf* alt = nullptr;
};

// Buffers before sounds: the sounds are destroyed first at exit and let go
// of their buffers.
struct Tonspieler {
    sf::SoundBuffer Signal1;
    sf::SoundBuffer Signal3;
    sf::SoundBuffer Piep;
    sf::Sound Klang1;
    sf::Sound Klang3;
    sf::Sound KlangPiep;
    std::vector<sf::Int16> Proben;
    bool Bereit = false;

    void Bereite() {
        if (Bereit) return;
        Bereit = true;
        // Type 1 a single high blip, type 3 a lower, longer one.
        ErzeugeSinus(Proben, 880.0, 90);
        Signal1.loadFromSamples(Proben.data(), Proben.size(), 1, ProbenRate);
        ErzeugeSinus(Proben, 587.33, 160);
        Signal3.loadFromSamples(Proben.data(), Proben.size(), 1, ProbenRate);
        Klang1.setBuffer(Signal1);
        Klang3.setBuffer(Signal3);
        KlangPiep.setBuffer(Piep);
    }
};

CQUhr* wartUhr = nullptr;

std::unique_ptr<Tonspieler>& Einziger() {
    static std::unique_ptr<Tonspieler> spieler;
    return spieler;
}

// Without a device the player goes at once, while errors are still caught:
// its sounds would report failures again when destroyed at exit.
void Verstumme() {
    FehlerFang fang;
    Einziger().reset();
}

// Created on the first beep: opening the audio device waits until then.
Tonspieler* Spieler() {
    static bool versucht = false;
    if (!versucht) {
        versucht = true;
        bool gemeldet = false;
        {
            FehlerFang fang;
            Einziger() = std::make_unique<Tonspieler>();
            Einziger()->Bereite();
            gemeldet = fang.Gemeldet();
        }
        if (gemeldet) Verstumme();
    }
    return Einziger().get();
}

}  // namespace

void TonSignal(int32_t art) {
    Tonspieler* spieler = Spieler();
    if (!spieler) return;
    FehlerFang fang;
    sf::Sound& klang = art == 3 ? spieler->Klang3 : spieler->Klang1;
    klang.stop();
    klang.play();
    if (fang.Gemeldet()) Verstumme();
}

void TonPiepNebenbei(int32_t frequenz, int32_t dauerMs) {
    if (frequenz < MinFrequenz || frequenz > MaxFrequenz || dauerMs <= 0) return;
    if (dauerMs > MaxDauerMs) dauerMs = MaxDauerMs;
    Tonspieler* spieler = Spieler();
    if (spieler) {
        FehlerFang fang;
        spieler->KlangPiep.stop();
        ErzeugeSinus(spieler->Proben, frequenz, dauerMs);
        spieler->Piep.loadFromSamples(spieler->Proben.data(), spieler->Proben.size(), 1, ProbenRate);
        spieler->KlangPiep.setBuffer(spieler->Piep);
        spieler->KlangPiep.play();
        if (fang.Gemeldet()) Verstumme();
    }
}

void TonPiep(int32_t frequenz, int32_t dauerMs) {
    if (frequenz < MinFrequenz || frequenz > MaxFrequenz || dauerMs <= 0) return;
    if (dauerMs > MaxDauerMs) dauerMs = MaxDauerMs;
    TonPiepNebenbei(frequenz, dauerMs);
    // Blocks for the length of the tone, with or without sound.
    (wartUhr ? *wartUhr : SystemUhr()).Schlafe(dauerMs);
}

void TonSetzeUhr(CQUhr* uhr) {
    wartUhr = uhr;
}
