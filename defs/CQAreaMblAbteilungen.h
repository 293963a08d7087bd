#pragma once
// A craft's crew compartments: one structural volume that carries the crew,
// split into nine named compartments. It adds its mass to the craft, lends
// its structural density to the systems built after it and has a condition
// of its own.

#include <array>
#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQZustand;

class CQAreaMblAbteilungen : public CQObjekt {
public:
    static constexpr int32_t kAnzahl = 9;

    // One compartment: its name and crew; the two values are 0 and 1 once
    // the crew is split.
    struct Abteilung {
        CQString sName;
        double dBesatzung = 0.0;
        double dWert1 = 0.0;
        double dWert2 = 0.0;

        template <class S, class F>
        static void Felder(S& s, F&& f) {
            f(s.sName);
            f(s.dBesatzung);
            f(s.dWert1);
            f(s.dWert2);
        }
    };

    // Empty names, no craft, no damage state, condition 1.
    CQAreaMblAbteilungen();
    ~CQAreaMblAbteilungen() override;
    CQAreaMblAbteilungen(const CQAreaMblAbteilungen&) = delete;
    CQAreaMblAbteilungen& operator=(const CQAreaMblAbteilungen&) = delete;

    // Damage state as an owned part, the reserve, volume, density, mass,
    // condition and crew, then each compartment's name, crew and values.
    // The craft is not stored; it binds itself again after loading.
    void Speichern(CQBinOStream& os) const override;
    // An unknown class of the damage state ends the program (1002).
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Sets the compartments up for the craft from the volume and the crew
    // factor. Needs the craft's hull first, whose density goes into the
    // mass. Without a craft only the reset is left.
    void RichteEin(CQAreaMbl* mobil, double volumen, double besatzungsFaktor);
    // Names the compartments and splits the crew over them.
    void VerteileBesatzung();

    void SetzeAreaMbl(CQAreaMbl* mobil) { pBesitzer = mobil; }
    CQAreaMbl* GibAreaMbl() const { return pBesitzer; }

    double GibZustand() const { return w.dZustand; }
    void SetzeZustand(double zustand) { w.dZustand = zustand; }
    double GibVolumen() const { return w.dVolumen; }
    double GibMasse() const { return w.dMasse; }
    // Mass per unit of volume.
    double GibDichte() const { return w.dDichte; }
    double GibBesatzung() const { return w.dBesatzung; }
    CQZustand* GibSchaden() const { return pSchaden; }
    const Abteilung& GibAbteilung(int32_t i) const { return aAbteilungen[static_cast<size_t>(i)]; }

private:
    // Back to a fresh object's values, the compartments aside; the damage
    // state is deleted.
    void Ruecksetzen();

    CQAreaMbl* pBesitzer = nullptr;  // not owned, not stored
    CQZustand* pSchaden = nullptr;   // owned
    // The stored values, which a reset returns to their defaults.
    struct Werte {
        int32_t lReserve = 0;
        double dVolumen = 0.0;
        double dDichte = 0.0;
        double dMasse = 0.0;
        double dZustand = 1.0;
        double dBesatzung = 0.0;

        template <class S, class F>
        static void Felder(S& s, F&& f) {
            f(s.lReserve);
            f(s.dVolumen);
            f(s.dDichte);
            f(s.dMasse);
            f(s.dZustand);
            f(s.dBesatzung);
        }
    };
    Werte w;
    std::array<Abteilung, kAnzahl> aAbteilungen;
};
