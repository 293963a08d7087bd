#include "area/CQaKmmnds.h"

#include "area/CQKmmnd.h"

CQaKmmnds::CQaKmmnds() {
    SetzBesitzer(nullptr);
}

CQaKmmnds::CQaKmmnds(CQTamerixAreaObj* areaObj) {
    SetzBesitzer(areaObj);
}

CQaKmmnds::~CQaKmmnds() {
    pAreaObj = nullptr;
}

void CQaKmmnds::SetzBesitzer(CQTamerixAreaObj* areaObj) {
    KlassenName = "CQaKmmnds";
    pAreaObj = areaObj;
}

void CQaKmmnds::Fuehre(CQKmmnd& kommando) {
    kommando.AusfuhrenAreaObj(pAreaObj);
}
