#pragma once
// The play area in which a level runs: a play field that owns the parts that
// make it playable (orbital formulas, element table, object registry,
// explosion manager, editor panels, overview window) and holds the level's
// physics and display settings.

#include <cstdint>

#include "area/CQTamerixSpielFeld.h"
#include "base/CQString.h"

class CQElemente;
class CQSpielPhysik;
class CQTamerixAreaObj;
class CQUbsFenster;
class CQXploCo;

class CQTamerixArea : public CQTamerixSpielFeld {
public:
    // Positions 1 ... 17 of the speed table, multiples of c.
    static constexpr int kVgTabelle = 17;

    // Class factory: defaults, no parts.
    CQTamerixArea();
    // The initial area of a new world: the field geometry, the defaults,
    // then (with a world) the parts. The area does not run.
    CQTamerixArea(CQTamerixWelt* welt, bool aktiv, double massstab, const CQPunkt& feldUrsprung,
                  const CQPunkt& feldGroesse, const CQPunkt& bildUrsprung,
                  const CQPunkt& bildGroesse, const CQString& fertigText);
    // A level's area: as above, with the field number, the runs switch, the
    // unlimited fuel and ammunition switches and a speed factor (> 0 lowers
    // the speed thresholds to it and ten times it).
    CQTamerixArea(CQTamerixWelt* welt, const int& feldNummer, const bool& laeuft, bool aktiv,
                  double massstab, const CQPunkt& feldUrsprung, const CQPunkt& feldGroesse,
                  const CQPunkt& bildUrsprung, const CQPunkt& bildGroesse,
                  const CQString& fertigText, const bool& unTreibstoff, const bool& unMunition,
                  const double& vgFaktor);
    // Deletes the parts in their declaration order.
    ~CQTamerixArea() override;

    void Speichern(CQBinOStream& os) const override;
    // The field record, the settings, then the parts present (created by the
    // class factory when missing), each linked back to the area.
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // Nothing without a world; else as the play field, then the parts.
    void SetzWelt(CQTamerixWelt* welt) override;
    // Zoom requests above 4 are taken as 4.
    void SetzMassstab(const double& massstab) override;
    // Frames back to 0; the registry's per-level reset.
    void RuecksetzZeit() override;
    // One frame of the area; nothing without a registry or while the area
    // does not run. Unless ruhig the frame is counted (4294967295 is
    // followed by 1). Then the registry's pre-step (while ruhig only when
    // asked for), the due commands, the collision phase (not ruhig, from the
    // second frame on), movement, craft systems (not ruhig) and, only while
    // the area is active, housekeeping and the overview window. The result
    // of the last phase that ran.
    bool FrameSchritt(bool ruhig) override;
    CQEingaben* GibEingaben() override { return pEingaben; }
    // Head-up display: crosshair with scale circles, the tool in use while
    // paused, and in the world's first frames the switched-off physics.
    void ZeichneInfo(CQZeichnen* zeichnen, bool ruhig) override;
    // Where the switched-off-physics lines start (their top left) and how
    // many switches they name; false in the frames they do not show.
    bool GibAusTextOrt(CQPunkt& ort, int32_t& aus) const;
    // The field edges in view with the bands outside them, the grid, and in
    // border mode 5 the doubling of a field whose edge came into view.
    void Zeichne(CQZeichnen* zeichnen, bool ruhig) override;
    // The registry's neighbour pass and its result; false without a
    // registry.
    bool Wechselwirkung() override;
    // 0 the ordinary view ... 4.
    int32_t GibDarstellungsTyp() const override;

    // Creates the missing parts and the escape speed; nothing while the
    // world is null.
    void ErzeugeTeile();
    // A new overview window in the bottom-left corner of the play screen,
    // zoomed so that the whole field fits.
    void ErzeugeUbsFenster();
    // Speed limit and speed table from c; escape speeds back to 0.
    void SetzVgSchwellen();
    // The border-mode name from the border mode; unknown modes keep it.
    void RandModusName();

    CQSpielPhysik* HolSpielPhysik() const { return pSpielPhysik; }
    CQElemente* HolElemente() const { return pElemente; }
    CQTamerixAreaObj* HolAreaObj() const { return pAreaObj; }
    CQXploCo* HolXploCo() const { return pXploCo; }
    CQUbsFenster* HolUbsFenster() const { return pUbsFenster; }
    bool HatUbsFenster() const { return pUbsFenster != nullptr; }
    bool IstUbsFensterAktiv() const;

