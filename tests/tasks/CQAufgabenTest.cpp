/*
 * Checks the task list at byte level and in motion: what a save writes, what a load rebuilds, and
 * how stepping turns tasks off and on again. Tests fill a list through its Neu... calls or from a
 * hand-built record, then either compare bytes and fields or call Schritt and read the Aktiv flags
 * as a string of digits. Loading builds tasks from stored class names, so the fixture registers
 * the classes before each of its tests, and stepping needs an owner whose task switch is on. The
 * two parameterised suites neither load nor step and so do without that fixture.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "base/CQKlassenFabrik.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

// Base record of a task: display word, Nr, Art, Schritte, Aktiv, Erfolg.
Bytes Basis(const std::string& wort, int32_t nr, int32_t art, int32_t schritte, uint8_t aktiv) {
    // The last byte, Erfolg, is fixed at 1, so a task with Erfolg cleared can't be described with
    // this helper.
    return Folge({Text(wort), Ganz(nr), Ganz(art), Ganz(schritte), {aktiv, 1}});
}

// A craft whose task switch is on.
class Aufgaben : public ::testing::Test {
protected:
    void SetUp() override {
        RegistriereAlleKlassen();
        koerper.SetzAktiv(true);
    }
    // The Aktiv of every task, front to back.
    static std::string Zustand(const CQAufgaben& l) {
        // Position in the string is the index in the list: "01" means the first task is done and
        // the second still pending.
        std::string s;
        for (int32_t i = 0; i < l.GibAnzahl(); ++i) s += l.GibAufgabe(i)->Aktiv ? '1' : '0';
        return s;
    }
    // GoogleTest builds a new fixture for each test, so a switch changed on this body doesn't
    // carry over. Lists local to a test are destroyed before it, which keeps their owner pointer
    // valid.
    CQMobile koerper;
};

using AufgabenDeathTest = Aufgaben;

}  // namespace

TEST_F(Aufgaben, ListenRecordMitEinerAufgabe) {
    CQAufgaben l(&koerper);
    l.NeuVonVorne();
    // Four empty texts come first, each just a zero length. Each entry then has a leading 1, its
    // class name and the task's own record.
    Bytes erwartet = Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(1), Ganz(0), {1}, Ganz(1), Ganz(1),
                            Text("CQAfgb_VonVorne"), Basis("VonVorne", 1, 1, 0, 1)});
    EXPECT_EQ(RecordVon(l), erwartet);
}

TEST_F(Aufgaben, AufgabenRecordsInIhrerOrdnung) {
    CQAfgb_SolangeBis_B b(nullptr, nullptr, 1022, "=", 1.0, "TRUE", 0.0, "X");
    b.Nr = 1;
    b.Marke = "1.SolangeBis";
    // Marke after the two operators; texts are not stored.
    EXPECT_EQ(RecordVon(b), Folge({Basis("SolangeBis", 1, 8, 0, 1), Ganz(1022), Bytes(8, 0),
                                   {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, Bytes(8, 0), Text("="), Text("TRUE"),
                                   Text("1.SolangeBis"), Text("X")}));

    // The values 5, 7 and 6 all differ, so swapping any two of these fields in the record makes
    // the comparison fail.
    CQAfgb_WartenAufFeind w;
    w.FeindId = 5;
    w.ZeitGrenze = 7;
    w.ZeitRest = 6;
    // ZeitRest before ZeitGrenze.
    EXPECT_EQ(RecordVon(w), Folge({Basis("WartenAufFeind", 0, 28, 0, 1), Text(""), Text(""), Ganz(5), Ganz(1),
                                   Ganz(1), Ganz(6), Ganz(7)}));

    CQAfgb_JagerAngriffMitKanonenAuf j(0, 0, 2, 2);
    EXPECT_EQ(RecordVon(j), Folge({Basis("JagerAngriffMitKanonenAuf", 0, 31, 0, 1), Ganz(0), Ganz(0), Ganz(2),
                                   Ganz(2), Ganz(0), {0, 0, 0, 0, 0, 0, 0xF0, 0xBF}, Text("")}));
}

TEST_F(Aufgaben, KampfListeUeberstehtSpeichernUndLaden) {
    // The emergency list's make-up, built by its add operations.
    auto* n = new CQAufgaben(&koerper);
    n->NeuSolangeBisAnfang(1022, "=", 1.0, "TRUE", 0.0, CQString());
    n->NeuWartenAufFeind(CQString(), 0, 1);
    // An empty mark makes the block end take the mark of the latest opening, here "1.SolangeBis",
    // which is formed from the opening's number.
    n->NeuSolangeBisEnde(CQString());
    n->NeuJagerAngriffMitKanonenAuf(0, 2, CQString());
    n->NeuVonVorne();
    // 28 is the Art of the enemy wait. The entry is set before saving so that the checks after the
    // load can show it was left out of the record.
    n->SetzeStatus(28, 1, 300);
    Bytes record = RecordVon(*n);
    delete n;

    CQAufgaben l;
    CQSpeicherIStream is(record);
    l.Laden(is);
    // The record has no field for the owner, so it must be set again after a load; without one
    // Schritt runs nothing.
    l.SetzeBesitzer(&koerper);
    // The load must consume exactly what the save wrote, or whatever follows in the same stream
    // would be read from the wrong place.
    EXPECT_EQ(is.GibPosition(), record.size());
    const char* klassen[] = {"CQAfgb_SolangeBis_B", "CQAfgb_WartenAufFeind", "CQAfgb_SolangeBis_E",
                             "CQAfgb_JagerAngriffMitKanonenAuf", "CQAfgb_VonVorne"};
    ASSERT_EQ(l.GibAnzahl(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(l.GibAufgabe(i)->GibKlassenName(), klassen[i]);
        EXPECT_EQ(l.GibAufgabe(i)->Nr, static_cast<uint32_t>(i + 1));
    }
    auto* b = dynamic_cast<CQAfgb_SolangeBis_B*>(l.GibAufgabe(0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Bedingung, 1022);
    EXPECT_EQ(b->Vergleich1, CQString("="));
    EXPECT_EQ(b->Wert1, 1.0);
    EXPECT_EQ(b->Vergleich2, CQString("TRUE"));
    EXPECT_EQ(b->Marke, CQString("1.SolangeBis"));
    EXPECT_EQ(dynamic_cast<CQAfgb_SolangeBis_E*>(l.GibAufgabe(2))->Marke, CQString("1.SolangeBis"));
    auto* w = dynamic_cast<CQAfgb_WartenAufFeind*>(l.GibAufgabe(1));
    EXPECT_EQ(w->ErkennSchritte, 0);
    EXPECT_EQ(w->ZeitGrenze, 1);
    auto* j = dynamic_cast<CQAfgb_JagerAngriffMitKanonenAuf*>(l.GibAufgabe(3));
    EXPECT_EQ(j->ZielId, 0);
    EXPECT_EQ(j->WaffenNr, 0);
    EXPECT_EQ(j->Schuesse, 2);
    EXPECT_EQ(j->RestSchuesse, 2);
    EXPECT_EQ(l.GibLetzteMarke(), CQString("1.SolangeBis"));
    // The status table is not stored.
    EXPECT_EQ(l.GibStatus(28).Erreicht, 0);
    EXPECT_EQ(l.GibStatus(28).Beendet, 1);

    // Numbering goes on after a load.
    l.NeuVonVorne();
    EXPECT_EQ(l.GibAufgabe(5)->Nr, 6u);
}

TEST_F(Aufgaben, EintragOhneMarke1TraegtNichtsBei) {
    // Two entries are announced, but the first has a leading 0 and so neither class name nor task
    // record follows it. The list ends up with one task, which keeps its stored Nr 2 although it
    // sits at index 0.
    Bytes b = Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(2), Ganz(0), {1}, Ganz(2), Ganz(0), Ganz(1),
                     Text("CQAfgb_VonVorne"), Basis("VonVorne", 2, 1, 0, 1)});
    CQAufgaben l;
    CQSpeicherIStream is(b);
    l.Laden(is);
    ASSERT_EQ(l.GibAnzahl(), 1);
    EXPECT_EQ(l.GibAufgabe(0)->Nr, 2u);
}

// GoogleTest runs suites whose name ends in DeathTest before the others. The load runs in a child
// process, and only the low byte of the exit code is compared: 1002 & 0xFF is 234.
TEST_F(AufgabenDeathTest, UnbekannteAufgabenKlasseBeendetMit1002) {
    Bytes b = Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(1), Ganz(0), {1}, Ganz(1), Ganz(1),
                     Text("CQAfgb_GibtsNicht"), Basis("X", 1, 1, 0, 1)});
    EXPECT_EXIT(
        {
            CQAufgaben l;
            CQSpeicherIStream is(b);
            l.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}

// The closing task does the testing. While the condition fails it sets the whole block pending
// again, itself included, so the states go "11", "01", "11"; once status 28 is reported, both
// tasks stay done and the next step finds nothing to run.
TEST_F(Aufgaben, SolangeBlockLaeuftBisDerFeindGemeldetIst) {
    CQAufgaben l(&koerper);
    EXPECT_EQ(l.NeuSolangeBisAnfang(1022, "=", 1.0, "TRUE", 0.0, ""), CQString("1.SolangeBis"));
    l.NeuSolangeBisEnde("");
    EXPECT_EQ(Zustand(l), "11");

    l.Schritt();  // the block opening only ends
    EXPECT_EQ(Zustand(l), "01");
    EXPECT_EQ(l.GibAktuelleNr(), 1);
    l.Schritt();  // no enemy reported: the block is pending again
    EXPECT_EQ(Zustand(l), "11");
    EXPECT_EQ(l.GibAktuell(), l.GibAufgabe(1));

    l.Schritt();
    l.SetzeStatus(28, 1, 300);
    l.Schritt();  // the enemy wait reported: the block is done
    EXPECT_EQ(Zustand(l), "00");
    l.Schritt();
    EXPECT_EQ(l.GibAktuell(), nullptr);
    // Variant A never counts its steps.
    EXPECT_EQ(l.GibAufgabe(0)->Schritte, 0);
    EXPECT_EQ(l.GibAufgabe(1)->Schritte, 0);
}

TEST_F(Aufgaben, VonVorneStartetDieListeNeu) {
    CQAufgaben l(&koerper);
    l.NeuSolangeBisAnfang(1, "TRUE", 0.0, "TRUE", 0.0, "");
    l.NeuVonVorne();
    l.Schritt();
    EXPECT_EQ(Zustand(l), "01");
    // VonVorne also reactivates itself, yet the current number stays 2 until the next step picks a
    // task.
    l.Schritt();
    EXPECT_EQ(Zustand(l), "11");
    EXPECT_EQ(l.GibAktuelleNr(), 2);
}

TEST_F(Aufgaben, OhneAufgabenSchalterLaeuftNichts) {
    // This overrides the switch turned on in SetUp; the task stays pending and no current task is
    // chosen.
    koerper.SetzeAnzeigen(false);
    CQAufgaben l(&koerper);
    l.NeuSolangeBisAnfang(1, "TRUE", 0.0, "TRUE", 0.0, "");
    l.Schritt();
    EXPECT_EQ(Zustand(l), "1");
    EXPECT_EQ(l.GibAktuell(), nullptr);

    CQAufgaben ohneBesitzer;
    ohneBesitzer.NeuVonVorne();
    ohneBesitzer.Schritt();
    EXPECT_EQ(ohneBesitzer.GibAktuell(), nullptr);
}

TEST_F(Aufgaben, SolangeEndeBrauchtEineMarke) {
    CQAufgaben l(&koerper);
    // No block has been opened, so there is no earlier mark to fall back on and nothing is added.
    // Refused calls use up no number: the first accepted task gets Nr 1 even though its mark
    // begins with 7.
    l.NeuSolangeBisEnde("");
    l.NeuSolangeBisEnde("x");  // shorter than 2 characters
    EXPECT_EQ(l.GibAnzahl(), 0);
    l.NeuSolangeBisEnde("7.SolangeBis");
    ASSERT_EQ(l.GibAnzahl(), 1);
    EXPECT_EQ(l.GibLetzteMarke(), CQString("7.SolangeBis"));
    EXPECT_EQ(l.GibAufgabe(0)->Nr, 1u);
}

TEST_F(Aufgaben, SchrittzahlSpringtVonIntMaxAufNull) {
    CQAfgb_SolangeBis_E e;
    // The count must go to 0 here because adding one to INT_MAX overflows a signed int, which is
    // undefined behaviour.
    e.Schritte = INT_MAX;
    e.SchrittFertig();
    EXPECT_EQ(e.Schritte, 0);
    EXPECT_EQ(e.Aktiv, 0);
    e.Neustart();
    EXPECT_EQ(e.Aktiv, 1);
}

namespace {

// The left side of the comparison is fixed at 1.0 in the test; wert is the right side and text the
// expected content afterwards.
struct VergleichFall {
    const char* op;
    double wert;
    bool erwartet;
    const char* text;
};

class Vergleich : public ::testing::TestWithParam<VergleichFall> {};

}  // namespace

TEST_P(Vergleich, BedingungsText) {
    // The old content separates two outcomes: "TRUE" empties the text, while an unknown operator
    // leaves "alt" standing.
    CQString text("alt");
    EXPECT_EQ(CQAfgb_TestAuf::BedingungsText(GetParam().op, 1.0, GetParam().wert, text), GetParam().erwartet);
    EXPECT_EQ(text, CQString(GetParam().text));
}

// The text doesn't always repeat the operator: "!=" is written as "<>" and "=" as "==". As an
// input, "==" is not known, so 1.0 against 7.0 still holds.
INSTANTIATE_TEST_SUITE_P(
    Operatoren, Vergleich,
    ::testing::Values(VergleichFall{"TRUE", 5.0, true, ""}, VergleichFall{"<", 2.0, true, "(1.0<2.0)"},
                      VergleichFall{">", 2.0, false, "(1.0>2.0)"}, VergleichFall{"<>", 1.0, false, "(1.0<>1.0)"},
                      VergleichFall{"!=", 2.0, true, "(1.0<>2.0)"}, VergleichFall{"<=", 1.0, true, "(1.0<=1.0)"},
                      VergleichFall{">=", 1.5, false, "(1.0>=1.5)"}, VergleichFall{"=", 1.0, true, "(1.0==1.0)"},
                      // Unknown or empty operators hold and keep the text.
                      VergleichFall{"==", 7.0, true, "alt"}, VergleichFall{"", 7.0, true, "alt"}),
    [](const auto& i) { return FallName(i.param.op, i.param.wert); });

// A single text is returned bare; only when both are set are they joined with && and wrapped in an
// outer pair of brackets.
TEST_F(Aufgaben, GesamtTextVerbindetBeideVergleiche) {
    CQAfgb_TestAuf t;
    EXPECT_EQ(t.GesamtText(), CQString(""));
    t.PruefText2 = "(b)";
    EXPECT_EQ(t.GesamtText(), CQString("(b)"));
    t.PruefText1 = "(a)";
    EXPECT_EQ(t.GesamtText(), CQString("((a)&&(b))"));
}

namespace {

// Which lists wait for something to come inside their owner: the letter
// circles of a sum that are done from the start have none.
struct EintrittFall {
    // Becomes part of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*fuelle)(CQAufgaben&);
    bool wartet;
};

class Eintritt : public ::testing::TestWithParam<EintrittFall> {};

}  // namespace

TEST_P(Eintritt, WartetAufEintritt) {
    // No owner is set, so the answer has to come from the tasks in the list alone.
    CQAufgaben l;
    GetParam().fuelle(l);
    EXPECT_EQ(l.WartetAufEintritt(), GetParam().wartet);
    // Done tasks count as well: the list of a circle already reached.
    for (int32_t i = 0; i < l.GibAnzahl(); ++i) l.GibAufgabe(i)->Aktiv = 0;
    EXPECT_EQ(l.WartetAufEintritt(), GetParam().wartet);
}

// Waiting for something to leave does not count as waiting for entry, nor does an orbit task. The
// asteroid case holds only an inside wait and a finished circle, and since finished circles alone
// give false, the wait itself must give the true.
INSTANTIATE_TEST_SUITE_P(
    Listen, Eintritt,
    ::testing::Values(
        EintrittFall{"Leer", [](CQAufgaben&) {}, false},
        EintrittFall{"NurFertig", [](CQAufgaben& l) { l.NeuZielKreisFertig(CQString("__+.2__")); }, false},
        EintrittFall{"FertigUndUmkreisung",
                     [](CQAufgaben& l) {
                         l.NeuZielKreisFertig(CQString("__+__"));
                         l.NeuUmkreisung(CQString("BonusA(2500)"), CQString("X"), 700.0, 0.0, 0.9);
                     },
                     false},
        EintrittFall{"WartetAufDasMobil",
                     [](CQAufgaben& l) {
                         l.NeuWartenAufInnerhalb(CQString("AreaMobil"), 0, 0, 0, 0, 1);
                         l.NeuZielKreis(CQString("__A__"), 0);
                         l.NeuZielKreisFertig(CQString("__A__"));
                     },
                     true},
        EintrittFall{"WartetAufAsteroiden",
                     [](CQAufgaben& l) {
                         l.NeuWartenAufObjekteInnerhalb(CQString("ASTEROIDEN"), 0, 1);
                         l.NeuZielKreisFertig(CQString("__?3.3__"));
                     },
                     true},
        EintrittFall{"WartetNurAufAustritt",
                     [](CQAufgaben& l) { l.NeuWartenAufAusserhalb(CQString("AreaMobil"), 0, 1); }, false}),
    [](const auto& i) { return std::string(i.param.name); });
