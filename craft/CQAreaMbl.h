#pragma once
// A craft of the play area: the player's craft, computer-steered craft,
// tankers, shipyards, turrets, probes, rockets and target circles. Owns up to
// nine parts, each with a back reference to the craft.

#include <cstdint>

#include "physics/CQMobile.h"

class CQAreaMblAbteilungen;
class CQAreaMblEigen;
class CQAreaMblHulle;
class CQAreaMblKraftWerk;
class CQAreaMblTreibWerk;
class CQAreaMblWaffen;
class CQPkListe;
class CQReiseDiag;
class CQSilo;
class CQSprung;

// The craft's own fields at their start values; a new craft and a reset
// take a fresh one. Parts are owned through the craft, not through this
// struct: assigning a fresh one deletes nothing.
struct AreaMblWerte {
    CQAreaMblEigen* pEigen = nullptr;
    CQAreaMblHulle* pHulle = nullptr;
    CQAreaMblAbteilungen* pAbteilungen = nullptr;
    CQAreaMblKraftWerk* pKraftWerk = nullptr;   // with its battery bank
    CQAreaMblTreibWerk* pTreibWerk = nullptr;   // with its tank
    CQAreaMblWaffen* pWaffen = nullptr;         // a bay named "TRAKTOR" is the tractor
    CQReiseDiag* pReiseDiag = nullptr;          // only kept through the record
    CQSilo* pSilo = nullptr;
    CQSprung* pSprung = nullptr;
    int32_t lHitzeAlarm = 0;
    int32_t lHyperRaumZeit = 0;                 // frames until back from a jump
    uint8_t bIstAreaMobil = 0;
    uint8_t bFreiGesprengt = 1;
    uint8_t bZeigeSchub = 1;                    // exhaust flames drawn
    uint8_t bPartikelAnfrage = 0;
    uint8_t bSchrottAnfrage = 0;
    uint8_t bDreheZurBewegung = 1;              // orientation follows the motion
    uint8_t bKursMitAusrichtung = 1;            // course and orientation set together
    uint8_t bTreibWerkStopp = 0;
    uint8_t bVerbindungAktiv = 0;
    uint8_t bKursHalten = 0;
    int32_t lFusionsPartner = 0;                // craft id; 0 none
    int32_t lPartner = 0;                       // craft id; 0 none
    int32_t lZiel = 0;                          // target id of the fire control; 0 none
    int32_t lRaketenRohre1 = 0;
    int32_t lRaketenRohre2 = 0;
    int32_t lRaketen = 0;
    int32_t lRaketenPlaetze = 0;
    int32_t lReserveZahl = 0;
    int32_t lSonden = 0;
    int32_t lSondenPlaetze = 0;
    CQPkListe* pRaketenZiele1 = nullptr;        // launch points of one launch; not stored
    CQPkListe* pRaketenZiele2 = nullptr;
    double dRadarRadiusPowFak = 1.0;
    double dRadarEnergieFak = 1.0;
    double dSchubWinkel = 0.0;                  // radians from the orientation
    double dKurs = 0.0;                         // radians
    double dWaermeKapazitaet = 0.0;
    double dKuehlAnteil = 0.0;
    double dTemperatur = 0.0;
    double dRaketenMasse = 1500.0;
    double dSondenMasse = 1500.0;
};

class CQAreaMbl : public CQMobile {
public:
    // For the class factory: no area, placeholder class code 1000, not
    // equipped; the record gives the rest.
    CQAreaMbl();
    // A craft of the area, party and type, equipped at once. A type that
    // cannot be applied leaves the craft gone (exodus) and out of the
    // registry's lists.
    CQAreaMbl(CQTamerixArea* area, int32_t partei, const CQString& typName);
    // The player's craft marks its level as lost; then the parts.
    ~CQAreaMbl() override;
    CQAreaMbl(const CQAreaMbl&) = delete;
    CQAreaMbl& operator=(const CQAreaMbl&) = delete;

    // The mobile record, then the craft's fields and parts; parts read are
    // bound back to this craft. An unknown part class ends the program (1002).
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    bool AktualisiereSpur() override;

