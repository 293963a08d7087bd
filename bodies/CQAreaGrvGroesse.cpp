// Radius, density and mass of a celestial body, and its random defaults.

#include <cmath>

#include "area/CQTamerixArea.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "craft/CQElemente.h"

namespace {
constexpr double kMinRadius = 1.5;        // field units; at or below it a radius is drawn
constexpr double kMatRadiusMin = 15.0;    // radius window while matter is on
constexpr double kMatRadiusKlein = 240.0; // asteroids and planets
constexpr double kMatRadiusGross = 300.0; // gravitators and megagravs
// The density cap in SetzeDichte takes three quarters of the value DichteRegel returns.
constexpr double kDichteRegelAnteil = 0.75;
constexpr double kVierDrittelPi = 4.0 / 3.0 * kPi;

// Lower, middle and upper value of a kind; the size class picks a range.
struct Bereich {
    // A type that no case fills keeps the three zeros, so ZufallsRadius and ZufallImBereich then
    // give 0.
    double lo = 0.0, mid = 0.0, hi = 0.0;
};

// r is a percentage from 0 to 100 and is not clamped here: Aus(32, 48, 50) gives 40.
double Aus(double unten, double oben, double r) { return unten + (oben - unten) * r / 100.0; }

// The size class's range of lo/mid/hi at the percentage r. The normal class
// starts at mid/2 for densities, at (lo + mid)/2 for radii.
double AusKlasse(const Bereich& b, int32_t klasse, double r, bool dichte) {
    // With the asteroid radii 32/64/96 the small class draws from 32 to 48, the normal one from 48
    // to 80 and the large one from 80 to 96. The same numbers as densities would let the normal
    // class start at 32. The catalogue class ignores r.
    switch (klasse) {
        case CQAreaGrv::KlasseMinmal: return Aus(b.lo, (b.lo + b.mid) / 2.0, r);
        case CQAreaGrv::KlasseNormal: return Aus(dichte ? b.mid / 2.0 : (b.lo + b.mid) / 2.0, (b.mid + b.hi) / 2.0, r);
        case CQAreaGrv::KlasseMaxmal: return Aus((b.mid + b.hi) / 2.0, b.hi, r);
        case CQAreaGrv::KlasseKatalog: return b.mid;
        default: return Aus(b.lo, b.hi, r);
    }
}

double Vorzeichen(double w) { return w < 0.0 ? -1.0 : 1.0; }
}  // namespace

// The values are copied afresh on each call. Without an element table the struct comes back with
// its defaults, so callers must cope with limits that were never filled.
GrvDichten CQAreaGrv::GibDichten() const {
    GrvDichten d;
    const CQElemente* e = GibElemente();
    if (!e) return d;
    d.dRhoH = e->GibReferenzDichte();
    d.dOhneRadius = e->GibDichteOhneRadius();
    d.dMaxMega = e->GibMaxMegaGa();
    d.dMinAst = e->GibMinAstGa();
    d.dNrmAst = e->GibNrmAstGa();
    d.dMaxAst = e->GibMaxAstGa();
    d.dMinPla = e->GibMinPlaGa();
    d.dNrmPla = e->GibNrmPlaGa();
    d.dMaxPla = e->GibMaxPlaGa();
    d.dMinGrv = e->GibMinGrvGa();
    d.dNrmGrv = e->GibNrmGrvGa();
    d.dMaxGrv = e->GibMaxGrvGa();
    d.dMinTeilchenMasse = e->GibMinTeilchenMasse();
    return d;
}

// Megagravs and other types have no upper density here. BerechneDichteAnteil reads the 0 as "no
// share" and does not divide by it.
double CQAreaGrv::GibObereDichte() const {
    const GrvDichten d = GibDichten();
    switch (lTypus) {
        case TypAsteroid: return d.dMaxAst;
        case TypPlanet: return d.dMaxPla;
        case TypGravitator: return d.dMaxGrv;
        default: return 0.0;
    }
}

double CQAreaGrv::BegrenzterRadius(double r) const {
    if (r < kMatRadiusMin) return kMatRadiusMin;
    const double grenze = lTypus < TypGravitator ? kMatRadiusKlein : kMatRadiusGross;
    return r < grenze ? r : grenze;
}

// The old mass goes into dMasseMax before it is overwritten. A new peak therefore enters the
// maximum only at the next call. Volume and density must both be up to date beforehand.
void CQAreaGrv::MasseAusDichte() {
    if (dMasse > dMasseMax) dMasseMax = dMasse;
    dMasse = dVolumen * dDichte;
}

