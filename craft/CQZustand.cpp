/*
 * Keeps a list of damage marks in step with a condition from 0 to 1 and draws it in colours from a
 * gradient table. Aktualisiere stores the condition, has BerechneZiel work out the wanted count,
 * scatter and size, and then trims or tops up the list. By the code, the lower the condition, the
 * more and larger the marks. Zeichne reads the same list and condition without changing them, so
 * setting the condition alone recolours existing marks but adds none. Saving and loading share one
 * field order.
 */
#include "craft/CQZustand.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "draw/CQFarbTab.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobile.h"

namespace {

// Scene-manager values of every mark: drawing id and style.
constexpr int32_t kKennung = 127;
constexpr uint8_t kStil = 127;
// Smallest mark radius, field units.
constexpr double kMinGroesse = 1.5;
// Largest half mark count: a radius from a save would otherwise ask for
// marks without bound (at most twice this many).
constexpr int32_t kMaxHalbeAnzahl = 1 << 12;

// trunc of the straight line through (x0, y0) and (x1, y1) at x.
int32_t Gerade(double x0, double y0, double x1, double y1, double x) {
    // x0 and x1 must differ. Between (20, 50) and (40, 25), x = 30 gives 37.5 and so 37; an x
    // beyond x1 continues the line instead of stopping at y1.
    return ZuInt32(y0 + (y1 - y0) * (x - x0) / (x1 - x0));
}

// Asteroids, planets and gravitators take their mark colours from the body
// tables.
bool HatKoerperTabelle(const CQMobGeo* koerper) {
    // The range test relies on the three types being neighbours in the enumeration, and the
    // default branch in WaehleTabelle relies on this test.
    if (!koerper || koerper->GibArt() != CQMobGeo::ArtGrv) return false;
    const int32_t typ = koerper->GibTypus();
    return typ >= CQMobGeo::TypAsteroid && typ <= CQMobGeo::TypGravitator;
}

}  // namespace

CQZustand::CQZustand() { KlassenName = "CQZustand"; }

CQZustand::~CQZustand() { LoescheSchaeden(); }

void CQZustand::LoescheSchaeden() {
    delete pSchaeden;
    // The reset matters because this runs repeatedly and a null list is how the other methods
    // recognise an owner without marks.
    pSchaeden = nullptr;
}

int32_t CQZustand::GibAnzahl() const {
    return pSchaeden && pSchaeden->pListe ? static_cast<int32_t>(pSchaeden->pListe->size()) : 0;
}

// One field list for both directions: S is const when saving and mutable when loading. Changing
// the order here changes the stored format.
template <class S, class F>
void CQZustand::Felder(S& s, F&& f) {
    f.Objekt(s.pSchaeden);
    f(s.dZustand);
}

void CQZustand::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQZustand::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

// Size 100, condition 0.3 and fein false give d = 50, h2 = 25 and p = 30: 37 marks, scatter 85,
// form 9, size 5.
CQZustand::Ziel CQZustand::BerechneZiel(double zustand, double groesse, bool fein) {
    // The bounds hold the count at the lowest conditions between 14 and 8192, whatever the size.
    const int32_t d = std::clamp(ZuInt32(groesse / 2.0), 7, kMaxHalbeAnzahl);
    const int32_t h2 = std::max(3, d / 2);
    const int32_t h3 = std::max(2, d / 3);
    const int32_t h9 = std::max(1, d / 9);
    const auto p = ZuInt32(100.0 * zustand);

    Ziel z;
    if (p < 20) {
        z.lAnzahl = 2 * d;
        z.dStreuung = 0.95 * groesse;
        z.lForm = fein ? 11 : 10;
        z.dGroesse = groesse / (fein ? 15.0 : 17.5);
    } else if (p < 40) {
        z.lAnzahl = Gerade(20, d, 40, h2, p);
        z.dStreuung = 0.85 * groesse;
        z.lForm = fein ? 10 : 9;
        z.dGroesse = groesse / (fein ? 17.5 : 20.0);
    } else if (p < 80) {
        z.lAnzahl = Gerade(40, h2, 80, h3, p);
        z.dStreuung = 0.75 * groesse;
        z.lForm = fein ? 9 : 6;
        z.dGroesse = groesse / (fein ? 20.0 : 22.5);
    } else {
        z.lAnzahl = Gerade(80, h3, 97, h9, p);
        z.dStreuung = 0.65 * groesse;
        if (fein) {
            // Not a final size: Aktualisiere raises it to kMinGroesse.
            z.lForm = 4;
            z.dGroesse = 0.0;
        } else {
            z.lForm = p < 90 ? 2 : 1;
            z.dGroesse = groesse / (p < 90 ? 22.5 : 25.0);
        }
    }
    return z;
}

