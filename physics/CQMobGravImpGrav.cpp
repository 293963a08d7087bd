// Pair dispatch, gravitation both ways, the megagrav pull, velocity changes
// of the owner and the gravity probe.

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQKoppelung.h"
#include "physics/CQLandung.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

namespace {
constexpr double kLicht = 300.0;            // c without an area
constexpr double kGStandard = 6.67259e-6;   // G without formulas
// A mass at or below this counts as weightless in the pair routines.
constexpr double kMinMasse = 1e-9;

// Falls back to the standard constant when the body, its area or the area's physics is missing.
double GravKonstante(const CQMobile* m) {
    const CQTamerixArea* a = m ? m->GibWelt() : nullptr;
    const CQSpielPhysik* p = a ? a->HolSpielPhysik() : nullptr;
    return p ? p->dG : kGStandard;
}

bool IstMega(const CQMobile* m) {
    return m->GibArt() == CQMobGeo::ArtGrv && m->GibTypus() == CQMobGeo::TypMegaGravitator;
}

// A carried body pulls and is pulled at its carrier's coupling anchor.
CQPunkt Anker(const CQMobile* m) {
    // The coupling's anchor comes first; a carrier without a coupling lends its own position.
    if (m->IstGetragen()) {
        const CQKoppelung* k = m->GibTraeger()->GibKoppelung();
        if (k) return k->GibAnker();
        return m->GibTraeger()->GibPosition();
    }
    return m->GibPosition();
}

// A watched body that one of a pair pulls hard enough brings the other into
// the gravity look-ahead.
void WachseVoraus(const CQMobile* o, const CQMobile* partner, double b1, double b2) {
    constexpr double kSchwelle = 0.000299;
    const CQTamerixArea* a = o->GibWelt();
    CQTamerixAreaObj* reg = a ? a->HolAreaObj() : nullptr;
    const CQGrvFlugbahn* liste = reg ? reg->FindeGrvFlugbahn() : nullptr;
    // Nothing is done without an active look-ahead list, which spares the two lookups below for
    // most of the work.
    if (!liste || !liste->IstAktiv()) return;
    const bool mitO = liste->IstUeberwacht(o->GibId());
    const bool mitPartner = liste->IstUeberwacht(partner->GibId());
    // Acts when exactly one of the two is watched. b1 is the acceleration of o caused by the
    // partner, so a watched o brings in the partner, and b2 works the other way round. Once both
    // are watched neither branch applies.
    if (mitO && !mitPartner && b1 > kSchwelle)
        reg->GibGrvFlugbahn()->UmschaltenObjekt(partner->GibId(), partner->GibArt(), false, false, 0);
    else if (mitPartner && !mitO && b2 > kSchwelle)
        reg->GibGrvFlugbahn()->UmschaltenObjekt(o->GibId(), o->GibArt(), false, false, 0);
}

bool IstSpieler(const CQMobile* m) {
    const CQAreaMbl* mbl = dynamic_cast<const CQAreaMbl*>(m);
    return mbl && mbl->IstAreaMobil();
}

// Applies a gravity acceleration through the relativistic path when the
// area asks for it.
void WendeGravAn(CQMobile* m, double dx, double dy) {
    // A body without an area takes the relativistic path, matching AddiereImpuls, which then works
    // with the default light speed.
    const CQTamerixArea* a = m->GibWelt();
    if (!a || a->IstGraviImpulsSRT())
        m->ErzeugeGravImp()->AddiereImpuls(dx, dy);
    else
        m->AddiereImpuls(dx, dy);
}

}  // namespace

bool CQMobGravImp::IstGestartet(const CQMobile* koerper) {
    // The count must exceed 255: a body at 255 is still left out, one at 256 takes part.
    return koerper && koerper->GibSchrittZahl() > 255u;
}

// The ranges grow with the load factor: a planet reaches 30000 at a factor of 0.5. ZiehKugel reads
// the negative value of the megagrav as no limit.
double CQMobGravImp::KugelReichweite(int32_t art, int32_t typus, double last) {
    if (art == CQMobGeo::ArtMbl) return 15000.0 * last;
    switch (typus) {
        case CQMobGeo::TypPlanet: return 60000.0 * last;
        case CQMobGeo::TypGravitator: return 180000.0 * last;
        case CQMobGeo::TypMegaGravitator: return -1.0;
        default: return 15000.0 * last;
    }
}

