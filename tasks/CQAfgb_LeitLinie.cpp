/*
 * Looks up a named body through the owner's registry and has the owner draw a guide line to it,
 * finishing once that body exists.
 */
#include "tasks/CQAfgb_LeitLinie.h"

#include "area/CQTamerixAreaObj.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Steuer.h"

namespace {
// The colour bytes that leave the line's own colours.
constexpr uint8_t kEigeneFarbe = 83;
}  // namespace

void CQAfgb_LeitLinie::Initialisiere() {
    Benenne("CQAfgb_LeitLinie", "LeitLinie", kArt);
}

void CQAfgb_LeitLinie::Ausfuhren(CQMobile* besitzer) {
    CQTamerixAreaObj* reg = besitzer ? AfgbRegistry(besitzer) : nullptr;
    if (!reg) return;
    // A name that is not found leaves the id at 0, so the next run searches again.
    if (ObjektId == 0)
        if (const CQMobile* o = reg->FindeObjekt(ObjektName)) ObjektId = o->GibId();
    const CQMobile* ziel = ObjektId != 0 ? reg->FindeMblOderGrv(ObjektId) : nullptr;
    if (!ziel) return;
    besitzer->NeueLeitLinie(besitzer, ziel, Unsichtbar, Dauer, kEigeneFarbe, kEigeneFarbe);
    SchrittFertig();
}
