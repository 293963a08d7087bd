#pragma once
// The target-circle tasks: switching a circle on or off, starting or
// stopping its task list, raising its arrival counter, and marking it
// reached.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "tasks/CQAfgb.h"

class CQMobile;

// ZIELKREIS: the mode words, compared without regard to case, each in turn.
class CQAfgb_ZielKreis : public MitFeldern<CQAfgb_ZielKreis, CQAfgbNormal> {
public:
    static constexpr int32_t ArtId = 48;
    CQAfgb_ZielKreis() { Benenne("CQAfgb_ZielKreis", "ZielKreis", ArtId); }

    // After the base record: ObjektName, Modus, ZaehlerArt, ZaehlerPlus, Ein.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.Modus);
        f(s.ZaehlerArt);
        f(s.ZaehlerPlus);
        f(s.Ein);
    }

    // One step for the list's owner; pending while no body bears the name.
    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;
    CQString Modus{"AKTIV"};   // "AKTIV", "VERFOLGUNG", "ADDZAHLER", "STOPP" or "-AUS"
    int32_t ZaehlerArt = 0;    // kind of the circle's task that ADDZAHLER raises
    int32_t ZaehlerPlus = 0;
    uint8_t Ein = 0;           // AKTIV: 1 on and shown, 0 off
};

// ZIELKREISFERTIG: marks the circle reached, with the "Achtung" sound.
class CQAfgb_ZielKreisFertig : public MitFeldern<CQAfgb_ZielKreisFertig, CQAfgbNormal> {
public:
    static constexpr int32_t ArtId = 50;
    CQAfgb_ZielKreisFertig() { Benenne("CQAfgb_ZielKreisFertig", "ZielKreisFertig", ArtId); }

    // After the base record: ObjektName.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;
};
