// Song level 2: thirteen natural tones, all open, the melody in the order flown.

#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQStartFreiraum.h"

// Scatters the tone circles over random places and lets each one add its own tone to the melody,
// so the flight decides the tune. Places are drawn together before the first circle is written,
// then the tones are paired with them by index. Progress is kept by the number of target circles
// in the field: the OK circle starts its work when that number has fallen to three.
void FuelleTamerixLevel_KK2(CQLevelSpiel& level) {
    const bool mitNoten = LiederBisObjekte(level, 2, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Auch in diesem Level kannst Du einzelne T\xF6ne anfliegen.)",
        "HINWEIS(hw05 | Diesmal ist die Reihenfolge nicht vorgegeben.)",
        "HINWEIS(hw06 |  )",
        "HINWEIS(hw07 | Fliege munter drauf los und lass' Dich von Deinem Lied \xFC" "berraschen.)",
        "HINWEIS(hw08 | Wenn T\xF6ne doppelt vorkommen (gleiche Farbe),)",
        "HINWEIS(hw09 | dann ist der kleinere der h\xF6here Ton.)",
        "HINWEIS(hw10 |  )",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, "LI");
    if (mitNoten) {
        // A level without a world gives no random source; LiederOrte then receives a null pointer.
        CQTamerixWelt* welt = level.GibWelt();
        const std::vector<LiederNote> noten = LiederNaturNoten(15, 36);
        // Asks for as many places as there are tones, since the loop reads orte[k] without
        // checking the size.
        const std::vector<LiederOrt> orte =
            LiederOrte(welt ? welt->HolZufall() : nullptr, static_cast<int32_t>(noten.size()),
                       CQStartFreiraum::VonLevel(level, kLiederKreisRadius));
        // Indices 0 to 6 are C to H at size 30, and 7 to 12 are the upper C to A at size 25.
        for (size_t k = 0; k < noten.size(); ++k) {
            const char* name = noten[k].Name.CStr();
            // The second C to A are the smaller circles.
            LiederRuhenderKreis(level, k < 7 ? 30 : 25, name, orte[k].X, orte[k].Y, true);
            LiederNotenAufgaben(level, noten[k]);
            LiederKreisEnde(level, name);
        }
        // Three target circles left: the OK, bonus and goal circles.
        LiederStandardKreise(level, {CQString("AUFGABE.WARTENAUFOBJEKTZAHL= __OK.1__, DEF_OBJ_ZIELKREIS, 3"),
                                     CQString("AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, EIN")});
        // Thirteen entries, twelve quarters and a half, one for each circle. The G is the same
        // throughout because the tune is not known yet.
        LiederNotenLinien(level, "!4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !4G: !2G", 4, 50);
    }
    LiederRuestung(level, 24000);
}
