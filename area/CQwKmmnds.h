#pragma once
// The world's command list: its commands run on the world.

#include <cstdint>

#include "area/CQKmmnds.h"

class CQPunkt;
class CQString;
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
    // Queues a note to play and show at the point (code 11001): the notes
    // of the shown melody.
    void AddZeigSpielTon(uint32_t faellig, const CQString& note, const CQPunkt& punkt);

protected:
    void Fuehre(CQKmmnd& kommando) override;

private:
    CQTamerixWelt* pWelt = nullptr;  // not owned
};
