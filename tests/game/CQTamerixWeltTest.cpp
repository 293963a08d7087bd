#include <gtest/gtest.h>

#include <SFML/Audio/SoundBuffer.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "area/CQKmmnd.h"
#include "area/CQTamerixSpielFeld.h"
#include "area/CQwKmmnds.h"
#include "base/Konstanten.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "draw/SpriteBilder.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "game/Programm.h"
#include "sound/CQKlangVorrat.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/KlangDateien.h"
#include "tests/common/PixelMenge.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixStartMenu.h"

namespace {

// The headless window gets this size, and the expected field and picture sizes follow from it. The
// info position derives from the height too: 480 - 21 = 459.
constexpr int32_t kBreite = 640;
constexpr int32_t kHoehe = 480;

// A world on a headless window in a fresh data folder, with the
// process-wide switches as at program start.
class WeltTest : public DatenOrdnerTest {
protected:
    // The base class goes first because it provides the data folder. The switches are globals that
    // outlive a test, so each test sets them again before any world exists.
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        KrachAn = true;
        MusikAn = false;
        FilmAb = 0;
        StartLevelName.Empty();
        StartSprache.Empty();
        SpriteBilderAn = 1;
    }
    // The world goes first, while the data folder and the switches are still as the test left
    // them. Only then are the globals cleared and the folder given back.
    void TearDown() override {
        welt.reset();
        FilmAb = 0;
        StartLevelName.Empty();
        DatenOrdnerTest::TearDown();
    }

    // release() hands the window over to the world, which destroys it in its own teardown.
    // Assigning to a filled welt would build the new world before the old one is destroyed, so
    // tests that build twice reset welt in between.
    CQTamerixWelt& Baue() {
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(kBreite, kHoehe).release(),
                                               CQString("#148035889"));
        return *welt;
    }
    // Built, first step taken (start menu open), then in play: running and
    // with the window's focus.
    CQTamerixWelt& ImSpiel() {
        Baue();
        // EXPECT is used because the ASSERT macros need a function that returns void. This step
        // also moves both frame counters to 1, so tests that depend on exact counts set them
        // afresh or save them first.
        EXPECT_EQ(welt->Schritt(), 0);
        welt->ZeigStartMenu(false);
        welt->SetzPause(false);
        welt->pFenster->Fokus = true;
        return *welt;
    }
    // Writes a file of one zero byte, enough for tests where only its presence matters. The path
    // is relative to the data folder and needs a folder part, which is created when it is missing.
    static void LegeAn(const std::string& datei) {
        std::filesystem::create_directories(std::filesystem::path(datei).parent_path());
        SchreibeDatei(datei, {0});
    }

    // Owns the world under test. It is empty until Baue, and tests may reset it early to watch the
    // teardown or to build again.
    std::unique_ptr<CQTamerixWelt> welt;
};

// A play field that counts its frame steps.
class ZaehlFeld : public CQTamerixSpielFeld {
public:
    // Geometry and text are mere fillers, as FrameSchritt below replaces the work of the field.
    explicit ZaehlFeld(CQTamerixWelt* welt)
        : CQTamerixSpielFeld(welt, true, 1.0, CQPunkt(0.0, 0.0), CQPunkt(100.0, 100.0),
                             CQPunkt(0.0, 0.0), CQPunkt(100.0, 100.0), CQString()) {}
    // Does not call the base class, so a step changes nothing but these two records. The flag
    // handed in is kept so that a test can check what the world passed on.
    bool FrameSchritt(bool ruhig) override {
        ++Schritte;
        LetztesRuhig = ruhig;
        return true;
    }
    int32_t Schritte = 0;
    bool LetztesRuhig = false;
};

// A world command that counts its runs.
class ZaehlKmmnd : public CQKmmnd {
public:
    // The first argument is the game frame from which the command is due. The counter is held by
    // reference because the command leaves the list after its run; the test's variable must
    // therefore outlive the command.
    ZaehlKmmnd(uint32_t faellig, int32_t& zaehler) : CQKmmnd(faellig), Zaehler(zaehler) {}
    void AusfuhrenWelt(CQTamerixWelt*) override { ++Zaehler; }
    int32_t& Zaehler;
};

}  // namespace

// ---- construction -----------------------------------------------------------