    // Orientation; also the course while course and orientation go together.
    virtual void SetzeAusrichtung(const double& winkel);
    // Party, special behaviour, the type's parts and values, the registry
    // entry and the mass; false (and gone) when the type is unknown.
    virtual bool Ausruesten(int32_t partei);

    // Class name and every own field to its start value; nothing deleted.
    void Ruecksetzen();

    // Mass from the parts, then the drawing radii.
    void BerechneMasse();
    // Whole-craft condition from the parts, set as the body's condition;
    // the value before clamping.
    double BerechneZustand();
    // Every part to the condition (only when above 0), then recompute.
    void SetzeGesamtZustand(double zustand);
    // Repair (> 0) or damage (< 0) of every part; nothing for 0.
    void AendereZustand(double schritt);
    // Marks the player's craft, unmarking any other of the area first.
    void SetzeAreaMobil(bool an);
    // A new empty silo of the size (0 or less: a fifth of the radius).
    void ErzeugeSilo(double groesse);
    // Only for the player's craft: the sound, the line in the message log
    // and, with pause, the world paused.
    void MeldeSpieler(const char* krach, const char* text, bool pause) const;

    // --- drawing, once per drawn frame ---
    using CQMobile::Zeichne;
    // Besides drawing runs the shipyard's docking, the player's tractor
    // upkeep and the idle turret's turn; the mobile drawing's result. The
    // pause flag stops the countdowns.
    bool Zeichne(bool pause) override;
    // Two legs from the power plant's mount; only with plant and engine.
    void ZeichneLandeBeine();
    // Link toward the partner craft; a partner gone clears the link.
    void ZeichneVerbindung();
    // Rings toward the nearest vehicle; partner is the partner id field,
    // cleared with the link when there is no nearest vehicle.
    void ZeichneAnnaeherung(int32_t& partner);
    // The name label beside the screen point, placed by where it lies from
    // the reference point; only while the world stands still.
    void ZeichneNamen(const CQPunkt& punkt, const CQPunkt& bezug, double abstand);
    // The beam from craft a to the body b it pulls, in b's id.
    static void ZeichneTraktorStrahl(const CQMobile* a, const CQMobile* b);
    // The radar circles about punkt while the field's radar display is on:
    // the range, on the background plane with hintergrund, and seven times
    // the range.
    void ZeichneRadarKreise(const CQPunkt& punkt, const double& reichweite, const double& massstab,
                            const bool& hintergrund, const int32_t& ebene, const int32_t& layer,
                            const int32_t& kennung);
    // The player's one-line label at the bottom of the field: speed, rest
    // mass, condition below 99 %, then text.
    void KurzLabel(const CQString& text);

    // The displays the level game gives the craft in this frame: the flags
    // of its info text, or the player's instrument panel or short label.
    // Writes the mark's hover label.
    struct AnzeigeWahl {
        bool zeigen = false, nah = false, kurz = false, lang = false;
        bool detail127 = false, detail128 = false, detail129 = false, zentrum = false;
        bool info = false, panel = false, label = false;
    };
    AnzeigeWahl WaehleAnzeige();
    // Draws what WaehleAnzeige chose.
    void ZeigeAnzeigen();
    // Subsystem states or mass lines, info block and name beside the craft,
    // then the player's short label; returns the block text (empty when
    // nothing was built).
    CQString InfoText(bool zeigen, bool nah, bool kurz, bool lang, bool detail127, bool detail128,
                      bool detail129, bool zentrum);
    // The ten-line technical text beside screen point p (s pixels per field
    // unit, r the screen radius to the drawn outline), on the left with
    // rechts; a is the acceleration in per cent of c.
    void ZeichneLangText(const CQPunkt& p, double s, double r, bool nah, bool zentrum, bool rechts, double a);
    // The radius of the last radius or mass update, uncontracted: a craft's
    // radius changes only through those, so it is the radius itself.
    double GibBezugsRadius() const { return dRadius; }
    // Corner brackets about p, or arrow heads while the marking is active.
    void ZeichneZentrumKlammern(const CQPunkt& p, double s);
    // The plant and engine panels of the player's craft in the next free
    // screen corner (three a frame); none while no craft is marked.
    void ZeigeTechnikPanels();
    // The player's instrument row at the bottom centre of the window: speed,
    // condition, engine, plant, battery, weapons, rockets and probes.
    void Instrumente();
    // The top of the speed dial's scale for a speed in per cent of c.
    static double GeschwSkala(double prozentC);
    // The small window above the craft with mass, temperature and speed,
    // and beside it the engine's window, else the plant's. Its top-left
    // corner, with width and height as speed and direction of the point.
    CQPunkt TechnikFenster();

