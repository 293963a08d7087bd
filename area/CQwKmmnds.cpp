/*
 * Runs queued commands on the world and queues the notes to show. Fuehre passes pWelt on
 * unchecked, null included.
 */
#include "area/CQwKmmnds.h"

#include "area/CQKmmnd.h"
#include "ui/CQKmmndSpielTon.h"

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

void CQwKmmnds::AddZeigSpielTon(uint32_t faellig, const CQString& note, const CQPunkt& punkt) {
    auto* kommando = new CQKmmndZeigSpielTon(faellig, note, punkt);
    // The code is set while the command is still at hand, before the list takes it over.
    kommando->SetzCode(CQKmmndZeigSpielTon::kCodeNotenSystem);
    FuegeEin(kommando);
}
