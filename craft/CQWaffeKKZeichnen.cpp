// A weapon unit on screen: its outline in the colour of its state, the round
// marks of its magazine, and the player's aiming display.

#include <algorithm>
#include <cmath>
#include <cstdio>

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

CQPunkt Verschoben(const CQPunkt& punkt, double winkel, double abstand) {
    CQPunkt p(punkt.X(), punkt.Y());
    VerschiebePolar(p, WinkelNorm(winkel), abstand);
    return p;
}

CQZeichnen* ZeichnenVon(const CQAreaMbl* m) {
    const CQTamerixWelt* welt = m ? m->HolWelt() : nullptr;
    return welt ? welt->GibZeichnen() : nullptr;
}

}  // namespace

void CQWaffeKK::Zeichne(CQTamerixArea* feld, CQAreaMbl* mbl) {
    CQZeichnen* zeichnen = ZeichnenVon(mbl);
    if (!zeichnen || !feld) return;
    const CQPunkt& bild = mbl->GibBildPunkt();
    const double zoom = feld->GibMassstab();
    const double s = zoom * mbl->GibMassstab();
    // The barrel is pulled back while tensioning and kicks forward after a shot.
    double versatz = 0.0;
    if (dSpannZeit > 0.0) versatz = -dSpannZeit * s;
    else if (dNachSchussZeit > 0.0) versatz = dNachSchussZeit * s;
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
    const int32_t geladen = static_cast<int32_t>(dGeladen);
    if (geladen < 1) return;
    CQPunktFolge* marken = pMarken->TransformierteKopie(s, dRichtung, bild.X(), bild.Y());
    if (!marken) return;
    const CQAreaMbl* spieler = feld->HolAreaObj() ? feld->HolAreaObj()->HolAreaMobil() : nullptr;
    if (bEnergieBereit && bGeladen && lGruppe == 1 && feld->IstMarkierungAn() && spieler == mbl) {
        CQPunkt aus;
        ZeichneZielHilfe(aus, feld, mbl, !marken->empty() ? marken->front() : nullptr);
    }
    uint8_t voll = bEnergieBereit ? 255 : 254;
    const uint8_t leer = bEnergieBereit ? LeerFarbe(lTyp) : 20;
    if (zoom > kMinZoom) {
        const double h = s * dBreite * 0.5;
        const int32_t radius = zoom < kGrosserZoom ? std::max(static_cast<int32_t>(h), 2) : static_cast<int32_t>(h);
        const int32_t innen = static_cast<int32_t>(h) / 2;
        int32_t k = 0;
        for (const CQPunkt* marke : *marken) {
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

void CQWaffeKK::ZeichneZielHilfe(CQPunkt& aus, CQTamerixArea* feld, CQAreaMbl* mbl, const CQPunkt* marke) {
    aus.Kopiere(mbl->GibPosition());
    CQZeichnen* zeichnen = ZeichnenVon(mbl);
    if (!zeichnen || !feld) return;
    const double s = feld->GibMassstab() * mbl->GibMassstab();
    const double h = WinkelNorm(mbl->GibWinkel());

    double geladen = dGeladen;
    double vorrat = dVorrat;
    const CQAreaMblWaffen* bucht = mbl->GibWaffen();
    if (bucht && bucht->GibAnzahl() >= 2) {
        geladen = vorrat = 0.0;
        for (const CQWaffeKK* w : bucht->GibWaffenListe()) {
            if (!w) continue;
            geladen += w->dGeladen;
            vorrat += w->dVorrat;
        }
    }

    const CQMark* mark = mbl->GibMark();
    const int32_t modus = mark ? mark->lFeuerHilfe : 0;
    const bool pixel = zeichnen->PixelFlag();
    if (!(modus > 0 && feld->IstRadarAn() && mbl->GibRadarRadius() > 0.0)) {
        const CQPunkt& p = mbl->GibBildPunkt();
        const double weite = s * dReichweite;
        zeichnen->Linie(kEbene, kZielLayer, kKennung, p, Verschoben(p, h, weite), 251, 3, 5);
        for (double anteil : {1.0, 0.5, 0.25}) {
            const CQPunkt mitte = Verschoben(p, h, anteil * weite);
            zeichnen->Linie(kEbene, kZielLayer, kKennung, Verschoben(mitte, h + 0.5 * kPi, kStrich),
                            Verschoben(mitte, h - 0.5 * kPi, kStrich), 251, 3, 0);
        }
        return;
    }

    const CQPunkt d = marke ? *marke : mbl->GibBildPunkt();
    double l1 = 0.0;
    double a = h;
    PolarAddition(mbl->GibGeschwindigkeit(), mbl->GibRichtung(), dMuendungsGeschw, h, &l1, &a);
    const double t = dMuendungsGeschw > 0.0 ? dReichweite / dMuendungsGeschw : 0.0;
    const double k = t * s * l1;
    const uint8_t farbe = 45;  // no accident level without the accident tasks
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, d, static_cast<int32_t>(s * dReichweite), farbe, 3, 1);
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, Verschoben(d, a, 0.2 * k), 3, 66, 3, 0);
    zeichnen->Linie(kEbene, kZielLayer, kKennung, d, Verschoben(d, a, k), farbe, 3, 1);
    char text[48];
    std::snprintf(text, sizeof text, "%d  (%d)", static_cast<int32_t>(geladen), static_cast<int32_t>(vorrat));
    static const CQString kMitte("MM");
    zeichnen->Text(pixel, kEbene, kZielLayer, kKennung, CQString(text), kMitte, Verschoben(d, a, 0.2 * k + 13.5), 9,
                   vorrat > 0.0 ? 66 : 169, 3);
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, Verschoben(d, a, 0.5 * k), 5, 66, 3, 0);
    zeichnen->Kreis(pixel, kEbene, kZielLayer, kKennung, Verschoben(d, a, k), 7, 66, 3, 0);

    if ((modus == 2 || modus == 3) && lZiel >= 2) {
        dLetzterVorhalt = VorhalteWinkel(feld, static_cast<uint32_t>(lZiel), mbl, d, s, aus);
    }
}
