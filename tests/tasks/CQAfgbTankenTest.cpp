// The refuelling wait: its record, its line, docking, the rate by the
// level's rules, the end at 99 % and the break-off, on a list whose owner
// lives in a real area.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQNaheObjekte.h"
#include "tasks/AufgabenSchritte.h"
#include "tasks/CQAfgb_Tanken.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/AndockFeld.h"

TEST(TankenRecord, HinUndZurueckByteGenau) {
    RegistriereAlleKlassen();
    PruefeAfgbRecord(
        "CQAfgb_WartenAufMblZumBetanken",
        [](CQAfgb& t) {
            auto& w = static_cast<CQAfgb_WartenAufMblZumBetanken&>(t);
            w.ObjektName = "JEDEN";
            w.TankArt = "KW";
            w.ObjektId = 300;
            w.SperreTankInfo = 250;
        },
        Folge({AfgbBasis("WartenAufMblZumBetanken", 7, 54, 3, 1), Text("JEDEN"), Text("KW"), Text(""), Text(""),
               Ganz(300), Ganz(0), Ganz(0), Ganz(0), Ganz(250), Ganz(0), Ganz(0)}));
}

TEST(TankenRecord, SkriptWertGibtDasAnzeigeWort) {
    CQAfgb_WartenAufMblZumBetanken t(CQString("JEDEN"), CQString("TW"), 1);
    EXPECT_EQ(t.Kennwort, CQString("WartenAufMblZumBetanken::TW"));
    EXPECT_EQ(t.NichtWarten, 1);
    EXPECT_EQ(t.Art, 54);
}

namespace {

class OhneTankStufen : public CQEdition {
public:
    bool MitTankStufen() const override { return false; }
};

// "Tanker" refuels "Kunde" 100 units to its right (radius 10: V 15, Y 225,
// docking below 112.5, gap 80).
class Tanken : public AndockFeld {
protected:
    void SetUp() override {
        AndockFeld::SetUp();
        tanker = Craft("Tanker", 5000.0);
        tanker->SetzeRandRadius(10.0);
        kunde = Craft("Kunde", 5100.0);
        kunde->SetzeRadius(10.0);
        ASSERT_NE(tanker->GibTreibWerk(), nullptr);
        ASSERT_NE(kunde->GibTreibWerk(), nullptr);
        Fuelle(tanker, 0.9);
        Fuelle(kunde, 0.2);
        t.ObjektName = "Kunde";
        t.TankArt = "TW";
    }
    static void Fuelle(CQAreaMbl* m, double anteil) {
        CQAreaMblTreibWerk* w = m->GibTreibWerk();
        w->SetzeKapazitaet(1.0e6);
        w->SetzeInhalt(anteil * 1.0e6);
    }
    void Schritt() { SteuerSchritt(*tanker->GibAufgaben(), t); }
    double Inhalt(const CQAreaMbl* m) const { return m->GibTreibWerk()->GibInhalt(); }

    CQAreaMbl* tanker = nullptr;
    CQAreaMbl* kunde = nullptr;
    CQAfgb_WartenAufMblZumBetanken t;
};

}  // namespace

TEST_F(Tanken, DocktUndFuellt) {
    Schritt();
    EXPECT_EQ(tanker->GibPartner(), static_cast<int32_t>(kunde->GibId()));
    EXPECT_EQ(kunde->GibPartner(), static_cast<int32_t>(tanker->GibId()));
    EXPECT_EQ(Meldung(), "TankInfo(Tanker): Tankvorgang beginnt!");
    EXPECT_EQ(tanker->GibInfo2(), CQString("TWTanker(Tanker)"));
    const double vorher = Inhalt(kunde);
    Schritt();
    EXPECT_GT(Inhalt(kunde), vorher) << kunde->GibTreibWerk()->GibUmfuellGrenze();
    EXPECT_EQ(t.Aktiv, 1);
}

namespace {
struct RateFall {
    const char* name;
    int32_t gruppe;
    int32_t level;
    bool editionAn;
    double faktor;
};
class TankenRate : public Tanken, public ::testing::WithParamInterface<RateFall> {};
}  // namespace

