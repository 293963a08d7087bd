// A weapon unit on screen: its outline in the colour of its state, the round
// marks of its magazine, and the player's aiming display.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "tasks/AufgabenAbfragen.h"

namespace {

constexpr int32_t kEbene = 500;
constexpr int32_t kLayer = 2950;
constexpr int32_t kZielLayer = 2900;
constexpr int32_t kKennung = -1;
constexpr uint8_t kStil = 127;
constexpr uint8_t kOhneFuellung = 3;
constexpr double kMinZoom = 0.49999;  // outline and mark circles only above this zoom
constexpr double kGrosserZoom = 5.0;  // from here the marks may shrink below 2 pixels
constexpr double kStrich = 10.0;      // half a cross tick, pixels

// The tests run in order of precedence: missing energy hides the unloaded state, which hides
// tensioning, and the type colour is left for a unit that is ready. A loaded type 2 unit with
// energy and dSpannZeit 0.4 gets 193, not 227.
uint8_t ZustandsFarbe(const CQWaffeKK& w) {
    if (!w.bEnergieBereit) return 39;
    if (!w.bGeladen) return 242;
    if (w.dSpannZeit > 0.0) return 193;
    switch (w.lTyp) {
        case 1: return 217;
        case 2: return 227;
        case 3: return 237;
        case 10: return 205;
        case 20: return 221;
        case 30: return 201;
        default: return 1;
    }
}

uint8_t LeerFarbe(int32_t typ) {
    switch (typ) {
        case 2: return 40;
        case 20: return 22;
        case 3:
        case 30: return 31;
        default: return 19;
    }
}

// Works on a copy, so the caller's point stays where it is. The angle is normalised here, which
// lets callers add or subtract quarter turns freely.
CQPunkt Verschoben(const CQPunkt& punkt, double winkel, double abstand) {
    CQPunkt p(punkt.X(), punkt.Y());
    VerschiebePolar(p, WinkelNorm(winkel), abstand);
    return p;
}

CQZeichnen* ZeichnenVon(const CQMobGeo* m) {
    const CQTamerixWelt* welt = m ? m->HolWelt() : nullptr;
    return welt ? welt->GibZeichnen() : nullptr;
}

// Range circle and path by the craft's accident level of the frame.
uint8_t UnfallFarbe(int32_t stufe) {
    switch (stufe) {
        case 0: return 45;
        case 1: return 41;
        case 2: return 37;
        case 3: return 169;
        default: return 251;
    }
}

// The nearest of the list's asteroid, planet, gravitation body and craft;
// ids below 2 are empty slots.
uint32_t NaechstesObjekt(const CQNaheObjekte* nahe) {
    if (!nahe) return 0;
    const std::pair<uint32_t, double> faecher[] = {{nahe->lNaechsterAsteroid, nahe->dAbstandAsteroid},
                                                   {nahe->lNaechsterPlanet, nahe->dAbstandPlanet},
                                                   {nahe->lNaechsterGrv, nahe->dAbstandGrv},
                                                   {nahe->lNaechsterMbl, nahe->dAbstandMbl}};
    // Id 0 stands for nothing found yet, so the first filled slot is taken whatever its distance.
    // On a tie the earlier slot stays: asteroid 5 at 300, gravitation body 7 at 300 and craft 9 at
    // 120 give 5, then 5 again, then 9.
    uint32_t id = 0;
    double abstand = 0.0;
    for (const auto& [fachId, fachAbstand] : faecher) {
        if (fachId <= 1 || (id != 0 && fachAbstand >= abstand)) continue;
        id = fachId;
        abstand = fachAbstand;
    }
    return id;
}

// The player's aiming display shows for the player's craft, and for a
// craft it tows that the fire control is aiming while the player runs no
// task.
bool ZeigtZielHilfe(const CQAreaMbl* mbl) {
    if (mbl->IstAreaMobil()) return true;
    if (mbl->GibKoppelung() || !mbl->IstGekoppelt() || mbl->GibZeit1() <= 0) return false;
    // The cast yields null both for a missing carrier and for one of another class, so one test
    // below covers both.
    const auto* traeger = dynamic_cast<const CQAreaMbl*>(mbl->GibTraeger());
    return traeger && traeger != mbl && traeger->IstAreaMobil() && IstOhneAufgaben(*traeger);
}

}  // namespace

