/*
 * Tests the command table, first bare and then through whole input passes of a windowless world.
 * The expectations rest on the order inside a pass: every nonzero Stand moves one step towards 0,
 * then the scripted keys and mouse raise slots, then the dispatch runs. Stand is a slot's live
 * state, Anzahl counts the raises that were accepted, and AusgefuehrteStaende keeps what the last
 * dispatch saw. Many key commands are raised by the release, so tests press in one frame and let
 * go in the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <SFML/Window/Keyboard.hpp>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "editor/CQEingaben.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKlavier.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/FallName.h"
#include "tests/common/NotenKlaenge.h"
#include "tests/common/SchlafUhr.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

TEST(Befehle, HebenNehmenUndSperren) {
    CQBefehle befehle(nullptr);
    EXPECT_EQ(befehle.GibTastatur(), nullptr);
    EXPECT_EQ(befehle.GibMaus(), nullptr);
    EXPECT_FALSE(befehle.IstMausZeigerSichtbar());

    // The second raise adds to Anzahl but leaves Stand at 1, so one NimmBefehl empties the slot
    // and the next one returns false.
    befehle.SetzeBefehl(34);
    befehle.SetzeBefehl(34);
    EXPECT_EQ(befehle.BefehlZaehler(34), 1);
    EXPECT_EQ(befehle.Befehle[34].Anzahl, 2);
    EXPECT_TRUE(befehle.IstNeu());
    EXPECT_TRUE(befehle.NimmBefehl(34));
    EXPECT_FALSE(befehle.NimmBefehl(34));

    // A blocked slot ignores raises until it has counted back to 0.
    befehle.Neu = false;
    // A negative Stand is the block. Neu was cleared just before, so a raise that got through
    // would show in IstNeu below.
    befehle.Befehle[40].Stand = -2;
    befehle.SetzeBefehl(40);
    EXPECT_EQ(befehle.BefehlZaehler(40), -2);
    EXPECT_EQ(befehle.Befehle[40].Anzahl, 0);
    EXPECT_FALSE(befehle.IstNeu());
    EXPECT_FALSE(befehle.NimmBefehl(40));

    befehle.SetzeBefehl(5);
    // Clearing sets every Stand to 0, the block of -2 left on slot 40 included, but keeps the
    // raise counts: slot 5 still reports 1.
    befehle.LoescheAlleBefehle();
    for (const CQBefehl& b : befehle.Befehle) EXPECT_EQ(b.Stand, 0);
    EXPECT_EQ(befehle.Befehle[5].Anzahl, 1);
}

TEST(Befehle, NummernAusserhalbDerTabelleZaehlenNicht) {
    CQBefehle befehle(nullptr);
    // Valid numbers run from 0 to 223, so -1 and 224 are the nearest ones outside. Writes to them
    // are ignored without an error and reads give 0.
    for (int32_t nr : {-1, 224, 100000}) {
        befehle.SetzeBefehl(nr);
        befehle.SetzeSkriptBefehl(nr);
        befehle.LoescheBefehl(nr);
        EXPECT_EQ(befehle.BefehlZaehler(nr), 0);
        EXPECT_FALSE(befehle.NimmBefehl(nr));
    }
    EXPECT_FALSE(befehle.IstNeu());
}

// One slot before and after a single countdown. The flag is the expected result of ZaehleHerunter,
// which reports whether a moving slot counts as input.
struct ZaehlFall {
    int32_t nr;
    int32_t stand;
    int32_t danach;
    bool eingabe;
};
class BefehleZaehlen : public ::testing::TestWithParam<ZaehlFall> {};

// The countdown moves a Stand towards 0 from either side. Only a slot numbered 14 or higher that
// was not already at 0 makes it return true; the lower slots count down without being reported.
TEST_P(BefehleZaehlen, EinSchrittZurNullEingabeErstAb14) {
    CQBefehle befehle(nullptr);
    befehle.Befehle[GetParam().nr].Stand = GetParam().stand;
    EXPECT_EQ(befehle.ZaehleHerunter(), GetParam().eingabe);
    EXPECT_EQ(befehle.BefehlZaehler(GetParam().nr), GetParam().danach);
}
// Slots 13 and 14 both go from 1 to 0, yet only 14 reports input. Slot 20 goes from -3 to -2 and
// reports it too, so a block that is still running out counts as input.
INSTANTIATE_TEST_SUITE_P(Slots, BefehleZaehlen,
                         ::testing::Values(ZaehlFall{13, 1, 0, false}, ZaehlFall{14, 1, 0, true},
                                           ZaehlFall{223, 2, 1, true}, ZaehlFall{20, -3, -2, true},
                                           ZaehlFall{0, -1, 0, false}, ZaehlFall{50, 0, 0, false}),
    [](const auto& i) { return FallName(i.param.nr, i.param.stand); });

namespace {

class BefehleMitWelt : public DatenOrdnerTest {};

}  // namespace

TEST_F(BefehleMitWelt, TastaturUndMausGehoerenDerWelt) {
    CQTamerixWelt welt(nullptr, CQString("#1"));
    CQBefehle befehle(&welt);
    ASSERT_NE(befehle.GibTastatur(), nullptr);
    ASSERT_NE(befehle.GibMaus(), nullptr);
    // The world was built with a null window, and the mouse still exists without one.
    EXPECT_EQ(befehle.GibMaus()->GibFenster(), nullptr);

    CQTastaturImSpiel& tastatur = *befehle.GibTastatur();
    tastatur.Tasten[0].Gehalten = 3;
    tastatur.Tasten[100].Losgelassen = 1;
    EXPECT_EQ(tastatur.GibGehalten(0), 3);
    // Reads at 101 and -1 give 0, so callers may ask for a key number outside the table.
    EXPECT_EQ(tastatur.GibGehalten(101), 0);
    EXPECT_EQ(tastatur.GibGehalten(-1), 0);
    tastatur.LoescheTasten();
    EXPECT_EQ(tastatur.GibGehalten(0), 0);
    EXPECT_EQ(tastatur.Tasten[100].Losgelassen, 0);
}

TEST_F(BefehleMitWelt, MausPunktInFeldEinheiten) {
    CQTamerixWelt welt(nullptr, CQString("#1"));
    // Field 0..2000 x 0..1500 on a 800 x 600 screen at (10, 20), zoom 0.5:
    // the view centre is the field centre (1000, 750).
    CQTamerixArea area(&welt, true, 0.5, CQPunkt(0.0, 0.0), CQPunkt(2000.0, 1500.0),
                       CQPunkt(10.0, 20.0), CQPunkt(800.0, 600.0), CQString());
    CQMausImSpiel maus(nullptr, &welt);
    // Screen corner plus half the screen size is the view centre, so the mouse is 30 pixels right
    // of it and 8 above. At zoom 0.5 that is 60 and 16 field units: 1000 + 60 = 1060 and 750 - 16
    // = 734.
    maus.X = 10 + 400 + 30;
    maus.Y = 20 + 300 - 8;

    maus.WeltPosition();  // no current field: nothing changes
    EXPECT_DOUBLE_EQ(maus.GibWeltPunkt().X(), -1.0);

    welt.pSpielFeld = &area;
    maus.WeltPosition();
    // The area is destroyed before the world, so the world's pointer to it is taken back first.
    welt.pSpielFeld = nullptr;
    EXPECT_DOUBLE_EQ(maus.SichtPunkt.X(), 30.0);
    EXPECT_DOUBLE_EQ(maus.SichtPunkt.Y(), -8.0);
    EXPECT_DOUBLE_EQ(maus.GibWeltPunkt().X(), 1060.0);
    EXPECT_DOUBLE_EQ(maus.GibWeltPunkt().Y(), 734.0);
    // The old point holds the value from before this one transform, which is still the initial -1.
    EXPECT_DOUBLE_EQ(maus.WeltPunktAlt.X(), -1.0);
    // The same through the field's own inverse transform.
    EXPECT_DOUBLE_EQ(area.BildZuFeldKopie(maus.GibBildPunkt()).X(), 1060.0);
}

// ------------------------------------------------------------ the frame input pass

namespace {

using K = sf::Keyboard;

// The command table of a windowless world in play, keyboard and mouse read
// from a script. Level number 0 (every stage open), running, not paused.
class Eingabe : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        KlassenRegistrieren();
        welt = std::make_unique<CQTamerixWelt>(nullptr, CQString("#1"));
        // The world's own table, so that its parts find it.
        welt->pBefehle = new CQBefehle(welt.get());
        befehle = welt->pBefehle;
        // Both devices must read from the script before the first pass at the end of this set-up.
        befehle->GibTastatur()->SetzQuelle(&quelle);
        befehle->GibMaus()->SetzQuelle(&quelle);
        quelle.Position(400, 300);
        welt->lSpielModus = CQTamerixWelt::ModusSpiel;
        welt->SetzLevelNummer(0);
        welt->bPause = false;
        Frame({});
    }
    void TearDown() override {
        // The order matters: the world must not point at the area when it goes, and the area was
        // built on the world, so it goes before it.
        welt->pSpielFeld = nullptr;
        area.reset();
        welt.reset();
        DatenOrdnerTest::TearDown();
    }
    static void KlassenRegistrieren();

    // One frame with exactly these keys down: the world's input pass.
    bool Frame(std::initializer_list<int32_t> tasten) {
        // The list replaces the keys held so far, so a key left out of it is released in this
        // frame. Mouse buttons and position stay as the test last set them.
        quelle.Tasten(tasten);
        return befehle->Durchgang();
    }
    // Pressed in one frame, let go in the next.
    void Tippe(std::initializer_list<int32_t> gehalten, int32_t taste) {
        // The keys in the first list stay down during the release frame as well, so a command
        // raised by the release still sees its modifiers.
        std::vector<int32_t> mit(gehalten);
        mit.push_back(taste);
        quelle.Tasten({});
        for (int32_t k : mit) quelle.Unten[k] = true;
        befehle->Durchgang();
        Frame(gehalten);
    }
    // Slot state the last dispatch saw.
    int32_t Gesehen(int32_t nr) const { return befehle->AusgefuehrteStaende[nr]; }
    // An area whose field covers the world points 0 ... 2000 x 0 ... 1500
    // on an 800 x 600 screen, made the current field.
    void MitFeld() {
        // At zoom 0.5 the screen shows 1600 x 1200 units, less than the field, and the scripted
        // mouse at (400, 300) is in the middle of the screen.
        area = std::make_unique<CQTamerixArea>(welt.get(), true, 0.5, CQPunkt(0.0, 0.0),
                                               CQPunkt(2000.0, 1500.0), CQPunkt(0.0, 0.0),
                                               CQPunkt(800.0, 600.0), CQString());
        welt->pSpielFeld = area.get();
        Frame({});
    }

    // Declared before the world and so destroyed after it, because the world's keyboard and mouse
    // read from this object.
    SkriptEingabe quelle;
    std::unique_ptr<CQTamerixWelt> welt;
    CQBefehle* befehle = nullptr;  // the world's
    std::unique_ptr<CQTamerixArea> area;
};

void Eingabe::KlassenRegistrieren() {
    RegistriereAlleKlassen();
    KrachAn = false;
}

}  // namespace

TEST_F(Eingabe, TastenSlotWirktImEigenenFrame) {
    const int32_t vorher = befehle->Ausfuehrungen;
    Tippe({}, K::P);
    EXPECT_EQ(befehle->Ausfuehrungen, vorher + 2);  // the press (slot 1) and the release
    EXPECT_EQ(Gesehen(34), 1);
    EXPECT_FALSE(befehle->IstNeu());
    // The countdown takes slot 34 from 1 to 0 at the start of this frame and nothing raises it
    // again, so no further dispatch runs.
    Frame({});
    EXPECT_EQ(befehle->BefehlZaehler(34), 0);
    EXPECT_EQ(befehle->Ausfuehrungen, vorher + 2);
}

TEST_F(Eingabe, SkriptSlotWirktImNaechstenFrameOhneEingabe) {
    const int32_t vorher = befehle->Ausfuehrungen;
    // A script raise starts at 2 because it comes before the next pass counts down: 2 becomes 1,
    // which the dispatch sees, and the frame after that makes it 0. Starting at 1 it would be gone
    // before the dispatch.
    befehle->SetzeSkriptBefehl(16);
    EXPECT_EQ(befehle->BefehlZaehler(16), 2);
    EXPECT_TRUE(Frame({}));
    EXPECT_EQ(befehle->Ausfuehrungen, vorher + 1);
    EXPECT_EQ(Gesehen(16), 1);
    EXPECT_TRUE(befehle->GibAktivitaet());
    Frame({});
    EXPECT_EQ(befehle->BefehlZaehler(16), 0);
    EXPECT_EQ(befehle->Ausfuehrungen, vorher + 1);
}

TEST_F(Eingabe, GesperrterSlotIgnoriertHeben) {
    befehle->Befehle[34].Stand = -3;
    Tippe({}, K::P);  // two countdowns
    EXPECT_EQ(befehle->BefehlZaehler(34), -1);
    EXPECT_EQ(befehle->Befehle[34].Anzahl, 0);
    // The press frame counts -1 up to 0, so the raise at the release finds the slot free and is
    // accepted.
    Tippe({}, K::P);
    EXPECT_EQ(befehle->Befehle[34].Anzahl, 1);
    EXPECT_EQ(Gesehen(34), 1);
}

TEST_F(Eingabe, IMitZweiGibtNurSechsundzwanzig) {
    Frame({K::Num2, K::A});
    Frame({K::Num2, K::A, K::I});
    Frame({K::Num2, K::A});
    EXPECT_EQ(Gesehen(26), 1);
    EXPECT_EQ(Gesehen(51), 0);   // A held: the table ended before it
    EXPECT_EQ(Gesehen(124), 0);
    // The raise count covers all frames, while Gesehen shows only the last dispatch; together they
    // prove a single raise, made at the release of I.
    EXPECT_EQ(befehle->Befehle[26].Anzahl, 1);
}

namespace {
// The test build's keys: no I-with-digit commands, Tab in every state, no
// start menu behind Ctrl+H.
struct TestBauTasten : CQEdition {
    bool MitIZiffernBefehlen() const override { return false; }
    bool MitTabNurImSpiel() const override { return false; }
    bool MitStartMenu() const override { return false; }
};
class TestBauEingabe : public Eingabe {
protected:
    // Must come before the next member, which is initialised from it. Both outlive TearDown, so
    // the world is also taken down under this edition.
    const TestBauTasten edition;
    const EditionImTest gesetzt{edition};  // before the world is built
};
}  // namespace

TEST_F(TestBauEingabe, IMitZweiGibtDenIBefehl) {
    Frame({K::Num2, K::A});
    Frame({K::Num2, K::A, K::I});
    Frame({K::Num2, K::A});
    for (int32_t nr = 24; nr <= 33; ++nr) EXPECT_EQ(befehle->Befehle[nr].Anzahl, 0) << nr;
    EXPECT_EQ(Gesehen(124), 1);
}

TEST_F(TestBauEingabe, TabPausiertOhneGestartetesSpiel) {
    MitFeld();
    ASSERT_FALSE(welt->bSpielGestartet);
    Tippe({}, K::Tab);
    EXPECT_EQ(Gesehen(34), 1);
    EXPECT_TRUE(welt->bPause);
    // Paused, Tab asks for the restart, which needs a started game.
    Tippe({}, K::Tab);
    EXPECT_EQ(Gesehen(39), 1);
    EXPECT_FALSE(welt->bLevelStart);
    EXPECT_TRUE(welt->bPause);
}

TEST_F(TestBauEingabe, StrgHTutNichtsUndZaehltHerunter) {
    Frame({K::LControl, K::H});
    Frame({K::LControl});
    EXPECT_EQ(Gesehen(16), 1);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusSpiel);
    // Nothing took the slot, so only the countdown can empty it. The two empty frames below are
    // enough for a Stand of 1 or 2.
    EXPECT_GT(befehle->BefehlZaehler(16), 0);
    Frame({});
    Frame({});
    EXPECT_EQ(befehle->BefehlZaehler(16), 0);
}

TEST_F(Eingabe, UmschaltEinsUndIGibtHundertsiebenundzwanzig) {
    Frame({K::LShift, K::Num1});
    Tippe({K::LShift, K::Num1}, K::I);
    EXPECT_EQ(Gesehen(127), 1);
    // With Shift held the digit does not lead to slot 25, one of the I-with-digit slots 24 to 33.
    EXPECT_EQ(befehle->Befehle[25].Anzahl, 0);
}

// Alt+R toggles the field's second radar switch; R alone leaves it.
TEST_F(Eingabe, AltRSchaltetZweitesRadar) {
    MitFeld();
    ASSERT_FALSE(area->IstRadar2An());
    Tippe({}, K::R);
    EXPECT_FALSE(area->IstRadar2An());
    Tippe({K::LAlt}, K::R);
    EXPECT_TRUE(area->IstRadar2An());
    // The right Alt key works like the left one, and the second press switches back off.
    Tippe({K::RAlt}, K::R);
    EXPECT_FALSE(area->IstRadar2An());
}

TEST_F(Eingabe, EscapeImLaufPause) {
    // While Escape is held in a running game only slot 15 is seen; the pause slot 34 follows at
    // the release.
    Frame({K::Escape});
    EXPECT_EQ(Gesehen(15), 1);
    Frame({});
    EXPECT_EQ(Gesehen(34), 1);
    EXPECT_EQ(befehle->Befehle[35].Anzahl, 0);
}

TEST_F(Eingabe, EscapeInDerPauseEndeJedenGehaltenenFrame) {
    welt->bPause = true;
    // Each pass counts slot 35 from 1 to 0 and raises it again, so the dispatch sees 1 every time
    // while Anzahl grows by one. Three held frames and the release make 4.
    for (int32_t i = 1; i <= 3; ++i) {
        Frame({K::Escape});
        EXPECT_EQ(befehle->Befehle[35].Anzahl, i);
        EXPECT_EQ(Gesehen(35), 1);
    }
    Frame({});
    EXPECT_EQ(befehle->Befehle[35].Anzahl, 4);
    EXPECT_EQ(befehle->Befehle[34].Anzahl, 0);
}

TEST_F(Eingabe, MittlererKnopfErstAbDerErstenStufe) {
    MitFeld();
    welt->SetzLevelNummer(5);  // stage 1 needs 9
    quelle.Knopf[CQEingabeQuelle::Mitte] = true;
    Frame({});
    quelle.Knopf[CQEingabeQuelle::Mitte] = false;
    Frame({});
    // Slot 12 reports the middle button at any stage; only the centring slot 78 depends on the
    // level.
    EXPECT_EQ(Gesehen(12), 1);
    EXPECT_EQ(befehle->Befehle[78].Anzahl, 0);

    welt->SetzLevelNummer(0);
    Frame({});  // the counter is back at 0 only one poll after the release
    quelle.Knopf[CQEingabeQuelle::Mitte] = true;
    Frame({});
    quelle.Knopf[CQEingabeQuelle::Mitte] = false;
    Frame({});
    EXPECT_EQ(Gesehen(78), 1);
    EXPECT_EQ(befehle->GibMaus()->GibEreignis(), CQMausImSpiel::MitteKlickCode);
}

TEST_F(Eingabe, KlickHebtMausSlots) {
    quelle.Knopf[CQEingabeQuelle::Links] = true;
    Frame({});
    quelle.Knopf[CQEingabeQuelle::Links] = false;
    Frame({});
    EXPECT_EQ(Gesehen(2), 1);
    EXPECT_EQ(Gesehen(3), 1);
    EXPECT_EQ(Gesehen(8), 1);
    EXPECT_EQ(befehle->GibMaus()->GibEreignis(), CQMausImSpiel::LinksKlickCode);
    // A move of 20 pixels with no button held is seen in slot 5 and not in slot 6.
    quelle.Position(420, 300);
    Frame({});
    EXPECT_EQ(Gesehen(5), 1);
    EXPECT_EQ(Gesehen(6), 0);
}

TEST_F(Eingabe, RadZoomtImWerkzeugUeberall) {
    // In play without a field under the mouse the wheel does not zoom.
    befehle->GibMaus()->AddRad(1);
    Frame({});
    EXPECT_EQ(Gesehen(7), 1);
    EXPECT_EQ(befehle->Befehle[90].Anzahl, 0);

    // In mode 8 the mouse counts as being in the field although there is no current field, so the
    // wheel step reaches slot 86. The +1 from the frame before must be spent by now, or it would
    // cancel this -1.
    welt->lSpielModus = 8;
    befehle->GibMaus()->AddRad(-1);
    Frame({});
    EXPECT_EQ(Gesehen(86), 1);
    EXPECT_EQ(befehle->GibMaus()->GibRad(), 0);
    EXPECT_TRUE(befehle->GibMaus()->IstImFeld());
}

TEST_F(Eingabe, RadImFeldMitStrg) {
    MitFeld();
    Frame({K::LControl});
    befehle->GibMaus()->AddRad(2);
    Frame({K::LControl});
    // With Ctrl held the wheel raises slot 92, the zoom step by 1.2, instead of slot 90 with its
    // step by 1.05.
    EXPECT_EQ(Gesehen(92), 1);
}

TEST_F(Eingabe, DialogBestaetigtMitLosgelassenemEnter) {
    welt->lSpielModus = CQTamerixWelt::ModusDialog;
    Frame({K::Enter});
    EXPECT_EQ(befehle->BefehlZaehler(14), 0);  // held Enter confirms only in play
    Frame({});
    for (int32_t nr : {1, 14, 15, 10}) EXPECT_EQ(Gesehen(nr), 1) << nr;
}

TEST_F(Eingabe, MenuEscapeUndH) {
    welt->lSpielModus = CQTamerixWelt::ModusHauptMenu;
    welt->bPause = true;
    Tippe({}, K::Escape);
    EXPECT_EQ(Gesehen(35), 1);
    Tippe({}, K::H);
    EXPECT_EQ(Gesehen(18), 1);
    // The release was taken by the menu keys or cleared at the end.
    EXPECT_EQ(befehle->GibTastatur()->Tasten[K::H].Losgelassen, 0);
}

TEST_F(Eingabe, KlavierJedeTasteEinmalProDruck) {
    welt->lSpielModus = CQTamerixWelt::ModusNotenSpiel;
    welt->bPause = true;
    // A fresh world has no music, and HolMusik is dereferenced below.
    SetzeNotenSpieler(*welt);
    // Both keys stay down for two passes and are then let go one after the other; the recording
    // lists each press once.
    Frame({K::A, K::F1});
    Frame({K::A, K::F1});
    Frame({K::A});
    Frame({});
    EXPECT_EQ(welt->HolMusik()->Aufnahme.GibText(), "?4A2,?4C,8E2,8G2,");
}

namespace {
struct KlavierSlotFall {
    const char* name;
    bool alt;
    const char* instrument;
};
class EingabeKlavierSlot : public Eingabe, public ::testing::WithParamInterface<KlavierSlotFall> {};
}  // namespace

// F12 and Alt+F12 in play: the music list made when missing, paused, piano
// mode with the piano or the sine tone; the slot taken.
TEST_P(EingabeKlavierSlot, SchaltetKlavierModusEin) {
    MitFeld();
    ASSERT_EQ(welt->HolMusik(), nullptr);
    if (GetParam().alt)
        Tippe({K::LAlt}, K::F12);
    else
        Tippe({}, K::F12);
    ASSERT_NE(welt->HolMusik(), nullptr);
    // These two checks stop the test on failure, since the next line goes through both pointers.
    ASSERT_NE(welt->HolMusik()->HolInstrument(), nullptr);
    EXPECT_EQ(welt->HolMusik()->HolInstrument()->InstrumentName.GibText(), GetParam().instrument);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusNotenSpiel);
    EXPECT_TRUE(welt->IstPauseOhneSchritte());
    // No frame follows the release, so a countdown cannot have emptied these slots: the one that
    // was raised was taken in its own pass.
    EXPECT_EQ(befehle->BefehlZaehler(20), 0);
    EXPECT_EQ(befehle->BefehlZaehler(21), 0);
}

INSTANTIATE_TEST_SUITE_P(Klavier, EingabeKlavierSlot,
                         ::testing::Values(KlavierSlotFall{"Klavier", false, "Klavier"},
                                           KlavierSlotFall{"Sinus", true, "Sinus"}),
                         [](const auto& info) { return std::string(info.param.name); });

// In piano mode no slot is dispatched: P, Tab and Escape reach the piano
// only, and Escape leaves the mode.
TEST_F(Eingabe, KlavierModusNurKlavier) {
    MitFeld();
    welt->lSpielModus = CQTamerixWelt::ModusNotenSpiel;
    welt->bPause = true;
    SetzeNotenSpieler(*welt);
    Tippe({}, K::P);
    Tippe({}, K::Tab);
    // In play P would have switched the pause, so an unchanged flag shows that the key went to the
    // piano alone.
    EXPECT_TRUE(welt->bPause);
    EXPECT_EQ(welt->HolMusik()->Aufnahme.GibText(), "?4Fis2,?4Gis2,");
    // Filled by hand so that the check after Escape can tell that leaving the mode empties it.
    welt->HolMusik()->Melodie = "?4Fis2,";
    SchlafUhr uhr;
    // The piano uses this clock while Escape is handled. It is a local object, so the pointer is
    // reset right after the pass.
    SetzKlavierUhr(&uhr);
    Tippe({}, K::Escape);
    SetzKlavierUhr(nullptr);
    EXPECT_EQ(welt->GibSpielModus(), CQTamerixWelt::ModusSpiel);
    EXPECT_EQ(welt->HolMusik()->Melodie.GibText(), "");
    EXPECT_TRUE(welt->bPause);
    // The release is used up in the pass that leaves the piano. Left over, it could count in play,
    // where releasing Escape raises the pause slot.
    EXPECT_EQ(befehle->GibTastatur()->Tasten[K::Escape].Losgelassen, 0);
}

TEST_F(Eingabe, TraktorNurMitTraktorEinstellung) {
    MitFeld();
    area->SetzTraktorModus(0);
    Tippe({}, K::T);
    // Checks the raise count because Gesehen would miss a raise in the press frame.
    EXPECT_EQ(befehle->Befehle[158].Anzahl, 0);
    area->SetzTraktorModus(1);
    Tippe({}, K::T);
    EXPECT_EQ(Gesehen(158), 1);
}

// A key at a level number: whether its slot is raised.
struct StufenFall {
    const char* name;
    int32_t level;
    int32_t taste;
    int32_t slot;
    bool gehoben;
};
class EingabeStufen : public Eingabe, public ::testing::WithParamInterface<StufenFall> {};

TEST_P(EingabeStufen, SchwellenDerWelt) {
    const StufenFall& f = GetParam();
    welt->SetzLevelNummer(f.level);
    Tippe({}, f.taste);
    // Anzahl does not drop when a slot is taken or counted down, so a raise at the press or at the
    // release is noticed.
    EXPECT_EQ(befehle->Befehle[f.slot].Anzahl > 0, f.gehoben);
}

INSTANTIATE_TEST_SUITE_P(
    Stufen, EingabeStufen,
    ::testing::Values(StufenFall{"ZiffernblockUnterStufeEins", 8, K::Numpad8, 85, false},
                      StufenFall{"ZiffernblockAbStufeEins", 9, K::Numpad8, 85, true},
                      StufenFall{"ZiffernblockLevelNull", 0, K::Numpad8, 85, true},
                      StufenFall{"PfeilImmer", 8, K::Up, 55, true},
                      StufenFall{"VUnterStufeZwei", 10, K::V, 109, false},
                      StufenFall{"VAbStufeZwei", 11, K::V, 109, true},
                      StufenFall{"IUnterStufeDrei", 16, K::I, 124, false},
                      StufenFall{"IAbStufeDrei", 17, K::I, 124, true},
                      StufenFall{"MAbStufeVier", 20, K::M, 159, true},
                      StufenFall{"OUnterStufeFuenf", 20, K::O, 145, false},
                      StufenFall{"F9AbStufeSechs", 21, K::F9, 162, true},
                      StufenFall{"F9LevelNull", 0, K::F9, 162, true},
                      StufenFall{"PNegativeNummer", -1, K::P, 34, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Eingabe, PanelAnfragenNimmtDerPanelSchritt) {
    MitFeld();
    // The slots are raised by hand and no pass runs, so whatever is gone afterwards was taken by
    // Verarbeite.
    befehle->SetzeBefehl(162);
    befehle->SetzeBefehl(156);
    befehle->SetzeBefehl(34);
    ASSERT_NE(area->GibEingaben(), nullptr);
    // The craft-creation request only goes; the gravity panel opens.
    EXPECT_TRUE(area->GibEingaben()->Verarbeite());
    EXPECT_TRUE(area->GibEingaben()->IstOffenGravFeld());
    EXPECT_EQ(befehle->BefehlZaehler(162), 0);
    EXPECT_EQ(befehle->BefehlZaehler(156), 0);
    // Slot 34 is no panel request, so the panel step leaves it for the dispatch.
    EXPECT_EQ(befehle->BefehlZaehler(34), 1);
    // An open gravity panel does not count as an open menu or dialog.
    EXPECT_FALSE(welt->IstMenuOderDialogOffen());
}
