#include "craft/CQAreaMblAkku.h"

CQAreaMblAkku::CQAreaMblAkku() { Ruecksetzen(); }
CQAreaMblAkku::CQAreaMblAkku(CQAreaMbl* mbl, int32_t, double, double, bool, double, CQPunktFolge*,
                             double, double, double, CQPunktFolge*, const CQString&, CQTextFolge*,
                             int32_t, double) {
    pMbl = mbl;
    Ruecksetzen();
}
CQAreaMblAkku::~CQAreaMblAkku() = default;
void CQAreaMblAkku::Speichern(CQBinOStream& os) const { CQAreaMblTank::Speichern(os); }
void CQAreaMblAkku::Laden(CQBinIStream& is) { CQAreaMblTank::Laden(is); }
void CQAreaMblAkku::Ruecksetzen() { KlassenName = "CQAreaMblAkku"; }
double CQAreaMblAkku::Entlade(double) { return 0.0; }
double CQAreaMblAkku::EntladeBisRest(double, double) { return 0.0; }
void CQAreaMblAkku::Entladeschritt() {}
bool CQAreaMblAkku::IstVoll() const { return false; }
double CQAreaMblAkku::MittlererAkkuZustand() { return dAkkuZustand; }
void CQAreaMblAkku::SetzeAkkuZustand(double) {}
double CQAreaMblAkku::AendereAkkuZustand(double) { return dAkkuZustand; }
void CQAreaMblAkku::PruefeZellen() {}
double CQAreaMblAkku::GibAkkuZellZustand(int32_t) const { return 0.0; }
void CQAreaMblAkku::SetzeAkkuZellZustand(int32_t, double) {}
double CQAreaMblAkku::ElementFaktor(int32_t) { return 1.0; }
int32_t CQAreaMblAkku::TreibStoffVon(int32_t) { return 0; }
void CQAreaMblAkku::BerechneMassenAequivalent() {}
