#pragma once
// Orbit tasks: flying onto an orbit about a celestial body and correcting
// one, both in the frame of the central body.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQString.h"
#include "tasks/CQAfgb.h"

class CQAreaMbl;
class CQMobile;

// The relative state of the craft about its central body in one step.
struct UmlaufLage {
    CQMobile* zentrum = nullptr;
    double gm = 0.0;         // G x mass of the centre, above 0
    double r0 = 0.0;         // radius of the circular orbit at the wanted speed
    double vRel = 0.0;
    double richtung = 0.0;   // direction of the relative motion
    double winkel = 0.0;     // angle of the relative motion to the tangent
    double peilung = 0.0;    // bearing from the craft to the centre
    double d = 0.0;
    bool gegenSinn = false;  // the craft runs the other way round
    bool gebunden = false;
    CQString typ;            // orbit class
};

// One point of the craft's forecast relative to the centre's of that frame.
struct UmlaufPunkt {
    double x = 0.0;
    double y = 0.0;
    double v = 0.0;
};

// What both orbit tasks share: the centre, the wanted speed and the common
// preparation of a step.
class CQAfgbUmlauf : public CQAfgbNormal {
public:
    CQMobile* ZentralObjekt = nullptr;  // not stored
    int32_t ZentralId = 0;
    CQString ZentralName;               // emptied once looked up
    double BahnGeschw = 0.0;            // per frame; nothing while not above 0
    double ToleranzTeiler = 1.0;
    int32_t BahnSchritte = 0;

protected:
    // Status, fresh start, centre, radius floor, relative state, forecast
    // copies and their circles, orbit class. False when the step ends there.
    bool Vorbereiten(CQAreaMbl& m, UmlaufLage& lage);
    // The divisor of the tolerances; a value not above 0 counts 1.
    double Teiler() const { return ToleranzTeiler > 0.0 ? ToleranzTeiler : 1.0; }
    // Orbit reached: step counter back to 0, in-orbit flag, engine off, done.
    void BahnErreichtEnde(CQAreaMbl& m);

    // The craft's forecast relative to the centre's; not stored.
    std::vector<UmlaufPunkt> Bahn;
};

// GEHINUMLAUFBAHN: flies the craft onto an orbit of the wanted speed.
class CQAfgb_GehInUmlaufBahn : public MitFeldern<CQAfgb_GehInUmlaufBahn, CQAfgbUmlauf> {
public:
    static constexpr int32_t kArt = 24;

    CQAfgb_GehInUmlaufBahn();

    // After the base record: ZentralId, ZentralName, BahnGeschw,
    // ToleranzFaktor, VorschauMin, VorschauMax, ToleranzTeiler,
    // BahnSchritte, AnKreis, NaheBahn, Gegenlauf.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ZentralId);
        f(s.ZentralName);
        f(s.BahnGeschw);
        f(s.ToleranzFaktor);
        f(s.VorschauMin);
        f(s.VorschauMax);
        f(s.ToleranzTeiler);
        f(s.BahnSchritte);
        f(s.AnKreis);
        f(s.NaheBahn);
        f(s.Gegenlauf);
    }

    // One step for the owning craft; null does nothing.
    void Ausfuhren(CQMobile* besitzer);

    double ToleranzFaktor = 1.0;  // grows while the craft circles in
    double VorschauMin = 0.0;     // burn length bounds
    double VorschauMax = 0.0;
    uint8_t AnKreis = 0;
    uint8_t NaheBahn = 0;
    uint8_t Gegenlauf = 0;

private:
    // The crossing of the forecast with the aiming segment.
    struct Kreuzung {
        double geschw = 0.0;
        double e = 0.0;
        bool seite = false;  // within the aiming segment
        bool frueh = false;  // the walk stopped at it
    };
    Kreuzung SucheKreuzung(double rt, double theta, int32_t stufe, double vRel) const;
    void Ende(CQAreaMbl& m);
    // The guidance circles, the tangent point and the three readouts.
    void ZeichneHilfen(CQAreaMbl& m, const UmlaufLage& l, int32_t stufe, double s, double u, int32_t brenn,
                       double rt, double rm, double theta, double tangLaenge, bool nah);

    CQString HilfsText;  // not stored
};

// KTRLUMLAUFBAHN: corrects a bound orbit by one class.
class CQAfgb_KtrlUmlaufBahn : public MitFeldern<CQAfgb_KtrlUmlaufBahn, CQAfgbUmlauf> {
public:
    static constexpr int32_t kArt = 25;

    CQAfgb_KtrlUmlaufBahn();

    // After the base record: ZentralId, ZentralName, BahnTypText,
    // BahnGeschw, the two spares, ToleranzTeiler, BahnSchritte, BahnErreicht.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ZentralId);
        f(s.ZentralName);
        f(s.BahnTypText);
        f(s.BahnGeschw);
        f(s.Reserve1);
        f(s.Reserve2);
        f(s.ToleranzTeiler);
        f(s.BahnSchritte);
        f(s.BahnErreicht);
    }

    // One step for the owning craft; null does nothing.
    void Ausfuhren(CQMobile* besitzer);

    CQString BahnTypText;   // the class to reach; chosen at the first look
    double Reserve1 = 0.0;  // stored, not used
    double Reserve2 = 0.0;  // stored, not used
    uint8_t BahnErreicht = 0;
};
