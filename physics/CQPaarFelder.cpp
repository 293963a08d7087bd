#include "physics/CQPaarFelder.h"

#include <cmath>
#include <iterator>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"
#include "bodies/CQAreaGrv.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {
constexpr double kGStandard = 6.67259e-6;  // G without formulas
constexpr double kMinMasse = 1e-9;
constexpr uint32_t kErsteId = 255;         // ids of bodies start here
// A pair is far when d is beyond 2.5 D by this share too: the bound's D and
// the exact D are rounded differently.
constexpr double kFernZuschlag = 1e-9;

// Both of two celestial bodies take part: alive and started.
bool NimmtTeil(const CQAreaGrv* g) { return g->IstAktiv() && CQMobGravImp::IstGestartet(g); }
}  // namespace

bool CQPaarFelder::Moeglich(const CQTamerixArea* area) {
    return area && !(area->IstGraviImpulsSRT() && area->IstSRT());
}

void CQPaarFelder::Leeren() {
    koerper.clear();
    LeereBewegung();
    for (auto* v : {&masse, &radius, &gravX, &gravY, &slotAbstand, &schwelle}) v->clear();
    for (auto* v : {&id, &zustand, &neu, &slotArt, &slotId, &slotGefunden}) v->clear();
    gruppe.clear();
    nahe.clear();
}

void CQPaarFelder::Sammle(CQAreaGrv* g) {
    koerper.push_back(g);
    NeueBewegung();
    for (auto* v : {&masse, &radius, &gravX, &gravY}) v->push_back(0.0);
    for (auto* v : {&id, &zustand, &neu, &slotArt}) v->push_back(0);
    gruppe.push_back(0);
    nahe.push_back(nullptr);
    for (size_t k = 0; k < kSlots; ++k) {
        slotId.push_back(0);
        slotAbstand.push_back(0.0);
        schwelle.push_back(0.0);
        slotGefunden.push_back(0);
    }
    Lies(koerper.size() - 1);
}

void CQPaarFelder::Lies(size_t i) {
    CQAreaGrv* g = koerper[i];
    const bool bekannt = LiesBewegung(i, *g);
    masse[i] = g->GibWirksameMasse();
    radius[i] = g->GibRadiusAussenBild();
    gravX[i] = g->GibGravSummeX();
    gravY[i] = g->GibGravSummeY();
    gruppe[i] = g->GibGruppe();
    id[i] = g->GibId();
    const int32_t art = CQNaheObjekte::SlotArt(g->GibTypus());
    slotArt[i] = art < 0 ? static_cast<uint32_t>(kSlots - 1) : static_cast<uint32_t>(art);
    // Megagravs pull one way, coupled bodies pull at anchors; a negative
    // radius would break the bound of the widened circles.
    const bool allgemein = g->GibTypus() == CQMobGeo::TypMegaGravitator || g->IstGekoppelt() ||
                           !(radius[i] >= 0.0) || g->GibWelt() != pArea;
    zustand[i] = (NimmtTeil(g) ? ZTeil : 0u) | (g->IstAktiv() ? ZAktiv : 0u) | (allgemein ? ZAllgemein : 0u) |
                 (g->IstKontakt() ? ZKontakt : 0u) | (masse[i] > kMinMasse ? ZSchwer : 0u) |
                 (bekannt ? ZBekannt : 0u);
    neu[i] = 0;
    CQNaheObjekte* L = g->GibNaheObjekte();
    nahe[i] = L;
    const size_t s = i * kSlots;
    slotId[s + CQNaheObjekte::ArtAsteroid] = L ? L->lNaechsterAsteroid : 0;
    slotAbstand[s + CQNaheObjekte::ArtAsteroid] = L ? L->dAbstandAsteroid : 0.0;
    slotId[s + CQNaheObjekte::ArtPlanet] = L ? L->lNaechsterPlanet : 0;
    slotAbstand[s + CQNaheObjekte::ArtPlanet] = L ? L->dAbstandPlanet : 0.0;
    slotId[s + CQNaheObjekte::ArtGrv] = L ? L->lNaechsterGrv : 0;
    slotAbstand[s + CQNaheObjekte::ArtGrv] = L ? L->dAbstandGrv : 0.0;
    slotId[s + kSlots - 1] = 0;
    slotAbstand[s + kSlots - 1] = 0.0;
    for (size_t k = 0; k < kSlots; ++k) {
        slotGefunden[s + k] = 0;
        Schwelle(s + k);
    }
}

