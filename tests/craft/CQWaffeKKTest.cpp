/*
 * Drives a craft's gun frame by frame and checks what that does to magazine, stock, energy,
 * spring, projectiles and the craft itself. Schritt needs enough energy to act; it then fills the
 * magazine, and on a fire request it tensions the spring, fires, and waits before the next shot.
 * The tests set the gun's values directly, call SetzeFeuer and count steps or new projectiles in
 * the registry. Further tests cover the lead angle on targets, the model table, the drawn shape,
 * the explosion and the saved record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQWaffeKK.h"
#include "craft/CQZustand.h"
#include "game/CQSpieler.h"
#include "physics/CQMobGravImp.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/Teilchen.h"
#include "tests/craft/FahrzeugFeld.h"
#include "tests/craft/SteuerFeld.h"

namespace {

// A craft at rest with a full fusion plant and a bay, and one unit of the
// bay's kind whose values a test sets; energies are small against the
// battery.
class WaffeFeld : public SteuerFeld {
protected:
    void SetUp() override {
        SteuerFeld::SetUp();
        mbl = Craft(5000.0, 5000.0);
        mbl->ErzeugeGravImp();
        KraftWerk(mbl, 1.0);
        bucht = mbl->ErzeugeWaffen();
        // The tests rely on this 100: a round of mass 2 leaves 98, and lost energy is spread as
        // heat over this mass.
        bucht->SetzeMasse(100.0);
        w.lTyp = 1;
        w.dMagazin = 4.0;
        // Rounds per step, so a magazine of 4 takes 16 steps to fill.
        w.dLadeRate = 0.25;
        w.dKapazitaet = 60.0;
        w.dKaliber = 1.15;
        w.dSpannRate = 0.25;
        w.dNachSchussRate = 0.25;
        w.dLaenge = 12.0;
        w.dBreite = 3.0;
        w.dMuendungsGeschw = 15.3;
        w.dGeschwStreuung = 1.5;
        w.dReichweite = 750.0;
        w.dGeschossMasse = 2.0;
        w.dGeschossDichte = 0.3;
        w.dLadeEnergie = 1e-3;
        w.dSpannEnergie = 1e-3;
        w.dSchussEnergie = 1e-3;
        w.dZustand = 1.0;
    }
    // A ready magazine of the rounds and no stock.
    void Bereit(double runden) {
        // Amount and flag belong together: a set flag with no rounds is cleared by the next step,
        // as the test without energy or stock shows.
        w.dGeladen = runden;
        w.bGeladen = 1;
    }
    void Schritte(int32_t n) {
        for (int32_t i = 0; i < n; ++i) w.Schritt(bucht, mbl);
    }
    // Frames until a projectile leaves, at most n; -1 when none.
    int32_t BisSchuss(int32_t n) {
        // A shot is recognised by the growing list of projectiles. The result counts steps from 1
        // and includes the one that fires.
        const std::size_t vorher = reg->GibKugListe().size();
        for (int32_t i = 1; i <= n; ++i) {
            w.Schritt(bucht, mbl);
            if (reg->GibKugListe().size() > vorher) return i;
        }
        return -1;
    }

    ProbeMbl* mbl = nullptr;
    CQAreaMblWaffen* bucht = nullptr;
    // The gun is not entered in the bay; Schritt gets bay and craft as arguments, so a test can
    // also step a second gun of its own.
    CQWaffeKK w;
};

// One loading run: stock and endless flag at the start, then the expected magazine, remaining
// stock and ready flag after the given number of steps.
struct LadeFall {
    const char* name;
    double vorrat;
    bool unMunition;
    int32_t schritte;
    double geladen;
    double restVorrat;
    bool istGeladen;
};

class WaffeLaden : public WaffeFeld, public ::testing::WithParamInterface<LadeFall> {};

TEST_P(WaffeLaden, FuelltMagazinAusVorrat) {
    const LadeFall& f = GetParam();
    w.dVorrat = f.vorrat;
    w.bUnMunition = f.unMunition ? 1 : 0;
    Schritte(f.schritte);
    EXPECT_DOUBLE_EQ(w.dGeladen, f.geladen);
    EXPECT_DOUBLE_EQ(w.dVorrat, f.restVorrat);
    EXPECT_EQ(w.bGeladen != 0, f.istGeladen);
    EXPECT_EQ(w.bEnergieBereit, 1);
}

// After 16 steps the magazine holds 4, but only step 17 takes them from the stock (29 to 25) and
// sets the flag. A stock of 2 is used up in step 8 itself. Endless stock stays at 29, yet one
// smaller than the magazine still falls to 0.
INSTANTIATE_TEST_SUITE_P(
    Magazin4Rate025, WaffeLaden,
    ::testing::Values(LadeFall{"Vorrat29Nach16", 29.0, false, 16, 4.0, 29.0, false},
                      LadeFall{"Vorrat29Nach17", 29.0, false, 17, 4.0, 25.0, true},
                      LadeFall{"Vorrat2Nach7", 2.0, false, 7, 1.75, 2.0, false},
                      LadeFall{"Vorrat2Nach8", 2.0, false, 8, 2.0, 0.0, true},
                      LadeFall{"EndlosVorrat29Nach17", 29.0, true, 17, 4.0, 29.0, true},
                      LadeFall{"EndlosVorrat2Nach8", 2.0, true, 8, 2.0, 0.0, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(WaffeFeld, OhneEnergieOderVorratBleibtAllesStehen) {
    w.dVorrat = 29.0;
    w.SetzeFeuer(true, 2);
    // An empty battery does more than delay the gun: the fire request and both outstanding shots
    // are dropped, so firing must be requested again later.
    mbl->GibKraftWerk()->SetzeLadung(0.0);
    Schritte(3);
    EXPECT_EQ(w.bEnergieBereit, 0);
    EXPECT_EQ(w.dGeladen, 0.0);
    EXPECT_EQ(w.bFeuer, 0);
    EXPECT_EQ(w.lAusstehend, 0);

    // A fresh gun with neither rounds nor stock, but with the ready flag set by hand. One step
    // corrects the flag and drops the request.
    CQWaffeKK leer;
    leer.SetzeFeuer(true, 1);
    leer.bGeladen = 1;
    leer.Schritt(bucht, mbl);
    EXPECT_EQ(leer.bGeladen, 0);
    EXPECT_EQ(leer.bFeuer, 0);
}

TEST_F(WaffeFeld, RDKzBreite3SchiesstImZehntenSpannSchritt) {
    Bereit(4.0);
    w.SetzeFeuer(true, 1);
    Schritte(1);  // the spring starts
    EXPECT_NEAR(w.dSpannZeit, 5.75, 1e-12);
    // Ten steps after the one that started the spring, eleven in all, which other tests rely on.
    // The following wait begins at 2.875, half the spring time, and so lasts five steps.
    EXPECT_EQ(BisSchuss(20), 10);
    EXPECT_DOUBLE_EQ(w.dNachSchussZeit, 2.875);
    EXPECT_DOUBLE_EQ(w.dGeladen, 3.0);
    int32_t nach = 0;
    // The bound of 20 makes a wait that does not run down fail the test instead of hanging it.
    while (w.dNachSchussZeit > 0.0 && nach < 20) {
        w.Schritt(bucht, mbl);
        ++nach;
    }
    EXPECT_EQ(nach, 5);
    const std::vector<std::string> erwartet = {"WaffeSpannen", "WaffeFeuern1", "WaffeBereit"};
    EXPECT_EQ(krach->namen, std::vector<std::string>{});  // not the player's craft
    // Sounds are recorded from here on, because the craft is now the player's. The second shot
    // repeats the same cycle.
    mbl->SetzeAreaMobil(true);
    w.SetzeFeuer(true, 1);
    BisSchuss(20);
    // The wait after a shot takes five steps; six make sure that the final ready sound has come.
    Schritte(6);
    EXPECT_EQ(krach->namen, erwartet);
}

// A fire request for anzahl salvos of salve shots, with the rounds in the magazine and the shots
// expected to leave.
struct SalvenFall {
    const char* name;
    int32_t salve;
    int32_t anzahl;
    double runden;
    int32_t schuesse;
};

class WaffeSalve : public WaffeFeld, public ::testing::WithParamInterface<SalvenFall> {};

TEST_P(WaffeSalve, HoechstensZweiSchuesse) {
    const SalvenFall& f = GetParam();
    Bereit(f.runden);
    w.lSalve = f.salve;
    // The request is the product, so Salve3Anzahl3 asks for 9 shots. Still just 2 leave, and the
    // rest is dropped, as the cleared fire flag shows.
    w.SetzeFeuer(true, f.salve * f.anzahl);
    const std::size_t vorher = reg->GibKugListe().size();
    // Far more than two shots need, so a third one would have had time to leave.
    Schritte(100);
    EXPECT_EQ(static_cast<int32_t>(reg->GibKugListe().size() - vorher), f.schuesse);
    EXPECT_DOUBLE_EQ(w.dGeladen, f.runden - f.schuesse);
    EXPECT_EQ(w.bFeuer, 0);
}

// A single round in the magazine lowers the limit further: of three shots asked for, one leaves.
INSTANTIATE_TEST_SUITE_P(
    Feuer, WaffeSalve,
    ::testing::Values(SalvenFall{"Salve1", 1, 1, 4.0, 1}, SalvenFall{"Salve3", 3, 1, 4.0, 2},
                      SalvenFall{"Anzahl2", 1, 2, 4.0, 2}, SalvenFall{"Salve3Anzahl3", 3, 3, 4.0, 2},
                      SalvenFall{"Salve3EineRunde", 3, 1, 1.0, 1}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(WaffeFeld, SchussStoesstZurueckUndKostetBonus) {
    welt->lLevelNummer = 1;
    welt->pSpieler = new CQSpieler;
    welt->pSpieler->AddBonus(3);
    mbl->SetzeWinkelDirekt(0.5);
    // Gun and craft point the same way, so the recoil must run exactly opposite at 0.5 + pi.
    w.dRichtung = 0.5;
    Bereit(4.0);
    w.SetzeFeuer(true, 1);
    ASSERT_EQ(BisSchuss(20), 11);
    // Round mass 2 at 15.3 against mass 100, opposite to the heading.
    EXPECT_NEAR(mbl->GibGeschwindigkeit(), 2.0 * 15.3 / 100.0, 1e-12);
    EXPECT_NEAR(mbl->GibRichtung(), 0.5 + kPi, 1e-9);
    // The round's mass leaves the bay: 100 - 2 = 98.
    EXPECT_DOUBLE_EQ(bucht->GibMasse(), 98.0);
    // The shot cost 2 of the 3 bonus points. The next one finds just 1 left, which tests the lower
    // bound.
    EXPECT_EQ(welt->pSpieler->GibBonus(), 1);
    const CQAreaKug* kug = reg->GibKugListe().back();
    EXPECT_EQ(kug->GibTypus(), 101);
    EXPECT_EQ(kug->GibUrsprungId(), mbl->GibId());
    EXPECT_DOUBLE_EQ(kug->GibRadius(), 1.15);
    // The projectile's own mass comes from its volume and the density 0.3, not from
    // dGeschossMasse. That value of 2 sets the recoil and what the bay loses.
    EXPECT_NEAR(kug->GibMasse(), kug->GibVolumen() * 0.3, 1e-12);
    w.SetzeFeuer(true, 1);
    // Five steps let the wait after the first shot run out before the next spring is counted.
    Schritte(5);
    ASSERT_GT(BisSchuss(20), 0);
    EXPECT_EQ(welt->pSpieler->GibBonus(), 0);  // never below 0
}

TEST_F(WaffeFeld, OhneMasseKeinRueckstoss) {
    // Recoil divides by the craft's mass. With mass 0 the push has to be left out, or the speed
    // would no longer be a finite number; the shot itself still leaves.
    mbl->SetzeMassen(0.0, 0.0);
    Bereit(4.0);
    w.SetzeFeuer(true, 1);
    ASSERT_GT(BisSchuss(20), 0);
    EXPECT_EQ(mbl->GibGeschwindigkeit(), 0.0);
    EXPECT_DOUBLE_EQ(w.dGeladen, 3.0);
}

TEST_F(WaffeFeld, OhneMuendungsGeschwKeinSchussUndKeinVorhalt) {
    w.dMuendungsGeschw = 0.0;
    Bereit(4.0);
    w.SetzeFeuer(true, 2);
    // Without muzzle speed the spring is not even started. The request is dropped, but the rounds
    // stay in the magazine.
    EXPECT_EQ(BisSchuss(30), -1);
    EXPECT_EQ(w.dSpannZeit, 0.0);
    EXPECT_EQ(w.bFeuer, 0);
    EXPECT_EQ(w.lAusstehend, 0);
    EXPECT_DOUBLE_EQ(w.dGeladen, 4.0);

    ProbeMbl* ziel = Craft(5100.0, 5000.0);
    // An enemy on radar at distance 100, well within the radius of 1000, so that the missing
    // muzzle speed is what denies the angle.
    ziel->SetzePartei(2);
    ziel->SetzeImRadar(true);
    mbl->SetzeRadarRadius(1000.0);
    CQPunkt vorhalt;
    EXPECT_EQ(w.VorhalteWinkel(area.get(), ziel->GibId(), mbl, area->FeldZuBildKopie(mbl->GibPosition()), 0.0,
                               vorhalt),
              -1.0);
}

// One target: its party, the area's neutral party, peace, radar contact and distance, and whether
// an angle is expected.
struct VorhaltFall {
    const char* name;
    int32_t partei;
    int32_t neutral;
    bool frieden;
    bool imRadar;
    double abstand;
    bool hatWinkel;
};

class WaffeVorhalt : public WaffeFeld, public ::testing::WithParamInterface<VorhaltFall> {};

TEST_P(WaffeVorhalt, NurAufFeindeImRadar) {
    const VorhaltFall& f = GetParam();
    area->SetzNeutralePartei(f.neutral);
    area->SetzFrieden(f.frieden);
    mbl->SetzeRadarRadius(1000.0);
    // The factors 0.6 and 0.8 make the offset exactly abstand long: 500 gives (300, 400).
    const CQPunkt zielOrt(5000.0 + f.abstand * 0.6, 5000.0 + f.abstand * 0.8);
    ProbeMbl* ziel = Craft(zielOrt.X(), zielOrt.Y());
    ziel->SetzePartei(f.partei);
    ziel->SetzeImRadar(f.imRadar);
    CQPunkt vorhalt;
    const double winkel =
        w.VorhalteWinkel(area.get(), ziel->GibId(), mbl, area->FeldZuBildKopie(mbl->GibPosition()), 0.0, vorhalt);
    if (f.hatWinkel) {
        EXPECT_NEAR(winkel, std::atan2(0.8, 0.6), 1e-9);
    } else {
        // -1 stands for no angle, so callers must test for it before turning the gun.
        EXPECT_EQ(winkel, -1.0);
    }
    // The lead point is also filled for the target at 1000, although its angle is refused. Both
    // craft are at rest, so it equals the target's own place.
    if (f.imRadar && f.partei == 2 && !f.frieden && f.neutral == 0) {
        EXPECT_NEAR(vorhalt.X(), zielOrt.X(), 1e-9);
        EXPECT_NEAR(vorhalt.Y(), zielOrt.Y(), 1e-9);
    }
}

// FeindInReichweite is the case that succeeds. The others differ from it in one value each, so a
// refusal points to a single rule. The last target lies at 1000, equal to the radar radius and
// beyond the gun's reach of 750.
INSTANTIATE_TEST_SUITE_P(
    Ruhend, WaffeVorhalt,
    ::testing::Values(VorhaltFall{"EigenePartei", 1, 0, false, true, 500.0, false},
                      VorhaltFall{"NeutralePartei", 2, 2, false, true, 500.0, false},
                      VorhaltFall{"Frieden", 2, 0, true, true, 500.0, false},
                      VorhaltFall{"NichtImRadar", 2, 0, false, false, 500.0, false},
                      VorhaltFall{"FeindInReichweite", 2, 0, false, true, 500.0, true},
                      VorhaltFall{"FeindHinterRadar", 2, 0, false, true, 1000.0, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(WaffeFeld, VorhaltAufGravitatorOhneParteiPruefung) {
    CQAreaGrv* g = Asteroid(5300.0, 5300.0);
    g->SetzeTypus(CQMobGeo::TypGravitator);
    // Party 1 would be refused for a craft, and the radar flag is not set here either; for this
    // type neither stands in the way. The offset (300, 300) gives 45 degrees.
    g->SetzePartei(1);
    mbl->SetzeRadarRadius(1000.0);
    CQPunkt vorhalt;
    EXPECT_NEAR(w.VorhalteWinkel(area.get(), g->GibId(), mbl, area->FeldZuBildKopie(mbl->GibPosition()), 0.0,
                                 vorhalt),
                kPi / 4.0, 1e-9);
    // An id that belongs to nothing in the area gives -1 like any other refusal.
    EXPECT_EQ(w.VorhalteWinkel(area.get(), 987654u, mbl, mbl->GibBildPunkt(), 0.0, vorhalt), -1.0);
}

struct ModellFall {
    int32_t typ;
    double laenge;
    bool turm;
    int32_t magazin;
    int32_t salve;
};

class WaffeModell : public ::testing::TestWithParam<ModellFall> {};

TEST_P(WaffeModell, MagazinUndSalve) {
    const ModellFall& f = GetParam();
    const CQWaffenModell* m = CQWaffeKK::GibModell(f.typ);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->MagazinGroesse(f.laenge, f.turm), f.magazin);
    EXPECT_EQ(m->SalvenGroesse(f.turm), f.salve);
}

// For type 20 at length 14 a turret raises the magazine from 3 to 4 and lowers the salvo from 2 to
// 1. Type 1 holds just 4 rounds even at length 100.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, WaffeModell,
    ::testing::Values(ModellFall{20, 14.0, false, 3, 2}, ModellFall{20, 14.0, true, 4, 1},
                      ModellFall{30, 70.0, false, 11, 3}, ModellFall{1, 100.0, false, 4, 1}),
    [](const auto& i) { return FallName("Typ", i.param.typ, "Laenge", i.param.laenge, "Turm", i.param.turm); });

TEST(WaffeModellTabelle, TypenArtenUndNamen) {
    // Type 4 has no model: the lookup gives null and the kind 0, so callers must check the pointer
    // before using it.
    EXPECT_EQ(CQWaffeKK::GibModell(4), nullptr);
    EXPECT_EQ(CQWaffeKK::KugelArt(4), 0);
    // The type list is ordered in pairs, and both types of a pair fire the same kind of
    // projectile.
    const int32_t arten[6] = {101, 101, 102, 102, 103, 103};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(CQWaffeKK::KugelArt(CQWaffeKK::kTypen[i]), arten[i]);
    EXPECT_STREQ(CQWaffeKK::GibModell(20)->sModell, "GTKm (Gelber Teufel)");
    // The name is compared by bytes, with \xE4 and \xFC as single Latin-1 letters; a UTF-8
    // spelling would fail. The letters r and h end the escapes because they are not hex digits.
    EXPECT_STREQ(CQWaffeKK::GibModell(10)->sAusfuehrung, "Milit\xE4rAusf\xFChrung");
    EXPECT_DOUBLE_EQ(CQWaffeKK::GibModell(1)->Kaliber(3.0), 1.15);
    EXPECT_DOUBLE_EQ(CQWaffeKK::GibModell(1)->Kaliber(2.0), 0.8);
}

struct MasseFall {
    int32_t typ;
    bool volleStruktur;
};

class WaffeStrukturMasse : public ::testing::TestWithParam<MasseFall> {
protected:
    // The edition is set globally and outlives a test. Without this reset, a following case would
    // keep the factor 1.0 and a pointer to an object that no longer exists.
    void TearDown() override { SetzeEdition(nullptr); }
};

// Copper (0.35 F or 0.4 F) × 0.5, model element 0.45 F.
TEST_P(WaffeStrukturMasse, KupferUndElementMitStrukturFaktor) {
    const MasseFall& f = GetParam();
    // Declared outside the if so that it lives as long as the call to StrukturMasse that uses it.
    VolleStrukturEdition voll;
    if (f.volleStruktur) SetzeEdition(&voll);
    const double F = f.volleStruktur ? 1.0 : 0.1;
    const CQWaffenModell* m = CQWaffeKK::GibModell(f.typ);
    const bool zivil = f.typ < 10;
    const double W = 3.0, X = 5.0, cu = 8.96, el = 7.2, masseWert = 2.5;
    // Types below 10 use the civil shares. Type 1 with F = 0.1: 0.21 + 0.65 + 0.1568 + 0.324 =
    // 1.3408, times 2.5 gives 3.352.
    const double erwartet = masseWert * ((zivil ? 0.07 : 0.05) * W + (zivil ? 0.13 : 0.1) * X +
                                         (zivil ? 0.35 * F : 0.4 * F) * 0.5 * cu + 0.45 * F * el);
    EXPECT_NEAR(m->StrukturMasse(masseWert, W, X, cu, el), erwartet, 1e-12 * erwartet);
}

INSTANTIATE_TEST_SUITE_P(Editionen, WaffeStrukturMasse,
                         ::testing::Values(MasseFall{1, false}, MasseFall{1, true}, MasseFall{20, false},
                                           MasseFall{30, true}),
                         [](const auto& i) { return FallName("Typ", i.param.typ, "Voll", i.param.volleStruktur); });

TEST(WaffeForm, UmrissUndMarkenNachTyp) {
    for (const auto& [typ, segmente] : {std::pair<int32_t, int32_t>{1, 14}, {10, 18}, {2, 14}, {30, 18}}) {
        CQWaffeKK w;
        w.lTyp = typ;
        w.dLaenge = 12.0;
        w.dBreite = 2.0;
        w.dMagazin = 3.0;
        w.SetzeOrt(CQPunkt(10.0, -4.0));
        w.BaueForm();
        ASSERT_NE(w.GibUmriss(), nullptr);
        EXPECT_EQ(w.GibUmriss()->lArt, 7);
        // The outline stores two points for each segment, so 14 segments make 28 points and 18
        // make 36. Types from 10 upward have the longer outline.
        EXPECT_EQ(static_cast<int32_t>(w.GibUmriss()->HolListe()->size()), 2 * segmente) << typ;
        ASSERT_NE(w.GibMarken(), nullptr);
        // One mark for each round the magazine can hold.
        ASSERT_EQ(w.GibMarken()->HolListe()->size(), 3u);
        EXPECT_NE(w.GibSchaden(), nullptr);
    }
    CQWaffeKK w;
    w.lTyp = 1;
    w.dLaenge = 12.0;
    w.dBreite = 2.0;
    w.dMagazin = 2.0;
    w.SetzeOrt(CQPunkt(10.0, -4.0));
    w.BaueForm();
    // Marks from the rear point x -6 o plus half a width, one width apart.
    EXPECT_DOUBLE_EQ(w.GibMarken()->HolPunkt(1).X(), 10.0 - 6.0 + 1.0 + 2.0);
    // The marks lie on the gun's axis, at the mount's own height. With width 2 this second mark
    // stands at x = 7.
    EXPECT_DOUBLE_EQ(w.GibMarken()->HolPunkt(1).Y(), -4.0);
    // Inserted at the front: the last segment O-P comes first.
    EXPECT_DOUBLE_EQ(w.GibUmriss()->HolPunkt(0).X(), 10.0);
    EXPECT_DOUBLE_EQ(w.GibUmriss()->HolPunkt(0).Y(), -4.0 - 2.0);
}

TEST(WaffeRecord, GrundZustandUndRundreise) {
    // Has to come first: ErzeugeObjekt below looks the class up by its name, and so does the
    // loading of the gun's parts.
    RegistriereAlleKlassen();
    CQWaffeKK neu;
    EXPECT_EQ(neu.GibKlassenName(), "CQWaffeKK");
    EXPECT_EQ(neu.dWirkungsgrad, 1.0);
    EXPECT_EQ(neu.dLetzterVorhalt, -1.0);
    EXPECT_EQ(neu.lSalve, 1);
    // The outline exists only after BaueForm, so a gun saved before that writes no parts.
    EXPECT_EQ(neu.GibUmriss(), nullptr);

    CQWaffeKK w;
    w.lTyp = 20;
    w.dLaenge = 14.0;
    w.dBreite = 2.0;
    w.dMagazin = 3.0;
    w.dWirkungsgrad = 0.95;
    // A deliberately wrong value: it is not saved, and loading derives it from the efficiency 0.95
    // instead, giving about 0.0127.
    w.dVerlustAnteil = 0.5;
    w.dLetzterVorhalt = 1.25;
    w.lAusstehend = 2;
    w.bUnMunition = 1;
    w.SetzeModell(CQString("GTKm (Gelber Teufel)"));
    w.BaueForm();
    CQSpeicherOStream os;
    w.Speichern(os);
    const Bytes bytes = os.GibBytes();

    CQSpeicherOStream ohne;
    neu.Speichern(ohne);
    // 29 reals, 7 integers and 8 bytes sit between the names and the parts.
    CQSpeicherOStream kopf;
    CQPunkt().Speichern(kopf);
    CQString().Speichern(kopf);
    CQString().Speichern(kopf);
    // Beyond the point and the two names this makes 232 + 28 + 8 + 12 = 280 bytes. The last 12 are
    // three integers that mark the parts as absent.
    EXPECT_EQ(ohne.GibBytes().size(), kopf.GibBytes().size() + 29 * 8 + 7 * 4 + 8 + 3 * 4);

    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQWaffeKK"));
    auto* geladen = dynamic_cast<CQWaffeKK*>(o.get());
    ASSERT_NE(geladen, nullptr);
    CQSpeicherIStream is(bytes);
    geladen->Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(geladen->lTyp, 20);
    EXPECT_EQ(geladen->dLetzterVorhalt, 1.25);
    EXPECT_EQ(geladen->lAusstehend, 2);
    EXPECT_EQ(geladen->bUnMunition, 1);
    EXPECT_STREQ(geladen->GibModell().CStr(), "GTKm (Gelber Teufel)");
    EXPECT_DOUBLE_EQ(geladen->dVerlustAnteil, 1.0 - std::pow(0.95, 0.25));
    ASSERT_NE(geladen->GibUmriss(), nullptr);
    // Type 20 has 18 segments with two points each.
    EXPECT_EQ(geladen->GibUmriss()->HolListe()->size(), 36u);
    EXPECT_NE(geladen->GibSchaden(), nullptr);
    CQSpeicherOStream wieder;
    geladen->Speichern(wieder);
    // Saving again must give the same bytes, which shows that nothing was lost and that the
    // derived loss fraction stays out of the record.
    EXPECT_EQ(wieder.GibBytes(), bytes);
}

// Loss fraction 1 - 0.95^0.25 of every draw heats the plant through the
// bay's mass and heat capacity; the buffer is spent first and heats nothing.
TEST_F(WaffeFeld, EnergieAusPufferDannAusAkkuHeiztKraftWerk) {
    CQAreaMblKraftWerk* kw = mbl->GibKraftWerk();
    bucht->SetzeWaermeKapazitaet(0.5);
    w.dVerlustAnteil = 1.0 - std::pow(0.95, 0.25);
    w.dVorrat = 29.0;
    w.dLadeEnergie = 2.0;
    // The buffer of 3 covers the 2 needed for loading, so 1 remains and neither charge nor
    // temperature may move.
    w.dEnergiePuffer = 3.0;
    const double t0 = kw->GibTemperatur();
    const double l0 = kw->GibLadung();
    Schritte(1);
    EXPECT_DOUBLE_EQ(w.dEnergiePuffer, 1.0);
    EXPECT_DOUBLE_EQ(kw->GibLadung(), l0);
    EXPECT_DOUBLE_EQ(kw->GibTemperatur(), t0);
    EXPECT_DOUBLE_EQ(w.dGeladen, 0.25);

    w.dEnergiePuffer = 0.0;
    Schritte(1);
    // The draw, and what the plant takes to deliver the loss.
    EXPECT_GE(l0 - kw->GibLadung(), 2.0 - 1e-9);
    // About 0.0127 × 2 = 0.0255 is lost as heat. Spread over 100 × 0.5 = 50, it warms the plant by
    // about 0.0005.
    EXPECT_NEAR(kw->GibTemperatur() - t0, w.dVerlustAnteil * 2.0 / (100.0 * 0.5), 1e-12);
    EXPECT_DOUBLE_EQ(w.dGeladen, 0.5);

    // Nothing to heat with: no energy, no loss or no bay capacity.
    const double t1 = kw->GibTemperatur();
    w.HeizeKraftWerk(0.0, mbl);
    w.HeizeKraftWerk(-1.0, mbl);
    // The capacity is a divisor, so 0 must be caught. It is set back afterwards so that the last
    // call tests the missing loss alone.
    bucht->SetzeWaermeKapazitaet(0.0);
    w.HeizeKraftWerk(5.0, mbl);
    bucht->SetzeWaermeKapazitaet(0.5);
    w.dVerlustAnteil = 0.0;
    w.HeizeKraftWerk(5.0, mbl);
    EXPECT_EQ(kw->GibTemperatur(), t1);
}

// A whole cycle must lie 1.25 times above the battery's 5 % rest, else the
// step drops the request and does nothing; the magazine keeps its state.
TEST_F(WaffeFeld, EnergieBereitNurMitVollemZyklusUeberDerReserve) {
    CQAreaMblKraftWerk* kw = mbl->GibKraftWerk();
    const double reserve = 0.05 * kw->GibAkkuKapazitaet();
    w.dLadeEnergie = 1.0;
    w.dSpannEnergie = 1.0;
    w.dSchussEnergie = 1.0;
    w.dExtraSchussEnergie = 1.0;
    Bereit(4.0);
    // Four draws of 1 make a cycle of 4, and 4 × 1.25 = 5. Exactly 5 above the reserve is still
    // refused; 5.001 is enough.
    for (const auto& [ueber, bereit] : {std::pair<double, bool>{5.0, false}, {5.001, true}}) {
        kw->SetzeLadung(reserve + ueber);
        w.SetzeFeuer(true, 2);
        Schritte(1);
        EXPECT_EQ(w.bEnergieBereit != 0, bereit) << ueber;
        EXPECT_EQ(w.bFeuer != 0, bereit) << ueber;
        EXPECT_EQ(w.lAusstehend, bereit ? 2 : 0) << ueber;
        EXPECT_EQ(w.dSpannZeit > 0.0, bereit) << ueber;
        // Loaded rounds survive the refusal, so firing can go ahead without reloading once there
        // is energy again.
        EXPECT_EQ(w.bGeladen, 1);
        w.dSpannZeit = 0.0;
    }
}

// Muzzle speed plus a share of the spread, lifetime range x efficiency / v,
// the kind by type and the carrier's id as the shooter's.
struct KugelFall {
    int32_t typ;
    int32_t art;
};

class WaffeKugel : public WaffeFeld, public ::testing::WithParamInterface<KugelFall> {};

TEST_P(WaffeKugel, ArtGeschwindigkeitUndLebensDauer) {
    w.lTyp = GetParam().typ;
    w.dWirkungsgrad = 0.95;
    Bereit(4.0);
    w.SetzeFeuer(true, 1);
    ASSERT_GT(BisSchuss(20), 0);
    const CQAreaKug* kug = reg->GibKugListe().back();
    EXPECT_EQ(kug->GibTypus(), GetParam().art);
    const double v = kug->GibGeschwindigkeit();
    EXPECT_GE(v, 15.3);
    // The spread is divided by the efficiency: 1.5 / 0.95 is about 1.58, so the speed stays below
    // 16.88.
    EXPECT_LE(v, 15.3 + 1.5 / 0.95);
    // The spread is random, so the lifetime is worked out from the speed found. 712.5 / 15.3 is
    // cut to 46, and the fastest projectile gets 42.
    EXPECT_EQ(kug->GibLebensdauer(), static_cast<int32_t>(750.0 * 0.95 / v));
    // From the mount point half a barrel and 1.5 calibres ahead.
    EXPECT_NEAR(kug->GibPosition().X(), 5000.0 + 6.0 + 1.5 * 1.15, 1e-9);
    // The gun points along x, so the start is moved in x alone, to 5007.725.
    EXPECT_NEAR(kug->GibPosition().Y(), 5000.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Typen, WaffeKugel,
                         ::testing::Values(KugelFall{1, 101}, KugelFall{10, 101}, KugelFall{2, 102},
                                           KugelFall{20, 102}, KugelFall{3, 103}, KugelFall{30, 103}),
                         [](const auto& i) { return FallName("Typ", i.param.typ); });

// A carried craft pushes its carrier by the coupling's total mass and
// shoots in the carrier's name; the carrier itself is not pushed.
TEST_F(WaffeFeld, RueckstossGehtAnDenTraeger) {
    ProbeMbl* traeger = Craft(5000.0, 5020.0, 300.0);
    traeger->ErzeugeGravImp();
    traeger->Kopple(mbl, true, false, false, false, false, 1.0);
    ASSERT_TRUE(mbl->IstGetragen());
    // Read after coupling, so that it includes the carried craft, and before the shot, since
    // firing takes the round's mass out of the bay.
    const double gesamt = traeger->GibGesamtMasse();
    ASSERT_GT(gesamt, 0.0);
    Bereit(4.0);
    w.SetzeFeuer(true, 1);
    ASSERT_GT(BisSchuss(20), 0);
    EXPECT_NEAR(traeger->GibGeschwindigkeit(), 2.0 * 15.3 / gesamt, 1e-12);
    EXPECT_NEAR(traeger->GibRichtung(), kPi, 1e-9);
    EXPECT_EQ(reg->GibKugListe().back()->GibUrsprungId(), traeger->GibId());

    // The carrier's own unit.
    traeger->SetzeGeschwindigkeit(0.0);
    CQAreaMblWaffen* eigene = traeger->ErzeugeWaffen();
    eigene->SetzeMasse(100.0);
    KraftWerk(traeger, 1.0);
    CQWaffeKK u;
    u.lTyp = 1;
    u.dKaliber = 1.15;
    u.dSpannRate = u.dNachSchussRate = 0.25;
    u.dMuendungsGeschw = 15.3;
    u.dReichweite = 750.0;
    u.dGeschossMasse = 2.0;
    u.dGeladen = 4.0;
    u.bGeladen = 1;
    u.SetzeFeuer(true, 1);
    // 20 steps are enough for the one shot asked for. The 3 rounds left prove that it was fired,
    // so the speed of 0 is not due to a gun that stayed silent.
    for (int32_t i = 0; i < 20; ++i) u.Schritt(eigene, traeger);
    EXPECT_DOUBLE_EQ(u.dGeladen, 3.0);
    EXPECT_EQ(traeger->GibGeschwindigkeit(), 0.0);
}

// In level 0 or without a profile no bonus is booked.
TEST_F(WaffeFeld, OhneLevelOderProfilKeinBonus) {
    welt->lLevelNummer = 0;
    welt->pSpieler = new CQSpieler;
    welt->pSpieler->AddBonus(10);
    Bereit(4.0);
    w.SetzeFeuer(true, 1);
    ASSERT_GT(BisSchuss(20), 0);
    EXPECT_EQ(welt->pSpieler->GibBonus(), 10);
    delete welt->pSpieler;
    // With the level now at 1, the missing profile is the single reason for booking nothing; the
    // shot must not touch the null pointer.
    welt->pSpieler = nullptr;
    welt->lLevelNummer = 1;
    w.SetzeFeuer(true, 1);
    Schritte(6);
    EXPECT_GT(BisSchuss(20), 0);
}

// Three debris rings at the barrel, 0.85 lengths ahead of the mount point.
TEST_F(WaffeFeld, ExplosionAmLauf) {
    ASSERT_NE(area->HolXploCo(), nullptr);
    mbl->SetzeMassstab(2.0);
    w.SetzeOrt(CQPunkt(1.0, 2.0));
    w.dRichtung = kPi / 2.0;
    // The scale of 2 is included here: 0.85 × 12 × 2 = 20.4.
    const double a = 0.85 * 12.0 * 2.0;
    // Debris lies within 1.5 of the widest ring radius 0.75 a.
    const CQPunkt lauf(5000.0 - 2.0, 5000.0 + 1.0 + a);
    const std::size_t vorher = TeilchenZahl(*reg);
    const std::size_t fernVorher = TeilchenAusserhalb(*reg, lauf, 1.5 * 0.75 * a);
    w.Explodiere(mbl);
    EXPECT_GT(TeilchenZahl(*reg), vorher);
    // The total grew while the count outside the circle did not, so the new debris lies inside it.
    EXPECT_EQ(TeilchenAusserhalb(*reg, lauf, 1.5 * 0.75 * a), fernVorher);
}

TEST(WaffeRecord, BytesOhneTeile) {
    CQWaffeKK w;
    w.SetzeOrt(CQPunkt(10.0, -4.0));
    w.SetzeAusfuehrung(CQString("Zivil"));
    w.SetzeModell(CQString("RDKz"));
    // The pointers stand in the order of the record. Each field gets its own value from 1.5 to
    // 29.5, so two swapped fields would show.
    double* reelle[] = {&w.dLaenge,         &w.dBreite,        &w.dMasse,          &w.dMaxReichweite,
                        &w.dReichweite,     &w.dMuendungsGeschw, &w.dGeschwStreuung, &w.dMagazin,
                        &w.dGeladen,        &w.dLadeRate,      &w.dKapazitaet,     &w.dVorrat,
                        &w.dKaliber,        &w.dGeschossDichte, &w.dGeschossMasse, &w.dWirkungsgrad,
                        &w.dLadeEnergie,    &w.dSpannEnergie,  &w.dSchussEnergie,  &w.dExtraSchussEnergie,
                        &w.dEnergiePuffer,  &w.dRichtung,      &w.dTrefferFaktor,  &w.dZustand,
                        &w.dSpannZeit,      &w.dSpannRate,     &w.dNachSchussZeit, &w.dNachSchussRate,
                        &w.dLetzterVorhalt};
    for (int32_t i = 0; i < 29; ++i) *reelle[i] = 1.5 + i;
    w.dVerlustAnteil = 0.75;  // not written
    w.lZiel = 300;
    w.lTyp = 10;
    w.lGruppe = 2;
    w.lId = 3;
    w.lAusstehend = 4;
    w.lSalve = 5;
    w.bEnergieBereit = 1;
    w.bFeuer = 1;
    w.bUnMunition = 1;
    CQSpeicherOStream os;
    w.Speichern(os);

    // First the point's record, with its coordinates as reals and again as integers, then the two
    // names in the order Ausfuehrung, Modell.
    Bytes erwartet = Folge({Real(10.0), Real(-4.0), Real(0.0), Ganz(10), Ganz(-4), Ganz(0), {0}, Text(""),
                            Real(0.0), Real(0.0), Real(0.0), Ganz(0), Text("Zivil"), Text("RDKz")});
    for (int32_t i = 0; i < 29; ++i) Haenge(erwartet, Real(1.5 + i));
    // The fifth integer is not set by the test and stays 0; outstanding shots and salvo follow it.
    Haenge(erwartet, Folge({Ganz(300), Ganz(10), Ganz(2), Ganz(3), Ganz(0), Ganz(4), Ganz(5)}));
    Haenge(erwartet, {1, 0, 1, 1, 0, 0, 0, 0});
    Haenge(erwartet, Folge({Ganz(0), Ganz(0), Ganz(0)}));
    EXPECT_EQ(os.GibBytes(), erwartet);

    // The loss fraction follows the stored efficiency (16.5).
    CQWaffeKK geladen;
    CQSpeicherIStream is(erwartet);
    geladen.Laden(is);
    EXPECT_EQ(is.GibRest(), 0u);
    // The efficiency is the sixteenth real and holds 1.5 + 15 = 16.5. The result is negative,
    // about -1.015, which shows that loading takes the stored value without limiting it.
    EXPECT_DOUBLE_EQ(geladen.dVerlustAnteil, 1.0 - std::pow(16.5, 0.25));
    EXPECT_EQ(geladen.lZiel, 300);
    EXPECT_EQ(geladen.bFeuer, 1);
}

TEST(WaffeRecord, UnbekannteTeilKlasseEndetMit1002) {
    RegistriereAlleKlassen();
    CQWaffeKK w;
    CQSpeicherOStream os;
    w.Speichern(os);
    Bytes b = os.GibBytes();
    // Cuts off the three markers for absent parts. In their place comes a part marked as present
    // whose class name the factory does not know.
    b.resize(b.size() - 12);
    Haenge(b, Folge({Ganz(1), Text("CQGibtEsNicht")}));
    // Loading ends the whole process, so it has to run in the child process of a death test. An
    // exit status keeps only the low eight bits, and 1002 becomes 234.
    EXPECT_EXIT(
        {
            CQWaffeKK neu;
            CQSpeicherIStream is(b);
            neu.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

}  // namespace
