/*
 * Enters the task classes, and the guide line object from the same folder, in the class factory,
 * each under a text equal to its type name. The work is one flat run of calls without conditions,
 * results or state kept here, so a single call of the function enters the whole set. A class added
 * to the list also needs its header among these includes.
 */
#include "base/CQKlassenFabrik.h"
#include "tasks/CQAfgb.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Unfall.h"
#include "tasks/CQAfgb_Anweisung.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_LeitLinie.h"
#include "tasks/CQAfgb_Noten.h"
#include "tasks/CQAfgb_Spieler.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_Tanken.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAfgb_WartenAuf.h"
#include "tasks/CQAfgb_WartenAufStand.h"
#include "tasks/CQAfgb_ZielKreis.h"
#include "tasks/CQAufgaben.h"
#include "tasks/CQLeitLinie.h"

// Type and text are two separate arguments. The compiler checks the type but not the text, so a
// misspelt or swapped text still compiles; when a class is renamed, change both in the same step.
void RegistriereTasksKlassen() {
    RegistriereKlasse<CQAufgaben>("CQAufgaben");
    RegistriereKlasse<CQAfgb>("CQAfgb");
    RegistriereKlasse<CQAfgb_TestAuf>("CQAfgb_TestAuf");
    // The _B and _E forms are two classes with an entry each, here and for CQAfgb_Wiederhole
    // below; the entry of one does not cover the other.
    RegistriereKlasse<CQAfgb_SolangeBis_B>("CQAfgb_SolangeBis_B");
    RegistriereKlasse<CQAfgb_SolangeBis_E>("CQAfgb_SolangeBis_E");
    RegistriereKlasse<CQAfgb_VonVorne>("CQAfgb_VonVorne");
    RegistriereKlasse<CQAfgb_Marke>("CQAfgb_Marke");
    RegistriereKlasse<CQAfgb_GehZu>("CQAfgb_GehZu");
    RegistriereKlasse<CQAfgb_Wiederhole_B>("CQAfgb_Wiederhole_B");
    RegistriereKlasse<CQAfgb_Wiederhole_E>("CQAfgb_Wiederhole_E");
    RegistriereKlasse<CQAfgb_Warten>("CQAfgb_Warten");
    RegistriereKlasse<CQAfgb_WartenAufFeind>("CQAfgb_WartenAufFeind");
    // The class with MitRakete in place of MitKanonen is entered at the very end of the function,
    // not beside this one.
    RegistriereKlasse<CQAfgb_JagerAngriffMitKanonenAuf>("CQAfgb_JagerAngriffMitKanonenAuf");
    // Derives from CQObjekt through MitFeldern, so the list is not limited to CQAfgb_ names. Its
    // constructor sets KlassenName to this same text, which makes a third place to change on a
    // rename. CQAfgb_LeitLinie further down is a different class.
    RegistriereKlasse<CQLeitLinie>("CQLeitLinie");

    // Condition tasks.
    RegistriereKlasse<CQAfgb_GehZuWenn>("CQAfgb_GehZuWenn");

    // Control and level tasks.
    RegistriereKlasse<CQAfgb_LevelFertig>("CQAfgb_LevelFertig");
    RegistriereKlasse<CQAfgb_Exodus>("CQAfgb_Exodus");
    RegistriereKlasse<CQAfgb_Exodusion>("CQAfgb_Exodusion");
    // Spelt without the umlaut in both type and text, like CQAfgb_AusweichManover and
    // CQAfgb_HulleUnfall below. Correcting the spelling in the text alone would part it from the
    // class name.
    RegistriereKlasse<CQAfgb_Zerstorung>("CQAfgb_Zerstorung");
    RegistriereKlasse<CQAfgb_Umkreisung>("CQAfgb_Umkreisung");
    RegistriereKlasse<CQAfgb_DialogStarten>("CQAfgb_DialogStarten");
    RegistriereKlasse<CQAfgb_Befehl>("CQAfgb_Befehl");

    // Target circles and the waits on positions and objects.
    RegistriereKlasse<CQAfgb_ZielKreis>("CQAfgb_ZielKreis");
    // CQAfgb_ZielKreis is the beginning of this name and of CQAfgb_ZielKreis_In_Info2 as well, so
    // the whole text is needed to tell the three apart.
    RegistriereKlasse<CQAfgb_ZielKreisFertig>("CQAfgb_ZielKreisFertig");
    RegistriereKlasse<CQAfgb_WartenAufKollision>("CQAfgb_WartenAufKollision");
    RegistriereKlasse<CQAfgb_WartenAufInnerhalb>("CQAfgb_WartenAufInnerhalb");
    RegistriereKlasse<CQAfgb_WartenAufImA1Radar>("CQAfgb_WartenAufImA1Radar");
    RegistriereKlasse<CQAfgb_WartenAufAusserhalb>("CQAfgb_WartenAufAusserhalb");
    RegistriereKlasse<CQAfgb_WartenAufObjekteInnerhalb>("CQAfgb_WartenAufObjekteInnerhalb");
    // Differs from the entry before it by the word Keine, in the type and in the text. A copied
    // line needs the change in both places.
    RegistriereKlasse<CQAfgb_WartenAufKeineObjekteInnerhalb>("CQAfgb_WartenAufKeineObjekteInnerhalb");
    RegistriereKlasse<CQAfgb_WartenAufObjekteAusserhalb>("CQAfgb_WartenAufObjekteAusserhalb");
    RegistriereKlasse<CQAfgb_WartenAufKKugTreffer>("CQAfgb_WartenAufKKugTreffer");
    RegistriereKlasse<CQAfgb_WartenAufObjektZahl>("CQAfgb_WartenAufObjektZahl");
    // Note tasks.
    RegistriereKlasse<CQAfgb_SpielNote>("CQAfgb_SpielNote");
    // The note names build on one another: SpielNote, SpielNoten, SpielNotenAdd, SpielNotenWieder,
    // SpielNotenWiederAdd. Each is a class of its own, so none can stand in for a longer or
    // shorter one.
    RegistriereKlasse<CQAfgb_SpielNoten>("CQAfgb_SpielNoten");
    RegistriereKlasse<CQAfgb_SpielNotenAdd>("CQAfgb_SpielNotenAdd");
    RegistriereKlasse<CQAfgb_SpielNotenWieder>("CQAfgb_SpielNotenWieder");
    RegistriereKlasse<CQAfgb_SpielNotenWiederAdd>("CQAfgb_SpielNotenWiederAdd");
    RegistriereKlasse<CQAfgb_SpielNotenAktivierung>("CQAfgb_SpielNotenAktivierung");
    // Instruction, effect and score tasks.
    RegistriereKlasse<CQAfgb_ZielKreis_In_Info2>("CQAfgb_ZielKreis_In_Info2");
    RegistriereKlasse<CQAfgb_MachKrach>("CQAfgb_MachKrach");
    RegistriereKlasse<CQAfgb_Explosion>("CQAfgb_Explosion");
    RegistriereKlasse<CQAfgb_AnweisungAnMbl_PosVekRi>("CQAfgb_AnweisungAnMbl_PosVekRi");
    RegistriereKlasse<CQAfgb_AnweisungAnMbl_Setz_Ton>("CQAfgb_AnweisungAnMbl_Setz_Ton");
    RegistriereKlasse<CQAfgb_AnweisungAnMbl_Setz_Info>("CQAfgb_AnweisungAnMbl_Setz_Info");
    RegistriereKlasse<CQAfgb_ObjekteStoppenAuf>("CQAfgb_ObjekteStoppenAuf");
    RegistriereKlasse<CQAfgb_ObjekteTeleport>("CQAfgb_ObjekteTeleport");
    RegistriereKlasse<CQAfgb_MarkObjekt>("CQAfgb_MarkObjekt");
    RegistriereKlasse<CQAfgb_Bonus>("CQAfgb_Bonus");
    RegistriereKlasse<CQAfgb_Malus>("CQAfgb_Malus");
    // The tasks of the area's task commands.
    RegistriereKlasse<CQAfgb_TreibWerk>("CQAfgb_TreibWerk");
    RegistriereKlasse<CQAfgb_Dreh>("CQAfgb_Dreh");
    RegistriereKlasse<CQAfgb_GehZumZiel>("CQAfgb_GehZumZiel");
    RegistriereKlasse<CQAfgb_AusweichManover>("CQAfgb_AusweichManover");
    RegistriereKlasse<CQAfgb_RaketeAngriffAuf>("CQAfgb_RaketeAngriffAuf");
    RegistriereKlasse<CQAfgb_WartenAufHandelMit>("CQAfgb_WartenAufHandelMit");
    // Waits on craft systems.
    RegistriereKlasse<CQAfgb_WartenAufAkkuVoll>("CQAfgb_WartenAufAkkuVoll");
    RegistriereKlasse<CQAfgb_WartenAufAkkuHalb>("CQAfgb_WartenAufAkkuHalb");
    // The tank waits form a square of four entries, TreibWerk or KraftWerk with Voll or Halb. Two
    // of the names differ in a single word, which makes a swapped text easy to overlook.
    RegistriereKlasse<CQAfgb_WartenAufTreibWerkTankVoll>("CQAfgb_WartenAufTreibWerkTankVoll");
    RegistriereKlasse<CQAfgb_WartenAufTreibWerkTankHalb>("CQAfgb_WartenAufTreibWerkTankHalb");
    RegistriereKlasse<CQAfgb_WartenAufKraftWerkTankVoll>("CQAfgb_WartenAufKraftWerkTankVoll");
    RegistriereKlasse<CQAfgb_WartenAufKraftWerkTankHalb>("CQAfgb_WartenAufKraftWerkTankHalb");
    RegistriereKlasse<CQAfgb_WartenAufKeineMunitionMehr>("CQAfgb_WartenAufKeineMunitionMehr");
    // Accidents and the power plant.
    RegistriereKlasse<CQAfgb_TreibWerkUnfall>("CQAfgb_TreibWerkUnfall");
    // The accident of the tank is a separate class from the accident of the TreibWerk itself; the
    // two KraftWerk entries below are split in the same way.
    RegistriereKlasse<CQAfgb_TreibWerkTankUnfall>("CQAfgb_TreibWerkTankUnfall");
    RegistriereKlasse<CQAfgb_KraftWerkUnfall>("CQAfgb_KraftWerkUnfall");
    RegistriereKlasse<CQAfgb_KraftWerkTankUnfall>("CQAfgb_KraftWerkTankUnfall");
    RegistriereKlasse<CQAfgb_AkkuUnfall>("CQAfgb_AkkuUnfall");
    RegistriereKlasse<CQAfgb_WaffenUnfall>("CQAfgb_WaffenUnfall");
    RegistriereKlasse<CQAfgb_HulleUnfall>("CQAfgb_HulleUnfall");
    // This name is also the beginning of CQAfgb_KraftWerkUnfall and CQAfgb_KraftWerkTankUnfall,
    // but it belongs to a class of its own.
    RegistriereKlasse<CQAfgb_KraftWerk>("CQAfgb_KraftWerk");
    RegistriereKlasse<CQAfgb_LeitLinie>("CQAfgb_LeitLinie");
    // Waits on the player.
    RegistriereKlasse<CQAfgb_WartenAufBefehl>("CQAfgb_WartenAufBefehl");
    RegistriereKlasse<CQAfgb_WartenAufTastenKlick>("CQAfgb_WartenAufTastenKlick");
    RegistriereKlasse<CQAfgb_WartenAufMarkierung>("CQAfgb_WartenAufMarkierung");
    RegistriereKlasse<CQAfgb_WartenAufInfo2>("CQAfgb_WartenAufInfo2");
    RegistriereKlasse<CQAfgb_WartenAufMachAktiv>("CQAfgb_WartenAufMachAktiv");
    RegistriereKlasse<CQAfgb_WartenAufMblZumBetanken>("CQAfgb_WartenAufMblZumBetanken");
    // Fights.
    RegistriereKlasse<CQAfgb_Feuer>("CQAfgb_Feuer");
    // Flights.
    RegistriereKlasse<CQAfgb_BremsAuf>("CQAfgb_BremsAuf");
    RegistriereKlasse<CQAfgb_JagerAngriffMitRaketeAuf>("CQAfgb_JagerAngriffMitRaketeAuf");
}
