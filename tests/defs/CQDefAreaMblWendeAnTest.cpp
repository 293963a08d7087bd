/*
 * Checks how a craft is equipped when it is built from a type record. A test puts a record into
 * the catalogue of a headless world's area, sets its fields, builds a craft by type name, and then
 * reads back the craft's values, its parts, and whatever the build wrote into the record. Fields
 * have to be set before the craft is built, because construction is what applies them. Other tests
 * build from records the catalogue already holds, and the last suite sends such a record through
 * its byte form first. Parameterised suites cover the rules with several input rows, while one
 * plain test calls the fuel split directly on two tanks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPkListe.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTank.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "defs/CQDefAreaMbl.h"
#include "physics/CQKoppelung.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTyp.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// An area whose catalogue takes the records of a test; every craft is made
// from the record given.
class WendeAn : public FeldWeltTest {
protected:
    // The registry can be fetched only once the world and its area stand, so the base set-up and
    // the world come first. A failed ASSERT here makes gtest skip the test body, so the tests use
    // reg and its catalogue without checking them again.
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(5000.0, 5000.0));
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        ASSERT_NE(reg->HolDefAreaMbl(), nullptr);
    }
    // A record without owner, as the factory makes one.
    CQDefAreaMbl* Typ(const char* name, int32_t typ) {
        // The test keeps the raw pointer to fill in fields after AddKatalog and to see later what
        // a build changed in the record. It never deletes the record itself.
        auto* def = new CQDefAreaMbl();
        def->sTypName = name;
        def->lTyp = typ;
        reg->HolDefAreaMbl()->AddKatalog(def);
        return def;
    }
    // The constructor looks the name up in the catalogue, so the record must be there and filled
    // in beforehand. The new craft also enters the registry's list, which is how Anzahl can count
    // it, along with craft that were built as mounts.
    CQAreaMbl* Neu(const char* name, int32_t partei = 1) {
        return new CQAreaMbl(area.get(), partei, CQString(name));
    }
    // The craft of the registry with the type name.
    int32_t Anzahl(const char* typName) const {
        int32_t n = 0;
        for (const CQAreaMbl* m : reg->GibMblListe())
            if (m->GibTypName() == CQString(typName)) ++n;
        return n;
    }
    CQTamerixAreaObj* reg = nullptr;
};

}  // namespace

// Everything optional is switched off: a radar factor of 0 gives range 0, and hull type -1 gives
// no hull. The remaining parts stay null because the record has no data for them.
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

// One row of the radar range table; name becomes the suffix of the test name, the rest are the two
// record fields and the range expected from them.
struct RadarFall {
    const char* name;
    double faktor;
    double radius;
    double erwartet;
};
class WendeAnRadar : public WendeAn, public ::testing::WithParamInterface<RadarFall> {};

// Range depends on the factor and the radius but is not their plain product: 20 with 15.9984 and 2
// with 4 both end at 4500, while 27 with 24 gives 6075. A factor of 0 gives 0 whatever the radius,
// so a craft without radar does not get the 4500 of the weak one.
TEST_P(WendeAnRadar, ReichweiteAusFaktorUndRadius) {
    CQDefAreaMbl* def = Typ("ORTER", 1001);
    def->dRadarRadiusPowFak = GetParam().faktor;
    def->dRadius = GetParam().radius;
    CQAreaMbl* m = Neu("ORTER");
    EXPECT_DOUBLE_EQ(m->GibRadarRadius(), GetParam().erwartet);
    EXPECT_EQ(m->GibRadarRadiusPowFak(), GetParam().faktor);
    EXPECT_TRUE(m->IstImRadar());  // no radar display: detected
}

// The lambda names each case after its row. gtest accepts only letters, digits and underscores
// there, and the names must differ within the suite.
INSTANTIATE_TEST_SUITE_P(Faelle, WendeAnRadar,
                         ::testing::Values(RadarFall{"Pinasse", 20.0, 15.9984, 4500.0},
                                           RadarFall{"AreaMobil", 27.0, 24.0, 6075.0},
                                           RadarFall{"Klein", 2.0, 4.0, 4500.0},
                                           RadarFall{"Ohne", 0.0, 24.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WendeAn, MitRadarAnzeigeStartetUnentdeckt) {
    // Switched on before the build, because the detection state is checked as the constructor
    // leaves it. The same type code starts detected when the display is off.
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

// The value is clamped to 0..1 on its way into the craft: 1.7 becomes 1.0, -0.2 becomes 0.0, and
// 0.4 passes unchanged.
TEST_P(WendeAnStoss, Begrenzt) {
    Typ("STOSS", 1001)->dStossKM = GetParam().wert;
    EXPECT_EQ(Neu("STOSS")->GibStosszahl(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WendeAnStoss,
                         ::testing::Values(StossFall{"Ueber", 1.7, 1.0}, StossFall{"Unter", -0.2, 0.0},
                                           StossFall{"Mitte", 0.4, 0.4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The layer is worked out from the party and written back into the shared record, so def->lLayer
// tells only about the craft built last. It starts at 2102, party 2 turns it into 2104, and party
// 7 then turns that into 2100. Each check must therefore follow its own build directly.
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

// Here the values flow the other way: with no plane set in the record, the craft keeps its own
// plane and layer and the record takes them over. The last check rules out that both sides agree
// merely because both still hold -1.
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
    // The factor is already applied to the radius the craft reports: 10.0 * 0.5 = 5.0.
    EXPECT_EQ(m->GibRadius(), 5.0);
    EXPECT_EQ(m->GibInfo1(), CQString("Zivil"));
    EXPECT_EQ(m->GibName(), CQString("PN"));
    EXPECT_DOUBLE_EQ(m->GibDrehDx(), kPi / 120.0);
    EXPECT_EQ(m->GibZustand(), 1.0);  // an undamageable craft stays whole
    EXPECT_EQ(m->GibTrefferEffekt(), 0.7);
    EXPECT_EQ(m->GibAutoReparatur(), 0.0001);
    EXPECT_FALSE(m->IstBeschaedigbar());

    // This record leaves bBeschaedigbar alone, so the condition of 0.85 reaches the craft, unlike
    // above. The turn rate of 1111.1 and the hit effect of 0.0 are not taken over as they stand;
    // the craft gets other values, so only bounds can be checked.
    CQDefAreaMbl* zufall = Typ("ZUFALL", 1001);
    zufall->dDrehDx = 1111.1;
    zufall->dTrefferEffekt = 0.0;
    zufall->dZustand = 0.85;
    CQAreaMbl* z = Neu("ZUFALL");
    EXPECT_DOUBLE_EQ(z->GibZustand(), 0.85);
    EXPECT_LT(z->GibDrehDx(), 1111.1);
    EXPECT_GT(z->GibTrefferEffekt(), 0.0);
}

// Several craft can be built from one record, so a build must copy outlines and circles rather
// than take them away. The circle list is compared by address to prove the copy, and the outline
// count shows that the record still has its own.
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

// Weapon points alone are enough for a weapon bay; the entries only fill it. Two identical entries
// count as two weapons, since duplicates are not merged.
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

TEST_F(WendeAn, ZielKreisDesKatalogsImRadarOhneSysteme) {
    // Must be on before the build. With the display on, type 1001 starts undetected, but a craft
    // of type 1035 is still detected from the start.
    area->SetzRadar(true);
    const CQDefAreaMbl* def = reg->HolDefAreaMbl()->Finde(CQString("ZIELKREIS100"));
    ASSERT_NE(def, nullptr);
    CQAreaMbl* m = Neu("ZIELKREIS100");
    ASSERT_FALSE(m->IstExodus());
    EXPECT_EQ(m->GibTypus(), 1035);
    EXPECT_TRUE(m->IstImRadar());  // also with radar display
    EXPECT_EQ(m->GibRadarRadius(), 0.0);
    EXPECT_EQ(m->GibRadius(), 100.5);
    EXPECT_EQ(m->GibRadius(), def->dRadius * def->dRadiusFaktor);
    EXPECT_EQ(m->GibStosszahl(), 0.0);
    EXPECT_EQ(m->GibHulle(), nullptr);
    EXPECT_EQ(m->GibAbteilungen(), nullptr);
    EXPECT_EQ(m->GibKraftWerk(), nullptr);
    EXPECT_EQ(m->GibTreibWerk(), nullptr);
    EXPECT_EQ(m->GibWaffen(), nullptr);
    EXPECT_EQ(m->GibKoppelung(), nullptr);
}

// The party rule on a record the catalogue brings along. The record is changed by the build here
// too, so a later reader of this type sees the layer of the last party.
TEST_F(WendeAn, AreaMobilDesKatalogsSchichtNachPartei) {
    CQDefAreaMbl* def = reg->HolDefAreaMbl()->Finde(CQString("AREAMOBIL"));
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(Neu("AREAMOBIL", 2)->GibLayer(), 2104);
    EXPECT_EQ(def->lLayer, 2104);
    EXPECT_EQ(Neu("AREAMOBIL", 7)->GibLayer(), 2100);
    EXPECT_EQ(def->lLayer, 2100);
}

// One row for the outer radius: the three record fields and the extension expected on the craft.
struct ZusatzFall {
    const char* name;
    double radius;
    double aussen;
    double faktor;
    double zusatz;
};
class WendeAnZusatz : public WendeAn, public ::testing::WithParamInterface<ZusatzFall> {};

// The extension is the part of the outer radius beyond the radius, scaled like the radius itself.
// For 20, 26 and factor 0.5 it is (26 - 20) * 0.5 = 3, so the craft has radius 10 and its picture
// reaches 13. An outer radius that is equal or smaller gives 0, never a negative extension.
TEST_P(WendeAnZusatz, ErweiterungUndAussenRadius) {
    const ZusatzFall& f = GetParam();
    CQDefAreaMbl* def = Typ("RING", 1020);
    def->dRadius = f.radius;
    def->dAussenRadius = f.aussen;
    def->dRadiusFaktor = f.faktor;
    CQAreaMbl* m = Neu("RING");
    EXPECT_DOUBLE_EQ(m->GibRadius(), f.radius * f.faktor);
    EXPECT_DOUBLE_EQ(m->GibRadiusZusatz(), f.zusatz);
    EXPECT_EQ(m->GibMassstab(), 1.0);
    EXPECT_DOUBLE_EQ(m->GibRadiusAussenBild(), f.radius * f.faktor + f.zusatz);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WendeAnZusatz,
                         ::testing::Values(ZusatzFall{"AussenKleiner", 20.0, 10.0, 1.0, 0.0},
                                           ZusatzFall{"AussenGleich", 20.0, 20.0, 1.0, 0.0},
                                           ZusatzFall{"AussenGroesser", 20.0, 26.0, 0.5, 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The note follows sName, not the type name: the type is DREHER, yet the note is "a" from
// AREAMOBIL.
TEST_F(WendeAn, AutoDrehUndNoteAusDemNamen) {
    CQDefAreaMbl* def = Typ("DREHER", 1020);
    def->bAutoDreh = 1;
    def->sName = "AREAMOBIL";
    CQAreaMbl* m = Neu("DREHER");
    EXPECT_TRUE(m->IstFreiDrehen());
    EXPECT_EQ(m->GibNote(), CQString("a"));
    Typ("STEIF", 1020)->bAutoDreh = 0;
    EXPECT_FALSE(Neu("STEIF")->IstFreiDrehen());
}

// One row of the booster table: two world switches and whether the engine should then be a
// booster.
struct BoostFall {
    const char* name;
    bool mitAreaMobil;
    bool schalter3;
    bool booster;
};
class WendeAnBoost : public WendeAn, public ::testing::WithParamInterface<BoostFall> {};

// A craft with an engine no longer turns to its motion by itself.
TEST_P(WendeAnBoost, SchalterDesLevelsUndTreibWerk) {
    // The switches are set before the build, since the engine is created there. In these rows the
    // booster is missing only when bMitAreaMobil is on and bLevelSchalter3 is off; without
    // bMitAreaMobil it is there even though the other switch is off.
    welt->bMitAreaMobil = GetParam().mitAreaMobil;
    welt->bLevelSchalter3 = GetParam().schalter3;
    CQDefAreaMbl* def = Typ("FLIEGER", 1020);
    RuesteFliegerAus(def);
    CQAreaMbl* m = Neu("FLIEGER");
    ASSERT_NE(m->GibTreibWerk(), nullptr);
    EXPECT_EQ(m->GibTreibWerk()->IstBooster(), GetParam().booster);
    EXPECT_FALSE(m->IstDreheZurBewegung());
    EXPECT_EQ(m->GibSchubWinkel(), def->dSchubWinkel);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WendeAnBoost,
                         ::testing::Values(BoostFall{"OhneLevelMobil", false, false, true},
                                           BoostFall{"LevelMobilAus", true, false, false},
                                           BoostFall{"LevelMobilAn", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WendeAn, OhneKraftWerkKeinTreibWerkUndDrehtZurBewegung) {
    CQDefAreaMbl* def = Typ("LEER", 1020);
    RuesteFliegerAus(def);
    // The only difference from the equipped FLIEGER record, and it must follow RuesteFliegerAus so
    // that the helper cannot set it again. Without a power plant no engine is built either,
    // although the record still carries the engine's data, and so the craft goes on turning to its
    // motion.
    def->lKraftWerkTyp = -1;
    CQAreaMbl* m = Neu("LEER");
    EXPECT_EQ(m->GibKraftWerk(), nullptr);
    EXPECT_EQ(m->GibTreibWerk(), nullptr);
    EXPECT_TRUE(m->IstDreheZurBewegung());
}

// The split works on the summed capacity, not on the contents: 300 + 100 = 400, of which 0.67 is
// 268 for the first tank and the remaining 132 goes to the second. Both are then filled to the
// brim, whatever they held before.
TEST(TeileTreibStoff, BeideTanksVoll) {
    CQAreaMblTank treib;
    CQAreaMblTank kraft;
    treib.SetzeKapazitaet(300.0);
    treib.SetzeInhalt(10.0);
    kraft.SetzeKapazitaet(100.0);
    CQDefAreaMbl::TeileTreibStoff(&treib, &kraft, 0.67);
    EXPECT_DOUBLE_EQ(treib.GibKapazitaet(), 268.0);
    EXPECT_DOUBLE_EQ(treib.GibInhalt(), 268.0);
    EXPECT_DOUBLE_EQ(kraft.GibKapazitaet(), 132.0);
    EXPECT_DOUBLE_EQ(kraft.GibInhalt(), 132.0);

    // With either tank missing there is nothing to share, so the call leaves the other one
    // untouched instead of giving it a part of its own capacity.
    CQDefAreaMbl::TeileTreibStoff(&treib, nullptr, 0.15);
    CQDefAreaMbl::TeileTreibStoff(nullptr, &kraft, 0.15);
    EXPECT_DOUBLE_EQ(treib.GibKapazitaet(), 268.0);
    EXPECT_DOUBLE_EQ(kraft.GibKapazitaet(), 132.0);
}

// One row per tanker type of the catalogue, with the share of the total fuel capacity that belongs
// to the engine's tank.
struct TankerFall {
    const char* name;
    const char* typ;
    double anteil;
};
class WendeAnTanker : public WendeAn, public ::testing::WithParamInterface<TankerFall> {};

TEST_P(WendeAnTanker, TreibStoffGeteiltUndVoll) {
    CQAreaMbl* m = Neu(GetParam().typ);
    ASSERT_FALSE(m->IstExodus());
    const CQAreaMblTank* treib = m->GibTreibWerk() ? m->GibTreibWerk()->GibTank() : nullptr;
    const CQAreaMblKraftWerk* kraft = m->GibKraftWerk();
    ASSERT_NE(treib, nullptr);
    ASSERT_NE(kraft, nullptr);
    // The split keeps the total, so the shares can be tested against the sum after the build
    // without knowing the capacities before it. The tolerance grows with the sum because the sum
    // is itself rounded.
    const double summe = treib->GibKapazitaet() + kraft->GibKapazitaet();
    ASSERT_GT(summe, 0.0);
    EXPECT_NEAR(treib->GibKapazitaet(), GetParam().anteil * summe, 1e-9 * summe);
    EXPECT_NEAR(kraft->GibKapazitaet(), (1.0 - GetParam().anteil) * summe, 1e-9 * summe);
    // Compared exactly, as a full tank holds its capacity itself and not a value computed a second
    // time.
    EXPECT_EQ(treib->GibInhalt(), treib->GibKapazitaet());
    EXPECT_EQ(kraft->GibInhalt(), kraft->GibKapazitaet());
}

INSTANTIATE_TEST_SUITE_P(Faelle, WendeAnTanker,
                         ::testing::Values(TankerFall{"KwTw", "TANKERKWTW", 0.67},
                                           TankerFall{"Kw", "TANKERKW", 0.15}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a volume of 100 and a crew factor of 1 the compartments hold a crew of 8, of which the
// first compartment has 2.4, or 30 percent. The mass of the compartments depends on the density of
// the hull, so the hull has to be in place before they are added. The craft's mass is then exactly
// hull plus compartments.
TEST_F(WendeAn, AbteilungenAusVolumenUndFaktor) {
    CQDefAreaMbl* def = Typ("KABINE", 1020);
    def->dRadius = 14.0;
    def->lHulleTyp = 6;
    def->dHulleWert1 = 2.5;
    def->dHulleWert2 = -4.0;
    def->dHulleVolumen = 1000.0;
    def->dAbteilungenVolumen = 100.0;
    def->dBesatzungsFaktor = 1.0;
    CQAreaMbl* m = Neu("KABINE");
    const CQAreaMblAbteilungen* a = m->GibAbteilungen();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GibAreaMbl(), m);
    EXPECT_EQ(a->GibVolumen(), 100.0);
    EXPECT_DOUBLE_EQ(a->GibBesatzung(), 8.0);
    EXPECT_DOUBLE_EQ(a->GibAbteilung(0).dBesatzung, 2.4);
    EXPECT_GT(a->GibMasse(), 0.35 * 100.0 * m->GibHulle()->GibDichte());  // the hull went in first
    EXPECT_DOUBLE_EQ(m->GibMasse(), m->GibHulle()->GibMasse() + a->GibMasse());

    // A volume of 0 means no compartments at all, not an empty set of them.
    Typ("OHNE", 1020)->dAbteilungenVolumen = 0.0;
    EXPECT_EQ(Neu("OHNE")->GibAbteilungen(), nullptr);
}

// The turret is a full craft of its own: it has its own type and weapons, takes the party of its
// carrier, and is found in the registry by its id. Carrier and turret are held together by a
// coupling that the carrier owns up to, with the carrier itself as entry 0.
TEST_F(WendeAn, KampfTurmWirdAngebautUndGekoppelt) {
    CQAreaMbl* m = Neu("AREAMOBIL1KTGT", 3);
    ASSERT_FALSE(m->IstExodus());
    EXPECT_EQ(m->GibTypus(), 1005);
    const CQKoppelung* k = m->GibKoppelung();
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->GibAnzahl(), 2);  // the carrier first, then the turret
    EXPECT_EQ(k->GibEintrag(0)->pObjekt, m);
    EXPECT_TRUE(k->IstDauerhaft());
    EXPECT_FALSE(k->IstSchwerpunkt());
    EXPECT_FALSE(k->IstMitDrehen());
    // Coupling entries hold a more general object type, so the cast also proves that the mounted
    // thing is a craft.
    auto* turm = dynamic_cast<CQAreaMbl*>(k->GibEintrag(1)->pObjekt);
    ASSERT_NE(turm, nullptr);
    EXPECT_EQ(turm->GibTypName(), CQString("KAMPFTURM1GT_AREAMOBIL"));
    EXPECT_EQ(turm->GibTypus(), 1029);
    EXPECT_EQ(turm->GibName(), CQString("KampfTurm1gt"));
    EXPECT_EQ(turm->GibPartei(), 3);
    EXPECT_TRUE(turm->IstGekoppelt());
    EXPECT_EQ(turm->GibTraeger(), m);
    EXPECT_NE(turm->GibWaffen(), nullptr);  // equipped from its own type
    EXPECT_EQ(reg->FindeMbl(turm->GibId()), turm);
    EXPECT_EQ(Anzahl("KAMPFTURM1GT_AREAMOBIL"), 1);
}

// The unknown type comes first on purpose: skipping it must not end the loop over the mounts or
// leave a gap, so STUMMEL lands in entry 1 right after the carrier.
TEST_F(WendeAn, UnbekannterAnbauWirdUebersprungen) {
    Typ("STUMMEL", 1020);
    CQDefAreaMbl* def = Typ("TRAEGER", 1020);
    def->AddAnbau(10.0, 0.0, CQString("GIBTSNICHT"), CQString("X"), 0, 0.0);
    def->AddAnbau(0.0, 12.0, CQString("STUMMEL"), CQString("S"), 0, 0.5);
    CQAreaMbl* m = Neu("TRAEGER");
    ASSERT_NE(m->GibKoppelung(), nullptr);
    ASSERT_EQ(m->GibKoppelung()->GibAnzahl(), 2);
    const CQKoppl* e = m->GibKoppelung()->GibEintrag(1);
    EXPECT_EQ(e->pObjekt->GibTypName(), CQString("STUMMEL"));
    // The offset is kept in polar form: (0, 12) becomes distance 12 at angle pi/2. The mount's own
    // alignment of 0.5 is stored separately and not added to that angle.
    EXPECT_DOUBLE_EQ(e->dAbstand, 12.0);
    EXPECT_DOUBLE_EQ(e->dLageWinkel, kPi / 2.0);
    EXPECT_DOUBLE_EQ(e->dAusrichtung, 0.5);
    EXPECT_FALSE(m->GibKoppelung()->IstDauerhaft());
}

// A type that mounts itself stops after a few levels.
TEST_F(WendeAn, SelbstAnbauEndetAnDerGrenze) {
    CQDefAreaMbl* def = Typ("SPIEGEL", 1020);
    def->AddAnbau(10.0, 0.0, CQString("SPIEGEL"), CQString("S"), 1, 0.0);
    CQAreaMbl* m = Neu("SPIEGEL");
    ASSERT_FALSE(m->IstExodus());
    // Each level mounts one more craft, and the outermost one counts as well, hence the + 1. If
    // the depth were not back at its start after the first build, the second chain would come out
    // shorter and the total below twice this number.
    EXPECT_EQ(Anzahl("SPIEGEL"), CQDefAreaMbl::kMaxAnbauTiefe + 1);
    // Afterwards a new one gets its whole chain again.
    Neu("SPIEGEL");
    EXPECT_EQ(Anzahl("SPIEGEL"), 2 * (CQDefAreaMbl::kMaxAnbauTiefe + 1));
}

// Empty vectors read back as none, so an empty one builds nothing either.
TEST_F(WendeAn, LeerePunkteBauenNichts) {
    CQDefAreaMbl* def = Typ("HOHL", 1020);
    RuesteFliegerAus(def);
    def->SetzKraftWerkPunkte(new CQPunktFolge);
    def->SetzWaffenPunkte(new CQPunktFolge);
    CQAreaMbl* m = Neu("HOHL");
    EXPECT_EQ(m->GibKraftWerk(), nullptr);
    EXPECT_EQ(m->GibTreibWerk(), nullptr);
    EXPECT_EQ(m->GibWaffen(), nullptr);

    CQDefAreaMbl* motor = Typ("MOTOR", 1020);
    RuesteFliegerAus(motor);
    motor->SetzTankPunkte(new CQPunktFolge);
    m = Neu("MOTOR");
    EXPECT_NE(m->GibKraftWerk(), nullptr);
    EXPECT_EQ(m->GibTreibWerk(), nullptr);
}

// One row per catalogue type that is sent through its byte form.
struct GeladenFall {
    const char* name;
    const char* typ;
};
class WendeAnGeladen : public WendeAn, public ::testing::WithParamInterface<GeladenFall> {};

// A type record read back from its bytes equips a craft as the built one.
TEST_P(WendeAnGeladen, WieDerFrischeTyp) {
    const CQDefAreaMbl* frisch = reg->HolDefAreaMbl()->Finde(CQString(GetParam().typ));
    ASSERT_NE(frisch, nullptr);
    auto* geladen = new CQDefAreaMbl();
    CQSpeicherIStream is(RecordVon(*frisch));
    geladen->Laden(is);
    ASSERT_FALSE(is.Fail());
    // The copy needs a name of its own, or looking up the type could not tell it from the built-in
    // record and both craft might come from the same one.
    geladen->sTypName = CQString((std::string(GetParam().typ) + "_GELADEN").c_str());
    reg->HolDefAreaMbl()->AddKatalog(geladen);

    CQAreaMbl* a = Neu(GetParam().typ);
    CQAreaMbl* b = Neu((std::string(GetParam().typ) + "_GELADEN").c_str());
    ASSERT_FALSE(a->IstExodus());
    ASSERT_FALSE(b->IstExodus());
    EXPECT_EQ(b->GibTypus(), a->GibTypus());
    // Parts are compared by presence, since the two craft never share a part and their pointers
    // always differ.
    EXPECT_EQ(b->GibHulle() != nullptr, a->GibHulle() != nullptr);
    EXPECT_EQ(b->GibAbteilungen() != nullptr, a->GibAbteilungen() != nullptr);
    // Makes sure the comparison has something to compare; two craft that both lack a plant would
    // otherwise pass.
    EXPECT_NE(a->GibKraftWerk(), nullptr);
    EXPECT_EQ(b->GibKraftWerk() != nullptr, a->GibKraftWerk() != nullptr);
    EXPECT_EQ(b->GibTreibWerk() != nullptr, a->GibTreibWerk() != nullptr);
    // An ASSERT, so that the block below may use b's weapons after checking only a's.
    ASSERT_EQ(b->GibWaffen() != nullptr, a->GibWaffen() != nullptr);
    if (a->GibWaffen()) {
        EXPECT_EQ(b->GibWaffen()->GibAnzahl(), a->GibWaffen()->GibAnzahl());
    }
    // No coupling counts as 0 entries, so types without mounts go through the same check as the
    // one with a turret.
    const int32_t anbauten = a->GibKoppelung() ? a->GibKoppelung()->GibAnzahl() : 0;
    EXPECT_EQ(b->GibKoppelung() ? b->GibKoppelung()->GibAnzahl() : 0, anbauten);
    EXPECT_EQ(b->GibFormen().size(), a->GibFormen().size());
    EXPECT_DOUBLE_EQ(b->GibMasse(), a->GibMasse());
    EXPECT_EQ(b->GibRadarRadius(), a->GibRadarRadius());
}

INSTANTIATE_TEST_SUITE_P(Typen, WendeAnGeladen,
                         ::testing::Values(GeladenFall{"AreaMobil", "AREAMOBIL"},
                                           GeladenFall{"MitTurm", "AREAMOBIL1KTGT"},
                                           GeladenFall{"Tanker", "TANKERKWTW"}),
                         [](const auto& info) { return std::string(info.param.name); });
