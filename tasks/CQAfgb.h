#pragma once
// Base of every task of a body's task list.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAfgb : public CQObjekt {
public:
    // Type ids of the kinds the list builds itself (the interpreter dispatches on them).
    enum : int32_t {
        ArtVonVorne = 1,
        ArtSolangeBisAnfang = 8,
        ArtSolangeBisEnde = 9,
        ArtWartenAufFeind = 28,
        ArtJagerAngriffMitKanonenAuf = 31,
        ArtLeitLinie = 79,
        ArtAnzahl = 82  // status entries 0..81
    };

    CQAfgb() { KlassenName = "CQAfgb"; }
    ~CQAfgb() override = default;
    CQAfgb(const CQAfgb&) = delete;
    CQAfgb& operator=(const CQAfgb&) = delete;

    // Record: Kennwort, Nr, Art, Schritte, Aktiv, Erfolg.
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
    // Schritte + 1; INT_MAX wraps to 0.
    void ZaehleSchritt();
};

// Variant N of the task kinds: ends the task and counts the step.
class CQAfgbNormal : public CQAfgb {
public:
    void SchrittFertig() override;
    void Neustart() override { Aktiv = 1; }
};
