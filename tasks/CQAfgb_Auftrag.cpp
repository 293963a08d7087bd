#include "tasks/CQAfgb_Auftrag.h"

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
