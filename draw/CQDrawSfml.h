#pragma once
// Batches of one frame: vertex lists drawn with one SFML call (points, lines,
// polylines) and lists of ready SFML shapes that go out as one triangle
// list; the texts have a batch of their own (CQDrawSfmlTexte). The draw
// collection (CQDrawSfmlDrawCollection) owns one batch of each kind and
// empties them when it draws them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include "base/CQPunkt.h"
#include "base/CQString.h"

namespace sf {
class Drawable;
class RenderTarget;
class Texture;
}  // namespace sf


// The colour (3, 3, 3, 0), palette entry 3: no fill, no colour.
inline const sf::Color KeineFarbe(3, 3, 3, 0);
inline bool IstKeineFarbe(const sf::Color& farbe) { return farbe == KeineFarbe; }

// Texture of a filled polyline. The texture belongs to the sprite manager;
// the record only lends it for the frame in which it is drawn.
struct LinienTextur {
    LinienTextur();

    CQString sName;
    const sf::Texture* pTextur = nullptr;   // not owned
    std::optional<sf::IntRect> Rechteck;    // part of the texture stretched over the polyline
    CQPunkt Zentrum;                        // pivot of the rotation, window pixels
    double dWinkel = 0.0;                   // radians
};

// Pattern of a dash style: dash, gap and, for style 6, a second dash and gap
// (pixels). False for an unknown style and for style 0 (solid).
struct StrichMuster {
    double Laenge[4] = {0.0, 0.0, 0.0, 0.0};
    int Anzahl = 0;  // 2 or 4
    double Periode() const;
    double LetzteLuecke() const { return Laenge[Anzahl - 1]; }
};
bool GibStrichMuster(int32_t stil, StrichMuster& muster);

class CQDrawSfml {
public:
    CQDrawSfml() = default;
    virtual ~CQDrawSfml();
    CQDrawSfml(const CQDrawSfml&) = delete;
    CQDrawSfml& operator=(const CQDrawSfml&) = delete;

    // Draws the vertices with one call as the given primitive type (only with
    // a target), then empties them in any case.
    virtual void ZeichneUndLeere(sf::RenderTarget* ziel, sf::PrimitiveType typ);
    // Empties without drawing; the storage stays for the next frame.
    virtual void Leere();
    // Number of vertices.
    virtual std::size_t Anzahl() const { return Punkte_.size(); }

    // One vertex per point, at the pixel centre. True when a point was
    // given. With uebernehmen the points and the sequence are deleted.
    bool Punkte(const sf::Color& farbe, CQPunktFolge* folge, bool uebernehmen);
    // The dashes of the polyline through the points as vertex pairs for
    // sf::Lines (dash rule A: count from the length alone). True when dashes
    // were made; style 0 belongs to Punkte. With uebernehmen the points and
    // the sequence are deleted.
    bool StrichLinie(const sf::Color& farbe, int32_t stil, CQPunktFolge* folge, bool uebernehmen);

    // One segment A-B: solid (style 0, two vertices) or dashed as
    // StrichLinie, without a point sequence. False when nothing was added.
    bool Strecke(const sf::Color& farbe, int32_t stil, const CQPkt& a, const CQPkt& b);

    // For the painter's pixel routines.
    void HaengeAn(const sf::Vertex& punkt) { Punkte_.push_back(punkt); }
    const std::vector<sf::Vertex>& GibPunkte() const { return Punkte_; }

protected:
    std::vector<sf::Vertex> Punkte_;
};

// Single pixels, drawn as sf::Points.
class CQDrawSfmlPoints final : public CQDrawSfml {};

// Segments, two vertices each, drawn as sf::Lines.
class CQDrawSfmlLines final : public CQDrawSfml {};

// Polylines of the point-list kinds 0 to 8: filled or outlined, optionally
// textured, outlines optionally dashed (dash rule B: count from the length
// with the last gap). Every entry becomes a stored array with its own
// primitive type; dashes go into the base's vertices.
class CQDrawSfmlPolyLines final : public CQDrawSfml {
public:
    CQDrawSfmlPolyLines() = default;
    ~CQDrawSfmlPolyLines() override = default;

    // One entry: the fill when the fill colour is neither the no-fill marker
    // nor the line colour, else the outline (solid or dashed). False without
    // a list or for a kind above 8. With uebernehmen the points and the
    // sequence are deleted.
    bool PLinie(int32_t art, const sf::Color& linienFarbe, const sf::Color& fuellFarbe,
                int32_t stil, const LinienTextur* textur, CQPunktFolge* folge, bool uebernehmen);
    // The stored arrays in order (textured or plain), then the dashes; then
    // everything is emptied. Without a target nothing happens. The arrays
    // go out in runs of one kind (points, segments or triangles, and the
    // texture): strips, fans and quads as triangles and line strips as
    // segments, each cut as the driver cuts them, textured ones turned
    // here. An array joins an earlier run of its kind when it touches none
    // of the runs drawn after that one, so the picture stays as drawn in
    // order.
    void Zeichne(sf::RenderTarget* ziel);
    // Deletes the stored arrays, their records and the dashes.
    void Leere() override;

