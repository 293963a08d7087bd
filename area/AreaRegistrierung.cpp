#include "area/CQKmmnd.h"
#include "area/CQKmmnds.h"
#include "area/CQwKmmnds.h"
#include "base/CQKlassenFabrik.h"

void RegistriereAreaKlassen() {
    RegistriereKlasse<CQKmmnd>("CQKmmnd");
    RegistriereKlasse<CQKmmnds>("CQKmmnds");
    RegistriereKlasse<CQwKmmnds>("CQwKmmnds");
}
