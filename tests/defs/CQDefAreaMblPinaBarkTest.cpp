#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/CQPkListe.h"
#include "defs/CQDefAreaMbl.h"
#include "defs/CQDefAreaMblPinaBark.h"
#include "defs/CQDefAreaMblTankerKwTw.h"
#include "tests/defs/DefFeld.h"

namespace {

constexpr double kS = 10.0;

const char* const kPinaHulle = "RPinaBarkHulle_640_624_1840";
const char* const kPinaAbteilungen = "RPinaBarkAbteilungen_1116_650_1840";
const char* const kPinaKraftWerk = "KPinaBarkKraftWerk_411_411_1840";
const char* const kPinaTreibWerk = "RPinaBarkTreibWerkMi_0_144_1840";
const char* const kPinaDuese = "RPinaBarkDuse_76_76_1840";
const char* const kPinaTankLi = "KPinaBarkTankLi_204_204_1840";
const char* const kPinaTankRe = "KPinaBarkTankRe_204_204_1840";
const char* const kPinaAkku = "RPinaBarkAkku_100_150_1840";

const char* const kTankerHulle = "RTankerKwTwHulle_1030_947_2060";
const char* const kTankerAbteilungen = "RTankerKwTwAbteilungen_386_530_2060";
const char* const kTankerKraftWerk = "KTankerKwTwKraftWerkAM_253_253_2060";
const char* const kTankerTreibWerk = "RTankerKwTwTreibWerk_300_108_2060";
const char* const kTankerDuese = "RTankerKwTwDuse_0_57_2060";
const char* const kTankerTankO = "KTankerKwTwTankO_377_377_2060";
const char* const kTankerTankV = "KTankerKwTwTankV_377_377_2060";
const char* const kTankerTankU = "KTankerKwTwTankU_377_377_2060";
const char* const kTankerAkku = "RTankerKwTwAkkus_320_394_2060";

const CQPunkt& Kreis(const CQDefAreaMbl& def, size_t platz) {
    return *def.pHuellKreise->pListe->at(platz);
}

std::string Teil(const char* name, int32_t layer, const char* bild) {
    return std::string(name) + "/" + std::to_string(layer) + "/" + bild;
}

std::vector<int32_t> Folge(std::initializer_list<std::pair<int32_t, int>> stuecke) {
    std::vector<int32_t> folge;
    for (const auto& [nr, anzahl] : stuecke) folge.insert(folge.end(), anzahl, nr);
    return folge;
}

// Both builders' circle numbers with every picture present.
const std::vector<int32_t> kPinaNummern = [] {
    std::vector<int32_t> n = Folge({{0, 1}, {100, 11}, {201, 1}, {501, 4}});
    n.insert(n.end(), {401, 402, 301, 301, 901, 902, 903, 904, 905, 906, 907});
    n.insert(n.end(), {601, 602, 603, 604, 605, 604, 603, 602});
    return n;
}();
const std::vector<int32_t> kTankerNummern = [] {
    std::vector<int32_t> n = Folge({{0, 1}, {100, 3}, {201, 1}, {501, 4}});
    n.insert(n.end(), {401, 402, 403});
    n.insert(n.end(), 40, 301);
    for (int32_t nr = 901; nr <= 910; ++nr) n.push_back(nr);
    return n;
}();

enum class Bauer { PinaBark, TankerKwTw };

void Baue(Bauer bauer, CQDefAreaMbl* def) {
    if (bauer == Bauer::PinaBark) {
        CQDefAreaMblPinaBark b(def);
    } else {
        CQDefAreaMblTankerKwTw b(def);
    }
}

std::unique_ptr<CQDefAreaMbl> OhneBesitzer(int32_t typ, double s) {
    auto def = std::make_unique<CQDefAreaMbl>();
    def->SetzTyp(&typ);
    def->SetzRadius(&s);
    return def;
}

// A registry whose sprite table holds every picture of both craft, so that
// only a test that leaves one out sees it missing.
class PinaTankerBau : public DefFeld {
protected:
    void SetUp() override {
        DefFeld::SetUp();
        std::vector<std::string> bilder = BilderMit("PinaBark");
        for (std::string& name : BilderMit("TankerKwTw")) bilder.push_back(std::move(name));
        BaueDefWelt(bilder);
    }
    std::unique_ptr<CQDefAreaMbl> Gebaut(Bauer bauer, int32_t typ, double s = kS) const {
        std::unique_ptr<CQDefAreaMbl> def = NeueDef(typ, s);
        Baue(bauer, def.get());
        return def;
    }
};

namespace {

// Kinds of hull, plant and engine, and the weapon bay, as one builder sets them.
void PruefeArten(const CQDefAreaMbl& def, int32_t hulle, int32_t kraftWerk) {
    EXPECT_EQ(def.lHulleTyp, hulle);
    EXPECT_EQ(def.lKraftWerkTyp, kraftWerk);
    EXPECT_EQ(def.lTreibWerkTyp, 1);
    EXPECT_EQ(def.lMitWaffenBucht, -1);
}

// A text field and what it must hold.
struct TextFeld {
    const char* name;
    CQString CQDefAreaMbl::*feld;
    std::string wert;
};

// The part names both builders set, and the texts of the one at hand.
void PruefeTexte(const CQDefAreaMbl& def, std::initializer_list<TextFeld> felder) {
    const TextFeld namen[] = {{"sHulleName", &CQDefAreaMbl::sHulleName, "Hulle"},
                              {"sKraftWerkName", &CQDefAreaMbl::sKraftWerkName, "KraftWerk"},
                              {"sTreibWerkName", &CQDefAreaMbl::sTreibWerkName, "TreibWerk"},
                              {"sTankName", &CQDefAreaMbl::sTankName, "Tank"},
                              {"sAkkuName", &CQDefAreaMbl::sAkkuName, "Akku"}};
    for (const TextFeld& f : namen)
        EXPECT_EQ((def.*f.feld).GibText(), f.wert) << f.name;
    for (const TextFeld& f : felder)
        EXPECT_EQ((def.*f.feld).GibText(), f.wert) << f.name;
}

// Both side engine pictures set to one text, to see what the builder does
// with them.
void SetzeSeitenTreibWerke(CQDefAreaMbl& def, const CQString& text) {
    def.SetzTreibWerkBild1(&text);
    def.SetzTreibWerkBild3(&text);
}

}  // namespace

TEST_F(PinaTankerBau, PinasseTexteUndArten) {
    ASSERT_TRUE(BildBekannt(kPinaHulle));
    std::unique_ptr<CQDefAreaMbl> def = NeueDef(1001, kS);
    // what the builder does not set stays as it was
    const CQString vorher("vorher");
    SetzeSeitenTreibWerke(*def, vorher);
    def->SetzWaffenName(&vorher);
    def->SetzWaffenBild(&vorher);
    CQDefAreaMblPinaBark bauer(def.get());

    PruefeArten(*def, 5, 2);
    PruefeTexte(*def, {{"sHulleBild", &CQDefAreaMbl::sHulleBild, kPinaHulle},
                       {"sAbteilungenBild", &CQDefAreaMbl::sAbteilungenBild, kPinaAbteilungen},
                       {"sKraftWerkBild", &CQDefAreaMbl::sKraftWerkBild, kPinaKraftWerk},
                       {"sTreibWerkBild2", &CQDefAreaMbl::sTreibWerkBild2, kPinaTreibWerk},
                       {"sDuesenBild", &CQDefAreaMbl::sDuesenBild, kPinaDuese},
                       {"sTankBild1", &CQDefAreaMbl::sTankBild1, kPinaTankLi},
                       {"sTankBild2", &CQDefAreaMbl::sTankBild2, ""},
                       {"sTankBild3", &CQDefAreaMbl::sTankBild3, kPinaTankRe},
                       {"sAkkuBild", &CQDefAreaMbl::sAkkuBild, kPinaAkku},
                       {"sTreibWerkBild1", &CQDefAreaMbl::sTreibWerkBild1, "vorher"},
                       {"sTreibWerkBild3", &CQDefAreaMbl::sTreibWerkBild3, "vorher"},
                       {"sWaffenName", &CQDefAreaMbl::sWaffenName, "vorher"},
                       {"sWaffenBild", &CQDefAreaMbl::sWaffenBild, "vorher"}});
    EXPECT_TRUE(def->aWaffen.empty());
    EXPECT_TRUE(def->aAnbauten.empty());
    EXPECT_DOUBLE_EQ(def->dAussenRadius, 0.0);
}

TEST_F(PinaTankerBau, TankerTexteUndArten) {
    std::unique_ptr<CQDefAreaMbl> def = NeueDef(1015, kS);
    // the side engine pictures are emptied
    SetzeSeitenTreibWerke(*def, CQString("vorher"));
    CQDefAreaMblTankerKwTw bauer(def.get());

    PruefeArten(*def, 7, 3);
    PruefeTexte(*def, {{"sHulleBild", &CQDefAreaMbl::sHulleBild, kTankerHulle},
                       {"sAbteilungenBild", &CQDefAreaMbl::sAbteilungenBild, kTankerAbteilungen},
                       {"sKraftWerkBild", &CQDefAreaMbl::sKraftWerkBild, kTankerKraftWerk},
                       {"sTreibWerkBild1", &CQDefAreaMbl::sTreibWerkBild1, ""},
                       {"sTreibWerkBild2", &CQDefAreaMbl::sTreibWerkBild2, kTankerTreibWerk},
                       {"sTreibWerkBild3", &CQDefAreaMbl::sTreibWerkBild3, ""},
                       {"sDuesenBild", &CQDefAreaMbl::sDuesenBild, kTankerDuese},
                       {"sTankBild1", &CQDefAreaMbl::sTankBild1, kTankerTankO},
                       {"sTankBild2", &CQDefAreaMbl::sTankBild2, kTankerTankV},
                       {"sTankBild3", &CQDefAreaMbl::sTankBild3, kTankerTankU},
                       {"sAkkuBild", &CQDefAreaMbl::sAkkuBild, kTankerAkku},
                       {"sWaffenName", &CQDefAreaMbl::sWaffenName, ""}});
    EXPECT_TRUE(def->aWaffen.empty());
    EXPECT_TRUE(def->aAnbauten.empty());
}

TEST_F(PinaTankerBau, ZahlenBeiRadiusZehn) {
    const std::unique_ptr<CQDefAreaMbl> pina = Gebaut(Bauer::PinaBark, 1001);
    EXPECT_NEAR(pina->dKraftWerkWert1, 4.34783, 1e-12);
    EXPECT_NEAR(pina->dTreibWerkWert1, 4.34783, 1e-12);
    ASSERT_NE(pina->pAkkuPunkte, nullptr);
    ASSERT_EQ(pina->pAkkuPunkte->size(), 1u);
    // the pinnace's battery is sized by the fifth plant value, not the sixth
    EXPECT_NEAR(pina->pAkkuPunkte->front()->dRadius, 2.17933, 1e-12);

    const std::unique_ptr<CQDefAreaMbl> tanker = Gebaut(Bauer::TankerKwTw, 1014);
    EXPECT_NEAR(tanker->dHulleVolumen, 5.1615, 1e-12);
    EXPECT_NEAR(tanker->dKraftWerkWert7, 7.66, 1e-12);
    EXPECT_EQ(KreisNummern(*tanker).size(), 62u);
    ASSERT_NE(tanker->pAkkuPunkte, nullptr);
    EXPECT_NEAR(tanker->pAkkuPunkte->front()->dRadius, 0.42718, 1e-12);
}

// Every size-scaled value: coefficient times s or s cubed, the same for
// every type of the builder whatever its radius.
struct WertFall {
    const char* name;
    Bauer bauer;
    double CQDefAreaMbl::*feld;
    double faktor;
    int exponent;  // of s
};
class BauWert : public PinaTankerBau, public ::testing::WithParamInterface<WertFall> {};

TEST_P(BauWert, SkaliertMitDemRadiusJedesTyps) {
    const WertFall& fall = GetParam();
    const std::vector<std::pair<int32_t, double>> typen =
        fall.bauer == Bauer::PinaBark
            ? std::vector<std::pair<int32_t, double>>{{1001, kS}, {1002, 23.0}}
            : std::vector<std::pair<int32_t, double>>{{1014, kS}, {1015, 7.5}, {1016, 31.0}};
    for (const auto& [typ, s] : typen) {
        SCOPED_TRACE(typ);
        const std::unique_ptr<CQDefAreaMbl> def = Gebaut(fall.bauer, typ, s);
        const double erwartet = fall.faktor * std::pow(s, fall.exponent);
        EXPECT_NEAR((*def).*(fall.feld), erwartet, std::fabs(erwartet) * 1e-12);
    }
}

#define PINA(feld, faktor, exponent) \
    WertFall{"Pina_" #feld, Bauer::PinaBark, &CQDefAreaMbl::d##feld, faktor, exponent}
#define TANKER(feld, faktor, exponent) \
    WertFall{"Tanker_" #feld, Bauer::TankerKwTw, &CQDefAreaMbl::d##feld, faktor, exponent}

INSTANTIATE_TEST_SUITE_P(
    Werte, BauWert,
    ::testing::Values(
        PINA(HulleWert1, 1.695652, 1), PINA(HulleWert2, 1.356522, 1),
        PINA(HulleVolumen, 0.018543, 3), PINA(AbteilungenVolumen, 0.018223, 3),
        PINA(BesatzungsFaktor, 1.0, 0), PINA(KraftWerkWert1, 0.434783, 1),
        PINA(KraftWerkWert2, 0.025638, 3), PINA(KraftWerkWert3, 0.045448, 3),
        PINA(KraftWerkWert4, 0.092615, 3), PINA(KraftWerkWert5, 0.217933, 1),
        PINA(KraftWerkWert6, 0.326087, 1), PINA(KraftWerkWert7, 0.013796, 3),
        PINA(TreibWerkWert1, 0.434783, 1), PINA(TreibWerkWert2, 0.313043, 1),
        PINA(TreibWerkWert3, 0.011251, 3), PINA(TreibWerkGroesse, 0.217391, 1),
        PINA(TankWert1, 0.022246, 3), PINA(TankWert2, 0.024131, 3),
        PINA(WaffenWert1, 0.0, 0), PINA(WaffenWert2, 0.0, 0), PINA(AussenRadius, 0.0, 0),
        TANKER(HulleWert1, 1.001942, 1), TANKER(HulleWert2, 1.001942, 1),
        TANKER(HulleVolumen, 0.010323 * 0.5, 3), TANKER(AbteilungenVolumen, 0.003131 * 0.5, 3),
        TANKER(BesatzungsFaktor, 1.0, 0), TANKER(KraftWerkWert1, 0.252427, 1),
        TANKER(KraftWerkWert2, 0.00586, 3), TANKER(KraftWerkWert3, 0.00237 * 0.5, 3),
        TANKER(KraftWerkWert4, 0.009662, 3), TANKER(KraftWerkWert5, 0.145631, 1),
        TANKER(KraftWerkWert6, 0.042718, 1), TANKER(KraftWerkWert7, 0.000766 * 10, 3),
        TANKER(TreibWerkWert1, 0.291262, 1), TANKER(TreibWerkWert2, 0.358903, 1),
        TANKER(TreibWerkWert3, 0.00306, 3), TANKER(TreibWerkGroesse, 0.366019, 1),
        TANKER(TankWert1, 0.094935 * 0.5, 3), TANKER(TankWert2, 0.10239, 3),
        TANKER(WaffenWert1, 0.0, 0), TANKER(AussenRadius, 0.0, 0),
        // the catalogue sets the tanker's backward thrust, not the builder
        TANKER(SchubWinkel, 0.0, 0)),
    [](const auto& info) { return std::string(info.param.name); });

#undef PINA
#undef TANKER

TEST_F(PinaTankerBau, PinassenKreise) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(Bauer::PinaBark, 1001);
    ASSERT_NE(def->pHuellKreise, nullptr);
    EXPECT_EQ(def->pHuellKreise->lArt, 0);
    EXPECT_EQ(KreisNummern(*def), kPinaNummern);
    ASSERT_EQ(kPinaNummern.size(), 36u);

    struct Probe {
        size_t platz;
        double x, y, radius;
    };
    const Probe proben[] = {
        {0, 2.17391, 0, 4.78261},        {2, -3.3913, -4.17391, 2.6087},
        {11, 10.6576, 0.65217, 0.65217}, {12, 2.06432, 0, 4.34783},
        {13, -5.3913, 0, 1.56522},       {14, -4.17391, 0, 1.56522},
        {15, -7.37391, -0.41212, 0.4286}, {16, -7.37391, 0.41212, 0.4286},
        {17, -3.3913, -4.17391, 2.17391}, {18, -3.3913, 4.17391, 2.17391},
        {19, 8.04349, -0.72134, 1.09238}, {20, 8.04349, 0.72134, 1.09238},
        {21, 7.43207, -2.5, 0.43478},     {28, 1.48514, -6.87269, 0.21739},
        {31, 1.02148, -5.30352, 0.88562}, {32, 1.02148, 5.30352, 0.88562},
        // the positive side keeps its own digits
        {33, 0.04268, 6.113343, 0.88562}, {34, 1.158, 6.466265, 0.52174},
        {35, 1.48514, 6.87269, 0.21739},
    };
    for (const Probe& p : proben) {
        SCOPED_TRACE(p.platz);
        const CQPunkt& k = Kreis(*def, p.platz);
        EXPECT_NEAR(k.x, p.x, 1e-9);
        EXPECT_NEAR(k.y, p.y, 1e-9);
        EXPECT_NEAR(k.dRadius, p.radius, 1e-9);
    }
    // three compartment circles lie on the last three hull circles
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const CQPunkt& hulle = Kreis(*def, 9 + i);
        const CQPunkt& abteilung = Kreis(*def, 25 + i);
        EXPECT_EQ(abteilung.lNr, 905 + static_cast<int32_t>(i));
        EXPECT_DOUBLE_EQ(abteilung.x, hulle.x);
        EXPECT_DOUBLE_EQ(abteilung.y, hulle.y);
        EXPECT_DOUBLE_EQ(abteilung.dRadius, hulle.dRadius);
    }
}

TEST_F(PinaTankerBau, TankerKreise) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(Bauer::TankerKwTw, 1016);
    EXPECT_EQ(KreisNummern(*def), kTankerNummern);
    ASSERT_EQ(kTankerNummern.size(), 62u);

