// The registry's part of the gravity-field display: the display made on
// first use, the field probe of a point, and the bodies of the DXF export.
#include <cfloat>
#include <cstdint>

#include "area/CQTamerixAreaObj.h"
#include "base/CQDxf.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "physics/CQGravFeld.h"
#include "physics/CQMobGravImp.h"

namespace {

// The probe never comes closer to a body's centre than this (field units).
constexpr double kMinSondenAbstand = 15.0;
// The velocity line of an exported body: 25 frames of its motion.
constexpr double kDxfVgFrames = 25.0;

// The pull's range by kind; another kind keeps the range of the body before.
double SondenReichweite(int32_t typus, double vorher) {
    switch (typus) {
    case CQMobGeo::TypAsteroid: return 15000.0;
    case CQMobGeo::TypPlanet: return 60000.0;
    case CQMobGeo::TypGravitator:
    case CQMobGeo::TypMegaGravitator: return 180000.0;
    default: return vorher;
    }
}

struct DxfArt {
    const char* layer;
    const char* farbe;
};

DxfArt DxfArtVon(int32_t typus) {
    switch (typus) {
    case CQMobGeo::TypAsteroid: return {"Tamerix_Asteroid", "4"};
    case CQMobGeo::TypPlanet: return {"Tamerix_Planet", "42"};
    case CQMobGeo::TypGravitator: return {"Tamerix_Gravitator", "2"};
    case CQMobGeo::TypMegaGravitator: return {"Tamerix_MegaGrav", "7"};
    default: return {"Tamerix_Asterio", "3"};
    }
}

}  // namespace

CQGravFeld* CQTamerixAreaObj::GibGravFeld() {
    if (pGravFeld) return pGravFeld;
    pGravFeld = new CQGravFeld();
    pGravFeld->pAreaObj = this;
    pGravFeld->bKraftRichtung = 1;
    pGravFeld->Abtasten();
    return pGravFeld;
}

CQPunkt& CQTamerixAreaObj::GravSonde(CQPunkt& ergebnis, const CQPunkt& sonde, uint8_t modus, double minAbstand) {
    ergebnis.Kopiere(sonde);
    ergebnis.SetzeGeschwindigkeit(0.0);
    ergebnis.SetzeRichtung(0.0);
    const double abstand = minAbstand > kMinSondenAbstand ? minAbstand : kMinSondenAbstand;
    double reichweite = 240.0;
    for (CQAreaGrv* g : Grv.GibListe()) {
        if (!g->IstAktiv() || !CQMobGravImp::IstGestartet(g)) continue;
        reichweite = g->IstMaterieAn() ? SondenReichweite(g->GibTypus(), reichweite) : DBL_MAX;
        g->ErzeugeGravImp()->WirkeAufSonde(modus, abstand, reichweite, 1.0, ergebnis);
    }
    return ergebnis;
}

void CQTamerixAreaObj::SchreibeDxf(CQDxf& dxf, double hoehe, double tiefe) const {
    for (const CQAreaGrv* g : Grv.GibListe()) {
        if (!g->IstAktiv()) continue;
        const DxfArt art = DxfArtVon(g->GibTypus());
        CQString layer(art.layer);
        CQString farbe(art.farbe);
        const CQPunkt& position = g->GibPosition();
        CQPunkt mitte;
        // 0 - z: a body in the plane lies at 0, not -0.
        mitte.Setze(position.X(), hoehe - position.Y(), 0.0 - position.Z());
        dxf.Kreis(layer, CQString(), farbe, g->GibDichte(), mitte, g->GibRadius());
        if (tiefe > 0.0) {
            layer += "_Gravitation";
            farbe = "1";
            mitte.SetzeZ(mitte.Z() - tiefe);
            dxf.Kreis(layer, CQString(), farbe, tiefe, mitte, g->GibRadius());
        }
        double sinus = 0.0;
        double kosinus = 0.0;
        SinCosExakt(g->GibRichtung(), sinus, kosinus);
        const double weg = kDxfVgFrames * g->GibGeschwindigkeit();
        CQPkt ende;
        ende.Setze(mitte.X() + weg * kosinus, mitte.Y() + weg * sinus, mitte.Z());
        dxf.Linie(layer, CQString(), farbe, 5.0, mitte, ende);
    }
}
