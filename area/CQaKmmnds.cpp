#include "area/CQaKmmnds.h"

#include "area/CQKmmnd.h"
#include "area/CQKmmndMbl.h"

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

void CQaKmmnds::AddStartTreibWerk(uint32_t faellig, uint32_t mblId, const CQString& name) {
    FuegeEin(new CQKmmndStartTreibWerkMbl(faellig, mblId, name));
}
