#pragma once
// What the command families share: the record of a command with fields
// (the base record, then its fields in their stored order, one list for
// store and load) and the lookups of their runs.

#include <cstdint>

#include "area/CQaKmmnd.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"

class CQAreaGrv;
class CQAreaMbl;
class CQMobGeo;
class CQMobile;
class CQTamerixArea;
class CQTamerixAreaObj;
class CQTamerixWelt;
class CQXploCo;

// K names its fields in stored order as
//   template <class S, class F> static void Felder(S& s, F&& f);
// Basis is the command base of its list (CQaKmmnd or CQwKmmnd). Class name,
// code and due frame are set here for every command class.
template <class K, class Basis>
class CQKmmndMitFeldern : public MitFeldern<K, Basis> {
public:
    CQKmmndMitFeldern(const char* klassenName, int32_t code, uint32_t faellig = 0) {
        this->KlassenName = klassenName;
        this->lCode = code;
        this->lFaellig = faellig;
    }
};

// An area command whose record is its target id alone.
class CQKmmndMitZiel : public CQKmmndMitFeldern<CQKmmndMitZiel, CQaKmmnd> {
public:
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
    }

protected:
    CQKmmndMitZiel(const char* klassenName, int32_t code, uint32_t faellig = 0)
        : CQKmmndMitFeldern(klassenName, code, faellig) {}
};

// A command whose record is the target id alone and whose run is one action
// of a family on its target. The family names its actions (Familie::Aktion,
// an enum), gives each its class name and code (Familie::kKlassen, by
// action) and runs them (Familie::Fuehre).
struct KmmndKlasse {
    const char* name;
    int32_t code;
};

template <class Familie, typename Familie::Aktion A>
class CQKmmndZielAktion : public CQKmmndMitZiel {
public:
    static constexpr int32_t kCode = Familie::kKlassen[static_cast<int>(A)].code;

    CQKmmndZielAktion() : CQKmmndMitZiel(Familie::kKlassen[static_cast<int>(A)].name, kCode) {}

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override { Familie::Fuehre(A, areaObj, lZielId); }
};

// A command that is Basis in record and run, under its own class name and
// code. Basis lets it through its constructor (class name, code).
template <class Basis, const KmmndKlasse& Klasse>
class CQKmmndUnterName : public Basis {
public:
    static constexpr int32_t kCode = Klasse.code;

    CQKmmndUnterName() : Basis(Klasse.name, kCode) {}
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
