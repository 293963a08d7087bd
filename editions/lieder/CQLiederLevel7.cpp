// Song level 7: which of the seven drifting tones F to E is the one on the
// staff? The player listens in a circle, then answers at "?".

#include "editions/lieder/CQLiederGehoer.h"
#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQStartFreiraum.h"
#include "sound/CQMusik.h"

namespace {

// Lets the tone circles drift through the field while the player compares them with a drawn
// target. The places are drawn first, then the target, then heading and speed for each circle, all
// from one ring, so the order of the calls decides what a given ring state produces. A tone circle
// closes the whole set and opens the question circle, and that circle either restarts the search
// or leads on to the OK circle.
constexpr int32_t kVon = 20;  // F
// Inclusive. From 20 to 31 there are twelve semitones, seven of them natural tones, and those
// seven become circles.
constexpr int32_t kBis = 31;  // E2
// The tone circles: size 50, radius 50.5.
constexpr int32_t kGroesse = 50;
// Goes to CQStartFreiraum so that the places are kept clear for circles of this size; it has to
// follow kGroesse.
constexpr double kRadius = 50.5;

// Heading (whole degrees) before speed (percent per frame), both drawn.
void Kreis(CQLevelSpiel& level, CQZufall* ring, const LiederNote& note, const std::vector<LiederNote>& alle,
           const CQString& ziel, const LiederOrt& ort) {
    // Separate statements fix the order of the two draws, which the order of function arguments
    // would not. Without a ring the circle gets heading 0 and speed 0.05.
    const int32_t richtung = ring ? ring->Ganz(0, 360) : 0;
    const double tempo = ring ? ring->Wert(0.05, 0.15) : 0.05;
    const CQString& n = note.Name;
    LiederBewegterKreis(level, kGroesse, n.CStr(), tempo, richtung, ort.X, ort.Y);
    LiederHoerEintritt(level, note);
    // Closes the whole set, this circle included, before the question circle opens.
    LiederSchalte(level, n, alle, "AUS");
    LiederSchalte(level, n, "__?.1__", "EIN");
    LiederHoerTon(level, note, ziel, false);
    LiederHoerSchleife(level, note, 60, 25, true);
    LiederHoerAus(level, note);
    LiederSchalte(level, n, n.CStr(), "EIN");
    // The set goes back on before the restart, otherwise the next round would wait at closed
    // circles.
    LiederSchalte(level, n, alle, "EIN");
    level.AddZeile("AUFGABE.VONVORNE= " + n);
}

}  // namespace

void FuelleTamerixLevel_KK7(CQLevelSpiel& level) {
    const bool mitNoten = LiederBisObjekte(level, 7, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Finde den richtigen Ton.)",
        "HINWEIS(hw05 |  )",
        "HINWEIS(hw06 | Stelle Dich f\xFCr 3 Sekunden in einen Tonkreis.)",
        "HINWEIS(hw07 | Ob Du richtig stehts .. h\xF6rst Du am Klang. )",
        "HINWEIS(hw08 | Aber die endg\xFCltige Entscheidung trifft das 'OK'!)",
        "HINWEIS(hw09 | Du hast 20 Sekunden Zeit, um dorthin zu gelangen.)",
        "HINWEIS(hw10 |  )",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, "MI");
    if (mitNoten) {
        CQTamerixWelt* welt = level.GibWelt();
        CQZufall* ring = welt ? welt->HolZufall() : nullptr;
        const std::vector<LiederNote> noten = LiederNaturNoten(kVon, kBis, 1);
        // One place per tone, because the loop at the end reads orte[k] unchecked.
        const std::vector<LiederOrt> orte =
            LiederOrte(ring, static_cast<int32_t>(noten.size()), CQStartFreiraum::VonLevel(level, kRadius));
        // The length is 31 + 1 - 20 = 12. The draw comes after the places and before the headings
        // and must keep that position if the sequence is to stay the same.
        const CQString ziel = LiederZiehZiel(ring, kVon, kBis + 1 - kVon);

        LiederFrageKopf(level, ziel);
        LiederSchalte(level, "__?.1__", "__?.1__", "AUS");
        // The tones open again before the answer is judged; the solved part later tells the
        // circles to stop.
        LiederSchalte(level, "__?.1__", noten, "EIN");
        LiederInfo(level, "__?.1__", "AreaMobil", "AUSSERHALB()");
        LiederFrageAnKreis(level, "AUFGABEN_VONVORNE");
        level.AddZeilen({"AUFGABE.MACHKRACH= __?.1__, ZerstorungA1"});
        LiederZielGefragt(level, "__?.1__", ziel);
        // Up to here runs the wrong path, which starts the question anew. The tasks behind the
        // mark need a jump to _MARKE1_.
        level.AddZeilen({"AUFGABE.VONVORNE= __?.1__", "AUFGABE.MARKE= __?.1__, _MARKE1_"});
        // Repeated from the wrong path, because a jump to the mark skips the tasks between the
        // question and the mark.
        LiederInfo(level, "__?.1__", "AreaMobil", "AUSSERHALB()");
        LiederFrageAnKreis(level, "AUFGABEN_VONVORNE");
        LiederZielGeloest(level, ziel);
        LiederFrageAnKreis(level, "STOPP");
        // The only place where the question circle opens __OK.1__, hence behind the mark.
        LiederSchalte(level, "__?.1__", "__OK.1__", "EIN");
        LiederFrageAnKreis(level, "FERTIG");
        level.AddZeilen({"AUFGABE.EXODUSION= __?.1__, __?.1__"});

        LiederGehoerSchluss(level, ziel, 0, -20);
        // The target is already fixed here, and each circle has it written into its tasks.
        for (size_t k = 0; k < noten.size(); ++k) Kreis(level, ring, noten[k], noten, ziel, orte[k]);
    }
    LiederRuestung(level, 24000);
}
