#include "tasks/CQAfgb_ZielKreis.h"

#include <algorithm>

#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"
#include "sound/CQKrachVrw.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_WartenAuf.h"
#include "tasks/CQAufgaben.h"

namespace {
// The reached circle's sound and the pitch it is given.
const char* const kFertigKlang = "Achtung";
constexpr double kFertigTonhoehe = 80000.0;
}  // namespace

// -------------------------------------------------------------- ZIELKREIS

void CQAfgb_ZielKreis::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    CQMobile* kreis = reg ? reg->FindeObjekt(ObjektName) : nullptr;
    if (!kreis) return;

    if (Modus.CompareNoCase("AKTIV") == 0) {
        kreis->SetzAktiv(Ein != 0);
        if (Ein == 1) kreis->SetzeSichtbar(true);
    }
    if (Modus.CompareNoCase("VERFOLGUNG") == 0) {
        // Placed where it stands: only the border test of the placing acts.
        if (CQMobile* ziel = reg->FindeObjekt(ObjektName)) {
            const CQPunkt hier = ziel->GibPosition();
            kreis->SetzePosition(hier);
        }
    }
    if (Modus.CompareNoCase("ADDZAHLER") == 0) {
        if (CQAufgaben* liste = kreis->HolAufgaben()) {
            for (int32_t i = 0; i < liste->GibAnzahl(); ++i) {
                CQAfgb* t = liste->GibAufgabe(i);
                if (!t || t->Art != ZaehlerArt) continue;
                if (auto* w = dynamic_cast<CQAfgb_WartenAufInnerhalb*>(t)) {
                    // Unsigned 32 bits, never past the hold count: a negative
                    // amount that fits takes steps off.
                    const uint32_t summe = static_cast<uint32_t>(w->HalteRest) + static_cast<uint32_t>(ZaehlerPlus);
                    w->HalteRest = static_cast<int32_t>(std::min(summe, static_cast<uint32_t>(w->HalteSchritte)));
                }
                break;
            }
        }
    }
    if (Modus.CompareNoCase("AKTIV") == 0) kreis->SetzeAnzeigen(true);
    if (Modus.CompareNoCase("STOPP") == 0) kreis->SetzeAnzeigen(false);
    if (Modus.CompareNoCase("-AUS") == 0) {
        kreis->SetzAktiv(false);
        kreis->SetzeSichtbar(false);
    }
    SchrittFertig();
}

// -------------------------------------------------------- ZIELKREISFERTIG

void CQAfgb_ZielKreisFertig::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    CQMobile* kreis = reg ? reg->FindeObjekt(ObjektName) : nullptr;
    if (!kreis) return;
    // The finished flag is what the condition "ObjektFertig" reads; the
    // reached flag, which only craft carry, is what the completion codes of
    // the target circles read.
    kreis->SetzeFertig(true);
    if (kreis->GibArt() == CQMobGeo::ArtMbl) static_cast<CQAreaMbl*>(kreis)->SetzeErreicht(true);
    CQTamerixWelt* welt = besitzer->HolWelt();
    if (CQTxKrach* krach = welt ? welt->HolKrach() : nullptr) {
        // Only the pitch changes: the entry keeps its volume.
        if (const KrachEintrag* e = krach->HolEintrag(kFertigKlang))
            krach->SetzeKlang(kFertigKlang, e->Lautstarke, kFertigTonhoehe);
        krach->SpielKrach(kFertigKlang, 1);
    }
    SchrittFertig();
}
