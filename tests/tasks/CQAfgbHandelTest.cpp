// The trading wait: loading the goods by the partner's need, docking and
// handing over unit by unit, on a list whose owner lives in a real area.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "area/CQKmmndAufgabe.h"
#include "area/CQTamerixArea.h"
#include "area/CQaKmmnds.h"
#include "area/CQTamerixAreaObj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "game/CQTamerixWelt.h"
#include "tasks/AufgabenSchritte.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAufgaben.h"
#include "tests/tasks/AndockFeld.h"

namespace {

constexpr int32_t kRakete = 150;

// "Lager" serves "Kunde" 100 units to its right (radius 10: v 15, w 225,
// docking below 112.5).
class Handel : public AndockFeld {
protected:
    void SetUp() override {
        AndockFeld::SetUp();
        lager = Craft("Lager", 5000.0);
        lager->SetzeRandRadius(10.0);
        lager->SetzeInfo1(CQString("alt1"));
        lager->SetzeInfo2(CQString("alt2"));
        lager->SetzeSilo(Silo());
        kunde = Craft("Kunde", 5100.0);
        kunde->SetzeRadius(10.0);
        kunde->SetzeSilo(Silo());
        kunde->SetzeRaketenPlaetze(5);
        kunde->SetzeRaketen(1);
        t.PartnerName = "Kunde";
        t.MaxMenge = 300;
    }
    CQSilo* Silo() {
        auto* silo = new CQSilo();
        silo->SetzeElemente(new CQElemente(area.get()));
        return silo;
    }
    void Schritt() { SteuerSchritt(*lager->GibAufgaben(), t); }

    CQAreaMbl* lager = nullptr;
    CQAreaMbl* kunde = nullptr;
    CQAfgb_WartenAufHandelMit t;
};

struct LadeFall {
    const char* name;
    int32_t warenNr;
    double raketenImSilo;
    double anderesImSilo;  // units of hydrogen
    int32_t menge;
    int32_t material;
};
class HandelLaden : public Handel, public ::testing::WithParamInterface<LadeFall> {};

}  // namespace

