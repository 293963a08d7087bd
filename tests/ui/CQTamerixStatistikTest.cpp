#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQSprache.h"
#include "bodies/CQAreaGrv.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMobGeo.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tests/common/Bytes.h"
#include "tests/common/EditionImTest.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTamerixStatistik.h"

namespace {

// A world that counts the calls of its level-end screen.
class ProtokollWelt : public CQTamerixWelt {
public:
    using CQTamerixWelt::CQTamerixWelt;
    void ZeichneLevelEnde() override { ++LevelEnden; }
    int32_t LevelEnden = 0;
};

constexpr double kGroesste = std::numeric_limits<double>::max();
constexpr const char* kVersionsZeile = "Tamerix: 3.0.1-20L vom 16.01.2020";

// The overlay on a running level's play area (800 x 600 field on an 800 x 600
// window) of a world in play, past the version-line levels.
class Statistik : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        vorherRate = FramesProSekunde;
        FramesProSekunde = 25;
        welt = std::make_unique<ProtokollWelt>(KopflosesFenster(800, 600).release(),
                                               CQString("#1"));
        // The world's first area goes; the test's area becomes the current
        // field, owned by the test.
        welt->SetzSpielFeld(nullptr);
        area = NeueLevelArea(kFeld, kUrsprung, kFeld);
        welt->pSpielFeld = area.get();
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->bPause = false;
        welt->lLevelGruppe = 1;
        welt->lLevelNummer = 5;
        statistik = welt->HolStatistik();
    }
    void TearDown() override {
        FramesProSekunde = vorherRate;
        LoeseArea();
        FeldWeltTest::TearDown();
    }
    // The test's area no longer current, and deleted.
    void LoeseArea() {
        if (welt) welt->pSpielFeld = nullptr;
        area.reset();
    }

    ProtokollWelt& Protokoll() const { return static_cast<ProtokollWelt&>(*welt); }

    // One overlay frame on an emptied scene manager, paused as the world
    // would pass it; the texts it left on the overlay plane.
    std::vector<ZeichenAuftrag> Frame() {
        welt->GibZeichnen()->RuckSetzen();
        statistik->Zeichne(welt->IstPauseOhneSchritte());
        return TextAuftraege(*welt->GibZeichnen(), 20);
    }
    // Texts that begin with the prefix.
    static std::vector<std::string> MitAnfang(const std::vector<ZeichenAuftrag>& texte,
                                              const std::string& anfang) {
        std::vector<std::string> treffer;
        for (const ZeichenAuftrag& t : texte)
            if (t.Text().compare(0, anfang.size(), anfang) == 0) treffer.push_back(t.Text());
        return treffer;
    }
    // The debug lines: the texts at the block's left edge (8 of 1600 pixels).
    static std::vector<std::string> DebugZeilen(const std::vector<ZeichenAuftrag>& texte) {
        std::vector<std::string> zeilen;
        for (const ZeichenAuftrag& t : texte)
            if (t.objekt->Punkt1 && t.objekt->Punkt1->X() < 10.0) zeilen.push_back(t.Text());
        return zeilen;
    }
    // The frame counter just past the hidden frames after a reset.
    void DebugAn() {
        area->SetzDbgInfo(true);
        welt->lFrameZahl = CQTamerixStatistik::VorlaufFrames + 1;
    }

    static inline const CQPunkt kFeld{800.0, 600.0};
    CQTamerixStatistik* statistik = nullptr;
    int32_t vorherRate = 25;
};

}  // namespace

// ---- version line ----------------------------------------------------------

struct VersionFall {
    const char* name;
    int32_t gruppe;
    int32_t nummer;
    int32_t abspann;
    bool gezeigt;
};
class VersionsZeile : public Statistik, public ::testing::WithParamInterface<VersionFall> {};

