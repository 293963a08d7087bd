#pragma once
// What every script of the children's levels shares: the header, the task
// and further-hints dialogs with the key help, the standard dialogs, the
// play-field settings and the craft equipment; and the random values that
// some levels draw from the world's ring.

#include <cstdint>
#include <initializer_list>

#include "levels/CQLevelSpiel.h"

class CQZufall;

// Appends each line as it stands.
void KinderZeilen(CQLevelSpiel& level, std::initializer_list<const char*> zeilen);
// Appends the line printf would write.
void KinderZeileF(CQLevelSpiel& level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The key table in the task dialog: A in group 1, B in groups 2 and 3, C
// (B and the view keys) in the last level.
enum class KinderTastenForm { A, B, C };

// "HINWEIS(hwNN | text)" per key, texts from the language table with an
// empty default; nothing once the run has counted schwelle level starts.
void KinderTastenHilfe(CQLevelSpiel& level, KinderTastenForm form, int32_t schwelle);

// The task dialog "Aufgabe::Tamerix::Level::<kuerzel>": "PAUSE", the
// level's hint lines, the key help, the points line, "DIALOG()". start and
// wiederholung in frames.
void KinderAufgabenDialog(CQLevelSpiel& level, const char* kuerzel, int32_t start,
                          int32_t wiederholung, std::initializer_list<const char*> hinweise,
                          KinderTastenForm form, int32_t schwelle);

// The dialog "Weitere Hinweise::Tamerix::Level::<kuerzel>" with its lines.
void KinderWeitereHinweise(CQLevelSpiel& level, const char* kuerzel, int32_t start,
                           int32_t wiederholung, std::initializer_list<const char*> hinweise);

// Command keys (with the options "F", "T", ...), both repeat questions and
// the "[]" that closes the header section.
void KinderStandardDialoge(CQLevelSpiel& level, const char* optionen);

// The values of the play-field settings that differ between levels; the
// defaults are those of group 1. Null optional lines are left out.
struct CQKinderSpielfeld {
    const char* DefinitionsFeld = "1280, 1024";
    const char* SpielFeld = "1280.0, 1024.0";
    const char* SpielFeldFaktor = nullptr;  // second SPIELFELD line
    const char* Varia = nullptr;
    const char* Hintergrund = "";            // picture file name
    const char* ZeigHgBild = "NEIN";
    const char* RandArt = "1";
    const char* Maus = "AUS";
    const char* AreaMobil = "EIN";
    const char* StartPunkt = "%%1 000 038";
    const char* Blickrichtung = "<270";
    bool BlickVorStart = false;              // heading line before the start point
    const char* Rivg = nullptr;              // start course and speed
    const char* MaxVgFak = "%0.7";
    const char* Traktor = "AUS";
    // Gravitation on: the other order of the lines, crosshair on, no
    // collision coefficients.
    bool Gravitation = false;
};

// "[SPIELFELD]", the settings, "[]   //> Ende der SpielFeld-Definition:".
void KinderSpielfeld(CQLevelSpiel& level, const CQKinderSpielfeld& feld);

// A target circle the player's craft has to reach: the object line, the
// wait for the craft inside (warteFrames in a row), "Djjiieeeng", the
// circle off and finished, the circles it switches on, then one removal
// per name. Names go into the lines as they stand, blanks included.
void KinderZielKreis(CQLevelSpiel& level, const char* objektZeile, const char* name,
                     int32_t warteFrames, std::initializer_list<const char*> entfernt,
                     std::initializer_list<const char*> ein = {});

// A bonus circle: the object line, no wait, the points for the player's
// craft, "WaffeLaden", off and finished, the circles it switches on, then
// one removal per name (itself included where the level wants it).
void KinderBonusKreis(CQLevelSpiel& level, const char* objektZeile, const char* name,
                      int32_t punkte, std::initializer_list<const char*> entfernt,
                      std::initializer_list<const char*> ein = {});

// Both tanks at 50 percent and the navigation lines of the player's craft;
// the level closes the objects section itself.
void KinderRuestung(CQLevelSpiel& level, const char* navigation);

// offset + range * p / 100, p the ring's next percentage (0 without ring).
double ZufallsWertReal(CQZufall* ring, double bereich, double versatz);
// The same value rounded down.
int32_t ZufallsWertGanz(CQZufall* ring, double bereich, double versatz);
