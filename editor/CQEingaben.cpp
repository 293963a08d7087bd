#include "editor/CQEingaben.h"

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "game/CQTamerixWelt.h"
#include "ui/CQBefehle.h"

namespace {

// Command slots that open or close the gravity-field, craft-creation,
// body-creation, craft-object and play-field settings panels.
constexpr int32_t kPanelAnfragen[] = {156, 162, 163, 164, 165};

}  // namespace

CQEingaben::CQEingaben(CQTamerixArea* area) : pArea(area) { KlassenName = "CQEingaben"; }

bool CQEingaben::Verarbeite() {
    CQTamerixWelt* welt = pArea ? pArea->HolWelt() : nullptr;
    CQBefehle* befehle = welt ? welt->HolBefehle() : nullptr;
    if (!befehle) return false;
    for (int32_t nr : kPanelAnfragen)
        if (befehle->BefehlZaehler(nr) > 0) befehle->LoescheBefehl(nr);
    return false;
}