    struct Probe {
        size_t platz;
        double x, y, radius;
    };
    const Probe proben[] = {
        {0, 0, 0, 4.27184},               {1, -6.1165, 0, 3.90291},
        {3, 3.05825, -5.29705, 3.90291},  {4, 0, 0, 2.52427},
        {5, 4.38835, 0, 1.04854},         {6, 3.57282, 0, 1.04854},
        {7, 5.7165, 0.27608, 0.27961},    {8, 5.7165, -0.27608, 0.27961},
        // tanks: rear lobe, then upper and lower
        {9, -6.1165, 0, 3.66019},         {10, 3.05825, 5.29705, 3.66019},
        {11, 3.05825, -5.29705, 3.66019},
        // battery: each group of four at negative y, then at positive y
        {12, 2.73786, -1.3568, 0.21359},  {15, 3.76699, -1.3568, 0.21359},
        {16, 2.73786, 1.3568, 0.21359},   {19, 3.76699, 1.3568, 0.21359},
        {20, -2.52863, -1.70011, 0.21359}, {24, -2.52863, 1.70011, 0.21359},
        {28, -1.09927, -2.52535, 0.21359}, {36, -2.8381, -2.23612, 0.21359},
        {51, -0.51749, 3.57592, 0.21359},
        {52, -3.11831, -3.20384, 0.63107}, {56, -2.0789, -3.59504, 0.33981},
        {61, -2.66142, 4.604, 0.50971},
    };
    for (const Probe& p : proben) {
        SCOPED_TRACE(p.platz);
        const CQPunkt& k = Kreis(*def, p.platz);
        EXPECT_NEAR(k.x, p.x, 1e-9);
        EXPECT_NEAR(k.y, p.y, 1e-9);
        EXPECT_NEAR(k.dRadius, p.radius, 1e-9);
    }
}

