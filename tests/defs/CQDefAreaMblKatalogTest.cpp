// The built-in craft type catalogue: its rows in order, the values of every
// row, lookups by exact name, duplicate names, the planet generator's outline
// and the catalogue through save and load.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "defs/CQDefAreaMbl.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/defs/DefFeld.h"

namespace {

constexpr double kGrad = kPi / 180.0;

int gPiepZahl = 0;
int32_t gPiepFrequenz = 0;
int32_t gPiepDauer = 0;

void ZaehlePiep(int32_t frequenz, int32_t dauerMs) {
    ++gPiepZahl;
    gPiepFrequenz = frequenz;
    gPiepDauer = dauerMs;
}

std::string Text(const CQString& s) { return std::string(s.CStr(), s.GetLength()); }

// A root without owner, filled with the built-in types; the beep is counted.
class KatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegistriereAlleKlassen();
        gPiepZahl = 0;
        altPiep = CQDefAreaMbl::SetzePiep(&ZaehlePiep);
        wurzel.BaueKatalog();
    }
    void TearDown() override {
        wurzel.LeereKatalog();
        CQDefAreaMbl::SetzePiep(altPiep);
    }

    const CQDefAreaMbl* Eintrag(const char* typName) const { return wurzel.Finde(CQString(typName)); }

    CQDefAreaMbl wurzel;
    CQDefAreaMbl::PiepFunktion altPiep = nullptr;
};

const std::vector<std::string> kReihenfolge = {
    "PINASSE", "BARKASSE", "AREAMOBIL", "AREAMOBIL1KTRD", "AREAMOBIL1KTGT", "AREAMOBIL1KTBG",
    "KAMPFTURM1BG_AREAMOBIL", "KAMPFTURM1GT_AREAMOBIL", "KAMPFTURM1RD_AREAMOBIL",
    "NAHAUFKLARER", "AUFKLARER", "FERNAUFKLARER",
    "FERNORTUNG_NAK", "FERNORTUNG_AK", "FERNORTUNG_FAK",
    "KAMPFTURM1BG_AUFKLARER", "KAMPFTURM1GT_AUFKLARER", "KAMPFTURM1RD_AUFKLARER",
    "TANKERKWTW", "TANKERKW", "TANKERTW",
    "PLANETENGENERATOR_MAXI", "PLANETENGENERATOR_NORM", "PLANETENGENERATOR_MINI",
    "ZIELKREIS10", "ZIELKREIS15", "ZIELKREIS20", "ZIELKREIS25", "ZIELKREIS30", "ZIELKREIS50",
    "ZIELKREIS75", "ZIELKREIS80", "ZIELKREIS100", "ZIELKREIS120", "ZIELKREIS150", "ZIELKREIS200",
    "ZIELKREIS250", "ZIELKREIS300", "ZIELKREIS400", "ZIELKREIS500", "ZIELKREIS600", "ZIELKREIS950",
    "ZIELKREIS1300", "ZIELKREIS1600", "ZIELKREIS2000", "ZIELKREIS2400", "ZIELKREIS3200",
    "RAKETE", "SATELLITKLEIN",
};

TEST_F(KatalogTest, HaeltDieTabelleInIhrerFolgeDannRaketeUndSonde) {
    const std::vector<CQDefAreaMbl*>& katalog = wurzel.GibKatalog();
    ASSERT_EQ(wurzel.GibKatalogZahl(), 49);
    ASSERT_EQ(katalog.size(), kReihenfolge.size());
    for (std::size_t i = 0; i < katalog.size(); ++i) {
        EXPECT_EQ(Text(katalog[i]->sTypName), kReihenfolge[i]) << "place " << i;
        EXPECT_EQ(wurzel.Finde(katalog[i]->sTypName), katalog[i]) << kReihenfolge[i];
    }
    EXPECT_EQ(gPiepZahl, 0);
}

