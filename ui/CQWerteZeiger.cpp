/*
 * Draws a half-round dial with a needle, in two forms: CQWerteZeigerOb has the half circle above
 * its centre and the texts mostly above and below it, CQWerteZeigerUn has it below the centre with
 * the rows underneath. Both start with Bereite, which stores the values, splits the label into its
 * parts, fixes the size and draws the frame. The form then sets Mitte, which the drawing of arcs,
 * ticks and needle depends on, and passes its start angle, pi or 0, to the shared methods.
 * WinkelVon turns values into angles for markers and needle alike.
 */
#include "ui/CQWerteZeiger.h"

#include <algorithm>
#include <cmath>

#include "base/Geometrie.h"
#include "draw/CQZeichnen.h"

namespace {

constexpr CQWerteZeiger::Farben kHell{251, 222, 227, 217, 201, 251, 227, 253};
constexpr CQWerteZeiger::Farben kRuhe{253, 177, 185, 169, 237, 248, 255, 255};

constexpr double kKleinsteBreite = 80.0;  // pixels inside the borders
constexpr double kKleinsterRadius = 40.0;
constexpr int32_t kStriche = 18;          // the division next to the far end has none
constexpr double kLangerStrich = 0.17;    // of the inner radius
constexpr double kKurzerStrich = 0.11;
constexpr uint8_t kWertHintergrund = 248;
constexpr uint8_t kKeinHintergrund = 3;
constexpr uint8_t kZweiteFarbe = 2;
constexpr uint8_t kLayerStil = 127;
constexpr int32_t kMaxNachkomma = 12;

CQPunkt Bei(const CQPunkt& p, double dx, double dy) {
    CQPunkt q(p);
    q.Verschiebe(dx, dy);
    return q;
}

CQPunkt Polar(const CQPunkt& p, double winkel, double abstand) {
    CQPunkt q(p);
    VerschiebePolar(q, winkel, abstand);
    return q;
}

bool EndetMitDoppelpunkt(const CQString& s) {
    const std::string& t = s.GibText();
    return !t.empty() && t.back() == ':';
}

bool BeginntMitRaute(const CQString& s) {
    const std::string& t = s.GibText();
    return !t.empty() && t[0] == '#';
}

}  // namespace

CQWerteZeiger::CQWerteZeiger(const CQPunkt& grenze, CQTamerixWelt* welt, uint8_t schrift,
                             bool hervorgehoben, const CQPunkt& position, double breite,
                             double hoehe) {
    InitFest(grenze, welt, schrift, hervorgehoben, position, breite, hoehe);
    Reset();
}

void CQWerteZeiger::Reset() {
    Titel.Empty();
    Mitte.Setze(-1.0, -1.0);
    ZeigerBreite = ZeigerHoehe = 0.0;
    Wert = Minimum = Maximum = Marke1 = Marke2 = 0.0;
    Praezision = 0;
    BereichsZeile = 1;
}

const CQWerteZeiger::Farben& CQWerteZeiger::GibFarben() const {
    return Hervorgehoben ? kHell : kRuhe;
}

CQString CQWerteZeiger::Zahl(double wert) const {
    CQString s;
    s.Format("%.*f", Praezision, wert);
    return s;
}

// Spreads the range over half a turn from anfang. With a range of 0 to 200 and a start of pi, the
// value 50 gives pi + pi / 4. The negated test also refuses a span that is not a number, and a
// result that is not finite is reported as false, so callers must use the angle only after true.
bool CQWerteZeiger::WinkelVon(double v, double anfang, double& winkel) const {
    const double spanne = Maximum - Minimum;
    if (!(spanne > 0.0)) return false;
    winkel = anfang + kPi * (v - Minimum) / spanne;
    return std::isfinite(winkel);
}

