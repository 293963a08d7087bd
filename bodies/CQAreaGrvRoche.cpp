// Tidal effects and matter ejection of celestial bodies: the Roche test of a
// body near its gravitation body, the tidal step of asteroids (comet tail,
// mass to the gravitation body, break-up), the gravitator's ejection check
// and the ejection of a new body.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {
constexpr uint32_t kRocheTakt = 6;         // frames between tidal steps
constexpr int32_t kRocheLauf = 36;         // transfers in a row before a tidal break-up
constexpr double kRocheZone = 1.5;         // of the outer Roche limit
constexpr double kMarke = 1111.1;          // an angle still to be chosen
constexpr double kMasseNachbar = 5e-8;     // ejected share of the mass, with and without neighbour
constexpr double kMasseAllein = 5e-11;
constexpr double kAuswurfRadiusMin = 8.25;
constexpr double kAuswurfRadiusMax = 127.5;
constexpr double kKleinsterRadius = 1.5;   // field units; nothing smaller is thrown
constexpr double kQuelleRadiusMin = 15.0;  // a source below it dissolves
constexpr double kVierDrittelPi = 4.0 / 3.0 * kPi;

// Raised without bound, wrapping from the largest int32 to 1.
int32_t Weiter(int32_t n) { return n >= INT32_MAX ? 1 : n + 1; }

CQTamerixAreaObj* Registry(const CQAreaGrv* k) {
    return k && k->HolArea() ? k->HolArea()->HolAreaObj() : nullptr;
}

double Prozent(const CQAreaGrv* k) {
    CQTamerixAreaObj* reg = Registry(k);
    return reg ? reg->NaechsterProzent() : 0.0;
}

// Position weight of the tidal break-up by the distance l from the
// gravitation body between its inner limit w and outer limit h.
double LageGewicht(double l, double h, double w) {
    if (l > h) return LinearInterpolation(l, h, 0.5, 2.0 * h, 1.0);
    if (l > w && l < h) return LinearInterpolation(l, w, 0.3, h, 0.5);
    if (l < w) return std::max(0.1, LinearInterpolation(l, w / 4.0, 0.1, w, 0.3));
    return 0.0;  // exactly on a limit
}

// Share of the tidal transfer at distance l.
double TransferAnteil(double l, double h, double w) {
    if (l > h) return LinearInterpolation(l, w + h, 0.0, h, 0.5);
    if (l >= w) return LinearInterpolation(l, h, 0.5, w, 1.0);
    return 1.0;
}

void SetzeMasseBehalteMax(CQAreaGrv& k, double masse) {
    if (k.GibMasse() > k.GibMasseMax()) k.SetzeMasseMax(k.GibMasse());
    k.SetzeMasseWert(masse);
}
}  // namespace

// ------------------------------------------------------------ tides

