// Impact exchange of a touching pair: push apart, impact, outcome, spins,
// damage and effects; projectiles and balls, landing and the planet generator.

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQElemente.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {
// 30 degrees: landing cone and the random turn of a bounce off an asteroid.
constexpr double kLandeWinkel = 0.5246459731494955;
// Half of kLandeWinkel: KugelKontakt draws its extra turn between minus and plus this value, about
// 15 degrees either way.
constexpr double kAstrDrehung = 0.26232298657474773;
constexpr double kKeinZustand = 0.03;  // condition at which a body counts as broken
// Lies below kKeinZustand, so a body worn down to this floor counts as broken at its next impact.
constexpr double kMinZustand = 0.01;

// Push constants (k1, k0, k2): share of the larger radius, least push, cap.
struct SchubWerte {
    double k1;
    double k0;
    double k2;
};
constexpr SchubWerte kSchubMbl{0.0075, 1.5, 0.015};
constexpr SchubWerte kSchubGrv{0.005, 0.75, 0.03};

// Without a world or a generator the draw is 0. Repeated impacts then fail the chance tests of the
// pair handlers, and KugelKontakt absorbs each projectile.
int32_t Ganz(const CQMobile* m) {
    const CQTamerixWelt* welt = m ? m->HolWelt() : nullptr;
    return welt && welt->HolZufall() ? welt->HolZufall()->NaechsterGanz() : 0;
}

// A percentage; the fallback 0 selects the lower end of whatever range the caller spreads it over.
double Prozent(const CQMobile* m) {
    const CQTamerixWelt* welt = m ? m->HolWelt() : nullptr;
    return welt && welt->HolZufall() ? welt->HolZufall()->Naechster() : 0.0;
}

double Null(double v, double grenze) { return std::fabs(v) < grenze ? 0.0 : v; }

bool IstAstrOderPlanet(int32_t typus) {
    return typus == CQMobGeo::TypAsteroid || typus == CQMobGeo::TypPlanet;
}
bool IstGravOderMega(int32_t typus) {
    return typus == CQMobGeo::TypGravitator || typus == CQMobGeo::TypMegaGravitator;
}

// One side of an impact after the carrier substitution.
struct StossSeite {
    CQMobile* k = nullptr;   // the body that takes the impact
    double r = 0.0;          // impact radius
    CQPunkt anker;           // position used for the impact
    double m = 0.0;          // effective mass
    double s = 0.0;          // speed before the impact
    double w = 0.0;          // spin going in
    int32_t lKollision = 0;  // collision counter at entry
};

// The relativistic setting takes the largest of the image radii, at least 1.5, so the radius
// cannot be 0 there.
double StossRadius(const CQMobile* m, bool srt) {
    return srt ? std::max({m->GibRadiusBild(), m->GibRadiusAussenBild(), 1.5}) : m->GibRadiusRel();
}

// A carrier's anchor: its own carrier's coupling unit when it is carried
// itself, else its position.
CQPunkt Anker(const CQMobile* m) {
    if (m->IstGetragen()) {
        const CQMobile* t = m->GibTraeger();
        if (t->GibKoppelung()) return t->GibKoppelung()->GibAnker();
        return t->GibPosition();
    }
    return m->GibPosition();
}

// A carried body passes the impact on to its carrier. The radius then becomes the distance from
// the carrier's anchor to the contact point: an anchor at (0, 0) and a contact at (30, 40) give
// 50. Mass, speed, spin and counter are the carrier's as well.
StossSeite Seite(CQMobile* m, const CQPunkt& kontakt, bool srt) {
    StossSeite s;
    s.k = m;
    s.r = StossRadius(m, srt);
    if (m->IstGetragen()) {
        s.k = m->GibTraeger();
        s.anker = Anker(s.k);
        s.r = Hypot(kontakt.X() - s.anker.X(), kontakt.Y() - s.anker.Y());
    } else {
        s.anker = m->GibPosition();
    }
    s.m = s.k->GibWirksameMasse();
    s.s = s.k->GibGeschwindigkeit();
    // A body without free spin enters the formulas with 0, whatever its stored spin says.
    s.w = s.k->IstFreiDrehen() ? s.k->GibDrehDx() : 0.0;
    // The counter is kept as it stood on entry; Paar and the fragment rule of StossGrvGrv judge by
    // this value.
    s.lKollision = s.k->GibKollision();
    return s;
}

// Moves the body by the distance along the angle, its coupling unit alike.
void Schiebe(CQMobile* m, double laenge, double winkel) {
    const double dx = laenge * CosExakt(winkel);
    const double dy = laenge * SinExakt(winkel);
    const CQPunkt p = m->GibPosition();
    m->SetzePosition(CQPunkt(p.X() + dx, p.Y() + dy));
    // The coupling unit has an anchor of its own, which would stay behind if only the body moved.
    // Its image position is converted from the new field position; without an area both are the
    // same.
    if (CQKoppelung* k = m->GibKoppelung()) {
        CQPunkt anker(k->GibAnker().X() + dx, k->GibAnker().Y() + dy);
        CQPunkt bild = anker;
        if (m->GibWelt()) m->GibWelt()->FeldZuBild(bild);
        k->SetzeAnker(anker, bild);
    }
}

// The separation push; winkel is the bearing from the owner to the partner.
// A partner that stands fast (an active planet generator, weightless as it
// is) leaves the whole push to the owner.
void Auseinander(StossSeite& a, StossSeite& b, double tiefe, double winkel, const SchubWerte& c,
                 bool partnerFest = false) {
    // Example with kSchubGrv, radii 100 and 40, depth -2: 2 + 0.75 + 2.5 = 5.25, capped at 0.03 *
    // 100 = 3. With masses 300 and 100 the first body takes 100/400 of it, 0.75, and the lighter
    // second one 2.25.
    const double rmax = std::max(a.r, b.r);
    const double rmin = std::min(a.r, b.r);
    const double p = std::min(std::fabs(tiefe) + std::max(c.k1 * rmax, c.k0) + rmin / 240.0 * 15.0,
                              c.k2 * rmax);
    const double summe = a.m + b.m;
    // Weightless pairs share the push equally.
    const double anteil = partnerFest ? 1.0 : summe > 0.0 ? b.m / summe : 0.5;
    // The minus sign moves the first body against the bearing. For the second, the minus sign and
    // the half turn cancel out, so it moves along the bearing.
    Schiebe(a.k, -anteil * p, winkel);
    Schiebe(b.k, -(1.0 - anteil) * p, winkel + kPi);
}

// Velocity change after the impact: relativistic through the impulse object
// when the area says so.
void GibImpuls(CQMobile* m, double dx, double dy, bool srt) {
    if (srt) m->ErzeugeGravImp()->AddiereImpuls(dx, dy);
    else m->AddiereImpuls(dx, dy);
}

// Spin of a vehicle without free spin: the impact turns add up, and the
// orientation follows when the craft says so.
void DreheFahrzeug(CQMobile* m, double dreh) {
    auto* mbl = dynamic_cast<CQAreaMbl*>(m);
    if (mbl == nullptr) return;
    // The sum itself runs on without limit; only the orientation derived from it is normalised.
    mbl->SetzeStossDrehSumme(mbl->GibStossDrehSumme() + dreh);
    if (mbl->IstWinkelFolgtStoss()) mbl->SetzeWinkelDirekt(WinkelNorm(mbl->GibStossDrehSumme()));
}

// A condition change of a hit: vehicles spread it over their systems. The
// new value is kept at 0.01, since SetzeZustand would turn a value at or below
// 0 into its magnitude and repair the body.
void Beschaedige(CQMobile* m, double abzug) {
    // Dividing by the condition makes the same hit hurt a worn body more. A loss of 0.115 takes
    // 1.0 to 0.885, but 0.5 to 0.27, and 0.1 falls to the floor. A condition at or below 0 is left
    // alone, which also keeps the division valid.
    const double z = m->GibZustand();
    if (z <= 0.0) return;
    const double neu = std::max(z - abzug / z, kMinZustand);
    // Vehicles receive the difference rather than the new value, so a loss arrives as a negative
    // amount.
    if (auto* mbl = dynamic_cast<CQAreaMbl*>(m)) mbl->VerteileEnergie(neu - z);
    else m->SetzeZustand(neu);
}

// The collision state of a body that merges or goes, but for a generator's
// hold: a held number that merges stays held and is not caught anew.
void LoescheAusserFang(CQMobile* m) {
    const bool gefangen = m->IstGefangen();
    m->LoescheKollisionsZustand();
    m->SetzeGefangen(gefangen);
}

// Only sets a request on gravity bodies; for any other body nothing happens.
void SetzeFragment(CQMobile* m) {
    if (auto* grv = dynamic_cast<CQAreaGrv*>(m)) grv->SetzeFragmentAnfrage(true);
}

void Effekt(CQMobile* a, CQMobile* b, int32_t code) {
    CQTamerixArea* area = a->GibWelt();
    if (area && area->HolXploCo()) area->HolXploCo()->StossExplosion(a, b, code);
}

// The opening shared by the three pair handlers: the area's switches, both
// sides and the angle from the first anchor to the second.
struct StossBeginn {
    CQTamerixArea* area = nullptr;
    bool srt = false;
    bool materie = false;
    StossSeite a;
    StossSeite b;
    bool erster = false;  // neither side collided in the last frames
    double theta = 0.0;
};

// The first body must have an area, which the three handlers check before they call. For carried
// bodies theta joins the carriers' anchors, so it can differ from the bearing in KontaktDaten.
StossBeginn Paar(CQMobile* eins, CQMobile* zwei, const CQPunkt& kontakt) {
    StossBeginn p;
    p.area = eins->GibWelt();
    p.srt = p.area->IstStossImpulsSRT();
    p.materie = p.area->IstMaterie();
    p.a = Seite(eins, kontakt, p.srt);
    p.b = Seite(zwei, kontakt, p.srt);
    // Later code lets a first impact always show its effect, while a pair that keeps touching has
    // to win a draw.
    p.erster = p.a.lKollision < 5 && p.b.lKollision < 5;
    p.theta = WinkelNorm(Atan2(p.b.anker.Y() - p.a.anker.Y(), p.b.anker.X() - p.a.anker.X()));
    return p;
}

// What the shared impact step leaves: the formula object with the new
// velocities and spins, and the impact value.
struct StossLauf {
    // Borrowed from the area. The results sit in its fields, so they must be used before the next
    // impact is computed with the same object.
    CQSpielPhysik* physik = nullptr;
    double wert = 0.0;
};

// Computes the impact without moving anything: the bodies gain at most stored impact energy, and
// the new velocities and spins wait in the formula object. Without that object it returns false
// and leaves both bodies as they were.
bool Stoesse(CQMobGravImp* imp, StossSeite& a, StossSeite& b, const CQPunkt& kontakt,
             double faktor, const CQPunkt& p1, const CQPunkt& p2, StossLauf& lauf,
             bool energie = true) {
    CQTamerixArea* area = a.k->GibWelt();
    lauf.physik = area ? area->HolSpielPhysik() : nullptr;
    if (lauf.physik == nullptr) return false;
    // The mean of both coefficients, scaled: 0.8 and 0.6 with factor 0.5 give 0.35. A factor of 0
    // or less makes the impact fully inelastic.
    const double e =
        faktor > 0.0 ? (a.k->GibStosszahl() + b.k->GibStosszahl()) / 2.0 * faktor : 0.0;
    CQSpielPhysik* ph = lauf.physik;
    lauf.wert = ph->StossErgebnis(e, kontakt, p1, a.s, a.m, a.k->GibRichtung(), a.r, a.w, p2, b.s,
                                  b.m, b.k->GibRichtung(), b.r, b.w);
    imp->dStossWert = lauf.wert;
    if (energie) {
        a.k->AddStossEnergie(lauf.wert);
        b.k->AddStossEnergie(lauf.wert);
    }
    // Rounding leftovers become a true 0. KontaktTest asks whether both speeds are exactly 0, so a
    // tiny remainder would keep a resting pair out of that case.
    ph->dVx1 = Null(ph->dVx1, 1e-9);
    ph->dVy1 = Null(ph->dVy1, 1e-9);
    ph->dVx2 = Null(ph->dVx2, 1e-9);
    ph->dVy2 = Null(ph->dVy2, 1e-9);
    ph->dDreh1 = Null(ph->dDreh1, 1e-14);
    ph->dDreh2 = Null(ph->dDreh2, 1e-14);
    return true;
}

void NeueGeschwindigkeiten(StossSeite& a, StossSeite& b, const CQSpielPhysik* ph, bool srt) {
    // The formulas deliver complete new velocities, but GibImpuls adds to the present one. Without
    // the zeroing first, the old motion would be counted again.
    a.k->SetzeGeschwindigkeit(0.0);
    b.k->SetzeGeschwindigkeit(0.0);
    GibImpuls(a.k, ph->dVx1, ph->dVy1, srt);
    GibImpuls(b.k, ph->dVx2, ph->dVy2, srt);
}

// A spin that would tear the rim past the speed limit breaks the body apart.
bool Zerdreht(const CQMobile* m, double dreh, double vmax) {
    // The rim speed may use only what the body's own speed leaves. With a limit of 300, speed 100
    // and radius 50, a spin of 5 gives 250 > 200 and breaks it, while 3 gives 150 and holds.
    return std::fabs(dreh) * m->GibRadius() > vmax - m->GibGeschwindigkeit();
}

// If both are torn, the first step sets ErsterZerstoert and the second turns that into
// BeideZerstoert.
PaarErgebnis MitZerdrehung(PaarErgebnis ergebnis, bool eins, bool zwei) {
    if (eins)
        ergebnis = ergebnis == PaarErgebnis::ZweiterZerstoert ? PaarErgebnis::BeideZerstoert
                                                               : PaarErgebnis::ErsterZerstoert;
    if (zwei)
        ergebnis = ergebnis == PaarErgebnis::ErsterZerstoert ? PaarErgebnis::BeideZerstoert
                                                              : PaarErgebnis::ZweiterZerstoert;
    return ergebnis;
}

// Where the impact's spin goes on a body that does not spin freely (a free
// spinner always takes it as its spin).
enum class OhneFreiDrehen {
    Verworfen,        // nowhere
    Fahrzeug,         // a vehicle's impact turns
    FahrzeugSonstDreh // a vehicle's impact turns, any other body's spin
};

void Drehe(CQMobile* m, double dreh, OhneFreiDrehen regel) {
    if (m->IstFreiDrehen() ||
        (regel == OhneFreiDrehen::FahrzeugSonstDreh && m->GibArt() != CQMobGeo::ArtMbl))
        m->SetzeDrehDx(dreh);
    else if (regel != OhneFreiDrehen::Verworfen)
        DreheFahrzeug(m, dreh);
}

// The closing shared by the three pair handlers: new velocities, then the
// spins (a spin that would tear a body apart destroys it instead, and the
// result says so), then both gamma factors.
PaarErgebnis Abschluss(StossSeite& a, StossSeite& b, const CQTamerixArea* area, bool srt,
                       const CQSpielPhysik* ph, PaarErgebnis ergebnis, OhneFreiDrehen regelA,
                       OhneFreiDrehen regelB) {
    // The velocities must be set first, because Zerdreht reads the speed after the impact.
    NeueGeschwindigkeiten(a, b, ph, srt);
    const double vmax = area->GibMaxVg();
    const bool z1 = Zerdreht(a.k, ph->dDreh1, vmax);
    const bool z2 = Zerdreht(b.k, ph->dDreh2, vmax);
    ergebnis = MitZerdrehung(ergebnis, z1, z2);
    // A torn body keeps its old spin, since the result already reports it as destroyed.
    if (!z1) Drehe(a.k, ph->dDreh1, regelA);
    if (!z2) Drehe(b.k, ph->dDreh2, regelB);
    // Done last, once both bodies have their new speeds.
    a.k->BerechneGammaFaktor(0.0);
    b.k->BerechneGammaFaktor(0.0);
    return ergebnis;
}

}  // namespace

