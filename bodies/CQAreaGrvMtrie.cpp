/*
 * Changes a body's matter on behalf of its owner: Roche limits and rings, compaction, fusion with
 * another body, take-up of a craft and ejection. The methods work on pBesitzer through its setters
 * and mostly leave requests there, such as explosion or exodus, instead of carrying them out.
 * Where mass is added, the old mass first enters the maximum, then the new mass is set, and only
 * then is density derived from radius or radius from density. The density and radius setters of
 * the body in turn call BerechneRocheGrenzen, which keeps the limits in step. Without an owner
 * nothing happens, and results are false or -1.
 */
#include "bodies/CQAreaGrvMtrie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"

namespace {

constexpr double kAuswurfWinkel = 1111.1;   // the ejection picks its own direction
// At or below this state MaterieAuswurf declares the body destroyed.
constexpr double kSchwelleZerstoert = 0.015;

// Not alive: gone, dissolved or destroyed.
bool IstWeg(const CQMobGeo& m) { return !m.IstAktiv(); }

// Leading digits of text from index ab, with an optional sign; no digits
// give 0. The magnitude saturates beyond int32, so that no product of two
// such numbers leaves 64 bits.
int64_t LeseZahl(const std::string& text, size_t ab) {
    size_t i = ab;
    bool negativ = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativ = text[i++] == '-';
    int64_t wert = 0;
    // Two capped numbers multiply to at most 2^62, which still fits into 64 bits.
    constexpr int64_t kDecke = int64_t{1} << 31;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        wert = wert * 10 + (text[i] - '0');
        // Capping after each digit keeps the next step of the loop from overflowing, however many
        // digits follow.
        if (wert > kDecke) wert = kDecke;
    }
    return negativ ? -wert : wert;
}

// The number of a number body "aa<n>.<id>aa": the text from index 2 up to
// the first '.', at least one character long.
int64_t ZahlImNamen(const CQString& name) {
    const std::string& text = name.GibText();
    const size_t punkt = text.find('.');
    // For "aa12.7aa" the dot is at index 4, so two characters are read and the number is 12.
    // Without a dot a single character is read.
    const size_t laenge = punkt == std::string::npos ? 1 : std::max<size_t>(punkt, 3) - 2;
    // Needs a name of at least two characters, as substr throws otherwise. Fusion checks for the
    // "aa" in front before it calls.
    return LeseZahl(text.substr(2, laenge), 0);
}

// A product can go far beyond int32, and the merged name is written with %d, so the value is
// limited first.
int32_t AufInt32(int64_t wert) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(wert < lo ? lo : (wert > hi ? hi : wert));
}

// The merged number by the generator's operation sign.
int64_t Verknuepfe(int64_t na, int64_t ns, char zeichen) {
    // Difference and quotient take the larger number first, so the result does not depend on which
    // body survives: 7 and 3 give 4 or 2. Division by 0 gives 0.
    const int64_t hoch = std::max(na, ns);
    const int64_t tief = std::min(na, ns);
    switch (zeichen) {
        case '+': return na + ns;
        case '*': return na * ns;
        case '-': return hoch - tief;
        case '/': return tief == 0 ? 0 : hoch / tief;
        default: return 0;
    }
}

bool BeginntMit(const CQString& text, const char* anfang) {
    // rfind from position 0 can match only at the very start and does not search the rest of the
    // text.
    return text.GibText().rfind(anfang, 0) == 0;
}

bool IstImGenerator(const CQAreaGrv* g) {
    // Being caught is not enough; the partner's name must also start with "PG".
    return g->IstGefangen() && BeginntMit(g->GibPartnerName(), "PG");
}