// The label's first and last characters choose the form. "Druck" is a title in its own row; "P:"
// goes in front of the value text; "#Druck:" puts the value inside the dial with the name "Druck"
// near it. Mitte is left for the caller to set, because its place depends on which half is drawn.
CQWerteZeiger::Teile CQWerteZeiger::Bereite(const CQPunkt& position, double breite, double hoehe,
                                            const CQString& label, double wert,
                                            int32_t praezision, double minimum, double maximum,
                                            uint8_t bereichsZeile, double marke1,
                                            double marke2) {
    Wert = wert;
    Praezision = std::clamp(praezision, 0, kMaxNachkomma);
    Minimum = minimum;
    Maximum = maximum;
    BereichsZeile = bereichsZeile;
    Marke1 = marke1;
    Marke2 = marke2;

    Teile teile;
    const bool raute = BeginntMitRaute(label);
    const bool doppelpunkt = EndetMitDoppelpunkt(label);
    Titel = raute ? CQString() : label;
    if (raute) {
        // Takes off the leading '#' and then a closing colon, so "#Druck:" gives "Druck". The name
        // is drawn only when the value stands inside the dial.
        teile.name = label.Mid(1);
        if (EndetMitDoppelpunkt(teile.name)) teile.name = teile.name.Left(teile.name.GetLength() - 1);
    }
    // Kept only for labels that end in a colon or have at most one character; a longer plain label
    // is a title and must not appear again before the value.
    const CQString vorsatz = label.GetLength() <= 1 || doppelpunkt ? label : CQString();
    teile.titelZeile = Titel.GetLength() > 1 && !EndetMitDoppelpunkt(Titel);
    teile.innen = BeginntMitRaute(vorsatz);
    // Without '#' the value is shown as a share of the maximum: 50 of 200 gives "25%". The test
    // for a maximum above 0 keeps the division away from zero; otherwise the plain number is
    // shown, as it is for labels with '#'.
    if (!raute && maximum > 0.0) {
        teile.wertText.Format("%.*f%%", Praezision, wert / maximum * 100.0);
    } else {
        teile.wertText = Zahl(wert);
    }
    // A prefix that starts with '#' has already done its work by setting innen and is not printed.
    // "P:" with 50 of 100 and precision 0 becomes "P:50%".
    if (vorsatz.GetLength() > 0 && !teile.innen) teile.wertText = vorsatz + teile.wertText;

    const double b = RandBreite;
    const double l = SchriftGroesse;
    double w = std::max({ZeichenAbstand * Titel.GetLength() + 1.0 + 2.0 * b,
                         2.0 * b + kKleinsteBreite, Groesser(breite, 0.0)});
    // Makes the whole part of the width even, so that a whole width has a whole radius: 101
    // becomes 102 and the radius 51.
    if (ZuInt32(w) % 2 != 0) w += 1.0;
    ZeigerBreite = w;
    teile.radius = std::max(w / 2.0, kKleinsterRadius);
    const bool titelPlatz = label.GetLength() > 1 && !doppelpunkt;
    // Sums the rows around the dial: title, range, the borders at the flat side and the value row,
    // which labels with '#' do not get. With b = 2, l = 10, the label "Druck" and the range row,
    // this is 16 + 14 + 4 + 14 = 48; a radius of 42 then needs a height of 90.
    const double extra = (titelPlatz ? 3.0 * b + l : b) + (bereichsZeile == 1 ? 2.0 * b + l : 0.0) +
                         2.0 * b + (raute ? 0.0 : 2.0 * b + l);
    ZeigerHoehe = Groesser(hoehe, teile.radius + extra);
    ZeichneFestAn(position, ZeigerBreite, ZeigerHoehe);
    return teile;
}

// Draws two half circles, one border width apart. The start angle alone decides the half: pi gives
// the one above the centre, 0 the one below.
void CQWerteZeiger::ZeichneBoegen(const Teile& teile, double anfang) const {
    CQZeichnen* z = GibZeichnen();
    if (!z) return;
    const Farben& f = GibFarben();
    z->BogenMitStil(Ebene, Layer, Kennung, Mitte, teile.radius, anfang, anfang + kPi, f.aussen,
                    kZweiteFarbe, kLayerStil);
    z->BogenMitStil(Ebene, Layer, Kennung, Mitte, teile.radius - RandBreite, anfang, anfang + kPi,
                    f.innen, kZweiteFarbe, kLayerStil);
}

