// The break-up of a destroyed celestial body: the body is given up (its
// movement phase implodes and explodes it), and fragments are made from its
// mass, one per hull circle or two to ten in a ring about it; what no
// fragment takes goes to the body that attracts it most.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"
#include "physics/CQMark.h"
#include "physics/CQMobPkL.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {
constexpr double kVMin = 4.0 / 3.0 * kPi * 1.5 * 1.5 * 1.5;  // volume of a sphere of radius 1.5
constexpr int32_t kObjektGrenze = 4800;
constexpr uint32_t kZerfallHoechst = 3;     // break-ups of a frame that make fragments
constexpr double kSchwelleZerstoert = 0.015;
constexpr double kFragmentRadiusMin = 15.0;
constexpr double kAbstandHoechst = 60.0;    // field units of a slot from the surface
constexpr int32_t kSlotsHoechst = 10;

struct Umfeld {
    CQTamerixArea* area = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    double g = 0.0;
    double vMax = 0.0;
    double c = 0.0;
    double r() const { return reg->NaechsterProzent(); }
    double Spanne(double x, double y) const { return x + (y - x) * r() / 100.0; }
};

// The body is given up: its movement phase dissolves it.
bool GibAuf(CQAreaGrv& b) {
    b.SetzeExodusion(true);
    b.SetzeExodus(false);
    b.SetzeZerstoert(false);
    return true;
}

// Escape speed at radius rc, the speed limit without a radius.
double Fluchttempo(const Umfeld& u, double masse, double rc) {
    if (!(rc > 0.0)) return u.vMax;
    return std::sqrt(std::max(2.0 * u.g * masse / rc, 0.0));
}

// The drawn radius over the radius, at least the relativistic factor.
double ZeichenMassstab(const CQAreaGrv& b) {
    const double gamma = b.GibGamma();
    return b.GibRadius() > 0.0 ? std::max(b.GibRadiusBild() / b.GibRadius(), gamma) : gamma;
}

// Fragment generation of the body, a negative one from a save taken as 0.
int32_t Generation(const CQAreaGrv& b) { return std::max(b.GibFragmentGeneration(), int32_t{0}); }

// The grace frames of a fragment whose surface clears the parent's after
// the weg at speed v; none below one frame.
int32_t SchonZeit(double weg, double v, double c) {
    const double tempo = std::max(v, 0.01 * c);
    if (!(tempo > 0.0)) return 0;
    const double t = std::trunc(weg / tempo);
    return t >= 1.0 ? ZuInt32(t) : 0;
}

// Fragment and parent keep out of each other's way for the grace frames;
// the parent is given them when it has none.
void SetzeFamilie(CQAreaGrv& f, CQAreaGrv& b, int32_t schon) {
    // Without grace a family id would never be cleared.
    if (schon < 1) return;
    const int32_t familie = static_cast<int32_t>(b.GibId());
    f.SetzeSchonZeit(schon);
    f.SetzeGruppe(familie);
    if (b.GibSchonZeit() < 1) {
        b.SetzeSchonZeit(schon);
        b.SetzeGruppe(familie);
    }
}

void Entmarke(CQAreaGrv& f) {
    if (CQMark* mark = f.GibMark()) {
        mark->bMarkiert = false;
        mark->SetzeMarkierungAktiv(false);
    }
}

// A fragment body of the type, or none; one that is not alive is removed as
// that object.
CQAreaGrv* NeuesFragment(const Umfeld& u, const char* typ, double radius, double dichte) {
    auto* f = new CQAreaGrv(u.area, CQString(typ), radius, dichte);
    if (f->IstAktiv()) return f;
    if (!u.reg->EntferneGrvObjekt(f)) delete f;
    return nullptr;
}

