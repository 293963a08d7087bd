#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "physics/CQKoppelung.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/Teilchen.h"
#include "tests/common/AnimElemente.h"
#include "tests/craft/WerftFeld.h"

namespace {

constexpr int32_t kTraktorEbene = 20;
// A lead angle no frame step writes: it stays while the bay is not stepped.
constexpr double kUnberuehrt = 5.0;

// A craft with a tractor bay of one unit, a charged plant and a nearby
// list naming an asteroid at rest in tractor range.
class MblSchritt : public WerftFeld {
protected:
    void SetUp() override {
        WerftFeld::SetUp();
        xplo = area->HolXploCo();
        ASSERT_NE(xplo, nullptr);
        m = Mbl("SCHIFF", kMitte, kMitte);
        Ruesten(m, 1000.0, "TRAKTOR");
        m->GibWaffen()->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
        m->GibWaffen()->SetzeLetzterVorhalt(kUnberuehrt);
        ast = Asteroid(kMitte + 70.0, kMitte);
        m->ErzeugeNaheObjekte()->lNaechsterAsteroid = ast->GibId();
        m->lAlter = 300;
    }
    bool Schritt(bool pausiert = false) {
        const bool pause = pausiert;
        return m->Schritt(pause);
    }
    bool SystemeLiefen() const { return m->GibWaffen()->GibLetzterVorhalt() != kUnberuehrt; }
    // Collision particles from the craft: only its orbit sparkles make them here.
    int32_t Funken(const CQAreaMbl* von) const {
        int32_t n = 0;
        for (const CQAreaKug* k : Teilchen(*reg))
            if (k->GibTypus() == 10002 && k->GibUrsprungId() == von->GibId()) ++n;
        return n;
    }

