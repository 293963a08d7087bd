/*
 * Turns shape requests with palette colour numbers into entries of a draw collection. The methods
 * first ask Ziel for the collection, which is the caller's or the painter's own, and give up if
 * there is none. Plain shapes go into a batch slot that is claimed only when the shape could be
 * set up, while line styles and hatches are added as separate geometry on top of the fill. A shape
 * can therefore consist of two parts, and its result is true as soon as one of them was added.
 * Colours are resolved at the time of the call.
 */
#include "draw/CQMalenSfml.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include <SFML/Graphics/Vertex.hpp>

#include "base/CQString.h"
#include "base/Geometrie.h"
#include "draw/CQDrawSfml.h"
#include "draw/CQDrawSfmlDrawCollection.h"

namespace {
// pi/6 as a 32-bit real: the hexagon's turn that puts its edges flat on top.
constexpr float kSechsEckDrehung = 0.5235988f;

// Integer part, saturated to 32 bits; 0 for NaN.
int32_t Ganz(double wert) {
    // NaN is the only value that differs from itself; it has to go first because the range tests
    // below are false for it.
    if (!(wert == wert))
        return 0;
    // Both limits are caught before the conversion, so ZuInt32 only sees values that fit, such as
    // 7.9, which becomes 7.
    if (wert >= 2147483647.0)
        return INT32_MAX;
    if (wert <= -2147483648.0)
        return INT32_MIN;
    return ZuInt32(wert);
}

// A size that SFML can take as a 32-bit real shape size.
bool IstMass(double wert) {
    // The second test matters for values such as 1e39, which is finite as a double but too large
    // for a 32-bit real. Zero and negative sizes pass.
    return std::isfinite(wert) && std::isfinite(static_cast<float>(wert));
}

}  // namespace

// A direct painter allocates no collection; any other one creates its own here and keeps it until
// it is destroyed.
CQMalenSfml::CQMalenSfml(CQSfmlWindow* fenster, bool direkt) {
    Init();
    SetzeFenster(fenster);
    bDirekt = direkt;
    if (!bDirekt)
        pEigeneSammlung = new CQDrawSfmlDrawCollection;
}

CQMalenSfml::~CQMalenSfml() {
    // Only the painter's own collection is freed; one passed in by a caller stays the caller's.
    delete pEigeneSammlung;
    pEigeneSammlung = nullptr;
}

// The window is tested first, so without one even a collection passed by the caller is refused.
CQDrawSfmlDrawCollection* CQMalenSfml::Ziel(CQDrawSfmlDrawCollection* sammlung) const {
    if (!GibFenster())
        return nullptr;
    return sammlung ? sammlung : pEigeneSammlung;
}

bool CQMalenSfml::RechtEck(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                           const uint8_t& farbe2, int32_t abstand, int32_t muster,
                           const uint8_t& stil, const CQPkt& ecke1, const CQPkt& ecke2) {
    CQDrawSfmlDrawCollection* ziel = Ziel(sammlung);
    if (!ziel)
        return false;
    bool ergebnis = false;
    // 201 to 203: alpha from the spacing's low byte instead of a hatch.
    const bool alphaMuster = muster == 201 || muster == 202 || muster == 203;
    // Hatched or spaced rectangles skip this block and are made by ZeichneRechtEck alone.
    if (alphaMuster || (abstand == 0 && muster == 0)) {
        sf::Color rand = GibFarbe(farbe1);
        sf::Color fuellung = GibFarbe(farbe2);
        // Decided on the palette colour, before a pattern changes its alpha. With a style, a
        // rectangle without fill colour needs no batch entry.
        const bool bauen = stil == 0 || !IstKeineFarbe(fuellung);
        // The style draws its own outline further down, so the batch shape's edge takes the fill
        // colour.
        if (stil != 0)
            rand = fuellung;
        // Only the low byte counts: a spacing of 300 gives alpha 44.
        const auto alpha = static_cast<uint8_t>(abstand & 0xFF);
        // 201 changes the edge only, 202 the fill only and 203 both; this must follow the edge
        // colour's replacement above, or the edge would lose its alpha.
        if (muster == 201 || muster == 203)
            rand.a = alpha;
        if (muster == 202 || muster == 203)
            fuellung.a = alpha;
        if (bauen) {
            CQDrawSfmlRectangle& batch = ziel->HolRectangle();
            // The slot is claimed only on success, so a failed setup adds nothing to the batch.
            if (SetzeRechtEck(batch.Frei(), rand, fuellung, ecke1, ecke2)) {
                batch.Belege();
                ergebnis = true;
            }
        }
    }
    // The alpha patterns pass this test too, because their muster is not 0, so both parts run for
    // them.
    if (stil != 0 || abstand != 0 || muster != 0) {
        if (ZeichneRechtEck(ziel, ecke1.ix, ecke1.iy, ecke2.ix, ecke2.iy, farbe1, farbe2,
                            abstand, muster, stil))
            ergebnis = true;
    }
    return ergebnis;
}

