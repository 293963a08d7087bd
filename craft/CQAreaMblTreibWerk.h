#pragma once
// A craft's engine: a bank of engine units that throw propellant out of the
// engine's own tank part at an exhaust speed set by the propellant's molar
// mass, powered by the craft's power plant. Each frame it computes the
// thrust and pushes the craft along its engine axis; it heats and cools,
// smokes when damaged, draws its exhaust flame and fails unit by unit.
// Masses in the game's mass units, flows per frame, energies per frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "craft/CQAreaMblTank.h"
#include "base/CQVerlauf.h"

class CQAreaMbl;
class CQAreaMblKraftWerk;

class CQAreaMblTreibWerk : public CQAreaMblTank {
public:
    // The normal engine; only it has a structural element that melts.
    static constexpr int32_t kTypNormal = 1;
    // Start count after a start, after a throttle change or a run-down.
    static constexpr int32_t kStartZahlStart = 75;
    static constexpr int32_t kStartZahlWechsel = 50;
    // Status hold (frames) of a throttle setting above 0; the start effect
    // counts it down.
    static constexpr int32_t kStatusHalt = 200;
    // History lengths: plain, and while a diagram is shown.
    static constexpr int32_t kVerlaufKurz = 11;
    static constexpr std::size_t kVerlaufLang = 305;

    // The five diagram histories.
    enum Verlauf : int32_t { VerlaufFluss = 0, VerlaufAusstoss, VerlaufTemperatur, VerlaufKraft,
                             VerlaufInhalt, VerlaufAnzahl };

    // Empty engine for the class factory.
    CQAreaMblTreibWerk();
    // An engine of the craft with no units and no tank, for a craft that
    // asks for one on first use.
    explicit CQAreaMblTreibWerk(CQAreaMbl* mobil);
    // An engine from a definition: type, the two engine values a and b, the
    // unit size, the unit points (relative to the craft, unrotated) with
    // their texts, the engine's shape name, the tank values and the fill
    // share in percent. Point and text lists are taken over (each may be
    // null). Lays the engine out against the craft's plant.
    CQAreaMblTreibWerk(CQAreaMbl* mobil, int32_t typ, double wertA, double wertB,
                       double einheitGroesse, CQPunktFolge* einheitPunkte,
                       const CQString& formName, CQTextFolge* einheitTexte,
                       double tankZellGroesse, double tankZellVolumen,
                       CQPunktFolge* tankZellPunkte, const CQString& tankFormName,
                       CQTextFolge* tankZellTexte, bool booster, bool unbegrenzt,
                       double fuellProzent);
    ~CQAreaMblTreibWerk() override;
    CQAreaMblTreibWerk(const CQAreaMblTreibWerk&) = delete;
    CQAreaMblTreibWerk& operator=(const CQAreaMblTreibWerk&) = delete;

    // The tank record, then the unit lists, four texts, thirty-five reals,
    // four counts and four switches. Loading recomputes the loss share and
    // starts with empty histories.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Back reference, shared with the tank part.
    void SetzeAreaMbl(CQAreaMbl* mobil) { SetzeMbl(mobil); }
    CQAreaMbl* GibAreaMbl() const { return pMbl; }
    // The propellant tank is the engine's own tank part.
    CQAreaMblTank* GibTank() { return this; }
    const CQAreaMblTank* GibTank() const { return this; }
    // The plant that powers it: the craft's, else its carrier's.
    CQAreaMblKraftWerk* GibKraftWerk() const;

    // Exhaust speed and flows from the plant; the tanks of plant and engine
    // balanced when the area asks for it.
    void Auslegen();

    // --- start, run-down and stop ---
    // Only when available and not running: automatic turning off, ignition,
    // the throttle as the edition starts it (the engine's: full at once),
    // status text. promille: the throttle target, negative keeps it; runs
    // also when the tank is too empty to ignite.
    void Starte(int32_t promille);
    // Ignition: runs when the tank holds enough; the engine sounds of the
    // player's craft.
    void Anlassen(int32_t promille);
    // One run-down step; returns whether the engine still runs.
    bool Auslaufen();
    // Immediate stop.
    void Aus();
    // The running switch as it stands (a loaded or prepared state).
    void SetzeLaeuft(bool an) { w.bLaeuft = an ? 1 : 0; }

    // --- throttle ---
    // Throttle target 0.03, 1 / n, 0.5 or 1.0; a higher throttle drops to
    // it; mitText: the bridge text follows.
    void SchubGrenzeKlein(bool mitText);
    void SchubGrenzeTeil(int32_t n, bool mitText);
    void SchubGrenzeHalb(bool mitText);
    void SchubGrenzeVoll(bool mitText);
    // Throttle held to the target, the flow target, the status hold and the
    // bridge text of the target.
    void SetzeStatusText();
    // The bridge text as given, for the craft's own reports.
    void SetzeStatusText(const CQString& text) { sStatusText = text; }
    // Booster factor from the plant's battery charge: 1 ... 2.
    double SchubFaktor() const;

    // --- per frame ---
    // Throttle, histories, sputter debris, thrust, engine sound, start
    // count; only while available.
    void Schritt();
    // Cools the engine; while it runs, burns propellant, draws power and
    // returns the speed change of this frame (0 otherwise, and when it
    // stops itself).
    double Schub();
    // The push of a brake (the craft's course-keeping flag) of at most dv
    // along winkel: no more than the speed against that direction, so the
    // craft comes to rest and is never sped up.
    double BremsStoss(double dv, double winkel) const;
    // Conversion losses of the frame with the extra power of a hot engine:
    // paid from the battery or the booster share, and the heat they leave.
    void BerechneVerluste(double extra);
    // With the diagram switch on: appends flow, exhaust speed, temperature,
    // force and tank content.
    void NotiereVerlauf(bool diagramm, bool laeuft);
    // Per frame while the craft is in view: failing units, damage marks.
    void PruefeEinheiten();

    // --- drawing ---
    // Smoke particles of a damaged engine.
    void Qualm();
    // The exhaust flame of one unit: middle and side jets and, with
    // teilchen and not still, particles. einheit: the unit's field
    // position; achse: the thrust axis (radians); massstab: drawing scale.
    void ZeichneFlamme(int32_t ebene, int32_t layer, int32_t wert, bool still,
                       const CQPunkt& einheit, double achse, double massstab, bool teilchen);
    // While it runs and burns: the flame of each nozzle and, unless pause,
    // smoke and leaks; for the player's craft below full throttle the start
    // effect while its count lasts (the status hold, lowered per nozzle).
    // achse: the thrust direction (radians).
    void Zeichne(bool pause, double achse);
    // Two fins behind the craft with rungs and fills, the second filled by
    // the throttle; wert: the drawing objects' value; massstab: the scale.
    void ZeichneStartEffekt(int32_t wert, double achse, double massstab);

    // --- condition ---
    // Damage (< 0) or repair (> 0) of engine and tank; returns
    // sqrt(engine condition) x sqrt(tank mean), 0 when not available.
    double AendereTreibWerkZustand(double aenderung);
    // Engine and every living unit to the value.
    void SetzeTreibWerkZustand(double zustand);
    // Engine condition := mean of the unit conditions (0 without units).
    double MittlererTreibWerkZustand();
    // The engine's share of the craft's condition: the mean of its own
    // condition and its tank's mean cell condition.
    double GibZustandMitTank() const;
    // Debris at the field point p of radius r; inner: two rounds, else one.
    // (The tank part's cells use the tank's own debris.)
    void Truemmer(const CQPunkt& p, double r, bool innen);
    // The engine blown off behind the craft.
    void Sprenge();

    // --- values ---
    bool IstVerfuegbar() const { return w.bVerfuegbar != 0; }
    bool IstAn() const { return w.bLaeuft != 0; }
    bool IstBooster() const { return w.bBooster != 0; }
    void SetzeBooster(bool an) { w.bBooster = an ? 1 : 0; }
    bool IstSputter() const { return w.bSputter != 0; }
    void SetzeSputter(bool an) { w.bSputter = an ? 1 : 0; }
    int32_t GibTyp() const { return w.lTyp; }
    int32_t GibEinheitAnzahl() const { return w.lEinheitAnzahl; }
    int32_t GibStatusHalt() const { return w.lStatusHalt; }
    void SetzeStatusHalt(int32_t frames) { w.lStatusHalt = frames; }
    int32_t GibStartZahl() const { return w.lStartZahl; }
    void SetzeStartZahl(int32_t frames) { w.lStartZahl = frames; }
    int32_t GibVerlaufLaenge() const { return w.lVerlaufLaenge; }
    const CQString& GibStatusText() const { return sStatusText; }
    const CQString& GibSchwellenText() const { return sSchwellenText; }
    const CQString& GibTreibWerkFormName() const { return sFormName; }
    const CQPunktFolge* GibEinheitPunkte() const { return einheiten.pPunkte; }
    const CQTextFolge* GibEinheitTexte() const { return einheiten.pTexte; }
    const CQZustandFolge* GibEinheitZustaende() const { return einheiten.pZustaende; }
    // Condition of unit i; 0 without it.
    double GibEinheitZustand(int32_t i) const { return einheiten.GibZustand(i); }
    void SetzeEinheitZustand(int32_t i, double zustand) { einheiten.SetzeZustand(i, zustand); }
    const CQVerlauf& GibVerlauf(Verlauf v) const { return verlauf[static_cast<std::size_t>(v)]; }