KollisionsMeldung CQMobGravImp::KollisionsAnzeigen(const CQMobile* erster,
                                                   const CQMobile* zweiter, PaarErgebnis ergebnis) {
    KollisionsMeldung m;
    if (!erster || !zweiter || ergebnis == PaarErgebnis::OhneFolge) return m;
    if (erster->GibArt() == CQMobGeo::ArtMbl && zweiter->GibArt() == CQMobGeo::ArtMbl) {
        // Contact with a target circle raises nothing, whichever of the two it is.
        if (erster->GibTypus() == CQMobGeo::TypZielKreis ||
            zweiter->GibTypus() == CQMobGeo::TypZielKreis)
            return m;
        m.lAnzeigen = IstSpieler(erster) || IstSpieler(zweiter) ? KaSpieler | KaSpielerMbl
                                                                : KaMbl | KaMblMbl;
        return m;
    }
    // The celestial body must come first and the vehicle second, as Wechselwirkung dispatches
    // them; the reverse order gives an empty message.
    if (erster->GibArt() != CQMobGeo::ArtGrv || zweiter->GibArt() != CQMobGeo::ArtMbl) return m;
    const bool spieler = IstSpieler(zweiter);
    m.lAnzeigen = spieler ? KaSpieler : KaMbl;
    switch (erster->GibTypus()) {
        case CQMobGeo::TypAsteroid:
            m.lAnzeigen |= spieler ? KaSpielerAstr : KaMblAstr;
            // Impacts ram: light 1, medium 2, heavy 3.
            if (spieler && ergebnis < PaarErgebnis::OhneFolge)
                m.lRammen = ergebnis <= PaarErgebnis::StossSchwer ? 3 : -ergebnis;
            break;
        case CQMobGeo::TypPlanet:
            m.lAnzeigen |= spieler ? KaSpielerPlan : KaMblPlan;
            break;
        case CQMobGeo::TypGravitator:
        case CQMobGeo::TypMegaGravitator:
            m.lAnzeigen |= spieler ? KaSpielerGrav : KaMblGrav;
            break;
        default:
            break;
    }
    return m;
}

void CQMobGravImp::MeldeKollision(CQMobile* partner, PaarErgebnis ergebnis) {
    CQTamerixArea* area = pBesitzer ? pBesitzer->GibWelt() : nullptr;
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (!reg) return;
    const KollisionsMeldung m = KollisionsAnzeigen(pBesitzer, partner, ergebnis);
    // Indicator bit i is registry switch 16 + i.
    constexpr int32_t erster = CQTamerixAreaObj::SchTrefferErster;
    // Switches are set here and not cleared, so several pairs of one frame add up. KaSpielerAstr,
    // bit 1, sets the second switch of the range.
    for (int32_t s = erster; s <= CQTamerixAreaObj::SchTrefferLetzter; ++s)
        if (m.lAnzeigen & (1u << (s - erster))) reg->SetzSchalter(s, true);
    for (int32_t i = 0; i < m.lRammen; ++i) reg->ErhoeheTrefferZahl();
}

