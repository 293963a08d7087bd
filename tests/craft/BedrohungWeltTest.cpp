// A hostile craft's distance, met in the frame's pair walk, sets the threat
// level that the engine of the other craft reads in the same frame: the
// booster works while the hostile is out of weapon range, and close in the
// flow is halved.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "craft/CQAreaMblKraftWerk.h"
#include "tests/craft/DuellFeld.h"
#include "tests/craft/WerftFeld.h"

namespace {

struct NaheFall {
    const char* name;
    double abstand;  // of the hostile, in weapon ranges
    double faktor;   // of the engine's flow against the hostile far off
};

class BedrohungImFrame : public WerftFeld, public ::testing::WithParamInterface<NaheFall> {
protected:
    void SetUp() override {
        WerftFeld::SetUp();
        duell::TrageTypEin(*area);
        a = duell::Kaempfer(*area, 1, CQPunkt(kMitte, kMitte), 0.0);
        b = duell::Kaempfer(*area, 2, CQPunkt(kMitte + kFern * Reichweite(), kMitte), duell::kPi);
        // Radar 4 ranges: within 2 ranges the hostile counts as near.
        a->SetzeRadarRadius(4.0 * Reichweite());
        CQAreaMblKraftWerk* werk = a->GibKraftWerk();
        ASSERT_NE(werk, nullptr);
        werk->SetzeLadung(werk->GibAkkuKapazitaet());
        ASSERT_NE(a->GibTreibWerk(), nullptr);
        a->GibTreibWerk()->SetzeBooster(true);
        a->GibTreibWerk()->Starte(1000);
    }
    double Reichweite() const { return a->GibWaffen()->GibReichweite(); }

    static constexpr double kFern = 3.0;  // weapon ranges
    CQAreaMbl* a = nullptr;
    CQAreaMbl* b = nullptr;
};

// Far off (level 0) and within half the radar (1) the booster doubles the
// flow; within 1.2 ranges (2) it stays off; within 0.6 ranges (3) the flow
// is also halved. Without the level all four would flow alike.
TEST_P(BedrohungImFrame, TreibWerkFolgtDemAbstand) {
    const NaheFall& f = GetParam();
    ASSERT_GT(Reichweite(), 0.0);
    duell::Frame(*welt, *area);
    const double fern = a->GibTreibWerk()->GibFluss();
    ASSERT_GT(fern, 0.0);
    b->SetzePositionUndBild(CQPunkt(a->GibPosition().X() + f.abstand * Reichweite(), a->GibPosition().Y()));
    duell::Frame(*welt, *area);
    ASSERT_TRUE(a->GibTreibWerk()->IstAn());
    // From level 2 the battery no longer pays the engine's losses: they come
    // out of the power, and the flow falls a little below the factor.
    const double anteil = a->GibTreibWerk()->GibFluss() / fern;
    EXPECT_LE(anteil, f.faktor * 1.001);
    EXPECT_GE(anteil, f.faktor * (f.faktor < 1.0 ? 0.9 : 0.999));
}

INSTANTIATE_TEST_SUITE_P(Abstaende, BedrohungImFrame,
                         ::testing::Values(NaheFall{"Fern", 3.0, 1.0}, NaheFall{"ImRadar", 1.5, 1.0},
                                           NaheFall{"InReichweite", 1.0, 0.5}, NaheFall{"Nah", 0.4, 0.25}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
