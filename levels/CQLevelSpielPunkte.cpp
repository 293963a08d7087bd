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
// These must match the font size 9 passed in Zeile, since the background box is computed from them
// and not measured from the drawn text.
constexpr double kZeilenHoehe = 14.0;

// Writes lines downwards and uses the caller's point as its cursor. The point is held by
// reference, so it has to outlive the box and shows the position after the last line.
class PunkteBox {
public:
    PunkteBox(CQZeichnen* zeichnen, CQPunkt& p, uint8_t farbe)
        : Zeichnen(zeichnen), P(p), Farbe(farbe) {}

    void Zeile(const CQString& text, bool mitBox, double schritt) {
        if (Zeichnen) {
            if (mitBox) {
                // A text of 20 characters gets a box 160 wide and 14 high. Trailing blanks in the
                // texts count as well and widen the box.
                const CQPunkt ecke(P.X() + kZeichenBreite * text.GetLength(), P.Y() + kZeilenHoehe);
                Zeichnen->RechtEck(kEbene, kBoxLayer, kKennung, P, ecke, kBoxFarbe, kBoxFarbe, 0, 0,
                                   kStilDesLayers);
            }
            Zeichnen->TextStandard(kEbene, kTextLayer, kKennung, text, CQString("LO"), P, 9, Farbe,
                                   kTextWert);
        }
        // The cursor also moves without a drawing target, so the caller gets the same end position
        // whether or not anything was drawn.
        P.Setze(P.X(), P.Y() + schritt);
    }

private:
    CQZeichnen* Zeichnen;
    CQPunkt& P;
    uint8_t Farbe;
};

}  // namespace

const CQString& CQLevelSpiel::PunkteZeile::Setze(const CQString& name, bool mitWert, int32_t wert) {
    // The finished text is kept until something visible changes. Without a value a differing
    // number is ignored, because the line shows only a dash. The returned reference points into
    // this row, so the next change of the row alters it.
    if (Gueltig && MitWert == mitWert && (!mitWert || Wert == wert) && Name == name) return Text;
    if (mitWert)
        Text.Format("%s= %5d     ", name.CStr(), wert);
    else
        Text.Format("%s=     -     ", name.CStr());
    Name = name;
    Wert = wert;
    MitWert = mitWert;
    Gueltig = true;
    return Text;
}

CQPunkt CQLevelSpiel::ZeichnePunkteSystem(CQPunkt& aus, const CQPunkt& start,
                                          const CQSpieler& spieler) const {
    // An edition that draws its own box must leave the end position in aus, as that is what is
    // returned here.
    if (GibEdition().ZeichnePunkteSystem(*this, aus, start, spieler)) return aus;
    return ZeichnePunkteSystemStandard(aus, start, spieler);
}

CQPunkt CQLevelSpiel::ZeichnePunkteSystemStandard(CQPunkt& aus, const CQPunkt& start,
                                                  const CQSpieler& spieler) const {
    const CQTamerixWelt* welt = spieler.GibWelt();
    auto T = [welt](const char* schluessel) {
        return welt ? welt->HolText(CQString(schluessel), CQString()) : CQString();
    };
    // The start has to be copied before the box is made, because from then on every line moves
    // aus.
    aus = start;
    PunkteBox box(welt ? welt->GibZeichnen() : nullptr, aus,
                  PunktSumme != 0 ? kFarbeMitPunkten : kFarbeOhnePunkte);

    static const CQString kOhneName;
    const CQString& spielerName = welt ? welt->sSpielerName : kOhneName;
    const char* praefix = GibEdition().GibLevelPraefix();
    const int32_t nummer = welt ? welt->GibLevelNummer() : 0;
    const CQString kopf = T("00051");
    // The texts are a cache that even this const method fills. The title is formatted again only
    // when the number, player, prefix or heading differs, so a new input to the title also needs a
    // place in the comparison.
    PunkteBoxTexte& t = PunkteTexte;
    if (!t.Gueltig || t.Nummer != nummer || t.Spieler != spielerName || t.Praefix != praefix || t.Kopf != kopf) {
        // Precision 0: level 5 shows as " 5", level 0 as two blanks.
        t.Titel.Format("%s::Level::%s%2.d-%s ", spielerName.CStr(), praefix, nummer, kopf.CStr());
        t.Spieler = spielerName;
        t.Praefix = praefix;
        t.Kopf = kopf;
        t.Nummer = nummer;
        t.Gueltig = true;
    }
    static const CQString kStrich("            -------    ");
    static const CQString kDoppelStrich("            =======     ");
    box.Zeile(t.Titel, true, 21.0);
    box.Zeile(t.Zeilen[0].Setze(T("00052"), true, BasisPunkte), true, 21.0);
    box.Zeile(t.Zeilen[1].Setze(T("00053"), true, ZeitPunkte), true, 21.0);
    box.Zeile(t.Zeilen[2].Setze(T("00054"), true, WegePunkte), true, 21.0);
    // Without a fuel reference above 0 the line shows a dash instead of points.
    box.Zeile(t.Zeilen[3].Setze(T("00055"), TankReferenz > 0.0, TankPunkte), true, 21.0);
    // The rules sit closer to their neighbours: 11.2 and 9.8 together make one normal step of 21.
    // After all lines the cursor stands 147 below the start.
    box.Zeile(t.Zeilen[4].Setze(T("00057"), true, spieler.GibBonus()), true, 11.2);
    box.Zeile(kStrich, false, 9.8);
    box.Zeile(t.Zeilen[5].Setze(T("00056"), true, PunktSumme), true, 9.8);
    box.Zeile(kDoppelStrich, false, 11.2);
    return aus;
}