// Decides first whether the pair merges, pushes apart only overlapping pairs that do not, and then
// computes the impact. With matter on, the impact value, momenta and collision counters choose the
// outcome; the closing can still change it through a spin that tears a body apart.
PaarErgebnis CQMobGravImp::StossGrvGrv(CQMobile* eigner, CQMobile* partner, const CQPunkt& kontakt,
                                       double tiefe, double faktor) {
    if (eigner == nullptr || partner == nullptr || eigner->GibWelt() == nullptr)
        return PaarErgebnis::OhneFolge;
    auto [area, srt, materie, a, b, erster, theta] = Paar(eigner, partner, kontakt);

    const int32_t t1 = a.k->GibTypus();
    const int32_t t2 = b.k->GibTypus();
    bool fest3 = false;
    // Bodies merge on full containment (depth 0), when one is an asteroid or planet and the other
    // a gravitator type, or when types of one class differ and their sizes are too unequal. Radii
    // 50 and 100 with masses 30 and 100 pass as equals (0.5 and 0.3); radii 40 and 100 do not,
    // since 0.4 is not above 0.4. Equal types merge here only through depth 0.
    if (materie) {
        const double rq = std::max(a.r, b.r) > 0.0 ? std::min(a.r, b.r) / std::max(a.r, b.r) : 0.0;
        const double mq = std::max(a.m, b.m) > 0.0 ? std::min(a.m, b.m) / std::max(a.m, b.m) : 0.0;
        const bool klassenGemischt = (IstAstrOderPlanet(t1) && IstGravOderMega(t2)) ||
                                     (IstGravOderMega(t1) && IstAstrOderPlanet(t2));
        const bool gleicheKlasse = (IstAstrOderPlanet(t1) && IstAstrOderPlanet(t2)) ||
                                   (IstGravOderMega(t1) && IstGravOderMega(t2));
        fest3 = tiefe == 0.0 || klassenGemischt ||
                (t1 != t2 && gleicheKlasse && !(rq > 0.4 && mq > 0.2));
    }

    const double e =
        faktor > 0.0 ? (a.k->GibStosszahl() + b.k->GibStosszahl()) / 2.0 * faktor : 0.0;
    if (!fest3 && tiefe < 0.0) {
        double winkel = theta;
        // The mass-weighted mean spin turns the push direction: spins 0.02 and 0 with masses 300
        // and 100 and e = 0.5 add 6 / 200 = 0.03 radians. The condition keeps both divisors above
        // 0.
        if (e > 0.0 && a.m + b.m > 0.0) winkel += (a.w * a.m + b.w * b.m) / ((a.m + b.m) * e);
        Auseinander(a, b, tiefe, winkel, kSchubGrv);
        // Penetration beyond one percent of the larger radius makes the lighter body fragment; at
        // equal masses it is the first.
        if (std::fabs(tiefe) > 0.01 * std::max(a.r, b.r)) SetzeFragment(a.m > b.m ? b.k : a.k);
    }

    StossLauf lauf;
    // The anchors were read before the push, so the formulas work with the positions at entry, not
    // the separated ones.
    if (!Stoesse(this, a, b, kontakt, faktor, a.anker, b.anker, lauf)) return PaarErgebnis::OhneFolge;
    const double v = lauf.wert;

    PaarErgebnis ergebnis = PaarErgebnis::StossLeicht;
    if (materie) {
        if (fest3) {
            ergebnis = PaarErgebnis::Verschluckt;
        } else if (v < area->GibFluchtVgStufe(0)) {
            ergebnis = PaarErgebnis::StossLeicht;
            // Even light impacts wear a body down: once its counter passes half its threshold, it
            // is asked to fragment.
            for (const StossSeite* s : {&a, &b}) {
                const auto* grv = dynamic_cast<const CQAreaGrv*>(s->k);
                if (grv && s->lKollision > grv->GibFragmentSchwelle() / 2.0) SetzeFragment(s->k);
            }
        } else {
            SetzeFragment(a.k);
            SetzeFragment(b.k);
            if (v < area->GibFluchtVgStufe(2)) {
                ergebnis = PaarErgebnis::StossMittel;
                a.k->SetzeExplosionsKrach(true);
                b.k->SetzeExplosionsKrach(true);
            } else {
                // From the highest step on, momentum decides. Values 500 and 400 give q = 0.8, an
                // even match that takes both bodies; 500 and 200 give 0.4, and only the one with
                // less momentum is destroyed. If both are 0, q is set to 1 and the match counts as
                // even.
                const double p1 = a.s * a.m;
                const double p2 = b.s * b.m;
                const double hoch = std::max(p1, p2);
                const double q = hoch > 0.0 ? std::min(p1, p2) / hoch : 1.0;
                if (q > 0.6) {
                    ergebnis = t1 == CQMobGeo::TypAsteroid ? PaarErgebnis::BeideZerstoert
                                                           : PaarErgebnis::Verschluckt;
                } else {
                    ergebnis = p1 > p2 ? PaarErgebnis::ZweiterZerstoert : PaarErgebnis::ErsterZerstoert;
                    // The order names the touching bodies themselves, not the carriers that took
                    // the impact in their place.
                    if ((eigner->IstGetragen() || partner->IstGetragen()) && area->HolAreaObj()) {
                        KoppelAuftrag auftrag;
                        auftrag.lErstes = eigner->GibId();
                        auftrag.lZweites = partner->GibId();
                        auftrag.lArt = 1;
                        area->HolAreaObj()->AddKoppelAuftrag(auftrag);
                    }
                }
            }
        }
    }

    // Neither side falls back on vehicle turns here, so a body without free spin loses the
    // computed spin.
    ergebnis = Abschluss(a, b, area, srt, lauf.physik, ergebnis, OhneFreiDrehen::Verworfen,
                         OhneFreiDrehen::Verworfen);

    if (erster || Ganz(eigner) >= 50) {
        if (ergebnis == PaarErgebnis::StossMittel) Effekt(a.k, b.k, erster ? 2 : 4);
        else if (ergebnis == PaarErgebnis::StossLeicht) Effekt(a.k, b.k, erster ? 1 : 2);
    }
    // With matter off, a destruction can still come from the spin check in Abschluss; it is
    // cancelled here.
    if (ergebnis > PaarErgebnis::OhneFolge && !materie) ergebnis = PaarErgebnis::OhneFolge;
    // Any impact of a generator's held body that still has a consequence ends as a merger. This
    // follows the matter rule, so light impacts are turned as well.
    if (ergebnis != PaarErgebnis::OhneFolge && (a.k->IstGefangen() || b.k->IstGefangen()))
        ergebnis = PaarErgebnis::Verschluckt;

    // Results from Verschluckt upward concern both bodies, so each gravity body among them has its
    // collision state cleared.
    const bool weg1 = ergebnis == PaarErgebnis::ErsterZerstoert || ergebnis >= PaarErgebnis::Verschluckt;
    const bool weg2 = ergebnis == PaarErgebnis::ZweiterZerstoert || ergebnis >= PaarErgebnis::Verschluckt;
    if (weg1 && a.k->GibArt() == CQMobGeo::ArtGrv) LoescheAusserFang(a.k);
    if (weg2 && b.k->GibArt() == CQMobGeo::ArtGrv) LoescheAusserFang(b.k);
    return ergebnis;
}

