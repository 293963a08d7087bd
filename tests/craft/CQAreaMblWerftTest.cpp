/*
 * Checks a shipyard docking a damaged craft by itself and a craft's tractor taking, holding and
 * releasing an asteroid. Both fixtures build on WerftFeld, which supplies the area, the registry
 * of coupling orders and the recorded drawings, sounds and messages. The docking tests step whole
 * frames, because the pull, the arrival countdown and the final coupling order spread over many of
 * them. The tractor tests call the range query, the key and the upkeep directly and read back the
 * coupling, the charge and the cooldown. Tables of cases pin the limits, with one row on either
 * side of a boundary where it matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQKoppelung.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/WerftFeld.h"

namespace {

constexpr int32_t kDockEbene = 10;
constexpr int32_t kTraktorEbene = 20;
constexpr int32_t kLabelRadius = 15;
// The umlauts are single Latin-1 bytes written as hex escapes. An escape takes in every hex digit
// that follows it, so it works here because the next letter, v, is not one; a text with a letter
// from a to f after the umlaut would have to be split into two literals.
const char* const kStart = "WERFT: Kommander, automatisches Andock-Man\xF6ver eingeleitet!";
const char* const kEnde = "WERFT: Kommander, Andock-Man\xF6ver beendet!";
const char* const kReparatur = "WERFT: Kommander, Reparatur beginnt!";

// A shipyard at rest and a damaged craft on the line through its right
// port B, h field units beyond it.
class Andocken : public WerftFeld {
protected:
    // The base SetUp has to come first, since the shipyard and the craft are created in the area
    // it builds. The condition of -0.5 makes the craft count as damaged; with -0.9999 the shipyard
    // ignores it, as the row HeilIgnoriert shows.
    void SetUp() override {
        WerftFeld::SetUp();
        s = Werft();
        c = Mbl("SCHIFF", kMitte + kPortAbstand + 500.0, kMitte);
        c->SetzeZustand(-0.5);
    }
    void Abstand(double h) { c->SetzePositionUndBild(CQPunkt(kMitte + kPortAbstand + h, kMitte)); }
    // One drawn frame of the shipyard: the docking, then the drawing's
    // countdown.
    void GezeichnetesFrame(bool pausiert = false) {
        const bool pause = pausiert;
        // Empties the kept drawings, so that Farbe reads this frame's circle and not one left by
        // the frame before.
        welt->GibZeichnen()->RuckSetzen();
        s->Andocken(c, pause);
        // The qualified call runs CQMobile's own drawing and bypasses any override further down.
        // The docking therefore steps once a frame, through the explicit call above, and the
        // countdown drops by one after it.
        s->CQMobile::Zeichne(pause);
    }
    // The display colour, read from the label circle; -1 when nothing shows.
    int32_t Farbe() const { return KreisFarbe(kDockEbene, s, kLabelRadius); }
    // The unit for speed limits, a thousandth of c: 0.3 where c is 300.
    double L() const { return 0.001 * area->GibC(); }

    OffenMbl* s = nullptr;
    OffenMbl* c = nullptr;
};

struct BandFall {
    const char* name;
    double h;            // from port B
    double geschw;       // the craft's speed in units of L at h
    double zustand;      // the craft's condition (negative: set as given)
    int32_t farbe;       // -1: nothing drawn
    bool start;          // the start message and "Diingg1"
};
class AndockBand : public Andocken, public ::testing::WithParamInterface<BandFall> {};

// Places the craft, sets its speed relative to the band and draws one frame. Colour, link, sound
// and message are checked together, because a start has to bring all of the last three and a
// refusal none of them.
TEST_P(AndockBand, FarbeUndStart) {
    const BandFall& f = GetParam();
    Abstand(f.h);
    c->SetzeZustand(f.zustand);
    // The allowed speed is L up to 960 and grows in proportion beyond: at h = 1440 it is 1.5 L, so
    // the factor 0.999 still lies inside the band there.
    const double l = f.h > 960.0 ? L() * f.h / 960.0 : L();
    c->SetzeGeschwindigkeit(f.geschw * l);
    GezeichnetesFrame();
    EXPECT_EQ(Farbe(), f.farbe);
    EXPECT_EQ(c->IstVerbindungAktiv(), f.start);
    const bool gemeldet = std::count(krach->namen.begin(), krach->namen.end(), "Diingg1") == 1;
    EXPECT_EQ(gemeldet, f.start);
    // The whole list is compared, so a second or an unrelated message fails the case as well.
    EXPECT_EQ(Meldungen(), f.start ? std::vector<std::string>{kStart} : std::vector<std::string>{});
    if (f.farbe < 0) {
        // A stricter check than the colour: nothing at all of the shipyard may lie on the plane,
        // not merely no circle of the label's radius.
        EXPECT_TRUE(Zeichnungen(kDockEbene, s).empty());
    }
}
// The speed limit is exclusive: at h = 500 a speed of exactly L gives 169 and no start, 0.999 L
// gives 185 and starts. At 960 and beyond a matching speed shows 177 without starting. The outer
// limit is exclusive too, with 1919 drawn and 1920 not.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, AndockBand,
    ::testing::Values(BandFall{"BandRandPasstNicht", 500.0, 1.0, -0.5, 169, false},
                      BandFall{"ImBandAktiv", 500.0, 0.999, -0.5, 185, true},
                      BandFall{"H960OhneZug", 960.0, 0.0, -0.5, 177, false},
                      BandFall{"BandWaechstUeber960", 1440.0, 0.999, -0.5, 177, false},
                      BandFall{"H1920NichtsGezeichnet", 1920.0, 0.0, -0.5, -1, false},
                      BandFall{"KnappUnter1920", 1919.0, 0.0, -0.5, 177, false},
                      BandFall{"HeilIgnoriert", 500.0, 0.0, -0.9999, -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Docking takes two steps when the engine runs. The first frame asks for the stop and drops the
// course hold, but shows 177 and opens no link. Once the test has switched the engine off, the
// next frame goes active.
TEST_F(Andocken, LaufendesTreibWerkWirdGestopptDannAktiv) {
    Abstand(800.0);
    c->ErzeugeTreibWerk()->SetzeLaeuft(true);
    c->SetzeKursHalten(true);
    GezeichnetesFrame();
    EXPECT_EQ(Farbe(), 177);
    EXPECT_TRUE(c->IstTreibWerkStopp());
    EXPECT_FALSE(c->IstKursHalten());
    EXPECT_FALSE(c->IstVerbindungAktiv());
    c->GibTreibWerk()->Aus();
    GezeichnetesFrame();
    EXPECT_EQ(Farbe(), 185);
    EXPECT_TRUE(c->IstVerbindungAktiv());
}

TEST_F(Andocken, LaufendesTreibWerkAusserhalb816BleibtUngestoppt) {
    // 900 lies between the stopping distance of 816 and the drawn limit of 1920, so the craft gets
    // its colour while its engine is left alone.
    Abstand(900.0);
    c->ErzeugeTreibWerk()->SetzeLaeuft(true);
    GezeichnetesFrame();
    EXPECT_EQ(Farbe(), 177);
    EXPECT_FALSE(c->IstTreibWerkStopp());
}

TEST_F(Andocken, AktiverZugFuehrtZumPort) {
    Abstand(500.0);
    GezeichnetesFrame();
    const double h = c->GibPosition().Abstand(CQPunkt(kMitte + kPortAbstand, kMitte));
    // One frame has to bring the craft nearer by at least 0.01 c, which is 3 units: from 500 to
    // 497 or less. The 1e-9 absorbs rounding.
    EXPECT_LT(h, 500.0 - 0.01 * area->GibC() + 1e-9);
}

// Inside the capture radius but outside the arrival square the pull is
// (K/H) * L, at least 0.01 c: 3 units a frame here.
TEST_F(Andocken, ZugInnerhalbDesFangRadius) {
    Abstand(10.0);
    GezeichnetesFrame();
    EXPECT_NEAR(c->GibPosition().x, kMitte + kPortAbstand + 7.0, 1e-9);
    // The countdown must still be 0, as the craft has come closer, from 10 to 7, but has not
    // arrived.
    EXPECT_EQ(s->lZeit1, 0);
}

// A paused frame still shows the active colour 185, but neither moves the craft nor starts the
// countdown.
TEST_F(Andocken, PausiertNurAnzeige) {
    Abstand(500.0);
    GezeichnetesFrame(true);
    EXPECT_EQ(Farbe(), 185);
    EXPECT_DOUBLE_EQ(c->GibPosition().x, kMitte + kPortAbstand + 500.0);
    EXPECT_EQ(s->lZeit1, 0);
}

TEST_F(Andocken, AnkunftZaehltHerabUndKoppelt) {
    Abstand(0.0);
    GezeichnetesFrame();
    // The frame of arrival already includes one countdown step, since the drawing runs after the
    // docking. 24 is thus what remains after it, and the order appears in the 25th frame overall.
    EXPECT_EQ(s->lZeit1, 24);
    int32_t frames = 0;
    // The cap of 100 frames ends the loop if no order ever comes; the check on the count then
    // fails instead of the test hanging.
    while (reg->KoppelAuftraege().empty() && frames < 100) {
        GezeichnetesFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 24);
    ASSERT_EQ(reg->KoppelAuftraege().size(), 1u);
    const KoppelAuftrag& a = reg->KoppelAuftraege()[0];
    // The order matters: the shipyard is the first partner and the craft the second.
    EXPECT_EQ(a.lErstes, s->GibId());
    EXPECT_EQ(a.lZweites, c->GibId());
    EXPECT_EQ(a.lArt, KoppelAuftrag::Koppeln);
    // With the order placed, the shipyard's arrival mark and the craft's link must both be
    // cleared.
    EXPECT_FALSE(s->IstErreicht());
    EXPECT_FALSE(c->IstVerbindungAktiv());
    EXPECT_EQ(std::count(krach->namen.begin(), krach->namen.end(), "Diingg2"), 1);
    EXPECT_EQ(Meldungen(), (std::vector<std::string>{kStart, kEnde, kReparatur}));
}

TEST_F(Andocken, PausierteFramesZaehlenNicht) {
    Abstand(0.0);
    GezeichnetesFrame();
    // 30 paused frames are more than the 24 left, so a countdown that ran on during a pause would
    // have placed the order by now.
    for (int i = 0; i < 30; ++i) GezeichnetesFrame(true);
    EXPECT_EQ(s->lZeit1, 24);
    EXPECT_TRUE(reg->KoppelAuftraege().empty());
}

TEST_F(Andocken, MitTraegerCode3) {
    CQAreaGrv* fracht = Asteroid(kMitte + kPortAbstand + 30.0, kMitte, 10.0, 5.0);
    // The craft has to carry its freight before it arrives, because a carrier is taken over with
    // Uebernehmen where a lone craft gets Koppeln.
    c->Kopple(fracht, false, false, false, true, true, 1.0);
    ASSERT_TRUE(c->IstTraeger());
    Abstand(0.0);
    // The frame of arrival plus the 24 that count down.
    for (int i = 0; i < 25; ++i) GezeichnetesFrame();
    ASSERT_EQ(reg->KoppelAuftraege().size(), 1u);
    EXPECT_EQ(reg->KoppelAuftraege()[0].lArt, KoppelAuftrag::Uebernehmen);
}

TEST_F(Andocken, WerftOhnePortsDocktNiemanden) {
    // Without its forms the shipyard has no port to measure from. The craft stands exactly where
    // port B was, yet nothing is drawn and no countdown starts.
    s->LoescheFormen();
    Abstand(0.0);
    GezeichnetesFrame();
    EXPECT_EQ(Farbe(), -1);
    EXPECT_EQ(s->lZeit1, 0);
}

// ------------------------------------------------------------ tractor

// The player's craft of radius 10 with a charged plant and a tractor bay,
// and an asteroid of radius 20 and mass 100 on its x axis: the inner
// radius p is 45.
class Traktor : public WerftFeld {
protected:
    static constexpr double kP = 45.0;
    void SetUp() override {
        WerftFeld::SetUp();
        m = Mbl("SCHIFF", kMitte, kMitte);
        m->SetzeAreaMobil(true);
        Ruesten(m, 1000.0, "Traktor");
        // 1.5 p is 67.5, midway between the inner radius of 45 and the outer one of 90, so by
        // default the asteroid is in reach and each test spoils what it needs to.
        ast = Asteroid(kMitte + 1.5 * kP, kMitte);
        // The tractor key works on the nearest asteroid noted here; with 0 it reports that there
        // is no object.
        m->ErzeugeNaheObjekte()->lNaechsterAsteroid = ast->GibId();
    }
    // The tests need just the answer, so the six numbers are dropped. The query also draws its
    // circles, which KreiseUmDasObjekt relies on.
    bool InReichweite() {
        double innen = 0.0, aussen = 0.0, anzeige = 0.0, grenze = 0.0, relativ = 0.0, energie = 0.0;
        return m->IstInTraktorReichweite(ast, innen, aussen, anzeige, grenze, relativ, energie);
    }
    double Ladung() const { return m->GibKraftWerk()->GibLadung(); }

    OffenMbl* m = nullptr;
    CQAreaGrv* ast = nullptr;
};

struct ReichweiteFall {
    const char* name;
    double d;        // in units of p
    double geschw;   // the asteroid's speed away from the craft, in units of 0.001 c
    bool erwartet;
};
class TraktorReichweite : public Traktor, public ::testing::WithParamInterface<ReichweiteFall> {};

TEST_P(TraktorReichweite, VonPBis2P) {
    const ReichweiteFall& f = GetParam();
    ast->SetzePositionUndBild(CQPunkt(kMitte + f.d * kP, kMitte));
    ast->SetzeGeschwindigkeit(f.geschw * 0.001 * area->GibC());
    EXPECT_EQ(InReichweite(), f.erwartet);
}
// At rest the reach runs from p, excluded, to 2p, included. Speed pulls the outer limit in: at
// 0.001 c it lies between 1.49 p and 1.51 p, and at 0.002 c even 1.01 p is out of reach. This fits
// an outer radius of p · (2 - v / 0.002 c).
INSTANTIATE_TEST_SUITE_P(
    Grenzen, TraktorReichweite,
    ::testing::Values(ReichweiteFall{"AufInnenRadius", 1.0, 0.0, false},
                      ReichweiteFall{"KnappAussen", 1.0001, 0.0, true},
                      ReichweiteFall{"Doppelt", 2.0, 0.0, true},
                      ReichweiteFall{"UeberDoppelt", 2.0001, 0.0, false},
                      ReichweiteFall{"HalbeGrenzeUnterAnderthalb", 1.49, 1.0, true},
                      ReichweiteFall{"HalbeGrenzeUeberAnderthalb", 1.51, 1.0, false},
                      ReichweiteFall{"Grenzgeschwindigkeit", 1.01, 2.0, false},
                      ReichweiteFall{"UeberGrenze", 1.01, 3.0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Spoils one condition at a time and restores it before the next, so each refusal has a single
// cause. A charge of 100, equal to the asteroid's mass, is already too little.
TEST_F(Traktor, OhneLadungAbkuehlungOderTraktorNicht) {
    EXPECT_TRUE(InReichweite());
    m->GibKraftWerk()->SetzeLadung(100.0);
    EXPECT_FALSE(InReichweite());
    m->GibKraftWerk()->SetzeLadung(1000.0);
    m->lZeit2 = 1;
    EXPECT_FALSE(InReichweite());
    m->lZeit2 = 0;
    m->GibWaffen()->SetzeName(CQString("LASER"));
    EXPECT_FALSE(InReichweite());
}

TEST_F(Traktor, KreiseUmDasObjekt) {
    welt->GibZeichnen()->RuckSetzen();
    EXPECT_TRUE(InReichweite());
    // Display 2p, outer 2p at rest, inner p; then the same three on plane 10.
    EXPECT_EQ(KreisFarbe(kTraktorEbene, m, 90), 209);
    EXPECT_EQ(KreisFarbe(kTraktorEbene, m, 45), 57);
    EXPECT_EQ(KreisFarbe(kDockEbene, m, 90), 57);
    EXPECT_EQ(KreisFarbe(kDockEbene, m, 45), 57);
    welt->GibZeichnen()->RuckSetzen();
    // During the cooldown a single drawing in colour 251 replaces the set of circles.
    m->lZeit2 = 5;
    EXPECT_FALSE(InReichweite());
    const std::vector<Zeichnung> z = Zeichnungen(kTraktorEbene, m);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0].farbe, 251);
}

TEST_F(Traktor, TasteNimmtAsteroid) {
    m->SchaltTraktor();
    ASSERT_TRUE(m->IstTraeger());
    EXPECT_TRUE(m->GibKoppelung()->IstTraktor());
    // The count includes the carrier itself, as object 0; the asteroid is object 1.
    EXPECT_EQ(m->GibKoppelung()->GibAnzahl(), 2);
    // Taking the asteroid costs its mass divided by 0.9995: 100 becomes about 100.05, which leaves
    // about 899.95.
    EXPECT_NEAR(Ladung(), 1000.0 - 100.0 / 0.9995, 1e-9);
    EXPECT_EQ(krach->namen, std::vector<std::string>{"Diing1"});
}

TEST_F(Traktor, TasteOhneAsteroidMeldet) {
    m->GibNaheObjekte()->lNaechsterAsteroid = 0;
    m->SchaltTraktor();
    EXPECT_FALSE(m->IstTraeger());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Traktor: Kein Objekt in Traktorn\xE4he!"});
}

// A planet as the nearest body is passed over in silence, with neither message nor sound, unlike a
// missing asteroid or one out of range.
TEST_F(Traktor, TasteNimmtKeinenPlaneten) {
    ast->SetzeTypus(CQMobGeo::TypPlanet);
    m->SchaltTraktor();
    EXPECT_FALSE(m->IstTraeger());
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_TRUE(krach->namen.empty());
}

TEST_F(Traktor, TasteAusserReichweite) {
    ast->SetzePositionUndBild(CQPunkt(kMitte + 3.0 * kP, kMitte));
    m->SchaltTraktor();
    EXPECT_FALSE(m->IstTraeger());
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Traktor: nicht aktiviert!"});
}

TEST_F(Traktor, TasteBeiDreienLoestNurDenLetzten) {
    CQAreaGrv* zweiter = Asteroid(kMitte - 1.5 * kP, kMitte);
    m->Kopple(ast, false, false, false, true, true, 1.0);
    m->Kopple(zweiter, false, false, false, true, true, 1.0);
    // Kopple alone leaves the tractor mark off, so a tow built by hand has to set it before the
    // key will treat it as one.
    m->GibKoppelung()->SetzeTraktor(true);
    ASSERT_EQ(m->GibKoppelung()->GibAnzahl(), 3);
    m->SchaltTraktor();
    ASSERT_TRUE(m->IstTraeger());
    // Carrier and first asteroid stay coupled, but the tractor mark is gone and a cooldown of 100
    // runs.
    EXPECT_EQ(m->GibKoppelung()->GibAnzahl(), 2);
    EXPECT_EQ(m->GibKoppelung()->GibObjekt(1), ast);
    EXPECT_FALSE(zweiter->IstGekoppelt());
    EXPECT_EQ(zweiter->GibTraeger(), nullptr);
    EXPECT_FALSE(m->GibKoppelung()->IstTraktor());
    EXPECT_EQ(m->lZeit2, 100);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{"Traktor: deaktiviert!"});
}

// With one body in tow, releasing the last one leaves the carrier alone, so the whole coupling
// ends.
TEST_F(Traktor, TasteBeiZweienLoestAlles) {
    m->Kopple(ast, false, false, false, true, true, 1.0);
    m->GibKoppelung()->SetzeTraktor(true);
    m->SchaltTraktor();
    EXPECT_FALSE(m->IstTraeger());
    EXPECT_FALSE(ast->IstGekoppelt());
}

// The area saved with its tow and read back as a save restore reads it:
// the craft tows again by its tractor.
TEST_F(Traktor, GeladenerSchleppBleibtTraktor) {
    m->SchaltTraktor();
    ASSERT_TRUE(m->GibKoppelung()->IstTraktor());
    CQSpeicherOStream os;
    area->Speichern(os);
    std::unique_ptr<CQObjekt> objekt(ErzeugeObjekt("CQTamerixArea"));
    auto* geladen = dynamic_cast<CQTamerixArea*>(objekt.get());
    ASSERT_NE(geladen, nullptr);
    CQSpeicherIStream is(os.GibBytes());
    geladen->Laden(is);
    // Checked before the loaded area is looked at, since a read that failed halfway would make the
    // later results meaningless.
    ASSERT_FALSE(is.Fail());
    const CQAreaMbl* spieler = geladen->HolAreaObj() ? geladen->HolAreaObj()->HolAreaMobil() : nullptr;
    ASSERT_NE(spieler, nullptr);
    ASSERT_NE(spieler->GibKoppelung(), nullptr);
    EXPECT_TRUE(spieler->GibKoppelung()->IstTraktor());
}

// Only what the tractor key couples counts as a tow after a load.
struct NachLadenFall {
    const char* name;
    bool spieler;      // the player's craft
    bool traktor;      // its bay is the tractor
    bool ohneWinkel;   // coupled as the tractor couples, else as a level line does
    bool planet;       // the last body a planet instead of an asteroid
    bool erwartet;
};
class TraktorNachLaden : public Traktor, public ::testing::WithParamInterface<NachLadenFall> {};

TEST_P(TraktorNachLaden, ErkenntNurDenSchlepp) {
    const NachLadenFall& f = GetParam();
    m->SetzeAreaMobil(f.spieler);
    if (!f.traktor) m->GibWaffen()->SetzeName(CQString("LASER"));
    if (f.planet) ast->SetzeTypus(CQMobGeo::TypPlanet);
    if (f.ohneWinkel)
        m->Kopple(ast, false, false, false, true, true, 1.0);
    else
        m->KoppleMitDaten(ast, 1.5 * kP, 0.0, 0.0, false, false, false, false, false);
    ASSERT_TRUE(m->IstTraeger());
    // The mark has to be off beforehand, otherwise the final check could pass without any
    // recognition.
    ASSERT_FALSE(m->GibKoppelung()->IstTraktor());
    m->ErkenneTraktorNachLaden();
    EXPECT_EQ(m->GibKoppelung()->IstTraktor(), f.erwartet);
}
// The first row meets all conditions and each of the others breaks exactly one, so a failing row
// names the condition that is no longer tested.
INSTANTIATE_TEST_SUITE_P(
    Schlepp, TraktorNachLaden,
    ::testing::Values(NachLadenFall{"Schlepp", true, true, true, false, true},
                      NachLadenFall{"FremdesFahrzeug", false, true, true, false, false},
                      NachLadenFall{"OhneTraktor", true, false, true, false, false},
                      NachLadenFall{"LevelKoppelung", true, true, false, false, false},
                      NachLadenFall{"Planet", true, true, true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct HaltFall {
    const char* name;
    double ladung;
    bool pausiert;
    bool gehalten;
    double ladungDanach;
};
class TraktorHalten : public Traktor, public ::testing::WithParamInterface<HaltFall> {};

// Mass 100 at c = 300 costs 100/600 a drawn frame.
TEST_P(TraktorHalten, ZahltOderLoest) {
    const HaltFall& f = GetParam();
    m->Kopple(ast, false, false, false, true, true, 1.0);
    m->GibKoppelung()->SetzeTraktor(true);
    m->GibKraftWerk()->SetzeLadung(f.ladung);
    const bool pause = f.pausiert;
    m->HalteTraktor(pause);
    EXPECT_EQ(m->IstTraeger(), f.gehalten);
    EXPECT_NEAR(Ladung(), f.ladungDanach, 1e-12);
    const std::vector<std::string> erwartet =
        f.gehalten ? std::vector<std::string>{}
                   : std::vector<std::string>{"Traktor: AkkuEnergie nicht ausreichend .. Traktor gel\xF6st!"};
    EXPECT_EQ(Meldungen(), erwartet);
}
INSTANTIATE_TEST_SUITE_P(
    Ladung, TraktorHalten,
    ::testing::Values(HaltFall{"Bezahlt", 1.0, false, true, 1.0 - (100.0 / 600.0) / 0.9995},
                      HaltFall{"PausiertKostenlos", 1.0, true, true, 1.0},
                      HaltFall{"GenauGenug", 100.0 / 600.0, false, true, 0.0},
                      HaltFall{"ZuWenigLoestAlles", 0.1, false, false, 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
