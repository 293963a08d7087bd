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

template <class S, class F>
void CQKmmnd::Felder(S& s, F&& f) {
    f(s.lCode);
    f(s.lFaellig);
}

void CQKmmnd::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQKmmnd::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

void CQKmmnd::AusfuhrenAreaObj(CQTamerixAreaObj* /*areaObj*/) {}

void CQKmmnd::AusfuhrenWelt(CQTamerixWelt* /*welt*/) {}
