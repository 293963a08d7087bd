#pragma once
// A celestial body of the play area: asteroid, planet, gravitator or
// megagrav (its type code). It owns its behaviour, outline and matter
// objects and, once a craft landed on it, its landing list.

#include <cstdint>

#include "base/CQPkListe.h"
#include "base/Ganzzahl.h"
#include "physics/CQMobile.h"

class CQKoppelung;
class CQAreaGrvEigen;
class CQAreaGrvForm;
class CQAreaGrvMtrie;
class CQAreaMbl;
class CQElemente;
class CQLandung;
class CQXploCo;

// The element table's densities a body reads; all 0 without a table.
struct GrvDichten {
    double dRhoH = 0.0;          // reference density
    double dOhneRadius = 0.0;    // cap of a body without radius
    double dMaxMega = 0.0;       // upper megagrav density
    double dMinAst = 0.0, dNrmAst = 0.0, dMaxAst = 0.0;
    double dMinPla = 0.0, dNrmPla = 0.0, dMaxPla = 0.0;
    double dMinGrv = 0.0, dNrmGrv = 0.0, dMaxGrv = 0.0;
    double dMinTeilchenMasse = 0.0;
};

class CQAreaGrv : public CQMobile, public CQTexturKoerper {
public:
    // How the size and density were chosen.
    enum GroessenKlasse : int32_t {
        KlasseDatei = 0,    // definition file
        KlasseMinmal = 1,   // ".MINMAL"
        KlasseNormal = 2,   // ".NORMAL"
        KlasseMaxmal = 3,   // ".MAXMAL"
        KlasseZufall = 4,   // ".ZUFALL"
        KlasseKatalog = 5,  // built-in catalogue record
    };

    // Class factory: no area, "ASTEROID", completed by Laden.
    CQAreaGrv();
    // A body of the area built from its type name; radius and density 0 (or
    // too small) take the type's values. Whether it could be built shows in
    // its exodus flag.
    CQAreaGrv(CQTamerixArea* area, const CQString& typName, double radius, double dichte);
    ~CQAreaGrv() override;

    void Speichern(CQBinOStream& os) const override;
    // An owned object already held is loaded in place; an unknown class name
    // ends the program (1002).
    void Laden(CQBinIStream& is) override;

    // Class name, shape not new; the own fields start at their defaults.
    // For a new body (the constructors).
    void Ruecksetzen();
    // Parts and values from the type; false (and the exodus flag) on failure.
    bool Aufbauen(double radius, double dichte);

    // The registry entry; nothing while the registry is not built.
    void TrageGrvEin();

    // The frame step: break-up, exodusion, collapse, outline, regeneration,
    // the requests and hits, then the mobile step. zerfall counts the
    // break-ups of the frame and wraps to 0.
    void BewegungsPhase(bool pause, uint32_t* zerfall);

    // The tidal test: true when the body is to break up. Inside the Roche
    // zone of its gravitation body (or of a second one that pulls harder)
    // the Roche flag is set and the outer and inner limits, the distance and
    // the body are handed out.
    bool PruefeRocheGrenze(double* aussen, double* innen, double* abstand, CQAreaGrv** grv);

    // With the flag the mark is unmarked first.
    void SetzeExodus(bool an) override;
    // Clears the collision counters and every request of the frame except
    // the swallow request, all that is left of a swallowed ball; 0.
    int32_t LoescheKollisionsZustand() override;
    bool AktualisiereSpur() override { return CQMobile::AktualisiereSpur(); }
    // The orbit observation of the area's subsystem phase: a running one is
    // updated, else asteroids, planets and gravitators try to find their
    // orbit now and then.
    void BeobachtungsSchritt();

    // Nothing while invisible. The mobile drawing, the observation and (with
    // the edition's technical displays) the info text of a marked free body,
    // the name label, the density core, Roche or gravity rings, the damage.
    bool Zeichne(bool pause) override;
    // Density cores by kind, while the mark display and the mark's info
    // switch are on; the gravitator's Roche rings come first.
    void ZeichneKernAsteroid();
    void ZeichneKernPlanet();
    void ZeichneKernGravitator();
    // The name, the middle of an "aa...aa" name, nothing for one ending
    // in "-".
    void ZeichneName();
    // The technical text beside the body: orbit status, data block, the
    // info block and, when ausgewaehlt, the selection brackets (chevrons on
    // the marking centre). Nothing unless gezeigt.
    void InfoText(bool gezeigt, bool unterMaus, bool kurz, bool lang, bool ausgewaehlt);
    // The orbit observation's status ("Umlaufbahn(...)"), empty when none
    // is shown.
    CQString GibBahnStatus() const;