// Draws back to front: outline, mark lines, aiming display, then the mark circles. Without a whole
// round loaded it stops after the mark lines, so neither the aiming display nor the circles
// appear.
void CQWaffeKK::Zeichne(CQTamerixArea* feld, CQAreaMbl* mbl) {
    CQZeichnen* zeichnen = ZeichnenVon(mbl);
    // A null mbl ends here as well, because ZeichnenVon returns null for it; the code below relies
    // on that.
    if (!zeichnen || !feld) return;
    const CQPunkt& bild = mbl->GibBildPunkt();
    const double zoom = feld->GibMassstab();
    const double s = zoom * mbl->GibMassstab();
    // The barrel is pulled back while tensioning and kicks forward after a shot.
    double versatz = 0.0;
    // The remaining time serves directly as a length: dSpannZeit 0.3 at s = 10 pulls back 3
    // pixels, and the offset fades as the time runs out. Tensioning wins when both times are set.
    if (dSpannZeit > 0.0) versatz = -dSpannZeit * s;
    else if (dNachSchussZeit > 0.0) versatz = dNachSchussZeit * s;
    // Only the outline uses the shifted origin. The marks are placed from bild and stay still
    // while the barrel moves.
    const CQPunkt ursprung = versatz != 0.0 ? Verschoben(bild, dRichtung, versatz) : bild;

    if (pUmriss && zoom > kMinZoom)
        zeichnen->Polygon(kEbene, kLayer, kKennung, false, pUmriss->lArt,
                          pUmriss->TransformierteKopie(s, dRichtung, ursprung.X(), ursprung.Y()), ZustandsFarbe(*this),
                          kOhneFuellung, kStil);
    if (!pMarken) return;
    // The line list of the marks goes to the scene manager; a second copy
    // carries the circles drawn over it.
    zeichnen->Polygon(kEbene, kLayer, kKennung, false, pMarken->lArt,
                      pMarken->TransformierteKopie(s, dRichtung, bild.X(), bild.Y()), 251, kOhneFuellung, kStil);
    const int32_t geladen = ZuInt32(dGeladen);
    if (geladen < 1) return;
    // This copy belongs to the method and is released by LoescheFolge at the end, so a return
    // added in between would leak it.
    CQPunktFolge* marken = pMarken->TransformierteKopie(s, dRichtung, bild.X(), bild.Y());
    if (!marken) return;
    // The first mark becomes the origin of the aiming display; it may be null, and
    // ZeichneZielHilfe then uses the craft's image point. The point left in aus is not needed
    // here.
    if (bEnergieBereit && bGeladen && lGruppe == 1 && feld->IstMarkierungAn() && ZeigtZielHilfe(mbl)) {
        CQPunkt aus;
        ZeichneZielHilfe(aus, feld, mbl, !marken->empty() ? marken->front() : nullptr);
    }
    uint8_t voll = bEnergieBereit ? 255 : 254;
    const uint8_t leer = bEnergieBereit ? LeerFarbe(lTyp) : 20;
    if (zoom > kMinZoom) {
        const double h = s * dBreite * 0.5;
        // With s * dBreite = 3, h is 1.5 and truncates to 1; below kGrosserZoom the radius is
        // raised to 2 so the mark stays visible. The inner circle would get 1 / 2 = 0 and is left
        // out.
        const int32_t radius = zoom < kGrosserZoom ? std::max(ZuInt32(h), 2) : ZuInt32(h);
        const int32_t innen = ZuInt32(h) / 2;
        int32_t k = 0;
        for (const CQPunkt* marke : *marken) {
            // Once voll is overwritten it stays so for the rest of the loop: with 3 rounds and 5
            // marks, indices 0 to 2 look full, 3 and 4 empty. While tensioning, the first pass
            // already switches, so the whole magazine looks empty.
            if (k >= geladen || dSpannZeit > 0.0) voll = leer;
            ++k;
            if (!marke) continue;
            zeichnen->Kreis(zeichnen->PixelFlag(), kEbene, kLayer, kKennung, *marke, radius, voll, voll, kStil);
            if (innen > 0)
                zeichnen->Kreis(zeichnen->PixelFlag(), kEbene, kLayer, kKennung, *marke, innen, leer, leer, kStil);
        }
    }
    LoescheFolge(marken);
}

