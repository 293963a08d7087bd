/*
 * Recomputes one bearing measurement between two objects that are looked up by id in the registry.
 * LandeDaten resolves the ids, sets the latches, then derives geometry, relative motion, pull,
 * track type and thrust comparison in that order, since each step reads members filled by the ones
 * before. Results stay in the object's fields, and some of them feed the next call. LandeSchritt
 * runs last and turns the same fields into surface values and a landing verdict once the landing
 * latch is set. The display texts are built in the same pass, but the numbers are computed whether
 * or not texts are wanted.
 */
#include "physics/CQPeilMess.h"

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSpielPhysik.h"

namespace {

constexpr double kGrad = 57.29577951308232;
constexpr double kWeitWeg = 4800.0;
constexpr double kLandeZug = 0.003;
const double kWurzelZwei = std::sqrt(2.0);

// a and b strictly within d of each other.
bool Nahe(double a, double b, double d) { return a + d > b && b > a - d; }

// Folds an angle between 0 and 2 pi into the signed range around zero, so that fabs gives the true
// deviation: 3 pi/2 becomes -pi/2, while pi itself stays.
double Verkleinert(double winkel) { return winkel > kPi ? winkel - kZweiPi : winkel; }

// The world's unlock threshold of stage 4 is 4 or more.
bool IstLatchStufe(const CQMobile* o1) {
    const CQTamerixWelt* welt = o1->HolWelt();
    return welt && welt->GibStufenSchwelle(4) >= 4;
}

}  // namespace

CQPeilMess::CQPeilMess() { KlassenName = "CQPeilMess"; }

// Delegates to the default constructor so that KlassenName is set here too.
CQPeilMess::CQPeilMess(uint32_t id1, int32_t art1, uint32_t id2, int32_t art2) : CQPeilMess() {
    lId1 = id1;
    lArt1 = art1;
    lId2 = id2;
    lArt2 = art2;
}

