#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"

void RegistriereCraftKlassen() {
    RegistriereKlasse<CQAreaMbl>("CQAreaMbl");
    RegistriereKlasse<CQElemente>("CQElemente");
}