// Sets aus to the craft's position before anything can return, so the caller gets a defined point
// even when no lead is computed. What is drawn depends on the mark's lFeuerHilfe and on the radar.
void CQWaffeKK::ZeichneZielHilfe(CQPunkt& aus, CQTamerixArea* feld, CQAreaMbl* mbl, const CQPunkt* marke) {
    aus.Kopiere(mbl->GibPosition());
    CQZeichnen* zeichnen = ZeichnenVon(mbl);
    if (!zeichnen || !feld) return;
    const double s = feld->GibMassstab() * mbl->GibMassstab();
    const double h = WinkelNorm(mbl->GibWinkel());

    // Whole rounds: the unit's own, or the bay's sums when it has two or more.
    int32_t geladen = ZuInt32(dGeladen);
    int32_t vorrat = ZuInt32(dVorrat);
    const CQAreaMblWaffen* bucht = mbl->GibWaffen();
    if (bucht && bucht->GibAnzahl() >= 2) {
        geladen = bucht->GeladeneSchuesse();
        vorrat = bucht->MunitionsBestand();
    }

    const CQMark* mark = mbl->GibMark();
    const int32_t modus = mark ? mark->lFeuerHilfe : 0;
    const bool pixel = zeichnen->PixelFlag();
    // Without fire help, radar or a positive radar radius, a plain sight line along the heading
    // has to do. With dReichweite 800 and s = 0.5 it is 400 pixels long, with ticks at 400, 200
    // and 100.
    if (!(modus > 0 && feld->IstRadarAn() && mbl->GibRadarRadius() > 0.0)) {
        const CQPunkt& p = mbl->GibBildPunkt();
        const double weite = s * dReichweite;
        zeichnen->Linie(kEbene, kZielLayer, kKennung, p, Verschoben(p, h, weite), 251, 3, 5);
        for (double anteil : {1.0, 0.5, 0.25}) {
            const CQPunkt mitte = Verschoben(p, h, anteil * weite);
            // The two ends lie a quarter turn to either side of the heading, so a tick is 20
            // pixels long at every zoom.
            zeichnen->Linie(kEbene, kZielLayer, kKennung, Verschoben(mitte, h + 0.5 * kPi, kStrich),
                            Verschoben(mitte, h - 0.5 * kPi, kStrich), 251, 3, 0);
        }
        return;
    }

    const CQPunkt d = marke ? *marke : mbl->GibBildPunkt();
    double l1 = 0.0;
    double a = h;
    // Adds the craft's own velocity to the muzzle velocity, since a shot inherits the motion of
    // its craft. Speed 75 across a muzzle speed of 100 gives l1 = 125, with a turned away from the
    // heading.
    PolarAddition(mbl->GibGeschwindigkeit(), mbl->GibRichtung(), dMuendungsGeschw, h, &l1, &a);
    // Time to cover the range at muzzle speed; zero speed gives 0 instead of a division by zero.
    // Range 600 at speed 200 gives 3, and with l1 = 260 and s = 0.5 the path k is 390 pixels,
    // beyond the range circle of 300.
    const double t = dMuendungsGeschw > 0.0 ? dReichweite / dMuendungsGeschw : 0.0;
    const double k = t * s * l1;
    const uint8_t farbe = UnfallFarbe(mbl->GibUnfallStufe());
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, d, ZuInt32(s * dReichweite), farbe, 3, 1);
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, Verschoben(d, a, 0.2 * k), 3, 66, 3, 0);
    zeichnen->Linie(kEbene, kZielLayer, kKennung, d, Verschoben(d, a, k), farbe, 3, 1);
    char text[48];
    std::snprintf(text, sizeof text, "%d  (%d)", geladen, vorrat);
    static const CQString kMitte("MM");
    zeichnen->Text(pixel, kEbene, kZielLayer, kKennung, CQString(text), kMitte, Verschoben(d, a, 0.2 * k + 13.5), 9,
                   vorrat > 0 ? 66 : 169, 3);
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, Verschoben(d, a, 0.5 * k), 5, 66, 3, 0);
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, Verschoben(d, a, k), 7, 66, 3, 0);

    if (modus == 2 || modus == 3) {
        // Ids below 2 are no target.
        if (lZiel < 2) return;
        const auto ziel = static_cast<uint32_t>(lZiel);
        // Mode 2 ends with this target; mode 3 goes on to the nearest object.
        dLetzterVorhalt = VorhalteWinkel(feld, ziel, mbl, d, s, aus);
        if (modus != 3) return;
        const uint32_t naechster = NaechstesObjekt(mbl->GibNaheObjekte());
        // A nearest object that is already the target is not drawn twice. Otherwise this second
        // call replaces both dLetzterVorhalt and aus, so the nearest object's lead is the one that
        // remains.
        if (naechster > 1 && naechster != ziel) dLetzterVorhalt = VorhalteWinkel(feld, naechster, mbl, d, s, aus);
    } else if (modus == 4) {
        CQNaheObjekte* nahe = mbl->GibNaheObjekte();
        if (!nahe) return;
        // Each entry receives its own lead point through the reference, and dLetzterVorhalt is
        // left as it was.
        for (NaheEintrag& e : nahe->HolEintraege()) VorhalteWinkel(feld, e.lId, mbl, d, s, e.ptVorhalt);
    }
}

void CQWaffeKK::ZeichneVorhaltHilfe(CQTamerixArea* feld, const CQMobile* schuetze, const CQMobile* ziel,
                                    const CQPunkt& vorhalt, double skala, double abstand) const {
    // Only near targets: craft within twice the range, bodies within 1.5 times.
    const double faktor = ziel->GibArt() == CQMobGeo::ArtMbl ? 2.0 : 1.5;
    // The negated comparison also turns away a NaN distance. With dReichweite 400, craft are
    // marked below 800 and other bodies below 600.
    if (!(abstand < faktor * dReichweite)) return;
    CQZeichnen* zeichnen = ZeichnenVon(schuetze);
    if (!zeichnen) return;
    const bool pixel = zeichnen->PixelFlag();
    // The lead point arrives in field coordinates, while the target's image point is already on
    // screen; both must be in pixels before they are joined by a line.
    const CQPunkt q = feld->FeldZuBildKopie(vorhalt);
    const CQPunkt& bild = ziel->GibBildPunkt();
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, q, ZuInt32(ziel->GibRadius() * skala), 177, 3,
                    1);
    zeichnen->Linie(kEbene, kZielLayer, kKennung, bild, q, 251, 3, 1);
    zeichnen->Pixel(kEbene, kZielLayer, kKennung, 6, q, 251);
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, bild, ZuInt32(1.25 * ziel->GibRadiusBild()), 169,
                    3, 0);
}