    // The registry entry; nothing while the registry is not built or holds
    // the craft already.
    void TrageMblEin();

    // --- frame step, shipyard docking and tractor ---
    // The frame step: exodusion, the shipyard's repair display, the tractor
    // circles, then (unless paused) radar, the systems from the age of 256
    // frames, turning toward the motion and the pending requests; then the
    // mobile step and the carrying of a landed craft. The mobile step's result.
    bool Schritt(bool pause) override;
    // One drawn frame of the docking manoeuvre of this shipyard with the
    // craft: display, pull, arrival and completion by a coupling request.
    void Andocken(CQAreaMbl* mbl, bool pause);
    // The tractor key: releases the last towed body, or takes the nearest
    // asteroid when it is in range.
    void SchaltTraktor();
    // One drawn frame of a tow: the battery pays for it, or the coupling is
    // dissolved.
    void HalteTraktor(bool pause);
    // True when the tractor can take the object now; gives the inner, outer
    // and display radius (field units), the speed limit, the relative speed
    // (per frame) and the energy needed, and draws the range circles.
    bool IstInTraktorReichweite(const CQMobile* objekt, double& innen, double& aussen, double& anzeige,
                                double& grenze, double& relativ, double& energie);
    // The weapon bay is named "TRAKTOR" (any case).
    bool HatTraktor() const;
    // After a load: the coupling's tractor flag is not stored, so a tow of
    // the player's craft is known again by what the tractor key couples: an
    // asteroid as the last body, held without angle, by a craft with a
    // tractor. Reads the bodies by id; the coupling itself is left as read.
    void ErkenneTraktorNachLaden();

    // --- parts; the setters take ownership (deleting the old part) and bind
    // the new one back to this craft ---
    CQAreaMblEigen* GibEigen() const { return mbl.pEigen; }
    CQAreaMblHulle* GibHulle() const { return mbl.pHulle; }
    CQAreaMblAbteilungen* GibAbteilungen() const { return mbl.pAbteilungen; }
    CQAreaMblKraftWerk* GibKraftWerk() const;  // own, else the carrier chain's
    CQAreaMblTreibWerk* GibTreibWerk() const { return mbl.pTreibWerk; }
    CQAreaMblWaffen* GibWaffen() const { return mbl.pWaffen; }
    CQReiseDiag* GibReiseDiag() const { return mbl.pReiseDiag; }
    CQSilo* GibSilo() const { return mbl.pSilo; }
    CQSprung* GibSprung() const { return mbl.pSprung; }
    void SetzeHulle(CQAreaMblHulle* hulle);
    void SetzeAbteilungen(CQAreaMblAbteilungen* abteilungen);
    void SetzeKraftWerk(CQAreaMblKraftWerk* werk);
    void SetzeTreibWerk(CQAreaMblTreibWerk* werk);
    void SetzeWaffen(CQAreaMblWaffen* waffen);
    void SetzeReiseDiag(CQReiseDiag* diag);
    void SetzeSilo(CQSilo* silo);
    // Created on first use.
    CQSprung* ErzeugeSprung();
    CQAreaMblTreibWerk* ErzeugeTreibWerk();
    CQAreaMblWaffen* ErzeugeWaffen();