TEST_F(KatalogTest, RaketeUndSondeHabenIhreSysteme) {
    const CQDefAreaMbl* rakete = Eintrag("RAKETE");
    ASSERT_NE(rakete, nullptr);
    EXPECT_EQ(rakete->lTyp, 1013);
    EXPECT_GT(rakete->dHulleVolumen, 0.0);
    EXPECT_GE(rakete->lKraftWerkTyp, 0);
    EXPECT_GE(rakete->lTreibWerkTyp, 0);

    const CQDefAreaMbl* sonde = Eintrag("SATELLITKLEIN");
    ASSERT_NE(sonde, nullptr);
    EXPECT_EQ(sonde->lTyp, 1019);
    EXPECT_GT(sonde->dHulleVolumen, 0.0);
    EXPECT_GE(sonde->lKraftWerkTyp, 0);
}

TEST_F(KatalogTest, FindetNurDenGenauenNamen) {
    const CQDefAreaMbl* mobil = Eintrag("AREAMOBIL");
    ASSERT_NE(mobil, nullptr);
    EXPECT_EQ(mobil->GibTyp(), 1003);
    EXPECT_EQ(mobil->dRadius, 24.0);
    EXPECT_EQ(mobil->dZustand, 0.85);
    EXPECT_EQ(Eintrag("areamobil"), nullptr);
    EXPECT_EQ(Eintrag("AREAMOBIL "), nullptr);
    EXPECT_EQ(Eintrag(""), nullptr);
}

TEST_F(KatalogTest, ZweiterNameGleichPieptUndBleibtUnerreichbar) {
    const CQDefAreaMbl* erste = Eintrag("PINASSE");
    ASSERT_NE(erste, nullptr);
    auto* zweite = new CQDefAreaMbl();
    const CQString name("PINASSE");
    zweite->SetzTypName(&name);
    wurzel.AddKatalog(zweite);

    EXPECT_EQ(gPiepZahl, 1);
    EXPECT_EQ(gPiepFrequenz, 440);
    EXPECT_EQ(gPiepDauer, 500);
    ASSERT_EQ(wurzel.GibKatalogZahl(), 50);
    EXPECT_EQ(wurzel.GibKatalog().back(), zweite);
    EXPECT_EQ(Eintrag("PINASSE"), erste);
}

TEST_F(KatalogTest, LeerenLeertListeUndNamen) {
    wurzel.LeereKatalog();
    EXPECT_EQ(wurzel.GibKatalogZahl(), 0);
    EXPECT_EQ(Eintrag("PINASSE"), nullptr);
    // Built again, every name is found again and nothing beeps.
    wurzel.BaueKatalog();
    EXPECT_EQ(wurzel.GibKatalogZahl(), 49);
    EXPECT_NE(Eintrag("PINASSE"), nullptr);
    EXPECT_EQ(gPiepZahl, 0);
}

// One craft row as the type table lists it; Reparatur is the self-repair
// value with the root's 0.0002.
struct FahrzeugFall {
    const char* TypName;
    int32_t Typ;
    const char* Info1;
    const char* Info2;
    const char* Name;
    double Radius;
    double RadiusFaktor;
    int32_t Layer;
    double Zustand;
    double Radar;
    double Treffer;
    double Reparatur;
    uint8_t AutoDreh;
    double DrehDx;
    double Schub;
};

class KatalogFahrzeug : public KatalogTest, public ::testing::WithParamInterface<FahrzeugFall> {};

