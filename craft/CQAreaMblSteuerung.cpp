// Steering of a craft and the actions through which its systems reach the
// power plant, the engine and the weapons: key turns with their energy
// price, orientation and course, throttle and engine start and stop,
// accidents, pauses between shots, heat, matter of space, take-off.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "craft/CQElemente.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQKoppelung.h"
#include "physics/CQSpielPhysik.h"

namespace {
// Longest carrier chain walked for a power plant.
constexpr int32_t kMaxKette = 64;
// Frames a towed craft that turned on its own stays out of group fire.
constexpr int32_t kHalteZeit = 100;
// Energy divisor of an area without one: the square of the default speed of light.
constexpr double kEnergieTeiler = 90000.0;
// Throttle value that leaves the throttle as it is (per mille).
constexpr uint32_t kSchubUnveraendert = 1003;
// Lowest condition a part can have. Accidents clamp to it, and a part driven down to it costs the
// whole craft.
constexpr double kTot = CQAreaMblTank::kTot;
// A battery charge above the living limit counts for a load peak.
constexpr double kLebend = CQAreaMblTank::kLebend;

// Gives null for a null pointer as well as for any object that is not a craft, so callers can pass
// list entries unchecked.
const CQAreaMbl* AlsMbl(const CQMobile* m) {
    return m && m->GibArt() == CQMobGeo::ArtMbl ? dynamic_cast<const CQAreaMbl*>(m) : nullptr;
}
}  // namespace

// Looks for a plant on the craft itself and then up the chain of carriers, so a towed craft
// without one draws on its carrier. The step limit ends the walk if carriers form a ring, and a
// carrier that is not a craft ends it with null.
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

double CQAreaMbl::DreheAusrichtungMinus(const double& f) { return DreheAusrichtung(1, f); }

double CQAreaMbl::DreheAusrichtungPlus(const double& f) { return DreheAusrichtung(0, f); }

// Direction 1 turns to minus, any other value to plus. PruefeDrehEnergie may shrink the step: with
// factor 1, dDrehDx 0.1, f 1 and half the energy supplied, the step becomes 0.5 and direction 1
// turns by -0.05. A landed craft keeps its angle and pays nothing.
double CQAreaMbl::DreheAusrichtung(uint8_t richtung, const double& f) {
    if (IstGelandet()) return dWinkel;
    double schritt = pArea ? pArea->GibDrehFaktor() : 1.0;
    PruefeDrehEnergie(richtung, f, schritt);
    const double delta = richtung == 1 ? -schritt * dDrehDx * f : schritt * dDrehDx * f;
    const double neu = dWinkel + delta;
    SetzeAusrichtung(neu);
    // Coupled without a unit of its own means towed, coupled with one means carrier. A carrier
    // hands the same delta on to its loads.
    if (!GibKoppelung() && IstGekoppelt()) SetzeZeit1(kHalteZeit);
    else if (GibKoppelung() && IstGekoppelt()) DreheGekoppelteMit(delta);
    return neu;
}

// Ends course holding even on a landed craft, which otherwise keeps its angle. The flag selects
// the return value: the stored course or the current angle.
double CQAreaMbl::Richte(double ziel, bool kursZurueck) {
    mbl.bKursHalten = 0;
    if (!IstGelandet()) SetzeAusrichtung(WinkelNorm(ziel));
    return kursZurueck ? mbl.dKurs : dWinkel;
}

