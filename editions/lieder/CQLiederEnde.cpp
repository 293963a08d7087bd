// The end level after the song levels: congratulations, the picture of the
// group just played, then the start menu.

#include "editions/lieder/CQLiederLevels.h"

void FuelleTamerixLevel_KK1001(CQLevelSpiel& level) {
    level.AddDefinitionen();
    // Level number 0: its start is not counted. The header has no "[]": it
    // is read on through the dialog up to the play field.
    level.AddLevelKopf(2, 0, 7500, "KEINER", {});
    level.AddZeilen({
        "DIALOG(Gl\xFC" "ckwunsch::Tamerix::Level::Ende, 0, 72000)",
        "PAUSE",
        "HINWEIS(hw00 | >> Gl\xFC" "ckwunsch!)",
        "HINWEIS(hw01 | >> )",
        "HINWEIS(hw02 | >> Tamerix-Lieder-Spiel:)",
        "HINWEIS(hw03 | >> *** Erfolgreich ***)",
        "HINWEIS(hw04 | >> <ESC, ESC, ESC> = Spielende!)",
        "DIALOG()",
        "[SPIELFELD]",
    });
    // The group of the level before this one: the level number has already
    // put the world in the end level's group.
    const int32_t gruppe = level.GruppeDavor;
    if (gruppe >= 1 && gruppe <= 3) {
        CQString zeile;
        zeile.Format("VORDERGRUND= Ende_TamerixLevelGruppe%d.png|200,200,200,60,192,192,192", gruppe);
        level.AddZeile(zeile);
        level.AddZeile(CQString("ZEIGVGBILD= JA"));
    }
    level.AddEndLevelFeld();
}