    // Landing (abheben false): tankers 1014-1016 never land. Take-off: true
    // even when the craft was not on the list.
    bool Landung(CQAreaMbl* mbl, bool abheben);
    CQLandung* GibLandung() const { return pLandung; }
    // Carries a craft landed on this body along with its spin and motion;
    // nothing while paused. True when the craft is landed on this body.
    bool FuehreGelandetes(CQAreaMbl* mbl, bool pause);

    // Type code, radius and density as given (no cap); mass from them.
    void SetzNeueDaten(int32_t typus, double radius, double dichte);
    void SetzEreignisJetzt(bool an) { bEreignisJetzt = an ? 1 : 0; }
    bool IstEreignisJetzt() const { return bEreignisJetzt != 0; }
    // Interval <= 0 draws one; the period is interval + id, at most
    // 2147483647.
    void SetzePeriode(int32_t intervall);
    int32_t GibPeriode() const { return lPeriode; }
    void SetzePeriodeDirekt(int32_t periode) { lPeriode = periode; }

    // Random defaults by kind and size class.
    int32_t ZufallsEckenZahl();
    int32_t ZufallsPeriode();
    double ZufallsRadius();

    // --- size, density and mass ---
    // Keeps the spin's angular momentum; 1.5 or less draws a radius.
    double SetzeRadius(const double& radius) override;
    // Under the collapse cap; share and mass follow. Where the edition says
    // so, a density below the least of all bodies is drawn anew first.
    void SetzeDichte(const double& dichte);
    // A density drawn in the kind's range by the size class: the lower, the
    // normal or the upper band, the normal value itself for a catalogue
    // type (no draw), else the whole range; 0 for kinds outside 0 to 3.
    double ZufallImBereich() override;
    // From the given density, or the stored one when it is not above 0.
    void BerechneDichteAnteil(const double& dichte);
    void BerechneMasse();
    // Radius for the mass plus dm at the stored density; mass unchanged.
    double PasseRadiusAn(const double& dm);
    double SetzeDichteBehalteMasse(const double& dichte);
    double SetzeRadiusBehalteMasse(const double& radius);
    // Stores a density that followed from the mass (SetzeRadiusBehalteMasse's
    // result); share and Roche limits follow. Nothing for 0 or less.
    void UebernimmDichte(double dichte);
    double GibKollapsTempo() const;
    double GibWirksamenVerdichtFaktor() const;
    double VerdichteteDichte(const double& dichte) const;

    // --- outline ---
    // Chooses round or three circles and builds it; outline age 0.
    void WaehleForm();
    // A texture of the kind's table at a random index; the last entry only
    // for a draw of exactly 100.
    CQString WaehleTextur() { return TexturNachZufall(lTypus, NaechsterZufall()); }
    // The texture of a type for the percentage r (0 ... 100).
    static CQString TexturNachZufall(int32_t typus, double r);
    bool IstTexturModus() const;
    void LoescheFormUndHuelle();
    bool IstSchrott() const { return bVariante != 0; }
    void SetzeSchrott(bool an) { bVariante = an ? 1 : 0; }

    // --- sounds: loudness by kind and distance to the listener (the
    // player's craft, else the view centre), spread at random; megagravs
    // stay silent ---
    void SpielZerstorungGrv();
    void SpielImplosionGrv();
    void SpielExplosionGrv();
    // After an implosion of a body denser than an asteroid's normal density.
    void SpielExNachKlang();
    // Gravity energy; the collision counter softens and lowers it.
    void SpielRandZoom();
    void SpielEinschlagGrv(bool stark);

