// The selection tools: record, overlay animation, switching with the
// world's mode, removal under the mouse, the overlay's drawing and the zoom
// to the rectangle.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "tasks/CQLeitLinie.h"
#include "physics/CQPeilMess.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSprung.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQMausImSpiel.h"

namespace {

// The helpers below filter by this plane and layer, so drawing elsewhere, such as a guide line on
// plane 10 and layer 108, does not enter the counts.
constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 10002;

// A level area on an 800 x 600 headless window at zoom 1, drawing in kept
// mode, with the input layer's mouse.
class Auswahl : public FeldWeltTest {
protected:
    // The order matters: the world must stand before the command and info objects are made for it,
    // and the mouse comes out of the command object. A failed ASSERT leaves this method early and
    // the test body is then not run.
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(8000.0, 6000.0), true));
        welt->pSpielFeld = area.get();
        if (!welt->pBefehle) welt->pBefehle = new CQBefehle(welt.get());
        if (!welt->pInfo) welt->pInfo = new CQInfo(welt.get());
        maus = welt->pBefehle->GibMaus();
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);
        auswahl = reg->HolAuswahl();
        ASSERT_NE(auswahl, nullptr);
        ASSERT_NE(area->GibEingaben(), nullptr);
        z = welt->GibZeichnen();
        ASSERT_NE(z, nullptr);
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
    }
    // Also runs when SetUp stopped before there was a world, hence the check. pSpielFeld is a
    // plain pointer to the fixture's area, so it is cleared before the base class takes things
    // down.
    void TearDown() override {
        if (welt) welt->pSpielFeld = nullptr;
        FeldWeltTest::TearDown();
    }

    // Sets the mouse position directly in window pixels; no input event is involved.
    void Maus(double x, double y) { maus->BildPunkt = CQPunkt(x, y); }
    // Builds a body that belongs to the area, with both masses equal. The name is what the
    // selection prompts show. The picture point is set along with the position because no frame
    // runs in these tests to work it out.
    CQAreaGrv* Koerper(const CQPunkt& p, int32_t typus, double r, double masse, const char* name) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), r, 1.0);
        g->SetzeTypus(typus);
        g->SetzeRadius(r);
        g->SetzeMassen(masse, masse);
        g->SetzeName(CQString(name));
        g->SetzePositionUndBild(p);
        return g;
    }
    // SetzeAreaMobil(true) is what makes this craft the player's own for the jump target tool. It
    // has no jump coil yet; a test that needs one calls ErzeugeSprung.
    CQAreaMbl* Spieler(const CQPunkt& p) {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
        m->SetzeTypus(1001);
        m->SetzeRadius(6.0);
        m->SetzePositionUndBild(p);
        m->SetzeAreaMobil(true);
        return m;
    }
    // One overlay on an empty scene.
    void Zeichne() {
        // Kept mode holds the requests of earlier drawing, so without this reset a second call
        // would count old lines and circles too.
        z->RuckSetzen();
        auswahl->ZeichneWerkzeug();
    }
    std::vector<ZeichenAuftrag> Linien() const { return ArtAuftraege(*z, CQZnObjekt::ArtLinie, kEbene, kLayer); }
    std::vector<ZeichenAuftrag> Kreise() const { return ArtAuftraege(*z, CQZnObjekt::ArtKreis, kEbene, kLayer); }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const ZeichenAuftrag& a : TextAuftraege(*z, kEbene, kLayer)) t.push_back(a.Text());
        return t;
    }
    std::string LetzteMeldung() const {
        const CQInfo* info = welt->HolInfo();
        const CQString* zeile = info && info->GibAnzahl() > 0 ? info->GibZeile(0) : nullptr;
        return zeile ? zeile->CStr() : std::string();
    }
    // Line endpoints as integers.
    static std::vector<int32_t> Enden(const ZeichenAuftrag& a) {
        // The order is x1, y1, x2, y2. Rounding to integers lets a whole line be compared with one
        // exact vector.
        return {Runde(a.objekt->Punkt1->X()), Runde(a.objekt->Punkt1->Y()),
                Runde(a.objekt->Punkt2->X()), Runde(a.objekt->Punkt2->Y())};
    }

    // Fetched in SetUp from the world and its area; the fixture does not delete them.
    CQMausImSpiel* maus = nullptr;
    CQTamerixAreaObj* reg = nullptr;
    CQAuswahl* auswahl = nullptr;
    CQZeichnen* z = nullptr;
};

