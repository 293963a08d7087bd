// A craft built from a type with a fusion plant and an engine flies through
// its own frame steps: the engine burns, the plant powers it and charges
// its battery, and a stopped engine leaves the craft drifting.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "tests/craft/FahrzeugFeld.h"

namespace {

constexpr double kKurs = 0.75;  // heading of the flight, radians
// A craft's systems wait until it is this many frames old.
constexpr int kAnlauf = 256;
constexpr int kFlug = 500;

class Flug : public FahrzeugFeld {
protected:
    void SetUp() override {
        FahrzeugFeld::SetUp();
        welt->pZufall = new CQZufall;
        welt->pZufall->SetzAnzahlWerte(997);
        welt->pZufall->Saeen(4711);
        welt->bPause = false;
        CQDefAreaMbl* def = NeuerTyp(*area, "FLIEGER", 1001);
        RuesteFliegerAus(def);
        TrageTypEin(*area, def);

        mbl = Neu("FLIEGER");
        ASSERT_TRUE(InListe(mbl));
        mbl->SetzePosition(CQPunkt(5000.0, 5000.0));
        mbl->SetzeDreheZurBewegung(false);
        mbl->SetzeAusrichtung(kKurs);
        werk = mbl->GibTreibWerk();
        kraft = mbl->GibKraftWerk();
        // A craft starts with a full battery; with nothing to charge, the
        // plant would burn below its least production and lose its fuel.
        ASSERT_NE(kraft, nullptr);
        kraft->SetzeLadung(0.0);
        ASSERT_NE(werk, nullptr);
        ASSERT_NE(kraft, nullptr);
    }
    void Schritte(int n) {
        const bool laeuft = false;
        for (int i = 0; i < n; ++i) mbl->Schritt(laeuft);
    }
    bool Endlich() const {
        return std::isfinite(werk->GibTemperatur()) && std::isfinite(kraft->GibTemperatur()) &&
               std::isfinite(mbl->GibTemperatur());
    }

    CQAreaMbl* mbl = nullptr;  // owned by the registry
    CQAreaMblTreibWerk* werk = nullptr;
    CQAreaMblKraftWerk* kraft = nullptr;
};

}  // namespace

TEST_F(Flug, BeschleunigtVerbrauchtLaedtUndTreibt) {
    ASSERT_GT(werk->GibMaxFluss(), 0.0);
    Schritte(kAnlauf);
    EXPECT_EQ(mbl->GibGeschwindigkeit(), 0.0);
    const double twVorher = werk->GibInhalt();
    const double kwVorher = kraft->GibInhalt();
    const double ladungVorher = kraft->GibLadung();

    mbl->StarteTreibWerk(-1);
    ASSERT_TRUE(werk->IstAn());
    double v = 0.0;
    for (int i = 0; i < kFlug; ++i) {
        Schritte(1);
        ASSERT_TRUE(Endlich()) << "frame " << i;
        ASSERT_GE(mbl->GibGeschwindigkeit(), v) << "frame " << i;
        v = mbl->GibGeschwindigkeit();
    }
    EXPECT_TRUE(werk->IstAn());
    EXPECT_GT(v, 0.0);
    EXPECT_NEAR(mbl->GibRichtung(), kKurs, 1e-9);
    EXPECT_LT(werk->GibInhalt(), twVorher);
    EXPECT_LT(kraft->GibInhalt(), kwVorher);
    EXPECT_GT(kraft->GibLadung(), ladungVorher);
    EXPECT_GT(werk->GibGesamtFluss(), 0.0);

    werk->Aus();
    Schritte(1);
    const double treiben = mbl->GibGeschwindigkeit();
    const CQPunkt p = mbl->GibPosition();
    Schritte(50);
    EXPECT_EQ(mbl->GibGeschwindigkeit(), treiben);
    EXPECT_NEAR(mbl->GibPosition().Abstand(p), 50.0 * treiben, 1e-6);
    EXPECT_TRUE(Endlich());
}

// At the area's upper speed threshold the player's engine switches itself
// off, as S stops it, and the craft drifts on; another craft burns on, and
// thrust against the motion (braking) goes on past the threshold.
struct HoechstVgFall {
    const char* name;
    bool spieler;
    bool gegenBewegung;
    bool stopptSelbst;
};

class FlugHoechstVg : public Flug, public ::testing::WithParamInterface<HoechstVgFall> {};

TEST_P(FlugHoechstVg, TreibWerkSchaltetBeiGrenzeAus) {
    const HoechstVgFall& f = GetParam();
    Schritte(kAnlauf);
    mbl->StarteTreibWerk(-1);
    constexpr int kVorlauf = 50;
    Schritte(kVorlauf);
    const double v = mbl->GibGeschwindigkeit();
    Schritte(1);
    const double schub = mbl->GibGeschwindigkeit() - v;
    ASSERT_GT(schub, 0.0);
    mbl->SetzeAreaMobil(f.spieler);
    if (f.gegenBewegung) mbl->SetzeAusrichtung(kKurs + 3.141592653589793);
    // Reached after about ten more pushes going on; already passed going back.
    const double oben = f.gegenBewegung ? 0.5 * v : mbl->GibGeschwindigkeit() + 10.0 * schub;
    area->SetzVgGrenzeOben(oben);
    ASSERT_DOUBLE_EQ(area->GibVgGrenzeOben(), oben);

    int frames = 0;
    for (; frames < 40 && werk->IstAn(); ++frames) Schritte(1);
    EXPECT_EQ(werk->IstAn(), !f.stopptSelbst) << frames << " frames";
    if (!f.stopptSelbst) {
        if (f.gegenBewegung) EXPECT_LT(mbl->GibGeschwindigkeit(), v);
        else EXPECT_GT(mbl->GibGeschwindigkeit(), oben + 5.0 * schub);
        return;
    }
    // The push that crossed the threshold is the last one.
    const double treiben = mbl->GibGeschwindigkeit();
    EXPECT_GE(treiben, oben);
    EXPECT_LT(treiben, oben + 1.5 * schub);
    EXPECT_FALSE(mbl->IstTreibWerkStopp());
    const double tank = werk->GibInhalt();
    Schritte(20);
    EXPECT_EQ(mbl->GibGeschwindigkeit(), treiben);
    EXPECT_EQ(werk->GibInhalt(), tank);
    // Started again at the threshold, it stops in its first frame.
    mbl->StarteTreibWerk(-1);
    ASSERT_TRUE(werk->IstAn());
    Schritte(1);
    EXPECT_FALSE(werk->IstAn());
    EXPECT_EQ(mbl->GibGeschwindigkeit(), treiben);
}

INSTANTIATE_TEST_SUITE_P(Fahrzeuge, FlugHoechstVg,
                         ::testing::Values(HoechstVgFall{"Spieler", true, false, true},
                                           HoechstVgFall{"Fremdes", false, false, false},
                                           HoechstVgFall{"SpielerBremst", true, true, false}),
                         [](const auto& i) { return std::string(i.param.name); });