void CQPaarFelder::Schwelle(size_t s) {
    const size_t i = s / kSlots;
    if (!nahe[i] || s % kSlots == kSlots - 1) {
        // Stores nothing: every partner is beyond, none holds id 0.
        schwelle[s] = -HUGE_VAL;
        slotId[s] = 0;
    } else if (slotId[s] >= kErsteId && slotGefunden[s]) {
        schwelle[s] = slotAbstand[s];
    } else {
        schwelle[s] = HUGE_VAL;  // Melde looks
    }
}

void CQPaarFelder::Schreibe(size_t i) {
    CQAreaGrv* g = koerper[i];
    if (neu[i] & NeuV) g->UebernimmGeschwXY(vx[i], vy[i]);
    if (neu[i] & NeuG) g->SetzeGravSumme(gravX[i], gravY[i]);
    if (neu[i] & NeuK) g->SetzeKontakt(true);
    neu[i] = 0;
}

double CQPaarFelder::Geschwindigkeit(size_t i) {
    if (!(zustand[i] & ZBekannt)) {
        RechneGeschwindigkeit(i);
        zustand[i] |= ZBekannt;
    }
    return geschw[i];
}

void CQPaarFelder::Impuls(size_t i, double dx, double dy, double b) {
    const double nx = vx[i] + dx;
    const double ny = vy[i] + dy;
    if (nx * nx + ny * ny > dGrenze2) {
        // Cut at the limit: the body's own routine, then its velocity again.
        Schreibe(i);
        koerper[i]->AddiereImpuls(dx, dy);
        LiesGeschwindigkeit(i, *koerper[i]);
        zustand[i] |= ZBekannt;
        return;
    }
    vx[i] = nx;
    vy[i] = ny;
    geschwOben[i] = (geschwOben[i] + b) * (1.0 + kObenZuschlag);
    zustand[i] &= ~ZBekannt;
    neu[i] |= NeuV;
}

void CQPaarFelder::Melde(size_t r, size_t o, double d, NachbarPeilung& peilung, bool zurueck) {
    CQNaheObjekte* L = nahe[r];
    const uint32_t art = slotArt[o];
    if (!L || art == kSlots - 1) return;
    const size_t s = r * kSlots + art;
    const uint32_t slot = slotId[s];
    if (slot >= kErsteId && slot != id[o]) {
        if (!slotGefunden[s]) {
            if (!pReg->FindeGrv(slot)) {
                L->SetzeNaechstes(static_cast<int32_t>(art), 0, 0.0, 0.0, false, false);
                slotId[s] = 0;
                slotAbstand[s] = 0.0;
                Schwelle(s);
                return;
            }
            // Lists only grow during the walk: found stays found.
            slotGefunden[s] = 1;
            Schwelle(s);
        }
        if (!(d < slotAbstand[s])) return;
    }
    L->SetzeNaechstes(static_cast<int32_t>(art), id[o], zurueck ? peilung.Zurueck() : peilung.Hin(), d, true,
                      false);
    slotId[s] = id[o];
    slotAbstand[s] = d;
    slotGefunden[s] = 0;
    Schwelle(s);
}

