/*
 * Commands look up their craft or projectile by id at the moment they run and quietly do nothing
 * when it is missing, so a command may outlive what it names. Their constructors only fill the
 * record; the work waits for AusfuhrenAreaObj. Placing and turning go through two shared helpers,
 * so the commands for position, for bearing and for both act alike. Simple one-craft actions are
 * gathered in MblAktionen::Fuehre, and the engine commands share a lookup that also accepts a
 * name. Code 5000 of the projectile command is the one path that allocates an object here.
 */
#include "area/CQKmmndMbl.h"

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"

namespace {

// The stored position moves on by the frames since due x speed (unsigned
// difference, however late); the craft takes it, the direction and the
// absolute speed.
void PlatziereSpaet(const CQTamerixAreaObj& areaObj, CQAreaMbl& mbl, uint32_t faellig, CQPunkt& position,
                    double richtung, double geschw) {
    CQTamerixArea* area = areaObj.HolArea();
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    // Without a world the due frame stands in for the current one, so no time has passed and the
    // position stays as stored. Otherwise due 1000, run at 1005 with speed 2.0 gives 5 frames and
    // a shift of 10.0. The unsigned subtraction also holds across a counter wrap: due 4294967294,
    // run at 3, is again 5.
    const uint32_t frame = welt ? welt->lSpielFrames : faellig;
    const double vergangen = static_cast<double>(frame - faellig);
    // The position is the command's own field, taken by reference, so GibPosition gives the
    // shifted point after the run. The signed speed goes in here: a negative one shifts the point
    // backwards, while the craft below gets the plain direction and a positive speed.
    VerschiebePolar(position, richtung, vergangen * geschw);
    mbl.SetzePosition(position);
    mbl.SetzeRichtung(richtung);
    mbl.SetzeGeschwindigkeit(std::fabs(geschw));
}

// A craft that turns by itself turns one limited step toward the bearing;
// any other takes it at once. Then the throttle (1003 leaves it).
void DreheUndSchub(CQAreaMbl& mbl, double peilung, int32_t schub) {
    if (mbl.IstFreiDrehen())
        mbl.DreheZu(false, peilung, 1.0, true);
    else
        mbl.SetzeAusrichtung(peilung);
    mbl.SetzeSchub(static_cast<uint32_t>(schub));
}

}  // namespace

CQAreaMbl* FindeKmmndMbl(const CQTamerixAreaObj* areaObj, uint32_t id, const CQString& name) {
    if (!areaObj) return nullptr;
    CQAreaMbl* mbl = id != 0 ? areaObj->FindeMbl(id) : nullptr;
    // A given name overrides the id result even when it finds nothing: id 7 with an unknown name
    // gives null, not craft 7. The name search covers objects of other kinds too, and the cast
    // turns such a hit into null.
    if (name.GetLength() > 0) mbl = dynamic_cast<CQAreaMbl*>(areaObj->FindeObjekt(name));
    return mbl;
}

// ------------------------------------------------------------ craft creation

CQKmmndAddAreaMbl::CQKmmndAddAreaMbl(uint32_t faellig, int32_t partei, const CQString& typ,
                                     const CQString& name, const CQPunkt& position, double winkel,
                                     double richtung, double geschw)
    : CQKmmndAddAreaMbl(faellig) {
    // The relative switch and the start offset are not parameters and keep their 0, so a command
    // built this way passes false and 0 for them; Felder reaches both.
    lPartei = partei;
    sTyp = typ;
    sName = name;
    ptPosition = position;
    dWinkel = winkel;
    dRichtung = richtung;
    dGeschw = geschw;
}

void CQKmmndAddAreaMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (!areaObj) return;
    CQAreaMbl* mbl = areaObj->AddAreaMbl(lPartei, sTyp, sName, bRelativ != 0, ptPosition, dRichtung,
                                         dGeschw, lStartVersatz);
    // AddAreaMbl receives the direction of motion but no heading, so the heading can be set only
    // once the craft exists.
    if (mbl) mbl->SetzeAusrichtung(dWinkel);
}

// ------------------------------------------------------------ turn and place

CQKmmndOriMbl::CQKmmndOriMbl(uint32_t faellig, uint32_t mblId, double peilung, int32_t schub)
    : CQKmmndOriMbl() {
    // The default constructor takes no due frame, unlike those of the placing commands, so it is
    // stored here.
    lFaellig = faellig;
    lZielId = mblId;
    dPeilung = peilung;
    lSchub = schub;
}

void CQKmmndOriMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (CQAreaMbl* mbl = kmmnd::Mbl(areaObj, lZielId)) DreheUndSchub(*mbl, dPeilung, lSchub);
}

CQKmmndPosVekMbl::CQKmmndPosVekMbl(uint32_t faellig, uint32_t mblId, const CQPunkt& position,
                                   double richtung, double geschw)
    : CQKmmndPosVekMbl(faellig) {
    lZielId = mblId;
    ptPosition = position;
    dRichtung = richtung;
    dGeschw = geschw;
}

void CQKmmndPosVekMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    // areaObj is dereferenced only after a craft has been found through it.
    if (CQAreaMbl* mbl = kmmnd::Mbl(areaObj, lZielId))
        PlatziereSpaet(*areaObj, *mbl, lFaellig, ptPosition, dRichtung, dGeschw);
}

CQKmmndPosVekOriMbl::CQKmmndPosVekOriMbl(uint32_t faellig, uint32_t mblId, const CQPunkt& position,
                                         double richtung, double geschw, double peilung, int32_t schub)
    : CQKmmndPosVekOriMbl(faellig) {
    lZielId = mblId;
    ptPosition = position;
    dRichtung = richtung;
    dGeschw = geschw;
    dPeilung = peilung;
    lSchub = schub;
}

void CQKmmndPosVekOriMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaMbl* mbl = kmmnd::Mbl(areaObj, lZielId);
    if (!mbl) return;
    // Motion and heading are separate values: with dRichtung 0 and dPeilung 1.57 the craft flies
    // along 0 while it turns toward 1.57.
    PlatziereSpaet(*areaObj, *mbl, lFaellig, ptPosition, dRichtung, dGeschw);
    DreheUndSchub(*mbl, dPeilung, lSchub);
}

// ------------------------------------------------------------------ engine

CQKmmndTreibWerkMbl::CQKmmndTreibWerkMbl(const char* klasse, int32_t code, uint32_t faellig, uint32_t mblId,
                                         const CQString& name)
    : CQKmmndMitFeldern(klasse, code, faellig) {
    // Class name and code come from the derived class because start and stop share one record and
    // differ only in these and in their run.
    lZielId = mblId;
    sName = name;
}

CQAreaMbl* CQKmmndTreibWerkMbl::FindeMbl(const CQTamerixAreaObj* areaObj) const {
    return FindeKmmndMbl(areaObj, lZielId, sName);
}

CQKmmndStartTreibWerkMbl::CQKmmndStartTreibWerkMbl(uint32_t faellig, uint32_t mblId, const CQString& name)
    : CQKmmndTreibWerkMbl("CQKmmndStartTreibWerkMbl", kCode, faellig, mblId, name) {}

void CQKmmndStartTreibWerkMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaMbl* mbl = FindeMbl(areaObj);
    // The -1 stands for no new throttle target. A craft without an engine is passed over.
    if (mbl && mbl->GibTreibWerk()) mbl->GibTreibWerk()->Starte(-1);
}

CQKmmndStoppTreibWerkMbl::CQKmmndStoppTreibWerkMbl(uint32_t faellig, uint32_t mblId, const CQString& name)
    : CQKmmndTreibWerkMbl("CQKmmndStoppTreibWerkMbl", kCode, faellig, mblId, name) {}

void CQKmmndStoppTreibWerkMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    // The craft's own stop: course keeping off, a stop request only for a
    // running engine and only once.
    if (CQAreaMbl* mbl = FindeMbl(areaObj)) mbl->StoppeTreibWerk();
}

// ---------------------------------------------------------- weapons, requests

void CQKmmndFeuerMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaMbl* mbl = kmmnd::Mbl(areaObj, lZielId);
    // Craft without weapons ignore the order; the two values go on as stored, group first, then
    // shots.
    if (mbl && mbl->GibWaffen()) mbl->GibWaffen()->Feuer(lFeuer1, lFeuer2);
}

