// The steps of the orbit tasks: the central frame, the classification, the
// correction of a bound orbit and the approach onto a new one.
#include "tasks/CQAfgb_Umlauf.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"
#include "tasks/AfgbMobil.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"

namespace {

// Every drawing call here uses this plane and layer, so all orbit aids lie together.
constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 10001;
// The burn length handed to AfgbSchub for an unmetered burn; Brenndauer caps the computed ones at
// the same 1000.
constexpr int32_t kVollerSchub = 1000;
constexpr double kDrehFaktor = 4.0;
// Heading offsets of the approach: 0.167 π, 0.333 π, π / 1000.
constexpr double kQ6 = 0.5246459731494955;
constexpr double kQ3 = 1.046150353645401;
constexpr double kA0 = kPi / 1000.0;

// Heading offsets in radians for one stage. The steering adds them to the tangent or flight
// direction when speeding up and takes them off the reversed direction when braking.
struct Versatz {
    double a1, a2, a3, b, c;
};
// Indexed by the stage 0 to 5 that Ausfuhren derives from the distance; a new stage needs a row
// here.
constexpr Versatz kVersatz[6] = {
    {kQ3, kQ3, kQ3, kQ3, kQ3},
    {kPi / 16.0, kPi / 8.0, kPi / 4.0, kQ6, kQ3},
    {kPi / 8.0, kQ6, kQ3, kPi / 4.0, kQ3},
    {kQ6, kPi / 4.0, kQ3, kQ3, kQ3},
    {kPi / 4.0, kQ3, kQ3, kQ3, kQ3},
    {kQ3, kQ3, kQ3, kQ3, kQ3},
};

// The value at q on the line through (q0, v0) and (q1, v1).
double Linear(double q, double q0, double v0, double q1, double v1) {
    // Not clamped: q outside q0..q1 extends the line. Linear(1.0, 0.5, 0.04, 1.5, 0.4) gives 0.04
    // + 0.36 * 0.5 = 0.22. q0 and q1 must differ, or it divides by 0.
    return v0 + (v1 - v0) * (q - q0) / (q1 - q0);
}

// A missing forecast counts as 0 points, so callers need only one test for missing and empty.
int32_t Punkte(const CQPkListe* l) { return l && l->pListe ? static_cast<int32_t>(l->pListe->size()) : 0; }

bool GebundeneKlasse(const CQString& t) {
    // "Ellipse4" is left out: the approach does not end on it, while KtrlUmlaufBahn can still take
    // it as a starting class.
    return "Kreis" == t || "Ellipse1" == t || "Ellipse2" == t || "Ellipse3" == t;
}

// Burn lengths are whole frames; the real is clamped before the cut.
int32_t Brenndauer(double n) { return ZuInt32(std::clamp(n, 0.0, 1000.0)); }

CQZeichnen* Zeichnen(const CQMobile& m) {
    CQTamerixWelt* welt = m.HolWelt();
    return welt ? welt->GibZeichnen() : nullptr;
}

// Thrust helps when the heading lies in the cone about the nose (the tail).
bool SektorVorn(const CQAreaMbl& m, double winkel) { return AfgbSektorVorn(m, WinkelNorm(winkel), true); }
bool SektorHinten(const CQAreaMbl& m, double winkel) { return AfgbSektorHinten(m, WinkelNorm(winkel), true); }

// Normalises the heading, so callers may pass plain sums such as theta + pi.
void Dreh(CQAreaMbl& m, double ziel, double faktor) { m.DreheZu(false, WinkelNorm(ziel), faktor, true); }

}  // namespace

// --- shared preparation ---