    // --- fields ---
    bool IstAreaMobil() const { return mbl.bIstAreaMobil != 0; }
    int32_t GibHitzeAlarm() const { return mbl.lHitzeAlarm; }
    void SetzeHitzeAlarm(int32_t wert) { mbl.lHitzeAlarm = wert; }
    int32_t GibHyperRaumZeit() const { return mbl.lHyperRaumZeit; }
    void SetzeHyperRaumZeit(int32_t frames) { mbl.lHyperRaumZeit = frames; }
    bool IstFreiGesprengt() const { return mbl.bFreiGesprengt != 0; }
    void SetzeFreiGesprengt(bool an) { mbl.bFreiGesprengt = an ? 1 : 0; }
    bool IstZeigeSchub() const { return mbl.bZeigeSchub != 0; }
    void SetzeZeigeSchub(bool an) { mbl.bZeigeSchub = an ? 1 : 0; }
    bool IstPartikelAnfrage() const { return mbl.bPartikelAnfrage != 0; }
    void SetzePartikelAnfrage(bool an) { mbl.bPartikelAnfrage = an ? 1 : 0; }
    bool IstSchrottAnfrage() const { return mbl.bSchrottAnfrage != 0; }
    void SetzeSchrottAnfrage(bool an) { mbl.bSchrottAnfrage = an ? 1 : 0; }
    // The implosion request the craft's next step serves.
    bool IstImplosionsAnfrage() const { return bImplosion != 0; }
    void SetzeImplosionsAnfrage(bool an) { bImplosion = an ? 1 : 0; }
    bool IstDreheZurBewegung() const { return mbl.bDreheZurBewegung != 0; }
    void SetzeDreheZurBewegung(bool an) { mbl.bDreheZurBewegung = an ? 1 : 0; }
    bool IstKursMitAusrichtung() const { return mbl.bKursMitAusrichtung != 0; }
    void SetzeKursMitAusrichtung(bool an) { mbl.bKursMitAusrichtung = an ? 1 : 0; }
    bool IstTreibWerkStopp() const { return mbl.bTreibWerkStopp != 0; }
    // The player's craft at or above the area's upper speed threshold with
    // the thrust along its motion: an engine started now stops at once.
    bool SchubUeberHoechstVg() const;
    void SetzeTreibWerkStopp(bool an) { mbl.bTreibWerkStopp = an ? 1 : 0; }
    bool IstVerbindungAktiv() const { return mbl.bVerbindungAktiv != 0; }
    void SetzeVerbindungAktiv(bool an) { mbl.bVerbindungAktiv = an ? 1 : 0; }
    bool IstKursHalten() const { return mbl.bKursHalten != 0; }
    void SetzeKursHalten(bool an) { mbl.bKursHalten = an ? 1 : 0; }
    int32_t GibFusionsPartner() const { return mbl.lFusionsPartner; }
    void SetzeFusionsPartner(int32_t id) { mbl.lFusionsPartner = id; }
    int32_t GibPartner() const { return mbl.lPartner; }
    void SetzePartner(int32_t id) { mbl.lPartner = id; }
    int32_t GibZiel() const { return mbl.lZiel; }
    void SetzeZiel(int32_t id) { mbl.lZiel = id; }
    int32_t GibRaketenRohre1() const { return mbl.lRaketenRohre1; }
    int32_t GibRaketenRohre2() const { return mbl.lRaketenRohre2; }
    int32_t GibRaketen() const { return mbl.lRaketen; }
    void SetzeRaketen(int32_t n) { mbl.lRaketen = n; }
    int32_t GibRaketenPlaetze() const { return mbl.lRaketenPlaetze; }
    void SetzeRaketenPlaetze(int32_t n) { mbl.lRaketenPlaetze = n; }
    int32_t GibSonden() const { return mbl.lSonden; }
    void SetzeSonden(int32_t n) { mbl.lSonden = n; }
    int32_t GibSondenPlaetze() const { return mbl.lSondenPlaetze; }
    void SetzeSondenPlaetze(int32_t n) { mbl.lSondenPlaetze = n; }
    double GibRaketenMasse() const { return mbl.dRaketenMasse; }
    double GibSondenMasse() const { return mbl.dSondenMasse; }
    double GibRadarRadiusPowFak() const { return mbl.dRadarRadiusPowFak; }
    void SetzeRadarRadiusPowFak(double f) { mbl.dRadarRadiusPowFak = f; }
    double GibRadarEnergieFak() const { return mbl.dRadarEnergieFak; }
    void SetzeRadarEnergieFak(double f) { mbl.dRadarEnergieFak = f; }
    double GibSchubWinkel() const { return mbl.dSchubWinkel; }
    void SetzeSchubWinkel(double winkel) { mbl.dSchubWinkel = winkel; }
    double GibKurs() const { return mbl.dKurs; }
    void SetzeKurs(const double& kurs);  // also the orientation while they go together
    double GibWaermeKapazitaet() const { return mbl.dWaermeKapazitaet; }
    double GibKuehlAnteil() const { return mbl.dKuehlAnteil; }
    double GibTemperatur() const { return mbl.dTemperatur; }
    void SetzeTemperatur(double t) { mbl.dTemperatur = t; }
    CQPkListe* GibRaketenZiele1() const { return mbl.pRaketenZiele1; }
    CQPkListe* GibRaketenZiele2() const { return mbl.pRaketenZiele2; }

