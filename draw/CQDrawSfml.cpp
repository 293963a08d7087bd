/*
 * Collects lines, dashes, points and shapes during a frame and turns them into as few SFML draw
 * calls as their order allows. PLinie is the way in for polylines: SetzeArt picks mode and flags,
 * FormeUm rebuilds the points where needed, and the result becomes a field or dashes. Zeichne
 * later textures the fields, merges them into runs through Sammle, draws these and empties
 * everything. Shapes take another path: the Setze functions fill new or reused SFML shapes, which
 * are drawn one by one or turned by HaengeAn into pieces of one long triangle strip.
 */
#include "draw/CQDrawSfml.h"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "base/Geometrie.h"
#include "base/Konstanten.h"

namespace {
constexpr double kGrad = 180.0 / kPi;

// A segment longer than this many dash periods is cut there: the longest
// window diagonal holds a few hundred, so only broken coordinates reach it,
// and they must not make millions of vertices.
constexpr double kMaxPerioden = 65536.0;

// Most corners of a regular polygon; more is no polygon but a broken argument.
constexpr int32_t kMaxEcken = 10000;

// Adding 0.5 moves a whole-numbered coordinate to the middle of its pixel, so (10, 20) becomes
// (10.5, 20.5). Texturiere shifts its turning centre by the same amount; the dashes of
// StricheStrecke are placed without the shift.
sf::Vertex PixelVertex(double x, double y, const sf::Color& farbe) {
    return sf::Vertex(sf::Vector2f(static_cast<float>(x + 0.5), static_cast<float>(y + 0.5)), farbe);
}

// The dashes of one segment P -> Q. Rule A takes the count from the length,
// rule B from the length with the last gap.
void StricheStrecke(std::vector<sf::Vertex>& ziel, const sf::Color& farbe,
                    const StrichMuster& muster, double px, double py, double qx, double qy,
                    bool regelB) {
    const double dx = qx - px;
    const double dy = qy - py;
    const double laenge = std::sqrt(dx * dx + dy * dy);
    // The clamp below would let a NaN through into the integer count, so broken coordinates have
    // to leave here.
    if (!std::isfinite(laenge))
        return;
    double winkel = std::atan2(dy, dx);
    if (winkel < 0.0)
        winkel += 2.0 * kPi;
    const double periode = muster.Periode();
    const double letzte = muster.LetzteLuecke();
    // Example with style 2 (stroke 2, gap 3, period 5) and a length of 12: rule A gives floor(12 /
    // 5) = 2 periods, rule B floor((12 + 3) / 5) = 3, because the gap behind the last stroke need
    // not fit on the segment.
    double anzahl = std::floor((regelB ? laenge + letzte : laenge) / periode);
    // The lower bound gives even a segment shorter than one period a full set of strokes. The
    // margin can then be negative, and the strokes start at P.
    anzahl = std::clamp(anzahl, 1.0, kMaxPerioden);
    // Half of what the strokes leave free, so that they sit centred. In the example rule A gets
    // (12 + 3 - 10) / 2 = 2.5 and strokes from 2.5 to 4.5 and 7.5 to 9.5; rule B gets 0 and
    // strokes from 0 to 2, 5 to 7 and 10 to 12.
    const double rand = (laenge + letzte - anzahl * periode) / 2.0;

    CQPkt p(px, py);
    if (rand > 0.0)
        VerschiebePolar(p, winkel, rand);
    const int n = ZuGanz<int>(anzahl);
    for (int k = 0; k < n; ++k) {
        // Even entries are strokes, odd ones the gaps behind them. Each stroke adds exactly two
        // vertices, so the target must be drawn as sf::Lines.
        for (int i = 0; i < muster.Anzahl; i += 2) {
            ziel.emplace_back(sf::Vector2f(static_cast<float>(p.x), static_cast<float>(p.y)), farbe);
            VerschiebePolar(p, winkel, muster.Laenge[i]);
            ziel.emplace_back(sf::Vector2f(static_cast<float>(p.x), static_cast<float>(p.y)), farbe);
            VerschiebePolar(p, winkel, muster.Laenge[i + 1]);
        }
    }
}

}  // namespace

LinienTextur::LinienTextur() = default;

double StrichMuster::Periode() const {
    double summe = 0.0;
    for (int i = 0; i < Anzahl; ++i)
        summe += Laenge[i];
    return summe;
}

// The lengths alternate between stroke and gap: style 6 is stroke 8, gap 2, stroke 3, gap 2, a
// period of 15. Style 0 is not in the table, so callers must handle solid lines before they ask;
// for an unknown style muster stays unchanged.
bool GibStrichMuster(int32_t stil, StrichMuster& muster) {
    struct Eintrag {
        int32_t stil;
        int anzahl;
        double laenge[4];
    };
    static const Eintrag tabelle[] = {
        {1, 2, {1, 3, 0, 0}},   {2, 2, {2, 3, 0, 0}},   {3, 2, {3, 7, 0, 0}},
        {4, 2, {4, 6, 0, 0}},   {5, 2, {5, 11, 0, 0}},  {6, 4, {8, 2, 3, 2}},
        {8, 2, {8, 12, 0, 0}},  {16, 2, {16, 22, 0, 0}}, {32, 2, {32, 40, 0, 0}},
    };
    for (const Eintrag& e : tabelle) {
        if (e.stil == stil) {
            muster.Anzahl = e.anzahl;
            std::copy(e.laenge, e.laenge + 4, muster.Laenge);
            return true;
        }
    }
    return false;
}

// --- CQDrawSfml ---------------------------------------------------------

