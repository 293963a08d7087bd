#pragma once
// The tasks the area's task commands hand a craft: the engine throttle, a
// turn, braking, the travel to a target, the evasive manoeuvre, a rocket's
// attack and the trading wait. Their fields and records; turn, braking and
// travel step in tasks/CQAfgb_Flug.cpp, the evasion in
// tasks/CQAfgb_Ausweich.cpp, the rocket in tasks/CQAfgb_Rakete.cpp, the
// trading wait in tasks/CQAfgb_Handel.cpp.

#include <cfloat>
#include <cstdint>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "area/CQTxPkListe.h"
#include "craft/CQAreaMblEigen.h"
#include "tasks/CQAfgb.h"

class CQAreaMbl;
class CQMobile;
class CQTamerixAreaObj;

// The craft that launched a rocket: rockets are named
// "Rakete_<n>_<launcher>", so the name after the second "_"; null when no
// craft bears it.
CQAreaMbl* AfgbRaketenStarter(const CQTamerixAreaObj& reg, const CQString& raketenName);

// TREIBWERK: the engine's throttle (per mille; 1003 unchanged, 0 stop).
class CQAfgb_TreibWerk : public MitFeldern<CQAfgb_TreibWerk, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 35;
    static constexpr int32_t kLeerLauf = 1003;

    CQAfgb_TreibWerk() { Initialisiere(); }
    void Initialisiere();

    // After the base record: Modus, Schub, FestWert, ObjektName.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Modus);
        f(s.Schub);
        f(s.FestWert);
        f(s.ObjektName);
    }

    // Sets the throttle by Modus; done at once for 1003, for 0 once the
    // engine has stopped, else when the throttle target is reached; a
    // done task starts a stopped engine unless told to stop. Pending while
    // the craft or its engine is missing.
    void Ausfuhren(CQMobile* besitzer);

    int32_t Modus = -1;     // 1001 random, 1002 FestWert, else the value itself
    int32_t Schub = 0;      // per mille
    int32_t FestWert = 500;
    CQString ObjektName;    // empty: the owner of the list
};

// DREH: turns the nose to a heading.
class CQAfgb_Dreh : public MitFeldern<CQAfgb_Dreh, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 22;

    CQAfgb_Dreh() { Initialisiere(); }
    void Initialisiere();

    // After the base record: Wiederholen, Modus, ZielRichtung.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Wiederholen);
        f(s.Modus);
        f(s.ZielRichtung);
    }

    // One turning step of the owning craft; ends on the heading.
    void Ausfuhren(CQMobile* besitzer);
    // The next heading of a repeating turn.
    void NaechsteRichtung(CQMobile& besitzer);

    uint8_t Wiederholen = 0;    // 1: a new heading when it ends
    int32_t Modus = -1;         // 1001 random, 1016 the weapons' heading
    double ZielRichtung = 0.0;  // radians; 1001.0 the direction of motion
};

// BREMSAUF: brakes the craft down to a speed, nose against the motion.
class CQAfgb_BremsAuf : public MitFeldern<CQAfgb_BremsAuf, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 23;

    CQAfgb_BremsAuf() { Benenne("CQAfgb_BremsAuf", "BremsAuf", kArt); }

    // After the base record: Wiederholen, AlteSchubStufe, Modus, BremsZiel,
    // LetzteGeschw, BremsToleranz.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Wiederholen);
        f(s.AlteSchubStufe);
        f(s.Modus);
        f(s.BremsZiel);
        f(s.LetzteGeschw);
        f(s.BremsToleranz);
    }

    // One braking step; nothing without a craft or its engine.
    void Ausfuhren(CQMobile* besitzer);

    uint8_t Wiederholen = 0;      // 1: a new target speed when it ends
    uint8_t AlteSchubStufe = 0;   // the engine's boost switch while braking
    int32_t Modus = -1;           // 1001: the new target speed is random
    double BremsZiel = 0.0;       // per frame
    double LetzteGeschw = -1.0;   // per frame, at the previous step
    double BremsToleranz = 0.005;
};

// GEHZUMZIEL: flies to a body or a fixed point and stops there.
class CQAfgb_GehZumZiel : public MitFeldern<CQAfgb_GehZumZiel, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 26;

    CQAfgb_GehZumZiel() { Initialisiere(); }
    void Initialisiere();

    // After the base record: ZielId, ZielName, ZielPunkt, ZielAbstand,
    // ZielGeschw, MaxGeschw, BremsWeg, the two spares, RestSchritte before
    // MaxSchritte, FlugSchritte.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ZielId);
        f(s.ZielName);
        f(s.ZielPunkt);
        f(s.ZielAbstand);
        f(s.ZielGeschw);
        f(s.MaxGeschw);
        f(s.BremsWeg);
        f(s.Reserve1);
        f(s.Reserve2);
        f(s.RestSchritte);
        f(s.MaxSchritte);
        f(s.FlugSchritte);
    }

    // The frame limit starts again.
    void Neustart() override;

    // One flight step of the owning craft.
    void Ausfuhren(CQMobile* besitzer);

    CQMobile* ZielObjekt = nullptr;  // not stored
    int32_t ZielId = 0;              // 0: none
    CQString ZielName;               // "0": the enemy of the last WARTENAUFFEIND
    CQPunkt ZielPunkt;               // used without a target body
    double ZielAbstand = 0.0;        // arrival distance, field units
    double ZielGeschw = 0.0;         // speed allowed at arrival, per frame
    double MaxGeschw = 0.0;          // travel speed limit, per frame
    double BremsWeg = 0.0;
    double Reserve1 = 0.0;           // stored, not used
    double Reserve2 = 0.0;           // stored, not used
    int32_t RestSchritte = 0;        // frames left
    int32_t MaxSchritte = 0;         // frames; 0 no limit
    uint32_t FlugSchritte = 0;