TEST_F(WeltTest, ErsterStartOhneSchnellSpeicher) {
    CQTamerixWelt& w = Baue();

    // The failed quick-save leaves mode 0: the start menu opens next step.
    EXPECT_EQ(w.GibSpielModus(), CQTamerixWelt::ModusStartMenuOeffnen);
    ASSERT_NE(w.HolSpielFelder(), nullptr);
    // Exactly one field exists after construction, and it must be both the front of the list and
    // the current one. The ASSERTs guard the dereferences that follow.
    ASSERT_EQ(w.HolSpielFelder()->size(), 1u);
    CQTamerixSpielFeld* feld = w.HolSpielFeld();
    ASSERT_EQ(feld, w.HolSpielFelder()->front());
    EXPECT_TRUE(feld->IstAktuell());
    EXPECT_EQ(feld->GibFeldGroesse().IntX(), kBreite);
    EXPECT_EQ(feld->GibFeldGroesse().IntY(), kHoehe);
    EXPECT_EQ(feld->GibBildGroesse().IntX(), kBreite);
    EXPECT_EQ(feld->GibBildGroesse().IntY(), kHoehe);

    EXPECT_EQ(w.HolStartName(), "Tamerix");
    EXPECT_EQ(w.HolSpielName(), "Tamerix");
    EXPECT_EQ(w.sSpielerName, "DerNeue");
    EXPECT_EQ(w.sAnrede, "Du");
    EXPECT_EQ(w.sKennung, "#148035889");
    EXPECT_EQ(w.sSpeicherEndung, EditionsKuerzel);
    EXPECT_EQ(w.sLevelEndung, "lvl");
    EXPECT_EQ(w.sWiederholung, "Nein");
    ASSERT_NE(w.HolSpieler(), nullptr);
    EXPECT_EQ(w.HolSpieler()->GibKlassenName(), "CQSpieler");
    EXPECT_EQ(w.HolSpieler()->GibName(), "DerNeue");
    EXPECT_EQ(w.HolSpieler()->GibAnrede(), "Du");
    EXPECT_FALSE(w.HolSpieler()->IstOnline());

    // The stage thresholds stay at 0 until SetzLevelNummer gets a positive number.
    for (int32_t stufe : w.lStufe) EXPECT_EQ(stufe, 0);
    EXPECT_TRUE(w.bPause);
    EXPECT_EQ(w.HolMusik(), nullptr);
    EXPECT_EQ(w.HolKrach(), nullptr);
    EXPECT_NE(w.HolBefehle(), nullptr);
    EXPECT_NE(w.HolKommandos(), nullptr);
    EXPECT_NE(w.HolStartMenu(), nullptr);
    EXPECT_NE(w.HolHauptMenu(), nullptr);
    EXPECT_NE(w.HolOptionenMenu(), nullptr);
    ASSERT_NE(w.HolInfo(), nullptr);
    EXPECT_EQ(w.HolInfo()->GibAnzahl(), 0);
    ASSERT_NE(w.HolZufall(), nullptr);
    EXPECT_EQ(w.HolZufall()->GibAnzahl(), 2400);
    EXPECT_EQ(w.ptInfo.IntX(), 8);
    EXPECT_EQ(w.ptInfo.IntY(), kHoehe - 21);
}

struct HintergrundFall {
    int32_t filmAb;
    const char* spec;
};
// Lets GoogleTest print a failing case by its value instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const HintergrundFall& f) { return os << f.filmAb; }
class WeltHintergrund : public WeltTest, public ::testing::WithParamInterface<HintergrundFall> {};

// The constructor chooses the background, so FilmAb must be set before Baue. Any value but 0 in
// the cases, even the negative -3, leads to the film picture.
TEST_P(WeltHintergrund, NachFilmSchalter) {
    FilmAb = GetParam().filmAb;
    Baue();
    EXPECT_EQ(welt->pFenster->Hintergrund.Spec, GetParam().spec);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltHintergrund, ::testing::Values(
    HintergrundFall{0, "_Weltraum0_.jpg|X,X,X,X,192,192,192"},
    HintergrundFall{5, "_FilmAb_.png|X,X,X,X,192,192,192"},
    HintergrundFall{-3, "_FilmAb_.png|X,X,X,X,192,192,192"}),
    [](const auto& i) { return FallName("FilmAb", i.param.filmAb); });

// Building without the check file turns the global KrachAn off, which is why it is switched on
// again before the second world. The files hold a single zero byte, so their existence alone is
// enough to get a sound object.
TEST_F(WeltTest, KlangNurMitPruefDateiMusikNieBeimStart) {
    Baue();
    EXPECT_EQ(welt->HolKrach(), nullptr);
    EXPECT_FALSE(KrachAn);
    welt.reset();

    KrachAn = true;
    LegeAn("Klang/_QKrach/SoundLaden1.ogg");
    LegeAn("Klang/_QMusik/LeierMusik05.ogg");
    Baue();
    EXPECT_NE(welt->HolKrach(), nullptr);
    EXPECT_TRUE(KrachAn);
    // Music is off at program start, check file or not.
    EXPECT_EQ(welt->HolMusik(), nullptr);
}

// The effects decode in the picture pool; the list holds what the files
// themselves give, and no stock stays in use after the start.
TEST_F(WeltTest, EffekteAusDemBilderPoolWieAusDenDateien) {
    ASSERT_TRUE(SchreibePixelBlatt(16));
    const char* const effekte[] = {"SoundLaden1", "Warnung", "Achtung", "Tanken", "ZerstorungA1"};
    // Each effect is 0.1 s longer than the one before, from 0.2 s up to 0.6 s. Swapped entries
    // would thus already differ in their sample count.
    double sekunden = 0.2;
    for (const char* name : effekte) {
        ASSERT_TRUE(SchreibeTon(std::string("Klang/_QKrach/") + name + ".ogg", 330.0, sekunden));
        sekunden += 0.1;
    }
    Baue();
    ASSERT_NE(welt->GibZeichnen()->GibSprites(), nullptr);
    EXPECT_EQ(CQKlangVorrat::GibAktiven(), nullptr);
    const CQTxKrach* krach = welt->HolKrach();
    ASSERT_NE(krach, nullptr);
    EXPECT_EQ(krach->Eintraege.GetCount(), 5);
    for (const char* name : effekte) {
        const KrachEintrag* e = krach->HolEintrag(CQString(name));
        ASSERT_NE(e, nullptr) << name;
        sf::SoundBuffer direkt;
        ASSERT_TRUE(direkt.loadFromFile(std::string("Klang/_QKrach/") + name + ".ogg")) << name;
        // Must stop the test on a mismatch: the comparison below reads this many samples from both
        // buffers and would run past the end of a shorter one.
        ASSERT_EQ(e->Puffer->getSampleCount(), direkt.getSampleCount()) << name;
        EXPECT_TRUE(std::equal(direkt.getSamples(), direkt.getSamples() + direkt.getSampleCount(),
                               e->Puffer->getSamples()))
            << name;
    }
}

// Uses a world of its own instead of the fixture's. With a null window the constructor still keeps
// the ID, but creates neither field, drawing object nor commands and stays in the mode before the
// start.
TEST_F(WeltTest, OhneFensterBleibtDieWeltLeer) {
    CQTamerixWelt w(nullptr, "#1");
    EXPECT_EQ(w.sKennung, "#1");
    EXPECT_EQ(w.GibSpielModus(), CQTamerixWelt::ModusVorStart);
    EXPECT_EQ(w.HolSpielFeld(), nullptr);
    EXPECT_EQ(w.GibZeichnen(), nullptr);
    EXPECT_EQ(w.HolBefehle(), nullptr);
    // No play field: the step asks to end the program.
    EXPECT_EQ(w.Schritt(), 1);
}

// ---- step -------------------------------------------------------------------

TEST_F(WeltTest, ErsterSchrittOeffnetDasStartMenu) {
    Baue();
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusStartMenu);
    EXPECT_TRUE(welt->HolStartMenu()->IstOffen());
    EXPECT_TRUE(welt->bPause);
    EXPECT_TRUE(welt->bMausAn);
    EXPECT_EQ(welt->HolBefehle()->GibMaus()->GibCursorId(), 22);
    // The first frame of a level always counts as game time.
    EXPECT_EQ(welt->GibFrameZahl(), 1u);
    EXPECT_EQ(welt->lSpielFrames, 1u);

    // Here the two counters part: after the second step the frame count is 2 while the game frames
    // remain at 1.
    EXPECT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(welt->GibFrameZahl(), 2u);
    EXPECT_EQ(welt->lSpielFrames, 1u);  // paused: the game stands still
}

// A frozen step returns 0 but leaves counters, fields, commands and the save request untouched.
// The second half shows that the request was only put off: the first step after the thaw runs the
// field and takes bSichern.
TEST_F(WeltTest, EingefrorenNurLevelEndeUndWarten) {
    CQTamerixWelt& w = ImSpiel();
    // The raw pointer is kept to read the counts later. The test never deletes the field, since it
    // is handed over to the world in the next line.
    auto* feld = new ZaehlFeld(&w);
    w.SetzSpielFeld(feld);
    w.HolBefehle()->SetzeBefehl(20);
    w.bSichern = true;
    const uint32_t frames = w.GibFrameZahl();
    const uint32_t spielFrames = w.lSpielFrames;

    w.bEingefroren = true;
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(w.GibFrameZahl(), frames);
    EXPECT_EQ(w.lSpielFrames, spielFrames);
    EXPECT_EQ(feld->Schritte, 0);
    // A step that handles input would have moved this counter from 1 to 0.
    EXPECT_EQ(w.HolBefehle()->BefehlZaehler(20), 1);  // no input read
    EXPECT_TRUE(w.HolBefehle()->IstNeu());
    EXPECT_TRUE(w.bSichern);

    w.bEingefroren = false;
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(feld->Schritte, 1);
    EXPECT_FALSE(w.bSichern);
}

// One command slot before and after a single step. A step moves Stand by one towards zero from
// either side: 3 becomes 2, and -2 becomes -1.
struct BefehlFall {
    int32_t slot;
    int32_t stand;
    int32_t danach;
    bool ausgefuehrt;
};
std::ostream& operator<<(std::ostream& os, const BefehlFall& f) {
    return os << "slot " << f.slot << " stand " << f.stand;
}
class WeltBefehle : public WeltTest, public ::testing::WithParamInterface<BefehlFall> {};

TEST_P(WeltBefehle, ZaehlenUndAusfuehren) {
    const BefehlFall& f = GetParam();
    CQTamerixWelt& w = ImSpiel();
    CQBefehle& befehle = *w.HolBefehle();
    // Sets Stand directly so that negative values can be tried as well, and therefore has to raise
    // Neu by hand.
    befehle.Befehle[f.slot].Stand = f.stand;
    befehle.Neu = true;
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(befehle.BefehlZaehler(f.slot), f.danach);
    EXPECT_EQ(befehle.GibAktivitaet(), f.ausgefuehrt);
    // The dispatch takes the new flag.
    EXPECT_EQ(befehle.IstNeu(), !f.ausgefuehrt);
}

