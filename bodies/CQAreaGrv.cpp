#include "bodies/CQAreaGrv.h"

CQAreaGrv::CQAreaGrv(CQTamerixArea* area, const CQString& typName, double radius, double dichte)
    : CQMobile(area, ArtGrv, 0, false), dRadius(radius), dDichte(dichte) {
    KlassenName = "CQAreaGrv";
    sName = typName;
    TrageGrvEin();
}

void CQAreaGrv::TrageGrvEin() {}
