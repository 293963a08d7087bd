// The profile at the end of a level: the recorded result with the total and
// its messages, the running lines and the result block with their drawing
// calls, and the bubbles of the end countdown.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQAreaEinstellungen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixHighScore.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"
#include "ui/CQInfo.h"

namespace {

// One log entry in spite of its line break: the cases expect it as a single element of their
// messages.
const char* const kKeineVerbesserung =
    "Keine Verbesserung der Punktzahl erreicht ..\n.. aktuelle Punkte werden ignoriert!";
const char* const kKeinEintrag = "Hinweis: Kein Eintrag in die BestenListe.";
// Height of a text of size 9: the drawn point of a text anchored "LO".
constexpr double kTextHoehe = 9.0;

// A world on a headless window in kept mode with the built-in texts, a
// level's play field with the player's craft, and its profile "Anna".
class SpielerLevelEnde : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        KopiereFahrzeugDatei();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
        // The area from the base class is dropped, because these tests need a field the world has
        // made itself, with its own craft and its own CQLevelFertig.
        area.reset();
        CQAreaEinstellungen w;
        w.ptFeldGroesse.Setze(2000.0, 1500.0);
        w.ptFensterGroesse.Setze(800.0, 600.0);
        // This entry gives the field its craft. A field made without it has none, which the test
        // for the missing bubble relies on.
        w.lAreaMobil = 1003;
        feld = welt->NeueArea(w);
        ASSERT_NE(feld, nullptr);
        ASSERT_EQ(welt->HolSpielFeld(), feld);
        ASSERT_NE(feld->HolAreaObj()->HolAreaMobil(), nullptr);
        fertig = feld->HolLevelFertig();
        ASSERT_NE(fertig, nullptr);
        spieler = welt->HolSpieler();
        ASSERT_NE(spieler, nullptr);
        ASSERT_NE(welt->HolInfo(), nullptr);
        ASSERT_NE(welt->GibZeichnen(), nullptr);
        spieler->SetzName("Anna");
        welt->SetzLevelNummer(3);
        welt->sLevelName = "K3";
        welt->bSpielGestartet = true;
        // The log already has lines from building the world, so the tests count from here. The
        // drawing requests kept so far are dropped next for the same reason.
        zeilenVorher = welt->HolInfo()->GibAnzahl();
        welt->GibZeichnen()->RuckSetzen();
    }
    // The log's lines since set-up, oldest first.
    std::vector<std::string> NeueZeilen() const {
        std::vector<std::string> zeilen;
        const CQInfo* info = welt->HolInfo();
        // The log counts from the newest line, index 0, backwards. With 5 lines before and 7 now,
        // the loop reads index 1 and then 0, which puts the older of the two first.
        for (int32_t i = info->GibAnzahl() - zeilenVorher - 1; i >= 0; --i)
            zeilen.push_back(info->GibZeile(i)->GibText());
        return zeilen;
    }
    // The running lines are drawn on layer 0 and the texts of the result block on 10001, so a test
    // can tell them apart by this number.
    std::vector<std::string> Texte(int32_t layer) const {
        std::vector<std::string> texte;
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), 20, layer))
            texte.push_back(a.Text());
        return texte;
    }
    std::vector<ZeichenAuftrag> Kaesten() const {
        // Boxes lie on layer 0 for the result block as well, although its texts are on 10001.
        return ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtRechtEck, 20, 0);
    }
    std::vector<std::string> Blasen() const {
        std::vector<std::string> blasen;
        // Expects the field's list to hold nothing but bubbles; another body in it would fail the
        // type check. The first line of a bubble is its countdown number.
        for (const CQAreaBoj* b : feld->HolAreaObj()->GibBojListe()) {
            EXPECT_EQ(b->GibTypus(), 100004);
            EXPECT_EQ(b->GibDauer(), 25);
            blasen.push_back(b->GibZeilenZahl() > 0 ? b->GibZeile(0).GibText() : std::string());
        }
        return blasen;
    }
    // Every text of the layer with its box: box from the text point 8
    // pixels a character wide and 14 high, in the given colour.
    void PruefeZeilen(int32_t textLayer, uint8_t farbe, int32_t kennung) const {
        const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 20, textLayer);
        const std::vector<ZeichenAuftrag> kaesten = Kaesten();
        // Text and box are matched by drawing order, so their numbers must agree before one index
        // is used for both lists.
        ASSERT_EQ(kaesten.size(), texte.size());
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const CQZnObjekt& t = *texte[i].objekt;
            const CQZnObjekt& k = *kaesten[i].objekt;
            EXPECT_EQ(t.Kennung, kennung);
            EXPECT_EQ(t.Farbe, farbe);
            EXPECT_EQ(t.Groesse, 9);
            EXPECT_EQ(t.FuellFarbe, 3);
            EXPECT_EQ(k.Kennung, kennung);
            EXPECT_EQ(k.Farbe, 249);
            EXPECT_EQ(k.FuellFarbe, 249);
            EXPECT_EQ(k.MusterAbstand, 0);
            EXPECT_EQ(k.Muster, 0);
            EXPECT_EQ(k.Stil, 127);
            // Anchored left and at the top: the text hangs below its point.
            EXPECT_DOUBLE_EQ(t.Punkt1->X(), k.Punkt1->X());
            EXPECT_DOUBLE_EQ(t.Punkt1->Y(), k.Punkt1->Y() + kTextHoehe);
            // A trailing space counts towards the width: "LevelBester: (40)Bert " has 22
            // characters and so a box of 176 pixels.
            EXPECT_DOUBLE_EQ(k.Punkt2->X(), k.Punkt1->X() + 8.0 * texte[i].Text().size());
            EXPECT_DOUBLE_EQ(k.Punkt2->Y(), k.Punkt1->Y() + 14.0);
        }
    }

    CQTamerixArea* feld = nullptr;
    CQLevelFertig* fertig = nullptr;
    CQSpieler* spieler = nullptr;
    int32_t zeilenVorher = 0;
};

