#pragma once
// The object registry of a play area: owns every craft, celestial body,
// projectile and buoy of the area in four lists with id maps, the tools that
// work on them, and the frame statistics and event switches.

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "area/CQTamerixFeld.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Ganzzahl.h"

class CQAnimCo;
class CQAreaBoj;
class CQAreaGrv;
class CQAreaKug;
class CQAreaMbl;
class CQAuswahl;
class CQBefehle;
class CQDefAreaGrv;
class CQDefAreaMbl;
class CQDxf;
class CQGravFeld;
class CQGrvFlugbahn;
class CQMarks;
class CQMobGeo;
class CQMobile;
class CQKugelFelder;
class CQPaarFelder;
class CQPeilMessung;
class CQTamerixArea;
class CQTxGeoSpr;
class CQZeit;
class CQaKmmnds;
enum PaarErgebnis : int32_t;  // physics/CQMobGravImp.h

// Base of the registry: owner link, stop-watches, phase timings.
class CQTamerixObj : public CQObjekt {
public:
    CQTamerixObj();
    // Deletes both stop-watches.
    ~CQTamerixObj() override;
    CQTamerixObj(const CQTamerixObj&) = delete;
    CQTamerixObj& operator=(const CQTamerixObj&) = delete;

    // Mouse object id, active switch.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lMausObjekt);
        f(s.bAktiv);
    }
    virtual void SetzBesitzer(CQTamerixArea* area) { pBesitzer = area; }

    // New stop-watches, the owner (whose load measurement gets 25), timings
    // and mouse object cleared, active.
    void Init(CQTamerixArea* besitzer);

    CQTamerixArea* HolArea() const { return pBesitzer; }
    double GibLoopG() const { return dLoopG; }
    double GibLoopB() const { return dLoopB; }
    double GibLoopZ() const { return dLoopZ; }
    uint32_t GibMausObjekt() const { return lMausObjekt; }
    void SetzMausObjekt(uint32_t id) { lMausObjekt = id; }
    bool IstAktiv() const { return bAktiv != 0; }

    // The effect work of the last frame while the time statistics run: the
    // animations' pull, the projectile steps, the animations' move and
    // step. Milliseconds, and allocations when a counter is handed in.
    enum EffektPhase : int32_t { EffektZug = 0, EffektKugeln, EffektBewege, EffektSchritt, kEffektPhasen };
    double GibEffektMs(int32_t phase) const { return phase >= 0 && phase < kEffektPhasen ? aEffektMs[phase] : 0.0; }
    int64_t GibEffektNeu(int32_t phase) const {
        return phase >= 0 && phase < kEffektPhasen ? aEffektNeu[phase] : 0;
    }
    // Benchmarks hand in a reading of the allocations made so far.
    void SetzNeuZaehler(int64_t (*zaehler)()) { pNeuZaehler = zaehler; }

protected:
    // Around one effect phase: the start tells whether it is measured.
    bool EffektStart();
    void EffektEnde(int32_t phase, bool gemessen);

    CQTamerixArea* pBesitzer = nullptr;  // not owned
    CQZeit* pZeitPhase = nullptr;        // owned; times a whole phase
    CQZeit* pZeitPaar = nullptr;         // owned; times each pair class
    CQZeit* pZeitEffekt = nullptr;       // owned; times each effect phase
    double aEffektMs[kEffektPhasen] = {};
    int64_t aEffektNeu[kEffektPhasen] = {};
    int64_t lEffektNeuStart = 0;
    int64_t (*pNeuZaehler)() = nullptr;  // none: no allocations counted
    double dLoopG = 0.0;                 // ms, collision and gravity phase
    double dLoopB = 0.0;                 // ms, movement phase
    double dLoopZ = 0.0;                 // ms, housekeeping and drawing
    uint32_t lMausObjekt = 0;            // 0: none
    uint8_t bAktiv = 0;
};

// A coupling request, worked off by the pre-step.
struct KoppelAuftrag {
    // The stored codes.
    enum Art : int32_t {
        LoesenMitStoss = 0,  // dissolve the named objects' couplings with a push
        Loesen = 1,          // the same without push
        Koppeln = 2,         // couple the second to the first
        Uebernehmen = 3,     // merge the second's coupling into the first's
        Zurueckgeben = 4,    // hand the merged objects back to the partner
    };
    uint32_t lErstes = 0;
    uint32_t lZweites = 0;
    int32_t lArt = 0;

    static constexpr std::size_t kRecordBytes = 4 + 4 + 4;
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lErstes);
        f(s.lZweites);
        f(s.lArt);
    }
};

// One object list with its id map. The map keeps the list node, so removal
// by id unlinks in constant time; a second object under an id already
// present stays reachable through the list only.
template <class T>
class CQObjListe {
public:
    using Knoten = typename std::list<T*>::iterator;

    void TrageEin(T* objekt, bool mitKarte);
    // At the front; the map then refers to it, the first in the list.
    void TrageVorneEin(T* objekt, bool mitKarte);
    T* Finde(uint32_t id) const;
    bool IstBelegt(uint32_t id) const { return Karte.count(id) != 0; }
    // Unlinks the object and, when the map entry refers to it, erases that;
    // the object is not deleted. Null when not in the list.
    T* Loese(uint32_t id);
    T* Loese(T* objekt);
    const std::list<T*>& GibListe() const { return Liste; }
    int32_t GibAnzahl() const { return static_cast<int32_t>(Liste.size()); }
    // Unlinks everything; the caller deletes.
    std::list<T*> NimmAlle();

private:
    static constexpr std::size_t kFreieKnoten = 4096;
    void Entkopple(Knoten knoten);
    // A node for the object before vor, taken from the spare nodes where
    // one is left.
    Knoten NeuerKnoten(Knoten vor, T* objekt);
    // Unlinks the node and keeps it as a spare (up to kFreieKnoten).
    void GibFrei(Knoten knoten);

    std::list<T*> Liste;
    std::map<uint32_t, Knoten> Karte;
    std::list<T*> Frei;  // spare nodes: a particle's birth allocates no node
};

