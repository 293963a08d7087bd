#pragma once
// A craft's power plant: burns the fuel of its own tank part (uranium,
// hydrogen or antimatter by kind), turns it into energy, charges its battery
// part with the surplus and delivers energy to the craft's consumers. Its
// conversion losses heat it; it cools by radiation and by passing heat to
// the craft. The plant is its own battery bank, and through it its own fuel
// tank. Energy in the game's energy units, fuel in mass units, all per frame.

#include <array>
#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "craft/CQAreaMblAkku.h"
#include "base/CQVerlauf.h"

class CQAreaMbl;
class CQBinIStream;
class CQBinOStream;
class CQZustand;

class CQAreaMblKraftWerk : public CQAreaMblAkku {
public:
    // Entries of the history length: plain, and while a diagram is shown.
    static constexpr int32_t kVerlaufKurz = 11;
    static constexpr int32_t kVerlaufLang = 305;
    // The diagram histories, in the order NotiereVerlauf fills them.
    enum Verlauf : int32_t {
        VerlaufVerbrannt = 0,
        VerlaufTemperatur,
        VerlaufEnergie,
        VerlaufNachfrage,
        VerlaufGrundLast,
        VerlaufTankInhalt,
        VerlaufLadung,
        kVerlaeufe
    };

    // Empty plant for the class factory: kind -1, no craft.
    CQAreaMblKraftWerk();
    // A plant of the kind (Uran, Fusion, ProTec) for the craft, with its fuel
    // tank and battery cells. The point and text lists are taken over (each
    // may be null). Fill shares in percent. Without a craft only the lists
    // are kept, to be freed with the plant.
    CQAreaMblKraftWerk(CQAreaMbl* mbl, int32_t art, double werkGroesse, double werkZellGroesse,
                       double tankZellGroesse, double tankZellVolumen, bool unbegrenzt,
                       double tankFuellProzent, CQPunktFolge* tankZellPunkte,
                       const CQString& werkFormName, CQTextFolge* werkTexte,
                       double akkuZellRadius, double akkuWert2, double akkuZellVolumen,
                       CQPunktFolge* akkuZellPunkte, const CQString& akkuFormName,
                       CQTextFolge* akkuZellTexte, double akkuFuellProzent);
    ~CQAreaMblKraftWerk() override;
    CQAreaMblKraftWerk(const CQAreaMblKraftWerk&) = delete;
    CQAreaMblKraftWerk& operator=(const CQAreaMblKraftWerk&) = delete;

    // The battery record, then the plant texts, seven switches, four counts,
    // 42 reals, three texts, the spare point and the damage state as a
    // presence count, class name and record.
    void Speichern(CQBinOStream& os) const override;
    // The damage state is made by the class factory when missing (an unknown
    // name ends the program with 1002); the loss share is recomputed and the
    // histories start empty.
    void Laden(CQBinIStream& is) override;

    // Once per frame from the craft's step: cooling, histories, charging,
    // self-discharge, demand, production control, burn, empty-tank loss and
    // boost decay.
    void Schritt();
    // Delivers up to the amount from this frame's energy, the battery helping
    // out on a shortfall; returns what was delivered. drosseln: above T1 the
    // delivery falls with the temperature (half at T2, a fifth at T3).
    double LiefereEnergie(double menge, bool drosseln);
    // Conversion losses and cooling of this frame's energy; the heat that
    // cooling does not take raises the temperature. Returns the cooling
    // power.
    double BerechneVerluste();
    // While the switch is on: the histories grow to the long length and each
    // takes the current value.
    void NotiereVerlauf(bool an);
    // The plant's condition, passed on to its tank cells; below 0.99 the
    // damage marks follow it, below 0.015 the plant and with it the craft
    // are lost.
    void SetzeZustand(double zustand);
    // The value as it stands, for the craft's condition steps.
    void SetzeZustandDirekt(double zustand) { kw.dZustand = zustand; }
    double GibZustand() const { return kw.dZustand; }

    // Back reference, shared with the battery and tank parts.
    void SetzeAreaMbl(CQAreaMbl* mobil) { SetzeMbl(mobil); }
    CQAreaMbl* GibAreaMbl() const { return GibMbl(); }
    // The plant is its own battery bank.
    CQAreaMblAkku* GibAkku() { return this; }
    const CQAreaMblAkku* GibAkku() const { return this; }

    // The plant's structure alone, without battery and fuel.
    double GibMasse() const { return kw.dStrukturMasse; }
    void SetzeMasse(double masse) { kw.dStrukturMasse = masse; }
    // Heat capacity: structural mass over the edition's structural-mass
    // factor, times the specific heat.
    double GibWaermeKapazitaet() const;