    double GibKometenFaktor() const { return dKometenFaktor; }
    void SetzKometenFaktor(double f) { dKometenFaktor = f; }
    double GibVerdichtFaktor() const { return dVerdichtFaktor; }
    void SetzVerdichtFaktor(double f) { dVerdichtFaktor = f; }
    double GibStosszahlAsteroid() const { return dStosszahlAsteroid; }
    double GibStosszahlPlanet() const { return dStosszahlPlanet; }
    double GibStosszahlGravitator() const { return dStosszahlGravitator; }
    double GibStosszahlAreaMobil() const { return dStosszahlAreaMobil; }
    void SetzStosszahlAsteroid(double k) { dStosszahlAsteroid = k; }
    void SetzStosszahlPlanet(double k) { dStosszahlPlanet = k; }
    void SetzStosszahlGravitator(double k) { dStosszahlGravitator = k; }
    void SetzStosszahlAreaMobil(double k) { dStosszahlAreaMobil = k; }
    double GibDrehFaktor() const { return dDrehFaktor; }
    void SetzDrehFaktor(double f) { dDrehFaktor = f; }

    // Speeds in play-field units per frame.
    double GibC() const { return dC; }
    double GibC2() const { return dC2; }
    double GibMaxVg() const { return dMaxVg; }
    double GibVgGrenzeUnten() const { return dVgGrenzeUnten; }
    double GibVgGrenzeOben() const { return dVgGrenzeOben; }
    // lower := min(v, limit); upper := max(upper, v).
    void SetzVgGrenzeUnten(double v);
    // upper := min(v, limit); lower := min(lower, upper); the new upper.
    double SetzVgGrenzeOben(double v);
    // Position 1 ... 17 of the speed table; 0 outside.
    double GibVg(int position) const;
    double GibFluchtVg() const { return dFluchtVg; }
    // The collision thresholds: 0 escape / 6, 1 escape, 2 3 x escape.
    double GibFluchtVgStufe(int i) const { return i >= 0 && i < 3 ? aFluchtVgStufe[i] : 0.0; }
    double GibRadarEnergieFaktor() const { return dRadarEnergieFaktor; }
    void SetzRadarEnergieFaktor(double f) { dRadarEnergieFaktor = f; }
    // v / c x 100.
    double VgProzentC(double v) const;
    // The speed in the speed unit with n decimals and the unit's sign; empty
    // for 0.
    CQString VgText(double v, int32_t nachkomma) const;

    int32_t GibSystemModus() const { return lSystemModus; }
    void SetzSystemModus(int32_t modus) { lSystemModus = modus; }
    // 0 per frame, 1 percent of c, 2 per second.
    int32_t GibVgEinheit() const { return lVgEinheit; }
    void SetzVgEinheit(int32_t einheit) { lVgEinheit = einheit; }
    int32_t GibRandArt() const { return lRandArt; }
    void SetzRandArt(int32_t art);
    CQString GibRandArtName() const { return sRandModusName; }
    int32_t GibVergroesserungen() const { return lVergroesserungen; }
    void SetzVergroesserungen(int32_t n) { lVergroesserungen = n; }
    int32_t GibVergroesserungMax() const { return lVergroesserungMax; }
    void SetzVergroesserungMax(int32_t n) { lVergroesserungMax = n; }
    void SetzDarstellungsTyp(int32_t typ) { lDarstellungsTyp = typ; }
    // Nobody's enemy; -1 none.
    int32_t GibNeutralePartei() const { return lNeutralePartei; }
    void SetzNeutralePartei(int32_t partei) { lNeutralePartei = partei; }
    int32_t GibTankStatus() const { return lTankStatus; }
    void SetzTankStatus(int32_t status) { lTankStatus = status; }
    int32_t GibTraktorModus() const { return lTraktorModus; }
    void SetzTraktorModus(int32_t modus) { lTraktorModus = modus; }

