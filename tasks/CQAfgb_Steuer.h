#pragma once
// Control and level tasks of the list: restarting the script, ending the
// level, removing, destroying and circling bodies, starting a level dialog
// and pressing an input command.

#include <cstdint>

#include "tasks/CQAfgb.h"

class CQMobile;

// VONVORNE: makes every task of the list pending again.
class CQAfgb_VonVorne : public CQAfgb {
public:
    CQAfgb_VonVorne();
    // Variant V: neither ends nor restarts.
    void SchrittFertig() override {}
    void Neustart() override {}
};

// LEVELFERTIG: hands its code to the completion conditions of the area.
class CQAfgb_LevelFertig : public CQAfgbNormal {
public:

    CQAfgb_LevelFertig() { Initialisiere(); }
    void Initialisiere();

    // Base record, FertigCode.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    int32_t FertigCode = 0;  // 0 none, positive success, negative failure
};

// EXODUS: the named body leaves the field and is counted as gone.
class CQAfgb_Exodus : public CQAfgbNormal {
public:

    CQAfgb_Exodus() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, ObjektId.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    CQString ObjektName;
    int32_t ObjektId = 0;  // found from the name on the first step
};

// EXODUSION: the named body leaves quietly; the task ends also when no
// body bears the name.
class CQAfgb_Exodusion : public CQAfgb {
public:

    CQAfgb_Exodusion() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, ObjektId.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Variant A: ends without counting the step.
    void SchrittFertig() override { Aktiv = 0; }
    void Neustart() override { Aktiv = 1; }

    CQString ObjektName;
    int32_t ObjektId = 0;
};

// ZERSTORUNG: the named body is destroyed and counted once.
class CQAfgb_Zerstorung : public CQAfgbNormal {
public:

    CQAfgb_Zerstorung() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, ObjektId.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    CQString ObjektName;
    int32_t ObjektId = 0;
};

// UMKREISUNG: holds a body on a circle around a centre body, every frame.
class CQAfgb_Umkreisung : public CQAfgbNormal {
public:

    CQAfgb_Umkreisung() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, ZentralName, ObjektId, ZentralId, BahnRadius,
    // BahnWinkel, BahnGeschw.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // One step for the list's owner.
    void Ausfuhren(CQMobile* besitzer);
    CQString GibZentralName() const { return ZentralName; }

    CQString ObjektName;    // the circling body
    CQString ZentralName;   // the centre body
    int32_t ObjektId = 0;
    int32_t ZentralId = 0;
    double BahnRadius = 0.0;
    double BahnWinkel = 0.0;  // radians
    double BahnGeschw = 0.0;  // units per frame along the circle; 0 rides along with the centre
};

// DIALOGSTARTEN: shows a level dialog again and posts its text.
class CQAfgb_DialogStarten : public CQAfgbNormal {
public:

    CQAfgb_DialogStarten() { Initialisiere(); }
    void Initialisiere();

    // Base record, DialogNr, DialogText.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // One step for the list's owner.
    void Ausfuhren(CQMobile* besitzer);

    int32_t DialogNr = 0;  // counted from 0
    CQString DialogText;
};

// BEFEHL: presses an input command slot through the area's command list.
class CQAfgb_Befehl : public CQAfgbNormal {
public:

    CQAfgb_Befehl() { Initialisiere(); }
    void Initialisiere();

    // Base record, BefehlNr.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    int32_t BefehlNr = 0;  // the input command slot
};

class CQTamerixAreaObj;

// The registry of the owner's area, or null.
CQTamerixAreaObj* AfgbRegistry(const CQMobile* besitzer);
// An id of 0 becomes that of the body with the name in the owner's area
// (still 0 when none bears it); any other id stays.
void AfgbLoeseAuf(const CQMobile* besitzer, const CQString& name, int32_t& id);
// The body or craft with the id in the owner's area; null for id 0.
CQMobile* AfgbFinde(const CQMobile* besitzer, int32_t id);
