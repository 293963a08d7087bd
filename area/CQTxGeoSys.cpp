/*
 * Follows a body's orbit around a centre body, one step per call. Beobachte picks the centre,
 * AktualisiereBahn refreshes distance and bearing and checks range and sense, and
 * ZaehleJahreszeiten turns them into mean, extremes, years and season counts. If the mark asks for
 * an ellipse, BerechneBahnEllipse then rebuilds it from the body's trace set until half a turn or
 * enough constructions fix it and BerechneBahnPunkte fills the orbit depot. Leaving the range or a
 * changed sense goes through Neustart, which drops the depot and lets all of this begin again.
 */
#include "area/CQTxGeoSys.h"

#include <cmath>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQXploCo.h"
#include "craft/CQElemente.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {
constexpr double kGroesstes = std::numeric_limits<double>::max();
// Effective-mass ratio above which the point of equal pull is sought.
constexpr double kGleichZugAb = 1.00015;
// A distance sum beyond this restarts from the mean, before it overflows.
constexpr double kSummeGrenze = 1.5280391646329683e308;
constexpr int32_t kBahnPunkte = 90;

}  // namespace

CQTxGeoSys::~CQTxGeoSys() {
    pBesitzer = nullptr;
    delete pBahn;
}

void CQTxGeoSys::Neustart() {
    dJahresAnfang = kKeinJahresAnfang;
    lProben = 0;
    lJahre = 0;
    lJahreszeit = Sommer;
    for (int32_t i = 0; i < ZAnzahl; ++i) aZaehler[i] = aMittel[i] = 0;
    // A zero construction count makes the next BerechneBahnEllipse work out its limit anew.
    lKonstruktionen = lKonstruktionsGrenze = 0;
    dKoerperRadius = dPeilung = dUeberstrichen = dAbstand = dAbstandSumme = dMaximum = dMittel = 0.0;
    dGleichZugAbstand = 0.0;
    dMinimum = kGroesstes;
    bEllipseFest = 0;
    // While this depot exists BerechneBahnEllipse returns at once, so a new ellipse can only be
    // built after it is gone.
    delete pBahn;
    pBahn = nullptr;
}

CQAreaGrv* CQTxGeoSys::GibKoerper() const { return pBesitzer ? pBesitzer->GibKoerper() : nullptr; }

bool CQTxGeoSys::Beobachte(int32_t art) {
    CQAreaGrv* k = GibKoerper();
    if (!k || !k->GibMark()) return false;
    const CQNaheObjekte* nahe = k->GibNaheObjekte();
    uint32_t id = 0;
    if (nahe) {
        if (art == 1)
            id = nahe->lNaechsterPlanet != 0 ? nahe->lNaechsterPlanet : nahe->lNaechsterGrv;
        else if (art == 2 || art == 3)
            id = nahe->lNaechsterGrv;
        else
            return false;
    }
    if (id == 0) return false;
    CQTamerixArea* area = k->HolArea();
    CQAreaGrv* zentrum = area && area->HolAreaObj() ? area->HolAreaObj()->FindeGrv(id) : nullptr;
    if (!zentrum) return false;
    // Kept so that AktualisiereBahn can look the centre up itself when it is called with a null
    // centre.
    lZentrumId = static_cast<int32_t>(id);
    sZentrumName = zentrum->GibName();
    const bool ergebnis = AktualisiereBahn(zentrum, 1);
    if (ergebnis && k->GibMark()->IstEllipse()) {
        BerechneBahnEllipse(zentrum->GibPosition());
        // The flag is set here only if this very step closed a year, since AktualisiereBahn clears
        // it before counting. A year start within 45 degrees of the axis is left alone, so the
        // swept angle is not reset for small shifts of the axis.
        if (bJahresPruefung && bEllipseGueltig && std::fabs(WinkelNormPi(dJahresAnfang - dAchse)) > kPi / 4.0) {
            // Years count from the aphelion direction.
            dJahresAnfang = dAchse;
            dUeberstrichen = 0.0;
        }
    }
    return ergebnis;
}

