#pragma once
// The sound holder: owns the sound buffers and the sound objects a sound set
// has loaded and deletes them together.

#include <iosfwd>
#include <memory>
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
    // Deletes every sound object and every buffer and empties both lists.
    void Leeren();
    // Loads the file into the buffer, from the samples of the stock in use
    // when it holds them (CQKlangVorrat); a missing or unreadable file is a
    // plain false, without a message from the library.
    static bool LadeStill(sf::SoundBuffer& puffer, const CQString& pfad);

    std::vector<sf::SoundBuffer*> Puffer;  // owned, in loading order
    std::vector<sf::Sound*> Klaenge;       // owned, in creation order
};