// Asteroids and planets push the craft away, gravitator types never do. The outcome is judged
// first by the craft's speed after the impact and only then by the impact value.
PaarErgebnis CQMobGravImp::StossGrvMbl(CQMobile* grv, CQMobile* mbl, const CQPunkt& kontakt,
                                       double tiefe, double faktor) {
    if (grv == nullptr || mbl == nullptr || grv->GibWelt() == nullptr) return PaarErgebnis::OhneFolge;
    auto [area, srt, materie, a, b, erster, theta] = Paar(grv, mbl, kontakt);

    const int32_t typ = a.k->GibTypus();
    bool fest3 = false;
    if (IstAstrOderPlanet(typ)) {
        // Depth 0 is pushed too, unlike in StossGrvGrv, so a craft fully inside still gets moved
        // out.
        if (tiefe <= 0.0) Auseinander(a, b, tiefe, theta, kSchubGrv, IstGeneratorAktiv(b.k));
    } else if (IstGravOderMega(typ)) {
        fest3 = true;
    }

    StossLauf lauf;
    // These positions are read after the push, and from the bodies that take the impact rather
    // than from their anchors.
    if (!Stoesse(this, a, b, kontakt, faktor, a.k->GibPosition(), b.k->GibPosition(), lauf))
        return PaarErgebnis::OhneFolge;
    const double v = lauf.wert;
    const double ref = area->GibFluchtVgStufe(1);

    PaarErgebnis ergebnis = PaarErgebnis::StossLeicht;
    if (materie) {
        // The speed tests run from worst to mildest, and the first match wins. If step 1 were 20
        // and step 2 were 100, the limits would be 35, 20 and 7: a speed of 25 is heavy, 10 is
        // medium. They stand before the merge test, so a gravitator swallows only a craft that
        // leaves the impact slowly.
        const double u = Hypot(lauf.physik->dVx2, lauf.physik->dVy2);
        const double zGrv = a.k->GibZustand();
        const double zMbl = b.k->GibZustand();
        if (u > 0.35 * area->GibFluchtVgStufe(2)) ergebnis = PaarErgebnis::ZweiterZerstoert;
        else if (u > ref) ergebnis = PaarErgebnis::StossSchwer;
        else if (u > 0.35 * ref) ergebnis = PaarErgebnis::StossMittel;
        else if (fest3) ergebnis = PaarErgebnis::Verschluckt;
        else if (v < area->GibFluchtVgStufe(0)) ergebnis = PaarErgebnis::StossLeicht;
        else if (zGrv > kKeinZustand && zMbl > kKeinZustand) {
            // At the highest step an asteroid gives way and the craft survives with a heavy
            // impact, whereas at any other type reaching this point the craft is destroyed.
            if (v > area->GibFluchtVgStufe(2)) {
                if (typ == CQMobGeo::TypAsteroid) {
                    a.k->SetzeExodusion(true);
                    ergebnis = PaarErgebnis::StossSchwer;
                } else {
                    ergebnis = PaarErgebnis::ZweiterZerstoert;
                    SetzeFragment(a.k);
                }
            } else {
                ergebnis = PaarErgebnis::StossMittel;
            }
        } else {
            // The gravity body is checked first, so it is the one to go when both are broken.
            ergebnis = zGrv < kKeinZustand ? PaarErgebnis::ErsterZerstoert : PaarErgebnis::ZweiterZerstoert;
        }
    }

    ergebnis = Abschluss(a, b, area, srt, lauf.physik, ergebnis, OhneFreiDrehen::Verworfen,
                         OhneFreiDrehen::Fahrzeug);

    // Damage and effect share one draw. A pair that stays in touch is therefore not damaged on
    // every call, while a first impact always counts.
    if (ergebnis < PaarErgebnis::OhneFolge && (erster || Ganz(grv) >= 67)) {
        // By impact: light, medium, heavy.
        static constexpr double kAbzug[3] = {0.0115, 0.0575, 0.23};
        static constexpr int32_t kCode[3] = {1, 3, 4};
        // The impact results are negative, from -1 for light to -3 for heavy, and map to indices 0
        // to 2. A heavy impact thus costs 0.23 and shows code 4.
        const int32_t i = -ergebnis - 1;
        Beschaedige(b.k, kAbzug[i]);
        Effekt(a.k, b.k, kCode[i]);
    }
    if (ergebnis > PaarErgebnis::OhneFolge && !materie) ergebnis = PaarErgebnis::OhneFolge;
    return ergebnis;
}