// ---- recording a finished level -------------------------------------------

struct RekordFall {
    const char* name;
    uint8_t erfolg;
    int32_t level;
    bool gestartet;
    bool online;
    int32_t levelMax;
    int32_t malVorher, punkteVorher;  // record 3 before
    int32_t laufend;                  // running points
    int32_t mal, punkte, punkteAlt;   // record 3 after
    int32_t gesamtMal, gesamt;        // the total after
    std::vector<std::string> meldungen;
};

class SpielerRekord : public SpielerLevelEnde, public ::testing::WithParamInterface<RekordFall> {};

// Record 3 is read back in all cases, also for level 0 and level 31, to show that a number outside
// 1 to 30 leaves it alone. Record 0 is no level of its own: it holds the total.
TEST_P(SpielerRekord, HaeltBestesUndSumme) {
    const RekordFall& f = GetParam();
    welt->SetzLevelNummer(f.level);
    welt->bSpielGestartet = f.gestartet;
    spieler->bOnline = f.online ? 1 : 0;
    // Put in by hand, so that the last check can tell from the pointer whether a result was
    // submitted.
    spieler->pHighScore = new CQTamerixHighScore;
    spieler->lLevelMax = f.levelMax;
    // These records show how far the total reaches. With the highest level 3 it is 100 + 50 + 600
    // = 750. With 99 record 30 joins in and makes it 757, and the sum stops there.
    spieler->aErgebnisse[1].lPunkte = 100;
    spieler->aErgebnisse[2].lPunkte = 50;
    spieler->aErgebnisse[30].lPunkte = 7;
    spieler->aErgebnisse[3].lMal = f.malVorher;
    spieler->aErgebnisse[3].lPunkte = f.punkteVorher;
    // The total before the call. When a new total is formed, this 11 has to move into its old
    // points.
    spieler->aErgebnisse[0].lPunkte = 11;
    spieler->lPunkte = f.laufend;

    spieler->SpeichereLevelErgebnis(f.erfolg);

    const CQLevelErgebnis& r = spieler->aErgebnisse[3];
    EXPECT_EQ(r.lMal, f.mal);
    EXPECT_EQ(r.lPunkte, f.punkte);
    // A counted success moves the earlier points here even when they were not beaten: 400 against
    // 500 leaves 500 in both places. A failed level is not counted and leaves the 0.
    EXPECT_EQ(r.lPunkteAlt, f.punkteAlt);
    // A record carries the name "LEER" until a success is counted for it, and then takes the name
    // of the current level.
    EXPECT_EQ(r.strName, CQString(f.mal != f.malVorher ? "K3" : "LEER"));
    const CQLevelErgebnis& g = spieler->aErgebnisse[0];
    EXPECT_EQ(g.lMal, f.gesamtMal);
    EXPECT_EQ(g.lPunkte, f.gesamt);
    EXPECT_EQ(g.lPunkteAlt, f.gesamtMal > 0 ? 11 : 0);
    EXPECT_EQ(g.lLevel, f.gesamtMal > 0 ? 3 : 0);
    EXPECT_EQ(NeueZeilen(), f.meldungen);
    // The client is given up after a submission only.
    EXPECT_EQ(spieler->pHighScore == nullptr, f.online && f.gesamtMal > 0);
}

