#pragma once
// Base of every rectangular view of the plane: the field (play-field units),
// the screen rectangle it is shown in (pixels), the visible part with its
// zoom, the level's completion conditions and the per-frame load values.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQBinIStream;
class CQBinOStream;
class CQLevelFertig;
class CQTamerixWelt;
class CQZeichnen;

// Tells the usual id counter, once it has wrapped, which ids are still held
// by living objects (the registry's id maps).
class CQIdBelegung {
public:
    virtual ~CQIdBelegung() = default;
    virtual bool IstIdBelegt(uint32_t id) const = 0;
};

class CQTamerixFeld : public CQObjekt {
public:
    // Class factory: the members' defaults.
    CQTamerixFeld();
    // The defaults, then, with a world: world and active switch, field and
    // screen rectangles, the zoom (at least the one at which the field fits),
    // the view on the field centre and the completion conditions.
    CQTamerixFeld(CQTamerixWelt* welt, bool aktiv, double massstab, const CQPunkt& feldUrsprung,
                  const CQPunkt& feldGroesse, const CQPunkt& bildUrsprung,
                  const CQPunkt& bildGroesse, const CQString& fertigText);
    // Deletes the completion conditions.
    ~CQTamerixFeld() override;
    CQTamerixFeld(const CQTamerixFeld&) = delete;
    CQTamerixFeld& operator=(const CQTamerixFeld&) = delete;

    // Stores the world only.
    virtual void SetzWelt(CQTamerixWelt* welt);
    // A requested zoom above 0 is kept between a quarter of the fitting zoom
    // and 20, never below the minimum zoom; the view keeps its centre.
    virtual void SetzMassstab(const double& massstab);
    // Fits the view extent to the screen's aspect and keeps the view inside
    // the field; true when nothing had to change.
    bool SetzZoom();
    // Sets (or, relativ, shifts) the view centre; result of SetzZoom.
    bool SetzMitte(const CQPunkt& punkt, const bool& relativ);
    // New field size around the same origin; returns the new diagonal.
    double UebernimmFeldGroesse(const CQPunkt& groesse);
    // New field size around the same centre; diagonal and minimum zoom stay.
    void SetzFeldGroesseMittig(const CQPunkt& groesse);
    // Inside the view widened by 240 field units on every side.
    bool IstImBild(const CQPunkt& punkt) const;

    // Field point to screen pixels in place (radius scaled too) and back.
    void FeldZuBild(CQPunkt& punkt) const;
    CQPunkt FeldZuBildKopie(const CQPunkt& punkt) const;
    void BildZuFeld(CQPunkt& punkt) const;
    CQPunkt BildZuFeldKopie(const CQPunkt& punkt) const;

    // The field's border on the plane: without ubs the field rectangle; with
    // ubs (an overview window) its background by the colour code, filled or
    // with the edges the view reaches; always the frame of the screen
    // rectangle, brighter with hervorheben.
    void ZeichneFeldRand(CQZeichnen* zeichnen, const int& ebene, const int& farbCode,
                         const bool& hervorheben, const bool& ubs, const bool& fuellen) const;
    // Centres the view on the mouse and sets the zoom (0 keeps it). Over the
    // overview window the mouse's window point in this field's transform,
    // and the world's current field follows; else the mouse's field point.
    // True.
    bool ZoomeAufMaus(const double& massstab);

    void Speichern(CQBinOStream& os) const override;
    // A loaded zoom, minimum zoom and view extent are brought into what the
    // setters can give (see BegrenzeGeladeneSicht).
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Usual counter: 256 ... 655349, then 255 again; after that wrap ids
    // still held (see SetzIdBelegung) are skipped.
    uint32_t HolNeueId();
    // Reusing counter: the last released id first, else 655606 ...
    // 4294967294, then 655605 again.
    uint32_t HolNeueObjektId();
    // Gives an id above 655604 back for reuse; listed once only.
    void GibIdFrei(uint32_t id);
    // Counters, last ids and released list back to their defaults.
    void RuecksetzIds();
    void SetzIdBelegung(const CQIdBelegung* belegung) { pIdBelegung = belegung; }
    uint32_t GibLetzteId() const { return lLetzteId; }
    uint32_t GibLetzteObjektId() const { return lLetzteObjektId; }

