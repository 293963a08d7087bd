#include "sound/CQKlangVorrat.h"

#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include "base/CQStdioFile.h"
#include "sound/CQKrach.h"

struct CQKlangVorrat::Datei {
    std::string Pfad;
    std::unique_ptr<sf::InputSoundFile> Quelle;  // open until decoded
    std::vector<sf::Int16> Proben;
    unsigned Kanaele = 0;
    unsigned Rate = 0;
    bool Vollstaendig = false;  // every sample the file announced was read
};

CQKlangVorrat::CQKlangVorrat() {
    if (!Aktiver) Aktiver = this;
}

CQKlangVorrat::~CQKlangVorrat() {
    if (Aktiver == this) Aktiver = nullptr;
}

void CQKlangVorrat::MerkeVor(const CQString& pfad) {
    if (Index.count(pfad.GibText()) || !DateiExistiert(pfad)) return;
    Index.emplace(pfad.GibText(), Dateien.size());
    Dateien.push_back(std::make_unique<Datei>());
    Dateien.back()->Pfad = pfad.GibText();
}

void CQKlangVorrat::Bereite() {
    if (Bereitet) return;
    Bereitet = true;
    // Opening may report on the library's one error stream, so it happens
    // on this thread; decoding reports nothing.
    CQKlangStille stille;
    for (const std::unique_ptr<Datei>& d : Dateien) {
        d->Quelle = std::make_unique<sf::InputSoundFile>();
        if (!d->Quelle->openFromFile(d->Pfad)) d->Quelle.reset();
    }
}

void CQKlangVorrat::Tue(std::size_t i) {
    Datei& d = *Dateien[i];
    if (!d.Quelle) return;
    // As the sound buffer reads a file: every announced sample in one read.
    const sf::Uint64 anzahl = d.Quelle->getSampleCount();
    d.Kanaele = d.Quelle->getChannelCount();
    d.Rate = d.Quelle->getSampleRate();
    d.Proben.resize(static_cast<std::size_t>(anzahl));
    d.Vollstaendig = anzahl > 0 && d.Quelle->read(d.Proben.data(), anzahl) == anzahl;
    if (!d.Vollstaendig) std::vector<sf::Int16>().swap(d.Proben);
    d.Quelle.reset();
}

bool CQKlangVorrat::Nimm(const CQString& pfad, sf::SoundBuffer& puffer) {
    const auto platz = Index.find(pfad.GibText());
    if (platz == Index.end()) return false;
    Bereite();
    Tue(platz->second);
    const Datei& d = *Dateien[platz->second];
    if (!d.Vollstaendig) return false;
    CQKlangStille stille;
    return puffer.loadFromSamples(d.Proben.data(), d.Proben.size(), d.Kanaele, d.Rate);
}
