// The gravity probe beside the mouse pointer: the field coordinates under it
// and an arrow along the pull, coloured by its strength.

#include <cmath>
#include <cstdint>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQMausImSpiel.h"

namespace {

constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 10002;
constexpr int32_t kKennung = 127;
constexpr double kMinAbstand = 15.0;   // field units
constexpr double kSchwelle = 0.015;    // no arrow at or below this pull
// 216 degrees, so the barb leaves the tip 36 degrees off the way back along the shaft.
constexpr double kBarb = 1.2 * 3.14159265358979323846;

struct SondenFarbe {
    uint8_t pfeil;
    uint8_t text;
};

// By the pull against the speed of light, in fifths.
SondenFarbe FarbeVon(double g, double c) {
    // Each bound is exclusive: with c = 10 a pull of 1.9 takes the first pair and exactly 2.0 the
    // second. If c is not positive, a positive pull falls through to the last pair.
    if (g < 0.2 * c) return {134, 71};
    if (g < 0.4 * c) return {220, 71};
    if (g < 0.6 * c) return {219, 66};
    if (g < 0.8 * c) return {172, 66};
    return {94, 61};
}

int32_t Ganz(double x) {
    // NaN, infinities and magnitudes from 2e9 up give 0; the bound stays below the int32_t limit
    // of 2147483647.
    return std::isfinite(x) && std::fabs(x) < 2e9 ? ZuInt32(x) : 0;
}

CQString sSonde;
CQPunkt ptSonde;

}  // namespace

void CQMausImSpiel::ZeigeGravSonde(CQZeichnen& zeichnen) {
    CQTamerixWelt* welt = Welt;
    // A missing world, another kind of field or a missing registry all end as a null registry, so
    // the one test below covers the three and guards welt and area.
    CQTamerixArea* area = welt ? dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()) : nullptr;
    CQTamerixAreaObj* registry = area ? area->HolAreaObj() : nullptr;
    if (!IstCursorSichtbar() || !registry || welt->IstMenuOderDialogOffen()) return;
    if (area->GibFeldNummer() == 0 && registry->GibMausObjekt() != 0) return;
    if (welt->GibSpielModus() != CQTamerixWelt::ModusSpiel) return;
    const int32_t modus = area->GibAuswahlArt();
    if (modus < 1) return;
    const CQAuswahl* auswahl = registry->HolAuswahl();
    if (auswahl && auswahl->IstPunkt2()) return;

    const bool imFeld = IstImFeld();
    // Mode 1 gets coordinates only. From mode 2 on the pull is sampled, but just inside the field;
    // elsewhere the null pointer tells the drawing that there is no sample.
    if (modus >= 2 && imFeld) {
        registry->GravSonde(ptSonde, WeltPunkt, 0, kMinAbstand);
        ZeichneGravSonde(zeichnen, modus, &ptSonde, area->GibC());
    } else {
        ZeichneGravSonde(zeichnen, modus, nullptr, area->GibC());
    }
}

void CQMausImSpiel::ZeichneGravSonde(CQZeichnen& zeichnen, int32_t modus, const CQPunkt* sonde, double c) {
    uint8_t textFarbe = 71;
    bool sondeText = false;
    if (modus >= 2 && !sonde) textFarbe = 217;
    if (modus >= 2 && sonde) {
        textFarbe = 1;
        const double g = sonde->GibGeschwindigkeit();
        // NaN fails the comparison and infinity the second test; both then get plain coordinates,
        // like a weak pull.
        if (g > kSchwelle && std::isfinite(g)) {
            const SondenFarbe f = FarbeVon(g, c);
            textFarbe = f.text;
            const double w = sonde->GibRichtung();
            const CQPunkt a = PolarVerschoben(BildPunkt, w, 10.0);
            const CQPunkt b = PolarVerschoben(a, w, 50.0);
            const CQPunkt k = PolarVerschoben(b, w + kBarb, 10.0);
            zeichnen.Linie(kEbene, kLayer, kKennung, a, b, f.pfeil, 2, 127);
            zeichnen.Linie(kEbene, kLayer, kKennung, b, k, f.pfeil, 2, 127);
            // Mode 2 prints the pull itself, higher modes its share of c in thousandths: g = 2.5
            // and c = 10 give 250. A c of 0 or less prints 0 instead of dividing.
            if (modus == 2)
                sSonde.Format("X = %d \nY = %d\nG = %0.2f", Ganz(sonde->X()), Ganz(sonde->Y()), g);
            else
                sSonde.Format("X = %d\nY = %d\nG = %d%%%%", Ganz(sonde->X()), Ganz(sonde->Y()),
                              c > 0.0 ? Ganz(g / c * 1000.0) : 0);
            sondeText = true;
        }
    }
    // Every path without an arrow lands here, so sSonde is rewritten before the text request and
    // no text of an earlier frame shows.
    if (!sondeText) {
        if (IstImFeld()) {
            const CQPunkt& p = sonde ? *sonde : WeltPunkt;
            sSonde.Format("X = %d\nY = %d", Ganz(p.X()), Ganz(p.Y()));
        } else {
            sSonde.Format("(%d/%d)", Ganz(BildPunkt.X()), Ganz(BildPunkt.Y()));
        }
    }
    static const CQString kRU("RU");
    CQPunkt t(BildPunkt.X() - 12.5, BildPunkt.Y() - 2.5);
    t.RundeAufInt();
    zeichnen.Text(zeichnen.PixelFlag(), kEbene, kLayer, kKennung, sSonde, kRU, t, 9, textFarbe, 3);
}
