#pragma once
// The visible damage of a craft part or a celestial body: marks scattered
// inside the owner's outline whose number, size and colour follow its
// condition. The marks lie in the owner's unrotated frame, relative to its
// centre; drawing turns, scales and moves a copy of them to the screen.

#include <cstdint>

#include "base/CQObjekt.h"

class CQBinIStream;
class CQBinOStream;
class CQFarbTab;
class CQFarbTabSchale;
class CQMobGeo;
class CQPkListe;
class CQPunkt;
class CQTamerixArea;
class CQZufall;

class CQZustand : public CQObjekt {
public:
    // Conditions from here on count as intact.
    static constexpr double kHeil = 0.99;
    // Layer of the marks on the owner's plane.
    static constexpr int32_t kLayer = 3000;

    // Colour selectors of the owners' parts.
    enum FarbWahl : int32_t {
        RotGelb = 0,       // power plant, weapons, celestial bodies
        GelbGrun = 1,
        GrunCyan = 2,
        CyanBlau = 3,      // battery cells
        BlauMagenta = 4,   // hull
        MagentaRot = 5,    // crew compartments
        Schale6 = 6,
        Schale7 = 7,       // engine
        Schale8 = 8,       // tank cells
        Schale9 = 9,       // weapons; every value above as well
    };

    // No marks, condition 0.
    CQZustand();
    ~CQZustand() override;
    CQZustand(const CQZustand&) = delete;
    CQZustand& operator=(const CQZustand&) = delete;

    // Mark-list presence (4 bytes), the list as class name and record when
    // present, the condition.
    void Speichern(CQBinOStream& os) const override;
    // A list is created by the class factory when none exists (an unknown
    // name ends the program with 1002); an existing list reads the record
    // itself, and is kept when the record holds none.
    void Laden(CQBinIStream& is) override;

    // Brings the marks to the condition zustand of an owner of size groesse
    // (field units): more and larger marks at mild damage, fewer and smaller
    // ones at heavy damage, none from 0.99 on. fein: the fine variant of
    // mark shapes and sizes. zentrum: where the marks scatter about (the
    // origin when null). koerper: when given, marks only inside its shape,
    // and a damaged asteroid, planet or gravitator gets its periodic gravity
    // energy or explosion requests. Every random number comes from the ring;
    // without one no marks are added.
    void Aktualisiere(CQZufall* zufall, const double& zustand, const double& groesse,
                      const bool& fein, const CQPunkt* zentrum, CQMobGeo* koerper);

    // Draws the marks turned by winkel, scaled by massstab and moved to
    // position (screen pixels) on the plane ebene, layer 3000, as circles
    // or, with nurPixel, as pixel shapes. koerper chooses the body colour
    // tables and the calm look of a paused world; farbWahl the table for
    // every other owner. The world comes from the area, else from the
    // body. Returns the palette index of the main colour, 0 when nothing
    // was drawn.
    uint8_t Zeichne(CQMobGeo* koerper, CQTamerixArea* area, int32_t ebene, const CQPunkt& position,
                    double winkel, double massstab, bool nurPixel, int32_t farbWahl);

    // The gradient table the marks take their colours from: the body tables
    // for an asteroid, planet or gravitator, else the table of the selector.
    static CQFarbTabSchale* WaehleTabelle(const CQFarbTab& tabellen, const CQMobGeo* koerper,
                                          int32_t farbWahl);

    double GibZustand() const { return dZustand; }
    void SetzeZustand(double zustand) { dZustand = zustand; }
    // Null while intact.
    const CQPkListe* GibSchaeden() const { return pSchaeden; }
    int32_t GibAnzahl() const;

private:
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // Target count, scatter radius, pixel shape and base size of the marks.
    struct Ziel {
        int32_t lAnzahl = 0;
        double dStreuung = 0.0;
        int32_t lForm = 0;
        double dGroesse = 0.0;
    };
    static Ziel BerechneZiel(double zustand, double groesse, bool fein);
    void LoescheSchaeden();
    static void StelleAnfragen(double zustand, CQMobGeo* koerper);

    CQPkListe* pSchaeden = nullptr;  // owned, null while intact; newest mark first
    double dZustand = 0.0;           // condition last passed in; 1.0 once intact
};
