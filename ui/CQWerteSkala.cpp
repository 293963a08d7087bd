/*
 * Sizes and draws an upright scale in one pass. Zeichne first stores its inputs in the members,
 * because the helpers for side, height and value read them from there. It then subtracts the text
 * rows from the height to get the axis length, draws the frame, and fixes the axis ends Oben and
 * Unten. Ticks, marker lines and the dot are placed as distances upward from Unten, so they can
 * only follow once Laenge and Unten are set.
 */
#include "ui/CQWerteSkala.h"

#include <algorithm>
#include <cmath>

#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"

namespace {

// Colours by the highlight state.
struct SkalaFarben {
    uint8_t schiene;  // outer axis lines, even ticks
    uint8_t achse;    // middle axis line, odd ticks
    uint8_t marke1;
    uint8_t marke2;
    uint8_t rahmen;   // label line, column lines
    uint8_t text;
};
constexpr SkalaFarben kHell{253, 222, 227, 217, 251, 227};
constexpr SkalaFarben kRuhe{251, 177, 185, 169, 248, 255};

constexpr double kSpalte = 40.0;     // least column width and axis length, pixels
constexpr double kAchsAbstand = 20.0;  // axis from the left edge in mode 0
constexpr int32_t kPunktArt = 11;    // the value dot
constexpr uint8_t kWertUnten = 217;  // dot below half the span
constexpr uint8_t kWertOben = 222;
constexpr uint8_t kZahlFarbe = 255;
constexpr uint8_t kZahlHintergrund = 248;
constexpr int32_t kMaxNachkomma = 12;

CQString Zahl(int32_t nachkomma, double wert) {
    CQString s;
    s.Format("%.*f", nachkomma, wert);
    return s;
}

CQPunkt Bei(const CQPunkt& p, double dx, double dy) {
    CQPunkt q(p);
    q.Verschiebe(dx, dy);
    return q;
}

}  // namespace

CQWerteSkala::CQWerteSkala(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                           bool hervorgehoben, const CQPunkt& position, double breite,
                           double hoehe) {
    InitFest(grenze, welt, schrift, hervorgehoben, position, breite, hoehe);
    Reset();
}

void CQWerteSkala::Reset() {
    Label.Empty();
    Unten.Setze(-1.0, -1.0);
    Oben.Setze(-1.0, -1.0);
    SkalaBreite = SkalaHoehe = Laenge = 0.0;
    Wert = Minimum = Maximum = UntereGrenze = ObereGrenze = 0.0;
    Praezision = 0;
    Modus = 1;
}

int32_t CQWerteSkala::Teilung(double wert) {
    // The range tests come before the conversion, so ZuInt32 sees only values from 1 to below 10;
    // a value that is not a number fails both tests and counts as 1. Examples: 0.4 gives 1 and
    // then 2, 7.6 gives 7 and then 8, 250 gives 10.
    const int32_t n = wert >= 10.0 ? 10 : wert >= 1.0 ? ZuInt32(wert) : 1;
    if (n < 3) return 2;
    return n % 2 == 0 ? n : n + 1;
}

bool CQWerteSkala::HoeheVon(double v, double& hoehe) const {
    const double spanne = Maximum - Minimum;
    // Written as a negation so that a span that is not a number is refused along with zero and
    // negative ones. For a range of 0 to 200 on an axis of 100 pixels, the value 50 lies 25 pixels
    // up.
    if (!(spanne > 0.0)) return false;
    hoehe = Laenge / spanne * (v - Minimum);
    return std::isfinite(hoehe);
}

