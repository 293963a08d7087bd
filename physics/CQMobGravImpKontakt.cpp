// Contact test of a pair: the widened-circle pre-test, the sweep test for
// fast pairs and the hull-circle test with its coarse and fine passes.

#include <algorithm>
#include <cmath>

#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"
#include "bodies/CQAreaKug.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobPkL.h"
#include "physics/CQMobile.h"

namespace {

constexpr int32_t kDetailIndex = 200;  // hull circles from here are detail circles

// The circles of one body: its turned hull circles, or one circle of the
// body's radius at its position.
struct KreisListe {
    // The fallback makes kreise point at einzelZeiger, and that at einzel, both inside this
    // object. A copy would still point into its source, so build the list in place.
    CQPunkt einzel;
    CQPunkt* einzelZeiger = nullptr;
    CQPunkt* const* kreise = nullptr;
    size_t anzahl = 0;

    // The turned list is borrowed from the hull object and must stay unchanged while this one is
    // in use. The fallback guarantees at least one circle.
    explicit KreisListe(CQMobile* m) {
        CQMobPkL* huelle = m->GibHuellKreise();
        if (huelle && huelle->GibListe()) {
            CQPkListe* gedreht = huelle->GibGedrehteListe(m->GibPosition(), m->GibWinkel());
            if (gedreht && gedreht->pListe && !gedreht->pListe->empty()) {
                kreise = gedreht->pListe->data();
                anzahl = gedreht->pListe->size();
                return;
            }
        }
        einzel.Setze(m->GibPosition().X(), m->GibPosition().Y());
        einzel.SetzeRadius(m->GibRadius());
        // Number 0 lies below kDetailIndex, so the single circle takes part in the coarse pass
        // too.
        einzel.SetzeNr(0);
        einzelZeiger = &einzel;
        kreise = &einzelZeiger;
        anzahl = 1;
    }
};

// Touch rule of two circles of effective radii ra, rb at centre distance c.
bool KreiseBeruehren(double ra, double rb, double c, double& tiefe) {
    // Deep containment counts as contact with depth 0. Radii 10 and 2 at distance 5 give 10 > 1 +
    // 5. At distance 11 this fails, and the depth becomes 11 - 12 = -1, an ordinary overlap. At
    // distance 12 it is 0 and there is no contact.
    if (std::fmax(ra, rb) > 0.5 * std::fmax(std::fmin(ra, rb), 1.5) + c) {
        tiefe = 0.0;
        return true;
    }
    tiefe = c - (ra + rb);
    return tiefe < 0.0;
}

bool IstGeschoss(const CQMobile* m) {
    return m->GibArt() == CQMobGeo::ArtKugel && m->GibTypus() >= CQMobGeo::TypPartikel;
}

void HaengeCodesAn(CQMobile* m, int32_t index) {
    if (m->GibArt() == CQMobGeo::ArtMbl) {
        // A detail circle leaves two codes: number 207 gives 100 and then 207, while number 3
        // gives only 3.
        if (index > kDetailIndex) m->AddKollision(100);
        m->AddKollision(static_cast<uint32_t>(index));
    } else if (m->GibArt() == CQMobGeo::ArtGrv) {
        m->AddKollision(0);
    }
}

// ziel := p moved by laenge in the direction winkel.
void SetzeVerschoben(CQPunkt& ziel, const CQPunkt& p, double winkel, double laenge) {
    double sn = 0.0;
    double cs = 0.0;
    SinCosExakt(winkel, sn, cs);
    ziel.Setze(p.X() + laenge * cs, p.Y() + laenge * sn);
}

// A near miss flashes the projectile in a random colour 37 ... 246.
void FaerbeNahKugel(CQMobile* kugel) {
    const CQTamerixWelt* welt = kugel->HolWelt();
    CQZufall* zufall = welt ? welt->HolZufall() : nullptr;
    if (!zufall) return;
    const double r = zufall->Naechster();
    // The draw is a percentage: 50 gives floor(104.5) = 104 and so colour 141. The clamp holds the
    // result inside the range even at the ends.
    const int32_t stufe = std::min(std::max(ZuInt32(std::floor(209.0 * r / 100.0)), 0), 209);
    const uint8_t farbe = static_cast<uint8_t>(37 + stufe);
    if (farbe != kugel->GibFarbe()) kugel->SetzeFarbe(farbe);
}

}  // namespace