CQDrawSfml::~CQDrawSfml() = default;

// The points are dropped even without a target, so that they cannot show up in a later frame. The
// type has to suit what was collected: dashes come as vertex pairs, the output of Punkte as single
// vertices.
void CQDrawSfml::ZeichneUndLeere(sf::RenderTarget* ziel, sf::PrimitiveType typ) {
    if (ziel && !Punkte_.empty())
        ziel->draw(Punkte_.data(), Punkte_.size(), typ, sf::RenderStates::Default);
    Punkte_.clear();
}

void CQDrawSfml::Leere() { Punkte_.clear(); }

bool CQDrawSfml::Punkte(const sf::Color& farbe, CQPunktFolge* folge, bool uebernehmen) {
    bool gemacht = false;
    if (folge) {
        for (const CQPunkt* p : *folge) {
            if (!p)
                continue;
            Punkte_.push_back(PixelVertex(p->x, p->y, farbe));
            gemacht = true;
        }
    }
    // The sequence may go only now, after its points were copied into vertices. A sequence handed
    // over is released even if it added nothing.
    if (uebernehmen)
        LoescheFolge(folge);
    return gemacht;
}

// Each segment is dashed on its own with rule A, so the pattern starts anew at every corner. Null
// entries are bridged: p0, null, p2 gives one segment from p0 to p2. Style 0 draws nothing here,
// unlike in Strecke.
bool CQDrawSfml::StrichLinie(const sf::Color& farbe, int32_t stil, CQPunktFolge* folge,
                             bool uebernehmen) {
    const std::size_t vorher = Punkte_.size();
    StrichMuster muster;
    if (folge && GibStrichMuster(stil, muster)) {
        const CQPunkt* vorgaenger = nullptr;
        for (const CQPunkt* p : *folge) {
            if (!p)
                continue;
            if (vorgaenger)
                StricheStrecke(Punkte_, farbe, muster, vorgaenger->x, vorgaenger->y, p->x, p->y,
                               false);
            vorgaenger = p;
        }
    }
    if (uebernehmen)
        LoescheFolge(folge);
    // Compared by size, since a known style alone does not prove that anything was added: a single
    // point or a segment of infinite length adds no vertex.
    return Punkte_.size() > vorher;
}

bool CQDrawSfml::Strecke(const sf::Color& farbe, int32_t stil, const CQPkt& a, const CQPkt& b) {
    // A solid segment is stored as one vertex pair, the same layout the dashes have, so both can
    // share Punkte_ and one draw as lines.
    if (stil == 0) {
        Punkte_.push_back(PixelVertex(a.x, a.y, farbe));
        Punkte_.push_back(PixelVertex(b.x, b.y, farbe));
        return true;
    }
    StrichMuster muster;
    if (!GibStrichMuster(stil, muster))
        return false;
    const std::size_t vorher = Punkte_.size();
    StricheStrecke(Punkte_, farbe, muster, a.x, a.y, b.x, b.y, false);
    return Punkte_.size() > vorher;
}

// --- CQDrawSfmlPolyLines ------------------------------------------------

void CQDrawSfmlPolyLines::SetzeArt(int32_t art, const sf::Color& linienFarbe,
                                   const sf::Color& fuellFarbe) {
    // Both flags are set afresh on each call, because the members still hold the values of the
    // previous polyline. An Auslassen_ of -1 matches no index, and NichtUmformen_ means that the
    // input points can go into the field as they are.
    Auslassen_ = -1;
    NichtUmformen_ = true;
    // Tells whether the area gets a colour of its own. With equal colours it is false although the
    // mode is a filled one; PLinie then draws the same area in the line colour.
    FuellGang_ = !IstKeineFarbe(fuellFarbe) && fuellFarbe != linienFarbe;
    const bool gefuellt = !IstKeineFarbe(fuellFarbe);
    switch (art) {
    case 0:
        Modus_ = sf::LineStrip;
        break;
    case 1:
        Modus_ = gefuellt ? sf::TriangleFan : sf::LineStrip;
        // The first point of a fan is its hub. Without a fill only the rim is drawn, so the hub is
        // left out of the line strip.
        if (!gefuellt)
            Auslassen_ = 0;
        break;
    case 2:
        Modus_ = gefuellt ? sf::TriangleStrip : sf::LineStrip;
        // A filled strip can use the points in their given order; an outline in that order would
        // zigzag through the inside, so FormeUm has to sort them.
        NichtUmformen_ = gefuellt;
        break;
    case 3:
        Modus_ = gefuellt ? sf::Triangles : sf::Lines;
        NichtUmformen_ = gefuellt;
        break;
    case 4:
        Modus_ = gefuellt ? sf::Quads : sf::Lines;
        // The input holds two opposite corners for each rectangle, so filled or not, the missing
        // corners must be built first.
        NichtUmformen_ = false;
        break;
    case 5:
        Modus_ = gefuellt ? sf::Quads : sf::Lines;
        NichtUmformen_ = gefuellt;
        break;
    case 6:
        Modus_ = sf::Lines;
        NichtUmformen_ = false;
        break;
    case 7:
        Modus_ = sf::Lines;
        break;
    case 8:
        // Only provisional: FormeUm chooses the final mode from the first point's radius.
        Modus_ = sf::Points;
        NichtUmformen_ = false;
        break;
    default:
        break;
    }
}

