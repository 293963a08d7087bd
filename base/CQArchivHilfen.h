#pragma once
// The one place that knows how owned objects are encoded: an owned reference
// is the mark 1, the class name as text and the object's record, or the mark
// 0 alone; a list is its count followed by one owned reference per element,
// a list of plain records its count followed by the records.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/CQBinStream.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQObjekt.h"

// Ends the program with exit code 1002: an archive names a class that cannot
// be rebuilt. Nothing is shown and nothing is saved. Linux parents see 234.
[[noreturn]] void LadenAbbrechen();

void SpeichereObjekt(CQBinOStream& os, const CQObjekt* p);

// Reads the mark and, when it is 1, the class name. Any other mark means
// absent and nothing more is consumed; so does a name the stream cut off,
// which is a cut archive, not a class.
bool LeseObjektKopf(CQBinIStream& is, std::string& klassenName);

// While one lives (on the frame thread), an archive naming a class that
// cannot be rebuilt as the wanted kind is refused instead of ending the
// program: the stream is read to its end, so it fails and the loads stop,
// and the name is kept for the message. For whole-archive checks that run
// before anything is replaced.
class CQLadePruefung {
public:
    CQLadePruefung();
    ~CQLadePruefung();
    CQLadePruefung(const CQLadePruefung&) = delete;
    CQLadePruefung& operator=(const CQLadePruefung&) = delete;

    bool IstFremdeKlasse() const { return bFremd; }
    // The first name refused while this check ran.
    const std::string& GibFremdeKlasse() const { return sFremd; }

private:
    friend void KlasseNichtGebaut(CQBinIStream& is, const std::string& klassenName);
    CQLadePruefung* pAussen = nullptr;  // the check this one interrupts
    std::string sFremd;
    bool bFremd = false;
};

// True while a CQLadePruefung runs: objects built now are thrown away, so
// they reach for nothing outside (no server request).
bool LaeuftLadePruefung();

// The object reads its record; every load of an owned object goes through
// here, so a CQLeseBeobachter sees where each record begins and ends.
void LadeObjektRecord(CQBinIStream& is, CQObjekt& objekt);

// A class name that cannot be rebuilt: ends the program (exit code 1002)
// unless a CQLadePruefung runs, which refuses the archive.
void KlasseNichtGebaut(CQBinIStream& is, const std::string& klassenName);

// New object of the stored class, which must be a T; a name the factory does
// not know, or one of another kind, goes to KlasseNichtGebaut and gives null.
template <class T>
T* ErzeugeGeladenes(CQBinIStream& is, const std::string& klassenName) {
    CQObjekt* o = ErzeugeObjekt(klassenName);
    T* t = dynamic_cast<T*>(o);
    if (!t) {
        delete o;
        KlasseNichtGebaut(is, klassenName);
    }
    return t;
}

// A member that already holds an object keeps it and reads the record into
// it; the stored name is then not used.
template <class T>
void LadeObjekt(CQBinIStream& is, T*& p) {
    std::string name;
    if (!LeseObjektKopf(is, name)) return;
    if (!p) p = ErzeugeGeladenes<T>(is, name);
    if (p) LadeObjektRecord(is, *p);
}

// Empty places (null) are written as the mark 0.
template <class T>
void SpeichereListe(CQBinOStream& os, const std::vector<T*>& liste) {
    Schreibe(os, static_cast<int32_t>(liste.size()));
    for (const T* p : liste) SpeichereObjekt(os, p);
}

// Appends the stored elements. An element whose mark is not 1 adds nothing,
// or an empty place when leerePlaetze is set. Stops once the stream fails, so
// a damaged count does not loop on.
template <class T>
void LadeListe(CQBinIStream& is, std::vector<T*>& liste, bool leerePlaetze = false) {
    int32_t anzahl = 0;
    Lese(is, anzahl);
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        T* p = nullptr;
        LadeObjekt(is, p);
        if (p || leerePlaetze) liste.push_back(p);
    }
}

// Plain records (fields only, no mark or class name): leseEinen(is, record)
// reads one. Appends up to anzahl records; a record the stream did not
// deliver whole is dropped and ends the list. A damaged count thus neither
// loops on (every record takes recordBytes or fails the stream) nor reserves
// more than the bytes left can hold. recordBytes: the smallest stored record.
template <class T, class F>
void LeseRecords(CQBinIStream& is, int32_t anzahl, std::size_t recordBytes, std::vector<T>& liste,
                 F leseEinen) {
    if (anzahl <= 0) return;
    const std::size_t platz = is.GibRest() / std::max<std::size_t>(recordBytes, 1);
    liste.reserve(liste.size() + std::min(static_cast<std::size_t>(anzahl), platz));
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        T record{};
        leseEinen(is, record);
        if (is.Fail()) break;
        liste.push_back(record);
    }
}

// Records of one fixed-width field each (ids, numbers).
template <class T>
void LeseRecords(CQBinIStream& is, int32_t anzahl, std::vector<T>& liste) {
    LeseRecords(is, anzahl, sizeof(T), liste, [](CQBinIStream& s, T& wert) { Lese(s, wert); });
}

// The count (4 bytes), then the records as LeseRecords.
template <class T, class F>
void LadeRecords(CQBinIStream& is, std::vector<T>& liste, std::size_t recordBytes, F leseEinen) {
    int32_t anzahl = 0;
    Lese(is, anzahl);
    LeseRecords(is, anzahl, recordBytes, liste, leseEinen);
}

// Deletes the owned elements and empties the list.
template <class T>
void LoescheListe(std::vector<T*>& liste) {
    for (T* p : liste) delete p;
    liste.clear();
}