bool CQAreaGrv::PruefeRocheGrenze(double* aussen, double* innen, double* abstand, CQAreaGrv** grv) {
    if (!pArea || !pArea->IstRocheGrenze()) return false;
    CQTamerixAreaObj* reg = pArea->HolAreaObj();
    const CQNaheObjekte* nahe = GibNaheObjekte();
    if (!reg || !nahe || nahe->lNaechsterGrv == 0) return false;
    CQAreaGrv* k = reg->FindeGrv(nahe->lNaechsterGrv);
    if (!k || k == this) return false;
    if (grv) *grv = k;
    double h = k->GibRocheAussen();
    double l = ptPosition.Abstand(k->GibPosition());

    // A second gravitation body that pulls harder: mu_W / d_W^2 > mu_K / l^2,
    // compared without dividing.
    const CQNaheObjekte* nahK = k->GibNaheObjekte();
    const uint32_t idW = nahK ? nahK->lNaechsterGrv : 0;
    CQAreaGrv* w = idW != 0 && idW != lId ? reg->FindeGrv(idW) : nullptr;
    if (w && w != this && w != k) {
        const double dW = ptPosition.Abstand(w->GibPosition());
        if (w->GibRocheAussen() > dW && w->GibMasseRel() * l * l > k->GibMasseRel() * dW * dW) {
            k = w;
            if (grv) *grv = k;
            h = k->GibRocheAussen();
            l = dW;
        }
    }
    if (!(l < kRocheZone * h)) return false;

    const CQElemente* el = GibElemente();
    double u = (el ? el->GibRocheKonstante() : 0.0) * k->GibRadius();
    if (dDichte > 1e-7) u *= std::cbrt(k->GibDichte() / dDichte);
    if (!(l < u)) return false;

    for (const NaheEintrag& e : nahe->GibEintraege())
        if (e.lHalten > 0) return true;

    bRocheGrenze = 1;
    const double wInnen = k->GibRocheInnen();
    if (aussen) *aussen = h;
    if (innen) *innen = wInnen;
    if (abstand) *abstand = l;

    const int32_t n = pEigen ? pEigen->GibRocheZaehler() : 0;
    const double bt = pArea->GibKometenFaktor();
    if (n <= kRocheLauf || !(bt > 0.0)) return false;
    // A negative generation comes only from a save and counts as 0; h > 0
    // here, as l < 1.5 h.
    const double g = std::max(lFragmentGeneration, int32_t{0});
    const double y = 625.0 * (lTypus + 1.0) / (g + 1.0) * (l / h) * LageGewicht(l, h, wInnen) / bt;
    // In doubles: y may be huge.
    if (!(static_cast<double>(n) > kRocheLauf + std::trunc(y))) return false;
    return reg->NaechsterProzent() < 10.0;
}

void CQAreaGrvEigen::RocheSchritt(CQAreaGrv* a) {
    CQTamerixArea* area = a ? a->HolArea() : nullptr;
    if (!area || !area->IstKometen() || a->GibSchrittZahl() % kRocheTakt != 0 || a->IstEreignisJetzt()) return;
    CQTamerixAreaObj* reg = area->HolAreaObj();
    const int32_t n = lRocheZaehler;
    a->SetzeRocheGrenze(false);
    double h = 0.0, w = 0.0, l = 0.0;
    CQAreaGrv* k = nullptr;
    const bool zerlegen = a->PruefeRocheGrenze(&h, &w, &l, &k);
    if (n > 0 && zerlegen) {
        a->SetzeZerstoert(true);
        if (reg) reg->ErhoeheEntfernZahl();
        return;
    }

    const double f = l > 0.0 && a->IstRocheGrenze() && k ? TransferAnteil(l, h, w) : 0.0;
    if (!(f > 0.0)) {
        if (n > 0) lRocheZaehler = 0;
        return;
    }
    lRocheZaehler = Weiter(lRocheZaehler);
    // One comet tail per transfer: the count crowds the tails of the frame.
    if (reg) reg->ErhoeheSchweifZahl();
    if (CQXploCo* xplo = area->HolXploCo()) xplo->KometenSchweif(a, f, k->GibPosition().Winkel(a->GibPosition()));
    const double r0 = a->SetzeDichteBehalteMasse(a->GibDichte());
    const double q = 0.1 * f;
    const double u = std::fabs(f - 1.0) < 1e-6 ? 1e-4 : q * q * q * q;
    const double m = a->GibMasse();
    const double v = std::sqrt(u * m * area->GibKometenFaktor());
    if (!(v > 0.0)) return;
    if (m > a->GibDichten().dMinTeilchenMasse) {
        SetzeMasseBehalteMax(*a, m - v);
        a->SetzeRadius(r0);
        SetzeMasseBehalteMax(*k, k->GibMasse() + v);
        k->SetzeDichteBehalteMasse(k->GibDichte());
        k->PasseRadiusAn(v);
    } else {
        // No larger than a particle: it vanishes into the gravitation body.
        if (a->IstMaterieAn()) a->SetzeExodusion(true);
        k->PasseRadiusAn(m);
    }
}

// ------------------------------------------------------------ ejection