double CQAreaMbl::RichteAufBewegung() { return Richte(GibRichtung(), false); }
double CQAreaMbl::RichteGegenBewegung() { return Richte(GibRichtung() + kPi, true); }
double CQAreaMbl::RichteQuerMinus() { return Richte(GibRichtung() - kPi / 2.0, true); }
double CQAreaMbl::RichteQuerPlus() { return Richte(GibRichtung() + kPi / 2.0, true); }
double CQAreaMbl::RichteSchraegMinus() { return Richte(GibRichtung() - kPi / 4.0, true); }
double CQAreaMbl::RichteSchraegPlus() { return Richte(GibRichtung() + kPi / 4.0, true); }
// These two start from the stored course and not from the motion, and go 45 degrees to either
// side.
double CQAreaMbl::DreheKursMinus() { return Richte(mbl.dKurs - kPi / 4.0, true); }
double CQAreaMbl::DreheKursPlus() { return Richte(mbl.dKurs + kPi / 4.0, true); }

void CQAreaMbl::DreheGekoppelteMit(const double& delta) {
    const CQKoppelung* koppelung = GibKoppelung();
    if (!koppelung) return;
    for (int32_t i = 0; i < koppelung->GibAnzahl(); ++i) {
        const CQKoppl* k = koppelung->GibEintrag(i);
        CQAreaMbl* m = k ? const_cast<CQAreaMbl*>(AlsMbl(k->pObjekt)) : nullptr;
        // The unit's list can hold the carrier itself, which has already turned. Loads that have
        // their own unit are left out, too.
        if (!m || m == this || !m->IstAktiv() || m->GibKoppelung() || !m->IstGekoppelt()) continue;
        m->mbl.dKurs += delta;
        if (m->mbl.bKursMitAusrichtung) m->SetzeWinkel(m->mbl.dKurs, true);
    }
}

// A key turn leaves a brake on: the brake ends by itself once the craft
// stands or its thrust no longer points against the motion, and never
// becomes a burn that speeds the craft up the other way.
bool CQAreaMbl::PruefeDrehEnergie(uint8_t richtung, const double& f, double& schritt) {
    // The price is half of radius squared times dDrehDx times total mass times f, divided by the
    // square of the speed of light. Radius 10, dDrehDx 0.1, mass 1000, f 1 and divisor 90000 give
    // 5000 / 90000, about 0.056.
    const double teiler = pArea && pArea->GibC2() > 0.0 ? pArea->GibC2() : kEnergieTeiler;
    const double e = dRadius * dRadius * 0.5 * dDrehDx * GibGesamtMasse() * f / teiler;
    double d = 0.0;
    if (CQAreaMblKraftWerk* werk = GibKraftWerk()) {
        // The full demand is booked before delivery, so the plant learns of the need even when it
        // cannot meet it.
        werk->AddiereNachfrage(e);
        d = werk->LiefereEnergie(e, true);
    }
    // A short delivery scales the turn by the share paid. Without a plant d is 0 and the craft
    // does not turn. A price of 0 does not enter this branch, which keeps the division defined.
    // Particles appear for fully paid turns only.
    if (e > d) {
        schritt *= d / e;
        return false;
    }
    ErzeugeDrehTeilchen(richtung, f);
    return true;
}

double CQAreaMbl::GibZustand() const {
    const CQKoppelung* koppelung = GibKoppelung();
    if (!koppelung || !IstGekoppelt()) return dZustand;
    double a = 0.0;
    if (koppelung->GibAnzahl() > 0 && AlsMbl(koppelung->GibBesitzer())) {
        double summe = 0.0;
        int32_t n = 0;
        for (int32_t i = 0; i < koppelung->GibAnzahl(); ++i) {
            const CQKoppl* k = koppelung->GibEintrag(i);
            const CQMobile* m = k ? k->pObjekt : nullptr;
            // Carriers (this craft among them) count with their own condition only.
            if (!m || (m->GibKoppelung() && m->IstGekoppelt())) continue;
            summe += m->GibZustand();
            ++n;
        }
        a = n > 1 ? summe / n : summe;
    }
    return (a + dZustand) * 0.5;
}

bool CQAreaMbl::IstTreibWerkAn() const { return mbl.pTreibWerk && mbl.pTreibWerk->IstAn(); }