// Of two number bodies, the one a planet generator holds; null when none is
// held, or the numbers fuse physically.
CQAreaGrv* GehalteneZahl(CQAreaGrv* b, CQAreaGrv* anderer) {
    const bool zahlen = BeginntMit(b->GibName(), "aa") && BeginntMit(anderer->GibName(), "aa");
    if (GibEdition().MitPhysikFusion() || !zahlen) return nullptr;
    // If generators hold both numbers, the other body is the one returned.
    return IstImGenerator(anderer) ? anderer : IstImGenerator(b) ? b : nullptr;
}

}  // namespace

// ------------------------------------------------------------ Roche limits

double CQAreaGrvMtrie::GibRocheInnen() const { return pBesitzer ? pBesitzer->GibRocheInnen() : -1.0; }

double CQAreaGrvMtrie::GibRocheAussen() const { return pBesitzer ? pBesitzer->GibRocheAussen() : -1.0; }

// A flag of 1 forces a new calculation, as after a change of radius or density. With another flag
// an outer limit above 0 is kept.
void CQAreaGrvMtrie::BerechneRocheGrenzen(int flag) {
    CQAreaGrv* b = pBesitzer;
    if (!b) return;
    if (flag != 1 && b->GibRocheAussen() > 0.0) return;
    const CQElemente* e = b->GibElemente();
    const double konstante = e ? e->GibRocheKonstante() : 0.0;
    const double c = e ? e->GibRocheC() : 0.0;
    const double d = e ? e->GibRocheD() : 0.0;
    const double r = b->GibRadius();
    const double rho = b->GibDichte();
    const double d0 = r * konstante;
    // The limit grows with the cube root of the density ratio: radius 100, constant 2 and a ratio
    // of 8 give 400. If the reference density is practically 0 the ratio is left out.
    const double aussen = c > 1e-7 ? d0 * std::cbrt(rho / c) : d0;
    const double innen = d > 1e-7 ? d0 * std::cbrt(rho / d) : d0;
    // Both limits must lie clearly outside the surface, otherwise both become -1, the mark for
    // "none". Without an element table they come out as 0 and end there too.
    if (innen > 1.05 * r && aussen > 1.1 * r) {
        b->SetzeRocheGrenzen(innen, aussen);
    } else {
        b->SetzeRocheGrenzen(-1.0, -1.0);
    }
}

// ------------------------------------------------------------ rings

void CQAreaGrvMtrie::ErzeugeRinge(bool umlaufSinn) {
    CQAreaGrv* b = pBesitzer;
    CQTamerixArea* area = b ? b->HolArea() : nullptr;
    if (!b || b->GibTypus() <= CQMobGeo::TypAsteroid || !area) return;
    if (!area->IstGravitation() || !area->IstRocheGrenze()) return;
    CQTamerixAreaObj* reg = area->HolAreaObj();
    if (!reg) return;
    // Existing limits are good enough here, so nothing is forced.
    BerechneRocheGrenzen(0);
    const double a = b->GibRocheInnen();
    const double aussen = b->GibRocheAussen();
    if (!(a > 0.0) || !(aussen > 0.0)) return;

    int32_t mindestens = 0;
    switch (b->GibTypus()) {
        case CQMobGeo::TypPlanet: mindestens = 7; break;
        case CQMobGeo::TypGravitator: mindestens = 19; break;
        case CQMobGeo::TypMegaGravitator: mindestens = 47; break;
        default: return;
    }
    // Two degrees of arc on each limit circle, capped at 47, serve as the base for the count.
    // Limits of 360 and 720 give about 12.6 and 25.1; a draw of 50 then leads to about 25 bodies,
    // above the planet's minimum of 7.
    const double ca = std::min(2.0 * kPi * a / 180.0, 47.0);
    const double cb = std::min(2.0 * kPi * aussen / 180.0, 47.0);
    const int32_t n = std::max(mindestens, ZuInt32(ca + b->NaechsterZufall() * cb / 100.0));
    // The outer ring gets more bodies in the ratio of the two limits, about 50 in that example.
    const int32_t n2 = ZuInt32(aussen / a * static_cast<double>(n));

    const CQPunkt mitte = b->GibPosition();
    // Both rings share the centre, mass, speed and heading of the owner; only count and radii
    // differ. The count is handed over negated.
    auto ring = [&](int32_t anzahl, double von, double bis) {
        reg->AddAreaGrvGruppe(CQString("EKUGEL."), CQString(".RRING"), CQString(), -anzahl, 0.0, 2.0 * kPi,
                              von, bis, -1.0, -1.0, 0.0, 0.0, mitte, b, b->GibMasse(),
                              b->GibGeschwindigkeit(), b->GibRichtung(), 0.0, &mitte, umlaufSinn ? 1 : 0);
    };
    // The inner ring starts at the inner limit and is 15 percent wide. The outer one ends at the
    // outer limit.
    ring(n, a, 1.15 * a);
    if (n2 > 0) ring(n2, 0.75 * aussen, aussen);
}

