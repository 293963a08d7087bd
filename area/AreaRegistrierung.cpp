#include "area/CQAuswahl.h"
#include "area/CQKmmnd.h"
#include "area/CQKmmndAufgabe.h"
#include "area/CQKmmndBefehl.h"
#include "area/CQKmmndMbl.h"
#include "area/CQKmmnds.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxGeoSys.h"
#include "area/CQTxPkListe.h"
#include "area/CQUbsFenster.h"
#include "area/CQaKmmnd.h"
#include "area/CQaKmmnds.h"
#include "area/CQwKmmnd.h"
#include "area/CQwKmmnds.h"
#include "base/CQKlassenFabrik.h"

void RegistriereAreaKlassen() {
    RegistriereKlasse<CQKmmnd>("CQKmmnd");
    RegistriereKlasse<CQKmmnds>("CQKmmnds");
    RegistriereKlasse<CQKmmndAddAreaMbl>("CQKmmndAddAreaMbl");
    RegistriereKlasse<CQKmmndStartTreibWerkMbl>("CQKmmndStartTreibWerkMbl");
    RegistriereKlasse<CQKmmndPosVekMbl>("CQKmmndPosVekMbl");
    RegistriereKlasse<CQKmmndAufgabeRakete>("CQKmmndAufgabeRakete");
    RegistriereKlasse<CQKmmndAufgabeGehZumZiel>("CQKmmndAufgabeGehZumZiel");
    RegistriereKlasse<CQKmmndAufgabeGehZumHandler>("CQKmmndAufgabeGehZumHandler");
    RegistriereKlasse<CQKmmndAufgabeHandelMit>("CQKmmndAufgabeHandelMit");
    RegistriereKlasse<CQKmmndBefehl>("CQKmmndBefehl");
    RegistriereKlasse<CQwKmmnds>("CQwKmmnds");
    RegistriereKlasse<CQaKmmnd>("CQaKmmnd");
    RegistriereKlasse<CQaKmmnds>("CQaKmmnds");
    RegistriereKlasse<CQwKmmnd>("CQwKmmnd");
    RegistriereKlasse<CQTamerixFeld>("CQTamerixFeld");
    RegistriereKlasse<CQTamerixSpielFeld>("CQTamerixSpielFeld");
    RegistriereKlasse<CQTamerixArea>("CQTamerixArea");
    RegistriereKlasse<CQUbsFenster>("CQUbsFenster");
    RegistriereKlasse<CQAuswahl>("CQAuswahl");
    RegistriereKlasse<CQTxGeoSpr>("CQTxGeoSpr");
    RegistriereKlasse<CQTxPkListe>("CQTxPkListe");
    RegistriereKlasse<CQTxPkDepot>("CQTxPkDepot");
    RegistriereKlasse<CQTxGeoSys>("CQTxGeoSys");
    RegistriereKlasse<CQTamerixObj>("CQTamerixObj");
    RegistriereKlasse<CQTamerixAreaObj>("CQTamerixAreaObj");
    // Craft, projectile and task commands.
    RegistriereKlasse<CQKmmndOriMbl>("CQKmmndOriMbl");
    RegistriereKlasse<CQKmmndPosVekOriMbl>("CQKmmndPosVekOriMbl");
    RegistriereKlasse<CQKmmndStoppTreibWerkMbl>("CQKmmndStoppTreibWerkMbl");
    RegistriereKlasse<CQKmmndFeuerMbl>("CQKmmndFeuerMbl");
    RegistriereKlasse<CQKmmndGravEnergieMbl>("CQKmmndGravEnergieMbl");
    RegistriereKlasse<CQKmmndKollisionMbl>("CQKmmndKollisionMbl");
    RegistriereKlasse<CQKmmndImplosionMbl>("CQKmmndImplosionMbl");
    RegistriereKlasse<CQKmmndExplosionMbl>("CQKmmndExplosionMbl");
    RegistriereKlasse<CQKmmndZuSchrottMbl>("CQKmmndZuSchrottMbl");
    RegistriereKlasse<CQKmmndFusionZuSchrottMbl>("CQKmmndFusionZuSchrottMbl");
    RegistriereKlasse<CQKmmndZerstorungMbl>("CQKmmndZerstorungMbl");
    RegistriereKlasse<CQKmmndZustandMbl>("CQKmmndZustandMbl");
    RegistriereKlasse<CQKmmndZustandNeuMbl>("CQKmmndZustandNeuMbl");
    RegistriereKlasse<CQKmmndExodusMbl>("CQKmmndExodusMbl");
    RegistriereKlasse<CQKmmndExodusKug>("CQKmmndExodusKug");
    RegistriereKlasse<CQKmmndAddKKugel>("CQKmmndAddKKugel");
    RegistriereKlasse<CQKmmndAufgabeMachJagdAuf>("CQKmmndAufgabeMachJagdAuf");
}
