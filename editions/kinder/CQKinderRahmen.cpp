/*
 * Writes the parts that the children's levels have in common as text lines into a CQLevelSpiel:
 * dialogs, the playing field section, target and bonus circles, traps and equipment. Lines are
 * appended in call order, so a level script must call these functions in the order its sections
 * should have. The dialog functions bracket their hints between an opening DIALOG(...) and a
 * closing DIALOG(), and KinderTastenHilfe supplies the key lines inside. The world is asked for
 * the number of starts and the key texts. The random helpers at the end stand apart from the lines
 * and work on the ring they are given.
 */
#include "editions/kinder/CQKinderRahmen.h"

#include <cstdarg>
#include <cmath>
#include <iterator>

#include "base/CQString.h"
#include "base/Geometrie.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"

namespace {

struct TastenZeile {
    int32_t hinweis;         // the number after "hw"
    const char* schluessel;  // language-table key
};

// Numbering starts at 11, which leaves hw00 to hw10 for the level's own hints, and ends at 23,
// just before the points line at 24.
constexpr TastenZeile kFormA[] = {
    {11, "01033"}, {12, "01017"}, {13, "01018"}, {14, "01019"}, {15, "01020"},
    {16, "01021"}, {17, "01022"}, {18, "01023"}, {19, "01024"}, {20, "01025"},
    {21, "01026"}, {22, "01027"}, {23, "01028"},
};

// With the tractor key after the path key; C adds the view keys.
constexpr TastenZeile kFormC[] = {
    {10, "01033"}, {11, "01017"}, {12, "01018"}, {13, "01019"}, {14, "01020"},
    {15, "01021"}, {16, "01032"}, {17, "01022"}, {18, "01023"}, {19, "01024"},
    {20, "01025"}, {21, "01026"}, {22, "01027"}, {23, "01028"}, {24, "01029"},
    {25, "01030"}, {26, "01031"},
};
// Cuts kFormC after hw23, so the points line of form B is 24 as in form A. A key line added to
// kFormC before the view keys changes this count and the 24 and 27 in KinderAufgabenDialog.
constexpr std::size_t kFormBZahl = 14;  // form C without the view keys

// Appends the text without formatting, so percent signs pass through unchanged.
void Zeile(CQLevelSpiel& level, const char* zeile) { level.AddZeile(CQString(zeile)); }

}  // namespace

void KinderZeilen(CQLevelSpiel& level, std::initializer_list<const char*> zeilen) {
    level.AddZeilen(zeilen);
}

// Takes printf-style arguments without type checks: a CQString must be passed through CStr(), and
// a percent sign meant for the line is written %%.
void KinderZeileF(CQLevelSpiel& level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    level.AddZeile(CQString::FormatV(format, args));
    va_end(args);
}

// The name ties the lines together: objektZeile must create the circle under the same name that
// the tasks use, which is not checked here.
void KinderZielKreis(CQLevelSpiel& level, const char* objektZeile, const char* name,
                     int32_t warteFrames, std::initializer_list<const char*> entfernt,
                     std::initializer_list<const char*> ein) {
    Zeile(level, objektZeile);
    CQString zeile;
    zeile.Format("AUFGABE.WARTENAUFINNERHALB= %s, AreaMobil, %d", name, warteFrames);
    level.AddZeile(zeile);
    level.AddZeile(CQString("AUFGABE.MACHKRACH= ") + name + ", Djjiieeeng");
    level.AddKreisEnde(name, entfernt, ein);
}

// Differs from KinderZielKreis in that the wait is fixed at 0 and a bonus task stands between the
// wait and the sound. For BonusA(2500) it reads "AUFGABE.BONUS= BonusA(2500), AreaMobil, 2500".
void KinderBonusKreis(CQLevelSpiel& level, const char* objektZeile, const char* name,
                      int32_t punkte, std::initializer_list<const char*> entfernt,
                      std::initializer_list<const char*> ein) {
    Zeile(level, objektZeile);
    level.AddZeile(CQString("AUFGABE.WARTENAUFINNERHALB= ") + name + ", AreaMobil, 0");
    CQString zeile;
    zeile.Format("AUFGABE.BONUS= %s, AreaMobil, %d", name, punkte);
    level.AddZeile(zeile);
    level.AddZeile(CQString("AUFGABE.MACHKRACH= ") + name + ", WaffeLaden");
    level.AddKreisEnde(name, entfernt, ein);
}

void KinderTastenHilfe(CQLevelSpiel& level, KinderTastenForm form, int32_t schwelle) {
    const CQTamerixWelt* welt = level.GibWelt();
    const int32_t starts = welt ? welt->HolLevelStarts() : 0;
    // With a threshold of 2 the keys are shown at 0 and 1 earlier starts and left out from 2 on; a
    // threshold of 0 leaves them out at once. Without a world the count is 0, so the lines do
    // appear for a positive threshold, but with empty texts.
    if (starts >= schwelle) return;
    const TastenZeile* anfang = form == KinderTastenForm::A ? std::begin(kFormA) : std::begin(kFormC);
    const TastenZeile* ende = form == KinderTastenForm::A   ? std::end(kFormA)
                              : form == KinderTastenForm::B ? std::begin(kFormC) + kFormBZahl
                                                            : std::end(kFormC);
    for (const TastenZeile* t = anfang; t != ende; ++t) {
        const CQString text = welt ? welt->HolText(CQString(t->schluessel), CQString()) : CQString();
        CQString kopf;
        kopf.Format("HINWEIS(hw%02d | ", t->hinweis);
        level.AddZeile(kopf + text + ")");
    }
}

// The hints must stay below the first key number, 11 for form A and 10 for B and C, as nothing
// here checks for a clash. The points line is written even when the key lines are left out, and
// keeps its number then.
void KinderAufgabenDialog(CQLevelSpiel& level, const char* kuerzel, int32_t start,
                          int32_t wiederholung, std::initializer_list<const char*> hinweise,
                          KinderTastenForm form, int32_t schwelle) {
    CQString zeile;
    zeile.Format("DIALOG(Aufgabe::Tamerix::Level::%s, %d, %d)", kuerzel, start, wiederholung);
    level.AddZeile(zeile);
    Zeile(level, "PAUSE");
    KinderZeilen(level, hinweise);
    KinderTastenHilfe(level, form, schwelle);
    // The points line follows the last key line's number.
    zeile.Format("HINWEIS(hw%d | PUNKTE: Aus ZEIT, WEG und TANK(KraftWerk+TreibWerk)!)",
                 form == KinderTastenForm::C ? 27 : 24);
    level.AddZeile(zeile);
    Zeile(level, "DIALOG()");
}

// Same bracket as KinderAufgabenDialog but with neither key lines nor points line, so the hint
// numbers are entirely the caller's choice.
void KinderWeitereHinweise(CQLevelSpiel& level, const char* kuerzel, int32_t start,
                           int32_t wiederholung, std::initializer_list<const char*> hinweise) {
    CQString zeile;
    zeile.Format("DIALOG(Weitere Hinweise::Tamerix::Level::%s, %d, %d)", kuerzel, start,
                 wiederholung);
    level.AddZeile(zeile);
    Zeile(level, "PAUSE");
    KinderZeilen(level, hinweise);
    Zeile(level, "DIALOG()");
}

void KinderLangeWeitereHinweise(CQLevelSpiel& level, const char* kuerzel) {
    KinderWeitereHinweise(
        level, kuerzel, 225001, 225001,
        {"HINWEIS(hw50 | Kein Stress .. mit 'P' immer wieder mal Pause machen!)",
         "HINWEIS(hw51 | In auswegloser Lage .. 'TAB', 'TAB' .. und es geht von vorne los!)",
         "HINWEIS(hw52 | 'ESC', 'ESC' .. Ende und Spielstand ist gespeichert!)",
         "HINWEIS(hw53 | (Das erste 'TAB' bzw. 'ESC' geht in den Pausenmodus!))"});
}

// The closing [] ends the section that holds the dialogs, so a level writes its own dialogs before
// this call.
void KinderStandardDialoge(CQLevelSpiel& level, const char* optionen) {
    CQTamerixWelt* welt = level.GibWelt();
    level.AddLevelDialog(welt, CQString(optionen));
    level.AddDialog1000001(welt);
    level.AddDialog1000002(welt);
    Zeile(level, "[]");
}

namespace {

// A null value leaves the whole line out, which is how optional fields of CQKinderSpielfeld are
// skipped. An empty text is not null and still writes the name with "= ".
void Setzung(CQLevelSpiel& level, const char* name, const char* wert) {
    if (!wert) return;
    level.AddZeile(CQString(name) + "= " + wert);
}

}  // namespace