TEST_P(KatalogFahrzeug, WerteDerZeile) {
    const FahrzeugFall& f = GetParam();
    const CQDefAreaMbl* d = Eintrag(f.TypName);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lTyp, f.Typ);
    EXPECT_EQ(Text(d->sTypName), f.TypName);
    EXPECT_EQ(Text(d->sInfo1), f.Info1);
    EXPECT_EQ(Text(d->sInfo2), f.Info2);
    EXPECT_EQ(Text(d->sName), f.Name);
    EXPECT_EQ(d->dRadius, f.Radius);
    EXPECT_EQ(d->dRadiusFaktor, f.RadiusFaktor);
    EXPECT_EQ(d->lEbene, 500);
    EXPECT_EQ(d->lLayer, f.Layer);
    EXPECT_EQ(d->dZustand, f.Zustand);
    EXPECT_EQ(d->dRadarRadiusPowFak, f.Radar);
    EXPECT_EQ(d->dTrefferEffekt, f.Treffer);
    EXPECT_DOUBLE_EQ(d->dAutoReparatur, f.Reparatur);
    EXPECT_EQ(d->bAutoDreh, f.AutoDreh);
    EXPECT_DOUBLE_EQ(d->dDrehDx, f.DrehDx);
    EXPECT_DOUBLE_EQ(d->dSchubWinkel, f.Schub);
    EXPECT_EQ(d->dStossKM, 1.0);
    EXPECT_EQ(d->bBeschaedigbar, 1);
}

