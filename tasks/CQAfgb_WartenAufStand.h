#pragma once
// The waits on a craft system's level: the battery charge, the engine tank
// or the power-plant tank full or over half, with an optional frame limit;
// and the wait until the craft's ammunition is gone.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQMobile;

// The six level waits: one record, the countdown of WARTEN on their limit.
class CQAfgbWartenAufStand : public MitFeldern<CQAfgbWartenAufStand, CQAfgb> {
public:
    // After the base record: ObjektName, ZeitGrenze, ZeitRest.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.ZeitGrenze);
        f(s.ZeitRest);
    }

    void SchrittFertig() override { ZaehleRunter(ZeitRest); }
    void Neustart() override {
        ZeitRest = ZeitGrenze;
        Aktiv = 1;
    }

    // Ends when the level holds; counts the frame down otherwise. Without
    // the system watched it waits in place, uncounted.
    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;     // empty: the owner
    int32_t ZeitGrenze = 0;  // frames; 0 waits without end
    int32_t ZeitRest = 0;    // frames left of the limit

protected:
    enum Stand : int32_t { OhneSystem = -1, NichtErreicht = 0, Erreicht = 1 };
    virtual Stand Pruefe(const CQMobile& subjekt) const = 0;
};

// Charge at least 0.97 of the battery's capacity.
class CQAfgb_WartenAufAkkuVoll : public CQAfgbWartenAufStand {
public:
    static constexpr int32_t kArt = 14;
    CQAfgb_WartenAufAkkuVoll() { Initialisiere(); }
    void Initialisiere();

protected:
    Stand Pruefe(const CQMobile& subjekt) const override;
};

// Charge above the battery's half capacity.
class CQAfgb_WartenAufAkkuHalb : public CQAfgbWartenAufStand {
public:
    static constexpr int32_t kArt = 15;
    CQAfgb_WartenAufAkkuHalb() { Initialisiere(); }
    void Initialisiere();

protected:
    Stand Pruefe(const CQMobile& subjekt) const override;
};

class CQAfgb_WartenAufTreibWerkTankVoll : public CQAfgbWartenAufStand {
public:
    static constexpr int32_t kArt = 16;
    CQAfgb_WartenAufTreibWerkTankVoll() { Initialisiere(); }
    void Initialisiere();

protected:
    Stand Pruefe(const CQMobile& subjekt) const override;
};

class CQAfgb_WartenAufTreibWerkTankHalb : public CQAfgbWartenAufStand {
public:
    static constexpr int32_t kArt = 17;
    CQAfgb_WartenAufTreibWerkTankHalb() { Initialisiere(); }
    void Initialisiere();

protected:
    Stand Pruefe(const CQMobile& subjekt) const override;
};

class CQAfgb_WartenAufKraftWerkTankVoll : public CQAfgbWartenAufStand {
public:
    static constexpr int32_t kArt = 18;
    CQAfgb_WartenAufKraftWerkTankVoll() { Initialisiere(); }
    void Initialisiere();

protected:
    Stand Pruefe(const CQMobile& subjekt) const override;
};

class CQAfgb_WartenAufKraftWerkTankHalb : public CQAfgbWartenAufStand {
public:
    static constexpr int32_t kArt = 19;
    CQAfgb_WartenAufKraftWerkTankHalb() { Initialisiere(); }
    void Initialisiere();

protected:
    Stand Pruefe(const CQMobile& subjekt) const override;
};

// WARTENAUFKEINEMUNITIONMEHR: ends in the (HalteSchritte + 1)-th frame in a
// row without a round loaded or stored in the owner's weapons; with Erfolg 0
// the level fails then.
class CQAfgb_WartenAufKeineMunitionMehr
    : public MitFeldern<CQAfgb_WartenAufKeineMunitionMehr, CQAfgbNormal> {
public:
    static constexpr int32_t kArt = 20;
    CQAfgb_WartenAufKeineMunitionMehr() { Initialisiere(); }
    void Initialisiere();

    // After the base record: ObjektName, InfoText, HalteSchritte, HalteRest.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ObjektName);
        f(s.InfoText);
        f(s.HalteSchritte);
        f(s.HalteRest);
    }

    void Ausfuhren(CQMobile* besitzer);

    CQString ObjektName;  // the name shown and the area failed; empty: the owner
    CQString InfoText;    // the countdown, the list's step text
    int32_t HalteSchritte = 0;
    int32_t HalteRest = 0;
};

// The object of the name in the owner's area, else the owner.
CQMobile* AfgbSubjekt(CQMobile& besitzer, const CQString& name);