TEST_P(VersionsZeile, NurFruehOderImAbspann) {
    const VersionFall& f = GetParam();
    welt->lLevelGruppe = f.gruppe;
    welt->lLevelNummer = f.nummer;
    welt->sSpielerName = "";
    area->HolLevelFertig()->SetzAbspann(f.abspann);
    const std::vector<std::string> zeilen = MitAnfang(Frame(), "Tamerix:");
    if (f.gezeigt)
        EXPECT_EQ(zeilen, std::vector<std::string>{kVersionsZeile});
    else
        EXPECT_TRUE(zeilen.empty());
}
INSTANTIATE_TEST_SUITE_P(Levels, VersionsZeile,
                         ::testing::Values(VersionFall{"Gruppe0Level3", 0, 3, 0, true},
                                           VersionFall{"Gruppe0Level4", 0, 4, 0, false},
                                           VersionFall{"Gruppe0Level4ImAbspann", 0, 4, 30, true},
                                           VersionFall{"Gruppe1Level1", 1, 1, 0, false}),
                         [](const auto& i) { return std::string(i.param.name); });

namespace {
// The test build's overlay: no welcome line.
struct OhneWillkommen : CQEdition {
    bool MitWillkommensZeile() const override { return false; }
};
}  // namespace

TEST_F(Statistik, OhneWillkommensZeileBleibtDerModusAllein) {
    const OhneWillkommen edition;
    const EditionImTest gesetzt(edition);
    welt->lLevelGruppe = 0;
    welt->lLevelNummer = 1;
    area->HolLevelFertig()->SetzAbspann(40);
    const auto auftraege = Frame();
    EXPECT_TRUE(MitAnfang(auftraege, "Tamerix:").empty());
    EXPECT_EQ(MitAnfang(auftraege, "< LevelEnde"), std::vector<std::string>{"< LevelEnde(40) >"});
}

namespace {
// The test build's overlay: the world's off switch hides it.
struct MitAusSchalter : CQEdition {
    bool MitWillkommensZeile() const override { return false; }
    bool MitStatistikAusSchalter() const override { return true; }
};
struct AusFall {
    const char* name;
    bool mitSchalter;  // the test build's overlay
    bool aus;          // the world's overlay-off switch
    bool gezeigt;
};
class StatistikAus : public Statistik, public ::testing::WithParamInterface<AusFall> {};
}  // namespace

