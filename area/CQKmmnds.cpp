#include "area/CQKmmnds.h"

#include <iterator>

#include "area/CQKmmnd.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"

CQKmmnds::CQKmmnds() {
    KlassenName = "CQKmmnds";
}

CQKmmnds::~CQKmmnds() {
    Leere();
}

void CQKmmnds::FuegeEin(CQKmmnd* kommando) {
    if (kommando) Befehle.push_front(kommando);
}

void CQKmmnds::HaengeAn(CQKmmnd* kommando) {
    if (kommando) Befehle.push_back(kommando);
}

void CQKmmnds::Entferne(CQKmmnd* kommando) {
    for (auto it = Befehle.begin(); it != Befehle.end(); ++it) {
        if (*it != kommando) continue;
        delete kommando;
        Befehle.erase(it);
        return;
    }
}

int32_t CQKmmnds::FuehreFaelligeAus(uint32_t spielFrame) {
    if (Befehle.empty()) return 0;
    int32_t gelaufen = 0;
    // From the oldest (back) to the front as it stands after each run: a run
    // may queue at the front, and the walk reaches that command too. List
    // iterators stay valid across those insertions.
    auto it = std::prev(Befehle.end());
    for (;;) {
        CQKmmnd* kommando = *it;
        if (kommando && kommando->GibFaellig() <= spielFrame) {
            Fuehre(*kommando);
            kommando->SetzFaellig(0);
            ++gelaufen;
        }
        // Runs that keep queueing due commands would never reach the front.
        if (gelaufen >= MaxLaeufe) break;
        if (it == Befehle.begin()) break;
        --it;
    }
    if (gelaufen == 0) return 0;
    // Only the walked part: after a cut, the unreached ones in front have not
    // run, even those due at frame 0.
    for (auto weg = it; weg != Befehle.end();) {
        if (*weg && (*weg)->GibFaellig() == 0) {
            delete *weg;
            weg = Befehle.erase(weg);
        } else {
            ++weg;
        }
    }
    return gelaufen;
}

void CQKmmnds::Leere() {
    for (CQKmmnd* kommando : Befehle) delete kommando;
    Befehle.clear();
}

void CQKmmnds::Fuehre(CQKmmnd& /*kommando*/) {}