    // Condition changes count only while the area's matter switch and the
    // craft's own damage switches are on.
    bool IstSchadenAn() const;
    // Docked at a shipyard: its carrier is of the shipyard type.
    bool IstAnWerft() const;

    // Take-off: off the landing list of the body it rests on. A body that no
    // longer exists only clears the landed-on id.
    void Abheben();
    // Impact damage: changes the condition by the difference.
    void VerteileEnergie(double differenz);

    // Weapons: range in field units, only when the craft has a weapon bay.
    bool HatWaffen() const { return mbl.pWaffen != nullptr; }
    double GibWaffenReichweite() const;

    // Set by the collision phase when a pair result destroys the craft; the
    // craft's next step hands the hit to its damage model and clears it. Not
    // stored: no save falls between the two.
    bool IstWrack() const { return bWrack != 0; }
    void SetzeWrack(bool an) { bWrack = an ? 1 : 0; }
    // Contact partner of the last craft-craft or ram result.
    uint32_t GibGerammt() const { return lGerammt; }
    void SetzeGerammt(uint32_t id) { lGerammt = id; }

    // Planet generator (type 1034): field switch and collector cooldown (frames).
    bool IstFeldAn() const { return IstAktivSchalter(); }
    void SetzeFeld(bool an) { SetzAktiv(an); }
    int32_t GibAbkuehlung() const { return lZeit2; }
    void SetzeAbkuehlung(int32_t frames) { lZeit2 = frames; }

    // Sum of the turns impacts gave a craft without free spin; the
    // orientation follows it when the switch is set.
    double GibStossDrehSumme() const { return dStossDrehSumme; }
    void SetzeStossDrehSumme(double summe) { dStossDrehSumme = summe; }
    bool IstWinkelFolgtStoss() const { return bWinkelFolgtStoss != 0; }
    void SetzeWinkelFolgtStoss(bool an) { bWinkelFolgtStoss = an ? 1 : 0; }

    // A shipyard's free flag, a target circle's reached flag, the flag that
    // keeps a planet generator's field off: the body base's special-state
    // byte, so the save keeps it.
    bool IstErreicht() const { return IstSonder(); }
    void SetzeErreicht(bool an) { SetzeSonder(an); }
    // One frame of turning toward the bearing: stufenweise by the larger of
    // the signed difference / 300 and turn rate x factor, snapping onto the
    // bearing within one step; otherwise set at once. Nothing while paused
    // or while the turn lock counts. True when the bearing was reached by a
    // step of this call.
    bool DreheZu(const bool& pause, const double& ziel, const double& faktor, const bool& stufenweise);

