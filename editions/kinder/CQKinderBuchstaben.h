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
    const KinderPlanetOrt* Planeten = nullptr;
    int32_t PlanetenZahl = 0;
    double PlanetTempo = 0.2;
};

// K10's word list and its parameters.
CQKinderBuchstaben KinderWorteK10();

// Appends the generated lines to the level's objects section. The word
// variant adds its start bonus to the world's player.
void KinderBuchstabenKreise(CQLevelSpiel& level, const CQKinderBuchstaben& p);

// The entry the generator lays out: the drawn one, upper-cased, or the
// default entry where it would break the script. Public for tests.
CQString KinderWaehleEintrag(CQLevelSpiel& level, const CQKinderBuchstaben& p);
