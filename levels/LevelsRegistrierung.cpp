/*
 * Registers the completion, dialog and container classes of the levels with the class factory,
 * each under its own class name as text.
 */
#include "base/CQKlassenFabrik.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"

void RegistriereLevelsKlassen() {
    RegistriereKlasse<CQLvlFtg>("CQLvlFtg");
    RegistriereKlasse<CQLevelFertig>("CQLevelFertig");
    // Level dialogs
    RegistriereKlasse<CQLevelDialog>("CQLevelDialog");
    RegistriereKlasse<CQLevelDialogs>("CQLevelDialogs");
    // Built-in level container
    RegistriereKlasse<CQLevelSpiel>("CQLevelSpiel");
}
