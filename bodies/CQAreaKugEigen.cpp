/*
 * Gives a projectile the properties of its kind and restyles it as it flies. The constructor
 * copies one table row into the projectile: plane, layer, names, look, hit effect, radius and
 * density. Aktualisiere then reads speed, age, condition and zoom and writes colour, pixel shape
 * and, for ageing rounds, kind and layer back into the same projectile. The tests run in order of
 * precedence: high speed first, then rounds, then the fusion particle, then the other particles.
 */
#include "bodies/CQAreaKugEigen.h"

#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQElemente.h"
#include "draw/CQFarbTab.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

namespace {

// Without an area the default speed of light and zoom 1.
constexpr double kLichtGeschw = 300.0;
// Share of c above which a projectile is drawn as a fast dot.
constexpr double kSchnellAnteil = 0.87;
constexpr int32_t kPunktForm = 1;  // pixel shape of fast and faded projectiles
// Zooms below which rounds and particles lose their detail.
constexpr double kZoomWinzig = 0.025;
// Between the two zooms a round just changes colour; particles do not use this bound.
constexpr double kZoomKlein = 0.1;

// How the density of a kind is found: by element, or as a share of the
// reference density (hydrogen times the gamma factor).
enum class DichteArt { Element, Anteil };

// One row per kind. Rounds use the sprite fields and leave both colours 0; particles have no
// sprites and use the colours once they fade or age.
struct KugelArt {
    int32_t lTyp;
    const char* sName;
    const char* sInfo2;
    int32_t lEbene;
    int32_t lLayer;
    int32_t lPixelForm;    // without sprites; a particle's normal shape
    int32_t lSpriteBild;   // first of three sprite frames; 0 for particles
    int32_t lSpriteTakt;   // draws per frame
    double dTrefferEffekt;
    double dRadius;
    DichteArt dichteArt;
    // Holds an element position as a double for rounds, turned back into an integer at the lookup,
    // and a factor for particles.
    double dDichteWert;    // element position or share
    uint8_t cBlass;        // particles: faded colour
    uint8_t cAlt;          // particles: aged colour
};

constexpr int32_t kEbenePartikel = 700;
constexpr double kTrefferPartikel = 0.0005;

// Names and texts as the game shows them (Windows-1252).
constexpr KugelArt kArten[] = {
    {101, "Roter Drachen", "ROTE DRACHEN", CQAreaKug::kEbene, 4001, 11, 1000, 6, 5.0, 1.15,
     DichteArt::Element, CQElemente::Titan, 0, 0},
    {102, "Gelbe Teufel", "GELBE TEUFEL", CQAreaKug::kEbene, 4002, 10, 1003, 7, 3.0, 0.85,
     DichteArt::Element, CQElemente::Niob, 0, 0},
    {103, "Blaue Gl\xFC" "her", "BLAUE GL\xDC" "HER", CQAreaKug::kEbene, 4003, 10, 1006, 8, 2.0, 0.35,
     DichteArt::Element, CQElemente::Wolfram, 0, 0},
    {10000, "GravEnergie", "GRAVITATION", kEbenePartikel, 5000, 5, 0, 0, kTrefferPartikel, 1.0,
     DichteArt::Anteil, 0.0001, 251, 120},
    {10001, "KomentenSchweif", "KOMETEN", kEbenePartikel, 5001, 7, 0, 0, kTrefferPartikel, 1.2,
     DichteArt::Anteil, 0.01, 249, 109},
    {10002, "Kollision", "KOLLISION", kEbenePartikel, 5002, 8, 0, 0, kTrefferPartikel, 1.4,
     DichteArt::Anteil, 0.1, 253, 253},
    {10003, "Explosion", "EXPLOSION", kEbenePartikel, 5003, 4, 0, 0, kTrefferPartikel, 1.5,
     DichteArt::Anteil, 1.0, 253, 92},
    {10004, "Vergl\xFC" "hen", "GLUHEN", kEbenePartikel, 5004, 6, 0, 0, kTrefferPartikel, 1.6,
     DichteArt::Anteil, 0.0005, 249, 133},
    {10005, "AsteroidenTreffer", "TREFFER1", kEbenePartikel, 5005, 3, 0, 0, kTrefferPartikel, 1.7,
     DichteArt::Anteil, 7.5, 253, 128},
    {10006, "FliegerTreffer", "TREFFER2", kEbenePartikel, 5006, 9, 0, 0, kTrefferPartikel, 1.8,
     DichteArt::Anteil, 5.0, 249, 69},
    {10007, "ThermoEnergie", "THERMOENERGIE", kEbenePartikel, 5007, 2, 0, 0, kTrefferPartikel, 1.1,
     DichteArt::Anteil, 0.005, 249, 113},
    {10008, "Fusion", "FUSION", kEbenePartikel, 5008, 11, 0, 0, kTrefferPartikel, 1.7,
     DichteArt::Anteil, 2.5, 251, 0},
};

// The rows in kind order: the three rounds, then the nine particles.
constexpr bool IstInArtOrdnung() {
    // Row 4, for example, must hold 10000 + 4 - 3 = 10001. A row out of place stops the build
    // instead of giving a projectile another kind's values.
    for (int32_t i = 0; i < 12; ++i)
        if (kArten[i].lTyp != (i < 3 ? CQAreaKugEigen::RoterDrachen + i : CQMobGeo::TypPartikel + i - 3)) return false;
    return true;
}
static_assert(IstInArtOrdnung(), "FindeArt indexes the rows by kind");

// Rounds map to rows 0 to 2 and particles to 3 to 11, so 10004 finds row 7. Any other kind gives
// null, which callers must test.
const KugelArt* FindeArt(int32_t typ) {
    if (typ >= CQAreaKugEigen::RoterDrachen && typ <= CQAreaKugEigen::BlauerGlueher)
        return &kArten[typ - CQAreaKugEigen::RoterDrachen];
    if (typ >= CQMobGeo::TypPartikel && typ <= CQAreaKugEigen::kPartikelLetzter)
        return &kArten[3 + typ - CQMobGeo::TypPartikel];
    return nullptr;
}

bool IstRunde(int32_t typ) {
    return typ >= CQAreaKugEigen::RoterDrachen && typ <= CQAreaKugEigen::BlauerGlueher;
}

// A particle's gradient table at launch.
CQFarbTabSchale* StartTabelle(const CQFarbTab& t, int32_t typ) {
    switch (typ) {
        case 10000: return t.RotGelb;
        case 10001: return t.CyanBlau;
        case 10002: return t.Schale8;
        case 10003: return t.Schale7;
        case 10004: return t.GelbBlau;
        case 10005: return t.BlauMagenta;
        case 10006: return t.BlauGelb;
        case 10007: return t.Schale9;
        case 10008: return t.Schale6;
        default: return nullptr;
    }
}

}  // namespace

