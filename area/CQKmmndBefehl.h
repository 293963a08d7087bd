#pragma once
// An area command that presses one slot of the world's input table, as a
// key would, so that the next input dispatch acts on it. Scripts queue it.

#include <cstdint>

#include "area/CQKmmndFelder.h"
#include "area/CQaKmmnd.h"

class CQKmmndBefehl : public CQKmmndMitFeldern<CQKmmndBefehl, CQaKmmnd> {
public:
    // The code of a command queued by CQaKmmnds::AddBefehl.
    static constexpr int32_t kCodeSkript = 1003;

    CQKmmndBefehl() : CQKmmndMitFeldern("CQKmmndBefehl", StandardCode) {}
    CQKmmndBefehl(uint32_t faellig, int32_t befehlNr)
        : CQKmmndMitFeldern("CQKmmndBefehl", StandardCode, faellig), lBefehlNr(befehlNr) {}

    // Base record, slot.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lBefehlNr);
    }

    // A free slot goes to state 2 with one press more and the table's
    // pending switch on; a blocked slot and a number outside 0 ... 223 (a
    // save may carry any) change nothing.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    int32_t GibBefehlNr() const { return lBefehlNr; }
    void SetzBefehlNr(int32_t nr) { lBefehlNr = nr; }

private:
    int32_t lBefehlNr = -1;
};
