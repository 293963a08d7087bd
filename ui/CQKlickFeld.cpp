/*
 * Lays out and draws a check box and settles its new value, all in the constructor. The frame
 * comes first, then the box corners from its final size, then the click test, and last
 * ZeichneKasten, which therefore already shows the toggled value.
 */
#include "ui/CQKlickFeld.h"

#include "ui/CQMausImSpiel.h"

CQKlickFeld::CQKlickFeld(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift, bool wert,
                         const CQPunkt& position, double breite, double hoehe,
                         CQBefehle* befehle, bool fest) {
    Layout(grenze, welt, schrift, wert, position, breite, hoehe, befehle, fest, 0, 0, false);
    Zeichne();
    KastenObenLinks = position;
    KastenBreite = Breite;
    KastenHoehe = Hoehe;
    // At height 20 a width of 4 is below 5 and becomes 20, while a width of 5 stays. The frame
    // gets the new width before IstAktiv is asked below.
    if (KastenBreite < 0.25 * KastenHoehe) {
        KastenBreite = KastenHoehe;
        NeueBreite(KastenBreite, befehle);
    }
    KastenUntenRechts.Setze(KastenObenLinks.X() + KastenBreite, KastenObenLinks.Y() + KastenHoehe);
    Wert = wert;
    // Chosen from the value before the click: a box switched on in this frame draws its mark in
    // 255, and in 227 once the caller passes true.
    HakenFarbe = wert ? 227 : 255;
    if (IstAktiv() && MausEreignis == CQMausImSpiel::LinksKlickCode) Wert = !wert;
    ZeichneKasten();
}

void CQKlickFeld::ZeichneKasten() {
    if (!GibZeichnen()) return;
    const double r = Rand;
    ZeichneRechtEck(CQPunkt(KastenObenLinks.X() + r, KastenObenLinks.Y() + r),
                    CQPunkt(KastenUntenRechts.X() - r, KastenUntenRechts.Y() - r), 249, 249);
    // Inset by two borders against one for the square before it, which leaves a rim one border
    // wide.
    ZeichneRechtEck(CQPunkt(KastenObenLinks.X() + 2.0 * r, KastenObenLinks.Y() + 2.0 * r),
                    CQPunkt(KastenUntenRechts.X() - 2.0 * r, KastenUntenRechts.Y() - 2.0 * r),
                    247, 247);
    if (!Wert) return;
    // The mark: down from the upper left to its low point 35 % along the
    // box, then up to the upper right.
    const CQPunkt tief(KastenObenLinks.X() + 0.35 * KastenBreite, KastenUntenRechts.Y() - r);
    ZeichneLinie(CQPunkt(KastenObenLinks.X() + r, KastenObenLinks.Y() + 2.0 * r), tief,
                 HakenFarbe);
    ZeichneLinie(tief, CQPunkt(KastenUntenRechts.X() - r, KastenObenLinks.Y() + r), HakenFarbe);
}
