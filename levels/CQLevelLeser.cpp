/*
 * Turns a level, given as built-in lines or as a file, into a play area of the world and then goes
 * on with the file it chains to. A constructor parses the source into lines and definitions, and
 * dialogs met on the way collect in LevelDialoge. Lese then runs a LEVEL reader and a play-field
 * reader over those lines, once per file. Gelesen links the two phases: Lese starts only when it
 * is 1, and each failure inside the loop clears it.
 */
#include "levels/CQLevelLeser.h"

#include "area/CQTamerixSpielFeld.h"
#include "base/CQStdioFile.h"
#include "base/CQTxtLeser.h"
#include "base/Konstanten.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelLeserArea.h"
#include "levels/CQLevelLeserLevl.h"

CQLevelLeser::CQLevelLeser(const std::vector<CQString*>* zeilen) {
    // Has to come before the parse, which hands the DIALOG blocks back through NimmDialog.
    SetzDialoge(this);
    if (!zeilen) return;
    // A null entry becomes an empty line, so the line positions stay those of the source list.
    for (const CQString* zeile : *zeilen) RohZeilen.push_back(new CQString(zeile ? *zeile : CQString()));
    Zerlege(RohZeilen);
    Gelesen = 1;
}

CQLevelLeser::CQLevelLeser(const CQString& dateiName) {
    SetzDialoge(this);
    DateiName = dateiName;
    Oeffne();
}

CQLevelLeser::~CQLevelLeser() {
    LoescheSektionsLeser();
    delete LevelDialoge;
}

void CQLevelLeser::NimmDialog(const CQString& name, int32_t start, int32_t dauer,
                              const std::vector<CQString>& zeilen) {
    if (!LevelDialoge) LevelDialoge = new CQLevelDialogs();
    LevelDialoge->NimmDialog(name, start, dauer, zeilen);
}

void CQLevelLeser::LoescheSektionsLeser() {
    delete LevlLeser;
    LevlLeser = nullptr;
    delete AreaLeser;
    AreaLeser = nullptr;
}

CQLevelDialogs* CQLevelLeser::NimmLevelDialoge() {
    CQLevelDialogs* dialoge = LevelDialoge;
    LevelDialoge = nullptr;
    return dialoge;
}

bool CQLevelLeser::Oeffne() {
    LoescheSektionsLeser();
    // Dialogs of an earlier file that nobody took.
    delete NimmLevelDialoge();

    // A leading "./" holds no extension.
    const int32_t punkt = DateiName.Find(".", 1);
    // A copy, because Format below overwrites DateiName while it still reads this text.
    const CQString basis = punkt >= 1 ? DateiName.Left(punkt) : DateiName;
    CQString endung = punkt >= 1 ? DateiName.Mid(punkt + 1) : DateiName;
    if (endung.EqualsNoCase("lvl") && !DateiExistiert(DateiName)) {
        DateiName.Format("%s.%s", basis.CStr(), "lvx");
        endung = "lvx";
    }
    const CQString pfad = DateiName;
    const bool gelesen = endung.EqualsNoCase("lvx") ? CQTxtLeser::Lade(pfad) : CQVrsLeser::Lade(pfad);
    Gelesen = gelesen ? 1 : 0;
    return gelesen;
}

bool CQLevelLeser::Lese(CQTamerixWelt* welt) {
    if (Gelesen != 1 || !welt) return false;
    SetzWelt(welt);
    int32_t kette = 1;
    int32_t neuAnfang = 1;
    for (;;) {
        LevlLeser = new CQLevelLeserLevl();
        LevlLeser->Init();
        const bool levelGelesen = LevlLeser->Lese(welt, &Zeilen, Definitionen, kette, neuAnfang);
        LevlLeser->SetzTextTabelle(nullptr);
        // From here the list belongs to this function: both failure branches delete it, and
        // without a play field it is deleted too.
        CQLevelDialogs* dialoge = NimmLevelDialoge();
        if (!levelGelesen) {
            delete dialoge;
            LoescheSektionsLeser();
            Gelesen = 0;
            return false;
        }

        AreaLeser = new CQLevelLeserArea();
        AreaLeser->Init();
        neuAnfang = 1;
        const bool areaGelesen = AreaLeser->Lese(welt, LevlLeser, &Zeilen, Definitionen, kette);
        AreaLeser->SetzTextTabelle(nullptr);
        if (!areaGelesen) {
            delete dialoge;
            LoescheSektionsLeser();
            Gelesen = 0;
            return false;
        }

        if (dialoge) {
            dialoge->SetzWelt(welt);
            for (int32_t i = 0; i < dialoge->GibAnzahl(); ++i) dialoge->GibDialog(i)->LeseSkript(welt);
            if (CQTamerixSpielFeld* feld = welt->HolSpielFeld())
                feld->SetzLevelDialoge(dialoge);
            else
                delete dialoge;
        }

        // A copy, because Oeffne deletes LevlLeser before the next round.
        const CQString kettenName = LevlLeser->GibLevelLaden();
        if (kettenName.GetLength() == 0) return true;
        ++kette;
        // The 32nd file is still read; a chain to a 33rd fails the whole level.
        if (kette > MaxKettenDateien || !IstSichererLevelName(kettenName)) {
            LoescheSektionsLeser();
            Gelesen = 0;
            return false;
        }
        DateiName.Format("%s/%s%s/%s", LvlOrdner.CStr(), welt->GruppenOrdner().CStr(),
                         StartSprache.CStr(), kettenName.CStr());
        Oeffne();
        // Marks the next file as a continuation; kette, now above 1, makes the play-field reader
        // skip the keys meant for the first file.
        neuAnfang = 0;
    }
}
