/*
 * Measures milliseconds on the steady clock, so changes to the system time don't disturb it, and
 * offers the same two functions through a replaceable clock object.
 */
#include "platform/Uhr.h"

#include <chrono>
#include <thread>

namespace {

using Takt = std::chrono::steady_clock;

// One second before the first reading, so that every reading is above 0.
Takt::time_point Anfang() {
    static const Takt::time_point anfang = Takt::now() - std::chrono::seconds(1);
    return anfang;
}

class CQSystemUhr : public CQUhr {
public:
    double Lies() override { return UhrLies(); }
    void Schlafe(double ms) override { UhrSchlafe(ms); }
};

}  // namespace

// The first reading is about 1000, whichever operand is evaluated first.
double UhrLies() {
    return std::chrono::duration<double, std::milli>(Takt::now() - Anfang()).count();
}

void UhrSchlafe(double ms) {
    // Written as a negation so that NaN returns as well.
    if (!(ms > 0.0)) return;
    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms));
}

CQUhr& SystemUhr() {
    static CQSystemUhr uhr;
    return uhr;
}
