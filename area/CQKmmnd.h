#pragma once
// A deferred command: a code and the game frame from which it may run. It
// waits in a command list until a pass of the list's owner finds it due;
// area commands act on the object registry, world commands on the world.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"

class CQTamerixAreaObj;
class CQTamerixWelt;

class CQKmmnd : public MitFeldern<CQKmmnd, CQObjekt> {
public:
    static constexpr int32_t StandardCode = 1000;

    CQKmmnd();
    explicit CQKmmnd(uint32_t faellig);
    ~CQKmmnd() override;

    // Code, then due frame.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lCode);
        f(s.lFaellig);
    }

    // The run on the list's owner. Nothing here.
    virtual void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj);
    virtual void AusfuhrenWelt(CQTamerixWelt* welt);

    int32_t GibCode() const { return lCode; }
    void SetzCode(int32_t code) { lCode = code; }
    // Game frame from which it may run; 0 after its run (done).
    uint32_t GibFaellig() const { return lFaellig; }
    void SetzFaellig(uint32_t faellig) { lFaellig = faellig; }

protected:
    int32_t lCode = StandardCode;
    uint32_t lFaellig = 0;
};
