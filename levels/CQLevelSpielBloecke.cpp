// The blocks every built-in script carries: the script constants and the
// standard dialogs. Texts come from the world's language table as the lines
// are built, so a script holds the language chosen at that moment.

#include <iterator>

#include "base/CQEdition.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelSpiel.h"

namespace {

// One row becomes one "name=    value" line of the definitions block. The name carries its leading
// "@_" because it is written out unchanged.
struct Definition {
    const char* name;
    int32_t wert;
};

// Command and silo numbers for level files.
constexpr Definition kEigeneDefinitionen[] = {
    {"@_BFL_ZOOMGRENZIMRADAROBJ", 85},
    {"@_BFL_AREAMITTEAREAMBL", 86},
    {"@_BFL_UBSFENZEIGA1", 90},
    {"@_BFL_MARK_MBLS_ALLE_SICHTBAREN", 110},
    {"@_BFL_MAUSEINAUS", 108},
    {"@_BFL_INFOKURZ", 112},
    {"@_BFL_INFOLANG", 113},
    {"@_BFL_GEO_UMLFR_EA", 141},
    {"@_BFL_GEO_WOHIN_ZIVM", 124},
    {"@_BFL_GEO_WOHIN_ZIVP", 126},
    {"@_SILO_WAFFEN_KKG", 10000},
    {"@_SILO_WAFFEN_RAK", 10001},
    {"@_SILO_WAFFEN_KKGRAK", 10002},
    {"@_SILO_SONDEN", 10003},
    {"@_SILO_PROGRAMMZEILEN", 101},
    {"@_SILO_KKUG1Z", 102},
    {"@_SILO_KKUG2Z", 103},
    {"@_SILO_KKUG3Z", 104},
    {"@_SILO_KKUG1M", 105},
    {"@_SILO_KKUG2M", 106},
    {"@_SILO_KKUG3M", 107},
    {"@_SILO_RAKETE_TYP0", 150},
    {"@_IMMERTEST", 1},
};

// The completion codes; each stands for its place in the list, from 1.
constexpr const char* kFertigCodes[] = {
    "@_LVLFTG_KEINE_OBJEKTE",
    "@_LVLFTG_KEINE_GRVS",
    "@_LVLFTG_KEINE_MBLS",
    "@_LVLFTG_KEINE_ASTEROIDEN",
    "@_LVLFTG_KEINE_PLANETEN",
    "@_LVLFTG_KEINE_GRAVITATOREN",
    "@_LVLFTG_KEINE_MEGAGRAVS",
    "@_LVLFTG_KEINE_AREAMOBILE",
    "@_LVLFTG_KEIN_OBJEKT",
    "@_LVLFTG_KEINE_SB_ASTEROIDEN",
    "@_LVLFTG_KEINE_SB_PLANETEN",
    "@_LVLFTG_KEINE_SB_GRAVITATOREN",
    "@_LVLFTG_KEINE_SB_MEGAGRAVS",
    "@_LVLFTG_KEINE_SB_AREAMOBILE",
    "@_LVLFTG_AREAOBJEKTE_WENIGER_ALS",
    "@_LVLFTG_AREAOBJEKTE_WENIGER_ALS_SICHTBAR",
    "@_LVLFTG_AREAGRAVITATOREN_WENIGER_ALS",
    "@_LVLFTG_AREAPLANETEN_WENIGER_ALS",
    "@_LVLFTG_AREAASTEROIDEN_WENIGER_ALS",
    "@_LVLFTG_AREAMOBILE_WENIGER_ALS",
    "@_LVLFTG_UFENZOOM_NICHT_SICHTBAR",
    "@_LVLFTG_KOLLISION",
    "@_LVLFTG_KOLLISION_ASTEROID",
    "@_LVLFTG_KOLLISION_PLANET",
    "@_LVLFTG_KOLLISION_GRAVITATOR",
    "@_LVLFTG_KOLLISION_MBL",
    "@_LVLFTG_KOLLISION_MBLA1",
    "@_LVLFTG_KOLLISION_MBLNICHTA1",
    "@_LVLFTG_KOLLISION_MBLA1MALUS",
    "@_LVLFTG_KOLLISION_MBLNICHTA1MALUS",
    "@_LVLFTG_EXIT_SPIELER_PROFIL",
    "@_LVLFTG_ALLE_ZIELKREISE_AUS",
    "@_LVLFTG_ALLE_ZIELKREISE_FERTIG",
    "@_LVLFTG_ERFOLGLOS_A1_KOLLISION",
    "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_GRAVITATOR",
    "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_PLANET",
    "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_ASTEROID",
    "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_MBL",
    "@_LVLFTG_ERFOLGLOS_MBL_KOLLISION",
    "@_LVLFTG_ERFOLGLOS_MBL_KOLLISION_GRAVITATOR",
    "@_LVLFTG_ERFOLGLOS_MBL_KOLLISION_PLANET",
    "@_LVLFTG_ERFOLGLOS_MBL_KOLLISION_ASTEROID",
    "@_LVLFTG_ERFOLGLOS_MBL_KOLLISION_MBL",
    "@_LVLFTG_ERFOLGLOS_EXODUS_A1",
    "@_LVLFTG_ERFOLGLOS_EXODUS_MBL",
    "@_LVLFTG_ERFOLGLOS_EXODUS_ASTEROID",
    "@_LVLFTG_ERFOLGLOS_EXODUS_PLANET",
    "@_LVLFTG_ERFOLGLOS_EXODUS_GRAVITATOR",
    "@_LVLFTG_ERFOLGLOS_OBJEKTE_AUSSERHALB_RADAR",
    "@_LVLFTG_ASTEROIDRAMMSTOSS",
    "@_LVLFTG_ASTEROIDRAMMSTOSSBONUS",
    "@_LVLFTG_ASTEROIDEXODUS",
    "@_LVLFTG_ASTEROIDEXODUSMALUS",
    "@_LVLFTG_TREIBWERK_VOLL_TANKEN",
    "@_LVLFTG_KRAFTWERK_VOLL_TANKEN",
    "@_LVLFTG_TREIBWERK_HALBVOLL_TANKEN",
    "@_LVLFTG_KRAFTWERK_HALBVOLL_TANKEN",
    "@_LVLFTG_ERFOLGLOS_A1WARTENAUFKEINEMUNITIONMEHR",
    "@_LVLBEFEHL_LEER",
    "@_LVLBEFEHL_KOLLISON_UND_KRIEG",
    "@_LVLBEFEHL_EXODUS_MBL_UND_FRIEDEN",
    "@_LVLFTG_ALLE_BUCHSTABENZIELKREISE_FERTIG",
};
// A code is nothing but its position, so "@_LVLFTG_KEINE_OBJEKTE" is 1, "@_LVLFTG_KEINE_GRVS" is 2
// and the last name is 62. A name put in or taken out in the middle renumbers everything after it.
// The assertion notices a changed count but not two names that swapped places.
static_assert(std::size(kFertigCodes) == 62, "the completion codes 1 to 62");

// A text of the world's language table; empty without world or key.
CQString T(const CQTamerixWelt* welt, const char* schluessel) {
    return welt ? welt->HolText(CQString(schluessel), CQString()) : CQString();
}

// The equals sign is followed by four blanks and the plain number, for instance "@_IMMERTEST=
// 1". Both kinds of constants pass through here, so they keep one layout.
CQString DefinitionsZeile(const char* name, int32_t wert) {
    CQString zeile;
    zeile.Format("%s=    %d", name, wert);
    return zeile;
}

// "Level::N" with the world's current level number.
CQString LevelText(const CQTamerixWelt* welt) {
    CQString text;
    // Without a world the number is 0 and the text "Level::0", so the dialog lines can still be
    // built.
    text.Format("Level::%d", welt ? welt->GibLevelNummer() : 0);
    return text;
}

// One hint line of the level dialog: the id, the key of its text and the condition for showing it.
// A null key is filled in by AddLevelDialogStandard from its caller's argument.
struct Hinweis {
    const char* id;
    const char* schluessel;
    char option;  // 0: always; else the capital letter the options must hold
};

// The first row's key is the edition's. A dialog keeps one text per id, so
// the tractor and path rows after the brake row carry ids of their own.
constexpr Hinweis kLevelHinweise[] = {
    {"hw101", nullptr, 0}, {"hw102", "01017", 0}, {"hw103", "01018", 0},
    {"hw104", "01019", 0}, {"hw105", "01020", 0}, {"hw105T", "01032", 'T'},
    {"hw105F", "01021", 'F'}, {"hw106", "01022", 0}, {"hw107", "01023", 0},
    {"hw108", "01024", 0}, {"hw109", "01025", 0}, {"hw110", "01026", 0},
    {"hw111", "01027", 0}, {"hw112", "01028", 0}, {"hw113", "01029", 'Z'},
    {"hw114", "01030", 'Z'}, {"hw115", "01031", 'Z'},
};

// One of the two repeat questions after the level's end.
void WiederholDialog(CQLevelSpiel& level, const CQTamerixWelt* welt, const char* titel,
                     const char* start, const char* hinweisId, const char* gratulation,
                     const char* urteil, const char* frage, const char* vorgabe) {
    // Both repeat dialogs share this sequence and differ only in texts, ids and the last field of
    // the switch. The level text is built once because it stands in the title and again in the
    // hint. For level 5 the first line reads "DIALOG(<title>::Tamerix::Level::5, 1000001)" when
    // start is "1000001".
    const CQString levelText = LevelText(welt);
    level.AddZeile("DIALOG(" + T(welt, titel) + "::Tamerix::" + levelText + ", " + start + ")");
    level.AddZeile("PAUSE");
    level.AddZeile(CQString("HINWEIS(") + hinweisId + " | " + T(welt, gratulation) + ", " +
                   levelText + " " + T(welt, urteil) + ")");
    // The switch is named WIEDERHOLUNG in both dialogs. Its last field is "0" for dialog 1000001
    // and "1" for dialog 1000002, so the two start from different settings.
    level.AddZeile("SCHALTER(WIEDERHOLUNG | " + T(welt, frage) + " | " + vorgabe + ")");
    level.AddZeile("DIALOG()");
}

}  // namespace

// Writes a complete section of its own, from "[DEFINITIONEN]" to the closing "[]". A level header
// may therefore follow directly, as it does in AddEndeLevel.
void CQLevelSpiel::AddDefinitionen() {
    AddZeile("[DEFINITIONEN]");
    for (const Definition& d : kEigeneDefinitionen) AddZeile(DefinitionsZeile(d.name, d.wert));
    // The counter is raised before it is used, so the first name gets 1 and not 0. This has to
    // agree with the numbering that the assertion at the list states.
    int32_t code = 0;
    for (const char* name : kFertigCodes) AddZeile(DefinitionsZeile(name, ++code));
    AddZeile("[]");
}

// Opens the level section but does not close it: the caller adds what else belongs to it and the
// "[]". The group and the number go in as plain decimals, in the order the lines are written here
// and not in the order of any table.
void CQLevelSpiel::AddLevelKopf(int32_t gruppe, int32_t nummer, int32_t spielZeit, const char* weiter,
                                std::initializer_list<const char*> fertig) {
    AddZeilen({"[LEVEL]", "LEVELSPIELFELD= AREA", "STARTPAUSE= 0"});
    CQString zeile;
    zeile.Format("LEVELSPIELZEIT= %d", spielZeit);
    AddZeile(zeile);
    zeile.Format("LEVELGRUPPE= %d", gruppe);
    AddZeile(zeile);
    zeile.Format("LEVELNUMMER= %d", nummer);
    AddZeile(zeile);
    AddZeile(CQString("LEVELWEITER= ") + weiter);
    // Each completion code gets a line of its own. An empty list writes none, which is how the end
    // level goes without a completion condition.
    for (const char* code : fertig) AddZeile(CQString("LEVELFERTIG= ") + code);
}

