/*
 * Has the scout, sensor pod and turret builders fill definition records and compares the outcome
 * with literal values for circle numbers, picture parts, weapons, attachments, mounting points and
 * name lists. A builder takes the record by pointer and does its work in the constructor, so the
 * results are read from the record afterwards. The main scout and turret tests get their records
 * from a fixture whose registry knows the sprite names, while the pod tests use a plain record
 * with just lTyp and dRadius set. Where a text has to change before the parts are made, the static
 * steps SetzeTexte and BaueTeile are called by hand, in that order. Table-driven tests run once
 * per type number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CQPkListe.h"
#include "defs/CQDefAreaMbl.h"
#include "defs/CQDefAreaMblAufklarer.h"
#include "defs/CQDefAreaMblBauHilfen.h"
#include "defs/CQDefAreaMblFernOrtung.h"
#include "defs/CQDefAreaMblKampfTurm.h"
#include "tests/common/FallName.h"
#include "tests/defs/DefFeld.h"

namespace {

// Radius given to the records under test. It is also the expected dRadius of picture points and
// the turret's expected outer radius, but the other expected lengths are literals and do not
// follow a change made here.
constexpr double kS = 10.0;
constexpr double kPi = 3.14159265358979323846;

// Compared as a whole string, and also the key that AufklarerOhneHullenBild takes out of the
// sprite list, so it must match the registry's spelling exactly. Both uses are guarded by a
// BildBekannt check.
const char* const kHulleBild = "RAufklarerHulle_840_910_2240";
const char* const kAbteilungenBild = "RAufklarerAbteilungen_1094_870_2240";
const char* const kKraftWerkBild = "KAufklarerKraftWerkAM_500_500_2240";
const char* const kTreibWerkLi = "RAufklarerTreibWerkLi_0_180_2240";
const char* const kTreibWerkRe = "RAufklarerTreibWerkRe_0_180_2240";
const char* const kDuesenBild = "RAufklarerDuse_96_96_2240";
const char* const kTankLi = "KAufklarerTankLi_256_256_2240";
const char* const kTankRe = "KAufklarerTankRe_256_256_2240";
const char* const kAkkuBild = "RAufklarerAkku_0_44_2240";
const char* const kWaffenBild = "RAufklarerWaffenWerk_470_115_2240";
const char* const kRoterDrachen = "RAufklarerRoterDrachen_359_140_2240";
const char* const kGelberTeufel = "RAufklarerGelberTeufel_288_112_2240";
const char* const kBlaueGlut = "RAufklarerBlaueGlut_230_90_2240";

const char* const kTurmHulle = "RKampfTurmHulle_416_256_2240";
const char* const kTurmAbteilungen = "RKampfTurmAbteilungen_0_0_2240";
const char* const kTurmWaffenWerk = "RKampfTurmWaffenWerk_384_160_2240";

// Collects the hull circles in list order. The pointers are borrowed from def and hold only while
// it lives; a missing list gives an empty vector, so callers check the size before indexing.
std::vector<const CQPunkt*> Kreise(const CQDefAreaMbl& def) {
    std::vector<const CQPunkt*> kreise;
    if (def.pHuellKreise && def.pHuellKreise->pListe)
        for (const CQPunkt* p : *def.pHuellKreise->pListe) kreise.push_back(p);
    return kreise;
}

// The picture parts as "list name/layer/colour/picture/point count".
std::vector<std::string> TeileMitFarbe(const CQDefAreaMbl& def) {
    std::vector<std::string> teile;
    for (const CQPkListe* teil : def.aUmrisse) {
        std::string bild;
        size_t punkte = 0;
        // A part with a null or empty list still gets an entry, with no picture text and a count
        // of 0, so it shows up in a comparison instead of crashing it. The picture is taken from
        // the first point alone; PruefeBildPunkte checks that the others share it.
        if (teil->pListe && !teil->pListe->empty()) {
            bild = teil->pListe->front()->sName.GibText();
            punkte = teil->pListe->size();
        }
        teile.push_back(teil->sName.GibText() + "/" + std::to_string(teil->lLayer) + "/" +
                        std::to_string(teil->cFarbe1) + "/" + bild + "/" +
                        std::to_string(punkte));
    }
    return teile;
}

// Joins the groups in order, so an expected number list can be written system by system. An empty
// group adds nothing: {201}, {} and {401, 402} become 201, 401, 402.
std::vector<int32_t> Folge(std::initializer_list<std::vector<int32_t>> teile) {
    std::vector<int32_t> alle;
    for (const std::vector<int32_t>& teil : teile) alle.insert(alle.end(), teil.begin(), teil.end());
    return alle;
}

// Every picture point is drawn at the craft's scale under its part's picture;
// every part lies on the craft plane with its own attributes.
void PruefeBildPunkte(const CQDefAreaMbl& def) {
    for (const CQPkListe* teil : def.aUmrisse) {
        SCOPED_TRACE(teil->sName.GibText());
        EXPECT_EQ(teil->lArt, 9);
        EXPECT_EQ(teil->lEbene, 500);
        EXPECT_EQ(teil->bEigeneAttribute, 1);
        // TeileMitFarbe prints cFarbe1 alone; this equality is what makes that enough for the
        // second colour too.
        EXPECT_EQ(teil->cFarbe1, teil->cFarbe2);
        // A failed ASSERT leaves this helper but not the test that called it. The next line reads
        // the front point, so a part's list has to hold at least one.
        ASSERT_NE(teil->pListe, nullptr);
        const std::string bild = teil->pListe->front()->sName.GibText();
        for (const CQPunkt* p : *teil->pListe) {
            EXPECT_DOUBLE_EQ(p->dRadius, kS);
            EXPECT_EQ(p->sName.GibText(), bild);
        }
    }
}

}  // namespace

// Records of a registry whose sprite table holds the scout's, the pods' and
// the turrets' pictures, unless a test leaves one out.
class ArmiertBau : public DefFeld {
protected:
    static std::vector<std::string> AlleBilder() {
        std::vector<std::string> bilder = BilderMit("Aufklarer");
        for (std::string& name : BilderMit("KampfTurm")) bilder.push_back(std::move(name));
        return bilder;
    }
    void SetUp() override {
        // The override replaces the base SetUp, so it must be called explicitly. Tests take their
        // records from NeueDef only after BaueDefWelt has run.
        DefFeld::SetUp();
        BaueDefWelt(AlleBilder());
    }
    std::unique_ptr<CQDefAreaMbl> Aufklarer(int32_t typ) const {
        std::unique_ptr<CQDefAreaMbl> def = NeueDef(typ, kS);
        // The constructor fills def, and the builder is destroyed on return while the record lives
        // on. BauerWegDefinitionBleibt checks that the record survives this.
        CQDefAreaMblAufklarer bauer(def.get());
        return def;
    }
    std::unique_ptr<CQDefAreaMbl> Turm(int32_t typ, int32_t modell = 1) const {
        std::unique_ptr<CQDefAreaMbl> def = NeueDef(typ, kS);
        // The turret builder takes the model number by address. The parameter outlives the
        // constructor call, and no pointer to it is needed afterwards because the entry holds the
        // number itself as lModell.
        CQDefAreaMblKampfTurm bauer(def.get(), &modell);
        return def;
    }
};

// ---- scout ----

TEST_F(ArmiertBau, FernAufklarerMitGeschuetzUndAnbauten) {
    // Checked first because a hull picture missing from the registry changes the result: the
    // builder then leaves out the hull part, as AufklarerOhneHullenBild shows.
    ASSERT_TRUE(BildBekannt(kHulleBild));
    const std::unique_ptr<CQDefAreaMbl> def = Aufklarer(1009);
    // Larger than the craft radius of 10 because the gun reaches out past it. The same type built
    // without its gun keeps 0.0 here.
    EXPECT_DOUBLE_EQ(def->dAussenRadius, 13.125);
    EXPECT_EQ(def->sTurmBild.GibText(), kRoterDrachen);

    ASSERT_EQ(def->aWaffen.size(), 1u);
    const CQDefAreaMbl::WaffenEintrag& waffe = *def->aWaffen.front();
    EXPECT_EQ(waffe.lWaffenTyp, 10);
    EXPECT_EQ(waffe.lModell, 1);
    EXPECT_DOUBLE_EQ(waffe.ptOrt.x, 10.0);
    EXPECT_DOUBLE_EQ(waffe.ptOrt.y, 0.0);
    EXPECT_DOUBLE_EQ(waffe.dPunktZ, 0.0);
    EXPECT_NEAR(waffe.dPunktRadius, 6.33036, 1e-9);
    EXPECT_NEAR(waffe.dPunktRichtung, 0.71429, 1e-9);
    EXPECT_NEAR(waffe.dPunktTempo, 21.017, 1e-9);

    // The gun point is the one extra point, named by the gun picture.
    ASSERT_NE(def->pZusatzPunkte, nullptr);
    ASSERT_EQ(def->pZusatzPunkte->size(), 1u);
    // The same 21.017 as dPunktTempo in the weapon entry: the gun point's values are kept both
    // there and in this extra point.
    EXPECT_NEAR(def->pZusatzPunkte->front()->dGeschwindigkeit, 21.017, 1e-9);
    EXPECT_EQ(Texte(def->pZusatzNamen), std::vector<std::string>{kRoterDrachen});

    // The barrels are the last circles.
    const std::vector<const CQPunkt*> kreise = Kreise(*def);
    const double rohre[] = {7.6875, 8.75, 10.0, 11.02679, 12.05357, 12.75};
    // Keeps the unsigned subtraction below from wrapping. Type 1009 yields 50 circles, so the
    // barrels are read from index 44 up to 49.
    ASSERT_GE(kreise.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const CQPunkt* kreis = kreise[kreise.size() - 6 + i];
        SCOPED_TRACE(i);
        EXPECT_NEAR(kreis->x, rohre[i], 1e-9);
        EXPECT_DOUBLE_EQ(kreis->y, 0.0);
        EXPECT_EQ(kreis->lNr, 702);
    }
    EXPECT_NEAR(kreise.back()->dRadius, 0.35714, 1e-9);

    ASSERT_EQ(def->aAnbauten.size(), 3u);
    // Both pods share one distance and mirror each other in angle, with the negative side first.
    // Their own rotation is a quarter turn towards the same side as their position.
    const double eigen[] = {-kPi / 2.0, kPi / 2.0};
    // The polar form of the tank positions. The second tank at (-2.37811, 5.44643) gives
    // sqrt(5.65541 + 29.66360) = 5.94298 for the distance and atan2(5.44643, -2.37811) = 1.982482
    // for the angle.
    const double winkel[] = {-1.982482, 1.982482};
    for (size_t i = 0; i < 2; ++i) {
        const CQDefAreaMbl::AnbauEintrag& pod = *def->aAnbauten[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(pod.sTypName.GibText(), "FERNORTUNG_FAK");
        EXPECT_EQ(pod.sName.GibText(), "FernOrtung");
        EXPECT_EQ(pod.bFlag, 1);
        EXPECT_NEAR(pod.dAbstand, 5.94298, 1e-5);
        EXPECT_NEAR(pod.dWinkel, winkel[i], 1e-6);
        EXPECT_DOUBLE_EQ(pod.dEigenWinkel, eigen[i]);
    }
    const CQDefAreaMbl::AnbauEintrag& turm = *def->aAnbauten[2];
    EXPECT_EQ(turm.sTypName.GibText(), "KAMPFTURM1BG_AUFKLARER");
    EXPECT_EQ(turm.sName.GibText(), "KampfTurm1bgM");
    EXPECT_EQ(turm.bFlag, 1);
    // Angle 0 puts the turret on the craft's x axis at 1.51786, the same x that
    // AufklarerEinbauPunkteUndNamen expects for the power plant.
    EXPECT_NEAR(turm.dAbstand, 1.51786, 1e-9);
    EXPECT_DOUBLE_EQ(turm.dWinkel, 0.0);
    EXPECT_DOUBLE_EQ(turm.dEigenWinkel, 0.0);
}

TEST_F(ArmiertBau, AufklarerWerteMitDemRadius) {
    const std::unique_ptr<CQDefAreaMbl> def = Aufklarer(1008);
    EXPECT_EQ(def->lHulleTyp, 7);
    EXPECT_EQ(def->lKraftWerkTyp, 3);
    EXPECT_EQ(def->lTreibWerkTyp, 1);
    EXPECT_EQ(def->lMitWaffenBucht, 1);
    // One row per value, with the name printed when the comparison fails. The actual values are
    // copied when the table is set up, so the record must be fully built before that.
    struct Wert {
        const char* name;
        double ist;
        double soll;
    };
    const Wert werte[] = {
        {"HulleWert1", def->dHulleWert1, 17.5},
        {"HulleWert2", def->dHulleWert2, 16.25229},
        {"HulleVolumen", def->dHulleVolumen, 20.295},
        {"AbteilungenVolumen", def->dAbteilungenVolumen, 7.389},
        {"BesatzungsFaktor", def->dBesatzungsFaktor, 1.0},
        {"KraftWerkWert1", def->dKraftWerkWert1, 4.33929},
        {"KraftWerkWert2", def->dKraftWerkWert2, 36.464},
        {"KraftWerkWert3", def->dKraftWerkWert3, 14.747},
        {"KraftWerkWert4", def->dKraftWerkWert4, 60.118},
        {"KraftWerkWert5", def->dKraftWerkWert5, 2.67857},
        {"KraftWerkWert6", def->dKraftWerkWert6, 0.78125},
        {"KraftWerkWert7", def->dKraftWerkWert7, 3.823},
        {"TreibWerkWert1", def->dTreibWerkWert1, 4.99724},
        {"TreibWerkWert2", def->dTreibWerkWert2, 3.21429},
        {"TreibWerkWert3", def->dTreibWerkWert3, 12.9755},
        {"TreibWerkGroesse", def->dTreibWerkGroesse, 2.23214},
        {"TankWert1", def->dTankWert1, 24.417},
        {"TankWert2", def->dTankWert2, 26.122},
        {"WaffenWert1", def->dWaffenWert1, 4.19643},
        {"WaffenWert2", def->dWaffenWert2, 2.05357},
        {"WaffenWert3", def->dWaffenWert3, 4.771},
        {"AussenRadius", def->dAussenRadius, 13.03571},
    };
    for (const Wert& w : werte) EXPECT_NEAR(w.ist, w.soll, 1e-9) << w.name;
}

// One scout type with what depends on it. extraKreise counts the additional circles numbered 100
// that the gun brings, rohre the barrel circles numbered 702, ausdehnung is the resulting
// dAussenRadius and ortung the type name shared by both pods.
struct AufklarerFall {
    int32_t typ;
    int32_t waffenTyp;
    const char* turmBild;
    int farbe;
    size_t extraKreise;
    size_t rohre;
    double ausdehnung;
    const char* ortung;
};

// WithParamInterface adds the parameter to a fixture that already is a gtest Test. TestWithParam
// would bring in a second Test base, which is why it serves only OrtungPod, where no fixture is
// needed.
class AufklarerModell : public ArmiertBau, public ::testing::WithParamInterface<AufklarerFall> {};

// The gun's extra hull circles follow the six hull circles before every
// system circle; the barrels come last.
TEST_P(AufklarerModell, KreiseTeileUndGeschuetz) {
    const AufklarerFall& f = GetParam();
    const std::unique_ptr<CQDefAreaMbl> def = Aufklarer(f.typ);

    // The order is part of the check, since later tests index into it. The fixed groups add up to
    // 41 circles; with extra hull circles and barrels that makes 56 for type 1007 (4 + 11), 53 for
    // 1008 (4 + 8) and 50 for 1009 (3 + 6). Round parentheses in the two counted vectors choose
    // the count-and-value constructor, so 4 and 100 mean four times 100.
    const std::vector<int32_t> erwartet = Folge({
        {0, 100, 100, 100, 100, 100},
        std::vector<int32_t>(f.extraKreise, 100),
        {201},
        {501, 501, 502, 502},
        {501, 501, 502, 502},
        {401, 402},
        {301, 302, 303, 304},
        {901, 902, 903, 601, 602, 603, 604, 605, 605, 604, 603, 602, 601, 903, 902, 901},
        {701, 701, 701, 701},
        std::vector<int32_t>(f.rohre, 702),
    });
    EXPECT_EQ(KreisNummern(*def), erwartet);

    const std::string farbe = std::to_string(f.farbe);
    // Parts appear in the order they are made, not sorted by layer: the compartments with layer
    // 2102 come after the batteries with 2300. The four batteries share one part with four points,
    // while each nozzle has a part of its own. The parentheses around the vector stop the macro
    // from splitting it at its commas, and std::string is needed because two C strings cannot be
    // added.
    EXPECT_EQ(TeileMitFarbe(*def), (std::vector<std::string>{
                               std::string("Hulle/2102/2/") + kHulleBild + "/1",
                               std::string("KraftWerk/2200/2/") + kKraftWerkBild + "/1",
                               std::string("TreibWerk/2400/2/") + kTreibWerkLi + "/1",
                               std::string("TreibWerk/2400/2/") + kTreibWerkRe + "/1",
                               std::string("TreibWerk/2400/2/") + kDuesenBild + "/1",
                               std::string("TreibWerk/2400/2/") + kDuesenBild + "/1",
                               std::string("Tank/2500/2/") + kTankLi + "/1",
                               std::string("Tank/2500/2/") + kTankRe + "/1",
                               std::string("Akku/2300/2/") + kAkkuBild + "/4",
                               std::string("Hulle/2102/2/") + kAbteilungenBild + "/1",
                               std::string("WaffenWerk/2700/2/") + kWaffenBild + "/1",
                               "WaffenWerk/2900/" + farbe + "/" + f.turmBild + "/1",
                           }));
    PruefeBildPunkte(*def);

    EXPECT_NEAR(def->dAussenRadius, f.ausdehnung, 1e-9);
    ASSERT_EQ(def->aWaffen.size(), 1u);
    EXPECT_EQ(def->aWaffen.front()->lWaffenTyp, f.waffenTyp);
    EXPECT_EQ(def->aWaffen.front()->lModell, 1);
    // Must stop the test when it fails, since the next two lines read entries 0 and 1.
    ASSERT_GE(def->aAnbauten.size(), 2u);
    EXPECT_EQ(def->aAnbauten[0]->sTypName.GibText(), f.ortung);
    EXPECT_EQ(def->aAnbauten[1]->sTypName.GibText(), f.ortung);
    // Type 1009 is the one row here that carries a turret besides its two pods.
    EXPECT_EQ(def->aAnbauten.size(), f.typ == 1009 ? 3u : 2u);
}

// The lambda names an instance by its typ alone, and gtest demands unique names, so two rows must
// not share a type number.
INSTANTIATE_TEST_SUITE_P(
    Typen, AufklarerModell,
    ::testing::Values(
        AufklarerFall{1007, 30, kBlaueGlut, 201, 4, 11, 12.875, "FERNORTUNG_NAK"},
        AufklarerFall{1008, 20, kGelberTeufel, 221, 4, 8, 13.03571, "FERNORTUNG_AK"},
        AufklarerFall{1009, 10, kRoterDrachen, 205, 3, 6, 13.125, "FERNORTUNG_FAK"}),
    [](const auto& info) { return FallName("Typ", info.param.typ); });

TEST_F(ArmiertBau, AufklarerExtraKreiseDesModells) {
    const std::unique_ptr<CQDefAreaMbl> def = Aufklarer(1007);
    const std::vector<const CQPunkt*> kreise = Kreise(*def);
    // Six hull circles plus the four extra ones of type 1007. The extra circles therefore start at
    // index 6, and the loop reads indexes 6 to 9.
    ASSERT_GE(kreise.size(), 10u);
    const double x[] = {10.65714, 11.31429, 11.71429, 11.9375};
    const double r[] = {0.4614245, 0.38, 0.339283, 0.296875};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(kreise[6 + i]->x, x[i], 1e-9);
        EXPECT_DOUBLE_EQ(kreise[6 + i]->y, 0.0);
        EXPECT_NEAR(kreise[6 + i]->dRadius, r[i], 1e-9);
    }
}

TEST_F(ArmiertBau, AufklarerEinbauPunkteUndNamen) {
    const std::unique_ptr<CQDefAreaMbl> def = Aufklarer(1008);
    EXPECT_EQ(Texte(def->pTeileNamen), (std::vector<std::string>{kHulleBild, kAbteilungenBild}));
    EXPECT_EQ(Texte(def->pKraftWerkNamen), std::vector<std::string>{kKraftWerkBild});
    // Four names but two mounting points: the nozzles add their picture names here without adding
    // a point to pTreibWerkPunkte. The nozzle picture is listed once per nozzle, just as the
    // battery picture appears four times below.
    EXPECT_EQ(Texte(def->pTreibWerkNamen),
              (std::vector<std::string>{kTreibWerkLi, kTreibWerkRe, kDuesenBild, kDuesenBild}));
    EXPECT_EQ(Texte(def->pTankNamen), (std::vector<std::string>{kTankLi, kTankRe}));
    EXPECT_EQ(Texte(def->pAkkuNamen),
              (std::vector<std::string>{kAkkuBild, kAkkuBild, kAkkuBild, kAkkuBild}));
    EXPECT_EQ(Texte(def->pWaffenNamen), std::vector<std::string>{kWaffenBild});

    struct Punkte {
        const char* system;
        const CQPunktFolge* folge;
        size_t anzahl;
        double x, y, radius;  // of the last point
    };
    // Several radii are tied to the values in AufklarerWerteMitDemRadius. The power plant's is its
    // Wert1 of 4.33929, the drive's is half of TreibWerkWert2 (3.21429 / 2 = 1.607145) and the
    // weapon bay's half of WaffenWert2 (2.05357 / 2 = 1.026785).
    const Punkte systeme[] = {
        {"KraftWerk", def->pKraftWerkPunkte, 1, 1.51786, 0.0, 4.33929},
        {"TreibWerk", def->pTreibWerkPunkte, 2, -7.32143, 1.83036, 1.607145},
        {"Tank", def->pTankPunkte, 2, -2.37811, 5.44643, 2.23214},
        {"Akku", def->pAkkuPunkte, 4, 5.64935, 2.64509, 0.78125},
        {"WaffenWerk", def->pWaffenPunkte, 1, 10.0, 0.0, 1.026785},
    };
    for (const Punkte& p : systeme) {
        SCOPED_TRACE(p.system);
        ASSERT_NE(p.folge, nullptr);
        ASSERT_EQ(p.folge->size(), p.anzahl);
        EXPECT_NEAR(p.folge->back()->x, p.x, 1e-9);
        EXPECT_NEAR(p.folge->back()->y, p.y, 1e-9);
        EXPECT_NEAR(p.folge->back()->dRadius, p.radius, 1e-9);
    }
}

// The second tank counts the tanks made, not its place.
TEST_F(ArmiertBau, AufklarerOhneErstenTank) {
    std::unique_ptr<CQDefAreaMbl> def = NeueDef(1008, kS);
    // Calling the two steps separately leaves a point between them at which a text can be
    // replaced. BaueTeile works from the texts as it finds them, so the change has to come after
    // SetzeTexte and before BaueTeile.
    CQDefAreaMblAufklarer::SetzeTexte(def.get());
    SetzText(def.get(), &CQDefAreaMbl::SetzTankBild1, "");
    CQDefAreaMblAufklarer::BaueTeile(def.get());

    // Integer division by 100 gives the system's group: 401 and 402 give 4, while 304 gives 3 and
    // 501 gives 5.
    std::vector<int32_t> tanks;
    for (int32_t nr : KreisNummern(*def))
        if (nr / 100 == 4) tanks.push_back(nr);
    EXPECT_EQ(tanks, std::vector<int32_t>{401});
    ASSERT_NE(def->pTankPunkte, nullptr);
    ASSERT_EQ(def->pTankPunkte->size(), 1u);
    // This is the second tank's position, though its circle is numbered 401 and not 402.
    EXPECT_NEAR(def->pTankPunkte->front()->y, 5.44643, 1e-9);
    EXPECT_EQ(Texte(def->pTankNamen), std::vector<std::string>{kTankRe});
    // The pods still sit on both tank positions.
    EXPECT_EQ(def->aAnbauten.size(), 2u);
}

TEST_F(ArmiertBau, AufklarerOhneGeschuetz) {
    std::unique_ptr<CQDefAreaMbl> def = NeueDef(1009, kS);
    CQDefAreaMblAufklarer::SetzeTexte(def.get());
    SetzText(def.get(), &CQDefAreaMbl::SetzTurmBild, "");
    CQDefAreaMblAufklarer::BaueTeile(def.get());

    // The scout's outer radius is set along with the gun, so a scout without one keeps the initial
    // 0.0 even though all its hull circles are there.
    EXPECT_DOUBLE_EQ(def->dAussenRadius, 0.0);
    EXPECT_TRUE(def->aWaffen.empty());
    // The lists for the gun point are created either way: without a gun they are empty, not null.
    ASSERT_NE(def->pZusatzPunkte, nullptr);
    EXPECT_TRUE(def->pZusatzPunkte->empty());
    ASSERT_NE(def->pZusatzNamen, nullptr);
    EXPECT_TRUE(def->pZusatzNamen->empty());
    const std::vector<int32_t> nummern = KreisNummern(*def);
    ASSERT_GE(nummern.size(), 7u);
    // With the gun in place, index 6 would hold the first extra 100 of type 1009; here the first
    // circle after the hull follows directly.
    EXPECT_EQ(nummern[6], 201);  // no extra hull circles
    for (int32_t nr : nummern) EXPECT_NE(nr, 702);
    // One fewer than the twelve parts of a full scout, as the gun part is gone. The turret
    // attachment does not depend on the gun, so type 1009 still has three attachments.
    EXPECT_EQ(def->aUmrisse.size(), 11u);
    EXPECT_EQ(def->aAnbauten.size(), 3u);
}

TEST(AufklarerBauOhneBesitzer, UnbekannterTypTraegtKeinGeschuetz) {
    CQDefAreaMbl def;
    // Just past the three scout types 1007 to 1009: the common systems are still built, but gun
    // and attachments are chosen by type and stay out.
    def.lTyp = 1010;
    def.dRadius = kS;
    CQDefAreaMblAufklarer bauer(&def);
    EXPECT_TRUE(def.sTurmBild.GibText().empty());
    EXPECT_TRUE(def.aWaffen.empty());
    EXPECT_TRUE(def.aAnbauten.empty());
    EXPECT_DOUBLE_EQ(def.dAussenRadius, 0.0);
    // Without owner the hull picture is unknown: no hull part, circles as usual.
    EXPECT_TRUE(def.sHulleBild.GibText().empty());
    // Twelve parts of a full scout less the gun and the hull picture. The other pictures are drawn
    // without asking a registry.
    EXPECT_EQ(def.aUmrisse.size(), 10u);
    // 41 circles, the fixed groups of a scout with neither extra hull circles nor barrels.
    EXPECT_EQ(KreisNummern(def).size(), 6u + 1 + 8 + 2 + 4 + 16 + 4);
}

// Derives from DefFeld directly because the SetUp of ArmiertBau would register the complete sprite
// list, hull picture included.
class AufklarerOhneHullenBild : public DefFeld {
protected:
    void SetUp() override {
        DefFeld::SetUp();
        BaueDefWelt(Ohne(BilderMit("Aufklarer"), kHulleBild));
    }
};

TEST_F(AufklarerOhneHullenBild, ElfTeileUndAlleKreise) {
    ASSERT_FALSE(BildBekannt(kHulleBild));
    std::unique_ptr<CQDefAreaMbl> def = NeueDef(1009, kS);
    CQDefAreaMblAufklarer bauer(def.get());
    EXPECT_TRUE(def->sHulleBild.GibText().empty());
    EXPECT_EQ(def->aUmrisse.size(), 11u);
    EXPECT_EQ(def->aUmrisse.front()->sName.GibText(), "KraftWerk");
    // The same 50 circles as with the picture: a missing sprite costs the hull its drawn part and
    // its name entry, not its circles.
    EXPECT_EQ(KreisNummern(*def).size(), 6u + 3 + 1 + 8 + 2 + 4 + 16 + 4 + 6);
    EXPECT_EQ(Texte(def->pTeileNamen), std::vector<std::string>{kAbteilungenBild});
}

// ---- turret ----

struct TurmFall {
    // One turret type with its gun. rohre is the number of barrel circles; punktRadius and
    // punktTempo are the gun point's values as stored in the weapon entry.
    int32_t typ;
    int32_t waffenTyp;
    const char* turmBild;
    int farbe;
    size_t rohre;
    double punktRadius;
    double punktTempo;
};

class TurmModell : public ArmiertBau, public ::testing::WithParamInterface<TurmFall> {};

TEST_P(TurmModell, GeschuetzNachDemWaffenWerk) {
    const TurmFall& f = GetParam();
    const std::unique_ptr<CQDefAreaMbl> def = Turm(f.typ);

    std::vector<int32_t> erwartet = {0, 100, 100, 901, 902, 701, 702, 703};
    // Barrel numbers run on from the weapon bay's 701 to 703, so the eight barrels of type 1032
    // become 704 to 711. The scout differs here: all its barrels share the number 702.
    for (size_t k = 0; k < f.rohre; ++k) erwartet.push_back(704 + static_cast<int32_t>(k));
    EXPECT_EQ(KreisNummern(*def), erwartet);

    const std::string farbe = std::to_string(f.farbe);
    EXPECT_EQ(TeileMitFarbe(*def), (std::vector<std::string>{
                               std::string("Hulle/2800/2/") + kTurmHulle + "/1",
                               std::string("Hulle/2600/2/") + kTurmAbteilungen + "/1",
                               std::string("WaffenWerk/2700/2/") + kTurmWaffenWerk + "/1",
                               "WaffenWerk/2900/" + farbe + "/" + f.turmBild + "/1",
                           }));
    PruefeBildPunkte(*def);

    EXPECT_DOUBLE_EQ(def->dAussenRadius, kS);
    ASSERT_EQ(def->aWaffen.size(), 1u);
    const CQDefAreaMbl::WaffenEintrag& waffe = *def->aWaffen.front();
    EXPECT_EQ(waffe.lWaffenTyp, f.waffenTyp);
    // The turret's gun sits at its own centre, while the scout's sits at x = 10. That fits the
    // outer radius above, which stays at the craft radius.
    EXPECT_DOUBLE_EQ(waffe.ptOrt.x, 0.0);
    EXPECT_NEAR(waffe.dPunktRadius, f.punktRadius, 1e-9);
    EXPECT_NEAR(waffe.dPunktTempo, f.punktTempo, 1e-9);
    EXPECT_EQ(Texte(def->pZusatzNamen), std::vector<std::string>{f.turmBild});
    EXPECT_EQ(def->sTurmBild.GibText(), f.turmBild);
}

// Types 1031 to 1033 repeat 1028 to 1030 with the same guns and values. They differ in the weapon
// type, which is ten times as large: 3 becomes 30, 2 becomes 20 and 1 becomes 10.
INSTANTIATE_TEST_SUITE_P(
    Typen, TurmModell,
    ::testing::Values(TurmFall{1028, 3, kBlaueGlut, 201, 11, 4.92643, 2.719},
                      TurmFall{1029, 2, kGelberTeufel, 221, 8, 5.6, 6.076},
                      TurmFall{1030, 1, kRoterDrachen, 205, 6, 6.33036, 11.809},
                      TurmFall{1031, 30, kBlaueGlut, 201, 11, 4.92643, 2.719},
                      TurmFall{1032, 20, kGelberTeufel, 221, 8, 5.6, 6.076},
                      TurmFall{1033, 10, kRoterDrachen, 205, 6, 6.33036, 11.809}),
    [](const auto& info) { return FallName("Typ", info.param.typ); });

TEST_F(ArmiertBau, TurmWerteUndEinbauPunkte) {
    const std::unique_ptr<CQDefAreaMbl> def = Turm(1032);
    EXPECT_EQ(def->lHulleTyp, 7);
    EXPECT_EQ(def->lMitWaffenBucht, 1);
    // The turret has neither power plant nor drive, so their kinds stay at -1 and their values at
    // 0.0.
    EXPECT_EQ(def->lKraftWerkTyp, -1);
    EXPECT_EQ(def->lTreibWerkTyp, -1);
    EXPECT_NEAR(def->dHulleWert1, 5.83799, 1e-9);
    EXPECT_NEAR(def->dHulleWert2, 4.57296, 1e-9);
    EXPECT_NEAR(def->dHulleVolumen, 3.08, 1e-9);
    EXPECT_NEAR(def->dAbteilungenVolumen, 1.241, 1e-9);
    EXPECT_NEAR(def->dWaffenWert1, 4.05612, 1e-9);
    EXPECT_NEAR(def->dWaffenWert2, 2.85714, 1e-9);
    EXPECT_NEAR(def->dWaffenWert3, 3.827, 1e-9);
    EXPECT_DOUBLE_EQ(def->dKraftWerkWert1, 0.0);
    EXPECT_DOUBLE_EQ(def->dTreibWerkWert2, 0.0);

    EXPECT_EQ(Texte(def->pTeileNamen), (std::vector<std::string>{kTurmHulle, kTurmAbteilungen}));
    EXPECT_EQ(Texte(def->pWaffenNamen), std::vector<std::string>{kTurmWaffenWerk});
    ASSERT_NE(def->pWaffenPunkte, nullptr);
    ASSERT_EQ(def->pWaffenPunkte->size(), 1u);
    // Half of WaffenWert2, as on the scout: 2.85714 / 2 = 1.42857.
    EXPECT_NEAR(def->pWaffenPunkte->front()->dRadius, 1.42857, 1e-9);
    // Null and not empty: the turret builder creates no lists for systems it does not have, so
    // readers of a record must test the pointer first.
    EXPECT_EQ(def->pKraftWerkPunkte, nullptr);
    EXPECT_EQ(def->pTankPunkte, nullptr);
    EXPECT_TRUE(def->aAnbauten.empty());

    // The gun point keeps its values; its picture point carries none of them.
    ASSERT_NE(def->pZusatzPunkte, nullptr);
    ASSERT_EQ(def->pZusatzPunkte->size(), 1u);
    EXPECT_NEAR(def->pZusatzPunkte->front()->dRichtung, 0.35714, 1e-9);
    const CQPkListe* geschuetz = def->aUmrisse.back();
    ASSERT_NE(geschuetz->pListe, nullptr);
    EXPECT_DOUBLE_EQ(geschuetz->pListe->front()->dRichtung, 0.0);
    EXPECT_DOUBLE_EQ(geschuetz->pListe->front()->dGeschwindigkeit, 0.0);
}

TEST_F(ArmiertBau, TurmModellNummerVomAufrufer) {
    // The model number is stored as given, with no range check or clamping, so 0 and -3 pass
    // through as well. The weapon type comes from lTyp and is unaffected.
    for (int32_t modell : {1, 0, 7, -3}) {
        SCOPED_TRACE(modell);
        const std::unique_ptr<CQDefAreaMbl> def = Turm(1031, modell);
        ASSERT_EQ(def->aWaffen.size(), 1u);
        EXPECT_EQ(def->aWaffen.front()->lModell, modell);
        EXPECT_EQ(def->aWaffen.front()->lWaffenTyp, 30);
    }
}

TEST_F(ArmiertBau, TurmOhneWaffenWerkZaehltRohreAb701) {
    std::unique_ptr<CQDefAreaMbl> def = NeueDef(1032, kS);
    CQDefAreaMblKampfTurm::SetzeTexte(def.get());
    SetzText(def.get(), &CQDefAreaMbl::SetzWaffenBild, "");
    CQDefAreaMblKampfTurm::BaueTeile(def.get(), 1);

    // With no weapon bay circles to follow, the eight barrels take 701 to 708 instead of 704 to
    // 711.
    EXPECT_EQ(KreisNummern(*def),
              (std::vector<int32_t>{0, 100, 100, 901, 902, 701, 702, 703, 704, 705, 706, 707, 708}));
    ASSERT_NE(def->pWaffenPunkte, nullptr);
    EXPECT_TRUE(def->pWaffenPunkte->empty());
    EXPECT_EQ(def->aUmrisse.size(), 3u);
    EXPECT_EQ(def->aWaffen.size(), 1u);
}

// The turret raises its outer radius to s and never lowers it.
TEST_F(ArmiertBau, TurmAussenRadiusNurNachOben) {
    std::unique_ptr<CQDefAreaMbl> def = NeueDef(1033, kS);
    // Larger than the radius of 10 the turret would set. From the initial 0.0 it does rise to 10,
    // as GeschuetzNachDemWaffenWerk checks.
    def->dAussenRadius = 25.0;
    CQDefAreaMblKampfTurm bauer(def.get(), nullptr);
    EXPECT_DOUBLE_EQ(def->dAussenRadius, 25.0);
    ASSERT_EQ(def->aWaffen.size(), 1u);
    EXPECT_EQ(def->aWaffen.front()->lModell, 1);  // no model given
}

TEST(TurmBauOhneBesitzer, UnbekannterTypTraegtKeinGeschuetz) {
    CQDefAreaMbl def;
    // The number just below the turret range 1028 to 1033. Hull and weapon bay are still built,
    // but without a gun there is no weapon entry and the outer radius is not raised either.
    def.lTyp = 1027;
    def.dRadius = kS;
    const int32_t modell = 1;
    CQDefAreaMblKampfTurm bauer(&def, &modell);
    EXPECT_TRUE(def.aWaffen.empty());
    EXPECT_DOUBLE_EQ(def.dAussenRadius, 0.0);
    EXPECT_EQ(KreisNummern(def), (std::vector<int32_t>{0, 100, 100, 901, 902, 701, 702, 703}));
    ASSERT_NE(def.pZusatzPunkte, nullptr);
    EXPECT_TRUE(def.pZusatzPunkte->empty());
}

// ---- sensor pod ----

struct OrtungFall {
    // One pod type. nummern is the complete circle list in order, and einbauRadius the radius of
    // the single point in pOrtungPunkte.
    int32_t typ;
    const char* bild;
    std::vector<int32_t> nummern;
    double hulleVolumen;
    double besatzungsFaktor;
    double einbauRadius;
};

class OrtungPod : public ::testing::TestWithParam<OrtungFall> {};

TEST_P(OrtungPod, KreiseUndBild) {
    const OrtungFall& f = GetParam();
    CQDefAreaMbl def;
    def.lTyp = f.typ;
    def.dRadius = kS;
    CQDefAreaMblFernOrtung bauer(&def);

    EXPECT_EQ(KreisNummern(def), f.nummern);
    EXPECT_EQ(def.lHulleTyp, 6);
    EXPECT_NEAR(def.dHulleVolumen, f.hulleVolumen, 1e-9);
    EXPECT_NEAR(def.dAbteilungenVolumen, 0.324, 1e-9);
    EXPECT_DOUBLE_EQ(def.dBesatzungsFaktor, f.besatzungsFaktor);
    // The same name the scout gives its pod attachments in AnbauEintrag::sName.
    EXPECT_EQ(def.sOrtungName.GibText(), "FernOrtung");
    EXPECT_EQ(def.sOrtungBild.GibText(), f.bild);
    ASSERT_NE(def.pOrtungPunkte, nullptr);
    ASSERT_EQ(def.pOrtungPunkte->size(), 1u);
    EXPECT_NEAR(def.pOrtungPunkte->front()->dRadius, f.einbauRadius, 1e-9);
    EXPECT_EQ(Texte(def.pOrtungNamen), std::vector<std::string>{f.bild});
    // The pod draws its picture even without owner: its text is not tested.
    EXPECT_EQ(TeileMitFarbe(def), std::vector<std::string>{std::string("FernOrtung/2600/2/") + f.bild + "/1"});
    PruefeBildPunkte(def);
    // No kinds and no other names.
    EXPECT_EQ(def.lKraftWerkTyp, -1);
    EXPECT_TRUE(def.sHulleName.GibText().empty());
}

// Type 1027 is the only row with a leading circle 0, which shifts its 601 to index 1. Types 1025
// and 1026 share their mounting radius and differ in circles, volume and crew factor.
INSTANTIATE_TEST_SUITE_P(
    Typen, OrtungPod,
    ::testing::Values(
        OrtungFall{1025, "RAufklarerFernOrtung1_100_150_2240", {601, 602, 603}, 0.3285, 7.0,
                   1.34205},
        OrtungFall{1026, "RAufklarerFernOrtung2_370_150_2240", {601, 602, 603, 604, 605}, 0.6205,
                   11.0, 1.34205},
        OrtungFall{1027,
                   "RAufklarerFernOrtung3_222_322_2240",
                   {0, 601, 602, 603, 604, 605, 606},
                   0.9485,
                   23.0,
                   3.08036}),
    [](const auto& info) { return FallName("Typ", info.param.typ); });

TEST(OrtungPodBau, DreiArmigerPodKreise) {
    CQDefAreaMbl def;
    def.lTyp = 1027;
    def.dRadius = kS;
    CQDefAreaMblFernOrtung bauer(&def);
    const std::vector<const CQPunkt*> kreise = Kreise(def);
    ASSERT_EQ(kreise.size(), 7u);
    // Index 1 is circle 601. It lies at 120 degrees, at sqrt(0.28699 + 0.86096) = 1.07143 from the
    // centre, which is also its radius. Circle 606 at index 6 has twice that y with the sign
    // reversed.
    EXPECT_NEAR(kreise[1]->x, -0.53571, 1e-9);
    EXPECT_NEAR(kreise[1]->y, 0.92788, 1e-9);
    EXPECT_NEAR(kreise[1]->dRadius, 1.07143, 1e-9);
    EXPECT_NEAR(kreise[6]->y, -1.85577, 1e-9);
    EXPECT_NEAR(def.dHulleWert1, 5.28908, 1e-9);
    EXPECT_NEAR(def.dHulleWert2, 5.75173, 1e-9);
}

TEST(OrtungPodBau, AndererTypNurLeereListen) {
    CQDefAreaMbl def;
    // Just below the pod types 1025 to 1027. The lists are created before the type matters, so
    // they are there but empty, and lHulleTyp reads 7 where a pod has 6.
    def.lTyp = 1024;
    def.dRadius = kS;
    CQDefAreaMblFernOrtung bauer(&def);
    ASSERT_NE(def.pHuellKreise, nullptr);
    EXPECT_TRUE(KreisNummern(def).empty());
    ASSERT_NE(def.pOrtungPunkte, nullptr);
    EXPECT_TRUE(def.pOrtungPunkte->empty());
    ASSERT_NE(def.pOrtungNamen, nullptr);
    EXPECT_TRUE(def.pOrtungNamen->empty());
    EXPECT_TRUE(def.aUmrisse.empty());
    EXPECT_EQ(def.lHulleTyp, 7);
    EXPECT_TRUE(def.sOrtungBild.GibText().empty());
}

// ---- all three ----

TEST(ArmiertBauOhneDefinition, NullTutNichts) {
    // A null definition is allowed for all three builders: the constructors return without
    // building anything.
    CQDefAreaMblAufklarer aufklarer(nullptr);
    CQDefAreaMblFernOrtung ortung(nullptr);
    const int32_t modell = 1;
    CQDefAreaMblKampfTurm turm(nullptr, &modell);
    // Each builder is itself a plain record and keeps its defaults.
    for (const CQDefAreaMbl* bauer :
         {static_cast<const CQDefAreaMbl*>(&aufklarer), static_cast<const CQDefAreaMbl*>(&ortung),
          static_cast<const CQDefAreaMbl*>(&turm)}) {
        // The casts in the loop head give the three builder types one common pointer type, which
        // the braced list needs. Every builder inherits the record's members, and these must still
        // hold their initial values.
        EXPECT_EQ(bauer->pHuellKreise, nullptr);
        EXPECT_TRUE(bauer->aUmrisse.empty());
        EXPECT_TRUE(bauer->aWaffen.empty());
        EXPECT_EQ(bauer->lTyp, -1);
        EXPECT_EQ(bauer->sTypName.GibText(), "DEFMBL0");
    }
}

// Destroying the builder leaves the definition whole.
TEST_F(ArmiertBau, BauerWegDefinitionBleibt) {
    std::unique_ptr<CQDefAreaMbl> def = NeueDef(1009, kS);
    {
        CQDefAreaMblAufklarer bauer(def.get());
        // Even with a real definition the builder's own inherited list stays null; everything made
        // goes into def. The inner block ends the builder's life before def is read again.
        EXPECT_EQ(bauer.pHuellKreise, nullptr);
    }
    ASSERT_NE(def->pHuellKreise, nullptr);
    // 50 circles again, read after the builder is gone, so the lists must belong to the record and
    // not to the builder.
    EXPECT_EQ(KreisNummern(*def).size(), 6u + 3 + 1 + 8 + 2 + 4 + 16 + 4 + 6);
    EXPECT_EQ(def->aUmrisse.size(), 12u);
}
