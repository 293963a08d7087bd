/*
 * Holds a play area's craft, bodies, projectiles and buoys in four registers, and owns them along
 * with the tools that work on them. Removing an object takes it out of its register, undoes
 * landings and couplings where its kind needs that, lets Vergiss clear the pointers and ids that
 * refer to it, and then deletes it. The mouse pick finds the object under the pointer and turns
 * pending clicks into marks or selection corners. Saving writes ids instead of reference pointers;
 * loading fills the registers, finds the pointers again by id and links the tools back to the
 * registry.
 */
#include "area/CQTamerixAreaObj.h"

#include <cmath>
#include <string>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQaKmmnds.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "defs/CQDefAreaGrv.h"
#include "defs/CQDefAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "physics/CQGravFeld.h"
#include "physics/CQKoppelung.h"
#include "physics/CQKugelFelder.h"
#include "physics/CQLandung.h"
#include "physics/CQMark.h"
#include "physics/CQPaarFelder.h"
#include "physics/CQPeilMessung.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {
// Frames of slack fed to the owner's load measurement on a reset.
constexpr int kLastStart = 25;

template <class T>
void LoescheObjekte(std::list<T*> objekte) {
    for (T* p : objekte) delete p;
}
}  // namespace

// ---------------------------------------------------------------- CQTamerixObj

CQTamerixObj::CQTamerixObj() {
    KlassenName = "CQTamerixObj";
    Init(nullptr);
}

CQTamerixObj::~CQTamerixObj() {
    delete pZeitPhase;
    delete pZeitPaar;
    delete pZeitEffekt;
}

// The result has to be passed to EffektEnde as gemessen, so that a phase that was not timed leaves
// its figures alone. There is a single timer and a single start count, so measurements cannot be
// nested.
bool CQTamerixObj::EffektStart() {
    if (!pBesitzer || !pBesitzer->IstZeitStatistik()) return false;
    lEffektNeuStart = pNeuZaehler ? pNeuZaehler() : 0;
    pZeitEffekt->Start();
    return true;
}

void CQTamerixObj::EffektEnde(int32_t phase, bool gemessen) {
    if (!gemessen || phase < 0 || phase >= kEffektPhasen) return;
    aEffektMs[phase] = pZeitEffekt->GibVergangen();
    // Difference of the counter since EffektStart: 120 at the start and 135 now give 15. Without a
    // counter function both ends are 0.
    aEffektNeu[phase] = (pNeuZaehler ? pNeuZaehler() : 0) - lEffektNeuStart;
}

// Deletes the old timers before making new ones, so the three pointers must be null or owned when
// this is called. It can therefore be called again without a leak.
void CQTamerixObj::Init(CQTamerixArea* besitzer) {
    delete pZeitPhase;
    delete pZeitPaar;
    delete pZeitEffekt;
    pBesitzer = besitzer;
    pZeitPhase = new CQZeit();
    pZeitPaar = new CQZeit();
    pZeitEffekt = new CQZeit();
    if (pBesitzer) pBesitzer->MessLast(kLastStart);
    dLoopG = 0.0;
    dLoopB = 0.0;
    dLoopZ = 0.0;
    lMausObjekt = 0;
    bAktiv = 1;
}

void CQTamerixObj::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQTamerixObj::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

// ------------------------------------------------------------ CQTamerixAreaObj

CQTamerixAreaObj::CQTamerixAreaObj() {
    // There is no owner yet, so no catalogues are built and no tools created; Laden brings them in
    // and SetzBesitzer supplies the area.
    Initialisiere();
}

CQTamerixAreaObj::CQTamerixAreaObj(CQTamerixArea* area) {
    Init(area);
    // Before Initialisiere, because its clearing already makes the owner reset the ids.
    if (pBesitzer) pBesitzer->SetzIdBelegung(this);
    // Has to precede the tools below: it calls Leere(false), which would delete them again.
    Initialisiere();
    pAuswahl = new CQAuswahl(this);
    pMarks = new CQMarks();
    pMarks->pAreaObj = this;
    pAnimCo = new CQAnimCo();
    pAnimCo->Init(this);
    pKmmnds = new CQaKmmnds(this);
}

CQTamerixAreaObj::~CQTamerixAreaObj() {
    // Objects go before the catalogues, and the owner is told to let go of this registry only at
    // the very end, after all destructors have run.
    Leere(false);
    if (pDefAreaGrv) pDefAreaGrv->LeereKatalog();
    delete pDefAreaGrv;
    pDefAreaGrv = nullptr;
    LoescheMblKatalog();
    if (pBesitzer) pBesitzer->SetzIdBelegung(nullptr);
}

void CQTamerixAreaObj::Initialisiere() {
    KlassenName = "CQTamerixAreaObj";
    // Leere(false) deletes and clears every tool, so calling this again does
    // not leak them.
    Leere(false);
    delete pDefAreaGrv;
    pDefAreaGrv = nullptr;
    LoescheMblKatalog();
    // The catalogues need an owner; a registry without one, as the class factory makes it, stays
    // without them.
    if (pBesitzer) BaueKataloge();
    RuecksetzStatistik();
}