// Adds a batched triangle and, in pixel mode, a second one from the pixel routines. Pixel mode is
// on when zwang is set or pixel is exactly 1.
bool CQMalenSfml::GSDreiEck(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                            const uint8_t& farbe2, const uint8_t& zwang, const CQPkt& zentrum,
                            const double& groesse, const double& richtung,
                            const uint8_t& pixel) {
    CQDrawSfmlDrawCollection* ziel = Ziel(sammlung);
    if (!ziel)
        return false;
    const bool pixelModus = zwang != 0 || pixel == 1;
    sf::Color rand = GibFarbe(farbe1);
    const sf::Color fuellung = GibFarbe(farbe2);
    bool bauen = true;
    // Other non-zero values of pixel land here as well: they drop a triangle without fill colour
    // but keep the edge colour and draw no pixel part.
    if (zwang != 0 || pixel != 0) {
        bauen = !IstKeineFarbe(fuellung);
        if (pixelModus)
            rand = fuellung;
    }
    bool ergebnis = false;
    if (bauen && IstMass(groesse) && IstMass(richtung)) {
        CQDrawSfmlGSTriangle& batch = ziel->HolGSTriangle();
        if (SetzeGSDreiEck(batch.Frei(), rand, fuellung, zentrum, static_cast<float>(groesse),
                           static_cast<float>(richtung))) {
            batch.Belege();
            ergebnis = true;
        }
    }
    if (pixelModus) {
        // The pixel routines read richtung as a code, not as a real number: 2.9 becomes 2. Codes
        // other than 1 to 4, and NaN, which becomes 0, draw no pixel triangle.
        const int32_t code = Ganz(richtung);
        const int32_t hoehe = Ganz(groesse);
        bool gezeichnet = false;
        if (code == 1 || code == 3)
            gezeichnet = RichtungsDreiEckSenkrecht(ziel, zentrum.ix, zentrum.iy, hoehe, code,
                                                   farbe1, farbe2);
        else if (code == 2 || code == 4)
            gezeichnet = RichtungsDreiEckWaagrecht(ziel, zentrum.ix, zentrum.iy, hoehe, code,
                                                   farbe1, farbe2);
        ergebnis = ergebnis || gezeichnet;
    }
    return ergebnis;
}

bool CQMalenSfml::DreiEck(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                          const uint8_t& farbe2, const uint8_t& stil, const CQPkt& p1,
                          const CQPkt& p2, const CQPkt& p3) {
    CQDrawSfmlDrawCollection* ziel = Ziel(sammlung);
    if (!ziel)
        return false;
    const sf::Color linie = GibFarbe(farbe1);
    const sf::Color fuellung = GibFarbe(farbe2);
    // Copies of the corners, the first again to close the ring.
    CQPunkt ecken[4] = {CQPunkt(p1), CQPunkt(p2), CQPunkt(p3), CQPunkt(p1)};
    bool ergebnis = false;
    if (stil == 0 || !IstKeineFarbe(fuellung)) {
        const sf::Color rand = stil == 0 ? linie : fuellung;
        // The fill needs just the three corners; the repeated first corner is used only for the
        // styled line below.
        RingFolge.assign({&ecken[0], &ecken[1], &ecken[2]});
        CQDrawSfmlConvex& batch = ziel->HolConvex();
        if (SetzeKonvexForm(batch.Frei(), rand, fuellung, &RingFolge, false)) {
            batch.Belege();
            ergebnis = true;
        }
    }
    if (stil != 0) {
        RingFolge.assign({&ecken[0], &ecken[1], &ecken[2], &ecken[3]});
        // The last argument keeps the points from being deleted, since they live on this
        // function's stack.
        if (ziel->HolPolyLines().PLinie(0, linie, KeineFarbe, stil, nullptr, &RingFolge, false))
            ergebnis = true;
    }
    // RingFolge outlives the call, so its pointers to the local corners must be removed before
    // returning.
    RingFolge.clear();
    return ergebnis;
}

