// The end level that follows the last playing level: congratulations over
// the end picture, then the start menu.

#include "base/CQString.h"
#include "levels/CQLevelSpiel.h"

void CQLevelSpiel::AddEndeLevel(const char* spiel, const char* fahrzeug, bool musikVorn) {
    AddDefinitionen();
    // Level number 0: its start is not counted. No completion line, and the
    // header is read on through the dialog up to the play field's "[]".
    AddLevelKopf(2, 0, 7500, "KEINER", {});
    AddZeilen({
        "DIALOG(Gl\xFC" "ckwunsch::Tamerix::Level::Ende, 0, 72000)",
        "PAUSE",
        "HINWEIS(hw00 | >> Gl\xFC" "ckwunsch!)",
        "HINWEIS(hw00 | >> Gl\xFC" "ckwunsch!)",
        "HINWEIS(hw00 | >> Gl\xFC" "ckwunsch!)",
        "HINWEIS(hw01 | >> )",
    });
    AddZeile(CQString("HINWEIS(hw02 | >> Tamerix-") + spiel + "-Spiel:)");
    AddZeilen({
        "HINWEIS(hw03 | >> *** Erfolgreich ***)",
        "HINWEIS(hw04 | >> <ESC, ESC, ESC> = Spielende!)",
        "DIALOG()",
        "[SPIELFELD]",
        // The last foreground picture is the one shown.
        "VORDERGRUND= Ende_TamerixLevelGruppe3.png|200,200,200,60,192,192,192",
        "ZEIGVGBILD= JA",
        "VORDERGRUND= Ende_TamerixLevelGruppe2.png|200,200,200,60,192,192,192",
        "ZEIGVGBILD= JA",
        "VORDERGRUND= Ende_TamerixLevelGruppe1.png|200,200,200,60,192,192,192",
        "ZEIGVGBILD= JA",
    });
    AddEndLevelFeld(fahrzeug, musikVorn);
}
