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
        // As a hunting task would set them; b takes aim a few frames later,
        // so the two do not fire in step and one of them is hit first.
        a->SetzeZiel(static_cast<int32_t>(b->GibId()));
        for (int32_t i = 0; i < 5; ++i) duell::Frame(*welt, *area);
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
    // What each craft showed after its last frame in the field: the loser
    // leaves the registry in the frame it turns to scrap.
    struct Stand {
        uint32_t id = 0;
        int32_t feuer = 0;
        int32_t treffer = 0;
        double hulle = 1.0;
        CQPunkt ort;
        double radius = 0.0;
    };
    Stand stand[2];
    stand[0].id = a->GibId();
    stand[1].id = b->GibId();
    auto merke = [this](Stand& s) {
        const CQAreaMbl* m = duell::Lebend(*reg, s.id);
        if (!m) return false;
        s.feuer = m->GibWaffen()->GibFeuerZahl();
        s.treffer = m->GibTrefferZahl();
        s.hulle = m->GibHulle()->GibZustand();
        s.ort = m->GibPosition();
        s.radius = m->GibRadius();
        return true;
    };
    int32_t n = 0;
    int32_t flugFrames = 0;
    while (merke(stand[0]) && merke(stand[1]) && n < kGrenze) {
        if (duell::Frame(*welt, *area)) ++flugFrames;
        ++n;
    }
    EXPECT_LT(n, kGrenze);
    EXPECT_GT(flugFrames, 0);
    for (const Stand& s : stand) {
        EXPECT_GT(s.feuer, 0);
        // Both were hit and both hulls took damage.
        EXPECT_GT(s.treffer, 0);
        EXPECT_LT(s.hulle, 1.0);
    }

    // The loser left and a scrap asteroid of 0.4 of its radius took its place.
    const bool aVerlor = duell::Lebend(*reg, stand[0].id) == nullptr;
    const Stand& verlierer = aVerlor ? stand[0] : stand[1];
    EXPECT_EQ(duell::Lebend(*reg, verlierer.id), nullptr);
    EXPECT_NE(duell::Lebend(*reg, (aVerlor ? stand[1] : stand[0]).id), nullptr);
    const CQAreaGrv* schrott = duell::Schrott(*reg);
    ASSERT_NE(schrott, nullptr);
    EXPECT_EQ(schrott->GibArt(), CQMobGeo::ArtGrv);
    EXPECT_DOUBLE_EQ(schrott->GibRadius(), 0.4 * verlierer.radius);
    // Where the loser was, give or take a frame of its drift.
    EXPECT_LT(schrott->GibPosition().Abstand(verlierer.ort), 1.0);
}

}  // namespace