bool CQAfgbUmlauf::Vorbereiten(CQAreaMbl& m, UmlaufLage& lage) {
    // Fills lage and Bahn for one step. False means there is nothing to steer by: no celestial
    // centre, no physics, no gravity or no matching forecasts. lage may then be half filled and
    // must not be used, so both tasks leave the step at once.
    CQAufgaben* liste = m.GibAufgaben();
    liste->SetzeLaeuft(Art);
    // The flag falls on the first step of a run; BahnErreichtEnde raises it again and sets the
    // counter back to 0 for the next run.
    if (BahnSchritte == 0) m.SetzeInUmlaufBahn(false);
    // Starts over at the top instead of overflowing. After the increase the value 1 marks the
    // first step, which the code below and the approach both test.
    BahnSchritte = BahnSchritte == INT_MAX ? 0 : BahnSchritte + 1;
    if (ZentralName.GetLength() > 0) {
        if (const CQTamerixAreaObj* reg = AfgbRegistry(&m))
            if (const CQMobile* o = reg->FindeObjekt(ZentralName)) ZentralId = static_cast<int32_t>(o->GibId());
        // The name serves for one lookup only; from then on the id counts. If nothing was found,
        // ZentralId keeps its former value.
        ZentralName.Empty();
    }
    ZentralObjekt = AfgbFinde(&m, ZentralId);
    // Celestial bodies only; a craft is no centre.
    if (ZentralObjekt && ZentralObjekt->GibArt() != CQMobGeo::ArtGrv) ZentralObjekt = nullptr;
    CQTamerixArea* area = m.HolArea();
    const CQSpielPhysik* physik = area ? area->HolSpielPhysik() : nullptr;
    if (!ZentralObjekt || !physik) return false;
    CQMobile& c = *ZentralObjekt;
    lage.zentrum = &c;
    lage.gm = physik->dG * c.GibMasse();
    // A massless centre holds no orbit; it would divide by 0 below.
    if (!(lage.gm > 0.0)) return false;
    if (BahnSchritte == 1) {
        // The lowest allowed orbit radius, from the sizes of both bodies. If the wanted speed asks
        // for a tighter orbit, the speed itself is lowered for the whole run: with gm 600, speed 4
        // gives radius 37.5; for a floor of 150 it becomes sqrt(600 / 150) = 2.
        const double boden = 1.5 * c.GibRadius() + 4.5 * m.GibRadius();
        if (boden > 0.0 && lage.gm / (BahnGeschw * BahnGeschw) < boden) BahnGeschw = std::sqrt(lage.gm / boden);
    }
    // The radius at which a circular orbit has exactly the speed BahnGeschw, from v * v = gm / r.
    // BahnGeschw must be above 0, which both callers check first.
    lage.r0 = lage.gm / (BahnGeschw * BahnGeschw);

    const double grenze = area->GibMaxVg();
    const CQPunkt rel(m.GibPosition().x - c.GibPosition().x, m.GibPosition().y - c.GibPosition().y);
    double vRel = 0.0, richtung = 0.0;
    // Adding the centre's velocity turned by half a circle subtracts it, which leaves the craft's
    // motion as seen from the centre.
    CQSpielPhysik::PolarVektorSumme(m.GibGeschwindigkeit(), m.GibRichtung(), c.GibGeschwindigkeit(),
                                    WinkelNorm(c.GibRichtung() + kPi), grenze, &vRel, &richtung);

    // Both forecasts, of one length, made relative point by point.
    const CQTxGeoSpr* spurM = m.GibGeoSpur();
    const CQTxGeoSpr* spurC = c.GibGeoSpur();
    const CQTxPkDepot* bahnM = spurM ? spurM->GibWohin() : nullptr;
    const CQTxPkDepot* bahnC = spurC ? spurC->GibWohin() : nullptr;
    const int32_t n = Punkte(bahnM);
    // The points are paired by index, so lists of different length cannot be made relative and the
    // step is given up.
    if (n <= 0 || Punkte(bahnC) != n) return false;
    Bahn.resize(static_cast<std::size_t>(n));
    CQZeichnen* z = Zeichnen(m);
    const CQPunkt& hier = c.GibPosition();
    for (int32_t i = 0; i < n; ++i) {
        const CQPunkt& pm = *(*bahnM->pListe)[static_cast<std::size_t>(i)];
        const CQPunkt& pc = *(*bahnC->pListe)[static_cast<std::size_t>(i)];
        UmlaufPunkt& u = Bahn[static_cast<std::size_t>(i)];
        // Subtracting the centre's forecast at the same index puts the centre at the origin for
        // the whole path, even while it moves. SucheKreuzung relies on this.
        u.x = pm.x - pc.x;
        u.y = pm.y - pc.y;
        CQSpielPhysik::PolarVektorSumme(pm.GibGeschwindigkeit(), pm.GibRichtung(), pc.GibGeschwindigkeit(),
                                        WinkelNorm(pc.GibRichtung() + kPi), grenze, &u.v, nullptr);
        // The relative path is drawn around the centre's present place, which shows the shape of
        // the orbit and not the track across the area.
        if (z) {
            z->Kreis(z->PixelFlag(), kEbene, kLayer, 0, area->FeldZuBildKopie(CQPunkt(hier.x + u.x, hier.y + u.y)),
                     3.0, 242, 242, 127);
            z->Kreis(z->PixelFlag(), kEbene, kLayer, 0, area->FeldZuBildKopie(CQPunkt(pc.x, pc.y)), 2.0, 193,
                     193, 127);
        }
    }

    const CQPunkt null;
    lage.vRel = vRel;
    lage.richtung = richtung;
    lage.d = std::hypot(rel.x, rel.y);
    lage.peilung = rel.Winkel(null);
    lage.winkel = 0.0;
    lage.gegenSinn = false;
    CQSpielPhysik::RelativDaten(rel, richtung, vRel, null, 0.0, 0.0, nullptr, nullptr, &lage.winkel, nullptr,
                                nullptr, &lage.gegenSinn);
    // The centre is passed at the origin and at rest because position, heading and speed are
    // already relative; its real velocity would be subtracted twice.
    lage.gebunden = physik->BahnTyp(rel, richtung, vRel, null, 0.0, 0.0, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, c.GibMasse(), &lage.typ, nullptr);
    return true;
}