    // --- demand, set by consumers, the craft's actions and its tasks ---
    // Consumers add what they are about to draw this frame.
    void AddiereNachfrage(double energie) { kw.dNachfrage += energie; }
    double GibNachfrage() const { return kw.dNachfrage; }
    double GibGeglaetteteNachfrage() const { return kw.dNachfrageMittel; }
    void SetzeAndereNachfrage(double energie) { kw.dAndereNachfrage = energie; }
    double GibAndereNachfrage() const { return kw.dAndereNachfrage; }
    double GibGrundLast() const { return kw.dGrundLast; }
    // Raised by load peaks; decays by 0.93 a frame back to 1.
    double GibBoostFaktor() const { return kw.dBoostFaktor; }
    void SetzeBoostFaktor(double faktor) { kw.dBoostFaktor = faktor; }

    // --- production and energy ---
    int32_t GibArt() const { return lArt; }
    int32_t GibTreibStoffZellen() const { return lTreibStoffZellen; }
    double GibWerkGroesse() const { return kw.dWerkGroesse; }
    double GibWerkZellGroesse() const { return kw.dWerkZellGroesse; }
    double GibWerkStrukturDichte() const { return kw.dStrukturDichte; }
    double GibStrahlFlaeche() const { return kw.dStrahlFlaeche; }
    double GibSpezWaerme() const { return kw.dSpezWaerme; }
    double GibKuehlGrenze() const { return kw.dKuehlGrenze; }
    double GibSchmelzTemperatur() const { return kw.dSchmelzTemperatur; }
    double GibT1() const { return kw.dT1; }
    double GibT2() const { return kw.dT2; }
    double GibT3() const { return kw.dT3; }
    double GibSpezEnergie() const { return kw.dSpezEnergie; }
    double GibRuheEnergieAnteil() const { return kw.dRuheEnergieAnteil; }
    double GibAnnaeherung() const { return kw.dAnnaeherung; }
    double GibBrennGrad() const { return kw.dBrennGrad; }
    double GibVerlustAnteil() const { return dVerlustAnteil; }
    double GibVerbrannt() const { return kw.dVerbrannt; }
    double GibProduktion() const { return kw.dProduktion; }
    void SetzeProduktion(double produktion) { kw.dProduktion = produktion; }
    double GibMinProduktion() const { return kw.dMinProduktion; }
    double GibProduktionsSchwelle() const { return kw.dSchwelle; }
    double GibMaxProduktion() const { return kw.dMaxProduktion; }
    double GibMaxLeistung() const { return kw.dMaxLeistung; }
    double GibVerbranntSumme() const { return kw.dVerbranntSumme; }
    double GibEnergieVorher() const { return kw.dEnergieVorher; }
    double GibEnergieVerfuegbar() const { return kw.dEnergieVerfuegbar; }
    void SetzeEnergieVerfuegbar(double energie) { kw.dEnergieVerfuegbar = energie; }
    double GibEnergieErzeugt() const { return kw.dEnergieErzeugt; }
    double GibVerluste() const { return kw.dVerluste; }
    double GibKuehlLeistung() const { return kw.dKuehlLeistung; }
    double GibTemperatur() const { return kw.dTemperatur; }
    void SetzeTemperatur(double t) { kw.dTemperatur = t; }
    double GibHoechstTemperatur() const { return kw.dHoechstTemperatur; }

    // --- switches ---
    bool IstAkkuBenutzt() const { return bAkkuBenutzt != 0; }
    bool IstTankWechselGemeldet() const { return bTankWechselGemeldet != 0; }
    bool IstKuehlungKnapp() const { return bKuehlungKnapp != 0; }
    bool IstVersorgungKnapp() const { return bVersorgungKnapp != 0; }
    bool IstTankKnappGemeldet() const { return bTankKnappGemeldet != 0; }
    bool IstTankLeerGemeldet() const { return bTankLeerGemeldet != 0; }

    // --- texts, histories, damage ---
    // "KWrk12.0": the plant's name and size.
    const CQString& GibWerkName() const { return sWerkName; }
    // "T%d,%d,%d:" of the three temperature thresholds.
    const CQString& GibSchwellenText() const { return sSchwellenText; }
    const CQString& GibWerkFormName() const { return sWerkFormName; }
    const CQTextFolge* GibWerkTexte() const { return pWerkTexte; }
    int32_t GibVerlaufLaenge() const { return lVerlaufLaenge; }
    const CQVerlauf& GibVerlauf(Verlauf v) const { return aVerlauf[static_cast<std::size_t>(v)]; }
    CQZustand* GibWerkSchaden() const { return pSchaden; }

