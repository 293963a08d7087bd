// Song level 1: nine rising notes, one circle switched on at a time.

#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQStartFreiraum.h"

// Builds the level as a chain: only the first note circle starts switched on, and each one
// switches on its successor. When LiederBisObjekte returns false, the circles and staff lines are
// left out, but the equipment is still written.
void FuelleTamerixLevel_KK1(CQLevelSpiel& level) {
    const bool mitNoten = LiederBisObjekte(level, 1, {
        "HINWEIS(hw03 | STARTE das Raumschiff mit 'W' oder den 'PfeilTasten'. Und los geht's!)",
        "HINWEIS(hw04 | STOPPE mit 'S' oder den 'Pfeiltasten'. Der Antrieb wird abgeschaltet.)",
        "HINWEIS(hw05 | Oh, das Raumschiff stoppt nicht. Es befindet sich nun im 'Freien Fall'!)",
        "HINWEIS(hw06 | Zum Bremsen DREHE das Raumschiff mit 'A' oder 'D' oder den 'Pfeiltasten')",
        "HINWEIS(hw07 | so, dass der Antrieb in Flugrichtung zeigt und STARTE erneut den Antrieb.)",
        "HINWEIS(hw08 | Mehr Befehle brauchst Du nicht, um das Raumschiff zu steuern.)",
        "HINWEIS(hw09 | Dann zeig mal, was Du kannst! Viel Gl\xFC" "ck!)",
        "HINWEIS(hw10 | Hast Du noch T\xF6ne? Im Spiel findest Du welche. Fliege sie der Reihe nach an.)",
        "HINWEIS(hw12 | Die ausgew\xE4hlten T\xF6ne ordnen sich auf den Notenlinien wie auf einer Treppe.)",
    }, "LI");
    if (mitNoten) {
        CQTamerixWelt* welt = level.GibWelt();
        const std::vector<LiederNote> noten = LiederNaturNoten(19, 32);
        // One place per note, drawn in a single call; the loop reads orte[k] unchecked, so the
        // count passed has to be that of noten.
        const std::vector<LiederOrt> orte =
            LiederOrte(welt ? welt->HolZufall() : nullptr, static_cast<int32_t>(noten.size()),
                       CQStartFreiraum::VonLevel(level, kLiederKreisRadius));
        for (size_t k = 0; k < noten.size(); ++k) {
            // Points into noten, which therefore has to stay unchanged during the loop.
            const char* name = noten[k].Name.CStr();
            // The higher E and F are the smaller circles.
            LiederRuhenderKreis(level, k < 5 ? 30 : 25, name, orte[k].X, orte[k].Y, k == 0);
            LiederNotenAufgaben(level, noten[k]);
            // Circle 0 switches on circle 1, and the last, circle 8, switches on "__OK.1__".
            // Without this line the chain would stop here.
            const char* naechster = k + 1 < noten.size() ? noten[k + 1].Name.CStr() : "__OK.1__";
            level.AddZeile(CQString("AUFGABE.ZIELKREIS= ") + name + ", " + naechster + ", EIN");
            LiederKreisEnde(level, name);
        }
        LiederStandardKreise(level);
        // Nine entries, one for each circle; another note range above needs a matching number
        // here.
        LiederNotenLinien(level, "!4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !2G", 3, 50);
    }
    LiederRuestung(level, 24000);
}