// Overwrites both pointers without deleting, so the caller must have removed the old catalogues,
// as Initialisiere does.
void CQTamerixAreaObj::BaueKataloge() {
    pDefAreaGrv = new CQDefAreaGrv(this);
    pDefAreaGrv->BaueKatalog();
    pDefAreaMbl = new CQDefAreaMbl(this);
    pDefAreaMbl->BaueKatalog();
}

// The root leaves its records alone: they go first.
void CQTamerixAreaObj::LoescheMblKatalog() {
    if (pDefAreaMbl) pDefAreaMbl->LeereKatalog();
    delete pDefAreaMbl;
    pDefAreaMbl = nullptr;
}

// Resets the counters, balances and references but leaves the registered objects and the switches
// in aSchalter as they are; only the level-success flag goes back to 1.
void CQTamerixAreaObj::RuecksetzStatistik() {
    if (pBesitzer) {
        pBesitzer->MessLast(kLastStart);
        pBesitzer->SetzVergroesserungen(0);
    }
    bAktiv = 1;
    bLevelErfolg = 1;
    dLoopG = 0.0;
    dLoopB = 0.0;
    dLoopZ = 0.0;
    lMausObjekt = 0;
    dLoopGrvGrv = dLoopGrvMbl = dLoopGrvKug = dLoopMblMbl = dLoopMblKug = dLoopGravFeld = 0.0;
    ptBezug.Null();
    dMassenVerhaeltnis = 1.0;
    dStartMasse = dAreaMasse = dWirkMasse = 0.0;
    dImpulsX = dImpulsY = dDIp = dMxA = 0.0;
    for (double& w : aSichtBox) w = 0.0;
    for (double& w : aMarkBox) w = 0.0;
    dMomentX = dMomentY = 0.0;
    lZentrumId = lEAstrId = lEPlanId = lEGravId = lEMblId = 0;
    // These only refer to registered objects, so they are nulled together with their ids.
    // pGrvFlugbahn below is owned and has to be deleted.
    pZentrum = pEAstr = pEPlan = pEGrav = pEMbl = nullptr;
    lZerfallZahl = lEffektLast = lMarkMbl = lMarkGrv = lReserveZaehler = lEntfernZahl = 0;
    lExodusAstr = lExodusPlan = lExodusGrav = lExodusMbl = lTrefferZahl = 0;
    lGrvZahl = lGravZahl = lMegaZahl = lPlanZahl = lAstrZahl = 0;
    lMobiZahl = lMblKlammerZahl = lZkrsZahl = lBojZahl = lKugZahl = lKugKlammerZahl = 0;
    delete pGrvFlugbahn;
    pGrvFlugbahn = nullptr;
    pSuche1 = pSuche2 = nullptr;
    lSuche1Frames = lSuche2Frames = 0;
}

void CQTamerixAreaObj::SetzBesitzer(CQTamerixArea* area) {
    // The former owner is released only when the area really changes; setting the same one again
    // just refreshes the links.
    if (pBesitzer && pBesitzer != area) pBesitzer->SetzIdBelegung(nullptr);
    pBesitzer = area;
    if (pBesitzer) pBesitzer->SetzIdBelegung(this);
    // On a load the area calls this straight after reading the registry: objects read while there
    // was no owner get their area here.
    for (CQAreaMbl* p : Mbl.GibListe()) p->SetzArea(area);
    for (CQAreaGrv* p : Grv.GibListe()) {
        p->SetzArea(area);
        // The limits are not stored: a loaded body finds them again.
        if (CQAreaGrvMtrie* materie = p->HolMaterie()) materie->BerechneRocheGrenzen(1);
    }
    for (CQAreaKug* p : Kug.GibListe()) p->SetzArea(area);
    for (CQAreaBoj* p : Boj.GibListe()) p->SetzArea(area);
}

void CQTamerixAreaObj::SetzAktiv(bool aktiv) {
    // Passed on once to the objects now registered; those entered later do not receive it from
    // here.
    bAktiv = aktiv ? 1 : 0;
    for (CQAreaMbl* p : Mbl.GibListe()) p->SetzAktiv(aktiv);
    for (CQAreaGrv* p : Grv.GibListe()) p->SetzAktiv(aktiv);
    for (CQAreaKug* p : Kug.GibListe()) p->SetzAktiv(aktiv);
    for (CQAreaBoj* p : Boj.GibListe()) p->SetzAktiv(aktiv);
}

// ---------------------------------------------------------------- registration

bool CQTamerixAreaObj::TrageMblEin(CQAreaMbl* mbl) {
    // From here on the registry owns the craft and deletes it on removal or clearing. Null is
    // refused with false.
    if (!mbl) return false;
    Mbl.TrageEin(mbl, true);
    return true;
}

bool CQTamerixAreaObj::TrageGrvEin(CQAreaGrv* grv) {
    if (!grv) return false;
    Grv.TrageEin(grv, true);
    return true;
}

bool CQTamerixAreaObj::TrageKugEin(CQAreaKug* kug, bool mitKarte) {
    if (!kug) return false;
    Kug.TrageEin(kug, mitKarte);
    return true;
}

