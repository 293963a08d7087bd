#pragma once
// A celestial body of the play area.

#include <cstdint>

#include "physics/CQMobile.h"

class CQAreaGrv : public CQMobile {
public:
    CQAreaGrv() { KlassenName = "CQAreaGrv"; }
    // Type name, radius and density (0: the type's values). Enters itself
    // into the registry's body list at once, active or not.
    CQAreaGrv(CQTamerixArea* area, const CQString& typName, double radius, double dichte);

    // The registry entry; nothing while the registry is not built.
    void TrageGrvEin();

    double GibDichte() const { return dDichte; }

protected:
    double dDichte = 0.0;
};
