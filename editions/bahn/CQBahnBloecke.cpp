/*
 * Appends script lines to the level it is given and keeps no state between calls, so the order of
 * calls is the order of the lines. A level writes its header and dialogs first, then the play
 * field, then the circles. Several functions open a dialog or section that another function or the
 * caller must close: BahnDialogAuf leaves "DIALOG()" to come, BahnFeldAnfang leaves "[]". The
 * circle functions write the object first and then the tasks that refer to it by name.
 */
#include "editions/bahn/CQBahnBloecke.h"

#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"

namespace {

// Palette colour of the highlighted hint words.
constexpr int32_t kHinweisFarbe = 217;

// Order and count matter: callers pick entries by position from 1, the default range ends at 7,
// and the orbit dialog splits the list after the fifth.
constexpr const char* kStandardHinweise[] = {
    "M\xF6gliche L\xF6sungswege mit 'F' anzeigen lassen!",
    "Kein Stress .. mit 'P' immer wieder mal Pause machen!",
    "In auswegloser Lage .. 'TAB', 'TAB' .. und es geht von vorne los!",
    "'ESC', 'ESC' .. Ende und Spielstand ist gespeichert!",
    "(Das erste 'TAB' bzw. 'ESC' geht in den Pausenmodus!)",
    "Halte Zeit, Weg und Treib- bzw. Kraftstoffverbrauch im Auge:",
    "Daraus ergeben sich die Punkte!",
};

// BahnWeitereUmlaufHinweise reckons with exactly three entries; a fourth would share its id with
// the hint that follows. The last literal is split because the e after \xDF would be read as
// another hex digit.
constexpr const char* kUmlaufHinweise[] = {
    "* Umlaufbahn(++): Drehe den Bug  in Umlaufbahnrichtung und beschleunige!",
    "* Umlaufbahn(--): Drehe das Heck in Umlaufbahnrichtung und bremse!",
    "* Andere Man\xF6ver sind nur in gro\xDF" "em Abstand vom Gravitationszentrum sinnvoll!",
};

}  // namespace

void BahnDialogAuf(CQLevelSpiel& level, const char* titel, int32_t nummer, int32_t start) {
    CQString zeile;
    // "Aufgabe", 3 and 2 give "DIALOG(Aufgabe::Tamerix::Level::3, 2, 50005)". The repeat interval
    // is longer than the play time of 22500 frames.
    zeile.Format("DIALOG(%s::Tamerix::Level::%d, %d, %d)", titel, nummer, start, kBahnDialogWiederholung);
    level.AddZeile(zeile);
    level.AddZeile(CQString("PAUSE"));
}

void BahnHinweis(CQLevelSpiel& level, int32_t id, const CQString& text) {
    CQString kopf;
    kopf.Format("HINWEIS(hw%02d | ", id);
    // The text is appended after formatting, so it may hold plain percent signs, as the speed hint
    // of levels 1 and 2 does.
    level.AddZeile(kopf + text + ")");
}

// The format must take exactly one integer, and a literal percent sign in it has to be doubled.
void BahnFarbHinweis(CQLevelSpiel& level, const char* format) {
    CQString zeile;
    zeile.Format(format, kHinweisFarbe);
    level.AddZeile(zeile);
}

// First id 5, first key 1016 and count 13 give hw05 to hw17 with the keys "01016" to "01028".
void BahnTextHinweise(CQLevelSpiel& level, int32_t ersteId, int32_t ersterSchluessel, int32_t anzahl) {
    const CQTamerixWelt* welt = level.GibWelt();
    for (int32_t i = 0; i < anzahl; ++i) {
        CQString schluessel;
        schluessel.Format("%05d", ersterSchluessel + i);
        // Without a world the line is still written, with empty text, so the numbering of later
        // hints holds.
        BahnHinweis(level, ersteId + i, welt ? welt->HolText(schluessel, CQString()) : CQString());
    }
}

// The range must stay within 1 to 7, as it indexes the table unchecked; von above bis writes
// nothing.
void BahnStandardHinweise(CQLevelSpiel& level, int32_t ersteId, int32_t von, int32_t bis) {
    int32_t id = ersteId;
    for (int32_t i = von; i <= bis; ++i) BahnHinweis(level, id++, CQString(kStandardHinweise[i - 1]));
}

void BahnWeitereStandardHinweise(CQLevelSpiel& level, int32_t nummer, int32_t ersteId) {
    BahnDialogAuf(level, "Weitere Hinweise", nummer, kBahnWeitereAb);
    BahnStandardHinweise(level, ersteId);
    level.AddZeile(CQString("DIALOG()"));
}

// Unlike BahnLevelAnfang it opens no dialog, which lets level 1 put its start dialog before the
// task dialog.
void BahnKreisLevelKopf(CQLevelSpiel& level, int32_t nummer, const char* weiter) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, nummer, kBahnSpielZeit, weiter,
                       {"@_LVLFTG_ALLE_ZIELKREISE_FERTIG", "@_LVLFTG_ERFOLGLOS_EXODUS_MBL"});
}

void BahnLevelAnfang(CQLevelSpiel& level, int32_t nummer, const char* weiter,
                     std::initializer_list<const char*> fertig) {
    level.AddDefinitionen();
    level.AddLevelKopf(1, nummer, kBahnSpielZeit, weiter, fertig);
    // Left open for the caller's hints; the caller also has to write the closing "DIALOG()".
    BahnDialogAuf(level, "Aufgabe", nummer, kBahnAufgabeAb);
}

// Writes neither the start nor the end of a section, so it must be called inside an open play
// field.
void BahnSchwerFeld(CQLevelSpiel& level, bool mitTyp) {
    level.AddZeilen({"MAUS= AUS", "REGEN= AUS", "KOMETEN= AUS", "LANDUNG= AUS", "AREAMOBIL= EIN"});
    if (mitTyp) level.AddZeile(CQString("AREAMOBILTYP= AREAMOBIL"));
    level.AddZeilen({"AREAMOBILRAKETEN= AUS", "AREAMOBILSONDEN= AUS"});
}

void BahnNavigation(CQLevelSpiel& level, int32_t wert, std::initializer_list<const char*> voraus,
                    std::initializer_list<BahnSpur> spuren) {
    CQString zeile;
    // All look-ahead lines come before the traces; an empty list writes nothing. The name
    // AreaMobil with 300 gives "NAVIGATION.^= AreaMobil, 300".
    for (const char* name : voraus) {
        zeile.Format("NAVIGATION.^= %s, %d", name, wert);
        level.AddZeile(zeile);
    }
    for (const BahnSpur& s : spuren) {
        zeile.Format("NAVIGATION.+= %s, %d", s.name, s.punkte);
        level.AddZeile(zeile);
    }
}

void BahnFeldAnfang(CQLevelSpiel& level, int32_t nummer, bool mitGrenze) {
    level.AddZeilen({"[SPIELFELD]", "DEFINITIONSFELD4PROZENTE= 1280, 1024", "DEFINITIONSFELDNULLPUNKT= MITTE",
                     "SPIELFELD= 1280.0, 1024.0", "ORGAZGMITTELPK= MITTE"});
    if (mitGrenze) level.AddZeile(CQString("SPIELGRENZE= 1280.0, 1024.0"));
    CQString zeile;
    // The picture name follows from the level number: 3 gives TamerixLevel_3.png.
    zeile.Format("HINTERGRUND= TamerixLevel_%d.png|X,X,X,X,192,192,192", nummer);
    level.AddZeile(zeile);
    level.AddZeilen({"ZEIGHGBILD= NEIN", "UBSFENAKTIV= AUS", "RANDART= 0"});
}

void BahnUmlaufHinweise(CQLevelSpiel& level, int32_t ersteId) {
    int32_t id = ersteId;
    for (const char* text : kUmlaufHinweise) BahnHinweis(level, id++, CQString(text));
}

