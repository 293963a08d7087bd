#pragma once
// Base of every body of a play area: owner area, identity, position and
// screen point, orientation and spin, size, mass and condition, drawing
// attributes, texts, shapes, hull circles, guide line, sprite animation and
// the fourteen switches. Lengths in field units, angles in radians, times
// in frames.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Ganzzahl.h"

class CQBinIStream;
class CQBinOStream;
class CQLeitLinie;
class CQMobPkL;
class CQPkListe;
class CQTamerixArea;
class CQTamerixWelt;
class CQZeichnen;

// Sprite animation of a body: the picture codes in turn, the drawing ids
// made from them on the first drawing, frames per picture and a frame count.
struct CQMobAnimation {
    std::vector<int32_t> aBilder;      // picture codes (copied from the caller)
    std::vector<uint32_t> aZeichenIds; // drawing ids made from aBilder; the first is shown
    int32_t lSchritte = 0;             // frames per picture
    uint32_t lZaehler = 0;             // frames drawn
};

class CQMobGeo : public CQObjekt {
public:
    // Class codes.
    enum : int32_t { ArtKugel = 0, ArtGrv = 1, ArtMbl = 2, ArtBoj = 3 };
    // Type codes used by the base.
    enum : int32_t {
        TypAsteroid = 0,
        TypPlanet = 1,
        TypGravitator = 2,
        TypMegaGravitator = 3,
        TypWerft = 1023,  // the shipyard
        TypPlanetGenerator = 1034,
        TypZielKreis = 1035,
        TypPartikel = 10000  // projectile kinds from here: fired shots and particles
    };
    // Note index of "no note".
    static constexpr int32_t KeineNote = 98;

    // No area, class 2, "AREAMOBIL", condition 1.0, plane and layer -1, an
    // id of the second source (none without an area).
    CQMobGeo();
    // A body of the area: Init with class code and type name "AREAMOBIL",
    // then the type code. sprite: id from the second source.
    CQMobGeo(CQTamerixArea* area, int32_t art, int32_t typus, bool sprite);
    // Ids above 655604 go back to the field; shapes, hull circles, guide
    // line, animation and pSprites are deleted.
    ~CQMobGeo() override;

    CQMobGeo(const CQMobGeo&) = delete;
    CQMobGeo& operator=(const CQMobGeo&) = delete;

    // --- virtual operations ---
    void Speichern(CQBinOStream& os) const override;
    // Shapes, hull circles and guide line are rebuilt from the record by
    // class name; an unknown class name ends the program (1002).
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // Base step: life countdown, spin, shown condition, screen point, in-view
    // switch and shapes. Null pointers count as switches off. False when a
    // shape or the hull circles had no point list.
    virtual bool Aktualisiere(const uint8_t* pause, const uint8_t* drehen);
    // Trace step; nothing in the base.
    virtual bool AktualisiereSpur() { return true; }
    // Draws by display mode; true when drawn or nothing to draw.
    virtual bool Zeichne();
    // Returns the volume.
    virtual double SetzeRadius(const double& r);
    virtual void SetzeWinkel(const double& winkel, const bool& absolut);
    virtual void SetzePosition(const CQPunkt& p);
    virtual void SetzePositionUndBild(const CQPunkt& p);
    // Id when the field point lies within the pick radius, else 0. reichweite
    // in field units, pixel a tolerance in screen pixels.
    virtual uint32_t TrefferTest(const CQPunkt& punkt, const double& reichweite,
                                 const int32_t& pixel);
    virtual double GibZustand() const { return dZustand; }
    // idQuelle != 0: id from the field's second source.
    virtual void Init(CQTamerixArea* area, const int32_t& art, const CQString& typName,
                      const double& zustand, const int32_t& ebene, const int32_t& layer,
                      const int32_t& idQuelle);

    // --- hooks the moving body overrides (CQMobile) ---
    // Direction of motion the sprite pixel is turned to.
    virtual double GibSpriteRichtung() const { return 0.0; }
    // The carrier whose display mode this body uses: set only while carried
    // by another body without a coupling unit of its own.
    virtual const CQMobGeo* GibZeichenTraeger() const { return nullptr; }
    // True while the body carries others (own coupling unit and coupled).
    virtual bool TraegtAndere() const { return false; }

