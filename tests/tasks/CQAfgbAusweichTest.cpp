// The evasive manoeuvre with a scripted collision-course test: which
// bodies it rates, which danger it picks, when it ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "physics/CQNaheObjekte.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/SystemFeld.h"

namespace {

// Code and warning flag by body id; the ids asked, in order.
std::map<uint32_t, int32_t> gCodes;
std::vector<uint32_t> gGefragt;

KollisionsKurs Skript(CQAreaMbl*, const CQMobile* koerper, KollisionsWerte& w) {
    gGefragt.push_back(koerper->GibId());
    w.dKurs = 1.0;
    return static_cast<KollisionsKurs>(gCodes[koerper->GibId()]);
}

// Zweiter as the nearest craft, Dritter as the nearest asteroid, within
// their danger ranges by the owner's nearby-object list.
class Ausweich : public SystemFeld {
protected:
    void SetUp() override {
        SystemFeld::SetUp();
        dritter = Neu("Dritter", CQPunkt(4000.0, 3000.0));
        alt = CQAfgb_AusweichManover::SetzeKursTest(Skript);
        gCodes.clear();
        gGefragt.clear();
        nahe = eigner->GibNaheObjekte();
        ASSERT_NE(nahe, nullptr);
    }
    void TearDown() override {
        CQAfgb_AusweichManover::SetzeKursTest(alt);
        SystemFeld::TearDown();
    }
    void Belege(double abstandMbl, double abstandAsteroid) {
        nahe->lNaechsterMbl = zweiter->GibId();
        nahe->dAbstandMbl = abstandMbl;
        nahe->lNaechsterAsteroid = dritter->GibId();
        nahe->dAbstandAsteroid = abstandAsteroid;
    }
    const CQAfgbStatus& Status() const { return liste->GibStatus(CQAfgb_AusweichManover::kArt); }

    CQAreaMbl* dritter = nullptr;
    CQNaheObjekte* nahe = nullptr;
    CQAfgb_AusweichManover::KursTest alt = nullptr;
};

}  // namespace

// Bodies beyond their class's range are not even rated.
TEST_F(Ausweich, NichtsInReichweiteEndetErfolgreich) {
    Belege(1000.0, 1000.0);
    gCodes[zweiter->GibId()] = 2;
    liste->NeuAusweichManover(0);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
    EXPECT_EQ(Status().Beendet, 1);
    EXPECT_EQ(Status().Erreicht, 1);
    EXPECT_EQ(Status().Wert, 0);
    EXPECT_TRUE(gGefragt.empty());
}

TEST_F(Ausweich, GrenzeEinsEndetVorJederPruefung) {
    Belege(10.0, 10.0);
    gCodes[zweiter->GibId()] = 2;
    liste->NeuAusweichManover(1);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
    EXPECT_EQ(Status().Erreicht, 0);
    EXPECT_TRUE(gGefragt.empty());
}

// The travel's target is never a danger; the body behind it still is.
TEST_F(Ausweich, ZielDerReiseAusgenommen) {
    Belege(10.0, 20.0);
    gCodes[zweiter->GibId()] = 2;
    gCodes[dritter->GibId()] = 2;
    liste->SetzeStatus(CQAfgb_GehZumZiel::kArt, 1, static_cast<int32_t>(zweiter->GibId()));
    liste->NeuAusweichManover(0);
    liste->Schritt();
    EXPECT_EQ(gGefragt, std::vector<uint32_t>{dritter->GibId()});
    EXPECT_EQ(Erste()->Aktiv, 1);
    EXPECT_EQ(Status().Erreicht, 1);
    EXPECT_EQ(Status().Wert, static_cast<int32_t>(dritter->GibId()));
}

namespace {

struct WahlFall {
    const char* name;
    double abstandMbl, abstandAsteroid;
    bool zweiterGewinnt;
};

class AusweichWahl : public Ausweich, public ::testing::WithParamInterface<WahlFall> {};

}  // namespace

// The nearest wins; on equal distance the one rated later (the craft after
// the asteroid).
TEST_P(AusweichWahl, NaechsteGefahr) {
    Belege(GetParam().abstandMbl, GetParam().abstandAsteroid);
    gCodes[zweiter->GibId()] = 2;
    gCodes[dritter->GibId()] = 2;
    liste->NeuAusweichManover(0);
    liste->Schritt();
    const CQAreaMbl* sieger = GetParam().zweiterGewinnt ? zweiter : dritter;
    EXPECT_EQ(Status().Wert, static_cast<int32_t>(sieger->GibId()));
    EXPECT_EQ(Als<CQAfgb_AusweichManover>(*Erste()).SeitenSchritte, GetParam().zweiterGewinnt ? 25 : 50);
}

INSTANTIATE_TEST_SUITE_P(Ausweich, AusweichWahl,
                         ::testing::Values(WahlFall{"GleichDerSpaetere", 10.0, 10.0, true},
                                           WahlFall{"AsteroidNaeher", 10.0, 9.0, false},
                                           WahlFall{"MobilNaeher", 8.0, 9.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });
