#pragma once
// One list of fields, in their stored order, serves store and load: a class
// names its fields once, as Felder(selbst, f), and passes FeldSchreiber or
// FeldLeser as f (or derives from MitFeldern, which writes and reads them
// after its base's record). Fixed-width fields go through Schreibe and Lese
// (a switch held as uint8_t keeps its byte as stored), texts, points and
// other objects through their own records, fixed arrays element by element;
// a text reads no more than the bytes left. Owned objects go through
// f.Objekt and f.Liste, lists of plain records through f.Records: the
// encodings of base/CQArchivHilfen.h. A record that is not a plain sequence
// (a version, a field stored converted) asks IstLeser<F> and keeps its
// shape in the same list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

struct FeldSchreiber {
    static constexpr bool kLiest = false;
    CQBinOStream& os;

    template <class T>
    void operator()(const T& wert) const {
        if constexpr (std::is_base_of_v<CQObjekt, T>)
            wert.Speichern(os);
        else if constexpr (std::is_enum_v<T>)
            Schreibe(os, static_cast<std::underlying_type_t<T>>(wert));
        else
            Schreibe(os, wert);
    }
    void operator()(const CQPunkt& punkt) const { punkt.Speichern(os); }
    template <class T, std::size_t N>
    void operator()(const T (&feld)[N]) const {
        for (const T& wert : feld) (*this)(wert);
    }
    template <class T, std::size_t N>
    void operator()(const std::array<T, N>& feld) const {
        for (const T& wert : feld) (*this)(wert);
    }

    // An owned object: mark, class name, record.
    template <class T>
    void Objekt(T* const& p) const {
        SpeichereObjekt(os, p);
    }
    // A list of owned objects: count, then one owned object each.
    template <class T>
    void Liste(const std::vector<T*>& liste, bool /*leerePlaetze*/ = false) const {
        SpeichereListe(os, liste);
    }
    // A list of plain records: count, then T::Felder of each (a number
    // is its own record).
    template <class T>
    void Records(const std::vector<T>& liste, std::size_t /*recordBytes*/) const {
        Schreibe(os, static_cast<int32_t>(liste.size()));
        for (const T& record : liste) {
            if constexpr (std::is_arithmetic_v<T>)
                Schreibe(os, record);
            else
                T::Felder(record, *this);
        }
    }
};

struct FeldLeser {
    static constexpr bool kLiest = true;
    CQBinIStream& is;

    template <class T>
    void operator()(T& wert) const {
        if constexpr (std::is_base_of_v<CQObjekt, T>) {
            wert.Laden(is);
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> roh = static_cast<std::underlying_type_t<T>>(wert);
            Lese(is, roh);
            wert = static_cast<T>(roh);
        } else {
            Lese(is, wert);
        }
    }
    void operator()(CQPunkt& punkt) const { punkt.Laden(is); }
    template <class T, std::size_t N>
    void operator()(T (&feld)[N]) const {
        for (T& wert : feld) (*this)(wert);
    }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& feld) const {
        for (T& wert : feld) (*this)(wert);
    }

    // A member that already holds an object reads the record into it.
    template <class T>
    void Objekt(T*& p) const {
        LadeObjekt(is, p);
    }
    // Appends the stored elements (see LadeListe).
    template <class T>
    void Liste(std::vector<T*>& liste, bool leerePlaetze = false) const {
        LadeListe(is, liste, leerePlaetze);
    }
    // Appends the stored records (see LadeRecords); recordBytes: the
    // smallest stored record.
    template <class T>
    void Records(std::vector<T>& liste, std::size_t recordBytes) const {
        LadeRecords(is, liste, recordBytes, [this](CQBinIStream&, T& record) {
            if constexpr (std::is_arithmetic_v<T>)
                Lese(is, record);
            else
                T::Felder(record, *this);
        });
    }
};

// True when the list is walked to load: for the fields stored converted.
template <class F>
inline constexpr bool IstLeser = std::decay_t<F>::kLiest;

// A switch held as bool and stored as one byte: 1 on, 0 off. A byte the
// stream did not deliver loads as off.
template <class F, class B>
void SchalterByte(F&& f, B& schalter) {
    uint8_t byte = 0;
    if constexpr (!IstLeser<F>) byte = schalter ? 1 : 0;
    f(byte);
    if constexpr (IstLeser<F>) schalter = byte != 0;
}

// Selbst::Felder(s, f) calls f on each field of the record in order.
template <class Selbst, class Basis>
class MitFeldern : public Basis {
public:
    using Basis::Basis;

    void Speichern(CQBinOStream& os) const override {
        Basis::Speichern(os);
        Selbst::Felder(static_cast<const Selbst&>(*this), FeldSchreiber{os});
    }
    void Laden(CQBinIStream& is) override {
        Basis::Laden(is);
        Selbst::Felder(static_cast<Selbst&>(*this), FeldLeser{is});
    }
};