void KinderSpielfeld(CQLevelSpiel& level, const CQKinderSpielfeld& f) {
    const bool grav = f.Gravitation;
    // Kept in a named variable because CStr() is used further down. For K30 the value is
    // "TamerixLevel_K29.png|X,X,X,X,192,192,192".
    const CQString hintergrund = CQString(f.Hintergrund) + "|X,X,X,X,192,192,192";
    Zeile(level, "[SPIELFELD]");
    Setzung(level, "DEFINITIONSFELD4PROZENTE", f.DefinitionsFeld);
    Setzung(level, "DEFINITIONSFELDNULLPUNKT", "MITTE");
    Setzung(level, "SPIELFELD", f.SpielFeld);
    Setzung(level, "ORGAZGMITTELPK", "MITTE");
    // A second line under the same name, after the one with the size: K30 writes "SPIELFELD=
    // 1600.0, 1200.0" and then "SPIELFELD= *4". With a null factor the size line stands alone.
    Setzung(level, "SPIELFELD", f.SpielFeldFaktor);
    Setzung(level, "VARIA", f.Varia);
    Setzung(level, "HINTERGRUND", hintergrund.CStr());
    Setzung(level, "ZEIGHGBILD", f.ZeigHgBild);
    Setzung(level, "UBSFENAKTIV", "AUS");
    Setzung(level, "RANDART", f.RandArt);
    // MAUS and RADAR have two possible places, here without gravity and further down with it. The
    // conditions exclude each other, so neither line is written twice.
    if (!grav) {
        Setzung(level, "MAUS", f.Maus);
        Setzung(level, "RADAR", "AUS");
    }
    Setzung(level, "AREAMOBIL", f.AreaMobil);
    Setzung(level, "AREAMOBILTYP", "AREAMOBIL");
    // The viewing direction goes either before or after the start point, again under opposite
    // conditions, so a change to one call has to be made to the other.
    if (f.BlickVorStart) Setzung(level, "AREAMOBILBLICKRICHTUNG", f.Blickrichtung);
    Setzung(level, "AREAMOBILSTARTPK", f.StartPunkt);
    if (!f.BlickVorStart) Setzung(level, "AREAMOBILBLICKRICHTUNG", f.Blickrichtung);
    Setzung(level, "AREAMOBILRIVG", f.Rivg);
    Setzung(level, "AREAMOBILTREIBWERKMITAKKU", "AUS");
    Setzung(level, "AREAMOBILRAKETEN", "AUS");
    Setzung(level, "AREAMOBILSONDEN", "AUS");
    Setzung(level, "MAXVGFAK", f.MaxVgFak);
    if (grav) Setzung(level, "MAUS", f.Maus);
    Setzung(level, "INFOKURZ", "AUS");
    Setzung(level, "GEOSPR", "AUS");
    Setzung(level, "GEOWOHER", "AUS");
    Setzung(level, "KWTWDIAGRAMM", "AUS");
    Setzung(level, "FADENKREUZ", grav ? "EIN" : "AUS");
    Setzung(level, "AREAZEIT", "AUS");
    Setzung(level, "INFOTEXTE", "AUS");
    if (grav) Setzung(level, "RADAR", "AUS");
    Setzung(level, "GRAVITATION", grav ? "EIN" : "AUS");
    Setzung(level, "MATERIE", "AUS");
    Setzung(level, "REGEN", "AUS");
    Setzung(level, "LANDUNG", "AUS");
    Setzung(level, "TRAKTOR", f.Traktor);
    Setzung(level, "GEOUMLAUFR", "AUS");
    Setzung(level, "ROCHEGRZ", "AUS");
    if (!grav) {
        Setzung(level, "STOSSK_ASTEROIDEN", "1.0");
        Setzung(level, "STOSSK_PLANETEN", "1.0");
    }
    Zeile(level, "[]   //> Ende der SpielFeld-Definition:");
}

// The common end of both traps: switch the circle off, wait, switch it on again and start the
// tasks over. It has to come last, after the trap's own tasks.
void KinderFallePause(CQLevelSpiel& level, const char* n, int32_t warte) {
    KinderZeileF(level, "AUFGABE.ZIELKREIS= %s, %s, AUS", n, n);
    KinderZeileF(level, "AUFGABE.WARTEN= %s, %d", n, warte);
    KinderZeileF(level, "AUFGABE.ZIELKREIS= %s, %s, EIN", n, n);
    KinderZeileF(level, "AUFGABE.VONVORNE= %s", n);
}

