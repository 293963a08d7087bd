#include "tasks/AufgabenSchritte.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb.h"
#include "tasks/CQAfgb_Anweisung.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"

namespace {

void LevelFertig(CQAfgb_LevelFertig& t, CQMobile& besitzer) {
    CQTamerixArea* area = besitzer.HolArea();
    // An area without completion conditions has nowhere to take the code.
    if (CQLevelFertig* fertig = area ? area->HolLevelFertig() : nullptr) fertig->SetzVorgabe(t.FertigCode);
    t.SchrittFertig();
}

void Exodus(CQAfgb_Exodus& t, CQMobile& besitzer) {
    AfgbLoeseAuf(&besitzer, t.ObjektName, t.ObjektId);
    CQMobile* objekt = AfgbFinde(&besitzer, t.ObjektId);
    if (!objekt) return;
    // The leave flag counts the exit in the body's own area by class and
    // kind (megagravs not), the player's and the other craft apart.
    objekt->SetzeExodus(true);
    t.SchrittFertig();
}

void Exodusion(CQAfgb_Exodusion& t, CQMobile& besitzer) {
    AfgbLoeseAuf(&besitzer, t.ObjektName, t.ObjektId);
    if (CQMobile* objekt = AfgbFinde(&besitzer, t.ObjektId)) objekt->SetzeExodusion(true);
    t.SchrittFertig();
}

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

void Befehl(CQAfgb_Befehl& t, CQMobile& besitzer) {
    CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    if (reg && reg->HolKmmnds()) reg->HolKmmnds()->AddBefehl(0, t.BefehlNr);
    t.SchrittFertig();
}

}  // namespace

bool SteuerSchritt(CQAufgaben& liste, CQAfgb& aufgabe) {
    CQMobile* besitzer = liste.GibBesitzer();
    switch (aufgabe.Art) {
        case CQAfgb::ArtLevelFertig:
            if (auto* t = dynamic_cast<CQAfgb_LevelFertig*>(&aufgabe)) {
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
                if (besitzer) Befehl(*t, *besitzer);
                return true;
            }
            return false;
        // Instruction, effect and score tasks.
        case CQAfgb_ZielKreis_In_Info2::kArt:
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
        default:
            return false;
    }
}