// This only books demand, while ZieheEnergie really takes energy and returns the amount delivered.
// Both go through GibKraftWerk and so reach a carrier's plant.
void CQAreaMbl::BucheVerbrauch(double energie) {
    if (CQAreaMblKraftWerk* werk = GibKraftWerk()) werk->AddiereNachfrage(energie);
}

double CQAreaMbl::ZieheEnergie(double energie) {
    CQAreaMblKraftWerk* werk = GibKraftWerk();
    return werk ? werk->LiefereEnergie(energie, true) : 0.0;
}

// Raises the boost factor for a load that is large against the charge, and does not lower it.
// Energy 30 at charge 10 and half capacity 50 gives a ratio of 3 and a factor of 0.6 + 3 = 3.6.
// The ratio is capped at 5.
void CQAreaMbl::MeldeLastSpitze(double energie) {
    CQAreaMblKraftWerk* werk = GibKraftWerk();
    if (!werk) return;
    const double ladung = werk->GibLadung();
    // Both values are divisors below. The negated comparisons also turn away values that are not a
    // number.
    if (!(ladung > kLebend) || !(werk->GibHalbeKapazitaet() > 0.0)) return;
    const double k = std::clamp(energie / ladung, 1.0, 5.0);
    const double y = energie / werk->GibHalbeKapazitaet() + k;
    werk->SetzeBoostFaktor(std::max(werk->GibBoostFaktor(), y));
}

// A free craft, or a mobile one with a tractor unit, reports its own value. A towed craft without
// a unit reports 0, and other carriers report the sum over the other craft in their unit, without
// their own share.
double CQAreaMbl::GibGrundLast() const {
    const CQKoppelung* koppelung = GibKoppelung();
    if (!IstGekoppelt() || (IstAreaMobil() && koppelung && koppelung->IstTraktor()))
        return mbl.pAbteilungen ? mbl.pAbteilungen->GibBesatzung() : 0.0;
    if (!koppelung || koppelung->GibAnzahl() == 0 || !AlsMbl(koppelung->GibBesitzer())) return 0.0;
    double summe = 0.0;
    for (int32_t i = 0; i < koppelung->GibAnzahl(); ++i) {
        const CQKoppl* k = koppelung->GibEintrag(i);
        const CQAreaMbl* m = k ? AlsMbl(k->pObjekt) : nullptr;
        if (m && m != this && m->mbl.pAbteilungen) summe += m->mbl.pAbteilungen->GibBesatzung();
    }
    return summe;
}

void CQAreaMbl::NimmWaerme(double energie) {
    const double h = mbl.dWaermeKapazitaet * dMasse;
    // A craft without heat capacity or mass takes no heat.
    if (!(h > 0.0)) return;
    // Energy 1000 on capacity 2 and mass 100 warms by 5. Negative energy cools, and the absolute
    // value keeps the result from going below zero, which the square root in the next line needs.
    mbl.dTemperatur = std::fabs(mbl.dTemperatur + energie / h);
    SetzeTemperaturKopien(ZuInt32(mbl.dTemperatur), ZuInt32(std::sqrt(mbl.dTemperatur) * 0.25));
}

// The value is in per mille: 750 sets a throttle target of 0.75. Less throttle takes effect at
// once, more throttle just sets the target. Zero is a stop request that SchrittTreibWerk carries
// out.
void CQAreaMbl::SetzeSchub(uint32_t promille) {
    CQAreaMblTreibWerk* werk = mbl.pTreibWerk;
    if (!werk || promille == kSchubUnveraendert) return;
    if (promille == 0) {
        mbl.bKursHalten = 0;
        // A running engine is required, since a request left on a stopped one would wait and stop
        // the engine after its next start.
        if (!mbl.bTreibWerkStopp && werk->IstAn()) mbl.bTreibWerkStopp = 1;
        return;
    }
    const double t = promille / 1000.0;
    werk->SetzeGasZiel(t);
    if (werk->GibGas() > t) werk->SetzeGas(t);
    werk->SetzeFlussZiel(t * werk->GibMaxFluss());
    werk->SetzeStatusHalt(CQAreaMblTreibWerk::kStatusHalt);
    werk->SetzeStartZahl(CQAreaMblTreibWerk::kStartZahlWechsel);
    werk->SetzeStatusText();
}