// The qualified base call avoids SetzeRadius of this class, which would rescale the spin and might
// draw a radius. dDichte has to be set before this call, because the Roche limits are derived from
// radius and density together.
void CQAreaGrv::UebernimmRadius(double r) {
    CQMobGeo::SetzeRadius(r);
    bNeuBerechnung = 1;
    bFormNeu = 1;
    BerechneGammaFaktor(0.0);
    if (pMtrie) pMtrie->BerechneRocheGrenzen(1);
}

// Changes the radius at constant mass and adapts the spin, then returns the volume, not the
// radius. At or below kMinRadius a random radius is set instead.
double CQAreaGrv::SetzeRadius(const double& radius) {
    const double r = dRadius;
    const double rNeu = radius;
    // A new radius of 0 or less would divide by it; the drawn radius follows.
    if (rNeu != r && dMasse > 0.0 && rNeu > 0.0) {
        // Keeps the angular momentum of a disc, 0.5 * m * r * r * w. The mass cancels out, so
        // halving the radius from 100 to 50 makes the spin four times as fast.
        double w = 2.0 * r * r * (0.5 * dDrehDx * dMasse) / (rNeu * rNeu * dMasse);
        if (pArea) {
            const double vMax = pArea->GibMaxVg();
            const double rest = vMax - GibGeschwindigkeit();
            // The spin may use only the speed that the body's own motion leaves below the area's
            // maximum. A spin above that is cut back and the body is marked with bExodusion.
            if (r > 0.0 && std::fabs(w) * r > rest) {
                w = Vorzeichen(w) * rest / r;
                bExodusion = 1;
            }
            // The second limit looks at the new radius, where the surface alone must not exceed
            // vMax. The sign of the spin survives both cuts.
            if (std::fabs(rNeu * w) > vMax) w = Vorzeichen(w) * vMax / rNeu;
        }
        if (w >= 1111.1) w = ZufallsDrehDx();
        dDrehDx = w;
        SetzeRadiusBehalteMasse(rNeu);
    }
    CQMobile::SetzeRadius(rNeu > kMinRadius ? rNeu : ZufallsRadius());
    return dVolumen;
}

// Picks the wanted density, caps it, and only then derives share, mass and Roche limits, since all
// three read dDichte. In editions with that option a request below dRhoH is replaced by a random
// density of the type, which is capped as well.
void CQAreaGrv::SetzeDichte(const double& dichte) {
    const GrvDichten d = GibDichten();
    const double verlangt =
        GibEdition().MitZufallsDichteUnterMinimum() && dichte < d.dRhoH ? ZufallImBereich() : dichte;
    double kappe = d.dOhneRadius;
    const double g = pArea ? pArea->GibGravKonstante() : 0.0;
    // The density rule at v_max keeps the body's surface below collapse.
    if (dRadius > 0.0 && g > 0.0) kappe = kDichteRegelAnteil * CQElemente::DichteRegel(pArea->GibMaxVg(), dRadius, g);
    dDichte = verlangt < kappe ? verlangt : kappe;
    BerechneDichteAnteil(dDichte);
    MasseAusDichte();
    if (pMtrie) pMtrie->BerechneRocheGrenzen(1);
}

// An argument of 0 or less means the body's current density. The share is relative to the type's
// upper density and never exceeds 1: density 3 with an upper value of 4 gives 0.75.
void CQAreaGrv::BerechneDichteAnteil(const double& dichte) {
    const double d = dichte > 0.0 ? dichte : dDichte;
    const double oben = GibObereDichte();
    if (oben <= 0.0) {
        dDichteAnteil = 0.0;
        return;
    }
    dDichteAnteil = d / oben < 1.0 ? d / oben : 1.0;
}

void CQAreaGrv::BerechneMasse() {
    MasseAusDichte();
    BerechneGammaFaktor(0.0);
    if (pMtrie) pMtrie->BerechneRocheGrenzen(1);
}

// Derives the radius for the mass after a change by dm, at the present density. dMasse itself is
// only read here. Changes below 1e-7 leave everything as it is.
double CQAreaGrv::PasseRadiusAn(const double& dm) {
    if (std::fabs(dm) < 1e-7) return dRadius;
    // Type "other" has density 0: no radius follows from it.
    if (dDichte <= 0.0) return dRadius;
    const GrvDichten d = GibDichten();
    // The mass used has a floor, so a large negative dm cannot bring a zero or negative value
    // under the root.
    const double m = dMasse + dm > d.dMinTeilchenMasse ? dMasse + dm : d.dMinTeilchenMasse;
    double r = std::cbrt(3.0 * m / (4.0 * kPi * dDichte));
    if (IstMaterieAn()) {
        const double rb = BegrenzterRadius(r);
        // Where the window moved the radius, the density is derived again so that volume times
        // density still gives m. A computed radius of 10 raised to 15 lowers the density to
        // (10/15)^3, about 0.3 of its value.
        if (std::fabs(r - rb) >= 0.015) {
            dDichte = m / (kVierDrittelPi * rb * rb * rb);
            BerechneDichteAnteil(dDichte);
        }
        r = rb;
    }
    UebernimmRadius(r);
    return r;
}

