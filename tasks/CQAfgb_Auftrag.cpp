/*
 * Gives the craft tasks their names and kind numbers, restarts the frame limits of travel and
 * evasion, and steps the throttle task. Each Initialisiere runs from its constructor. The throttle
 * step takes its order from Modus, applies it to the owner or a named craft, and finishes only
 * once the engine answers it.
 */
#include "tasks/CQAfgb_Auftrag.h"

#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_Unfall.h"

void CQAfgb_TreibWerk::Initialisiere() {
    Benenne("CQAfgb_TreibWerk", "TreibWerk", kArt);
}

void CQAfgb_Dreh::Initialisiere() {
    Benenne("CQAfgb_Dreh", "Dreh", kArt);
}

void CQAfgb_GehZumZiel::Initialisiere() {
    Benenne("CQAfgb_GehZumZiel", "GehZumZiel", kArt);
}

void CQAfgb_GehZumZiel::Neustart() {
    // A MaxSchritte of 0 leaves the counter at 0, which the flight step reads as no limit.
    RestSchritte = MaxSchritte;
    Aktiv = 1;
}

void CQAfgb_AusweichManover::Initialisiere() {
    Benenne("CQAfgb_AusweichManover", "AusweichManover", kArt);
}

void CQAfgb_AusweichManover::Neustart() {
    RestAusweich = AnzahlSchritte;
    Aktiv = 1;
}

void CQAfgb_RaketeAngriffAuf::Initialisiere() {
    Benenne("CQAfgb_RaketeAngriffAuf", "RaketeAngriffAuf", kArt);
}

void CQAfgb_WartenAufHandelMit::Initialisiere() {
    Benenne("CQAfgb_WartenAufHandelMit", "WartenAufHandelMit", kArt);
}

void CQAfgb_TreibWerk::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQMobile* ziel = besitzer;
    if (ObjektName.GetLength() > 0) {
        CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
        // A name that finds nobody gives null, so the task stays pending and tries again at the
        // next step.
        ziel = reg ? reg->FindeObjekt(ObjektName) : nullptr;
    }
    auto* mbl = dynamic_cast<CQAreaMbl*>(ziel);
    if (!mbl) return;
    Schub = AfgbWertNachModus(*besitzer, Modus, FestWert);
    mbl->SetzeSchub(static_cast<uint32_t>(Schub));
    CQAreaMblTreibWerk* werk = mbl->GibTreibWerk();
    if (!werk) return;
    bool fertig = Schub == kLeerLauf || (Schub == 0 && !werk->IstAn());
    // The engine keeps no completion rule of its own: the rule "target at
    // most the order" holds, on the target in percent.
    if (!fertig && Schub != 0)
        fertig = ZuGanz<uint32_t>(100.0 * werk->GibGasZiel()) <= static_cast<uint32_t>(Schub);
    if (!fertig) return;
    // The order 1003 passes here too, so it also starts a stopped engine.
    if (Schub != 0 && !werk->IstAn()) mbl->StarteTreibWerk(-1);
    SchrittFertig();
}
