// Song level 4: seven drifting circles of the C-major chord, in any order.

#include "editions/lieder/CQLiederLevels.h"
#include "editions/lieder/CQLiederRahmen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "sound/CQMusik.h"

namespace {

// Puts seven circles in one column and sends them off at fixed speeds and headings, while four of
// their tones are drawn. A table entry holds either a tone index or kGezogen, and the level
// function settles the tone before it builds the name, since the name contains it. Each circle
// sounds, adds its tone to the melody and removes itself, and the OK circle waits for that count
// to fall.
constexpr int32_t kC = 15;
constexpr int32_t kE = 19;
constexpr int32_t kG = 22;
// Must stay outside the range of real tone indices, as the level function tells the two apart by
// this value alone.
constexpr int32_t kGezogen = -1;  // the tone is drawn

// One starting state per circle; ton is a tone index or kGezogen.
struct Kreis {
    int32_t ton;
    double tempo;
    int32_t richtung;
    int32_t y;  // all start in the column x = 10
};

// C, E and G each once for sure.
constexpr Kreis kKreise[] = {
    {kC, 0.10, 250, -27}, {kGezogen, 0.15, 230, -17}, {kGezogen, 0.20, 210, -7}, {kE, 0.10, 0, 3},
    {kGezogen, 0.05, 20, 13}, {kG, 0.15, 30, 23}, {kGezogen, 0.10, 50, 33},
};
// The shared x, so the start is spread by y alone, in steps of 10 from -27 to 33.
constexpr int32_t kSpalte = 10;

// 15..22 from the ring: C about three times in seven, E as often, G once.
int32_t ZiehTon(CQZufall* ring) {
    // The number drawn is a lot, not yet a tone: 15 to 17 give C, 18 to 20 give E, anything higher
    // G. A draw of 18 thus becomes kE, which is 19. Without a ring the value is 15 and the tone C.
    const int32_t r = ring ? ring->Ganz(15, 7) : 15;
    return r < 18 ? kC : r <= 20 ? kE : kG;
}

}  // namespace

void FuelleTamerixLevel_KK4(CQLevelSpiel& level) {
    const bool mitNoten = LiederBisObjekte(level, 4, {
        "HINWEIS(hw03 |  )",
        "HINWEIS(hw04 | Diesmal stehen nur drei verschiedene)",
        "HINWEIS(hw05 | T\xF6ne f\xFCr Dein Lied zur Verf\xFCgung.)",
        "HINWEIS(hw06 |  )",
        "HINWEIS(hw07 | C  E  G   -->> der C-Dur-Akkord.)",
        "HINWEIS(hw08 | .. nichts tut mehr weh .. wird vielleicht der neueste Hit!)",
        "HINWEIS(hw09 |  )",
        "HINWEIS(hw10 |  )",
        "HINWEIS(hw11 | Viel Spa\xDF!)",
    }, "LI");
    if (mitNoten) {
        CQTamerixWelt* welt = level.GibWelt();
        CQZufall* ring = welt ? welt->HolZufall() : nullptr;
        int32_t k = 1;
        for (const Kreis& kreis : kKreise) {
            LiederNote note;
            // The ring is used only for the four kGezogen entries, so changing a fixed tone into a
            // drawn one shifts the later draws.
            note.Index = kreis.ton == kGezogen ? ZiehTon(ring) : kreis.ton;
            // The running number keeps names apart when a tone comes up twice; the task lines
            // address circles by name.
            note.Name.Format("Note%d(%s)", k++, NotenName(note.Index).CStr());
            note.Text = NotenNameMitOktave(note.Index);
            const CQString& n = note.Name;
            LiederBewegterKreis(level, 30, n.CStr(), kreis.tempo, kreis.richtung, kSpalte, kreis.y);
            level.AddZeile("AUFGABE.WARTENAUFINNERHALB= " + n + ", AreaMobil, 0");
            level.AddZeile("AUFGABE.SPIELNOTE= " + n + ", " + note.Text);
            // Closed before the melody is extended, so the circle is already off during the two
            // pauses that follow.
            level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", " + n + ", AUS");
            LiederNotenMelodie(level, note, 20);
            level.AddZeile("AUFGABE.WARTEN= " + n + ", 12");
            level.AddZeile("AUFGABE.ZIELKREIS= " + n + ", " + n + ", FERTIG");
            level.AddZeile("AUFGABE.WARTEN= " + n + ", 6");
            // The circle names itself as the object to remove, which has to be its last task. It
            // also lowers the count the OK circle waits for: 7 tones and 3 others make 10, and 3
            // remain.
            level.AddZeile("AUFGABE.EXODUSION= " + n + ", " + n);
        }
        LiederStandardKreise(level, {CQString("AUFGABE.WARTENAUFOBJEKTZAHL= __OK.1__, DEF_OBJ_ZIELKREIS, 3"),
                                     CQString("AUFGABE.ZIELKREIS= __OK.1__, __OK.1__, EIN")});
        // Seven entries for seven circles, all written as G until the player's tones are known.
        LiederNotenLinien(level, "!4G: !4G: !4G: !4G: !4G: !4G: !2G", 2, 50);
    }
    LiederRuestung(level, 24000);
}
