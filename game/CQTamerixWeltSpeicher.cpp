// Stand-ins for the world's saves, options and pictures: no save
// file is read or written, the options keep their defaults and no picture is
// taken. The save and load stand-ins note the names they are handed on the
// world.

#include "game/CQSpeicherNamen.h"
#include "game/CQTamerixWelt.h"

bool CQTamerixWelt::LadeSpielStand(const CQString& name) {
    GeladeneNamen.push_back(name);
    // Every call leaves the world in mode 0, so the start menu opens on the
    // next step.
    bLaden = true;
    bGeladen = false;
    lSpielModus = ModusStartMenuOeffnen;
    bLaden = false;
    return bGeladen;
}

bool CQTamerixWelt::SichereSpielStand(const CQString& name) {
    GesicherteNamen.push_back(name);
    GesichertePfade.push_back(SpeicherPfad(name.GetLength() > 0 ? name : CQString("Tamerix"),
                                           sSpeicherEndung));
    return false;
}

bool CQTamerixWelt::SichereSpielUndOptionen() {
    SichereOptionen();
    return SichereSpielStand(sSpielerName + "#" + sStartName);
}

bool CQTamerixWelt::LadeOptionen() {
    sAnrede = HolText("00007", "Du");
    SetzSpielerName(HolText("00006", "DerNeue"));
    return true;
}

bool CQTamerixWelt::SichereOptionen() { return false; }
