#pragma once
// The world's game state with its defaults: a new world starts from them and
// CQTamerixWelt::Grundwerte returns to them by assigning a fresh one.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Konstanten.h"

struct CQWeltZustand {
    // World modes (lSpielModus).
    static constexpr int32_t ModusStartMenuOeffnen = 0;
    static constexpr int32_t ModusSpiel = 1;
    static constexpr int32_t ModusStartMenu = 2;
    static constexpr int32_t ModusHauptMenu = 3;
    static constexpr int32_t ModusHauptMenu2 = 4;
    static constexpr int32_t ModusOptionenMenu = 5;
    static constexpr int32_t ModusOptionenMenu2 = 6;
    static constexpr int32_t ModusOhneSpielerFenster = 7;
    static constexpr int32_t ModusPeilWerkzeug = 8;      // bearing and guide-line tool
    static constexpr int32_t ModusFlugbahnWerkzeug = 9;  // gravity flight-path tool
    static constexpr int32_t ModusSprungZielWerkzeug = 10;  // hyper-jump target tool
    static constexpr int32_t ModusDialog = 11;
    static constexpr int32_t ModusNotenSpiel = 14;
    static constexpr int32_t ModusVorStart = 15;

    bool bBeenden = false;
    bool bMausAn = false;
    bool bMausMerk = false;
    bool bSpielGestartet = false;
    bool bPause = true;
    bool bBildschuss = false;
    bool bFilm = false;
    bool bEingefroren = false;
    bool bOhneTexte = false;
    bool bStatistikAus = false;    // overlay off (command 215); not stored
    bool bSichern = false;
    bool bLevelNochmal = false;
    bool bLevelStart = false;
    bool bLaden = false;
    bool bGeladen = false;
    bool bMitAreaMobil = false;
    bool bLevelSchalter1 = false;
    bool bLevelSchalter2 = false;
    bool bLevelSchalter3 = false;
    bool bHighScores = false;
    bool bInfoTexte = true;
    int32_t lPartei = 1;           // the player's party; craft of party code 5 or more join it
    int32_t lStartPosition = 0;    // start position code of the level's player craft
    int32_t lLevelGruppe = 0;
    int32_t lLevelNummer = 0;
    int32_t lMaxLevelGruppe = 0;
    int32_t lMaxLevelNummer = 0;
    int32_t lLevelStarts = 0;
    int32_t lStufe[7] = {0, 0, 0, 0, 0, 0, 0};
    int32_t lLevelWert2 = 0;
    uint32_t lFrameZahl = 0;       // frames since the level started
    int32_t lSpielModus = ModusVorStart;
    uint32_t lSpielFrames = 0;     // frames in which the game did not stand still
    int32_t lLevelWert1 = 0;
    int32_t lSpielZeit = 0;        // frames; 0 = no limit
    int32_t lSpielZeit2 = 0;       // frames left
    int32_t lEinzelSchritte = 0;
    int32_t lSchnellVorlauf = 0;
    int32_t lFilmSchritt = 5;      // every N-th play-field frame is filmed
    int32_t lFilmRest = 100000;
    int32_t lCursorMerk = 0;
    double dFrameDauer = 0.0;      // ms
    CQPunkt ptInfo;
    CQString sSpielerName;
    CQString sAnrede;
    CQString sWiederholung = "Nein";
    CQString sStartName;
    CQString sKennung;
    CQString sSpielName;
    CQString sLevelName;
    // The start name the last level start read (a built-in level's name or
    // a level file's), which the restart starts again: a level file's
    // LEVELNAME= may name it otherwise. Empty: the level name says it.
    CQString sLevelQuelle;
    CQString sLevelWeiter;
    CQString sGruppenTitel;
    CQString sSpeicherEndung = EditionsKuerzel;
    CQString sLevelEndung = LevelEndung;
    CQString sAreaMobil = AreaMobilTyp;
};
