/*
 * Base command: constructors set name and due frame; both run methods are empty defaults.
 */
#include "area/CQKmmnd.h"

CQKmmnd::CQKmmnd() {
    KlassenName = "CQKmmnd";
}

CQKmmnd::CQKmmnd(uint32_t faellig) : CQKmmnd() {
    lFaellig = faellig;
}

CQKmmnd::~CQKmmnd() = default;

void CQKmmnd::AusfuhrenAreaObj(CQTamerixAreaObj* /*areaObj*/) {}

void CQKmmnd::AusfuhrenWelt(CQTamerixWelt* /*welt*/) {}
