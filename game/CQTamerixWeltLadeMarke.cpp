#include <cstdio>
#include <string>

#include "base/Konstanten.h"
#include "game/CQTamerixWelt.h"
#include "platform/Dateien.h"
#include "platform/Log.h"
#include "platform/SichereDatei.h"

namespace {

// Matches none of the save lists' patterns, so the load screen never lists it.
const char* const kLadeMarkeEndung = ".laedt";

}  // namespace

bool CQTamerixWelt::LadeSchnellSpeicherMitMarke(const CQString& name) {
    const CQString pfad = SpielStandPfad(name);
    const CQString marke = pfad + kLadeMarkeEndung;
    if (PfGibDateiArt(marke.CStr()) == PfDateiArt::Datei) {
        // The last start loaded this quick-save and never showed a frame.
        if (PfGibDateiArt(pfad.CStr()) == PfDateiArt::Datei) {
            CQString terminal;
            terminal.Format("Tamerix3: quick-save %s was being loaded when the last start ended",
                            pfad.CStr());
            std::fprintf(stderr, "%s\n", terminal.CStr());
            LgZeile(terminal.CStr());
            LegeSpielStandBeiseite(pfad, StandSchaden::Unvollstaendig, std::string());
        }
        std::remove(marke.CStr());
        // Nothing left to read: the start of a game without a quick-save.
        if (PfGibDateiArt(pfad.CStr()) == PfDateiArt::Fehlt) return LadeSpielStand(name);
        // One that could not be set aside is not loaded either.
        bGeladen = false;
        lSpielModus = ModusStartMenuOeffnen;
        return false;
    }
    // With a level name the quick-save is not read.
    if (StartLevelName.GetLength() == 0 && PfGibDateiArt(pfad.CStr()) == PfDateiArt::Datei) {
        const std::string text = pfad.GibText() + "\n";
        if (PfErsetzeDatei(marke.CStr(), text.data(), text.size())) sLadeMarke = marke;
    }
    return LadeSpielStand(name);
}

void CQTamerixWelt::EntferneLadeMarke() {
    if (sLadeMarke.GetLength() == 0) return;
    std::remove(sLadeMarke.CStr());
    sLadeMarke = CQString();
}
