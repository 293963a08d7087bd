#pragma once
// Geometric trace of a body; the depots join with the traces.

#include "base/CQObjekt.h"

class CQTxGeoSpr : public CQObjekt {
public:
    CQTxGeoSpr() { KlassenName = "CQTxGeoSpr"; }

    void ErneuereWoherDepot() {}
    void ErneuereWohinDepot() {}
};