    // --- rockets, probes and orders ---
    // Stock + k (also beyond the places), mass recomputed; the free places
    // left after it, never below 0.
    int32_t LadeSonden(const int32_t& k);
    int32_t LadeRaketen(const int32_t& k);
    // Goods into the silo: amount a of entry n, then the entry's volume per
    // unit v (for later stores). Nothing without silo.
    void LagerEin(const int32_t& n, const double& a, const double& v);
    // One probe beside the hull, odd stock on the left; false while the
    // launch cool-down runs or without probes.
    bool StarteSonde();
    // Rockets at the object ahead: mode 0, or the given mode and value.
    bool StarteRaketeVorn();
    bool StarteRaketeVornMit(const int32_t& modus, const int32_t& wert);
    // Rockets at the craft of the id: from the tubes, else beside the hull.
    // Each rocket is queued as craft, task program and engine start.
    bool StarteRaketen(const int32_t& ziel, const int32_t& modus, const int32_t& wert);
    // Travel and trade orders queued for later frames; the travel orders
    // only with speed b above 0. The travel orders return false.
    bool BefehlGehZumZiel(uint32_t faellig, const CQString& ziel, double a, double b, double c, int32_t n);
    bool BefehlGehZumHandler(uint32_t faellig, const CQString& erster, double a, double b, double c,
                             const CQString& zweiter, int32_t n);
    void BefehlHandelMit(uint32_t faellig, int32_t i, const CQString& partner, int32_t j);
    // Frames until the next probe or rocket may start.
    int32_t GibStartSperre() const { return lZeit3; }
    void SetzeStartSperre(int32_t frames) { lZeit3 = frames; }
    // Program-wide name counters of probes and rockets, not saved; back to
    // 0 for a test.
    static void RuecksetzeStartZaehler();
    // Tube counts of the two groups.
    void SetzeRaketenRohre(int32_t gruppe1, int32_t gruppe2) {
        mbl.lRaketenRohre1 = gruppe1;
        mbl.lRaketenRohre2 = gruppe2;
    }
    // Takes the launch point lists (deleting the old ones); null for none.
    void SetzeRaketenZiele(CQPkListe* ziele1, CQPkListe* ziele2);

    // --- steering and system actions ---
    // Key turning step by step factor f, priced in power-plant energy;
    // nothing while landed. The orientation + the turn before normalising.
    double DreheAusrichtungMinus(const double& f);
    double DreheAusrichtungPlus(const double& f);
    // Orientation to the motion (or the course) plus a fixed angle; nothing
    // while landed, course keeping off in any case. Return the orientation
    // (RichteAufBewegung) or the course (the others).
    double RichteAufBewegung();
    double RichteGegenBewegung();
    double RichteQuerMinus();
    double RichteQuerPlus();
    double RichteSchraegMinus();
    double RichteSchraegPlus();
    double DreheKursMinus();
    double DreheKursPlus();
    // The towed craft turn their course (and orientation) along by delta.
    void DreheGekoppelteMit(const double& delta);
    // Prices one turning step (richtung 1 minus, 0 plus) and lowers the step
    // in proportion to the energy the plant could not deliver; true when it
    // was paid in full (the turning puffs are shown then).
    bool PruefeDrehEnergie(uint8_t richtung, const double& f, double& schritt);
    // The condition as others see it: a carrier with its towed craft
    // averaged in.
    double GibZustand() const override;
    bool IstTreibWerkAn() const;
    // Energy for the power plant of the craft or of its carrier chain:
    // booked as demand, drawn (what was delivered; 0 without plant), a load
    // peak raising the boost factor.
    void BucheVerbrauch(double energie);
    double ZieheEnergie(double energie);
    void MeldeLastSpitze(double energie);
    // Crew total of the compartments the plant carries.
    double GibGrundLast() const;
    // Heat energy into the craft's temperature.
    void NimmWaerme(double energie);
    // Throttle in per mille; 1003 leaves it, 0 asks the engine to stop.
    void SetzeSchub(uint32_t promille);
    // Starts the engine with the requested throttle (per mille, -1 keeps
    // the target); a towed craft asks its carrier to let go and starts next
    // frame without one.
    void StarteTreibWerk(int32_t wert);
    // Clears course keeping and asks a running engine to stop.
    void StoppeTreibWerk();
    // Accidents of severity s (0 ... 1); a part driven to the lowest
    // condition destroys the craft.
    void TreibWerkUnfall(double s);
    void TreibWerkTankUnfall(double s);
    // Firing bearing from the shooter to the target in [0, 2π], with a
    // small random spread when jitter is set and a lead angle exists.
    double ZielWinkel(const CQAreaMbl* schuetze, const CQMobile* ziel, uint8_t jitter) const;
    // Frames until the next shot: base + a random share of the spread,
    // longer with a low battery or a damaged craft; 0 without plant or bay.
    int32_t FeuerPause(double basis, double streuung) const;
    // Rounds back to stock for the fire group (0: all).
    void EntladeWaffen(int32_t gruppe);
    // Matter of space gathered at speed a into hydrogen tanks; the speed
    // lost by it.
    double SammleMaterie(double a);
    // Thruster puffs of a turn (richtung 1: the other side), paced by x.
    void ErzeugeDrehTeilchen(uint8_t richtung, double x);

