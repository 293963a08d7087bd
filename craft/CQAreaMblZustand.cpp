// A craft's mass and condition over its parts.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "craft/CQSilo.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "physics/CQSprung.h"

namespace {

constexpr double kTot = 0.01;       // a part at or below it is destroyed and stays
constexpr double kAusfall = 0.015;  // below it a part fails

// A step can bring a living part down to exactly kTot but no lower, and from there ZustandsSchritt
// no longer moves it.
double Begrenze(double v) { return std::clamp(v, kTot, 1.0); }

// One condition value under the common rule of a condition step.
double ZustandsSchritt(double v, double schritt, bool schaden) {
    // With damage switched off, the step is ignored and even a destroyed part comes back whole.
    if (!schaden) return 1.0;
    // At 0.02 a step of -0.05 ends at 0.01, and a later repair step then leaves it there. At 0.999
    // a step of 0.002 ends at 1.0.
    return v > kTot ? Begrenze(v + schritt) : v;
}

double TankMasse(const CQAreaMblTank* tank) {
    return tank ? tank->GibInhalt() + tank->GibStrukturMasse() : 0.0;
}

}  // namespace

// Sums whatever parts are fitted; a missing part adds nothing. Call it after parts, stocks or
// fillings change, since mass and drawing radii are stored here and not worked out on reading.
void CQAreaMbl::BerechneMasse() {
    double m = 0.0;
    if (mbl.pHulle) m += mbl.pHulle->GibMasse();
    if (mbl.pAbteilungen) m += mbl.pAbteilungen->GibMasse();
    if (const CQAreaMblKraftWerk* werk = mbl.pKraftWerk) {
        if (const CQAreaMblAkku* akku = werk->GibAkku())
            m += akku->GibAkkuStrukturMasse() + akku->GibMassenAequivalent() + TankMasse(akku);
        m += werk->GibMasse();
    }
    if (const CQAreaMblTreibWerk* werk = mbl.pTreibWerk) m += TankMasse(werk->GibTank()) + werk->GibMasse();
    if (mbl.pWaffen) m += mbl.pWaffen->GibMasse();
    if (mbl.lRaketen > 0) m += mbl.lRaketen * mbl.dRaketenMasse;
    if (mbl.lSonden > 0) m += mbl.lSonden * mbl.dSondenMasse;
    if (mbl.pSilo) m += mbl.pSilo->GibEigenMasse() + mbl.pSilo->GibMasse();
    if (mbl.pSprung) {
        m += mbl.pSprung->GibMasse();
        // Stored energy counts as mass by E = mc²: 180000 at a c² of 90000 adds 2. The test keeps
        // a zero c² out of the division.
        if (pArea && pArea->GibC2() > 0.0) m += mbl.pSprung->GibEnergie() / pArea->GibC2();
    }
    // The maximum takes in the mass from before this call, so it has to be updated before dMasse
    // is overwritten.
    dMasseMax = std::max(dMasseMax, dMasse);
    dMasse = dMasseRel = m;
    BerechneGammaFaktor(0.0);
    // Drawing radii from the radius and the body's own scale.
    const double r = dRadius;
    // Radius 20 at scale 1.5 is drawn with 30. With radius 0 the drawn radius is held at 15 or
    // more and the scale is left alone, because it could only be found by dividing by zero.
    if (r > 0.0) {
        dRadiusBild = r * dMassstab;
    } else {
        dRadiusBild = std::max(dRadiusBild - r, 15.0);
        if (r != 0.0) dMassstab = std::max(dRadiusBild / r, dMassstab);
    }
    dRadiusAussenBild = (dRadiusZusatz + r) * dMassstab;
}

// Averages the fitted parts, then multiplies by the square roots of the hull's and plant's
// conditions, so these two weigh on the whole craft. A silo at 0.8 and weapons at 0.6 average 0.7;
// a hull at 0.81 contributes 0.9, giving 0.63. The result is stored as well as returned.
double CQAreaMbl::BerechneZustand() {
    double summe = 0.0;
    // This local count hides the craft's own teile, which the drawing code uses for its mark and
    // coupling.
    int32_t teile = 0;
    if (mbl.pAbteilungen) {
        summe += mbl.pAbteilungen->GibZustand();
        ++teile;
    }
    if (mbl.pSilo) {
        summe += mbl.pSilo->GibZustand();
        ++teile;
    }
    if (mbl.pTreibWerk) {
        summe += mbl.pTreibWerk->GibZustandMitTank();
        ++teile;
    }
    if (mbl.pWaffen) {
        summe += mbl.pWaffen->GibMittlererZustand();
        ++teile;
    }
    if (mbl.pKraftWerk) {
        const CQAreaMblAkku* akku = mbl.pKraftWerk->GibAkku();
        // A plant without a battery enters the average as whole; its own condition counts later
        // through the root.
        summe += akku ? akku->GibAkkuMittlererZustand() : 1.0;
        ++teile;
    }
    // Without any of these parts the craft counts as whole but for its hull
    // and plant.
    double z = teile > 0 ? summe / teile : 1.0;
    // The floor of 0 keeps a negative condition from turning the root, and with it the whole
    // craft's condition, into NaN.
    if (mbl.pHulle) z *= std::sqrt(std::max(mbl.pHulle->GibZustand(), 0.0));
    if (mbl.pKraftWerk) z *= std::sqrt(std::max(mbl.pKraftWerk->GibZustand(), 0.0));
    SetzeZustand(z);
    return z;
}

