#include "area/CQKmmndMbl.h"

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"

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

CQKmmndAddAreaMbl::CQKmmndAddAreaMbl() {
    KlassenName = "CQKmmndAddAreaMbl";
    lCode = kCode;
}

CQKmmndAddAreaMbl::CQKmmndAddAreaMbl(uint32_t faellig) : CQKmmndAddAreaMbl() {
    lFaellig = faellig;
}

CQKmmndAddAreaMbl::CQKmmndAddAreaMbl(uint32_t faellig, int32_t partei, const CQString& typ,
                                     const CQString& name, const CQPunkt& position, double winkel,
                                     double richtung, double geschw)
    : CQKmmndAddAreaMbl(faellig) {
    lPartei = partei;
    sTyp = typ;
    sName = name;
    ptPosition = position;
    dWinkel = winkel;
    dRichtung = richtung;
    dGeschw = geschw;
}

void CQKmmndAddAreaMbl::Speichern(CQBinOStream& os) const {
    CQaKmmnd::Speichern(os);
    Schreibe(os, bRelativ);
    Schreibe(os, lPartei);
    Schreibe(os, lStartVersatz);
    Schreibe(os, dWinkel);
    Schreibe(os, dRichtung);
    Schreibe(os, dGeschw);
    sTyp.Speichern(os);
    sName.Speichern(os);
    ptPosition.Speichern(os);
}

void CQKmmndAddAreaMbl::Laden(CQBinIStream& is) {
    CQaKmmnd::Laden(is);
    Lese(is, bRelativ);
    Lese(is, lPartei);
    Lese(is, lStartVersatz);
    Lese(is, dWinkel);
    Lese(is, dRichtung);
    Lese(is, dGeschw);
    sTyp.Laden(is);
    sName.Laden(is);
    ptPosition.Laden(is);
}

void CQKmmndAddAreaMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (!areaObj) return;
    CQAreaMbl* mbl = areaObj->AddAreaMbl(lPartei, sTyp, sName, bRelativ != 0, ptPosition, dRichtung,
                                         dGeschw, lStartVersatz);
    if (mbl) mbl->SetzeAusrichtung(dWinkel);
}

CQKmmndPosVekMbl::CQKmmndPosVekMbl() {
    KlassenName = "CQKmmndPosVekMbl";
    lCode = kCode;
}

CQKmmndPosVekMbl::CQKmmndPosVekMbl(uint32_t faellig) : CQKmmndPosVekMbl() {
    lFaellig = faellig;
}

CQKmmndPosVekMbl::CQKmmndPosVekMbl(uint32_t faellig, uint32_t mblId, const CQPunkt& position,
                                   double richtung, double geschw)
    : CQKmmndPosVekMbl(faellig) {
    lZielId = mblId;
    ptPosition = position;
    dRichtung = richtung;
    dGeschw = geschw;
}

void CQKmmndPosVekMbl::Speichern(CQBinOStream& os) const {
    CQaKmmnd::Speichern(os);
    Schreibe(os, lZielId);
    Schreibe(os, dRichtung);
    Schreibe(os, dGeschw);
    ptPosition.Speichern(os);
}

void CQKmmndPosVekMbl::Laden(CQBinIStream& is) {
    CQaKmmnd::Laden(is);
    Lese(is, lZielId);
    Lese(is, dRichtung);
    Lese(is, dGeschw);
    ptPosition.Laden(is);
}

void CQKmmndPosVekMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaMbl* mbl = areaObj ? areaObj->FindeMbl(lZielId) : nullptr;
    if (!mbl) return;
    CQTamerixArea* area = areaObj->HolArea();
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    const uint32_t frame = welt ? welt->lSpielFrames : lFaellig;
    const double vergangen = static_cast<double>(frame - lFaellig);
    VerschiebePolar(ptPosition, dRichtung, vergangen * dGeschw);
    mbl->SetzePosition(ptPosition);
    mbl->SetzeRichtung(dRichtung);
    mbl->SetzeGeschwindigkeit(std::fabs(dGeschw));
}
