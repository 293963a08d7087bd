#pragma once
// The scene manager: ten drawing planes with fixed layers, through which
// all drawing goes. In direct mode every request is painted at once into
// its layer's draw collection; in kept mode it is kept as a CQZnObjekt and
// painted at frame time. None of these classes is persistent.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SFML/Graphics/Rect.hpp>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "draw/SpriteBildListe.h"

namespace sf {
class Texture;
}

class CQDrawSfmlDrawCollection;
class CQMalenSfml;
class CQNebenArbeit;
class CQPkListe;
class CQSfmlWindow;
class CQSprite;
class CQZnObjekt;
struct CQFarbEintrag;
struct LinienTextur;

// One layer of a plane: default colours and style, its draw collection
// (direct mode) or its retained objects (kept mode). Every drawing operation
// takes the pixel flag, the active palette and the caller's tag first and
// adds 1 to Anzahl when it returns true.
class CQZnLayer {
public:
    // Name, colours and style from the layer table; an unknown id becomes
    // layer 0 "Standard".
    CQZnLayer(int32_t ebenenNr, int32_t nr, CQMalenSfml* maler);
    virtual ~CQZnLayer();
    CQZnLayer(const CQZnLayer&) = delete;
    CQZnLayer& operator=(const CQZnLayer&) = delete;

    // The draw collection, created on the first call in direct mode; null in
    // kept mode.
    CQDrawSfmlDrawCollection* GibSammlung();

    bool Pixel(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung, int32_t art,
               const CQPunkt& punkt, uint8_t farbe);
    bool Kreis(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
               const CQPunkt& mitte, double radius, uint8_t farbe, uint8_t fuellFarbe,
               uint8_t stil);
    // Angles in radians. A kept arc keeps farbe2 (2: the layer's second
    // colour at repaint); painted at once it has no effect.
    bool Bogen(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
               const CQPunkt& mitte, double radius, double von, double bis, uint8_t farbe,
               uint8_t farbe2, uint8_t stil);
    // The second colour has no effect.
    bool Linie(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung, const CQPunkt& p1,
               const CQPunkt& p2, uint8_t farbe, uint8_t farbe2, uint8_t stil);
    // leihen: the list's own sequence is used as it is and must outlive the
    // frame; otherwise a copy is drawn and freed with the frame.
    bool PLinie(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung, bool leihen,
                CQPkListe* liste, const LinienTextur* textur, uint8_t farbe, uint8_t fuellFarbe,
                uint8_t stil);
    // leihen false hands the sequence and its points over.
    bool PLinieListe(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung, bool leihen,
                     int32_t modus, CQPunktFolge* folge, uint8_t farbe, uint8_t fuellFarbe,
                     uint8_t stil);
    bool RechtEck(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                  const CQPunkt& ecke1, const CQPunkt& ecke2, uint8_t farbe, uint8_t fuellFarbe,
                  int32_t abstand, int32_t muster, uint8_t stil);
    // An arrow head of the size at the corner, direction code 1 up, 2 right,
    // 3 down, 4 left; any other code is kept but paints nothing. Kept in
    // colour 253 with the layer's second colour and style.
    bool DreiEck(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                 const CQPunkt& ecke, double groesse, double richtung, uint8_t fuellen);
    bool DreiEckAusPunkten(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                           const CQPunkt& p1, const CQPunkt& p2, const CQPunkt& p3,
                           uint8_t farbe, uint8_t fuellFarbe);
    bool SechsEck(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                  const CQPunkt& mitte, double radius, uint8_t farbe, uint8_t fuellFarbe);
    // A ring of point symbols around a focus (brennPunkt) or the centre,
    // always in palette entry 255.
    bool Ellipse(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung, bool brennPunkt,
                 const CQPunkt& punkt, double a, double b, double c, double drehung,
                 int32_t anzahl, int32_t symbolArt);
    // Anchor codes "LU" (default), "LM", "LO", "MU", "MM", "MO", "RU", "RM",
    // "RO". Sizes 13, 25 and 40; any other is 9.
    bool Text(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung, const CQString& text,
              const CQString& anker, const CQPunkt& position, uint8_t groesse, uint8_t farbe,
              uint8_t hgFarbe);
    // A point symbol cut out of a pixel sheet as a sprite; the sprite id, or
    // 0 when nothing was placed.
    uint32_t PixelSprite(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                         CQSprite* sprites, uint32_t nr, int32_t art, const CQPunkt& position,
                         double groesse, double winkel, uint8_t farbe);

