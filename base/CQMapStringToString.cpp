#include "base/CQMapStringToString.h"

#include <utility>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"

CQMapStringToString::CQMapStringToString() { KlassenName = "CQMapStringToString"; }

void CQMapStringToString::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, static_cast<int32_t>(paare.size()));
    for (const auto& paar : paare) {
        paar.first.Speichern(os);
        paar.second.Speichern(os);
    }
}

void CQMapStringToString::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    paare.clear();
    // A pair takes at least its two 4-byte lengths.
    std::vector<std::pair<CQString, CQString>> gelesen;
    LadeRecords(is, gelesen, 4 + 4, [](CQBinIStream& s, std::pair<CQString, CQString>& paar) {
        paar.first.Laden(s);
        paar.second.Laden(s);
    });
    for (const auto& paar : gelesen) SetAt(paar.first, paar.second);
}

void CQMapStringToString::SetAt(const CQString& schluessel, const CQString& wert) {
    paare.erase(schluessel);
    paare.emplace(schluessel, wert);
}

bool CQMapStringToString::Lookup(const CQString& schluessel, CQString& wert) const {
    auto it = paare.find(schluessel);
    if (it == paare.end()) return false;
    wert = it->second;
    return true;
}
