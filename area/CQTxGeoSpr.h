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

    // Walks two traces of the same, non-zero length in step until the
    // distance between their points stops falling, and gives that closest
    // pair (the last pair when it falls to the end) and their midpoint. True
    // when the pair lies within the first 25 points and before the end;
    // false without a write for traces of unequal or no length.
    static bool NaechsteAnnaeherung(const CQTxPkListe& spur1, const CQTxPkListe& spur2,
                                    CQPunkt& mitte, CQPunkt& punkt1, CQPunkt& punkt2);

    // What a body's mark and drawing ask of the trace. Stand-ins for the
    // drawing: each call is counted with its last arguments; the forecast
    // exists only when bVorschau is set.
    // Depot size of the where-from trail, its relative copy and the
    // neighbour points.
    void SetzeWoherMaxAnzahl(int32_t anzahl);
    bool HatVorschau() const { return bVorschau != 0; }
    void ZeichneSpur(uint8_t farbe);
    void ZeichneSpurRelativ(uint8_t farbe);
    void ZeichneVorschau(uint8_t farbe);
    void ZeichneVorschauBeschriftet(bool relativ, double radius, bool schalter, uint8_t farbe,
                                    int32_t gefahr);
    void ZeichneNachbarn(uint8_t farbe, uint8_t rand);
    void ZeichneGravRinge();
    uint8_t bVorschau = 0;

    // How often the counted operations ran.
    struct Aufrufe {
        int32_t lBerechneWohin = 0;
        int32_t lZeichneSpur = 0;
        int32_t lSammleNachbarPunkte = 0;
        int32_t lBerechneGravRinge = 0;
        int32_t lWoherMax = 0;        // last size given to the where-from depots
        int32_t lWoherMaxZahl = 0;
        int32_t lSpur = 0;            // where-from trail
        int32_t lSpurRelativ = 0;     // trail relative to the reference body
        int32_t lVorschau = 0;        // plain forecast
        int32_t lBeschriftet = 0;     // labelled forecast
        int32_t lNachbarn = 0;        // neighbour polygon
        int32_t lGravRinge = 0;
        uint8_t cFarbe = 0;           // colour of the last trail or forecast
        uint8_t bRelativ = 0;         // the labelled forecast's relative switch
        int32_t lGefahr = 0;          // the labelled forecast's danger count
        double dRadius = 0.0;         // the labelled forecast's display radius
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