    // --- rules of the operations, public for tests ---
    // Text size as drawn and its height and character advance in pixels.
    static void TextMass(uint8_t groesse, uint8_t& gezeichnet, int32_t& hoehe,
                         int32_t& vorschub);
    // The text without its colour codes (form feed up to the next ")", or to
    // the end without one).
    static CQString OhneFarbCodes(const CQString& text);
    // Width of the widest line of the measured text, in pixels.
    static int32_t TextBreite(const CQString& gemessen, int32_t vorschub);
    // The position moved by the anchor code for a text w wide and h high;
    // integer copies recomputed after a move.
    static void Verankere(CQPunkt& position, const CQString& anker, int32_t breite,
                          int32_t hoehe);
    // Sheet name ("Pixel1" or "Pixel2"), cell and minimum size of a pixel
    // sprite of the kind at the requested size.
    static void PixelSpriteZelle(int32_t art, double groesse, CQString& blatt,
                                 sf::IntRect& zelle, double& minGroesse);

    CQMalenSfml* Maler = nullptr;                 // the manager's, not owned
    CQDrawSfmlDrawCollection* Sammlung = nullptr; // owned; direct mode only
    CQString Name;
    int32_t EbenenNr = 0;
    int32_t Nr = 0;
    uint8_t Farbe1 = 0;       // replaces colour 1 of a request
    uint8_t Farbe2 = 0;       // replaces colour 2; 3 is no colour
    uint8_t Stil = 0;         // replaces style 127
    uint8_t TextGroesse = 9;  // replaces size 127 of a kept object
    uint32_t Anzahl = 0;      // requests since the last frame
    std::vector<CQZnObjekt*> Objekte;  // owned, request order

    // Ends the frame's kept objects: instead of being deleted they wait,
    // emptied, for the next frame's requests.
    void LegeObjekteAb();

private:
    // The colour with the placeholders 1 and 2 resolved.
    uint8_t Loese(uint8_t farbe) const;
    // Appends a kept object and counts it.
    bool Behalte(CQZnObjekt* objekt);
    // The next waiting object, else a new one.
    CQZnObjekt* HolObjekt();
    // An object taken but not kept.
    void GibZurueck(CQZnObjekt* objekt);

    std::vector<CQZnObjekt*> Vorrat;  // owned; the last frame's objects, taken in order
    std::size_t VorratNaechstes = 0;  // the places before it are taken
};

class CQZnEbene {
public:
    // Name and id from the plane table; an unknown id becomes plane 20
    // "VorderGrund". Starts without layers.
    explicit CQZnEbene(int32_t nr);
    virtual ~CQZnEbene();
    CQZnEbene(const CQZnEbene&) = delete;
    CQZnEbene& operator=(const CQZnEbene&) = delete;

    // Appends the layer unless one with this id exists.
    void NeuerLayer(int32_t nr, CQMalenSfml* maler);
    // The first layer with the id; else the last layer when letzter is set,
    // else null.
    CQZnLayer* FindeLayer(int32_t nr, bool letzter) const;
    // Where a request for the layer id lands: that layer, else the last one.
    CQZnLayer* ZielLayer(int32_t nr) const { return FindeLayer(nr, true); }

    // Sprites exist only in direct mode; each returns the sprite id or 0.
    uint32_t Sprite(bool mitPixeln, const CQFarbEintrag* palette, CQSprite* sprites,
                    int32_t layer, uint32_t nr, const CQString& texturName,
                    const sf::Texture* textur, const CQPunkt& position, double groesse,
                    double minGroesse, double winkel, uint8_t farbe);
    // A rectangle cut out of a registered picture.
    uint32_t SpriteAusschnitt(bool mitPixeln, const CQFarbEintrag* palette, CQSprite* sprites,
                              int32_t layer, uint32_t nr, const CQString& texturName,
                              const sf::IntRect& bereich, const CQPunkt& position,
                              double groesse, double minGroesse, double winkel, uint8_t farbe);

