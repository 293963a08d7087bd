#pragma once
// Base of every task of a body's task list.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAfgb : public CQObjekt {
public:
    // Type ids of the kinds (the interpreter dispatches on them; stored in saves).
    enum : int32_t {
        ArtVonVorne = 1,
        ArtMarke = 2,
        ArtLevelFertig = 3,
        ArtGehZu = 4,
        ArtGehZuWenn = 5,
        ArtWiederholeAnfang = 6,
        ArtWiederholeEnde = 7,
        ArtSolangeBisAnfang = 8,
        ArtSolangeBisEnde = 9,
        ArtWarten = 10,
        ArtWartenAufFeind = 28,
        ArtJagerAngriffMitKanonenAuf = 31,
        ArtExodus = 64,
        ArtExodusion = 65,
        ArtZerstorung = 69,
        ArtUmkreisung = 70,
        ArtDialogStarten = 76,
        ArtBefehl = 77,
        ArtLeitLinie = 79,
        ArtAnzahl = 82  // status entries 0..81
    };

    CQAfgb() { KlassenName = "CQAfgb"; }
    ~CQAfgb() override = default;
    CQAfgb(const CQAfgb&) = delete;
    CQAfgb& operator=(const CQAfgb&) = delete;

    // Record: Kennwort, Nr, Art, Schritte, Aktiv, Erfolg (CQObjekt stores
    // nothing before it).
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Kennwort);
        f(s.Nr);
        f(s.Art);
        f(s.Schritte);
        f(s.Aktiv);
        f(s.Erfolg);
    }
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // The ordinary end of a step; base variant: counts the step only.
    virtual void SchrittFertig();
    // Back to pending for jumps and repeats; nothing in the base.
    virtual void Neustart() {}

    CQString Kennwort;
    uint32_t Nr = 0;
    int32_t Art = -1;
    int32_t Schritte = 0;
    uint8_t Aktiv = 0;   // 1 pending, 0 done
    uint8_t Erfolg = 1;

protected:
    // Class name, display word and type id of a new task, pending.
    void Benenne(const char* klasse, const char* wort, int32_t art);
    // Schritte + 1; INT_MAX wraps to 0.
    void ZaehleSchritt();
    // The countdown of the waits: a rest of 0 never ends; the last frame
    // (rest 1) ends the task. Counts the step either way.
    void ZaehleRunter(int32_t& rest);
};

// Variant N of the task kinds: ends the task and counts the step.
class CQAfgbNormal : public CQAfgb {
public:
    void SchrittFertig() override;
    void Neustart() override { Aktiv = 1; }
};

// Variant A: ends without counting the step.
class CQAfgbNurAus : public CQAfgb {
public:
    void SchrittFertig() override { Aktiv = 0; }
    void Neustart() override { Aktiv = 1; }
};

// A task on one named body: the id is found from the name once, then kept.
// Where the pair stands in the record is the kind's own.
class CQAfgbObjekt : public CQAfgbNormal {
public:
    // ObjektName, ObjektId, for the records that hold them side by side.
    template <class S, class F>
    static void ObjektFelder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.ObjektId);
    }

    CQString ObjektName;
    uint32_t ObjektId = 0;
};