CQAreaKugEigen::CQAreaKugEigen(CQAreaKug* kug) : pProjektil(kug) {
    Ruecksetzen();
    if (pProjektil) WendeTypTabelleAn();
}

void CQAreaKugEigen::WendeTypTabelleAn() {
    CQAreaKug* k = pProjektil;
    const KugelArt* art = FindeArt(k->GibTypus());
    if (!art) {
        // Leaves before any property is set; Starte then finds the projectile gone and does not
        // register it.
        k->SetzeExodus(true);
        return;
    }
    CQTamerixArea* area = k->HolArea();
    CQTamerixWelt* welt = k->HolWelt();
    k->SetzeEbene(art->lEbene);
    k->SetzeLayer(art->lLayer);
    if (!IstRunde(art->lTyp)) {
        // Drawn whether or not there are tables, so the ring runs the same
        // with and without a window.
        const double r = area && area->HolAreaObj() ? area->HolAreaObj()->NaechsterProzent() : 0.0;
        CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
        CQFarbTabSchale* tab = fenster && fenster->FarbTab ? StartTabelle(*fenster->FarbTab, art->lTyp) : nullptr;
        // Without a window, a table or entries in it, the colour the projectile already has stays.
        if (tab && tab->Anzahl > 0) k->SetzeFarbe(tab->FarbeBeiProzent(r, false));
    }
    k->SetzeName(CQString(art->sName));
    k->SetzeInfo1(CQString(IstRunde(art->lTyp) ? "KKUGEL" : "EKUGEL"));
    k->SetzeInfo2(CQString(art->sInfo2));
    const CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    // With direct drawing a round becomes a three-frame animation, for kind 102 the pictures 1003
    // to 1005, and its pixel shape field holds the first picture number. In other cases the row's
    // own pixel shape is used.
    if (art->lSpriteBild > 0 && zeichnen && zeichnen->IstDirekt()) {
        const int32_t b = art->lSpriteBild;
        k->SetzeAnimation(std::vector<int32_t>{b, b + 1, b + 2}, art->lSpriteTakt);
        k->SetzePixelForm(b);
    } else {
        k->SetzePixelForm(art->lPixelForm);
    }
    k->SetzeTrefferEffekt(art->dTrefferEffekt);
    // Must come before SetzeDichte, which multiplies the current volume by the density to get the
    // mass.
    k->SetzeRadius(art->dRadius);
    const CQElemente* elemente = area ? area->HolElemente() : nullptr;
    double dichte = 0.0;
    if (elemente) {
        // A particle's density is its share of the reference density: kind 10003 has exactly that,
        // kind 10005 has 7.5 times as much. Without an element table the density, and with it the
        // mass, is 0.
        dichte = art->dichteArt == DichteArt::Element
                     ? elemente->GibDichte(ZuInt32(art->dDichteWert))
                     : elemente->GibReferenzDichte() * art->dDichteWert;
    }
    k->SetzeDichte(dichte);
    k->BerechneGammaFaktor(0.0);
}

