// The drawing requests of the scene manager and the sprite placements of a
// plane. A request finds its plane (else the last plane) and layer (else the
// plane's last layer), calls the layer's operation and counts it when it
// returned true.

#include <cmath>
#include <cstdint>

#include <SFML/Graphics/Color.hpp>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"

namespace {
// Finds plane and layer, runs the operation and counts it on success.
template <class Operation>
bool Auftrag(CQZeichnen& zeichnen, int32_t ebenenNr, int32_t layerNr, Operation operation) {
    // Plane and layer are looked up first, so the operation runs at most once and only with a
    // layer that exists. False means either that no target was found or that the layer refused. A
    // caller that must tell the two apart has to note the call itself, as Polygon does.
    CQZnEbene* ebene = zeichnen.FindeEbene(ebenenNr);
    if (!ebene)
        return false;
    CQZnLayer* layer = ebene->ZielLayer(layerNr);
    if (!layer)
        return false;
    if (!operation(*layer))
        return false;
    // The layer has already raised its own Anzahl inside the operation. This call gets the plane
    // actually used, which can differ from ebenenNr after the fallback.
    zeichnen.ZaehleAuftrag(ebene);
    return true;
}

// RGBA of a request colour: 1 and 2 are the layer's colours.
sf::Color LayerFarbe(const CQZnLayer& layer, const CQFarbEintrag* palette, uint8_t farbe) {
    // The replacement is a single step: with Farbe1 = 2, a request colour of 1 ends at palette
    // entry 2 and is not led on to Farbe2.
    if (farbe == 1)
        farbe = layer.Farbe1;
    else if (farbe == 2)
        farbe = layer.Farbe2;
    // The index can be anything from 0 to 255, so a palette passed in must hold 256 entries.
    if (palette)
        return palette[farbe].Farbe;
    if (layer.Maler)
        return layer.Maler->GibFarbe(farbe);
    return sf::Color(0, 0, 0, 255);
}

// The layer's sprite manager for a placement: the collection keeps the first
// one it was given. Null when sprites cannot be placed.
CQSprite* SpriteVerwaltung(CQZnLayer& layer, bool mitPixeln, CQSprite* sprites) {
    CQDrawSfmlDrawCollection* sammlung = layer.GibSammlung();
    if (mitPixeln || !sammlung)
        return nullptr;  // sprites exist only in direct mode
    if (!layer.Maler || !layer.Maler->GibFenster())
        return nullptr;
    // A manager already in place wins over the one passed in. The result is read back from the
    // collection and can be null, so both callers test it.
    if (!sammlung->GibSprites())
        sammlung->SetzeSprites(sprites);
    return sammlung->GibSprites();
}

}  // namespace

// --- sprite placements of a plane ---

uint32_t CQZnEbene::Sprite(bool mitPixeln, const CQFarbEintrag* palette, CQSprite* sprites,
                           int32_t layerNr, uint32_t nr, const CQString& texturName,
                           const sf::Texture* textur, const CQPunkt& position, double groesse,
                           double minGroesse, double winkel, uint8_t farbe) {
    CQZnLayer* layer = ZielLayer(layerNr);
    if (!layer)
        return 0;
    CQSprite* vrw = SpriteVerwaltung(*layer, mitPixeln, sprites);
    if (!vrw)
        return 0;
    // The numbers come from the layer found, not from layerNr: if the plane has no layer layerNr,
    // the sprite is filed under the last layer's Nr.
    return vrw->SetzeSprite(layer->EbenenNr, layer->Nr, nr, texturName, textur,
                            LayerFarbe(*layer, palette, farbe), position, groesse, minGroesse,
                            winkel);
}

// Cuts bereich out of the named picture and places the piece as a new sprite. For a number that is
// already placed this call changes nothing: the new position, size, angle and colour are ignored.
uint32_t CQZnEbene::SpriteAusschnitt(bool mitPixeln, const CQFarbEintrag* palette,
                                     CQSprite* sprites, int32_t layerNr, uint32_t nr,
                                     const CQString& texturName, const sf::IntRect& bereich,
                                     const CQPunkt& position, double groesse, double minGroesse,
                                     double winkel, uint8_t farbe) {
    CQZnLayer* layer = ZielLayer(layerNr);
    if (!layer)
        return 0;
    CQSprite* vrw = SpriteVerwaltung(*layer, mitPixeln, sprites);
    if (!vrw || texturName.GetLength() == 0)
        return 0;
    // Placed already: cutting the picture again would only be thrown away.
    if (vrw->Finde(nr))
        return nr;

    // NeuesSprite has no texture parameter: the cut piece reaches it through the manager's
    // Vorlage, so this assignment must come first. If the cut yields null, nothing is placed and
    // the result stays 0.
    vrw->Vorlage = vrw->KopiereTextur(texturName, &bereich);
    uint32_t ergebnis = 0;
    if (vrw->Vorlage)
        ergebnis = vrw->NeuesSprite(layer->EbenenNr, layer->Nr, nr,
                                    LayerFarbe(*layer, palette, farbe), position, groesse,
                                    minGroesse, winkel);
    // Cleared on both paths, so that this piece does not remain as the template of a later sprite.
    vrw->Vorlage = nullptr;
    return ergebnis;
}

