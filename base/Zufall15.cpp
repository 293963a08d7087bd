#include "base/Zufall15.h"

namespace {

uint32_t gSaat = 1;  // the C runtime's seed before any srand

}  // namespace

int32_t Zufall15() {
    gSaat = gSaat * 214013u + 2531011u;  // unsigned: wraps mod 2^32
    return static_cast<int32_t>((gSaat >> 16) & 0x7FFFu);
}

void SetzeZufall15Saat(uint32_t saat) { gSaat = saat; }
