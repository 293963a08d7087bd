/*
 * Writes the tasks of the ear-training levels as script lines into the level. The target drawn by
 * LiederZiehZiel goes as the same text into the question circle, the note circles' staff lines and
 * the closing part. A note circle gets its lines in the order entry, tone, loop, off; they give
 * the craft a tone, which the question circle "__?.1__" compares with its own. The circles know
 * each other only by the names in these lines, so a name has to be spelled alike everywhere.
 */
#include "editions/lieder/CQLiederGehoer.h"

#include "editions/lieder/CQLiederLinien.h"
#include "game/CQZufall.h"
#include "sound/CQMusik.h"

namespace {

void Zeile(CQLevelSpiel& level, const CQString& anfang, const char* rest) { level.AddZeile(anfang + rest); }

}  // namespace

int32_t LiederNaturAb(int32_t t) {
    const CQString name = NotenName(t);
    // A one-letter name has no second character; the zero used instead matches neither case. "Bb"
    // and "Cis" move up one index, "C" stays.
    const char zweites = name.GetLength() > 1 ? name.CStr()[1] : '\0';
    return zweites == 'b' || zweites == 'i' ? t + 1 : t;
}

// Without a ring the target starts from von, so it is the same each time.
CQString LiederZiehZiel(CQZufall* ring, int32_t von, int32_t bereich) {
    int32_t t = ring ? ring->Ganz(von, bereich) : von;
    // With von 19 and bereich 14, a draw of 33 becomes 32. LiederNaturAb comes afterwards, so the
    // result can still reach von + bereich when the top index is an accidental.
    if (t >= von + bereich) t = von + bereich - 1;
    return NotenNameMitOktave(LiederNaturAb(t));
}

void LiederInfo(CQLevelSpiel& level, const CQString& besitzer, const char* ziel, const CQString& text) {
    level.AddZeile("AUFGABE.ANWEISUNGANMBL= " + besitzer + ", " + ziel + ", SETZ_INFO, 2, " + text);
}

void LiederSchalte(CQLevelSpiel& level, const CQString& besitzer, const char* kreis, const char* modus) {
    level.AddZeile("AUFGABE.ZIELKREIS= " + besitzer + ", " + kreis + ", " + modus);
}

void LiederSchalte(CQLevelSpiel& level, const CQString& besitzer, const std::vector<LiederNote>& kreise,
                   const char* modus) {
    for (const LiederNote& k : kreise) LiederSchalte(level, besitzer, k.Name.CStr(), modus);
}

// The line names no note circle itself: it relies on the name that LiederHoerEintritt has stored
// in the question circle's second info text.
void LiederFrageAnKreis(CQLevelSpiel& level, const char* modus) {
    level.AddZeile(CQString("AUFGABE.ZIELKREIS_IN_INFO2= __?.1__, __?.1__, ") + modus);
}

void LiederZielGefragt(CQLevelSpiel& level, const char* besitzer, const CQString& ziel) {
    const CQString b(besitzer);
    LiederNotenZeile(level, "AUFGABE.SPIELNOTEN= " + b + ",  1, ?1~" + ziel, 1);
    Zeile(level, "AUFGABE.WARTEN= " + b, ", 5");
    LiederNotenZeile(level, "AUFGABE.SPIELNOTEN=     " + b + ", 50,     X", 1);
}

// The owner is fixed, so these lines belong among the question circle's tasks, unlike those of
// LiederZielGefragt.
void LiederZielGeloest(CQLevelSpiel& level, const CQString& ziel) {
    level.AddZeilen({"AUFGABE.MACHKRACH= __?.1__, Djjiieeeng"});
    LiederNotenZeile(level, "AUFGABE.SPIELNOTEN= __?.1__,  1, 1" + ziel, 1);
    level.AddZeilen({"AUFGABE.WARTEN= __?.1__, 5"});
    LiederNotenZeile(level, CQString("AUFGABE.SPIELNOTEN=     __?.1__, 75,   X"), 1);
}

