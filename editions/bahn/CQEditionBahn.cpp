/*
 * Gives the level game this edition's names, text keys, paths and dialogs, and builds its levels.
 * A level number goes through FindeBahnLevel to its table row, whose fill function and score
 * values are handed to BaueLevel. The methods are const and change nothing in the edition itself.
 */
#include "editions/bahn/CQEditionBahn.h"

#include "editions/bahn/CQBahnEingabe.h"
#include "editions/bahn/CQBahnLevels.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"

CQString CQEditionBahn::GibName() const {
    return CQString("bahn");
}

CQString CQEditionBahn::GibSpeicherEndung() const {
    return CQString("tx3");
}

double CQEditionBahn::GibStrukturMassFaktor() const {
    return 1.0;
}

bool CQEditionBahn::MitFrachtKreisen() const {
    return false;
}

bool CQEditionBahn::ErzeugeLevel(CQLevelSpiel& level, int32_t nummer) const {
    const CQLevelZeile* zeile = FindeBahnLevel(nummer);
    // A number without a row, such as 11, ends here before the level is touched.
    if (!zeile) return false;
    return level.BaueLevel(zeile->Fuelle, zeile->BasisPunkte, zeile->TankReferenz, zeile->NurWelt);
}

bool CQEditionBahn::AddStartDialog(CQLevelSpiel& level, CQTamerixWelt* welt) const {
    // Without a world no text is looked up, and the question is just the colon.
    const CQString frage = welt ? welt->HolText(CQString("01002"), CQString()) : CQString();
    level.AddStartDialogStandard(welt, frage + ":");
    return true;
}

bool CQEditionBahn::AddLevelDialog(CQLevelSpiel& level, CQTamerixWelt* welt, const CQString& optionen) const {
    level.AddLevelDialogStandard(welt, optionen, "01016");
    return true;
}

const CQEingabeFormen* CQEditionBahn::GibEingabeFormen() const {
    // Built on the first call and kept until the program ends, so the returned pointer stays valid
    // and the caller must not delete it.
    static const CQBahnEingabe formen;
    return &formen;
}

const char* CQEditionBahn::GibLevelPraefix() const {
    return "";
}

CQEdition::StartMenuSchluessel CQEditionBahn::GibStartMenuSchluessel() const {
    return {"00002", "00072", "00073", "00082"};
}

bool CQEditionBahn::GruppenTitel(const CQTamerixWelt& welt, int32_t gruppe, CQString& titel) const {
    static const char* const kSchluessel[] = {"00074", "00075", "00076", "00083"};
    // Keeps the index within the four keys; for other groups titel stays unchanged.
    if (gruppe < 0 || gruppe > 3) return false;
    titel = welt.HolText(kSchluessel[gruppe], CQString());
    return true;
}

CQEdition::HighScorePfade CQEditionBahn::GibHighScorePfade() const {
    return {"$VAZuzev$/Php/Tamerix3HighScoreGet.php", "$VAZuzev$/Php/Tamerix3HighScoreSet.php",
            "$VAZuzev$/Php/Tamerix3HighScore.php", "$VAZuzev$/Php/Tamerix3HighScoreHolBestPunkte.php"};
}
