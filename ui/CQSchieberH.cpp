/*
 * Sizes, reads and draws a slider in terms of length and thickness, so that the same arithmetic
 * serves both directions; Ort turns such a pair into x and y. The frame has to be initialised and
 * laid out first, because the slider's Layout builds on its corners and border. That Layout splits
 * the thickness into rows, enlarges the frame if they do not fit, tests the pointer and stores a
 * clicked value in Wert. Zeichne then draws from these fields.
 */
#include "ui/CQSchieberH.h"

#include <algorithm>

#include "base/Geometrie.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

constexpr double kMindestHoehe = 8.0;   // text, scale and track, pixels
constexpr double kSkalaAnteil = 0.8;    // scale row to text height
constexpr double kKleinsteSpanne = 0.15;
constexpr uint8_t kTextFarbe = 255;
constexpr int32_t kMausMusterWert = 4;  // pattern of the bar under the mouse
constexpr int32_t kMausMusterArt = 104;

// Decimals of the label; any other count shows twelve.
int32_t LabelStellen(int32_t stellen) { return stellen >= 1 && stellen <= 6 ? stellen : 12; }

}  // namespace

CQSchieberH::CQSchieberH(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                         const CQPunkt& position, double breite, double hoehe, bool aktiv,
                         const CQString& bezeichnung, double bezeichnungHoehe, double wert,
                         int32_t stellen, double minimum, double maximum, CQBefehle* befehle) {
    CQRahmen::Init();
    // No input state here: the slider's Layout may still enlarge the frame, and the pointer is to
    // be tested against the final size.
    CQRahmen::Layout(grenze, welt, schrift, false, position, breite, hoehe, nullptr, false, 0, 0,
                     false);
    CQRahmen::Zeichne();
    Init();
    Layout(aktiv, breite, hoehe, bezeichnung, bezeichnungHoehe, wert, stellen, minimum, maximum,
           befehle);
    Zeichne();
}

void CQSchieberH::Init() {
    static_cast<CQSchieberWerte&>(*this) = CQSchieberWerte{};
}

void CQSchieberH::Layout(bool aktiv, double breite, double hoehe, const CQString& bezeichnung,
                         double bezeichnungHoehe, double wert, int32_t stellen, double minimum,
                         double maximum, CQBefehle* befehle) {
    Waagerecht = breite > hoehe;
    Laenge = Waagerecht ? breite : hoehe;
    Dicke = Waagerecht ? hoehe : breite;
    BezeichnungHoehe = Waagerecht ? bezeichnungHoehe : 0.0;
    Bezeichnung = Waagerecht ? bezeichnung : CQString();

    const bool mitZeile = Bezeichnung.GetLength() > 0 && Bezeichnung.GibText()[0] != '#';
    if (mitZeile) {
        TextHoehe = BezeichnungHoehe - 2.0 * Rand;
        if (TextHoehe < kMindestHoehe) {
            TextHoehe = kMindestHoehe;
            BezeichnungHoehe = 2.0 * Rand + kMindestHoehe;
        }
        SkalaHoehe = std::max(kMindestHoehe, static_cast<double>(ZuInt32(kSkalaAnteil * TextHoehe)));
        // Two borders belong to the label row and two to the scale row. Thickness 60 and label
        // height 16 give 10 for the text, 8 for the scale and 60 - 12 - 10 - 8 = 30 for the track.
        SchienenHoehe = Dicke - 4.0 * Rand - TextHoehe - SkalaHoehe;
        if (SchienenHoehe < kMindestHoehe) {
            SchienenHoehe = kMindestHoehe;
            // Zero asks for the thickness to be summed up again below.
            Dicke = 0.0;
        }
    } else {
        SchienenHoehe = Dicke;
        if (Bezeichnung.GetLength() > 0) Bezeichnung = Bezeichnung.Mid(1);
        Dicke = 0.0;
    }

    if (!(Dicke > 0.0)) {
        Dicke = TextHoehe + SchienenHoehe + SkalaHoehe + (mitZeile ? 4.0 * Rand : 0.0);
        const double quer = Waagerecht ? Hoehe : Breite;
        // A thicker frame gives its surplus to the track; otherwise the frame's corner moves to
        // the summed thickness, before the pointer test, so that an added part reacts too.
        if (quer > Dicke) {
            SchienenHoehe += quer - Dicke;
            Dicke = quer;
        } else {
            SetzeEcke(Ort(ObenLinks, Laenge, Dicke));
        }
    }

    if (befehle) {
        if (PruefeMaus(befehle)) PruefeInnen(befehle);
        CQRahmen::Zeichne();
    }

    Wert = wert;
    Minimum = minimum;
    Maximum = maximum;
    Stellen = stellen;
    Aktiv = aktiv || Hervorgehoben;
    if (!befehle || !Aktiv) {
        MausVersatz = -1;
        return;
    }
    int32_t x = 0;
    int32_t y = 0;
    if (MausPosition(befehle, x, y)) {
        MausVersatz = Waagerecht ? x - ZuInt32(Rand) - ObenLinks.IntX()
                                 : y - ZuInt32(Rand) - ObenLinks.IntY();
    }
    // Rand + 1 lets a click reach Maximum exactly: length 200 from x = 10 has its last x inside at
    // 209, which gives offset 209 - 3 - 10 = 196 and span 200 - 4 = 196.
    double spanne = Laenge - (Rand + 1.0);
    if (!(spanne > kKleinsteSpanne)) spanne = kKleinsteSpanne;
    // On the near border the offset is negative and counts as Minimum.
    MausWert = MausVersatz < 0 ? Minimum : Minimum + (Maximum - Minimum) / spanne * MausVersatz;
    // PruefeMaus clears the event when the pointer is outside, so a click elsewhere leaves Wert
    // alone even if the caller passes aktiv.
    if (MausEreignis == CQMausImSpiel::LinksKlickCode) {
        befehle->LoescheBefehl(CQMausImSpiel::LinksKlickCode);
        Wert = MausWert;
    }
}