    // --- parts and values ---
    CQAreaGrvEigen* GibEigen() const { return pEigen; }
    CQAreaGrvForm* GibForm() const { return pForm; }
    CQAreaGrvMtrie* HolMaterie() const { return pMtrie; }
    // The area's element table, or null.
    const CQElemente* GibElemente() const;
    GrvDichten GibDichten() const;
    double GibDichte() const { return dDichte; }
    double GibDichteAnteil() const { return dDichteAnteil; }
    int32_t GibGroessenKlasse() const { return lGroessenKlasse; }
    void SetzeGroessenKlasse(int32_t klasse) { lGroessenKlasse = klasse; }
    int32_t GibEcken() const { return lEcken; }
    void SetzeEcken(int32_t ecken) { lEcken = ecken; }
    int32_t GibFragmentGeneration() const { return lFragmentGeneration; }
    void SetzeFragmentGeneration(int32_t n) { lFragmentGeneration = n; }
    uint32_t GibFormAlter() const { return lFormAlter; }
    void SetzeFormAlter(uint32_t alter) { lFormAlter = alter; }
    // The body this one was thrown from, 0 for none: the stored origin id.
    uint32_t GibUrsprungId() const { return GibUrheber(); }
    void SetzUrsprungId(uint32_t id) { SetzeUrheber(id); }
    int32_t GibFusionId() const { return lFusionId; }
    void SetzeFusionId(int32_t id) { lFusionId = id; }
    int32_t GibAustauschMblId() const { return lAustauschMblId; }
    void SetzeAustauschMblId(int32_t id) { lAustauschMblId = id; }
    bool IstMaterieAustausch() const { return bMaterieAustausch != 0; }
    void SetzeMaterieAustausch(bool an) { bMaterieAustausch = an ? 1 : 0; }
    void SetzeTexturName(const CQString& name) { sText6 = name; }

    // Requests of the frame besides the mobile's gravity-energy and
    // explosion requests; hit damage is the collision state.
    bool IstImplosionsAnfrage() const { return bImplosion != 0; }
    void SetzeImplosionsAnfrage(bool an) { bImplosion = an ? 1 : 0; }
    bool IstRocheGrenze() const { return bRocheGrenze != 0; }
    void SetzeRocheGrenze(bool an) { bRocheGrenze = an ? 1 : 0; }
    // Matter switch ("bMaterie=") and matter-regeneration switch ("bMaterieRgn=").
    bool IstMaterieSchalter() const { return bBeschaedigbar != 0; }
    bool IstMaterieRegen() const { return bBeschaedigbar2 != 0; }
    // Area and body matter switches both on.
    bool IstMaterieAn() const;
    void SetzeDrehDxWert(double w) { dDrehDx = w; }
    void SetzeMasseWert(double m) { dMasse = m; }
    void SetzeDichteWert(double d) { dDichte = d; }
    void SetzeRadiusWerte(double r) { CQMobGeo::SetzeRadius(r); }

    // The next percentage of the world's random ring; 0 without one.
    double NaechsterZufall() override;
    // Outlines take the texture name.
    CQString GibTexturName() const override { return sText6; }
    bool FindeTextur(const CQString& name, double& breite, double& hoehe) override;

    // Projectile hits taken, for the hit count.
    void ZaehleTreffer(int32_t n) { lTrefferZahl = Plus32(lTrefferZahl, n); }
    // Raises the registry's effect load with the strength k.
    void ErhoeheEffektLast(int32_t k);

