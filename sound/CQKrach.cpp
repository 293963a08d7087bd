#include "sound/CQKrach.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

CQKrach::~CQKrach() { Leeren(); }

void CQKrach::AddPuffer(sf::SoundBuffer* puffer) {
    if (puffer) Puffer.push_back(puffer);
}

void CQKrach::AddKlang(sf::Sound* klang) {
    if (klang) Klaenge.push_back(klang);
}

void CQKrach::Leeren() {
    // Sounds first, so none outlives the buffer it plays.
    for (sf::Sound* klang : Klaenge) delete klang;
    Klaenge.clear();
    for (sf::SoundBuffer* puffer : Puffer) delete puffer;
    Puffer.clear();
}
