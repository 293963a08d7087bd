/*
 * Runs queued commands on the object registry and offers two ready-made ones. Fuehre passes
 * pAreaObj on as it is, so a list without an owner hands its commands null.
 */
#include "area/CQaKmmnds.h"

#include "area/CQKmmnd.h"
#include "area/CQKmmndBefehl.h"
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

void CQaKmmnds::AddBefehl(uint32_t faellig, int32_t befehlNr) {
    auto* kommando = new CQKmmndBefehl(faellig, befehlNr);
    // The constructor does not receive this code, so it is set before the command enters the list.
    kommando->SetzCode(CQKmmndBefehl::kCodeSkript);
    FuegeEin(kommando);
}
