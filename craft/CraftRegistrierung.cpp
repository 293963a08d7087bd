#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "craft/CQZustand.h"

void RegistriereCraftKlassen() {
    RegistriereKlasse<CQAreaMbl>("CQAreaMbl");
    RegistriereKlasse<CQAreaMblHulle>("CQAreaMblHulle");
    RegistriereKlasse<CQElem>("CQElem");
    RegistriereKlasse<CQElemente>("CQElemente");
    RegistriereKlasse<CQSilo>("CQSilo");
    RegistriereKlasse<CQZustand>("CQZustand");
}
