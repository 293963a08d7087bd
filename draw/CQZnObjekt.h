#pragma once
// A retained drawing object: one drawing request kept in its layer in kept
// mode and replayed through the painter at frame time. Not persistent.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQDrawSfmlDrawCollection;
class CQMalenSfml;
class CQPkListe;
struct CQFarbEintrag;

class CQZnObjekt {
public:
    // Kinds (Art).
    static constexpr int32_t ArtPixel = 1;
    static constexpr int32_t ArtKreis = 2;
    static constexpr int32_t ArtBogen = 3;
    static constexpr int32_t ArtLinie = 4;
    static constexpr int32_t ArtPLinie = 5;
    static constexpr int32_t ArtText = 6;
    static constexpr int32_t ArtPixelText = 7;
    static constexpr int32_t ArtRechtEck = 8;
    static constexpr int32_t ArtDreiEck = 9;
    static constexpr int32_t ArtGSDreiEck = 10;
    static constexpr int32_t ArtSechsEck = 11;
    static constexpr int32_t ArtEllipseBrennPunkt = 13;
    static constexpr int32_t ArtEllipseMittelPunkt = 14;

    CQZnObjekt();
    virtual ~CQZnObjekt();
    CQZnObjekt(const CQZnObjekt&) = delete;
    CQZnObjekt& operator=(const CQZnObjekt&) = delete;

    // Start values: Farbe 255 and FuellFarbe 3 with a palette, both 0
    // without; everything owned is freed and the palette link emptied.
    void Ruecksetzen(const CQFarbEintrag* palette);
    // Frees Text, the points and Liste; FremdListe is only forgotten.
    void GibFrei();
    // Ruecksetzen, except that the text, the points and Liste are kept for
    // the object's next use instead of freed, so a layer that reuses its
    // objects frame after frame allocates nothing.
    void Wiederverwenden(const CQFarbEintrag* palette);
    // A copy of its own made in what the object kept, else a new one:
    // point 1, 2 or 3, the text, a list's points.
    CQPunkt* EigenerPunkt(int32_t nr, const CQPunkt& wert);
    // Storage for points 1 and 2 made ahead: a layer's objects move to other
    // requests as the frame's counts change, and a pixel's object taken for
    // a line then needs no new point.
    void HalteLinienPunkte();
    CQString* EigenerText(const CQString& wert);
    CQPunktFolge* EigeneListe(const CQPkListe& quelle);

    // Kind 7 with the pixel flag, else 6. MitPixeln is left to the caller.
    bool SetzeText(bool mitPixeln, const CQFarbEintrag* palette, int32_t kennung,
                   const CQString& text, const CQPunkt& position, uint8_t groesse,
                   uint8_t farbe, uint8_t hgFarbe);
    bool SetzeDreiEck(const CQFarbEintrag* palette, int32_t kennung, const CQPunkt& p1,
                      const CQPunkt& p2, const CQPunkt& p3, uint8_t farbe, uint8_t fuellFarbe);

    // Resolves the placeholders (colour 1 and 2, style and size 127) against
    // the layer's values and writes them back, then paints into the
    // collection given, or the painter's own one when none is given. True
    // for every known kind; Gemalt tells whether the painting call
    // succeeded. False without painter.
    bool Zeichne(CQMalenSfml* maler, uint8_t farbe1, uint8_t farbe2, uint8_t stil,
                 uint8_t textGroesse, CQDrawSfmlDrawCollection* ziel = nullptr);

    const CQFarbEintrag* Palette = nullptr;  // not owned
    bool Gemalt = false;
    bool MitPixeln = false;       // pixel routines instead of SFML shapes
    uint8_t Farbe = 0;            // 1, 2: the layer's colours
    uint8_t FuellFarbe = 0;       // 2: the layer's second colour; 3: no fill
    uint8_t Stil = 0;             // 127: the layer's style
    uint8_t Groesse = 0;          // text size; 127: the layer's size
    int32_t Art = 0;
    int32_t MusterAbstand = 0;    // hatch spacing, 0 none
    int32_t Muster = 0;           // hatch pattern 101 .. 115
    int32_t Radius = 0;           // pixels; ellipses: number of symbols
    int32_t Ecken = 0;
    int32_t Kennung = 0;          // caller's tag, not used for painting
    int32_t SymbolArt = 0;
    int32_t Modus = 0;            // point-list mode 0 .. 8
    double Zahl1 = 0.0;
    double Zahl2 = 0.0;
    double Zahl3 = 0.0;
    double Zahl4 = 0.0;
    CQString Name;
    CQString* Text = nullptr;            // owned
    CQPunkt* Punkt1 = nullptr;           // owned
    CQPunkt* Punkt2 = nullptr;           // owned
    CQPunkt* Punkt3 = nullptr;           // owned
    CQPunktFolge* FremdListe = nullptr;  // the caller's, never freed here
    CQPunktFolge* Liste = nullptr;       // owned with its points

private:
    // Owned storage kept by Wiederverwenden, empty again once taken.
    CQPunkt* VorratPunkte[3] = {};
    CQString* VorratText = nullptr;
    CQPunktFolge* VorratListe = nullptr;
};