// Name, held back one frame (hidden while held), generation, place and motion.
void RichteFragmentEin(const Umfeld& u, CQAreaGrv& f, const CQString& name, int32_t generation,
                       const CQPunkt& ort, double richtung, double tempo, double drehung) {
    u.reg->RichteNamenEin(&f, name);
    f.SetzeSchrittZahl(f.GibSchrittZahl() - 1u);
    if (f.GibSchrittZahl() < f.GibId()) f.SetzeSichtbar(false);
    f.SetzeFragmentGeneration(generation);
    f.SetzePositionUndBild(ort);
    f.SetzeRichtung(richtung);
    f.SetzeGeschwindigkeit(tempo);
    f.SetzeDrehDx(drehung);  // 1111.1 or more: a random spin
}

// The celestial body of the nearby list that pulls hardest on b (the
// nearest attracting one), still in the registry.
CQAreaGrv* Anziehender(const Umfeld& u, const CQAreaGrv& b) {
    const CQNaheObjekte* nahe = b.GibNaheObjekte();
    if (!nahe) return nullptr;
    CQAreaGrv* wahl = nullptr;
    double zug = 0.0;
    for (uint32_t id : {nahe->lNaechsterGrv, nahe->lNaechsterPlanet, nahe->lNaechsterAsteroid}) {
        CQAreaGrv* k = id != 0 && id != b.GibId() ? u.reg->FindeGrv(id) : nullptr;
        if (!k || k->IstExodus()) continue;
        const double d = b.GibPosition().Abstand(k->GibPosition());
        // A body at the very centre pulls hardest.
        const double z = d > 0.0 ? k->GibMasseRel() / (d * d) : INFINITY;
        if (!wahl || z > zug) {
            wahl = k;
            zug = z;
        }
    }
    return wahl;
}
}  // namespace

