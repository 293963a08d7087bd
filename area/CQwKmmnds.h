#pragma once
// The world's command list: its commands run on the world.

#include "area/CQKmmnds.h"

class CQTamerixWelt;

class CQwKmmnds : public CQKmmnds {
public:
    CQwKmmnds();
    explicit CQwKmmnds(CQTamerixWelt* welt);
    // Forgets the owner, then the list deletes its commands.
    ~CQwKmmnds() override;

    // Class name and owning world (not owned, not stored).
    void SetzBesitzer(CQTamerixWelt* welt);
    CQTamerixWelt* GibBesitzer() const { return pWelt; }

protected:
    void Fuehre(CQKmmnd& kommando) override;

private:
    CQTamerixWelt* pWelt = nullptr;  // not owned
};
