#pragma once
// A moving body of the play area: its velocity (MobilGeschw), per-frame
// counters, collision and hit bookkeeping, party and radar state, the owned
// companions and the carrier relation; its per-frame step, motion and the
// handling of the play-field edges.

#include <cstdint>
#include <vector>

#include "base/Ganzzahl.h"
#include "physics/CQMobGeo.h"

class CQAufgaben;
class CQKoppelung;
class CQMark;
class CQMobile;
class CQMobGravImp;
class CQNaheObjekte;
class CQTxGeoSpr;

// What a new body starts without: companions, carrier, id lists, partner
// text and the coupling switch. Ruecksetzen returns a body to these values.
struct MobileTeile {
    CQMark* pMark = nullptr;                  // owned
    CQTxGeoSpr* pGeoSpur = nullptr;           // owned
    CQMobGravImp* pGravImp = nullptr;         // owned
    CQNaheObjekte* pNaheObjekte = nullptr;    // owned
    CQKoppelung* pKoppelung = nullptr;        // owned; set on a carrier
    CQMobile* pTraeger = nullptr;             // not owned; a carrier points to itself
    CQAufgaben* pAufgaben = nullptr;          // owned
    CQAufgaben* pAufgabenRuhend = nullptr;    // owned; the own list while the emergency list runs
    std::vector<uint32_t>* pKollisionen = nullptr;  // owned
    std::vector<uint32_t>* pTreffer = nullptr;      // owned
    CQString sPartner;
    int32_t lUrheber = 0;
    int32_t lGelandetAuf = 0;
    uint8_t bGekoppelt = 0;
};

// A body's velocity, kept as speed and direction (the record's form) or as
// x/y components (the form impulses add to); either is computed from the
// other when first asked for. Speed in field units per frame (>= 0),
// direction in radians [0, 2π].
class MobilGeschw {
public:
    double Betrag() const {
        if (bBetragAlt) BetragRechnen();
        return dBetrag;
    }
    double Richtung() const {
        if (bRichtungAlt) RichtungRechnen();
        return dRichtung;
    }
    // From speed and direction with the snapped sine and cosine.
    double X() const {
        if (!bXY) XYRechnen();
        return dX;
    }
    double Y() const {
        if (!bXY) XYRechnen();
        return dY;
    }
    // The direction stays.
    void SetzeBetrag(double betrag) {
        Richtung();
        dBetrag = betrag;
        bBetragAlt = bXY = false;
    }
    // The speed stays.
    void SetzeRichtung(double richtung) {
        Betrag();
        dRichtung = richtung;
        bRichtungAlt = bXY = false;
    }
    void SetzePolar(double betrag, double richtung) {
        dBetrag = betrag;
        dRichtung = richtung;
        bBetragAlt = bRichtungAlt = bXY = false;
    }
    // Components that had changes added elsewhere, as Addiere leaves them.
    void UebernimmXY(double x, double y) {
        dX = x;
        dY = y;
        bXY = bBetragAlt = bRichtungAlt = true;
    }
    // The speed is at hand without a root.
    bool IstBetragBekannt() const { return !bBetragAlt; }
    // Speed and direction become the form the components are taken from,
    // as a loaded body has them: a save keeps only those two.
    void MachPolar() {
        Betrag();
        Richtung();
        bXY = false;
    }
    // Adds a change; a speed above the limit is cut to it, the direction
    // kept.
    void Addiere(double dx, double dy, double grenze) {
        if (!bXY) XYRechnen();
        dX += dx;
        dY += dy;
        const double q = dX * dX + dY * dY;
        bBetragAlt = bRichtungAlt = true;
        if (q > grenze * grenze) Begrenze(q, grenze);
    }

private:
    void BetragRechnen() const;
    void RichtungRechnen() const;
    void XYRechnen() const;
    // The direction of the uncut components, then the speed cut.
    void Begrenze(double q, double grenze);

    // The stale form is computed on reading, hence mutable.
    mutable double dBetrag = 0.0;
    mutable double dRichtung = 0.0;
    mutable double dX = 0.0;
    mutable double dY = 0.0;
    mutable bool bBetragAlt = false;    // dBetrag stale: the components hold the speed
    mutable bool bRichtungAlt = false;  // dRichtung stale
    mutable bool bXY = false;           // dX, dY valid
};

