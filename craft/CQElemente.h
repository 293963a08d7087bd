#pragma once
// The play area's element table; holds the reference density.

#include "base/CQObjekt.h"

class CQTamerixArea;

class CQElemente : public CQObjekt {
public:
    explicit CQElemente(CQTamerixArea* area = nullptr);

    // Hydrogen's density times the gamma factor.
    double GibReferenzDichte() const { return kDichteWasserstoff * dGammaFaktor; }
    void SetzGammaFaktor(double gamma) { dGammaFaktor = gamma; }
    double GibGammaFaktor() const { return dGammaFaktor; }
    void SetzArea(CQTamerixArea* area) { pArea = area; }

    static constexpr double kDichteWasserstoff = 0.07;

private:
    CQTamerixArea* pArea = nullptr;  // not owned
    double dGammaFaktor = 1.0;
};