// Reads Eingang_ and writes Umgeformt_. SetzeArt must have run before, because art 4 looks at
// Modus_ to choose between areas and edges. Art 8 changes Modus_ itself, so the field may be made
// only after this call. Left-over points that complete no figure are dropped in arts 3, 4 and 5.
void CQDrawSfmlPolyLines::FormeUm(int32_t art) {
    const std::vector<Eingang>& e = Eingang_;
    std::vector<Eingang>& u = Umgeformt_;
    u.clear();
    const std::size_t n = e.size();
    switch (art) {
    case 2:
        // Outline of the strip: p0, the odd points upwards, the even points
        // downwards back to p0. An odd count ends on an even point, so the
        // way back starts there.
        if (n == 0)
            break;
        u.push_back(e[0]);
        for (std::size_t i = 1; i < n; i += 2)
            u.push_back(e[i]);
        // Five points give the order 0, 1, 3, 4, 2, 0 and four give 0, 1, 3, 2, 0. The index is
        // unsigned, so the loop must leave at 0 before the subtraction would wrap round.
        for (std::size_t i = (n % 2 == 0) ? n - 2 : n - 1;; i -= 2) {
            u.push_back(e[i]);
            if (i < 2)
                break;
        }
        break;
    case 3:
        for (std::size_t i = 0; i + 2 < n; i += 3) {
            u.insert(u.end(), {e[i], e[i + 1], e[i + 1], e[i + 2], e[i + 2], e[i]});
        }
        break;
    case 4:
        // The pair (0, 0) and (4, 2) becomes the corners (0, 0), (0, 2), (4, 2), (4, 0): four
        // vertices as a quad, or eight as its four edges.
        for (std::size_t i = 0; i + 1 < n; i += 2) {
            const double x1 = e[i].x, y1 = e[i].y, x2 = e[i + 1].x, y2 = e[i + 1].y;
            const Eingang a{x1, y1, 0.0}, b{x1, y2, 0.0}, c{x2, y2, 0.0}, d{x2, y1, 0.0};
            if (Modus_ == sf::Quads)
                u.insert(u.end(), {a, b, c, d});
            else
                u.insert(u.end(), {a, b, b, c, c, d, d, a});
        }
        break;
    case 5:
        for (std::size_t i = 0; i + 3 < n; i += 4) {
            u.insert(u.end(),
                     {e[i], e[i + 1], e[i + 1], e[i + 2], e[i + 2], e[i + 3], e[i + 3], e[i]});
        }
        break;
    case 6:
        // Rays from the first point to each other one: four points make three lines, a single
        // point makes none.
        for (std::size_t i = 1; i < n; ++i) {
            u.push_back(e[0]);
            u.push_back(e[i]);
        }
        break;
    case 8: {
        if (n == 0)
            break;
        // The first radius decides for the whole list: nearly 0 keeps plain points, positive draws
        // outlined diamonds, negative filled ones. The size of each diamond still comes from its
        // own point.
        const double r0 = e[0].r;
        if (std::fabs(r0) < 1e-6) {
            Modus_ = sf::Points;
            u = e;
            break;
        }
        Modus_ = r0 > 0.0 ? sf::Lines : sf::Quads;
        for (const Eingang& p : e) {
            Eingang ecke[4];
            for (int k = 0; k < 4; ++k) {
                // The corners lie a quarter turn apart at the distance of the radius: a point (10,
                // 10) with radius 3 gets (13, 10), (10, 13), (7, 10) and (10, 7).
                CQPkt q(p.x, p.y);
                VerschiebePolar(q, k * kPi / 2.0, p.r);
                ecke[k] = Eingang{q.x, q.y, 0.0};
            }
            if (Modus_ == sf::Quads)
                u.insert(u.end(), {ecke[0], ecke[1], ecke[2], ecke[3]});
            else
                u.insert(u.end(),
                         {ecke[0], ecke[1], ecke[1], ecke[2], ecke[2], ecke[3], ecke[3], ecke[0]});
        }
        break;
    }
    default:
        u = e;
        break;
    }
}

// Appends one vertex array to the shared FeldPunkte_. The field notes its start and count instead
// of a pointer, since the vector may move its storage when it grows. A field can end up with no
// vertices; Zeichne passes over it.
void CQDrawSfmlPolyLines::NeuesFeld(const LinienTextur* textur, const sf::Color& farbe,
                                    const std::vector<Eingang>& liste) {
    Feld feld;
    feld.Anfang = FeldPunkte_.size();
    feld.Modus = static_cast<sf::PrimitiveType>(Modus_);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (static_cast<int64_t>(i) == Auslassen_)
            continue;
        FeldPunkte_.push_back(PixelVertex(liste[i].x, liste[i].y, farbe));
    }
    feld.Anzahl = FeldPunkte_.size() - feld.Anfang;
    // The record is copied, so the caller may change its own afterwards, but the texture it points
    // to must live until Zeichne or Leere has run.
    if (textur) {
        // Records are reused from frame to frame.
        if (TexturenBelegt_ < Texturen_.size())
            Texturen_[TexturenBelegt_] = *textur;
        else
            Texturen_.push_back(*textur);
        feld.Textur = static_cast<int32_t>(TexturenBelegt_++);
    }
    Felder_.push_back(feld);
}