void CQAreaGrvEigen::PruefeAuswurf(CQAreaGrv* g) {
    CQTamerixArea* area = g ? g->HolArea() : nullptr;
    if (!area || !area->IstMaterieAuswurf()) return;
    double winkel = kMarke;
    const CQNaheObjekte* nahe = g->GibNaheObjekte();
    const uint32_t id = nahe ? nahe->lNaechsterGrv : 0;
    if (id == 0) {
        double masse = (kMasseAllein + kMasseAllein * Prozent(g) / 100.0) * g->GibMasse();
        Auswurf(g, nullptr, &masse, &winkel);
        return;
    }
    CQTamerixAreaObj* reg = area->HolAreaObj();
    CQAreaGrv* n = reg ? reg->FindeGrv(id) : nullptr;
    if (!n || n == g) return;
    const double d = n->GibPosition().Abstand(g->GibPosition());
    const double aussen = n->GibRocheAussen();
    const double innen = n->GibRocheInnen();
    if (!(d < aussen)) return;
    double k = d > innen ? LinearInterpolation(d, innen, 4.0, aussen, 1.0) : LinearInterpolation(d, innen, 4.0, 0.0, 16.0);
    k = std::max(k, 1.0);
    const double r = Prozent(g);
    const bool tausch = n->GibMasseRel() >= g->GibMasseRel() ? r < 5.0 : r > 95.0;
    CQAreaGrv* quelle = tausch ? n : g;
    CQAreaGrv* ziel = tausch ? g : n;
    if (tausch) k = 1.0;
    double masse = (kMasseNachbar + kMasseNachbar * Prozent(g) / 100.0) * quelle->GibMasse() * k;
    Auswurf(quelle, ziel, &masse, &winkel);
}

