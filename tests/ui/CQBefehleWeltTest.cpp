/*
 * Checks what the world's command table does with raised command slots, and which of them it uses
 * up. Input comes in two ways: Tippe and Frame send scripted keys through the key pass, while
 * Dispatch raises slots directly and runs one dispatch. The tests then read the world, the area,
 * the selection tools and the slot counters, all of which hang on the one world the Welt fixture
 * builds. Table-driven tests cover single dispatches and tool endings; the plain tests follow
 * sequences of clicks and keys, where each step builds on the state the last one left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <SFML/Window/Keyboard.hpp>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/CQSprache.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSprung.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tasks/CQLeitLinie.h"
#include "tests/common/KrachLog.h"
#include "tests/ui/BefehlsWeltTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTamerixStatistik.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using K = sf::Keyboard;

// A windowless world in play (every stage open, no game running, not
// paused) whose current field is a level's area of 8000 x 6000 units on an
// 800 x 600 screen, with its overview window. The world's own command table
// reads keys and mouse from a script.
class Welt : public BefehlsWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueSpielWelt();
        // A failed ASSERT inside BaueSpielWelt only leaves that function, so without this check
        // SetUp would go on and dereference a world that was never finished.
        if (HasFatalFailure()) return;
        ASSERT_NE(reg->HolAuswahl(), nullptr);
        ASSERT_NE(area->HolLevelFertig(), nullptr);
        // One pass with no key held, so each test starts with an empty keyboard.
        Frame({});
    }

    // Pressed in one frame, let go in the next.
    void Tippe(std::initializer_list<int32_t> gehalten, int32_t taste) {
        // Clears whatever the last call left held, as Frame(gehalten) below releases only the
        // tapped key. With LControl and Backspace, the first pass sees both down and the second
        // sees LControl alone.
        quelle.Tasten({});
        for (int32_t k : gehalten) quelle.Unten[k] = true;
        quelle.Unten[taste] = true;
        befehle->Durchgang();
        Frame(gehalten);
    }
    // The slots raised as keys raise them, then one dispatch.
    void Dispatch(const std::vector<int32_t>& slots) {
        // All slots are raised before the single FuehreAus, so they meet in the same dispatch and
        // the order of the list doesn't decide the order in which they act. A slot that a dispatch
        // leaves raised is still raised in the next one.
        for (int32_t nr : slots) befehle->SetzeBefehl(nr);
        befehle->FuehreAus();
    }
    // The slot's counter: 0 once a dispatch has taken it, 1 when raised once and still waiting, -2
    // when locked.
    int32_t Stand(int32_t nr) const { return befehle->BefehlZaehler(nr); }
    // Reads row 0 of the message log. A missing log, an empty log and a null row all give an empty
    // string, so a test can compare with "" to say that nothing was reported.
    std::string LetzteMeldung() const {
        const CQInfo* info = welt->HolInfo();
        const CQString* zeile = info && info->GibAnzahl() > 0 ? info->GibZeile(0) : nullptr;
        return zeile ? zeile->CStr() : std::string();
    }
    // A craft at (x, y), in the registry.
    CQAreaMbl* Boot(double x, double y) {
        // The tests keep the raw pointer only to ask for ids and guide lines; they never delete
        // the craft.
        auto* m = new CQAreaMbl(area.get(), 2, CQString("AREAMOBIL"));
        m->SetzePosition(CQPunkt(x, y));
        return m;
    }
    // A left or right click on the object of the id.
    void Klick(int32_t slot, uint32_t id) {
        // The object must be set before the dispatch, since the click itself carries no target.
        // Slot 8 is the left button and slot 10 the right one; id 0 stands for nothing under the
        // mouse.
        reg->SetzMausObjekt(id);
        Dispatch({slot});
    }

};

// ------------------------------------------------------------ one dispatch

// The world as the dispatch finds it and what it leaves.
struct DispatchFall {
    const char* name;
    int32_t modus;
    bool pause;
    std::vector<int32_t> slots;
    std::function<void(CQTamerixWelt&, CQTamerixArea&)> vorher;
    std::function<void(const CQTamerixWelt&, const CQTamerixArea&)> danach;
    std::vector<int32_t> genommen;   // 0 afterwards
    std::vector<int32_t> geblieben;  // still raised afterwards
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// DispatchFall. Without it a failing row would be printed as raw bytes instead of by its name.
void PrintTo(const DispatchFall& f, std::ostream* os) {
    *os << f.name;
}
class WeltDispatch : public Welt, public ::testing::WithParamInterface<DispatchFall> {};

TEST_P(WeltDispatch, WirkungUndSlots) {
    const DispatchFall& f = GetParam();
    // Mode and pause are written directly, without any command. vorher runs after them and can
    // therefore still change both, as the tool rows do when they switch a real tool on.
    welt->lSpielModus = f.modus;
    welt->bPause = f.pause;
    if (f.vorher) f.vorher(*welt, *area);
    Dispatch(f.slots);
    // An ASSERT inside danach leaves only that lambda, so the slot checks below run even if it
    // fails.
    if (f.danach) f.danach(*welt, *area);
    for (int32_t nr : f.genommen) EXPECT_EQ(Stand(nr), 0) << "slot " << nr;
    for (int32_t nr : f.geblieben) EXPECT_EQ(Stand(nr), 1) << "slot " << nr;
}

using W = CQTamerixWelt;
using A = CQTamerixArea;
constexpr int32_t kSpiel = CQWeltZustand::ModusSpiel;
// The guide line tool runs in this mode too, not just the bearing tool; the tool messages further
// down rely on that.
constexpr int32_t kPeil = CQWeltZustand::ModusPeilWerkzeug;
constexpr int32_t kFlug = CQWeltZustand::ModusFlugbahnWerkzeug;

// Puts a game in progress. This decides two rows: slot 39 (restart) is accepted only with it, and
// slot 77 (radar) is refused because of it.
void SpielLaeuft(W& w, A&) {
    w.bSpielGestartet = true;
    w.SetzLevelNummer(3);
}
// Switches the tool on through the selection, not just by mode number, so that its step count
// stands at 1 and a row can tell a tool that ended (step 0) from one that stayed.
void PeilAn(W&, A& a) {
    a.HolAreaObj()->HolAuswahl()->SchaltPeilMessung(1);
}
// The same for the trajectory tool, whose progress is read from GibFlugbahnZahl; it is back at 0
// once the tool has ended.
void FlugAn(W&, A& a) {
    a.HolAreaObj()->HolAuswahl()->SchaltGravFlugbahn(1);
}

// Each row reads: name, mode, paused, slots raised, setup, checks, slots expected at 0, slots
// expected at 1. Many commands come as a pair of rows, one where the command applies and one where
// it is refused. A refused command usually keeps its slot raised, but not in every case, so the
// last two lists matter as much as the checks. The names become part of the test names and must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Faelle, WeltDispatch,
    ::testing::Values(
        DispatchFall{"KlavierSchaltetEin", kSpiel, false, {20}, nullptr,
                     [](const W& w, const A&) {
                         EXPECT_EQ(w.GibSpielModus(), CQWeltZustand::ModusNotenSpiel);
                         // The row starts unpaused, so the pause comes from entering piano mode.
                         EXPECT_TRUE(w.bPause);
                         ASSERT_NE(w.HolMusik(), nullptr);
                         ASSERT_NE(w.HolMusik()->HolInstrument(), nullptr);
                         EXPECT_EQ(w.HolMusik()->HolInstrument()->InstrumentName.GibText(), "Klavier");
                     },
                     {20}, {}},
        // Rows in order: 20 enters piano mode, 21 then leaves it (no beep).
        DispatchFall{"KlavierUndSinusZugleich", kSpiel, false, {20, 21}, nullptr,
                     [](const W& w, const A&) {
                         EXPECT_EQ(w.GibSpielModus(), kSpiel);
                         // Leaving piano mode does not lift the pause that entering it set: the
                         // world started running and ends paused, though the mode is the normal
                         // one again.
                         EXPECT_TRUE(w.bPause);
                     },
                     {20, 21}, {}},
        DispatchFall{"ImKlavierWirdNichtsAusgefuehrt", CQWeltZustand::ModusNotenSpiel, false,
                     {34, 20, 35}, nullptr,
                     [](const W& w, const A&) {
                         // In piano mode the dispatch neither acts on these slots nor takes them:
                         // pause, piano and end all stay raised at 1.
                         EXPECT_FALSE(w.bPause);
                         EXPECT_FALSE(w.bBeenden);
                         EXPECT_EQ(w.GibSpielModus(), CQWeltZustand::ModusNotenSpiel);
                     },
                     {}, {34, 20, 35}},
        DispatchFall{"PauseImLauf", kSpiel, false, {34},
                     [](W& w, A&) { w.lSchnellVorlauf = 7; },
                     [](const W& w, const A&) {
                         EXPECT_TRUE(w.bPause);
                         // Pausing keeps the remaining fast forward of 7; the next row shows that
                         // it is dropped only when the pause is left.
                         EXPECT_EQ(w.lSchnellVorlauf, 7);
                     },
                     {34}, {}},
        DispatchFall{"WeiterAusDerPause", kSpiel, true, {34},
                     [](W& w, A&) { w.lSchnellVorlauf = 7; },
                     [](const W& w, const A&) {
                         EXPECT_FALSE(w.bPause);
                         // Resuming sets fast forward back from 7 to 0, so the world goes on at
                         // normal pace.
                         EXPECT_EQ(w.lSchnellVorlauf, 0);
                     },
                     {34}, {}},
        DispatchFall{"PauseAbgelehntImLevelEnde", kSpiel, false, {34},
                     [](W&, A& a) { a.HolLevelFertig()->SetzAbspann(40); },
                     [](const W& w, const A&) { EXPECT_FALSE(w.bPause); }, {}, {34}},
        // A pause from elsewhere (a craft lost in the countdown) can still be
        // left: the countdown waits for it.
        DispatchFall{"WeiterAusDerPauseImLevelEnde", kSpiel, true, {34},
                     [](W&, A& a) { a.HolLevelFertig()->SetzAbspann(40); },
                     [](const W& w, const A&) { EXPECT_FALSE(w.bPause); }, {34}, {}},
        DispatchFall{"PosEinsImLaufSchrittNull", kSpiel, false, {119},
                     [](W& w, A&) { w.lEinzelSchritte = 0; },
                     [](const W& w, const A&) { EXPECT_EQ(w.lEinzelSchritte, 0); }, {}, {119}},
        DispatchFall{"PosEinsInDerPause", kSpiel, true, {119}, nullptr,
                     [](const W& w, const A&) { EXPECT_EQ(w.lEinzelSchritte, 1); }, {119}, {}},
        DispatchFall{"StrgPosZehnSchritte", kSpiel, true, {120}, nullptr,
                     [](const W& w, const A&) { EXPECT_EQ(w.lEinzelSchritte, 10); }, {120}, {}},
        DispatchFall{"UmschaltPosHundertSchritte", kSpiel, true, {121}, nullptr,
                     [](const W& w, const A&) { EXPECT_EQ(w.lEinzelSchritte, 100); }, {121}, {}},
        DispatchFall{"SchnellVorlaufImLauf", kSpiel, false, {122}, nullptr,
                     [](const W& w, const A&) { EXPECT_EQ(w.lSchnellVorlauf, 2500); }, {122}, {}},
        DispatchFall{"SchnellVorlaufAus", kSpiel, false, {122},
                     [](W& w, A&) { w.lSchnellVorlauf = 100; },
                     [](const W& w, const A&) { EXPECT_EQ(w.lSchnellVorlauf, 0); }, {122}, {}},
        DispatchFall{"SchnellVorlaufNichtInDerPause", kSpiel, true, {122}, nullptr,
                     [](const W& w, const A&) { EXPECT_EQ(w.lSchnellVorlauf, 0); }, {}, {122}},
        DispatchFall{"EndeImSpiel", kSpiel, true, {35}, nullptr,
                     [](const W& w, const A&) { EXPECT_TRUE(w.bBeenden); }, {35}, {}},
        DispatchFall{"NeustartNurImLaufendenSpiel", kSpiel, true, {39}, nullptr,
                     [](const W& w, const A&) { EXPECT_FALSE(w.bLevelNochmal); }, {}, {39}},
        DispatchFall{"Neustart", kSpiel, true, {39}, SpielLaeuft,
                     [](const W& w, const A&) { EXPECT_TRUE(w.bLevelNochmal); }, {39}, {}},
        DispatchFall{"StatistikAus", kSpiel, false, {215}, nullptr,
                     [](const W& w, const A&) { EXPECT_TRUE(w.bStatistikAus); }, {215}, {}},
        DispatchFall{"StatistikWiederAn", kSpiel, true, {215},
                     [](W& w, A&) { w.bStatistikAus = true; },
                     [](const W& w, const A&) { EXPECT_FALSE(w.bStatistikAus); }, {215}, {}},
        DispatchFall{"SichernBildUndEinfrieren", kSpiel, false, {40, 44, 46}, nullptr,
                     [](const W& w, const A&) {
                         EXPECT_TRUE(w.bSichern);
                         EXPECT_TRUE(w.bBildschuss);
                         EXPECT_TRUE(w.bEingefroren);
                     },
                     {40, 44, 46}, {}},
        DispatchFall{"GesperrterSlotWirktNichtUndBleibtGesperrt", kSpiel, true, {40},
                     [](W& w, A&) { w.HolBefehle()->Befehle[35].Stand = -2; },
                     [](const W& w, const A&) {
                         // Slot 35 would end the game in this paused state, as the row EndeImSpiel
                         // shows. Locked at -2 it does nothing, and the dispatch leaves the lock
                         // as it is while it takes slot 40 normally.
                         EXPECT_FALSE(w.bBeenden);
                         EXPECT_EQ(w.HolBefehle()->BefehlZaehler(35), -2);
                     },
                     {40}, {}},
        DispatchFall{"LautstaerkenOhneKlangGenommen", kSpiel, false, {36, 37, 38}, nullptr,
                     nullptr, {36, 37}, {38}},
        DispatchFall{"RadarNurOhneSpiel", kSpiel, false, {77, 76}, SpielLaeuft,
                     [](const W&, const A& a) {
                         // Both slots are raised in one dispatch while a game runs: 77 is refused
                         // and stays raised, 76 still works and is taken. One refusal does not
                         // stop the rest of the table.
                         EXPECT_FALSE(a.IstRadarAn());
                         EXPECT_TRUE(a.IstRadar2An());
                     },
                     {76}, {77}},
        DispatchFall{"RadarUmschaltenUndSkriptEin", kSpiel, false, {77, 216},
                     nullptr, [](const W&, const A& a) { EXPECT_TRUE(a.IstRadarAn()); },
                     {77, 216}, {}},
        DispatchFall{"HighScoresUndMenu", kSpiel, false, {19, 18}, nullptr,
                     [](const W& w, const A&) {
                         // The switch to the main menu and the high score request both take effect
                         // in the same dispatch; neither cancels the other.
                         EXPECT_TRUE(w.bHighScores);
                         EXPECT_EQ(w.GibSpielModus(), CQWeltZustand::ModusHauptMenu);
                     },
                     {19, 18}, {}},
        DispatchFall{"SpielerFensterZuSetztDasAbschlussByte", kSpiel, false, {23},
                     [](W& w, A&) { w.HolSpieler()->bEigenschaftenZeigen = 1; },
                     [](const W& w, const A& a) {
                         EXPECT_EQ(w.HolSpieler()->bEigenschaftenZeigen, 0);
                         // Closing the player's window must also be passed on to the level end,
                         // which keeps its own flag for it.
                         EXPECT_TRUE(a.HolLevelFertig()->IstEigenschaftenZu());
                     },
                     {23}, {}},
        DispatchFall{"InfoStufeHoechstensDrei", kSpiel, false, {70},
                     [](W&, A& a) { a.SetzInfoStufe(3); },
                     [](const W&, const A& a) { EXPECT_EQ(a.GibInfoStufe(), 3); }, {70}, {}},
        DispatchFall{"InfoStufeRunter", kSpiel, false, {69},
                     [](W&, A& a) { a.SetzInfoStufe(2); },
                     [](const W&, const A& a) { EXPECT_EQ(a.GibInfoStufe(), 1); }, {69}, {}},
        DispatchFall{"DebugAusSchaltetBeideAus", kSpiel, false, {41},
                     [](W&, A& a) { a.SetzZeitStatistik(true); },
                     [](const W&, const A& a) {
                         // Only the timing display was on before. Slot 41 counts either display as
                         // on and clears both, instead of turning the debug info on.
                         EXPECT_FALSE(a.IstDbgInfo());
                         EXPECT_FALSE(a.IstZeitStatistik());
                     },
                     {41}, {}},
        DispatchFall{"DebugEinZeitenUndTexte", kSpiel, false, {41, 42, 43}, nullptr,
                     [](const W&, const A& a) {
                         EXPECT_TRUE(a.IstDbgInfo());
                         EXPECT_TRUE(a.IstZeitStatistik());
                         EXPECT_TRUE(a.IstAufgabenText());
                     },
                     {41, 42, 43}, {}},
        DispatchFall{"UebersichtsFensterSchalter", kSpiel, false, {106, 107, 105}, nullptr,
                     [](const W&, const A& a) {
                         EXPECT_FALSE(a.HolUbsFenster()->IstAktiv());
                         EXPECT_FALSE(a.HolUbsFenster()->IstObjekteZeigen());
                         EXPECT_FALSE(a.IstUbsZeigen());
                         // None of the three slots may take this setting along when they switch
                         // the others off.
                         EXPECT_TRUE(a.HolUbsFenster()->IstZeigA1());
                     },
                     {106, 107, 105}, {}},
        DispatchFall{"PeilWerkzeugAusMitP", kPeil, false, {34}, PeilAn,
                     [](const W& w, const A& a) {
                         // With a tool active P ends the tool and does not pause. The slot is not
                         // taken by this: it stays at 1, unlike the tool's own key (slot 150) in
                         // the next row, which goes to 0.
                         EXPECT_EQ(w.GibSpielModus(), kSpiel);
                         EXPECT_EQ(a.HolAreaObj()->HolAuswahl()->GibSchritt(), 0);
                         EXPECT_FALSE(w.bPause);
                     },
                     {}, {34}},
        DispatchFall{"PeilWerkzeugAusMitSeinerTaste", kPeil, false, {150}, PeilAn,
                     [](const W& w, const A&) { EXPECT_EQ(w.GibSpielModus(), kSpiel); }, {150},
                     {}},
        DispatchFall{"PeilWerkzeugLehntEndeAb", kPeil, true, {35}, PeilAn,
                     [](const W& w, const A& a) {
                         // The tool turns down the request to end the game and stays at step 1.
                         // The slot is taken all the same, so the refusal isn't repeated at every
                         // dispatch.
                         EXPECT_EQ(w.GibSpielModus(), kPeil);
                         EXPECT_EQ(a.HolAreaObj()->HolAuswahl()->GibSchritt(), 1);
                         EXPECT_FALSE(w.bBeenden);
                     },
                     {35}, {}},
        DispatchFall{"FlugbahnWerkzeugAusMitBestaetigung", kFlug, false, {14}, FlugAn,
                     [](const W& w, const A& a) {
                         // Confirming ends the trajectory tool and resets its count, but like P it
                         // leaves the slot raised.
                         EXPECT_EQ(w.GibSpielModus(), kSpiel);
                         EXPECT_EQ(a.HolAreaObj()->HolAuswahl()->GibFlugbahnZahl(), 0);
                     },
                     {}, {14}},
        DispatchFall{"FlugbahnWerkzeugLehntEndeAb", kFlug, true, {35}, FlugAn,
                     [](const W& w, const A&) {
                         EXPECT_EQ(w.GibSpielModus(), kFlug);
                         EXPECT_FALSE(w.bBeenden);
                     },
                     {35}, {}}),
    [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ messages and sequences

struct MeldungsFall {
    const char* name;
    int32_t modus;
    void (CQAuswahl::*schalter)(uint8_t);
    const char* meldung;
};
class WerkzeugMeldung : public Welt, public ::testing::WithParamInterface<MeldungsFall> {};

TEST_P(WerkzeugMeldung, EndeInDerPauseAbgelehnt) {
    const MeldungsFall& f = GetParam();
    (reg->HolAuswahl()->*f.schalter)(1);
    // Fatal, because everything after it means nothing unless the tool is really on.
    ASSERT_EQ(welt->GibSpielModus(), f.modus);
    welt->bPause = true;
    // Escape while paused asks to end the game; the tool refuses and stays.
    Frame({K::Escape});
    EXPECT_EQ(LetzteMeldung(), f.meldung);
    EXPECT_FALSE(welt->bBeenden);
    EXPECT_EQ(welt->GibSpielModus(), f.modus);
    // Lets go of Escape. Tippe presses its key without a pass where the key is up, so without this
    // frame Escape would be down in two passes running and the second press would not be a new
    // one.
    Frame({});
    // While the game runs Escape asks for the pause, which ends the tool.
    welt->bPause = false;
    Tippe({}, K::Escape);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    // The request for a pause is used up by ending the tool; neither of Tippe's two passes may
    // leave the world paused.
    EXPECT_FALSE(welt->bPause);
}
// Bearing and guide line share one mode and therefore one message. The texts are compared byte by
// byte, with the umlaut as the single byte F6. The escape ends there because g is no hex digit; a
// letter from a to f after it would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Werkzeuge, WerkzeugMeldung,
    ::testing::Values(
        MeldungsFall{"Peil", CQWeltZustand::ModusPeilWerkzeug, &CQAuswahl::SchaltPeilMessung,
                     "Ein Befehl ('PeilMessung') ist aktiv: SpielEnde nicht m\xF6glich."},
        MeldungsFall{"LeitLinie", CQWeltZustand::ModusPeilWerkzeug, &CQAuswahl::SchaltLeitLinie,
                     "Ein Befehl ('PeilMessung') ist aktiv: SpielEnde nicht m\xF6glich."},
        MeldungsFall{"Flugbahn", CQWeltZustand::ModusFlugbahnWerkzeug,
                     &CQAuswahl::SchaltGravFlugbahn,
                     "Ein Befehl ('GravitationFlugBahn') ist aktiv: SpielEnde nicht m\xF6glich."}),
    [](const auto& i) { return std::string(i.param.name); });

// The jump target tool with the player's jump drive, switched on by J.
class SprungZiel : public Welt {
protected:
    void SetUp() override {
        Welt::SetUp();
        // Welt::SetUp may have stopped early at an ASSERT, which returns only from that function;
        // the world would then not be ready for a craft.
        if (HasFatalFailure()) return;
        spieler = Boot(4000.0, 3000.0);
        spieler->SetzeAreaMobil(true);
        sprung = spieler->ErzeugeSprung();
        welt->bPause = true;
        Tippe({}, K::J);
        ASSERT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSprungZielWerkzeug);
        // Starts the frame count from a known 0, since the click rows compare it exactly with 0 or
        // 1.
        welt->lEinzelSchritte = 0;
    }
    // Both are set in SetUp and stay null if it stops early. GoogleTest doesn't run the test body
    // after a fatal failure there, so the tests use them without a check.
    CQAreaMbl* spieler = nullptr;
    CQSprung* sprung = nullptr;
};

// One way to leave the jump target tool. Each row ends the tool; they differ in whether the drive
// is armed afterwards and whether the paused world is let run for a frame.
struct SprungKlickFall {
    const char* name;
    int32_t slot;
    double x, y;          // the jump target the overlay found
    bool zielVorher;      // the drive armed before
    bool zielDanach;
    int32_t schritte;     // frames let run
};

class SprungZielKlick : public SprungZiel, public ::testing::WithParamInterface<SprungKlickFall> {};

TEST_P(SprungZielKlick, SchaltetAus) {
    const SprungKlickFall& f = GetParam();
    sprung->SetzeZielAktiv(f.zielVorher);
    // Hands in the target that the overlay would otherwise find, so the row controls the
    // coordinates without anything being drawn.
    reg->HolAuswahl()->SetzSprungZiel(CQPunkt(f.x, f.y));
    Dispatch({f.slot});
    EXPECT_EQ(sprung->IstZielAktiv(), f.zielDanach);
    // Target and solution are compared only if this dispatch armed the drive. In the row P the
    // drive was armed before and stays so, but no click passed the target on, so ptZiel need not
    // match the row.
    if (f.zielDanach && !f.zielVorher) {
        EXPECT_EQ(sprung->ptZiel.X(), f.x);
        EXPECT_EQ(sprung->ptZiel.Y(), f.y);
        EXPECT_EQ(sprung->dSprungLoesung, -1.0);
    }
    // The world is paused, so arming or disarming lets exactly one frame run; an ending that
    // leaves the drive alone lets none run.
    EXPECT_EQ(welt->lEinzelSchritte, f.schritte);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_FALSE(reg->HolAuswahl()->IstHyperSprungZiel());
    // Only the two clicks and the tool's own key are checked as taken. P (34) and Enter (14) also
    // end the tool, but their counters are left open here.
    if (f.slot == 8 || f.slot == 10 || f.slot == 186) {
        EXPECT_EQ(Stand(f.slot), 0);
    }
}
// Left at (500, 400) arms the drive and runs 1 frame. Left at (0, 400) or (500, -3) is no valid
// target: the tool ends, the drive stays unarmed and 0 frames run. Right disarms an armed drive,
// again with 1 frame. P, Enter and J leave the drive as it was, armed or not.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SprungZielKlick,
    ::testing::Values(SprungKlickFall{"Links_scharf", 8, 500.0, 400.0, false, true, 1},
                      SprungKlickFall{"Links_xNull", 8, 0.0, 400.0, false, false, 0},
                      SprungKlickFall{"Links_yNegativ", 8, 500.0, -3.0, false, false, 0},
                      SprungKlickFall{"Rechts_entschaerft", 10, 500.0, 400.0, true, false, 1},
                      SprungKlickFall{"P", 34, 500.0, 400.0, true, true, 0},
                      SprungKlickFall{"Enter", 14, 500.0, 400.0, false, false, 0},
                      SprungKlickFall{"J", 186, 500.0, 400.0, false, false, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// The key pass reads the keys in mode 10 too: P leaves it.
TEST_F(SprungZiel, TasteP) {
    Tippe({}, K::P);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_FALSE(reg->HolAuswahl()->IstHyperSprungZiel());
}

// Slot 35: Escape while paused.
TEST_F(SprungZiel, EndeInDerPauseAbgelehnt) {
    Dispatch({35});
    EXPECT_EQ(LetzteMeldung(), "Ein Befehl ('HyperSprungZiel') ist aktiv: SpielEnde nicht m\xF6glich.");
    EXPECT_FALSE(welt->bBeenden);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSprungZielWerkzeug);
}

// Offline no table can come: H says why in the message log and, where the
// log is not drawn, also on the status overlay; switching the tables off,
// or online, says nothing.
TEST_F(Welt, HighScoreTasteOfflineSagtKeinInternet) {
    // Fills in the language and the status overlay only where the world has none, so an existing
    // object is not replaced. The overlay is needed because its hint is read in every round.
    if (!welt->pSprache) {
        welt->pSprache = new CQSprache;
        welt->pSprache->Lade();
    }
    if (!welt->pStatistik) welt->pStatistik = new CQTamerixStatistik(welt.get());
    struct Fall {
        const char* name;
        bool online, feldInfo, infoTexte;
        bool hinweis;  // on the overlay
    };
    // The overlay gets the hint only if the player is offline and at least one of the two settings
    // hides the log. With both on, the log alone is enough; with either one off, the text goes to
    // both places. Online, both stay empty.
    for (const Fall& f : {Fall{"LogGezeigt", false, true, true, false}, Fall{"FeldOhneLog", false, false, true, true},
                          Fall{"TexteAus", false, true, false, true}, Fall{"Online", true, true, true, false}}) {
        // Every round sets all inputs and clears the flag, the log and the hint, so nothing from
        // the round before can satisfy a check.
        welt->HolSpieler()->bOnline = f.online ? 1 : 0;
        area->SetzInfoZeigen(f.feldInfo);
        welt->SetzInfoTexte(f.infoTexte);
        welt->bHighScores = false;
        welt->pInfo->Leere();
        welt->pStatistik->SetzHinweis(CQString());
        Dispatch({19});
        EXPECT_TRUE(welt->bHighScores) << f.name;
        EXPECT_EQ(LetzteMeldung(), f.online ? "" : "Hinweis: Kein Internet!") << f.name;
        EXPECT_EQ(welt->pStatistik->GibHinweis().GibText(), f.hinweis ? "Hinweis: Kein Internet!" : "") << f.name;
        // Emptied again so that the count below covers only the second press, the one that
        // switches the tables off.
        welt->pInfo->Leere();
        Dispatch({19});
        EXPECT_FALSE(welt->bHighScores) << f.name;
        EXPECT_EQ(welt->pInfo->GibAnzahl(), 0) << f.name;
    }
    // The last round was the online one, so the flag is put back to offline.
    welt->HolSpieler()->bOnline = 0;
}

TEST_F(Welt, WerkzeugSchalterMerktUndStelltZurueck) {
    CQAuswahl& auswahl = *reg->HolAuswahl();
    // Selection kind 5 and a hidden cursor both differ from what the tool sets (0 and visible).
    // Only so can the checks after switching off tell a restored value from one that was never
    // changed or was simply reset.
    area->SetzAuswahlArt(5);
    befehle->GibMaus()->ZeigCursor(false);
    auswahl.SchaltPeilMessung(1);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusPeilWerkzeug);
    EXPECT_TRUE(befehle->IstMausZeigerSichtbar());
    EXPECT_EQ(area->GibAuswahlArt(), 0);
    EXPECT_EQ(auswahl.GibSchritt(), 1);
    EXPECT_TRUE(reg->GibPeilMessung()->IstAnzeige());
    auswahl.SchaltPeilMessung(0);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_FALSE(befehle->IstMausZeigerSichtbar());
    EXPECT_EQ(area->GibAuswahlArt(), 5);
    EXPECT_FALSE(auswahl.IstFadenkreuz());
}

// Follows the bearing tool from start to end: switched on it stands at step 1, the first click
// stores the source and moves to step 2, the second measures to the target and ends the tool. The
// world is paused meanwhile, which must not block the clicks.
TEST_F(Welt, PeilungZwischenZweiGeklicktenObjekten) {
    CQAreaMbl* a = Boot(1000.0, 1000.0);
    CQAreaMbl* b = Boot(3000.0, 1000.0);
    reg->HolAuswahl()->SchaltPeilMessung(1);
    welt->bPause = true;
    Klick(8, a->GibId());
    EXPECT_EQ(reg->HolAuswahl()->GibSchritt(), 2);
    EXPECT_EQ(reg->HolAuswahl()->GibQuelleId(), a->GibId());
    Klick(8, b->GibId());
    EXPECT_TRUE(reg->GibPeilMessung()->IstGemessen(a->GibId(), b->GibId()));
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_EQ(Stand(8), 0);
    // Guide lines are made in the same mode with the same two clicks, so this makes sure that the
    // bearing tool doesn't create one.
    EXPECT_EQ(a->GibLeitLinie(), nullptr);
}

TEST_F(Welt, PeilKlickOhneZeigerOderObjektWaehltNichts) {
    CQAreaMbl* a = Boot(1000.0, 1000.0);
    reg->HolAuswahl()->SchaltPeilMessung(1);
    Klick(8, 0);
    // Has to come after the tool is switched on, since that makes the cursor visible. The first
    // click had a cursor but no object, this one has an object but no cursor; neither moves the
    // tool past step 1, yet the slot is taken.
    befehle->GibMaus()->ZeigCursor(false);
    Klick(8, a->GibId());
    EXPECT_EQ(reg->HolAuswahl()->GibSchritt(), 1);
    EXPECT_EQ(Stand(8), 0);
}

// The counterpart to the bearing test: the same two clicks in the same mode give the source craft
// a guide line to the target and leave the list of measurements empty.
TEST_F(Welt, LeitLinieVonQuelleZuZiel) {
    CQAreaMbl* a = Boot(1000.0, 1000.0);
    CQAreaMbl* b = Boot(3000.0, 1000.0);
    reg->HolAuswahl()->SchaltLeitLinie(1);
    Klick(8, a->GibId());
    Klick(8, b->GibId());
    const CQLeitLinie* linie = a->GibLeitLinie();
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->QuelleId, a->GibId());
    EXPECT_EQ(linie->ZielObjektId, b->GibId());
    EXPECT_EQ(linie->Unsichtbar, 0);
    EXPECT_EQ(linie->Restdauer, -2);
    EXPECT_TRUE(reg->GibPeilMessung()->GibMessungen().empty());
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
}

// A source or target that is no longer in the registry makes no guide line
// and no bearing; the source keeps the guide line it had; the tool ends.
struct VerlorenFall {
    const char* name;
    bool leitLinie;  // else the bearing tool
    bool quelleWeg;  // else the target is gone
};
class WerkzeugEndeWeg : public Welt, public ::testing::WithParamInterface<VerlorenFall> {};

TEST_P(WerkzeugEndeWeg, OhneBeideEndenNichts) {
    const VerlorenFall& f = GetParam();
    constexpr uint32_t kWeg = 4000000;  // no object bears it
    CQAreaMbl* a = Boot(1000.0, 1000.0);
    CQAreaMbl* b = Boot(3000.0, 1000.0);
    CQAreaMbl* c = Boot(5000.0, 1000.0);
    // Gives the source an older guide line to a third craft. Its target is neither of the two ends
    // used below, so a replaced or redirected line would show.
    a->NeueLeitLinie(a, c, 0, -2, 1, 2);
    const CQLeitLinie* alt = a->GibLeitLinie();
    ASSERT_NE(alt, nullptr);
    CQAuswahl& auswahl = *reg->HolAuswahl();
    if (f.leitLinie)
        auswahl.SchaltLeitLinie(1);
    else
        auswahl.SchaltPeilMessung(1);
    Klick(8, a->GibId());
    // The source is first picked by a real click and only then swapped for an id that nobody
    // bears, as if the craft had vanished between the two clicks. For a lost target the second
    // click itself carries that id.
    if (f.quelleWeg) auswahl.SetzQuelleId(kWeg);
    Klick(8, f.quelleWeg ? b->GibId() : kWeg);
    // Compares the pointer: the old guide line must be the very same object, not an equal new one.
    // It is fatal because the next line reads through it.
    ASSERT_EQ(a->GibLeitLinie(), alt);
    EXPECT_EQ(a->GibLeitLinie()->ZielObjektId, c->GibId());
    EXPECT_EQ(b->GibLeitLinie(), nullptr);
    EXPECT_TRUE(reg->GibPeilMessung()->GibMessungen().empty());
    EXPECT_EQ(auswahl.GibSchritt(), 0);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WerkzeugEndeWeg,
                         ::testing::Values(VerlorenFall{"LeitLinieZielWeg", true, false},
                                           VerlorenFall{"LeitLinieQuelleWeg", true, true},
                                           VerlorenFall{"PeilungZielWeg", false, false},
                                           VerlorenFall{"PeilungQuelleWeg", false, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The count goes up with a pick that removes an object as well, as long as the list isn't empty: 3
// after picking two craft, 4 after picking the second one again. It is therefore not the number of
// objects being watched.
TEST_F(Welt, FlugbahnZaehltDieGewaehltenObjekte) {
    CQAreaMbl* a = Boot(1000.0, 1000.0);
    CQAreaMbl* b = Boot(3000.0, 1000.0);
    CQAuswahl& auswahl = *reg->HolAuswahl();
    auswahl.SchaltGravFlugbahn(1);
    Klick(8, a->GibId());
    Klick(8, b->GibId());
    EXPECT_EQ(auswahl.GibFlugbahnZahl(), 3);
    EXPECT_TRUE(reg->GibGrvFlugbahn()->IstUeberwacht(b->GibId()));
    // A second pick takes the object out again; the list still holds one.
    Klick(8, b->GibId());
    EXPECT_EQ(auswahl.GibFlugbahnZahl(), 4);
    EXPECT_FALSE(reg->GibGrvFlugbahn()->IstUeberwacht(b->GibId()));
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusFlugbahnWerkzeug);
    // A right click removes the object under the mouse and ends the tool.
    befehle->SetzeBefehl(14);
    // Slot 14 was raised beforehand, so this dispatch sees confirmation and right click together
    // and takes both. On its own, slot 14 also ends the tool but stays raised, as the dispatch
    // table shows.
    Klick(10, a->GibId());
    EXPECT_FALSE(reg->GibGrvFlugbahn()->IstUeberwacht(a->GibId()));
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_EQ(Stand(10), 0);
    EXPECT_EQ(Stand(14), 0);
}

// The other side of the count: picking the only object twice empties the list, and the count falls
// to 1 instead of rising.
TEST_F(Welt, FlugbahnLeererListeZaehltRunter) {
    CQAreaMbl* a = Boot(1000.0, 1000.0);
    CQAuswahl& auswahl = *reg->HolAuswahl();
    auswahl.SchaltGravFlugbahn(1);
    Klick(8, a->GibId());
    Klick(8, a->GibId());
    EXPECT_EQ(auswahl.GibFlugbahnZahl(), 1);
    Klick(8, 0);  // nothing under the mouse
    EXPECT_EQ(auswahl.GibFlugbahnZahl(), 1);
    // A click on nothing changes neither the count nor the source id, which still names the craft
    // although it is no longer in the list.
    EXPECT_EQ(auswahl.GibQuelleId(), a->GibId());
}

// Slot 68 steps through three states: all off, crosshair alone, all on, and then all off again.
// Labels and field info change together; only the crosshair has a step of its own.
TEST_F(Welt, SchraegstrichDurchlaeuftDieDreiInfoSchalter) {
    struct Anzeige {
        bool kreuz, text, info;
    };
    // The field starts with all three on.
    const Anzeige folge[] = {{false, false, false}, {true, false, false}, {true, true, true},
                             {false, false, false}};
    for (const Anzeige& soll : folge) {
        Dispatch({68});
        EXPECT_EQ(area->IstFadenKreuz(), soll.kreuz);
        EXPECT_EQ(area->IstFadenKreuzText(), soll.text);
        EXPECT_EQ(area->IstInfoZeigen(), soll.info);
    }
    // The labels alone count as on.
    area->SetzFadenKreuzText(true);
    // The state before is crosshair off, labels on, info off. It counts as the middle step, so the
    // info comes on and the labels stay; the crosshair is not switched on along with them.
    Dispatch({68});
    EXPECT_FALSE(area->IstFadenKreuz());
    EXPECT_TRUE(area->IstFadenKreuzText());
    EXPECT_TRUE(area->IstInfoZeigen());
}

// Slot 124 switches the marking off and on again. The short text belongs to switching on: it is
// absent after the first dispatch and set after the second, together with the mark itself.
TEST_F(Welt, MarkierungMitKurzText) {
    CQMarks* marks = reg->HolMarks();
    ASSERT_NE(marks, nullptr);
    ASSERT_TRUE(area->IstMarkierungAn());
    Dispatch({124});
    EXPECT_FALSE(area->IstMarkierungAn());
    EXPECT_FALSE(marks->IstInfoKurz());
    Dispatch({124});
    EXPECT_TRUE(area->IstMarkierungAn());
    EXPECT_TRUE(marks->IstMarkiert());
    EXPECT_TRUE(marks->IstInfoKurz());
    EXPECT_EQ(Stand(124), 0);
}

TEST_F(Welt, UebersichtsFensterZoomUndAlleObjekte) {
    const double z = ubs->GibMassstab();
    Dispatch({91});
    EXPECT_DOUBLE_EQ(ubs->GibMassstab(), z * 1.25);
    Dispatch({87});
    // The two steps are inverse, 1.25 * 0.8 = 1, so one in and one out lead back to the starting
    // scale. The comparison allows for the rounding of the two multiplications.
    EXPECT_DOUBLE_EQ(ubs->GibMassstab(), z * 1.25 * 0.8);
    // The registry's shown box is empty: no mass, so nothing moves; the
    // main view stays as it is in any case.
    const double hauptZoom = area->GibMassstab();
    Dispatch({100, 117});
    EXPECT_DOUBLE_EQ(area->GibMassstab(), hauptZoom);
    EXPECT_EQ(Stand(100), 0);
    EXPECT_EQ(Stand(117), 0);
}

TEST_F(Welt, KlangSchalterUndLautstaerken) {
    // Puts a sound manager into the world, switched on and loaded. With it slot 38 toggles the
    // sound and is taken; in the dispatch table, which sets up no sound, the same slot stays
    // raised.
    KrachLog* krach = SetzeKrachLog(welt.get());
    krach->Eingeschaltet = 1;
    krach->AllesGeladen = 1;
    Dispatch({38});
    EXPECT_FALSE(krach->IstEingeschaltet());
    EXPECT_EQ(Stand(38), 0);
    Dispatch({38});
    EXPECT_TRUE(krach->IstEingeschaltet());
    // Volumes act only on a manager that is on and loaded; the slots go
    // either way.
    krach->AllesGeladen = 0;
    Dispatch({36});
    EXPECT_EQ(Stand(36), 0);
}

TEST_F(Welt, EinfrierenNurOhneLaufendesSpiel) {
    Tippe({K::LControl}, K::Backspace);
    EXPECT_TRUE(welt->bEingefroren);
    // Cleared by hand. If the world were still frozen, a second press that merely lifted the
    // freeze would also end in false, and the check below would not show that a running game
    // blocks the key.
    welt->bEingefroren = false;
    welt->bSpielGestartet = true;
    Tippe({K::LControl}, K::Backspace);
    EXPECT_FALSE(welt->bEingefroren);
}

// The frozen world reads this key alone, so the freeze can be left.
TEST_F(Welt, EinfrierTasteIstStrgRueckschritt) {
    // Asks the scripted keyboard directly, with no key pass and no dispatch in between. Either
    // Ctrl key counts, and neither Ctrl nor Backspace is enough alone.
    quelle.Tasten({K::LControl, K::Backspace});
    EXPECT_TRUE(befehle->IstEinfrierTasteGedrueckt());
    quelle.Tasten({K::RControl, K::Backspace});
    EXPECT_TRUE(befehle->IstEinfrierTasteGedrueckt());
    quelle.Tasten({K::Backspace});
    EXPECT_FALSE(befehle->IstEinfrierTasteGedrueckt());
    quelle.Tasten({K::LControl});
    EXPECT_FALSE(befehle->IstEinfrierTasteGedrueckt());
}

TEST_F(Welt, PausiertWirdEinmalAmAnfangGelesen) {
    // P pauses; Home in the same dispatch still sees the running game.
    Dispatch({34, 119});
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->lEinzelSchritte, 0);
    EXPECT_EQ(Stand(119), 1);
}

}  // namespace
