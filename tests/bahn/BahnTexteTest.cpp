// The level game's own texts: the start menu's group entries, the group
// titles, the points box's title line, and the titles of the high-score
// tables window fetched from the level game's best-points script.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/CQSprache.h"
#include "editions/bahn/CQEditionBahn.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/HighScoreServer.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/ui/WidgetTest.h"
#include "ui/CQRahmen.h"
#include "ui/CQTamerixStartMenu.h"

namespace {

// Fixture for the texts drawn under the level game's edition: it puts the edition in place around
// the world's life, drives the start menu a step at a time and searches the recorded draw orders.
// The two parameterised fixtures below build on it for group titles and the points box.
class BahnTexte : public WidgetTest {
protected:
    void SetUp() override {
        // Set ahead of the base set-up, so that the world is already built under this edition.
        SetzeEdition(&edition);
        WidgetTest::SetUp();
        menu = welt->HolStartMenu();
        ASSERT_NE(menu, nullptr);
    }
    void TearDown() override {
        // The reverse order of SetUp: the world goes while the edition is still set, and the
        // pointer is cleared before the member it points to dies.
        WidgetTest::TearDown();
        SetzeEdition(nullptr);
    }
    // One step of the open menu for the highest group g, level m reached.
    void MenuSchritt(int32_t x = 0, int32_t y = 0, bool klick = false) {
        welt->ZeigStartMenu(true);
        NeuesBild();
        Maus(x, y, klick ? CQMausImSpiel::LinksKlickCode : 0);
        // A click is told twice, as the mouse code and as the command's state; writing 0 otherwise
        // releases a click left by an earlier call.
        befehle->Befehle[CQMausImSpiel::LinksKlickCode].Stand = klick ? 1 : 0;
        menu->Schritt();
    }
    bool HatText(const std::string& text) {
        // An order matches when it starts with "T ", the text and a blank; what follows is
        // ignored. The text's own blanks count, so " Neues Spiel " is not found by "Neues Spiel".
        for (const std::string& z : Auftraege())
            if (z.rfind("T " + text + " ", 0) == 0) return true;
        return false;
    }

