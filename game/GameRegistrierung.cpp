#include "base/CQKlassenFabrik.h"
#include "game/CQZeit.h"

void RegistriereGameKlassen() {
    RegistriereKlasse<CQZeit>("CQZeit");
}