// Chooses the routine by the kinds of both bodies, with the owner first. A vehicle owner with a
// celestial partner matches no branch, so such a pair has to be called from the celestial side to
// have an effect.
PaarErgebnis CQMobGravImp::Wechselwirkung(CQMobile* partner) {
    if (!partner || !pBesitzer) return PaarErgebnis::OhneFolge;
    const int32_t a1 = pBesitzer->GibArt();
    const int32_t a2 = partner->GibArt();
    if (a1 == CQMobGeo::ArtGrv && a2 == CQMobGeo::ArtGrv) {
        const bool mega1 = IstMega(pBesitzer);
        const bool mega2 = IstMega(partner);
        if (mega1 && mega2) return PaarErgebnis::OhneFolge;
        if (mega1) return MegaGravZug(pBesitzer, partner);
        // The arguments are swapped so that the megagrav is the pulling body whichever side it is
        // on.
        if (mega2) return MegaGravZug(partner, pBesitzer);
        return GrvGrv(partner);
    }
    if (a1 == CQMobGeo::ArtMbl && a2 == CQMobGeo::ArtMbl) {
        const PaarErgebnis e = MblMbl(partner);
        if (e != PaarErgebnis::OhneFolge) MeldeKollision(partner, e);
        return e;
    }
    if (a1 == CQMobGeo::ArtGrv && a2 == CQMobGeo::ArtMbl) {
        const PaarErgebnis e = GrvMbl(partner);
        if (e != PaarErgebnis::OhneFolge) MeldeKollision(partner, e);
        return e;
    }
    // Projectile routines return nothing, so these pairs give OhneFolge and no registry message
    // even after a contact.
    if (a1 == CQMobGeo::ArtGrv && a2 == CQMobGeo::ArtKugel) GrvKug(partner);
    if (a1 == CQMobGeo::ArtMbl && a2 == CQMobGeo::ArtKugel) MblKug(partner);
    return PaarErgebnis::OhneFolge;
}

PaarErgebnis CQMobGravImp::MegaGravZug(CQMobile* mega, CQMobile* anderer) {
    if (!mega || !anderer) return PaarErgebnis::OhneFolge;
    const double mM = mega->GibWirksameMasse();
    const double mB = anderer->GibWirksameMasse();
    // Written as a negated comparison so that a mass that is not a number ends the pair too.
    if (!(mM > 1e-10 && mB > 1e-10)) return PaarErgebnis::OhneFolge;
    const double dx = anderer->GibPosition().X() - mega->GibPosition().X();
    const double dy = anderer->GibPosition().Y() - mega->GibPosition().Y();
    const double d = Wurzel(dx * dx + dy * dy);
    const CQTamerixArea* a = mega->GibWelt();
    const double G = GravKonstante(mega);
    const double c = a ? a->GibC() : kLicht;
    // Squaring c / √2 gives c² / 2, which makes the middle term of the capture radius 2GM / c².
    // With c = 300, the standard constant and a mass of 1e12 this is about 148. The partner's
    // image radius and speed are added, so a fast body is captured from farther out.
    const double cHalb = c / std::sqrt(2.0);
    const double fang =
        anderer->GibRadiusBild() + G * mM / (cHalb * cHalb) + anderer->GibGeschwindigkeit();
    if (d < fang) return PaarErgebnis::Verschluckt;
    // Coinciding centres outside a zero capture radius: no direction to pull.
    if (!(d > 0.0)) return PaarErgebnis::OhneFolge;
    // Flags both bodies as near contact within 2.5 capture radii, so a radius of 200 flags them
    // below 500. The flag makes Aktualisiere transform their shapes even out of view.
    if (!(mega->IstKontakt() && anderer->IstKontakt()) && d < 2.5 * fang) {
        mega->SetzeKontakt(true);
        anderer->SetzeKontakt(true);
    }
    CQNaheObjekte::MeldeNachbarn(mega, anderer);
    const double beschl = mM * G / (d * d);
    // Towards the megagrav.
    double zx = -beschl * dx / d;
    double zy = -beschl * dy / d;
    CQMobGravImp* imp = anderer->ErzeugeGravImp();
    if (!a || a->IstGraviImpulsSRT())
        imp->AddiereImpuls(zx, zy);
    else
        imp->AddiereImpulsDirekt(zx, zy);
    return PaarErgebnis::OhneFolge;
}

PaarErgebnis CQMobGravImp::GrvGrv(CQMobile* partner) { return PaarRoutine(partner, PaarArt::GrvGrv); }
PaarErgebnis CQMobGravImp::GrvMbl(CQMobile* partner) { return PaarRoutine(partner, PaarArt::GrvMbl); }
PaarErgebnis CQMobGravImp::MblMbl(CQMobile* partner) { return PaarRoutine(partner, PaarArt::MblMbl); }