    double GibWertA() const { return w.dWertA; }
    double GibWertB() const { return w.dWertB; }
    double GibEinheitGroesse() const { return w.dEinheitGroesse; }
    double GibTreibWerkStrukturDichte() const { return w.dStrukturDichte; }
    double GibSpezWaerme() const { return w.dSpezWaerme; }
    double GibKuehlGrenze() const { return w.dKuehlGrenze; }
    double GibSchmelzTemperatur() const { return w.dSchmelzTemperatur; }
    double GibT1() const { return w.dT1; }
    double GibT2() const { return w.dT2; }
    double GibT3() const { return w.dT3; }
    double GibAuslegungsFaktor() const { return w.dAuslegungsFaktor; }
    // The engine alone, without its tank.
    double GibMasse() const { return w.dStrukturMasse; }
    void SetzeMasse(double masse) { w.dStrukturMasse = masse; }
    // Heat capacity: structural mass over the edition's structural mass
    // factor, times the specific heat.
    double GibWaermeKapazitaet() const;
    double GibStrahlFlaeche() const { return w.dStrahlFlaeche; }
    double GibVerluste() const { return w.dVerluste; }
    double GibKuehlLeistung() const { return w.dKuehlLeistung; }
    double GibTreibWerkZustand() const { return w.dZustand; }
    void SetzeTreibWerkZustandDirekt(double zustand) { w.dZustand = zustand; }
    double GibSchubAnteil() const { return w.dSchubAnteil; }
    // Craft mass times the last speed change.
    double GibSchub() const { return w.dKraft; }
    void SetzeSchub(double kraft) { w.dKraft = kraft; }
    // The force at full thrust, set by the craft's equipment step.
    double GibReserve() const { return w.dReserve; }
    void SetzeReserve(double reserve) { w.dReserve = reserve; }
    // The force at full thrust over the craft's mass.
    double GibBeschleunigung() const { return w.dReserveBeschl; }
    void SetzeBeschleunigung(double a) { w.dReserveBeschl = a; }
    double GibHoechstTemperatur() const { return w.dHoechstTemperatur; }
    double GibTreibWerkWirkungsGrad() const { return w.dWirkungsGrad; }
    double GibVerlustAnteil() const { return w.dVerlustAnteil; }
    double GibGasZiel() const { return w.dGasZiel; }
    void SetzeGasZiel(double ziel) { w.dGasZiel = ziel; }
    double GibGasSchritt() const { return w.dGasSchritt; }
    void SetzeGasSchritt(double schritt) { w.dGasSchritt = schritt; }
    double GibGas() const { return w.dGas; }
    void SetzeGas(double gas) { w.dGas = gas; }
    double GibRauchFaktor() const { return w.dRauchFaktor; }
    double GibAusstossGeschw() const { return w.dAusstossGeschw; }
    double GibMinFluss() const { return w.dMinFluss; }
    double GibMaxFluss() const { return w.dMaxFluss; }
    double GibFlussZiel() const { return w.dFlussZiel; }
    void SetzeFlussZiel(double ziel) { w.dFlussZiel = ziel; }
    double GibFluss() const { return w.dFluss; }
    double GibGesamtFluss() const { return w.dGesamtFluss; }
    double GibLeistungBedarf() const { return w.dLeistungBedarf; }
    double GibLeistungErhalten() const { return w.dLeistungErhalten; }
    double GibTemperatur() const { return w.dTemperatur; }
    void SetzeTemperatur(double t) { w.dTemperatur = t; }
    // Full thrust as the craft's equipment step reads it: efficiency,
    // largest flow, exhaust speed.
    void SetzeVollSchub(double wirkungsGrad, double maxFluss, double ausstossGeschw) {
        w.dWirkungsGrad = wirkungsGrad;
        w.dMaxFluss = maxFluss;
        w.dAusstossGeschw = ausstossGeschw;
    }

