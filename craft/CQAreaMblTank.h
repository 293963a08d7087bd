#pragma once
// A craft's fuel store: tank cells that together hold one element. Gives
// fuel out at a fixed efficiency, takes it in with an overflow, keeps one
// damage state per cell and loses cells that fall below the living limit.
// Base of the battery bank, and so of the power plant, and the store of the
// engine. Masses in the game's mass units, rates per frame.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQBinIStream;
class CQBinOStream;
class CQZustand;

using CQTextFolge = std::vector<CQString*>;
using CQZustandFolge = std::vector<CQZustand*>;

// The cells of a tank or battery bank: points relative to the craft with
// their radius, texts kept from the definition, and one damage state per
// point. Each list is owned and may be absent.
class CQZellen {
public:
    CQZellen() = default;
    ~CQZellen() { Freie(); }
    CQZellen(const CQZellen&) = delete;
    CQZellen& operator=(const CQZellen&) = delete;

    // Deletes the lists with their objects.
    void Freie();
    // Takes both lists over (either may be null) and gives every point a
    // state of condition 1; the state list exists afterwards.
    void Uebernimm(CQPunktFolge* punkte, CQTextFolge* texte);
    // Number of points.
    int32_t GibAnzahl() const;
    // Point i, or null.
    const CQPunkt* GibPunkt(std::size_t i) const;
    // Condition of cell i; 0 without a state.
    double GibZustand(int32_t i) const;
    // Sets the condition of cell i when it has a state.
    void SetzeZustand(int32_t i, double zustand);

    CQPunktFolge* pPunkte = nullptr;
    CQTextFolge* pTexte = nullptr;
    CQZustandFolge* pZustaende = nullptr;
};

class CQAreaMblTank : public CQObjekt {
public:
    // Conditions: at or below kTot a cell is gone and skipped; below
    // kLebend it dies.
    static constexpr double kTot = 0.01;
    static constexpr double kLebend = 0.015;
    static constexpr double kWirkungsGrad = 0.995;
    // Density class of a new tank (iron).
    static constexpr int32_t kDichteKlasse = 26;
    // Stored counts above this are taken as damaged and read as none.
    static constexpr int32_t kMaxZellen = 100000;

    // Empty tank without craft.
    CQAreaMblTank();
    // Frees the lists with their objects.
    ~CQAreaMblTank() override;
    CQAreaMblTank(const CQAreaMblTank&) = delete;
    CQAreaMblTank& operator=(const CQAreaMblTank&) = delete;

    // Present and unlimited switches, the two display values, the two
    // colours, three counts, twenty reals, three texts, then the states,
    // points and texts each as a count and plain records. No root record.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Class name, no lists, texts empty, every number 0, colours 1 and 2;
    // the present and unlimited switches stay.
    void Ruecksetzen();

    // Sets up a new tank of the craft set before. Takes both lists over
    // (either may be null). fuellProzent: the share filled, in percent.
    void Einrichten(int32_t treibStoff, int32_t dichteKlasse, double zellGroesse,
                    double zellVolumen, CQPunktFolge* zellPunkte, const CQString& formName,
                    CQTextFolge* zellTexte, bool unbegrenzt, double fuellProzent);
    // Capacity from storage density, cell volume and count; the fill share
    // is kept. faktor < 1 lowers the density (neueKlasse: by choosing a
    // lighter density class) or caps the fill share. The label is not read.
    void BerechneKapazitaet(const CQString& bezeichnung, double faktor, bool neueKlasse);

    // Adds fuel; returns what did not fit. begrenzt: at most the transfer
    // limit.
    double Tanke(double menge, bool begrenzt);
    // Takes fuel out; returns the delivered amount (amount x efficiency), 0
    // when the content does not exceed the request. A tank that is not
    // present returns the request unchanged.
    double Entnehme(double menge, bool begrenzt, double verlust);
    // Takes fuel for burning, at most the burn limit; 0 when not present.
    double EntnehmeVerbrauch(double menge, double verlust);
    // Caps the content at prozent of the capacity; returns the content
    // before.
    double BegrenzeFuellung(int32_t prozent);
    // setzen: the total becomes menge, else menge is added to it.
    void ZaehleUmfuellung(double menge, bool setzen);

