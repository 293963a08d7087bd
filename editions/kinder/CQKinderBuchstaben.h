#pragma once
// The letter circles of the word and arithmetic levels, built at every level
// start: an entry drawn from a list file or a built-in list, one letter
// circle per token in a row across the field, the asteroid that bears the
// token to bring, decoy asteroids with characters the entry lacks and the
// letter planets. Every draw takes the world's random ring one step on, so
// the order of the draws is part of the script.

#include <cstdint>

#include "base/CQString.h"
#include "levels/CQLevelSpiel.h"

struct KinderPlanetOrt {
    int32_t x;  // percent of the definition field from its centre
    int32_t y;
};

// Whether the circle of token number n (from 1) waits for an asteroid.
using KinderAntwortRegel = bool (*)(int32_t n, const CQString& kreisName);
// Number 1, 3 or 5 whose token begins with "?".
bool KinderAntwortMitFrage(int32_t n, const CQString& kreisName);
// Every number: 1, 3 and 5.
bool KinderAntwortAlle(int32_t n, const CQString& kreisName);

// What a sum lays out beside its circles.
enum class KinderSteine {
    Antwort,   // the answer asteroid of each answer circle, then the decoys
    Bausteine, // numbers to build the answer from in a planet generator
    Keine,
};

// The number material of the generator levels: per answer circle v / 2 + 2
// unit asteroids "aa1.<i>0<n>aa" (v the answer), then building asteroids,
// and optionally sign asteroids.
struct CQKinderBausteine {
    int32_t EinsGroesseBereich = 20;
    int32_t EinsGroesseBasis = 50;
    const char* EinsDichte = "0.0030";
    // Building asteroids: the units' halves plus this many.
    int32_t BauPlus = 1;
    // The values drawn by position; null: every one a 2, without a draw.
    const char* BauWerte = "2223222";
    int32_t BauGroesseBereich = 20;
    int32_t BauGroesseBasis = 40;
    // Sign asteroids, max(1, (halves + 2) / 2) of them.
    bool Zeichen = false;
};

struct CQKinderBuchstaben {
    const char* ListenDatei = "";  // joined to "./Txt", begins with "/"
    const char* const* Liste = nullptr;
    int32_t ListenZahl = 0;
    const char* Vorgabe = "";  // the entry where the list has none
    bool Summe = false;        // sum entries; else words
    int32_t Breite = 1280;     // the definition field's width
    double TempoBereich = 0.2; // asteroid speed: 0 to this, percent
    // Sum variant: decoys CQZufall::Ganz(KoederBasis, KoederBereich).
    int32_t KoederBasis = 1;
    int32_t KoederBereich = 3;
    KinderAntwortRegel IstAntwort = &KinderAntwortMitFrage;
    KinderSteine Steine = KinderSteine::Antwort;
    const CQKinderBausteine* Bau = nullptr;  // with KinderSteine::Bausteine
    int32_t Reihe = -40;                     // y of the circle row, percent
    const KinderPlanetOrt* Planeten = nullptr;
    int32_t PlanetenZahl = 0;
    double PlanetTempo = 0.2;
    int32_t PlanetGroesseBereich = 10;
    int32_t PlanetGroesseBasis = 35;
};

// A sum level's list file, built-in list, default entry and field width.
CQKinderBuchstaben KinderSummen(const char* datei, const char* const* liste, int32_t zahl, const char* vorgabe,
                                int32_t breite);

// K10's word list and its parameters.
CQKinderBuchstaben KinderWorteK10();

// Appends the generated lines to the level's objects section. The word
// variant adds its start bonus to the world's player.
void KinderBuchstabenKreise(CQLevelSpiel& level, const CQKinderBuchstaben& p);

// The letter planets alone, for a level that writes them later.
void KinderBuchstabenPlaneten(CQLevelSpiel& level, const CQKinderBuchstaben& p);

// The entry the generator lays out: the drawn one, upper-cased, or the
// default entry where it would break the script. Public for tests.
CQString KinderWaehleEintrag(CQLevelSpiel& level, const CQKinderBuchstaben& p);