// ------------------------------------------------------------ record

TEST(AuswahlRecord, SechsBytesAchtWerteZweiRealsVierPunkte) {
    // Nearly every number set here is different, so two numeric fields stored in the wrong order
    // change the bytes.
    CQAuswahl a;
    a.SetzFadenkreuz(1);
    a.SetzPunkt1(true);
    a.SetzPunkt2(true);
    a.SetzSchritt(2);
    a.SetzFlugbahnZahl(3);
    // Four different bytes with the top bit set: a wrong byte order or a lost sign bit shows in
    // the record. The cast to int32_t below keeps the same bits.
    a.SetzFrameZahl(0xA1B2C3D4u);
    a.SetzQuelleId(77);
    a.SetzZielId(88);
    a.SetzRingWinkel(1.25);
    a.SetzRingPuls(6.0);
    a.SetzSprungZiel(CQPunkt(300.0, 400.0));
    a.SetzEcke1(CQPunkt(10.0, 20.0));
    a.SetzEcke2(CQPunkt(30.0, 40.0));
    // The fields not set above are expected at their defaults: three of the six flag bytes, three
    // of the eight integers and the first of the four points.
    const Bytes erwartet = Folge({{0, 1, 1, 0, 1, 0},
                                  Ganz(2), Ganz(3), Ganz(0), Ganz(static_cast<int32_t>(0xA1B2C3D4u)),
                                  Ganz(0), Ganz(0), Ganz(77), Ganz(88),
                                  Real(1.25), Real(6.0),
                                  RecordVon(CQPunkt()), RecordVon(CQPunkt(300.0, 400.0)),
                                  RecordVon(CQPunkt(10.0, 20.0)), RecordVon(CQPunkt(30.0, 40.0))});
    EXPECT_EQ(RecordVon(a), erwartet);

    CQAuswahl b;
    CQSpeicherIStream is(erwartet);
    b.Laden(is);
    EXPECT_FALSE(is.Fail());
    // Nothing left over shows that loading reads exactly as many bytes as storing writes. Storing
    // the loaded object again then checks the fields without a getter for each.
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(RecordVon(b), erwartet);
}

// Fills some tool fields and the body selection, then resets. The tool fields must equal those of
// a new object, while the selection must survive.
TEST(AuswahlRecord, RuecksetzenGibtDieVorgaben) {
    CQAuswahl a;
    a.SetzSchritt(2);
    a.SetzRingPuls(3.0);
    a.SetzEcke1(CQPunkt(5.0, 5.0));
    a.SetzAktiv(true);
    a.AddId(42);
    a.Ruecksetzen();
    EXPECT_EQ(a.GibKlassenName(), CQString("CQAuswahl"));
    // The selection the body drawing reads is not part of the reset.
    EXPECT_TRUE(a.IstAktiv());
    EXPECT_TRUE(a.Enthaelt(42));
    // Equal although this object still holds id 42, so the selected ids are not part of the record
    // either.
    EXPECT_EQ(RecordVon(a), RecordVon(CQAuswahl()));
    EXPECT_EQ(a.GibBesitzer(), nullptr);
    EXPECT_EQ(a.GibSchritt(), 0);
    // The ring angle starts at an eighth of a turn, not at 0, so a reset that zeroes the fields
    // would fail here.
    EXPECT_DOUBLE_EQ(a.GibRingWinkel(), kPi / 4.0);
    EXPECT_EQ(a.GibRingPuls(), 0.0);
    EXPECT_EQ(a.GibEcke1().X(), 0.0);
}

// Loads a tool with step and crosshair set into one that has an area. The hidden cursor and
// selection kind 2 are chosen because switching a tool on would change both, to visible and 0;
// loading must not set off that switching.
TEST_F(Auswahl, LadenLaesstModusZeigerUndAuswahlArt) {
    CQAuswahl quelle;
    quelle.SetzSchritt(1);
    quelle.SetzFadenkreuz(1);
    const Bytes record = RecordVon(quelle);
    welt->lSpielModus = CQWeltZustand::ModusSpiel;
    maus->ZeigCursor(false);
    area->SetzAuswahlArt(2);
    CQSpeicherIStream is(record);
    auswahl->Laden(is);
    EXPECT_EQ(auswahl->GibSchritt(), 1);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
    EXPECT_FALSE(maus->IstCursorSichtbar());
    EXPECT_EQ(area->GibAuswahlArt(), 2);
}

