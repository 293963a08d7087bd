// The player's properties window and the high-score tables, checked on the
// scene manager's kept requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "area/CQTamerixSpielFeld.h"
#include "game/CQSpieler.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQRahmen.h"

namespace {

// Index of MATHE in the player's properties, and also its row in aFensterZeilen.
constexpr int32_t kMathe = 3;

// A world on a headless window of the given width, in play, whose current
// field is a level's area; its player with the default properties.
class SpielerFenster : public FeldWeltTest {
protected:
    // Called by the tests and not by SetUp, because the high-score tables depend on the window's
    // width. The current field is swapped for the fixture's area, since closing the properties
    // window is reported to that area's CQLevelFertig. The mouse is parked at x 700, to the right
    // of the properties window, which ends at 40 + 227 = 267.
    void Baue(int32_t breite = 800, int32_t hoehe = 1080) {
        ASSERT_TRUE(BaueWelt(breite, hoehe, 1.0, CQPunkt(800.0, 600.0), true));
        erstesFeld = welt->pSpielFeld;
        welt->pSpielFeld = area.get();
        ASSERT_NE(area->HolLevelFertig(), nullptr);
        spieler = welt->HolSpieler();
        ASSERT_NE(spieler, nullptr);
        befehle = welt->HolBefehle();
        ASSERT_NE(befehle, nullptr);
        maus = befehle->GibMaus();
        maus->Zeiger = true;
        Maus(700, 1000);
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->sSpielerName = "Anna";
        NeuesBild();
    }
    void TearDown() override {
        // The world gets its first field back before the base class takes everything down: area is
        // held by the fixture's smart pointer and was only lent to the world. When no world was
        // built there is nothing to put back.
        if (welt) welt->pSpielFeld = erstesFeld;
        FeldWeltTest::TearDown();
    }

    // Leaving out the event clears the code of an earlier click, so a plain move also ends a
    // click.
    void Maus(int32_t x, int32_t y, int32_t ereignis = CQMausImSpiel::KeinEreignis) {
        maus->X = x;
        maus->Y = y;
        maus->EreignisCode = ereignis;
    }
    // Drops the requests kept so far. Without it Texte() would still find the texts of the frame
    // before.
    void NeuesBild() { welt->GibZeichnen()->RuckSetzen(); }

    // The widgets' texts that show something, in drawing order.
    std::vector<std::string> Texte() const {
        std::vector<std::string> texte;
        // Empty cells are passed over, such as both cells of the spacer row above GESAMT, so
        // front() and back() give the first and last visible text.
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), CQRahmen::Ebene))
            if (!a.Text().empty()) texte.push_back(a.Text());
        return texte;
    }
    bool Zeigt(const std::string& text) const {
        const std::vector<std::string> t = Texte();
        return std::find(t.begin(), t.end(), text) != t.end();
    }

    // One frame of the properties window with MATHE changed to 70 against
    // a seen 50.
    void MatheGestiegen() {
        // Only the current value moves; the seen copy keeps its 50. That difference brings the
        // stars and the comment line.
        spieler->aEigenschaften[kMathe].lWert = 70;
        spieler->bEigenschaftenZeigen = 1;
    }

    CQTamerixSpielFeld* erstesFeld = nullptr;
    CQSpieler* spieler = nullptr;
    CQBefehle* befehle = nullptr;
    CQMausImSpiel* maus = nullptr;
};

}  // namespace

// ------------------------------------------------------------ properties window

TEST_F(SpielerFenster, AusGeschaltetZeichnetNichts) {
    Baue();
    spieler->EigenschaftenFenster();
    EXPECT_TRUE(Texte().empty());
}

TEST_F(SpielerFenster, GleicheWerteOhneSterneUndKommentar) {
    Baue();
    spieler->bEigenschaftenZeigen = 1;
    spieler->EigenschaftenFenster();
    const std::vector<std::string> t = Texte();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front(), "Anna");
    EXPECT_TRUE(Zeigt("MATHE"));
    EXPECT_TRUE(Zeigt("GESAMT"));
    // No star in any text means no row counts as changed, because current and seen values start
    // out equal.
    for (const std::string& s : t) EXPECT_EQ(s.find('*'), std::string::npos) << s;
    // The last row is the overall value: nothing below it.
    EXPECT_EQ(t.back(), "50 %");
}

TEST_F(SpielerFenster, OhneSpielerNamenDerTitel) {
    Baue();
    welt->sSpielerName = "";
    spieler->bEigenschaftenZeigen = 1;
    spieler->EigenschaftenFenster();
    ASSERT_FALSE(Texte().empty());
    EXPECT_EQ(Texte().front(), "Spieler-Eigenschaften:");
}

TEST_F(SpielerFenster, ZeilenDerEigenschaften) {
    Baue();
    MatheGestiegen();
    spieler->EigenschaftenFenster();
    const std::vector<CQString>& z = spieler->aFensterZeilen;
    // Rows 0 to 16 are the 17 properties, row 17 is the empty spacer and row 18 the overall value.
    // The overall value stays at 50 % although MATHE rose to 70: drawing does not work it out anew
    // from the properties.
    ASSERT_EQ(z.size(), 19u);
    EXPECT_EQ(z[0].GibText(), "<L>,DENKEN,<R>,50 %");
    EXPECT_EQ(z[3].GibText(), "<L>,*MATHE*,<R>,70 %");
    EXPECT_EQ(z[16].GibText(), "<L>,GESUNDHEIT,<R>,50 %");
    EXPECT_EQ(z[17].GibText(), "<L>,,<R>,");
    EXPECT_EQ(z[18].GibText(), "<L>,GESAMT,<R>,50 %");
    EXPECT_TRUE(Zeigt("*MATHE*"));
    EXPECT_TRUE(Zeigt("70 %"));
    // Zeigt compares whole texts, so "*MATHE*" does not count as "MATHE".
    EXPECT_FALSE(Zeigt("MATHE"));
}

namespace {

struct KommentarFall {
    const char* name;
    int32_t gesamt;
    int32_t gesehen;
    const char* anrede;
    const char* kommentar;
};
class SpielerKommentar : public SpielerFenster,
                         public ::testing::WithParamInterface<KommentarFall> {};

}  // namespace

// The comment under a changed window judges the overall value against the
// seen one; the form of address picks the words.
TEST_P(SpielerKommentar, UnterDerListe) {
    const KommentarFall& f = GetParam();
    Baue();
    MatheGestiegen();
    // The raised MATHE makes the comment line appear, while the overall pair chooses its words.
    // That is why the case with 50 against 50 still gets a comment: the list has changed, the
    // overall value has not.
    spieler->aEigenschaften[CQSpieler::EigenschaftGesamt].lWert = f.gesamt;
    spieler->aEigenschaftenGesehen[CQSpieler::EigenschaftGesamt].lWert = f.gesehen;
    spieler->SetzAnrede(CQString(f.anrede));
    spieler->EigenschaftenFenster();
    ASSERT_FALSE(Texte().empty());
    EXPECT_EQ(Texte().back(), f.kommentar);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerKommentar,
    ::testing::Values(KommentarFall{"Besser", 51, 50, "Du", "Gratulation (51 > 50)."},
                      KommentarFall{"SchlechterSie", 49, 50, "Sie", "Ihr habt Euch verschlechert."},
                      KommentarFall{"SchlechterDu", 49, 50, "Du", "Du hast dich verschlechert."},
                      KommentarFall{"SchlechterOhneAnrede", 49, 50, "",
                                    "Du hast dich verschlechert."},
                      KommentarFall{"Gleich", 50, 50, "Sie", "Na ja und so so, :-)."}),
    [](const ::testing::TestParamInfo<KommentarFall>& i) { return FallName(i.param.name); });

