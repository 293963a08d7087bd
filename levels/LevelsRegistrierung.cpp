#include "base/CQKlassenFabrik.h"
#include "levels/CQLevelFertig.h"

void RegistriereLevelsKlassen() {
    RegistriereKlasse<CQLevelFertig>("CQLevelFertig");
}
