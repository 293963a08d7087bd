#pragma once
// The target-circle tasks: switching a circle on or off, starting or
// stopping its task list, raising its arrival counter, and marking it
// reached.

#include <cstdint>

#include "tasks/CQAfgb.h"

class CQMobile;

// ZIELKREIS: the mode words, compared without regard to case, each in turn.
class CQAfgb_ZielKreis : public CQAfgbNormal {
public:
    static constexpr int32_t ArtId = 48;

    CQAfgb_ZielKreis() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, Modus, ZaehlerArt, ZaehlerPlus, Ein.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // One step for the list's owner; pending while no body bears the name.
    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;
    CQString Modus;            // "AKTIV", "VERFOLGUNG", "ADDZAHLER", "STOPP" or "-AUS"
    int32_t ZaehlerArt = 0;    // kind of the circle's task that ADDZAHLER raises
    int32_t ZaehlerPlus = 0;
    uint8_t Ein = 0;           // AKTIV: 1 on and shown, 0 off
};

// ZIELKREISFERTIG: marks the circle reached, with the "Achtung" sound.
class CQAfgb_ZielKreisFertig : public CQAfgbNormal {
public:
    static constexpr int32_t ArtId = 50;

    CQAfgb_ZielKreisFertig() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;
};