void CQTamerixAreaObj::MachGeschwindigkeitenPolar() {
    // Buoys are left out. FrameSchritt calls this after movement, in ruhig frames too.
    for (CQAreaMbl* m : Mbl.GibListe()) m->MachGeschwindigkeitPolar();
    for (CQAreaGrv* g : Grv.GibListe()) g->MachGeschwindigkeitPolar();
    for (CQAreaKug* k : Kug.GibListe()) k->MachGeschwindigkeitPolar();
}

bool CQTamerixAreaObj::TrageBojEin(CQAreaBoj* boj) {
    if (!boj) return false;
    Boj.TrageEin(boj, true);
    return true;
}

bool CQTamerixAreaObj::IstIdBelegt(uint32_t id) const {
    // The four kinds share one range of ids: an id held by one of them is taken for the others as
    // well.
    return Mbl.IstBelegt(id) || Grv.IstBelegt(id) || Kug.IstBelegt(id) || Boj.IstBelegt(id);
}

// --------------------------------------------------------------------- removal

// A landed craft leaves its body's landing list first: no list, and so no
// save, holds the id of a craft that is gone.
void CQTamerixAreaObj::LoescheMbl(CQAreaMbl* mbl) {
    if (mbl->GibGelandetAuf() != 0)
        if (CQAreaGrv* traeger = FindeGrv(static_cast<uint32_t>(mbl->GibGelandetAuf())))
            traeger->Landung(mbl, true);
    // The caller has already taken the craft out of its register. Couplings are undone while the
    // partners can still be reached, and Vergiss comes before the delete because it still asks the
    // object for its kind and coupling.
    LoeseKoppelungVonMbl(mbl);
    Vergiss(mbl);
    delete mbl;
}

void CQTamerixAreaObj::LoeseKoppelungVonMbl(CQAreaMbl* mbl) {
    if (!mbl->IstGekoppelt()) return;
    // Two cases: a craft with a coupling unit of its own sends every coupled object into exodus
    // and dissolves the unit; a craft that hangs on a carrier blows up the carrier's unit instead.
    if (const CQKoppelung* k = mbl->GibKoppelung()) {
        // Must run before LoeseKoppelung, since the entries are read from the unit that call
        // dissolves.
        for (int32_t n = 0; n < k->GibAnzahl(); ++n)
            if (CQMobile* b = k->GibEintrag(n)->pObjekt) b->SetzeExodus(true);
        mbl->LoeseKoppelung();
        return;
    }
    CQMobile* traeger = mbl->GibTraeger();
    // Sprenge deletes the unit it runs on.
    if (traeger && traeger->GibKoppelung()) traeger->GibKoppelung()->Sprenge();
}

bool CQTamerixAreaObj::EntferneMbl(uint32_t id) {
    // Loese takes the craft out of the register before it is deleted, so the walks over the craft
    // in Vergiss no longer meet it. An unknown id gives null and changes nothing.
    CQAreaMbl* mbl = Mbl.Loese(id);
    if (!mbl) return false;
    LoescheMbl(mbl);
    return true;
}

// Craft landed on the body are released before it goes.
void CQTamerixAreaObj::LoescheGrv(CQAreaGrv* grv) {
    if (grv->GibLandung()) grv->GibLandung()->LoeseAlle();
    Vergiss(grv);
    delete grv;
}

bool CQTamerixAreaObj::EntferneGrv(uint32_t id) {
    CQAreaGrv* grv = Grv.Loese(id);
    if (!grv) return false;
    LoescheGrv(grv);
    return true;
}

// A projectile needs no landing or coupling steps of its own; Vergiss also covers one that is an
// entry in someone else's coupling.
bool CQTamerixAreaObj::EntferneKug(uint32_t id) {
    CQAreaKug* kug = Kug.Loese(id);
    if (!kug) return false;
    Vergiss(kug);
    delete kug;
    return true;
}

bool CQTamerixAreaObj::EntferneBoje(uint32_t id) {
    CQAreaBoj* boj = Boj.Loese(id);
    if (!boj) return false;
    Vergiss(boj);
    delete boj;
    return true;
}

bool CQTamerixAreaObj::EntferneMblObjekt(CQAreaMbl* mbl) {
    // A craft that is not registered here is not deleted; with false it stays with the caller.
    if (!Mbl.Loese(mbl)) return false;
    LoescheMbl(mbl);
    return true;
}

bool CQTamerixAreaObj::EntferneGrvObjekt(CQAreaGrv* grv) {
    if (!Grv.Loese(grv)) return false;
    LoescheGrv(grv);
    return true;
}

bool CQTamerixAreaObj::EntferneKugObjekt(CQAreaKug* kug) {
    if (!Kug.Loese(kug)) return false;
    Vergiss(kug);
    delete kug;
    return true;
}

bool CQTamerixAreaObj::EntferneBojObjekt(CQAreaBoj* boj) {
    if (!Boj.Loese(boj)) return false;
    Vergiss(boj);
    delete boj;
    return true;
}

