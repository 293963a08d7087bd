#include <gtest/gtest.h>

#include "physics/CQSpielPhysik.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

const Bytes kNull8 = {0, 0, 0, 0, 0, 0, 0, 0};
const Bytes kEins = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};
const Bytes kZwei = {0, 0, 0, 0, 0, 0, 0, 0x40};
const Bytes kHalb = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};
const Bytes kMinusEins = {0, 0, 0, 0, 0, 0, 0xF0, 0xBF};

// dG 1, dKonstante2 2, dVx1 0.5, dHebel -1, the rest 0.
Bytes BeispielRecord() {
    return Folge({kEins, kZwei, kHalb, kNull8, kNull8, kNull8, kNull8, kNull8, kMinusEins});
}

TEST(CQSpielPhysik, NeuHatKlassenNamenUndKonstanten) {
    CQSpielPhysik p;
    EXPECT_EQ(p.GibKlassenName(), "CQSpielPhysik");
    EXPECT_DOUBLE_EQ(p.dG, 6.67259e-6);
    EXPECT_DOUBLE_EQ(p.dKonstante2, 567030.0);
    EXPECT_EQ(p.GibArea(), nullptr);
}

TEST(CQSpielPhysik, RecordSindNeunDoublesInFesterFolge) {
    CQSpielPhysik p;
    p.SetzKonstanten(1.0, 2.0);
    p.dVx1 = 0.5;
    p.dHebel = -1.0;
    EXPECT_EQ(RecordVon(p), BeispielRecord());

    CQSpielPhysik q;
    CQSpeicherIStream is(BeispielRecord());
    q.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibPosition(), 72u);
    EXPECT_EQ(RecordVon(q), BeispielRecord());
}

TEST(CQSpielPhysik, SetzKonstantenLoeschtErgebnisse) {
    CQSpielPhysik p;
    p.dVx1 = p.dVy1 = p.dVx2 = p.dVy2 = p.dDreh1 = p.dDreh2 = p.dHebel = 3.0;
    p.SetzKonstanten(1.0, 2.0);
    EXPECT_EQ(RecordVon(p), Folge({kEins, kZwei, kNull8, kNull8, kNull8, kNull8, kNull8, kNull8, kNull8}));
}

TEST(CQSpielPhysik, KurzerRecordFaelltOhneAbsturz) {
    CQSpielPhysik p;
    CQSpeicherIStream is(Folge({kEins, {0x01, 0x02}}));
    p.Laden(is);
    EXPECT_TRUE(is.Fail());
    EXPECT_DOUBLE_EQ(p.dG, 1.0);
}

}  // namespace
