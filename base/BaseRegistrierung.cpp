/*
 * Makes the base classes known to the class factory by name. Archives store the class name as
 * text, so each must be registered before loading; a name the factory does not know ends in
 * KlasseNichtGebaut.
 */
#include "base/CQKlassenFabrik.h"
#include "base/CQMapStringToString.h"
#include "base/CQOrdner.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

void RegistriereBaseKlassen() {
    RegistriereKlasse<CQString>("CQString");
    RegistriereKlasse<CQMapStringToString>("CQMapStringToString");
    RegistriereKlasse<CQPkt>("CQPkt");
    RegistriereKlasse<CQPunkt>("CQPunkt");
    RegistriereKlasse<CQPkListe>("CQPkListe");
    RegistriereKlasse<CQOrdnerOptionen>("CQOrdnerOptionen");
    RegistriereKlasse<CQOrdner>("CQOrdner");
    RegistriereKlasse<CQOrdnerListe>("CQOrdnerListe");
    RegistriereKlasse<CQSatz>("CQSatz");
    RegistriereKlasse<CQSatzListe>("CQSatzListe");
    RegistriereKlasse<CQAuszug>("CQAuszug");
}