// Filters the pair, runs PaarSchritte and tidies up after a generator. PaarSchritte has several
// returns; keeping it separate makes each of them pass the cleanup below.
PaarErgebnis CQMobGravImp::PaarRoutine(CQMobile* partner, PaarArt art) {
    CQMobile* o = pBesitzer;
    if (!o || !partner) return PaarErgebnis::OhneFolge;
    // Group 0 means no group, so two ungrouped bodies still interact.
    if (art == PaarArt::GrvGrv && o->GibGruppe() != 0 && o->GibGruppe() == partner->GibGruppe())
        return PaarErgebnis::OhneFolge;
    // Both vehicles must be in their grace time; a single one with grace still meets the others.
    if (art == PaarArt::MblMbl && o->GibSchonZeit() > 0 && partner->GibSchonZeit() > 0)
        return PaarErgebnis::OhneFolge;
    const bool generator = art == PaarArt::GrvMbl && partner->GibTypus() == CQMobGeo::TypPlanetGenerator;
    PaarErgebnis ergebnis = PaarErgebnis::OhneFolge;
    // The mass test is not made for this kind of pair, because a weightless vehicle may be a
    // generator that still has to push the body away. GeneratorVorab decides instead.
    if (art == PaarArt::GrvMbl) {
        // Landed and weightless vehicles, the collector's mass rules.
        if (!GeneratorVorab(partner)) ergebnis = PaarSchritte(partner, art);
    } else if (o->GibWirksameMasse() > kMinMasse && partner->GibWirksameMasse() > kMinMasse) {
        ergebnis = PaarSchritte(partner, art);
    } else if (art == PaarArt::MblMbl) {
        // A weightless pair: each planet generator keeps the other craft out.
        GeneratorFeldMbl(o, partner);
        GeneratorFeldMbl(partner, o);
    }
    if (generator) GeneratorEnde(partner);
    return ergebnis;
}