    bool IstSRT() const { return bSRT != 0; }
    void SetzSRT(bool an) { bSRT = an ? 1 : 0; }
    bool IstGravitation() const { return bGravitation != 0; }
    void SetzGravitation(bool an) { bGravitation = an ? 1 : 0; }
    bool IstGraviImpulsSRT() const { return bGraviImpulsSRT != 0; }
    void SetzGraviImpulsSRT(bool an) { bGraviImpulsSRT = an ? 1 : 0; }
    bool IstStossImpulsSRT() const { return bStossImpulsSRT != 0; }
    void SetzStossImpulsSRT(bool an) { bStossImpulsSRT = an ? 1 : 0; }
    bool IstMaterie() const { return bMaterie != 0; }
    void SetzMaterie(bool an) { bMaterie = an ? 1 : 0; }
    bool IstRocheGrenze() const { return bRocheGrenze != 0; }
    void SetzRocheGrenze(bool an) { bRocheGrenze = an ? 1 : 0; }
    bool IstKometen() const { return bKometen != 0; }
    void SetzKometen(bool an) { bKometen = an ? 1 : 0; }
    bool IstMaterieAuswurf() const { return bMaterieAuswurf != 0; }
    void SetzMaterieAuswurf(bool an) { bMaterieAuswurf = an ? 1 : 0; }
    bool IstSystemPlanet() const { return bSystemPlanet != 0; }
    void SetzSystemPlanet(bool an) { bSystemPlanet = an ? 1 : 0; }
    bool IstSystemMond() const { return bSystemMond != 0; }
    void SetzSystemMond(bool an) { bSystemMond = an ? 1 : 0; }
    bool IstUbsZeigen() const { return bUbsZeigen != 0; }
    void SetzUbsZeigen(bool an) { bUbsZeigen = an ? 1 : 0; }
    bool IstAufgabenText() const { return bAufgabenText != 0; }
    void SetzAufgabenText(bool an) { bAufgabenText = an ? 1 : 0; }
    bool IstUnTreibstoff() const { return bUnTreibstoff != 0; }
    void SetzUnTreibstoff(bool an) { bUnTreibstoff = an ? 1 : 0; }
    bool IstUnMunition() const { return bUnMunition != 0; }
    void SetzUnMunition(bool an) { bUnMunition = an ? 1 : 0; }
    bool IstKollisionSperre() const { return bKollisionSperre != 0; }
    bool IstQuadranten() const { return bQuadranten != 0; }
    void SetzQuadranten(bool an) { bQuadranten = an ? 1 : 0; }
    bool IstLandungErlaubt() const { return bLandung != 0; }
    void SetzLandungErlaubt(bool an) { bLandung = an ? 1 : 0; }
    bool IstTwTkAnpassung() const { return bTwTkAnpassung != 0; }
    void SetzTwTkAnpassung(bool an) { bTwTkAnpassung = an ? 1 : 0; }
    bool IstGravFeldAn() const { return bGravFeld != 0; }
    void SetzGravFeld(bool an) { bGravFeld = an ? 1 : 0; }
    // The field's bodies, craft, projectiles and buoys are drawn; off, they
    // go on as before unseen. Not stored.
    bool IstObjekteZeichnen() const { return bObjekteZeichnen != 0; }
    void SetzObjekteZeichnen(bool an) { bObjekteZeichnen = an ? 1 : 0; }

protected:
    CQTamerixFeld* HolUbsFeld() override;

private:
    // Class name and the settings worked out from the speed of light.
    void InitialisiereArea();
    void LoeschTeile();

    // Owned parts, in the order the destructor deletes them.
    CQSpielPhysik* pSpielPhysik = nullptr;
    CQElemente* pElemente = nullptr;
    CQTamerixAreaObj* pAreaObj = nullptr;
    CQXploCo* pXploCo = nullptr;
    CQEingaben* pEingaben = nullptr;
    CQUbsFenster* pUbsFenster = nullptr;  // may be null

    CQString sRandModusName;
    double dKometenFaktor = 1.0;
    double dVerdichtFaktor = 1.0;
    double dStosszahlAsteroid = 0.5;
    double dStosszahlPlanet = 0.75;
    double dStosszahlGravitator = 0.95;
    double dStosszahlAreaMobil = 0.85;   // not stored
    double dDrehFaktor = 1.0;
    double dVgGrenzeUnten = 7.5;         // 0.025 c
    double dVgGrenzeOben = 22.5;         // 0.075 c
    double dC = 300.0;                   // speed of light, field units per frame
    double dMaxVg = 299.9999997;         // velocity components are clamped to it
    double dC2 = 90000.0;
    double aVg[kVgTabelle] = {};         // positions 1 ... 17
    double dFluchtVg = 0.0;
    double aFluchtVgStufe[3] = {};
    double dRadarEnergieFaktor = 1.0;
    int32_t lSystemModus = 1;            // 0 "NICHT", 1, 2 "SOFORT"
    int32_t lVgEinheit = 1;
    int32_t lRandArt = 1;                // 0 ... 5
    int32_t lVergroesserungen = 0;       // by border mode 5
    int32_t lVergroesserungMax = 0;
    int32_t lDarstellungsTyp = 0;        // 0 ordinary view ... 4
    int32_t lNeutralePartei = 0;
    int32_t lTankStatus = -1;            // -1 ... 5
    int32_t lTraktorModus = 1;           // 0 off, 1 on, 2 marked
    uint8_t bSRT = 1;
    uint8_t bGravitation = 1;
    uint8_t bGraviImpulsSRT = 1;
    uint8_t bStossImpulsSRT = 1;
    uint8_t bMaterie = 1;
    uint8_t bRocheGrenze = 1;
    uint8_t bKometen = 1;
    uint8_t bMaterieAuswurf = 1;
    uint8_t bSystemPlanet = 1;
    uint8_t bSystemMond = 1;
    uint8_t bReserveA = 0;
    uint8_t bUbsZeigen = 1;
    uint8_t bAufgabenText = 0;
    uint8_t bUnTreibstoff = 0;
    uint8_t bUnMunition = 0;
    uint8_t bKollisionSperre = 0;
    uint8_t bQuadranten = 0;
    uint8_t bLandung = 1;
    uint8_t bTwTkAnpassung = 0;
    uint8_t bGravFeld = 0;
    uint8_t bObjekteZeichnen = 1;
};