    CQString Name;
    int32_t Nr = 0;
    uint32_t Anzahl = 0;               // requests since the last frame
    std::vector<CQZnLayer*> Layers;    // owned, drawing order
};

class CQZeichnen {
public:
    // Without a window the manager stays empty: no painter, no planes. With
    // one it builds the painter in the mode given (direct: true), in direct
    // mode registers the built-in pictures, switches the window's pictures
    // off, builds the ten planes and draws one frame. The picture pool does
    // the work beside (when it runs; the rest is the caller's).
    CQZeichnen(CQSfmlWindow* fenster, bool direkt, CQNebenArbeit* neben = nullptr);
    virtual ~CQZeichnen();
    CQZeichnen(const CQZeichnen&) = delete;
    CQZeichnen& operator=(const CQZeichnen&) = delete;

    // The plane with the id, else the last plane; null without planes and
    // while the manager is muted.
    CQZnEbene* FindeEbene(int32_t nr) const;
    // While muted every request finds no plane and is dropped: the caller
    // runs its drawing code and nothing of it shows.
    void SetzStumm(bool an) { Stumm = an; }
    bool IstStumm() const { return Stumm; }
    // Bookkeeping after a layer operation returned true.
    void ZaehleAuftrag(CQZnEbene* ebene);

    // One frame into the window. Called once per frame by the world.
    bool ZeichneFrame();
    // The kept-mode frame; true when every counted request was painted.
    bool ZeichneAlles();
    // Clears the changed flag and the counts; in kept mode ends every
    // retained object (CQZnLayer::LegeObjekteAb). True when nothing remains
    // counted.
    bool RuckSetzen();
    // Registers the built-in pictures (direct mode, pixel sheet present);
    // their pool does the work beside.
    void LadeSpriteListe(CQNebenArbeit* neben = nullptr);
    // The built-in pictures in registration order.
    static const std::vector<CQSpriteBild>& GibSpriteBilder();

    uint32_t GibZeichenZahl() const { return ZeichenZahl; }
    CQSprite* GibSprites() const { return Sprites; }
    // Takes the sprite manager in place of its own; tests give a table of
    // their own.
    void SetzeSprites(CQSprite* sprites);
    CQMalenSfml* GibMaler() const { return Maler; }
    CQSfmlWindow* GibFenster() const { return Fenster; }
    bool IstGeaendert() const { return Geaendert; }
    const std::vector<CQZnEbene*>& GibEbenen() const { return Ebenen; }
    // Direct mode: a painter that paints at once.
    bool IstDirekt() const;
    // The pixel flag the requests pass on: set without painter or in kept
    // mode.
    bool PixelFlag() const { return !IstDirekt(); }
    // The window's active palette; null without window.
    const CQFarbEintrag* GibPalette() const;

