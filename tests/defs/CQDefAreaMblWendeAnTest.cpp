#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblWaffen.h"
#include "defs/CQDefAreaMbl.h"
#include "tests/common/FeldWeltTest.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// An area whose catalogue takes the records of a test; every craft is made
// from the record given.
class WendeAn : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(5000.0, 5000.0));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(reg->HolDefAreaMbl(), nullptr);
    }
    // A record without owner, as the factory makes one.
    CQDefAreaMbl* Typ(const char* name, int32_t typ) {
        auto* def = new CQDefAreaMbl();
        def->sTypName = name;
        def->lTyp = typ;
        reg->HolDefAreaMbl()->AddKatalog(def);
        return def;
    }
    CQAreaMbl* Neu(const char* name, int32_t partei = 1) {
        return new CQAreaMbl(area.get(), partei, CQString(name));
    }
    CQTamerixAreaObj* reg = nullptr;
};

}  // namespace

TEST_F(WendeAn, ZielKreisImRadarOhneTeile) {
    CQDefAreaMbl* def = Typ("ZIELKREISX", 1035);
    def->dRadius = 50.5;
    def->dRadarRadiusPowFak = 0.0;
    def->dStossKM = 0.0;
    def->lHulleTyp = -1;
    CQAreaMbl* m = Neu("ZIELKREISX");
    EXPECT_EQ(def->GibBesitzer(), reg);  // the record took the craft's registry
    EXPECT_EQ(m->GibTypus(), 1035);
    EXPECT_TRUE(m->IstImRadar());
    EXPECT_EQ(m->GibRadarRadius(), 0.0);
    EXPECT_EQ(m->GibRadius(), 50.5);
    EXPECT_EQ(m->GibStosszahl(), 0.0);
    EXPECT_EQ(m->GibHulle(), nullptr);
    EXPECT_EQ(m->GibAbteilungen(), nullptr);
    EXPECT_EQ(m->GibKraftWerk(), nullptr);
    EXPECT_EQ(m->GibWaffen(), nullptr);
}

struct RadarFall {
    const char* name;
    double faktor;
    double radius;
    double erwartet;
};
class WendeAnRadar : public WendeAn, public ::testing::WithParamInterface<RadarFall> {};

TEST_P(WendeAnRadar, ReichweiteAusFaktorUndRadius) {
    CQDefAreaMbl* def = Typ("ORTER", 1001);
    def->dRadarRadiusPowFak = GetParam().faktor;
    def->dRadius = GetParam().radius;
    CQAreaMbl* m = Neu("ORTER");
    EXPECT_DOUBLE_EQ(m->GibRadarRadius(), GetParam().erwartet);
    EXPECT_EQ(m->GibRadarRadiusPowFak(), GetParam().faktor);
    EXPECT_TRUE(m->IstImRadar());  // no radar display: detected
}