// Equal points are no improvement, but a first solution counts as one even with 0 points. In a
// game that was not started the record still improves, while the total stays at 11 and nothing is
// submitted. The hint about the missing entry appears after a failed submission and after a
// started game without improvement; an improvement made offline passes without a message.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerRekord,
    ::testing::Values(
        RekordFall{"ErsteLoesungOhnePunkte", 1, 3, true, false, 3, 0, 0, 0, 1, 0, 0, 1, 150, {}},
        RekordFall{"Schlechter", 1, 3, true, false, 3, 1, 500, 400, 2, 500, 500, 0, 11,
                   {kKeineVerbesserung, kKeinEintrag}},
        RekordFall{"Gleich", 1, 3, true, false, 3, 1, 500, 500, 2, 500, 500, 0, 11,
                   {kKeineVerbesserung, kKeinEintrag}},
        RekordFall{"Besser", 1, 3, true, false, 3, 1, 500, 600, 2, 600, 500, 1, 750, {}},
        RekordFall{"BesserOnlineUnerreichbar", 1, 3, true, true, 3, 1, 500, 600, 2, 600, 500, 1,
                   750, {kKeinEintrag}},
        RekordFall{"SummeHoechstensBis30", 1, 3, true, false, 99, 1, 500, 600, 2, 600, 500, 1, 757,
                   {}},
        RekordFall{"SchlechterNichtGestartet", 1, 3, false, false, 3, 1, 500, 400, 2, 500, 500, 0,
                   11, {kKeineVerbesserung}},
        RekordFall{"BesserNichtGestartet", 1, 3, false, true, 3, 1, 500, 600, 2, 600, 500, 0, 11,
                   {}},
        RekordFall{"Gescheitert", 0, 3, true, false, 3, 1, 500, 600, 1, 500, 0, 0, 11, {}},
        RekordFall{"Level31", 1, 31, true, false, 3, 1, 500, 600, 1, 500, 0, 0, 11, {}},
        RekordFall{"Level0", 1, 0, true, false, 3, 1, 500, 600, 1, 500, 0, 0, 11, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Play counts and points of a damaged save at the top of the 32-bit range:
// the level's and the total's counts stay there, and clearing group 2 sums
// the records of group 1 without wrapping.
TEST_F(SpielerLevelEnde, ZaehlerAmEndeDesBereichs) {
    welt->SetzLevelNummer(3);
    welt->bSpielGestartet = true;
    spieler->lLevelMax = 3;
    spieler->aErgebnisse[3].lMal = INT32_MAX;
    spieler->aErgebnisse[0].lMal = INT32_MAX;
    // The 600 points beat the empty record in a started game, so both counts are due to go up by
    // one. At INT32_MAX that step would overflow, which is undefined for signed numbers in C++.
    spieler->lPunkte = 600;
    spieler->SpeichereLevelErgebnis(1);
    EXPECT_EQ(spieler->aErgebnisse[3].lMal, INT32_MAX);
    EXPECT_EQ(spieler->aErgebnisse[0].lMal, INT32_MAX);

    // Ten records at the top of the range add up to 21474836470, far beyond 32 bits, so the sum
    // has to be held at INT32_MAX.
    for (int32_t i = 1; i <= 10; ++i) spieler->aErgebnisse[i].lPunkte = INT32_MAX;
    spieler->LoescheGruppe(2);
    EXPECT_EQ(spieler->lPunkte, INT32_MAX);
}

// ---- running lines ---------------------------------------------------------

struct StandFall {
    const char* name;
    bool online;
    int32_t gesamt;  // record 0's points
    int32_t best;
    bool beendet;
    std::vector<std::string> zeilen;
    double untenY;
};

class SpielerStand : public SpielerLevelEnde, public ::testing::WithParamInterface<StandFall> {};

TEST_P(SpielerStand, ZeichnetZeilenMitKasten) {
    const StandFall& f = GetParam();
    spieler->bOnline = f.online ? 1 : 0;
    spieler->aErgebnisse[0].lPunkte = f.gesamt;
    spieler->lBestPunkte = f.best;
    spieler->lLevelBestPunkte = 40;
    spieler->strLevelBesterName = "Bert";
    spieler->strBesterName = "Carl";
    // The end of the level takes away the line with the total, while the line with the level's
    // best stays when online.
    fertig->SetzBeendet(f.beendet);

    // The point handed back is where the next block goes on. A line starts 7 pixels below the last
    // point and is 14 high: one line ends at 10 + 7 + 14 = 31, two at 31 + 7 + 14 = 52. In an
    // ended level the point stays at 17, also when the level's best has been drawn there.
    const CQPunkt unten = spieler->ZeichneLevelStand(feld->HolAreaObj()->HolAreaMobil());

    EXPECT_EQ(Texte(0), f.zeilen);
    PruefeZeilen(0, 232, 127);
    EXPECT_DOUBLE_EQ(unten.X(), 10.0);
    EXPECT_DOUBLE_EQ(unten.Y(), f.untenY);
    const std::vector<ZeichenAuftrag> kaesten = Kaesten();
    // Two of the cases draw nothing and have no first box to look at.
    if (!kaesten.empty()) {
        EXPECT_DOUBLE_EQ(kaesten[0].objekt->Punkt1->X(), 10.0);
        EXPECT_DOUBLE_EQ(kaesten[0].objekt->Punkt1->Y(), 17.0);
    }
}

// The total is set against the best: below it the line shows "<<<", from equality on ">>>" between
// stars, and on equality the best player's name is left out. With both numbers at 0 not even the
// level's best is drawn, though it has 40 points, and the point stays at 10.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerStand,
    ::testing::Values(
        StandFall{"Offline", false, 150, 0, false, {"Gesamt-Punkte-Stand: Anna(150) "}, 31.0},
        StandFall{"OfflineBeendet", false, 150, 0, true, {}, 17.0},
        StandFall{"OhnePunkte", true, 0, 0, false, {}, 10.0},
        StandFall{"OnlineUnterBestem", true, 150, 300, false,
                  {"LevelBester: (40)Bert ", "Gesamt-Punkte-Stand: Anna(150) <<< Bester(300)Carl "},
                  52.0},
        StandFall{"OnlineNurBeste", true, 0, 300, false,
                  {"LevelBester: (40)Bert ", "Gesamt-Punkte-Stand: Anna(0) <<< Bester(300)Carl "},
                  52.0},
        StandFall{"OnlineUeberBestem", true, 400, 300, false,
                  {"LevelBester: (40)Bert ", "Gesamt-Punkte-Stand: *** Anna(400) >>> Bester=Carl! *** "},
                  52.0},
        StandFall{"OnlineGleich", true, 300, 300, false,
                  {"LevelBester: (40)Bert ", "Gesamt-Punkte-Stand: *** Anna(300) >>> Bester! *** "},
                  52.0},
        StandFall{"OnlineBeendet", true, 150, 300, true, {"LevelBester: (40)Bert "}, 17.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpielerLevelEnde, PunkteKastenVorDenZeilen) {
    auto* level = new CQLevelSpiel();
    // With a level set, its points box comes first and pushes the lines down by its height. The
    // sums are those of the other cases, starting from the lower edge of the box instead of 10. No
    // craft is needed for this, so null is passed.
    spieler->SetzLevel(level);
    spieler->aErgebnisse[0].lPunkte = 150;
    const CQPunkt unten = spieler->ZeichneLevelStand(nullptr);
    const double kastenUnten = 10.0 + CQLevelSpiel::PunkteSystemHoehe;
    EXPECT_NEAR(unten.Y(), kastenUnten + 7.0 + 14.0, 1e-9);
    const std::vector<ZeichenAuftrag> zeilen = TextAuftraege(*welt->GibZeichnen(), 20, 0);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_NEAR(zeilen[0].objekt->Punkt1->Y(), kastenUnten + 7.0 + kTextHoehe, 1e-9);
}

TEST_F(SpielerLevelEnde, VerborgeneTexteZeichnenNichts) {
    spieler->SetzLevel(new CQLevelSpiel());
    spieler->aErgebnisse[0].lPunkte = 150;
    welt->bOhneTexte = true;
    const CQPunkt unten = spieler->ZeichneLevelStand(nullptr);
    // The switch hides the level's points box along with the lines, since no request of any kind
    // is left. The point comes back unmoved at 10.
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
    EXPECT_DOUBLE_EQ(unten.Y(), 10.0);
}

// ---- result block ------------------------------------------------------------

struct ErgebnisFall {
    const char* name;
    bool erfolg;
    int32_t level;
    bool online;
    int32_t gesamt;  // record 0's points
    const char* anrede;
    const char* zeile1;
    // Holds no text or one, because the level's record is one text with line breaks in it.
    std::vector<std::string> zeile2;
};

class SpielerErgebnis : public SpielerLevelEnde,
                        public ::testing::WithParamInterface<ErgebnisFall> {};

TEST_P(SpielerErgebnis, ZeichnetBlock) {
    const ErgebnisFall& f = GetParam();
    spieler->bOnline = f.online ? 1 : 0;
    spieler->aErgebnisse[0].lPunkte = f.gesamt;
    spieler->aErgebnisse[0].lPunkteAlt = 150;
    spieler->lBestPunkte = 900;
    spieler->strBesterName = "Carl";
    spieler->aErgebnisse[3].strName = "K3";
    spieler->aErgebnisse[3].lMal = 2;
    spieler->aErgebnisse[3].lPunkte = 600;
    // The result block takes the form of address from the world, whereas the properties window
    // takes it from the player.
    welt->sAnrede = f.anrede;

    const CQPunkt unten = spieler->ZeichneLevelErgebnis(f.erfolg, f.level, CQPunkt(10.0, 52.0));

    std::vector<std::string> erwartet{f.zeile1};
    erwartet.insert(erwartet.end(), f.zeile2.begin(), f.zeile2.end());
    EXPECT_EQ(Texte(10001), erwartet);
    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 20, 10001);
    const std::vector<ZeichenAuftrag> kaesten = Kaesten();
    // Just the first text has a box behind it; the level's record is drawn without one.
    ASSERT_EQ(kaesten.size(), 1u);
    ASSERT_EQ(texte.size(), erwartet.size());
    const CQZnObjekt& kasten = *kaesten[0].objekt;
    EXPECT_EQ(kasten.Kennung, 127);
    EXPECT_EQ(kasten.Farbe, 249);
    EXPECT_DOUBLE_EQ(kasten.Punkt1->Y(), 73.0);
    EXPECT_DOUBLE_EQ(kasten.Punkt2->X(), 10.0 + 8.0 * std::string(f.zeile1).size());
    EXPECT_DOUBLE_EQ(kasten.Punkt2->Y(), 87.0);
    // Two colours are enough, as the block has at most two texts: the line with the total and the
    // level's record.
    const uint8_t farben[] = {222, 255};
    for (std::size_t i = 0; i < texte.size(); ++i) {
        EXPECT_EQ(texte[i].objekt->Farbe, farben[i]);
        EXPECT_EQ(texte[i].objekt->Kennung, 127);
        EXPECT_EQ(texte[i].objekt->Groesse, 9);
        EXPECT_EQ(texte[i].objekt->FuellFarbe, 3);
        EXPECT_DOUBLE_EQ(texte[i].objekt->Punkt1->X(), 10.0);
    }
    EXPECT_DOUBLE_EQ(texte[0].objekt->Punkt1->Y(), 73.0 + kTextHoehe);
    // From the given 52 the box starts 21 lower at 73 and ends at 87, and 7 more give 94. The
    // level's record adds 21 although it covers three lines, which makes 115.
    EXPECT_DOUBLE_EQ(unten.Y(), 94.0 + 21.0 * static_cast<double>(f.zeile2.size()));
}

// Reaching the best is enough for the "+++" form: 900 against 900 has it, 750 does not, and
// offline the best is left out. The level's record follows after a success on level 3, but not for
// level 31, which has no record, nor after a failure.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerErgebnis,
    ::testing::Values(
        ErgebnisFall{"Offline", true, 3, false, 750, "Du",
                     "Gesamt-Punkte-Stand = *** Neu(750) *** Alt(150) ",
                     {"Level= K3\nX-Mal= 2\nPunkte= 600"}},
        ErgebnisFall{"OnlineUnterBestem", true, 3, true, 750, "Du",
                     "Gesamt-Punkte-Stand = *** Neu(750) *** Alt(150) *** Bester(900)Carl ",
                     {"Level= K3\nX-Mal= 2\nPunkte= 600"}},
        ErgebnisFall{"OnlineAbBestem", true, 3, true, 900, "Du",
                     "Gesamt-Punkte-Stand = +++ Neu(900)Bester +++ Carl(150) ",
                     {"Level= K3\nX-Mal= 2\nPunkte= 600"}},
        ErgebnisFall{"Level31", true, 31, false, 750, "Du",
                     "Gesamt-Punkte-Stand = *** Neu(750) *** Alt(150) ", {}},
        ErgebnisFall{"GescheitertDu", false, 3, false, 750, "du",
                     "Leider hast du den Level nicht geschafft ..", {}},
        ErgebnisFall{"GescheitertIhr", false, 3, false, 750, "Ihr",
                     "Leider habt IHR das Level nicht geschaffet ..", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpielerLevelEnde, ErgebnisOhneSzenenVerwaltungZeichnetNichts) {
    fertig->SetzAbspann(70);
    CQZeichnen* zeichnen = welt->pZeichnen;
    // Taken away for this one call and put back before the checks. The returned point must be the
    // one passed in, as nothing was drawn below it.
    welt->pZeichnen = nullptr;
    const CQPunkt unten = spieler->ZeichneLevelErgebnis(true, 3, CQPunkt(10.0, 52.0));
    welt->pZeichnen = zeichnen;
    EXPECT_DOUBLE_EQ(unten.Y(), 52.0);
    EXPECT_TRUE(Blasen().empty());
}

// The block is drawn every frame, also while the countdown stands.
TEST_F(SpielerLevelEnde, EineBlaseJeAbspannWert) {
    fertig->SetzBeendet(true);
    // Bubbles come at multiples of five from 70 down to 0, while 75 gives none. A value that
    // stands for several frames, like the three 70s, must not add a second bubble, although the
    // block is drawn anew for each entry.
    for (int32_t abspann : {75, 74, 72, 70, 70, 70, 66, 65, 65, 6, 5, 1, 0}) {
        fertig->SetzAbspann(abspann);
        spieler->ZeichneLevelErgebnis(true, 3, CQPunkt(10.0, 52.0));
    }
    EXPECT_EQ(Blasen(), (std::vector<std::string>{"70", "65", "5", "0"}));
}

TEST_F(SpielerLevelEnde, OhneFahrzeugKeineBlase) {
    CQAreaEinstellungen w;
    w.ptFeldGroesse.Setze(2000.0, 1500.0);
    w.ptFensterGroesse.Setze(800.0, 600.0);
    // The new field takes the place of the one from SetUp, so feld has to follow, because Blasen
    // reads from it. The member fertig still belongs to the earlier field, which is why the end is
    // set through the new one.
    feld = welt->NeueArea(w);
    ASSERT_EQ(welt->HolSpielFeld(), feld);
    ASSERT_EQ(feld->HolAreaObj()->HolAreaMobil(), nullptr);
    feld->HolLevelFertig()->SetzBeendet(true);
    // With the level ended, 70 is a value that brings a bubble in the test before; here the craft
    // is the one thing missing.
    feld->HolLevelFertig()->SetzAbspann(70);
    spieler->ZeichneLevelErgebnis(true, 3, CQPunkt(10.0, 52.0));
    EXPECT_TRUE(Blasen().empty());
}

// The player's craft draws the running lines once a game has started, and
// the result block below them once the level has ended.
TEST_F(SpielerLevelEnde, FahrzeugZeichnetStandUndErgebnis) {
    CQAreaMbl* mbl = feld->HolAreaObj()->HolAreaMobil();
    spieler->aErgebnisse[0].lPunkte = 150;
    welt->bSpielGestartet = false;
    mbl->Zeichne(false);
    EXPECT_TRUE(Texte(0).empty());

    welt->bSpielGestartet = true;
    // Requests pile up until they are dropped, so each of the three stages starts with an empty
    // frame.
    welt->GibZeichnen()->RuckSetzen();
    mbl->Zeichne(false);
    EXPECT_EQ(Texte(0), (std::vector<std::string>{"Gesamt-Punkte-Stand: Anna(150) "}));
    EXPECT_TRUE(Texte(10001).empty());

    fertig->SetzBeendet(true);
    // Success is set along with the end, since a failed level would leave the block with one text
    // and not the two expected below.
    fertig->SetzErfolg(true);
    welt->GibZeichnen()->RuckSetzen();
    mbl->Zeichne(false);
    EXPECT_TRUE(Texte(0).empty());
    const std::vector<ZeichenAuftrag> block = TextAuftraege(*welt->GibZeichnen(), 20, 10001);
    ASSERT_EQ(block.size(), 2u);
    // Below the point the running lines ended at: 10 + 7, then 21 down.
    EXPECT_DOUBLE_EQ(block[0].objekt->Punkt1->Y(), 38.0 + kTextHoehe);
}

}  // namespace