// Dashes with rule B, so that strokes reach to both ends as far as the pattern fits. Only line
// strips and separate lines can be dashed; in the other modes, and for a style not in the table,
// nothing is added.
void CQDrawSfmlPolyLines::Striche(const sf::Color& farbe, int32_t stil,
                                  const std::vector<Eingang>& liste) {
    StrichMuster muster;
    if (!GibStrichMuster(stil, muster))
        return;
    if (Modus_ == sf::LineStrip) {
        for (std::size_t i = 0; i + 1 < liste.size(); ++i) {
            // For an unfilled fan this skips the segment from the hub to the first rim point,
            // matching the point that NeuesFeld leaves out.
            if (static_cast<int64_t>(i) == Auslassen_)
                continue;
            StricheStrecke(Punkte_, farbe, muster, liste[i].x, liste[i].y, liste[i + 1].x,
                           liste[i + 1].y, true);
        }
    } else if (Modus_ == sf::Lines) {
        for (std::size_t i = 0; i + 1 < liste.size(); i += 2)
            StricheStrecke(Punkte_, farbe, muster, liste[i].x, liste[i].y, liste[i + 1].x,
                           liste[i + 1].y, true);
    }
}

bool CQDrawSfmlPolyLines::PLinie(int32_t art, const sf::Color& linienFarbe,
                                 const sf::Color& fuellFarbe, int32_t stil,
                                 const LinienTextur* textur, CQPunktFolge* folge,
                                 bool uebernehmen) {
    if (!folge)
        return false;
    if (art < 0 || art > 8) {
        // Handed over all the same: not deleting it would lose it.
        if (uebernehmen)
            LoescheFolge(folge);
        return false;
    }
    SetzeArt(art, linienFarbe, fuellFarbe);

    // The points are copied first, so the sequence can be released before the reshaping and
    // nothing later depends on it.
    Eingang_.clear();
    for (const CQPunkt* p : *folge) {
        if (p)
            Eingang_.push_back(Eingang{p->x, p->y, p->dRadius});
    }
    if (uebernehmen)
        LoescheFolge(folge);

    const std::vector<Eingang>* liste = &Eingang_;
    if (!NichtUmformen_) {
        FormeUm(art);
        liste = &Umgeformt_;
    }

    // One call gives either a field or dashes, never both. A fill colour of its own wins and the
    // line colour and style go unused; a fill equal to the line colour gives a solid area; without
    // a fill, style 0 gives solid lines and another style dashes. The result is true even if the
    // points were too few to draw.
    if (FuellGang_)
        NeuesFeld(textur, fuellFarbe, *liste);
    else if (stil == 0 || linienFarbe == fuellFarbe)
        NeuesFeld(textur, linienFarbe, *liste);
    else
        Striche(linienFarbe, stil, *liste);
    return true;
}

namespace {

// The primitive a run of arrays of the type is drawn as.
sf::PrimitiveType SammelModus(sf::PrimitiveType modus) {
    // Strips and fans cannot be chained without joining their ends. As separate lines or
    // triangles, arrays from different fields can share one draw call.
    switch (modus) {
    case sf::Points:
        return sf::Points;
    case sf::Lines:
    case sf::LineStrip:
        return sf::Lines;
    default:
        return sf::Triangles;
    }
}

// Pixels around its vertices that a drawn array may touch: the line's
// width and the antialiasing samples, with room to spare.
constexpr float kRandPixel = 2.0f;

// Runs an array looks back over for one of its kind.
constexpr std::size_t kRueckblick = 8;

// The box of the vertices' positions; at least one vertex.
sf::FloatRect Kasten(const sf::Vertex* p, std::size_t n) {
    float minX = p[0].position.x, maxX = minX;
    float minY = p[0].position.y, maxY = minY;
    for (std::size_t i = 1; i < n; ++i) {
        minX = std::min(minX, p[i].position.x);
        maxX = std::max(maxX, p[i].position.x);
        minY = std::min(minY, p[i].position.y);
        maxY = std::max(maxY, p[i].position.y);
    }
    return sf::FloatRect(minX, minY, maxX - minX, maxY - minY);
}

sf::FloatRect Umgebung(const sf::Vertex* p, std::size_t n) {
    const sf::FloatRect k = Kasten(p, n);
    return sf::FloatRect(k.left - kRandPixel, k.top - kRandPixel, k.width + 2 * kRandPixel,
                         k.height + 2 * kRandPixel);
}

// Touching boxes count as overlapping.
bool Beruehren(const sf::FloatRect& a, const sf::FloatRect& b) {
    return a.left <= b.left + b.width && b.left <= a.left + a.width && a.top <= b.top + b.height &&
           b.top <= a.top + a.height;
}

sf::FloatRect Vereint(const sf::FloatRect& a, const sf::FloatRect& b) {
    const float links = std::min(a.left, b.left), oben = std::min(a.top, b.top);
    const float rechts = std::max(a.left + a.width, b.left + b.width);
    const float unten = std::max(a.top + a.height, b.top + b.height);
    return sf::FloatRect(links, oben, rechts - links, unten - oben);
}

// The array as plain primitives of its run. Incomplete primitives at the
// end are left out, as the driver leaves them; the corner order of each
// triangle is the driver's.
void AlsGrundformen(std::vector<sf::Vertex>& s, const sf::Vertex* p, std::size_t n, sf::PrimitiveType modus) {
    switch (modus) {
    case sf::Points:
        s.insert(s.end(), p, p + n);
        break;
    case sf::Lines:
        s.insert(s.end(), p, p + n - n % 2);
        break;
    case sf::LineStrip:
        for (std::size_t i = 0; i + 1 < n; ++i)
            s.insert(s.end(), {p[i], p[i + 1]});
        break;
    case sf::Triangles:
        s.insert(s.end(), p, p + n - n % 3);
        break;
    case sf::TriangleFan:
        // Four points become the triangles 0, 1, 2 and 0, 2, 3; the hub is repeated in each.
        for (std::size_t i = 1; i + 1 < n; ++i)
            s.insert(s.end(), {p[0], p[i], p[i + 1]});
        break;
    case sf::TriangleStrip:
        // Every second triangle turned back, so all keep one winding.
        for (std::size_t i = 0; i + 2 < n; ++i) {
            if (i % 2 == 0)
                s.insert(s.end(), {p[i], p[i + 1], p[i + 2]});
            else
                s.insert(s.end(), {p[i + 1], p[i], p[i + 2]});
        }
        break;
    case sf::Quads:
        for (std::size_t i = 0; i + 3 < n; i += 4)
            s.insert(s.end(), {p[i], p[i + 1], p[i + 2], p[i], p[i + 2], p[i + 3]});
        break;
    }
}

// The texture's rectangle stretched over the box of the vertices, which
// are then turned about the record's centre.
void Texturiere(sf::Vertex* punkte, std::size_t anzahl, const LinienTextur& t) {
    // The box must be taken before any vertex moves, since the loop overwrites the positions. For
    // the same reason a field may be textured only once; Zeichne empties the fields after drawing.
    const sf::FloatRect kasten = Kasten(punkte, anzahl);
    const float minX = kasten.left, minY = kasten.top;
    const sf::IntRect& r = *t.Rechteck;
    // A box without width or height maps to the rectangle's edge instead
    // of dividing by zero.
    const float breite = kasten.width;
    const float hoehe = kasten.height;
    sf::Transform drehung;
    drehung.rotate(static_cast<float>(t.dWinkel * kGrad), static_cast<float>(t.Zentrum.x + 0.5),
                   static_cast<float>(t.Zentrum.y + 0.5));
    for (std::size_t i = 0; i < anzahl; ++i) {
        // Texture coordinates are pixels of the texture. In a box 20 wide, a vertex 5 from the
        // left edge has fx 0.25; with a rectangle starting at 100 and 40 wide it reads at 110.
        const float fx = breite > 0.0f ? (punkte[i].position.x - minX) / breite : 0.0f;
        const float fy = hoehe > 0.0f ? (punkte[i].position.y - minY) / hoehe : 0.0f;
        punkte[i].texCoords = sf::Vector2f(static_cast<float>(r.left) + r.width * fx,
                                           static_cast<float>(r.top) + r.height * fy);
        punkte[i].position = drehung.transformPoint(punkte[i].position);
    }
}

}  // namespace