// Vehicles have no merge test beforehand: each pair at depth 0 or below is pushed apart, and only
// the impact value and both conditions choose the outcome. Without matter, or below the lowest
// step, the impact stays light.
PaarErgebnis CQMobGravImp::StossMblMbl(CQMobile* eigner, CQMobile* partner, const CQPunkt& kontakt,
                                       double tiefe, double faktor) {
    if (eigner == nullptr || partner == nullptr || eigner->GibWelt() == nullptr)
        return PaarErgebnis::OhneFolge;
    auto [area, srt, materie, a, b, erster, theta] = Paar(eigner, partner, kontakt);
    if (tiefe <= 0.0) Auseinander(a, b, tiefe, theta, kSchubMbl);

    StossLauf lauf;
    if (!Stoesse(this, a, b, kontakt, faktor, a.k->GibPosition(), b.k->GibPosition(), lauf))
        return PaarErgebnis::OhneFolge;
    const double v = lauf.wert;

    PaarErgebnis ergebnis = PaarErgebnis::StossLeicht;
    if (materie && v >= area->GibFluchtVgStufe(0)) {
        const double z1 = a.k->GibZustand();
        const double z2 = b.k->GibZustand();
        if (z1 > kKeinZustand && z2 > kKeinZustand)
            ergebnis = v > area->GibFluchtVgStufe(2) ? PaarErgebnis::Verschluckt : PaarErgebnis::StossMittel;
        else
            ergebnis = z1 < kKeinZustand ? PaarErgebnis::ErsterZerstoert : PaarErgebnis::ZweiterZerstoert;
    }

    // Vehicles without free spin collect the impact as turns. A carrier that is no vehicle takes
    // it as its spin instead.
    ergebnis = Abschluss(a, b, area, srt, lauf.physik, ergebnis, OhneFreiDrehen::FahrzeugSonstDreh,
                         OhneFreiDrehen::FahrzeugSonstDreh);

    // A light impact shows an effect but costs nothing. A medium one damages both sides on each
    // call, without a draw.
    if (ergebnis == PaarErgebnis::StossLeicht && (erster || Ganz(eigner) >= 50)) {
        Effekt(a.k, b.k, 1);
    } else if (ergebnis == PaarErgebnis::StossMittel) {
        Beschaedige(a.k, 0.115);
        Beschaedige(b.k, 0.115);
        Effekt(a.k, b.k, 3);
    }
    if (ergebnis > PaarErgebnis::OhneFolge && !materie) ergebnis = PaarErgebnis::OhneFolge;
    return ergebnis;
}