private:
    // The straight path of a target without a forecast; not stored.
    CQTxPkListe Zielbahn;
};

// AUSWEICHMANOVER: turns and thrusts away from the most urgent danger.
class CQAfgb_AusweichManover : public MitFeldern<CQAfgb_AusweichManover, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 27;

    CQAfgb_AusweichManover() { Initialisiere(); }
    void Initialisiere();

    // After the base record: the two spares, SeitenSchritte,
    // AnzahlSchritte, RestAusweich, GefahrMerker.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.Reserve1);
        f(s.Reserve2);
        f(s.SeitenSchritte);
        f(s.AnzahlSchritte);
        f(s.RestAusweich);
        f(s.GefahrMerker);
    }

    // The frame limit starts again.
    void Neustart() override;

    // One step of the evasion for the owning craft.
    void Ausfuhren(CQMobile* besitzer);

    // The collision-course test rating a body; the craft's own unless a
    // test puts one in. Returns the one it replaced.
    using KursTest = KollisionsKurs (*)(CQAreaMbl* mobil, const CQMobile* koerper, KollisionsWerte& werte);
    static KursTest SetzeKursTest(KursTest test);

    // One rated danger of a step.
    struct Gefahr {
        const char* wort = "";  // class word; "MOB_IN_BEWRI" for the body ahead
        uint32_t id = 0;
        int32_t code = 0;
        int32_t gewicht = 0;
        KollisionsWerte werte;  // distance, bearing and radii in, the test's values out
    };

    double Reserve1 = 1.0;       // stored, not used
    double Reserve2 = 0.0;       // stored, not used
    int32_t SeitenSchritte = 0;  // sidestep frames left
    int32_t AnzahlSchritte = 0;  // frame limit; 0 none
    int32_t RestAusweich = 0;    // frames left of the limit
    uint8_t GefahrMerker = 0;

private:
    // The dangers of the current step, front first; not stored.
    std::vector<Gefahr> Kandidaten;
};

// RAKETEANGRIFFAUF: a rocket steers to a lead point before its target.
class CQAfgb_RaketeAngriffAuf : public MitFeldern<CQAfgb_RaketeAngriffAuf, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 29;

    CQAfgb_RaketeAngriffAuf() { Initialisiere(); }
    void Initialisiere();

    // After the base record: ZielId, LetzterAbstand, Anflug, Geradeaus,
    // Nahe, ZielPunkt.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ZielId);
        f(s.LetzterAbstand);
        f(s.Anflug);
        f(s.Geradeaus);
        f(s.Nahe);
        f(s.ZielPunkt);
    }

    // One step of the rocket toward its target; ends each time, the
    // rocket's jump back puts it pending again.
    void Ausfuhren(CQMobile* besitzer);
    // The rocket's explosion at the target along the heading m; the
    // rocket leaves play.
    void Explodiere(CQAreaMbl& rakete, double m, CQMobile& ziel);

    CQMobile* ZielObjekt = nullptr;   // not stored
    int32_t ZielId = 0;
    double LetzterAbstand = DBL_MAX;  // to the lead point at the last step
    uint8_t Anflug = 0;               // 1 in the final approach
    uint8_t Geradeaus = 0;            // 1 while flying straight at it without thrust
    uint8_t Nahe = 0;                 // 1 once within 15 near-distances; not read
    CQPunkt ZielPunkt;                // the lead point
};

// WARTENAUFHANDELMIT: a supplier serves a craft that comes alongside.
class CQAfgb_WartenAufHandelMit : public MitFeldern<CQAfgb_WartenAufHandelMit, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 13;

    CQAfgb_WartenAufHandelMit() { Initialisiere(); }
    void Initialisiere();

    // After the base record: the four texts, then PartnerId, WarenNr,
    // MaterialNr, MaxMenge, Menge, MeldeStufe, NichtWarten.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.PartnerName);
        f(s.WarenName);
        f(s.AlteInfo1);
        f(s.AlteInfo2);
        f(s.PartnerId);
        f(s.WarenNr);
        f(s.MaterialNr);
        f(s.MaxMenge);
        f(s.Menge);
        f(s.MeldeStufe);
        f(s.NichtWarten);
    }

    CQString PartnerName;  // "JEDEN": the nearest craft
    CQString WarenName;
    CQString AlteInfo1;    // the owner's info texts while it trades
    CQString AlteInfo2;
    int32_t PartnerId = 0;
    int32_t WarenNr = 0;   // a material, or 10000 ... 10003
    int32_t MaterialNr = 0;
    int32_t MaxMenge = 0;  // units in one trade
    int32_t Menge = 0;     // units still to hand over
    int32_t MeldeStufe = 0;
    int32_t NichtWarten = 0;  // 1: ends after one step

    void Ausfuhren(CQMobile* besitzer);
    // Gives the owner its saved info texts back and finishes.
    bool MeldungenZuruecksetzen(CQMobile& besitzer);

private:
    void Schritt(CQMobile& besitzer);
};