// Carries out the commands that need nothing but a craft id. The Aktion values stand in the same
// order as kKlassen, for example Zerstorung beside 3018, so a new action needs an entry in both
// and a case here.
void MblAktionen::Fuehre(Aktion aktion, CQTamerixAreaObj* areaObj, uint32_t id) {
    CQAreaMbl* mbl = kmmnd::Mbl(areaObj, id);
    if (!mbl) return;
    switch (aktion) {
        case Aktion::GravEnergie: mbl->SetzeGravEnergieAnfrage(true); break;
        case Aktion::Kollision: mbl->SetzeKollision(true); break;
        case Aktion::Implosion: mbl->SetzeImplosionsAnfrage(true); break;
        case Aktion::Explosion: mbl->SetzeExplosionsAnfrage(true); break;
        case Aktion::ZuSchrott:
            // The conversion belongs to the behaviour object, so a craft without one stays as it
            // is.
            if (mbl->GibEigen()) mbl->GibEigen()->ZuSchrott(mbl);
            break;
        case Aktion::Zerstorung:
            // Destruction changes two places together, the flag on the craft and the removal count
            // of the registry. Exodus below sets its flag alone and leaves the count.
            mbl->SetzeZerstoert(true);
            areaObj->ErhoeheEntfernZahl();
            break;
        case Aktion::Exodus: mbl->SetzeExodus(true); break;
    }
}

void CQKmmndFusionZuSchrottMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaMbl* mbl = kmmnd::Mbl(areaObj, lZielId);
    CQAreaMbl* zweite = kmmnd::Mbl(areaObj, lZweiteId);
    // The first craft's behaviour object does the fusing and takes the second craft as its
    // partner, so only the first needs such an object.
    if (mbl && zweite && mbl->GibEigen()) mbl->GibEigen()->FusionZuSchrott(zweite);
}

void CQKmmndZustandMbl::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (CQAreaMbl* mbl = kmmnd::Mbl(areaObj, lZielId)) mbl->SetzeZustand(dZustand);
}

// ------------------------------------------------------------- projectiles

void CQKmmndExodusKug::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAreaKug* kug = areaObj ? areaObj->FindeKug(lZielId) : nullptr;
    if (kug) kug->SetzeExodus(true);
}

CQKmmndAddKKugel::CQKmmndAddKKugel(uint32_t faellig, int32_t code, const KKugelWerte& w)
    : CQKmmndAddKKugel(faellig) {
    // The delegated constructor has set StandardCode; the code given here replaces it and later
    // selects the way the projectile is made.
    lCode = code;
    werte = w;
}

void CQKmmndAddKKugel::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (!areaObj) return;
    const KKugelWerte& w = werte;
    // The two ways use the record differently. The direct one leaves dRichtung2 and dGeschw2
    // unread and applies the hit factor itself; the registry's maker receives both velocities and
    // the factor as stored.
    if (lCode == kCodeDirekt) {
        ErzeugeDirekt(*areaObj);
    } else if (lCode == kCodeErzeuge) {
        areaObj->ErzeugeKugel(w.ptPosition, w.dRichtung, w.dGeschw, w.dTrefferFaktor, w.lLebensDauer, w.lArt,
                              static_cast<uint32_t>(w.lUrheber), w.dRichtung2, w.dGeschw2, 0.0, 0.0);
    }
}

void CQKmmndAddKKugel::ErzeugeDirekt(CQTamerixAreaObj& areaObj) {
    const KKugelWerte& w = werte;
    CQTamerixArea* area = areaObj.HolArea();
    if (!area) return;
    // Kind 0 draws its particle kind itself and asks no admission.
    if (w.lArt >= CQMobGeo::TypPartikel && !areaObj.LasseTeilchenZu()) return;
    // The constructor enters the projectile in the area. If that succeeds, the pointer is neither
    // kept nor freed here; if it fails, this function still owns the object.
    auto* kug = new CQAreaKug(area, w.lArt, w.ptPosition, w.dRichtung, w.dGeschw, w.lLebensDauer);
    if (!kug->IstAktiv()) {
        // Not entered: removing it by its id would hit a living projectile
        // that carries the same id.
        delete kug;
        return;
    }
    // Origin 0 means none and leaves the id untouched. The factor then multiplies the effect the
    // new projectile already has: 2.5 on an effect of 4.0 sets 10.0, while 0.5 changes nothing.
    if (w.lUrheber != 0) kug->SetzUrsprungId(static_cast<uint32_t>(w.lUrheber));
    // A factor of 1 or less leaves the hit effect; one that comes to 0 or
    // less is drawn at random for the kind.
    if (w.dTrefferFaktor > 1.0) kug->SetzeTrefferEffekt(w.dTrefferFaktor * kug->GibTrefferEffekt());
}
