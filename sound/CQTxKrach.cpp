/*
 * Sets up the fixed list of effect sounds from one folder and can announce the same files to a
 * sound store. The constructor and MerkeVor walk the same name table, and both do nothing when the
 * first effect's file is missing.
 */
#include "base/CQStdioFile.h"
#include "base/Konstanten.h"
#include "sound/CQKlangVorrat.h"
#include "sound/CQKrachVrw.h"

namespace {
// In loading order; the second one sounds when the list is made.
constexpr const char* kEffekte[] = {
    "SoundLaden1", "Warnung", "Achtung", "Diingg1", "Diingg2", "Diingg3", "Diingg01",
    "Diingg02", "Diingg03", "Djjiieeeng", "RandZoom", "DoppelKlick", "SieHabenDasZielErreicht",
    "StossGrv", "ImplosionGrv", "ExplosionGrv", "ZerstorungGrv", "EinschlagGrv", "ExNachKlang",
    "TreibWerkEin", "TreibWerkLauft", "TreibWerkAus", "Tanken", "WaffeLaden", "WaffeSpannen",
    "WaffeBereit", "WaffeFeuern1", "WaffeFeuern2", "WaffeFeuern3", "EinschlagMbl", "EinschlagA1",
    "StossMbl", "StossA1", "ZerstorungMbl", "ZerstorungA1",
};
static_assert(sizeof(kEffekte) / sizeof(kEffekte[0]) == 35, "the game has 35 effects");

const char* const kOrdner = "/_QKrach";

// Without the first effect the folder is taken as missing: no list.
bool IstOrdnerDa() { return DateiExistiert(KlangOrdner + kOrdner + "/SoundLaden1.ogg"); }
}  // namespace

CQTxKrach::CQTxKrach() {
    KlassenName = "CQTxKrach";
    if (!IstOrdnerDa()) return;
    // Reached only with the folder present; otherwise AllesGeladen and Namen stay as the base
    // class left them.
    AllesGeladen = 0;
    for (const char* name : kEffekte) Namen.emplace_back(name);
    // Counted from 1: 2 is "Warnung", while 0, as CQTxMusik passes it, starts nothing.
    int32_t start = 2;
    LadeKrachListe(CQString(kOrdner), start);
}

void CQTxKrach::MerkeVor(CQKlangVorrat& vorrat) {
    if (!IstOrdnerDa()) return;
    for (const char* name : kEffekte) vorrat.MerkeVor(KrachDatei(CQString(kOrdner), CQString(name), CQString(".ogg")));
}
