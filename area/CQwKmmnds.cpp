#include "area/CQwKmmnds.h"

#include "area/CQKmmnd.h"

CQwKmmnds::CQwKmmnds() {
    SetzBesitzer(nullptr);
}

CQwKmmnds::CQwKmmnds(CQTamerixWelt* welt) {
    SetzBesitzer(welt);
}

CQwKmmnds::~CQwKmmnds() {
    pWelt = nullptr;
}

void CQwKmmnds::SetzBesitzer(CQTamerixWelt* welt) {
    KlassenName = "CQwKmmnds";
    pWelt = welt;
}

void CQwKmmnds::Fuehre(CQKmmnd& kommando) {
    kommando.AusfuhrenWelt(pWelt);
}
