#include "base/CQKlassenFabrik.h"
#include "editor/CQEingaben.h"

void RegistriereEditorKlassen() {
    RegistriereKlasse<CQEingaben>("CQEingaben");
}
