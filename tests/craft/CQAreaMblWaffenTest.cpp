/*
 * Checks a craft's weapons bay from outside: tests add units through AddWaffe, change ammunition
 * or condition, then read back ranges, masses, messages, explosions and record bytes. The shared
 * fixture hangs a fresh bay on a craft before every fixture test, and the parameterised suites run
 * one test body over a table of named cases. Damage tests work on two levels, the works' own
 * condition set by SetzeZustandDirekt and the units' condition set by SetzeZustand, whose call
 * also shows whether the works is lost. Field size and craft type are set before units are added,
 * because ranges and magazines are read straight from the new unit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAnimCo.h"
#include "craft/CQAreaMblHulle.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "tests/craft/MblTeilWelt.h"

namespace {
// Unit types as AddWaffe takes them. Types below 10 count as civil in the mass test, so 1 is civil
// while 20 and 30 are not.
constexpr int32_t kRDKz = 1;
constexpr int32_t kGTKm = 20;
constexpr int32_t kBGKm = 30;
// A type of the craft for SetzTypus, not a unit type. It changes the magazine and salvo of a kGTKm
// unit mounted on that craft.
constexpr int32_t kTurm = 1028;

// A bay of the weapons works of the player's craft, damage on.
class Waffen : public MblTeilWelt {
protected:
    // The base SetUp must run first, since area and mbl are used right after it. The bay is handed
    // to the craft as a raw pointer and the fixture never deletes it.
    void SetUp() override {
        MblTeilWelt::SetUp();
        area->SetzMaterie(true);
        mbl->SetzeBeschaedigbar(true);
        mbl->SetzeBeschaedigbar2(true);
        bucht = new CQAreaMblWaffen(mbl.get(), 20.0, 5.0, 1.0, nullptr, CQString("BUCHT"), nullptr);
        mbl->SetzeWaffen(bucht);
    }
    // Returns the unit just appended, so it fits known types only. An unknown type appends
    // nothing, and back() would then yield an earlier unit or, on an empty list, be undefined.
    CQWaffeKK* Neu(int32_t typ, int32_t gruppe = 1, double laenge = 10.0) {
        bucht->AddWaffe(0.0, typ, gruppe, CQPunkt(), 0.0, laenge, 2.0, 1.0);
        return bucht->GibWaffenListe().back();
    }
    // FE explosions the area's animation container holds.
    std::size_t Explosionen() const {
        // A missing area object or animation container counts as zero explosions instead of being
        // dereferenced.
        const CQAnimCo* anim = area->HolAreaObj() ? area->HolAreaObj()->HolAnimCo() : nullptr;
        return anim ? anim->GibExploFE().size() : 0u;
    }
    CQAreaMblWaffen* bucht = nullptr;
};

// One range case: field width and height, unit type and the expected range. The name becomes part
// of the test name, so it must be unique and hold only letters, digits and underscores.
struct WeiteFall {
    const char* name;
    double breite, hoehe;
    int32_t typ;
    double weite;
};
class WaffenWeite : public Waffen, public ::testing::WithParamInterface<WeiteFall> {};

// The range is the smaller of 95 % of the field's shorter side and a limit of the type. On 1000 x
// 600 both types get 0.95 * 600 = 570; on 2000 x 2000 the field would allow 1900, so the limits
// 750 and 1500 decide. With a single unit, the bay's largest and smallest range are the same.
TEST_P(WaffenWeite, NachFeldUndModell) {
    const WeiteFall& f = GetParam();
    area->SetzFeldGroesseMittig(CQPunkt(f.breite, f.hoehe));
    const CQWaffeKK* w = Neu(f.typ);
    EXPECT_DOUBLE_EQ(w->dMaxReichweite, 0.95 * std::min(f.breite, f.hoehe));
    EXPECT_DOUBLE_EQ(w->dReichweite, f.weite);
    EXPECT_DOUBLE_EQ(bucht->GibReichweite(), f.weite);
    EXPECT_DOUBLE_EQ(bucht->GibKleinsteReichweite(), f.weite);
}

INSTANTIATE_TEST_SUITE_P(Felder, WaffenWeite,
                         ::testing::Values(WeiteFall{"Feld1000x600_RDKz", 1000, 600, kRDKz, 570},
                                           WeiteFall{"Feld1000x600_BGKm", 1000, 600, kBGKm, 570},
                                           WeiteFall{"Feld2000x2000_RDKz", 2000, 2000, kRDKz, 750},
                                           WeiteFall{"Feld2000x2000_BGKm", 2000, 2000, kBGKm, 1500}),
                         [](const ::testing::TestParamInfo<WeiteFall>& i) { return std::string(i.param.name); });

// The field allows 1900, so both units reach their type limits and the bay must report 1500 and
// 750. The shorter range is added last, so a bay that only kept the latest value would fail.
TEST_F(Waffen, KleinsteUndGroessteWeiteUeberAlleEinheiten) {
    area->SetzFeldGroesseMittig(CQPunkt(2000.0, 2000.0));
    Neu(kBGKm);
    Neu(kRDKz);
    EXPECT_DOUBLE_EQ(bucht->GibReichweite(), 1500.0);
    EXPECT_DOUBLE_EQ(bucht->GibKleinsteReichweite(), 750.0);
    EXPECT_EQ(bucht->GibWaffenListe()[0]->lId, 0);
    EXPECT_EQ(bucht->GibWaffenListe()[1]->lId, 1);
    EXPECT_EQ(bucht->GibWirkungsGrad(), 0.95);
}

// Here typus belongs to the craft and typ to the unit. The magazine is a double but is compared
// exactly, as the expected values are whole numbers.
struct MagazinFall {
    const char* name;
    int32_t typus, typ;
    double laenge;
    double magazin;
    int32_t salve;
};
class WaffenMagazin : public Waffen, public ::testing::WithParamInterface<MagazinFall> {};

// The craft's type is set before the unit is added, because magazine and salvo depend on it: a
// kGTKm unit of length 14 holds 3 rounds with salvo 2, but 4 rounds with salvo 1 on kTurm.
TEST_P(WaffenMagazin, NachLaengeUndTurm) {
    const MagazinFall& f = GetParam();
    mbl->SetzTypus(f.typus);
    const CQWaffeKK* w = Neu(f.typ, 1, f.laenge);
    EXPECT_EQ(w->dMagazin, f.magazin);
    EXPECT_EQ(w->lSalve, f.salve);
}

INSTANTIATE_TEST_SUITE_P(Modelle, WaffenMagazin,
                         ::testing::Values(MagazinFall{"GTKm14", 1000, kGTKm, 14.0, 3.0, 2},
                                           MagazinFall{"GTKm14AufTurm", kTurm, kGTKm, 14.0, 4.0, 1},
                                           MagazinFall{"BGKm70", 1000, kBGKm, 70.0, 11.0, 3}),
                         [](const ::testing::TestParamInfo<MagazinFall>& i) { return std::string(i.param.name); });

// A refused type must leave no trace: the list stays empty, the next id stays 0 and the efficiency
// keeps the value it also has with units.
TEST_F(Waffen, UnbekannterTypFuegtNichtsHinzu) {
    bucht->AddWaffe(0.0, 4, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    EXPECT_EQ(bucht->GibAnzahl(), 0);
    EXPECT_EQ(bucht->GibNaechsteId(), 0);
    EXPECT_EQ(bucht->GibWirkungsGrad(), 0.95);
}

// The first argument of AddWaffe is the wanted start stock. 10 is taken as it is, 100 is cut to
// 29, which gives 39 in all. Capacity is 60 for each of the two units, so 120 - 39 = 81 places are
// free. A type with no unit in the bay has no free places.
TEST_F(Waffen, VorratBegrenztDurchStartBestand) {
    bucht->AddWaffe(10.0, kRDKz, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    bucht->AddWaffe(100.0, kRDKz, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    EXPECT_EQ(bucht->GibWaffenListe()[0]->dVorrat, 10.0);
    EXPECT_EQ(bucht->GibWaffenListe()[1]->dVorrat, 29.0);
    EXPECT_EQ(bucht->MunitionsBestand(), 39);
    EXPECT_EQ(bucht->MunitionsKapazitaet(), 120);
    EXPECT_EQ(bucht->FreieMunitionsPlaetze(kRDKz), 81);
    EXPECT_EQ(bucht->FreieMunitionsPlaetze(kBGKm), 0);
}

// LadeMunition fills matching units in list order and returns the rounds that found no place. Of
// the first 50, a takes 30 and b takes 20. Of the second 50, b takes its last 20 and 30 come back.
// Without a kBGKm unit all 5 are returned.
TEST_F(Waffen, LadeMunitionFuelltDerReiheNach) {
    CQWaffeKK* a = Neu(kRDKz);
    CQWaffeKK* b = Neu(kRDKz);
    a->dVorrat = 30.0;  // 30 places free
    b->dVorrat = 20.0;  // 40 places free
    // Read after the stocks were set by hand, so the later difference is just the 50 rounds
    // loaded.
    const double masse = bucht->GibMasse();
    EXPECT_EQ(bucht->LadeMunition(kRDKz, 50), 0);
    EXPECT_EQ(a->dVorrat, 60.0);
    EXPECT_EQ(b->dVorrat, 40.0);
    EXPECT_NEAR(bucht->GibMasse(), masse + 50.0 * a->dGeschossMasse, 1e-12 * bucht->GibMasse());
    EXPECT_EQ(bucht->LadeMunition(kRDKz, 50), 30);
    EXPECT_EQ(bucht->LadeMunition(kBGKm, 5), 5);
}

// Feuer takes a group and a number of shots. The ready unit owes two rounds per shot, so 1 gives 2
// and 3 gives 6; the second order replaces the first, as adding would give 8. Group 0 also reaches
// the unit of group 1, which owes a single round although 3 were asked for.
TEST_F(Waffen, FeuerNachGruppeUndAnzahl) {
    CQWaffeKK* eins = Neu(kRDKz, 1);
    CQWaffeKK* bereit = Neu(kGTKm, 2);
    CQWaffeKK* leer = Neu(kRDKz, 2);
    leer->dVorrat = 0.0;
    bereit->bEnergieBereit = 1;
    bereit->bGeladen = 1;
    bucht->Feuer(2, 1);
    EXPECT_EQ(eins->bFeuer, 0);
    EXPECT_EQ(bereit->bFeuer, 1);
    EXPECT_EQ(bereit->lAusstehend, 2);
    EXPECT_EQ(leer->bFeuer, 0);
    EXPECT_EQ(leer->lAusstehend, 0);
    bucht->Feuer(2, 3);
    EXPECT_EQ(bereit->lAusstehend, 6);
    bucht->Feuer(0, 3);
    EXPECT_EQ(eins->bFeuer, 1);
    EXPECT_EQ(eins->lAusstehend, 1);
}

// The units fall to 0.01 and are removed, while the works keeps its own condition and survives.
// Removing units during the pass must not skip a neighbour, so each of the ids 0, 1 and 2 has to
// report once, in that order.
TEST_F(Waffen, AusfallDreierEinheitenMeldetNullEinsZwei) {
    mbl->SetzeAreaMobil(true);
    Neu(kRDKz);
    Neu(kGTKm);
    Neu(kBGKm);
    bucht->SetzeZustand(0.01);
    EXPECT_EQ(bucht->GibAnzahl(), 0);
    EXPECT_FALSE(bucht->IstZerstoert());
    const std::vector<std::string> m = Meldungen();
    // An assertion that ends the test, because the lines below index three messages.
    ASSERT_EQ(m.size(), 3u);
    // Newest first.
    EXPECT_EQ(m[2], "Waffen an K: Waffe (0) funktionsunf\xE4hig!");
    EXPECT_EQ(m[1], "Waffen an K: Waffe (1) funktionsunf\xE4hig!");
    EXPECT_EQ(m[0], "Waffen an K: Waffe (2) funktionsunf\xE4hig!");
}

// A works condition and whether the bay counts as destroyed with it.
struct WerkFall {
    const char* name;
    double zustand;
    bool zerstoert;
};
class WaffenWerk : public Waffen, public ::testing::WithParamInterface<WerkFall> {};

// The limit is strict: 0.0149 destroys the works, exactly 0.015 does not. The 0.5 goes to the unit
// and does not replace the works' condition.
TEST_P(WaffenWerk, ZerstoertUnterGrenze) {
    Neu(kRDKz);
    bucht->SetzeZustandDirekt(GetParam().zustand);
    bucht->SetzeZustand(0.5);
    EXPECT_EQ(bucht->IstZerstoert(), GetParam().zerstoert);
    // The units stay listed; the craft deletes the whole bay on its next step.
    EXPECT_EQ(bucht->GibAnzahl(), 1);
    EXPECT_EQ(Explosionen(), GetParam().zerstoert ? 1u : 0u);
    // A destroyed works is set to exactly 0, not left at 0.0149.
    if (GetParam().zerstoert) {
        EXPECT_EQ(bucht->GibZustand(), 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Grenze, WaffenWerk,
                         ::testing::Values(WerkFall{"Z0_0149", 0.0149, true}, WerkFall{"Z0_015", 0.015, false}),
                         [](const ::testing::TestParamInfo<WerkFall>& i) { return std::string(i.param.name); });

TEST_F(Waffen, OhneSchadenBleibenEinheitenUnberuehrt) {
    area->SetzMaterie(false);
    CQWaffeKK* w = Neu(kRDKz);
    w->dZustand = 0.3;
    bucht->SetzeZustandDirekt(0.5);
    bucht->SetzeZustand(0.01);
    EXPECT_EQ(w->dZustand, 0.3);
    EXPECT_EQ(bucht->GibZustand(), 1.0);
    EXPECT_EQ(bucht->GibMittlererZustand(), 1.0);
}

// The works counts as one more item beside the units: (0.4 + 0.7 + 0.7) / 3 = 0.6.
TEST_F(Waffen, MittlererZustandUeberWerkUndEinheiten) {
    Neu(kRDKz);
    Neu(kRDKz);
    bucht->SetzeZustandDirekt(0.4);
    bucht->SetzeZustand(0.7);
    EXPECT_DOUBLE_EQ(bucht->GibMittlererZustand(), (0.4 + 0.7 + 0.7) / 3.0);
}

// Without hull, compartments or mark point: their terms count 0, the
// marks sit at the craft's centre.
TEST_F(Waffen, OhneHulleAbteilungenUndMarkPunkt) {
    // Only the two element terms remain, for elements 29 and 77, and both scale with the edition's
    // factor. The leading 2.0 is the bay's fourth constructor argument, by which the specific mass
    // is divided again.
    const double f = GibEdition().GibStrukturMassFaktor();
    const double erwartet =
        2.0 * (0.4 * f) * 0.5 * tabelle->GibDichte(29) + 2.0 * (0.45 * f) * tabelle->GibDichte(77);
    auto* b = new CQAreaMblWaffen(mbl.get(), 20.0, 5.0, 2.0, nullptr, CQString("BUCHT"), nullptr);
    mbl->SetzeWaffen(b);
    EXPECT_GT(erwartet, 0.0);
    EXPECT_NEAR(b->GibMasse(), erwartet, 1e-12 * erwartet);
    EXPECT_NEAR(b->GibSpezMasse(), erwartet / 2.0, 1e-12 * erwartet);
    EXPECT_EQ(b->GibWaermeKapazitaet(), tabelle->Element(77)->dWaerme);
    // First a works that survives at 0.5, then one lost at 0.001, so the path through the
    // destruction also runs with no mark point list.
    b->SetzeZustandDirekt(0.5);
    b->SetzeZustand(0.5);
    b->SetzeZustandDirekt(0.001);
    b->SetzeZustand(0.5);
    EXPECT_TRUE(b->IstZerstoert());
}

// The 2000 x 2000 field gives the unit its full range of 750. With -1000.0 as the fifth argument
// the direction comes from the mount: 5 to the side over 750 ahead, about 0.0067 rad.
TEST_F(Waffen, EnergienUndRichtungAusDerMontage) {
    area->SetzFeldGroesseMittig(CQPunkt(2000.0, 2000.0));
    CQPunkt montage;
    montage.Setze(0.0, 5.0, 0.0);
    bucht->AddWaffe(0.0, kRDKz, 1, montage, -1000.0, 10.0, 2.0, 1.0);
    const CQWaffeKK* w = bucht->GibWaffenListe()[0];
    const double c = area->GibC();
    // The shot energy is the classical 0.5 * m * v * v at 0.056 of the area's c; loading and
    // tensioning energy are fixed shares of it.
    const double v = 0.051 * c + 0.005 * c;
    const double e = 0.5 * w->dGeschossMasse * v * v;
    EXPECT_GT(w->dGeschossMasse, 0.0);
    EXPECT_DOUBLE_EQ(w->dSchussEnergie, e);
    EXPECT_DOUBLE_EQ(w->dLadeEnergie, 0.15 * e);
    EXPECT_DOUBLE_EQ(w->dSpannEnergie, 0.05 * e);
    EXPECT_DOUBLE_EQ(w->dRichtung, std::atan2(5.0, 750.0));
    // The loss share is the fourth root form of the efficiency: about 0.0127, and four such losses
    // in a row leave 0.95.
    EXPECT_DOUBLE_EQ(w->dVerlustAnteil, 1.0 - std::pow(0.95, 0.25));
}

// Losing the works of the mobile the area treats as its own pauses the world. The unit stays
// listed, and the newest message is the one about the works.
TEST_F(Waffen, WerkZerstoertHaeltDasSpielAnFuerDenSpieler) {
    mbl->SetzeAreaMobil(true);
    Neu(kRDKz);
    bucht->SetzeZustandDirekt(0.01);
    bucht->SetzeZustand(0.5);
    EXPECT_TRUE(bucht->IstZerstoert());
    EXPECT_EQ(bucht->GibAnzahl(), 1);
    EXPECT_TRUE(welt->bPause);
    const std::vector<std::string> m = Meldungen();
    ASSERT_FALSE(m.empty());
    // The escapes are Latin-1 bytes. Each one ends by itself, because the letter that follows, r
    // or h, is no hex digit.
    EXPECT_EQ(m[0], "Waffen an K: WaffenWerk zerst\xF6rt, alle Waffen/Traktoren funktionsunf\xE4hig!");
}

// Reading a record and writing it again must give the same bytes. The next id comes back as 2, so
// a unit added after loading does not reuse the ids 0 and 1.
TEST_F(Waffen, RecordZurueck) {
    area->SetzFeldGroesseMittig(CQPunkt(2000.0, 2000.0));
    Neu(kRDKz, 2);
    Neu(kBGKm, 3);
    bucht->SetzeZustandDirekt(0.75);
    const Bytes b = Record(*bucht);
    std::unique_ptr<CQAreaMblWaffen> gelesen = LadeNeu<CQAreaMblWaffen>("CQAreaMblWaffen", b);
    ASSERT_NE(gelesen, nullptr);
    ASSERT_EQ(gelesen->GibAnzahl(), 2);
    EXPECT_EQ(gelesen->GibWaffenListe()[1]->lTyp, kBGKm);
    EXPECT_EQ(gelesen->GibWaffenListe()[1]->lGruppe, 3);
    EXPECT_EQ(gelesen->GibNaechsteId(), 2);
    EXPECT_EQ(gelesen->GibReichweite(), 1500.0);
    EXPECT_EQ(gelesen->GibKleinsteReichweite(), 750.0);
    EXPECT_EQ(gelesen->GibZustand(), 0.75);
    EXPECT_EQ(gelesen->GibName(), CQString("BUCHT"));
    ASSERT_NE(gelesen->GibSchaden(), nullptr);
    EXPECT_EQ(Record(*gelesen), b);
}

// The class name inside the record becomes CQXaffeKK. Its length is unchanged, so the bytes around
// it stay in place and only the lookup of the name can fail.
TEST_F(Waffen, RecordMitUnbekannterEinheitEndetMit1002) {
    Neu(kRDKz);
    Bytes b = Record(*bucht);
    const std::string alt = "CQWaffeKK";
    const auto it = std::search(b.begin(), b.end(), alt.begin(), alt.end());
    ASSERT_NE(it, b.end());
    *(it + 2) = 'X';
    // The load runs in a child process, since it ends the program. An exit status keeps only the
    // low 8 bits, so 1002 arrives as 1002 - 3 * 256 = 234.
    EXPECT_EXIT(LadeNeu<CQAreaMblWaffen>("CQAreaMblWaffen", b), ::testing::ExitedWithCode(1002 & 0xFF), "");
}
}  // namespace

namespace {
// Explodes once, at the first mark point turned with the craft, and hands
// the area's animation container one FE explosion with the works' values.
TEST_F(Waffen, WerkExplodiertEinmalAmErstenMarkPunkt) {
    mbl->SetzeAreaMobil(true);
    mbl->SetzePositionUndBild(CQPunkt(100.0, 200.0));
    mbl->SetzeWinkelDirekt(kPi / 2.0);
    mbl->SetzeGeschwindigkeitPolar(2.0, kPi / 2.0, 0.0, 0.0);
    area->SetzFrameZahl(77);
    // The mark point is relative to the craft. Turned by 90 degrees, (10, 0) becomes (0, 10), and
    // with the craft at (100, 200) the explosion's centre is (100, 210).
    auto* punkte = new std::vector<CQPunkt*>{new CQPunkt(10.0, 0.0)};
    auto* b = new CQAreaMblWaffen(mbl.get(), 20.0, 5.0, 1.0, punkte, CQString("BUCHT"), nullptr);
    mbl->SetzeWaffen(b);
    b->AddWaffe(0.0, kRDKz, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    b->SetzeZustandDirekt(0.01);
    b->SetzeZustand(0.5);
    // The second call meets a works that is already destroyed and must add neither another
    // explosion nor another message.
    b->SetzeZustand(0.5);
    EXPECT_TRUE(b->IstZerstoert());
    EXPECT_EQ(b->GibAnzahl(), 1);
    ASSERT_EQ(Explosionen(), 1u);
    const CQAnimCoKugExploFE* e = area->HolAreaObj()->HolAnimCo()->GibExploFE()[0];
    EXPECT_EQ(e->lUrsprungId, static_cast<int32_t>(mbl->GibId()));
    EXPECT_EQ(e->lAnzahl, 40);
    EXPECT_EQ(e->lRest, 10);
    // The lifetime is checked as a range from 75 to 150, both ends included, not as one value.
    EXPECT_GE(e->lLebensDauer, 75);
    EXPECT_LE(e->lLebensDauer, 150);
    EXPECT_EQ(e->lRingGroesse, 1);
    EXPECT_EQ(e->lRingIndex, 0);
    EXPECT_EQ(e->lRingZahl, 1);
    EXPECT_EQ(e->lStartFrame, 77);
    EXPECT_EQ(e->dRadius, 20.0);
    EXPECT_EQ(e->dTraegerRichtung, mbl->GibRichtung());
    EXPECT_EQ(e->dTraegerGeschw, mbl->GibGeschwindigkeit());
    EXPECT_EQ(e->dGeschw, 0.9);
    EXPECT_EQ(e->dRandGeschw, 0.0);
    // Near, not equal: the cosine of a rounded pi / 2 is not exactly 0.
    EXPECT_NEAR(e->ptZentrum.X(), 100.0, 1e-9);
    EXPECT_NEAR(e->ptZentrum.Y(), 210.0, 1e-9);
    EXPECT_NEAR(e->ptPunkt.X(), 100.0, 1e-9);
    EXPECT_NEAR(e->ptPunkt.Y(), 220.0, 1e-9);
    const std::vector<std::string> m = Meldungen();
    EXPECT_EQ(std::count(m.begin(), m.end(),
                         std::string("Waffen an K: WaffenWerk zerst\xF6rt, alle Waffen/Traktoren funktionsunf\xE4hig!")),
              1);
}

// Without a mark point the explosion sits at the craft's centre.
TEST_F(Waffen, WerkOhneMarkPunktExplodiertInDerMitte) {
    // The angle of 1.0 must not matter here, as there is no offset to turn.
    mbl->SetzePositionUndBild(CQPunkt(300.0, 400.0));
    mbl->SetzeWinkelDirekt(1.0);
    bucht->SetzeZustandDirekt(0.01);
    bucht->SetzeZustand(0.5);
    ASSERT_EQ(Explosionen(), 1u);
    const CQAnimCoKugExploFE* e = area->HolAreaObj()->HolAnimCo()->GibExploFE()[0];
    EXPECT_NEAR(e->ptZentrum.X(), 300.0, 1e-9);
    EXPECT_NEAR(e->ptZentrum.Y(), 400.0, 1e-9);
}

// With 800 explosions held, the container takes no more. The works must still be destroyed, so its
// state may not depend on whether the explosion found a place.
TEST_F(Waffen, VolleAnimationenNehmenKeineExplosionMehr) {
    CQAnimCo* anim = area->HolAreaObj()->HolAnimCo();
    for (int i = 0; i < 800; ++i) anim->AddExploFE(new CQAnimCoKugExploFE());
    Neu(kRDKz);
    bucht->SetzeZustandDirekt(0.01);
    bucht->SetzeZustand(0.5);
    EXPECT_TRUE(bucht->IstZerstoert());
    EXPECT_EQ(Explosionen(), 800u);
    EXPECT_EQ(bucht->GibAnzahl(), 1);
}

// The works' and the units' structure with hull and compartments, in the
// children's edition (factor 0.1) and in the level game's (1.0).
class WaffenMasse : public Waffen, public ::testing::WithParamInterface<bool> {};

TEST_P(WaffenMasse, NachHulleAbteilungenElementenUndEdition) {
    // Static, because SetzeEdition is given its address and the object must outlive this test
    // body.
    static VolleStrukturEdition voll;
    if (GetParam()) SetzeEdition(&voll);
    const double f = GibEdition().GibStrukturMassFaktor();
    EXPECT_EQ(f, GetParam() ? 1.0 : 0.1);
    auto* hulle = new CQAreaMblHulle();
    const int32_t typ = 6;
    const double a = 2.5, b = -4.0, v = 1000.0;
    hulle->Initialisiere(mbl.get(), &typ, &a, &b, &v);
    mbl->SetzeHulle(hulle);
    auto* abteil = new CQAreaMblAbteilungen();
    abteil->RichteEin(mbl.get(), 500.0, 1.0);
    mbl->SetzeAbteilungen(abteil);
    const double W = hulle->GibDichte();
    const double X = abteil->GibDichte();
    // With a density of 0 the mass checks would pass even if the hull or compartment term were
    // left out.
    ASSERT_GT(W, 0.0);
    ASSERT_GT(X, 0.0);
    const double cu = tabelle->GibDichte(29);
    const double ir = tabelle->GibDichte(77);

    auto* werk = new CQAreaMblWaffen(mbl.get(), 20.0, 5.0, 2.0, nullptr, CQString("BUCHT"), nullptr);
    mbl->SetzeWaffen(werk);
    // The edition's factor scales the two element terms only; the compartment and hull terms, 0.1
    // and 0.05 of the volume 2.0, are the same in both editions.
    double erwartet = 0.1 * 2.0 * X + 0.05 * 2.0 * W + 2.0 * (0.4 * f) * 0.5 * cu + 2.0 * (0.45 * f) * ir;
    EXPECT_NEAR(werk->GibMasse(), erwartet, 1e-12 * erwartet);
    EXPECT_NEAR(werk->GibSpezMasse(), erwartet / 2.0, 1e-12 * erwartet);

    struct Einheit {
        int32_t typ, element;
        double geschossDichte;
    };
    // Unit type, the element of its structure and its projectile density. Civil type n and its
    // partner 10 * n differ in element but share the projectile density.
    const Einheit einheiten[] = {{1, 26, tabelle->GibTitanDichte()},  {10, 27, tabelle->GibTitanDichte()},
                                 {2, 24, tabelle->GibNiobDichte()},   {20, 25, tabelle->GibNiobDichte()},
                                 {3, 22, tabelle->GibWolframDichte()}, {30, 23, tabelle->GibWolframDichte()}};
    for (const Einheit& e : einheiten) {
        werk->AddWaffe(0.0, e.typ, 1, CQPunkt(), 0.0, 10.0, 2.0, 3.0);
        const CQWaffeKK* w = werk->GibWaffenListe().back();
        const bool zivil = e.typ < 10;
        const double masse = 3.0 * ((zivil ? 0.07 : 0.05) * W + (zivil ? 0.13 : 0.1) * X +
                                    (zivil ? 0.35 : 0.4) * f * 0.5 * cu + 0.45 * f * tabelle->GibDichte(e.element));
        EXPECT_NEAR(w->dMasse, masse, 1e-12 * masse) << e.typ;
        EXPECT_GT(e.geschossDichte, 0.0);
        EXPECT_EQ(w->dGeschossDichte, e.geschossDichte) << e.typ;
        // The expected total carries on from the works alone and grows by each unit plus its
        // rounds in stock.
        erwartet += w->dMasse + w->dGeschossMasse * w->dVorrat;
        // Civil and other types alternate, so the flag must switch back to true after a civil
        // unit: it follows the unit added last.
        EXPECT_EQ(werk->IstZivil(), zivil) << e.typ;
    }
    EXPECT_NEAR(werk->GibMasse(), erwartet, 1e-12 * erwartet);
}

// Bool() yields false and true, which run as Kinder and Levelspiel.
INSTANTIATE_TEST_SUITE_P(Editionen, WaffenMasse, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return std::string(i.param ? "Levelspiel" : "Kinder");
                         });

// Without a craft only the defaults stand; the given lists are not kept.
TEST(WaffenRecord, OhneMblGrundwerteInLiteralenBytes) {
    // Both lists are filled, so the null getters below show that they were dropped and not merely
    // empty.
    auto* punkte = new std::vector<CQPunkt*>{new CQPunkt(1.0, 2.0)};
    auto* texte = new std::vector<CQString*>{new CQString("T")};
    CQAreaMblWaffen b(nullptr, 20.0, 5.0, 1.0, punkte, CQString("BUCHT"), texte);
    EXPECT_EQ(b.GibSchaden(), nullptr);
    EXPECT_EQ(b.GibMarkPunkte(), nullptr);
    EXPECT_EQ(b.GibTexte(), nullptr);
    EXPECT_EQ(b.GibMasse(), 0.0);
    CQSpeicherOStream os;
    b.Speichern(os);
    Bytes erwartet = {0, 0, 0, 0,   // no damage state
                      0, 0, 0, 0,   // next id
                      1, 0};        // civil, not destroyed
    // Nine doubles of 8 bytes. The sizes 20, 5 and 1 given to the constructor do not show up; they
    // are written as 0.
    erwartet.insert(erwartet.end(), 9 * 8, 0);  // ranges, efficiency, sizes, masses, heat capacity
    // Doubles in little-endian IEEE 754 form: the last two bytes F0 BF stand for -1, F0 3F for 1.
    for (const Bytes& d : {Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0xBF},    // last lead -1
                           Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F},    // condition 1
                           Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}})   // mean condition 1
        erwartet.insert(erwartet.end(), d.begin(), d.end());
    // Four 32-bit zeros. The name is among them, so BUCHT is not stored without a craft either.
    erwartet.insert(erwartet.end(), 4 * 4, 0);  // units, name, mark points, texts
    EXPECT_EQ(os.GibBytes(), erwartet);
}

// The text count comes last in the record, so the unit ahead of it must survive a huge count. A
// missing list and an empty one are both accepted.
TEST_F(Waffen, RecordMitRiesigerTextZahlLiestNichtWeiter) {
    Neu(kRDKz);
    CQAreaMblWaffen gelesen;
    LadeMitRiesigerAnzahl(gelesen, Record(*bucht), 4);
    EXPECT_TRUE(!gelesen.GibTexte() || gelesen.GibTexte()->empty());
    EXPECT_EQ(gelesen.GibAnzahl(), 1);
}
}  // namespace

namespace {
// Drawing an armed craft raises the registry's no-ammunition flag when its
// units hold no whole round, loaded or in stock; only where the weapons are
// drawn at all.
struct MunitionsFall {
    const char* name;
    // Loaded rounds and stock, written to both units of a case.
    double geladen, vorrat;
    int32_t anzeigeModus;
    bool hullKreise;
    bool gesetzt;
};
class KeineMunition : public Waffen, public ::testing::WithParamInterface<MunitionsFall> {};

TEST_P(KeineMunition, BeimZeichnenGemeldet) {
    const MunitionsFall& f = GetParam();
    for (int i = 0; i < 2; ++i) {
        CQWaffeKK* w = Neu(kRDKz);
        w->dGeladen = f.geladen;
        w->dVorrat = f.vorrat;
    }
    // Both display settings have to stand before Zeichne, which is the call that raises the flag.
    area->SetzZeigHullKreise(f.hullKreise);
    mbl->SetzeAnzeigeModus(f.anzeigeModus);
    mbl->Zeichne(false);
    EXPECT_EQ(area->HolAreaObj()->IstKeineMunition(), f.gesetzt);
}

// The last two cases have no ammunition at all but expect no flag, since display mode 2 or the
// hull circles keep the weapons from being drawn.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KeineMunition,
    ::testing::Values(MunitionsFall{"Leer", 0.0, 0.0, 0, false, true},
                      MunitionsFall{"Bruchteile", 0.9, 0.5, 0, false, true},
                      MunitionsFall{"EineRundeGeladen", 1.0, 0.0, 0, false, false},
                      MunitionsFall{"EineRundeVorrat", 0.0, 1.0, 0, false, false},
                      MunitionsFall{"AndereAnzeige", 0.0, 0.0, 2, false, false},
                      MunitionsFall{"HullKreise", 0.0, 0.0, 0, true, false}),
    [](const ::testing::TestParamInfo<MunitionsFall>& i) { return std::string(i.param.name); });
}  // namespace

namespace {

// The displays' summary: unit count, and shots and stock with each unit's
// value truncated before it is added.
struct BestandFall {
    const char* name;
    // Both lists need the same length: the loop runs over geladen and uses the same index for
    // vorrat.
    std::vector<double> geladen;
    std::vector<double> vorrat;
    int32_t schuesse, bestand;
};
class WaffenBestand : public Waffen, public ::testing::WithParamInterface<BestandFall> {};

TEST_P(WaffenBestand, JedeEinheitAbgeschnitten) {
    const BestandFall& f = GetParam();
    for (std::size_t i = 0; i < f.geladen.size(); ++i) {
        CQWaffeKK* w = Neu(kRDKz);
        w->dGeladen = f.geladen[i];
        w->dVorrat = f.vorrat[i];
    }
    // Starting at -1 reveals an output that was never written, above all in the case without
    // units, where 0 is expected.
    int32_t einheiten = -1, schuesse = -1, vorrat = -1;
    bucht->GibBestand(&einheiten, &schuesse, &vorrat);
    EXPECT_EQ(einheiten, static_cast<int32_t>(f.geladen.size()));
    EXPECT_EQ(schuesse, f.schuesse);
    EXPECT_EQ(vorrat, f.bestand);
}

// Shots are 2 + 3 = 5, where truncating the sum 6.8 would give 6. Stock is 10 + 0 = 10, where the
// sum 11.49 would give 11.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WaffenBestand,
    ::testing::Values(BestandFall{"OhneEinheit", {}, {}, 0, 0},
                      BestandFall{"Bruchteile", {2.9, 3.9}, {10.5, 0.99}, 5, 10}),
    [](const ::testing::TestParamInfo<BestandFall>& i) { return std::string(i.param.name); });
}  // namespace
