#pragma once
// World command that sets the pause: a closing dialog gives the game back
// the pause it had before, one command pass later.

#include <cstdint>

#include "area/CQwKmmnd.h"

class CQKmmndSpielPause : public CQwKmmnd {
public:
    static constexpr int32_t Code = 11000;

    CQKmmndSpielPause();
    CQKmmndSpielPause(uint32_t faellig, bool pause);

    // The command's record, then the flag (1 byte).
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    void AusfuhrenWelt(CQTamerixWelt* welt) override;

    bool GibPause() const { return bPause; }

private:
    bool bPause = false;
};
