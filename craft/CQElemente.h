#pragma once
// The element table of a play area: 110 materials looked up by position
// (the 92 natural elements, invented materials, ammunition and goods) and
// the densities, masses and Roche values derived from them and from the
// area's speed of light and gravitational constant. Gamma is the game's
// word for density. A storage silo keeps a private table whose stock
// fields hold its contents.

#include <array>
#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQBinIStream;
class CQBinOStream;
class CQTamerixArea;

// One entry of the table.
class CQElem : public CQObjekt {
public:
    // Zero record.
    CQElem();
    // The reserved field starts at 0.
    CQElem(int32_t nummer, double atomMasse, double dichte, const CQString& symbol,
           const CQString& name, double bestand, double volumenJeEinheit, double waerme,
           double schmelzPunkt, uint8_t natuerlich, uint8_t zweites);
    ~CQElem() override = default;

    // Two flags (1 byte each), number (4 bytes), seven reals, symbol, name.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    uint8_t bNatuerlich = 0;        // 1 for the elements 1 to 92
    uint8_t bZweites = 0;           // 0 in the built table; stored only
    int32_t lNummer = 0;            // atomic number; goods number for goods
    double dAtomMasse = 0.0;        // u; 0 for goods
    double dDichte = 0.0;           // g/cm^3 of the condensed substance; mass of one unit for goods
    double dWaerme = 0.0;           // specific heat, J/(g K)
    double dSchmelzPunkt = 0.0;     // degrees Celsius
    double dBestand = 0.0;          // units held; used in a silo's table
    double dReserve = 0.0;          // always 0; stored only
    double dVolumenJeEinheit = 0.0; // silo space of one unit
    CQString sSymbol;               // "H"; for goods the display name
    CQString sName;                 // "WasserStoff"; for goods the goods code
};

class CQElemente : public CQObjekt {
public:
    static constexpr int32_t kAnzahl = 110;
    // Positions other code reads by number.
    enum Eintrag : int32_t {
        Nix = 0,
        WasserStoff = 1,
        Helium = 2,
        Titan = 22,
        Niob = 41,
        Tantal = 73,
        Wolfram = 74,
        Rhenium = 75,
        Uran = 92,
        ProTec = 94,
        KKUG1Z = 102,
        KKUG3M = 107,
        Rakete = 108,
        Sonde = 109,
    };
    // Number of derived values, stored in this order after the entries.
    static constexpr int kWerteAnzahl = 33;

    // Empty table: no list, every value 0 (the class factory's object).
    CQElemente();
    // Binds the area and fills the table.
    explicit CQElemente(CQTamerixArea* area);
    ~CQElemente() override;
    CQElemente(const CQElemente&) = delete;
    CQElemente& operator=(const CQElemente&) = delete;

    // Entry count (4 bytes), each entry as an owned object, then the 33
    // values. The area is not stored.
    void Speichern(CQBinOStream& os) const override;
    // Replaces the entries by the stored ones (an entry whose mark is not 1
    // is skipped) and reads the 33 values; nothing is recomputed.
    void Laden(CQBinIStream& is) override;

    // Area, temperature factor 1, the 110 entries when there is no list yet,
    // gamma factor 1, then the limits.
    void FuelleTabelle(CQTamerixArea* area);
    // Values 3 to 33 from the entries, the gamma factor and the area's speed
    // of light and gravitational constant (their defaults without an area).
    void BerechneGrenzen();
    // The same for a given speed of light c and gravitational constant g.
    void BerechneGrenzen(double c, double g);
    // Gamma factor := f, then the limits (which resets the Roche values to
    // factor 1).
    void SetzGammaFaktor(const double& f);
    // Roche values A to D scaled by f, the Roche constant reset; returns C.
    double SetzRocheFaktor(const double& f);

    // By position: an index <= 0 is the first entry, 110 and above none.
    // Density times the gamma factor; 0 without an entry.
    double GibDichte(const int32_t& index) const;
    // The entry's own density, without the gamma factor; 0 without an entry.
    double GibRoheDichte(const int32_t& index) const;
    // Copy of the symbol; empty without an entry.
    CQString SymbolVon(const int32_t& index) const;
    // The entry, or null.
    CQElem* Element(const int32_t& index) const;
    int32_t GibAnzahl() const { return pListe ? static_cast<int32_t>(pListe->size()) : 0; }

    // Density at which a sphere of radius r has the circular surface speed
    // t, with the gravitational constant g: the squared form below r, the
    // linear form from r on.
    static double DichteRegel(double t, double r, double g);

