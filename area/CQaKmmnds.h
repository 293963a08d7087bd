#pragma once
// The command list of an object registry: its commands run on the registry.

#include "area/CQKmmnds.h"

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

protected:
    void Fuehre(CQKmmnd& kommando) override;

private:
    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned
};