void CQAreaMbl::StarteTreibWerk(int32_t wert) {
    mbl.bKursHalten = 0;
    if (!GibKoppelung() && IstGekoppelt()) {
        // Towed: the carrier lets go first, the engine starts next frame.
        CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
        if (!reg) return;
        const CQMobile* traeger = GibTraeger();
        if (traeger) reg->AddKoppelAuftrag(KoppelAuftrag{traeger->GibId(), 0, KoppelAuftrag::Zurueckgeben});
        const CQTamerixWelt* welt = HolWelt();
        // The start is timed for the next game frame, so that the carrier's release queued above
        // can be worked off first.
        if (reg->HolKmmnds() && welt) reg->HolKmmnds()->AddStartTreibWerk(welt->lSpielFrames + 1, lId, CQString());
        return;
    }
    if (GibKraftWerk() && mbl.pTreibWerk && !mbl.pTreibWerk->IstAn()) mbl.pTreibWerk->Starte(wert);
}

void CQAreaMbl::StoppeTreibWerk() {
    mbl.bKursHalten = 0;
    if (!mbl.bTreibWerkStopp && IstTreibWerkAn()) mbl.bTreibWerkStopp = 1;
}

// Severity s takes 75 percent of its share from the engine and 25 percent from the craft. With s
// 0.4 an engine at 0.8 falls to 0.7 * 0.8 = 0.56, and the craft keeps 0.9 of its condition.
void CQAreaMbl::TreibWerkUnfall(double s) {
    CQAreaMblTreibWerk* werk = mbl.pTreibWerk;
    if (!werk) return;
    const double x = std::max((1.0 - 0.75 * s) * werk->MittlererTreibWerkZustand(), kTot);
    if (x > kTot) werk->SetzeTreibWerkZustand(x);
    UnfallFolgen(s, x);
}

void CQAreaMbl::TreibWerkTankUnfall(double s) {
    CQAreaMblTreibWerk* werk = mbl.pTreibWerk;
    if (!werk) return;
    CQAreaMblTank* tank = werk->GibTank();
    const double x = std::max((1.0 - 0.75 * s) * tank->MittlererTankZustand(), kTot);
    if (x > kTot) {
        tank->SetzeTankZustand(x);
        // The contents lose the full share s: with s 0.4, 100 units become 60.
        tank->SetzeInhalt(tank->GibInhalt() * (1.0 - s));
    }
    UnfallFolgen(s, x);
}

void CQAreaMbl::UnfallFolgen(double s, double x) {
    if (x > kTot) {
        const double c = GibZustand();
        // AendereZustand expects a change, not a new value. For condition 0.8 and s 0.4 that is
        // 0.72 - 0.8 = -0.08.
        AendereZustand(std::max((1.0 - 0.25 * s) * c, kTot) - c);
        SetzeExplosionsAnfrage(true);
        return;
    }
    // Driven to the lowest condition: the craft is destroyed instead.
    if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->Zerstoere(this);
    else SetzeZerstoert(true);
}

