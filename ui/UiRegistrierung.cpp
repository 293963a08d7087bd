/*
 * Registers UI classes with the class factory, each under a text key spelled exactly like its
 * type.
 */
#include "base/CQKlassenFabrik.h"
#include "ui/CQKmmndSpielPause.h"
#include "ui/CQKmmndSpielEnde.h"
#include "ui/CQKmmndSpielTon.h"
#include "ui/CQDialogVerw.h"
#include "ui/CQInfo.h"

void RegistriereUiKlassen() {
    // The compiler checks the type but not the string, so a renamed class needs its key changed by
    // hand.
    RegistriereKlasse<CQInfo>("CQInfo");
    // Level dialog elements
    RegistriereKlasse<CQDialogVerw>("CQDialogVerw");
    // No header named after this type is included; its declaration arrives through one of those
    // above.
    RegistriereKlasse<CQDialog>("CQDialog");
    RegistriereKlasse<CQDialogFenster>("CQDialogFenster");
    RegistriereKlasse<CQDialogWenn>("CQDialogWenn");
    RegistriereKlasse<CQDialogHinweis>("CQDialogHinweis");
    RegistriereKlasse<CQDialogFrage>("CQDialogFrage");
    RegistriereKlasse<CQDialogSchalter>("CQDialogSchalter");
    RegistriereKlasse<CQDialogLernen>("CQDialogLernen");
    RegistriereKlasse<CQDialogOk>("CQDialogOk");
    RegistriereKlasse<CQKmmndSpielPause>("CQKmmndSpielPause");
    RegistriereKlasse<CQKmmndSpielEnde>("CQKmmndSpielEnde");
    RegistriereKlasse<CQKmmndSpielTon>("CQKmmndSpielTon");
    // Likewise declared through an include not named after it.
    RegistriereKlasse<CQKmmndZeigSpielTon>("CQKmmndZeigSpielTon");
}