    // --- condition, spin, hit effect ---
    // v > 0: damageable bodies (both switches, or class 0) take max(v, 0.01),
    // 1.0 from v >= 1; others 1.0. v <= 0: condition and shown condition
    // |v| within [0.01, 1], whatever the switches.
    void SetzeZustand(const double& v);
    double GibZustandAnzeige() const { return dZustandAnzeige; }
    // v >= 1111.1 draws a random spin.
    void SetzeDrehDx(const double& v);
    double ZufallsDrehDx();
    // v <= 0 draws a random hit effect.
    void SetzeTrefferEffekt(const double& v);
    double ZufallsTrefferEffekt();

    // --- life cycle ---
    // Gone flag; when set, counted in the area's registry by kind.
    virtual void SetzeExodus(bool an);
    bool IstAktiv() const { return bExodus == 0 && bExodusion == 0 && bZerstoert == 0; }
    bool IstExodus() const { return bExodus != 0; }
    void SetzeExodusion(bool an) { bExodusion = an ? 1 : 0; }
    bool IstExodusion() const { return bExodusion != 0; }
    void SetzeZerstoert(bool an) { bZerstoert = an ? 1 : 0; }
    bool IstZerstoert() const { return bZerstoert != 0; }

    // --- drawing attributes ---
    void SetzeSichtbar(bool an) { bSichtbar = an ? 1 : 0; }
    bool IstSichtbar() const { return bSichtbar != 0; }
    void SetzAktiv(bool an) { bAktiv = an ? 1 : 0; }
    bool IstAktivSchalter() const { return bAktiv != 0; }
    // Former name of SetzAktiv.
    void SetzeAktivSchalter(bool an) { SetzAktiv(an); }
    // Passed to every shape and its point list.
    void SetzeEbene(const int32_t& ebene);
    void SetzeLayer(const int32_t& layer);
    int32_t GibEbene() const { return lEbene; }
    int32_t GibLayer() const { return lLayer; }
    // Also every shape's first colour.
    void SetzeFarbe(const uint8_t& farbe);
    uint8_t GibFarbe() const { return cFarbe1; }
    void SetzeFarbe2(uint8_t farbe) { cFarbe2 = farbe; }
    uint8_t GibFarbe2() const { return cFarbe2; }
    // Both colours of the point lists of the shapes so named (case-blind).
    void SetzeFormFarbe(const CQString& name, const uint8_t& farbe);
    void SetzeAnzeigeModus(int32_t modus) { lAnzeigeModus = modus; }
    int32_t GibAnzeigeModus() const { return lAnzeigeModus; }
    void SetzePixelGroesse(int32_t groesse) { lPixelGroesse = groesse; }
    int32_t GibPixelGroesse() const { return lPixelGroesse; }
    void SetzeZeichenCodes(int32_t code1, int32_t code2) { lZeichenCode1 = code1; lZeichenCode2 = code2; }
    int32_t GibZeichenCode1() const { return lZeichenCode1; }
    int32_t GibZeichenCode2() const { return lZeichenCode2; }
    void SetzeMassstab(double massstab) { dMassstab = massstab; }
    double GibMassstab() const { return dMassstab; }
    // The area's zoom times the own scale; the own scale without an area.
    double GibBildMassstab() const;
    bool IstHuellKreiseAn() const { return bHuellKreise != 0; }

    // --- texts ---
    // Also derives the note (BestimmeNote).
    void SetzeName(const CQString& name);
    CQString GibName() const { return sName; }
    void SetzeInfo1(const CQString& s) { sInfo1 = s; }
    void SetzeInfo2(const CQString& s) { sInfo2 = s; }
    CQString GibInfo1() const { return sInfo1; }
    const CQString& GibInfo2() const { return sInfo2; }
    CQString GibNote() const { return sNote; }
    int32_t GibNotenIndex() const { return lNotenIndex; }
    void SetzeNote(const CQString& text);
    void BestimmeNote();
    const CQString& GibTypName() const { return sTypus; }
    void SetzeTypName(const CQString& s) { sTypus = s; }
    const CQString& GibText6() const { return sText6; }

