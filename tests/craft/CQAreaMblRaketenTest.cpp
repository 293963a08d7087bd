// Loading, probe and rocket launches and orders of a craft, read from the
// commands they queue.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQKmmndAufgabe.h"
#include "area/CQKmmndMbl.h"
#include "area/CQaKmmnds.h"
#include "base/Geometrie.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "tests/common/FallName.h"
#include "tests/craft/SteuerFeld.h"
#include "ui/CQInfo.h"

namespace {

// Written out here because standard C++ before C++20 offers no portable constant for pi.
constexpr double kPi = 3.14159265358979323846;
constexpr double kU = 0.67 * 0.01 * 300.0;  // launch speed at c = 300

// Shared setup: a craft with eight rockets and a target 500 away. A launch is judged by the
// commands it leaves in the queue, plus the craft's stock, cool-down and charge.
class Raketen : public SteuerFeld {
protected:
    void SetUp() override {
        SteuerFeld::SetUp();
        // The counter behind the numbers in rocket and probe names is static, so it outlives a
        // test. Without the reset, names such as Rakete_1_Jaeger would depend on which tests ran
        // before.
        CQAreaMbl::RuecksetzeStartZaehler();
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
        // At (5000, 5000) with radius 6, which gives the expected offsets later on: 3 radii = 18
        // for probes, 2 radii = 12 for rockets beside the hull.
        mobil = Craft(5000.0, 5000.0, 100.0, 1001, 6.0);
        mobil->SetzeName(CQString("Jaeger"));
        mobil->SetzeRaketenPlaetze(8);
        mobil->SetzeRaketen(8);
        // Bearing 0.5 rad from the craft. With the craft's orientation at 0 the relative bearing h
        // is +0.5, so a test changes sides by turning the craft.
        ziel = Craft(5000.0 + 500.0 * std::cos(0.5), 5000.0 + 500.0 * std::sin(0.5));
    }
    void TearDown() override {
        CQAreaMbl::RuecksetzeStartZaehler();
        SteuerFeld::TearDown();
    }

    // The queued commands of a class, oldest first.
    template <class T>
    std::vector<const T*> Befehle() const {
        // The queue holds its newest command at the front, so inserting each match at the
        // beginning turns the order round. The result holds the queue's own pointers, not copies,
        // so read it before the queue is emptied.
        std::vector<const T*> alle;
        for (const CQKmmnd* k : reg->HolKmmnds()->GibBefehle())
            if (const auto* t = dynamic_cast<const T*>(k)) alle.insert(alle.begin(), t);
        return alle;
    }
    // Counts commands of every class, so 0 proves that a refused launch queued nothing at all.
    int32_t Anzahl() const { return reg->HolKmmnds()->GibAnzahl(); }
    // In mode 2 beside the hull, wert becomes the wait frames of the order; in mode 0 it leaves no
    // trace there.
    bool Starte(int32_t modus, int32_t wert = 0) {
        return mobil->StarteRaketen(static_cast<int32_t>(ziel->GibId()), modus, wert);
    }
    uint32_t Frame() const { return area->GibFrameZahl(); }

