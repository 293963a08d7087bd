#include "tests/common/ZaehlNeu.h"

#include <cstdlib>
#include <new>

namespace {

// Per thread, so that a worker of the picture pool does not count.
thread_local int64_t tAllokationen = 0;
thread_local int32_t tZaehler = 0;  // live ZaehlNeu objects of the thread

void* Hole(std::size_t groesse) {
    if (tZaehler > 0) ++tAllokationen;
    // operator new of size 0 still returns a distinct pointer.
    return std::malloc(groesse ? groesse : 1);
}

}  // namespace

ZaehlNeu::ZaehlNeu() : start(tAllokationen) { ++tZaehler; }

ZaehlNeu::~ZaehlNeu() { --tZaehler; }

int64_t ZaehlNeu::Anzahl() const { return tAllokationen - start; }

void ZaehlNeu::Neustart() { start = tAllokationen; }

void* operator new(std::size_t groesse) {
    if (void* p = Hole(groesse)) return p;
    throw std::bad_alloc();
}

void* operator new[](std::size_t groesse) {
    if (void* p = Hole(groesse)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t groesse, const std::nothrow_t&) noexcept { return Hole(groesse); }

void* operator new[](std::size_t groesse, const std::nothrow_t&) noexcept { return Hole(groesse); }

void operator delete(void* p) noexcept { std::free(p); }

void operator delete[](void* p) noexcept { std::free(p); }

void operator delete(void* p, std::size_t) noexcept { std::free(p); }

void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