bool CQTxGeoSys::AktualisiereBahn(CQAreaGrv* zentrum, int32_t flag) {
    CQAreaGrv* k = GibKoerper();
    if (!k) return false;
    CQTamerixArea* area = k->HolArea();
    if (!zentrum && area && area->HolAreaObj()) zentrum = area->HolAreaObj()->FindeGrv(static_cast<uint32_t>(lZentrumId));
    if (!zentrum || !area || !area->HolSpielPhysik()) return false;
    dKoerperRadius = k->GibRadius();
    const CQPunkt& z = zentrum->GibPosition();
    // The centre's movement since the last call must be taken before ptZentrum is overwritten; it
    // carries the ellipse points along with a moving centre.
    const double dx = z.x - ptZentrum.x;
    const double dy = z.y - ptZentrum.y;
    ptZentrum.Setze(z.x, z.y);
    ptKoerper.Setze(k->GibPosition().x, k->GibPosition().y);
    dAbstand = ptZentrum.Abstand(ptKoerper);
    dPeilung = WinkelNorm(ptZentrum.Winkel(ptKoerper));
    for (CQPunkt* p : {&ptEllipsenMitte, &ptBrennPunkt, &ptBrennPunkt2, &ptGleichZug}) p->Verschiebe(dx, dy);
    // Any other flag only moves ptKoerper ahead by the body's speed along its direction;
    // statistics, range and sense stay untouched.
    if (flag != 1) {
        VerschiebePolar(ptKoerper, k->GibRichtung(), k->GibGeschwindigkeit());
        ptGleichZug.Setze(ptKoerper.x, ptKoerper.y);
        return false;
    }
    const double mk = k->GibWirksameMasse();
    const double q = mk > 0.0 ? zentrum->GibWirksameMasse() / mk : 0.0;
    ptGleichZug.Setze(ptKoerper.x, ptKoerper.y);
    dGleichZugAbstand = 0.0;
    if (mk > 0.0 && q > kGleichZugAb) {
        // distance / (1 + sqrt q): the same as (1 - sqrt q) / (1 - q), finite for any q.
        dGleichZugAbstand = dAbstand / (1.0 + std::sqrt(q));
        // Measured from the body toward the centre. With q = 4 and a distance of 90 the point lies
        // 30 from the body: 60 is twice as far from four times the mass.
        VerschiebePolar(ptGleichZug, ptKoerper.Winkel(ptZentrum), dGleichZugAbstand);
    }
    const CQElemente* el = area->HolElemente();
    // Stays 0 without elements or for a centre of another type, so that any positive distance
    // counts as out of range.
    double bereich = 0.0;
    const double r = std::max(zentrum->GibRadius(), 15.0);
    if (el && zentrum->GibTypus() == CQMobGeo::TypPlanet)
        bereich = 2.0 * el->GibNrmPlaGa() * r;
    else if (el && IstGrvZentrumTyp(zentrum->GibTypus()))
        bereich = r * el->GibNrmGrvGa();
    if (dAbstand > bereich) {
        // The distance and flags are set here because Neustart leaves the flags as they are.
        dAbstand = 0.0;
        bImBereich = 0;
        bJahresPruefung = 0;
        Neustart();
        return false;
    }
    bImBereich = 1;
    // The sense is checked at the start and again after each completed year, not on every step.
    if (bJahresPruefung) {
        const bool sinn = UmlaufRichtung(ptZentrum, zentrum->GibGeschwindigkeit(), zentrum->GibRichtung(), ptKoerper,
                                         k->GibGeschwindigkeit(), k->GibRichtung());
        if ((sinn ? 1 : 0) != bSinn) {
            // The new sense is stored and the check left pending, so the next step compares
            // against it and counting resumes if it holds.
            bSinn = sinn ? 1 : 0;
            bImBereich = 0;
            bJahresPruefung = 1;
            Neustart();
            return false;
        }
        if (CQXploCo* xplo = area->HolXploCo()) xplo->KometenSchweif(k, 1.0, dPeilung);
        bJahresPruefung = 0;
    }
    ZaehleJahreszeiten();
    return true;
}

