// The info block beside a marked or pointed-at object: cross, velocity arrow
// with speed ticks, braking markers and the name and speed text.

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQMobPkL.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"

namespace {

// Draws lines, circles and text around one body's picture for one frame. InfoBlock leads: it takes
// the picture point from GibInfoPunkt and the colours from FarbenVon, then draws the cross, the
// braking marks through ZeichneBremsMarke, the speed arrow and, last, the text. The early return
// for unmarked bodies sits in the text part, so graphics may appear without text. Field distances
// use the field's scale, offsets from the picture the body's own picture scale. Both text buffers
// are shared by all bodies.
constexpr int32_t kTextKennung = 127;
constexpr uint8_t kSchaft = 127;          // layer's own style of the arrow lines
constexpr double kRuhe = 0.0005;           // field units per frame: no arrow below
constexpr double kKleinesBild = 15.0;      // pixels: small pictures get a longer arrow
// Ticks on the speed arrow at most: below the speed of light there are a few
// dozen; a damaged speed far above it would draw without end.
constexpr int32_t kMaxStriche = 1000;
constexpr uint8_t kVgFarbe = 232;

// FarbenVon fills this by position; swapping two of the byte fields would still compile and show
// only as wrong colours.
struct InfoFarben {
    int32_t ebene;
    int32_t layer;
    uint8_t linie, text;            // plain
    uint8_t markLinie, markText;    // mark colours, not marked
    uint8_t markiert;               // mark colours, marked
};

// The kind is tested before the type. A planet's lines use 201, with mark colours on 249 while
// unmarked and 237 once marked.
InfoFarben FarbenVon(const CQMobile& m) {
    if (m.GibArt() == CQMobGeo::ArtMbl) return {500, 2102, 1, 1, 251, 253, 232};
    switch (m.GibTypus()) {
    case CQMobGeo::TypPlanet: return {400, 1102, 201, 1, 249, 251, 237};
    case CQMobGeo::TypGravitator: return {400, 1202, 169, 1, 249, 251, 217};
    case CQMobGeo::TypMegaGravitator: return {400, 1202, 177, 1, 251, 253, 222};
    default: return {400, 1004, 185, 1, 249, 251, 227};
    }
}

// Craft types whose short label shows without mark or mouse: tankers,
// shipyard and the service craft.
bool ZeigtKurzImmer(int32_t typus) {
    switch (typus) {
    case 1014: case 1015: case 1016: case 1020: case 1023: case 1024: return true;
    default: return false;
    }
}

// Text buffers of the block, filled anew each frame. The name line has a
// name of its own: inside a body's member function "sName" is the body's name.
CQString sBlock;
CQString sNamenZeile;

}  // namespace

CQString CQMobile::GibBeschriftung() const {
    return teile.sPartner;
}

// A coupled body shows its group's total, from its own list or else its carrier's. Without a list
// dMasse is divided by dGamma; a dGamma of 0 or less leaves it undivided, avoiding a division by
// zero.
double CQMobile::GibAnzeigeMasse() const {
    if (teile.bGekoppelt != 0) {
        const CQKoppelung* k = teile.pKoppelung ? teile.pKoppelung
                                                : (teile.pTraeger ? teile.pTraeger->teile.pKoppelung : nullptr);
        if (k) return k->GibGesamtMasse();
    }
    return dGamma > 0.0 ? dMasse / dGamma : dMasse;
}

// Returns a reference, which must not outlive the body or its carrier's coupling. A carried body
// is labelled at the group's anchor.
const CQPunkt& CQMobile::GibInfoPunkt() const {
    const CQKoppelung* k = IstGetragen() ? teile.pTraeger->teile.pKoppelung : nullptr;
    return k ? k->GibAnkerBild() : ptBild;
}

