// The world's side of a finished level: what follows it (the next level,
// the same one again, nothing, or the end of the program) and the level-end
// line of the status overlay.

#include "area/CQTamerixArea.h"
#include "base/CQPunkt.h"
#include "draw/CQZeichnen.h"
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
        StarteLevelNochmal();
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

void CQTamerixWelt::StarteLevelNochmal() {
    // The level being played, from its beginning: after a save under a name
    // or a load the start name is the saved game's, which no level start
    // can read, and a level file's level name need not be its file's.
    SetzStartName(sLevelQuelle.GetLength() > 0 ? sLevelQuelle : sLevelName);
    bLevelStart = true;
}

int32_t CQTamerixWelt::PrufLevelFertig() {
    // The restart key holds the check for one step.
    if (bLevelNochmal) {
        bLevelNochmal = false;
        StarteLevelNochmal();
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

void CQTamerixWelt::ZeichneLevelEnde() {
    if (!pZeichnen) return;
    CQString text;
    if (!sLevelWeiter.EqualsNoCase("KEINER")) {
        const CQLevelFertig* fertig = pSpielFeld ? pSpielFeld->HolLevelFertig() : nullptr;
        text = HolText(CQString(fertig && fertig->IstErfolg() ? "00047" : "00048"), CQString());
    } else {
        // The formal salutation thanks everyone, the familiar one the player.
        const bool sie = sAnrede.EqualsNoCase(HolText(CQString("00005"), CQString("Sie")));
        text = HolText(CQString(sie ? "00045" : "00046"), CQString());
    }
    const CQPunkt p(10.0, 260.0);
    const CQPunkt ende(p.X() + 8.0 * text.GetLength(), p.Y() + 14.0);  // 8 pixels a character
    pZeichnen->RechtEck(20, 0, 0, p, ende, 249, 249, 0, 0, 127);
    pZeichnen->TextStandard(20, 0, 0, text, "LO", p, 9, 222, 3);
}