TEST_F(PinaTankerBau, PinassenBildTeile) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(Bauer::PinaBark, 1002);
    const std::vector<std::string> erwartet = {
        Teil("Hulle", 2102, kPinaHulle),       Teil("KraftWerk", 2200, kPinaKraftWerk),
        Teil("TreibWerk", 2400, kPinaTreibWerk), Teil("TreibWerk", 2400, kPinaDuese),
        Teil("Tank", 2500, kPinaTankLi),       Teil("Tank", 2500, kPinaTankRe),
        Teil("Akku", 2300, kPinaAkku),         Teil("Hulle", 2102, kPinaAbteilungen),
    };
    EXPECT_EQ(Teile(*def), erwartet);
    PruefeTeile(*def,
                {{0, 0}, {2.06432, 0}, {-6.95652, 0}, {-6.95652, 0}, {-3.3913, -4.17391},
                 {-3.3913, 4.17391}, {8.0462, 0}, {11.30978, 0}},
                kS);
}

TEST_F(PinaTankerBau, TankerBildTeile) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(Bauer::TankerKwTw, 1014);
    const std::vector<std::string> erwartet = {
        Teil("Hulle", 2102, kTankerHulle),         Teil("KraftWerk", 2200, kTankerKraftWerk),
        Teil("TreibWerk", 2400, kTankerTreibWerk), Teil("TreibWerk", 2400, kTankerDuese),
        Teil("Tank", 2500, kTankerTankV),          Teil("Tank", 2500, kTankerTankO),
        Teil("Tank", 2500, kTankerTankU),          Teil("Akku", 2300, kTankerAkku),
        Teil("Hulle", 2600, kTankerAbteilungen),
    };
    EXPECT_EQ(Teile(*def), erwartet);
    PruefeTeile(*def,
                {{0, 0}, {0, 0}, {5.43689, 0}, {5.43689, 0}, {-6.1165, 0}, {3.05825, 5.29705},
                 {3.05825, -5.29705}, {0, 0}, {0, 0}},
                kS);
}

