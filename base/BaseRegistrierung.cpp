#include "base/CQKlassenFabrik.h"
#include "base/CQMapStringToString.h"
#include "base/CQOrdner.h"
#include "base/CQString.h"

void RegistriereBaseKlassen() {
    RegistriereKlasse<CQString>("CQString");
    RegistriereKlasse<CQMapStringToString>("CQMapStringToString");
    RegistriereKlasse<CQOrdnerOptionen>("CQOrdnerOptionen");
    RegistriereKlasse<CQOrdner>("CQOrdner");
    RegistriereKlasse<CQOrdnerListe>("CQOrdnerListe");
    RegistriereKlasse<CQSatz>("CQSatz");
    RegistriereKlasse<CQSatzListe>("CQSatzListe");
    RegistriereKlasse<CQAuszug>("CQAuszug");
}
