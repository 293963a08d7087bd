// The engine and plant settings and the guide-line task on craft of a level
// area; the list texts of the kinds on craft systems.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_LeitLinie.h"
#include "tasks/CQAfgb_Unfall.h"
#include "tasks/CQLeitLinie.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/tasks/SystemFeld.h"

namespace {
class Maschinen : public SystemFeld {};
}  // namespace

// 1003 leaves the throttle and ends at once with an engine; without one the
// task stands.
TEST_F(Maschinen, TreibWerkLeerLauf) {
    liste->NeuTreibWerk(1003, CQString());
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
    EXPECT_EQ(Erste()->Schritte, 1);

    zweiter->SetzeTreibWerk(nullptr);
    zweiter->GibAufgaben()->NeuTreibWerk(1003, CQString());
    zweiter->GibAufgaben()->Schritt();
    EXPECT_EQ(zweiter->GibAufgaben()->GibAufgabe(0)->Aktiv, 1);
}

// A stop order waits until the engine no longer runs.
TEST_F(Maschinen, TreibWerkStoppWartetAufsStehen) {
    eigner->GibTreibWerk()->SetzeLaeuft(true);
    liste->NeuTreibWerk(0, CQString());
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 1);
    eigner->GibTreibWerk()->SetzeLaeuft(false);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
}

// 1001 takes the ring's next percentage p as p * 9 + 100 and sets the named
// craft; 1002 the fixed value; an unknown name stands.
TEST_F(Maschinen, TreibWerkWertNachModus) {
    welt->pZufall = new CQZufall;
    welt->pZufall->SetzAnzahlWerte(97);
    welt->pZufall->Saeen(4711);
    CQZufall kopie;
    kopie.SetzAnzahlWerte(97);
    kopie.Saeen(4711);
    const int32_t erwartet = static_cast<int32_t>(kopie.Naechster() * 900.0 / 100.0 + 100.0);
    liste->NeuTreibWerk(1001, CQString("Zweiter"));
    liste->Schritt();
    auto* t = static_cast<CQAfgb_TreibWerk*>(Erste());
    EXPECT_EQ(t->Schub, erwartet);
    // Reached at once, the stopped engine is started.
    EXPECT_EQ(t->Aktiv, 0);
    EXPECT_TRUE(zweiter->IstTreibWerkAn());
    EXPECT_FALSE(eigner->IstTreibWerkAn());

    liste->NeuTreibWerk(1002, CQString());
    static_cast<CQAfgb_TreibWerk*>(liste->GibAufgabe(1))->FestWert = 250;
    liste->Schritt();
    EXPECT_EQ(static_cast<CQAfgb_TreibWerk*>(liste->GibAufgabe(1))->Schub, 250);

    liste->NeuTreibWerk(500, CQString("Niemand"));
    liste->Schritt();
    EXPECT_EQ(liste->GibAufgabe(2)->Aktiv, 1);
}

// On a carried craft without a plant the setting ends and changes nothing;
// with Wiederholen the next value is prepared.
TEST_F(Maschinen, KraftWerkAufGetragenemFahrzeug) {
    eigner->SetzeKraftWerk(nullptr);
    eigner->SetzeTraeger(zweiter);
    const double vorher = zweiter->GibKraftWerk()->GibProduktion();
    auto* k = new CQAfgb_KraftWerk();
    k->Leistung = 500;
    k->Wiederholen = 1;
    k->Modus = 1002;
    k->FestWert = 300;
    // Made as the class factory makes it: no add operation does.
    std::unique_ptr<CQAfgb_KraftWerk> halter(k);
    k->Ausfuhren(eigner);
    EXPECT_EQ(k->Aktiv, 0);
    EXPECT_DOUBLE_EQ(zweiter->GibKraftWerk()->GibProduktion(), vorher);
    EXPECT_EQ(zweiter->GibKraftWerk()->GibAndereNachfrage(), 0.0);
    EXPECT_EQ(k->Leistung, 300);
}

namespace {

struct NennFall {
    const char* name;
    int32_t leistung;  // per mille
    double vorher;     // the other demand before, share of the full output
    double nachher;
};
class KraftWerkNennLeistung : public SystemFeld, public ::testing::WithParamInterface<NennFall> {};

}  // namespace

