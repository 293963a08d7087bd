// The points box of a built-in level: the level's score line by line, each
// on a background box of its text's size.

#include "base/CQEdition.h"
#include "draw/CQZeichnen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"

namespace {

constexpr int32_t kEbene = 20;
constexpr int32_t kBoxLayer = 0;
constexpr int32_t kTextLayer = 10001;
constexpr int32_t kKennung = 127;
constexpr uint8_t kBoxFarbe = 249;
constexpr uint8_t kFarbeMitPunkten = 222;
constexpr uint8_t kFarbeOhnePunkte = 217;
constexpr uint8_t kStilDesLayers = 127;
constexpr uint8_t kTextWert = 3;
// The 9-point pixel font: advance and line height in pixels.
constexpr double kZeichenBreite = 8.0;
constexpr double kZeilenHoehe = 14.0;

class PunkteBox {
public:
    PunkteBox(CQZeichnen* zeichnen, CQPunkt& p, uint8_t farbe)
        : Zeichnen(zeichnen), P(p), Farbe(farbe) {}

    void Zeile(const CQString& text, bool mitBox, double schritt) {
        if (Zeichnen) {
            if (mitBox) {
                const CQPunkt ecke(P.X() + kZeichenBreite * text.GetLength(), P.Y() + kZeilenHoehe);
                Zeichnen->RechtEck(kEbene, kBoxLayer, kKennung, P, ecke, kBoxFarbe, kBoxFarbe, 0, 0,
                                   kStilDesLayers);
            }
            Zeichnen->TextStandard(kEbene, kTextLayer, kKennung, text, CQString("LO"), P, 9, Farbe,
                                   kTextWert);
        }
        P.Setze(P.X(), P.Y() + schritt);
    }

private:
    CQZeichnen* Zeichnen;
    CQPunkt& P;
    uint8_t Farbe;
};

CQString WertZeile(const CQString& name, int32_t wert) {
    CQString zeile;
    zeile.Format("%s= %5d     ", name.CStr(), wert);
    return zeile;
}

}  // namespace

CQPunkt CQLevelSpiel::ZeichnePunkteSystem(CQPunkt& aus, const CQPunkt& start,
                                          const CQSpieler& spieler) const {
    if (GibEdition().ZeichnePunkteSystem(*this, aus, start, spieler)) return aus;
    return ZeichnePunkteSystemStandard(aus, start, spieler);
}

CQPunkt CQLevelSpiel::ZeichnePunkteSystemStandard(CQPunkt& aus, const CQPunkt& start,
                                                  const CQSpieler& spieler) const {
    const CQTamerixWelt* welt = spieler.GibWelt();
    auto T = [welt](const char* schluessel) {
        return welt ? welt->HolText(CQString(schluessel), CQString()) : CQString();
    };
    aus = start;
    PunkteBox box(welt ? welt->GibZeichnen() : nullptr, aus,
                  PunktSumme != 0 ? kFarbeMitPunkten : kFarbeOhnePunkte);

    CQString titel;
    // Precision 0: level 5 shows as " 5", level 0 as two blanks.
    titel.Format("%s::Level::%s%2.d-%s ", welt ? welt->sSpielerName.CStr() : "",
                 GibEdition().GibLevelPraefix(),
                 welt ? welt->GibLevelNummer() : 0, T("00051").CStr());
    box.Zeile(titel, true, 21.0);
    box.Zeile(WertZeile(T("00052"), BasisPunkte), true, 21.0);
    box.Zeile(WertZeile(T("00053"), ZeitPunkte), true, 21.0);
    box.Zeile(WertZeile(T("00054"), WegePunkte), true, 21.0);
    if (TankReferenz > 0.0) {
        box.Zeile(WertZeile(T("00055"), TankPunkte), true, 21.0);
    } else {
        CQString tank;
        tank.Format("%s=     -     ", T("00055").CStr());
        box.Zeile(tank, true, 21.0);
    }
    box.Zeile(WertZeile(T("00057"), spieler.GibBonus()), true, 11.2);
    box.Zeile("            -------    ", false, 9.8);
    box.Zeile(WertZeile(T("00056"), PunktSumme), true, 9.8);
    box.Zeile("            =======     ", false, 11.2);
    return aus;
}