    std::size_t AnzahlFelder() const { return Felder_.size(); }
    std::size_t AnzahlPunkte() const { return FeldPunkte_.size(); }

    // Read access to a stored array (tests, diagnostics).
    sf::PrimitiveType GibFeldModus(std::size_t feld) const;
    std::vector<sf::Vertex> GibFeld(std::size_t feld) const;
    const LinienTextur* GibFeldTextur(std::size_t feld) const;

private:
    struct Eingang {
        double x = 0.0;
        double y = 0.0;
        double r = 0.0;  // radius, kind 8
    };
    struct Feld {
        std::size_t Anfang = 0;
        std::size_t Anzahl = 0;
        sf::PrimitiveType Modus = sf::LineStrip;
        int32_t Textur = -1;  // index into Texturen_, -1: none
    };

    void LeereFelder();
    // A run: its primitive, its texture and the box its arrays may touch.
    struct Lauf {
        sf::PrimitiveType Modus = sf::Points;
        const sf::Texture* Textur = nullptr;
        sf::FloatRect Rand;
    };
    // Puts the array into a run of its kind.
    void Sammle(const sf::Vertex* punkte, std::size_t anzahl, sf::PrimitiveType modus,
                const sf::Texture* textur);
    void SetzeArt(int32_t art, const sf::Color& linienFarbe, const sf::Color& fuellFarbe);
    void FormeUm(int32_t art);
    void NeuesFeld(const LinienTextur* textur, const sf::Color& farbe, const std::vector<Eingang>& liste);
    void Striche(const sf::Color& farbe, int32_t stil, const std::vector<Eingang>& liste);

    int32_t Modus_ = sf::LineStrip;  // primitive type of the next array
    int32_t Auslassen_ = -1;         // index left out of the next array and its dashes; -1 none
    bool FuellGang_ = false;         // the entry is drawn in its fill colour
    bool NichtUmformen_ = true;      // the point list is used as it is

    // All arrays of the frame lie in one vertex list, each a range of it, so
    // a frame allocates nothing once the lists have grown.
    std::vector<sf::Vertex> FeldPunkte_;
    std::vector<Feld> Felder_;
    std::vector<LinienTextur> Texturen_;
    std::size_t TexturenBelegt_ = 0;
    // The current entry's points (pixel positions, before the half pixel),
    // as given or reshaped.
    std::vector<Eingang> Eingang_;
    std::vector<Eingang> Umgeformt_;
    // The runs of the frame and their vertices, as triangles, segments or
    // points; the lists stay allocated for the next frame.
    std::vector<Lauf> Laeufe_;
    std::vector<std::vector<sf::Vertex>> LaufPunkte_;
};

// Shapes: a list of owned SFML drawables, drawn one by one. The
// drawn ones stay as spares that the next frame's requests fill again, so a
// steady frame makes no new shapes.
class CQDrawSfmlFormen : public CQDrawSfml {
public:
    ~CQDrawSfmlFormen() override;
    std::size_t AnzahlFormen() const { return Belegt_; }
    // Draws every drawable with the default render states and keeps it as a
    // spare; without a target they become spares undrawn.
    void ZeichneFormen(sf::RenderTarget* ziel);

protected:
    std::vector<std::unique_ptr<sf::Drawable>> Formen_;  // the first Belegt_ are in use
    std::size_t Belegt_ = 0;
};

template <class Form>
class CQDrawSfmlFormenVon : public CQDrawSfmlFormen {
public:
    // A null shape is not added; a spare in its place is deleted.
    void FuegeHinzu(std::unique_ptr<Form> form) {
        if (!form)
            return;
        if (Belegt_ < Formen_.size())
            Formen_[Belegt_] = std::move(form);
        else
            Formen_.push_back(std::move(form));
        ++Belegt_;
    }
    // The shape the next request fills: a spare as the last frame left it,
    // or a new default one. It is in the batch only after Belege().
    Form& Frei() {
        if (Belegt_ == Formen_.size())
            Formen_.push_back(std::make_unique<Form>());
        return static_cast<Form&>(*Formen_[Belegt_]);
    }
    void Belege() { ++Belegt_; }
    const Form* GibForm(std::size_t i) const {
        return i < Belegt_ ? static_cast<const Form*>(Formen_[i].get()) : nullptr;
    }
};