// The setting becomes the plant's other demand, a share of its full
// output; 1003 keeps the demand it had.
TEST_P(KraftWerkNennLeistung, WirdAndereNachfrage) {
    const NennFall& f = GetParam();
    CQAreaMblKraftWerk* werk = eigner->GibKraftWerk();
    const double voll = werk->GibMaxLeistung();
    ASSERT_GT(voll, 0.0);
    werk->SetzeAndereNachfrage(f.vorher * voll);
    CQAfgb_KraftWerk k;
    k.Leistung = f.leistung;
    k.Ausfuhren(eigner);
    EXPECT_EQ(k.Aktiv, 0);
    EXPECT_NEAR(werk->GibAndereNachfrage(), f.nachher * voll, 1e-12 * voll);
}

INSTANTIATE_TEST_SUITE_P(Werte, KraftWerkNennLeistung,
                         ::testing::Values(NennFall{"Halb", 500, 0.0, 0.5}, NennFall{"Voll", 1000, 0.0, 1.0},
                                           NennFall{"Null", 0, 0.3, 0.0},
                                           NennFall{"Unveraendert", CQAfgb_KraftWerk::kUnveraendert, 0.3, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plant set to full output keeps burning more than its twin long after
// the task ended: the demand counts in every step.
TEST_F(Maschinen, KraftWerkNennLeistungHaeltDieProduktion) {
    CQAfgb_KraftWerk k;
    k.Leistung = 1000;
    k.Ausfuhren(eigner);
    ASSERT_EQ(k.Aktiv, 0);
    CQAreaMblKraftWerk* gesetzt = eigner->GibKraftWerk();
    CQAreaMblKraftWerk* zwilling = zweiter->GibKraftWerk();
    constexpr int32_t kEinschwingen = 300;  // frames
    constexpr int32_t kMessen = 100;
    for (int32_t i = 0; i < kEinschwingen; ++i) {
        gesetzt->Schritt();
        zwilling->Schritt();
    }
    const double a = gesetzt->GibVerbranntSumme();
    const double b = zwilling->GibVerbranntSumme();
    for (int32_t i = 0; i < kMessen; ++i) {
        gesetzt->Schritt();
        zwilling->Schritt();
    }
    EXPECT_GT(gesetzt->GibVerbranntSumme() - a, 1.5 * (zwilling->GibVerbranntSumme() - b));
}

// The guide line waits for its target, then gives the owner the line.
TEST_F(Maschinen, LeitLinieWartetAufsZiel) {
    liste->NeuLeitLinie(CQString("Spaeter"), 0, 25);
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 1);
    CQAreaMbl* spaeter = Neu("Spaeter", CQPunkt(4000.0, 3000.0));
    liste->Schritt();
    EXPECT_EQ(Erste()->Aktiv, 0);
    EXPECT_EQ(static_cast<CQAfgb_LeitLinie*>(Erste())->ObjektId, spaeter->GibId());
    const CQLeitLinie* l = eigner->GibLeitLinie();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->QuelleId, eigner->GibId());
    EXPECT_EQ(l->ZielObjektId, spaeter->GibId());
    EXPECT_EQ(l->Restdauer, 25);
    EXPECT_EQ(l->Unsichtbar, 0);
}

TEST(MaschinenRecord, LeitLinieHinUndZurueck) {
    RegistriereAlleKlassen();
    PruefeAfgbRecord("CQAfgb_LeitLinie", nullptr,
                     Folge({AfgbBasis("LeitLinie", 7, 79, 3, 1), Ganz(-1), Ganz(-1), Text(""), Ganz(0)}));
}


namespace {

struct DauerFall {
    const char* name;
    int32_t dauer;
    bool erstes, zweites;  // the line's first two draws: still there
};
class LeitLinieAufgabeDauer : public SystemFeld, public ::testing::WithParamInterface<DauerFall> {};

}  // namespace

// The task's duration becomes the line's: -1 and 0 end at the first draw,
// 1 after it, 25 lasts, -2 stays for good.
TEST_P(LeitLinieAufgabeDauer, UeberDieAufgabe) {
    const DauerFall& f = GetParam();
    welt->bPause = false;
    liste->NeuLeitLinie(CQString("Zweiter"), 0, f.dauer);
    liste->Schritt();
    CQLeitLinie* l = eigner->GibLeitLinie();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Zeichne(area.get()), f.erstes);
    if (f.erstes) {
        EXPECT_EQ(l->Zeichne(area.get()), f.zweites);
    }
}

INSTANTIATE_TEST_SUITE_P(Dauern, LeitLinieAufgabeDauer,
                         ::testing::Values(DauerFall{"MinusEins", -1, false, false}, DauerFall{"Null", 0, false, false},
                                           DauerFall{"Eins", 1, true, false}, DauerFall{"Lang", 25, true, true},
                                           DauerFall{"Dauernd", -2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });
