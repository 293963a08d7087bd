/*
 * Checks how `CQZustand` turns a body's condition, from 0 up to 1.0 for whole, into damage marks,
 * then draws, saves and colours them. `Aktualisiere` sets the number, shape and position of the
 * marks; the later groups read the resulting list, compare its record bytes or count the drawing
 * orders that `Zeichne` places. The fixtures seed the ring of random values before a test's first
 * update, so its marks are repeatable. Groups with an owner body or with drawing build a test
 * world first, while the others pass null for body and area. The table selection is static and is
 * tested without any marks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQPkListe.h"
#include "draw/CQFarbTab.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "craft/CQZustand.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobile.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

// A ring of fixed values.
class ZustandRing : public ::testing::Test {
protected:
    void SetUp() override {
        zufall.SetzAnzahlWerte(997);
        zufall.Saeen(4711);
    }
    // The marks' positions, newest first.
    static std::vector<CQPunkt> Marken(const CQZustand& z) {
        // Copies the marks, so a result stays comparable after a later update has changed or
        // deleted the list. An object without a list gives an empty vector.
        std::vector<CQPunkt> marken;
        if (z.GibSchaeden() && z.GibSchaeden()->pListe)
            for (const CQPunkt* p : *z.GibSchaeden()->pListe) marken.push_back(*p);
        return marken;
    }
    CQZufall zufall;
};

}  // namespace

// ------------------------------------------------------------ mark count

struct AnzahlFall {
    double zustand;
    double groesse;
    // Example for size 40: d = 20, h2 = 10, h3 = 6, h9 = 2. Condition 0.3 lies halfway between
    // (20, 20) and (40, 10), giving 15. Condition 0.85 gives 6 - 4 * 5 / 17 = 4.8, cut to 4.
    int32_t anzahl;
};
class ZustandAnzahl : public ZustandRing, public ::testing::WithParamInterface<AnzahlFall> {};

// Without an owner body every attempt makes a mark.
TEST_P(ZustandAnzahl, ZielZahlNachZustandUndGroesse) {
    const AnzahlFall& f = GetParam();
    CQZustand z;
    z.Aktualisiere(&zufall, f.zustand, f.groesse, false, nullptr, nullptr);
    EXPECT_EQ(z.GibAnzahl(), f.anzahl);
    // Without an owner, a target of zero leaves no list at all, not an empty one.
    EXPECT_EQ(z.GibSchaeden() == nullptr, f.anzahl == 0);
    // From 0.99 up the condition is stored as exactly 1.0. Below that it is kept as given, so 0.98
    // stays 0.98 although it already has no marks.
    EXPECT_EQ(z.GibZustand(), f.zustand >= 0.99 ? 1.0 : f.zustand);
}

// d = max(7, S/2), h2 = d/2, h3 = d/3, h9 = d/9 (at least 3, 2, 1); the
// count falls from 2d along straight lines through (20, d), (40, h2),
// (80, h3) and (97, h9).
INSTANTIATE_TEST_SUITE_P(
    Stufen, ZustandAnzahl,
    ::testing::Values(AnzahlFall{0.1, 10, 14}, AnzahlFall{0.1, 40, 40}, AnzahlFall{0.3, 40, 15},
                      AnzahlFall{0.5, 40, 9}, AnzahlFall{0.85, 40, 4}, AnzahlFall{0.97, 10, 1},
                      AnzahlFall{0.98, 10, 0}, AnzahlFall{0.99, 10, 0}, AnzahlFall{1.0, 40, 0},
                      // a size from a save: NaN gives the least, a huge one the most, 2 x 2^12
                      AnzahlFall{0.1, std::numeric_limits<double>::quiet_NaN(), 14},
                      AnzahlFall{0.1, 1e300, 8192}),
    [](const auto& i) { return FallName("Zustand", i.param.zustand, "Groesse", i.param.groesse); });

// The expected shape number for a condition with and without the fine flag.
struct FormFall {
    double zustand;
    bool fein;
    int32_t form;
};
class ZustandForm : public ZustandRing, public ::testing::WithParamInterface<FormFall> {};

TEST_P(ZustandForm, FormGroesseUndVariante) {
    const FormFall& f = GetParam();
    CQZustand z;
    z.Aktualisiere(&zufall, f.zustand, 60.0, f.fein, nullptr, nullptr);
    const auto marken = Marken(z);
    // Must stop the test here: `front()` below is undefined on an empty vector.
    ASSERT_FALSE(marken.empty());
    // Newest first: the sizes shrink from mark to mark within one update,
    // so they grow along the list.
    double vorige = 1.5;
    for (const CQPunkt& m : marken) {
        // A mark is a plain `CQPunkt` whose fields carry other meanings: the speed holds the shape
        // number, `lNr` the fine flag and the radius the mark's size.
        EXPECT_EQ(m.dGeschwindigkeit, f.form);
        EXPECT_EQ(m.lNr, f.fein ? 1 : 0);
        // Starting from 1.5, this check also makes 1.5 the lower bound for the sizes of the whole
        // list.
        EXPECT_GE(m.dRadius, vorige);
        vorige = m.dRadius;
    }
    // the fine variant of light damage: the smallest marks
    if (f.fein && f.zustand >= 0.8) {
        // The newest mark is the smallest, and here it must have shrunk exactly to the lower bound
        // of 1.5.
        EXPECT_EQ(marken.front().dRadius, 1.5);
    }
}

// One shape number can come from two conditions: 10 is the coarse shape at 0.1 and the fine one at
// 0.3. The flag is part of the case name because GoogleTest needs unique names and most conditions
// appear twice.
INSTANTIATE_TEST_SUITE_P(
    Stufen, ZustandForm,
    ::testing::Values(FormFall{0.1, true, 11}, FormFall{0.1, false, 10}, FormFall{0.3, true, 10},
                      FormFall{0.3, false, 9}, FormFall{0.6, true, 9}, FormFall{0.6, false, 6},
                      FormFall{0.85, true, 4}, FormFall{0.85, false, 2}, FormFall{0.92, false, 1}),
    [](const auto& i) { return FallName("Zustand", i.param.zustand, i.param.fein); });

TEST_F(ZustandRing, MarkenLiegenUmDasZentrum) {
    CQZustand z;
    // The centre lies about 112 from the origin. Marks scattered within 40 of the origin instead
    // would be at least 71 away from it and fail the check.
    const CQPunkt zentrum(100.0, -50.0);
    z.Aktualisiere(&zufall, 0.1, 40.0, false, &zentrum, nullptr);
    // scattered up to 0.95 S + 0.05 S from the centre, then moved 1.3 sizes back
    for (const CQPunkt& m : Marken(z)) EXPECT_LE(m.Abstand(zentrum), 40.0 + 1e-9);
}

TEST_F(ZustandRing, WenigerMarkenNimmtDieNeuesten) {
    CQZustand z;
    z.Aktualisiere(&zufall, 0.1, 10.0, false, nullptr, nullptr);
    // 14 is the least count for a condition of 0.1: size 10 gives S/2 = 5, raised to d = 7, and
    // the count is 2d.
    const auto vorher = Marken(z);
    ASSERT_EQ(vorher.size(), 14u);

    z.Aktualisiere(&zufall, 0.5, 10.0, false, nullptr, nullptr);  // target 2
    auto nachher = Marken(z);
    ASSERT_EQ(nachher.size(), 2u);
    // Twelve marks are taken from the front, where the newest are. The two oldest, formerly at 12
    // and 13, remain in their order and at exactly the same place.
    EXPECT_EQ(nachher[0].Abstand(vorher[12]), 0.0);
    EXPECT_EQ(nachher[1].Abstand(vorher[13]), 0.0);

    // the same target again changes nothing
    z.Aktualisiere(&zufall, 0.5, 10.0, false, nullptr, nullptr);
    EXPECT_EQ(Marken(z)[0].Abstand(vorher[12]), 0.0);

    // more damage adds new marks in front of the old ones
    z.Aktualisiere(&zufall, 0.1, 10.0, false, nullptr, nullptr);
    nachher = Marken(z);
    ASSERT_EQ(nachher.size(), 14u);
    // Twelve new marks went in front, so the oldest is back at index 13, still unmoved.
    EXPECT_EQ(nachher[13].Abstand(vorher[13]), 0.0);
}

TEST_F(ZustandRing, HeilLoeschtAlleMarken) {
    CQZustand z;
    z.Aktualisiere(&zufall, 0.4, 20.0, false, nullptr, nullptr);
    ASSERT_GT(z.GibAnzahl(), 0);
    z.Aktualisiere(&zufall, 0.99, 20.0, false, nullptr, nullptr);
    // Healing drops the list itself, so callers must expect null from `GibSchaeden()` after it.
    EXPECT_EQ(z.GibSchaeden(), nullptr);
    EXPECT_EQ(z.GibZustand(), 1.0);
    // With no marks, drawing returns colour 0 even when body and area are null.
    EXPECT_EQ(z.Zeichne(nullptr, nullptr, 20, CQPunkt(), 0.0, 1.0, false, 0), 0);
}

// ------------------------------------------------------------ owner body

namespace {

class ZustandKoerper : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2000.0, 1500.0));
        zufall.SetzAnzahlWerte(997);
        zufall.Saeen(4711);
    }
    // A body in the test area with the given radius, which decides how many candidates fall inside
    // its shape. The caller owns it.
    std::unique_ptr<CQMobile> Koerper(int32_t art, int32_t typus, double radius) {
        auto k = std::make_unique<CQMobile>(area.get(), art, typus, false);
        k->SetzTypus(typus);
        k->SetzeRadius(radius);
        return k;
    }
    CQZufall zufall;
};

}  // namespace

// Candidates outside the body's shape are used up without a mark.
TEST_F(ZustandKoerper, KleinerKoerperBekommtWenigerMarken) {
    // Size 40 at condition 0.1 asks for 40 marks, and candidates fall between 2 and 40 from the
    // centre. Radius 100 takes them all, radius 12 only some, and radius 1 ends before the nearest
    // candidate.
    auto gross = Koerper(CQMobGeo::ArtMbl, 1001, 100.0);
    auto klein = Koerper(CQMobGeo::ArtMbl, 1001, 12.0);
    auto winzig = Koerper(CQMobGeo::ArtMbl, 1001, 1.0);
    CQZustand a;
    CQZustand b;
    CQZustand c;
    a.Aktualisiere(&zufall, 0.1, 40.0, false, nullptr, gross.get());
    b.Aktualisiere(&zufall, 0.1, 40.0, false, nullptr, klein.get());
    c.Aktualisiere(&zufall, 0.1, 40.0, false, nullptr, winzig.get());
    EXPECT_EQ(a.GibAnzahl(), 40);
    EXPECT_GT(b.GibAnzahl(), 0);
    EXPECT_LT(b.GibAnzahl(), 40);
    // nearer than 0.05 S to the centre no candidate falls
    EXPECT_EQ(c.GibAnzahl(), 0);
    // With an owner the list can exist and be empty, so a list that is not null does not prove
    // there are marks.
    EXPECT_NE(c.GibSchaeden(), nullptr);
}

struct AnfrageFall {
    int32_t typus;
    uint32_t schritt;
    double zustand;
    bool gravEnergie;
    bool explosion;
};
class ZustandAnfrage : public ZustandKoerper, public ::testing::WithParamInterface<AnfrageFall> {};

// Every trunc(25 L)-th frame a damaged asteroid or planet gets a gravity
// energy request, a gravitator an explosion request.
TEST_P(ZustandAnfrage, PeriodischeAnfragen) {
    const AnfrageFall& f = GetParam();
    auto k = Koerper(CQMobGeo::ArtGrv, f.typus, 50.0);
    // The frame number has to be set before the update, because the update decides on the
    // requests.
    k->SetzeSchrittZahl(f.schritt);
    CQZustand z;
    z.Aktualisiere(&zufall, f.zustand, 50.0, false, nullptr, k.get());
    // Both flags are checked in every case, so a request of the wrong kind fails as well as a
    // missing one.
    EXPECT_EQ(k->IstGravEnergieAnfrage(), f.gravEnergie);
    EXPECT_EQ(k->IstExplosionsAnfrage(), f.explosion);
}

// At 0.5 the period is trunc(12.5) = 12: frames 12, 24 and 36 are due, 25 is not. At 0.99 the body
// counts as whole and asks for nothing even in frame 24. Type -1 behaves like the gravitator,
// while 3 and 1013 make no request.
INSTANTIATE_TEST_SUITE_P(
    Typen, ZustandAnfrage,
    ::testing::Values(AnfrageFall{0, 24, 0.5, true, false}, AnfrageFall{1, 36, 0.5, true, false},
                      AnfrageFall{2, 12, 0.5, false, true}, AnfrageFall{3, 24, 0.5, false, false},
                      AnfrageFall{0, 25, 0.5, false, false}, AnfrageFall{0, 5, 0.03, false, false},
                      AnfrageFall{0, 24, 0.99, false, false},
                      AnfrageFall{-1, 24, 0.5, false, true},
                      AnfrageFall{1013, 24, 0.5, false, false}),
    [](const auto& i) {
        // The condition belongs in the name: type 0 at frame 24 occurs with 0.5 and with 0.99.
        return FallName("Typ", i.param.typus, "Schritt", i.param.schritt, i.param.zustand);
    });

// ------------------------------------------------------------ record

TEST(ZustandRecord, NeuIstLeer) {
    CQZustand z;
    EXPECT_EQ(z.GibKlassenName(), "CQZustand");
    // The leading 0 says that no list follows. A new object has condition 0.0, not 1.0, until an
    // update or a load sets it.
    EXPECT_EQ(RecordVon(z), Folge({Ganz(0), Real(0.0)}));
}

TEST_F(ZustandRing, RundreiseMitMarken) {
    CQZustand z;
    z.Aktualisiere(&zufall, 0.3, 30.0, true, nullptr, nullptr);
    const Bytes record = RecordVon(z);
    // With marks the record is a 1, the list's class name, the list's own record and last the
    // condition.
    EXPECT_EQ(record, Folge({Ganz(1), Text("CQPkListe"), RecordVon(*z.GibSchaeden()), Real(0.3)}));

    // The list is created from the class name in the record, so the classes must be registered
    // before loading.
    RegistriereAlleKlassen();
    CQZustand geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(geladen.GibAnzahl(), z.GibAnzahl());
    // Comparing the bytes again covers the content of the marks, which the count alone would not.
    EXPECT_EQ(RecordVon(geladen), record);
}

// A record without marks leaves the marks there are.
TEST_F(ZustandRing, LadenOhneListeBehaeltDieMarken) {
    CQZustand z;
    z.Aktualisiere(&zufall, 0.3, 30.0, false, nullptr, nullptr);
    const int32_t anzahl = z.GibAnzahl();
    // A leading 0 followed directly by the condition: only the condition is replaced.
    CQSpeicherIStream is(Folge({Ganz(0), Real(0.25)}));
    z.Laden(is);
    EXPECT_EQ(z.GibAnzahl(), anzahl);
    EXPECT_EQ(z.GibZustand(), 0.25);
}

using ZustandRecordDeathTest = ZustandRing;

// The classes are registered first, so the exit comes from the unknown name and not from an empty
// registry. The exit status keeps only the low eight bits, so 1002 arrives as 234.
TEST_F(ZustandRecordDeathTest, UnbekannteListenKlasseBeendetMit1002) {
    RegistriereAlleKlassen();
    const Bytes b = Folge({Ganz(1), Text("CQGibtsNicht"), Real(0.5)});
    EXPECT_EXIT(
        {
            CQZustand z;
            CQSpeicherIStream is(b);
            z.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

// ------------------------------------------------------------ colour tables

struct TabellenFall {
    const char* name;
    int32_t art;    // -1: no body
    int32_t typus;
    int32_t farbWahl;
    int nr;         // table number in field order
};
class ZustandTabelle : public ::testing::TestWithParam<TabellenFall> {};

TEST_P(ZustandTabelle, WahlNachKoerperUndSelektor) {
    const TabellenFall& f = GetParam();
    const CQPxlDrw flaeche(800, 600);
    // The table set is dereferenced below, so a missing one must end the test here.
    ASSERT_NE(flaeche.FarbTab, nullptr);
    CQMobGeo koerper;
    koerper.Init(nullptr, f.art, CQString("TEST"), 1.0, -1, -1, 0);
    koerper.SetzTypus(f.typus);
    CQFarbTabSchale* t =
        CQZustand::WaehleTabelle(*flaeche.FarbTab, f.art < 0 ? nullptr : &koerper, f.farbWahl);
    // Compares addresses: the selection has to return the surface's own table, not an equal one.
    EXPECT_EQ(t, flaeche.FarbTab->GibTabelle(f.nr));
}

// For asteroid, planet and gravitator the type alone decides, giving tables 0 to 2. No body, or
// type 3, gives 19 whatever the selector here. For the craft, selectors 0 to 5 give 19 + selector,
// 6 to 9 give 12 - selector (7 gives 5), and the values outside that range, 12 and -1, give 3.
INSTANTIATE_TEST_SUITE_P(
    Selektoren, ZustandTabelle,
    ::testing::Values(TabellenFall{"OhneKoerper", -1, 0, 12, 19},
                      TabellenFall{"Asteroid", CQMobGeo::ArtGrv, 0, 12, 0},
                      TabellenFall{"Planet", CQMobGeo::ArtGrv, 1, 12, 1},
                      TabellenFall{"Gravitator", CQMobGeo::ArtGrv, 2, 12, 2},
                      TabellenFall{"MegaGrav", CQMobGeo::ArtGrv, 3, 7, 19},
                      TabellenFall{"Mbl0", CQMobGeo::ArtMbl, 1001, 0, 19},
                      TabellenFall{"Mbl1", CQMobGeo::ArtMbl, 1001, 1, 20},
                      TabellenFall{"Mbl2", CQMobGeo::ArtMbl, 1001, 2, 21},
                      TabellenFall{"Mbl3", CQMobGeo::ArtMbl, 1001, 3, 22},
                      TabellenFall{"Mbl4", CQMobGeo::ArtMbl, 1001, 4, 23},
                      TabellenFall{"Mbl5", CQMobGeo::ArtMbl, 1001, 5, 24},
                      TabellenFall{"Mbl6", CQMobGeo::ArtMbl, 1001, 6, 6},
                      TabellenFall{"Mbl7", CQMobGeo::ArtMbl, 1001, 7, 5},
                      TabellenFall{"Mbl8", CQMobGeo::ArtMbl, 1001, 8, 4},
                      TabellenFall{"Mbl9", CQMobGeo::ArtMbl, 1001, 9, 3},
                      TabellenFall{"Mbl12", CQMobGeo::ArtMbl, 1001, 12, 3},
                      TabellenFall{"MblMinus1", CQMobGeo::ArtMbl, 1001, -1, 3}),
    [](const auto& i) { return FallName(i.param.name); });

TEST(ZustandTabelle12, IstSchale9) {
    const CQPxlDrw flaeche(800, 600);
    CQMobGeo fahrzeug;
    CQFarbTabSchale* t = CQZustand::WaehleTabelle(*flaeche.FarbTab, &fahrzeug, 12);
    // Checks the class of the chosen table, where the cases above check only its number.
    EXPECT_NE(dynamic_cast<CQFarbTabSchale9*>(t), nullptr);
}

// ------------------------------------------------------------ drawing

namespace {

// A world with a headless window in kept drawing mode.
class ZustandZeichnen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(1000, 750, 0.5, CQPunkt(2000.0, 1500.0));
        welt->HolZufall()->SetzAnzahlWerte(997);
        welt->HolZufall()->Saeen(4711);
        koerper = std::make_unique<CQMobile>(area.get(), CQMobGeo::ArtMbl, 1001, false);
        // Made without an owner, so no candidate is lost: condition 0.3 at size 40 gives 15 marks.
        zustand.Aktualisiere(welt->HolZufall(), 0.3, 40.0, false, nullptr, nullptr);
        // Cleared last, so the orders a test counts come from its own `Zeichne` call.
        welt->GibZeichnen()->RuckSetzen();
    }
    std::unique_ptr<CQMobile> koerper;
    CQZustand zustand;
};

}  // namespace

// Paused without single steps: every mark a circle in the main colour.
TEST_F(ZustandZeichnen, PauseZeichnetKreiseInC1) {
    welt->bPause = true;
    welt->lEinzelSchritte = 0;
    const uint8_t c1 = zustand.Zeichne(koerper.get(), area.get(), 20, CQPunkt(500.0, 400.0), 0.3,
                                       2.0, false, CQZustand::BlauMagenta);
    // 0 is the result for nothing drawn, so a real colour must differ from it.
    EXPECT_NE(c1, 0);
    const auto alle = Auftraege();
    ASSERT_EQ(static_cast<int32_t>(alle.size()), zustand.GibAnzahl());
    for (const CQZnObjekt* o : alle) {
        EXPECT_EQ(o->Art, CQZnObjekt::ArtKreis);
        EXPECT_EQ(o->Farbe, c1);
        EXPECT_EQ(o->Kennung, 127);
    }
    // the main colour is the table's entry for the damage of 70 %
    const int32_t eintrag = static_cast<int32_t>(18 * 30.0 / 100.0);
    // 18 * 30 / 100 = 5.4 is cut to entry 5.
    EXPECT_EQ(c1, welt->GibFenster()->FarbTab->BlauMagenta->Eintraege[eintrag].Index);
}

TEST_F(ZustandZeichnen, NurPixelZeichnetDiePixelFormen) {
    welt->bPause = false;
    zustand.Zeichne(koerper.get(), area.get(), 20, CQPunkt(500.0, 400.0), 0.0, 1.0, true,
                    CQZustand::Schale8);
    const auto alle = Auftraege();
    ASSERT_EQ(static_cast<int32_t>(alle.size()), zustand.GibAnzahl());
    for (const CQZnObjekt* o : alle) {
        EXPECT_EQ(o->Art, CQZnObjekt::ArtPixel);
        // The same number as the coarse shape at 0.3 in the shape cases above: the mark's stored
        // shape becomes the symbol of the pixel order.
        EXPECT_EQ(o->SymbolArt, 9);  // condition 0.3, not fine
    }
}

// A NaN condition from a save takes the body table's colour of a condition
// of a half or more, an entry in range.
class ZustandNaN : public ZustandZeichnen, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ZustandNaN, FaerbtWieHalbHeil) {
    CQMobile grv(area.get(), CQMobGeo::ArtGrv, GetParam(), false);
    // Changes only the condition. The marks from the set-up stay, so there is something to colour.
    zustand.SetzeZustand(0.6);
    const uint8_t halb = zustand.Zeichne(&grv, area.get(), 20, CQPunkt(500.0, 400.0), 0.0, 1.0, false, 0);
    // Without this check the comparison below would also hold if both calls drew nothing and
    // returned 0.
    EXPECT_NE(halb, 0);
    zustand.SetzeZustand(std::numeric_limits<double>::quiet_NaN());
    // Every ordered comparison with NaN is false, and converting NaN to an integer is undefined in
    // C++, so the table index must not be computed from it directly.
    EXPECT_EQ(zustand.Zeichne(&grv, area.get(), 20, CQPunkt(500.0, 400.0), 0.0, 1.0, false, 0), halb);
}

// Asteroid and planet use different colour tables, so both are run.
INSTANTIATE_TEST_SUITE_P(Koerper, ZustandNaN, ::testing::Values(CQMobGeo::TypAsteroid, CQMobGeo::TypPlanet),
                         [](const auto& i) { return FallName("Typus", i.param); });

TEST_F(ZustandZeichnen, HeilZeichnetNichts) {
    // Removes the marks of the set-up. Body and area are valid here, so the missing marks alone
    // are the reason that nothing is drawn.
    zustand.Aktualisiere(welt->HolZufall(), 1.0, 40.0, false, nullptr, nullptr);
    EXPECT_EQ(zustand.Zeichne(koerper.get(), area.get(), 20, CQPunkt(), 0.0, 1.0, false, 0), 0);
    EXPECT_TRUE(Auftraege().empty());
}