    // SetzeEdition gets this member's address, so it has to live until TearDown has reset it.
    const CQEditionBahn edition;
    CQTamerixStartMenu* menu = nullptr;
};

const char* const kNeu = " Neues Spiel ";
const char* const kWeiteBahn = "* Weite Bahn (von Vorne) *";
const char* const kHarteProbe = "* Harte Probe (von Vorne) *";
const char* const kWerkstatt = "* Werkstattzeit (von Vorne) *";

TEST_F(BahnTexte, NeuerSpielerSiehtNurNeuesSpiel) {
    welt->lMaxLevelGruppe = 0;
    MenuSchritt();
    EXPECT_TRUE(HatText("  TAMERIX-LEVELSPIEL  "));
    EXPECT_TRUE(HatText(kNeu));
    for (const char* t : {kWeiteBahn, kHarteProbe, kWerkstatt, " [ein]KinderSpiel (Neu) "})
        EXPECT_FALSE(HatText(t)) << t;
}

// The end screen's group line raises the highest group reached to 2.
TEST_F(BahnTexte, NachGruppeZweiAuchHarteProbe) {
    welt->lMaxLevelGruppe = 0;
    // The maximum stays at 0 above and 2 is never written to it here, so the group 2 entry shows
    // only if this call raises it.
    welt->SetzLevelGruppe(2);
    MenuSchritt();
    EXPECT_TRUE(HatText(kWeiteBahn));
    EXPECT_TRUE(HatText(kHarteProbe));
    EXPECT_FALSE(HatText(kNeu));
    EXPECT_FALSE(HatText(kWerkstatt));
    welt->lMaxLevelGruppe = 3;
    MenuSchritt();
    EXPECT_TRUE(HatText(kWerkstatt));
}

// A language file whose "00072" is the key itself: the entry shows no text
// and still starts group 1.
TEST_F(BahnTexte, EintragOhneTextBleibtWaehlbar) {
    std::filesystem::create_directory("Txt");
    const std::string datei = "00072 \"00072\"\n";
    SchreibeDatei("Txt/TextDaten.de", Bytes(datei.begin(), datei.end()));
    // Reads the file just written, so the directory and the file have to exist by now.
    ASSERT_TRUE(welt->pSprache->Lade());
    welt->lMaxLevelGruppe = 1;
    welt->lMaxLevelNummer = 3;
    // Cleared so that the true expected below can come only from the click.
    welt->bLevelStart = false;
    // Window of g = 1 at (215, 240); the first entry 65 pixels below its top.
    MenuSchritt(400, 305);
    EXPECT_FALSE(HatText(kWeiteBahn));
    // With no text to look for, the position is the only handle on the entry: 240 + 65 = 305. The
    // step before only hovers there; this one clicks.
    MenuSchritt(400, 305, true);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_TRUE(welt->bLevelStart);
    // Level 1 although level 3 was reached: the entry starts its group from the front.
    EXPECT_EQ(welt->HolStartName(), CQString("TamerixLevel_1"));
}

struct TitelFall {
    const char* name;
    int32_t gruppe;
    const char* titel;
};
class BahnGruppenTitel : public BahnTexte, public ::testing::WithParamInterface<TitelFall> {};

TEST_P(BahnGruppenTitel, AusDenSchluesselnDerEdition) {
    EXPECT_EQ(welt->GruppenTitel(GetParam().gruppe).GibText(), GetParam().titel);
}
// Besides the three named groups: -1 and 0 have titles of their own, and 7, which has no name,
// falls back to its number as "Grp7/".
INSTANTIATE_TEST_SUITE_P(Gruppen, BahnGruppenTitel,
                         ::testing::Values(TitelFall{"Demo", -1, "Demo"}, TitelFall{"Null", 0, "Neues Spiel"},
                                           TitelFall{"Eins", 1, "Weite Bahn"},
                                           TitelFall{"Zwei", 2, "Harte Probe"},
                                           TitelFall{"Drei", 3, "Werkstattzeit"},
                                           TitelFall{"Sieben", 7, "Grp7/"}),
                         [](const auto& i) { return FallName(i.param.name); });

struct KopfFall {
    const char* name;
    int32_t level;
    const char* titel;
};
class BahnPunkteKopf : public BahnTexte, public ::testing::WithParamInterface<KopfFall> {};

// No letter before the number; precision 0 pads with a blank, not a zero.
TEST_P(BahnPunkteKopf, OhneBuchstabe) {
    // Differs from both names given to the player object below, so the title shows that it takes
    // the world's name.
    welt->sSpielerName = "Pilot";
    welt->SetzLevelNummer(GetParam().level);
    const CQSpieler spieler(welt.get(), CQString("Du"), CQString("Anders"));
    const CQLevelSpiel level;
    NeuesBild();
    CQPunkt aus;
    level.ZeichnePunkteSystem(aus, CQPunkt(0.0, 0.0), spieler);
    const std::vector<ZeichenAuftrag> zeilen = TextAuftraege(*welt->GibZeichnen(), 20, 10001);
    ASSERT_FALSE(zeilen.empty());
    EXPECT_EQ(zeilen[0].Text(), GetParam().titel);
}
// The number fills two places: 1 becomes " 1" after the colons, 10 leaves no blank.
INSTANTIATE_TEST_SUITE_P(Level, BahnPunkteKopf,
                         ::testing::Values(KopfFall{"Eins", 1, "Pilot::Level:: 1-Punkte-System: "},
                                           KopfFall{"Zehn", 10, "Pilot::Level::10-Punkte-System: "}),
                         [](const auto& i) { return FallName(i.param.name); });

// The tables window on a wide window: the three lists come from the level
// game's best-points script, the titles from the group texts.
class BahnTabellen : public FeldWeltTest {
protected:
    void SetUp() override {
        SetzeEdition(&edition);
        FeldWeltTest::SetUp();
        ASSERT_TRUE(server.Starte());
        server.StelleClientEin();
        // Built last, with the server running and the client already directed to it.
        ASSERT_TRUE(BaueWelt(1920, 1080, 1.0, CQPunkt(800.0, 600.0), true));
    }
    void TearDown() override {
        FeldWeltTest::TearDown();
        server.Stoppe();
        SetzeEdition(nullptr);
    }
    const CQEditionBahn edition;
    // Initialised from edition, so it must stay declared after it: members are built in the order
    // of declaration.
    HighScoreServer server{edition.GibHighScorePfade()};
};

TEST_F(BahnTabellen, TitelUndBestPunkteSkript) {
    // A record of 38 fields, empty but for the three set here; the name in field 0 is what the
    // test looks for in the drawn tables.
    std::vector<std::string> satz(38);
    satz[0] = "Ida";
    satz[2] = "120";
    satz[5] = "120";
    server.LegeSatzAn(satz);
    CQSpieler* spieler = welt->HolSpieler();
    ASSERT_NE(spieler, nullptr);
    spieler->bOnline = 1;
    // Drops requests made while the world was set up, so that the count below covers the tables
    // call alone.
    server.VergissAnfragen();
    welt->GibZeichnen()->RuckSetzen();
    spieler->HighScoreTabellen(true, 0);

    const auto anfragen = server.Anfragen();
    // One request has to serve all three tables; the assertion also guards the access to element
    // 0.
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].pfad, "$VAZuzev$/Php/Tamerix3HighScoreHolBestPunkte.php");
    std::vector<std::string> titel;
    bool ida = false;
    for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), CQRahmen::Ebene)) {
        if (a.Text().rfind("HighScoreTabelle('", 0) == 0) titel.push_back(a.Text());
        ida = ida || a.Text() == "Ida";
    }
    // Compared as a whole list, so a missing, doubled or swapped title fails; the name may stand
    // in whichever table.
    EXPECT_EQ(titel, (std::vector<std::string>{"HighScoreTabelle('Weite Bahn'):",
                                               "HighScoreTabelle('Harte Probe'):",
                                               "HighScoreTabelle('Werkstattzeit'):"}));
    EXPECT_TRUE(ida);
}

}  // namespace
