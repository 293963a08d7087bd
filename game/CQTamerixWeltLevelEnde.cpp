// The world's side of a finished level: what follows it (the next level,
// the same one again, nothing, or the end of the program) and the level-end
// line of the status overlay.

#include "area/CQTamerixArea.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"

CQTamerixWelt::LevelFolge CQTamerixWelt::LevelEndeFolge(const CQString& weiter,
                                                        const CQString& wiederholung,
                                                        bool gescheitert) {
    if (weiter.GetLength() == 0 || weiter.EqualsNoCase("SELBER")) return LevelFolge::Bleiben;
    if (wiederholung.EqualsNoCase("JA")) return LevelFolge::Nochmal;
    if (weiter.EqualsNoCase("KEINER") || gescheitert) return LevelFolge::Beenden;
    return LevelFolge::Weiter;
}

int32_t CQTamerixWelt::LevelBeendet(bool gescheitert) {
    int32_t ergebnis = 0;
    switch (LevelEndeFolge(sLevelWeiter, sWiederholung, gescheitert)) {
    case LevelFolge::Bleiben:
        break;
    case LevelFolge::Nochmal:
        // A level that came from a saved game starts fresh, not from the save.
        SetzStartName(sLevelName);
        bLevelStart = true;
        break;
    case LevelFolge::Beenden:
        bBeenden = true;
        ergebnis = 1;
        break;
    case LevelFolge::Weiter:
        SetzStartName(sLevelWeiter);
        SetzLevelName(sLevelWeiter);
        bLevelStart = true;
        break;
    }
    sWiederholung = "Nein";
    return ergebnis;
}

int32_t CQTamerixWelt::PrufLevelFertig() {
    // The restart key holds the check for one step and starts the level
    // again from the same start name, so a saved game loads again.
    if (bLevelNochmal) {
        bLevelNochmal = false;
        bLevelStart = true;
        return 0;
    }
    if (lFrameZahl == 0 || !pSpielFeld) return 0;
    CQLevelFertig* fertig = pSpielFeld->HolLevelFertig();
    if (!fertig || fertig->Pruefe(IstPauseOhneSchritte()) != 1) return 0;
    // Neither a film nor a frozen world carries over into what follows.
    bFilm = false;
    bEingefroren = false;
    return LevelBeendet(fertig->IstBeendet() && !fertig->IstErfolg());
}

// Stands in for the level-end line of the status overlay; draws nothing.
void CQTamerixWelt::ZeichneLevelEnde() {}