    CQAreaMbl* mobil = nullptr;
    CQAreaMbl* ziel = nullptr;
};

// --- stock ---

struct LadeFall {
    int32_t plaetze;
    int32_t bestand;
    int32_t k;
    // Stock after loading. Loading is not capped by the places: 7 + 3 gives 10 although there are
    // 8 places.
    int32_t danach;
    // Return value of the load call: places left over, held at zero when the stock exceeds them. 8
    // - 5 gives 3, while 8 - 10 gives 0.
    int32_t frei;
};

class RaketenLaden : public Raketen, public ::testing::WithParamInterface<LadeFall> {};

TEST_P(RaketenLaden, BestandUndFreiePlaetze) {
    const LadeFall& f = GetParam();
    // Probes and rockets must follow the same arithmetic, so each case runs through both. Each
    // branch sets its own places and stock first, so nothing carries over.
    for (const bool sonden : {false, true}) {
        if (sonden) {
            mobil->SetzeSondenPlaetze(f.plaetze);
            mobil->SetzeSonden(f.bestand);
            EXPECT_EQ(mobil->LadeSonden(f.k), f.frei);
            EXPECT_EQ(mobil->GibSonden(), f.danach);
        } else {
            mobil->SetzeRaketenPlaetze(f.plaetze);
            mobil->SetzeRaketen(f.bestand);
            EXPECT_EQ(mobil->LadeRaketen(f.k), f.frei);
            EXPECT_EQ(mobil->GibRaketen(), f.danach);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, RaketenLaden,
                         ::testing::Values(LadeFall{8, 7, 3, 10, 0}, LadeFall{8, 2, 3, 5, 3},
                                           LadeFall{8, 8, 0, 8, 0}, LadeFall{0, 0, 1, 1, 0}),
                         [](const auto& info) {
                             // The test name is built from the three inputs, and gtest needs it
                             // unique within the suite. A new case that differs just in its
                             // expected values would clash.
                             return FallName("Plaetze", info.param.plaetze, "Bestand", info.param.bestand, "k",
                                             info.param.k);
                         });

TEST_F(Raketen, LagerEinSpeichertVorDemVolumen) {
    mobil->ErzeugeSilo(100.0);
    CQSilo* silo = mobil->GibSilo();
    ASSERT_NE(silo, nullptr);
    ASSERT_NE(silo->GibElemente(), nullptr);
    // Zero volume per unit makes the order of steps visible. The total must use the old value, 100
    // * 0 = 0; if the new 2.0 were stored first, it would be 200.
    silo->GibElemente()->Element(1)->dVolumenJeEinheit = 0.0;
    mobil->LagerEin(1, 100.0, 2.0);
    EXPECT_DOUBLE_EQ(silo->GibEinheiten(), 100.0);
    EXPECT_DOUBLE_EQ(silo->GibVolumen(), 0.0);
    EXPECT_DOUBLE_EQ(silo->GibEinheitVolumen(1), 2.0);
}

TEST_F(Raketen, LagerEinOhneSiloTutNichts) {
    // No silo was created, and storing must not create one on demand.
    mobil->LagerEin(1, 100.0, 2.0);
    EXPECT_EQ(mobil->GibSilo(), nullptr);
}

// --- probes ---

TEST_F(Raketen, SondenAbwechselndLinksUndRechts) {
    mobil->SetzeSonden(3);
    ASSERT_TRUE(mobil->StarteSonde());
    EXPECT_EQ(mobil->GibStartSperre(), 325);
    // The refused call must not use up a probe or a name: the stock ends at 3 - 2 = 1 and the next
    // probe is still number 2.
    EXPECT_FALSE(mobil->StarteSonde());  // cool-down
    // Clears the cool-down by hand instead of running 325 frames.
    mobil->SetzeStartSperre(0);
    ASSERT_TRUE(mobil->StarteSonde());
    EXPECT_EQ(mobil->GibSonden(), 1);

    const auto sonden = Befehle<CQKmmndAddAreaMbl>();
    ASSERT_EQ(sonden.size(), 2u);
    EXPECT_EQ(std::string(sonden[0]->GibName().CStr()), "Sonde_1_Jaeger");
    EXPECT_EQ(std::string(sonden[1]->GibName().CStr()), "Sonde_2_Jaeger");
    EXPECT_EQ(std::string(sonden[0]->GibTyp().CStr()), "SATELLITKLEIN");
    // 5000 + 3 * 6 = 5018. The second probe leaves on the opposite side, at 5000 - 18 = 4982.
    EXPECT_NEAR(sonden[0]->GibPosition().y, 5018.0, 1e-9);  // orientation + pi/2, 3 radii
    EXPECT_NEAR(sonden[1]->GibPosition().y, 4982.0, 1e-9);
    EXPECT_NEAR(sonden[0]->GibPosition().x, 5000.0, 1e-9);
    EXPECT_EQ(sonden[0]->GibPartei(), mobil->GibPartei());
    EXPECT_EQ(sonden[0]->GibFaellig(), 0u);
}

TEST_F(Raketen, OhneSondenKeinStart) {
    mobil->SetzeSonden(0);
    EXPECT_FALSE(mobil->StarteSonde());
    EXPECT_EQ(Anzahl(), 0);
    // A refusal must not start the cool-down, or the craft would be blocked without having
    // launched anything.
    EXPECT_EQ(mobil->GibStartSperre(), 0);
}

// --- rockets from tubes ---

struct RohrFall {
    const char* name;
    int32_t modus;
    int32_t raketen;
    // Its length is also the expected number of rockets, against which the three command lists are
    // checked.
    std::vector<int32_t> warten;  // per rocket in launch order
    std::vector<int32_t> schub;
    // Rockets left in stock after the launch.
    int32_t rest;
};

class RaketenRohre : public Raketen, public ::testing::WithParamInterface<RohrFall> {};

TEST_P(RaketenRohre, GruppenWarteUndSchubZeiten) {
    const RohrFall& f = GetParam();
    // Enough charge to pay the launch speed of every rocket. Without a power plant the speeds
    // checked below would be 0.
    KraftWerk(mobil, 1.0)->SetzeLadung(1.0e7);
    mobil->SetzeRaketenRohre(2, 2);
    mobil->SetzeRaketen(f.raketen);
    // Read before the launch, because the engine starts are due relative to this frame.
    const uint32_t frame = Frame();
    ASSERT_TRUE(Starte(f.modus));

    const auto neu = Befehle<CQKmmndAddAreaMbl>();
    const auto auftrag = Befehle<CQKmmndAufgabeRakete>();
    const auto start = Befehle<CQKmmndStartTreibWerkMbl>();
    ASSERT_EQ(neu.size(), f.warten.size());
    ASSERT_EQ(auftrag.size(), f.warten.size());
    ASSERT_EQ(start.size(), f.warten.size());
    for (size_t i = 0; i < f.warten.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(auftrag[i]->GibWarteFrames(), f.warten[i]);
        EXPECT_EQ(auftrag[i]->GibSchubFrames(), f.schub[i]);
        // From tubes the order carries the launch mode plus one: mode 0 gives 1 and mode 2 gives
        // 3.
        EXPECT_EQ(auftrag[i]->GibModus(), f.modus + 1);
        EXPECT_EQ(auftrag[i]->GibZielId(), ziel->GibId());
        EXPECT_EQ(auftrag[i]->GibFaellig(), 0u);
        // The name ties a rocket's three commands together. The engine start carries id 0, so the
        // name is what identifies its rocket.
        EXPECT_EQ(auftrag[i]->GibRaketeName(), neu[i]->GibName());
        EXPECT_EQ(start[i]->GibName(), neu[i]->GibName());
        EXPECT_EQ(start[i]->GibZielId(), 0u);
        // The index runs on across the groups: with four rockets the engines are due at frame +
        // 26, 27, 28 and 29.
        EXPECT_EQ(start[i]->GibFaellig(), frame + 26 + static_cast<uint32_t>(i));  // a frame apart
        EXPECT_EQ(std::string(neu[i]->GibTyp().CStr()), "RAKETE");
        EXPECT_EQ(std::string(neu[i]->GibName().CStr()), "Rakete_" + std::to_string(i + 1) + "_Jaeger");
        EXPECT_DOUBLE_EQ(neu[i]->GibWinkel(), neu[i]->GibPosition().GibRichtung());
    }
    // Group 1 tubes point to the negative side, group 2 to the positive.
    EXPECT_LT(WinkelNormPi(neu[0]->GibWinkel()), 0.0);
    // Index 2 is the first rocket of group 2, as group 1 has two tubes. Cases with two rockets
    // have no such entry.
    if (f.warten.size() > 2) {
        EXPECT_GT(WinkelNormPi(neu[2]->GibWinkel()), 0.0);
    }
    // The launch speed grows by 5 % a rocket within a group; the craft is at rest.
    EXPECT_NEAR(neu[0]->GibGeschw(), kU, 1e-9);
    // 2.01 * 1.05 = 2.1105. The growth starts again with group 2, so its first rocket is back at
    // 2.01.
    EXPECT_NEAR(neu[1]->GibGeschw(), kU * 1.05, 1e-9);
    if (f.warten.size() > 2) {
        EXPECT_NEAR(neu[2]->GibGeschw(), kU, 1e-9);
    }
    EXPECT_EQ(mobil->GibStartSperre(), 300);
    EXPECT_EQ(mobil->GibRaketen(), f.rest);
    EXPECT_EQ(mobil->GibRaketenZiele1(), nullptr);
    EXPECT_EQ(mobil->GibRaketenZiele2(), nullptr);
}

// Wait and thrust times start over in each group, hence 375, 280 twice. In the last case group 1
// uses up both rockets, so group 2 stays empty although mode 2 asks for both.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RaketenRohre,
    ::testing::Values(RohrFall{"Modus0_NurGruppe1", 0, 8, {375, 280}, {20, 60}, 6},
                      RohrFall{"Modus2_BeideGruppen", 2, 8, {375, 280, 375, 280}, {20, 60, 20, 60}, 4},
                      RohrFall{"Modus2_ZweiRaketen", 2, 2, {375, 280}, {20, 60}, 0}),
    [](const auto& info) { return FallName(info.param.name); });

TEST_F(Raketen, VierRohreZweiRaketenLeerenDenBestand) {
    // Eight tubes but two rockets: the stock, not the number of tubes, must end the launch.
    mobil->SetzeRaketenRohre(4, 4);
    mobil->SetzeRaketen(2);
    ASSERT_TRUE(Starte(2));
    const auto neu = Befehle<CQKmmndAddAreaMbl>();
    ASSERT_EQ(neu.size(), 2u);
    EXPECT_EQ(mobil->GibRaketen(), 0);
    // Both from group 1, whose tubes turn away to the negative side.
    for (const CQKmmndAddAreaMbl* k : neu) EXPECT_LT(WinkelNormPi(k->GibWinkel()), 0.0);
    const auto auftrag = Befehle<CQKmmndAufgabeRakete>();
    ASSERT_EQ(auftrag.size(), 2u);
    // The second rocket waits 280 frames, just as in a group with two tubes.
    EXPECT_EQ(auftrag[1]->GibWarteFrames(), 280);
}

TEST_F(Raketen, ZielGenauDahinterZaehltZurPositivenSeite) {
    mobil->SetzeRaketenRohre(2, 2);
    mobil->SetzeWinkelDirekt(kPi);
    ziel->SetzePosition(CQPunkt(5500.0, 5000.0));  // bearing 0: h = -pi, taken as +pi
    ASSERT_TRUE(Starte(0));
    const auto neu = Befehle<CQKmmndAddAreaMbl>();
    ASSERT_EQ(neu.size(), 2u);
    // Group 1 turns away from the orientation in steps of pi/6 here: from 180 degrees to 150 for
    // the first tube and 120 for the second.
    EXPECT_NEAR(neu[0]->GibWinkel(), kPi - kPi / 6.0, 1e-12);
    EXPECT_NEAR(neu[1]->GibWinkel(), kPi - kPi / 3.0, 1e-12);
}

// Per rocket the craft, its program and its engine start, each in front of
// the ones before: a pass, walking from the back, runs them in this order.
TEST_F(Raketen, JeRaketeFahrzeugAuftragUndTriebwerkInDieserFolge) {
    mobil->SetzeRaketenRohre(2, 0);
    ASSERT_TRUE(Starte(0));
    std::vector<int32_t> codes;
    // Inserting at the beginning reverses the newest-first queue, so the codes read in the order
    // they were queued.
    for (const CQKmmnd* k : reg->HolKmmnds()->GibBefehle()) codes.insert(codes.begin(), k->GibCode());
    EXPECT_EQ(codes, (std::vector<int32_t>{3000, 3006, 3004, 3000, 3006, 3004}));
    const auto neu = Befehle<CQKmmndAddAreaMbl>();
    EXPECT_EQ(std::string(neu[0]->GibName().CStr()), "Rakete_1_Jaeger");
}

// Without tubes, mode 5 launches nothing. It must leave both the name counter and the cool-down
// alone: the next launch works at once and still gets number 1.
TEST_F(Raketen, RumpfStartOhneProgrammZaehltKeinenNamen) {
    EXPECT_FALSE(Starte(5));
    EXPECT_EQ(Anzahl(), 0);
    ASSERT_TRUE(Starte(0));
    EXPECT_EQ(std::string(Befehle<CQKmmndAddAreaMbl>()[0]->GibName().CStr()), "Rakete_1_Jaeger");
}

TEST_F(Raketen, RumpfPaarFolge) {
    // The pair beside the hull must keep the same grouping as tubes: all three commands of the
    // first rocket, then those of the second.
    ASSERT_TRUE(Starte(2, 40));
    std::vector<int32_t> codes;
    for (const CQKmmnd* k : reg->HolKmmnds()->GibBefehle()) codes.insert(codes.begin(), k->GibCode());
    EXPECT_EQ(codes, (std::vector<int32_t>{3000, 3006, 3004, 3000, 3006, 3004}));
}

TEST_F(Raketen, ZielAufDerAnderenSeiteNimmtGruppe2) {
    mobil->SetzeRaketenRohre(2, 2);
    mobil->SetzeWinkelDirekt(1.0);  // h = 0.5 - 1.0 < 0
    ASSERT_TRUE(Starte(0));
    const auto neu = Befehle<CQKmmndAddAreaMbl>();
    ASSERT_EQ(neu.size(), 2u);
    // The craft's own orientation of 1.0 is subtracted, so the sign tells the side relative to the
    // craft. Group 2 fires to the positive side, away from a target at h = -0.5.
    EXPECT_GT(WinkelNormPi(neu[0]->GibWinkel() - 1.0), 0.0);
}

// A missing power plant does not stop the launch. The rocket leaves with speed 0 and still costs
// one from the stock, 8 - 1 = 7.
TEST_F(Raketen, OhneKraftWerkOhneStartGeschwindigkeit) {
    ASSERT_EQ(mobil->GibKraftWerk(), nullptr);
    mobil->SetzeRaketenRohre(1, 0);
    ASSERT_TRUE(Starte(0));
    const auto neu = Befehle<CQKmmndAddAreaMbl>();
    ASSERT_EQ(neu.size(), 1u);
    EXPECT_DOUBLE_EQ(neu[0]->GibGeschw(), 0.0);
    EXPECT_EQ(mobil->GibRaketen(), 7);
}

TEST_F(Raketen, SchwacherAkkuStartetOhneGeschwindigkeit) {
    CQAreaMblKraftWerk* werk = KraftWerk(mobil, 1.0);
    // Exactly the price, 1500 * 2.01 = 3015. The charge must be greater than that, so the rocket
    // starts at speed 0 and nothing is deducted.
    werk->SetzeLadung(1500.0 * kU);  // not above the price
    mobil->SetzeRaketenRohre(1, 0);
    ASSERT_TRUE(Starte(0));
    EXPECT_DOUBLE_EQ(Befehle<CQKmmndAddAreaMbl>()[0]->GibGeschw(), 0.0);
    EXPECT_DOUBLE_EQ(werk->GibLadung(), 1500.0 * kU);
}

TEST_F(Raketen, StartGeschwindigkeitKostetLadung) {
    CQAreaMblKraftWerk* werk = KraftWerk(mobil, 1.0);
    werk->SetzeLadung(1.0e7);
    mobil->SetzeRaketenRohre(1, 0);
    ASSERT_TRUE(Starte(0));
    // The battery loses the price divided by its efficiency, so an efficiency below 1 takes more
    // than 3015 from it.
    EXPECT_NEAR(werk->GibLadung(), 1.0e7 - 1500.0 * kU / werk->GibAkkuWirkungsGrad(), 1e-6);
}

// --- rockets beside the hull ---

struct RumpfFall {
    const char* name;
    int32_t modus;
    int32_t raketen;
    bool ergebnis;
    // Rockets launched, which is also the amount taken from the stock.
    int32_t gestartet;
    int32_t sperre;
    // Mode expected in the order itself: 0 for a single launch, 2 for the pair program.
    int32_t auftragsModus;
};

class RaketenRumpf : public Raketen, public ::testing::WithParamInterface<RumpfFall> {};

TEST_P(RaketenRumpf, StartNebenDemRumpf) {
    const RumpfFall& f = GetParam();
    // No tubes are set, so the launch takes the path beside the hull.
    mobil->SetzeRaketen(f.raketen);
    const uint32_t frame = Frame();
    EXPECT_EQ(Starte(f.modus, 40), f.ergebnis);
    const auto neu = Befehle<CQKmmndAddAreaMbl>();
    const auto auftrag = Befehle<CQKmmndAufgabeRakete>();
    const auto start = Befehle<CQKmmndStartTreibWerkMbl>();
    ASSERT_EQ(static_cast<int32_t>(neu.size()), f.gestartet);
    ASSERT_EQ(auftrag.size(), neu.size());
    ASSERT_EQ(start.size(), neu.size());
    EXPECT_EQ(mobil->GibRaketen(), f.raketen - f.gestartet);
    EXPECT_EQ(mobil->GibStartSperre(), f.sperre);
    // The vectors are empty after a refusal, so the indexed checks below must not run.
    if (f.gestartet == 0) return;
    // Target at h = +0.5: the first rocket on the orientation - pi/2 side.
    EXPECT_NEAR(neu[0]->GibPosition().y, 5000.0 - 12.0, 1e-9);
    EXPECT_EQ(std::string(neu[0]->GibName().CStr()), "Rakete_1_Jaeger");
    EXPECT_DOUBLE_EQ(neu[0]->GibWinkel(), 0.0);
    EXPECT_EQ(auftrag[0]->GibModus(), f.auftragsModus);
    EXPECT_EQ(start[0]->GibFaellig(), frame + 26);
    // The pair program gives thrust for 75 frames, waits the 40 passed in and steers at right
    // angles to the craft: 1.5 pi for the first rocket, 0.5 pi for the second.
    if (f.auftragsModus == 2) {
        EXPECT_EQ(auftrag[0]->GibSchubFrames(), 75);
        EXPECT_EQ(auftrag[0]->GibWarteFrames(), 40);
        EXPECT_NEAR(auftrag[0]->GibKurs(), 1.5 * kPi, 1e-12);
        // Due at the world's current frame, unlike the orders from tubes, which carry 0.
        EXPECT_EQ(auftrag[0]->GibFaellig(), welt->GibFrameZahl());
    } else {
        EXPECT_EQ(auftrag[0]->GibSchubFrames(), 0);
        EXPECT_EQ(auftrag[0]->GibWarteFrames(), 0);
        EXPECT_DOUBLE_EQ(auftrag[0]->GibKurs(), 0.0);
    }
    if (f.gestartet == 2) {
        // A pair uses one number: the second rocket takes the first one's name with a 2 appended.
        EXPECT_EQ(std::string(neu[1]->GibName().CStr()), "Rakete_1_Jaeger2");
        EXPECT_NEAR(neu[1]->GibPosition().y, 5000.0 + 12.0, 1e-9);
        EXPECT_NEAR(auftrag[1]->GibKurs(), 0.5 * kPi, 1e-12);
        // Both engines start in the same frame, while rockets from tubes start a frame apart.
        EXPECT_EQ(start[1]->GibFaellig(), frame + 26);
    }
}

// The cool-down follows the mode, not the number launched: a single rocket in mode 2 still gives
// 650, not 625. Modes 1 and 3 behave as 0 and 2.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RaketenRumpf,
    ::testing::Values(RumpfFall{"Modus0", 0, 3, true, 1, 625, 0}, RumpfFall{"Modus1_wie0", 1, 3, true, 1, 625, 0},
                      RumpfFall{"Modus2_Paar", 2, 3, true, 2, 650, 2},
                      RumpfFall{"Modus2_EineRakete", 2, 1, true, 1, 650, 2},
                      RumpfFall{"Modus3_wie2", 3, 3, true, 2, 650, 2},
                      RumpfFall{"Modus4_nichts", 4, 3, false, 0, 0, 0}),
    [](const auto& info) { return FallName(info.param.name); });

// --- refusals and names ---

TEST_F(Raketen, LetzteRaketenMeldungNurBeiBestandNull) {
    mobil->SetzeAreaMobil(true);
    mobil->SetzeRaketen(0);
    // Lines are counted from here, so messages already in the list do not matter.
    const int32_t zeilen = welt->HolInfo()->GibAnzahl();
    EXPECT_FALSE(Starte(0));
    ASSERT_EQ(welt->HolInfo()->GibAnzahl(), zeilen + 1);
    EXPECT_EQ(*welt->HolInfo()->GibZeile(0), CQString("Die letzen Raketen sind raus!"));
    ASSERT_EQ(krach->namen.size(), 1u);
    EXPECT_EQ(krach->namen[0], "Warnung");

    mobil->SetzeRaketen(2);
    mobil->SetzeStartSperre(10);
    // Now there is stock but the cool-down runs. The refusal adds no message, yet the warning
    // sounds again, which brings the collected sounds to two.
    EXPECT_FALSE(Starte(0));
    EXPECT_EQ(welt->HolInfo()->GibAnzahl(), zeilen + 1);
    EXPECT_EQ(krach->namen.size(), 2u);
    EXPECT_EQ(Anzahl(), 0);
}

TEST_F(Raketen, OhneZielKeinStartUndKeinKrach) {
    mobil->SetzeAreaMobil(true);
    const int32_t zeilen = welt->HolInfo()->GibAnzahl();
    // No craft is expected to have this id. The refusal gives a message but no sound, and costs
    // neither a rocket nor a cool-down.
    EXPECT_FALSE(mobil->StarteRaketen(999999, 0, 0));
    ASSERT_EQ(welt->HolInfo()->GibAnzahl(), zeilen + 1);
    EXPECT_EQ(*welt->HolInfo()->GibZeile(0), CQString("Kein Feind .. kein Raketenstart!"));
    EXPECT_TRUE(krach->namen.empty());
    EXPECT_EQ(mobil->GibRaketen(), 8);
    EXPECT_EQ(mobil->GibStartSperre(), 0);
}

TEST_F(Raketen, NamenZaehlenUeberBelegteNamenHinweg) {
    // An existing craft already holds the first name, so the counter must move on to 2.
    Craft(100.0, 100.0)->SetzeName(CQString("Rakete_1_Jaeger"));
    ASSERT_TRUE(Starte(0));
    EXPECT_EQ(std::string(Befehle<CQKmmndAddAreaMbl>()[0]->GibName().CStr()), "Rakete_2_Jaeger");
    // With the counter back at its start, the name is still taken, so the search must again end at
    // 2. The queued Rakete_2_Jaeger never became a craft, so its name is free.
    CQAreaMbl::RuecksetzeStartZaehler();
    mobil->SetzeStartSperre(0);
    // Emptied so that index 0 below is the new rocket and not the one from the first launch.
    reg->HolKmmnds()->Leere();
    ASSERT_TRUE(Starte(0));
    EXPECT_EQ(std::string(Befehle<CQKmmndAddAreaMbl>()[0]->GibName().CStr()), "Rakete_2_Jaeger");
}

TEST_F(Raketen, NeueBefehleStehenVorn) {
    // An older command with target id 1, which tells it apart from the new engine start with id 0.
    reg->HolKmmnds()->AddStartTreibWerk(0, 1, CQString());
    mobil->SetzeRaketenRohre(1, 0);
    ASSERT_TRUE(Starte(0));
    // The older command plus three for the one rocket: craft, order and engine start.
    ASSERT_EQ(Anzahl(), 4);
    EXPECT_NE(dynamic_cast<const CQKmmndStartTreibWerkMbl*>(reg->HolKmmnds()->GibBefehle().front()), nullptr);
    EXPECT_EQ(reg->HolKmmnds()->GibBefehle().back()->GibFaellig(), 0u);  // the older one
    EXPECT_EQ(static_cast<const CQKmmndStartTreibWerkMbl*>(reg->HolKmmnds()->GibBefehle().back())->GibZielId(), 1u);
}

TEST_F(Raketen, RaketeVornNimmtDenFeindImKegel) {
    ziel->SetzePartei(2);
    // Turned to the target's bearing, so the target lies straight ahead.
    mobil->SetzeWinkelDirekt(0.5);
    Melde(mobil, ziel);
    area->SetzFrieden(true);  // nobody hostile, no fall-back id
    EXPECT_FALSE(mobil->StarteRaketeVorn());
    EXPECT_EQ(Anzahl(), 0);
    // The same scene without peace now launches at once, so the refusal before set no cool-down.
    area->SetzFrieden(false);
    ASSERT_TRUE(mobil->StarteRaketeVorn());
    ASSERT_EQ(Befehle<CQKmmndAufgabeRakete>().size(), 1u);
    EXPECT_EQ(Befehle<CQKmmndAufgabeRakete>()[0]->GibZielId(), ziel->GibId());
}

// --- orders ---

TEST_F(Raketen, ReiseBefehleNurMitGeschwindigkeit) {
    // The fourth argument is the speed; at 0 no command is queued.
    EXPECT_FALSE(mobil->BefehlGehZumZiel(7, CQString("A:B"), 1.0, 0.0, 3.0, 4));
    EXPECT_FALSE(mobil->BefehlGehZumHandler(7, CQString("A"), 1.0, 0.0, 3.0, CQString("B"), 4));
    EXPECT_EQ(Anzahl(), 0);
    // With speed 2.0 the command is queued, yet the call returns false as before. The queue, not
    // the return value, shows whether the order was taken.
    EXPECT_FALSE(mobil->BefehlGehZumZiel(7, CQString("A:B"), 1.0, 2.0, 3.0, 4));
    EXPECT_FALSE(mobil->BefehlGehZumHandler(8, CQString("A"), 1.0, 2.0, 3.0, CQString("B"), 4));
    mobil->BefehlHandelMit(9, 5, CQString("Haendler"), 6);
    const auto ziele = Befehle<CQKmmndAufgabeGehZumZiel>();
    const auto handler = Befehle<CQKmmndAufgabeGehZumHandler>();
    const auto handel = Befehle<CQKmmndAufgabeHandelMit>();
    ASSERT_EQ(ziele.size(), 1u);
    ASSERT_EQ(handler.size(), 1u);
    ASSERT_EQ(handel.size(), 1u);
    // The order is addressed to the craft that gave it, by its own id.
    EXPECT_EQ(ziele[0]->GibZielId(), mobil->GibId());
    EXPECT_EQ(ziele[0]->GibFaellig(), 7u);
    EXPECT_EQ(std::string(ziele[0]->GibZiele().CStr()), "A:B");
    EXPECT_DOUBLE_EQ(ziele[0]->GibWerte().dB, 2.0);
    EXPECT_EQ(ziele[0]->GibWerte().lN, 4);
    EXPECT_EQ(std::string(handler[0]->GibZweiter().CStr()), "B");
    EXPECT_EQ(handler[0]->GibFaellig(), 8u);
    EXPECT_EQ(handel[0]->GibHandel(), 5);
    EXPECT_EQ(handel[0]->GibWarten(), 6);
    EXPECT_EQ(std::string(handel[0]->GibPartner().CStr()), "Haendler");
}

}  // namespace