void CQZustand::StelleAnfragen(double zustand, CQMobGeo* koerper) {
    if (!koerper || koerper->GibTypus() >= CQMobGeo::TypMegaGravitator) return;
    auto* mobil = dynamic_cast<CQMobile*>(koerper);
    if (!mobil) return;
    // Period in frames; conditions below 0.04 give none.
    const auto k = ZuInt32(25.0 * zustand);
    // The test for k <= 0 has to come first, as it keeps the modulo from dividing by zero.
    // Condition 0.5 gives k = 12, a request every 12th step; heavier damage shortens the period.
    if (k <= 0 || mobil->GibSchrittZahl() % static_cast<uint32_t>(k) != 0) return;
    const int32_t typ = mobil->GibTypus();
    if (typ == CQMobGeo::TypAsteroid || typ == CQMobGeo::TypPlanet)
        mobil->SetzeGravEnergieAnfrage(true);
    else
        mobil->SetzeExplosionsAnfrage(true);
}

void CQZustand::Aktualisiere(CQZufall* zufall, const double& zustand, const double& groesse,
                             const bool& fein, const CQPunkt* zentrum, CQMobGeo* koerper) {
    if (zustand >= kHeil) {
        dZustand = 1.0;
        LoescheSchaeden();
        return;
    }
    dZustand = zustand;
    StelleAnfragen(zustand, koerper);

    Ziel ziel = BerechneZiel(zustand, groesse, fein);
    // The last line in BerechneZiel runs past its end point: size 14 at condition 0.985 gives p =
    // 98 and a count of 0, so the list goes although the owner is not yet intact.
    if (ziel.lAnzahl < 1) {
        LoescheSchaeden();
        return;
    }
    if (!pSchaeden) pSchaeden = new CQPkListe(0);
    CQPunktFolge& marken = *pSchaeden->HolListe();
    const auto m = static_cast<int32_t>(marken.size());
    if (m > ziel.lAnzahl) {
        // The newest marks lie at the front.
        const auto ende = marken.begin() + (m - ziel.lAnzahl);
        // The list holds pointers, so the marks are deleted before their entries are erased. With
        // 12 marks and a target of 9, the first three go.
        for (auto it = marken.begin(); it != ende; ++it) delete *it;
        marken.erase(marken.begin(), ende);
        return;
    }
    if (m == ziel.lAnzahl || !zufall) return;

    const CQPunkt ursprung;
    // Counts attempts, not marks: a point outside the shape is dropped without a retry, which
    // bounds the loop. If two of four attempts miss, the list stays two short and the next call
    // tries again.
    for (int32_t versuch = m; versuch < ziel.lAnzahl; ++versuch) {
        const double r1 = zufall->Naechster();
        const double r2 = zufall->Naechster();
        const double r3 = zufall->Naechster();
        const double winkel = kZweiPi * r1 / 100.0;
        // The random numbers act as percentages: size 100, scatter 85 and r2 = 50 give 42.5 + 5 =
        // 47.5. The fixed 5 percent keeps marks off the exact centre at this stage.
        const double abstand = ziel.dStreuung * r2 / 100.0 + 0.05 * groesse;
        CQPunkt marke(zentrum ? *zentrum : ursprung);
        VerschiebePolar(marke, winkel, abstand);
        if (koerper && !koerper->IstPunktInForm(&marke, true)) continue;
        // The point's speed, radius and number fields are borrowed for form, size and fineness;
        // Zeichne reads the form and size back from them.
        marke.dGeschwindigkeit = ziel.lForm;
        // The factor runs from 0.8 to 1 and acts on the running size, so within one call no mark
        // is larger than the one before.
        ziel.dGroesse = std::max(kMinGroesse, ziel.dGroesse * (0.8 + 0.2 * r3 / 100.0));
        marke.dRadius = ziel.dGroesse;
        marke.lNr = fein ? 1 : 0;
        // A little toward the centre, so that large marks stay inside.
        VerschiebePolar(marke, winkel + kPi, 1.3 * ziel.dGroesse);
        // Inserting at the front is what lets the trimming above remove the newest marks first.
        pSchaeden->AddKopieAnfang(marke);
    }
}

