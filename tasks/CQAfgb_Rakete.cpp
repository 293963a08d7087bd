// The rocket's side of a rocket attack: lead point, homing, explosion.
#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQXploCo.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/AfgbMobil.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"

namespace {

// A lead point this near the origin is unset.
constexpr double kNullPunkt = 0.01;
// A rocket with less in either tank gives up a lost target.
constexpr double kTankRest = 0.05;
// Lead factor: its floor, and its fall with the angle off the tangent.
constexpr double kVorhaltMin = 0.67;
// With this slope the factor drops from 1 to its floor of 0.67 at about pi/8 off the tangent.
constexpr double kVorhaltSteigung = 0.8403380995252073;
// Shares of the speed of light: the least flight speed of the lead, the
// coasting speed, the slow homing speed.
constexpr double kFlugMin = 0.03;
constexpr double kLangsam = 0.025;
// A rocket flies no further than this, field units.
constexpr double kMaxWeg = 100000.0;
// Debris of the explosion: lifetime and kind; a speed of exactly 1000 is
// a random one.
constexpr int32_t kTruemmerLeben = 75;
constexpr int32_t kTruemmerArt = 101;
constexpr double kZufallsTempo = 1000.0;

}  // namespace

// The starter's name is all that follows the second underscore: "A_7_Falke_2" gives "Falke_2". The
// result is null with fewer than two underscores, or when the body found is not a CQAreaMbl.
CQAreaMbl* AfgbRaketenStarter(const CQTamerixAreaObj& reg, const CQString& raketenName) {
    const std::string& name = raketenName.GibText();
    const size_t erster = name.find('_');
    const size_t zweiter = erster == std::string::npos ? erster : name.find('_', erster + 1);
    if (zweiter == std::string::npos) return nullptr;
    return dynamic_cast<CQAreaMbl*>(reg.FindeObjekt(CQString(name.substr(zweiter + 1).c_str())));
}

// Each run finds the target, recomputes the lead point, switches the engine by distance and
// course, and then steers, explodes or gives up. Anflug, Geradeaus and LetzterAbstand carry the
// flight's state from one run to the next.
void CQAfgb_RaketeAngriffAuf::Ausfuhren(CQMobile* besitzer) {
    auto* r = dynamic_cast<CQAreaMbl*>(besitzer);
    const CQTamerixAreaObj* reg = r ? AfgbRegistry(r) : nullptr;
    if (!reg) return;
    r->GibAufgaben()->SetzeLaeuft(Art);
    if (ZielId == 0) ZielId = static_cast<int32_t>(AfgbNotierterFeind(*r));
    CQAreaMbl* ziel = reg->FindeMbl(static_cast<uint32_t>(ZielId));
    // A lost target is replaced by the currently noted enemy only while both tanks are above the
    // rest; otherwise the rocket leaves below.
    if (!ziel && AfgbFuellung(r->GibKraftWerk()) > kTankRest && AfgbFuellung(r->GibTreibWerk()) > kTankRest) {
        ZielId = static_cast<int32_t>(AfgbNotierterFeind(*r));
        ziel = reg->FindeMbl(static_cast<uint32_t>(ZielId));
    }
    ZielObjekt = ziel;
    if (!ziel) {
        r->SetzeExodus(true);
        SchrittFertig();
        return;
    }
    const CQPunkt& p = r->GibPosition();
    const CQPunkt& q = ziel->GibPosition();
    if (std::fabs(ZielPunkt.x) < kNullPunkt && std::fabs(ZielPunkt.y) < kNullPunkt) ZielPunkt.Setze(q.x, q.y);

    double u = 0.0, w = 0.0;
    const bool g = CQSpielPhysik::RelativDaten(p, r->GibRichtung(), r->GibGeschwindigkeit(), q, ziel->GibRichtung(),
                                               ziel->GibGeschwindigkeit(), nullptr, &u, &w, nullptr, nullptr, nullptr);
    const CQTamerixArea* area = r->HolArea();
    const double c = area ? area->GibC() : 0.0;
    // At w = pi/2 the factor is 1; 0.2 rad away from it the factor is about 0.83. Without valid
    // relative data the floor is used.
    const double k = g ? std::max(kVorhaltMin, 1.0 - kVorhaltSteigung * std::fabs(kPi / 2.0 - w)) : kVorhaltMin;
    const double s = std::max(k * r->GibGeschwindigkeit(), kFlugMin * c);
    // The target is moved along its own course by the distance it covers during the rocket's
    // flight: 3000 away at s = 150 is 20 time units, so a target speed of 40 gives a lead of 800.
    CQPunkt vorhalt(q.x, q.y);
    // Without a flight speed there is no lead: the target itself.
    if (s > 0.0) VerschiebePolar(vorhalt, ziel->GibRichtung(), p.Abstand(q) / s * ziel->GibGeschwindigkeit());
    ZielPunkt.Setze(vorhalt.x, vorhalt.y);

    const double m = p.Winkel(ZielPunkt);
    const double o = WinkelDiffVz(r->GibRichtung(), m);
    const double t = p.Abstand(ZielPunkt);
    // In the final approach a growing distance means the closest point has been passed. This must
    // be compared before LetzterAbstand is overwritten.
    const bool zurueck = Anflug != 0 && t > LetzterAbstand;
    LetzterAbstand = t;
    // f scales all distance zones with size and speed. For f = 1000 the engine is started below
    // 15000, the final approach begins below 1000 and the explosion comes below 500.
    const double f = 30.0 * r->GibRadiusRel() + 15.0 * r->GibGeschwindigkeit();
    CQAreaMblTreibWerk* werk = r->GibTreibWerk();

    if (t < 15.0 * f) {
        Nahe = 1;
        if (werk && !werk->IstAn()) r->StarteTreibWerk(-1);
    } else if (g && std::fabs(o) < kPi / 10.0 && u > kFlugMin * c) {
        // On course and with u high enough the rocket coasts; the flag also keeps the far branch
        // further down from starting the engine again.
        Geradeaus = 1;
        if (werk && werk->IstAn()) {
            werk->Aus();
            r->SetzeTreibWerkStopp(false);
        }
    } else {
        Geradeaus = 0;
    }

    auto endAnflug = [&] {
        // Nothing in this method clears Anflug, so later runs stay in the first branch even with
        // the engine off.
        Anflug = 1;
        r->SetzeKurs(WinkelNorm(m - kPi / 2.0));
        AfgbTreibWerkAus(*r);
    };
    // Read after the block above, because that may just have switched the engine.
    const bool laeuft = werk && werk->IstAn();
    if (Anflug != 0 || laeuft) {
        // Passing the target counts as a hit, just like coming within half of f. A target circle
        // takes no explosion; the rocket simply leaves.
        if (zurueck || (Anflug != 0 && t < 0.5 * f)) {
            if (ziel->GibTypus() == CQMobGeo::TypZielKreis)
                r->SetzeExodus(true);
            else
                Explodiere(*r, m, *ziel);
        } else if (t < f) {
            endAnflug();
        } else {
            // The sign of o picks the side of the correction. A small error is corrected by half
            // its size and a slow rocket by the error, at least pi/16, plus pi/16; so o = 0.1
            // gives pi/8. A faster one steers a quarter turn off m.
            double richtung = m;
            if (!g) {
                richtung = m;
            } else if (std::fabs(o) < 0.1 * r->GibDrehDx()) {
                richtung = m - o / 2.0;
            } else if (r->GibGeschwindigkeit() < kLangsam * c) {
                richtung = o < 0.0 ? m + std::max(std::fabs(o), kPi / 16.0) + kPi / 16.0
                                   : m - std::max(o, kPi / 16.0) - kPi / 16.0;
            } else {
                richtung = o < 0.0 ? m + kPi / 2.0 : m - kPi / 2.0;
            }
            r->DreheZu(false, WinkelNorm(richtung), 2.0, true);
        }
    } else if (r->GibWegSumme() >= kMaxWeg) {
        // This limit is tested only with the engine off and outside the final approach.
        r->SetzeExodus(true);
    } else if (t > 1.5 * f) {
        // Far away with the engine off, the rocket turns first and starts the engine once its
        // angle is near enough to m.
        r->DreheZu(false, m, 2.0, true);
        if (Geradeaus == 0 && std::fabs(WinkelDiffVz(r->GibWinkel(), m)) < 2.0 * r->GibDrehDx())
            r->StarteTreibWerk(-1);
    } else {
        endAnflug();
    }
    SchrittFertig();
}