// ------------------------------------------------------------ exchange step

bool CQAreaGrvMtrie::Verdichte() {
    CQAreaGrv* b = pBesitzer;
    if (!b || !b->IstMaterieAn()) return false;
    bool explosion = false;
    const double rho = b->GibDichte();
    const double rhoC = b->VerdichteteDichte(rho);
    double c = b->GibZustandAnzeige();
    const double s = b->GibAutoReparatur();
    // Changes below 0.001 count as none: neither the radius nor the state is touched.
    if (std::fabs(rhoC - rho) >= 0.001) {
        b->SetzeDichteBehalteMasse(rhoC);
        c -= s;
        if (!b->IstKontakt()) {
            // The threshold is about 1.5 percent of the mean density. From 2.0 to 2.04 the change
            // of 0.04 exceeds 0.0303 and asks for an explosion; 2.02 stays below and asks only for
            // gravitational energy. A body in contact asks for neither.
            if (std::fabs(rhoC - rho) > 0.0075 * (rho + rhoC)) {
                b->SetzeExplosionsAnfrage(true);
                explosion = true;
            } else {
                b->SetzeGravEnergieAnfrage(true);
            }
        }
    }
    if (b->IstKontakt() && b->GibTypus() < CQMobGeo::TypPlanet) {
        // Contact wears an asteroid down by a further ten repair units, so a step with compaction
        // costs eleven in all.
        c -= 10.0 * s;
        const CQElemente* e = b->GibElemente();
        // GibDichte is read again because the compaction above may have changed it. At the lowest
        // planet density the asteroid counts as finished.
        if (e && b->GibDichte() >= e->GibMinPlaGa()) b->SetzeFertig(true);
    }
    b->SetzeZustand(c);
    return explosion;
}

// ------------------------------------------------------------ fusion