PaarErgebnis CQMobGravImp::PaarSchritte(CQMobile* partner, PaarArt art) {
    CQMobile* o = pBesitzer;
    const bool grvMbl = art == PaarArt::GrvMbl;
    // The contact values live in the owner's member and are overwritten by its next pair, so
    // nothing may keep a reference to them beyond this call.
    KontaktDaten& k = kPaar;
    // The return value is not needed: distance and direction are filled in without a contact too,
    // and the pull below uses them.
    KontaktTest(partner, grvMbl, k);
    // Gravitation: -1 none, 0 by the area's switch, 1 even when it is off.
    int32_t zug = 0;
    // What an active generator holds within its reach takes no impact from
    // it: the capture's pull alone draws the body towards the centre.
    const bool generatorAktiv = grvMbl && IstGeneratorAktiv(partner);
    const bool haelt = generatorAktiv && InFangWeite(partner, k.dAbstand);
    // Ends the pair before impact, neighbour records and pull when the generator says so;
    // otherwise zug carries its decision down to the gravitation test.
    if (generatorAktiv && GeneratorFang(partner, k.dAbstand, k.dW1, zug))
        return PaarErgebnis::OhneFolge;
    PaarErgebnis ergebnis = PaarErgebnis::OhneFolge;
    bool gelandet = false;
    if (k.bKontakt && !haelt) {
        ergebnis = StossPaar(partner, art, k);
        // Absorbed or destroyed: no neighbours, no pull.
        if (ergebnis >= PaarErgebnis::Verschluckt) return ergebnis;
        // Landing is tried after a light impact of a celestial body with a vehicle, and a
        // successful one suppresses the pull for this frame.
        gelandet = grvMbl && ergebnis == PaarErgebnis::StossLeicht && LandeNachStoss(partner, k);
    }
    // Read after the impact, so the pull works with the masses the impact left behind.
    const double m1 = o->GibWirksameMasse();
    const double m2 = partner->GibWirksameMasse();

    // Only bodies with a nearby list record neighbours.
    if (o->IstFrei() && partner->IstFrei() && (o->GibNaheObjekte() || partner->GibNaheObjekte())) {
        // The bearing only for a pair that is stored.
        NachbarPeilung peilung = k.bKandidat ? NachbarPeilung(k.dWinkel) : NachbarPeilung(k.dDx, k.dDy);
        // Both records share one bearing, measured from the owner to the partner; the two calls
        // differ in the order of the bodies and in the fifth argument.
        CQNaheObjekte::MeldeNachbar(o, partner, k.dAbstand, peilung, false, k.bKontakt);
        CQNaheObjekte::MeldeNachbar(partner, o, k.dAbstand, peilung, true, k.bKontakt);
    }

    // No pull in the frame of a landing.
    const CQTamerixArea* a = o->GibWelt();
    // A zug of 1 gets past a switched-off gravitation, 0 follows the switch and -1 ends here.
    // Without an area gravitation counts as on.
    if (gelandet || zug < 0 || (zug == 0 && a && !a->IstGravitation())) return ergebnis;
    // Beyond the contact distance d is the larger: taking it by the candidate
    // test keeps the speeds, which widen D, out of the pull's arithmetic.
    double r = k.bKandidat ? Groesser(k.dAbstand, k.dKontaktAbstand) : k.dAbstand;
    // The lower limit of 15 keeps r² at 225 or more, even when both anchors coincide.
    if (o->IstGetragen() || partner->IstGetragen())
        r = std::fmax(Anker(o).Abstand(Anker(partner)), 15.0);
    // F = m1 m2 G / r^2; each body is pulled by F over its own mass.
    const double g = GravKonstante(o) / (r * r);
    double b1 = 0.0;
    double b2 = 0.0;
    // With m1 = 1000 and m2 = 10 the owner gets 10g and the partner 1000g, so both forces are
    // 10000g. A megagrav is not moved by the pull.
    if (m1 > 0.0 && !IstMega(o)) b1 = m2 * g;
    // An active generator pulls but is not pulled itself, and neither is a megagrav partner.
    if (m2 > 0.0 && !(art == PaarArt::GrvGrv && IstMega(partner)) && !(grvMbl && IstGeneratorAktiv(partner)))
        b2 = m1 * g;
    const double cs = k.dCos;
    const double sn = k.dSin;
    // The direction runs from the owner to the partner, so the owner gets it with a plus sign and
    // the partner below with a minus. The gravity sum is kept apart from the velocity change,
    // which may be scaled relativistically.
    if (b1 > 0.0) {
        o->AddiereGravSumme(b1 * cs, b1 * sn);
        WendeGravAn(o, b1 * cs, b1 * sn);
    }
    if (b2 > 0.0) {
        partner->AddiereGravSumme(-b2 * cs, -b2 * sn);
        WendeGravAn(partner, -b2 * cs, -b2 * sn);
    }
    if (art != PaarArt::MblMbl) WachseVoraus(o, partner, b1, b2);
    return ergebnis;
}

PaarErgebnis CQMobGravImp::StossPaar(CQMobile* partner, PaarArt art, KontaktDaten& k) {
    CQMobile* o = pBesitzer;
    // The trail point is set before the impact handler pushes the bodies apart, so the trail shows
    // where they met.
    for (CQMobile* m : {o, partner})
        if (m->IstFrei()) m->NeuerSpurPunkt();
    o->SetzeKollision(true);
    partner->SetzeKollision(true);
    // Whatever has landed on a touched celestial body is released before the impact is exchanged.
    for (CQMobile* m : {o, partner})
        if (CQAreaGrv* grv = dynamic_cast<CQAreaGrv*>(m))
            if (grv->GibLandung()) grv->GibLandung()->LoeseAlle();
    // The owner is a vehicle just in this kind of pair, while the partner is one in both kinds
    // handled below. Both lift off before the impact; after a light one with a celestial body
    // LandeNachStoss may set the vehicle down again.
    if (art == PaarArt::MblMbl)
        if (CQAreaMbl* mbl = dynamic_cast<CQAreaMbl*>(o)) mbl->Abheben();
    if (art != PaarArt::GrvGrv)
        if (CQAreaMbl* mbl = dynamic_cast<CQAreaMbl*>(partner)) mbl->Abheben();
    switch (art) {
        case PaarArt::GrvGrv: return StossGrvGrv(o, partner, k.ptKontakt, k.dTiefe, 1.0);
        case PaarArt::GrvMbl: return StossGrvMbl(o, partner, k.ptKontakt, k.dTiefe, 1.0);
        case PaarArt::MblMbl: break;
    }
    return StossMblMbl(o, partner, k.ptKontakt, k.dTiefe, 1.0);
}