class CQMobile : public CQMobGeo {
public:
    CQMobile();
    // A body of the area with class code and type code; the id from the
    // field's reusing counter when sprite is set, else from the usual one.
    CQMobile(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite);
    // Deletes the companions and the own coupling unit; a carried body takes
    // its carrier's unit with it. Members of a deleted unit are released.
    ~CQMobile() override;

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Radius fields as the base; then recompute, and rebuild the outline when
    // the condition is below 0.03. Returns the condition.
    double SetzeRadius(const double& radius) override;
    // Position, then the exodus rule: outside the field rectangle (inclusive
    // bounds) the body is gone unless it is carried.
    void SetzePosition(const CQPunkt& punkt) override;
    void SetzePositionUndBild(const CQPunkt& punkt) override;
    // Only gravitators, megagravitators and bodies in radar can be picked,
    // and never a carried body.
    uint32_t TrefferTest(const CQPunkt& punkt, const double& reichweite,
                         const int32_t& pixel) override;

    // Hooks of the base drawing.
    double GibSpriteRichtung() const override { return geschw.Richtung(); }
    const CQMobGeo* GibZeichenTraeger() const override;
    bool TraegtAndere() const override { return IstTraeger(); }

    // A random density in the range of the body's kind; only celestial
    // bodies have one, others give 0.
    virtual double ZufallImBereich() { return 0.0; }
    // Clears the per-frame collision state; 0.
    virtual int32_t LoescheKollisionsZustand();
    // The per-frame step: counters, recompute, tasks, movement, base step.
    virtual bool Schritt(bool pause);
    // Edge handling by the area's edge mode; true when the body was removed,
    // bounced, wrapped or lies in the mode-4 edge zone.
    virtual bool BehandleRand();
    // Motion, counters and switches to their start values; true.
    virtual bool StoppeBewegung();

    // Class name, and the parts at their start values (nothing deleted).
    void Ruecksetzen();

    // Creation on first use; nothing when the object exists.
    CQMark* ErzeugeMark();
    CQTxGeoSpr* ErzeugeGeoSpur();
    CQMobGravImp* ErzeugeGravImp();
    CQNaheObjekte* ErzeugeNaheObjekte();
    CQKoppelung* ErzeugeKoppelung();
    CQAufgaben* GibAufgaben();

    // Id lists; the count after appending.
    int32_t AddKollision(uint32_t id);
    int32_t AddTreffer(uint32_t id);
    void LoescheKollisionsListe();
    void LoescheTrefferListe();
    const std::vector<uint32_t>* GibKollisionen() const { return teile.pKollisionen; }
    const std::vector<uint32_t>* GibTrefferListe() const { return teile.pTreffer; }

    // Velocity.
    double SetzeGeschwindigkeit(const double& v);
    void SetzeStartGeschwindigkeit(const double& v);
    // Speed from the components; the direction stays.
    void SetzeGeschwindigkeitXY(const double& x, const double& y);
    // Sum of two polar vectors; not limited.
    void SetzeGeschwindigkeitPolar(const double& l1, const double& a1, const double& l2,
                                   const double& a2);
    // Adds a velocity change, limited to the area's speed limit.
    void AddiereImpuls(const double& dx, const double& dy);
    // The end of a frame: the velocity as a save keeps it (MobilGeschw::MachPolar).
    void MachGeschwindigkeitPolar() { geschw.MachPolar(); }
    double GibGeschwX() const { return geschw.X(); }
    // For the gathered pair walk: whether the speed needs no root, and the
    // components after the impulses it added.
    bool IstGeschwindigkeitBekannt() const { return geschw.IstBetragBekannt(); }
    void UebernimmGeschwXY(double x, double y) { geschw.UebernimmXY(x, y); }
    double GibGeschwY() const { return geschw.Y(); }
    // Relativistic factor; f <= 0 computes it from the speed.
    void BerechneGammaFaktor(double f);
    // Display size: v > 0 shows the radius v; v <= 0 grows by |v|, at least
    // 15 units. Returns the outer display radius.
    double SetzeAnzeigeRadius(const double& v);
    // Mass for impulses and the plain total mass (of the coupling when coupled).
    double GibWirksameMasse() const;
    double GibGesamtMasse() const;
    // The relativistic mass: of the coupling when coupled, else the own.
    double GibGesamtMasseRel() const;

