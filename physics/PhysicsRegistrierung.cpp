#include "base/CQKlassenFabrik.h"
#include "physics/CQMark.h"
#include "physics/CQSpielPhysik.h"

void RegistrierePhysicsKlassen() {
    RegistriereKlasse<CQSpielPhysik>("CQSpielPhysik");
    RegistriereKlasse<CQMark>("CQMark");
    RegistriereKlasse<CQMarks>("CQMarks");
}