// ------------------------------------------------------------ animation

struct AnimFall {
    // One row holds the counter, ring angle and ring pulse before a single drawing call, and the
    // same three after it.
    const char* name;
    uint32_t zahl;
    double winkel, puls;
    uint32_t zahlDanach;
    double winkelDanach, pulsDanach;
};

class AuswahlAnim : public ::testing::TestWithParam<AnimFall> {};

// The counter goes up by one on each call, and the ring moves when the new count divides by 7. The
// angle is compared with a tolerance because kPi / 40 is rounded; the pulse moves in whole numbers
// and must match exactly.
TEST_P(AuswahlAnim, DrehtUndPulsiertJedesSiebte) {
    const AnimFall& f = GetParam();
    CQAuswahl a;  // without owner: only the animation runs
    a.SetzFrameZahl(f.zahl);
    a.SetzRingWinkel(f.winkel);
    a.SetzRingPuls(f.puls);
    a.ZeichneWerkzeug();
    EXPECT_EQ(a.GibFrameZahl(), f.zahlDanach);
    EXPECT_NEAR(a.GibRingWinkel(), f.winkelDanach, 1e-12);
    EXPECT_EQ(a.GibRingPuls(), f.pulsDanach);
}

// From 6 the count becomes 7, so the angle gains kPi / 40 and the pulse 1; from 7 it becomes 8 and
// nothing moves. A pulse of 7 goes back to 0. An angle past a full turn becomes 0 and does not
// keep the remainder: 2 Pi - 0.01 + 0.079 gives 0, not 0.069. The counter wraps from 4294967295 to
// 0, which divides by 7 and so counts as a step.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AuswahlAnim,
    ::testing::Values(AnimFall{"Sechs_Sieben", 6, 0.5, 2.0, 7, 0.5 + kPi / 40.0, 3.0},
                      AnimFall{"Sieben_Acht_nichts", 7, 0.5, 2.0, 8, 0.5, 2.0},
                      AnimFall{"Puls7_wird0", 13, 0.5, 7.0, 14, 0.5 + kPi / 40.0, 0.0},
                      AnimFall{"Winkel_ueber2Pi_wird0", 20, 2.0 * kPi - 0.01, 1.0, 21, 0.0, 2.0},
                      AnimFall{"Zaehler_laeuft_ueber", 4294967295u, 1.0, 4.0, 0, 1.0 + kPi / 40.0, 5.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ switching

using Schalter = void (CQAuswahl::*)(uint8_t);

// The switch is a pointer to a member function, so one test body serves all four tools; modus is
// the world mode expected while the tool is on.
struct SchaltFall {
    const char* name;
    Schalter schalte;
    int32_t modus;
};

// The fixture already brings the test base class, so the parameter comes through
// WithParamInterface; TestWithParam would add that base a second time.
class AuswahlSchalten : public Auswahl, public ::testing::WithParamInterface<SchaltFall> {};

// Switching on must show the cursor and set the selection kind to 0. Switching off must bring back
// what was there before, here a hidden cursor and kind 2.
TEST_P(AuswahlSchalten, AnMerktAusStelltZurueck) {
    const SchaltFall& f = GetParam();
    // The jump target tool stays off without a player craft that has a coil. The other three cases
    // run with the same craft on the field.
    Spieler(CQPunkt(4000.0, 3000.0))->ErzeugeSprung();
    maus->ZeigCursor(false);
    maus->SetzCursorId(5);
    area->SetzAuswahlArt(2);
    welt->lSpielModus = CQWeltZustand::ModusSpiel;

    std::invoke(f.schalte, auswahl, uint8_t{1});
    EXPECT_TRUE(auswahl->IstFadenkreuz());
    EXPECT_TRUE(auswahl->IstPunkt1());
    EXPECT_TRUE(maus->IstCursorSichtbar());
    EXPECT_EQ(area->GibAuswahlArt(), 0);
    EXPECT_EQ(welt->lSpielModus, f.modus);
    // Each tool marks itself as on in its own way: by a step, by a trajectory count or by the jump
    // target flag. One of them is enough here.
    EXPECT_TRUE(auswahl->GibSchritt() > 0 || auswahl->GibFlugbahnZahl() > 0 || auswahl->IstHyperSprungZiel());

    welt->lSpielModus = 42;  // off sets mode 1 whatever the mode was
    std::invoke(f.schalte, auswahl, uint8_t{0});
    EXPECT_FALSE(auswahl->IstFadenkreuz());
    EXPECT_FALSE(auswahl->IstPunkt1());
    EXPECT_FALSE(maus->IstCursorSichtbar());
    EXPECT_EQ(area->GibAuswahlArt(), 2);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
    EXPECT_EQ(auswahl->GibSchritt() + auswahl->GibFlugbahnZahl(), 0);
    EXPECT_FALSE(auswahl->IstHyperSprungZiel());
}

// Bearing measurement and guide line share one world mode, so the mode alone does not tell which
// of them is on; IstLeitLinie does.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AuswahlSchalten,
    ::testing::Values(
        SchaltFall{"Peil", &CQAuswahl::SchaltPeilMessung, CQWeltZustand::ModusPeilWerkzeug},
        SchaltFall{"LeitLinie", &CQAuswahl::SchaltLeitLinie, CQWeltZustand::ModusPeilWerkzeug},
        SchaltFall{"Flugbahn", &CQAuswahl::SchaltGravFlugbahn, CQWeltZustand::ModusFlugbahnWerkzeug},
        SchaltFall{"SprungZiel", &CQAuswahl::SchaltHyperSprungZiel, CQWeltZustand::ModusSprungZielWerkzeug}),
    [](const auto& info) { return std::string(info.param.name); });

// Without an area (and so without editor panels) only the tool's own state.
TEST(AuswahlOhneArea, NurDerEigeneZustand) {
    // The step and the guide line flag are set without an owner, but crosshair and first point
    // stay off: that part of switching on needs an area.
    CQAuswahl a;
    a.SchaltLeitLinie(1);
    EXPECT_EQ(a.GibSchritt(), 1);
    EXPECT_TRUE(a.IstLeitLinie());
    EXPECT_FALSE(a.IstFadenkreuz());
    EXPECT_FALSE(a.IstPunkt1());
}

// Switching off does not check whether the tool was on. Kind 3 is replaced by the remembered
// value, still 0 here, and mode 9 by the play mode, so a needless call to switch off does change
// settings.
TEST_F(Auswahl, AusOhneWerkzeugStelltDieGemerktenWerteHer) {
    area->SetzAuswahlArt(3);
    welt->lSpielModus = 9;
    auswahl->SchaltGravFlugbahn(0);
    EXPECT_EQ(area->GibAuswahlArt(), 0);  // the saved setting of a tool never on
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
}

// The refusal must come before anything is changed, so the mode and the crosshair are checked
// along with the flag.
TEST_F(Auswahl, SprungZielOhneSpielerTutNichts) {
    auswahl->SchaltHyperSprungZiel(1);
    EXPECT_FALSE(auswahl->IstHyperSprungZiel());
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
    EXPECT_FALSE(auswahl->IstFadenkreuz());
}

TEST_F(Auswahl, SprungZielOhneSpuleMeldetUndBleibtAus) {
    Spieler(CQPunkt(4000.0, 3000.0));
    auswahl->SchaltHyperSprungZiel(1);
    EXPECT_FALSE(auswahl->IstHyperSprungZiel());
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
    // Looks for the sentence within the line, so other text around it does not matter. The
    // streamed value prints the actual message when the check fails.
    EXPECT_NE(LetzteMeldung().find("Keine <GravSprungSpule> vorhanden!"), std::string::npos) << LetzteMeldung();
}

// A craft lost while the tool is on: switching off still leaves mode 10.
TEST_F(Auswahl, SprungZielAusOhneSpielerVerlaesstDenModus) {
    CQAreaMbl* m = Spieler(CQPunkt(4000.0, 3000.0));
    m->ErzeugeSprung();
    auswahl->SchaltHyperSprungZiel(1);
    ASSERT_EQ(welt->lSpielModus, CQWeltZustand::ModusSprungZielWerkzeug);
    // Takes away the player mark and leaves the craft in the area, which is enough for the tool to
    // find no player. The check for a player may therefore block switching on but not switching
    // off.
    m->SetzeAreaMobil(false);
    auswahl->SchaltHyperSprungZiel(0);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
}

// ------------------------------------------------------------ removal under the mouse

TEST_F(Auswahl, EntferneUnterMausNimmNurDieLeitLinie) {
    // Body A has both a guide line and a measurement. One removal takes the guide line and leaves
    // the measurement, so the guide line comes first; the tool is switched off as well.
    CQAreaGrv* a = Koerper(CQPunkt(4000.0, 3000.0), CQMobGeo::TypPlanet, 20.0, 1e4, "A");
    CQAreaGrv* b = Koerper(CQPunkt(4200.0, 3000.0), CQMobGeo::TypAsteroid, 5.0, 10.0, "B");
    a->NeueLeitLinie(a, b, 0, -2, 1, 2);
    CQPeilMessung* peil = reg->GibPeilMessung();
    peil->Umschalte(a->GibId(), 1, b->GibId(), 1);
    auswahl->SchaltPeilMessung(1);
    // Names the body under the mouse by its id, so the test needs no matching mouse position.
    reg->SetzMausObjekt(a->GibId());
    auswahl->EntferneUnterMaus();
    EXPECT_EQ(a->GibLeitLinie(), nullptr);
    EXPECT_EQ(peil->GibMessungen().size(), 1u);
    EXPECT_EQ(auswahl->GibSchritt(), 0);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
}

// C is the second end of both measurements, so a match on either end counts. One call removes one
// measurement, the oldest first: A-C goes, B-C stays until the second call.
TEST_F(Auswahl, EntferneUnterMausNimmDieErsteMessungDesObjekts) {
    CQAreaGrv* a = Koerper(CQPunkt(4000.0, 3000.0), CQMobGeo::TypPlanet, 20.0, 1e4, "A");
    CQAreaGrv* b = Koerper(CQPunkt(4200.0, 3000.0), CQMobGeo::TypAsteroid, 5.0, 10.0, "B");
    CQAreaGrv* c = Koerper(CQPunkt(4400.0, 3000.0), CQMobGeo::TypAsteroid, 5.0, 10.0, "C");
    CQPeilMessung* peil = reg->GibPeilMessung();
    peil->Umschalte(a->GibId(), 1, c->GibId(), 1);
    peil->Umschalte(b->GibId(), 1, c->GibId(), 1);
    reg->SetzMausObjekt(c->GibId());
    auswahl->EntferneUnterMaus();
    ASSERT_EQ(peil->GibMessungen().size(), 1u);
    EXPECT_EQ(peil->GibMessungen()[0]->lId1, b->GibId());
    auswahl->EntferneUnterMaus();
    EXPECT_TRUE(peil->GibMessungen().empty());
}

TEST_F(Auswahl, EntferneUnterMausOhneObjektSchaltetNurAus) {
    CQAreaGrv* a = Koerper(CQPunkt(4000.0, 3000.0), CQMobGeo::TypPlanet, 20.0, 1e4, "A");
    CQAreaGrv* b = Koerper(CQPunkt(4200.0, 3000.0), CQMobGeo::TypAsteroid, 5.0, 10.0, "B");
    reg->GibPeilMessung()->Umschalte(a->GibId(), 1, b->GibId(), 1);
    auswahl->SchaltPeilMessung(1);
    // Id 0 stands for no body under the mouse. The measurement must stay, and the tool must still
    // go off.
    reg->SetzMausObjekt(0);
    auswahl->EntferneUnterMaus();
    EXPECT_EQ(reg->GibPeilMessung()->GibMessungen().size(), 1u);
    EXPECT_EQ(welt->lSpielModus, CQWeltZustand::ModusSpiel);
}

// ------------------------------------------------------------ overlay

TEST_F(Auswahl, FadenkreuzUndQuadratUmDieMaus) {
    // The crosshair spans the whole 800 x 600 window through the mouse point. The square reaches
    // 10 pixels to each side, so x runs from 90 to 110 and y from 40 to 60, drawn side after side
    // from the top left corner.
    Maus(100.0, 50.0);
    auswahl->SetzFadenkreuz(1);
    auswahl->SetzPunkt1(true);
    Zeichne();
    const auto linien = Linien();
    ASSERT_EQ(linien.size(), 6u);
    EXPECT_EQ(Enden(linien[0]), (std::vector<int32_t>{100, 0, 100, 600}));
    EXPECT_EQ(Enden(linien[1]), (std::vector<int32_t>{0, 50, 800, 50}));
    EXPECT_EQ(Enden(linien[2]), (std::vector<int32_t>{90, 40, 110, 40}));
    EXPECT_EQ(Enden(linien[3]), (std::vector<int32_t>{110, 40, 110, 60}));
    EXPECT_EQ(Enden(linien[4]), (std::vector<int32_t>{110, 60, 90, 60}));
    EXPECT_EQ(Enden(linien[5]), (std::vector<int32_t>{90, 60, 90, 40}));
}

// With the point change on, each drawing copies the mouse position into the second corner. The
// crosshair is off, which leaves just the four sides; they follow one another around the
// rectangle, so the third runs back from x 300 to x 100.
TEST_F(Auswahl, GummibandFolgtDerMaus) {
    auswahl->SetzEcke1(CQPunkt(100.0, 100.0));
    auswahl->SetzPunktWechsel(true);
    Maus(300.0, 250.0);
    Zeichne();
    EXPECT_EQ(auswahl->GibEcke2().X(), 300.0);
    const auto linien = Linien();
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_EQ(Enden(linien[0]), (std::vector<int32_t>{100, 100, 300, 100}));
    EXPECT_EQ(Enden(linien[2]), (std::vector<int32_t>{300, 250, 100, 250}));
}

TEST_F(Auswahl, PeilAufforderungMitNamenUnterDerMaus) {
    CQAreaGrv* a = Koerper(CQPunkt(4000.0, 3000.0), CQMobGeo::TypPlanet, 20.0, 1e4, "Erde");
    auswahl->SchaltPeilMessung(1);
    reg->SetzMausObjekt(a->GibId());
    Maus(400.0, 300.0);
    Zeichne();
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    // The prompt holds the a-umlaut as the single byte E4. The escape ends at the h, which is no
    // hex digit.
    EXPECT_EQ(texte[0], "Bitte Peil-Mess-Quelle w\xE4hlen : < Erde >");
    // The ring around the planet: radius 20 + 7.5 + pulse, four ticks.
    const auto kreise = Kreise();
    ASSERT_EQ(kreise.size(), 1u);
    // The cast drops the fraction: with a pulse of 0 the radius 27.5 becomes 27.
    EXPECT_EQ(kreise[0].objekt->Radius, static_cast<int32_t>(20.0 + 7.5 + auswahl->GibRingPuls()));
    EXPECT_EQ(kreise[0].objekt->Punkt1->X(), a->GibBildPunkt().X());
}

// text is a format for the expected line. It takes the distance first and, where the orbit speed
// is shown, the speed second.
struct EntfernungsFall {
    const char* name;
    double masse;
    int32_t levelNummer;
    const char* text;
};

class AuswahlEntfernung : public Auswahl, public ::testing::WithParamInterface<EntfernungsFall> {};

TEST_P(AuswahlEntfernung, MitBahnVgNurUeberMasse100AbStufe3) {
    const EntfernungsFall& f = GetParam();
    welt->SetzLevelNummer(f.levelNummer);
    // Makes level 5 the start of stage 3, so the rows with level 5 have reached it and the row
    // with level 4 has not.
    welt->lStufe[3] = 5;
    CQAreaGrv* q = Koerper(CQPunkt(4000.0, 3000.0), CQMobGeo::TypPlanet, 20.0, f.masse, "Q");
    CQAreaGrv* ziel = Koerper(CQPunkt(4300.0, 3400.0), CQMobGeo::TypAsteroid, 5.0, 1.0, "Z");
    auswahl->SchaltPeilMessung(1);
    // Source and step 2 are set by hand in place of the click on the source. This has to follow
    // the switching on, which begins at the first step.
    auswahl->SetzQuelleId(q->GibId());
    auswahl->SetzSchritt(2);
    reg->SetzMausObjekt(ziel->GibId());
    Zeichne();
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[0], "Bitte Peil-Mess-Ziel w\xE4hlen : < Z >");
    char erwartet[128];
    // The bodies are 300 and 400 apart along the axes, so the distance is 500. The speed is that
    // of a circular orbit, the root of mass times gravity constant over distance.
    const double v = std::sqrt(f.masse * area->GibGravKonstante() / 500.0);
    // Formats with a single placeholder ignore the speed, since snprintf allows surplus arguments.
    std::snprintf(erwartet, sizeof erwartet, f.text, 500.0, v);
    EXPECT_EQ(texte[1], erwartet);
    // The source ring, the target ring, the line between them; crosshair
    // and mouse square.
    EXPECT_EQ(Kreise().size(), 2u);
    // Four ticks for each ring, one joining line, two crosshair lines and four sides of the square
    // make 15.
    EXPECT_EQ(Linien().size(), 4u + 4u + 1u + 2u + 4u);
}

// Mass 100 lies exactly on the limit and must not show the speed, so the comparison has to be
// strict. The last row has mass enough but too low a level.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AuswahlEntfernung,
    ::testing::Values(
        EntfernungsFall{"Masse1e6", 1e6, 5, "(Entfernung = %0.1f * BahnVg = %0.1f) : "},
        EntfernungsFall{"Masse100", 100.0, 5, "(Entfernung = %0.1f) : "},
        EntfernungsFall{"vorStufe3", 1e6, 4, "(Entfernung = %0.1f) : "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Auswahl, VerschwundeneQuelleHatKeinenRing) {
    CQAreaGrv* q = Koerper(CQPunkt(4000.0, 3000.0), CQMobGeo::TypPlanet, 20.0, 1e4, "Q");
    // No body has this id, so the call gives back the origin and draws nothing; a source may
    // vanish while the tool is on.
    EXPECT_EQ(auswahl->ZeichneObjektRing(q->GibId() + 999, 255, 0, 0.0, 0.0, z).X(), 0.0);
    EXPECT_TRUE(Kreise().empty());
}

// A radius of 1e12 does not fit in 32 bits. Converting such a value straight to an integer is
// undefined in C++ and commonly gives INT32_MIN, so the radius must stay positive and no line end
// may take that value.
TEST_F(Auswahl, RiesigerRingBleibtImGanzzahlBereich) {
    CQAreaGrv* q = Koerper(CQPunkt(4000.0, 3000.0), CQMobGeo::TypPlanet, 1e12, 1e4, "Q");
    // The ring is drawn directly here, not through the overlay helper, so the scene is emptied by
    // hand.
    z->RuckSetzen();
    auswahl->ZeichneObjektRing(q->GibId(), 255, 0, 0.0, 0.0, z);
    const auto kreise = Kreise();
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_GT(kreise[0].objekt->Radius, 0);
    for (const ZeichenAuftrag& l : Linien())
        for (int32_t e : Enden(l)) EXPECT_NE(e, INT32_MIN);
}

// abstand is how far before the body's centre the target must lie, seen from the player.
struct SprungFall {
    const char* name;
    int32_t typus;  // -1: the player's own craft; -2: empty space
    double abstand;
};

class AuswahlSprung : public Auswahl, public ::testing::WithParamInterface<SprungFall> {};

TEST_P(AuswahlSprung, ZielVorDemKoerperAufSeiteDesSpielers) {
    const SprungFall& f = GetParam();
    CQAreaMbl* spieler = Spieler(CQPunkt(3000.0, 3000.0));
    spieler->ErzeugeSprung();
    const CQPunkt ort(4000.0, 3000.0);
    // Stays 0 for empty space, which tells the tool that no body is under the mouse.
    uint32_t id = 0;
    if (f.typus >= 0) id = Koerper(ort, f.typus, 10.0, 1e3, "K")->GibId();
    if (f.typus == -1) id = spieler->GibId();
    auswahl->SchaltHyperSprungZiel(1);
    reg->SetzMausObjekt(id);
    Maus(123.0, 321.0);
    Zeichne();
    // Empty space takes the mouse point turned into field units, the player's own craft its own
    // position, and a body a point on the line to the player. The asteroid at x 4000 gives 3880,
    // which is a jump of 880 from the player at 3000.
    CQPunkt erwartet = f.typus == -2 ? area->BildZuFeldKopie(CQPunkt(123.0, 321.0))
                     : f.typus == -1 ? spieler->GibPosition()
                                     : CQPunkt(ort.X() - f.abstand, ort.Y());
    EXPECT_NEAR(auswahl->GibSprungZiel().X(), erwartet.X(), 1e-9);
    EXPECT_NEAR(auswahl->GibSprungZiel().Y(), erwartet.Y(), 1e-9);
    const auto texte = Texte();
    ASSERT_EQ(texte.size(), 1u);
    char weite[64];
    std::snprintf(weite, sizeof weite, "\nSprungWeite= %0.0f", erwartet.Abstand(spieler->GibPosition()));
    EXPECT_EQ(texte[0], std::string("Bitte <Punkt> oder <Objekt> als 'Hyper-Sprung-Ziel' w\xE4hlen : ") + weite);
    // The circle of 20 around the target, after a ring around a picked object.
    const auto kreise = Kreise();
    // A picked body, the player's own craft included, adds its ring as a first circle. The target
    // circle is drawn last, hence back() below.
    ASSERT_EQ(kreise.size(), id != 0 ? 2u : 1u);
    EXPECT_EQ(kreise.back().objekt->Radius, 20);
}

// The distance grows with the kind of body, giving jumps of 880, 760 and 280 for the first three
// rows. The mega gravitator has no distance, so the target is its centre, 1000 away.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AuswahlSprung,
    ::testing::Values(SprungFall{"Asteroid", CQMobGeo::TypAsteroid, 120.0},
                      SprungFall{"Planet", CQMobGeo::TypPlanet, 240.0},
                      SprungFall{"Gravitator", CQMobGeo::TypGravitator, 720.0},
                      SprungFall{"MegaGrav", CQMobGeo::TypMegaGravitator, 0.0},
                      SprungFall{"Spieler", -1, 0.0},
                      SprungFall{"Leer", -2, 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ zoom to the rectangle

TEST_F(Auswahl, ZoomNullBreiteLaesstDieSicht) {
    // Both corners have x 100, so the width is 0 and no zoom factor can be formed from it. The
    // view must stay as it was, while points and corners are cleared as after a normal zoom.
    const CQPunkt mitte = area->GibMitte();
    const double zoom = area->GibMassstab();
    auswahl->SetzEcke1(CQPunkt(100.0, 100.0));
    auswahl->SetzEcke2(CQPunkt(100.0, 300.0));
    // The second point is what makes the next drawing carry out the zoom.
    auswahl->SetzPunkt2(true);
    auswahl->SetzPunkt1(true);
    Zeichne();
    EXPECT_FALSE(auswahl->IstPunkt1());
    EXPECT_FALSE(auswahl->IstPunkt2());
    EXPECT_EQ(auswahl->GibEcke1().X(), 0.0);
    EXPECT_EQ(auswahl->GibEcke2().Y(), 0.0);
    EXPECT_EQ(area->GibMassstab(), zoom);
    EXPECT_EQ(area->GibMitte().X(), mitte.X());
}

// The corners are in window pixels; zoom is the scale expected afterwards, starting from 1.
struct ZoomFall {
    const char* name;
    double x1, y1, x2, y2;
    double zoom;
};

class AuswahlZoom : public Auswahl, public ::testing::WithParamInterface<ZoomFall> {};

TEST_P(AuswahlZoom, PasstDasRechteck) {
    const ZoomFall& f = GetParam();
    // Worked out before drawing, because the zoom changes how pixels map to field units. The
    // middle of the rectangle must become the middle of the view.
    const CQPunkt mitte = area->BildZuFeldKopie(CQPunkt((f.x1 + f.x2) / 2.0, (f.y1 + f.y2) / 2.0));
    auswahl->SetzEcke1(CQPunkt(f.x1, f.y1));
    auswahl->SetzEcke2(CQPunkt(f.x2, f.y2));
    auswahl->SetzPunkt2(true);
    Zeichne();
    EXPECT_NEAR(area->GibMassstab(), f.zoom, 1e-9);
    EXPECT_NEAR(area->GibMitte().X(), mitte.X(), 1e-6);
    EXPECT_NEAR(area->GibMitte().Y(), mitte.Y(), 1e-6);
}

// The smaller of the two ratios to the 800 x 600 window wins, so the whole rectangle stays in
// sight: 200 x 200 gives 4 across and 3 down, hence 3. The first two rows give equal ratios both
// ways, 2 and 4. A 10 x 10 rectangle would give 60 and is held at 4.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AuswahlZoom,
    ::testing::Values(ZoomFall{"Breite_passt", 200.0, 200.0, 600.0, 500.0, 2.0},
                      ZoomFall{"Hoehe_passt", 300.0, 200.0, 500.0, 350.0, 4.0},
                      ZoomFall{"ueber4_wird4", 390.0, 290.0, 400.0, 300.0, 4.0},
                      ZoomFall{"quadratisch", 100.0, 100.0, 300.0, 300.0, 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