// The close box at the right end of the title row: the window of 227 pixels
// at (40, 40) has its box at x 246..264, y 43..61.
TEST_F(SpielerFenster, SchliessenMerktDieWerte) {
    Baue();
    MatheGestiegen();
    // A second member besides the value, to show that closing copies the count along with it.
    spieler->aEigenschaften[kMathe].lAnzahl = 4;
    befehle->SetzeBefehl(8);
    // The point (255, 52) lies inside the box. The click is handled within the drawing call that
    // follows, so it has to be set before that call.
    Maus(255, 52, CQMausImSpiel::LinksKlickCode);
    spieler->EigenschaftenFenster();
    EXPECT_EQ(spieler->bEigenschaftenZeigen, 0);
    EXPECT_EQ(spieler->aEigenschaftenGesehen[kMathe].lWert, 70);
    EXPECT_EQ(spieler->aEigenschaftenGesehen[kMathe].lAnzahl, 4);
    EXPECT_EQ(spieler->aEigenschaftenGesehen[kMathe].strName.GibText(), "MATHE");
    // The level learns of the closing as well, through the field the world holds as current; here
    // that is the fixture's area.
    EXPECT_TRUE(area->HolLevelFertig()->IstEigenschaftenZu());

    // The mouse has to leave the box and the click has to be cleared, or the reopened window would
    // meet the same click again.
    Maus(700, 1000);
    spieler->bEigenschaftenZeigen = 1;
    NeuesBild();
    spieler->EigenschaftenFenster();
    // The seen value is now 70 like the current one, so the row comes back without stars.
    EXPECT_TRUE(Zeigt("MATHE"));
    EXPECT_FALSE(Zeigt("*MATHE*"));
}

TEST_F(SpielerFenster, TasteSchaltetAusOhneZuMerken) {
    Baue();
    MatheGestiegen();
    spieler->EigenschaftenFenster();
    // Command 23 flips the switch: here from 1 to 0, further down from 0 to 1. It takes effect in
    // FuehreAus, not when it is set.
    befehle->SetzeBefehl(23);
    befehle->FuehreAus();
    ASSERT_EQ(spieler->bEigenschaftenZeigen, 0);
    EXPECT_TRUE(area->HolLevelFertig()->IstEigenschaftenZu());
    // Unlike the close box, the key leaves the seen values alone. The change therefore still
    // counts as new, and the stars are back when the window opens again.
    EXPECT_EQ(spieler->aEigenschaftenGesehen[kMathe].lWert, 50);

    befehle->SetzeBefehl(23);
    befehle->FuehreAus();
    ASSERT_EQ(spieler->bEigenschaftenZeigen, 1);
    NeuesBild();
    spieler->EigenschaftenFenster();
    EXPECT_TRUE(Zeigt("*MATHE*"));
}

// ------------------------------------------------------------ high-score tables

namespace {

// The tables' frames are 1327 pixels wide: 1300 of columns, two borders and
// the scroll area.
constexpr int32_t kTabellenBreite = 1327;

class SpielerTabellen : public SpielerFenster {
protected:
    // n rows in each stored table, names "Sp00", "Sp01" ...
    void Fuelle(int32_t n) {
        // The old tables have to go first: the three pointers are raw and are overwritten next,
        // and one test fills them twice.
        spieler->LoescheHighScoreTabellen();
        spieler->pTabelle01_10 = new CQSpieler::Tabelle;
        spieler->pTabelle11_20 = new CQSpieler::Tabelle;
        spieler->pTabelle21_30 = new CQSpieler::Tabelle;
        for (int32_t i = 0; i < n; ++i)
            for (CQSpieler::Tabelle* t :
                 {spieler->pTabelle01_10, spieler->pTabelle11_20, spieler->pTabelle21_30}) {
                CQString zeile;
                // A row is a flat list of pairs, an alignment mark and then its text, 14 columns
                // in all. The points fall with the row number, from 1000 for Sp00 to 989 for Sp11.
                zeile.Format("<L>,Sp%02d,<L>,%d,<L>,01.02.2026,<M>,1,<M>,2,<M>,3,<M>,4,<M>,5,"
                             "<M>,6,<M>,7,<M>,8,<M>,9,<M>,10,<R>,55",
                             i, 1000 - i);
                t->push_back(zeile);
            }
        // Offline, the drawing call would throw the filled tables away, so a test for the offline
        // case must set its 0 after this.
        spieler->bOnline = 1;
    }
    // Top-left corners of the tables' frames.
    std::vector<std::string> Rahmen() const {
        // A table's frame is recognised by its exact width, which keeps other rectangles on the
        // same plane out of the list. The corners come as "x,y" texts in drawing order.
        std::vector<std::string> ecken;
        for (const ZeichenAuftrag& a :
             ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtRechtEck, CQRahmen::Ebene)) {
            const CQPunkt& p1 = *a.objekt->Punkt1;
            const CQPunkt& p2 = *a.objekt->Punkt2;
            if (p2.IntX() - p1.IntX() == kTabellenBreite)
                ecken.push_back(std::to_string(p1.IntX()) + "," + std::to_string(p1.IntY()));
        }
        return ecken;
    }
    // The names of the rows drawn.
    std::vector<std::string> Namen() const {
        std::vector<std::string> namen;
        // Row names are told from the other texts by their form: four characters starting with
        // "Sp". This holds for up to 100 rows, Sp00 to Sp99.
        for (const std::string& t : Texte())
            if (t.size() == 4 && t.compare(0, 2, "Sp") == 0) namen.push_back(t);
        return namen;
    }
    std::vector<std::string> Titel() const {
        std::vector<std::string> titel;
        for (const std::string& t : Texte())
            if (t.compare(0, 18, "HighScoreTabelle('") == 0) titel.push_back(t);
        return titel;
    }
};

