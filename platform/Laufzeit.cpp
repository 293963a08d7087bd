#include "platform/Laufzeit.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <malloc.h>

namespace {

locale_t CLocale() {
    static locale_t l = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return l;
}

// Switches this thread to the C locale for the lifetime of the guard.
class CLocaleWache {
public:
    CLocaleWache() : alt(uselocale(CLocale())) {}
    ~CLocaleWache() { uselocale(alt); }
    CLocaleWache(const CLocaleWache&) = delete;
    CLocaleWache& operator=(const CLocaleWache&) = delete;

private:
    locale_t alt;
};

}  // namespace

double LzAtof(const char* s) {
    if (!s) return 0.0;
    return strtod_l(s, nullptr, CLocale());
}

int32_t LzAtol(const char* s) {
    if (!s) return 0;
    errno = 0;
    long long v = strtoll(s, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

int LzVFormat(char* puffer, std::size_t groesse, const char* format, va_list args) {
    CLocaleWache wache;
    return std::vsnprintf(puffer, groesse, format, args);
}

bool LzLokaleZeit(std::time_t t, std::tm& ergebnis) {
    return localtime_r(&t, &ergebnis) != nullptr;
}

void LzBeenden(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

void LzEinSpeicherPool() {
    mallopt(M_ARENA_MAX, 1);
}

// Fixed values also stop glibc from raising its thresholds by itself after
// a large block is freed.
void LzSpeicherFuerGrosseBloecke(CQSpeicherArt art) {
    constexpr int kEinzeln = 256 * 1024;
    constexpr int kImPool = 32 * 1024 * 1024;
    switch (art) {
    case CQSpeicherArt::Einzeln:
        mallopt(M_MMAP_THRESHOLD, kEinzeln);
        mallopt(M_TRIM_THRESHOLD, kEinzeln);
        malloc_trim(0);
        break;
    case CQSpeicherArt::ImPool:
        mallopt(M_MMAP_THRESHOLD, kImPool);
        mallopt(M_TRIM_THRESHOLD, 2 * kImPool);
        break;
    }
}
