#pragma once
// The settings of a level's play area, collected by the play-field reader and
// handed to CQTamerixWelt::NeueArea in one record. The defaults are those a
// [SPIELFELD] section without keys gives on a window of the field's size.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"

struct CQAreaEinstellungen {
    int32_t lPartei = 1;            // the player's party
    CQPunkt ptFeldGroesse;          // field units
    CQPunkt ptFensterUrsprung;      // play window on the screen, pixels
    CQPunkt ptFensterGroesse;
    bool bSichtbar = true;
    double dMassstab = 1.0;         // view scale
    int32_t lAreaMobil = 0;         // player-craft request; 0 none
    CQString sAreaMobilTyp = "AREAMOBIL";
    bool bRaketen = true;
    bool bSonden = true;
    int32_t lFeuerHilfe = 0;
    int32_t lStartPosition = 0;     // start-position code of the player's craft
    bool bTreibWerkMitAkku = false;
    bool bUnTreibstoff = false;
    bool bUnMunition = false;
    double dMaxVgFaktor = 0.0;      // 0 keeps the area's speed limit
    double dDrehFaktor = 1.0;
    bool bNeu = true;               // level type: the area replaces every earlier play field
    int32_t lStartZufall = 0;       // 0: no reseeding
    CQString sLevelFertig;          // completion text
    bool bAreaZeit = true;
    bool bFadenKreuz = true;
    bool bFadenKreuzText = false;
    bool bQuadranten = false;
    bool bRadar = false;
    double dRadarEnergieFaktor = 1.0;
    bool bRelativ = true;
    bool bGravitation = true;
    bool bGraviImpulsSRT = true;
    bool bStossImpulsSRT = true;
    uint32_t lRandArt = 1;
    int32_t lRandArt5Max = 0;
    bool bMaus = false;
    bool bGravFeld = false;
    bool bStartPause = true;
    double dVerdichtFaktor = 1.0;
    double dStossAsteroiden = 0.5;
    double dStossPlaneten = 0.7;
    double dStossGravitatoren = 0.9;
    bool bMaterie = true;
    bool bRocheGrenze = true;
    bool bKometen = true;
    bool bMaterieAuswurf = true;
    int32_t lSystemModus = 1;       // 0 "NICHT", 1, 2 "SOFORT"
    bool bSystemPlanet = true;
    bool bSystemMond = true;
    bool bLandung = true;
    int32_t lTraktorModus = 1;      // 0 off, 1 on, 2 marked
    bool bGesamtInfo = true;
    bool bInfoKurz = false;
    bool bInfoLang = false;
    bool bKwTwDiagramm = false;
    bool bStossBojen = false;
    bool bSpur = false;
    bool bSpurWoher = false;
    bool bSpurWohin = false;
    bool bSpurWohinZwei = false;
    bool bSpurNah = false;
    bool bSpurUmlauf = false;
    bool bSystemErkennung = false;
    bool bSystemZeigen = false;
    bool bJahresZeiten = false;
    bool bMinMax = false;
    bool bBahnEllipse = false;
    bool bPeilungErlaubt = true;
    bool bTankAnpassung = false;
};
