#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"

void RegistriereCraftKlassen() {
    RegistriereKlasse<CQAreaMbl>("CQAreaMbl");
    RegistriereKlasse<CQElem>("CQElem");
    RegistriereKlasse<CQElemente>("CQElemente");
    RegistriereKlasse<CQZustand>("CQZustand");
}