INSTANTIATE_TEST_SUITE_P(Faelle, WendeAnRadar,
                         ::testing::Values(RadarFall{"Pinasse", 20.0, 15.9984, 4500.0},
                                           RadarFall{"AreaMobil", 27.0, 24.0, 6075.0},
                                           RadarFall{"Klein", 2.0, 4.0, 4500.0},
                                           RadarFall{"Ohne", 0.0, 24.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WendeAn, MitRadarAnzeigeStartetUnentdeckt) {
    area->SetzRadar(true);
    Typ("ORTER", 1001);
    EXPECT_FALSE(Neu("ORTER")->IstImRadar());
}

struct StossFall {
    const char* name;
    double wert;
    double erwartet;
};
class WendeAnStoss : public WendeAn, public ::testing::WithParamInterface<StossFall> {};

TEST_P(WendeAnStoss, Begrenzt) {
    Typ("STOSS", 1001)->dStossKM = GetParam().wert;
    EXPECT_EQ(Neu("STOSS")->GibStosszahl(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WendeAnStoss,
                         ::testing::Values(StossFall{"Ueber", 1.7, 1.0}, StossFall{"Unter", -0.2, 0.0},
                                           StossFall{"Mitte", 0.4, 0.4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WendeAn, SchichtFolgtDerParteiUndBleibtImTyp) {
    CQDefAreaMbl* def = Typ("AREAMOBILX", 1003);
    def->lEbene = 500;
    def->lLayer = 2102;
    CQAreaMbl* m = Neu("AREAMOBILX", 2);
    EXPECT_EQ(m->GibEbene(), 500);
    EXPECT_EQ(m->GibLayer(), 2104);
    EXPECT_EQ(def->lLayer, 2104);
    EXPECT_EQ(Neu("AREAMOBILX", 7)->GibLayer(), 2100);
    EXPECT_EQ(def->lLayer, 2100);
}

TEST_F(WendeAn, OhneEbeneBehaeltDasFahrzeugSeine) {
    CQDefAreaMbl* def = Typ("FRACHT", 1020);
    CQAreaMbl* m = Neu("FRACHT");
    EXPECT_EQ(def->lEbene, m->GibEbene());
    EXPECT_EQ(def->lLayer, m->GibLayer());
    EXPECT_NE(def->lEbene, -1);
}

TEST_F(WendeAn, WerteTexteUndZufall) {
    CQDefAreaMbl* def = Typ("PINASSEX", 1001);
    def->dRadius = 10.0;
    def->dRadiusFaktor = 0.5;
    def->sInfo1 = "Zivil";
    def->sInfo2 = "";
    def->sName = "PN";
    def->dDrehDx = kPi / 120.0;
    def->dZustand = 0.85;
    def->dTrefferEffekt = 0.7;
    def->dAutoReparatur = 0.0001;
    def->bBeschaedigbar = 0;
    CQAreaMbl* m = Neu("PINASSEX");
    EXPECT_EQ(m->GibRadius(), 5.0);
    EXPECT_EQ(m->GibInfo1(), CQString("Zivil"));
    EXPECT_EQ(m->GibName(), CQString("PN"));
    EXPECT_DOUBLE_EQ(m->GibDrehDx(), kPi / 120.0);
    EXPECT_EQ(m->GibZustand(), 1.0);  // an undamageable craft stays whole
    EXPECT_EQ(m->GibTrefferEffekt(), 0.7);
    EXPECT_EQ(m->GibAutoReparatur(), 0.0001);
    EXPECT_FALSE(m->IstBeschaedigbar());

    CQDefAreaMbl* zufall = Typ("ZUFALL", 1001);
    zufall->dDrehDx = 1111.1;
    zufall->dTrefferEffekt = 0.0;
    zufall->dZustand = 0.85;
    CQAreaMbl* z = Neu("ZUFALL");
    EXPECT_DOUBLE_EQ(z->GibZustand(), 0.85);
    EXPECT_LT(z->GibDrehDx(), 1111.1);
    EXPECT_GT(z->GibTrefferEffekt(), 0.0);
}

TEST_F(WendeAn, HulleFormenUndKreiseAlsKopien) {
    CQDefAreaMbl* def = Typ("RUMPF", 1001);
    def->lHulleTyp = 6;
    def->dHulleVolumen = 100.0;
    auto* umriss = new CQPkListe(3);
    umriss->AddEnde(new CQPunkt(1.0, 0.0));
    def->AddUmriss(umriss);
    auto* kreise = new CQPkListe();
    kreise->AddEnde(new CQPunkt(0.0, 0.0));
    def->SetzHuellKreise(kreise);
    CQAreaMbl* m = Neu("RUMPF");
    ASSERT_NE(m->GibHulle(), nullptr);
    EXPECT_EQ(m->GibHulle()->GibStrukturVolumen(), 100.0);
    EXPECT_EQ(m->GibHulle()->GibHullenTyp(), 6);
    ASSERT_NE(m->GibHuellKreise(), nullptr);
    EXPECT_NE(static_cast<const void*>(m->GibHuellKreise()), static_cast<const void*>(kreise));
    EXPECT_EQ(def->aUmrisse.size(), 1u);  // the record keeps its own
}

TEST_F(WendeAn, WaffenBuchtMitIhrenEintraegen) {
    CQDefAreaMbl* def = Typ("JAEGER", 1007);
    def->dWaffenWert1 = 2.0;
    def->dWaffenWert2 = 1.0;
    def->dWaffenWert3 = 1.0;
    def->SetzWaffenPunkte(new CQPunktFolge{new CQPunkt(5.0, 0.0)});
    CQPunkt lauf(10.0, 0.0);
    lauf.dRadius = 2.0;
    def->AddWaffe(10, 1, lauf);
    def->AddWaffe(10, 1, lauf);
    CQAreaMbl* m = Neu("JAEGER");
    ASSERT_NE(m->GibWaffen(), nullptr);
    EXPECT_EQ(m->GibWaffen()->GibAnzahl(), 2);

    // Points without entries: the bay alone.
    CQDefAreaMbl* leer = Typ("TRAKTOR", 1003);
    leer->SetzWaffenPunkte(new CQPunktFolge{new CQPunkt(5.0, 0.0)});
    CQAreaMbl* t = Neu("TRAKTOR");
    ASSERT_NE(t->GibWaffen(), nullptr);
    EXPECT_EQ(t->GibWaffen()->GibAnzahl(), 0);
}
