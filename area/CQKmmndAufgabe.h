#pragma once
// Area commands that give a craft a program of tasks: a launched rocket's
// attack, travel to targets or a trader, and trading with a partner. Stands
// in for the task commands: they keep and store their values and run
// nothing.

#include <cstdint>

#include "area/CQaKmmnd.h"
#include "base/CQString.h"

// The rocket is found by name (target id: the attack target).
class CQKmmndAufgabeRakete : public CQaKmmnd {
public:
    static constexpr int32_t kCode = 3006;

    CQKmmndAufgabeRakete();
    explicit CQKmmndAufgabeRakete(uint32_t faellig);

    // Base record, target id, rocket id, rocket name, launch mode. Burst
    // frames, final wait and turn angle are not stored.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    uint32_t GibRaketeId() const { return lRaketeId; }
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
    uint32_t lRaketeId = 0;
    CQString sRaketeName;
    int32_t lModus = 0;
    int32_t lSchubFrames = 0;   // full thrust, frames
    int32_t lWarteFrames = 0;   // final wait, frames
    double dKurs = 0.0;         // turn course, radians
};

// The travel values a, b (speed), c and the evasion value n of both
// travel commands.
struct ReiseWerte {
    double dA = 0.0;
    double dB = 0.0;
    double dC = 0.0;
    int32_t lN = 0;
};

// Travel through a list of targets separated by ":" (target id: the craft).
class CQKmmndAufgabeGehZumZiel : public CQaKmmnd {
public:
    static constexpr int32_t kCode = 3007;

    CQKmmndAufgabeGehZumZiel();
    explicit CQKmmndAufgabeGehZumZiel(uint32_t faellig);
    CQKmmndAufgabeGehZumZiel(uint32_t faellig, uint32_t mblId, const CQString& ziele, const ReiseWerte& werte);

    // Base record, craft id, target list, a, b, c, n.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    const CQString& GibZiele() const { return sZiele; }
    const ReiseWerte& GibWerte() const { return werte; }

private:
    CQString sZiele;
    ReiseWerte werte;
};

// Travel to a first target, then back and forth to a second (target id:
// the craft).
class CQKmmndAufgabeGehZumHandler : public CQaKmmnd {
public:
    static constexpr int32_t kCode = 3008;

    CQKmmndAufgabeGehZumHandler();
    explicit CQKmmndAufgabeGehZumHandler(uint32_t faellig);
    CQKmmndAufgabeGehZumHandler(uint32_t faellig, uint32_t mblId, const CQString& erster,
                                const CQString& zweiter, const ReiseWerte& werte);

    // Base record, craft id, first name, second name, a, b, c, n.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    const CQString& GibErster() const { return sErster; }
    const CQString& GibZweiter() const { return sZweiter; }
    const ReiseWerte& GibWerte() const { return werte; }

private:
    CQString sErster;
    CQString sZweiter;
    ReiseWerte werte;
};

// Waiting to trade with a partner (target id: the craft).
class CQKmmndAufgabeHandelMit : public CQaKmmnd {
public:
    static constexpr int32_t kCode = 3009;

    CQKmmndAufgabeHandelMit();
    explicit CQKmmndAufgabeHandelMit(uint32_t faellig);
    CQKmmndAufgabeHandelMit(uint32_t faellig, uint32_t mblId, const CQString& partner, int32_t handel,
                            int32_t warten);

    // Base record, craft id, partner name, trade value, wait frames.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    const CQString& GibPartner() const { return sPartner; }
    int32_t GibHandel() const { return lHandel; }
    int32_t GibWarten() const { return lWarten; }

private:
    CQString sPartner;
    int32_t lHandel = 0;
    int32_t lWarten = 0;  // frames
};
