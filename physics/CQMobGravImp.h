#pragma once
// The pairwise impulse object of a moving body: its partner in the gravity
// and collision phase. Dispatches a pair by kinds, tests contact, pulls both
// ways and applies velocity changes to its owner, relativistically scaled
// when the area says so.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQFreiListe.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQMobile;

// Collision indicators of the registry, as bits.
enum KollisionsAnzeige : uint32_t {
    KaSpieler = 1u << 0,          // player's craft collided
    KaSpielerAstr = 1u << 1,
    KaSpielerPlan = 1u << 2,
    KaSpielerGrav = 1u << 3,      // gravitator or megagrav
    KaSpielerMbl = 1u << 4,
    KaMbl = 1u << 5,              // another vehicle collided
    KaMblAstr = 1u << 6,
    KaMblPlan = 1u << 7,
    KaMblGrav = 1u << 8,
    KaMblMbl = 1u << 9,
};

// Result of a pair routine or impact handler: what the registry does with
// the pair. The values are fixed; tests and level rules compare them.
enum PaarErgebnis : int32_t {
    StossSchwer = -3,       // contact with a heavy impact, damage applied
    StossMittel = -2,       // medium impact
    StossLeicht = -1,       // light impact
    OhneFolge = 0,          // no contact, or nothing for the registry to do
    ErsterZerstoert = 1,    // the owner is destroyed
    ZweiterZerstoert = 2,   // the partner is destroyed
    Verschluckt = 3,        // one body absorbs the other; two vehicles: rammed
    BeideZerstoert = 4,
};

// What one pair result raises: indicator bits and the growth of the ram count.
struct KollisionsMeldung {
    uint32_t lAnzeigen = 0;
    int32_t lRammen = 0;
};

// The contact pre-test's values for one pair (field units, radians). The
// bearing and the contact point are set for candidates only; the direction
// to the partner is always there as (dx/d, dy/d).
struct KontaktDaten {
    double dAbstand = 0.0;       // d between the centres
    double dDx = 0.0;            // offset from the owner to the partner
    double dDy = 0.0;
    double dCos = 1.0;           // (dx/d, dy/d); (1, 0) for coinciding centres
    double dSin = 0.0;
    double dWinkel = 0.0;        // theta, owner to partner, [0, 2π)
    double dW1 = 0.0;            // widened radii, at least 15
    double dW2 = 0.0;
    double dKontaktAbstand = 0.0;  // D = W1 + W2
    double dTiefe = 0.0;         // negative when overlapping
    CQPunkt ptKontakt;
    bool bSchnell = false;
    bool bKandidat = false;
    bool bKontakt = false;
    bool bIgnoriert = false;     // own fresh projectile or ball

    // Start values again; the contact point is left as it is.
    void Ruecksetzen() {
        dAbstand = dDx = dDy = dSin = dWinkel = dW1 = dW2 = dKontaktAbstand = dTiefe = 0.0;
        dCos = 1.0;
        bSchnell = bKandidat = bKontakt = bIgnoriert = false;
    }
    // theta from the offset, [0, 2π).
    double Peilung() const;
};

// Calls of the projectile pair routines (GrvKug, MblKug) and their contacts,
// counted while gRechenZaehlen is on: the benchmark's check that the
// gathered projectile pass hands them only the pairs it cannot decide.
struct KugelRoutinenZaehler {
    uint64_t lAufrufe = 0;
    uint64_t lKontakte = 0;
};
extern KugelRoutinenZaehler gKugelRoutinen;

class CQMobGravImp : public MitFeldern<CQMobGravImp, CQObjekt>, public CQAusFreiListe<CQMobGravImp> {
public:
    CQMobGravImp() { KlassenName = "CQMobGravImp"; }
    explicit CQMobGravImp(CQMobile* besitzer) : CQMobGravImp() { pBesitzer = besitzer; }
    CQMobGravImp(const CQMobGravImp&) = delete;
    CQMobGravImp& operator=(const CQMobGravImp&) = delete;

    // lSimpsonSchritte, dStossWert; the owner is not stored.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lSimpsonSchritte);
        f(s.dStossWert);
    }

    CQMobile* GibBesitzer() const { return pBesitzer; }
    void SetzeBesitzer(CQMobile* besitzer) { pBesitzer = besitzer; }
    int32_t GibSimpsonSchritte() const { return lSimpsonSchritte; }
    double GibStossWert() const { return dStossWert; }

    // --- gravitation ---
    // The pair routine by the kinds of owner and partner; OhneFolge without
    // partner, for a vehicle owner with a celestial partner and for two
    // megagravs.
    PaarErgebnis Wechselwirkung(CQMobile* partner);
    // One-way pull of the megagrav on another celestial body; Verschluckt
    // when captured.
    static PaarErgebnis MegaGravZug(CQMobile* mega, CQMobile* anderer);
    PaarErgebnis GrvGrv(CQMobile* partner);
    PaarErgebnis GrvMbl(CQMobile* partner);
    PaarErgebnis MblMbl(CQMobile* partner);
    void GrvKug(CQMobile* partner);
    void MblKug(CQMobile* partner);

    // Velocity change of the owner; relativistically scaled with the area's
    // relativity switch. False when a vehicle got faster than the area's
    // vehicle threshold.
    bool AddiereImpuls(double& dx, double& dy);
    void AddiereImpulsPolar(double laenge, double winkel);
    // Never relativistic.
    void AddiereImpulsDirekt(double dx, double dy);
    void AddiereImpulsPolarDirekt(double laenge, double winkel);
    // Adds the owner's pull to the probe point, whose speed and direction
    // hold the probe velocity. Mode 1 adds the force unscaled; others add
    // the acceleration and cap the speed at the area's reference speed.
    void WirkeAufSonde(uint8_t modus, double minAbstand, double reichweite, double sondenMasse,
                       CQPunkt& sonde);

    // Range of the pull of a body of the kind and type on a projectile; < 0
    // for unlimited. last: the field's load factor.
    static double KugelReichweite(int32_t art, int32_t typus, double last);
    // Indicators and ram count for a non-zero pair result.
    static KollisionsMeldung KollisionsAnzeigen(const CQMobile* erster, const CQMobile* zweiter,
                                                PaarErgebnis ergebnis);
    // Bodies of 255 frames or younger stay out of the pairs.
    static bool IstGestartet(const CQMobile* koerper);
    // Hands a pair result to the registry: raises its hit indicators and
    // its ram count.
    void MeldeKollision(CQMobile* partner, PaarErgebnis ergebnis);

    // --- contact ---
    // Pre-test of two celestial bodies or vehicles, then the hull circles for
    // a slow candidate. grvMbl: seed point as for a body with a vehicle.
    bool KontaktTest(CQMobile* partner, bool grvMbl, KontaktDaten& k);
    // Pre-test and test of the owner with a projectile or ball.
    bool KontaktTestKugel(CQMobile* partner, KontaktDaten& k);
    // The hull circles of owner and partner touch; depth and contact point out.
    bool HuellKreisKontakt(CQMobile* partner, double& tiefe, CQPunkt& punkt);

    int32_t lSimpsonSchritte = 0;  // 2 to 12 after a relativistic change
    double dStossWert = 0.0;       // last impact exchange