    // --- drawing requests: find plane and layer, call the layer's
    // operation and count it when it returned true ---
    bool Pixel(int32_t ebene, int32_t layer, int32_t kennung, int32_t art, const CQPunkt& punkt,
               uint8_t farbe);
    bool Kreis(bool mitPixeln, int32_t ebene, int32_t layer, int32_t kennung,
               const CQPunkt& mitte, double radius, uint8_t farbe, uint8_t fuellFarbe,
               uint8_t stil);
    bool KreisStandard(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& mitte,
                       double radius, uint8_t farbe, uint8_t fuellFarbe, uint8_t stil);
    // Two parallel lines half the width to either side, each counted.
    bool BreiteLinie(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& p1,
                     const CQPunkt& p2, int32_t breite, uint8_t farbe, uint8_t farbe2,
                     uint8_t stil);
    // A dashed line longer than the window's diagonal is drawn solid.
    bool Linie(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& p1,
               const CQPunkt& p2, uint8_t farbe, uint8_t farbe2, uint8_t stil);
    bool PLinie(int32_t ebene, int32_t layer, int32_t kennung, bool leihen, CQPkListe* liste,
                const LinienTextur* textur, uint8_t farbe, uint8_t fuellFarbe, uint8_t stil);
    bool Polygon(int32_t ebene, int32_t layer, int32_t kennung, bool leihen, int32_t modus,
                 CQPunktFolge* folge, uint8_t farbe, uint8_t fuellFarbe, uint8_t stil);
    bool Text(bool mitPixeln, int32_t ebene, int32_t layer, int32_t kennung,
              const CQString& text, const CQString& anker, const CQPunkt& position,
              uint8_t groesse, uint8_t farbe, uint8_t hgFarbe);
    bool TextStandard(int32_t ebene, int32_t layer, int32_t kennung, const CQString& text,
                      const CQString& anker, const CQPunkt& position, uint8_t groesse,
                      uint8_t farbe, uint8_t hgFarbe);
    bool RechtEck(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& ecke1,
                  const CQPunkt& ecke2, uint8_t farbe, uint8_t fuellFarbe, int32_t abstand,
                  int32_t muster, uint8_t stil);
    // An arc with the second colour and style of the caller.
    bool BogenMitStil(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& mitte,
                      double radius, double von, double bis, uint8_t farbe, uint8_t farbe2,
                      uint8_t stil);
    // A filled arrow head (CQZnLayer::DreiEck).
    bool DreiEck(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& ecke,
                 int32_t groesse, int32_t richtung);
    // Text with the pixel flag always set: a kept object, or in direct mode
    // the pixel font painted at once.
    bool TextObjekt(int32_t ebene, int32_t layer, int32_t kennung, const CQString& text,
                    const CQString& anker, const CQPunkt& position, uint8_t groesse,
                    uint8_t farbe, uint8_t hgFarbe);

    // --- ports and pipes of the flow schematic: a ring at B with arrow
    // heads beside it and a double-walled pipe from A to the ring's near
    // edge, walls wand apart. An arrow stands 1.25 pfeil + radius from B
    // (Richtung: 0.25 pfeil + radius); each point given receives the place
    // of its arrow, a null point is skipped ---
    // Arrows beside B away from A, above and below.
    void AnschlussDreifach(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& a,
                           const CQPunkt& b, double wand, double radius, double pfeil,
                           CQPunkt* oben, CQPunkt* seite, CQPunkt* unten);
    // Arrows above and below B; hands back the lower one. The pipe always
    // enters the ring from the left.
    void AnschlussSenkrecht(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& a,
                            const CQPunkt& b, double wand, double radius, double pfeil,
                            CQPunkt* ergebnis);
    // One arrow beside B away from A.
    void AnschlussWaagrecht(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& a,
                            const CQPunkt& b, double wand, double radius, double pfeil,
                            CQPunkt* ergebnis);
    // One arrow pointing into the ring from the side the code names (1
    // above, 3 below, 2 away from A, else left); hands back its tip.
    void AnschlussRichtung(int32_t ebene, int32_t layer, int32_t kennung, int32_t richtung,
                           const CQPunkt& a, const CQPunkt& b, double wand, double radius,
                           double pfeil, CQPunkt* ergebnis);
    // Two walls breite apart from p to q, each end set in by einzug; closed
    // across both ends unless offen.
    void Rohr(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& p, const CQPunkt& q,
              double breite, double einzug, bool offen);

    // Sprites are not counted here: live instances are counted per frame.
    uint32_t Sprite(int32_t ebene, int32_t layer, uint32_t nr, const CQString& texturName,
                    const sf::Texture* textur, const CQPunkt& position, double groesse,
                    double minGroesse, double winkel, uint8_t farbe);
    uint32_t PixelSprite(int32_t ebene, int32_t layer, uint32_t nr, int32_t art,
                         const CQPunkt& position, double groesse, double winkel, uint8_t farbe);

private:
    // Appends the plane with its fixed layers unless one with the id exists.
    void NeueEbene(int32_t nr);

    CQSfmlWindow* Fenster = nullptr;  // not owned
    CQMalenSfml* Maler = nullptr;     // owned
    CQSprite* Sprites = nullptr;      // owned
    bool Geaendert = false;
    bool Stumm = false;
    uint32_t ZeichenZahl = 0;
    std::vector<CQZnEbene*> Ebenen;   // owned, drawing order
};
