/*
 * Turns due commands into steps on a craft's task list. Each run looks up the craft by id, or a
 * rocket also by name, takes its list and adds waits, turns, thrust, travel or trade steps. A
 * missing craft or list ends the run without effect. The helpers at the top build the step groups
 * that the travel and rocket commands share, and the order in which steps are added is the order
 * of the plan.
 */
#include "area/CQKmmndAufgabe.h"

#include <string>

#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQMobile.h"
#include "tasks/CQAufgaben.h"

namespace {

// Condition codes of the while blocks: the travel target reached, the
// evasive manoeuvre.
constexpr int32_t kBedingungAmZiel = 1020;
constexpr int32_t kBedingungAusweichen = 1021;
// A rocket's engine: off and full thrust, per mille.
constexpr int32_t kSchubAus = 0;
constexpr int32_t kSchubVoll = 1000;
// Units of one trade.
constexpr int32_t kHandelMenge = 300;

// One shared empty string, static so that the returned reference stays valid after the call.
const CQString& Leer() {
    static const CQString leer;
    return leer;
}

// The task list of the craft of the id (made when it has none); null
// without craft, and for id 0.
CQAufgaben* ListeVon(const CQTamerixAreaObj* areaObj, uint32_t id) {
    CQAreaMbl* mbl = areaObj && id != 0 ? areaObj->FindeMbl(id) : nullptr;
    return mbl ? mbl->GibAufgaben() : nullptr;
}

// A while block on the condition that holds when it is 1; its label.
CQString Solange(CQAufgaben& liste, int32_t bedingung) {
    // The label returned here must go to NeuSolangeBisEnde, which closes the block it names.
    return liste.NeuSolangeBisAnfang(bedingung, CQString("="), 1.0, CQString("TRUE"), 0.0, Leer());
}

// Until arrived: until the evasion is over, evade; then travel to the target.
void Reise(CQAufgaben& liste, const CQString& ziel, const ReiseWerte& w, int32_t ausweichen) {
    // Two nested blocks: the inner one is closed before the travel step is added, so evasion comes
    // first and the travel step still lies inside the outer block.
    const CQString amZiel = Solange(liste, kBedingungAmZiel);
    const CQString ausweichBlock = Solange(liste, kBedingungAusweichen);
    liste.NeuAusweichManover(ausweichen);
    liste.NeuSolangeBisEnde(ausweichBlock);
    liste.NeuGehZumZielObjekt(ziel, w.dA, w.dB, w.dC, w.lN);
    liste.NeuSolangeBisEnde(amZiel);
}

// Thrust for the burst, then off.
void Schub(CQAufgaben& liste, int32_t frames) {
    // The closing step is needed because the wait only spans the burst; without it the engine
    // would stay at full thrust.
    liste.NeuTreibWerk(kSchubVoll, Leer());
    liste.NeuWarten(frames);
    liste.NeuTreibWerk(kSchubAus, Leer());
}

}  // namespace

// ------------------------------------------------------------------ rocket

bool CQKmmndAufgabeRakete::StartSchritte(CQAufgaben& liste) const {
    // The opening steps by mode. Mode 1 adds none and lets the attack begin at once; an unknown
    // mode returns false, and the caller then adds no attack either.
    switch (lModus) {
        case 0:
            liste.NeuWarten(75);
            liste.NeuTreibWerk(kSchubAus, Leer());
            liste.NeuWarten(100);
            return true;
        case 1:
            return true;
        case 2:
            liste.NeuWarten(75);
            liste.NeuTreibWerk(kSchubAus, Leer());
            liste.NeuWarten(50);
            // With 40 thrust frames, course 90 and no waiting time, mode 2 gives: wait 75, engine
            // off, wait 50, turn 90, full thrust for 40, off, wait 50. A course of 0 or below adds
            // no turn.
            if (lSchubFrames > 0) {
                if (dKurs > 0.0) liste.NeuDreh(dKurs);
                Schub(liste, lSchubFrames);
            }
            liste.NeuWarten(lWarteFrames > 0 ? lWarteFrames : 50);
            return true;
        case 3:
            if (lSchubFrames > 0) {
                if (dKurs > 0.0) {
                    liste.NeuDreh(dKurs);
                    // Mode 3 waits after its turn so that the turn has 25 frames before the thrust
                    // begins; without a turn this wait is left out.
                    liste.NeuWarten(25);
                }
                Schub(liste, lSchubFrames);
            }
            liste.NeuWarten(lWarteFrames > 0 ? lWarteFrames : 25);
            return true;
        default:
            return false;
    }
}

