/*
 * Checks how a CQAufgaben list works through its tasks frame by frame, covering waits, jumps,
 * repeat and until blocks, numbering, and writing to and reading from byte records. A test fills a
 * list with the Neu... calls, advances it with Schritt and then reads back which task was current,
 * or the counters, labels and status left behind. The fixture registers the classes and supplies
 * the craft that the running lists belong to. Timing is compared as a text log with one entry per
 * frame, and records are compared with bytes put together by hand or loaded into a second list.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "base/CQKlassenFabrik.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

// Base record of a task: display word, Nr, Art, Schritte, Aktiv, Erfolg.
Bytes Basis(const std::string& wort, int32_t nr, int32_t art, int32_t schritte, uint8_t aktiv) {
    // The last byte, Erfolg, is fixed at 1, so this fits tasks whose success flag is set. Fields
    // of the derived task follow after these bytes.
    return Folge({Text(wort), Ganz(nr), Ganz(art), Ganz(schritte), {aktiv, 1}});
}

// The Nr of the task run in each frame, "-" where none ran.
std::string Lauf(CQAufgaben& l, int32_t frames) {
    std::string log;
    for (int32_t i = 0; i < frames; ++i) {
        // The step comes first and the query second, so the log names the task that had this frame
        // even if it ended in it. A wait of 3 therefore shows up as "1 1 1".
        l.Schritt();
        if (!log.empty()) log += ' ';
        log += l.GibAktuell() ? std::to_string(l.GibAktuell()->Nr) : "-";
    }
    return log;
}

// How often the task with the Nr ran in so many frames.
int32_t Laeufe(CQAufgaben& l, uint32_t nr, int32_t frames) {
    int32_t n = 0;
    for (int32_t i = 0; i < frames; ++i) {
        l.Schritt();
        // Counts frames, not completed runs: a task that stays current for three frames adds 3.
        // For marks, which end in one frame, both numbers are the same.
        if (l.GibAktuell() && l.GibAktuell()->Nr == nr) ++n;
    }
    return n;
}

// A craft whose task switch is on.
class Ablauf : public ::testing::Test {
protected:
    // Runs before each test body. The registration has to come before a list is loaded or an
    // object is made by class name, because both create tasks from their names.
    void SetUp() override {
        RegistriereAlleKlassen();
        koerper.SetzAktiv(true);
    }
    // Lists hold the address of this member. They are locals of the test bodies and so are gone
    // before the fixture is destroyed.
    CQMobile koerper;
};

struct ZeitFall {
    // Becomes part of the test name, so it may hold only letters, digits and underscores and must
    // be unique within the table.
    const char* name;
    std::function<void(CQAufgaben&)> baue;
    // Has to match the number of entries in log, as Lauf writes one entry for each frame.
    int32_t frames;
    const char* log;
};

class Zeitplan : public Ablauf, public ::testing::WithParamInterface<ZeitFall> {};

}  // namespace

TEST_P(Zeitplan, EineAufgabeJeFrame) {
    CQAufgaben l(&koerper);
    GetParam().baue(l);
    EXPECT_EQ(Lauf(l, GetParam().frames), GetParam().log);
}

// Plain marks stand for ordinary tasks: their step only ends them.
INSTANTIATE_TEST_SUITE_P(
    Interpreter, Zeitplan,
    ::testing::Values(
        ZeitFall{"WartenDreiDannMarke",
                 [](CQAufgaben& l) {
                     // The wait holds frames 1 to 3, the mark gets frame 4, and frame 5 finds
                     // nothing left to run.
                     l.NeuWarten(3);
                     l.NeuMarke("A");
                 },
                 5, "1 1 1 2 -"},
        ZeitFall{"GehZuUeberspringtZweiAufgaben",
                 [](CQAufgaben& l) {
                     // The jump uses one frame and continues behind the mark, not on it. So task 4
                     // is missing from the log as well as the skipped tasks 2 and 3.
                     l.NeuGehZu("X");
                     l.NeuMarke("a");
                     l.NeuMarke("b");
                     l.NeuMarke("X");
                     l.NeuMarke("c");
                 },
                 3, "1 5 -"},
        ZeitFall{"SprungZurueckWiederholtDenBlock",
                 [](CQAufgaben& l) {
                     // The mark takes a frame when the list first passes over it. Later rounds
                     // land behind it, which leaves 2 3 as the repeating part.
                     l.NeuMarke("X");
                     l.NeuMarke("a");
                     l.NeuGehZu("X");
                 },
                 7, "1 2 3 2 3 2 3"},
        ZeitFall{"SprungLaedtDieWarteZeitNeu",
                 [](CQAufgaben& l) {
                     // Going back over a finished wait must give it its full time again. Without
                     // the reload the second round would not show 2 twice.
                     l.NeuMarke("X");
                     l.NeuWarten(2);
                     l.NeuGehZu("X");
                 },
                 7, "1 2 2 3 2 2 3"},
        ZeitFall{"WiederholeDreimal",
                 [](CQAufgaben& l) {
                     // The end goes back to the start task itself, so the start costs a frame in
                     // every round: 3 rounds of 3 frames, one for task 4 and one empty frame make
                     // 11.
                     l.NeuWiederholeAnfang(3);
                     l.NeuMarke("a");
                     l.NeuWiederholeEnde();
                     l.NeuMarke("b");
                 },
                 11, "1 2 3 1 2 3 1 2 3 4 -"},
        ZeitFall{"SolangeBisWahrLaeuftEinmal",
                 [](CQAufgaben& l) {
                     // The condition is judged at the end of the block, so the body has run once
                     // even though the condition already holds.
                     l.NeuSolangeBisAnfang(1049, "TRUE", 0.0, "TRUE", 0.0, "");
                     l.NeuMarke("a");
                     l.NeuSolangeBisEnde("");
                 },
                 4, "1 2 3 -"},
        ZeitFall{"GehZuWennWahrSpringt",
                 [](CQAufgaben& l) {
                     l.NeuGehZuWenn("X", 1049, "TRUE", 0.0, "TRUE", 0.0, "");
                     l.NeuMarke("a");
                     l.NeuMarke("X");
                     l.NeuMarke("b");
                 },
                 3, "1 4 -"},
        ZeitFall{"GehZuWennFalschGehtWeiter",
                 [](CQAufgaben& l) {
                     // Without an area nothing is counted: 0 > 5 fails.
                     l.NeuGehZuWenn("X", 1049, ">", 5.0, "", 0.0, "");
                     // A jump that is not taken still uses its frame. The mark X is then passed
                     // like any other task, which gives four numbers before the empty frame.
                     l.NeuMarke("a");
                     l.NeuMarke("X");
                     l.NeuMarke("b");
                 },
                 5, "1 2 3 4 -"},
        ZeitFall{"WartenZweiVonVorneAlleDreiFrames",
                 [](CQAufgaben& l) {
                     // Starting over takes a frame of its own and reloads the wait, so the pattern
                     // is two frames of waiting plus one.
                     l.NeuWarten(2);
                     l.NeuVonVorne();
                 },
                 9, "1 1 2 1 1 2 1 1 2"},
        ZeitFall{"FehlendeMarkeBeendetDieListe",
                 [](CQAufgaben& l) {
                     // The only similar label is a lower case y, which does not match. The list
                     // ends at once instead of going on with task 2.
                     l.NeuGehZu("Y");
                     l.NeuMarke("a");
                     l.NeuMarke("y");
                 },
                 3, "1 - -"},
        ZeitFall{"MarkenUnterscheidenGrossUndKlein",
                 [](CQAufgaben& l) {
                     l.NeuGehZu("x");
                     l.NeuMarke("X");
                     l.NeuMarke("x");
                     l.NeuMarke("a");
                 },
                 3, "1 4 -"},
        ZeitFall{"WartenNullEndetNie",
                 [](CQAufgaben& l) {
                     // Zero does not mean done at once: the wait still holds the list after four
                     // frames and task 2 gets no turn.
                     l.NeuWarten(0);
                     l.NeuMarke("a");
                 },
                 4, "1 1 1 1"},
        ZeitFall{"FehlenderBlockAnfangBeendetDieListe",
                 [](CQAufgaben& l) {
                     // No start carries this label, so the end has nowhere to go back to and the
                     // list stops before task 2.
                     l.NeuSolangeBisEnde("9.SolangeBis");
                     l.NeuMarke("a");
                 },
                 2, "1 -"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Ablauf, WiederholeStelltRestWiederHer) {
    CQAufgaben l(&koerper);
    l.NeuWiederholeAnfang(3);
    l.NeuMarke("a");
    l.NeuWiederholeEnde();
    // Three rounds need 9 of the 12 frames. The spare frames show that the body does not run a
    // fourth time.
    EXPECT_EQ(Laeufe(l, 2, 12), 3);
    auto* b = dynamic_cast<CQAfgb_Wiederhole_B*>(l.GibAufgabe(0));
    ASSERT_NE(b, nullptr);
    // The count is full again after the last round. An outer block that comes back here relies on
    // this to get all its rounds.
    EXPECT_EQ(b->Rest, 3u);
    EXPECT_EQ(b->Aktiv, 0);
}

TEST_F(Ablauf, WiederholeNullLaeuftUnsigniertWeiter) {
    CQAufgaben l(&koerper);
    l.NeuWiederholeAnfang(0);
    l.NeuMarke("a");
    l.NeuWiederholeEnde();
    // Three frames are exactly one round: start, body, end.
    Lauf(l, 3);
    auto* b = dynamic_cast<CQAfgb_Wiederhole_B*>(l.GibAufgabe(0));
    // The unsigned count goes down before it is compared with zero, so 0 becomes 4294967295 and
    // the block is far from finished.
    EXPECT_EQ(b->Rest, 4294967295u);
    EXPECT_EQ(b->Aktiv, 1);  // the block goes on
}

TEST_F(Ablauf, VerschachtelteWiederholungenPaaren) {
    CQAufgaben l(&koerper);
    l.NeuWiederholeAnfang(2);
    l.NeuWiederholeAnfang(3);
    l.NeuMarke("a");
    l.NeuWiederholeEnde();
    l.NeuWiederholeEnde();
    // Ends close the block opened last, so the first end belongs to the inner start. Indexes count
    // from 0 and Nr from 1: index 3 is task 4.
    EXPECT_EQ(dynamic_cast<CQAfgb_Wiederhole_E*>(l.GibAufgabe(3))->Marke, CQString("2.Wiederhole"));
    EXPECT_EQ(dynamic_cast<CQAfgb_Wiederhole_E*>(l.GibAufgabe(4))->Marke, CQString("1.Wiederhole"));
    // The remembered label stays the last one opened.
    EXPECT_EQ(l.GibWiederholeMarke(), CQString("2.Wiederhole"));
    // The body runs 2 * 3 = 6 times. An inner pass takes 9 frames, and with the outer start and
    // end a round takes 11, so 22 frames are enough and the remaining ones stay idle.
    EXPECT_EQ(Laeufe(l, 3, 100), 6);
    l.Schritt();
    EXPECT_EQ(l.GibAktuell(), nullptr);  // finished
}

TEST_F(Ablauf, WiederholeMarken) {
    CQAufgaben l(&koerper);
    l.NeuWiederholeEnde();  // never opened: nothing
    EXPECT_EQ(l.GibAnzahl(), 0);
    l.NeuMarke("a");
    l.NeuWarten(1);
    l.NeuMarke("b");
    l.NeuWiederholeAnfang(2);
    auto* b = dynamic_cast<CQAfgb_Wiederhole_B*>(l.GibAufgabe(3));
    ASSERT_NE(b, nullptr);
    // The label is built from the Nr of the start task. Three tasks stand before it, hence the 4.
    EXPECT_EQ(b->Marke, CQString("4.Wiederhole"));
    EXPECT_EQ(b->Anzahl, 2u);
    EXPECT_EQ(b->Rest, 2u);
    // Two ends after one start both name it.
    l.NeuWiederholeEnde();
    l.NeuWiederholeEnde();
    ASSERT_EQ(l.GibAnzahl(), 6);
    EXPECT_EQ(dynamic_cast<CQAfgb_Wiederhole_E*>(l.GibAufgabe(4))->Marke, CQString("4.Wiederhole"));
    EXPECT_EQ(dynamic_cast<CQAfgb_Wiederhole_E*>(l.GibAufgabe(5))->Marke, CQString("4.Wiederhole"));
    // The end that was ignored on the empty list used up no number, so the sixth task has Nr 6.
    EXPECT_EQ(l.GibAufgabe(5)->Nr, 6u);
}

TEST_F(Ablauf, GeladeneListeSchliesstMitDerGemerktenMarke) {
    CQAufgaben quelle(&koerper);
    quelle.NeuWiederholeAnfang(2);
    Bytes record = RecordVon(quelle);
    CQAufgaben l;
    CQSpeicherIStream is(record);
    l.Laden(is);
    // The open blocks are not stored; the remembered label is.
    l.NeuWiederholeEnde();
    // The new end takes its label from the record and its Nr from the restored counter, which goes
    // on at 2.
    ASSERT_EQ(l.GibAnzahl(), 2);
    EXPECT_EQ(dynamic_cast<CQAfgb_Wiederhole_E*>(l.GibAufgabe(1))->Marke, CQString("1.Wiederhole"));
    EXPECT_EQ(l.GibAufgabe(1)->Nr, 2u);
}

TEST_F(Ablauf, SolangeEndeMitMarkeBehaeltSie) {
    CQAufgaben l(&koerper);
    EXPECT_EQ(l.NeuSolangeBisAnfang(1049, "TRUE", 0.0, "TRUE", 0.0, ""), CQString("1.SolangeBis"));
    l.NeuSolangeBisEnde("");
    // A label that is passed in is stored as it is, even if no start carries it, and it also
    // replaces the remembered last label.
    l.NeuSolangeBisEnde("fremd");
    ASSERT_EQ(l.GibAnzahl(), 3);
    EXPECT_EQ(dynamic_cast<CQAfgb_SolangeBis_E*>(l.GibAufgabe(1))->Marke, CQString("1.SolangeBis"));
    EXPECT_EQ(dynamic_cast<CQAfgb_SolangeBis_E*>(l.GibAufgabe(2))->Marke, CQString("fremd"));
    EXPECT_EQ(l.GibLetzteMarke(), CQString("fremd"));
}

TEST_F(Ablauf, OhneAufgabenSchalterBleibenDieSchritte) {
    koerper.SetzeAnzeigen(false);
    CQAufgaben l(&koerper);
    l.NeuWarten(3);
    // Both frames pass without touching the wait: its rest stays 3 and it remains active. The task
    // is held, not ended, so it can go on later.
    Lauf(l, 2);
    auto* w = dynamic_cast<CQAfgb_Warten*>(l.GibAufgabe(0));
    EXPECT_EQ(w->Schritte, 0);
    EXPECT_EQ(w->WarteRest, 3);
    EXPECT_EQ(w->Aktiv, 1);
}

namespace {
// The callback receives just the two tone values, so the calls are recorded in these variables.
// They outlive a single test, which is why the count is reset before use.
int32_t piepZahl = 0;
int32_t piepFrequenz = 0;
int32_t piepDauer = 0;
void ZaehlePiep(int32_t frequenz, int32_t dauer) {
    ++piepZahl;
    piepFrequenz = frequenz;
    piepDauer = dauer;
}
}  // namespace

TEST_F(Ablauf, HimmelskoerperPiepstEinmalUndLaeuftNicht) {
    // The beep function is static and thus shared by all lists. The former one is kept and put
    // back at the end so that later tests are not affected.
    CQAufgaben::PiepFunktion alt = CQAufgaben::SetzePiep(ZaehlePiep);
    piepZahl = 0;
    CQMobile grv(nullptr, CQMobGeo::ArtGrv, 0, false);
    grv.SetzAktiv(true);
    CQAufgaben l(&grv);
    l.NeuWarten(3);
    // Four frames give a single beep, and the wait is neither stepped nor ended.
    Lauf(l, 4);
    EXPECT_EQ(piepZahl, 1);
    EXPECT_EQ(piepFrequenz, 220);
    EXPECT_EQ(piepDauer, 500);
    EXPECT_EQ(l.GibAufgabe(0)->Schritte, 0);
    EXPECT_EQ(l.GibAufgabe(0)->Aktiv, 1);
    // Each list beeps once of its own.
    CQAufgaben zweite(&grv);
    zweite.Schritt();
    EXPECT_EQ(piepZahl, 2);
    CQAufgaben::SetzePiep(alt);
}

TEST_F(Ablauf, ArtAusserhalbDerTabelleEndetOhneStatus) {
    CQAufgaben l(&koerper);
    l.NeuMarke("a");
    l.NeuMarke("b");
    l.NeuMarke("c");
    // The kind is changed after creation, so the objects remain marks while the list looks up 82
    // and -7. Both must end normally without touching the status table.
    l.GibAufgabe(0)->Art = 82;
    l.GibAufgabe(1)->Art = -7;
    // A mark loaded with the kind of a jump has no label to jump with.
    l.GibAufgabe(2)->Art = CQAfgb::ArtGehZu;
    // The third task has the kind of a jump but ends like a mark, so the fourth frame is empty.
    EXPECT_EQ(Lauf(l, 4), "1 2 3 -");
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(l.GibAufgabe(i)->Aktiv, 0);
        EXPECT_EQ(l.GibAufgabe(i)->Schritte, 1);
    }
    // Beendet is still 1 for the kinds that did not run. The jump kind lies inside the table and
    // is the one entry that changed.
    for (int32_t art = 0; art < CQAfgb::ArtAnzahl; ++art) {
        if (art == CQAfgb::ArtGehZu) continue;
        EXPECT_EQ(l.GibStatus(art).Beendet, 1) << art;
    }
    EXPECT_EQ(l.GibStatus(CQAfgb::ArtGehZu).Beendet, 0);
}

TEST_F(Ablauf, SchritteSpringenBeimNaechstenEndeAufNull) {
    CQAufgaben l(&koerper);
    l.NeuMarke("a");
    l.NeuWarten(1);
    // One more step would not fit into the int32_t. The counter goes to 0 then, not to INT_MIN,
    // both for a mark and for a wait that ends in its first frame.
    l.GibAufgabe(0)->Schritte = INT_MAX;
    l.GibAufgabe(1)->Schritte = INT_MAX;
    Lauf(l, 2);
    EXPECT_EQ(l.GibAufgabe(0)->Schritte, 0);
    EXPECT_EQ(l.GibAufgabe(1)->Schritte, 0);
}

TEST_F(Ablauf, NegativerWarteRestZaehltOhneUeberlauf) {
    CQAfgb_Warten w;
    w.WarteRest = INT_MIN;
    // Called without a list, as the countdown needs none. INT_MIN minus 1 wraps to INT_MAX, which
    // is not zero, so the wait stays active while its step is still counted.
    w.SchrittFertig();
    EXPECT_EQ(w.WarteRest, INT_MAX);
    EXPECT_EQ(w.Aktiv, 1);
    EXPECT_EQ(w.Schritte, 1);
}

TEST_F(Ablauf, NummerAusDemSpeicherLaeuftUeberInt32Max) {
    // The fifth number is the last Nr given out. The next task gets one more.
    Bytes b = Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(INT_MAX), Ganz(0), {1}, Ganz(0)});
    CQAufgaben l;
    CQSpeicherIStream is(b);
    l.Laden(is);
    l.NeuMarke("a");
    // Nr is unsigned and shows INT_MAX + 1 as 2147483648. The counter of the list is signed and
    // shows the same bits as INT_MIN.
    EXPECT_EQ(l.GibAufgabe(0)->Nr, 2147483648u);
    EXPECT_EQ(l.GibNaechsteNr(), INT_MIN);
}

TEST_F(Ablauf, RecordsDerAblaufAufgaben) {
    // Built without a list, so the expected bytes show the plain defaults: active, no steps and,
    // unless set here, Nr 0.
    CQAfgb_Wiederhole_B b;
    b.Nr = 4;
    b.Anzahl = 3;
    b.Rest = 2;
    b.Marke = "4.Wiederhole";
    EXPECT_EQ(RecordVon(b), Folge({Basis("Wiederhole", 4, 6, 0, 1), Ganz(3), Ganz(2), Text("4.Wiederhole")}));
    CQAfgb_Wiederhole_E e;
    e.Marke = "4.Wiederhole";
    // Start and end of a repeat share the display word and differ in the kind, 6 against 7. The
    // end stores just the label, as the counts belong to the start.
    EXPECT_EQ(RecordVon(e), Folge({Basis("Wiederhole", 0, 7, 0, 1), Text("4.Wiederhole")}));
    CQAfgb_Warten w;
    w.WarteSchritte = 5;
    w.WarteRest = 4;
    EXPECT_EQ(RecordVon(w), Folge({Basis("Warten", 0, 10, 0, 1), Ganz(5), Ganz(4)}));
    CQAfgb_Marke m;
    m.Marke = "X";
    EXPECT_EQ(RecordVon(m), Folge({Basis("Marke", 0, 2, 0, 1), Text("X")}));
    CQAfgb_GehZu g;
    g.Marke = "X";
    EXPECT_EQ(RecordVon(g), Folge({Basis("GehZu", 0, 4, 0, 1), Text("X")}));
}

TEST_F(Ablauf, GemischteListeUeberstehtSpeichernUndLaden) {
    CQAufgaben quelle(&koerper);
    quelle.NeuWarten(5);
    quelle.NeuMarke("X");
    quelle.NeuWiederholeAnfang(3);
    quelle.NeuGehZu("X");
    quelle.NeuWiederholeEnde();
    quelle.NeuSolangeBisAnfang(1049, "<", 2.0, "TRUE", 0.0, "Ziel");
    quelle.NeuSolangeBisEnde("");
    quelle.NeuVonVorne();
    Lauf(quelle, 2);  // the wait has run twice
    // Set so that the check below can tell that the status does not travel with the record: the
    // loaded list shows 1, 0, 0 for every kind.
    quelle.SetzeStatus(CQAfgb::ArtWarten, 1, 9);
    quelle.SetzeSchrittText("(3)");
    Bytes record = RecordVon(quelle);

    CQAufgaben l;
    CQSpeicherIStream is(record);
    l.Laden(is);
    // The owner is set by hand after loading and before the list is stepped.
    l.SetzeBesitzer(&koerper);
    // The load must use up the record exactly. A field read too often or left out would shift the
    // position, even if the values happened to look right.
    EXPECT_EQ(is.GibPosition(), record.size());
    const char* klassen[] = {"CQAfgb_Warten",       "CQAfgb_Marke",        "CQAfgb_Wiederhole_B",
                             "CQAfgb_GehZu",        "CQAfgb_Wiederhole_E", "CQAfgb_SolangeBis_B",
                             "CQAfgb_SolangeBis_E", "CQAfgb_VonVorne"};
    ASSERT_EQ(l.GibAnzahl(), 8);
    for (int32_t i = 0; i < 8; ++i) {
        EXPECT_EQ(l.GibAufgabe(i)->GibKlassenName(), klassen[i]) << i;
        EXPECT_EQ(l.GibAufgabe(i)->Nr, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(l.GibAufgabe(i)->Art, quelle.GibAufgabe(i)->Art);
        EXPECT_EQ(l.GibAufgabe(i)->Aktiv, 1) << i;
    }
    auto* w = dynamic_cast<CQAfgb_Warten*>(l.GibAufgabe(0));
    EXPECT_EQ(w->WarteSchritte, 5);
    // Two of the five waiting frames are used up. The rest is stored separately from the full
    // time, so both survive.
    EXPECT_EQ(w->WarteRest, 3);
    EXPECT_EQ(w->Schritte, 2);
    EXPECT_EQ(dynamic_cast<CQAfgb_Marke*>(l.GibAufgabe(1))->Marke, CQString("X"));
    auto* b = dynamic_cast<CQAfgb_Wiederhole_B*>(l.GibAufgabe(2));
    EXPECT_EQ(b->Anzahl, 3u);
    EXPECT_EQ(b->Rest, 3u);
    EXPECT_EQ(b->Marke, CQString("3.Wiederhole"));
    EXPECT_EQ(dynamic_cast<CQAfgb_GehZu*>(l.GibAufgabe(3))->Marke, CQString("X"));
    EXPECT_EQ(dynamic_cast<CQAfgb_Wiederhole_E*>(l.GibAufgabe(4))->Marke, CQString("3.Wiederhole"));
    auto* sb = dynamic_cast<CQAfgb_SolangeBis_B*>(l.GibAufgabe(5));
    EXPECT_EQ(sb->Bedingung, 1049);
    EXPECT_EQ(sb->Vergleich1, CQString("<"));
    EXPECT_EQ(sb->Wert1, 2.0);
    EXPECT_EQ(sb->Marke, CQString("6.SolangeBis"));
    EXPECT_EQ(sb->ObjektName, CQString("Ziel"));
    EXPECT_EQ(dynamic_cast<CQAfgb_SolangeBis_E*>(l.GibAufgabe(6))->Marke, CQString("6.SolangeBis"));
    EXPECT_EQ(l.GibLetzteMarke(), CQString("6.SolangeBis"));
    EXPECT_EQ(l.GibWiederholeMarke(), CQString("3.Wiederhole"));
    EXPECT_EQ(l.GibSchrittText("leer"), CQString("(3)"));
    EXPECT_EQ(l.GibAktuelleNr(), 1);
    for (int32_t art = 0; art < CQAfgb::ArtAnzahl; ++art) {
        EXPECT_EQ(l.GibStatus(art).Beendet, 1);
        EXPECT_EQ(l.GibStatus(art).Erreicht, 0);
        EXPECT_EQ(l.GibStatus(art).Wert, 0);
    }
    l.NeuMarke("weiter");
    // The number counter is restored too. Starting again at 1 would give two tasks the same Nr.
    EXPECT_EQ(l.GibAufgabe(8)->Nr, 9u);
    // The loaded list runs on where it stood.
    EXPECT_EQ(Lauf(l, 4), "1 1 1 2");
}

TEST_F(Ablauf, LadenHaengtAn) {
    CQAufgaben quelle;
    quelle.NeuMarke("a");
    Bytes record = RecordVon(quelle);
    CQAufgaben l;
    l.NeuWarten(1);
    CQSpeicherIStream is(record);
    // Loading does not clear the list: the wait that was there keeps index 0 and the loaded mark
    // comes after it.
    l.Laden(is);
    ASSERT_EQ(l.GibAnzahl(), 2);
    EXPECT_EQ(l.GibAufgabe(0)->GibKlassenName(), std::string("CQAfgb_Warten"));
    EXPECT_EQ(l.GibAufgabe(1)->GibKlassenName(), std::string("CQAfgb_Marke"));
}

TEST_F(Ablauf, SchrittTextMitUndOhneText) {
    CQAufgaben l;
    // The argument is a fallback, returned as long as no text has been set. A text that was set
    // takes precedence.
    EXPECT_EQ(l.GibSchrittText("standard"), CQString("standard"));
    l.SetzeSchrittText("(4)");
    EXPECT_EQ(l.GibSchrittText("standard"), CQString("(4)"));
}

TEST_F(Ablauf, FabrikKenntDieAblaufKlassen) {
    for (const char* name :
         {"CQAfgb_Marke", "CQAfgb_GehZu", "CQAfgb_Wiederhole_B", "CQAfgb_Wiederhole_E", "CQAfgb_Warten"}) {
        // The factory returns a raw pointer and the caller has to delete it, which happens at the
        // end of each round.
        CQObjekt* o = ErzeugeObjekt(name);
        ASSERT_NE(o, nullptr) << name;
        auto* t = dynamic_cast<CQAfgb*>(o);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->GibKlassenName(), std::string(name));
        // A fresh task is active from the start, before a list has touched it.
        EXPECT_EQ(t->Aktiv, 1);
        delete o;
    }
}

namespace {
struct WortFall {
    int32_t code;
    const char* wort;
};
class Kennwort : public ::testing::TestWithParam<WortFall> {};
}  // namespace

TEST_P(Kennwort, VonArt) {
    EXPECT_EQ(CQAufgaben::KennwortVonArt(GetParam().code), CQString(GetParam().wort));
}

// The codes sit on both sides of the range ends, such as 80 and 81, 1000 and 1001, 1061 and 1062,
// and also in gaps within the ranges, such as 12, 32 and 1025. Negative codes must give the
// fallback word as well.
INSTANTIATE_TEST_SUITE_P(
    Codes, Kennwort,
    ::testing::Values(WortFall{0, "UNBEKANNT"}, WortFall{1, "VONVORNE"}, WortFall{10, "WARTEN"},
                      WortFall{12, "UNBEKANNT"}, WortFall{32, "UNBEKANNT"}, WortFall{52, "WARTENAUFKEINEOBJEKTEINNERHALB"},
                      WortFall{77, "BEFEHL"}, WortFall{80, "BONUS"}, WortFall{81, "UNBEKANNT"},
                      WortFall{82, "UNBEKANNT"}, WortFall{-1, "UNBEKANNT"}, WortFall{1000, "UNBEKANNT"},
                      WortFall{1001, "ZUFALL"}, WortFall{1022, "WARTENAUFFEIND"}, WortFall{1025, "UNBEKANNT"},
                      WortFall{1047, "GEO_UMLFR_EA"}, WortFall{1061, "GLEICHER_TON"}, WortFall{1062, "UNBEKANNT"}),
    [](const auto& i) {
        // Test names may not contain a minus sign, so -1 becomes "minus1". This also keeps it
        // apart from the case for code 1.
        return (i.param.code < 0 ? "minus" + std::to_string(-i.param.code) : std::to_string(i.param.code));
    });