struct Einbau {
    const CQPunktFolge* folge;
    std::vector<TeilOrt> orte;
    double radius;
};

void PruefeEinbau(const Einbau& e) {
    ASSERT_NE(e.folge, nullptr);
    ASSERT_EQ(e.folge->size(), e.orte.size());
    for (size_t i = 0; i < e.orte.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR((*e.folge)[i]->x, e.orte[i].x, 1e-9);
        EXPECT_NEAR((*e.folge)[i]->y, e.orte[i].y, 1e-9);
        EXPECT_NEAR((*e.folge)[i]->dRadius, e.radius, 1e-9);
    }
}

TEST_F(PinaTankerBau, PinassenEinbauPunkteUndNamen) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(Bauer::PinaBark, 1001);
    EXPECT_EQ(Texte(def->pTeileNamen), (std::vector<std::string>{kPinaHulle, kPinaAbteilungen}));
    EXPECT_EQ(Texte(def->pKraftWerkNamen), std::vector<std::string>{kPinaKraftWerk});
    // the engine's picture, then the nozzle's
    EXPECT_EQ(Texte(def->pTreibWerkNamen), (std::vector<std::string>{kPinaTreibWerk, kPinaDuese}));
    EXPECT_EQ(Texte(def->pTankNamen), (std::vector<std::string>{kPinaTankLi, kPinaTankRe}));
    EXPECT_EQ(Texte(def->pAkkuNamen), std::vector<std::string>{kPinaAkku});
    {
        SCOPED_TRACE("KraftWerk");
        PruefeEinbau({def->pKraftWerkPunkte, {{2.06432, 0}}, 4.34783});
    }
    {
        SCOPED_TRACE("TreibWerk");
        PruefeEinbau({def->pTreibWerkPunkte, {{-6.95652, 0}}, 1.565215});
    }
    {
        SCOPED_TRACE("Tank");
        PruefeEinbau({def->pTankPunkte, {{-3.3913, -4.17391}, {-3.3913, 4.17391}}, 2.17391});
    }
    {
        SCOPED_TRACE("Akku");
        PruefeEinbau({def->pAkkuPunkte, {{8.0462, 0}}, 2.17933});
    }
    EXPECT_EQ(def->pWaffenPunkte, nullptr);
    EXPECT_EQ(def->pWaffenNamen, nullptr);
    EXPECT_EQ(def->pOrtungPunkte, nullptr);
    EXPECT_EQ(def->pZusatzPunkte, nullptr);
    EXPECT_EQ(def->pZusatzNamen, nullptr);
}

