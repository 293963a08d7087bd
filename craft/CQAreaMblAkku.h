#pragma once
// The battery bank of a craft's power plant: battery cells of one element
// that store electric energy, with the plant's fuel in the tank part. It is
// charged by the plant's surplus, drained by engine boost and weapons,
// loses a little charge each frame and counts its charge into the craft's
// mass as a mass equivalent.

#include <array>
#include <cstdint>

#include "craft/CQAreaMblTank.h"

class CQAreaMblAkku : public CQAreaMblTank {
public:
    static constexpr double kAkkuWirkungsGrad = 0.9995;
    // IstVoll: share of the usable capacity.
    static constexpr double kVoll = 0.85;

    // Plant kinds and the fuel of each.
    enum KraftWerkArt : int32_t { Uran = 1, Fusion = 2, ProTec = 3 };

    // Empty bank for the class factory.
    CQAreaMblAkku();
    // A plant's fuel tank (density class uranium) and its battery cells. The
    // point and text lists are taken over (each may be null). Fill shares in
    // percent.
    CQAreaMblAkku(CQAreaMbl* mbl, int32_t kraftWerkArt, double tankZellGroesse,
                  double tankZellVolumen, bool unbegrenzt, double tankFuellProzent,
                  CQPunktFolge* tankZellPunkte, double akkuZellRadius, double akkuWert2,
                  double akkuZellVolumen, CQPunktFolge* akkuZellPunkte,
                  const CQString& akkuFormName, CQTextFolge* akkuZellTexte, int32_t akkuElement,
                  double akkuFuellProzent);

    // The tank record, then the bank's: two switches, two counts, fourteen
    // reals, three texts, then points, texts and states as counts and
    // plain records.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Draws energy; returns what was delivered (the whole charge when it
    // does not exceed the request). The charge falls by amount / 0.9995.
    double Entlade(double menge);
    // As Entlade, but leaves rest percent of the capacity.
    double EntladeBisRest(double menge, double restProzent);
    // Per frame: self-discharge, mass equivalent and the above-half latch.
    void Entladeschritt();
    bool IstVoll() const;
    // Mean battery cell condition; 0 when the bank is gone.
    double MittlererAkkuZustand();
    // Every living battery cell gets the condition; the mean counts gone
    // cells with 0.
    void SetzeAkkuZustand(double zustand);
    // Changes every living cell by the step; the charge falls with the
    // mean. A mean below the living limit loses the whole bank.
    double AendereAkkuZustand(double aenderung);
    // Per frame while the craft is visible and in view: battery cells below
    // the living limit die, the others update and draw their damage. The
    // tank part's check is CQAreaMblTank::PruefeZellen.
    void PruefeZellen();

    // The bank's window for this frame at the position (null: 100 pixels
    // left of the craft, below it). rechts and seite take the upper and
    // side arrow of a connector right of the energy row, links the upper
    // arrow of one left of it; a null point draws no connector there.
    // Nothing once the bank is gone.
    void TechnikFenster(const CQPunkt* position, CQPunkt* rechts, CQPunkt* links,
                        CQPunkt* seite);

    bool IstAkkuVorhanden() const { return werte.bVorhanden != 0; }
    bool IstUeberHalb() const { return werte.bUeberHalb != 0; }
    double GibLadung() const { return werte.dLadung; }
    void SetzeLadung(double ladung) { werte.dLadung = ladung; }
    double GibAkkuKapazitaet() const { return werte.dKapazitaet; }
    double GibHalbeKapazitaet() const { return werte.dHalbeKapazitaet; }
    double GibSelbstEntladung() const { return werte.dSelbstEntladung; }
    double GibMassenAequivalent() const { return werte.dMassenAequivalent; }
    double GibAkkuStrukturMasse() const { return werte.dStrukturMasse; }
    double GibAkkuStrukturDichte() const { return werte.dStrukturDichte; }
    double GibAkkuDichte() const { return werte.dDichte; }
    double GibElementFaktor() const { return werte.dElementFaktor; }
    double GibAkkuWirkungsGrad() const { return werte.dWirkungsGrad; }
    double GibAkkuMittlererZustand() const { return werte.dZustand; }
    void SetzeAkkuMittlererZustandDirekt(double zustand) { werte.dZustand = zustand; }
    double GibAkkuZellRadius() const { return werte.dZellRadius; }
    double GibAkkuWert2() const { return werte.dWert2; }
    double GibAkkuZellVolumen() const { return werte.dZellVolumen; }
    int32_t GibAkkuZellAnzahl() const { return werte.lZellAnzahl; }
    int32_t GibAkkuElement() const { return werte.lElement; }
    const CQString& GibKurzName() const { return sKurzName; }
    const CQString& GibAkkuSymbol() const { return sAkkuSymbol; }
    const CQString& GibAkkuFormName() const { return sAkkuFormName; }
    const CQPunktFolge* GibAkkuZellPunkte() const { return akkuZellen.pPunkte; }
    const CQTextFolge* GibAkkuZellTexte() const { return akkuZellen.pTexte; }
    const CQZustandFolge* GibAkkuZellZustaende() const { return akkuZellen.pZustaende; }
    // Condition of battery cell i; 0 without it.
    double GibAkkuZellZustand(int32_t i) const { return akkuZellen.GibZustand(i); }
    // Sets the condition of battery cell i when it has a state.
    void SetzeAkkuZellZustand(int32_t i, double zustand) { akkuZellen.SetzeZustand(i, zustand); }

    // 0.7 for tantalum, 0.8 for rhenium, 0.9 for iridium, else 1.
    static double ElementFaktor(int32_t element);
    // Fuel of the plant kind; 0 for an unknown kind.
    static int32_t TreibStoffVon(int32_t kraftWerkArt);

private:
    // Every switch and number of the bank; a reset assigns a fresh one.
    struct AkkuWerte {
        uint8_t bVorhanden = 1;
        uint8_t bUeberHalb = 0;          // latch: charge above half the capacity
        int32_t lZellAnzahl = 0;
        int32_t lElement = 0;
        double dZustand = 1.0;           // mean battery cell condition
        double dZellRadius = 0.0;
        double dWert2 = 0.0;             // stored only
        double dZellVolumen = 0.0;
        double dElementFaktor = 0.0;
        double dDichte = 0.0;            // with the gamma factor
        double dStrukturDichte = 0.0;    // per cell volume
        double dKapazitaet = 0.0;
        double dHalbeKapazitaet = 0.0;
        double dWirkungsGrad = 0.0;
        double dSelbstEntladung = 0.0;   // per frame
        double dLadung = 0.0;
        double dStrukturMasse = 0.0;
        double dMassenAequivalent = 0.0; // charge / c^2 of the area
    };
    static constexpr int kReelle = 14;
    // The fourteen reals in stored order.
    template <class W>
    static auto Reelle(W& w) -> std::array<decltype(&w.dZustand), kReelle>;
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // The charge's share of the craft's mass.
    void BerechneMassenAequivalent();
    // Takes the amount, or the whole charge when it does not exceed it.
    double GibLadungAb(double menge);

    CQZellen akkuZellen;  // texts kept, not read
    AkkuWerte werte;
    CQString sKurzName;
    CQString sAkkuSymbol;
    CQString sAkkuFormName;
};
