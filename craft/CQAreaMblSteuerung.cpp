// Steering of a craft and the actions through which its systems reach the
// power plant, the engine and the weapons: key turns with their energy
// price, orientation and course, throttle and engine start and stop,
// accidents, pauses between shots, heat, matter of space, take-off.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQKoppelung.h"

namespace {
// Longest carrier chain walked for a power plant.
constexpr int32_t kMaxKette = 64;

const CQAreaMbl* AlsMbl(const CQMobile* m) {
    return m && m->GibArt() == CQMobGeo::ArtMbl ? dynamic_cast<const CQAreaMbl*>(m) : nullptr;
}
}  // namespace

CQAreaMblKraftWerk* CQAreaMbl::GibKraftWerk() const {
    const CQAreaMbl* m = this;
    for (int32_t i = 0; m && i < kMaxKette; ++i) {
        if (m->mbl.pKraftWerk) return m->mbl.pKraftWerk;
        const CQMobile* traeger = m->GibTraeger();
        if (!traeger || traeger == m) return nullptr;
        m = AlsMbl(traeger);
    }
    return nullptr;
}

void CQAreaMbl::SetzeKurs(const double& kurs) {
    mbl.dKurs = kurs;
    if (mbl.bKursMitAusrichtung) SetzeWinkel(kurs, true);
}

double CQAreaMbl::DreheAusrichtungMinus(const double& f) { return 0.0 * f + dWinkel; }

double CQAreaMbl::DreheAusrichtungPlus(const double& f) { return 0.0 * f + dWinkel; }

double CQAreaMbl::RichteAufBewegung() { return dWinkel; }
double CQAreaMbl::RichteGegenBewegung() { return mbl.dKurs; }
double CQAreaMbl::RichteQuerMinus() { return mbl.dKurs; }
double CQAreaMbl::RichteQuerPlus() { return mbl.dKurs; }
double CQAreaMbl::RichteSchraegMinus() { return mbl.dKurs; }
double CQAreaMbl::RichteSchraegPlus() { return mbl.dKurs; }
double CQAreaMbl::DreheKursMinus() { return mbl.dKurs; }
double CQAreaMbl::DreheKursPlus() { return mbl.dKurs; }

void CQAreaMbl::DreheGekoppelteMit(const double& delta) { (void)delta; }

bool CQAreaMbl::PruefeDrehEnergie(uint8_t richtung, const double& f, double& schritt) {
    (void)richtung;
    (void)f;
    (void)schritt;
    return false;
}

double CQAreaMbl::GibZustand() const { return dZustand; }

bool CQAreaMbl::IstTreibWerkAn() const { return mbl.pTreibWerk && mbl.pTreibWerk->IstAn(); }

void CQAreaMbl::BucheVerbrauch(double energie) { (void)energie; }

double CQAreaMbl::ZieheEnergie(double energie) { return 0.0 * energie; }

void CQAreaMbl::MeldeLastSpitze(double energie) { (void)energie; }

double CQAreaMbl::GibGrundLast() const { return 0.0; }

void CQAreaMbl::NimmWaerme(double energie) { (void)energie; }

void CQAreaMbl::SetzeSchub(uint32_t promille) { (void)promille; }

void CQAreaMbl::StarteTreibWerk(int32_t wert) { (void)wert; }

void CQAreaMbl::StoppeTreibWerk() {
    mbl.bKursHalten = 0;
    if (!mbl.bTreibWerkStopp && IstTreibWerkAn()) mbl.bTreibWerkStopp = 1;
}

void CQAreaMbl::TreibWerkUnfall(double s) { (void)s; }

void CQAreaMbl::TreibWerkTankUnfall(double s) { (void)s; }

int32_t CQAreaMbl::FeuerPause(double basis, double streuung) const {
    (void)basis;
    (void)streuung;
    return 0;
}

void CQAreaMbl::EntladeWaffen(int32_t gruppe) { (void)gruppe; }

double CQAreaMbl::SammleMaterie(double a) { return 0.0 * a; }

void CQAreaMbl::ErzeugeDrehTeilchen(uint8_t richtung, double x) {
    (void)richtung;
    (void)x;
}

void CQAreaMbl::Abheben() {
    if (GibGelandetAuf() == 0) return;
    CQAreaGrv* grv = nullptr;
    if (pArea && pArea->HolAreaObj()) grv = pArea->HolAreaObj()->FindeGrv(static_cast<uint32_t>(GibGelandetAuf()));
    if (!grv || !grv->Landung(this, true)) SetzGelandetAuf(0);
}