void CQWerteZeiger::ZeichneInneres(const Teile& teile, double anfang) const {
    CQZeichnen* z = GibZeichnen();
    if (!z) return;
    const Farben& f = GibFarben();
    const double b = RandBreite;
    // Marker lines and ticks end at the inner arc, while the needle gets the full radius and
    // reaches past the outer one.
    const double r = teile.radius - b;
    const double x = ObenLinks.X();
    z->KreisStandard(Ebene, Layer, Kennung, Mitte, std::trunc(2.0 * b), f.text, kZweiteFarbe,
                     kLayerStil);
    ZeichneLinie(CQPunkt(x, Mitte.Y()), CQPunkt(x + ZeigerBreite, Mitte.Y()), f.durchmesser);
    double winkel = 0.0;
    if (WinkelVon(Marke1, anfang, winkel)) ZeichneLinie(Mitte, Polar(Mitte, winkel, r), f.marke1);
    if (WinkelVon(Marke2, anfang, winkel)) ZeichneLinie(Mitte, Polar(Mitte, winkel, r), f.marke2);
    z->KreisStandard(Ebene, Layer, Kennung, Mitte, std::trunc(b), f.rahmen, kZweiteFarbe,
                     kLayerStil);
    // Without a span the dial has no scale to mark.
    if (!WinkelVon(Maximum, anfang, winkel)) return;
    for (int32_t i = 1; i <= kStriche; ++i) {
        // Half a turn has 20 divisions of 9 degrees, so an even i marks a tenth of the range and
        // gets the long tick. For a range of 0 to 100, i = 10 stands at 50.
        const double theta = anfang + i * kPi / 20.0;
        const bool lang = i % 2 == 0;
        const CQPunkt aussen = Polar(Mitte, theta, r);
        // Adding pi turns the direction back towards the centre, so the tick runs inwards from the
        // arc: with r = 100 a long one is 17 pixels, a short one 11.
        ZeichneLinie(aussen, Polar(aussen, theta + kPi, (lang ? kLangerStrich : kKurzerStrich) * r),
                     lang ? f.innen : f.aussen);
    }
    if (WinkelVon(Wert, anfang, winkel)) ZeichneZeiger(Mitte, winkel, teile.radius);
}

void CQWerteZeiger::ZeichneBereich(double oben) const {
    const uint8_t farbe = GibFarben().text;
    const double b = RandBreite;
    const double x = ObenLinks.X();
    // A range that starts at 0 gets one number in the middle, half the maximum: 0 to 200 shows
    // "100". Any other minimum gets both ends written at the sides, since the middle alone would
    // not tell the range.
    if (Minimum == 0.0) {
        ZeichneText(Zahl(Maximum / 2.0), "MO", CQPunkt(x + ZeigerBreite / 2.0, oben + b), farbe);
        return;
    }
    ZeichneText(Zahl(Minimum), "LO", CQPunkt(x + b, oben + b), farbe);
    ZeichneText(Zahl(Maximum), "RO", CQPunkt(x + ZeigerBreite - b, oben + b), farbe);
}

// Builds the needle from points along its angle and pairs set off sideways by b. With b = 2 and a
// radius of 50, the body runs from 6 to 50 pixels from the centre and is 4 wide, the centre line
// ends at 52 and the point q at 53.
void CQWerteZeiger::ZeichneZeiger(const CQPunkt& mitte, double winkel, double radius) const {
    CQZeichnen* z = GibZeichnen();
    if (!z) return;
    const uint8_t farbe = GibFarben().zeiger;
    const double b = RandBreite;
    const double quer = kPi / 2.0;
    const CQPunkt spitze = Polar(mitte, winkel, radius + b);
    const CQPunkt fuss = Polar(mitte, winkel, 3.0 * b);
    const CQPunkt schulter = Polar(mitte, winkel, radius);
    const CQPunkt b1 = Polar(fuss, winkel + quer, b);
    const CQPunkt b2 = Polar(fuss, winkel - quer, b);
    const CQPunkt s1 = Polar(schulter, winkel + quer, b);
    const CQPunkt s2 = Polar(schulter, winkel - quer, b);
    const CQPunkt q = Polar(spitze, winkel, b / 2.0);
    // Solid, the second colour the needle's own.
    auto linie = [&](const CQPunkt& von, const CQPunkt& bis) {
        z->Linie(Ebene, Layer, Kennung, von, bis, farbe, farbe, 0);
    };
    linie(mitte, spitze);
    // The remaining five lines go round the outline and come back to b1; the order of the points
    // keeps the sides from crossing.
    linie(b1, b2);
    linie(b2, s2);
    linie(s2, q);
    linie(q, s1);
    linie(s1, b1);
}

