#include "area/CQKmmnd.h"
#include "area/CQKmmnds.h"
#include "area/CQaKmmnd.h"
#include "area/CQaKmmnds.h"
#include "area/CQwKmmnd.h"
#include "area/CQwKmmnds.h"
#include "base/CQKlassenFabrik.h"

void RegistriereAreaKlassen() {
    RegistriereKlasse<CQKmmnd>("CQKmmnd");
    RegistriereKlasse<CQKmmnds>("CQKmmnds");
    RegistriereKlasse<CQwKmmnds>("CQwKmmnds");
    RegistriereKlasse<CQaKmmnd>("CQaKmmnd");
    RegistriereKlasse<CQaKmmnds>("CQaKmmnds");
    RegistriereKlasse<CQwKmmnd>("CQwKmmnd");
}