// Adds an array to an earlier run of the same primitive and texture, or opens a new one. Joining
// means being drawn earlier than the runs in between, which is allowed only while the array
// touches none of them. New triangles after a run of triangles and a run of lines, for instance,
// join the first run if they keep clear of the lines.
void CQDrawSfmlPolyLines::Sammle(const sf::Vertex* punkte, std::size_t anzahl, sf::PrimitiveType modus,
                                 const sf::Texture* textur) {
    const sf::PrimitiveType art = SammelModus(modus);
    const sf::FloatRect rand = Umgebung(punkte, anzahl);
    // The size stands for "no run found". With 12 runs the search looks at 11 down to 4, the last
    // eight.
    std::size_t lauf = Laeufe_.size();
    for (std::size_t k = Laeufe_.size(); k-- > 0 && Laeufe_.size() - k <= kRueckblick;) {
        if (Laeufe_[k].Modus == art && Laeufe_[k].Textur == textur) {
            lauf = k;
            break;
        }
        // Drawn before that run, the array would go under this one.
        if (Beruehren(Laeufe_[k].Rand, rand))
            break;
    }
    if (lauf == Laeufe_.size()) {
        Laeufe_.push_back(Lauf{art, textur, rand});
        // LaufPunkte_ is not shortened between frames, so that its buffers are reused. An entry
        // may therefore hold vertices of an earlier frame and is cleared when its run opens.
        if (LaufPunkte_.size() < Laeufe_.size())
            LaufPunkte_.emplace_back();
        LaufPunkte_[lauf].clear();
    } else {
        // The box has to grow with the run, or later arrays would be tested against a part of it
        // only. It may also cover empty space between arrays, which at worst costs an extra run.
        Laeufe_[lauf].Rand = Vereint(Laeufe_[lauf].Rand, rand);
    }
    AlsGrundformen(LaufPunkte_[lauf], punkte, anzahl, modus);
}

void CQDrawSfmlPolyLines::Zeichne(sf::RenderTarget* ziel) {
    // Without a target everything collected stays, unlike in ZeichneUndLeere.
    if (!ziel)
        return;
    Laeufe_.clear();
    for (const Feld& feld : Felder_) {
        if (feld.Anzahl == 0)
            continue;
        sf::Vertex* punkte = FeldPunkte_.data() + feld.Anfang;
        const LinienTextur* t = feld.Textur >= 0 ? &Texturen_[feld.Textur] : nullptr;
        // A record that lacks its texture or rectangle does not suppress the field: it is drawn in
        // its plain vertex colour.
        const bool texturiert = t && t->pTextur && t->Rechteck;
        if (texturiert)
            Texturiere(punkte, feld.Anzahl, *t);
        Sammle(punkte, feld.Anzahl, feld.Modus, texturiert ? t->pTextur : nullptr);
    }
    // The dashes come last.
    if (Punkte_.size() >= 2)
        Sammle(Punkte_.data(), Punkte_.size(), sf::Lines, nullptr);
    for (std::size_t k = 0; k < Laeufe_.size(); ++k) {
        const std::vector<sf::Vertex>& v = LaufPunkte_[k];
        if (v.empty())
            continue;
        sf::RenderStates zustand = sf::RenderStates::Default;
        zustand.texture = Laeufe_[k].Textur;
        ziel->draw(v.data(), v.size(), Laeufe_[k].Modus, zustand);
    }
    Laeufe_.clear();
    LeereFelder();
    CQDrawSfml::Leere();
}