int32_t CQAreaMbl::FeuerPause(double basis, double streuung) const {
    const CQAreaMblKraftWerk* werk = GibKraftWerk();
    if (!werk || !mbl.pWaffen) return 0;
    const double kapazitaet = werk->GibAkkuKapazitaet();
    // A bank without capacity counts as empty.
    const double q = kapazitaet > 0.0 ? werk->GibLadung() / kapazitaet : 0.0;
    // Below half charge the pause grows in a straight line: an empty bank gives 5, a quarter gives
    // 3, and half gives 1, so there is no jump at the threshold.
    double d = q < 0.5 ? 5.0 - 8.0 * q : 1.0;
    const double zustand = GibZustand();
    // Weapons weigh three times as much as the craft. Craft 0.8 and weapons 0.4 give (0.8 + 1.2) /
    // 4 = 0.5 and double the pause.
    if (zustand < 0.85) d /= (zustand + 3.0 * mbl.pWaffen->GibMittlererZustand()) * 0.25;
    // The random draw is read as percent of the spread. With d 3, basis 20, spread 10 and a draw
    // of 50 the pause is 15 + 60 = 75 frames.
    return ZuInt32(Zufallszahl() * d * streuung / 100.0 + d * basis);
}

// Returns loaded energy to each gun's store, so nothing is lost. Group 0 stands for all groups.
void CQAreaMbl::EntladeWaffen(int32_t gruppe) {
    if (!mbl.pWaffen) return;
    for (CQWaffeKK* w : mbl.pWaffen->GibWaffenListe()) {
        if (!w->bGeladen || (gruppe != 0 && w->lGruppe != gruppe)) continue;
        w->dVorrat += w->dGeladen;
        w->dGeladen = 0.0;
        w->bGeladen = 0;
        w->SetzeFeuer(false, 0);
    }
    const CQKoppelung* koppelung = GibKoppelung();
    if (!koppelung || !IstGekoppelt()) return;
    // Resetting the timer ends the hold that DreheAusrichtung gives a towed craft which turned on
    // its own.
    for (int32_t i = 0; i < koppelung->GibAnzahl(); ++i) {
        const CQKoppl* k = koppelung->GibEintrag(i);
        if (k && k->pObjekt && k->pObjekt->IstAktiv()) k->pObjekt->SetzeZeit1(0);
    }
}

double CQAreaMbl::SammleMaterie(double a) {
    if (lTypus == TypZielKreis || !pArea) return 0.0;
    const CQElemente* tabelle = pArea->HolElemente();
    const double c = pArea->GibC();
    const double rho = tabelle ? tabelle->GibRaumDichte() : 0.0;
    // Below a tenth of the speed of light nothing is gathered. The other two tests rule out an
    // empty space and a division by a zero scale.
    if (!(a > 0.1 * c) || !(rho > 0.0) || !(dMassstab > 0.0)) return 0.0;
    // The two square roots multiply to a, so the gathered mass grows linearly with it. With a 100,
    // c 300, density 0.003, radius 40 and scale 1 the result is about 0.031.
    const double g = std::sqrt(a) / (0.999999999 * c) * rho * (dRadius * 0.25 * kPi * std::sqrt(a)) / dMassstab;
    double verlust = 0.0;
    if (CQSpielPhysik* physik = pArea->HolSpielPhysik()) {
        const double m = dMasse;
        if (std::fabs(m + g) <= 1e-10) {
            const double gross = std::numeric_limits<double>::max();
            physik->SetzeStossGeschw(gross, gross, gross, gross);
        } else {
            // These are the end speeds of a central elastic impact of mass g at speed a on a
            // resting mass m. For m 100, g 1 and a 101 they are -99 and 2. The branch above avoids
            // dividing by a sum near zero.
            physik->SetzeStossGeschw((g - m) * a / (m + g), 0.0, 2.0 * g * a / (m + g), 0.0);
        }
        verlust = physik->NullNahe();
    }
    if (Zufallszahl() < 0.4 * a) ErzeugeSchubTeilchen();
    CQAreaMblTank* tankTreib = mbl.pTreibWerk ? mbl.pTreibWerk->GibTank() : nullptr;
    CQAreaMblTank* tankKraft = mbl.pKraftWerk;
    if (tankTreib && tankTreib->GibTreibStoff() != CQElemente::WasserStoff) tankTreib = nullptr;
    if (tankKraft && tankKraft->GibTreibStoff() != CQElemente::WasserStoff) tankKraft = nullptr;
    // Only tanks holding hydrogen take part. Two share the mass equally, a single one gets all of
    // it, within the transfer limit that Tanke applies.
    const double anteil = tankTreib && tankKraft ? 0.5 * g : g;
    for (CQAreaMblTank* tank : {tankTreib, tankKraft})
        if (tank) tank->Tanke(anteil, true);
    return verlust;
}

