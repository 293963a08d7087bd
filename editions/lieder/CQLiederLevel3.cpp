// Song level 3: fourteen drifting circles, two of each tone F to E; the first
// seven entered make the melody, then the OK circle sweeps the rest away.

#include <cstdlib>

#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQStartFreiraum.h"
#include "sound/CQMusik.h"

namespace {

// The second circle of tone t is Note<t + 8>: no circle is named Note7.
constexpr int32_t kZweiterVersatz = 8;
constexpr int32_t kToene = 7;

// Octave digit of a note text: its last character, a letter reading 0.
int32_t KreisGroesse(const CQString& text) {
    const char letztes = text.GetLength() > 0 ? text.CStr()[text.GetLength() - 1] : '\0';
    const int32_t oktave = letztes >= '0' && letztes <= '9' ? letztes - '0' : 0;
    return oktave <= 1 ? 30 : 25;
}

// A drifting circle with its tasks: sound, then the melody only while at
// least 11 target circles are in the field (the first seven entered).
void Kreis(CQLevelSpiel& level, CQZufall* ring, const LiederNote& note, const LiederOrt& ort) {
    const int32_t richtung = ring ? ring->Ganz(0, 360) : 0;
    const double tempo = ring ? ring->Wert(0.05, 0.15) : 0.05;
    LiederBewegterKreis(level, KreisGroesse(note.Text), note.Name.CStr(), tempo, richtung, ort.X, ort.Y);
    LiederNotenKlang(level, note);
    level.AddZeile("AUFGABE.GEHZUWENN= " + note.Name + ", _MARKE1_, AFGB_SB_ANZAHL_ZKRS, <, 11");
    LiederNotenMelodie(level, note, 19);
    level.AddZeile("AUFGABE.MARKE= " + note.Name + ", _MARKE1_");
    LiederKreisEnde(level, note.Name.CStr());
}

}  // namespace

void FuelleTamerixLevel_KK3(CQLevelSpiel& level) {
    const bool mitNoten = LiederBisObjekte(level, 3, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Such' Dir Deine sieben Wunscht\xF6ne und)",
        "HINWEIS(hw05 | erzeuge ein sch\xF6nes Lied, es ist Dein Lied!)",
        "HINWEIS(hw06 |  )",
        "HINWEIS(hw07 | Denk daran, wer zu schnell fliegt, den bestraft die Kurve.)",
        "HINWEIS(hw08 |  )",
        "HINWEIS(hw09 | Die kleinere Kreise sind die h\xF6heren T\xF6ne.)",
        "HINWEIS(hw10 |  )",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, "LI");
    if (mitNoten) {
        CQTamerixWelt* welt = level.GibWelt();
        CQZufall* ring = welt ? welt->HolZufall() : nullptr;
        // Every place is drawn before the first heading.
        const std::vector<LiederOrt> orte =
            LiederOrte(ring, 2 * kToene, CQStartFreiraum::VonLevel(level, kLiederKreisRadius));
        const std::vector<LiederNote> toene = LiederNaturNoten(20, 31);
        std::vector<CQString> okEigene = {
            // Waiting for exactly 10 would wait forever once two circles
            // leave in one frame (11 to 9): the OK circle opens at 10 or fewer.
            CQString("AUFGABE.MARKE= __OK.1__, _WARTE_"),
            CQString("AUFGABE.GEHZUWENN= __OK.1__, _OFFEN_, AFGB_SB_ANZAHL_ZKRS, <, 11"),
            CQString("AUFGABE.GEHZU= __OK.1__, _WARTE_"),
            CQString("AUFGABE.MARKE= __OK.1__, _OFFEN_"),
            CQString("AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, EIN"),
        };
        std::vector<CQString> zweite;
        for (size_t t = 0; t < toene.size(); ++t) {
            LiederNote zweiter = toene[t];
            zweiter.Name.Format("Note%d(%s)", static_cast<int32_t>(t) + kZweiterVersatz,
                                NotenName(toene[t].Index).CStr());
            Kreis(level, ring, toene[t], orte[t]);
            Kreis(level, ring, zweiter, orte[t + toene.size()]);
            okEigene.push_back("AUFGABE.EXODUSION= __OK.1__, " + toene[t].Name);
            zweite.push_back("AUFGABE.EXODUSION= __OK.1__, " + zweiter.Name);
        }
        okEigene.insert(okEigene.end(), zweite.begin(), zweite.end());
        LiederStandardKreise(level, okEigene);
        LiederNotenLinien(level, "!4G: !4G: !4G: !4G: !4G: !4G: !2G", 2, 50);
    }
    LiederRuestung(level, 24000);
}
