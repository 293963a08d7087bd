// Two hostile armed craft fire at each other until one turns to scrap.

#include <gtest/gtest.h>

#include <cstdint>

#include "craft/CQAreaMblHulle.h"
#include "tests/craft/DuellFeld.h"
#include "tests/craft/WerftFeld.h"

namespace {

constexpr int32_t kGrenze = 2500;  // frames

class Duell : public WerftFeld {
protected:
    void SetUp() override {
        WerftFeld::SetUp();
        duell::TrageTypEin(*area);
        a = duell::Kaempfer(*area, 1, CQPunkt(kMitte - 150.0, kMitte), 0.0);
        b = duell::Kaempfer(*area, 2, CQPunkt(kMitte + 150.0, kMitte), duell::kPi);
        // As a hunting task would set them.
        a->SetzeZiel(static_cast<int32_t>(b->GibId()));
        b->SetzeZiel(static_cast<int32_t>(a->GibId()));
    }
    CQAreaMbl* a = nullptr;
    CQAreaMbl* b = nullptr;
};

TEST_F(Duell, EinerWirdSchrott) {
    ASSERT_NE(a->GibHulle(), nullptr);
    ASSERT_NE(b->GibHulle(), nullptr);
    ASSERT_EQ(a->GibZustand(), 1.0);
    ASSERT_EQ(b->GibZustand(), 1.0);
    ASSERT_EQ(duell::Schrott(*reg), nullptr);
    int32_t n = 0;
    int32_t flugFrames = 0;
    while (!a->IstExodus() && !b->IstExodus() && n < kGrenze) {
        if (duell::Frame(*welt, *area)) ++flugFrames;
        ++n;
    }
    EXPECT_LT(n, kGrenze);
    EXPECT_GT(flugFrames, 0);
    EXPECT_GT(a->GibWaffen()->GibFeuerZahl(), 0);
    EXPECT_GT(b->GibWaffen()->GibFeuerZahl(), 0);
    // Both were hit and both hulls took damage.
    EXPECT_GT(a->GibTrefferZahl(), 0);
    EXPECT_GT(b->GibTrefferZahl(), 0);
    EXPECT_LT(a->GibHulle()->GibZustand(), 1.0);
    EXPECT_LT(b->GibHulle()->GibZustand(), 1.0);

    // The loser left and a scrap asteroid of 0.4 of its radius took its place.
    CQAreaMbl* verlierer = a->IstExodus() ? a : b;
    EXPECT_TRUE(verlierer->IstExodus());
    EXPECT_FALSE((a == verlierer ? b : a)->IstExodus());
    const CQAreaGrv* schrott = duell::Schrott(*reg);
    ASSERT_NE(schrott, nullptr);
    EXPECT_EQ(schrott->GibArt(), CQMobGeo::ArtGrv);
    EXPECT_DOUBLE_EQ(schrott->GibRadius(), 0.4 * verlierer->GibRadius());
    // Where the loser was, give or take a frame of its drift.
    EXPECT_LT(schrott->GibPosition().Abstand(verlierer->GibPosition()), 1.0);
}

}  // namespace