class CQTamerixAreaObj : public CQTamerixObj, public CQIdBelegung {
public:
    // The event switches by their stored position, 1 ... 34.
    enum Schalter : int32_t {
        SchRegen = 1,
        SchRegenGravNurAutoVb = 2,
        SchRegenPlanNurAutoVb = 3,
        SchRegenAstrNurAutoVb = 4,
        SchAufgabe = 5,
        SchKollision = 6,
        SchKollisionAstr = 7,
        SchKollisionPlan = 8,
        SchKollisionGrav = 9,
        SchKollisionMbl = 10,
        SchKollisionAreaMobil = 11,
        SchKollisionAndereMbl = 12,
        SchKeinZielKreisAn = 13,
        SchAlleZielKreise = 14,
        SchAlleBenanntenZielKreise = 15,
        SchTrefferErster = 16,  // 16 ... 25 hit indicators
        SchTrefferLetzter = 25,
        SchExodusAreaMobil = 26,
        SchExodusAndereMbl = 27,
        SchExodusAstr = 28,
        SchExodusPlan = 29,
        SchExodusGrav = 30,
        SchRadarKontakt = 31,
        SchMbl = 32,
        SchAlleMblMarkiert = 33,
        SchAlleGrvMarkiert = 34,
    };
    static constexpr int32_t SchalterZahl = 34;

