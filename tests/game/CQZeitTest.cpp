#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Window/Event.hpp>

#include "base/CQKlassenFabrik.h"
#include "base/CQStdioFile.h"
#include "draw/CQCursor.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQZeit.h"
#include "platform/Signale.h"
#include "platform/Uhr.h"
#include "tests/common/Bytes.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FensterTest.h"
#include "tests/common/PixelMenge.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/common/SpeicherStream.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

// A clock under the test's control: every reading moves it on by proLesen,
// every sleep by the time slept. Sleeps are recorded with the time left to
// the end of the frame.
class ProbeUhr : public CQUhr {
public:
    double Lies() override {
        ++lesungen;
        double r = t;
        t += proLesen;
        return r;
    }
    void Schlafe(double ms) override {
        schlaefe.push_back(ms);
        t += ms;
    }

    double t = 1000.0;
    double proLesen = 0.0;
    int lesungen = 0;
    std::vector<double> schlaefe;
};

// Readings from a list; after its end each reading is one more than the last.
class ListenUhr : public CQUhr {
public:
    explicit ListenUhr(std::vector<double> werte) : werte(std::move(werte)) {}
    double Lies() override {
        if (naechster < werte.size()) return letzter = werte[naechster++];
        ++naechster;
        return letzter += 1.0;
    }
    void Schlafe(double) override {}

    std::vector<double> werte;
    std::size_t naechster = 0;
    double letzter = 0.0;
};

sf::Event Fokus(bool gewonnen) {
    sf::Event e;
    e.type = gewonnen ? sf::Event::GainedFocus : sf::Event::LostFocus;
    return e;
}

sf::Event Taste(sf::Keyboard::Key taste, bool unten) {
    sf::Event e;
    e.type = unten ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    e.key = {};
    e.key.code = taste;
    return e;
}

sf::Event Rad(float delta, bool neu = true) {
    sf::Event e;
    if (neu) {
        e.type = sf::Event::MouseWheelScrolled;
        e.mouseWheelScroll.wheel = sf::Mouse::VerticalWheel;
        e.mouseWheelScroll.delta = delta;
    } else {
        e.type = sf::Event::MouseWheelMoved;
        e.mouseWheel.delta = static_cast<int>(delta);
    }
    return e;
}

}  // namespace

TEST(Zeit, StoppuhrMisstVonStartBisLies) {
    ProbeUhr uhr;
    CQZeit zeit;
    zeit.SetzUhr(&uhr);
    zeit.Start();
    uhr.t += 12.5;
    EXPECT_DOUBLE_EQ(zeit.GibVergangen(), 12.5);
    // A clock that went back gives 0, not a negative time.
    uhr.t -= 100.0;
    EXPECT_DOUBLE_EQ(zeit.GibVergangen(), 0.0);
}

TEST(Zeit, OhneStartZeitLiestNichts) {
    ListenUhr uhr({0.0, 50.0});
    CQZeit zeit;
    zeit.SetzUhr(&uhr);
    zeit.Start();  // start = 0: never counts as started
    EXPECT_FALSE(zeit.Lies());
    EXPECT_DOUBLE_EQ(zeit.GibJetzt(), 0.0);
    EXPECT_DOUBLE_EQ(zeit.GibVergangen(), 0.0);
}

TEST(Zeit, StartetMitDerSystemUhr) {
    CQZeit zeit;
    EXPECT_GT(zeit.GibStart(), 0.0);
    EXPECT_TRUE(zeit.Lies());
}

TEST(Zeit, KlassenNameUndFabrik) {
    RegistriereAlleKlassen();
    std::unique_ptr<CQObjekt> o(ErzeugeObjekt("CQZeit"));
    ASSERT_NE(dynamic_cast<CQZeit*>(o.get()), nullptr);
    EXPECT_EQ(o->GibKlassenName(), "CQZeit");
}

struct FrameFall {
    const char* name;
    double arbeit;        // ms between the last frame wait and this one
    int32_t vorher;       // frame rate before
    double schlupf;
    int32_t fps;
};

class WarteFrame : public ::testing::TestWithParam<FrameFall> {};