    // --- sector tests and computer fire control ---
    // Whether the bearing lies in the forward (rear) cone or side sector of
    // the orientation; spiegel mirrors the side, grob takes π/8 steps
    // instead of π/32, breit widens cone and sectors.
    bool PruefeSektorVorn(bool spiegel, double winkel, bool seite, bool grob, bool breit,
                          bool kegel) const;
    bool PruefeSektorHinten(bool spiegel, double winkel, bool seite, bool grob, bool breit,
                            bool kegel) const;
    // A carrier's combat turrets aim and fire at the nearest threats (every
    // third step); an armed computer craft at its target (every fifth).
    void SteuereKampfTuerme();
    void SteuereFeuer();

protected:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // Deletes every part and the launch lists.
    void LoescheTeile();
    // Special-object display of a craft in the ordinary view.
    void ZeigeSonderObjekt();
    // The weapon units of the bay drawn on the craft; an empty bay tells
    // the registry that no ammunition is left.
    void ZeigeWaffen();
    // Exhaust flames at every nozzle, with smoke and tank leak unless paused.
    void ZeichneSchub(bool pause);
    // Name label switch of the mark by condition and distance to the player.
    void SetzeBeschriftung();
    // Back references of every present part to this craft.
    void BindeTeile();
    // The first recorded craft of the nearby list of another party, not of
    // the id ohne, of the type (0: any); null when none.
    const CQAreaMbl* ErsteFremdeMbl(uint32_t ohne, int32_t typus) const;
    // What both fire controls need: war, a live computer craft with a bay
    // and a hostile in its nearby list.
    bool IstFeuerBereit() const;
    // Turns the shooter toward the target and fires its bay when cooled,
    // in reach and aimed; the pause between shots comes from this craft.
    // The turn factor is 1 + drehStreuung x a random share, drawn after
    // the aim's own draw.
    void ZieleUndFeuere(CQAreaMbl& schuetze, const CQMobile& ziel, double drehStreuung, double reichweite);
    // One key turning step (richtung 1: the negative way).
    double DreheAusrichtung(uint8_t richtung, const double& f);
    // Course keeping off; the orientation to the angle unless landed. The
    // course (kursZurueck) or the orientation afterwards.
    double Richte(double ziel, bool kursZurueck);
    bool IstGelandet() const { return GibGelandetAuf() != 0; }
    // After an accident of severity s that left the part at x: the craft's
    // condition falls and it shows an explosion, or at the lowest condition
    // it is destroyed.
    void UnfallFolgen(double s, double x);
    // The next percentage 0 ... 100 of the world's random ring; 0 without.
    double Zufallszahl() const;

    AreaMblWerte mbl;
    double dStossDrehSumme = 0.0;              // radians
    uint32_t lGerammt = 0;
    uint8_t bWrack = 0;
    uint8_t bWinkelFolgtStoss = 0;

    // Stages of the frame step, in the order it calls them.
    void SchrittAustritt();
    void SchrittSysteme(bool pause);
    void SchrittWaffen();
    // The player's running engine at or above the area's upper speed
    // threshold, its thrust raising the speed further.
    bool IstAnHoechstVg() const;
    void SchrittTreibWerk();
    void SchrittAnfragen();
    void SchrittGelandet(bool pause);
    void SchrittLevelPunkte();
    // The unit of the carrier that holds this craft (itself when it
    // carries), or none.
    CQKoppelung* GibTraegerKoppelung() const;
    // The world's text of the key; the default without a world or text.
    CQString HolText(const char* schluessel, const char* vorgabe) const;
    // One frame of the shipyard's pull on craft c toward port t: h is the
    // distance to the nearer port, k the port's capture radius, l the speed
    // tolerance, theta the screen direction from t to c.
    void ZieheZurWerft(CQAreaMbl* c, const CQPunkt& t, double h, double k, double l, double theta);
};
