/*
 * Launches projectiles, splinters and buoys through the registry and checks their speed, hit
 * effect, registration and whether they are let in at all. Admission depends on two quantities
 * that the tests prepare first, the number already granted in the frame and the length of the
 * projectile list. Random percentages are replaced by a list given to SetzTestProzente and used up
 * in order, so a test's values must match the sequence of draws in the code under test. The last
 * test counts allocations while particles are born and removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaKug.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZaehlNeu.h"

namespace {

// Fixture with a windowless world. The order in SetUp matters: reg belongs to the area, so it can
// only be fetched once the world is built, and again after each rebuild.
class KugelStart : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2000, 1500));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
    }
    // n admissions granted in this frame, then the given percentages.
    void Zugelassen(uint32_t n, std::vector<double> danach) {
        // 99.5 lies above the bars of 77, 87 and 97 that the frame count sets, so the preparing
        // admissions get through.
        reg->SetzTestProzente(std::vector<double>(n, 99.5));
        // An ASSERT ends only this helper; the calling test carries on with the failure recorded.
        for (uint32_t i = 0; i < n; ++i) ASSERT_TRUE(reg->LasseTeilchenZu());
        ASSERT_EQ(reg->GibKuglKlammerZahl(), n);
        reg->SetzTestProzente(std::move(danach));
    }
    // n projectiles in the list that belong to no area.
    void FuelleKugelListe(int32_t n) {
        // Default-built projectiles are enough, because the admission tests need the length of the
        // list and not its contents.
        for (int32_t i = 0; i < n; ++i) reg->TrageKugEin(new CQAreaKug(), false);
    }
    // Launches with speed 1, factor 1 and no further speed parts, so that the kind alone decides
    // the outcome.
    CQAreaKug* Kugel(int32_t art, const CQPunkt& ort = CQPunkt(100, 100)) {
        return reg->ErzeugeKugel(ort, 0.0, 1.0, 1.0, 50, art, 0, 0.0, 0.0, 0.0, 0.0);
    }

    CQTamerixAreaObj* reg = nullptr;
};

}  // namespace

// Without relativity: with it, the launch cuts the speed to the limit.
TEST_F(KugelStart, JedeKomponenteEinzelnBegrenzt) {
    OhneRelativitaet(*area);
    const double grenze = area->GibMaxVg();
    // The first part puts twice the limit on x and the second twice the limit on y. Both
    // components are cut separately, so the total may exceed the limit: sqrt(2) times grenze at
    // kPi / 4. The third part of -1 leaves no trace in the result.
    CQAreaKug* kug = reg->ErzeugeKugel(CQPunkt(100, 100), 0.0, 2 * grenze, 1.0, 50, 101, 0,
                                       kPi / 2, 2 * grenze, 0.0, -1.0);
    ASSERT_NE(kug, nullptr);
    EXPECT_NEAR(kug->GibRichtung(), kPi / 4, 1e-12);
    EXPECT_NEAR(kug->GibGeschwindigkeit(), std::sqrt(2.0) * grenze, 1e-9);
    EXPECT_EQ(reg->FindeKug(kug->GibId()), kug);
    EXPECT_EQ(kug->GibUrsprungId(), 0u);
}

TEST_F(KugelStart, DreiTeileAddiert) {
    // The parts add as vectors: 3 along x less 1 in the opposite direction is 2, and 2 along y
    // gives hypot(2, 2), about 2.83.
    CQAreaKug* kug = reg->ErzeugeKugel(CQPunkt(100, 100), 0.0, 3.0, 1.0, 50, 101, 77, kPi, 1.0,
                                       kPi / 2, 2.0);
    ASSERT_NE(kug, nullptr);
    EXPECT_NEAR(kug->GibGeschwindigkeit(), std::hypot(2.0, 2.0), 1e-12);
    EXPECT_EQ(kug->GibUrsprungId(), 77u);
}

// The "Roter Drachen" (101) starts with hit effect 5.
TEST_F(KugelStart, FaktorUnterEinsSkaliertZustandUndZweimalDieWirkung) {
    CQAreaKug* kug = reg->ErzeugeKugel(CQPunkt(100, 100), 0.0, 1.0, 0.5, 50, 101, 0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_NE(kug, nullptr);
    // Below 1 the factor enters twice: 5 times 0.5 times 0.5 is 1.25, while the state takes it
    // once.
    EXPECT_DOUBLE_EQ(kug->GibTrefferEffekt(), 1.25);
    EXPECT_DOUBLE_EQ(kug->GibZustand(), 0.5);
}

// --- admission ---

struct ZulassungsFall {
    const char* name;
    uint32_t zahlVorher;   // admissions already granted in the frame
    int32_t kugeln;        // projectile-list length
    double prozent;
    bool zugelassen;
    uint32_t zahlDanach;
};

class Zulassung : public KugelStart, public ::testing::WithParamInterface<ZulassungsFall> {};

// The list is filled first, so the preparing admissions already face its full length. That works
// because rows with an overlong list ask for no earlier admissions.
TEST_P(Zulassung, NachFrameZahlUndListenLaenge) {
    const ZulassungsFall& f = GetParam();
    FuelleKugelListe(f.kugeln);
    Zugelassen(f.zahlVorher, {f.prozent});
    EXPECT_EQ(reg->LasseTeilchenZu(), f.zugelassen);
    // The two refusals count differently. One caused by the frame count leaves the number as it
    // was (120 stays 120), while one caused by the list length has already raised it (0 becomes
    // 1).
    EXPECT_EQ(reg->GibKuglKlammerZahl(), f.zahlDanach);
}

// The rows sit on both sides of each bar, and a percentage equal to the bar passes. From the 121st
// admission 77 is needed, from the 161st 87, from the 241st 97. A list longer than 2400 needs 25,
// longer than 3200 50, longer than 3600 75, and beyond 4800 even 100 is refused. The number in a
// "Zahl" name includes the asking particle, so Zahl121 starts from 120.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, Zulassung,
    ::testing::Values(ZulassungsFall{"Zahl121_p80", 120, 0, 80.0, true, 121},
                      ZulassungsFall{"Zahl121_p76", 120, 0, 76.0, false, 120},
                      ZulassungsFall{"Zahl121_p77", 120, 0, 77.0, true, 121},
                      ZulassungsFall{"Zahl120_p0", 119, 0, 0.0, true, 120},
                      ZulassungsFall{"Zahl160_p76", 159, 0, 76.9, false, 159},
                      ZulassungsFall{"Zahl161_p86", 160, 0, 86.9, false, 160},
                      ZulassungsFall{"Zahl161_p87", 160, 0, 87.0, true, 161},
                      ZulassungsFall{"Zahl241_p96", 240, 0, 96.9, false, 240},
                      ZulassungsFall{"Zahl241_p97", 240, 0, 97.0, true, 241},
                      ZulassungsFall{"Liste2400_p0", 0, 2400, 0.0, true, 1},
                      ZulassungsFall{"Liste2400_Zahl120_p0", 119, 2400, 0.0, true, 120},
                      ZulassungsFall{"Liste2401_p24", 0, 2401, 24.9, false, 1},
                      ZulassungsFall{"Liste2401_p25", 0, 2401, 25.0, true, 1},
                      ZulassungsFall{"Liste3201_p49", 0, 3201, 49.9, false, 1},
                      ZulassungsFall{"Liste3201_p50", 0, 3201, 50.0, true, 1},
                      ZulassungsFall{"Liste3601_p74", 0, 3601, 74.9, false, 1},
                      ZulassungsFall{"Liste4800_p75", 0, 4800, 75.0, true, 1},
                      ZulassungsFall{"Liste4801_p100", 0, 4801, 100.0, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KugelStart, JedesBildBeginntDieZaehlungNeu) {
    BaueFensterloseWelt(CQPunkt(2000, 1500), true);
    // The world has just been built again, so the registry must be taken from the new area.
    reg = area->HolAreaObj();
    // The movement phase runs in still frames too.
    for (const bool ruhig : {true, false}) {
        // Raised to 5 again in both passes, so the 0 after the step shows a reset by that very
        // frame.
        Zugelassen(5, {});
        EXPECT_EQ(reg->GibKuglKlammerZahl(), 5u);
        area->FrameSchritt(ruhig);
        EXPECT_EQ(reg->GibKuglKlammerZahl(), 0u);
    }
}

// Only kind 0 and the particle kinds 10000 ... 10008 ask for admission. A
// kind without a table row is gone at launch and deleted by the launcher.
struct ArtFall {
    int32_t art;
    bool braucht;
    bool lebt;
};

class KugelArt : public KugelStart, public ::testing::WithParamInterface<ArtFall> {};

TEST_P(KugelArt, NurTeilchenBrauchenZulassung) {
    // After 120 admissions the next particle needs 77, so the 10 turns away each kind that has to
    // ask. Kind 101 gets through because it does not ask.
    Zugelassen(120, {10.0});
    CQAreaKug* kug = Kugel(GetParam().art);
    EXPECT_EQ(kug != nullptr, GetParam().lebt);
    // A launch that fails must leave nothing behind in the list.
    EXPECT_EQ(reg->GibKugListe().size(), GetParam().lebt ? 1u : 0u);
    EXPECT_EQ(reg->GibKuglKlammerZahl(), 120u);
}

INSTANTIATE_TEST_SUITE_P(Arten, KugelArt,
                         ::testing::Values(ArtFall{0, true, false}, ArtFall{5, false, false},
                                           ArtFall{101, false, true}, ArtFall{9999, false, false},
                                           ArtFall{10000, true, false}, ArtFall{10008, true, false},
                                           ArtFall{10009, false, false}),
                         [](const auto& info) { return std::to_string(info.param.art); });

TEST_F(KugelStart, ZugelassenesTeilchenZaehlt) {
    // With an unused frame count and an empty list the particle is let in whatever the percentage.
    Zugelassen(0, {50.0});
    CQAreaKug* kug = Kugel(10003);
    ASSERT_NE(kug, nullptr);
    EXPECT_EQ(reg->GibKuglKlammerZahl(), 1u);
    EXPECT_EQ(reg->FindeKug(kug->GibId()), nullptr);  // particles stay out of the map
    EXPECT_EQ(reg->GibKugListe().back(), kug);
}

// --- hit effect ---

struct WirkungsFall {
    const char* name;
    double faktor;
    double wirkung;
    double zustand;
};

class KugelWirkung : public KugelStart, public ::testing::WithParamInterface<WirkungsFall> {};

TEST_P(KugelWirkung, FaktorSkaliert) {
    const WirkungsFall& f = GetParam();
    CQAreaKug* kug = reg->ErzeugeKugel(CQPunkt(100, 100), 0.0, 1.0, f.faktor, 50, 101, 0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_NE(kug, nullptr);
    EXPECT_DOUBLE_EQ(kug->GibTrefferEffekt(), f.wirkung);
    EXPECT_DOUBLE_EQ(kug->GibZustand(), f.zustand);
}

// Up to 1 the effect is 5 times the factor squared and the state equals the factor: 0.25 gives 5
// times 0.0625, which is 0.3125. Above 1 the factor counts once and the state stays at 1, so 2
// gives 10.
INSTANTIATE_TEST_SUITE_P(Faktoren, KugelWirkung,
                         ::testing::Values(WirkungsFall{"Eins", 1.0, 5.0, 1.0},
                                           WirkungsFall{"Doppelt", 2.0, 10.0, 1.0},
                                           WirkungsFall{"Viertel", 0.25, 0.3125, 0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hit effect scaled to 0 draws a random one for the kind instead.
TEST_F(KugelStart, FaktorNullZiehtZufaelligeWirkung) {
    CQAreaKug* kug = reg->ErzeugeKugel(CQPunkt(100, 100), 0.0, 1.0, 0.0, 50, 101, 0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_NE(kug, nullptr);
    // Scaling alone would leave 5 times 0; the lower bound shows that the draw took its place.
    EXPECT_GE(kug->GibTrefferEffekt(), 0.1);
    EXPECT_LE(kug->GibTrefferEffekt(), 1.0);
}

// --- splinters ---

// 10009 asks for admission, draws no extra speed and, without a table row,
// is gone at launch.
TEST_F(KugelStart, Splitter10009BrauchtZulassungOhneZusatzSchub) {
    // 120 admissions are spent, so the 10 refuses the first splinter and the count stays at 120.
    Zugelassen(120, {10.0});
    EXPECT_EQ(reg->ErzeugeSplitter(CQPunkt(100, 100), 2.0, 50, 10009, 0, 1.0, 3.0), nullptr);
    // Admission, then the particle's lifetime share.
    reg->SetzTestProzente({99.0, 42.0, 7.0});
    EXPECT_EQ(reg->ErzeugeSplitter(CQPunkt(100, 100), 2.0, 50, 10009, 8, 1.0, 3.0), nullptr);
    // The 99 passed the bar of 77, so the admission is counted even though no splinter survives
    // its launch.
    EXPECT_EQ(reg->GibKuglKlammerZahl(), 121u);
    EXPECT_TRUE(reg->GibKugListe().empty());
    // Exactly two values were used up. A draw for extra speed would have taken the 7 as well.
    EXPECT_DOUBLE_EQ(reg->NaechsterProzent(), 7.0);
}

TEST_F(KugelStart, SplitterBegrenztJedeKomponente) {
    const double grenze = area->GibMaxVg();
    // Kind 101 gets no extra speed, so the result is the passed speed alone, twice the limit along
    // y, cut to grenze.
    CQAreaKug* kug = reg->ErzeugeSplitter(CQPunkt(100, 100), 0.0, 50, 101, 0, kPi / 2, 2.0 * grenze);
    ASSERT_NE(kug, nullptr);
    EXPECT_NEAR(kug->GibRichtung(), kPi / 2, 1e-12);
    EXPECT_NEAR(kug->GibGeschwindigkeit(), grenze, 1e-9);
}

// basis and spanne are fractions of the area's speed limit: the fixed part of the extra speed and
// the part scaled by the draw.
struct SplitterFall {
    int32_t art;
    double basis;
    double spanne;
};

class Splitter : public KugelStart, public ::testing::WithParamInterface<SplitterFall> {};

// From rest the extra speed alone: base·L + p/100·span·L towards the extra
// direction.
TEST_P(Splitter, ZusatzSchubNachArt) {
    const SplitterFall& f = GetParam();
    const double grenze = area->GibMaxVg();
    // The speed uses the second value, 40, hence the 0.4 below. For kind 10001 that makes 0.21875
    // + 0.4 times 0.21875, or 0.30625 of the limit.
    reg->SetzTestProzente({99.0, 40.0});
    CQAreaKug* kug = reg->ErzeugeSplitter(CQPunkt(100, 100), 0.5, 50, f.art, 0, 0.0, 0.0);
    ASSERT_NE(kug, nullptr);
    EXPECT_NEAR(kug->GibGeschwindigkeit(), f.basis * grenze + 0.4 * f.spanne * grenze, 1e-9);
    EXPECT_NEAR(kug->GibRichtung(), 0.5, 1e-12);
}

// In no row do base and span together reach the limit; 10000 and 10007 come closest with 0.99999.
INSTANTIATE_TEST_SUITE_P(Tabelle, Splitter,
                         ::testing::Values(SplitterFall{10000, 0.4375, 0.56249},
                                           SplitterFall{10001, 0.21875, 0.21875},
                                           SplitterFall{10002, 0.21875, 0.21875},
                                           SplitterFall{10003, 0.328125, 0.318125},
                                           SplitterFall{10004, 0.109275, 0.21875},
                                           SplitterFall{10005, 0.109275, 0.318125},
                                           SplitterFall{10006, 0.109275, 0.318125},
                                           SplitterFall{10007, 0.56249, 0.4375},
                                           SplitterFall{10008, 0.328125, 0.21875}),
                         [](const auto& info) { return std::to_string(info.param.art); });

// --- buoys ---

TEST_F(KugelStart, BojeMitStandardDauer) {
    CQAreaBoj* boj = reg->AddBoje(CQPunkt(300, 200), 100001, 0);
    ASSERT_NE(boj, nullptr);
    EXPECT_EQ(boj->GibDauer(), 600);
    // Unlike a particle, a buoy can be found by its id as well as in its list.
    EXPECT_EQ(reg->FindeBoj(boj->GibId()), boj);
    EXPECT_EQ(reg->GibBojListe().size(), 1u);
}

// --- births without the heap ---

// A particle's birth and removal: once one has gone, the next takes its
// object, its behaviour object, its gravitation part and its list node
// from it, so a steady stream of exhaust allocates nothing. (The kind
// 10005 also allocates its name, which is longer than a string holds in
// itself.)
TEST_F(KugelStart, TeilchenNachDemErstenOhneNew) {
    auto lebe = [&](int32_t art) {
        // The constructor enters the particle in the registry's list, which the next lines
        // confirm, and EntferneKugObjekt disposes of it. Nothing may be deleted here.
        auto* kug = new CQAreaKug(area.get(), art, CQPunkt(300, 200), 0.5, 1.0, 10);
        ASSERT_TRUE(kug->IstPartikel());
        ASSERT_EQ(reg->GibKugListe().back(), kug);
        EXPECT_TRUE(reg->EntferneKugObjekt(kug));
    };
    // Has to run before the counter exists: this first life may allocate, and it leaves behind the
    // pieces that the later ones reuse.
    lebe(10003);
    ZaehlNeu zaehler;
    // The kinds change from one birth to the next, so the reuse has to work across kinds.
    for (int32_t art : {10000, 10001, 10002, 10003, 10004, 10006, 10007, 10000, 10003, 10007})
        lebe(art);
    EXPECT_EQ(zaehler.Anzahl(), 0);
    EXPECT_TRUE(reg->GibKugListe().empty());
}
