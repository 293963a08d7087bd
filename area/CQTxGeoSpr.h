#pragma once
// Geometric trace of a body; the depots join with the traces.

#include <cstdint>

#include "base/CQObjekt.h"

class CQTxGeoSpr : public CQObjekt {
public:
    CQTxGeoSpr() { KlassenName = "CQTxGeoSpr"; }

    void ErneuereWoherDepot() {}
    void ErneuereWohinDepot() {}

    // --- what a body's mark and drawing ask of the trace ---
    // Stand-ins for the depots' sizes and drawing: each call is counted with
    // its last arguments; the forecast exists only when bVorschau is set.
    struct Aufrufe {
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
    void SetzeWoherMaxAnzahl(int32_t anzahl);
    bool HatVorschau() const { return bVorschau != 0; }
    void ZeichneSpur(uint8_t farbe);
    void ZeichneSpurRelativ(uint8_t farbe);
    void ZeichneVorschau(uint8_t farbe);
    void ZeichneVorschauBeschriftet(bool relativ, double radius, bool schalter, uint8_t farbe,
                                    int32_t gefahr);
    void ZeichneNachbarn(uint8_t farbe, uint8_t rand);
    void BerechneGravRinge();
    void ZeichneGravRinge();
    const Aufrufe& GibAufrufe() const { return aufrufe; }
    uint8_t bVorschau = 0;

private:
    Aufrufe aufrufe;
};