// The pre-step rebuilds these every frame; until then no pointer may
// outlive its object.
void CQTamerixAreaObj::Vergiss(const CQMobile* objekt) {
    // Coupling entries name craft and bodies, or a coupled projectile.
    const bool gekoppelt = objekt->GibArt() == CQMobGeo::ArtMbl || objekt->GibArt() == CQMobGeo::ArtGrv ||
                           objekt->IstGekoppelt();
    // Spares uncoupled projectiles and buoys the walk over all craft and bodies, as no coupling
    // can name them.
    if (gekoppelt) {
        for (CQAreaMbl* p : Mbl.GibListe())
            if (p->GibKoppelung()) p->GibKoppelung()->VergissObjekt(objekt);
        for (CQAreaGrv* p : Grv.GibListe())
            if (p->GibKoppelung()) p->GibKoppelung()->VergissObjekt(objekt);
    }
    if (pBezugsKoerper == objekt) pBezugsKoerper = nullptr;
    // Key actions may read these before the next pre-step, and a paused
    // game may skip it: the ids go with the pointers.
    auto vergiss = [objekt](CQMobile*& p, uint32_t& id) {
        // Compares addresses only, so references to other objects keep both pointer and id. An id
        // left behind would be saved and looked up again by Laden.
        if (p != objekt) return;
        p = nullptr;
        id = 0;
    };
    vergiss(pZentrum, lZentrumId);
    vergiss(pEAstr, lEAstrId);
    vergiss(pEPlan, lEPlanId);
    vergiss(pEGrav, lEGravId);
    vergiss(pEMbl, lEMblId);
    // The frame count belongs to the object searched for, so it goes back to 0 with the pointer.
    if (pSuche1 == objekt) {
        pSuche1 = nullptr;
        lSuche1Frames = 0;
    }
    if (pSuche2 == objekt) {
        pSuche2 = nullptr;
        lSuche2Frames = 0;
    }
}

// -------------------------------------------------------------------- clearing

void CQTamerixAreaObj::LoeseAlleKoppelungen() {
    // Each object is asked for its unit at the moment it is reached, because dissolving one may
    // already have changed others.
    for (CQAreaMbl* p : Mbl.GibListe())
        if (p->GibKoppelung()) p->LoeseKoppelung();
    for (CQAreaGrv* p : Grv.GibListe())
        if (p->GibKoppelung()) p->LoeseKoppelung();
}

void CQTamerixAreaObj::LeereMbl() {
    // All couplings are dissolved while every partner is still alive; the loop below can then
    // delete the craft one by one without looking at units.
    LoeseAlleKoppelungen();
    for (CQAreaMbl* p : Mbl.NimmAlle()) {
        Vergiss(p);
        delete p;
    }
    // The centre is dropped even when it was a body, so a caller that keeps the bodies has to
    // choose it again.
    lZentrumId = 0;
    pZentrum = nullptr;
    lEMblId = 0;
    pEMbl = nullptr;
}

void CQTamerixAreaObj::LeereGrv() {
    LoeseAlleKoppelungen();
    // Goes through LoescheGrv so that landed craft are released before their body is deleted.
    // pEMbl is left alone because it refers to a craft.
    for (CQAreaGrv* p : Grv.NimmAlle()) LoescheGrv(p);
    lZentrumId = lEAstrId = lEPlanId = lEGravId = 0;
    pZentrum = pEAstr = pEPlan = pEGrav = nullptr;
}

void CQTamerixAreaObj::LeereKug() {
    for (CQAreaKug* p : Kug.NimmAlle()) {
        Vergiss(p);
        delete p;
    }
}

void CQTamerixAreaObj::LeereBoj() {
    for (CQAreaBoj* p : Boj.NimmAlle()) {
        Vergiss(p);
        delete p;
    }
}

void CQTamerixAreaObj::LeereRadarQuellen() {
    LoescheListe(aRadarQuellen);
}

// With true, pAuswahl, pMarks, pPeilMessung and pGrvFlugbahn survive, while pAnimCo and pKmmnds
// are replaced by fresh ones; queued commands are therefore lost either way. With false no tools
// remain. The catalogues are not touched in either case.
void CQTamerixAreaObj::Leere(bool werkzeugeBehalten) {
    LeereMbl();
    LeereGrv();
    LeereKug();
    LeereBoj();
    LoescheListe(aLoseSpuren);
    LeereRadarQuellen();
    // Outstanding coupling orders are dropped with the objects, so none is carried out on a field
    // that has been cleared.
    aKoppelAuftraege.clear();
    // After the objects: their destructors give sprite ids back first.
    if (pBesitzer) pBesitzer->RuecksetzIds();
    // Removed in both cases and not created again here, so users of pGravFeld must expect null
    // after a clearing.
    delete pGravFeld;
    pGravFeld = nullptr;
    delete pAnimCo;
    pAnimCo = nullptr;
    delete pKmmnds;
    pKmmnds = nullptr;
    if (werkzeugeBehalten) {
        pAnimCo = new CQAnimCo();
        pAnimCo->Init(this);
        pKmmnds = new CQaKmmnds(this);
        return;
    }
    delete pAuswahl;
    pAuswahl = nullptr;
    delete pMarks;
    pMarks = nullptr;
    delete pPeilMessung;
    pPeilMessung = nullptr;
    delete pGrvFlugbahn;
    pGrvFlugbahn = nullptr;
}

void CQTamerixAreaObj::AddLoseSpur(CQTxGeoSpr* spur) {
    // The registry owns the trace from now on; Leere deletes it.
    if (spur) aLoseSpuren.push_back(spur);
}

// --------------------------------------------------------------------- lookups

