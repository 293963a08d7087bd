#include "base/CQStdioFile.h"
#include "base/Konstanten.h"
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
}  // namespace

CQTxKrach::CQTxKrach() {
    KlassenName = "CQTxKrach";
    // Without the first effect the folder is taken as missing: no list.
    if (!DateiExistiert(KlangOrdner + "/_QKrach/SoundLaden1.ogg")) return;
    AllesGeladen = 0;
    for (const char* name : kEffekte) Namen.emplace_back(name);
    int32_t start = 2;
    LadeKrachListe(CQString("/_QKrach"), start);
}