void CQAfgbUmlauf::BahnErreichtEnde(CQAreaMbl& m) {
    // Back to 0 so that a later run counts as new and its first step sets up speed and flag again.
    BahnSchritte = 0;
    m.SetzeInUmlaufBahn(true);
    AfgbTreibWerkAus(m);
    SchrittFertig();
}

// --- KTRLUMLAUFBAHN ---

CQAfgb_KtrlUmlaufBahn::CQAfgb_KtrlUmlaufBahn() { Benenne("CQAfgb_KtrlUmlaufBahn", "KtrlUmlaufBahn", kArt); }

void CQAfgb_KtrlUmlaufBahn::Ausfuhren(CQMobile* besitzer) {
    auto* m = dynamic_cast<CQAreaMbl*>(besitzer);
    if (!m || !(BahnGeschw > 0.0)) return;
    BahnErreicht = 0;
    // Must stand before Vorbereiten, which raises BahnSchritte; afterwards the start of a run
    // could no longer be recognised and the old target class would stay.
    if (BahnSchritte == 0) BahnTypText.Empty();
    UmlaufLage l;
    if (!Vorbereiten(*m, l)) return;
    bool gebunden = l.gebunden;
    // The target class chosen on an earlier step has been reached, so the correction is over.
    if (BahnTypText.GetLength() > 0 && l.typ.EqualsNoCase(BahnTypText)) {
        BahnErreicht = 1;
        gebunden = false;
    }
    // The target is picked once per run, one class rounder than the first bound orbit found: from
    // "Ellipse3" the task works until the class reads "Ellipse2". While the path is unbound no
    // target is set, and the steering below goes on without one.
    if (BahnTypText.GetLength() == 0 && gebunden) {
        if ("Ellipse4" == l.typ)
            BahnTypText = "Ellipse3";
        else if ("Ellipse3" == l.typ)
            BahnTypText = "Ellipse2";
        else if ("Ellipse2" == l.typ)
            BahnTypText = "Ellipse1";
        else
            BahnErreicht = 1;  // "Kreis" or "Ellipse1"
    }
    if (BahnErreicht) {
        BahnErreichtEnde(*m);
        return;
    }
    const double k = Teiler();
    // Half the craft's radius or 2.5 % of the orbit radius, whichever is larger: radius 10 and r0
    // 400 give 10 with a Teiler of 1. A larger Teiler narrows this band and the speed band alike.
    const double band = std::max(0.5 * m->GibRadius(), 0.025 * l.r0) / k;
    if (std::fabs(l.d - l.r0) < band && std::fabs(l.vRel - BahnGeschw) < 0.025 * BahnGeschw / k) {
        // Unlike the case above, this does not finish the task: the next step sets the mark back
        // to 0 and checks again.
        BahnErreicht = 1;  // held: turning and engine stay
        return;
    }
    // The direction of flight along the circle at the craft's place; the sense of rotation already
    // flown is kept.
    const double tangente = l.gegenSinn ? l.peilung - kPi / 2.0 : l.peilung + kPi / 2.0;
    // Too low, the nose goes along the tangent and a craft slower than BahnGeschw speeds up, which
    // lifts the orbit.
    if (l.d < l.r0) {
        Dreh(*m, tangente, kDrehFaktor);
        AfgbSchub(*m, l.vRel < BahnGeschw && SektorVorn(*m, WinkelNorm(tangente)), kVollerSchub);
    } else {
        // On or beyond the radius, the tail goes along the tangent and a craft that is too fast
        // brakes. The sector test takes the tangent, not the reversed heading, because it checks
        // the tail.
        Dreh(*m, tangente + kPi, kDrehFaktor);
        AfgbSchub(*m, l.vRel > BahnGeschw && SektorHinten(*m, WinkelNorm(tangente)), kVollerSchub);
    }
}

