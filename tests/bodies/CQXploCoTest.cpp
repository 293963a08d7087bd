/*
 * Checks that nine speeds survive the trip to bytes and back, and that an animation object without
 * elements steps to 0.
 */
#include <gtest/gtest.h>

#include "bodies/CQAnimCo.h"
#include "bodies/CQXploCo.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

TEST(CQXploCo, NeunGeschwindigkeitenAlsRecord) {
    const double geschw[CQXploCo::kGeschwAnzahl] = {1.0, 2.0, 0, 0, 0, 0, 0, 0, -1.0};
    CQXploCo x(nullptr, geschw);
    EXPECT_EQ(x.GibKlassenName(), "CQXploCo");
    EXPECT_DOUBLE_EQ(x.GibGeschw(8), -1.0);
    // One past the last index, which reads as 0.0.
    EXPECT_DOUBLE_EQ(x.GibGeschw(9), 0.0);
    const Bytes null8(8, 0);
    // Little-endian doubles in index order: 1.0 is 0x3FF0000000000000, so its bytes end in F0 3F.
    const Bytes erwartet = Folge({{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, {0, 0, 0, 0, 0, 0, 0, 0x40}, null8, null8, null8,
                                  null8, null8, null8, {0, 0, 0, 0, 0, 0, 0xF0, 0xBF}});
    EXPECT_EQ(RecordVon(x), erwartet);

    CQXploCo y;
    // Reads the literal bytes, so loading is checked independently of saving.
    CQSpeicherIStream is(erwartet);
    y.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_DOUBLE_EQ(y.GibGeschw(1), 2.0);
}

TEST(CQAnimCo, SchrittOhneElementeTutNichts) {
    CQAnimCo a;
    EXPECT_EQ(a.GibKlassenName(), "CQAnimCo");
    EXPECT_EQ(a.Schritt(), 0);
}

}  // namespace
