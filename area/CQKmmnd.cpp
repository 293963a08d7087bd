#include "area/CQKmmnd.h"

#include "base/CQBinStream.h"

CQKmmnd::CQKmmnd() {
    KlassenName = "CQKmmnd";
}

CQKmmnd::CQKmmnd(uint32_t faellig) : CQKmmnd() {
    lFaellig = faellig;
}

CQKmmnd::~CQKmmnd() = default;

void CQKmmnd::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, lCode);
    Schreibe(os, lFaellig);
}

void CQKmmnd::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Lese(is, lCode);
    Lese(is, lFaellig);
}

void CQKmmnd::AusfuhrenAreaObj(CQTamerixAreaObj* /*areaObj*/) {}

void CQKmmnd::AusfuhrenWelt(CQTamerixWelt* /*welt*/) {}
