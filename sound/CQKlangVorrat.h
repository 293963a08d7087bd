#pragma once
// Sound files decoded ahead, beside the pictures of the start. The main
// thread opens the files while the picture pool's other threads start on
// the pictures, the pool decodes them to samples, and while the stock lives
// every sound load (CQKrach::LadeStill) of a path it holds takes its
// samples instead of decoding the file again. The buffers are made on the
// main thread from the samples the file itself gives.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/CQNebenArbeit.h"
#include "base/CQString.h"

namespace sf {
class SoundBuffer;
}  // namespace sf

class CQKlangVorrat : public CQNebenArbeit {
public:
    // In use from here on, unless another stock is.
    CQKlangVorrat();
    ~CQKlangVorrat() override;
    CQKlangVorrat(const CQKlangVorrat&) = delete;
    CQKlangVorrat& operator=(const CQKlangVorrat&) = delete;

    // A file to decode; main thread, before the pool.
    void MerkeVor(const CQString& pfad);

    std::size_t GibZahl() const override { return Dateien.size(); }
    // Opens the files; main thread. A file that does not open gives no
    // samples: its load reads it as it would without a stock.
    void Bereite() override;
    // Decodes the file of piece i.
    void Tue(std::size_t i) override;

    // The samples of the path into the buffer; files not opened or decoded
    // yet are opened or decoded now. False when the stock does not hold the path or its file
    // gave no samples: the caller loads the file as it would without one.
    bool Nimm(const CQString& pfad, sf::SoundBuffer& puffer);

    // The stock in use, or none.
    static CQKlangVorrat* GibAktiven() { return Aktiver; }

private:
    struct Datei;
    std::vector<std::unique_ptr<Datei>> Dateien;       // in MerkeVor's order
    std::unordered_map<std::string, std::size_t> Index;  // path to place in Dateien
    bool Bereitet = false;
    static inline CQKlangVorrat* Aktiver = nullptr;
};