double KontaktDaten::Peilung() const {
    const double w = WinkelAtan2(dDy, dDx);
    // A full turn is folded back to 0, so that one direction does not appear under two values.
    return w >= kZweiPi ? 0.0 : w;
}

namespace {
// Start values, then offset, distance and direction from the owner to the
// partner; false without both.
bool Lage(const CQMobile* o, const CQMobile* partner, KontaktDaten& k) {
    // The reset comes before the null check, so a caller never reads values of an earlier pair,
    // even on false.
    k.Ruecksetzen();
    if (!o || !partner) return false;
    k.dDx = partner->GibPosition().X() - o->GibPosition().X();
    k.dDy = partner->GibPosition().Y() - o->GibPosition().Y();
    k.dAbstand = Wurzel(k.dDx * k.dDx + k.dDy * k.dDy);
    // Bodies on the same spot have no direction; cosine and sine then keep their start values
    // instead of a division by zero.
    if (k.dAbstand > 0.0) {
        k.dCos = k.dDx / k.dAbstand;
        k.dSin = k.dDy / k.dAbstand;
    }
    return true;
}
}  // namespace

bool CQMobGravImp::BahnKontaktTest(CQMobile* partner) {
    return CQMobile::BahnKontakt(pBesitzer, partner);
}

// Works in stages. Widened radii give the reach D, and a pair at or beyond it is dropped. A fast
// pair is then settled by its plain radii or the sweep test, while a slow pair must pass the
// closing test before the hull circles decide. After a false result, bKandidat still tells whether
// the pair came within D.
bool CQMobGravImp::KontaktTest(CQMobile* partner, bool grvMbl, KontaktDaten& k) {
    CQMobile* o = pBesitzer;
    if (!Lage(o, partner, k)) return false;
    const double r1 = o->GibRadiusAussenBild();
    const double r2 = partner->GibRadiusAussenBild();
    const double s1 = o->GibGeschwindigkeit();
    const double s2 = partner->GibGeschwindigkeit();
    // A body whose speed exceeds its radius could pass its partner between two tests. Its speed
    // then serves as its reach: radius 20 and speed 30 give 30.
    k.bSchnell = s1 > r1 || s2 > r2;
    if (k.bSchnell) {
        k.dW1 = s1 > r1 ? s1 : r1;
        k.dW2 = s2 > r2 ? s2 : r2;
    } else {
        // Both speeds widen both sides, so their sum counts twice: radii 20 and 10 with speeds 4
        // and 2 give 26 + 16 = 42.
        k.dW1 = r1 + s1 + s2;
        k.dW2 = r2 + s1 + s2;
    }
    k.dW1 = Groesser(k.dW1, 15.0);
    k.dW2 = Groesser(k.dW2, 15.0);
    const double D = k.dKontaktAbstand = k.dW1 + k.dW2;
    const double d = k.dAbstand;
    // The contact flags go up well before a touch, at 2.5 times the reach, and nothing in this
    // test takes them down again.
    if (!(o->IstKontakt() && partner->IstKontakt()) && d < 2.5 * D) {
        o->SetzeKontakt(true);
        partner->SetzeKontakt(true);
    }
    // The negated form also drops a pair whose distance is not a number.
    if (!(d < D)) return false;
    k.bKandidat = true;
    k.dWinkel = k.Peilung();
    // This point is provisional for a slow pair, since HuellKreisKontakt overwrites it on a hit; a
    // fast pair keeps it.
    SetzeVerschoben(k.ptKontakt, o->GibPosition(), k.dWinkel, grvMbl ? d - D / 2.0 : (d - D) / 2.0);
    if (k.bSchnell) {
        // The sweep test runs only when the plain radii do not already overlap. Neither check sets
        // dTiefe, which keeps its reset value.
        k.bKontakt = d < o->GibRadiusRel() + partner->GibRadiusRel() || BahnKontaktTest(partner);
        if (k.bKontakt) {
            o->AddKollision(0);
            partner->AddKollision(0);
        }
        return k.bKontakt;
    }
    const double mx = std::fmax(k.dW1, k.dW2);
    const double mn = std::fmin(k.dW1, k.dW2);
    bool kontakt = false;
    // Containment is asked before the closing test, so a body deep inside another stays in contact
    // even while it moves out.
    if (mx > 0.5 * std::fmax(mn, 1.5) + d) {
        kontakt = true;
    } else if (s1 == 0.0 && s2 == 0.0) {
        // Two resting bodies have no closing speed and would fail the test below, so they skip it.
        kontakt = d < D;
    } else {
        // Snapped cosines: a body moving sideways does not close in.
        const double naehern = CosExakt(WinkelNorm(k.dWinkel - o->GibRichtung())) * s1 -
                               CosExakt(WinkelNorm(k.dWinkel - partner->GibRichtung())) * s2;
        kontakt = naehern > 0.0 && D > d - 0.015 * s1 - 0.015 * s2;
    }
    // The tests above only admit the pair; the hull circles can still turn the result to false.
    if (kontakt) kontakt = HuellKreisKontakt(partner, k.dTiefe, k.ptKontakt);
    k.bKontakt = kontakt;
    return kontakt;
}

