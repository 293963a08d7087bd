// The note tasks: their records, their add operations, their list texts and
// their steps on the world's note player, run by the list's interpreter.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Noten.h"
#include "tasks/CQAufgaben.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/tasks/AfgbRecord.h"
#include "tests/common/NotenKlaenge.h"

namespace {

// Base record of a task: display word, Nr, Art, Schritte, Aktiv, Erfolg.
Bytes Basis(const std::string& wort, int32_t nr, int32_t art, int32_t schritte, uint8_t aktiv) {
    return Folge({Text(wort), Ganz(nr), Ganz(art), Ganz(schritte), {aktiv, 1}});
}

// A point record: x, y, z, the rounded copies, the integer flag, name,
// radius, speed, direction, number.
Bytes Punkt(double x, double y, int32_t ix, int32_t iy) {
    return Folge({Real(x), Real(y), Real(0.0), Ganz(ix), Ganz(iy), Ganz(0), {0}, Text(""), Real(0.0), Real(0.0),
                  Real(0.0), Ganz(0)});
}

// ------------------------------------------------------------------ records

struct RecordFall {
    const char* name;
    const char* klasse;
    std::function<void(CQAfgb&)> fuelle;  // fields apart from the defaults
    Bytes erwartet;
};

class NotenRecord : public ::testing::TestWithParam<RecordFall> {
protected:
    void SetUp() override { RegistriereAlleKlassen(); }
};

}  // namespace