    // Type codes: drawing codes, plane, layer and restitution by its table.
    void SetzeTypus(const int32_t& typus, const bool& ohneLayer = false);
    void SetzePartei(const int32_t& partei);
    int32_t GibPartei() const { return lPartei; }
    bool IstFeind(const CQMobile* anderer) const;
    bool IstImRadar() const;
    bool IstTraeger() const { return teile.pKoppelung != nullptr && teile.bGekoppelt != 0; }
    // Carried by another body.
    bool IstGetragen() const { return teile.bGekoppelt != 0 && teile.pTraeger && teile.pTraeger != this; }
    bool IstFrei() const { return teile.bGekoppelt == 0 || teile.pKoppelung != nullptr; }
    bool IstFeldAktiv() const;
    bool IstSchrittPhase(uint32_t n, uint32_t phase) const;
    bool IstJederNteSchritt(uint32_t n) const;

    // The play area (not the world; HolWelt gives that).
    CQTamerixArea* GibWelt() const { return pArea; }
    CQMark* GibMark() const { return teile.pMark; }
    CQNaheObjekte* GibNaheObjekte() const { return teile.pNaheObjekte; }
    CQKoppelung* GibKoppelung() const { return teile.pKoppelung; }
    CQMobGravImp* GibGravImp() const { return teile.pGravImp; }
    CQTxGeoSpr* GibGeoSpur() const { return teile.pGeoSpur; }
    CQAufgaben* HolAufgaben() const { return teile.pAufgaben; }
    CQAufgaben* HolAufgabenRuhend() const { return teile.pAufgabenRuhend; }
    CQMobile* GibTraeger() const { return teile.pTraeger; }
    void SetzeTraeger(CQMobile* traeger) { teile.pTraeger = traeger; }
    bool IstGekoppelt() const { return teile.bGekoppelt != 0; }
    void SetzeGekoppelt(bool an) { teile.bGekoppelt = an ? 1 : 0; }

