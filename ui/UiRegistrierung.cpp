#include "base/CQKlassenFabrik.h"
#include "ui/CQInfo.h"

void RegistriereUiKlassen() {
    RegistriereKlasse<CQInfo>("CQInfo");
}