// Follows KontaktTest, but only the owner's speed makes the pair fast, and no closing test is
// made. Shots still close to their firing can be ignored; they remain candidates without a
// contact.
bool CQMobGravImp::KontaktTestKugel(CQMobile* partner, KontaktDaten& k) {
    CQMobile* o = pBesitzer;
    if (!Lage(o, partner, k)) return false;
    const double r1 = o->GibRadiusAussenBild();
    const double r2 = std::fmax(1.5, partner->GibRadiusBild());
    const double s1 = o->GibGeschwindigkeit();
    const double s2 = partner->GibGeschwindigkeit();
    k.bSchnell = s1 > r1;
    k.dW1 = std::fmax(k.bSchnell ? s1 : r1 + s1 + s2, 15.0);
    k.dW2 = std::fmax(k.bSchnell ? r2 : r2 + s1 + s2, 15.0);
    const double D = k.dKontaktAbstand = k.dW1 + k.dW2;
    const double d = k.dAbstand;

    const bool geschoss = partner->GibTypus() >= CQMobGeo::TypPartikel;
    const CQAreaKug* kug = dynamic_cast<const CQAreaKug*>(partner);
    if (kug) {
        // Origin 0 means no known shooter. For a coupled body, a shot fired by its carrier counts
        // as its own as well.
        const uint32_t von = kug->GibUrsprungId();
        const bool eigen = von != 0 && (von == o->GibId() ||
                                        (o->IstGekoppelt() && o->GibTraeger() &&
                                         von == o->GibTraeger()->GibId()));
        // Frames since firing: a fresh own shot never hits its shooter.
        if (geschoss && eigen && partner->GibZaehlerFrame() < 10) k.bIgnoriert = true;
        // Balls below the projectile types get a longer grace of 60 frames, but only against the
        // vehicle that fired them, not through its carrier.
        if (!geschoss && o->GibArt() == CQMobGeo::ArtMbl && von == o->GibId() &&
            partner->GibZaehlerFrame() < 60)
            k.bIgnoriert = true;
    }
    if (!geschoss && !(o->IstKontakt() && partner->IstKontakt()) && d < 2.5 * D) {
        o->SetzeKontakt(true);
        partner->SetzeKontakt(true);
    }
    if (!(d < D)) return false;
    k.bKandidat = true;
    k.dWinkel = k.Peilung();
    SetzeVerschoben(k.ptKontakt, o->GibPosition(), k.dWinkel, k.dW1);
    if (k.bIgnoriert) {
        k.bKontakt = false;
    } else if (k.bSchnell) {
        k.bKontakt = d < o->GibRadiusRel() + partner->GibRadiusRel() || BahnKontaktTest(partner);
    } else {
        k.bKontakt = HuellKreisKontakt(partner, k.dTiefe, k.ptKontakt);
    }
    // An ignored shot can flash too. With dW1 = 26, a projectile that misses at distance 27 is
    // coloured and one at 28 is not.
    if (!k.bKontakt && d < k.dW1 + 1.5) FaerbeNahKugel(partner);
    return k.bKontakt;
}

// The circle numbers must rise along each list: the coarse loops stop at the first detail circle,
// and the fine loops start from the end to try detail circles first. Depth and point are
// meaningful only when the result is true.
bool CQMobGravImp::HuellKreisKontakt(CQMobile* partner, double& tiefe, CQPunkt& punkt) {
    tiefe = 0.015;
    CQMobile* o = pBesitzer;
    if (!o || !partner) return false;
    const KreisListe a(o);
    const KreisListe b(partner);
    // The margin goes onto each circle, so speeds 4 and 2 widen a pair by 1.8 on both sides, 3.6
    // in all.
    const double rand = 0.3 * (o->GibGeschwindigkeit() + partner->GibGeschwindigkeit());
    const double skalaA = o->GibMassstab();
    const double skalaB = partner->GibMassstab();
    auto wirk = [rand](const CQPunkt* k, double skala) {
        return std::fmax(k->dRadius * skala, 1.5) + rand;
    };

    if (o->GibArt() == CQMobGeo::ArtMbl || partner->GibArt() == CQMobGeo::ArtMbl) {
        bool getestet = false;
        bool beruehrt = false;
        for (size_t i = 0; i < a.anzahl && !beruehrt && a.kreise[i]->lNr < kDetailIndex; ++i) {
            for (size_t j = 0; j < b.anzahl && b.kreise[j]->lNr < kDetailIndex; ++j) {
                getestet = true;
                if (KreiseBeruehren(wirk(a.kreise[i], skalaA), wirk(b.kreise[j], skalaB),
                                    a.kreise[i]->Abstand(*b.kreise[j]), tiefe)) {
                    beruehrt = true;
                    break;
                }
            }
        }
        // A coarse miss ends the test even if detail circles would touch. If no coarse pair
        // existed, there is no verdict and the fine pass decides.
        if (getestet && !beruehrt) return false;
    }

    // Every circle is tried again here, coarse ones included, so a coarse hit is certain to be
    // found once more unless a finer one comes first.
    for (size_t i = a.anzahl; i-- > 0;) {
        const CQPunkt* ka = a.kreise[i];
        const double ra = wirk(ka, skalaA);
        for (size_t j = b.anzahl; j-- > 0;) {
            const CQPunkt* kb = b.kreise[j];
            tiefe = 0.015;
            if (!KreiseBeruehren(ra, wirk(kb, skalaB), ka->Abstand(*kb), tiefe)) continue;
            // The point lies on the widened rim of the owner's circle, towards the centre of the
            // partner's.
            SetzeVerschoben(punkt, *ka, ka->Winkel(*kb), ra);
            // One projectile in the pair is enough to keep codes off both bodies.
            if (!IstGeschoss(o) && !IstGeschoss(partner)) {
                HaengeCodesAn(o, ka->lNr);
                HaengeCodesAn(partner, kb->lNr);
            }
            return true;
        }
    }
    return false;
}
