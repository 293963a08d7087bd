#pragma once
// The gravity-field display of an object registry: the summed pull of the
// celestial bodies sampled on a grid over the visible field, drawn as arrows,
// a triangle mesh with slope shading and iso-lines, described by a
// statistics text and exported as a DXF relief.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQTamerixArea;
class CQTamerixAreaObj;
class CQZeichnen;

// One straight piece of an iso-line inside a triangle; the speed value of
// either end is its level.
class CQGravHli : public MitFeldern<CQGravHli, CQObjekt> {
public:
    CQGravHli();

    // The record's fields in their stored order.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.ptAnfang);
        f(s.ptEnde);
        f(s.dRelHoehe);
    }

    CQPunkt ptAnfang;
    CQPunkt ptEnde;
    double dRelHoehe = 0.0;  // 0 ... 1, chooses the colour
};

// One triangle of the mesh: three probes with their values, the slope and
// the iso-line pieces that cross it, in order of level.
class CQGravDrk : public CQObjekt {
public:
    CQGravDrk();
    // Copies of the corners; with neigung the slope is computed.
    CQGravDrk(const CQPunkt& ecke1, const CQPunkt& ecke2, const CQPunkt& ecke3, bool neigung);
    ~CQGravDrk() override;
    CQGravDrk(const CQGravDrk&) = delete;
    CQGravDrk& operator=(const CQGravDrk&) = delete;

    void Speichern(CQBinOStream& os) const override;
    // The piece list is emptied first; an unknown class among the pieces
    // ends the program (exit code 1002).
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // What the constructor with corners does, on an object that exists.
    void Setze(const CQPunkt& ecke1, const CQPunkt& ecke2, const CQPunkt& ecke3, bool neigung);

    // The points where the level crosses two edges; the tests are strict,
    // so a level equal to a corner value crosses nothing. The points are
    // copies of a corner moved along its edge, their value the level.
    bool IsoPunkte(double stufe, CQPunkt& erster, CQPunkt& zweiter) const;
    // Appends the piece of the level with the relative level; true when the
    // level crosses the triangle.
    bool IsoLinie(double stufe, double relHoehe);
    // Largest corner value, bearing and angle of the steepest ascent; false
    // (the three left as they are) when the levels an eighth inside the
    // corner range give no crossing.
    bool BerechneNeigung();
    // Every piece as a line on the trace overlay.
    void ZeichneLinien(const CQTamerixArea& area, CQZeichnen& zeichnen) const;
    void LeereLinien();

    double dMaxWert = 0.0;
    double dGradRichtung = 0.0;  // radians, [0, 2 pi)
    double dNeigung = 0.0;       // radians, 0 ... pi/2
    CQPunkt ptEcke1;
    CQPunkt ptEcke2;
    CQPunkt ptEcke3;
    std::vector<CQGravHli*> pLinien;  // owned
};

// The value scale remembered across samplings: shared by every display of
// the program, 0 at start and never stored.
struct CQGravSkala {
    double dMax = 0.0;
    double dMin = 0.0;
};

// The settings and values of a display, with their defaults.
struct CQGravFeldWerte {
    double dSkalaMax = 0.0;
    double dSkalaMin = 0.0;
    double dStufe = 0.0;  // level spacing; 0 while iso-lines are off
    uint8_t bKraftRichtung = 1;
    uint8_t bHoehenLinien = 0;
    uint8_t bImpuls = 0;   // 1 impulse, else acceleration
    uint8_t bQuadrat = 1;  // 1 halving level spacing, else linear
    uint8_t bNeigung = 0;  // only from a loaded record
    uint8_t bKanten = 0;   // only from a loaded record
    // 1 ... 255 (see CQGravFeld::MaxZahl): use the setters.
    int32_t lIntervall = 13;  // frames between two samplings
    int32_t lSpalten = 42;
    int32_t lZeilen = 34;
    double dZellBreite = 0.0;  // field units
    double dZellHoehe = 0.0;
};

class CQGravFeld : public CQObjekt, public CQGravFeldWerte {
public:
    // The three counts are kept within these bounds: each divides in the
    // sampling or the frame test, and the grid is allocated from them.
    static constexpr int32_t MinZahl = 1;
    static constexpr int32_t MaxZahl = 255;

    CQGravFeld();
    ~CQGravFeld() override;
    CQGravFeld(const CQGravFeld&) = delete;
    CQGravFeld& operator=(const CQGravFeld&) = delete;

    void Speichern(CQBinOStream& os) const override;
    // The counts clamped to MinZahl ... MaxZahl; the lists are emptied
    // before their entries are read. An unknown class, or one of another
    // kind than the list holds, ends the program (exit code 1002).
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Defaults, no owner, both lists empty.
    void Ruecksetzen();

    // Probes on the grid from 1 unit inside the visible rectangle, the
    // scale, and with a mesh switch on the mesh (with iso-lines its levels).
    void Abtasten();
    // Arrows, edges, shading and iso-lines into the world's scene manager.
    void Zeichne();
    // The text of the largest and smallest value and the level spacing.
    void Statistik();
    // The triangles and pieces of the last mesh and the registry's bodies
    // into "<save folder>/<game name>.dxf". Only a file written whole gets
    // the sound and the success line; any other is removed and the log says
    // so.
    void SchreibeDxf();

    void LeereSonden();
    void LeereDreiecke();

    // Level spacing of the scale in use, by mode and spacing switch.
    double StufenAbstand() const;

    // Clamped to MinZahl ... MaxZahl.
    void SetzeIntervall(int32_t frames);
    void SetzeSpalten(int32_t spalten);
    void SetzeZeilen(int32_t zeilen);

    const CQString& GibStatistikText() const { return sStatistik; }

    static CQGravSkala& Skala() { return sSkala; }
    static void RuecksetzSkala() { sSkala = CQGravSkala{}; }

    // The levels of the scale in use through one triangle: linear at most
    // 32, halving at most 10 (relative levels 1 down to 1/512).
    void ZieheLinien(CQGravDrk& drk) const;

    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned, not stored
    std::vector<CQPunkt*> pSonden;         // owned, row after row
    std::vector<CQGravDrk*> pDreiecke;     // owned

private:
    bool IstNetz() const { return bHoehenLinien || bKanten || bNeigung; }
    void BaueNetz();
    void ZeichnePfeile(const CQTamerixArea& area, CQZeichnen& zeichnen, bool pixel) const;
    void ZeichneDreieck(const CQTamerixArea& area, CQZeichnen& zeichnen, const CQGravDrk& drk);

    static CQGravSkala sSkala;

    // The filled triangle of the shading, reused for every triangle.
    CQPkListe Schattierung{3};
    // The statistics text and the values it was made from, so that it is
    // formatted again only when one changed.
    CQString sStatistik;
    double aStatistikWerte[5] = {};
    bool bStatistikGueltig = false;
};
