#include "base/CQKlassenFabrik.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "defs/CQDefAreaGrv.h"
#include "defs/CQDefAreaMbl.h"

// The craft builders are not persistent and stay unregistered.
void RegistriereDefsKlassen() {
    RegistriereKlasse<CQAreaMblAbteilungen>("CQAreaMblAbteilungen");
    RegistriereKlasse<CQDefAreaGrv>("CQDefAreaGrv");
    RegistriereKlasse<CQDefAreaMbl>("CQDefAreaMbl");
}
