#pragma once
// World command that sets the pause: a closing dialog gives the game back
// the pause it had before, one command pass later. The scene manager's
// changed flags are cleared with it.

#include <cstdint>

#include "area/CQwKmmnd.h"

class CQKmmndSpielPause : public CQwKmmnd {
public:
    // The code of a command the dialog runner queues.
    static constexpr int32_t Code = 11000;

    CQKmmndSpielPause();
    CQKmmndSpielPause(uint32_t faellig, bool pause);

    // The command's record, then the flag (1 byte).
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    void AusfuhrenWelt(CQTamerixWelt* welt) override;

    bool GibPause() const { return bPause != 0; }

private:
    uint8_t bPause = 0;  // kept as stored
};
