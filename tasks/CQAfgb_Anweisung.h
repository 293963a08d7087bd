#pragma once
// Instruction, effect and score tasks: they act on other bodies of the
// field instead of flying their owner. A position and velocity instruction
// to a craft, a body's note or info text, bonus points, a mark, explosions,
// a sound, the speed of whole classes of bodies, the teleport of the body an
// earlier wait found, and the command words of a target circle.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQMobile;

// ANWEISUNGANMBL with POSVEKRI, POS_1_VEKRI or POS_Z_VEKRI: queues a command
// that places the target craft and gives it a direction and speed.
class CQAfgb_AnweisungAnMbl_PosVekRi : public CQAfgbNormal {
public:
    static constexpr int32_t kArt = 66;
    // Where the point comes from.
    enum : int32_t {
        ModusPunkt = 0,   // as given in the script
        ModusRand = 1,    // the target's rim facing the first object
        ModusZufall = 2,  // at random in the visible field
    };

    CQAfgb_AnweisungAnMbl_PosVekRi() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, ObjektId, ZielName, ZielId, ZielPunkt,
    // Richtung, Geschwindigkeit, Modus, Faellig.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;  // the reference object
    uint32_t ObjektId = 0;
    CQString ZielName;    // the craft that is placed
    uint32_t ZielId = 0;
    CQPunkt ZielPunkt;
    double Richtung = 0.0;         // radians
    double Geschwindigkeit = 0.0;  // per frame; 0 explodes the owner
    int32_t Modus = ModusPunkt;
    int32_t Faellig = 0;           // game frame
};

// ANWEISUNGANMBL with SETZ_TON: the target's note, or the first object's.
class CQAfgb_AnweisungAnMbl_Setz_Ton : public CQAfgbNormal {
public:
    static constexpr int32_t kArt = 67;

    CQAfgb_AnweisungAnMbl_Setz_Ton() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, ObjektId, ZielName, ZielId, Ton.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;
    uint32_t ObjektId = 0;
    CQString ZielName;
    uint32_t ZielId = 0;
    CQString Ton;  // empty: the first object's note
};

// ANWEISUNGANMBL with SETZ_INFO: one info text of the target, or the first
// object's text of the same number.
class CQAfgb_AnweisungAnMbl_Setz_Info : public CQAfgbNormal {
public:
    static constexpr int32_t kArt = 68;

    CQAfgb_AnweisungAnMbl_Setz_Info() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, ObjektId, ZielName, ZielId, Text, InfoNr.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;
    uint32_t ObjektId = 0;
    CQString ZielName;
    uint32_t ZielId = 0;
    CQString Text;     // empty: the first object's text
    int32_t InfoNr = 0;  // 1 info text 1, else info text 2
};

// The shared record of the score and mark tasks: a number, then the object.
class CQAfgbZahlObjekt : public CQAfgbNormal {
public:
    CQString ObjektName;
    uint32_t ObjektId = 0;

protected:
    // Base record, the number, ObjektName, ObjektId.
    void SpeichereMit(CQBinOStream& os, int32_t zahl) const;
    void LadeMit(CQBinIStream& is, int32_t& zahl);
    // The bonus step of a craft owner: the points go to the player of the
    // named object's world, added or taken off.
    void PunkteSchritt(CQMobile* besitzer, int32_t punkte, bool abziehen);
};

// BONUS: adds to the player's bonus points; a negative value sets them to
// its absolute value.
class CQAfgb_Bonus : public CQAfgbZahlObjekt {
public:
    static constexpr int32_t kArt = 80;

    CQAfgb_Bonus() { Initialisiere(); }
    void Initialisiere();

    // Base record, Punkte, ObjektName, ObjektId.
    void Speichern(CQBinOStream& os) const override { SpeichereMit(os, Punkte); }
    void Laden(CQBinIStream& is) override { LadeMit(is, Punkte); }

    void Ausfuhren(CQMobile* besitzer);

    int32_t Punkte = -1;
};

// MALUS: takes from the player's bonus points, never below 0; a negative
// value sets them to its absolute value, as BONUS does.
class CQAfgb_Malus : public CQAfgbZahlObjekt {
public:
    static constexpr int32_t kArt = 81;

    CQAfgb_Malus() { Initialisiere(); }
    void Initialisiere();

    // Base record, Punkte, ObjektName, ObjektId.
    void Speichern(CQBinOStream& os) const override { SpeichereMit(os, Punkte); }
    void Laden(CQBinIStream& is) override { LadeMit(is, Punkte); }

    void Ausfuhren(CQMobile* besitzer);

    int32_t Punkte = -1;
};

// MARKOBJEKT: code 125 marks the object with its short info text.
class CQAfgb_MarkObjekt : public CQAfgbZahlObjekt {
public:
    static constexpr int32_t kArt = 78;
    static constexpr int32_t kCodeMarkiertKurz = 125;

    CQAfgb_MarkObjekt() { Initialisiere(); }
    void Initialisiere();

    // Base record, MarkCode, ObjektName, ObjektId.
    void Speichern(CQBinOStream& os) const override { SpeichereMit(os, MarkCode); }
    void Laden(CQBinIStream& is) override { LadeMit(is, MarkCode); }

    void Ausfuhren(CQMobile* besitzer);

    int32_t MarkCode = -1;
};

// EXPLOSION: the named object explodes; a name that finds nobody explodes
// the owner.
class CQAfgb_Explosion : public CQAfgbNormal {
public:
    static constexpr int32_t kArt = 63;

    CQAfgb_Explosion() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, ObjektId.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;
    uint32_t ObjektId = 0;
};

// MACHKRACH: plays a sound effect from its start.
class CQAfgb_MachKrach : public CQAfgbNormal {
public:
    static constexpr int32_t kArt = 62;

    CQAfgb_MachKrach() { Initialisiere(); }
    void Initialisiere();

    // Base record, KlangName.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString KlangName;
};

// OBJEKTESTOPPENAUF: one speed for every living object of a class.
class CQAfgb_ObjekteStoppenAuf : public CQAfgbNormal {
public:
    static constexpr int32_t kArt = 71;

    CQAfgb_ObjekteStoppenAuf() { Initialisiere(); }
    void Initialisiere();

    // Base record, KlassenWort, Geschwindigkeit.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    // "ASTEROIDEN", "PLANETEN", "GRAVITATOREN", "MOBILE" or "JEDEN", any case.
    CQString KlassenWort;
    double Geschwindigkeit = 0.0;  // per frame; negative reverses, 0 explodes
};

// OBJEKTETELEPORT: the body an earlier wait found goes to a free point of
// the visible field with a new speed and heading.
class CQAfgb_ObjekteTeleport : public CQAfgbNormal {
public:
    static constexpr int32_t kArt = 72;

    CQAfgb_ObjekteTeleport() { Initialisiere(); }
    void Initialisiere();

    // Base record, KlassenWort.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString KlassenWort;  // shown in the list only
};

// ZIELKREIS_IN_INFO2: a command word for the target circle that the owner's
// info text 2 names.
class CQAfgb_ZielKreis_In_Info2 : public CQAfgbNormal {
public:
    static constexpr int32_t kArt = 49;

    CQAfgb_ZielKreis_In_Info2() { Initialisiere(); }
    void Initialisiere();

    // Base record, ObjektName, Modus.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;  // shown in the list only
    // "FERTIG", "EIN", "AUS", "AKTIV", "STOPP", "EXODUS", "EXODUSION",
    // "EXPLOSION" or "AUFGABEN_VONVORNE", case as written.
    CQString Modus;
};
