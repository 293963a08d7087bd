// The moving body's side of the couplings, the radar hand-on, the course to
// a target and the bounce off a field craft's field.

#include <cmath>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"

namespace {

// Carrier chains are short; the bound only guards against a damaged cycle.
constexpr int kKettenGrenze = 64;
// Forecast points whose stored direction lies within these angles of the
// heading can be steered for: the last point within 30.15°, point 12
// within 7.425°.
constexpr double kGrenzeLetzter = 0.5262167694762904;
constexpr double kGrenzeZwoelfter = 0.12959069696057898;
constexpr int32_t kZwoelfter = 12;

// The perihelion speed for the eccentricity 0.25 at distance d from a mass
// with g·m; 0 at distance 0.
double UmlaufGeschw(double gm, double d) {
    if (!(d > 0.0)) return 0.0;
    // From v² = gm·(1+e)/d with e = 0.25: d / 0.75 is the semi-major axis and 5/3 is (1+e)/(1-e),
    // together 1.25·gm/d. For gm = 800 and d = 10 that is 100, a speed of 10.
    const double q = gm / (d / 0.75) * 5.0 / 3.0;
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

}  // namespace

// Acts on the head of this body's carrier chain. m joins the head's list, bringing its whole old
// group along; if m already hangs on that head, the call releases the head's coupling instead.
void CQMobile::Kopple(CQMobile* m, bool dauerhaft, bool schwerpunkt, bool mitDrehen, bool freiDrehen,
                      bool ohneWinkel, double faktor) {
    CQMobile* t = this;
    for (int i = 0; i < kKettenGrenze && !t->teile.pKoppelung && t->teile.pTraeger &&
                    t->teile.pTraeger != t;
         ++i)
        t = t->teile.pTraeger;
    if (!m || !m->IstAktiv()) return;
    // Two bodies of one group are not coupled to each other.
    if (t->teile.pTraeger && t->teile.pTraeger != t && m->teile.pTraeger == t->teile.pTraeger) return;
    CQKoppelung* k = t->ErzeugeKoppelung();

    CQPunkt bezug(t->ptPosition);
    double winkel = t->dWinkel;
    if (CQMobile* t2 = t->teile.bGekoppelt != 0 ? t->teile.pTraeger : nullptr) {
        const CQMobile* t3 = t2->teile.bGekoppelt != 0 ? t2->teile.pTraeger : nullptr;
        bezug = t3 && t3->teile.pKoppelung ? t3->teile.pKoppelung->GibAnker() : t2->ptPosition;
        winkel = t2->dWinkel;
    }
    if (ohneWinkel) winkel = 0.0;

    auto fuegeHinzu = [&](CQMobile* b) {
        if (!b || k->GibAnzahl() == 0 || !k->GibBesitzer()) return;
        for (int32_t n = 0; n < k->GibAnzahl(); ++n)
            if (k->GibEintrag(n)->pObjekt == b) return;
        // Places are stored relative to the carrier. With its angle at 30°, a body in direction
        // 120° and turned to 50° gets the position angle 90° and the alignment 20°; a distance of
        // 40 with faktor 0.5 becomes 20.
        const double lage = WinkelNorm(bezug.Winkel(b->ptPosition) - winkel);
        const double abstand = bezug.Abstand(b->ptPosition) * faktor;
        const double ausrichtung = WinkelNorm(b->dWinkel - winkel);
        k->Aufnehmen(b, lage, abstand, ausrichtung, dauerhaft, schwerpunkt, mitDrehen, freiDrehen, ohneWinkel);
    };

    CQMobile* mTraeger = m->teile.pTraeger;
    if (mTraeger == t) {
        // Coupling twice releases.
        t->LoeseKoppelung();
        return;
    }
    if (!mTraeger || !mTraeger->teile.pKoppelung) {
        fuegeHinzu(m);
        return;
    }
    // The whole group of m's carrier moves over.
    const CQKoppelung* alt = mTraeger->teile.pKoppelung;
    // The pointers are copied first because LoeseKoppelung deletes the list behind alt. The lambda
    // holds bezug by reference, so the bodies are then measured from the new anchor set below.
    std::vector<CQMobile*> gruppe;
    gruppe.reserve(static_cast<size_t>(alt->GibAnzahl()));
    for (int32_t n = 0; n < alt->GibAnzahl(); ++n)
        if (alt->GibEintrag(n)->pObjekt) gruppe.push_back(alt->GibEintrag(n)->pObjekt);
    mTraeger->LoeseKoppelung();
    bezug = k->GibAnker();
    for (CQMobile* b : gruppe) fuegeHinzu(b);
}

// Takes place and alignment as given, without climbing to a chain's head. The distance comes
// before the position angle here but after it in Aufnehmen; both are doubles, so a mix-up would
// compile.
void CQMobile::KoppleMitDaten(CQMobile* m, double abstand, double lageWinkel, double ausrichtung,
                              bool dauerhaft, bool schwerpunkt, bool mitDrehen, bool freiDrehen,
                              bool ohneWinkel) {
    if (!m || !m->IstAktiv()) return;
    ErzeugeKoppelung()->Aufnehmen(m, lageWinkel, abstand, ausrichtung, dauerhaft, schwerpunkt, mitDrehen,
                                  freiDrehen, ohneWinkel);
}

// Can be called on a carried body: the climb ends at the first body with a list, and without one
// nothing happens.
void CQMobile::LoeseKoppelung() {
    CQMobile* m = this;
    for (int i = 0; m && !m->teile.pKoppelung && i < kKettenGrenze; ++i) {
        CQMobile* weiter = m->teile.pTraeger;
        if (weiter == m) break;
        m = weiter;
    }
    if (!m || !m->teile.pKoppelung) return;
    CQKoppelung* k = m->teile.pKoppelung;
    // Cleared before the delete, so that nothing reaching this body meanwhile finds a pointer to
    // the dying list.
    m->teile.pKoppelung = nullptr;
    // Releases the bodies of both lists.
    delete k;
    // A carrier whose list went elsewhere in a merge keeps its new carrier.
    if (m->teile.pTraeger == m) {
        m->teile.bGekoppelt = 0;
        m->teile.pTraeger = nullptr;
    }
    if (m != this && teile.pTraeger == m) {
        teile.bGekoppelt = 0;
        teile.pTraeger = nullptr;
    }
}

void CQMobile::PruefeKoppelung() {
    if (!teile.pKoppelung || teile.bGekoppelt == 0) return;
    teile.pKoppelung->BerechneMassen();
    teile.pKoppelung->PruefeRegeln();
    // With one entry or none there is nothing left to hold together. The release goes out as an
    // order to the field object; without that object none is placed.
    if (teile.pKoppelung->GibAnzahl() > 1) return;
    CQTamerixAreaObj* obj = pArea ? pArea->HolAreaObj() : nullptr;
    if (obj) obj->AddKoppelAuftrag(KoppelAuftrag{lId, 0, KoppelAuftrag::Loesen});
}

void CQMobile::SetzeImRadar(bool an) {
    bImRadar = an ? 1 : 0;
    if (!IstTraeger()) return;
    // Gravitators keep passing on true even when their own flag is cleared; other carriers pass on
    // the flag itself. Entries with a list of their own are skipped below.
    const bool weiter = (lArt == ArtGrv && (lTypus == TypGravitator || lTypus == TypMegaGravitator)) ||
                        bImRadar != 0;
    const CQKoppelung* k = teile.pKoppelung;
    for (int32_t n = 0; n < k->GibAnzahl(); ++n) {
        CQMobile* b = k->GibEintrag(n)->pObjekt;
        if (!b || b == this || b->teile.pKoppelung) continue;
        b->SetzeImRadar(weiter);
        b->lRadarZeit = lRadarZeit;
    }
}

void CQMobile::UebernimmBewegung(const CQMobile& traeger) {
    geschw.SetzePolar(std::fabs(traeger.geschw.Betrag()), traeger.geschw.Richtung());
    dBeschleunigung = traeger.dBeschleunigung;
    dWegSumme = traeger.dWegSumme;
}

double CQMobile::KursZumZiel(const CQMobile* ziel, double& geschwOut, bool& gedreht) const {
    double h = geschw.Richtung();
    geschwOut = 0.0;
    gedreht = false;
    const CQTxPkDepot* wohin = teile.pGeoSpur ? teile.pGeoSpur->GibWohin() : nullptr;
    if (!ziel || !wohin || wohin->GibAnzahl() < 1) return h;
    const CQSpielPhysik* physik = pArea ? pArea->HolSpielPhysik() : nullptr;
    const double gm = (physik ? physik->dG : 0.0) * ziel->GibMasseRel();
    const double d = ptPosition.Abstand(ziel->GibPosition());
    geschwOut = UmlaufGeschw(gm, d);
    const CQPunkt p12 = wohin->HolPunkt(kZwoelfter);
    const CQPunkt pl = wohin->HolPunkt(wohin->GibAnzahl() - 1);
    const double d12 = WinkelDiffVz(h, p12.GibRichtung());
    const double dl = WinkelDiffVz(h, pl.GibRichtung());
    // The last point is preferred to point 12 and counts only if it is nearer than the target.
    // Subtracting the signed difference sets the heading to the point's stored direction.
    if (std::fabs(dl) < kGrenzeLetzter && ptPosition.Abstand(pl) < d) {
        h -= dl;
        geschwOut = UmlaufGeschw(gm, pl.Abstand(ziel->GibPosition()));
    } else if (std::fabs(d12) < kGrenzeZwoelfter && ptPosition.Abstand(p12) < d) {
        h -= d12;
        geschwOut = UmlaufGeschw(gm, p12.Abstand(ziel->GibPosition()));
    } else {
        gedreht = true;
        geschwOut = 0.0;
        // Neither point fits, so the heading turns by 22.5° towards the last point's direction:
        // 10° against 60° gives dl = -50° and a new heading of 32.5°.
        h += dl < 0.0 ? kPi / 8.0 : -kPi / 8.0;
    }
    return WinkelNorm(h);
}

void CQMobile::PralleAbFeld(CQMobile* anderer) {
    if (!anderer || !(IstFeldAktiv() || anderer->lArt == ArtMbl)) return;
    const double d = ptPosition.Abstand(anderer->ptPosition);
    const double a = dRadiusAussenBild;
    const double b = anderer->dRadiusAussenBild;
    if (!(d < a + 0.75 * b)) return;
    const double theta = ptPosition.Winkel(anderer->ptPosition);
    CQPunkt ort(ptPosition);
    // With a = 40 and b = 20 the bounce starts below a distance of 55; a body at 50 is set to 51,
    // along the line of centres.
    VerschiebePolar(ort, theta, d + 0.05 * b);
    anderer->SetzePosition(ort);
    const double gegen = WinkelNorm(anderer->geschw.Richtung() + kPi);
    // Mirrors the reversed heading at the line of centres and leaves the speed alone: with theta =
    // 0° a heading of 170° reverses to 350° and comes out as 10°.
    anderer->geschw.SetzeRichtung(WinkelNorm(theta + WinkelNorm(theta - gegen)));
}