// The partner lacks 4 rockets and has no weapons.
TEST_P(HandelLaden, NimmtNachBedarfAusDemSilo) {
    const LadeFall& f = GetParam();
    if (f.raketenImSilo > 0) lager->GibSilo()->Einlagern(CQElemente::Rakete, f.raketenImSilo);
    if (f.anderesImSilo > 0) lager->GibSilo()->Einlagern(CQElemente::WasserStoff, f.anderesImSilo);
    t.WarenNr = f.warenNr;
    kunde->SetzePosition(CQPunkt(6000.0, 5000.0));  // far: no docking
    Schritt();
    EXPECT_EQ(t.Menge, f.menge);
    EXPECT_EQ(t.Aktiv, 1);
    if (f.menge > 0) {
        EXPECT_EQ(t.MaterialNr, f.material);
        EXPECT_EQ(lager->GibInfo1(), CQString("Handel mit Kunde"));
        EXPECT_EQ(t.AlteInfo1, CQString("alt1"));
    } else {
        EXPECT_EQ(lager->GibInfo1(), CQString("alt1"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HandelLaden,
    ::testing::Values(LadeFall{"MunitionOhneWaffenNichts", 10000, 50, 0, 0, 0},
                      LadeFall{"MunitionSonstRaketen", 10002, 50, 0, 4, kRakete},
                      LadeFall{"Raketen", 10001, 50, 0, 4, kRakete},
                      LadeFall{"SiloKnappGibtWasEsHat", 10001, 2, 100, 2, kRakete},
                      LadeFall{"SiloInsgesamtZuWenig", 10001, 2, 0, 0, 0},
                      LadeFall{"MaterialMaxMenge", CQElemente::WasserStoff, 0, 400, 300, CQElemente::WasserStoff}),
    [](const ::testing::TestParamInfo<LadeFall>& i) { return std::string(i.param.name); });

// Docked close by, one unit per step into the stock; the last ends the
// trade with the message, nothing goes back.
TEST_F(Handel, UebergibtBisZurLetztenEinheit) {
    kunde->SetzeAreaMobil(true);
    lager->GibSilo()->Einlagern(CQElemente::Rakete, 50.0);
    t.WarenNr = 10001;
    Schritt();
    ASSERT_EQ(t.Menge, 4);
    EXPECT_EQ(lager->GibPartner(), static_cast<int32_t>(kunde->GibId()));
    EXPECT_EQ(kunde->GibPartner(), static_cast<int32_t>(lager->GibId()));
    for (int i = 0; i < 3; ++i) Schritt();
    EXPECT_EQ(t.Aktiv, 1);
    EXPECT_EQ(kunde->GibRaketen(), 4);
    EXPECT_EQ(lager->GibInfo1().GibText(), "Meldung: Handel l\xE4uft\nWare(RAK0):\n(1)");
    Schritt();
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(kunde->GibRaketen(), 5);
    EXPECT_EQ(Meldung(), "Lager an K: Handel/Nachschub ist abgeschlossen!");
    EXPECT_DOUBLE_EQ(lager->GibSilo()->GibEinheiten(), 46.0);
    EXPECT_EQ(lager->GibPartner(), 0);
    EXPECT_EQ(kunde->GibPartner(), 0);
    EXPECT_EQ(lager->GibInfo1(), CQString("alt1"));
    EXPECT_EQ(lager->GibInfo2(), CQString("alt2"));
}

struct StockFall {
    const char* name;
    int32_t warenNr;
    int32_t siloPlatz;
    bool sonden;
};
class HandelStock : public Handel, public ::testing::WithParamInterface<StockFall> {};

// Each rocket or probe handed over adds its mass to the partner's.
TEST_P(HandelStock, JedeEinheitWiegtMit) {
    const StockFall& f = GetParam();
    kunde->SetzeSondenPlaetze(5);
    kunde->SetzeSonden(1);
    kunde->BerechneMasse();
    const double vorher = kunde->GibMasse();
    lager->GibSilo()->Einlagern(f.siloPlatz, 50.0);
    t.WarenNr = f.warenNr;
    for (int i = 0; i < 4; ++i) Schritt();
    const int32_t bestand = f.sonden ? kunde->GibSonden() : kunde->GibRaketen();
    const double stueck = f.sonden ? kunde->GibSondenMasse() : kunde->GibRaketenMasse();
    ASSERT_EQ(bestand, 4);
    EXPECT_DOUBLE_EQ(kunde->GibMasse(), vorher + 3 * stueck);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, HandelStock,
    ::testing::Values(StockFall{"Raketen", 10001, CQElemente::Rakete, false},
                      StockFall{"Sonden", 10003, CQElemente::Sonde, true}),
    [](const ::testing::TestParamInfo<StockFall>& i) { return std::string(i.param.name); });

// Ammunition for a partner without weapons goes into its silo.
TEST_F(Handel, MunitionOhneWaffenInsSilo) {
    lager->GibSilo()->Einlagern(102, 10.0);
    t.WarenNr = 102;
    t.MaxMenge = 2;
    Schritt();
    Schritt();
    Schritt();
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_DOUBLE_EQ(kunde->GibSilo()->GibEinheiten(), 2.0);
}

// Drifting beyond w breaks off; the units left stay for a restart.
TEST_F(Handel, AbdriftenBehaeltDieMenge) {
    kunde->SetzeAreaMobil(true);
    lager->GibSilo()->Einlagern(CQElemente::Rakete, 50.0);
    t.WarenNr = 10001;
    Schritt();
    Schritt();
    kunde->SetzePosition(CQPunkt(5300.0, 5000.0));  // gap 280
    Schritt();
    EXPECT_EQ(t.Aktiv, 0);
    EXPECT_EQ(t.Menge, 3);
    EXPECT_EQ(Meldung(), "Meldung Lager: Handel abgebrochen!");
    EXPECT_EQ(kunde->GibPartner(), 0);
    t.Neustart();
    Schritt();
    EXPECT_EQ(t.Menge, 3);
    EXPECT_DOUBLE_EQ(lager->GibSilo()->GibEinheiten(), 46.0);
}

// The trade command gives the supplier a list whose first task trades.
TEST_F(Handel, HandelsBefehlReihtEinenHandelEin) {
    lager->GibSilo()->Einlagern(CQElemente::Rakete, 50.0);
    reg->HolKmmnds()->FuegeEin(
        new CQKmmndAufgabeHandelMit(0, lager->GibId(), CQString("Kunde"), 10001, 0));
    reg->HolKmmnds()->FuehreFaelligeAus(welt->lSpielFrames);
    CQAufgaben* liste = lager->GibAufgaben();
    ASSERT_GE(liste->GibAnzahl(), 1);
    ASSERT_EQ(liste->GibAufgabe(0)->Art, CQAfgb_WartenAufHandelMit::kArt);
    liste->Schritt();
    liste->Schritt();
    EXPECT_EQ(kunde->GibRaketen(), 2);
}

// Docked deep inside each other (gap 100 - 400 - 10 = -310 of w 225): J is
// 10 - 422.5 x 40 / 787.5, cut to -11, and a unit goes over on the
// multiples of 22 of the second step counter, not in every frame.
TEST_F(Handel, NegativeTaktZaehltNachIhremBetrag) {
    lager->GibSilo()->Einlagern(CQElemente::WasserStoff, 100.0);
    t.WarenNr = CQElemente::WasserStoff;
    t.MaxMenge = 5;
    lager->SetzeRandRadius(400.0);
    lager->SetzeAlter(1);
    Schritt();  // loads and docks
    ASSERT_EQ(t.Menge, 5);
    ASSERT_EQ(lager->GibPartner(), static_cast<int32_t>(kunde->GibId()));
    std::vector<uint32_t> uebergeben;
    for (uint32_t n = 100; n < 170; ++n) {
        lager->SetzeAlter(n);
        const int32_t vorher = t.Menge;
        Schritt();
        if (t.Menge < vorher) uebergeben.push_back(n);
    }
    EXPECT_EQ(uebergeben, (std::vector<uint32_t>{110, 132, 154}));
    EXPECT_EQ(t.Menge, 2);
    EXPECT_EQ(t.Aktiv, 1);
}