CQMobile* CQTamerixAreaObj::FindeObjekt(const CQString& name) const {
    // Craft are searched before bodies and the first match wins, so a craft hides a body of the
    // same name. Projectiles and buoys are not searched.
    for (CQAreaMbl* p : Mbl.GibListe())
        if (p->GibName() == name) return p;
    for (CQAreaGrv* p : Grv.GibListe())
        if (p->GibName() == name) return p;
    return nullptr;
}

CQMobile* CQTamerixAreaObj::FindeNr(uint32_t id) const {
    // Covers craft, bodies and buoys, but not projectiles: the id of a projectile gives null.
    if (CQAreaMbl* p = Mbl.Finde(id)) return p;
    if (CQAreaGrv* p = Grv.Finde(id)) return p;
    return Boj.Finde(id);
}

CQMobile* CQTamerixAreaObj::FindeMblOderGrv(uint32_t id) const {
    // Leaves out buoys as well as projectiles. The mouse pick relies on this, so a click on a buoy
    // never reaches the marking code.
    if (CQAreaGrv* p = Grv.Finde(id)) return p;
    return Mbl.Finde(id);
}

CQAreaMbl* CQTamerixAreaObj::HolAreaMobil() const {
    for (CQAreaMbl* p : Mbl.GibListe())
        if (p->IstAreaMobil()) return p;
    return nullptr;
}

void CQTamerixAreaObj::SetzZentrum(CQMobile* objekt) {
    // Pointer and id are always set together: the pointer serves the running game, the id is what
    // a save keeps.
    pZentrum = objekt;
    lZentrumId = objekt ? objekt->GibId() : 0;
}

// ---------------------------------------------------------- switches, counters

// The task switch is the level-success flag.
bool CQTamerixAreaObj::GibSchalter(int32_t position) const {
    // Positions count from 1, so position 3 reads aSchalter[2]; anything outside the table reads
    // as off. The task position is redirected first, and SetzSchalter has to redirect it in the
    // same way.
    if (position == SchAufgabe) return IstLevelErfolg();
    if (position < 1 || position > SchalterZahl) return false;
    return aSchalter[position - 1] != 0;
}

void CQTamerixAreaObj::SetzSchalter(int32_t position, bool an) {
    if (position == SchAufgabe) {
        SetzLevelErfolg(an);
        return;
    }
    if (position < 1 || position > SchalterZahl) return;
    aSchalter[position - 1] = an ? 1 : 0;
}

bool CQTamerixAreaObj::AlleMarkenSichtbar(int32_t art) const {
    // The count is checked too, so an empty field does not report that all its marks are visible.
    if (art == 1) return lGrvZahl > 0 && GibSchalter(SchAlleGrvMarkiert);
    if (art == 2) return lMblKlammerZahl > 0 && GibSchalter(SchAlleMblMarkiert);
    return false;
}

void CQTamerixAreaObj::ZaehleExodus(int32_t art, int32_t typus, bool areaMobil) {
    if (art == CQMobGeo::ArtGrv) {
        if (typus == CQMobGeo::TypAsteroid) {
            lExodusAstr = Plus32(lExodusAstr, 1);
            SetzSchalter(SchExodusAstr, true);
        } else if (typus == CQMobGeo::TypPlanet) {
            lExodusPlan = Plus32(lExodusPlan, 1);
            SetzSchalter(SchExodusPlan, true);
        } else if (typus == CQMobGeo::TypGravitator || typus == CQMobGeo::TypMegaGravitator) {
            // Both kinds of gravitator share one counter and one switch.
            lExodusGrav = Plus32(lExodusGrav, 1);
            SetzSchalter(SchExodusGrav, true);
        }
    } else if (art == CQMobGeo::ArtMbl) {
        // Every craft is counted, but the switches are narrower: a target circle that is not the
        // area mobile raises the count and sets no switch.
        lExodusMbl = Plus32(lExodusMbl, 1);
        if (areaMobil)
            SetzSchalter(SchExodusAreaMobil, true);
        else if (typus != CQMobGeo::TypZielKreis)
            SetzSchalter(SchExodusAndereMbl, true);
    }
}

void CQTamerixAreaObj::ZaehleExodus(const CQMobGeo* objekt) {
    if (!objekt) return;
    // The cast gives null for anything but a craft, which then counts as not being the area
    // mobile.
    const CQAreaMbl* mbl = dynamic_cast<const CQAreaMbl*>(objekt);
    ZaehleExodus(objekt->GibArt(), objekt->GibTypus(), mbl && mbl->IstAreaMobil());
}

double CQTamerixAreaObj::GibImpulsBetrag() const {
    return std::hypot(dImpulsY, dImpulsX);
}

double CQTamerixAreaObj::GibImpulsRichtung() const {
    return WinkelAtan2(dImpulsY, dImpulsX);
}

// ---------------------------------------------------------------- mouse pick