void CQTxGeoSys::ZaehleJahreszeiten() {
    CQAreaGrv* k = GibKoerper();
    if (!k) return;
    if (lProben >= 0) {
        if (lJahre >= 2) {
            dAbstandSumme = dMittel;
            // Freezes the mean after two years. Minimum and maximum stop moving as well, which is
            // what lets later distances fall outside them as extremes.
            lProben = -1;
        } else {
            lProben = Plus32(lProben, 1);
            dAbstandSumme += dAbstand;
            dMittel = dAbstandSumme / lProben;
            dMinimum = std::min(dMinimum, dAbstand);
            dMaximum = std::max(dMaximum, dAbstand);
            if (dAbstandSumme > kSummeGrenze) {
                dAbstandSumme = dMittel;
                // The mean carries on unbroken, but all earlier samples together now weigh as much
                // as one.
                lProben = 1;
            }
        }
    }
    if (std::fabs(dJahresAnfang - kKeinJahresAnfang) < 0.000001) {
        dJahresAnfang = dPeilung;
        dUeberstrichen = 0.0;
        lJahre = 0;
    } else {
        // Measures from the bearing reached so far, start plus or minus the swept angle, in the
        // direction of the orbit.
        double schritt = bSinn == 1 ? WinkelDiff(dPeilung, dJahresAnfang + dUeberstrichen)
                                    : WinkelDiff(dJahresAnfang - dUeberstrichen, dPeilung);
        // A step this close to a full turn is taken as no movement; otherwise it would add almost
        // a whole year at once.
        if (std::fabs(schritt - kZweiPi) < 0.001) schritt = 0.0;
        dUeberstrichen += schritt;
        if (std::fabs(dUeberstrichen) > kZweiPi) {
            lJahre = lJahre == 4294967295u ? 1u : lJahre + 1;
            // Keeps the remainder for the next year: 6.2 swept plus a step of 0.2 closes a year
            // and leaves about 0.117.
            dUeberstrichen += dUeberstrichen > 0.0 ? -kZweiPi : kZweiPi;
            if (lJahre >= 3) {
                // The latest year weighs half: a mean of 200 and a count of 300 give 250. The sum
                // is formed in 64 bits so it cannot overflow.
                for (int32_t i = 0; i < ZAnzahl; ++i)
                    aMittel[i] = static_cast<uint32_t>((static_cast<uint64_t>(aZaehler[i]) + aMittel[i]) / 2);
            } else if (lJahre == 2) {
                for (int32_t i = 0; i < ZAnzahl; ++i) aMittel[i] = aZaehler[i];
                aMittel[ZExtremSommer] = aMittel[ZExtremWinter] = 0;
            }
            for (uint32_t& z : aZaehler) z = 0;
            bJahresPruefung = 1;
        }
    }
    if (k->GibTypus() != CQMobGeo::TypPlanet) return;
    // Seasons follow from the distance alone. With minimum 80, mean 100 and maximum 140, a
    // distance of 85 is summer, 130 is winter, and 95 or 110 is a transition.
    const double r = dAbstand, m = dMittel, lo = dMinimum, hi = dMaximum;
    bool uebergang = false;
    if (r < m) {
        const double x = m - lo > 0.0 ? (r - lo) / (m - lo) : 0.0;
        // Only possible once the minimum is frozen, because until then it is lowered to the
        // current distance first.
        if (x < 0.0) {
            ++aZaehler[ZExtremSommer];
            lJahreszeit = Sommer;
        } else if (x < 0.5) {
            lJahreszeit = Sommer;
        } else {
            uebergang = true;
        }
    } else {
        const double y = hi - m > 0.0 ? (r - m) / (hi - m) : 0.0;
        if (y > 1.0) {
            ++aZaehler[ZExtremWinter];
            lJahreszeit = Winter;
        } else if (y > 0.5) {
            lJahreszeit = Winter;
        } else {
            uebergang = true;
        }
    }
    if (uebergang) {
        // Both transitions cover the same distances, so the season before decides: summer turns to
        // autumn, winter to spring, and either one then stays until an outer band is reached.
        if (lJahreszeit == Sommer) lJahreszeit = Herbst;
        else if (lJahreszeit == Winter) lJahreszeit = Fruehling;
    }
    switch (lJahreszeit) {
        case Sommer: ++aZaehler[ZSommer]; break;
        case Herbst: ++aZaehler[ZHerbst]; break;
        case Winter: ++aZaehler[ZWinter]; break;
        case Fruehling: ++aZaehler[ZFruehling]; break;
        default: break;
    }
}

