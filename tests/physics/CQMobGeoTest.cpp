#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQMobile.h"
#include "tests/common/SpeicherStream.h"

namespace {

class MobGeo : public ::testing::Test {
protected:
    CQTamerixArea area;
    std::unique_ptr<CQMobile> Neu(bool sprite) {
        return std::make_unique<CQMobile>(&area, CQMobGeo::ArtGrv, 0, sprite);
    }
};

TEST_F(MobGeo, UsualIdsCountUpAndAreNotReleased) {
    auto a = Neu(false);
    auto b = Neu(false);
    EXPECT_EQ(a->GibId(), 256u);
    EXPECT_EQ(b->GibId(), 257u);
    a.reset();
    EXPECT_EQ(Neu(false)->GibId(), 258u);
    // nothing went to the released list
    EXPECT_EQ(area.HolNeueObjektId(), 655606u);
}

TEST_F(MobGeo, SpriteIdsGoBackLastInFirstOut) {
    auto a = Neu(true);
    auto b = Neu(true);
    EXPECT_EQ(a->GibId(), 655606u);
    EXPECT_EQ(b->GibId(), 655607u);
    a.reset();
    b.reset();
    auto c = Neu(true);
    EXPECT_EQ(c->GibId(), 655607u);
    EXPECT_EQ(area.HolNeueObjektId(), 655606u);
    EXPECT_EQ(area.HolNeueObjektId(), 655608u);
}

TEST_F(MobGeo, WithoutAreaNoIdAndNoRelease) {
    CQMobile m(nullptr, CQMobGeo::ArtMbl, 0, true);
    EXPECT_EQ(m.GibId(), 0u);
}

struct SchalterFall {
    void (CQMobGeo::*setze)(bool);
    bool aktiv;
};
class MobGeoSchalter : public MobGeo, public ::testing::WithParamInterface<SchalterFall> {};

TEST_P(MobGeoSchalter, OnlyGoneDissolvedDestroyedEndActivity) {
    auto m = Neu(false);
    EXPECT_TRUE(m->IstAktiv());
    ((*m).*GetParam().setze)(false);
    EXPECT_TRUE(m->IstAktiv());
    ((*m).*GetParam().setze)(true);
    EXPECT_EQ(m->IstAktiv(), GetParam().aktiv);
}

INSTANTIATE_TEST_SUITE_P(Schalter, MobGeoSchalter,
                         ::testing::Values(SchalterFall{&CQMobGeo::SetzeExodus, false},
                                           SchalterFall{&CQMobGeo::SetzeExodusion, false},
                                           SchalterFall{&CQMobGeo::SetzeZerstoert, false},
                                           SchalterFall{&CQMobGeo::SetzeGezeigt, true},
                                           SchalterFall{&CQMobGeo::SetzeAktivSchalter, true}));

TEST_F(MobGeo, CraftRecordRoundTrips) {
    CQAreaMbl m(&area, 3, CQString("JAEGER"));
    m.SetzAreaMobil(true);
    m.SetzGelandetAuf(300);
    m.SetzeExodusion(true);
    m.SetzeGezeigt(false);
    CQSpeicherIStream is(RecordVon(m));
    CQAreaMbl geladen;
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(geladen.GibId(), 256u);
    EXPECT_EQ(geladen.GibArt(), CQMobGeo::ArtMbl);
    EXPECT_EQ(geladen.GibPartei(), 3);
    EXPECT_TRUE(geladen.GibName() == "JAEGER");
    EXPECT_TRUE(geladen.IstAreaMobil());
    EXPECT_EQ(geladen.GibGelandetAuf(), 300u);
    EXPECT_TRUE(geladen.IstExodusion());
    EXPECT_FALSE(geladen.IstGezeigt());
    EXPECT_FALSE(geladen.IstAktiv());
}

}  // namespace