// The counterpart of SetzeRadiusBehalteMasse: the mass stays and the radius follows from the
// density. With matter off, only the radius is taken over and dDichte keeps its old value.
double CQAreaGrv::SetzeDichteBehalteMasse(const double& dichte) {
    // A density of 0 (type "other") gives no radius.
    if (dichte <= 0.0) return dRadius;
    double r = std::cbrt(3.0 * dMasse / (4.0 * kPi * dichte));
    if (IstMaterieAn()) {
        const GrvDichten d = GibDichten();
        const double rb = BegrenzterRadius(r);
        if (std::fabs(r - rb) < 1e-7) {
            dDichte = dichte;
        } else {
            // The radius hit the window, so the wanted density no longer fits the mass. An
            // asteroid that would need radius 300 but gets 240 ends at (300/240)^3, about 1.95
            // times the density asked for, before the limits below apply.
            const double rho = dMasse / (kVierDrittelPi * rb * rb * rb);
            if (rho > d.dOhneRadius) {
                dDichte = d.dOhneRadius;
            } else if (rho < d.dRhoH) {
                dDichte = d.dRhoH;
                // Too little mass for the smallest allowed density: the density is held at the
                // limit and the body is marked to go.
                bExodusion = 1;
            } else {
                dDichte = rho;
            }
        }
        BerechneDichteAnteil(dDichte);
        r = rb;
    }
    UebernimmRadius(r);
    return r;
}

// Returns the density that follows from mass and new radius. Within the limits, or with matter
// off, it is only returned and not stored, so a caller that wants it in the body passes it on to
// UebernimmDichte. At a limit it is stored here.
double CQAreaGrv::SetzeRadiusBehalteMasse(const double& radius) {
    const double m = dMasse;
    CQMobile::SetzeRadius(radius);
    bFormNeu = 1;
    // No volume, no density to derive.
    if (dVolumen <= 0.0) return dDichte;
    const double rho = m / dVolumen;
    if (!IstMaterieAn()) return rho;
    const GrvDichten d = GibDichten();
    if (rho > d.dOhneRadius) {
        dDichte = d.dOhneRadius;
        BerechneDichteAnteil(dDichte);
        return dDichte;
    }
    if (rho < d.dRhoH) {
        dDichte = d.dRhoH;
        BerechneDichteAnteil(dDichte);
        bExodusion = 1;
        return dDichte;
    }
    return rho;
}

void CQAreaGrv::UebernimmDichte(double dichte) {
    // Written as a negation so that NaN is turned away together with 0 and negative values.
    if (!(dichte > 0.0)) return;
    dDichte = dichte;
    BerechneDichteAnteil(dDichte);
    if (pMtrie) pMtrie->BerechneRocheGrenzen(1);
}

// The larger of two speeds, each added to the body's own: circular orbit speed at the contracted
// radius, or surface speed from spin. With 10 of its own, 30 for the orbit and 20 for the spin the
// result is 40.
double CQAreaGrv::GibKollapsTempo() const {
    const double v = GibGeschwindigkeit();
    const double g = pArea ? pArea->GibGravKonstante() : 0.0;
    const double flucht = dRadiusRel > 0.0 ? v + std::sqrt(g * dMasseRel / dRadiusRel) : v;
    const double dreh = v + std::fabs(dRadiusRel * dDrehDx);
    return flucht > dreh ? flucht : dreh;
}

double CQAreaGrv::GibWirksamenVerdichtFaktor() const {
    double k = pArea ? pArea->GibVerdichtFaktor() : 0.0;
    // A state below 0.5 strengthens the compaction without a jump: at 0.5 the divisor is 1, at 0
    // it is about 0.926, which raises k by some 8 percent.
    if (k > 0.0 && dZustandAnzeige < 0.5) k /= std::pow(dZustandAnzeige + 0.5, 1.0 / 9.0);
    return k;
}