// The turrets are 0.7 of their carrier's radius, taken in double.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, KatalogFahrzeug,
    ::testing::Values(
        FahrzeugFall{"PINASSE", 1001, "Zivil", "Pinasse", "PN", 15.9984, 1.0, 2102, 1.0, 20.0, 1.0, 0.0001, 0, kPi / 120, 0.0},
        FahrzeugFall{"BARKASSE", 1002, "Zivil", "Barkasse", "BK", 18.0, 1.0, 2102, 1.0, 20.0, 1.0, 0.0001, 0, kPi / 120, 0.0},
        FahrzeugFall{"AREAMOBIL", 1003, "Zivil", "Erkunder", "A", 24.0, 1.0, 2102, 0.85, 27.0, 0.7, 0.00014, 0, kPi / 120, 0.0},
        FahrzeugFall{"AREAMOBIL1KTRD", 1004, "Zivil", "ErkunderRD", "AKTRD", 27.0, 1.0, 2102, 1.0, 27.0, 0.85, 0.00014, 0, kPi / 120, 0.0},
        FahrzeugFall{"AREAMOBIL1KTGT", 1005, "Zivil", "ErkunderGT", "AKTGT", 25.9992, 1.0, 2102, 1.0, 27.0, 0.85, 0.00014, 0, kPi / 120, 0.0},
        FahrzeugFall{"AREAMOBIL1KTBG", 1006, "Zivil", "ErkunderBG", "AKTBG", 24.9984, 1.0, 2102, 1.0, 27.0, 0.85, 0.00014, 0, kPi / 120, 0.0},
        FahrzeugFall{"KAMPFTURM1BG_AREAMOBIL", 1028, "Zivil", "-Kampfturm-Blaue-Glut-", "KTbg", 0.7 * 24.9984, 0.32640625, 2800, 1.0, 0.0, 0.75, 0.00016, 0, kPi / 90, 0.0},
        FahrzeugFall{"KAMPFTURM1GT_AREAMOBIL", 1029, "Zivil", "-Kampfturm-Gelber-Teufel-", "KTgt", 0.7 * 25.9992, 0.32640625, 2800, 1.0, 0.0, 0.75, 0.00016, 0, kPi / 90, 0.0},
        FahrzeugFall{"KAMPFTURM1RD_AREAMOBIL", 1030, "Zivil", "-Kampfturm-Roter-Drachen-", "KTrdZ", 0.7 * 27.0, 0.32640625, 2800, 1.0, 0.0, 0.75, 0.00016, 0, kPi / 90, 0.0},
        FahrzeugFall{"NAHAUFKLARER", 1007, "Milit\xE4r", "NahAufkl\xE4rer", "NAK", 21.9984, 1.0, 2102, 1.0, 25.0, 0.75, 0.00016, 0, kPi / 120, 0.0},
        FahrzeugFall{"AUFKLARER", 1008, "Milit\xE4r", "Aufkl\xE4rer", "AK", 24.9984, 1.0, 2102, 1.0, 25.0, 0.75, 0.00016, 0, kPi / 120, 0.0},
        FahrzeugFall{"FERNAUFKLARER", 1009, "Milit\xE4r", "FernAufkl\xE4rer", "FAK", 27.9984, 1.0, 2102, 1.0, 25.0, 0.75, 0.00016, 0, kPi / 90, 0.0},
        FahrzeugFall{"FERNORTUNG_NAK", 1025, "Milit\xE4r", "FernOrtung(Norm)", "FO1M", 21.9984, 0.3080357142857143, 2600, 1.0, 2.0, 1.0, 0.00018, 1, kPi / 120, 0.0},
        FahrzeugFall{"FERNORTUNG_AK", 1026, "Milit\xE4r", "FernOrtung(Strk)", "FO2M", 24.9984, 0.3080357142857143, 2600, 1.0, 2.0, 1.0, 0.00018, 1, kPi / 120, 0.0},
        FahrzeugFall{"FERNORTUNG_FAK", 1027, "Milit\xE4r", "FernOrtung(Extr)", "FO3M", 27.9984, 0.3080357142857143, 2600, 1.0, 2.0, 1.0, 0.00018, 1, kPi / 120, 0.0},
        FahrzeugFall{"KAMPFTURM1BG_AUFKLARER", 1031, "Milit\xE4r", "-Kampfturm-Blaue-Glut-Milit\xE4r-", "KTbgM", 0.7 * 27.9984, 0.3730357142857143, 2800, 1.0, 0.0, 0.7, 0.00018, 0, kPi / 90, 0.0},
        FahrzeugFall{"KAMPFTURM1GT_AUFKLARER", 1032, "Milit\xE4r", "-Kampfturm-Gelber-Teufel-Milit\xE4r-", "KTgtM", 0.7 * 27.9984, 0.3730357142857143, 2800, 1.0, 0.0, 0.7, 0.00018, 0, kPi / 90, 0.0},
        FahrzeugFall{"KAMPFTURM1RD_AUFKLARER", 1033, "Milit\xE4r", "-Kampfturm-Roter-Drachen-Milit\xE4r-", "KTrdM", 0.7 * 27.9984, 0.3730357142857143, 2800, 1.0, 0.0, 0.7, 0.00018, 0, kPi / 90, 0.0},
        FahrzeugFall{"TANKERKWTW", 1014, "Zivil", "TankerKwTw", "TkKwTw", 49.9992, 1.0, 3110, 0.85, 27.0, 0.7, 0.00014, 1, kPi / 2400, kPi},
        FahrzeugFall{"TANKERKW", 1015, "Zivil", "TankerKw", "TkKw", 31.9992, 1.0, 3120, 0.85, 27.0, 0.7, 0.00014, 1, -kPi / 1200, kPi},
        FahrzeugFall{"TANKERTW", 1016, "Zivil", "TankerTw", "TkTw", 37.9992, 1.0, 3130, 0.85, 27.0, 0.7, 0.00014, 1, kPi / 1200, kPi}),
    [](const ::testing::TestParamInfo<FahrzeugFall>& info) { return FallName(info.param.TypName); });

TEST_F(KatalogTest, TurmRadienSind07DesTraegers) {
    const CQDefAreaMbl* turm = Eintrag("KAMPFTURM1BG_AREAMOBIL");
    ASSERT_NE(turm, nullptr);
    EXPECT_NEAR(turm->dRadius, 17.49888, 1e-12);
    const CQDefAreaMbl* turmM = Eintrag("KAMPFTURM1RD_AUFKLARER");
    ASSERT_NE(turmM, nullptr);
    EXPECT_NEAR(turmM->dRadius, 19.59888, 1e-12);
}