void CQAreaGrvMtrie::Fusion(CQAreaGrv* anderer) {
    // Merges two living bodies into one survivor. Number bodies combine their numbers, others add
    // their masses, and in the edition with physical fusion Verschmelze takes over.
    CQAreaGrv* b = pBesitzer;
    if (!b || !anderer || IstWeg(*b) || IstWeg(*anderer)) return;
    // A number that touches one a generator holds merges with it, the tow
    // that brought it ending; elsewhere coupled bodies do not fuse.
    CQAreaGrv* gehalten = GehalteneZahl(b, anderer);
    if (b->IstGekoppelt() || anderer->IstGekoppelt()) {
        anderer->LoeseKoppelung();
        b->LoeseKoppelung();
        // The couplings are already released at this point, even though no fusion follows.
        if (!gehalten) return;
    }
    // Equal masses: the other body survives, unless this one is a megagrav.
    const bool bleibt = b->GibMasse() > anderer->GibMasse() || b->GibTypus() == CQMobGeo::TypMegaGravitator;
    // From here on s survives and a is taken in, whichever of them is the owner.
    CQAreaGrv* s = bleibt ? b : anderer;
    CQAreaGrv* a = bleibt ? anderer : b;
    if (GibEdition().MitPhysikFusion()) {
        Verschmelze(*b, *anderer, *s, *a);
        return;
    }

    // Two numbers merge by value only if at least one of them is in contact. Otherwise they go on
    // to the mass fusion at the end.
    if (BeginntMit(s->GibName(), "aa") && BeginntMit(a->GibName(), "aa") && (s->IstKontakt() || a->IstKontakt())) {
        const int64_t ns = ZahlImNamen(s->GibName());
        const int64_t na = ZahlImNamen(a->GibName());
        // The generator that holds the pair names the operation.
        const bool vomAnderen = !gehalten || BeginntMit(anderer->GibPartnerName(), "PG");
        const CQString& partner = vomAnderen ? anderer->GibPartnerName() : gehalten->GibPartnerName();
        int64_t ergebnis = 0;
        if (BeginntMit(partner, "PG")) {
            // The last character of the generator's name is the operation sign.
            ergebnis = Verknuepfe(na, ns, partner.GibText().back());
        } else {
            CQTamerixArea* area = s->HolArea();
            const double mitteX = area ? area->GibFeldMitte().X() : 0.0;
            // Without a generator the place decides: with the field centre at x = 100, numbers
            // beyond 97 are added and the others multiplied.
            ergebnis = Verknuepfe(na, ns, s->GibPosition().X() > 0.97 * mitteX ? '+' : '*');
        }
        CQString name;
        // The survivor's id goes into the name after the dot: 3 + 4 on the body with id 9 gives
        // "aa7.9aa".
        name.Format("aa%d.%daa", AufInt32(ergebnis), static_cast<int32_t>(s->GibId()));
        s->SetzeName(name);
        s->SetzeFertig(true);
        a->SetzeExodusion(true);
        // A survivor the generator does not hold takes the held one's place
        // and hold: the merged number stays within the generator's reach.
        if (gehalten == a && !s->IstGefangen()) {
            s->SetzePosition(a->GibPosition());
            s->SetzeGeschwindigkeit(a->GibGeschwindigkeit());
            s->SetzeRichtung(a->GibRichtung());
            s->SetzePartnerName(a->GibPartnerName());
            s->SetzeGefangen(true);
        }
        return;
    }

    s->SetzeMasseMax(std::max(s->GibMasse(), s->GibMasseMax()));
    // The mass must be raised before the next line, which derives the density from it.
    s->SetzeMasseWert(s->GibMasse() + a->GibMasse());
    // The radius stays, so the added mass shows up as density: 300 + 100 gives 4/3 of the old
    // value unless a limit applies. The inner call may only return the density; UebernimmDichte is
    // what stores it.
    s->UebernimmDichte(s->SetzeRadiusBehalteMasse(s->GibRadius()));
    a->SetzeExodusion(true);
}

// ------------------------------------------------------------ take-up of a craft