void CQPaarFelder::KoerperPaare(const std::list<CQAreaGrv*>& liste, const CQTamerixAreaObj& reg,
                                const CQTamerixArea& area, int64_t& paarZahl, const Allgemein& allgemeinPaar) {
    pReg = &reg;
    pArea = &area;
    Leeren();
    for (CQAreaGrv* g : liste) Sammle(g);
    // Per walk: they do not change while the pairs run.
    const CQSpielPhysik* physik = area.HolSpielPhysik();
    const double G = physik ? physik->dG : kGStandard;
    const double grenze = area.GibMaxVg();
    dGrenze2 = grenze * grenze;
    const bool gravitation = area.IstGravitation();

    // The list may grow behind the iterator while a pair runs in the
    // general routine; the arrays follow it.
    auto it = liste.begin();
    for (size_t i = 0; it != liste.end(); ++it, ++i) {
        if (!(zustand[i] & ZTeil)) {
            koerper[i]->SetzeNeuBerechnung(true);
            continue;
        }
        // The owner's impulse object, as the general routine creates it.
        bool ohneImp = koerper[i]->GibGravImp() == nullptr;
        auto zaehle = [&] {
            ++paarZahl;
            if (ohneImp) {
                koerper[i]->ErzeugeGravImp();
                ohneImp = false;
            }
        };
        // The owner's values stay in locals while the pairs run; ablegen and
        // holen move them before and after anything that reads the arrays.
        double xi = 0.0, yi = 0.0, ri = 0.0, mi = 0.0, vxi = 0.0, vyi = 0.0, obenI = 0.0, gxi = 0.0, gyi = 0.0;
        int32_t gi = 0;
        uint32_t zi = 0, neuI = 0;
        size_t slotsI = i * kSlots;
        auto holen = [&] {
            xi = x[i], yi = y[i], ri = radius[i], mi = masse[i];
            vxi = vx[i], vyi = vy[i], obenI = geschwOben[i], gxi = gravX[i], gyi = gravY[i];
            gi = gruppe[i], zi = zustand[i], neuI = neu[i];
        };
        auto ablegen = [&] {
            vx[i] = vxi, vy[i] = vyi, geschwOben[i] = obenI, gravX[i] = gxi, gravY[i] = gyi;
            zustand[i] = zi, neu[i] = neuI;
        };
        holen();
        for (size_t j = i + 1; j < koerper.size() && (zi & ZAktiv); ++j) {
            const uint32_t zj = zustand[j];
            if (!(zj & ZTeil)) continue;
            bool allein = !((zi | zj) & ZAllgemein);
            double dx = 0.0, dy = 0.0, d = 0.0;
            if (allein) {
                // The early exits of the pair routine.
                if ((gi != 0 && gi == gruppe[j]) || !(zi & zj & ZSchwer)) {
                    zaehle();
                    continue;
                }
                dx = x[j] - xi;
                dy = y[j] - yi;
                d = Wurzel(dx * dx + dy * dy);
                // The widened circles grow with the speeds; their bound
                // decides most pairs without the speeds' roots.
                const double sOben = obenI + geschwOben[j];
                const double dOben = Groesser(ri + sOben, 15.0) + Groesser(radius[j] + sOben, 15.0);
                if (!(d >= 2.5 * dOben * (1.0 + kFernZuschlag))) {
                    // Near: the contact pre-test with the exact speeds.
                    ablegen();
                    const double r1 = ri;
                    const double r2 = radius[j];
                    const double s1 = Geschwindigkeit(i);
                    const double s2 = Geschwindigkeit(j);
                    double w1 = 0.0, w2 = 0.0;
                    if (s1 > r1 || s2 > r2) {
                        w1 = s1 > r1 ? s1 : r1;
                        w2 = s2 > r2 ? s2 : r2;
                    } else {
                        w1 = r1 + s1 + s2;
                        w2 = r2 + s1 + s2;
                    }
                    const double D = Groesser(w1, 15.0) + Groesser(w2, 15.0);
                    if (d < D) {
                        allein = false;  // a candidate: the general routine
                    } else if (!(zustand[i] & zustand[j] & ZKontakt) && d < 2.5 * D) {
                        zustand[i] |= ZKontakt, zustand[j] |= ZKontakt;
                        neu[i] |= NeuK, neu[j] |= NeuK;
                    }
                    holen();
                }
            }
            if (!allein) {
                ablegen();
                if (koerper[i]->IstGekoppelt() || koerper[j]->IstGekoppelt()) {
                    // A coupling joins more bodies than the two.
                    for (size_t k = 0; k < koerper.size(); ++k) Schreibe(k);
                    allgemeinPaar(koerper[i], koerper[j]);
                    for (size_t k = 0; k < koerper.size(); ++k) Lies(k);
                } else {
                    Schreibe(i);
                    Schreibe(j);
                    allgemeinPaar(koerper[i], koerper[j]);
                    Lies(i);
                    Lies(j);
                }
                // Bodies the pair added (fragments) join the arrays.
                if (liste.size() > koerper.size()) {
                    auto neuer = std::prev(liste.end(), static_cast<std::ptrdiff_t>(liste.size() - koerper.size()));
                    for (; neuer != liste.end(); ++neuer) Sammle(*neuer);
                }
                holen();
                slotsI = i * kSlots;
                ohneImp = koerper[i]->GibGravImp() == nullptr;
                continue;
            }
            zaehle();
            double cs = 1.0, sn = 0.0;
            if (d > 0.0) {
                cs = dx / d;
                sn = dy / d;
            }
            // Both free (coupled bodies went to the general routine): the
            // nearby lists, where the partner comes nearer than the slot's.
            const size_t si = slotsI + slotArt[j];
            const size_t sj = j * kSlots + slotArt[i];
            const bool hin = !(d >= schwelle[si] && id[j] != slotId[si]);
            const bool her = !(d >= schwelle[sj] && id[i] != slotId[sj]);
            if (hin || her) {
                NachbarPeilung peilung(dx, dy);
                if (hin) Melde(i, j, d, peilung, false);
                if (her) Melde(j, i, d, peilung, true);
            }
            if (!gravitation) continue;
            // F = m1 m2 G / d^2; each body is pulled by F over its own mass.
            const double g = G / (d * d);
            const double b1 = mi > 0.0 ? masse[j] * g : 0.0;
            const double b2 = masse[j] > 0.0 ? mi * g : 0.0;
            if (b1 > 0.0) {
                const double ix = b1 * cs;
                const double iy = b1 * sn;
                gxi += ix;
                gyi += iy;
                neuI |= NeuG;
                const double nx = vxi + ix;
                const double ny = vyi + iy;
                if (nx * nx + ny * ny > dGrenze2) {
                    ablegen();
                    Impuls(i, ix, iy, b1);
                    holen();
                } else {
                    vxi = nx;
                    vyi = ny;
                    obenI = (obenI + b1) * (1.0 + kObenZuschlag);
                    zi &= ~ZBekannt;
                    neuI |= NeuV;
                }
            }
            if (b2 > 0.0) {
                const double jx = -b2 * cs;
                const double jy = -b2 * sn;
                gravX[j] += jx;
                gravY[j] += jy;
                neu[j] |= NeuG;
                const double nx = vx[j] + jx;
                const double ny = vy[j] + jy;
                if (nx * nx + ny * ny > dGrenze2) {
                    Impuls(j, jx, jy, b2);
                } else {
                    vx[j] = nx;
                    vy[j] = ny;
                    geschwOben[j] = (geschwOben[j] + b2) * (1.0 + kObenZuschlag);
                    zustand[j] &= ~ZBekannt;
                    neu[j] |= NeuV;
                }
            }
        }
        ablegen();
    }
    for (size_t k = 0; k < koerper.size(); ++k) Schreibe(k);
}
