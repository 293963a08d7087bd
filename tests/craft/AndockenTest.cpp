#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQKoppelung.h"
#include "tests/craft/WerftFeld.h"

namespace {

// A damaged craft coasts toward a shipyard at rest, is pulled in, docks,
// is repaired, starts its engine and is released; every frame runs as the
// area runs it: the pre-step's coupling requests, the pair walk, the craft
// steps, the due commands, then the drawing.
class AndockenEndeZuEnde : public WerftFeld {
protected:
    void SetUp() override {
        WerftFeld::SetUp();
        CQDefAreaMbl* def = NeuerTyp(*area, "FRACHTER", 1001);
        def->lHulleTyp = 6;
        def->dHulleWert1 = 2.5;
        def->dHulleWert2 = -4.0;
        def->dHulleVolumen = 1000.0;
        TrageTypEin(*area, def);
        s = Werft();
        c = Mbl("FRACHTER", kMitte + kPortAbstand + 700.0, kMitte);
        ASSERT_NE(c->GibHulle(), nullptr);
        c->lAlter = 300;
        c->SetzeAutoReparatur(0.0001);
        c->GibHulle()->SetzeZustand(0.25);
        c->BerechneZustand();
        // Toward the shipyard, inside the speed band of 0.001 c.
        c->SetzeGeschwindigkeit(0.2);
        c->SetzeRichtung(kPi);
    }
    // Frames until the condition holds or the limit is reached; the count.
    template <class Bedingung>
    int32_t FrameBis(Bedingung bedingung, int32_t grenze) {
        int32_t n = 0;
        while (!bedingung() && n < grenze) {
            Frame();
            if (CQaKmmnds* kmmnds = reg->HolKmmnds()) kmmnds->FuehreFaelligeAus(area->GibFrameZahl() + n + 1);
            ++n;
        }
        return n;
    }

    OffenMbl* s = nullptr;
    OffenMbl* c = nullptr;
};

TEST_F(AndockenEndeZuEnde, DocktWirdRepariertUndFreigegeben) {
    ASSERT_LT(c->GibZustand(), 0.9999);
    ASSERT_TRUE(s->IstErreicht());

    // Coasting and pull until the shipyard takes the craft.
    FrameBis([&] { return c->GibTraeger() == s; }, 400);
    ASSERT_EQ(c->GibTraeger(), s);
    EXPECT_FALSE(s->IstErreicht());
    EXPECT_NEAR(c->GibPosition().Abstand(CQPunkt(kMitte + kPortAbstand, kMitte)), 0.0, 4.0);
    EXPECT_EQ(std::count(krach->namen.begin(), krach->namen.end(), "Diingg1"), 1);
    EXPECT_EQ(std::count(krach->namen.begin(), krach->namen.end(), "Diingg2"), 1);

    // Repaired while docked.
    FrameBis([&] { return c->GibZustand() >= 1.0; }, 2000);
    EXPECT_DOUBLE_EQ(c->GibZustand(), 1.0);
    EXPECT_EQ(c->GibTraeger(), s);

    // The engine start asks for the release; the shipyard is free again.
    c->StarteTreibWerk(1000);
    FrameBis([&] { return !c->IstGekoppelt(); }, 5);
    EXPECT_FALSE(c->IstGekoppelt());
    EXPECT_EQ(c->GibTraeger(), nullptr);
    EXPECT_TRUE(s->IstErreicht());
}

}  // namespace