    double GibGeschwindigkeit() const { return geschw.Betrag(); }
    double GibRichtung() const { return geschw.Richtung(); }
    double GibRadarRadius() const { return dRadarRadius; }
    int32_t GibKollisionsGefahr() const { return lKollisionsGefahr; }
    void ErhoeheKollisionsGefahr(int32_t n) { lKollisionsGefahr = Plus32(lKollisionsGefahr, n); }
    double GibBremsWeg() const { return dBremsWegVoll; }
    double GibEigenMasse() const { return dMasseRel; }
    double GibStosszahl() const { return dStosszahl; }
    double GibWegSumme() const { return dWegSumme; }
    double GibBeschleunigung() const { return dBeschleunigung; }
    uint32_t GibSchrittZahl() const { return lSchritt; }
    // Creation may lower it to hold a new body back.
    void SetzeSchrittZahl(uint32_t wert) { lSchritt = wert; }
    uint32_t GibAlter() const { return lAlter; }
    void SetzeAlter(uint32_t wert) { lAlter = wert; }
    // Threat level 0 to 3 of the frame: the nearest hostile against the
    // weapon and radar range, raised by the nearby-object recording and
    // cleared when the body is drawn. The craft's plant and engine read it.
    int32_t GibBedrohung() const { return lBedrohung; }
    void SetzeBedrohung(int32_t wert) { lBedrohung = wert; }
    // A craft's accident level of the frame, 0 without an accident: set by
    // the step while an accident runs, cleared when the body is drawn. Not
    // stored.
    int32_t GibUnfallStufe() const { return lUnfallStufe; }
    void SetzeUnfallStufe(int32_t stufe) { lUnfallStufe = stufe; }
    // An accident struck: its level runs for the frames given; of two
    // running accidents the higher level counts until both have run out.
    void MeldeUnfall(int32_t stufe, int32_t frames);
    bool IstRandDurchgang() const { return bRandDurchgang != 0; }
    // The task switch: the body's task list runs only while it is on; on
    // from the start, StoppeBewegung sets it.
    bool IstAnzeigen() const { return bAnzeigen != 0; }
    void SetzeAnzeigen(bool an) { bAnzeigen = an ? 1 : 0; }
    bool IstBewegt() const { return bBewegt != 0; }
    void SetzeBewegt(bool an) { bBewegt = an ? 1 : 0; }
    void SetzeRichtung(const double& r) { geschw.SetzeRichtung(r); }
    void SetzeRandRadius(const double& r) { dRandRadius = r; }
    double GibRandRadius() const { return dRandRadius; }
    void SetzeRadarRadius(const double& r) { dRadarRadius = r; }
    void SetzeNeuBerechnung(bool an) { bNeuBerechnung = an ? 1 : 0; }
    bool IstNeuBerechnung() const { return bNeuBerechnung != 0; }
    void SetzeFormNeu(bool an) { bFormNeu = an ? 1 : 0; }
    bool IstFormNeu() const { return bFormNeu != 0; }
    void SetzeInUmlaufBahn(bool an) { bInUmlaufBahn = an ? 1 : 0; }
    bool IstInUmlaufBahn() const { return bInUmlaufBahn != 0; }
    void SetzeVariante(bool an) { bVariante = an ? 1 : 0; }
    int32_t GibGelandetAuf() const { return teile.lGelandetAuf; }
    void SetzGelandetAuf(int32_t id) { teile.lGelandetAuf = id; }
    int32_t GibGruppe() const { return lGruppe; }
    void SetzeGruppe(int32_t gruppe) { lGruppe = gruppe; }
    int32_t GibSchonZeit() const { return lSchonZeit; }
    void SetzeSchonZeit(int32_t frames) { lSchonZeit = frames; }
    int32_t GibRadarZeit() const { return lRadarZeit; }
    void SetzeRadarZeit(int32_t frames) { lRadarZeit = frames; }
    int32_t GibKollision() const { return lKollision; }
    void SetzeKollisionZahl(int32_t wert) { lKollision = wert; }
    // The world's text for a five-digit key; empty when there is none.
    CQString UebersetzeText(const CQString& schluessel) const;