void CQAreaGrvMtrie::TauscheMitMbl(CQAreaMbl* mbl) {
    CQAreaGrv* b = pBesitzer;
    if (!b || !mbl) return;
    // No exchange is possible here, so one side simply goes: an asteroid itself, but the craft if
    // the body is of a larger type.
    if (IstWeg(*b) || !b->IstMaterieAn() || IstWeg(*mbl)) {
        if (b->GibTypus() == CQMobGeo::TypAsteroid) {
            b->SetzeExodusion(true);
        } else {
            mbl->SetzeExodusion(true);
        }
        return;
    }
    // The collision comes first, and the values below are read after it.
    CQMobile::Stoss(b, mbl, 0.0, CQPunkt(0.0, 0.0));

    const GrvDichten dichten = b->GibDichten();
    const double m = b->GibMasse();
    const double mc = mbl->GibMasse();
    const double r = b->GibRadius();
    const double rho = b->GibDichte();
    // A body without mass takes no density share from the craft.
    const double faktor = m > 0.0 ? std::max(std::sqrt(mc / m), 1.0) : 1.0;
    // Only a craft heavier than the body raises the density: four times the mass doubles it. The
    // result is kept between dRhoH and dOhneRadius.
    const double rhoNeu = std::min(std::max(rho * faktor, dichten.dRhoH), dichten.dOhneRadius);

    // Larger bodies keep their radius and grow denser by the craft's mass. Spin, period and state
    // are changed only on the asteroid path below.
    if (b->GibTypus() > CQMobGeo::TypAsteroid) {
        b->SetzeMasseMax(std::max(m, b->GibMasseMax()));
        b->SetzeMasseWert(m + mc);
        b->UebernimmDichte(b->SetzeRadiusBehalteMasse(r));
        b->SetzeNeuBerechnung(true);
        b->SetzeExplosionsAnfrage(true);
        mbl->SetzeExodusion(true);
        return;
    }

    const double rc = mbl->GibRadius();
    const double w = b->GibDrehDx();
    // The craft's spin counts only while it turns freely.
    const double wc = mbl->IstFreiDrehen() ? mbl->GibDrehDx() : 0.0;
    const double drall = 0.5 * m * r * r * w;
    const double drallC = std::fabs(wc) > 0.0 ? 0.5 * mc * rc * rc * wc : 0.0;
    const int32_t periode = b->ZufallsPeriode();
    const double k = b->GibWirksamenVerdichtFaktor();
    const double mNeu = m + mc;
    // If both masses together do not exceed the smallest particle mass, both go.
    if (!(mNeu > dichten.dMinTeilchenMasse)) {
        b->SetzeExodusion(true);
        mbl->SetzeExodusion(true);
        return;
    }
    // The compaction factor acts 25-fold on a take-up: k = 0.02 gives one and a half times the
    // density, up to dOhneRadius.
    const double rhoVerdichtet = std::min((25.0 * k + 1.0) * rhoNeu, dichten.dOhneRadius);
    // The root pulls the state towards 1, so 0.25 becomes 0.5.
    const double c = std::sqrt(b->GibZustandAnzeige());
    b->SetzeMasseMax(std::max(m, b->GibMasseMax()));
    b->SetzeMasseWert(mNeu);
    // Works with the mass set just before and returns the radius that the spin calculation below
    // needs.
    const double rNeu = b->SetzeDichteBehalteMasse(rhoVerdichtet);
    // The id shifts the period, so bodies with the same draw still differ.
    b->SetzePeriodeDirekt(Plus32(periode > 0 ? periode : b->ZufallsPeriode(), static_cast<int32_t>(b->GibId())));
    b->SetzeZustand(c);

    // Both angular momenta were taken before mass and radius changed; their sum is now passed on
    // with the new radius and mass.
    SetzeDrallNachAufnahme(b, drall + drallC, rNeu, mNeu);
    b->SetzeExplosionsAnfrage(true);
    mbl->SetzeExodusion(true);
}

// ------------------------------------------------------------ matter ejection

