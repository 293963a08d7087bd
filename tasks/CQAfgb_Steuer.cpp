/*
 * Turns body names into ids and ids into bodies for the list's tasks, and runs the steps of
 * circling a body and of starting a level dialog. The lookups go from the owner through its area
 * to the area's registry, and a missing link yields null or leaves the id at 0. An id once found
 * is kept, so later steps skip the search by name.
 */
#include "tasks/CQAfgb_Steuer.h"

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQPunkt.h"
#include "levels/CQLevelDialog.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"

namespace {
// DIALOGSTARTEN of this dialog with the word inside its text switches the
// bearings on.
constexpr int32_t kPeilDialog = 10;
const char* const kPeilWort = "PEILMESSUNG";
}  // namespace

CQTamerixAreaObj* AfgbRegistry(const CQMobile* besitzer) {
    CQTamerixArea* area = besitzer ? besitzer->HolArea() : nullptr;
    return area ? area->HolAreaObj() : nullptr;
}

void AfgbLoeseAuf(const CQMobile* besitzer, const CQString& name, int32_t& id) {
    if (id != 0) return;
    const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    const CQMobile* objekt = reg ? reg->FindeObjekt(name) : nullptr;
    if (objekt) id = static_cast<int32_t>(objekt->GibId());
}

CQMobile* AfgbFinde(const CQMobile* besitzer, int32_t id) {
    if (id == 0) return nullptr;
    const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    return reg ? reg->FindeMblOderGrv(static_cast<uint32_t>(id)) : nullptr;
}

// -------------------------------------------------------------- UMKREISUNG

void CQAfgb_Umkreisung::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    AfgbLoeseAuf(besitzer, ObjektName, ObjektId);
    if (ObjektId != 0)
        AfgbLoeseAuf(besitzer, ZentralName, ZentralId);
    else
        ZentralId = 0;
    // A name that no body bears ends the task, while a known id whose body is not found only skips
    // this step and leaves the task running.
    if (ObjektId == 0 || ZentralId == 0) {
        SchrittFertig();
        return;
    }
    CQMobile* objekt = AfgbFinde(besitzer, ObjektId);
    CQMobile* zentrum = AfgbFinde(besitzer, ZentralId);
    if (!objekt || !zentrum) return;

    CQPunkt p = zentrum->GibPosition();
    // The body is placed at the old angle, then the angle advances by arc length over radius: 5
    // units per frame on radius 100 add 0.05 radians. With speed 0 the angle counts from the
    // centre's heading, so the body turns with it.
    if (BahnGeschw != 0.0) {
        VerschiebePolar(p, BahnWinkel, BahnRadius);
        // A circle of radius 0 has no angle to advance.
        if (BahnRadius != 0.0) BahnWinkel += BahnGeschw / BahnRadius;
    } else {
        VerschiebePolar(p, zentrum->GibRichtung() + BahnWinkel, BahnRadius);
        objekt->SetzeRichtung(zentrum->GibRichtung());
        objekt->SetzeGeschwindigkeit(std::fabs(zentrum->GibGeschwindigkeit()));
    }
    objekt->SetzePosition(p);
}

// ----------------------------------------------------------- DIALOGSTARTEN

void CQAfgb_DialogStarten::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQTamerixArea* area = besitzer->HolArea();
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (DialogNr == kPeilDialog && DialogText.Find(kPeilWort, 1) >= 0 && reg && reg->HolMarks()) {
        CQMarks* marks = reg->HolMarks();
        if (!marks->bPeilungErlaubt) marks->bPeilungErlaubt = true;
    }
    if (CQLevelDialogs* dialoge = area ? area->HolLevelDialoge() : nullptr) {
        dialoge->SetzLevelDialog(DialogNr, "WARTEND", 0, -1);
        if (DialogText.GetLength() > 0) {
            besitzer->Melde(" ");
            besitzer->Melde(DialogText);
        }
    }
    // Ends after one step, even when the area has no level dialogs.
    SchrittFertig();
}