// Draws one braking distance as a line along the heading, with two rings at its end and one ring
// around the body through that end. Zero, negative, NaN and infinite lengths draw nothing.
void CQMobile::ZeichneBremsMarke(const double& weg, const double& faktor, const uint8_t& farbeA,
                                 const uint8_t& stil1, const uint8_t& farbeB, const uint8_t& stil2,
                                 const uint8_t& stil3) {
    CQZeichnen* z = HolZeichnen();
    if (!z || !pArea) return;
    const double s = pArea->GibMassstab();
    const double d = weg * s;
    if (!(d > 0.0) || !std::isfinite(d)) return;
    constexpr int32_t kEbene = 500;
    constexpr int32_t kLayer = 2102;
    const double psi = geschw.Richtung();
    const CQMobile* self = this;
    const CQAreaMbl* mbl = lArt == ArtMbl ? dynamic_cast<const CQAreaMbl*>(self) : nullptr;
    const double radar = mbl ? mbl->GibRadarRadiusPowFak() : 0.0;
    if (radar > 0.0) {
        const double r = radar * dRadarRadius * s + 2.0;
        if (std::isfinite(r)) {
            z->Linie(kEbene, kLayer, kTextKennung, ptBild, PolarVerschoben(ptBild, psi, r), farbeB, stil1, stil3);
            z->Kreis(z->PixelFlag(), kEbene, kLayer, kTextKennung, ptBild, ZuInt32(r), farbeB, 3,
                     stil3);
        }
    }
    const CQPunkt e = PolarVerschoben(ptBild, psi, d);
    z->Linie(kEbene, kLayer, kTextKennung, ptBild, e, farbeA, stil1, stil2);
    const double kontrahiert = dRadiusRel * s;
    // The end rings are sized from at least 8 pixels, however small the body: with faktor 0.25 the
    // first then has the radius 2.
    const int32_t groesse = ZuInt32(std::max(std::isfinite(kontrahiert) ? kontrahiert : 0.0, 8.0));
    z->Kreis(z->PixelFlag(), kEbene, kLayer, kTextKennung, e, ZuInt32(groesse * faktor), 232, farbeA, 0);
    z->Kreis(z->PixelFlag(), kEbene, kLayer, kTextKennung, e, groesse, 232, 3, 0);
    z->Kreis(z->PixelFlag(), kEbene, kLayer, kTextKennung, ptBild, ZuInt32(d), farbeA, 3, stil2);
}

