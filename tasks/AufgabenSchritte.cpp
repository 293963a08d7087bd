/*
 * Runs one step of one task. SteuerSchritt picks the case by the task's kind number, confirms the
 * class with a cast, then calls a local step function or the task's own Ausfuhren with the list's
 * owner. It returns true once number and class fit, whether or not the step achieved anything, and
 * false when the kind is not listed or the class does not fit. The local steps report completion
 * through SchrittFertig; one that returns without it leaves its task open.
 */
#include "tasks/AufgabenSchritte.h"

#include <type_traits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb.h"
#include "tasks/CQAfgb_Anweisung.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_LeitLinie.h"
#include "tasks/CQAfgb_Spieler.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_Tanken.h"
#include "tasks/CQAfgb_Umlauf.h"
#include "tasks/CQAfgb_Unfall.h"
#include "tasks/CQAfgb_WartenAuf.h"
#include "tasks/CQAfgb_WartenAufStand.h"
#include "tasks/CQAfgb_ZielKreis.h"
#include "tasks/CQAfgb_Noten.h"
#include "tasks/CQAufgaben.h"

namespace {

void LevelFertig(CQAfgb_LevelFertig& t, CQMobile& besitzer) {
    CQTamerixArea* area = besitzer.HolArea();
    // An area without completion conditions has nowhere to take the code.
    if (CQLevelFertig* fertig = area ? area->HolLevelFertig() : nullptr) fertig->SetzVorgabe(t.FertigCode);
    // Done with or without an area or conditions, so the task cannot hold up its list where there
    // is nothing to complete.
    t.SchrittFertig();
}

void Exodus(CQAfgb_Exodus& t, CQMobile& besitzer) {
    // Has to come before the lookup, which goes by the id alone and knows nothing of the name.
    AfgbLoeseAuf(&besitzer, t.ObjektName, t.ObjektId);
    CQMobile* objekt = AfgbFinde(&besitzer, t.ObjektId);
    // A missing object leaves the task open, so the step waits until there is one to send off.
    if (!objekt) return;
    // The leave flag counts the exit in the body's own area by class and
    // kind (megagravs not), the player's and the other craft apart.
    objekt->SetzeExodus(true);
    t.SchrittFertig();
}

// Unlike Exodus, this does not wait: a missing object is passed over and the task is done after
// one step.
void Exodusion(CQAfgb_Exodusion& t, CQMobile& besitzer) {
    AfgbLoeseAuf(&besitzer, t.ObjektName, t.ObjektId);
    if (CQMobile* objekt = AfgbFinde(&besitzer, t.ObjektId)) objekt->SetzeExodusion(true);
    t.SchrittFertig();
}

// Waits like Exodus while the object is missing. The registry asked is the one of the object, not
// of the task's owner; only an object without a registry gets the bare flag.
void Zerstorung(CQAfgb_Zerstorung& t, CQMobile& besitzer) {
    AfgbLoeseAuf(&besitzer, t.ObjektName, t.ObjektId);
    CQMobile* objekt = AfgbFinde(&besitzer, t.ObjektId);
    if (!objekt) return;
    if (CQTamerixAreaObj* reg = AfgbRegistry(objekt))
        reg->Zerstoere(objekt);
    else
        objekt->SetzeZerstoert(true);
    t.SchrittFertig();
}

// Byte for byte: case matters; no time limit, no step text.
void WartenAufInfo2(CQAfgb_WartenAufInfo2& t, CQMobile& besitzer) {
    // Runs on each step ahead of the lookup, also while the named object is absent.
    Andocken::Laeuft(t, besitzer);
    const CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    // Looked up by name on each step with no id kept, so the object may appear, or be replaced by
    // another of that name, while the task waits.
    const CQMobile* objekt = reg ? reg->FindeObjekt(t.ObjektName) : nullptr;
    // A missing object counts as not yet matching, even when the wanted text is empty.
    if (objekt && objekt->GibInfo2() == t.SollText) t.SchrittFertig();
}

void Befehl(CQAfgb_Befehl& t, CQMobile& besitzer) {
    CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    // Without a registry or command list the command is dropped, and the task is done all the
    // same.
    if (reg && reg->HolKmmnds()) reg->HolKmmnds()->AddBefehl(0, t.BefehlNr);
    t.SchrittFertig();
}

// The step of a task of class T; waits with a display text leave it as the
// list's step text.
template <class T>
bool KlassenSchritt(CQAufgaben& liste, CQAfgb& aufgabe) {
    // The kind number is only a field, so the cast checks that the object really is a T. On a
    // mismatch nothing has run and false goes back to the caller.
    auto* t = dynamic_cast<T*>(&aufgabe);
    if (!t) return false;
    // The owner is passed on as it is, null included; only the local step functions above are
    // shielded from a null owner by SteuerSchritt.
    t->Ausfuhren(liste.GibBesitzer());
    // Chosen at compile time, because a branch that is dropped is not compiled for that T. With a
    // plain if, each class used here would need both a Kategorie and an InfoText. The text is set
    // after the step, so it shows what the step left in the field, also when that step finished
    // the task.
    if constexpr (std::is_same_v<T, CQAfgb_WartenAufObjektZahl>)
        liste.SetzeSchrittText(t->Kategorie);
    else if constexpr (!std::is_same_v<T, CQAfgb_WartenAufKollision> && !std::is_same_v<T, CQAfgb_ZielKreis> &&
                       !std::is_same_v<T, CQAfgb_ZielKreisFertig>)
        liste.SetzeSchrittText(t->InfoText);
    return true;
}

// The step of a task of class T that leaves no step text.
template <class T>
bool NurSchritt(CQAufgaben& liste, CQAfgb& aufgabe) {
    // Same check and call as in KlassenSchritt; a text set by an earlier task is not cleared here.
    auto* t = dynamic_cast<T*>(&aufgabe);
    if (!t) return false;
    t->Ausfuhren(liste.GibBesitzer());
    return true;
}

}  // namespace

