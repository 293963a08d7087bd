/*
 * Queues commands into the lists of a world and of an area registry, runs passes for a given frame
 * and checks what ran, in which order and with which owner. New commands go to the front of a list
 * and a pass works from the back towards the front, so commands run in the order they were queued,
 * and those added during a pass are still reached by it. Test commands write their number into a
 * log shared with the test, which shows the order afterwards. The rest compares the stored bytes
 * of lists and commands and loads them back, including empty places, a count that is too large and
 * an unknown class.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <iterator>
#include <memory>
#include <vector>

#include "area/CQKmmnd.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnd.h"
#include "area/CQaKmmnds.h"
#include "area/CQwKmmnd.h"
#include "area/CQwKmmnds.h"
#include "base/CQArchivHilfen.h"
#include "base/CQKlassenFabrik.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

namespace {

// A world command that notes its run; it may queue a follow-up into the
// list that runs it.
class ProtokollKmmnd : public CQKmmnd {
public:
    ProtokollKmmnd(uint32_t faellig, int nr, std::vector<int>& log,
                   std::vector<CQTamerixWelt*>* besitzer = nullptr)
        : CQKmmnd(faellig), Nr(nr), Log(log), Besitzer(besitzer) {}
    // Deletes a follow-up that was never queued. Once the run has handed it to the list the
    // pointer is null, so it is not deleted twice.
    ~ProtokollKmmnd() override { delete Folge; }

    void AusfuhrenWelt(CQTamerixWelt* welt) override {
        Log.push_back(Nr);
        if (Besitzer) Besitzer->push_back(welt);
        // A follow-up is queued only when both pointers are set, and only on the first run, since
        // the pointer is cleared straight after the hand-over.
        if (Liste && Folge) {
            Liste->FuegeEin(Folge);
            Folge = nullptr;
        }
    }
    void AusfuhrenAreaObj(CQTamerixAreaObj* areaObj) override {
        // The negative number shows in the log that the area run was called and not the world run,
        // which writes the positive one.
        Log.push_back(-Nr);
        if (AreaBesitzer) AreaBesitzer->push_back(areaObj);
    }

    int Nr = 0;
    std::vector<int>& Log;
    std::vector<CQTamerixWelt*>* Besitzer = nullptr;
    std::vector<CQTamerixAreaObj*>* AreaBesitzer = nullptr;
    // The list the follow-up goes into; not owned, and null for commands that queue nothing.
    CQKmmnds* Liste = nullptr;
    CQKmmnd* Folge = nullptr;  // owned until queued
};

// The bytes of one command as a list stores it: the mark 1 for a filled place, the class name, the
// code and the due frame. The frame goes through a signed integer, so 4294967295 is written as -1.
Bytes Kommando(int32_t code, uint32_t faellig, const char* klasse = "CQKmmnd") {
    return Folge({Ganz(1), Text(klasse), Ganz(code), Ganz(static_cast<int32_t>(faellig))});
}

// Queues a new copy of itself, due at once, on every run: without a limit the
// pass would never reach the front.
class EndlosKmmnd : public CQKmmnd {
public:
    explicit EndlosKmmnd(CQKmmnds& liste) : Liste(liste) {}
    // Each run adds one command while the pass removes the one that ran, so the list never gets
    // empty and never grows beyond a single waiting command.
    void AusfuhrenWelt(CQTamerixWelt* /*welt*/) override { Liste.FuegeEin(new EndlosKmmnd(Liste)); }
    CQKmmnds& Liste;
};

// A world without window, in a fresh data folder.
class Kmmnds : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
    }
};

}  // namespace

TEST_F(Kmmnds, FaelligeLaufenInDerReihenfolgeDesEinreihens) {
    std::vector<int> log;
    std::vector<CQTamerixWelt*> besitzer;
    CQwKmmnds liste(welt.get());
    // Three commands share frame 7, so only the order of queueing can decide which runs first. The
    // fourth, due at 8, has to survive the pass at 7.
    for (int nr = 1; nr <= 3; ++nr) liste.FuegeEin(new ProtokollKmmnd(7, nr, log, &besitzer));
    liste.FuegeEin(new ProtokollKmmnd(8, 4, log));

    EXPECT_EQ(liste.FuehreFaelligeAus(7), 3);
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(besitzer, (std::vector<CQTamerixWelt*>(3, welt.get())));
    ASSERT_EQ(liste.GibAnzahl(), 1);
    EXPECT_EQ(liste.GibBefehle().front()->GibFaellig(), 8u);
}

struct FaelligFall {
    uint32_t faellig;
    uint32_t spielFrame;
    bool laeuft;
};
class KmmndsFaellig : public Kmmnds, public ::testing::WithParamInterface<FaelligFall> {};

