/*
 * Checks how CQAreaMblAbteilungen spreads crew and mass over nine compartments and how it is
 * written to and read from a record. RichteEin takes a craft, a volume and a crew factor and works
 * everything out from the craft's radius, its hull density, the element densities and the edition
 * in force; a null craft resets the object. The tests work the same formulas out again for
 * comparison. The edition is shared state, so a test that sets one has to hand it back. Record
 * tests compare whole byte sequences, which ties down field order as well as values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "defs/CQDefAreaMbl.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

// The level game weighs craft structures in full.
class LevelSpielEdition : public CQEdition {
public:
    // Multiplies the element term of the mass; with no edition set the tests below expect 0.1 in
    // its place.
    double GibStrukturMassFaktor() const override { return 1.0; }
};

// The index is the compartment number, so the order must match both GibAbteilung(i) and the share
// tables further down.
const char* const kNamen[CQAreaMblAbteilungen::kAnzahl] = {"KraftWerk", "TreibWerk", "Kommando",
                                                           "Ortung",    "Waffen",    "Schild",
                                                           "Lager",     "Hangar",    "Lebens"};

// A craft of radius 14 with a hull and no compartments of its own.
class Abteilungen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(5000.0, 5000.0));
        auto* def = new CQDefAreaMbl();
        def->sTypName = "KABINE";
        def->lTyp = 1020;
        def->dRadius = 14.0;
        def->lHulleTyp = 6;
        def->dHulleWert1 = 2.5;
        def->dHulleWert2 = -4.0;
        def->dHulleVolumen = 1000.0;
        // The type has to be in the catalogue before the craft is built, since the constructor
        // looks it up by name.
        area->HolAreaObj()->HolDefAreaMbl()->AddKatalog(def);
        mbl = new CQAreaMbl(area.get(), 1, CQString("KABINE"));
        ASSERT_FALSE(mbl->IstExodus());
        ASSERT_NE(mbl->GibHulle(), nullptr);
        // The mass tests need a real hull term: with density 0 the 0.35 share would vanish, and a
        // tolerance of 1e-9 times the hull mass would shrink to nothing.
        ASSERT_GT(mbl->GibHulle()->GibDichte(), 0.0);
    }
    void TearDown() override {
        // A test installs an edition that lives on its own stack, so the pointer is cleared before
        // the next test can meet it.
        SetzeEdition(nullptr);
        FeldWeltTest::TearDown();
    }
    // The element term from the entries' own densities.
    double Elemente() const {
        const CQElemente* t = area->HolElemente();
        auto rho = [t](int32_t n) { return t->Element(n)->dDichte; };
        return 0.075 * rho(14) + 0.2 * rho(26) + 0.3 * rho(13);
    }
    CQAreaMbl* mbl = nullptr;  // the registry's
};

// The record of a fresh object: no damage state, the values, nine unnamed
// compartments.
Bytes FrischerRecord() {
    // After the two integers come volume, density, mass, state and crew; of these, state alone
    // starts at 1. Each compartment then adds name, crew, dWert1 and dWert2.
    Bytes b = Folge({Ganz(0), Ganz(0), Real(0.0), Real(0.0), Real(0.0), Real(1.0), Real(0.0)});
    for (int32_t i = 0; i < CQAreaMblAbteilungen::kAnzahl; ++i)
        Haenge(b, Folge({Text(""), Real(0.0), Real(0.0), Real(0.0)}));
    return b;
}

}  // namespace

TEST(AbteilungenFrisch, LeereNamenUndVorgaben) {
    CQAreaMblAbteilungen a;
    EXPECT_EQ(a.GibKlassenName(), "CQAreaMblAbteilungen");
    EXPECT_EQ(a.GibAreaMbl(), nullptr);
    EXPECT_EQ(a.GibSchaden(), nullptr);
    EXPECT_EQ(a.GibZustand(), 1.0);
    EXPECT_EQ(a.GibBesatzung(), 0.0);
    for (int32_t i = 0; i < CQAreaMblAbteilungen::kAnzahl; ++i) {
        EXPECT_EQ(a.GibAbteilung(i).sName.GetLength(), 0) << i;
        EXPECT_EQ(a.GibAbteilung(i).dWert2, 0.0) << i;
    }
    EXPECT_EQ(RecordVon(a), FrischerRecord());
}

TEST_F(Abteilungen, BesatzungAchtAufNeunAbteilungen) {
    CQAreaMblAbteilungen a;
    a.RichteEin(mbl, 100.0, 1.0);
    EXPECT_EQ(a.GibAreaMbl(), mbl);
    ASSERT_NE(a.GibSchaden(), nullptr);
    EXPECT_EQ(a.GibVolumen(), 100.0);
    EXPECT_EQ(a.GibZustand(), 1.0);
    EXPECT_DOUBLE_EQ(a.GibBesatzung(), 8.0);  // (100 / (14 + 6) + 3) x 1
    // Shares of 0.30, 0.15, 0.07, 0.09, 0.08, 0.07, 0.04, 0.07 and 0.13 of the crew of 8, so
    // KraftWerk gets 0.30 x 8 = 2.4. They add up to 1, which the sum below relies on.
    const double anteile[] = {2.4, 1.2, 0.56, 0.72, 0.64, 0.56, 0.32, 0.56, 1.04};
    double summe = 0.0;
    for (int32_t i = 0; i < CQAreaMblAbteilungen::kAnzahl; ++i) {
        const CQAreaMblAbteilungen::Abteilung& e = a.GibAbteilung(i);
        EXPECT_EQ(std::string(e.sName.GibText()), kNamen[i]);
        EXPECT_DOUBLE_EQ(e.dBesatzung, anteile[i]) << kNamen[i];
        EXPECT_EQ(e.dWert1, 0.0);
        EXPECT_EQ(e.dWert2, 1.0);
        summe += e.dBesatzung;
    }
    EXPECT_DOUBLE_EQ(summe, 8.0);
}

TEST_F(Abteilungen, MasseAusElementenUndHulle) {
    const double hulle = mbl->GibHulle()->GibDichte();
    CQAreaMblAbteilungen a;
    a.RichteEin(mbl, 100.0, 2.0);
    EXPECT_DOUBLE_EQ(a.GibMasse(), 100.0 * (0.1 * Elemente() + 0.35 * hulle));
    EXPECT_DOUBLE_EQ(a.GibDichte(), a.GibMasse() / 100.0);
    EXPECT_DOUBLE_EQ(a.GibBesatzung(), 16.0);
}

// The same craft and hull under both factors: only the element term moves.
TEST_F(Abteilungen, EditionsFaktorWirktNurAufDieElemente) {
    const double hulle = 0.35 * mbl->GibHulle()->GibDichte() * 100.0;
    CQAreaMblAbteilungen kinder;
    // Set up before the edition changes but read after it: the mass is fixed in RichteEin, so
    // kinder keeps the factor 0.1.
    kinder.RichteEin(mbl, 100.0, 1.0);
    const LevelSpielEdition levelSpiel;
    SetzeEdition(&levelSpiel);
    CQAreaMblAbteilungen bahn;
    bahn.RichteEin(mbl, 100.0, 1.0);
    ASSERT_GT(Elemente(), 0.0);
    EXPECT_NEAR(kinder.GibMasse() - 0.1 * 100.0 * Elemente(), hulle, 1e-9 * hulle);
    EXPECT_NEAR(bahn.GibMasse() - 1.0 * 100.0 * Elemente(), hulle, 1e-9 * hulle);
    // The hull part cancels out, leaving 1.0 - 0.1 = 0.9 of the element term.
    EXPECT_NEAR(bahn.GibMasse() - kinder.GibMasse(), 0.9 * 100.0 * Elemente(), 1e-9 * bahn.GibMasse());
    EXPECT_EQ(bahn.GibBesatzung(), kinder.GibBesatzung());
}

// The level's gamma factor makes neither the hull nor the compartments
// heavier, in either edition.
TEST_F(Abteilungen, GammaFaktorAendertDieMasseNicht) {
    const double hulle = mbl->GibHulle()->GibDichte();
    area->HolElemente()->SetzGammaFaktor(2.0);
    for (const bool voll : {false, true}) {
        // Declared inside the loop, so the edition must be taken back at the end of the pass,
        // before this object dies.
        const LevelSpielEdition levelSpiel;
        if (voll) SetzeEdition(&levelSpiel);
        const double f = voll ? 1.0 : 0.1;
        CQAreaMblAbteilungen a;
        a.RichteEin(mbl, 100.0, 1.0);
        EXPECT_DOUBLE_EQ(a.GibMasse(), 100.0 * (f * Elemente() + 0.35 * hulle)) << f;
        SetzeEdition(nullptr);
    }
}

TEST_F(Abteilungen, OhneFahrzeugNurZurueckgesetzt) {
    CQAreaMblAbteilungen a;
    a.RichteEin(mbl, 100.0, 1.0);
    a.SetzeZustand(0.4);
    a.RichteEin(nullptr, 100.0, 1.0);
    EXPECT_EQ(a.GibAreaMbl(), nullptr);
    EXPECT_EQ(a.GibSchaden(), nullptr);
    EXPECT_EQ(a.GibVolumen(), 0.0);
    EXPECT_EQ(a.GibMasse(), 0.0);
    EXPECT_EQ(a.GibDichte(), 0.0);
    EXPECT_EQ(a.GibBesatzung(), 0.0);
    EXPECT_EQ(a.GibZustand(), 1.0);
}

TEST_F(Abteilungen, RecordNachEinrichten) {
    CQAreaMblAbteilungen a;
    a.RichteEin(mbl, 100.0, 1.0);
    a.SetzeZustand(0.5);
    // The leading 1 announces a damage object, stored as class name plus its own record.
    // SetzeZustand(0.5) shows up in the state field and leaves the crew at 8.
    Bytes erwartet = Folge({Ganz(1), Text("CQZustand"), RecordVon(*a.GibSchaden()), Ganz(0), Real(100.0),
                            Real(a.GibDichte()), Real(a.GibMasse()), Real(0.5), Real(8.0)});
    const double anteile[] = {0.30, 0.15, 0.07, 0.09, 0.08, 0.07, 0.04, 0.07, 0.13};
    for (int32_t i = 0; i < CQAreaMblAbteilungen::kAnzahl; ++i)
        Haenge(erwartet, Folge({Text(kNamen[i]), Real(anteile[i] * 8.0), Real(0.0), Real(1.0)}));
    EXPECT_EQ(RecordVon(a), erwartet);
}

// A loaded object keeps what the record says; the crew is not split again.
TEST(AbteilungenRecord, LadenBehaeltDieGespeichertenWerte) {
    // Laden creates the damage object from the class name in the record, so the classes must be
    // registered first.
    RegistriereAlleKlassen();
    Bytes b = Folge({Ganz(1), Text("CQZustand"), RecordVon(CQZustand()), Ganz(0), Real(50.0), Real(3.5),
                     Real(175.0), Real(0.75), Real(9.0)});
    // The compartment crews add up to 40.5 against a stored total of 9, so a recalculation on load
    // could not go unseen.
    for (int32_t i = 0; i < CQAreaMblAbteilungen::kAnzahl; ++i)
        Haenge(b, Folge({Text(std::string("A") + std::to_string(i)), Real(i + 0.5), Real(2.0), Real(3.0)}));
    CQAreaMblAbteilungen a;
    CQSpeicherIStream is(b);
    a.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_NE(a.GibSchaden(), nullptr);
    EXPECT_EQ(a.GibVolumen(), 50.0);
    EXPECT_EQ(a.GibDichte(), 3.5);
    EXPECT_EQ(a.GibMasse(), 175.0);
    EXPECT_EQ(a.GibZustand(), 0.75);
    EXPECT_EQ(a.GibBesatzung(), 9.0);
    EXPECT_EQ(std::string(a.GibAbteilung(3).sName.GibText()), "A3");
    EXPECT_EQ(a.GibAbteilung(3).dBesatzung, 3.5);
    EXPECT_EQ(a.GibAbteilung(8).dWert1, 2.0);
    EXPECT_EQ(a.GibAbteilung(8).dWert2, 3.0);
    EXPECT_EQ(RecordVon(a), b);
}

using AbteilungenRecordDeathTest = ::testing::Test;

TEST_F(AbteilungenRecordDeathTest, UnbekannteSchadensKlasseBeendetMit1002) {
    RegistriereAlleKlassen();
    const Bytes b = Folge({Ganz(1), Text("CQGibtsNicht"), Ganz(0)});
    // On POSIX an exit status keeps the low eight bits, so 1002 arrives as 1002 - 3 x 256 = 234.
    EXPECT_EXIT(
        {
            CQAreaMblAbteilungen a;
            CQSpeicherIStream is(b);
            a.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}