    // Mean of all cell conditions (gone cells with their 0); 1 without cells.
    double MittlererTankZustand();
    // Every living cell gets the condition; the mean becomes it.
    void SetzeTankZustand(double zustand);
    // Changes every living cell by the step, kept in [0.01, 1]; a mean
    // below the living limit loses the whole tank. Returns the mean, 0 when
    // nothing could change.
    double AendereTankZustand(double aenderung);
    // Per frame while the craft is visible and in view: cells below the
    // living limit die, the others update and draw their damage.
    void PruefeZellen();
    // Per drawn frame: leak particles from damaged cells.
    void Lecke();
    // Blows up cell i, or every cell for -1.
    void SprengeZellen(int32_t zelle);
    // Debris at the field point p of radius r from the area's explosion
    // manager; nothing without one.
    void Truemmer(const CQPunkt& p, double r, bool innen);

    // The fuel symbol; with mitKlasse, a fuel lighter than its density
    // class reads "fuel'class" ("H'Fe").
    CQString GibNamensText(bool mitKlasse) const;

    // The tank's window for this frame at the position (null: 100 pixels
    // left of the craft, below it); with oben or unten a port on the
    // outflow row hands its arrow points back. Nothing without craft or
    // before set-up.
    void TechnikFenster(const CQPunkt* position, CQPunkt* oben, CQPunkt* unten);

    void SetzeMbl(CQAreaMbl* mbl) { pMbl = mbl; }
    CQAreaMbl* GibMbl() const { return pMbl; }

    bool IstVorhanden() const { return bVorhanden != 0; }
    bool IstUnbegrenzt() const { return bUnbegrenzt != 0; }
    double GibInhalt() const { return werte.dInhalt; }
    void SetzeInhalt(double inhalt) { werte.dInhalt = inhalt; }
    double GibKapazitaet() const { return werte.dKapazitaet; }
    void SetzeKapazitaet(double kapazitaet) { werte.dKapazitaet = kapazitaet; }
    double GibStrukturMasse() const { return werte.dStrukturMasse; }
    double GibStrukturDichte() const { return werte.dStrukturDichte; }
    double GibLetzteEntnahme() const { return werte.dLetzteEntnahme; }
    double GibVerbrauchsGrenze() const { return werte.dVerbrauchsGrenze; }
    void SetzeVerbrauchsGrenze(double grenze) { werte.dVerbrauchsGrenze = grenze; }
    double GibUmfuellGrenze() const { return werte.dUmfuellGrenze; }
    double GibMaxZellRadius() const { return werte.dMaxZellRadius; }
    double GibZellGroesse() const { return werte.dZellGroesse; }
    double GibZellVolumen() const { return werte.dZellVolumen; }
    double GibSpeicherDichte() const { return werte.dSpeicherDichte; }
    double GibKlassenDichte() const { return werte.dKlassenDichte; }
    double GibStoffDichte() const { return werte.dStoffDichte; }
    double GibDichteVerhaeltnis() const { return werte.dDichteVerhaeltnis; }
    double GibWirkungsGrad() const { return werte.dWirkungsGrad; }
    double GibEnergieGrenzVg() const { return werte.dEnergieGrenzVg; }
    double GibEnergieZehntelC() const { return werte.dEnergieZehntelC; }
    double GibMittlererZustand() const { return werte.dMittlererZustand; }
    void SetzeMittlererZustandDirekt(double zustand) { werte.dMittlererZustand = zustand; }
    double GibUmfuellSumme() const { return werte.dUmfuellSumme; }
    int32_t GibZellAnzahl() const { return werte.lZellAnzahl; }
    int32_t GibDichteKlasse() const { return werte.lDichteKlasse; }
    int32_t GibTreibStoff() const { return werte.lTreibStoff; }
    int32_t GibAnzeigeA() const { return werte.lAnzeigeA; }
    int32_t GibAnzeigeB() const { return werte.lAnzeigeB; }
    uint8_t GibFarbeA() const { return werte.cFarbeA; }
    uint8_t GibFarbeB() const { return werte.cFarbeB; }
    const CQString& GibStoffSymbol() const { return sStoffSymbol; }
    const CQString& GibKlassenSymbol() const { return sKlassenSymbol; }
    const CQString& GibFormName() const { return sFormName; }
    const CQPunktFolge* GibZellPunkte() const { return zellen.pPunkte; }
    const CQTextFolge* GibZellTexte() const { return zellen.pTexte; }
    const CQZustandFolge* GibZellZustaende() const { return zellen.pZustaende; }
    // Condition of cell i; 0 without it.
    double GibZellZustand(int32_t i) const { return zellen.GibZustand(i); }
    // Sets the condition of cell i when it has a state.
    void SetzeZellZustand(int32_t i, double zustand) { zellen.SetzeZustand(i, zustand); }