TEST_F(PinaTankerBau, TankerEinbauPunkteUndNamen) {
    const std::unique_ptr<CQDefAreaMbl> def = Gebaut(Bauer::TankerKwTw, 1014);
    EXPECT_EQ(Texte(def->pTeileNamen),
              (std::vector<std::string>{kTankerHulle, kTankerAbteilungen}));
    EXPECT_EQ(Texte(def->pKraftWerkNamen), std::vector<std::string>{kTankerKraftWerk});
    EXPECT_EQ(Texte(def->pTreibWerkNamen),
              (std::vector<std::string>{kTankerTreibWerk, kTankerDuese}));
    EXPECT_EQ(Texte(def->pTankNamen),
              (std::vector<std::string>{kTankerTankV, kTankerTankO, kTankerTankU}));
    EXPECT_EQ(Texte(def->pAkkuNamen), std::vector<std::string>{kTankerAkku});
    {
        SCOPED_TRACE("KraftWerk");
        PruefeEinbau({def->pKraftWerkPunkte, {{0, 0}}, 2.52427});
    }
    {
        SCOPED_TRACE("TreibWerk");
        PruefeEinbau({def->pTreibWerkPunkte, {{5.43689, 0}}, 1.794515});
    }
    {
        SCOPED_TRACE("Tank");
        PruefeEinbau({def->pTankPunkte,
                      {{-6.1165, 0}, {3.05825, 5.29705}, {3.05825, -5.29705}},
                      3.66019});
    }
    {
        SCOPED_TRACE("Akku");
        PruefeEinbau({def->pAkkuPunkte, {{0, 0}}, 0.42718});
    }
    EXPECT_EQ(def->pWaffenPunkte, nullptr);
    EXPECT_EQ(def->pOrtungPunkte, nullptr);
}

