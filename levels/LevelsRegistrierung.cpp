#include "base/CQKlassenFabrik.h"
#include "levels/CQLevelFertig.h"

void RegistriereLevelsKlassen() {
    RegistriereKlasse<CQLvlFtg>("CQLvlFtg");
    RegistriereKlasse<CQLevelFertig>("CQLevelFertig");
}