void CQWerteSkala::Zeichne(const CQPunkt& position, double hoehe, const CQString& seite,
                           const CQString& label, double wert, int32_t praezision,
                           double minimum, double maximum, uint8_t modus, double marke1,
                           double marke2) {
    Seite = seite;
    Label = label;
    Wert = wert;
    // Zahl hands the precision straight to the format, so it is limited before the first text is
    // made.
    Praezision = std::clamp(praezision, 0, kMaxNachkomma);
    Minimum = minimum;
    Maximum = maximum;
    Modus = modus;
    UntereGrenze = Groesser(minimum, marke1);
    ObereGrenze = marke2 < maximum ? marke2 : maximum;
    // Two limits that meet would leave no room between them. With a range of 0 to 100 and both
    // markers at 40, the upper limit becomes 100; left at 40, it would make ZeichneWert drop the
    // dot for a value of 60.
    if (ObereGrenze == UntereGrenze) ObereGrenze = maximum;

    const double b = RandBreite;
    const double l = SchriftGroesse;
    const double w = ZeichenAbstand;
    const bool mitLabel = label.GetLength() > 1;
    // Collects the height that the axis cannot use: the label row here, the two range rows in mode
    // 1. A label of one character counts as none.
    double block = mitLabel ? l + 2.0 * b : 0.0;
    const double labelBreite = mitLabel ? w * label.GetLength() + 1.0 : 0.0;
    CQString maxText;
    CQString minText;
    double k = kSpalte;
    if (modus == 1) {
        if (block == 0.0) block = b;
        block += 2.0 * (2.0 * b + l);
        maxText = Zahl(Praezision, maximum);
        minText = Zahl(Praezision, minimum);
        k = std::max({(maxText.GetLength() + 1) * w, (minText.GetLength() + 1) * w, kSpalte});
    }
    // The extra l + 1 is split into half a text line of clearance at either end of the axis. With
    // b = 2, l = 10, a label and mode 1, block is 14 + 28 = 42 and the least height 11 + 40 + 42 =
    // 93, which leaves an axis of 40; a height of 150 leaves 97.
    SkalaHoehe = Groesser(hoehe, l + 1.0 + kSpalte + block);
    Laenge = SkalaHoehe - block - (l + 1.0);
    SkalaBreite = std::max({labelBreite, SkalaBreite, k});
    ZeichneFestAn(position, SkalaBreite, SkalaHoehe);

    const SkalaFarben& f = Hervorgehoben ? kHell : kRuhe;
    const double x = position.X();
    const double y = position.Y();
    double y0 = y;
    if (mitLabel) {
        ZeichneText(label, "MO", CQPunkt(x + SkalaBreite / 2.0, y + b), f.text);
        y0 = y + 2.0 * b + l;
        ZeichneLinie(CQPunkt(x, y0), CQPunkt(x + SkalaBreite, y0), f.rahmen);
    }

    if (modus == 1) {
        // The value column is k wide and lies against one side of the frame. xi is its edge
        // towards the free part, where the upright lines close off the two range texts.
        const double c0 = IstLinks() ? x : x + SkalaBreite - k;
        const double xi = IstLinks() ? c0 + k : c0;
        const double mitte = c0 + k / 2.0;
        const double zeile = y0 + 2.0 * b + l;
        ZeichneText(maxText, "MO", CQPunkt(mitte, y0 + b), f.text);
        ZeichneLinie(CQPunkt(c0, zeile), CQPunkt(c0 + k, zeile), f.rahmen);
        ZeichneLinie(CQPunkt(xi, zeile), CQPunkt(xi, y0), f.rahmen);
        Oben.Setze(mitte, zeile + (l + 1.0) / 2.0);
        const double y1 = zeile + (l + 1.0) + Laenge;
        ZeichneLinie(CQPunkt(c0, y1), CQPunkt(c0 + k, y1), f.rahmen);
        // Half a line above y1, as Oben is half a line below its row, which makes the distance
        // between the two exactly Laenge.
        Unten.Setze(mitte, y1 - (l + 1.0) / 2.0);
        ZeichneLinie(CQPunkt(xi, y1), CQPunkt(xi, y1 + 2.0 * b + l), f.rahmen);
        ZeichneText(minText, "MO", CQPunkt(mitte, y1 + b), f.text);
    } else {
        Oben.Setze(x + kAchsAbstand, y0 + (l + 1.0) / 2.0);
        Unten = Bei(Oben, 0.0, Laenge);
    }

    ZeichneLinie(Oben, Unten, f.achse);
    ZeichneLinie(Bei(Oben, -b, 0.0), Bei(Unten, -b, 0.0), f.schiene);
    ZeichneLinie(Bei(Oben, b, 0.0), Bei(Unten, b, 0.0), f.schiene);

    // Ticks and marker lines need a span: the maximum has a height then.
    double h = 0.0;
    if (HoeheVon(Maximum, h)) {
        const int32_t m = Teilung(wert);
        for (int32_t i = 0; i <= m; ++i) {
            const CQPunkt mitte = Bei(Unten, 0.0, -i * Laenge / m);
            const double halb = i % 2 == 0 ? 2.0 * b : 3.0 * b;
            ZeichneLinie(Bei(mitte, -halb, 0.0), Bei(mitte, halb, 0.0),
                         i % 2 == 0 ? f.schiene : f.achse);
        }
        if (HoeheVon(marke1, h))
            ZeichneLinie(Bei(Unten, -0.3 * k, -h), Bei(Unten, 0.3 * k, -h), f.marke1);
        if (HoeheVon(marke2, h))
            ZeichneLinie(Bei(Unten, -0.4 * k, -h), Bei(Unten, 0.4 * k, -h), f.marke2);
    }
    ZeichneWert();
}

void CQWerteSkala::ZeichneWert() {
    double h = 0.0;
    // Not above the upper limit also keeps a value that is not a number out.
    if (!(Wert <= ObereGrenze) || !HoeheVon(Wert, h)) return;
    const double b = RandBreite;
    const double halb = (Maximum - Minimum) / 2.0;
    const CQPunkt p = Bei(Unten, 0.0, -h);
    if (CQZeichnen* z = GibZeichnen())
        z->Pixel(Ebene, Layer, Kennung, kPunktArt, p, halb > Wert ? kWertUnten : kWertOben);
    // For a range of 0 to 100 the number stands below the dot at 80 and above it at 20, so it
    // points towards the middle of the axis.
    ZeichneTextObjekt(Zahl(0, Wert), "MM", Wert > halb ? Bei(p, 0.0, 3.0 * b) : Bei(p, 0.0, -4.0 * b),
                      kZahlFarbe, kZahlHintergrund);
    // From here on only a value below the lower limit is handled: with a range of 0 to 100 and
    // marker 1 at 20, the value 15 also gets its exact text, 25 does not.
    if (!(UntereGrenze > Wert)) return;
    const SkalaFarben& f = Hervorgehoben ? kHell : kRuhe;
    const double l = SchriftGroesse;
    const bool links = IstLinks();
    ZeichneText(Zahl(Praezision, Wert), links ? "LO" : "RO",
                Bei(p, links ? 5.0 * b : -5.0 * b, -l / 2.0), f.text, Hervorgehoben ? 9 : 11);
}