// The shapes of a collection as one strip drawn with one call as
// sf::TriangleStrip: each shape's fill and outline are parts of it, joined by
// repeating the last vertex of one part and the first of the next, so the
// triangles between them have no area and cover no pixel.
class CQDrawSfmlDreiecke final : public CQDrawSfml {
public:
    // Appends the fill and then the outline of the shape with the triangles
    // the shape draws itself (a fan around the centre of its point bounds,
    // an outline strip along the averaged edge normals), its transform
    // applied: 2n + 1 vertices for the fill of n points, 2n + 2 for the
    // outline, and 2 for each join. Fewer than three points give nothing; a
    // part in a colour of alpha 0 is left out, as blending it leaves every
    // pixel as it was.
    void HaengeAn(const sf::Shape& form);
    // HaengeAn for an untextured shape. A textured one cannot join the
    // strip: the triangles so far are drawn, then the shape by itself.
    void Sammle(sf::RenderTarget& ziel, const sf::Shape& form);
    void Zeichne(sf::RenderTarget* ziel) { ZeichneUndLeere(ziel, sf::TriangleStrip); }

private:
    // The join before a part that starts at erster, when the strip has
    // vertices already.
    void NeuerStreifen(const sf::Vector2f& erster);

    std::vector<sf::Vector2f> Ecken_;  // the current shape's points, untransformed
};

// Shapes that go to SFML in their collection's triangle list.
template <class Form>
class CQDrawSfmlFlaechenVon : public CQDrawSfmlFormenVon<Form> {
    static_assert(std::is_base_of<sf::Shape, Form>::value, "a shape batch holds shapes");

public:
    // Appends every shape in order and keeps the shapes as spares; without
    // a target they become spares undrawn.
    void SammleFormen(sf::RenderTarget* ziel, CQDrawSfmlDreiecke& dreiecke) {
        for (std::size_t i = 0; ziel && i < this->Belegt_; ++i)
            dreiecke.Sammle(*ziel, static_cast<const Form&>(*this->Formen_[i]));
        this->Belegt_ = 0;
    }
};

class CQDrawSfmlCircle final : public CQDrawSfmlFlaechenVon<sf::CircleShape> {};
class CQDrawSfmlEllipse final : public CQDrawSfmlFlaechenVon<sf::CircleShape> {};
class CQDrawSfmlConvex final : public CQDrawSfmlFlaechenVon<sf::ConvexShape> {};
class CQDrawSfmlPolygon final : public CQDrawSfmlFlaechenVon<sf::CircleShape> {};
class CQDrawSfmlRectangle final : public CQDrawSfmlFlaechenVon<sf::RectangleShape> {};
class CQDrawSfmlGSTriangle final : public CQDrawSfmlFlaechenVon<sf::CircleShape> {};

// Shape makers. Each sets the shape, as a new one would be, to the outline
// colour, an outline thickness of -1 (one pixel inside) and the fill colour;
// false (the shape untouched) where the New... maker gives null. The New...
// makers give a new shape, or null.
bool SetzeKreis(sf::CircleShape& kreis, const sf::Color& rand, const sf::Color& fuellung,
                float radius, const CQPkt& zentrum);
std::unique_ptr<sf::CircleShape> NeuerKreis(const sf::Color& rand, const sf::Color& fuellung,
                                            float radius, const CQPkt& zentrum);
// The points are taken in order; with uebernehmen they and the sequence are
// deleted. Null without points.
bool SetzeKonvexForm(sf::ConvexShape& form, const sf::Color& rand, const sf::Color& fuellung,
                     CQPunktFolge* folge, bool uebernehmen);
std::unique_ptr<sf::ConvexShape> NeueKonvexForm(const sf::Color& rand, const sf::Color& fuellung,
                                                CQPunktFolge* folge, bool uebernehmen);
// n corners around the centre, the first at winkel - pi/2 (radians).
bool SetzeVielEck(sf::CircleShape& form, const sf::Color& rand, const sf::Color& fuellung,
                  const CQPkt& zentrum, float radius, int32_t ecken, double winkel);
std::unique_ptr<sf::CircleShape> NeuesVielEck(const sf::Color& rand, const sf::Color& fuellung,
                                              const CQPkt& zentrum, float radius, int32_t ecken,
                                              double winkel);
bool SetzeRechtEck(sf::RectangleShape& form, const sf::Color& rand, const sf::Color& fuellung,
                   const CQPkt& ecke1, const CQPkt& ecke2);
std::unique_ptr<sf::RectangleShape> NeuesRechtEck(const sf::Color& rand, const sf::Color& fuellung,
                                                  const CQPkt& ecke1, const CQPkt& ecke2);
// Equilateral triangle of height hoehe with its first corner on the tip,
// pointing back along the direction winkel (radians).
bool SetzeGSDreiEck(sf::CircleShape& form, const sf::Color& rand, const sf::Color& fuellung,
                    const CQPkt& spitze, float hoehe, float winkel);
std::unique_ptr<sf::CircleShape> NeuesGSDreiEck(const sf::Color& rand, const sf::Color& fuellung,
                                                const CQPkt& spitze, float hoehe, float winkel);
// Axis-parallel ellipse with the half axes rx and ry around the centre.
bool SetzeEllipse(sf::CircleShape& form, const sf::Color& rand, const sf::Color& fuellung,
                  float rx, float ry, const CQPkt& zentrum);
std::unique_ptr<sf::CircleShape> NeueEllipse(const sf::Color& rand, const sf::Color& fuellung,
                                             float rx, float ry, const CQPkt& zentrum);
