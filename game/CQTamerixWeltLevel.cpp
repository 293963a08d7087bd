// The world's side of a level: creating its play area from the settings of
// the [SPIELFELD] section.

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "game/CQAreaEinstellungen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMark.h"

namespace {

// Cursor ids of a level's play area: the coordinate cross with the mouse
// on, none with it off.
constexpr int32_t kCursorKoordinaten = 25;
constexpr int32_t kCursorNull = 26;
// System recognition at once: orbits are found and shown from the start.
constexpr int32_t kSystemSofort = 2;
// Border modes run from 0 to 5; anything else is the ordinary rebound.
constexpr uint32_t kMaxRandArt = 5;
constexpr int32_t kRandArtAbprallen = 1;
// The lower speed threshold as a share of the upper one.
constexpr double kVgUntenAnteil = 0.85;

void UebernimmAreaWerte(CQTamerixArea& area, const CQAreaEinstellungen& w) {
    area.SetzZeigeSpielZeit(w.bAreaZeit);
    area.SetzFadenKreuz(w.bFadenKreuz);
    area.SetzFadenKreuzText(w.bFadenKreuzText);
    area.SetzQuadranten(w.bQuadranten);
    area.SetzRadar(w.bRadar);
    area.SetzSRT(w.bRelativ);
    area.SetzGravitation(w.bGravitation);
    area.SetzGraviImpulsSRT(w.bGraviImpulsSRT);
    area.SetzStossImpulsSRT(w.bStossImpulsSRT);
    // A record not built by the reader may carry any mode.
    area.SetzRandArt(w.lRandArt > kMaxRandArt ? kRandArtAbprallen : static_cast<int32_t>(w.lRandArt));
    area.SetzVergroesserungMax(w.lRandArt5Max);
    area.SetzGravFeld(w.bGravFeld);
    area.SetzVerdichtFaktor(w.dVerdichtFaktor);
    area.SetzStosszahlAsteroid(w.dStossAsteroiden);
    area.SetzStosszahlPlanet(w.dStossPlaneten);
    area.SetzStosszahlGravitator(w.dStossGravitatoren);
    area.SetzMaterie(w.bMaterie);
    area.SetzRocheGrenze(w.bRocheGrenze);
    area.SetzKometen(w.bKometen);
    area.SetzMaterieAuswurf(w.bMaterieAuswurf);
    area.SetzSystemModus(w.lSystemModus);
    area.SetzSystemPlanet(w.bSystemPlanet);
    area.SetzSystemMond(w.bSystemMond);
    area.SetzLandungErlaubt(w.bLandung);
    area.SetzTraktorModus(w.lTraktorModus);
    area.SetzDrehFaktor(w.dDrehFaktor);
    area.SetzRadarEnergieFaktor(w.dRadarEnergieFaktor);
    area.SetzTwTkAnpassung(w.bTankAnpassung);
}

// The area's mark settings, which every new body copies.
void UebernimmMarken(CQTamerixArea& area, CQMarks& m, const CQAreaEinstellungen& w) {
    m.bInfoKurz = w.bInfoKurz;
    m.bInfoLang = w.bInfoLang;
    m.bInfoText3 = w.bKwTwDiagramm;
    m.bTextAnzeige = w.bStossBojen;
    m.bWoher = w.bSpurWoher;
    m.bWohin2 = w.bSpurWohinZwei;
    // The second forecast continues the first.
    m.bWohin = w.bSpurWohin || w.bSpurWohinZwei;
    m.bNahSpur = w.bSpurNah;
    m.bUmlaufBahn = w.bSpurUmlauf;
    // Every trace kind is drawn on the recorded trace.
    m.bSpur = w.bSpur || m.bWoher || m.bWohin || m.bWohin2 || m.bNahSpur || m.bUmlaufBahn;
    m.bJahreszeiten = w.bJahresZeiten;
    m.bAphelPerihel = w.bMinMax;
    if (w.lSystemModus == kSystemSofort) {
        m.bSystem = true;
        m.bSystemZeigen = true;
        m.bEllipse = true;
        area.SetzMarkierung(true);
        // The player's craft copies the marks when it is added, and so
        // starts marked with its short info.
        if (m.SetzeMarkiert(true, nullptr)) m.bInfoKurz = true;
    } else {
        m.bSystem = w.bSystemErkennung;
        m.bSystemZeigen = w.bSystemErkennung && w.bSystemZeigen;
        m.bEllipse = w.bBahnEllipse;
    }
    m.bPeilungErlaubt = w.bPeilungErlaubt;
    m.lFeuerHilfe = w.lFeuerHilfe;
}

}  // namespace

CQTamerixArea* CQTamerixWelt::NeueArea(const CQAreaEinstellungen& werte) {
    lPartei = werte.lPartei;
    lLevelWert1 = werte.lPartei;
    const CQPunkt null(0.0, 0.0);
    auto* area = new CQTamerixArea(this, 0, true, werte.bSichtbar, werte.dMassstab, null,
                                   werte.ptFeldGroesse, werte.ptFensterUrsprung,
                                   werte.ptFensterGroesse, werte.sLevelFertig,
                                   werte.bUnTreibstoff, werte.bUnMunition, 0.0);
    CQTamerixAreaObj* obj = area->HolAreaObj();
    if (!obj) {
        // Nobody would own it: no list holds an area without its registry.
        delete area;
        return nullptr;
    }

    if (!pSpielFelder)
        pSpielFelder = new CQSpielFeldListe;
    else if (werte.bNeu)
        SetzSpielFeld(nullptr);
    // The first call adds it, the second makes it current.
    SetzSpielFeld(area);
    SetzSpielFeld(area);

    if (werte.lStartZufall != 0 && pZufall) pZufall->Saeen(static_cast<uint32_t>(werte.lStartZufall));

    UebernimmAreaWerte(*area, werte);
    SetzPause(werte.bStartPause);
    area->SetzMarkierung(werte.bGesamtInfo);
    if (CQMarks* marken = obj->HolMarks()) UebernimmMarken(*area, *marken, werte);

    if (werte.dMaxVgFaktor > 0.0) {
        const double oben = area->SetzVgGrenzeOben(werte.dMaxVgFaktor * area->GibC());
        area->SetzVgGrenzeUnten(oben * kVgUntenAnteil);
    }

    bMitAreaMobil = werte.lAreaMobil > 0;
    sAreaMobil = werte.sAreaMobilTyp;
    bLevelSchalter1 = werte.bRaketen;
    bLevelSchalter2 = werte.bSonden;
    bLevelSchalter3 = werte.bTreibWerkMitAkku;
    lStartPosition = werte.lStartPosition;
    lLevelWert2 = werte.lStartPosition;
    if (bMitAreaMobil) obj->AddAreaMobil(sAreaMobil);

    bMausAn = werte.bMaus;
    area->SetzCursorId(werte.bMaus ? kCursorKoordinaten : kCursorNull);
    return area;
}
