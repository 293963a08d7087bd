/*
 * Owns sounds and their buffers and loads sound files without letting the library print errors. A
 * sound can be registered with just a path; its file is then read when Bereite is first called for
 * it. Loading tries the stock of decoded samples first and the file second.
 */
#include "sound/CQKrach.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Err.hpp>

#include <sstream>
#include <utility>

#include "base/CQStdioFile.h"
#include "sound/CQKlangVorrat.h"

CQKrach::~CQKrach() { Leeren(); }

// Takes ownership: Leeren deletes each entry, so a pointer may be added only once.
void CQKrach::AddPuffer(sf::SoundBuffer* puffer) {
    if (puffer) Puffer.push_back(puffer);
}

void CQKrach::AddKlang(sf::Sound* klang) {
    if (klang) Klaenge.push_back(klang);
}

void CQKrach::AddSpaeter(sf::Sound* klang, sf::SoundBuffer* puffer, const CQString& pfad) {
    AddPuffer(puffer);
    AddKlang(klang);
    if (klang && puffer) Wartend[klang] = Datei{puffer, pfad.GibText()};
}

void CQKrach::Bereite(sf::Sound* klang) {
    if (Wartend.empty()) return;
    const auto platz = Wartend.find(klang);
    if (platz == Wartend.end()) return;
    // Moved out before the erase, which destroys the entry. As the entry is gone before loading, a
    // file that fails is not tried again.
    const Datei datei = std::move(platz->second);
    Wartend.erase(platz);
    if (LadeStill(*datei.Puffer, CQString(datei.Pfad))) klang->setBuffer(*datei.Puffer);
}

void CQKrach::Leeren() {
    Wartend.clear();
    // Sounds first, so none outlives the buffer it plays.
    for (sf::Sound* klang : Klaenge) delete klang;
    Klaenge.clear();
    for (sf::SoundBuffer* puffer : Puffer) delete puffer;
    Puffer.clear();
}

CQKlangStille::CQKlangStille()
    : Verworfen(std::make_unique<std::ostringstream>()), Alt(sf::err().rdbuf(Verworfen->rdbuf())) {}

CQKlangStille::~CQKlangStille() {
    // Must happen before Verworfen is destroyed, or the error stream would keep a dangling buffer.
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

bool CQKrach::IstLesbar(const CQString& pfad) {
    if (!DateiExistiert(pfad)) return false;
    CQKlangStille stille;
    sf::InputSoundFile datei;
    return datei.openFromFile(pfad.GibText()) && datei.getSampleCount() > 0;
}
