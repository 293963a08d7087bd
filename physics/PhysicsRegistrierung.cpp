/*
 * Ties each physics class to a text name through RegistriereKlasse, in one function that the
 * program calls to make them known to the class factory.
 */
#include "base/CQKlassenFabrik.h"
#include "physics/CQGravFeld.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQKoppelung.h"
#include "physics/CQLandung.h"
#include "physics/CQMark.h"
#include "physics/CQMobGeo.h"
#include "physics/CQMobPkL.h"
#include "physics/CQMobile.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQPeilMess.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQReiseDiag.h"
#include "physics/CQSpielPhysik.h"
#include "physics/CQSprung.h"

// The class is a template argument and the name a plain string, so the compiler cannot notice when
// the two drift apart. Each string here repeats the spelling of its type. For CQSprung the default
// constructor puts the same text into KlassenName, so a changed name has to be changed there as
// well.
void RegistrierePhysicsKlassen() {
    RegistriereKlasse<CQSpielPhysik>("CQSpielPhysik");
    RegistriereKlasse<CQMark>("CQMark");
    RegistriereKlasse<CQMarks>("CQMarks");
    RegistriereKlasse<CQMobGravImp>("CQMobGravImp");
    RegistriereKlasse<CQNaheObjekte>("CQNaheObjekte");
    RegistriereKlasse<CQKoppl>("CQKoppl");
    RegistriereKlasse<CQKoppelung>("CQKoppelung");
    RegistriereKlasse<CQMobGeo>("CQMobGeo");
    RegistriereKlasse<CQMobPkL>("CQMobPkL");
    RegistriereKlasse<CQMobile>("CQMobile");
    RegistriereKlasse<CQLandung>("CQLandung");
    RegistriereKlasse<CQReiseDiag>("CQReiseDiag");
    RegistriereKlasse<CQSprung>("CQSprung");
    RegistriereKlasse<CQGrvFlugbahn>("CQGrvFlugbahn");
    RegistriereKlasse<CQFlgbahn>("CQFlgbahn");
    RegistriereKlasse<CQPeilMessung>("CQPeilMessung");
    RegistriereKlasse<CQPeilMess>("CQPeilMess");
    RegistriereKlasse<CQGravFeld>("CQGravFeld");
    RegistriereKlasse<CQGravDrk>("CQGravDrk");
    RegistriereKlasse<CQGravHli>("CQGravHli");
}
