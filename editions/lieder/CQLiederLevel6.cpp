// Song level 6: which C is on the staff, the low or the high one? Two C
// and two A circles an octave apart stand in a row.

#include "editions/lieder/CQLiederGehoer.h"
#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "sound/CQMusik.h"

namespace {

// Places four circles in a row and asks for one of the two Cs, with the As as further tones to
// compare. A circle closes itself and opens the question circle, plays its tone, and only then
// closes the other three. The question circle carries a wrong path that restarts and a solved path
// behind _MARKE1_. The tone circles are written first here and the question circle after them, and
// they meet only through the names and the shared target text.
constexpr int32_t kTiefesC = 15;
// Twelve semitones above kTiefesC, 27 - 15, the octave the player has to hear. The two As, 24 and
// 36, are the same distance apart.
constexpr int32_t kHohesC = 27;
// C, A2, C2, A3, left to right in the row y = 0.
constexpr int32_t kToene[] = {kTiefesC, 24, kHohesC, 36};
// Runs parallel to kToene and is read with the same index, so both arrays need the same length.
constexpr int32_t kSpalten[] = {-30, -10, 10, 30};

void Kreis(CQLevelSpiel& level, const LiederNote& note, const std::vector<LiederNote>& alle, const CQString& ziel,
           int32_t x) {
    const CQString& n = note.Name;
    CQString zeile;
    // In Format a doubled percent sign yields one, so %%%d with x = -30 becomes %-30 and %%0
    // becomes %0. The circle is written open, with y fixed at 0.
    zeile.Format("MOBIL.ZIELKREIS50= 0, %s, %%0, <0, %%%d, %%0, 0, EIN", n.CStr(), x);
    level.AddZeile(zeile);
    LiederHoerEintritt(level, note);
    // Takes only the entered circle out at first; the others follow after the tone in the loop
    // below.
    LiederSchalte(level, n, n.CStr(), "AUS");
    LiederSchalte(level, n, "__?.1__", "EIN");
    LiederHoerTon(level, note, ziel, true);
    // Compares names rather than indices. That works because the running number makes the names
    // unique even though C and A each occur twice.
    for (const LiederNote& andere : alle)
        if (andere.Name != n) LiederSchalte(level, n, andere.Name.CStr(), "AUS");
    LiederHoerSchleife(level, note, 40, 12, true);
    LiederHoerAus(level, note);
    // Opens this circle alone, unlike the question circle, which opens the whole row.
    LiederSchalte(level, n, n.CStr(), "EIN");
    level.AddZeile("AUFGABE.VONVORNE= " + n);
}

}  // namespace

void FuelleTamerixLevel_KK6(CQLevelSpiel& level) {
    const bool mitNoten = LiederBisObjekte(level, 6, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Noch einmal das Gleiche, aber mit gr\xF6\xDF" "erem)",
        "HINWEIS(hw05 | Abstand zwischen den T\xF6nen: Eine ganze Oktave.)",
        "HINWEIS(hw06 | Geh\xF6rtrainig (2) .. fliege einen Tonkreis an und h\xF6re genau hin. )",
        "HINWEIS(hw07 | Ist da ein Missklang? Dann war es der Falsche.)",
        "HINWEIS(hw08 |  )",
        "HINWEIS(hw09 | Du hast 60 Sekunden Bedenkzeit um den)",
        "HINWEIS(hw10 | Kontroll-Kreis '?' anzufliegen.)",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, "UN");
    if (mitNoten) {
        CQTamerixWelt* welt = level.GibWelt();
        CQZufall* ring = welt ? welt->HolZufall() : nullptr;
        // Without a ring the value is 0, which makes the low C the target.
        const int32_t p = ring ? ring->NaechsterGanz() : 0;
        // 49 still gives the low C, 50 the high one. An A is never the target. The octave belongs
        // to the text, as without it the two Cs could not be told apart.
        const CQString ziel = NotenNameMitOktave(p < 50 ? kTiefesC : kHohesC);
        std::vector<LiederNote> noten;
        for (int32_t index : kToene) {
            LiederNote note;
            note.Index = index;
            // The size is read before the push, so the numbers run from 1 to 4.
            note.Name.Format("Note%d(%s)", static_cast<int32_t>(noten.size()) + 1, NotenName(index).CStr());
            note.Text = NotenNameMitOktave(index);
            noten.push_back(note);
        }
        for (size_t k = 0; k < noten.size(); ++k) Kreis(level, noten[k], noten, ziel, kSpalten[k]);

        LiederFrageKopf(level, ziel);
        LiederSchalte(level, "__?.1__", "__?.1__", "AUS");
        level.AddZeilen({"AUFGABE.MACHKRACH= __?.1__, ZerstorungA1"});
        // The question comes before the tones are opened again, so that opening them belongs to
        // the wrong path alone.
        LiederZielGefragt(level, "__?.1__", ziel);
        LiederSchalte(level, "__?.1__", noten, "EIN");
        LiederFrageAnKreis(level, "AUFGABEN_VONVORNE");
        // The restart closes the wrong path; the mark after it is the entry to the solved one.
        level.AddZeilen({"AUFGABE.VONVORNE= __?.1__", "AUFGABE.MARKE= __?.1__, _MARKE1_"});
        LiederZielGeloest(level, ziel);
        // Closes the row once the answer is right, so no further tone can be entered on the way to
        // the OK circle.
        LiederSchalte(level, "__?.1__", noten, "AUS");
        LiederFrageAnKreis(level, "STOPP");
        LiederSchalte(level, "__?.1__", "__OK.1__", "EIN");
        LiederFrageAnKreis(level, "FERTIG");
        // Last task of the question circle, since it removes the circle that carries the list.
        level.AddZeilen({"AUFGABE.EXODUSION= __?.1__, __?.1__"});

        LiederGehoerSchluss(level, ziel, -30, 30);
    }
    LiederRuestung(level, 24000);
}
