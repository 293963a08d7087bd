#pragma once
// The batches of one drawing layer, one of each kind, created on the first
// entry of their kind and drawn once per frame in a fixed order: filled
// shapes (all kinds in one triangle list), polylines, sprites, lines, pixels,
// and texts on top.

#include <cstdint>
#include <memory>

#include <SFML/Graphics/Color.hpp>

#include "base/CQPunkt.h"
#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlTexte.h"

namespace sf {
class RenderTarget;
}

class CQSprite;

class CQDrawSfmlDrawCollection {
public:
    CQDrawSfmlDrawCollection() = default;
    virtual ~CQDrawSfmlDrawCollection();
    CQDrawSfmlDrawCollection(const CQDrawSfmlDrawCollection&) = delete;
    CQDrawSfmlDrawCollection& operator=(const CQDrawSfmlDrawCollection&) = delete;

    // Ellipse batch: an axis-parallel ellipse around the centre. False when
    // no shape could be made.
    bool Ellipse(const sf::Color& rand, const sf::Color& fuellung, float rx, float ry,
                 const CQPkt& zentrum);
    // Lines batch: one segment A-B, solid (style 0) or dashed (rule A).
    bool Linie(const sf::Color& farbe, int32_t stil, const CQPkt& a, const CQPkt& b);
    // Polyline batch: a fill (neither no-fill marker nor line colour) becomes
    // two entries, the fill and then its outline in the line colour.
    bool PLinie(int32_t art, const sf::Color& linienFarbe, const sf::Color& fuellFarbe,
                int32_t stil, const LinienTextur* textur, CQPunktFolge* folge, bool uebernehmen);

    // Draws and empties every batch present; the sprite pass draws the
    // marked sprites of the plane and layer (-1 matches every plane or layer).
    // Without a target the batches are emptied undrawn.
    void Zeichne(sf::RenderTarget* ziel, int32_t ebene, int32_t layer);
    // Deletes every batch and forgets the sprite manager.
    void Leere();

    // The batch of a kind, created empty when absent.
    CQDrawSfmlConvex& HolConvex();
    CQDrawSfmlGSTriangle& HolGSTriangle();
    CQDrawSfmlRectangle& HolRectangle();
    CQDrawSfmlEllipse& HolEllipse();
    CQDrawSfmlCircle& HolCircle();
    CQDrawSfmlPolygon& HolPolygon();
    CQDrawSfmlPolyLines& HolPolyLines();
    CQDrawSfmlLines& HolLines();
    CQDrawSfmlPoints& HolPoints();
    CQDrawSfmlTexte& HolTexte();

    // The batch of a kind, or null while none was needed.
    CQDrawSfmlConvex* GibConvex() const { return Convex_.get(); }
    CQDrawSfmlGSTriangle* GibGSTriangle() const { return GSTriangle_.get(); }
    CQDrawSfmlRectangle* GibRectangle() const { return Rectangle_.get(); }
    CQDrawSfmlEllipse* GibEllipse() const { return Ellipse_.get(); }
    CQDrawSfmlCircle* GibCircle() const { return Circle_.get(); }
    CQDrawSfmlPolygon* GibPolygon() const { return Polygon_.get(); }
    CQDrawSfmlPolyLines* GibPolyLines() const { return PolyLines_.get(); }
    CQDrawSfmlLines* GibLines() const { return Lines_.get(); }
    CQDrawSfmlPoints* GibPoints() const { return Points_.get(); }
    CQDrawSfmlTexte* GibTexte() const { return Texte_.get(); }

    // The scene manager's sprite manager, not owned; set when the first
    // sprite is drawn through this collection.
    void SetzeSprites(CQSprite* sprites) { Sprites_ = sprites; }
    CQSprite* GibSprites() const { return Sprites_; }

private:
    // Declared in drawing order.
    std::unique_ptr<CQDrawSfmlConvex> Convex_;
    std::unique_ptr<CQDrawSfmlGSTriangle> GSTriangle_;
    std::unique_ptr<CQDrawSfmlRectangle> Rectangle_;
    std::unique_ptr<CQDrawSfmlEllipse> Ellipse_;
    std::unique_ptr<CQDrawSfmlCircle> Circle_;
    std::unique_ptr<CQDrawSfmlPolygon> Polygon_;
    CQDrawSfmlDreiecke FormDreiecke_;  // the shapes above, kept for the next frame's storage
    std::unique_ptr<CQDrawSfmlPolyLines> PolyLines_;
    CQSprite* Sprites_ = nullptr;  // not owned
    std::unique_ptr<CQDrawSfmlLines> Lines_;
    std::unique_ptr<CQDrawSfmlPoints> Points_;
    std::unique_ptr<CQDrawSfmlTexte> Texte_;
};