TEST_P(WarteFrame, SchlupfUndFrameRate) {
    const FrameFall& f = GetParam();
    ProbeUhr uhr;
    uhr.proLesen = 0.25;
    CQZeit zeit;
    zeit.SetzUhr(&uhr);
    zeit.SetzPeriode(40.0);
    zeit.Start();
    const double start = zeit.GibStart();
    uhr.t = start + f.arbeit;
    FramesProSekunde = f.vorher;

    EXPECT_DOUBLE_EQ(zeit.WarteFrame(nullptr, nullptr, nullptr, nullptr), f.schlupf);
    EXPECT_EQ(FramesProSekunde, f.fps);
    // The next frame is timed from the end of the wait, which comes only
    // after more than the period.
    EXPECT_GT(zeit.GibStart() - start, 40.0);
    EXPECT_LE(zeit.GibStart() - start, f.arbeit > 40.0 ? f.arbeit + 1.0 : 41.0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, WarteFrame,
    ::testing::Values(FrameFall{"Luft", 10.0, 0, 30.0, 25},
                      FrameFall{"Ueberlauf", 80.0, 25, -40.0, 18},
                      // 0 is no slack: the mean of 25 and the previous rate.
                      FrameFall{"GenauDiePeriode", 40.0, 20, 0.0, 22},
                      FrameFall{"UeberlaufVonNull", 80.0, 0, -40.0, 6},
                      FrameFall{"KnappeLuft", 39.75, 3, 0.25, 25}),
    [](const ::testing::TestParamInfo<FrameFall>& i) { return std::string(i.param.name); });

TEST(Zeit, WarteFrameEndetErstNachDerPeriode) {
    // Entry at exactly 40 ms, two more readings at 40: the wait goes on
    // until a reading lies beyond the period.
    ListenUhr uhr({1000.0, 1040.0, 1040.0, 1040.0, 1040.5, 1041.0});
    CQZeit zeit;
    zeit.SetzUhr(&uhr);
    zeit.SetzPeriode(40.0);
    zeit.Start();
    EXPECT_DOUBLE_EQ(zeit.WarteFrame(nullptr, nullptr, nullptr, nullptr), 0.0);
    EXPECT_EQ(uhr.naechster, 6u);  // the last reading restarted the stopwatch
    EXPECT_DOUBLE_EQ(zeit.GibStart(), 1041.0);
}

TEST(Zeit, WarteFrameSchlaeftNurBeiMehrAlsZweiMsRest) {
    ProbeUhr uhr;
    uhr.proLesen = 0.1;
    CQZeit zeit;
    zeit.SetzUhr(&uhr);
    zeit.SetzPeriode(40.0);
    zeit.Start();
    const double start = zeit.GibStart();
    uhr.t = start + 30.0;
    zeit.WarteFrame(nullptr, nullptr, nullptr, nullptr);
    ASSERT_FALSE(uhr.schlaefe.empty());
    for (double ms : uhr.schlaefe) EXPECT_DOUBLE_EQ(ms, 1.0);
    // 10 ms left: sleeps while more than 2 ms remain, so at most 8 of them.
    EXPECT_LE(uhr.schlaefe.size(), 8u);
    EXPECT_GE(uhr.schlaefe.size(), 7u);
}

TEST(Zeit, WarteSchlaeftInMillisekunden) {
    struct Fall {
        int32_t ms;
        std::vector<double> schlaefe;
    };
    const Fall faelle[] = {{5, {1.0, 1.0, 1.0, 1.0, 1.0}}, {1, {1.0}}, {0, {}}, {-3, {}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ms);
        ProbeUhr uhr;
        CQZeit zeit;
        zeit.SetzUhr(&uhr);
        zeit.Warte(f.ms);
        EXPECT_EQ(uhr.schlaefe, f.schlaefe);
    }
}

TEST(Zeit, WarteMitSystemUhrWartetSoLange) {
    CQZeit zeit;
    const double vorher = UhrLies();
    zeit.Warte(15);
    const double dauer = UhrLies() - vorher;
    EXPECT_GE(dauer, 15.0);
    EXPECT_LT(dauer, 1000.0);  // a unit mix-up, not speed: a loaded machine sleeps longer
}

class ZeitEreignis : public ::testing::Test {
protected:
    void SetUp() override {
        fenster = KopflosesFenster(64, 48);
        fenster->Fokus = true;
    }

    CQZeit zeit;
    std::unique_ptr<CQSfmlWindow> fenster;
    CQTastaturImSpiel tastatur;
    CQMausImSpiel maus;
};

TEST_F(ZeitEreignis, FokusFolgtDemFenster) {
    zeit.BehandleEreignis(Fokus(false), nullptr, fenster.get(), &tastatur, &maus);
    EXPECT_FALSE(zeit.IstFokus());
    EXPECT_FALSE(fenster->Fokus);
    EXPECT_FALSE(tastatur.IstFokus());
    EXPECT_FALSE(maus.IstFokus());

    zeit.BehandleEreignis(Fokus(true), nullptr, fenster.get(), &tastatur, &maus);
    EXPECT_TRUE(zeit.IstFokus());
    EXPECT_TRUE(fenster->Fokus);
    EXPECT_TRUE(tastatur.IstFokus());
    EXPECT_TRUE(maus.IstFokus());
}

// Counts how often the focus handling puts it on the window.
class ZaehlCursor : public CQCursor {
public:
    ZaehlCursor() : CQCursor(nullptr) {}
    bool Anwenden() override {
        ++angewendet;
        return true;
    }
    int angewendet = 0;
};

TEST_F(ZeitEreignis, FokusGewinnZeigtDenCursorDerWelt) {
    // The wrapper's own cursor is the arrow; a file cursor the world set
    // must come back after the player switched away and back.
    ZaehlCursor eigener, welt;
    CQCursor* vorher = fenster->Cursor;
    fenster->Cursor = &eigener;
    fenster->WeltCursor = &welt;
    zeit.BehandleEreignis(Fokus(false), nullptr, fenster.get(), &tastatur, &maus);
    zeit.BehandleEreignis(Fokus(true), nullptr, fenster.get(), &tastatur, &maus);
    EXPECT_EQ(welt.angewendet, 1);
    EXPECT_EQ(eigener.angewendet, 0);

    fenster->WeltCursor = nullptr;
    zeit.BehandleEreignis(Fokus(false), nullptr, fenster.get(), &tastatur, &maus);
    zeit.BehandleEreignis(Fokus(true), nullptr, fenster.get(), &tastatur, &maus);
    EXPECT_EQ(eigener.angewendet, 1);
    fenster->Cursor = vorher;
}

TEST_F(ZeitEreignis, ZweiterFokusGewinnAendertNichts) {
    // The timer has the focus already; the others were changed behind its back.
    fenster->Fokus = false;
    tastatur.SetzFokus(false);
    maus.SetzFokus(false);
    zeit.BehandleEreignis(Fokus(true), nullptr, fenster.get(), &tastatur, &maus);
    EXPECT_FALSE(fenster->Fokus);
    EXPECT_FALSE(tastatur.IstFokus());
    EXPECT_FALSE(maus.IstFokus());
    // Likewise a loss without the focus.
    zeit.SetzFokus(false);
    fenster->Fokus = true;
    zeit.BehandleEreignis(Fokus(false), nullptr, fenster.get(), &tastatur, &maus);
    EXPECT_TRUE(fenster->Fokus);
}

TEST_F(ZeitEreignis, FokusOhneTastaturUndMaus) {
    zeit.BehandleEreignis(Fokus(false), nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(zeit.IstFokus());
    zeit.BehandleEreignis(Fokus(true), nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(zeit.IstFokus());
}

TEST_F(ZeitEreignis, RadZaehltGanzeSchritteNurVomNeuenEreignis) {
    struct Fall {
        const char* name;
        std::vector<sf::Event> ereignisse;
        int32_t vorher;
        int32_t rad;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Fall faelle[] = {
        {"ganze Schritte", {Rad(1.0f), Rad(2.0f)}, 0, 3},
        {"abgeschnitten zur Null", {Rad(2.7f), Rad(-1.5f)}, 0, 1},
        {"unter einem Schritt", {Rad(0.9f), Rad(-0.9f)}, 5, 5},
        {"altes Ereignis zaehlt nicht", {Rad(1.0f, false), Rad(1.0f)}, 0, 1},
        {"Unsinn bleibt draussen", {Rad(nan), Rad(3.0e9f)}, 7, 7},
        {"haelt an der Grenze", {Rad(1000.0f)}, std::numeric_limits<int32_t>::max() - 10,
         std::numeric_limits<int32_t>::max()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        maus.Rad = f.vorher;
        for (const sf::Event& e : f.ereignisse) zeit.BehandleEreignis(e, nullptr, fenster.get(), &tastatur, &maus);
        EXPECT_EQ(maus.GibRad(), f.rad);
    }
    // Without a mouse the wheel is ignored.
    zeit.BehandleEreignis(Rad(1.0f), nullptr, fenster.get(), &tastatur, nullptr);
}

class ZeitFenster : public FensterTest {
protected:
    void TearDown() override {
        SgSetzeBeendenZurueck();
        FensterTest::TearDown();
    }
};

TEST_F(ZeitFenster, SchliessenEreignisSchliesstDasFenster) {
    CQZeit zeit;
    sf::Event zu;
    zu.type = sf::Event::Closed;
    zeit.BehandleEreignis(zu, &Fenster(), nullptr, nullptr, nullptr);
    EXPECT_FALSE(Fenster().isOpen());
}

TEST_F(ZeitFenster, BeendenSignalSchliesstBeimNaechstenPumpen) {
    CQZeit zeit;
    zeit.HoleEreignisse(&Fenster(), nullptr, nullptr, nullptr);
    EXPECT_TRUE(Fenster().isOpen());
    SgFordereBeendenAn();
    zeit.HoleEreignisse(&Fenster(), nullptr, nullptr, nullptr);
    EXPECT_FALSE(Fenster().isOpen());
}

class ZeitLog : public DatenOrdnerTest {};

TEST_F(ZeitLog, OeffneLogSetztDenOrdnerNurEinmalDavor) {
    std::filesystem::create_directory("Save");
    struct Fall {
        const char* ordner;
        const char* name;
        const char* pfad;
    };
    const Fall faelle[] = {
        {"Save", "zeit.log", "Save/zeit.log"},
        {"Save", "Save/zeit.log", "Save/zeit.log"},
        {"", "zeit.log", "zeit.log"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::filesystem::remove(f.pfad);
        CQZeit zeit;
        ASSERT_TRUE(zeit.OeffneLog(f.ordner, f.name));
        ASSERT_NE(zeit.GibLog(), nullptr);
        EXPECT_EQ(zeit.GibLog()->GetFilePath().GibText(), f.pfad);
        EXPECT_TRUE(std::filesystem::exists(f.pfad));
    }
}

TEST_F(ZeitLog, OeffneLogLehntAb) {
    CQZeit zeit;
    EXPECT_FALSE(zeit.OeffneLog("", ""));
    EXPECT_FALSE(zeit.OeffneLog("fehlt", "zeit.log"));  // folder missing
    EXPECT_EQ(zeit.GibLog(), nullptr);
    ASSERT_TRUE(zeit.OeffneLog("", "eins.log"));
    EXPECT_FALSE(zeit.OeffneLog("", "zwei.log"));
    EXPECT_EQ(zeit.GibLog()->GetFilePath().GibText(), "eins.log");
    EXPECT_FALSE(std::filesystem::exists("zwei.log"));
}

TEST_F(ZeitLog, RecordBytes) {
    CQZeit ohne;
    ohne.SetzLogZaehler(-2);
    EXPECT_EQ(RecordVon(ohne), (Bytes{0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));

    CQZeit mit;
    ASSERT_TRUE(mit.OeffneLog("", "z.log"));
    mit.SetzLogZaehler(7);
    EXPECT_EQ(RecordVon(mit), (Bytes{5, 0, 0, 0, 'z', '.', 'l', 'o', 'g', 7, 0, 0, 0}));
}

// Reading the record touches no file; the log opens anew (truncated) only
// when the loaded game is taken.
TEST_F(ZeitLog, LadenOeffnetDenLogErstWennDasSpielGenommenWird) {
    SchreibeDatei("z.log", {'a', 'l', 't'});
    CQZeit zeit;
    CQSpeicherIStream is(Folge({Text("z.log"), Ganz(9)}));
    zeit.Laden(is);
    EXPECT_EQ(zeit.GibLog(), nullptr);
    EXPECT_EQ(zeit.GibLogZaehler(), 0);
    EXPECT_EQ(LeseDatei("z.log"), (Bytes{'a', 'l', 't'}));
    CQZeit::OeffneGeladeneLogs();
    ASSERT_NE(zeit.GibLog(), nullptr);
    EXPECT_EQ(zeit.GibLog()->GetFilePath().GibText(), "z.log");
    EXPECT_TRUE(LeseDatei("z.log").empty());  // truncated
}

// A record read and thrown away, or read before a new load began, opens
// nothing, and a missing log is not created.
TEST_F(ZeitLog, VerworfenerOderVergessenerRecordOeffnetNichts) {
    SchreibeDatei("z.log", {'a', 'l', 't'});
    {
        CQZeit verworfen;
        CQSpeicherIStream is(Folge({Text("z.log"), Ganz(9)}));
        verworfen.Laden(is);
    }
    CQZeit vergessen;
    CQSpeicherIStream is(Folge({Text("neu.log"), Ganz(9)}));
    vergessen.Laden(is);
    CQZeit::VergissWartende();
    CQZeit::OeffneGeladeneLogs();
    EXPECT_EQ(vergessen.GibLog(), nullptr);
    EXPECT_EQ(LeseDatei("z.log"), (Bytes{'a', 'l', 't'}));
    EXPECT_FALSE(std::filesystem::exists("neu.log"));
}

TEST_F(ZeitLog, LadenOhnePfadBehaeltDenZaehler) {
    CQZeit zeit;
    CQSpeicherIStream is(Folge({Text(""), Ganz(9)}));
    zeit.Laden(is);
    EXPECT_EQ(zeit.GibLog(), nullptr);
    EXPECT_EQ(zeit.GibLogZaehler(), 9);
}

// A loaded log path that is not a plain "*.log" name is ignored: the file it
// names, relative to the working folder "innen", stays as it was.
struct FremderLogFall {
    const char* name;
    std::string pfad;   // empty: the absolute path of the victim
    const char* opfer;  // below the test folder
};
class FremderLog : public ZeitLog, public ::testing::WithParamInterface<FremderLogFall> {};

TEST_P(FremderLog, WirdNichtGeoeffnet) {
    const FremderLogFall& f = GetParam();
    std::filesystem::create_directories("innen/Save");
    SchreibeDatei(f.opfer, {'x'});
    const std::string pfad = f.pfad.empty() ? (ordner / f.opfer).string() : f.pfad;
    std::filesystem::current_path("innen");
    {
        CQZeit zeit;
        CQSpeicherIStream is(Folge({Text(pfad), Ganz(9)}));
        zeit.Laden(is);
        CQZeit::OeffneGeladeneLogs();
        EXPECT_EQ(zeit.GibLog(), nullptr);
        EXPECT_EQ(zeit.GibLogZaehler(), 0);
    }
    std::filesystem::current_path(ordner);
    EXPECT_EQ(LeseDatei(f.opfer), (Bytes{'x'}));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FremderLog,
    ::testing::Values(FremderLogFall{"Spielstand", "Anna.tx3q", "innen/Anna.tx3q"},
                      FremderLogFall{"InEinemOrdner", "Save/Anna.log", "innen/Save/Anna.log"},
                      FremderLogFall{"SpielstandImOrdner", "Save/Anna.tx3q", "innen/Save/Anna.tx3q"},
                      FremderLogFall{"RueckStrich", "Save\\Anna.log", "innen/Save\\Anna.log"},
                      FremderLogFall{"Hinauf", "../opfer.log", "opfer.log"},
                      FremderLogFall{"HinaufDurchEinenOrdner", "Save/../../opfer.log", "opfer.log"},
                      FremderLogFall{"Absolut", "", "opfer.log"},
                      FremderLogFall{"PunktPunkt", "..", "opfer.log"},
                      FremderLogFall{"NullByteVorDerEndung", std::string("Anna.tx3q\0.log", 14),
                                     "innen/Anna.tx3q"}),
    [](const ::testing::TestParamInfo<FremderLogFall>& info) { return std::string(info.param.name); });

TEST_F(ZeitLog, KurzerRecordSchadetNicht) {
    const Bytes faelle[] = {{}, {5, 0, 0, 0, 'a'}, Text("z.log")};
    for (const Bytes& b : faelle) {
        CQZeit zeit;
        CQSpeicherIStream is(b);
        zeit.Laden(is);
        EXPECT_EQ(zeit.GibLogZaehler(), 0);
    }
}

// The pump hands the window's key presses and releases to the keyboard in
// their order, so a tap between two polls is held in the next poll and
// released in the one after.
TEST_F(ZeitEreignis, TastenEreignisseErreichenDieTastatur) {
    SkriptEingabe quelle;
    tastatur.SetzQuelle(&quelle);
    zeit.BehandleEreignis(Taste(sf::Keyboard::P, true), nullptr, fenster.get(), &tastatur, &maus);
    zeit.BehandleEreignis(Taste(sf::Keyboard::P, false), nullptr, fenster.get(), &tastatur, &maus);
    EXPECT_EQ(tastatur.GibEreignisZahl(), 2);
    EXPECT_TRUE(tastatur.Abfrage());
    EXPECT_EQ(tastatur.GibGehalten(sf::Keyboard::P), 1);
    EXPECT_TRUE(tastatur.Abfrage());
    EXPECT_EQ(tastatur.Tasten[sf::Keyboard::P].Losgelassen, 1);
    EXPECT_EQ(tastatur.Text.GibText(), "p");
    // Nothing without a keyboard.
    zeit.BehandleEreignis(Taste(sf::Keyboard::P, true), nullptr, fenster.get(), nullptr, &maus);
    EXPECT_EQ(tastatur.GibEreignisZahl(), 0);
}
