#include "sound/CQKrach.h"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include <sstream>

#include "base/CQStdioFile.h"
#include "sound/CQKlangVorrat.h"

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

CQKlangStille::CQKlangStille()
    : Verworfen(std::make_unique<std::ostringstream>()), Alt(sf::err().rdbuf(Verworfen->rdbuf())) {}

CQKlangStille::~CQKlangStille() {
    sf::err().rdbuf(Alt);
    sf::err().clear();
}

bool CQKrach::LadeStill(sf::SoundBuffer& puffer, const CQString& pfad) {
    if (CQKlangVorrat* vorrat = CQKlangVorrat::GibAktiven(); vorrat && vorrat->Nimm(pfad, puffer)) return true;
    // Asked first, so a partial installation does not report each gap.
    if (!DateiExistiert(pfad)) return false;
    CQKlangStille stille;
    return puffer.loadFromFile(pfad.GibText());
}
