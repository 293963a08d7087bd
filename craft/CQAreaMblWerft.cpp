#include "craft/CQAreaMbl.h"

void CQAreaMbl::Andocken(CQAreaMbl* /*mbl*/, const uint8_t* /*pause*/) {}

void CQAreaMbl::SchaltTraktor() {}

void CQAreaMbl::HalteTraktor(const uint8_t* /*pause*/) {}

bool CQAreaMbl::IstInTraktorReichweite(const CQMobile* /*objekt*/, double& innen, double& aussen,
                                       double& anzeige, double& grenze, double& relativ,
                                       double& energie) {
    innen = aussen = anzeige = grenze = relativ = energie = 0.0;
    return false;
}

bool CQAreaMbl::HatTraktor() const { return false; }