TEST_P(KmmndsFaellig, LaeuftWennNichtNachDemSpielFrame) {
    std::vector<int> log;
    CQwKmmnds liste(welt.get());
    liste.FuegeEin(new ProtokollKmmnd(GetParam().faellig, 1, log));
    liste.FuehreFaelligeAus(GetParam().spielFrame);
    EXPECT_EQ(log.size(), GetParam().laeuft ? 1u : 0u);
    // Done commands go; waiting ones stay as they were.
    EXPECT_EQ(liste.GibAnzahl(), GetParam().laeuft ? 0 : 1);
}
// The pairs 5/5 and 6/5 fix the border: a command runs in its own frame, not one frame before. The
// large values check that frames are compared unsigned; read as signed, 4294967295 would be -1 and
// would run at frame 1.
INSTANTIATE_TEST_SUITE_P(Frames, KmmndsFaellig,
                         ::testing::Values(FaelligFall{0, 1, true}, FaelligFall{5, 5, true},
                                           FaelligFall{6, 5, false},
                                           FaelligFall{4294967295u, 1, false},
                                           FaelligFall{4294967295u, 4294967295u, true}),
    [](const auto& i) { return FallName(i.param.faellig, i.param.spielFrame, i.param.laeuft); });

TEST_F(Kmmnds, WaehrendDesDurchlaufsEingereihtesLaeuftNochMit) {
    std::vector<int> log;
    CQwKmmnds liste(welt.get());
    // Command 1 queues number 2, due at 2, and command 3 queues number 4, due at 9. The pass at
    // frame 2 runs 1 and 3, then reaches the added number 2 and runs it too, and leaves number 4
    // waiting. This gives the log 1, 3, 2 and a count of 3.
    auto* erster = new ProtokollKmmnd(0, 1, log);
    erster->Liste = &liste;
    erster->Folge = new ProtokollKmmnd(2, 2, log);
    auto* zweiter = new ProtokollKmmnd(1, 3, log);
    zweiter->Liste = &liste;
    zweiter->Folge = new ProtokollKmmnd(9, 4, log);
    liste.FuegeEin(erster);
    liste.FuegeEin(zweiter);

    EXPECT_EQ(liste.FuehreFaelligeAus(2), 3);
    EXPECT_EQ(log, (std::vector<int>{1, 3, 2}));
    ASSERT_EQ(liste.GibAnzahl(), 1);
    EXPECT_EQ(liste.GibBefehle().front()->GibFaellig(), 9u);
}

TEST_F(Kmmnds, RecordByteGenauVonVorneNachHinten) {
    CQwKmmnds liste(welt.get());
    auto* alt = new CQKmmnd(300);
    liste.FuegeEin(alt);
    auto* neu = new CQKmmnd(4294967295u);
    neu->SetzCode(11001);
    liste.FuegeEin(neu);

    CQSpeicherOStream os;
    SpeichereObjekt(os, &liste);
    // The command queued last is at the front and so is written first. Only neu had its code set
    // to 11001; alt shows the default 1000.
    EXPECT_EQ(os.GibBytes(), Folge({Ganz(1), Text("CQwKmmnds"), Ganz(2), Kommando(11001, 4294967295u),
                                    Kommando(1000, 300)}));
    // Stored without the object frame, a list writes no mark and no class name, so an empty one is
    // just its count of 0.
    EXPECT_EQ(RecordVon(CQwKmmnds()), Ganz(0));

    CQaKmmnd a(7);
    a.SetzZielId(655606);  // not stored by the base
    EXPECT_EQ(a.GibKlassenName(), "CQaKmmnd");
    EXPECT_EQ(RecordVon(a), Folge({Ganz(1000), Ganz(7)}));
    CQwKmmnd w(4294967295u);
    EXPECT_EQ(w.GibKlassenName(), "CQwKmmnd");
    EXPECT_EQ(RecordVon(w), Folge({Ganz(1000), Ganz(-1)}));
}

TEST_F(Kmmnds, LadenHaengtHintenAnUndUeberspringtLeerePlaetze) {
    std::vector<int> log;
    CQwKmmnds liste(welt.get());
    liste.FuegeEin(new ProtokollKmmnd(1, 1, log));
    // Count 2, the first place empty (mark 0): one command, behind the one held.
    CQSpeicherIStream is(Folge({Ganz(2), Ganz(0), Kommando(1003, 12, "CQaKmmnd")}));
    liste.Laden(is);
    EXPECT_FALSE(is.Fail());
    ASSERT_EQ(liste.GibAnzahl(), 2);
    const CQKmmnd* geladen = liste.GibBefehle().back();
    EXPECT_EQ(geladen->GibKlassenName(), "CQaKmmnd");
    // The name alone could come from a stored text, so the cast also checks that the loaded object
    // really has the class named in the record.
    EXPECT_NE(dynamic_cast<const CQaKmmnd*>(geladen), nullptr);
    EXPECT_EQ(geladen->GibCode(), 1003);
    EXPECT_EQ(geladen->GibFaellig(), 12u);
    EXPECT_EQ(liste.GibBefehle().front()->GibFaellig(), 1u);
}