void CQAreaKugEigen::Aktualisiere() {
    CQAreaKug* k = pProjektil;
    if (!k) return;
    const CQTamerixArea* area = k->HolArea();
    const double c = area ? area->GibC() : kLichtGeschw;
    const double zoom = area ? area->GibMassstab() : 1.0;
    const int32_t leben = k->GibLebensdauer();
    // The used share of the lifetime. An endless projectile has lifetime -1 and so stays at 0,
    // which means it never ages; the test also prevents a division by zero.
    const double f = leben < 1 ? 0.0 : static_cast<double>(k->GibKugelAlter()) / leben;
    const double z = k->GibZustand();
    const int32_t typ = k->GibTypus();

    // At the default speed of light of 300 this starts above 261. The early return also means that
    // a fast round does not age into the next kind.
    if (k->GibGeschwindigkeit() > kSchnellAnteil * c) {
        k->SetzePixelForm(kPunktForm);
        k->SetzeFarbe(f < 0.7 ? 177 : (f < 0.9 ? 169 : 237));
        return;
    }
    if (IstRunde(typ)) {
        if (zoom < kZoomWinzig)
            k->SetzeFarbe(249);
        else if (zoom < kZoomKlein)
            k->SetzeFarbe(251);
        // Only kind and layer age; size, hit effect and density stay the launch kind's.
        if (typ == RoterDrachen && f > 0.7) {
            // A red round with a lifetime of 100 turns yellow at age 71, blue at 86 and takes
            // colour 251 at 96. The chain moves one kind per call, so a round that was too fast to
            // age catches up over several frames.
            k->SetzTypus(GelberTeufel);
            k->SetzeLayer(4002);
        } else if (typ == GelberTeufel && f > 0.85) {
            k->SetzTypus(BlauerGlueher);
            k->SetzeLayer(4003);
        } else if (typ == BlauerGlueher && f > 0.95) {
            k->SetzeFarbe(251);
        }
        return;
    }
    const KugelArt* art = FindeArt(typ);
    if (!art) return;
    // The fusion particle lasts longer than the others, fading above 0.9 of its life instead of
    // 0.85. Its middle stage depends on condition alone and uses colour 96, not the row's aged
    // colour.
    if (typ == kPartikelLetzter) {
        if (zoom < kZoomWinzig || z < 0.33 || f > 0.9) {
            k->SetzePixelForm(kPunktForm);
            k->SetzeFarbe(art->cBlass);
            return;
        }
        if (z < 0.66) k->SetzeFarbe(96);
        k->SetzePixelForm(art->lPixelForm);
        return;
    }
    // Any one of far zoom, poor condition or old age is enough to reduce the particle to a dot.
    if (zoom < kZoomWinzig || z < 0.33 || f > 0.85) {
        k->SetzePixelForm(kPunktForm);
        k->SetzeFarbe(art->cBlass);
        return;
    }
    // The launch colour stays while condition is above 0.66 and age below 0.7. An explosion
    // particle in good condition with a lifetime of 100 takes colour 92 from age 70 and becomes a
    // dot in colour 253 from 86.
    if (!(z > 0.66 && f < 0.7)) k->SetzeFarbe(art->cAlt);
    // Set again every time, because an earlier frame may have left the dot shape of a fast or
    // distant particle.
    k->SetzePixelForm(art->lPixelForm);
}
