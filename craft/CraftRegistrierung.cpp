/*
 * Registers the craft classes with the class factory, pairing each with a text equal to its C++
 * name.
 */
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "craft/CQWaffeKK.h"
#include "craft/CQZustand.h"

// Has to run before a load that meets one of these names, since the factory cannot create a class
// it does not know.
void RegistriereCraftKlassen() {
    RegistriereKlasse<CQAreaMbl>("CQAreaMbl");
    RegistriereKlasse<CQAreaMblAkku>("CQAreaMblAkku");
    RegistriereKlasse<CQAreaMblEigen>("CQAreaMblEigen");
    RegistriereKlasse<CQAreaMblHulle>("CQAreaMblHulle");
    RegistriereKlasse<CQAreaMblKraftWerk>("CQAreaMblKraftWerk");
    RegistriereKlasse<CQAreaMblTank>("CQAreaMblTank");
    RegistriereKlasse<CQAreaMblTreibWerk>("CQAreaMblTreibWerk");
    RegistriereKlasse<CQAreaMblWaffen>("CQAreaMblWaffen");
    RegistriereKlasse<CQElem>("CQElem");
    RegistriereKlasse<CQElemente>("CQElemente");
    RegistriereKlasse<CQSilo>("CQSilo");
    RegistriereKlasse<CQWaffeKK>("CQWaffeKK");
    // Must stay equal to the KlassenName set in the CQZustand constructor.
    RegistriereKlasse<CQZustand>("CQZustand");
}
