/*
 * Runs the waits on a craft's battery, tanks and ammunition. For a level wait, Ausfuhren resolves
 * the name to a body, and the kind's Pruefe measures it through the shared helpers, which answer
 * -1 for no system, 0 for not reached and 1 for reached. That answer alone decides whether the
 * wait stands still, counts its limit down or ends. The ammunition wait goes its own way: it reads
 * the owner's weapons and keeps a hold count that must run out before it finishes.
 */
#include "tasks/CQAfgb_WartenAufStand.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Steuer.h"

namespace {

// Share of the capacity that counts as full.
constexpr double kVoll = 0.97;

// The power plant of the body, else of the craft carrying it.
const CQAreaMblKraftWerk* KraftWerkVon(const CQMobile& m) {
    // A craft answers for itself even when it has no plant; the carrier is asked only for a
    // carried body that is not a CQAreaMbl.
    if (auto* mbl = dynamic_cast<const CQAreaMbl*>(&m)) return mbl->GibKraftWerk();
    if (auto* traeger = m.IstGetragen() ? dynamic_cast<const CQAreaMbl*>(m.GibTraeger()) : nullptr)
        return traeger->GibKraftWerk();
    return nullptr;
}

// No fallback to the carrier here: an engine-tank wait on a carried body that is no craft gets
// null and stands still.
const CQAreaMblTreibWerk* TreibWerkVon(const CQMobile& m) {
    auto* mbl = dynamic_cast<const CQAreaMbl*>(&m);
    return mbl ? mbl->GibTreibWerk() : nullptr;
}

}  // namespace

// Never null, so callers dereference the result directly. An empty name, an absent registry and a
// failed lookup all lead to the owner.
CQMobile* AfgbSubjekt(CQMobile& besitzer, const CQString& name) {
    CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    CQMobile* o = reg && name.GetLength() > 0 ? reg->FindeObjekt(name) : nullptr;
    return o ? o : &besitzer;
}

void CQAfgbWartenAufStand::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    // The name is looked up anew on each call, so the wait turns to the owner as soon as the
    // lookup fails.
    const Stand stand = Pruefe(*AfgbSubjekt(*besitzer, ObjektName));
    if (stand == OhneSystem) return;
    if (stand == Erreicht) {
        // Met: over without counting the frame.
        ZeitRest = 0;
        Aktiv = 0;
        return;
    }
    ZaehleRunter(ZeitRest);
}

namespace {

// The battery's charge against a threshold; an absent battery is never met.
template <class Test>
int32_t AkkuStand(const CQMobile& subjekt, Test erreicht) {
    const CQAreaMblKraftWerk* werk = KraftWerkVon(subjekt);
    if (!werk) return -1;
    const CQAreaMblAkku* akku = werk->GibAkku();
    // An absent battery gives 0, not -1, so the time limit keeps running; only a missing power
    // plant halts it.
    return akku->IstAkkuVorhanden() && erreicht(*akku) ? 1 : 0;
}

// Full includes the threshold, half excludes it. With a capacity of 200, a content of 195 passes
// the 0.97 test and 193 does not; exactly 100 is not yet over half. At capacity 0 an empty tank
// counts as full but not as over half.
int32_t TankStand(const CQAreaMblTank* tank, double anteil, bool voll) {
    if (!tank) return -1;
    const double grenze = anteil * tank->GibKapazitaet();
    return (voll ? tank->GibInhalt() >= grenze : tank->GibInhalt() > grenze) ? 1 : 0;
}

const CQAreaMblTank* TreibWerkTank(const CQMobile& m) {
    const CQAreaMblTreibWerk* w = TreibWerkVon(m);
    return w ? w->GibTank() : nullptr;
}

const CQAreaMblTank* KraftWerkTank(const CQMobile& m) {
    const CQAreaMblKraftWerk* w = KraftWerkVon(m);
    // The power plant is itself the tank, by inheritance, so a carried body's wait reads its
    // carrier's tank.
    return w ? static_cast<const CQAreaMblTank*>(w) : nullptr;
}

}  // namespace

void CQAfgb_WartenAufAkkuVoll::Initialisiere() {
    Benenne("CQAfgb_WartenAufAkkuVoll", "WartenAufAkkuVoll", kArt);
}
CQAfgbWartenAufStand::Stand CQAfgb_WartenAufAkkuVoll::Pruefe(const CQMobile& subjekt) const {
    // The cast relies on the helpers' -1, 0 and 1 matching the values of Stand; change them
    // together.
    return static_cast<Stand>(AkkuStand(
        subjekt, [](const CQAreaMblAkku& a) { return a.GibLadung() >= kVoll * a.GibAkkuKapazitaet(); }));
}