void CQTxGeoSys::BerechneBahnEllipse(const CQPunkt& zentrum) {
    CQAreaGrv* k = GibKoerper();
    const CQMark* mark = k ? k->GibMark() : nullptr;
    CQTxGeoSpr* spur = k ? k->GibGeoSpur() : nullptr;
    // An existing depot means the ellipse is fixed.
    if (!mark || !spur || pBahn) return;
    CQTamerixArea* area = k->HolArea();
    // Set once per observation. With w = 120, a speed of 0.25 * c gives 240, 0.05 * c gives 60,
    // and anything above 0.5 * c gives 120.
    if (lKonstruktionen == 0 && area) {
        const double v = k->GibGeschwindigkeit();
        const double c = area->GibC();
        const double w = std::max(120, mark->lSpurSchritt);
        // Without a speed of light the limit is w, as beyond half of it.
        if (!(c > 0.0) || v > 0.5 * c)
            lKonstruktionsGrenze = ZuInt32(w);
        else if (v > 0.1 * c)
            lKonstruktionsGrenze = ZuInt32(0.5 * c / v * w);
        else
            lKonstruktionsGrenze = ZuInt32(w * (1.0 - v / (0.1 * c)));
    }
    if (std::fabs(dUeberstrichen) > kPi || lKonstruktionen > Plus32(lKonstruktionsGrenze, kKonstruktionen)) {
        bEllipseFest = 1;
        dJahresAnfang = dAchse;
        lJahre = 0;
        // Created before the construction below, so that this same call can fill it; later calls
        // return at the top.
        pBahn = new CQTxPkDepot(mark->lWoherPunkte, CQMobGeo::ArtGrv, CQMobGeo::TypAsteroid,
                                area ? area->HolWelt() : nullptr);
        // An ellipse fixed early by the half turn gets the same count as one fixed by the limit.
        lKonstruktionen = kKonstruktionen;
    }
    bEllipseGueltig = spur->KonstruiereBahn(zentrum, &ptEllipsenMitte, &dA, &dB, &ptBrennPunkt2, &dC, &dE, &dAchse,
                                            bGlaetten)
                          ? 1
                          : 0;
    if (bEllipseGueltig) {
        lKonstruktionen = Plus32(lKonstruktionen, 1);
        ptBrennPunkt.Setze(zentrum.x, zentrum.y);
        // dAchse points to the aphelion, so half a turn is added to get the periapsis. Passing the
        // focus as offset too leaves points relative to the centre.
        if (pBahn) BerechneBahnPunkte(ptBrennPunkt, dA, dB, dC, dAchse + kPi, kBahnPunkte, pBahn, &ptBrennPunkt);
    } else {
        ptBrennPunkt.Null();
    }
}

// Uses the ellipse's polar form around a focus. For a = 5, b = 4, c = 3, e is 0.6 and l is 3.2, so
// r runs from 2 at the periapsis to 8 opposite it.
void BerechneBahnPunkte(const CQPunkt& f, double a, double b, double c, double w, int32_t n, CQTxPkDepot* depot,
                        const CQPunkt* versatz) {
    if (!depot || n <= 0 || !(a != 0.0)) return;
    const double e = c / a;
    const double l = b * b / a;
    CQPunkt p;
    for (int32_t i = 0; i < n; ++i) {
        // Divides by n, not n - 1, so the last point does not repeat the first; 90 points lie 4
        // degrees apart.
        const double t = kZweiPi * i / n;
        const double r = l / (1.0 + e * std::cos(t));
        p.Setze(f.x, f.y);
        VerschiebePolar(p, t + w, r);
        if (versatz) p.Setze(p.x - versatz->x, p.y - versatz->y);
        depot->AddKopieEnde(p);
    }
}

CQString CQTxGeoSys::GibBeobachtungsText() const {
    CQString text;
    text.Format("BahnRadius(%0.0f'%0.0f)", dMittel, dAbstand);
    CQString zeile;
    auto haenge = [&](const char* name, uint32_t mittel, uint32_t jetzt) {
        zeile.Format("\n%s::(%d'%d)", name, static_cast<int32_t>(mittel), static_cast<int32_t>(jetzt));
        text = CQString(text.GibText() + zeile.GibText());
    };
    // Years 0 and 1 show as 1/3 and 2/3 and year 2 as 3/3; seasons with mean and current count
    // appear from year 3 on.
    if (lJahre <= 1) {
        zeile.Format("\n%s(%d/3)", "Wetter- und Bahnbeobachtung", static_cast<int32_t>(lJahre + 1));
    } else if (lJahre == 2) {
        zeile.Format("\n%s(%d/3)", "Wetterbeobachtung", 3);
    } else {
        switch (lJahreszeit) {
            case Sommer:
                haenge("Sommer", aMittel[ZSommer], aZaehler[ZSommer]);
                if (aMittel[ZExtremSommer] != 0) haenge("Extrem", aMittel[ZExtremSommer], aZaehler[ZExtremSommer]);
                return text;
            case Herbst: haenge("Herbst", aMittel[ZHerbst], aZaehler[ZHerbst]); return text;
            case Winter:
                haenge("Winter", aMittel[ZWinter], aZaehler[ZWinter]);
                if (aMittel[ZExtremWinter] != 0) haenge("Extrem", aMittel[ZExtremWinter], aZaehler[ZExtremWinter]);
                return text;
            // The hex escape ends before the h, which is no hex digit; byte FC is the u umlaut in
            // Latin-1.
            case Fruehling: haenge("Fr\xFChling", aMittel[ZFruehling], aZaehler[ZFruehling]); return text;
            // The escaped question marks keep the sequence from being read as a trigraph.
            default: zeile = CQString("\n-?\?\?-::-?\?\?-"); break;
        }
    }
    return CQString(text.GibText() + zeile.GibText());
}
