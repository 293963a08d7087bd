#include "area/CQAuswahl.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "game/CQTamerixWelt.h"

// Stands in for the tool switches: on puts the world into the tool's mode
// (8 bearing and guide line, 9 flight path), anything else back to play.
namespace {

constexpr int32_t kModusPeilung = 8;
constexpr int32_t kModusFlugbahn = 9;

void SchalteModus(CQTamerixAreaObj* besitzer, bool an, int32_t modus) {
    CQTamerixArea* area = besitzer ? besitzer->HolArea() : nullptr;
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    if (welt) welt->lSpielModus = an ? modus : CQTamerixWelt::ModusSpiel;
}

}  // namespace

void CQAuswahl::SchaltPeilMessung(uint8_t an) {
    bLeitLinie = 0;
    SchalteModus(pBesitzer, an == 1, kModusPeilung);
}

void CQAuswahl::SchaltLeitLinie(uint8_t an) {
    bLeitLinie = 1;
    SchalteModus(pBesitzer, an == 1, kModusPeilung);
}

void CQAuswahl::SchaltGravFlugbahn(uint8_t an) {
    SchalteModus(pBesitzer, an == 1, kModusFlugbahn);
}