void CQAfgb_WartenAufAkkuHalb::Initialisiere() {
    Benenne("CQAfgb_WartenAufAkkuHalb", "WartenAufAkkuHalb", kArt);
}
CQAfgbWartenAufStand::Stand CQAfgb_WartenAufAkkuHalb::Pruefe(const CQMobile& subjekt) const {
    return static_cast<Stand>(
        AkkuStand(subjekt, [](const CQAreaMblAkku& a) { return a.GibLadung() > a.GibHalbeKapazitaet(); }));
}

void CQAfgb_WartenAufTreibWerkTankVoll::Initialisiere() {
    Benenne("CQAfgb_WartenAufTreibWerkTankVoll", "WartenAufTreibWerkTankVoll", kArt);
}
CQAfgbWartenAufStand::Stand CQAfgb_WartenAufTreibWerkTankVoll::Pruefe(const CQMobile& subjekt) const {
    return static_cast<Stand>(TankStand(TreibWerkTank(subjekt), kVoll, true));
}

void CQAfgb_WartenAufTreibWerkTankHalb::Initialisiere() {
    Benenne("CQAfgb_WartenAufTreibWerkTankHalb", "WartenAufTreibWerkTankHalb", kArt);
}
CQAfgbWartenAufStand::Stand CQAfgb_WartenAufTreibWerkTankHalb::Pruefe(const CQMobile& subjekt) const {
    return static_cast<Stand>(TankStand(TreibWerkTank(subjekt), 0.5, false));
}

void CQAfgb_WartenAufKraftWerkTankVoll::Initialisiere() {
    Benenne("CQAfgb_WartenAufKraftWerkTankVoll", "WartenAufKraftWerkTankVoll", kArt);
}
CQAfgbWartenAufStand::Stand CQAfgb_WartenAufKraftWerkTankVoll::Pruefe(const CQMobile& subjekt) const {
    return static_cast<Stand>(TankStand(KraftWerkTank(subjekt), kVoll, true));
}

void CQAfgb_WartenAufKraftWerkTankHalb::Initialisiere() {
    Benenne("CQAfgb_WartenAufKraftWerkTankHalb", "WartenAufKraftWerkTankHalb", kArt);
}
CQAfgbWartenAufStand::Stand CQAfgb_WartenAufKraftWerkTankHalb::Pruefe(const CQMobile& subjekt) const {
    return static_cast<Stand>(TankStand(KraftWerkTank(subjekt), 0.5, false));
}

void CQAfgb_WartenAufKeineMunitionMehr::Initialisiere() {
    Benenne("CQAfgb_WartenAufKeineMunitionMehr", "WartenAufKeineMunitionMehr", kArt);
}

void CQAfgb_WartenAufKeineMunitionMehr::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQMobile* subjekt = AfgbSubjekt(*besitzer, ObjektName);
    // Weapons come from the owner even when ObjektName names another body. Without weapons the
    // hold count and the text stay as they are.
    auto* mbl = dynamic_cast<CQAreaMbl*>(besitzer);
    const CQAreaMblWaffen* waffen = mbl ? mbl->GibWaffen() : nullptr;
    if (!waffen) return;
    if (waffen->GeladeneSchuesse() + waffen->MunitionsBestand() > 0) {
        // A single round, loaded or stored, starts the hold over. With HalteSchritte 2, empty
        // frames take HalteRest from 2 to 1 to 0, and the third one ends the wait.
        HalteRest = HalteSchritte;
    } else if (HalteRest >= 1) {
        --HalteRest;
    } else {
        SchrittFertig();
        if (Erfolg == 0) {
            // Registry and level end are reached through the subject, not the owner, and each is
            // skipped on its own if absent.
            if (CQTamerixAreaObj* reg = AfgbRegistry(subjekt)) reg->SetzLevelErfolg(false);
            CQTamerixArea* area = subjekt->HolArea();
            if (CQLevelFertig* fertig = area ? area->HolLevelFertig() : nullptr) fertig->SetzVorgabe(-1);
        }
    }
    // At 0 the text is not rewritten and keeps its previous content.
    if (HalteRest != 0)
        InfoText.Format("<<%d>>                <<%d>>\n\n\n%s", HalteRest, HalteRest, subjekt->GibName().CStr());
}
