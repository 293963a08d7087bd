/*
 * Checks the geometry, id counters and saved record of the play field against numbers worked out
 * by hand. The fixture builds a world without a window and then a field whose screen and extent
 * make the zoom limits easy to compute. The geometry tests change zoom, centre or size and read
 * back the view corner, extent and diagonal. The id tests draw ids up to and past the wrap, so
 * they depend on the exact number and order of calls. The record tests compare bytes, then load
 * them into another field and carry on drawing ids from it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <set>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixSpielFeld.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// A play field whose counters and overview window a test can reach.
class TestFeld : public CQTamerixSpielFeld {
public:
    using CQTamerixSpielFeld::CQTamerixSpielFeld;
    // Puts the object id counter just below its upper end, since reaching the wrap by drawing ids
    // would take billions of calls.
    void SetzObjektIdZaehler(uint32_t wert) { lObjektIdZaehler = wert; }
    // Not owned; the test keeps the overview field alive while the play field uses it. Null stands
    // for no overview.
    CQTamerixFeld* pUbs = nullptr;

protected:
    CQTamerixFeld* HolUbsFeld() override { return pUbs; }
};

class Belegung : public CQIdBelegung {
public:
    bool IstIdBelegt(uint32_t id) const override { return ids.count(id) != 0; }
    std::set<uint32_t> ids;
};

// Field 0..2000 x 0..1500 on an 800 x 600 screen at (10, 20), zoom 1: the
// view corner is (600, 450), the extent 800 x 600, the minimum zoom 0.4.
class Feld : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
    }
    // Needs the world from SetUp. The origin stays at (0, 0), so a corner or centre can be read
    // directly as a distance from the field's left and upper edge.
    std::unique_ptr<TestFeld> Neu(double massstab = 1.0, CQPunkt groesse = P(2000, 1500)) {
        return std::make_unique<TestFeld>(welt.get(), true, massstab, P(0, 0), groesse,
                                          P(10, 20), P(800, 600), CQString());
    }
};

}  // namespace

// Two of the points have a coordinate outside the field: the conversion must not clamp, or they
// would not come back.
TEST_F(Feld, FeldZuBildUndZurueckIstDieIdentitaet) {
    auto feld = Neu(2.5);
    for (const CQPunkt& p : {P(0, 0), P(1000, 750), P(-3.25, 1e4), P(1999.5, 0.125)}) {
        const CQPunkt z = feld->BildZuFeldKopie(feld->FeldZuBildKopie(p));
        EXPECT_NEAR(z.X(), p.X(), 1e-9);
        EXPECT_NEAR(z.Y(), p.Y(), 1e-9);
    }
}

namespace {
// One zoom request: whether an area or a plain play field receives it, the zoom asked for and the
// zoom that must result.
struct FeldMassstabFall {
    bool area;
    double verlangt;
    double erwartet;
};
class Massstab : public Feld, public ::testing::WithParamInterface<FeldMassstabFall> {};
}  // namespace

TEST_P(Massstab, BegrenztUndPasstDieSichtAn) {
    const FeldMassstabFall f = GetParam();
    std::unique_ptr<CQTamerixSpielFeld> feld;
    if (f.area)
        feld = NeueArea(1.0, P(2000, 1500), P(10, 20), P(800, 600));
    else
        feld = Neu();
    // The view lies outside the field before: every request refits it.
    feld->SetzFreieSicht(true);
    // Free view lets the centre stay far left of the field. Once it is off, the next zoom request
    // has to pull the corner back to 0, which puts the centre at half the extent: at zoom 2.5 the
    // extent is 320 and the centre 160.
    feld->SetzMitte(P(-5000, 750), false);
    feld->SetzFreieSicht(false);
    feld->SetzMassstab(f.verlangt);
    EXPECT_DOUBLE_EQ(feld->GibMassstab(), f.erwartet);
    EXPECT_DOUBLE_EQ(feld->GibSichtGroesse().X(), 800.0 / f.erwartet);
    EXPECT_DOUBLE_EQ(feld->GibSichtEcke().X(), 0.0);
    EXPECT_DOUBLE_EQ(feld->GibMitte().X(), 400.0 / f.erwartet);
}
// 100 is cut to the upper limit, 20 for the play field and 4 for the area; 0.05 is raised to the
// minimum 0.4. Zero and negative requests leave the zoom of 1 the field already had.
INSTANTIATE_TEST_SUITE_P(
    Werte, Massstab,
    ::testing::Values(FeldMassstabFall{false, 100.0, 20.0}, FeldMassstabFall{true, 100.0, 4.0},
                      FeldMassstabFall{false, 2.5, 2.5}, FeldMassstabFall{false, 0.05, 0.4},
                      FeldMassstabFall{false, 0.0, 1.0}, FeldMassstabFall{false, -3.0, 1.0}),
    [](const auto& i) { return FallName(i.param.area, i.param.verlangt); });

// The view spans 600..1400 by 450..1050. With 240 added on every side that gives 360..1640 by
// 210..1290, and a point exactly on this border counts as outside.
TEST_F(Feld, IstImBildMitRandVon240Einheiten) {
    auto feld = Neu();
    EXPECT_FALSE(feld->IstImBild(P(360, 700)));
    EXPECT_TRUE(feld->IstImBild(P(360.001, 700)));
    EXPECT_FALSE(feld->IstImBild(P(1640, 700)));
    EXPECT_TRUE(feld->IstImBild(P(1639.999, 210.001)));
    EXPECT_FALSE(feld->IstImBild(P(1000, 210)));
    EXPECT_FALSE(feld->IstImBild(P(1000, 1290)));
}

TEST_F(Feld, SichtBreiterAlsDasFeld) {
    // Field 100 x 100: minimum zoom 6, extent 133.3 x 100.
    auto feld = Neu(1.0, P(100, 100));
    EXPECT_DOUBLE_EQ(feld->GibMassstab(), 6.0);
    // Corner before the origin: it moves onto the origin.
    EXPECT_FALSE(feld->SetzZoom());
    EXPECT_DOUBLE_EQ(feld->GibSichtEcke().X(), 0.0);
    // Corner after it: it ends at the field's end, before the origin.
    EXPECT_FALSE(feld->SetzMitte(P(80, 50), false));
    EXPECT_NEAR(feld->GibSichtEcke().X(), 100.0 - 800.0 / 6.0, 1e-9);
}

namespace {
struct FaktorFall {
    double faktor;
    bool angenommen;
};
class Skaliere : public Feld, public ::testing::WithParamInterface<FaktorFall> {};
}  // namespace

TEST_P(Skaliere, UmDieMitte) {
    auto feld = Neu();
    const bool ok = feld->SkaliereFeld(GetParam().faktor);
    EXPECT_EQ(ok, GetParam().angenommen);
    // A refused factor must leave everything as it was, so the same checks run with factor 1.
    const double f = ok ? GetParam().faktor : 1.0;
    EXPECT_DOUBLE_EQ(feld->GibFeldGroesse().X(), 2000.0 * f);
    EXPECT_DOUBLE_EQ(feld->GibFeldGroesse().Y(), 1500.0 * f);
    EXPECT_DOUBLE_EQ(feld->GibFeldMitte().X(), 1000.0);
    EXPECT_DOUBLE_EQ(feld->GibFeldMitte().Y(), 750.0);
    EXPECT_DOUBLE_EQ(feld->GibFeldDiagonale(), 2500.0 * f);
    EXPECT_DOUBLE_EQ(feld->GibMinMassstab(), 0.4 / f);
}
// Factors too close to 1, zero and negative ones are refused. So is 1e306, because 2000 times that
// exceeds the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Faktoren, Skaliere,
    ::testing::Values(FaktorFall{2.0, true}, FaktorFall{0.5, true}, FaktorFall{1.0000001, false},
                      FaktorFall{0.9999999, false}, FaktorFall{0.0, false},
                      FaktorFall{-2.0, false}, FaktorFall{1e306, false}),
    [](const auto& i) { return FallName("Faktor", i.param.faktor); });

// Doubling keeps the centre (1000, 750), so the origin moves to 1000 - 2000 = -1000 and 750 - 1500
// = -750. The overview field has to take the same origin and size, with a minimum zoom from its
// own 320 wide screen.
TEST_F(Feld, VerdoppelnNimmtDasUebersichtsFeldMit) {
    auto feld = Neu();
    CQTamerixFeld ubs(welt.get(), true, 1.0, P(0, 0), P(2000, 1500), P(16, 944), P(320, 240),
                      CQString());
    feld->pUbs = &ubs;
    ASSERT_TRUE(feld->VerdoppleFeld());
    EXPECT_DOUBLE_EQ(feld->GibFeldUrsprung().X(), -1000.0);
    EXPECT_DOUBLE_EQ(feld->GibFeldUrsprung().Y(), -750.0);
    EXPECT_DOUBLE_EQ(ubs.GibFeldUrsprung().X(), -1000.0);
    EXPECT_DOUBLE_EQ(ubs.GibFeldGroesse().Y(), 3000.0);
    EXPECT_DOUBLE_EQ(ubs.GibMinMassstab(), 320.0 / 4000.0);
    EXPECT_DOUBLE_EQ(ubs.GibMitte().X(), feld->GibMitte().X());
}

TEST_F(Feld, FeldGroesseMittigUndUebernommen) {
    auto feld = Neu();
    // Keeps the centre and moves the origin to (1000 - 500, 750 - 250). Diagonal and minimum zoom
    // still belong to the old size of 2000 x 1500 afterwards.
    feld->SetzFeldGroesseMittig(P(1000, 500));
    EXPECT_DOUBLE_EQ(feld->GibFeldUrsprung().X(), 500.0);
    EXPECT_DOUBLE_EQ(feld->GibFeldUrsprung().Y(), 500.0);
    EXPECT_DOUBLE_EQ(feld->GibFeldMitte().X(), 1000.0);
    EXPECT_DOUBLE_EQ(feld->GibFeldDiagonale(), 2500.0);
    EXPECT_DOUBLE_EQ(feld->GibMinMassstab(), 0.4);

    // Keeps the origin (500, 500) instead, so the centre moves to 500 + 2000 = 2500 in y. It
    // returns the new diagonal and renews the minimum zoom, here from the width: 800 / 3000,
    // although 600 / 4000 is smaller.
    EXPECT_DOUBLE_EQ(feld->UebernimmFeldGroesse(P(3000, 4000)), 5000.0);
    EXPECT_DOUBLE_EQ(feld->GibMinMassstab(), 800.0 / 3000.0);
    EXPECT_DOUBLE_EQ(feld->GibFeldMitte().Y(), 2500.0);
}

// A default field has no extent to divide by: the zoom stays 1 and scaling is refused.
TEST(FeldOhneGroesse, TeiltNichtDurchNull) {
    CQTamerixSpielFeld feld;
    feld.SetzMassstab(2.0);
    EXPECT_DOUBLE_EQ(feld.GibMassstab(), 1.0);
    EXPECT_TRUE(feld.SetzZoom());
    EXPECT_FALSE(feld.SkaliereFeld(2.0));
    EXPECT_DOUBLE_EQ(feld.GibSichtGroesse().X(), 0.0);
    EXPECT_DOUBLE_EQ(feld.GibFeldGroesse().X(), 0.0);
}

TEST(FeldIds, UeblicherZaehlerUeberspringtNachDemUmlaufBelegteIds) {
    CQTamerixSpielFeld feld;
    Belegung belegt;
    belegt.ids = {255, 256, 300};
    feld.SetzIdBelegung(&belegt);
    // Before the wrap nothing is skipped.
    EXPECT_EQ(feld.HolNeueId(), 256u);
    uint32_t id = 0;
    // 300 is occupied too but is still handed out on this first pass; were it skipped, the last
    // call would not return 655349.
    for (uint32_t n = 257; n <= 655349; ++n) id = feld.HolNeueId();
    EXPECT_EQ(id, 655349u);
    // The wrap leads back to 255; 255 and 256 are occupied, so 257 is the first free id.
    EXPECT_EQ(feld.HolNeueId(), 257u);
    EXPECT_EQ(feld.GibLetzteId(), 257u);

    // Without the registry's maps the wrap gives 255.
    CQTamerixSpielFeld frei;
    for (uint32_t n = 256; n <= 655349; ++n) frei.HolNeueId();
    EXPECT_EQ(frei.HolNeueId(), 255u);
    EXPECT_EQ(frei.HolNeueId(), 256u);
    // After a reset the first id is 256, as in a new field; 255 comes up only through the wrap.
    frei.RuecksetzIds();
    EXPECT_EQ(frei.HolNeueId(), 256u);
}

TEST(FeldIds, WiederverwendendeZaehlerUndFreigegebeneIds) {
    TestFeld feld;
    EXPECT_EQ(feld.HolNeueObjektId(), 655606u);
    feld.GibIdFrei(700000);
    feld.GibIdFrei(700001);
    feld.GibIdFrei(700000);  // listed once
    feld.GibIdFrei(655604);  // too low to be reused
    // Released ids are used before the counter, the last released first. The counter stands still
    // meanwhile and continues with 655607.
    EXPECT_EQ(feld.HolNeueObjektId(), 700001u);
    EXPECT_EQ(feld.HolNeueObjektId(), 700000u);
    EXPECT_EQ(feld.GibLetzteObjektId(), 700000u);
    EXPECT_EQ(feld.HolNeueObjektId(), 655607u);

    feld.SetzObjektIdZaehler(4294967293u);
    EXPECT_EQ(feld.HolNeueObjektId(), 4294967294u);
    // The wrap goes to 655605, one below the first id of a new field.
    EXPECT_EQ(feld.HolNeueObjektId(), 655605u);

    feld.GibIdFrei(800000);
    // The reset also drops the released ids, otherwise 800000 would come next.
    feld.RuecksetzIds();
    EXPECT_EQ(feld.HolNeueObjektId(), 655606u);
    EXPECT_EQ(feld.HolNeueId(), 256u);
}

namespace {

Bytes Nullen(size_t n) {
    return Bytes(n, 0);
}

// An empty point: 37 bytes of coordinates, the empty name, radius, speed,
// direction and number.
Bytes LeererPunkt() {
    // 69 bytes in all; the 24 are three values of 8 bytes.
    return Nullen(37 + 4 + 24 + 4);
}

// The record of a field with the defaults.
Bytes LeeresFeld() {
    Bytes b = Nullen(4);  // no completion list
    for (int i = 0; i < 10; ++i) Haenge(b, LeererPunkt());
    return Folge({b, Nullen(8),                                   // picture names
                  Nullen(16), {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F}, Nullen(8),
                  {0xFF, 0x00, 0x00, 0x00}, {0xF5, 0x00, 0x0A, 0x00}, Nullen(8),
                  Nullen(4),  // no released ids
                  {0, 0, 0, 1, 0, 0, 0, 0}});
}

}  // namespace

TEST(FeldRecord, LeeresFeldByteGenau) {
    CQTamerixFeld feld;
    EXPECT_EQ(RecordVon(feld), LeeresFeld());

    CQTamerixSpielFeld spiel;
    const Bytes b = RecordVon(spiel);
    const Bytes anfang = Folge({LeeresFeld(), Nullen(4),
                                {0x67, 0x62, 0xB6, 0x92, 0xA3, 0xFC, 0xDB, 0x3E},
                                {0x00, 0x00, 0x00, 0x00, 0xEC, 0x4D, 0x21, 0x41}});
    const Bytes ende = Folge({Ganz(0), Ganz(0), Ganz(8), Ganz(0), Ganz(0), Ganz(2),
                              {1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0}});
    // Must stop the test on a wrong size, since the ranges below would otherwise reach outside the
    // record. The 72 bytes between start and end are checked by their number alone.
    ASSERT_EQ(b.size(), anfang.size() + 9 * 8 + ende.size());
    EXPECT_EQ(Bytes(b.begin(), b.begin() + anfang.size()), anfang);
    EXPECT_EQ(Bytes(b.end() - ende.size(), b.end()), ende);
}

// Sets values that differ from the defaults, so that a member lost in saving or loading shows up
// in the second record.
TEST_F(Feld, RecordHinUndZurueck) {
    auto feld = Neu(2.0);
    feld->SetzHintergrund("Nebel.png");
    feld->SetzFrieden(false);
    feld->SetzTransparent(true);
    feld->SetzRadar(true);
    feld->SetzFadenKreuzFarbe(3);
    feld->FolgeVersatz().Setze(5.0, -7.0);
    feld->HolNeueId();
    feld->HolNeueObjektId();
    feld->GibIdFrei(900000);
    feld->GibIdFrei(900001);
    const Bytes b = RecordVon(*feld);

    // The completion list is there already and reads its record itself.
    auto ziel = Neu(1.0, P(10, 10));
    CQTamerixSpielFeld& geladen = *ziel;
    CQSpeicherIStream is(b);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibPosition(), b.size());
    // Has to come before ids are drawn from the loaded field, because that uses up the released
    // ids in its record.
    EXPECT_EQ(RecordVon(geladen), b);
    EXPECT_NE(geladen.HolLevelFertig(), nullptr);
    EXPECT_EQ(geladen.HolLevelFertig()->HolFeld(), &geladen);
    EXPECT_DOUBLE_EQ(geladen.GibMassstab(), 2.0);
    // The released ids come back first, the last released first.
    EXPECT_EQ(geladen.HolNeueObjektId(), 900001u);
    EXPECT_EQ(geladen.HolNeueObjektId(), 900000u);
    EXPECT_EQ(geladen.HolNeueObjektId(), 655607u);
    EXPECT_EQ(geladen.HolNeueId(), 257u);
}

// A loaded field skips occupied ids at once, without a wrap: 256 was drawn before saving, 257 is
// occupied, so 258 follows.
TEST(FeldIds, NachDemLadenWerdenBelegteIdsUebersprungen) {
    CQTamerixSpielFeld feld;
    feld.HolNeueId();
    CQSpeicherIStream is(RecordVon(feld));
    CQTamerixSpielFeld geladen;
    geladen.Laden(is);
    Belegung belegt;
    belegt.ids = {257};
    geladen.SetzIdBelegung(&belegt);
    EXPECT_EQ(geladen.HolNeueId(), 258u);
}