// Throws debris at the front and rear of the rocket, or marks the target directly when the area
// has no CQXploCo. The rocket leaves either way.
void CQAfgb_RaketeAngriffAuf::Explodiere(CQAreaMbl& rakete, double m, CQMobile& ziel) {
    CQTamerixArea* area = rakete.HolArea();
    CQXploCo* xplo = area ? area->HolXploCo() : nullptr;
    if (xplo) {
        const double radius = rakete.GibRadius();
        const double v = rakete.GibGeschwindigkeit();
        CQPunkt vorn(rakete.GibPosition().x, rakete.GibPosition().y);
        VerschiebePolar(vorn, m, radius);
        CQPunkt hinten(rakete.GibPosition().x, rakete.GibPosition().y);
        VerschiebePolar(hinten, m + kPi, radius);
        const CQTamerixAreaObj* reg = AfgbRegistry(&rakete);
        const CQMobile* starter = reg ? AfgbRaketenStarter(*reg, rakete.GibName()) : nullptr;
        // The front debris is passed with the starter as its source; the rocket stands in when the
        // starter is gone or its name cannot be split.
        if (!starter) starter = &rakete;
        // The count follows the power plant's filling: 1.0 gives 8 pieces, while 0.2 falls to the
        // minimum of 3.
        const double wert = std::max(2.0, 7.0 * AfgbFuellung(rakete.GibKraftWerk())) + 1.0;
        const int32_t n = ZuInt32(std::clamp(wert, 0.0, 80.0));
        xplo->ExplosionsTruemmer(starter, vorn, radius, n, kTruemmerLeben, kTruemmerArt, m, 1.5 * v, 0.0, 0.0, 0.0,
                                 0.0, 0, 0);
        xplo->ExplosionsTruemmer(&rakete, hinten, radius, n, kTruemmerLeben, kTruemmerArt, WinkelNorm(m + kPi),
                                 kZufallsTempo, 0.0, 0.0, 0.0, 0.0, 0, 0);
    } else if (ziel.GibArt() == CQMobGeo::ArtGrv) {
        // An ArtGrv body is asked to explode; any other target is removed and marked destroyed at
        // once.
        ziel.SetzeExplosionsAnfrage(true);
    } else {
        ziel.SetzeExodus(true);
        ziel.SetzeZerstoert(true);
    }
    rakete.SetzeExodus(true);
}