// Sets the fitted parts to one value. At 0 or below the parts stay as they are, and just the
// overall condition is worked out again.
void CQAreaMbl::SetzeGesamtZustand(double c) {
    if (c > 0.0) {
        // Compartments do not go below 0.115 this way: 0.05 becomes 0.115 for them, while the
        // other parts are passed 0.05.
        if (mbl.pAbteilungen) mbl.pAbteilungen->SetzeZustand(c < 1.0 ? std::max(c, 0.115) : 1.0);
        if (mbl.pSilo) mbl.pSilo->SetzeZustand(c);
        if (mbl.pTreibWerk) {
            mbl.pTreibWerk->SetzeTreibWerkZustand(c);
            if (mbl.pTreibWerk->GibTank()) mbl.pTreibWerk->GibTank()->SetzeTankZustand(c);
        }
        if (mbl.pWaffen) mbl.pWaffen->SetzeZustand(c);
        if (mbl.pKraftWerk && mbl.pKraftWerk->GibAkku()) mbl.pKraftWerk->GibAkku()->SetzeAkkuZustand(c);
        if (mbl.pHulle) mbl.pHulle->SetzeZustand(c);
        if (mbl.pKraftWerk) mbl.pKraftWerk->SetzeZustand(c);
    }
    BerechneZustand();
}

// Spreads one step over the parts with two rates: a for plant, battery and engine, b for hull,
// compartments, weapons and silo. Positive steps repair, negative ones damage.
void CQAreaMbl::AendereZustand(double d) {
    if (d == 0.0) return;
    const bool angedockt = IstAnWerft();
    // Docked, repair runs faster; damage takes its plain step.
    double a = angedockt && d > 0.0 ? std::min(0.002, 16.0 * d) : d;
    double b = a;
    const double c = BerechneZustand();
    CQAreaMblTreibWerk* treib = mbl.pTreibWerk;
    CQAreaMblKraftWerk* kraft = mbl.pKraftWerk;
    CQAreaMblAkku* akku = kraft ? kraft->GibAkku() : nullptr;
    if (!angedockt && treib && !treib->IstAn()) {
        const double x = (treib->GibZustandMitTank() + (kraft ? kraft->GibZustand() : 0.0) +
                          (akku ? akku->GibAkkuMittlererZustand() : 0.0)) /
                         3.0;
        // The average divides by three even without a plant or battery, so a missing one counts as
        // 0. For x = 0.5 and d = 0.00001, a becomes 0.000075 and b 0.0000025.
        if (x < 0.67) {
            a = std::min(0.0002, (1.0 - x) * 15.0 * d);
            b = 0.25 * d;
        }
    }
    if (c < 1.0) {
        // Tested before the dock, so a running engine stops the a rate there too. Hull,
        // compartments, weapons and silo still take b.
        if (treib && treib->IstAn()) {
            a = 0.0;
        } else if (!angedockt) {
            // Both bounds are exclusive. At condition 0.7 both factors apply, which makes 1.875
            // for a and 4 for b.
            if (c > 0.5 && c < 0.75) {
                a *= 1.5;
                b *= 2.0;
                if (c > 0.67) {
                    a *= 1.25;
                    b *= 2.0;
                }
            } else if (c >= 0.75) {
                // The rates fade towards full condition: b is scaled by 0.5 at 0.75 and by nearly
                // 0.1 close to 1, a by 0.25 and nearly 0.1.
                b *= 1.7 - 1.6 * c;
                a *= 0.7 - 0.6 * c;
            }
        }
    } else if (b > 0.0) {
        a = b = 0.0;  // no repair above full condition
    }

    const bool schaden = IstSchadenAn();
    if (mbl.pHulle) mbl.pHulle->SetzeZustand(ZustandsSchritt(mbl.pHulle->GibZustand(), b, schaden));
    if (mbl.pAbteilungen) mbl.pAbteilungen->SetzeZustand(ZustandsSchritt(mbl.pAbteilungen->GibZustand(), b, schaden));
    if (kraft) {
        kraft->SetzeZustandDirekt(ZustandsSchritt(kraft->GibZustand(), a, schaden));
        if (akku) akku->AendereAkkuZustand(a);
    }
    if (treib) treib->AendereTreibWerkZustand(a);
    if (CQAreaMblWaffen* waffen = mbl.pWaffen) {
        double w = waffen->GibZustand();
        if (w > kTot) w = Begrenze(w + b);
        // The clamp stops at 0.01, so a weapons part worn down that far lands here and drops to 0.
        // At 0 the test no longer holds, and the destroyed flag is not set again.
        if (w < kAusfall && w > 0.0) {
            w = 0.0;
            waffen->SetzeZerstoert(true);
        }
        waffen->SetzeZustandDirekt(w);
        if (w < kAusfall) waffen->WaffenWerkZerstoert();
        if (schaden) {
            const std::vector<CQWaffeKK*>& einheiten = waffen->GibWaffenListe();
            double summe = w;
            // A failed unit leaves the list; the next one takes its place.
            for (std::size_t i = 0; i < einheiten.size();) {
                CQWaffeKK* einheit = einheiten[i];
                // A reference into the unit, so the step is written straight to it. It must not be
                // used after WaffeAusgefallen.
                double& u = einheit->dZustand;
                if (u > kTot) u = Begrenze(u + b);
                summe += u;
                if (summe < kAusfall) {
                    waffen->WaffeAusgefallen(einheit, static_cast<int32_t>(i));
                    waffen->SetzeZustandDirekt(0.0);
                } else {
                    ++i;
                }
            }
        }
        waffen->AktualisiereZustand();
    }
    if (mbl.pSilo) mbl.pSilo->SetzeZustand(ZustandsSchritt(mbl.pSilo->GibZustand(), b, schaden));
    // The overall condition was computed before the step to choose the rates; this stores the
    // value that matches the changed parts.
    BerechneZustand();
}