// A reduced impact: no push, no stored energy and no outcome. The first body takes velocity and
// spin, the ball only velocity, and the impact value goes back to the caller. It is 0 when the
// impact could not be computed.
double CQMobGravImp::StossKugel(CQMobile* erster, CQMobile* kugel, const CQPunkt& kontakt,
                                double faktor) {
    if (erster == nullptr || kugel == nullptr || erster->GibWelt() == nullptr) return 0.0;
    const bool srt = erster->GibWelt()->IstStossImpulsSRT();
    StossSeite a = Seite(erster, kontakt, srt);
    StossSeite b;
    // The ball's side is filled in by hand instead of through Seite, so the ball itself takes the
    // impact and no carrier is put in its place.
    b.k = kugel;
    b.r = StossRadius(kugel, srt);
    b.anker = kugel->GibPosition();
    b.m = kugel->GibWirksameMasse();
    b.s = kugel->GibGeschwindigkeit();
    b.w = kugel->IstFreiDrehen() ? kugel->GibDrehDx() : 0.0;

    StossLauf lauf;
    if (!Stoesse(this, a, b, kontakt, faktor, a.k->GibPosition(), b.anker, lauf, false))
        return 0.0;
    // The relativistic switch affects only the impact radii here; the velocities are always added
    // directly.
    NeueGeschwindigkeiten(a, b, lauf.physik, false);
    const double d1 = lauf.physik->dDreh1;
    if (a.k->IstFreiDrehen()) a.k->SetzeDrehDx(d1);
    else DreheFahrzeug(a.k, d1);
    a.k->BerechneGammaFaktor(0.0);
    b.k->BerechneGammaFaktor(0.0);
    return lauf.wert;
}