bool CQXploCo::Zerlege(uint32_t zerfall, CQAreaGrv* grv) {
    if (!grv) return true;
    CQAreaGrv& b = *grv;
    Umfeld u;
    u.area = pArea;
    u.reg = pArea ? pArea->HolAreaObj() : nullptr;
    if (!u.reg || !b.IstMaterieAn()) return GibAuf(b);
    if (zerfall > kZerfallHoechst || u.reg->GibObjektZahl() >= kObjektGrenze ||
        b.GibZustandAnzeige() < kSchwelleZerstoert)
        return GibAuf(b);
    u.g = pArea->GibGravKonstante();
    u.vMax = pArea->GibMaxVg();
    u.c = pArea->GibC();
    const double radius = b.GibRadius();
    if (radius > 15.0 && b.GibHuellKreise() && ZerlegeHuellKreise(grv)) return GibAuf(b);

    CQString basis = b.GibName();
    const int32_t doppelpunkt = basis.Find(CQString(":"));
    if (doppelpunkt > 0) basis = basis.Left(doppelpunkt);

    const char* typ = "ASTEROID.ZUFALL";
    double f = 0.5;
    switch (b.GibTypus()) {
        case CQMobGeo::TypAsteroid: f = 0.35; break;
        case CQMobGeo::TypPlanet: f = 0.55; break;
        case CQMobGeo::TypGravitator: typ = "PLANET.ZUFALL", f = 0.75; break;
        case CQMobGeo::TypMegaGravitator: typ = "GRAVITATOR.ZUFALL", f = 1.0; break;
        default: break;
    }
    const double ve = Fluchttempo(u, b.GibMasseRel(), f * b.GibRadiusRel());
    const double m0 = b.GibMasse();
    int32_t g = Generation(b);
    double volumen = 0.0;
    double rhoF = 0.0;
    double auswurf = 0.0;
    CQAreaGrvMtrie* materie = b.HolMaterie();
    if (!materie || !materie->MaterieAuswurf(&auswurf)) {
        if (g < INT32_MAX) ++g;
        rhoF = b.GibDichte() * u.Spanne(0.6, 1.0);
        // No density, no fragments.
        volumen = rhoF > 0.0 ? m0 / rhoF : 0.0;
    }

    double u0 = 0.0;  // mass the fragments took
    if (volumen > 3.0 * kVMin) {
        const CQElemente* el = pArea->HolElemente();
        const double lf = pArea->GibLastFaktor();
        int32_t n = 2;
        if (b.IstRocheGrenze()) {
            n = std::max(ZuInt32(2.0 + 1.4 * u.r() / 100.0), 2);
        } else {
            const double r = u.r();
            const double e = el && rhoF > el->GibNrmPlaGa() ? 2.0 * r : el && rhoF > el->GibNrmAstGa() ? 3.0 * r : 5.0 * r;
            int32_t q = ZuInt32(e / 100.0 + 3.0);
            if (zerfall >= 3) q /= static_cast<int32_t>(zerfall - 1);
            const int32_t h = std::clamp(q - g + 1, 3, 8);
            n = std::min(ZuInt32(radius / 7.5), std::max(ZuInt32(radius / 30.0), ZuInt32(h * lf)));
            // More slots than bodies of any kind ever have (a save's radius) are cut.
            n = std::clamp(n, 2, kSlotsHoechst);
        }
        const double schritt = kZweiPi / n;
        double alpha = b.GibRichtung();
        double vf = volumen / n;
        const double spanne = 0.07 / (g + 1.0);
        const double drall = 0.5 * m0 * radius * radius * b.GibDrehDx();
        const double rs = b.GibRadiusBild();
        const double s = ZeichenMassstab(b);
        const double mMin = el ? el->GibMinTeilchenMasse() : 0.0;
        double zustand = b.GibZustandAnzeige();
        CQString name;
        for (int32_t i = 0; i < n; ++i) {
            if (!(vf > kVMin)) break;
            vf *= u.Spanne(0.93, 0.93 + spanne);
            const double rf = std::cbrt(3.0 * vf / (4.0 * kPi));
            const double kk = std::min(std::max(0.15 * rs, rs - rf * s), kAbstandHoechst);
            const double d = u.Spanne(0.75 * kk, 1.25 * kk);
            const CQPunkt q = PolarVerschoben(b.GibPosition(), alpha, 0.33 * rf + d);
            const double mf = vf * rhoF;
            const bool leer = u.r() <= 5.0 || u.reg->IstPunktBelegt(q, 0.5 * rf * s, grv) || !(mf > mMin) ||
                              !(rf > kFragmentRadiusMin) || !(u0 < m0);
            CQAreaGrv* frag = nullptr;
            double df = 0.0;
            if (!leer) {
                u0 += mf;
                if (u0 > m0) break;
                double vt = 0.0, omega = 0.0, tau = alpha - kPi / 2.0;
                if (drall != 0.0) {
                    const double p = (mf / m0) * (mf / m0) * drall;
                    tau = p > 0.0 ? alpha + kPi / 2.0 : alpha - kPi / 2.0;
                    const double rStrich = std::max(rf, kFragmentRadiusMin);
                    vt = std::min(std::fabs(p / rStrich / mf), u.vMax);
                    omega = 2.0 * p / (n * rStrich * rStrich * mf);
                }
                const double x = std::clamp(vt * std::cos(tau) + ve * std::cos(alpha), -u.vMax, u.vMax);
                const double y = std::clamp(vt * std::sin(tau) + ve * std::sin(alpha), -u.vMax, u.vMax);
                double vFrag = 0.0;
                CQSpielPhysik::PolarVektorSumme(std::hypot(x, y), WinkelAtan2(y, x), b.GibGeschwindigkeit(),
                                                b.GibRichtung(), u.vMax, &vFrag, &df);
                name.Format("%s:%d/%d", basis.CStr(), i, n);
                frag = NeuesFragment(u, typ, rf, rhoF);
                if (frag) {
                    RichteFragmentEin(u, *frag, name, g, q, df, vFrag, omega);
                    SetzeFamilie(*frag, b, SchonZeit((rf - d / 2.0) * s, vFrag, u.c));
                    zustand = std::max(zustand < 0.5 ? (zustand + 0.5) / 2.0 : (zustand + 1.0) / 2.0, 0.25);
                    frag->SetzeZustand(-zustand);
                    Entmarke(*frag);
                    const bool explodiert = lf > 0.85 ? true : lf > 0.75 ? i % 2 == 0 : i % 3 == 0;
                    if (explodiert) Explosion(frag);
                }
            }
            // The next slot lies one step beyond the last fragment's flight.
            alpha = (frag ? df : alpha) + schritt;
        }
    }

    GibAuf(b);
    if (m0 - u0 > 0.0)
        if (CQAreaGrv* k = Anziehender(u, b)) k->PasseRadiusAn(m0 - u0);
    return true;
}