// --- GEHINUMLAUFBAHN ---

CQAfgb_GehInUmlaufBahn::CQAfgb_GehInUmlaufBahn() { Benenne("CQAfgb_GehInUmlaufBahn", "GehInUmlaufBahn", kArt); }

void CQAfgb_GehInUmlaufBahn::Ende(CQAreaMbl& m) {
    // The approach flags outlive a single step, so they are cleared before the shared ending;
    // otherwise the next run would start in the middle of a manoeuvre.
    NaheBahn = Gegenlauf = AnKreis = 0;
    BahnErreichtEnde(m);
}

// Finds where the forecast path passes the centre. It returns the expected speed there, the side,
// and e, the gap between the crossing and the nearer end of the aiming segment. frueh tells that
// the crossing lies within the forecast itself.
CQAfgb_GehInUmlaufBahn::Kreuzung CQAfgb_GehInUmlaufBahn::SucheKreuzung(double rt, double theta, int32_t stufe,
                                                                       double vRel) const {
    Kreuzung k;
    const int32_t n = static_cast<int32_t>(Bahn.size());
    // One point makes no segment; the present speed stands in and the other values keep their
    // defaults.
    if (n < 2) {
        k.geschw = vRel;
        return k;
    }
    // The aiming segment across the centre, at right angles to the heading.
    const CQPkt a(rt * CosExakt(theta + kPi / 2.0), rt * SinExakt(theta + kPi / 2.0));
    // The ends lie at distance rt on both sides of the centre. A crossing 90 from the centre with
    // rt 100 gives e = min(10, 190) = 10, so rt - e is the distance at which the path passes.
    const CQPkt b(-a.x, -a.y);
    int32_t code = 0;
    CQPkt schnitt;
    int32_t i = 0;
    for (; i + 1 < n; ++i) {
        const UmlaufPunkt& p = Bahn[static_cast<std::size_t>(i)];
        const UmlaufPunkt& q = Bahn[static_cast<std::size_t>(i + 1)];
        const double laenge = std::hypot(q.x - p.x, q.y - p.y);
        const double ux = laenge > 0.0 ? (q.x - p.x) / laenge : 0.0;
        const double uy = laenge > 0.0 ? (q.y - p.y) / laenge : 0.0;
        // Each segment is lengthened by 1.5 at both ends, so a crossing right at a joint of two
        // segments is not missed. Segments of length 0 stay points, as their direction is set to
        // 0.
        const CQPkt p1(p.x - 1.5 * ux, p.y - 1.5 * uy), p2(q.x + 1.5 * ux, q.y + 1.5 * uy);
        StreckenSchnitt(a, b, p1, p2, &code, &schnitt);
        if (code == 2 || code == 3) {
            k.frueh = true;
            k.geschw = p.v;
            // The points run forward in time, so the first hit is the next passage; later turns of
            // the path do not matter.
            break;
        }
    }
    if (!k.frueh) {
        // No crossing: the last segment plain, and the speed from the 12th
        // and 24th points at the distance of the lines' crossing.
        const UmlaufPunkt& p = Bahn[static_cast<std::size_t>(n - 2)];
        const UmlaufPunkt& q = Bahn[static_cast<std::size_t>(n - 1)];
        StreckenSchnitt(a, b, CQPkt(p.x, p.y), CQPkt(q.x, q.y), &code, &schnitt);
        const UmlaufPunkt& start = Bahn.front();
        k.geschw = 0.0;
        // The speed is taken as linear in the distance from the first point: 4 at distance 100 and
        // 5 at 200 give 4.5 at 150. Stages from 3 up skip this and get the present speed at the
        // end.
        if (stufe < 3 && n >= 24) {
            const UmlaufPunkt& p12 = Bahn[11];
            const UmlaufPunkt& p24 = Bahn[23];
            const double d12 = std::hypot(p12.x - start.x, p12.y - start.y);
            const double d24 = std::hypot(p24.x - start.x, p24.y - start.y);
            const double ds = std::hypot(schnitt.x - start.x, schnitt.y - start.y);
            // Both points at one distance give no line: the speed of now.
            k.geschw = d24 != d12 ? Linear(ds, d12, p12.v, d24, p24.v) : vRel;
        } else if (stufe < 3) {
            k.geschw = vRel;
        }
        if (code == 2 || code == 3) {
            k.seite = code == 3;
            k.e = std::min(std::hypot(schnitt.x - a.x, schnitt.y - a.y), std::hypot(schnitt.x - b.x, schnitt.y - b.y));
        }
    } else {
        k.seite = code == 1 || code == 3;
        k.e = std::min(std::hypot(schnitt.x - a.x, schnitt.y - a.y), std::hypot(schnitt.x - b.x, schnitt.y - b.y));
    }
    // Catches the 0 of the far stages and an extended line that fell to 0 or below; the caller
    // compares this speed with its target and needs a usable one.
    if (!(k.geschw > 0.0)) k.geschw = vRel;
    return k;
}

