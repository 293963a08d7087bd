#pragma once
// Orbit observation of a celestial body around its centre body: distance
// statistics, years and seasons, the orbit ellipse rebuilt from the
// relative trail, and its display.

#include <cstdint>
#include <limits>

#include "area/CQTxPkListe.h"
#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQAreaGrv;
class CQAreaGrvEigen;

// A gravitator or megagrav: the centres that show the year ray and the axis.
inline bool IstGrvZentrumTyp(int32_t typ) { return typ == 2 || typ == 3; }

class CQTxGeoSys : public MitFeldern<CQTxGeoSys, CQObjekt> {
public:
    enum Jahreszeit : int32_t { Sommer = 0, Herbst = 1, Winter = 2, Fruehling = 3 };
    // Frame counts of a year, in their stored order.
    enum Zaehler : int32_t { ZSommer, ZExtremSommer, ZHerbst, ZWinter, ZExtremWinter, ZFruehling, ZAnzahl };
    static constexpr double kKeinJahresAnfang = 1001.0;
    // Constructions at which the orbit depot exists.
    static constexpr int32_t kKonstruktionen = 627;

    CQTxGeoSys() { KlassenName = "CQTxGeoSys"; }
    explicit CQTxGeoSys(CQAreaGrvEigen* besitzer) : pBesitzer(besitzer) { KlassenName = "CQTxGeoSys"; }
    ~CQTxGeoSys() override;
    CQTxGeoSys(const CQTxGeoSys&) = delete;
    CQTxGeoSys& operator=(const CQTxGeoSys&) = delete;

    // An orbit depot of another class exits 1002.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        // The stored depot, not one read into the depot held.
        if constexpr (IstLeser<F>) {
            delete s.pBahn;
            s.pBahn = nullptr;
        }
        f.Objekt(s.pBahn);
        f(s.lJahre);
        f(s.lJahreszeit);
        f(s.aZaehler);
        f(s.aMittel);
        f(s.lKonstruktionen);
        f(s.lKonstruktionsGrenze);
        f(s.lProben);
        f(s.bImBereich);
        f(s.bEllipseFest);
        f(s.bSinn);
        f(s.bJahresPruefung);
        f(s.bEllipseGueltig);
        f(s.bGlaetten);
        f(s.dKoerperRadius);
        f(s.dPeilung);
        f(s.dJahresAnfang);
        f(s.dUeberstrichen);
        f(s.dAbstand);
        f(s.dAbstandSumme);
        f(s.dMinimum);
        f(s.dMaximum);
        f(s.dMittel);
        f(s.dGleichZugAbstand);
        f(s.dAchse);
        f(s.dA);
        f(s.dB);
        f(s.dC);
        f(s.dE);
        f(s.ptZentrum);
        f(s.ptKoerper);
        f(s.ptEllipsenMitte);
        f(s.ptBrennPunkt);
        f(s.ptBrennPunkt2);
        f(s.sZentrumName);
        f(s.lZentrumId);
    }

    // A fresh observation; flags, ellipse values, points and centre stay.
    void Neustart();
    // One observation step around the centre of the kind (1 asteroid
    // around a planet or gravitator, 2 and 3 around a gravitator).
    bool Beobachte(int32_t art);
    // True while in range and the sense did not turn.
    bool AktualisiereBahn(CQAreaGrv* zentrum, int32_t flag);
    void ZaehleJahreszeiten();
    void BerechneBahnEllipse(const CQPunkt& zentrum);
    CQString GibBeobachtungsText() const;
    void Zeichne();

    // Symbols of the ellipse while it is built: 7 at the start, 90 when fixed.
    static int32_t EllipsenCode(int32_t konstruktionen);
    void SetzeBesitzer(CQAreaGrvEigen* besitzer) { pBesitzer = besitzer; }
    CQAreaGrv* GibKoerper() const;
    CQTxPkDepot* GibBahnDepot() const { return pBahn; }

    CQAreaGrvEigen* pBesitzer = nullptr;  // not owned, not stored
    CQTxPkDepot* pBahn = nullptr;         // owned; orbit points relative to the centre
    uint8_t bImBereich = 0;
    uint8_t bEllipseFest = 0;
    uint8_t bSinn = 1;          // 1: the bearing grows
    uint8_t bJahresPruefung = 1;
    uint8_t bEllipseGueltig = 0;
    uint8_t bGlaetten = 1;
    int32_t lProben = 0;        // -1 once the mean is frozen
    uint32_t lJahre = 0;
    int32_t lJahreszeit = Sommer;
    uint32_t aZaehler[ZAnzahl] = {};
    uint32_t aMittel[ZAnzahl] = {};
    int32_t lKonstruktionen = 0;
    int32_t lKonstruktionsGrenze = 0;
    double dKoerperRadius = 0.0;
    double dPeilung = 0.0;
    double dJahresAnfang = kKeinJahresAnfang;
    double dUeberstrichen = 0.0;
    double dAbstand = 0.0;
    double dAbstandSumme = 0.0;
    double dMinimum = std::numeric_limits<double>::max();
    double dMaximum = 0.0;
    double dMittel = 0.0;
    double dGleichZugAbstand = 0.0;
    double dAchse = 0.0;        // from the focus toward the aphelion
    double dA = 0.0, dB = 0.0, dC = 0.0, dE = 0.0;
    CQPunkt ptZentrum;
    CQPunkt ptKoerper;
    CQPunkt ptGleichZug;        // not stored
    CQPunkt ptEllipsenMitte;
    CQPunkt ptBrennPunkt;
    CQPunkt ptBrennPunkt2;
    CQString sZentrumName;
    int32_t lZentrumId = 0;
};

// Orbit points around the focus f, the periapsis along w, appended to the
// depot, less the offset point when one is given.
void BerechneBahnPunkte(const CQPunkt& f, double a, double b, double c, double w, int32_t n, CQTxPkDepot* depot,
                        const CQPunkt* versatz);
