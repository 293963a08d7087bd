/*
 * Requests made during a frame are sorted into batches by kind, and Zeichne later sends the
 * batches to SFML. Within most batches the order of requests counts, but between kinds only the
 * order in Zeichne does: a line requested before an ellipse still ends up above it. Batches come
 * into being through Hol, survive Zeichne with their storage, and go away only in Leere.
 */
#include "draw/CQDrawSfmlDrawCollection.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include "draw/CQSpriteVrw.h"

namespace {

// The batch lives on the heap, so the returned reference stays good across frames until Leere
// deletes the batch.
template <class Batch>
Batch& Hol(std::unique_ptr<Batch>& platz) {
    if (!platz)
        platz = std::make_unique<Batch>();
    return *platz;
}

template <class Batch>
void Loesche(std::unique_ptr<Batch>& platz) {
    if (platz) {
        platz->Leere();
        platz.reset();
    }
}

}  // namespace

CQDrawSfmlDrawCollection::~CQDrawSfmlDrawCollection() { Leere(); }

CQDrawSfmlConvex& CQDrawSfmlDrawCollection::HolConvex() { return Hol(Convex_); }
CQDrawSfmlGSTriangle& CQDrawSfmlDrawCollection::HolGSTriangle() { return Hol(GSTriangle_); }
CQDrawSfmlRectangle& CQDrawSfmlDrawCollection::HolRectangle() { return Hol(Rectangle_); }
CQDrawSfmlEllipse& CQDrawSfmlDrawCollection::HolEllipse() { return Hol(Ellipse_); }
CQDrawSfmlCircle& CQDrawSfmlDrawCollection::HolCircle() { return Hol(Circle_); }
CQDrawSfmlPolygon& CQDrawSfmlDrawCollection::HolPolygon() { return Hol(Polygon_); }
CQDrawSfmlPolyLines& CQDrawSfmlDrawCollection::HolPolyLines() { return Hol(PolyLines_); }
CQDrawSfmlLines& CQDrawSfmlDrawCollection::HolLines() { return Hol(Lines_); }
CQDrawSfmlPoints& CQDrawSfmlDrawCollection::HolPoints() { return Hol(Points_); }
CQDrawSfmlTexte& CQDrawSfmlDrawCollection::HolTexte() { return Hol(Texte_); }

bool CQDrawSfmlDrawCollection::Ellipse(const sf::Color& rand, const sf::Color& fuellung, float rx,
                                       float ry, const CQPkt& zentrum) {
    // Frei lends the shape just past the used count and Belege counts it in. When the setter
    // refuses, the count stays put, so nothing is drawn and the next request gets the same shape.
    CQDrawSfmlEllipse& batch = HolEllipse();
    if (!SetzeEllipse(batch.Frei(), rand, fuellung, rx, ry, zentrum))
        return false;
    batch.Belege();
    return true;
}

bool CQDrawSfmlDrawCollection::Linie(const sf::Color& farbe, int32_t stil, const CQPkt& a,
                                     const CQPkt& b) {
    // The same as Punkte or StrichLinie of a two-point sequence, without
    // allocating one for every line of every frame.
    return HolLines().Strecke(farbe, stil, a, b);
}

bool CQDrawSfmlDrawCollection::PLinie(int32_t art, const sf::Color& linienFarbe,
                                      const sf::Color& fuellFarbe, int32_t stil,
                                      const LinienTextur* textur, CQPunktFolge* folge,
                                      bool uebernehmen) {
    CQDrawSfmlPolyLines& batch = HolPolyLines();
    if (!IstKeineFarbe(fuellFarbe) && fuellFarbe != linienFarbe) {
        // The fill must not take over the points, because the outline pass still reads them; only
        // the second call passes uebernehmen on.
        const bool fuellung =
            batch.PLinie(art, linienFarbe, fuellFarbe, stil, textur, folge, false);
        // KeineFarbe as fill colour makes the batch choose the outline. Both calls run before the
        // results are joined, so a fill that gives false does not suppress the outline.
        const bool rand =
            batch.PLinie(art, linienFarbe, KeineFarbe, stil, nullptr, folge, uebernehmen);
        return fuellung || rand;
    }
    return batch.PLinie(art, linienFarbe, fuellFarbe, stil, textur, folge, uebernehmen);
}

void CQDrawSfmlDrawCollection::Zeichne(sf::RenderTarget* ziel, int32_t ebene, int32_t layer) {
    // The shapes of every kind, in their order, as one triangle list.
    if (Convex_)
        Convex_->SammleFormen(ziel, FormDreiecke_);
    if (GSTriangle_)
        GSTriangle_->SammleFormen(ziel, FormDreiecke_);
    if (Rectangle_)
        Rectangle_->SammleFormen(ziel, FormDreiecke_);
    if (Ellipse_)
        Ellipse_->SammleFormen(ziel, FormDreiecke_);
    if (Circle_)
        Circle_->SammleFormen(ziel, FormDreiecke_);
    if (Polygon_)
        Polygon_->SammleFormen(ziel, FormDreiecke_);
    FormDreiecke_.Zeichne(ziel);
    if (PolyLines_) {
        // Zeichne of this batch does nothing without a target, so its entries would pile up into
        // the next frame if Leere did not drop them here.
        if (ziel)
            PolyLines_->Zeichne(ziel);
        else
            PolyLines_->Leere();
    }
    if (Sprites_ && ziel)
        Sprites_->ZeichneSprites(*ziel, ebene, layer);
    if (Lines_)
        Lines_->ZeichneUndLeere(ziel, sf::Lines);
    if (Points_)
        Points_->ZeichneUndLeere(ziel, sf::Points);
    if (Texte_)
        Texte_->Zeichne(ziel);
}

void CQDrawSfmlDrawCollection::Leere() {
    Loesche(Convex_);
    Loesche(GSTriangle_);
    Loesche(Rectangle_);
    Loesche(Ellipse_);
    Loesche(Circle_);
    Loesche(Polygon_);
    FormDreiecke_.Leere();
    Loesche(PolyLines_);
    // A sprite pass after this needs SetzeSprites again.
    Sprites_ = nullptr;
    Loesche(Lines_);
    Loesche(Points_);
    Loesche(Texte_);
}