void CQDrawSfmlPolyLines::LeereFelder() {
    Felder_.clear();
    FeldPunkte_.clear();
    // The records' texts stay allocated for the next frame; their texture
    // links are dropped so that none outlives the frame.
    for (std::size_t i = 0; i < TexturenBelegt_; ++i)
        Texturen_[i].pTextur = nullptr;
    TexturenBelegt_ = 0;
}

void CQDrawSfmlPolyLines::Leere() {
    LeereFelder();
    CQDrawSfml::Leere();
}

sf::PrimitiveType CQDrawSfmlPolyLines::GibFeldModus(std::size_t feld) const {
    return feld < Felder_.size() ? Felder_[feld].Modus : sf::Points;
}

std::vector<sf::Vertex> CQDrawSfmlPolyLines::GibFeld(std::size_t feld) const {
    if (feld >= Felder_.size())
        return {};
    const Feld& f = Felder_[feld];
    return std::vector<sf::Vertex>(FeldPunkte_.begin() + static_cast<std::ptrdiff_t>(f.Anfang),
                                   FeldPunkte_.begin() +
                                       static_cast<std::ptrdiff_t>(f.Anfang + f.Anzahl));
}

// The pointer leads into Texturen_: a later textured PLinie may move or overwrite the record, so
// it should not be kept.
const LinienTextur* CQDrawSfmlPolyLines::GibFeldTextur(std::size_t feld) const {
    if (feld >= Felder_.size() || Felder_[feld].Textur < 0)
        return nullptr;
    return &Texturen_[Felder_[feld].Textur];
}

// --- Shapes ---------------------------------------------------------------

CQDrawSfmlFormen::~CQDrawSfmlFormen() = default;

// Draws the shapes in the order they were taken. Only the count goes back to 0, even without a
// target; the shape objects stay for reuse and keep their old settings until a Setze function
// overwrites them.
void CQDrawSfmlFormen::ZeichneFormen(sf::RenderTarget* ziel) {
    if (ziel) {
        for (std::size_t i = 0; i < Belegt_; ++i)
            ziel->draw(*Formen_[i], sf::RenderStates::Default);
    }
    Belegt_ = 0;
}

namespace {

// Unit normal of the edge p1 -> p2, zero for a point, as the shape's own
// outline takes it.
sf::Vector2f KantenNormale(const sf::Vector2f& p1, const sf::Vector2f& p2) {
    // The edge vector turned by a quarter: from (0, 0) to (4, 0) it gives (0, 4), scaled to (0,
    // 1). Which side is outside is settled by the caller.
    sf::Vector2f normale(p1.y - p2.y, p2.x - p1.x);
    const float laenge = std::sqrt(normale.x * normale.x + normale.y * normale.y);
    if (laenge != 0.0f)
        normale /= laenge;
    return normale;
}

float Skalar(const sf::Vector2f& a, const sf::Vector2f& b) { return a.x * b.x + a.y * b.y; }

}  // namespace

void CQDrawSfmlDreiecke::HaengeAn(const sf::Shape& form) {
    const std::size_t n = form.getPointCount();
    if (n < 3)
        return;
    std::vector<sf::Vector2f>& e = Ecken_;
    e.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        e[i] = form.getPoint(i);

    // The fan's centre: the middle of the points' bounds, in float as the
    // shape computes it.
    float links = e[0].x, rechts = e[0].x, oben = e[0].y, unten = e[0].y;
    for (const sf::Vector2f& p : e) {
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
        oben = std::min(oben, p.y);
        unten = std::max(unten, p.y);
    }
    const sf::Vector2f mitte(links + (rechts - links) / 2, oben + (unten - oben) / 2);

    const sf::Transform& t = form.getTransform();
    const sf::Color& fuellung = form.getFillColor();
    if (fuellung.a != 0) {
        // The fan's triangles (centre, corner, next corner) as the strip
        // corner, centre, corner, centre, ...: between two of them lies the
        // triangle (centre, corner, centre), which has no area.
        const sf::Vector2f m = t.transformPoint(mitte);
        // A triangle with corners 0, 1, 2 and centre m gives 0, m, 1, m, 2, m, 0, in general 2n +
        // 1 vertices. Ending on the first corner closes the fan.
        const sf::Vector2f erste = t.transformPoint(e[0]);
        NeuerStreifen(erste);
        Punkte_.emplace_back(erste, fuellung);
        for (std::size_t i = 1; i <= n; ++i) {
            Punkte_.emplace_back(m, fuellung);
            Punkte_.emplace_back(i < n ? t.transformPoint(e[i]) : erste, fuellung);
        }
    }

    const float dicke = form.getOutlineThickness();
    const sf::Color& rand = form.getOutlineColor();
    if (dicke == 0.0f || rand.a == 0)
        return;
    // The strip's pairs: the corner, and the corner moved along the mean of
    // its two edges' outward normals; the first pair closes the ring.
    for (std::size_t i = 0; i < n; ++i) {
        const sf::Vector2f& p0 = e[(i + n - 1) % n];
        const sf::Vector2f& p1 = e[i];
        const sf::Vector2f& p2 = e[(i + 1) % n];
        sf::Vector2f n1 = KantenNormale(p0, p1);
        sf::Vector2f n2 = KantenNormale(p1, p2);
        // A normal that points towards the centre is turned round, so the outline comes out the
        // same whether the points run clockwise or not.
        if (Skalar(n1, mitte - p1) > 0)
            n1 = -n1;
        if (Skalar(n2, mitte - p1) > 0)
            n2 = -n2;
        // Lengthens the mean normal so that both edges move by the full thickness. At a right
        // angle the dot product is 0 and the factor 1, giving a length of about 1.41; on a
        // straight line the factor is 2 and the length stays 1.
        const float faktor = 1.f + (n1.x * n2.x + n1.y * n2.y);
        const sf::Vector2f normale = (n1 + n2) / faktor;
        const sf::Vector2f innen = t.transformPoint(p1);
        if (i == 0)
            NeuerStreifen(innen);
        Punkte_.emplace_back(innen, rand);
        Punkte_.emplace_back(t.transformPoint(p1 + normale * dicke), rand);
    }
    // The ring's pairs are the last 2n vertices; the joining vertices of NeuerStreifen lie before
    // them, so this index is the first pair.
    const std::size_t ring = Punkte_.size() - 2 * n;
    const sf::Vertex innen0 = Punkte_[ring], aussen0 = Punkte_[ring + 1];
    Punkte_.push_back(innen0);
    Punkte_.push_back(aussen0);
}

