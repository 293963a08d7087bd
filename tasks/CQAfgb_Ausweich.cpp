// The evasive manoeuvre: rate the nearest bodies and the one ahead, turn
// and thrust away from the most urgent.
#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/AfgbMobil.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"

namespace {

// 16.875 degrees to either side of the direction of motion.
constexpr double kKegel = 3.0 * kPi / 32.0;  // half-angle of the look ahead
constexpr double kSeitenVersatz = kPi / 16.0;
constexpr int32_t kSeitenSchritte = 100;
// Ids below this mark an empty slot of the nearby-object list.
constexpr uint32_t kLeererPlatz = 255;
// Must stay equal to CQAfgb_GehZumZiel::kArt, because it picks the status entry that holds the
// travel target.
constexpr int32_t kArtGehZumZiel = 26;

// Orbital speeds s1 > s2 > s3 marking the three danger radii, the side and
// radius factors, the range factor and the weight of a class.
struct Klasse {
    const char* wort;
    double s1, s2, s3, f, k, n;
    int32_t gewicht;
};
// s1 is the slowest speed and so marks the outermost radius: with gm the gravitational constant
// times the mass, a gravitator gets gm/9 outside, gm/20.25 in the middle and gm/56.25 inside.
constexpr Klasse kGravitator{"GRAVITATOR", 3.0, 4.5, 7.5, 2.75, 3.0, 8.0, 100};
constexpr Klasse kPlanet{"PLANET", 0.75, 1.125, 1.6875, 2.25, 2.5, 5.0, 75};
constexpr Klasse kAsteroid{"ASTEROID", 0.2, 0.3, 0.4, 1.75, 2.0, 4.0, 50};
constexpr Klasse kMobil{"AREAMOBILE", 0.05, 0.075, 0.1125, 1.5, 1.75, 4.0, 25};
constexpr const char* kVoraus = "MOB_IN_BEWRI";

KollisionsKurs EigenerTest(CQAreaMbl* mobil, const CQMobile* koerper, KollisionsWerte& werte) {
    CQAreaMblEigen* eigen = mobil ? mobil->GibEigen() : nullptr;
    return eigen ? eigen->PruefeKollisionsKurs(mobil, koerper, werte) : KollisionsKurs::KeineGefahr;
}

// One test for all evasion tasks, not one per craft.
CQAfgb_AusweichManover::KursTest gKursTest = EigenerTest;

// Turns each orbital speed into a radius by r = gm / v². Light bodies would get radii near 0, so
// the sizes of both bodies set a floor, and each ring builds on the one inside it, which fixes the
// order of the three lines. Two craft with radii summing to 10 get at least 15, 18.75 and about
// 32.8.
void Radien(const CQMobile& b, const CQAreaMbl& m, const Klasse& k, double g, KollisionsWerte& w) {
    const double gm = g * b.GibWirksameMasse();
    w.dRadiusInnen = std::max(gm / (k.s3 * k.s3), k.f * (b.GibRadius() + m.GibRadius()));
    w.dRadiusMitte = std::max(gm / (k.s2 * k.s2), 1.25 * w.dRadiusInnen);
    w.dRadiusAussen = std::max(gm / (k.s1 * k.s1), k.k * w.dRadiusMitte);
}

// The distance used for ranking, where smaller is more urgent. A body ahead that also carries a
// warning counts at an eighth: 400 becomes 50. The class word is compared as a pointer, so the
// body ahead must be entered with kVoraus itself, not with an equal text.
double Gewichtet(const CQAfgb_AusweichManover::Gefahr& g) {
    double d = g.werte.dAbstand;
    if (g.wort == kVoraus) d *= 0.25;
    if (g.werte.bWarnung) d *= 0.5;
    return d;
}

}  // namespace

CQAfgb_AusweichManover::KursTest CQAfgb_AusweichManover::SetzeKursTest(KursTest test) {
    KursTest alt = gKursTest;
    gKursTest = test ? test : EigenerTest;
    return alt;
}

