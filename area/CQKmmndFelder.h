#pragma once
// What the command families share: the record of a command with fields
// (base record, then its fields in their stored order, one list for store
// and load) and the lookups of their runs.

#include <cstdint>

#include "base/CQBinStream.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaGrv;
class CQAreaMbl;
class CQMobGeo;
class CQMobile;
class CQTamerixArea;
class CQTamerixAreaObj;
class CQTamerixWelt;
class CQXploCo;

namespace kmmnd {

// Switch 1 byte (as stored, so any byte reads back unchanged), integer and
// id 4, real 8; text and point by their own records.
struct Schreiber {
    CQBinOStream& os;
    template <class T>
    void operator()(const T& wert) const {
        Schreibe(os, wert);
    }
    void operator()(const CQString& text) const { text.Speichern(os); }
    void operator()(const CQPunkt& punkt) const { punkt.Speichern(os); }
};

// A text reads no more than the bytes left.
struct Leser {
    CQBinIStream& is;
    template <class T>
    void operator()(T& wert) const {
        Lese(is, wert);
    }
    void operator()(CQString& text) const { text.Laden(is); }
    void operator()(CQPunkt& punkt) const { punkt.Laden(is); }
};

}  // namespace kmmnd

// K names its fields in stored order as
//   template <class S, class F> static void Felder(S& s, F&& f);
// Basis is the command base of its list (CQaKmmnd or CQwKmmnd).
template <class K, class Basis>
class CQKmmndMitFeldern : public Basis {
public:
    CQKmmndMitFeldern(const char* klassenName, int32_t code) {
        this->KlassenName = klassenName;
        this->lCode = code;
    }

    void Speichern(CQBinOStream& os) const override {
        Basis::Speichern(os);
        K::Felder(static_cast<const K&>(*this), kmmnd::Schreiber{os});
    }
    void Laden(CQBinIStream& is) override {
        Basis::Laden(is);
        K::Felder(static_cast<K&>(*this), kmmnd::Leser{is});
    }
};

namespace kmmnd {

// The registry's play area and its world; null where a link is missing.
CQTamerixArea* AreaVon(const CQTamerixAreaObj* areaObj);
CQTamerixWelt* WeltVon(const CQTamerixAreaObj* areaObj);
// The explosion manager of the object's play area, or null.
CQXploCo* XploVon(const CQMobGeo* objekt);
// The body or the craft of the id in the registry's maps, or null.
CQAreaGrv* Grv(const CQTamerixAreaObj* areaObj, uint32_t id);
CQAreaMbl* Mbl(const CQTamerixAreaObj* areaObj, uint32_t id);

}  // namespace kmmnd