bool SteuerSchritt(CQAufgaben& liste, CQAfgb& aufgabe) {
    // May be null, and the cases differ in who deals with that: local step functions take a
    // reference and are skipped, while Ausfuhren receives the pointer.
    CQMobile* besitzer = liste.GibBesitzer();
    // The labels come from constants spread over several classes and a few free ones. They must
    // all have different values, or the switch does not compile.
    switch (aufgabe.Art) {
        case CQAfgb::ArtLevelFertig:
            // An object with this number but of another class ends in the false below, with
            // nothing run.
            if (auto* t = dynamic_cast<CQAfgb_LevelFertig*>(&aufgabe)) {
                // Without an owner the result is still true: the task is recognised, but it has
                // not run and is not marked as done.
                if (besitzer) LevelFertig(*t, *besitzer);
                return true;
            }
            return false;
        case CQAfgb::ArtExodus:
            if (auto* t = dynamic_cast<CQAfgb_Exodus*>(&aufgabe)) {
                if (besitzer) Exodus(*t, *besitzer);
                return true;
            }
            return false;
        case CQAfgb::ArtExodusion:
            if (auto* t = dynamic_cast<CQAfgb_Exodusion*>(&aufgabe)) {
                // Skipped without an owner, so even this step, which otherwise finishes at once,
                // then stays open.
                if (besitzer) Exodusion(*t, *besitzer);
                return true;
            }
            return false;
        case CQAfgb::ArtZerstorung:
            if (auto* t = dynamic_cast<CQAfgb_Zerstorung*>(&aufgabe)) {
                if (besitzer) Zerstorung(*t, *besitzer);
                return true;
            }
            return false;
        case CQAfgb::ArtUmkreisung:
            if (auto* t = dynamic_cast<CQAfgb_Umkreisung*>(&aufgabe)) {
                // Here the pointer goes on unchecked, so handling a null owner is up to the task's
                // own Ausfuhren.
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb::ArtDialogStarten:
            if (auto* t = dynamic_cast<CQAfgb_DialogStarten*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb::ArtBefehl:
            if (auto* t = dynamic_cast<CQAfgb_Befehl*>(&aufgabe)) {
                // Needs the owner because the command list is reached through the owner's
                // registry.
                if (besitzer) Befehl(*t, *besitzer);
                return true;
            }
            return false;
        // Target circles and the waits on positions and objects.
        case CQAfgb_ZielKreis::ArtId:
            // Passes through KlassenSchritt although it is one of the classes that leave no step
            // text.
            return KlassenSchritt<CQAfgb_ZielKreis>(liste, aufgabe);
        case CQAfgb_ZielKreisFertig::ArtId:
            return KlassenSchritt<CQAfgb_ZielKreisFertig>(liste, aufgabe);
        case CQAfgb_WartenAufKollision::ArtId:
            return KlassenSchritt<CQAfgb_WartenAufKollision>(liste, aufgabe);
        case CQAfgb_WartenAufInnerhalb::ArtId:
            // From here the wait's InfoText becomes the list's step text, and it is set again on
            // each step, so a text changed during the wait is taken over.
            return KlassenSchritt<CQAfgb_WartenAufInnerhalb>(liste, aufgabe);
        case CQAfgb_WartenAufImA1Radar::ArtId:
            return KlassenSchritt<CQAfgb_WartenAufImA1Radar>(liste, aufgabe);
        case CQAfgb_WartenAufAusserhalb::ArtId:
            return KlassenSchritt<CQAfgb_WartenAufAusserhalb>(liste, aufgabe);
        case CQAfgb_WartenAufObjekteInnerhalb::ArtId:
            return KlassenSchritt<CQAfgb_WartenAufObjekteInnerhalb>(liste, aufgabe);
        case CQAfgb_WartenAufKeineObjekteInnerhalb::ArtId:
            return KlassenSchritt<CQAfgb_WartenAufKeineObjekteInnerhalb>(liste, aufgabe);
        case CQAfgb_WartenAufObjekteAusserhalb::ArtId:
            return KlassenSchritt<CQAfgb_WartenAufObjekteAusserhalb>(liste, aufgabe);
        case CQAfgb_WartenAufKKugTreffer::ArtId:
            return KlassenSchritt<CQAfgb_WartenAufKKugTreffer>(liste, aufgabe);
        case CQAfgb_WartenAufObjektZahl::ArtId:
            // The one wait that shows its Kategorie instead of an InfoText.
            return KlassenSchritt<CQAfgb_WartenAufObjektZahl>(liste, aufgabe);
        // Note tasks.
        case ArtSpielNote:
            // A cast also accepts classes derived from the named one, so the kind number has to
            // tell the note tasks apart; the cast only confirms it.
            if (auto* t = dynamic_cast<CQAfgb_SpielNote*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case ArtSpielNoten:
            if (auto* t = dynamic_cast<CQAfgb_SpielNoten*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case ArtSpielNotenAdd:
            if (auto* t = dynamic_cast<CQAfgb_SpielNotenAdd*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case ArtSpielNotenWieder:
            if (auto* t = dynamic_cast<CQAfgb_SpielNotenWieder*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case ArtSpielNotenWiederAdd:
            if (auto* t = dynamic_cast<CQAfgb_SpielNotenWiederAdd*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case ArtSpielNotenAktivierung:
            if (auto* t = dynamic_cast<CQAfgb_SpielNotenAktivierung*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        // Instruction, effect and score tasks.
        case CQAfgb_ZielKreis_In_Info2::kArt:
            // This case and those of the same shape below do by hand what NurSchritt does: cast,
            // run with the owner, leave the step text alone.
            if (auto* t = dynamic_cast<CQAfgb_ZielKreis_In_Info2*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_MachKrach::kArt:
            if (auto* t = dynamic_cast<CQAfgb_MachKrach*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_Explosion::kArt:
            if (auto* t = dynamic_cast<CQAfgb_Explosion*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_AnweisungAnMbl_PosVekRi::kArt:
            // The number and the class in the cast have to be changed together; a pair that does
            // not fit compiles but makes the step return false without running.
            if (auto* t = dynamic_cast<CQAfgb_AnweisungAnMbl_PosVekRi*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_AnweisungAnMbl_Setz_Ton::kArt:
            if (auto* t = dynamic_cast<CQAfgb_AnweisungAnMbl_Setz_Ton*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_AnweisungAnMbl_Setz_Info::kArt:
            if (auto* t = dynamic_cast<CQAfgb_AnweisungAnMbl_Setz_Info*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_ObjekteStoppenAuf::kArt:
            if (auto* t = dynamic_cast<CQAfgb_ObjekteStoppenAuf*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_ObjekteTeleport::kArt:
            if (auto* t = dynamic_cast<CQAfgb_ObjekteTeleport*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_MarkObjekt::kArt:
            if (auto* t = dynamic_cast<CQAfgb_MarkObjekt*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_Bonus::kArt:
            if (auto* t = dynamic_cast<CQAfgb_Bonus*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_Malus::kArt:
            if (auto* t = dynamic_cast<CQAfgb_Malus*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        // Waits on craft systems.
        case CQAfgb_WartenAufAkkuVoll::kArt:
            // These waits on battery and tanks leave the step text untouched, so the text of an
            // earlier task can stay visible during them.
            return NurSchritt<CQAfgb_WartenAufAkkuVoll>(liste, aufgabe);
        case CQAfgb_WartenAufAkkuHalb::kArt:
            return NurSchritt<CQAfgb_WartenAufAkkuHalb>(liste, aufgabe);
        case CQAfgb_WartenAufTreibWerkTankVoll::kArt:
            return NurSchritt<CQAfgb_WartenAufTreibWerkTankVoll>(liste, aufgabe);
        case CQAfgb_WartenAufTreibWerkTankHalb::kArt:
            return NurSchritt<CQAfgb_WartenAufTreibWerkTankHalb>(liste, aufgabe);
        case CQAfgb_WartenAufKraftWerkTankVoll::kArt:
            return NurSchritt<CQAfgb_WartenAufKraftWerkTankVoll>(liste, aufgabe);
        case CQAfgb_WartenAufKraftWerkTankHalb::kArt:
            return NurSchritt<CQAfgb_WartenAufKraftWerkTankHalb>(liste, aufgabe);
        case CQAfgb_WartenAufKeineMunitionMehr::kArt:
            // Differs from its neighbours: this wait goes through KlassenSchritt and puts its
            // InfoText up as the step text.
            return KlassenSchritt<CQAfgb_WartenAufKeineMunitionMehr>(liste, aufgabe);
        case CQAfgb_TreibWerk::kArt:
            return NurSchritt<CQAfgb_TreibWerk>(liste, aufgabe);
        case CQAfgb_LeitLinie::kArt:
            return NurSchritt<CQAfgb_LeitLinie>(liste, aufgabe);
        // Accidents and the power plant.
        case CQAfgb_TreibWerkUnfall::kArt:
            // The result says only that the class was recognised; whether the accident took place
            // cannot be read from it.
            return NurSchritt<CQAfgb_TreibWerkUnfall>(liste, aufgabe);
        case CQAfgb_TreibWerkTankUnfall::kArt:
            return NurSchritt<CQAfgb_TreibWerkTankUnfall>(liste, aufgabe);
        case CQAfgb_KraftWerkUnfall::kArt:
            return NurSchritt<CQAfgb_KraftWerkUnfall>(liste, aufgabe);
        case CQAfgb_KraftWerkTankUnfall::kArt:
            return NurSchritt<CQAfgb_KraftWerkTankUnfall>(liste, aufgabe);
        case CQAfgb_AkkuUnfall::kArt:
            return NurSchritt<CQAfgb_AkkuUnfall>(liste, aufgabe);
        case CQAfgb_WaffenUnfall::kArt:
            return NurSchritt<CQAfgb_WaffenUnfall>(liste, aufgabe);
        case CQAfgb_HulleUnfall::kArt:
            return NurSchritt<CQAfgb_HulleUnfall>(liste, aufgabe);
        case CQAfgb_KraftWerk::kArt:
            return NurSchritt<CQAfgb_KraftWerk>(liste, aufgabe);
        // Waits on the player.
        case CQAfgb_WartenAufBefehl::kArt:
            // The waits on a command, a key click and a marking set their InfoText as step text,
            // as the waits on positions do.
            return KlassenSchritt<CQAfgb_WartenAufBefehl>(liste, aufgabe);
        case CQAfgb_WartenAufTastenKlick::kArt:
            return KlassenSchritt<CQAfgb_WartenAufTastenKlick>(liste, aufgabe);
        case CQAfgb_WartenAufMarkierung::kArt:
            return KlassenSchritt<CQAfgb_WartenAufMarkierung>(liste, aufgabe);
        case CQAfgb_WartenAufInfo2::kArt:
            if (auto* t = dynamic_cast<CQAfgb_WartenAufInfo2*>(&aufgabe)) {
                // Calls the local function, which finds the named object through the owner's
                // registry; without an owner the wait stays open and still returns true.
                if (besitzer) WartenAufInfo2(*t, *besitzer);
                return true;
            }
            return false;
        case CQAfgb_WartenAufHandelMit::kArt:
            // Sets no step text, unlike the waits on the player above that go through
            // KlassenSchritt.
            if (auto* t = dynamic_cast<CQAfgb_WartenAufHandelMit*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_WartenAufMblZumBetanken::kArt:
            if (auto* t = dynamic_cast<CQAfgb_WartenAufMblZumBetanken*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        case CQAfgb_WartenAufMachAktiv::kArt:
            if (auto* t = dynamic_cast<CQAfgb_WartenAufMachAktiv*>(&aufgabe)) {
                t->Ausfuhren(besitzer);
                return true;
            }
            return false;
        // Flights.
        case CQAfgb_Dreh::kArt:
            // A flight usually needs many steps; true comes back for each of them and does not
            // mean that the goal is reached.
            return NurSchritt<CQAfgb_Dreh>(liste, aufgabe);
        case CQAfgb_BremsAuf::kArt:
            return NurSchritt<CQAfgb_BremsAuf>(liste, aufgabe);
        case CQAfgb_GehZumZiel::kArt:
            return NurSchritt<CQAfgb_GehZumZiel>(liste, aufgabe);
        // Fights.
        case CQAfgb::ArtWartenAufFeind:
            // This number and the next are constants of the base class, those after them belong to
            // the task classes; all are compared with the same Art field.
            return NurSchritt<CQAfgb_WartenAufFeind>(liste, aufgabe);
        case CQAfgb::ArtJagerAngriffMitKanonenAuf:
            return NurSchritt<CQAfgb_JagerAngriffMitKanonenAuf>(liste, aufgabe);
        case CQAfgb_Feuer::kArt:
            return NurSchritt<CQAfgb_Feuer>(liste, aufgabe);
        case CQAfgb_AusweichManover::kArt:
            return NurSchritt<CQAfgb_AusweichManover>(liste, aufgabe);
        case CQAfgb_RaketeAngriffAuf::kArt:
            return NurSchritt<CQAfgb_RaketeAngriffAuf>(liste, aufgabe);
        case CQAfgb_JagerAngriffMitRaketeAuf::kArt:
            return NurSchritt<CQAfgb_JagerAngriffMitRaketeAuf>(liste, aufgabe);
        // Orbits.
        case CQAfgb_GehInUmlaufBahn::kArt:
            // Entering an orbit and keeping it are separate kinds with separate classes, and this
            // function does not lead from one to the other.
            return NurSchritt<CQAfgb_GehInUmlaufBahn>(liste, aufgabe);
        case CQAfgb_KtrlUmlaufBahn::kArt:
            return NurSchritt<CQAfgb_KtrlUmlaufBahn>(liste, aufgabe);
        default:
            // A kind without a case changes nothing, neither task nor step text. A new task class
            // therefore needs its own case here, or its step is not run by this function.
            return false;
    }
}
