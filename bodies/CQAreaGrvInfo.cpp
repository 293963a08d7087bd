// The technical text of a marked or pointed-at body: orbit status, radius,
// density, mass and the speeds at its surface, its info block and the
// selection brackets.

#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxGeoSys.h"
#include "area/CQTxPkListe.h"
#include "base/CQPunkt.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "base/Konstanten.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"

namespace {

constexpr int32_t kEbene = 400;
constexpr int32_t kKennung = 127;
constexpr int32_t kKeinLayer = -1;  // no such layer: the plane's fallback
constexpr double kKlammerMin = 60.0;  // pixels: the smallest bracket square

// Gravitators and megagravs share a layer. For other types the fallback also keeps the text in its
// plain colour under the mouse, because InfoText tests for it.
int32_t LayerVon(int32_t typus) {
    switch (typus) {
    case CQMobGeo::TypAsteroid: return 1004;
    case CQMobGeo::TypPlanet: return 1102;
    case CQMobGeo::TypGravitator:
    case CQMobGeo::TypMegaGravitator: return 1202;
    default: return kKeinLayer;
    }
}

// Text buffers of the frame.
CQString sDaten;
// Holds the head of the long text until sDaten takes it in. The buffers are shared by all bodies,
// so their content counts only within one InfoText call.
CQString sZeile;
CQString sMasse;

}  // namespace

// Empty unless the body is in orbit, has an observation whose ellipse is not yet fixed, and
// carries an ellipse mark. The text then shows one of two stages.
CQString CQAreaGrv::GibBahnStatus() const {
    CQString status;
    const CQMark* mark = GibMark();
    const CQTxGeoSys* sys = pEigen ? pEigen->GibBeobachtung() : nullptr;
    // Only while the last observation step found the orbit.
    if (!sys || !IstInUmlaufBahn() || sys->bEllipseFest != 0 || !mark || !mark->IstEllipse()) return status;
    // The first stage collects points and shows how many of six are there, with 0 if there is no
    // trail. Later the constructions still to be made are counted.
    if (sys->lProben <= 1) {
        const CQTxGeoSpr* spur = GibGeoSpur();
        const CQTxPkDepot* woher = spur ? spur->GibWoherRelativ() : nullptr;
        status.Format("Umlaufbahn(Daten(%d/6))", woher ? woher->GibAnzahl() : 0);
    } else {
        status.Format("Umlaufbahn(Berechnung(%d)",
                      Plus32(Minus32(sys->lKonstruktionsGrenze, sys->lKonstruktionen), CQTxGeoSys::kKonstruktionen));
    }
    return status;
}

