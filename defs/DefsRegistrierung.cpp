#include "base/CQKlassenFabrik.h"
#include "defs/CQAreaMblAbteilungen.h"

void RegistriereDefsKlassen() { RegistriereKlasse<CQAreaMblAbteilungen>("CQAreaMblAbteilungen"); }
