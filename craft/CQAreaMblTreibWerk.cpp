#include "craft/CQAreaMblTreibWerk.h"

#include "base/CQBinStream.h"
#include "craft/CQAreaMbl.h"

CQAreaMblTreibWerk::CQAreaMblTreibWerk() { Ruecksetzen(); }

CQAreaMblTreibWerk::CQAreaMblTreibWerk(CQAreaMbl* mobil) : CQAreaMblTreibWerk() { SetzeMbl(mobil); }

CQAreaMblTreibWerk::CQAreaMblTreibWerk(CQAreaMbl* mobil, int32_t, double, double, double,
                                       CQPunktFolge*, const CQString&, CQTextFolge*, double,
                                       double, CQPunktFolge*, const CQString&, CQTextFolge*,
                                       bool, bool, double)
    : CQAreaMblTreibWerk(mobil) {}

CQAreaMblTreibWerk::~CQAreaMblTreibWerk() = default;

void CQAreaMblTreibWerk::Speichern(CQBinOStream& os) const { CQAreaMblTank::Speichern(os); }
void CQAreaMblTreibWerk::Laden(CQBinIStream& is) { CQAreaMblTank::Laden(is); }

void CQAreaMblTreibWerk::Ruecksetzen() {
    KlassenName = "CQAreaMblTreibWerk";
    einheiten.Freie();
    w = TreibWerkWerte{};
}

CQAreaMblKraftWerk* CQAreaMblTreibWerk::GibKraftWerk() const { return pMbl ? pMbl->GibKraftWerk() : nullptr; }
void CQAreaMblTreibWerk::Auslegen() {}
void CQAreaMblTreibWerk::Starte(int32_t) {}
void CQAreaMblTreibWerk::Anlassen(int32_t) {}
bool CQAreaMblTreibWerk::Auslaufen() { return IstAn(); }
void CQAreaMblTreibWerk::Aus() { w.bLaeuft = 0; }
void CQAreaMblTreibWerk::SchubGrenzeKlein(bool) {}
void CQAreaMblTreibWerk::SchubGrenzeTeil(int32_t, bool) {}
void CQAreaMblTreibWerk::SchubGrenzeHalb(bool) {}
void CQAreaMblTreibWerk::SchubGrenzeVoll(bool) {}
void CQAreaMblTreibWerk::SetzeStatusText() {}
double CQAreaMblTreibWerk::SchubFaktor() const { return 1.0; }
void CQAreaMblTreibWerk::Schritt() {}
double CQAreaMblTreibWerk::Schub() { return 0.0; }
void CQAreaMblTreibWerk::BerechneVerluste(double) {}
void CQAreaMblTreibWerk::NotiereVerlauf(bool, bool) {}
void CQAreaMblTreibWerk::PruefeEinheiten() {}
void CQAreaMblTreibWerk::Qualm() {}
void CQAreaMblTreibWerk::ZeichneFlamme(int32_t, int32_t, int32_t, bool, const CQPunkt&, double, double, bool) {}
double CQAreaMblTreibWerk::AendereTreibWerkZustand(double) { return 0.0; }
void CQAreaMblTreibWerk::SetzeTreibWerkZustand(double zustand) { w.dZustand = zustand; }
double CQAreaMblTreibWerk::MittlererTreibWerkZustand() { return w.dZustand; }
double CQAreaMblTreibWerk::GibZustandMitTank() const { return w.dZustand; }
void CQAreaMblTreibWerk::Truemmer(const CQPunkt&, double, bool) {}
void CQAreaMblTreibWerk::Sprenge() {}
double CQAreaMblTreibWerk::GibWaermeKapazitaet() const { return 0.0; }