struct LageFall {
    const char* name;
    int32_t breite;
    int32_t gruppe;
    std::vector<std::string> rahmen;
    std::vector<std::string> titel;
};
class TabellenLage : public SpielerTabellen, public ::testing::WithParamInterface<LageFall> {};

}  // namespace

TEST_P(TabellenLage, RechtsAmRand) {
    const LageFall& f = GetParam();
    // The frames end 7 pixels before the right edge: 1920 - 7 - 1327 = 586. At 1340 this leaves x
    // = 6 and the table is drawn, while at 1339 it would be 5 and nothing appears. Group 0 stacks
    // all three tables 282 pixels apart, 1 to 3 draw one table at y 350, and -1 draws none.
    Baue(f.breite);
    Fuelle(3);
    spieler->HighScoreTabellen(false, f.gruppe);
    EXPECT_EQ(Rahmen(), f.rahmen);
    EXPECT_EQ(Titel(), f.titel);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, TabellenLage,
    ::testing::Values(
        LageFall{"AlleDrei", 1920, 0, {"586,270", "586,552", "586,834"},
                 {"HighScoreTabelle('[ein]KinderSpiel'):", "HighScoreTabelle('Zugleine'):",
                  "HighScoreTabelle('Kehrwende'):"}},
        LageFall{"GruppeZwei", 1920, 2, {"586,350"}, {"HighScoreTabelle('Zugleine'):"}},
        LageFall{"GruppeDrei", 1920, 3, {"586,350"}, {"HighScoreTabelle('Kehrwende'):"}},
        LageFall{"GeradeBreitGenug", 1340, 1, {"6,350"},
                 {"HighScoreTabelle('[ein]KinderSpiel'):"}},
        LageFall{"ZuSchmal", 1339, 0, {}, {}},
        LageFall{"Demo", 1920, -1, {}, {}}),
    [](const ::testing::TestParamInfo<LageFall>& i) { return FallName(i.param.name); });

TEST_F(SpielerTabellen, HoechstensZehnZeilen) {
    Baue(1920);
    Fuelle(12);
    spieler->HighScoreTabellen(false, 1);
    const std::vector<std::string> namen = Namen();
    ASSERT_EQ(namen.size(), 10u);
    EXPECT_EQ(namen.front(), "Sp00");
    EXPECT_EQ(namen.back(), "Sp09");

    // A fresh frame first, or the ten names from before would be counted together with the three
    // new ones.
    NeuesBild();
    Fuelle(3);
    spieler->HighScoreTabellen(false, 1);
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Sp00", "Sp01", "Sp02"}));
}