void CQMobGravImp::GrvKug(CQMobile* partner) { KugelPaar(partner, false); }
void CQMobGravImp::MblKug(CQMobile* partner) { KugelPaar(partner, true); }

void CQMobGravImp::KugelPaar(CQMobile* partner, bool mbl) {
    // Counted before the checks, so calls that end at once for a weightless owner are included.
    if (gRechenZaehlen) ++gKugelRoutinen.lAufrufe;
    if (!pBesitzer || !partner) return;
    if (!(pBesitzer->GibWirksameMasse() > kMinMasse)) return;
    KontaktDaten& k = kPaar;
    // The test fills in distance, direction and W1 with or without contact, so it must run before
    // ZiehKugel, which reads them.
    if (KontaktTestKugel(partner, k)) {
        if (gRechenZaehlen) ++gKugelRoutinen.lKontakte;
        KugelKontakt(partner, k);
    }
    // Follows the contact handling so that the activity test in ZiehKugel sees the state the
    // contact left.
    ZiehKugel(partner, k, mbl);
}

void CQMobGravImp::ZiehKugel(CQMobile* partner, const KontaktDaten& k, bool mbl) {
    const CQTamerixArea* a = pBesitzer->GibWelt();
    if ((a && !a->IstGravitation()) || !partner->IstAktiv()) return;
    double reichweite = -1.0;  // unlimited for balls
    // The range limit applies to types from TypPartikel upwards; lower types are pulled from
    // anywhere.
    if (partner->GibTypus() >= CQMobGeo::TypPartikel)
        reichweite = KugelReichweite(pBesitzer->GibArt(), pBesitzer->GibTypus(),
                                     a ? a->GibLastFaktor() : 1.0);
    // The smallest distance used for the pull, not a constant of gravitation: with W1 = 40 and d =
    // 10 the pull is computed for 40.
    const double g = std::fmax(k.dW1, 15.0);
    double abstand = std::fmax(g, k.dAbstand);
    if (mbl) {
        // A vehicle compares its range with the raised distance, a celestial body with the true
        // one. With a range of 30, W1 = 40 and d = 10 the vehicle does not pull (30 against 40),
        // but the celestial body does (30 against 10).
        if (reichweite >= 0.0 && !(reichweite > abstand)) return;
        abstand = std::fmax(abstand, 15.0);
    } else if (reichweite >= 0.0 && !(reichweite > k.dAbstand)) {
        return;
    }
    // The projectile's mass cancels out of the acceleration, and the owner receives no
    // counter-pull.
    const double beschl = pBesitzer->GibWirksameMasse() * GravKonstante(pBesitzer) /
                          (abstand * abstand);
    // Towards the owner.
    partner->ErzeugeGravImp()->AddiereImpulsDirekt(-beschl * k.dCos, -beschl * k.dSin);
}

// Estimates the new speed, derives a damping factor from old and new speed and applies the scaled
// change. dx and dy are not modified although they are references.
bool CQMobGravImp::AddiereImpuls(double& dx, double& dy) {
    CQMobile* o = pBesitzer;
    if (!o) return true;
    const CQTamerixArea* a = o->GibWelt();
    if (a && !a->IstSRT()) {
        o->AddiereImpuls(dx, dy);
        return true;
    }
    const double c = a ? a->GibC() : kLicht;
    const double grenze = a ? a->GibMaxVg() : 0.999999999 * kLicht;
    // Taken before the change, because both the mean below and the final comparison need the old
    // speed.
    const double alt = o->GibGeschwindigkeit();
    const double vx = o->GibGeschwX();
    const double vy = o->GibGeschwY();
    // Rest mass over relativistic mass; 1 for a body without mass.
    const double gamma = o->GibMasseRel() > 0.0 ? o->GibMasse() / o->GibMasseRel() : 1.0;
    const double ux = vx + gamma * dx;
    const double uy = vy + gamma * dy;
    double u = Wurzel(ux * ux + uy * uy);
    // The estimate is capped at the area's limit; the negated test also catches a value that is
    // not a number.
    if (!(u < grenze)) u = grenze;
    int32_t n = 12;
    // Closer to c the integrand is steeper and gets more steps. For c = 300 a speed of 200 lies
    // between 166.5 and 233.1 and gives 6. All values are even, as Simpson's rule requires.
    if (u < 0.333 * c) n = 2;
    else if (u < 0.555 * c) n = 4;
    else if (u < 0.777 * c) n = 6;
    else if (u < 0.888 * c) n = 8;
    else if (u < 0.9435 * c) n = 10;
    lSimpsonSchritte = n;
    const double k = SimpsonMittel(n, u, alt, c);
    // One factor scales both components, so the change keeps its direction.
    o->AddiereImpuls(k * dx, k * dy);
    o->SetzeNeuBerechnung(true);
    if (o->GibArt() == CQMobGeo::ArtMbl) {
        const double schwelle = a ? a->GibVgGrenzeUnten() : 0.025 * kLicht;
        const double neu = o->GibGeschwindigkeit();
        // False needs a speed above the threshold and a gain over the old one, so a vehicle that
        // brakes but is still fast gives true. Without an area the threshold is 7.5.
        if (neu > schwelle && neu > alt) return false;
    }
    return true;
}