// The sprite table lacks the hull picture: no hull part, the circles stay.
class PinaTankerOhneHulle : public DefFeld {
protected:
    void SetUp() override {
        DefFeld::SetUp();
        std::vector<std::string> bilder = Ohne(BilderMit("PinaBark"), kPinaHulle);
        for (std::string& name : Ohne(BilderMit("TankerKwTw"), kTankerHulle))
            bilder.push_back(std::move(name));
        BaueDefWelt(bilder);
    }
};

TEST_F(PinaTankerOhneHulle, KeinHullenTeilAlleKreise) {
    ASSERT_FALSE(BildBekannt(kPinaHulle));
    ASSERT_TRUE(BildBekannt(kPinaAbteilungen));
    const std::unique_ptr<CQDefAreaMbl> pina = NeueDef(1001, kS);
    CQDefAreaMblPinaBark pinaBauer(pina.get());
    EXPECT_EQ(pina->sHulleBild.GibText(), "");
    ASSERT_EQ(pina->aUmrisse.size(), 7u);
    EXPECT_EQ(Teile(*pina).front(), Teil("KraftWerk", 2200, kPinaKraftWerk));
    EXPECT_EQ(KreisNummern(*pina), kPinaNummern);
    EXPECT_EQ(Texte(pina->pTeileNamen), std::vector<std::string>{kPinaAbteilungen});
    EXPECT_NEAR(pina->dHulleVolumen, 18.543, 1e-9);

    const std::unique_ptr<CQDefAreaMbl> tanker = NeueDef(1014, kS);
    CQDefAreaMblTankerKwTw tankerBauer(tanker.get());
    EXPECT_EQ(tanker->sHulleBild.GibText(), "");
    EXPECT_EQ(tanker->aUmrisse.size(), 8u);
    EXPECT_EQ(KreisNummern(*tanker), kTankerNummern);
    EXPECT_EQ(Texte(tanker->pTeileNamen), std::vector<std::string>{kTankerAbteilungen});
}