bool CQAreaGrvEigen::Auswurf(CQAreaGrv* s, CQAreaGrv* t, double* masse, double* winkel) {
    CQTamerixArea* area = s ? s->HolArea() : nullptr;
    CQAreaGrvEigen* sEigen = s ? s->GibEigen() : nullptr;
    if (!area || !sEigen || sEigen->lAuswurfZaehler >= 1) return false;
    s->SetzeZustand(s->GibZustandAnzeige() - s->GibAutoReparatur());

    const double a = masse ? *masse : 0.0;
    const double m = s->GibMasse();
    const double rS = s->GibRadius();
    const double muS = s->GibMasseRel();
    const double g = area->GibGravKonstante();
    const double vMax = area->GibMaxVg();
    const GrvDichten dichten = s->GibDichten();
    // Without a speed limit or an element table nothing can be thrown.
    if (!(vMax > 0.0) || !(dichten.dRhoH > 0.0)) return false;
    const double rg = g * muS / (vMax * vMax);
    const double b = s->GibRadiusRel() > rg ? s->GibRadiusRel() : rg;

    double d = (0.025 + 0.125 * Prozent(s) / 100.0) * b;
    d = std::clamp(d, kAuswurfRadiusMin, kAuswurfRadiusMax);
    d = std::min(d, 0.5 * rS);
    // A source without radius has no room for a body.
    if (!(d > 0.0)) return false;
    double rho = a / (kVierDrittelPi * d * d * d);
    if (rho > dichten.dRhoH) {
        rho = std::min(rho, dichten.dMaxAst);
    } else {
        rho = dichten.dRhoH;
        d = std::cbrt(3.0 * a / (4.0 * kPi * dichten.dRhoH));
    }
    if (!(d > kKleinsterRadius)) return false;

    const double abstand = d + s->GibRadiusRel() + 1.5;
    const double t0 = std::sqrt(g * muS / abstand);
    CQXploCo* xplo = area->HolXploCo();
    if (vMax < t0 || !xplo) return false;

    double tempo = 0.0, streuung = 0.0;
    xplo->TruemmerTempo(s, abstand, tempo, streuung);
    const double v = (tempo + t0) / 2.0 / (1.0 + Prozent(s) * (1.15 * std::sqrt(2.0) - 1.0) / 100.0);

    double alpha = winkel ? *winkel : kMarke;
    if (alpha == kMarke && t) {
        const double beta = s->GibPosition().Winkel(t->GibPosition());
        const double eta = WinkelDiff(s->GibRichtung() + kPi, beta) / 2.0;
        alpha = beta - eta + Prozent(s) * eta / 100.0;
    } else if (alpha == kMarke) {
        // Without a target the one draw gives the direction.
        alpha = kZweiPi * Prozent(s) / 100.0;
    }
    if (winkel) *winkel = alpha;

    const char* typ = rho > dichten.dMaxPla   ? "GRAVITATOR.ZUFALL"
                      : rho > dichten.dMaxAst ? "PLANET.ZUFALL"
                                              : "ASTEROID.ZUFALL";
    CQString name;
    // The step counter's bits as the int32 the name shows.
    name.Format("%s(AW%d)", s->GibName().CStr(), static_cast<int32_t>(s->GibSchrittZahl()));

    double s1 = 0.0, phi1 = 0.0;
    CQSpielPhysik::PolarVektorSumme(v, alpha, s->GibGeschwindigkeit(), s->GibRichtung(), vMax, &s1, &phi1);
    const double omega = s->GibDrehDx();
    double drall = 0.0, anteil = 0.0, omegaNeu = 0.0;
    // A source without mass keeps its whole spin.
    if (omega != 0.0 && m > 0.0) {
        drall = 0.5 * m * rS * rS * omega;
        anteil = (a / m) * (a / m) * drall;
        omegaNeu = 2.0 * anteil / (d * d * a);
        const double vt = std::fabs(anteil / (abstand * a));
        CQSpielPhysik::PolarVektorSumme(s1, phi1, vt, omega > 0.0 ? alpha + kPi / 2.0 : alpha - kPi / 2.0, vMax,
                                        &s1, &phi1);
    }
    CQPunkt ort = PolarVerschoben(s->GibPosition(), alpha, abstand);
    VerschiebePolar(ort, phi1, s1 / 2.0);

    CQTamerixAreaObj* reg = area->HolAreaObj();
    auto* neu = new CQAreaGrv(area, CQString(typ), d, rho);
    if (!neu->IstAktiv()) {
        if (!reg || !reg->EntferneGrvObjekt(neu)) delete neu;
        return false;
    }
    sEigen->lAuswurfZaehler = Weiter(sEigen->lAuswurfZaehler);
    if (reg) reg->RichteNamenEin(neu, name);
    else neu->SetzeName(name);
    if (neu->GibSchrittZahl() < neu->GibId()) neu->SetzeSichtbar(false);
    neu->SetzeFragmentGeneration(0);
    neu->SetzePositionUndBild(ort);
    neu->SetzeRichtung(phi1);
    neu->SetzeGeschwindigkeit(std::fabs(s1));
    neu->SetzeDrehDx(omegaNeu);

    const double mN = neu->GibMasse();
    const double rhoS = s->VerdichteteDichte(s->GibDichte());
    SetzeMasseBehalteMax(*s, m - mN);
    if (s->SetzeDichteBehalteMasse(rhoS) < kQuelleRadiusMin) s->SetzeExodusion(true);
    const double muNeu = neu->GibMasseRel();
    const double muS2 = s->GibMasseRel();
    // A source left without mass takes no recoil.
    if (muS2 > 0.0) s->AddiereImpuls(-neu->GibGeschwX() * muNeu / muS2, -neu->GibGeschwY() * muNeu / muS2);
    // The rest keeps the spin when nothing of the mass is left to turn.
    const double nenner = rS * rS * (m - mN);
    if (drall != 0.0 && nenner > 0.0) s->SetzeDrehDx(2.0 * (drall - anteil) / nenner);

    if (CQAreaGrvEigen* e = neu->GibEigen()) {
        e->lRocheZaehler = Weiter(e->lRocheZaehler);
        e->lAuswurfZaehler = lAuswurfZaehler;
    }
    if (CQMark* mark = neu->GibMark()) mark->bMarkiert = false;
    neu->SetzUrsprungId(s->GibId());
    xplo->TrefferGrv(s, neu, -3.0);
    return true;
}
