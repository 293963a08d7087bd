#pragma once
// Note sounds for tests without sample files: an instrument filled with
// sounds on one second of silence, and the note indices that are sounding.

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <cstdint>
#include <vector>

#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

// Appends anzahl sounds on one shared buffer of one second of silence.
inline void FuelleNoten(CQMusik* musik, int32_t anzahl) {
    auto* puffer = new sf::SoundBuffer;
    const std::vector<sf::Int16> stille(44100, 0);
    puffer->loadFromSamples(stille.data(), stille.size(), 1, 44100);
    musik->AddPuffer(puffer);
    for (int32_t i = 0; i < anzahl; ++i) musik->AddKlang(new sf::Sound(*puffer));
}

// A fresh music list in place of the world's, with a loaded piano of anzahl
// silent notes; the world owns both. Returns the piano.
inline CQMusik* SetzeNotenSpieler(CQTamerixWelt& welt, int32_t anzahl = CQMusik::BankGroesse) {
    delete welt.pMusik;
    auto* musik = new CQTxMusik;
    welt.pMusik = musik;
    auto* klavier = new CQMusik(CQString("Klavier"));
    klavier->Bereit = true;
    FuelleNoten(klavier, anzahl);
    musik->SetzeInstrument(klavier);
    return klavier;
}

// The indices of the instrument's sounds that are playing, ascending.
inline std::vector<int32_t> KlingendeNoten(const CQMusik* musik) {
    std::vector<int32_t> noten;
    for (size_t i = 0; i < musik->Klaenge.size(); ++i)
        if (musik->Klaenge[i]->getStatus() == sf::Sound::Playing) noten.push_back(static_cast<int32_t>(i));
    return noten;
}

// Makes every sound of the instrument loop: a note started stays playing
// until it is stopped, so that a look some frames later sees every note
// started since, however long the machine took for those frames.
inline void HalteNotenAn(CQMusik* musik) {
    for (sf::Sound* klang : musik->Klaenge) klang->setLoop(true);
}