    // --- collision response ---
    // Impact of a and b with the restitution e at the contact point; a point
    // within 0.1 of (-1, -1) is computed from the radii and masses. New
    // velocities and spins go to both bodies; returns the impact value.
    static double Stoss(CQMobile* a, CQMobile* b, double e, CQPunkt kontakt);
    // The condition left after a hit of energy e on condition z; the body is
    // not changed.
    double ZustandNachTreffer(double z, double e);
    // v: lKollision grows by 4, else 0; a change of bKollision raises the
    // registry's collision switches.
    void SetzeKollision(bool v);
    // True when the paths of a and b cross within this frame.
    static bool BahnKontakt(const CQMobile* a, const CQMobile* b);
    // Plays the pending explosion sound; the switch is cleared in any case.
    void SpielExplosionsKrach();
    // The hit-count buoy of level 15 of group 2 (a CQMobGeo operation).
    static void ZeigeTrefferZahl(CQMobGeo* koerper);
    bool IstExplosionsKrach() const { return bExplosionsKrach != 0; }
    void SetzeExplosionsKrach(bool an) { bExplosionsKrach = an ? 1 : 0; }
    // Requests the owner's step serves and clears; not stored.
    bool IstGravEnergieAnfrage() const { return bGravEnergieAnfrage != 0; }
    void SetzeGravEnergieAnfrage(bool an) { bGravEnergieAnfrage = an ? 1 : 0; }
    bool IstExplosionsAnfrage() const { return bExplosionsAnfrage != 0; }
    void SetzeExplosionsAnfrage(bool an) { bExplosionsAnfrage = an ? 1 : 0; }
    bool IstKollision() const { return bKollision != 0; }
    bool IstGefangen() const { return bGefangen != 0; }
    void SetzeGefangen(bool an) { bGefangen = an ? 1 : 0; }
    // The finished flag the task condition "ObjektFertig" reads; not stored.
    bool IstFertig() const { return bFertig != 0; }
    void SetzeFertig(bool an) { bFertig = an ? 1 : 0; }
    // A celestial body's inner and outer Roche limits (field units), -1
    // without; its matter object keeps them. Not stored.
    double GibRocheInnen() const { return dRocheInnen; }
    double GibRocheAussen() const { return dRocheAussen; }
    void SetzeRocheGrenzen(double innen, double aussen) {
        dRocheInnen = innen;
        dRocheAussen = aussen;
    }
    double GibStossEnergie() const { return dStossEnergie; }
    void AddStossEnergie(double v) { dStossEnergie += v; }
    void SetzeStosszahl(double k) { dStosszahl = k; }
    void SetzeWinkelDirekt(double w) { dWinkel = w; }
    void SetzeDrehDxDirekt(double w) { dDrehDx = w; }
    // Per-frame counter; a projectile's frames since firing.
    int32_t GibZaehlerFrame() const { return lZaehlerFrame; }
    void SetzeZaehlerFrame(int32_t frames) { lZaehlerFrame = frames; }
    // Masses and motion the planet generator takes away or sets.
    void SetzeMassen(double masse, double masseRel) { dMasse = masse; dMasseRel = masseRel; }
    void SetzeMasseMax(double masse) { dMasseMax = masse; }
    void SetzeBeschleunigung(double a) { dBeschleunigung = a; }
    void SetzeGamma(double f) { dGamma = f; }
    // The body that launched or split off this one (0: none); stored.
    uint32_t GibUrheber() const { return static_cast<uint32_t>(teile.lUrheber); }
    void SetzeUrheber(uint32_t id) { teile.lUrheber = static_cast<int32_t>(id); }
    const CQString& GibPartnerName() const { return teile.sPartner; }
    void SetzePartnerName(const CQString& name) { teile.sPartner = name; }
    // Where a landed vehicle rests on its body: distance from the body's
    // centre (field units) and bearing from it. Not stored.
    double dLandeAbstand = 0.0;
    double dLandeWinkel = 0.0;
    // --- end collision response ---

    // --- couplings, traces, messages and course to a target ---
    // Couples m, and what m's carrier carries, to the top of this body's
    // carrier chain: dauerhaft, schwerpunkt and mitDrehen go to the unit,
    // freiDrehen to the body; ohneWinkel measures from field directions;
    // faktor scales the distances. Coupling a body to the carrier that
    // already carries it releases the coupling.
    void Kopple(CQMobile* m, bool dauerhaft, bool schwerpunkt, bool mitDrehen, bool freiDrehen,
                bool ohneWinkel, double faktor);
    // Creates the unit when missing and couples m with the given placement;
    // nothing for a missing or ended m.
    void KoppleMitDaten(CQMobile* m, double abstand, double lageWinkel, double ausrichtung,
                        bool dauerhaft, bool schwerpunkt, bool mitDrehen, bool freiDrehen,
                        bool ohneWinkel);
    // Deletes the coupling unit of this body or of the nearest carrier up the
    // chain that holds one; the members are released.
    void LoeseKoppelung();
    // Per-frame check of a carrier: masses, rules, and a release request for
    // a unit left with at most one body.
    void PruefeKoppelung();
    // Passes the switch on to carried bodies without a unit of their own.
    void SetzeImRadar(bool an);
    // The trace step: trace points, forecast, neighbour points, gravity
    // rings under the mark's switches; true.
    bool AktualisiereSpur() override;
    // One trace point into the where-from depot.
    void NeuerSpurPunkt();
    // The position relative to the reference body into the relative depot.
    void NeuerRelativPunkt(const CQPunkt& bezug, double vBezug, double aBezug);
    // Detaches the trace (deleting it when loeschen); the depots keep half
    // the where-from points.
    void LoeseSpur(bool loeschen);
    // A text for the body: "TWERK" and "KWERK" texts become its second info
    // line, any other goes to the message log.
    void Melde(const CQString& text);
    // Heading (radians) toward the target along the forecast, with the
    // orbit speed at the chosen point; gedreht when no forecast point fits
    // and the heading only turns by π/8.
    double KursZumZiel(const CQMobile* ziel, double& geschw, bool& gedreht) const;
    // Pushes the other craft out of this craft's field and mirrors its
    // direction at the line between them.
    void PralleAbFeld(CQMobile* anderer);
    // The position a trace records: a carried body's coupling anchor, unless
    // its carrier's coupling measures from field directions.
    const CQPunkt& GibSpurPosition() const;
    // A carried body takes over the carrier's direction, speed, speed change
    // and distance travelled.
    void UebernimmBewegung(const CQMobile& traeger);
    void SetzeBildPunkt(const CQPunkt& bild) { ptBild = bild; }
    // First display countdown (frames).
    int32_t GibZeit1() const { return lZeit1; }
    void SetzeZeit1(int32_t frames) { lZeit1 = frames; }
    // A craft's whole-number temperature copies (the whole part and the glow
    // value) and its radar share (of the radar radius).
    int32_t GibTemperaturGanz() const { return lWert1; }
    int32_t GibGlutwert() const { return lWert2; }
    void SetzeTemperaturKopien(int32_t ganz, int32_t glut) {
        lWert1 = ganz;
        lWert2 = glut;
    }
    double GibRadarAnteil() const { return dWert1; }
    void SetzeRadarAnteil(double anteil) { dWert1 = anteil; }
    // --- end couplings, traces, messages and course to a target ---

