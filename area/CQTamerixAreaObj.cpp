#include "area/CQTamerixAreaObj.h"

CQTamerixAreaObj::CQTamerixAreaObj(CQTamerixArea* area) : pArea(area) {
    KlassenName = "CQTamerixAreaObj";
}

CQTamerixAreaObj::~CQTamerixAreaObj() {
    pArea = nullptr;
}

bool CQTamerixAreaObj::SucheMausObjekt(const CQPunkt& /*mausPunkt*/, CQBefehle* /*befehle*/,
                                       bool /*auswaehlen*/) {
    return false;
}

bool CQTamerixAreaObj::Wechselwirkung() {
    return true;
}