// Balls below the projectile types exchange an impact or are swallowed, and are recorded as hits.
// Projectiles are absorbed by chance or bounce off without moving the body they meet.
void CQMobGravImp::KugelKontakt(CQMobile* kugel, const KontaktDaten& k) {
    CQMobile* eigner = GibBesitzer();
    if (eigner == nullptr || kugel == nullptr) return;
    if (kugel->GibTypus() < CQMobGeo::TypPartikel) {
        if (eigner->GibTypus() == CQMobGeo::TypMegaGravitator && eigner->GibArt() == CQMobGeo::ArtGrv) {
            if (auto* grv = dynamic_cast<CQAreaGrv*>(eigner)) grv->SetzeSchluckAnfrage(true);
            kugel->SetzeExodus(true);
        } else if (kugel->GibZustand() > 0.015) {
            const double v = StossKugel(eigner, kugel, k.ptKontakt, 0.0);
            // The impact value becomes the ball's own coefficient, cut to the range 0 to 1: a
            // value of 3.2 is stored as 1. Worn balls skip the impact and get a fixed small one.
            kugel->SetzeStosszahl(std::clamp(v, 0.0, 1.0));
        } else {
            kugel->SetzeStosszahl(0.01);
        }
        eigner->AddTreffer(kugel->GibId());
        return;
    }

    // The lifetime and age are the projectile's own.
    auto* teil = dynamic_cast<CQAreaKug*>(kugel);
    const bool grv = eigner->GibArt() == CQMobGeo::ArtGrv;
    // A single draw is compared with the limit of the body's type, so only one of the cases below
    // applies to it.
    const int32_t n = Ganz(eigner);
    bool absorbiert = false;
    if (grv) {
        switch (eigner->GibTypus()) {
            case CQMobGeo::TypAsteroid: absorbiert = n <= 40; break;
            case CQMobGeo::TypPlanet: absorbiert = n <= 60; break;
            case CQMobGeo::TypGravitator: absorbiert = n <= 80; break;
            default: absorbiert = true; break;
        }
    } else {
        absorbiert = n <= 35;
    }
    if (absorbiert) {
        const double d = Hypot(kugel->GibPosition().X() - eigner->GibPosition().X(),
                                    kugel->GibPosition().Y() - eigner->GibPosition().Y());
        // A projectile without a set lifetime (negative) that arrives in the outer part of a
        // gravity body is not removed but given a limited one. With dW1 = 50 this holds from
        // distance 30 on.
        if (grv && teil && teil->GibLebensdauer() < 0 && d >= 0.6 * k.dW1) {
            // A draw of 50 gives 600 + 9600 = 10200. Age and frame counter restart, so the new
            // lifetime counts from this contact.
            teil->SetzeLebensdauer(Plus32(600, ZuInt32(std::floor(19200.0 * Prozent(eigner) / 100.0))));
            teil->SetzeKugelAlter(0);
            kugel->SetzeZaehlerFrame(0);
        } else {
            kugel->SetzeExodus(true);
        }
        return;
    }
    // Reflects the heading at the contact direction. With bearing 0, a heading of 135 degrees
    // becomes 0 - 135 - 180 = -315, which is 45 degrees: the part along the bearing is reversed
    // and the sideways part is kept.
    double richtung = 2.0 * k.dWinkel - kugel->GibRichtung() - kPi;
    if (grv && eigner->GibTypus() == CQMobGeo::TypAsteroid)
        richtung += 2.0 * kAstrDrehung * Prozent(eigner) / 100.0 - kAstrDrehung;
    // The bounce always costs speed: 0.35 to 0.85 of it remains at gravity bodies, 0.4 to 0.95 at
    // others.
    const double faktor = grv ? 0.35 + 0.5 * Prozent(eigner) / 100.0
                              : 0.4 + 0.55 * Prozent(eigner) / 100.0;
    kugel->SetzeRichtung(WinkelNorm(richtung));
    kugel->SetzeGeschwindigkeit(faktor * kugel->GibGeschwindigkeit());
    // Integer halving: 21 becomes 10. Lifetimes of 20 or less stay, as do negative ones, which
    // must keep their sign.
    if (teil && teil->GibLebensdauer() > 20) teil->SetzeLebensdauer(teil->GibLebensdauer() / 2);
}

// All conditions are checked before the first change, so a refused landing leaves both bodies
// untouched and the impact's result stands.
bool CQMobGravImp::LandeNachStoss(CQMobile* mbl, const KontaktDaten& k) {
    auto* grv = dynamic_cast<CQAreaGrv*>(GibBesitzer());
    auto* fahrzeug = dynamic_cast<CQAreaMbl*>(mbl);
    if (grv == nullptr || fahrzeug == nullptr || grv->GibWelt() == nullptr) return false;
    if (!grv->GibWelt()->IstLandungErlaubt()) return false;
    const int32_t typ = fahrzeug->GibTypus();
    if (typ < 1001 || (typ >= 1014 && typ <= 1016)) return false;
    if (!IstAstrOderPlanet(grv->GibTypus()) || fahrzeug->GibGelandetAuf() != 0) return false;
    // The bearing runs from the ground body to the craft, so a small deviation means that the
    // craft points away from the surface. Being sideways or nose down prevents a landing.
    const double abweichung = std::fabs(WinkelDiffVz(k.dWinkel, fahrzeug->GibWinkel()));
    if (!(abweichung < kLandeWinkel)) return false;
    if (fahrzeug->GibTreibWerk()) fahrzeug->GibTreibWerk()->Aus();
    grv->SetzeKollision(false);
    fahrzeug->SetzeKollision(false);
    grv->SetzeExplosionsKrach(false);
    fahrzeug->SetzeExplosionsKrach(false);
    // The depth is negative on overlap, so subtracting it twice widens the distance: 50 with depth
    // -2 gives 54. Both landing values are set before Landung is called.
    fahrzeug->dLandeAbstand = k.dAbstand - 2.0 * k.dTiefe;
    fahrzeug->dLandeWinkel = k.dWinkel;
    grv->Landung(fahrzeug, false);
    return true;
}

