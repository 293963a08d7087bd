#pragma once
// What the scripts of the level game share: the dialog frames, the hint
// lines they repeat, the target and bonus circles with their tasks, and the
// standard dialogs at the end of the header section.

#include <cstdint>
#include <initializer_list>

#include "base/CQString.h"

class CQLevelSpiel;

// Frames after which the level dialogs open again once closed.
constexpr int32_t kBahnDialogWiederholung = 50005;
// The play time of the levels (frames, 15 minutes); the task dialog opens at
// once, the further hints one frame after the time is up.
constexpr int32_t kBahnSpielZeit = 22500;
constexpr int32_t kBahnAufgabeAb = 2;
constexpr int32_t kBahnWeitereAb = kBahnSpielZeit + 1;

// The definitions and the header section of a level of group 1 that is won
// with every target circle finished and lost when the player's craft leaves
// the field.
void BahnKreisLevelKopf(CQLevelSpiel& level, int32_t nummer, const char* weiter);

// The definitions, the header section of a level of group 1 with the given
// completion items, and the opened task dialog with its "PAUSE".
void BahnLevelAnfang(CQLevelSpiel& level, int32_t nummer, const char* weiter,
                     std::initializer_list<const char*> fertig);

// The play-field lines of the levels with gravitation from the mouse line
// to the probes: no mouse, rain, comets or landing, the player's craft
// (with mitTyp its type line) without rockets and probes.
void BahnSchwerFeld(CQLevelSpiel& level, bool mitTyp);

// The navigation marks: the look-ahead with the given time value for each
// of voraus, then a where-from trace of that many points for each of spuren.
struct BahnSpur {
    const char* name;
    int32_t punkte;
};
void BahnNavigation(CQLevelSpiel& level, int32_t wert, std::initializer_list<const char*> voraus,
                    std::initializer_list<BahnSpur> spuren);

// "[SPIELFELD]" and its first lines: the 1280 x 1024 field about its centre,
// with mitGrenze its play limit, the level's background, not shown, no
// overview window, border mode 0.
void BahnFeldAnfang(CQLevelSpiel& level, int32_t nummer, bool mitGrenze);

// "DIALOG(<titel>::Tamerix::Level::<nummer>, <start>, 50005)" and "PAUSE";
// start in frames.
void BahnDialogAuf(CQLevelSpiel& level, const char* titel, int32_t nummer, int32_t start);

// "HINWEIS(hwNN | text)".
void BahnHinweis(CQLevelSpiel& level, int32_t id, const CQString& text);

// A whole hint line from a format that takes the highlight colour.
void BahnFarbHinweis(CQLevelSpiel& level, const char* format);

// One hint line per text key from ersterSchluessel on (five digits, counted
// up), anzahl lines from the id ersteId on; texts from the world's table.
void BahnTextHinweise(CQLevelSpiel& level, int32_t ersteId, int32_t ersterSchluessel, int32_t anzahl);

// The seven hints that the further-hints dialogs repeat, from ersteId on;
// or those from the von-th to the bis-th (counted from 1).
void BahnStandardHinweise(CQLevelSpiel& level, int32_t ersteId, int32_t von = 1, int32_t bis = 7);
// The further-hints dialog of the levels that repeat the seven hints alone.
void BahnWeitereStandardHinweise(CQLevelSpiel& level, int32_t nummer, int32_t ersteId);
// The three hints on orbits around a gravitation centre, from ersteId on.
void BahnUmlaufHinweise(CQLevelSpiel& level, int32_t ersteId);
// The further-hints dialog of the levels with gravitation: the first five
// of the seven hints, the three on orbits, the last two; from ersteId on.
void BahnWeitereUmlaufHinweise(CQLevelSpiel& level, int32_t nummer, int32_t ersteId);
// The further-hints dialog of the refuelling levels: the second to fifth of
// the seven hints and three on refuelling, from hw19 on.
void BahnWeitereTankHinweise(CQLevelSpiel& level, int32_t nummer);

// The commands dialog with the options, both repeat questions, and with
// schliessen the "[]" that closes the header section.
void BahnStandardDialoge(CQLevelSpiel& level, const char* optionen, bool schliessen);

// A target circle and its tasks: the circle (party 0), the wait for the
// player's craft inside (warte frames in a row; null: no wait time), the
// circle off and finished, the next circle on (null: none), then one
// removal per name.
void BahnZielKreis(CQLevelSpiel& level, const char* typ, const char* name, const char* geschw,
                   const char* richtung, const char* x, const char* y, const char* kurs, const char* start,
                   const char* warte, const char* naechster, std::initializer_list<const char*> entfernt);

// A bonus circle "<buchstabe>(<punkte>)" and its tasks: the points for the
// player's craft inside, off and finished, then one removal per name (itself
// among them).
void BahnBonusKreis(CQLevelSpiel& level, const char* buchstabe, int32_t punkte, const char* geschw,
                    const char* richtung, const char* x, const char* y, std::initializer_list<const char*> entfernt);
