// The end level after the last group: congratulations, then the start menu.

#include "editions/kinder/CQKinderLevels.h"
#include "editions/kinder/CQKinderRahmen.h"

void FuelleTamerixLevel_K1001(CQLevelSpiel& level) {
    level.AddDefinitionen();
    // Level number 0: its start is not counted. No completion line, and the
    // header is read on through the dialog up to the play field's "[]".
    level.AddLevelKopf(2, 0, 7500, "KEINER", {});
    KinderZeilen(level, {
        "DIALOG(Gl\xFC" "ckwunsch::Tamerix::Level::Ende, 0, 72000)",
        "PAUSE",
        "HINWEIS(hw00 | >> Gl\xFC" "ckwunsch!)",
        "HINWEIS(hw00 | >> Gl\xFC" "ckwunsch!)",
        "HINWEIS(hw00 | >> Gl\xFC" "ckwunsch!)",
        "HINWEIS(hw01 | >> )",
        "HINWEIS(hw02 | >> Tamerix-Kinder-Spiel:)",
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
    level.AddEndLevelFeld();
}
