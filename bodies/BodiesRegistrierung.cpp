/*
 * Registers the classes of this folder with the class factory, each under a string equal to its
 * class name, in one function.
 */
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQAreaGrvForm.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQAreaKugEigen.h"
#include "bodies/CQXploCo.h"

// The compiler does not compare type and string, so a copied line with only one of them changed
// still builds. A new class needs its own line here.
void RegistriereBodiesKlassen() {
    RegistriereKlasse<CQAreaGrv>("CQAreaGrv");
    RegistriereKlasse<CQAreaGrvEigen>("CQAreaGrvEigen");
    RegistriereKlasse<CQAreaGrvForm>("CQAreaGrvForm");
    RegistriereKlasse<CQAreaGrvMtrie>("CQAreaGrvMtrie");
    RegistriereKlasse<CQAreaKug>("CQAreaKug");
    RegistriereKlasse<CQAreaKugEigen>("CQAreaKugEigen");
    RegistriereKlasse<CQAreaBoj>("CQAreaBoj");
    RegistriereKlasse<CQXploCo>("CQXploCo");
    RegistriereKlasse<CQAnimCoKugExplo>("CQAnimCoKugExplo");
    RegistriereKlasse<CQAnimCoKugExploFI>("CQAnimCoKugExploFI");
    RegistriereKlasse<CQAnimCoKugExploFE>("CQAnimCoKugExploFE");
    RegistriereKlasse<CQAnimCoKugTrfrMbl>("CQAnimCoKugTrfrMbl");
    RegistriereKlasse<CQAnimCoKugTrfrGrv>("CQAnimCoKugTrfrGrv");
    RegistriereKlasse<CQAnimCo>("CQAnimCo");
}