// One step of the approach: find the distance stage, derive aiming radius, speed and burn length
// from it, then choose one manoeuvre and return. NaheBahn, Gegenlauf and AnKreis carry a begun
// manoeuvre over to the next steps, so the order of the tests decides which one wins.
void CQAfgb_GehInUmlaufBahn::Ausfuhren(CQMobile* besitzer) {
    auto* m = dynamic_cast<CQAreaMbl*>(besitzer);
    if (!m || !(BahnGeschw > 0.0)) return;
    UmlaufLage l;
    if (!Vorbereiten(*m, l)) return;
    const double vw = BahnGeschw;
    const double r0 = l.r0;
    const bool gegen = l.gegenSinn;
    const double tangente = gegen ? l.peilung - kPi / 2.0 : l.peilung + kPi / 2.0;
    const double zuTangente = std::fabs(WinkelDiffVz(l.richtung, WinkelNorm(tangente)));

    // After a close pass or a turn back, a bound orbit is good enough once the speed is less than
    // 5 % above the wanted one: below 4.2 for 4.
    if (l.gebunden && (NaheBahn || Gegenlauf) && 1.05 * vw > l.vRel && GebundeneKlasse(l.typ)) {
        Ende(*m);
        return;
    }
    // The distance in orbit radii picks the stage. A limit belongs to the lower stage: exactly 1.5
    // is still stage 1.
    const double q = l.d / r0;
    int32_t stufe = 0;
    if (q > 24.0)
        stufe = 5;
    else if (q > 12.0)
        stufe = 4;
    else if (q > 6.0)
        stufe = 3;
    else if (q > 1.5)
        stufe = 2;
    else if (q > 0.5)
        stufe = 1;
    if (stufe == 2) AnKreis = 0;
    // Far out, begun manoeuvres are dropped. This must come before the next line: at q = 7
    // NaheBahn is cleared first, so the stage stays 3 and is not forced to 5.
    if (stufe >= 3) NaheBahn = Gegenlauf = AnKreis = 0;
    if (NaheBahn) stufe = 5;
    // A craft that already circles the centre at about the wanted speed is done on its first step,
    // without any manoeuvre.
    if (BahnSchritte == 1 && stufe <= 1 && !NaheBahn && l.gebunden && GebundeneKlasse(l.typ) &&
        std::fabs(l.vRel - vw) < 0.15) {
        Ende(*m);
        return;
    }

    CQTamerixArea* area = m->HolArea();
    // Gravity plus a share of the speed picks the window for the burn length: without gravity, a
    // speed of 0.25 gives 0.0004 and so 500 to 750.
    const double a = std::hypot(m->GibGravSummeX(), m->GibGravSummeY()) + std::fabs(l.vRel / 625.0);
    const double altMin = VorschauMin;
    if (a < 0.0001) {
        VorschauMin = 125.0, VorschauMax = 250.0;
    } else if (a < 0.0003) {
        VorschauMin = 250.0, VorschauMax = 500.0;
    } else if (a < 0.0009) {
        VorschauMin = 500.0, VorschauMax = 750.0;
    } else {
        VorschauMin = 750.0, VorschauMax = 1000.0;
    }
    // A new window changes the burn lengths, so the engine is switched off before the step goes
    // on.
    if (VorschauMin != altMin) AfgbTreibWerkAus(*m);

    // One hundredth of the speed of light is the speed at which the burn reaches the upper bound.
    // With a window of 250 to 500, c 1000 and speed 4, the share is 0.4 and basisN 350; stage 2
    // makes 455 frames of it.
    const double licht = area ? area->GibC() / 100.0 : 0.0;
    // Without a speed of light the burn keeps its lower bound.
    const double anteil = licht > 0.0 ? l.vRel / licht : 0.0;
    const double basisN = VorschauMin + (VorschauMax - VorschauMin) * anteil;
    // s widens the aiming radius, u scales the speed there and n is the burn length. These start
    // values hold wherever a stage sets nothing else, such as u and n in stage 0.
    double s = 0.0, u = 1.0, n = 1000.0;
    switch (stufe) {
        case 0:
            s = Linear(q, 0.0, 0.004, 0.5, 0.04);
            break;
        case 1:
            s = Linear(q, 0.5, 0.04, 1.5, 0.4);
            u = q <= 1.25 ? Linear(q, 0.5, 0.845, 1.25, 1.1) : Linear(q, 1.25, 1.1, 1.5, 1.2);
            n = 1.75 * basisN;
            break;
        case 2:
            // Each line for s starts at the value where the previous one ended, so the aim does
            // not jump between stages 0 and 4. For q = 3.75, halfway, s is 0.9 and u is 1.6.
            s = Linear(q, 1.5, 0.4, 6.0, 1.4);
            u = Linear(q, 1.5, 1.2, 6.0, 2.0);
            n = 1.3 * basisN;
            break;
        case 3:
            s = Linear(q, 6.0, 1.4, 12.0, 2.8);
            u = Linear(q, 6.0, 2.0, 12.0, 3.0);
            n = 1.15 * basisN;
            break;
        case 4:
            s = 2.8, u = 3.0;
            break;
        default:
            s = 5.6, u = 6.0;
            break;
    }
    // With NaheBahn set the stage is 5 whatever q; its table values hold.
    if (NaheBahn) s = 5.6, u = 6.0, n = 1000.0;
    const int32_t brenn = Brenndauer(std::min(n, 1000.0));

    // As s is positive, r0 < rm < rt holds: the craft aims at rt and brakes from rm inward. With
    // r0 100 and s 0.4, rt is 120 and rm 680 / 6, about 113.3.
    const double rt = r0 * (1.0 + s / 2.0);
    const double rm = (2.0 * r0 + 4.0 * rt) / 6.0;
    // The circular speed at rt, scaled by u: the speed the craft should have when it passes there.
    const double vg = u * std::sqrt(l.gm / rt);
    double tangLaenge = 0.0;
    const double theta = CQSpielPhysik::TangentenWinkel(l.d, l.peilung, rt, gegen, &tangLaenge);
    const double D = l.richtung;
    const double toleranzV = std::max(0.075 * vw, 0.05 * vw);

    const bool nah = l.d < 0.875 * r0 || NaheBahn;
    // Drawn before the manoeuvre is chosen, so the aids show on steps that return early below as
    // well.
    ZeichneHilfen(*m, l, stufe, s, u, brenn, rt, rm, theta, tangLaenge, nah);
    if (nah) {
        // The near phase ends once the heading is within 16.2 degrees of the tangent and the speed
        // fits; the engine goes off and the next step decides anew.
        if (zuTangente <= 0.09 * kPi && std::fabs(l.vRel - vw) <= 1.5 * toleranzV) {
            NaheBahn = 0;
            AfgbTreibWerkAus(*m);
            return;
        }
        // Keeps the near phase going after the craft has climbed back over 0.875 * r0, until
        // heading and speed fit or the distance reaches stage 3.
        NaheBahn = 1;
        Dreh(*m, D, kDrehFaktor);
        AfgbSchub(*m, SektorVorn(*m, D) && 2.0 * vw > l.vRel && l.winkel >= 0.0, kVollerSchub);
        return;
    }

    const double t = ToleranzFaktor / Teiler();
    const double pi = gegen ? -kPi : kPi;
    const double sinn = gegen ? -1.0 : 1.0;
    const Versatz& o = kVersatz[stufe];
    // Measured against rm, not r0: radius 10 and r0 100 allow 7.5 with t = 1. Once ToleranzFaktor
    // exceeds 1.5, the distance is no longer asked for.
    const bool abstandOk =
        std::fabs(l.d - rm) <= std::max(0.75 * m->GibRadius(), 0.05 * r0) * t || ToleranzFaktor > 1.5;
    // Any speed below the wanted orbit speed passes too, so only an excess can hold up the ending.
    const bool geschwOk = std::fabs(l.vRel - vg) <= toleranzV * t || vw > l.vRel;
    // Distance, speed and heading must fit in the same step; the heading may be off by 2.7 degrees
    // with t = 1.
    if (abstandOk && geschwOk && zuTangente <= 0.015 * kPi * t) {
        Ende(*m);
        return;
    }
    if (AnKreis || l.d < rm) {
        // Each braking step loosens the tolerances a little, 0.5 more after 500 steps, so a craft
        // that keeps just missing them still comes to an end.
        ToleranzFaktor += 0.001;
        Dreh(*m, D + kPi, kDrehFaktor);
        AfgbSchub(*m, l.vRel > vw, kVollerSchub);
        return;
    }
    // The craft has nearly reached the tangent point: for r0 300 the limit is 10. From the next
    // step on AnKreis leads into the braking branch above, even while the craft is still outside
    // rm.
    if (tangLaenge < std::max(15.0, r0 / 15.0) / 2.0) {
        AnKreis = 1;
        return;
    }
    const Kreuzung k = SucheKreuzung(rt, theta, stufe, l.vRel);
    if (l.winkel < 0.0) {
        // Remembered for the end test at the top, which accepts a bound orbit only after a turn
        // back or a close pass.
        Gegenlauf = 1;
        Dreh(*m, D + pi, kDrehFaktor);
        AfgbSchub(*m, SektorHinten(*m, WinkelNorm(D)), brenn);
        return;
    }
    // Offsets toward the tangent side; the other way without it.
    const double h = k.seite ? sinn : -sinn;
    const double e = k.e;
    // The permitted miss at the aiming radius: the craft's radius, at most rt / 15 but never below
    // 1.5. Radius 10 and rt 120 give 8.
    const double E = std::max(std::min(m->GibRadius(), rt / 15.0), 1.5);
    // Speeding up is allowed only while the braking distance still fits before the centre;
    // otherwise the braking branches apply, even at a low speed.
    const bool langsam = k.geschw <= vg && l.d >= m->GibBremsWeg();
    if (e >= E) {
        // The path would pass too far inside: with r0 100, rm 113.3 and rt 120, a miss of 15 means
        // passing at 105, below the middle of 106.7. The near phase takes over.
        if (k.frueh && k.seite && stufe <= 1 && rt - e < (r0 + rm) / 2.0) {
            NaheBahn = 1;
            Dreh(*m, theta, kDrehFaktor);
            AfgbSchub(*m, true, kVollerSchub);
        } else if (langsam) {
            if (stufe >= 4) {
                Dreh(*m, theta, 1.0);
                AfgbSchub(*m, true, brenn);
            } else if (s > 0.5) {
                Dreh(*m, theta + o.c * h, 2.0);
                AfgbSchub(*m, SektorVorn(*m, WinkelNorm(theta)), brenn);
            } else {
                Dreh(*m, D + o.b * h, 3.0);
                AfgbSchub(*m, SektorVorn(*m, WinkelNorm(D)), brenn);
            }
        } else {
            // For braking the offset is subtracted from the reversed heading. The sideways part of
            // the thrust then points to the same side as when speeding up, since sin(pi - x)
            // equals sin(x), and only the part along the path turns round.
            const double basis = s > 0.5 ? theta : D;
            if (s > 0.5)
                Dreh(*m, theta + pi - o.a3 * h, 2.0);
            else if (s > 0.25)
                Dreh(*m, D + pi - o.b * h, 3.0);
            else
                Dreh(*m, D + pi - o.a2 * h, 4.0);
            AfgbSchub(*m, SektorHinten(*m, WinkelNorm(basis)), brenn);
        }
        return;
    }
    // Coasting needs the right distance: otherwise w and the band are 0, and no deviation can be
    // below that. With toleranzV 0.3, t 1 and s 0.4, the band is 0.36.
    const double w = abstandOk ? toleranzV * t : 0.0;
    const double kBand = 3.0 * s * w;
    const double abweichung = std::fabs(vg - k.geschw);
    if (abweichung < kBand) {
        // Close in, the tail is already turned forward while coasting, ready for the braking that
        // follows.
        if (s <= 0.5) Dreh(*m, D + kPi, 2.0);
        AfgbTreibWerkAus(*m);
        return;
    }
    // Here e is below E. With E 8, a miss between 1.5 and 8 still gets a real offset, while a
    // smaller one only gets the slight or fixed turn of the last branches.
    const bool weit = std::max(1.5, E / 10.0) < e;
    if (langsam) {
        double basis = D;
        if (s > 0.5 && weit) {
            basis = theta;
            Dreh(*m, theta + o.a2 * h, 2.0);
        } else if (weit) {
            Dreh(*m, D + s * o.a1 * h, 3.0);
        } else {
            Dreh(*m, D + kA0 * h, 4.0);
        }
        AfgbSchub(*m, SektorVorn(*m, WinkelNorm(basis)), brenn);
        return;
    }
    const int32_t laenge = abweichung < kBand / 2.0 ? brenn / 2 : brenn;
    // Remembers which direction the heading was built on, so the sector test checks the tail
    // against the same one.
    double basis = D;
    if (s > 0.5 && weit) {
        basis = theta;
        Dreh(*m, theta + pi - o.a3 * h, 2.0);
    } else if (weit) {
        Dreh(*m, D + pi - s * o.b * h, 3.0);
    } else {
        Dreh(*m, D + pi - o.a2 * h, 4.0);
    }
    AfgbSchub(*m, SektorHinten(*m, WinkelNorm(basis)), laenge);
}