void LiederFrageKopf(CQLevelSpiel& level, const CQString& ziel) {
    LiederRuhenderKreis(level, 80, "__?.1__", -30, -30, false);
    // Overwrites the craft's "INNERHALB(...)" text, which otherwise keeps note circles waiting in
    // HaeltWartenAufInnerhalb.
    level.AddZeilen({"AUFGABE.ANWEISUNGANMBL= __?.1__, AreaMobil, SETZ_INFO, 2, UNBENUTZT"});
    // The circle needs its tone before the comparison in the jump line below. The label "_MARKE1_"
    // is left to the caller.
    level.AddZeile("AUFGABE.ANWEISUNGANMBL= __?.1__, __?.1__, SETZ_TON, " + ziel);
    level.AddZeilen({"AUFGABE.WARTENAUFINNERHALB= __?.1__, AreaMobil, 0",
                     "AUFGABE.GEHZUWENN= __?.1__, _MARKE1_, AFGB_SB_GLEICHER_TON, =, AFGB_SB_WAHR, AreaMobil"});
}

// The two info texts have different readers: the craft's is tested by HaeltWartenAufInnerhalb, the
// question circle's is looked up by LiederFrageAnKreis.
void LiederHoerEintritt(CQLevelSpiel& level, const LiederNote& note) {
    const CQString& n = note.Name;
    Zeile(level, "AUFGABE.WARTENAUFINNERHALB= " + n, ", AreaMobil, 0");
    LiederInfo(level, n, "AreaMobil", "INNERHALB(" + n + ")");
    LiederInfo(level, n, "__?.1__", n);
}

void LiederHoerTon(CQLevelSpiel& level, const LiederNote& note, const CQString& ziel, bool ohneLeer) {
    const CQString& n = note.Name;
    // This is the craft's side of the comparison in LiederFrageKopf.
    level.AddZeile("AUFGABE.ANWEISUNGANMBL= " + n + ", AreaMobil, SETZ_TON, " + note.Text);
    LiederNotenZeile(level, "AUFGABE.SPIELNOTEN= " + n + ",  1, 1~" + ziel, 1);
    Zeile(level, "AUFGABE.WARTEN= " + n, ", 5");
    LiederNotenZeile(level, CQString(ohneLeer ? "AUFGABE.SPIELNOTEN=" : "AUFGABE.SPIELNOTEN= ") + n + ", 24,    X", 1);
}

// The begin and end lines have to enclose both steps and name the same circle. With mal 3 and
// warten 24 the tone sounds three times, with 72 frames of waiting in all.
void LiederHoerSchleife(CQLevelSpiel& level, const LiederNote& note, int32_t mal, int32_t warten, bool warteZuerst) {
    const CQString& n = note.Name;
    CQString zeile;
    zeile.Format("AUFGABE.WIEDERHOLE_B= %s, %d", n.CStr(), mal);
    level.AddZeile(zeile);
    CQString warte;
    warte.Format("AUFGABE.WARTEN= %s, %d", n.CStr(), warten);
    const CQString ton = "AUFGABE.SPIELNOTE= " + n + ", " + note.Text;
    level.AddZeile(warteZuerst ? warte : ton);
    level.AddZeile(warteZuerst ? ton : warte);
    level.AddZeile("AUFGABE.WIEDERHOLE_E= " + n);
}

void LiederHoerAus(CQLevelSpiel& level, const LiederNote& note) {
    LiederSchalte(level, note.Name, "__?.1__", "AUS");
    LiederInfo(level, note.Name, "AreaMobil", "AUSSERHALB(" + note.Name + ")");
}

void LiederGehoerSchluss(CQLevelSpiel& level, const CQString& ziel, int32_t bonusX, int32_t bonusY) {
    LiederOkKreis(level, 30, -30, {});
    LiederBonusKreis(level, 30, "BonusA(1)", bonusX, bonusY, 1);
    // The wait of 12 keeps the two sounds apart.
    LiederZielKreis(level, 30, 30,
                    {CQString("AUFGABE.MACHKRACH= __ZIEL.1__, Djjiieeeng"), CQString("AUFGABE.WARTEN= __ZIEL.1__, 12"),
                     CQString("AUFGABE.MACHKRACH= __ZIEL.1__, Djjiieeeng"),
                     LiederNotenText(level, "AUFGABE.SPIELNOTEN= __ZIEL.1__,  1, 1" + ziel, 1)});
    // The craft owns these lines, so the target is asked without the question circle, which starts
    // switched off.
    LiederZielGefragt(level, "AreaMobil", ziel);
}