// Each task comes from the factory with its defaults, writes its fields in
// their order and reads them back to the same bytes.
TEST_P(NotenRecord, HinUndZurueckByteGenau) {
    const RecordFall& f = GetParam();
    PruefeAfgbRecord(f.klasse, f.fuelle, f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Aufgaben, NotenRecord,
    ::testing::Values(
        RecordFall{"SpielNote", "CQAfgb_SpielNote", [](CQAfgb& t) { static_cast<CQAfgb_SpielNote&>(t).Note = "$A4"; },
                   Folge({Basis("SpielNote", 7, 56, 3, 1), Text("$A4")})},
        RecordFall{"SpielNotenLeer", "CQAfgb_SpielNoten", nullptr,
                   Folge({Basis("SpielNoten", 7, 57, 3, 1), Text(""), Punkt(0.0, 0.0, 0, 0), Real(0.0), Ganz(0),
                          Ganz(0), Ganz(0), Ganz(0)})},
        RecordFall{"SpielNotenVoll", "CQAfgb_SpielNoten",
                   [](CQAfgb& t) {
                       auto& n = static_cast<CQAfgb_SpielNoten&>(t);
                       n.Noten = "C,?D,!E";
                       n.NotenPunkt = CQPunkt(100.0, -20.0);
                       n.ZeitWert = 0.5;
                       n.ZahlA = 4;
                       n.ZahlB = -1;
                       n.Takt = 0;
                       n.TaktStart = 2;
                       n.Aktiv = 0;
                   },
                   Folge({Basis("SpielNoten", 7, 57, 3, 0), Text("C,?D,!E"), Punkt(100.0, -20.0, 100, -20),
                          {0, 0, 0, 0, 0, 0, 0xE0, 0x3F}, Ganz(4), {0xFF, 0xFF, 0xFF, 0xFF}, Ganz(0), Ganz(2)})},
        RecordFall{"SpielNotenAdd", "CQAfgb_SpielNotenAdd", [](CQAfgb& t) { static_cast<CQAfgb_SpielNotenAdd&>(t).Noten = "E,F"; },
                   Folge({Basis("SpielNotenAdd", 7, 58, 3, 1), Text("E,F")})},
        RecordFall{"SpielNotenWieder", "CQAfgb_SpielNotenWieder",
                   [](CQAfgb& t) { static_cast<CQAfgb_SpielNotenWieder&>(t).Wiederholung = 300; },
                   Folge({Basis("SpielNotenWieder", 7, 59, 3, 1), {0x2C, 0x01, 0x00, 0x00}})},
        RecordFall{"SpielNotenWiederAdd", "CQAfgb_SpielNotenWiederAdd",
                   [](CQAfgb& t) { static_cast<CQAfgb_SpielNotenWiederAdd&>(t).Wiederholung = -5; },
                   Folge({Basis("SpielNotenWiederAdd", 7, 60, 3, 1), {0xFB, 0xFF, 0xFF, 0xFF}})},
        RecordFall{"SpielNotenAktivierung", "CQAfgb_SpielNotenAktivierung",
                   [](CQAfgb& t) { static_cast<CQAfgb_SpielNotenAktivierung&>(t).Noten = "egal"; },
                   Folge({Basis("SpielNotenAktivierung", 7, 61, 3, 1), Text("egal")})}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------- activation

namespace {

struct AktivierungFall {
    const char* name;
    const char* vorher;
    const char* nachher;
};

class NotenAktivierung : public ::testing::TestWithParam<AktivierungFall> {};

}  // namespace

TEST_P(NotenAktivierung, RueckenDieMarkeWeiter) {
    EXPECT_EQ(AktiviereNaechsteNote(CQString(GetParam().vorher)).GibText(), GetParam().nachher);
}

INSTANTIATE_TEST_SUITE_P(
    Melodien, NotenAktivierung,
    ::testing::Values(AktivierungFall{"ErsteAktivierung", "C,?D,!E,!F", "C,D,?E,!F"},
                      AktivierungFall{"ZweiteAktivierung", "C,D,?E,!F", "C,D,E,?F"},
                      AktivierungFall{"DritteNimmtDieMarke", "C,D,E,?F", "C,D,E,F"},
                      AktivierungFall{"OhneMarkeBleibtAlles", "C,D,E,F", "C,D,E,F"},
                      // An "!" in front of the marker is not taken.
                      AktivierungFall{"NurNachDerMarke", "C,!D,?E", "C,!D,E"},
                      AktivierungFall{"LeererText", "", ""},
                      // The first "?" goes; a second one stays, and the first "!"
                      // behind the removed one becomes the next.
                      AktivierungFall{"ZweiMarken", "?C,?D,!E", "C,?D,?E"},
                      AktivierungFall{"MarkeAmEnde", "C!D?", "C!D"}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------- steps

namespace {

// The owner "Halter" in a windowless world whose music list has a loaded
// piano with its whole bank.
class Noten : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(10000.0, 10000.0));
        klavier = SetzeNotenSpieler(*welt);
        musik = welt->pMusik;
        halter = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
        halter->SetzeName(CQString("Halter"));
        halter->SetzePosition(CQPunkt(5000.0, 5000.0));
        liste = halter->GibAufgaben();
        welt->lSpielFrames = 1;
    }

    // One interpreter step in the current game frame, then the next frame.
    void Schritt() {
        liste->Schritt();
        ++welt->lSpielFrames;
    }
    CQAfgb* Aufgabe(int32_t i) const { return liste->GibAufgabe(i); }
    CQAfgb_SpielNoten* Noten0() const { return dynamic_cast<CQAfgb_SpielNoten*>(Aufgabe(0)); }
    std::string Melodie() const { return musik->Melodie.GibText(); }

    CQTxMusik* musik = nullptr;   // owned by the world
    CQMusik* klavier = nullptr;   // owned by the music list
    CQAreaMbl* halter = nullptr;
    CQAufgaben* liste = nullptr;
};

}  // namespace

// Three activations walk the marker through the melody and take it off at
// the end; a fourth changes nothing.
TEST_F(Noten, AktivierungWandertDurchDieMelodie) {
    musik->Melodie = "C,?D,!E,!F";
    for (int i = 0; i < 4; ++i) liste->NeuSpielNotenAktivierung(CQString("unbenutzt"));
    const std::vector<std::string> erwartet = {"C,D,?E,!F", "C,D,E,?F", "C,D,E,F", "C,D,E,F"};
    for (int i = 0; i < 4; ++i) {
        Schritt();
        EXPECT_EQ(Melodie(), erwartet[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Aufgabe(i)->Aktiv, 0);
        EXPECT_EQ(Aufgabe(i)->Schritte, 1);
    }
}

TEST_F(Noten, AktivierungOhneFolgendesAusrufezeichen) {
    musik->Melodie = "C,!D,?E";
    liste->NeuSpielNotenAktivierung(CQString());
    Schritt();
    EXPECT_EQ(Melodie(), "C,!D,E");
}

// Interval 50, first tried in frame 1: pending until frame 50, then the
// melody is set and the interval kept.
TEST_F(Noten, Takt50WartetAufDasVielfache) {
    liste->NeuSpielNoten(50, CQString("C,D"), 2.5, 3, 4, CQPunkt(10.0, 20.0));
    while (welt->lSpielFrames < 50) {
        Schritt();
        ASSERT_EQ(Noten0()->Aktiv, 1) << welt->lSpielFrames;
        ASSERT_EQ(Melodie(), "");
    }
    Schritt();
    EXPECT_EQ(Noten0()->Aktiv, 0);
    EXPECT_EQ(Noten0()->Takt, 50);
    EXPECT_EQ(Melodie(), "C,D");
    EXPECT_EQ(musik->Wiederholung, 50);
    EXPECT_EQ(musik->NotenPunkt.X(), 10.0);
    EXPECT_EQ(musik->NotenPunkt.Y(), 20.0);
    // The second integer timing value goes first.
    EXPECT_EQ(musik->Takte, 4);
    EXPECT_EQ(musik->Schlaege, 3);
    EXPECT_EQ(musik->Schrittweite, 2.5);
}

// Interval 1 runs at once and drops to 0; the list's restart brings the
// interval back and the task runs again at once.
TEST_F(Noten, Takt1LaeuftSofortUndNachNeustartWieder) {
    liste->NeuSpielNoten(1, CQString("A"), 0.0, 0, 0, CQPunkt());
    liste->NeuVonVorne();
    Schritt();
    EXPECT_EQ(Noten0()->Aktiv, 0);
    EXPECT_EQ(Noten0()->Takt, 0);
    EXPECT_EQ(Noten0()->TaktStart, 1);
    EXPECT_EQ(Melodie(), "A");

    musik->Melodie = "anders";
    Schritt();  // restart of the list
    EXPECT_EQ(Noten0()->Aktiv, 1);
    EXPECT_EQ(Noten0()->Takt, 1);
    Schritt();
    EXPECT_EQ(Noten0()->Aktiv, 0);
    EXPECT_EQ(Melodie(), "A");
}

// An interval of 0 or below blocks the list until a restart.
TEST_F(Noten, TaktNullBlockiert) {
    for (int32_t takt : {0, -3}) {
        CQAfgb_SpielNoten t;
        t.Takt = t.TaktStart = takt;
        t.Noten = "B";
        for (int i = 0; i < 5; ++i) t.Ausfuhren(halter);
        EXPECT_EQ(t.Aktiv, 1) << takt;
        EXPECT_EQ(t.Schritte, 0);
    }
    EXPECT_EQ(Melodie(), "");
}

namespace {

struct MelodieFall {
    const char* name;
    const char* noten;
    const char* melodie;  // afterwards
};

class NotenMelodie : public Noten, public ::testing::WithParamInterface<MelodieFall> {};

}  // namespace

// Only exactly "X" keeps the running melody; "NurKlavier" takes back the
// stored one; the timing values and the repeat value are set either way.
TEST_P(NotenMelodie, SetztDenMelodieText) {
    musik->Melodie = "C,D";
    musik->Aufnahme = "E,F,G";
    liste->NeuSpielNoten(5, CQString(GetParam().noten), 1.0, 2, 3, CQPunkt(7.0, 8.0));
    welt->lSpielFrames = 10;
    Schritt();
    EXPECT_EQ(Noten0()->Aktiv, 0);
    EXPECT_EQ(Melodie(), GetParam().melodie);
    EXPECT_EQ(musik->Wiederholung, 5);
    EXPECT_EQ(musik->Takte, 3);
    EXPECT_EQ(musik->NotenPunkt.X(), 7.0);
}

INSTANTIATE_TEST_SUITE_P(Texte, NotenMelodie,
                         ::testing::Values(MelodieFall{"GrossX", "X", "C,D"}, MelodieFall{"KleinX", "x", "x"},
                                           MelodieFall{"NurKlavier", "NurKlavier", "E,F,G"},
                                           MelodieFall{"NurKlavierKlein", "nurklavier", "nurklavier"},
                                           MelodieFall{"Neu", "A,?B,!C", "A,?B,!C"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Noten, WiederSetztUndWiederAddRechnet) {
    musik->Wiederholung = 12;
    liste->NeuSpielNotenWiederAdd(-5);
    liste->NeuSpielNotenWieder(INT_MAX);
    liste->NeuSpielNotenWiederAdd(1);
    Schritt();
    EXPECT_EQ(musik->Wiederholung, 7);
    Schritt();
    EXPECT_EQ(musik->Wiederholung, INT_MAX);
    // No limit: the sum wraps.
    Schritt();
    EXPECT_EQ(musik->Wiederholung, INT_MIN);
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Aufgabe(i)->Aktiv, 0);
}

// The note fills the first marked note; without one it is appended.
TEST_F(Noten, AddFuegtDieNotenAn) {
    musik->Melodie = "?4G, !4F,";
    liste->NeuSpielNotenAdd(CQString("A"));
    Schritt();
    EXPECT_EQ(Melodie(), "4A, !4F,");
    EXPECT_EQ(Aufgabe(0)->Aktiv, 0);
    musik->Melodie = "C";
    liste->NeuSpielNotenAdd(CQString("D"));
    Schritt();
    EXPECT_EQ(Melodie(), "C, 4D");
}

// Notes by name play their bank index; a name that is no note plays
// nothing, and the task ends either way.
TEST_F(Noten, SpielNoteSpieltDenIndex) {
    for (const char* name : {"A", "$A4", "a", "X", "$", "A4 "}) liste->NeuSpielNote(CQString(name));
    for (int i = 0; i < 6; ++i) Schritt();
    EXPECT_EQ(KlingendeNoten(klavier), (std::vector<int32_t>{0, 12, 97}));
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(Aufgabe(i)->Aktiv, 0);
}

TEST_F(Noten, SpielNoteOhneGeladeneBankSpieltNichts) {
    klavier->Bereit = false;
    liste->NeuSpielNote(CQString("A"));
    Schritt();
    EXPECT_TRUE(KlingendeNoten(klavier).empty());
    EXPECT_EQ(Aufgabe(0)->Aktiv, 0);
}

// Music off: every kind ends without effect, but SPIELNOTEN still waits
// for its frame.
TEST_F(Noten, OhneNotenSpielerEndetAllesAusserDemWarten) {
    delete welt->pMusik;
    welt->pMusik = nullptr;
    liste->NeuSpielNote(CQString("A"));
    liste->NeuSpielNotenAdd(CQString("C"));
    liste->NeuSpielNotenWieder(3);
    liste->NeuSpielNotenWiederAdd(3);
    liste->NeuSpielNotenAktivierung(CQString());
    liste->NeuSpielNoten(4, CQString("C"), 0.0, 0, 0, CQPunkt());
    for (int i = 0; i < 6; ++i) Schritt();
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Aufgabe(i)->Aktiv, 0) << i;
    // Frame 6: not a multiple of 4.
    EXPECT_EQ(Aufgabe(5)->Aktiv, 1);
    Schritt();
    Schritt();  // frame 8
    EXPECT_EQ(Aufgabe(5)->Aktiv, 0);
}

// Without an owner the waits and the single note do nothing; the other
// three still end.
TEST_F(Noten, OhneBesitzer) {
    CQAfgb_SpielNote note;
    CQAfgb_SpielNoten noten;
    noten.Takt = 1;
    CQAfgb_SpielNotenAktivierung aktivierung;
    CQAfgb_SpielNotenAdd add;
    CQAfgb_SpielNotenWieder wieder;
    CQAfgb_SpielNotenWiederAdd wiederAdd;
    note.Ausfuhren(nullptr);
    noten.Ausfuhren(nullptr);
    aktivierung.Ausfuhren(nullptr);
    add.Ausfuhren(nullptr);
    wieder.Ausfuhren(nullptr);
    wiederAdd.Ausfuhren(nullptr);
    EXPECT_EQ(note.Aktiv, 1);
    EXPECT_EQ(noten.Aktiv, 1);
    EXPECT_EQ(aktivierung.Aktiv, 1);
    EXPECT_EQ(add.Aktiv, 0);
    EXPECT_EQ(wieder.Aktiv, 0);
    EXPECT_EQ(wiederAdd.Aktiv, 0);
}

// The add operations number the tasks in order and fill their fields.
TEST_F(Noten, NeuFuelltDieFelder) {
    liste->NeuWarten(3);
    liste->NeuSpielNoten(25, CQString("C:D"), 1.5, -2, 9, CQPunkt(30.0, 40.0));
    auto* t = dynamic_cast<CQAfgb_SpielNoten*>(Aufgabe(1));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Nr, 2u);
    EXPECT_EQ(t->Art, 57);
    EXPECT_EQ(t->Aktiv, 1);
    EXPECT_EQ(t->Takt, 25);
    EXPECT_EQ(t->TaktStart, 25);
    EXPECT_EQ(t->Noten.GibText(), "C:D");
    EXPECT_EQ(t->ZeitWert, 1.5);
    EXPECT_EQ(t->ZahlA, -2);
    EXPECT_EQ(t->ZahlB, 9);
    EXPECT_EQ(t->NotenPunkt.X(), 30.0);
    EXPECT_EQ(t->NotenPunkt.Y(), 40.0);
}

// ------------------------------------------------------------- list texts

namespace {

class NotenText : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(4000.0, 3000.0)));
        z = welt->GibZeichnen();
        ASSERT_NE(z, nullptr);
        halter = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
        halter->SetzeName(CQString("Halter"));
        liste = halter->GibAufgaben();
    }
    std::vector<std::string> Zeilen() {
        z->RuckSetzen();
        liste->ListenText(CQPunkt(200.0, 100.0), z, 20, 10001);
        std::vector<std::string> zeilen;
        for (const ZeichenAuftrag& a : TextAuftraege(*z, 20, 10001)) zeilen.push_back(a.Text());
        return zeilen;
    }
    CQZeichnen* z = nullptr;
    CQAreaMbl* halter = nullptr;
    CQAufgaben* liste = nullptr;
};

}  // namespace

TEST_F(NotenText, JedeArtMitIhremFeld) {
    liste->NeuSpielNote(CQString("$C"));
    liste->NeuSpielNoten(9, CQString("C,?D"), 0.0, 0, 0, CQPunkt());
    liste->NeuSpielNotenAdd(CQString("E"));
    liste->NeuSpielNotenWieder(-4);
    liste->NeuSpielNotenWiederAdd(2);
    // A script text is an argument, never a format.
    liste->NeuSpielNotenAktivierung(CQString("%s%d"));
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"AufgabenListe:", "  1: SpielNote($C)", "  2: SpielNoten(C,?D)",
                                                  "  3: SpielNotenAdd(E)", "  4: SpielNotenWieder(-4)",
                                                  "  5: SpielNotenWiederAdd(2)", "  6: SpielNotenAktivierung(%s%d)"}));
}
