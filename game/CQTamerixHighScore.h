#pragma once
// Stands in for the online high-score client: every name is free and no
// table comes back. Tests put a name checker of their own in its place.

#include <cstdint>
#include <functional>
#include <vector>

#include "base/CQString.h"

class CQTamerixHighScore {
public:
    // True when the name is registered for a computer other than kennung.
    using Pruefer = std::function<bool(const CQString& name, const CQString& kennung)>;

    // Every suffix is one request to the server; a server that calls every
    // name taken must not hold the game.
    static constexpr int32_t MaxNamensZusaetze = 99;

    // The stand-in answers "not taken", as a failed request does.
    static bool IstNameVergeben(const CQString& name, const CQString& kennung);
    // Submits the best points of a level; true when the server took them.
    // The stand-in answers as an unreachable server: false.
    static bool MeldeLevelPunkte(const CQString& name, const CQString& kennung, int32_t level,
                                 uint32_t punkte);
    // An empty checker brings the stand-in back.
    static void SetzPruefer(Pruefer pruefer);

    // The name when it is free; else name1, name2 ... the first free one,
    // with zusatz its number. After MaxNamensZusaetze taken suffixes the
    // typed name, as for a failed request; zusatz is then 0.
    static CQString FreierName(const CQString& name, const CQString& kennung, int32_t& zusatz);

    // The best-points rows of levels 1-10, 11-20 and 21-30, appended to the
    // three lists; 1 when records came back. The stand-in reaches no server:
    // 0, nothing appended.
    static int32_t HoleBestPunkteListen(std::vector<CQString>& liste01_10,
                                        std::vector<CQString>& liste11_20,
                                        std::vector<CQString>& liste21_30);
};