    void SetzArea(CQTamerixArea* area) { pArea = area; }
    CQTamerixArea* GibArea() const { return pArea; }

    // --- the derived values, in stored order ---
    double GibTemperaturFaktor() const { return dTemperaturFaktor; }  // multiplies melting points in kelvin
    double GibGammaFaktor() const { return dGammaFaktor; }
    double GibReferenzDichte() const { return dRhoH; }                // hydrogen's density x gamma
    double GibDichteOhneRadius() const { return dDichteOhneRadius; }  // cap of a body without radius
    double GibMaxMegaGa() const { return dMaxMegaGa; }
    double GibRaumDichte() const { return dRaumDichte; }              // matter in space
    double GibMinAstGa() const { return dMinAstGa; }
    double GibNrmAstGa() const { return dNrmAstGa; }
    double GibMaxAstGa() const { return dMaxAstGa; }
    double GibMinPlaGa() const { return dMinPlaGa; }
    double GibNrmPlaGa() const { return dNrmPlaGa; }
    double GibMaxPlaGa() const { return dMaxPlaGa; }
    double GibMinGrvGa() const { return dMinGrvGa; }
    double GibNrmGrvGa() const { return dNrmGrvGa; }
    double GibMaxGrvGa() const { return dMaxGrvGa; }
    // Projectile densities A to I.
    double GibKugDichteA() const { return dKugDichteA; }
    double GibKugDichteB() const { return dKugDichteB; }
    double GibKugDichteC() const { return dKugDichteC; }
    double GibKugDichteD() const { return dKugDichteD; }
    double GibKugDichteE() const { return dKugDichteE; }
    double GibKugDichteF() const { return dKugDichteF; }
    double GibKugDichteG() const { return dKugDichteG; }
    double GibKugDichteH() const { return dKugDichteH; }
    double GibKugDichteI() const { return dKugDichteI; }
    // Raw densities of tungsten, niobium and titanium (no gamma factor).
    double GibWolframDichte() const { return dWolframDichte; }
    double GibNiobDichte() const { return dNiobDichte; }
    double GibTitanDichte() const { return dTitanDichte; }
    double GibRocheA() const { return dRocheA; }
    double GibRocheB() const { return dRocheB; }
    double GibRocheKonstante() const { return dRocheKonstante; }
    double GibRocheC() const { return dRocheC; }
    double GibRocheD() const { return dRocheD; }
    // Mass of a sphere of radius 1.5 at the reference density.
    double GibMinTeilchenMasse() const { return dMinTeilchenMasse; }

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    void NeuesElement(int32_t nummer, double atomMasse, double dichte, const char* symbol,
                      const char* name, double waerme, double schmelzPunkt, uint8_t natuerlich);
    void LoescheListe();
    // Pointers to the 33 values in stored order; const for a const table.
    template <class T>
    static auto WerteVon(T& t) -> std::array<decltype(&t.dRhoH), kWerteAnzahl>;

    CQTamerixArea* pArea = nullptr;          // not owned, not stored
    std::vector<CQElem*>* pListe = nullptr;  // owned with its entries; index order

    double dTemperaturFaktor = 0.0;
    double dGammaFaktor = 0.0;
    double dRhoH = 0.0;
    double dDichteOhneRadius = 0.0;
    double dMaxMegaGa = 0.0;
    double dRaumDichte = 0.0;
    double dMinAstGa = 0.0;
    double dNrmAstGa = 0.0;
    double dMaxAstGa = 0.0;
    double dMinPlaGa = 0.0;
    double dNrmPlaGa = 0.0;
    double dMaxPlaGa = 0.0;
    double dMinGrvGa = 0.0;
    double dNrmGrvGa = 0.0;
    double dMaxGrvGa = 0.0;
    double dKugDichteA = 0.0;
    double dKugDichteB = 0.0;
    double dKugDichteC = 0.0;
    double dKugDichteD = 0.0;
    double dKugDichteE = 0.0;
    double dKugDichteF = 0.0;
    double dKugDichteG = 0.0;
    double dKugDichteH = 0.0;
    double dKugDichteI = 0.0;
    double dWolframDichte = 0.0;
    double dNiobDichte = 0.0;
    double dTitanDichte = 0.0;
    double dRocheA = 0.0;
    double dRocheB = 0.0;
    double dRocheKonstante = 0.0;
    double dRocheC = 0.0;
    double dRocheD = 0.0;
    double dMinTeilchenMasse = 0.0;
};