namespace {

// Effective masses at or below this count as weightless in GeneratorVorab.
constexpr double kMinMasse = 1e-9;
constexpr int32_t kGeneratorPause = 375;     // frames after letting a body go
constexpr int32_t kPlanetLayer = 1101;       // a planet's draw layer

// A first capture: the edition's name for the body, then the player's
// points, in the field with the player's craft only where the edition says.
void GeneratorFangBonus(CQAreaGrv* grv, const CQEdition::GeneratorRegeln& regeln) {
    // The name is given before the early returns, so it does not depend on a player being present.
    if (regeln.pFangName) grv->SetzeName(CQString(regeln.pFangName));
    CQTamerixArea* area = grv->GibWelt();
    CQTamerixWelt* welt = grv->HolWelt();
    CQSpieler* spieler = welt ? welt->HolSpieler() : nullptr;
    if (!spieler) return;
    const bool mitSpieler = area && area->HolAreaObj() && area->HolAreaObj()->HolAreaMobil();
    if (regeln.bBonusNurMitSpieler && !mitSpieler) return;
    spieler->AddBonus(regeln.lFangBonus);
}

// A held body on later frames: fragments, a planet's growth and its release
// into orbit about the nearest gravitator; true when released (no pull this
// frame).
bool GeneratorFormt(CQAreaGrv* grv, CQAreaMbl* gen) {
    // Needs the area's element table; without it nothing is shaped and the body simply stays held.
    CQTamerixArea* area = grv->GibWelt();
    if (area == nullptr || area->HolElemente() == nullptr) return false;
    // Matter a planet needs: half the element value, whole units.
    const double p = std::floor(area->HolElemente()->GibReferenzDichte() / 2.0);
    const double materie = grv->GibGesammelteMaterie();
    if (materie < p) {
        // The period is drawn anew on each call, between 25 and 50: a draw of 40 gives 35, and
        // fragments are requested if the generator's age is a multiple of that. The zero check
        // protects the modulo.
        const auto periode = ZuUInt32(std::floor(25.0 + 25.0 * Prozent(grv) / 100.0));
        if (periode == 0 || gen->GibAlter() % periode == 0) grv->SetzeFragmentAnfrage(true);
    }
    // Other types only collect fragments; growth, release and the progress text are for planets.
    if (grv->GibTypus() != CQMobGeo::TypPlanet) return false;
    if (!grv->IstTexturUmriss() && materie > p / 2.0) grv->ErneuereForm();

    const CQAreaGrv* zentrum = nullptr;
    if (grv->GibNaheObjekte() && area->HolAreaObj())
        zentrum = area->HolAreaObj()->FindeGrv(grv->GibNaheObjekte()->lNaechsterGrv);
    // The least radius follows from the generator's size: radius 90 gives 30 / 1.5708 = 19.09, so
    // 19.
    const double n = std::floor(Wurzel(10.0 * gen->GibRadius()) / (kPi / 2.0));
    const bool radiusGenug = grv->GibRadius() >= n;
    const bool materieGenug = materie >= p;
    if (zentrum && zentrum->IstAktiv() && radiusGenug && materieGenug) {
        const CQPunkt& z = zentrum->GibPosition();
        const CQPunkt& g = gen->GibPosition();
        const double abstand = Hypot(g.X() - z.X(), g.Y() - z.Y());
        const double gk = area->HolSpielPhysik() ? area->HolSpielPhysik()->dG : 0.0;
        grv->SetzePosition(g);
        // The speed of a circular orbit, the root of mass times constant over distance: a product
        // of 90000 at distance 100 gives 30. At distance 0, or without the physics object, the
        // body starts at rest.
        grv->SetzeGeschwindigkeit(abstand > 0.0 ? Wurzel(zentrum->GibWirksameMasse() * gk / abstand) : 0.0);
        // A quarter turn from the line out of the centre gives the tangent, so the planet starts
        // around the gravitator and not towards it.
        grv->SetzeRichtung(WinkelNorm(Atan2(g.Y() - z.Y(), g.X() - z.X()) + kPi / 2.0));
        grv->SetzePartnerName(CQString());
        gen->SetzePartnerName(CQString());
        grv->SetzeGefangen(false);
        gen->SetzeFeld(false);
        // Release uses the generator up: its field goes off and it is marked, while the planet is
        // no longer held.
        gen->SetzeExodusion(true);
        return true;
    }
    // The colour shows progress: 227 when radius and matter both suffice, 222 for one of them, 217
    // for none. With 227 the planet waits only for an active gravitator nearby.
    const int32_t farbe = radiusGenug && materieGenug ? 227 : (radiusGenug || materieGenug) ? 222 : 217;
    CQString text;
    text.Format("\f(%d)(Ra= %0.1f [%0.1f])\n(Ga=%0.1f [%0.1f])\n Ma= %0.1f\f(0)", farbe,
                grv->GibRadius(), n, materie, p, grv->GibMasse());
    gen->SetzePartnerName(text);
    return false;
}

}  // namespace

// Either a held body or a switched-on field makes it active, but a running cooldown overrides
// both.
bool CQMobGravImp::IstGeneratorAktiv(const CQMobile* mbl) {
    const auto* g = dynamic_cast<const CQAreaMbl*>(mbl);
    if (g == nullptr || g->GibTypus() != CQMobGeo::TypPlanetGenerator) return false;
    return (g->IstGefangen() || g->IstFeldAn()) && g->GibAbkuehlung() == 0;
}

bool CQMobGravImp::InFangWeite(const CQMobile* gen, double d) { return gen->GibRadiusRel() > d; }

void CQMobGravImp::GeneratorEnde(CQMobile* mbl) {
    if (mbl == nullptr || mbl->GibTypus() != CQMobGeo::TypPlanetGenerator) return;
    // The larger of mass and stored maximum is saved first, because the next call sets the masses
    // to 0.
    mbl->SetzeMasseMax(std::max(mbl->GibMasse(), mbl->GibMasseMax()));
    mbl->SetzeMassen(0.0, 0.0);
    mbl->SetzeGeschwindigkeit(0.0);
    mbl->SetzeBeschleunigung(0.0);
}

void CQMobGravImp::GeneratorFeldMbl(CQMobile* gen, CQMobile* anderer) {
    // Field switch and cooldowns hold no craft back: the bounce itself asks
    // only that the other is a craft.
    if (gen != nullptr && gen->GibTypus() == CQMobGeo::TypPlanetGenerator) gen->PralleAbFeld(anderer);
}

