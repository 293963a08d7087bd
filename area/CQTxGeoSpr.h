#pragma once
// Geometric trace of a body: its where-from trail, the trail relative to
// the reference body, the where-to forecast and its relative copy, and the
// neighbour points. Stands in for the trace set: it records trail points;
// the forecast finds none, and the relative drawing, the neighbour points
// and the gravity rings are only counted. No record beyond the class name.

#include <cstdint>

#include "area/CQTxPkListe.h"
#include "base/CQObjekt.h"

class CQMobile;

class CQTxGeoSpr : public CQObjekt {
public:
    CQTxGeoSpr() { KlassenName = "CQTxGeoSpr"; }
    // The body's trace; with a mark its depots sized by the mark.
    explicit CQTxGeoSpr(CQMobile* besitzer);
    // Deletes the depots.
    ~CQTxGeoSpr() override;
    CQTxGeoSpr(const CQTxGeoSpr&) = delete;
    CQTxGeoSpr& operator=(const CQTxGeoSpr&) = delete;

    // The owner, and the missing depots when it has a mark (after loading).
    void SetzeBesitzer(CQMobile* besitzer);
    CQMobile* GibBesitzer() const { return pBesitzer; }

    // A where-from point at the owner's trace position with speed,
    // direction, acceleration (radius field) and frame number; named "T"
    // under thrust, else "X".
    void AddSpurPunkt(bool schub, double geschw, double richtung, double beschleunigung, uint32_t frame);
    // Finds no forecast: false.
    bool BerechneWohin();
    // The forecast relative to the reference body; counted, true with one.
    bool ZeichneSpur(const CQMobile* bezug, const CQPunkt& bezugsPosition);
    // Counted; no neighbour is found.
    bool SammleNachbarPunkte();
    // Counted.
    void BerechneGravRinge();
    // New empty relative depots sized by the owner's mark; nothing without
    // owner or mark.
    void ErneuereWoherDepot();
    void ErneuereWohinDepot();

    CQTxPkListe* GibWoher() const { return pWoher; }
    CQTxPkListe* GibWoherRelativ() const { return pWoherRelativ; }
    CQTxPkListe* GibWohin() const { return pWohin; }
    CQTxPkListe* GibWohinRelativ() const { return pWohinRelativ; }
    CQTxPkListe* GibNachbarn() const { return pNachbarn; }

    // How often the counted operations ran.
    struct Aufrufe {
        int32_t lBerechneWohin = 0;
        int32_t lZeichneSpur = 0;
        int32_t lSammleNachbarPunkte = 0;
        int32_t lBerechneGravRinge = 0;
    };
    const Aufrufe& GibAufrufe() const { return aufrufe; }

private:
    void BaueDepots();

    CQMobile* pBesitzer = nullptr;         // not owned, not stored
    CQTxPkListe* pWoher = nullptr;         // owned
    CQTxPkListe* pWoherRelativ = nullptr;  // owned
    CQTxPkListe* pWohin = nullptr;         // owned
    CQTxPkListe* pWohinRelativ = nullptr;  // owned
    CQTxPkListe* pNachbarn = nullptr;      // owned
    Aufrufe aufrufe;
};
