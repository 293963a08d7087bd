#pragma once
// Counts the heap allocations that this thread makes through operator new
// while a ZaehlNeu lives. Only test programs that link tamerix_zaehlneu
// count; there the global operator new is replaced by a counting one.

#include <cstdint>

class ZaehlNeu {
public:
    ZaehlNeu();
    ~ZaehlNeu();
    ZaehlNeu(const ZaehlNeu&) = delete;
    ZaehlNeu& operator=(const ZaehlNeu&) = delete;

    // Allocations since construction (or the last Neustart).
    int64_t Anzahl() const;
    void Neustart();

private:
    int64_t start = 0;
};