bool CQPeilMess::LandeDaten(CQTamerixAreaObj* objekte) {
    // Cleared before the early return, so even a call that does nothing resets it.
    bGezeigt = 0;
    if (!objekte || lId1 == 0 || lId2 == 0) return false;

    CQMobile* o1 = objekte->FindeNr(lId1);
    CQMobile* o2 = nullptr;
    CQMobile* m1 = nullptr;
    bool gueltig = o1 != nullptr;
    switch (lArt1) {
    case CQMobGeo::ArtGrv:
        m1 = o1;
        break;
    case CQMobGeo::ArtMbl:
        m1 = o1;
        o2 = objekte->FindeNr(lId2);
        if (o1 && o2) {
            const bool fahrzeug = o1->GibArt() == CQMobGeo::ArtMbl;
            const bool stufe = fahrzeug && IstLatchStufe(o1);
            const double abstand = o2->GibPosition().Abstand(o1->GibPosition());
            // A latch: nothing in this function sets it back, so one frame beyond the distance is
            // enough.
            if (stufe && !bWeitWeg && abstand > kWeitWeg) bWeitWeg = 1;
            dAnflugRadius = 0.0;
            if (fahrzeug && o2->GibArt() == CQMobGeo::ArtGrv)
                dAnflugRadius = o2->GibTypus() == CQMobGeo::TypAsteroid ? 960.0 : 1920.0;
            // dGravA still holds the value of the previous call here, as this call computes it
            // further down. On a first call it is 0, and only the approach radius can set the
            // latch.
            if (stufe && !bLandung && (dAnflugRadius > abstand || dGravA > kLandeZug)) bLandung = 1;
        }
        break;
    case CQMobGeo::ArtBoj:
        break;
    default:
        gueltig = false;
    }
    bool info = false;
    if (m1 && m1->GibMark()) {
        const CQMark* mark = m1->GibMark();
        info = mark->IstInfoKurz() || mark->IstInfoLang() || mark->IstInfoText3() ||
               mark->IstInfoText4() || mark->IstInfoText5();
    }
    // For the kinds that did not look up the partner above. Kind ArtBoj leaves m1 or m2 null, so
    // direction, speed and mass of that side stay 0 below.
    if (!o2) o2 = objekte->FindeNr(lId2);
    CQMobile* m2 = nullptr;
    if (lArt2 == CQMobGeo::ArtGrv || lArt2 == CQMobGeo::ArtMbl)
        m2 = o2;
    else if (lArt2 != CQMobGeo::ArtBoj)
        gueltig = false;
    if (!gueltig || !o1 || !o2) {
        // Zeroing the ids makes every later call stop at the first test until new ids are set.
        lId1 = lId2 = 0;
        return false;
    }

    lZaehler = Plus32(lZaehler, 1);
    CQTamerixArea* area = objekte->HolArea();
    const CQSpielPhysik* physik = area ? area->HolSpielPhysik() : nullptr;
    // Counts as success, although the measured values keep their state from the last full call.
    if (!physik) return true;
    const double g = physik->dG;
    // The first object's own area supplies GibC and the speed texts; the registry's area is the
    // fallback.
    CQTamerixArea* feld = o1->HolArea() ? o1->HolArea() : area;
    const double c = feld->GibC();

    ptVon.Setze(o1->GibPosition());
    ptNach.Setze(o2->GibPosition());
    dRichtung1 = dRichtung2 = dVg1 = dVg2 = dMasse1 = dMasse2 = 0.0;
    if (m1) {
        dRichtung1 = m1->GibRichtung();
        dVg1 = m1->GibGeschwindigkeit();
        dMasse1 = m1->GibGesamtMasse();
    }
    if (m2) {
        dRichtung2 = m2->GibRichtung();
        dVg2 = m2->GibGeschwindigkeit();
        dMasse2 = m2->GibGesamtMasse();
    }

    const double dx = ptNach.X() - ptVon.X();
    const double dy = ptNach.Y() - ptVon.Y();
    dDistanz = std::hypot(std::fabs(dx), std::fabs(dy));
    dPeilung = WinkelNorm(ptVon.Winkel(ptNach));

    lStriche = dDistanz > 10.0 * c ? ZuInt32(dDistanz / 50.0) : 0;

    ptMarke.Setze(ptVon);
    // Places the marker halfway to the partner but at most 180 along the line: distance 300 gives
    // 150, distance 500 gives 180. Both branches meet at 360, so the marker does not jump.
    VerschiebePolar(ptMarke, dPeilung, dDistanz > 360.0 ? 180.0 : dDistanz * 0.5);
    ptMarke2.Setze(ptMarke);
    VerschiebePolar(ptMarke2, dPeilung, 14.0);

    // Velocity of object 2 as seen from object 1, from speed and direction of each.
    const double vx = CosExakt(dRichtung2) * dVg2 - CosExakt(dRichtung1) * dVg1;
    const double vy = SinExakt(dRichtung2) * dVg2 - SinExakt(dRichtung1) * dVg1;
    dScherVg = std::hypot(std::fabs(vx), std::fabs(vy));
    dScherRi = std::atan2(vy, vx);
    if (dScherRi < 0.0) dScherRi += kZweiPi;
    dScherRi = WinkelNorm(dScherRi);

    dRichtung1Grad = m1 ? dRichtung1 * kGrad : 0.0;

    // Two objects on one point pull with no finite force: counted as none.
    dGravKraft = dGravA = dUmlaufVg = 0.0;
    lLaufZeit = 0;
    if (dMasse1 > 0.0 && dMasse2 > 0.0 && dDistanz > 0.0) {
        dGravKraft = dMasse2 * dMasse1 * g / (dDistanz * dDistanz);
        // The acceleration of object 1 towards object 2. The circular speed below likewise uses
        // the partner's mass alone.
        dGravA = dGravKraft / dMasse1;
        dUmlaufVg = std::sqrt(dMasse2 * g / dDistanz);
        lLaufZeit = dUmlaufVg > 0.0 ? ZuInt32(2.0 * dDistanz * kPi / dUmlaufVg) : 0;
    }

    // Deviation of the relative velocity from the two perpendiculars to the bearing. The nearer
    // perpendicular wins; its cosine gives the transverse speed and its sine the closing speed,
    // with the signs flipped on the other side so both cases agree.
    const double a = Verkleinert(WinkelDiff(dScherRi, dPeilung + kPi / 2.0));
    const double b = Verkleinert(WinkelDiff(dScherRi, dPeilung - kPi / 2.0));
    if (std::fabs(b) > std::fabs(a)) {
        dAbweichung = a;
        dSeite = -kPi / 4.0;
        dQuerVg = CosExakt(a) * dScherVg;
        dNahVg = SinExakt(a) * dScherVg;
    } else {
        dAbweichung = b;
        dSeite = kPi / 4.0;
        dQuerVg = -CosExakt(b) * dScherVg;
        dNahVg = -SinExakt(b) * dScherVg;
    }

    bDirektAnflug = 0;
    lFlugZeit = 0;
    // Guards the two divisions by dNahVg; without a noticeable approach the flight time stays 0.
    if (dNahVg > 0.001) {
        lFlugZeit = ZuInt32(dDistanz / dNahVg);
        const double q = (c / 100.0) / dDistanz;
        // Direct when the transverse speed lies within a window that narrows with distance, or is
        // under a tenth of the closing speed, such as 0.09 against 1.0.
        if ((-q < dQuerVg && dQuerVg < q) || std::fabs(dQuerVg / dNahVg) < 0.1) bDirektAnflug = 1;
    }

    sMarke.Format("<< E= %0.1f >>", dDistanz);

    const double v = dScherVg;
    const double vc = dUmlaufVg;
    // Escape speed at this distance, root two times the circular speed.
    const double ve = vc * kWurzelZwei;
    const char* name = "";
    // The order decides, because the tolerances are absolute and overlap. With vc 0.5, ve is about
    // 0.707, and v 0.7 fits both the parabola and the first ellipse window; the parabola is tested
    // first. With vc 1.0 and a deviation of 0.05, v 1.2 gives Ellipse1, v 0.5 Ellipse2 and v 1.6
    // Hyperbel.
    if (bDirektAnflug) {
        lBahnTyp = 6;
        name = "DirektAnflug";
    } else if (vc <= 0.0) {
        lBahnTyp = 0;
    } else if (Nahe(v, vc, 0.05) && Nahe(dAbweichung, 0.0, 0.025)) {
        lBahnTyp = 1;
        name = "Kreis";
    } else if (Nahe(v, ve, 0.05)) {
        lBahnTyp = 4;
        name = "Parabel";
    } else if (Nahe(v, vc, 0.25) && Nahe(dAbweichung, 0.0, 0.1)) {
        lBahnTyp = 2;
        name = "Ellipse1";
    } else if (ve > v) {
        lBahnTyp = 3;
        name = "Ellipse2";
    } else {
        lBahnTyp = 5;
        name = "Hyperbel";
    }
    sBahnName = name;

    const char* vergleich = ":";
    dSchubA = dGleichRadius = 0.0;
    auto* fahrzeug = m1 && m1->GibArt() == CQMobGeo::ArtMbl ? dynamic_cast<CQAreaMbl*>(m1) : nullptr;
    if (fahrzeug && fahrzeug->GibTreibWerk()) {
        dSchubA = fahrzeug->GibTreibWerk()->GibSchub() / dMasse1;
        // Distance at which the pull of both masses together equals the thrust acceleration, from
        // M * g / r^2 = a solved for r. Negligible thrust gives 0 and avoids the division.
        dGleichRadius = dSchubA > 0.0001 ? std::sqrt((dMasse1 + dMasse2) * g / dSchubA) : 0.0;
        // A radius inside 1.15 times the first object's own radius is dropped: with radius 100,
        // anything below 115 becomes 0.
        if (o1->GibRadius() * 1.15 > dGleichRadius) dGleichRadius = 0.0;
        vergleich = dGravA > dSchubA ? ">" : "<";
    }

    const CQPeilMessung* manager = dynamic_cast<const CQPeilMessung*>(objekte->HolPeilMessung());
    // A missing manager counts as no open window, so then the mark's info switches alone decide.
    const bool texte = !(manager && manager->IstFenster()) && info;
    if (texte) {
        if (sBahnName.CompareNoCase(CQString("DirektAnflug")) == 0)
            sBahnTyp.Format("BahnTyp:\n%s", sBahnName.CStr());
        else
            sBahnTyp.Format("BahnTyp:\n(%0.3f):%d:(%0.3f)\n%s", dUmlaufVg, lLaufZeit / 25,
                            dUmlaufVg * 25.0 * kWurzelZwei, sBahnName.CStr());
        // The times are divided as integers, so a flight time of 60 shows as 2s.
        sPeilung.Format("Peilung:\n%0.1f\xB0{%0.1f}:%ds:\n%0.1f\xB0(%0.2f)%0.3f\xB0\nG=%s%s%s\n%s",
                        dPeilung * kGrad, dDistanz, lFlugZeit / 25, dScherRi * kGrad,
                        dScherVg / c * 100.0, dAbweichung * kGrad, feld->VgText(dGravA, 5).CStr(),
                        vergleich, feld->VgText(dSchubA, 5).CStr(), sBahnTyp.CStr());
    } else {
        sPeilung.Empty();
        sBahnTyp.Empty();
    }

    // Must come last: it reads the distance, masses, pull and thrust computed above.
    LandeSchritt(objekte, o1, o2, m1, m2, info, texte);
    return true;
}