namespace {

// Pick tolerances in field units and extra pixels.
constexpr double kMblToleranz = 15.0;
constexpr double kBojToleranz = 15.0;
// Buoys get this pixel margin on top of the field tolerance; craft are tested with 0 extra pixels.
constexpr int32_t kBojExtra = 16;
// Used for bodies only while pAuswahl is at a step above 0.
constexpr int32_t kQuelleZielExtra = 15;
// Ids above this come from the reusing counter: sprites, empty space to the pick.
constexpr uint32_t kErsteSpriteId = 655605;
// The input layer's click slots.
constexpr int32_t kLinksKlick = 8;
constexpr int32_t kRechtsKlick = 10;
constexpr int32_t kDritterKlick = 12;
// Selection corners can be set only once the world reports this step as reached.
constexpr int32_t kZoomStufe = 3;

// Takes a pending click of the slot; false when none is pending.
bool NimmKlick(CQBefehle* befehle, int32_t nr) {
    // Clears the slot as it reads it, so one click has one effect: a left click used for a
    // selection corner is no longer pending when the marks are handled.
    if (!befehle || befehle->BefehlZaehler(nr) <= 0) return false;
    befehle->LoescheBefehl(nr);
    return true;
}

}  // namespace

bool CQTamerixAreaObj::IstGezeigtUndAktiv(const CQMobGeo* m) {
    return m->IstSichtbar() && m->IstAktivSchalter();
}

bool CQTamerixAreaObj::SucheMausObjekt(const CQPunkt& mausPunkt, CQBefehle* befehle, bool auswaehlen) {
    // Reset before the early return: with a menu or dialog open nothing is under the mouse, and
    // pending clicks are left in their slots.
    lMausObjekt = 0;
    CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr;
    if (welt && welt->IstMenuOderDialogOffen()) return false;

    uint32_t id = 0;
    for (CQAreaMbl* m : Mbl.GibListe()) {
        if (!m->IstAktiv() || !IstGezeigtUndAktiv(m) || m->GibHyperRaumZeit() != 0) continue;
        // Every eligible craft loses its highlight first. After the first hit, or with auswaehlen
        // false, the loop goes on only for this.
        m->SetzeMausUeber(false);
        if (id != 0 || !auswaehlen) continue;
        if (const uint32_t treffer = m->TrefferTest(mausPunkt, kMblToleranz, 0)) {
            id = treffer;
            m->SetzeMausUeber(true);
        }
    }
    // Craft take precedence over bodies, and bodies over buoys: each later group is tested only
    // when nothing has been hit so far.
    if (id == 0) {
        // Among overlapping bodies the heaviest, the first of equal masses.
        const int32_t extra = pAuswahl && pAuswahl->GibSchritt() > 0 ? kQuelleZielExtra : 0;
        CQAreaGrv* genommen = nullptr;
        for (CQAreaGrv* g : Grv.GibListe()) {
            if (!g->IstAktiv()) continue;
            g->SetzeMausUeber(false);
            if (!auswaehlen) continue;
            const uint32_t treffer = g->TrefferTest(mausPunkt, g->GibRadius(), extra);
            // Strictly heavier is needed to replace the body taken: with masses 5, 8 and 8 under
            // the mouse the first 8 wins. The highlight of the body given up is taken back.
            if (treffer == 0 || (genommen && !(g->GibMasse() > genommen->GibMasse()))) continue;
            if (genommen) genommen->SetzeMausUeber(false);
            genommen = g;
            id = treffer;
            g->SetzeMausUeber(true);
        }
    }
    if (id == 0) {
        for (CQAreaBoj* b : Boj.GibListe()) {
            if (!b->IstAktiv() || !IstGezeigtUndAktiv(b)) continue;
            b->SetzeMausUeber(false);
            if (id != 0 || !auswaehlen) continue;
            if (const uint32_t treffer = b->TrefferTest(mausPunkt, kBojToleranz, kBojExtra)) {
                id = treffer;
                b->SetzeMausUeber(true);
            }
        }
    }
    lMausObjekt = id;

    CQMausImSpiel* maus = befehle ? befehle->GibMaus() : nullptr;
    const bool mausAn = maus && maus->IstMausAn();
    // Sprite ids count as empty space here, so a click on them sets a corner like a click on
    // nothing.
    if ((id == 0 || id >= kErsteSpriteId) && welt && welt->IstStufeErreicht(kZoomStufe) && pAuswahl && mausAn) {
        if (NimmKlick(befehle, kLinksKlick)) {
            // PunktWechsel tells which corner is next: the first click sets corner 1 and turns it
            // on, the second sets corner 2 and turns it off, and a third starts again with corner
            // 1.
            if (!pAuswahl->IstPunktWechsel()) {
                pAuswahl->SetzPunktWechsel(true);
                pAuswahl->SetzEcke1(maus->GibBildPunkt());
                pAuswahl->SetzPunkt1(true);
            } else {
                pAuswahl->SetzPunktWechsel(false);
                pAuswahl->SetzEcke2(maus->GibBildPunkt());
                pAuswahl->SetzPunkt2(true);
            }
        }
        // Drops both corners and makes the next left click set corner 1.
        if (NimmKlick(befehle, kRechtsKlick)) {
            pAuswahl->SetzPunktWechsel(false);
            pAuswahl->SetzPunkt1(false);
            pAuswahl->SetzPunkt2(false);
            pAuswahl->SetzEcke1(CQPunkt());
            pAuswahl->SetzEcke2(CQPunkt());
        }
    }

    // While pAuswahl is at step 1 or above, clicks on objects do not change marks.
    CQMobile* objekt = id != 0 && (!pAuswahl || pAuswahl->GibSchritt() < 1) ? FindeMblOderGrv(id) : nullptr;
    if (CQMark* mark = objekt ? objekt->GibMark() : nullptr) {
        // Remembered before the left click is handled, so that a right click in the same pass acts
        // only on an object that was marked beforehand.
        const bool vorher = mark->IstMarkiert();
        if (NimmKlick(befehle, kLinksKlick)) {
            // A paused area runs its pre-step only on request, so without this the changed mark
            // would not be taken up until the game goes on.
            if (pBesitzer) pBesitzer->SetzVorSchrittFaellig(true);
            // The order of the tests decides what a left click does: an active mark is only
            // deactivated, a selected one becomes the single active mark after all are cleared, a
            // merely marked one loses its mark, and an unmarked object is marked anew.
            if (mark->IstMarkierungAktiv()) {
                mark->SetzeMarkierungAktiv(false);
            } else if (mark->IstAusgewaehlt()) {
                LoescheMarken();
                mark->SetzeMarkierungAktiv(true);
            } else if (mark->IstMarkiert()) {
                mark->bMarkiert = false;
                mark->bAusgewaehlt = false;
                mark->SetzeMarkierungAktiv(false);
            } else {
                LoescheEMarken(objekt->GibArt(), objekt->GibTypus());
                // The marking is applied further only when SetzeMarkiert accepts it.
                if (mark->SetzeMarkiert(true, this) && pMarks) pMarks->WendeAn(objekt);
            }
        }
        if (vorher && befehle &&
            (befehle->BefehlZaehler(kRechtsKlick) > 0 || befehle->BefehlZaehler(kDritterKlick) > 0)) {
            // Both slots are emptied whichever was pending, so a right and a third click in one
            // pass toggle the selection once, not twice.
            befehle->LoescheBefehl(kRechtsKlick);
            befehle->LoescheBefehl(kDritterKlick);
            if (pBesitzer) pBesitzer->SetzVorSchrittFaellig(true);
            if (mark->IstAusgewaehlt()) {
                mark->bAusgewaehlt = false;
                mark->SetzeMarkierungAktiv(false);
            } else {
                LoescheEMarken(objekt->GibArt(), objekt->GibTypus());
                mark->bAusgewaehlt = true;
            }
        }
    }

    // Comes after the click handling, so a corner set or dropped in this pass already counts.
    if (pAuswahl && mausAn && pAuswahl->IstPunkt1()) pAuswahl->ZeichneWerkzeug();
    return id != 0;
}

