#pragma once
// Instruction, effect and score tasks: they act on other bodies of the
// field instead of flying their owner. A position and velocity instruction
// to a craft, a body's note or info text, bonus points, a mark, explosions,
// a sound, the speed of whole classes of bodies, the teleport of the body an
// earlier wait found, and the command words of a target circle.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQMobile;
class CQTamerixAreaObj;

// The record and the first step of the instructions to a craft: the
// reference object (ObjektName, ObjektId), then the target craft.
class CQAfgbAnMbl : public MitFeldern<CQAfgbAnMbl, CQAfgbObjekt> {
public:
    // After the base record: ObjektName, ObjektId, ZielName, ZielId.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        ObjektFelder(s, f);
        f(s.ZielName);
        f(s.ZielId);
    }

    CQString ZielName;  // the craft the instruction is for
    uint32_t ZielId = 0;

protected:
    // Both ids, from their names while 0: the target craft, or null while
    // either is unknown or the target is gone.
    CQMobile* FindeZiel(CQTamerixAreaObj& reg);
};

// ANWEISUNGANMBL with POSVEKRI, POS_1_VEKRI or POS_Z_VEKRI: queues a command
// that places the target craft and gives it a direction and speed.
class CQAfgb_AnweisungAnMbl_PosVekRi : public MitFeldern<CQAfgb_AnweisungAnMbl_PosVekRi, CQAfgbAnMbl> {
public:
    static constexpr int32_t kArt = 66;
    // Where the point comes from.
    enum : int32_t {
        ModusPunkt = 0,   // as given in the script
        ModusRand = 1,    // the target's rim facing the first object
        ModusZufall = 2,  // at random in the visible field
    };

    CQAfgb_AnweisungAnMbl_PosVekRi() { Benenne("CQAfgb_AnweisungAnMbl_PosVekRi", "AnweisungMbl_PosVekRi", kArt); }

    // After the objects: ZielPunkt, Richtung, Geschwindigkeit, Modus, Faellig.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ZielPunkt);
        f(s.Richtung);
        f(s.Geschwindigkeit);
        f(s.Modus);
        f(s.Faellig);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQPunkt ZielPunkt;
    double Richtung = 0.0;         // radians
    double Geschwindigkeit = 0.0;  // per frame; 0 explodes the owner
    int32_t Modus = ModusPunkt;
    int32_t Faellig = 0;           // game frame
};

// ANWEISUNGANMBL with SETZ_TON: the target's note, or the first object's.
class CQAfgb_AnweisungAnMbl_Setz_Ton : public MitFeldern<CQAfgb_AnweisungAnMbl_Setz_Ton, CQAfgbAnMbl> {
public:
    static constexpr int32_t kArt = 67;

    CQAfgb_AnweisungAnMbl_Setz_Ton() { Benenne("CQAfgb_AnweisungAnMbl_Setz_Ton", "AnweisungMbl_Setz_Ton", kArt); }

    // After the objects: Ton.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Ton);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString Ton;  // empty: the first object's note
};

// ANWEISUNGANMBL with SETZ_INFO: one info text of the target, or the first
// object's text of the same number.
class CQAfgb_AnweisungAnMbl_Setz_Info : public MitFeldern<CQAfgb_AnweisungAnMbl_Setz_Info, CQAfgbAnMbl> {
public:
    static constexpr int32_t kArt = 68;

    CQAfgb_AnweisungAnMbl_Setz_Info() {
        Benenne("CQAfgb_AnweisungAnMbl_Setz_Info", "AnweisungMbl_Setz_Info", kArt);
    }

    // After the objects: Text, InfoNr.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Text);
        f(s.InfoNr);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString Text;     // empty: the first object's text
    int32_t InfoNr = 0;  // 1 info text 1, else info text 2
};

// The shared record and step of the score tasks: the points, then the object.
class CQAfgbZahlObjekt : public MitFeldern<CQAfgbZahlObjekt, CQAfgbObjekt> {
public:
    // After the base record: Punkte, ObjektName, ObjektId.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Punkte);
        ObjektFelder(s, f);
    }

    int32_t Punkte = -1;

protected:
    // The bonus step of a craft owner: the points go to the player of the
    // named object's world, added or taken off.
    void PunkteSchritt(CQMobile* besitzer, bool abziehen);
};