    // Lists as a count and plain records. Loading frees the old list; a
    // count of 0 or less leaves it absent, a damaged count reads no more
    // than the stream holds and at most kMaxZellen.
    static void SpeichereFolge(CQBinOStream& os, const CQZustandFolge* folge);
    static void SpeichereFolge(CQBinOStream& os, const CQPunktFolge* folge);
    static void SpeichereFolge(CQBinOStream& os, const CQTextFolge* folge);
    static void LadeFolge(CQBinIStream& is, CQZustandFolge*& folge);
    static void LadeFolge(CQBinIStream& is, CQPunktFolge*& folge);
    static void LadeFolge(CQBinIStream& is, CQTextFolge*& folge);
    // One of these lists in a field list.
    template <class F, class Folge>
    static void FolgeFeld(const F& f, Folge& folge) {
        if constexpr (IstLeser<F>)
            LadeFolge(f.is, folge);
        else
            SpeichereFolge(f.os, folge);
    }
    // The battery's and the engine's cells: points, texts, states (the
    // tank's own keep the states first).
    template <class F, class Zellen>
    static void ZellenFeld(const F& f, Zellen& zellen) {
        FolgeFeld(f, zellen.pPunkte);
        FolgeFeld(f, zellen.pTexte);
        FolgeFeld(f, zellen.pZustaende);
    }

protected:
    // Field position of a point relative to the craft, turned with it.
    CQPunkt AbsolutePosition(const CQPunkt& relativ) const;
    // Both the area's damage switch and the craft's damageable flag.
    bool IstSchadenAn() const;

    // Mean condition of the states; 1 without any.
    static double MittlererZustandVon(const CQZustandFolge* folge);
    // Every state above the gone limit gets the condition; returns how many.
    static std::size_t SetzeLebende(CQZustandFolge* folge, double zustand);
    // Every state above the gone limit changes by the step, kept in
    // [0.01, 1]; returns their sum over the count of all states (1 without
    // any).
    static double AendereLebende(CQZustandFolge* folge, double aenderung);


    CQAreaMbl* pMbl = nullptr;  // not owned, not stored

private:
    // Every number of the tank; a reset assigns a fresh one.
    struct TankWerte {
        double dStrukturMasse = 0.0;
        double dStrukturDichte = 0.0;    // per unit of cell size
        double dKapazitaet = 0.0;
        double dInhalt = 0.0;
        double dLetzteEntnahme = 0.0;    // before efficiency
        double dUmfuellGrenze = 0.0;     // per call
        double dVerbrauchsGrenze = 0.0;  // per frame
        double dMaxZellRadius = 0.0;
        double dZellGroesse = 0.0;
        double dZellVolumen = 0.0;
        double dSpeicherDichte = 0.0;
        double dKlassenDichte = 0.0;
        double dStoffDichte = 0.0;
        double dDichteVerhaeltnis = 0.0;
        double dWirkungsGrad = 0.0;
        double dEnergieGrenzVg = 0.0;    // per mass at the speed limit
        double dEnergieZehntelC = 0.0;   // per mass at a tenth of c
        double dMittlererZustand = 0.0;
        double dReserve = 0.0;           // stored only
        double dUmfuellSumme = 0.0;
        int32_t lZellAnzahl = 0;
        int32_t lDichteKlasse = 0;       // element number
        int32_t lTreibStoff = 0;         // element number
        int32_t lAnzeigeA = 0;           // stored only
        int32_t lAnzeigeB = 0;           // stored only
        uint8_t cFarbeA = 1;             // palette index of the fuel
        uint8_t cFarbeB = 2;
    };
    static constexpr int kReelle = 20;
    // The twenty reals in stored order; const for a const record.
    template <class W>
    static auto Reelle(W& w) -> std::array<decltype(&w.dStrukturMasse), kReelle>;
    // Takes the amount when the content exceeds it.
    double Gib(double menge, double verlust);
    template <class S, class F>
    static void Felder(S& s, F&& f);

    CQZellen zellen;  // points unrotated; texts kept, not read
    CQString sFormName;                        // outline shape that shows the tank
    CQString sStoffSymbol;
    CQString sKlassenSymbol;
    TankWerte werte;
    uint8_t bVorhanden = 0;
    uint8_t bUnbegrenzt = 0;  // the area's unlimited-fuel switch at set-up
};
