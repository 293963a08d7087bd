#pragma once
// The on-screen message log: at most 20 lines by default, newest first,
// drawn by the world in the lower left corner every frame.

#include <cstdint>
#include <deque>

#include "base/CQMeldungen.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQTamerixWelt;
class CQZeichnen;

class CQInfo : public CQObjekt, public CQMeldungen {
public:
    static constexpr int32_t StandardGrenze = 20;

    // Class factory: no world until the loader sets it.
    CQInfo();
    explicit CQInfo(CQTamerixWelt* welt);
    ~CQInfo() override;
    CQInfo(const CQInfo&) = delete;
    CQInfo& operator=(const CQInfo&) = delete;

    // Limit, count, then each line newest first as an owned CQString.
    // Restored lines go behind the ones already held; a line beginning with
    // "#" is dropped. A stored limit below 1 gives the standard limit.
    template <class S, class F>
    static void Felder(S& s, F&& f);
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Copies the text as the newest line; drops the oldest line first when
    // the log is full. Empty texts are lines too.
    void NeueMeldung(const CQString& text) override;

    // Draws the lines upward from the start point (window pixels), newest at
    // the bottom. False when there is nothing to draw, or while the world
    // hides its texts.
    bool Zeichne(CQZeichnen* zeichnen, const CQPunkt& start);

    // Deletes every line.
    void Leere();

    int32_t GibAnzahl() const { return static_cast<int32_t>(Zeilen.size()); }
    int32_t GibGrenze() const { return Grenze; }
    // The line at index i (0 = newest); null outside the log.
    const CQString* GibZeile(int32_t i) const;

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }
    CQTamerixWelt* GibWelt() const { return Welt; }

    // Palette colour of line i while the game runs (fade table by age).
    static uint8_t FarbeFuerZeile(int32_t i);

private:
    CQTamerixWelt* Welt = nullptr;   // not owned
    std::deque<CQString*> Zeilen;    // owned, newest first; null only from a save
    int32_t Grenze = StandardGrenze; // most lines kept, at least 1
};