void CQAreaMbl::ErzeugeDrehTeilchen(uint8_t richtung, double x) {
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    if (!reg || !(x > 0.0)) return;
    // Sets the number of frames between two puffs; a stronger turn makes it shorter. For x 1 and a
    // draw of 40 it is 10 + 5 = 15, and a carried craft waits 15 + 7 = 22.
    const double n = Zufallszahl() * (25.0 / x) / 100.0 + 5.0 / x;
    const bool getragen = IstGetragen();
    const int32_t ganz = ZuInt32(n);
    const int32_t takt = getragen ? ganz + ganz / 2 : ganz;
    if (takt <= 0 || lSchritt % static_cast<uint32_t>(takt) != 0) return;
    // Start points: the engine's outer nozzles, else both sides of the craft.
    CQPunkt punkte[2] = {ptPosition, ptPosition};
    const CQPunktFolge* duesen = mbl.pTreibWerk ? mbl.pTreibWerk->GibEinheitPunkte() : nullptr;
    if (duesen && !duesen->empty()) {
        const CQPunkt* ende[2] = {duesen->front(), duesen->back()};
        for (int i = 0; i < 2; ++i) {
            punkte[i] = *ende[i];
            // Nozzle points are stored relative to the craft, so they are turned into place before
            // being pushed outward by their radius. With a single nozzle both starts come from the
            // same point but go to opposite sides.
            punkte[i].DreheUm(dWinkel, ptPosition);
            VerschiebePolar(punkte[i], dWinkel + (i == 0 ? -kPi / 2.0 : kPi / 2.0), ende[i]->dRadius);
        }
    } else {
        VerschiebePolar(punkte[0], dWinkel - kPi / 2.0, 1.35 * dRadius);
        VerschiebePolar(punkte[1], dWinkel + kPi / 2.0, 1.35 * dRadius);
    }
    const double c = pArea->GibC();
    const double geschw = getragen ? 0.25 * 0.05 * c : 0.5 * 0.05 * c;
    const double dauer = getragen ? 12.0 : 25.0;
    // The two particles fly in opposite directions along the hull, one from each side, and the
    // turn direction decides which one goes forward.
    const double erste = richtung == 1 ? dWinkel : dWinkel + kPi;
    const CQMobile* traeger = GibTraeger();
    const uint32_t urheber = traeger ? traeger->GibId() : lId;
    for (int i = 0; i < 2; ++i) {
        const int32_t leben = ZuInt32(Zufallszahl() * dauer / 100.0 + dauer);
        reg->ErzeugeKugel(punkte[i], WinkelNorm(erste + (i == 0 ? 0.0 : kPi)), geschw, 1.0, leben, 0, urheber,
                          GibRichtung(), GibGeschwindigkeit(), 0.0, 0.0);
    }
}

// Without a world or generator the draw is 0, so pauses lose their spread but keep their base
// length.
double CQAreaMbl::Zufallszahl() const {
    const CQTamerixWelt* welt = HolWelt();
    return welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
}

void CQAreaMbl::Abheben() {
    if (GibGelandetAuf() == 0) return;
    CQAreaGrv* grv = nullptr;
    if (pArea && pArea->HolAreaObj()) grv = pArea->HolAreaObj()->FindeGrv(static_cast<uint32_t>(GibGelandetAuf()));
    // The landed id is cleared here if the body no longer exists or Landung returns false. On
    // success this method leaves the id alone.
    if (!grv || !grv->Landung(this, true)) SetzGelandetAuf(0);
}
