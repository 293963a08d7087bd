#pragma once
// Control and level tasks of the list: restarting the script, ending the
// level, removing, destroying and circling bodies, starting a level dialog
// and pressing an input command.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "tasks/CQAfgb.h"

class CQMobile;

// VONVORNE: makes every task of the list pending again.
class CQAfgb_VonVorne : public CQAfgb {
public:
    CQAfgb_VonVorne() { Benenne("CQAfgb_VonVorne", "VonVorne", ArtVonVorne); }
    // Variant V: neither ends nor restarts.
    void SchrittFertig() override {}
    void Neustart() override {}
};

// LEVELFERTIG: hands its code to the completion conditions of the area.
class CQAfgb_LevelFertig : public MitFeldern<CQAfgb_LevelFertig, CQAfgbNormal> {
public:
    CQAfgb_LevelFertig() { Benenne("CQAfgb_LevelFertig", "LevelFertig", ArtLevelFertig); }

    // After the base record: FertigCode.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.FertigCode);
    }

    int32_t FertigCode = 0;  // 0 none, positive success, negative failure
};

// The record of EXODUS, EXODUSION and ZERSTORUNG: the named body.
class CQAfgbSteuerObjekt : public MitFeldern<CQAfgbSteuerObjekt, CQAfgbNormal> {
public:
    // After the base record: ObjektName, ObjektId.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.ObjektId);
    }

    CQString ObjektName;
    int32_t ObjektId = 0;  // found from the name on the first step
};

// EXODUS: the named body leaves the field and is counted as gone.
class CQAfgb_Exodus : public CQAfgbSteuerObjekt {
public:
    CQAfgb_Exodus() { Benenne("CQAfgb_Exodus", "Exodus", ArtExodus); }
};

// EXODUSION: the named body leaves quietly; the task ends also when no
// body bears the name.
class CQAfgb_Exodusion : public CQAfgbSteuerObjekt {
public:
    CQAfgb_Exodusion() { Benenne("CQAfgb_Exodusion", "Exodusion", ArtExodusion); }

    // Variant A: ends without counting the step.
    void SchrittFertig() override { Aktiv = 0; }
};

// ZERSTORUNG: the named body is destroyed and counted once.
class CQAfgb_Zerstorung : public CQAfgbSteuerObjekt {
public:
    CQAfgb_Zerstorung() { Benenne("CQAfgb_Zerstorung", "Zerstorung", ArtZerstorung); }
};

// UMKREISUNG: holds a body on a circle around a centre body, every frame.
class CQAfgb_Umkreisung : public MitFeldern<CQAfgb_Umkreisung, CQAfgbNormal> {
public:
    CQAfgb_Umkreisung() { Benenne("CQAfgb_Umkreisung", "Umkreisung", ArtUmkreisung); }

    // After the base record: ObjektName, ZentralName, ObjektId, ZentralId,
    // BahnRadius, BahnWinkel, BahnGeschw.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.ZentralName);
        f(s.ObjektId);
        f(s.ZentralId);
        f(s.BahnRadius);
        f(s.BahnWinkel);
        f(s.BahnGeschw);
    }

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
class CQAfgb_DialogStarten : public MitFeldern<CQAfgb_DialogStarten, CQAfgbNormal> {
public:
    CQAfgb_DialogStarten() { Benenne("CQAfgb_DialogStarten", "DialogStarten", ArtDialogStarten); }

    // After the base record: DialogNr, DialogText.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.DialogNr);
        f(s.DialogText);
    }

    // One step for the list's owner.
    void Ausfuhren(CQMobile* besitzer);

    int32_t DialogNr = 0;  // counted from 0
    CQString DialogText;
};

// BEFEHL: presses an input command slot through the area's command list.
class CQAfgb_Befehl : public MitFeldern<CQAfgb_Befehl, CQAfgbNormal> {
public:
    CQAfgb_Befehl() { Benenne("CQAfgb_Befehl", "Befehl", ArtBefehl); }

    // After the base record: BefehlNr.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.BefehlNr);
    }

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
