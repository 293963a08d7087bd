#pragma once
// The movable window: a frame with a title row, an optional close box and a
// body in which the caller lays out its widgets. Lives for one frame; the
// caller keeps ObenLinks and Gezogen for the next one.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "ui/CQRahmen.h"

class CQBefehle;
class CQTamerixWelt;

// The window's own state after Ruecksetzen.
struct CQFensterWerte {
    uint8_t TitelFarbe = 11;  // line under the title: the fill last drawn
    CQPunkt KoerperObenLinks;
    CQPunkt KoerperUntenRechts;
    CQPunkt KnopfObenLinks;
    CQPunkt KnopfUntenRechts;
    CQString Titel;
    double TitelHoehe = 0.0;
    double KoerperBreite = 0.0;
    double KoerperHoehe = 0.0;
    bool SchliessKnopf = false;
    bool Geschlossen = false;  // the close box took a click this frame
    bool MausAufKnopf = false;
};

class CQFenster : public CQRahmen, public CQFensterWerte {
public:
    // Lays out, tests the mouse and, with zeichnen, draws frame, title and
    // close box. titelHoehe below 0.1 takes the font's title row.
    CQFenster(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool schliessKnopf,
              bool zeichnen, const CQPunkt& position, const CQString& titel, double breite,
              double hoehe, CQBefehle* befehle, bool fest, double titelHoehe = 0.0,
              int32_t fuellWert = 0, int32_t fuellArt = 0, bool gezogen = false);
    // Not yet built: Baue does what the constructor does. A window kept from
    // frame to frame and built again each frame keeps its title's storage.
    CQFenster() = default;
    void Baue(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool schliessKnopf,
              bool zeichnen, const CQPunkt& position, const CQString& titel, double breite,
              double hoehe, CQBefehle* befehle, bool fest, double titelHoehe = 0.0,
              int32_t fuellWert = 0, int32_t fuellArt = 0, bool gezogen = false);

    void Ruecksetzen();
    void Layout(CQBefehle* befehle, double breite, double hoehe, double titelHoehe);
    // A left click on the close box sets Geschlossen and takes the click.
    void PruefeSchliessen(CQBefehle* befehle);
    // Frame, title and close box, unless the body has no width.
    void ZeichneFenster();
    void ZeichneTitel();
    void ZeichneSchliessKnopf();
    // Where the caller's content starts.
    CQPunkt GibInnenEcke() const { return KoerperObenLinks; }
    double GibInnenBreite() const { return KoerperBreite; }
};