    // Factory constructor: no owner, hence no catalogues and no tools; a
    // following Laden brings them.
    CQTamerixAreaObj();
    // With its area: tools, animation container and command list.
    explicit CQTamerixAreaObj(CQTamerixArea* area);
    ~CQTamerixAreaObj() override;

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);
    // Owner of the registry and of every object.
    void SetzBesitzer(CQTamerixArea* area) override;
    // Active switch of the registry and of every object.
    virtual void SetzAktiv(bool aktiv);

    // Defaults, empty lists, catalogues (with an owner), statistics reset.
    void Initialisiere();
    void RuecksetzStatistik();

    // Registration appends to the list and enters the id unless present.
    bool TrageMblEin(CQAreaMbl* mbl);
    bool TrageGrvEin(CQAreaGrv* grv);
    // The map only when mitKarte (callers pass true below kind 10000).
    bool TrageKugEin(CQAreaKug* kug, bool mitKarte);
    bool TrageBojEin(CQAreaBoj* boj);

    // Removal by id: false when the id is not in the map. Deletes the object
    // the map entry refers to.
    bool EntferneMbl(uint32_t id);
    bool EntferneGrv(uint32_t id);
    bool EntferneKug(uint32_t id);
    bool EntferneBoje(uint32_t id);
    // Removal by object (its own list node), for the housekeeping: a map
    // entry is erased only when it refers to this object, so a gone object
    // never removes a living one that shares its id. False when not listed.
    bool EntferneMblObjekt(CQAreaMbl* mbl);
    bool EntferneGrvObjekt(CQAreaGrv* grv);
    bool EntferneKugObjekt(CQAreaKug* kug);
    bool EntferneBojObjekt(CQAreaBoj* boj);

    // Deletes every object, loose trace and radar source, resets the owner's
    // id counters. Keeping the tools, the animation container and the command
    // list are renewed (pending commands dropped); otherwise all tools go.
    void Leere(bool werkzeugeBehalten);
    void LeereMbl();
    void LeereGrv();
    void LeereKug();
    void LeereBoj();
    void LeereRadarQuellen();

    // Lookups; none creates or changes anything.
    CQMobile* FindeObjekt(const CQString& name) const;
    // Craft, bodies, buoys; never projectiles.
    CQMobile* FindeNr(uint32_t id) const;
    // A body before a craft.
    CQMobile* FindeMblOderGrv(uint32_t id) const;
    CQAreaMbl* HolAreaMobil() const;

    // --- celestial bodies, fields and groups of bodies, name markers ---
    // The leading name markers "-", the degree sign, "!", "+", "*", "@", "~",
    // "#" and "'" (each at most once, in this order) switch marks of the
    // object and of the area; an object without a mark is only named. The
    // object takes what is left unless it is empty. Returns what is left.
    CQString RichteNamenEin(CQMobGeo* objekt, const CQString& name);
    // A body of the type (radius and density 0: the type's), named with
    // markers; relativ 1 places it relative to the field centre. Spin
    // 1111.1 or more is drawn at random; a negative start offset holds it
    // back that many frames. Null when it could not be built; a body placed
    // outside the field comes back gone.
    CQAreaGrv* AddAreaGrv(const CQString& typ, const CQString& name, uint8_t relativ,
                          const CQPunkt& position, double richtung, double geschw, double drehDx,
                          double radius, double dichte, int32_t fragmentGeneration,
                          int32_t startVersatz);
    // anzahl bodies of typPrefix + name (a leading '.' dropped), named
    // name1, name2, ..., at random in the rectangle breite x hoehe about
    // mitte with random speeds and directions (radians); those outside the
    // field are gone. True when every body could be built.
    bool AddAreaGrvAusLevel(const CQString& typPrefix, const CQString& name, const CQString& marker,
                            int32_t anzahl, double breite, double hoehe, double vMin, double vMax,
                            double richtung, double streuung, const CQPunkt& mitte);
    // |anzahl| bodies (energy balls for the type "EKUGEL.") spread over the
    // arc from startWinkel to endWinkel (a full circle is 0 to 2 pi) about
    // mitte; negative anzahl makes the balls endless. Positive speed bounds
    // (above -1 for bodies) move them freely, richtungsCode 1001 radially
    // out turned by the spread; otherwise each goes on an orbit about
    // bahnMitte with the central mass, moving along with the central
    // velocity (umlaufSinn set: heading angle + pi/2, else angle - pi/2).
    // True when every member was made in full; a member without a possible
    // orbit is removed again.
    bool AddAreaGrvGruppe(const CQString& typ, const CQString& name, const CQString& marker,
                          int32_t anzahl, double startWinkel, double endWinkel, double abstandMin,
                          double abstandMax, double vMin, double vMax, double richtungsCode,
                          double streuung, const CQPunkt& mitte, CQMobile* zentralObjekt,
                          double zentralMasse, double zentralGeschw, double zentralRichtung,
                          double exzentrizitaet, const CQPunkt* bahnMitte, uint8_t umlaufSinn);

    CQAreaGrv* FindeGrv(uint32_t id) const { return Grv.Finde(id); }
    CQAreaMbl* FindeMbl(uint32_t id) const { return Mbl.Finde(id); }
    // Particles are never found.
    CQAreaKug* FindeKug(uint32_t id) const { return Kug.Finde(id); }
    CQAreaBoj* FindeBoj(uint32_t id) const { return Boj.Finde(id); }

    // Ids held in any id map (the usual counter skips them after its wrap).
    bool IstIdBelegt(uint32_t id) const override;

    const std::list<CQAreaMbl*>& GibMblListe() const { return Mbl.GibListe(); }
    // Every moving body's velocity in the form a save keeps, speed and
    // direction: a game loaded after this frame goes on bit for bit as the
    // one that was saved.
    void MachGeschwindigkeitenPolar();
    const std::list<CQAreaGrv*>& GibGrvListe() const { return Grv.GibListe(); }
    const std::list<CQAreaKug*>& GibKugListe() const { return Kug.GibListe(); }
    const std::list<CQAreaBoj*>& GibBojListe() const { return Boj.GibListe(); }
    // Loose traces (owned) and radar sources (owned copies).
    void AddLoseSpur(CQTxGeoSpr* spur);
    const std::vector<CQTxGeoSpr*>& GibLoseSpuren() const { return aLoseSpuren; }
    // A copy goes before the first source of smaller weight, else at the
    // end, so the heaviest come first and equal weights keep their order.
    void AddRadarQuelle(const CQPunkt& quelle);
    const std::vector<CQPunkt*>& GibRadarQuellen() const { return aRadarQuellen; }
    void AddKoppelAuftrag(const KoppelAuftrag& auftrag) { aKoppelAuftraege.push_back(auftrag); }
    std::vector<KoppelAuftrag>& KoppelAuftraege() { return aKoppelAuftraege; }
    // The coupling requests of the queue, in four walks over it in queue
    // order (dissolve, couple, merge, hand back); then the queue is empty.
    // Requests made during the walks wait for the next call.
    void FuehreKoppelAuftraegeAus();

    // The body traces are drawn relative to; none unless set. Not stored.
    CQMobile* HolBezugsKoerper() const { return pBezugsKoerper; }
    void SetzBezugsKoerper(CQMobile* koerper) { pBezugsKoerper = koerper; }

    // Tools.
    CQAuswahl* HolAuswahl() const { return pAuswahl; }
    CQMarks* HolMarks() const { return pMarks; }
    CQObjekt* HolPeilMessung() const { return pPeilMessung; }
    CQAnimCo* HolAnimCo() const { return pAnimCo; }
    CQaKmmnds* HolKmmnds() const { return pKmmnds; }
    CQDefAreaGrv* HolDefAreaGrv() const { return pDefAreaGrv; }
    CQDefAreaMbl* HolDefAreaMbl() const { return pDefAreaMbl; }
    CQGravFeld* HolGravFeld() const { return pGravFeld; }

    // --- gravity field ---
    // The display, made on first use: defaults, this registry as owner,
    // arrows on, sampled once.
    CQGravFeld* GibGravFeld();
    // The summed pull of every alive, started celestial body at the probe
    // point into ergebnis: a copy of the point whose speed and direction
    // values hold the field (modus 1 impulse, else acceleration). The
    // minimum distance is raised to 15; with the area's and a body's matter
    // switches on, the range is by the body's kind, else unlimited.
    CQPunkt& GravSonde(CQPunkt& ergebnis, const CQPunkt& sonde, uint8_t modus, double minAbstand);
    // Every alive celestial body as a circle on its kind's layer, y mirrored
    // at hoehe and z negated, with its velocity line; with tiefe above 0 a
    // second circle on the kind's "_Gravitation" layer, lowered by tiefe.
    void SchreibeDxf(CQDxf& dxf, double hoehe, double tiefe) const;

    // --- gravity look-ahead and bearing measurements ---
    // Created on first use, with this registry as owner.
    CQGrvFlugbahn* GibGrvFlugbahn();
    // The look-ahead list when the area has one; none is made.
    const CQGrvFlugbahn* FindeGrvFlugbahn() const;
    CQPeilMessung* GibPeilMessung();
    // Deletes the look-ahead list when there is one.
    void LoescheGrvFlugbahn();
    // A new look-ahead list of the gravitators and megagravs, the bodies that
    // pull hard on the player's craft and the shown marked ones, with the
    // player's craft; true when objects were added.
    bool FuelleGravVorausListe();

    // --- radar ---
    // Enters a copy of the craft's position as a radar source when the craft
    // is on and free, is the player's craft or a probe (1019), has radar
    // reach and a power plant, and its party is 0 or the world's player
    // party; weight = reach x radar factor. 1 when entered, else 0.
    int32_t TrageRadarQuelleEin(CQAreaMbl* mbl);
    // The radar test of a body, or of a craft other than the player's: sets
    // its detected switch and the radar contact switch, and announces a
    // hostile object that comes into view (sound, and with info texts a
    // speech bubble and a line in the message log). Without the player's
    // craft, or with its radar reach not positive, the area's radar goes
    // off. True when detected or always visible (gravitators, megagravs,
    // target circles that are on).
    bool PruefeRadar(CQMobile* objekt);
    // A source's weight, carried in the point's speed value.
    static double GibRadarGewicht(const CQPunkt& quelle) { return quelle.GibGeschwindigkeit(); }

    // Event switches by position (1 ... 34); other positions read false and
    // are not written.
    bool GibSchalter(int32_t position) const;
    void SetzSchalter(int32_t position, bool an);
    void SetzRegen(uint8_t wert) { aSchalter[SchRegen - 1] = wert; }
    void SetzRegenGravNurAutoVb(uint8_t wert) { aSchalter[SchRegenGravNurAutoVb - 1] = wert; }
    void SetzRegenPlanNurAutoVb(uint8_t wert) { aSchalter[SchRegenPlanNurAutoVb - 1] = wert; }
    void SetzRegenAstrNurAutoVb(uint8_t wert) { aSchalter[SchRegenAstrNurAutoVb - 1] = wert; }
    // Class 1: switch 34 when a body was counted; class 2: switch 33 when a
    // craft carrier was counted; else false.
    bool AlleMarkenSichtbar(int32_t art) const;

    // Counts one object that left the area by class and kind and raises the
    // matching exodus switch (player's craft, other craft but target
    // circles, asteroid, planet, gravitator or megagrav).
    void ZaehleExodus(int32_t art, int32_t typus, bool areaMobil);
    // The same for a body (player flag read from a craft).
    void ZaehleExodus(const CQMobGeo* objekt);
    void ErhoeheTrefferZahl() { lTrefferZahl = Plus32(lTrefferZahl, 1); }
    void LoescheTrefferZahl() { lTrefferZahl = 0; }
    void ErhoeheEntfernZahl() { lEntfernZahl = Plus32(lEntfernZahl, 1); }
    // A player's craft lost for want of plant fuel; not stored.
    void ZaehleVerlust() { ++lVerlustZahl; }
    int32_t GibVerlustZahl() const { return lVerlustZahl; }
    // Set when an armed craft is drawn with no round left; not stored.
    void SetzeKeineMunition() { bKeineMunition = true; }
    bool IstKeineMunition() const { return bKeineMunition; }
    // The level-success flag: 1 once the area is set up; waits that end with
    // their outcome fold it in, a wait whose time runs out clears it.
    bool IstLevelErfolg() const { return bLevelErfolg != 0; }
    void SetzLevelErfolg(bool an) { bLevelErfolg = an ? 1 : 0; }
    void UndLevelErfolg(bool erfolg) { bLevelErfolg = bLevelErfolg && erfolg ? 1 : 0; }
    // Refuelling reached by a tanker in this frame: 0, 50 or 100; cleared
    // in every pre-step.
    int32_t lTreibWerkTanken = 0;
    int32_t lKraftWerkTanken = 0;
    // --- zone searches and the remembered object ---
    // Class 2 craft, 1 celestial bodies, -1 craft (no target circles) and
    // then bodies; kind -1 is any, and bodies of kind 2 take megagravs too.
    // Only living objects count, and no stowed craft.
    // True for the first whose centre lies within the radius of the point;
    // it becomes the remembered object with set flag 1. False for any other
    // class.
    bool FindeInnerhalb(int32_t klasse, int32_t art, double radius, const CQPunkt& punkt);
    // Classes 1 and 2 as above: true when none lies within the radius; true
    // for any other class. The one found goes to a second slot.
    bool KeinesInnerhalb(int32_t klasse, int32_t art, double radius, const CQPunkt& punkt);
    // As FindeInnerhalb at a centre distance of at least the radius.
    bool FindeAusserhalb(int32_t klasse, int32_t art, double radius, const CQPunkt& punkt);
    // The remembered object, for the tasks that take a body found by
    // another; the movement phase lowers the set flag once a frame and
    // forgets the object when the flag is already 0; null clears both. Not
    // stored.
    void MerkeObjekt(CQMobile* objekt, int32_t flag) {
        pSuche1 = objekt;
        lSuche1Frames = objekt ? flag : 0;
    }
    CQMobile* HolGemerktesObjekt() const { return pSuche1; }
    int32_t GibGemerktFlag() const { return lSuche1Frames; }
    void VergissGemerktesObjekt() { MerkeObjekt(nullptr, 0); }
    // A body event of strength k: below 7 the load becomes max(load + 1, k).
    void ErhoeheEffektLast(int32_t k) {
        if (lEffektLast < 7) lEffektLast = lEffektLast + 1 > k ? lEffektLast + 1 : k;
    }
    // Mass that left the area with a collapse, negative.
    void AendereAreaMasse(double dm) { dAreaMasse += dm; }
    int32_t GibExodusAstr() const { return lExodusAstr; }
    int32_t GibExodusPlan() const { return lExodusPlan; }
    int32_t GibExodusGrav() const { return lExodusGrav; }
    int32_t GibExodusMbl() const { return lExodusMbl; }
    int32_t GibTrefferZahl() const { return lTrefferZahl; }
    int32_t GibEntfernZahl() const { return lEntfernZahl; }
    int32_t GibEffektLast() const { return lEffektLast; }
    // Orbit particle requests of craft served so far, at most 7; not stored.
    int32_t GibPartikelZahl() const { return lPartikelZahl; }
    void ErhoehePartikelZahl() {
        if (lPartikelZahl < 7) ++lPartikelZahl;
    }
    int32_t GibZerfallZahl() const { return lZerfallZahl; }
    // Comet tails of the frame, which crowd each other; cleared by the
    // pre-step, not stored.
    int32_t GibSchweifZahl() const { return lSchweifZahl; }
    void ErhoeheSchweifZahl() {
        if (lSchweifZahl < INT32_MAX) ++lSchweifZahl;
    }
    // Marked craft and bodies of the last pre-step.
    int32_t GibMarkZahl() const { return Plus32(lMarkMbl, lMarkGrv); }
    int32_t GibMarkMblZahl() const { return lMarkMbl; }
    // Corner panel groups asked for in this frame (0 again each frame) and
    // the corner of the last.
    int32_t lTechnikPanels = 0;
    CQPunkt ptTechnikPanel;

    // Statistics of the last phases.
    double GibLoopGrvGrv() const { return dLoopGrvGrv; }
    double GibLoopGrvMbl() const { return dLoopGrvMbl; }
    double GibLoopGrvKug() const { return dLoopGrvKug; }
    double GibLoopMblMbl() const { return dLoopMblMbl; }
    double GibLoopMblKug() const { return dLoopMblKug; }
    double GibMassenVerhaeltnis() const { return dMassenVerhaeltnis; }
    double GibStartMasse() const { return dStartMasse; }
    double GibAreaMasse() const { return dAreaMasse; }
    double GibWirkMasse() const { return dWirkMasse; }
    // Of the last housekeeping: the box of the shown objects and that of the
    // marked ones (min x, min y, max x, max y), and the mass moments (sums
    // of position x mass).
    const double* GibSichtBox() const { return aSichtBox; }
    const double* GibMarkBox() const { return aMarkBox; }
    double GibMomentX() const { return dMomentX; }
    double GibMomentY() const { return dMomentY; }
    double GibImpulsBetrag() const;
    // Radians in [0, 2 pi).
    double GibImpulsRichtung() const;
    double GibImpulsDIp() const { return dDIp; }
    double GibImpulsMxA() const { return dMxA; }
    // Counts of the last housekeeping.
    int32_t GibObjektZahl() const { return lGrvZahl + lKugZahl + lBojZahl + lZkrsZahl + lMblKlammerZahl; }
    int32_t GibGravZahl() const { return lGravZahl; }
    int32_t GibPlanZahl() const { return lPlanZahl; }
    int32_t GibAstrZahl() const { return lAstrZahl; }
    int32_t GibMobiZahl() const { return lMobiZahl; }
    int32_t GibMobiKlammerZahl() const { return lMblKlammerZahl; }
    int32_t GibZkrsZahl() const { return lZkrsZahl; }
    int32_t GibBojsZahl() const { return lBojZahl; }
    int32_t GibKuglZahl() const { return lKugZahl; }
    // Projectiles and particles admitted in this frame.
    uint32_t GibKuglKlammerZahl() const { return lKugKlammerZahl; }

    // Remembered objects (resolved from their stored ids after loading).
    uint32_t GibZentrumId() const { return lZentrumId; }
    CQMobile* HolZentrum() const { return pZentrum; }
    void SetzZentrum(CQMobile* objekt);
    CQMobile* HolEAstr() const { return pEAstr; }
    CQMobile* HolEPlan() const { return pEPlan; }
    CQMobile* HolEGrav() const { return pEGrav; }
    uint32_t GibEPlanId() const { return lEPlanId; }
    uint32_t GibEGravId() const { return lEGravId; }
    CQMobile* HolEMbl() const { return pEMbl; }

    // After the area is read from a save: what a craft shows of its stored
    // state and does not store itself (the tractor's hold of a tow) is set
    // again.
    void NachLaden();

    // --- the frame phases, in the order the area's frame step calls them:
    // Vorlauf, Kollisionen, Bewegung, Subsysteme, Aufraeumen ---
    // Pre-step: the per-frame switches and counts reset, the coupling
    // requests worked off, E-marked objects and the centre object found
    // again, near-object lists tidied, radar sources collected. True.
    bool Vorlauf();
    // Movement, also while paused (then nothing moves, but radar and view
    // follow): search countdowns, view follow, bodies (one delayed below its
    // id only counts up to it), craft (a stowed one counts down its stow
    // time), projectiles, buoys. True.
    bool Bewegung(bool pause);
    // Craft systems of an unpaused frame: traces, observation, turrets and
    // fire control. True.
    bool Subsysteme();
    // Housekeeping and drawing: gone objects leave through their own list
    // node (their traces stay as loose traces), sums, boxes and counts,
    // target-circle switches, drawing, particle thinning (only with
    // duennen) and loose-trace fading (only when not paused). True.
    bool Aufraeumen(bool pause, bool duennen);
    int32_t GibGrvZahl() const { return lGrvZahl; }
    int32_t GibMegaZahl() const { return lMegaZahl; }
    int32_t GibGezeichnetZahl() const { return lGezeichnet; }
    // Bodies drawn by the last housekeeping of one kind: 0 asteroids,
    // 1 planets, 2 gravitators, 3 megagravs.
    int32_t GibGezeichnetArt(int32_t art) const {
        return art >= 0 && art < 4 ? aGezeichnetArt[art] : 0;
    }
    // Craft other than target circles drawn by the last housekeeping.
    int32_t GibGezeichnetMbl() const { return lGezeichnetMbl; }
    double GibLoopGravFeld() const { return dLoopGravFeld; }

    // --- collision and gravitation phase ---
    // The pair walks in list order: body-body, body-craft, body-projectile,
    // craft-craft, craft-projectile. Objects that are not alive, not started,
    // stowed or target circles stay out; the results destroy bodies and hit
    // craft. Around them: the mass-loss sparkle, the particles' pull toward
    // the bodies and, with the timing lines on, the time of each walk. True.
    bool Kollisionen();
    // What one pair result of CQMobGravImp::Wechselwirkung does.
    void ErgebnisGrvGrv(CQAreaGrv* e, CQAreaGrv* a, PaarErgebnis ergebnis);
    void ErgebnisGrvMbl(CQAreaGrv* e, CQAreaMbl* g, PaarErgebnis ergebnis);
    void ErgebnisMblMbl(CQAreaMbl* e, CQAreaMbl* b, PaarErgebnis ergebnis);
    // Two sparkle pixels now and then while the area has lost mass.
    void ZeichneMassenFunken();
    // Destroyed flag and one removal request.
    void Zerstoere(CQMobGeo* objekt);
    // A destroyed craft is alive again with its wreck flag, which its
    // damage model takes up.
    static void Triff(CQAreaMbl* mbl);
    // Pairs met, and pairs with a consequence, in the last phase.
    int64_t GibPaarZahl() const { return lPaarZahl; }
    // Off: the body-body and projectile passes run pair by pair, as the
    // gathered arrays must reproduce them bit for bit.
    void SetzePaarFelder(bool an) { bPaarFelder = an; }
    int64_t GibKontaktZahl() const { return lKontaktZahl; }
    // Pairs with a projectile in the last phase, and those of them the
    // general pair routine took.
    int64_t GibKugelPaarZahl() const { return lKugelPaarZahl; }
    int64_t GibKugelAllgemeinZahl() const { return lKugelAllgemeinZahl; }
    // Allocations while the gathered arrays ran their pairs, when a counter
    // is handed in (SetzNeuZaehler).
    int64_t GibKugelNeu() const { return lKugelNeu; }
    // A number of its own for every pair walk while it runs, 0 between the
    // walks. Objects leave the registry only between walks, so an object a
    // walk found by id stays there until the walk ends.
    uint64_t GibPaarLauf() const { return lPaarLauf; }

    // The object under the mouse point (field units): craft first, then the
    // heaviest body, then buoys; their selected switches follow. With
    // auswaehlen the clicks of the input layer act: on an object on its
    // marks, E-mark and centre, in empty space (from stage 3) on the zoom
    // rectangle's corners. A click is taken only when it acted. Runs every
    // frame: no allocation, no lookup by name. True when an object was found.
    bool SucheMausObjekt(const CQPunkt& mausPunkt, CQBefehle* befehle, bool auswaehlen);
    // Both the shown and the active switch set.
    static bool IstGezeigtUndAktiv(const CQMobGeo* m);
    // The neighbour pass: border handling and near-object lists without
    // moving any body; false.
    bool Wechselwirkung();

    // --- marks, E-marks and the centre object (class 1 bodies, 2 craft;
    // kind -1 any) ---
    // The heaviest alive object by rest mass (filter 0 any, 1 shown and
    // active, 2 marked); the first of equal masses. Null for other classes.
    CQMobile* FindeSchwerstes(int32_t klasse, int32_t typ, int32_t filter) const;
    // The heaviest marked object, else the heaviest shown one, now marked.
    CQMobile* MarkiereSchwerstes(int32_t klasse, int32_t typ);
    // Walks the class forward (1) or back (0) over the shown objects in
    // radar view: mode 0 moves the mark to the next, 1 adds the next, 2 sets
    // every mark to wert. Objects out of view lose their marks. The newly
    // marked object or null.
    CQMobile* WechsleMarke(uint8_t vorwaerts, int32_t klasse, int32_t typ, int32_t modus, bool wert);
    // Every mark of the class and kind off when one is on, else every shown
    // one in radar view on.
    void SchaltAlleMarken(int32_t klasse, int32_t typ);
    // The E-mark to the next marked object of the class and kind (bodies:
    // the heaviest is marked when none is); the object or null.
    CQMobile* SetzEMark(int32_t klasse, int32_t typ);
    // Clears every mark, then the E-mark goes to the player's nearest object
    // of the kind, else the heaviest; null when the E-mark was on (it goes).
    CQMobile* MarkiereObjekt(int32_t klasse, int32_t typ);
    // The E-marked object of the class and kind becomes the centre; on the
    // centre itself its Z-mark goes and the result is null.
    CQMobile* SetzZMark(int32_t klasse, int32_t typ);
    // A new centre (nearest, else heaviest), or none when one was on.
    CQMobile* WaehleZentrum(int32_t klasse, int32_t typ);
    // E- and Z-marks of the class and kind off, the E-marked objects
    // forgotten.
    void LoescheEMarken(int32_t klasse, int32_t typ);
    // The centre object forgotten (its id until the next pre-step) and
    // every Z-mark off.
    void LoescheMarken();
    // The switch code with its value to the mark of every marked body, then
    // of every marked craft (CQMark::SetzeSchalterNachCode).
    void SetzMarkenSchalter(int32_t code, int32_t wert);
    // Every body leaves its orbit; a running observation starts again.
    void BeendeSystemErkennung();
    // Near misses between the where-to traces of every pair of marked
    // bodies with trace and where-to, in list order; true when one was
    // drawn.
    bool ZeichneSpurVerbindungen(int32_t depotWahl, int32_t spielerSchalter);

    // --- bearing display and gravity look-ahead switch ---
    // A bearing key: the display off when it is on, else the marked body's
    // nearest neighbours measured and shown; false when none was found.
    bool PeilungSchalten(int32_t klasse, int32_t typ, uint8_t darfMarkieren);
    // Toggles the bearing display when the measurements exist.
    void SchaltPeilAnzeige();
    // Deletes the bearing measurements when they exist, with a line in the
    // message log.
    void LoeschePeilMessung();
    // Toggles the look-ahead monitoring when the list exists.
    void SchaltGravVoraus();

    // --- marked bodies ---
    // The marked craft and bodies, as the pre-step counts them.
    void ZaehleMarken();

    // --- creating projectiles, buoys and craft ---
    // The admission of one more projectile or particle in this frame: one
    // random percentage; past 120 admissions of the frame and with a long
    // projectile list most requests are refused.
    bool LasseTeilchenZu();
    // The admission count starts again; once per unpaused frame.
    void RuecksetzKuglKlammerZahl() { lKugKlammerZahl = 0; }
    // The next random percentage (0 ... 100): the test values first, then
    // the world's ring; 0 without a world.
    double NaechsterProzent();
    // Tests hand in known percentages; they are used up in turn.
    void SetzTestProzente(std::vector<double> werte) {
        aTestProzente = std::move(werte);
        lTestProzentPos = 0;
    }
    // A projectile at a point moving with the sum of its own, a second and
    // a third velocity (a speed of 0 or less adds nothing), each component
    // limited to the speed limit (radians, field units per frame). Kind 0
    // and 10000 ... 10008 need admission. The hit effect is scaled by the
    // factor, below 1 by its square, with the condition by the factor; the
    // origin id is set when not 0. Null when refused or not alive.
    CQAreaKug* ErzeugeKugel(const CQPunkt& punkt, double richtung, double geschw, double faktor,
                            int32_t lebensDauer, int32_t art, uint32_t urheber,
                            double richtung2, double geschw2, double richtung3, double geschw3);
    // A splinter of an explosion ring: the base velocity plus an extra speed
    // by particle kind towards the extra direction, components limited.
    // Kinds from 10000 need admission. Null when refused or not alive.
    CQAreaKug* ErzeugeSplitter(const CQPunkt& punkt, double zusatzRichtung, int32_t lebensDauer,
                               int32_t art, uint32_t urheber, double richtung, double geschw);
    // A buoy (duration in frames, 0: 600); one not entered or not alive is
    // deleted and null returned.
    CQAreaBoj* AddBoje(const CQPunkt& punkt, int32_t art, int32_t dauer);
    // A craft of the type: party below 5 (unsigned) as given, else the
    // world's; named with markers, its step counter moved by the start
    // offset (held back while below its id), placed (relative: to the field
    // centre, rounded), its coupled bodies brought along, moving (radians,
    // |speed| per frame). Null when it is not alive after making or placing.
    CQAreaMbl* AddAreaMbl(int32_t partei, const CQString& typ, const CQString& name, bool relativ,
                          const CQPunkt& position, double richtung, double geschw, int32_t startVersatz);
    // The player's craft of a level that provides one, at the world's start
    // position code; it takes the player switch when it is of the world's
    // party.
    void AddAreaMobil(const CQString& typ);
    // True when a body or craft reaches closer to the point than its reach
    // plus the margin. Bodies count only when alive and out of their
    // collision pause; carried objects and the ignored one (by id) never.
    bool IstPunktBelegt(const CQPunkt& punkt, double rand, const CQMobGeo* ignorieren) const;

    // --- speed by class, for the instruction tasks ---
    // Selector 0, 1 or 2: every living body of exactly that kind; 4: every
    // living craft that is not stowed. Each gets |geschw| as its speed, is
    // turned about by pi when geschw is negative and asks for its explosion
    // when |geschw| < 1e-6. Other selectors change nothing. True when any
    // object was set.
    bool SetzVgFuerArt(int32_t art, double geschw);
    // Every living asteroid, planet and gravitator takes the area's
    // restitution of its kind, limited to 0 ... 1; megagravs keep theirs.
    void VerteileStosszahlen();