// --- requests of the scene manager ---

bool CQZeichnen::Pixel(int32_t ebene, int32_t layer, int32_t kennung, int32_t art,
                       const CQPunkt& punkt, uint8_t farbe) {
    const bool mitPixeln = PixelFlag();
    const CQFarbEintrag* palette = GibPalette();
    // Capturing by reference holds because Auftrag runs the lambda before it returns and does not
    // store it.
    return Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        return l.Pixel(mitPixeln, palette, kennung, art, punkt, farbe);
    });
}

bool CQZeichnen::Kreis(bool mitPixeln, int32_t ebene, int32_t layer, int32_t kennung,
                       const CQPunkt& mitte, double radius, uint8_t farbe, uint8_t fuellFarbe,
                       uint8_t stil) {
    const CQFarbEintrag* palette = GibPalette();
    return Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        return l.Kreis(mitPixeln, palette, kennung, mitte, radius, farbe, fuellFarbe, stil);
    });
}

bool CQZeichnen::KreisStandard(int32_t ebene, int32_t layer, int32_t kennung,
                               const CQPunkt& mitte, double radius, uint8_t farbe,
                               uint8_t fuellFarbe, uint8_t stil) {
    return Kreis(PixelFlag(), ebene, layer, kennung, mitte, radius, farbe, fuellFarbe, stil);
}

bool CQZeichnen::BreiteLinie(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& p1,
                             const CQPunkt& p2, int32_t breite, uint8_t farbe, uint8_t farbe2,
                             uint8_t stil) {
    // Integer division: a width of 5 gives h = 2 and edges 4 apart. A width of 0 or 1 gives h = 0,
    // and both edges fall on the line from p1 to p2.
    const double h = static_cast<double>(breite / 2);
    const double d = p1.Winkel(p2);
    CQPunkt a(p1);
    CQPunkt b(p1);
    CQPunkt c(p2);
    CQPunkt e(p2);
    // a and c move to one side, b and e to the other. With p1 = (0, 0), p2 = (10, 0), d = 0 and
    // width 6 the edges run from (0, 3) to (10, 3) and from (0, -3) to (10, -3). The ends stay
    // open.
    VerschiebePolar(a, d + kPi / 2.0, h);
    VerschiebePolar(b, d - kPi / 2.0, h);
    VerschiebePolar(c, d + kPi / 2.0, h);
    VerschiebePolar(e, d - kPi / 2.0, h);
    // The edges are two requests, each counted by itself, under the same kennung. If the first
    // fails the second is not tried; if the second fails the first is already drawn or kept.
    if (!Linie(ebene, layer, kennung, a, c, farbe, farbe2, stil))
        return false;
    return Linie(ebene, layer, kennung, b, e, farbe, farbe2, stil);
}

// The length test comes before style 127 is replaced by the layer's style, and its result also
// goes into a kept line. In a window with a diagonal of 1000, a dashed line from (0, 0) to (900,
// 600) is about 1082 long and becomes solid.
bool CQZeichnen::Linie(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& p1,
                       const CQPunkt& p2, uint8_t farbe, uint8_t farbe2, uint8_t stil) {
    // A dashed line longer than the window's diagonal is drawn solid.
    if (stil != 0 && Fenster &&
        std::hypot(std::fabs(p2.x - p1.x), std::fabs(p2.y - p1.y)) > Fenster->Diagonale)
        stil = 0;
    const bool mitPixeln = PixelFlag();
    const CQFarbEintrag* palette = GibPalette();
    return Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        return l.Linie(mitPixeln, palette, kennung, p1, p2, farbe, farbe2, stil);
    });
}

// With leihen a kept object only refers to the points of liste, which must stay valid as long as
// the object uses them; without it the points are copied. The layer does not free liste in either
// case.
bool CQZeichnen::PLinie(int32_t ebene, int32_t layer, int32_t kennung, bool leihen,
                        CQPkListe* liste, const LinienTextur* textur, uint8_t farbe,
                        uint8_t fuellFarbe, uint8_t stil) {
    const bool mitPixeln = PixelFlag();
    const CQFarbEintrag* palette = GibPalette();
    return Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        return l.PLinie(mitPixeln, palette, kennung, leihen, liste, textur, farbe, fuellFarbe,
                        stil);
    });
}

