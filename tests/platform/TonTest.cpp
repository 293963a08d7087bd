/*
 * Puts a recording clock in place of the real one before each test, so that blocking shows as a
 * list of requested waits and no test has to sleep.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Ton.h"
#include "platform/Uhr.h"

namespace {

// Records the waits instead of sleeping.
class MerkUhr : public CQUhr {
public:
    double Lies() override { return 1.0; }
    void Schlafe(double ms) override { schlaefe.push_back(ms); }
    std::vector<double> schlaefe;
};

class Ton : public ::testing::Test {
protected:
    void SetUp() override { TonSetzeUhr(&uhr); }
    // Runs while uhr still exists, as the member dies with the fixture right after.
    void TearDown() override { TonSetzeUhr(nullptr); }
    MerkUhr uhr;
};

}  // namespace

TEST_F(Ton, SignaleBlockierenNicht) {
    TonSignal(1);
    TonSignal(3);
    TonSignal(0);
    EXPECT_TRUE(uhr.schlaefe.empty());
}

TEST_F(Ton, PiepBlockiertSeineDauer) {
    TonPiep(880, 60);
    TonPiep(440, 20000);  // capped at ten seconds
    EXPECT_EQ(uhr.schlaefe, (std::vector<double>{60.0, 10000.0}));
}

TEST_F(Ton, UngueltigerPiepKehrtSofortZurueck) {
    TonPiep(880, 0);
    TonPiep(880, -100);
    TonPiep(36, 500);     // below the Windows range
    TonPiep(32768, 500);  // above it
    TonPiep(0, 500);
    // Not even a wait of zero may be asked for: an entry 0.0 would fail here too.
    EXPECT_TRUE(uhr.schlaefe.empty());
}