bool CQMalenSfml::Kreis(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                        const uint8_t& farbe2, const uint8_t& stil, const CQPkt& mitte,
                        const double& radius) {
    CQDrawSfmlDrawCollection* ziel = Ziel(sammlung);
    if (!ziel)
        return false;
    const sf::Color fuellung = GibFarbe(farbe2);
    // Without a fill colour only the styled outline remains, drawn with the radius cut to whole
    // pixels.
    if (stil != 0 && IstKeineFarbe(fuellung))
        return KreisMitStil(ziel, mitte, Ganz(radius), farbe1, stil);

    bool ergebnis = false;
    if (IstMass(radius)) {
        const sf::Color rand = stil == 0 ? GibFarbe(farbe1) : fuellung;
        CQDrawSfmlCircle& batch = ziel->HolCircle();
        if (SetzeKreis(batch.Frei(), rand, fuellung, static_cast<float>(radius), mitte)) {
            batch.Belege();
            ergebnis = true;
        }
    }
    // Comes after the disc, so the outline is added on top of the fill. It is tried even when the
    // radius was unfit for the batch.
    if (stil != 0 && KreisMitStil(ziel, mitte, Ganz(radius), farbe1, stil))
        ergebnis = true;
    return ergebnis;
}

bool CQMalenSfml::SechsEck(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                           const uint8_t& farbe2, const uint8_t& stil, const CQPkt& mitte,
                           const double& radius) {
    CQDrawSfmlDrawCollection* ziel = Ziel(sammlung);
    if (!ziel)
        return false;
    const sf::Color linie = GibFarbe(farbe1);
    const sf::Color fuellung = GibFarbe(farbe2);
    bool ergebnis = false;
    if ((stil == 0 || !IstKeineFarbe(fuellung)) && IstMass(radius)) {
        // With a style the edge vanishes into the fill, because the line through the corners below
        // takes over the outline.
        const sf::Color rand = stil == 0 ? linie : fuellung;
        CQDrawSfmlPolygon& batch = ziel->HolPolygon();
        if (SetzeVielEck(batch.Frei(), rand, fuellung, mitte, static_cast<float>(radius), 6,
                         kSechsEckDrehung)) {
            batch.Belege();
            ergebnis = true;
        }
    }
    if (stil != 0) {
        // Corners at k * pi/3, k = 1 ... 7; the seventh closes the ring.
        CQPunkt ecken[7];
        RingFolge.clear();
        for (int k = 0; k < 7; ++k) {
            // Each corner starts at the centre and is then moved outwards by the radius; k = 0
            // lies at pi/3 and k = 6 at 7 pi/3, the same direction one full turn later.
            ecken[k].Setze(mitte);
            VerschiebePolar(ecken[k], (k + 1) * kPi / 3.0, radius);
            RingFolge.push_back(&ecken[k]);
        }
        if (ziel->HolPolyLines().PLinie(0, linie, KeineFarbe, stil, nullptr, &RingFolge, false))
            ergebnis = true;
        RingFolge.clear();
    }
    return ergebnis;
}

// With behalten 0 the caller gives up the point list, whatever the result; any other value leaves
// it with the caller.
bool CQMalenSfml::PLinie(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                         const uint8_t& farbe2, const uint8_t& stil, const LinienTextur* extra,
                         const uint8_t& behalten, const int32_t& modus, CQPunktFolge* folge) {
    CQDrawSfmlDrawCollection* ziel = Ziel(sammlung);
    if (!ziel) {
        // Handed over all the same: not deleting it would lose it.
        if (behalten == 0)
            LoescheFolge(folge);
        return false;
    }
    return ziel->HolPolyLines().PLinie(modus, GibFarbe(farbe1), GibFarbe(farbe2), stil, extra,
                                       folge, behalten == 0);
}

bool CQMalenSfml::Pixel(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe,
                        const int32_t& art, const CQPunkt& punkt) {
    CQDrawSfmlDrawCollection* ziel = Ziel(sammlung);
    if (!ziel)
        return false;
    // Any art other than 0 is a symbol made by the pixel routines; 0 is a single point.
    if (art != 0)
        return Symbol(ziel, art, punkt, farbe);
    sf::Vector2f ort(static_cast<float>(punkt.x), static_cast<float>(punkt.y));
    // Points held in whole pixels are moved to the pixel's centre: 10 becomes 10.5. The sum is
    // formed as a double, so rounding to 32 bits happens only once.
    if (punkt.bInt == 1)
        ort = sf::Vector2f(static_cast<float>(static_cast<double>(punkt.ix) + 0.5),
                           static_cast<float>(static_cast<double>(punkt.iy) + 0.5));
    ziel->HolPoints().HaengeAn(sf::Vertex(ort, GibFarbe(farbe)));
    return true;
}

// Passes the window along because the text batch takes its font and the palette for colour
// switches from it. Empty text gives false, and a size code other than 9, 13, 25 or 40 is recorded
// but draws nothing.
bool CQMalenSfml::Text(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe,
                       uint8_t groesse, const CQString& text, const CQPkt& position) {
    CQDrawSfmlDrawCollection* ziel = Ziel(sammlung);
    if (!ziel)
        return false;
    return ziel->HolTexte().Text(GibFenster(), text, position, groesse, GibFarbe(farbe));
}