void CQKmmndAufgabeRakete::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    if (!areaObj) return;
    CQMobile* rakete = lRaketeId != 0 ? areaObj->FindeMbl(lRaketeId) : nullptr;
    // A name takes precedence over the id. If the name is not found the result is null, even when
    // the id had found a rocket.
    if (sRaketeName.GetLength() > 0) rakete = areaObj->FindeObjekt(sRaketeName);
    if (!rakete) return;
    CQAufgaben* liste = rakete->GibAufgaben();
    if (!liste || !StartSchritte(*liste)) return;
    static const CQString kAngriff("Angriff");
    // Mark, attack and jump back to the mark form an endless loop, so the opening steps run once
    // and the attack repeats.
    liste->NeuMarke(kAngriff);
    liste->NeuRaketeAngriffAuf(lZielId);
    liste->NeuGehZu(kAngriff);
}

// ------------------------------------------------------------------ travel

CQKmmndAufgabeGehZumZiel::CQKmmndAufgabeGehZumZiel(uint32_t faellig, uint32_t mblId,
                                                   const CQString& ziele, const ReiseWerte& w)
    : CQKmmndAufgabeGehZumZiel(faellig) {
    lZielId = mblId;
    sZiele = ziele;
    werte = w;
}

// Splits the target text at colons and adds one journey per name. "A: B:VonVorne" gives a journey
// to A, one to B and then a restart of the list; text after VonVorne is ignored.
void CQKmmndAufgabeGehZumZiel::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAufgaben* liste = ListeVon(areaObj, lZielId);
    if (!liste) return;
    static const CQString kVonVorne("VonVorne");
    const std::string& alle = sZiele.GibText();
    std::string::size_type pos = 0;
    while (pos < alle.size()) {
        const std::string::size_type trenner = alle.find(':', pos);
        const std::string::size_type ende = trenner == std::string::npos ? alle.size() : trenner;
        const CQString ziel(alle.substr(pos, ende - pos));
        // Blanks after a colon are skipped, those before it stay part of the name. When only
        // blanks or nothing follow, the search returns npos and the next line turns that into the
        // end of the text, which stops the loop.
        pos = ende < alle.size() ? alle.find_first_not_of(' ', ende + 1) : ende;
        if (pos == std::string::npos) pos = alle.size();
        if (ziel.EqualsNoCase(kVonVorne)) {
            liste->NeuVonVorne();
            return;
        }
        Reise(*liste, ziel, werte, werte.lN);
    }
}

CQKmmndAufgabeGehZumHandler::CQKmmndAufgabeGehZumHandler(uint32_t faellig, uint32_t mblId,
                                                         const CQString& erster, const CQString& zweiter,
                                                         const ReiseWerte& w)
    : CQKmmndAufgabeGehZumHandler(faellig) {
    lZielId = mblId;
    sErster = erster;
    sZweiter = zweiter;
    werte = w;
}

// The mark is set after the first journey, so that journey is made once. The jump back then
// repeats only the wait of lN and the journey to the second target.
void CQKmmndAufgabeGehZumHandler::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAufgaben* liste = ListeVon(areaObj, lZielId);
    if (!liste) return;
    static const CQString kDann("_DANNGEHZU_");
    constexpr int32_t kErstesAusweichen = 50;
    Reise(*liste, sErster, werte, kErstesAusweichen);
    liste->NeuMarke(kDann);
    liste->NeuWarten(werte.lN);
    Reise(*liste, sZweiter, werte, werte.lN);
    liste->NeuGehZu(kDann);
}

// ------------------------------------------------------------------- trade

CQKmmndAufgabeHandelMit::CQKmmndAufgabeHandelMit(uint32_t faellig, uint32_t mblId, const CQString& partner,
                                                 int32_t handel, int32_t warten)
    : CQKmmndAufgabeHandelMit(faellig) {
    lZielId = mblId;
    sPartner = partner;
    lHandel = handel;
    lWarten = warten;
}

// Adds the trade step, a pause and a restart, so the craft keeps waiting for the next trade with
// the same partner.
void CQKmmndAufgabeHandelMit::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    CQAufgaben* liste = ListeVon(areaObj, lZielId);
    if (!liste) return;
    liste->NeuWartenAufHandelMit(sPartner, lHandel, kHandelMenge, 0);
    liste->NeuWarten(lWarten);
    liste->NeuVonVorne();
}

// -------------------------------------------------------------------- hunt

void CQKmmndAufgabeMachJagdAuf::AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) {
    // Only makes sure the craft has a task list.
    ListeVon(areaObj, lZielId);
}
