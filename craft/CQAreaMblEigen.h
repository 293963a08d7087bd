#pragma once
// The special behaviour of a craft: every craft owns one. Mass, automatic
// repair, cooling, display level and colour, the radar's energy and range,
// the shipyard's repair display and the loss of all systems; the approach
// step toward a target point and the collision-course test. Keeps the state
// of the approach step and the definition in use while the type is applied.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQAreaGrv;
class CQAreaMbl;
class CQMobile;
class CQTxPkDepot;
class CQDefAreaMbl;

// Result of the collision-course test.
enum class KollisionsKurs : int32_t {
    KeineGefahr = 0,
    Gefahr = 2,     // too close, or the craft has to turn away
    Kollision = 3   // on a collision course; the tangent values hold
};

// The values the collision-course test reads and fills for an evasion.
// Lengths in field units, angles in radians, speeds per frame.
struct KollisionsWerte {
    double dAbstand = 0.0;      // in and out: distance to the body
    double dPeilung = 0.0;      // in and out: bearing to the body
    double dRadiusAussen = 0.0; // in and out: danger radii, inner <= middle <= outer
    double dRadiusMitte = 0.0;
    double dRadiusInnen = 0.0;
    CQPunkt ptGefahr;           // out: the danger point
    double dKurs = 0.0;         // out: heading
    double dGeschw = 0.0;       // out: the craft's speed
    double dVorschlag = 0.0;    // out: suggested speed
    bool bWarnung = false;      // out: the course call had to turn away
    CQPunkt ptTangente1;        // in and out: start points, moved to the tangent points
    CQPunkt ptTangente2;
    double dTangWinkel1 = 0.0;  // out: tangent directions and lengths
    double dTangWinkel2 = 0.0;
    double dTangLaenge1 = 0.0;
    double dTangLaenge2 = 0.0;
    double dPsi = 0.0;          // out: relative motion
    double dU = 0.0;
    double dW = 0.0;
    bool bSeite = false;
};

class CQAreaMblEigen : public CQObjekt {
public:
    CQAreaMblEigen() { Ruecksetzen(); }
    ~CQAreaMblEigen() override;
    CQAreaMblEigen(const CQAreaMblEigen&) = delete;
    CQAreaMblEigen& operator=(const CQAreaMblEigen&) = delete;

    // Approach reference distance (8 bytes), approach braking flag (1 byte).
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Class name, no craft or definition, approach state 0.
    void Ruecksetzen();

    void SetzeAreaMbl(CQAreaMbl* mobil) { pMobil = mobil; }
    CQAreaMbl* GibAreaMbl() const { return pMobil; }
    // Set only while the craft's type is being applied.
    void SetzeDef(const CQDefAreaMbl* def) { pDef = def; }
    const CQDefAreaMbl* GibDef() const { return pDef; }

    // Field units.
    double GibAnflugAbstand() const { return dAnflugAbstand; }
    void SetzeAnflugAbstand(double abstand) { dAnflugAbstand = abstand; }
    bool IstAnflugBremsen() const { return bAnflugBremsen != 0; }
    void SetzeAnflugBremsen(bool an) { bAnflugBremsen = an ? 1 : 0; }

    // Per frame: mass; unpaused also automatic repair and cooling; display
    // level and colour every call.
    void Schritt(bool pause);
    // Radar share and the plant's radar demand of the frame, paid from the
    // battery where it can.
    void RadarSchritt();
    // The shipyard's repair text and circles, and the docked craft turning
    // toward it while repaired, away once whole.
    void ZeigeWerftReparatur(bool pause);
    // Takes the systems of a destroyed craft out of service: engine and
    // tank cells blown, weapon bay destroyed, plant fuel and charge emptied.
    static void SystemeVerloren(CQAreaMbl* mobil);

    // --- hits, collisions and scrap ---
    // The projectile hits of the frame: weighed, summed and spread over the
    // struck parts; bonus points; a destroyed craft asks to become scrap.
    void BehandleTreffer(CQAreaMbl* mobil);
    // Spreads the energy over the struck parts of the frame, each part by
    // its part number.
    void VerteileSchaden(CQAreaMbl* mobil, const double& energie);
    // The craft (null: the owner) leaves play as a scrap asteroid; the new
    // body, or null when none was made.
    CQAreaGrv* ZuSchrott(CQAreaMbl* mobil);
    // The owner and the other craft fuse into one scrap asteroid.
    CQAreaGrv* FusionZuSchrott(CQAreaMbl* anderer);
    // Destruction, impact and collision sounds, quieter with the distance
    // from the player's craft.
    void SpielZerstorungMbl(CQAreaMbl* mobil);
    void SpielEinschlagMbl(CQAreaMbl* mobil, const bool& laut);
    void SpielStossMbl(CQAreaMbl* mobil);
    // Weight of n hits in one frame: 1 + sum of 1/k^2 for k = 2 ... n.
    static double TrefferGewicht(int32_t n);

    // One frame of the approach to the target point (its speed and direction
    // fields carry the target's motion): turns the craft at once and
    // switches its engine; true on arrival, with nothing changed. bremsWeg is
    // the caller's kept braking distance.
    bool FliegeZumZiel(CQAreaMbl* mobil, double anflugRadius, double ankunftGeschw,
                       const CQPunkt& ziel, double zielGeschw, double& bremsWeg);
    // Whether the craft is on a collision course with the body; fills the
    // values an evasion needs. Keeps nothing of its own.
    KollisionsKurs PruefeKollisionsKurs(CQAreaMbl* mobil, const CQMobile* koerper,
                                        KollisionsWerte& werte);

    // The craft's special drawing, once a frame at display level 0: a target
    // circle with its label and ring, else the player's rocket count and the
    // tubes; then the damage display while the craft is damaged.
    void ZeichneSonderObjekt();
    // The rocket tubes of both groups, at most 4 each.
    void ZeichneRaketenRohre();
    // The damage display of the craft's systems; cells, units and hulls die
    // here, so it runs only for visible craft in view.
    void ZeichneSystemSchaeden();
    // New launch point lists of both tube groups, one point per tube with
    // its direction; the rocket launch owns and deletes them.
    void BaueRaketenZiele();
    // The target circle, its label and ring; the edition may draw it its way.
    void ZeichneZielKreis();
    // The engine's drawing of the target circle with the fill of a plain
    // circle while it is active (palette index; 3 shows the ring alone).
    void ZeichneZielKreisMit(uint8_t schlichtFuellung);

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // Radiative cooling of the craft's temperature.
    static void Kuehle(CQAreaMbl& mobil);
    // Display level and colour index from the view.
    static void SetzeAnzeige(CQAreaMbl& mobil);

    CQAreaMbl* pMobil = nullptr;           // not owned, not stored
    const CQDefAreaMbl* pDef = nullptr;    // not owned, not stored
    double dAnflugAbstand = 0.0;
    uint8_t bAnflugBremsen = 0;
    // Scratch line of a body without forecast; owned, not stored.
    CQTxPkDepot* pLinie = nullptr;
};
