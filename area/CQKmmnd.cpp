#include "area/CQKmmnd.h"

#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"

CQKmmnd::CQKmmnd() {
    KlassenName = "CQKmmnd";
}

CQKmmnd::CQKmmnd(uint32_t faellig) : CQKmmnd() {
    lFaellig = faellig;
}

CQKmmnd::~CQKmmnd() = default;

void CQKmmnd::AusfuhrenAreaObj(CQTamerixAreaObj* /*areaObj*/) {}

void CQKmmnd::AusfuhrenWelt(CQTamerixWelt* /*welt*/) {}
