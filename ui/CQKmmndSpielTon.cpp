/*
 * Plays a named note when a command runs. Both commands stop early without a note player; the
 * second also places a short-lived, labelled mark in the area, unless the note's prefix forbids
 * it.
 */
#include "ui/CQKmmndSpielTon.h"

#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"

namespace {

// The world's music list when it has a note player, else null.
CQTxMusik* NotenSpieler(const CQTamerixWelt* welt) {
    // Gives null for a null world too, so callers that get a player may use welt without a further
    // test.
    CQTxMusik* musik = welt ? welt->HolMusik() : nullptr;
    return musik && musik->HolInstrument() ? musik : nullptr;
}

bool IstNotenZeichen(char c) { return c == '_' || c == '-' || c == '/' || c == '~'; }

}  // namespace

void CQKmmndSpielTon::AusfuhrenWelt(CQTamerixWelt* welt) {
    CQTxMusik* musik = NotenSpieler(welt);
    if (!musik) return;
    const std::string& text = sNote.GibText();
    // Only "_" is cut off here: "_C4" plays as "C4", while "-C4" is passed on whole.
    musik->SpielNotenName(!text.empty() && text[0] == '_' ? CQString(text.substr(1)) : sNote);
}

void CQKmmndZeigSpielTon::AusfuhrenWelt(CQTamerixWelt* welt) {
    CQTxMusik* musik = NotenSpieler(welt);
    if (!musik) return;
    const std::string& text = sNote.GibText();
    const char zeichen = text.empty() ? '\0' : text[0];
    std::string name = IstNotenZeichen(zeichen) ? text.substr(1) : text;
    musik->SpielNotenName(CQString(name));
    // The prefix "_" means sound without a mark.
    if (zeichen == '_') return;

    // The note has already been played, so a missing area costs only the mark.
    auto* area = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    CQTamerixAreaObj* areaObj = area ? area->HolAreaObj() : nullptr;
    if (!areaObj) return;
    auto* marke = new CQAreaMbl(area, 0, CQString("ZIELKREIS15"));
    if (!marke->IstAktiv()) {
        // Not taken up: the constructor leaves it gone, perhaps unlisted.
        if (!areaObj->EntferneMblObjekt(marke)) delete marke;
        return;
    }
    // The label drops one final digit from 1 to 9 but keeps the prefix: "-C4" plays "C4" and is
    // labelled "Note(-C)". An ending 0 stays.
    if (!name.empty() && name.back() >= '1' && name.back() <= '9') name.pop_back();
    const std::string vorn = IstNotenZeichen(zeichen) ? std::string(1, zeichen) : std::string();
    marke->SetzeName(CQString("Note(" + vorn + name + ")"));
    marke->SetzePosition(ptPosition);
    marke->SetzeLebensDauer(kMarkeFrames);
}