CQPunkt CQMobile::InfoBlock(bool erweitert, bool links, bool unten, bool zeigen, bool markFarbe, bool lang,
                            bool mitWeg, bool weit, const CQString& anhang, const CQString& zweite) {
    CQPunkt ergebnis;
    if (!zeigen) return ergebnis;
    CQZeichnen* z = HolZeichnen();
    if (!z || !pArea) return ergebnis;

    const CQPunkt p0 = GibInfoPunkt();
    const double sFeld = pArea->GibMassstab();
    const double sKoerper = GibBildMassstab();
    const double d = std::max(dRadius, dRadiusAussenBild);
    double v = geschw.Betrag();
    double phi = geschw.Richtung();
    const CQTamerixAreaObj* registry = pArea->HolAreaObj();
    const CQMobile* zentrum = registry ? registry->HolZentrum() : nullptr;
    // The centre keeps its own speed, as against itself it would show zero. For other bodies its
    // velocity is added turned by kPi, which subtracts it.
    const bool relativ = zentrum && zentrum->GibId() != lId;
    if (relativ)
        CQSpielPhysik::PolarVektorSumme(v, phi, zentrum->GibGeschwindigkeit(),
                                        WinkelNorm(zentrum->GibRichtung() + kPi), pArea->GibMaxVg(), &v, &phi);
    const double c = pArea->GibC();
    const CQSfmlWindow* fenster = z->GibFenster();
    // Arrow length at speed c before any doubling: 150 pixels in a window of 1200 by 900. Without
    // a window it is 0 and no arrow is drawn.
    const double zSechstel =
        fenster ? std::min(fenster->GibBreite(), fenster->GibHoehe()) / 6.0 : 0.0;
    const CQTamerixWelt* welt = HolWelt();
    const bool ruht = welt && welt->IstPauseOhneSchritte();
    const int32_t k = ZuInt32(GibZustand() * 100.0);

    const InfoFarben f = FarbenVon(*this);
    const bool markiert = teile.pMark && teile.pMark->IstMarkiert();
    uint8_t farbeL = f.linie;
    uint8_t farbeT = f.text;
    if (markFarbe) {
        farbeL = markiert ? f.markiert : f.markLinie;
        farbeT = markiert ? f.markiert : f.markText;
    }
    const CQMobile* self = this;
    const CQAreaMbl* mbl = lArt == ArtMbl ? dynamic_cast<const CQAreaMbl*>(self) : nullptr;
    const CQAreaMblTreibWerk* werk = mbl ? mbl->GibTreibWerk() : nullptr;
    const uint8_t farbeA = werk ? (mbl->IstTreibWerkAn() ? 242 : farbeL) : 1;

    if (bAktiv != 0) {
        const double h = d * sKoerper + 24.0;
        z->Linie(f.ebene, f.layer, kTextKennung, PolarVerschoben(p0, 1.5 * kPi, h),
                 PolarVerschoben(p0, 0.5 * kPi, h), farbeL, 2, 1);
        z->Linie(f.ebene, f.layer, kTextKennung, PolarVerschoben(p0, kPi, h), PolarVerschoben(p0, 0.0, h),
                 farbeL, 2, 1);
    }

    if (erweitert && werk && welt && welt->IstStufeErreicht(2)) {
        const double w1 = dBremsWeg, w2 = dBremsWegSchub, w3 = dBremsWegVoll;
        const double r = dRadius;
        // True when w1 lies less than one radius from w, where the marks would crowd each other.
        // With r = 10 and w1 = 100, a w2 of 105 is dropped and 120 drawn.
        auto zwischen = [&](double w) { return w1 > w - r && w1 < w + r; };
        if (w1 != 0.0 && std::isfinite(w1)) ZeichneBremsMarke(std::fabs(w1), 0.25, 173, 2, 237, 3, 2);
        if (std::isfinite(w2) && std::fabs(w2) > 1.15 * r) {
            if (!zwischen(w2)) ZeichneBremsMarke(std::fabs(w2), 0.35, 222, 2, 232, 3, 2);
            // w3 needs a w2 longer than 1.15 radii, even if w2's own mark was dropped. It is
            // compared with w1, not with w2.
            if (std::isfinite(w3) && std::fabs(w3) > 1.15 * r && werk->SchubFaktor() > 1.0 && !zwischen(w3))
                ZeichneBremsMarke(std::fabs(w3), 0.5, 217, 2, 227, 3, 2);
        }
    }

    // No arrow from sizes or speeds that are not finite: they would reach
    // the circle's integer radius and the tick count.
    if (v > kRuhe && c > 0.0 && zSechstel > 0.0 && std::isfinite(v) && std::isfinite(d * sFeld)) {
        // Slow bodies and small pictures each double the arrow, together making it four times as
        // long. The factor cancels out of the tick count.
        double faktor = 1.0;
        if (v < 0.1 * c) faktor *= 2.0;
        if (d * sFeld < kKleinesBild) faktor *= 2.0;
        const double la = v / c * zSechstel * faktor;
        const double kopf = std::max(0.025 * zSechstel, 0.1 * la);
        // The arrow starts outside the body: a picture radius of 50 pixels puts its foot 60 pixels
        // from the centre, on the ring drawn below.
        const double s0 = 1.2 * d * sFeld;
        const CQPunkt a0 = PolarVerschoben(p0, phi, s0);
        const CQPunkt b = PolarVerschoben(a0, phi, std::max(la, kopf));
        // The head's corners lie 22.5° to either side of the way back from the tip, since 7/8 of
        // kPi is 157.5°.
        const CQPunkt ce = PolarVerschoben(b, phi + 7.0 * kPi / 8.0, kopf);
        const CQPunkt e = PolarVerschoben(b, phi - 7.0 * kPi / 8.0, kopf);
        z->Linie(f.ebene, f.layer, kTextKennung, p0, a0, 251, 2, kSchaft);
        z->Pixel(f.ebene, f.layer, kTextKennung, 10, a0, 251);
        z->Kreis(z->PixelFlag(), f.ebene, f.layer, kTextKennung, p0, ZuInt32(s0), 251, 3, 2);
        z->Linie(f.ebene, f.layer, kTextKennung, a0, b, farbeA, 2, kSchaft);
        // One tick stands for 15 speed units, or 7.5 once the arrow is lengthened. On a large
        // picture with c = 300, v = 63 gives la / t = 4.2 and so 4 ticks; v = 17 doubles the arrow
        // and gives 2.
        const double t = (faktor > 1.0 ? 7.5 : 15.0) / c * zSechstel * faktor;
        const int32_t n = std::clamp(ZuInt32(la / t), 1, kMaxStriche);
        for (int32_t i = 0; i < n; ++i) {
            const CQPunkt m = PolarVerschoben(a0, phi, i * t);
            const double quer = i % 2 == 0 ? kopf : kopf / 2.0;
            z->Linie(f.ebene, f.layer, kTextKennung, PolarVerschoben(m, phi + kPi / 2.0, quer),
                     PolarVerschoben(m, phi - kPi / 2.0, quer), farbeA, 2, kSchaft);
        }
        z->Linie(f.ebene, f.layer, kTextKennung, b, ce, farbeA, 2, kSchaft);
        z->Linie(f.ebene, f.layer, kTextKennung, ce, e, farbeA, 2, kSchaft);
        z->Linie(f.ebene, f.layer, kTextKennung, e, b, farbeA, 2, kSchaft);
    }

    const CQString vg = pArea->VgText(v, 3);
    static const CQString kLO("LO");
    static const CQString kRO("RO");
    const CQString& anker = links ? kRO : kLO;
    const double seite = links ? -1.0 : 1.0;
    // The short form needs full state and a caller asking for neither long text nor distance. A
    // state of 0.9 gives k = 90 and falls through to the fuller block, even without mark or mouse.
    if (!lang && !mitWeg && k >= 100) {
        if (!markiert && !IstMausUeber() && !(mbl && ZeigtKurzImmer(lTypus))) return ergebnis;
        if (ruht)
            sBlock.Format("%s\n(%s)%s", GibName().GibText().c_str(), vg.GibText().c_str(), anhang.GibText().c_str());
        else
            sBlock.Format("%s\n(%s)", GibName().GibText().c_str(), vg.GibText().c_str());
        const CQPunkt t(p0.X() + seite * (dRadius * sKoerper + 32.0), p0.Y() + (unten ? 17.5 : -17.5));
        z->Text(true, f.ebene, f.layer, kTextKennung, sBlock, anker, t, ruht ? 13 : 9, farbeT, 249);
        return CQPunkt(t.X(), t.Y() + 35.0);
    }

    const double abstand = d * sKoerper + (weit ? 24.0 : 8.0);
    // 45.5 applies only with mitWeg, because the short form above has already taken the other
    // bodies at full state.
    const double hoehe = !lang && k >= 100 ? 45.5 : 17.5;
    CQPunkt t(p0.X() + seite * abstand, p0.Y() + (unten ? hoehe : -hoehe));
    const bool nurName = (lArt == ArtGrv && lTypus == TypMegaGravitator) || lTypus == TypPlanetGenerator;
    if (nurName || zweite.GibText().empty())
        sNamenZeile = GibName();
    else
        sNamenZeile.Format("%s\n%s", GibName().GibText().c_str(), zweite.GibText().c_str());
    if ((lAnzeigeModus == 4 || bHuellKreise != 0) && pHuellKreise) {
        const CQPkListe* liste = pHuellKreise->GibListe();
        const int32_t n = liste && liste->pListe ? static_cast<int32_t>(liste->pListe->size()) : -1;
        sBlock.Format("%s(%dHK)", sNamenZeile.GibText().c_str(), n);
        sNamenZeile = sBlock;
    }
    if (!erweitert) {
        // Every line break takes 14 pixels off Y, and the returned point moves along.
        t = CQPunkt(t.X(), t.Y() - 14.0 * static_cast<double>(std::count(sNamenZeile.GibText().begin(),
                                                                          sNamenZeile.GibText().end(), '\n')));
        z->Text(true, f.ebene, f.layer, kTextKennung, sNamenZeile, anker, t, 9, farbeT, 248);
        return CQPunkt(t.X(), t.Y() + 7.0);
    }
    // Points into a string's buffer, so it must be taken after the last change to sNamenZeile and
    // must not refer to sBlock, which is written from it. Unless ruht is set, the name is left out
    // here.
    const char* erste = ruht ? sNamenZeile.GibText().c_str() : zweite.GibText().c_str();
    // The distance is clamped to ±2e9 before the conversion because an int32_t ends at 2147483647;
    // NaN and infinity show as 0.
    if (mitWeg)
        sBlock.Format("%s<Vg(\f(%d)%s\f(0))><Weg(%d)>", erste, kVgFarbe, vg.GibText().c_str(),
                      std::isfinite(dWegSumme) ? ZuInt32(std::clamp(dWegSumme, -2e9, 2e9)) : 0);
    else if (ruht && !relativ)
        sBlock.Format("%s\n\f(%d)%s\f(0)", erste, kVgFarbe, vg.GibText().c_str());
    else
        sBlock.Format("%s\f(%d)%s\f(0)", erste, kVgFarbe, vg.GibText().c_str());
    z->Text(true, f.ebene, f.layer, kTextKennung, sBlock, anker, t, 13, farbeT, 248);
    return CQPunkt(t.X(), t.Y() + 9.0);
}