    // --- identity ---
    CQTamerixArea* HolArea() const { return pArea; }
    void SetzArea(CQTamerixArea* area) { pArea = area; }
    // The world of the area, or null.
    CQTamerixWelt* HolWelt() const;
    uint32_t GibId() const { return lId; }
    bool IstIdAusVorrat() const { return bIdAusVorrat != 0; }
    int32_t GibArt() const { return lArt; }
    int32_t GibTypus() const { return lTypus; }
    void SetzTypus(int32_t typus) { lTypus = typus; }

    // --- geometry, mass ---
    const CQPunkt& GibPosition() const { return ptPosition; }
    // The screen point.
    const CQPunkt& GibVorigePosition() const { return ptBild; }
    const CQPunkt& GibBildPunkt() const { return ptBild; }
    double GibWinkel() const { return dWinkel; }
    double GibDrehDx() const { return dDrehDx; }
    void SetzeFreiDrehen(bool an) { bFreiDrehen = an ? 1 : 0; }
    bool IstFreiDrehen() const { return bFreiDrehen != 0; }
    double GibRadius() const { return dRadius; }
    double GibRadiusZusatz() const { return dRadiusZusatz; }
    // The extension beyond the radius; the outer radius follows it at the
    // own scale.
    void SetzeRadiusZusatz(double zusatz) {
        dRadiusZusatz = zusatz;
        dRadiusAussenBild = (dRadius + dRadiusZusatz) * dMassstab;
    }
    double GibRadiusRel() const { return dRadiusRel; }
    double GibRadiusBild() const { return dRadiusBild; }
    double GibRadiusAussenBild() const { return dRadiusAussenBild; }
    double GibVolumen() const { return dVolumen; }
    double GibMasse() const { return dMasse; }
    double GibMasseMax() const { return dMasseMax; }
    double GibMasseRel() const { return dMasseRel; }
    double GibGamma() const { return dGamma; }
    double GibTrefferEffekt() const { return dTrefferEffekt; }
    double GibAutoReparatur() const { return dAutoReparatur; }
    void SetzeAutoReparatur(double v) { dAutoReparatur = v; }
    int32_t GibLebensDauer() const { return lLebensDauer; }
    void SetzeLebensDauer(int32_t frames) { lLebensDauer = frames; }
    int32_t GibTrefferZahl() const { return lTrefferZahl; }
    void ErhoeheTrefferZahl(int32_t n) { lTrefferZahl = Plus32(lTrefferZahl, n); }

    // --- switches ---
    bool IstImBild() const { return bImBild != 0; }
    bool IstKontakt() const { return bKontakt != 0; }
    void SetzeKontakt(bool an) { bKontakt = an ? 1 : 0; }
    bool IstSonder() const { return bSonder != 0; }
    void SetzeSonder(bool an) { bSonder = an ? 1 : 0; }
    bool IstBeschaedigbar() const { return bBeschaedigbar != 0 && bBeschaedigbar2 != 0; }
    void SetzeBeschaedigbar(bool an) { bBeschaedigbar = an ? 1 : 0; }
    void SetzeBeschaedigbar2(bool an) { bBeschaedigbar2 = an ? 1 : 0; }
    bool IstMausUeber() const { return bMausUeber != 0; }
    void SetzeMausUeber(bool an) { bMausUeber = an ? 1 : 0; }

    // --- shapes, hull circles, guide line, animation ---
    // Takes the list over; 0 for no list.
    int32_t AddPkListe(CQPkListe* liste);
    // kopie: the list is copied and stays the caller's, else taken over.
    // False for no list.
    bool SetzeHuellKreise(CQPkListe* liste, const bool& kopie);
    // Deletes the shapes and releases their sprite points' drawing ids.
    void LoescheFormen();
    const std::vector<CQMobPkL*>& GibFormen() const { return aFormen; }
    CQMobPkL* GibHuellKreise() const { return pHuellKreise; }
    // True when the point (relative to the centre) lies in the hull;
    // gespeichert: the hull circles' source list, else their turned list.
    bool IstPunktInForm(const CQPunkt* punkt, const bool& gespeichert) const;
    CQLeitLinie* GibLeitLinie() const { return pLeitLinie; }
    void LoescheLeitLinie();
    // Without both bodies the new line keeps its defaults. Colour 1 and 2
    // leave the line's first and second colour.
    void NeueLeitLinie(const CQMobGeo* von, const CQMobGeo* nach, const int32_t& unsichtbar,
                       const int32_t& restdauer, const uint8_t& farbe1, const uint8_t& farbe2);
    // Frames stay the caller's (copied); false only when no record could be made.
    bool SetzeAnimation(const std::vector<int32_t>& bilder, const int32_t& schritte);
    const CQMobAnimation* GibAnimation() const { return pAnimation; }

protected:
    // The scene manager of the area's world, or null.
    CQZeichnen* HolZeichnen() const;
    // Draws every hull circle, then the carrier marker.
    bool ZeichneHuellKreise(uint8_t farbe2);
    // Display mode 3.
    bool ZeichneSpritePixel();
    // Removes the sprite instance and releases the id when it came from the
    // second source.
    void GibZeichenIdFrei(uint32_t id);
    void LoescheAnimation();
    void LoescheHuellKreise();
    // Animation, shapes, hull circles, guide line and sprites.
    void LoescheTeile();