void CQWerteZeigerOb::Zeichne(const CQPunkt& position, double breite, double hoehe,
                              const CQString& label, double wert, int32_t praezision,
                              double minimum, double maximum, uint8_t bereichsZeile,
                              double marke1, double marke2) {
    const Teile teile = Bereite(position, breite, hoehe, label, wert, praezision, minimum, maximum,
                               bereichsZeile, marke1, marke2);
    const Farben& f = GibFarben();
    const double b = RandBreite;
    const double l = SchriftGroesse;
    const double x = position.X();
    const double w = ZeigerBreite;
    double c = position.Y();
    // Closes the current row with a line and moves c to the next one. The lambda changes c itself,
    // so a row's text has to be drawn before the call.
    auto zeilenLinie = [&]() {
        ZeichneLinie(CQPunkt(x, c + 2.0 * b + l), CQPunkt(x + w, c + 2.0 * b + l), f.rahmen);
        c += 2.0 * b + l;
    };
    if (teile.titelZeile) {
        ZeichneText(Titel, "MO", CQPunkt(x + w / 2.0, c + b), f.text);
        zeilenLinie();
    }
    if (BereichsZeile == 1) {
        ZeichneBereich(c);
        zeilenLinie();
    }
    // One radius below the free edge, so the half circle opens upwards and its top stays b under
    // the last row. This must come before the arcs, which read Mitte.
    Mitte.Setze(x + teile.radius, c + b + teile.radius);
    const double cy = Mitte.Y();
    ZeichneBoegen(teile, kPi);
    ZeichneLinie(CQPunkt(x, cy + b), CQPunkt(x + w, cy + b), f.rahmen);
    ZeichneLinie(CQPunkt(x, cy + 2.0 * b), CQPunkt(x + w, cy + 2.0 * b), f.rahmen);
    ZeichneInneres(teile, kPi);
    // A value inside the dial stands 6b above the centre and its name 4b higher: 12 and 20 pixels
    // with b = 2. Otherwise the value goes under the two base lines.
    const CQPunkt ort = teile.innen ? Bei(Mitte, 0.0, -6.0 * b) : CQPunkt(x + w / 2.0, cy + 3.0 * b);
    ZeichneTextObjekt(teile.wertText, "MO", ort, f.text, kWertHintergrund);
    if (teile.innen && teile.name.GetLength() > 0)
        ZeichneTextObjekt(teile.name, "MO", Bei(ort, 0.0, -4.0 * b), f.text, kKeinHintergrund);
}

void CQWerteZeigerUn::Zeichne(const CQPunkt& position, double breite, double hoehe,
                              const CQString& label, double wert, int32_t praezision,
                              double minimum, double maximum, uint8_t bereichsZeile,
                              double marke1, double marke2) {
    const Teile teile = Bereite(position, breite, hoehe, label, wert, praezision, minimum, maximum,
                               bereichsZeile, marke1, marke2);
    const Farben& f = GibFarben();
    const double b = RandBreite;
    const double l = SchriftGroesse;
    const double x = position.X();
    const double y = position.Y();
    const double w = ZeigerBreite;
    ZeichneLinie(CQPunkt(x, y + b), CQPunkt(x + w, y + b), f.rahmen);
    // The centre lies close to the top edge here, because the half circle hangs down from it.
    Mitte.Setze(x + teile.radius, y + 2.0 * b);
    ZeichneBoegen(teile, 0.0);
    ZeichneInneres(teile, 0.0);

    // The rows below the dial, each 2b + l high: range, value (unless it
    // stands inside), title; the closing line under the last.
    double c = Mitte.Y() + teile.radius + b;
    if (BereichsZeile == 1) {
        ZeichneLinie(CQPunkt(x, c), CQPunkt(x + w, c), f.rahmen);
        ZeichneBereich(c);
        c += 2.0 * b + l;
    }
    // An inside value takes no row, so c stays where it is and a following title row moves up.
    if (teile.innen) {
        const CQPunkt ort = Bei(Mitte, 0.0, 3.0 * b);
        ZeichneTextObjekt(teile.wertText, "MO", ort, f.text, kWertHintergrund);
        if (teile.name.GetLength() > 0) ZeichneText(teile.name, "MO", Bei(ort, 0.0, 4.0 * b), f.text);
    } else {
        ZeichneTextObjekt(teile.wertText, "MO", CQPunkt(x + w / 2.0, c + b), f.text,
                          kWertHintergrund);
        c += 2.0 * b + l;
    }
    if (teile.titelZeile) {
        ZeichneLinie(CQPunkt(x, c), CQPunkt(x + w, c), f.rahmen);
        ZeichneText(Titel, "MO", CQPunkt(x + w / 2.0, c + b), f.text);
        c += 2.0 * b + l;
    }
    // Rows draw only their upper line, so the last one needs this line at its foot, whichever rows
    // were present.
    ZeichneLinie(CQPunkt(x, c), CQPunkt(x + w, c), f.rahmen);
}