// The edition is asked first and answers true when it has written its own dialog. Only on false
// does the standard one follow, so an edition that returns false should not have added lines, or
// the script would hold both.
void CQLevelSpiel::AddStartDialog(CQTamerixWelt* welt) {
    if (!GibEdition().AddStartDialog(*this, welt)) AddStartDialogStandard(welt, "* " + T(welt, "01003") + " *:");
}

// The same rule as for the start dialog. The standard form takes key "01033" for the first hint;
// an edition can call AddLevelDialogStandard itself with another key and still keep the remaining
// rows.
void CQLevelSpiel::AddLevelDialog(CQTamerixWelt* welt, const CQString& optionen) {
    if (!GibEdition().AddLevelDialog(*this, welt, optionen)) AddLevelDialogStandard(welt, optionen, "01033");
}

void CQLevelSpiel::AddDialog1000001(CQTamerixWelt* welt) {
    if (!GibEdition().AddDialog1000001(*this, welt)) AddDialog1000001Standard(welt);
}

void CQLevelSpiel::AddStartDialogStandard(CQTamerixWelt* welt, const CQString& frage) {
    // The first start dialog gets 0 as its second argument and sets the flag; while the flag stays
    // set, later ones get 50005. The result therefore depends on what was built before, not only
    // on the arguments.
    if (!Fabrik.StartDialogGebaut) {
        AddZeile(CQString("DIALOG(") + kStartDialogName + ", 0)");
        Fabrik.StartDialogGebaut = true;
    } else {
        AddZeile(CQString("DIALOG(") + kStartDialogName + ", 50005)");
    }
    AddZeile("PAUSE");
    AddZeile("HINWEIS(hw13 | " + frage + ")");
    AddZeile("SCHALTER(ANREDE | " + T(welt, "01004") + " | 1)");
    // The condition refers to ANREDE, the switch written one line earlier, so the two lines must
    // keep this order. Both question lines after it fill the same SPIELERNAME and differ in their
    // text.
    AddZeile("WENN(ANREDE==0)");
    AddZeile("FRAGE(SPIELERNAME:16 | " + T(welt, "01005") + " | SPIELERNAME)");
    AddZeile("FRAGE(SPIELERNAME:16 | " + T(welt, "01006") + " | SPIELERNAME)");
    AddZeile("DIALOG()");
}

