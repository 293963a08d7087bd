#pragma once
// The frame every widget is built on: a rectangle in window pixels with a
// border of 3, a hover test against the mouse, dragging with the right
// button and the filled, outlined rectangle. Widgets live for one frame:
// the caller builds one as a local object, reads its results and lets it
// go; what lasts (position, drag flag, texts, flags) stays with the caller.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQBefehle;
class CQMausImSpiel;
class CQTamerixWelt;
class CQZeichnen;

// The frame's state after Init: nothing laid out, the default colours and
// font size 9.
struct CQRahmenWerte {
    CQTamerixWelt* Welt = nullptr;  // not owned; null draws nothing
    uint8_t Schrift = 9;            // font size byte, 9 or 13
    bool Hervorgehoben = false;     // active colours
    bool MausDrauf = false;         // mouse strictly inside the outer rectangle
    bool MausInnen = false;         // mouse strictly inside the inner rectangle
    bool Fest = false;              // cannot be dragged
    bool Gezogen = false;
    int32_t MausEreignis = 0;       // mouse event code of the frame; 0 when not over
    uint8_t FarbeFlaeche = 88;      // palette indices of the last drawing
    uint8_t FarbeLinie = 37;
    uint8_t FarbeFlaecheAktiv = 88;
    uint8_t FarbeLinieAktiv = 37;
    uint8_t FarbeFlaecheRuhe = 50;
    uint8_t FarbeLinieRuhe = 78;
    int32_t FuellWert = 0;          // passed through to the rectangle
    int32_t FuellArt = 0;
    int32_t SchriftGroesse = 9;
    int32_t ZeichenBreite = 7;      // glyph cell, pixels
    int32_t ZeichenAbstand = 8;     // advance, pixels
    int32_t MausDx = 0;             // pixels this frame
    int32_t MausDy = 0;
    int32_t MausRad = 0;
    CQPunkt Grenze{-1, -1};         // window size: bound for dragging
    CQPunkt ObenLinks;
    CQPunkt UntenRechts;
    CQPunkt InnenObenLinks;
    CQPunkt InnenUntenRechts;
    double Breite = 0.0;
    double Hoehe = 0.0;
    double Rand = 0.0;              // 3 once laid out
    double InnenBreite = 0.0;
    double InnenHoehe = 0.0;
};

// One line of text on a frame: its colour and the inner corners moved
// towards each other to centre the line.
struct CQTextZeile {
    uint8_t TextFarbe = 255;  // 227 while highlighted
    CQPunkt TextObenLinks;
    CQPunkt TextUntenRechts;
};

class CQRahmen : public CQRahmenWerte {
public:
    // Where every widget draws.
    static constexpr int32_t Ebene = 20;
    static constexpr int32_t Layer = 10001;
    static constexpr int32_t Kennung = 127;
    static constexpr uint8_t LayerStil = 127;  // the layer's own style
    static constexpr double RandBreite = 3.0;
    // Pixels from a window edge within which a dragged frame is pulled
    // flush to it.
    static constexpr int32_t KantenFang = 32;

    CQRahmen() = default;
    virtual ~CQRahmen() = default;
    CQRahmen(const CQRahmen&) = delete;
    CQRahmen& operator=(const CQRahmen&) = delete;

    void Init();
    // Sets the frame up for this frame and runs the hover test. position is
    // the outer top-left corner; a height below 3 becomes font size + 6; a
    // width below 3 skips the hover test (the caller repeats it once the
    // width is known). befehle may be null: the frame only draws then.
    void Layout(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
                const CQPunkt& position, double breite, double hoehe, CQBefehle* befehle,
                bool fest, int32_t fuellWert, int32_t fuellArt, bool gezogen);
    // Hover test and dragging; MausDrauf. Every run with a shown pointer
    // takes the right drag from the command table, over the frame or not,
    // so the game does not act on it as well.
    bool PruefeMaus(CQBefehle* befehle);
    // MausInnen: the mouse strictly inside the inner rectangle; false
    // without a shown pointer.
    bool PruefeInnen(CQBefehle* befehle);
    // The rectangle in the active or the rest colours.
    void Zeichne();

