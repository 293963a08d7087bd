/*
 * Checks the class factory, which turns a class name into a new object, against name lists kept by
 * hand. The fixture registers the classes before each test; the tests then compare what
 * GibRegistrierteKlassen reports with the table of names, the set excluded from registration and
 * the set of registered names, and build objects through ErzeugeObjekt. The registry is reached
 * through free functions without a handle, so tests in one process share it. A new persistent
 * class has to be entered both in the table and in the registered set, and the literal 253 has to
 * be raised with it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/CQKlassenFabrik.h"
#include "base/CQObjekt.h"

namespace {

// Every class a save may name, by the subsystem that owns it.
const std::map<int, std::vector<std::string>> kAlleKlassen = {
    {1, {
         "CQString", "CQMapStringToString", "CQPkt", "CQPunkt", "CQPkListe", "CQOrdnerOptionen", "CQOrdner",
         "CQOrdnerListe", "CQSatz", "CQSatzListe", "CQAuszug"}},
    {2, {
         "CQSpriteVrw", "CQSprite"}},
    {3, {
         "CQZeit", "CQSpieler"}},
    {4, {
         "CQSpielPhysik", "CQMobGeo", "CQMobPkL", "CQMobile", "CQLandung", "CQKoppl", "CQMark", "CQMarks",
         "CQMobGravImp", "CQNaheObjekte", "CQKoppelung", "CQGrvFlugbahn", "CQFlgbahn", "CQPeilMessung",
         "CQPeilMess", "CQReiseDiag", "CQSprung", "CQGravFeld", "CQGravDrk", "CQGravHli"}},
    {5, {
         "CQAreaKug", "CQAreaKugEigen", "CQAreaGrv", "CQAreaGrvEigen", "CQAreaGrvDfiLeser", "CQAreaGrvMtrie",
         "CQAreaGrvForm", "CQAreaBoj", "CQXploCo", "CQAnimCoKugExplo", "CQAnimCoKugExploFI",
         "CQAnimCoKugExploFE", "CQAnimCoKugTrfrMbl", "CQAnimCoKugTrfrGrv", "CQAnimCo"}},
    {6, {
         "CQElem", "CQElemente", "CQSilo", "CQAreaMbl", "CQAreaMblEigen", "CQZustand", "CQAreaMblHulle",
         "CQAreaMblTank", "CQAreaMblAkku", "CQAreaMblKraftWerk", "CQAreaMblTreibWerk", "CQWaffeKK",
         "CQAreaMblWaffen"}},
    {7, {
         "CQAreaMobDfiLeser", "CQDefAreaGrv", "CQDefAreaMbl", "CQAreaMblAbteilungen"}},
    {8, {
         "CQTxPkListe", "CQTxPkDepot", "CQKmmnd", "CQKmmnds", "CQKmmndPause", "CQKmmndMarken",
         "CQKmmndVaria", "CQKmmndZentrumAktiv", "CQKmmndBefehl", "CQKmmndKugelEinschlagMbl",
         "CQKmmndKugelEinschlagGrv", "CQKmmndStossEnergie", "CQKmmndStossExplosion", "CQKmmndExplosionXb",
         "CQKmmndExplosionXa", "CQKmmndAddKKugel", "CQKmmndExodusKug", "CQKmmndAddAreaGrv",
         "CQKmmndNeueDatenGrv", "CQKmmndNeueForm1Grv", "CQKmmndNeueForm2Grv", "CQKmmndPosVekOriGrv",
         "CQKmmndZerstorungGrv", "CQKmmndKometenSchweif", "CQKmmndFusionGrv", "CQKmmndImplosionGrv",
         "CQKmmndExplosionGrv", "CQKmmndExodusGrv", "CQKmmndZustandGrv", "CQKmmndZustandNeuGrv",
         "CQKmmndGravEnergieGrv", "CQKmmndKollisionGrv", "CQKmmndTemperaturGrv", "CQKmmndSetTypusGrv",
         "CQKmmndCheckRelativGrv", "CQKmmndRegenGrv", "CQKmmndInRocheGrenzeGrv", "CQKmmndKometenSchweifGrv",
         "CQKmmndAddAreaMbl", "CQKmmndOriMbl", "CQKmmndPosVekMbl", "CQKmmndPosVekOriMbl",
         "CQKmmndStartTreibWerkMbl", "CQKmmndStoppTreibWerkMbl", "CQKmmndAufgabeRakete",
         "CQKmmndAufgabeGehZumZiel", "CQKmmndAufgabeGehZumHandler", "CQKmmndAufgabeHandelMit",
         "CQKmmndAufgabeMachJagdAuf", "CQKmmndFeuerMbl", "CQKmmndGravEnergieMbl", "CQKmmndImplosionMbl",
         "CQKmmndExplosionMbl", "CQKmmndKollisionMbl", "CQKmmndZuSchrottMbl", "CQKmmndFusionZuSchrottMbl",
         "CQKmmndZerstorungMbl", "CQKmmndZustandMbl", "CQKmmndZustandNeuMbl", "CQKmmndExodusMbl", "CQwKmmnd",
         "CQwKmmnds", "CQaKmmnd", "CQaKmmnds", "CQKmmndSpielPause", "CQKmmndSpielEnde", "CQKmmndSpielTon",
         "CQKmmndZeigSpielTon", "CQTamerixFeld", "CQTamerixSpielFeld", "CQTamerixArea", "CQUbsFenster",
         "CQTamerixObj", "CQTamerixAreaObj", "CQTxGeoSpr", "CQTxGeoSys", "CQAuswahl"}},
    {9, {
         "CQLeitLinie", "CQAfgb", "CQAfgb_AkkuUnfall", "CQAfgb_Befehl", "CQAfgb_BremsAuf",
         "CQAfgb_DialogStarten", "CQAfgb_Dreh", "CQAfgb_MarkObjekt", "CQAfgb_Bonus", "CQAfgb_Malus",
         "CQAfgb_LeitLinie", "CQAfgb_SpielNote", "CQAfgb_SpielNoten", "CQAfgb_SpielNotenAdd",
         "CQAfgb_SpielNotenWieder", "CQAfgb_SpielNotenWiederAdd", "CQAfgb_SpielNotenAktivierung",
         "CQAfgb_MachKrach", "CQAfgb_Explosion", "CQAfgb_ObjekteStoppenAuf", "CQAfgb_ObjekteTeleport",
         "CQAfgb_Exodus", "CQAfgb_Exodusion", "CQAfgb_AnweisungAnMbl_PosVekRi",
         "CQAfgb_AnweisungAnMbl_Setz_Ton", "CQAfgb_AnweisungAnMbl_Setz_Info", "CQAfgb_Feuer",
         "CQAfgb_GehInUmlaufBahn", "CQAfgb_KtrlUmlaufBahn", "CQAfgb_GehZumZiel", "CQAfgb_AusweichManover",
         "CQAfgb_RaketeAngriffAuf", "CQAfgb_JagerAngriffMitRaketeAuf", "CQAfgb_JagerAngriffMitKanonenAuf",
         "CQAfgb_GehZu", "CQAfgb_GehZuWenn", "CQAfgb_HulleUnfall", "CQAfgb_KraftWerk",
         "CQAfgb_KraftWerkTankUnfall", "CQAfgb_KraftWerkUnfall", "CQAfgb_LevelFertig", "CQAfgb_Marke",
         "CQAfgb_SolangeBis_B", "CQAfgb_SolangeBis_E", "CQAfgb_TestAuf", "CQAfgb_TreibWerk",
         "CQAfgb_TreibWerkTankUnfall", "CQAfgb_TreibWerkUnfall", "CQAfgb_Umkreisung", "CQAfgb_VonVorne",
         "CQAfgb_WaffenUnfall", "CQAfgb_Warten", "CQAfgb_WartenAufAkkuHalb", "CQAfgb_WartenAufAkkuVoll",
         "CQAfgb_WartenAufAusserhalb", "CQAfgb_WartenAufBefehl", "CQAfgb_WartenAufHandelMit",
         "CQAfgb_WartenAufInnerhalb", "CQAfgb_WartenAufImA1Radar", "CQAfgb_WartenAufFeind",
         "CQAfgb_WartenAufKeineMunitionMehr", "CQAfgb_WartenAufObjektZahl",
         "CQAfgb_WartenAufKeineObjekteInnerhalb", "CQAfgb_WartenAufKKugTreffer", "CQAfgb_WartenAufKollision",
         "CQAfgb_WartenAufKraftWerkTankHalb", "CQAfgb_WartenAufKraftWerkTankVoll",
         "CQAfgb_WartenAufMachAktiv", "CQAfgb_WartenAufInfo2", "CQAfgb_WartenAufMarkierung",
         "CQAfgb_WartenAufMblZumBetanken", "CQAfgb_WartenAufObjekteInnerhalb",
         "CQAfgb_WartenAufObjekteAusserhalb", "CQAfgb_WartenAufTastenKlick",
         "CQAfgb_WartenAufTreibWerkTankHalb", "CQAfgb_WartenAufTreibWerkTankVoll", "CQAfgb_Wiederhole_B",
         "CQAfgb_Wiederhole_E", "CQAfgb_Zerstorung", "CQAfgb_ZielKreis", "CQAfgb_ZielKreis_In_Info2",
         "CQAfgb_ZielKreisFertig", "CQAufgaben"}},
    {10, {
         "CQLevelDialog", "CQLevelDialogs", "CQLvlFtg", "CQLevelFertig", "CQLevelSpiel"}},
    {11, {
         "CQInfo", "CQDialog", "CQDialogFenster", "CQDialogHinweis", "CQDialogSchalter", "CQDialogFrage",
         "CQDialogLernen", "CQDialogOk", "CQDialogWenn", "CQDialogVerw"}},
    {12, {
         "CQKrach", "CQKrachVrw", "CQMusik", "CQTxKrach", "CQTxMusik"}},
    {13, {
         "CQEgbMachAreaMobil", "CQEgbMachAreaGravi", "CQEgbGravFeld", "CQEingaben", "CQEgbEstObjDtn",
         "CQEgbKrrObjDtn"}},
};

// Named in the table but not persistent: never registered.
const std::set<std::string> kNichtPersistent = {"CQSpriteVrw", "CQSprite", "CQAreaGrvDfiLeser", "CQAreaMobDfiLeser"};

// Every class the subsystems register.
const std::set<std::string> kBisherRegistriert = {
    "CQString", "CQMapStringToString", "CQPkt", "CQPunkt", "CQPkListe", "CQOrdnerOptionen", "CQOrdner",
    "CQOrdnerListe", "CQSatz", "CQSatzListe", "CQAuszug", "CQZeit", "CQSpieler",
    "CQKmmnd", "CQKmmnds", "CQwKmmnds", "CQaKmmnd", "CQaKmmnds", "CQwKmmnd", "CQInfo",
    "CQKmmndAddAreaMbl", "CQKmmndStartTreibWerkMbl", "CQKmmndAufgabeRakete", "CQKmmndAufgabeGehZumZiel",
    "CQKmmndAufgabeGehZumHandler", "CQKmmndAufgabeHandelMit", "CQKmmndBefehl",
    "CQKmmndPosVekMbl",
    "CQKmmndSpielPause",
    "CQKmmndSpielEnde",
    "CQKmmndAddAreaGrv", "CQKmmndNeueDatenGrv", "CQKmmndNeueForm1Grv", "CQKmmndNeueForm2Grv",
    "CQKmmndPosVekOriGrv", "CQKmmndZerstorungGrv", "CQKmmndKometenSchweif", "CQKmmndFusionGrv",
    "CQKmmndImplosionGrv", "CQKmmndExplosionGrv", "CQKmmndExodusGrv", "CQKmmndZustandGrv",
    "CQKmmndZustandNeuGrv", "CQKmmndGravEnergieGrv", "CQKmmndKollisionGrv", "CQKmmndTemperaturGrv",
    "CQKmmndSetTypusGrv", "CQKmmndCheckRelativGrv", "CQKmmndRegenGrv", "CQKmmndInRocheGrenzeGrv",
    "CQKmmndKometenSchweifGrv", "CQKmmndPause", "CQKmmndMarken", "CQKmmndVaria", "CQKmmndZentrumAktiv",
    "CQKmmndKugelEinschlagMbl", "CQKmmndKugelEinschlagGrv", "CQKmmndStossEnergie", "CQKmmndStossExplosion",
    "CQKmmndExplosionXa", "CQKmmndExplosionXb", "CQKmmndSpielTon", "CQKmmndZeigSpielTon",
    "CQTamerixObj", "CQTamerixAreaObj", "CQAreaMbl", "CQAreaGrv", "CQAreaGrvEigen", "CQAreaGrvForm",
    "CQAreaGrvMtrie", "CQAreaKug", "CQAreaKugEigen", "CQAreaBoj",
    "CQTamerixFeld", "CQTamerixSpielFeld", "CQTamerixArea", "CQUbsFenster", "CQLvlFtg", "CQLevelFertig", "CQElemente",
    "CQElem", "CQZustand", "CQAreaMblHulle", "CQSilo",
    "CQAreaMblEigen", "CQAreaMblKraftWerk", "CQAreaMblTreibWerk", "CQAreaMblWaffen", "CQWaffeKK", "CQAreaMblAbteilungen",
    "CQDefAreaGrv", "CQDefAreaMbl",
    "CQReiseDiag", "CQSprung", "CQGravFeld", "CQGravDrk", "CQGravHli",
    "CQAreaMblTank", "CQAreaMblAkku",
    "CQXploCo", "CQAnimCoKugExplo", "CQAnimCoKugExploFI", "CQAnimCoKugExploFE", "CQAnimCoKugTrfrMbl",
    "CQAnimCoKugTrfrGrv", "CQAnimCo", "CQEingaben", "CQAuswahl", "CQTxGeoSpr",
    "CQEgbKrrObjDtn", "CQEgbEstObjDtn", "CQEgbGravFeld",
    "CQEgbMachAreaMobil", "CQEgbMachAreaGravi",
    "CQTxPkListe", "CQTxPkDepot", "CQTxGeoSys",
    "CQSpielPhysik", "CQMark", "CQMarks",
    "CQMobGravImp", "CQNaheObjekte", "CQKoppl", "CQKoppelung",
    "CQAufgaben", "CQAfgb", "CQAfgb_TestAuf", "CQAfgb_SolangeBis_B", "CQAfgb_SolangeBis_E", "CQAfgb_VonVorne",
    "CQAfgb_Marke", "CQAfgb_GehZu", "CQAfgb_Wiederhole_B", "CQAfgb_Wiederhole_E", "CQAfgb_Warten",
    "CQAfgb_WartenAufFeind", "CQAfgb_JagerAngriffMitKanonenAuf", "CQLeitLinie", "CQAfgb_GehZuWenn",
    "CQAfgb_LevelFertig", "CQAfgb_Exodus", "CQAfgb_Exodusion", "CQAfgb_Zerstorung", "CQAfgb_Umkreisung",
    "CQAfgb_DialogStarten", "CQAfgb_Befehl",
    "CQAfgb_ZielKreis", "CQAfgb_ZielKreisFertig", "CQAfgb_WartenAufKollision", "CQAfgb_WartenAufInnerhalb",
    "CQAfgb_WartenAufImA1Radar", "CQAfgb_WartenAufAusserhalb", "CQAfgb_WartenAufObjekteInnerhalb",
    "CQAfgb_WartenAufKeineObjekteInnerhalb", "CQAfgb_WartenAufObjekteAusserhalb", "CQAfgb_WartenAufKKugTreffer",
    "CQAfgb_WartenAufObjektZahl",
    "CQAfgb_ZielKreis_In_Info2", "CQAfgb_MachKrach", "CQAfgb_Explosion", "CQAfgb_AnweisungAnMbl_PosVekRi",
    "CQAfgb_AnweisungAnMbl_Setz_Ton", "CQAfgb_AnweisungAnMbl_Setz_Info", "CQAfgb_ObjekteStoppenAuf",
    "CQAfgb_ObjekteTeleport", "CQAfgb_MarkObjekt", "CQAfgb_Bonus", "CQAfgb_Malus",
    "CQMobGeo", "CQMobPkL", "CQMobile", "CQLandung",
    "CQLevelDialog", "CQLevelDialogs", "CQDialogVerw", "CQDialog", "CQDialogFenster", "CQDialogWenn", "CQDialogHinweis",
    "CQDialogFrage", "CQDialogSchalter", "CQDialogLernen", "CQDialogOk",
    "CQGrvFlugbahn", "CQPeilMessung", "CQPeilMess",
    "CQAfgb_SpielNote", "CQAfgb_SpielNoten", "CQAfgb_SpielNotenAdd", "CQAfgb_SpielNotenWieder",
    "CQAfgb_SpielNotenWiederAdd", "CQAfgb_SpielNotenAktivierung",
    "CQLevelSpiel",
    "CQKrach", "CQKrachVrw", "CQTxKrach", "CQTxMusik", "CQMusik",
    "CQKmmndOriMbl", "CQKmmndPosVekOriMbl", "CQKmmndStoppTreibWerkMbl", "CQKmmndFeuerMbl",
    "CQKmmndGravEnergieMbl", "CQKmmndKollisionMbl", "CQKmmndImplosionMbl", "CQKmmndExplosionMbl",
    "CQKmmndZuSchrottMbl", "CQKmmndFusionZuSchrottMbl", "CQKmmndZerstorungMbl", "CQKmmndZustandMbl",
    "CQKmmndZustandNeuMbl", "CQKmmndExodusMbl", "CQKmmndExodusKug", "CQKmmndAddKKugel",
    "CQKmmndAufgabeMachJagdAuf",
    "CQAfgb_TreibWerk", "CQAfgb_Dreh", "CQAfgb_GehZumZiel", "CQAfgb_AusweichManover",
    "CQAfgb_RaketeAngriffAuf", "CQAfgb_WartenAufHandelMit",
    "CQAfgb_WartenAufAkkuVoll", "CQAfgb_WartenAufAkkuHalb", "CQAfgb_WartenAufTreibWerkTankVoll",
    "CQAfgb_WartenAufTreibWerkTankHalb", "CQAfgb_WartenAufKraftWerkTankVoll",
    "CQAfgb_WartenAufKraftWerkTankHalb", "CQAfgb_WartenAufKeineMunitionMehr", "CQAfgb_TreibWerkUnfall",
    "CQAfgb_TreibWerkTankUnfall", "CQAfgb_KraftWerkUnfall", "CQAfgb_KraftWerkTankUnfall", "CQAfgb_AkkuUnfall",
    "CQAfgb_WaffenUnfall", "CQAfgb_HulleUnfall", "CQAfgb_KraftWerk", "CQAfgb_LeitLinie",
    "CQAfgb_WartenAufBefehl", "CQAfgb_WartenAufTastenKlick", "CQAfgb_WartenAufMarkierung",
    "CQAfgb_WartenAufInfo2", "CQAfgb_WartenAufMachAktiv", "CQAfgb_WartenAufMblZumBetanken",
    "CQFlgbahn",
    "CQAfgb_Feuer", "CQAfgb_BremsAuf", "CQAfgb_JagerAngriffMitRaketeAuf",
    "CQAfgb_GehInUmlaufBahn", "CQAfgb_KtrlUmlaufBahn",
};

// The registry behind the free functions is not part of the fixture object, and nothing here
// resets it between tests. The tests add no classes of their own and only read the lists above, so
// they can run alone or in any order.
class KlassenFabrik : public ::testing::Test {
protected:
    // Runs before each test of this fixture, so in a process that runs several of them it is a
    // repeated call and must be harmless; ZweiteRegistrierungAendertNichts checks that. A test run
    // alone depends on it too: with nothing registered, a loop over the registered names would
    // pass without checking a single class.
    void SetUp() override { RegistriereAlleKlassen(); }
};

}  // namespace

// Two counts are needed to pin the table down. A name entered twice by mistake in place of another
// leaves the sum of the group sizes at 253 but gives only 252 distinct names; a name simply left
// out lowers both to 252.
TEST_F(KlassenFabrik, TabelleHat253EindeutigeNamen) {
    std::set<std::string> namen;
    size_t anzahl = 0;
    for (const auto& gruppe : kAlleKlassen) {
        // Adds the plain length of the group's list, so a repeated name counts again here. The
        // first three groups, for example, bring the sum to 11 + 2 + 2 = 15.
        anzahl += gruppe.second.size();
        // The set drops repeats within a group and across groups, so a class listed under two
        // subsystems shows up as a difference between the two counts.
        namen.insert(gruppe.second.begin(), gruppe.second.end());
    }
    // This literal is used again in JederPersistenteNameDerTabelleIstRegistriert; both must change
    // when the table grows or shrinks.
    EXPECT_EQ(anzahl, 253u);
    EXPECT_EQ(namen.size(), 253u);
}

// Compares the registry with the separately written set kBisherRegistriert, so a class that
// appears or disappears is noticed even if the table was not touched. The loop then ties the
// registry to the table, name by name.
TEST_F(KlassenFabrik, RegistriertGenauDieBisherGebautenKlassen) {
    std::vector<std::string> registriert = GibRegistrierteKlassen();
    // Going through a set makes the comparison independent of the order in which classes were
    // registered. It also hides a name reported twice; the size check on the vector in the next
    // test catches that case.
    EXPECT_EQ(std::set<std::string>(registriert.begin(), registriert.end()), kBisherRegistriert);

    // The subsystem numbers do not matter for membership, so the thirteen groups are flattened
    // into one set for the lookups below.
    std::set<std::string> tabelle;
    for (const auto& gruppe : kAlleKlassen) tabelle.insert(gruppe.second.begin(), gruppe.second.end());
    for (const std::string& name : registriert) {
        // Adds the class name to the message of a failure inside this loop pass; without it the
        // report would show only a bare true or false.
        SCOPED_TRACE(name);
        // Fails for a class that is registered but has no entry in the table, which the comparison
        // with kBisherRegistriert alone would accept if the name had been added there.
        EXPECT_TRUE(tabelle.count(name));
        // The excluded names stand in the table as well, so the check above lets them through;
        // this one rejects them.
        EXPECT_FALSE(kNichtPersistent.count(name));
    }
}

// Every persistent name of the table creates its object: a save may name
// any of them.
TEST_F(KlassenFabrik, JederPersistenteNameDerTabelleIstRegistriert) {
    // The expected set is derived from the table minus the exclusions and not from
    // kBisherRegistriert. Together with the previous test this forces the two hand-kept lists to
    // agree: a name added to only one of them makes one of the two tests fail.
    std::set<std::string> erwartet;
    for (const auto& gruppe : kAlleKlassen)
        for (const std::string& name : gruppe.second)
            if (!kNichtPersistent.count(name)) erwartet.insert(name);
    const std::vector<std::string> registriert = GibRegistrierteKlassen();
    // Set equality works in both directions: it fails for a persistent name that was not
    // registered and for a registered name that the table does not hold.
    EXPECT_EQ(std::set<std::string>(registriert.begin(), registriert.end()), erwartet);
    // With the four excluded names this is 253 - 4 = 249. The size is that of the vector, so a
    // class reported twice gives 250 and fails although the set comparison above still holds. The
    // subtraction is right only while each excluded name is also in the table.
    EXPECT_EQ(registriert.size(), 253u - kNichtPersistent.size());
}

// Closes the circle between name and class: the name used to create an object must be the name the
// object reports. Saving and loading depend on it, since a record written under one name has to
// come back as the same class.
TEST_F(KlassenFabrik, ErzeugtObjektMitSeinemKlassenNamen) {
    for (const std::string& name : GibRegistrierteKlassen()) {
        SCOPED_TRACE(name);
        // The smart pointer takes over the new object, so each one is deleted at the end of its
        // pass, before the next class is created. The deletion goes through a CQObjekt pointer,
        // which makes this a run through construction and destruction of each registered class.
        std::unique_ptr<CQObjekt> o(ErzeugeObjekt(name));
        // ASSERT leaves the whole test at the first null result, because the next line
        // dereferences the pointer; the names after it are then not tried.
        ASSERT_NE(o, nullptr);
        // Catches a class registered under a neighbour's name, or one that inherits GibKlassenName
        // without overriding it and so reports its base class.
        EXPECT_EQ(o->GibKlassenName(), name);
    }
}

// The lookup neither trims nor folds case, and it answers an unknown name with null instead of
// ending the program. Code that creates objects from names in a file therefore has to check the
// result.
TEST_F(KlassenFabrik, NamenGeltenNurExakt) {
    // The cases are wrong case, a space behind, a space in front, an empty name, the common base
    // class, and a name that stands in the table but is excluded from registration.
    for (const char* name : {"cqstring", "CQString ", " CQString", "", "CQObjekt", "CQSpriteVrw"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ErzeugeObjekt(name), nullptr);
    }
}

// Guards the repeated calls that the fixture's SetUp makes when several tests run in one process.
TEST_F(KlassenFabrik, ZweiteRegistrierungAendertNichts) {
    // SetUp has already registered the classes, so this is the full count and the call below is at
    // least the second one.
    size_t vorher = GibRegistrierteKlassen().size();
    RegistriereAlleKlassen();
    // The count is taken from the vector, so names appended again would show: 249 would become
    // 498.
    EXPECT_EQ(GibRegistrierteKlassen().size(), vorher);
}
