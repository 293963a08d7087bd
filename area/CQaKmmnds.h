#pragma once
// The command list of an object registry: its commands run on the registry.

#include <cstdint>

#include "area/CQKmmnds.h"

class CQString;

class CQTamerixAreaObj;

class CQaKmmnds : public CQKmmnds {
public:
    CQaKmmnds();
    explicit CQaKmmnds(CQTamerixAreaObj* areaObj);
    // Forgets the owner, then the list deletes its commands.
    ~CQaKmmnds() override;

    // Class name and owning registry (not owned, not stored).
    void SetzBesitzer(CQTamerixAreaObj* areaObj);
    CQTamerixAreaObj* GibBesitzer() const { return pAreaObj; }
    // Queues the engine start of the craft of that id, or of that name
    // when the name is not empty.
    void AddStartTreibWerk(uint32_t faellig, uint32_t mblId, const CQString& name);
    // Queues the press of an input slot (code 1003); a slot outside the
    // table is queued as given and does nothing when it runs.
    void AddBefehl(uint32_t faellig, int32_t befehlNr);

protected:
    void Fuehre(CQKmmnd& kommando) override;

private:
    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned
};