// BONUS: adds to the player's bonus points; a negative value sets them to
// its absolute value.
class CQAfgb_Bonus : public CQAfgbZahlObjekt {
public:
    static constexpr int32_t kArt = 80;

    CQAfgb_Bonus() { Benenne("CQAfgb_Bonus", "Bonus", kArt); }

    void Ausfuhren(CQMobile* besitzer) { PunkteSchritt(besitzer, false); }
};

// MALUS: takes from the player's bonus points, never below 0; a negative
// value sets them to its absolute value, as BONUS does.
class CQAfgb_Malus : public CQAfgbZahlObjekt {
public:
    static constexpr int32_t kArt = 81;

    CQAfgb_Malus() { Benenne("CQAfgb_Malus", "Malus", kArt); }

    void Ausfuhren(CQMobile* besitzer) { PunkteSchritt(besitzer, true); }
};

// MARKOBJEKT: code 125 marks the object with its short info text.
class CQAfgb_MarkObjekt : public MitFeldern<CQAfgb_MarkObjekt, CQAfgbObjekt> {
public:
    static constexpr int32_t kArt = 78;
    static constexpr int32_t kCodeMarkiertKurz = 125;

    CQAfgb_MarkObjekt() { Benenne("CQAfgb_MarkObjekt", "MarkObjekt", kArt); }

    // After the base record: MarkCode, ObjektName, ObjektId.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.MarkCode);
        ObjektFelder(s, f);
    }

    void Ausfuhren(CQMobile* besitzer);

    int32_t MarkCode = -1;
};

// EXPLOSION: the named object explodes; a name that finds nobody explodes
// the owner.
class CQAfgb_Explosion : public MitFeldern<CQAfgb_Explosion, CQAfgbObjekt> {
public:
    static constexpr int32_t kArt = 63;

    CQAfgb_Explosion() { Benenne("CQAfgb_Explosion", "Explosion", kArt); }

    // After the base record: ObjektName, ObjektId.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        ObjektFelder(s, f);
    }

    void Ausfuhren(CQMobile* besitzer);
};

// MACHKRACH: plays a sound effect from its start.
class CQAfgb_MachKrach : public MitFeldern<CQAfgb_MachKrach, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 62;

    CQAfgb_MachKrach() { Benenne("CQAfgb_MachKrach", "MachKrach", kArt); }

    // After the base record: KlangName.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.KlangName);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString KlangName;
};

// OBJEKTESTOPPENAUF: one speed for every living object of a class.
class CQAfgb_ObjekteStoppenAuf : public MitFeldern<CQAfgb_ObjekteStoppenAuf, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 71;

    CQAfgb_ObjekteStoppenAuf() { Benenne("CQAfgb_ObjekteStoppenAuf", "ObjekteStoppenAuf", kArt); }

    // After the base record: KlassenWort, Geschwindigkeit.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.KlassenWort);
        f(s.Geschwindigkeit);
    }

    void Ausfuhren(CQMobile* besitzer);

    // "ASTEROIDEN", "PLANETEN", "GRAVITATOREN", "MOBILE" or "JEDEN", any case.
    CQString KlassenWort;
    double Geschwindigkeit = 0.0;  // per frame; negative reverses, 0 explodes
};

// OBJEKTETELEPORT: the body an earlier wait found goes to a free point of
// the visible field with a new speed and heading.
class CQAfgb_ObjekteTeleport : public MitFeldern<CQAfgb_ObjekteTeleport, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 72;

    CQAfgb_ObjekteTeleport() { Benenne("CQAfgb_ObjekteTeleport", "ObjekteTeleport", kArt); }

    // After the base record: KlassenWort.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.KlassenWort);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString KlassenWort;  // shown in the list only
};

// ZIELKREIS_IN_INFO2: a command word for the target circle that the owner's
// info text 2 names.
class CQAfgb_ZielKreis_In_Info2 : public MitFeldern<CQAfgb_ZielKreis_In_Info2, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 49;

    CQAfgb_ZielKreis_In_Info2() { Benenne("CQAfgb_ZielKreis_In_Info2", "Warten", kArt); }

    // After the base record: ObjektName, Modus.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.Modus);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;  // shown in the list only
    // "FERTIG", "EIN", "AUS", "AKTIV", "STOPP", "EXODUS", "EXODUSION",
    // "EXPLOSION" or "AUFGABEN_VONVORNE", case as written.
    CQString Modus;
};