CQFarbTabSchale* CQZustand::WaehleTabelle(const CQFarbTab& tabellen, const CQMobGeo* koerper,
                                          int32_t farbWahl) {
    if (HatKoerperTabelle(koerper)) {
        switch (koerper->GibTypus()) {
            case CQMobGeo::TypAsteroid: return tabellen.Asteroiden;
            case CQMobGeo::TypPlanet: return tabellen.Planeten;
            default: return tabellen.Gravitatoren;
        }
    }
    // Without a body, and for the other celestial bodies, the first table.
    if (!koerper || koerper->GibArt() == CQMobGeo::ArtGrv) return tabellen.RotGelb;
    switch (farbWahl) {
        case RotGelb: return tabellen.RotGelb;
        case GelbGrun: return tabellen.GelbGrun;
        case GrunCyan: return tabellen.GrunCyan;
        case CyanBlau: return tabellen.CyanBlau;
        case BlauMagenta: return tabellen.BlauMagenta;
        case MagentaRot: return tabellen.MagentaRot;
        case Schale6: return tabellen.Schale6;
        case Schale7: return tabellen.Schale7;
        case Schale8: return tabellen.Schale8;
        default: return tabellen.Schale9;
    }
}

uint8_t CQZustand::Zeichne(CQMobGeo* koerper, CQTamerixArea* area, int32_t ebene,
                           const CQPunkt& position, double winkel, double massstab, bool nurPixel,
                           int32_t farbWahl) {
    if (dZustand >= kHeil || GibAnzahl() == 0) return 0;
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    if (!welt && koerper) welt = koerper->HolWelt();
    if (!welt) return 0;
    CQZeichnen* zeichnen = welt->GibZeichnen();
    CQZufall* zufall = welt->HolZufall();
    const CQSfmlWindow* fenster = welt->GibFenster();
    if (!zeichnen || !zufall || !fenster || !fenster->FarbTab) return 0;
    CQFarbTabSchale* tabelle = WaehleTabelle(*fenster->FarbTab, koerper, farbWahl);
    if (!tabelle || tabelle->Anzahl <= 0) return 0;

    const double q = std::max(dZustand > 0.0 ? std::sqrt(dZustand) : 0.0, 0.5);
    // In a paused world the marks keep the main colour and shape, so the picture does not flicker.
    const bool ruhig = koerper && koerper->HolWelt() && koerper->HolWelt()->IstPauseOhneSchritte();

    uint8_t c1 = 0;
    uint8_t c2 = 0;
    if (HatKoerperTabelle(koerper)) {
        const int32_t n = tabelle->Anzahl;
        // In [0, 1]; a NaN condition from a save gives 0, an index in range.
        const double y = 0.5 - dZustand;
        const double x = y > 0.0 ? std::min(y, 1.0) : 0.0;
        // With n = 100 and condition 0.25, x is 0.25 and i is 37, giving entries 37 and 87. From
        // condition 0.5 up, i is 50 and n / 2 + i reaches 100, which min pulls back to 99.
        const auto i = ZuInt32((n / 2) * (100.0 - 100.0 * x) / 100.0);
        c1 = tabelle->Eintraege[std::min(i, n - 1)].Index;
        c2 = tabelle->Eintraege[std::min(n / 2 + i, n - 1)].Index;
    } else {
        c1 = tabelle->FarbeBeiProzent((1.0 - dZustand) * 100.0, false);
        c2 = tabelle->FarbeBeiProzent(zufall->Naechster(), false);
    }

    // A mark takes the second colour when its random number lies below this threshold: condition
    // 0.64 gives 20, and at 0.25 or less the floor of q gives 12.
    const auto schwelle = ZuInt32(25.0 * q);
    const bool mitPixeln = zeichnen->PixelFlag();
    for (const CQPunkt* quelle : *pSchaeden->pListe) {
        if (!quelle) continue;
        CQPunkt marke(*quelle);
        DrehePunkt(marke, winkel, massstab, position.X(), position.Y());
        const double w = std::trunc(marke.dRadius * massstab);
        const auto form = ZuInt32(marke.dGeschwindigkeit);
        const int32_t g = zufall->NaechsterGanz();
        const uint8_t farbe = (ruhig || g >= 25 || g >= schwelle) ? c1 : c2;
        if (nurPixel || (!ruhig && zufall->NaechsterGanz() >= 97))
            zeichnen->Pixel(ebene, kLayer, kKennung, form, marke, farbe);
        else
            zeichnen->Kreis(mitPixeln, ebene, kLayer, kKennung, marke, w, farbe, farbe, kStil);
    }
    return c1;
}
