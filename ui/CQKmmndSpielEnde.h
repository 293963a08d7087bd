#pragma once
// World command that ends the program: it sets the world's quit request, so
// the world step reports the end and the program leaves through the world's
// shutdown with exit code 0. The main menu's end entry queues it.

#include <cstdint>

#include "area/CQwKmmnd.h"

class CQKmmndSpielEnde : public CQwKmmnd {
public:
    // The code of a command the main menu queues.
    static constexpr int32_t Code = 11001;

    CQKmmndSpielEnde();
    explicit CQKmmndSpielEnde(uint32_t faellig);

    void AusfuhrenWelt(CQTamerixWelt* welt) override;
};
