// Steering and system actions of a craft: key turns, orientation and course,
// condition seen from outside, throttle and engine start, accidents, the
// pause between shots, heat, load peaks, matter of space and unloading.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "physics/CQKoppelung.h"
#include "tests/common/FallName.h"
#include "tests/craft/MblTyp.h"
#include "tests/craft/SteuerFeld.h"

namespace {

// Motion, course and the starting orientation of 0.5 all differ, so a target taken from the wrong
// one gives a different angle.
constexpr double kRichtung = 1.0;  // direction of motion
constexpr double kKurs = 2.0;

using Steuerung = SteuerFeld;

// The orientation family: target relative to the motion or to the course.
struct RichteFall {
    const char* name;
    // A pointer to member lets one test body run every operation of the family; they all take no
    // argument and return an angle.
    double (CQAreaMbl::*op)();
    bool vomKurs;      // target from the course, else from the motion
    double versatz;    // added to the motion or course
    // Of the cases below, RichteAufBewegung alone returns the orientation; the others return the
    // course even though they turn the hull.
    bool gibtKurs;     // returns the course, else the orientation
};

class Richte : public SteuerFeld, public ::testing::WithParamInterface<RichteFall> {
protected:
    // Builds the state both tests start from: motion 1.0, course 2.0, orientation 0.5 and the
    // brake on, so that each operation has something to change and something to clear.
    ProbeMbl* Bereit() {
        ProbeMbl* m = Craft(500.0, 500.0);
        m->SetzeStartGeschwindigkeit(1.0);
        m->SetzeRichtung(kRichtung);
        // With this switch off the course does not follow a turn of the hull, which is why the
        // tests can expect it to stay at exactly 2.0.
        m->SetzeKursMitAusrichtung(false);
        m->SetzeKurs(kKurs);
        // This has to come after SetzeKurs, which can write the orientation too and would
        // overwrite the 0.5.
        m->SetzeWinkelDirekt(0.5);
        m->SetzeKursHalten(true);
        return m;
    }
};

TEST_P(Richte, RichtetAusUndLoeschtKursHalten) {
    const RichteFall& f = GetParam();
    ProbeMbl* m = Bereit();
    const double ergebnis = (m->*f.op)();
    const double ziel = WinkelNorm((f.vomKurs ? kKurs : kRichtung) + f.versatz);
    EXPECT_NEAR(m->GibWinkel(), ziel, 1e-12);
    EXPECT_EQ(m->GibKurs(), kKurs);
    EXPECT_EQ(ergebnis, f.gibtKurs ? kKurs : m->GibWinkel());
    EXPECT_FALSE(m->IstKursHalten());
}

TEST_P(Richte, GelandetBleibtAberKursHaltenGeloescht) {
    const RichteFall& f = GetParam();
    ProbeMbl* m = Bereit();
    // No body is made to land on: the id alone marks the craft as landed. That blocks the turn,
    // but the brake is still cleared.
    m->SetzGelandetAuf(77);
    const double ergebnis = (m->*f.op)();
    EXPECT_EQ(m->GibWinkel(), 0.5);
    EXPECT_EQ(ergebnis, f.gibtKurs ? kKurs : 0.5);
    EXPECT_FALSE(m->IstKursHalten());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Richte,
    ::testing::Values(RichteFall{"AufBewegung", &CQAreaMbl::RichteAufBewegung, false, 0.0, false},
                      RichteFall{"GegenBewegung", &CQAreaMbl::RichteGegenBewegung, false, kPi, true},
                      RichteFall{"QuerMinus", &CQAreaMbl::RichteQuerMinus, false, -kPi / 2.0, true},
                      RichteFall{"QuerPlus", &CQAreaMbl::RichteQuerPlus, false, kPi / 2.0, true},
                      RichteFall{"SchraegMinus", &CQAreaMbl::RichteSchraegMinus, false, -kPi / 4.0, true},
                      RichteFall{"SchraegPlus", &CQAreaMbl::RichteSchraegPlus, false, kPi / 4.0, true},
                      RichteFall{"KursMinus", &CQAreaMbl::DreheKursMinus, true, -kPi / 4.0, true},
                      RichteFall{"KursPlus", &CQAreaMbl::DreheKursPlus, true, kPi / 4.0, true}),
    [](const auto& info) { return std::string(info.param.name); });

class KursMitAusrichtung : public SteuerFeld, public ::testing::WithParamInterface<bool> {};

// The hull turns to course + pi/4 = 2.7854 either way. The switch decides whether the course is
// carried along to the same angle or stays at 2.0, and the return value is the course after that.
TEST_P(KursMitAusrichtung, DreheKursPlus) {
    const bool mit = GetParam();
    ProbeMbl* m = Craft(500.0, 500.0);
    m->SetzeKursMitAusrichtung(mit);
    m->SetzeKurs(kKurs);
    EXPECT_EQ(m->DreheKursPlus(), mit ? kKurs + kPi / 4.0 : kKurs);
    EXPECT_NEAR(m->GibWinkel(), kKurs + kPi / 4.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Schalter, KursMitAusrichtung, ::testing::Bool(),
                         [](const auto& info) { return FallName("Mit", info.param); });

TEST_F(Steuerung, SetzeKursBehaeltDenWinkelUndNormiertDieAusrichtung) {
    ProbeMbl* m = Craft(500.0, 500.0);
    m->SetzeKurs(7.0);
    // The course keeps the raw 7.0, beyond a full turn, while the orientation written with it is
    // brought into range: 7.0 - 6.2832 = 0.7168. Code that compares the two has to normalise the
    // course first.
    EXPECT_EQ(m->GibKurs(), 7.0);
    EXPECT_NEAR(m->GibWinkel(), 7.0 - kZweiPi, 1e-12);
}

// Key turns: the step of the area (1.0) x turn rate x factor, priced in energy.
class TastenDrehen : public SteuerFeld {
protected:
    // With a turn rate of 0.1 and an area step of 1.0, a factor of 2.0 asks for a turn of 0.2. The
    // brake is set so that a test can show that key turns do not clear it, unlike the Richte
    // operations.
    void SetUp() override {
        SteuerFeld::SetUp();
        m = Craft(500.0, 500.0);
        m->SetzeDrehDxDirekt(0.1);
        m->SetzeSchrittZahl(0);  // puffs on every step count
        m->SetzeKursHalten(true);
    }
    ProbeMbl* m = nullptr;
};

// A key turn has to be paid for. Without a plant there is no energy, so the call returns 0.0, the
// hull stays and no puff is made.
TEST_F(TastenDrehen, OhneKraftWerkKeinDrehenUndKeineTeilchen) {
    EXPECT_EQ(m->DreheAusrichtungPlus(2.0), 0.0);
    EXPECT_EQ(m->GibWinkel(), 0.0);
    EXPECT_EQ(Teilchen(), 0u);
    EXPECT_TRUE(m->IstKursHalten());  // a key turn leaves a brake on
}

TEST_F(TastenDrehen, MitEnergieDrehtUndPufft) {
    CQAreaMblKraftWerk* werk = KraftWerk(m, 1.0);
    werk->SetzeEnergieVerfuegbar(1000.0);
    // The return value is the signed turn, 1.0 x 0.1 x 2.0 = 0.2 to the minus side, while the
    // stored orientation wraps from 0 to 2 pi - 0.2 = 6.0832.
    EXPECT_NEAR(m->DreheAusrichtungMinus(2.0), -0.2, 1e-12);
    EXPECT_NEAR(m->GibWinkel(), kZweiPi - 0.2, 1e-12);
    EXPECT_EQ(Teilchen(), 2u);
    EXPECT_GT(werk->GibNachfrage(), 0.0);
}

TEST_F(TastenDrehen, GelandetNichts) {
    // The plant has energy to spare, so being landed is what stops the turn here, not a lack of
    // power.
    KraftWerk(m, 1.0)->SetzeEnergieVerfuegbar(1000.0);
    m->SetzGelandetAuf(77);
    EXPECT_EQ(m->DreheAusrichtungPlus(2.0), 0.0);
    EXPECT_EQ(m->GibWinkel(), 0.0);
    EXPECT_EQ(Teilchen(), 0u);
}

TEST_F(TastenDrehen, GezogenesMblNimmtDasKraftWerkDesTraegersUndHaeltSich) {
    ProbeMbl* traeger = Craft(520.0, 500.0);
    KraftWerk(traeger, 1.0)->SetzeEnergieVerfuegbar(1000.0);
    traeger->Kopple(m, true, false, false, false, false, 1.0);
    ASSERT_TRUE(m->IstGetragen());
    // The towed craft has no plant of its own and reports its carrier's, so the turn below is
    // powered by the carrier: 0.1 x 0.5 = 0.05.
    EXPECT_EQ(m->GibKraftWerk(), traeger->GibKraftWerk());
    m->DreheAusrichtungPlus(0.5);
    EXPECT_NEAR(m->GibWinkel(), 0.05, 1e-12);
    EXPECT_EQ(m->GibZeit1(), 100);
}

TEST_F(TastenDrehen, TraegerDrehtGezogeneMblMit) {
    KraftWerk(m, 1.0)->SetzeEnergieVerfuegbar(1000.0);
    ProbeMbl* gezogen = Craft(520.0, 500.0);
    gezogen->SetzeKurs(1.0);
    m->Kopple(gezogen, true, false, false, false, false, 1.0);
    m->DreheAusrichtungPlus(2.0);
    // The towed craft's course and orientation both move by the carrier's turn, 1.0 + 0.2. Its
    // orientation starts at 1.0 because SetzeKurs wrote it along with the course.
    EXPECT_NEAR(gezogen->GibKurs(), 1.2, 1e-12);
    EXPECT_NEAR(gezogen->GibWinkel(), 1.2, 1e-12);
}

TEST_F(Steuerung, TraegerZeigtDenMittelwertSeinerGezogenen) {
    ProbeMbl* traeger = Craft(500.0, 500.0);
    ProbeMbl* a = Craft(520.0, 500.0);
    ProbeMbl* b = Craft(480.0, 500.0);
    // A condition set with a negative value reads back as its magnitude, as the last check of this
    // test shows with 0.6.
    a->SetzeZustand(-0.6);
    b->SetzeZustand(-0.8);
    traeger->Kopple(a, true, false, false, false, false, 1.0);
    EXPECT_NEAR(traeger->GibZustand(), (0.6 + 1.0) * 0.5, 1e-12);
    traeger->Kopple(b, true, false, false, false, false, 1.0);
    // The mean of the towed craft, (0.6 + 0.8) / 2 = 0.7, is averaged once more with 1.0, which
    // gives 0.85. With the first craft alone it was (0.6 + 1.0) / 2 = 0.8.
    EXPECT_NEAR(traeger->GibZustand(), 0.85, 1e-12);
    EXPECT_EQ(a->GibZustand(), 0.6);
}

// Throttle in per mille from a throttle of 0.8 or 0.3.
struct SchubFall {
    const char* name;
    uint32_t promille;
    double gasVorher;
    double gas;
    double ziel;
};

class Schub : public SteuerFeld, public ::testing::WithParamInterface<SchubFall> {};

// A per mille value sets the throttle target, 500 giving 0.5. A throttle above the target drops to
// it at once (0.8 to 0.5), while one below stays (0.3) and is left to rise later. The value 1003
// changes neither throttle nor target.
TEST_P(Schub, SetzeSchub) {
    const SchubFall& f = GetParam();
    CQAreaMblTreibWerk* werk = nullptr;
    ProbeMbl* m = MitTreibWerk(werk);
    werk->SetzeGasZiel(0.9);
    werk->SetzeGas(f.gasVorher);
    m->SetzeSchub(f.promille);
    EXPECT_DOUBLE_EQ(werk->GibGas(), f.gas);
    EXPECT_DOUBLE_EQ(werk->GibGasZiel(), f.ziel);
    if (f.promille != 1003) {
        EXPECT_DOUBLE_EQ(werk->GibFlussZiel(), f.ziel * werk->GibMaxFluss());
        EXPECT_EQ(werk->GibStatusHalt(), 200);
        EXPECT_EQ(werk->GibStartZahl(), 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schub,
                         ::testing::Values(SchubFall{"Unveraendert", 1003, 0.8, 0.8, 0.9},
                                           SchubFall{"SenktZuHohes", 500, 0.8, 0.5, 0.5},
                                           SchubFall{"LaesstNiedriges", 500, 0.3, 0.3, 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero throttle does not switch the engine off here; it clears the brake and leaves a stop
// request, which the frame step carries out. With the engine not running no request is left, but
// the brake is cleared all the same.
TEST_F(Steuerung, SchubNullBittetUmStopp) {
    CQAreaMblTreibWerk* werk = nullptr;
    ProbeMbl* m = MitTreibWerk(werk);
    m->SetzeKursHalten(true);
    m->SetzeSchub(0);
    EXPECT_FALSE(m->IstTreibWerkStopp());  // not running: nothing to stop
    EXPECT_FALSE(m->IstKursHalten());
    werk->SetzeLaeuft(true);
    m->SetzeSchub(0);
    EXPECT_TRUE(m->IstTreibWerkStopp());
}

TEST_F(Steuerung, StoppeTreibWerkNurBeiLaufendem) {
    ProbeMbl* m = Craft(500.0, 500.0);
    m->SetzeKursHalten(true);
    // The craft has no engine at all at this point, so the call has to cope with that and still
    // clear the brake.
    m->StoppeTreibWerk();
    EXPECT_FALSE(m->IstKursHalten());
    EXPECT_FALSE(m->IstTreibWerkStopp());
    TreibWerk(m)->SetzeLaeuft(true);
    m->StoppeTreibWerk();
    EXPECT_TRUE(m->IstTreibWerkStopp());
}

TEST_F(Steuerung, OhneKraftWerkStartetKeinTreibWerk) {
    ProbeMbl* m = Craft(500.0, 500.0);
    CQAreaMblTreibWerk* werk = TreibWerk(m);
    m->StarteTreibWerk(-1);
    EXPECT_FALSE(werk->IstAn());
    KraftWerk(m, 1.0);
    // The same call now succeeds, so the missing plant was what held the engine back.
    m->StarteTreibWerk(-1);
    EXPECT_TRUE(werk->IstAn());
}

TEST_F(Steuerung, GezogenesMblBittetDenTraegerLoszulassen) {
    ProbeMbl* traeger = Craft(500.0, 500.0);
    ProbeMbl* m = Craft(520.0, 500.0);
    // A towed craft uses its carrier's plant, so this one gets m past the need for a plant. What
    // stops the engine below is the tow itself.
    KraftWerk(traeger, 1.0);
    CQAreaMblTreibWerk* werk = TreibWerk(m);
    traeger->Kopple(m, true, false, false, false, false, 1.0);
    m->SetzeKursHalten(true);
    // Orders left over from the coupling are dropped, so that the single order checked below is
    // the one made by the start attempt.
    reg->KoppelAuftraege().clear();
    m->StarteTreibWerk(-1);
    EXPECT_FALSE(werk->IstAn());
    EXPECT_FALSE(m->IstKursHalten());
    ASSERT_EQ(reg->KoppelAuftraege().size(), 1u);
    EXPECT_EQ(reg->KoppelAuftraege()[0].lErstes, traeger->GibId());
    // The order names the carrier first and leaves the second id at 0, so the towed craft that
    // asked does not appear in it.
    EXPECT_EQ(reg->KoppelAuftraege()[0].lZweites, 0u);
    EXPECT_EQ(reg->KoppelAuftraege()[0].lArt, KoppelAuftrag::Zurueckgeben);
    ASSERT_NE(reg->HolKmmnds(), nullptr);
    EXPECT_EQ(reg->HolKmmnds()->GibBefehle().size(), 1u);
}

// Accidents of severity s on engine units or tank cells of a condition.
struct UnfallFall {
    const char* name;
    bool tank;
    double zustand;
    double s;
    bool zerstoert;
};

class Unfall : public SteuerFeld, public ::testing::WithParamInterface<UnfallFall> {};

// An accident sets the part to x = (1 - 0.75 s) x condition. For 0.02 and severity 1.0 that is
// 0.005 and the craft is destroyed; for 0.8 and 0.5 it is 0.625 x 0.8 = 0.5 and the craft lives
// on.
TEST_P(Unfall, SetztDenTeilOderZerstoert) {
    const UnfallFall& f = GetParam();
    CQAreaMblTreibWerk* werk = nullptr;
    ProbeMbl* m = MitTreibWerk(werk);
    if (f.tank) werk->SetzeTankZustand(f.zustand);
    else werk->SetzeTreibWerkZustand(f.zustand);
    const double inhalt = werk->GibInhalt();
    const double vorher = m->GibZustand();
    const int32_t entfernt = reg->GibEntfernZahl();
    if (f.tank) m->TreibWerkTankUnfall(f.s);
    else m->TreibWerkUnfall(f.s);
    EXPECT_EQ(m->IstZerstoert(), f.zerstoert);
    EXPECT_EQ(reg->GibEntfernZahl(), entfernt + (f.zerstoert ? 1 : 0));
    // The two outcomes exclude each other: a destroyed craft counts as one removal and asks for no
    // explosion, a surviving one asks for the explosion and is not removed.
    EXPECT_EQ(m->IstExplosionsAnfrage(), !f.zerstoert);
    const double x = (1.0 - 0.75 * f.s) * f.zustand;
    if (f.zerstoert) return;
    // The part is set to x; the craft's own damage step then takes a little more.
    const double teil = f.tank ? werk->MittlererTankZustand() : werk->MittlererTreibWerkZustand();
    EXPECT_LE(teil, x + 1e-12);
    // For the mild cases the part has to lie between 0.45 and 0.5, which leaves room for the extra
    // damage without hiding a wrong factor.
    EXPECT_GT(teil, 0.9 * x);
    // A tank accident also loses the fraction s of the contents, half of them for s = 0.5. An
    // engine accident leaves the contents exactly as they were.
    if (f.tank) EXPECT_NEAR(werk->GibInhalt(), inhalt * (1.0 - f.s), 1e-9);
    else EXPECT_EQ(werk->GibInhalt(), inhalt);
    EXPECT_LT(m->GibZustand(), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Unfall,
    ::testing::Values(UnfallFall{"TreibWerkSchwer", false, 0.02, 1.0, true},
                      UnfallFall{"TreibWerkLeicht", false, 0.8, 0.5, false},
                      UnfallFall{"TankSchwer", true, 0.02, 1.0, true},
                      UnfallFall{"TankLeicht", true, 0.8, 0.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The pause between shots by the battery's charge; the craft at 0.9.
struct PausenFall {
    const char* name;
    double ladung;
    int32_t von;
    int32_t bis;
};

class Pause : public SteuerFeld, public ::testing::WithParamInterface<PausenFall> {};

TEST_P(Pause, FeuerPause) {
    const PausenFall& f = GetParam();
    ProbeMbl* m = Craft(500.0, 500.0);
    Waffen(m, 500.0);
    KraftWerk(m, f.ladung);
    m->SetzeZustand(-0.9);
    // The same state is asked forty times, and each pause has to lie within the bounds, both ends
    // included. An empty battery moves both bounds up fivefold, from 10 to 20 to 50 to 100.
    for (int i = 0; i < 40; ++i) {
        const int32_t p = m->FeuerPause(10.0, 10.0);
        EXPECT_GE(p, f.von);
        EXPECT_LE(p, f.bis);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Pause,
                         ::testing::Values(PausenFall{"HalbGeladen", 0.5, 10, 20},
                                           PausenFall{"Leer", 0.0, 50, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each craft lacks one of the two parts. The first has an empty plant, which with weapons would
// mean a pause of at least 50, yet without them the result is 0.
TEST_F(Steuerung, FeuerPauseOhneWaffenOderKraftWerkNull) {
    ProbeMbl* m = Craft(500.0, 500.0);
    KraftWerk(m, 0.0);
    EXPECT_EQ(m->FeuerPause(10.0, 10.0), 0);
    ProbeMbl* n = Craft(600.0, 500.0);
    Waffen(n, 500.0);
    EXPECT_EQ(n->FeuerPause(10.0, 10.0), 0);
}

TEST_F(Steuerung, LastSpitzeHebtDenBoostFaktor) {
    ProbeMbl* m = Craft(500.0, 500.0);
    CQAreaMblKraftWerk* werk = KraftWerk(m, 0.5);
    const double q = 0.25 * werk->GibAkkuKapazitaet();
    m->MeldeLastSpitze(q);
    EXPECT_NEAR(werk->GibBoostFaktor(), q / werk->GibHalbeKapazitaet() + 1.0, 1e-12);
    werk->SetzeLadung(0.01);
    // The first peak left the factor raised, so it is put back to 1.0. Otherwise the last check
    // could not tell an ignored peak from an old value.
    werk->SetzeBoostFaktor(1.0);
    m->MeldeLastSpitze(q);
    EXPECT_EQ(werk->GibBoostFaktor(), 1.0);
}

TEST_F(Steuerung, VerbrauchUndEnergieGehenAnsKraftWerk) {
    ProbeMbl* m = Craft(500.0, 500.0);
    EXPECT_EQ(m->ZieheEnergie(5.0), 0.0);
    // With no plant the booking is lost, not kept for later: the plant added next shows a demand
    // of 5.0 from the second booking alone, not 10.0.
    m->BucheVerbrauch(5.0);
    CQAreaMblKraftWerk* werk = KraftWerk(m, 1.0);
    werk->SetzeEnergieVerfuegbar(100.0);
    m->BucheVerbrauch(5.0);
    EXPECT_EQ(werk->GibNachfrage(), 5.0);
    EXPECT_EQ(m->ZieheEnergie(5.0), 5.0);
}

TEST_F(Steuerung, WaermeUndIhreKopien) {
    ProbeMbl* m = Craft(500.0, 500.0);
    ASSERT_GT(m->GibWaermeKapazitaet(), 0.0);
    // This is the heat that changes the craft's temperature by one degree, so 400 h takes it from
    // 0 to 400. The whole-number copy and the glow value have to follow in the same call.
    const double h = m->GibWaermeKapazitaet() * m->GibMasse();
    m->NimmWaerme(400.0 * h);
    EXPECT_NEAR(m->GibTemperatur(), 400.0, 1e-9);
    EXPECT_EQ(m->GibTemperaturGanz(), 400);
    EXPECT_EQ(m->GibGlutwert(), 5);
    m->NimmWaerme(-500.0 * h);  // below zero: the magnitude
    EXPECT_NEAR(m->GibTemperatur(), 100.0, 1e-9);
}

// The temperature change is heat over capacity times mass, which would divide by zero here. Such a
// craft takes no heat and stays at 0.0.
TEST_F(Steuerung, OhneMasseKeineWaerme) {
    ProbeMbl* m = Craft(500.0, 500.0, 0.0);
    m->NimmWaerme(1000.0);
    EXPECT_EQ(m->GibTemperatur(), 0.0);
    EXPECT_TRUE(std::isfinite(m->GibTemperatur()));
}

TEST_F(Steuerung, GrundLastIstDieBesatzung) {
    CQDefAreaMbl* def = NeuerTyp(*area, "BESETZT", 1001);
    def->dAbteilungenVolumen = 10.0;
    // The factor is worked out from volume and radius so that this type gets a crew of 12, the
    // load expected below. The type is entered before any craft is built by its name.
    def->dBesatzungsFaktor = BesatzungsFaktor(10.0, def->dRadius, 12);
    TrageTypEin(*area, def);
    auto* traeger = new CQAreaMbl(area.get(), 1, CQString("BESETZT"));
    auto* gezogen = new CQAreaMbl(area.get(), 1, CQString("BESETZT"));
    gezogen->SetzePositionUndBild(CQPunkt(20.0, 0.0));
    EXPECT_EQ(traeger->GibGrundLast(), 12.0);
    traeger->Kopple(gezogen, true, false, false, false, false, 1.0);
    EXPECT_EQ(traeger->GibGrundLast(), 12.0);  // the towed craft's crew
    // The crew's load moves to the carrier while the craft is towed, so it is not counted twice.
    EXPECT_EQ(gezogen->GibGrundLast(), 0.0);
    // The player's craft towing by tractor keeps its own crew's load.
    traeger->SetzeAreaMobil(true);
    EXPECT_EQ(traeger->GibGrundLast(), 12.0);
    auto* leer = new CQAreaMbl(area.get(), 1, CQString("MOBIL"));
    auto* zweiter = new CQAreaMbl(area.get(), 1, CQString("BESETZT"));
    leer->SetzePositionUndBild(CQPunkt(200.0, 0.0));
    zweiter->SetzePositionUndBild(CQPunkt(220.0, 0.0));
    leer->Kopple(zweiter, true, false, false, false, false, 1.0);
    // The carrier's own type brings no load, as the last check shows, so these 12 can come from
    // the towed craft alone. The first pair could not show this, since both of its craft have the
    // same crew.
    EXPECT_EQ(leer->GibGrundLast(), 12.0);
    leer->SetzeAreaMobil(true);
    leer->GibKoppelung()->SetzeTraktor(true);
    EXPECT_EQ(leer->GibGrundLast(), 0.0);
}

TEST_F(Steuerung, EntladenGibtDieGezogenenFrei) {
    ProbeMbl* traeger = Craft(500.0, 500.0);
    ProbeMbl* gezogen = Craft(520.0, 500.0);
    traeger->Kopple(gezogen, true, false, false, false, false, 1.0);
    // Zeit1 is set by hand to the value a towed craft has after a key turn, so that its reset to 0
    // shows the release.
    gezogen->SetzeZeit1(100);
    traeger->EntladeWaffen(0);
    EXPECT_EQ(gezogen->GibZeit1(), 100);  // no bay: nothing at all
    Waffen(traeger, 500.0);
    traeger->EntladeWaffen(0);
    EXPECT_EQ(gezogen->GibZeit1(), 0);
}

// Matter of space: a uranium plant's engine burns hydrogen.
class Materie : public SteuerFeld {
protected:
    double C() const { return area->GibC(); }
};

TEST_F(Materie, GenauBeiEinemZehntelLichtNichts) {
    CQAreaMblTreibWerk* werk = nullptr;
    ProbeMbl* m = MitTreibWerk(werk);
    // A half-full tank leaves room, so a gain would show. The limit itself still counts as too
    // slow: at exactly 0.1 C nothing is gathered.
    werk->SetzeInhalt(0.5 * werk->GibKapazitaet());
    const double inhalt = werk->GibInhalt();
    EXPECT_EQ(m->SammleMaterie(0.1 * C()), 0.0);
    EXPECT_EQ(werk->GibInhalt(), inhalt);
}

TEST_F(Materie, SchnellFuelltDenWasserStoffTank) {
    ProbeMbl* m = Craft(500.0, 500.0);
    auto* werk = new CQAreaMblKraftWerk(m, CQAreaMblAkku::Uran, 6.0, 1.0, 2.0, 50.0, false, 100.0,
                                        nullptr, CQString("KW"), nullptr, 5.0, 7.5, 10.0, nullptr,
                                        CQString("AKKU"), nullptr, 100.0);
    m->SetzeKraftWerk(werk);
    // The engine is added after the uranium plant, and the check below makes sure that it burns
    // hydrogen before the gain is measured.
    CQAreaMblTreibWerk* treib = TreibWerk(m);
    ASSERT_EQ(treib->GibTreibStoff(), 1);
    treib->SetzeInhalt(0.5 * treib->GibKapazitaet());
    const double inhalt = treib->GibInhalt();
    const double kraftInhalt = werk->GibInhalt();
    EXPECT_GT(m->SammleMaterie(0.5 * C()), 0.0);
    EXPECT_GT(treib->GibInhalt(), inhalt);
    // The gain goes to the engine's hydrogen tank; the plant's own contents must not change.
    EXPECT_EQ(werk->GibInhalt(), kraftInhalt);
}

TEST_F(Materie, OhneWasserStoffTankBekommtNiemandEtwas) {
    ProbeMbl* m = Craft(500.0, 500.0);
    auto* werk = new CQAreaMblKraftWerk(m, CQAreaMblAkku::Uran, 6.0, 1.0, 2.0, 50.0, false, 50.0,
                                        nullptr, CQString("KW"), nullptr, 5.0, 7.5, 10.0, nullptr,
                                        CQString("AKKU"), nullptr, 100.0);
    m->SetzeKraftWerk(werk);
    const double inhalt = werk->GibInhalt();
    // There is no engine and so no hydrogen tank. What is gathered must not end up in the uranium
    // plant instead.
    m->SammleMaterie(0.5 * C());
    EXPECT_EQ(werk->GibInhalt(), inhalt);
}

}  // namespace
