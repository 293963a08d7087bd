#pragma once
// The painter: every pixel routine of the chain, the shape entry points and
// the own draw collection that kept mode paints into.

#include <cstdint>

#include "base/CQPunkt.h"
#include "draw/CQMalen.h"

class CQString;
struct LinienTextur;

class CQMalenSfml : public CQMalen {
public:
    // Zero state, circle table filled, the window (not owned) stored. In
    // kept mode (direkt false) an own draw collection is created.
    explicit CQMalenSfml(CQSfmlWindow* fenster = nullptr, bool direkt = true);
    // Deletes the own draw collection; the window belongs to its owner.
    ~CQMalenSfml() override;

    CQDrawSfmlDrawCollection* GibEigeneSammlung() const { return pEigeneSammlung; }
    bool IstDirekt() const { return bDirekt; }

    // The pixel routines of the same names stay reachable beside the entry
    // points below.
    using CQPixel_Pix::Pixel;
    using CQPixel_Drk::DreiEck;
    using CQPixel_Rek::RechtEck;
    using CQPixel_Sek::SechsEck;
    using CQPixel_Eli::Kreis;
    using CQPixel_Pol::PLinie;
    using CQPixel_Txt::Text;

    // --- shape entry points ---
    // A null collection means the own one. Colours are palette entries taken
    // as their RGBA colours; farbe1 outlines, farbe2 fills. A style other
    // than 0 adds a pixel outline in farbe1 with that dash style; the shape
    // is then outlined and filled in farbe2, or left out when farbe2 is the
    // no-colour marker. Each returns true when it added a shape, a vertex or
    // a pixel outline that reported true; false without window or collection.

    // Rectangle shape for the alpha patterns 201 (outline), 202 (fill) and
    // 203 (both; alpha = low byte of the spacing) or for spacing and pattern
    // both 0; the pixel rectangle whenever style, spacing or pattern is set.
    bool RechtEck(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                  const uint8_t& farbe2, int32_t abstand, int32_t muster, const uint8_t& stil,
                  const CQPkt& ecke1, const CQPkt& ecke2);
    // Direction triangle of height groesse pointing along richtung
    // (radians). Pixels when zwang is not 0 or pixel is 1: direction code
    // 1 or 3 upright, 2 or 4 lying (the integer part of richtung).
    bool GSDreiEck(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                   const uint8_t& farbe2, const uint8_t& zwang, const CQPkt& zentrum,
                   const double& groesse, const double& richtung, const uint8_t& pixel);
    // Convex shape of the three points; outline as a closed polyline.
    bool DreiEck(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                 const uint8_t& farbe2, const uint8_t& stil, const CQPkt& p1, const CQPkt& p2,
                 const CQPkt& p3);
    // Circle shape; outline by KreisMitStil with the radius's integer part.
    bool Kreis(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
               const uint8_t& farbe2, const uint8_t& stil, const CQPkt& mitte,
               const double& radius);
    // Hexagon with a flat top (six corners turned by pi/6); outline as a
    // closed polyline of its corners.
    bool SechsEck(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                  const uint8_t& farbe2, const uint8_t& stil, const CQPkt& mitte,
                  const double& radius);
    // The point list unchanged to the PolyLines batch. behalten 0 hands the
    // list and its points over: they are deleted in any case, drawn or not.
    bool PLinie(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe1,
                const uint8_t& farbe2, const uint8_t& stil, const LinienTextur* extra,
                const uint8_t& behalten, const int32_t& modus, CQPunktFolge* folge);
    // Kind 0: one vertex, at the pixel centre when the point's integer
    // copies are authoritative, else at its real coordinates. Other kinds:
    // the point symbol (Symbol).
    bool Pixel(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe, const int32_t& art,
               const CQPunkt& punkt);
    // SFML text in the window's batch font; size codes as the text batch.
    bool Text(CQDrawSfmlDrawCollection* sammlung, const uint8_t& farbe, uint8_t groesse,
              const CQString& text, const CQPkt& position);

    CQDrawSfmlDrawCollection* pEigeneSammlung = nullptr;  // owned; null in direct mode
    bool bDirekt = false;                                 // requests painted at once

private:
    // The collection to draw into: the given one, else the own one; null
    // without window.
    CQDrawSfmlDrawCollection* Ziel(CQDrawSfmlDrawCollection* sammlung) const;
    // Corner pointers lent to the batches (not owned); the room is kept
    // between calls.
    CQPunktFolge RingFolge;
};