bool CQXploCo::ZerlegeHuellKreise(CQAreaGrv* grv) {
    CQMobPkL* huelle = grv ? grv->GibHuellKreise() : nullptr;
    Umfeld u;
    u.area = pArea;
    u.reg = pArea ? pArea->HolAreaObj() : nullptr;
    if (!huelle || !u.reg) return false;
    CQAreaGrv& b = *grv;
    CQPkListe* liste = huelle->GibGedreht() ? huelle->GibGedreht() : huelle->GibGedrehteListe(b.GibPosition(), b.GibWinkel());
    const int32_t m = liste && liste->pListe ? static_cast<int32_t>(liste->pListe->size()) : 0;
    if (m == 0) return false;
    u.g = pArea->GibGravKonstante();
    u.vMax = pArea->GibMaxVg();
    u.c = pArea->GibC();

    const double ve = Fluchttempo(u, b.GibMasseRel(), b.GibRadiusRel());
    const double m0 = b.GibMasse();
    const double ms = m0 / m;
    const double drall = 0.5 * m0 * b.GibRadius() * b.GibRadius() * b.GibDrehDx() / (static_cast<double>(m) * m);
    const char* typ = "ASTEROID.ZUFALL";
    switch (b.GibTypus()) {
        case CQMobGeo::TypPlanet: typ = "PLANET.ZUFALL"; break;
        case CQMobGeo::TypGravitator: typ = "GRAVITATOR.ZUFALL"; break;
        case CQMobGeo::TypMegaGravitator: typ = "MEGAGRAV.ZUFALL"; break;
        default: break;
    }
    const double s = ZeichenMassstab(b);
    const double dichte = b.GibDichte();
    const int32_t g = std::min(Generation(b), INT32_MAX - 1) + 1;
    double zustand = b.GibZustandAnzeige();
    CQString name;
    int32_t j = 0;
    for (CQPunkt* p : *liste->pListe) {
        ++j;
        if (!p) continue;
        const double rj = std::max(0.85 * p->dRadius, kFragmentRadiusMin);
        const double delta = p->Abstand(b.GibPosition());
        double beta = 0.0, vt = 0.0, omega = 0.0;
        // Without mass a share turns nothing.
        if (delta > 15.0 && ms > 0.0) {
            beta = WinkelNorm(p->Winkel(b.GibPosition()));
            if (beta >= kZweiPi) beta -= kZweiPi;
            vt = std::fabs(drall / delta / ms);
            omega = 2.0 * (drall / m) / (delta * delta * ms);
        }
        const double tau = drall > 0.0 ? beta - kPi / 2.0 : beta + kPi / 2.0;
        double v1 = 0.0, d1 = 0.0, vj = 0.0, dj = 0.0;
        CQSpielPhysik::PolarVektorSumme(vt, tau, ve, beta, u.vMax, &v1, &d1);
        CQSpielPhysik::PolarVektorSumme(v1, d1, b.GibGeschwindigkeit(), b.GibRichtung(), u.vMax, &vj, &dj);
        name.Format("%s:%d/%d", b.GibName().CStr(), j, m);
        VerschiebePolar(*p, beta, 0.3 * rj);
        CQAreaGrv* frag = NeuesFragment(u, typ, rj, dichte);
        if (!frag) continue;
        RichteFragmentEin(u, *frag, name, g, *p, dj, std::fabs(vj), omega);
        SetzeFamilie(*frag, b, SchonZeit(0.5 * rj * s, std::fabs(vj), u.c));
        Entmarke(*frag);
        zustand = std::max(zustand < 0.3 ? (zustand + 0.7) * 0.3 : (zustand + 3.0) * 0.25, 0.25);
        frag->SetzeZustand(-zustand);
    }
    return true;
}
