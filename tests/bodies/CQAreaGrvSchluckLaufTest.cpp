// A ball that falls into a megagrav in the running area: the ball is gone,
// and the megagrav's next movement phase shows it swallowed by one
// implosion, once.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/AnimElemente.h"

namespace {

using frame::kMitte;

constexpr int32_t kKugel = 101;  // a weapon's ball, below the particle kinds

class SchluckLauf : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        // Frames with time to spare (load factor 1) and every effect
        // percentage 50, so that one implosion makes a known count.
        area->MessLast(40, 40.0, 0u);
        reg->SetzTestProzente(std::vector<double>(4000, 50.0));
        mega = Koerper(kMitte, kMitte, CQMobGeo::TypMegaGravitator, 50.0, 1e9);
        // Old enough that its movement phase serves requests.
        mega->SetzeSchrittZahl(300);
        mega->SetzeAlter(300);
        // The first counted frame leaves the pairs out.
        Frame(false);
        anim = AnimVon(*area);
        ASSERT_NE(anim, nullptr);
        ASSERT_EQ(anim->GibAnzahl(), 0);
    }
    // Elements at the megagrav: its FI elements about its centre.
    int32_t AmMegagrav() const {
        int32_t n = 0;
        for (const CQAnimCoKugExploFI* e : anim->GibExploFI())
            if (static_cast<uint32_t>(e->lUrsprungId) == mega->GibId() &&
                e->ptZentrum.X() == mega->GibPosition().X() && e->ptZentrum.Y() == mega->GibPosition().Y())
                ++n;
        return n;
    }
    // A frame in which the container emits nothing (the cycle's idle turn
    // comes first), so that the elements made stay to be counted.
    void FrameOhneEmission() {
        anim->SetzZyklus(1);
        Frame(false);
    }

    CQAreaGrv* mega = nullptr;
    CQAnimCo* anim = nullptr;
};

}  // namespace

TEST_F(SchluckLauf, KugelVerschwindetUndDerMegagravImplodiertEinmal) {
    CQAreaKug* kugel =
        reg->ErzeugeKugel(CQPunkt(kMitte + 10.0, kMitte), 0.0, 0.0, 1.0, 100, kKugel, 0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_NE(kugel, nullptr);
    const uint32_t kugelId = kugel->GibId();

    FrameOhneEmission();
    EXPECT_EQ(reg->FindeKug(kugelId), nullptr);
    EXPECT_FALSE(mega->IstSchluckAnfrage());
    const int32_t gemacht = AmMegagrav();
    ASSERT_GT(gemacht, 0);
    // Nothing but the one effect.
    EXPECT_EQ(anim->GibAnzahl(), gemacht);

    // No second effect in the next frame.
    FrameOhneEmission();
    EXPECT_EQ(AmMegagrav(), gemacht);

    // Exactly one implosion: a second one made now adds as many again.
    area->HolXploCo()->Implosion(mega, false);
    EXPECT_EQ(AmMegagrav(), 2 * gemacht);
}
