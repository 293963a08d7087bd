/*
 * Checks how a craft's silo books goods: units, mass and volume are running totals in the silo,
 * while the stock of a single good sits in its element table. The fixture builds world, craft,
 * silo and table in that order; the tests then store and take goods and compare the totals, the
 * table and the newest log line. Later tests run a silo without a table, and the last ones pin the
 * saved record byte by byte and load it again, once from damaged bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "craft/CQSilo.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQInfo.h"

namespace {

const char* const kVoll = "SI an K: Kein Lagerplatz mehr frei!";
constexpr int32_t kH = CQElemente::WasserStoff;
constexpr int32_t kHe = CQElemente::Helium;
constexpr int32_t kRakete = CQElemente::Rakete;

// A craft of a windowless world carrying a silo with its own table.
class Silo : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2000.0, 1500.0));
        // The full silo's message goes to the log, which a world without
        // window lacks.
        welt->pInfo = new CQInfo(welt.get());
        mbl = std::make_unique<CQAreaMbl>();
        mbl->SetzArea(area.get());
        silo = std::make_unique<CQSilo>();
        silo->SetzeAreaMbl(mbl.get());
        silo->SetzeElemente(new CQElemente(area.get()));
    }
    void TearDown() override {
        // The silo holds a raw pointer to the craft and the craft was given one to the area, so
        // both go in reverse order of that binding, before the base class tears down its world.
        silo.reset();
        mbl.reset();
        FeldWeltTest::TearDown();
    }
    // Tests compare this count before and after a call, so lines logged earlier do not disturb
    // them.
    int32_t Zeilen() const { return welt->HolInfo()->GibAnzahl(); }
    CQString NeuesteZeile() const {
        // Row 0 is read as the newest line; a null row becomes an empty string, which simply fails
        // a comparison with the message.
        const CQString* z = welt->HolInfo()->GibZeile(0);
        return z ? *z : CQString();
    }
    // Units of one good as the table holds them, whereas Bestand answers in mass. The entry is
    // dereferenced unchecked, so the index must have one.
    double Stock(int32_t index) const { return silo->GibElemente()->Element(index)->dBestand; }

    std::unique_ptr<CQAreaMbl> mbl;
    std::unique_ptr<CQSilo> silo;
};

}  // namespace

TEST_F(Silo, NeuLeerMitStandardKapazitaeten) {
    const CQSilo s;
    EXPECT_EQ(s.GibKlassenName(), "CQSilo");
    EXPECT_EQ(s.GibElemente(), nullptr);
    EXPECT_EQ(s.GibEinheitenKapazitaet(), 50000.0);
    EXPECT_EQ(s.GibMassenKapazitaet(), 500000.0);
    EXPECT_EQ(s.GibVolumenKapazitaet(), 5000000.0);
    EXPECT_EQ(s.GibEinheiten(), 0.0);
    EXPECT_EQ(s.GibMasse(), 0.0);
    EXPECT_EQ(s.GibZustand(), 1.0);
    EXPECT_EQ(s.GibEigenMasse(), 0.0);
}

// ------------------------------------------------------------ store

TEST_F(Silo, TausendWasserStoffWiegenSiebzig) {
    // Einlagern returns the amount that was not stored, so 0 means success. 1000 units at 0.07
    // each weigh 70, which GibMasse and Bestand both report.
    EXPECT_EQ(silo->Einlagern(kH, 1000.0), 0.0);
    EXPECT_DOUBLE_EQ(silo->GibMasse(), 70.0);
    EXPECT_EQ(silo->GibEinheiten(), 1000.0);
    EXPECT_DOUBLE_EQ(silo->Bestand(kH), 70.0);
    EXPECT_EQ(Stock(kH), 1000.0);
}

// The mass limit is strict: reaching it exactly fails as well.
struct UeberlaufFall {
    const char* name;
    double menge;
    bool passt;
};
class SiloUeberlauf : public Silo, public ::testing::WithParamInterface<UeberlaufFall> {};

TEST_P(SiloUeberlauf, RaketenGegenMassenGrenze) {
    const UeberlaufFall& f = GetParam();
    const int32_t vorher = Zeilen();
    // Storing is all or nothing: a refused amount comes back whole, and neither the unit total nor
    // the table moves.
    EXPECT_EQ(silo->Einlagern(kRakete, f.menge), f.passt ? 0.0 : f.menge);
    EXPECT_EQ(silo->GibEinheiten(), f.passt ? f.menge : 0.0);
    EXPECT_EQ(Stock(kRakete), f.passt ? f.menge : 0.0);
    EXPECT_EQ(Zeilen(), vorher + (f.passt ? 0 : 1));
    if (!f.passt) {
        EXPECT_EQ(NeuesteZeile(), CQString(kVoll));
    }
}

// 400000 rockets at 1500 would weigh 600 million, while 333 weigh 499500 and stay just below the
// limit of 500000.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, SiloUeberlauf,
    ::testing::Values(UeberlaufFall{"Vierhunderttausend", 400000.0, false},
                      // 1500 units of mass each: exactly 500000.
                      UeberlaufFall{"GenauVoll", 500000.0 / 1500.0, false},
                      UeberlaufFall{"KnappDarunter", 333.0, true}),
    [](const auto& info) { return FallName(info.param.name); });

TEST_F(Silo, VolleGrenzeZaehltDenBisherigenInhalt) {
    // 300 rockets weigh 450000. Another 100/3 would add 50000 and land exactly on the limit, so
    // they are refused; 33 add 49500 and fit.
    ASSERT_EQ(silo->Einlagern(kRakete, 300.0), 0.0);
    EXPECT_EQ(silo->Einlagern(kRakete, 100.0 / 3.0), 100.0 / 3.0);
    EXPECT_EQ(silo->GibEinheiten(), 300.0);
    EXPECT_EQ(silo->Einlagern(kRakete, 33.0), 0.0);
}

// Rockets and probes without a place on board come as goods 150 and 170,
// which have no entry: units count, nothing else changes.
struct OhneEintragFall {
    int32_t index;
};
class SiloOhneEintrag : public Silo, public ::testing::WithParamInterface<OhneEintragFall> {};

TEST_P(SiloOhneEintrag, ZaehltNurEinheiten) {
    const int32_t index = GetParam().index;
    // The table's whole record serves as a snapshot, so a change to an entry nobody thought of
    // checking would show as well.
    const Bytes tabelleVorher = RecordVon(*silo->GibElemente());
    EXPECT_EQ(silo->Einlagern(index, 5.0), 0.0);
    EXPECT_EQ(silo->GibEinheiten(), 5.0);
    EXPECT_EQ(silo->GibMasse(), 0.0);
    EXPECT_EQ(silo->GibVolumen(), 0.0);
    EXPECT_EQ(silo->Bestand(index), 0.0);
    EXPECT_EQ(silo->MaterialName(index), CQString());
    EXPECT_EQ(RecordVon(*silo->GibElemente()), tabelleVorher);
    // Taking reports the full 2 units although there is no stock to check them against; just the
    // silo's unit total falls, from 5 to 3.
    EXPECT_EQ(silo->Auslagern(index, 2.0), 2.0);
    EXPECT_EQ(silo->GibEinheiten(), 3.0);
    EXPECT_EQ(RecordVon(*silo->GibElemente()), tabelleVorher);
}

// 110 lies just past 109, the last good with an entry among the names tested below.
INSTANTIATE_TEST_SUITE_P(Waren, SiloOhneEintrag,
                         ::testing::Values(OhneEintragFall{110}, OhneEintragFall{150},
                                           OhneEintragFall{170}),
                         [](const auto& info) { return FallName("Index", info.param.index); });

// ------------------------------------------------------------ take

// Mass falls by what was taken, not by what was asked for.
TEST_F(Silo, AuslagernSenktUmDasGenommene) {
    // Hydrogen weighs 7 and helium 1.5. Asking for 50 helium passes because the silo holds 110
    // units in total, but it is cut to the 10 in stock, so the mass falls by 1.5.
    ASSERT_EQ(silo->Einlagern(kH, 100.0), 0.0);
    ASSERT_EQ(silo->Einlagern(kHe, 10.0), 0.0);
    EXPECT_DOUBLE_EQ(silo->GibMasse(), 8.5);
    EXPECT_EQ(silo->Auslagern(kHe, 50.0), 10.0);
    EXPECT_EQ(Stock(kHe), 0.0);
    EXPECT_EQ(silo->GibEinheiten(), 100.0);
    EXPECT_DOUBLE_EQ(silo->GibMasse(), 7.0);
    EXPECT_DOUBLE_EQ(silo->Bestand(kH), silo->GibMasse());
}

TEST_F(Silo, MehrAlsDerGanzeInhaltNimmtNichts) {
    ASSERT_EQ(silo->Einlagern(kH, 100.0), 0.0);
    // The request is compared with the total of 100 units first: 100.5 yields 0 instead of being
    // cut to 100. Asking for exactly the total is allowed.
    EXPECT_EQ(silo->Auslagern(kH, 100.5), 0.0);
    EXPECT_EQ(silo->GibEinheiten(), 100.0);
    EXPECT_EQ(silo->Auslagern(kH, 100.0), 100.0);
    EXPECT_EQ(silo->GibEinheiten(), 0.0);
    EXPECT_EQ(silo->GibMasse(), 0.0);
}

TEST_F(Silo, AuslagernMasse) {
    ASSERT_EQ(silo->Einlagern(kRakete, 10.0), 0.0);
    // The mass is turned into units and the taken mass is returned: 3000 / 1500 = 2 rockets leave,
    // so 8 rockets with a mass of 12000 remain.
    EXPECT_DOUBLE_EQ(silo->AuslagernMasse(kRakete, 3000.0), 3000.0);
    EXPECT_DOUBLE_EQ(Stock(kRakete), 8.0);
    EXPECT_DOUBLE_EQ(silo->GibMasse(), 12000.0);
    EXPECT_EQ(silo->AuslagernMasse(CQElemente::Nix, 5.0), 0.0);
}

// ------------------------------------------------------------ names, gamma, no table

struct NamenFall {
    int32_t index;
    const char* name;
};
class SiloNamen : public Silo, public ::testing::WithParamInterface<NamenFall> {};

TEST_P(SiloNamen, MaterialName) {
    EXPECT_EQ(silo->MaterialName(GetParam().index), CQString(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Eintraege, SiloNamen,
                         ::testing::Values(NamenFall{0, "Nix"}, NamenFall{1, "WasserStoff"},
                                           NamenFall{102, "KKUG1Z"}, NamenFall{108, "RAK0"},
                                           NamenFall{109, "SND0"}, NamenFall{150, ""}),
                         [](const auto& info) { return FallName("Index", info.param.index); });

// The level's gamma factor changes the area's table only.
TEST_F(Silo, GammaDerAreaLaesstWasserStoffLeicht) {
    area->HolElemente()->SetzGammaFaktor(2.0);
    // The new table is made after the factor is set, the order in which an inherited factor would
    // show.
    silo->SetzeElemente(new CQElemente(area.get()));
    ASSERT_EQ(silo->Einlagern(kH, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(silo->GibMasse(), 0.07);
}

TEST_F(Silo, OhneTabelleNullUndKeineMeldung) {
    CQSilo s;
    s.SetzeAreaMbl(mbl.get());
    const int32_t vorher = Zeilen();
    // The amount is far beyond the capacities, yet the answer is 0 and nothing is logged. Without
    // a table, 0 therefore does not mean that the goods were stored, as the unit total shows.
    EXPECT_EQ(s.Einlagern(kH, 1e9), 0.0);
    EXPECT_EQ(s.Auslagern(kH, 1.0), 0.0);
    EXPECT_EQ(s.AuslagernMasse(kH, 1.0), 0.0);
    EXPECT_EQ(s.Bestand(kH), 0.0);
    EXPECT_EQ(s.MaterialName(kH), CQString());
    EXPECT_EQ(s.GibEinheiten(), 0.0);
    EXPECT_EQ(Zeilen(), vorher);
}

// ------------------------------------------------------------ record

TEST_F(Silo, LeererRecordByteGenau) {
    const CQSilo s;
    // The leading 0 marks the absent table. Then follow the capacities for units, mass and volume,
    // their three current totals, the state and the own mass.
    EXPECT_EQ(RecordVon(s), Folge({Ganz(0), Real(50000.0), Real(500000.0), Real(5000000.0), Real(0.0),
                                   Real(0.0), Real(0.0), Real(1.0), Real(0.0)}));
}

TEST_F(Silo, RecordMitTabelleByteGenau) {
    silo->SetzeEigenMasse(12.5);
    silo->SetzeZustand(0.75);
    ASSERT_EQ(silo->Einlagern(kH, 1000.0), 0.0);
    // With a table the flag is 1, followed by class name and table record. The mass is written as
    // 1000.0 * 0.07, not 70, because the comparison is by bytes and needs the same rounding.
    EXPECT_EQ(RecordVon(*silo),
              Folge({Ganz(1), Text("CQElemente"), RecordVon(*silo->GibElemente()), Real(50000.0),
                     Real(500000.0), Real(5000000.0), Real(1000.0), Real(1000.0 * 0.07), Real(0.0),
                     Real(0.75), Real(12.5)}));
}

// A loaded silo builds its table through the class factory and keeps its
// goods; the craft binds it again.
TEST_F(Silo, LadenUndWiederSpeichernGleich) {
    silo->SetzeEigenMasse(3.0);
    ASSERT_EQ(silo->Einlagern(kH, 100.0), 0.0);
    ASSERT_EQ(silo->Einlagern(kRakete, 4.0), 0.0);
    const Bytes record = RecordVon(*silo);

    CQSilo geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    ASSERT_NE(geladen.GibElemente(), nullptr);
    // The craft pointer is not part of the record. Stock can still be read without it: 4 rockets
    // give 6000.
    EXPECT_EQ(geladen.GibAreaMbl(), nullptr);
    EXPECT_DOUBLE_EQ(geladen.Bestand(kRakete), 6000.0);
    EXPECT_EQ(RecordVon(geladen), record);
}

// A damaged entry count in a save ends the table at the end of the bytes.
TEST_F(Silo, BeschaedigteAnzahlEndetAmStromEnde) {
    // The record promises two billion entries and then ends. Loading has to stop at the failed
    // stream, leaving an empty table, rather than trust the count.
    Bytes record = Folge({Ganz(1), Text("CQElemente"), Ganz(2000000000)});
    CQSilo geladen;
    CQSpeicherIStream is(record);
    geladen.Laden(is);
    EXPECT_TRUE(is.Fail());
    ASSERT_NE(geladen.GibElemente(), nullptr);
    EXPECT_EQ(geladen.GibElemente()->GibAnzahl(), 0);
}
