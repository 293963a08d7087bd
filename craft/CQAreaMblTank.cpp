#include "craft/CQAreaMblTank.h"

#include "base/CQBinStream.h"
#include "craft/CQZustand.h"

CQAreaMblTank::CQAreaMblTank() { Ruecksetzen(); }
CQAreaMblTank::~CQAreaMblTank() = default;
void CQAreaMblTank::Speichern(CQBinOStream&) const {}
void CQAreaMblTank::Laden(CQBinIStream&) {}
void CQAreaMblTank::Ruecksetzen() { KlassenName = "CQAreaMblTank"; }
void CQAreaMblTank::Einrichten(int32_t, int32_t, double, double, CQPunktFolge*, const CQString&,
                               CQTextFolge*, bool, double) {}
void CQAreaMblTank::BerechneKapazitaet(const CQString&, double, bool) {}
double CQAreaMblTank::Tanke(double, bool) { return 0.0; }
double CQAreaMblTank::Entnehme(double menge, bool, double) { return menge; }
double CQAreaMblTank::EntnehmeVerbrauch(double, double) { return 0.0; }
double CQAreaMblTank::BegrenzeFuellung(int32_t) { return dInhalt; }
void CQAreaMblTank::ZaehleUmfuellung(double, bool) {}
double CQAreaMblTank::MittlererTankZustand() { return 1.0; }
void CQAreaMblTank::SetzeTankZustand(double) {}
double CQAreaMblTank::AendereTankZustand(double) { return 0.0; }
void CQAreaMblTank::PruefeZellen() {}
void CQAreaMblTank::Lecke() {}
void CQAreaMblTank::SprengeZellen(int32_t) {}
void CQAreaMblTank::Truemmer(const CQPunkt&, double, bool) {}
CQString CQAreaMblTank::GibNamensText(bool) const { return sStoffSymbol; }
double CQAreaMblTank::GibZellZustand(int32_t) const { return 0.0; }
void CQAreaMblTank::SetzeZellZustand(int32_t, double) {}
void CQAreaMblTank::MeldeSpieler(const char*, const char*, bool) const {}
CQPunkt CQAreaMblTank::AbsolutePosition(const CQPunkt& relativ) const { return relativ; }