    CQXploCo* xplo = nullptr;
    OffenMbl* m = nullptr;
    CQAreaGrv* ast = nullptr;
};

struct AlterFall {
    const char* name;
    uint32_t alter;
    bool aktiv;
    bool pausiert;
    bool systeme;
};
class MblSchrittSysteme : public MblSchritt, public ::testing::WithParamInterface<AlterFall> {};

TEST_P(MblSchrittSysteme, NurAbAlter256Aktiv) {
    const AlterFall& f = GetParam();
    m->lAlter = f.alter;
    m->SetzAktiv(f.aktiv);
    m->SetzePartikelAnfrage(true);
    Schritt(f.pausiert);
    EXPECT_EQ(SystemeLiefen(), f.systeme);
    // Requests wait while paused and before the age gate.
    EXPECT_EQ(m->IstPartikelAnfrage(), f.pausiert || f.alter < 256);
}
INSTANTIATE_TEST_SUITE_P(Tore, MblSchrittSysteme,
                         ::testing::Values(AlterFall{"Alter255", 255, true, false, false},
                                           AlterFall{"Alter256", 256, true, false, true},
                                           AlterFall{"Inaktiv", 300, false, false, false},
                                           AlterFall{"Pausiert", 300, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MblSchritt, PausiertZeigtTraktorKreise) {
    m->SetzeAreaMobil(true);
    welt->GibZeichnen()->RuckSetzen();
    Schritt(true);
    EXPECT_FALSE(SystemeLiefen());
    EXPECT_EQ(KreisFarbe(kTraktorEbene, m, 90), 209);
}

TEST_F(MblSchritt, OhneTraktorSchalterKeineKreise) {
    m->SetzeAreaMobil(true);
    area->SetzTraktorModus(0);
    welt->GibZeichnen()->RuckSetzen();
    Schritt(true);
    EXPECT_TRUE(Zeichnungen(kTraktorEbene, m).empty());
}

// A stop request waits while the engine is off; the first frame it runs
// starts the run-down, which with throttle and throttle step 1 stops it at
// once. A tanker's automatic turning goes on with the run-down.
TEST_F(MblSchritt, StoppBeiAusgeschaltetemTreibWerkBleibt) {
    CQAreaMblTreibWerk* werk = m->ErzeugeTreibWerk();
    m->SetzeTypus(1014);
    m->SetzeFreiDrehen(false);
    m->SetzeTreibWerkStopp(true);
    Schritt();
    Schritt();
    EXPECT_TRUE(m->IstTreibWerkStopp());
    EXPECT_FALSE(m->IstFreiDrehen());
    werk->SetzeLaeuft(true);
    werk->SetzeGas(1.0);
    werk->SetzeGasSchritt(1.0);
    Schritt();
    EXPECT_TRUE(m->IstFreiDrehen());
    EXPECT_FALSE(m->IstTreibWerkStopp());
    EXPECT_FALSE(werk->IstAn());
    // 50, less the engine step that follows in the same frame.
    EXPECT_EQ(werk->GibStartZahl(), 49);
    EXPECT_STREQ(werk->GibStatusText().CStr(), "Meldung von Br\xFC" "cke: Stopp");
}

TEST_F(MblSchritt, AnfragenInIhrerReihe) {
    CQAreaMbl* partner = Mbl("SCHIFF", kMitte - 500.0, kMitte);
    m->SetzePartikelAnfrage(true);
    m->bImplosion = 1;
    m->SetzeExplosionsAnfrage(true);
    m->SetzeWrack(true);
    m->AddStossEnergie(5.0);
    m->SetzeFusionsPartner(static_cast<int32_t>(partner->GibId()));
    m->AddTreffer(ast->GibId());
    m->AddKollision(ast->GibId());
    Schritt();
    // The orbit sparkle: one collision particle of the craft.
    EXPECT_EQ(Funken(m), 1);
    // Implosion and explosion requests, then the fusion: flashes of both
    // craft, then explosions of both. Flashes go to the front of their
    // list, explosions to the back.
    const CQAnimCo& anim = *AnimVon(*area);
    ASSERT_FALSE(anim.GibExploFI().empty());
    ASSERT_FALSE(anim.GibExploFE().empty());
    EXPECT_EQ(static_cast<uint32_t>(anim.GibExploFI().front()->lUrsprungId), partner->GibId());
    EXPECT_EQ(static_cast<uint32_t>(anim.GibExploFI().back()->lUrsprungId), m->GibId());
    EXPECT_EQ(static_cast<uint32_t>(anim.GibExploFE().front()->lUrsprungId), m->GibId());
    // The last explosion of two rings is the partner's; the bay's fire of
    // one ring follows when the craft's systems are lost.
    const auto& fe = anim.GibExploFE();
    const auto zweiRinge = std::find_if(fe.rbegin(), fe.rend(), [](const auto* e) { return e->lRingZahl == 2; });
    ASSERT_NE(zweiRinge, fe.rend());
    EXPECT_EQ(static_cast<uint32_t>((*zweiRinge)->lUrsprungId), partner->GibId());
    // The craft's two flashes and explosions each hold at least a ring of 15 and 5.
    EXPECT_GE(ZahlVon(anim.GibExploFI(), m->GibId()), 30);
    EXPECT_GE(ZahlVon(anim.GibExploFE(), m->GibId()), 2 * 9);
    EXPECT_EQ(reg->GibPartikelZahl(), 1);
    EXPECT_FALSE(m->IstPartikelAnfrage());
    EXPECT_EQ(m->bImplosion, 0);
    EXPECT_FALSE(m->IstExplosionsAnfrage());
    EXPECT_FALSE(m->IstWrack());
    EXPECT_EQ(m->GibStossEnergie(), 0.0);
    EXPECT_EQ(m->GibFusionsPartner(), 0);
    EXPECT_TRUE(m->GibTrefferListe() == nullptr || m->GibTrefferListe()->empty());
    EXPECT_TRUE(m->GibKollisionen() == nullptr || m->GibKollisionen()->empty());
    EXPECT_TRUE(m->IstExodus());
    EXPECT_TRUE(partner->IstExodus());
}

TEST_F(MblSchritt, PartikelZaehlerHoechstens7) {
    for (int i = 0; i < 9; ++i) {
        m->SetzePartikelAnfrage(true);
        Schritt();
    }
    EXPECT_EQ(reg->GibPartikelZahl(), 7);
    EXPECT_EQ(Funken(m), 9);
}

TEST_F(MblSchritt, SchrottVerlaesstDasSpiel) {
    m->SetzeSchrottAnfrage(true);
    Schritt();
    EXPECT_TRUE(m->IstExodus());
    EXPECT_FALSE(m->IstSchrottAnfrage());
}

TEST_F(MblSchritt, ZerstoerteWaffenBuchtGeht) {
    m->GibWaffen()->SetzeName(CQString("BUCHT"));
    m->GibWaffen()->SetzeZerstoert(true);
    Schritt();
    EXPECT_EQ(m->GibWaffen(), nullptr);
}

// A paused frame does not step the bay, yet its guns still point with the hull.
TEST_F(MblSchritt, WaffenFolgenDerAusrichtungAuchInDerPause) {
    m->SetzeAusrichtung(1.25);
    CQWaffeKK* kk = m->GibWaffen()->GibWaffenListe().front();
    kk->dRichtung = 0.0;
    Schritt(true);
    EXPECT_FALSE(SystemeLiefen());
    EXPECT_DOUBLE_EQ(kk->dRichtung, m->GibWinkel());
}

TEST_F(MblSchritt, ExodusionNimmtGekoppelteMit) {
    m->Kopple(ast, false, false, false, true, true, 1.0);
    m->SetzeExodusion(true);
    Schritt();
    EXPECT_TRUE(m->IstExodus());
    EXPECT_TRUE(ast->IstExodusion() || ast->IstExodus());
    const CQAnimCo& anim = *AnimVon(*area);
    EXPECT_EQ(ZahlVon(anim.GibExploFI(), m->GibId()), static_cast<int32_t>(anim.GibExploFI().size()));
    EXPECT_EQ(ZahlVon(anim.GibExploFE(), m->GibId()), static_cast<int32_t>(anim.GibExploFE().size()));
    // One flash: a ring of one size.
    ASSERT_FALSE(anim.GibExploFI().empty());
    EXPECT_EQ(anim.GibExploFI().size(), static_cast<size_t>(anim.GibExploFI().front()->lRingGroesse));
    EXPECT_FALSE(SystemeLiefen());
}

// A craft landed 100 units from the centre of a body spinning 0.01 a frame
// rides on its surface.
TEST_F(MblSchritt, GelandetesFolgtDemDrehendenKoerper) {
    CQAreaGrv* planet = Asteroid(kMitte, kMitte + 1000.0, 1.0e6, 90.0);
    planet->SetzeDrehDxDirekt(0.01);
    m->SetzGelandetAuf(static_cast<int32_t>(planet->GibId()));
    m->dLandeAbstand = 100.0;
    m->dLandeWinkel = 0.0;
    Schritt();
    EXPECT_NEAR(m->GibPosition().x, kMitte + 100.0 * std::cos(0.01), 1e-9);
    EXPECT_NEAR(m->GibPosition().y, kMitte + 1000.0 + 100.0 * std::sin(0.01), 1e-9);
    EXPECT_DOUBLE_EQ(m->dLandeWinkel, 0.01);
    EXPECT_NEAR(m->GibGeschwindigkeit(), 1.0, 1e-12);
    EXPECT_NEAR(m->GibRichtung(), 0.01 + 0.5 * kPi, 1e-12);
    Schritt(true);
    EXPECT_DOUBLE_EQ(m->dLandeWinkel, 0.01);
}

}  // namespace