private:
    // The area's marking on, and with it the area's marks and their short
    // info text.
    void ZeigeMarken();
    // The remembered E-marked object of the class and kind (bodies: 0
    // asteroid, 1 planet, 2 and 3 gravitator; craft: any kind), or null.
    CQMobile* GibEObjekt(int32_t klasse, int32_t typ) const;
    // The player's craft's nearest object of the class and kind (not for
    // kind -1), or null.
    CQMobile* NaechstesDesSpielers(int32_t klasse, int32_t typ) const;
    // Catalogues of body and craft types; they join with their types.
    void BaueKataloge();
    // LeereKatalog, then the root.
    void LoescheMblKatalog();
    void HaengeBesitzerAn();
    // A stowed craft at the end of its countdown comes back.
    void TauchtAuf(CQAreaMbl* mbl);
    // A gone body lowers the throw count of the body it was thrown from.
    void GibAuswurfFrei(const CQAreaGrv* grv);
    // Drops every remembered pointer to the object, the coupling entries
    // of every unit included.
    void Vergiss(const CQMobile* objekt);
    // Every coupling unit of the craft and bodies is dissolved while all
    // its bodies still exist.
    void LoeseAlleKoppelungen();
    // A craft leaving: a carrier's group ends with it, a carried craft
    // bursts its carrier's group.
    static void LoeseKoppelungVonMbl(CQAreaMbl* mbl);
    // The four walks of FuehreKoppelAuftraegeAus over the first n requests.
    void KoppelAuftraegeLoesen(size_t n);
    void KoppelAuftraegeKoppeln(size_t n);
    void KoppelAuftraegeUebernehmen(size_t n);
    void KoppelAuftraegeZurueckgeben(size_t n);
    void LoescheMbl(CQAreaMbl* mbl);
    void LoescheGrv(CQAreaGrv* grv);
    template <class T>
    void LadeObjektListe(CQBinIStream& is, void (CQTamerixAreaObj::*eintragen)(T*));
    void LadeMbl(CQAreaMbl* mbl);
    void LadeGrv(CQAreaGrv* grv);
    void LadeKug(CQAreaKug* kug);
    void LadeBoj(CQAreaBoj* boj);

    CQObjListe<CQAreaMbl> Mbl;
    CQObjListe<CQAreaGrv> Grv;
    CQObjListe<CQAreaKug> Kug;
    CQObjListe<CQAreaBoj> Boj;
    std::vector<CQTxGeoSpr*> aLoseSpuren;       // owned
    std::vector<CQPunkt*> aRadarQuellen;        // owned; weight = reach x factor
    std::vector<KoppelAuftrag> aKoppelAuftraege;

    CQGravFeld* pGravFeld = nullptr;    // owned; gravity-field display
    CQDefAreaGrv* pDefAreaGrv = nullptr;  // owned; body type catalogue
    CQDefAreaMbl* pDefAreaMbl = nullptr;  // owned with its records; craft type catalogue
    CQAuswahl* pAuswahl = nullptr;      // owned
    CQMarks* pMarks = nullptr;          // owned
    CQObjekt* pPeilMessung = nullptr;   // owned; bearing measurements
    CQObjekt* pGrvFlugbahn = nullptr;   // owned; gravity look-ahead
    CQAnimCo* pAnimCo = nullptr;        // owned
    CQaKmmnds* pKmmnds = nullptr;       // owned

    uint8_t aSchalter[SchalterZahl] = {1, 1, 1, 1, 1};  // up to SchAufgabe on; that one is bLevelErfolg
    int32_t lReserveA = 0;  // always 0; its place in the record holds lKugKlammerZahl
    int32_t lReserveB = 0;  // stored, always 0

    int32_t lZerfallZahl = 0;
    int32_t lEffektLast = 0;
    int32_t lVerlustZahl = 0;
    bool bKeineMunition = false;
    uint8_t bLevelErfolg = 1;  // stored in the task switch's place of the switch block
    int32_t lPartikelZahl = 0;
    int32_t lSchweifZahl = 0;
    int32_t lMarkMbl = 0;
    int32_t lMarkGrv = 0;
    int32_t lReserveZaehler = 0;
    int32_t lEntfernZahl = 0;
    int32_t lExodusAstr = 0;
    int32_t lExodusPlan = 0;
    int32_t lExodusGrav = 0;
    int32_t lExodusMbl = 0;
    int32_t lTrefferZahl = 0;

    uint32_t lZentrumId = 0;
    uint32_t lEAstrId = 0;
    uint32_t lEPlanId = 0;
    uint32_t lEGravId = 0;
    uint32_t lEMblId = 0;
    CQMobile* pZentrum = nullptr;  // not owned
    CQMobile* pEAstr = nullptr;    // not owned
    CQMobile* pEPlan = nullptr;    // not owned
    CQMobile* pEGrav = nullptr;    // not owned
    CQMobile* pEMbl = nullptr;     // not owned
    CQMobile* pBezugsKoerper = nullptr;  // not owned
    CQMobile* pSuche1 = nullptr;   // not owned; distance search result
    int32_t lSuche1Frames = 0;
    CQMobile* pSuche2 = nullptr;   // not owned
    int32_t lSuche2Frames = 0;

    double dLoopGrvGrv = 0.0;  // ms
    double dLoopGrvMbl = 0.0;
    double dLoopGrvKug = 0.0;
    double dLoopMblMbl = 0.0;
    double dLoopMblKug = 0.0;
    double dLoopGravFeld = 0.0;
    double dMassenVerhaeltnis = 1.0;
    double dStartMasse = 0.0;
    double dAreaMasse = 0.0;
    double dWirkMasse = 0.0;
    double dImpulsX = 0.0;
    double dImpulsY = 0.0;
    double dDIp = 0.0;
    double dMxA = 0.0;
    double aSichtBox[4] = {};   // min x, min y, max x, max y
    double aMarkBox[4] = {};
    double dMomentX = 0.0;      // sum of x * mass
    double dMomentY = 0.0;
    CQPunkt ptBezug;

    int32_t lGrvZahl = 0;
    int32_t lGravZahl = 0;
    int32_t lMegaZahl = 0;
    int32_t lPlanZahl = 0;
    int32_t lAstrZahl = 0;
    int32_t lMobiZahl = 0;
    int32_t lMblKlammerZahl = 0;
    int32_t lZkrsZahl = 0;
    int32_t lBojZahl = 0;
    int32_t lKugZahl = 0;
    uint32_t lKugKlammerZahl = 0;  // admissions since the last movement phase; stored in a spare place
    std::vector<double> aTestProzente;  // not stored
    size_t lTestProzentPos = 0;
    int32_t lGezeichnet = 0;   // not stored; objects drawn by the last housekeeping
    int32_t aGezeichnetArt[4] = {};  // not stored; drawn bodies by kind
    int32_t lGezeichnetMbl = 0;      // not stored; drawn craft, target circles not counted
    int64_t lPaarZahl = 0;     // not stored
    int64_t lKontaktZahl = 0;  // not stored
    uint64_t lPaarLauf = 0;    // not stored
    int64_t lKugelPaarZahl = 0;       // not stored
    int64_t lKugelAllgemeinZahl = 0;  // not stored
    int64_t lKugelNeu = 0;            // not stored
    std::unique_ptr<CQPaarFelder> pPaarFelder;  // the body-body pass's arrays, kept between frames; not stored
    std::unique_ptr<CQKugelFelder> pKugelFelder;  // the projectile passes' arrays, kept between frames; not stored
    bool bPaarFelder = true;   // not stored
};