// Draws and formats only; the flight does not depend on it. Without a drawing surface or area it
// does nothing.
void CQAfgb_GehInUmlaufBahn::ZeichneHilfen(CQAreaMbl& m, const UmlaufLage& l, int32_t stufe, double s, double u,
                                           int32_t brenn, double rt, double rm, double theta, double tangLaenge,
                                           bool nah) {
    CQZeichnen* z = Zeichnen(m);
    CQTamerixArea* area = m.HolArea();
    if (!z || !area) return;
    const double massstab = area->GibMassstab();
    const CQPunkt mitte = area->FeldZuBildKopie(l.zentrum->GibPosition());
    const double r0 = l.r0;
    // From inside out: the wanted orbit, the middle that decides on the near phase, the braking
    // radius and the aiming radius. They are lengths in the field and need the scale, while
    // positions go through FeldZuBildKopie.
    const double radien[4] = {r0, (r0 + rm) / 2.0, rm, rt};
    const uint8_t farben[4] = {222, 41, 177, 227};
    for (int32_t i = 0; i < 4; ++i)
        z->Kreis(z->PixelFlag(), kEbene, kLayer, 0, mitte, radien[i] * massstab, farben[i], farben[i], 127);
    // The guidance point: the end of the tangent from the craft.
    const CQPunkt& p = m.GibPosition();
    const CQPunkt fuehrung =
        area->FeldZuBildKopie(CQPunkt(p.x + tangLaenge * CosExakt(theta), p.y + tangLaenge * SinExakt(theta)));
    const CQPunkt bild = area->FeldZuBildKopie(p);
    z->Linie(kEbene, kLayer, 0, bild, fuehrung, 227, 227, 1);
    z->Linie(kEbene, kLayer, 0, mitte, fuehrung, 222, 222, 1);
    z->Kreis(z->PixelFlag(), kEbene, kLayer, 0, fuehrung, 3.0, 227, 227, 127);

    const double c = area->GibC();
    const double prozent = c > 0.0 ? 100.0 * l.vRel / c : 0.0;
    // The colour of the texts tells the orbit class; the near phase overrides it.
    uint8_t farbe = 169;
    if (nah)
        farbe = 37;
    else if ("Ellipse3" == l.typ)
        farbe = 177;
    else if ("Ellipse2" == l.typ || "Kreis" == l.typ)
        farbe = 227;
    else if ("Ellipse1" == l.typ)
        farbe = 185;
    // HilfsText is reused for all three labels, so each must be drawn before the next Format. The
    // byte B0 is the degree sign in Latin-1.
    HilfsText.Format("(%0.2f%%:%0.1f\xB0)", prozent, l.richtung * 180.0 / kPi);
    z->Text(z->PixelFlag(), kEbene, kLayer, 0, HilfsText, "MM", CQPunkt(bild.x, bild.y + 20.0), 13, farbe, 0);
    HilfsText.Format("%d:%0.2f:%0.2f[%0.2f%%:%d]%s", stufe, s, u, prozent, brenn, l.typ.CStr());
    z->Text(z->PixelFlag(), kEbene, kLayer, 0, HilfsText, "MM", CQPunkt(bild.x, bild.y + 36.0), 13, farbe, 0);
    HilfsText.Format("#%0.2f(%0.2f):%0.2f%%", rt, r0, prozent);
    // Placed just below the outermost ring, so it moves with the scale.
    z->Text(z->PixelFlag(), kEbene, kLayer, 0, HilfsText, "MM", CQPunkt(mitte.x, mitte.y + rt * massstab + 12.0), 13,
            farbe, 0);
}
