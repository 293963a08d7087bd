#pragma once
// The load-bearing structure of a craft: its mass goes into the craft's
// mass, its condition into the craft's condition, and below 0.015 the craft
// is lost. The damage marks are drawn over the craft while it is damaged.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQAreaMbl;
class CQBinIStream;
class CQBinOStream;
class CQElemente;
class CQZustand;

class CQAreaMblHulle : public CQObjekt {
public:
    // Type code of no hull.
    static constexpr int32_t kKeinTyp = -1;
    // Below this condition the structure is destroyed.
    static constexpr double kZerstoert = 0.015;

    // No owner: type -1, every value 0, no damage marks.
    CQAreaMblHulle();
    ~CQAreaMblHulle() override;
    CQAreaMblHulle(const CQAreaMblHulle&) = delete;
    CQAreaMblHulle& operator=(const CQAreaMblHulle&) = delete;

    // Damage-mark presence (4 bytes), the marks as class name and record
    // when present, type, value A, value B, volume, density, mass,
    // condition, the text. The owner is not stored.
    void Speichern(CQBinOStream& os) const override;
    // Marks are created by the class factory when missing (an unknown name
    // ends the program with 1002).
    void Laden(CQBinIStream& is) override;

    // Clears every field; only with an owner: new damage marks, the given
    // type and values, the world's label, the material mass, density and
    // condition 1. Null values count as 0 (type -1).
    void Initialisiere(CQAreaMbl* besitzer, const int32_t* typ, const double* wertA,
                       const double* wertB, const double* volumen);

    // Per-frame check of a damaged hull: nothing unless the owner is
    // visible and in view; an active owner below 0.015 is lost (wreck in
    // tow, else scrap), the player's with alarm and pause; otherwise the
    // marks follow the condition and are drawn.
    void Pruefe();

    // Mass of the structure of type typ and volume v (field units³) from the
    // table's plain densities (no gamma) and the edition's structural-mass
    // factor; 0 without a table.
    static double MaterialMasse(const CQElemente* tabelle, int32_t typ, double volumen);

    CQAreaMbl* GibAreaMbl() const { return pAreaMbl; }
    // The craft binds its hull after loading.
    void SetzeAreaMbl(CQAreaMbl* besitzer) { pAreaMbl = besitzer; }
    CQZustand* GibSchaden() const { return pSchaden; }

    int32_t GibHullenTyp() const { return w.lHullenTyp; }
    double GibWertA() const { return w.dWertA; }
    double GibWertB() const { return w.dWertB; }
    double GibStrukturVolumen() const { return w.dStrukturVolumen; }
    double GibDichte() const { return w.dDichte; }
    double GibMasse() const { return w.dMasse; }
    double GibZustand() const { return w.dZustand; }
    void SetzeZustand(double zustand) { w.dZustand = zustand; }
    const CQString& GibText() const { return w.sText; }

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    void LoescheSchaden();
    // Wreck or scrap request, and the player's alarm.
    void Zerstoere();

    CQAreaMbl* pAreaMbl = nullptr;      // not owned, not stored
    CQZustand* pSchaden = nullptr;      // owned damage marks; null without an owner
    // The record's values; a new hull (Initialisiere) takes them afresh.
    struct Werte {
        int32_t lHullenTyp = kKeinTyp;
        double dWertA = 0.0;                // carried for the craft type
        double dWertB = 0.0;                // carried for the craft type
        double dStrukturVolumen = 0.0;      // field units³
        double dDichte = 0.0;               // mass / volume
        double dMasse = 0.0;
        double dZustand = 0.0;              // 1.0 intact
        CQString sText;
    };
    Werte w;
};
