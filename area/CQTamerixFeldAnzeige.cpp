// The border of a field and the zoom at the mouse: what every field, the
// play field and the overview window alike, draws and does on the screen.

#include "area/CQTamerixFeld.h"

#include "area/CQTamerixSpielFeld.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

constexpr int32_t kLayer = 0;
constexpr int32_t kKennung = 127;
// The field rectangle of a play field.
constexpr uint8_t kFeldFarbe = 39;
constexpr uint8_t kOhneFarbe = 3;
// The screen frame, with and without highlight.
constexpr uint8_t kRahmenHell = 227;
constexpr uint8_t kRahmen = 249;
// An overview window's background while the game window has no focus, and
// without highlight.
constexpr uint8_t kOhneFokusFarbe = 253;
constexpr uint8_t kOhneFokusStil = 4;
constexpr uint8_t kMattFarbe = 251;
// Hatch of the filled background in direct mode.
constexpr int32_t kMusterAbstand = 50;
constexpr int32_t kMuster = 202;

struct RandFarbe {
    uint8_t farbe;
    uint8_t stil;
};
// By colour code 0 ... 7; any other code takes the last entry.
constexpr RandFarbe kRandFarben[] = {{201, 2}, {94, 0}, {209, 2}, {222, 0}, {169, 2},
                                     {45, 2},  {249, 1}, {251, 1}, {177, 0}};
constexpr int kRandFarbenZahl = sizeof kRandFarben / sizeof kRandFarben[0];

}  // namespace

void CQTamerixFeld::ZeichneFeldRand(CQZeichnen* zeichnen, const int& ebene, const int& farbCode,
                                    const bool& hervorheben, const bool& ubs,
                                    const bool& fuellen) const {
    if (!zeichnen) return;
    if (!ubs) {
        CQPunkt p1 = FeldZuBildKopie(ptFeldUrsprung);
        CQPunkt p2 = FeldZuBildKopie(CQPunkt(ptFeldUrsprung.X() + ptFeldGroesse.X(),
                                             ptFeldUrsprung.Y() + ptFeldGroesse.Y()));
        zeichnen->RechtEck(ebene, kLayer, kKennung, p1, p2, kFeldFarbe, kOhneFarbe, 0, 0, 0);
        p1.Setze(p1.X() + 1.0, p1.Y() + 1.0);
        p2.Setze(p2.X() - 1.0, p2.Y() - 1.0);
        zeichnen->RechtEck(ebene, kLayer, kKennung, p1, p2, kFeldFarbe, kOhneFarbe, 0, 0, 0);
    }

    const CQPunkt a(ptBildUrsprung);
    const CQPunkt c(ptBildUrsprung.X() + ptBildGroesse.X() - 1.0,
                    ptBildUrsprung.Y() + ptBildGroesse.Y() - 1.0);
    const CQPunkt b(c.X(), a.Y());
    const CQPunkt d(a.X(), c.Y());

    if (ubs) {
        const int code = farbCode >= 0 && farbCode < kRandFarbenZahl - 1 ? farbCode
                                                                          : kRandFarbenZahl - 1;
        uint8_t farbe = kRandFarben[code].farbe;
        uint8_t stil = kRandFarben[code].stil;
        const CQSfmlWindow* fenster = pWelt ? pWelt->pFenster : nullptr;
        if (fenster && !fenster->Fokus) {
            farbe = kOhneFokusFarbe;
            stil = kOhneFokusStil;
        } else if (!hervorheben) {
            farbe = kMattFarbe;
        }
        if (!fuellen) {
            zeichnen->RechtEck(ebene, kLayer, kKennung, a, c, farbe, farbe, 0, 0, 0);
        } else if (zeichnen->IstDirekt()) {
            zeichnen->RechtEck(ebene, kLayer, kKennung, a, c, farbe, farbe, kMusterAbstand, kMuster,
                               0);
        } else {
            // Only the sides on which the view reaches the field's edge.
            const CQPunkt ende(ptFeldUrsprung.X() + ptFeldGroesse.X(),
                               ptFeldUrsprung.Y() + ptFeldGroesse.Y());
            if (ptFeldUrsprung.Y() + 1.0 > ptSichtEcke.Y())
                zeichnen->Linie(ebene, kLayer, kKennung, a, b, farbe, 2, stil);
            if (ptSichtEcke.X() + ptSichtGroesse.X() > ende.X() - 1.0)
                zeichnen->Linie(ebene, kLayer, kKennung, b, c, farbe, 2, stil);
            if (ptSichtEcke.Y() + ptSichtGroesse.Y() > ende.Y() - 1.0)
                zeichnen->Linie(ebene, kLayer, kKennung, c, d, farbe, 2, stil);
            if (ptFeldUrsprung.X() + 1.0 > ptSichtEcke.X())
                zeichnen->Linie(ebene, kLayer, kKennung, d, a, farbe, 2, stil);
        }
    }

    const uint8_t rahmen = hervorheben ? kRahmenHell : kRahmen;
    zeichnen->Linie(ebene, kLayer, kKennung, a, b, rahmen, 2, 127);
    zeichnen->Linie(ebene, kLayer, kKennung, b, c, rahmen, 2, 127);
    zeichnen->Linie(ebene, kLayer, kKennung, c, d, rahmen, 2, 127);
    zeichnen->Linie(ebene, kLayer, kKennung, d, a, rahmen, 2, 127);
}

bool CQTamerixFeld::ZoomeAufMaus(const double& massstab) {
    const CQMausImSpiel* maus = pWelt && pWelt->pBefehle ? pWelt->pBefehle->GibMaus() : nullptr;
    if (!maus) return true;
    if (maus->UeberFenster) {
        const CQPunkt p = BildZuFeldKopie(maus->GibBildPunkt());
        SetzMitte(p, false);
        SetzMassstab(massstab);
        // The play field shows where the mouse points in the overview.
        CQTamerixSpielFeld* aktuell = pWelt->HolSpielFeld();
        if (aktuell && aktuell != this) aktuell->SetzMitte(p, false);
        return true;
    }
    SetzMitte(maus->GibWeltPunkt(), false);
    SetzMassstab(massstab);
    return true;
}