// Fill 0.2 gives f 2, gap 80 gives c 112.5 / 80; the level rules scale r.
TEST_P(TankenRate, SkaliertNachLevel) {
    const RateFall& f = GetParam();
    OhneTankStufen aus;
    if (!f.editionAn) SetzeEdition(&aus);
    welt->SetzLevelNummer(f.level);
    welt->lLevelGruppe = f.gruppe;
    Schritt();
    const double vorher = Inhalt(kunde);
    Schritt();
    const CQAreaMblTreibWerk* quelle = tanker->GibTreibWerk();
    const double r = std::min(quelle->GibUmfuellGrenze(), kunde->GibTreibWerk()->GibUmfuellGrenze());
    ASSERT_GT(r, 0.0);
    const double erwartet = 2.0 * r * f.faktor * 112.5 / 80.0 * quelle->GibWirkungsGrad();
    EXPECT_NEAR(Inhalt(kunde) - vorher, erwartet, erwartet * 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TankenRate,
                         ::testing::Values(RateFall{"Schlicht", 2, 12, true, 1.0},
                                           RateFall{"Gruppe1Halb", 1, 5, true, 0.5},
                                           RateFall{"Level17Drittel", 2, 17, true, 1.0 / 3.0},
                                           RateFall{"BeideSechstel", 1, 17, true, 1.0 / 6.0},
                                           RateFall{"EditionAusSchlicht", 1, 17, false, 1.0}),
                         [](const ::testing::TestParamInfo<RateFall>& i) { return std::string(i.param.name); });

// A partner overlapping the tanker moves a finite, non-negative amount.
TEST_F(Tanken, UeberlappungBleibtEndlich) {
    Schritt();
    for (double x : {5020.0, 5010.0}) {  // gap 0 and -10
        kunde->SetzePosition(CQPunkt(x, 5000.0));
        const double vorher = Inhalt(kunde);
        Schritt();
        EXPECT_TRUE(std::isfinite(Inhalt(kunde)));
        EXPECT_GE(Inhalt(kunde), vorher);
    }
}

// At 99 % the value is 100, the message comes and both undock; code 54's
// value is what the completion check reads.
TEST_F(Tanken, NeunundneunzigProzentBeendet) {
    Schritt();
    Fuelle(kunde, 0.995);
    Schritt();
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(reg->lTreibWerkTanken, 100);
    EXPECT_EQ(Meldung(), "TankInfo(Tanker): Tankvorgang ist abgeschlossen!");
    EXPECT_EQ(tanker->GibPartner(), 0);
    EXPECT_EQ(kunde->GibPartner(), 0);
    EXPECT_FALSE(tanker->IstVerbindungAktiv());
    EXPECT_EQ(area->GibTankStatus(), -1);
}

TEST_F(Tanken, VollerTankImAndockenLoest) {
    Schritt();
    Fuelle(kunde, 1.0);
    Schritt();
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(tanker->GibPartner(), 0);
    EXPECT_EQ(kunde->GibPartner(), 0);
}

TEST_F(Tanken, AbdriftenSprengtBeide) {
    Schritt();
    kunde->SetzePosition(CQPunkt(5300.0, 5000.0));  // gap 280 > Y
    Schritt();
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(Meldung(), "TankInfo(Tanker): Tankvorgang abgebrochen!");
    EXPECT_TRUE(tanker->IstExplosionsAnfrage());
    EXPECT_TRUE(kunde->IstExplosionsAnfrage());
    EXPECT_EQ(reg->lTreibWerkTanken, 0);
    EXPECT_EQ(kunde->GibPartner(), 0);
}

// The progress text from the tank, against its bytes.
TEST_F(Tanken, FortschrittsText) {
    Schritt();
    Schritt();
    const std::string text = tanker->GibInfo1().GibText();
    EXPECT_EQ(text.rfind("Betankung(\f(237)1.41\f(0)) l\xE4uft:\nMenge: ", 0), 0u) << text;
    EXPECT_NE(text.find("\nVonTank(Tanker): 90.0%\nNach(Kunde):\f(169) 20.0%"), std::string::npos) << text;
}

namespace {
struct WechselFall {
    const char* name;
    double x;     // of the craft that becomes the nearest
    bool aktiv;
};
class TankenWechsel : public Tanken, public ::testing::WithParamInterface<WechselFall> {};
}  // namespace

// "JEDEN" docked with Kunde; then another craft is the nearest: inactive
// (no partner to serve) or out of reach (the refuelling breaks off). The
// tanker lets Kunde go either way, so another tanker can dock with it.
TEST_P(TankenWechsel, DerVorigeWirdFrei) {
    const WechselFall& f = GetParam();
    t.ObjektName = "JEDEN";
    CQNaheObjekte* nahe = tanker->GibNaheObjekte();
    ASSERT_NE(nahe, nullptr);
    nahe->lNaechsterMbl = kunde->GibId();
    Schritt();
    ASSERT_EQ(kunde->GibPartner(), static_cast<int32_t>(tanker->GibId()));
    CQAreaMbl* andere = Craft("Andere", f.x);
    andere->SetzeAktivSchalter(f.aktiv);
    Fuelle(andere, 0.2);
    nahe->lNaechsterMbl = andere->GibId();
    Schritt();
    EXPECT_EQ(tanker->GibPartner(), 0);
    EXPECT_EQ(kunde->GibPartner(), 0);
    EXPECT_EQ(andere->GibPartner(), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TankenWechsel,
                         ::testing::Values(WechselFall{"Inaktiv", 5050.0, false},
                                           WechselFall{"AusserReichweite", 5500.0, true}),
                         [](const ::testing::TestParamInfo<WechselFall>& i) { return std::string(i.param.name); });