    // --- displays ---
    // Fuel taken in the last frame per unit of the flow factor; 0 when
    // nothing was taken or the factor is 0.
    double GibBrennAnteil() const;
    // The thrust force of the last frame while running, else 0.
    double GibSchubKraft() const { return IstAn() ? w.dKraft : 0.0; }
    void SetzeFluss(double fluss) { w.dFluss = fluss; }
    void SetzeLeistung(double erhalten, double bedarf) {
        w.dLeistungErhalten = erhalten;
        w.dLeistungBedarf = bedarf;
    }
    // The engine panel at the position: 8 x n columns, plotHoehe pixels
    // high, the series labels placed by the code ("^F", "^L" or "^R").
    void Diagramm(const CQPunkt& position, int32_t n, double plotHoehe, const CQString& ort);
    // The engine window for this frame below the craft, with the plant's
    // window to its left, its tank window below, its panel to the right
    // and the pipes between them. Nothing once the engine has failed.
    void TechnikFenster(const CQString& ort);

private:
    // Every number and switch of the engine; a reset assigns a fresh one.
    struct TreibWerkWerte {
        double dWertA = 0.0;
        double dWertB = 0.0;             // also the size of debris and sputtering
        double dEinheitGroesse = 0.0;
        double dStrukturDichte = 0.0;    // per unit size
        double dSpezWaerme = 0.0;
        double dKuehlGrenze = 0.0;       // largest share of T lost by cooling in a frame
        double dSchmelzTemperatur = 0.0;
        double dT1 = 0.0;
        double dT2 = 0.0;
        double dT3 = 0.0;
        double dAuslegungsFaktor = 1.0;
        double dStrukturMasse = 0.0;
        double dStrahlFlaeche = 0.0;
        double dZustand = 1.0;
        double dWirkungsGrad = 0.0;
        double dSchubAnteil = 0.0;
        double dKraft = 0.0;
        double dReserve = 0.0;
        double dHoechstTemperatur = 0.0;
        double dAusstossGeschw = 0.0;
        double dRauchFaktor = 0.35;
        double dLeistungBedarf = 0.0;
        double dLeistungErhalten = 0.0;
        double dVerluste = 0.0;
        double dKuehlLeistung = 0.0;
        double dMinFluss = 0.0;
        double dMaxFluss = 0.0;
        double dFlussZiel = 0.0;
        double dFluss = 0.0;
        double dGesamtFluss = 0.0;
        double dGasZiel = 0.0;
        double dGasSchritt = 0.0;
        double dGas = 0.0;
        double dReserveBeschl = 0.0;
        double dTemperatur = 0.0;
        double dVerlustAnteil = 0.0;     // not stored
        int32_t lStatusHalt = 0;
        int32_t lVerlaufLaenge = 0;
        int32_t lTyp = kTypNormal;
        int32_t lEinheitAnzahl = 0;
        int32_t lStartZahl = 0;          // not stored
        uint8_t bVerfuegbar = 1;
        uint8_t bLaeuft = 0;
        uint8_t bSputter = 0;
        uint8_t bBooster = 0;
    };
    static constexpr int kReelle = 35;
    // The thirty-five stored reals in their order; const for a const record.
    template <class W>
    static auto Reelle(W& werte) -> std::array<decltype(&werte.dWertA), kReelle>;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Cooling of the frame; the craft takes the heat.
    void Kuehle();
    // Share of the cooling by temperature, 0 ... 1 and on beyond T3.
    double KuehlFaktor() const;
    // Losses paid: from the battery when it holds enough, else the booster
    // share from the battery (taken off the amount) and the rest from the
    // power received.
    void BezahleVerluste(double& betrag);
    // Heats the engine by the energy.
    void Erhitze(double energie);
    // The automatic stop: stop requested, the player's game paused.
    double StoppeSelbst(bool ohneLeistung);
    // Starts (an) or stops the named sound for the player's craft and a
    // craft it carries.
    void SpielKlang(const char* name, bool an, bool nurOhneAufgaben) const;
    // The player's craft, or a craft it carries without a coupling unit of
    // its own.
    bool IstSpielerKlang() const;
    // Sets the throttle target and lowers the throttle to it.
    void SetzeGrenze(double ziel, bool mitText);
    // Field position of a point relative to the craft, turned with its
    // course.
    CQPunkt PunktImFeld(const CQPunkt& relativ, double winkel) const;

    // A point sequence of the start effect, lent to the scene manager and
    // filled anew each frame, so that its points stay from frame to frame.
    struct EffektFolge {
        std::vector<CQPunkt> punkte;
        CQPunktFolge folge;  // into punkte
    };
    // The next free sequence of this frame, filled with the points.
    CQPunktFolge* NaechsteEffektFolge(std::initializer_list<CQPunkt> punkte);

    CQZellen einheiten;  // unit points, texts and states
    // Four a nozzle; Zeichne hands them out again from the first each frame.
    // A deque: a sequence lent earlier in the frame stays where it is.
    std::deque<EffektFolge> effektFolgen;
    std::size_t effektBelegt = 0;
    std::array<CQVerlauf, VerlaufAnzahl> verlauf;
    CQString sReserveText;
    CQString sSchwellenText;
    CQString sFormName;
    CQString sStatusText;
    TreibWerkWerte w;
};