void CQLevelSpiel::AddLevelDialogStandard(CQTamerixWelt* welt, const CQString& optionen,
                                          const char* ersterSchluessel) {
    AddZeile("DIALOG(" + T(welt, "01015") + "::Tamerix::" + LevelText(welt) + ", 50005, 50005)");
    AddZeile("PAUSE");
    for (const Hinweis& h : kLevelHinweise) {
        // A row with a letter is written only if the options contain that letter. With "TZ" the
        // rows hw105T and hw113 to hw115 appear and hw105F is left out; with empty options the
        // twelve unconditional rows remain.
        if (h.option != 0 && optionen.Find(CQString(std::string(1, h.option))) < 0) continue;
        // Only the first row has a null key, so ersterSchluessel reaches hw101 alone.
        AddZeile(CQString("HINWEIS(") + h.id + " | " + T(welt, h.schluessel ? h.schluessel : ersterSchluessel) + ")");
    }
    AddZeile("DIALOG()");
}

void CQLevelSpiel::AddDialog1000001Standard(CQTamerixWelt* welt, const char* frage) {
    WiederholDialog(*this, welt, "01007", "1000001", "hw201", "01009", "01010", frage, "0");
}

void CQLevelSpiel::AddDialog1000002(CQTamerixWelt* welt) {
    WiederholDialog(*this, welt, "01008", "1000002", "hw202", "01011", "01012", "01014", "1");
}

void CQLevelSpiel::AddEndLevelFeld(const char* fahrzeug, bool musikVorn) {
    // Continues a play field section that the caller has already opened, closes it with "[]" and
    // then writes a whole object section. Nothing for the play field can be added after this call.
    AddZeilen({"SPIELFELD= *1", "ORGAZGMITTELPK=MITTE", "VARIA= 8.0"});
    // The section holds one music line; where it stands changes nothing.
    const char* const musik = "MUSIK= LeierMusik08";
    // Exactly one of the two tests on musikVorn succeeds, so the music line is written once,
    // either before "RANDART" or after "GEOWOHER".
    if (musikVorn) AddZeile(CQString(musik));
    AddZeilen({"RANDART= 4", "MAUS= AUS", "FADENKREUZ= AUS", "AREAMOBIL= EIN"});
    AddZeile(CQString("AREAMOBILTYP= ") + fahrzeug);
    AddZeilen({"AREAMOBILSTARTPK= MITTE", "MAXVGFAK= %20", "UNMUNITION= EIN", "UNTREIBSTOFF= EIN", "GESAMTINFO= AUS",
               "GEOSPR= AUS", "GEOWOHER= AUS"});
    if (!musikVorn) AddZeile(CQString(musik));
    AddZeilen({"[]", "[OBJEKTE]",
               // Six frames of play, then the start menu.
               "AUFGABE.WARTEN= AreaMobil, 6", "AUFGABE.BEFEHL= AreaMobil, STARTMENU", "[]"});
}

void CQLevelSpiel::AddKreisEnde(const char* name, std::initializer_list<const char*> entfernt,
                                std::initializer_list<const char*> ein) {
    // Writes the tasks of one target circle on its end. For "K1" with ein {"K2"} and entfernt
    // {"M1"} the lines are "K1, K1, AUS", "K1, K1, FERTIG", "K1, K2, EIN" and last the EXODUSION
    // line "K1, M1". The two lists have the same type and entfernt comes first in the parameters
    // although its lines come last, so swapped arguments would still compile.
    const CQString selbst = CQString("AUFGABE.ZIELKREIS= ") + name + ", " + name;
    AddZeile(selbst + ", AUS");
    AddZeile(selbst + ", FERTIG");
    for (const char* anderer : ein) AddZeile(CQString("AUFGABE.ZIELKREIS= ") + name + ", " + anderer + ", EIN");
    for (const char* weg : entfernt) AddZeile(CQString("AUFGABE.EXODUSION= ") + name + ", " + weg);
}
