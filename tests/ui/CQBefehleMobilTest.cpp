/*
 * Runs the in-flight command slots against a real world and checks what they leave behind: engine,
 * pause, fire commands, marks, dialogs, tool modes and log messages. A test either scripts keys
 * through the input pass or raises a slot by number, then runs the craft actions and reads the
 * state back. The fixture shares one world, its command table, the mark settings and the player's
 * engine between its helpers, so a craft has to be created before a test touches the engine. Slot
 * counters carry much of the meaning: 0 is a key that was taken, 1 one still raised, a negative
 * value a blocked one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include <SFML/Window/Keyboard.hpp>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "levels/CQLevelDialog.h"
#include "physics/CQGravFeld.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSprung.h"
#include "tests/common/FallName.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/craft/SteuerFeld.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using K = sf::Keyboard;

// The steering world in play on its level area (every key stage open), the
// world's own command table reading keys from a script. Frame polls the
// keys as the world's input pass does and then runs the craft actions with
// the pause read as the dispatch reads it.
class Mobil : public SteuerFeld {
protected:
    // The order matters: the base fixture builds world and area first, then the command table is
    // made for that world, and its keyboard and mouse are pointed at the script before any pass
    // can read a key.
    void SetUp() override {
        SteuerFeld::SetUp();
        welt->pSpielFeld = area.get();
        // The world must come without a command table, since the next line overwrites the pointer.
        ASSERT_EQ(welt->pBefehle, nullptr);
        welt->pBefehle = new CQBefehle(welt.get());
        befehle = welt->pBefehle;
        befehle->GibTastatur()->SetzQuelle(&quelle);
        befehle->GibMaus()->SetzQuelle(&quelle);
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->SetzLevelNummer(0);
        // These are the area-wide mark settings, while a craft's own CQMark is a separate object;
        // many tests compare the two to see whether a key passed its change on.
        marks = reg->HolMarks();
        ASSERT_NE(marks, nullptr);
        // A world without window has no message log of its own.
        ASSERT_EQ(welt->pInfo, nullptr);
        welt->pInfo = new CQInfo(welt.get());
    }
    // The world only borrows the area from the fixture's smart pointer, so the borrowed pointer is
    // cleared before the base takes the objects down.
    void TearDown() override {
        welt->pSpielFeld = nullptr;
        SteuerFeld::TearDown();
    }

    // The pause is read from the world right before the actions, so a pause or a granted step set
    // since the last pass counts at once.
    void Aktionen() {
        befehle->Pausiert = welt->IstPauseOhneSchritte();
        befehle->MobilAktionen();
    }
    // The given list replaces the whole key state. Repeating the same list in the next call
    // therefore means the keys are held, not pressed again.
    void Frame(std::initializer_list<int32_t> tasten) {
        quelle.Tasten(tasten);
        befehle->Durchgang();
        Aktionen();
    }
    // A key tested on release: down with the modifiers, then up.
    void Druecke(int32_t taste, const std::vector<int32_t>& mit = {}) {
        // Keys left down by an earlier press are lifted first, otherwise they would act as
        // modifiers of this one.
        quelle.Tasten({});
        for (int32_t t : mit) quelle.Unten[t] = true;
        quelle.Unten[taste] = true;
        befehle->Durchgang();
        Aktionen();
        // Only the tested key goes up; the modifiers stay down, so the pass that sees the release
        // still sees Shift, Ctrl or Alt with it.
        quelle.Unten[taste] = false;
        befehle->Durchgang();
        Aktionen();
    }
    // Raises the slot directly and skips the key poll, so such a test covers the action behind the
    // slot and says nothing about which key leads to it.
    void Slot(int32_t nr) {
        befehle->SetzeBefehl(nr);
        Aktionen();
    }
    // Left-over single steps would let frames run in spite of the pause, so they are set to zero
    // with it.
    void Pause() {
        welt->bPause = true;
        welt->lEinzelSchritte = 0;
    }
    // The player's craft with a full plant, an engine and a weapon bay.
    ProbeMbl* Spieler() {
        // Fills the fixture's engine pointer as well, which is null until this helper has run.
        ProbeMbl* m = MitTreibWerk(werk);
        Waffen(m, 500.0);
        m->SetzeAreaMobil(true);
        return m;
    }
    // A marked craft apart from the player's, whose mark takes the codes.
    CQMark* MarkiertesMbl() {
        // Does not make the craft the player's: a test that calls this helper alone still runs
        // without a player's craft.
        ProbeMbl* m = Craft(2000.0, 2000.0);
        CQMark* mark = m->ErzeugeMark();
        mark->bMarkiert = true;
        return mark;
    }
    std::string LetzteMeldung() const {
        const CQInfo* info = welt->HolInfo();
        const CQString* zeile = info && info->GibAnzahl() > 0 ? info->GibZeile(0) : nullptr;
        return zeile ? zeile->CStr() : "";
    }

    // Keyboard and mouse hold its address from SetUp on, so a change to its key table takes effect
    // with the next pass.
    SkriptEingabe quelle;
    CQBefehle* befehle = nullptr;  // the world's
    CQMarks* marks = nullptr;
    // Set by Spieler(); tests that read it call that helper first.
    CQAreaMblTreibWerk* werk = nullptr;
};

}  // namespace

// ------------------------------------------------------------ throttle limits

namespace {

// One digit held together with W and the gas target it must give.
struct SchubFall {
    const char* name;
    int32_t ziffer;
    double grenze;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct. The other PrintTo functions below serve their case types in the
// same way.
void PrintTo(const SchubFall& f, std::ostream* os) {
    *os << f.name;
}
// Mobil already is a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class SchubGrenze : public Mobil, public ::testing::WithParamInterface<SchubFall> {};

}  // namespace

// The limit is set again in every held frame, and plain W starts the engine
// in the first one.
TEST_P(SchubGrenze, JedenGehaltenenFrameUndDerMotorLaeuft) {
    const SchubFall& f = GetParam();
    Spieler();
    ASSERT_FALSE(werk->IstAn());
    for (int frame = 0; frame < 3; ++frame) {
        // The limit is touched again before every frame, so a digit that acted on the first press
        // alone would not be enough for the later rounds.
        werk->SchubGrenzeVoll(false);
        werk->SchubGrenzeKlein(false);
        werk->SchubGrenzeVoll(false);
        // SFML numbers the digit keys consecutively, so ziffer 8 becomes Num8, for which the table
        // expects a third of the thrust.
        Frame({K::W, static_cast<int32_t>(K::Num0) + f.ziffer});
        EXPECT_DOUBLE_EQ(werk->GibGasZiel(), f.grenze) << "frame " << frame;
        EXPECT_TRUE(werk->IstAn()) << "frame " << frame;
    }
}
// The digits are no linear scale: 1 gives 0.03, 5 gives a sixth, 9 gives one half, and 0 stands
// for full thrust rather than none.
INSTANTIATE_TEST_SUITE_P(Ziffern, SchubGrenze,
                         ::testing::Values(SchubFall{"Eins", 1, 0.03}, SchubFall{"Zwei", 2, 1.0 / 9},
                                           SchubFall{"Fuenf", 5, 1.0 / 6}, SchubFall{"Acht", 8, 1.0 / 3},
                                           SchubFall{"Neun", 9, 0.5}, SchubFall{"Null", 0, 1.0}),
                         [](const auto& i) { return FallName(i.param.name); });

// W held at the allowed top speed, the thrust along the motion, leaves the
// engine off instead of starting it for the cut-off to stop every frame;
// below the threshold, or against the motion, it starts.
TEST_F(Mobil, WBeiHoechstVgStartetDenMotorNicht) {
    ProbeMbl* m = Spieler();
    area->SetzVgGrenzeOben(2.0);
    // The absolute direction of the thrust is the craft's orientation plus the angle of the thrust
    // relative to it. The speed has to be set along this sum for the top-speed rule to apply.
    const double schub = m->GibWinkel() + m->GibSchubWinkel();
    // Speed 3.0 lies above the limit of 2.0 and points exactly along the thrust, so more thrust
    // could only make the craft faster.
    m->SetzeGeschwindigkeitPolar(3.0, schub, 0.0, 0.0);
    for (int frame = 0; frame < 3; ++frame) {
        Frame({K::W});
        EXPECT_FALSE(werk->IstAn()) << "frame " << frame;
    }
    // Same speed, turned by half a circle: the thrust now brakes, so the engine may start although
    // 3.0 is still above the limit.
    m->SetzeGeschwindigkeitPolar(3.0, schub + 3.141592653589793, 0.0, 0.0);
    Frame({K::W});
    EXPECT_TRUE(werk->IstAn());
    // Switched off by hand, so that the last check proves a new start and not the one before.
    werk->Aus();
    m->SetzeGeschwindigkeitPolar(1.0, schub, 0.0, 0.0);
    Frame({K::W});
    EXPECT_TRUE(werk->IstAn());
}

// ------------------------------------------------------------ turning and the pause

namespace {

// A turning key with its modifiers and what it does to the pause and the orientation.
struct DrehFall {
    const char* name;
    int32_t taste;
    std::vector<int32_t> mit;
    bool losgelassen;  // tested on release
    bool entPausiert;
    // A negative value is not an angle: it asks only that the craft has turned below its starting
    // orientation of 1.0, since the exact amount of a held turn is not fixed here.
    double winkel;     // orientation afterwards; the craft moves along pi / 2
};
void PrintTo(const DrehFall& f, std::ostream* os) {
    *os << f.name;
}
class DrehTaste : public Mobil, public ::testing::WithParamInterface<DrehFall> {};

}  // namespace

TEST_P(DrehTaste, LaesstDiePauseNurBeimDrehenLos) {
    const DrehFall& f = GetParam();
    ProbeMbl* a = Spieler();
    // Motion at pi / 2 and orientation 1.0 differ on purpose: a craft that did not turn stays at
    // 1.0, which neither an expected angle nor the less-than check accepts.
    a->SetzeRichtung(kPi / 2.0);
    a->SetzeWinkelDirekt(1.0);
    a->SetzeDrehDxDirekt(0.1);
    Pause();
    quelle.Tasten({});
    for (int32_t t : f.mit) quelle.Unten[t] = true;
    quelle.Unten[f.taste] = true;
    befehle->Durchgang();
    // A held key acts on the pass that finds it down. A key tested on release first needs a full
    // frame down and then a pass that finds it up; the call after this block runs the actions for
    // both kinds.
    if (f.losgelassen) {
        Aktionen();
        quelle.Unten[f.taste] = false;
        befehle->Durchgang();
    }
    Aktionen();
    EXPECT_EQ(welt->bPause, !f.entPausiert);
    // Alt+X and Ctrl+X reach their angle within this one action, so no turn towards the motion may
    // still be under way.
    EXPECT_FALSE(a->IstDreheZurBewegung());
    if (f.winkel >= 0.0)
        EXPECT_NEAR(a->GibWinkel(), f.winkel, 1e-9);
    else
        EXPECT_LT(a->GibWinkel(), 1.0);
}
// With the motion at pi / 2, Alt+X ends along it and Ctrl+X opposite to it, at pi / 2 + pi = 3 pi
// / 2; both keep the pause. A and Left turn the craft bit by bit and release it.
INSTANTIATE_TEST_SUITE_P(
    Tasten, DrehTaste,
    ::testing::Values(DrehFall{"A", K::A, {}, false, true, -1.0},
                      DrehFall{"Links", K::Left, {}, false, true, -1.0},
                      DrehFall{"AltX", K::X, {K::LAlt}, true, false, kPi / 2.0},
                      DrehFall{"StrgX", K::X, {K::LControl}, true, false, 3.0 * kPi / 2.0}),
    [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ fire groups

namespace {

// Keys held together in one frame, the group the player's bay must fire and how many fire commands
// reach the carried craft.
struct FeuerFall {
    const char* name;
    std::vector<int32_t> tasten;
    int32_t gruppe;      // the one fire command of the player's bay
    int32_t getragene;   // fire commands of the carried craft
};
void PrintTo(const FeuerFall& f, std::ostream* os) {
    *os << f.name;
}
class FeuerTaste : public Mobil, public ::testing::WithParamInterface<FeuerFall> {};

}  // namespace

TEST_P(FeuerTaste, FeuertEineGruppeUndDieGetragenenNurMitLeertaste) {
    const FeuerFall& f = GetParam();
    ProbeMbl* a = Spieler();
    ProbeMbl* c = Craft(520.0, 500.0);
    Waffen(c, 500.0);
    a->Kopple(c, true, false, false, false, false, 1.0);
    // Without a coupling the zero expected of the carried craft in most cases would prove nothing.
    ASSERT_NE(a->GibKoppelung(), nullptr);
    quelle.Tasten({});
    for (int32_t t : f.tasten) quelle.Unten[t] = true;
    befehle->Durchgang();
    Aktionen();
    // The count matters as much as the group: two fire keys in one frame still give a single fire
    // command.
    EXPECT_EQ(a->GibWaffen()->GibFeuerZahl(), 1);
    EXPECT_EQ(a->GibWaffen()->GibFeuerGruppe(), f.gruppe);
    EXPECT_EQ(c->GibWaffen()->GibFeuerZahl(), f.getragene);
    // Every fire slot must be down afterwards, also one that lost to another key; left raised, it
    // would fire in the next frame.
    for (int32_t nr = 108; nr <= 111; ++nr) EXPECT_EQ(befehle->BefehlZaehler(nr), 0) << nr;
}
// B gives way to the other two: alone it fires group 3, with V group 1 and with N group 2. Space
// fires group 0 and is the one key here that the carried craft follows.
INSTANTIATE_TEST_SUITE_P(Tasten, FeuerTaste,
                         ::testing::Values(FeuerFall{"Leertaste", {K::Space}, 0, 1},
                                           FeuerFall{"V", {K::V}, 1, 0},
                                           FeuerFall{"N", {K::N}, 2, 0},
                                           FeuerFall{"B", {K::B}, 3, 0},
                                           FeuerFall{"BMitV", {K::B, K::V}, 1, 0},
                                           FeuerFall{"BMitN", {K::B, K::N}, 2, 0}),
                         [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ without the player's craft

// The craft keys wait for a craft: each keeps its slot (and the fast
// forward runs on); with the craft each is taken and stops fast forward.
TEST_F(Mobil, MblTastenOhneSpielerBleibenStehen) {
    std::vector<int32_t> slots{161, 159, 160, 108, 109, 110, 111, 113, 114, 115};
    for (int32_t nr = 47; nr <= 67; ++nr) slots.push_back(nr);
    // The round without a craft has to come first, because the craft made by Spieler() stays for
    // the rest of the test.
    for (const bool mitSpieler : {false, true}) {
        if (mitSpieler) Spieler();
        for (int32_t nr : slots) {
            SCOPED_TRACE(testing::Message() << "slot " << nr << (mitSpieler ? " with craft" : ""));
            // Set anew for each slot, as a slot that is taken brings the fast forward down to 0.
            welt->lSchnellVorlauf = 2500;
            // In the first round every slot stays raised, so without this clearing the next one
            // would be tested together with all those before it.
            befehle->LoescheAlleBefehle();
            Slot(nr);
            EXPECT_EQ(befehle->BefehlZaehler(nr), mitSpieler ? 0 : 1);
            EXPECT_EQ(welt->lSchnellVorlauf, mitSpieler ? 0 : 2500);
        }
    }
}

// ------------------------------------------------------------ level dialogs

namespace {

// A digit, the level it is pressed in and the dialog it must bring back. In levels 1 and 11 the
// digit is shifted by one past the start question: 0 shows dialog 1, and 2 shows dialog 3. In
// level 5, without a start question, or in an edition without the shift, the digit is the dialog's
// index.
struct DialogFall {
    const char* name;
    int32_t level;
    int32_t ziffer;
    int32_t dialog;
    uint32_t feldFrame;  // the field's frame when the key comes
    // Normally the field's frame itself. It is held below 1000000, so frame 1000001 gives 999999.
    int32_t start;       // the shown dialog's start afterwards
    bool ohneVersatz = false;  // an edition that shows dialog d in every level
    bool startDialog = true;   // dialog 0 is the start question for the name
};
void PrintTo(const DialogFall& f, std::ostream* os) {
    *os << f.name;
}
// Changes a single answer of the edition, so everything else in these cases runs as in the default
// one.
class OhneDialogVersatz : public CQEdition {
public:
    bool MitStartDialogVersatz() const override { return false; }
};
class DialogTaste : public Mobil, public ::testing::WithParamInterface<DialogFall> {
protected:
    // The edition set by a case is a member of this fixture, so the global setting is dropped
    // before that member goes, even when a failed ASSERT has ended the test early.
    void TearDown() override {
        SetzeEdition(nullptr);
        Mobil::TearDown();
    }
    const OhneDialogVersatz ohneVersatz;
};

}  // namespace

// Four dialogs that came at frame 2 and wait for their next time, 50005
// frames on; I with the digit puts one of them back to waiting from the
// field's frame, so it shows at once.
TEST_P(DialogTaste, ZeigtDenDialogDerZifferWieder) {
    const DialogFall& f = GetParam();
    if (f.ohneVersatz) SetzeEdition(&ohneVersatz);
    // Gives 50007, a start far behind frame 300, so a dialog that is not put back can be told from
    // one that is.
    constexpr int32_t kWiederStart = 2 + 50005;
    auto* dialoge = new CQLevelDialogs;
    for (int i = 0; i < 4; ++i) {
        // Only dialog 0 can carry the start question's name; the shift of the digits depends on
        // it.
        const CQString name = i == 0 && f.startDialog ? CQString(kStartDialogName) : CQString("D");
        dialoge->NimmDialog(name, kWiederStart, 50005, {CQString("OKBUTTON")});
        // Every dialog begins as finished, so the one found waiting afterwards was put back by the
        // key.
        dialoge->GibDialog(i)->SetzeDialog(CQString("FERTIG"));
    }
    area->SetzLevelDialoge(dialoge);
    area->SetzFrameZahl(f.feldFrame);
    welt->SetzLevelNummer(f.level);
    Druecke(K::I, {static_cast<int32_t>(K::Num0) + f.ziffer});
    for (int i = 0; i < 4; ++i) {
        CQString zustand;
        dialoge->GibDialog(i)->GibVariablen()->Lookup("DIALOG", zustand);
        // The other three dialogs are checked too: their state and start must not move, and the
        // duration stays the same even for the chosen one.
        EXPECT_EQ(std::string(zustand.CStr()), i == f.dialog ? "WARTEND" : "FERTIG") << "dialog " << i;
        EXPECT_EQ(dialoge->GibDialog(i)->GibStart(), i == f.dialog ? f.start : kWiederStart) << "dialog " << i;
        EXPECT_EQ(dialoge->GibDialog(i)->GibDauer(), 50005) << "dialog " << i;
    }
    for (int32_t nr = 24; nr <= 33; ++nr) EXPECT_EQ(befehle->BefehlZaehler(nr), 0) << nr;
}
// A start from 1000000 on would wait for the level's end.
INSTANTIATE_TEST_SUITE_P(Level, DialogTaste,
                         ::testing::Values(DialogFall{"Level11Null", 11, 0, 1, 300, 300},
                                           DialogFall{"Level11Zwei", 11, 2, 3, 300, 300},
                                           DialogFall{"Level1Null", 1, 0, 1, 300, 300},
                                           DialogFall{"Level5Zwei", 5, 2, 2, 300, 300},
                                           DialogFall{"NachElfStunden", 5, 0, 0, 1000001, 999999},
                                           DialogFall{"OhneVersatzLevel1Eins", 1, 1, 1, 300, 300, true},
                                           DialogFall{"OhneVersatzLevel11Null", 11, 0, 0, 300, 300, true},
                                           DialogFall{"Level11OhneStartDialogNull", 11, 0, 0, 300, 300, false, false},
                                           DialogFall{"Level11OhneStartDialogZwei", 11, 2, 2, 300, 300, false, false},
                                           DialogFall{"Level1OhneStartDialogEins", 1, 1, 1, 300, 300, false, false}),
                         [](const auto& i) { return FallName(i.param.name); });

// I with 0 wins over a higher digit raised in the same frame.
TEST_F(Mobil, NullVorAnderenZiffern) {
    // Level 5 and plain names keep the digits unshifted, so slot 24 means dialog 0 and slot 26
    // dialog 2.
    auto* dialoge = new CQLevelDialogs;
    for (int i = 0; i < 3; ++i) {
        dialoge->NimmDialog(CQString("D"), 0, 0, {CQString("OKBUTTON")});
        dialoge->GibDialog(i)->SetzeDialog(CQString("FERTIG"));
    }
    area->SetzLevelDialoge(dialoge);
    welt->SetzLevelNummer(5);
    // Raised without running the actions; the Slot call after it raises 24 and then runs them, so
    // both slots meet in the same frame.
    befehle->SetzeBefehl(26);
    Slot(24);
    for (int i = 0; i < 3; ++i) {
        CQString zustand;
        dialoge->GibDialog(i)->GibVariablen()->Lookup("DIALOG", zustand);
        EXPECT_EQ(std::string(zustand.CStr()), i == 0 ? "WARTEND" : "FERTIG") << "dialog " << i;
    }
    EXPECT_EQ(befehle->BefehlZaehler(24), 0);
    // The losing digit is cleared as well, otherwise its dialog would come up one frame later.
    EXPECT_EQ(befehle->BefehlZaehler(26), 0);
}

// ------------------------------------------------------------ system recognition

namespace {

// A variant of the O key, the ellipse switch before and after it, and the message it must log.
struct SystemFall {
    const char* name;
    int32_t taste;
    std::vector<int32_t> mit;
    bool ellipseVorher;
    const char* meldung;
    bool ellipseNachher;
    bool bahnEndet;  // every body leaves its orbit
};
void PrintTo(const SystemFall& f, std::ostream* os) {
    *os << f.name;
}
class SystemTaste : public Mobil, public ::testing::WithParamInterface<SystemFall> {};

}  // namespace

TEST_P(SystemTaste, MeldetUndSchaltet) {
    const SystemFall& f = GetParam();
    // The messages expected here depend on no centre being active, which the registry reports as
    // id 0.
    ASSERT_EQ(reg->GibZentrumId(), 0u);
    CQAreaGrv* koerper = Asteroid(3000.0, 3000.0);
    // A body in orbit makes it visible when the key ends the orbits.
    koerper->SetzeInUmlaufBahn(true);
    marks->bEllipse = f.ellipseVorher;
    Druecke(f.taste, f.mit);
    EXPECT_EQ(LetzteMeldung(), f.meldung);
    EXPECT_EQ(marks->IstEllipse(), f.ellipseNachher);
    EXPECT_EQ(koerper->IstInUmlaufBahn(), !f.bahnEndet);
}
// Alt+O without a centre still turns the ellipse switch on, although it reports the missing
// centre. Turning it off is the one case that takes the body out of its orbit.
INSTANTIATE_TEST_SUITE_P(
    Tasten, SystemTaste,
    ::testing::Values(
        SystemFall{"OOhneZentrum", K::O, {}, false, "Kein Zentrum aktiv ==>> keine Systemerkennung.", false, false},
        SystemFall{"AltOAus", K::O, {K::LAlt}, true, "Systemerkennung: Umlaufbahn-Ellipse=AUS.", false, true},
        SystemFall{"AltOEinOhneZentrum", K::O, {K::LAlt}, false, "Systemerkennung: Kein Zentrum aktiv!", true, false},
        SystemFall{"UmschaltO", K::O, {K::LShift}, false, "Systemerkennung: Jahreszeiten=EIN.", false, false},
        SystemFall{"StrgO", K::O, {K::LControl}, false, "Systemerkennung: Aphel/Perihel-Achse=EIN.", false, false}),
    [](const auto& i) { return FallName(i.param.name); });

// Without a centre and with recognition off, O changes no switch anywhere.
TEST_F(Mobil, OOhneZentrumAendertNichts) {
    CQMark* markiert = MarkiertesMbl();
    Druecke(K::O);
    EXPECT_FALSE(marks->IstSystem());
    EXPECT_FALSE(marks->IstSystemZeigen());
    EXPECT_FALSE(markiert->IstSystemZeigen());
    // A key that changes nothing still counts as taken.
    EXPECT_EQ(befehle->BefehlZaehler(145), 0);
}

// ------------------------------------------------------------ info texts and traces

// Four presses go round all four states, one switch on at a time (the info
// text shows only the first one on); every press lets one frame run.
TEST_F(Mobil, UmschaltIDurchlaeuftVierZustaendeMitEinemSchritt) {
    CQMark* markiert = MarkiertesMbl();
    // Needed for the texts to change at all; with marking off the key grants the frame and nothing
    // more, as a test below shows.
    area->SetzMarkierung(true);
    Pause();
    // One row per press, in the order text 3, text 4, text 5; the last row is the state with all
    // three off, from which the round began.
    const bool zustaende[4][3] = {{true, false, false}, {false, true, false}, {false, false, true},
                                  {false, false, false}};
    for (const auto& z : zustaende) {
        // Cleared before each press, so the check finds the one step granted by this press and not
        // a sum.
        welt->lEinzelSchritte = 0;
        Druecke(K::I, {K::LShift});
        EXPECT_EQ(welt->lEinzelSchritte, 1);
        EXPECT_EQ(marks->IstInfoText3(), z[0]);
        EXPECT_EQ(marks->IstInfoText4(), z[1]);
        EXPECT_EQ(marks->IstInfoText5(), z[2]);
        EXPECT_EQ(markiert->IstInfoText3(), z[0]);
        EXPECT_EQ(markiert->IstInfoText4(), z[1]);
        EXPECT_EQ(markiert->IstInfoText5(), z[2]);
    }
}

// Two switches on together (a mark saved so): the next press goes on from
// the later one.
TEST_F(Mobil, UmschaltIVonZweiSchalternZumDritten) {
    CQMark* markiert = MarkiertesMbl();
    area->SetzMarkierung(true);
    Pause();
    // Set in the settings alone; the marked craft's own switches stay untouched until the key
    // copies the new state to it.
    marks->SetzeInfoText3(true);
    marks->SetzeInfoText4(true);
    Druecke(K::I, {K::LShift});
    EXPECT_FALSE(markiert->IstInfoText3());
    EXPECT_FALSE(markiert->IstInfoText4());
    // With 3 and 4 on, going on from the first would lead to 4 again; going on from the later one
    // leads to 5.
    EXPECT_TRUE(markiert->IstInfoText5());
}

TEST_F(Mobil, UmschaltIOhneMarkierungNurDerSchritt) {
    area->SetzMarkierung(false);
    Pause();
    Druecke(K::I, {K::LShift});
    // The frame is granted although marking is off, and the slot is taken; only the texts stay as
    // they were.
    EXPECT_EQ(welt->lEinzelSchritte, 1);
    EXPECT_FALSE(marks->IstInfoText3());
    EXPECT_EQ(befehle->BefehlZaehler(127), 0);
}

// The trace key works with marking off and switches marking on with it.
TEST_F(Mobil, BindestrichSchaltetSpurUndMarkierungEin) {
    CQMark* markiert = MarkiertesMbl();
    area->SetzMarkierung(false);
    Druecke(K::Hyphen);
    EXPECT_TRUE(marks->IstSpur());
    EXPECT_TRUE(markiert->IstSpur());
    EXPECT_TRUE(area->IstMarkierungAn());
    // The way back is not symmetrical: the second press takes the trace off but leaves the marking
    // on.
    Druecke(K::Hyphen);
    EXPECT_FALSE(marks->IstSpur());
    EXPECT_FALSE(markiert->IstSpur());
    EXPECT_TRUE(area->IstMarkierungAn());
}

namespace {

// The time value before and after the key, and whether the game was already paused.
struct ZeitFall {
    const char* name;
    int32_t vorher;
    bool pausiert;
    int32_t nachher;
    int32_t schritte;  // frames let run afterwards
};
void PrintTo(const ZeitFall& f, std::ostream* os) {
    *os << f.name;
}
class Semikolon : public Mobil, public ::testing::WithParamInterface<ZeitFall> {};

}  // namespace

TEST_P(Semikolon, PausiertUndSenktDenZeitWert) {
    const ZeitFall& f = GetParam();
    CQMark* markiert = MarkiertesMbl();
    // Only the settings get the starting value; the craft's mark must receive the result from the
    // action.
    marks->lZeitWert = f.vorher;
    if (f.pausiert) Pause();
    befehle->SetzeBefehl(137);
    Aktionen();
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(marks->lZeitWert, f.nachher);
    EXPECT_EQ(markiert->lZeitWert, f.nachher);
    EXPECT_EQ(welt->lEinzelSchritte, f.schritte);
    EXPECT_EQ(befehle->BefehlZaehler(137), 0);
}
// Each press takes 5 off but stops at 5: 50 gives 45, while 8 would give 3 and is held at 5. On a
// running game the key just pauses; on a paused one it also lets 10 frames run, even when the
// value is already at its floor.
INSTANTIATE_TEST_SUITE_P(Werte, Semikolon,
                         ::testing::Values(ZeitFall{"Laufend", 50, false, 45, 0},
                                           ZeitFall{"Pausiert", 50, true, 45, 10},
                                           ZeitFall{"NichtUnterFuenf", 8, false, 5, 0},
                                           ZeitFall{"AmBoden", 5, true, 5, 10}),
                         [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ mark selection

namespace {

// The objects the mark keys work on, in list order: two craft, two
// asteroids, a planet and a gravitator, all shown and in radar view.
enum Obj : uint32_t { C1 = 1, C2 = 2, A1 = 4, A2 = 8, P1 = 16, G1 = 32 };
// Marks before and after a key as bit masks, where bit i belongs to the object at index i of the
// test's list; A1 | A2 is 4 | 8 = 12.
struct WahlFall {
    const char* name;
    int32_t nr;
    uint32_t vorher;   // marked before
    uint32_t eVorher;  // E-marked before
    uint32_t markiert;
    uint32_t eMark;
    uint32_t zMark;
};
void PrintTo(const WahlFall& f, std::ostream* os) {
    *os << f.name;
}
class MarkenWahl : public Mobil, public ::testing::WithParamInterface<WahlFall> {};

}  // namespace

TEST_P(MarkenWahl, SetztDieMarkenDerKlasseUndArt) {
    const WahlFall& f = GetParam();
    // The order must match the bits of Obj: index 0 is C1 and index 5 is G1. Inserting an object
    // elsewhere than at the end shifts the meaning of every case.
    std::vector<CQMobile*> objekte = {Craft(1000.0, 1000.0), Craft(1200.0, 1000.0), Asteroid(1000.0, 3000.0),
                                      Asteroid(1200.0, 3000.0), Asteroid(1000.0, 5000.0, 1e5),
                                      Asteroid(1000.0, 7000.0, 1e7)};
    // The last two are created as asteroids and given their type afterwards, so that each class
    // the keys tell apart is present.
    objekte[4]->SetzeTypus(CQMobGeo::TypPlanet);
    objekte[5]->SetzeTypus(CQMobGeo::TypGravitator);
    for (size_t i = 0; i < objekte.size(); ++i) {
        CQMobile* o = objekte[i];
        o->SetzeSichtbar(true);
        o->SetzAktiv(true);
        o->SetzeImRadar(true);
        CQMark* mark = o->ErzeugeMark();
        // Takes bit i of the mask: with vorher = A1 = 4, only i = 2 gives a set mark.
        mark->bMarkiert = (f.vorher >> i) & 1u;
        mark->bAusgewaehlt = (f.eVorher >> i) & 1u;
    }
    reg->Vorlauf();
    Slot(f.nr);
    uint32_t markiert = 0, eMark = 0, zMark = 0;
    for (size_t i = 0; i < objekte.size(); ++i) {
        const CQMark* mark = objekte[i]->GibMark();
        // Builds the masks back from the objects, so comparing them also catches a mark set on an
        // object that should have been left alone.
        markiert |= mark->IstMarkiert() ? 1u << i : 0u;
        eMark |= mark->IstAusgewaehlt() ? 1u << i : 0u;
        zMark |= mark->IstMarkierungAktiv() ? 1u << i : 0u;
    }
    EXPECT_EQ(markiert, f.markiert);
    EXPECT_EQ(eMark, f.eMark);
    EXPECT_EQ(zMark, f.zMark);
    EXPECT_EQ(befehle->BefehlZaehler(f.nr), 0);
}
// Plain keys move the mark on, from A1 to A2, while Shift keeps the old one and gives A1 | A2.
// Ctrl adds the E-mark, and Alt the third mark to an object already E-marked. Alt+Ctrl marks the
// whole class, or clears it when it is marked. The slots do not follow the key order: Alt+F5 is
// 181, Alt+F6 is 178.
INSTANTIATE_TEST_SUITE_P(
    Tasten, MarkenWahl,
    ::testing::Values(WahlFall{"F5", 166, 0, 0, C1, 0, 0}, WahlFall{"F8", 169, 0, 0, G1, 0, 0},
                      WahlFall{"F6Weiter", 167, A1, 0, A2, 0, 0},
                      WahlFall{"UmschaltF5", 170, C1, 0, C1 | C2, 0, 0},
                      WahlFall{"UmschaltF6", 171, A1, 0, A1 | A2, 0, 0},
                      WahlFall{"StrgF5", 174, C1, 0, C1, C1, 0},
                      WahlFall{"StrgF7SchwersterPlanet", 176, 0, 0, P1, P1, 0},
                      WahlFall{"AltF5", 181, C1, C1, C1, C1, C1}, WahlFall{"AltF6", 178, A1, A1, A1, A1, A1},
                      WahlFall{"AltF8", 180, G1, G1, G1, G1, G1},
                      WahlFall{"AltStrgF5", 182, 0, 0, C1 | C2, 0, 0},
                      WahlFall{"AltStrgF8", 185, G1, 0, 0, 0, 0}),
    [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ tools

TEST_F(Mobil, EckigeKlammerStartetDiePeilungOderLoeschtSie) {
    welt->bPause = false;
    welt->lSchnellVorlauf = 2500;
    // With no bearing list yet, the key opens the tool on a standing game, which is why pause,
    // fast forward and mode are all checked.
    Slot(150);
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->lSchnellVorlauf, 0);
    EXPECT_EQ(welt->lSpielModus, 8);
    EXPECT_EQ(befehle->BefehlZaehler(150), 0);

    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    // The Gib getter creates the bearing list when there is none, while the Hol getter only looks
    // it up. The call is made for that effect, so the same slot now takes its other branch and
    // deletes the list.
    reg->GibPeilMessung();
    Slot(150);
    EXPECT_EQ(reg->HolPeilMessung(), nullptr);
    // The escape is the single Latin-1 byte of the umlaut, independent of this file's encoding; it
    // ends before the s, which is no hex digit.
    EXPECT_EQ(LetzteMeldung(), "OT: Alle Objekte in der PeilMessListe gel\xF6scht!");
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);

    // Without leave for bearings the key runs out by itself.
    marks->bPeilungErlaubt = false;
    Slot(150);
    EXPECT_EQ(befehle->BefehlZaehler(150), 1);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
}

TEST_F(Mobil, GSchaltetDasGravFeldUndAltGWartetAufEins) {
    Slot(155);
    EXPECT_TRUE(area->IstGravFeldAn());
    Slot(155);
    EXPECT_FALSE(area->IstGravFeldAn());
    // Unlike the next test, nothing here has fetched the field object or named the game, and the
    // slot stays raised instead of being taken.
    Slot(157);
    EXPECT_EQ(befehle->BefehlZaehler(157), 1);
}

TEST_F(Mobil, AltGSchreibtDasGravFeldMitDisplay) {
    // The file goes to a folder relative to the working directory; an existing folder is no error
    // for this call.
    std::filesystem::create_directories("Save");
    // The game's name becomes the file's name: Feld leads to Save/Feld.dxf.
    welt->sSpielName = "Feld";
    // Creates the field if needed, so that the slot has something to write.
    ASSERT_NE(reg->GibGravFeld(), nullptr);
    Slot(157);
    EXPECT_EQ(befehle->BefehlZaehler(157), 0);
    EXPECT_TRUE(std::filesystem::exists("Save/Feld.dxf"));
    const CQString* zeile = welt->pInfo->GibZeile(0);
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->GibText(), "Gravitations-Dxf-Datei <./Save/Feld.dxf> geschrieben.");
}

// ------------------------------------------------------------ the edition's own keys

namespace {

// Takes the craft actions over completely: returning true tells the dispatch that the keys are
// done.
class EigeneTasten : public CQEdition {
public:
    bool FuehreAusAreaMobil(CQBefehle& befehle) const override {
        ++aufrufe;
        befehle.LoescheBefehl(155);
        return true;
    }
    // Mutable because the edition's hook is const and still has to count its calls.
    mutable int aufrufe = 0;
};

}  // namespace

TEST_F(Mobil, EineEditionFuehrtDieTastenSelbstAus) {
    EigeneTasten edition;
    SetzeEdition(&edition);
    befehle->SetzeBefehl(155);
    befehle->SetzeBefehl(101);
    Aktionen();
    // The edition lives on this function's stack, so the global setting is reset before the checks
    // and before the object goes.
    SetzeEdition(nullptr);
    EXPECT_EQ(edition.aufrufe, 1);
    // Slot 155 was cleared by the edition; the field being off shows that the standard action for
    // it did not run.
    EXPECT_FALSE(area->IstGravFeldAn());
    EXPECT_EQ(befehle->BefehlZaehler(155), 0);
    // Not even the view actions ran.
    EXPECT_EQ(befehle->BefehlZaehler(101), 1);
}

// ------------------------------------------------------------ display rows

namespace {

// A display slot, the display type before and after it, the frames it lets run and which layers
// are drawn afterwards.
struct AnzeigeFall {
    const char* name;
    int32_t nr;
    int32_t typVorher;
    int32_t typNachher;
    int32_t schritte;
    bool objekte;
    bool hintergrund;
    bool vordergrund;
};
void PrintTo(const AnzeigeFall& f, std::ostream* os) {
    *os << f.name;
}
class AnzeigeTaste : public Mobil, public ::testing::WithParamInterface<AnzeigeFall> {};

}  // namespace

TEST_P(AnzeigeTaste, SchaltetDieAnzeigeDesFeldes) {
    const AnzeigeFall& f = GetParam();
    area->SetzDarstellungsTyp(f.typVorher);
    // The granted frames matter on a paused game, and Pause() sets their count to zero first.
    Pause();
    Slot(f.nr);
    EXPECT_EQ(area->GibDarstellungsTyp(), f.typNachher);
    EXPECT_EQ(welt->lEinzelSchritte, f.schritte);
    EXPECT_EQ(area->IstObjekteZeichnen(), f.objekte);
    EXPECT_EQ(area->IstZeigeHintergrund(), f.hintergrund);
    EXPECT_EQ(area->IstZeigeVordergrund(), f.vordergrund);
    EXPECT_EQ(befehle->BefehlZaehler(f.nr), 0);
}
// Slot 73 steps through the types 0 to 4 and wraps from 4 to 0, each time letting one frame run so
// that the new type gets drawn. Slot 74 goes straight back to 0 and lets none run.
INSTANTIATE_TEST_SUITE_P(
    Slots, AnzeigeTaste,
    ::testing::Values(AnzeigeFall{"ObjekteAus", 71, 0, 0, 0, false, false, false},
                      AnzeigeFall{"NaechsteDarstellung", 73, 1, 2, 1, true, false, false},
                      AnzeigeFall{"NachVierWiederNull", 73, 4, 0, 1, true, false, false},
                      AnzeigeFall{"GewoehnlicheDarstellung", 74, 3, 0, 0, true, false, false},
                      AnzeigeFall{"Hintergrund", 72, 0, 0, 0, true, true, false},
                      AnzeigeFall{"Vordergrund", 75, 0, 0, 0, true, false, true}),
    [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ the carried craft

TEST_F(Mobil, GetragenesMblDrehtUndFeuertMitEigenerGruppe) {
    ProbeMbl* a = Spieler();
    ProbeMbl* c = Craft(520.0, 500.0);
    KraftWerk(c, 1.0);
    Waffen(c, 500.0);
    c->SetzeDrehDxDirekt(0.1);
    c->SetzeWinkelDirekt(1.0);
    // From here on the craft is carried by the player's, which is what the two slots below look
    // for.
    a->Kopple(c, true, false, false, false, false, 1.0);
    Pause();
    Slot(113);  // L
    // Turning the carried craft releases the pause just as turning the player's own does.
    EXPECT_FALSE(welt->bPause);
    EXPECT_FALSE(c->IstDreheZurBewegung());
    EXPECT_LT(c->GibWinkel(), 1.0);
    EXPECT_EQ(befehle->BefehlZaehler(113), 0);

    Slot(114);  // Tilde
    EXPECT_EQ(c->GibWaffen()->GibFeuerZahl(), 1);
    EXPECT_EQ(c->GibWaffen()->GibFeuerGruppe(), 1);
    EXPECT_EQ(c->GibZeit1(), 100);
    // The player's own bay stays silent: this key fires the carried craft alone, in a group of its
    // own.
    EXPECT_EQ(a->GibWaffen()->GibFeuerZahl(), 0);
}

// Without anything carried the coupled-craft keys keep the pause.
TEST_F(Mobil, OhneKoppelungBleibtDiePause) {
    // The player's craft is present, so the slots are taken; without it they would stay raised.
    // Only the missing coupling keeps them from having an effect.
    Spieler();
    Pause();
    Slot(113);
    Slot(115);
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(befehle->BefehlZaehler(113), 0);
    EXPECT_EQ(befehle->BefehlZaehler(115), 0);
}

// ------------------------------------------------------------ tool modes

TEST_F(Mobil, WerkzeugTastenBetretenIhrenModus) {
    Spieler();
    Slot(149);  // RBracket: a guide line is drawn with the bearing tool
    EXPECT_EQ(welt->lSpielModus, 8);
    EXPECT_EQ(befehle->BefehlZaehler(149), 0);

    // Back to a running game in fast forward, so the next checks show that this key itself pauses
    // it and stops the fast forward.
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    welt->bPause = false;
    welt->lSchnellVorlauf = 2500;
    Slot(141);  // Ctrl+Backslash
    EXPECT_EQ(welt->lSpielModus, 9);
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->lSchnellVorlauf, 0);
    EXPECT_EQ(befehle->BefehlZaehler(141), 0);
}

// J: the hyper-jump target tool on a standing game; Shift+J: the jump.
TEST_F(Mobil, JSchaltetDasSprungZielWerkzeugEin) {
    // The jump key works on the craft's jump object, which is created here beforehand.
    Spieler()->ErzeugeSprung();
    welt->bPause = false;
    welt->lSchnellVorlauf = 2500;
    Druecke(K::J);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSprungZielWerkzeug);
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->lSchnellVorlauf, 0);
    ASSERT_NE(reg->HolAuswahl(), nullptr);
    EXPECT_TRUE(reg->HolAuswahl()->IstHyperSprungZiel());
}

TEST_F(Mobil, UmschaltJSpringt) {
    ProbeMbl* m = Spieler();
    CQSprung* sprung = m->ErzeugeSprung();
    sprung->SetzeZiel(CQPunkt(3000.0, 3000.0));
    // The value the craft must take over as its time in hyperspace; any number other than the
    // default would do to show the copy.
    sprung->lHyperZeit = 7;
    sprung->ptAbsprung.Setze(100.0, 100.0);
    sprung->ptAnkunft.Setze(100.0, 300.0);
    Druecke(K::J, {K::LShift});
    EXPECT_EQ(m->GibHyperRaumZeit(), 7);
    // While it is in hyperspace the craft is switched off in the area.
    EXPECT_FALSE(m->IstAktivSchalter());
    EXPECT_EQ(befehle->BefehlZaehler(187), 0);
}

// ------------------------------------------------------------ traces and their depots

namespace {

// A trace slot and the getter of the switch it turns. The getter is a member pointer, so one test
// body can read a different switch in each case.
struct SpurFall {
    const char* name;
    int32_t nr;
    bool (CQMark::*schalter)() const;
};
void PrintTo(const SpurFall& f, std::ostream* os) {
    *os << f.name;
}
class SpurTaste : public Mobil, public ::testing::WithParamInterface<SpurFall> {};

}  // namespace

// Switched on, a trace kind brings the trace and the marking with it, in
// the settings and in the marked craft; switched off it leaves them.
TEST_P(SpurTaste, SchaltetMitSpurUndMarkierung) {
    const SpurFall& f = GetParam();
    CQMark* markiert = MarkiertesMbl();
    area->SetzMarkierung(false);
    Slot(f.nr);
    // The same pointer works on the settings and on the craft's mark, because CQMarks is usable as
    // a CQMark.
    EXPECT_TRUE((marks->*f.schalter)());
    EXPECT_TRUE(marks->IstSpur());
    EXPECT_TRUE(area->IstMarkierungAn());
    EXPECT_EQ((markiert->*f.schalter)(), f.nr != 135);  // the second where-to stays the area's
    EXPECT_EQ(befehle->BefehlZaehler(f.nr), 0);
    // The second press takes back the kind of trace alone; the trace itself stays on.
    Slot(f.nr);
    EXPECT_FALSE((marks->*f.schalter)());
    EXPECT_TRUE(marks->IstSpur());
}
INSTANTIATE_TEST_SUITE_P(Tasten, SpurTaste,
                         ::testing::Values(SpurFall{"StrgKomma", 134, &CQMark::IstWoher},
                                           SpurFall{"Punkt", 136, &CQMark::IstWohin},
                                           SpurFall{"Komma", 135, &CQMark::IstWohin2},
                                           SpurFall{"UmschaltBindestrich", 131, &CQMark::IstNahSpur}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(Mobil, WoherPunkteGehenAnDieMarkierten) {
    CQMark* markiert = MarkiertesMbl();
    // The craft's mark is not given this value, so its 995 below shows that the whole number is
    // copied and not just the step of 5.
    marks->lWoherPunkte = 1000;
    Slot(138);
    EXPECT_EQ(marks->lWoherPunkte, 995);
    EXPECT_EQ(markiert->lWoherPunkte, 995);
    Slot(140);
    Slot(140);
    // Two steps up from 995 give 1005.
    EXPECT_EQ(marks->lWoherPunkte, 1005);
    EXPECT_EQ(markiert->lWoherPunkte, 1005);
}

// ------------------------------------------------------------ info texts

namespace {

// A text slot, whether marking is on, and the short and long text expected both in the settings
// and in the marked craft.
struct TextFall {
    const char* name;
    int32_t nr;
    bool markierung;
    bool kurz;
    bool lang;
};
void PrintTo(const TextFall& f, std::ostream* os) {
    *os << f.name;
}
class TextTaste : public Mobil, public ::testing::WithParamInterface<TextFall> {};

}  // namespace

// The settings start marked with both texts off.
TEST_P(TextTaste, NurBeiEingeschalteterMarkierung) {
    const TextFall& f = GetParam();
    CQMark* markiert = MarkiertesMbl();
    marks->bMarkiert = true;
    area->SetzMarkierung(f.markierung);
    Slot(f.nr);
    EXPECT_EQ(marks->IstInfoKurz(), f.kurz);
    EXPECT_EQ(marks->IstInfoLang(), f.lang);
    EXPECT_EQ(markiert->IstInfoKurz(), f.kurz);
    EXPECT_EQ(markiert->IstInfoLang(), f.lang);
    EXPECT_EQ(befehle->BefehlZaehler(f.nr), 0);
}
INSTANTIATE_TEST_SUITE_P(Tasten, TextTaste,
                         ::testing::Values(TextFall{"AltBindestrich", 133, true, true, true},
                                           TextFall{"StrgI", 125, true, true, false},
                                           TextFall{"AltI", 126, true, false, true},
                                           TextFall{"AltBindestrichOhneMarkierung", 133, false, false, false},
                                           TextFall{"StrgIOhneMarkierung", 125, false, false, false}),
                         [](const auto& i) { return FallName(i.param.name); });

// ------------------------------------------------------------ cursor

// End shows a hidden pointer and hides a shown one; the slot runs out by
// itself.
TEST_F(Mobil, EndeSchaltetDenZeiger) {
    CQMausImSpiel* maus = befehle->GibMaus();
    maus->ZeigCursor(false);
    Slot(123);
    EXPECT_TRUE(maus->IstCursorSichtbar());
    EXPECT_EQ(befehle->BefehlZaehler(123), 1);
    // The action leaves the slot raised, so the test lowers it by hand before the second press.
    befehle->LoescheBefehl(123);
    Slot(123);
    EXPECT_FALSE(maus->IstCursorSichtbar());
}

// ------------------------------------------------------------ bearings and look-ahead

TEST_F(Mobil, PeilAnzeigenUndGravVoraus) {
    // Showing bearings must not create a list as a side effect, which the look-up in the next line
    // checks.
    Slot(151);  // nothing to show yet
    EXPECT_EQ(reg->HolPeilMessung(), nullptr);
    CQPeilMessung* peilung = reg->GibPeilMessung();
    Slot(151);
    EXPECT_TRUE(peilung->IstAnzeige());
    welt->lEinzelSchritte = 0;
    Slot(153);
    EXPECT_EQ(welt->lEinzelSchritte, 10);
    // Deletes the list, so the pointer fetched above must not be used after this line.
    Slot(152);
    EXPECT_EQ(reg->HolPeilMessung(), nullptr);

    CQGrvFlugbahn* flugbahn = reg->GibGrvFlugbahn();
    ASSERT_FALSE(flugbahn->IstAktiv());
    Slot(142);
    EXPECT_TRUE(flugbahn->IstAktiv());
    Slot(144);
    EXPECT_EQ(LetzteMeldung(), "OT: Alle Objekte in der GravVorausListe gel\xF6scht!");
    // Even the first press of 151, which found nothing to show, has to be taken.
    for (int32_t nr : {151, 152, 153, 142, 144}) EXPECT_EQ(befehle->BefehlZaehler(nr), 0) << nr;
}

// A slot a script blocked is not pressed, and a neighbour's clearing keeps
// the block: the engine stays off, no group fires but the raised one.
TEST_F(Mobil, GesperrteSlotsWirkenNichtUndBleibenGesperrt) {
    ProbeMbl* a = Spieler();
    a->SetzeWinkelDirekt(1.0);
    Pause();
    // Written straight into the table, because a negative count is what blocks a slot. The picked
    // slots include neighbours of the two raised below: 109 and 110 beside 108, and 24, which
    // would otherwise win over 27.
    for (int32_t nr : {55, 51, 109, 110, 24}) befehle->Befehle[nr].Stand = -3;
    befehle->SetzeBefehl(108);
    befehle->SetzeBefehl(27);
    Aktionen();
    EXPECT_FALSE(werk->IstAn());
    EXPECT_TRUE(welt->bPause);
    // Compared exactly, since the craft must not have been turned at all.
    EXPECT_EQ(a->GibWinkel(), 1.0);
    EXPECT_EQ(befehle->BefehlZaehler(108), 0);
    EXPECT_EQ(befehle->BefehlZaehler(27), 0);
    // The count must still be -3: neither cleared to 0 with its group nor counted up or down.
    for (int32_t nr : {55, 51, 109, 110, 24}) EXPECT_EQ(befehle->BefehlZaehler(nr), -3) << "slot " << nr;
}