void CQAfgb_AusweichManover::Ausfuhren(CQMobile* besitzer) {
    auto* m = dynamic_cast<CQAreaMbl*>(besitzer);
    if (!m) return;
    CQAufgaben* liste = m->GibAufgaben();
    CQTamerixArea* area = m->HolArea();
    const CQTamerixAreaObj* reg = AfgbRegistry(m);
    CQAreaMblTreibWerk* werk = m->GibTreibWerk();
    auto aus = [&] {
        if (werk && werk->IstAn()) werk->Aus();
    };
    // Ends the task with status 1 and no body id, and stops the engine so that an evasive burn
    // does not run on.
    auto ohneGefahr = [&] {
        liste->SetzeStatus(Art, 1, 0);
        aus();
        SchrittFertig();
    };
    const CQNaheObjekte* nahe = m->GibNaheObjekte();
    if (!nahe || !reg || !area) return ohneGefahr();
    // The test for 0 comes first, so a task without a limit is not counted down. A limit that runs
    // out ends with status 0, unlike the end without danger, which sets 1.
    if (RestAusweich != 0 && (RestAusweich = Runter32(RestAusweich)) == 0) {
        liste->SetzeStatus(Art, 0, 0);
        SchrittFertig();
        aus();
        return;
    }
    liste->SetzeLaeuft(Art);
    // GehZumZiel writes its target's id into this status value. That body is left out, or the
    // craft would evade its own destination.
    const uint32_t ausgenommen = static_cast<uint32_t>(liste->GibStatus(kArtGehZumZiel).Wert);
    const double g = area->GibGravKonstante();

    Kandidaten.clear();
    // Rates one body and keeps it only if the course test returns a code above 0. The radii must
    // be filled in first, since both the range check and the test use them. Inserting at the front
    // puts later finds first, which settles ties in the choice below.
    auto pruefe = [&](uint32_t id, double abstand, double peilung, const Klasse& k, const char* wort, double reichweite) {
    if (id < kLeererPlatz || id == ausgenommen) return;
        const CQMobile* b = reg->FindeMblOderGrv(id);
        if (!b) return;
        Gefahr gefahr;
        gefahr.wort = wort;
        gefahr.id = id;
        gefahr.gewicht = k.gewicht;
        gefahr.werte.dAbstand = abstand;
        gefahr.werte.dPeilung = peilung;
        Radien(*b, *m, k, g, gefahr.werte);
        // The reach grows with the danger radius: an asteroid with an outer radius of 30 is tested
        // up to a distance of 120.
        if (abstand > reichweite * gefahr.werte.dRadiusAussen) return;
        gefahr.code = static_cast<int32_t>(gKursTest(m, b, gefahr.werte));
        if (gefahr.code > 0) Kandidaten.insert(Kandidaten.begin(), gefahr);
    };
    pruefe(nahe->lNaechsterGrv, nahe->dAbstandGrv, nahe->dWinkelGrv, kGravitator, kGravitator.wort, kGravitator.n);
    pruefe(nahe->lNaechsterPlanet, nahe->dAbstandPlanet, nahe->dWinkelPlanet, kPlanet, kPlanet.wort, kPlanet.n);
    pruefe(nahe->lNaechsterAsteroid, nahe->dAbstandAsteroid, nahe->dWinkelAsteroid, kAsteroid, kAsteroid.wort,
           kAsteroid.n);
    pruefe(nahe->lNaechsterMbl, nahe->dAbstandMbl, nahe->dWinkelMbl, kMobil, kMobil.wort, kMobil.n);
    const uint32_t voraus = nahe->SucheImKegel(m, nullptr, m->GibRichtung(), kKegel, 0, false, false);
    // A body already rated as the nearest planet, asteroid or craft is not entered a second time.
    if (voraus != nahe->lNaechsterPlanet && voraus != nahe->lNaechsterAsteroid && voraus != nahe->lNaechsterMbl) {
        if (const CQMobile* b = voraus >= kLeererPlatz ? reg->FindeMblOderGrv(voraus) : nullptr) {
            const Klasse& k = b->GibArt() == CQMobGeo::ArtMbl ? kMobil : b->GibTypus() != 0 ? kPlanet : kAsteroid;
            // The nearby list holds no distance or bearing for this body, so both are measured
            // here.
            pruefe(voraus, m->GibPosition().Abstand(b->GibPosition()), m->GibPosition().Winkel(b->GibPosition()), k,
                   kVoraus, 4.0);
        }
    }
    if (Kandidaten.empty()) return ohneGefahr();

    // The nearest; on equal distance the one found later, nearer the front.
    Gefahr wahl = Kandidaten.front();
    for (const Gefahr& k : Kandidaten)
        if (k.werte.dAbstand < wahl.werte.dAbstand) wahl = k;
    // Only a warning on the nearest body opens the choice to the weighted distances. If that body
    // is 100 away it weighs 50, and a body ahead at 180 without a warning weighs 45 and wins.
    if (wahl.werte.bWarnung) {
        double bester = Gewichtet(wahl);
        for (const Gefahr& k : Kandidaten)
            if (Gewichtet(k) < bester) {
                bester = Gewichtet(k);
                wahl = k;
            }
    }
    KollisionsWerte& w = wahl.werte;
    // All angles are taken as signed offsets from the course, so minimum and maximum also work
    // across the jump from 2π to 0. With a course of 0 and tangents at 6.1 and 0.1 the offsets are
    // about -0.18 and 0.1; another danger's tangent at 0.4 moves the right side to 0.4.
    if (wahl.code == static_cast<int32_t>(KollisionsKurs::Kollision)) {
        // Both sides widened to the outermost of all dangers.
        double links = WinkelDiffVz(w.dTangWinkel1, w.dKurs), rechts = WinkelDiffVz(w.dTangWinkel2, w.dKurs);
        if (links > rechts) std::swap(links, rechts);
        for (const Gefahr& k : Kandidaten)
            for (double t : {k.werte.dTangWinkel1, k.werte.dTangWinkel2}) {
                links = std::min(links, WinkelDiffVz(t, w.dKurs));
                rechts = std::max(rechts, WinkelDiffVz(t, w.dKurs));
            }
        w.dTangWinkel1 = WinkelNorm(w.dKurs + links);
        w.dTangWinkel2 = WinkelNorm(w.dKurs + rechts);
        // The tangent points must follow the widened angles; their lengths stay those of the
        // chosen body.
        w.ptTangente1 = PolarVerschoben(m->GibPosition(), w.dTangWinkel1, w.dTangLaenge1);
        w.ptTangente2 = PolarVerschoben(m->GibPosition(), w.dTangWinkel2, w.dTangLaenge2);
    }

    int32_t c = wahl.code;
    if (c == 0) {
        if (m->GibKollisionsGefahr() <= 0) return ohneGefahr();
        c = 4;
    }
    GefahrMerker = w.bWarnung ? 1 : 0;
    // A quarter turn off the bearing to the body, on the side that bSeite selects.
    const double p = WinkelNorm(w.dPeilung + (w.bSeite ? -kPi / 2.0 : kPi / 2.0));
    bool schub = false;
    bool eintragen = true;
    if (c == 2) {
        m->DreheZu(false, p, 4.0, true);
        const CQMobile* b = reg->FindeMblOderGrv(wahl.id);
        const CQSpielPhysik* physik = area->HolSpielPhysik();
        // Stays 0 without the body, the physics or a distance; then any motion close to p counts
        // as too fast and the engine stays off.
        const double flucht = b && physik && w.dAbstand > 0.0 ? physik->FluchtGeschw(b->GibEigenMasse(), w.dAbstand) : 0.0;
        // Enough speed means more than 1.15 times the escape speed within 22.5 degrees of p: at an
        // escape speed of 2.0 the craft coasts above 2.3.
        const bool zuSchnell = w.dGeschw > 1.15 * flucht && std::fabs(WinkelDiffVz(p, w.dKurs)) < kPi / 8.0;
        schub = !zuSchnell && AfgbSektorVorn(*m, p);
    } else if (c == 3) {
        const double a = WinkelDiffVz(w.dPeilung, w.dKurs);
        const double a1 = WinkelDiffVz(w.dTangWinkel1, w.dKurs), a2 = WinkelDiffVz(w.dTangWinkel2, w.dKurs);
        // True when the course already leads past the body: both tangents lie no farther from the
        // course than the bearing, or all three lie on one side of it. Offsets of 0.5 for the
        // bearing and 0.2 and 0.8 for the tangents pass; 0.1 with -0.2 and 0.4 do not.
        const bool zwischen = (std::fabs(a1) <= std::fabs(a) && std::fabs(a2) <= std::fabs(a)) ||
                              ((a > 0.0) == (a1 > 0.0) && (a > 0.0) == (a2 > 0.0));
        if (zwischen) {
            // Past the body, the craft burns along its course only while sidestep frames are left;
            // then the danger counts as over.
            if (SeitenSchritte <= 0) return ohneGefahr();
            m->DreheZu(false, w.dKurs, 1.0, true);
            if (AfgbSektorVorn(*m, w.dKurs)) {
                schub = true;
                --SeitenSchritte;
                // Skips the refill below. Otherwise the frame that uses up the counter would load
                // it again and the sidestep would not end.
                eintragen = false;
            }
        } else {
            const double seite = std::fabs(a1) <= std::fabs(a2) ? a1 : a2;
            double v = w.dKurs + (seite > 0.0 ? kPi / 2.0 : -kPi / 2.0);
            if (w.dVorschlag > 0.5) v += w.bSeite ? kSeitenVersatz : -kSeitenVersatz;
            m->DreheZu(false, WinkelNorm(v + kPi), 2.0, true);
            schub = AfgbSektorHinten(*m, WinkelNorm(v));
        }
    } else if (c == 4) {
        SeitenSchritte = kSeitenSchritte;
        m->DreheZu(false, p, 4.0, true);
        schub = AfgbSektorVorn(*m, p);
    }
    if (eintragen) {
        liste->SetzeStatus(Art, 1, static_cast<int32_t>(wahl.id));
        // An empty counter is loaded with the class weight, so a gravitator allows 100 sidestep
        // frames and a craft 25.
        if (SeitenSchritte == 0) SeitenSchritte = wahl.gewicht;
    }
    Kandidaten.clear();
    if (schub) {
        // A running engine is left alone, so the start command is not repeated in each frame of a
        // burn.
        if (!werk || !werk->IstAn()) m->StarteTreibWerk(1000);
    } else {
        aus();
    }
}