TEST_F(Kmmnds, SpeichernUndLadenBehaeltDieReihenfolge) {
    CQaKmmnds liste;
    // One list may hold commands of different classes. They are stored front to back, and loading
    // adds each at the back, so the order 1, 2, 3 survives; putting them in at the front would
    // turn it round.
    liste.FuegeEin(new CQaKmmnd(3));
    liste.FuegeEin(new CQwKmmnd(2));
    liste.FuegeEin(new CQKmmnd(1));
    const Bytes b = RecordVon(liste);
    CQaKmmnds zurueck;
    CQSpeicherIStream is(b);
    zurueck.Laden(is);
    std::vector<std::string> namen;
    std::vector<uint32_t> faellig;
    for (const CQKmmnd* k : zurueck.GibBefehle()) {
        namen.push_back(k->GibKlassenName());
        faellig.push_back(k->GibFaellig());
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"CQKmmnd", "CQwKmmnd", "CQaKmmnd"}));
    EXPECT_EQ(faellig, (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(RecordVon(zurueck), b);
}

TEST_F(Kmmnds, AreaListeLaeuftAufDerRegistratur) {
    std::vector<int> log;
    std::vector<CQTamerixAreaObj*> besitzer;
    // Declared before the list that points to it, so it is destroyed after the list.
    CQTamerixAreaObj areaObj;
    CQaKmmnds liste(&areaObj);
    EXPECT_EQ(liste.GibKlassenName(), "CQaKmmnds");
    auto* k = new ProtokollKmmnd(4, 1, log);
    k->AreaBesitzer = &besitzer;
    liste.FuegeEin(k);
    EXPECT_EQ(liste.FuehreFaelligeAus(4), 1);
    // Only the area run, with the registry.
    EXPECT_EQ(log, (std::vector<int>{-1}));
    EXPECT_EQ(besitzer, (std::vector<CQTamerixAreaObj*>{&areaObj}));
    EXPECT_EQ(liste.GibAnzahl(), 0);

    CQSpeicherOStream os;
    SpeichereObjekt(os, &liste);
    EXPECT_EQ(os.GibBytes(), Folge({Ganz(1), Text("CQaKmmnds"), Ganz(0)}));
}

TEST_F(Kmmnds, EndloserDurchlaufWirdGekappt) {
    CQwKmmnds liste(welt.get());
    liste.FuegeEin(new EndlosKmmnd(liste));
    // The pass stops after MaxLaeufe runs and returns that number. The command still waiting is
    // due at frame 0, so the next pass would start with it.
    EXPECT_EQ(liste.FuehreFaelligeAus(1), CQKmmnds::MaxLaeufe);
    // The last one queued waits for the next pass.
    EXPECT_EQ(liste.GibAnzahl(), 1);
    EXPECT_EQ(liste.GibBefehle().front()->GibFaellig(), 0u);
}

TEST_F(Kmmnds, BeschaedigteAnzahlEndetMitDemStrom) {
    CQwKmmnds liste(nullptr);
    // The count claims two thousand million commands but the stream holds one. Loading has to stop
    // when the data ends and keep the one command it could read.
    CQSpeicherIStream is(Folge({Ganz(2000000000), Kommando(1000, 1)}));
    liste.Laden(is);
    EXPECT_EQ(liste.GibAnzahl(), 1);
}

TEST_F(Kmmnds, BesitzerUndKlassenName) {
    CQwKmmnds liste;
    EXPECT_EQ(liste.GibKlassenName(), "CQwKmmnds");
    EXPECT_EQ(liste.GibBesitzer(), nullptr);
    liste.SetzBesitzer(welt.get());
    EXPECT_EQ(liste.GibBesitzer(), welt.get());
    // A list with nothing due runs nothing and deletes nothing.
    liste.FuegeEin(new CQKmmnd(50));
    // A null pointer is not taken into the list: the count checked below stays at 1.
    liste.FuegeEin(nullptr);
    EXPECT_EQ(liste.FuehreFaelligeAus(49), 0);
    EXPECT_EQ(liste.GibAnzahl(), 1);
}

using KmmndsDeathTest = Kmmnds;

TEST_F(KmmndsDeathTest, UnbekannteKlasseBeendetMit1002) {
    // Count 1, a filled place, then a class name the factory does not know. The exit code is
    // compared as 1002 & 0xFF, which is 234, because the platform passes on only the low eight
    // bits.
    const Bytes b = Folge({Ganz(1), Ganz(1), Text("CQKmmndGibtsNicht"), Ganz(1000), Ganz(0)});
    EXPECT_EXIT(
        {
            CQwKmmnds liste;
            CQSpeicherIStream is(b);
            liste.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}
