#pragma once
// The interpreter's own steps: labels and jumps, counted repeats and the
// plain wait.

#include <cstdint>

#include "tasks/CQAfgb.h"

// MARKE: a jump target; its step only ends it.
class CQAfgb_Marke : public CQAfgbNormal {
public:
    CQAfgb_Marke() { Initialisiere(); }
    void Initialisiere();

    // Base record, Marke.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    CQString Marke;
};

// GEHZU: jumps to the first MARKE of the same label.
class CQAfgb_GehZu : public CQAfgbNormal {
public:
    CQAfgb_GehZu() { Initialisiere(); }
    void Initialisiere();

    // Base record, Marke.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    CQString Marke;
};

// WIEDERHOLE_B: opens a block that runs Anzahl times; its step only ends it.
class CQAfgb_Wiederhole_B : public CQAfgbNormal {
public:
    CQAfgb_Wiederhole_B() { Initialisiere(); }
    void Initialisiere();

    // Base record, Anzahl, Rest, Marke.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Counted unsigned, so an Anzahl of 0 wraps instead of overflowing.
    uint32_t Anzahl = 0;
    uint32_t Rest = 0;  // passes left
    CQString Marke;     // "%d.Wiederhole"
};

// WIEDERHOLE_E: closes the block of its label.
class CQAfgb_Wiederhole_E : public CQAfgbNormal {
public:
    CQAfgb_Wiederhole_E() { Initialisiere(); }
    void Initialisiere();

    // Base record, Marke.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    CQString Marke;
};

// WARTEN: runs WarteSchritte frames, then ends; 0 frames never ends.
class CQAfgb_Warten : public CQAfgb {
public:
    CQAfgb_Warten() { Initialisiere(); }
    void Initialisiere();

    // Base record, WarteSchritte, WarteRest.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Variant W: counts down, ends with the last frame.
    void SchrittFertig() override { ZaehleRunter(WarteRest); }
    void Neustart() override;

    int32_t WarteSchritte = 0;  // frames
    int32_t WarteRest = 0;      // frames left
};
