// The jump drive on a running area: the search against the nearest
// gravitator, the jump, its end in the movement phase and the record.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSprung.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQInfo.h"

namespace {

using frame::kMitte;

class Sprung : public AreaFrameFeld {
protected:
    void SetUp() override {
        AreaFrameFeld::SetUp();
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
        grv = Koerper(kMitte, kMitte, CQMobGeo::TypGravitator, 100.0, 1e9);
        mbl = Craft(kMitte - 2000.0, kMitte);
        mbl->SetzeRichtung(kPi / 2.0);
        mbl->SetzeGeschwindigkeit(3.0);
        mbl->ErzeugeNaheObjekte()->lNaechsterGrv = grv->GibId();
        sprung = mbl->ErzeugeSprung();
    }
    std::string NeuesteMeldung() const {
        const CQString* zeile = welt->HolInfo() ? welt->HolInfo()->GibZeile(0) : nullptr;
        return zeile ? zeile->CStr() : "";
    }
    // A drive that could jump: a target, a time and a range.
    void Bereit(double weite, uint32_t zeit) {
        sprung->SetzeZiel(CQPunkt(kMitte + 3000.0, kMitte + 3000.0));
        sprung->dWeite = weite;
        sprung->lHyperZeit = zeit;
    }

    CQAreaGrv* grv = nullptr;
    CQAreaMbl* mbl = nullptr;
    CQSprung* sprung = nullptr;
};

TEST_F(Sprung, OhneZielKeinSprung) {
    sprung->lHyperZeit = 10;
    sprung->Springe();
    EXPECT_EQ(NeuesteMeldung(), "Im Moment ist kein <Sprung> m\xF6glich!");
    EXPECT_EQ(mbl->GibHyperRaumZeit(), 0);
    EXPECT_TRUE(mbl->IstAktivSchalter());
}

// The last search found nothing: arrival and jump point both at the origin
// would give no time in hyperspace, so the craft stays.
TEST_F(Sprung, OhneLoesungVerweigertUndAendertNichts) {
    Bereit(500.0, 40);
    sprung->dEnergie = 1000.0;
    sprung->Springe();
    EXPECT_EQ(NeuesteMeldung(), "Im Moment ist kein <Sprung> m\xF6glich!");
    EXPECT_EQ(mbl->GibHyperRaumZeit(), 0);
    EXPECT_TRUE(mbl->IstAktivSchalter());
    EXPECT_DOUBLE_EQ(sprung->dEnergie, 1000.0);
    EXPECT_DOUBLE_EQ(sprung->dWeite, 500.0);
    EXPECT_EQ(sprung->lHyperZeit, 40u);
}

// Equal probes left no range: an earlier time still jumps, uses the whole
// charge and brings the craft back where it left, at rest.
TEST_F(Sprung, FruehereZeitSpringtOhneWeiteUndKommtZurueck) {
    Bereit(0.0, 3);
    sprung->ptAnkunft.Setze(100.0, 100.0);
    sprung->ptAbsprung.Setze(400.0, 500.0);
    sprung->dEnergie = 1000.0;
    const CQPunkt start = mbl->GibPosition();
    sprung->Springe();
    EXPECT_EQ(mbl->GibHyperRaumZeit(), 3);
    EXPECT_FALSE(mbl->IstAktivSchalter());
    EXPECT_FALSE(mbl->IstSichtbar());
    EXPECT_DOUBLE_EQ(sprung->dEnergie, 0.0);
    for (int i = 0; i < 3; ++i) Frame(false);
    EXPECT_EQ(mbl->GibHyperRaumZeit(), 0);
    EXPECT_TRUE(mbl->IstAktivSchalter());
    EXPECT_TRUE(mbl->IstSichtbar());
    EXPECT_FALSE(sprung->IstZielAktiv());
    EXPECT_NEAR(mbl->GibPosition().X(), start.X(), 1e-9);
    EXPECT_NEAR(mbl->GibPosition().Y(), start.Y(), 1e-9);
    EXPECT_DOUBLE_EQ(mbl->GibGeschwindigkeit(), 0.0);
}

// A range beyond the distance to the target is cut to it and costs only
// the energy of the shorter jump.
TEST_F(Sprung, GekuerzterSprungBrauchtNurSeineEnergie) {
    Bereit(1000.0, 50);
    sprung->ptAbsprung.Setze(1000.0, 1000.0);
    sprung->ptAnkunft.Setze(1300.0, 1400.0);
    sprung->dGravMittel = 2.0;
    sprung->dTangentenWinkel = kPi / 8.0;
    sprung->dEnergie = 5000.0;
    const double u = std::sqrt(0.6 * 2.0 * 500.0 / std::sin(kPi / 4.0));
    const double bedarf = 0.5 * mbl->GibMasseRel() * u;
    const CQPunkt start = mbl->GibPosition();
    sprung->Springe();
    EXPECT_DOUBLE_EQ(sprung->dWeite, 500.0);
    EXPECT_NEAR(sprung->dEnergie, 5000.0 - bedarf, 1e-9);
    EXPECT_EQ(sprung->lHyperZeit, static_cast<uint32_t>(500.0 / u));
    EXPECT_EQ(mbl->GibHyperRaumZeit(), static_cast<int32_t>(500.0 / u));
    // Ahead along the direction of motion.
    EXPECT_NEAR(sprung->ptAnkunft.X(), start.X(), 1e-6);
    EXPECT_NEAR(sprung->ptAnkunft.Y(), start.Y() + 500.0, 1e-6);
    EXPECT_DOUBLE_EQ(sprung->ptAbsprung.X(), start.X());
}

struct FluchtFall {
    const char* name;
    double flucht;
    double geschw;
    double erwartetVg;
    double erwartetRichtung;
};

class SprungFlucht : public Sprung, public ::testing::WithParamInterface<FluchtFall> {};

TEST_P(SprungFlucht, GeschwindigkeitNachDemSprung) {
    const FluchtFall& f = GetParam();
    Bereit(0.0, 5);
    sprung->ptAnkunft.Setze(100.0, 100.0);
    sprung->ptAbsprung.Setze(100.0, 200.0);
    sprung->dFluchtVg = f.flucht;
    mbl->SetzeGeschwindigkeit(f.geschw);
    sprung->Springe();
    EXPECT_NEAR(mbl->GibGeschwindigkeit(), f.erwartetVg, 1e-12);
    EXPECT_NEAR(mbl->GibRichtung(), f.erwartetRichtung, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SprungFlucht,
    ::testing::Values(FluchtFall{"FluchtGroesserKehrtUm", 4.0, 1.0, std::sqrt(0.25) * 3.0, 3.0 * kPi / 2.0},
                      FluchtFall{"FluchtGleichSteht", 2.0, 2.0, 0.0, kPi / 2.0},
                      FluchtFall{"FluchtKleinerBremst", 1.0, 4.0, std::sqrt(0.25) * 3.0, kPi / 2.0}),
    [](const ::testing::TestParamInfo<FluchtFall>& i) { return std::string(i.param.name); });

TEST_F(Sprung, ZielImBahnRadiusIstUngueltig) {
    sprung->SetzeZiel(CQPunkt(kMitte + 1.0, kMitte + 1.0));
    sprung->BerechneSprungDaten();
    EXPECT_FALSE(sprung->IstZielAktiv());
    EXPECT_EQ(NeuesteMeldung(), "OT: Ung\xFCltiges Sprungziel!");
    EXPECT_LT(sprung->dSprungLoesung, 0.0);
}

// So far from the gravitator that the first trial speed is 0.9 c already:
// no step, no solution, no invalid target.
TEST_F(Sprung, FernesZielOhneSuchSchritt) {
    const double c = area->GibC();
    const double d0 = 0.1 * c * c * c;
    sprung->SetzeZiel(CQPunkt(kMitte + d0 / std::sqrt(2.0), kMitte + d0 / std::sqrt(2.0)));
    sprung->BerechneSprungDaten();
    EXPECT_TRUE(sprung->IstZielAktiv());
    EXPECT_DOUBLE_EQ(sprung->dBahnRadius, 0.0);
    EXPECT_LT(sprung->dSprungLoesung, 0.0);
    EXPECT_EQ(NeuesteMeldung(), "OT: Sprungdatenberechnung fertig!");
}

TEST_F(Sprung, ZielMitNullKoordinateSuchtStill) {
    sprung->SetzeZiel(CQPunkt(0.0, 500.0));
    sprung->BerechneSprungDaten();
    EXPECT_TRUE(sprung->IstZielAktiv());
    EXPECT_EQ(NeuesteMeldung(), "");
}

// Whatever the search meets it ends within the frame and leaves finite
// values: over a sweep of targets every found solution lies at the target.
TEST_F(Sprung, SucheEndetUndLoesungLiegtAmZiel) {
    int32_t loesungen = 0;
    for (int32_t i = 1; i <= 40; ++i) {
        const CQPunkt ziel(kMitte + 150.0 * i, kMitte + 90.0 * i);
        sprung->SetzeZiel(ziel);
        sprung->BerechneSprungDaten();
        if (sprung->dSprungLoesung > 0.0) {
            ++loesungen;
            EXPECT_DOUBLE_EQ(sprung->ptAnkunft.X(), ziel.X());
            EXPECT_TRUE(std::isfinite(sprung->dSprungHyperVg));
            EXPECT_GT(sprung->lSprungHyperZeit, 0u);
        } else {
            EXPECT_DOUBLE_EQ(sprung->ptAnkunft.X(), 0.0);
        }
    }
    EXPECT_GT(loesungen, 0);
}

// The whole way on running frames: the charged drive evaluates the field,
// finds a solution, jumps, stays away for the time in hyperspace and comes
// out at the arrival point; a record taken in hyperspace keeps that point.
TEST_F(Sprung, GeladenerAntriebSpringtUndTauchtAnDerAnkunftAuf) {
    mbl->SetzePosition(CQPunkt(kMitte - 1000.0, kMitte));
    mbl->SetzeGeschwindigkeit(20.0);
    mbl->SetzeRichtung(kPi - 0.3);
    sprung->dEnergieMax = sprung->dEnergie = 1e12;
    CQPunkt ziel;
    for (int32_t i = 1; i <= 40 && !(sprung->dSprungLoesung > 0.0); ++i) {
        ziel = CQPunkt(kMitte + 150.0 * i, kMitte + 90.0 * i);
        sprung->SetzeZiel(ziel);
        sprung->BerechneSprungDaten();
    }
    ASSERT_GT(sprung->dSprungLoesung, 0.0);
    sprung->SetzeZiel(ziel);
    Frame(false);
    Frame(false);
    ASSERT_GT(sprung->dSprungLoesung, 0.0);
    ASSERT_GT(sprung->dGravDifferenz, 0.0);
    ASSERT_GT(sprung->lHyperZeit, 0u);
    const CQPunkt start = mbl->GibPosition();
    const double richtung = mbl->GibRichtung();
    sprung->Springe();
    const int32_t zeit = mbl->GibHyperRaumZeit();
    ASSERT_GT(zeit, 0);
    const CQPunkt ankunft = sprung->ptAnkunft;
    EXPECT_NEAR(ankunft.Abstand(start), sprung->dWeite, 1e-6);
    EXPECT_NEAR(start.Winkel(ankunft), richtung, 1e-6);

    CQSprung kopie;
    CQSpeicherIStream is(RecordVon(*sprung));
    kopie.Laden(is);
    kopie.SetzeMobil(mbl);
    kopie.Ruecksetzen();
    EXPECT_EQ(kopie.ptAnkunft.X(), ankunft.X());
    EXPECT_EQ(kopie.ptAnkunft.Y(), ankunft.Y());

    for (int32_t i = 1; i < zeit; ++i) {
        Frame(false);
        ASSERT_FALSE(mbl->IstSichtbar()) << i;
    }
    Frame(false);
    EXPECT_TRUE(mbl->IstSichtbar());
    EXPECT_TRUE(mbl->IstAktivSchalter());
    EXPECT_FALSE(sprung->IstZielAktiv());
    EXPECT_NEAR(mbl->GibPosition().X(), ankunft.X(), 1e-9);
    EXPECT_NEAR(mbl->GibPosition().Y(), ankunft.Y(), 1e-9);
}

TEST_F(Sprung, RecordUeberstehtSpeichernUndLaden) {
    RegistriereAlleKlassen();
    Bereit(321.0, 17);
    sprung->ptAnkunft.Setze(11.0, 12.0);
    sprung->dEnergie = 99.5;
    sprung->dSprungLoesung = 0.97;
    CQSprung geladen;
    CQSpeicherIStream is(RecordVon(*sprung));
    geladen.Laden(is);
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(RecordVon(geladen), RecordVon(*sprung));
    EXPECT_TRUE(geladen.IstZielAktiv());
    EXPECT_EQ(geladen.lHyperZeit, 17u);
    EXPECT_DOUBLE_EQ(geladen.dSprungKonstante, std::cbrt(3.0));
    EXPECT_EQ(std::string(geladen.sName.CStr()), "GSS");
}

TEST(SprungOhneBesitzer, StandardWerte) {
    CQSprung s;
    EXPECT_DOUBLE_EQ(s.dSprungLoesung, -1.0);
    EXPECT_DOUBLE_EQ(s.dReserve1, 1.0);
    EXPECT_EQ(std::string(s.sZusatz.CStr()), "At");
    s.SetzeLadung(0.5);
    EXPECT_DOUBLE_EQ(s.GibEnergie(), 0.0);
    s.LadeEnergie();
    s.Springe();
    EXPECT_EQ(s.lHyperZeit, 0u);
}

}  // namespace