    // --- kept for the collision and matter code of the pair walks ---
    // Matter store: on while the body has its matter object; only bodies
    // with one absorb what they swallow.
    bool HatMaterie() const { return bMaterie != 0 && pMtrie != nullptr; }
    void SetzeMaterie(bool an) { bMaterie = an ? 1 : 0; }
    // What the body absorbs: its fusion partner and its exchange craft.
    uint32_t GibAbsorbiertGrv() const { return static_cast<uint32_t>(lFusionId); }
    void SetzeAbsorbiertGrv(uint32_t id) { lFusionId = static_cast<int32_t>(id); }
    uint32_t GibAbsorbiertMbl() const { return static_cast<uint32_t>(lAustauschMblId); }
    void SetzeAbsorbiertMbl(uint32_t id) { lAustauschMblId = static_cast<int32_t>(id); }
    // Requests the pair walks raise: shed a fragment (the matter-exchange
    // request), swallow effect (a ball fell into the megagrav; the movement
    // phase shows it as an implosion).
    bool IstFragmentAnfrage() const { return bMaterieAustausch != 0; }
    void SetzeFragmentAnfrage(bool an) { bMaterieAustausch = an ? 1 : 0; }
    bool IstSchluckAnfrage() const { return bSchluckAnfrage != 0; }
    void SetzeSchluckAnfrage(bool an) { bSchluckAnfrage = an ? 1 : 0; }
    int32_t GibFragmentSchwelle() const { return lFragmentSchwelle; }
    void SetzeFragmentSchwelle(int32_t wert) { lFragmentSchwelle = wert; }
    double GibGesammelteMaterie() const { return dGesammelt; }
    void SetzeGesammelteMaterie(double wert) { dGesammelt = wert; }
    // A texture outline keeps only the first point's radius.
    bool IstTexturUmriss() const { return bTexturUmriss != 0; }
    void SetzeTexturUmriss(bool an) { bTexturUmriss = an ? 1 : 0; }
    void ErneuereForm() { ++lFormErneuert; }
    int32_t GibFormErneuert() const { return lFormErneuert; }
    int32_t GibFragmentGruppe() const { return GibGruppe(); }
    void SetzeFragmentGruppe(int32_t gruppe) { SetzeGruppe(gruppe); }
    int32_t GibSchonfrist() const { return GibSchonZeit(); }
    void SetzeSchonfrist(int32_t frames) { SetzeSchonZeit(frames); }
    // Planet generator cooldown, frames.
    int32_t GibAbkuehlung() const { return lZeit2; }
    void SetzeAbkuehlung(int32_t frames) { lZeit2 = frames; }
    bool IstGefangen() const { return bGefangen != 0; }
    void SetzeGefangen(bool an) { bGefangen = an ? 1 : 0; }

private:
    // Density of the kind's upper limit; 0 for megagravs and other types.
    double GibObereDichte() const;
    // 15 ... 240 (types below 2) or 300.
    double BegrenzterRadius(double r) const;
    // Radius and copies, volume, flags, relativity and Roche limits.
    void UebernimmRadius(double r);
    // The core: a circle, rim and centre pixel above the kind's threshold
    // (screen radius), else one small pixel; none for a share near 0 or 1.
    void ZeichneKern(double schwelle, uint8_t kreis, uint8_t rand, uint8_t mitte, uint8_t klein);
    // Largest mass first, then mass := volume x density.
    void MasseAusDichte();
    void WerteAusKatalog(double radius, double dichte);
    void WerteZufaellig(double radius, double dichte);
    // Collapse test of the movement phase.
    bool PruefeKollaps() const;
    void BedieneAnfragen();
    // The implosion's effect and sound, for an implosion or swallow request.
    void Implodiere(CQXploCo* xplo);
    // The carrier's coupling unit while this body is carried, else none.
    CQKoppelung* TraegerEinheit() const;
    void ZerlegeKoerper(uint32_t* zerfall, bool& ergebnis);
    void Exodusion();
    void RegenerationNachArt();
    template <class S, class F>
    static void Felder(S& s, F&& f);

    CQAreaGrvForm* pForm = nullptr;      // owned
    CQAreaGrvEigen* pEigen = nullptr;    // owned
    CQAreaGrvMtrie* pMtrie = nullptr;    // owned
    CQLandung* pLandung = nullptr;       // owned; made on the first landing
    uint8_t bMaterieAustausch = 0;
    uint8_t bEreignisJetzt = 0;          // the next regeneration runs at once
    int32_t lFusionId = 0;
    int32_t lAustauschMblId = 0;
    int32_t lGroessenKlasse = 0;
    int32_t lEcken = 0;                  // 0: round
    int32_t lPeriode = 0;                // frames; 0: never
    int32_t lFragmentGeneration = 0;
    uint32_t lFormAlter = 0;             // frames; wraps instead of overflowing
    double dDichte = 0.0;
    double dDichteAnteil = 0.0;          // of the kind's upper density, at most 1

    // Not stored: state of the pair walks.
    double dGesammelt = 0.0;
    int32_t lFragmentSchwelle = 0;
    int32_t lFormErneuert = 0;
    uint8_t bMaterie = 0;
    uint8_t bSchluckAnfrage = 0;
    uint8_t bTexturUmriss = 0;
};
