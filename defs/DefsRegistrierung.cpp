#include "base/CQKlassenFabrik.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "defs/CQDefAreaGrv.h"

void RegistriereDefsKlassen() {
    RegistriereKlasse<CQAreaMblAbteilungen>("CQAreaMblAbteilungen");
    RegistriereKlasse<CQDefAreaGrv>("CQDefAreaGrv");
}