struct ZielKreisFall {
    const char* TypName;
    const char* Name;
    double Radius;
};

class KatalogZielKreis : public KatalogTest, public ::testing::WithParamInterface<ZielKreisFall> {};

TEST_P(KatalogZielKreis, WerteDerZeile) {
    const ZielKreisFall& f = GetParam();
    const CQDefAreaMbl* d = Eintrag(f.TypName);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lTyp, 1035);
    EXPECT_EQ(Text(d->sInfo1), "Zielgebiet");
    EXPECT_EQ(Text(d->sInfo2), "Zielgebiet");
    EXPECT_EQ(Text(d->sName), f.Name);
    EXPECT_EQ(d->dRadius, f.Radius);
    EXPECT_EQ(d->dRadiusFaktor, 1.0);
    EXPECT_EQ(d->lEbene, 500);
    EXPECT_EQ(d->lLayer, 2100);
    EXPECT_EQ(d->lHulleTyp, -1);
    EXPECT_EQ(d->lKraftWerkTyp, -1);
    EXPECT_EQ(d->lTreibWerkTyp, -1);
    EXPECT_EQ(d->bBeschaedigbar, 0);
    EXPECT_EQ(d->bAutoDreh, 0);
    EXPECT_EQ(d->dZustand, 1.0);
    EXPECT_EQ(d->dRadarRadiusPowFak, 0.0);
    EXPECT_EQ(d->dTrefferEffekt, 0.0);
    EXPECT_EQ(d->dAutoReparatur, 0.0);
    EXPECT_EQ(d->dStossKM, 0.0);
    EXPECT_DOUBLE_EQ(d->dDrehDx, kPi / 72);
    EXPECT_EQ(d->dHulleVolumen, 0.0);
    // Nothing to draw or to hit.
    EXPECT_TRUE(d->aUmrisse.empty());
    EXPECT_EQ(d->pHuellKreise, nullptr);
    EXPECT_TRUE(d->aWaffen.empty());
    EXPECT_TRUE(d->aAnbauten.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, KatalogZielKreis,
    ::testing::Values(
        ZielKreisFall{"ZIELKREIS10", "ZK0010", 10.1}, ZielKreisFall{"ZIELKREIS15", "ZK0015", 15.15},
        ZielKreisFall{"ZIELKREIS20", "ZK0020", 20.2}, ZielKreisFall{"ZIELKREIS25", "ZK0025", 25.25},
        ZielKreisFall{"ZIELKREIS30", "ZK0030", 30.3}, ZielKreisFall{"ZIELKREIS50", "ZK0050", 50.5},
        ZielKreisFall{"ZIELKREIS75", "ZK0075", 75.5}, ZielKreisFall{"ZIELKREIS80", "ZK0080", 80.5},
        ZielKreisFall{"ZIELKREIS100", "ZK0100", 100.5}, ZielKreisFall{"ZIELKREIS120", "ZK0120", 120.5},
        ZielKreisFall{"ZIELKREIS150", "ZK0150", 150.5}, ZielKreisFall{"ZIELKREIS200", "ZK0200", 200.5},
        ZielKreisFall{"ZIELKREIS250", "ZK0250", 250.5}, ZielKreisFall{"ZIELKREIS300", "ZK0300", 300.5},
        ZielKreisFall{"ZIELKREIS400", "ZK0400", 400.5}, ZielKreisFall{"ZIELKREIS500", "ZK0500", 500.5},
        ZielKreisFall{"ZIELKREIS600", "ZK0600", 600.5}, ZielKreisFall{"ZIELKREIS950", "ZK0950", 950.5},
        ZielKreisFall{"ZIELKREIS1300", "ZK1300", 1300.5},
        ZielKreisFall{"ZIELKREIS1600", "ZK1600", 1600.5},
        ZielKreisFall{"ZIELKREIS2000", "ZK2000", 2000.5},
        ZielKreisFall{"ZIELKREIS2400", "ZK2400", 2400.5},
        ZielKreisFall{"ZIELKREIS3200", "ZK3200", 3200.5}),
    [](const ::testing::TestParamInfo<ZielKreisFall>& info) { return FallName(info.param.TypName); });

