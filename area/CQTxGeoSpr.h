#pragma once
// Trace set of a body: its where-from trail, absolute and relative to the
// reference body, the where-to forecast and its relative copy, the
// neighbour points, the speed rings and the near-miss marks.

#include <cstdint>

#include "area/CQTxPkListe.h"
#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"

class CQMobile;
class CQTamerixSpielFeld;

class CQTxGeoSpr : public MitFeldern<CQTxGeoSpr, CQObjekt> {
public:
    // Circles around the body on which a circular orbit has a round speed.
    struct GravRing {
        double dRadius = -1.0;  // field units; -1 empty
        double dGeschw = 0.0;
        uint8_t cFarbe = 1;     // 0 ends the table
    };
    static constexpr int32_t kRinge = 51;

    CQTxGeoSpr() { KlassenName = "CQTxGeoSpr"; }
    // The body's trace with its trail colours; with a mark its depots.
    explicit CQTxGeoSpr(CQMobile* besitzer);
    ~CQTxGeoSpr() override;
    CQTxGeoSpr(const CQTxGeoSpr&) = delete;
    CQTxGeoSpr& operator=(const CQTxGeoSpr&) = delete;

    // A depot of another class exits 1002.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f.Objekt(s.pWoher);
        f.Objekt(s.pWohin);
        f.Objekt(s.pWoherRelativ);
        f.Objekt(s.pWohinRelativ);
        f.Objekt(s.pNachbarn);
        for (auto& r : s.aRinge) {
            f(r.dRadius);
            f(r.dGeschw);
            f(r.cFarbe);
        }
        f(s.cFarbeA);
        f(s.cFarbeB);
        f(s.bAngehaengt);
    }

    // The owner, and the missing depots when it has a mark (after loading).
    void SetzeBesitzer(CQMobile* besitzer);
    CQMobile* GibBesitzer() const { return pBesitzer; }

    // A where-from point at the owner's trace position with speed,
    // direction, acceleration (radius field) and frame number; named "T"
    // under thrust, else "X".
    void AddSpurPunkt(bool schub, double geschw, double richtung, double beschleunigung, uint32_t frame);
    // The where-to forecast along the trail's circle or straight on; false
    // without owner, mark or where-from depot.
    bool BerechneWohin();
    // The forecast as seen from the reference body; true when computed.
    bool ZeichneSpur(const CQMobile* bezug, const CQPunkt& bezugsPosition);
    // The owner's position first, its neighbours behind; true with one.
    bool SammleNachbarPunkte();
    // The ring table of circular-orbit speeds; unchanged for light bodies.
    void BerechneGravRinge();
    void ZeichneGravRinge(const CQTamerixSpielFeld* feld) const;
    // Near-miss marks between the forecasts (auswahl 0) or relative
    // forecasts (1) of two bodies; raises both danger counts.
    static bool ZeichneVerbindung(bool spieler, CQMobile* a, CQMobile* b, int32_t auswahl, int32_t anzahl,
                                  const CQTamerixSpielFeld* feld);
    // Orbit ellipse through two points of the relative trail around the
    // centre; a, b and c are in/out for the smoothing.
    bool KonstruiereBahn(const CQPunkt& zentrum, CQPunkt* mitte, double* a, double* b, CQPunkt* f2,
                         double* c, double* e, double* achse, uint8_t glaetten) const;
    // New empty relative depots sized by the owner's mark; nothing without
    // owner or mark.
    void ErneuereWoherDepot();
    void ErneuereWohinDepot();

    CQTxPkDepot* GibWoher() const { return pWoher; }
    CQTxPkDepot* GibWoherRelativ() const { return pWoherRelativ; }
    CQTxPkDepot* GibWohin() const { return pWohin; }
    CQTxPkDepot* GibWohinRelativ() const { return pWohinRelativ; }
    CQTxPkDepot* GibNachbarn() const { return pNachbarn; }
    const GravRing& GibRing(int32_t i) const { return aRinge[i]; }
    uint8_t GibFarbeA() const { return cFarbeA; }
    uint8_t GibFarbeB() const { return cFarbeB; }

    // Walks two traces of the same, non-zero length in step and gives the
    // first pair no nearer than the pair before it, with their midpoint:
    // true when that pair is one of the first 24. A distance falling to the
    // end gives the last pair and false. The outputs start at the zero
    // point, which traces of unequal or no length keep.
    static bool NaechsteAnnaeherung(const CQTxPkListe& spur1, const CQTxPkListe& spur2,
                                    CQPunkt& mitte, CQPunkt& punkt1, CQPunkt& punkt2);

    // Depot size of the where-from trail and its relative copy; the
    // neighbour depot, emptied each time it is filled, keeps its size.
    void SetzeWoherMaxAnzahl(int32_t anzahl);

    uint8_t bAngehaengt = 1;  // 0 once the area keeps the trail of a removed body

private:
    void BaueDepots();
    // The owner's trace position: the coupling anchor while carried.
    const CQPunkt& Ort() const;

    CQMobile* pBesitzer = nullptr;         // not owned, not stored
    CQTxPkDepot* pWoher = nullptr;         // owned
    CQTxPkDepot* pWohin = nullptr;         // owned
    CQTxPkDepot* pWoherRelativ = nullptr;  // owned
    CQTxPkDepot* pWohinRelativ = nullptr;  // owned
    CQTxPkDepot* pNachbarn = nullptr;      // owned
    GravRing aRinge[kRinge];
    uint8_t cFarbeA = 237;  // accelerating where-from points
    uint8_t cFarbeB = 201;  // braking where-from points
};

// Forecast builders shared by the where-to and the relative forecast: 25
// points along the circle (averaging moves existing points halfway) or
// along the straight line.
void BerechneBogenVorschau(const CQPunkt& zentrum, double r, double richtung, double v, double z,
                           const CQPunkt& p, CQTxPkDepot& liste, bool mitteln);
void BerechneGeradeVorschau(const CQPunkt& p, double richtung, double v, double z, CQTxPkDepot& liste);
