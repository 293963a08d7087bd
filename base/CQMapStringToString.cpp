#include "base/CQMapStringToString.h"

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
    int32_t anzahl = 0;
    Lese(is, anzahl);
    // Every pair takes at least 8 bytes, so a failed stream ends a damaged
    // count; a pair the stream could not deliver whole is dropped.
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        CQString schluessel, wert;
        schluessel.Laden(is);
        wert.Laden(is);
        if (!is.Fail()) SetAt(schluessel, wert);
    }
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