    CQTamerixWelt* HolWelt() const { return pWelt; }
    CQLevelFertig* HolLevelFertig() const { return pLevelFertig; }
    bool IstAktiv() const { return bAktiv != 0; }
    void SetzAktiv(bool aktiv) { bAktiv = aktiv ? 1 : 0; }
    bool IstTransparent() const { return bTransparent != 0; }
    void SetzTransparent(bool an) { bTransparent = an ? 1 : 0; }
    bool IstFreieSicht() const { return bFreieSicht != 0; }
    void SetzFreieSicht(bool an) { bFreieSicht = an ? 1 : 0; }
    bool IstFrieden() const { return bFrieden != 0; }
    void SetzFrieden(bool an) { bFrieden = an ? 1 : 0; }
    CQPunkt& FreierSichtVersatz() { return ptFreiVersatz; }
    CQPunkt& FolgeVersatz() { return ptFolgeVersatz; }

    CQPunkt GibFeldUrsprung() const { return ptFeldUrsprung; }
    void SetzeFeldUrsprung(const CQPunkt& p) { ptFeldUrsprung.Setze(p.X(), p.Y()); }
    CQPunkt GibFeldGroesse() const { return ptFeldGroesse; }
    CQPunkt GibFeldMitte() const { return ptFeldMitte; }
    CQPunkt GibBildUrsprung() const { return ptBildUrsprung; }
    CQPunkt GibBildGroesse() const { return ptBildGroesse; }
    CQPunkt GibSichtEcke() const { return ptSichtEcke; }
    CQPunkt GibSichtGroesse() const { return ptSichtGroesse; }
    // The view extent alone; SetzMitte and SetzMassstab fit it afterwards.
    void SetzSichtGroesse(const CQPunkt& groesse) { ptSichtGroesse.Setze(groesse.X(), groesse.Y()); }
    CQPunkt GibMitte() const { return ptMitte; }
    double GibMassstab() const { return dMassstab; }
    double GibMinMassstab() const { return dMinMassstab; }
    double GibFeldDiagonale() const { return dFeldDiagonale; }

    const CQString& GibHintergrund() const { return sHintergrund; }
    const CQString& GibVordergrund() const { return sVordergrund; }
    bool IstZeigeHintergrund() const { return bZeigeHintergrund != 0; }
    bool IstZeigeVordergrund() const { return bZeigeVordergrund != 0; }

protected:
    // Minimum zoom in [0, 20]; zoom finite, between the zoom setter's lower
    // bound (a quarter of the fitting zoom) and 20, never below the minimum
    // zoom (the fitting zoom for none above 0); the view extent, when the
    // zoom changed or it lies far from screen size / zoom, recomputed as the
    // zoom setter does. Values the game writes stay as they are.
    void BegrenzeGeladeneSicht();

    CQTamerixWelt* pWelt = nullptr;          // not owned
    CQLevelFertig* pLevelFertig = nullptr;   // owned, may be null
    CQPunkt ptFeldUrsprung;                  // field units
    CQPunkt ptFeldGroesse;
    CQPunkt ptFeldMitte;
    CQPunkt ptBildUrsprung;                  // pixels
    CQPunkt ptBildGroesse;
    CQPunkt ptSichtEcke;                     // field point shown at the screen origin
    CQPunkt ptSichtGroesse;                  // screen size / zoom
    CQPunkt ptMitte;                         // view centre
    CQPunkt ptFreiVersatz;
    CQPunkt ptFolgeVersatz;                  // view centre from the followed object
    CQString sHintergrund;
    CQString sVordergrund;
    double dFeldDiagonale = 0.0;
    double dBildDiagonale = 0.0;
    double dMassstab = 1.0;                  // pixels per field unit
    double dMinMassstab = 0.0;
    double dLastWert = 1.0;                  // last raw load value
    double dLastMittel = 1.0;                // average over 25 world frames
    double dLastMinimum = 1.0;               // lowest average so far
    double dLastSumme = 0.0;
    double dLastFaktor = 1.0;                // 0.5 ... 1.0
    int32_t lLastStufe = 25;                 // last frame slack, ms
    uint32_t lIdZaehler = 255;               // usual counter, last id handed out
    uint32_t lObjektIdZaehler = 655605;      // reusing counter
    uint32_t lLetzteId = 0;
    uint32_t lLetzteObjektId = 0;
    std::vector<uint32_t> aFreieIds;         // released ids, reused last-in first-out
    const CQIdBelegung* pIdBelegung = nullptr;  // not owned
    bool bIdUmlauf = false;                  // the usual counter has wrapped
    uint8_t bAktiv = 0;                      // takes part in the frame; shown
    uint8_t bTransparent = 0;
    uint8_t bFreieSicht = 0;
    uint8_t bFrieden = 1;
    uint8_t bZeigeHintergrund = 0;
    uint8_t bZeigeVordergrund = 0;
    uint8_t bReserve1 = 0;
    uint8_t bReserve2 = 0;
};
