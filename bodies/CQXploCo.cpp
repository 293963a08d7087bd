#include "bodies/CQXploCo.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "base/CQBinStream.h"
#include "bodies/CQAreaGrv.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"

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

void CQXploCo::StossExplosion(const CQMobile* k1, const CQMobile* k2, int32_t code) {
    ++Stoss.lAnzahl;
    Stoss.lId1 = k1 ? k1->GibId() : 0;
    Stoss.lId2 = k2 ? k2->GibId() : 0;
    Stoss.lCode = code;
}

void CQXploCo::ExplosionAmPunkt(const CQMobile* kontext, const CQPunkt& punkt, int32_t n, int32_t /*leben*/,
                                int32_t /*art*/, bool /*schalter*/) {
    ++AmPunkt.lAnzahl;
    AmPunkt.lId1 = kontext ? kontext->GibId() : 0;
    AmPunkt.lCode = n;
    AmPunkt.ptPunkt = punkt;
}

void CQXploCo::ExplosionsTruemmer(const CQMobile* herkunft, const CQPunkt& punkt, double h,
                                  int32_t n, int32_t /*leben*/, int32_t /*art*/,
                                  double /*richtung*/, double /*geschw*/,
                                  double /*traegerRichtung*/, double /*traegerGeschw*/,
                                  double /*seitenRichtung*/, double /*seitenGeschw*/,
                                  uint8_t schnell, uint8_t /*extra*/) {
    ++Truemmer.lAnzahl;
    Truemmer.lId1 = herkunft ? herkunft->GibId() : 0;
    Truemmer.lCode = schnell;
    Truemmer.ptPunkt = punkt;
    Truemmer.dRadius = h;
    Truemmer.lMenge = n;
}

double CQXploCo::GravKonstante() const {
    if (!pArea) return 0.0;
    const CQSpielPhysik* physik = pArea->HolSpielPhysik();
    return physik ? physik->dG : pArea->GibGravKonstante();
}

void CQXploCo::TruemmerTempo(const CQMobile* koerper, double abstand, double& tempo, double& spanne) {
    tempo = spanne = 0.0;
    if (!koerper || !pArea) return;
    const double rho = std::max(koerper->GibRadiusRel(), abstand);
    const double gm = GravKonstante() * koerper->GibMasseRel();
    // A body without radius or mass sends its debris off at rest.
    if (!(rho > 0.0) || !(koerper->GibMasseRel() > 0.0)) return;
    const double w = std::min((gm / (rho * rho) + std::sqrt(gm / rho) + 2.0 * std::sqrt(2.0 * gm / rho)) / 4.0,
                              pArea->GibMaxVg());
    tempo = w * (0.85 + 0.15 * NeuesR() / 100.0);
    spanne = tempo * 0.05 * (1.0 + NeuesR() / 100.0);
}

// ------------------------------------------------------------ celestial bodies

bool CQXploCo::Zerlege(uint32_t /*zerfall*/, CQAreaGrv* grv) {
    if (grv) grv->SetzeExodus(true);
    return true;
}

void CQXploCo::GravEnergieGrv(CQAreaGrv* /*grv*/) {}

namespace {
void Zaehle(CQXploCo::Aufruf& aufruf, const CQMobile* mobil, int32_t& folge) {
    ++aufruf.lAnzahl;
    aufruf.lId1 = mobil ? mobil->GibId() : 0;
    aufruf.lFolge = ++folge;
}
}  // namespace

void CQXploCo::UmlaufPartikel(const CQMobile* mobil) { Zaehle(Umlauf, mobil, lFolge); }