// Slots 13 and 14 mark the border: up to 13 a command is counted down but not dispatched, from 14
// on it is. GoogleTest needs unique names within a suite, so the name takes the slot and the
// stand, as slot 13 appears twice.
INSTANTIATE_TEST_SUITE_P(Faelle, WeltBefehle, ::testing::Values(
    BefehlFall{0, 3, 2, false},
    BefehlFall{13, 1, 0, false},
    BefehlFall{13, -2, -1, false},
    BefehlFall{14, 1, 0, true},
    BefehlFall{223, 2, 1, true},
    BefehlFall{100, -3, -2, true}),
    [](const auto& i) { return FallName(i.param.slot, i.param.stand); });

// ImSpiel gave the window focus; without it the step still returns 0, but the command waits unread
// with its counter at 1 and its new flag set.
TEST_F(WeltTest, OhneFokusKeineEingabe) {
    CQTamerixWelt& w = ImSpiel();
    w.pFenster->Fokus = false;
    w.HolBefehle()->SetzeBefehl(20);
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(w.HolBefehle()->BefehlZaehler(20), 1);
    EXPECT_TRUE(w.HolBefehle()->IstNeu());
}

// A command runs once its due frame is not above lSpielFrames. At 10 the ones for 10 and 0 run and
// leave the list, while the one for 11 stays, so the count goes from 3 to 1 and then to 0.
TEST_F(WeltTest, WeltKommandosNachSpielFrames) {
    CQTamerixWelt& w = ImSpiel();
    w.lSpielFrames = 10;
    int32_t faellig = 0, spaeter = 0, null = 0;
    w.HolKommandos()->FuegeEin(new ZaehlKmmnd(10, faellig));
    w.HolKommandos()->FuegeEin(new ZaehlKmmnd(11, spaeter));
    w.HolKommandos()->FuegeEin(new ZaehlKmmnd(0, null));

    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(faellig, 1);
    EXPECT_EQ(null, 1);
    EXPECT_EQ(spaeter, 0);
    EXPECT_EQ(w.HolKommandos()->GibAnzahl(), 1);

    // lSpielFrames is 11 now.
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(spaeter, 1);
    EXPECT_EQ(faellig, 1);
    EXPECT_EQ(w.HolKommandos()->GibAnzahl(), 0);
}

// On the second options page the step returns 0 without stepping the fields or moving either
// counter. The normal step before it proves that the field is really reached in play.
TEST_F(WeltTest, OptionenSeiteZweiHaeltDieSpielFelderAn) {
    CQTamerixWelt& w = ImSpiel();
    auto* feld = new ZaehlFeld(&w);
    w.SetzSpielFeld(feld);
    EXPECT_EQ(w.HolSpielFeld(), w.HolSpielFelder()->front());  // the first stays current

    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(feld->Schritte, 1);
    EXPECT_FALSE(feld->LetztesRuhig);

    // Sets the mode directly, without opening a menu, so that nothing but the mode can make the
    // difference.
    w.lSpielModus = CQTamerixWelt::ModusOptionenMenu2;
    const uint32_t frames = w.GibFrameZahl();
    const uint32_t spielFrames = w.lSpielFrames;
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(feld->Schritte, 1);
    EXPECT_EQ(w.GibFrameZahl(), frames);
    EXPECT_EQ(w.lSpielFrames, spielFrames);
}

// Both counters are unsigned and wrap without error. One step after the largest value the frame
// count is 0, but the game frame count is 1, so the two must not be expected to stay equal.
TEST_F(WeltTest, ZaehlerLaufenUeber) {
    CQTamerixWelt& w = ImSpiel();
    w.lFrameZahl = std::numeric_limits<uint32_t>::max();
    w.lSpielFrames = std::numeric_limits<uint32_t>::max();
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(w.GibFrameZahl(), 0u);
    EXPECT_EQ(w.lSpielFrames, 1u);
}

// Two separate reasons make a step return 1. bBeenden is taken back before the second check, so
// that result can only come from the missing field. Setting a null field clears the current one
// and empties the list.
TEST_F(WeltTest, SchrittEndeDurchBeendenOderOhneSpielFeld) {
    CQTamerixWelt& w = ImSpiel();
    w.bBeenden = true;
    EXPECT_EQ(w.Schritt(), 1);
    w.bBeenden = false;
    w.SetzSpielFeld(nullptr);
    EXPECT_EQ(w.HolSpielFeld(), nullptr);
    ASSERT_NE(w.HolSpielFelder(), nullptr);
    EXPECT_TRUE(w.HolSpielFelder()->empty());
    EXPECT_EQ(w.Schritt(), 1);
}

// The line tells whether the save was written.
TEST_F(WeltTest, NummerierteSicherungMeldetIhrErgebnis) {
    // The first round runs without the Save folder, the second with it, each with a world of its
    // own.
    for (bool mitOrdner : {false, true}) {
        if (mitOrdner) std::filesystem::create_directories("Save");
        CQTamerixWelt& w = ImSpiel();
        // The field's frame number becomes part of the file name, here Tx_77_.
        w.HolSpielFeld()->SetzFrameZahl(77);
        w.bSichern = true;
        EXPECT_EQ(w.Schritt(), 0);
        // The request is cleared even when the save fails, so a failure is reported once and not
        // tried again in each step.
        EXPECT_FALSE(w.bSichern);
        ASSERT_GE(w.HolInfo()->GibAnzahl(), 1);
        // The file on disk decides which message is expected. Without the folder it cannot exist;
        // with the folder the message must match whatever is found.
        const bool da = std::filesystem::is_regular_file("Save/Tx_77_Tamerix.tx3q");
        if (!mitOrdner) {
            EXPECT_FALSE(da);
        }
        EXPECT_EQ(*w.HolInfo()->GibZeile(0),
                  da ? "Spielstand sichern .. 'Tx_77_Tamerix' .. fertig."
                     : "Spielstand sichern .. 'Tx_77_Tamerix' .. Fehler!");
        // Destroys this world before the next round builds its own; otherwise both would exist for
        // a moment.
        welt.reset();
    }
}