    // Per-frame gravity sums: what the pairs pulled this frame.
    void AddiereGravSumme(double dx, double dy) {
        dGravX += dx;
        dGravY += dy;
    }
    void LoescheGravSumme() { dGravX = dGravY = 0.0; }
    void SetzeGravSumme(double dx, double dy) {
        dGravX = dx;
        dGravY = dy;
    }
    double GibGravSummeX() const { return dGravX; }
    double GibGravSummeY() const { return dGravY; }

    // --- drawing, braking distances, thrust particles and gravity rings ---
    using CQMobGeo::Zeichne;
    // Task text, marks with traces and forecasts, the base drawing; then the
    // display countdowns fall by 1, only while neither the pause switch nor the world's pause holds. The base drawing's result.
    virtual bool Zeichne(bool pause);
    // Circles for the selection, the look-ahead, collision danger and the
    // relativistic contraction; nothing below 1.5 pixels.
    void ZeichneMarkierung();
    // The trace's forecast, plain or relative to the reference body.
    void ZeichneWohin(bool spieler, bool relativ, int32_t vgKlasse);
    void ZeichneNachbarn(CQTxGeoSpr& spur);
    // A craft's braking distances: by its deceleration, against its engine,
    // and the larger of both; negated while the engine is off.
    void BerechneBremsWeg();
    // Particle pairs behind a thrusting body, spread about its direction of
    // motion.
    void ErzeugeSchubTeilchen();
    // The horizon rings about the effective mass, with flashes while the
    // switch (null: off) is on and the world runs.
    void ZeichneGravRing(const uint8_t* blitz);

    // --- info block beside the object ---
    // Cross, velocity arrow with ticks, braking markers (erweitert: the
    // player's craft) and the name and speed text, left of the object with
    // links, below it with unten; nothing without zeigen. markFarbe takes the
    // mark colours, lang and mitWeg the long form (mitWeg with the path),
    // weit the wide gap. anhang follows the short form while the game is
    // halted, zweite is the long form's second line. The point below the
    // text, the origin when none was written.
    CQPunkt InfoBlock(bool erweitert, bool links, bool unten, bool zeigen, bool markFarbe, bool lang,
                      bool mitWeg, bool weit, const CQString& anhang, const CQString& zweite);
    // One braking marker weg field units ahead with its ring of faktor.
    void ZeichneBremsMarke(const double& weg, const double& faktor, const uint8_t& farbeA,
                           const uint8_t& stil1, const uint8_t& farbeB, const uint8_t& stil2,
                           const uint8_t& stil3);
    // The stored label text.
    CQString GibBeschriftung() const;
    // The mass the displays show: the relativistic one, or the coupling's
    // total while coupled.
    double GibAnzeigeMasse() const;
    // The screen point of the displays: the carrier's anchor for a carried
    // body.
    const CQPunkt& GibInfoPunkt() const;

protected:

    MobileTeile teile;
    double dStosszahl = 0.0;                  // restitution 0 ... 1
    double dStossEnergie = 0.0;
    MobilGeschw geschw;
    double dGeschwVorher = 0.0;
    double dBeschleunigung = 0.0;
    double dGravX = 0.0;
    double dGravY = 0.0;
    double dBremsWeg = 0.0;
    double dBremsWegSchub = 0.0;
    double dBremsWegVoll = 0.0;
    double dWegSumme = 0.0;
    double dRandRadius = 0.0;
    double dRadarRadius = 0.0;
    double dWert1 = 0.0;
    double dWert2 = 0.0;
    double dWert3 = 0.0;
    double dWert4 = 0.0;
    double dWert5 = 0.0;
    uint32_t lSchritt = 0;                    // step counter, starts at the id
    uint32_t lAlter = 0;
    int32_t lWert1 = 0;
    int32_t lWert2 = 0;
    int32_t lPartei = 0;
    int32_t lRadarZeit = 0;                   // frames
    int32_t lZeit1 = 0;
    int32_t lZeit2 = 0;
    int32_t lZeit3 = 0;
    int32_t lZaehlerFrame = 0;
    int32_t lKollisionsGefahr = 0;
    int32_t lKollision = 0;                   // +4 per report, -1 per step
    int32_t lBedrohung = 0;                   // threat level of the frame
    int32_t lUnfallStufe = 0;
    int32_t lUnfallLauf = 0;                  // level of the running accident
    int32_t lUnfallDauer = 0;                 // frames it still runs
    int32_t lSchonZeit = 0;                   // frames
    int32_t lGruppe = 0;
    uint8_t bAnzeigen = 0;
    uint8_t bBewegt = 0;
    uint8_t bRandDurchgang = 0;
    uint8_t bKollision = 0;
    uint8_t bGeaendert = 0;
    uint8_t bExplosionsKrach = 0;
    uint8_t bImplosion = 0;
    uint8_t bNeuBerechnung = 0;
    uint8_t bFormNeu = 0;
    uint8_t bRocheGrenze = 0;
    uint8_t bInUmlaufBahn = 0;
    uint8_t bImRadar = 0;
    uint8_t bGefangen = 0;
    uint8_t bVariante = 0;
    uint8_t bGravEnergieAnfrage = 0;
    uint8_t bExplosionsAnfrage = 0;
    uint8_t bFertig = 0;
    double dRocheInnen = -1.0;
    double dRocheAussen = -1.0;

private:
    // Outside the field rectangle (inclusive bounds) a body that is not
    // carried is gone.
    void ExodusRegel();
    bool PralleAbRand();
    bool DurchgangRand();
    bool DurchgangRandVaria();
    // Appends (id, 0, code) to the registry's coupling requests.
    void StelleKoppelAuftrag(int32_t code);
    // The body's effective radius: the relativistic one while relativity is on.
    double GibWirkRadius() const;
    // The coupling the body moves in (its own, or its carrier's); null when
    // not coupled.
    const CQKoppelung* GibWirkKoppelung() const;
    // Centre strictly inside the field rectangle shrunk by the margin.
    bool IstInnen(double rand) const;
    // First edge by the edge-window table (1 low y, 2 low x, 3 high y, 4 high
    // x), 0 none; with richtungPruefen false only the position tests count.
    int32_t FindeKante(double rand, double richtung, bool richtungPruefen) const;
    // Moves the position to 1 unit inside the edge opposite the given one.
    void SpringeUeberKante(int32_t kante);
    // The target circle's second image on the far side of the edge it crosses.
    void ZeichneSpiegelBild(double r);
    // A carrier's coupling anchor follows its wrapped position.
    void SetzeKoppelAnker();
};
