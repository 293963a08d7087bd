#pragma once
// What every craft builder does many times over: collision circles with the
// number of the system a hit damages, mount points with their picture
// names, and picture parts on the craft plane. Table coefficients are in
// units of the type's radius s and scaled here.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "defs/CQDefAreaMbl.h"

class CQPkListe;

// Position and radius of one circle, in units of s.
struct CQKreisWert {
    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
};

// Every picture part lies on the craft plane.
constexpr int32_t kBauEbene = 500;
// Both colour bytes of a picture part: the owner's second colour.
constexpr uint8_t kBauFarbe = 2;

// Layers of the picture parts on the craft plane.
enum BauLayer : int32_t {
    LayerHulle = 2102,        // hull; compartments of pinnace and scout
    LayerKraftWerk = 2200,
    LayerAkku = 2300,
    LayerTreibWerk = 2400,    // engines and nozzles
    LayerTank = 2500,
    LayerAbteilungen = 2600,  // compartments of the others; sensor pod
    LayerWaffen = 2700,       // weapons works, tractor
    LayerTurmHulle = 2800,
    LayerGeschuetz = 2900,
};

// Circle numbers: the hundreds name the system a hit damages, the rest the
// unit's place among the units of that system.
enum BauKreisNr : int32_t {
    KreisHauptHulle = 0,
    KreisHulle = 100,
    KreisKraftWerk = 201,
    KreisAkku = 301,
    KreisTank = 400,          // plus the tank's place, from 1
    KreisTreibWerk1 = 501,    // first engine (negative y) or the single one
    KreisTreibWerk2 = 502,
    KreisAussen = 601,        // side pods, sensor pod circles
    KreisWaffen = 701,
    KreisAbteilung = 901,
};

using CQTextVektor = CQDefAreaMbl::TextFolge;

// Keeps the value out of template deduction: the setter alone names the type.
template <class T>
struct BauTyp {
    using Typ = T;
};

// The two halves of a builder's fill in their order: names, pictures and
// kinds, then the parts from them. Null does nothing.
template <class Bauer>
void FuelleMitBauer(CQDefAreaMbl* def) {
    if (!def) return;
    Bauer::SetzeTexte(def);
    Bauer::BaueTeile(def);
}

// The record's setters take the address of the value; these take the value.
template <class T>
void SetzWert(CQDefAreaMbl* def, void (CQDefAreaMbl::*setz)(const T*),
              typename BauTyp<T>::Typ wert) {
    (def->*setz)(&wert);
}
inline void SetzText(CQDefAreaMbl* def, void (CQDefAreaMbl::*setz)(const CQString*),
                     const char* text) {
    const CQString wert(text);
    (def->*setz)(&wert);
}

// The collision circles and the mount points and picture names of the
// five systems a full craft has, made empty; Uebergib hands them to the
// definition, which owns them from then on.
struct CQSystemListen {
    CQSystemListen();
    void Uebergib(CQDefAreaMbl* def);

    CQPkListe* kreise;
    CQPunktFolge* kraftWerkPunkte;
    CQPunktFolge* akkuPunkte;
    CQPunktFolge* treibWerkPunkte;
    CQPunktFolge* tankPunkte;
    CQTextVektor* teileNamen;
    CQTextVektor* kraftWerkNamen;
    CQTextVektor* akkuNamen;
    CQTextVektor* treibWerkNamen;
    CQTextVektor* tankNamen;
};

// The names of hull, power plant, engine, tank and battery of a full
// craft: "Hulle", "KraftWerk", "TreibWerk", "Tank", "Akku".
void SetzeSystemNamen(CQDefAreaMbl* def);