// A running step at frame 150 leaves two lines in the list. Frame 300 is a multiple of 150 as
// well, but with the pause on the count stays at 2.
TEST_F(WeltTest, MeldungenRollenNurImLaufendenSpiel) {
    CQTamerixWelt& w = ImSpiel();
    w.HolInfo()->NeueMeldung("eins");
    w.lFrameZahl = 150;
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(w.HolInfo()->GibAnzahl(), 2);

    w.SetzPause(true);
    w.lFrameZahl = 300;
    EXPECT_EQ(w.Schritt(), 0);
    EXPECT_EQ(w.HolInfo()->GibAnzahl(), 2);
}

// The level /LvlName= named ends the program when it cannot start; the
// first level of a group chosen in the game does not.
struct UnlesbarFall {
    // Empty means that the game chooses the first level of the group. Otherwise it is the name
    // given on the command line, and ergebnis is what the failing step must return.
    const char* kommandoLevel;
    int32_t ergebnis;
};
class WeltUnlesbarerLevel : public WeltTest, public ::testing::WithParamInterface<UnlesbarFall> {};

TEST_P(WeltUnlesbarerLevel, BeendetNurVonDerKommandoZeile) {
    CQTamerixWelt& w = ImSpiel();
    // Must be set between ImSpiel and NeuesSpiel, because NeuesSpiel takes the name. That call
    // only marks the start; the level is tried in the following step and fails, as the fresh
    // folder holds no level file.
    StartLevelName = GetParam().kommandoLevel;
    w.NeuesSpiel();
    EXPECT_TRUE(w.bLevelStart);
    // Keeps what the failed start prints to stderr out of the test log; the text itself is not
    // compared.
    testing::internal::CaptureStderr();
    EXPECT_EQ(w.Schritt(), GetParam().ergebnis);
    testing::internal::GetCapturedStderr();
    // Even after the failed start a current field must remain, whether the program goes on or
    // ends.
    ASSERT_NE(w.HolSpielFeld(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltUnlesbarerLevel, ::testing::Values(
    UnlesbarFall{"", 0}, UnlesbarFall{"TamerixLevel_77", 1}),
    [](const auto& i) { return FallName("Kommando", i.param.kommandoLevel); });

// ---- services ---------------------------------------------------------------

struct LevelFall {
    // The expected groups hold ten levels each, in line with (number - 1) / 10 + 1: 20 gives group
    // 2, 21 gives group 3. Zero and negative numbers land in group 1 and leave the thresholds at
    // 0.
    int32_t nummer;
    int32_t gruppe;
    bool stufen;  // thresholds 0, 9, 11, 17, 20, 21, 21; else all 0
};
std::ostream& operator<<(std::ostream& os, const LevelFall& f) { return os << f.nummer; }
class WeltLevelNummer : public WeltTest, public ::testing::WithParamInterface<LevelFall> {};

TEST_P(WeltLevelNummer, GruppeUndStufen) {
    const LevelFall& f = GetParam();
    CQTamerixWelt& w = Baue();
    w.SetzLevelNummer(f.nummer);
    EXPECT_EQ(w.GibLevelNummer(), f.nummer);
    EXPECT_EQ(w.lLevelGruppe, f.gruppe);
    const int32_t erwartet[7] = {0, 9, 11, 17, 20, 21, 21};
    for (int32_t i = 0; i < 7; ++i) EXPECT_EQ(w.lStufe[i], f.stufen ? erwartet[i] : 0) << i;
    // From the starting value 0 the maximum rises to a positive number, but a negative one does
    // not pull it down.
    EXPECT_EQ(w.lMaxLevelNummer, f.nummer > 0 ? f.nummer : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltLevelNummer, ::testing::Values(
    LevelFall{10, 1, true}, LevelFall{11, 2, true}, LevelFall{20, 2, true},
    LevelFall{21, 3, true}, LevelFall{0, 1, false}, LevelFall{-4, 1, false}),
    [](const auto& i) { return FallName("Nummer", i.param.nummer); });

// A stage is reached when the level is at least its threshold. Stage 2 needs 11, so level 10 fails
// and 11 passes; stages 5 and 6 share 21. Stages -1 and 7 lie outside the seven entries and give
// false, however high the level.
struct StufenFall {
    int32_t level;
    int32_t stufe;
    bool erreicht;
};
std::ostream& operator<<(std::ostream& os, const StufenFall& f) {
    return os << "level " << f.level << " stage " << f.stufe;
}
class WeltStufe : public WeltTest, public ::testing::WithParamInterface<StufenFall> {};

TEST_P(WeltStufe, IstErreicht) {
    CQTamerixWelt& w = Baue();
    w.SetzLevelNummer(GetParam().level);
    EXPECT_EQ(w.IstStufeErreicht(GetParam().stufe), GetParam().erreicht);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltStufe, ::testing::Values(
    StufenFall{10, 2, false}, StufenFall{11, 2, true}, StufenFall{20, 5, false},
    StufenFall{21, 5, true}, StufenFall{21, 6, true}, StufenFall{1, 0, true},
    StufenFall{30, 7, false}, StufenFall{30, -1, false}),
    [](const auto& i) { return FallName(i.param.level, i.param.stufe); });

// The name is kept in the world and in the player's profile, and both must change together.
TEST_F(WeltTest, SpielerNameAendertDasProfil) {
    CQTamerixWelt& w = Baue();
    w.SetzSpielerName("Anna");
    EXPECT_EQ(w.sSpielerName, "Anna");
    EXPECT_EQ(w.HolSpieler()->GibName(), "Anna");
}

TEST_F(WeltTest, HolTextNachSprachTabelle) {
    // Only serves to create the Txt folder for the table written below.
    LegeAn("Txt/x");
    {
        std::vector<uint8_t> bytes;
        const std::string text = "00001 \"00001\"\n00002 \"Hallo\"\n";
        bytes.assign(text.begin(), text.end());
        SchreibeDatei("Txt/TextDaten.de", bytes);
    }
    // The table has to exist before this call, since name and salutation are already looked up
    // during construction. Without a table they get their defaults, as in the first test; with a
    // table that lacks their keys they come out empty.
    CQTamerixWelt& w = Baue();
    EXPECT_EQ(w.HolText("00001", "Vorgabe"), "Vorgabe");  // the text is the key
    EXPECT_EQ(w.HolText("00002", "Vorgabe"), "Hallo");
    EXPECT_EQ(w.HolText("00003", "Vorgabe"), "");         // missing key
    // The file lacks the keys of the defaults: empty name and salutation.
    EXPECT_EQ(w.sSpielerName, "");
    EXPECT_EQ(w.sAnrede, "");
}

TEST_F(WeltTest, TexteUndVariablen) {
    CQTamerixWelt& w = Baue();
    EXPECT_EQ(w.DialogVariable("SPIELERNAME"), "DerNeue");
    EXPECT_EQ(w.DialogVariable("ANREDE"), "Du");
    EXPECT_EQ(w.DialogVariable("WIEDERHOLUNG"), "Nein");
    // Variable names are case-sensitive. An unknown or empty name gives the error text and not an
    // empty string.
    EXPECT_EQ(w.DialogVariable("spielername"), "*Fehler*");
    EXPECT_EQ(w.DialogVariable(""), "*Fehler*");

    // Only the exact text "1" means yes. "11" shows that the whole string counts, not its first
    // character.
    const std::vector<std::pair<const char*, const char*>> antworten = {
        {"1", "Ja"}, {"2", "Nein"}, {"", "Nein"}, {"11", "Nein"}};
    for (const auto& a : antworten) {
        w.SetzWiederholung(a.first);
        EXPECT_EQ(w.sWiederholung, a.second) << a.first;
    }

    EXPECT_EQ(w.GruppenTitel(-1), "Demo");
    EXPECT_EQ(w.GruppenTitel(0), "Neues Spiel");
    EXPECT_EQ(w.GruppenTitel(1), "[ein]KinderSpiel");
    EXPECT_EQ(w.GruppenTitel(3), "Kehrwende");
    // A group without a title of its own falls back to its folder name.
    EXPECT_EQ(w.GruppenTitel(7), "Grp7/");
    w.SetzLevelGruppe(2);
    EXPECT_EQ(w.GruppenOrdner(), "Grp2/");
    EXPECT_EQ(w.sGruppenTitel, "Zugleine");
    EXPECT_EQ(w.lMaxLevelGruppe, 2);
    w.SetzLevelGruppe(0);
    EXPECT_EQ(w.GruppenOrdner(), "");
    // The highest group only grows: going from group 2 back to 0 clears the folder but leaves the
    // maximum at 2.
    EXPECT_EQ(w.lMaxLevelGruppe, 2);
}

struct NamensFall {
    const char* text;
    const char* erwartet;
};
class WeltStartName : public WeltTest, public ::testing::WithParamInterface<NamensFall> {};

// Start name and level name are cut by the same rule. "Level.lvx.alt" becomes "Level", a text
// without a dot stays whole, and a leading dot leaves an empty name.
TEST_P(WeltStartName, TeilVorDemErstenPunkt) {
    CQTamerixWelt& w = Baue();
    w.SetzStartName(GetParam().text);
    w.SetzLevelName(GetParam().text);
    EXPECT_EQ(w.HolStartName(), GetParam().erwartet);
    EXPECT_EQ(w.HolLevelName(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltStartName, ::testing::Values(
    NamensFall{"Level.lvx.alt", "Level"}, NamensFall{"Ohne", "Ohne"},
    NamensFall{".lvx", ""}),
    [](const auto& i) { return FallName(i.param.text); });

// Empty input is a case of its own: it keeps the old start name, whereas ".lvx" above does replace
// it with an empty one.
TEST_F(WeltTest, LeererStartNameLaesstIhnStehen) {
    CQTamerixWelt& w = Baue();
    w.SetzStartName("");
    EXPECT_EQ(w.HolStartName(), "Tamerix");
}

// Without a command-line level the group decides: group 2 starts at level 11, group 0 is first
// turned into 1, and group 4 gets the name "Tamerix". The level number remains 0 in these cases.
// The name TamerixLevel_7 instead yields number 7 and its group 1.
struct NeuesSpielFall {
    int32_t gruppe;
    const char* kommandoLevel;
    const char* start;
    int32_t gruppeDanach;
    int32_t nummer;
};
class WeltNeuesSpiel : public WeltTest, public ::testing::WithParamInterface<NeuesSpielFall> {};

TEST_P(WeltNeuesSpiel, NenntDenLevel) {
    const NeuesSpielFall& f = GetParam();
    CQTamerixWelt& w = Baue();
    StartLevelName = f.kommandoLevel;
    // Written directly, since SetzLevelGruppe would also change the title and the highest group.
    w.lLevelGruppe = f.gruppe;
    w.HolInfo()->NeueMeldung("alt");
    w.NeuesSpiel();
    EXPECT_TRUE(w.bLevelStart);
    EXPECT_TRUE(w.bSpielGestartet);
    EXPECT_EQ(w.HolStartName(), f.start);
    EXPECT_EQ(w.lLevelGruppe, f.gruppeDanach);
    EXPECT_EQ(w.GibLevelNummer(), f.nummer);
    EXPECT_EQ(w.HolInfo()->GibAnzahl(), 0);
    // The command line's level is taken once; its start is the one that
    // ends the program when it fails.
    EXPECT_EQ(StartLevelName.GetLength(), 0);
    EXPECT_EQ(w.bKommandoLevelStart, std::string(f.kommandoLevel).size() > 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltNeuesSpiel, ::testing::Values(
    NeuesSpielFall{0, "", "TamerixLevel_1", 1, 0},
    NeuesSpielFall{2, "", "TamerixLevel_11", 2, 0},
    NeuesSpielFall{4, "", "Tamerix", 4, 0},
    NeuesSpielFall{0, "TamerixLevel_7", "TamerixLevel_7", 1, 7}),
    [](const auto& i) { return FallName(i.param.gruppe, i.param.kommandoLevel); });

struct MenuFall {
    bool pausiert;
};
class WeltHauptMenu : public WeltTest, public ::testing::WithParamInterface<MenuFall> {};

TEST_P(WeltHauptMenu, StelltDiePauseWiederHer) {
    CQTamerixWelt& w = ImSpiel();
    w.SetzPause(GetParam().pausiert);
    // Mouse and cursor get values that differ from the menu's own, which are on and 22. Otherwise
    // the checks after closing could not tell restored values from those the menu left behind.
    w.ZeigMaus(false);
    w.HolBefehle()->GibMaus()->SetzCursorId(26);

    w.ZeigHauptMenu(true);
    EXPECT_EQ(w.GibSpielModus(), CQTamerixWelt::ModusHauptMenu);
    EXPECT_TRUE(w.HolHauptMenu()->IstOffen());
    EXPECT_TRUE(w.bPause);
    EXPECT_TRUE(w.bMausAn);
    EXPECT_EQ(w.HolBefehle()->GibMaus()->GibCursorId(), 22);

    w.ZeigHauptMenu(false);
    EXPECT_EQ(w.GibSpielModus(), CQTamerixWelt::ModusSpiel);
    EXPECT_FALSE(w.HolHauptMenu()->IstOffen());
    EXPECT_EQ(w.bPause, GetParam().pausiert);
    EXPECT_FALSE(w.bMausAn);
    EXPECT_EQ(w.HolBefehle()->GibMaus()->GibCursorId(), 26);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltHauptMenu, ::testing::Values(MenuFall{false}, MenuFall{true}),
    [](const auto& i) { return FallName("Pausiert", i.param.pausiert); });

// true asks for music regardless of MusikAn, false follows that switch. With MusikAn off, false
// therefore also drops music that is already there.
TEST_F(WeltTest, SchaltMusikWechselt) {
    CQTamerixWelt& w = Baue();
    w.SchaltMusik(false);
    EXPECT_EQ(w.HolMusik(), nullptr);  // music switch off
    w.SchaltMusik(true);
    EXPECT_NE(w.HolMusik(), nullptr);
    w.SchaltMusik(false);
    EXPECT_EQ(w.HolMusik(), nullptr);
    MusikAn = true;
    w.SchaltMusik(false);
    EXPECT_NE(w.HolMusik(), nullptr);
    // TearDown does not reset this global, so the test puts it back itself.
    MusikAn = false;
}

// A picture is taken when the field's frame is a multiple of the step: 10 with step 5 is filmed, 3
// is not. Steps of 1, 0 and -4 film frame 3 as well, so values below 1 must never be used as a
// divisor. Frame 0 would fit step 5, but the pause prevents it.
struct FilmFall {
    int32_t schritt;
    uint32_t feldFrame;
    bool pause;
    bool gefilmt;
};
std::ostream& operator<<(std::ostream& os, const FilmFall& f) {
    return os << "step " << f.schritt << " frame " << f.feldFrame << (f.pause ? " paused" : "");
}
class WeltFilm : public WeltTest, public ::testing::WithParamInterface<FilmFall> {};

TEST_P(WeltFilm, JedesNteFeldFrame) {
    const FilmFall& f = GetParam();
    CQTamerixWelt& w = ImSpiel();
    w.bFilm = true;
    // Counts the pictures left, so a drop from 10 to 9 proves that one was taken.
    w.lFilmRest = 10;
    w.lFilmSchritt = f.schritt;
    w.bPause = f.pause;
    w.HolSpielFeld()->SetzFrameZahl(f.feldFrame);
    EXPECT_TRUE(w.Zeichne());
    EXPECT_EQ(w.lFilmRest, f.gefilmt ? 9 : 10);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltFilm, ::testing::Values(
    FilmFall{5, 10, false, true}, FilmFall{5, 3, false, false}, FilmFall{5, 0, true, false},
    FilmFall{1, 3, false, true}, FilmFall{0, 3, false, true}, FilmFall{-4, 3, false, true}),
    [](const auto& i) { return FallName(i.param.schritt, i.param.feldFrame, i.param.pause); });

TEST_F(WeltTest, FilmEndetNachDemLetztenBild) {
    CQTamerixWelt& w = ImSpiel();
    w.SchaltFilm(true);
    EXPECT_TRUE(w.bFilm);
    EXPECT_TRUE(w.bPause);
    EXPECT_EQ(*w.HolInfo()->GibZeile(0), "Film l\xE4uft!");
    // Starting the film has paused the game, and a paused game is not filmed, so the end would not
    // be reached without this call.
    w.SetzPause(false);
    // With nothing left, the next filmed frame ends the film, sets the rest back to 100000 and
    // shows the mouse.
    w.lFilmRest = 0;
    // A field frame that is filmed: the default game's field has run a frame.
    w.HolSpielFeld()->SetzFrameZahl(0);
    w.Zeichne();
    EXPECT_FALSE(w.bFilm);
    EXPECT_EQ(w.lFilmRest, 100000);
    EXPECT_EQ(*w.HolInfo()->GibZeile(0), "Film stopp!");
    EXPECT_TRUE(w.bMausAn);
}

// Zeichne itself clears the request, so a second frame does not take another picture.
TEST_F(WeltTest, BildschussGiltEinenFrame) {
    CQTamerixWelt& w = ImSpiel();
    w.bBildschuss = true;
    w.Zeichne();
    EXPECT_FALSE(w.bBildschuss);
}

// ---- shutdown ---------------------------------------------------------------

namespace {

// Destructors append their names here. It has to live outside the objects, which are gone when it
// is read, and it keeps its content between cases, so the test clears it first.
std::vector<std::string> Abbau;

class ProtokollFenster : public CQSfmlWindow {
public:
    // Sets size and palette itself, as this window is built directly and not by KopflosesFenster.
    ProtokollFenster() : CQSfmlWindow(nullptr, CQString(""), kBreite, kHoehe, 0) {
        Breite = kBreite;
        Hoehe = kHoehe;
        SetzeGroesse(CQPkt(kBreite, kHoehe));
        BaueStandardPalette();
    }
    // The body of a derived destructor runs before that of its base, so the entry marks the
    // beginning of the teardown.
    ~ProtokollFenster() override { Abbau.push_back("Fenster"); }
};

class ProtokollZeichnen : public CQZeichnen {
public:
    ProtokollZeichnen(CQSfmlWindow* fenster, bool direkt) : CQZeichnen(fenster, direkt) {}
    ~ProtokollZeichnen() override { Abbau.push_back("Zeichnen"); }
};

}  // namespace

struct AbbauFall {
    bool direkt;
};
class WeltAbbau : public WeltTest, public ::testing::WithParamInterface<AbbauFall> {};

TEST_P(WeltAbbau, FensterVorDerSzene) {
    Abbau.clear();
    welt = std::make_unique<CQTamerixWelt>(new ProtokollFenster, CQString("#1"));
    // The world creates its drawing object in the constructor, so the logging one can only be
    // swapped in afterwards. It must happen before the first step, so that the frame is drawn with
    // the new object, which the world then owns and destroys.
    delete welt->pZeichnen;
    welt->pZeichnen = new ProtokollZeichnen(welt->pFenster, GetParam().direkt);
    // Something in every kind of layer storage when the scene manager goes.
    welt->HolInfo()->NeueMeldung("Zeile");
    welt->pFenster->Fokus = true;
    EXPECT_EQ(welt->Schritt(), 0);
    welt->pZeichnen->Kreis(true, 500, 2000, 1, CQPunkt(50.0, 50.0), 10.0, 1, 2, 127);
    welt->pZeichnen->Linie(100, 1003, 2, CQPunkt(0.0, 0.0), CQPunkt(30.0, 40.0), 1, 2, 127);
    welt.reset();
    // Compares the whole log, so each object must go exactly once and the window first. The
    // drawing object's destructor therefore must not rely on the window, and this holds for both
    // values of direkt.
    EXPECT_EQ(Abbau, (std::vector<std::string>{"Fenster", "Zeichnen"}));
}

INSTANTIATE_TEST_SUITE_P(Faelle, WeltAbbau, ::testing::Values(AbbauFall{true}, AbbauFall{false}),
    [](const auto& i) { return FallName("Direkt", i.param.direkt); });
