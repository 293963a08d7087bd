/*
 * Writes short sound files, builds a sound manager over them and checks its entries, their SFML
 * sounds and its stored record after each call. A typical test creates files with Datei, builds
 * the manager from a list of names with Lade, changes it, and reads the state back through E,
 * Spielende, Namen or RecordVon. The files have to exist before Lade, because they are opened
 * while loading. Stored state is compared byte by byte with records put together here, so the
 * tests also pin down the layout of a save. Tests that ask what is playing use pieces of several
 * seconds, which do not run out between the call and the check.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/sound/KrachVrwTest.h"

namespace {

// One stored entry as it lies in a record.
Bytes Record(const std::string& name, const std::string& endung, uint8_t aktivBeimStart, uint8_t musikAktiv,
             uint8_t stoppMarke, double standardLaut, double laut, double standardHoehe, double hoehe) {
    // The order is the save format: name and ending, the three flags, then volume and pitch, each
    // with its default before its current value. Swapping two fields here or in the manager breaks
    // the byte comparisons.
    return Folge({Text(name), Text(endung), Bytes{aktivBeimStart, musikAktiv, stoppMarke}, Real(standardLaut),
                  Real(laut), Real(standardHoehe), Real(hoehe)});
}

// The state of an entry right after loading: volume 50 of a default of 100, pitch 1, no flag set.
Bytes Frisch(const std::string& name) { return Record(name, ".ogg", 0, 0, 0, 100.0, 50.0, 1.0, 1.0); }

void LadeRecord(CQKrachVrw& vrw, const Bytes& bytes) {
    CQSpeicherIStream is(bytes);
    // Loads into a manager that is already filled, so tests can see what happens to its old
    // entries.
    vrw.Laden(is);
}

}  // namespace

// ------------------------------------------------------------------ loading

TEST_F(KrachVrwTest, EineFehlendeDateiLaesstDieAnderenLaden) {
    Datei("Alpha");
    Datei("Gamma");
    // The missing file stands in the middle, so "Gamma" shows that loading goes on after a
    // failure.
    auto vrw = Lade({"Alpha", "Beta", "Gamma"});
    EXPECT_FALSE(vrw->IstAllesGeladen());
    EXPECT_EQ(vrw->Ordner, CQString(kOrdner));
    EXPECT_EQ(vrw->Eintraege.GetCount(), 2);
    EXPECT_EQ(vrw->HolEintrag(CQString("Beta")), nullptr);
    // The failed file leaves neither a buffer nor a sound behind.
    EXPECT_EQ(vrw->Puffer.size(), 2u);
    EXPECT_EQ(vrw->Klaenge.size(), 2u);
    vrw->SpielKrach(CQString("Beta"), true);
    EXPECT_TRUE(Spielende(*vrw).empty());

    const KrachEintrag& g = E(*vrw, "Gamma");
    EXPECT_EQ(g.Name, CQString("Gamma"));
    EXPECT_EQ(g.Endung, CQString(".ogg"));
    // An SFML sound only points to its buffer, so it must be the very buffer the entry names, and
    // that one has to outlive the sound.
    EXPECT_EQ(g.Klang->getBuffer(), g.Puffer);
    // A fresh sound plays at half its stored default.
    EXPECT_EQ(g.StandardLautstarke, 100.0);
    EXPECT_EQ(g.Lautstarke, 50.0);
    EXPECT_FLOAT_EQ(g.Klang->getVolume(), 50.0f);
    EXPECT_EQ(g.StandardTonhohe, 1.0);
    EXPECT_EQ(g.Tonhohe, 1.0);
    EXPECT_EQ(g.AktivBeimStart + g.MusikAktiv + g.StoppMarke, 0);
}

TEST_F(KrachVrwTest, DieStartnummerStartetIhrenKlang) {
    Datei("Alpha");
    Datei("Beta", 5.0);
    // The start number counts from one: 2 means the second name, "Beta".
    auto vrw = Lade({"Alpha", "Beta"}, 2);
    EXPECT_TRUE(vrw->IstAllesGeladen());
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"Beta"}));
    // The sound started this way plays as an effect and does not become the active music.
    EXPECT_EQ(E(*vrw, "Beta").MusikAktiv, 0);
}

// ------------------------------------------------------------ volume, pitch

namespace {
struct LautFall {
    const char* name;
    double lautstaerke;
    double erwartet;
};
class Lautstaerke : public KrachVrwTest, public ::testing::WithParamInterface<LautFall> {};
}  // namespace

// Every way of setting a volume follows the same rule, on entry and sound.
TEST_P(Lautstaerke, RegelGiltFuerJedenWeg) {
    Datei("Alpha");
    Datei("Beta");
    const LautFall& f = GetParam();
    auto eins = Lade({"Alpha", "Beta"});
    eins->SetzLautstarke(CQString("Alpha"), f.lautstaerke);
    auto alle = Lade({"Alpha", "Beta"});
    alle->SetzLautstarkeAlle(f.lautstaerke);
    auto klang = Lade({"Alpha", "Beta"});
    // The -1.0 for the pitch means "leave it", which is why Tonhohe is still 1.0 below.
    klang->SetzeKlang(CQString("Alpha"), f.lautstaerke, -1.0);

    for (const CQKrachVrw* vrw : {eins.get(), alle.get(), klang.get()}) {
        // Negative takes the stored default, above 100 is cut to 100, the rest stays: 250 gives
        // 100, 30 stays 30. As the default is 100 here, the first two cases look alike;
        // GeleseneWerteFolgenDenRegeln tells them apart with a default of 80.
        EXPECT_EQ(E(*vrw, "Alpha").Lautstarke, f.erwartet);
        EXPECT_FLOAT_EQ(E(*vrw, "Alpha").Klang->getVolume(), static_cast<float>(f.erwartet));
        EXPECT_EQ(E(*vrw, "Alpha").StandardLautstarke, 100.0);
        EXPECT_EQ(E(*vrw, "Alpha").Tonhohe, 1.0);
    }
    // A call with a name leaves the other entry at its fresh 50; only SetzLautstarkeAlle reaches
    // "Beta".
    EXPECT_EQ(E(*eins, "Beta").Lautstarke, 50.0);
    EXPECT_EQ(E(*alle, "Beta").Lautstarke, f.erwartet);
    EXPECT_EQ(E(*klang, "Beta").Lautstarke, 50.0);
}

INSTANTIATE_TEST_SUITE_P(Regel, Lautstaerke,
                         ::testing::Values(LautFall{"Negativ", -1.0, 100.0}, LautFall{"UeberHundert", 250.0, 100.0},
                                           LautFall{"Null", 0.0, 0.0}, LautFall{"Dreissig", 30.0, 30.0},
                                           LautFall{"Hundert", 100.0, 100.0}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(KrachVrwTest, TonhoeheNegativBleibtSonstWieGeschrieben) {
    Datei("Achtung");
    auto vrw = Lade({"Achtung"});
    vrw->SetzeKlang(CQString("Achtung"), 20.0, 0.7);
    EXPECT_EQ(E(*vrw, "Achtung").Tonhohe, 0.7);
    vrw->SetzeKlang(CQString("Achtung"), 20.0, -1.0);
    // A negative pitch keeps the last one set, 0.7, and does not go back to the default 1.0.
    // Volume differs here: negative there means the default.
    EXPECT_EQ(E(*vrw, "Achtung").Tonhohe, 0.7);
    EXPECT_FLOAT_EQ(E(*vrw, "Achtung").Klang->getPitch(), 0.7f);

    // Far above the usual: kept as written, and the sound still plays.
    vrw->SetzeKlang(CQString("Achtung"), -1.0, 80000.0);
    const KrachEintrag& e = E(*vrw, "Achtung");
    EXPECT_EQ(e.Tonhohe, 80000.0);
    // An exact comparison works, since a float holds 80000 exactly; 0.7 above needs the tolerant
    // one.
    EXPECT_EQ(e.Klang->getPitch(), 80000.0f);
    EXPECT_EQ(e.StandardTonhohe, 1.0);
    vrw->SpielKrach(CQString("Achtung"), true);
    EXPECT_TRUE(Spielt(*vrw, "Achtung"));
    // The volume is 100 because the -1.0 above took the default. The record is written while the
    // sound plays, and nothing in it says so.
    EXPECT_EQ(RecordVon(*vrw), Folge({Ganz(1), Record("Achtung", ".ogg", 0, 0, 0, 100.0, 100.0, 1.0, 80000.0)}));

    vrw->SetzeKlang(CQString("Fehlt"), 10.0, 2.0);  // an unknown name changes nothing
    EXPECT_EQ(vrw->Eintraege.GetCount(), 1);
}

// ------------------------------------------------------------- play, stop

TEST_F(KrachVrwTest, NeustartBeginntVorneUndLoeschtMusikAktiv) {
    Datei("Lang", 4.0);
    auto vrw = Lade({"Lang"});
    KrachEintrag* e = vrw->HolEintrag(CQString("Lang"));
    vrw->SpielMusik(CQString("Lang"));
    ASSERT_TRUE(Spielt(*vrw, "Lang"));
    EXPECT_EQ(e->MusikAktiv, 1);
    // Moves to second 3 of 4. A restart has to be found below 2, which leaves a slow machine time
    // between the start and the check.
    e->Klang->setPlayingOffset(sf::seconds(3.0f));

    vrw->SpielKrach(CQString("Lang"), true);
    EXPECT_TRUE(Spielt(*vrw, "Lang"));
    EXPECT_LT(e->Klang->getPlayingOffset().asSeconds(), 2.0f);
    // SpielKrach plays the sound as an effect, so the mark set by SpielMusik goes.
    EXPECT_EQ(e->MusikAktiv, 0);

    // A start-active sound is music again after the start.
    e->AktivBeimStart = 1;
    vrw->SpielKrach(CQString("Lang"), true);
    // The mark is not simply cleared on a start: it takes the value of AktivBeimStart, 0 above and
    // 1 here.
    EXPECT_EQ(e->MusikAktiv, 1);
}

TEST_F(KrachVrwTest, EinPausierterKlangAuchVonVorn) {
    Datei("Lang", 4.0);
    auto vrw = Lade({"Lang"});
    KrachEintrag* e = vrw->HolEintrag(CQString("Lang"));
    e->Klang->play();
    e->Klang->setPlayingOffset(sf::seconds(3.0f));
    e->Klang->pause();
    // SFML's play would resume a paused sound where it stood, here at 3 s, so the manager has to
    // rewind it first.
    vrw->SpielKrach(CQString("Lang"), true);
    EXPECT_TRUE(Spielt(*vrw, "Lang"));
    EXPECT_LT(e->Klang->getPlayingOffset().asSeconds(), 2.0f);
}

TEST_F(KrachVrwTest, StoppHaeltPausiertenAnUndLaesstGestopptenInRuhe) {
    Datei("Lang", 4.0);
    auto vrw = Lade({"Lang"});
    KrachEintrag* e = vrw->HolEintrag(CQString("Lang"));
    e->Klang->play();
    e->Klang->pause();
    e->MusikAktiv = 1;
    vrw->SpielKrach(CQString("Lang"), false);
    // A paused sound is not a stopped one: the stop takes effect on it and clears the music mark.
    EXPECT_EQ(Status(*vrw, "Lang"), sf::Sound::Stopped);
    EXPECT_EQ(e->MusikAktiv, 0);

    // Set by hand on a sound that is already stopped; if the mark survives, the second stop did
    // nothing.
    e->MusikAktiv = 1;
    vrw->SpielKrach(CQString("Lang"), false);
    EXPECT_EQ(e->MusikAktiv, 1) << "a stopped sound is left alone";
    vrw->SpielKrach(CQString("Fehlt"), true);
    EXPECT_TRUE(Spielende(*vrw).empty());
}

TEST_F(KrachVrwTest, StoppAlleNurMarkierteOderAlle) {
    for (const char* n : {"Alpha", "Beta", "Gamma"}) Datei(n, 4.0);
    auto vrw = Lade({"Alpha", "Beta", "Gamma"});
    for (const char* n : {"Alpha", "Beta", "Gamma"}) vrw->SpielMusik(CQString(n));

    // With both arguments true only entries carrying StoppMarke are stopped, and they lose
    // MusikAktiv. With both false, further down, everything stops and the marks stay.
    vrw->StoppAlle(true, true);
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"Alpha", "Beta", "Gamma"})) << "no marks, no stop";
    EXPECT_EQ(E(*vrw, "Alpha").MusikAktiv, 1);

    vrw->HolEintrag(CQString("Beta"))->StoppMarke = 1;
    vrw->StoppAlle(true, true);
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"Alpha", "Gamma"}));
    EXPECT_EQ(E(*vrw, "Beta").MusikAktiv, 0);
    EXPECT_EQ(E(*vrw, "Gamma").MusikAktiv, 1);

    vrw->StoppAlle(false, false);
    EXPECT_TRUE(Spielende(*vrw).empty());
    EXPECT_EQ(E(*vrw, "Alpha").MusikAktiv, 1);
    // Clears the marks even though the sounds are already silent, unlike SpielKrach with false,
    // which leaves a stopped sound alone.
    vrw->StoppeMusik();
    EXPECT_EQ(E(*vrw, "Alpha").MusikAktiv + E(*vrw, "Gamma").MusikAktiv, 0);
}

namespace {
struct DiingFall {
    const char* gerufen;
    const char* klingt;  // "" for nothing
};
class Diing : public KrachVrwTest, public ::testing::WithParamInterface<DiingFall> {};
}  // namespace

// The chimes under their older names.
TEST_P(Diing, AlteNamenFindenDieGlocken) {
    // Three of the files carry the doubled g and the fourth does not, so "Diing4" is found under
    // its own name.
    for (const char* n : {"Diingg1", "Diingg2", "Diingg3", "Diing4"}) Datei(n, 4.0);
    auto vrw = Lade({"Diingg1", "Diingg2", "Diingg3", "Diing4"});
    vrw->SpielKrach(CQString(GetParam().gerufen), true);
    const std::string klingt = GetParam().klingt;
    EXPECT_EQ(Spielende(*vrw), klingt.empty() ? std::vector<std::string>{} : std::vector<std::string>{klingt});
    const KrachEintrag* e = vrw->HolEintrag(CQString(GetParam().gerufen));
    // The lookup itself knows the old names, so both names must lead to the same entry and not to
    // a copy.
    EXPECT_EQ(e, klingt.empty() ? nullptr : vrw->HolEintrag(CQString(klingt.c_str())));
}

// The last three names must find nothing: only the exact old names are translated, so another
// digit, a small first letter or "Diing12", which merely begins like "Diing1", does not count.
INSTANTIATE_TEST_SUITE_P(Namen, Diing,
                         ::testing::Values(DiingFall{"Diing1", "Diingg1"}, DiingFall{"Diing2", "Diingg2"},
                                           DiingFall{"Diing3", "Diingg3"}, DiingFall{"Diingg2", "Diingg2"},
                                           DiingFall{"Diing4", "Diing4"}, DiingFall{"Diing0", ""},
                                           DiingFall{"diing1", ""}, DiingFall{"Diing12", ""}),
                         [](const auto& i) { return FallName(i.param.gerufen); });

TEST_F(KrachVrwTest, EinEigenerDiingNameGehtVor) {
    Datei("Diing1", 4.0);
    Datei("Diingg1", 4.0);
    auto vrw = Lade({"Diing1", "Diingg1"});
    // The exact name is tried first; the translation to "Diingg1" only applies when no such entry
    // exists.
    vrw->SpielKrach(CQString("Diing1"), true);
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"Diing1"}));
}

// ---------------------------------------------------------------- playlist

namespace {
class MusikFolge : public KrachVrwTest {
protected:
    void SetUp() override {
        KrachVrwTest::SetUp();
        for (const char* n : {"P1", "P2", "P3", "P4"}) Datei(n, 4.0);
        vrw = Lade({"P1", "P2", "P3", "P4"});
    }
    // The running piece ends.
    void Ende(const char* name) { vrw->HolEintrag(CQString(name))->Klang->stop(); }

    std::unique_ptr<CQKrachVrw> vrw;
};
}  // namespace

TEST_F(MusikFolge, FolgtDenNamenUndBeginntWiederVorn) {
    vrw->SpielMusik(CQString("P3"));
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"P3"}));
    vrw->MusikWeiter();
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"P3"})) << "a running piece goes on";
    EXPECT_EQ(Namen(*vrw), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));

    std::vector<std::string> folge;
    const char* laeuft = "P3";
    for (int i = 0; i < 5; ++i) {
        Ende(laeuft);
        vrw->MusikWeiter();
        const std::vector<std::string> jetzt = Spielende(*vrw);
        ASSERT_EQ(jetzt.size(), 1u) << i;
        folge.push_back(jetzt[0]);
        // Points to the name inside the entry, which lives as long as the entry does. A pointer
        // into jetzt would dangle at the next round.
        laeuft = vrw->HolEintrag(CQString(jetzt[0].c_str()))->Name.CStr();
        if (i == 0) {
            // The step has moved the head "P1" to the back and plays the new head.
            EXPECT_EQ(Namen(*vrw), (std::vector<std::string>{"P2", "P3", "P4", "P1"}));
        }
    }
    // The sequence follows the head of the list, not the piece first chosen: after "P3" comes
    // "P2", then "P3", "P4", "P1" and "P2" again.
    EXPECT_EQ(folge, (std::vector<std::string>{"P2", "P3", "P4", "P1", "P2"}));
    EXPECT_EQ(E(*vrw, "P2").MusikAktiv, 1);
    // The mark moves along with the music: "P1" played just before and has lost it.
    EXPECT_EQ(E(*vrw, "P1").MusikAktiv, 0);
}

// Only the lowest name is watched: an inactive lower entry keeps the active
// piece repeating.
TEST_F(MusikFolge, EinInaktiverNiedrigererEintragHaeltDieListeAn) {
    vrw->SpielMusik(CQString("P2"));
    // Leaves "P2" as the lower entry that was music once and is inactive now, before "P3" becomes
    // the active piece.
    vrw->StoppeMusik();
    vrw->SpielMusik(CQString("P3"));
    for (int i = 0; i < 3; ++i) {
        Ende("P3");
        vrw->MusikWeiter();
        EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"P3"})) << i;
    }
    // The list has not been turned, unlike in the test before, where each step moved its head to
    // the back.
    EXPECT_EQ(Namen(*vrw), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
}

TEST_F(MusikFolge, LeererNameStopptUnbekannterTutNichts) {
    vrw->SpielMusik(CQString("Fehlt"));
    // An unknown name does not even create a playlist, so the step that follows has to cope with a
    // null pointer.
    EXPECT_EQ(vrw->Spielliste, nullptr);
    vrw->MusikWeiter();
    EXPECT_TRUE(Spielende(*vrw).empty());

    vrw->SpielMusik(CQString("P1"));
    vrw->SpielMusik(CQString(""));
    EXPECT_TRUE(Spielende(*vrw).empty());
    EXPECT_EQ(E(*vrw, "P1").MusikAktiv, 0);
    // Without an active piece the step starts nothing. That tells music which was stopped from a
    // piece that merely ended, after which the next one follows.
    vrw->MusikWeiter();
    EXPECT_TRUE(Spielende(*vrw).empty());
}

TEST_F(MusikFolge, SchalterAusStopptAnSpieltWeiter) {
    vrw->SpielMusik(CQString("P3"));
    ASSERT_TRUE(vrw->IstEingeschaltet());
    vrw->SchaltAnAus();
    EXPECT_FALSE(vrw->IstEingeschaltet());
    EXPECT_TRUE(Spielende(*vrw).empty());
    // Switching off silences the piece but keeps its mark, from which switching on knows that
    // music is wanted.
    EXPECT_EQ(E(*vrw, "P3").MusikAktiv, 1);
    // Switched on, the step finds the piece silent and goes on with the next.
    vrw->SchaltAnAus();
    EXPECT_TRUE(vrw->IstEingeschaltet());
    // "P2" and not "P3" again: the list still has "P1" at its head, and the step turns it by one.
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"P2"}));
}

TEST_F(KrachVrwTest, UnvollstaendigGeladenLaesstSichNichtAusschalten) {
    Datei("Alpha", 4.0);
    auto vrw = Lade({"Alpha", "Fehlt"});
    vrw->SpielKrach(CQString("Alpha"), true);
    // With "Fehlt" not loaded the switch has no effect: the manager stays on and the sound goes
    // on.
    vrw->SchaltAnAus();
    EXPECT_TRUE(vrw->IstEingeschaltet());
    EXPECT_TRUE(Spielt(*vrw, "Alpha"));

    const bool vorher = KrachAn;
    // The constructor reads this global for its first state. It is put back right after, so that
    // later managers start as before.
    KrachAn = false;
    CQKrachVrw aus;
    KrachAn = vorher;
    EXPECT_FALSE(aus.IstEingeschaltet());
    aus.SchaltAnAus();
    // Nothing was ever loaded here, and still switching on works.
    EXPECT_TRUE(aus.IstEingeschaltet());
    EXPECT_EQ(aus.Ordner, CQString("./"));
}

// ------------------------------------------------------------ store, reload

TEST_F(KrachVrwTest, SpeichernInNamensfolgeUndZurueckByteGleich) {
    Datei("Beta");
    Datei("Alpha");
    // Given in the wrong order on purpose: the record must come out sorted by name, "Alpha" before
    // "Beta".
    auto vrw = Lade({"Beta", "Alpha"});
    KrachEintrag* b = vrw->HolEintrag(CQString("Beta"));
    b->AktivBeimStart = 1;
    b->StoppMarke = 1;
    b->MusikAktiv = 1;
    // Changes only the current values; the defaults 100 and 1 go into the record next to 30 and 2.
    vrw->SetzeKlang(CQString("Beta"), 30.0, 2.0);
    const Bytes erwartet =
        Folge({Ganz(2), Frisch("Alpha"), Record("Beta", ".ogg", 1, 1, 1, 100.0, 30.0, 1.0, 2.0)});
    ASSERT_EQ(RecordVon(*vrw), erwartet);

    auto neu = Lade({"Alpha"});
    // A volume the record does not hold, so the byte comparison fails if the old "Alpha" survives
    // the reload.
    neu->SetzLautstarke(CQString("Alpha"), 10.0);
    LadeRecord(*neu, erwartet);
    EXPECT_EQ(RecordVon(*neu), erwartet);
    EXPECT_EQ(neu->Klaenge.size(), 2u) << "the old sounds are gone";
    EXPECT_EQ(neu->Puffer.size(), 2u);
    const KrachEintrag& nb = E(*neu, "Beta");
    EXPECT_FLOAT_EQ(nb.Klang->getVolume(), 30.0f);
    EXPECT_FLOAT_EQ(nb.Klang->getPitch(), 2.0f);
    // "Beta" comes back with AktivBeimStart and MusikAktiv both 1 and stays silent all the same.
    EXPECT_TRUE(Spielende(*neu).empty()) << "a reload starts nothing";
    // The name list is still the one given to Lade: a record brings entries, not names, though
    // "Beta" is now an entry.
    EXPECT_EQ(Namen(*neu), (std::vector<std::string>{"Alpha"}));

    // A file gone since the save: its record is skipped.
    std::filesystem::remove("./Klang/_QTest/Beta.ogg");
    auto ohne = Lade({"Alpha"});
    LadeRecord(*ohne, erwartet);
    // The count written is that of the entries really held, 1, not the 2 that was read.
    EXPECT_EQ(RecordVon(*ohne), Folge({Ganz(1), Frisch("Alpha")}));
}

TEST_F(KrachVrwTest, KeineEintraegeBehaltenDieKlaenge) {
    Datei("Alpha");
    for (int32_t n : {0, -3}) {
        auto vrw = Lade({"Alpha"});
        vrw->SetzLautstarke(CQString("Alpha"), 70.0);
        const sf::Sound* klang = E(*vrw, "Alpha").Klang;
        LadeRecord(*vrw, Ganz(n));
        EXPECT_EQ(vrw->Eintraege.GetCount(), 1) << n;
        // The same sound object, not merely an equal one: a count of zero or less leaves the
        // entries untouched, while a positive one replaces them.
        EXPECT_EQ(E(*vrw, "Alpha").Klang, klang) << n;
        EXPECT_EQ(E(*vrw, "Alpha").Lautstarke, 70.0) << n;
    }
}

TEST_F(KrachVrwTest, GeleseneWerteFolgenDenRegeln) {
    Datei("Alpha");
    auto vrw = Lade({"Alpha"});
    // The default is 80 and not 100, so that taking the default can be told from cutting to 100.
    LadeRecord(*vrw, Folge({Ganz(1), Record("Alpha", ".ogg", 0, 0, 0, 80.0, -1.0, 1.0, -1.0)}));
    const KrachEintrag& e = E(*vrw, "Alpha");
    EXPECT_EQ(e.Lautstarke, 80.0) << "negative takes the stored default";
    EXPECT_FLOAT_EQ(e.Klang->getVolume(), 80.0f);
    // The entry keeps the negative pitch as read, but it is not passed on, so the new sound stays
    // at SFML's own 1.0.
    EXPECT_EQ(e.Tonhohe, -1.0);
    EXPECT_FLOAT_EQ(e.Klang->getPitch(), 1.0f) << "the sound keeps its own pitch";

    LadeRecord(*vrw, Folge({Ganz(1), Record("Alpha", ".ogg", 0, 0, 0, 100.0, 400.0, 1.0, 1.5)}));
    // 400 is cut to 100: values from a save go through the same rule as those from the setters.
    EXPECT_EQ(E(*vrw, "Alpha").Lautstarke, 100.0);
}

namespace {
struct FremdFall {
    const char* fall;
    const char* name;
    const char* endung;
};
class FremderRecord : public KrachVrwTest, public ::testing::WithParamInterface<FremdFall> {};
}  // namespace

// A save names files: only plain names of the sound folder load, even when
// the file the name points to exists.
TEST_P(FremderRecord, WirdUebersprungen) {
    ASSERT_TRUE(SchreibeTon("./Klang/x.ogg"));
    ASSERT_TRUE(SchreibeTon("./Klang/_QTest/x.wav"));
    ASSERT_TRUE(SchreibeTon("./Klang/_QTest/sub/x.ogg"));
    ASSERT_TRUE(SchreibeTon("./Klang/_QTest/x.OGG"));
    Datei("Alpha");
    auto vrw = Lade({"Alpha"});
    // The refused record stands before a good one. It has to be read to its end although it is not
    // used, or "Alpha" would start at the wrong byte.
    LadeRecord(*vrw, Folge({Ganz(2), Record(GetParam().name, GetParam().endung, 0, 0, 0, 100.0, 50.0, 1.0, 1.0),
                      Frisch("Alpha")}));
    EXPECT_EQ(RecordVon(*vrw), Folge({Ganz(1), Frisch("Alpha")}));
    EXPECT_EQ(vrw->Klaenge.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Namen, FremderRecord,
                         ::testing::Values(FremdFall{"Hoch", "../x", ".ogg"}, FremdFall{"Unterordner", "sub/x", ".ogg"},
                                           FremdFall{"Rueckstrich", "sub\\x", ".ogg"},
                                           FremdFall{"Punkte", "..", ".ogg"}, FremdFall{"Wav", "x", ".wav"},
                                           FremdFall{"GrossOgg", "x", ".OGG"}, FremdFall{"Leer", "", ".ogg"}),
                         [](const auto& i) { return FallName(i.param.fall); });

TEST_F(KrachVrwTest, EineBeschaedigteAnzahlEndetMitDenBytes) {
    Datei("Alpha");
    auto vrw = Lade({"Alpha"});
    // A huge count over one whole record and a cut one.
    Bytes bytes = Folge({Ganz(0x7FFFFFFF), Frisch("Alpha"), Frisch("Alpha")});
    // Cuts the second record inside. The load has to end where the bytes do, without trying
    // 2147483647 rounds, and must not keep the half entry.
    bytes.resize(bytes.size() - 5);
    LadeRecord(*vrw, bytes);
    EXPECT_EQ(RecordVon(*vrw), Folge({Ganz(1), Frisch("Alpha")}));
}

// The playlist points into the entries a reload replaces.
TEST_F(MusikFolge, NeuLadenLeertDieSpielliste) {
    vrw->SpielMusik(CQString("P3"));
    const Bytes gespeichert = RecordVon(*vrw);
    LadeRecord(*vrw, gespeichert);
    // The list object remains, only emptied, so this is a different state from the null pointer
    // before any music was played.
    ASSERT_NE(vrw->Spielliste, nullptr);
    EXPECT_TRUE(vrw->Spielliste->IsEmpty());
    EXPECT_EQ(E(*vrw, "P3").MusikAktiv, 1);
    // "P3" is still marked as active, but an empty list gives the step nothing to play.
    vrw->MusikWeiter();
    EXPECT_TRUE(Spielende(*vrw).empty());

    // SpielMusik fills the list again from the new entries, after which the steps go on as usual,
    // from "P1" to "P2".
    vrw->SpielMusik(CQString("P1"));
    Ende("P1");
    vrw->MusikWeiter();
    EXPECT_EQ(Spielende(*vrw), (std::vector<std::string>{"P2"}));
}