// Returns true when the pair is finished for this step and false when it should be processed
// further. Ordinary pairs, neither landed nor weightless, leave early with false, whatever the
// craft's type.
bool CQMobGravImp::GeneratorVorab(CQMobile* mbl) {
    CQMobile* grv = GibBesitzer();
    if (grv == nullptr || mbl == nullptr) return true;
    const bool gelandet = mbl->GibGelandetAuf() != 0;
    const bool leicht = !(grv->GibWirksameMasse() > kMinMasse) || !(mbl->GibWirksameMasse() > kMinMasse);
    // A weightless active generator still works on asteroids.
    const bool weiter = IstGeneratorAktiv(mbl) && grv->GibTypus() == CQMobGeo::TypAsteroid &&
                        grv->GibWirksameMasse() > kMinMasse;
    if (!gelandet && !leicht) return false;
    const auto* gen = dynamic_cast<const CQAreaMbl*>(mbl);
    if (gen == nullptr || gen->GibTypus() != CQMobGeo::TypPlanetGenerator) return true;
    // An asteroid goes on to be caught, unpushed: the field would throw out
    // the bodies the generator holds.
    if (!gelandet && weiter) return false;
    // A body just let go leaves the field during its cooldown.
    const auto* koerper = dynamic_cast<const CQAreaGrv*>(grv);
    if (gen->IstFeldAn() && koerper && koerper->GibAbkuehlung() == 0) mbl->PralleAbFeld(grv);
    // Follows the bounce off the field, so the generator still has its old state while the body is
    // thrown out.
    GeneratorEnde(mbl);
    return true;
}

// The return value is true only when a special body is let go. The pull is reported apart in zug:
// 1 for pull, -1 for none, and unchanged where no decision is made.
bool CQMobGravImp::GeneratorFang(CQMobile* mbl, double d, double w1, int32_t& zug) {
    auto* grv = dynamic_cast<CQAreaGrv*>(GibBesitzer());
    auto* gen = dynamic_cast<CQAreaMbl*>(mbl);
    if (grv == nullptr || gen == nullptr) return false;
    if (!InFangWeite(gen, d)) {
        // Out of reach: no pull either way.
        zug = -1;
        return false;
    }
    // A carried generator only drops its coupling in this call; a capture can begin on a later
    // one.
    if (gen->IstGetragen()) {
        gen->LoeseKoppelung();
        return false;
    }
    const CQEdition::GeneratorRegeln regeln = GibEdition().GibGeneratorRegeln();
    // A special body is not held but sent on at once, from the generator's position and along its
    // orientation.
    if (grv->IstSonder()) {
        if (regeln.bFreiAlsPlanet) {
            grv->SetzeTypus(CQMobGeo::TypPlanet, false);
            grv->SetzeLayer(kPlanetLayer);
        }
        grv->SetzePartnerName(CQString());
        gen->SetzePartnerName(CQString());
        grv->SetzeGefangen(false);
        gen->SetzeGefangen(false);
        grv->SetzeExplosionsKrach(true);
        gen->SetzeExplosionsKrach(true);
        grv->SetzePosition(gen->GibPosition());
        grv->SetzeRichtung(gen->GibWinkel());
        // The speed carries the body clear while the cooldown of 375 frames runs: radii 50 and 100
        // give (100 + 125) / 375 = 0.6.
        grv->SetzeGeschwindigkeit(std::fabs((2.0 * grv->GibRadius() + 1.25 * gen->GibRadius()) / 375.0));
        // Both sides need the pause; otherwise the generator would count as active again as soon
        // as its field is on.
        grv->SetzeAbkuehlung(kGeneratorPause);
        gen->SetzeAbkuehlung(kGeneratorPause);
        return true;
    }
    grv->SetzePartnerName(gen->GibName());
    gen->SetzePartnerName(grv->GibName());
    gen->SetzeMasseMax(std::max(gen->GibMasse(), gen->GibMasseMax()));
    const double summe = regeln.bWirksameMassen ? gen->GibWirksameMasse() + grv->GibWirksameMasse()
                                                : gen->GibMasse() + grv->GibMasse();
    const double masse = summe * regeln.dHalteFaktor;
    gen->SetzeMassen(masse, masse);
    gen->SetzeGamma(1.0);
    zug = 1;
    if (!grv->IstGefangen()) {
        grv->SetzeExplosionsKrach(true);
        gen->SetzeExplosionsKrach(true);
        // The body takes over the generator's motion, so it starts at rest relative to it instead
        // of shooting through the field.
        grv->SetzeGeschwindigkeit(gen->GibGeschwindigkeit());
        grv->SetzeRichtung(gen->GibRichtung());
        if (CQMark* mark = grv->GibMark()) {
            mark->bInfoKurz = mark->bInfoLang = mark->bInfoText3 = mark->bInfoText4 = false;
            mark->bInfoText5 = mark->bTextAnzeige = mark->bSpur = mark->bWoher = false;
            mark->bWohin = mark->bWohin2 = mark->bNahSpur = false;
        }
        // Stands in the branch for bodies not yet held, and the flag is set right after, so the
        // bonus is paid once per hold.
        GeneratorFangBonus(grv, regeln);
        grv->SetzeGefangen(true);
        gen->SetzeGefangen(true);
    } else {
        const CQTamerixArea* area = grv->GibWelt();
        const double c = area ? area->GibC() : 300.0;
        // Braking grows from nothing at the centre towards the edge: with d a quarter of w1, the
        // factor is 1 - 0.03 * 0.5 = 0.985. w1 must be above 0.
        const double gebremst = (1.0 - 0.03 * Wurzel(d / w1)) * grv->GibGeschwindigkeit();
        // The least speed keeps a held body moving towards the centre; one
        // that moves away is only slowed, so that the pull turns it back
        // however light it is.
        const CQPunkt& pg = gen->GibPosition();
        const CQPunkt& pb = grv->GibPosition();
        // The sign of velocity times offset from the generator tells the direction: moving right
        // while standing to its right gives a positive value, so the body is leaving.
        const bool hinaus =
            grv->GibGeschwX() * (pb.X() - pg.X()) + grv->GibGeschwY() * (pb.Y() - pg.Y()) > 0.0;
        // With c = 300 the least speed is 0.03.
        grv->SetzeGeschwindigkeit(hinaus ? std::max(0.0, gebremst) : std::max(c * 0.0001, gebremst));
        // A planet released into orbit must not be pulled back in the same step, so the pull set
        // above is withdrawn.
        if (GeneratorFormt(grv, gen)) zug = -1;
    }
    return false;
}

