#include <gtest/gtest.h>

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaKug.h"
#include "tests/common/FeldWeltTest.h"

namespace {

class KugelStart : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2000, 1500));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
    }
    CQTamerixAreaObj* reg = nullptr;
};

}  // namespace

TEST_F(KugelStart, JedeKomponenteEinzelnBegrenzt) {
    const double grenze = area->GibMaxVg();
    CQAreaKug* kug = reg->ErzeugeKugel(CQPunkt(100, 100), 0.0, 2 * grenze, 1.0, 50, 5, 0,
                                       kPi / 2, 2 * grenze, 0.0, -1.0);
    ASSERT_NE(kug, nullptr);
    EXPECT_NEAR(kug->GibRichtung(), kPi / 4, 1e-12);
    EXPECT_NEAR(kug->GibGeschwindigkeit(), std::sqrt(2.0) * grenze, 1e-9);
    EXPECT_EQ(reg->FindeKug(kug->GibId()), kug);
    EXPECT_EQ(kug->GibUrsprungId(), 0u);
}

TEST_F(KugelStart, DreiTeileAddiert) {
    CQAreaKug* kug = reg->ErzeugeKugel(CQPunkt(100, 100), 0.0, 3.0, 1.0, 50, 5, 77, kPi, 1.0,
                                       kPi / 2, 2.0);
    ASSERT_NE(kug, nullptr);
    EXPECT_NEAR(kug->GibGeschwindigkeit(), std::hypot(2.0, 2.0), 1e-12);
    EXPECT_EQ(kug->GibUrsprungId(), 77u);
}

TEST_F(KugelStart, FaktorUnterEinsSkaliertZustandUndZweimalDieWirkung) {
    CQAreaKug* kug = reg->ErzeugeKugel(CQPunkt(100, 100), 0.0, 1.0, 0.5, 50, 5, 0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_NE(kug, nullptr);
    EXPECT_DOUBLE_EQ(kug->GibTrefferEffekt(), 0.25);
    EXPECT_DOUBLE_EQ(kug->GibZustand(), 0.5);
}
