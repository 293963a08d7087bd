#include "physics/CQKugelFelder.h"

#include <cmath>
#include <iterator>

#include "area/CQTamerixArea.h"
#include "base/Rechnen.h"
#include "bodies/CQAreaKug.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQSpielPhysik.h"

namespace {
constexpr double kGStandard = 6.67259e-6;  // G without formulas
constexpr double kMinMasse = 1e-9;
constexpr double kMinKreis = 15.0;         // widened radii never below

// std::fmax(a, 15) without the library call: a NaN gives 15 as there.
inline double Mind15(double a) { return a > kMinKreis ? a : kMinKreis; }
}  // namespace

void CQKugelFelder::Beginne(const std::list<CQAreaKug*>& liste, const CQTamerixArea& area) {
    pListe = &liste;
    pArea = &area;
    const CQSpielPhysik* physik = area.HolSpielPhysik();
    dG = physik ? physik->dG : kGStandard;
    const double grenze = area.GibMaxVg();
    dGrenze2 = grenze * grenze;
    dLast = area.GibLastFaktor();
    bGravitation = area.IstGravitation();
    kugel.clear();
    LeereBewegung();
    radius.clear();
    zustand.clear();
    for (CQAreaKug* k : liste) Sammle(k);
}

void CQKugelFelder::Sammle(CQAreaKug* k) {
    kugel.push_back(k);
    NeueBewegung();
    radius.push_back(0.0);
    zustand.push_back(0);
    Lies(kugel.size() - 1);
}

void CQKugelFelder::Lies(size_t j) {
    const CQAreaKug* k = kugel[j];
    const bool bekannt = LiesBewegung(j, *k);
    radius[j] = std::fmax(1.5, k->GibRadiusBild());
    // Balls bounce, set contact switches and join hit lists: each pair of
    // theirs takes the general routine, as does a stranger to the area.
    const bool allgemein =
        k->GibArt() != CQMobGeo::ArtKugel || k->GibTypus() < CQMobGeo::TypPartikel || k->GibWelt() != pArea;
    zustand[j] = (k->IstAktiv() ? ZAktiv : 0u) | (allgemein ? ZAllgemein : 0u) | (bekannt ? ZBekannt : 0u);
}

void CQKugelFelder::Schreibe(size_t j) {
    if (!(zustand[j] & ZNeuV)) return;
    CQAreaKug* k = kugel[j];
    k->UebernimmGeschwXY(vx[j], vy[j]);
    // The pull's impulse object, as the general routine creates it.
    k->ErzeugeGravImp();
    zustand[j] &= ~ZNeuV;
}

void CQKugelFelder::Beende() {
    for (size_t j = 0; j < kugel.size(); ++j) Schreibe(j);
}

double CQKugelFelder::Geschwindigkeit(size_t j) {
    if (!(zustand[j] & ZBekannt)) {
        RechneGeschwindigkeit(j);
        zustand[j] |= ZBekannt;
    }
    return geschw[j];
}

void CQKugelFelder::Begrenze(size_t j, double dx, double dy) {
    // The projectile's own routine, then its velocity again.
    Schreibe(j);
    CQAreaKug* k = kugel[j];
    k->ErzeugeGravImp()->AddiereImpulsDirekt(dx, dy);
    LiesGeschwindigkeit(j, *k);
    zustand[j] |= ZBekannt;
}