bool CQAreaGrvMtrie::MaterieAuswurf(double* masse) {
    // masse may be null or point to 0; both mean that nothing is demanded. True is returned only
    // when the body dissolves, so destruction and a normal ejection both give false.
    CQAreaGrv* b = pBesitzer;
    CQTamerixArea* area = b ? b->HolArea() : nullptr;
    if (!b || !area || !b->IstMaterieAn()) return false;
    const double cs = b->GibZustandAnzeige();
    if (cs <= kSchwelleZerstoert) {
        b->SetzeZerstoert(true);
        if (CQTamerixAreaObj* reg = area->HolAreaObj()) reg->ErhoeheEntfernZahl();
        return false;
    }
    const double rc = b->GibRadiusRel();
    const double g = area->GibGravKonstante();
    // Without a contracted radius or gravitation there is no escape speed.
    if (!(rc > 0.0) || !(g > 0.0)) return false;
    const double mr = b->GibMasseRel();
    const double v = b->GibGeschwindigkeit();
    const double w = b->GibDrehDx();
    const double grenze = area->GibMaxVg();
    // The same measure as GibKollapsTempo: own speed plus orbit or surface speed, whichever is
    // larger.
    const double vmax = std::max(v + std::sqrt(g * mr / rc), std::fabs(rc * w) + v);
    double verlangt = masse ? *masse : 0.0;
    // Without a demand, matter leaves only once this speed exceeds the area's maximum.
    if (!(verlangt > 0.0) && !(vmax > grenze)) return false;

    const double rMax = b->GibTypus() < CQMobGeo::TypGravitator ? 240.0 : 300.0;
    const double cs2 = std::max(cs, 0.25);
    const double m = b->GibMasse();
    const double r = b->GibRadius();
    const double rho = b->GibDichte();
    const double delta = vmax - grenze;
    if (!(verlangt > 0.0)) {
        const double t = static_cast<double>(b->GibTypus()) + 1.0;
        // The excess speed weighs more for larger types: an excess of 5 counts as 5 for an
        // asteroid and as 20 for a planet, but never as more than the maximum speed.
        const double k = std::min(t * t * delta, grenze);
        const double gross = std::max(k, r);
        verlangt = gross * gross * std::min(k, r) / g;
    }
    const GrvDichten d = b->GibDichten();
    if (!(verlangt > d.dMinTeilchenMasse)) return false;

    // A correction close to 1: a maximum of 100 and a speed of 300 give 1.02. With a demanded
    // ejection delta may be negative and t falls below 1.
    const double t = 1.0 + 0.01 * delta / grenze;
    const double u = std::sqrt(t);
    // The worse the state, the larger the share of mass that can leave: 5 percent at state 1, 25
    // percent at 0.5 and 50 percent at 0.25. The two formulas meet at 0.5.
    const double wAnteil = cs2 > 0.5 ? (0.45 - 0.4 * cs2) * m : (0.75 - cs2) * m;
    // The demand, capped at the share, weighs 23 parts against one part of the share itself. The
    // speed factor then takes between half and all of it, so the result stays within the share.
    double e = (std::min(verlangt, wAnteil) * 23.0 + wAnteil) / 24.0 * (std::min(0.01 * vmax / grenze, 0.5) + 0.5);
    b->SetzeExplosionsAnfrage(true);
    double a = 1.0;
    if (r >= rMax) {
        a = rMax / (10.0 * r) + t;
        // A body at or above the largest radius also gives off the disc area beyond that radius
        // times its density. The total is limited to 42.5 percent of the mass.
        e = std::min((r * r - rMax * rMax) * kPi * rho * a + e, 0.425 * m);
    }

    // A trial density that only decides below whether the body holds together. The tests run from
    // the highest threshold down, so their order matters; a density below dMinAst keeps this
    // starting value.
    double rhoNeu = rho * u;
    if (rho >= d.dOhneRadius) rhoNeu = rho / u;
    else if (r >= rMax) rhoNeu = rho * a;
    else if (rho > d.dNrmGrv) rhoNeu = rho / u;
    else if (rho > d.dMaxPla) rhoNeu = rho * u;
    else if (rho > d.dNrmPla) rhoNeu = rho / u;
    else if (rho > d.dMinPla) rhoNeu = rho / u;
    else if (rho > d.dNrmAst) rhoNeu = rho * u;
    else if (rho >= d.dMinAst) rhoNeu = rho / u;

    // Too thin to last: the body dissolves as a whole and no single ejection is made.
    if (rhoNeu <= d.dRhoH) {
        b->SetzeExodusion(true);
        return true;
    }
    double winkel = kAuswurfWinkel;
    // The amount and angle are passed by address. A body without this part ejects nothing here,
    // though its explosion request is already set.
    if (CQAreaGrvEigen* eigen = b->GibEigen()) eigen->Auswurf(b, nullptr, &e, &winkel);
    return false;
}
