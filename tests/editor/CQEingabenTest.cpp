/*
 * Checks the manager that opens, runs and saves the editor panels. A test puts a request into the
 * command layer and runs a frame; Verarbeite then opens panels or feeds the open ones, and its
 * result tells whether a panel is open. Opening pauses the world and shows the pointer; closing
 * returns the pointer to its earlier state but leaves the pause. Further tests cover the first
 * places, the record with its five panel entries, and the exit on a class that doesn't belong in
 * its entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/CQKlassenFabrik.h"
#include "editor/CQEgbEstObjDtn.h"
#include "editor/CQEgbGravFeld.h"
#include "editor/CQEgbKrrObjDtn.h"
#include "physics/CQGravFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"
#include "tests/editor/PanelWelt.h"

namespace {

using Manager = PanelWelt;

Bytes Record(const CQObjekt& o) {
    CQSpeicherOStream os;
    o.Speichern(os);
    return os.GibBytes();
}

TEST_F(Manager, AnfrageWaehrendOffenWirdNichtGelesenUndOeffnetNachDemSchliessen) {
    ASSERT_TRUE(Oeffne(CQEingaben::AnfrageKrrObjDtn));
    EXPECT_TRUE(panels->IstOffenKrrObjDtn());
    befehle->SetzeBefehl(CQEingaben::AnfrageEstObjDtn);
    EXPECT_TRUE(Frame(5, 5));
    EXPECT_FALSE(panels->IstOffenEstObjDtn());
    // The request stays in the counter because requests are not read while a panel is open.
    EXPECT_GT(befehle->BefehlZaehler(CQEingaben::AnfrageEstObjDtn), 0);
    // The close box of the object panel at (600, 780), 400 wide.
    EXPECT_FALSE(Frame(990, 793, true));
    EXPECT_FALSE(panels->IstOffenKrrObjDtn());
    befehle->SetzeBefehl(CQEingaben::AnfrageEstObjDtn);
    EXPECT_TRUE(Frame(5, 5));
    EXPECT_TRUE(panels->IstOffenEstObjDtn());
}

TEST_F(Manager, ZweiAnfragenEinesFramesOeffnenBeide) {
    befehle->SetzeBefehl(CQEingaben::AnfrageEstObjDtn);
    befehle->SetzeBefehl(CQEingaben::AnfrageGravFeld);
    befehle->SetzeBefehl(CQEingaben::AnfrageMachAreaMobil);
    EXPECT_TRUE(Frame(5, 5));
    EXPECT_TRUE(panels->IstOffenEstObjDtn());
    EXPECT_TRUE(panels->IstOffenGravFeld());
    // Unlike a request made while a panel is already open, one that comes in the opening frame is
    // used up, so its counter is 0.
    EXPECT_EQ(befehle->BefehlZaehler(CQEingaben::AnfrageMachAreaMobil), 0);
    EXPECT_TRUE(welt->bPause);
}

TEST_F(Manager, MausAusWirdBeimOeffnenAnUndBeimSchliessenWiederAus) {
    welt->ZeigMaus(false);
    area->SetzCursorId(26);
    ASSERT_TRUE(Oeffne(CQEingaben::AnfrageEstObjDtn));
    EXPECT_TRUE(welt->bMausAn);
    EXPECT_TRUE(maus->IstCursorSichtbar());
    EXPECT_EQ(area->GibCursorId(), 25);
    // The state before opening is kept here and decides at closing whether the pointer goes off
    // again.
    EXPECT_FALSE(panels->GibMausBeimOeffnen());
    // The close box of the settings panel at (675, 480), 250 wide.
    EXPECT_FALSE(Frame(911, 493, true));
    EXPECT_FALSE(welt->bMausAn);
    EXPECT_EQ(area->GibCursorId(), 25);
    EXPECT_TRUE(welt->bPause);
}

TEST_F(Manager, MausAnBleibtAn) {
    ASSERT_TRUE(Oeffne(CQEingaben::AnfrageEstObjDtn));
    EXPECT_FALSE(Frame(911, 493, true));
    EXPECT_TRUE(welt->bMausAn);
    EXPECT_TRUE(welt->bPause);
}

// The End key hides the pointer while a panel is open: the next frame
// shows it again, and the close box still closes.
TEST_F(Manager, MausAusWaehrendOffenWirdWiederAn) {
    welt->ZeigMaus(false);
    ASSERT_TRUE(Oeffne(CQEingaben::AnfrageEstObjDtn));
    // Showing the pointer again in the next frame must not replace the state kept at opening,
    // which was off, so the close still hides it.
    welt->ZeigMaus(false);
    EXPECT_TRUE(Frame(5, 5));
    EXPECT_TRUE(welt->bMausAn);
    EXPECT_FALSE(Frame(911, 493, true));
    EXPECT_FALSE(welt->bMausAn);
}

TEST_F(Manager, MausAufPanelHaeltDieWeltImDialogUndSetztDenCursor) {
    ASSERT_TRUE(Oeffne(CQEingaben::AnfrageEstObjDtn));
    EXPECT_FALSE(panels->IstMausAufPanel());
    EXPECT_FALSE(welt->IstMenuOderDialogOffen());
    // The panel covers x 675 to 925 and y 480 to 960, so (700, 600) lies on it, while the opening
    // frame had the pointer at (5, 5).
    EXPECT_TRUE(Frame(700, 600));
    EXPECT_TRUE(panels->IstMausAufPanel());
    EXPECT_TRUE(welt->IstMenuOderDialogOffen());
    EXPECT_EQ(maus->WunschCursor, CQEingaben::CursorHammer);
}

TEST_F(Manager, OhneWeltNichts) {
    CQEingaben leer;
    EXPECT_FALSE(leer.Verarbeite());
}

// First places: centred, 1.5 heights above the bottom, each side scaled
// below 1600 x 1200, never clamped.
struct PlatzFall {
    const char* name;
    double w, h, breite, hoehe, x, y;
};
class Platz : public ::testing::TestWithParam<PlatzFall> {};
// Each side is first multiplied by its own factor, width / 1600 or height / 1200 but at most 1;
// then x = (width - panel width) / 2 and y = height - 1.5 * panel height. For 1920 x 1080 and a
// 250 x 480 panel the width stays 1920, so x = 835, and the height becomes 1080 * 0.9 = 972, so y
// = 972 - 720 = 252.
TEST_P(Platz, ErstePosition) {
    const PlatzFall& f = GetParam();
    const CQPunkt p = CQEingaben::ErstePosition(CQPunkt(f.w, f.h), f.breite, f.hoehe);
    EXPECT_NEAR(p.X(), f.x, 1e-9);
    EXPECT_NEAR(p.Y(), f.y, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, Platz,
    ::testing::Values(PlatzFall{"Feld1600", 1600, 1200, 250, 480, 675, 480},
                      PlatzFall{"Feld1920", 1920, 1080, 250, 480, 835, 252},
                      PlatzFall{"Feld1280", 1280, 1024, 250, 480, 387, 1024.0 * 1024 / 1200 - 720},
                      PlatzFall{"Feld1024", 1024, 768, 250, 480, 202.68, 491.52 - 720},
                      PlatzFall{"Feld800", 800, 600, 250, 480, 75, -420},
                      PlatzFall{"Objekt1600", 1600, 1200, 400, 280, 600, 780},
                      PlatzFall{"Objekt1920", 1920, 1080, 400, 280, 760, 552},
                      PlatzFall{"Objekt1280", 1280, 1024, 400, 280, 312, 1024.0 * 1024 / 1200 - 420},
                      PlatzFall{"Objekt1024", 1024, 768, 400, 280, 127.68, 491.52 - 420},
                      PlatzFall{"Objekt800", 800, 600, 400, 280, 0, -120},
                      PlatzFall{"Grav1600", 1600, 1200, 224, 261, 688, 808.5},
                      PlatzFall{"Grav1920", 1920, 1080, 224, 261, 848, 580.5},
                      PlatzFall{"Grav1280", 1280, 1024, 224, 261, 400, 1024.0 * 1024 / 1200 - 391.5},
                      PlatzFall{"Grav1024", 1024, 768, 224, 261, 215.68, 491.52 - 391.5},
                      PlatzFall{"Grav800", 800, 600, 224, 261, 88, -91.5}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Manager, PanelsStehenAnIhrerErstenStelle) {
    befehle->SetzeBefehl(CQEingaben::AnfrageKrrObjDtn);
    Frame(5, 5);
    ASSERT_NE(panels->HolKrrObjDtn(), nullptr);
    EXPECT_DOUBLE_EQ(panels->HolKrrObjDtn()->GibPosition().X(), 600.0);
    EXPECT_DOUBLE_EQ(panels->HolKrrObjDtn()->GibPosition().Y(), 780.0);
}

// --- records ---

TEST_F(Manager, LeererManagerSpeichertFuenfNullenUndSechsNullBytes) {
    CQEingaben leer;
    EXPECT_EQ(Record(leer), Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0),
                                   Bytes{0, 0, 0, 0, 0, 0}}));
}

TEST_F(Manager, EinstellungsPanelLaedtGeschlossenGravPanelOffenMitDenWertenDerAnzeige) {
    befehle->SetzeBefehl(CQEingaben::AnfrageEstObjDtn);
    befehle->SetzeBefehl(CQEingaben::AnfrageGravFeld);
    ASSERT_TRUE(Frame(5, 5));
    const Bytes bytes = Record(*panels);
    CQGravFeld* feld = area->HolAreaObj()->HolGravFeld();
    ASSERT_NE(feld, nullptr);
    feld->SetzeSpalten(20);
    CQSpeicherIStream is(bytes);
    CQEingaben geladen;
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    // Nothing may be left over, or the area's record, which holds this one, would be read out of
    // step from here on.
    EXPECT_EQ(is.GibRest(), 0u);
    // The settings panel comes back as an object but closed, although it was open when saved; the
    // GravFeld panel comes back open.
    EXPECT_FALSE(geladen.IstOffenEstObjDtn());
    ASSERT_NE(geladen.HolEstObjDtn(), nullptr);
    EXPECT_TRUE(geladen.IstOffenGravFeld());
    ASSERT_NE(geladen.HolGravFeld(), nullptr);
    EXPECT_TRUE(geladen.HolGravFeld()->IstOffen());
}

TEST_F(Manager, AreaLaedtDenManagerUndGibtDemGravPanelDieAnzeige) {
    ASSERT_TRUE(Oeffne(CQEingaben::AnfrageGravFeld));
    // No frame runs between this change and the save, so the panel has not taken up the 20 in a
    // frame; after loading it must agree with the display.
    area->HolAreaObj()->HolGravFeld()->SetzeSpalten(20);
    CQSpeicherOStream os;
    area->Speichern(os);
    CQSpeicherIStream is(os.GibBytes());
    CQTamerixArea geladen;
    geladen.Laden(is);
    CQEingaben* m = geladen.GibEingaben();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GibArea(), &geladen);
    ASSERT_NE(m->HolGravFeld(), nullptr);
    EXPECT_EQ(m->HolGravFeld()->GibBesitzer(), &geladen);
    EXPECT_EQ(m->HolGravFeld()->GibXTeilung(), 20);
    EXPECT_TRUE(m->IstOffenGravFeld());
}

// Needs no world, so it registers the classes itself. gtest does not let TEST and TEST_F share a
// suite, hence the separate suite name.
TEST(ManagerRecord, OffenOhnePanelWirdGeloescht) {
    RegistriereAlleKlassen();
    // Open flags are set for panels that the five zeros declare absent; loading has to clear them,
    // or a frame would try to run a panel that isn't there.
    CQSpeicherIStream is(Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(0), Ganz(0),
                                Bytes{0, 0, 1, 1, 1, 1}}));
    CQEingaben m;
    m.Laden(is);
    EXPECT_FALSE(m.IstOffenGravFeld());
    EXPECT_FALSE(m.IstOffenKrrObjDtn());
    EXPECT_FALSE(m.Verarbeite());
}

struct FremdFall {
    const char* name;
    int32_t platz;  // 0 ... 4
    const char* klasse;
};
class FremdeKlasse : public ::testing::TestWithParam<FremdFall> {};
TEST_P(FremdeKlasse, BeendetMit1002) {
    const FremdFall& f = GetParam();
    Bytes b;
    // Writes five entries: a 1 and a class name at the tested place, a 0 for an absent panel
    // elsewhere.
    for (int32_t i = 0; i < 5; ++i)
        Haenge(b, i == f.platz ? Folge({Ganz(1), Text(f.klasse)}) : Ganz(0));
    Haenge(b, Bytes(64, 0));
    // The block runs in a child process, so its exit does not end the test program. An exit status
    // keeps only the low eight bits, here 1002 & 0xFF = 234.
    EXPECT_EXIT(
        {
            RegistriereAlleKlassen();
            CQSpeicherIStream is(b);
            CQEingaben m;
            m.Laden(is);
        },
        ::testing::ExitedWithCode(1002 & 0xFF), "");
}
// A registered class is not enough: it must also be a panel, and the one meant for that entry.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FremdeKlasse,
    ::testing::Values(FremdFall{"Unbekannt", 3, "CQGibtsNicht"},
                      FremdFall{"FalscherPlatz", 2, "CQEgbGravFeld"},
                      FremdFall{"KeinePanelKlasse", 4, "CQPunkt"},
                      FremdFall{"MachPanelVertauscht", 0, "CQEgbMachAreaGravi"}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace

namespace {

// The world step runs the panels after the level dialogs: the frame in
// which a panel opens already stands still for the game's frame counter.
TEST_F(Manager, OeffnungsFrameZaehltNichtAlsSpielFrame) {
    welt->lSpielModus = CQTamerixWelt::ModusSpiel;
    welt->lFrameZahl = 5;
    welt->SetzPause(false);
    welt->SetzEinzelSchritt(false);
    welt->Schritt();
    const uint32_t vorher = welt->lSpielFrames;
    // Proves that the counter runs without a panel; the second step differs by the request.
    ASSERT_GT(vorher, 0u);
    befehle->SetzeBefehl(CQEingaben::AnfrageGravFeld);
    welt->Schritt();
    EXPECT_TRUE(panels->IstOffenGravFeld());
    EXPECT_EQ(welt->lSpielFrames, vorher);
}

}  // namespace