struct GeneratorFall {
    const char* TypName;
    const char* Name;
    double Groesse;
};

class KatalogGenerator : public KatalogTest, public ::testing::WithParamInterface<GeneratorFall> {};

TEST_P(KatalogGenerator, WerteDerZeile) {
    const GeneratorFall& f = GetParam();
    const CQDefAreaMbl* d = Eintrag(f.TypName);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->lTyp, 1034);
    EXPECT_EQ(Text(d->sInfo1), "PlaneteGenerator");
    EXPECT_EQ(Text(d->sInfo2), "Generator");
    EXPECT_EQ(Text(d->sName), f.Name);
    EXPECT_EQ(d->dRadius, f.Groesse);
    EXPECT_DOUBLE_EQ(d->dAussenRadius, 1.2 * f.Groesse);
    EXPECT_EQ(d->lEbene, 500);
    EXPECT_EQ(d->lLayer, 2100);
    EXPECT_EQ(d->lHulleTyp, 13);
    EXPECT_EQ(d->lKraftWerkTyp, -1);
    EXPECT_EQ(d->lTreibWerkTyp, -1);
    EXPECT_EQ(d->dHulleVolumen, 0.0);
    EXPECT_EQ(d->bBeschaedigbar, 0);
    EXPECT_EQ(d->bAutoDreh, 1);
    EXPECT_EQ(d->dZustand, 1.0);
    EXPECT_EQ(d->dRadarRadiusPowFak, 10.0);
    EXPECT_EQ(d->dTrefferEffekt, 0.0);
    EXPECT_EQ(d->dAutoReparatur, 0.0);
    EXPECT_EQ(d->dStossKM, 0.0);
    EXPECT_DOUBLE_EQ(d->dDrehDx, kPi / 1800);
    EXPECT_EQ(d->aUmrisse.size(), 21u);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, KatalogGenerator,
                         ::testing::Values(GeneratorFall{"PLANETENGENERATOR_MAXI", "PGMX", 200.0},
                                           GeneratorFall{"PLANETENGENERATOR_NORM", "PGNM", 160.0},
                                           GeneratorFall{"PLANETENGENERATOR_MINI", "PGMN", 120.0}),
                         [](const ::testing::TestParamInfo<GeneratorFall>& info) {
                             return FallName(info.param.TypName);
                         });

std::vector<CQPunkt> Punkte(const CQPkListe* liste) {
    std::vector<CQPunkt> v;
    if (liste != nullptr && liste->pListe != nullptr)
        for (const CQPunkt* p : *liste->pListe) v.push_back(*p);
    return v;
}

