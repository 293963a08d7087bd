// Turning toward a bearing, the sector tests and the computer fire control.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FallName.h"
#include "tests/craft/SteuerFeld.h"

namespace {

constexpr double kStart = 1.0;  // orientation before a turn

using Drehen = SteuerFeld;

// The expected turn is the larger of the rate and a 300th of delta, compared with their signs. For
// delta 3.0 and rate 0.005 that is 3.0 / 300 = 0.01. For delta -3.0 the 300th is -0.01, so the
// rate wins and the craft turns back by 0.005; with rate 0 a negative delta gives no turn at all.
struct DrehFall {
    const char* name;
    double delta;     // bearing - orientation
    double rate;      // turn rate
    double erwartet;  // turn of one call
    bool erreicht;
};

class DreheZuSchritt : public SteuerFeld, public ::testing::WithParamInterface<DrehFall> {};

// A turn that would pass the bearing ends exactly on it and reports true: delta 0.004 with a step
// of 0.01 turns by 0.004. Below a millionth nothing moves and the result is false, although the
// craft practically faces the bearing.
TEST_P(DreheZuSchritt, DrehtUmDenGroesserenSchritt) {
    const DrehFall& f = GetParam();
    ProbeMbl* m = Craft(500.0, 500.0);
    m->SetzeDrehDxDirekt(f.rate);
    m->SetzeWinkelDirekt(kStart);
    EXPECT_EQ(m->DreheZu(false, kStart + f.delta, 1.0, true), f.erreicht);
    EXPECT_NEAR(m->GibWinkel() - kStart, f.erwartet, 1e-12);
    // The course follows the orientation here because the coupling of the two has not been
    // switched off, as the test without steps does.
    EXPECT_NEAR(m->GibKurs(), m->GibWinkel(), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DreheZuSchritt,
    ::testing::Values(
        DrehFall{"OhneRatePositivEinDreihundertstel", 0.9, 0.0, 0.003, false},
        DrehFall{"OhneRateNegativNicht", -0.9, 0.0, 0.0, false},
        DrehFall{"MitRatePositivSchneller", 3.0, 0.005, 0.01, false},
        DrehFall{"MitRateNegativNurRate", -3.0, 0.005, -0.005, false},
        DrehFall{"UnterEinMillionstelBleibt", 5e-7, 0.01, 0.0, false},
        DrehFall{"NegativUnterEinMillionstelBleibt", -5e-7, 0.01, 0.0, false},
        DrehFall{"InnerhalbEinesSchrittsAmZiel", 0.004, 0.01, 0.004, true},
        DrehFall{"NegativInnerhalbEinesSchrittsAmZiel", -0.004, 0.01, -0.004, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drehen, OhneStufenSofortAmZielUndKeinErreicht) {
    ProbeMbl* m = Craft(500.0, 500.0);
    m->SetzeKursMitAusrichtung(false);
    // With the last argument false the craft jumps to the bearing in one call, whatever its rate.
    // The bearing 7.0 is brought below a full turn, 7.0 - 2π or about 0.717, and the result stays
    // false even though the craft has arrived.
    EXPECT_FALSE(m->DreheZu(false, 7.0, 1.0, false));
    EXPECT_NEAR(m->GibWinkel(), 7.0 - kZweiPi, 1e-12);
    EXPECT_EQ(m->GibKurs(), 0.0);
}

// Each lock is tried alone. The first call is paused with no collision count; the second is not
// paused but has a count of 1, and being a turn without steps it would otherwise land on 1.0 at
// once.
TEST_F(Drehen, PauseUndStossSperrenDasDrehen) {
    ProbeMbl* m = Craft(500.0, 500.0);
    m->SetzeDrehDxDirekt(0.1);
    EXPECT_FALSE(m->DreheZu(true, 1.0, 1.0, true));
    EXPECT_EQ(m->GibWinkel(), 0.0);
    m->SetzeKollisionZahl(1);
    EXPECT_FALSE(m->DreheZu(false, 1.0, 1.0, false));
    EXPECT_EQ(m->GibWinkel(), 0.0);
}

// Sector tests on a craft with orientation 1.0; a is bearing - orientation.
enum class Seite { Vorn, Hinten };
struct SektorFall {
    const char* name;
    Seite test;
    double a;  // in steps b of the case (π/32, or π/8 when grob)
    bool spiegel, seite, grob, breit, kegel;
    bool erwartet;
};

class Sektor : public SteuerFeld, public ::testing::WithParamInterface<SektorFall> {};

TEST_P(Sektor, Grenzen) {
    const SektorFall& f = GetParam();
    ProbeMbl* m = Craft(500.0, 500.0);
    m->SetzeWinkelDirekt(kStart);
    // In fine steps a quarter turn is 16 and a half turn 32, so the case values 15 and 17 lie one
    // step before and after the beam, and 31.75 a quarter step before dead astern. In coarse steps
    // the same angles are 4 and 8.
    const double b = f.grob ? kPi / 8.0 : kPi / 32.0;
    // The bearing is passed on without being normalised: -31.75 steps give about -2.12 and 31.75
    // steps about 4.12. The sector tests have to cope with both.
    const double peilung = kStart + f.a * b;
    const bool ist = f.test == Seite::Vorn
                         ? m->PruefeSektorVorn(f.spiegel, peilung, f.seite, f.grob, f.breit, f.kegel)
                         : m->PruefeSektorHinten(f.spiegel, peilung, f.seite, f.grob, f.breit, f.kegel);
    EXPECT_EQ(ist, f.erwartet);
    // Asking about a sector must not turn the craft.
    EXPECT_EQ(m->GibWinkel(), kStart);
}

// Start plus steps times width is rounded, so a value exactly on a boundary could fall on either
// side. One millionth of a fine step is about 1e-7 radians, well above that rounding. The cases at
// 0.0 need no margin, since their bearing equals the orientation exactly.
constexpr double e = 1e-6;  // just inside or outside a boundary, in steps

// Narrow side sectors on the left run from 0.25 to 15 steps ahead and from 17 to 31.75 astern; the
// right side has the same limits with the sign reversed. The band around the beam between 15 and
// 17 belongs to neither. A cone of π/16 is 2 fine steps, so the rear one begins at 30 and the wide
// forward one ends at 5, which is why 4.9 still counts.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Sektor,
    ::testing::Values(
        // Wide: the forward side sectors reach 1.25 steps past the centre line.
        SektorFall{"BreitLinksBisMinus1p25", Seite::Vorn, -1.25 + e, false, false, false, true, false, true},
        SektorFall{"BreitLinksNichtDarunter", Seite::Vorn, -1.25 - e, false, false, false, true, false, false},
        SektorFall{"BreitRechtsBis1p25", Seite::Vorn, 1.25 - e, false, true, false, true, false, true},
        SektorFall{"BreitRechtsNichtDarueber", Seite::Vorn, 1.25 + e, false, true, false, true, false, false},
        SektorFall{"BreitBeideAufDerMitte", Seite::Vorn, 0.0, false, false, false, true, false, true},
        SektorFall{"BreitRechtsAufDerMitte", Seite::Vorn, 0.0, false, true, false, true, false, true},
        // Narrow: a quarter step stays free on either side of the centre line.
        SektorFall{"SchmalLinksAbViertel", Seite::Vorn, 0.25 + e, false, false, false, false, false, true},
        SektorFall{"SchmalLinksNichtDavor", Seite::Vorn, 0.25 - e, false, false, false, false, false, false},
        SektorFall{"SchmalRechtsBisViertel", Seite::Vorn, -0.25 - e, false, true, false, false, false, true},
        SektorFall{"SchmalRechtsNichtDanach", Seite::Vorn, -0.25 + e, false, true, false, false, false, false},
        SektorFall{"SchmalMitteLinksFrei", Seite::Vorn, 0.0, false, false, false, false, false, false},
        SektorFall{"SchmalMitteRechtsFrei", Seite::Vorn, 0.0, false, true, false, false, false, false},
        SektorFall{"SchmalLinksBisVorQuer", Seite::Vorn, 15.0 - e, false, false, false, false, false, true},
        SektorFall{"SchmalLinksNichtAbQuerMinusEins", Seite::Vorn, 15.0 + e, false, false, false, false, false, false},
        SektorFall{"GespiegeltWirdLinksZuRechts", Seite::Vorn, -0.25 - e, true, false, false, false, false, true},
        SektorFall{"GrobSchmalLinksAbViertel", Seite::Vorn, 0.25 + e, false, false, true, false, false, true},
        // Cones: half-width π/16, or 2.5 times that when wide.
        SektorFall{"KegelVornInnen", Seite::Vorn, 2.0 - e, false, false, false, false, true, true},
        SektorFall{"KegelVornRand", Seite::Vorn, 2.0 + e, false, false, false, false, true, false},
        SektorFall{"KegelVornBreit", Seite::Vorn, 4.9, false, false, false, true, true, true},
        SektorFall{"KegelHintenInnen", Seite::Hinten, 30.0 + e, false, false, false, false, true, true},
        SektorFall{"KegelHintenRand", Seite::Hinten, 30.0 - e, false, false, false, false, true, false},
        SektorFall{"KegelHintenAndereSeite", Seite::Hinten, -30.0 - e, false, false, false, false, true, true},
        // Rear sectors.
        SektorFall{"HintenLinksAbQuerPlusEins", Seite::Hinten, 17.0 + e, false, false, false, false, false, true},
        SektorFall{"HintenLinksNichtQuerPlusEins", Seite::Hinten, 17.0 - e, false, false, false, false, false, false},
        SektorFall{"HintenLinksBisViertelVorHinten", Seite::Hinten, 31.75 - e, false, false, false, false, false, true},
        SektorFall{"HintenLinksNichtDarueber", Seite::Hinten, 31.75 + e, false, false, false, false, false, false},
        SektorFall{"HintenRechtsAbViertelNachHinten", Seite::Hinten, -31.75 + e, false, true, false, false, false, true},
        SektorFall{"HintenRechtsNichtDavor", Seite::Hinten, -31.75 - e, false, true, false, false, false, false},
        SektorFall{"HintenRechtsBisVorQuerMinusEins", Seite::Hinten, -17.0 - e, false, true, false, false, false, true},
        SektorFall{"HintenRechtsNichtQuerMinusEins", Seite::Hinten, -17.0 + e, false, true, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A computer craft at the origin side of the field, armed with a range of
// 500, its engine off, facing a hostile craft 300 to its right.
class Feuer : public SteuerFeld {
protected:
    // The hostile lies at bearing 0, which is also the orientation of a new craft, so a single
    // call on a firing step can fire without turning first. Peace is lifted here because it would
    // stop all fire.
    void SetUp() override {
        SteuerFeld::SetUp();
        area->SetzFrieden(false);
        schuetze = Craft(1000.0, 1000.0);
        schuetze->SetzePartei(1);
        schuetze->ErzeugeTreibWerk();
        schuetze->SetzeDrehDxDirekt(0.02);
        waffen = Waffen(schuetze, 500.0);
        feind = Craft(1300.0, 1000.0);
        feind->SetzePartei(2);
        // The hostile is made known in three ways: as the nearest one, as a reported contact and
        // as the current target. The tests below remove or change one of these at a time.
        schuetze->ErzeugeNaheObjekte()->lNaechsterFeind = feind->GibId();
        Melde(schuetze, feind);
        schuetze->SetzeZiel(static_cast<int32_t>(feind->GibId()));
    }

    ProbeMbl* schuetze = nullptr;
    ProbeMbl* feind = nullptr;
    CQAreaMblWaffen* waffen = nullptr;
};

class FeuerTakt : public Feuer, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(FeuerTakt, NurJedenFuenftenSchritt) {
    const uint32_t schritt = GetParam();
    schuetze->SetzeSchrittZahl(schritt);
    schuetze->SteuereFeuer();
    // Of the steps tried, 1, 6 and 11 are firing steps. The time value jumps to 100 on those and
    // stays 0 on the others, so it shows whether the control ran at all, even when no shot
    // follows.
    const bool takt = schritt % 5 == 1;
    EXPECT_EQ(waffen->GibFeuerZahl(), takt ? 1 : 0);
    EXPECT_EQ(schuetze->GibZeit1(), takt ? 100 : 0);
}

INSTANTIATE_TEST_SUITE_P(Schritte, FeuerTakt, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 11u),
                         [](const auto& info) { return FallName("Schritt", info.param); });

// Step 1 is a firing step and the target is in range, so only the running engine can hold the
// control back. The orientation of 1.0 is off the bearing, so any aiming would show as a changed
// angle.
TEST_F(Feuer, MitLaufendemTreibWerkWederZielenNochFeuern) {
    schuetze->SetzeSchrittZahl(1);
    schuetze->SetzeWinkelDirekt(1.0);
    schuetze->GibTreibWerk()->SetzeLaeuft(true);
    schuetze->SteuereFeuer();
    EXPECT_EQ(waffen->GibFeuerZahl(), 0);
    EXPECT_EQ(schuetze->GibWinkel(), 1.0);
    EXPECT_EQ(schuetze->GibZeit1(), 0);
}

// Each obstacle is taken away again before the next is set, so every call is stopped by one cause
// alone. A single count at the end is enough, because a shot from any of the three calls would
// raise it.
TEST_F(Feuer, SpielerUndFriedenUndOhneZielNicht) {
    schuetze->SetzeSchrittZahl(1);
    schuetze->SetzeAreaMobil(true);
    schuetze->SteuereFeuer();
    schuetze->SetzeAreaMobil(false);
    area->SetzFrieden(true);
    schuetze->SteuereFeuer();
    area->SetzFrieden(false);
    // The nearest hostile and the contact are still recorded; a target of 0 alone is enough to
    // keep the guns silent.
    schuetze->SetzeZiel(0);
    schuetze->SteuereFeuer();
    EXPECT_EQ(waffen->GibFeuerZahl(), 0);
}

// Three calls at the same step count separate the conditions: off the bearing the craft only
// turns, on the bearing with a cool-down of 3 it waits, and with the cool-down at 0 it fires.
TEST_F(Feuer, ZieltErstUndFeuertNurMitAbgekuehltenWaffen) {
    schuetze->SetzeSchrittZahl(1);
    schuetze->SetzeWinkelDirekt(2.0);  // far off the bearing 0
    schuetze->SteuereFeuer();
    EXPECT_EQ(waffen->GibFeuerZahl(), 0);
    EXPECT_LT(schuetze->GibWinkel(), 2.0);
    schuetze->SetzeWinkelDirekt(0.0);
    schuetze->SetzeAbkuehlung(3);
    schuetze->SteuereFeuer();
    EXPECT_EQ(waffen->GibFeuerZahl(), 0);
    schuetze->SetzeAbkuehlung(0);
    schuetze->SteuereFeuer();
    EXPECT_EQ(waffen->GibFeuerZahl(), 1);
    EXPECT_EQ(waffen->GibFeuerGruppe(), 0);
}

TEST_F(Feuer, GenauAufDerReichweiteNicht) {
    schuetze->SetzeSchrittZahl(1);
    // The control fires up to 1.05 times the range, with that limit itself excluded. 300 / 1.05
    // puts the limit right on the hostile's distance of 300; one millionth more moves it just
    // beyond.
    waffen->SetzeReichweite(300.0 / 1.05);
    schuetze->SteuereFeuer();
    EXPECT_EQ(waffen->GibFeuerZahl(), 0);
    waffen->SetzeReichweite(300.0 / 1.05 + 1e-6);
    schuetze->SteuereFeuer();
    EXPECT_EQ(waffen->GibFeuerZahl(), 1);
}

// The other craft stands as far away as the target, 300, so distance does not decide between them.
// Only the aim changes: the stored target remains the first hostile.
TEST_F(Feuer, EinAnderesFremdesMblGehtDemZielVor) {
    ProbeMbl* anderer = Craft(1000.0, 1300.0);
    anderer->SetzePartei(3);
    Melde(schuetze, anderer);
    schuetze->SetzeSchrittZahl(1);
    schuetze->SteuereFeuer();
    // Turning toward the other craft at π/2, not toward the target at 0.
    EXPECT_GT(schuetze->GibWinkel(), 0.0);
    // One call turns the craft by one step only, so it must still be well short of π/2.
    EXPECT_LT(schuetze->GibWinkel(), 1.0);
    EXPECT_EQ(schuetze->GibZiel(), static_cast<int32_t>(feind->GibId()));
}

// A carrier with turrets of type 1028 towed along; the hostile 300 to the
// right, a second hostile in the cone above.
class Turm : public Feuer {
protected:
    // The turret gets its own weapons before it is coupled. Coupling it is what makes the firing
    // craft a carrier, which the turret control relies on.
    ProbeMbl* NeuerTurm(double x, double y) {
        ProbeMbl* t = Craft(x, y, 50.0, 1028);
        Waffen(t, 500.0);
        schuetze->Kopple(t, true, false, false, false, false, 1.0);
        return t;
    }
};

class TurmTakt : public Turm, public ::testing::WithParamInterface<uint32_t> {};

// Of the steps tried, 1, 4 and 7 are turret steps. Time value and shot count are read from the
// turret, not the carrier, since each turret keeps its own.
TEST_P(TurmTakt, NurJedenDrittenSchritt) {
    ProbeMbl* turm = NeuerTurm(1000.0, 1020.0);
    ASSERT_TRUE(schuetze->IstTraeger());
    const uint32_t schritt = GetParam();
    schuetze->SetzeSchrittZahl(schritt);
    schuetze->SteuereKampfTuerme();
    const bool takt = schritt % 3 == 1;
    EXPECT_EQ(turm->GibZeit1(), takt ? 100 : 0);
    EXPECT_EQ(turm->GibWaffen()->GibFeuerZahl(), takt ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Schritte, TurmTakt, ::testing::Values(1u, 2u, 3u, 4u, 7u),
                         [](const auto& info) { return FallName("Schritt", info.param); });

TEST_F(Turm, ZweiterTurmNimmtDasZielImKegel) {
    ProbeMbl* erster = NeuerTurm(1000.0, 1020.0);
    ProbeMbl* zweiter = NeuerTurm(1000.0, 980.0);
    ProbeMbl* oben = Craft(1000.0, 1400.0);
    oben->SetzePartei(2);
    // The contact is reported to the carrier only; the turrets choose from the carrier's contacts.
    Melde(schuetze, oben);
    // Both turrets move straight up: the second hostile lies in their cone.
    for (ProbeMbl* t : {erster, zweiter}) t->SetzeRichtung(kPi / 2.0);
    // Both turrets already face what they should pick, so aim and shot fit into one call. From the
    // first, the nearest hostile lies at about -0.07 radians; from the second, the upper one lies
    // straight up at a distance of 420, inside the range of 500.
    erster->SetzeWinkelDirekt(0.0);
    zweiter->SetzeWinkelDirekt(kPi / 2.0);
    schuetze->SetzeSchrittZahl(1);
    schuetze->SteuereKampfTuerme();
    // The first keeps the nearest hostile and fires at it; the second turns
    // to the cone target and fires at that.
    EXPECT_EQ(erster->GibWaffen()->GibFeuerZahl(), 1);
    EXPECT_EQ(zweiter->GibWaffen()->GibFeuerZahl(), 1);
    EXPECT_NEAR(zweiter->GibWinkel(), kPi / 2.0, kPi / 10.0);
    EXPECT_EQ(schuetze->GibZiel(), static_cast<int32_t>(feind->GibId()));
}

// The first call shows that the target survives while a hostile can be found. For the second, both
// sources are closed, the nearest hostile and the cone, and the target falls back to 0.
TEST_F(Turm, OhneZielWirdDasZielGeloescht) {
    ProbeMbl* turm = NeuerTurm(1000.0, 1020.0);
    schuetze->SetzeSchrittZahl(1);
    schuetze->SteuereKampfTuerme();
    EXPECT_EQ(schuetze->GibZiel(), static_cast<int32_t>(feind->GibId()));
    // A hostile id no craft has, and the turret moving away from the one entry.
    schuetze->GibNaheObjekte()->lNaechsterFeind = 99999;
    // The cone follows the direction of motion, not the orientation, so a turret moving left no
    // longer covers the hostile on the right.
    turm->SetzeRichtung(kPi);
    schuetze->SteuereKampfTuerme();
    EXPECT_EQ(schuetze->GibZiel(), 0);
}

}  // namespace

namespace {
// Signed difference in (-pi, pi].
double WinkelAbstand(double a, double b) { return std::remainder(a - b, 2.0 * kPi); }
}  // namespace

// This craft has no weapon bay, so the plain bearing comes back even though the last argument asks
// for scatter.
TEST_F(Feuer, ZielWinkelOhneBuchtIstDiePeilung) {
    ProbeMbl* ohne = Craft(1000.0, 1300.0);
    EXPECT_DOUBLE_EQ(schuetze->ZielWinkel(ohne, feind, 1), ohne->GibPosition().Winkel(feind->GibPosition()));
}

TEST_F(Feuer, ZielWinkelOhneErsteEinheitIstDiePeilungOhneStreuung) {
    waffen->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    waffen->EntferneWaffe(waffen->FindeWaffe(0));
    // One weapon is left after the removal, so the bay is not empty. It is the missing first unit
    // that gives the bare bearing.
    ASSERT_EQ(waffen->GibAnzahl(), 1);
    EXPECT_EQ(schuetze->ZielWinkel(schuetze, feind, 1), 0.0);
}

// The angle differs from call to call, so twenty are drawn and each is held to the bounds. At a
// distance of 300 the largest scatter, π/2000, moves the aim by about 0.47.
TEST_F(Feuer, ZielWinkelStreutUmHoechstensPiDurch2000) {
    for (int i = 0; i < 20; ++i) {
        const double a = schuetze->ZielWinkel(schuetze, feind, 1);
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 2.0 * kPi);
        // The result lies in [0, 2π), so a scatter to the negative side appears just below a full
        // turn. The signed difference folds it back: 2π - 0.001 counts as -0.001.
        EXPECT_LE(std::fabs(WinkelAbstand(a, 0.0)), kPi / 2000.0 + 1e-15) << i;
    }
    // With 0 as the last argument there is no scatter, and the exact comparison holds.
    EXPECT_EQ(schuetze->ZielWinkel(schuetze, feind, 0), 0.0);
}

namespace {
// A craft whose age the test sets, so that its systems run.
class AlterMbl : public CQAreaMbl {
public:
    using CQAreaMbl::CQAreaMbl;
    using CQAreaMbl::lAlter;
};

// A computer craft with a charged plant, its engine off and a bay of one
// civil gun, run as the area runs it: its frame step, the fire control,
// then its drawing. The other craft lies 300 to its right.
class FeuerImFeld : public SteuerFeld {
protected:
    void SetUp() override {
        SteuerFeld::SetUp();
        area->SetzFrieden(false);
        schuetze = new AlterMbl(area.get(), 1, CQString("AREAMOBIL"));
        schuetze->SetzeRadius(6.0);
        schuetze->SetzeAnzeigeRadius(6.0);
        schuetze->SetzeMassen(100.0, 100.0);
        schuetze->SetzeWinkelDirekt(0.0);
        schuetze->SetzePositionUndBild(CQPunkt(1000.0, 1000.0));
        schuetze->lAlter = 300;
        schuetze->SetzeDrehDxDirekt(0.02);
        KraftWerk(schuetze, 1.0);
        schuetze->ErzeugeTreibWerk();
        waffen = Waffen(schuetze, 500.0);
    }
    // The flag decides only whether the craft is entered as the nearest hostile, where 0 stands
    // for none. Contact and target are set either way, so a friend is still the current target and
    // the fire control itself has to spare it.
    ProbeMbl* Anderer(int32_t partei, bool feind) {
        ProbeMbl* m = Craft(1300.0, 1000.0);
        m->SetzePartei(partei);
        CQNaheObjekte* nahe = schuetze->ErzeugeNaheObjekte();
        nahe->lNaechsterFeind = feind ? m->GibId() : 0;
        Melde(schuetze, m);
        schuetze->SetzeZiel(static_cast<int32_t>(m->GibId()));
        return m;
    }
    // Frames until the first projectile leaves; -1 when none within n.
    int Laufe(int n) {
        const bool pause = false;
        for (int i = 0; i < n; ++i) {
            // The order matters: the frame step and both controls run before the drawing, which
            // counts the cool-down down. Without the drawing call a weapon that is cooling would
            // never become ready again.
            schuetze->Schritt(pause);
            schuetze->SteuereKampfTuerme();
            schuetze->SteuereFeuer();
            // The drawing pass lowers the fire cool-down.
            schuetze->Zeichne(pause);
            // The index of the frame is returned, so a shot in the very first frame gives 0;
            // callers have to test for at least 0 and not for a true value.
            if (Geschosse() > 0) return i;
        }
        return -1;
    }
    // Weapon rounds; the craft's orbit sparkles are particles.
    std::size_t Geschosse() const {
        std::size_t n = 0;
        // Counting particles as well would end the run at the first sparkle, without a shot.
        for (const CQAreaKug* k : reg->GibKugListe()) n += k->IstPartikel() ? 0 : 1;
        return n;
    }

    AlterMbl* schuetze = nullptr;
    CQAreaMblWaffen* waffen = nullptr;
};

TEST_F(FeuerImFeld, SchiesstAufDenFeindInReichweite) {
    Anderer(2, true);
    ASSERT_GE(Laufe(200), 0);
    // The run stops in the frame of the first shot, so exactly one round exists, and the loop
    // below has only one candidate to pick.
    ASSERT_EQ(Geschosse(), 1u);
    const CQAreaKug* kug = nullptr;
    for (const CQAreaKug* k : reg->GibKugListe())
        if (!k->IstPartikel()) kug = k;
    ASSERT_NE(kug, nullptr);
    EXPECT_EQ(kug->GibTypus(), 101);
    // The heading may lie just below 2π, so the signed difference is taken rather than the raw
    // value. The allowance of π/10 is far wider than the scatter and leaves room for a shot fired
    // before the aim is exact.
    EXPECT_LT(std::fabs(WinkelAbstand(kug->GibRichtung(), 0.0)), kPi / 10.0);
    EXPECT_GE(waffen->GibFeuerZahl(), 1);
}

// It gets the same 200 frames that suffice for a shot at the hostile, at the same place and range,
// so the silence comes from the other craft not being hostile.
TEST_F(FeuerImFeld, SchiesstNichtAufEinenFreund) {
    Anderer(1, false);
    EXPECT_EQ(Laufe(200), -1);
    EXPECT_EQ(waffen->GibFeuerZahl(), 0);
}
}  // namespace
