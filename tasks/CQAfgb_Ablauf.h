#pragma once
// The interpreter's own steps: labels and jumps, counted repeats and the
// plain wait.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "tasks/CQAfgb.h"

// The record of the steps that name a label and nothing else.
class CQAfgbMitMarke : public MitFeldern<CQAfgbMitMarke, CQAfgbNormal> {
public:
    // After the base record: Marke.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Marke);
    }

    CQString Marke;
};

// MARKE: a jump target; its step only ends it.
class CQAfgb_Marke : public CQAfgbMitMarke {
public:
    CQAfgb_Marke() { Benenne("CQAfgb_Marke", "Marke", ArtMarke); }
};

// GEHZU: jumps to the first MARKE of the same label.
class CQAfgb_GehZu : public CQAfgbMitMarke {
public:
    CQAfgb_GehZu() { Benenne("CQAfgb_GehZu", "GehZu", ArtGehZu); }
};

// WIEDERHOLE_B: opens a block that runs Anzahl times; its step only ends it.
class CQAfgb_Wiederhole_B : public MitFeldern<CQAfgb_Wiederhole_B, CQAfgbNormal> {
public:
    CQAfgb_Wiederhole_B() { Benenne("CQAfgb_Wiederhole_B", "Wiederhole", ArtWiederholeAnfang); }

    // After the base record: Anzahl, Rest, Marke.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Anzahl);
        f(s.Rest);
        f(s.Marke);
    }

    // Counted unsigned, so an Anzahl of 0 wraps instead of overflowing.
    uint32_t Anzahl = 0;
    uint32_t Rest = 0;  // passes left
    CQString Marke;     // "%d.Wiederhole"
};

// WIEDERHOLE_E: closes the block of its label.
class CQAfgb_Wiederhole_E : public CQAfgbMitMarke {
public:
    CQAfgb_Wiederhole_E() { Benenne("CQAfgb_Wiederhole_E", "Wiederhole", ArtWiederholeEnde); }
};

// WARTEN: runs WarteSchritte frames, then ends; 0 frames never ends.
class CQAfgb_Warten : public MitFeldern<CQAfgb_Warten, CQAfgb> {
public:
    CQAfgb_Warten() { Benenne("CQAfgb_Warten", "Warten", ArtWarten); }

    // After the base record: WarteSchritte, WarteRest.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.WarteSchritte);
        f(s.WarteRest);
    }

    // Variant W: counts down, ends with the last frame.
    void SchrittFertig() override { ZaehleRunter(WarteRest); }
    void Neustart() override;

    int32_t WarteSchritte = 0;  // frames
    int32_t WarteRest = 0;      // frames left
};
