/*
 * Stores and loads a text table as a count followed by key and value pairs. Speichern and Laden
 * run the same Felder walk, which takes the pairs through a vector of Paar records, because
 * Records works on a vector and the keys inside a map are const and cannot be read into. Loading
 * then rebuilds the map through SetAt.
 */
#include "base/CQMapStringToString.h"

#include <utility>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"

CQMapStringToString::CQMapStringToString() { KlassenName = "CQMapStringToString"; }

namespace {

// One pair as a plain record: key, then value.
struct Paar {
    CQString schluessel;
    CQString wert;
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.schluessel);
        f(s.wert);
    }
};

}  // namespace

template <class S, class F>
void CQMapStringToString::Felder(S& s, F&& f) {
    std::vector<Paar> paare;
    if constexpr (!IstLeser<F>) {
        paare.reserve(s.paare.size());
        for (const auto& paar : s.paare) paare.push_back(Paar{paar.first, paar.second});
    }
    // A pair takes at least its two 4-byte lengths.
    f.Records(paare, 4 + 4);
    if constexpr (IstLeser<F>) {
        s.paare.clear();
        // Pairs go in by stored order: a=1 followed by a=2 leaves one pair, a=2.
        for (const Paar& paar : paare) s.SetAt(paar.schluessel, paar.wert);
    }
}

void CQMapStringToString::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQMapStringToString::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

void CQMapStringToString::SetAt(const CQString& schluessel, const CQString& wert) {
    // emplace leaves the value of a present key alone, so the old pair has to go first.
    paare.erase(schluessel);
    paare.emplace(schluessel, wert);
}

bool CQMapStringToString::Lookup(const CQString& schluessel, CQString& wert) const {
    auto it = paare.find(schluessel);
    if (it == paare.end()) return false;
    wert = it->second;
    return true;
}
