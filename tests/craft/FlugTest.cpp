// A craft built from a type with a fusion plant and an engine flies through
// its own frame steps: the engine burns, the plant powers it and charges
// its battery, and a stopped engine leaves the craft drifting.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "base/CQPunkt.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "defs/CQDefAreaMblAlt.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "tests/craft/FahrzeugFeld.h"

namespace {

constexpr double kKurs = 0.75;  // heading of the flight, radians
// A craft's systems wait until it is this many frames old.
constexpr int kAnlauf = 256;
constexpr int kFlug = 500;

CQPunkt Zelle(double x, double y, double r) {
    CQPunkt p(x, y);
    p.SetzeRadius(r);
    return p;
}

class Flug : public FahrzeugFeld {
protected:
    void SetUp() override {
        FahrzeugFeld::SetUp();
        welt->pZufall = new CQZufall;
        welt->pZufall->SetzAnzahlWerte(997);
        welt->pZufall->Saeen(4711);
        welt->bPause = false;
        CQDefAreaMblAlt def;
        def.sName = "FLIEGER";
        def.lTypus = 1001;
        def.lHullTyp = 6;
        def.dHullWert1 = 2.5;
        def.dHullWert2 = -4.0;
        def.dStrukturVolumen = 200.0;
        def.lKraftWerkArt = CQAreaMblAkku::Fusion;
        def.dKraftWerkGroesse = 12.0;
        def.dKraftWerkZellGroesse = 4.0;
        def.dKwTankZellGroesse = 2.0;
        def.dKwTankZellVolumen = 50.0;
        def.aKwTankZellen = {Zelle(-5.0, 5.0, 5.0), Zelle(-5.0, -5.0, 5.0)};
        def.dAkkuZellRadius = 2.0;
        def.dAkkuZellVolumen = 4.0;
        def.aAkkuZellen = {Zelle(5.0, 3.0, 2.0), Zelle(5.0, -3.0, 2.0)};
        def.lTreibWerkTyp = CQAreaMblTreibWerk::kTypNormal;
        def.dTreibWerkWertA = 4.0;
        def.dTreibWerkWertB = 6.0;
        def.dTreibWerkEinheit = 3.0;
        def.aTreibWerkEinheiten = {Zelle(-12.0, 2.0, 2.0), Zelle(-12.0, -2.0, 2.0)};
        def.dTwTankZellGroesse = 2.0;
        def.dTwTankZellVolumen = 40.0;
        def.aTwTankZellen = {Zelle(0.0, 6.0, 4.0), Zelle(0.0, -6.0, 4.0)};
        area->GibMblTypen().TrageEin(def);

        mbl = Neu("FLIEGER");
        ASSERT_TRUE(InListe(mbl));
        mbl->SetzePosition(CQPunkt(5000.0, 5000.0));
        mbl->SetzeDreheZurBewegung(false);
        mbl->SetzeAusrichtung(kKurs);
        werk = mbl->GibTreibWerk();
        kraft = mbl->GibKraftWerk();
        ASSERT_NE(werk, nullptr);
        ASSERT_NE(kraft, nullptr);
    }
    void Schritte(int n) {
        const uint8_t laeuft = 0;
        for (int i = 0; i < n; ++i) mbl->Schritt(&laeuft);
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