private:
    // The three pair routines by the kinds of owner and partner.
    enum class PaarArt { GrvGrv, GrvMbl, MblMbl };
    // The early exits of a pair routine (same fragment group, fragment
    // grace, weightless bodies, the collector), then PaarSchritte.
    PaarErgebnis PaarRoutine(CQMobile* partner, PaarArt art);
    // GrvKug and MblKug: contact, its consequences, then the pull.
    void KugelPaar(CQMobile* partner, bool mbl);
    // Pull of the owner on a projectile or ball within range.
    void ZiehKugel(CQMobile* partner, const KontaktDaten& k, bool mbl);
    // Sweep test of the frame's movement.
    bool BahnKontaktTest(CQMobile* partner);
    // Contact test, impact, nearby objects and gravitation of a pair with
    // weight.
    PaarErgebnis PaarSchritte(CQMobile* partner, PaarArt art);
    // Contact consequences and the impact exchange of a touching pair; the
    // pair result.
    PaarErgebnis StossPaar(CQMobile* partner, PaarArt art, KontaktDaten& k);

    CQMobile* pBesitzer = nullptr;  // not owned, not stored
    // The contact values of the owner's pairs, one after the other; not stored.
    KontaktDaten kPaar;

public:
    // --- impacts ---
    // Impact handlers for a touching pair: push apart, exchange the impact,
    // classify it as a pair result, apply damage and effects. kontakt and
    // tiefe come from the contact test (tiefe negative when overlapping),
    // faktor scales the restitution (1.0 from the pairs). The impact value
    // goes to dStossWert. In StossGrvMbl the vehicle's landing
    // (LandeNachStoss) is left to the caller.
    PaarErgebnis StossGrvGrv(CQMobile* eigner, CQMobile* partner, const CQPunkt& kontakt,
                             double tiefe, double faktor);
    PaarErgebnis StossGrvMbl(CQMobile* grv, CQMobile* mbl, const CQPunkt& kontakt, double tiefe,
                             double faktor);
    PaarErgebnis StossMblMbl(CQMobile* eigner, CQMobile* partner, const CQPunkt& kontakt,
                             double tiefe, double faktor);
    // Impact with a projectile or ball (kind 0): no push, no outcome; only the
    // first body's spin changes. Returns the impact value.
    double StossKugel(CQMobile* erster, CQMobile* kugel, const CQPunkt& kontakt, double faktor);
    // The owner's rule for a projectile or ball in contact (GrvKug, MblKug):
    // balls bounce through StossKugel, projectiles are absorbed or bounce.
    void KugelKontakt(CQMobile* kugel, const KontaktDaten& k);
    // After a light impact of StossGrvMbl: the vehicle lands on the owner
    // when the area and the pair allow it; true when it landed (no pull this
    // frame).
    bool LandeNachStoss(CQMobile* mbl, const KontaktDaten& k);
    // Planet generator (vehicle type 1034) in GrvMbl with the owner body.
    // Active: captured or field switch set and cooldown 0.
    static bool IstGeneratorAktiv(const CQMobile* mbl);
    // A body at distance d from the generator gen is within its reach.
    static bool InFangWeite(const CQMobile* gen, double d);
    // Before the masses are checked: a landed or weightless generator with
    // its field switch on pushes the body out of its field. True when the
    // pair ends here without consequence (a landed vehicle, or a weightless
    // one).
    bool GeneratorVorab(CQMobile* mbl);
    // An active collector at distance d; w1 is the owner's widened radius
    // from the contact pre-test. Returns true when the pair ends here without
    // consequence; otherwise zug says how gravitation acts this frame: -1
    // none, 0 by the switch, 1 even with gravitation off.
    bool GeneratorFang(CQMobile* mbl, double d, double w1, int32_t& zug);
    // End of every GrvMbl with a planet generator: it keeps no mass or motion.
    static void GeneratorEnde(CQMobile* mbl);
    // A weightless craft pair in MblMbl: a planet generator gen pushes the
    // other craft out of its field.
    static void GeneratorFeldMbl(CQMobile* gen, CQMobile* anderer);
};
