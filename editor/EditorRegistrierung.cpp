/*
 * Registers the panel manager and the five panel classes it owns with the class factory, each
 * under its own class name.
 */
#include "base/CQKlassenFabrik.h"
#include "editor/CQEgbEstObjDtn.h"
#include "editor/CQEgbGravFeld.h"
#include "editor/CQEgbKrrObjDtn.h"
#include "editor/CQEgbMachAreaGravi.h"
#include "editor/CQEgbMachAreaMobil.h"
#include "editor/CQEingaben.h"

void RegistriereEditorKlassen() {
    // The name is a separate literal, so renaming a class leaves it unchanged.
    RegistriereKlasse<CQEingaben>("CQEingaben");
    RegistriereKlasse<CQEgbKrrObjDtn>("CQEgbKrrObjDtn");
    RegistriereKlasse<CQEgbEstObjDtn>("CQEgbEstObjDtn");
    RegistriereKlasse<CQEgbGravFeld>("CQEgbGravFeld");
    RegistriereKlasse<CQEgbMachAreaMobil>("CQEgbMachAreaMobil");
    RegistriereKlasse<CQEgbMachAreaGravi>("CQEgbMachAreaGravi");
}