template <class T>
typename CQObjListe<T>::Knoten CQObjListe<T>::NeuerKnoten(Knoten vor, T* objekt) {
    if (Frei.empty()) return Liste.insert(vor, objekt);
    Knoten knoten = Frei.begin();
    *knoten = objekt;
    Liste.splice(vor, Frei, knoten);
    return knoten;
}

template <class T>
void CQObjListe<T>::GibFrei(Knoten knoten) {
    if (Frei.size() < kFreieKnoten)
        Frei.splice(Frei.begin(), Liste, knoten);
    else
        Liste.erase(knoten);
}

template <class T>
void CQObjListe<T>::TrageEin(T* objekt, bool mitKarte) {
    Knoten knoten = NeuerKnoten(Liste.end(), objekt);
    if (mitKarte) Karte.emplace(objekt->GibId(), knoten);  // the first entry stays
}

template <class T>
void CQObjListe<T>::TrageVorneEin(T* objekt, bool mitKarte) {
    Knoten knoten = NeuerKnoten(Liste.begin(), objekt);
    if (mitKarte) Karte[objekt->GibId()] = knoten;
}

template <class T>
T* CQObjListe<T>::Finde(uint32_t id) const {
    auto eintrag = Karte.find(id);
    return eintrag == Karte.end() ? nullptr : *eintrag->second;
}

template <class T>
void CQObjListe<T>::Entkopple(Knoten knoten) {
    auto eintrag = Karte.find((*knoten)->GibId());
    if (eintrag != Karte.end() && eintrag->second == knoten) Karte.erase(eintrag);
    GibFrei(knoten);
}

template <class T>
T* CQObjListe<T>::Loese(uint32_t id) {
    auto eintrag = Karte.find(id);
    if (eintrag == Karte.end()) return nullptr;
    Knoten knoten = eintrag->second;
    T* objekt = *knoten;
    Karte.erase(eintrag);
    GibFrei(knoten);
    return objekt;
}

template <class T>
T* CQObjListe<T>::Loese(T* objekt) {
    if (!objekt) return nullptr;
    // Usually the map entry holds the node; a duplicate id needs the walk.
    auto eintrag = Karte.find(objekt->GibId());
    if (eintrag != Karte.end() && *eintrag->second == objekt) {
        Entkopple(eintrag->second);
        return objekt;
    }
    for (Knoten knoten = Liste.begin(); knoten != Liste.end(); ++knoten) {
        if (*knoten == objekt) {
            Entkopple(knoten);
            return objekt;
        }
    }
    return nullptr;
}

template <class T>
std::list<T*> CQObjListe<T>::NimmAlle() {
    Karte.clear();
    std::list<T*> alle;
    alle.swap(Liste);
    return alle;
}
