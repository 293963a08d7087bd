#include "bodies/CQXploCo.h"

#include "base/CQBinStream.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "physics/CQMobile.h"

CQXploCo::CQXploCo(CQTamerixArea* area, const double (&geschw)[kGeschwAnzahl]) : pArea(area) {
    KlassenName = "CQXploCo";
    for (int i = 0; i < kGeschwAnzahl; ++i) dGeschw[i] = geschw[i];
}

void CQXploCo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    for (double d : dGeschw) Schreibe(os, d);
}

void CQXploCo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    for (double& d : dGeschw) Lese(is, d);
}

// ------------------------------------------------------------ celestial bodies

bool CQXploCo::Zerlege(uint32_t /*zerfall*/, CQAreaGrv* grv) {
    if (grv) grv->SetzeExodus(true);
    return true;
}

void CQXploCo::Implosion(CQAreaGrv* /*grv*/, bool /*exodusion*/) {}

void CQXploCo::Explosion(CQAreaGrv* /*grv*/) {}

void CQXploCo::TrefferGrv(CQAreaGrv* /*grv*/, CQAreaKug* /*kug*/, double /*energie*/) {}

namespace {
void Zaehle(CQXploCo::Aufruf& aufruf, const CQMobile* mobil, int32_t& folge) {
    ++aufruf.lAnzahl;
    aufruf.lId1 = mobil ? mobil->GibId() : 0;
    aufruf.lFolge = ++folge;
}
}  // namespace

void CQXploCo::ExplosionFI(const CQMobile* mobil) { Zaehle(ImplosionMbl, mobil, lFolge); }

void CQXploCo::ExplosionFE(const CQMobile* mobil) { Zaehle(ExplosionMbl, mobil, lFolge); }

void CQXploCo::TrefferMbl(const CQMobile* mobil, const CQAreaKug* kug, double energie) {
    Zaehle(Einschlag, mobil, lFolge);
    Einschlag.lId2 = kug ? kug->GibId() : 0;
    Einschlag.dEnergie = energie;
}