// In a running level end with the debug block on: off hides the marker, the
// level-end screen and the block, and the block's statistics stay as they
// were; the engine's overlay has no such switch.
TEST_P(StatistikAus, VerbirgtAllesSamtLevelEnde) {
    const AusFall& f = GetParam();
    const MitAusSchalter testBau;
    const CQEdition engine;
    const EditionImTest gesetzt(f.mitSchalter ? static_cast<const CQEdition&>(testBau) : engine);
    welt->bStatistikAus = f.aus;
    area->HolLevelFertig()->SetzAbspann(40);
    DebugAn();
    statistik->SetzZeit(CQTamerixStatistik::Schritt, 5.0);
    const auto auftraege = Frame();
    if (f.gezeigt) {
        EXPECT_EQ(MitAnfang(auftraege, "< LevelEnde"), std::vector<std::string>{"< LevelEnde(40) >"});
        EXPECT_EQ(Protokoll().LevelEnden, 1);
        EXPECT_FALSE(DebugZeilen(auftraege).empty());
        EXPECT_EQ(statistik->GibSumme(CQTamerixStatistik::Schritt), 5.0);
    } else {
        EXPECT_TRUE(auftraege.empty());
        EXPECT_EQ(Protokoll().LevelEnden, 0);
        EXPECT_EQ(statistik->GibSumme(CQTamerixStatistik::Schritt), 0.0);
        EXPECT_EQ(statistik->GibMinimum(CQTamerixStatistik::Schritt), kGroesste);
    }
}
INSTANTIATE_TEST_SUITE_P(Schalter, StatistikAus,
                         ::testing::Values(AusFall{"TestBauAus", true, true, false},
                                           AusFall{"TestBauAn", true, false, true},
                                           AusFall{"EngineAusOhneWirkung", false, true, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Statistik, EingebauteTexteGruessenLeer) {
    welt->lLevelGruppe = 0;
    welt->lLevelNummer = 0;
    welt->sSpielerName = "DerNeue";
    welt->sAnrede = welt->HolText("00007", CQString());
    ASSERT_EQ(welt->sAnrede.GibText(), "Du");
    EXPECT_EQ(MitAnfang(Frame(), "Tamerix:"),
              std::vector<std::string>{std::string(kVersionsZeile) + " >> DerNeue, "});
}

TEST_F(Statistik, GrussNachAnredeUndSprachTextOhneFormat) {
    std::filesystem::create_directory("Txt");
    const std::string datei =
        "00007 \"Du\"\n00009 \"Hallo\"\n00010 \"Guten Tag\"\n01001 \"%s%n\"\n";
    SchreibeDatei("Txt/TextDaten.de", Bytes(datei.begin(), datei.end()));
    ASSERT_TRUE(welt->pSprache->Lade());
    welt->lLevelGruppe = 0;
    welt->lLevelNummer = 0;
    welt->sSpielerName = "Ida%s";
    welt->sAnrede = "Du";
    EXPECT_EQ(MitAnfang(Frame(), "Tamerix:"),
              std::vector<std::string>{"Tamerix: 3.0.1-20L %s%n 16.01.2020 >> Ida%s, Hallo"});
    // A changed salutation or name shows in the next frame.
    welt->sAnrede = "Sie";
    welt->sSpielerName = "Bo";
    EXPECT_EQ(MitAnfang(Frame(), "Tamerix:"),
              std::vector<std::string>{"Tamerix: 3.0.1-20L %s%n 16.01.2020 >> Bo, Guten Tag"});
    welt->sAnrede = "";
    EXPECT_EQ(MitAnfang(Frame(), "Tamerix:"),
              std::vector<std::string>{"Tamerix: 3.0.1-20L %s%n 16.01.2020"});
}

// ---- mode label ------------------------------------------------------------

enum class Musik { Keine, OhneInstrument, Sinus, Klavier };

struct ModusFall {
    const char* name;
    int32_t modus;
    bool pause;
    int32_t einzel;
    int32_t vorlauf;
    int32_t abspann;
    Musik musik;
    const char* label;  // empty: none
    int32_t levelEnden;
};
class ModusLabel : public Statistik, public ::testing::WithParamInterface<ModusFall> {};

TEST_P(ModusLabel, ErsterPassenderFall) {
    const ModusFall& f = GetParam();
    welt->lSpielModus = f.modus;
    welt->bPause = f.pause;
    welt->lEinzelSchritte = f.einzel;
    welt->lSchnellVorlauf = f.vorlauf;
    area->HolLevelFertig()->SetzAbspann(f.abspann);
    if (f.musik != Musik::Keine) {
        delete welt->pMusik;
        auto* musik = new CQTxMusik;
        if (f.musik == Musik::OhneInstrument) musik->SetzeInstrument(nullptr);
        if (f.musik == Musik::Sinus) musik->SetzeInstrument(new CQMusik(CQString("Sinus")));
        if (f.musik == Musik::Klavier) musik->SetzeInstrument(new CQMusik(CQString("KLAVIER")));
        welt->pMusik = musik;
    }

    const std::vector<ZeichenAuftrag> texte = Frame();
    std::vector<std::string> labels;
    for (const ZeichenAuftrag& t : texte)
        if (t.objekt->Farbe == 181) labels.push_back(t.Text());
    if (*f.label)
        EXPECT_EQ(labels, std::vector<std::string>{f.label});
    else
        EXPECT_TRUE(labels.empty());
    EXPECT_EQ(Protokoll().LevelEnden, f.levelEnden);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, ModusLabel,
    ::testing::Values(
        ModusFall{"Laufend", 1, false, 0, 0, 0, Musik::Keine, "", 0},
        ModusFall{"Pause", 1, true, 0, 0, 0, Musik::Keine, "< P A U S E >", 0},
        ModusFall{"ZweiSchritteSchlagenPause", 1, true, 2, 0, 0, Musik::Keine,
                  "< Einzel-Schritt-Pause(2) >", 0},
        ModusFall{"SchnellVorLauf", 1, false, 0, 7, 0, Musik::Keine, "< Schnell-Vor-Lauf(7) >", 0},
        ModusFall{"Abspann", 1, false, 0, 0, 40, Musik::Keine, "< LevelEnde(40) >", 1},
        ModusFall{"PauseImAbspannOhneEndBild", 1, true, 0, 0, 40, Musik::Keine, "< P A U S E >",
                  0},
        ModusFall{"SinusAuchInPause", 14, true, 0, 0, 0, Musik::Sinus, "< S I N U S >", 0},
        ModusFall{"KlavierOhneRuecksichtAufGross", 14, false, 0, 0, 0, Musik::Klavier,
                  "< K L A V I E R >", 0},
        ModusFall{"NotenSpielOhneMusik", 14, false, 0, 0, 0, Musik::Keine, "< S I N U S >", 0},
        ModusFall{"NotenSpielOhneInstrument", 14, false, 0, 0, 0, Musik::OhneInstrument,
                  "< S I N U S >", 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Statistik, OhneSpielFeldNichts) {
    LoeseArea();
    ASSERT_EQ(welt->HolSpielFeld(), nullptr);
    welt->lLevelGruppe = 0;
    welt->bPause = true;
    statistik->Zeichne(true);
    EXPECT_TRUE(TextAuftraege(*welt->GibZeichnen(), 20).empty());
}

// ---- notice line -----------------------------------------------------------

// Where the notice stands: below the version line while the message log is
// drawn; in the log's place where it is not (the children's levels, whose
// row of circles fills the top of the field), and then above the
// switched-off physics lines of a level's first frames.
struct HinweisFall {
    const char* name;
    bool logGezeigt;
    uint32_t frame;
    bool physikAus;
    bool oben;  // below the version line
};
class HinweisZeile : public Statistik, public ::testing::WithParamInterface<HinweisFall> {};

TEST_P(HinweisZeile, StehtWoNichtsDesFeldesIst) {
    const HinweisFall& f = GetParam();
    welt->SetzInfoTexte(f.logGezeigt);
    welt->lFrameZahl = f.frame;
    area->SetzGravitation(!f.physikAus);
    area->SetzMaterie(!f.physikAus);
    statistik->SetzHinweis("Hinweis: Kein Internet!");
    // The area's own head-up texts of the same frame, for the lines below
    // which the notice must not stand.
    welt->GibZeichnen()->RuckSetzen();
    area->ZeichneInfo(welt->GibZeichnen(), true);
    statistik->Zeichne(true);
    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 20);
    const ZeichenAuftrag* hinweis = nullptr;
    const ZeichenAuftrag* aus = nullptr;
    for (const ZeichenAuftrag& t : texte) {
        if (t.Text() == "Hinweis: Kein Internet!") hinweis = &t;
        if (t.layer == 0 && t.objekt->Punkt1 && t.objekt->Punkt1->X() < 100.0) aus = &t;
    }
    ASSERT_NE(hinweis, nullptr);
    EXPECT_EQ(hinweis->layer, 107);
    const CQPunkt& p = *hinweis->objekt->Punkt1;  // the text's lower left corner
    if (f.oben) {
        EXPECT_LT(p.Y(), 100.0);
        EXPECT_GT(p.X(), 200.0);
        return;
    }
    // The log's place: above the overview window while that is shown.
    CQPunkt log = welt->ptInfo;
    if (const CQTamerixFeld* ubs = area->HolGezeigtesUbsFeld())
        log.Setze(ubs->GibBildUrsprung().X(), ubs->GibBildUrsprung().Y() - 14.0);
    EXPECT_EQ(p.X(), log.X());
    EXPECT_GT(p.Y(), 300.0) << "the notice stays across the top of the field";
    EXPECT_LE(p.Y(), log.Y() + 13.0);
    if (!aus) return;
    // The lines' top: their position moved down by one line of size 9.
    EXPECT_LE(p.Y(), aus->objekt->Punkt1->Y() - 9.0) << "the notice lies over the physics lines";
}

INSTANTIATE_TEST_SUITE_P(
    Orte, HinweisZeile,
    ::testing::Values(HinweisFall{"MitLog", true, 200, false, true},
                      HinweisFall{"OhneLog", false, 200, false, false},
                      HinweisFall{"OhneLogErsteFrames", false, 10, false, false},
                      HinweisFall{"OhneLogPhysikAus", false, 10, true, false}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- debug block -----------------------------------------------------------

TEST_F(Statistik, DebugBlockErstNach25FramesMinimumAusErsterMessung) {
    area->SetzDbgInfo(true);
    ASSERT_EQ(welt->lFrameZahl, 0u);
    statistik->SetzZeit(CQTamerixStatistik::Eingabe, 2.6);
    statistik->SetzZeit(CQTamerixStatistik::Schritt, 5.2);
    for (uint32_t frame = 1; frame <= 25; ++frame) {
        welt->lFrameZahl = frame;
        ASSERT_TRUE(DebugZeilen(Frame()).empty()) << "frame " << frame;
    }
    EXPECT_EQ(statistik->GibMinimum(CQTamerixStatistik::Eingabe), kGroesste);
    EXPECT_EQ(statistik->GibSumme(CQTamerixStatistik::Eingabe), 0.0);

    welt->lFrameZahl = 26;
    welt->sStartName = "TamerixLevel_5";
    welt->sSpielName = "Tamerix";
    const std::vector<ZeichenAuftrag> texte = Frame();
    const std::vector<std::string> zeilen = DebugZeilen(texte);
    ASSERT_GE(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[0], "1::[TamerixLevel_5(Tamerix)]::BildSchirm: 800/600/1.00000(800/600) 25");
    EXPECT_EQ(zeilen[1].compare(0, 5, "Loop("), 0) << zeilen[1];
    // The averages divide by all 26 frames, the sums hold only this one.
    EXPECT_EQ(zeilen[4], "E(  0.100 :  2.600 /  2.600) [ms].");
    EXPECT_EQ(zeilen[5], "G(  0.200 :  5.200 /  5.200) [ms].");
    EXPECT_EQ(statistik->GibMinimum(CQTamerixStatistik::Eingabe), 2.6);
    EXPECT_EQ(statistik->GibMaximum(CQTamerixStatistik::Schritt), 5.2);
    // No input this frame: the first line in its quiet colour.
    EXPECT_EQ(texte[0].objekt->Farbe, 217);

    // A smaller value later lowers the minimum; the reset starts over.
    statistik->SetzZeit(CQTamerixStatistik::Eingabe, 1.0);
    welt->lFrameZahl = 27;
    Frame();
    EXPECT_EQ(statistik->GibMinimum(CQTamerixStatistik::Eingabe), 1.0);
    EXPECT_DOUBLE_EQ(statistik->GibSumme(CQTamerixStatistik::Eingabe), 3.6);
    statistik->Ruecksetzen();
    EXPECT_EQ(welt->lFrameZahl, 0u);
    EXPECT_EQ(statistik->GibSumme(CQTamerixStatistik::Eingabe), 0.0);
    EXPECT_EQ(statistik->GibMinimum(CQTamerixStatistik::Eingabe), kGroesste);
}

TEST_F(Statistik, FremdeRateSteht) {
    DebugAn();
    FramesProSekunde = 19;
    const std::vector<std::string> zeilen = DebugZeilen(Frame());
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen[0].substr(zeilen[0].size() - 7), " 25(19)");
}

struct BlockFall {
    const char* name;
    int32_t feldNummer;
    bool masse;
    bool zeitLinien;
    size_t zeilen;
    const char* nachG;  // start of the line after the G line; empty: none
    bool markFelder;
};
class DebugBlock : public Statistik, public ::testing::WithParamInterface<BlockFall> {};

TEST_P(DebugBlock, ZeilenNachFeldUndMasse) {
    const BlockFall& f = GetParam();
    if (f.feldNummer != 0) {
        LoeseArea();
        area = std::make_unique<CQTamerixArea>(welt.get(), f.feldNummer, true, true, 1.0,
                                               kUrsprung, kFeld, kUrsprung, kFeld, CQString(),
                                               true, false, 0.0);
        welt->pSpielFeld = area.get();
    }
    if (f.masse) {
        auto* g = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), 10.0, 1.0);
        g->SetzeTypus(CQMobGeo::TypAsteroid);
        g->SetzeMassen(1e3, 1e3);
        g->SetzePosition(CQPunkt(400.0, 300.0));
        area->HolAreaObj()->Aufraeumen(true, false);
        ASSERT_GT(area->HolAreaObj()->GibWirkMasse(), 0.0);
    }
    area->SetzZeitStatistik(f.zeitLinien);
    DebugAn();

    const std::vector<ZeichenAuftrag> texte = Frame();
    const std::vector<std::string> zeilen = DebugZeilen(texte);
    ASSERT_EQ(zeilen.size(), f.zeilen);
    EXPECT_EQ(zeilen[5].compare(0, 2, "G("), 0);
    if (*f.nachG) {
        EXPECT_EQ(zeilen[6].compare(0, std::string(f.nachG).size(), f.nachG), 0) << zeilen[6];
    }
    // One body of 1000 at rest: rest and moving mass alike.
    if (f.masse) {
        EXPECT_EQ(zeilen[7], "AreaMasse:(1000 / 1000 / 1.000)");
    }
    EXPECT_EQ(MitAnfang(texte, "Inf Ktx").size(), f.markFelder ? 1u : 0u);
    EXPECT_EQ(MitAnfang(texte, "EzlMark").size(), f.markFelder ? 1u : 0u);
    if (f.feldNummer == 0) {
        EXPECT_EQ(zeilen.back(), "Neutrale: EIN");
        EXPECT_EQ(zeilen[zeilen.size() - 5], "Relativit\xE4tsTh: " +
                                                 std::string(area->IstSRT() ? "EIN" : "AUS"));
    }
    // The timing lines belong to a level's own area.
    EXPECT_EQ(MitAnfang(texte, "LoopG/B/Z)").size(), f.zeitLinien && f.feldNummer == 0 ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(
    Felder, DebugBlock,
    ::testing::Values(BlockFall{"FeldNummerEinsNurSechs", 1, false, true, 6, "", false},
                      BlockFall{"OhneMasseObjekteNachG", 0, false, false, 16, "Objekte/Grav", true},
                      BlockFall{"MitMasse", 0, true, false, 19, "StartMasse(", true},
                      BlockFall{"MitZeitLinien", 0, false, true, 18, "Objekte/Grav", true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(Statistik, EingabeFaerbtKopfMausImLoop) {
    DebugAn();
    CQBefehle* befehle = welt->HolBefehle();
    ASSERT_NE(befehle, nullptr);
    CQMausImSpiel* maus = befehle->GibMaus();
    befehle->SetzAktivitaet(true);
    maus->ImFeld = true;
    maus->WeltPunkt = CQPunkt(123.7, 456.2);
    const std::string system = welt->GibFenster()->GibZeichenSystem().GibText();

    std::vector<ZeichenAuftrag> texte = Frame();
    std::vector<std::string> zeilen = DebugZeilen(texte);
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(texte[0].objekt->Farbe, 222);
    // The counts: the first line before the loop line, both after it.
    EXPECT_EQ(zeilen[1], "Loop(" + system + "(1) Maus[X(123)Y(456)])");
    EXPECT_EQ(zeilen[2],
              "Z(  0.000 :  0.000 /  0.000) [ms] :: Objekte =     2/    2 :: Anims =     0/    0.");

    // A point beyond the integers is cut to them; over the overview window
    // the mouse part goes.
    maus->WeltPunkt = CQPunkt(1e12, std::nan(""));
    EXPECT_EQ(DebugZeilen(Frame())[1], "Loop(" + system + "(1) Maus[X(2147483647)Y(0)])");
    maus->UeberFenster = true;
    EXPECT_EQ(DebugZeilen(Frame())[1], "Loop(" + system + "(1))");
}

TEST_F(Statistik, WeltZeichnetSieImFeldDurchlauf) {
    welt->lLevelGruppe = 0;
    welt->lLevelNummer = 0;
    welt->sSpielerName = "";
    welt->bPause = true;
    welt->GibZeichnen()->RuckSetzen();
    welt->SpielFelderSchritt(true);
    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 20);
    EXPECT_EQ(MitAnfang(texte, "Tamerix:"), std::vector<std::string>{kVersionsZeile});
    EXPECT_EQ(MitAnfang(texte, "< "), std::vector<std::string>{"< P A U S E >"});
}
