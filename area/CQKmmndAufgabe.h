#pragma once
// Area commands that give a craft a program of tasks: a launched rocket's
// attack, travel to targets or a trader, trading with a partner. A run
// appends to the end of the craft's task list (made when it has none) and
// removes nothing; a run whose craft is not found does nothing.

#include <cstdint>

#include "area/CQKmmndFelder.h"
#include "area/CQaKmmnd.h"
#include "base/CQString.h"

class CQAufgaben;

// The rocket's program (target id: the attack target). The rocket by id,
// then by name when one is given (a craft, else a body of that name), also
// when the name finds nothing.
class CQKmmndAufgabeRakete : public CQKmmndMitFeldern<CQKmmndAufgabeRakete, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3006;

    explicit CQKmmndAufgabeRakete(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndAufgabeRakete", kCode, faellig) {}

    // Target id, rocket id, rocket name, launch mode. Burst frames, final
    // wait and turn angle are not stored: a loaded command has them at 0.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.lRaketeId);
        f(s.sRaketeName);
        f(s.lModus);
    }

    // By launch mode 0 ... 3 the launch steps (waits, engine bursts, a
    // turn), then the attack: MARKE "Angriff", RAKETEANGRIFFAUF, GEHZU
    // "Angriff". Any other mode: nothing.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    uint32_t GibRaketeId() const { return lRaketeId; }
    void SetzeRaketeId(uint32_t id) { lRaketeId = id; }
    const CQString& GibRaketeName() const { return sRaketeName; }
    void SetzeRaketeName(const CQString& name) { sRaketeName = name; }
    int32_t GibModus() const { return lModus; }
    void SetzeModus(int32_t modus) { lModus = modus; }
    int32_t GibSchubFrames() const { return lSchubFrames; }
    void SetzeSchubFrames(int32_t frames) { lSchubFrames = frames; }
    int32_t GibWarteFrames() const { return lWarteFrames; }
    void SetzeWarteFrames(int32_t frames) { lWarteFrames = frames; }
    double GibKurs() const { return dKurs; }
    void SetzeKurs(double kurs) { dKurs = kurs; }

private:
    // The launch steps of the mode into the list; false for a mode
    // outside 0 ... 3.
    bool StartSchritte(CQAufgaben& liste) const;

    uint32_t lRaketeId = 0;
    CQString sRaketeName;
    int32_t lModus = 0;
    int32_t lSchubFrames = 0;   // full thrust, frames
    int32_t lWarteFrames = 0;   // final wait, frames
    double dKurs = 0.0;         // turn angle, radians
};

// The travel values a, b (speed), c and the evasion value n of both
// travel commands, handed unchanged to GEHZUMZIEL.
struct ReiseWerte {
    double dA = 0.0;
    double dB = 0.0;
    double dC = 0.0;
    int32_t lN = 0;

    // a, b, c, n in their stored order.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.dA);
        f(s.dB);
        f(s.dC);
        f(s.lN);
    }
};

// Travel through a list of targets separated by ":" (target id: the craft).
class CQKmmndAufgabeGehZumZiel : public CQKmmndMitFeldern<CQKmmndAufgabeGehZumZiel, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3007;

    explicit CQKmmndAufgabeGehZumZiel(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndAufgabeGehZumZiel", kCode, faellig) {}
    CQKmmndAufgabeGehZumZiel(uint32_t faellig, uint32_t mblId, const CQString& ziele, const ReiseWerte& werte);

    // Craft id, target list, a, b, c, n.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.sZiele);
        ReiseWerte::Felder(s.werte, f);
    }

    // Per target a loop until arrived around a loop of evasion, then the
    // travel; a target "VonVorne" (any case) starts the program over and
    // ends the list. Blanks after a ":" are dropped; the first target and
    // every target's end keep theirs.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const CQString& GibZiele() const { return sZiele; }
    const ReiseWerte& GibWerte() const { return werte; }

private:
    CQString sZiele;
    ReiseWerte werte;
};

// Travel to a first target, then back and forth to a second (target id:
// the craft).
class CQKmmndAufgabeGehZumHandler : public CQKmmndMitFeldern<CQKmmndAufgabeGehZumHandler, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3008;

    explicit CQKmmndAufgabeGehZumHandler(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndAufgabeGehZumHandler", kCode, faellig) {}
    CQKmmndAufgabeGehZumHandler(uint32_t faellig, uint32_t mblId, const CQString& erster,
                                const CQString& zweiter, const ReiseWerte& werte);

    // Craft id, first name, second name, a, b, c, n.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.sErster);
        f(s.sZweiter);
        ReiseWerte::Felder(s.werte, f);
    }

    // The first travel (evasion counter 50), the mark "_DANNGEHZU_", a
    // wait of n frames, the second travel (evasion counter n), the jump
    // back to the mark.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const CQString& GibErster() const { return sErster; }
    const CQString& GibZweiter() const { return sZweiter; }
    const ReiseWerte& GibWerte() const { return werte; }

private:
    CQString sErster;
    CQString sZweiter;
    ReiseWerte werte;
};

// Waiting to trade with a partner (target id: the craft).
class CQKmmndAufgabeHandelMit : public CQKmmndMitFeldern<CQKmmndAufgabeHandelMit, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3009;

    explicit CQKmmndAufgabeHandelMit(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndAufgabeHandelMit", kCode, faellig) {}
    CQKmmndAufgabeHandelMit(uint32_t faellig, uint32_t mblId, const CQString& partner, int32_t handel,
                            int32_t warten);

    // Craft id, partner name, trade value, wait frames.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.sPartner);
        f(s.lHandel);
        f(s.lWarten);
    }

    // WARTENAUFHANDELMIT (partner, trade value, 300 units, waiting), WARTEN
    // (wait frames), VONVORNE.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const CQString& GibPartner() const { return sPartner; }
    int32_t GibHandel() const { return lHandel; }
    int32_t GibWarten() const { return lWarten; }

private:
    CQString sPartner;
    int32_t lHandel = 0;
    int32_t lWarten = 0;  // frames
};

// A hunt: the craft gets a task list and nothing in it (target id: the
// craft). Target name and four numbers are stored only.
class CQKmmndAufgabeMachJagdAuf : public CQKmmndMitFeldern<CQKmmndAufgabeMachJagdAuf, CQaKmmnd> {
public:
    static constexpr int32_t kCode = 3010;

    explicit CQKmmndAufgabeMachJagdAuf(uint32_t faellig = 0)
        : CQKmmndMitFeldern("CQKmmndAufgabeMachJagdAuf", kCode, faellig) {}

    // Craft id, target name, four ints.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lZielId);
        f(s.sZielName);
        for (auto& wert : s.aWerte) f(wert);
    }

    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

private:
    CQString sZielName;
    int32_t aWerte[4] = {0, 0, 0, 0};  // stored, not read
};