// Size 200: b = 40; arm 0 sits at (170, 0) unturned, so its points are the
// arm's own plus 170 in x.
TEST_F(KatalogTest, GeneratorArmeNachTabelle) {
    const CQDefAreaMbl* d = Eintrag("PLANETENGENERATOR_MAXI");
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->aUmrisse.size(), 21u);

    const std::vector<CQPunkt> sockel = Punkte(d->aUmrisse[0]);
    ASSERT_EQ(sockel.size(), 12u);
    const double erwartet[12][2] = {{-20, 20}, {-20, -20}, {20, 20}, {20, -20}, {-20, -20}, {20, 20},
                                    {20, 8},   {20, -8},   {40, 8},  {40, -8},  {20, -8},   {40, 8}};
    for (std::size_t i = 0; i < sockel.size(); ++i) {
        EXPECT_NEAR(sockel[i].x, 170.0 + erwartet[i][0], 1e-9) << i;
        EXPECT_NEAR(sockel[i].y, erwartet[i][1], 1e-9) << i;
    }

    // Kinds, colour bytes and disc radii of one arm, in order.
    struct ListenFall {
        int32_t art;
        uint8_t farbe1;
        uint8_t farbe2;
        std::size_t punkte;
        double radius;
    };
    const ListenFall arm0[7] = {{3, 44, 43, 12, 0.0},  {8, 64, 62, 1, 16.0},   {8, 82, 84, 1, 12.0},
                                {8, 220, 224, 1, 16.0}, {8, 218, 218, 1, 6.0}, {3, 82, 84, 24, 0.0},
                                {8, 251, 255, 5, 3.0}};
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 7; ++i) {
            const CQPkListe* liste = d->aUmrisse[static_cast<std::size_t>(7 * k + i)];
            ASSERT_NE(liste, nullptr);
            SCOPED_TRACE("arm " + std::to_string(k) + " list " + std::to_string(i));
            EXPECT_EQ(liste->lArt, arm0[i].art);
            EXPECT_EQ(liste->cFarbe1, arm0[i].farbe1);
            EXPECT_EQ(liste->cFarbe2, i == 3 && k > 0 ? 221 : arm0[i].farbe2);
            EXPECT_EQ(liste->cStil, 0);
            EXPECT_EQ(liste->bEigeneAttribute, 1);
            const std::vector<CQPunkt> p = Punkte(liste);
            ASSERT_EQ(p.size(), arm0[i].punkte);
            if (arm0[i].art == 8) {
                for (const CQPunkt& q : p) EXPECT_NEAR(q.dRadius, arm0[i].radius, 1e-9);
            }
        }
    }

    // The centre disc of each arm lies 170 out, the arms 120.6 degrees apart.
    for (int k = 0; k < 3; ++k) {
        const std::vector<CQPunkt> mitte = Punkte(d->aUmrisse[static_cast<std::size_t>(7 * k + 4)]);
        ASSERT_EQ(mitte.size(), 1u);
        EXPECT_NEAR(mitte[0].x, 170.0 * std::cos(120.6 * kGrad * k), 1e-9) << k;
        EXPECT_NEAR(mitte[0].y, 170.0 * std::sin(120.6 * kGrad * k), 1e-9) << k;
    }

    // The lights of arm 0 fan out from the rear disc at (-20, 0).
    const std::vector<CQPunkt> lichter = Punkte(d->aUmrisse[6]);
    ASSERT_EQ(lichter.size(), 5u);
    for (int j = 0; j < 5; ++j) {
        const double w = (120.06 + 30.06 * j) * kGrad;
        EXPECT_NEAR(lichter[static_cast<std::size_t>(j)].x, 150.0 + 18.0 * std::cos(w), 1e-9) << j;
        EXPECT_NEAR(lichter[static_cast<std::size_t>(j)].y, 18.0 * std::sin(w), 1e-9) << j;
    }
}

// The rest of the builder output is the builders' own business; here only
// that each craft row ran its builder.
TEST_F(KatalogTest, JedesFahrzeugHatSeinenBauerDurchlaufen) {
    for (std::size_t i = 0; i < 21; ++i) {
        const CQDefAreaMbl* d = wurzel.GibKatalog()[i];
        EXPECT_NE(d->pHuellKreise, nullptr) << kReihenfolge[i];
    }
}

TEST_F(KatalogTest, GespeichertUndGeladenGleicheBytes) {
    const std::vector<uint8_t> bytes = RecordVon(wurzel);
    CQSpeicherIStream is(bytes);
    CQDefAreaMbl geladen;
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(RecordVon(geladen), bytes);

    ASSERT_EQ(geladen.GibKatalogZahl(), 49);
    for (std::size_t i = 0; i < kReihenfolge.size(); ++i)
        EXPECT_EQ(geladen.Finde(CQString(kReihenfolge[i].c_str())), geladen.GibKatalog()[i]) << i;
    EXPECT_EQ(gPiepZahl, 0);
    // Each loaded record deleted once (the sanitizer build sees a second).
    geladen.LeereKatalog();
    EXPECT_EQ(geladen.GibKatalogZahl(), 0);
}

