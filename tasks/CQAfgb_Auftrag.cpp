#include "tasks/CQAfgb_Auftrag.h"

#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_Unfall.h"

namespace {

// Display word, type id and pending; the fields start at their defaults
// through their initialisers.
void Benenne(CQAfgb& t, const char* wort, int32_t art) {
    t.Kennwort = wort;
    t.Art = art;
    t.Aktiv = 1;
}

}  // namespace

void CQAfgb_TreibWerk::Initialisiere() {
    KlassenName = "CQAfgb_TreibWerk";
    Benenne(*this, "TreibWerk", kArt);
}

void CQAfgb_Dreh::Initialisiere() {
    KlassenName = "CQAfgb_Dreh";
    Benenne(*this, "Dreh", kArt);
}

void CQAfgb_GehZumZiel::Initialisiere() {
    KlassenName = "CQAfgb_GehZumZiel";
    Benenne(*this, "GehZumZiel", kArt);
}

void CQAfgb_GehZumZiel::Neustart() {
    RestSchritte = MaxSchritte;
    Aktiv = 1;
}

void CQAfgb_AusweichManover::Initialisiere() {
    KlassenName = "CQAfgb_AusweichManover";
    Benenne(*this, "AusweichManover", kArt);
}

void CQAfgb_AusweichManover::Neustart() {
    RestAusweich = AnzahlSchritte;
    Aktiv = 1;
}

void CQAfgb_RaketeAngriffAuf::Initialisiere() {
    KlassenName = "CQAfgb_RaketeAngriffAuf";
    Benenne(*this, "RaketeAngriffAuf", kArt);
}

void CQAfgb_WartenAufHandelMit::Initialisiere() {
    KlassenName = "CQAfgb_WartenAufHandelMit";
    Benenne(*this, "WartenAufHandelMit", kArt);
}

void CQAfgb_TreibWerk::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQMobile* ziel = besitzer;
    if (ObjektName.GetLength() > 0) {
        CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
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
        fertig = static_cast<uint32_t>(100.0 * werk->GibGasZiel()) <= static_cast<uint32_t>(Schub);
    if (!fertig) return;
    if (Schub != 0 && !werk->IstAn()) mbl->StarteTreibWerk(-1);
    SchrittFertig();
}
