/*
 * Enters the sound classes in the class factory, each under the same text as its type name.
 */
#include "base/CQKlassenFabrik.h"
#include "sound/CQKrach.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

void RegistriereSoundKlassen() {
    RegistriereKlasse<CQKrach>("CQKrach");
    RegistriereKlasse<CQKrachVrw>("CQKrachVrw");
    RegistriereKlasse<CQTxKrach>("CQTxKrach");
    RegistriereKlasse<CQTxMusik>("CQTxMusik");
    RegistriereKlasse<CQMusik>("CQMusik");
}