    bool IstAktiv() const { return MausDrauf || Gezogen; }
    int32_t GibSchriftGroesse() const { return SchriftGroesse; }
    double GibRand() const { return Rand; }
    // The mouse inside the inner area in this frame's layout with an input
    // state.
    bool IstMausInnen() const { return MausInnen; }
    // The event code taken from the input state, hovered or not; 0 without
    // one.
    int32_t GibMausEreignis() const { return MausEreignis; }
    CQPunkt GibEckeObenLinks() const { return ObenLinks; }
    CQPunkt GibEckeUntenRechts() const { return UntenRechts; }
    double GibHoehe() const { return Hoehe; }

    // Width or height with the inner size and the lower corners after it.
    void SetzeBreite(double breite);
    void SetzeHoehe(double hoehe);
    // The lower right corner; the outer size follows, the inner size stays.
    void SetzeEcke(const CQPunkt& ecke);

    // --- for the widgets built on the frame ---

    // The mouse of the input layer while its pointer is shown; else null:
    // nothing reacts to a hidden pointer.
    static CQMausImSpiel* ZeigendeMaus(CQBefehle* befehle);
    // The pointer in window pixels; false without a shown pointer.
    static bool MausPosition(CQBefehle* befehle, int32_t& x, int32_t& y);
    // Strictly between the integer copies of the two corners.
    static bool IstInnerhalb(int32_t x, int32_t y, const CQPunkt& obenLinks,
                             const CQPunkt& untenRechts);

    // Width of a text of n characters in the font of the size byte (13, or
    // else 9) and in the frame's font, without margin.
    static int32_t TextBreite(uint8_t schrift, int32_t zeichen);
    int32_t TextBreite(int32_t zeichen) const {
        return ZeichenBreite + ZeichenAbstand * (zeichen - 1);
    }

    void SetzeFarben(uint8_t flaecheAktiv, uint8_t linieAktiv, uint8_t flaecheRuhe,
                     uint8_t linieRuhe);

    // A frame that only draws: Init and a layout without mouse, fixed.
    void InitFest(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool hervorgehoben,
                  const CQPunkt& position, double breite, double hoehe);
    // Such a frame laid out again at the position and size, and drawn.
    void ZeichneFestAn(const CQPunkt& position, double breite, double hoehe);

    // A width fixed after layout: SetzeBreite, the hover and inner tests
    // again, and the frame drawn.
    void NeueBreite(double breite, CQBefehle* befehle);

    // The text line after the frame's layout and highlight.
    void LegeTextZeile(CQTextZeile& zeile) const;

    // The world's scene manager; null without world.
    CQZeichnen* GibZeichnen() const;
    // Requests on the widgets' plane and layer; nothing without a scene
    // manager.
    void ZeichneRechtEck(const CQPunkt& ecke1, const CQPunkt& ecke2, uint8_t flaeche,
                         uint8_t linie, int32_t wert = 0, int32_t art = 0) const;
    void ZeichneLinie(const CQPunkt& von, const CQPunkt& bis, uint8_t farbe) const;
    // Anchor "LO", "MO" or "RO"; in the frame's font size. Background 3:
    // none.
    void ZeichneText(const CQString& text, const char* anker, const CQPunkt& ort,
                     uint8_t farbe, uint8_t hgFarbe = 3) const;
    // The same with the pixel flag always set (CQZeichnen::TextObjekt).
    void ZeichneTextObjekt(const CQString& text, const char* anker, const CQPunkt& ort,
                           uint8_t farbe, uint8_t hgFarbe) const;

private:
    // Moves the frame by the mouse, pulled flush to an edge it comes within
    // KantenFang of.
    void Ziehe();
};