// Without owner no sprite table is reached: the hull picture is dropped, all
// else is built.
TEST(PinaTankerOhneBesitzer, OhneHullenBild) {
    const std::unique_ptr<CQDefAreaMbl> pina = OhneBesitzer(1002, kS);
    CQDefAreaMblPinaBark pinaBauer(pina.get());
    EXPECT_EQ(pina->sHulleBild.GibText(), "");
    EXPECT_EQ(pina->aUmrisse.size(), 7u);
    EXPECT_EQ(KreisNummern(*pina), kPinaNummern);

    const std::unique_ptr<CQDefAreaMbl> tanker = OhneBesitzer(1016, kS);
    CQDefAreaMblTankerKwTw tankerBauer(tanker.get());
    EXPECT_EQ(tanker->sHulleBild.GibText(), "");
    EXPECT_EQ(tanker->aUmrisse.size(), 8u);
    EXPECT_EQ(KreisNummern(*tanker), kTankerNummern);
}

// A system whose tested picture is empty is skipped whole: mount points,
// names, picture part and circles; its vectors are handed over empty.
struct AuslassFall {
    const char* name;
    Bauer bauer;
    void (CQDefAreaMbl::*leere)(const CQString*);
    std::vector<int32_t> fehlend;  // circle numbers that go, once each
    size_t teile;
    CQPunktFolge* CQDefAreaMbl::*punkte;  // the skipped system's mount points
    size_t punkteDanach;
};
class BauAuslassen : public ::testing::TestWithParam<AuslassFall> {};

TEST_P(BauAuslassen, SystemOhneBildFehltGanz) {
    const AuslassFall& fall = GetParam();
    const std::unique_ptr<CQDefAreaMbl> def = OhneBesitzer(1001, kS);
    const CQString leer;
    if (fall.bauer == Bauer::PinaBark) {
        CQDefAreaMblPinaBark::SetzeTexte(def.get());
        (def.get()->*fall.leere)(&leer);
        CQDefAreaMblPinaBark::BaueTeile(def.get());
    } else {
        CQDefAreaMblTankerKwTw::SetzeTexte(def.get());
        (def.get()->*fall.leere)(&leer);
        CQDefAreaMblTankerKwTw::BaueTeile(def.get());
    }
    std::vector<int32_t> erwartet = fall.bauer == Bauer::PinaBark ? kPinaNummern : kTankerNummern;
    for (int32_t nr : fall.fehlend) {
        auto it = std::find(erwartet.begin(), erwartet.end(), nr);
        ASSERT_NE(it, erwartet.end()) << nr;
        erwartet.erase(it);
    }
    EXPECT_EQ(KreisNummern(*def), erwartet);
    // without owner the hull part is missing as well
    EXPECT_EQ(def->aUmrisse.size(), fall.teile);
    if (fall.punkte) {
        const CQPunktFolge* punkte = (*def).*(fall.punkte);
        ASSERT_NE(punkte, nullptr);
        EXPECT_EQ(punkte->size(), fall.punkteDanach);
    }
    // the values are set all the same
    EXPECT_GT(def->dHulleVolumen, 0.0);
    EXPECT_GT(def->dTankWert2, 0.0);
}

