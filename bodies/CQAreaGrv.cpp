#include "bodies/CQAreaGrv.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"

namespace {
constexpr int32_t kEbene = 500;   // drawing plane and layer until the type sets them
constexpr int32_t kLayer = 2102;
}  // namespace

CQAreaGrv::CQAreaGrv(CQTamerixArea* area, const CQString& typName, double radius, double dichte)
    : dDichte(dichte) {
    Init(area, ArtGrv, typName, 1.0, kEbene, kLayer, 0);
    KlassenName = "CQAreaGrv";
    SetzeName(typName);
    StoppeBewegung();
    SetzeTypus(0);
    if (radius > 0.0) SetzeRadius(radius);
    TrageGrvEin();
}

void CQAreaGrv::TrageGrvEin() {
    if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->TrageGrvEin(this);
}