void CQKugelFelder::Paare(CQMobile* e, int64_t& paarZahl, int64_t& allgemeinZahl, const Allgemein& allgemeinPaar) {
    // An owner of another area reads its own G, ranges and switches.
    const bool eigen = (e->GibArt() == CQMobGeo::ArtGrv || e->GibArt() == CQMobGeo::ArtMbl) && e->GibWelt() == pArea;
    const int64_t paareVorher = paarZahl;
    // The owner's values, again after every pair of the general routine.
    double ex = 0.0, ey = 0.0, s1 = 0.0, r1s1 = 0.0, wSchnell = 0.0, mG = 0.0, reichweite = -1.0;
    bool schnell = false, schwer = false, lebt = false;
    auto holen = [&] {
        ex = e->GibPosition().X();
        ey = e->GibPosition().Y();
        const double r1 = e->GibRadiusAussenBild();
        s1 = e->GibGeschwindigkeit();
        schnell = s1 > r1;
        r1s1 = r1 + s1;
        wSchnell = Mind15(s1);
        const double m1 = e->GibWirksameMasse();
        schwer = m1 > kMinMasse;
        mG = m1 * dG;
        reichweite = CQMobGravImp::KugelReichweite(e->GibArt(), e->GibTypus(), dLast);
        lebt = e->IstAktiv();
    };
    holen();
    // The arrays' data, again after the general routine (the arrays may grow).
    const double *px = nullptr, *py = nullptr, *pr = nullptr;
    double *pvx = nullptr, *pvy = nullptr, *poben = nullptr;
    uint32_t* pz = nullptr;
    size_t anzahl = 0;
    auto zeiger = [&] {
        px = x.data(), py = y.data(), pr = radius.data();
        pvx = vx.data(), pvy = vy.data(), poben = geschwOben.data();
        pz = zustand.data();
        anzahl = kugel.size();
    };
    zeiger();
    auto allgemein = [&](size_t j) {
        Schreibe(j);
        ++allgemeinZahl;
        allgemeinPaar(e, kugel[j]);
        Lies(j);
        // Projectiles the pair added join the arrays.
        if (pListe->size() > kugel.size()) {
            auto neuer = std::prev(pListe->end(), static_cast<std::ptrdiff_t>(pListe->size() - kugel.size()));
            for (; neuer != pListe->end(); ++neuer) Sammle(*neuer);
        }
        holen();
        zeiger();
    };
    for (size_t j = 0; j < anzahl && lebt; ++j) {
        const uint32_t z = pz[j];
        if (!(z & ZAktiv)) continue;
        if (!eigen || (z & ZAllgemein)) {
            allgemein(j);
            continue;
        }
        // A weightless owner changes nothing.
        if (!schwer) {
            ++paarZahl;
            continue;
        }
        const double dx = px[j] - ex;
        const double dy = py[j] - ey;
        const double d = Wurzel(dx * dx + dy * dy);
        // The contact distance of the pre-test; for a slow owner it grows
        // with the projectile's speed, whose bound decides most pairs
        // without the root. Rounding keeps the bound's order.
        const double r2 = pr[j];
        double D = 0.0;
        if (schnell) {
            D = wSchnell + Mind15(r2);
        } else {
            const double s2 = poben[j];
            D = Mind15(r1s1 + s2) + Mind15(r2 + s1 + s2);
            if (!(d >= D)) {
                const double s = Geschwindigkeit(j);
                D = Mind15(r1s1 + s) + Mind15(r2 + s1 + s);
            }
        }
        if (!(d >= D)) {
            // A candidate for contact.
            allgemein(j);
            continue;
        }
        ++paarZahl;
        // Beyond the contact distance the pull's distance is d; the range
        // of a projectile is limited but for a megagrav's.
        if (!bGravitation || (reichweite >= 0.0 && !(reichweite > d))) continue;
        const double b = mG / (d * d);
        const double ix = -b * (dx / d);
        const double iy = -b * (dy / d);
        const double nx = pvx[j] + ix;
        const double ny = pvy[j] + iy;
        if (nx * nx + ny * ny > dGrenze2) {
            Begrenze(j, ix, iy);
            continue;
        }
        pvx[j] = nx;
        pvy[j] = ny;
        poben[j] = (poben[j] + b) * (1.0 + kObenZuschlag);
        pz[j] = (pz[j] & ~ZBekannt) | ZNeuV;
    }
    // The owner's impulse object, as the general routine creates it.
    if (paarZahl != paareVorher) e->ErzeugeGravImp();
}