// Builds the values first, then the text and the info block, and last the selection brackets. The
// brackets depend only on ausgewaehlt, so they appear even when no text flag is set.
void CQAreaGrv::InfoText(bool gezeigt, bool unterMaus, bool kurz, bool lang, bool ausgewaehlt) {
    if (!gezeigt || !pArea) return;
    CQZeichnen* z = HolZeichnen();
    if (!z) return;
    const CQPunkt a = GibInfoPunkt();
    const int32_t ax = ZuInt32(a.X());
    const int32_t ay = ZuInt32(a.Y());

    double ruhMasse = dMasse;
    double masse = dMasseRel;
    // A coupled body shows the masses of the whole coupling, taken from its own or else from its
    // carrier's. The speeds bv and gv below then follow from that total too.
    if (IstGekoppelt()) {
        const CQKoppelung* k = GibKoppelung() ? GibKoppelung() : (GibTraeger() ? GibTraeger()->GibKoppelung() : nullptr);
        if (k) {
            ruhMasse = k->GibGesamtMasse();
            masse = k->GibGesamtMasseRel();
        }
    }
    // Without game physics g is 0, and with it bv and gv.
    const double g = pArea->HolSpielPhysik() ? pArea->HolSpielPhysik()->dG : 0.0;
    const double r = dRadiusRel;
    // Speeds at the surface only of a body with a size.
    const double bv = r > 0.0 ? std::sqrt(std::fabs(g * masse / r)) : 0.0;
    // Surface speed from the spin, with the plain radius, while bv and gv use the contracted one.
    // For g = 1, mass 400 and radius 100, bv is 2 and gv 0.04.
    const double dv = dDrehDx * dRadius;
    const double gv = r > 0.0 ? g * masse / (r * r) : 0.0;

    const CQString status = GibBahnStatus();
    const int32_t layer = LayerVon(lTypus);
    const uint8_t farbe = layer != kKeinLayer && unterMaus ? 251 : 1;
    const CQTxGeoSys* sys = pEigen ? pEigen->GibBeobachtung() : nullptr;
    // The observation text is fetched only for a planet with the long text on, and it becomes the
    // first line there.
    const bool jahr = lTypus == TypPlanet && lang && sys;
    const CQString jahrText = jahr ? sys->GibBeobachtungsText() : CQString();

    const CQSfmlWindow* fenster = z->GibFenster();
    const int32_t w = fenster ? fenster->GibBreite() : 0;
    const int32_t h = fenster ? fenster->GibHoehe() : 0;
    const double v = geschw.Betrag();
    const double phi = geschw.Richtung();
    const CQKoppelung* traeger = IstGetragen() ? GibTraeger()->GibKoppelung() : nullptr;
    const CQPunkt ort = traeger ? traeger->GibAnker() : ptPosition;
    // Moves the place one step along the heading and compares x. A body going right gets its text
    // on the left, so the text does not lie in its path.
    const bool nachRechts = PolarVerschoben(ort, phi, v).X() > ort.X();
    // Left also for a body a planet generator has caught.
    const bool links = ax > w / 2 + w / 3 || IstGefangen() || nachRechts;
    static const CQString kLO("LO");
    static const CQString kRO("RO");
    const CQTamerixWelt* welt = HolWelt();
    // In a pause without steps the block below runs for every shown body. With neither kurz nor
    // lang the text stays empty then and only InfoBlock is called.
    const bool ruht = welt && welt->IstPauseOhneSchritte();
    const double massstab = GibBildMassstab();

    if (kurz || lang || unterMaus || ruht) {
        // Distance of the text from the centre. A picture radius of 50 gives 82, or 110 when
        // selected, which clears the square brackets that reach 65 in that case.
        const double d = dRadius * massstab + (ausgewaehlt ? 60.0 : 32.0);
        // In the lowest sixth of the window, below 500 of 600 pixels, the text moves up by 126 so
        // that it stays in view.
        CQPunkt t(a.X() + (links ? -d : d), a.Y() + (ay > h / 2 + h / 3 ? -126.0 : 7.0));
        sDaten = CQString();
        if (kurz && !status.GibText().empty()) sDaten = status;
        if (lang) {
            if (jahrText.GibText().empty())
                sZeile.Format("Ra %0.0f(%0.0f)", dRadiusRel, dRadius);
            else
                sZeile.Format("Jz=%s\nRa %0.0f(%0.0f)", jahrText.GibText().c_str(), dRadiusRel, dRadius);
            const CQString bvText = pArea->VgText(bv, 3);
            const CQString dvText = pArea->VgText(dv, 3);
            const CQString gvText = pArea->VgText(gv, 3);
            // Fragments show their generation after the radius and their masses divided by 1000
            // with a T. Other bodies show full numbers with separators.
            if (lFragmentGeneration > 0)
                sDaten.Format("%s:%d\nGa %0.3f\nMa %0.0fT(%0.0fT)\nBv %s\nDv %s\nGv %s", sZeile.GibText().c_str(),
                              lFragmentGeneration, dDichte, masse / 1000.0, ruhMasse / 1000.0, bvText.GibText().c_str(),
                              dvText.GibText().c_str(), gvText.GibText().c_str());
            else
                sDaten.Format("%s\nGa %s\nMa %s(%s)\nBv %s\nDv %s\nGv %s", sZeile.GibText().c_str(),
                              TausenderText(dDichte, 3).GibText().c_str(), TausenderText(masse, 0).GibText().c_str(),
                              TausenderText(ruhMasse, 0).GibText().c_str(), bvText.GibText().c_str(),
                              dvText.GibText().c_str(), gvText.GibText().c_str());
            // Format has just replaced the whole buffer, including a status put there for the
            // short text, so the status is appended again.
            if (!status.GibText().empty()) sDaten = CQString(sDaten.GibText() + "\n" + status.GibText());
        }
        if (!sDaten.GibText().empty())
            z->Text(true, kEbene, layer, kKennung, sDaten, links ? kRO : kLO, t, 9, farbe, 3);
        sMasse.Format("\nMa(%s)", TausenderText(masse, 0).GibText().c_str());
        // Angles grow clockwise on the screen, with kPi / 2 pointing down. The range between kPi
        // and 2 * kPi therefore means the body is heading upwards.
        const double richtung = WinkelNorm(phi);
        InfoBlock(false, links, richtung > kPi && richtung < 2.0 * kPi, gezeigt, unterMaus, kurz, lang, ausgewaehlt,
                  sMasse, CQString());
    }

    if (!ausgewaehlt) return;
    const double s = 2.0 * dRadius * massstab + 30.0;
    int32_t seite = 60, halb = 30, drittel = 20;
    // The preset 60/30/20 stays for small bodies and for values that are not finite or too large
    // for 32 bits; the test has to come before the conversion. A picture radius of 50 gives a side
    // of 130, a half of 65 and a third of 43.
    if (s > kKlammerMin && std::isfinite(s) && s < 2e9) {
        seite = ZuInt32(s);
        halb = seite / 2;
        drittel = seite / 3;
    }
    auto linie = [&](const CQPunkt& p, const CQPunkt& q) { z->Linie(kEbene, layer, kKennung, p, q, 1, 2, 127); };
    const CQMark* mark = GibMark();
    // Without an active marking the body gets four square corners; with one it gets four arrow
    // tips.
    if (!mark || !mark->IstMarkierungAktiv()) {
        const double x0 = ax - halb;
        const double y0 = ay - halb;
        const double b = drittel;
        // The far corner is three whole thirds away instead of one side length, so rounding can
        // make the square slightly smaller: 129 for a side of 130.
        const double x1 = x0 + 3.0 * b;
        const double y1 = y0 + 3.0 * b;
        // From each corner along its two sides: down, right, left, up.
        const CQPunkt ecken[4] = {CQPunkt(x0, y0), CQPunkt(x1, y0), CQPunkt(x1, y1), CQPunkt(x0, y1)};
        const double arme[4][2] = {{kPi / 2.0, 0.0}, {kPi, kPi / 2.0}, {1.5 * kPi, kPi}, {0.0, 1.5 * kPi}};
        for (int i = 0; i < 4; ++i)
            for (double winkel : arme[i]) linie(ecken[i], PolarVerschoben(ecken[i], winkel, b));
        return;
    }
    // The distance from the centre to a corner of the square, so the tips sit where the corners
    // would be after a turn of 45 degrees. A side of 130 gives about 92.
    const double spitze = seite * EinsDurchWurzel2;
    const double arm = drittel * EinsDurchWurzel2;
    // Tips left, above, right and below; both arms reach back toward the body.
    const double richtungen[4] = {kPi, 1.5 * kPi, 0.0, 0.5 * kPi};
    for (double r0 : richtungen) {
        const CQPunkt tip = PolarVerschoben(a, r0, spitze);
        const double zurueck = r0 + kPi;
        // Going back and sideways by the same amount makes each arm slant at 45 degrees, with the
        // length of a third of the side.
        for (double quer : {kPi / 2.0, -kPi / 2.0})
            linie(tip, PolarVerschoben(PolarVerschoben(tip, zurueck, arm), r0 + quer, arm));
    }
}
