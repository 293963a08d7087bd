// Song level 5: which of three neighbouring tones, A, H or C, is the one on
// the staff? The player listens in a circle, then answers at "?".

#include <cstdlib>

#include "editions/lieder/CQLiederGehoer.h"
#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "sound/CQMusik.h"

namespace {

// Sets a listening test around one drawn target tone. Entering a tone circle closes all the tone
// circles, opens the question circle and plays the tone against the target; the circle then keeps
// sounding for a limited time and starts over. The question circle either sends the player back to
// the tones or goes on to the solved part and opens the OK circle. Both sides are given the same
// target text, so it is drawn once, before any task line is written.
constexpr int32_t kVon = 24;  // A2
// Inclusive, therefore the + 1 where the span is worked out: 27 + 1 - 24 = 4 semitones.
constexpr int32_t kBis = 27;  // C2

// A circle whose name ends in an octave above 1 is the smaller one.
int32_t KreisGroesse(const LiederNote& note) {
    // Only the last character is read as a number. A letter reads as 0 and gives size 50, a digit
    // of 2 or more gives 30. The length test keeps an empty name from being read before its start.
    const CQString name = NotenName(note.Index);
    return name.GetLength() > 0 && std::atoi(name.CStr() + name.GetLength() - 1) > 1 ? 30 : 50;
}

void Kreis(CQLevelSpiel& level, const LiederNote& note, const std::vector<LiederNote>& alle, const CQString& ziel,
           int32_t k) {
    // The circles go down to the right: k = 0 stands at -24, 30, k = 1 at 1, 17 and k = 2 at 26,
    // 4.
    LiederRuhenderKreis(level, KreisGroesse(note), note.Name.CStr(), -24 + 25 * k, 30 - 13 * k, true);
    LiederHoerEintritt(level, note);
    // The list contains the circle itself, so this closes it too. Only then does the question
    // circle open, which leaves one place to answer.
    LiederSchalte(level, note.Name, alle, "AUS");
    LiederSchalte(level, note.Name, "__?.1__", "EIN");
    LiederHoerTon(level, note, ziel, false);
    LiederHoerSchleife(level, note, 60, 25, false);
    LiederHoerAus(level, note);
    // Reached after the sound has ended; opens the whole row again before the task list restarts,
    // so another tone can be tried.
    LiederSchalte(level, note.Name, alle, "EIN");
    level.AddZeile("AUFGABE.VONVORNE= " + note.Name);
}

}  // namespace

void FuelleTamerixLevel_KK5(CQLevelSpiel& level) {
    const bool mitNoten = LiederBisObjekte(level, 5, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Wer nicht h\xF6ren will, muss f\xFChlen!)",
        "HINWEIS(hw05 | (Eine alte Erziehungsmethode.))",
        "HINWEIS(hw06 | Geh\xF6rtrainig (1) .. fliege eine Note an und h\xF6re genau hin. )",
        "HINWEIS(hw07 | Ist da ein Missklang? Dann war es der Falsche.)",
        "HINWEIS(hw08 |  )",
        "HINWEIS(hw09 | Du hast 60 Sekunden Bedenkzeit um den)",
        "HINWEIS(hw10 | Kontroll-Kreis '?' anzufliegen.)",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, "MI");
    if (mitNoten) {
        CQTamerixWelt* welt = level.GibWelt();
        CQZufall* ring = welt ? welt->HolZufall() : nullptr;
        // The same limits as for the circles, but passed as start and length instead of start and
        // end.
        const CQString ziel = LiederZiehZiel(ring, kVon, kBis + 1 - kVon);
        const std::vector<LiederNote> noten = LiederNaturNoten(kVon, kBis, 1);

        LiederFrageKopf(level, ziel);
        // A wrong answer needs the tones back, so they are opened before the target is asked
        // about.
        LiederSchalte(level, "__?.1__", "__?.1__", "AUS");
        LiederSchalte(level, "__?.1__", noten, "EIN");
        level.AddZeilen({"AUFGABE.MACHKRACH= __?.1__, ZerstorungA1"});
        LiederZielGefragt(level, "__?.1__", ziel);
        LiederFrageAnKreis(level, "AUFGABEN_VONVORNE");
        // VONVORNE ends the wrong path. What follows the mark is therefore reached only by a jump
        // to _MARKE1_, and inserting a task between the two would leave it idle.
        level.AddZeilen({"AUFGABE.VONVORNE= __?.1__", "AUFGABE.MARKE= __?.1__, _MARKE1_"});
        LiederFrageAnKreis(level, "FERTIG");
        LiederZielGeloest(level, ziel);
        LiederFrageAnKreis(level, "STOPP");
        // Opens the way on only in the solved part; the question circle then finishes and removes
        // itself, in that order, since it carries these tasks.
        LiederSchalte(level, "__?.1__", "__OK.1__", "EIN");
        LiederFrageAnKreis(level, "FERTIG");
        LiederSchalte(level, "__?.1__", "__?.1__", "FERTIG");
        level.AddZeilen({"AUFGABE.EXODUSION= __?.1__, __?.1__"});

        LiederGehoerSchluss(level, ziel, 0, -15);
        // Each circle gets the full list of tones as well as its own, because it switches its
        // neighbours too.
        for (size_t k = 0; k < noten.size(); ++k) Kreis(level, noten[k], noten, ziel, static_cast<int32_t>(k));
    }
    LiederRuestung(level, 24000);
}
