#pragma once
// The sound holder: owns the sound buffers and the sound objects a sound set
// has loaded and deletes them together. A sound may wait for its file: its
// buffer stays empty until the sound is first readied (Bereite), just
// before it plays.

#include <iosfwd>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQString.h"

namespace sf {
class Sound;
class SoundBuffer;
}  // namespace sf

// While it lives, what the sound library reports is dropped. The library
// has one error stream: main thread only.
class CQKlangStille {
public:
    CQKlangStille();
    ~CQKlangStille();
    CQKlangStille(const CQKlangStille&) = delete;
    CQKlangStille& operator=(const CQKlangStille&) = delete;

private:
    std::unique_ptr<std::ostringstream> Verworfen;
    std::streambuf* Alt = nullptr;
};

class CQKrach : public CQObjekt {
public:
    CQKrach() { KlassenName = "CQKrach"; }
    // Leeren.
    ~CQKrach() override;
    CQKrach(const CQKrach&) = delete;
    CQKrach& operator=(const CQKrach&) = delete;

    // Takes ownership; null is ignored.
    void AddPuffer(sf::SoundBuffer* puffer);
    void AddKlang(sf::Sound* klang);
    // Takes ownership of both; the file is decoded into the buffer and the
    // buffer attached to the sound when the sound is readied.
    void AddSpaeter(sf::Sound* klang, sf::SoundBuffer* puffer, const CQString& pfad);
    // Decodes the file of a waiting sound and attaches its buffer; nothing
    // for a sound that waits for none. A file that does not decode leaves
    // the sound without buffer: it plays nothing.
    void Bereite(sf::Sound* klang);
    // True while the sound waits for its file.
    bool WartetAufDatei(const sf::Sound* klang) const { return Wartend.count(klang) != 0; }
    // Deletes every sound object and every buffer and empties both lists.
    void Leeren();
    // Loads the file into the buffer, from the samples of the stock in use
    // when it holds them (CQKlangVorrat); a missing or unreadable file is a
    // plain false, without a message from the library.
    static bool LadeStill(sf::SoundBuffer& puffer, const CQString& pfad);
    // True when the file opens as a sound with samples (its headers are
    // read, nothing is decoded); no message from the library.
    static bool IstLesbar(const CQString& pfad);

    std::vector<sf::SoundBuffer*> Puffer;  // owned, in loading order
    std::vector<sf::Sound*> Klaenge;       // owned, in creation order

private:
    struct Datei {
        sf::SoundBuffer* Puffer;
        std::string Pfad;
    };
    std::unordered_map<const sf::Sound*, Datei> Wartend;  // sounds waiting for their file
};