    // --- displays ---
    // The diagram panel at the position: 8 x faktor columns, plotHoehe
    // pixels high, the series labels placed by the prefix ("^F", "^L" or
    // "^R").
    void Diagramm(const CQPunkt& position, int32_t faktor, double plotHoehe,
                  const CQString& praefix);
    // The plant's window for this frame at the position (null: beside the
    // craft), with its tank window above, its battery window below, its
    // panel to the left and the pipes between them. pegel receives the
    // arrow beside the energy-level row, akku is the battery window's side
    // marker; either may be null. A click on the output row opens or closes
    // the editor of the three power settings.
    void TechnikFenster(const CQString& praefix, const CQPunkt* position, CQPunkt* pegel,
                        CQPunkt* akku);
    bool IstEditorOffen() const { return bEditieren != 0; }
    const CQPunkt& GibEditorOrt() const { return ptEditor; }
    // Output of the last burn, and the lower and upper bound of the level.
    void SetzeVerbrannt(double menge) { kw.dVerbrannt = menge; }
    void SetzeMinProduktion(double stufe) { kw.dMinProduktion = stufe; }
    void SetzeMaxProduktion(double stufe) { kw.dMaxProduktion = stufe; }
    // Smoothed demand and the demand of this frame.
    void SetzeNachfrage(double mittel, double jetzt) {
        kw.dNachfrageMittel = mittel;
        kw.dNachfrage = jetzt;
    }

private:
    // Every real of the plant; a reset assigns a fresh one.
    struct KraftWerkWerte {
        double dWerkGroesse = 0.0;        // d
        double dWerkZellGroesse = 0.0;    // s
        double dStrukturDichte = 0.0;     // per plant cell size
        double dStrukturMasse = 0.0;
        double dStrahlFlaeche = 0.0;
        double dSpezWaerme = 0.0;
        double dKuehlGrenze = 0.0;        // share of T lost by cooling in one frame at most
        double dSchmelzTemperatur = 0.0;  // kelvin times the table's factor
        double dT1 = 0.0;
        double dT2 = 0.0;
        double dT3 = 0.0;
        double dHoechstTemperatur = 0.0;
        double dSpezEnergie = 0.0;        // per fuel unit burnt
        double dRuheEnergieAnteil = 1.0;
        double dSenkRateOben = 0.025;     // above the production threshold
        double dSenkRateUnten = 0.05;     // at or below it
        double dAnnaeherung = 0.045;      // step toward the largest production
        double dAnnaeherungLeer = 0.015;  // the same at or below the threshold
        double dZustand = 1.0;
        double dBrennGrad = 0.0;
        double dVerbrannt = 0.0;          // fuel of the last burn after the burn efficiency
        double dProduktion = 0.0;         // fuel the plant aims to burn
        double dMinProduktion = 0.0;
        double dSchwelle = 0.0;
        double dMaxProduktion = 0.0;
        double dVerbranntSumme = 0.0;
        double dProduktion85 = 0.0;       // stored only
        double dArtWert = 0.0;            // stored only
        double dBoostFaktor = 1.0;
        double dEnergieVorher = 0.0;
        double dEnergieVerfuegbar = 0.0;
        double dEnergieErzeugt = 0.0;
        double dWert2 = 2.0;              // stored only
        double dAndereNachfrage = 0.0;
        double dNachfrage = 0.0;          // consumers, this frame
        double dNachfrageMittel = 0.0;
        double dMaxLeistung = 0.0;
        double dGrundLast = 0.0;
        double dVerluste = 0.0;
        double dKuehlLeistung = 0.0;
        double dTemperatur = 0.0;
        double dMolMasse = 0.0;           // of the fuel
    };
    static constexpr int kReelle = 42;
    // The reals in stored order; const for a const record.
    template <class W>
    static auto Reelle(W& w) -> std::array<decltype(&w.dWerkGroesse), kReelle>;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Structure, heat, thresholds, texts and production from the kind.
    void RichteEin(int32_t art);
    // Radiation to space and to the craft; the heat alarm above T1.
    void Kuehle(CQAreaMbl* mbl);
    // Production control of the step; a: energy left from the last frame,
    // h: the demand, l: the recharge demand, g: the charge share.
    void RegleProduktion(double a, double h, double l, double g);
    // The burn of the step with its alarms and the base load.
    void Verbrenne();
    // The player's fuel warnings, each once until the tank is back at 3 %.
    void MeldeTankStand(CQAreaMbl* mbl);
    // Heat into the plant; energy per heat capacity.
    void Erwaerme(double energie);
    // Deletes texts, damage state and histories.
    void LoescheTeile();

    CQTextFolge* pWerkTexte = nullptr;  // owned, may be null
    std::array<CQVerlauf, kVerlaeufe> aVerlauf;  // not stored
    uint8_t bAkkuBenutzt = 0;
    uint8_t bReserve = 0;  // stored only
    uint8_t bTankWechselGemeldet = 0;
    uint8_t bKuehlungKnapp = 0;
    uint8_t bVersorgungKnapp = 0;
    uint8_t bTankKnappGemeldet = 0;
    uint8_t bTankLeerGemeldet = 0;
    int32_t lArt = -1;
    int32_t lTreibStoffZellen = 0;  // not stored
    int32_t lArtCode = 0;           // stored only
    int32_t lVerlaufLaenge = 0;
    int32_t lReserve = 0;           // stored only
    double dVerlustAnteil = 0.0;    // 1 - burn efficiency^0.25; not stored
    KraftWerkWerte kw;
    CQString sWerkName;
    CQString sSchwellenText;
    CQString sWerkFormName;
    CQZustand* pSchaden = nullptr;  // owned, may be null
    CQPunkt ptReserve;              // stored only
    uint8_t bEditieren = 0;         // the editor is shown; not stored
    CQPunkt ptEditor;               // its top-left corner; not stored

    // The editor window of the three power settings, breite wide.
    void Editor(double breite);
};