// Each dispatcher builds exactly its own type codes and ignores a null
// record.
TEST(KatalogBauer, JederVerteilerNurSeineTypen) {
    using Verteiler = void (*)(CQDefAreaMbl*, CQDefAreaMbl*);
    struct Bereich {
        Verteiler verteiler;
        std::vector<int32_t> typen;
    };
    const Bereich bereiche[] = {
        {&CQDefAreaMbl::RufeBauer, {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1014, 1015, 1016}},
        {&CQDefAreaMbl::RufeOrtungBauer, {1025, 1026, 1027}},
        {&CQDefAreaMbl::RufeTurmBauer, {1028, 1029, 1030, 1031, 1032, 1033}},
    };
    CQDefAreaMbl wurzel;
    for (const Bereich& b : bereiche) {
        b.verteiler(&wurzel, nullptr);
        for (int32_t typ = 1000; typ <= 1036; ++typ) {
            CQDefAreaMbl def;
            def.lTyp = typ;
            def.dRadius = 10.0;
            b.verteiler(&wurzel, &def);
            const bool eigen = std::find(b.typen.begin(), b.typen.end(), typ) != b.typen.end();
            EXPECT_EQ(def.pHuellKreise != nullptr, eigen) << typ;
        }
    }
}

// The catalogue of a real area: its registry builds it with the world's
// sprite table, which holds only the player's hull picture.
class KatalogImRegister : public DefFeld {
protected:
    void SetUp() override {
        DefFeld::SetUp();
        gPiepZahl = 0;
        altPiep = CQDefAreaMbl::SetzePiep(&ZaehlePiep);
    }
    void TearDown() override {
        CQDefAreaMbl::SetzePiep(altPiep);
        DefFeld::TearDown();
    }
    CQDefAreaMbl::PiepFunktion altPiep = nullptr;
};

TEST_F(KatalogImRegister, BehaeltBekannteHuellenBilderUndUeberstehtSpeichern) {
    BaueDefWelt({"RAreaMobilHulle_872_886_2560"});
    CQTamerixAreaObj* reg = Register();
    ASSERT_NE(reg, nullptr);
    const CQDefAreaMbl* wurzel = reg->HolDefAreaMbl();
    ASSERT_NE(wurzel, nullptr);
    ASSERT_EQ(wurzel->GibKatalogZahl(), 49);
    EXPECT_EQ(gPiepZahl, 0);

    const CQDefAreaMbl* mobil = wurzel->Finde(CQString("AREAMOBIL"));
    ASSERT_NE(mobil, nullptr);
    EXPECT_EQ(mobil->GibBesitzer(), reg);
    EXPECT_EQ(Text(mobil->sHulleBild), "RAreaMobilHulle_872_886_2560");
    // The pinnace's hull picture is not in the sprite table.
    const CQDefAreaMbl* pinasse = wurzel->Finde(CQString("PINASSE"));
    ASSERT_NE(pinasse, nullptr);
    EXPECT_EQ(Text(pinasse->sHulleBild), "");

    const std::vector<uint8_t> katalog = RecordVon(*wurzel);
    CQTamerixAreaObj geladen;
    CQSpeicherIStream is(RecordVon(*reg));
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    ASSERT_NE(geladen.HolDefAreaMbl(), nullptr);
    EXPECT_EQ(RecordVon(*geladen.HolDefAreaMbl()), katalog);
    const CQDefAreaMbl* wieder = geladen.HolDefAreaMbl()->Finde(CQString("AREAMOBIL"));
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(Text(wieder->sHulleBild), "RAreaMobilHulle_872_886_2560");
    EXPECT_EQ(gPiepZahl, 0);
}

}  // namespace
