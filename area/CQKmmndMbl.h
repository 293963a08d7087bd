#pragma once
// Area commands that act on one craft. Stands in for the craft commands:
// only the engine start, which a towed craft queues for itself and a
// rocket launch queues for the rocket.

#include <cstdint>

#include "area/CQaKmmnd.h"
#include "base/CQString.h"

class CQAreaMbl;

class CQKmmndStartTreibWerkMbl : public CQaKmmnd {
public:
    static constexpr int32_t kCode = 3004;

    CQKmmndStartTreibWerkMbl();
    // Due at the game frame; the craft by id, or by name when one is given.
    CQKmmndStartTreibWerkMbl(uint32_t faellig, uint32_t mblId, const CQString& name);

    // Base record, craft id, craft name.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    // Starts the craft's engine with the throttle target kept.
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override;

    const CQString& GibName() const { return sName; }

private:
    CQString sName;
};

// The craft by id; a name that is not empty takes its place, also when no
// craft bears it. Null when none is found.
CQAreaMbl* FindeKmmndMbl(const CQTamerixAreaObj* areaObj, uint32_t id, const CQString& name);