void KinderStoppFalle(CQLevelSpiel& level, int32_t nummer, const char* ort, const char* halt,
                      const char* tempo, int32_t warte) {
    CQString f;
    f.Format("_FALLESTOPP%d", nummer);
    // Points into f, so f must stay alive and unchanged until the last line is written.
    const char* n = f.CStr();
    KinderZeileF(level, "MOBIL.ZIELKREIS50= 0, %s, %%0, <0, %s, 0.0, EIN", n, ort);
    KinderZeileF(level, "AUFGABE.WARTENAUFOBJEKTEINNERHALB= %s, JEDEN, 0", n);
    KinderZeileF(level, "AUFGABE.ANWEISUNGANMBL= %s, %s, POS_Z_VEKRI, 0, 0, 0", n, n);
    // The start of an if/else made of jumps. When the test below 0.51 holds, control goes to
    // MARKE1 and the tempo value applies; otherwise the next line applies halt, and GEHZU jumps
    // over the tempo line to MARKE2. Both ways meet there before the pause. The labels carry the
    // trap number, so each stop trap in a level needs its own.
    KinderZeileF(level, "AUFGABE.GEHZUWENN= %s, _STOPPFALLE%d_MARKE1, AFGB_SB_ZUFALL, <, 0.51", n, nummer);
    KinderZeileF(level, "AUFGABE.OBJEKTESTOPPENAUF= %s, ASTEROIDEN, %s", n, halt);
    KinderZeileF(level, "AUFGABE.GEHZU= %s, _STOPPFALLE%d_MARKE2", n, nummer);
    KinderZeileF(level, "AUFGABE.MARKE= %s, _STOPPFALLE%d_MARKE1", n, nummer);
    KinderZeileF(level, "AUFGABE.OBJEKTESTOPPENAUF= %s, ASTEROIDEN, %s", n, tempo);
    KinderZeileF(level, "AUFGABE.MARKE= %s, _STOPPFALLE%d_MARKE2", n, nummer);
    KinderFallePause(level, n, warte);
}

// Has no branch: any object inside the circle triggers the teleport, then the shared pause
// follows. The caller chooses the kind of circle through typ, which becomes part of the line's
// keyword.
void KinderTeleportFalle(CQLevelSpiel& level, int32_t nummer, const char* typ, const char* ort,
                         int32_t warte) {
    CQString f;
    f.Format("_FALLETELEPORT%d", nummer);
    const char* n = f.CStr();
    KinderZeileF(level, "MOBIL.%s= 1, %s, %%0, <0, %s, 0.0, EIN", typ, n, ort);
    KinderZeileF(level, "AUFGABE.WARTENAUFOBJEKTEINNERHALB= %s, JEDEN, 0", n);
    KinderZeileF(level, "AUFGABE.OBJEKTETELEPORT= %s, JEDEN", n);
    KinderFallePause(level, n, warte);
}

// The argument is a complete line, not just a value, and is written last, after the fixed tanks
// and the 24000 line. K30 passes "NAVIGATION.^= AreaMobil, 30".
void KinderRuestung(CQLevelSpiel& level, const char* navigation) {
    KinderZeilen(level, {"RUSTUNG.KWTANKPROZENT= AreaMobil, 50",
                         "RUSTUNG.TWTANKPROZENT= AreaMobil, 50", "NAVIGATION.+= AreaMobil, 24000"});
    Zeile(level, navigation);
}

// The draw counts as a percentage of the range, and the offset comes last in the argument list. A
// draw of 50 with range 0.005 and offset 0.01 gives 0.0125; without a ring the result is the
// offset itself.
double ZufallsWertReal(CQZufall* ring, double bereich, double versatz) {
    const double p = ring ? ring->Naechster() : 0.0;
    return versatz + bereich * p / 100.0;
}

// Floors instead of truncating, so values below zero also go down: -2.5 becomes -3. With range 8
// and offset 52 a draw of 50 gives 56, and 60 is not reached while the draw stays below 100.
int32_t ZufallsWertGanz(CQZufall* ring, double bereich, double versatz) {
    // Saturates: any range gives a defined value.
    return ZuInt32(std::floor(ZufallsWertReal(ring, bereich, versatz)));
}