// ---------------------------------------------------------------------- record

// A loaded object belongs to this registry's area; an object whose record
// broke off is dropped, not entered.
template <class T>
void CQTamerixAreaObj::LadeObjektListe(CQBinIStream& is, void (CQTamerixAreaObj::*eintragen)(T*)) {
    // A count of 0 or below reads nothing, and a failing stream ends the loop, so a damaged count
    // cannot keep it running.
    int32_t anzahl = 0;
    Lese(is, anzahl);
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        T* objekt = nullptr;
        LadeObjekt(is, objekt);
        // An empty entry is skipped without ending the list; the following ones are still read.
        if (!objekt) continue;
        if (is.Fail()) {
            delete objekt;  // no area yet: its id goes nowhere
            return;
        }
        objekt->SetzArea(pBesitzer);
        (this->*eintragen)(objekt);
    }
}

// The lists are stored from the last entry to the first: each object read
// goes to the front, so a list comes back in the order it was stored from,
// and the phases walk it (and its pairs) as before the save.
void CQTamerixAreaObj::LadeMbl(CQAreaMbl* mbl) { Mbl.TrageVorneEin(mbl, true); }
void CQTamerixAreaObj::LadeGrv(CQAreaGrv* grv) { Grv.TrageVorneEin(grv, true); }
// Types from TypPartikel on are entered with false, the other projectiles with true.
void CQTamerixAreaObj::LadeKug(CQAreaKug* kug) { Kug.TrageVorneEin(kug, kug->GibTypus() < CQMobGeo::TypPartikel); }
void CQTamerixAreaObj::LadeBoj(CQAreaBoj* boj) { Boj.TrageVorneEin(boj, true); }