void CQDrawSfmlDreiecke::NeuerStreifen(const sf::Vector2f& erster) {
    // Joins two pieces of the strip by repeating the last vertex and the first of the next piece,
    // which the caller then adds itself. For Z followed by A, B this reads Z, Z, A, A, B: all
    // triangles across the join have two equal corners and so no area. The first piece needs no
    // join.
    if (Punkte_.empty())
        return;
    const sf::Vertex letzter = Punkte_.back();
    Punkte_.push_back(letzter);
    Punkte_.emplace_back(erster, letzter.color);
}

void CQDrawSfmlDreiecke::Sammle(sf::RenderTarget& ziel, const sf::Shape& form) {
    if (!form.getTexture()) {
        HaengeAn(form);
        return;
    }
    // The strip carries no texture, so a textured shape is drawn by itself. What was collected
    // before goes out first, or it would end up on top of this shape.
    Zeichne(&ziel);
    ziel.draw(form);
}

namespace {

template <class Form>
void Faerbe(Form& form, const sf::Color& rand, const sf::Color& fuellung) {
    // A negative thickness makes SFML draw the outline inwards, so the shape keeps the outer size
    // its radius or points give it.
    form.setOutlineColor(rand);
    // Setting the thickness rebuilds all the shape's points.
    if (form.getOutlineThickness() != -1.0f)
        form.setOutlineThickness(-1.0f);
    form.setFillColor(fuellung);
}

}  // namespace

namespace {

// Back to what a new shape has of the settings no maker sets.
void Zuruecksetzen(sf::Shape& form) {
    // A reused circle shape may have been a turned polygon or a squeezed ellipse before; without
    // this the next circle would inherit the rotation or scale. It has to run before a maker sets
    // its own values.
    form.setTexture(nullptr);
    form.setTextureRect(sf::IntRect());
    form.setOrigin(0.0f, 0.0f);
    form.setRotation(0.0f);
    form.setScale(1.0f, 1.0f);
}

// Radius and corner count of a reused circle shape; each change rebuilds
// its points.
void SetzeRund(sf::CircleShape& form, float radius, std::size_t ecken) {
    Zuruecksetzen(form);
    if (form.getPointCount() != ecken)
        form.setPointCount(ecken);
    if (form.getRadius() != radius)
        form.setRadius(radius);
}

template <class Form, class Setzer>
std::unique_ptr<Form> NeueForm(Setzer setze) {
    // The Neue functions run the same Setze code as reused shapes, so both accept the same
    // arguments. If the setter refuses, the unfinished shape is freed and the caller gets null.
    auto form = std::make_unique<Form>();
    if (!setze(*form))
        return nullptr;
    return form;
}

}  // namespace

bool SetzeKreis(sf::CircleShape& kreis, const sf::Color& rand, const sf::Color& fuellung,
                float radius, const CQPkt& zentrum) {
    SetzeRund(kreis, radius, 30);
    Faerbe(kreis, rand, fuellung);
    // The origin is the top left corner of the circle's box, not its centre: centre (100, 50) with
    // radius 10 gives the position (90, 40).
    kreis.setPosition(static_cast<float>(zentrum.x - radius),
                      static_cast<float>(zentrum.y - radius));
    return true;
}

std::unique_ptr<sf::CircleShape> NeuerKreis(const sf::Color& rand, const sf::Color& fuellung,
                                            float radius, const CQPkt& zentrum) {
    return NeueForm<sf::CircleShape>(
        [&](sf::CircleShape& f) { return SetzeKreis(f, rand, fuellung, radius, zentrum); });
}

bool SetzeKonvexForm(sf::ConvexShape& form, const sf::Color& rand, const sf::Color& fuellung,
                     CQPunktFolge* folge, bool uebernehmen) {
    bool gesetzt = false;
    if (folge) {
        // Counted first, because the shape needs its size before points are set and null entries
        // must leave no gap. Without a single point the shape stays untouched.
        std::size_t anzahl = 0;
        for (const CQPunkt* p : *folge)
            anzahl += p ? 1 : 0;
        if (anzahl > 0) {
            Zuruecksetzen(form);
            form.setPointCount(anzahl);
            std::size_t i = 0;
            for (const CQPunkt* p : *folge) {
                if (p)
                    form.setPoint(i++, sf::Vector2f(static_cast<float>(p->x),
                                                    static_cast<float>(p->y)));
            }
            Faerbe(form, rand, fuellung);
            gesetzt = true;
        }
    }
    if (uebernehmen)
        LoescheFolge(folge);
    return gesetzt;
}

