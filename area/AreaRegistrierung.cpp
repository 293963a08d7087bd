/*
 * Links class names given as text to C++ types, one RegistriereKlasse call per class, using the
 * template from base/CQKlassenFabrik.h. Each string repeats the spelling of its template argument
 * exactly. Classes such as CQKmmnd and CQAuswahl put the same text into KlassenName when they are
 * constructed, so name and type stay in step. The list has no conditions and keeps no state of its
 * own; a call of the function runs it from top to bottom.
 */
#include "area/CQAuswahl.h"
#include "area/CQKmmnd.h"
#include "area/CQKmmndAufgabe.h"
#include "area/CQKmmndBefehl.h"
#include "area/CQKmmndGrv.h"
#include "area/CQKmmndMbl.h"
#include "area/CQKmmndSpiel.h"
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

// A new class needs its header included above and a line here. The compiler checks the template
// argument but not the string, so a misspelt name still builds and registers the class under the
// wrong text.
void RegistriereAreaKlassen() {
    // The base command is registered as a class of its own, not just used as a parent. Its
    // constructor sets KlassenName to this text, the code stays 1000 and the due frame 0, and both
    // of its run methods do nothing.
    RegistriereKlasse<CQKmmnd>("CQKmmnd");
    RegistriereKlasse<CQKmmnds>("CQKmmnds");
    RegistriereKlasse<CQKmmndAddAreaMbl>("CQKmmndAddAreaMbl");
    RegistriereKlasse<CQKmmndStartTreibWerkMbl>("CQKmmndStartTreibWerkMbl");
    RegistriereKlasse<CQKmmndPosVekMbl>("CQKmmndPosVekMbl");
    // These four task commands and CQKmmndAufgabeMachJagdAuf at the end of the list are
    // implemented together in CQKmmndAufgabe.cpp, so no include carries their individual names.
    RegistriereKlasse<CQKmmndAufgabeRakete>("CQKmmndAufgabeRakete");
    RegistriereKlasse<CQKmmndAufgabeGehZumZiel>("CQKmmndAufgabeGehZumZiel");
    RegistriereKlasse<CQKmmndAufgabeGehZumHandler>("CQKmmndAufgabeGehZumHandler");
    RegistriereKlasse<CQKmmndAufgabeHandelMit>("CQKmmndAufgabeHandelMit");
    RegistriereKlasse<CQKmmndBefehl>("CQKmmndBefehl");
    RegistriereKlasse<CQKmmndAddAreaGrv>("CQKmmndAddAreaGrv");
    RegistriereKlasse<CQKmmndNeueDatenGrv>("CQKmmndNeueDatenGrv");
    RegistriereKlasse<CQKmmndNeueForm1Grv>("CQKmmndNeueForm1Grv");
    RegistriereKlasse<CQKmmndNeueForm2Grv>("CQKmmndNeueForm2Grv");
    RegistriereKlasse<CQKmmndPosVekOriGrv>("CQKmmndPosVekOriGrv");
    RegistriereKlasse<CQKmmndZerstorungGrv>("CQKmmndZerstorungGrv");
    // CQKmmndKometenSchweif and, further down, CQKmmndKometenSchweifGrv are separate types whose
    // names differ only in the ending. Without the full ending in the string both would be
    // registered under one name.
    RegistriereKlasse<CQKmmndKometenSchweif>("CQKmmndKometenSchweif");
    RegistriereKlasse<CQKmmndFusionGrv>("CQKmmndFusionGrv");
    RegistriereKlasse<CQKmmndImplosionGrv>("CQKmmndImplosionGrv");
    RegistriereKlasse<CQKmmndExplosionGrv>("CQKmmndExplosionGrv");
    RegistriereKlasse<CQKmmndExodusGrv>("CQKmmndExodusGrv");
    RegistriereKlasse<CQKmmndZustandGrv>("CQKmmndZustandGrv");
    RegistriereKlasse<CQKmmndZustandNeuGrv>("CQKmmndZustandNeuGrv");
    RegistriereKlasse<CQKmmndGravEnergieGrv>("CQKmmndGravEnergieGrv");
    RegistriereKlasse<CQKmmndKollisionGrv>("CQKmmndKollisionGrv");
    RegistriereKlasse<CQKmmndTemperaturGrv>("CQKmmndTemperaturGrv");
    RegistriereKlasse<CQKmmndSetTypusGrv>("CQKmmndSetTypusGrv");
    RegistriereKlasse<CQKmmndCheckRelativGrv>("CQKmmndCheckRelativGrv");
    RegistriereKlasse<CQKmmndRegenGrv>("CQKmmndRegenGrv");
    RegistriereKlasse<CQKmmndInRocheGrenzeGrv>("CQKmmndInRocheGrenzeGrv");
    RegistriereKlasse<CQKmmndKometenSchweifGrv>("CQKmmndKometenSchweifGrv");
    RegistriereKlasse<CQKmmndPause>("CQKmmndPause");
    RegistriereKlasse<CQKmmndMarken>("CQKmmndMarken");
    RegistriereKlasse<CQKmmndVaria>("CQKmmndVaria");
    RegistriereKlasse<CQKmmndZentrumAktiv>("CQKmmndZentrumAktiv");
    RegistriereKlasse<CQKmmndKugelEinschlagMbl>("CQKmmndKugelEinschlagMbl");
    RegistriereKlasse<CQKmmndKugelEinschlagGrv>("CQKmmndKugelEinschlagGrv");
    RegistriereKlasse<CQKmmndStossEnergie>("CQKmmndStossEnergie");
    RegistriereKlasse<CQKmmndStossExplosion>("CQKmmndStossExplosion");
    RegistriereKlasse<CQKmmndExplosionXa>("CQKmmndExplosionXa");
    RegistriereKlasse<CQKmmndExplosionXb>("CQKmmndExplosionXb");
    // CQwKmmnd, CQaKmmnd and CQKmmnd differ by a single letter, and so do their forms with a final
    // s. When a line is copied, type and string have to change together.
    RegistriereKlasse<CQwKmmnds>("CQwKmmnds");
    RegistriereKlasse<CQaKmmnd>("CQaKmmnd");
    RegistriereKlasse<CQaKmmnds>("CQaKmmnds");
    RegistriereKlasse<CQwKmmnd>("CQwKmmnd");
    RegistriereKlasse<CQTamerixFeld>("CQTamerixFeld");
    RegistriereKlasse<CQTamerixSpielFeld>("CQTamerixSpielFeld");
    RegistriereKlasse<CQTamerixArea>("CQTamerixArea");
    RegistriereKlasse<CQUbsFenster>("CQUbsFenster");
    // Can be built without arguments because the owner defaults to null. Such an object needs
    // SetzBesitzer before its tools can reach an area or a world.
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
