#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "craft/CQZustand.h"

void RegistriereCraftKlassen() {
    RegistriereKlasse<CQAreaMbl>("CQAreaMbl");
    RegistriereKlasse<CQAreaMblAkku>("CQAreaMblAkku");
    RegistriereKlasse<CQAreaMblHulle>("CQAreaMblHulle");
    RegistriereKlasse<CQAreaMblTank>("CQAreaMblTank");
    RegistriereKlasse<CQElem>("CQElem");
    RegistriereKlasse<CQElemente>("CQElemente");
    RegistriereKlasse<CQSilo>("CQSilo");
    RegistriereKlasse<CQZustand>("CQZustand");
}