CQPunkt CQSchieberH::Ort(const CQPunkt& t, double laengs, double quer) const {
    return Waagerecht ? CQPunkt(t.X() + laengs, t.Y() + quer) : CQPunkt(t.X() + quer, t.Y() + laengs);
}

void CQSchieberH::Zeichne() {
    const double spanne = Laenge - (Rand + 1.0);
    double balken = 1.0;
    // A value outside the range, or an empty range, keeps the bar at 1 pixel, and the test also
    // rules out dividing by zero. Halfway through a span of 196 the bar is 98 long.
    if (Minimum <= Wert && Wert <= Maximum && Maximum > Minimum)
        balken = std::max(1.0, std::min(spanne, (Wert - Minimum) / (Maximum - Minimum) * spanne));

    const CQPunkt t = Ort(ObenLinks, 0.0, BezeichnungHoehe);
    // Down to the row of the end values.
    const double skalaEnde = SchienenHoehe + Rand + SkalaHoehe;
    ZeichneRechtEck(t, Ort(t, Laenge, skalaEnde), FarbeFlaeche, FarbeLinie);
    ZeichneRechtEck(t, Ort(t, Laenge, SchienenHoehe), Aktiv ? 11 : 88, Aktiv ? 9 : 37);
    // With a border of 3 this leaves 2 pixels free on both sides: a track of 30 has its bar from 2
    // to 28.
    const double balkenQuer = 2.0 + SchienenHoehe - Rand - 1.0;
    ZeichneRechtEck(Ort(t, 2.0, 2.0), Ort(t, 2.0 + balken, balkenQuer), Aktiv ? 45 : 66,
                    Aktiv ? 66 : 45);
    if (MausVersatz >= 0)
        ZeichneRechtEck(Ort(t, 2.0, 2.0), Ort(t, 2.0 + MausVersatz, balkenQuer), Aktiv ? 25 : 22,
                        Aktiv ? 22 : 25, kMausMusterWert, kMausMusterArt);
    if (Bezeichnung.GetLength() > 0) ZeichneTexte();
}

// Layout empties the label of a standing slider, so this runs for lying ones and can add lengths
// to x and heights to y directly.
void CQSchieberH::ZeichneTexte() {
    CQString text;
    if (Stellen == 0)
        text.Format("%s= %d", Bezeichnung.CStr(), ZuInt32(Wert));
    else
        text.Format("%s= %.*f", Bezeichnung.CStr(), LabelStellen(Stellen), Wert);
    if (MausVersatz >= 0) {
        CQString maus;
        maus.Format(" (%d) ", ZuInt32(MausWert));
        text += maus;
    } else {
        MausWert = -1.0;
    }
    ZeichneText(text, "LO", CQPunkt(ObenLinks.X() + Rand, ObenLinks.Y() + Rand), kTextFarbe);

    CQString minimum;
    CQString maximum;
    if (Stellen == 0) {
        minimum.Format("%d", ZuInt32(Minimum));
        maximum.Format("%d", ZuInt32(Maximum));
    } else {
        minimum.Format("%0.3f", Minimum);
        maximum.Format("%0.3f", Maximum);
    }
    const CQPunkt links(ObenLinks.X() + Rand, ObenLinks.Y() + BezeichnungHoehe + SchienenHoehe + Rand);
    ZeichneText(minimum, "LO", links, kTextFarbe);
    ZeichneText(maximum, "RO", CQPunkt(links.X() + Laenge - 2.0 * Rand, links.Y() + SkalaHoehe),
                kTextFarbe);
}