using D = CQDefAreaMbl;
INSTANTIATE_TEST_SUITE_P(
    Systeme, BauAuslassen,
    ::testing::Values(
        AuslassFall{"Pina_KraftWerk", Bauer::PinaBark, &D::SetzKraftWerkBild, {201}, 6,
                    &D::pKraftWerkPunkte, 0},
        AuslassFall{"Pina_TreibWerk", Bauer::PinaBark, &D::SetzTreibWerkBild2, {501, 501}, 6,
                    &D::pTreibWerkPunkte, 0},
        AuslassFall{"Pina_Duese", Bauer::PinaBark, &D::SetzDuesenBild, {501, 501}, 6,
                    &D::pTreibWerkPunkte, 1},
        // both tanks hang on the first tank picture
        AuslassFall{"Pina_Tank1", Bauer::PinaBark, &D::SetzTankBild1, {401, 402}, 5,
                    &D::pTankPunkte, 0},
        AuslassFall{"Pina_Akku", Bauer::PinaBark, &D::SetzAkkuBild, {301, 301}, 6,
                    &D::pAkkuPunkte, 0},
        AuslassFall{"Pina_Abteilungen", Bauer::PinaBark, &D::SetzAbteilungenBild,
                    {901, 902, 903, 904, 905, 906, 907, 601, 602, 603, 604, 605, 604, 603, 602},
                    6, nullptr, 0},
        AuslassFall{"Tanker_KraftWerk", Bauer::TankerKwTw, &D::SetzKraftWerkBild, {201}, 7,
                    &D::pKraftWerkPunkte, 0},
        AuslassFall{"Tanker_TreibWerk", Bauer::TankerKwTw, &D::SetzTreibWerkBild2, {501, 501},
                    7, &D::pTreibWerkPunkte, 0},
        // the tanks made keep counting from 401
        AuslassFall{"Tanker_Tank2", Bauer::TankerKwTw, &D::SetzTankBild2, {403}, 7,
                    &D::pTankPunkte, 2},
        AuslassFall{"Tanker_Tank1", Bauer::TankerKwTw, &D::SetzTankBild1, {403}, 7,
                    &D::pTankPunkte, 2},
        AuslassFall{"Tanker_Akku", Bauer::TankerKwTw, &D::SetzAkkuBild,
                    std::vector<int32_t>(40, 301), 7, &D::pAkkuPunkte, 0},
        AuslassFall{"Tanker_Abteilungen", Bauer::TankerKwTw, &D::SetzAbteilungenBild,
                    {901, 902, 903, 904, 905, 906, 907, 908, 909, 910}, 7, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TankerOhneHinterenTank, ZweiTanksNummeriertAbEins) {
    const std::unique_ptr<CQDefAreaMbl> def = OhneBesitzer(1014, kS);
    CQDefAreaMblTankerKwTw::SetzeTexte(def.get());
    const CQString leer;
    def->SetzTankBild2(&leer);
    CQDefAreaMblTankerKwTw::BaueTeile(def.get());
    EXPECT_EQ(Texte(def->pTankNamen), (std::vector<std::string>{kTankerTankO, kTankerTankU}));
    PruefeEinbau({def->pTankPunkte, {{3.05825, 5.29705}, {3.05825, -5.29705}}, 3.66019});
    // the tank circles follow the nozzle's
    EXPECT_EQ(Kreis(*def, 9).lNr, 401);
    EXPECT_NEAR(Kreis(*def, 9).y, 5.29705, 1e-9);
    EXPECT_EQ(Kreis(*def, 10).lNr, 402);
    EXPECT_NEAR(Kreis(*def, 10).y, -5.29705, 1e-9);
    EXPECT_EQ(Kreis(*def, 11).lNr, 301);
}

TEST(PinaTankerOhneDef, NullLaesstAllesInRuhe) {
    CQDefAreaMblPinaBark pina(nullptr);
    CQDefAreaMblTankerKwTw tanker(nullptr);
    CQDefAreaMblPinaBark::SetzeTexte(nullptr);
    CQDefAreaMblPinaBark::BaueTeile(nullptr);
    CQDefAreaMblTankerKwTw::SetzeTexte(nullptr);
    CQDefAreaMblTankerKwTw::BaueTeile(nullptr);
    for (const CQDefAreaMbl* bauer : {static_cast<const CQDefAreaMbl*>(&pina),
                                      static_cast<const CQDefAreaMbl*>(&tanker)}) {
        EXPECT_EQ(bauer->GibKlassenName(), "CQDefAreaMbl");
        EXPECT_DOUBLE_EQ(bauer->dRadius, 15.0);
        EXPECT_EQ(bauer->lHulleTyp, 7);
        EXPECT_EQ(bauer->pHuellKreise, nullptr);
        EXPECT_TRUE(bauer->aUmrisse.empty());
        EXPECT_EQ(bauer->sHulleName.GibText(), "");
    }
}

// The builder writes only into the definition: it stays a default record.
TEST(PinaTankerBauer, BleibtEinLeererDatensatz) {
    const std::unique_ptr<CQDefAreaMbl> def = OhneBesitzer(1001, kS);
    CQDefAreaMblPinaBark bauer(def.get());
    EXPECT_EQ(bauer.pHuellKreise, nullptr);
    EXPECT_TRUE(bauer.aUmrisse.empty());
    EXPECT_EQ(bauer.lHulleTyp, 7);
    EXPECT_EQ(bauer.sHulleName.GibText(), "");
    EXPECT_EQ(def->lTyp, 1001);
    EXPECT_DOUBLE_EQ(def->dRadius, kS);
}

}  // namespace
