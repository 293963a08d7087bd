#include "area/CQKmmndMbl.h"

#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"

CQAreaMbl* FindeKmmndMbl(const CQTamerixAreaObj* areaObj, uint32_t id, const CQString& name) {
    if (!areaObj) return nullptr;
    CQAreaMbl* mbl = id != 0 ? areaObj->FindeMbl(id) : nullptr;
    if (name.GetLength() > 0) mbl = dynamic_cast<CQAreaMbl*>(areaObj->FindeObjekt(name));
    return mbl;
}

CQKmmndStartTreibWerkMbl::CQKmmndStartTreibWerkMbl() {
    KlassenName = "CQKmmndStartTreibWerkMbl";
    lCode = kCode;
}

CQKmmndStartTreibWerkMbl::CQKmmndStartTreibWerkMbl(uint32_t faellig, uint32_t mblId,
                                                   const CQString& name)
    : CQKmmndStartTreibWerkMbl() {
    lFaellig = faellig;
    lZielId = mblId;
    sName = name;
}

void CQKmmndStartTreibWerkMbl::Speichern(CQBinOStream& os) const {
    CQaKmmnd::Speichern(os);
    Schreibe(os, lZielId);
    sName.Speichern(os);
}

void CQKmmndStartTreibWerkMbl::Laden(CQBinIStream& is) {
    CQaKmmnd::Laden(is);
    Lese(is, lZielId);
    sName.Laden(is);
}

void CQKmmndStartTreibWerkMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaMbl* mbl = FindeKmmndMbl(areaObj, lZielId, sName);
    if (mbl && mbl->GibTreibWerk()) mbl->GibTreibWerk()->Starte(-1);
}