template <class S, class F>
void CQTamerixAreaObj::Felder(S& s, F&& f) {
    constexpr bool kLiest = IstLeser<F>;
    // The task switch's place holds the level-success flag: a wait that
    // failed before a save still counts after the load.
    for (int32_t i = 0; i < SchAlleMblMarkiert - 1; ++i) f(i == SchAufgabe - 1 ? s.bLevelErfolg : s.aSchalter[i]);
    // The first spare value carries the particle admissions counted since
    // the last movement phase: the next collision phase goes on counting
    // them, in a loaded game as in the saved one.
    if constexpr (kLiest) {
        int32_t zulassungen = 0;
        f(zulassungen);
        // Written as a signed number, so a negative value read back is taken as 0 instead of
        // turning into a huge unsigned count.
        s.lKugKlammerZahl = zulassungen > 0 ? static_cast<uint32_t>(zulassungen) : 0u;
        // Its place in the record is used for the count above, so there is no stored value to
        // read.
        s.lReserveA = 0;
    } else {
        f(static_cast<int32_t>(s.lKugKlammerZahl));
    }
    f(s.lReserveB);
    f(s.aSchalter[SchAlleMblMarkiert - 1]);
    f(s.aSchalter[SchAlleGrvMarkiert - 1]);
    f(s.lZerfallZahl);
    f(s.lEffektLast);
    f(s.lMarkMbl);
    f(s.lMarkGrv);
    f(s.lReserveZaehler);
    f(s.lEntfernZahl);
    f(s.lExodusAstr);
    f(s.lExodusPlan);
    f(s.lExodusGrav);
    f(s.lExodusMbl);
    f(s.lTrefferZahl);
    // Only the ids are stored for the centre and the E marks; Laden turns them back into pointers
    // once the lists are filled.
    f(s.lZentrumId);
    f(s.lEAstrId);
    f(s.lEPlanId);
    f(s.lEGravId);
    f(s.lEMblId);
    f(s.dMassenVerhaeltnis);
    f(s.dStartMasse);
    f(s.dAreaMasse);
    f(s.dWirkMasse);
    f(s.dImpulsX);
    f(s.dImpulsY);
    f(s.dDIp);
    f(s.dMxA);
    f(s.aSichtBox);
    f(s.aMarkBox);
    f(s.dMomentX);
    f(s.dMomentY);
    f(s.ptBezug);

    if constexpr (kLiest) {
        // The four lists follow in the same order as in the writing branch: craft, bodies,
        // projectiles, buoys. Nothing in the record names the list, so the two branches must stay
        // in step.
        s.LadeObjektListe(f.is, &CQTamerixAreaObj::LadeMbl);
        s.LadeObjektListe(f.is, &CQTamerixAreaObj::LadeGrv);
        s.LadeObjektListe(f.is, &CQTamerixAreaObj::LadeKug);
        s.LadeObjektListe(f.is, &CQTamerixAreaObj::LadeBoj);
    } else {
        // From the last entry to the first: count, then one owned object each.
        const auto rueckwaerts = [&f](const auto& liste) {
            f(static_cast<int32_t>(liste.size()));
            // A list A, B, C is written as C, B, A. Reading puts each at the front: C, then B C,
            // then A B C, which is the old order.
            for (auto it = liste.rbegin(); it != liste.rend(); ++it) f.Objekt(*it);
        };
        rueckwaerts(s.Mbl.GibListe());
        rueckwaerts(s.Grv.GibListe());
        rueckwaerts(s.Kug.GibListe());
        rueckwaerts(s.Boj.GibListe());
    }
    f.Liste(s.aLoseSpuren);
    f.Liste(s.aRadarQuellen);
    f.Records(s.aKoppelAuftraege, KoppelAuftrag::kRecordBytes);

    f.Objekt(s.pMarks);
    f.Objekt(s.pDefAreaGrv);
    // A stored catalogue replaces the built one, records and all.
    if constexpr (kLiest) s.LoescheMblKatalog();
    f.Objekt(s.pDefAreaMbl);
    f.Objekt(s.pAuswahl);
    f.Objekt(s.pPeilMessung);
    f.Objekt(s.pGrvFlugbahn);
    f.Objekt(s.pAnimCo);
    f.Objekt(s.pKmmnds);
    f.Objekt(s.pGravFeld);
}

void CQTamerixAreaObj::Speichern(CQBinOStream& os) const {
    CQTamerixObj::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQTamerixAreaObj::Laden(CQBinIStream& is) {
    CQTamerixObj::Laden(is);
    Felder(*this, FeldLeser{is});
    // Possible only now, because the lookup needs the filled registers. An id that no craft or
    // body holds gives null.
    pZentrum = FindeMblOderGrv(lZentrumId);
    pEAstr = FindeMblOderGrv(lEAstrId);
    pEPlan = FindeMblOderGrv(lEPlanId);
    pEGrav = FindeMblOderGrv(lEGravId);
    pEMbl = FindeMblOderGrv(lEMblId);
    if (pDefAreaMbl) {
        pDefAreaMbl->SetzBesitzer(this);
        // The catalogue's records each keep their own link to the registry, so setting it on the
        // catalogue alone would not be enough.
        for (CQDefAreaMbl* def : pDefAreaMbl->GibKatalog()) def->SetzBesitzer(this);
    }
    // The member is declared with a more general type, so the cast picks the one that has the
    // link; null or another type is passed over.
    if (auto* peilung = dynamic_cast<CQPeilMessung*>(pPeilMessung)) peilung->pAreaObj = this;
    HaengeBesitzerAn();
}

// The owned tools point back to this registry.
void CQTamerixAreaObj::HaengeBesitzerAn() {
    // A tool missing from the record is null and skipped. The craft catalogue and the bearing
    // measurement are linked in Laden itself.
    if (pMarks) pMarks->pAreaObj = this;
    if (pDefAreaGrv) pDefAreaGrv->Besitzer = this;
    if (pAuswahl) pAuswahl->SetzBesitzer(this);
    if (pAnimCo) pAnimCo->SetzBesitzer(this);
    if (pKmmnds) pKmmnds->SetzBesitzer(this);
    if (pGravFeld) pGravFeld->pAreaObj = this;
}
