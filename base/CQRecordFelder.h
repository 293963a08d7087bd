#pragma once
// One list of fields, in their stored order, serves store and load: a class
// names its fields once in a static Felder(selbst, feld) and derives from
// MitFeldern, which writes and reads them after its base's record. Numbers
// go through Schreibe/Lese, texts and points through their own records.

#include <type_traits>

#include "base/CQBinStream.h"
#include "base/CQObjekt.h"

struct FeldSchreiber {
    CQBinOStream& os;
    template <class T>
    void operator()(const T& wert) const {
        if constexpr (std::is_base_of_v<CQObjekt, T>)
            wert.Speichern(os);
        else
            Schreibe(os, wert);
    }
};

struct FeldLeser {
    CQBinIStream& is;
    template <class T>
    void operator()(T& wert) const {
        if constexpr (std::is_base_of_v<CQObjekt, T>)
            wert.Laden(is);
        else
            Lese(is, wert);
    }
};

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