void BahnWeitereUmlaufHinweise(CQLevelSpiel& level, int32_t nummer, int32_t ersteId) {
    BahnDialogAuf(level, "Weitere Hinweise", nummer, kBahnWeitereAb);
    // With ersteId 5 the parts take hw05 to hw09, hw10 to hw12, and hw13 to hw14; the offsets 5
    // and 8 are the counts already written.
    BahnStandardHinweise(level, ersteId, 1, 5);
    BahnUmlaufHinweise(level, ersteId + 5);
    BahnStandardHinweise(level, ersteId + 8, 6, 7);
    level.AddZeile(CQString("DIALOG()"));
}

void BahnWeitereTankHinweise(CQLevelSpiel& level, int32_t nummer) {
    BahnDialogAuf(level, "Weitere Hinweise", nummer, kBahnWeitereAb);
    // Entries 2 to 5 become hw19 to hw22, and the fixed lines below continue at hw23, so the 19
    // cannot be changed alone.
    BahnStandardHinweise(level, 19, 2, 5);
    level.AddZeilen({
        "HINWEIS(hw23 | Achte auf die 'Vorausberechnung'!)",
        "HINWEIS(hw24 | Geh so nah wie m\xF6glich an den Tanker ran (schneller tanken)!)",
        "HINWEIS(hw25 | Treibwerk=AUS - schnellere Reparatur - schnelleres Betanken!)",
        "DIALOG()",
    });
}

void BahnStandardDialoge(CQLevelSpiel& level, const char* optionen, bool schliessen) {
    CQTamerixWelt* welt = level.GibWelt();
    level.AddLevelDialog(welt, CQString(optionen));
    level.AddDialog1000001(welt);
    level.AddDialog1000002(welt);
    // With schliessen false the header section stays open and the caller decides how it goes on.
    if (schliessen) level.AddZeile(CQString("[]"));
}

void BahnZielKreis(CQLevelSpiel& level, const char* typ, const char* name, const char* geschw,
                   const char* richtung, const char* x, const char* y, const char* kurs, const char* start,
                   const char* warte, const char* naechster, std::initializer_list<const char*> entfernt) {
    CQString zeile;
    // The values are passed as strings, so signs like "%-5" or "<0" are copied as they are. The
    // first circle of level 5 becomes "MOBIL.ZIELKREIS30= 0, ZielKreis(1), 0, <0, %-5, %10, 0.0,
    // EIN".
    zeile.Format("MOBIL.%s= 0, %s, %s, %s, %s, %s, %s, %s", typ, name, geschw, richtung, x, y, kurs, start);
    level.AddZeile(zeile);
    zeile = CQString("AUFGABE.WARTENAUFINNERHALB= ") + name + ", AreaMobil";
    // Null leaves the value out altogether, which differs from "0", written as ", 0".
    if (warte) zeile = zeile + ", " + warte;
    level.AddZeile(zeile);
    // Two calls, because a list built from a null name would hold one null entry instead of being
    // empty.
    if (naechster) {
        level.AddKreisEnde(name, entfernt, {naechster});
    } else {
        level.AddKreisEnde(name, entfernt, {});
    }
}

void BahnBonusKreis(CQLevelSpiel& level, const char* buchstabe, int32_t punkte, const char* geschw,
                    const char* richtung, const char* x, const char* y, std::initializer_list<const char*> entfernt) {
    CQString name;
    // "BonusA" and 200 make "BonusA(200)"; removal lists elsewhere must use this full form.
    name.Format("%s(%d)", buchstabe, punkte);
    CQString zeile;
    zeile.Format("MOBIL.ZIELKREIS30= 0, %s, %s, %s, %s, %s, 0.0, EIN", name.CStr(), geschw, richtung, x, y);
    level.AddZeile(zeile);
    level.AddZeile("AUFGABE.WARTENAUFINNERHALB= " + name + ", AreaMobil, 0");
    zeile.Format("AUFGABE.BONUS= %s, AreaMobil, %d", name.CStr(), punkte);
    level.AddZeile(zeile);
    // The circle is removed only if the caller put its own name in entfernt; nothing adds it here.
    level.AddKreisEnde(name.CStr(), entfernt, {});
}