    CQTamerixArea* pArea = nullptr;          // not owned
    CQObjekt* pSprites = nullptr;            // owned; nothing creates one, the record keeps it
    std::vector<CQMobPkL*> aFormen;          // owned shapes, insertion order
    // Owned shapes taken away, kept for the next ones: a body that rebuilds
    // its shape reuses their drawing copies. Never stored.
    std::vector<CQMobPkL*> aFreieFormen;
    CQMobPkL* pHuellKreise = nullptr;        // owned
    CQLeitLinie* pLeitLinie = nullptr;       // owned
    CQMobAnimation* pAnimation = nullptr;    // owned
    CQPunkt ptPosition;                      // field units
    CQPunkt ptBild;                          // screen point of ptPosition
    double dZustand = 1.0;                   // 0.01 ... 1
    double dZustandAnzeige = 1.0;
    double dAutoReparatur = 0.0;             // per repair step
    double dWinkel = 0.0;                    // [0, 2π)
    double dDrehDx = 0.0;                    // radians per frame
    double dVolumen = 0.0;
    double dMasse = 0.0;
    double dMasseMax = 0.0;
    double dTrefferEffekt = 1.0;             // share of hit energy that damages
    double dRadius = 0.0;
    double dRadiusZusatz = 0.0;
    double dGamma = 1.0;                     // sqrt(1 - (v/c)^2)
    double dRadiusRel = 0.0;
    double dMassstab = 1.0;                  // own display scale
    double dRadiusBild = 0.0;
    double dRadiusAussenBild = 0.0;
    double dMasseRel = 0.0;
    uint32_t lId = 0;
    uint8_t bIdAusVorrat = 0;                // id from the second source
    int32_t lArt = 0;                        // class code
    int32_t lTypus = -1;                     // type code
    int32_t lEbene = -1;                     // plane id
    int32_t lLayer = -1;                     // layer id
    int32_t lLebensDauer = -1;               // frames; -1 or 0 unlimited
    int32_t lAnzeigeModus = 0;               // 0 ... 6
    int32_t lPixelGroesse = 1;               // pixels, mode 1
    int32_t lZeichenCode1 = 0;               // sprite pixel picture code
    int32_t lZeichenCode2 = 0;               // plain pixel picture code
    int32_t lTrefferZahl = 0;
    int32_t lNotenIndex = KeineNote;
    uint8_t cFarbe1 = 1;                     // palette index; 1: none given
    uint8_t cFarbe2 = 2;
    CQString sTypus;
    CQString sName;
    CQString sInfo1;
    CQString sInfo2;
    CQString sNote;
    CQString sText6;
    uint8_t bExodus = 0;                     // gone
    uint8_t bExodusion = 0;                  // dissolved
    uint8_t bZerstoert = 0;                  // destroyed
    uint8_t bSichtbar = 1;
    uint8_t bImBild = 0;
    uint8_t bImBild2 = 1;
    uint8_t bKontakt = 0;
    uint8_t bAktiv = 1;
    uint8_t bSonder = 0;
    uint8_t bBeschaedigbar = 1;
    uint8_t bBeschaedigbar2 = 1;
    uint8_t bFreiDrehen = 0;
    uint8_t bMausUeber = 0;
    uint8_t bHuellKreise = 0;
};