// One compaction step towards the next characteristic density of the type. The densities form an
// ascending chain, and the first one not below the present density is the target.
double CQAreaGrv::VerdichteteDichte(const double& dichte) const {
    const double k = GibWirksamenVerdichtFaktor();
    if (k <= 0.0) return dichte;
    const GrvDichten d = GibDichten();
    double kette[6] = {d.dOhneRadius, 0, 0, 0, 0, 0};
    int n = 1;
    if (lTypus == TypAsteroid) {
        const double a[6] = {d.dNrmAst, d.dMaxAst, d.dMinPla, d.dNrmPla, d.dMaxPla, d.dOhneRadius};
        // n is the loop counter and afterwards the number of entries used, so it must live outside
        // the loop.
        for (n = 0; n < 6; ++n) kette[n] = a[n];
    } else if (lTypus == TypPlanet) {
        const double a[6] = {d.dNrmPla, d.dMaxPla, d.dMinGrv, d.dNrmGrv, d.dMaxGrv, d.dOhneRadius};
        for (n = 0; n < 6; ++n) kette[n] = a[n];
    } else if (lTypus == TypGravitator) {
        const double a[3] = {d.dNrmGrv, d.dMaxGrv, d.dOhneRadius};
        for (n = 0; n < 3; ++n) kette[n] = a[n];
    }
    double e = kette[n - 1];
    for (int i = 0; i < n; ++i) {
        if (kette[i] >= dichte) {
            e = kette[i];
            break;
        }
    }
    // An asteroid in contact aims at the normal planet density, whatever the chain gave.
    if (lTypus == TypAsteroid && bKontakt) e = d.dNrmPla;
    // Without an element table there is no target.
    if (e <= 0.0) return dichte;
    // The ninth power makes the step fade out near the target. With k = 0.1 and half the target
    // density the gain is 0.1 * 0.5^9, about 0.02 percent. Above the target the odd power turns
    // negative and the density sinks.
    return (k * std::pow(1.0 - dichte / e, 9.0) + 1.0) * dichte;
}

// ------------------------------------------------------------ random defaults

int32_t CQAreaGrv::ZufallsEckenZahl() {
    switch (lTypus) {
        case TypAsteroid:
            if (IstSchrott()) return 0;
            // The first draw picks the range, about 70 percent for the lower one, and a second
            // draw picks the number within it.
            if (NaechsterZufall() / 100.0 < 0.7) return 11 + ZuInt32(4.0 * NaechsterZufall() / 100.0);
            return 15 + ZuInt32(8.0 * NaechsterZufall() / 100.0);
        case TypPlanet:
        case TypGravitator:
        case TypMegaGravitator: return 0;
        default: return 13 + ZuInt32(12.0 * NaechsterZufall() / 100.0);
    }
}

int32_t CQAreaGrv::ZufallsPeriode() {
    int32_t basis = 25;
    switch (lTypus) {
        case TypAsteroid: basis = 275; break;
        case TypPlanet: basis = 175; break;
        case TypGravitator: basis = 125; break;
        case TypMegaGravitator: basis = 75; break;
        default: break;
    }
    // Between the base and twice the base: a planet with a draw of 40 gets 175 + 70 = 245.
    return basis + ZuInt32(basis * NaechsterZufall() / 100.0);
}

double CQAreaGrv::ZufallsRadius() {
    Bereich b;
    switch (lTypus) {
        case TypAsteroid: b = {32.0, 64.0, 96.0}; break;
        case TypPlanet: b = {64.0, 128.0, 192.0}; break;
        case TypGravitator: b = {128.0, 256.0, 384.0}; break;
        case TypMegaGravitator: b = {100.0, 200.0, 300.0}; break;
        default: break;
    }
    // The number is drawn for the catalogue class too, although AusKlasse then ignores it.
    return AusKlasse(b, lGroessenKlasse, NaechsterZufall(), false);
}

double CQAreaGrv::ZufallImBereich() {
    const GrvDichten d = GibDichten();
    Bereich b;
    switch (lTypus) {
        case TypAsteroid: b = {d.dMinAst, d.dNrmAst, d.dMaxAst}; break;
        case TypPlanet: b = {d.dMinPla, d.dNrmPla, d.dMaxPla}; break;
        case TypGravitator: b = {d.dMinGrv, d.dNrmGrv, d.dMaxGrv}; break;
        // A megagrav's range begins at dOhneRadius, the value that caps the other types, and its
        // middle lies at 85 percent of the maximum.
        case TypMegaGravitator: b = {d.dOhneRadius, 0.85 * d.dMaxMega, d.dMaxMega}; break;
        default: break;
    }
    // A catalogue type takes the normal value and leaves the ring as it is.
    if (lGroessenKlasse == KlasseKatalog) return b.mid;
    return AusKlasse(b, lGroessenKlasse, NaechsterZufall(), true);
}
