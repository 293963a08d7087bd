#pragma once
// Explosion manager of a play area; the effects join with the bodies.

#include "base/CQObjekt.h"

class CQTamerixArea;

class CQXploCo : public CQObjekt {
public:
    static constexpr int kGeschwAnzahl = 9;

    CQXploCo() { KlassenName = "CQXploCo"; }
    // Speed steps a, b, d, then b-a, d-a, d-b, limit-d, limit-b, limit-a.
    CQXploCo(CQTamerixArea* area, const double (&geschw)[kGeschwAnzahl]);

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* GibArea() const { return pArea; }
    double GibGeschw(int i) const { return i >= 0 && i < kGeschwAnzahl ? dGeschw[i] : 0.0; }

    void Schritt() {}

private:
    CQTamerixArea* pArea = nullptr;  // not owned, not stored
    double dGeschw[kGeschwAnzahl] = {};
};
