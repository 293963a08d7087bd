#pragma once
// One list of fields, in their stored order, serves store and load: a class
// names its fields once, as Felder(selbst, f), and passes FeldSchreiber or
// FeldLeser as f (or derives from MitFeldern, which writes and reads them
// after its base's record). Fixed-width fields go through Schreibe and Lese
// (a switch held as uint8_t keeps its byte as stored), texts, points and
// other objects through their own records; a text reads no more than the
// bytes left.

#include <type_traits>

#include "base/CQBinStream.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

struct FeldSchreiber {
    CQBinOStream& os;
    template <class T>
    void operator()(const T& wert) const {
        if constexpr (std::is_base_of_v<CQObjekt, T>)
            wert.Speichern(os);
        else
            Schreibe(os, wert);
    }
    void operator()(const CQPunkt& punkt) const { punkt.Speichern(os); }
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
    void operator()(CQPunkt& punkt) const { punkt.Laden(is); }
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