std::unique_ptr<sf::ConvexShape> NeueKonvexForm(const sf::Color& rand, const sf::Color& fuellung,
                                                CQPunktFolge* folge, bool uebernehmen) {
    return NeueForm<sf::ConvexShape>([&](sf::ConvexShape& f) {
        // The setter runs exactly once, so a sequence handed over is released once, also when null
        // comes back.
        return SetzeKonvexForm(f, rand, fuellung, folge, uebernehmen);
    });
}

bool SetzeVielEck(sf::CircleShape& form, const sf::Color& rand, const sf::Color& fuellung,
                  const CQPkt& zentrum, float radius, int32_t ecken, double winkel) {
    if (ecken < 3 || ecken > kMaxEcken)
        return false;
    SetzeRund(form, radius, static_cast<std::size_t>(ecken));
    Faerbe(form, rand, fuellung);
    form.setRotation(static_cast<float>(winkel * kGrad));
    double x = zentrum.x - radius;
    double y = zentrum.y - radius;
    // SFML turns the shape about the corner of its box, so the corner must move for the centre to
    // stay. It lies at Wurzel2 times the radius from the centre. Centre (100, 100), radius 10 and
    // a quarter turn give the position (110, 90), from which the turned shape is centred on (100,
    // 100) again.
    if (std::fabs(winkel) >= 1e-9) {
        x = zentrum.x - Wurzel2 * radius * std::cos(winkel + kPi / 4.0);
        y = zentrum.y - Wurzel2 * radius * std::sin(winkel + kPi / 4.0);
    }
    form.setPosition(static_cast<float>(x), static_cast<float>(y));
    return true;
}

std::unique_ptr<sf::CircleShape> NeuesVielEck(const sf::Color& rand, const sf::Color& fuellung,
                                              const CQPkt& zentrum, float radius, int32_t ecken,
                                              double winkel) {
    return NeueForm<sf::CircleShape>([&](sf::CircleShape& f) {
        return SetzeVielEck(f, rand, fuellung, zentrum, radius, ecken, winkel);
    });
}

bool SetzeRechtEck(sf::RectangleShape& form, const sf::Color& rand, const sf::Color& fuellung,
                   const CQPkt& ecke1, const CQPkt& ecke2) {
    Zuruecksetzen(form);
    form.setSize(
        sf::Vector2f(static_cast<float>(ecke2.x - ecke1.x), static_cast<float>(ecke2.y - ecke1.y)));
    Faerbe(form, rand, fuellung);
    form.setPosition(static_cast<float>(ecke1.x), static_cast<float>(ecke1.y));
    return true;
}

std::unique_ptr<sf::RectangleShape> NeuesRechtEck(const sf::Color& rand, const sf::Color& fuellung,
                                                  const CQPkt& ecke1, const CQPkt& ecke2) {
    return NeueForm<sf::RectangleShape>([&](sf::RectangleShape& f) {
        return SetzeRechtEck(f, rand, fuellung, ecke1, ecke2);
    });
}

bool SetzeGSDreiEck(sf::CircleShape& form, const sf::Color& rand, const sf::Color& fuellung,
                    const CQPkt& spitze, float hoehe, float winkel) {
    // A circle with three points is an equilateral triangle, whose height is one and a half times
    // the radius: height 30 needs radius 20.
    const double r = hoehe * 2.0 / 3.0;
    const double dreh = winkel - kPi / 2.0;
    SetzeRund(form, static_cast<float>(r), 3);
    Faerbe(form, rand, fuellung);
    form.setRotation(static_cast<float>(dreh * kGrad));
    // The shape's first point is the top one, at (r, 0) from its origin. Turned by dreh it lies at
    // r * (cos, sin), and taking that off puts it on spitze. With winkel 0 the triangle's body
    // extends to the right of the tip.
    form.setPosition(static_cast<float>(spitze.x - r * std::cos(dreh)),
                     static_cast<float>(spitze.y - r * std::sin(dreh)));
    return true;
}

std::unique_ptr<sf::CircleShape> NeuesGSDreiEck(const sf::Color& rand, const sf::Color& fuellung,
                                                const CQPkt& spitze, float hoehe, float winkel) {
    return NeueForm<sf::CircleShape>([&](sf::CircleShape& f) {
        return SetzeGSDreiEck(f, rand, fuellung, spitze, hoehe, winkel);
    });
}

bool SetzeEllipse(sf::CircleShape& form, const sf::Color& rand, const sf::Color& fuellung,
                  float rx, float ry, const CQPkt& zentrum) {
    // The vertical scale is ry / rx.
    if (rx == 0.0f || !std::isfinite(rx) || !std::isfinite(ry))
        return false;
    SetzeRund(form, rx, 30);
    Faerbe(form, rand, fuellung);
    // Must follow SetzeRund, which puts the scale back to 1. With rx 20 and ry 10 a circle of
    // radius 20 is squeezed to half its height, its outline along with it. The scaling keeps the
    // top left corner fixed, so the position uses ry for the vertical.
    form.setScale(1.0f, ry / rx);
    form.setPosition(static_cast<float>(zentrum.x - rx), static_cast<float>(zentrum.y - ry));
    return true;
}

std::unique_ptr<sf::CircleShape> NeueEllipse(const sf::Color& rand, const sf::Color& fuellung,
                                             float rx, float ry, const CQPkt& zentrum) {
    return NeueForm<sf::CircleShape>(
        [&](sf::CircleShape& f) { return SetzeEllipse(f, rand, fuellung, rx, ry, zentrum); });
}