void CQPeilMess::LandeSchritt(CQTamerixAreaObj* objekte, CQMobile* o1, CQMobile* o2,
                              CQMobile* m1, CQMobile* m2, bool /*info*/, bool texte) {
    // The target point follows the partner as soon as the latch is set, even when the next test
    // ends the step.
    if (bLandung != 1) return;
    ptZiel.Setze(ptNach);
    dLandeVg = dLandeRi = dRueckPeilung = dOberflGravA = 0.0;
    const bool nahKoerper = o2->GibTypus() == CQMobGeo::TypAsteroid || o2->GibTypus() == CQMobGeo::TypPlanet;
    if (!(dGravA > kLandeZug || (nahKoerper && dAnflugRadius > dDistanz))) return;

    CQTamerixArea* area = objekte->HolArea();
    const double g = area->HolSpielPhysik()->dG;
    // Contact distance is the sum of both radii while object 1 is not landed. Otherwise the actual
    // distance is used, which makes dHoehe 0.
    const double rc = m1 && m1->GibGelandetAuf() == 0 ? o2->GibRadiusRel() + o1->GibRadiusRel() : dDistanz;
    dRueckPeilung = WinkelNorm(ptNach.Winkel(ptVon));
    // Without contact distance or own mass there is no surface pull.
    const bool messbar = rc > 0.0 && dMasse1 > 0.0;
    dOberflGravA = messbar ? dMasse1 * dMasse2 * g / (rc * rc) / dMasse1 : 0.0;
    // Surface speed from the spin at distance rc; its sign selects the tangent direction below.
    const double w = o2->GibDrehDx() * rc;
    const double vc = messbar ? std::sqrt(dMasse2 * g / rc) : 0.0;
    const double ve = messbar ? std::sqrt(2.0 * dMasse2 * g / rc) : 0.0;

    const double theta = WinkelNorm(w < 0.0 ? dRueckPeilung - kPi / 2.0 : dRueckPeilung + kPi / 2.0);
    double vx = CosExakt(theta) * std::fabs(w);
    double vy = SinExakt(theta) * std::fabs(w);
    // The body's own motion is added, so the landing speed is that of the surface point and not
    // just of its rotation.
    if (m2) {
        vx += m2->GibGeschwX();
        vy += m2->GibGeschwY();
    }
    dLandeVg = std::hypot(vx, vy);
    dLandeRi = std::atan2(vy, vx);
    if (dLandeRi < 0.0) dLandeRi += kZweiPi;
    dLandeRi = WinkelNorm(dLandeRi);
    // The sign carries the spin direction out of the step; the text shows the magnitude.
    if (w < 0.0) dLandeVg = -dLandeVg;

    dHoehe = dDistanz - rc;

    if (!texte) {
        sLandeDaten.Empty();
        return;
    }
    const CQTamerixArea* feld = o1->HolArea() ? o1->HolArea() : area;
    const double schub = dSchubA;
    const double zug = dOberflGravA;
    // Without spin k is infinite (and NaN without pull as well): the last row.
    const double k = 0.7 * zug * vc / std::fabs(w);
    const char* urteil;
    if (schub > zug)
        urteil = "Landung+Start: OK!\n(A=%s > G=%s)";
    else if (schub > k)
        urteil = "Landung+Start: M\xF6glich!\n(A=%s <= G=%s)";
    else if (schub / k > 0.25)
        urteil = "Landung+Start: Schwierig bis unm\xF6glich!\n(A=%s <= G=%s)";
    else
        urteil = "Landung+Start: Unm\xF6glich!\n(A=%s <= G=%s)";
    CQString verdikt;
    verdikt.Format(urteil, feld->VgText(schub, 5).CStr(), feld->VgText(zug, 5).CStr());
    sLandeDaten.Format("LandeDaten:\nLvg(%s):Lab(%0.1f)\nUvg(%s):Fvg(%s)\n%s",
                       feld->VgText(std::fabs(dLandeVg), 3).CStr(), dHoehe > 0.0 ? dHoehe : 0.0,
                       feld->VgText(vc, 3).CStr(), feld->VgText(ve, 3).CStr(), verdikt.CStr());
}