bool CQZeichnen::Polygon(int32_t ebene, int32_t layer, int32_t kennung, bool leihen,
                         int32_t modus, CQPunktFolge* folge, uint8_t farbe, uint8_t fuellFarbe,
                         uint8_t stil) {
    const bool mitPixeln = PixelFlag();
    const CQFarbEintrag* palette = GibPalette();
    // Without leihen the caller gives folge away whatever the result is. Once the layer has been
    // called, PLinieListe is responsible for it; the flag marks that moment, because a false
    // result alone does not show whether the layer was reached.
    bool erreicht = false;
    const bool ergebnis = Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        erreicht = true;
        return l.PLinieListe(mitPixeln, palette, kennung, leihen, modus, folge, farbe,
                             fuellFarbe, stil);
    });
    // A sequence handed over to a manager without planes would be lost.
    if (!erreicht && !leihen)
        LoescheFolge(folge);
    return ergebnis;
}

bool CQZeichnen::Text(bool mitPixeln, int32_t ebene, int32_t layer, int32_t kennung,
                      const CQString& text, const CQString& anker, const CQPunkt& position,
                      uint8_t groesse, uint8_t farbe, uint8_t hgFarbe) {
    // Nothing to show: nothing kept, nothing counted, and no failure.
    if (text.GetLength() == 0) return true;
    const CQFarbEintrag* palette = GibPalette();
    return Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        return l.Text(mitPixeln, palette, kennung, text, anker, position, groesse, farbe, hgFarbe);
    });
}

bool CQZeichnen::TextStandard(int32_t ebene, int32_t layer, int32_t kennung, const CQString& text,
                              const CQString& anker, const CQPunkt& position, uint8_t groesse,
                              uint8_t farbe, uint8_t hgFarbe) {
    return Text(PixelFlag(), ebene, layer, kennung, text, anker, position, groesse, farbe,
                hgFarbe);
}

bool CQZeichnen::RechtEck(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& ecke1,
                          const CQPunkt& ecke2, uint8_t farbe, uint8_t fuellFarbe,
                          int32_t abstand, int32_t muster, uint8_t stil) {
    const bool mitPixeln = PixelFlag();
    const CQFarbEintrag* palette = GibPalette();
    return Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        return l.RechtEck(mitPixeln, palette, kennung, ecke1, ecke2, farbe, fuellFarbe, abstand,
                          muster, stil);
    });
}

bool CQZeichnen::BogenMitStil(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& mitte,
                              double radius, double von, double bis, uint8_t farbe,
                              uint8_t farbe2, uint8_t stil) {
    const bool mitPixeln = PixelFlag();
    const CQFarbEintrag* palette = GibPalette();
    return Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        return l.Bogen(mitPixeln, palette, kennung, mitte, radius, von, bis, farbe, farbe2, stil);
    });
}

// The request carries no colour: the layer uses a fixed outline colour and its own Farbe2 for the
// fill.
bool CQZeichnen::DreiEck(int32_t ebene, int32_t layer, int32_t kennung, const CQPunkt& ecke,
                         int32_t groesse, int32_t richtung) {
    const bool mitPixeln = PixelFlag();
    const CQFarbEintrag* palette = GibPalette();
    return Auftrag(*this, ebene, layer, [&](CQZnLayer& l) {
        return l.DreiEck(mitPixeln, palette, kennung, ecke, static_cast<double>(groesse),
                         static_cast<double>(richtung), 1);
    });
}

bool CQZeichnen::TextObjekt(int32_t ebene, int32_t layer, int32_t kennung, const CQString& text,
                            const CQString& anker, const CQPunkt& position, uint8_t groesse,
                            uint8_t farbe, uint8_t hgFarbe) {
    // With the flag fixed to true the layer does not take its shape form: a direct painter with a
    // collection uses the pixel font, otherwise an object is kept.
    return Text(true, ebene, layer, kennung, text, anker, position, groesse, farbe, hgFarbe);
}

uint32_t CQZeichnen::Sprite(int32_t ebene, int32_t layer, uint32_t nr, const CQString& texturName,
                            const sf::Texture* textur, const CQPunkt& position, double groesse,
                            double minGroesse, double winkel, uint8_t farbe) {
    // Sprites go past Auftrag and are not counted. The result is the sprite's number, or 0 when
    // there is no plane, no layer or no sprite manager.
    CQZnEbene* ziel = FindeEbene(ebene);
    if (!ziel)
        return 0;
    return ziel->Sprite(PixelFlag(), GibPalette(), Sprites, layer, nr, texturName, textur,
                        position, groesse, minGroesse, winkel, farbe);
}

uint32_t CQZeichnen::PixelSprite(int32_t ebene, int32_t layer, uint32_t nr, int32_t art,
                                 const CQPunkt& position, double groesse, double winkel,
                                 uint8_t farbe) {
    CQZnEbene* ziel = FindeEbene(ebene);
    if (!ziel)
        return 0;
    CQZnLayer* l = ziel->ZielLayer(layer);
    if (!l)
        return 0;
    return l->PixelSprite(PixelFlag(), GibPalette(), 0, Sprites, nr, art, position, groesse,
                          winkel, farbe);
}