// The scroll state goes from table to table and on to the next frame.
TEST_F(SpielerTabellen, ErsteZeileGiltFuerAlle) {
    Baue(1920);
    Fuelle(12);
    spieler->lTabellenZeile = 5;  // two more rows than shown: at most 2
    spieler->HighScoreTabellen(false, 0);
    const std::vector<std::string> namen = Namen();
    // Ten rows from each of the three tables, so the entries 0, 10 and 20 are the first rows of
    // their tables. The 5 is cut to 12 - 10 = 2, and the cut value is also written back to the
    // player.
    ASSERT_EQ(namen.size(), 30u);
    EXPECT_EQ(namen[0], "Sp02");
    EXPECT_EQ(namen[10], "Sp02");
    EXPECT_EQ(namen[20], "Sp02");
    EXPECT_EQ(spieler->lTabellenZeile, 2);
}

TEST_F(SpielerTabellen, OfflineFallenDieTabellenWeg) {
    Baue(1920);
    Fuelle(3);
    spieler->bOnline = 0;
    spieler->HighScoreTabellen(false, 0);
    EXPECT_EQ(spieler->pTabelle01_10, nullptr);
    EXPECT_EQ(spieler->pTabelle11_20, nullptr);
    EXPECT_EQ(spieler->pTabelle21_30, nullptr);
    EXPECT_TRUE(Rahmen().empty());
}

// The server is out of reach: a fetch leaves three empty tables, drawn
// without rows.
TEST_F(SpielerTabellen, FehltEineHoltAlleNeu) {
    Baue(1920);
    Fuelle(3);
    // Deleted and set to null by hand, because a null pointer is what marks a table as missing.
    // One gap is enough for all three to be fetched again, so the two filled tables lose their
    // rows too.
    delete spieler->pTabelle21_30;
    spieler->pTabelle21_30 = nullptr;
    spieler->HighScoreTabellen(false, 0);
    ASSERT_NE(spieler->pTabelle01_10, nullptr);
    ASSERT_NE(spieler->pTabelle11_20, nullptr);
    ASSERT_NE(spieler->pTabelle21_30, nullptr);
    EXPECT_TRUE(spieler->pTabelle01_10->empty());
    EXPECT_TRUE(spieler->pTabelle11_20->empty());
    EXPECT_EQ(Rahmen().size(), 3u);
    EXPECT_TRUE(Namen().empty());
}

TEST_F(SpielerTabellen, ErneuernHoltAlleNeuSonstBleibenSie) {
    Baue(1920);
    Fuelle(3);
    spieler->HighScoreTabellen(false, 2);
    // With all tables present and no renewal asked for, the stored rows survive the call. The next
    // call asks for renewal, and the fetch that brings nothing replaces them with an empty table.
    EXPECT_EQ(spieler->pTabelle11_20->size(), 3u);
    spieler->HighScoreTabellen(true, 2);
    EXPECT_TRUE(spieler->pTabelle11_20->empty());
}

// Without a scene manager nothing is drawn, yet missing tables are fetched.
TEST_F(SpielerTabellen, OhneZeichnenNurHolen) {
    BaueFensterloseWelt();
    ASSERT_EQ(welt->GibZeichnen(), nullptr);
    // A player of its own on the windowless world, because Baue was not called and the fixture's
    // pointer is still null.
    CQSpieler ohneFenster(welt.get(), CQString("Du"), CQString("Anna"));
    ohneFenster.bEigenschaftenZeigen = 1;
    ohneFenster.aEigenschaften[kMathe].lWert = 70;
    ohneFenster.EigenschaftenFenster();
    // The switch stays on: without a scene manager the window is left undrawn but is not treated
    // as closed.
    EXPECT_EQ(ohneFenster.bEigenschaftenZeigen, 1);
    ohneFenster.bOnline = 1;
    ohneFenster.HighScoreTabellen(false, 0);
    ASSERT_NE(ohneFenster.pTabelle01_10, nullptr);
    EXPECT_TRUE(ohneFenster.pTabelle01_10->empty());
    ASSERT_NE(ohneFenster.pTabelle21_30, nullptr);
}