// The scalar values of hull, compartments, power plant, engine and tanks
// of a full craft: lengths in units of s, volumes in units of s cubed, the
// crew factor as it stands.
struct CQSystemWerte {
    int32_t hulleTyp;
    double hulleWert1, hulleWert2, hulleVolumen;
    double abteilungenVolumen, besatzungsFaktor;
    double kraftWerkWert1, kraftWerkWert2, kraftWerkWert3, kraftWerkWert4;
    double kraftWerkWert5, kraftWerkWert6, kraftWerkWert7;
    double treibWerkWert1, treibWerkWert2, treibWerkWert3, treibWerkGroesse;
    double tankWert1, tankWert2;
};
void SetzeSystemWerte(CQDefAreaMbl* def, double s, const CQSystemWerte& werte);

// Appends a circle at (x, y) of the radius with the number; field units.
// A null list is left alone.
void AddKreis(CQPkListe* kreise, double x, double y, double radius, int32_t nr);
// The circles of a table scaled by s, all with one number.
void AddKreise(CQPkListe* kreise, double s, const CQKreisWert* werte, std::size_t anzahl,
               int32_t nr);
// The hull circles of a table scaled by s: the first numbered as the main
// hull circle, the others as hull.
void AddHullenKreise(CQPkListe* kreise, double s, const CQKreisWert* werte, std::size_t anzahl);

// Appends the mount point (x, y) with the unit's size as its radius to the
// point vector and a copy of the picture name to the name vector; field
// units. Either vector may be null.
void AddEinbauPunkt(CQPunktFolge* punkte, CQTextVektor* namen, double x, double y, double radius,
                    const CQString& bild);

// A picture part of one picture at (x, y) (field units), drawn at the scale
// of s, with the list name, on the craft plane in the layer. False when the
// picture name is empty: nothing is added then.
bool AddBildTeil(CQDefAreaMbl* def, double s, double x, double y, const CQString& bild,
                 const CQString& name, int32_t layer, uint8_t farbe = kBauFarbe);
// The same with several picture points; the points are taken over and
// deleted when no part is made.
bool AddBildTeil(CQDefAreaMbl* def, double s, CQPunktFolge* punkte, const CQString& bild,
                 const CQString& name, int32_t layer, uint8_t farbe = kBauFarbe);

// The hull picture at the craft's centre, its name among the part names;
// nothing without a hull picture.
void AddHullenBild(CQDefAreaMbl* def, double s, CQTextVektor* teileNamen);
// The power plant at (x, y) with its collision circle, sized by the plant's
// first value; nothing without a plant picture.
void AddKraftWerk(CQDefAreaMbl* def, double s, CQPunktFolge* punkte, CQTextVektor* namen,
                  CQPkListe* kreise, double x, double y);

// A single middle engine at (x, y), sized by half the engine's second
// value, with its circles scaled by s, and its nozzle on the same mount with
// the nozzle circles; each only with its picture.
void AddMittelTreibWerk(CQDefAreaMbl* def, double s, CQPunktFolge* punkte, CQTextVektor* namen,
                        CQPkListe* kreise, double x, double y, const CQKreisWert* treibKreise,
                        std::size_t treibZahl, const CQKreisWert* duesenKreise,
                        std::size_t duesenZahl);

// The tables of a craft with one middle engine, in units of s: hull
// circles, the power plant's and the engine's mounts, the engine's and the
// nozzle's circles.
struct CQMittelBau {
    const CQKreisWert* hulle;
    std::size_t hulleZahl;
    CQKreisWert kraftWerk;
    CQKreisWert treibWerk;
    const CQKreisWert* treibKreise;
    std::size_t treibZahl;
    const CQKreisWert* duesenKreise;
    std::size_t duesenZahl;
};
// The hull's circles and picture, the power plant and the middle engine
// with its nozzle, into the lists.
void BaueMittelBau(CQDefAreaMbl* def, double s, CQSystemListen& listen, const CQMittelBau& bau);

// One unit of a system: its mount point and picture name into the vectors
// and a picture part at the mount point.
void AddEinheit(CQDefAreaMbl* def, double s, CQPunktFolge* punkte, CQTextVektor* namen, double x,
                double y, double radius, const CQString& bild, const CQString& name,
                int32_t layer, uint8_t farbe = kBauFarbe);