void CQMobGravImp::AddiereImpulsPolar(double laenge, double winkel) {
    double sn = 0.0;
    double cs = 0.0;
    SinCosExakt(winkel, sn, cs);
    // Named variables are needed because AddiereImpuls takes non-const references; its result is
    // dropped here.
    double dx = laenge * cs;
    double dy = laenge * sn;
    AddiereImpuls(dx, dy);
}

void CQMobGravImp::AddiereImpulsDirekt(double dx, double dy) {
    if (pBesitzer) pBesitzer->AddiereImpuls(dx, dy);
}

void CQMobGravImp::AddiereImpulsPolarDirekt(double laenge, double winkel) {
    double sn = 0.0;
    double cs = 0.0;
    SinCosExakt(winkel, sn, cs);
    AddiereImpulsDirekt(laenge * cs, laenge * sn);
}

// Changes the probe alone; the owner is read as const and feels nothing. With gravitation off or
// the probe out of range it stays untouched.
void CQMobGravImp::WirkeAufSonde(uint8_t modus, double minAbstand, double reichweite,
                                 double sondenMasse, CQPunkt& sonde) {
    const CQMobile* o = pBesitzer;
    if (!o) return;
    const CQTamerixArea* a = o->GibWelt();
    if (a && !a->IstGravitation()) return;
    const double abstand = o->GibPosition().Abstand(sonde);
    // A negative range means no limit, as in KugelReichweite, and the true distance is compared,
    // not the raised one.
    if (reichweite >= 0.0 && !(abstand < reichweite)) return;
    // The largest of four values, at least 15, so a probe on the owner's centre does not divide by
    // zero. With minAbstand 0, distance 10 and radius 40 the result is 40.
    const double r =
        std::fmax(std::fmax(minAbstand, abstand), std::fmax(o->GibRadiusRel(), 15.0));
    const double zug = o->GibWirksameMasse() * sondenMasse * GravKonstante(o) / (r * r);
    // The angle is taken from the probe to the owner, so the increase needs no change of sign.
    const double richtung = sonde.Winkel(o->GibPosition());
    double vx = sonde.GibGeschwindigkeit() * CosExakt(sonde.GibRichtung());
    double vy = sonde.GibGeschwindigkeit() * SinExakt(sonde.GibRichtung());
    const double zuwachs = modus == 1 ? zug : CQSpielPhysik::Teile(zug, sondenMasse);
    vx += zuwachs * CosExakt(richtung);
    vy += zuwachs * SinExakt(richtung);
    double v = Hypot(vx, vy);
    // An area whose reference speed is not yet computed (0) caps nothing.
    if (modus != 1 && a && a->GibFluchtVg() > 0.0 && v > a->GibFluchtVg()) v = a->GibFluchtVg();
    // The direction comes from the uncapped components; the cap shortens the speed without turning
    // the probe.
    sonde.SetzeRichtung(WinkelNorm(Atan2(vy, vx)));
    sonde.SetzeGeschwindigkeit(v);
}
