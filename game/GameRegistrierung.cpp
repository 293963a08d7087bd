#include "base/CQKlassenFabrik.h"
#include "game/CQSpieler.h"
#include "game/CQZeit.h"

void RegistriereGameKlassen() {
    RegistriereKlasse<CQZeit>("CQZeit");
    // Every save holds the player profile; the quick-save read at start-up
    // builds it through the factory.
    RegistriereKlasse<CQSpieler>("CQSpieler");
}
